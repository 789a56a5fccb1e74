// Whole spins of the five themed machines in the booted app against the development server,
// played as a player plays them: the stake slip and SPIN, with the stops pinned by the server's
// slot control; what the readout, the status, the chips and the balance then show. A loss and a
// line win on every machine, a scatter, Diwali's free spins, demo play, a spin of another machine
// and a window with an empty key; then the captures of every machine at both sizes.
#include "Feel/Money/Money.h"
#include "Games/SlotsBatch/SlotsBatchScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/SceneCheck.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::SlotsBatch {
namespace {

using AppLevel::AppFixture;

// The app with one machine's layer open, whichever machine the row names.
class MachineTable
{
public:
    // The tests hold a table as a unique_ptr to this base, so deleting it has to reach the derived
    // table and the app inside it.
    virtual ~MachineTable() = default;
    // The default argument is taken from the type the call is made through. The tests call through
    // MachineTable, so Open() signs in even though the override declares no default.
    virtual bool Open(bool signIn = true) = 0;
    virtual void Close() = 0;
    [[nodiscard]] virtual SlotsBatchScreen* Screen() = 0;
    virtual AppFixture& App() = 0;

    // Pins the next spin's stops through the server's control.
    void PinStops(const std::string& slug, std::array<int, 3> stops,
                  Net::JsonValue extra = Net::JsonValue::Object())
    {
        // Extra settings such as holdMs or bonusSpins travel in the same message as the slug and
        // the stops.
        Net::JsonValue body = extra;
        body.Set("slug", slug);
        Net::JsonValue list = Net::JsonValue::Array();
        for (int s : stops)
            list.Add(Net::JsonValue::Num(s));
        body.Set("stops", list);
        (void)App().Control("slots", body);
    }
    // Taps SPIN and runs until the screen has left Spinning (a verdict or a refusal).
    bool SpinAndSettle()
    {
        // True means only that the spin is over, not that it paid or was accepted, so the caller
        // reads the labels to learn which.
        AppFixture& app = App();
        if (!app.Click("slip-action")) return false;
        // Spinning is awaited first because the state may still be the old one just after the tap,
        // and the second wait would then pass before the spin had begun.
        if (!app.WaitFor(
                [&] { return Screen() != nullptr && Screen()->State() == SlotsBatchState::Spinning; }))
            return false;
        return app.WaitFor([&] { return Screen()->State() != SlotsBatchState::Spinning; },
                           std::chrono::milliseconds(30000));
    }
};

// Joins the typed app harness for one screen class to the common interface, so a single test body
// can run every machine. The harness is a base that depends on TScreen, which is why its members
// are reached through this-> or its full name.
template <class TScreen> class TableOf final : public MachineTable, public AppLevel::GameTableApp<TScreen>
{
public:
    using AppLevel::GameTableApp<TScreen>::GameTableApp;
    bool Open(bool signIn) override
    {
        // The harness's Open is named in full, as a plain call would come back to this override. A
        // signed-in table is ready only at 1000.00, the figure the later sums start from; a
        // guest's credits are left for the test to await.
        return AppLevel::GameTableApp<TScreen>::Open(signIn) &&
               (!signIn || this->app.WaitForText("balance-amount", "1000.00"));
    }
    void Close() override { AppLevel::GameTableApp<TScreen>::Close(); }
    SlotsBatchScreen* Screen() override { return AppLevel::GameTableApp<TScreen>::Screen(); }
    AppFixture& App() override { return this->app; }
};

// The machine is held by reference and not copied, which lets the capture test recognise a machine
// by its address.
struct MachineRow
{
    const char* Tag;
    // Builds a new table, with an app of its own, for each test that uses the row.
    std::function<std::unique_ptr<MachineTable>(AppLevel::AppFixtureOptions)> Make;
    const SlotsMachine& Machine;
    // Stops whose five lines pay nothing and show no scatter, and stops whose one paying line
    // pays more than the stake.
    std::array<int, 3> Loss;
    std::array<int, 3> Win;
};

// Hides the screen type behind MachineTable, so rows for different screens share one function
// signature.
template <class TScreen> std::unique_ptr<MachineTable> Make(AppLevel::AppFixtureOptions options)
{
    return std::make_unique<TableOf<TScreen>>(std::move(options));
}

const std::vector<MachineRow>& Machines()
{
    // Built on the first call and kept for the rest of the run, so the references handed out stay
    // valid. The test suites ask for it while they are being registered, and CaptureRows stores
    // positions in it.
    static const std::vector<MachineRow> rows{
        {"volt77", &Make<SlotsVolt77Screen>, SlotsMachines::Volt77(), {0, 0, 1}, {1, 1, 6}},
        {"fruit", &Make<SlotsFruitBazaarScreen>, SlotsMachines::FruitBazaar(), {0, 1, 6}, {0, 1, 2}},
        {"gems", &Make<SlotsGemsScreen>, SlotsMachines::RanisJewels(), {0, 1, 4}, {0, 1, 2}},
        {"cricket", &Make<SlotsCricketScreen>, SlotsMachines::SuperOverSpins(), {0, 1, 4}, {0, 1, 2}},
        {"diwali", &Make<SlotsDiwaliScreen>, SlotsMachines::DiwaliRockets(), {0, 2, 16}, {0, 6, 0}},
    };
    return rows;
}

// ---- a loss and a line win on every machine

class SlotsBatchSpins : public ::testing::TestWithParam<MachineRow>
{
};

// The order matters: the loss is checked against the opening balance, and the win is then counted
// as the second spin of the same run.
TEST_P(SlotsBatchSpins, ALossThenALineWinSettleAsTheServerDrewThem)
{
    const MachineRow& row = GetParam();
    std::unique_ptr<MachineTable> table = row.Make({});
    if (table->App().Unavailable()) GTEST_SKIP() << *table->App().Unavailable();
    AppFixture& app = table->App();
    ASSERT_TRUE(table->Open());
    EXPECT_EQ(app.TextOf("title"), row.Machine.Title);

    table->PinStops(row.Machine.Slug, row.Loss);
    ASSERT_TRUE(table->SpinAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "NO LINE PAID");
    EXPECT_EQ(app.TextOf("verdict-label"), "NO RETURN");
    // The readout keeps the pinned order, reel by reel: for gems, {0, 1, 4} reads "STOPS 0 · 1 ·
    // 4".
    EXPECT_EQ(app.TextOf("stops"), "STOPS " + std::to_string(row.Loss[0]) + " \u00b7 " +
                                       std::to_string(row.Loss[1]) + " \u00b7 " +
                                       std::to_string(row.Loss[2]));
    // 1000 less the stake of 100, with nothing coming back.
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");

    table->PinStops(row.Machine.Slug, row.Win);
    ASSERT_TRUE(table->SpinAndSettle()) << app.TextOf("slip-error");
    // The Win stops are picked so that exactly one line pays, hence one chip. Stops that pay on
    // two lines would fail here and on the status below.
    EXPECT_EQ(app.Find("line-chips")->ChildCount(), 1U);
    // Only the ending is compared, because the amount in front depends on the machine.
    EXPECT_TRUE(app.TextOf("status").ends_with(" ON 1 LINE")) << app.TextOf("status");
    // The run keeps the loss as well as the win.
    EXPECT_EQ(table->Screen()->Run().size(), 2U);
    EXPECT_TRUE(app.TextOf("run-net").starts_with("2 SPINS \u00b7 ")) << app.TextOf("run-net");
    EXPECT_EQ(app.TextOf("slip-error"), "");
    table->Close();
}

INSTANTIATE_TEST_SUITE_P(Machines, SlotsBatchSpins, ::testing::ValuesIn(Machines()),
                         TestNames::From(&MachineRow::Tag));

// ---- one machine's own cases

template <class TScreen> std::unique_ptr<MachineTable> Opened()
{
    // Only builds the table. Each test still calls Open() itself, after it has checked that the
    // app is available.
    return Make<TScreen>({});
}

// A bound wide enough for a base spin's landing, its lines and Diwali's five free spins.
constexpr std::chrono::milliseconds kPlayback{60000};

// The same two waits as SpinAndSettle, with the longer bound that free spins need. A refused
// window also gives true, since it leaves Spinning for Idle.
bool Settled(MachineTable& table)
{
    AppFixture& app = table.App();
    if (!app.Click("slip-action")) return false;
    if (!app.WaitFor([&] { return table.Screen()->State() == SlotsBatchState::Spinning; })) return false;
    return app.WaitFor([&] { return table.Screen()->State() != SlotsBatchState::Spinning; }, kPlayback);
}

TEST(SlotsBatchScatter, TheVoltBoltOnAllThreeReelsPaysOnTopAndLightsTheBadge)
{
    auto table = Opened<SlotsVolt77Screen>();
    if (table->App().Unavailable()) GTEST_SKIP() << *table->App().Unavailable();
    AppFixture& app = table->App();
    ASSERT_TRUE(table->Open());
    // These stops put a bolt on each of the three reels.
    table->PinStops("slots_volt77", {11, 12, 13});
    ASSERT_TRUE(Settled(*table)) << app.TextOf("slip-error");
    EXPECT_TRUE(app.HasClass("scatter", "is-shown"));
    EXPECT_TRUE(app.TextOf("scatter-text").starts_with("VOLT BOLT SCATTER  \u00b7  "))
        << app.TextOf("scatter-text");
    EXPECT_EQ(app.TextOf("verdict-label"), "LINES PAY");
    table->Close();
}

TEST(SlotsBatchDiwali, CrackersStartFiveFreeSpinsPlayedOutBeforeTheVerdict)
{
    auto table = Opened<SlotsDiwaliScreen>();
    if (table->App().Unavailable()) GTEST_SKIP() << *table->App().Unavailable();
    AppFixture& app = table->App();
    ASSERT_TRUE(table->Open());
    table->PinStops("slots_diwali", {2, 3, 2});
    // Tapped directly and not through Settled, because the banners have to be read while the spin
    // is still playing.
    ASSERT_TRUE(app.Click("slip-action"));
    std::vector<std::string> banners;
    ASSERT_TRUE(app.WaitFor(
        [&] {
            // The condition runs again and again during the wait, so it doubles as the recorder. A
            // label is added only when it differs from the last one, so a banner that stays up for
            // many checks is listed once.
            const std::string label = app.TextOf("bonus-label");
            if (app.HasClass("bonus-banner", "is-shown") && (banners.empty() || banners.back() != label))
                banners.push_back(label);
            // Waits for Settled itself. This is the table's first spin, so no earlier verdict can
            // satisfy it too soon.
            return table->Screen()->State() == SlotsBatchState::Settled;
        },
        kPlayback));
    // Seven labels: the opening, five numbered spins and the payout. A skipped, repeated or
    // reordered spin changes the list.
    EXPECT_EQ(banners, (std::vector<std::string>{"CRACKER FREE SPINS", "FREE SPIN 1 OF 5", "FREE SPIN 2 OF 5",
                                                 "FREE SPIN 3 OF 5", "FREE SPIN 4 OF 5", "FREE SPIN 5 OF 5",
                                                 "CRACKER PAID"}));
    EXPECT_TRUE(app.TextOf("status").ends_with(" ON THE SPIN")) << app.TextOf("status");
    EXPECT_TRUE(app.TextOf("bonus-value").ends_with(" FROM THE FREE SPINS"));
    table->Close();
}

TEST(SlotsBatchDiwali, ATriggerWithoutFreeSpinsWalksTheBaseLines)
{
    auto table = Opened<SlotsDiwaliScreen>();
    if (table->App().Unavailable()) GTEST_SKIP() << *table->App().Unavailable();
    AppFixture& app = table->App();
    ASSERT_TRUE(table->Open());
    Net::JsonValue extra = Net::JsonValue::Object();
    // The stops are the same trigger as in the test above, but the server is told to give no free
    // spins, so the bonus goes straight to its payout.
    extra.Set("bonusSpins", 0);
    table->PinStops("slots_diwali", {2, 3, 2}, extra);
    ASSERT_TRUE(Settled(*table)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("bonus-label"), "CRACKER PAID");
    EXPECT_TRUE(app.HasClass("verdict", "is-shown"));
    // The trigger and its bonus count as one spin in the run.
    EXPECT_EQ(table->Screen()->Run().size(), 1U);
    table->Close();
}

// One reply the screen must not show as a result: the message that makes the server send it, and
// the text the slip then shows.
struct RefusedRow
{
    const char* Why;
    const char* Body;
    std::string_view Text;
};

class SlotsBatchRefusedWindow : public ::testing::TestWithParam<RefusedRow>
{
};

TEST_P(SlotsBatchRefusedWindow, IsSettledQuietlyAndSaysSo)
{
    auto table = Opened<SlotsVolt77Screen>();
    if (table->App().Unavailable()) GTEST_SKIP() << *table->App().Unavailable();
    AppFixture& app = table->App();
    ASSERT_TRUE(table->Open());
    (void)app.Control("slots", Net::JsonValue::Parse(GetParam().Body));
    // Passes although no verdict comes, because leaving Spinning is all it waits for. The Idle
    // check below tells this apart from an ordinary settlement.
    ASSERT_TRUE(Settled(*table));
    EXPECT_EQ(app.TextOf("slip-error"), GetParam().Text);
    EXPECT_EQ(table->Screen()->State(), SlotsBatchState::Idle);
    EXPECT_TRUE(app.TextOf("run-net").starts_with("1 SPIN \u00b7 ")) << "the bet was settled and is recorded";
    EXPECT_FALSE(app.HasClass("verdict", "is-shown"));
    table->Close();
}

// In the first case the spin is for slots_volt77 but the reply names gems. In the second the
// machine is right and one cell, reel 1 row 2, comes without a key.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsBatchRefusedWindow,
    ::testing::Values(RefusedRow{"another machines id",
                                 R"({"slug":"slots_volt77","machine":"gems","stops":[0,0,1]})",
                                 SlotsBatchScreen::kOtherMachine},
                      RefusedRow{"an empty window key",
                                 R"({"slug":"slots_volt77","blank":{"reel":1,"row":2}})",
                                 SlotsBatchScreen::kReelsMissing}),
    TestNames::From(&RefusedRow::Why));

TEST(SlotsBatchDemo, AGuestSpinsOnPracticeCredits)
{
    auto table = Opened<SlotsGemsScreen>();
    if (table->App().Unavailable()) GTEST_SKIP() << *table->App().Unavailable();
    AppFixture& app = table->App();
    ASSERT_TRUE(table->Open(false));
    ASSERT_TRUE(app.WaitForText("slip-action-label", "PLAY DEMO")) << app.TextOf("slip-action-label");
    // Open(false) does not wait for a balance, and the next line reads through the optional, which
    // must hold a value by then.
    ASSERT_TRUE(app.WaitFor([&] { return table->Screen()->Balance().has_value(); }));
    const Platform::Decimal before = *table->Screen()->Balance();
    table->PinStops("slots_gems", {0, 1, 4});
    ASSERT_TRUE(Settled(*table)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), "NO RETURN");
    // The stops are the losing ones from the gems row, so the credits fall by exactly the stake of
    // 100. An empty balance never equals a figure, so the wait simply goes on while there is none.
    EXPECT_TRUE(app.WaitFor([&] { return table->Screen()->Balance() == before - Platform::Decimal(100); }))
        << "the credits paid the stake";
    table->Close();
}

// ---- captures

struct CaptureRow
{
    std::string Why;
    // A position in Machines(), not a machine of its own.
    std::size_t Machine;
    AppLevel::WindowSize Size;
};

// Every machine at both sizes: five machines make ten rows, named like "volt77_390x844". A machine
// added to Machines() gets its captures from here without further changes, but needs reference
// pictures for both sizes.
std::vector<CaptureRow> CaptureRows()
{
    std::vector<CaptureRow> rows;
    const AppLevel::WindowSize sizes[] = {{"390x844", 390, 844}, {"720x1280", 720, 1280}};
    for (std::size_t m = 0; m < Machines().size(); ++m)
        for (const AppLevel::WindowSize& size : sizes)
            rows.push_back({std::string(Machines()[m].Tag) + "_" + size.Tag, m, size});
    return rows;
}

class SlotsBatchCapture : public ::testing::TestWithParam<CaptureRow>
{
protected:
    [[nodiscard]] AppLevel::AppFixtureOptions Options() const
    {
        AppLevel::AppFixtureOptions options;
        options.Width = GetParam().Size.Width;
        options.Height = GetParam().Size.Height;
        // Keeps the server's bot feed out of the pictures, so they do not differ from run to run.
        options.ServerOptions = {"--feed-bot-ms", "0"};
        return options;
    }
    void Check(AppFixture& app, const std::string& scene) const
    {
        // The references lie beside this source file. The machine's tag, the scene and the size
        // tag together tell one picture from another, so two scenes of a machine must not share a
        // name.
        AppLevel::CheckScene(app, std::filesystem::path(__FILE__).parent_path() / "reference",
                             std::string("slots-") + Machines()[GetParam().Machine].Tag, scene,
                             GetParam().Size.Tag, Platform::Testing::ReferenceTolerance{40, 0.04});
    }
};

TEST_P(SlotsBatchCapture, IdleInfoSpinningWinAndFreeSpins)
{
    const MachineRow& row = Machines()[GetParam().Machine];
    std::unique_ptr<MachineTable> table = row.Make(Options());
    if (table->App().Unavailable()) GTEST_SKIP() << *table->App().Unavailable();
    AppFixture& app = table->App();
    ASSERT_TRUE(table->Open());
    // The connection pill would otherwise show up in the idle picture.
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    Check(app, "idle");
    ASSERT_TRUE(app.Click("info-open"));
    app.AdvanceMs(400);
    Check(app, "info");
    ASSERT_TRUE(app.Click("info-close"));
    app.AdvanceMs(400);

    // The reels cruising under the beat, the reply held past it.
    Net::JsonValue hold = Net::JsonValue::Object();
    // The reply is held for 1500 ms and the picture is taken 500 ms after the tap, which leaves a
    // second in which the reels are sure to be still turning. Keep the hold well above that
    // advance if either number changes.
    hold.Set("holdMs", 1500);
    table->PinStops(row.Machine.Slug, row.Win, hold);
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(500);
    Check(app, "spinning");
    // The line walked, the win celebrating.
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("verdict", "is-shown"); }, kPlayback));
    // Counted from the moment the verdict appears, so the picture catches the same point of the
    // celebration however long the spin took.
    app.AdvanceMs(150);
    Check(app, "win");
    app.AdvanceMs(AppLevel::kPastRevealMs);
    // Compares addresses, not contents: the row refers to the very object DiwaliRockets() returns,
    // so this relies on that function giving the same object each time.
    if (&row.Machine == &SlotsMachines::DiwaliRockets()) {
        table->PinStops(row.Machine.Slug, {2, 3, 2});
        ASSERT_TRUE(app.Click("slip-action"));
        // The second free spin is a fixed point in the middle of the bonus, past its opening
        // banner.
        ASSERT_TRUE(app.WaitForText("bonus-label", "FREE SPIN 2 OF 5"));
        app.AdvanceMs(300);
        Check(app, "freespin");
        // The remaining free spins play out before the table is closed, so the test does not end
        // in the middle of a bonus.
        ASSERT_TRUE(
            app.WaitFor([&] { return table->Screen()->State() == SlotsBatchState::Settled; }, kPlayback));
    }
    table->Close();
}

// The names come from Why, which joins machine and size, because either one alone would repeat and
// test names have to be unique.
INSTANTIATE_TEST_SUITE_P(Machines, SlotsBatchCapture, ::testing::ValuesIn(CaptureRows()),
                         TestNames::From(&CaptureRow::Why));

} // namespace
} // namespace Casino::Games::SlotsBatch
