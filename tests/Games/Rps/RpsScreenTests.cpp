// The rock-paper-scissors screen on the manual clock over a scripted client: the choices (markets,
// throws, per-round slots), the stake rule, the gate (reply first, beat first, a failure), the
// rounds landing, the pips and their replay, the settlement, the balance mends and the reduced
// motion path, and demo play.
#include "RpsTestWorld.h"

#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/Rps/RpsDuelElement.h"
#include "Games/Rps/RpsTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Rps::Testing {
namespace {

using Client::Feel::GameSound;
using Kind = Games::Testing::RecordingFeedback::Kind;
using Platform::Decimal;
using Throws = std::vector<std::string>;

using RpsChoices = RpsWorld;

// Each throw writes the active slot and steps to the next: paper goes to slot 1, scissors to slot
// 2, rock to slot 3, and the step after that wraps to the first.
TEST_F(RpsChoices, PerRoundSlotsFillInTurnAndWrap)
{
    Open();
    Press("market-bo3win");
    Press("seq-toggle");
    ASSERT_TRUE(screen->PerRound());
    EXPECT_EQ(Text("seq-toggle-label"), "SAME \u00d73");
    EXPECT_TRUE(Has("seq", "is-shown"));
    Press("throw-paper");
    EXPECT_TRUE(Has("seq-2", "is-active"));
    Press("throw-scissors");
    Press("throw-rock");
    // ActiveSlot counts from 0 while the element names count from 1, so 0 here and seq-1 on the
    // next line are the same slot.
    EXPECT_EQ(screen->ActiveSlot(), 0) << "back to slot 1";
    EXPECT_TRUE(Has("seq-1", "is-active"));
    EXPECT_EQ(screen->BetThrows(), (Throws{"paper", "scissors", "rock"}));
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    // The button's name and the market sent to the client are spelled differently: market-bo3win
    // on screen, bo3_win in the bet.
    EXPECT_EQ(client->Bets[0].Market, "bo3_win");
    EXPECT_EQ(client->Bets[0].Throws, (Throws{"paper", "scissors", "rock"}));
}

// Paper, scissors and rock all differ between the slots when per-round goes off, so three papers
// can come only from slot 1, not from the last throw or from the scissors chosen before.
TEST_F(RpsChoices, WithoutPerRoundAThrowFillsEverySlotAndTurningItOffCopiesSlotOne)
{
    Open();
    Press("market-bo3tie");
    Press("throw-scissors");
    EXPECT_EQ(screen->BetThrows(), (Throws{"scissors", "scissors", "scissors"}));
    Press("seq-toggle");
    // The first throw after turning per-round on has to land in slot 1, or the copy at the end
    // would not read paper.
    Press("throw-paper");
    Press("throw-scissors");
    Press("throw-rock");
    Press("seq-toggle");
    EXPECT_FALSE(screen->PerRound());
    EXPECT_EQ(Text("seq-toggle-label"), "PER ROUND");
    EXPECT_EQ(screen->BetThrows(), (Throws{"paper", "paper", "paper"}));
}

// The slots keep their three throws when a one-round market is picked. The cut to one throw shows
// in the bet that is sent, here paper alone.
TEST_F(RpsChoices, AOneRoundMarketTurnsPerRoundOffAndSendsSlotOneOnly)
{
    Open();
    Press("market-bo3win");
    Press("seq-toggle");
    Press("throw-paper");
    Press("throw-scissors");
    Press("market-classic");
    EXPECT_FALSE(screen->PerRound());
    EXPECT_FALSE(Has("seq-toggle", "is-shown"));
    EXPECT_FALSE(Has("seq", "is-shown"));
    EXPECT_EQ(screen->Slots()[1], "scissors") << "the slots stay as they were";
    EXPECT_EQ(Text("market-caption"), RpsMarkets::MarketOf("classic").Caption);
    EXPECT_EQ(Text("stage-market"), "CLASSIC");
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(client->Bets[0].Throws, Throws{"paper"});
    // The refusal ends the bet, and the run past the beat brings the screen back to idle before
    // another market is pressed.
    client->AnswerBet(Refused("timeout"));
    Run(RevealMs() + 32);
    Press("market-bo3win");
    EXPECT_FALSE(screen->PerRound()) << "coming back shows per-round off";
    EXPECT_TRUE(Has("seq-toggle", "is-shown"));
    // Two classes are in play: is-shown says the market offers the toggle, is-open says per-round
    // is on. Coming back restores the first without the second.
    EXPECT_FALSE(Has("seq-toggle", "is-open"));
}

// One press has to reach three places: the button's selection, the shape of the player's hand and
// the pick text. Scissors read as Vee on the duel.
TEST_F(RpsChoices, ThePickedThrowIsSelectedAndDrivesTheIdleHand)
{
    Open();
    Press("throw-scissors");
    EXPECT_TRUE(Has("throw-scissors", "is-selected"));
    EXPECT_FALSE(Has("throw-rock", "is-selected"));
    EXPECT_EQ(screen->Duel()->PlayerShape(), RpsHandShape::Vee);
    // Mounted in the arena right after its mat, with a box of its own to paint in.
    Platform::Ui::Element* arena = Find("arena");
    EXPECT_EQ(arena->IndexOf(*screen->Duel()), arena->IndexOf(*Find("mat-inner")) + 1);
    EXPECT_GT(screen->Duel()->ContentRect().Width, 0.0f);
    EXPECT_GT(screen->Duel()->ContentRect().Height, 0.0f);
    EXPECT_EQ(Text("arena-mine-pick"), "SCISSORS");
    // The house has no pick to show before a bet is answered.
    EXPECT_EQ(Text("arena-theirs-pick"), "");
    EXPECT_GE(Count(Kind::Sound, GameSound::Button), 1U);
}

// One row of the stake table: the stake is set to Start, the buttons in Presses are pressed in
// order, and the result must equal Expected. Presses may be empty, which tests the setting of the
// stake alone. Why also names the test case, so it must differ from row to row.
struct StakeRow
{
    const char* Why;
    const char* Balance;
    const char* Start;
    std::vector<const char*> Presses;
    const char* Expected;
};

class RpsStakeTable : public RpsWorld, public ::testing::WithParamInterface<StakeRow>
{
};

// The stake is compared as a decimal and again as the slip's text, so a right value with a stale
// label still fails.
TEST_P(RpsStakeTable, FollowsTheStakeRule)
{
    const StakeRow& row = GetParam();
    Open(row.Balance);
    screen->ProbeSetStake(Decimal::Parse(row.Start));
    for (const char* press : row.Presses)
        Press(press);
    EXPECT_EQ(screen->Stake(), Decimal::Parse(row.Expected));
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(Decimal::Parse(row.Expected)));
}

// The bounds are left unanswered here, so the minimum of 10 is the screen's own. Doubling goes
// 100, 200, then 400 cut to the balance of 250. Half of 15 is 7.5, raised to 10. 12.345 drops its
// last digit, where rounding half up would give 12.35. With a balance of 5, under the minimum,
// plus still goes from 100 to 110.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsStakeTable,
    ::testing::Values(StakeRow{"doubled twice is capped by the balance",
                               "250.0000",
                               "100",
                               {"slip-double", "slip-double"},
                               "250"},
                      StakeRow{"halved below the min is the min", "250.0000", "15", {"slip-half"}, "10"},
                      StakeRow{"cut to cents", "250.0000", "12.345", {}, "12.34"},
                      StakeRow{"a balance below the min caps nothing", "5.0000", "100", {"slip-plus"}, "110"},
                      StakeRow{"minus steps by ten", "1000.0000", "100", {"slip-minus", "slip-minus"}, "80"},
                      StakeRow{"max reaches the balance", "640.0000", "100", {"slip-max"}, "640"}),
    TestNames::From(&StakeRow::Why));

using RpsStakeSlip = RpsWorld;

// A maximum of zero means no limit and is not a cap at nothing. The balance of 5000 is kept above
// the 4000 tried, so the balance cap cannot hide the answer.
TEST_F(RpsStakeSlip, BoundsSetTheMinAndAZeroMaxLeavesNone)
{
    Open("5000.0000");
    // The exchange empties the stored callback before calling it, so the answer is given once, and
    // a new request made inside the call would not be wiped.
    std::exchange(client->PendingBounds, nullptr)("25.0000", "0.0000");
    EXPECT_EQ(screen->MinStake(), Decimal(25));
    EXPECT_EQ(screen->MaxStake(), Decimal(0));
    screen->ProbeSetStake(Decimal(20));
    // 20 lies under the new minimum and is raised to 25.
    EXPECT_EQ(screen->Stake(), Decimal(25));
    screen->ProbeSetStake(Decimal(4000));
    EXPECT_EQ(screen->Stake(), Decimal(4000)) << "no maximum";
}

// The slip opens at a stake of 100, so a minimum of 150 forces it up with no button pressed. The
// counts are taken first and compared as differences, which leaves out whatever opening the layer
// recorded.
TEST_F(RpsStakeSlip, BoundsRaiseTheStakeWithABumpAndAPulseButNoTick)
{
    Open("5000.0000");
    const std::size_t ticks = Count(Kind::Sound, GameSound::BetTick);
    // Count compares the sound for sound cues alone. For pulses it counts them all, so this is the
    // number of pulses so far, whichever sound is passed.
    const std::size_t pulses = Count(Kind::Pulse, GameSound::BetTick);
    std::exchange(client->PendingBounds, nullptr)("150.0000", "5000.0000");
    EXPECT_EQ(screen->Stake(), Decimal(150));
    EXPECT_EQ(Text("slip-amount"), "150.00");
    EXPECT_EQ(Text("slip-action-value"), context.Amounts().Amount(Decimal(150)));
    EXPECT_TRUE(Has("slip-amount", "is-bumped"));
    EXPECT_EQ(Count(Kind::Pulse, GameSound::BetTick), pulses + 1);
    EXPECT_EQ(Count(Kind::Sound, GameSound::BetTick), ticks) << "a silent change";
    // The bump class lasts for the fast span. The extra 32 ms lets the frame that removes it run.
    Run(FastMs() + 32);
    EXPECT_FALSE(Has("slip-amount", "is-bumped"));
    Press("slip-plus");
    EXPECT_EQ(Count(Kind::Sound, GameSound::BetTick), ticks + 1) << "a button's change ticks";
    // The next line takes the last cue, and calling back() on an empty vector is undefined, so the
    // test stops here if nothing was recorded.
    ASSERT_FALSE(feedback->Cues.empty());
    // The newest cue must be the tick itself. A cue added after it by the same press would be
    // measured in its place.
    EXPECT_FLOAT_EQ(feedback->Cues.back().Volume, RpsScreen::StakeTickLevel);
}

// A balance under the minimum does not lower the stake, so it stays at 100 against a balance of 5.
// The refusal therefore has to come when the bet is pressed, before anything reaches the client.
TEST_F(RpsStakeSlip, AKnownBalanceShortOfTheStakeRefusesLocally)
{
    Open("5.0000");
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(screen->State(), RpsBetState::Idle);
}

// With no balance given, Open leaves the balance request unanswered. The screen must keep that
// apart from a balance of zero, which would refuse the bet.
TEST_F(RpsStakeSlip, AnUnknownBalanceNeverRefusesABetLocally)
{
    Open(std::nullopt);
    EXPECT_FALSE(screen->Balance().has_value());
    EXPECT_EQ(Text("balance-amount"), "\u2014") << "unknown shows a dash, never zero";
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U) << "the server decides: " << Text("slip-error");
    // The stake travels as text with four decimals, not as the two-decimal form the slip shows.
    EXPECT_EQ(client->Bets[0].Stake, "100.0000");
    EXPECT_EQ(Text("slip-error"), "");
}

using RpsGate = RpsWorld;

// The reply is handed over at once, so the beat alone holds the round back. The checks fall 32 ms
// before the beat and 32 ms after it.
TEST_F(RpsGate, AReplyBeforeTheBeatWaitsForIt)
{
    Open();
    Press("slip-action");
    EXPECT_EQ(Text("status"), "COUNTING IN\u2026");
    EXPECT_EQ(screen->Duel()->Phase(), RpsDuelPhase::Count);
    client->AnswerBet(Answer("classic", {"rock"}, {"scissors"}, {"win"}, true, false, "1.9600", "196.0000"));
    Run(RevealMs() - 32);
    EXPECT_EQ(screen->Duel()->Phase(), RpsDuelPhase::Count) << "still counting in";
    EXPECT_EQ(screen->State(), RpsBetState::Throwing);
    Run(64);
    EXPECT_NE(screen->Duel()->Phase(), RpsDuelPhase::Count) << "the round has landed";
    EXPECT_EQ(Text("status"), "ROCK v SCISSORS  \u00b7  YOU TAKE IT");
    // Landing is not settling. The burst, the push and the closing pause have to run before the
    // state changes and the payout takes over the status line.
    Run(RoundMs() + 32);
    EXPECT_EQ(screen->State(), RpsBetState::Settled);
    EXPECT_EQ(Text("status"), "YOU WIN \u2014 " + context.Amounts().Amount(Decimal(196)));
}

// Without a reply the count-in goes on past its first span. Knocks fall at 0, 1, 2 and 3 spans,
// which makes four. The extra 16 ms carries the run over the third boundary.
TEST_F(RpsGate, ABeatBeforeTheReplyKeepsCountingWithAKnockPerSpan)
{
    Open();
    Press("slip-action");
    const std::size_t first = Count(Kind::Sound, GameSound::DiceKnock);
    EXPECT_EQ(first, 1U) << "the first beat at once";
    Run(3 * RevealMs() + 16);
    EXPECT_EQ(Count(Kind::Sound, GameSound::DiceKnock), 4U) << "one more knock at each span";
    EXPECT_EQ(screen->Duel()->Phase(), RpsDuelPhase::Count);
    client->AnswerBet(Answer("classic", {"rock"}, {"paper"}, {"loss"}, false));
    // One frame is enough. The beat has already passed, so the round does not wait for the next
    // knock.
    Frame();
    EXPECT_EQ(screen->Duel()->Phase(), RpsDuelPhase::Reveal) << "lands as the reply arrives";
    Run(RoundMs() + 32);
    EXPECT_EQ(screen->State(), RpsBetState::Settled);
    EXPECT_EQ(Text("status"), "THE HOUSE TAKES IT");
    EXPECT_EQ(Count(Kind::Sound, GameSound::BustThump), 1U);
}

// One failed bet: the error code and optional message the client hands back, and the text the slip
// must show for them.
struct FailureRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class RpsFailure : public RpsWorld, public ::testing::WithParamInterface<FailureRow>
{
};

// A failure must leave the screen ready for another bet: idle, hands at rest, the action enabled
// and the opening prompt back. The second press proves it by reaching the client and clearing the
// old error.
TEST_P(RpsFailure, ReturnsToIdleWithTheText)
{
    const FailureRow& row = GetParam();
    Open();
    Press("slip-action");
    client->AnswerBet(Refused(row.Code, row.Message));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), RpsBetState::Idle);
    EXPECT_EQ(Text("slip-error"), row.Text);
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(Text("status"), "PICK A MARKET AND A THROW");
    EXPECT_EQ(screen->Duel()->Phase(), RpsDuelPhase::Rest);
    EXPECT_TRUE(Enabled("slip-action"));
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 2U) << "the player may throw again";
    EXPECT_EQ(Text("slip-error"), "");
}

// A validation error shows the server's message, or a set sentence if there is none. An internal
// error ignores its message, so "boom" does not reach the player.
INSTANTIATE_TEST_SUITE_P(Cases, RpsFailure,
                         ::testing::Values(FailureRow{"a validation error with a message", "validation_error",
                                                      "Stake too small.", "Stake too small."},
                                           FailureRow{"a validation error without one", "validation_error",
                                                      std::nullopt, "That bet is not one we can take."},
                                           FailureRow{"an internal error", "internal_error", "boom",
                                                      "Something went wrong. Try again."},
                                           FailureRow{
                                               "a malformed reply", "malformed_response", std::nullopt,
                                               "The server's answer was incomplete. Nothing was rendered."}),
                         TestNames::From(&FailureRow::Why));

using RpsRounds = RpsWorld;

// A single round needs no pips, so the row stays hidden and empty while the verdict and multiplier
// are shown.
TEST_F(RpsRounds, ClassicLandsOneRoundWithoutPips)
{
    Open();
    Press("throw-paper");
    Play(Answer("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.9600", "196.0000"));
    EXPECT_TRUE(Pips().empty());
    EXPECT_FALSE(Has("pips", "is-shown"));
    EXPECT_EQ(screen->State(), RpsBetState::Settled);
    EXPECT_EQ(Text("verdict-label"), "WON");
    EXPECT_EQ(Text("mult-value"), "1.96");
    EXPECT_TRUE(Has("resolve", "is-shown"));
}

// The player sends three throws but the house answers with two, so the count of rounds comes from
// the house's draws. Using the player's throws would read "of 3" and wait for a round that does
// not exist.
TEST_F(RpsRounds, TwoDrawnRoundsBuildTwoPipsAndReadOfTwo)
{
    Open();
    Press("market-bo3win");
    Press("slip-action");
    client->AnswerBet(
        Answer("bo3_win", {"rock", "rock", "rock"}, {"scissors", "paper"}, {"win", "loss"}, false));
    // The reply is already in, so round 1 lands at the beat. The runs of RoundMs below then step
    // to round 2 and to the settlement, each staying 16 ms past its boundary.
    Run(RevealMs() + 16);
    ASSERT_EQ(Pips().size(), 2U);
    EXPECT_EQ(Text("status"), "ROUND 1 OF 2  \u00b7  ROCK v SCISSORS  \u00b7  YOU TAKE IT");
    EXPECT_TRUE(Pips()[0]->HasClass("is-live"));
    Run(RoundMs());
    EXPECT_EQ(Text("status"), "ROUND 2 OF 2  \u00b7  ROCK v PAPER  \u00b7  HOUSE TAKES IT");
    // The live mark moves with the round being played, while the win or loss class stays on its
    // pip.
    EXPECT_TRUE(Pips()[1]->HasClass("is-live"));
    EXPECT_TRUE(Pips()[0]->HasClass("is-win"));
    EXPECT_TRUE(Pips()[1]->HasClass("is-loss"));
    Run(RoundMs());
    EXPECT_EQ(screen->State(), RpsBetState::Settled);
    EXPECT_FALSE(Pips()[1]->HasClass("is-live")) << "no pip is live once settled";
}

// The pip classes are built from words in the reply, so a word outside win, loss and tie must add
// none. "jackpot" would turn up as is-jackpot if prefixed; "is-live" would turn up as is-is-live
// if prefixed, or pass for the live mark if used as it is.
TEST_F(RpsRounds, OnlyTheThreeKnownWordsBecomeAPipClass)
{
    Open();
    Press("market-bo3win");
    Play(Answer("bo3_win", {"rock", "rock", "rock"}, {"rock", "paper", "scissors"},
                {"win", "jackpot", "is-live"}, true, false, "2.6100", "261.0000"));
    const auto pips = Pips();
    ASSERT_EQ(pips.size(), 3U);
    EXPECT_TRUE(pips[0]->HasClass("is-win"));
    EXPECT_FALSE(pips[1]->HasClass("is-jackpot")) << "a server word is no class";
    EXPECT_FALSE(pips[2]->HasClass("is-is-live"));
    EXPECT_FALSE(pips[2]->HasClass("is-live")) << "settled: no pip is live";
    const auto states = Find("pips")->Query<Platform::Ui::Label>({}, "rps-screen__pip-state");
    ASSERT_EQ(states.size(), 3U);
    EXPECT_EQ(states[0]->Text(), "WON");
    EXPECT_EQ(states[1]->Text(), "") << "an unknown word reads nothing";
}

// The same click is made twice, once while round 1 is landing and once after the settlement. The
// status line tells whether it was taken.
TEST_F(RpsRounds, APipReplaysItsRoundOnlyOnceSettled)
{
    Open();
    Press("market-bo3win");
    Press("slip-action");
    client->AnswerBet(Answer("bo3_win", {"paper", "paper", "paper"}, {"rock", "rock", "scissors"},
                             {"win", "win", "loss"}, true, false, "2.6100", "261.0000"));
    Run(RevealMs() + 16);
    // Raising Clicked runs the pip's handler directly, so the refusal has to lie in the screen.
    Pips()[2]->Clicked.Raise();
    EXPECT_EQ(Text("status"), "ROUND 1 OF 3  \u00b7  PAPER v ROCK  \u00b7  YOU TAKE IT")
        << "refused while landing";
    Run(3 * RoundMs() + 64);
    ASSERT_EQ(screen->State(), RpsBetState::Settled);
    Pips()[2]->Clicked.Raise();
    EXPECT_EQ(Text("status"), "ROUND 3 OF 3  \u00b7  PAPER v SCISSORS  \u00b7  HOUSE TAKES IT");
    EXPECT_EQ(screen->Duel()->HouseShape(), RpsHandShape::Vee);
    // The drive is signed: a lost round ends at -1, with the house pushing the player's hand, and
    // a won one goes the other way. The replay shows that end pose at once.
    EXPECT_FLOAT_EQ(screen->Duel()->Drive(), -1.0f);
    EXPECT_TRUE(Pips()[2]->HasClass("is-live"));
    // The replayed round was lost though the bet was won, so the verdict must follow the bet and
    // not the round on view.
    EXPECT_EQ(Text("verdict-label"), "WON") << "the verdict stays";
    EXPECT_EQ(screen->State(), RpsBetState::Settled);
}

// Reduced motion keeps the wait for the beat but drops the round spans. Two half spans and 32 ms
// settle all three rounds, with no RoundMs in the run.
TEST_F(RpsRounds, WithReducedMotionEveryRoundLandsAtTheBeat)
{
    Open();
    screen->SetReducedMotion(true);
    Press("market-bo3tie");
    Press("slip-action");
    EXPECT_FLOAT_EQ(screen->Duel()->Pump(), 0.0f);
    Run(RevealMs() / 2);
    EXPECT_FLOAT_EQ(screen->Duel()->Pump(), 0.0f) << "the fists stay still";
    client->AnswerBet(Answer("bo3_tie", {"rock", "rock", "rock"}, {"rock", "paper", "scissors"},
                             {"tie", "loss", "win"}, true, false, "3.7400", "374.0000"));
    Run(RevealMs() / 2 + 32);
    EXPECT_EQ(screen->State(), RpsBetState::Settled);
    // Each round still makes its own clash, though all three land together.
    EXPECT_EQ(Count(Kind::Sound, GameSound::CardSnap), 3U) << "three clashes at once";
}

using RpsSettlement = RpsWorld;

// Won and push are both set, so the order in which they are tested matters. Push must come first,
// or a returned stake of 100 at 1.00 would be announced as a win.
TEST_F(RpsSettlement, APushSettlesAsAPushEvenWhenFlaggedWon)
{
    Open();
    Play(Answer("classic", {"rock"}, {"rock"}, {"tie"}, true, true, "1.0000", "100.0000"));
    EXPECT_EQ(Text("status"), "TIE \u2014 STAKE RETURNED");
    EXPECT_TRUE(Has("status", "rps-screen__status--push"));
    EXPECT_EQ(Text("verdict-label"), "PUSH");
    EXPECT_TRUE(Has("verdict", "rps-screen__verdict--push"));
    EXPECT_EQ(Count(Kind::Sound, GameSound::CoinShimmer), 1U);
    EXPECT_TRUE(Has("arena", "is-tie"));
}

// The first reply carries 900, the second an empty balance. Empty must be read as not told, since
// taking it for zero or unknown would replace a figure that is still the last one known.
TEST_F(RpsSettlement, ASettledBalanceIsShownAndAReplyWithoutOneKeepsTheShownBalance)
{
    Open("1000.0000");
    const std::string shown = Text("balance-amount");
    Play(Answer("classic", {"rock"}, {"paper"}, {"loss"}, false, false, "0.0000", "0.0000", "900.0000"));
    EXPECT_EQ(screen->Balance(), std::optional<Decimal>(Decimal(900)));
    EXPECT_NE(Text("balance-amount"), shown);
    const std::string afterFirst = Text("balance-amount");
    // A settled screen takes the next bet straight away, so Play can be called twice in a row.
    Play(Answer("classic", {"rock"}, {"paper"}, {"loss"}, false, false, "0.0000", "0.0000", ""));
    EXPECT_EQ(screen->Balance(), std::optional<Decimal>(Decimal(900))) << "no balance sent, none learnt";
    EXPECT_EQ(Text("balance-amount"), afterFirst);
}

// The stamp belongs to the result on the table. A new throw clears that table, and the line must
// go with it, or it would stand beside a bet it does not describe.
TEST_F(RpsSettlement, TheFairnessLineShowsTheStampAndClearingHidesIt)
{
    Open();
    RpsResult result = Answer("classic", {"rock"}, {"scissors"}, {"win"}, true, false, "1.9600", "196.0000");
    result.Fairness = {"0123456789abcdef0123", "c", 9, ""};
    Play(result);
    EXPECT_TRUE(Has("fairness", "is-shown"));
    // The expected text comes from the same function the texts use, so this checks that the line
    // is shown, not how it is worded.
    EXPECT_EQ(Text("fairness"), RpsTexts::FairnessLine(result.Fairness));
    Press("throw-paper");
    EXPECT_FALSE(Has("fairness", "is-shown"));
    EXPECT_FALSE(screen->HasTable());
}

// Closing the layer mid-count disposes the client, yet a reply may already be on its way. It must
// not start a round on a screen that is gone.
TEST_F(RpsSettlement, ScreenGoneMidCountDisposesTheClientAndALateReplyIsDropped)
{
    Open();
    Press("slip-action");
    // The callback is copied, not taken, so the test can still call it whatever happens to the
    // client's own one when the layer closes.
    auto late = client->PendingBet;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    late(Answer("classic", {"rock"}, {"paper"}, {"loss"}, false));
    // This is long enough for the round to have landed and settled, had the late reply been
    // accepted.
    Run(RevealMs() + RoundMs());
    EXPECT_EQ(screen->State(), RpsBetState::Idle);
}

} // namespace
} // namespace Casino::Games::Rps::Testing

namespace Casino::Games::Rps::Testing {
namespace {

// The same screen on demo credits. The fake view is shared with the context, so the tests can read
// back what the screen reported to it.
class RpsDemo : public RpsWorld
{
protected:
    // The credits and the view are set before the layer opens. The balance is left unknown, and an
    // unknown balance refuses nothing, so a refusal in these tests comes from the credits.
    void OpenOnDemo(const Platform::Decimal& credits)
    {
        demo->Credits = credits;
        context.Demo = demo;
        Open(std::nullopt);
    }

    std::shared_ptr<Client::Framework::Testing::FakeDemoView> demo =
        std::make_shared<Client::Framework::Testing::FakeDemoView>();
};

// 5 credits against the opening stake of 100: no bet is sent, the text speaks of credits, and the
// view is told once that they ran out.
TEST_F(RpsDemo, CreditsShortOfTheStakeRefuseWithTheCreditsText)
{
    OpenOnDemo(Platform::Decimal(5));
    EXPECT_EQ(Text("slip-action-label"), "PRACTICE THROW");
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough demo credits for this bet.");
    EXPECT_EQ(demo->OutOfCredits, 1);
}

// The win is reported as a pair, multiplier first and payout second, both as decimals: 1.96 and
// 196 for a stake of 100.
TEST_F(RpsDemo, AWinIsNotedWithItsMultiplierAndPayout)
{
    OpenOnDemo(Platform::Decimal(1000));
    Play(Answer("classic", {"rock"}, {"scissors"}, {"win"}, true, false, "1.9600", "196.0000"));
    ASSERT_EQ(demo->Wins.size(), 1U);
    EXPECT_EQ(demo->Wins[0].first, Platform::Decimal::Parse("1.96"));
    EXPECT_EQ(demo->Wins[0].second, Platform::Decimal(196));
    // The holds are a count, so each one taken for a bet has to be given back, or it would stay
    // above zero after the settlement.
    EXPECT_EQ(*demo->Holds, 0) << "the credits are let go once the bet has settled";
}

} // namespace
} // namespace Casino::Games::Rps::Testing
