/*
 * Checks a gradient layer that lives inside its host as the first child and covers the host's
 * whole box. Its two colours come from its own style, with fallbacks when the end colour is
 * missing, and its corner radii come from the host. The tests attach a fill, add classes that
 * switch colours on, settle the panel and then read the recorded vertices near the corners. The
 * radial case also checks that the drawing is cut to the host's rounded outline.
 */
#include "Feel/Depth/GradientFill.h"
#include "DepthTestKit.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

using DepthTest::ColourNear;
using DepthTest::Record;
using Platform::Ui::Color;
using Platform::Ui::Element;

constexpr float kChannelTol = 0.01f;

// The fill's color is the start of the ramp and background-tint-color its end. Both are
// transparent in the base rule, so a fill draws only after a test adds top-only or both.
constexpr std::string_view kSheet = R"(
.host { width: 200px; height: 100px; flex-shrink: 0; }
.host.backed { background-color: #204080; }
.host.round { border-radius: 12px 6px 0px 20px; }
.grad { color: transparent; background-tint-color: transparent; }
.grad.top-only { color: rgba(255, 0, 0, 0.8); }
.grad.both { color: #ff0000; background-tint-color: #0000ff; }
)";

class GradientFillTest : public DepthTest::DepthFixture
{
protected:
    GradientFillTest()
    {
        UseSheet(kSheet);
        _host = Add(Root());
        _host->AddClass("host");
        Add(*_host); // an existing child the gradient must go before
    }
    std::shared_ptr<Element> _host;
};

TEST_F(GradientFillTest, InBecomesTheHostsFirstChildCoveringIt)
{
    auto fill = GradientFill::In(_host.get(), GradientRamp::Accent, GradientShape::Horizontal);
    Settle();
    EXPECT_EQ(_host->ChildAt(0), fill.get());
    EXPECT_TRUE(fill->HasClass("grad"));
    EXPECT_TRUE(fill->HasClass("grad--accent"));
    EXPECT_EQ(fill->Shape(), GradientShape::Horizontal);
    EXPECT_EQ(fill->Layout(), (Platform::Ui::Rect{0, 0, 200, 100}));
    // The fill covers the whole host, so it must not take pointer events meant for the host.
    EXPECT_EQ(fill->Picking(), Platform::Ui::PickingMode::Ignore);

    fill->SetRamp(GradientRamp::Veil);
    // A value beyond the last ramp ends on an existing class. The count below proves that each
    // change also removes the class set before it, accent first and veil later.
    fill->SetRamp(static_cast<GradientRamp>(9));
    int ramps = 0;
    for (const std::string_view r : GradientFill::Ramps)
        ramps += fill->HasClass(r) ? 1 : 0;
    EXPECT_EQ(ramps, 1);
    EXPECT_TRUE(fill->HasClass("grad--veil"));

    fill->Attach(_host.get());
    // The two children are the one added by the fixture and the fill.
    EXPECT_EQ(_host->ChildCount(), 2u) << "attaching to the same host changes nothing";
    fill->Detach();
    EXPECT_EQ(_host->ChildCount(), 1u);
}

TEST_F(GradientFillTest, RampColoursAtTheCornersFollowTheFallbacks)
{
    struct Case
    {
        const char* why;
        std::string_view fillClass;
        bool hostBacked;
        GradientShape shape;
        Color topLeft, bottomRight;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, hostBack = Color::Rgba8(0x20, 0x40, 0x80);
    // The end colour is chosen in order: the fill's own, then the host's background, then the
    // start colour at zero alpha. The last row has a background as well, and its blue of 1 instead
    // of 0x80 / 255 = 0.5 shows that the fill's own colour goes first.
    const Case cases[] = {
        {"text colour only fades out downward", "top-only", false, GradientShape::Vertical,
         red.WithAlpha(0.8f), red.WithAlpha(0)},
        {"text colour only ends in the host's background", "top-only", true, GradientShape::Vertical,
         red.WithAlpha(0.8f), hostBack},
        {"both colours, left to right", "both", false, GradientShape::Horizontal, red, blue},
        {"both colours, top to bottom", "both", true, GradientShape::Vertical, red, blue},
    };
    for (const Case& c : cases) {
        auto fill = GradientFill::In(_host.get(), GradientRamp::Surface, c.shape);
        fill->AddClass(c.fillClass);
        // Set in both directions for each row, because all rows share one host and the class would
        // otherwise carry over.
        _host->EnableClass("backed", c.hostBacked);
        Settle();
        const auto list = Record(*fill);
        ASSERT_FALSE(list.Meshes.empty()) << c.why;
        // Opposite corners hold the pure start and end colours in both directions of the ramp, so
        // the same two points serve every row.
        const Color tl = ColourNear(list, {0, 0}), br = ColourNear(list, {200, 100});
        EXPECT_NEAR(tl.R, c.topLeft.R, kChannelTol) << c.why;
        EXPECT_NEAR(tl.A, c.topLeft.A, kChannelTol) << c.why;
        EXPECT_NEAR(br.B, c.bottomRight.B, kChannelTol) << c.why;
        EXPECT_NEAR(br.A, c.bottomRight.A, kChannelTol) << c.why;
        // Leaves the host without a fill, so the next row does not stack a second one on it.
        fill->Detach();
    }
}

TEST_F(GradientFillTest, EmptyColoursOrAnEmptyBoxDrawNothing)
{
    auto fill = GradientFill::In(_host.get());
    _host->AddClass("backed"); // a host background alone does not switch the ramp on
    Settle();
    EXPECT_TRUE(Record(*fill).Meshes.empty());

    fill->AddClass("both");
    // The colours are visible by now, so only the missing height can explain an empty recording.
    _host->Style().SetHeight(Platform::Ui::Length::Px(0));
    Settle();
    EXPECT_TRUE(Record(*fill).Meshes.empty());
}

TEST_F(GradientFillTest, CopiesTheHostsCornersAndStaysInsideThem)
{
    // The four radii all differ and are listed clockwise from the top left, so a mixed-up corner
    // shows.
    _host->AddClass("round");
    auto fill = GradientFill::In(_host.get(), GradientRamp::Surface, GradientShape::Radial);
    fill->AddClass("both");
    Settle();
    const auto style = fill->Resolved();
    EXPECT_FLOAT_EQ(style.BorderTopLeftRadius(), 12);
    EXPECT_FLOAT_EQ(style.BorderTopRightRadius(), 6);
    EXPECT_FLOAT_EQ(style.BorderBottomRightRadius(), 0);
    EXPECT_FLOAT_EQ(style.BorderBottomLeftRadius(), 20);

    const auto list = Record(*fill);
    ASSERT_FALSE(list.Meshes.empty());
    bool reachesBottomRight = false;
    for (const auto& m : list.Meshes)
        for (const auto& v : m.Vertices) {
            // The radial rings reach far past the box; the clip keeps every vertex inside it.
            ASSERT_GE(v.Position.X, -0.01f);
            ASSERT_LE(v.Position.X, 200.01f);
            ASSERT_GE(v.Position.Y, -0.01f);
            ASSERT_LE(v.Position.Y, 100.01f);
            // Inside the rounded top-left corner too.
            if (v.Position.X < 12 && v.Position.Y < 12) {
                // Distance from the arc's centre at (12, 12). The 0.5 is slack on the squared
                // value: the square root of 144.5 is about 12.02, so a vertex may lie some 0.02 px
                // outside.
                const float dx = 12 - v.Position.X, dy = 12 - v.Position.Y;
                ASSERT_LE(dx * dx + dy * dy, 12.0f * 12.0f + 0.5f);
            }
            // The bottom-right radius is zero, so the clip must keep a vertex at (200, 100).
            // Rounding every corner alike would cut that point off.
            reachesBottomRight = reachesBottomRight || (v.Position.X > 199.9f && v.Position.Y > 99.9f);
        }
    EXPECT_TRUE(reachesBottomRight) << "the square corner is filled to its point";
}

} // namespace
} // namespace Casino::Client::Feel
