/*
 * Checks gloss bands in two halves: how a resolved style becomes three bands, and how bands become
 * meshes. The first two tests lay out an element with inline style text and read back sheen, shade
 * and line, in that order. The last test hands its own bands straight to the painter, with no
 * style or layout involved, and measures the vertices left in the draw list.
 */
#include "DressTestKit.h"

#include "Feel/Dress/GlossPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Color;
using Platform::Ui::Element;

class GlossPainterTest : public DressKit::PanelFixture
{
protected:
    // Update has to run before the bands are read, because PaddedBands works from resolved values
    // and not from the style text. The height is a separate argument, so a test can choose the
    // limit without sizing the element.
    std::array<GlossBand, 3> BandsFor(std::string_view style, float height, bool shadeClearsSheen)
    {
        auto element = AddToRoot();
        element->Style().SetFromText(style);
        Update();
        return GlossPainter::PaddedBands(element->Resolved(), height, shadeClearsSheen);
    }
};

// Top padding gives the sheen's depth, bottom padding the shade's and left padding the line's.
// With 30px above and below in a height of 40, the sheen takes 30 and a shade that must clear it
// gets 40 - 30 = 10.
TEST_F(GlossPainterTest, PaddedBandsReadTheirDepthsAndHoldThemToTheBox)
{
    const struct
    {
        const char* Style;
        bool ShadeClearsSheen;
        float Sheen, Shade, Line;
        const char* Why;
    } cases[] = {
        {"padding: 10px 0 8px 2px", true, 10, 8, 2, "each as given"},
        {"padding: 30px 0 30px 2px", true, 30, 10, 2, "the shade keeps below the sheen"},
        {"padding: 30px 0 30px 2px", false, 30, 30, 2, "or runs on under it"},
        {"padding: 60px 0 50px 45px", false, 40, 40, 40, "none deeper than the box"},
        {"padding: 60px 0 50px 45px", true, 40, 0, 40, "a sheen over the whole box leaves no shade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto bands = BandsFor(c.Style, 40, c.ShadeClearsSheen);
        EXPECT_FLOAT_EQ(bands[0].Depth, c.Sheen);
        EXPECT_FLOAT_EQ(bands[1].Depth, c.Shade);
        EXPECT_FLOAT_EQ(bands[2].Depth, c.Line);
    }
}

TEST_F(GlossPainterTest, PaddedBandsTakeTheirColoursAndEdgesFromTheStyle)
{
    const auto bands =
        BandsFor("padding: 10px 0 8px 2px; color: rgb(255, 0, 0); border-bottom-color: rgb(0, 255, 0);"
                 " border-top-color: rgb(0, 0, 255)",
                 40, true);
    // The rows follow band order: the text colour tints the sheen, the bottom border colour the
    // shade and the top border colour the line, which is the one band that does not fade.
    const struct
    {
        GlossEdge Edge;
        Color Colour;
        bool Fades;
    } expected[] = {{GlossEdge::Top, Color::Rgba8(255, 0, 0), true},
                    {GlossEdge::Bottom, Color::Rgba8(0, 255, 0), true},
                    {GlossEdge::Top, Color::Rgba8(0, 0, 255), false}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bands[i].Edge, expected[i].Edge);
        EXPECT_EQ(bands[i].Colour, expected[i].Colour);
        EXPECT_EQ(bands[i].Fades, expected[i].Fades);
    }
}

TEST_F(GlossPainterTest, EveryWayRoundTheCornersDrawsOnlyTheLiveBandsFadingFromTheirEdge)
{
    const Platform::Ui::Rect box{10, 20, 120, 40};
    const Color sheen{1, 1, 1, 0.6f};
    const GlossBand bands[] = {
        {GlossEdge::Top, 12, sheen, true},
        {GlossEdge::Bottom, 0, sheen, true},                    // no depth
        {GlossEdge::Bottom, 10, Color{0, 0, 0, 0.0005f}, true}, // empty at this shape's alpha
        {GlossEdge::Top, 5, Color{1, 1, 1, 0}, false},          // no alpha at all
    };
    // The box starts at y = 20, so a band 12 deep ends at 32. Hung from the edge, its far side
    // drops by the corner radius as well: 20 + 12 + 8 = 40.
    const struct
    {
        GlossCorners Corners;
        float Deepest;
        const char* Why;
    } cases[] = {
        {GlossCorners::CutEachBand, 32, "cut at its depth"},
        {GlossCorners::ClipTogether, 32, "clipped at its depth"},
        {GlossCorners::HangFromEdge, 40, "its far side follows the 8 px rounding down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Platform::Ui::DrawList list;
        Element element;
        Platform::Ui::MeshGenerationContext context(element, list);
        GlossPainter::Paint(context, {box, {8, 8, 8, 8}, c.Corners, DepthMesh::EmptyAlpha}, bands);
        ASSERT_EQ(list.Meshes.size(), 1u) << "only the sheen";
        // Both start at the opposite extreme, so the first vertex replaces them whatever its
        // position.
        float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
        for (const auto& v : list.Meshes[0].Vertices) {
            top = std::min(top, v.Position.Y);
            bottom = std::max(bottom, v.Position.Y);
        }
        EXPECT_NEAR(top, 20, 1e-3f);
        EXPECT_NEAR(bottom, c.Deepest, 1e-3f);
        for (const auto& v : list.Meshes[0].Vertices) {
            if (v.Position.Y < top + 1e-3f) {
                EXPECT_NEAR(v.Tint.A, 0.6f, 0.01f) << "its colour at the edge";
            }
            if (v.Position.Y > bottom - 1e-3f) {
                EXPECT_NEAR(v.Tint.A, 0.0f, 0.01f) << "nothing at its depth";
            }
        }
    }
}

} // namespace
} // namespace Casino::Client::Feel
