// A drop on the manual clock: the request and its chute beat (reply first, beat first, a refusal),
// the ball's landing and reveal, the balance rules, and the answers a board change or a missing
// path would otherwise lose.
#include "PlinkoTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Plinko {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;
using Testing::Answer;
using Testing::PlinkoWorld;
using Testing::Refused;

// Eight entries, one per row of the 8-row board, three of them non-zero, so the ball ends in
// bucket 3. The status texts and Lit() checks below depend on that count; their order only shapes
// the path.
const std::vector<int32_t> kThreeRight{1, 0, 1, 0, 0, 1, 0, 0};

class PlinkoDrop : public PlinkoWorld
{
protected:
    // The scan goes over the whole row and keeps the highest lit index. It answers -1 when no
    // bucket is lit, which is how the off-board reveals are told from a landing.
    [[nodiscard]] int Lit() const
    {
        int lit = -1;
        const auto buckets = Buckets();
        for (std::size_t i = 0; i < buckets.size(); ++i)
            if (buckets[i]->HasClass("is-lit")) lit = static_cast<int>(i);
        return lit;
    }
};

TEST_F(PlinkoDrop, AReplyBeforeTheBeatWaitsInTheChuteThenFallsAndReveals)
{
    Open();
    // The client only records the request, so nothing is answered until AnswerBet is called. That
    // leaves the test free to choose whether the reply or the beat comes first.
    Press("slip-action");
    ASSERT_EQ(client->Drops.size(), 1U);
    EXPECT_EQ(client->Drops[0].Stake, "100.0000");
    EXPECT_EQ(client->Drops[0].Rows, 8);
    EXPECT_EQ(client->Drops[0].Risk, PlinkoRisk::Low);
    EXPECT_EQ(Text("status"), "DROPPING\u2026");
    EXPECT_TRUE(Field().IsArmed());
    EXPECT_TRUE(Has("slip", "is-loading"));
    EXPECT_FALSE(Enabled("slip-action"));
    Press("slip-action");
    EXPECT_EQ(client->Drops.size(), 1U) << "one request in flight";

    // The clock does not move between this reply and the next check, so a ball in flight there
    // could only mean that the reply had skipped the beat.
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "1.5"));
    EXPECT_EQ(Field().BallsInFlight(), 0) << "the beat has not run out";
    Run(FastMs());
    ASSERT_EQ(Field().BallsInFlight(), 1);
    EXPECT_FALSE(Field().IsArmed());
    EXPECT_TRUE(Enabled("slip-action")) << "the next drop may start while the ball falls";
    EXPECT_EQ(Text("status"), "DROPPING\u2026") << "nothing revealed before the landing";
    // The fall is timed from the end of the beat, not from the press, so a full fall is still to
    // run here.
    Run(FallMs(8));
    // The stake of 100 at 1.5 pays 150. The figure goes through the context's own formatter, so
    // the test holds whatever way amounts are written.
    EXPECT_EQ(Text("status"), "BUCKET 3 \u2014 " + context.Amounts().Amount(Decimal(150)));
    EXPECT_TRUE(Has("status", "plinko-screen__status--win"));
    EXPECT_EQ(Lit(), 3);
    EXPECT_EQ(Text("mult-value"), "1.50");
    EXPECT_EQ(Sounds(GameSound::BustThump), 1U);
    EXPECT_EQ(screen->Past().size(), 1U);
    EXPECT_EQ(screen->Balance(), Decimal(900));
    EXPECT_EQ(Text("balance-amount"), "900.00");
}

TEST_F(PlinkoDrop, AReplyAfterTheBeatDropsAtOnce)
{
    Open();
    Press("slip-action");
    // Three beats pass without a reply and the ball must stay armed. The beat is then long over,
    // so the reply below has nothing to wait for and starts the fall with no further clock time.
    Run(FastMs() * 3);
    EXPECT_TRUE(Field().IsArmed());
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    EXPECT_EQ(Field().BallsInFlight(), 1);
    Run(FallMs(8));
    // 100 x 0.5 = 50 is less than the stake, so the text names both amounts and the status takes
    // the partial class instead of the win class.
    EXPECT_EQ(Text("status"), "BUCKET 3 \u2014 " + context.Amounts().Amount(Decimal(50)) + " back of " +
                                  context.Amounts().Amount(Decimal(100)));
    EXPECT_TRUE(Has("status", "plinko-screen__status--partial"));
}

// One refusal as the client reports it and the text the slip must show for it. Why also names the
// test case, so it has to differ from row to row.
struct RefusalRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Shown;
};

class PlinkoRefusal : public PlinkoWorld, public ::testing::WithParamInterface<RefusalRow>
{
};

TEST_P(PlinkoRefusal, LeavesTheTableAsItWasWithTheText)
{
    const RefusalRow& row = GetParam();
    Open();
    Press("slip-action");
    client->AnswerBet(Refused(row.Code, row.Message));
    // The beat is run out as well, with one 16 ms tick to spare, so a ball released by the beat in
    // spite of the refusal would be seen.
    Run(FastMs() + 16);
    EXPECT_EQ(Text("slip-error"), row.Shown);
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_FALSE(Field().IsArmed());
    EXPECT_EQ(Field().BallsInFlight(), 0);
    EXPECT_EQ(Text("status"), "DROP A BALL \u2014 8 ROWS \u00B7 LOW");
    EXPECT_TRUE(Enabled("slip-action"));
    EXPECT_EQ(screen->Balance(), Decimal(1000));
    EXPECT_TRUE(screen->Past().empty());
    // The balance is still 1000, so this press is accepted, and the old text must go at once,
    // before any reply to the new request.
    Press("slip-action");
    EXPECT_EQ(Text("slip-error"), "") << "the next accepted drop clears it";
}

// The server's words are shown for the stake range only: "From 10." passes through, while the "x"
// sent with insufficient_funds gives way to the fixed text. Without words, each code falls back to
// a fixed text of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoRefusal,
    ::testing::Values(
        RefusalRow{"stake out of range with words", "stake_out_of_range", "From 10.", "From 10."},
        RefusalRow{"stake out of range", "stake_out_of_range", std::nullopt,
                   "That stake is outside this game's limits."},
        RefusalRow{"funds", "insufficient_funds", "x", "Not enough balance for this bet."},
        RefusalRow{"malformed", "malformed_response", std::nullopt, "Something went wrong. Try again."}),
    TestNames::From(&RefusalRow::Why));

TEST_F(PlinkoDrop, AnUnknownBalanceNeverRefusesLocally)
{
    Open(std::nullopt);
    ASSERT_FALSE(screen->Balance().has_value());
    Press("slip-action");
    EXPECT_EQ(client->Drops.size(), 1U) << "the server decides";
    EXPECT_EQ(Text("slip-error"), "");
}

TEST_F(PlinkoDrop, AKnownBalanceBelowTheStakeRefusesWithoutARequest)
{
    // 50 is under the stake of 100, so the screen can refuse by itself. The previous test is the
    // counterpart: with no known balance it has to ask.
    Open("50.0000");
    Press("slip-action");
    EXPECT_TRUE(client->Drops.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
}

TEST_F(PlinkoDrop, AReplyWithoutABalanceKeepsTheShownBalance)
{
    Open("1000.0000");
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5", ""));
    EXPECT_EQ(Text("status").substr(0, 8), "BUCKET 3");
    EXPECT_EQ(screen->Balance(), Decimal(1000));
    EXPECT_EQ(Text("balance-amount"), "1000.00");
    // The balance is in doubt: the wallet is read again, and its answer shown.
    ASSERT_TRUE(client->PendingBalance) << "the wallet was not read again";
    // The exchange empties the stored callback before calling it. Without that, the check at the
    // end of this test would find the old read still there and take it for a new one.
    std::exchange(client->PendingBalance, nullptr)("950.0000");
    Frame();
    EXPECT_EQ(Text("balance-amount"), "950.00");
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5", "900.0000"));
    EXPECT_EQ(Text("balance-amount"), "900.00");
    EXPECT_FALSE(client->PendingBalance) << "a reply with its balance needs no read";
}

TEST_F(PlinkoDrop, ABallClearedByABoardChangeIsRevealedOffTheBoard)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "2", "1100.0000"));
    // The beat plus two 16 ms ticks puts the ball well short of landing, so the board change below
    // meets it in mid-fall.
    Run(FastMs() + 32);
    ASSERT_EQ(Field().BallsInFlight(), 1);
    Press("rows-12");
    EXPECT_EQ(Field().BallsInFlight(), 0);
    // The answer the cleared ball carried is not lost: named by its board, no bucket lit.
    ASSERT_EQ(screen->Past().size(), 1U);
    EXPECT_EQ(screen->Past()[0].Rows, 8);
    EXPECT_EQ(screen->Balance(), Decimal(1100));
    EXPECT_EQ(Lit(), -1);
    // What the player sees is that answer, not the new board's idle face.
    EXPECT_EQ(Text("status"), "8 ROWS \u00B7 LOW \u2014 " + context.Amounts().Amount(Decimal(200)));
    EXPECT_EQ(Text("mult-value"), "2.00");
    // No landing means no thump. The paid answer, 100 x 2 = 200, is heard through the ding alone.
    EXPECT_EQ(Sounds(GameSound::BustThump), 0U);
    EXPECT_EQ(Sounds(GameSound::CashOutDing), 1U);
    EXPECT_EQ(screen->AnswersInFlight(), 0U);
    EXPECT_TRUE(Field().Ghosts().empty()) << "an 8-row path is no ghost of the 12-row board";
    // Runs past the time at which the cleared ball would have landed, to catch a second reveal of
    // the same answer.
    Run(FallMs(8));
    EXPECT_EQ(screen->Past().size(), 1U) << "revealed once";
}

TEST_F(PlinkoDrop, AnAnswerWithoutBitsIsRevealedAtOnceOnTheBoard)
{
    Open();
    Press("slip-action");
    PlinkoResult pathless = Answer(8, PlinkoRisk::Low, {}, "0.5", "950.0000");
    // With no bits there is no path to count a bucket from, so the answer has to name it.
    pathless.Bucket = 6;
    client->AnswerBet(pathless);
    Run(FastMs() + 16);
    EXPECT_FALSE(Field().IsArmed()) << "the waiting ball is let go";
    EXPECT_EQ(Field().BallsInFlight(), 0);
    EXPECT_EQ(Lit(), 6);
    EXPECT_EQ(Sounds(GameSound::BustThump), 1U);
    EXPECT_EQ(Text("status").substr(0, 8), "BUCKET 6");
    EXPECT_EQ(screen->Past().size(), 1U);
    EXPECT_EQ(screen->Balance(), Decimal(950));
}

TEST_F(PlinkoDrop, AnAnswerForAnEarlierBoardIsRevealedOffItAndKeptFromTheGhosts)
{
    Open();
    Press("slip-action");
    // The board changes while the request is still open. The answer is then matched by its own 8
    // rows against the 12 on show, and no ball is dropped.
    Press("rows-12");
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    Run(FastMs() + 16);
    EXPECT_EQ(Field().BallsInFlight(), 0);
    EXPECT_EQ(Lit(), -1);
    EXPECT_EQ(Text("status"), "8 ROWS \u00B7 LOW \u2014 " + context.Amounts().Amount(Decimal(50)) +
                                  " back of " + context.Amounts().Amount(Decimal(100)));
    EXPECT_EQ(screen->Past().size(), 1U);
    EXPECT_TRUE(Field().Ghosts().empty());
}

TEST_F(PlinkoDrop, FiguresWaitUntilTheLastBallHasLanded)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    Run(FastMs() + 16);
    ASSERT_EQ(Field().BallsInFlight(), 1);
    EXPECT_TRUE(screen->HoldingFigures()) << "the ball is still to land";
    Press("slip-action");
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    // The first ball has by now fallen eight beats and a tick, the second only about seven,
    // because its own beat came first. Changing the beat or the fall time can close this gap
    // between the two landings.
    Run(FastMs() * 8);
    ASSERT_EQ(screen->Past().size(), 1U) << "the first ball has landed";
    EXPECT_TRUE(screen->HoldingFigures()) << "the second ball is still falling";
    Run(FallMs(8));
    EXPECT_FALSE(screen->HoldingFigures());
    EXPECT_EQ(screen->Past().size(), 2U);
    Press("slip-action");
    client->AnswerBet(Testing::Refused("timeout"));
    Run(FastMs() + 16);
    EXPECT_FALSE(screen->HoldingFigures()) << "a refusal lets them go";
}

TEST_F(PlinkoDrop, LeavingDisposesTheClientAndALateAnswerChangesNothing)
{
    Open();
    Press("slip-action");
    // A copy of the callback, taken before the screen is left, so that the answer can still be
    // delivered after the client is disposed.
    auto pending = client->PendingBet;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    pending(Answer(8, PlinkoRisk::Low, kThreeRight, "2"));
    // Long enough for a beat and a whole fall, so a ball started by the late answer would have
    // been revealed by the end.
    Run(FastMs() + FallMs(8));
    EXPECT_TRUE(screen->Past().empty());
    EXPECT_EQ(screen->AnswersInFlight(), 0U);
}

TEST_F(PlinkoDrop, TheLandedBucketIsHitBrieflyAndStaysLit)
{
    Open();
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    EXPECT_EQ(Lit(), 3);
    Run(NormalMs() + 16);
    EXPECT_FALSE(Buckets()[3]->HasClass("is-hit")) << "taken off after the normal timing";
    EXPECT_TRUE(Buckets()[3]->HasClass("is-lit"));
    // Five non-zero bits lead to bucket 5, away from the first landing, so the lit mark has to
    // move.
    Play(Answer(8, PlinkoRisk::Low, {1, 1, 1, 1, 1, 0, 0, 0}, "0.5"));
    EXPECT_EQ(Lit(), 5) << "the earlier bucket is no longer lit";
    EXPECT_TRUE(Buckets()[5]->HasClass("is-hit")) << "the second ball fell its whole time, not at once";
}

TEST_F(PlinkoDrop, APaidBucketCompletesAnUnpricedEntryOnly)
{
    Open();
    // Eight rows have nine buckets. Only entry 5 starts with a price, so the 0.7 paid in bucket 3
    // fills a gap, while the 9 paid in bucket 5 meets the published 3 and is not taken. The count
    // therefore ends at 2 of 9.
    std::vector<std::string> table(9, "");
    table[5] = "3";
    client->Tables.back().Answer(Testing::TableOf(8, PlinkoRisk::Low, table));
    Frame();
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "0.7"));
    Play(Answer(8, PlinkoRisk::Low, {1, 1, 1, 1, 1, 0, 0, 0}, "9"));
    ASSERT_TRUE(screen->Table().Multipliers.has_value());
    EXPECT_EQ((*screen->Table().Multipliers)[3], "0.7");
    EXPECT_EQ((*screen->Table().Multipliers)[5], "3") << "a published entry is never replaced";
    EXPECT_EQ(Text("board-note"), "2 of 9 priced");
}

} // namespace
} // namespace Casino::Games::Plinko
