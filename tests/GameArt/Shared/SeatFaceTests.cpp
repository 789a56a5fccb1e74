/*
 * Checks a round seat face by two routes: the classes it carries after its setters run, and the
 * draw commands it records when painted. A test builds a world from a style sheet, adds a face,
 * updates so that style and layout are resolved, then reads the repaint flag or records a draw
 * list. The sheet gives each painted role its own colour, so a command is found by kind and
 * colour, or by its place in the draw order: dome discs, figure, rim. Table rows that share one
 * face form a sequence, so their order matters.
 */
#include "GameArt/Shared/SeatFaceElement.h"
#include "SeatBallTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Games::Shared {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Testing::CommandsIn;
using Testing::PaintWorld;
using Testing::SameColour;

// These five constants repeat the colours of .seat-face in the sheet: color is the rim,
// border-right the dome edge, border-left the dome highlight, border-top the figure and the
// background tint the turn arc. Change both together: a lookup by a colour the sheet no longer
// sets finds nothing, and a check that expects no such command would then pass without testing
// anything.
const Color kRim = Color::Rgba8(200, 10, 10);
const Color kEdge = Color::Rgba8(10, 200, 10);
const Color kLight = Color::Rgba8(10, 10, 200);
const Color kFigure = Color::Rgba8(240, 240, 20);
const Color kArc = Color::Rgba8(250, 120, 0);

// Distinct colours for every role, so each painted part can be told apart.
constexpr std::string_view kSheet = R"(
.seat-face { width: 80px; height: 80px; position: absolute;
  color: rgb(200, 10, 10); border-right-color: rgb(10, 200, 10); border-left-color: rgb(10, 10, 200);
  border-top-color: rgb(240, 240, 20); background-tint-color: rgb(250, 120, 0); }
.no-arc { background-tint-color: rgba(250, 120, 0, 0); }
.tall { width: 40px; height: 60px; }
.padded { padding: 10px; }
.stem { --seat-stem-width: 5px; }
)";

struct SeatWorld : PaintWorld
{
    SeatWorld() : PaintWorld(kSheet) {}
    // The extra class goes on before Update, so the returned face is already laid out with it.
    // Without a layout the size is not a number and nothing would be painted. The face comes back
    // empty; tests set the occupant afterwards without a second update.
    std::shared_ptr<SeatFaceElement> Face(std::string_view extraClass = {})
    {
        auto face = Add(std::make_shared<SeatFaceElement>());
        if (!extraClass.empty()) face->AddClass(extraClass);
        Update();
        return face;
    }
};

// The stroke commands whose path is one arc, in draw order.
std::vector<const Platform::Ui::PathSegment*> StrokedArcs(const DrawList& list, const Color& colour)
{
    // The pointers refer to segments inside the list's own commands, so the caller must keep the
    // list in a local for as long as it reads them.
    std::vector<const Platform::Ui::PathSegment*> arcs;
    for (const auto* command : CommandsIn(list, DrawKind::Stroke, colour))
        for (const auto& segment : command->Path)
            if (segment.Verb == PathVerb::Arc) arcs.push_back(&segment);
    return arcs;
}

float SweepOf(const Platform::Ui::PathSegment& arc)
{
    return arc.EndDeg - arc.StartDeg;
}

TEST(SeatFaceClasses, OccupantClassesFollowTheStateTable)
{
    SeatWorld world;
    auto face = world.Face();
    EXPECT_TRUE(face->HasClass("seat-face"));
    EXPECT_TRUE(face->HasClass("is-empty")) << "a new face is empty and says so";
    EXPECT_FALSE(face->HasClass("is-bot"));

    struct Row
    {
        SeatOccupant Occupant;
        bool Empty, Bot;
    };
    // One face walks through all rows, so each row also checks that the class of the row before is
    // gone: Human first has to drop the initial is-empty, and Empty after Bot has to drop is-bot.
    const Row rows[] = {
        {SeatOccupant::Human, false, false},
        {SeatOccupant::Bot, false, true},
        {SeatOccupant::Empty, true, false},
        {SeatOccupant::Bot, false, true},
        {SeatOccupant::Human, false, false},
        {SeatOccupant{7}, false, false}, // an unknown number is neither empty nor bot
    };
    for (const Row& row : rows) {
        face->SetOccupant(row.Occupant);
        EXPECT_EQ(face->Occupant(), row.Occupant);
        EXPECT_EQ(face->HasClass("is-empty"), row.Empty) << int(row.Occupant);
        EXPECT_EQ(face->HasClass("is-bot"), row.Bot) << int(row.Occupant);
    }
}

TEST(SeatFaceClasses, OnlyAChangeOfOccupantRepaints)
{
    SeatWorld world;
    auto face = world.Face();
    // Adding and laying out the face may have left the flag set; clearing it here ties the checks
    // below to SetOccupant alone.
    face->ClearRepaintDirty();
    face->SetOccupant(SeatOccupant::Empty);
    EXPECT_FALSE(face->IsRepaintDirty()) << "the same occupant again does nothing";
    face->SetOccupant(SeatOccupant::Human);
    EXPECT_TRUE(face->IsRepaintDirty());
}

TEST(SeatFaceClasses, AwayAndMineToggleClassesWithoutRepainting)
{
    SeatWorld world;
    auto face = world.Face();
    face->ClearRepaintDirty();
    face->SetAway(true);
    face->SetMine(true);
    EXPECT_TRUE(face->HasClass("is-away"));
    EXPECT_TRUE(face->HasClass("is-you"));
    // The flag is read after both setters and before any Update, so it covers the calls themselves
    // and not a restyle that the new classes may bring later.
    EXPECT_FALSE(face->IsRepaintDirty());
    face->SetAway(false);
    face->SetMine(false);
    EXPECT_FALSE(face->HasClass("is-away"));
    EXPECT_FALSE(face->HasClass("is-you"));
}

TEST(SeatFaceClasses, ColourSlotsKeepOnlyTheGivenSlotInsideTheCount)
{
    struct Row
    {
        int Slot, Count;
        const char* Expected; // the slot class left afterwards, "" for none
        const char* Why;
    };
    // The count bounds which slot classes are removed as well as which may be set. With count 0
    // the c2 of the first row survives; with count 4 slots 0 to 3 are cleared first, so slot 4
    // leaves no class at all.
    const Row rows[] = {
        {2, 4, "seat-face--c2", "the slot inside the count"},
        {-1, 0, "seat-face--c2", "a count of 0 removes nothing"},
        {1, 4, "seat-face--c1", "a new slot replaces the old"},
        {4, 4, "", "a slot at the count sets none, and the old one went"},
        {3, 4, "seat-face--c3", ""},
        {-1, 4, "", "no colour"},
    };
    SeatWorld world;
    auto face = world.Face();
    for (const Row& row : rows) {
        face->SetColour(row.Slot, row.Count);
        std::string present;
        // The scan runs to slot 5, beyond the largest count used, so a class wrongly set for slot
        // 4 would show up in the joined string.
        for (int i = 0; i < 6; ++i)
            if (face->HasClass("seat-face--c" + std::to_string(i)))
                present += (present.empty() ? "" : " ") + ("seat-face--c" + std::to_string(i));
        EXPECT_EQ(present, row.Expected) << row.Slot << " of " << row.Count << ": " << row.Why;
    }
}

TEST(SeatFaceTurn, TimeLeftIsClampedAndSmallStepsDoNotRepaint)
{
    struct Row
    {
        bool On;
        float Left;
        bool Repaints;
        float Sweep; // degrees of the turn arc drawn afterwards, 0 for none
        const char* Why;
    };
    // Each step is measured from the value last accepted, not the one last passed. 0.51 is dropped
    // and the arc stays at 0.50 x 360 = 180 degrees; 0.52 is then 0.02 away from 0.50 and is
    // taken, giving 187.2. Negative values and NaN all mean an unknown time, so -5 to -0.5 is no
    // change, while 1 to NaN repaints although both draw a full circle.
    const Row rows[] = {
        {true, 0.50f, true, 180.0f, "turn starts"},
        {true, 0.51f, false, 180.0f, "moved by less than 0.02"},
        {true, 0.52f, true, 187.2f, "moved by 0.02"},
        {true, -5.0f, true, 360.0f, "no known time: full arc"},
        {true, -0.5f, false, 360.0f, "still no known time"},
        {true, 0.001f, true, 0.0f, "0.36 deg is no arc"},
        {true, 2.0f, true, 360.0f, "above 1 counts as 1"},
        {true, 0.995f, false, 360.0f, "within 0.02 of the clamped 1"},
        {true, std::nanf(""), true, 360.0f, "not a number: no known time"},
        {false, 0.7f, true, 0.0f, "off turn: no arc"},
        {false, 0.71f, false, 0.0f, "off turn, small step"},
    };
    SeatWorld world;
    auto face = world.Face();
    face->SetOccupant(SeatOccupant::Human);
    for (const Row& row : rows) {
        // Cleared for every row, since a repaint flagged by an earlier row would hide a step that
        // should not repaint.
        face->ClearRepaintDirty();
        face->SetTurn(row.On, row.Left);
        EXPECT_EQ(face->IsRepaintDirty(), row.Repaints) << row.Left << ": " << row.Why;
        EXPECT_EQ(face->HasClass("is-turn"), row.On) << row.Why;
        const DrawList list = PaintWorld::Record(*face);
        const auto arcs = StrokedArcs(list, kArc);
        if (row.Sweep == 0) {
            EXPECT_TRUE(arcs.empty()) << row.Why;
            continue;
        }
        ASSERT_EQ(arcs.size(), 1u) << row.Why;
        // Angles grow clockwise from the right because Y points down, so -90 is the top of the
        // face. The full circle of an unknown time starts there too.
        EXPECT_FLOAT_EQ(arcs[0]->StartDeg, -90.0f);
        EXPECT_NEAR(SweepOf(*arcs[0]), row.Sweep, 0.01f) << row.Why;
    }
}

TEST(SeatFaceTurn, ATransparentTintSwitchesTheArcOff)
{
    const auto arcStrokes = [](const DrawList& list) {
        int count = 0;
        // Alpha is set to 1 before comparing, so a stroke in the tint counts even if it is
        // see-through. The dark face must therefore issue no arc at all, not merely an invisible
        // one.
        for (const auto& command : list.Commands)
            if (command.Kind == DrawKind::Stroke && SameColour(command.State.StrokeColor.WithAlpha(1), kArc))
                ++count;
        return count;
    };
    SeatWorld world;
    auto lit = world.Face();
    auto dark = world.Face("no-arc");
    for (auto* face : {lit.get(), dark.get()})
        face->SetTurn(true, 0.6f);
    EXPECT_EQ(arcStrokes(PaintWorld::Record(*lit)), 1);
    const DrawList list = PaintWorld::Record(*dark);
    EXPECT_EQ(arcStrokes(list), 0);
    // The face is still empty, so its rim is eight separate dash strokes on top of the four dome
    // discs. An arc would make thirteen commands.
    EXPECT_EQ(list.Commands.size(), 4u + 8u) << "dome and dashed rim still draw";
}

TEST(SeatFacePaint, HumanDrawsASteppedDomeAPersonAndASolidRim)
{
    SeatWorld world;
    auto face = world.Face();
    face->SetOccupant(SeatOccupant::Human);
    const DrawList list = PaintWorld::Record(*face);
    // For D = 80 the rim is 6.8 wide, and r = 40 - 3.4 = 36.6 is the middle of that stroke, so its
    // outer side just touches the box. The highlight sits at ly = 24, above the centre at 40.
    const float d = 80, r = d / 2 - 0.085f * d / 2, cx = 40, cy = 40, ly = 0.3f * d;

    // Dome: four discs, largest first, the outermost in the edge colour.
    ASSERT_GE(list.Commands.size(), 7u);
    // The factor f runs 1, 0.75, 0.5, 0.25. Radii shrink from 36.6 to 9.15 while the centres climb
    // from y = 40 through 36 and 32 to 28, which moves the light toward the top. Largest first
    // matters: a later, larger disc would cover the smaller ones.
    for (int i = 0; i < 4; ++i) {
        const auto& disc = list.Commands[static_cast<std::size_t>(i)];
        const float f = static_cast<float>(4 - i) * 0.25f;
        ASSERT_EQ(disc.Kind, DrawKind::Fill);
        ASSERT_EQ(disc.Path[0].Verb, PathVerb::Arc);
        EXPECT_NEAR(disc.Path[0].Radius, r * f, 0.01f);
        EXPECT_TRUE(Testing::Near(disc.Path[0].P0, {cx, ly + (cy - ly) * f}));
        EXPECT_TRUE(SameColour(disc.State.FillColor, Color::Lerp(kLight, kEdge, f))) << i;
    }
    // Head and shoulders in the silhouette colour.
    const auto figure = CommandsIn(list, DrawKind::Fill, kFigure);
    ASSERT_EQ(figure.size(), 2u);
    EXPECT_NEAR(figure[0]->Path[0].Radius, 0.155f * d, 0.01f);
    EXPECT_TRUE(Testing::Near(figure[0]->Path[0].P0, {cx, 0.375f * d}));
    // Shoulders: the top of a disc at 0.985 D, cut where it meets the ring so no flat base shows
    // below the round face.
    const auto& shoulders = figure[1]->Path;
    ASSERT_EQ(shoulders.size(), 3u);
    EXPECT_TRUE(Testing::Near(shoulders[0].P0, {cx, 0.985f * d}));
    EXPECT_NEAR(shoulders[0].Radius, 0.285f * d, 0.01f);
    // The shoulder disc has its centre at y = 78.8 and radius 22.8, so it lies 38.8 below the
    // ring's centre. The two circles meet where the cosine at the shoulder centre is (38.8² +
    // 22.8² - 36.6²) / (2 x 38.8 x 22.8) = 0.388, or 67.2 degrees either side of straight up: -90
    // - 67.2 and -90 + 67.2.
    EXPECT_NEAR(shoulders[0].StartDeg, -157.2f, 0.1f);
    EXPECT_NEAR(shoulders[0].EndDeg, -22.8f, 0.1f);
    EXPECT_TRUE(Testing::Near(shoulders[1].P0, {cx, cy}));
    EXPECT_NEAR(shoulders[1].Radius, r, 0.01f);
    // The same triangle seen from the ring's centre gives 35.1 degrees either side of straight
    // down, so this arc runs from right to left along the bottom and carries on where the shoulder
    // arc ended.
    EXPECT_NEAR(shoulders[1].StartDeg, 54.9f, 0.1f);
    EXPECT_NEAR(shoulders[1].EndDeg, 125.1f, 0.1f);
    const auto pointOn = [](const Platform::Ui::PathSegment& arc, float deg) {
        const float a = deg * 3.14159265f / 180.0f;
        return Platform::Ui::Vec2{arc.P0.X + arc.Radius * std::cos(a), arc.P0.Y + arc.Radius * std::sin(a)};
    };
    EXPECT_TRUE(Testing::Near(pointOn(shoulders[0], shoulders[0].EndDeg),
                              pointOn(shoulders[1], shoulders[1].StartDeg), 0.05f))
        << "the cut meets the ring on the right";
    EXPECT_TRUE(Testing::Near(pointOn(shoulders[0], shoulders[0].StartDeg),
                              pointOn(shoulders[1], shoulders[1].EndDeg), 0.05f))
        << "and on the left";
    // One full rim circle of width 0.085 D.
    const auto rim = StrokedArcs(list, kRim);
    ASSERT_EQ(rim.size(), 1u);
    EXPECT_NEAR(SweepOf(*rim[0]), 360.0f, 0.001f);
    EXPECT_NEAR(rim[0]->Radius, r, 0.01f);
    EXPECT_NEAR(CommandsIn(list, DrawKind::Stroke, kRim)[0]->State.LineWidth, 0.085f * d, 0.001f);
    EXPECT_EQ(CommandsIn(list, DrawKind::Stroke, kRim)[0]->State.Cap, Platform::Ui::LineCap::Round);
}

TEST(SeatFacePaint, EmptySeatHasEightRimDashesAndNoSilhouette)
{
    SeatWorld world;
    auto face = world.Face();
    const DrawList list = PaintWorld::Record(*face);
    EXPECT_TRUE(CommandsIn(list, DrawKind::Fill, kFigure).empty());
    const auto dashes = StrokedArcs(list, kRim);
    ASSERT_EQ(dashes.size(), 8u);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        // A dash covers 0.58 x 45 = 26.1 degrees from the start of its slot, which leaves a gap of
        // 18.9 before the next one.
        EXPECT_NEAR(dashes[i]->StartDeg, 45.0f * static_cast<float>(i), 0.001f);
        EXPECT_NEAR(SweepOf(*dashes[i]), 26.1f, 0.001f) << "58 % of each 45 deg slot";
    }
}

TEST(SeatFacePaint, BotDrawsAntennaHeadEyesAndShoulders)
{
    struct Row
    {
        const char* ExtraClass;
        float StemWidth;
        const char* Why;
    };
    // The drawn stem is the larger of 0.028 D and the style's width. At D = 80 the floor is 2.24,
    // so the 5 px of the second row wins.
    const Row rows[] = {
        {"", 0.028f * 80, "no --seat-stem-width: the least stem"},
        {"stem", 5.0f, "a wider --seat-stem-width wins"},
    };
    for (const Row& row : rows) {
        SeatWorld world;
        auto face = world.Face(row.ExtraClass);
        face->SetOccupant(SeatOccupant::Bot);
        const DrawList list = PaintWorld::Record(*face);
        // The face is measured from the content box.
        const auto box = face->ContentRect();
        const float d = std::min(box.Width, box.Height);
        const float x0 = box.X + (box.Width - d) / 2, y0 = box.Y + (box.Height - d) / 2, cx = x0 + d / 2;

        const auto stem = CommandsIn(list, DrawKind::Stroke, kFigure);
        ASSERT_EQ(stem.size(), 1u) << row.Why;
        EXPECT_NEAR(stem[0]->State.LineWidth, std::max(0.028f * d, row.StemWidth), 0.001f) << row.Why;
        // The stem starts at the top of the head, 30.8 - 9.8 = 21, and rises to the middle of the
        // tip at 12.4, so no gap shows at either end.
        EXPECT_TRUE(Testing::Near(stem[0]->Path[0].P0, {cx, y0 + 0.385f * d - 0.245f * d / 2}));
        EXPECT_TRUE(Testing::Near(stem[0]->Path[1].P0, {cx, y0 + 0.155f * d}));

        const auto figure = CommandsIn(list, DrawKind::Fill, kFigure);
        ASSERT_EQ(figure.size(), 3u) << "tip, head, shoulders";
        EXPECT_NEAR(figure[0]->Path[0].Radius, 0.042f * d, 0.001f);
        // The head: a rounded box 0.3 D wide starting after its top-left corner.
        EXPECT_EQ(figure[1]->Path.front().Verb, PathVerb::MoveTo);
        // The head's left side is at 40 - 12 = 28 and its corner radius is 6, so the path begins
        // at (34, 21), where the straight top edge starts.
        EXPECT_TRUE(Testing::Near(figure[1]->Path.front().P0,
                                  {cx - 0.15f * d + 0.075f * d, y0 + 0.385f * d - 0.245f * d / 2}));
        EXPECT_EQ(figure[1]->Path.back().Verb, PathVerb::Close);

        // Eyes in the dome-edge colour, after the dome's own outer disc.
        const auto edge = CommandsIn(list, DrawKind::Fill, kEdge);
        // Only the outermost disc has f = 1 and so the pure edge colour; the three inner ones are
        // blended with the highlight and do not match. The eyes are therefore entries 1 and 2.
        ASSERT_EQ(edge.size(), 3u) << "outer dome disc and two eyes";
        EXPECT_TRUE(Testing::Near(edge[1]->Path[0].P0, {cx - 0.072f * d, y0 + 0.385f * d}));
        EXPECT_TRUE(Testing::Near(edge[2]->Path[0].P0, {cx + 0.072f * d, y0 + 0.385f * d}));
        EXPECT_NEAR(edge[1]->Path[0].Radius, 0.037f * d, 0.001f);
        EXPECT_EQ(StrokedArcs(list, kRim).size(), 1u) << "an occupied seat's rim is solid";
    }
}

TEST(SeatFacePaint, InvisibleColoursFallBackInOrder)
{
    struct Row
    {
        const char* Css;
        Color Rim, Edge, Light, Figure;
        const char* Why;
    };
    const Color clear = Color::Clear();
    // The rows pin down the order: the rim tries color, then border-right, then border-top. In the
    // last row border-left is still visible and yet nothing is drawn, so the highlight colour
    // never stands in for the rim, and a face without a rim colour paints nothing.
    const Row rows[] = {
        {"color: transparent;", kEdge, kEdge, kLight, kFigure, "rim takes the border-right colour"},
        {"color: transparent; border-right-color: transparent; border-left-color: transparent;", kFigure,
         kFigure, kFigure, kFigure, "only border-top visible: everything in it"},
        {"border-right-color: transparent;", kRim, kRim, kLight, kFigure, "dome edge takes the rim colour"},
        {"border-left-color: transparent;", kRim, kEdge, kEdge, kFigure, "highlight takes the edge"},
        {"border-top-color: transparent;", kRim, kEdge, kLight, kRim, "silhouette takes the rim colour"},
        {"color: transparent; border-right-color: transparent; border-top-color: transparent;", clear, clear,
         clear, clear, "no visible rim colour: nothing"},
    };
    for (const Row& row : rows) {
        // The probe rule comes after the base sheet because both selectors weigh the same and the
        // later one wins.
        PaintWorld world(std::string(kSheet) + ".probe {" + row.Css + "}");
        auto face = world.Add(std::make_shared<SeatFaceElement>());
        face->AddClass("probe");
        face->SetOccupant(SeatOccupant::Human);
        world.Update();
        const DrawList list = PaintWorld::Record(*face);
        if (row.Rim.A == 0) {
            EXPECT_TRUE(list.IsEmpty()) << row.Why;
            continue;
        }
        // Seven commands for a human off turn: 0 to 3 are the dome, 4 the head, 5 the shoulders, 6
        // the rim. The fixed indices below rely on this order; command 3 is the innermost disc, a
        // quarter of the way from highlight to edge.
        ASSERT_EQ(list.Commands.size(), 7u) << row.Why;
        EXPECT_TRUE(SameColour(list.Commands[0].State.FillColor, row.Edge)) << row.Why;
        EXPECT_TRUE(SameColour(list.Commands[3].State.FillColor, Color::Lerp(row.Light, row.Edge, 0.25f)))
            << row.Why;
        EXPECT_TRUE(SameColour(list.Commands[4].State.FillColor, row.Figure)) << row.Why;
        EXPECT_TRUE(SameColour(list.Commands[6].State.StrokeColor, row.Rim)) << row.Why;
    }
}

TEST(SeatFacePaint, TheFaceIsTheCentredSquareOfTheContentBox)
{
    struct Row
    {
        const char* ExtraClass;
        float Diameter;
        Platform::Ui::Vec2 Centre;
        const char* Why;
    };
    // The shorter side sets D and the rest is split evenly. For 40 x 60 the square starts at y =
    // 10, the rim radius is 20 - 1.7 = 18.3 and the head's centre is at 30 - 20 + 15 = 25.
    const Row rows[] = {
        {"tall", 40, {20, 30}, "40 x 60: D = 40 with 10 px free above and below"},
        {"padded", 60, {40, 40}, "80 with 10 px padding: the 60 px content box"},
    };
    for (const Row& row : rows) {
        SeatWorld world;
        auto face = world.Face(row.ExtraClass);
        face->SetOccupant(SeatOccupant::Human);
        const DrawList list = PaintWorld::Record(*face);
        const auto rim = StrokedArcs(list, kRim);
        ASSERT_EQ(rim.size(), 1u) << row.Why;
        EXPECT_TRUE(Testing::Near(rim[0]->P0, row.Centre)) << row.Why;
        EXPECT_NEAR(rim[0]->Radius, row.Diameter / 2 - 0.085f * row.Diameter / 2, 0.01f) << row.Why;
        const auto figure = CommandsIn(list, DrawKind::Fill, kFigure);
        ASSERT_FALSE(figure.empty());
        EXPECT_NEAR(figure[0]->Path[0].P0.Y, row.Centre.Y - row.Diameter / 2 + 0.375f * row.Diameter, 0.01f)
            << row.Why;
    }
}

TEST(SeatFacePaint, NothingIsDrawnWhileTheBoxIsEmptyOrTiny)
{
    struct Row
    {
        const char* Css;
        const char* Why;
    };
    const Row rows[] = {
        {"width: 0; height: 0;", "empty box"},
        {"width: 2px; height: 50px;", "2 px is too narrow"},
        {"width: 50px; height: 2px;", "2 px is too low"},
    };
    for (const Row& row : rows) {
        PaintWorld world(std::string(kSheet) + ".probe {" + row.Css + "}");
        auto face = world.Add(std::make_shared<SeatFaceElement>());
        face->AddClass("probe");
        face->SetOccupant(SeatOccupant::Bot);
        // A negative time asks for a full turn arc, so the empty list shows that the arc is held
        // back along with the dome, figure and rim.
        face->SetTurn(true, -1);
        world.Update();
        EXPECT_TRUE(PaintWorld::Record(*face).IsEmpty()) << row.Why;
    }
    // Never laid out: the size is not a number.
    SeatFaceElement detached;
    detached.SetOccupant(SeatOccupant::Human);
    DrawList list;
    Platform::Ui::MeshGenerationContext context(detached, list);
    detached.RunPaintCallbacks(context);
    // Ordered comparisons with NaN are false, so a size test of the form "too small, return" would
    // let this face through. The guard in the paint code has to reject NaN as well.
    EXPECT_TRUE(list.IsEmpty());
}

TEST(SeatFacePaint, AnUnknownOccupantDrawsDomeAndRimOnly)
{
    SeatWorld world;
    auto face = world.Face();
    face->SetOccupant(SeatOccupant{42});
    const DrawList list = PaintWorld::Record(*face);
    // One rim stroke means the solid ring: an unknown occupant counts as seated, not as empty,
    // which would give eight dashes.
    EXPECT_EQ(list.Commands.size(), 5u) << "four dome discs and the rim";
    EXPECT_TRUE(CommandsIn(list, DrawKind::Fill, kFigure).empty());
}

TEST(SeatFacePaint, TheFaceIgnoresThePointerAndRepaintsOnRestyle)
{
    SeatWorld world;
    auto face = world.Face();
    EXPECT_EQ(face->Picking(), Platform::Ui::PickingMode::Ignore);
    face->ClearRepaintDirty();
    face->AddClass("tall");
    // The new class changes the box from 80 x 80 to 40 x 60 only when the panel updates, so the
    // flag is read after this call.
    world.Update(16);
    EXPECT_TRUE(face->IsRepaintDirty()) << "a geometry change repaints";
}

} // namespace
} // namespace Casino::Games::Shared
