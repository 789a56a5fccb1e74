// The single-zero roulette table's board and tray on the manual clock over a hand-driven client:
// taps per mode through the cells, the stake limits and the balance, undo and clear, a partial
// confirm, repeat and the dock, the badges and coverage, and the refusal texts.
#include "Games/Roulette/TableWorld.h"

#include "GameArt/Table/ChipStackElement.h"

#include <gtest/gtest.h>

namespace Casino::Games::Roulette::TableTesting {
namespace {

using Platform::Decimal;

// Starts each test on a mounted table with round 1 open. Tests that need another balance, other
// limits or a changed context use plain TEST and build their own TableWorld, since those are given
// at or before Mount and Open.
class RouletteBoard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.Mount();
        w.Open(1);
    }

    TableWorld w;
};

TEST_F(RouletteBoard, TapsInEachModeMakeTheirBetsOnTheBoard)
{
    struct Row
    {
        const char* Mode;
        std::vector<int32_t> Taps;
        std::string Key;
        std::string Anchor;
        std::string Error;
    };
    // In the third row 5 waits for a partner, 1 does not touch it and is refused, and 4 then
    // completes 4-5. A street takes one tap on 8 but two from zero, and a corner tap on 0 alone
    // makes the four-number basket.
    const Row rows[] = {
        {"mode-straight", {17}, "straight:17", "straight:17", ""},
        {"mode-split", {0, 2}, "split:0-2", "straight:0", ""},
        {"mode-split", {5, 1, 4}, "split:4-5", "straight:4", ""},
        {"mode-street", {0, 3}, "street:0-2-3", "straight:0", ""},
        {"mode-street", {8}, "street:7-8-9", "straight:7", ""},
        {"mode-corner", {0}, "basket:0-1-2-3", "straight:0", ""},
        {"mode-corner", {5, 1}, "corner:1-2-4-5", "straight:1", ""},
        {"mode-line", {35, 31}, "line:31-32-33-34-35-36", "straight:31", ""},
    };
    for (const Row& row : rows) {
        // All rows share one table, so the last row's bet must go or the tray would hold more than
        // one.
        w.Press("tray-clear");
        w.Press(row.Mode);
        for (const int32_t n : row.Taps)
            w.TapCell(n);
        w.Frames(1);
        // Fatal, because the next lines index the first tray entry.
        ASSERT_EQ(w.Screen->Bets().Tray().size(), 1U) << row.Key;
        EXPECT_EQ(w.Screen->Bets().Tray()[0].Key, row.Key);
        EXPECT_EQ(w.BadgeOf(row.Anchor), "100") << row.Key << " shows on " << row.Anchor;
        // Only the last tapped cell is checked, and zero is exempt from the covered class here.
        EXPECT_TRUE(w.Cell(row.Taps.back())->HasClass("is-covered") || row.Taps.back() == 0) << row.Key;
        // This also shows that a completed bet clears an earlier refusal, as the third row has one
        // midway.
        EXPECT_FALSE(w.Has("slip", "is-error")) << w.Text("slip-error");
    }
}

// Walks the pending cell through its states: waiting, kept after a bad partner, and cancelled by a
// second tap on itself.
TEST_F(RouletteBoard, ATwoTapBetShowsItsHintAndMarksThePendingCell)
{
    w.Press("mode-split");
    EXPECT_EQ(w.Text("hint"), "Tap two neighbouring numbers");
    EXPECT_TRUE(w.Has("hint", "is-shown"));
    w.TapCell(5);
    EXPECT_EQ(w.Text("hint"), "Now tap a neighbouring number");
    EXPECT_TRUE(w.Has("hint", "rl__hint--waiting"));
    EXPECT_TRUE(w.Cell(5)->HasClass("is-selecting"));
    // 1 and 5 meet only at a corner of the felt, not along an edge, so they cannot form a split.
    w.TapCell(1);
    EXPECT_EQ(w.Text("slip-error"), "A split covers two numbers that touch on the felt.");
    EXPECT_TRUE(w.Cell(5)->HasClass("is-selecting")) << "5 stays pending";
    w.TapCell(5);
    EXPECT_FALSE(w.Cell(5)->HasClass("is-selecting")) << "a second tap on it cancels";
    EXPECT_FALSE(w.Has("hint", "rl__hint--waiting"));
    EXPECT_EQ(w.Text("hint"), "Tap two neighbouring numbers");
    EXPECT_TRUE(w.Screen->Bets().Tray().empty());
    w.Press("mode-straight");
    EXPECT_FALSE(w.Has("hint", "is-shown")) << "straight-up needs no hint";
    EXPECT_TRUE(w.Has("mode-straight", "is-selected"));
    EXPECT_FALSE(w.Has("mode-split", "is-selected"));
}

// Taps number 7 with one chip a set number of times and compares how many chips stay with the
// refusal text. Reaching a limit exactly is allowed; only going past it is refused.
TEST(RouletteLimits, AChipIsRefusedBelowTheMinimumPastTheSpotMaximumOrTheBalance)
{
    struct Row
    {
        const char* Why;
        const char* Balance;
        const char* Min;
        const char* Max;
        const char* Chip;
        int Taps;
        int Accepted;
        std::string Error;
    };
    // Worked through: with a maximum of 100, chips of 50 make 50, 100, then 150, so two stay. With
    // a balance of 150, chips of 100 make 100, then 200, so one stays. In the last row bounds of 0
    // and -5 set no limit, and a 1000 chip just fits the balance of 1000.
    const Row rows[] = {
        {"the third 50 on 7 passes a maximum of 100", "1000.0000", nullptr, "100", "chip-50", 3, 2,
         "This table takes at most \u20b9100 on one bet."},
        {"the 10 chip under a minimum of 20", "1000.0000", "20", nullptr, "chip-10", 1, 0,
         "The smallest bet on this table is \u20b920."},
        {"a balance of 0 refuses every chip", "0.0000", nullptr, nullptr, "chip-10", 1, 0,
         "Not enough balance for this bet."},
        {"the balance counts the whole table", "150.0000", nullptr, nullptr, "chip-100", 2, 1,
         "Not enough balance for this bet."},
        {"a bound that is not positive keeps none", "1000.0000", "0", "-5", "chip-1000", 1, 1, ""},
    };
    for (const Row& row : rows) {
        // A new world per row keeps chips, limits and error text from leaking into the next case.
        TableWorld w;
        w.Mount(row.Balance);
        w.Open(1, row.Min, row.Max);
        w.Press(row.Chip);
        for (int i = 0; i < row.Taps; ++i)
            w.TapCell(7);
        const auto& tray = w.Screen->Bets().Tray();
        // A refused first chip leaves no tray entry at all, so an empty tray counts as zero chips.
        EXPECT_EQ(tray.empty() ? 0 : tray[0].Chips, row.Accepted) << row.Why;
        EXPECT_EQ(w.Text("slip-error"), row.Error) << row.Why;
        EXPECT_EQ(w.Has("slip", "is-error"), !row.Error.empty()) << row.Why;
    }
}

// Checks that the spot maximum adds confirmed chips to those still on the tray. Counting the tray
// alone would let a player go past 100 by confirming in parts.
TEST(RouletteLimits, TheMaximumCountsChipsAlreadyPlacedThisRound)
{
    TableWorld w;
    w.Mount();
    w.Open(1, nullptr, "100");
    w.Press("chip-50");
    w.TapCell(7);
    w.Press("slip-action");
    // Accepting the run moves the 50 from the tray to the placed bets, so the next tap starts a
    // new tray entry.
    w.Fake->Answer(1, "950.0000");
    w.TapCell(7);
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 1U) << "50 placed and 50 on the tray make 100";
    // 50 placed, 50 on the tray and 50 more would make 150, past the maximum of 100.
    w.TapCell(7);
    EXPECT_EQ(w.Text("slip-error"), "This table takes at most \u20b9100 on one bet.");
}

// With demo credits bound, they replace the client's balance for the limit check, the texts and
// the dock.
TEST(RouletteLimits, DemoCreditsRefuseWithTheirOwnTextAndNoteIt)
{
    TableWorld w;
    auto demo = std::make_shared<HandDemo>();
    demo->Credits = Decimal(50);
    // The demo goes into the context before Mount, so the screen has it when it decides whether to
    // read a balance.
    w.Context.Demo = demo;
    w.Mount(nullptr);
    w.Open(1);
    EXPECT_TRUE(w.Fake->BalanceReads.empty()) << "demo credits are the balance: no read";
    EXPECT_EQ(w.Text("slip-action-label"), "PLACE YOUR BETS");
    // The default chip is 100 against 50 credits, so it is refused and the demo is told once that
    // credits ran out.
    w.TapCell(7);
    EXPECT_EQ(w.Text("slip-error"), "Not enough demo credits for this bet.");
    EXPECT_EQ(demo->OutOfCredits, 1);
    w.Fake->BalancePush("900.0000");
    // A 50 chip uses the 50 credits exactly and is accepted.
    w.Press("chip-50");
    w.TapCell(7);
    EXPECT_EQ(w.Screen->Balance(), Decimal(50)) << "balance pushes are ignored while credits are bound";
    EXPECT_EQ(w.Text("slip-action-label"), "DEMO CONFIRM");
    EXPECT_EQ(w.Text("slip-action-value"), "50 CREDITS");
}

// Keeps unknown credits apart from zero credits: unknown shows a dash and blocks nothing, whereas
// zero would refuse each chip.
TEST(RouletteLimits, CreditsNoSessionVouchesForShowUnknownAndRefuseNoChip)
{
    TableWorld w;
    auto demo = std::make_shared<HandDemo>();
    demo->Credits = std::nullopt;
    w.Context.Demo = demo;
    w.Mount(nullptr);
    w.Open(1);
    EXPECT_EQ(w.Text("balance-amount"), "\u2014");
    EXPECT_EQ(w.Text("slip-hint"), "Demo \u2014");
    w.TapCell(7);
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 1U) << "no credits known is not zero: the server judges";
    EXPECT_EQ(demo->OutOfCredits, 0);
    // A pushed amount replaces the dash at once. It reads the full 4500.00 although a 100 chip
    // lies on the tray, so unconfirmed chips are not deducted from the display.
    demo->Push(Decimal(4500));
    EXPECT_EQ(w.Text("balance-amount"), "4500.00");
    EXPECT_EQ(w.Text("slip-hint"), "Demo 4500.00 CREDITS");
    demo->Push(std::nullopt);
    EXPECT_EQ(w.Text("slip-hint"), "Demo \u2014") << "a lost session reads unknown again, never 0.00";
}

// The session demand comes before a chip is laid, for number cells and outside bets alike.
// Answering false drops the tap without an error.
TEST(RouletteGate, AGuestOutsideDemoPlayGetsNoChip)
{
    TableWorld w;
    int asked = 0;
    w.Context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    w.Mount();
    w.Open(1);
    w.TapCell(7);
    w.Press("bet-red");
    // One request for the number and one for red: a refusal is not remembered, so the next tap
    // asks again.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(w.Screen->Bets().Tray().empty());
    EXPECT_FALSE(w.Has("slip", "is-error")) << "the sign-in sheet answers, not the error line";
}

// Once the round is locked, both ways of laying a chip leave the tray empty and the dock button is
// disabled, not merely relabelled.
TEST_F(RouletteBoard, ClosedBetsRefuseTapsAndOutsideChips)
{
    w.Lock(1);
    w.TapCell(7);
    EXPECT_EQ(w.Text("slip-error"), "Bets are closed.");
    w.Press("bet-odd");
    EXPECT_TRUE(w.Screen->Bets().Tray().empty());
    EXPECT_EQ(w.Text("slip-action-label"), "NO MORE BETS");
    EXPECT_TRUE(w.Has("slip-action", "is-closed"));
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("slip-action")->EnabledSelf());
}

// Undo works by spot, not by chip: the first press takes the 50 on 8, the second takes both 50s on
// 7 together. With the tray empty, confirm, undo and clear are all disabled.
TEST_F(RouletteBoard, UndoRemovesTheLastSpotWholeAndTheDockFollows)
{
    w.Press("chip-50");
    w.TapCell(7);
    w.TapCell(7);
    w.TapCell(8);
    EXPECT_EQ(w.Text("tray-total"), "\u20b9150");
    EXPECT_EQ(w.Text("slip-action-label"), "CONFIRM");
    EXPECT_EQ(w.Text("slip-action-value"), "\u20b9150");
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("tray-undo")->EnabledSelf());
    w.Press("tray-undo");
    EXPECT_EQ(w.BadgeOf("straight:8"), "");
    EXPECT_EQ(w.BadgeOf("straight:7"), "100");
    w.Press("tray-undo");
    EXPECT_EQ(w.BadgeOf("straight:7"), "");
    EXPECT_EQ(w.Text("slip-action-label"), "PLACE YOUR BETS");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("slip-action")->EnabledSelf());
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("tray-undo")->EnabledSelf());
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("tray-clear")->EnabledSelf());
}

// Follows three bets of 100 through a run where the server takes only the first, then through a
// second run for the rest. Bets are accepted from the front, so the order of the selections
// decides which ones stay on the tray.
TEST_F(RouletteBoard, APartialConfirmPlacesTheFirstAndKeepsTheRestWithTheError)
{
    w.TapCell(7);
    w.Press("bet-red");
    w.Press("dozen-2");
    w.Press("slip-action");
    ASSERT_EQ(w.Fake->Runs.size(), 1U);
    // This refers to an entry inside Runs, and Answer removes that entry, so read it only before
    // the answer below.
    const auto& run = w.Fake->Runs.back();
    EXPECT_EQ(run.RoundId, "1");
    ASSERT_EQ(run.Selections.size(), 3U);
    EXPECT_EQ(run.Selections[0].Stake, "100.0000");
    EXPECT_EQ(run.Selections[1].Type, RouletteBetType::Red);
    EXPECT_TRUE(w.Has("slip", "is-loading"));
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("slip-action")->EnabledSelf()) << "busy";
    // A press while the first run is unanswered must not send the same bets twice.
    w.Press("slip-action");
    EXPECT_EQ(w.Fake->Runs.size(), 1U) << "one run at a time";

    // One accepted out of three: 100 moves to placed and 200 stays on the tray. The total below
    // shows both, 300, while the dock counts only the 200 still to confirm.
    w.Fake->Answer(1, "900.0000", "insufficient_funds");
    EXPECT_FALSE(w.Has("slip", "is-loading"));
    EXPECT_EQ(w.Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(w.Screen->Bets().Placed().size(), 1U);
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 2U);
    EXPECT_EQ(w.Text("balance-amount"), "900.00");
    EXPECT_EQ(w.Text("tray-label"), "On the table \u00b7 placed \u20b9100");
    EXPECT_EQ(w.Text("tray-total"), "\u20b9300");
    EXPECT_EQ(w.Text("slip-action-value"), "\u20b9200") << "the two left to confirm";
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-red")->HasClass("is-covered"));
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-red")->HasClass("is-staked"));

    w.Press("slip-action");
    // The answered run has left the list, so a size of one means the second press sent a new run.
    ASSERT_EQ(w.Fake->Runs.size(), 1U);
    EXPECT_EQ(w.Fake->Runs.back().Selections.size(), 2U) << "only the refused and the unsent go again";
    w.Fake->Answer(2, "700.0000", std::nullopt, std::nullopt);
    // With the tray empty the dock shows the round's whole placed sum, 100 from the first run and
    // 200 from the second.
    EXPECT_EQ(w.Text("slip-action-label"), "BETS PLACED");
    EXPECT_EQ(w.Text("slip-action-value"), "\u20b9300");
    EXPECT_FALSE(w.Has("slip", "is-error"));
}

// Bets settled in round 1 are offered in round 2, and pressing repeat only fills the tray; sending
// them takes another press.
TEST_F(RouletteBoard, RepeatOffersTheLastSettledRoundsBetsWithoutLimits)
{
    w.TapCell(7);
    w.Press("bet-even");
    w.Press("slip-action");
    w.Fake->Answer(2, "800.0000");
    w.Lock(1);
    w.Draw(1, 17);
    w.Settle();
    // 17 loses for both the straight on 7 and the even bet, so the 200 staked returns nothing and
    // the balance stays at 800.
    w.Pay(1, 17, "200.0000", "0.0000", "800.0000");
    // The new maximum of 50 is below each repeated stake of 100, which shows that repeat skips the
    // limit check a tapped chip goes through.
    w.Open(2, nullptr, "50");
    EXPECT_EQ(w.Text("slip-action-label"), "REPEAT");
    EXPECT_EQ(w.Text("slip-action-value"), "\u20b9200");
    EXPECT_EQ(w.BadgeOf("straight:7"), "") << "the new round starts clean";
    w.Press("slip-action");
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 2U) << "over the table's new maximum: the server judges";
    EXPECT_EQ(w.BadgeOf("straight:7"), "100");
    EXPECT_EQ(w.Text("slip-action-label"), "CONFIRM");
    // Round 1's run was removed when answered, so an entry here could only come from the repeat
    // press.
    EXPECT_TRUE(w.Fake->Runs.empty()) << "nothing goes before a confirm";
}

// A split has no cell of its own, so its chips join those on its lowest number: 100 from split 1-2
// and 10 straight on 1 read 110 as two chips. Covered marks each number a bet includes, staked
// only the cell where chips lie.
TEST_F(RouletteBoard, SplitAndStraightShareTheCellsBadgeAndStack)
{
    w.Press("mode-split");
    w.TapCell(1);
    w.TapCell(2);
    w.Press("mode-straight");
    w.Press("chip-10");
    w.TapCell(1);
    EXPECT_EQ(w.BadgeOf("straight:1"), "110");
    const auto& cell = w.Screen->Positions().at("straight:1");
    ASSERT_NE(cell.Stack, nullptr);
    EXPECT_EQ(cell.Stack->Chips(), 2);
    EXPECT_TRUE(cell.Badge->HasClass("is-shown"));
    EXPECT_TRUE(w.Cell(1)->HasClass("is-covered"));
    EXPECT_TRUE(w.Cell(2)->HasClass("is-covered"));
    EXPECT_FALSE(w.Cell(3)->HasClass("is-covered"));
    EXPECT_TRUE(w.Cell(1)->HasClass("is-staked"));
    EXPECT_FALSE(w.Cell(2)->HasClass("is-staked")) << "the split's chips lie on its first number";
}

// A board 134 px tall over 30 px rows: the fit trims it to four whole rows, and the band that
// holds it shrinks with it. That shrink is the fit's own; were it taken for a new geometry the
// fit would be released and made again on every frame, to the panel's cap of passes.
TEST(RouletteBoardFit, TheFitToWholeRowsSettlesAndHoldsAcrossFramesAndPhases)
{
    // 134 px holds four rows of 30 px with 14 px left over, so the fit has something to trim.
    TableWorld w(".rl__grid-scroll { height: 134px; }");
    w.Mount();
    w.Open(1);
    w.Settle();
    auto* board = w.Get<Platform::Ui::Element>("grid-scroll");
    auto* band = w.Get<Platform::Ui::Element>("betting");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(band, nullptr);
    int boardMoves = 0;
    int bandMoves = 0;
    // The counters are attached after the first layout has settled, so they count only later
    // moves.
    board->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [&](Platform::Ui::GeometryChangedEvent&) { ++boardMoves; });
    band->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [&](Platform::Ui::GeometryChangedEvent&) { ++bandMoves; });
    // Kept to compare after the phase change: a fit that shrank the band a little more each time
    // would show up there.
    const float bandHeight = band->Layout().Height;

    w.Frames(4);
    EXPECT_FLOAT_EQ(board->Layout().Height, 120.0f) << "four whole rows of 30 px";
    EXPECT_EQ(boardMoves, 0) << "a settled board moves no more";
    EXPECT_EQ(bandMoves, 0);

    // A new phase releases the fit; it is made again and settles as before.
    w.Lock(1);
    w.Settle();
    // Making the fit again may itself move the board and band, so counting restarts once that is
    // done.
    boardMoves = bandMoves = 0;
    w.Frames(4);
    EXPECT_FLOAT_EQ(board->Layout().Height, 120.0f);
    EXPECT_FLOAT_EQ(band->Layout().Height, bandHeight);
    EXPECT_EQ(boardMoves, 0);
    EXPECT_EQ(bandMoves, 0);
}

// Checks the fallback text for each code with no server message, then the order of preference
// between the two.
TEST(RouletteTexts, EveryCodeHasItsTextAndAServerMessageWins)
{
    struct Row
    {
        std::string Code;
        std::string Text;
    };
    const Row rows[] = {
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Bets are closed on this spin."},
        {"invalid_state", "Bets are closed on this spin."},
        {"not_found", "That round has finished."},
        {"stake_out_of_range", "That stake is outside the limit for this bet."},
        {"validation_error", "That is not a bet on this layout."},
        {"invalid_selection", "That is not a bet on this layout."},
        {"unauthorized", "Sign in to play."},
        {"account_inactive", "This account cannot place bets."},
        {"rate_limited", "Slow down a moment, then try again."},
        {"network_unreachable", "No connection to the table. Check your network."},
        {"timeout", "No connection to the table. Check your network."},
        {"game_unavailable", "This table is not available right now."},
        {"demo_not_available", "This table cannot be played in demo."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"internal_error", "Something went wrong. Try again."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RouletteScreen::Describe(row.Code, std::nullopt), row.Text) << row.Code;
    EXPECT_EQ(RouletteScreen::Describe("stake_out_of_range", std::string("Max 500 on a straight.")),
              "Max 500 on a straight.");
    // An empty message counts as none, so the code's own text is used instead of a blank line.
    EXPECT_EQ(RouletteScreen::Describe("timeout", std::string()),
              "No connection to the table. Check your network.");
    // Whole amounts lose their decimals and others show two, so 12.5 reads 12.50.
    EXPECT_EQ(RouletteScreen::Compact(Decimal(100)), "100");
    EXPECT_EQ(RouletteScreen::Compact(Decimal::Parse("12.5")), "12.50");
}

} // namespace
} // namespace Casino::Games::Roulette::TableTesting
