// The baccarat table's deal and result on the manual clock over a hand-driven client: the deal's
// timeline with the squeeze of each third card, a settlement held until the deal has shown, a
// snapshot that restarts the same round's deal, a hand without two cards, the verdicts, the road,
// the ghost of the last hand and a demo round's settlement.
#include "BaccaratTableWorld.h"
#include "Feel/Money/Money.h"
#include "Games/support/RecordingFeedback.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Testing::kBeatMs;
using Testing::kSlowMs;
using Testing::TableWorld;

// Builds a settled bet with its flags worked out from the amounts, so a test row can't contradict
// itself. A stake of 50 returned as 50 is a push, 200 on 100 is won, and 0 on 100 is neither. The
// check on the stake keeps 0 returned on 0 from counting as a push.
BaccaratSettlement Row(BaccaratBet bet, const char* stake, const char* returned)
{
    BaccaratSettlement s;
    s.Bet = bet;
    s.Stake = stake;
    s.Returned = returned;
    const auto st = Client::Feel::Money::Parse(s.Stake);
    const auto re = Client::Feel::Money::Parse(s.Returned);
    s.Won = re > st;
    s.Push = re == st && st > Platform::Decimal();
    return s;
}

// Runs the clock on to a time measured from the draw.
struct Timeline
{
    // Not owned: the world must outlive the timeline.
    TableWorld* World;
    int64_t DrawnAt;
    // Turns a time since the draw into a step from the present moment. With a draw at 1000 and the
    // clock at 1200, To(500) advances by 300. Calls must go forward in time, since an earlier
    // target would give a negative step.
    void To(int64_t sinceDraw) { World->Advance(DrawnAt + sinceDraw - World->NowMs); }
};

struct DealRow
{
    const char* Why;
    std::vector<std::string> Player;
    std::vector<std::string> Banker;
    int32_t PlayerTotal;
    int32_t BankerTotal;
    BaccaratSide Winner;
    // When each side's squeeze starts after the draw (-1: that side stands).
    int64_t PlayerSqueeze;
    int64_t BankerSqueeze;
    // Four beats when both sides stand; each third card adds one slow turn and one beat. With two
    // third cards that makes 6 * kBeatMs + 2 * kSlowMs.
    int64_t FinishAt;
    const char* WinnerLine;
};

class BaccaratDeal : public ::testing::TestWithParam<DealRow>
{
};

// Follows one deal from the draw to its finish and checks the screen at the edges of each step.
// Many checks are made 5 ms before a step and again at the step itself, so a step that comes early
// fails as surely as one that comes late.
TEST_P(BaccaratDeal, TurnsTheCardsBeatByBeatAndSqueezesEachThirdCard)
{
    const DealRow& row = GetParam();
    TableWorld world;
    world.Open(4);
    world.Lock(4);
    const BaccaratRound hand =
        world.Hand(4, row.Player, row.Banker, row.PlayerTotal, row.BankerTotal, row.Winner);
    // The draw time is taken just before OnDrawn, with no clock step in between, so all times in
    // the row count from the moment the deal starts.
    Timeline at{&world, world.NowMs};
    world.Client->OnDrawn(hand);
    EXPECT_TRUE(world.Screen->Revealing());
    EXPECT_EQ(world.Cards("player-hand").size(), 2U) << "four cards dealt face down at once";
    EXPECT_EQ(world.Cards("banker-hand").size(), 2U);
    EXPECT_EQ(world.Text("status"), "DEALING");

    // P1 turns first; one beat per card after it.
    at.To(kBeatMs);
    EXPECT_EQ(world.FaceUp("player-hand"), 1);
    EXPECT_EQ(world.FaceUp("banker-hand"), 0);
    // Just short of the fourth beat both player cards and the first banker card show their faces,
    // and the second banker card does not yet. No squeeze may have begun, since the earliest one
    // starts at the fourth beat.
    at.To(4 * kBeatMs - 5);
    EXPECT_EQ(world.FaceUp("player-hand"), 2);
    EXPECT_EQ(world.FaceUp("banker-hand"), 1);
    EXPECT_FALSE(world.Screen->ScreenRoot()->HasClass("is-squeezing"));

    // Checks one side's squeeze from its start to its end, and returns at once for a side that
    // stands. An ASSERT inside leaves only this lambda, so the checks after the call still run.
    const auto squeeze = [&](int64_t startsAt, bool player) {
        if (startsAt < 0) return;
        at.To(startsAt);
        const char* row_ = player ? "player-hand" : "banker-hand";
        EXPECT_TRUE(world.Screen->ScreenRoot()->HasClass("is-squeezing")) << row_;
        EXPECT_EQ(world.Text("status"),
                  player ? "PLAYER DRAWS  \u00b7  SQUEEZE" : "BANKER DRAWS  \u00b7  SQUEEZE");
        EXPECT_TRUE(world.Has("status", "is-squeeze"));
        // The side that is not drawing is marked as waiting, and the drawing side must not be.
        EXPECT_TRUE(world.Has(player ? "seat-banker" : "seat-player", "is-waiting"));
        EXPECT_FALSE(world.Has(player ? "seat-player" : "seat-banker", "is-waiting"));
        // Only now is there a third card: the deal began with two on each side. It arrives face
        // down and charging, and turns when the squeeze ends.
        const auto cards = world.Cards(row_);
        ASSERT_EQ(cards.size(), 3U);
        EXPECT_TRUE(cards[2]->FaceDown());
        EXPECT_TRUE(cards[2]->HasClass("is-charging"));
        at.To(startsAt + kSlowMs + kBeatMs - 5);
        EXPECT_TRUE(world.Screen->ScreenRoot()->HasClass("is-squeezing"))
            << "the squeeze lasts slow + one beat";
        // When this squeeze ends the deal, its end is the finish, which is checked further down
        // after one last look 5 ms before it. Only the player's squeeze in the row where both draw
        // goes past this line; its end at 5 * kBeatMs + kSlowMs is also the start of the banker's.
        if (row.FinishAt == startsAt + kSlowMs + kBeatMs) return;
        at.To(startsAt + kSlowMs + kBeatMs);
        EXPECT_FALSE(world.Cards(row_)[2]->FaceDown());
    };
    // The player's squeeze must be checked first, because the banker's starts later and the
    // timeline can't go back.
    squeeze(row.PlayerSqueeze, true);
    squeeze(row.BankerSqueeze, false);

    // In the four rows the clock already stands 5 ms before the finish, so this does not move it.
    // It is there for a row whose last checked step ends earlier, and the condition keeps the
    // clock from being sent backwards.
    if (world.NowMs - at.DrawnAt < row.FinishAt - 5) at.To(row.FinishAt - 5);
    EXPECT_TRUE(world.Screen->Revealing()) << "still dealing 5 ms before the finish";
    at.To(row.FinishAt);
    EXPECT_FALSE(world.Screen->Revealing());
    EXPECT_FALSE(world.Screen->ScreenRoot()->HasClass("is-squeezing"));
    EXPECT_EQ(world.Text("status"), row.WinnerLine);
    EXPECT_EQ(world.Text("player-total-value"), std::to_string(row.PlayerTotal));
    EXPECT_EQ(world.Text("banker-total-value"), std::to_string(row.BankerTotal));
    EXPECT_EQ(world.Has("player-total", "ptotal--win"), row.Winner == BaccaratSide::Player);
    EXPECT_EQ(world.Has("banker-total", "ptotal--win"), row.Winner == BaccaratSide::Banker);
    EXPECT_EQ(world.Has("seat-player", "is-winner"), row.Winner == BaccaratSide::Player);
    EXPECT_EQ(world.Has("seat-banker", "is-winner"), row.Winner == BaccaratSide::Banker);
    // The decisive card is the last third card dealt.
    const auto player = world.Cards("player-hand");
    const auto banker = world.Cards("banker-hand");
    if (player.size() == 3) {
        // With a third card on both sides, only the banker's is decisive, since it is dealt after
        // the player's.
        EXPECT_EQ(player[2]->HasClass("is-highlit"), banker.size() < 3);
    }
    if (banker.size() == 3) {
        EXPECT_TRUE(banker[2]->HasClass("is-highlit"));
    }
    // Counts the faces against the codes in the row, so at the finish no card may be left face
    // down on either side.
    EXPECT_EQ(world.FaceUp("player-hand"), static_cast<int>(row.Player.size()));
    EXPECT_EQ(world.FaceUp("banker-hand"), static_cast<int>(row.Banker.size()));
    // Rows of 160 x 80 fit three cards of the largest width the sheet allows (space-8, 40 px).
    EXPECT_FLOAT_EQ(world.Screen->CardWidth(), 40.0f);
    for (const char* side : {"player-hand", "banker-hand"})
        for (auto* card : world.Cards(side))
            EXPECT_FLOAT_EQ(card->Layout().Width, 40.0f) << side << ": every dealt card, a third one too";
}

// The four rows cover each choice of who draws. The totals follow the game's count modulo ten,
// with tens and court cards worth nothing: 2d, Ts and 5c make 7, and Ah, 2c and 3d make 6. The
// status line names the winner's total first, so the banker's win reads 7 v 6.
INSTANTIATE_TEST_SUITE_P(Coups, BaccaratDeal,
                         ::testing::Values(DealRow{"both stand",
                                                   {"9h", "Kc"},
                                                   {"3d", "4s"},
                                                   9,
                                                   7,
                                                   BaccaratSide::Player,
                                                   -1,
                                                   -1,
                                                   4 * kBeatMs,
                                                   "PLAYER WINS  \u00b7  9 v 7"},
                                           DealRow{"player draws and banker stands",
                                                   {"2h", "3c", "4d"},
                                                   {"7d", "Qs"},
                                                   9,
                                                   7,
                                                   BaccaratSide::Player,
                                                   4 * kBeatMs,
                                                   -1,
                                                   5 * kBeatMs + kSlowMs,
                                                   "PLAYER WINS  \u00b7  9 v 7"},
                                           DealRow{"player stands and banker draws",
                                                   {"6h", "Jc"},
                                                   {"2d", "Ts", "5c"},
                                                   6,
                                                   7,
                                                   BaccaratSide::Banker,
                                                   -1,
                                                   4 * kBeatMs,
                                                   5 * kBeatMs + kSlowMs,
                                                   "BANKER WINS  \u00b7  7 v 6"},
                                           DealRow{"both draw and the banker's card decides",
                                                   {"Ah", "2c", "3d"},
                                                   {"Kd", "4s", "2c"},
                                                   6,
                                                   6,
                                                   BaccaratSide::Tie,
                                                   4 * kBeatMs,
                                                   5 * kBeatMs + kSlowMs,
                                                   6 * kBeatMs + 2 * kSlowMs,
                                                   "TIE  \u00b7  BOTH 6"}),
                         TestNames::From(&DealRow::Why));

TEST(BaccaratScreen, TwoCardTotalsAndTheNaturalLineShowAtTheFourthBeat)
{
    TableWorld world;
    world.Open(4);
    BaccaratRound hand = world.Hand(4, {"2h", "3c", "Kd"}, {"8d", "Qs"}, 5, 8, BaccaratSide::Banker);
    // Without this field the screen has no two-card figure for the player. It must show a dash and
    // not fall back on the final 5, which belongs to three cards.
    hand.PlayerTwoCardTotal.reset();
    Timeline at{&world, world.NowMs};
    world.Client->OnDrawn(hand);
    EXPECT_EQ(world.Text("player-total-value"), "\u2014");
    at.To(4 * kBeatMs);
    EXPECT_EQ(world.Text("player-total-value"), "\u2014") << "no two-card total for a three-card hand";
    EXPECT_EQ(world.Text("banker-total-value"), "8");
    // Round 5 opens while round 4's third card is still to be squeezed, so the next deal also has
    // to start cleanly over an unfinished one.
    world.Open(5);
    // The natural line is the two-card step's; a winner line replaces it in the same beat, so a
    // record that names no winner shows it standing.
    at = Timeline{&world, world.NowMs};
    world.Client->OnDrawn(world.Hand(5, {"4h", "4c"}, {"9d", "Ks"}, 8, 9, BaccaratSide::None, true));
    at.To(4 * kBeatMs - 5);
    EXPECT_EQ(world.Text("status"), "DEALING");
    at.To(4 * kBeatMs);
    EXPECT_EQ(world.Text("player-total-value"), "8");
    EXPECT_EQ(world.Text("status"), "NATURAL \u2014 BOTH HANDS STAND");
    EXPECT_FALSE(world.Screen->Revealing()) << "a natural finishes at the fourth beat";
}

TEST(BaccaratScreen, ASettlementIsHeldUntilTheDealHasShown)
{
    // The world is built with false so that the recorder can be put into the context before Mount.
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(false);
    world.Context.Feedback = feedback;
    world.Mount();
    world.Open(8);
    const BaccaratRound hand = world.Hand(8, {"2h", "3c", "4d"}, {"7d", "Qs"}, 9, 7, BaccaratSide::Player);
    Timeline at{&world, world.NowMs};
    world.Client->OnDrawn(hand);
    at.To(2 * kBeatMs);
    // The settlement arrives at the second beat, long before this deal ends at 5 * kBeatMs +
    // kSlowMs. Until then the verdict and the new balance must both stay back, as either would
    // give away the result.
    world.Client->OnSettled(
        world.Settled(hand, {Row(BaccaratBet::Player, "100.0000", "200.0000")}, "1100.0000"));
    EXPECT_TRUE(world.Screen->HoldsSettlement());
    EXPECT_FALSE(world.Has("verdict", "is-shown"));
    EXPECT_NE(world.Text("balance-amount"), "1100.00") << "the money waits for the deal";
    at.To(5 * kBeatMs + kSlowMs - 5);
    EXPECT_FALSE(world.Has("verdict", "is-shown"));
    at.To(5 * kBeatMs + kSlowMs);
    EXPECT_FALSE(world.Screen->HoldsSettlement());
    EXPECT_TRUE(world.Has("verdict", "is-shown"));
    EXPECT_TRUE(world.Has("verdict", "verdict--won"));
    EXPECT_EQ(world.Text("verdict-label"), "WON");
    // The status shows the net gain, 200 - 100 = 100, while the verdict's tier goes by the whole
    // return, 200 / 100 = 2x.
    EXPECT_EQ(world.Text("status"), "YOU WIN \u20b9100.00");
    EXPECT_TRUE(world.Has("status", "bc__status--win"));
    EXPECT_EQ(world.Text("balance-amount"), "1100.00");
    EXPECT_TRUE(world.Has("spot-player", "is-won"));
    EXPECT_TRUE(world.Has("settlements", "is-shown"));
    EXPECT_TRUE(world.Has("verdict", "mult--mid")) << "a return of 2x is the mid tier";
    // A settlement after the deal is applied at once.
    world.Client->OnSettled(
        world.Settled(hand, {Row(BaccaratBet::Player, "100.0000", "0.0000")}, "1000.0000"));
    EXPECT_EQ(world.Text("verdict-label"), "LOST");
    // Counts loop starts over the whole test: the single third card starts the bed once, and
    // neither settlement may start it again.
    const auto loops = std::count_if(feedback->Cues.begin(), feedback->Cues.end(), [](const auto& cue) {
        return cue.What == Games::Testing::RecordingFeedback::Kind::LoopStart;
    });
    EXPECT_EQ(loops, 1) << "one squeeze, one bed";
}

// Cuts a deal off partway with a second draw of the same round. The round id alone can't tell the
// two deals apart, so steps left from the first would act on the second one's cards: deal a third
// card twice, turn cards twice or release the settlement too soon.
TEST(BaccaratScreen, ASnapshotRestartingTheSameRoundsDealCancelsTheFirstDealsSteps)
{
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(false);
    world.Context.Feedback = feedback;
    world.Mount();
    world.Open(12);
    const BaccaratRound hand = world.Hand(12, {"2h", "3c", "4d"}, {"7d", "Qs"}, 9, 7, BaccaratSide::Player);
    Timeline first{&world, world.NowMs};
    world.Client->OnDrawn(hand);
    first.To(2 * kBeatMs + 20); // P1 and B1 face up, P2 turning
    // The settlement belongs to the round and not to one run of its deal, so it has to stay held
    // through the restart until the second deal ends.
    world.Client->OnSettled(world.Settled(hand, {Row(BaccaratBet::Player, "100.0000", "200.0000")}));
    ASSERT_TRUE(world.Screen->HoldsSettlement());

    // The link came back: the room's snapshot reports the same round drawn, and its deal restarts.
    BaccaratRound snapshot = hand;
    snapshot.State = BaccaratRoundState::Drawn;
    Timeline second{&world, world.NowMs};
    world.Client->OnDrawn(snapshot);
    // The first deal already had faces showing, so a count of 0 with two cards present means that
    // new ones were laid.
    EXPECT_EQ(world.FaceUp("player-hand"), 0) << "the first deal's cards are swept";
    EXPECT_EQ(world.Cards("player-hand").size(), 2U);
    std::size_t most = 0;
    // Walks through the second deal in 5 ms steps and keeps the largest number of player cards
    // seen, so a doubled third card is caught even if it is removed again. The check at the first
    // deal's old end needs a step to land on that very time, so the beat and the slow turn must
    // stay multiples of 5 ms.
    for (int64_t t = 5; t <= 5 * kBeatMs + kSlowMs; t += 5) {
        second.To(t);
        most = std::max(most, world.Cards("player-hand").size());
        if (world.NowMs - first.DrawnAt == 5 * kBeatMs + kSlowMs) {
            EXPECT_TRUE(world.Screen->HoldsSettlement()) << "the first deal's end does not release it";
        }
    }
    EXPECT_EQ(most, 3U) << "the third card is dealt once";
    EXPECT_FALSE(world.Screen->HoldsSettlement()) << "the second deal's end releases it";
    EXPECT_TRUE(world.Has("verdict", "is-shown"));
    // The first deal had started turning P1, B1 and P2 when it was cut off. The second turns four
    // cards and the third player card, so 3 + 5 = 8 snaps; a leftover step from the first would
    // add more.
    const auto snaps = std::count_if(feedback->Cues.begin(), feedback->Cues.end(), [](const auto& cue) {
        return cue.What == Games::Testing::RecordingFeedback::Kind::Sound &&
               cue.Sound == Client::Feel::GameSound::CardSnap;
    });
    EXPECT_EQ(snaps, 3 + 5) << "three turns of the first deal, five of the second, none twice";
}

struct ShortRow
{
    const char* Why;
    std::vector<std::string> Player;
    std::vector<std::string> Banker;
    int32_t PlayerTotal;
    int32_t BankerTotal;
    // The text expected in place of the total: a dash for a hand with fewer than two readable
    // cards, even when the record gives a total for it.
    const char* PlayerShown;
    const char* BankerShown;
};

class BaccaratShortHand : public ::testing::TestWithParam<ShortRow>
{
};

// A hand that can't be dealt in full must not start a deal at all. The checks follow the draw
// without a clock step, so the totals have to be there at once and not at some later beat.
TEST_P(BaccaratShortHand, IsNotDealtAndShowsNoTotalItDoesNotHold)
{
    const ShortRow& row = GetParam();
    TableWorld world;
    world.Open(3);
    world.Client->OnDrawn(
        world.Hand(3, row.Player, row.Banker, row.PlayerTotal, row.BankerTotal, BaccaratSide::None));
    EXPECT_FALSE(world.Screen->Revealing());
    EXPECT_EQ(world.Cards("player-hand").size(), 0U) << "nothing is dealt";
    EXPECT_EQ(world.Text("player-total-value"), row.PlayerShown);
    EXPECT_EQ(world.Text("banker-total-value"), row.BankerShown);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, BaccaratShortHand,
    ::testing::Values(
        ShortRow{"one player card", {"As"}, {"Kd", "5c"}, 1, 5, "\u2014", "5"},
        ShortRow{"no cards at all", {}, {}, 0, 0, "\u2014", "\u2014"},
        ShortRow{"two codes of which one is unreadable", {"As", "??"}, {"Kd"}, 1, 0, "\u2014", "\u2014"}),
    TestNames::From(&ShortRow::Why));

struct VerdictRow
{
    const char* Why;
    std::vector<BaccaratSettlement> Rows;
    bool Shown;
    // Modifier and Label are compared only when the verdict is shown; the row that hides it leaves
    // them empty.
    const char* Modifier;
    const char* Label;
    const char* Status;
    // An empty text means that no tier is checked for this row.
    const char* Heat;
};

class BaccaratVerdict : public ::testing::TestWithParam<VerdictRow>
{
};

// The same 0 to 0 tie is dealt for each row, so only the bets decide what is shown. The clock runs
// to the fourth beat first, where a hand of two cards each is finished, and the settlement is then
// applied at once.
TEST_P(BaccaratVerdict, ShowsTheResultOfThePlayersBets)
{
    const VerdictRow& row = GetParam();
    TableWorld world;
    world.Open(6);
    const BaccaratRound hand = world.Hand(6, {"Th", "Jc"}, {"Td", "Qs"}, 0, 0, BaccaratSide::Tie);
    world.Client->OnDrawn(hand);
    world.Advance(4 * kBeatMs);
    world.Client->OnSettled(world.Settled(hand, row.Rows));
    EXPECT_EQ(world.Has("verdict", "is-shown"), row.Shown);
    if (row.Shown) {
        EXPECT_TRUE(world.Has("verdict", row.Modifier));
        EXPECT_EQ(world.Text("verdict-label"), row.Label);
    }
    EXPECT_EQ(world.Text("status"), row.Status);
    if (*row.Heat != '\0') {
        EXPECT_TRUE(world.Has("verdict", row.Heat));
    }
}

// The tier goes by return over stake and the status by the difference: 250 on 100 is 2.5 times and
// a gain of 150, 500 on 20 is 25 times and a gain of 480. With no bets there is no verdict, and
// the status keeps the winner line from the deal.
INSTANTIATE_TEST_SUITE_P(Results, BaccaratVerdict,
                         ::testing::Values(VerdictRow{"a win of two and a half times is the mid tier",
                                                      {Row(BaccaratBet::Tie, "100.0000", "250.0000")},
                                                      true,
                                                      "verdict--won",
                                                      "WON",
                                                      "YOU WIN \u20b9150.00",
                                                      "mult--mid"},
                                           VerdictRow{"a win of twenty five times is the max tier",
                                                      {Row(BaccaratBet::Tie, "20.0000", "500.0000")},
                                                      true,
                                                      "verdict--won",
                                                      "WON",
                                                      "YOU WIN \u20b9480.00",
                                                      "mult--max"},
                                           VerdictRow{"all returned is the push",
                                                      {Row(BaccaratBet::Player, "100.0000", "100.0000")},
                                                      true,
                                                      "verdict--push",
                                                      "PUSH",
                                                      "PUSH \u2014 STAKE RETURNED",
                                                      ""},
                                           VerdictRow{"less back than staked is a loss",
                                                      {Row(BaccaratBet::Banker, "100.0000", "0.0000")},
                                                      true,
                                                      "verdict--lost",
                                                      "LOST",
                                                      "NO WIN THIS ROUND",
                                                      ""},
                                           VerdictRow{
                                               "nothing staked hides the verdict and keeps the winner line",
                                               {},
                                               false,
                                               "",
                                               "",
                                               "TIE  \u00b7  BOTH 0",
                                               ""}),
                         TestNames::From(&VerdictRow::Why));

TEST(BaccaratScreen, TheSettlementRowsNameEachBetAndItsResult)
{
    TableWorld world;
    world.Open(6);
    const BaccaratRound hand = world.Hand(6, {"Th", "9c"}, {"Td", "Qs"}, 9, 0, BaccaratSide::Player);
    // No draw came before, so no deal is running and the rows appear without a clock step. The
    // three bets cover a win, a loss and a push in one settlement, and their order must be kept.
    world.Client->OnSettled(world.Settled(hand, {Row(BaccaratBet::Player, "100.0000", "200.0000"),
                                                 Row(BaccaratBet::PlayerPair, "20.0000", "0.0000"),
                                                 Row(BaccaratBet::Tie, "50.0000", "50.0000")}));
    auto* rows = world.Get<Platform::Ui::Element>("settlements");
    ASSERT_EQ(rows->ChildCount(), 3U);
    // Collects the label texts of one row in tree order, so a missing, extra or swapped label
    // fails the comparison.
    const auto texts = [&](std::size_t i) {
        std::vector<std::string> out;
        for (auto* label : rows->ChildAt(i)->Query<Platform::Ui::Label>())
            out.push_back(label->Text());
        return out;
    };
    // The result column shows the whole amount returned: 200 for a stake of 100, not the gain of
    // 100 that the status line would give. A lost bet shows no amount.
    EXPECT_EQ(texts(0), (std::vector<std::string>{"PLAYER", "\u20b9100.00", "WON  \u20b9200.00"}));
    EXPECT_EQ(texts(1), (std::vector<std::string>{"P PAIR", "\u20b920.00", "LOST"}));
    EXPECT_EQ(texts(2), (std::vector<std::string>{"TIE", "\u20b950.00", "PUSH  \u20b950.00"}));
    EXPECT_TRUE(rows->ChildAt(0)->HasClass("bc__settle-row--won"));
    EXPECT_TRUE(rows->ChildAt(1)->HasClass("bc__settle-row--lost"));
    EXPECT_TRUE(rows->ChildAt(2)->HasClass("bc__settle-row--push"));
    // The same results mark the betting spots on the table, so the rows and the felt have to
    // agree.
    EXPECT_TRUE(world.Has("spot-ppair", "is-lost"));
    EXPECT_TRUE(world.Has("spot-tie", "is-push"));
    // The next round keeps the hand as a ghost with its rows; the next deal sweeps them.
    world.Open(7);
    EXPECT_EQ(rows->ChildCount(), 0U) << "a settlement seen without a deal leaves no ghost";
}

TEST(BaccaratScreen, TheRoadDrawsEveryHandWithItsPairsAndCounts)
{
    TableWorld world;
    BaccaratRound hand = world.Hand(30, {"Th", "9c"}, {"Td", "Qs"}, 9, 0, BaccaratSide::Player);
    // Entries 0 to 13 are player wins, 14 to 26 banker wins and 27 to 29 ties, which gives the
    // counts 14, 13 and 3. Entry 0 has both pairs and entry 20 the banker pair alone, so two marks
    // and a single banker mark can be told apart.
    for (int i = 0; i < 30; ++i) {
        BaccaratRoadEntry entry;
        entry.Winner = i < 14 ? BaccaratSide::Player : i < 27 ? BaccaratSide::Banker : BaccaratSide::Tie;
        entry.PlayerPair = i == 0;
        entry.BankerPair = i == 0 || i == 20;
        hand.Road.push_back(entry);
    }
    world.Client->OnDrawn(hand);
    auto* road = world.Get<Platform::Ui::Element>("road");
    // Cells stand in the order of the record, so ChildAt(0) is the first entry and ChildAt(29) the
    // last. The count is asserted before any cell is read.
    ASSERT_EQ(road->ChildCount(), 30U);
    EXPECT_EQ(world.Text("road-counts"), "P 14  \u00b7  B 13  \u00b7  T 3");
    EXPECT_TRUE(road->ChildAt(0)->HasClass("bc__road-cell--player"));
    EXPECT_EQ(road->ChildAt(0)->Query<Platform::Ui::Element>({}, "bc__road-mark").size(), 2U);
    EXPECT_EQ(road->ChildAt(20)->Query<Platform::Ui::Element>({}, "bc__road-mark--banker").size(), 1U);
    EXPECT_TRUE(road->ChildAt(29)->HasClass("bc__road-cell--tie"));
    EXPECT_EQ(road->ChildAt(29)->Q<Platform::Ui::Label>()->Text(), "T");
    // An empty road must blank the counts, not leave the old ones standing or print three zeros.
    hand.Road.clear();
    world.Client->OnDrawn(hand);
    EXPECT_EQ(world.Text("road-counts"), "");
}

TEST(BaccaratScreen, TheLastHandIsAGhostUntilTheNextDeal)
{
    TableWorld world;
    // The last hand is painted with no deal, from an outcome that mixes both card forms: an object
    // with rank and suit, and a short code. Both banker cards must be found, so neither form may
    // be skipped.
    world.Client->OnOutcome(Net::JsonValue::Parse(
        R"({"player":["Kh","9c"],"banker":[{"rank":5,"suit":"d"},"2s"],"playerTotal":9,"bankerTotal":7})"));
    EXPECT_TRUE(world.Screen->GhostShown());
    EXPECT_TRUE(world.Has("last-hand", "is-shown"));
    ASSERT_EQ(world.Cards("banker-hand").size(), 2U);
    EXPECT_TRUE(world.Cards("banker-hand")[0]->HasClass("is-ghost"));
    EXPECT_EQ(world.Text("player-total-value"), "9");
    // Opening a round treats the two kinds of ghost differently. A hand painted from the outcome
    // loses its "last hand" mark here, while the hand dealt below keeps it when round 3 opens.
    world.Open(2);
    EXPECT_FALSE(world.Has("last-hand", "is-shown")) << "painted ghosts are not the table's own hand";
    const BaccaratRound hand = world.Hand(2, {"2h", "3c"}, {"4d", "4s"}, 5, 8, BaccaratSide::Banker);
    world.Client->OnDrawn(hand);
    // Two cards and not four: the ghosts have to go before the new cards are laid in the same row.
    EXPECT_EQ(world.Cards("banker-hand").size(), 2U) << "the deal sweeps the ghosts";
    // The deal has to finish before the next round opens, so that what stays behind is a complete
    // hand. Four beats are enough, since neither side draws.
    world.Advance(4 * kBeatMs);
    world.Open(3);
    EXPECT_TRUE(world.Has("last-hand", "is-shown")) << "the dealt hand stays as a ghost";
    EXPECT_TRUE(world.Cards("player-hand")[0]->HasClass("is-dimmed"));
    EXPECT_TRUE(world.Has("seat-banker", "is-winner"));
}

TEST(BaccaratScreen, ADemoRoundIsSettledFromTheDemoHistoryAfterTheDeal)
{
    // The demo view must be in the context before Mount, because the checks right after mounting
    // already expect its credits and no read of the wallet balance.
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    TableWorld world(false);
    world.Context.Demo = demo;
    world.Mount();
    EXPECT_EQ(world.Client->BalanceReads, 0) << "demo play shows the credits";
    EXPECT_EQ(world.Text("balance-amount"), "500.00");
    world.Open(40);
    world.Spot(BaccaratBet::Banker);
    EXPECT_EQ(world.Text("confirm-label"), "DEMO CONFIRM");
    world.Client->OnBalance("9999.0000");
    EXPECT_EQ(world.Text("balance-amount"), "500.00") << "a wallet push is not the demo's figure";
    const BaccaratRound hand = world.Hand(40, {"2h", "3c"}, {"4d", "4s"}, 5, 8, BaccaratSide::Banker);
    world.Client->OnDrawn(hand);
    // In demo play the draw itself starts the search for the result: the credits are refreshed and
    // the client is asked for the demo settlement of round 40.
    EXPECT_EQ(demo->Refreshes, 1);
    ASSERT_EQ(world.Client->DemoAsked, std::vector<int64_t>{40});
    // Differs from the accepted settlement below only in its round id. It is sent first, so if it
    // were taken by mistake the screen would already be holding a settlement when that is checked.
    BaccaratRound other = world.Settled(hand, {}, "0");
    other.RoundId = "39";
    other.TotalStaked = "100.0000";
    other.TotalReturned = "195.0000";
    world.Client->OnDemo(other);
    EXPECT_FALSE(world.Screen->HoldsSettlement()) << "another round's demo settlement is dropped";
    BaccaratRound mine = other;
    mine.RoundId = "40";
    mine.Settlements.clear();
    // The same totals under the right id are accepted, but held like a real settlement until the
    // deal has finished at the fourth beat.
    world.Client->OnDemo(mine);
    EXPECT_TRUE(world.Screen->HoldsSettlement());
    world.Advance(4 * kBeatMs);
    EXPECT_TRUE(world.Has("verdict", "verdict--won"));
    // The gain is worked out from the totals, 195 - 100 = 95, since there are no bet rows to add
    // up. It is given in credits, without the rupee sign.
    EXPECT_EQ(world.Text("status"), "YOU WIN 95.00 CREDITS");
    EXPECT_FALSE(world.Has("settlements", "is-shown")) << "a demo settlement carries no rows";
    EXPECT_EQ(demo->Wins, 1);
}

// DemoAsked lists each read of the history, so its length shows which events cause one: the draw,
// the end of the deal and the drawn round's public settlement, for as long as no answer has come.
TEST(BaccaratScreen, ADemoSettlementNotYetInTheHistoryAtTheDrawIsReadAgainAfterThePublicSettlementOrTheDeal)
{
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    TableWorld world(false);
    world.Context.Demo = demo;
    world.Mount();
    world.Open(41);
    const BaccaratRound hand = world.Hand(41, {"2h", "3c"}, {"4d", "4s"}, 5, 8, BaccaratSide::Banker);
    world.Client->OnDrawn(hand);
    ASSERT_EQ(world.Client->DemoAsked, std::vector<int64_t>{41}) << "the draw's read found nothing";
    // No answer was given to the first read, so the end of the deal asks for the same round a
    // second time.
    world.Advance(4 * kBeatMs);
    ASSERT_EQ(world.Client->DemoAsked, (std::vector<int64_t>{41, 41})) << "the deal's end reads again";
    BaccaratRound result = world.Settled(hand, {}, "0");
    result.Settlements.clear();
    result.TotalStaked = "100.0000";
    result.TotalReturned = "0.0000";
    world.Client->OnDemo(result);
    EXPECT_TRUE(world.Has("verdict", "verdict--lost")) << "applied at once after the deal";
    world.Open(42);
    // A public settlement reaches the screen as a tally that names its round. Raised before round
    // 42 is drawn, the same tally must cause no read, since there is no result to look for yet.
    BaccaratTable publicSettlement;
    publicSettlement.RoundId = 42;
    world.Client->Table.Raise(publicSettlement);
    EXPECT_EQ(world.Client->DemoAsked.size(), 2U) << "a tally while bets are open is not a settlement";
    world.Client->OnDrawn(world.Hand(42, {"2h", "3c"}, {"4d", "4s"}, 5, 8, BaccaratSide::Banker));
    ASSERT_EQ(world.Client->DemoAsked.size(), 3U);
    world.Client->Table.Raise(publicSettlement);
    ASSERT_EQ(world.Client->DemoAsked, (std::vector<int64_t>{41, 41, 42, 42}))
        << "the drawn round's public settlement reads the history again";
    result.RoundId = "42";
    world.Client->OnDemo(result);
    // Both triggers are repeated after the answer: the tally is raised again and the deal runs to
    // its end. The length must stay at 4, so an answered round costs no further reads.
    world.Client->Table.Raise(publicSettlement);
    world.Advance(4 * kBeatMs);
    EXPECT_EQ(world.Client->DemoAsked.size(), 4U) << "an answered round is not read again";
}

TEST(BaccaratScreen, LeavingMidSqueezeStopsTheBedAndNoStepOutlivesTheTable)
{
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(false);
    world.Context.Feedback = feedback;
    world.Mount();
    world.Open(9);
    world.Client->OnDrawn(world.Hand(9, {"2h", "3c", "4d"}, {"7d", "Qs"}, 9, 7, BaccaratSide::Player));
    // The player's third card starts its squeeze at the fourth beat, so 10 ms later the loop is
    // playing and later steps are still waiting.
    world.Advance(4 * kBeatMs + 10);
    ASSERT_TRUE(world.Screen->ScreenRoot()->HasClass("is-squeezing"));
    // Detach has to stop the loop itself, because the step that would have ended it will no longer
    // run. It also has to give up its subscription to the client exactly once.
    world.Screen->Detach();
    ASSERT_FALSE(feedback->Cues.empty());
    EXPECT_EQ(feedback->Cues.back().What, Games::Testing::RecordingFeedback::Kind::LoopStop);
    EXPECT_EQ(world.Client->Unsubscribes, 1);
    world.Screen.reset();
    // Counted after the screen is gone, so anything its destruction may add is already included.
    // The clock then runs four more beats, and a step still scheduled in that time would add a cue
    // or reach into the destroyed screen.
    const std::size_t cues = feedback->Cues.size();
    world.Advance(4 * kBeatMs);
    EXPECT_EQ(feedback->Cues.size(), cues) << "the deal's later steps went with the table";
}

TEST(BaccaratScreen, ThePrintedFeltTextWrapsOnlyWhenItsLineDoesNotFit)
{
    TableWorld world;
    auto* printed = world.World.panel.Root().Q<Platform::Ui::Label>({}, "bc__printed");
    ASSERT_NE(printed, nullptr);
    // A width of 40 px is too narrow for the line and 360 px wide enough. Both directions are
    // tried on the same label, because the wrapped state must also be taken back once there is
    // room. The frames in between let the layout settle before the class is read.
    printed->Style().SetWidth(Platform::Ui::Length::Px(40));
    world.Frames(2);
    EXPECT_TRUE(printed->HasClass("is-wrapped"));
    printed->Style().SetWidth(Platform::Ui::Length::Px(360));
    world.Frames(2);
    EXPECT_FALSE(printed->HasClass("is-wrapped"));
}

} // namespace
} // namespace Casino::Games::Baccarat
