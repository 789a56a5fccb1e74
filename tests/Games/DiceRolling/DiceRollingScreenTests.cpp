// The percentile dice screen on the manual clock over a scripted client: its resting start, the
// line and mode controls, the stake rule with its cap text, the settle guard as a table of reply
// times, the landing and verdict texts, the roll that stays Rolling until its verdict, a stale
// result, the error path, the balance it never reads as zero, and the recent rolls.
#include "DiceRollingTestWorld.h"

#include "Feel/Money/Money.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Casino::Games::DiceRolling {
namespace {

using Platform::Decimal;
using Testing::Refused;
using Testing::Rolled;

// A request the test leaves unanswered stays pending in the scripted client, so balance, bounds,
// history and wins are unknown unless a test supplies them.
class DiceRollingScreenFlow : public Testing::DiceRollingWorld
{
};

TEST_F(DiceRollingScreenFlow, OpensOnTheEvenLineWithTheSampleRollResting)
{
    Open();
    // A fatal failure inside Open only returns from Open itself, so the test has to stop here
    // before it uses a screen that may not exist.
    ASSERT_FALSE(HasFatalFailure());
    // The message after the macro is evaluated only on failure, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(screen->ProbeMissingElements().empty()) << screen->ProbeMissingElements().front();
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("target-amount"), "50.00");
    EXPECT_EQ(Text("chance"), "50.00%");
    EXPECT_EQ(Text("boundary"), "Rolling exactly 50.00 loses \u2014 the line is strict, both ways.");
    EXPECT_EQ(Text("zone-label"), "PAYS 0.00 - 50.00");
    EXPECT_EQ(Text("rest-note"), "NOT A RESULT");
    EXPECT_EQ(Dice(), (std::vector<int32_t>{3, 7, 4, 2}));
    // Under 50.00 wins on 0.00 to 49.99, which is 5,000 of the 10,000 possible rolls.
    EXPECT_EQ(Text("quote-chance"), "WIN CHANCE 50.00%  \u00b7  5,000 IN 10,000");
    EXPECT_EQ(Text("tally-record"), "NO SETTLED ROLLS YET");
    EXPECT_EQ(Text("balance-amount"), "\u2014") << "a balance not yet read is unknown, not zero";
    EXPECT_EQ(client->HistoryLimit, 12);
    EXPECT_EQ(Text("slip-action-label"), "ROLL UNDER");
}

TEST_F(DiceRollingScreenFlow, TheModeSwitchReclampsTheLineAndTheButtonsStepByOne)
{
    Open();
    screen->ProbeSelect("over", 5000);
    EXPECT_EQ(Text("zone-label"), "PAYS 50.00 - 99.99");
    // The line itself loses, so over 50.00 wins on 50.01 to 99.99: 4,999 rolls, one fewer than
    // under at the same line.
    EXPECT_EQ(Text("chance"), "49.99%");
    EXPECT_EQ(Text("slip-action-label"), "ROLL OVER");
    EXPECT_TRUE(Has("mode-over", "is-selected"));
    EXPECT_FALSE(Has("mode-under", "is-selected"));
    // Targets are whole hundredths, so 9998 is 99.98, a line that over can hold with the single
    // winning roll 99.99. Under has a lower ceiling, which is what the mode switch must enforce.
    screen->SetTarget(9998, false);
    Press("mode-under");
    EXPECT_EQ(screen->Target(), 9500) << "over 99.98 comes back under as 95.00";
    // The line already stands at the under ceiling, so the step up is held there. The step down
    // takes a whole 1.00, from 95.00 to 94.00.
    Press("target-plus");
    EXPECT_EQ(screen->Target(), 9500);
    Press("target-minus");
    EXPECT_EQ(Text("target-amount"), "94.00");
    // Under 0.00 could not win, so the lowest line is 0.01, which wins on 0.00 alone.
    screen->SetTarget(0, false);
    EXPECT_EQ(screen->Target(), 1);
}

TEST_F(DiceRollingScreenFlow, TheStakeCapShowsItsTextAndTheNextChangeUnderItClearsIt)
{
    Open();
    screen->AdoptBounds("10.0000", "500.0000");
    screen->SetStake(Decimal(450));
    // Doubling 450 asks for 900. The stake is cut to the adopted maximum of 500 and the text says
    // why it moved less than asked.
    Press("slip-double");
    EXPECT_EQ(screen->Stake(), Decimal(500));
    EXPECT_EQ(Text("slip-error"),
              "This game takes at most " + context.Amounts().Amount(Decimal(500)) + " a roll.");
    Press("slip-minus");
    EXPECT_EQ(screen->Stake(), Decimal(490));
    EXPECT_EQ(Text("slip-error"), "");
    // The third decimal is cut, not rounded: rounding would show 25.56.
    screen->SetStake(Decimal::Parse("25.555"));
    EXPECT_EQ(Text("slip-amount"), "25.55");
}

// One "slip-max" case. The amounts are decimal text as the server sends them, and Why becomes the
// name of the test.
struct MaxRow
{
    const char* Why;
    const char* Balance; // empty: unknown
    const char* Max;     // the server's maximum stake; "0": none announced
    const char* Stake;   // after "slip-max" from 100
};

class DiceRollingMaxButton : public Testing::DiceRollingWorld, public ::testing::WithParamInterface<MaxRow>
{
};

// With the balance unknown, "slip-max" once fell to the minimum stake: the kit slip reached for a
// ceiling of its own that this screen never sets.
TEST_P(DiceRollingMaxButton, OffersWhatIsKnown)
{
    const MaxRow& row = GetParam();
    Open();
    // An empty balance is not sent as an answer. The request stays pending, which is how the
    // screen comes to not know its balance.
    if (*row.Balance != '\0') KnowBalance(row.Balance);
    screen->AdoptBounds("10.0000", row.Max);
    // The last row expects 100 after the press, so the stake must be 100 before it and adopting
    // the bounds must not have moved it.
    ASSERT_EQ(screen->Stake(), Decimal(100));
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal::Parse(row.Stake));
}

// The result is the smaller of the limits that are known: 320.5 against 500 gives 320.5, and 900
// against 500 gives 500. A maximum of "0" counts as no limit, not as a limit of zero, and with
// neither limit known the stake stays put.
INSTANTIATE_TEST_SUITE_P(
    Known, DiceRollingMaxButton,
    ::testing::Values(MaxRow{"TheBalanceUnderTheMaximum", "320.5000", "500.0000", "320.5"},
                      MaxRow{"TheMaximumUnderTheBalance", "900.0000", "500.0000", "500"},
                      MaxRow{"TheBalanceWithoutAMaximum", "320.5000", "0", "320.5"},
                      MaxRow{"TheMaximumWhileTheBalanceIsUnknown", "", "500.0000", "500"},
                      MaxRow{"NothingKnownLeavesTheStake", "", "0", "100"}),
    TestNames::From(&MaxRow::Why));

TEST_F(DiceRollingScreenFlow, AKnownShortBalanceRefusesTheRollWithoutSendingIt)
{
    Open();
    KnowBalance("40.0000");
    // Learning a balance of 40 does not pull down a stake already chosen. That leaves the stake
    // above the balance, the state in which the press must be refused locally.
    ASSERT_EQ(screen->Stake(), Decimal(100));
    Press("slip-action");
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(screen->State(), DiceRollingBetState::Idle);
    // Setting the same 100 again now goes through the limit, so it comes back as 40.
    screen->SetStake(Decimal(100));
    EXPECT_EQ(screen->Stake(), Decimal(40)) << "a known balance of at least the minimum limits the stake";
}

// One reply time. A share of the beat, rather than milliseconds, keeps the cases on their intended
// side of the beat if its length changes.
struct BeatCase
{
    const char* Why;
    // When the reply comes, as a share of the reveal beat.
    double ReplyAt;
};

class DiceRollingSettleGuard : public Testing::DiceRollingWorld,
                               public ::testing::WithParamInterface<BeatCase>
{
};

// The roll may be applied only when both the beat has passed and the reply is in. Each row puts
// the reply at a different point, and the end state must be the same for all of them.
TEST_P(DiceRollingSettleGuard, AppliesTheRollOnceAtTheLaterOfTheBeatAndTheReply)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    // AnswerBet calls this callback, and calling an empty std::function throws, so the test stops
    // here if no bet went out.
    ASSERT_TRUE(client->PendingBet);
    EXPECT_EQ(client->Bets.back().Stake, "100.0000");
    EXPECT_EQ(client->Bets.back().Mode, "under");
    EXPECT_EQ(client->Bets.back().Target, "50.00");
    EXPECT_EQ(Text("status"), "ROLLING\u2026");
    const int64_t replyAt = static_cast<int64_t>(GetParam().ReplyAt * static_cast<double>(RevealMs()));
    Run(replyAt);
    client->AnswerBet(Rolled("under", "50.00", "46.79", true, "1.9800", "1098.0000"));
    Frame();
    // Only a reply clearly ahead of the beat can be seen waiting. The 32 ms keep the frame just
    // run from reaching the beat. At a share of 3.0 the branch is skipped, because the beat is
    // long over and the frame applies the reply directly.
    if (replyAt + 32 < RevealMs()) {
        EXPECT_EQ(Text("roll-value"), "\u2014") << "an early reply waits for the beat";
        EXPECT_EQ(screen->ProbeDieState(0), "tumbling");
        Run(RevealMs() - replyAt);
    }
    // Both paths meet here with the roll just applied. The dice land one after another, so the
    // state must not become Settled yet.
    EXPECT_EQ(screen->State(), DiceRollingBetState::Rolling) << "landing, not yet settled";
    Run(LandingMs());
    EXPECT_EQ(screen->State(), DiceRollingBetState::Settled);
    EXPECT_EQ(Dice(), (std::vector<int32_t>{4, 6, 7, 9}));
    // The distance is from the line to the roll: 50.00 - 46.79 = 3.21.
    EXPECT_EQ(Text("status"), "CLEAR BY 3.21");
    EXPECT_EQ(Text("verdict-label"), "HIT");
    EXPECT_TRUE(screen->ProbeVerdictShown());
    // Rolled works out the payout for a stake of 100: 1.98 x 100 = 198.
    EXPECT_EQ(Text("settle-amount"), context.Amounts().Amount(Decimal(198)));
    EXPECT_EQ(screen->ProbeRailCount(), 1) << "applied once";
    // The rail keeps the roll in hundredths, so 46.79 is 4679.
    EXPECT_EQ(screen->ProbeRailLanded(), 4679);
    // No balance was read in this test, so the figure comes from the reply alone.
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(1098)));
    EXPECT_EQ(Text("tally-record"), "LAST 1  \u00b7  1 WON  \u00b7  0 LOST");
    EXPECT_EQ(screen->ProbeDieState(3), "landed won");
}

INSTANTIATE_TEST_SUITE_P(Cases, DiceRollingSettleGuard,
                         ::testing::Values(BeatCase{"at once", 0.0},
                                           BeatCase{"half way through the beat", 0.5},
                                           BeatCase{"long after the beat", 3.0}),
                         TestNames::From(&BeatCase::Why));

// One settled roll and the texts it must give. Target is in hundredths, while Roll is the text of
// the reply.
struct VerdictCase
{
    const char* Why;
    const char* Mode;
    int32_t Target;
    const char* Roll;
    bool Won;
    const char* Status;
    const char* Label;
};

class DiceRollingVerdict : public Testing::DiceRollingWorld, public ::testing::WithParamInterface<VerdictCase>
{
};

TEST_P(DiceRollingVerdict, NamesTheDistanceFromTheLine)
{
    const VerdictCase& c = GetParam();
    Open();
    // The screen must stand on the same mode and line that the reply names, since the bet is sent
    // from the screen's own selection.
    screen->ProbeSelect(c.Mode, c.Target);
    const std::string line = DiceRollingRules::FormatTarget(c.Target);
    Play(Rolled(c.Mode, line, c.Roll, c.Won, "1.9800"));
    EXPECT_EQ(Text("status"), c.Status);
    EXPECT_EQ(Text("verdict-label"), c.Label);
    // The readout shows the reply's text unchanged, even for "4.5", which gives no distance.
    EXPECT_EQ(Text("roll-value"), c.Roll);
    EXPECT_EQ(Has("readout", c.Won ? "is-won" : "is-lost"), true);
}

// The distances are 50.00 - 12.34 = 37.66 and 77.50 - 60.00 = 17.50. A roll equal to the line
// loses at no distance and gets its own text. "4.5" lacks the two decimals, so the status names no
// distance, but the verdict still follows the reply's won flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingVerdict,
    ::testing::Values(
        VerdictCase{"a loss on the line", "over", 5000, "50.00", false, "ON THE LINE", "MISSED"},
        VerdictCase{"a loss by a distance", "over", 5000, "12.34", false, "MISS BY 37.66", "MISSED"},
        VerdictCase{"a win over", "over", 6000, "77.50", true, "CLEAR BY 17.50", "HIT"},
        VerdictCase{"a roll that does not read", "under", 5000, "4.5", true, "CLEAR", "HIT"}),
    TestNames::From(&VerdictCase::Why));

TEST_F(DiceRollingScreenFlow, ARollStaysRollingUntilItsVerdictSoATapCannotDropIt)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Rolled("under", "50.00", "10.00", true, "1.9800"));
    // One FastMs past the beat lies inside the landing time, which spans five, so the roll is
    // applied but has no verdict.
    Run(RevealMs() + FastMs());
    ASSERT_EQ(screen->State(), DiceRollingBetState::Rolling) << "the dice are landing";
    // A second roll, a new line and a new stake are tried in turn. Each would change what the
    // landing roll is judged against, so each must be ignored while the state is Rolling.
    Press("slip-action");
    screen->SetTarget(7000, true);
    screen->SetStake(Decimal(300));
    EXPECT_EQ(client->Bets.size(), 1U) << "no second roll while the first lands";
    EXPECT_EQ(screen->Target(), 5000);
    EXPECT_EQ(screen->Stake(), Decimal(100));
    Run(LandingMs());
    EXPECT_EQ(screen->ProbeRailCount(), 1) << "the landed roll keeps its chip";
    EXPECT_EQ(screen->ProbeScatterCount(), 1U);
}

TEST_F(DiceRollingScreenFlow, AStaleResultIsDroppedByItsSequence)
{
    Open();
    screen->ProbeSettleStale(Rolled("under", "50.00", "10.00", true, "1.9800"));
    Run(LandingMs());
    EXPECT_EQ(screen->ProbeRailCount(), 0);
    EXPECT_FALSE(screen->ProbeVerdictShown());
    // The same result with a current sequence does land. This shows that the zero above came from
    // the sequence and not from the result's content.
    screen->ProbeSettle(Rolled("under", "50.00", "10.00", true, "1.9800"));
    Run(LandingMs());
    EXPECT_EQ(screen->ProbeRailCount(), 1);
}

// One refused bet. Without a Message the screen picks its own text from Code; the row that carries
// one expects it word for word.
struct ErrorCase
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class DiceRollingRefusal : public Testing::DiceRollingWorld, public ::testing::WithParamInterface<ErrorCase>
{
};

TEST_P(DiceRollingRefusal, EndsIdleWithTheTextAndTheRestingDice)
{
    const ErrorCase& c = GetParam();
    Open();
    Press("slip-action");
    client->AnswerBet(Refused(c.Code, c.Message));
    // Runs past the reveal beat, so the refusal has had its full time to show.
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), DiceRollingBetState::Idle);
    EXPECT_EQ(Text("slip-error"), c.Text);
    // No real roll exists after a refusal, so the sample digits return together with the note that
    // marks them as a sample.
    EXPECT_EQ(Text("rest-note"), "NOT A RESULT");
    EXPECT_EQ(Dice(), (std::vector<int32_t>{3, 7, 4, 2}));
    EXPECT_EQ(screen->ProbeRailCount(), 0);
    EXPECT_TRUE(Enabled("slip-action"));
    ASSERT_NE(screen->Rail(), nullptr);
    EXPECT_FALSE(screen->Rail()->Sliding()) << "no seeking needle is left on the rail";
    EXPECT_FALSE(screen->Rail()->HasLanding());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingRefusal,
    ::testing::Values(ErrorCase{"the win cap", "max_win_exceeded", std::nullopt,
                                "That stake and target could pay more than the win cap. Lower one of them."},
                      ErrorCase{"the stake cap in the servers words", "stake_out_of_range",
                                "This table takes stakes from 10.00 to 10000.00.",
                                "This table takes stakes from 10.00 to 10000.00."},
                      ErrorCase{"a malformed reply", "malformed_response", std::nullopt,
                                "Something went wrong. Try again."},
                      ErrorCase{"offline", "network_unreachable", std::nullopt,
                                "Cannot reach the server. Check your connection."}),
    TestNames::From(&ErrorCase::Why));

TEST_F(DiceRollingScreenFlow, AReplyWithoutABalanceLeavesTheShownBalanceAsItWas)
{
    Open();
    KnowBalance("1000.0000");
    // The empty last argument matters. Left out, Rolled would send 1000.0000, the very figure
    // expected below, and the test would prove nothing.
    Play(Rolled("under", "50.00", "10.00", true, "1.9800", ""));
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(1000)));
    ASSERT_TRUE(screen->Balance().has_value());
    EXPECT_EQ(*screen->Balance(), Decimal(1000));
}

// Twenty rows go in, newest first. One has no roll and is skipped, and the newest twelve of the
// rest stay: 2 wins and 10 of the 17 losses.
TEST_F(DiceRollingScreenFlow, HistoryKeepsTwelveRollsTheNewestPriceAndChipsSelectTheirLine)
{
    Open();
    std::vector<DiceRollingHistoryEntry> rows;
    rows.push_back({"12.00", "over", "60.00", true, "2.4700"});
    rows.push_back({"", "under", "50.00", false, std::nullopt});
    rows.push_back({"70.00", "over", "60.00", true, "2.0000"});
    for (int i = 0; i < 17; ++i)
        rows.push_back({"40.00", "under", "50.00", false, std::nullopt});
    ASSERT_TRUE(client->PendingHistory);
    // The exchange empties the slot before the call, so the request is answered once.
    std::exchange(client->PendingHistory, nullptr)(rows);
    Frame();
    EXPECT_EQ(screen->ProbeRailCount(), 12);
    EXPECT_EQ(screen->ProbeScatterCount(), 12U);
    EXPECT_EQ(Text("rest-note"), "LAST ROLL");
    EXPECT_EQ(Dice(), (std::vector<int32_t>{1, 2, 0, 0}));
    EXPECT_EQ(Text("tally-record"), "LAST 12  \u00b7  2 WON  \u00b7  10 LOST");
    EXPECT_EQ(Text("tally-streak"), "2 IN A ROW") << "the empty roll between the two wins is skipped";
    // The first chip is the newest roll, over 60.00. The cast is unchecked and relies on the strip
    // holding buttons.
    auto* chip = static_cast<Platform::Ui::Button*>(Find("history-strip-items")->ChildAt(0));
    chip->Clicked.Raise();
    EXPECT_EQ(screen->Mode(), "over");
    EXPECT_EQ(screen->Target(), 6000);
    // Searching backwards from position 0 tests for a prefix. Two wins share this line, at 2.47
    // and 2.00, and the newer price must be the one quoted.
    EXPECT_EQ(Text("quote-price").rfind("Last paid 2.47x at this line", 0), 0U) << Text("quote-price");
}

TEST_F(DiceRollingScreenFlow, TheWinsTickerRotatesTwoLinesEverySixSlowBeatsAndHidesWithNone)
{
    Open();
    auto win = [](std::string name, std::string payout, std::optional<std::string> multiplier) {
        Models::FeedWinEvent w;
        w.DisplayName = std::move(name);
        w.GameSlug = "dice_rolling";
        w.Payout = std::move(payout);
        w.Multiplier = std::move(multiplier);
        w.Currency = "INR";
        return w;
    };
    ASSERT_TRUE(client->PendingWins);
    // The three wins give two lines: the nameless one reads "a player" and the one without a
    // payout is left out.
    std::exchange(client->PendingWins, nullptr)(
        {win("Asha", "400.0000", "4.0000"), win("", "90.0000", std::nullopt), win("Dev", "", "2.0000")});
    Frame();
    ASSERT_TRUE(Has("social", "is-shown"));
    const std::string first = Text("social-text");
    EXPECT_EQ(first, "Asha won " +
                         Client::Feel::Money::Feed(std::optional<std::string_view>("400.0000"), "INR") +
                         "  \u00b7  4.00x");
    const int64_t every = static_cast<int64_t>(motion->SlowMs() * 6);
    // Stops 48 ms short of the turn. The next 96 ms cross it, so the pair of checks pins the
    // interval from both sides.
    Run(every - 48);
    EXPECT_EQ(Text("social-text"), first) << "not before its time";
    Run(96);
    EXPECT_EQ(Text("social-text").rfind("a player won ", 0), 0U) << Text("social-text");
    // One more interval would reach the third win if it had been kept. Seeing the first line again
    // shows that only two rotate.
    Run(every);
    EXPECT_EQ(Text("social-text"), first) << "the rotation wraps; a win without a payout is skipped";
}

TEST_F(DiceRollingScreenFlow, APublishedPriceFeedsThePriceProfitAndQuote)
{
    Open();
    // Neither history nor a settlement has given a price for this line, so price and profit both
    // read as unknown rather than zero.
    screen->ProbeSelect("over", 5000);
    EXPECT_EQ(Text("price"), "\u2014");
    EXPECT_EQ(Text("profit"), "\u2014");
    EXPECT_EQ(Text("quote-price"),
              "This line's price is not published before the roll \u2014 it arrives with the settlement.");
}

TEST_F(DiceRollingScreenFlow, ClosingTheLayerMidRollDisposesTheClientAndALateReplyChangesNothing)
{
    Open();
    Press("slip-action");
    // Copies the callback instead of taking it out, so the test can still call it after the layer
    // has closed.
    auto reply = client->PendingBet;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    reply(Rolled("under", "50.00", "10.00", true, "1.9800"));
    // Waits as long as a whole roll would take, so a landing wrongly started by the late reply
    // would have left its chip.
    Run(RevealMs() + LandingMs());
    EXPECT_EQ(screen->ProbeRailCount(), 0);
}

} // namespace
} // namespace Casino::Games::DiceRolling

namespace Casino::Games::DiceRolling {
namespace {

// A tree without the layout's elements: everything that uses a missing element is left out, and
// nothing else fails.
TEST(DiceRollingBareTree, AScreenBuiltOnAnEmptyRootNamesWhatIsMissingAndStillSettles)
{
    // Declared before the screen, so it outlives it. The global pointer is cleared at the end
    // because it would otherwise point at a dead local.
    Platform::ManualClock clock;
    Platform::Clock::SetCurrent(&clock);
    DiceRollingScreen screen;
    auto root = std::make_shared<Platform::Ui::Element>();
    root->AddClass("reduce-motion");
    screen.ProbeBuild(root);
    EXPECT_FALSE(root->HasClass("reduce-motion")) << "a build removes reduced motion as a start does";
    const auto missing = screen.ProbeMissingElements();
    for (const char* name : {"dice", "rail", "slip-action", "die-0", "die-3", "dice-point", "rail-art"})
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
    // The probes tell absence from a real value: -2 for a digit or landing, -1 for a chip count. A
    // missing die and an index outside the four dice answer alike.
    EXPECT_EQ(screen.ProbeDieDigit(0), -2);
    EXPECT_EQ(screen.ProbeDieDigit(7), -2);
    EXPECT_EQ(screen.ProbeDieState(-1), "");
    EXPECT_FALSE(screen.ProbeRollText().has_value());
    EXPECT_EQ(screen.ProbeRailCount(), -1);
    EXPECT_EQ(screen.ProbeRailLanded(), -2);
    screen.ProbeSettle(Testing::Rolled("under", "50.00", "12.00", true, "1.9800"));
    EXPECT_EQ(screen.State(), DiceRollingBetState::Settled) << "no tokens: the verdict comes at once";
    // The roll is still counted even though no element can show it.
    EXPECT_EQ(screen.ProbeScatterCount(), 1U);
    Platform::Clock::SetCurrent(nullptr);
}

} // namespace
} // namespace Casino::Games::DiceRolling

namespace Casino::Games::DiceRolling {
namespace {

// The layout fit on a tree of fixed bands: a top bar and a dock of 100 each, a stage whose machine
// holds an arena of a 100 readout and a 20 floor, so the screen needs 320.
constexpr std::string_view kBandSheet = R"(
.root { position: absolute; left: 0; top: 0; right: 0; bottom: 0; }
.band { height: 100px; flex-shrink: 0; }
.floor { height: 20px; flex-shrink: 0; }
.grow { flex-grow: 1; flex-shrink: 1; }
)";

// Builds the band tree and the screen once per test. Clearing the global clock in the destructor
// comes before the members, the clock among them, are destroyed.
class DiceRollingLayoutFit : public ::testing::Test
{
protected:
    DiceRollingLayoutFit()
    {
        Platform::Clock::SetCurrent(&clock);
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kBandSheet, "dice-rolling-fit.css"));
        root = Add(panel.Root(), "dr-root", "root");
        Add(*root, "topbar", "band");
        auto* stage = Add(*root, "stage", "grow");
        auto* machine = Add(*stage, "machine", "grow");
        auto* arena = Add(*machine, "arena", "grow");
        Add(*arena, "readout", "band");
        // The dice area may shrink to nothing, so it adds nothing to the need: 100 + 100 + 20 +
        // 100 = 320.
        Add(*arena, "dice", "grow");
        Add(*arena, "floor", "floor");
        Add(*root, "dock", "band");
        // Built last, because the screen looks up its elements by name and they must already be in
        // the tree.
        screen.ProbeBuild(root->Self());
    }
    ~DiceRollingLayoutFit() override { Platform::Clock::SetCurrent(nullptr); }

    Platform::Ui::Element* Add(Platform::Ui::Element& parent, std::string name, std::string_view cls)
    {
        auto e = std::make_shared<Platform::Ui::Element>();
        e->SetName(std::move(name));
        e->AddClass(cls);
        parent.Add(e);
        // The parent shares ownership, so the plain pointer stays good while the element is in the
        // tree.
        return e.get();
    }
    // The panel at this height, laid out.
    bool TightAt(float height)
    {
        panel.SetSize({390, height});
        // Several passes, so that a class changed after one layout is settled by the next. The
        // time carries on between calls and does not run backwards.
        for (int i = 0; i < 3; ++i)
            panel.Update(now += 16);
        return root->HasClass("is-tight");
    }

    Platform::ManualClock clock;
    Platform::Ui::Panel panel;
    Platform::Ui::Element* root = nullptr;
    DiceRollingScreen screen;
    int64_t now = 0;
};

// The order of heights matters, because the screen carries its state from one to the next. After
// tightening at 300 it must stay tight at 310 and loosen at exactly 320.
TEST_F(DiceRollingLayoutFit, TightensBelowItsNeedAndLoosensOnlyOnceAsTallAsItNeededThen)
{
    EXPECT_FALSE(TightAt(400)) << "taller than its need";
    EXPECT_TRUE(TightAt(300)) << "shorter than its need";
    EXPECT_TRUE(TightAt(310)) << "grown back by less than the need it remembered";
    EXPECT_FALSE(TightAt(320));
    EXPECT_FALSE(TightAt(330));
}

} // namespace
} // namespace Casino::Games::DiceRolling
