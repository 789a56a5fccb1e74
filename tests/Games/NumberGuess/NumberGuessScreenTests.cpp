// The number guess screen on the manual clock over a scripted client: the start, the board and its
// chips, the stake table through the slip's buttons, the balance mends (an unknown balance never
// refused here, a reply without a balance keeps the shown one), the reply and beat gate as a
// table of arrival times, a refusal, the settlement lines and the missing-picks mend.
#include "NumberGuessTestWorld.h"

#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/NumberGuess/NumberDialElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::NumberGuess::Testing {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;

using NumberGuessScreenStart = NumberGuessWorld;

// Open answers only the balance read. The bounds, history and wins callbacks stay parked on the
// scripted client, so what shows here is the screen before those replies arrive.
TEST_F(NumberGuessScreenStart, AnEmptyBoardAsksForPicksAndTheReadsAreAsked)
{
    Open();
    EXPECT_EQ(Text("status"), "PICK YOUR NUMBERS");
    EXPECT_EQ(Text("figure"), "");
    EXPECT_FALSE(Enabled("slip-action")) << "no picks, no draw";
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("slip-action-label"), "DRAW");
    EXPECT_EQ(Text("badge-set-odd"), "50");
    EXPECT_EQ(client->HistoryLimit, 20);
    // The client fills these slots only when its Bounds and RecentWins are called, so a non-empty
    // function proves that the screen asked.
    EXPECT_TRUE(client->PendingBounds && client->PendingWins);
    EXPECT_EQ(Text("drawn-value"), "—");
}

using NumberGuessBoardScreen = NumberGuessWorld;

// A tap toggles a cell: the second tap on 17 takes it off, and the count goes from 3 to 2. Pick
// uses the same probe, so naming a number twice in one Pick, or one already on the board, would
// remove it.
TEST_F(NumberGuessBoardScreen, PicksLightTheirCellsAndTheChanceLine)
{
    Open();
    Pick({3, 17, 64});
    EXPECT_EQ(screen->PickCount(), 3);
    EXPECT_TRUE(screen->ProbeCellHas(17, "is-picked"));
    EXPECT_EQ(Text("status"), "TAP DRAW");
    EXPECT_EQ(Text("figure"), "3 PICKS · WIN 3%");
    EXPECT_TRUE(Enabled("slip-action"));
    EXPECT_EQ(screen->ProbeDial()->Coverage(), 3);
    screen->ProbeTapCell(17);
    EXPECT_FALSE(screen->ProbeCellHas(17, "is-picked"));
    EXPECT_EQ(Text("figure"), "2 PICKS · WIN 2%");
}

// Two rules meet here. The selected mark belongs to the chip that was pressed, not to a chip whose
// numbers happen to match, and a tap on a cell takes the mark away. The limit of 95 is then
// reached through the invert chip, and a tap that would add one more changes nothing but the error
// line.
TEST_F(NumberGuessBoardScreen, ASizeChipMarksItselfAndTheFullBoardRefusesANinetySixth)
{
    Open();
    Press("size-50");
    EXPECT_EQ(screen->PickCount(), 50);
    EXPECT_TRUE(Has("size-50", "is-selected"));
    EXPECT_FALSE(Has("set-low", "is-selected")) << "the same numbers, but not its chip";
    screen->ProbeTapCell(77);
    EXPECT_FALSE(Has("size-50", "is-selected")) << "a tap makes the picks nobody's";
    Press("set-clear");
    // The board is cleared first because Pick toggles. Inverting 5 picks out of 100 numbers leaves
    // 95, exactly the limit, with 0 to 4 unlit. The tap on 0 below is therefore an attempt to add
    // a 96th number, while a tap on 5 or above would only take one off.
    Pick({0, 1, 2, 3, 4});
    Press("set-invert");
    EXPECT_EQ(screen->PickCount(), 95);
    screen->ProbeTapCell(0);
    EXPECT_EQ(screen->PickCount(), 95);
    EXPECT_EQ(Text("slip-error"), "At most 95 numbers — a fuller board cannot win money.");
    EXPECT_TRUE(Has("slip", "is-error"));
    // Repeat needs a settled bet to copy from. With none it replaces the error on show with its
    // own text.
    Press("set-repeat");
    EXPECT_EQ(Text("slip-error"), "No settled bet on this screen yet to repeat.");
}

// One run of slip presses. An empty Balance leaves the balance read unanswered and an empty
// MaxStake leaves the bounds unanswered, which is not the same as answering with zero. Why becomes
// the test's name.
struct StakeRow
{
    const char* Why;
    std::optional<std::string> Balance;
    std::optional<std::string> MaxStake;
    std::vector<std::string> Presses;
    const char* Stake;
};

// The parameter comes in through WithParamInterface because the world is already a googletest
// fixture; TestWithParam would bring in a second Test base.
class NumberGuessStakeScreen : public NumberGuessWorld, public ::testing::WithParamInterface<StakeRow>
{
};

// Both replies are handed out before the first press, so the buttons work with the balance and the
// bound in place. The stake is checked as a number and again as the slip displays it, which
// catches a label left behind by a change of stake.
TEST_P(NumberGuessStakeScreen, TheSlipsButtonsKeepTheStakeOnTheRule)
{
    const StakeRow& row = GetParam();
    Open(row.Balance);
    // The exchange empties the slot before the callback runs, so this reply can be given only
    // once; calling the emptied std::function would throw.
    if (row.MaxStake)
        std::exchange(client->PendingBounds, nullptr)(NumberGuessBounds{"10.0000", *row.MaxStake, {}});
    for (const std::string& press : row.Presses)
        Press(press);
    EXPECT_EQ(screen->Stake(), Decimal::Parse(row.Stake));
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(Decimal::Parse(row.Stake)));
}

// Minus and plus move by 10: nine minuses take 100 to 10, and the tenth would give 0 but is held
// at 10. Two presses of plus 100 propose 200 and then 300, which a balance of 250 cuts to 250. Two
// doubles propose 200 and then 400, which the bound of 300 cuts to 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessStakeScreen,
    ::testing::Values(
        // From the opening stake of 100.
        StakeRow{"nine minuses reach the floor and a tenth stays",
                 "1000.0000",
                 std::nullopt,
                 {"slip-minus", "slip-minus", "slip-minus", "slip-minus", "slip-minus", "slip-minus",
                  "slip-minus", "slip-minus", "slip-minus", "slip-minus"},
                 "10"},
        // 100 / 2 / 2 = 25, / 2 = 12.5, / 2 = 6.25 floored to 10.
        StakeRow{"halves floor at 10",
                 "1000.0000",
                 std::nullopt,
                 {"slip-half", "slip-half", "slip-half", "slip-half"},
                 "10"},
        StakeRow{"plus 100 stops at a balance of 250",
                 "250.0000",
                 std::nullopt,
                 {"slip-plus100", "slip-plus100"},
                 "250"},
        StakeRow{"a balance of 5 caps nothing", "5.0000", std::nullopt, {"slip-plus"}, "110"},
        StakeRow{"max on a balance of 5 is the floor", "5.0000", std::nullopt, {"slip-max"}, "10"},
        StakeRow{
            "a bound of 50 lowers the stake and caps a plus", "1000.0000", "50.0000", {"slip-plus"}, "50"},
        StakeRow{"max reaches the balance", "640.5000", std::nullopt, {"slip-max"}, "640.50"},
        // The mend: a balance never read is not zero; max has nothing to reach for.
        StakeRow{
            "max with an unknown balance leaves the stake", std::nullopt, std::nullopt, {"slip-max"}, "100"},
        StakeRow{"an unknown balance lets the bound cap",
                 std::nullopt,
                 "300.0000",
                 {"slip-double", "slip-double"},
                 "300"}),
    TestNames::From(&StakeRow::Why));

using NumberGuessBalance = NumberGuessWorld;

// The refusal by the server and the one made on the screen share the same text, so the number of
// bets on the client is what tells them apart. It must be checked before the answer is given.
TEST_F(NumberGuessBalance, AnUnknownBalanceNeverRefusesHereAndAKnownShortOneDoes)
{
    Open(std::nullopt);
    Pick({3});
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U) << "the server decides: " << Text("slip-error");
    EXPECT_EQ(client->Bets[0].Stake, "100.0000");
    EXPECT_EQ(client->Bets[0].Picks, (std::vector<int32_t>{3}));
    // The error text is read only after a run past the reveal beat, because a refusal that is
    // already in still waits for that beat.
    client->AnswerBet(Refused("insufficient_funds"));
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
}

// The opening stake is 100, so a balance of 99 is one short. The state stays idle and no bet
// reaches the client, so there is no reply to wait for.
TEST_F(NumberGuessBalance, AKnownBalanceBelowTheStakeRefusesBeforeAnyRequest)
{
    Open("99.0000");
    Pick({3});
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(screen->State(), NumberGuessBetState::Idle);
}

// Two draws on the same picks. The first reply carries no balance, and 1000 has to survive it both
// as a value and as text. The second carries 800 and must move both, which shows that the label
// does follow a reply and that the first check did not pass on a label that never changes.
TEST_F(NumberGuessBalance, AReplyWithoutABalanceKeepsTheShownOne)
{
    Open("1000.0000");
    const std::string shown = Text("balance-amount");
    Pick({3, 17, 64});
    Play(Drawn(std::vector<int32_t>{3, 17, 64}, 40, false, "0.0000", ""));
    EXPECT_EQ(screen->State(), NumberGuessBetState::Settled);
    EXPECT_EQ(screen->Balance(), std::optional<Decimal>(Decimal(1000)));
    EXPECT_EQ(Text("balance-amount"), shown);
    Play(Drawn(std::vector<int32_t>{3, 17, 64}, 40, false, "0.0000", "800.0000"));
    EXPECT_EQ(screen->Balance(), std::optional<Decimal>(Decimal(800)));
    EXPECT_NE(Text("balance-amount"), shown);
}

// When the reply arrives after the tap, and when the verdict must have shown.
struct GateRow
{
    const char* Why;
    // The reply comes this many reveal beats after the tap (0: at once).
    float ReplyAtBeats;
};

class NumberGuessGate : public NumberGuessWorld, public ::testing::WithParamInterface<GateRow>
{
};

// With R for the reveal beat, the replies come at 0, 0.5R and 1.5R. The landing then starts at R,
// R and 1.5R and takes one more R, so the verdict is due at 2R, 2R and 2.5R after the tap. The
// tone sounds from the tap and must be silent once the bet has settled.
TEST_P(NumberGuessGate, TheVerdictWaitsForTheBeatAndTheReplyThenTheLanding)
{
    const GateRow& row = GetParam();
    Open();
    Pick({3, 17, 64});
    Press("slip-action");
    EXPECT_EQ(screen->State(), NumberGuessBetState::Drawing);
    EXPECT_TRUE(Has("slip", "is-loading"));
    EXPECT_EQ(Text("status"), "DRAWING…");
    EXPECT_TRUE(screen->ToneSounding());
    const auto replyAt = static_cast<int64_t>(row.ReplyAtBeats * static_cast<float>(RevealMs()));
    Run(replyAt);
    client->AnswerBet(Drawn(std::vector<int32_t>{3, 17, 64}, 17, true, "32.6666", "4166.6600"));
    // The landing starts when both are in: at the beat or at the reply, whichever is later.
    const int64_t landingFrom = std::max(replyAt, RevealMs());
    // The clock already stands at replyAt, so this run ends 64 ms before the landing does. The
    // next run of 160 ms ends 96 ms after it, which leaves room for whole frames on both sides.
    Run(landingFrom - replyAt + RevealMs() - 64);
    EXPECT_EQ(screen->State(), NumberGuessBetState::Drawing) << "still landing";
    Run(160);
    EXPECT_EQ(screen->State(), NumberGuessBetState::Settled);
    EXPECT_EQ(Text("status"), "17 IS IN YOUR SET");
    EXPECT_TRUE(Has("status", "ng-screen__status--win"));
    EXPECT_TRUE(screen->ProbeCellHas(17, "is-drawn-hit"));
    EXPECT_EQ(Text("drawn-value"), "17");
    EXPECT_EQ(Text("verdict-label"), "HIT");
    EXPECT_EQ(screen->ProbeDial()->Landed(), 17);
    EXPECT_FALSE(screen->ToneSounding());
    // A draw also has a fallback that settles it, due 2R plus a normal beat after the landing
    // began. This run goes past that moment, so a second settlement would show as another ball
    // sound and another history row.
    Run(2 * RevealMs() + NormalMs() + 64);
    EXPECT_EQ(Sounds(GameSound::BallDrop), 1U) << "the landing and the fallback settle once";
    EXPECT_EQ(screen->ProbeHistoryCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberGuessGate,
                         ::testing::Values(GateRow{"reply at once", 0},
                                           GateRow{"reply within the beat", 0.5f},
                                           GateRow{"reply after the beat", 1.5f}),
                         TestNames::From(&GateRow::Why));

using NumberGuessDraw = NumberGuessWorld;

// The reply is in at once, yet the screen is still drawing 32 ms before the beat and idle 32 ms
// after it. A refusal has no landing to wait for. The picks stay, the button is enabled again and
// no history row is added, so the player can draw again straight away.
TEST_F(NumberGuessDraw, ARefusalReturnsToIdleWithThePicksAndTheText)
{
    Open();
    Pick({3, 17});
    Press("slip-action");
    client->AnswerBet(Refused("malformed_response"));
    Run(RevealMs() - 32);
    EXPECT_EQ(screen->State(), NumberGuessBetState::Drawing) << "a failure waits for the beat too";
    Run(64);
    EXPECT_EQ(screen->State(), NumberGuessBetState::Idle);
    EXPECT_EQ(Text("slip-error"), "Something went wrong. Try again.");
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{3, 17}));
    EXPECT_EQ(Text("status"), "TAP DRAW");
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_FALSE(screen->ToneSounding());
    EXPECT_EQ(screen->ProbeHistoryCount(), 0);
    EXPECT_TRUE(Enabled("slip-action"));
}

// Status carries the distance to the nearest pick, and Value the drawn number in two digits.
struct MissRow
{
    const char* Why;
    int32_t Drawn;
    const char* Status;
    const char* Value;
};

class NumberGuessMiss : public NumberGuessWorld, public ::testing::WithParamInterface<MissRow>
{
};

// The three picks stay the same and only the drawn number changes. The figure shows the whole
// stake of 100 as lost, written with the minus sign U+2212; an ASCII hyphen would fail the
// comparison.
TEST_P(NumberGuessMiss, NamesTheDistanceAndTheStakeLost)
{
    const MissRow& row = GetParam();
    Open();
    Pick({3, 17, 64});
    Play(Drawn(std::vector<int32_t>{3, 17, 64}, row.Drawn, false));
    EXPECT_EQ(Text("status"), row.Status);
    EXPECT_TRUE(Has("status", "ng-screen__status--loss"));
    EXPECT_EQ(Text("drawn-value"), row.Value);
    EXPECT_EQ(Text("verdict-label"), "MISS");
    EXPECT_TRUE(screen->ProbeCellHas(row.Drawn, "is-drawn-miss"));
    EXPECT_EQ(Text("figure"), "\u2212" + Client::Feel::AmountTexts::Process().Amount(Decimal(100)));
}

// The nearest pick decides the distance: 65 − 64 = 1; 40 − 17 = 23 against 64 − 40 = 24; 7 − 3 = 4
// against 17 − 7 = 10.
INSTANTIATE_TEST_SUITE_P(Cases, NumberGuessMiss,
                         ::testing::Values(MissRow{"one away", 65, "65 · 1 AWAY FROM A PICK", "65"},
                                           MissRow{"twenty three away", 40, "40 · 23 AWAY FROM A PICK", "40"},
                                           MissRow{"seven reads 07", 7, "07 · 4 AWAY FROM A PICK", "07"}),
                         TestNames::From(&MissRow::Why));

using NumberGuessEcho = NumberGuessWorld;

// The mend: a reply without "picks" sent nothing back to adopt.
TEST_F(NumberGuessEcho, NoPicksSentBackKeepsTheBoardAndRepeatsTheSentPicks)
{
    // Drawn gets nullopt here, which means the reply named no picks. An empty list is a different
    // answer: it says the server settled on no numbers, and the board then follows it.
    Open();
    Pick({3, 17, 64});
    Play(Drawn(std::nullopt, 40, false));
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{3, 17, 64}));
    EXPECT_EQ(Text("slip-error"), "") << "no mismatch to report";
    EXPECT_EQ(screen->LastPicks(), (std::vector<int32_t>{3, 17, 64}));
    EXPECT_EQ(Text("status"), "40 · 23 AWAY FROM A PICK") << "measured against the picks sent";
    // Clearing first makes the repeat prove something: the three numbers can only come back from
    // the remembered bet, not from cells still lit.
    Press("set-clear");
    Press("set-repeat");
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{3, 17, 64}));
}

// Whatever set the server names replaces the board, the remembered picks and the set the verdict
// is read against. First 3 numbers go out and none come back, so the board empties and the notice
// counts 3 here and 0 there.
TEST_F(NumberGuessEcho, AnEchoOfOtherNumbersIsAdoptedAndReported)
{
    Open();
    Pick({3, 17, 64});
    Play(Drawn(std::vector<int32_t>{}, 40, false));
    EXPECT_EQ(screen->PickCount(), 0) << "the server settled on none";
    EXPECT_EQ(Text("slip-error"),
              "The server settled a different set from the one this screen sent — 3 numbers "
              "here, 0 there. The board now shows the server's.");
    // The board is empty after the first echo, so this tap sends only 5. The reply names 5 and 9
    // and draws 9, a number that was never tapped; the hit line can appear only if the echo was
    // adopted before the verdict was worded.
    Pick({5});
    Play(Drawn(std::vector<int32_t>{5, 9}, 9, true, "49.0000"));
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(Text("status"), "09 IS IN YOUR SET");
    EXPECT_EQ(screen->LastPicks(), (std::vector<int32_t>{5, 9}));
}

// The echo lists the numbers in another order than the taps. Only membership counts, so a
// comparison by position would raise a false mismatch notice here.
TEST_F(NumberGuessEcho, AnEchoOfTheSameNumbersShowsNothing)
{
    Open();
    Pick({64, 3, 17});
    Play(Drawn(std::vector<int32_t>{64, 17, 3}, 17, true, "32.6666"));
    EXPECT_EQ(Text("slip-error"), "");
    EXPECT_EQ(screen->PickCount(), 3);
}

} // namespace
} // namespace Casino::Games::NumberGuess::Testing

namespace Casino::Games::NumberGuess::Testing {
namespace {

// Hold points to a member function of the motion tokens, so a row names the token to use and the
// expected time follows the tokens instead of a fixed number of milliseconds.
struct TierRow
{
    const char* Why;
    const char* Multiplier;
    // The celebration's hold, as the motion tokens give it.
    float (Client::Feel::MotionTokens::*Hold)() const;
};

class NumberGuessTier : public NumberGuessWorld, public ::testing::WithParamInterface<TierRow>
{
};

// Settling and the end of the reveal are separate moments. The is-revealing class outlasts the
// settlement by a normal beat plus the tier's hold, while is-won must still be there afterwards.
TEST_P(NumberGuessTier, TheRevealHoldsForTheTiersCelebration)
{
    const TierRow& row = GetParam();
    Open();
    Pick({3});
    Press("slip-action");
    client->AnswerBet(Drawn(std::vector<int32_t>{3}, 3, true, row.Multiplier, "1400.0000"));
    // Settled when the beat and the landing are done; then the hold after a normal beat.
    for (int i = 0; i < 400 && screen->State() != NumberGuessBetState::Settled; ++i)
        Frame();
    // The loop above steps frame by frame and stops on the frame that settles, so the hold is
    // timed from there. It gives up after 400 frames, and this assertion then ends the test
    // instead of timing from a wrong start.
    ASSERT_EQ(screen->State(), NumberGuessBetState::Settled);
    EXPECT_TRUE(Root()->HasClass("is-revealing"));
    EXPECT_TRUE(Root()->HasClass("is-won"));
    // The member pointer is called on the world's motion tokens. The two runs below end 48 ms
    // before and 32 ms after this moment.
    const int64_t restore = NormalMs() + Ms(((*motion).*row.Hold)());
    Run(restore - 48);
    EXPECT_TRUE(Root()->HasClass("is-revealing")) << "held for the tier";
    Run(80);
    EXPECT_FALSE(Root()->HasClass("is-revealing"));
    EXPECT_TRUE(Root()->HasClass("is-won")) << "the verdict stays until the next picks";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessTier,
    ::testing::Values(TierRow{"five is high", "5.0000", &Client::Feel::MotionTokens::SlowMs},
                      TierRow{"one forty nine is low", "1.4900", &Client::Feel::MotionTokens::FastMs}),
    TestNames::From(&TierRow::Why));

using NumberGuessLeaving = NumberGuessWorld;

// Without reduced motion this draw would land at two reveal beats. Here it must be settled 32 ms
// after the first one, with the dial already on 64. The ball sound still plays, and only once.
TEST_F(NumberGuessLeaving, ReducedMotionSnapsTheDialAndSettlesWithTheBeat)
{
    Open();
    screen->SetReducedMotion(true);
    Pick({3, 17, 64});
    Press("slip-action");
    client->AnswerBet(Drawn(std::vector<int32_t>{3, 17, 64}, 64, true, "32.6666"));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), NumberGuessBetState::Settled) << "no landing to wait for";
    EXPECT_EQ(screen->ProbeDial()->Landed(), 64);
    EXPECT_EQ(Sounds(Client::Feel::GameSound::BallDrop), 1U);
}

// Disabling the screen in mid-draw must dispose the client and stop the tone at once, without
// waiting for the reply.
TEST_F(NumberGuessLeaving, AScreenDisabledMidDrawDisposesItsClientAndAppliesNothing)
{
    Open();
    Pick({3});
    Press("slip-action");
    // The callback is moved out of the client so that the test still owns it after the screen has
    // gone and can deliver a reply late. Three reveal beats then cover the time in which a live
    // draw would have settled.
    auto reply = std::exchange(client->PendingBet, nullptr);
    screen->SetEnabled(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_FALSE(screen->ToneSounding());
    reply(Drawn(std::vector<int32_t>{3}, 3, true, "98.0000"));
    Run(3 * RevealMs());
    EXPECT_EQ(screen->ProbeHistoryCount(), 0) << "a reply after the screen left is dropped";
}

} // namespace
} // namespace Casino::Games::NumberGuess::Testing

namespace Casino::Games::NumberGuess::Testing {
namespace {

using NumberGuessStage = NumberGuessWorld;

// The class has to come off as well as go on, so the screen first shrinks to 560 and then grows to
// 1000. Frames run after each resize before the class is read.
TEST_F(NumberGuessStage, AScreenTooShortForTheBoardGoesTightAndBackWhenItGrows)
{
    Open();
    Run(64);
    EXPECT_FALSE(Root()->HasClass("is-tight")) << "844 px hold ten rows of the board";
    const float side = Find("dial-frame")->Layout().Width;
    // The side is the smaller of the reveal area's height and 34% of its width; the tolerance of
    // 0.6 px allows for rounding in the layout.
    EXPECT_NEAR(side, std::min(Find("reveal")->Layout().Height, Find("reveal")->Layout().Width * 0.34f), 0.6f)
        << "the dial's side follows the reveal area";
    app.SetScreenSize({390, 560});
    Run(64);
    EXPECT_TRUE(Root()->HasClass("is-tight"));
    app.SetScreenSize({390, 1000});
    Run(64);
    EXPECT_FALSE(Root()->HasClass("is-tight"));
}

} // namespace
} // namespace Casino::Games::NumberGuess::Testing

namespace Casino::Games::NumberGuess::Testing {
namespace {

using NumberGuessWalk = NumberGuessWorld;

// The bet is left unanswered so that the walk has time to move. The opening balance equals the
// stake of 100, which must pass: only a balance below the stake is refused.
TEST_F(NumberGuessWalk, TheDrawnValueWalksBy37EachFastBeatUntilTheResult)
{
    Open("100.0000");
    Pick({5});
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U) << "a stake equal to the balance is taken";
    EXPECT_EQ(Text("drawn-value"), "—");
    std::vector<std::string> walked;
    for (int i = 0; i < 3; ++i) {
        Run(FastMs());
        walked.push_back(Text("drawn-value"));
    }
    // 0 + 37 = 37, 74, 111 mod 100 = 11.
    EXPECT_EQ(walked, (std::vector<std::string>{"37", "74", "11"}));
    client->AnswerBet(Drawn(std::vector<int32_t>{5}, 6, false, "0.0000", "0.0000"));
    Run(2 * RevealMs() + NormalMs() + 64);
    EXPECT_EQ(Text("drawn-value"), "06");
    // Five more steps would shift the value by 5 × 37 = 185, which is 85 modulo 100. A walk still
    // running could not be back on 06 by chance.
    Run(5 * FastMs());
    EXPECT_EQ(Text("drawn-value"), "06") << "the walk stopped with the result";
}

} // namespace
} // namespace Casino::Games::NumberGuess::Testing

namespace Casino::Games::NumberGuess::Testing {
namespace {

using NumberGuessStale = NumberGuessWorld;

// With R for the reveal beat and N for the normal one, the first draw settles near 2R and the
// second is tapped right then, to land near 4R. The first fallback comes due at 3R + N, in the
// middle of the second draw, and must not settle it.
TEST_F(NumberGuessStale, AnOlderDrawsFallbackNeverSettlesTheNextDrawEarly)
{
    Open();
    Pick({5});
    const int64_t firstAt = clock.ElapsedMs();
    Press("slip-action");
    client->AnswerBet(Drawn(std::vector<int32_t>{5}, 6, false));
    // The beat at R, the landing to 2R; its fallback is due at R + 2R + N.
    for (int i = 0; i < 400 && screen->State() != NumberGuessBetState::Settled; ++i)
        Frame();
    ASSERT_EQ(screen->State(), NumberGuessBetState::Settled);
    Press("slip-action");
    client->AnswerBet(Drawn(std::vector<int32_t>{5}, 60, false));
    const int64_t secondAt = clock.ElapsedMs();
    const int64_t staleFallback = 3 * RevealMs() + NormalMs();
    // The due time is counted from the first tap, so the time already spent is taken off. The run
    // ends 48 ms after the old fallback was due.
    Run(firstAt + staleFallback + 48 - clock.ElapsedMs());
    // This guards the test's own timing: N + 48 ms has to be shorter than R. With other motion
    // tokens the second draw might rightly be settled by now, and the next check would prove
    // nothing.
    ASSERT_LT(clock.ElapsedMs() - secondAt, 2 * RevealMs()) << "the second landing is still under way";
    EXPECT_EQ(screen->State(), NumberGuessBetState::Drawing) << "the first draw's fallback is dropped";
    Run(2 * RevealMs());
    EXPECT_EQ(screen->State(), NumberGuessBetState::Settled);
    EXPECT_EQ(Text("drawn-value"), "60");
    // One row for each draw: neither is lost, and the old fallback adds no third.
    EXPECT_EQ(screen->ProbeHistoryCount(), 2);
}

} // namespace
} // namespace Casino::Games::NumberGuess::Testing
