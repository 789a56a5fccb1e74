// The bet and its climb on the manual clock: the beat and the reply in either order and a
// failure, the run's length, the target marked cleared as the head passes it, the landing's
// verdict, sparks and celebration, the session and the history of twelve with its trend.
#include "LimboTestWorld.h"

#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Limbo/LimboClimbElement.h"
#include "Games/Limbo/LimboRocketElement.h"
#include "Games/Limbo/LimboTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Games::Limbo::Testing {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;

constexpr int kMedium = 2;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

class LimboRun : public LimboWorld
{
protected:
    void SetUp() override
    {
        Open();
        // A fatal assertion inside Open only leaves Open itself. This check stops the test here
        // instead of letting it run on a screen that was never set up; the same check follows the
        // other helpers below.
        ASSERT_FALSE(HasFatalFailure());
    }
    // The run's length for a draw, worked from the motion tokens by the rule.
    [[nodiscard]] double LengthFor(double x) const
    {
        const double slow = motion->SlowMs(), celebrate = motion->CelebrateMs();
        // Written as a negation so that an undefined x also takes the shortest run. A celebration
        // no longer than the slow beat leaves no range to spread the draws over.
        if (!(x > 1) || !(celebrate > slow)) return slow;
        // The share of the range grows with the logarithm of the draw and stops at 1 from 20
        // upwards. For 4.47, close to the square root of 20, it is about one half.
        return slow + (celebrate - slow) * std::min(1.0, std::log(x) / std::log(20.0));
    }
};

TEST_F(LimboRun, AReplyBeforeTheBeatWaitsForIt)
{
    Press("slip-action");
    EXPECT_EQ(screen->State(), LimboBetState::Rolling);
    EXPECT_EQ(Text("status"), std::string(LimboTexts::Drawing));
    EXPECT_TRUE(Has("mult", "is-revealing"));
    EXPECT_TRUE(Has("slip", "is-loading"));
    client->AnswerBet(Draw("3.00", "2.00"));
    // The reply is already in, so only the beat can be holding the run back. The next step of 132
    // ends 32 past the beat.
    Run(RevealMs() - 100);
    EXPECT_FALSE(screen->Running()) << "the beat is not over";
    EXPECT_TRUE(Has("mult", "is-revealing"));
    Run(132);
    EXPECT_TRUE(screen->Running());
    EXPECT_FALSE(Has("mult", "is-revealing"));
    EXPECT_FALSE(Has("slip", "is-loading"));
}

TEST_F(LimboRun, ABeatBeforeTheReplyWaitsForItAndAppliesItOnce)
{
    Press("slip-action");
    Run(RevealMs() + 100);
    EXPECT_FALSE(screen->Running());
    EXPECT_EQ(screen->State(), LimboBetState::Rolling);
    client->AnswerBet(Draw("1.00", "2.00"));
    // The beat is long over, so one frame after the answer is enough to start the climb.
    Frame();
    EXPECT_TRUE(screen->Running());
    // CelebrateMs is the longest run there is, so this waits out any draw. A count of one hand and
    // one past draw afterwards shows that the reply was not applied a second time.
    Run(CelebrateMs() + 64);
    EXPECT_EQ(screen->State(), LimboBetState::Settled);
    EXPECT_EQ(screen->SessionHands(), 1);
    EXPECT_EQ(screen->Past().size(), 1U);
}

TEST_F(LimboRun, AFailureReturnsToIdleWithItsTextAndKeepsEverythingElse)
{
    Press("slip-action");
    client->AnswerBet(Refused("max_win_exceeded", std::string("Too much.")));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), LimboBetState::Idle);
    // The slip shows the screen's own text for the code, not the "Too much." that came with the
    // refusal.
    EXPECT_EQ(Text("slip-error"), LimboTexts::Describe("max_win_exceeded"));
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(Text("status"), std::string(LimboTexts::NameYourTarget));
    EXPECT_EQ(Text("mult-value"), "\u2014");
    EXPECT_TRUE(Has("mult", "is-idle"));
    EXPECT_FALSE(Has("mult", "is-revealing"));
    EXPECT_FALSE(feedback->Looping()) << "the rising loop stops";
    EXPECT_TRUE(screen->Past().empty());
    EXPECT_EQ(Text("session-value"), "\u2014");
    // The stake has not been taken from the balance shown, and the session has no result to
    // report.
    EXPECT_EQ(Text("balance-amount"), "1000.00");
    EXPECT_TRUE(Enabled("slip-action"));
    // The next bet clears the error.
    Press("slip-action");
    EXPECT_EQ(Text("slip-error"), "");
}

TEST_F(LimboRun, TheRunLastsFromSlowMsToCelebrateMsByTheDraw)
{
    struct Row
    {
        const char* X;
        double Ms;
        const char* Why;
    };
    const Row rows[] = {
        {"1.00", motion->SlowMs(), "a draw of 1 runs SlowMs"},
        {"20.00", motion->CelebrateMs(), "20 takes CelebrateMs"},
        {"250.00", motion->CelebrateMs(), "above 20 too"},
        {"4.47", LengthFor(4.47), "about halfway"},
    };
    // All rows share one screen, so each bet has to settle before the next press, which would
    // otherwise be ignored as a tap during the climb.
    for (const Row& row : rows) {
        Press("slip-action");
        client->AnswerBet(Draw(row.X, "2.00"));
        Run(RevealMs() + 16);
        ASSERT_TRUE(screen->Running()) << row.Why;
        EXPECT_NEAR(screen->RunLengthMs(), row.Ms, 1e-3) << row.Why;
        Run(CelebrateMs() + 64);
        EXPECT_EQ(screen->State(), LimboBetState::Settled) << row.Why;
    }
    const double half = (motion->SlowMs() + motion->CelebrateMs()) / 2;
    // Checks the fixture's own formula against the plain midpoint, since the last row above
    // compares the screen only with that formula.
    EXPECT_NEAR(LengthFor(4.47), half, 1.0);
}

TEST_F(LimboRun, AWinningClimbMarksTheTargetClearedAsTheHeadPassesIt)
{
    // 5.00 at 2.00: the head reaches 2 at u = (ln 2 / ln 5)^(1/2.4) = 0.704 of the run.
    Press("slip-action");
    client->AnswerBet(Draw("5.00", "2.00"));
    Run(RevealMs() + 16);
    ASSERT_TRUE(screen->Running());
    const auto length = static_cast<int64_t>(LengthFor(5));
    // At 0.6 of the run the head stands at 5^(0.6^2.4), about 1.60, and at 0.8 at about 2.57. The
    // two steps thus lie on either side of the target while the climb goes on.
    Run(length * 6 / 10);
    EXPECT_FALSE(Has("target-layer", "is-cleared")) << "the head is still below the target";
    EXPECT_EQ(Pulses(kMedium), 0U);
    Run(length * 2 / 10);
    EXPECT_EQ(screen->State(), LimboBetState::Rolling) << "still climbing";
    EXPECT_TRUE(Has("target-layer", "is-cleared"));
    EXPECT_TRUE(Has("toprail", "is-cleared"));
    EXPECT_EQ(Pulses(kMedium), 1U);
    Run(length / 10);
    EXPECT_EQ(screen->State(), LimboBetState::Rolling);
    EXPECT_EQ(Pulses(kMedium), 1U) << "once a run";
    // A tap on the action while the climb runs sends nothing.
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U);
}

TEST_F(LimboRun, AWinAtTheTargetIsClearedOnlyWhenItLandsAndALossNever)
{
    Press("slip-action");
    client->AnswerBet(Draw("2.00", "2.00"));
    Run(RevealMs() + 16);
    const auto length = static_cast<int64_t>(LengthFor(2));
    // A draw equal to the target reaches it only at the very end: at nine tenths of the run the
    // head is at about 1.71.
    Run(length * 9 / 10);
    EXPECT_EQ(screen->State(), LimboBetState::Rolling);
    EXPECT_FALSE(Has("target-layer", "is-cleared"));
    Run(length);
    EXPECT_EQ(screen->State(), LimboBetState::Settled);
    EXPECT_TRUE(Has("target-layer", "is-cleared"));

    // The second bet starts from a screen still marked as cleared, so this also checks that the
    // old mark goes.
    Play(Draw("1.99", "2.00"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Has("target-layer", "is-cleared"));
    EXPECT_TRUE(Has("target-layer", "is-missed"));
}

TEST_F(LimboRun, ALostDrawLandsUnderTheTargetWithEightStallSparks)
{
    Press("slip-action");
    client->AnswerBet(Draw("1.42", "2.00"));
    RunUntilLanded();
    ASSERT_FALSE(HasFatalFailure());
    Frame(); // the verdict's entrance restarts a tick later
    EXPECT_EQ(Text("status"), "UNDER 2.00x");
    EXPECT_TRUE(Has("status", "limbo-screen__status--loss"));
    EXPECT_EQ(Text("verdict-label"), "MISSED");
    EXPECT_EQ(Text("verdict-amount"), "");
    EXPECT_TRUE(Has("verdict", "limbo-screen__verdict--lost"));
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_TRUE(Has("mult", "is-busted"));
    EXPECT_TRUE(Has("mult", "mult--low"));
    EXPECT_EQ(Text("mult-value"), "1.42");
    EXPECT_TRUE(screen->Climb()->HasClass("is-under"));
    EXPECT_TRUE(screen->Rocket()->HasClass("is-under"));
    EXPECT_EQ(Sparks("limbo__spark--stall"), 8U);
    EXPECT_EQ(Sparks("limbo__spark--land"), 0U);
    EXPECT_EQ(Find("rocket-host")->Query<Platform::Ui::Element>({}, "is-spent").size(), 8U)
        << "sent on their way";
    EXPECT_EQ(Count(Kind::Sound, GameSound::BustThump), 1U);
    EXPECT_FALSE(feedback->Looping());
    // The whole stake of 100 is lost, and this is the session's first hand.
    EXPECT_EQ(Text("session-value"), context.Amounts().Signed(D("-100")));
    EXPECT_TRUE(Has("session-value", "is-down"));
    // A stall spark lives NormalMs of hold and NormalMs of flight.
    Run(2 * NormalMs() + 32);
    EXPECT_EQ(Sparks("spark"), 0U);
}

TEST_F(LimboRun, AWinOfTwentyFiveAtTwoLandsAtMaxHeatWithThirtyEightSparksAndCelebratesAtMid)
{
    Press("slip-action");
    client->AnswerBet(Draw("25.00", "2.00", "1100.0000"));
    RunUntilLanded();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("mult-value"), "25.00");
    // The amount is the payout, 100 at 2.00, and not 25 times the stake.
    EXPECT_EQ(Text("status"), "OVER 2.00x \u2014 " + context.Amounts().Amount(D("200")));
    EXPECT_EQ(Text("verdict-label"), "CLEARED");
    EXPECT_EQ(Text("verdict-amount"), context.Amounts().Amount(D("200")));
    // Climb and rocket take their heat from the draw of 25.00, while the readout below ends on the
    // tier of the paid multiplier. The two can differ in the same landing.
    EXPECT_TRUE(screen->Climb()->HasClass("mult--max"));
    EXPECT_TRUE(screen->Rocket()->HasClass("mult--max"));
    EXPECT_EQ(Sparks("limbo__spark--land"), 38U);
    // The same 38 sparks carry both classes; there is no second burst.
    EXPECT_EQ(Sparks("limbo__spark--land-max"), 38U);
    // The paid multiplier 2.00 sets the celebration's tier: it puts Mid on the readout.
    EXPECT_TRUE(Has("mult", Client::Feel::MultiplierHeat::ClassOf(Client::Feel::HeatTier::Mid)));
    EXPECT_GE(Count(Kind::Sound, GameSound::CoinShimmer), 1U);
    EXPECT_EQ(Text("balance-amount"), "1100.00");
    // The session counts the net result: 200 paid less 100 staked.
    EXPECT_EQ(Text("session-value"), context.Amounts().Signed(D("100")));
    EXPECT_TRUE(Has("session-value", "is-up"));
    // The next bet clears the landing's marks.
    Press("slip-action");
    EXPECT_FALSE(Has("target-layer", "is-cleared"));
    EXPECT_FALSE(Has("verdict", "is-shown"));
    EXPECT_FALSE(Has("mult", "is-celebrating"));
}

TEST_F(LimboRun, HistoryKeepsTwelveDrawsAndTheTrendFollowsTheTarget)
{
    std::vector<LimboResult> seeded;
    // Even places hold 3.00 and odd ones 1.20, newest first. The first twelve are kept, six of
    // each, which gives the 6 in the trend; a target of 1.10 lies under both values and counts all
    // twelve.
    for (int i = 0; i < 14; ++i)
        seeded.push_back(Draw(i % 2 == 0 ? "3.00" : "1.20", "2.00"));
    client->PendingHistory(seeded);
    ASSERT_EQ(screen->Past().size(), 12U) << "seeded up to twelve";
    EXPECT_EQ(Text("trend"), "6 of your last 12 draws reached 2.00x");
    // A target change recounts without a bet.
    screen->SetTarget(D("1.10"));
    EXPECT_EQ(Text("trend"), "12 of your last 12 draws reached 1.10x");
    screen->SetTarget(D("2.00"));
    // A landing pushes the oldest out.
    Play(Draw("9.00", "2.00"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(screen->Past().size(), 12U);
    EXPECT_EQ(screen->Past().front().X, "9.00");
    EXPECT_EQ(screen->Past().back().X, "3.00") << "the twelfth seeded row (1.20) went";
    EXPECT_EQ(Text("trend"), "7 of your last 12 draws reached 2.00x");
    // A second seed is ignored once the screen holds history.
    client->PendingHistory(seeded);
    EXPECT_EQ(screen->Past().front().X, "9.00") << "a later seed is ignored once history is held";
}

} // namespace
} // namespace Casino::Games::Limbo::Testing
