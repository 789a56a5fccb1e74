/*
 * Checks what a StageFrame draws round a stage: two frame lines, corner brackets and edge
 * diamonds. The fixture loads one stylesheet; its helper adds a 300 x 200 stage, gets the frame
 * through StageFrame::In and updates the panel, so that styles and layout are resolved before
 * Record captures the draw commands. Tests vary the drawing with inline styles on the stage or the
 * frame. They look commands up by index, so the drawing order is part of what they pin down.
 */
#include "DressTestKit.h"

#include "Feel/Dress/StageFrame.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

using DressKit::CountKind;
using DressKit::Record;
using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;

// The frame reads its measures from the corner radii: top-left is the frame line width (2),
// top-right the bracket line width (3), bottom-left the arm length (30), bottom-right the corner
// radius (10). The colours in order serve the outer line, the inner line, the brackets and the
// diamonds.
constexpr std::string_view kSheet = R"(
.stage { width: 300px; height: 200px; flex-shrink: 0; }
.stage-frame {
    color: #e9b949; background-tint-color: #a87820;
    border-top-color: #ffe29a; border-bottom-color: #f3efe6;
    border-top-left-radius: 2px; border-top-right-radius: 3px;
    border-bottom-left-radius: 30px; border-bottom-right-radius: 10px;
}
)";

class StageTest : public DressKit::PanelFixture
{
protected:
    StageTest() { UseSheet(kSheet); }

    // Inline text goes in before Update, so one pass resolves it together with the sheet. Each
    // call adds another stage to the same root.
    std::shared_ptr<StageFrame> Frame(std::string_view stageStyle = {}, std::string_view frameStyle = {})
    {
        auto stage = AddToRoot();
        stage->AddClass("stage");
        if (!stageStyle.empty()) stage->Style().SetFromText(stageStyle);
        auto frame = StageFrame::In(stage.get());
        if (!frameStyle.empty()) frame->Style().SetFromText(frameStyle);
        Update();
        return frame;
    }
};

TEST_F(StageTest, InFindsTheStagesFrameByTypeAndAddsItLast)
{
    auto stage = AddToRoot();
    stage->Add(std::make_shared<Element>());
    auto frame = StageFrame::In(stage.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(StageFrame::In(stage.get()), frame);
    EXPECT_EQ(stage->QueryExact<StageFrame>().size(), 1u);
    EXPECT_EQ(stage->Children().back(), frame);
    EXPECT_EQ(frame->Host(), stage.get());
    EXPECT_TRUE(frame->HasClass(StageFrame::BaseClass));
    EXPECT_EQ(frame->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(StageFrame::In(nullptr), nullptr);
}

TEST_F(StageTest, TheFrameComesBackToTheFrontWhenTheStageLaysOutAgain)
{
    auto frame = Frame();
    Element* stage = frame->Host();
    auto later = std::make_shared<Element>();
    // The new child now follows the frame in the list; the height change below forces the layout
    // that moves the frame back to the end.
    stage->Add(later);
    stage->Style().SetFromText("height: 220px");
    Update();
    EXPECT_EQ(stage->Children().back().get(), frame.get());
    EXPECT_FLOAT_EQ(frame->Resolved().Height(), 220.0f);
}

TEST_F(StageTest, DrawsBothFramesFourBracketsAndFourDiamonds)
{
    auto frame = Frame();
    const auto list = Record(*frame);
    // Indices 0 and 1 are the frame lines, 2 to 5 the brackets and 6 to 9 the diamonds.
    ASSERT_EQ(list.Commands.size(), 10u);
    EXPECT_EQ(CountKind(list, DrawKind::Stroke), 6);
    EXPECT_EQ(CountKind(list, DrawKind::Fill), 4);

    const auto& outer = list.Commands[0];
    EXPECT_EQ(outer.State.StrokeColor, Color::Rgba8(0xe9, 0xb9, 0x49));
    EXPECT_FLOAT_EQ(outer.State.LineWidth, 2);
    EXPECT_EQ(outer.State.Join, Platform::Ui::LineJoin::Round);
    EXPECT_EQ(outer.Path[0].P0, (Platform::Ui::Vec2{10, 0})); // the top edge after the corner radius
    // The inner frame: inset by 3 line widths, with the corner radius less that inset.
    const auto& inner = list.Commands[1];
    EXPECT_EQ(inner.State.StrokeColor, Color::Rgba8(0xa8, 0x78, 0x20));
    // The inset is 3 x 2 = 6 and the radius 10 - 6 = 4, so the top edge starts at x = 6 + 4.
    EXPECT_EQ(inner.Path[0].P0, (Platform::Ui::Vec2{10, 6}));
    ASSERT_EQ(inner.Path[2].Verb, PathVerb::Arc);
    EXPECT_FLOAT_EQ(inner.Path[2].Radius, 4);

    // Top-left bracket: the left arm, the corner arc, the top arm.
    const auto& bracket = list.Commands[2];
    EXPECT_FLOAT_EQ(bracket.State.LineWidth, 3);
    ASSERT_EQ(bracket.Path.size(), 4u);
    // The arm starts at corner radius plus arm length, 10 + 30 = 40, down the left edge.
    EXPECT_EQ(bracket.Path[0].P0, (Platform::Ui::Vec2{0, 40}));
    EXPECT_EQ(bracket.Path[1].P0, (Platform::Ui::Vec2{0, 10}));
    EXPECT_EQ(bracket.Path[2].P0, (Platform::Ui::Vec2{10, 10}));
    EXPECT_FLOAT_EQ(bracket.Path[2].StartDeg, 180);
    EXPECT_FLOAT_EQ(bracket.Path[2].EndDeg, 270);
    EXPECT_EQ(bracket.Path[3].P0, (Platform::Ui::Vec2{40, 0}));

    // Diamonds of half-diagonal 0.2 x 30 on the edge midpoints: top first.
    const auto& top = list.Commands[6];
    EXPECT_EQ(top.Kind, DrawKind::Fill);
    EXPECT_EQ(top.State.FillColor, Color::Rgba8(0xf3, 0xef, 0xe6));
    EXPECT_FLOAT_EQ(top.Path[0].P0.X, 150);
    EXPECT_FLOAT_EQ(top.Path[0].P0.Y, -6);
    EXPECT_FLOAT_EQ(list.Commands[9].Path[1].P0.X, 306); // the right diamond's right tip
}

TEST_F(StageTest, BracketsDiamondsAndTheInnerFrameGiveWayWhenThereIsNoRoom)
{
    // Strokes counts frame lines plus brackets, Fills the diamonds; the full drawing is 6 and 4. A
    // line width of 40 gives 5 strokes: the outer line and four brackets, without the inner line.
    const struct
    {
        const char* StageStyle;
        const char* FrameStyle;
        int Strokes;
        int Fills;
        const char* Why;
    } cases[] = {
        {"height: 90px", "border-bottom-right-radius: 20px", 2, 0,
         "90 < 2 x 30 + 2 x 20: no brackets, no diamonds"},
        {"", "border-bottom-right-radius: 500px", 2, 0,
         "the radius clamps to 100, leaving no room for the arms"},
        {"", "border-top-left-radius: 40px", 5, 4, "an inset of 120 leaves no inner frame in 200"},
        {"", "border-top-left-radius: 0", 4, 4, "a frame line width of 0 draws neither frame"},
        {"", "border-top-right-radius: 0", 2, 4, "a bracket width of 0 draws no brackets"},
        {"", "border-top-color: rgba(0, 0, 0, 0); border-bottom-color: rgba(0, 0, 0, 0)", 2, 0,
         "no bracket colour and no diamond colour"},
        {"",
         "color: rgba(0, 0, 0, 0); background-tint-color: rgba(0, 0, 0, 0); border-top-color: rgba(0, 0, 0, "
         "0); "
         "border-bottom-color: rgba(0, 0, 0, 0)",
         0, 0, "every colour empty"},
        {"height: 0", "", 0, 0, "an empty stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        auto frame = Frame(c.StageStyle, c.FrameStyle);
        const auto list = Record(*frame);
        EXPECT_EQ(CountKind(list, DrawKind::Stroke), c.Strokes);
        EXPECT_EQ(CountKind(list, DrawKind::Fill), c.Fills);
    }
}

// This fallback is why the table above empties both border colours to get rid of the diamonds.
TEST_F(StageTest, DiamondsTakeTheBracketColourWhenTheirOwnIsEmpty)
{
    auto frame = Frame({}, "border-bottom-color: rgba(0, 0, 0, 0)");
    const auto list = Record(*frame);
    ASSERT_EQ(CountKind(list, DrawKind::Fill), 4);
    EXPECT_EQ(list.Commands.back().State.FillColor, Color::Rgba8(0xff, 0xe2, 0x9a));
}

TEST_F(StageTest, TheCornerRadiusClampsToHalfTheShorterSide)
{
    auto frame = Frame({}, "border-bottom-right-radius: 500px");
    const auto list = Record(*frame);
    ASSERT_FALSE(list.Commands.empty());
    // The first point's x is the radius in use: 500 is cut to 200 / 2 = 100.
    EXPECT_EQ(list.Commands[0].Path[0].P0, (Platform::Ui::Vec2{100, 0}));
}

} // namespace
} // namespace Casino::Client::Feel
