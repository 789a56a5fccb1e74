// The lantern screen on the manual clock over a hand-driven client: what it opens on, the beat and
// reply joined in either order, the stop schedule, the stake rules, the balance it never reads as
// zero, the refusals' texts, the incomplete window settled quietly, the settlement's readout and
// line walk, the verdicts, a new spin ending the old one's walk, the history and its tally, the
// social rail, reduced motion, the panel's toggles, and a disabled screen that hears nothing.
#include "SlotsLanternTestWorld.h"

#include "Feel/Money/Money.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/SlotsLantern/SlotsReel.h"
#include "Games/SlotsLantern/SlotsRulesPanel.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Games::Testing::RecordingFeedback;
using Platform::Decimal;
using Testing::Line;
using Testing::Refusal;
using Testing::Spun;

// The world behind it supplies the screen, the hand-driven client, the clock helpers and the
// recorded feedback. Nothing is built until a test calls Open(), which lets a test change the
// context first.
class LanternScreen : public Testing::LanternWorld
{
};

TEST_F(LanternScreen, OpensIdleWithItsPanelBuiltAndTheBalanceUnknown)
{
    Open();
    // A fatal assertion inside a helper returns only from that helper. This check stops the test
    // here instead of letting it go on with a screen that failed to open.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->State(), SlotsBetState::Idle);
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("slip-action-label"), "SPIN");
    EXPECT_EQ(Text("balance-amount"), "\u2014") << "a balance not yet read is unknown, not zero";
    EXPECT_EQ(Text("status"), "THREE REELS \u00b7 FIVE LINES");
    EXPECT_EQ(Text("pays-caret"), "-");
    EXPECT_TRUE(Has("pays-body", "is-open"));
    EXPECT_TRUE(Has("trends", "is-empty"));
    EXPECT_EQ(Text("tally"), "0 SPUN \u00b7 0 PAID");
    EXPECT_EQ(screen->Reels().Count(), 3);
    for (const std::string_view name : {"reel-0", "reel-1", "reel-2"})
        EXPECT_NE(Find(name), nullptr) << name;
    std::vector<const Platform::Ui::Element*> rows;
    // The board holds other children besides its rows, so the rows are picked out by their class
    // before being counted.
    for (std::size_t i = 0; i < Find("board")->ChildCount(); ++i)
        if (Find("board")->ChildAt(i)->HasClass("sl-screen__board-row"))
            rows.push_back(Find("board")->ChildAt(i));
    ASSERT_EQ(rows.size(), 9U) << "eight prizes and the total";
    EXPECT_EQ(rows[0]->Name(), "board-w3");
    EXPECT_EQ(rows[6]->Name(), "board-cherry3");
    EXPECT_EQ(rows[7]->Name(), "board-bars_any");
    EXPECT_EQ(rows[8]->Name(), "board-any");
    EXPECT_EQ(dynamic_cast<const Platform::Ui::Label*>(rows[8]->ChildAt(2))->Text(), "1,304");
    EXPECT_EQ(dynamic_cast<const Platform::Ui::Label*>(rows[8]->ChildAt(1))->Text(), "ANY PRIZE ON ONE LINE");
    EXPECT_EQ(ChildTexts("symbols", 2).front(), "1 POSITION") << "the diya";
    EXPECT_EQ(ChildTexts("symbols", 2).back(), "5 POSITIONS") << "the cherry";
    EXPECT_EQ(Find("strip")->ChildCount(), 20U);
    EXPECT_TRUE(Find("strip")->ChildAt(13)->HasClass("is-wild"));
    // Opening asks once for the balance and once for the wins. Later tests count further reads
    // from this one.
    EXPECT_EQ(client->BalanceReads, 1);
    EXPECT_EQ(client->WinsReads, 1);
}

// The fourth diagram stands for line index 3, whose rows are 0,1,2. Its first child is the grid,
// built as rows of cells, so the lit cells are those where row and reel are equal: 0,0 then 1,1
// then 2,2. Its second child is the caption.
TEST_F(LanternScreen, TheFallingLinesDiagramLightsTopMiddleBottom)
{
    Open();
    const Platform::Ui::Element* falling = Find("paylines")->ChildAt(3);
    const Platform::Ui::Element* grid = falling->ChildAt(0);
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 3; ++reel)
            EXPECT_EQ(grid->ChildAt(static_cast<std::size_t>(row))
                          ->ChildAt(static_cast<std::size_t>(reel))
                          ->HasClass("is-on"),
                      row == reel)
                << row << "," << reel;
    EXPECT_EQ(dynamic_cast<const Platform::Ui::Label*>(falling->ChildAt(1))->Text(), "L4 FALLING");
}

// The reply's moment is a share of the beat, not a time in milliseconds, so the cases hold
// whatever length the motion settings give the beat.
struct JoinCase
{
    const char* Why;
    // When the reply comes, as a share of the reveal beat.
    double ReplyAt;
};

class LanternJoin : public Testing::LanternWorld, public ::testing::WithParamInterface<JoinCase>
{
};

// Two things must both have happened before the reels may stop: the beat has run out and the reply
// is in. The cases put the reply before, inside and after the beat and expect the same ending.
TEST_P(LanternJoin, TheResultAppliesOnceAtTheLaterOfTheBeatAndTheReply)
{
    Open();
    Press("slip-action");
    // Fatal, because AnswerBet() below needs the callback that this press handed to the client.
    ASSERT_TRUE(client->PendingBet);
    EXPECT_EQ(client->Stakes, (std::vector<std::string>{"100.0000"}));
    EXPECT_EQ(Text("status"), "SPINNING\u2026");
    EXPECT_EQ(screen->State(), SlotsBetState::Spinning);
    EXPECT_TRUE(Has("sl-root", "has-spun"));
    EXPECT_FALSE(Enabled("slip-action"));
    const auto replyAt = static_cast<int64_t>(GetParam().ReplyAt * static_cast<double>(RevealMs()));
    Run(replyAt);
    client->AnswerBet(Spun({4, 13, 19}, "0.0000", "0.0000"));
    // An early reply is checked on both sides of the beat. With a beat of 1000 ms and a reply at
    // 500, the first run ends at 968 with the reels still turning, and the next 64 ms end at 1032,
    // just past it. A late reply has no beat left to wait for, so one frame is enough.
    if (replyAt + 32 < RevealMs()) {
        Run(RevealMs() - replyAt - 32);
        EXPECT_EQ(screen->Reels().Reel(0)->CurrentPhase(), SlotsReel::Phase::Spinning)
            << "an early reply waits for the beat";
        Run(64);
    } else {
        Frame();
    }
    EXPECT_NE(screen->Reels().Reel(0)->CurrentPhase(), SlotsReel::Phase::Spinning) << "reel 0 asked to stop";
    // Counted from the moment the result was applied, with two frames of slack for the clock's
    // steps.
    Run(SettleMs() + 32);
    EXPECT_EQ(screen->State(), SlotsBetState::Settled);
    EXPECT_TRUE(Has("readout", "is-shown"));
    EXPECT_EQ(Text("stops"), "STOPS 4 \u00b7 13 \u00b7 19");
    EXPECT_EQ(screen->Spun(), 1) << "applied once";
    EXPECT_TRUE(Enabled("slip-action"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LanternJoin,
                         ::testing::Values(JoinCase{"at once", 0.0},
                                           JoinCase{"half way through the beat", 0.5},
                                           JoinCase{"long after the beat", 3.0}),
                         TestNames::From(&JoinCase::Why));

// Reel 0 is asked to stop as soon as the result applies, the others at their scheduled times. Each
// check pairs a reel that has been asked with the next one still turning, so a shared or reordered
// stop would show.
TEST_F(LanternScreen, TheReelsStopAGapApartAndTheSettlementWaitsTheHold)
{
    Open();
    // Built from the same motion settings as the world's, so the expected times follow those
    // settings instead of being written out here.
    const SlotsStopSchedule s = SlotsStopSchedule::From(*motion, 3);
    Press("slip-action");
    client->AnswerBet(Spun({0, 6, 13}, "0.0000", "0.0000"));
    Run(RevealMs());
    // Now the result applies; every time below counts from here.
    Frame();
    EXPECT_NE(screen->Reels().Reel(0)->CurrentPhase(), SlotsReel::Phase::Spinning);
    EXPECT_EQ(screen->Reels().Reel(1)->CurrentPhase(), SlotsReel::Phase::Spinning);
    Run(s.StopAt(1) + 16);
    EXPECT_NE(screen->Reels().Reel(1)->CurrentPhase(), SlotsReel::Phase::Spinning);
    EXPECT_EQ(screen->Reels().Reel(2)->CurrentPhase(), SlotsReel::Phase::Spinning);
    Run(s.StopAt(2) - s.StopAt(1) + 16);
    EXPECT_NE(screen->Reels().Reel(2)->CurrentPhase(), SlotsReel::Phase::Spinning);
    // The two runs before this one add up to StopAt(2) + 32, so this one ends 48 ms before
    // ContinueAt(). The 96 ms that follow end 48 ms after it. The settlement is thus caught
    // between the two.
    Run(s.ContinueAt() - s.StopAt(2) - 80);
    EXPECT_EQ(screen->State(), SlotsBetState::Spinning) << "not before the hold";
    Run(96);
    EXPECT_EQ(screen->State(), SlotsBetState::Settled);
    // SymbolAt() counts one ahead of the window's rows: the top symbol of the reel stopped at 13
    // is at index 1 and its bottom symbol at index 3.
    EXPECT_EQ(screen->Reels().Reel(2)->SymbolAt(1), "DIYA") << "the window's rows are on the reels";
    EXPECT_EQ(screen->Reels().Reel(2)->SymbolAt(3), "SEVEN");
}

// One stake rule: what is known of the balance, the stake asked for, an optional button and the
// stake that must result.
struct StakeCase
{
    const char* Why;
    // The wallet's answer; none leaves the balance unknown.
    std::optional<const char*> Balance;
    const char* From;
    // Null means that no button is pressed and the row tests SetStake() alone.
    const char* Button;
    const char* Expected;
};

class LanternStake : public Testing::LanternWorld, public ::testing::WithParamInterface<StakeCase>
{
};

// The balance comes first because it already caps the stake set after it. The button then works on
// that held stake, not on the raw figure from the row.
TEST_P(LanternStake, FollowsItsRules)
{
    const StakeCase& row = GetParam();
    Open();
    if (row.Balance) KnowBalance(*row.Balance);
    screen->SetStake(Decimal::Parse(row.From));
    if (row.Button) Press(row.Button);
    EXPECT_EQ(screen->Stake(), Decimal::Parse(row.Expected));
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(Decimal::Parse(row.Expected)));
}

// The minimum is applied after the cap, so it wins over a balance of 5: the stake is 10 although
// the wallet can't cover it. Doubling 40 gives 80, held to 57.25, and half of 15 is 7.50, raised
// to 10. Extra decimals are cut, not rounded: 12.349 becomes 12.34.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanternStake,
    ::testing::Values(StakeCase{"below the minimum", std::nullopt, "3", nullptr, "10"},
                      StakeCase{"cut to cents", std::nullopt, "12.349", nullptr, "12.34"},
                      StakeCase{"an unknown balance caps nothing", std::nullopt, "5000", nullptr, "5000"},
                      StakeCase{"a known balance caps", "57.2500", "100", nullptr, "57.25"},
                      StakeCase{"max reaches the balance", "57.2500", "20", "slip-max", "57.25"},
                      StakeCase{"double is held to the balance", "57.2500", "40", "slip-double", "57.25"},
                      StakeCase{"max never goes under the minimum", "5.0000", "100", "slip-max", "10"},
                      StakeCase{"half of fifteen is the minimum", "1000.0000", "15", "slip-half", "10"},
                      StakeCase{"quick add", "1000.0000", "100", "slip-plus100", "200"},
                      StakeCase{"minus a step", "1000.0000", "100", "slip-minus", "90"}),
    TestNames::From(&StakeCase::Why));

// The stake is frozen while its spin is out, both for the buttons and for a direct SetStake()
// call.
TEST_F(LanternScreen, StakeButtonsWhileSpinningChangeNothingAndPulseNothing)
{
    Open();
    Press("slip-action");
    // Counted after the spin's own press, which plays cues of its own.
    const std::size_t cues = feedback->Cues.size();
    for (const std::string_view button :
         {"slip-plus", "slip-minus", "slip-double", "slip-max", "slip-plus100"})
        Press(button);
    screen->SetStake(Decimal(500));
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_EQ(feedback->Cues.size(), cues);
}

// Follows the balance through its states: unknown, still unknown after a failed read, then known
// and too small.
TEST_F(LanternScreen, AnUnknownBalanceLetsTheServerDecideAndAKnownShortOneRefuses)
{
    Open();
    Press("slip-action");
    EXPECT_EQ(client->Stakes.size(), 1U) << "an unknown balance is not zero";
    // The refusal waits for the beat like any reply, hence the run after it. The server's "Nope."
    // is replaced by the screen's own sentence for this code.
    client->AnswerBet(Refusal("insufficient_funds", "Nope."));
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(screen->State(), SlotsBetState::Idle);

    // Empty text stands for a read that brought no figure. It must not be parsed to zero, which
    // would block every spin from then on.
    KnowBalance("");
    EXPECT_FALSE(screen->Balance().has_value()) << "a failed read leaves it unknown";
    Run(Client::Framework::BalanceWatch::RetryMs + 32);
    EXPECT_EQ(client->BalanceReads, 2) << "asked again";
    // Learning the balance does not pull down a stake already set. It stays above 40, which is why
    // the next press is refused and not sent with a smaller stake.
    KnowBalance("40.0000");
    Press("slip-action");
    // Still the one stake from the first press: the second was stopped before it reached the
    // client.
    EXPECT_EQ(client->Stakes.size(), 1U) << "a known short balance refuses here";
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(40)));
}

// A refusal as the client hands it over, and the sentence the slip must show for it.
struct ErrorCase
{
    const char* Why;
    const char* Code;
    // The server's own words, if it sent any. Whether they are shown depends on the code.
    std::optional<std::string> Message;
    const char* Text;
};

class LanternRefusal : public Testing::LanternWorld, public ::testing::WithParamInterface<ErrorCase>
{
};

TEST_P(LanternRefusal, ShowsItsTextAndLeavesTheTableAsItWas)
{
    const ErrorCase& row = GetParam();
    Open();
    // A finished spin comes first, so that there is a history which the refusal could wrongly add
    // to or wipe.
    Play(Spun({1, 2, 3}, "0.0000", "0.0000"));
    ASSERT_EQ(screen->Spun(), 1);
    Press("slip-action");
    client->AnswerBet(Refusal(row.Code, row.Message));
    // No reel stops are waited for: a refusal ends the spin at the beat.
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), row.Text);
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(Text("status"), "THREE REELS \u00b7 FIVE LINES");
    EXPECT_EQ(screen->State(), SlotsBetState::Idle);
    EXPECT_TRUE(Enabled("slip-action"));
    EXPECT_EQ(screen->Spun(), 1) << "the history is kept";
    EXPECT_EQ(screen->Stake(), Decimal(100));
    // The spin started the looping sound, and a refusal has to end it too, since no settlement
    // will.
    EXPECT_FALSE(feedback->Looping());
}

// Only validation_error and self_excluded let the server's words through here. Without words
// self_excluded falls back to the general sentence, which is also what an unlisted code gets, even
// when it carries a message. The other known codes have fixed texts: "401" and "x" never reach the
// player.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanternRefusal,
    ::testing::Values(
        ErrorCase{"rate limited keeps our words", "rate_limited", "Slow down.",
                  "Too many attempts. Wait a moment."},
        ErrorCase{"validation takes the servers words", "validation_error", "Stake must be a number.",
                  "Stake must be a number."},
        ErrorCase{"a stake out of range without words", "stake_out_of_range", std::nullopt,
                  "That stake is outside this game's limits."},
        ErrorCase{"self excluded takes the servers words", "self_excluded", "You paused play.",
                  "You paused play."},
        ErrorCase{"self excluded without words", "self_excluded", std::nullopt,
                  "Something went wrong. Try again."},
        ErrorCase{"unauthorized", "unauthorized", "401", "Sign in to keep playing."},
        ErrorCase{"no connection", "network_unreachable", std::nullopt,
                  "Cannot reach the server. Check your connection."},
        ErrorCase{"timeout", "timeout", std::nullopt, "The server took too long to answer."},
        ErrorCase{"unavailable", "game_unavailable", "x", "This game is not available right now."},
        ErrorCase{"inactive", "account_inactive", std::nullopt, "This account is not active."},
        ErrorCase{"a reply we could not read", "malformed_response", std::nullopt,
                  "Something went wrong. Try again."},
        ErrorCase{"any other code", "max_win_exceeded", "Cap.", "Something went wrong. Try again."}),
    TestNames::From(&ErrorCase::Why));

// The bet is settled on the server although its picture can't be drawn. The money and the history
// must follow the reply, while the reels and the readout must not pretend to show it.
TEST_F(LanternScreen, AnIncompleteWindowIsSettledQuietly)
{
    Open();
    SlotsResult broken = Spun({1, 2, 3}, "2.0000", "200.0000", {}, "1300.0000");
    // One blank symbol is enough to make the window incomplete. The multiplier, payout and balance
    // stay valid, so the checks below show that these are still used.
    broken.Window[1][2].clear();
    Press("slip-action");
    client->AnswerBet(broken);
    // Only the beat is waited for. With nothing to draw, there are no reel stops and no hold
    // before the spin is over.
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"),
              "That spin came back incomplete. Your bet is settled \u2014 open the bet history to see it.");
    EXPECT_EQ(Text("status"), "THREE REELS \u00b7 FIVE LINES");
    EXPECT_EQ(screen->State(), SlotsBetState::Idle);
    EXPECT_EQ(screen->Spun(), 1) << "the spin is in the history";
    EXPECT_EQ(screen->Paid(), 1);
    EXPECT_EQ(ChildTexts("history"), (std::vector<std::string>{"2.00x"}));
    EXPECT_EQ(screen->Balance(), Decimal(1300)) << "the balance moved";
    EXPECT_FALSE(Has("readout", "is-shown")) << "nothing was drawn";
    EXPECT_FALSE(feedback->Looping());
}

// The walk in steps of NormalMs(): the first line is marked at the settlement, the second one step
// later, the verdict after two. The headline, the payout and the board show the whole result from
// the start.
TEST_F(LanternScreen, TwoLinesAreWalkedOneStepApartThenTheVerdict)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Spun({1, 4, 12}, "2.5000", "250.0000",
                           {Line(0, {1, 1, 1}, "bar1_3", "1"), Line(3, {0, 1, 2}, "bars_any", "1.5")}));
    Run(RevealMs() + SettleMs() + 16);
    ASSERT_EQ(screen->State(), SlotsBetState::Settled);
    EXPECT_EQ(Text("headline"), "L1 MIDDLE  \u00b7  L4 FALLING");
    EXPECT_EQ(Text("payout"), "2.50x");
    EXPECT_EQ(Text("payout-cash"), context.Amounts().Amount(Decimal(250)));
    // Board rows are found by the prize key of each line, so both keys are lit at once and a prize
    // that did not hit stays dark.
    EXPECT_TRUE(Find("board")->Q<Platform::Ui::Element>("board-bar1_3")->HasClass("is-hit"));
    EXPECT_TRUE(Find("board")->Q<Platform::Ui::Element>("board-bars_any")->HasClass("is-hit"));
    EXPECT_FALSE(Find("board")->Q<Platform::Ui::Element>("board-w3")->HasClass("is-hit"));
    EXPECT_EQ(ChildTexts("line-chips"), (std::vector<std::string>{"L1 MIDDLE"}))
        << "line 0 at the settlement";
    EXPECT_TRUE(screen->Reels().Reel(2)->CellAt(1)->HasClass("is-won"));
    EXPECT_FALSE(Has("verdict", "is-shown"));
    Run(NormalMs());
    EXPECT_EQ(ChildTexts("line-chips"), (std::vector<std::string>{"L1 MIDDLE", "L4 FALLING"}));
    // The chips show what each line pays by itself. Here 1.00 and 1.50 add up to the 2.50x in the
    // payout.
    EXPECT_EQ(ChildTexts("line-chips", 1), (std::vector<std::string>{"1.00x", "1.50x"}));
    EXPECT_TRUE(screen->Reels().Reel(0)->CellAt(0)->HasClass("is-won")) << "the falling line's top left";
    EXPECT_TRUE(screen->Reels().Reel(0)->CellAt(1)->HasClass("is-won")) << "earlier lines stay marked";
    EXPECT_FALSE(Has("verdict", "is-shown")) << "the verdict waits one step after the last line";
    Run(NormalMs());
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_EQ(Text("verdict-label"), "LINES PAY");
    EXPECT_EQ(Text("status"), context.Amounts().Amount(Decimal(250)) + " ON 2 LINES");
    EXPECT_TRUE(Has("status", "sl-screen__status--win"));
    EXPECT_EQ(screen->Paid(), 1);
    EXPECT_EQ(Text("tally"), "1 SPUN \u00b7 1 PAID");
}

// How a finished spin is worded and counted for one multiplier.
struct EndCase
{
    const char* Why;
    // Used for the spin, for each of its lines and for the scatter alike, so it doubles as the
    // expected figure wherever one is shown.
    const char* M;
    bool Scattered;
    std::size_t Lines;
    const char* Headline;
    const char* Payout;
    // A '$' marks where the formatted amount goes, so the rows need not know how money is written.
    const char* Status;
    const char* Verdict;
    // The class expected on the history chip, which shows how high the multiplier was.
    const char* Chip;
    int32_t Paid;
};

class LanternEnding : public Testing::LanternWorld, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(LanternEnding, ReadsTheMultiplier)
{
    const EndCase& c = GetParam();
    Open();
    std::vector<SlotsLine> lines;
    // Lines are numbered from 0, so a row with one line expects the headline "L1 MIDDLE".
    for (std::size_t i = 0; i < c.Lines; ++i)
        lines.push_back(Line(static_cast<int32_t>(i), {1, 1, 1}, "cherry3", c.M));
    // The payout belongs to the opening stake of 100: a multiplier of 1.2 pays 120.
    SlotsResult r = Spun({1, 2, 3}, c.M, (Decimal::Parse(c.M) * Decimal(100)).ToString(), lines);
    r.Scattered = c.Scattered;
    if (c.Scattered) r.ScatterMultiplier = c.M;
    Play(r);
    const std::string amount = context.Amounts().Amount(Decimal::Parse(c.M) * Decimal(100));
    EXPECT_EQ(Text("headline"), c.Headline);
    EXPECT_EQ(Text("payout"), c.Payout);
    std::string status = c.Status;
    // Texts without the mark, such as "NO LINE PAID", are left as they are.
    if (const auto at = status.find('$'); at != std::string::npos) status.replace(at, 1, amount);
    EXPECT_EQ(Text("status"), status);
    EXPECT_EQ(Text("verdict-label"), c.Verdict);
    ASSERT_EQ(Find("history")->ChildCount(), 1U);
    EXPECT_TRUE(Find("history")->ChildAt(0)->HasClass(c.Chip));
    EXPECT_EQ(screen->Paid(), c.Paid);
    EXPECT_EQ(Has("scatter", "is-shown"), c.Scattered);
    if (c.Scattered) {
        EXPECT_EQ(Text("scatter-text"), std::string("DIYA SCATTER  \u00b7  ") + c.Payout);
    }
}

// Getting exactly the stake back is not a win: 1.00x reads as a partial return and leaves the paid
// count at 0. At 1.2 the spin counts as paid, though its chip keeps the same cold class.
INSTANTIATE_TEST_SUITE_P(Cases, LanternEnding,
                         ::testing::Values(EndCase{"nothing", "0", false, 0, "NO LINE", "0.00x",
                                                   "NO LINE PAID", "NO RETURN", "is-loss", 0},
                                           EndCase{"exactly one", "1", false, 1, "L1 MIDDLE", "1.00x",
                                                   "PARTIAL RETURN \u2014 $", "PART RETURNED", "is-cold", 0},
                                           EndCase{"a low win", "1.2", false, 1, "L1 MIDDLE", "1.20x",
                                                   "$ ON 1 LINE", "LINES PAY", "is-cold", 1},
                                           EndCase{"the scatter alone", "2", true, 0, "DIYA SCATTER", "2.00x",
                                                   "$ ON THE SCATTER", "LINES PAY", "is-tier-mid", 1},
                                           EndCase{"a max win", "25", false, 1, "L1 MIDDLE", "25.00x",
                                                   "$ ON 1 LINE", "LINES PAY", "is-tier-max", 1}),
                         TestNames::From(&EndCase::Why));

TEST_F(LanternScreen, ALowWinAddsNoSoundOfTheScreensOwn)
{
    Open();
    Play(Spun({1, 2, 3}, "1.2", "120", {Line(0, {1, 1, 1}, "cherry3", "1.2")}));
    // Each sound is written as name@volume. The same win-small clip can come from either source,
    // so only the volume tells them apart: 0.75 for the screen, 0.45 for the ladder.
    const std::vector<std::string> sounds = Sounds();
    // The ladder plays its Low win sound; the screen's own cues would come at their own volumes.
    for (const std::string_view own :
         {"win-small@0.75", "coin-shower@0.85", "win-big@1.00", "cashout-ding@0.30"})
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(own)), 0) << own;
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string("win-small@0.45")), 1) << "the ladder's";
}

// The old spin is interrupted after its first chip, with two lines and the verdict still to come.
// Its money and its history entry must survive, its remaining steps must not.
TEST_F(LanternScreen, ANewSpinEndsTheOldWalkAndNothingOfItLandsInTheNew)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Spun({1, 4, 12}, "3.0000", "300.0000",
                           {Line(0, {1, 1, 1}, "bar1_3", "1"), Line(1, {0, 0, 0}, "bell3", "1"),
                            Line(2, {2, 2, 2}, "cherry3", "1")},
                           "1200.0000"));
    // Ends just after the settlement and before the second line's step, so that the walk is
    // certainly still running.
    Run(RevealMs() + SettleMs() + 16);
    ASSERT_EQ(screen->State(), SlotsBetState::Settled);
    ASSERT_EQ(ChildTexts("line-chips").size(), 1U);
    Press("slip-action");
    ASSERT_EQ(client->Stakes.size(), 2U) << "a new spin may start while the walk runs";
    EXPECT_EQ(screen->Spun(), 1) << "the old spin's books are closed";
    EXPECT_EQ(screen->Balance(), Decimal(1200));
    // Long enough for everything left of the old walk: its second line would come after one step,
    // the third after two and the verdict after three. The new spin has no reply yet, so anything
    // that appeared here would be the old one's.
    Run(4 * NormalMs());
    EXPECT_TRUE(ChildTexts("line-chips").empty()) << "no chip of the old spin";
    EXPECT_FALSE(Has("verdict", "is-shown")) << "no verdict of the old spin";
    EXPECT_EQ(Text("status"), "SPINNING\u2026");
    EXPECT_EQ(screen->Spun(), 1) << "counted once";
    client->AnswerBet(Spun({0, 0, 0}, "0.0000", "0.0000", {}, "1100.0000"));
    Run(RevealMs() + SettleMs() + 64);
    // The newest spin stands first, and the interrupted one appears exactly once.
    EXPECT_EQ(ChildTexts("history"), (std::vector<std::string>{"0.00x", "3.00x"}));
    EXPECT_EQ(Text("verdict-label"), "NO RETURN");
    EXPECT_EQ(screen->Balance(), Decimal(1100));
}

// Spins 0, 3, 6 and 9 pay, which makes 4 of 11. The eleventh pushes the first out of the list, yet
// the tally still counts that paid spin, so it can't be worked out from the kept history.
TEST_F(LanternScreen, TheHistoryKeepsTenWhileTheTallyCountsEverySpin)
{
    Open();
    for (int i = 0; i < 11; ++i)
        Play(Spun({1, 2, 3}, i % 3 == 0 ? "2.0000" : "0.0000", i % 3 == 0 ? "200.0000" : "0.0000"));
    EXPECT_EQ(Find("history")->ChildCount(), 10U);
    EXPECT_EQ(screen->Past().size(), 10U);
    EXPECT_EQ(Text("tally"), "11 SPUN \u00b7 4 PAID");
    // The last spin has index 10 and pays nothing, while the oldest paid 2.00x, so the front chip
    // shows which end is the newest.
    EXPECT_EQ(ChildTexts("history").front(), "0.00x") << "newest first";
    EXPECT_FALSE(Has("trends", "is-empty"));
}

// A hash of sixteen characters is cut to twelve and a shorter one is shown whole. Without a hash
// the line is empty, even when a nonce came.
TEST_F(LanternScreen, TheFairnessLineShowsTwelveCharactersOfTheHash)
{
    Open();
    const struct
    {
        std::optional<std::string> Hash;
        std::optional<std::string> Nonce;
        const char* Line;
    } rows[] = {{"0123456789abcdef", "7", "0123456789ab \u00b7 nonce 7"},
                {"abc", "2", "abc \u00b7 nonce 2"},
                {"", "3", ""},
                {std::nullopt, "4", ""}};
    // All rows play on the same screen, so the two empty ones also show that the line of the spin
    // before is cleared.
    for (const auto& row : rows) {
        SlotsResult r = Spun({1, 2, 3}, "0", "0");
        r.SeedHash = row.Hash;
        r.Nonce = row.Nonce;
        Play(r);
        EXPECT_EQ(Text("fairness"), row.Line);
    }
}

// The empty last argument is a reply that names no balance. The figure read earlier must stand,
// neither cleared nor turned into zero.
TEST_F(LanternScreen, AResultWithoutABalanceLeavesTheBalanceAsItWas)
{
    Open();
    KnowBalance("500.0000");
    Play(Spun({1, 2, 3}, "0", "0", {}, ""));
    EXPECT_EQ(screen->Balance(), Decimal(500));
}

// Practice credits come over REST: a spin settled as the realtime link drops shows its credits in
// the header and the slip, not the figure from before the spin.
TEST_F(LanternScreen, InDemoPlayASpinSettledWhileTheLinkIsDownShowsItsCredits)
{
    // The demo view and the trust flag go into the context before Open(), because the screen is
    // opened with them.
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(2170);
    context.Demo = demo;
    // Captured by reference, so the test can flip it later under a screen that is already open.
    bool trusted = true;
    context.BalanceTrusted = [&trusted] { return trusted; };
    Open();
    ASSERT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(2170)));
    // Flipped before the spin, so the settlement happens with the link already down and the demo
    // view still at 2170. Showing that figure would hide the spin's effect.
    trusted = false;
    SpinTo(Spun({1, 2, 3}, "0", "0", {}, "2080.0000"));
    EXPECT_EQ(screen->Balance(), Decimal(2080));
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(2080)));
    EXPECT_EQ(Text("slip-hint"), context.Amounts().BalanceLine(Decimal(2080)));
}

TEST_F(LanternScreen, TheSocialRailShowsSixWinsWithAPayout)
{
    Open();
    std::vector<SlotsSocialWin> wins;
    // A win without a payout stands first and must be skipped without using up a place: the rail
    // starts at P0 and still shows six.
    wins.push_back({"Nobody", "", "INR"});
    for (int i = 0; i < 8; ++i)
        wins.push_back({"P" + std::to_string(i), "12.5", "INR"});
    client->AnswerWins(wins);
    EXPECT_EQ(ChildTexts("social-rail"), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "P5"}));
    EXPECT_EQ(ChildTexts("social-rail", 1).front(), context.Amounts().Feed("12.5", "INR"));
    EXPECT_FALSE(Has("social", "is-empty"));
    Play(Spun({1, 2, 3}, "0", "0"));
    ASSERT_TRUE(client->PendingWins) << "asked again after the spin";
    // An empty answer replaces the old list, so the rail returns to its empty state and doesn't
    // keep stale wins.
    client->AnswerWins({});
    EXPECT_TRUE(Has("social", "is-empty"));
}

// The screen still goes through the whole spin and settles after the usual time. Only the travel
// of the reels and the looping sound are left out.
TEST_F(LanternScreen, UnderReducedMotionNoLoopPlaysAndTheReelsDoNotTravel)
{
    Open();
    Root()->AddClass("reduce-motion");
    Press("slip-action");
    EXPECT_FALSE(feedback->Looping());
    // The reel stays idle although the spin is under way, so a reel's phase can't be taken for the
    // state of the bet.
    EXPECT_EQ(screen->Reels().Reel(0)->CurrentPhase(), SlotsReel::Phase::Idle);
    client->AnswerBet(Spun({1, 2, 3}, "0", "0"));
    Run(RevealMs() + SettleMs() + 32);
    EXPECT_EQ(screen->State(), SlotsBetState::Settled);
    // The class is taken off an open screen, and the next spin travels again: the setting is
    // looked up per spin, not once at opening.
    Root()->RemoveClass("reduce-motion");
    Press("slip-action");
    EXPECT_TRUE(feedback->Looping()) << "the bed plays when the reels travel";
    EXPECT_EQ(feedback->Loop().Volume, 0.35f);
}

TEST_F(LanternScreen, TheSpinTapPlaysItsButtonAndChip)
{
    Open();
    // Cues from opening the screen are dropped, so that the first two entries belong to the press.
    feedback->Cues.clear();
    Press("slip-action");
    const std::vector<std::string> sounds = Sounds();
    ASSERT_GE(sounds.size(), 2U);
    EXPECT_EQ(sounds[0], "button@0.50");
    EXPECT_EQ(sounds[1], "chip-place@1.00");
}

// The caret and the open class have to change together in both directions, since the caret is what
// tells the player the panel's state.
TEST_F(LanternScreen, APanelTogglesAndTheInfoSheetOpens)
{
    Open();
    Press("pays-toggle");
    EXPECT_FALSE(Has("pays-body", "is-open"));
    EXPECT_EQ(Text("pays-caret"), "+");
    Press("pays-toggle");
    EXPECT_TRUE(Has("pays-body", "is-open"));
    EXPECT_EQ(Text("pays-caret"), "-");
    Press("info-open");
    EXPECT_TRUE(Has("info", "is-open"));
    // The close stays in the sheet's pinned head, never scrolled away with the rules.
    ASSERT_NE(Find("info-scroll"), nullptr);
    ASSERT_NE(Find("info-close"), nullptr);
    EXPECT_TRUE(Find("info")->IsAncestorOf(*Find("info-close")));
    EXPECT_FALSE(Find("info-scroll")->IsAncestorOf(*Find("info-close")));
    Press("info-close");
    EXPECT_FALSE(Has("info", "is-open"));
}

// With two prices there is no single top prize to name, so the text is empty instead of a guess. A
// lone price loses its trailing zeros and is rounded to two decimals, 12.345 becoming 12.35x.
// Grouped() sets a comma before every three digits from the right and leaves 27 alone.
TEST(SlotsRulesPanelTest, OnlyOnePublishedPriceIsATopPrize)
{
    EXPECT_EQ(SlotsRulesPanel::TopPrize({{"spin", "500.0000"}}), "500x");
    EXPECT_EQ(SlotsRulesPanel::TopPrize({{"spin", "12.345"}}), "12.35x");
    EXPECT_EQ(SlotsRulesPanel::TopPrize({{"a", "5"}, {"b", "6"}}), "");
    EXPECT_EQ(SlotsRulesPanel::TopPrize({}), "");
    EXPECT_EQ(SlotsRulesPanel::Grouped(8000), "8,000");
    EXPECT_EQ(SlotsRulesPanel::Grouped(1304), "1,304");
    EXPECT_EQ(SlotsRulesPanel::Grouped(27), "27");
    EXPECT_EQ(SlotsRulesPanel::Grouped(1234567), "1,234,567");
}

// A reply that was already on its way arrives after the screen was turned off. It would be a large
// win, so any reaction would show in the readout, the verdict, the chips or the count.
TEST_F(LanternScreen, ADisabledScreenHearsNothingMoreOfItsSpin)
{
    Open();
    Press("slip-action");
    ASSERT_TRUE(feedback->Looping());
    // Copied before disabling, so the test can still call it afterwards and play the late reply
    // itself. Going round the client leaves the screen to ignore the reply on its own.
    auto pending = client->PendingBet;
    screen->SetEnabled(false);
    EXPECT_FALSE(feedback->Looping()) << "the bed is silenced";
    EXPECT_TRUE(client->Disposed);
    pending(Spun({1, 2, 3}, "30.0000", "3000.0000", {Line(0, {1, 1, 1}, "w3", "30")}));
    // Covers the beat, the reel stops, the settlement and the line walk, so a step that was merely
    // delayed would have shown by now.
    Run(RevealMs() + SettleMs() + 4 * NormalMs());
    EXPECT_FALSE(Has("readout", "is-shown"));
    EXPECT_FALSE(Has("verdict", "is-shown"));
    EXPECT_EQ(screen->Spun(), 0);
    EXPECT_TRUE(ChildTexts("line-chips").empty());
}

} // namespace
} // namespace Casino::Games::SlotsLantern
