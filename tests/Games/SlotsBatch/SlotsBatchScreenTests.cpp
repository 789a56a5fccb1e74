// A themed machine's screen on the manual clock over a hand-driven client: what it shows when it
// opens, the stake rule, the spin joined with its beat in either order, the refusals (an error, a
// spin of another machine, a window that did not arrive), the verdicts, the history and its
// run-net sums, the unknown balance, and silence after the screen is disabled.
#include "HandBatchClient.h"

#include "Feel/Money/Money.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/SlotsBatch/SlotsBatchSymbolArt.h"
#include "Games/SlotsLantern/SlotsCabinetShell.h"
#include "Games/SlotsLantern/SlotsWorldBackdrop.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::SlotsBatch {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;
using Testing::Line;
using Testing::Refused;
using Testing::Spun;

// The fixture behind most tests here. BatchWorld supplies the screen, its client, the clock and
// the lookups by element name; tests must call Open before they read the screen. VoltDemo derives
// from it to add practice credits.
class VoltScreen : public Testing::BatchWorld<SlotsVolt77Screen>
{
protected:
    // Formats through the context's own formatter, so expected texts follow its money format
    // instead of fixing a currency sign or grouping in each test.
    [[nodiscard]] std::string Amount(const char* value) const
    {
        return context.Amounts().Amount(Decimal::Parse(value));
    }
};

TEST_F(VoltScreen, OpensOnTheMachinesRowWithItsBoardStripAndEmptyHistory)
{
    Open();
    // A fatal assertion inside Open returns from Open alone. Without this check the test would go
    // on to read a screen that never came up.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Root()->HasClass("sb--volt77"));
    EXPECT_EQ(Text("title"), "VOLT 77");
    EXPECT_EQ(Text("house"), "VOLT 77") << "the header names the machine opened";
    EXPECT_EQ(Text("status"), "THREE REELS \u00b7 FIVE LINES");
    EXPECT_EQ(Text("scatter-text"), "VOLT BOLT ON ALL THREE REELS");
    EXPECT_EQ(Text("balance-amount"), "\u2014") << "a balance not yet read is unknown, not zero";
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("slip-action-label"), "SPIN");
    EXPECT_EQ(screen->Reels().Count(), 3);
    ASSERT_NE(Find("reel-2"), nullptr);
    // The board: one row per symbol, the mix and the total, each glyph, name and ways.
    ASSERT_NE(Find("board"), nullptr);
    // Each row stands on its card layer, a sibling behind it.
    ASSERT_EQ(Find("board")->QueryByClass("sl-screen__board-row").size(), 9U);
    // Gives back "<missing>" for an absent or short row, so the comparison fails with a readable
    // text instead of following a null pointer. The cast is unchecked: child 0 holds the glyph,
    // and only 1 (name) and 2 (ways) are read as labels here.
    auto rowText = [&](std::string_view name, std::size_t child) {
        const Platform::Ui::Element* row = Find(name);
        if (row == nullptr || row->ChildCount() < 3) return std::string("<missing>");
        return static_cast<const Platform::Ui::Label*>(row->ChildAt(child))->Text();
    };
    EXPECT_EQ(rowText("board-BATTERY", 1), "THREE CELL");
    EXPECT_EQ(rowText("board-BATTERY", 2), "63");
    EXPECT_EQ(rowText("board-MIX", 1), "ANY THREE OF COIL\u00b7CELL\u00b7SPARK");
    EXPECT_EQ(rowText("board-MIX", 2), "1,080");
    EXPECT_EQ(rowText("board-any", 1), "ANY PRIZE ON ONE LINE");
    EXPECT_EQ(rowText("board-any", 2), "1,544");
    EXPECT_TRUE(Has("board-any", "sl-screen__board-row--total"));
    const Platform::Ui::Element* strip = Find("strip");
    ASSERT_NE(strip, nullptr);
    // Twenty stops. Index 13 is the wild, and its neighbour 12 is checked as well so that a class
    // put on every stop would fail.
    ASSERT_EQ(strip->ChildCount(), 20U);
    EXPECT_TRUE(strip->ChildAt(13)->HasClass("is-wild"));
    EXPECT_FALSE(strip->ChildAt(12)->HasClass("is-wild"));
    // The odds fit one bolt per twenty-stop strip: a three-row window shows it from 3 stops, so 3
    // x 3 x 3 = 27 of the 20 x 20 x 20 = 8,000 windows have it on all reels.
    EXPECT_EQ(Text("scatter-label"), "A volt bolt visible on all three reels pays on top of every line. It "
                                     "needs no alignment. It lands on 27 "
                                     "spins in 8,000.");
    // The glyphs: the scatter badge and the strip's wild are the bolt, the board's rows their marks.
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*Find("scatter-glyph")), SlotsBatchMark::Bolt);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*strip->ChildAt(13)->ChildAt(1)), SlotsBatchMark::Bolt);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*strip->ChildAt(0)->ChildAt(1)), SlotsBatchMark::Fuse);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*Find("board-MIX")->ChildAt(0)), SlotsBatchMark::Group);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*Find("board-any")->ChildAt(0)), SlotsBatchMark::Sum);
    EXPECT_NE(Find("run-empty"), nullptr) << "the empty line stands in the trend";
    EXPECT_EQ(Text("run-net"), "");
    // Opening asks for the win feed exactly once; the next request belongs to a settled spin,
    // which the social rail test below relies on.
    EXPECT_EQ(client->WinsAsked, 1);
}

TEST_F(VoltScreen, TheSocialRailNamesThisMachinesFirstWinOrSaysThereIsNone)
{
    Open();
    ASSERT_TRUE(client->PendingWins);
    // The other machine's win comes first in the list, so the screen has to look past it by slug.
    // The matching win gets no display name, which leads to the "A player" wording.
    Models::FeedWinEvent other, mine;
    other.GameSlug = "slots_gems";
    other.DisplayName = "Ravi";
    other.Payout = "50.0000";
    mine.GameSlug = "slots_volt77";
    mine.Payout = "400.0000";
    mine.Currency = "INR";
    // The slot is emptied before the callback runs. A PendingWins found later is therefore a new
    // request and not this one left over.
    std::exchange(client->PendingWins, nullptr)({other, mine});
    EXPECT_EQ(Text("social-text"),
              "A player won " +
                  Client::Feel::Money::Feed(std::optional<std::string_view>("400.0000"), "INR") +
                  " on this machine");
    Play(Spun(Machine()));
    ASSERT_TRUE(client->PendingWins) << "a settled spin asks again";
    // This feed holds wins, but none with this machine's slug, so the text has to change to the
    // "no win" sentence rather than keep the earlier amount.
    std::exchange(client->PendingWins, nullptr)({other});
    EXPECT_EQ(Text("social-text"), "No win on this machine in the feed yet.");
}

TEST_F(VoltScreen, TheCabinetIsMountedInTheMachinesWorldAndFollowsReducedMotion)
{
    Open();
    const SlotsLantern::SlotsCabinet& cabinet = screen->Cabinet();
    ASSERT_TRUE(cabinet.Mounted());
    EXPECT_NE(cabinet.Shell(), nullptr);
    EXPECT_NE(cabinet.Marquee(), nullptr);
    EXPECT_NE(cabinet.Frame(), nullptr);
    // The cabinet is shared with the lantern machine, so the parts that belong to that machine
    // must stay null here while shell, marquee and frame exist.
    EXPECT_EQ(cabinet.NightBand(), nullptr) << "the lantern's own";
    EXPECT_EQ(cabinet.Drum(), nullptr) << "the lantern's own";
    EXPECT_TRUE(cabinet.Backdrop()->HasClass("sl-world--volt77"));
    EXPECT_TRUE(cabinet.Shell()->Animated());
    // Reduced motion is switched on after the cabinet is mounted, which proves that the setting
    // reaches a shell and a backdrop already running, not just new ones.
    screen->SetReducedMotion(true);
    EXPECT_TRUE(Root()->HasClass("reduce-motion"));
    EXPECT_FALSE(cabinet.Shell()->Animated());
    EXPECT_FALSE(cabinet.Backdrop()->Animated());
    // A paying spin charges, then flares the lit layers.
    screen->SetReducedMotion(false);
    Play(Spun(Machine(), "6", "600.0000"));
    EXPECT_GT(cabinet.Backdrop()->FlareLevel(), 0.0f);
}

TEST_F(VoltScreen, TheInfoPanelOpensAndCloses)
{
    Open();
    Press("info-open");
    EXPECT_TRUE(Has("info", "is-open"));
    Press("info-close");
    EXPECT_FALSE(Has("info", "is-open"));
}

// ---- the stake

TEST_F(VoltScreen, MaxTakesTheBalanceCutToCentsAndHalfIsRaisedToTheMinimum)
{
    Open();
    // The third decimal is there to tell cutting from rounding: 55.555 must give a stake of 55.55,
    // because 55.56 would be more than the player holds.
    KnowBalance("55.555");
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal::Parse("55.55"));
    screen->SetStake(Decimal(15));
    Press("slip-half");
    EXPECT_EQ(screen->Stake(), Decimal(10)) << "7.5 is raised to the minimum";
    EXPECT_EQ(Text("slip-amount"), "10.00");
}

TEST_F(VoltScreen, BoundsOfZeroChangeNothingAndAMaximumCapsAndShowsTheLimits)
{
    Open();
    ASSERT_TRUE(client->PendingBounds);
    // Copied rather than taken out, because the same callback is called twice to stand for two
    // replies, the second of which overrides part of the first.
    auto bounds = client->PendingBounds;
    // Zero bounds carry no information: the minimum stays at its default of 10, and a maximum of 0
    // means that none is known, so no limits text is shown.
    bounds("0.0000", "0.0000");
    EXPECT_EQ(screen->MinStake(), Decimal(10));
    EXPECT_EQ(screen->MaxStake(), Decimal(0));
    EXPECT_EQ(Text("slip-limits"), "");
    // With no maximum and no known balance, 900 is accepted. The reply that follows must then pull
    // it down to 500 without any tap by the player.
    screen->SetStake(Decimal(900));
    // An empty minimum is treated like an absent one, so the limits read 10 to 500.
    bounds("", "500.0000");
    EXPECT_EQ(screen->Stake(), Decimal(500)) << "the stake goes through the rule again";
    EXPECT_EQ(Text("slip-limits"), Amount("10") + "  \u2014  " + Amount("500") + "  PER SPIN");
    // Doubling 500 would give 1,000; the cap brings it back to 500, so the stake does not move.
    Press("slip-double");
    EXPECT_EQ(screen->Stake(), Decimal(500));
}

// One case of the stake rule. The amounts are decimal texts, Max "0" means no known maximum, and
// Why becomes the case's name in the test report.
struct StakeRow
{
    const char* Why;
    const char* Value;
    const char* Min;
    const char* Max;
    // Empty means that the balance is not known, which differs from a known low balance: both may
    // cap nothing, but for separate reasons, so each has its own row.
    std::optional<const char*> Balance;
    const char* Stake;
};

class SlotsBatchStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(SlotsBatchStakeRule, KeepsTheStakeWithinItsBounds)
{
    const StakeRow& row = GetParam();
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(Decimal::Parse(*row.Balance)) : std::nullopt;
    // NextStake is static and needs no screen. The rows fix which bound wins: 900 with a balance
    // of 120.5 becomes 120.5, but 100 with a balance of 4 stays 100, because a balance below the
    // minimum of 10 is left out of the capping. The minimum holds in every row.
    EXPECT_EQ(SlotsBatchScreen::NextStake(Decimal::Parse(row.Value), Decimal::Parse(row.Min),
                                          Decimal::Parse(row.Max), balance),
              Decimal::Parse(row.Stake));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsBatchStakeRule,
    ::testing::Values(StakeRow{"cut to cents toward zero", "55.559", "10", "0", std::nullopt, "55.55"},
                      StakeRow{"raised to the minimum", "7.5", "10", "0", "100", "10"},
                      StakeRow{"a known maximum caps", "900", "10", "500", std::nullopt, "500"},
                      StakeRow{"the balance caps", "900", "10", "0", "120.5", "120.5"},
                      StakeRow{"a balance under the minimum caps nothing", "100", "10", "0", "4", "100"},
                      StakeRow{"and never pulls below the minimum", "5", "10", "0", "4", "10"},
                      StakeRow{"an unknown balance caps nothing", "5000", "10", "0", std::nullopt, "5000"}),
    TestNames::From(&StakeRow::Why));

TEST_F(VoltScreen, ABalanceUnderTheMinimumKeepsTheStakeAndRefusesTheSpinBeforeSending)
{
    Open();
    KnowBalance("4.0000");
    // The balance of 4 is under the minimum of 10, so it does not cap the stake and 50 stands. The
    // refusal comes at the tap, and the empty PendingBet shows that no request left the screen.
    screen->SetStake(Decimal(50));
    EXPECT_EQ(screen->Stake(), Decimal(50));
    Press("slip-action");
    EXPECT_FALSE(client->PendingBet);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(screen->State(), SlotsBatchState::Idle);
}

// An unknown balance is not zero: the tap goes to the server, which decides.
TEST_F(VoltScreen, BeforeTheBalanceIsKnownASpinIsSentNotRefused)
{
    Open();
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    // The stake goes out as text with four decimals, although the slip shows the same stake as
    // 100.00.
    EXPECT_EQ(client->Stakes, (std::vector<std::string>{"100.0000"}));
    EXPECT_EQ(Text("slip-error"), "");
    EXPECT_EQ(screen->State(), SlotsBatchState::Spinning);
    EXPECT_TRUE(Root()->HasClass("has-spun"));
    EXPECT_TRUE(Has("slip", "is-loading"));
    EXPECT_FALSE(Enabled("slip-action"));
    screen->SetStake(Decimal(300));
    EXPECT_EQ(screen->Stake(), Decimal(100)) << "no stake change while spinning";
}

// ---- the join of the beat and the reply

struct JoinRow
{
    // One order of the two events that a spin waits for: the end of the reveal beat and the
    // server's reply.
    const char* Why;
    bool ReplyFirst;
};

// BatchWorld is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring a second Test base class and make the fixture ambiguous.
class SlotsBatchJoin : public Testing::BatchWorld<SlotsVolt77Screen>,
                       public ::testing::WithParamInterface<JoinRow>
{
};

TEST_P(SlotsBatchJoin, TheResultAppliesOnlyOnceBothAreIn)
{
    Open();
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    if (GetParam().ReplyFirst) {
        // A refusal is a handy reply for this check, since applying it changes the error text and
        // the state at once, and both can be watched for arriving too early.
        client->AnswerBet(Refused("rate_limited"));
        // The clock stops 48 ms, three 16 ms frames, short of the beat. The 64 ms run below adds
        // four frames and so ends one frame past it.
        Run(RevealMs() - 48);
        EXPECT_EQ(Text("slip-error"), "") << "the reply waits for the beat";
        EXPECT_EQ(screen->State(), SlotsBatchState::Spinning);
        Run(64);
    } else {
        Run(RevealMs() + 200);
        EXPECT_EQ(screen->State(), SlotsBatchState::Spinning) << "the beat waits for the reply";
        client->AnswerBet(Refused("rate_limited"));
        // The beat is long over by now, so one frame after the reply has to be enough for the
        // result to be applied.
        Frame();
    }
    EXPECT_EQ(Text("slip-error"), "Too many attempts. Wait a moment.");
    EXPECT_EQ(screen->State(), SlotsBatchState::Idle);
    EXPECT_EQ(Text("status"), Machine().Tagline);
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_TRUE(screen->Run().empty()) << "a refused spin is no spin in the history";
}

INSTANTIATE_TEST_SUITE_P(Orders, SlotsBatchJoin,
                         ::testing::Values(JoinRow{"reply before the beat", true},
                                           JoinRow{"beat before the reply", false}),
                         TestNames::From(&JoinRow::Why));

TEST(SlotsBatchStopSchedule, TheScreensNumbers)
{
    // The expected times are written out as numbers, since the other tests take their waits from
    // Schedule() and would simply move along with a changed formula. The stops must rise, and play
    // goes on 1,260 after the last one: 2340 - 1080.
    const SlotsLantern::SlotsStopSchedule s = SlotsLantern::SlotsStopSchedule::From(240, 420, 1200, 3);
    EXPECT_EQ(s.StopAt(0), 1);
    EXPECT_EQ(s.StopAt(1), 300);
    EXPECT_EQ(s.StopAt(2), 1080);
    EXPECT_EQ(s.ContinueAt(), 2340);
}

TEST_F(VoltScreen, TheLineWalkBeginsWhenTheScheduleEnds)
{
    Open();
    SlotsBatchResult r = Spun(Machine(), "2.0000", "200.0000");
    // Line takes the zero-based payline, the row hit on each reel, the board row's name and the
    // multiplier. Rows {1, 1, 1} are the middle row straight across.
    r.Lines = {Line(0, {1, 1, 1}, "SPARK", "2")};
    Press("slip-action");
    client->AnswerBet(r);
    Run(RevealMs());
    // The schedule counts from the reveal, hence the separate run before it. This one stops 48 ms
    // short of the end, and the 80 ms below land 32 ms past it, so the first chip must appear
    // inside that gap.
    Run(Schedule().ContinueAt() - 48);
    EXPECT_EQ(Chips("line-chips"), 0) << "no line before the reels have landed";
    Run(80);
    EXPECT_EQ(Chips("line-chips"), 1);
    EXPECT_TRUE(Has("board-SPARK", "is-hit"));
}

// ---- refusals of a result

TEST_F(VoltScreen, ASpinOfAnotherMachineIsRefusedButRecordedAndItsReelsBlanked)
{
    Open();
    KnowBalance("1000.0000");
    SlotsBatchResult r = Spun(Machine(), "0.0000", "0.0000", "900.0000");
    // Only the name differs from a good reply. The window itself is complete, so the refusal can
    // come from nothing but the machine check.
    r.Machine = "gems";
    Spin(r);
    EXPECT_EQ(Text("slip-error"), SlotsBatchScreen::kOtherMachine);
    EXPECT_EQ(screen->State(), SlotsBatchState::Idle);
    // The refusal concerns the display, not the money: the balance from the reply is taken over,
    // and the history counts the spin as 100 in and 0 back. Dropping either would leave the screen
    // out of step with the server.
    EXPECT_EQ(screen->Balance(), Decimal(900)) << "the bet was settled on the server";
    EXPECT_EQ(screen->Run().size(), 1U);
    EXPECT_EQ(Text("run-net"), "1 SPIN \u00b7 " + Amount("100") + " IN \u00b7 " + Amount("0") + " BACK");
    EXPECT_EQ(Text("status"), Machine().Tagline);
    // Row 1 is the middle of each reel. The reels must not keep symbols that stand for another
    // machine's result.
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_FALSE(screen->Reels().Reel(reel)->SymbolAt(1).has_value()) << "reel " << reel << " is blank";
}

TEST_F(VoltScreen, ASpinWithoutAMachineIsAccepted)
{
    Open();
    SlotsBatchResult r = Spun(Machine());
    // An empty name is no mismatch. Only a name that is present and different makes the screen
    // refuse a spin.
    r.Machine.clear();
    Play(r);
    EXPECT_EQ(screen->State(), SlotsBatchState::Settled);
    EXPECT_EQ(Text("slip-error"), "");
}

// One way to damage a window. Reel and Row pick the cell to empty and are ignored when DropColumn
// is set.
struct WindowRow
{
    const char* Why;
    int Reel;
    int Row;
    bool DropColumn;
};

class SlotsBatchBrokenWindow : public Testing::BatchWorld<SlotsVolt77Screen>,
                               public ::testing::WithParamInterface<WindowRow>
{
};

TEST_P(SlotsBatchBrokenWindow, IsSettledQuietlyWithTheDidNotArriveText)
{
    Open();
    SlotsBatchResult r = Spun(Machine());
    // Window is indexed by reel, then by row. Dropping the last column leaves two reels, while the
    // other branch keeps the shape and empties one cell; a single empty cell is enough to refuse
    // the whole window.
    if (GetParam().DropColumn)
        r.Window.pop_back();
    else
        r.Window[static_cast<std::size_t>(GetParam().Reel)][static_cast<std::size_t>(GetParam().Row)].clear();
    // Spin is used for results the screen turns down and Play for those that settle. The state
    // goes back to Idle, yet the history still gains its entry, since the bet was taken.
    Spin(r);
    EXPECT_EQ(Text("slip-error"), SlotsBatchScreen::kReelsMissing);
    EXPECT_EQ(screen->Run().size(), 1U);
    EXPECT_EQ(screen->State(), SlotsBatchState::Idle);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotsBatchBrokenWindow,
                         ::testing::Values(WindowRow{"first cell empty", 0, 0, false},
                                           WindowRow{"middle cell empty", 1, 1, false},
                                           WindowRow{"last cell empty", 2, 2, false},
                                           WindowRow{"two columns", 0, 0, true}),
                         TestNames::From(&WindowRow::Why));

// ---- the verdict

struct VerdictRow
{
    const char* Why;
    const char* Multiplier;
    const char* Payout;
    int Lines;
    bool Scattered;
    // A '%' marks where the formatted payout goes, so the table need not know the currency format.
    // Texts without it are compared as they are.
    const char* Status;
    const char* Verdict;
    // True where the quiet cash-out sound is expected. Rows with false check that it stays silent.
    bool PartReturnDing;
};

class SlotsBatchVerdict : public Testing::BatchWorld<SlotsVolt77Screen>,
                          public ::testing::WithParamInterface<VerdictRow>
{
};

TEST_P(SlotsBatchVerdict, ReadsTheMultiplier)
{
    const VerdictRow& row = GetParam();
    Open();
    SlotsBatchResult r = Spun(Machine(), row.Multiplier, row.Payout);
    // The lines are alike but for their index, because only their number matters to the wording:
    // "1 LINE", "2 LINES" or, with none and the scatter set, "ON THE SCATTER".
    for (int i = 0; i < row.Lines; ++i)
        r.Lines.push_back(Line(i, {1, 1, 1}, "SPARK", "1"));
    r.Scattered = row.Scattered;
    Play(r);
    EXPECT_EQ(screen->State(), SlotsBatchState::Settled);
    const std::string status = std::string(row.Status);
    const std::string amount = context.Amounts().Amount(Decimal::Parse(row.Payout));
    // For "% ON 1 LINE" and a payout of 120.0000, the position is 0, so the expected text is the
    // formatted 120 followed by " ON 1 LINE". "NO LINE PAID" has no mark and skips the splicing.
    const std::size_t at = status.find('%');
    EXPECT_EQ(Text("status"),
              at == std::string::npos ? status : status.substr(0, at) + amount + status.substr(at + 1));
    EXPECT_EQ(Text("verdict-label"), row.Verdict);
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_TRUE(Has("readout", "is-shown"));
    EXPECT_EQ(Played(GameSound::CashOutDing, 0.3f), row.PartReturnDing);
    EXPECT_FALSE(Played(GameSound::WinSmall, 0.75f)) << "no tier above Low here";
    EXPECT_EQ(Text("mult"), Client::Feel::Money::ToMultiplier(Decimal::Parse(row.Multiplier)) + "\u00d7");
}

// The border lies at 1: a multiplier of exactly 1 gives back just the stake and reads as a part
// return, while 1.2 already counts as a paying line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsBatchVerdict,
    ::testing::Values(
        VerdictRow{"exactly even money is a part return", "1", "100.0000", 1, false,
                   "PARTIAL RETURN \u2014 %", "PART RETURNED", true},
        VerdictRow{"a low win pays lines without a screen sound", "1.2", "120.0000", 1, false, "% ON 1 LINE",
                   "LINES PAY", false},
        VerdictRow{"two lines", "1.4", "140.0000", 2, false, "% ON 2 LINES", "LINES PAY", false},
        VerdictRow{"the scatter alone", "1.3", "130.0000", 0, true, "% ON THE SCATTER", "LINES PAY", false},
        VerdictRow{"nothing", "0", "0.0000", 0, false, "NO LINE PAID", "NO RETURN", false}),
    TestNames::From(&VerdictRow::Why));

TEST_F(VoltScreen, APartReturnReadsItsAmountAfterTheDash)
{
    Open();
    Play(Spun(Machine(), "0.5", "50.0000"));
    EXPECT_EQ(Text("status"), "PARTIAL RETURN \u2014 " + Amount("50"));
    EXPECT_EQ(Text("verdict-label"), "PART RETURNED");
}

TEST_F(VoltScreen, TheTierDecidesTheScreensWinSounds)
{
    Open();
    Play(Spun(Machine(), "6", "600.0000"));
    EXPECT_TRUE(Played(GameSound::CoinShower, 0.85f));
    EXPECT_TRUE(Played(GameSound::CoinShimmer, 0.7f));
    // The coin shower is checked at 0.85 for the 6x win and at 1.0 for the 25x win, so the sound
    // of the first spin cannot satisfy the check for the second.
    Play(Spun(Machine(), "25", "2500.0000"));
    EXPECT_TRUE(Played(GameSound::WinBig, 1.0f));
    EXPECT_TRUE(Played(GameSound::CoinShower, 1.0f));
    EXPECT_TRUE(Has("mult", "mult--max"));
}

TEST_F(VoltScreen, ALineChipNamesItsPaylineOrLineWhenOffTheBoard)
{
    Open();
    SlotsBatchResult r = Spun(Machine(), "3", "300.0000");
    // Payline index 4 is shown as L5, and its rows 2, 1, 0 climb from the bottom left to the top
    // right. Index 7 is past the machine's five lines and has no board name, so its chip falls
    // back to "LINE"; it still counts towards "2 LINES".
    r.Lines = {Line(4, {2, 1, 0}, "MIX", "1.5"), Line(7, {0, 0, 0}, "", "1.5")};
    Play(r);
    const Platform::Ui::Element* chips = Find("line-chips");
    ASSERT_NE(chips, nullptr);
    ASSERT_EQ(chips->ChildCount(), 2U);
    auto text = [&](std::size_t chip, std::size_t child) {
        return static_cast<const Platform::Ui::Label*>(chips->ChildAt(chip)->ChildAt(child))->Text();
    };
    EXPECT_EQ(text(0, 0), "L5 RISING");
    EXPECT_EQ(text(0, 1), "1.50\u00d7");
    EXPECT_EQ(text(1, 0), "LINE");
    EXPECT_TRUE(Has("board-MIX", "is-hit"));
    EXPECT_EQ(Text("status"), Amount("300") + " ON 2 LINES");
    EXPECT_EQ(Text("stops"), "STOPS 0 \u00b7 0 \u00b7 0");
}

TEST_F(VoltScreen, LandedCellsCarryTheirSymbolsFaceClassAndTheWildItsMark)
{
    Open();
    SlotsBatchResult r = Spun(Machine(), "2", "200.0000");
    // A column lists its rows from the top, so VOLT lands in cell-0-1, named by reel and then row,
    // with the plain SPARK above it for contrast.
    r.Window[0] = {"SPARK", "VOLT", "FUSE"};
    r.Scattered = true;
    r.ScatterMultiplier = "2";
    Play(r);
    const Platform::Ui::Element* wild = Find("cell-0-1");
    const Platform::Ui::Element* plain = Find("cell-0-0");
    ASSERT_NE(wild, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(wild->HasClass("is-wild"));
    EXPECT_FALSE(plain->HasClass("is-wild"));
    const auto* face = Find("cell-0-1")->Q<Platform::Ui::Label>({}, "sl-screen__cell-face");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->HasClass("sl-sym--volt"));
    EXPECT_FALSE(face->HasClass("sl-sym--spark")) << "the class it carried before is gone";
    EXPECT_TRUE(Has("scatter", "is-shown"));
    EXPECT_EQ(Text("scatter-text"), "VOLT BOLT SCATTER  \u00b7  2.00\u00d7");
    // A spin without a scatter has to take the badge down and bring the resting sentence back;
    // otherwise the last multiplier would stand beside a spin that did not earn it.
    Play(Spun(Machine()));
    EXPECT_FALSE(Has("scatter", "is-shown"));
    EXPECT_EQ(Text("scatter-text"), "VOLT BOLT ON ALL THREE REELS");
}

// ---- the history

TEST_F(VoltScreen, TwentyOneSpinsKeepTwentyChipsWhileRunNetSumsAllOfThem)
{
    Open();
    // Only the last of the 21 spins pays, at 2x, so the newest chip can be told from the dead ones
    // behind it.
    for (int i = 0; i < 21; ++i)
        Play(Spun(Machine(), i == 20 ? "2" : "0", i == 20 ? "200.0000" : "0.0000"));
    EXPECT_EQ(screen->Run().size(), 20U);
    EXPECT_EQ(Chips("trend"), 20);
    // The history drops its oldest entry at 21, but the sums do not: 21 stakes of 100 make 2,100
    // in, where the twenty kept chips would give 2,000. The spin count in the text follows the
    // kept chips.
    EXPECT_EQ(Text("run-net"), "20 SPINS \u00b7 " + Amount("2100") + " IN \u00b7 " + Amount("200") + " BACK");
    // The newest chip is child 0, and the "is-latest" class must move on with each spin, which is
    // why the chip after it is checked for not having it.
    const Platform::Ui::Element* newest = Find("trend")->ChildAt(0);
    EXPECT_TRUE(newest->HasClass("is-latest"));
    EXPECT_TRUE(newest->HasClass("mult--mid"));
    EXPECT_TRUE(Find("trend")->ChildAt(1)->HasClass("is-dead"));
    EXPECT_FALSE(Find("trend")->ChildAt(1)->HasClass("is-latest"));
    EXPECT_EQ(Find("run-empty"), nullptr) << "the empty line gives way to the chips";
}

// ---- the screen goes

TEST_F(VoltScreen, NothingReachesTheScreenAfterItIsDisabled)
{
    Open();
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    // The callback is taken out before the layer goes inactive, so the test still holds it and can
    // deliver a reply that was already on its way.
    auto answer = std::exchange(client->PendingBet, nullptr);
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    answer(Spun(Machine(), "3", "300.0000"));
    // Runs past the beat, the landing of the reels and four line steps, so a timer or frame
    // handler left behind would have had its turn before the checks.
    Run(RevealMs() + Schedule().ContinueAt() + 4 * LineStepMs());
    EXPECT_TRUE(screen->Run().empty());
    EXPECT_NE(screen->State(), SlotsBatchState::Settled);
}

// ---- demo play

class VoltDemo : public VoltScreen
{
protected:
    // The demo member is declared below but has its initialiser, so it exists when this body runs.
    // The context must have it before Open, as the screen then reads credits instead of the
    // wallet.
    VoltDemo()
    {
        demo->Credits = Decimal(50);
        context.Demo = demo;
    }
    std::shared_ptr<Client::Framework::Testing::FakeDemoView> demo =
        std::make_shared<Client::Framework::Testing::FakeDemoView>();
};

TEST_F(VoltDemo, PlaysOnPracticeCreditsAndNotesItsRunsOutAndWins)
{
    Open();
    EXPECT_TRUE(Root()->HasClass("is-demo"));
    EXPECT_EQ(Text("slip-action-label"), "PRACTICE SPIN");
    EXPECT_EQ(screen->Balance(), Decimal(50)) << "the credits, not the wallet";
    EXPECT_FALSE(client->PendingBalance) << "no wallet read in demo play";
    screen->SetStake(Decimal(100));
    EXPECT_EQ(screen->Stake(), Decimal(50)) << "the credits cap the stake";
    // Five credits are under the minimum stake of 10, so the stake remains 50 and the tap is
    // turned down with a note to the demo view instead of a bet.
    demo->Push(Decimal(5));
    Press("slip-action");
    EXPECT_FALSE(client->PendingBet);
    EXPECT_EQ(demo->OutOfCredits, 1);
    demo->Push(Decimal(500));
    // The figures agree with the stake of 50: 3 x 50 = 150 paid, and 500 - 50 + 150 = 600 left.
    Play(Spun(Machine(), "3", "150.0000", "600.0000"));
    ASSERT_EQ(demo->Wins.size(), 1U);
    EXPECT_EQ(demo->Wins[0].first, Decimal(3));
    EXPECT_EQ(*demo->Holds, 0) << "the shown credits are let go at the verdict";
}

// ---- Diwali's free spins

class DiwaliScreen : public Testing::BatchWorld<SlotsDiwaliScreen>
{
protected:
    // Builds a spin whose parts add up: the base line's 2 plus the bonus's 5.5, which is five free
    // spins at 1.1, gives 7.5, or 750 on a stake of 100. FreeSpins says 5 whatever the argument,
    // so Bonus(0) announces spins that it does not carry.
    SlotsBatchResult Bonus(int spins)
    {
        SlotsBatchResult r = Spun(Machine(), "7.5", "750.0000");
        r.Lines = {Line(0, {1, 1, 1}, "DIYA", "2")};
        r.Bonus.Present = true;
        r.Bonus.Triggered = true;
        r.Bonus.Symbol = "CRACKER";
        r.Bonus.FreeSpins = 5;
        r.Bonus.SpinMultiplier = "5";
        r.Bonus.Multiplier = "5.5";
        for (int i = 0; i < spins; ++i) {
            SlotsBatchFreeSpin free;
            free.Window = Spun(Machine()).Window;
            free.Multiplier = "1.1";
            // Only the last free spin has a line, so a LADDU mark at the end can come from that
            // spin alone.
            if (i == spins - 1) free.Lines = {Line(1, {0, 0, 0}, "LADDU", "1.1")};
            r.Bonus.Spins.push_back(free);
        }
        return r;
    }
};

TEST_F(DiwaliScreen, PlaysEveryFreeSpinUnderItsBannerAndSettlesOnTheSpin)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Bonus(5));
    std::vector<std::string> banners;
    // Time for the base spin's beat and landing, then six more such rounds for five free spins,
    // plus 500 ms to spare. The walk goes frame by frame, since one long run would miss the
    // banners in between.
    const int64_t total =
        RevealMs() + Schedule().ContinueAt() + 6 * (RevealMs() + Schedule().ContinueAt()) + 500;
    for (int64_t spent = 0; spent < total; spent += 16) {
        Frame();
        const std::string shown = Text("bonus-label") + " / " + Text("bonus-value");
        // A banner stands for many frames, so a text is noted only when it differs from the last
        // one. That leaves seven entries: the announcement, five spins and the total.
        if (Has("bonus-banner", "is-shown") && (banners.empty() || banners.back() != shown))
            banners.push_back(shown);
    }
    EXPECT_EQ(banners, (std::vector<std::string>{
                           "CRACKER FREE SPINS / 5 SPINS \u00b7 LINE WINS PAY 5 TIMES",
                           "FREE SPIN 1 OF 5 / PAID 1.10", "FREE SPIN 2 OF 5 / PAID 1.10",
                           "FREE SPIN 3 OF 5 / PAID 1.10", "FREE SPIN 4 OF 5 / PAID 1.10",
                           "FREE SPIN 5 OF 5 / PAID 1.10", "CRACKER PAID / 5.50 FROM THE FREE SPINS"}));
    EXPECT_EQ(screen->State(), SlotsBatchState::Settled);
    EXPECT_EQ(Text("status"), context.Amounts().Amount(Decimal(750)) + " ON THE SPIN");
    EXPECT_EQ(Chips("line-chips"), 1) << "free spins add no chips; the base line's stays";
    EXPECT_FALSE(Has("board-DIYA", "is-hit")) << "the first free spin cleared the base marks";
    EXPECT_TRUE(Has("board-LADDU", "is-hit")) << "the verdict shows the last free spin's marks";
}

TEST_F(DiwaliScreen, ATriggeredBonusWithoutSpinsWalksTheBaseLinesAndStillShowsWhatItPaid)
{
    Open();
    // With no free spin to play, nothing clears the base spin's marks. DIYA therefore stays lit
    // here, unlike in the test above, and the closing banner still appears.
    Play(Bonus(0));
    EXPECT_EQ(screen->State(), SlotsBatchState::Settled);
    EXPECT_EQ(Text("bonus-label"), "CRACKER PAID");
    EXPECT_EQ(Chips("line-chips"), 1);
    EXPECT_TRUE(Has("board-DIYA", "is-hit"));
}

TEST_F(DiwaliScreen, TheScatterSentenceEndsWithTheFreeSpins)
{
    Open();
    EXPECT_EQ(Text("house"), "DIWALI ROCKETS") << "each machine's header names its own row";
    EXPECT_EQ(Find("board-CRACKER"), nullptr);
    // Only the end of the sentence is compared. The 192 fits four crackers per strip: 4 middle
    // stops on reel 1, 4 x 3 visible stops on reel 2 and 4 on reel 3 make 4 x 12 x 4 = 192.
    EXPECT_TRUE(
        Text("scatter-label")
            .ends_with(
                " Crackers on the middle row of reels 1 and 3 and anywhere on reel 2 start 5 free spins "
                "\u2014 192 windows in 8,000. Free spins pay line wins only, at a fixed boost, and "
                "never retrigger."))
        << Text("scatter-label");
}

// ---- the published top prize

struct PrizeRow
{
    // One set of published prices, label to decimal text, with the text that should be shown. An
    // empty Shown means that the screen names no prize.
    const char* Why;
    std::map<std::string, std::string, std::less<>> Prices;
    std::optional<std::string> Shown;
};

class SlotsBatchTopPrize : public ::testing::TestWithParam<PrizeRow>
{
};

TEST_P(SlotsBatchTopPrize, PicksTheTitlesPriceOrTheOnlyOne)
{
    // The title's own entry wins whatever its letter case. Failing that, a sole entry is used
    // under any label, and two foreign entries give nothing, since neither can be preferred.
    // "250.0000" is shown as "250x", without its trailing zeros.
    EXPECT_EQ(SlotsBatchScreen::TopPrize(GetParam().Prices, "VOLT 77"), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsBatchTopPrize,
    ::testing::Values(PrizeRow{"nothing published", {}, std::nullopt},
                      PrizeRow{"the title in lower case", {{"volt 77", "250.0000"}, {"other", "9"}}, "250x"},
                      PrizeRow{"two others", {{"a", "1"}, {"b", "2"}}, std::nullopt},
                      PrizeRow{"one entry under another label", {{"TOP", "120.5"}}, "120.5x"}),
    TestNames::From(&PrizeRow::Why));

} // namespace
} // namespace Casino::Games::SlotsBatch
