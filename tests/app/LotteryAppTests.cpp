// The four-digit lottery in the whole app against the development server, every draw pinned
// through the server's control and every ticket composed and placed with the screen's own
// buttons: a win, a part return and a loss settled on the slip and the banner (captured at both
// phone sizes, with the ticket sheet open and the balls dropping), a late acknowledgement that
// arrives in the next draw, a link dropped while the balls drop, and a guest on practice credits.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/RoundTableSteps.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "lottery";

// Open long enough for a few tickets, drawn long enough for the four drops (a reveal each) and
// the reveal's end before the next draw opens.
std::vector<std::string> DrawServerOptions()
{
    return SharedRoundServer(kSlug, 6000, 800, 4500, 5000, 2, WinsFeed::On);
}

AppFixtureOptions DrawOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = DrawServerOptions();
    options.ServerOptions.push_back("--feed-bot-ms");
    options.ServerOptions.push_back("0");
    return options;
}

// What every flow does on the screen: wait for a fresh draw, compose on the sheet, place, pin.
class LtScreen : public SharedRoundSteps
{
public:
    explicit LtScreen(AppFixture& app) : SharedRoundSteps(app, {kSlug, "lt-root", "SALES OPEN"}) {}
    // A draw that has just opened, so the tickets have its whole sales phase.
    ::testing::AssertionResult FreshDraw() { return FreshRound(); }

    // Opens the sheet and composes a ticket of a kind ("tab-..."), a length ("len-n" or none) and
    // digits; leaves the sheet open when asked.
    ::testing::AssertionResult Compose(const std::string& tab, const std::string& length,
                                       const std::string& digits, bool leaveOpen = false)
    {
        if (!_app.Click("ticket-edit")) return ::testing::AssertionFailure() << "no ticket-edit";
        _app.Frames(20);
        if (!_app.Click(tab)) return ::testing::AssertionFailure() << "no " << tab;
        _app.Frames(2);
        if (!length.empty() && !_app.Click(length)) return ::testing::AssertionFailure() << "no " << length;
        _app.Frames(2);
        if (tab != "tab-parity" && tab != "tab-range") {
            if (!_app.Click("key-clear")) return ::testing::AssertionFailure() << "no key-clear";
            _app.Frames(1);
        }
        for (const char c : digits) {
            if (!_app.Click(std::string("key-") + c)) return ::testing::AssertionFailure() << "no key " << c;
            _app.Frames(1);
        }
        if (leaveOpen) return ::testing::AssertionSuccess();
        return Done();
    }
    ::testing::AssertionResult Done()
    {
        if (!_app.Click("ticket-done")) return ::testing::AssertionFailure() << "no ticket-done";
        _app.Frames(20);
        return ::testing::AssertionSuccess();
    }
    // Places the composed ticket and waits for it to be staked on the slip (the newest row).
    ::testing::AssertionResult Place()
    {
        if (!_app.Click("place")) return ::testing::AssertionFailure() << "no place";
        if (!_app.WaitFor([&] { return NewestRow() != nullptr && NewestRow()->HasClass("is-staked"); }))
            return ::testing::AssertionFailure()
                   << "not staked; error line \"" << _app.TextOf("betline-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] Platform::Ui::Element* NewestRow() const
    {
        Platform::Ui::Element* slip = _app.Find("slip");
        return slip != nullptr && slip->ChildCount() > 0 ? slip->ChildAt(0) : nullptr;
    }
    [[nodiscard]] std::size_t Rows() const
    {
        Platform::Ui::Element* slip = _app.Find("slip");
        return slip == nullptr ? 0 : slip->ChildCount();
    }
    // The next draw of the open sales drawn as these digits; the draw's id.
    int64_t Pin(std::initializer_list<int> digits)
    {
        auto list = Net::JsonValue::Array();
        for (const int d : digits)
            list.Add(Net::JsonValue::Num(d));
        return ControlRound(_app.Control(
            "lottery",
            Net::JsonValue::Object().Set("nextDeal", Net::JsonValue::Object().Set("digits", list))));
    }
    bool WaitForBanner()
    {
        return _app.WaitFor([&] { return _app.HasClass("result", "is-shown"); }, kRoundBound);
    }
    [[nodiscard]] std::string Balance() const
    {
        std::string shown = _app.TextOf("balance-amount");
        std::erase(shown, ',');
        return shown;
    }
};

// --- a win, a part return and a loss, captured at both sizes. The glass turns from each lock to
// the last ball, so where it rests moves with the network's pace: every scene allows for it.

class LotteryCapture : public TableCapture
{
protected:
    LotteryCapture() : TableCapture("lottery") {}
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
        for (const std::string& each : DrawServerOptions())
            options.ServerOptions.push_back(each);
        return options;
    }

    AppFixture app{CaptureOptions()};
    LtScreen screen{app};
};

TEST_P(LotteryCapture, AStraightWinsAPartReturnComesBackAndAParityTicketLoses)
{
    ASSERT_TRUE(screen.Open());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";
    ASSERT_TRUE(screen.FreshDraw());

    // A straight on the last two digits 0 3; the draw 5 9 0 3 pays it 95 times.
    ASSERT_TRUE(screen.Compose("tab-straight", "len-2", "03", true));
    EXPECT_EQ(app.TextOf("composed"), "0 3");
    EXPECT_EQ(app.TextOf("chance-line"), "The last 2 digits, in order  \u00b7  100 in 10,000");
    app.AdvanceMs(400);
    CheckTurning(app, "sheet");
    ASSERT_TRUE(screen.Done());
    ASSERT_TRUE(screen.Place());
    EXPECT_EQ(app.TextOf("betline-total"), "\u20b9100.00");
    EXPECT_EQ(screen.Balance(), "900.00");
    const int64_t round = screen.Pin({5, 9, 0, 3});
    ASSERT_GT(round, 0);
    app.AdvanceMs(300);
    CheckTurning(app, "open");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "DRAWING"; }, kRoundBound));
    app.AdvanceMs(1500);
    CheckTurning(app, "drawing");
    ASSERT_TRUE(screen.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b99500.00");
    EXPECT_TRUE(screen.NewestRow()->HasClass("is-won"));
    EXPECT_EQ(app.TextOf("mine-3"), "3 HIT");
    EXPECT_EQ(app.TextOf("wells-caption"), "THIS DRAW");
    EXPECT_TRUE(app.WaitFor([&] { return screen.Balance() == "10400.00"; })) << screen.Balance();
    // Once the celebration's coins have gone (they scatter at random), with the banner still up.
    app.AdvanceMs(3500);
    CheckTurning(app, "won");

    // A four-digit ticket matching the last digit only gives half its stake back; a box of other
    // digits loses: 50 back of 200 is a part return.
    ASSERT_TRUE(screen.FreshDraw());
    EXPECT_FALSE(app.HasClass("result", "is-shown"));
    EXPECT_EQ(screen.Rows(), 0U) << "a new draw starts an empty slip";
    ASSERT_TRUE(screen.Compose("tab-ticket4", "", "1113"));
    ASSERT_TRUE(screen.Place());
    ASSERT_TRUE(screen.Compose("tab-box4", "", "1234"));
    ASSERT_TRUE(screen.Place());
    ASSERT_GT(screen.Pin({5, 9, 0, 3}), 0);
    ASSERT_TRUE(screen.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "PART BACK");
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b950.00");
    EXPECT_TRUE(app.WaitFor([&] { return screen.Balance() == "10250.00"; })) << screen.Balance();
    app.AdvanceMs(1000);
    CheckTurning(app, "partback");

    // Odd on a draw ending in 2 loses the stake.
    ASSERT_TRUE(screen.FreshDraw());
    ASSERT_TRUE(screen.Compose("tab-parity", "", ""));
    ASSERT_TRUE(screen.Place());
    ASSERT_GT(screen.Pin({4, 4, 1, 2}), 0);
    ASSERT_TRUE(screen.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(screen.NewestRow()->HasClass("is-lost"));
    EXPECT_TRUE(app.WaitFor([&] { return screen.Balance() == "10150.00"; })) << screen.Balance();
    app.AdvanceMs(1000);
    CheckTurning(app, "lost");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LotteryCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

// --- the other flows at the phone's size

class LotteryFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{DrawOptions()};
    LtScreen screen{app};
};

TEST_F(LotteryFlow, ALateAcknowledgementMovesTheMoneyButNotTheNextDrawsSlip)
{
    ASSERT_TRUE(screen.Open());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
    ASSERT_TRUE(screen.FreshDraw());
    ASSERT_TRUE(screen.Compose("tab-range", "", ""));
    // LOW on a draw ending 9 loses, so no settlement moves the money after the bet.
    ASSERT_GT(screen.Pin({0, 0, 0, 9}), 0);
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("holdBetAck", Net::JsonValue::Bool(true)));
    ASSERT_TRUE(app.Click("place"));
    app.Frames(5);
    ASSERT_EQ(screen.Rows(), 1U);
    EXPECT_TRUE(screen.NewestRow()->HasClass("is-pending"));
    // The answer comes once the next draw opened: only its balance shows.
    ASSERT_TRUE(screen.FreshDraw());
    ASSERT_TRUE(app.WaitFor([&] { return screen.Balance() == "900.00"; }, kRoundBound)) << screen.Balance();
    app.Frames(10);
    EXPECT_EQ(screen.Rows(), 0U) << "the late ticket is not on this draw's slip";
    EXPECT_EQ(app.TextOf("betline-total"), "-");
    EXPECT_EQ(app.TextOf("betline-error"), "");
    ASSERT_TRUE(app.Click("repeat"));
    app.Frames(5);
    EXPECT_EQ(app.TextOf("betline-error"), "Nothing to repeat yet.")
        << "the late ticket is no draw's to repeat";
}

TEST_F(LotteryFlow, ALinkDroppedWhileTheBallsDropStillEndsOnTheDrawAndTheMoney)
{
    ASSERT_TRUE(screen.Open());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
    ASSERT_TRUE(screen.FreshDraw());
    ASSERT_TRUE(screen.Compose("tab-straight", "len-1", "7"));
    ASSERT_TRUE(screen.Place());
    ASSERT_GT(screen.Pin({1, 2, 3, 7}), 0);
    (void)app.Control("drop", Net::JsonValue::Object()
                                  .Set("slug", Net::JsonValue::Str(kSlug))
                                  .Set("phase", Net::JsonValue::Str("drawn")));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "DRAWING"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("ball-digit-3") == "7"; }, kRoundBound))
        << "the draw shows once the link is back";
    EXPECT_TRUE(app.WaitFor([&] { return screen.Balance() == "1850.00"; }, kRoundBound))
        << "1000 less 100, plus 950: " << screen.Balance();
    // The draw after it (opened, or met in the rejoin's snapshot) offers the ticket again.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "SALES OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.Click("repeat"));
    ASSERT_TRUE(app.WaitFor([&] {
        return screen.NewestRow() != nullptr && screen.NewestRow()->HasClass("is-staked");
    })) << "the screen plays on after the drop: "
        << app.TextOf("betline-error");
}

// --- a guest on practice credits

TEST(LotteryDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = DrawServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt", "--feed-bot-ms", "0"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    LtScreen screen{app};
    ASSERT_TRUE(screen.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(screen.FreshDraw());
    ASSERT_TRUE(screen.Compose("tab-range", "", "", true));
    ASSERT_TRUE(app.Click("pair-b"));
    app.Frames(2);
    EXPECT_EQ(app.TextOf("composed"), "HIGH");
    ASSERT_TRUE(screen.Done());
    ASSERT_TRUE(screen.Place());
    ASSERT_GT(screen.Pin({0, 0, 0, 9}), 0);
    ASSERT_TRUE(screen.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+190.00 CREDITS");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1090.00"; }))
        << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
