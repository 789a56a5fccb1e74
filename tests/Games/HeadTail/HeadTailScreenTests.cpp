// The heads or tails screen on the manual clock over a scripted client: the start, the run and
// stake controls, the settle guard as a table of arrival times, the coin reveal (hits, the first
// miss and after, a row resized to the flips, an incomplete answer abandoned, a fast beat of 0),
// the refusals' texts, the history, the balance mends and the screen going away mid-flight.
#include "HeadTailTestWorld.h"

#include "Games/HeadTail/HeadTailRules.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::HeadTail::Testing {
namespace {

using Client::Feel::GameSound;
using Kind = Games::Testing::RecordingFeedback::Kind;
using Calls = std::vector<std::string>;
using Platform::Ui::Element;

using HeadTailScreenStart = HeadTailWorld;

// The scripted client keeps each callback it is given until the test answers it. The screen is
// therefore seen here before any read has come back, and it must already be usable.
TEST_F(HeadTailScreenStart, OneHeadsCallWithItsOddsAndTheReadsAsked)
{
    Open();
    EXPECT_EQ(screen->ProbeCoinCount(), 1);
    EXPECT_EQ(screen->ProbeCoinFace(0), "Heads");
    EXPECT_EQ(Text("streak-value"), "1");
    EXPECT_EQ(screen->ProbeHeadlineLabel(), "1 CALL");
    EXPECT_EQ(screen->ProbeHeadlineMult(), "1 in 2");
    EXPECT_EQ(screen->ProbeRibbon(), "CALLED  H");
    EXPECT_EQ(client->HistoryLimit, 20);
    EXPECT_TRUE(client->PendingBounds && client->PendingWin)
        << "bounds and the latest win are asked at start";
    // A run cannot be shorter than one call, so minus starts out disabled.
    EXPECT_FALSE(Enabled("streak-minus"));
    EXPECT_TRUE(Enabled("streak-plus"));
    EXPECT_EQ(feedback->Armed, 1);
}

TEST_F(HeadTailScreenStart, BoundsRaiseTheStakeWithABumpAndAPulse)
{
    Open();
    // Opening may have left cues of its own, so the count is taken first and one more is expected.
    const std::size_t before = feedback->Cues.size();
    // Exchange takes the callback out and leaves null behind, so the same request cannot be
    // answered twice. The starting stake of 100 lies under the new minimum of 150 and is lifted to
    // it.
    std::exchange(client->PendingBounds, nullptr)("150.0000", "5000.0000");
    EXPECT_EQ(screen->Stake(), Platform::Decimal(150));
    EXPECT_EQ(Text("slip-amount"), "150.00");
    EXPECT_TRUE(Has("slip-amount", "is-bumped"));
    ASSERT_EQ(feedback->Cues.size(), before + 1);
    EXPECT_EQ(feedback->Cues.back().What, Kind::Pulse);
    // The bump class lasts one fast beat. The extra 32 ms are two frames of 16 for its removal to
    // show.
    Run(FastMs() + 32);
    EXPECT_FALSE(Has("slip-amount", "is-bumped"));
}

using HeadTailRunControls = HeadTailWorld;

TEST_F(HeadTailRunControls, LengthControlsClampAndLengtheningCopiesTheLastCall)
{
    Open();
    Press("streak-plus");
    // The second coin is turned to tails so that the next plus shows which call is copied.
    screen->ProbeTapCoin(1);
    EXPECT_EQ(screen->ProbePayload(), (Calls{"heads", "tails"}));
    Press("streak-plus");
    EXPECT_EQ(screen->ProbePayload(), (Calls{"heads", "tails", "tails"}));
    // The run stands at three, so seven presses reach ten and the other five must do nothing.
    for (int i = 0; i < 12; ++i)
        Press("streak-plus");
    EXPECT_EQ(screen->ProbePayload().size(), 10U);
    EXPECT_FALSE(Enabled("streak-plus"));
    EXPECT_EQ(screen->ProbeHeadlineMult(), "1 in 1,024");
    const std::size_t cues = feedback->Cues.size();
    // The probe asks for eleven directly, without the plus button, which is disabled by now. So
    // the limit has to hold in the run itself and not just in the button.
    screen->ProbeSetCount(11);
    EXPECT_EQ(feedback->Cues.size(), cues) << "a plus at ten neither changes the run nor plays";
    EXPECT_EQ(screen->ProbeCoinCount(), 10);
}

TEST_F(HeadTailRunControls, PresetsAndCoinTapsTickAndRebuildTheRow)
{
    Open();
    screen->ProbeSetCount(4);
    // Setting the length leaves cues behind, and they would spoil the count of ticks below.
    feedback->Cues.clear();
    screen->ProbePreset("mix");
    EXPECT_EQ(screen->ProbePayload(), (Calls{"heads", "tails", "heads", "tails"}));
    EXPECT_EQ(screen->ProbeRibbon(), "CALLED  H \u00b7 T \u00b7 H \u00b7 T");
    EXPECT_EQ(screen->ProbeCoinFace(1), "Tails");
    // The second "mix" changes no call and still ticks, while "bogus" is no preset and stays
    // silent. That makes two ticks for three presses.
    screen->ProbePreset("mix");
    screen->ProbePreset("bogus");
    EXPECT_EQ(Count(Kind::Sound, GameSound::Button), 2U) << "a preset ticks even when no call changes";
    for (const auto& cue : feedback->Cues)
        if (cue.What == Kind::Sound) {
            EXPECT_FLOAT_EQ(cue.Volume, HeadTailScreen::CallTickLevel);
        }
    screen->ProbePreset("tails");
    EXPECT_EQ(screen->ProbePayload(), Calls(4, "tails"));
}

// Start is walked to with the buttons, and Stake is the text on the slip with its two decimals.
struct StakeRow
{
    const char* Why;
    const char* Button;
    const char* Start;
    const char* Balance;
    const char* Stake;
};

// The world is a fixture already, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class HeadTailStakeButtons : public HeadTailWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(HeadTailStakeButtons, GoThroughTheClamp)
{
    const StakeRow& row = GetParam();
    Open(row.Balance);
    // The bounds are answered before any press, so every row plays between 10 and 1000.
    std::exchange(client->PendingBounds, nullptr)("10.0000", "1000.0000");
    Press("slip-plus");
    Press("slip-minus");
    // Get to the starting stake with the buttons the player has.
    while (screen->Stake() < Platform::Decimal::Parse(row.Start))
        Press("slip-plus");
    // Start has to be a stake that the steps reach. A value between two steps would leave the walk
    // below it, and one under the minimum or above the cap would keep a loop running forever.
    while (screen->Stake() > Platform::Decimal::Parse(row.Start))
        Press("slip-minus");
    Press(row.Button);
    EXPECT_EQ(Text("slip-amount"), row.Stake);
}

// Doubling 300 asks for 600 and is held at the balance of 450. Max gives the smaller of balance
// and maximum: 300 against 1000 gives 300, and 5000 against 1000 gives 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTailStakeButtons,
    ::testing::Values(
        StakeRow{"half of fifteen goes to the minimum", "slip-half", "20", "1000.0000", "10.00"},
        StakeRow{"double is capped by the balance", "slip-double", "300", "450.0000", "450.00"},
        StakeRow{"max offers the balance under the maximum", "slip-max", "100", "300.0000", "300.00"},
        StakeRow{"max offers the maximum under the balance", "slip-max", "100", "5000.0000", "1000.00"},
        StakeRow{"plus one hundred", "slip-plus100", "100", "1000.0000", "200.00"},
        StakeRow{"minus stops at the minimum", "slip-minus", "10", "1000.0000", "10.00"}),
    TestNames::From(&StakeRow::Why));

// ---- the settle guard

struct GuardRow
{
    const char* Why;
    int64_t AnswerAtMs; // after the tap
};

class HeadTailSettleGuard : public HeadTailWorld, public ::testing::WithParamInterface<GuardRow>
{
};

// The result may be applied when both the beat has passed and the answer is in, whichever comes
// last. The loop steps the clock by single frames so that settling too early is caught at the
// frame where it happens.
TEST_P(HeadTailSettleGuard, AppliesOnceAtTheLaterOfBeatAndAnswer)
{
    Open();
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    const int64_t answerAt = GetParam().AnswerAtMs;
    const int64_t beat = RevealMs();
    int64_t spent = 0;
    bool answered = false;
    // Three frames more than the later moment leave room for the settlement itself.
    while (spent < std::max(answerAt, beat) + 48) {
        // The answer goes in at the first frame boundary at or after its time: 600 is delivered at
        // 608, the 38th frame.
        if (!answered && spent >= answerAt) {
            client->AnswerBet(Answer({"heads"}, {"heads"}, true, "1.9400", "1094.0000"));
            answered = true;
        }
        // Judged before the frame runs, by the time it will end at. The frame that reaches the
        // later moment is not checked, since it may settle within it.
        const bool before = spent + 16 < std::max(answerAt, beat);
        Frame(16);
        spent += 16;
        if (before) {
            EXPECT_EQ(screen->State(), HeadTailBetState::Flipping) << "settled early at " << spent << " ms";
        }
    }
    EXPECT_EQ(screen->State(), HeadTailBetState::Settled);
    EXPECT_EQ(screen->ProbeHistoryCount(), 1) << "applied once";
    EXPECT_EQ(screen->ProbeStatus(), "1 OF 1 CALLED");
    // Running on shows that neither the beat nor the answer applies the result a second time.
    // Another pass would add a second history chip.
    Run(2000);
    EXPECT_EQ(screen->ProbeHistoryCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, HeadTailSettleGuard,
                         ::testing::Values(GuardRow{"an answer at once waits for the beat", 0},
                                           GuardRow{"an answer just before the beat", 600},
                                           GuardRow{"an answer long after the beat ends it at once", 2000}),
                         TestNames::From(&GuardRow::Why));

// This one shares the parameterised fixture but is a plain TEST_F, so it must not call GetParam,
// which has no value here.
TEST_F(HeadTailSettleGuard, ALateAnswerFindsTheCoinsTumblingAndTheToneAtItsTop)
{
    Open();
    screen->ProbeSetCount(3);
    Press("slip-action");
    // The beat is over by 500 ms and no answer was given. The coins keep tumbling, the tone is
    // held at its ceiling and does not rise on, and the slip stays locked.
    Run(RevealMs() + 500);
    EXPECT_EQ(screen->ProbeCoinState(0), "spinning");
    ASSERT_TRUE(feedback->Looping());
    EXPECT_EQ(feedback->Loop().Sound, GameSound::Rising);
    EXPECT_NEAR(feedback->Loop().Pitch, HeadTailScreen::RisePitchCeil, 1e-4);
    EXPECT_NEAR(feedback->Loop().Volume, HeadTailScreen::RiseVolumeCeil, 1e-4);
    EXPECT_TRUE(screen->ProbeDockLocked());
    EXPECT_TRUE(Has("slip", "is-loading"));
    EXPECT_FALSE(Enabled("slip-action"));
}

// ---- the reveal

using HeadTailReveal = HeadTailWorld;

TEST_F(HeadTailReveal, ABrokenRunMarksTheHitTheStruckMissAndTheCoinsAfter)
{
    Open();
    screen->ProbeSetCount(3);
    // Tapping the last coin gives heads, heads, tails against flips of heads, tails, tails. The
    // third flip matches its call, yet it must read as "after" and not as a hit, because the run
    // broke before it.
    screen->ProbeTapCoin(2);
    ASSERT_EQ(screen->ProbePayload(), (Calls{"heads", "heads", "tails"}));
    Press("slip-action");
    // The answer is in at once, so the beat alone decides when the first coin lands.
    client->AnswerBet(Answer({"heads", "heads", "tails"}, {"heads", "tails", "tails"}, false));
    // One frame past the beat lands the first coin. Each following coin takes one fast beat more,
    // so the test can look at the row between landings.
    Run(RevealMs() + 16);
    EXPECT_EQ(screen->ProbeCoinState(0), "landed hit");
    EXPECT_EQ(screen->ProbeStatus(), "FLIP 1 OF 3");
    Run(FastMs());
    EXPECT_EQ(screen->ProbeCoinState(1), "landed miss");
    EXPECT_TRUE(screen->ProbeCoinStruck(1));
    EXPECT_FALSE(feedback->Looping()) << "the first miss stops the tone";
    // Enough time for the last coin and for the settlement behind it.
    Run(3 * FastMs());
    EXPECT_EQ(States(), "landed hit | landed miss | landed after");
    // A coin after the miss still turns to the face that was flipped.
    EXPECT_EQ(screen->ProbeCoinFace(2), "Tails");
    EXPECT_EQ(screen->ProbeStatus(), "MISSED AT FLIP 2");
    EXPECT_TRUE(Has("status", "ht-screen__status--loss"));
    EXPECT_EQ(screen->ProbeHeadlineLabel(), "STREAK BROKEN");
    EXPECT_TRUE(screen->ProbeHeadlineLost());
    EXPECT_EQ(Count(Kind::Sound, GameSound::BustThump), 1U);
    EXPECT_EQ(Count(Kind::Sound, GameSound::ChipPlace), 1U)
        << "a hit ticks; the coin after the miss is silent";
    for (const auto& cue : feedback->Cues) {
        if (cue.What == Kind::Sound && cue.Sound == GameSound::ChipPlace) {
            EXPECT_FLOAT_EQ(cue.Volume, HeadTailScreen::LandTickLevel);
        }
        if (cue.What == Kind::Sound && cue.Sound == GameSound::BustThump) {
            EXPECT_FLOAT_EQ(cue.Volume, 1.0f);
        }
    }
    // Other pulses may be among the cues, so the test looks for one medium pulse and does not fix
    // its place.
    const bool medium = std::any_of(feedback->Cues.begin(), feedback->Cues.end(), [](const auto& cue) {
        return cue.What == Kind::Pulse &&
               cue.Strength == static_cast<int>(Client::Feel::HapticStrength::Medium);
    });
    EXPECT_TRUE(medium) << "the miss lands with a medium pulse";
    EXPECT_EQ(screen->ProbeHistoryTop(), "3");
    EXPECT_EQ(Text("slip-action-label"), "FLIP AGAIN");
}

TEST_F(HeadTailReveal, FiveCallsAnsweredWithTwoFlipsShrinkTheRow)
{
    Open();
    screen->ProbeSetCount(5);
    // The reveal has one coin for each flip, so the row goes from five to two. The ribbon is built
    // from the calls and still shows all five.
    Play(Answer(Calls(5, "heads"), {"heads", "tails"}, false));
    EXPECT_EQ(screen->ProbeCoinCount(), 2);
    EXPECT_EQ(screen->ProbeRibbon(), "CALLED  H \u00b7 H \u00b7 H \u00b7 H \u00b7 H");
    EXPECT_EQ(screen->ProbeStatus(), "MISSED AT FLIP 2");
    EXPECT_EQ(screen->State(), HeadTailBetState::Settled);
    const Calls before = screen->ProbePayload();
    // The row no longer matches the calls coin for coin, so a tap must not change the payload.
    screen->ProbeTapCoin(0);
    EXPECT_EQ(screen->ProbePayload(), before) << "a row resized to the flips takes no taps";
}

TEST_F(HeadTailReveal, AHeldRunCelebratesAndPaysIntoTheBalance)
{
    Open();
    screen->ProbeSetCount(3);
    // 100 at 7.76 pays 776. The balance shown afterwards is the 1676 from the reply.
    Play(Answer(Calls(3, "heads"), Calls(3, "heads"), true, "7.7600", "1676.0000"));
    EXPECT_EQ(screen->ProbeStatus(), "3 OF 3 CALLED");
    EXPECT_EQ(screen->ProbeHeadlineLabel(), "STREAK HELD");
    EXPECT_EQ(screen->ProbeHeadlineMult(), "7.76\u00d7");
    EXPECT_FALSE(screen->ProbeHeadlinePay().empty());
    EXPECT_TRUE(screen->ProbeHeadlineWon());
    EXPECT_TRUE(Has("headline-mult", "mult--high"));
    // The shower at its own level, then the celebration's own win sounds.
    const auto shower = std::find_if(feedback->Cues.begin(), feedback->Cues.end(), [](const auto& cue) {
        return cue.What == Kind::Sound && cue.Sound == GameSound::CoinShower;
    });
    // Without a shower the iterator is the end of the list and must not be read, so the test stops
    // here.
    ASSERT_NE(shower, feedback->Cues.end());
    EXPECT_FLOAT_EQ(shower->Volume, HeadTailScreen::CoinShowerLevel);
    EXPECT_GE(Count(Kind::Sound, GameSound::WinChime), 1U);
    EXPECT_EQ(screen->ProbeHistoryTop(), "3 \u00b7 7.76\u00d7");
    EXPECT_EQ(screen->Balance(), Platform::Decimal(1676));
    // The dock stays folded while the win is celebrated and is given back after the hold.
    Run(3000);
    EXPECT_FALSE(screen->ProbeDockLocked()) << "unfolded after the hold";
}

TEST_F(HeadTailReveal, AReplyWithoutABalanceLeavesTheShownOne)
{
    Open("740.0000");
    // The last argument is the balance, and an empty one means that the reply had none. Reading it
    // as zero would wipe the 740 on show.
    Play(Answer({"heads"}, {"tails"}, false, "0.0000", ""));
    ASSERT_TRUE(screen->Balance().has_value());
    EXPECT_EQ(*screen->Balance(), Platform::Decimal(740));
}

TEST_F(HeadTailReveal, AFastBeatOfZeroTumblesNothingAndLandsEveryCoinInOneStep)
{
    Open();
    // The rule takes effect once the root has the class no-fast, and sets the fast transition to 0
    // ms. The screen's fast beat is expected to follow the style.
    Root()->AddStyleSheet(
        Platform::Ui::StyleSheet::Parse(".no-fast .timing--fast { transition-duration: 0ms; }", "t.css"));
    Root()->AddClass("no-fast");
    screen->ProbeSetCount(4);
    // One frame lets the new style resolve before the flip starts and needs the beat.
    Frame();
    Press("slip-action");
    // Four frames in, the coin has no state at all, so neither the tumbling nor the tone began.
    Run(64);
    EXPECT_EQ(screen->ProbeCoinState(0), "");
    EXPECT_FALSE(feedback->Looping());
    EXPECT_EQ(Count(Kind::LoopStart, {}), 0U);
    client->AnswerBet(Answer(Calls(4, "heads"), Calls(4, "heads"), true, "15.5200", "2452.0000"));
    // Together with the 64 ms already run this passes the beat. With no time between landings, all
    // four coins land and settle within it.
    Run(RevealMs());
    EXPECT_EQ(screen->State(), HeadTailBetState::Settled);
    EXPECT_EQ(States(), "landed hit | landed hit | landed hit | landed hit");
}

// The calls and flips of an answer that HeadTailRules::Complete turns down. "No calls" belongs
// here too, since one flip is already more than zero calls.
struct IncompleteRow
{
    const char* Why;
    Calls Called;
    Calls Flipped;
};

class HeadTailIncomplete : public HeadTailWorld, public ::testing::WithParamInterface<IncompleteRow>
{
};

// Such an answer gives nothing to show as won or lost, so the screen goes back to Idle with an
// error. It must not reach Settled, and no chip may enter the history.
TEST_P(HeadTailIncomplete, IsAbandonedWithoutAGuess)
{
    Open();
    screen->ProbeSetCount(2);
    Play(Answer(GetParam().Called, GetParam().Flipped, false));
    EXPECT_EQ(screen->State(), HeadTailBetState::Idle);
    EXPECT_EQ(screen->ProbeError(), HeadTailRules::kIncomplete);
    EXPECT_TRUE(Has("slip", "is-error"));
    // The player's own run of two survives, so the bet can be placed again without setting it up
    // anew.
    EXPECT_EQ(screen->ProbeCoinCount(), 2) << "rebuilt from the calls";
    EXPECT_EQ(screen->ProbeCoinState(0), "");
    EXPECT_EQ(screen->ProbeStatus(), "TAP A COIN TO TURN ITS CALL");
    EXPECT_FALSE(feedback->Looping()) << "no tone left playing";
    EXPECT_FALSE(screen->ProbeDockLocked());
    EXPECT_EQ(screen->ProbeHistoryCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadTailIncomplete,
                         ::testing::Values(IncompleteRow{"three flips for two calls",
                                                         {"heads", "heads"},
                                                         {"heads", "heads", "heads"}},
                                           IncompleteRow{"no flips", {"heads", "heads"}, {}},
                                           IncompleteRow{"no calls", {}, {"heads"}}),
                         TestNames::From(&IncompleteRow::Why));

struct ErrorRow
{
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class HeadTailRefusals : public HeadTailWorld, public ::testing::WithParamInterface<ErrorRow>
{
};

TEST_P(HeadTailRefusals, ShowTheTableText)
{
    Open();
    Play(Refused(GetParam().Code, GetParam().Message));
    EXPECT_EQ(screen->ProbeError(), GetParam().Text);
    EXPECT_EQ(screen->State(), HeadTailBetState::Idle);
    EXPECT_TRUE(Enabled("slip-action"));
    // The run is changed after the refusal, because an edit could easily clear the text before the
    // player has read it.
    screen->ProbeSetCount(2);
    EXPECT_EQ(screen->ProbeError(), GetParam().Text) << "a run edit leaves the error";
}

// An unknown code gets the general text, and the message sent with it is not shown.
INSTANTIATE_TEST_SUITE_P(
    Codes, HeadTailRefusals,
    ::testing::Values(ErrorRow{"stake_out_of_range", "This table takes stakes from 10.00 to 10000.00.",
                               "This table takes stakes from 10.00 to 10000.00."},
                      ErrorRow{"stake_out_of_range", std::nullopt,
                               "That stake is outside this game's limits."},
                      ErrorRow{"mystery_code", "whatever", "Something went wrong. Try again."}),
    TestNames::From([](const ErrorRow& row) {
        // stake_out_of_range is listed twice, so the name also tells whether a message came with
        // it.
        return std::string(row.Code) + (row.Message ? "_said" : "");
    }));

// A cancelled request is no failure the player has to hear about. The screen still has to leave
// the flipping state, or the slip would stay locked.
TEST_F(HeadTailRefusals, AStoppedRequestShowsNothing)
{
    Open();
    Play(Refused("cancelled"));
    EXPECT_EQ(screen->ProbeError(), "");
    EXPECT_EQ(screen->State(), HeadTailBetState::Idle);
}

using HeadTailBalanceGate = HeadTailWorld;

// The screen compares the stake with a balance it knows and refuses by itself, so no request
// leaves.
TEST_F(HeadTailBalanceGate, AKnownShortBalanceRefusesAndAnUnknownOneDoesNot)
{
    Open("50.0000");
    Press("slip-action");
    EXPECT_FALSE(client->PendingBet) << "100 over a known 50";
    EXPECT_EQ(screen->ProbeError(), "Not enough balance for this bet.");
    screen.reset();
}

TEST_F(HeadTailBalanceGate, AnUnknownBalanceLeavesTheBetToTheServer)
{
    Open(std::nullopt);
    // An unknown balance is shown as a dash and not as 0.00, in line with the bet going through
    // below.
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    Press("slip-action");
    EXPECT_TRUE(client->PendingBet) << "an unread balance is not zero";
    EXPECT_EQ(client->Bets.at(0).Stake, "100.0000");
}

TEST_F(HeadTailBalanceGate, AGuestOutsideDemoIsAskedToSignInAndNothingElseChanges)
{
    int asked = 0;
    // Set before Open, so the screen has it from the start. Returning false means that the player
    // did not get a session.
    context.DemandSession = [&] {
        ++asked;
        return false;
    };
    Open();
    // Cleared after opening, so the empty list below speaks for the press alone.
    feedback->Cues.clear();
    Press("slip-action");
    // Asked exactly once, and before the lock, the tick and the tone, so that there is nothing to
    // undo when the answer is no.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(client->PendingBet);
    EXPECT_EQ(screen->State(), HeadTailBetState::Idle);
    EXPECT_FALSE(screen->ProbeDockLocked());
    EXPECT_EQ(screen->ProbeError(), "");
    EXPECT_TRUE(feedback->Cues.empty()) << "no tick, no pulse, no tone";
}

// The bet is already on its way with the old stake and calls. If they could change now, the reveal
// would no longer match what was sent.
TEST_F(HeadTailBalanceGate, AStakeRequestWhileFlippingChangesNothing)
{
    Open();
    Press("slip-action");
    feedback->Cues.clear();
    Press("slip-double");
    screen->ProbeSetCount(4);
    EXPECT_EQ(screen->Stake(), Platform::Decimal(100));
    EXPECT_EQ(screen->ProbePayload().size(), 1U);
    EXPECT_EQ(Count(Kind::Pulse, {}), 0U);
}

TEST_F(HeadTailBalanceGate, AfterASettlementAStakeChangeReturnsToIdleKeepingTheLandedCoins)
{
    Open();
    Play(Answer({"heads"}, {"tails"}, false));
    // Any edit of the stake ends the settled state. The texts return to those of a new bet, but
    // the coins keep the last result on show.
    Press("slip-plus");
    EXPECT_EQ(screen->State(), HeadTailBetState::Idle);
    EXPECT_EQ(screen->ProbeStatus(), "TAP A COIN TO TURN ITS CALL");
    EXPECT_EQ(screen->ProbeHeadlineLabel(), "1 CALL");
    EXPECT_EQ(screen->ProbeCoinState(0), "landed miss");
    // The coin shows the flipped tails while the call behind it is still heads.
    EXPECT_EQ(screen->ProbeCoinFace(0), "Tails");
    screen->ProbeTapCoin(0);
    // The tap turns the call from heads to tails. It does not start from the face on show, which
    // would give heads. The landed state goes with the same tap.
    EXPECT_EQ(screen->ProbePayload(), (Calls{"tails"})) << "a row that kept its length toggles";
    EXPECT_EQ(screen->ProbeCoinState(0), "");
}

// ---- history

using HeadTailHistoryRail = HeadTailWorld;

TEST_F(HeadTailHistoryRail, SeedsTwentyPushesNewestFirstAndReadsVoidAsVoid)
{
    Open();
    EXPECT_TRUE(Find("ht-history-empty")->Resolved().Display() != Platform::Ui::Display::None);
    std::vector<HeadTailPast> rows;
    // 25 rows arrive although 20 were asked for, so the screen has to make the cut itself.
    for (int i = 0; i < 25; ++i)
        rows.push_back({i % 10 + 1, false, "0.0000", {}, false});
    // The first row is marked by a void, which shows that the seed keeps its order with the newest
    // on top.
    rows[0] = {4, false, "1.0000", {}, true};
    std::exchange(client->PendingHistory, nullptr)(rows);
    // The display is read from resolved style, which needs a frame after the change.
    Frame();
    EXPECT_EQ(screen->ProbeHistoryCount(), 20);
    EXPECT_EQ(screen->ProbeHistoryTop(), "4 \u00b7 VOID");
    EXPECT_TRUE(Find("ht-history-empty")->Resolved().Display() == Platform::Ui::Display::None);
    Play(Answer({"heads"}, {"heads"}, true, "1.9400", "1094.0000"));
    // The new chip goes in at the top and one leaves at the other end, so the count stays at 20.
    EXPECT_EQ(screen->ProbeHistoryCount(), 20) << "the oldest goes";
    EXPECT_EQ(screen->ProbeHistoryTop(), "1 \u00b7 1.94\u00d7");
}

TEST_F(HeadTailHistoryRail, TheSocialLineShowsOnlyANamedWin)
{
    Open();
    // The values are name, payout, currency and present. The line needs both a name and the
    // present flag, so each of the two later cases takes one of them away.
    screen->ProbeSocial({"Asha", "400.0000", "INR", true});
    EXPECT_TRUE(screen->ProbeSocialShown());
    EXPECT_NE(Text("social").find("Asha won "), std::string::npos);
    EXPECT_NE(Text("social").find(" here"), std::string::npos);
    screen->ProbeSocial({"", "400.0000", "INR", true});
    EXPECT_FALSE(screen->ProbeSocialShown());
    screen->ProbeSocial({"Asha", "400.0000", "INR", false});
    EXPECT_FALSE(screen->ProbeSocialShown());
}

// ---- fitting the coin row

using HeadTailFitting = HeadTailWorld;

TEST_F(HeadTailFitting, CoinsTakeTheLargestSquareAndATooShortTableGoesTightAndStaysSo)
{
    Open();
    Element* table = Find("table");
    const float roomy = screen->CoinSide();
    ASSERT_GT(roomy, 40.0f) << "one coin fills the table";
    // The side the screen reports must also be the one laid out, or the fit and the picture would
    // drift apart.
    EXPECT_FLOAT_EQ(Coins().at(0)->Resolved().Width(), roomy);
    screen->ProbeSetCount(10);
    // The side is measured from layout, so it is read after a frame has run.
    Frame();
    const float ten = screen->CoinSide();
    EXPECT_LT(ten, roomy);
    EXPECT_FALSE(Root()->HasClass(HeadTailScreen::TightClass));

    // Too short for two rows of floor-sized coins: the floor side, and the tight layout.
    table->Style().Set(Platform::Ui::PropertyId::MaxHeight,
                       Platform::Ui::StyleValue(Platform::Ui::Length::Px(90)));
    // Two frames give the new height time to be laid out and the fit that follows from it time to
    // settle.
    Frame();
    Frame();
    EXPECT_TRUE(Root()->HasClass(HeadTailScreen::TightClass));
    // The floor side is read from the resolved height of an element in the tree, so the
    // expectation follows the style and holds no number of its own.
    EXPECT_FLOAT_EQ(screen->CoinSide(), Find("coin-floor")->Resolved().Height());

    // Taller again: the height measured before going tight did not hold the rows, so it stays.
    table->Style().Clear(Platform::Ui::PropertyId::MaxHeight);
    Frame();
    Frame();
    EXPECT_TRUE(Root()->HasClass(HeadTailScreen::TightClass));
}

// ---- the inspection surface on a tree of its own

TEST(HeadTailProbe, BuildsOnAGivenTreeWithoutAClientAndSettlesAResult)
{
    // No world, client or clock here, so everything below has to work through the probes alone.
    auto screen = std::make_shared<HeadTailScreen>();
    // The null check comes before any state is built, so the same screen can be used for the real
    // build below.
    EXPECT_THROW(screen->ProbeBuild(nullptr), Platform::ArgumentNullException);
    auto root = std::make_shared<Element>();
    // These are the names the screen is given to find. The texts further down need real Labels,
    // since a plain element has no text to set.
    for (const char* name : {"table", "coins", "ribbon", "headline", "dock", "slip", "ht-history-items"}) {
        auto child = std::make_shared<Element>();
        child->SetName(name);
        root->Add(child);
    }
    for (const char* name : {"status", "headline-label", "headline-mult", "headline-pay", "slip-error"}) {
        auto label = std::make_shared<Platform::Ui::Label>();
        label->SetName(name);
        root->Add(label);
    }
    screen->ProbeBuild(root);
    EXPECT_EQ(screen->ProbeCoinCount(), 1);
    EXPECT_TRUE(screen->ProbeCoinIsArt(0));
    // There is one coin, so index 1 is already past the end. The probes answer false or "missing"
    // for such an index and do not throw.
    EXPECT_FALSE(screen->ProbeCoinIsArt(1));
    EXPECT_EQ(screen->ProbeCoinState(4), "missing");
    EXPECT_EQ(screen->ProbeCoinFace(4), "missing");
    EXPECT_EQ(screen->ProbeHeadlineLabel(), "1 CALL");
    screen->ProbeSetCount(2);
    screen->ProbeTapCoin(0);
    EXPECT_EQ(screen->ProbePayload(), (Calls{"tails", "heads"}));
    // Puts the screen into its flipping look without a bet, which would need a client.
    screen->ProbeLock();
    EXPECT_TRUE(screen->ProbeDockLocked());
    EXPECT_EQ(screen->ProbeHeadlineLabel(), "FLIPPING");
    // Settles at once, with no beat to wait for. The second call is heads and the flip tails, a
    // miss at index 1, which the status counts from one as flip 2.
    screen->ProbeSettle(Answer({"tails", "heads"}, {"tails", "tails"}, false));
    EXPECT_EQ(screen->ProbeStatus(), "MISSED AT FLIP 2");
    EXPECT_TRUE(screen->ProbeHeadlineLost());
    EXPECT_EQ(screen->ProbeHistoryCount(), 1);
    EXPECT_EQ(screen->ProbeCoinState(1), "landed miss");
}

// ---- leaving

using HeadTailLeaving = HeadTailWorld;

TEST_F(HeadTailLeaving, DisablingMidFlightDisposesTheClientStopsTheToneAndDropsTheAnswer)
{
    Open();
    Press("slip-action");
    Run(100);
    ASSERT_TRUE(feedback->Looping());
    // A copy of the callback is kept, so it can still be called once the screen has gone, whatever
    // the client does with its own.
    auto pending = client->PendingBet;
    // Switching the layer off is how the screen leaves here. The client and the tone must both
    // stop within this call, as no frame runs before the checks.
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_FALSE(feedback->Looping());
    pending(Answer({"heads"}, {"heads"}, true, "1.9400", "1094.0000"));
    // Runs past the beat, so an answer that was merely held back, and not dropped, would show up
    // in the history.
    Run(RevealMs() + 200);
    EXPECT_EQ(screen->ProbeHistoryCount(), 0) << "a late answer changes nothing";
}

} // namespace
} // namespace Casino::Games::HeadTail::Testing
