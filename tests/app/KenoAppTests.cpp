// Keno in the whole app against the development server, every draw pinned through the server's
// control and every ticket picked and placed with the screen's own cells and buttons: a win and a
// loss called onto the board and settled (captured at both phone sizes: the resting table, a full
// ticket, the calling and the verdict), several tickets on one round, a draw that reaches the room
// only with its settlement, a link dropped while the balls are called, a late acknowledgement in
// the next round, and a guest on practice credits.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/RoundTableSteps.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "keno";

// Open long enough to pick a full ticket, drawn long enough for the 20 balls (15 fast beats and 5
// normal ones of the shipped timings) before the settlement.
std::vector<std::string> KenoServerOptions()
{
    return SharedRoundServer(kSlug, 7000, 800, 5000, 3000, 2);
}

AppFixtureOptions KenoOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = KenoServerOptions();
    return options;
}

// A draw of 20 different numbers: the ones given first, then from 41 up.
std::vector<int32_t> DrawOf(std::vector<int32_t> first)
{
    for (int32_t n = 41; first.size() < 20; ++n)
        if (std::find(first.begin(), first.end(), n) == first.end()) first.push_back(n);
    return first;
}

// What every flow does on the table: wait for a fresh round, tap the cells, place, pin the draw.
class KenoTable
{
public:
    explicit KenoTable(AppFixture& app) : _app(app) {}

    ::testing::AssertionResult Open()
    {
        GameScreenRegistry::Open(kSlug);
        _app.Frames(3);
        if (_app.Find("keno-root") == nullptr) return ::testing::AssertionFailure() << "no keno-root";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] std::string Phase() const { return _app.TextOf("countdown-label"); }
    // The first opening after a phase past betting, so the taps have its whole open phase.
    ::testing::AssertionResult FreshRound()
    {
        if (!_app.WaitFor([&] { return Phase() != "BETS OPEN"; }, kRoundBound) ||
            !_app.WaitFor([&] { return Phase() == "BETS OPEN"; }, kRoundBound))
            return ::testing::AssertionFailure() << "no fresh round: " << Phase();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Pick(const std::vector<int32_t>& numbers)
    {
        for (int32_t n : numbers) {
            const std::string name = "keno-cell-" + std::to_string(n);
            if (!_app.Click(name)) return ::testing::AssertionFailure() << "no " << name;
            _app.Frames(1);
            if (!_app.HasClass(name, "is-picked")) return ::testing::AssertionFailure() << n << " not picked";
        }
        return ::testing::AssertionSuccess();
    }
    // Places a ticket and waits for its answer: the slip then offers to add another.
    ::testing::AssertionResult Place()
    {
        const std::string before = _app.TextOf("slip-action-value");
        if (!_app.Click("slip-action")) return ::testing::AssertionFailure() << "no slip-action";
        if (!_app.WaitFor([&] {
                return _app.TextOf("slip-action-label").starts_with("ADD ") &&
                       _app.TextOf("slip-action-value") != before;
            }))
            return ::testing::AssertionFailure() << "no answer: \"" << _app.TextOf("slip-action-label")
                                                 << "\", error \"" << _app.TextOf("slip-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    // The draw of the round now open (and the control's other knobs); the round's id.
    int64_t Pin(const std::vector<int32_t>& drawn, Net::JsonValue extra = Net::JsonValue::Object())
    {
        auto numbers = Net::JsonValue::Array();
        for (int32_t n : drawn)
            numbers.Add(Net::JsonValue::Num(n));
        extra.Set("nextDeal", Net::JsonValue::Object().Set("drawn", numbers));
        return _app.Control("keno", extra)["roundId"].AsInt(0);
    }
    // The title of the newest toast, once one is up.
    bool WaitForToast(const std::string& title)
    {
        return _app.WaitFor([&] { return NewestToast() == title; }, kRoundBound);
    }
    [[nodiscard]] std::string NewestToast() const
    {
        Platform::Ui::Element* host = _app.Find("toasts");
        if (host == nullptr) return {};
        auto titles = host->Query<Platform::Ui::Label>({}, "toast__title");
        return titles.empty() ? std::string() : titles.back()->Text();
    }
    bool WaitForBalance(const std::string& figure)
    {
        return _app.WaitFor([&] { return _app.TextOf("balance-amount") == figure; }, kRoundBound);
    }
    bool WaitForCalled(int count)
    {
        return _app.WaitFor([&] { return _app.TextOf("stamp-value") == std::to_string(count); }, kRoundBound);
    }

private:
    AppFixture& _app;
};

class KenoFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(table.Open());
        ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{KenoOptions()};
    KenoTable table{app};
};

TEST_F(KenoFlow, SeveralTicketsOnOneRoundSettleTogether)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Pick({1, 2}));
    ASSERT_TRUE(table.Place());
    ASSERT_TRUE(table.Place());
    EXPECT_EQ(app.TextOf("slip-action-value"), "\u20b9200.00");
    ASSERT_TRUE(table.WaitForBalance("800.00")) << app.TextOf("balance-amount");
    // One of the two drawn: each ticket returns its stake, a push.
    ASSERT_GT(table.Pin(DrawOf({1})), 0);
    ASSERT_TRUE(table.WaitForToast("Stake returned")) << table.NewestToast();
    EXPECT_EQ(app.TextOf("payout-amount"), "\u20b9200.00");
    EXPECT_TRUE(app.HasClass("keno-cell-1", "is-hit"));
    EXPECT_FALSE(app.HasClass("keno-cell-2", "is-hit"));
    EXPECT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
}

TEST_F(KenoFlow, ADrawThatReachesTheRoomOnlyWithItsSettlementIsCalledAtOnce)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Pick({5}));
    ASSERT_TRUE(table.Place());
    ASSERT_GT(
        table.Pin(DrawOf({5}), Net::JsonValue::Object().Set("skipDrawnPush", Net::JsonValue::Bool(true))), 0);
    ASSERT_TRUE(table.WaitForToast("Ticket paid")) << table.NewestToast();
    EXPECT_TRUE(app.HasClass("keno-cell-5", "is-hit")) << "the settlement's draw was called";
    EXPECT_EQ(app.TextOf("payout-amount"), "+\u20b9388.00");
    EXPECT_TRUE(table.WaitForBalance("1288.00"))
        << "1000 less 100, plus 388: " << app.TextOf("balance-amount");
}

TEST_F(KenoFlow, ALinkDroppedWhileTheBallsAreCalledEndsOnTheDrawAndTheMoney)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Pick({1, 2, 3}));
    ASSERT_TRUE(table.Place());
    ASSERT_GT(
        table.Pin(DrawOf({1, 2, 3}), Net::JsonValue::Object().Set("dropMidDraw", Net::JsonValue::Bool(true))),
        0);
    ASSERT_TRUE(app.WaitFor([&] { return table.Phase() != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    EXPECT_TRUE(table.WaitForBalance("3900.00"))
        << "1000 less 100, plus 3000: " << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("stamp-word"), "PICKED") << "the new round starts clean";
    ASSERT_TRUE(table.Pick({9}));
    ASSERT_TRUE(table.Place()) << "the table plays on after the drop";
}

TEST_F(KenoFlow, ATicketAnsweredAfterTheNextRoundOpenedMovesOnlyTheBalance)
{
    ASSERT_TRUE(table.FreshRound());
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("holdBetAck", Net::JsonValue::Bool(true)));
    ASSERT_GT(table.Pin(DrawOf({})), 0);
    ASSERT_TRUE(table.Pick({7, 8}));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.WaitForBalance("900.00"))
        << "the late answer's balance: " << app.TextOf("balance-amount");
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLACE TICKET") << "no ticket on the new round";
    EXPECT_TRUE(app.HasClass("keno-cell-7", "is-picked")) << "the picks carry over, unlocked";
    ASSERT_TRUE(app.Click("keno-cell-7"));
    app.Frames(1);
    EXPECT_FALSE(app.HasClass("keno-cell-7", "is-picked"));
}

// --- a win and a loss, captured at both sizes. The balls are caught mid-call, so where the call
// stands moves with the network's pace: those scenes allow for it.

class KenoCapture : public TableCapture
{
protected:
    KenoCapture() : TableCapture("keno") {}
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    [[nodiscard]] AppFixtureOptions CaptureOptions() const
    {
        AppFixtureOptions options = Options();
        for (const std::string& each : KenoServerOptions())
            options.ServerOptions.push_back(each);
        return options;
    }

    AppFixture app{CaptureOptions()};
    KenoTable table{app};
};

TEST_P(KenoCapture, AFullTicketWinsAndAThreeSpotLoses)
{
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(app.WaitFor([&] { return table.Phase() == "DRAWING" || table.Phase() == "NEXT ROUND"; },
                            kRoundBound));
    app.AdvanceMs(400);
    CheckTurning(app, "resting");

    // Ten picks, five of them drawn: 8.45 times the 10-spot's capped stake of 20.
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Pick({3, 7, 12, 18, 25, 31, 33, 36, 38, 40}));
    EXPECT_EQ(app.TextOf("stake-amount"), "20.00");
    EXPECT_EQ(app.TextOf("ladder-label"), "10 SPOT");
    ASSERT_TRUE(table.Place());
    ASSERT_GT(table.Pin(DrawOf({7, 12, 18, 25, 31, 1, 2, 4, 5, 6})), 0);
    app.AdvanceMs(300);
    CheckTurning(app, "open");
    ASSERT_TRUE(app.WaitFor([&] { return table.Phase().starts_with("CALLING  1"); }, kRoundBound));
    app.AdvanceMs(1500);
    CheckTurning(app, "calling");
    ASSERT_TRUE(table.WaitForToast("Ticket paid")) << table.NewestToast();
    EXPECT_EQ(app.TextOf("payout-mult"), "8.45\u00d7");
    EXPECT_EQ(app.TextOf("payout-amount"), "+\u20b9169.00");
    EXPECT_EQ(app.TextOf("stamp-value"), "5");
    EXPECT_EQ(app.TextOf("stamp-word"), "HITS");
    EXPECT_TRUE(table.WaitForBalance("1149.00"))
        << "1000 less 20, plus 169: " << app.TextOf("balance-amount");
    app.AdvanceMs(600);
    CheckTurning(app, "won");

    // Three picks none of which is drawn.
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("stamp-word"), "PICKED");
    ASSERT_TRUE(table.Pick({70, 71, 72}));
    ASSERT_TRUE(table.Place());
    ASSERT_GT(table.Pin(DrawOf({})), 0);
    ASSERT_TRUE(table.WaitForToast("No hits paid")) << table.NewestToast();
    EXPECT_EQ(app.TextOf("payout-amount"), "no return");
    EXPECT_TRUE(table.WaitForBalance("1129.00")) << app.TextOf("balance-amount");
    app.AdvanceMs(600);
    CheckTurning(app, "lost");
}

INSTANTIATE_TEST_SUITE_P(Sizes, KenoCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

TEST(KenoDemo, AGuestsPracticeTicketSettlesOnTheCreditsAlone)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = KenoServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    KenoTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Pick({1, 2, 3}));
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Place());
    ASSERT_GT(table.Pin(DrawOf({1, 2})), 0);
    ASSERT_TRUE(table.WaitForToast("Ticket paid")) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("payout-amount"), "+399.00 CREDITS");
    EXPECT_TRUE(table.WaitForBalance("1299.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    app.AdvanceMs(600);
    CheckScene(app, std::filesystem::path(__FILE__).parent_path() / "reference", "keno", "guest", "390x844",
               Platform::Testing::ReferenceTolerance{40, 0.04});
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
