// Greyhound racing in the whole app against the development server, every finishing order pinned
// through the server's control and every bet tapped on the screen's own tabs and trap rows: win,
// place and forecast bets with a beaten row settled together, a loss by a nose with its photo, a
// bet answered only once the next race opened, a reply without a balance, the race's sealed
// commitment and bets list, a link dropped mid-run, a table opened after the lock, trap buttons
// that stay put, a stage whose cards cover no lane, lanes and dogs that fill a larger phone's
// stage, and a guest on practice credits.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Models/FairnessRecords.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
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

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr const char* kSlug = "dog_racing";
constexpr const char* kRupee = "\u20b9";

// Betting long enough for a few taps on a slow machine; a short run, and the drawn phase held by
// the server's own finish hold (its default) for the screen's whole reveal before the settlement.
std::vector<std::string> RaceServerOptions()
{
    return SharedRoundServer(kSlug, 5000, 1500, 1000, 2500, 2);
}

AppFixtureOptions RaceOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = RaceServerOptions();
    return options;
}

using SlipRow = RaceSlipRow;

class DogTrack : public RaceSteps
{
public:
    explicit DogTrack(AppFixture& app) : RaceSteps(app, {kSlug, "dr-root", "BETTING"}, {"dog-racing", "dr"})
    {
    }

    // Taps the trap's row on the tab shown and waits until the trap's stake reads total.
    ::testing::AssertionResult Bet(int trap, const std::string& total)
    {
        const std::string row = "runner-" + std::to_string(trap);
        if (!_app.Click(row)) return ::testing::AssertionFailure() << "no row " << row;
        return WaitForTrapStake(trap, total);
    }
    // A forecast: the tab, then the first and the second trap.
    ::testing::AssertionResult Forecast(int first, int second, const std::string& totalOnFirst)
    {
        if (!_app.Click("tab-forecast") || !_app.Click("runner-" + std::to_string(first)))
            return ::testing::AssertionFailure() << "no forecast tab or first row";
        _app.Frames(2);
        if (_app.TextOf("forecast-line") != "Now tap the dog to finish SECOND. That tap places the bet.")
            return ::testing::AssertionFailure()
                   << "the line is not asking for the second: " << _app.TextOf("forecast-line");
        if (!_app.Click("runner-" + std::to_string(second)))
            return ::testing::AssertionFailure() << "no second row";
        return WaitForTrapStake(first, totalOnFirst);
    }
    ::testing::AssertionResult WaitForTrapStake(int trap, const std::string& total)
    {
        if (!_app.WaitFor([&] { return TrapStake(trap) == total; }))
            return ::testing::AssertionFailure()
                   << "trap " << trap << " shows \"" << TrapStake(trap) << "\"; error line \""
                   << _app.TextOf("betline-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] std::string TrapStake(int trap) const
    {
        Element* row = _app.Find("runner-" + std::to_string(trap));
        auto* stake = row != nullptr ? row->Q<Label>({}, "dr__runner-stake") : nullptr;
        return stake != nullptr ? stake->Text() : std::string();
    }
};

// A signed-in player at the table, on a server run with these options.
class DogRacingTable : public ::testing::Test
{
protected:
    explicit DogRacingTable(AppFixtureOptions options) : app(std::move(options)) {}
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(track.Enter("1000.00"));
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app;
    DogTrack track{app};
};

class DogRacingFlow : public DogRacingTable
{
protected:
    DogRacingFlow() : DogRacingTable(RaceOptions()) {}
};

// No bots: every bet on the list is one the test placed.
class DogRacingQuietFlow : public DogRacingTable
{
protected:
    DogRacingQuietFlow() : DogRacingTable(QuietOptions()) {}
    static AppFixtureOptions QuietOptions()
    {
        AppFixtureOptions options;
        options.ServerOptions = SharedRoundServer(kSlug, 5000, 1500, 1000, 2500, 0);
        return options;
    }
    // Where the six trap buttons sit on the screen.
    [[nodiscard]] std::vector<Platform::Ui::Rect> TrapBoxes() const
    {
        std::vector<Platform::Ui::Rect> boxes;
        for (int trap = 1; trap <= 6; ++trap) {
            Element* button = app.Find("runner-" + std::to_string(trap));
            boxes.push_back(button != nullptr ? button->WorldBound() : Platform::Ui::Rect{});
        }
        return boxes;
    }
    [[nodiscard]] std::size_t ListedBets() const
    {
        Element* proof = app.Find("proof");
        return proof != nullptr ? proof->Query<Element>({}, "dr__proof-row").size() : 0;
    }
};

// The bets list grows from none to three rows and the card's tabs change its line: the trap
// buttons stay where the player's finger found them.
TEST_F(DogRacingQuietFlow, TheTrapButtonsStayPutWhateverTheBetsListAndTheTabShow)
{
    ASSERT_TRUE(track.FreshRound());
    app.Frames(3);
    ASSERT_EQ(ListedBets(), 0u);
    const std::vector<Platform::Ui::Rect> before = TrapBoxes();
    for (const Platform::Ui::Rect& box : before)
        ASSERT_GT(box.Width * box.Height, 0.0f) << "a trap button has no box";
    const auto expectSame = [&](const char* when) {
        app.Frames(3);
        const std::vector<Platform::Ui::Rect> now = TrapBoxes();
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_NEAR(now[i].X, before[i].X, 0.5f) << "trap " << i + 1 << " " << when;
            EXPECT_NEAR(now[i].Y, before[i].Y, 0.5f) << "trap " << i + 1 << " " << when;
            EXPECT_NEAR(now[i].Width, before[i].Width, 0.5f) << "trap " << i + 1 << " " << when;
            EXPECT_NEAR(now[i].Height, before[i].Height, 0.5f) << "trap " << i + 1 << " " << when;
        }
    };
    const std::string hundred = std::string(kRupee) + "100.00";
    ASSERT_TRUE(track.Bet(1, hundred));
    ASSERT_TRUE(app.WaitFor([&] { return ListedBets() == 1; })) << app.TextOf("proof-count");
    expectSame("with one bet listed");
    ASSERT_TRUE(track.Bet(2, hundred));
    ASSERT_TRUE(track.Bet(3, hundred));
    ASSERT_TRUE(app.WaitFor([&] { return ListedBets() == 3; })) << app.TextOf("proof-count");
    expectSame("with three bets listed");
    ASSERT_TRUE(app.Click("tab-place"));
    expectSame("on the place tab, whose line runs to two lines");
    ASSERT_TRUE(app.Click("tab-forecast"));
    expectSame("on the forecast tab with its clear button");
}

// Each lane's rail runs the track's width, so the field has the whole stage to run on.
TEST_F(DogRacingFlow, TheLanesRunTheTracksWholeWidth)
{
    app.Frames(3);
    Element* lanes = app.Find("track");
    ASSERT_NE(lanes, nullptr);
    const float width = lanes->Parent()->Layout().Width;
    const std::vector<Element*> rails = lanes->Query<Element>({}, "dr__lane-rail");
    ASSERT_EQ(rails.size(), 6u);
    for (Element* rail : rails)
        EXPECT_GT(rail->Layout().Width, 0.7f * width)
            << "a rail of " << rail->Layout().Width << " in " << width;
}

// On each phone the six lanes share the track's whole height (no empty felt above or below the
// field), their trap numbers grow with them, and every dog is drawn at the size its rail gives it:
// as tall as 0.78 of the rail or as long as 0.32 of it, whichever is smaller, so the larger screen
// runs larger dogs.
struct PhoneSize
{
    int Width;
    int Height;
};

class DogRacingField : public ::testing::TestWithParam<PhoneSize>
{
protected:
    static AppFixtureOptions SizedOptions()
    {
        AppFixtureOptions options = RaceOptions();
        options.Width = GetParam().Width;
        options.Height = GetParam().Height;
        return options;
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{SizedOptions()};
    DogTrack track{app};
};

TEST_P(DogRacingField, TheLanesFillTheTrackAndTheDogsGrowWithTheirRails)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    ASSERT_TRUE(track.Open());
    app.Frames(4);
    Element* field = app.Find("track");
    ASSERT_NE(field, nullptr);
    const float trackHeight = field->Layout().Height;
    const std::vector<Element*> lanes = field->Query<Element>({}, "dr__lane");
    ASSERT_EQ(lanes.size(), 6u);
    float lanesHeight = 0;
    for (Element* lane : lanes)
        lanesHeight += lane->Layout().Height;
    // The lanes' gaps (a few pixels each) are all the track leaves.
    EXPECT_GT(lanesHeight, 0.9f * trackHeight) << lanesHeight << " of " << trackHeight;
    // The trap numbers grow with their lanes: at least a quarter of the lane's height.
    for (Element* lane : lanes) {
        Element* number = lane->Q<Element>({}, "dr__trap");
        ASSERT_NE(number, nullptr);
        EXPECT_GE(number->Layout().Height, 0.25f * lane->Layout().Height)
            << "a trap number of " << number->Layout().Height << " in a lane of " << lane->Layout().Height;
    }
    for (Element* rail : field->Query<Element>({}, "dr__lane-rail")) {
        const Platform::Ui::Rect box = rail->Layout();
        Element* dog = rail->Q<Element>({}, "dr__dog");
        ASSERT_NE(dog, nullptr);
        const float width = std::floor(std::min(box.Height * 0.78f * 2.0f, box.Width * 0.32f));
        EXPECT_NEAR(dog->Layout().Width, width, 1.0f) << "rail " << box.Width << "x" << box.Height;
        EXPECT_NEAR(dog->Layout().Height, std::floor(width / 2), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, DogRacingField, ::testing::Values(PhoneSize{390, 844}, PhoneSize{720, 1280}),
                         [](const ::testing::TestParamInfo<PhoneSize>& phone) {
                             return std::to_string(phone.param.Width) + "x" +
                                    std::to_string(phone.param.Height);
                         });

// Nothing the stage lays over itself hides a lane or the trend pills: the sealed card and the
// photo card (never shown together) share a strip of their own under the lanes, the banner lies
// over that strip and the pills (which it restates), and opening the slip moves no lane.
TEST_F(DogRacingFlow, NothingOnTheStageCoversALaneOrThePills)
{
    app.Frames(3);
    const auto box = [&](const char* name) {
        Element* element = app.Find(name);
        return element != nullptr ? element->WorldBound() : Platform::Ui::Rect{};
    };
    const auto overlap = [](const Platform::Ui::Rect& a, const Platform::Ui::Rect& b) {
        const float w = std::min(a.X + a.Width, b.X + b.Width) - std::max(a.X, b.X);
        const float h = std::min(a.Y + a.Height, b.Y + b.Height) - std::max(a.Y, b.Y);
        return w > 0.5f && h > 0.5f;
    };
    const Platform::Ui::Rect lanes = box("track");
    // The pills' row: the strip holds none before a race has finished.
    Element* trends = app.Find("trends");
    ASSERT_NE(trends, nullptr);
    const Platform::Ui::Rect pills = trends->Parent()->WorldBound();
    ASSERT_GT(lanes.Height, 0.0f);
    ASSERT_GT(pills.Width * pills.Height, 0.0f);
    for (const char* over : {"sealed-card", "photo"}) {
        const Platform::Ui::Rect card = box(over);
        ASSERT_GT(card.Width * card.Height, 0.0f) << over << " has no box";
        EXPECT_FALSE(overlap(card, lanes)) << over << " covers a lane";
        EXPECT_FALSE(overlap(card, pills)) << over << " covers the pills";
    }
    EXPECT_FALSE(overlap(box("result"), lanes)) << "the banner covers a lane";

    ASSERT_TRUE(app.Click("slip-toggle"));
    app.Frames(3);
    ASSERT_TRUE(app.HasClass("slip-panel", "is-open"));
    const Platform::Ui::Rect opened = box("track");
    EXPECT_NEAR(opened.Y, lanes.Y, 0.5f);
    EXPECT_NEAR(opened.Height, lanes.Height, 0.5f) << "the open slip squeezes the lanes";
    EXPECT_FALSE(overlap(box("result"), opened)) << "the banner covers a lane with the slip open";
}

// Order 1, 2, 3, 4, 5, 6: Raftaar wins at 3.16, Jugnu places at 2.13, Raftaar then Jugnu is the
// forecast at 9.54 (the server's prices for the card's chances); Badshah to win is beaten. Paid
// 316 + 213 + 954 = 1483 on 400 staked.
TEST_F(DogRacingFlow, WinPlaceAndForecastPayAgainstThePinnedOrderBesideABeatenBet)
{
    ASSERT_TRUE(track.FreshRound());
    const std::string hundred = std::string(kRupee) + "100.00";
    ASSERT_TRUE(track.Bet(1, hundred));
    ASSERT_TRUE(track.Bet(6, hundred));
    ASSERT_TRUE(app.Click("tab-place"));
    ASSERT_TRUE(track.Bet(2, hundred));
    ASSERT_TRUE(track.Forecast(1, 2, std::string(kRupee) + "200.00"));
    EXPECT_EQ(app.TextOf("betline-total"), std::string("On this race  ") + kRupee + "400.00");
    ASSERT_TRUE(track.WaitForBalance("600.00")) << app.TextOf("balance-amount");
    ASSERT_GT(track.Pin({1, 2, 3, 4, 5, 6}, "neck"), 0);

    ASSERT_TRUE(track.WaitForBanner()) << app.TextOf("phase-label");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), std::string("+") + kRupee + "1483.00");
    EXPECT_EQ(app.TextOf("track-caption"), "RAFTAAR WINS");
    EXPECT_EQ(app.TextOf("margin-line"), "BY A NECK");
    EXPECT_FALSE(app.HasClass("photo", "is-shown")) << "a neck is no photo finish";
    const std::vector<SlipRow> slip = track.Slip();
    ASSERT_EQ(slip.size(), 4u);
    // Newest first: the forecast, the place, Badshah, Raftaar.
    EXPECT_TRUE(slip[0].Won) << slip[0].Name;
    EXPECT_EQ(slip[0].Amount, std::string("+") + kRupee + "954.00  \u00b7  9.54\u00d7");
    EXPECT_TRUE(slip[1].Won) << slip[1].Name;
    EXPECT_EQ(slip[1].Amount, std::string("+") + kRupee + "213.00  \u00b7  2.13\u00d7");
    EXPECT_TRUE(slip[2].Lost) << slip[2].Name;
    EXPECT_EQ(slip[2].Amount, std::string("\u2212") + kRupee + "100.00");
    EXPECT_TRUE(slip[3].Won) << slip[3].Name;
    EXPECT_EQ(slip[3].Amount, std::string("+") + kRupee + "316.00  \u00b7  3.16\u00d7");
    EXPECT_TRUE(app.HasClass("runner-1", "is-won"));
    EXPECT_TRUE(app.HasClass("runner-2", "is-placed"));
    EXPECT_TRUE(app.HasClass("runner-6", "is-beaten"));
    EXPECT_TRUE(track.WaitForBalance("2083.00")) << "1000 - 400 + 1483: " << app.TextOf("balance-amount");
    EXPECT_EQ(track.ServerBalance(), "2083.0000");
}

// Jugnu by a nose from Raftaar: the photo names both, the line says so, Chandni's win bet is lost.
TEST_F(DogRacingFlow, ALossByANoseShowsThePhotoAndTakesTheStake)
{
    ASSERT_TRUE(track.FreshRound());
    ASSERT_TRUE(track.Bet(3, std::string(kRupee) + "100.00"));
    ASSERT_GT(track.Pin({2, 1, 3, 4, 5, 6}, "nose"), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("photo", "is-shown"); }, kSharedRoundBound));
    EXPECT_EQ(app.TextOf("photo-first"), "1st  Jugnu");
    EXPECT_EQ(app.TextOf("photo-second"), "2nd  Raftaar");
    ASSERT_TRUE(track.WaitForBanner());
    EXPECT_EQ(app.TextOf("margin-line"), "BY A NOSE  \u00b7  PHOTO FINISH");
    EXPECT_EQ(app.TextOf("track-caption"), "JUGNU WINS");
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), std::string("\u2212") + kRupee + "100.00");
    const std::vector<SlipRow> slip = track.Slip();
    ASSERT_EQ(slip.size(), 1u);
    EXPECT_TRUE(slip[0].Lost);
    EXPECT_TRUE(track.WaitForBalance("900.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(track.ServerBalance(), "900.0000");
}

// The answer is held past the next opening: it is booked on the race it was sent in, so the new
// race shows no stake, total or slip row of it; only the balance moves.
TEST_F(DogRacingFlow, ABetAnsweredAfterTheNextRaceOpenedMovesOnlyTheBalance)
{
    ASSERT_TRUE(track.FreshRound());
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("holdBetAck", Net::JsonValue::Bool(true)));
    ASSERT_GT(track.Pin({2, 1, 3, 4, 5, 6}, "neck"), 0);
    ASSERT_TRUE(app.Click("runner-4"));
    ASSERT_TRUE(track.WaitForPhase("RACING"));
    EXPECT_EQ(track.TrapStake(4), "") << "no answer yet";
    ASSERT_TRUE(track.FreshRound());
    ASSERT_TRUE(track.WaitForBalance("900.00"))
        << "the late answer's money: " << app.TextOf("balance-amount");
    app.AdvanceMs(300);
    EXPECT_EQ(track.TrapStake(4), "") << "the new race's row knows nothing of it";
    EXPECT_FALSE(app.HasClass("runner-4", "is-staked"));
    EXPECT_EQ(app.TextOf("betline-total"), "No bets on this race");
    EXPECT_TRUE(track.Slip().empty());
    EXPECT_EQ(track.ServerBalance(), "900.0000");
    ASSERT_TRUE(track.Bet(5, std::string(kRupee) + "100.00")) << "the new race takes bets as usual";
}

// The answer carries no balance: the figure shown is never blanked or zeroed for it; the wallet's
// push of the stake taken and then the race's settlement bring the real one.
TEST_F(DogRacingFlow, AReplyWithoutABalanceLeavesTheFigureForThePushAndTheSettlement)
{
    ASSERT_TRUE(track.FreshRound());
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("betAckWithoutBalance", Net::JsonValue::Bool(true)));
    std::set<std::string> shown;
    ASSERT_TRUE(app.Click("runner-5"));
    ASSERT_TRUE(app.WaitFor([&] {
        shown.insert(app.TextOf("balance-amount"));
        return track.TrapStake(5) == std::string(kRupee) + "100.00";
    })) << app.TextOf("betline-error");
    // Titli wins at 9.50: 1000 - 100 + 950.
    ASSERT_GT(track.Pin({5, 1, 2, 3, 4, 6}, "neck"), 0);
    ASSERT_TRUE(app.WaitFor(
        [&] {
            shown.insert(app.TextOf("balance-amount"));
            return app.HasClass("result", "is-shown");
        },
        kSharedRoundBound));
    EXPECT_EQ(app.TextOf("result-amount"), std::string("+") + kRupee + "950.00");
    EXPECT_TRUE(track.WaitForBalance("1850.00")) << app.TextOf("balance-amount");
    shown.erase("1000.00");
    shown.erase("900.00");
    shown.erase("1850.00");
    EXPECT_TRUE(shown.empty()) << "a figure no wallet held: " << *shown.begin();
    EXPECT_EQ(track.ServerBalance(), "1850.0000");
}

// While the race runs its card is sealed with the commitment "round.open" published; once
// settled the round's proof has that hash, the bets list shows the newest three of the counted
// bets, and VERIFY opens the fairness panel on that race.
TEST_F(DogRacingFlow, TheSealedCardCarriesTheRacesSeedHashAndTheProofListTheNewestBets)
{
    // A race whose opening the table saw (one joined part-way is DogRacingJoin's).
    ASSERT_TRUE(track.FreshRound());
    ASSERT_TRUE(track.FreshRound());
    ASSERT_TRUE(track.Bet(1, std::string(kRupee) + "100.00"));
    const int64_t race = track.Pin({3, 2, 1, 4, 5, 6}, "head");
    ASSERT_GT(race, 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("sealed-card", "is-shown"); }, kSharedRoundBound));
    EXPECT_EQ(app.TextOf("sealed-round"), "RACE " + std::to_string(race));
    const std::string commit = app.TextOf("sealed-commit");
    const int rows = static_cast<int>(app.Find("proof")->Query<Element>({}, "dr__proof-row").size());
    const std::string count = app.TextOf("proof-count");
    ASSERT_TRUE(track.WaitForBanner());

    auto read = app.Root()->Api()->GetRoundFairnessAsync(kSlug, race);
    ASSERT_TRUE(app.WaitFor([&] { return read.IsCompleted(); }));
    const std::optional<Models::RoundFairness> proof = read.Result();
    ASSERT_TRUE(proof.has_value());
    ASSERT_GE(proof->SeedHash.size(), 8u);
    EXPECT_EQ(commit, "COMMIT " + proof->SeedHash.substr(0, 8));

    // Our bet and the bots': at least one counted, at most three listed.
    const auto space = count.find(' ');
    ASSERT_NE(space, std::string::npos) << count;
    EXPECT_EQ(count.substr(space + 1), "BETS THIS RACE");
    const int counted = std::stoi(count.substr(0, space));
    EXPECT_GE(counted, 1);
    EXPECT_EQ(rows, std::min(counted, 3)) << count;

    ASSERT_TRUE(app.Click("result-verify"));
    EXPECT_TRUE(app.WaitFor([&] {
        return FairnessSettledRound(app, "dr-root") == "#" + std::to_string(race);
    })) << FairnessSettledRound(app, "dr-root");
}

// The link drops while the field runs and is held down: the phase line says so, the countdown
// stops and a tap is refused in the course's words; once the link is back the next race plays and
// settles, the banner and the wallet counting the lost race too.
TEST_F(DogRacingFlow, ALinkDroppedMidRunSaysSoAndTheNextRaceSettlesWithTheWalletRight)
{
    ASSERT_TRUE(track.FreshRound());
    const std::string hundred = std::string(kRupee) + "100.00";
    ASSERT_TRUE(track.Bet(3, hundred));
    // Chandni third: the bet is lost while the link is down.
    ASSERT_GT(track.Pin({1, 2, 3, 4, 5, 6}, "neck"), 0);
    ASSERT_TRUE(track.WaitForPhase("RACING"));
    (void)app.Control("silent");
    (void)app.Control("drop");
    ASSERT_TRUE(track.WaitForPhase("LINK DOWN")) << app.TextOf("phase-label");
    app.Frames(2);
    const Element* word = app.Find("phase-label");
    ASSERT_NE(word, nullptr);
    // One line of its font (a line is about 1.3 of the size): the words fit the phase row.
    EXPECT_LT(word->Layout().Height, 1.6f * word->Resolved().FontSize()) << "the link-down words wrap";
    EXPECT_TRUE(app.HasClass("phase-label", "dr__phase-label--offline"));
    EXPECT_EQ(app.TextOf("phase-clock"), "") << "no countdown frozen at 0s";
    ASSERT_TRUE(app.Click("runner-1"));
    EXPECT_TRUE(app.WaitFor([&] {
        return app.TextOf("betline-error") == "Cannot reach the track. Check your connection.";
    })) << app.TextOf("betline-error");
    EXPECT_EQ(track.TrapStake(1), "") << "nothing was sent";
    (void)app.Control("resume");
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }, kSharedRoundBound));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") != "LINK DOWN"; }))
        << "the phase shown comes back with the link";

    ASSERT_TRUE(track.FreshRound());
    ASSERT_TRUE(track.Bet(1, hundred));
    // Raftaar wins at 3.16: 1000 - 100 - 100 + 316.
    ASSERT_GT(track.Pin({1, 2, 3, 4, 5, 6}, "neck"), 0);
    ASSERT_TRUE(track.WaitForBanner()) << app.TextOf("phase-label");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), std::string("+") + kRupee + "316.00");
    EXPECT_TRUE(track.WaitForBalance("1116.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(track.ServerBalance(), "1116.0000");
}

// The table opened once the race has locked: the subscription answer's snapshot carries the
// commitment the opening published, so the sealed card names the race and its seed hash.
TEST(DogRacingJoin, ATableOpenedAfterTheLockSealsTheRaceWithItsCommitment)
{
    AppFixtureOptions options;
    // A long enough run for the table to open inside it.
    options.ServerOptions = SharedRoundServer(kSlug, 3000, 4000, 1000, 2500, 0);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    DogTrack track{app};
    const auto serverSays = [&](const char* phase) {
        return app.Control("status")["rounds"][kSlug]["phase"].AsString("") == phase;
    };
    ASSERT_TRUE(app.WaitFor([&] { return serverSays("open"); }, kSharedRoundBound));
    const int64_t race = track.Pin({4, 1, 2, 3, 5, 6}, "head");
    ASSERT_GT(race, 0);
    ASSERT_TRUE(app.WaitFor([&] { return serverSays("locked"); }, kSharedRoundBound));
    ASSERT_TRUE(track.Open());
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("sealed-card", "is-shown"); }, kSharedRoundBound));
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("sealed-commit").empty(); }))
        << "the sealed card has no commitment";
    EXPECT_EQ(app.TextOf("sealed-round"), "RACE " + std::to_string(race));
    const std::string commit = app.TextOf("sealed-commit");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "NEXT RACE"; }, kSharedRoundBound));
    auto read = app.Root()->Api()->GetRoundFairnessAsync(kSlug, race);
    ASSERT_TRUE(app.WaitFor([&] { return read.IsCompleted(); }));
    const std::optional<Models::RoundFairness> proof = read.Result();
    ASSERT_TRUE(proof.has_value());
    ASSERT_GE(proof->SeedHash.size(), 8u);
    EXPECT_EQ(commit, "COMMIT " + proof->SeedHash.substr(0, 8));
    GameScreenRegistry::Close();
}

TEST(DogRacingDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RaceServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    DogTrack track{app};
    ASSERT_TRUE(track.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(track.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(track.FreshRound());
    ASSERT_TRUE(track.Bet(2, "100.00 CREDITS"));
    // Jugnu wins at 4.31: 1000 - 100 + 431.
    ASSERT_GT(track.Pin({2, 3, 1, 4, 5, 6}, "neck"), 0);
    ASSERT_TRUE(track.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+431.00 CREDITS");
    EXPECT_TRUE(track.WaitForBalance("1331.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

// ---- captures

class DogRacingCapture : public TableCapture
{
protected:
    DogRacingCapture() : TableCapture("dog_racing") {}
    void TearDown() override { GameScreenRegistry::Close(); }
    [[nodiscard]] AppFixtureOptions CaptureOptions() const
    {
        AppFixtureOptions options = Options();
        // No bots: when their bets land against the app's frames varies run to run, and the list
        // would with it.
        for (const std::string& each : SharedRoundServer(kSlug, 6000, 1500, 1000, 2500, 0))
            options.ServerOptions.push_back(each);
        return options;
    }

    AppFixture app{CaptureOptions()};
    DogTrack track{app};
};

// One race from the card on each tab to the settled banner, with the seed and the race id fixed
// so that the sealed card reads the same on every run, and the table held once it settles.
TEST_P(DogRacingCapture, ARaceFromTheCardToTheProof)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("lastLink", Net::JsonValue::Str(std::string(64, 'a')))
                                         .Set("roundId", Net::JsonValue::Num(700))
                                         .Set("hold", Net::JsonValue::Bool(true)));
    ASSERT_TRUE(track.Open());
    ASSERT_TRUE(track.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    // The race the control named: the first one may already have been open as the table opened.
    ASSERT_TRUE(track.FreshRound());
    if (app.Control("status")["rounds"][kSlug]["roundId"].AsLong(0) != 700) {
        ASSERT_TRUE(track.FreshRound());
    }
    const std::string hundred = std::string(kRupee) + "100.00";
    ASSERT_TRUE(track.Bet(1, hundred));
    app.AdvanceMs(300);
    CheckTurning(app, "card-win");
    ASSERT_TRUE(app.Click("tab-place"));
    ASSERT_TRUE(track.Bet(2, hundred));
    app.AdvanceMs(300);
    CheckTurning(app, "card-place");
    ASSERT_TRUE(app.Click("tab-forecast"));
    ASSERT_TRUE(app.Click("runner-3"));
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("forecast-line"), "Now tap the dog to finish SECOND. That tap places the bet.");
    CheckTurning(app, "card-forecast");
    // Jugnu by a nose from Raftaar: the place pays, the win does not.
    ASSERT_EQ(track.Pin({2, 1, 3, 4, 5, 6}, "nose"), 700);

    ASSERT_TRUE(track.WaitForPhase("RACING"));
    app.AdvanceMs(600);
    EXPECT_EQ(app.TextOf("sealed-round"), "RACE 700");
    CheckTurning(app, "running");

    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("photo", "is-shown"); }, kSharedRoundBound));
    app.AdvanceMs(300);
    CheckTurning(app, "photo");

    ASSERT_TRUE(track.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-amount"), std::string("+") + kRupee + "213.00");
    app.AdvanceMs(1800);
    CheckTurning(app, "settled");

    ASSERT_TRUE(app.Click("slip-toggle"));
    app.AdvanceMs(400);
    CheckTurning(app, "slip");
    ASSERT_TRUE(app.Click("slip-toggle"));

    ASSERT_TRUE(app.Click("result-verify"));
    ASSERT_TRUE(app.WaitFor([&] { return FairnessSettledRound(app, "dr-root") == "#700"; }))
        << FairnessSettledRound(app, "dr-root");
    app.AdvanceMs(300);
    CheckTurning(app, "fairness");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DogRacingCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
