// The Dragon Tower screen on the manual clock over a scripted client: its texts and row fit, the
// stake and its ceilings, the bet and the tower it builds, picks joined with their beat, the egg,
// the dragon and the disclosure, cash-out and the server's own win, void and refusals, the open
// climb found again, the idle clock and its closure watch, the difficulty sheet, and leaving.
#include "TowerScreenWorld.h"

#include "App/Frame/AppLifecycle.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/DragonTower/TowerSpineElement.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::DragonTower {
namespace {

using Platform::Decimal;
using Testing::EggStep;
using Testing::LadderOf;
using Testing::PlacedOn;
using Testing::Refusal;
using Testing::ScriptedTowerClient;
using Testing::ShapeOf;

// Adds nothing to the shared world; it exists to give the TEST_F cases a suite name of their own,
// since googletest does not let one fixture class serve both TEST_F and TEST_P under one suite. A
// case drives the screen by pressing buttons, then answers the callback the scripted client kept,
// so the test decides when a reply lands and in what order.
class TowerFlow : public Testing::TowerWorld
{
};

// ---- texts and the row fit

TEST(TowerTexts, ShapeLinesAndChancesOfTheFallbackTowers)
{
    // The chance is eggs over tiles as a percentage with one decimal, dropped when it is zero: 3
    // of 4 gives "75%", 2 of 3 gives "66.7%" and 1 of 7 gives "14.3%".
    struct Row
    {
        Difficulty Value;
        const char* Line;
        const char* Chance;
    };
    for (const Row& row : {Row{Difficulty::Easy, "4 tiles \u00B7 3 safe \u00B7 9 rows", "75%"},
                           Row{Difficulty::Medium, "3 tiles \u00B7 2 safe \u00B7 9 rows", "66.7%"},
                           Row{Difficulty::Hard, "3 tiles \u00B7 1 safe \u00B7 9 rows", "33.3%"},
                           Row{Difficulty::Expert, "4 tiles \u00B7 1 safe \u00B7 7 rows", "25%"},
                           Row{Difficulty::Master, "7 tiles \u00B7 1 safe \u00B7 5 rows", "14.3%"}}) {
        const auto shape = DragonTowerShapes::For(row.Value);
        EXPECT_EQ(DragonTowerScreen::ShapeLine(shape.TilesPerRow, shape.EggsPerRow, shape.Rows), row.Line);
        EXPECT_EQ(DragonTowerScreen::ChanceText(shape.TilesPerRow, shape.EggsPerRow), row.Chance);
    }
    // A shape with no tiles or no eggs gives an empty text rather than a meaningless line or a
    // division by zero.
    EXPECT_EQ(DragonTowerScreen::ShapeLine(0, 3, 9), "");
    EXPECT_EQ(DragonTowerScreen::ChanceText(4, 0), "");
    EXPECT_EQ(DragonTowerScreen::NameOf(Difficulty::Expert), "EXPERT");
    // A value cast from outside the enum must give an empty name, so a difficulty the screen does
    // not know cannot show a wrong one.
    EXPECT_EQ(DragonTowerScreen::NameOf(static_cast<Difficulty>(9)), "");
}

TEST(TowerTexts, DescribeShowsTheServersWordsOnlyForValidationCodes)
{
    // The message is optional because a missing one and an empty one are separate inputs; both
    // fall back to the screen's own text.
    struct Row
    {
        const char* Code;
        std::optional<std::string> Message;
        const char* Text;
    };
    // The rows pair codes with and without a server message. "insufficient_funds" and
    // "max_win_exceeded" carry one that must not appear, and a code with no text of its own ends
    // in the general "Something went wrong" line.
    for (const Row& row : {
             Row{"stake_out_of_range", "Stake must be 10 to 25000", "Stake must be 10 to 25000"},
             Row{"stake_out_of_range", std::nullopt, "That stake is outside this game's limits."},
             Row{"validation_error", "", "That pick is not valid right now."},
             Row{"invalid_state", "Bet 7 is settled", "Bet 7 is settled"},
             Row{"self_excluded", std::nullopt, "Play is closed on this account."},
             Row{"insufficient_funds", "low funds", "Not enough balance for this bet."},
             Row{"max_win_exceeded", "cap", "That stake could pay more than the win cap. Lower it."},
             Row{"not_found", std::nullopt, "That bet is no longer open."},
             Row{"timeout", std::nullopt, "The server took too long to answer."},
             Row{"demo_credits_exhausted", "out", "Something went wrong. Try again."},
         })
        EXPECT_EQ(DragonTowerScreen::Describe(row.Code, row.Message), row.Text) << row.Code;
}

TEST(TowerTexts, RowHeightFitsTheFrameBetweenFloorAndCap)
{
    // The gutter is charged once per row, then the result is rounded down: 500 over 9 rows with
    // gutter 6 is (500 - 54) / 9 = 49.6, so 49.
    struct Row
    {
        float Frame;
        int32_t Rows;
        // The floor wins when the frame is too short, and a cap of 0 means no cap.
        float Floor, Gutter, Cap, Height;
    };
    // With a frame of 300 the share is (300 - 54) / 9 = 27.3, which the floor lifts to 40, so the
    // tower outgrows its frame. A negative or NaN gutter counts as 0, giving 500 / 9 = 55. No
    // rows, or a frame that is zero or NaN, gives height 0 instead of the floor.
    for (const Row& row : {Row{500, 9, 40, 6, 0, 49}, Row{500, 9, 40, 6, 44, 44}, Row{300, 9, 40, 6, 0, 40},
                           Row{500, 9, 40, -3, 0, 55}, Row{500, 0, 40, 6, 0, 0}, Row{0, 9, 40, 6, 0, 0},
                           Row{NAN, 9, 40, 6, 0, 0}, Row{500, 9, 40, NAN, 60, 55}})
        EXPECT_EQ(DragonTowerScreen::RowHeightFor(row.Frame, row.Rows, row.Floor, row.Gutter, row.Cap),
                  row.Height)
            << row.Frame << " / " << row.Rows << " gutter " << row.Gutter << " cap " << row.Cap;
}

// ---- the stake

struct StakeRow
{
    // Printed with a failing expectation, since the suite is instantiated without names of its
    // own.
    const char* Why;
    const char* Balance;
    // Element names pressed in order, once the screen has opened with the balance above. The views
    // point at string literals, so they outlive the parameter.
    std::vector<std::string_view> Presses;
    const char* Stake;
};

class TowerStake : public Testing::TowerWorld, public ::testing::WithParamInterface<StakeRow>
{
};

// The expected stake is parsed and compared as a Decimal, so "40" matches whatever scale the
// screen keeps; the slip is then compared with the formatted form of the same value, which ties
// the label to the state.
TEST_P(TowerStake, FollowsTheBalanceAndTheTowersLimit)
{
    const StakeRow& row = GetParam();
    Open(row.Balance);
    for (std::string_view press : row.Presses)
        Press(press);
    EXPECT_EQ(screen->Stake(), *Decimal::TryParse(row.Stake)) << row.Why;
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(*Decimal::TryParse(row.Stake))) << row.Why;
}

// The stake starts at 100. Quick add then double gives (100 + 100) x 2 = 400. Half of 10.01 would
// be about 5, under the minimum, so it becomes 10. Three halvings of 100 come to 12.5, from where
// minus stops at 10. A balance under the minimum still wins over it: with 5 to spend the stake is
// 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, TowerStake,
    ::testing::Values(
        StakeRow{"a balance under the stake caps it", "40.0000", {"slip-plus"}, "40"},
        StakeRow{"a balance under the minimum pulls the stake below it", "5.0000", {"slip-minus"}, "5"},
        StakeRow{"max stops at the tower's limit", "50000.0000", {"slip-max"}, "25000"},
        StakeRow{"max reaches a smaller balance", "730.5500", {"slip-max"}, "730.55"},
        StakeRow{"half is raised to the minimum", "10.0100", {"slip-max", "slip-half"}, "10"},
        StakeRow{"quick add and double", "5000.0000", {"slip-plus100", "slip-double"}, "400"},
        StakeRow{"minus stops at the minimum",
                 "1000.0000",
                 {"slip-half", "slip-half", "slip-half", "slip-minus"},
                 "10"}));

TEST_F(TowerFlow, MaxStopsAtASmallerTowerLimit)
{
    // The balance is far above the limit, so the ceiling that stops the stake here can only be the
    // tower's: 1000 on Master against the 25000 reached on the default tower.
    Open("50000.0000", Difficulty::Master);
    Press("slip-max");
    EXPECT_EQ(Text("slip-amount"), "1000.00");
}

// ---- the bet and the tower it builds

TEST_F(TowerFlow, AStakeOverTheBalanceIsRefusedOnTheScreen)
{
    Open("50.0000");
    EXPECT_EQ(screen->Stake(), Decimal(100)); // the default, untouched until a stake button
    Press("slip-action");
    // The refusal happens before the client is called, so no bet leaves the screen and there is no
    // reply to wait for.
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("slip", "is-error"));
}

TEST_F(TowerFlow, ABetSendsStakeAndDifficultyAndOpensTheBottomRow)
{
    Open();
    ASSERT_EQ(screen->BuiltRows(), 9);
    // Locked rows must not take a pick, because without a bet there is no id to send it with.
    EXPECT_FALSE(TileEnabled(0, 0)); // no bet: every row locked
    EXPECT_TRUE(RowHas(0, "is-locked"));
    EXPECT_TRUE(RowHas(8, "is-crown"));
    EXPECT_EQ(Text("diff-chip-detail"), "4 tiles \u00B7 3 safe \u00B7 9 rows \u00B7 75%");
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");

    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1u);
    // The stake travels as text with four decimals, not as a floating-point number, so the amount
    // the server reads is exact.
    EXPECT_EQ(client->Bets[0].first, "100.0000");
    EXPECT_EQ(client->Bets[0].second, Difficulty::Easy);
    EXPECT_TRUE(Has("slip", "is-loading"));
    // Answering runs the callback the client kept from the bet; until then the slip stays in its
    // loading state.
    ScriptedTowerClient::Answer(client->PendingBet, PlacedOn(Difficulty::Easy));
    Frame();

    EXPECT_EQ(screen->State(), DragonTowerBetState::Open);
    EXPECT_EQ(Text("status"), "CLIMB");
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_TRUE(RowHas(0, "is-current"));
    EXPECT_TRUE(RowHas(1, "is-locked"));
    for (int32_t t = 0; t < 4; ++t)
        EXPECT_TRUE(TileEnabled(0, t));
    EXPECT_FALSE(TileEnabled(1, 0));
    EXPECT_EQ(Text("slip-action-label"), "PICK A TILE");
    EXPECT_FALSE(Enabled("slip-action"));
    // The difficulty is locked with the bet: changing it now would replace the tower the open
    // climb stands on.
    EXPECT_FALSE(Enabled("diff-chip"));
    EXPECT_TRUE(Has("dock", "is-climbing"));
    EXPECT_EQ(Text("next-value"), "1.20x");
    // With no row cleared there is nothing to pay out, so the payout is a dash while the next rung
    // is already shown as 1.20x.
    EXPECT_EQ(Text("slip-payout"), "\u2014");
    Press("slip-plus"); // stakes stay put while a climb is open
    EXPECT_EQ(screen->Stake(), Decimal(100));
}

TEST_F(TowerFlow, ANewTowerOfTheSameShapeScrollsItsCurrentRowIntoView)
{
    // The preview's tower and the bet's have one size, so only the new rows' layout is heard.
    OpenClimb();
    // Gives layout and scrolling a few frames to settle before bounds are read; bounds read at
    // once could still be those of the old tower.
    Run(64);
    const Platform::Ui::Rect view = Find("tower-scroll")->WorldBound();
    const Platform::Ui::Rect row = screen->ProbeRow(0)->WorldBound();
    // A row that was not laid out has no height and could pass the two bounds checks below without
    // proving anything.
    ASSERT_GT(row.Height, 0);
    EXPECT_GE(row.Y, view.Y);
    // The half unit of slack absorbs rounding in layout, which may put the edge a fraction past
    // the frame.
    EXPECT_LE(row.Y + row.Height, view.Y + view.Height + 0.5f);
}

TEST_F(TowerFlow, TheErrorLineKeepsTheCurrentRowInView)
{
    // The error line takes its height from the tower's frame, from the bottom where the current
    // row stands: the view must follow the shorter frame, not keep the row under its edge.
    OpenClimb();
    Run(64);
    // Taken before the error appears, so the test can prove that the frame really shrank;
    // otherwise the row would stay in view without any following.
    const float before = Find("tower-scroll")->WorldBound().Height;
    Press("slip-action"); // a cash-out before a cleared row is refused on the screen
    ASSERT_EQ(Text("slip-error"), "Clear at least one row first.");
    Run(64);
    const Platform::Ui::Rect view = Find("tower-scroll")->WorldBound();
    ASSERT_LT(view.Height, before) << "the error line did not take the tower's height";
    const Platform::Ui::Rect row = screen->ProbeRow(0)->WorldBound();
    ASSERT_GT(row.Height, 0);
    EXPECT_GE(row.Y, view.Y - 0.5f);
    EXPECT_LE(row.Y + row.Height, view.Y + view.Height + 0.5f);
}

TEST_F(TowerFlow, TheFootLineInPracticeCreditsKeepsItsTextsApart)
{
    // Credits spell their unit out, so the balance and the in-play and cash-out pair overrun one
    // row at 390 wide: each text keeps its full width and none lies over another.
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    // The balance is deliberately wide, with cents, so that together with the unit word it strains
    // the line. The cash-out beside it is the stake of 100 at the 1.20 rung, 120.00.
    demo->Credits = Decimal::Parse("928.57");
    context.Demo = demo;
    OpenClimb(Difficulty::Easy, ""); // the credits come from the demo view, not a balance request
    Pick(0, 2);
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(1, 2, LadderOf(9)));
    Run(64);
    ASSERT_EQ(Text("slip-payout"), "120.00 CREDITS");
    // Confirms that the hint is in the long form with its unit; a short hint would fit on one row
    // and leave nothing to test.
    ASSERT_NE(Text("slip-hint").find("CREDITS"), std::string::npos) << Text("slip-hint");

    Platform::Ui::ApproximateTextMeasurer measurer; // the world's own measurer
    const auto labels = Find("slip-hint")->Parent()->Query<Platform::Ui::Label>();
    // Pins how many texts share the foot line, so a label moved elsewhere fails here instead of
    // quietly dropping out of the overlap check.
    ASSERT_EQ(labels.size(), 5u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Platform::Ui::Rect box = labels[i]->WorldBound();
        const float text = measurer.Measure(labels[i]->Text(), labels[i]->Computed(), NAN).X;
        EXPECT_GE(box.Width + 0.5f, text) << labels[i]->Text() << " is squeezed under its text";
        // Starting at i + 1 compares each pair once and keeps a label from being compared with
        // itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Platform::Ui::Rect other = labels[j]->WorldBound();
            // The shared area must exceed half a unit both ways to count, so boxes that merely
            // touch along an edge do not fail.
            const Platform::Ui::Rect shared = box.Intersection(other);
            EXPECT_FALSE(box.Intersects(other) && shared.Width > 0.5f && shared.Height > 0.5f)
                << labels[i]->Text() << " overlaps " << labels[j]->Text();
        }
    }
}

TEST_F(TowerFlow, RefusedBetShowsItsText)
{
    Open();
    Press("slip-action");
    DragonTowerBetPlaced refused;
    // A refusal is a reply with its error set; the screen has to go back to idle with the button
    // enabled, so the player can lower the stake and try again.
    refused.Error = "max_win_exceeded";
    ScriptedTowerClient::Answer(client->PendingBet, refused);
    EXPECT_EQ(Text("slip-error"), "That stake could pay more than the win cap. Lower it.");
    EXPECT_EQ(screen->State(), DragonTowerBetState::Idle);
    EXPECT_TRUE(Enabled("slip-action"));
}

// The win cap the bet comes with; a cap of 0 or less (none sent) plays to the tower's height, so
// the climb always offers a tile.
struct CapRow
{
    const char* Why;
    int32_t MaxRows;
    // The number of rows open to the climb and, as rows count from 0, also the index of the first
    // one marked unreachable.
    int32_t Reachable;
    // Empty when the note must stay hidden.
    const char* CapText;
};

class TowerCap : public TowerFlow, public ::testing::WithParamInterface<CapRow>
{
};

TEST_P(TowerCap, RowsPastTheWinCapAreUnreachable)
{
    const CapRow& row = GetParam();
    Open();
    Press("slip-action");
    DragonTowerBetPlaced placed = PlacedOn(Difficulty::Easy);
    placed.MaxRows = row.MaxRows;
    ScriptedTowerClient::Answer(client->PendingBet, placed);
    Frame();
    // With a cap of 6, rows 0 to 5 stay reachable and rows 6, 7 and 8 are marked. The note speaks
    // of "row 6" because it counts from 1.
    for (int32_t r = 0; r < 9; ++r)
        EXPECT_EQ(RowHas(r, "is-unreachable"), r >= row.Reachable) << row.Why << ", row " << r;
    EXPECT_TRUE(TileEnabled(0, 0)) << row.Why << ": the bottom row offers its tiles";
    // When the whole tower is reachable there is no row at index 9 to ask about.
    if (row.Reachable < 9) {
        EXPECT_FALSE(TileEnabled(row.Reachable, 0)) << row.Why;
    }
    EXPECT_EQ(Has("cap", "is-shown"), row.CapText[0] != '\0') << row.Why;
    if (row.CapText[0] != '\0') {
        EXPECT_EQ(Text("cap-text"), row.CapText) << row.Why;
    }
}

// Both 9 and a missing or negative cap leave nine rows reachable. Were 0 taken literally, the
// bottom row would be closed and an accepted bet could not be played.
INSTANTIATE_TEST_SUITE_P(
    Cases, TowerCap,
    ::testing::Values(CapRow{"a cap at row 6", 6, 6, "This stake tops out at row 6 \u2014 the win cap."},
                      CapRow{"a cap at the top", 9, 9, ""}, CapRow{"no cap sent", 0, 9, ""},
                      CapRow{"a negative cap", -3, 9, ""}),
    TestNames::From(&CapRow::Why));

TEST_F(TowerFlow, TheWinCapNoteLeavesTheCurrentRowOpenToTheFinger)
{
    // The note shows while the climb is open, when the bottom row is the one to pick: it must
    // neither lie over that row nor push it out of the tower's view.
    Open();
    // Settles the layout without the note first, so that its arrival is a real change for the
    // tower to adjust to.
    Run(64);
    Press("slip-action");
    DragonTowerBetPlaced placed = PlacedOn(Difficulty::Easy);
    placed.MaxRows = 6;
    ScriptedTowerClient::Answer(client->PendingBet, placed);
    Run(64);
    ASSERT_TRUE(Has("cap", "is-shown"));
    const Platform::Ui::Rect note = Find("cap")->WorldBound();
    // A hidden or collapsed note would overlap nothing, so its height is checked before its
    // position means anything.
    ASSERT_GT(note.Height, 0);
    const Platform::Ui::Rect view = Find("tower-scroll")->WorldBound();
    const Platform::Ui::Rect row = screen->ProbeRow(0)->WorldBound();
    ASSERT_GT(row.Height, 0);
    const Platform::Ui::Rect shared = note.Intersection(row);
    EXPECT_FALSE(note.Intersects(row) && shared.Width > 0.5f && shared.Height > 0.5f)
        << "the note lies over the row to pick";
    // The other way to fail: the note may avoid the row yet take so much height that the row
    // slides out of the scrolled view.
    EXPECT_GE(row.Y, view.Y - 0.5f);
    EXPECT_LE(row.Y + row.Height, view.Y + view.Height + 0.5f);
}

// ---- picks

TEST_F(TowerFlow, AnEggClearsTheRowAndOffersTheCashOut)
{
    OpenClimb();
    // Pick lets the reveal beat pass as well as clicking, so the reply that follows is the last
    // thing the step waits for. Tests about the beat itself raise the click directly.
    Pick(0, 2);
    ASSERT_EQ(client->Picks.size(), 1u);
    // A pick sends the bet id and the tile but no row; the row follows from how far the bet has
    // climbed.
    EXPECT_EQ(client->Picks[0], (std::pair<std::string, int32_t>{"77", 2}));
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(1, 2, LadderOf(9)));
    Frame();

    EXPECT_EQ(Text("status"), "ROW 1 CLEARED \u2014 1.20x BANKED");
    EXPECT_EQ(Text("mult-value"), "1.20");
    EXPECT_FALSE(Has("mult", "is-idle"));
    EXPECT_TRUE(TileHas(0, 2, "is-egg"));
    EXPECT_EQ(screen->ProbeGlyph(0, 2), TowerMark::Egg);
    EXPECT_TRUE(RowHas(0, "is-cleared"));
    // "is-held" marks the last cleared row, the one whose rung a cash-out would pay.
    EXPECT_TRUE(RowHas(0, "is-held"));
    EXPECT_TRUE(RowHas(1, "is-current"));
    EXPECT_TRUE(TileEnabled(1, 0));
    EXPECT_FALSE(TileEnabled(0, 0));
    EXPECT_EQ(Text("slip-action-label"), "CASH OUT");
    // The stake at the rung just cleared: 100 x 1.20 = 120. The next value below already speaks of
    // the row above, 1.50x.
    EXPECT_EQ(Text("slip-action-value"), Client::Feel::Money::Amount(Decimal(120)));
    EXPECT_TRUE(Has("slip-action", "betslip__action--cashout"));
    EXPECT_TRUE(Enabled("slip-action"));
    EXPECT_EQ(Text("next-value"), "1.50x");
}

TEST_F(TowerFlow, ThreeClearedRowsLeaveTheLastOneHeldAndTheNextBreathing)
{
    OpenClimb();
    // Rows count from 0 while the step reports how many are cleared, hence r + 1 in the reply to a
    // pick on row r.
    for (int32_t r = 0; r < 3; ++r) {
        Pick(r, 1);
        ScriptedTowerClient::Answer(client->PendingStep, EggStep(r + 1, 1, LadderOf(9)));
        Frame();
    }
    EXPECT_TRUE(RowHas(0, "is-cleared"));
    EXPECT_FALSE(RowHas(0, "is-held"));
    EXPECT_TRUE(RowHas(1, "is-cleared"));
    EXPECT_FALSE(RowHas(1, "is-held"));
    EXPECT_TRUE(RowHas(2, "is-cleared"));
    EXPECT_TRUE(RowHas(2, "is-held"));
    EXPECT_TRUE(RowHas(3, "is-current"));
    // The current row breathes: "is-breathing" comes and goes every SlowMs.
    bool seenOn = false, seenOff = false;
    // Samples once per SlowMs, the toggle's own period, and notes which state each sample found;
    // eight samples leave room to see both without depending on the phase the breathing starts in.
    for (int i = 0; i < 8; ++i) {
        Run(Ms(motion->SlowMs()));
        (RowHas(3, "is-breathing") ? seenOn : seenOff) = true;
    }
    EXPECT_TRUE(seenOn);
    EXPECT_TRUE(seenOff);
    EXPECT_FALSE(RowHas(2, "is-breathing"));
    // The spine got laid out through the three eggs.
    ASSERT_NE(screen->ProbeSpine(), nullptr);
    // One point per cleared row: the route grows with the climb and does not include the row still
    // to be picked.
    EXPECT_EQ(screen->ProbeSpine()->Route().size(), 3u);
}

TEST_F(TowerFlow, AStepWaitsForBothItsBeatAndItsReply)
{
    OpenClimb();
    // The reply first: nothing shows until the beat runs out.
    screen->ProbeTile(0, 0)->Clicked.Raise();
    // The tile shows it is pending at the click itself, before either the beat or the reply.
    EXPECT_TRUE(TileHas(0, 0, "is-pending"));
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(1, 0, LadderOf(9)));
    Frame();
    EXPECT_FALSE(TileHas(0, 0, "is-egg"));
    // Goes 16 ms past the beat, so that a frame surely falls after its end and applies the reply
    // that was held.
    Run(RevealMs() + 16);
    EXPECT_TRUE(TileHas(0, 0, "is-egg"));
    EXPECT_FALSE(TileHas(0, 0, "is-pending"));

    // The beat first: the row waits for the reply.
    screen->ProbeTile(1, 3)->Clicked.Raise();
    Run(RevealMs() + 64);
    EXPECT_FALSE(TileHas(1, 3, "is-egg"));
    // The screen must stay busy while the reply is out, however long the beat has been over, or a
    // second pick could go out for the same row.
    EXPECT_TRUE(screen->Busy());
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(2, 3, LadderOf(9)));
    // No frame runs between the answer and this check: with the beat already over, the reply
    // itself uncovers the tile.
    EXPECT_TRUE(TileHas(1, 3, "is-egg"));
}

TEST_F(TowerFlow, TilesOffTheCurrentRowOrDuringAPickDoNothing)
{
    OpenClimb();
    // Raising the click directly goes past the tile's disabled state, so this tests the screen's
    // own check and not just the button's.
    screen->ProbeTile(1, 0)->Clicked.Raise(); // a row above the current one
    EXPECT_TRUE(client->Picks.empty());
    screen->ProbeTile(0, 0)->Clicked.Raise();
    screen->ProbeTile(0, 1)->Clicked.Raise(); // while the first pick is out
    EXPECT_EQ(client->Picks.size(), 1u);
    EXPECT_FALSE(TileEnabled(0, 1));
    // Breathing invites a pick, so it stops while one is on its way.
    EXPECT_FALSE(RowHas(0, "is-breathing"));
}

TEST_F(TowerFlow, ARefusedPickLeavesTheRowOpenWithTheError)
{
    OpenClimb();
    Pick(0, 1);
    ScriptedTowerClient::Answer(client->PendingStep, Refusal("rate_limited"));
    Frame();
    EXPECT_EQ(Text("slip-error"), "Too many attempts. Wait a moment.");
    EXPECT_EQ(screen->State(), DragonTowerBetState::Open);
    // A refusal changes nothing in the climb, so the same tile can be tried again; the pending
    // mark must go too, or the tile would look taken.
    EXPECT_TRUE(TileEnabled(0, 1));
    EXPECT_FALSE(TileHas(0, 1, "is-pending"));
    EXPECT_TRUE(RowHas(0, "is-current"));
}

TEST_F(TowerFlow, ADragonBurnsTheClimbAndDisclosesTheTowerFromTheBottomUp)
{
    OpenClimb(Difficulty::Master);
    ASSERT_EQ(screen->BuiltRows(), 5);
    EXPECT_TRUE(Find("tower-scroll")->HasClass("is-wide"));
    Pick(0, 4);
    DragonTowerStep bust;
    bust.BetId = "77";
    bust.State = DragonTowerBetState::SettledLoss;
    bust.Tile = 4;
    bust.Balance = "900.0000";
    // Lists the egg tiles of each row, bottom row first. Row 0 has its egg on tile 1, so the pick
    // of tile 4 met a dragon; the top row, index 4, has its egg on tile 2.
    bust.View.Rows = {{1}, {6}, {0}, {3}, {2}};
    ScriptedTowerClient::Answer(client->PendingStep, bust);

    // Checked without a frame in between, so the verdict is shown as part of the reply; only the
    // disclosure below waits for the clock.
    EXPECT_EQ(screen->State(), DragonTowerBetState::SettledLoss);
    EXPECT_EQ(Text("status"), "A DRAGON");
    EXPECT_TRUE(Has("status", "dragontower-screen__status--loss"));
    EXPECT_EQ(Text("verdict-label"), "BURNED");
    EXPECT_TRUE(Has("verdict", "dragontower-screen__verdict--lost"));
    EXPECT_TRUE(Has("mult", "is-busted"));
    EXPECT_TRUE(Has("loss-wash", "is-shown"));
    EXPECT_TRUE(TileHas(0, 4, "is-dragon"));
    EXPECT_EQ(screen->ProbeGlyph(0, 4), TowerMark::Dragon);
    EXPECT_EQ(Pills(), std::vector<std::string>{"BURNED"});
    EXPECT_TRUE(screen->ProbeSpine()->Broken());

    // One beat per row, the bottom row first; the burned tile keeps its mark.
    const int64_t beat = InstantMs();
    clock.Advance(beat);
    app.RunFrame();
    EXPECT_TRUE(TileHas(0, 1, "is-revealed"));
    EXPECT_EQ(screen->ProbeGlyph(0, 1), TowerMark::Egg);
    EXPECT_EQ(screen->ProbeGlyph(0, 0), TowerMark::Dragon);
    // The burned tile was uncovered by the pick and must not be restyled as part of the
    // disclosure.
    EXPECT_FALSE(TileHas(0, 4, "is-revealed"));
    EXPECT_FALSE(TileHas(4, 0, "is-revealed"));
    // Four beats have passed by now, which uncovers rows 0 to 3; the top row needs the fifth.
    // Checking just before and after that beat catches a disclosure that runs a row early or late.
    clock.Advance(beat * 3);
    app.RunFrame();
    EXPECT_FALSE(TileHas(4, 0, "is-revealed"));
    clock.Advance(beat);
    app.RunFrame();
    EXPECT_TRUE(TileHas(4, 0, "is-revealed"));
    EXPECT_EQ(screen->ProbeGlyph(4, 2), TowerMark::Egg);
    // Uncovered tiles must stay closed to picks: the bet is settled even though the tower still
    // stands.
    for (int32_t r = 0; r < 5; ++r)
        EXPECT_FALSE(TileEnabled(r, 0)) << r;
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");
    EXPECT_TRUE(Enabled("diff-chip"));
}

struct WinRow
{
    const char* Why;
    bool CashOut;
    // Set when the server ended the climb itself; together with a win it picks the "TOP OF THE
    // TOWER" verdict.
    bool Forced;
    const char* Verdict;
};

class TowerWin : public Testing::TowerWorld, public ::testing::WithParamInterface<WinRow>
{
};

TEST_P(TowerWin, SettlesWithItsVerdictAndPayout)
{
    const WinRow& row = GetParam();
    OpenClimb();
    Pick(0, 0);
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(1, 0, LadderOf(9)));
    Frame();
    // One reply serves both routes, so a cash-out and a winning pick must end in the same settled
    // screen. Two cleared rows stand at the 1.50 rung, and 100 x 1.50 = 150.
    DragonTowerStep win = EggStep(2, 1, LadderOf(9));
    win.State = DragonTowerBetState::SettledWin;
    win.Forced = row.Forced;
    win.Payout = "150.0000";
    win.Balance = "1050.0000";
    // Eggs on tiles 0, 1 and 2 of all nine rows agree with the picks made, tile 0 and then tile 1,
    // so the disclosure does not contradict the climb.
    win.View.Rows = std::vector<std::vector<int32_t>>(9, {0, 1, 2});
    if (row.CashOut) {
        // A cash-out carries its multiplier in the reply; the screen shows this figure, not the
        // rung last seen.
        win.Multiplier = "1.5000";
        Press("slip-action");
        ASSERT_EQ(client->CashOuts, std::vector<std::string>{"77"});
        EXPECT_TRUE(Has("slip", "is-loading"));
        ScriptedTowerClient::Answer(client->PendingStep, win);
    } else {
        Pick(1, 1);
        ScriptedTowerClient::Answer(client->PendingStep, win);
    }
    Frame();
    EXPECT_EQ(screen->State(), DragonTowerBetState::SettledWin) << row.Why;
    EXPECT_EQ(Text("status"),
              std::string(row.Verdict) + " \u2014 " + Client::Feel::Money::Amount(Decimal(150)));
    EXPECT_TRUE(Has("status", "dragontower-screen__status--win"));
    EXPECT_EQ(Text("verdict-label"), row.Verdict);
    EXPECT_TRUE(Has("verdict", "dragontower-screen__verdict--won"));
    EXPECT_EQ(Text("mult-value"), "1.50");
    EXPECT_EQ(Pills(), std::vector<std::string>{"1.50x"});
    EXPECT_EQ(Text("balance-amount"), Client::Feel::Money::BalanceFigure(Decimal(1050)));
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_FALSE(Has("climb-clock", "is-shown"));
}

// The third row ends through a pick but is not forced, and still reads "CASHED OUT": the verdict
// follows the flag, not the action that led to the win.
INSTANTIATE_TEST_SUITE_P(Cases, TowerWin,
                         ::testing::Values(WinRow{"a cash-out", true, false, "CASHED OUT"},
                                           WinRow{"the top of the tower", false, true, "TOP OF THE TOWER"},
                                           WinRow{"a win the server closed unforced", false, false,
                                                  "CASHED OUT"}));

struct UncoverRow
{
    const char* Why;
    // Decides how the win is celebrated. The payout is the same 150 in each case, so the wash can
    // be seen to depend on the multiplier and not on the amount.
    const char* Multiplier;
    // The motion token the win's wash holds for, before its slow fade (Celebration.css); none for
    // a low win, which has no wash.
    float (Client::Feel::MotionTokens::*Hold)() const;
};

class TowerUncover : public Testing::TowerWorld, public ::testing::WithParamInterface<UncoverRow>
{
};

// Each frame of a wash's fade composes the whole tower again; tiles recolouring under it would keep
// the tower from being composed once and reused, so the tower waits for the wash to be gone.
TEST_P(TowerUncover, AWonTowerUncoversOnceTheWinsWashHasFaded)
{
    const UncoverRow& row = GetParam();
    OpenClimb();
    Pick(0, 0);
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(1, 0, LadderOf(9)));
    Frame();
    // Tile -1 says that no tile was picked, since this settlement comes from a cash-out after one
    // cleared row.
    DragonTowerStep win = EggStep(1, -1, LadderOf(9));
    win.State = DragonTowerBetState::SettledWin;
    win.Multiplier = row.Multiplier;
    win.Payout = "150.0000";
    win.Balance = "1050.0000";
    win.View.Rows = std::vector<std::vector<int32_t>>(9, {0, 1, 2});
    Press("slip-action");
    ScriptedTowerClient::Answer(client->PendingStep, win);
    ASSERT_EQ(screen->State(), DragonTowerBetState::SettledWin) << row.Why;

    // The wait is the tier's hold plus the slow fade; a null hold means no wash and so no wait.
    // The hold is a pointer to a member function, called on the world's motion tokens so the test
    // follows their values.
    const int64_t washed = row.Hold ? Ms(((*motion).*row.Hold)()) + Ms(motion->SlowMs()) : 0;
    const int64_t first = washed + InstantMs();
    constexpr int64_t kEarly = 20;
    // Checks 20 ms before the first beat and, with the 40 ms step below, 20 ms after it. The
    // window is narrow enough to catch a tower that uncovers under the wash, or one that waits
    // well past its end.
    clock.Advance(first - kEarly);
    app.RunFrame();
    EXPECT_FALSE(TileHas(0, 1, "is-revealed")) << row.Why;
    clock.Advance(2 * kEarly);
    app.RunFrame();
    EXPECT_TRUE(TileHas(0, 1, "is-revealed")) << row.Why;
    EXPECT_FALSE(TileHas(1, 0, "is-revealed")) << row.Why << ": one beat per row still";
    EXPECT_TRUE(TileHas(0, 0, "is-egg")) << row.Why << ": the picked egg keeps its mark";
}

INSTANTIATE_TEST_SUITE_P(Cases, TowerUncover,
                         ::testing::Values(UncoverRow{"a low win has no wash", "1.3200", nullptr},
                                           UncoverRow{"a mid win's wash holds a normal beat", "1.5000",
                                                      &Client::Feel::MotionTokens::NormalMs},
                                           UncoverRow{"a high win's wash holds a slow beat", "6.0000",
                                                      &Client::Feel::MotionTokens::SlowMs}));

TEST_F(TowerFlow, CashOutBeforeAClearedRowSendsNothing)
{
    OpenClimb();
    // The button is disabled before a row is cleared; its action still refuses.
    Press("slip-action");
    // The payout starts with the first cleared row, so a request now could only be refused; the
    // screen says so without a round trip.
    EXPECT_TRUE(client->CashOuts.empty());
    EXPECT_EQ(Text("slip-error"), "Clear at least one row first.");
}

TEST_F(TowerFlow, ARefusedCashOutKeepsTheClimbOpen)
{
    OpenClimb();
    Pick(0, 0);
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(1, 0, LadderOf(9)));
    Frame();
    Press("slip-action");
    ScriptedTowerClient::Answer(client->PendingStep, Refusal("invalid_state"));
    // The code comes here without words from the server, so the screen's own text for it is shown.
    EXPECT_EQ(Text("slip-error"), "This bet is already settled.");
    EXPECT_EQ(screen->State(), DragonTowerBetState::Open);
    // The refused cash-out must give the row back: the climb goes on from row 1 as if the button
    // had not been pressed.
    EXPECT_TRUE(TileEnabled(1, 0));
}

TEST_F(TowerFlow, AVoidStepRefundsAndReturnsToIdle)
{
    OpenClimb();
    Pick(0, 0);
    DragonTowerStep voided;
    // A void is neither a win nor a loss: the screen drops to idle and the refunded balance of
    // 1000 arrives in the same reply.
    voided.State = DragonTowerBetState::Void;
    voided.Balance = "1000.0000";
    ScriptedTowerClient::Answer(client->PendingStep, voided);
    EXPECT_EQ(screen->State(), DragonTowerBetState::Idle);
    EXPECT_EQ(Text("status"), "CLIMB VOIDED \u2014 STAKE REFUNDED");
    EXPECT_EQ(Pills(), std::vector<std::string>{"VOID"});
    EXPECT_FALSE(TileEnabled(0, 0));
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");
    EXPECT_TRUE(Enabled("slip-action"));
}

// ---- the open climb found again

TEST_F(TowerFlow, AnOpenClimbFoundAtTheStartIsResumedWithItsEggs)
{
    // Opens the layer without the usual replies, so the test can choose their order: balance, then
    // the open climb, then the late preview.
    OpenLayer();
    ScriptedTowerClient::Answer(client->PendingBalance, std::string("1000.0000"));
    ASSERT_EQ(client->OpenChecks, 1);
    // The climb was placed at 50 elsewhere; the slip here starts at 100.
    DragonTowerBetPlaced open = PlacedOn(Difficulty::Medium, 2, {2, 0}, true);
    // Differs from the slip's default on purpose; with equal stakes a cash-out wrongly worked out
    // from the slip would go unnoticed.
    open.Stake = "50.0000";
    ScriptedTowerClient::Answer(client->PendingOpen, open);
    // The preview asked at the start lands late: the climb keeps its own tower.
    client->AnswerPreview(ShapeOf(Difficulty::Easy));
    Frame();
    Frame();

    EXPECT_EQ(screen->CurrentDifficulty(), Difficulty::Medium);
    EXPECT_EQ(Text("status"), "CLIMB RESUMED \u2014 ROW 2 BANKED");
    EXPECT_EQ(Text("mult-value"), "1.50");
    EXPECT_EQ(Text("diff-chip-label"), "MEDIUM");
    ASSERT_EQ(screen->BuiltRows(), 9);
    EXPECT_EQ(screen->ProbeTile(0, 3), nullptr); // three tiles a row
    // The picked tiles come back listed from the bottom row up: tile 2 on row 0 and tile 0 on row
    // 1, which leaves row 2 as the current one.
    EXPECT_TRUE(TileHas(0, 2, "is-egg"));
    EXPECT_TRUE(TileHas(1, 0, "is-egg"));
    EXPECT_TRUE(RowHas(2, "is-current"));
    EXPECT_TRUE(TileEnabled(2, 1));
    EXPECT_EQ(Text("slip-action-label"), "CASH OUT");
    // The cash-out offered is the bet's own stake at its rung, 50 x 1.50.
    EXPECT_EQ(Text("slip-action-value"), Client::Feel::Money::Amount(Decimal(75)));
    EXPECT_EQ(Text("slip-live-stake"), Client::Feel::Money::Amount(Decimal(50)));
    // The spine is rebuilt from the resumed eggs, one point for each, although no pick was made on
    // this screen.
    EXPECT_EQ(screen->ProbeSpine()->Route().size(), 2u);
    // A resumed climb has no clock of this screen's own.
    EXPECT_FALSE(Has("climb-clock", "is-shown"));
}

// The five rows cover a loss, a win with and without its figures, a void and a close with no
// outcome. Where the payout is missing the status makes no claim about money, and an unknown
// outcome adds no pill.
TEST_F(TowerFlow, CheckingAgainShowsHowTheServerClosedTheClimb)
{
    struct Row
    {
        DragonTowerBetState State;
        const char* Payout;
        const char* Multiplier;
        std::string Status;
        const char* Pill;
        bool Loss;
    };
    for (const Row& row :
         {Row{DragonTowerBetState::SettledLoss, "", "", "CLIMB CLOSED \u2014 A DRAGON", "BURNED", true},
          Row{DragonTowerBetState::SettledWin, "240.0000", "2.4000",
              "CLIMB CLOSED \u2014 PAID " + Client::Feel::Money::Amount(Decimal(240)), "2.40x", false},
          Row{DragonTowerBetState::SettledWin, "", "", "CLIMB CLOSED BY THE SERVER", "WON", false},
          Row{DragonTowerBetState::Void, "", "", "CLIMB CLOSED \u2014 STAKE RETURNED", "VOID", false},
          Row{DragonTowerBetState::Idle, "", "", "CLIMB CLOSED BY THE SERVER", "", false}}) {
        // Each row opens a fresh screen and destroys it at the end of the loop, so pills and state
        // from one outcome cannot reach the next.
        Open();
        ScriptedTowerClient::Answer(client->PendingClosed,
                                    DragonTowerClosed{}); // the start's check: no climb
        Press("slip-action");
        ScriptedTowerClient::Answer(client->PendingBet, PlacedOn(Difficulty::Easy));
        // Coming back to the foreground makes the screen ask after its bet, as the server may have
        // closed it in the meantime.
        App::AppLifecycle::Resumed().Raise(5.0);
        DragonTowerClosed closed;
        closed.State = row.State;
        closed.Payout = row.Payout;
        closed.Multiplier = row.Multiplier;
        // Read before the answer, because the counter runs on through the whole loop and only the
        // difference means anything.
        const int balanceAsks = client->BalanceAsks;
        ScriptedTowerClient::Answer(client->PendingClosed, closed);
        EXPECT_EQ(client->BalanceAsks, balanceAsks + 1) << "the close moved the balance without a reply";
        EXPECT_EQ(screen->State(), DragonTowerBetState::Idle);
        EXPECT_EQ(Text("status"), row.Status);
        EXPECT_EQ(Has("status", "dragontower-screen__status--loss"), row.Loss);
        EXPECT_EQ(Pills(),
                  row.Pill[0] == 0 ? std::vector<std::string>{} : std::vector<std::string>{row.Pill});
        // The tower returns to its state before a bet, with rows locked and the multiplier idle,
        // and the next value is the first rung again.
        EXPECT_TRUE(RowHas(0, "is-locked"));
        EXPECT_TRUE(Has("mult", "is-idle"));
        EXPECT_EQ(Text("next-value"), "1.20x");
        layer->Destroy();
        Frame();
    }
}

TEST_F(TowerFlow, AClosedRecordOfAnotherBetIsIgnored)
{
    OpenClimb();
    App::AppLifecycle::Resumed().Raise(5.0);
    DragonTowerClosed other;
    // The open climb is bet 77, so a loss recorded for bet 12 must not end it. Without the
    // comparison of ids, an old result would close a climb still being played.
    other.BetId = "12";
    other.State = DragonTowerBetState::SettledLoss;
    ScriptedTowerClient::Answer(client->PendingClosed, other);
    EXPECT_EQ(screen->State(), DragonTowerBetState::Open);
}

// ---- the idle clock

TEST_F(TowerFlow, TheIdleClockCountsDownThenWatchesForTheClose)
{
    OpenClimb();
    // The clock starts at five minutes, so after one second it reads 4:59.
    Frame(1000);
    EXPECT_EQ(Text("climb-clock"), "CLOSES IN 4:59");
    EXPECT_TRUE(Has("climb-clock", "is-shown"));
    EXPECT_FALSE(Has("climb-clock", "is-urgent"));
    // One second has gone already; 269 more make 270 of the 300, which leaves 0:30, where the
    // clock turns urgent.
    for (int s = 0; s < 269; ++s)
        Frame(1000);
    EXPECT_EQ(Text("climb-clock"), "CLOSES IN 0:30");
    EXPECT_TRUE(Has("climb-clock", "is-urgent"));

    const int checksBefore = client->OpenChecks;
    // Uses up the last 30 seconds. Reaching zero does not settle anything on the screen; it only
    // starts asking the server.
    for (int s = 0; s < 30; ++s)
        Frame(1000);
    EXPECT_EQ(Text("climb-clock"), "CLOSING \u00B7 CHECKING");
    EXPECT_TRUE(Has("climb-clock", "is-urgent"));
    EXPECT_EQ(client->OpenChecks, checksBefore + 1); // at once
    Frame(3000);
    EXPECT_EQ(client->OpenChecks, checksBefore + 2);
    // Still open: the climb is adopted again and the watch goes on, ten checks in all.
    ScriptedTowerClient::Answer(client->PendingOpen, PlacedOn(Difficulty::Easy, 0, {}, true));
    EXPECT_EQ(Text("climb-clock"), "CLOSING \u00B7 CHECKING");
    // Twelve more intervals would bring the count to 14, so ending at 10 shows that the watch
    // stops by itself and that adopting the climb again did not reset its count.
    for (int i = 0; i < 12; ++i)
        Frame(3000);
    EXPECT_EQ(client->OpenChecks, checksBefore + 10);
    EXPECT_EQ(Text("climb-clock"), "CLOSING \u00B7 CHECKING");
}

TEST_F(TowerFlow, APickRestartsTheClock)
{
    OpenClimb();
    // Without the restart, about 99 seconds would be left after the last frame and the clock would
    // read near 1:39.
    for (int s = 0; s < 200; ++s)
        Frame(1000);
    Pick(0, 0);
    ScriptedTowerClient::Answer(client->PendingStep, EggStep(1, 0, LadderOf(9)));
    Frame(1000);
    EXPECT_EQ(Text("climb-clock"), "CLOSES IN 4:59");
}

// ---- the difficulty sheet

TEST_F(TowerFlow, TheSheetChangesTheTowerButNotDuringAClimb)
{
    Open();
    Press("diff-chip");
    EXPECT_TRUE(Has("diff-sheet", "is-open"));
    Frame();
    // The sheet enters in two steps: open at once, and entered only by the next frame, so the open
    // state is in place before the entry styles apply.
    EXPECT_TRUE(Has("diff-sheet", "is-entered"));
    EXPECT_EQ(Text("diff-sheet-note"),
              "A harder tower pays more per row and clears fewer of them. What each rung pays "
              "comes from the server with your bet.");
    auto rows = Find("diff-sheet-rows")->Query<Platform::Ui::Button>({}, "dragontower-screen__diff-row");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0]->HasClass("is-selected"));
    EXPECT_TRUE(rows[4]->HasClass("is-last"));
    // Choosing a row closes the sheet and asks for a preview; the tower is rebuilt when that
    // preview is answered, not at the click.
    rows[4]->Clicked.Raise();
    EXPECT_FALSE(Has("diff-sheet", "is-open"));
    EXPECT_EQ(client->Previews.back(), Difficulty::Master);
    client->AnswerPreview(ShapeOf(Difficulty::Master));
    Frame();
    EXPECT_EQ(screen->BuiltRows(), 5);
    EXPECT_TRUE(Find("tower-scroll")->HasClass("is-wide"));
    EXPECT_EQ(Text("diff-chip-label"), "MASTER");

    Press("slip-action");
    ScriptedTowerClient::Answer(client->PendingBet, PlacedOn(Difficulty::Master));
    Press("diff-chip");
    // The press is raised even though the chip is locked, so the sheet has to refuse on its own
    // while a climb is open.
    EXPECT_FALSE(Has("diff-sheet", "is-open"));
}

TEST_F(TowerFlow, AnOvertakenPreviewIsDropped)
{
    Open();
    Press("diff-chip");
    Find("diff-sheet-rows")
        ->Query<Platform::Ui::Button>({}, "dragontower-screen__diff-row")[2]
        ->Clicked.Raise();
    Press("diff-chip");
    Find("diff-sheet-rows")
        ->Query<Platform::Ui::Button>({}, "dragontower-screen__diff-row")[4]
        ->Clicked.Raise();
    client->AnswerPreview(ShapeOf(Difficulty::Hard)); // overtaken by the choice after it
    EXPECT_EQ(screen->BuiltRows(), 9);
    // Hard also has nine rows, so the row count alone cannot show that its preview was dropped. It
    // has three tiles a row, and finding a fourth tile proves the old tower still stands.
    EXPECT_NE(screen->ProbeTile(0, 3), nullptr); // still the four-tile tower
    client->AnswerPreview(ShapeOf(Difficulty::Master));
    EXPECT_EQ(screen->BuiltRows(), 5);
}

// ---- leaving

TEST_F(TowerFlow, LeavingMidClimbDisposesTheClientAndDropsLateReplies)
{
    OpenClimb();
    Pick(0, 0);
    // Copies the callback out first, so it can still be called after the layer is gone, as a reply
    // already on its way would.
    auto late = client->PendingStep;
    layer->Destroy();
    Frame();
    EXPECT_TRUE(client->Disposed);
    ASSERT_TRUE(late);
    late(EggStep(1, 0, LadderOf(9))); // no screen to show it on: dropped
    // Runs on for five seconds so that a beat or timer left from the interrupted pick would come
    // due and show itself after the screen is gone.
    Run(5000);
}

} // namespace
} // namespace Casino::Games::DragonTower
