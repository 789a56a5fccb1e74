/*
 * Checks the Ludo board element in three ways: calling its static placing and easing functions on
 * literal tables, running slides on a hand-driven clock, and recording its ground and pieces
 * layers as draw commands that are counted by ink. Tables start as JSON text, are parsed into
 * shared LudoTable objects and go in through SetBoard. The fixture puts a board on a panel with a
 * small style sheet, because slides need resolved timings and the counts need known colours. Clock
 * time and panel time have to move together, so tests pass time through the fixture and not
 * through the clock directly.
 */
#include "GameArt/support/DrawReaders.h"
#include "Games/Ludo/LudoBoardElement.h"
#include "Games/Ludo/LudoBoardTables.h"
#include "Json/JsonValue.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Ludo {
namespace {

using Games::Testing::Near;
using Games::Testing::Rgb;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// The time a slide takes in these tests. It has to equal the duration of .timing--normal in the
// sheet below, and as a float it makes 96 / kNormalMs give 0.48 where integers would give 0.
constexpr float kNormalMs = 200;
constexpr float kTolerance = 1e-3f;

// Each ink its own colour, so a command tells which ink drew it.
constexpr std::string_view kSheet = R"(
.timing { display: none; position: absolute; }
.timing--instant { transition-duration: 40ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 200ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 500ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 600ms; }
.ludo__ink--ground { color: rgb(10, 10, 10); }
.ludo__ink--cell { color: rgb(30, 30, 30); }
.ludo__ink--line { color: rgb(50, 50, 50); }
.ludo__ink--muted { color: rgb(70, 70, 70); }
.ludo__ink--accent { color: rgb(90, 90, 90); }
.ludo__ink--danger { color: rgb(110, 110, 110); }
.ludo__ink--dim { color: rgb(130, 130, 130); }
.ludo__ink--rail { color: rgb(150, 150, 150); }
.ludo__ink--gold { color: rgb(170, 170, 170); }
.ludo__ink--colour-0 { color: rgb(100, 0, 0); }
.ludo__ink--colour-1 { color: rgb(0, 100, 0); }
.ludo__ink--colour-2 { color: rgb(0, 0, 100); }
.ludo__ink--colour-3 { color: rgb(100, 100, 0); }
.ludo__ink--colour-0-subtle { color: rgb(200, 0, 0); }
.ludo__ink--colour-1-subtle { color: rgb(0, 200, 0); }
.ludo__ink--colour-2-subtle { color: rgb(0, 0, 200); }
.ludo__ink--colour-3-subtle { color: rgb(200, 200, 0); }
)";

// These repeat the rgb values of the sheet, so an ink changed there has to be changed here too.
// The two arrays below are indexed by colour number, 0 to 3.
const Color kGround = Rgb(10, 10, 10);
const Color kCell = Rgb(30, 30, 30);
const Color kMuted = Rgb(70, 70, 70);
const Color kAccent = Rgb(90, 90, 90);
const Color kDanger = Rgb(110, 110, 110);
const Color kDim = Rgb(130, 130, 130);
const Color kColour[] = {Rgb(100, 0, 0), Rgb(0, 100, 0), Rgb(0, 0, 100), Rgb(100, 100, 0)};
const Color kSubtle[] = {Rgb(200, 0, 0), Rgb(0, 200, 0), Rgb(0, 0, 200), Rgb(200, 200, 0)};

// A table that does not parse is reported together with its text, but null is still returned and
// the test runs on, so a caller may be handed no table.
std::shared_ptr<const LudoTable> TableOf(const std::string& json)
{
    auto table = LudoTable::FromJson(Net::JsonValue::Parse(json));
    EXPECT_TRUE(table) << json;
    return table;
}

// Four seats on the default geometry with the usual starts and colours in seat order.
std::shared_ptr<const LudoTable> FourSeats(const std::string& tokens, const std::string& extra = {})
{
    // The extra text is pasted in just before the closing brace, so it has to begin with a comma.
    // Of the safe squares, 0 and 13 are also starts while 8 and 21 are not, which the star test
    // relies on.
    return TableOf(R"({"tokens":)" + tokens +
                   R"(,"colours":[0,1,2,3],"board":{"starts":[0,13,26,39],"safeSquares":[0,8,13,21]})" +
                   extra + "}");
}

// A stroke takes its ink from a different field than a fill. Reading the wrong one would match a
// command against a colour it is not drawn in.
Color PaintOf(const DrawCommand& c)
{
    return c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
}

struct Circle
{
    Vec2 Centre;
    // Stays at -1 when a path has no arc, a value no expected radius can equal, so the comparison
    // fails instead of passing by chance.
    float Radius = -1;
};
// Takes the first arc of the path and ignores later ones.
Circle CircleOf(const DrawCommand& command)
{
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) return {s.P0, s.Radius};
    return {};
}

// The result points into the list's own commands, so the list has to stay in a named variable for
// as long as the result is used. The drawing order is kept.
std::vector<const DrawCommand*> InColour(const DrawList& list, const Color& colour, DrawKind kind)
{
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == kind && Near(PaintOf(c), colour)) found.push_back(&c);
    return found;
}

// A board 300 x 200 on a panel with the sheet, on a manual clock the panel's updates follow.
class LudoBoardWorld : public ::testing::Test
{
protected:
    LudoBoardWorld()
    {
        // The manual clock becomes current before the board joins the panel and before the first
        // update, so timing that begins there already runs on it.
        Platform::Clock::SetCurrent(&clock);
        panel.SetSize({1000, 1000});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "ludo-board-test.css"));
        board->Style().SetWidth(Platform::Ui::Length::Px(300));
        board->Style().SetHeight(Platform::Ui::Length::Px(200));
        panel.Root().Add(board);
        Settle();
    }
    // The current clock is a global pointer to a member of this fixture, so it is cleared before
    // that member is destroyed.
    ~LudoBoardWorld() override { Platform::Clock::SetCurrent(nullptr); }

    // Repeats the update at an unchanged time, which lets styles and layout take effect without
    // moving a slide on.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(nowMs);
    }
    // Passes the time in ticks, the last one cut to what is left, so the total is exactly ms. One
    // big jump would not give a slide its steps in between. The clock moves before the panel
    // updates, so both show the same time when the panel runs.
    void Advance(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += LudoBoardElement::SlideTickMs) {
            const int64_t step = std::min<int64_t>(LudoBoardElement::SlideTickMs, ms - spent);
            clock.Advance(step);
            nowMs += step;
            panel.Update(nowMs);
        }
    }
    [[nodiscard]] Vec2 Drawn(int32_t seat, int32_t token) const
    {
        // A token that has no drawn place yet reads as a point far off the board, so a comparison
        // fails with numbers and an empty optional is not dereferenced.
        return board->DrawnAt(seat, token).value_or(Vec2{-99, -99});
    }

    Platform::ManualClock clock;
    int64_t nowMs = 0;
    Platform::Ui::Panel panel;
    std::shared_ptr<LudoBoardElement> board = std::make_shared<LudoBoardElement>();
};

void ExpectNear(Vec2 actual, Vec2 expected, const char* why)
{
    EXPECT_NEAR(actual.X, expected.X, kTolerance) << why;
    EXPECT_NEAR(actual.Y, expected.Y, kTolerance) << why;
}

// --- layout

TEST_F(LudoBoardWorld, MeasuresASquareBoardCentredWithItsRail)
{
    // The slide tests on this fixture depend on this as well: while timings are unresolved, a new
    // table snaps into place and nothing slides.
    ASSERT_TRUE(board->Motion().IsResolved());
    board->Measure();
    // The shorter side, 200, sets the square. A rail of 5.6 on both sides leaves 188.8 for 15
    // cells, or 12.58667 each. The 100 spare pixels of width are halved, so the grid starts at 50
    // + 5.6 = 55.6 across but at 5.6 down.
    EXPECT_NEAR(board->RailPx(), 5.6f, kTolerance);
    EXPECT_NEAR(board->CellPx(), (200 - 11.2f) / 15, kTolerance);
    EXPECT_NEAR(board->OriginX(), 55.6f, kTolerance);
    EXPECT_NEAR(board->OriginY(), 5.6f, kTolerance);
    ExpectNear(board->ToPixels({1, 2}), {55.6f + 12.58667f, 5.6f + 2 * 12.58667f}, "a grid point in pixels");
}

TEST(LudoBoardLayout, AnUnlaidBoardMeasuresNothingAndPaintsNothing)
{
    // This board is on no panel and so has no size. A cell size of zero has to end in empty
    // layers, not in shapes of no extent.
    auto board = std::make_shared<LudoBoardElement>();
    board->Measure();
    EXPECT_EQ(board->CellPx(), 0);
    EXPECT_TRUE(Platform::Testing::Record(board->GroundLayer()).Commands.empty());
    EXPECT_TRUE(Platform::Testing::Record(board->PiecesLayer()).Commands.empty());
}

// --- where tokens stand

struct PlaceRow
{
    const char* Why;
    // JSON text of the table, where an empty string stands for passing a null table.
    const char* Table;
    int32_t Seat;
    int32_t Token;
    int32_t Position;
    // Measured in cells from the top left of the grid, so the middle of a square is its cell plus
    // a half each way.
    Vec2 Grid;
};

class LudoTokenPlaces : public ::testing::TestWithParam<PlaceRow>
{
};

TEST_P(LudoTokenPlaces, FollowTheBoardsTables)
{
    const PlaceRow& row = GetParam();
    const auto table = row.Table[0] == '\0' ? nullptr : TableOf(row.Table);
    // The position is passed apart from the table's own token list, so a row can ask about a token
    // the table does not hold, such as token 3 of seat 0 in the default table.
    ExpectNear(LudoBoardElement::Locate(table.get(), row.Seat, row.Token, row.Position), row.Grid, row.Why);
}

constexpr const char* kDefault =
    R"({"tokens":[[0],[50],[51],[56]],"colours":[0,1,2,3],"board":{"starts":[0,13,26,39]}})";
// Has no board part and therefore no starts, which leads to the fallback places in the rows below.
constexpr const char* kNoStarts = R"({"tokens":[[0]],"colours":[0]})";
// Both colours lie outside 0 to 3, to show that they are pulled to the nearest end of the range
// and not used as they are.
constexpr const char* kOddColours = R"({"tokens":[[-1],[-1]],"colours":[-1,7],"board":{"starts":[0,13]}})";

// Positions count from a seat's own start. Seat 1 starts on square 13, so its position 50 is
// square (13 + 50) mod 52 = 11, cell {7, 0}, with its middle at {7.5, 0.5}. Position 51 has
// already left the track for the home column, 56 is home and -1 is the yard.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoTokenPlaces,
    ::testing::Values(PlaceRow{"seat 0 at its start", kDefault, 0, 0, 0, {1.5f, 6.5f}},
                      PlaceRow{"seat 1 on its last track square", kDefault, 1, 0, 50, {7.5f, 0.5f}},
                      PlaceRow{"seat 2 in its home column", kDefault, 2, 0, 51, {13.5f, 7.5f}},
                      PlaceRow{"seat 3 home, token 0", kDefault, 3, 0, 56, {7.26f, 8.4f}},
                      PlaceRow{"seat 0 home, token 3 lines up down", kDefault, 0, 3, 56, {6.6f, 7.74f}},
                      PlaceRow{"a yard token 7 takes the last place", kDefault, 2, 7, -1, {13.5f, 13.5f}},
                      PlaceRow{"no start: position 0 is the centre", kNoStarts, 0, 0, 0, {7.5f, 7.5f}},
                      PlaceRow{"no start: position 5 is square 4", kNoStarts, 0, 0, 5, {5.5f, 6.5f}},
                      PlaceRow{"colour -1 draws as colour 0", kOddColours, 0, 0, -1, {1.5f, 1.5f}},
                      PlaceRow{"colour 7 draws as colour 3", kOddColours, 1, 0, -1, {1.5f, 10.5f}},
                      PlaceRow{"no table is the centre", "", 0, 0, 3, {7.5f, 7.5f}}),
    TestNames::From(&PlaceRow::Why));

TEST(LudoTokenStacks, TokensSharingASquareFanOutInSeatThenTokenOrder)
{
    // Seat 0 position 13 and seat 1 position 0 share square 13; seat 0's second token too.
    const auto table = FourSeats("[[13,13,-1,-1],[0,-1,-1,-1],[-1,-1,-1,-1],[-1,-1,-1,-1]]");
    // Three tokens on one square spread along its diagonal in steps of 0.16 of a cell: the first
    // goes up and left, the second stays in the middle and the third goes down and right.
    const Vec2 cell = LudoBoardTables::Path()[13] + Vec2{0.5f, 0.5f};
    ExpectNear(LudoBoardElement::Locate(table.get(), 0, 0, 13), cell + Vec2{-0.16f, -0.16f}, "first");
    ExpectNear(LudoBoardElement::Locate(table.get(), 0, 1, 13), cell, "middle");
    ExpectNear(LudoBoardElement::Locate(table.get(), 1, 0, 0), cell + Vec2{0.16f, 0.16f}, "last");
    // The position asked for is 1, though the table has this token at 0. The square therefore
    // comes from the argument, 13 + 1 = 14, where no other token stands.
    ExpectNear(LudoBoardElement::Locate(table.get(), 1, 0, 1), LudoBoardTables::Path()[14] + Vec2{0.5f, 0.5f},
               "a single token has no offset");
}

TEST(LudoBoardPath, RunsClockwiseThroughEveryCellOnce)
{
    const auto& path = LudoBoardTables::Path();
    ExpectNear(path[0], {1, 6}, "square 0");
    ExpectNear(path[11], {7, 0}, "square 11");
    ExpectNear(path[24], {14, 7}, "square 24");
    ExpectNear(path[37], {7, 14}, "square 37");
    ExpectNear(path[51], {0, 6}, "square 51");
    for (std::size_t k = 0; k < path.size(); ++k) {
        // The wrapped index also checks that the loop closes, from square 51 at {0, 6} to square 0
        // at {1, 6}. The bound is 2 and not 1 because a diagonal step round a corner changes both
        // coordinates by one.
        const Vec2 next = path[(k + 1) % path.size()];
        const float step = std::abs(next.X - path[k].X) + std::abs(next.Y - path[k].Y);
        EXPECT_LE(step, 2.0f) << "square " << k << " is beside the next";
    }
}

// --- setting tables and sliding

TEST_F(LudoBoardWorld, TheFirstTableIsPlacedAtOnceAndANullOneChangesNothing)
{
    board->SetBoard(nullptr);
    EXPECT_FALSE(board->Table());
    const Vec2 never = board->TokenCenterPx(0, 0);
    ExpectNear(never, board->ToPixels({7.5f, 7.5f}), "a token never drawn is at the centre");
    // The timings are resolved on this fixture, so a slide would be possible. The first table is
    // still placed directly, as the token has no earlier place to slide from.
    board->SetBoard(FourSeats("[[0],[-1],[-1],[-1]]"));
    EXPECT_FALSE(board->Sliding());
    ExpectNear(Drawn(0, 0), {1.5f, 6.5f}, "placed");
    // Null after a real table is ignored: the table stays and no slide begins.
    board->SetBoard(nullptr);
    ASSERT_TRUE(board->Table());
    EXPECT_FALSE(board->Sliding());
}

// Without a panel no style sheet reaches the board, so it has no durations. The second table,
// which would start a slide on the fixture's board, has to put the token straight on its new
// square.
TEST(LudoBoardSlide, BeforeTheTimingsResolveEveryTableSnaps)
{
    auto board = std::make_shared<LudoBoardElement>();
    ASSERT_FALSE(board->Motion().IsResolved());
    board->SetBoard(FourSeats("[[0],[-1],[-1],[-1]]"));
    board->SetBoard(FourSeats("[[5],[-1],[-1],[-1]]"));
    EXPECT_FALSE(board->Sliding());
    ASSERT_TRUE(board->DrawnAt(0, 0));
    ExpectNear(*board->DrawnAt(0, 0), LudoBoardTables::Path()[5] + Vec2{0.5f, 0.5f}, "snapped");
}

TEST_F(LudoBoardWorld, ASlideRetargetedMidWayStartsFromWhereTheTokenIsDrawn)
{
    board->SetBoard(FourSeats("[[0],[-1],[-1],[-1]]"));
    const Vec2 start{1.5f, 6.5f};
    const Vec2 second{4.5f, 6.5f}; // square 3
    board->SetBoard(FourSeats("[[3],[-1],[-1],[-1]]"));
    ASSERT_TRUE(board->Sliding());
    ExpectNear(Drawn(0, 0), start, "nothing moves before the first tick");
    Advance(96);
    // 96 of 200 ms is 0.48 of the slide. The expected place is worked out with the board's own
    // easing function, so this test is about timing and end points, not about the shape of the
    // curve.
    const float e = LudoBoardElement::EaseOutBack(96 / kNormalMs);
    ExpectNear(Drawn(0, 0), start + (second - start) * e, "eased part of the way");
    // A new table now: the next slide runs from here to the new place, over a whole duration.
    const Vec2 midway = Drawn(0, 0);
    const Vec2 third = LudoBoardTables::Path()[5] + Vec2{0.5f, 0.5f};
    board->SetBoard(FourSeats("[[5],[-1],[-1],[-1]]"));
    // By now 208 ms have passed since the first slide began, but only 112 since the second table.
    // A slide that kept its old start time would already be over.
    Advance(112);
    const float e2 = LudoBoardElement::EaseOutBack(112 / kNormalMs);
    ExpectNear(Drawn(0, 0), midway + (third - midway) * e2, "from the drawn place, not from the old start");
    EXPECT_TRUE(board->Sliding()) << "the retargeted slide has its own duration";
    // Brings the second slide to 208 ms, past its 200, so it has to end exactly on the target and
    // stop.
    Advance(96);
    ExpectNear(Drawn(0, 0), third, "settled");
    EXPECT_FALSE(board->Sliding());
}

TEST_F(LudoBoardWorld, ATokenRestsWhereItsSlideEndsWhileItIsDrawnOnTheWay)
{
    board->SetBoard(FourSeats("[[0],[-1],[-1],[-1]]"));
    const Vec2 rest = LudoBoardTables::Path()[5] + Vec2{0.5f, 0.5f};
    board->SetBoard(FourSeats("[[5],[-1],[-1],[-1]]"));
    Advance(64);
    ASSERT_TRUE(board->Sliding());
    const Vec2 drawn = board->TokenCenterPx(0, 0);
    ExpectNear(board->TokenRestPx(0, 0), board->ToPixels(rest), "the slide's end");
    // A whole pixel is far above the float tolerance, so rounding cannot make the two places look
    // different.
    EXPECT_GT(std::abs(drawn.X - board->TokenRestPx(0, 0).X), 1.0f) << "drawn on the way there";
    // Twice the length of a slide, so it is over whatever part of it had already run.
    Advance(400);
    ExpectNear(board->TokenRestPx(0, 0), board->TokenCenterPx(0, 0), "at rest, both are the drawn place");
}

TEST(LudoBoardEasing, OvershootsBeforeItSettles)
{
    EXPECT_NEAR(LudoBoardElement::EaseOutBack(0), 0, kTolerance);
    EXPECT_NEAR(LudoBoardElement::EaseOutBack(1), 1, kTolerance);
    // The curve goes past its end before coming back to it, so a sliding token may be drawn beyond
    // its target for a while. Code that uses the result must not assume a range of 0 to 1.
    EXPECT_GT(LudoBoardElement::EaseOutBack(0.7f), 1.0f);
}

TEST_F(LudoBoardWorld, AGoneBoardRunsNoMoreSlideSteps)
{
    board->SetBoard(FourSeats("[[0],[-1],[-1],[-1]]"));
    board->SetBoard(FourSeats("[[3],[-1],[-1],[-1]]"));
    Advance(32);
    const Vec2 before = Drawn(0, 0);
    // The fixture still holds a shared pointer, so the board outlives its removal from the panel
    // and its drawn place can be read afterwards.
    panel.Root().Remove(*board);
    Advance(400);
    ExpectNear(Drawn(0, 0), before, "no step while it is off the panel");
    board.reset();
    Advance(64); // its timer went with it
}

// --- painting

TEST_F(LudoBoardWorld, TheGroundLayerKeepsItsDrawingWhileTokensMove)
{
    board->SetBoard(FourSeats("[[0],[-1],[-1],[-1]]"));
    Settle();
    // Placing the first table marks layers for repainting. Clearing the marks here means that
    // those checked below come from the later calls and the slide.
    board->GroundLayer().ClearRepaintDirty();
    board->PiecesLayer().ClearRepaintDirty();
    board->SetBoard(FourSeats("[[3],[-1],[-1],[-1]]"));
    // Turn, own seat and moves are set as well, since none of them may cost a redraw of the
    // ground.
    board->SetTurnSeat(0);
    board->SetMySeat(0);
    board->SetMoves({});
    Advance(48);
    EXPECT_TRUE(board->PiecesLayer().IsRepaintDirty());
    EXPECT_FALSE(board->GroundLayer().IsRepaintDirty()) << "a slide frame leaves the board's raster";
    // A table that changes what the board shows draws it again.
    board->SetBoard(TableOf(R"({"tokens":[[3],[-1],[-1],[-1]],"colours":[0,1,2,3],)"
                            R"("board":{"starts":[0,13,26,39],"safeSquares":[0,8,13,21,34]}})"));
    // Square 34 is new among the safe squares, and its star belongs to the ground.
    EXPECT_TRUE(board->GroundLayer().IsRepaintDirty());
}

TEST_F(LudoBoardWorld, TheGroundDrawsTheTrackWithItsStartsAndStars)
{
    board->SetBoard(FourSeats("[[0],[-1],[-1],[-1]]"));
    const DrawList ground = Platform::Testing::Record(board->GroundLayer());
    // Plain squares in cell ink: 52 less the four starts, plus the centre square.
    EXPECT_EQ(InColour(ground, kCell, DrawKind::Fill).size(), 48U + 1U);
    // Start squares filled with the seat's subtle ink.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(InColour(ground, kSubtle[c], DrawKind::Fill).size(), 1U) << "colour " << c;
    // Stars: on the two starts in muted ink, on 8 and 21 in dim ink; ten points each.
    const auto muted = InColour(ground, kMuted, DrawKind::Fill);
    const auto dim = InColour(ground, kDim, DrawKind::Fill);
    // These stop the test on a wrong count, because the first dim star is read below.
    ASSERT_EQ(muted.size(), 2U);
    ASSERT_EQ(dim.size(), 2U);
    int points = 0;
    for (const auto& s : dim[0]->Path)
        points += s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo ? 1 : 0;
    EXPECT_EQ(points, 10);
    // The first point stands straight up at the star's radius over square 8's centre.
    board->Measure();
    const Vec2 centre = board->ToPixels(LudoBoardTables::Path()[8] + Vec2{0.5f, 0.5f});
    // Y grows downwards, so the top point is the centre less the radius of 0.17 of a cell.
    ExpectNear(dim[0]->Path[0].P0, {centre.X, centre.Y - 0.17f * board->CellPx()}, "the star's top point");
}

TEST_F(LudoBoardWorld, WithoutATableTheYardsHoldRestingTokens)
{
    const DrawList pieces = Platform::Testing::Record(board->PiecesLayer());
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(InColour(pieces, kSubtle[c], DrawKind::Fill).size(), 4U) << "colour " << c;
        EXPECT_EQ(InColour(pieces, kColour[c], DrawKind::Stroke).size(), 4U) << "colour " << c;
    }
    const DrawList ground = Platform::Testing::Record(board->GroundLayer());
    // The start squares are what the ground fills in subtle ink, and their places come from the
    // table.
    EXPECT_EQ(InColour(ground, kSubtle[0], DrawKind::Fill).size(), 0U) << "no starts without a table";
}

struct MarkRow
{
    const char* Why;
    int32_t MySeat;
    const char* Moves;
    std::size_t Accent;
    std::size_t Danger;
};

class LudoMoveMarks : public LudoBoardWorld, public ::testing::WithParamInterface<MarkRow>
{
};

TEST_P(LudoMoveMarks, RingTheLegalMovesOfThePlayersSeatOnly)
{
    const MarkRow& row = GetParam();
    // The turn seat is left unset on purpose. The ring for the seat on turn uses the same accent
    // ink and would be counted as a move mark.
    board->SetBoard(FourSeats("[[0,-1],[-1],[-1],[-1]]"));
    board->SetMySeat(row.MySeat);
    auto self = LudoSelf::FromJson(
        Net::JsonValue::Parse(std::string(R"({"seatIndex":0,"moves":)") + row.Moves + "}"));
    // The moves are handed over without their seat, so the board goes by SetMySeat alone. The
    // first row shows it: the same move leaves no mark when that seat is -1.
    board->SetMoves(self->Moves);
    const DrawList pieces = Platform::Testing::Record(board->PiecesLayer());
    EXPECT_EQ(InColour(pieces, kAccent, DrawKind::Stroke).size(), row.Accent) << row.Why;
    EXPECT_EQ(InColour(pieces, kDanger, DrawKind::Stroke).size(), row.Danger) << row.Why;
}

// For a capture the danger ring takes the place of the accent ring, hence 0 accent strokes. The 3
// danger strokes are the ring together with the cross.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoMoveMarks,
    ::testing::Values(MarkRow{"no seat, no marks", -1, R"([{"token":0,"to":4}])", 0, 0},
                      MarkRow{"a plain move is an accent ring", 0, R"([{"token":0,"to":4}])", 1, 0},
                      MarkRow{"a capture is a danger ring and a cross", 0,
                              R"([{"token":0,"to":4,"captures":[{"seatIndex":1}]}])", 0, 3},
                      MarkRow{"no moves", 0, "[]", 0, 0}),
    TestNames::From(&MarkRow::Why));

TEST_F(LudoBoardWorld, TokensShowTheTurnAndThePlayersOwn)
{
    board->SetBoard(FourSeats("[[0,-1],[0],[-1],[-1]]"));
    board->SetTurnSeat(1);
    board->SetMySeat(0);
    const DrawList pieces = Platform::Testing::Record(board->PiecesLayer());
    // No moves were set, so the one accent stroke has to be the turn ring and not a move mark.
    const auto rings = InColour(pieces, kAccent, DrawKind::Stroke);
    ASSERT_EQ(rings.size(), 1U) << "one ring round the token of the seat on turn";
    board->Measure();
    EXPECT_NEAR(CircleOf(*rings[0]).Radius, 0.47f * board->CellPx(), kTolerance);
    ExpectNear(CircleOf(*rings[0]).Centre, board->ToPixels(Vec2{8.5f, 1.5f}), "seat 1 at square 13");
    EXPECT_EQ(InColour(pieces, kColour[0], DrawKind::Fill).size(), 2U);
    EXPECT_EQ(InColour(pieces, kColour[1], DrawKind::Fill).size(), 1U);
    // The player's dots in ground ink, the others' in their subtle ink.
    std::size_t ownDots = 0;
    // The radius is checked along with the ink, so another shape filled in ground ink would not be
    // taken for a dot. Seat 0 has two tokens, one on its start and one in the yard, and both carry
    // the dot.
    for (const auto* c : InColour(pieces, kGround, DrawKind::Fill))
        ownDots += std::abs(CircleOf(*c).Radius - 0.16f * board->CellPx()) < kTolerance ? 1 : 0;
    EXPECT_EQ(ownDots, 2U);
    EXPECT_EQ(InColour(pieces, kSubtle[1], DrawKind::Fill).size(), 1U);
}

} // namespace
} // namespace Casino::Games::Ludo
