// The screen's memory on the manual clock: the loaded history and its cap, the settled bet in
// front, paid-on-win, the house's throw frequency, the tally, the last-throw ghost, the review of a
// past bet and its pips, and another player's latest win.
#include "RpsTestWorld.h"

#include "Feel/Money/AmountTexts.h"
#include "Games/Rps/RpsDuelElement.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

namespace Casino::Games::Rps::Testing {
namespace {

using Platform::Decimal;

using RpsHistory = RpsWorld;

// Rows come back in list order with ids counting up from 100, so an id tells where a row stood:
// index 19 is "119" and index 24 is "124". Apart from the id they are identical classic losses on
// a stake of 10.
std::vector<RpsHistoryEntry> Losses(int count)
{
    std::vector<RpsHistoryEntry> rows;
    for (int i = 0; i < count; ++i) {
        RpsHistoryEntry row =
            Past("classic", {"rock"}, {"paper"}, {"loss"}, false, false, "0.0000", "0.0000", "10.0000");
        row.BetId = std::to_string(100 + i);
        rows.push_back(row);
    }
    return rows;
}

// The list runs newest first, so the cap cuts from the back and a settled bet enters at the front.
// The rail's chips have to match that list one for one after both changes.
TEST_F(RpsHistory, KeepsTwentyAndASettledBetGoesInFront)
{
    Open();
    EXPECT_EQ(client->HistoryLimit, 20);
    EXPECT_EQ(Find("rail-empty")->Resolved().Display(), Platform::Ui::Display::Flex) << "empty before any";
    // std::exchange empties the client's slot before the callback runs, so one parked request is
    // answered once. Of the 25 rows, ids 100 to 119 fit under the cap and 120 to 124 are dropped,
    // which puts "119" at the back.
    std::exchange(client->PendingHistory, nullptr)(Losses(25));
    ASSERT_EQ(screen->History().size(), 20U);
    EXPECT_EQ(screen->History().back().BetId, "119");
    EXPECT_EQ(Find("rail-items")->Query<Platform::Ui::Button>({}, "rps-screen__chip").size(), 20U);
    // Twenty rows are already held, so this bet makes twenty-one and pushes "119" out. The new
    // last row is "118", and the count stays at 20.
    Play(Answer("classic", {"scissors"}, {"paper"}, {"win"}, true, false, "1.9600", "196.0000"));
    ASSERT_EQ(screen->History().size(), 20U);
    EXPECT_EQ(screen->History().front().BetId, "12");
    EXPECT_EQ(screen->History().back().BetId, "118") << "the oldest of the twenty dropped";
    const auto chips = Find("rail-items")->Query<Platform::Ui::Button>({}, "rps-screen__chip");
    ASSERT_EQ(chips.size(), 20U);
    EXPECT_TRUE(chips.front()->HasClass("rps-screen__chip--won"));
    EXPECT_TRUE(chips.back()->HasClass("rps-screen__chip--lost"));
}

TEST_F(RpsHistory, PaidOnWinIsTheNewestWinWithAMultiplier)
{
    Open();
    // Read from the front, the first row is a win whose multiplier is 0.0000, the second is
    // flagged won but is also a push, and the third is a plain win at 1.96. The search has to stop
    // there and not go on to the older 1.50. The second row shows that the won flag alone is not
    // enough to pick a win.
    std::exchange(client->PendingHistory, nullptr)(
        {Past("classic", {"rock"}, {"scissors"}, {"win"}, true, false, "0.0000", "0.0000", "10.0000"),
         Past("classic", {"rock"}, {"rock"}, {"tie"}, true, true, "1.0000", "10.0000", "10.0000"),
         Past("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.9600", "19.6000", "10.0000"),
         Past("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.5000", "15.0000", "10.0000")});
    EXPECT_EQ(Text("market-classic-note"), "1.96\u00d7") << "no multiplier and a push are passed over";
    EXPECT_EQ(Text("deal-return"), "Your last win on this market paid 1.96\u00d7.");
    // A market with no win of its own in the history gets an empty note; the classic win is not
    // borrowed for it.
    EXPECT_EQ(Text("market-sudden-note"), "");
}

TEST_F(RpsHistory, TheFrequencyBarsShareTheHousesThrows)
{
    Open();
    Press("stats-chip");
    EXPECT_TRUE(Has("context", "is-shown"));
    // House throws are counted per round, not per bet: the best of three gives rock, rock and
    // paper, and the next bet another rock. That makes rock 3, paper 1 and scissors 0. The last
    // bet has an empty house throw, which must stay out of the total as well as out of the three
    // counts.
    std::exchange(client->PendingHistory, nullptr)(
        {Past("bo3_win", {"rock", "rock", "rock"}, {"rock", "rock", "paper"}, {"tie", "tie", "loss"}, false,
              false, "0.0000", "0.0000", "10.0000"),
         Past("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.9600", "19.6000", "10.0000"),
         Past("classic", {"paper"}, {""}, {"win"}, true, false, "1.9600", "19.6000", "10.0000")});
    Frame();
    const auto counts = Find("freq")->Query<Platform::Ui::Label>({}, "rps-screen__freq-count");
    ASSERT_EQ(counts.size(), 3U);
    EXPECT_EQ(counts[0]->Text(), "3");
    EXPECT_EQ(counts[1]->Text(), "1");
    EXPECT_EQ(counts[2]->Text(), "0") << "an empty house throw is not counted";
    const auto tracks = Find("freq")->Query<Platform::Ui::Element>({}, "rps-screen__freq-track");
    const auto bars = Find("freq")->Query<Platform::Ui::Element>({}, "rps-screen__freq-bar");
    ASSERT_EQ(bars.size(), 3U);
    // The bars are measured as a share of the first track's content width, so the test does not
    // depend on a pixel size. The assertion that follows keeps the divisions away from zero.
    const float track = tracks[0]->ContentRect().Width;
    ASSERT_GT(track, 0.0f);
    // Three of four counted throws is 0.75. Had the empty throw entered the total, this would be 3
    // / 5 = 0.6, well outside the tolerance of 0.01.
    EXPECT_NEAR(bars[0]->Layout().Width / track, 0.75f, 0.01f);
    EXPECT_NEAR(bars[1]->Layout().Width / track, 0.25f, 0.01f);
    EXPECT_NEAR(bars[2]->Layout().Width, 0.0f, 0.01f);
    Press("context-close");
    EXPECT_FALSE(Has("context", "is-shown"));
}

TEST_F(RpsHistory, TheTallyCountsAndNetsOnlyWhenEveryStakeIsKnown)
{
    Open();
    EXPECT_EQ(Find("tally")->Resolved().Display(), Platform::Ui::Display::None) << "hidden while empty";
    // The net is payout minus stake: 196 - 100 = 96, then 0 - 50 = -50, then 10 - 10 = 0. The tie
    // is flagged both won and push, and it must be counted under PUSHED alone, or the line would
    // read 2 WON.
    std::vector<RpsHistoryEntry> rows{
        Past("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.9600", "196.0000", "100.0000"),
        Past("classic", {"paper"}, {"scissors"}, {"loss"}, false, false, "0.0000", "0.0000", "50.0000"),
        Past("classic", {"rock"}, {"rock"}, {"tie"}, true, true, "1.0000", "10.0000", "10.0000")};
    std::exchange(client->PendingHistory, nullptr)(rows);
    Frame();
    // 96 won, 50 lost, the push even: +46.
    EXPECT_EQ(Text("tally"), "LAST 3  \u00b7  1 WON  \u00b7  1 PUSHED  \u00b7  1 LOST  \u00b7  " +
                                 context.Amounts().Signed(Decimal(46)));
    EXPECT_EQ(Find("tally")->Resolved().Display(), Platform::Ui::Display::Flex);
}

// The ghost is the last round of the newest bet, drawn in the arena as a reminder until the player
// picks a throw. It must not look like a fresh result.
TEST_F(RpsHistory, TheGhostShowsTheLastThrowOnlyBeforeATouch)
{
    Open();
    // The bet as a whole was won, but its third round, scissors against rock, was lost. The two
    // disagree, so the status text shows that the ghost takes its verdict from the round and not
    // from the bet.
    std::exchange(client->PendingHistory,
                  nullptr)({Past("bo3_win", {"rock", "paper", "scissors"}, {"scissors", "rock", "rock"},
                                 {"win", "win", "loss"}, true, false, "2.6100", "26.1000", "10.0000")});
    ASSERT_TRUE(screen->Duel()->HasClass("is-ghost"));
    EXPECT_EQ(Text("status"), "LAST THROW  \u00b7  SCISSORS v ROCK  \u00b7  HOUSE TAKES IT")
        << "its last round";
    EXPECT_EQ(Text("arena-mine-pick"), "SCISSORS");
    EXPECT_EQ(Text("arena-theirs-pick"), "ROCK");
    EXPECT_EQ(screen->Duel()->HouseShape(), RpsHandShape::Fist);
    EXPECT_FALSE(Has("arena", "is-loss")) << "the arena verdict is not touched";
    // Picking a throw ends the ghost at once: the status returns to the prompt and the player's
    // side shows the new pick.
    Press("throw-paper");
    EXPECT_FALSE(screen->Duel()->HasClass("is-ghost"));
    EXPECT_EQ(Text("status"), "PICK A MARKET AND A THROW");
    EXPECT_EQ(Text("arena-mine-pick"), "PAPER");
}

// The opposite order to the test above: the throw is picked while the history is still on its way.
// The late rows must not draw a ghost over a choice already made.
TEST_F(RpsHistory, NoGhostWhenTheHistoryArrivesAfterATouch)
{
    Open();
    Press("throw-scissors");
    std::exchange(client->PendingHistory, nullptr)(
        {Past("classic", {"rock"}, {"paper"}, {"loss"}, false, false, "0.0000", "0.0000", "10.0000")});
    EXPECT_FALSE(screen->Duel()->HasClass("is-ghost"));
    EXPECT_EQ(Text("status"), "PICK A MARKET AND A THROW");
}

TEST_F(RpsHistory, ReviewingABestOfThreeEntryMarksItsPipsAndReplaysTheFirst)
{
    Open();
    // Round one is a loss, round two a win and round three a tie, while the bet itself is won at
    // 3.74. With three different results, a pip given the wrong round's class would show up.
    std::exchange(client->PendingHistory, nullptr)(
        {Past("bo3_tie", {"rock", "rock", "rock"}, {"paper", "scissors", "rock"}, {"loss", "win", "tie"},
              true, false, "3.7400", "37.4000", "10.0000"),
         Past("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.9600", "19.6000", "10.0000")});
    // The first chip stands for the first row, the best of three entry. Clicking it opens the
    // review at round one, so pip 0 carries is-live on top of its own result class.
    Find("rail-items")->Query<Platform::Ui::Button>({}, "rps-screen__chip").at(0)->Clicked.Raise();
    const auto pips = Pips();
    ASSERT_EQ(pips.size(), 3U);
    EXPECT_TRUE(pips[0]->HasClass("is-loss"));
    EXPECT_TRUE(pips[1]->HasClass("is-win"));
    EXPECT_TRUE(pips[2]->HasClass("is-tie"));
    EXPECT_TRUE(pips[0]->HasClass("is-live"));
    EXPECT_EQ(Text("status"), "ROUND 1 OF 3  \u00b7  ROCK v PAPER  \u00b7  HOUSE TAKES IT");
    // The verdict and multiplier describe the whole bet, while the status line describes the round
    // on show. That is why WON stands beside a round the house took.
    EXPECT_EQ(Text("verdict-label"), "WON");
    EXPECT_EQ(Text("mult-value"), "3.74");
    EXPECT_TRUE(Root()->HasClass("is-resolved"));
    EXPECT_EQ(screen->State(), RpsBetState::Idle) << "a review changes no state";
    // Clicking a pip moves the replay to that round, and the live mark must follow it. The pips
    // are queried afresh below, so the check reads what is on the screen after the click.
    pips[2]->Clicked.Raise();
    EXPECT_EQ(Text("status"), "ROUND 3 OF 3  \u00b7  ROCK v ROCK  \u00b7  TIED");
    EXPECT_TRUE(Pips()[2]->HasClass("is-live"));

    // Moving to a classic entry has to remove the three pips of the previous review. The status
    // also drops its "ROUND n OF 3" part, as there is no round to choose.
    Find("rail-items")->Query<Platform::Ui::Button>({}, "rps-screen__chip").at(1)->Clicked.Raise();
    EXPECT_TRUE(Pips().empty()) << "a one-round entry builds no pips";
    EXPECT_EQ(Text("status"), "PAPER v ROCK  \u00b7  YOU TAKE IT");
}

TEST_F(RpsHistory, AnotherPlayersWinIsNamedOrAPlayer)
{
    Open();
    // The fields are display name, payout, multiplier and currency. With the name empty, the
    // sentence falls back to "A player"; the amount shown is the payout, formatted with the row's
    // own currency.
    std::exchange(client->PendingWins, nullptr)({{"", "250.0000", "2.5000", "EUR"}});
    EXPECT_TRUE(Has("social", "is-shown"));
    EXPECT_EQ(Text("social-text"),
              "A player just won " + context.Amounts().Feed("250.0000", "EUR") + " on this game.");
}

TEST_F(RpsHistory, NoWinsHideTheLine)
{
    Open();
    std::exchange(client->PendingWins, nullptr)({});
    EXPECT_FALSE(Has("social", "is-shown"));
    EXPECT_EQ(Text("social-text"), "");
}

} // namespace
} // namespace Casino::Games::Rps::Testing

namespace Casino::Games::Rps::Testing {
namespace {

using RpsPrices = RpsWorld;

// A published price outranks the last win paid on a market, and successive price answers are
// merged by market rather than replacing one another.
TEST_F(RpsPrices, APublishedPriceShowsInTheNoteAndAfterPaysUpTo)
{
    Open();
    // The history is loaded first with a win at 2.50, so the classic note has a competing value.
    // Seeing 1.96 afterwards proves which source takes precedence.
    std::exchange(client->PendingHistory, nullptr)(
        {Past("classic", {"paper"}, {"rock"}, {"win"}, true, false, "2.5000", "25.0000", "10.0000")});
    screen->ProbeAdoptPrices({{"classic", "1.9600"}, {"bo3_tie", "3.7400"}});
    EXPECT_EQ(Text("market-classic-note"), "1.96x") << "the published price before the last win";
    EXPECT_EQ(Text("market-bo3tie-note"), "3.74x");
    EXPECT_EQ(Text("market-sudden-note"), "");
    EXPECT_EQ(Text("deal-return"), "PAYS UP TO 1.96x");
    // The return line follows the selected market. Sudden death has neither a price nor a past win
    // at this point, so the general sentence appears.
    Press("market-sudden");
    EXPECT_EQ(Text("deal-return"), "The return is shown the moment a bet settles.");
    screen->ProbeAdoptPrices({});
    EXPECT_EQ(Text("market-classic-note"), "1.96x") << "an empty answer changes nothing";
    // The price arrives while sudden death is selected, so the return line must refresh without
    // another press. Classic is absent from this answer and keeps its 1.96.
    screen->ProbeAdoptPrices({{"sudden_death", "2.9100"}});
    EXPECT_EQ(Text("deal-return"), "PAYS UP TO 2.91x");
    EXPECT_EQ(Text("market-classic-note"), "1.96x") << "a later answer adds to the earlier one";
}

} // namespace
} // namespace Casino::Games::Rps::Testing
