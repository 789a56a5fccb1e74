// The Pump screen on the manual clock over a scripted client: the stake, the bet, pumps joined
// with their beat, the burst, the cash-out (the player's and the server's at the top), refusals,
// the resume of an open bet, a bet closed elsewhere and leaving mid-bet.
#include "PumpTestWorld.h"

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/OpenPlay.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/support/RecordingFeedback.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Pump {
namespace {

using Games::Testing::RecordingFeedback;
using Platform::Decimal;
using Testing::BoardBurstingOn;
using Testing::BurstOn;
using Testing::CashedAt;
using Testing::Placed;
using Testing::Refused;
using Testing::ScriptedClient;
using Testing::Survived;

// Adds nothing to the world. It gives the plain tests their suite name and serves as the base of
// the parameterized fixtures for an already open bet and for a bet that is gone.
class PumpFlow : public Testing::PumpWorld
{
};

// ---- the stake

struct StakeRow
{
    const char* Why;
    const char* Balance;
    // Element names pressed in order once the balance is known.
    std::vector<std::string_view> Presses;
    const char* Stake;
};

// The world is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base class.
class PumpStake : public Testing::PumpWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(PumpStake, LandsOnItsRules)
{
    const StakeRow& row = GetParam();
    Open();
    // The balance is answered before the first press because the limits on doubling and on the
    // maximum depend on it.
    ScriptedClient::Answer(client->PendingBalance, std::string(row.Balance));
    for (std::string_view press : row.Presses)
        Press(press);
    EXPECT_EQ(screen->Stake(), *Decimal::TryParse(row.Stake));
    // The slip must show the same amount that the screen holds, so a rule applied to the text
    // alone would fail here.
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(*Decimal::TryParse(row.Stake)));
}

// The stake starts at 100. Four halvings pass 50, 25 and 12.50, and the last would give 6.25, so
// the minimum of 10 holds. Plus, quick add and minus go 110, 210, 200. With a balance of 5, two
// steps down give 80: a balance under the minimum sets no upper limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PumpStake,
    ::testing::Values(
        StakeRow{"halving below the minimum gives the minimum",
                 "1000.0000",
                 {"slip-half", "slip-half", "slip-half", "slip-half"},
                 "10"},
        StakeRow{"max on an odd balance is cut toward zero to cents", "12.3490", {"slip-max"}, "12.34"},
        StakeRow{"doubling past a balance of 50 stops at 50", "50.0000", {"slip-double"}, "50"},
        StakeRow{"a balance below the minimum caps nothing", "5.0000", {"slip-minus", "slip-minus"}, "80"},
        StakeRow{"max on a balance below the minimum gives the minimum", "5.0000", {"slip-max"}, "10"},
        StakeRow{"steps and the quick add", "1000.0000", {"slip-plus", "slip-plus100", "slip-minus"}, "200"}),
    TestNames::From(&StakeRow::Why));

TEST_F(PumpFlow, ABalanceShortOfTheStakeRefusesLocallyAndSendsNothing)
{
    Open();
    // The starting stake is 100, so a balance of 5 cannot cover it and the check must stop the bet
    // before the client is called.
    ScriptedClient::Answer(client->PendingBalance, std::string("5.0000"));
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("errorbar", "is-shown"));
}

TEST_F(PumpFlow, ABetBeforeTheBalanceIsKnownComparesWithZero)
{
    Open();
    // The balance request has not been answered here. Until it is, wallet play counts the balance
    // as zero, so the stake of 100 is refused. Practice credits follow a different rule, tested
    // further down.
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
}

TEST_F(PumpFlow, StakeAndDifficultyHoldWhileTheBetIsOutAndWhileItIsOpen)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    // The difficulty is picked before betting, to show that the chosen key is sent with the bet
    // and then kept.
    Press("difficulty-medium");
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1u);
    EXPECT_EQ(client->Bets[0], std::make_pair(std::string("100.0000"), std::string("medium")));
    EXPECT_TRUE(Has("slip", "is-loading"));
    // The bet has been sent but not answered. The stake and difficulty must stay what the server
    // was asked for, and a second press of the action must not send another bet.
    Press("slip-plus");
    Press("difficulty-hard");
    Press("slip-action");
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_EQ(screen->Difficulty(), "medium");
    EXPECT_EQ(client->Bets.size(), 1u) << "one bet in flight";
    // The answer ends the loading state but not the lock: the same controls now stay fixed because
    // a bet is open.
    ScriptedClient::Answer(client->PendingBet, Placed());
    EXPECT_FALSE(Has("slip", "is-loading"));
    Press("slip-double");
    Press("difficulty-easy");
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_EQ(screen->Difficulty(), "medium");
    EXPECT_FALSE(Enabled("slip-minus"));
    EXPECT_FALSE(Enabled("difficulty-easy"));
}

// ---- the bet and its readouts

TEST_F(PumpFlow, APlacedBetOpensTheBalloonReadyForItsFirstPump)
{
    OpenBet();
    EXPECT_EQ(screen->State(), PumpBetState::Open);
    EXPECT_EQ(screen->ProbePhaseClass(), "is-open");
    EXPECT_EQ(Text("status"), "PUMP IT");
    // No rung has been reached, so the readout is a dash marked as unset and not a multiplier of
    // zero or one.
    EXPECT_EQ(Text("mult-value"), "\u2014");
    EXPECT_TRUE(Has("mult", "is-unset"));
    EXPECT_EQ(Text("pumps"), "0 OF 24 PUMPS");
    // This line names the rung the next press plays for, one more than the pumps survived: step 0
    // reads as rung 1.
    EXPECT_EQ(Text("pump-sub"), "rung 1 of 24");
    EXPECT_EQ(Text("next-rung"), "1.10\u00d7");
    EXPECT_EQ(Text("cash-label"), "PUMP ONCE");
    EXPECT_EQ(Text("cash-sub"), "one pump to arm");
    // The cash button shows no amount until a pump has been survived, although the bet line
    // already shows the stake as its value.
    EXPECT_EQ(Text("cash-value"), "");
    EXPECT_EQ(Text("bet-stake"), Amount(100));
    EXPECT_EQ(Text("bet-value"), Amount(100));
    EXPECT_TRUE(Enabled("pump-action"));
    // Cashing out is locked until the first survived pump, while pumping is open at once.
    EXPECT_FALSE(Enabled("cash-action"));
    EXPECT_TRUE(Has("slip", "is-hidden"));
    EXPECT_FALSE(Has("controls", "is-hidden"));
    EXPECT_FALSE(Has("betline", "is-empty"));
    EXPECT_TRUE(Has("footrail", "is-playing"));
    EXPECT_EQ(screen->ProbeLadderSlots(), 24);
    EXPECT_EQ(screen->ProbeBalloonPhase(), PumpArtPhase::Live);
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(900)));
}

TEST_F(PumpFlow, ARefusedBetShowsItsTextAndLeavesTheSlipFree)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    Press("slip-action");
    PumpBetPlaced refused;
    refused.Error = "stake_out_of_range";
    // For this code the server's own message is shown, since it can name limits that the screen's
    // fixed text leaves out.
    refused.Message = "Stakes on expert run from 10 to 500.";
    ScriptedClient::Answer(client->PendingBet, refused);
    EXPECT_EQ(Text("slip-error"), "Stakes on expert run from 10 to 500.");
    EXPECT_EQ(screen->State(), PumpBetState::Idle);
    EXPECT_TRUE(Enabled("slip-action"));
    // The single check is the one made when the screen opened, so this refusal added none.
    EXPECT_EQ(client->OpenChecks, 1) << "Pump never resumes from a refusal";
}

// A bet refused because one is already open does not read the bet out of the refusal, but runs
// the open-bet check, whose answer resumes it; the refusal's text goes with it.
struct AlreadyOpenRow
{
    const char* Why;
    // The two codes that send the screen looking for an open bet, one for money and one for
    // practice play.
    const char* Code;
};

class PumpAlreadyOpen : public PumpFlow, public ::testing::WithParamInterface<AlreadyOpenRow>
{
};

TEST_P(PumpAlreadyOpen, TheOpenBetCheckFindsTheBalloonTheRefusalNamed)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    Press("slip-action");
    PumpBetPlaced refused;
    refused.Error = GetParam().Code;
    refused.Message = "A Pump balloon is already open. Finish it first.";
    ScriptedClient::Answer(client->PendingBet, refused);
    // The refusal alone must not change the state. It brings no ladder or step to play from, so
    // the screen waits for the check.
    EXPECT_EQ(screen->State(), PumpBetState::Idle) << "nothing is adopted from the refusal";
    // The first check ran on opening and the second was started by the refusal.
    ASSERT_EQ(client->OpenChecks, 2);
    // The bet that is found differs from the one just tried in id, difficulty and stake, as a bet
    // left over from earlier would.
    PumpBetPlaced found = Placed(24, 24, "hard", "77", "50.0000");
    found.Resumed = true;
    ScriptedClient::Answer(client->PendingOpen, found);
    EXPECT_EQ(screen->State(), PumpBetState::Open);
    EXPECT_EQ(Text("status"), "CLIMB RESUMED \u2014 PUMP IT");
    // The refusal's text would contradict a balloon that is now ready to pump, so adopting the
    // found bet must also clear the error bar.
    EXPECT_FALSE(Has("errorbar", "is-shown"));
    EXPECT_TRUE(Enabled("pump-action"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PumpAlreadyOpen,
                         ::testing::Values(AlreadyOpenRow{"a bet with money", "bet_already_open"},
                                           AlreadyOpenRow{"a practice bet", "demo_bet_already_open"}),
                         TestNames::From(&AlreadyOpenRow::Why));

// ---- pumps and their beat

struct BeatRow
{
    const char* Why;
    // When the answer comes, in ms after the press (the beat is NormalMs); -1 at once.
    int64_t AnswerAfterMs;
};

class PumpBeat : public Testing::PumpWorld, public ::testing::WithParamInterface<BeatRow>
{
};

TEST_P(PumpBeat, TheStepShowsOnlyOnceBothBeatAndAnswerAreIn)
{
    OpenBet();
    Press("pump-action");
    EXPECT_EQ(Text("status"), "PUMPING\u2026");
    EXPECT_EQ(screen->ProbePhaseClass(), "is-pumping");
    EXPECT_FALSE(Enabled("pump-action"));
    EXPECT_EQ(screen->ProbeBalloonPhase(), PumpArtPhase::Straining);
    // The -1 row counts as 0, so the loop below runs no frame and the answer comes straight after
    // the press.
    const int64_t answerAt = GetParam().AnswerAfterMs < 0 ? 0 : GetParam().AnswerAfterMs;
    int64_t spent = 0;
    // Whole frames of 16 ms that fit before the answer: six for 96 ms, and 37 for 600 ms, which
    // stops at 592.
    for (; spent + 16 <= answerAt; spent += 16)
        Frame();
    ScriptedClient::Answer(client->PendingStep, Survived(1, "1.1000", "1.2100"));
    // Entered only when at least one more frame fits before the beat ends. The answer is in by
    // then, but the old count must still show.
    if (spent + 16 < NormalMs()) {
        Frame();
        spent += 16;
        EXPECT_EQ(Text("pumps"), "0 OF 24 PUMPS") << "held until the beat";
        EXPECT_GT(screen->ProbeBalloonStrain(), 0.0f) << "the balloon strains through the beat";
        // Runs out the rest of the beat plus one extra frame, so that the frame which ends it has
        // surely been processed.
        Run(NormalMs() - spent + 16);
    }
    // For the late answer no frame has run since it came in. The step must therefore be applied
    // within the answer itself, because its beat is already over.
    EXPECT_EQ(Text("pumps"), "1 OF 24 PUMPS");
    EXPECT_EQ(Text("mult-value"), "1.10");
    EXPECT_EQ(Text("mult-suffix"), "\u00d7");
    // The strain goes back to exactly zero once the step is applied, since the balloon leaves the
    // straining stage for Live.
    EXPECT_EQ(screen->ProbeBalloonStrain(), 0.0f);
    EXPECT_EQ(screen->ProbeBalloonPhase(), PumpArtPhase::Live);
    EXPECT_TRUE(Enabled("pump-action"));
    // One press made one request, for the default bet 42.
    EXPECT_EQ(client->Pumps, std::vector<std::string>{"42"});
}

INSTANTIATE_TEST_SUITE_P(Cases, PumpBeat,
                         ::testing::Values(BeatRow{"an answer at once waits for the beat", -1},
                                           BeatRow{"an answer midway waits for the beat", 96},
                                           BeatRow{"an answer after the beat applies at once", 600}),
                         TestNames::From(&BeatRow::Why));

TEST_F(PumpFlow, ASurvivedPumpArmsTheCashOutAtTheRungReached)
{
    OpenBet();
    PumpTo(Survived(1, "1.5000", "1.6500"));
    EXPECT_EQ(Text("cash-label"), "CASH OUT");
    EXPECT_EQ(Text("cash-sub"), "bank it at 1.50\u00d7");
    // The stake of 100 times 1.50. The cash button and the bet line must agree on this amount.
    EXPECT_EQ(Text("cash-value"), Amount(150));
    EXPECT_EQ(Text("bet-value"), Amount(150));
    EXPECT_EQ(Text("next-rung"), "1.65\u00d7");
    // One of 24 rungs is used, which leaves 23.
    EXPECT_EQ(Text("survived"), "1 SURVIVED \u00b7 23 RUNGS LEFT");
    EXPECT_TRUE(Enabled("cash-action"));
    EXPECT_TRUE(Has("mult", "mult--mid"));
    EXPECT_GT(screen->ProbeBalloonFill(), 0.0f);
}

TEST_F(PumpFlow, ARefusedPumpKeepsTheBetOpenToTryAgain)
{
    OpenBet();
    PumpTo(Survived(1, "1.1000", "1.2100"));
    // The first pump has been survived, so this failure has something to lose: the count and the
    // armed cash-out below must both outlive it.
    PumpTo(Refused("network_unreachable"));
    EXPECT_EQ(screen->State(), PumpBetState::Open);
    EXPECT_EQ(Text("slip-error"), "Cannot reach the server. Check your connection.");
    EXPECT_TRUE(Has("errorbar", "is-shown"));
    // The status returns from pumping to its normal prompt, because the bet is still open and can
    // be pumped again.
    EXPECT_EQ(Text("status"), "PUMP IT");
    EXPECT_EQ(Text("pumps"), "1 OF 24 PUMPS");
    EXPECT_TRUE(Enabled("pump-action"));
    EXPECT_TRUE(Enabled("cash-action"));
    Press("pump-action");
    EXPECT_FALSE(Has("errorbar", "is-shown")) << "a new pump clears the error";
}

TEST_F(PumpFlow, AStepForAnotherBetIsIgnored)
{
    OpenBet();
    // The last argument names bet 77 while 42 is on screen. Had the step been accepted, the
    // readout would say 5 OF 24.
    PumpTo(Survived(5, "2.0000", "2.2000", "77"));
    EXPECT_EQ(Text("pumps"), "0 OF 24 PUMPS");
    EXPECT_EQ(screen->State(), PumpBetState::Open);
}

// ---- the burst

struct DisclosureRow
{
    const char* Why;
    // The board sent with the burst, if there was one. It alone feeds the disclosure text; the
    // status line takes its pump number from the step.
    std::optional<std::vector<bool>> Board;
    const char* Text;
    // Where the ladder marks the burst, with 0 for no mark.
    int32_t LadderMark;
};

class PumpBurst : public Testing::PumpWorld, public ::testing::WithParamInterface<DisclosureRow>
{
};

TEST_P(PumpBurst, ABurstLosesTheStakeAndDisclosesTheBoard)
{
    OpenBet();
    PumpTo(Survived(1, "1.1000", "1.2100"));
    // Both counts are taken just before the burst, so requests made on opening or for the bet do
    // not blur the check that settling asks once more for each list.
    const int historyAsks = client->HistoryAsks;
    const int winsAsks = client->WinsAsks;
    PumpTo(BurstOn(2, GetParam().Board));
    EXPECT_EQ(screen->State(), PumpBetState::SettledLoss);
    EXPECT_EQ(screen->ProbePhaseClass(), "is-lost");
    EXPECT_EQ(Text("status"), "BURST ON PUMP 2");
    EXPECT_TRUE(Has("status", "pm-screen__status--loss"));
    // A loss replaces the 1.10 reached before with zero, in the low tier style, so the old
    // multiplier cannot be taken for a win.
    EXPECT_EQ(Text("mult-value"), "0.00");
    EXPECT_TRUE(Has("mult", "mult--low"));
    EXPECT_EQ(Text("verdict-label"), "BALLOON BURST");
    EXPECT_EQ(Text("verdict-value"), "");
    EXPECT_TRUE(Has("verdict", "is-mounted"));
    EXPECT_TRUE(Has("verdict", "pm-screen__verdict--lost"));
    // In the row without a board this text is empty even though the status above still names pump
    // 2.
    EXPECT_EQ(Text("disclosure"), GetParam().Text);
    EXPECT_EQ(screen->ProbeLadderBurstAt(), GetParam().LadderMark);
    EXPECT_EQ(screen->ProbeBalloonPhase(), PumpArtPhase::Burst);
    EXPECT_FALSE(Enabled("cash-action"));
    EXPECT_FALSE(Enabled("pump-action"));
    EXPECT_EQ(client->HistoryAsks, historyAsks + 1);
    EXPECT_EQ(client->WinsAsks, winsAsks + 1);
}

// The middle row pairs a burst with a board that has no burst on it. The text follows the board as
// received and is not bent to fit the step.
INSTANTIATE_TEST_SUITE_P(
    Cases, PumpBurst,
    ::testing::Values(DisclosureRow{"a board names its first burst pump", BoardBurstingOn(2),
                                    "Drawn to burst on pump 2, before your first press.", 2},
                      DisclosureRow{"a board without a burst never bursts", BoardBurstingOn(0),
                                    "Drawn never to burst, before your first press.", 0},
                      DisclosureRow{"no board discloses nothing", std::nullopt, "", 0}),
    TestNames::From(&DisclosureRow::Why));

TEST_F(PumpFlow, TheBurstPlaysOutOnItsTimingsThenTheLossStaysUntilTheNextBet)
{
    OpenBet();
    PumpTo(Survived(1, "1.1000", "1.2100"));
    PumpTo(BurstOn(2));
    EXPECT_TRUE(Has("burst-wash", "is-washing"));
    EXPECT_TRUE(Has("table", "is-burst"));
    // The slow duration plus two frames of margin takes the burst animation to its end.
    Run(Ms(motion->SlowMs()) + 32);
    // Progress must land on 1 and stay there. The wash and the table class are temporary and are
    // gone by now, while the verdict remains.
    EXPECT_FLOAT_EQ(screen->ProbeBalloonBurst(), 1.0f);
    EXPECT_FALSE(Has("burst-wash", "is-washing"));
    EXPECT_FALSE(Has("table", "is-burst"));
    EXPECT_TRUE(Has("verdict", "is-shown"));
    // Changing the stake leaves the result on show. Only the later change of difficulty prepares a
    // new balloon, because it changes the ladder itself.
    Press("slip-plus");
    EXPECT_EQ(Text("status"), "BURST ON PUMP 2") << "the burst status is sticky";
    // The burst pump is not counted: one pump was survived before it.
    EXPECT_EQ(Text("pumps"), "1 OF 24 PUMPS") << "a settled count stays until the balloon resets";
    Press("difficulty-hard");
    // The idle line now describes the difficulty just chosen, and the verdict, balloon and ladder
    // of the lost bet are all cleared with it.
    EXPECT_EQ(Text("status"), "UP TO 22 PUMPS \u00b7 1 IN 5 EACH");
    EXPECT_FALSE(Has("verdict", "is-mounted"));
    EXPECT_EQ(screen->ProbeBalloonPhase(), PumpArtPhase::Idle);
    EXPECT_TRUE(screen->ProbeLadderEmpty());
}

// ---- the cash-out

TEST_F(PumpFlow, CashingOutBeforeTheFirstPumpSendsNothing)
{
    OpenBet();
    // The button is disabled at this stage, yet a press that reaches the handler is still refused
    // there, with a text to explain it. The rule does not rest on the button's look alone.
    Press("cash-action");
    EXPECT_TRUE(client->CashOuts.empty());
    EXPECT_EQ(Text("slip-error"), "Pump at least once before cashing out.");
    EXPECT_EQ(screen->State(), PumpBetState::Open);
}

struct CashRow
{
    const char* Why;
    bool ThroughPump; // the server cashes out as it answers a pump at the top
    // The flag in the server's answer saying that it made the cash-out itself.
    bool Forced;
    const char* Status;
    const char* Label;
};

class PumpCashOut : public Testing::PumpWorld, public ::testing::WithParamInterface<CashRow>
{
};

TEST_P(PumpCashOut, TheWinBanksItsPayout)
{
    const CashRow& row = GetParam();
    auto feedback = std::make_shared<RecordingFeedback>();
    // The recording feedback must be in place before the screen opens, so that the loop started by
    // the first pump is recorded.
    context.Feedback = feedback;
    // A ladder of two rungs makes the second pump the top, so the row that settles through a pump
    // needs no long climb.
    OpenBet(Placed(2, 2));
    PumpTo(Survived(1, "1.5000", "2.2500"));
    // The rising loop plays while a survived climb is open. The check near the end makes sure that
    // settling stops it.
    EXPECT_TRUE(feedback->Looping());
    if (row.ThroughPump) {
        // The answer to an ordinary pump may already be a settled win at 2.2500 on the stake of
        // 100, which is 225. No cash-out request is made on this path.
        PumpTo(CashedAt(2, "2.2500", "225.0000", row.Forced));
    } else {
        Press("cash-action");
        EXPECT_EQ(client->CashOuts, std::vector<std::string>{"42"});
        // While the cash-out is on its way the slip shows as loading and pumping is locked, so the
        // player cannot risk a balloon that is being banked.
        EXPECT_TRUE(Has("slip", "is-loading"));
        EXPECT_FALSE(Enabled("pump-action"));
        ScriptedClient::Answer(client->PendingStep, CashedAt(1, "1.5000", "150.0000", row.Forced));
        Frame();
    }
    EXPECT_EQ(screen->State(), PumpBetState::SettledWin);
    EXPECT_EQ(screen->ProbePhaseClass(), "is-won");
    EXPECT_EQ(Text("status"), row.Status);
    EXPECT_TRUE(Has("status", "pm-screen__status--win"));
    EXPECT_EQ(Text("verdict-label"), row.Label);
    EXPECT_EQ(Text("verdict-value"), Amount(row.ThroughPump ? 225 : 150));
    EXPECT_TRUE(Has("verdict", "pm-screen__verdict--won"));
    EXPECT_EQ(screen->ProbeBalloonPhase(), PumpArtPhase::Held);
    // The figure is 1050 on both paths although the payouts differ by 75, so the screen cannot be
    // adding the payout to the old balance itself.
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(1050)));
    EXPECT_FALSE(feedback->Looping());
    EXPECT_FALSE(Has("slip", "is-hidden"));
    EXPECT_TRUE(Enabled("slip-action"));
}

// Either sign of a full balloon is enough: the forced flag, even at rung 1 of 2, or a step that
// reaches the last rung without the flag. Without both signs the win counts as the player's own.
INSTANTIATE_TEST_SUITE_P(Cases, PumpCashOut,
                         ::testing::Values(CashRow{"the player's cash-out is taken", false, false,
                                                   "CASHED OUT", "TAKEN"},
                                           CashRow{"a forced cash-out is the full balloon", false, true,
                                                   "BALLOON FULL", "TOP OF THE LADDER"},
                                           CashRow{"the top of the ladder is full without the forced flag",
                                                   true, false, "BALLOON FULL", "TOP OF THE LADDER"}),
                         TestNames::From(&CashRow::Why));

TEST_F(PumpFlow, ARefusedCashOutKeepsTheBetOpen)
{
    OpenBet();
    PumpTo(Survived(1, "1.5000", "1.6500"));
    Press("cash-action");
    // The refusal has no message, so the screen's own text for the code is shown. This code also
    // starts a check for the bet, and until that is answered the bet stays open and can be cashed
    // out again.
    ScriptedClient::Answer(client->PendingStep, Refused("invalid_state"));
    EXPECT_EQ(Text("slip-error"), "This balloon has already settled.");
    EXPECT_EQ(screen->State(), PumpBetState::Open);
    EXPECT_TRUE(Enabled("cash-action"));
}

// A step refused because the bet is gone (closed idle by the server, settled elsewhere) looks for
// it again, so the balloon does not stay open with nothing behind it; other refusals do not.
struct GoneRow
{
    const char* Why;
    const char* Code;
    bool Cash;
    // Whether the refusal starts a new look for the open bet. True for codes which say that the
    // bet or its session is gone, false when the request merely failed to get through.
    bool Rechecks;
};

class PumpGone : public PumpFlow, public ::testing::WithParamInterface<GoneRow>
{
};

TEST_P(PumpGone, ARefusalForABetNoLongerOpenLooksForItAgain)
{
    const GoneRow& row = GetParam();
    OpenBet();
    PumpTo(Survived(1, "1.1000", "1.2100"));
    // Opening the screen has already made a check, so the tests compare with this count and not
    // with zero.
    const int checks = client->OpenChecks;
    if (row.Cash) {
        Press("cash-action");
        ScriptedClient::Answer(client->PendingStep, Refused(row.Code));
    } else {
        PumpTo(Refused(row.Code));
    }
    // A network failure says nothing about the bet, so it must stay open for another try and no
    // check is made.
    if (!row.Rechecks) {
        EXPECT_EQ(client->OpenChecks, checks) << row.Why;
        EXPECT_EQ(screen->State(), PumpBetState::Open) << row.Why;
        return;
    }
    ASSERT_EQ(client->OpenChecks, checks + 1) << row.Why;
    // The check reports that no open bet was found, and this is what clears the balloon. The
    // refusal alone does not.
    ScriptedClient::Answer(client->PendingSettled);
    EXPECT_EQ(screen->State(), PumpBetState::Idle) << row.Why;
    EXPECT_EQ(Text("status"), "THAT CLIMB HAS BEEN SETTLED \u2014 CHECK YOUR BETS") << row.Why;
    EXPECT_TRUE(Enabled("slip-action")) << row.Why << ": a new balloon can be bet";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PumpGone,
    ::testing::Values(GoneRow{"a pump on a closed bet", "invalid_state", false, true},
                      GoneRow{"a pump on a bet the server lost", "not_found", false, true},
                      GoneRow{"a cash-out on a closed bet", "invalid_state", true, true},
                      GoneRow{"a pump after the practice session ended", "demo_session_expired", false, true},
                      GoneRow{"a pump that did not get through", "network_unreachable", false, false}),
    TestNames::From(&GoneRow::Why));

// ---- error texts

struct DescribeRow
{
    const char* Code;
    // The server's message, if any. An empty text counts as none and gives the screen's own
    // wording.
    std::optional<std::string> Message;
    const char* Text;
};

class PumpDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(PumpDescribe, MapsTheCodeToTheScreensText)
{
    EXPECT_EQ(PumpScreen::Describe(GetParam().Code, GetParam().Message), GetParam().Text);
}

// The server's message is preferred for invalid_state and validation_error, but not for
// insufficient_funds, where low is replaced by the fixed text. An unknown code also drops its
// message, so the player sees a general line and not raw server text.
INSTANTIATE_TEST_SUITE_P(
    Cases, PumpDescribe,
    ::testing::Values(
        DescribeRow{"invalid_state", std::string("Bet 42 is settled."), "Bet 42 is settled."},
        DescribeRow{"invalid_state", std::nullopt, "This balloon has already settled."},
        DescribeRow{"invalid_state", std::string(""), "This balloon has already settled."},
        DescribeRow{"stake_out_of_range", std::nullopt, "That stake is outside this difficulty's limits."},
        DescribeRow{"validation_error", std::string("Pick a difficulty."), "Pick a difficulty."},
        DescribeRow{"insufficient_funds", std::string("low"), "Not enough balance for this bet."},
        DescribeRow{"demo_credits_exhausted", std::nullopt, "Out of demo credits."},
        DescribeRow{"not_found", std::nullopt, "That bet is no longer open."},
        DescribeRow{"rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeRow{"timeout", std::nullopt, "The server took too long to answer."},
        DescribeRow{"teapot", std::string("I am a teapot"), "Something went wrong. Try again."}),
    [](const ::testing::TestParamInfo<DescribeRow>& row) {
        // Test names must be unique, and invalid_state appears three times, twice with a message
        // because an empty text still counts as present here. The row index keeps them apart, as
        // in invalid_state_with_message_0 and invalid_state_with_message_2.
        return std::string(row.param.Code) + (row.param.Message ? "_with_message" : "") + "_" +
               std::to_string(row.index);
    });

// ---- resume, closed elsewhere, leaving

TEST_F(PumpFlow, AnOpenBetFoundOnOpeningResumesWhereItStood)
{
    auto feedback = std::make_shared<RecordingFeedback>();
    // Set before opening because the resumed bet starts its loop as soon as it is adopted, with no
    // press from the player.
    context.Feedback = feedback;
    Open();
    PumpBetPlaced open = Placed(22, 22, "hard", "55");
    // Three pumps were survived earlier, so the screen must rebuild each readout from the record:
    // 3 done, rung 4 next and 22 - 3 = 19 left.
    open.Step = 3;
    open.Multiplier = "1.9500";
    open.Resumed = true;
    open.Ladder = Testing::LadderOf(22);
    ScriptedClient::Answer(client->PendingOpen, open);
    EXPECT_EQ(screen->State(), PumpBetState::Open);
    EXPECT_EQ(Text("status"), "CLIMB RESUMED \u2014 PUMP IT");
    EXPECT_EQ(Text("pumps"), "3 OF 22 PUMPS");
    EXPECT_EQ(Text("pump-sub"), "rung 4 of 22");
    EXPECT_EQ(Text("survived"), "3 SURVIVED \u00b7 19 RUNGS LEFT");
    // The multiplier comes from the resumed record, since no step has been answered in this
    // session.
    EXPECT_EQ(Text("mult-value"), "1.95");
    EXPECT_EQ(Text("openline"), "HARD \u00b7 1 IN 5");
    EXPECT_TRUE(feedback->Looping()) << "a resumed climb hums at once";
    EXPECT_TRUE(Has("difficulty-hard", "is-locked"));
    // One difficulty chip stays prominent, the one the bet was placed on, and it is locked like
    // the rest.
    EXPECT_EQ(screen->ProbeChipsUnhushed(), 1);
    EXPECT_FALSE(Enabled("difficulty-hard"));
    // The step carries the resumed id 55. A step under another id would be ignored, so the new
    // count also shows that the screen took over that id.
    PumpTo(Survived(4, "2.1000", "2.3000", "55"));
    EXPECT_EQ(Text("pumps"), "4 OF 22 PUMPS");
}

TEST_F(PumpFlow, AResumedBetWithoutPumpsShowsNoRung)
{
    Open();
    PumpBetPlaced open = Placed();
    // Resumed, but still at step 0. A resume must not pretend that a rung was reached, so the dash
    // and the disarmed cash-out stay as on a new bet.
    open.Resumed = true;
    ScriptedClient::Answer(client->PendingOpen, open);
    EXPECT_EQ(Text("mult-value"), "\u2014");
    EXPECT_EQ(Text("cash-label"), "PUMP ONCE");
}

struct CapRow
{
    const char* Why;
    int32_t MaxPumps;
    // The highest pump the win cap allows for this stake, with 0 for no cap. It matters only when
    // it is below MaxPumps.
    int32_t NMax;
    bool Shown;
    const char* Pumps;
};

class PumpWinCap : public Testing::PumpWorld, public ::testing::WithParamInterface<CapRow>
{
};

TEST_P(PumpWinCap, ACapBelowTheLadderShortensItAndSaysSo)
{
    OpenBet(Placed(GetParam().MaxPumps, GetParam().NMax));
    // A cap equal to the full ladder takes nothing away, so it is not announced. With 12 on 24 the
    // notice appears and the count is out of 12.
    EXPECT_EQ(Has("cap", "is-shown"), GetParam().Shown);
    EXPECT_EQ(Text("pumps"), GetParam().Pumps);
    if (GetParam().Shown) {
        EXPECT_EQ(Text("cap-text"), "This stake tops out at 12 pumps \u2014 the win cap.");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PumpWinCap,
                         ::testing::Values(CapRow{"a cap of 12 on 24", 24, 12, true, "0 OF 12 PUMPS"},
                                           CapRow{"a cap equal to the ladder", 24, 24, false,
                                                  "0 OF 24 PUMPS"},
                                           CapRow{"no cap", 24, 0, false, "0 OF 24 PUMPS"}),
                         TestNames::From(&CapRow::Why));

TEST_F(PumpFlow, ComingBackToABetSettledElsewhereClearsIt)
{
    OpenBet();
    PumpTo(Survived(1, "1.1000", "1.2100"));
    const int checks = client->OpenChecks;
    // Coming back to the app with a bet open makes the screen ask whether that bet still exists,
    // as it may have been settled in the meantime.
    App::AppLifecycle::Resumed().Raise(5.0);
    ASSERT_EQ(client->OpenChecks, checks + 1);
    ScriptedClient::Answer(client->PendingSettled);
    EXPECT_EQ(screen->State(), PumpBetState::Idle);
    EXPECT_EQ(Text("status"), "THAT CLIMB HAS BEEN SETTLED \u2014 CHECK YOUR BETS");
    EXPECT_FALSE(Has("slip", "is-hidden"));
    EXPECT_TRUE(screen->ProbeLadderEmpty());
    // A stake change would normally refresh the idle status. This notice has to remain, because it
    // is the player's only hint about where the bet went.
    Press("slip-plus");
    EXPECT_EQ(Text("status"), "THAT CLIMB HAS BEEN SETTLED \u2014 CHECK YOUR BETS") << "sticky";
}

TEST_F(PumpFlow, ComingBackWhileIdleReadsTheBalanceButChecksNoBet)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    const int checks = client->OpenChecks;
    App::AppLifecycle::Resumed().Raise(5.0);
    // With no bet on the screen there is nothing to confirm, so the count must not move.
    EXPECT_EQ(client->OpenChecks, checks);
    // The second answer lands because coming back asked for the balance again; the new figure
    // replaces the 1000 read on opening.
    ScriptedClient::Answer(client->PendingBalance, std::string("640.0000"));
    EXPECT_EQ(screen->Balance(), Decimal(640));
}

TEST_F(PumpFlow, LeavingMidPumpDropsTheAnswerAndDisposesTheClient)
{
    OpenBet();
    Press("pump-action");
    // The callback is copied out before the screen goes, so the test can deliver the answer after
    // the layer has been destroyed.
    auto pending = client->PendingStep;
    layer->Destroy();
    Frame();
    EXPECT_TRUE(client->Disposed);
    ASSERT_TRUE(pending);
    // The late answer arrives for a screen that is gone. Nothing is checked afterwards: the test
    // passes if neither the answer nor a leftover beat touches freed state.
    pending(Survived(1, "1.1000", "1.2100"));
    // Runs past the end of the beat, so a timer left behind by the press would fire within the
    // test.
    Run(NormalMs() + 32);
}

// ---- demo play

TEST_F(PumpFlow, OnPracticeCreditsTheBalanceFollowsTheCreditsAndTheWalletIsNeverRead)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(500);
    context.Demo = demo;
    // Open play is state shared across the whole process, so a mark left by another test would
    // break the check below that none is set.
    App::OpenPlay::ResetForTests();
    Open();
    EXPECT_EQ(screen->Balance(), Decimal(500));
    EXPECT_EQ(Text("slip-action-label"), "PRACTICE INFLATE");
    // Coming back to the app rereads the wallet in normal play. Here it is done twice to show that
    // practice play makes no such request.
    App::AppLifecycle::Resumed().Raise(3.0);
    App::AppLifecycle::Resumed().Raise(3.0);
    // A change of credits is pushed to the screen, which must follow it without asking the client.
    demo->Push(Decimal(420));
    EXPECT_EQ(screen->Balance(), Decimal(420));
    EXPECT_EQ(client->BalanceAsks, 0);
    Press("slip-action");
    ScriptedClient::Answer(client->PendingBet, Placed());
    EXPECT_FALSE(App::OpenPlay::Any()) << "practice credits are no open play";
    PumpTo(Survived(1, "1.5000", "1.6500"));
    Press("cash-action");
    ScriptedClient::Answer(client->PendingStep, CashedAt(1, "1.5000", "150.0000"));
    ASSERT_EQ(demo->Wins.size(), 1u);
    // The win is reported once to the practice session, as numbers: the multiplier 1.5 and the
    // payout of 150.
    EXPECT_EQ(demo->Wins[0], std::make_pair(Decimal::Parse("1.5"), Decimal(150)));
}

TEST_F(PumpFlow, PracticeCreditsNoSessionVouchesForReadUnknownNotZero)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(500);
    // The view still holds 500 credits but no session stands behind them, so the screen must show
    // a dash and neither 500 nor 0.
    demo->Open = false;
    context.Demo = demo;
    Open();
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    EXPECT_EQ(Text("slip-hint"), "Demo \u2014");
    Press("slip-action");
    // This differs from an unread wallet balance, which counts as zero and refuses the bet.
    // Unknown credits let the bet through to the server.
    EXPECT_EQ(client->Bets.size(), 1U) << "unknown credits refuse nothing locally: the server judges";
    EXPECT_EQ(demo->OutOfCredits, 0);
    demo->Open = true;
    // Once the session is open, the next push turns the unknown figure into a known one.
    demo->Push(Decimal(1000));
    EXPECT_EQ(Text("slip-hint"), "Demo 1000.00 CREDITS");
}

TEST_F(PumpFlow, OutOfPracticeCreditsTheLocalRefusalNotesIt)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    // Five credits are known and do not cover the starting stake of 100, so the bet is refused
    // here and not by the server.
    demo->Credits = Decimal(5);
    context.Demo = demo;
    Open();
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    // The practice session is told once that the credits ran out, as well as the player being
    // shown the refusal.
    EXPECT_EQ(demo->OutOfCredits, 1);
}

// ---- what the player hears

// The sounds since the last call, as "clip@volume", loops as "loop:clip@volume~pitch" and "stop".
std::vector<std::string> Heard(RecordingFeedback& feedback)
{
    std::vector<std::string> heard;
    // Cues of other kinds are skipped, so the comparisons below cover sound alone and keep the
    // order in which the sounds were made.
    for (const RecordingFeedback::Cue& cue : feedback.Cues) {
        if (cue.What == RecordingFeedback::Kind::Sound)
            heard.push_back(RecordingFeedback::ClipName(cue.Sound) + "@" +
                            RecordingFeedback::Level(cue.Volume));
        else if (cue.What == RecordingFeedback::Kind::LoopStart)
            heard.push_back("loop:" + RecordingFeedback::ClipName(cue.Sound) + "@" +
                            RecordingFeedback::Level(cue.Volume) + "~" + RecordingFeedback::Level(cue.Pitch));
        else if (cue.What == RecordingFeedback::Kind::LoopStop)
            heard.push_back("stop");
    }
    // Emptying the list makes each call cover only the moment since the one before, so a test can
    // check a bet step by step.
    feedback.Cues.clear();
    return heard;
}

TEST_F(PumpFlow, EachMomentOfABetSoundsAtItsOwnVolume)
{
    auto feedback = std::make_shared<RecordingFeedback>();
    context.Feedback = feedback;
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    const std::string tick = RecordingFeedback::ClipName(Client::Feel::GameSound::BetTick);
    // Drops whatever opening the screen recorded, so the stake change is heard on its own.
    feedback->Cues.clear();
    Press("slip-plus");
    EXPECT_EQ(Heard(*feedback), std::vector<std::string>{tick + "@0.45"}) << "a stake change";
    Press("slip-action");
    ScriptedClient::Answer(client->PendingBet, Placed());
    EXPECT_EQ(Heard(*feedback), std::vector<std::string>{tick + "@1.00"}) << "the bet taken";
    // The tick of the step comes first and the loop for the tier reached follows it. The order is
    // part of the check.
    PumpTo(Survived(1, "1.5000", "1.6500"));
    // Mid tier: pitch 1.18, volume 0.36.
    EXPECT_EQ(Heard(*feedback),
              (std::vector<std::string>{
                  tick + "@0.30",
                  "loop:" + RecordingFeedback::ClipName(Client::Feel::GameSound::Rising) + "@0.36~1.18"}))
        << "a survived pump";
    Press("cash-action");
    ScriptedClient::Answer(client->PendingStep, CashedAt(1, "1.5000", "150.0000"));
    const std::vector<std::string> won = Heard(*feedback);
    // The fatal check comes first because taking three items from a shorter list would read past
    // its end.
    ASSERT_GE(won.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(won.begin(), won.begin() + 3),
              (std::vector<std::string>{
                  "stop", RecordingFeedback::ClipName(Client::Feel::GameSound::CashOutDing) + "@1.00",
                  RecordingFeedback::ClipName(Client::Feel::GameSound::CoinShimmer) + "@0.55"}))
        << "the cash-out, before the celebration's own sounds";
    // Gives the celebration time to finish, so its later sounds do not fall into the next bet.
    Run(3000);
    feedback->Cues.clear();
    Press("slip-action");
    ScriptedClient::Answer(client->PendingBet, Placed());
    PumpTo(Survived(1, "1.5000", "1.6500"));
    // Clears the sounds of the second bet and its first pump, which were checked above, so only
    // the burst remains.
    feedback->Cues.clear();
    PumpTo(BurstOn(2));
    // The loop stops before the thump, so the rising sound does not run on over the loss.
    EXPECT_EQ(Heard(*feedback),
              (std::vector<std::string>{
                  "stop", RecordingFeedback::ClipName(Client::Feel::GameSound::BustThump) + "@0.90"}))
        << "a burst";
}

} // namespace
} // namespace Casino::Games::Pump
