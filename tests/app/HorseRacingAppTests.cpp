// Horse racing in the whole app against the development server, every finishing order pinned
// through the server's control and every bet tapped on the screen's own tabs and card rows: a win
// and a loss, a place, a forecast built first then second, an each-way bet whose two halves settle
// apart, bets on the outsiders at the card's foot, a photo finish by a nose, a bet answered only
// once the next race opened, a link dropped mid-race, and a guest on practice credits; then the
// screen's captures at both sizes.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/RaceFlows.h"
#include "app/support/RoundTableSteps.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "horse_racing";
// The card's order, favourite first: the order most flows pin.
const std::vector<int> kCardOrder = {1, 2, 3, 4, 5, 6, 7, 8};

// A short race: five seconds of betting, and a drawn phase long enough for the field to run home
// and the finish to be revealed before the settlement lands.
std::vector<std::string> RoundServerOptions(int bots = 2)
{
    std::vector<std::string> options = SharedRoundServer(kSlug, 5000, 800, 1500, 2000, bots);
    options.insert(options.end(), {"--race-finish-ms", "2500"});
    return options;
}

AppFixtureOptions RoundOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    return options;
}

using SlipRow = RaceSlipRow;

// What every flow does at the course: wait for a fresh race, pick a market, tap runners, pin the
// finishing order, read the slip, the banner and the wallet.
class HrTable : public RaceSteps
{
public:
    explicit HrTable(AppFixture& app) : RaceSteps(app, {kSlug, "hr-root", "BETTING"}, {"horse-racing", "hr"})
    {
    }

    ::testing::AssertionResult Tab(const std::string& tab)
    {
        if (!_app.Click("tab-" + tab)) return ::testing::AssertionFailure() << "no tab " << tab;
        _app.Frames(2);
        if (!_app.HasClass("tab-" + tab, "is-selected"))
            return ::testing::AssertionFailure() << "tab " << tab << " not selected";
        return ::testing::AssertionSuccess();
    }
    // Taps a runner's card row, as a player can only when the row shows on the card; with rows
    // given, waits until the slip holds that many staked rows.
    ::testing::AssertionResult Tap(int runner, std::size_t stakedRows = 0)
    {
        const std::string name = "runner-" + std::to_string(runner);
        if (!RowInView(name)) {
            const Platform::Ui::Element* row = _app.Find(name);
            const Platform::Ui::Element* view = _app.Find("card-scroll");
            const Platform::Ui::Rect r = row != nullptr ? row->WorldBound() : Platform::Ui::Rect{};
            const Platform::Ui::Rect v = view != nullptr ? view->WorldBound() : Platform::Ui::Rect{};
            return ::testing::AssertionFailure()
                   << name << " at y " << r.Y << " height " << r.Height
                   << " is not inside the card's view, y " << v.Y << " height " << v.Height;
        }
        if (!_app.Click(name)) return ::testing::AssertionFailure() << "no row for runner " << runner;
        if (stakedRows == 0) return ::testing::AssertionSuccess();
        if (!_app.WaitFor([&] { return StakedRows() == stakedRows; }))
            return ::testing::AssertionFailure()
                   << StakedRows() << " staked rows; error line \"" << _app.TextOf("betline-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    // The row lies whole inside the card's visible box.
    [[nodiscard]] bool RowInView(const std::string& name) const
    {
        Platform::Ui::Element* row = _app.Find(name);
        Platform::Ui::Element* view = _app.Find("card-scroll");
        if (row == nullptr || view == nullptr) return false;
        const Platform::Ui::Rect r = row->WorldBound();
        const Platform::Ui::Rect v = view->WorldBound();
        return r.Height > 0 && r.Y >= v.Y - 0.5f && r.Y + r.Height <= v.Y + v.Height + 0.5f &&
               r.X >= v.X - 0.5f && r.X + r.Width <= v.X + v.Width + 0.5f;
    }
    // Where the row's top stands on the screen.
    [[nodiscard]] float RowTop(int runner) const
    {
        Platform::Ui::Element* row = _app.Find("runner-" + std::to_string(runner));
        return row != nullptr ? row->WorldBound().Y : -1.0f;
    }
    // Every runner row offered (enabled), or none.
    [[nodiscard]] int OfferedRows() const
    {
        int n = 0;
        for (int runner = 1; runner <= 8; ++runner) {
            Platform::Ui::Element* row = _app.Find("runner-" + std::to_string(runner));
            n += row != nullptr && row->EnabledInHierarchy() ? 1 : 0;
        }
        return n;
    }
};

class HorseRacingFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(table.Enter("1000.00"));
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{RoundOptions()};
    HrTable table{app};
};

// Among the app's bands the course keeps its own shape: every lane runs the course's width with
// its horse inside it, and the course takes no more height than its lanes need, so the card below
// gets the room.
TEST_F(HorseRacingFlow, TheLanesRunTheCoursesWidthWithTheirHorsesInside)
{
    app.Frames(3);
    Platform::Ui::Element* track = app.Find("track");
    ASSERT_TRUE(track != nullptr && track->Parent() != nullptr);
    const Platform::Ui::Rect stage = track->Parent()->Layout();
    const std::vector<Platform::Ui::Element*> lanes =
        track->Query<Platform::Ui::Element>({}, "hr__lane-track");
    ASSERT_EQ(lanes.size(), 8U);
    for (Platform::Ui::Element* lane : lanes) {
        const Platform::Ui::Rect box = lane->WorldBound();
        EXPECT_GT(box.Width, 0.5f * stage.Width) << "a lane as wide as the course allows";
        auto* horse = lane->Q<Platform::Ui::Element>({}, "hr__horse");
        ASSERT_NE(horse, nullptr);
        const Platform::Ui::Rect h = horse->WorldBound();
        EXPECT_GE(h.Y, box.Y - 0.5f);
        EXPECT_LE(h.Y + h.Height, box.Y + box.Height + 0.5f) << "the horse stands in its lane";
    }
    const Platform::Ui::Rect last = lanes.back()->WorldBound();
    EXPECT_LT(track->Parent()->WorldBound().Y + stage.Height - (last.Y + last.Height), 90.0f)
        << "below the last lane only the margin line and the winners strip";
}

// Prices from the card's weights out of 100: Rani Jaan 25 wins at floor(0.95 / 0.25 x 100) / 100
// = 3.80; Mirza's win pays nothing when he runs third.
TEST_F(HorseRacingFlow, AWinThenALossSettleAgainstThePinnedOrder)
{
    ASSERT_TRUE(table.FreshRound());
    const float rowAt = table.RowTop(1);
    ASSERT_TRUE(table.Tap(1, 1));
    EXPECT_EQ(app.TextOf("betline-total"), "On this race  \u20b9100.00");
    ASSERT_GT(table.Pin(kCardOrder, "neck"), 0);
    ASSERT_TRUE(table.WaitForBanner()) << app.TextOf("phase-label");
    EXPECT_EQ(table.Banner(), "WON +\u20b9380.00");
    EXPECT_EQ(app.TextOf("track-caption"), "RANI JAAN WINS");
    EXPECT_EQ(app.TextOf("margin-line"), "By a neck.");
    EXPECT_FLOAT_EQ(table.RowTop(1), rowAt) << "a one-line margin moves no row under the finger";
    std::vector<SlipRow> slip = table.Slip();
    ASSERT_EQ(slip.size(), 1U);
    EXPECT_TRUE(slip[0].Won);
    EXPECT_EQ(slip[0].Amount, "+\u20b9380.00  \u00b7  3.80\u00d7");
    EXPECT_TRUE(table.WaitForBalance("1280.00"))
        << "1000 less 100, plus 380: " << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1280.0000");

    ASSERT_TRUE(table.FreshRound());
    EXPECT_FALSE(app.HasClass("result", "is-shown")) << "the opening clears the banner";
    EXPECT_TRUE(table.Slip().empty()) << "and the slip";
    EXPECT_EQ(app.TextOf("betline-total"), "No bets on this race");
    ASSERT_TRUE(table.Tap(3, 1));
    ASSERT_GT(table.Pin(kCardOrder, "two_lengths"), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "LOST \u2212\u20b9100.00");
    slip = table.Slip();
    ASSERT_EQ(slip.size(), 1U);
    EXPECT_TRUE(slip[0].Lost);
    EXPECT_EQ(slip[0].Amount, "\u2212\u20b9100.00");
    EXPECT_TRUE(table.WaitForBalance("1180.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1180.0000");
}

// Bijli's first-or-second chance 0.39050781 prices the place at floor(0.93 / P x 100) / 100 = 2.38;
// second behind the favourite is a place.
TEST_F(HorseRacingFlow, APlaceBetPaysOnSecond)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tab("place"));
    EXPECT_EQ(app.TextOf("tote-market"), "PLACE");
    ASSERT_TRUE(table.Tap(2, 1));
    EXPECT_EQ(table.Slip()[0].Name.rfind("PLACE", 0), 0U) << table.Slip()[0].Name;
    ASSERT_GT(table.Pin(kCardOrder, "head"), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "WON +\u20b9238.00");
    const std::vector<SlipRow> slip = table.Slip();
    ASSERT_EQ(slip.size(), 1U);
    EXPECT_TRUE(slip[0].Won);
    EXPECT_EQ(slip[0].Amount, "+\u20b9238.00  \u00b7  2.38\u00d7");
    EXPECT_TRUE(table.WaitForBalance("1138.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1138.0000");
}

// Rani Jaan then Bijli: 0.25 x 20 / 75 = 1/15, so floor(0.90 x 15 x 100) / 100 = 13.50. The first
// tap only arms the builder; the second sends the bet.
TEST_F(HorseRacingFlow, AForecastBuiltFirstThenSecondPaysOnThatOrder)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tab("forecast"));
    ASSERT_TRUE(table.Tap(1));
    app.Frames(2);
    EXPECT_EQ(app.TextOf("builder-line"), "1st Rani Jaan  \u2192  now tap the runner to finish SECOND.");
    EXPECT_TRUE(table.Slip().empty()) << "one pick is no bet";
    ASSERT_TRUE(table.Tap(2, 1));
    EXPECT_EQ(
        app.TextOf("builder-line"),
        "Tap the runner to finish FIRST, then the one to finish SECOND \u2014 the second tap places the bet.")
        << "an accepted forecast clears its picks";
    EXPECT_EQ(table.Slip()[0].Name, "FORECAST  Rani Jaan then Bijli");
    ASSERT_GT(table.Pin(kCardOrder, "one_length"), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "WON +\u20b91350.00");
    EXPECT_TRUE(table.Slip()[0].Won);
    EXPECT_TRUE(table.WaitForBalance("2250.00"))
        << "1000 less 100, plus 1350: " << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "2250.0000");
}

// Mirza (16 of 100) second: the win half loses, the place half pays floor(0.93 / 0.32193006 x 100)
// / 100 = 2.88 on its 100. Two stakes out, 288 back: a won race.
TEST_F(HorseRacingFlow, AnEachWayBetSecondLosesItsWinAndPaysItsPlace)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tab("eachway"));
    EXPECT_EQ(app.TextOf("builder-line"),
              "2 bets  \u00b7  \u20b9100.00 Win + \u20b9100.00 Place  \u00b7  \u20b9200.00 total.");
    ASSERT_TRUE(table.Tap(3, 2));
    EXPECT_EQ(app.TextOf("betline-total"), "On this race  \u20b9200.00");
    ASSERT_GT(table.Pin({1, 3, 2, 4, 5, 6, 7, 8}, "half_length"), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "WON +\u20b9288.00");
    const std::vector<SlipRow> slip = table.Slip();
    ASSERT_EQ(slip.size(), 2U);
    // Newest on top: the place half went second.
    EXPECT_EQ(slip[0].Name.rfind("PLACE", 0), 0U) << slip[0].Name;
    EXPECT_TRUE(slip[0].Won);
    EXPECT_EQ(slip[0].Amount, "+\u20b9288.00  \u00b7  2.88\u00d7");
    EXPECT_EQ(slip[1].Name.rfind("WIN", 0), 0U) << slip[1].Name;
    EXPECT_TRUE(slip[1].Lost);
    EXPECT_EQ(slip[1].Amount, "\u2212\u20b9100.00");
    EXPECT_TRUE(table.WaitForBalance("1088.00"))
        << "1000 less 200, plus 288: " << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1088.0000");
}

// Kajal, 8 of 100, at the card's foot: floor(0.95 / 0.08 x 100) / 100 = 11.87 on the win.
TEST_F(HorseRacingFlow, AWinOnAnOutsiderAtTheCardsFootPaysItsPrice)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tap(6, 1));
    EXPECT_EQ(table.Slip()[0].Name, "WIN  Kajal");
    ASSERT_GT(table.Pin({6, 1, 2, 3, 4, 5, 7, 8}, "neck"), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "WON +\u20b91187.00");
    EXPECT_EQ(app.TextOf("track-caption"), "KAJAL WINS");
    const std::vector<SlipRow> slip = table.Slip();
    ASSERT_EQ(slip.size(), 1U);
    EXPECT_TRUE(slip[0].Won);
    EXPECT_EQ(slip[0].Amount, "+\u20b91187.00  \u00b7  11.87\u00d7");
    EXPECT_TRUE(table.WaitForBalance("2087.00"))
        << "1000 less 100, plus 1187: " << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "2087.0000");
}

// Baadal (4) then Kajal (8): 0.04 x 8 / 96 = 1/300, so floor(0.90 x 300 x 100) / 100 = 270.00.
TEST_F(HorseRacingFlow, AForecastOnTheLastRowThenKajalPaysOnThatOrder)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tab("forecast"));
    ASSERT_TRUE(table.Tap(8));
    app.Frames(2);
    EXPECT_EQ(app.TextOf("builder-line"), "1st Baadal  \u2192  now tap the runner to finish SECOND.");
    ASSERT_TRUE(table.Tap(6, 1));
    EXPECT_EQ(table.Slip()[0].Name, "FORECAST  Baadal then Kajal");
    ASSERT_GT(table.Pin({8, 6, 1, 2, 3, 4, 5, 7}, "head"), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "WON +\u20b927000.00");
    const std::vector<SlipRow> slip = table.Slip();
    ASSERT_EQ(slip.size(), 1U);
    EXPECT_TRUE(slip[0].Won);
    EXPECT_EQ(slip[0].Amount, "+\u20b927000.00  \u00b7  270.00\u00d7");
    EXPECT_TRUE(table.WaitForBalance("27900.00"))
        << "1000 less 100, plus 27000: " << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "27900.0000");
}

// The link drops as the field leaves the gate: the phase says so and no runner is offered; once
// it is back the race's money is the server's (Kajal's 1187), and the next race plays and settles.
TEST_F(HorseRacingFlow, ALinkDroppedMidRaceSaysSoThenThePlayGoesOn)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tap(6, 1));
    ASSERT_GT(table.Pin({6, 1, 2, 3, 4, 5, 7, 8}, "neck"), 0);
    (void)app.Control("drop?mode=close&slug=horse_racing&phase=locked");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "LINK DOWN"; }, kRoundBound))
        << app.TextOf("phase-label");
    EXPECT_EQ(table.OfferedRows(), 0) << "no runner is offered while the course cannot hear";
    EXPECT_TRUE(app.HasClass("phase-label", "is-link-down"));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") != "LINK DOWN"; }, kRoundBound));
    EXPECT_TRUE(table.WaitForBalance("2087.00"))
        << "1000 less 100, plus 1187, read once the link is back: " << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "2087.0000");

    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(table.OfferedRows(), 8);
    ASSERT_TRUE(table.Tap(8, 1));
    ASSERT_GT(table.Pin(kCardOrder, "one_length"), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "LOST \u2212\u20b9100.00");
    ASSERT_EQ(table.Slip().size(), 1U);
    EXPECT_TRUE(table.Slip()[0].Lost);
    EXPECT_TRUE(table.WaitForBalance("1987.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1987.0000");
}

// Bijli by a nose from Rani Jaan: the photo comes up with its line, and the win pays
// floor(0.95 / 0.20 x 100) / 100 = 4.75.
TEST_F(HorseRacingFlow, APhotoFinishByANoseShowsThePhotoLine)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tap(2, 1));
    ASSERT_GT(table.Pin({2, 1, 3, 4, 5, 6, 7, 8}, "nose"), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("photo", "is-shown"); }, kRoundBound))
        << app.TextOf("phase-label");
    EXPECT_EQ(app.TextOf("photo-line"), "Bijli from Rani Jaan, by a nose.");
    EXPECT_EQ(app.TextOf("margin-line"), "By a nose.");
    EXPECT_EQ(app.TextOf("track-caption"), "BIJLI WINS");
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(table.Banner(), "WON +\u20b9475.00");
    EXPECT_TRUE(table.WaitForBalance("1375.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1375.0000");
    EXPECT_TRUE(app.WaitFor([&] { return !app.HasClass("photo", "is-shown"); }, kRoundBound))
        << "the photo goes once looked at";
}

// The answer to a bet is held by the server until the next race opened: it is booked on the race
// it was sent in, so only the balance moves; the new race's total, card and slip know nothing of it.
TEST_F(HorseRacingFlow, ABetAnsweredAfterTheNextRaceOpenedMovesOnlyTheBalance)
{
    // Set before the race opens, so the tap has the whole open phase.
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("holdBetAck", Net::JsonValue::Bool(true)));
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tap(2));
    ASSERT_TRUE(app.WaitFor([&] { return table.Slip().size() == 1; })) << "the bet is on its way";
    ASSERT_GT(table.Pin(kCardOrder, "neck"), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "NO MORE BETS"; }, kRoundBound));
    EXPECT_EQ(table.StakedRows(), 0U) << "no answer yet";
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.WaitForBalance("900.00"))
        << "the late answer's balance: " << app.TextOf("balance-amount");
    app.AdvanceMs(300);
    EXPECT_TRUE(table.Slip().empty()) << "the new race's slip knows nothing of it";
    EXPECT_TRUE(app.IsShown("slip-empty"));
    EXPECT_EQ(app.TextOf("betline-total"), "No bets on this race");
    EXPECT_EQ(table.ServerBalance(), "900.0000") << "Bijli ran second: the win bet's stake is gone";
    ASSERT_TRUE(table.Tap(1, 1)) << "the new race takes bets as usual";
    EXPECT_EQ(app.TextOf("betline-total"), "On this race  \u20b9100.00");
}

TEST(HorseRacingDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    HrTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tap(1, 1));
    EXPECT_EQ(app.TextOf("betline-total"), "On this race  100.00 CREDITS");
    ASSERT_GT(table.Pin(kCardOrder, "neck"), 0);
    ASSERT_TRUE(table.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(table.Banner(), "WON +380.00 CREDITS");
    EXPECT_TRUE(table.Slip()[0].Won);
    EXPECT_TRUE(table.WaitForBalance("1280.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

// --- the captures

class HorseRacingCapture : public TableCapture
{
protected:
    HorseRacingCapture() : TableCapture("horse_racing") {}
    void TearDown() override { GameScreenRegistry::Close(); }
    [[nodiscard]] AppFixtureOptions CaptureOptions() const
    {
        AppFixtureOptions options = Options();
        // No bots: when their bets land against the app's frames varies run to run, and the social
        // line would with it.
        for (const std::string& each : RoundServerOptions(0))
            options.ServerOptions.push_back(each);
        return options;
    }

    // At either size: every runner row shows whole on the card; each horse is as tall as its lane
    // allows in its own shape, however tall the lane grew; and no band is left below the slip.
    void ExpectTheFieldAndTheCourseFill()
    {
        for (int runner = 1; runner <= 8; ++runner)
            EXPECT_TRUE(table.RowInView("runner-" + std::to_string(runner))) << runner;
        Platform::Ui::Element* track = app.Find("track");
        ASSERT_NE(track, nullptr);
        for (Platform::Ui::Element* lane : track->Query<Platform::Ui::Element>({}, "hr__lane-track")) {
            auto* mount = lane->Q<Platform::Ui::Element>({}, "hr__runner");
            ASSERT_NE(mount, nullptr);
            const Platform::Ui::Rect m = mount->Layout();
            EXPECT_NEAR(m.Height, lane->Layout().Height - 2, 0.6f) << "the horse fills its lane";
            EXPECT_NEAR(m.Width / m.Height, 42.0f / 22.0f, 0.02f) << "never stretched";
        }
        Platform::Ui::Element* slip = app.Find("slip");
        ASSERT_TRUE(slip != nullptr && slip->Parent() != nullptr);
        const Platform::Ui::Rect panel = slip->Parent()->WorldBound();
        const Platform::Ui::Rect screen = app.Find("hr-root")->WorldBound();
        EXPECT_LT(screen.Y + screen.Height - (panel.Y + panel.Height), 24.0f)
            << "the slip's well reaches the foot";
    }

    AppFixture app{CaptureOptions()};
    HrTable table{app};
};

// One race watched to put a winner on the strip, then a race bet on every tab: the card in each
// market, the field running, the photo of a finish by a nose, and the settled banner.
TEST_P(HorseRacingCapture, ARaceFromTheCardOnEveryTabToTheSettledBanner)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.Pin({5, 3, 1, 2, 4, 6, 7, 8}, "two_lengths"), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("track-caption") == "SULTAN WINS"; }, kRoundBound));

    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Tap(1, 1));
    app.AdvanceMs(300);
    ExpectTheFieldAndTheCourseFill();
    Check(app, "win");
    ASSERT_TRUE(table.Tab("place"));
    app.AdvanceMs(300);
    Check(app, "place");
    ASSERT_TRUE(table.Tab("forecast"));
    ASSERT_TRUE(table.Tap(2));
    app.AdvanceMs(300);
    ASSERT_EQ(app.TextOf("builder-line"), "1st Bijli  \u2192  now tap the runner to finish SECOND.");
    Check(app, "forecast");
    ASSERT_TRUE(table.Tab("eachway"));
    app.AdvanceMs(300);
    Check(app, "eachway");
    ASSERT_TRUE(table.Tap(2, 3));
    ASSERT_GT(table.Pin({1, 2, 3, 4, 5, 6, 7, 8}, "nose"), 0);

    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("track", "is-running"); }, kRoundBound));
    app.AdvanceMs(600);
    CheckTurning(app, "running");

    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("photo", "is-shown"); }, kRoundBound));
    EXPECT_EQ(app.TextOf("photo-line"), "Rani Jaan from Bijli, by a nose.");
    // The photo has faded in.
    app.AdvanceMs(300);
    CheckTurning(app, "finish");

    ASSERT_TRUE(table.WaitForBanner());
    // The win on Rani Jaan pays 380, the each-way's place on Bijli 238; its win half and the
    // stakes make 300 out.
    EXPECT_EQ(table.Banner(), "WON +\u20b9618.00");
    ASSERT_TRUE(app.WaitFor([&] { return !app.HasClass("photo", "is-shown"); }, kRoundBound));
    app.AdvanceMs(1800);
    EXPECT_EQ(app.Find("winners-rail")->ChildCount(), 2U);
    EXPECT_EQ(app.TextOf("trend-tally"), "Rani Jaan 1 of 2");
    // The celebration's last coins fall at random.
    CheckTurning(app, "settled");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HorseRacingCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
