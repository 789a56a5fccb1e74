// The Rickshaw Run screen on the manual clock over a scripted client: the stake and its limits,
// the start of a run and the road it builds, crossings joined with their beat, the hit, the
// cash-out and the forced win at the far kerb, a voided run, refusals, a run found again or
// closed by the server, and the layer closed mid-crossing.
#include "RickshawScreenWorld.h"

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/OpenPlay.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Casino::Games::RickshawRun {
namespace {

using Platform::Decimal;
using Testing::Board;
using Testing::Hit;
using Testing::Placed;
using Testing::Refusal;
using Testing::Safe;
using Testing::ScriptedClient;

// Adds nothing to the world. It gives the tests below one suite name, since GoogleTest wants one
// fixture class for every test of a suite.
class RickshawScreenFlow : public Testing::RickshawWorld
{
};

// ---- the stake

struct StakeRow
{
    // Printed when the stake comparison fails, to tell which row broke.
    const char* Why;
    std::string Balance;
    // Names of the elements to press, in order. The stake runs on from press to press.
    std::vector<std::string_view> Presses;
    const char* Stake;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring next to the one the world already has.
class RickshawScreenStake : public Testing::RickshawWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(RickshawScreenStake, LandsWithinItsLimits)
{
    // A reference is enough, because GoogleTest keeps the parameter alive for the whole test.
    const StakeRow& row = GetParam();
    Open();
    // The balance has to be in before the presses, because doubling and max are measured against
    // it.
    ScriptedClient::Answer(client->PendingBalance, row.Balance);
    for (std::string_view press : row.Presses)
        Press(press);
    // The expected text is dereferenced unchecked, so a new row must hold a number that parses.
    // Comparing decimals makes "12.5" and 12.50 the same stake.
    EXPECT_EQ(screen->Stake(), *Decimal::TryParse(row.Stake)) << row.Why;
    // The expected text comes from the money formatter itself, so this checks that the slip shows
    // the stake it holds, not how money is written.
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(*Decimal::TryParse(row.Stake)));
}

// The stake starts at 100. Three halvings give 50, 25 and 12.50, which the 10 minimum still
// allows. In the first row half of 15 would be 7.50, so the minimum of 10 wins. Doubling gives 200
// but stops at the balance of 150, and the quick amount takes 100 to 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, RickshawScreenStake,
    ::testing::Values(
        StakeRow{"half of a balance of 15 is below the minimum", "15.0000", {"slip-half", "slip-half"}, "10"},
        StakeRow{"halving cuts toward zero to cents",
                 "1000.0000",
                 {"slip-half", "slip-half", "slip-half"},
                 "12.5"},
        StakeRow{"half of 15 is below the minimum",
                 "1000.0000",
                 {"slip-half", "slip-half", "slip-half", "slip-plus", "slip-minus", "slip-half", "slip-minus",
                  "slip-plus", "slip-half"},
                 "10"},
        StakeRow{"doubling stops at the balance", "150.0000", {"slip-double"}, "150"},
        StakeRow{"max with no ceiling takes the balance", "900.0000", {"slip-max"}, "900"},
        StakeRow{"plus100 adds the quick amount", "1000.0000", {"slip-plus100"}, "200"}));

// The screen starts without knowing a ceiling and learns it from the refusal's message, per
// difficulty. The test follows one such lesson on easy and then shows that hard is untouched by
// it.
TEST_F(RickshawScreenFlow, AStakeRefusalTeachesThatDifficultysCeilingOnly)
{
    Open();
    // 900 lies above the 500 named in the refusal below, so max first asks for too much and the
    // clamp can then be seen.
    ScriptedClient::Answer(client->PendingBalance, "900.0000");
    Press("slip-max");
    Press("slip-action");
    RickshawBetPlaced refused;
    refused.Error = "stake_out_of_range";
    // The ceiling is read from this sentence: its last number is 500.00, and the full stop after
    // it is not part of the number.
    refused.Message = "Rickshaw Run (easy) takes stakes from 10.00 to 500.00.";
    ScriptedClient::Answer(client->PendingBet, refused);
    EXPECT_EQ(Text("slip-error"), *refused.Message) << "the server words a stake refusal itself";
    EXPECT_TRUE(Has("errorbar", "is-shown"));
    EXPECT_EQ(screen->Stake(), Decimal(500)) << "clamped to the ceiling just learnt";
    EXPECT_EQ(screen->ProbeCeiling(), "Stakes \u20B910.00 to \u20B9500.00 on EASY");
    // With a balance of 900 and a learnt ceiling of 500, the smaller one, 500, is taken.
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(500)) << "max reaches the smaller of balance and ceiling";
    // No refusal has come for hard, so its ceiling is unknown and max goes back to the whole
    // balance of 900.
    Press("difficulty-hard");
    EXPECT_EQ(screen->ProbeCeiling(), "The stake limit here is set by the server.");
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(900));
}

// The starting stake of 100 is more than the balance of 5, so the press ends in the screen's own
// check and no bet reaches the client.
TEST_F(RickshawScreenFlow, AStakeAboveTheBalanceIsRefusedBeforeAnyRequest)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, "5.0000");
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("fair", "is-away"));
}

// ---- the run

TEST_F(RickshawScreenFlow, ARunBuildsTheRoadFromTheServersView)
{
    // The reply says medium with 22 lanes although the bet was placed on easy. The checks can
    // therefore tell a road built from the reply from one built from the player's pick.
    OpenRun(Placed("medium", 22, 0, 22));
    ASSERT_EQ(client->Bets.size(), 1U);
    // The request carries the difficulty picked on the screen, and the stake as text with four
    // decimals.
    EXPECT_EQ(client->Bets[0], std::make_pair(std::string("100.0000"), std::string("easy")));
    EXPECT_EQ(screen->ProbeLaneCount(), 22);
    // One minimap child per lane.
    EXPECT_EQ(Find("minimap")->ChildCount(), 22U);
    // The last lane's number label also names the far kerb, so a lane count that is off by one
    // shows up here.
    const auto* last = Find("lane-22")->Q<Platform::Ui::Label>({}, "rr-screen__lane-number");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Text(), "FAR KERB \u00B7 22");
    EXPECT_EQ(screen->ProbeRungText(1), "1.05");
    EXPECT_EQ(screen->ProbeStatusText(), "CROSS THE ROAD");
    // The odds in the note are those of the difficulty in the reply: 1 in 8 is medium, where easy
    // would be 1 in 20.
    EXPECT_EQ(Text("next-note"), "Into lane 1 \u00B7 1 lane in 8 ends the run");
    EXPECT_EQ(screen->ProbeNextText(), "Next 1.05\u00D7");
    EXPECT_TRUE(screen->ProbeSlipHidden());
    EXPECT_FALSE(Has("controls", "is-hidden"));
    EXPECT_TRUE(screen->ProbeIsOpen());
    EXPECT_TRUE(screen->ProbeContextAway());
    EXPECT_TRUE(screen->ProbePickLocked());
    EXPECT_EQ(screen->ProbeLockedLine(), "MEDIUM \u00B7 1 IN 8");
    EXPECT_FALSE(Enabled("cash-action")) << "nothing to cash before the first lane";
    // With no lane crossed, lane 1 is the one to step into and is Live; the lanes after it are
    // Ahead.
    EXPECT_EQ(KindAt(1), RickshawLaneKind::Live);
    EXPECT_EQ(KindAt(2), RickshawLaneKind::Ahead);
}

// The two orders in which a step's beat and its answer can end.
struct JoinRow
{
    const char* Why;
    // True answers the step while the beat is still running, false after it has run out.
    bool ReplyFirst;
};

// Both orders go through one body, so the checks after the branch hold for each of them.
class RickshawScreenJoin : public Testing::RickshawWorld, public ::testing::WithParamInterface<JoinRow>
{
};

// The step shows only once both its beat and the server's answer are in, whichever is last.
TEST_P(RickshawScreenJoin, AStepWaitsForItsBeatAndItsAnswer)
{
    OpenRun();
    Press("advance-action");
    EXPECT_EQ(screen->ProbeStatusText(), "CROSSING\u2026");
    // The painter shows strain from the press on, before it is known how the step ends.
    EXPECT_TRUE(Road()->Straining());
    EXPECT_TRUE(screen->Busy());
    if (GetParam().ReplyFirst) {
        ScriptedClient::Answer(client->PendingStep, Safe(1, "1.0500"));
        // A frame after the answer gives the screen a chance to show the step too early, which the
        // next check would catch.
        Frame();
        EXPECT_EQ(screen->ProbeStatusText(), "CROSSING\u2026") << "the beat is still running";
        // The extra 32 ms carry the clock past the end of the beat, so the check does not hang on
        // the exact last tick.
        Run(NormalMs() + 32);
    } else {
        Run(NormalMs() + 32);
        EXPECT_EQ(screen->ProbeStatusText(), "CROSSING\u2026") << "no answer yet";
        // The beat is already over, so the answer is the last thing missing and the test runs no
        // frame of its own before it checks.
        ScriptedClient::Answer(client->PendingStep, Safe(1, "1.0500"));
    }
    EXPECT_EQ(screen->ProbeStatusText(), "CROSS THE ROAD");
    EXPECT_EQ(screen->ProbeMultText(), "1.05");
    EXPECT_EQ(screen->ProbeLanesText(), "1 / 20 lanes");
    // The stake of 100 times 1.05.
    EXPECT_EQ(screen->ProbeCashPreview(), "Cash out now: \u20B9105.00");
    EXPECT_FALSE(Road()->Straining());
    EXPECT_TRUE(Enabled("cash-action"));
}

// An order added here must still end with lane 1 crossed at 1.05, because the closing checks are
// shared.
INSTANTIATE_TEST_SUITE_P(Orders, RickshawScreenJoin,
                         ::testing::Values(JoinRow{"answer before the beat", true},
                                           JoinRow{"answer after the beat", false}));

// Crosses three lanes and checks that the painter, the lane markers and the minimap tell the same
// story.
TEST_F(RickshawScreenFlow, ThreeSafeLanesMarkTheRoadAndTheMinimap)
{
    OpenRun();
    Cross(Safe(1, "1.0500"));
    Cross(Safe(2, "1.1000"));
    Cross(Safe(3, "1.1500"));
    for (int lane = 1; lane <= 3; ++lane)
        EXPECT_EQ(KindAt(lane), RickshawLaneKind::Crossed) << lane;
    // The Live lane is the one after the last crossed: after 3 lanes it is lane 4.
    EXPECT_EQ(KindAt(4), RickshawLaneKind::Live);
    EXPECT_TRUE(Has("lane-3", "is-here"));
    // Minimap children count from 0, so child 3 is lane 4. The minimap puts is-here on the lane to
    // cross next, while the lane markers put it on lane 3, the last one crossed.
    EXPECT_TRUE(Find("minimap")->ChildAt(3)->HasClass("is-here"));
    EXPECT_TRUE(Find("minimap")->ChildAt(2)->HasClass("is-crossed"));
    // Each step names the bet by the id from the placing reply, so three crossings give three
    // times "42".
    EXPECT_EQ(client->Advances, (std::vector<std::string>{"42", "42", "42"}));
}

// The reply carries 3 lanes crossed and 0 as the hit lane, meaning it names none. The screen then
// takes the lane after the last crossed, 3 + 1 = 4, which agrees with the board's first traffic
// lane.
TEST_F(RickshawScreenFlow, AHitWithoutALaneEndsTheRunOnTheNextLane)
{
    OpenRun();
    Cross(Safe(1, "1.0500"));
    Cross(Safe(2, "1.1000"));
    Cross(Safe(3, "1.1500"));
    Cross(Hit(3, 0, Board(20, {4, 9})));
    EXPECT_EQ(screen->ProbeStatusText(), "HIT ON LANE 4");
    EXPECT_TRUE(Has("status", "rr-screen__status--loss"));
    EXPECT_EQ(screen->ProbeVerdictLabel(), "RICKSHAW HIT");
    EXPECT_TRUE(Has("verdict", "rr-screen__verdict--lost"));
    EXPECT_TRUE(screen->ProbeIsDead());
    EXPECT_FALSE(screen->ProbeIsIdle());
    // The two lanes on the board end up different: 4, where the run ended, is the Wreck, and 9,
    // which was not reached, is Doomed. Lane 5 is not on the board and stays Ahead.
    EXPECT_EQ(KindAt(4), RickshawLaneKind::Wreck);
    EXPECT_EQ(KindAt(9), RickshawLaneKind::Doomed);
    EXPECT_EQ(KindAt(3), RickshawLaneKind::Crossed);
    EXPECT_EQ(KindAt(5), RickshawLaneKind::Ahead);
    EXPECT_TRUE(Has("lane-4", "is-hit"));
    EXPECT_TRUE(Has("lane-9", "is-doomed"));
    EXPECT_EQ(screen->ProbeDisclosure(),
              "The server drew the traffic before your first move: the first hit lane was 4.");
    // The finished run goes to the rail at once, without a new history answer.
    ASSERT_EQ(Find("rail-items")->ChildCount(), 1U);
    Platform::Ui::Element* chip = Find("rail-items")->ChildAt(0);
    EXPECT_TRUE(chip->HasClass("rr-screen__chip--lost"));
    // A lost run shows 0.00 rather than the 1.15 it had reached.
    EXPECT_EQ(chip->Q<Platform::Ui::Label>({}, "rr-screen__chip-mult")->Text(), "0.00\u00D7");
    EXPECT_EQ(chip->Q<Platform::Ui::Label>({}, "rr-screen__chip-lanes")->Text(), "hit 4");
    EXPECT_FALSE(screen->ProbeSlipHidden()) << "the slip is back for the next run";
}

// A win comes from the player's cash-out or from the server ending the run at its cap; the status
// and the verdict tell which.
struct WinRow
{
    const char* Why;
    // Picks the branch that leads to the win: the cash-out button, or a crossing of the last lane
    // allowed.
    bool ByCashOut;
    const char* Status;
    const char* Verdict;
};

class RickshawScreenWin : public Testing::RickshawWorld, public ::testing::WithParamInterface<WinRow>
{
};

TEST_P(RickshawScreenWin, AWinIsWordedByHowItCame)
{
    const WinRow& row = GetParam();
    // The last argument caps the run at lane 2, so one more safe lane after the first reaches the
    // cap.
    OpenRun(Placed("easy", 20, 0, 2));
    Cross(Safe(1, "1.0500"));
    if (row.ByCashOut) {
        Press("cash-action");
        // The slip shows that it is waiting until the cash-out is answered.
        EXPECT_TRUE(Has("slip", "is-loading"));
        RickshawStepResult taken = Safe(1, "1.0500", RickshawBetState::SettledWin);
        // 100 at 1.05 pays 105; the forced win on lane 2 pays 100 at 1.10, which is 110.
        taken.Payout = "105.0000";
        ScriptedClient::Answer(client->PendingStep, taken);
        EXPECT_EQ(client->CashOuts, std::vector<std::string>{"42"});
    } else {
        RickshawStepResult top = Safe(2, "1.1000", RickshawBetState::SettledWin);
        top.Payout = "110.0000";
        // Both replies are settled wins. This flag marks the one the player did not ask for.
        top.Forced = true;
        top.Board = Board(20, {});
        Cross(top);
    }
    EXPECT_EQ(screen->ProbeStatusText(), row.Status);
    EXPECT_TRUE(Has("status", "rr-screen__status--win"));
    EXPECT_EQ(screen->ProbeVerdictLabel(), row.Verdict);
    EXPECT_TRUE(Has("verdict", "rr-screen__verdict--won"));
    EXPECT_TRUE(screen->ProbeIsWon());
    EXPECT_EQ(Text("balance-amount"), "1000.00") << "the reply's balance";
    ASSERT_EQ(screen->Runs().size(), 1U);
    EXPECT_EQ(screen->Runs()[0].State, RickshawBetState::SettledWin);
    EXPECT_FALSE(screen->ProbeIsOpen());
}

// The payouts in the status texts belong to the replies built in the test body, so the two must be
// changed together.
INSTANTIATE_TEST_SUITE_P(Ways, RickshawScreenWin,
                         ::testing::Values(WinRow{"a cash-out", true, "CASHED OUT \u2014 \u20B9105.00",
                                                  "TAKEN"},
                                           WinRow{"the win cap reached", false, "ACROSS \u2014 \u20B9110.00",
                                                  "CROSSED THE WHOLE ROAD"}));

TEST_F(RickshawScreenFlow, ACashOutBeforeTheFirstLaneIsRefusedHere)
{
    OpenRun();
    // The button is off before the first lane. Switching it on by hand lets the press through to
    // the screen's own check, which has to hold without the button's help.
    Find("cash-action")->SetEnabled(true);
    Press("cash-action");
    EXPECT_TRUE(client->CashOuts.empty());
    EXPECT_EQ(Text("slip-error"), "Cross at least one lane before cashing out.");
}

// A void arrives as the answer to a step. It ends the run without a win or a loss, and the road
// goes back to how it looks with no run.
TEST_F(RickshawScreenFlow, AVoidedRunRefundsAndResetsTheRoad)
{
    OpenRun();
    Cross(Safe(1, "1.0500"));
    // Counted after the first crossing, so that the one extra read below belongs to the void.
    const int reads = client->HistoryReads;
    Cross(Safe(1, "0", RickshawBetState::Void));
    EXPECT_EQ(screen->ProbeStatusText(), "RUN VOIDED \u2014 STAKE REFUNDED");
    EXPECT_EQ(screen->ProbeMultText(), "0.00");
    // Lane 1 was crossed before the void. Ahead, and not Live, shows that both the progress and
    // the open run are gone.
    EXPECT_EQ(KindAt(1), RickshawLaneKind::Ahead);
    EXPECT_TRUE(Has("lane-1", "is-here") == false);
    EXPECT_EQ(client->HistoryReads, reads + 1) << "the runs are read again";
    EXPECT_TRUE(screen->ProbeIsIdle());
}

// A refusal code, the server's words if it sent some, and the text the player should see.
struct RefusalRow
{
    const char* Code;
    // Empty when the server sent no message, which makes the screen use its own words for the
    // code.
    std::optional<std::string> Message;
    const char* Text;
};

// Runs one body over the refusal codes, since the run must stay open for each of them.
class RickshawStepRefusal : public Testing::RickshawWorld, public ::testing::WithParamInterface<RefusalRow>
{
};

// A refused step leaves the run open on its lanes; the player may press again.
TEST_P(RickshawStepRefusal, ARefusedStepKeepsTheRunOpen)
{
    const RefusalRow& row = GetParam();
    OpenRun();
    // The first answer already says 2 lanes. The screen takes the count from the answer and does
    // not add one per press.
    Cross(Safe(2, "1.1000"));
    Cross(Refusal(row.Code, row.Message));
    EXPECT_EQ(Text("slip-error"), row.Text);
    EXPECT_EQ(screen->ProbeStatusText(), "CROSS THE ROAD");
    EXPECT_TRUE(screen->ProbeIsOpen());
    EXPECT_EQ(screen->ProbeLanesText(), "2 / 20 lanes");
    EXPECT_TRUE(Enabled("advance-action"));
    Press("advance-action");
    // The safe step, the refused one and this press make three, so the refusal did not block the
    // next request.
    EXPECT_EQ(client->Advances.size(), 3U);
    EXPECT_FALSE(Has("errorbar", "is-shown")) << "a new press clears the error";
}

// The server's sentence is shown for invalid_state alone in these rows, with a fallback when it is
// absent. For not_found and for an unknown code the message is passed over, so "ignored" and
// "words" must not appear.
INSTANTIATE_TEST_SUITE_P(
    Codes, RickshawStepRefusal,
    ::testing::Values(RefusalRow{"invalid_state", "This board was closed after 300 s without a move.",
                                 "This board was closed after 300 s without a move."},
                      RefusalRow{"invalid_state", std::nullopt, "This run has already settled."},
                      RefusalRow{"not_found", "ignored", "That bet is no longer open."},
                      RefusalRow{"network_unreachable", std::nullopt,
                                 "Cannot reach the server. Check your connection."},
                      RefusalRow{"timeout", std::nullopt, "The server took too long to answer."},
                      RefusalRow{"brand_new_code", "words", "Something went wrong. Try again."}));

// Traffic from the old road lies on lanes 2 and 7, both within the 15 lanes of the new one, so a
// mark left behind would be found by the loop.
TEST_F(RickshawScreenFlow, ANewDifficultyAfterAHitStartsAFreshRoad)
{
    OpenRun();
    Cross(Safe(1, "1.0500"));
    Cross(Hit(1, 2, Board(20, {2, 7})));
    ASSERT_TRUE(screen->ProbeIsDead());
    Press("difficulty-daredevil");
    EXPECT_EQ(screen->ProbeLaneCount(), 15);
    for (int lane = 1; lane <= 15; ++lane)
        EXPECT_EQ(KindAt(lane), RickshawLaneKind::Ahead) << "nothing of the last road on lane " << lane;
    EXPECT_FALSE(Has("lane-7", "is-doomed"));
    EXPECT_FALSE(screen->ProbeIsDead());
    EXPECT_TRUE(screen->ProbeIsIdle());
    EXPECT_EQ(screen->ProbeLanesText(), "");
    EXPECT_EQ(screen->ProbeDisclosure(), "");
    EXPECT_FALSE(Has("verdict", "is-shown"));
    // Index 3 of the table is daredevil, the difficulty just pressed.
    EXPECT_EQ(Text("odds"), RickshawRunScreen::OddsLine(RickshawDifficulties::All[3]));
}

// A world in practice mode, where fake credits take the place of the wallet's balance.
class RickshawScreenDemo : public Testing::RickshawWorld
{
protected:
    // The body may use demo although it is declared further down, since members are initialised
    // before the constructor body runs. The context has to hold it before a test calls Open.
    RickshawScreenDemo()
    {
        demo->Credits = Decimal(50);
        context.Demo = demo;
    }
    // Shared with the context, so a test can push new credits and read what the screen reported.
    std::shared_ptr<Client::Framework::Testing::FakeDemoView> demo =
        std::make_shared<Client::Framework::Testing::FakeDemoView>();
};

TEST_F(RickshawScreenDemo, PracticeCreditsBoundTheStakeAndNeverMarkOpenPlay)
{
    // Open play is kept for the whole process, so a mark left by an earlier test would spoil the
    // check at the end.
    App::OpenPlay::ResetForTests();
    Open();
    EXPECT_EQ(Text("slip-action-label"), "PRACTICE START THE RUN");
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty()) << "100 is more than the 50 credits";
    EXPECT_EQ(Text("slip-error"), "Not enough demo credits for this bet.");
    // The refusal is also reported to the demo view, exactly once.
    EXPECT_EQ(demo->OutOfCredits, 1);
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(50));
    Press("slip-action");
    // The bet is answered through the same client as a real one; what differs is the source of the
    // balance and the open-play mark.
    ScriptedClient::Answer(client->PendingBet, Placed());
    EXPECT_TRUE(screen->ProbeIsOpen());
    EXPECT_FALSE(App::OpenPlay::Any()) << "a practice run is no open play";
    demo->Push(Decimal(950));
    EXPECT_EQ(screen->Balance(), Decimal(950)) << "the balance follows the credits";
}

// Builds the screen on a tree that holds nothing but a road, with no layer and no client. The
// probes must work without the labels and buttons they would otherwise update.
TEST(RickshawScreenProbe, BuildsWithoutAServerAndNeedsARoot)
{
    RickshawRunScreen screen;
    EXPECT_THROW(screen.ProbeBuild(nullptr), Platform::ArgumentException);
    auto root = std::make_shared<Platform::Ui::Element>();
    auto road = std::make_shared<Platform::Ui::Element>();
    road->SetName("road");
    root->Add(road);
    screen.ProbeBuild(root.get());
    // With no difficulty chosen and no server, the road has the 20 lanes of easy.
    EXPECT_EQ(screen.ProbeLaneCount(), 20);
    // Rungs count from 1 to the lane count, so 0 and 21 are the first values outside on either
    // side.
    EXPECT_EQ(screen.ProbeRungText(0), std::nullopt);
    EXPECT_EQ(screen.ProbeRungText(21), std::nullopt);
    screen.ProbeAdoptOpenBet("hard", 20, 0, 0, Testing::Ladder(20), "50");
    EXPECT_EQ(screen.ProbeRungText(2), "1.10");
    screen.ProbeSurvive(1, "1.0500");
    EXPECT_EQ(screen.ProbeLanesText(), "") << "no lanes label in this bare tree";
    // A hit lane of 0 again means the lane after the last crossed. One lane was survived above, so
    // the wreck is on lane 2.
    screen.ProbeHit(0, Board(20, {2}));
    EXPECT_EQ(screen.ProbeRoadArt()->KindAt(2), RickshawLaneKind::Wreck);
    EXPECT_TRUE(screen.ProbeIsDead());
}

// Without an element named "road" no lanes, painter or probes are made, yet the state of the run
// must still move on: the calls below have nothing to draw on and leave the run open.
TEST(RickshawScreenProbe, WithoutARoadNothingOfTheTrackIsMade)
{
    RickshawRunScreen screen;
    auto root = std::make_shared<Platform::Ui::Element>();
    screen.ProbeBuild(root.get());
    EXPECT_EQ(screen.ProbeLaneCount(), 0);
    EXPECT_EQ(screen.ProbeRoadArt(), nullptr);
    EXPECT_EQ(root->ChildCount(), 0U) << "no probes either";
    screen.ProbeAdoptOpenBet("easy", 20, 0, 0, Testing::Ladder(20), "");
    screen.ProbeSurvive(1, "1.0500");
    EXPECT_TRUE(screen.ProbeIsOpen());
}

// ---- found again, closed by the server, left

TEST_F(RickshawScreenFlow, AnOpenRunIsFoundAgainOnOpening)
{
    // Opening the screen asks once for a run left open; the answer then stands in for a placed
    // bet.
    Open();
    ASSERT_EQ(client->OpenChecks, 1);
    ScriptedClient::Answer(client->PendingOpen, Placed("daredevil", 15, 3, 15));
    Frame();
    EXPECT_EQ(screen->Difficulty(), "daredevil");
    EXPECT_EQ(screen->ProbeStatusText(), "RUN RESUMED \u2014 CROSS OR CASH OUT");
    EXPECT_EQ(screen->ProbeLaneCount(), 15);
    // The resumed run shows the multiplier of its third lane at once, before any new step.
    EXPECT_EQ(screen->ProbeMultText(), "1.15");
    EXPECT_EQ(KindAt(3), RickshawLaneKind::Crossed);
    EXPECT_TRUE(Has("lane-3", "is-here"));
    EXPECT_TRUE(Has("difficulty-daredevil", "is-selected"));
}

// The cap comes with the placed bet. The lane it names can still be reached; the ones beyond it
// cannot.
TEST_F(RickshawScreenFlow, TheWinCapIsNoticedAndCapsTheLanes)
{
    OpenRun(Placed("easy", 20, 0, 12));
    EXPECT_TRUE(Has("cap", "is-shown"));
    EXPECT_EQ(Text("cap-text"), "This stake tops out at lane 12 \u2014 the win cap.");
    // The capped stretch runs from 13 to 20, and lane 12 below is checked as its edge from the
    // other side.
    EXPECT_EQ(KindAt(13), RickshawLaneKind::Capped);
    EXPECT_EQ(KindAt(20), RickshawLaneKind::Capped);
    EXPECT_EQ(KindAt(12), RickshawLaneKind::Ahead);
    EXPECT_TRUE(Has("lane-13", "is-capped"));
    EXPECT_FALSE(Has("lane-12", "is-capped"));
    // Child 12 is lane 13, because children count from 0.
    EXPECT_TRUE(Find("minimap")->ChildAt(12)->HasClass("is-capped"));
    // The count is out of the 12 lanes that can be crossed, not the 20 on the road.
    EXPECT_EQ(screen->ProbeLanesText(), "0 / 12 lanes");
}

// How the server closed the run, what it paid, and the line shown for it.
struct ClosedRow
{
    RickshawBetState State;
    // Empty when the record names no payout; a win then cannot name an amount.
    const char* Payout;
    const char* Status;
};

class RickshawScreenClosed : public Testing::RickshawWorld, public ::testing::WithParamInterface<ClosedRow>
{
};

TEST_P(RickshawScreenClosed, ARunTheServerClosedIsWordedByItsState)
{
    OpenRun();
    Cross(Safe(1, "1.0500"));
    // Coming back to the foreground makes the screen ask what became of its open run.
    App::AppLifecycle::Resumed().Raise(12.0);
    ASSERT_TRUE(client->PendingClosed);
    // The id is that of the open run; a record with another id is ignored.
    ScriptedClient::Answer(client->PendingClosed,
                           RickshawClosedBet{"42", GetParam().State, GetParam().Payout, ""});
    EXPECT_EQ(screen->ProbeStatusText(), GetParam().Status);
    EXPECT_EQ(screen->State(), RickshawBetState::Idle);
    EXPECT_FALSE(screen->ProbeSlipHidden());
    // Lane 1 had been crossed, so Ahead shows that the road was reset together with the state.
    EXPECT_EQ(KindAt(1), RickshawLaneKind::Ahead);
}

// A win without a payout gets the same neutral line as a record whose state is Idle, rather than a
// paid line with no amount.
INSTANTIATE_TEST_SUITE_P(
    States, RickshawScreenClosed,
    ::testing::Values(ClosedRow{RickshawBetState::SettledWin, "105.0000",
                                "RUN CLOSED \u2014 PAID \u20B9105.00"},
                      ClosedRow{RickshawBetState::SettledWin, "", "RUN CLOSED BY THE SERVER"},
                      ClosedRow{RickshawBetState::SettledLoss, "", "RUN CLOSED \u2014 HIT"},
                      ClosedRow{RickshawBetState::Void, "", "RUN CLOSED \u2014 STAKE RETURNED"},
                      ClosedRow{RickshawBetState::Idle, "", "RUN CLOSED BY THE SERVER"}));

// Losing trust in the link and getting it back makes the screen look again for the run and for the
// balance, as something may have changed meanwhile.
TEST_F(RickshawScreenFlow, ATrustedLinkAgainLooksForTheRunAndTheBalance)
{
    OpenRun();
    Cross(Safe(1, "1.0500"));
    // Opening already made a check, so the new one is counted from here.
    const int checks = client->OpenChecks;
    {
        // The loss lasts as long as this object, so the closing brace ends it.
        Games::Testing::ProcessBalanceTrust lost(false);
    }
    // Allows up to five frames for the new check and stops at the first that brings it.
    for (int i = 0; i < 5 && client->OpenChecks == checks; ++i)
        Frame();
    EXPECT_EQ(client->OpenChecks, checks + 1);
    EXPECT_TRUE(client->PendingBalance) << "the wallet is read again";
    ScriptedClient::Answer(client->PendingClosed, RickshawClosedBet{"42", RickshawBetState::Void, "", ""});
    EXPECT_EQ(screen->ProbeStatusText(), "RUN CLOSED \u2014 STAKE RETURNED");
}

// The same foreign record comes twice, first with no run open and then during run 42. Each time
// the screen must stay as it was.
TEST_F(RickshawScreenFlow, AClosedRecordChangesNothingWhenNoRunIsOpenOrItIsAnotherRun)
{
    Open();
    const std::string idle = screen->ProbeStatusText();
    ScriptedClient::Answer(client->PendingClosed,
                           RickshawClosedBet{"7", RickshawBetState::SettledLoss, "", ""});
    EXPECT_EQ(screen->ProbeStatusText(), idle);
    ScriptedClient::Answer(client->PendingBalance, "1000.0000");
    Press("slip-action");
    ScriptedClient::Answer(client->PendingBet, Placed());
    App::AppLifecycle::Resumed().Raise(5.0);
    ScriptedClient::Answer(client->PendingClosed,
                           RickshawClosedBet{"7", RickshawBetState::SettledLoss, "", ""});
    EXPECT_TRUE(screen->ProbeIsOpen()) << "a record of another bet is ignored";
}

TEST_F(RickshawScreenFlow, ClosingTheLayerMidCrossingDropsTheLateAnswer)
{
    OpenRun();
    Press("advance-action");
    // Takes the callback out and leaves null in its place, so that a request made after the close
    // would show up in the last check.
    auto late = std::exchange(client->PendingStep, nullptr);
    layer->Destroy();
    Frame();
    EXPECT_TRUE(client->Disposed);
    // Under AddressSanitizer a screen that kept a dangling callback fails here.
    late(Safe(1, "1.0500"));
    Frame();
    EXPECT_TRUE(client->PendingStep == nullptr) << "nothing asked again after the close";
}

// Hiding the layer lets the client and the track go; showing it builds them anew, and the run
// comes back from the server's answer and not from what the screen remembered.
TEST_F(RickshawScreenFlow, ALayerHiddenAndShownAgainPicksTheRunUpOnAFreshRoad)
{
    OpenRun();
    Cross(Safe(1, "1.0500"));
    layer->SetActive(false);
    Frame();
    EXPECT_TRUE(client->Disposed);
    // The client was disposed when the layer was hidden, so the screen is handed one again before
    // it starts.
    screen->UseClient(client);
    layer->SetActive(true);
    // The start may take some frames; the bound of ten turns a screen that does not start into a
    // failure instead of an endless loop.
    for (int i = 0; i < 10 && !screen->Started(); ++i)
        Frame();
    ASSERT_TRUE(screen->Started());
    ASSERT_TRUE(client->PendingOpen);
    ScriptedClient::Answer(client->PendingOpen, Placed("easy", 20, 1, 20));
    Frame();
    ASSERT_NE(Road(), nullptr);
    EXPECT_EQ(Road()->Parent(), Find("road")) << "the painter sits under the road again";
    EXPECT_EQ(KindAt(1), RickshawLaneKind::Crossed);
    EXPECT_EQ(KindAt(2), RickshawLaneKind::Live);
    // The new road must also take steps, not just show the old ones.
    Cross(Safe(2, "1.1000"));
    EXPECT_EQ(screen->ProbeLanesText(), "2 / 20 lanes");
}

// ---- lines and panels

TEST_F(RickshawScreenFlow, TheRailAndTrendFollowTheHistory)
{
    Open();
    EXPECT_EQ(client->HistoryLimit, 40);
    EXPECT_TRUE(Find("rail-empty")->Resolved().Display() != Platform::Ui::Display::None);
    std::vector<RickshawRunEntry> rows;
    // Runs 0 to 9 are easy and the last two hard; the first three reached lane 6 and the others
    // lane 1. That gives 12 runs in all, but 10 for the easy trend.
    for (int i = 0; i < 12; ++i)
        rows.push_back(RickshawRunEntry{std::to_string(i), i < 10 ? "easy" : "hard", i < 3 ? 6 : 1, 0,
                                        "1.2000", "", RickshawBetState::SettledWin});
    ScriptedClient::Answer(client->PendingHistory, rows);
    Frame();
    EXPECT_EQ(Find("rail-items")->ChildCount(), 10U) << "the rail shows at most ten";
    EXPECT_EQ(screen->Runs().size(), 12U);
    EXPECT_EQ(Find("rail-empty")->Resolved().Display(), Platform::Ui::Display::None);
    EXPECT_EQ(Text("trend-label"), "HOW FAR YOU GET ON EASY \u2014 10 SETTLED RUNS");
    // One bar per lane of easy.
    ASSERT_EQ(Find("trend")->ChildCount(), 20U);
    // Child 4 is lane 5, which the three runs of 6 lanes passed. Lane 1 was reached by all ten and
    // gets the top step here, is-4, while lane 7 was reached by none and keeps its base class
    // alone.
    EXPECT_TRUE(Find("trend")->ChildAt(4)->ChildAt(0)->HasClass("is-2")) << "3 of 10 reached lane 5";
    EXPECT_TRUE(Find("trend")->ChildAt(0)->ChildAt(0)->HasClass("is-4"));
    EXPECT_EQ(Find("trend")->ChildAt(6)->ChildAt(0)->Classes().size(), 1U) << "no run reached lane 7";
    Press("runs-toggle");
    EXPECT_TRUE(Root()->HasClass("is-sheet"));
    Press("runs-close");
    EXPECT_FALSE(Root()->HasClass("is-sheet"));
}

TEST_F(RickshawScreenFlow, TheWinsLineNamesAPlayerOrAnyone)
{
    Open();
    // The first field is the player's name. It is empty here, so the line has to say "A player".
    ScriptedClient::Answer(client->PendingWins,
                           std::vector<RickshawFeedRow>{{"", "250.0000", "3.10", "INR"}});
    EXPECT_TRUE(Has("social", "is-shown"));
    EXPECT_EQ(Text("social-text"), "A player just took \u20B9250.00 off this road.");
}

struct LinesRow
{
    const char* Key;
    const char* Odds;
    const char* Survival;
};

// The two lines come from static functions of the table, so no world or screen is needed.
class RickshawScreenLines : public ::testing::TestWithParam<LinesRow>
{
};

TEST_P(RickshawScreenLines, OddsAndSurvivalFollowTheTable)
{
    const RickshawDifficultyInfo& info = RickshawDifficulties::Find(std::string_view(GetParam().Key));
    EXPECT_EQ(RickshawRunScreen::OddsLine(info), GetParam().Odds);
    EXPECT_EQ(RickshawRunScreen::SurvivalLine(info), GetParam().Survival);
}

// Survival is the chance of a safe lane to the power of the lanes, turned into "1 in n" with n
// rounded up. Medium over 11 lanes: 0.875 to the 11th is about 0.230, or 1 in 4.34, shown as 5.
// Hard over 20: 1 in 315.3, shown as 316. The middle lane is half the lane count rounded down, so
// 15 lanes give lane 7.
INSTANTIATE_TEST_SUITE_P(
    Table, RickshawScreenLines,
    ::testing::Values(
        LinesRow{"easy", "Each lane hits 1 time in 20 \u00B7 20 lanes to cross",
                 "Lane 10 \u2014 about 1 run in 2 \u00B7 all 20 \u2014 1 in 3"},
        LinesRow{"medium", "Each lane hits 1 time in 8 \u00B7 22 lanes to cross",
                 "Lane 11 \u2014 about 1 run in 5 \u00B7 all 22 \u2014 1 in 19"},
        LinesRow{"hard", "Each lane hits 1 time in 4 \u00B7 20 lanes to cross",
                 "Lane 10 \u2014 about 1 run in 18 \u00B7 all 20 \u2014 1 in 316"},
        LinesRow{
            "daredevil",
            "Each lane hits 2 times in 5 \u00B7 15 lanes to cross \u00B7 two runs in five end on lane one",
            "Lane 7 \u2014 about 1 run in 36 \u00B7 all 15 \u2014 1 in 2,127"}));

// Commas between thousands belong to the number and a closing full stop does not. A message
// without digits gives no ceiling at all.
TEST(RickshawScreenTexts, TheLastNumberOfAMessageIsTheCeiling)
{
    EXPECT_EQ(RickshawRunScreen::TryLastNumber("from 10.00 to 5,000.00."), *Decimal::TryParse("5000.00"));
    EXPECT_EQ(RickshawRunScreen::TryLastNumber("2,500.00"), *Decimal::TryParse("2500.00"));
    EXPECT_EQ(RickshawRunScreen::TryLastNumber("no digits here"), std::nullopt);
}

// ---- the markers' fit

TEST_F(RickshawScreenFlow, MarkersTakeTheLargestSizeTheirRungFitsAndTheFarKerbAlwaysShows)
{
    Open();
    screen->ProbeLayOutRoad(390, 500);
    Frame();
    const RickshawRoadArt* road = Road();
    // The sizes are read from the style sheet's resolved values, so the test holds when the fonts
    // change.
    const auto farSize = Root()->Q<Platform::Ui::Element>({}, "rr-screen__step--far")->Resolved().FontSize();
    const auto nearSize =
        Root()->Q<Platform::Ui::Element>({}, "rr-screen__step--near")->Resolved().FontSize();
    // With a size of 0 no rung would be too low for a line, and the hidden case could not arise.
    ASSERT_GT(farSize, 0);
    bool sawHidden = false, sawNear = false;
    // The last lane is left out, since its marker is shown whatever the height of its rung.
    for (int lane = 1; lane < 20; ++lane) {
        Platform::Ui::Element* marker = Find("lane-" + std::to_string(lane));
        const float h = road->RungBoxAt(lane).Height;
        // A rung lower than one line of the smallest text hides its marker; one that holds a line
        // of the largest must use that. Heights in between are left unchecked here.
        if (h < farSize * RickshawRunScreen::LineBox) {
            sawHidden = true;
            EXPECT_EQ(marker->Resolved().Display(), Platform::Ui::Display::None) << lane;
        } else if (h >= nearSize * RickshawRunScreen::LineBox) {
            sawNear = true;
            EXPECT_TRUE(marker->HasClass("is-near")) << lane;
            EXPECT_FALSE(marker->HasClass("is-mid")) << lane;
        }
    }
    // Keeps the loop honest: without it the test would pass even if neither branch had run.
    EXPECT_TRUE(sawHidden && sawNear) << "a road this size has both near and hidden markers";
    EXPECT_TRUE(Has("lane-20", "is-kerb"));
    EXPECT_NE(Find("lane-20")->Resolved().Display(), Platform::Ui::Display::None);
}

// The camera lays the markers out again on each tick it moves: a marker at a fraction of a pixel
// draws its box and texts again where one on whole pixels is composed from what it drew.
TEST_F(RickshawScreenFlow, MarkersLieOnWholePixelsOverTheirRungsWithOneSizeClass)
{
    Open();
    // The second size has fractions, so rungs fall between pixels and a marker that skipped
    // rounding would be seen.
    for (const auto& [width, height] : {std::pair{390.0f, 500.0f}, std::pair{411.5f, 533.3f}}) {
        screen->ProbeLayOutRoad(width, height);
        Frame();
        const RickshawRoadArt* road = Road();
        int shown = 0;
        for (int lane = 1; lane <= 20; ++lane) {
            Platform::Ui::Element* marker = Find("lane-" + std::to_string(lane));
            if (marker->Resolved().Display() == Platform::Ui::Display::None) continue;
            ++shown;
            const Platform::Ui::Rect at = marker->Layout();
            const Platform::Ui::Rect rung = road->RungBoxAt(lane);
            // A value equal to its own rounding is whole; the comparison is exact on purpose.
            for (const float v : {at.X, at.Y, at.Width, at.Height})
                EXPECT_EQ(v, std::round(v)) << "lane " << lane << " at " << width << " x " << height;
            // Rounding moves the left edge by half a pixel at most. The bottom is the sum of a
            // rounded top and a rounded height, so it may be off by twice that.
            EXPECT_NEAR(at.X, rung.X, 0.5f) << lane;
            EXPECT_NEAR(at.Bottom(), rung.Bottom(), 1.0f) << lane;
            // Counts the size classes, so a marker that keeps its old class beside the new one
            // fails, as does one with none.
            int classes = 0;
            for (const char* cls : {"is-near", "is-mid", "is-far", "is-kerb"})
                classes += marker->HasClass(cls) ? 1 : 0;
            EXPECT_EQ(classes, 1) << "lane " << lane;
        }
        // Hidden markers are skipped above, so this makes sure that some were really measured.
        EXPECT_GT(shown, 2) << width << " x " << height;
    }
}

} // namespace
} // namespace Casino::Games::RickshawRun
