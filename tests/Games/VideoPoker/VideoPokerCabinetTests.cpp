// The cabinet backdrop: where its ribs fall and when they are left out, and that one host gets
// one cabinet, at the back.
#include "Games/VideoPoker/VideoPokerCabinetElement.h"

#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Games::VideoPoker {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

// The x of every stroke the rib layer drew.
std::vector<float> RibXs(const Rect& rect, const Color& ink, float weight, float pitch)
{
    // The painter records its commands into this list, so the ribs can be read back as data and
    // nothing needs a window.
    DrawList list;
    Painter2D painter(list);
    const int drawn = VideoPokerCabinetElement::Ribs(painter, rect, ink, weight, pitch);
    std::vector<float> xs;
    for (const auto& command : list.Commands) {
        // Other kinds of command may stand in the list; just the strokes are ribs.
        if (command.Kind != DrawKind::Stroke) continue;
        EXPECT_FLOAT_EQ(command.State.LineWidth, weight);
        EXPECT_EQ(command.Path.front().P0.Y, rect.Y) << "a rib runs from the top";
        xs.push_back(command.Path.front().P0.X);
    }
    // The count Ribs returns must match the strokes it recorded, so an empty result here also
    // means that it returned 0.
    EXPECT_EQ(static_cast<int>(xs.size()), drawn);
    return xs;
}

TEST(VideoPokerCabinet, RibsFallEveryPitchFromTheLeftAndNeverOnTheRightEdge)
{
    const Color ink = Color::Rgba8(160, 140, 255, 20);
    // The box spans x 10 to 410. Ribs stand at 10 + 40k: 50, 90 and so on up to 370 for k = 9. The
    // next would be at 410, the right edge itself.
    const std::vector<float> xs = RibXs({10, 0, 400, 300}, ink, 1, 40);
    ASSERT_EQ(xs.size(), 9U) << "the tenth would lie on the right edge";
    for (std::size_t k = 0; k < xs.size(); ++k)
        EXPECT_FLOAT_EQ(xs[k], 10 + 40.0f * static_cast<float>(k + 1));
    // With a width of 410 the tenth rib at x 400 lies inside the box, so it is drawn.
    EXPECT_EQ(RibXs({0, 0, 410, 300}, ink, 1, 40).size(), 10U) << "room past the tenth pitch draws it";
}

struct NoRibRow
{
    const char* Why;
    Rect Box;
    Color Ink;
    float Weight;
    float Pitch;
};

class VpNoRibs : public ::testing::TestWithParam<NoRibRow>
{
};

TEST_P(VpNoRibs, AreDrawn)
{
    const NoRibRow& row = GetParam();
    EXPECT_TRUE(RibXs(row.Box, row.Ink, row.Weight, row.Pitch).empty());
}

// The alpha of 40 is faint but not zero, so rows using this ink are not refused for being
// transparent.
const Color kInk = Color::Rgba8(255, 255, 255, 40);

// The limits by number: 970 / 10 is exactly 97 pitches and already draws nothing, and in a box 30
// wide the first rib at 40 would fall outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, VpNoRibs,
    ::testing::Values(NoRibRow{"a pitch under four", {0, 0, 400, 300}, kInk, 1, 3.5f},
                      NoRibRow{"a width of zero", {0, 0, 400, 300}, kInk, 0, 40},
                      NoRibRow{"a transparent ink", {0, 0, 400, 300}, Color::Rgba8(255, 255, 255, 0), 1, 40},
                      NoRibRow{"ninety-seven pitches or more", {0, 0, 970, 300}, kInk, 1, 10},
                      NoRibRow{"a box narrower than one pitch", {0, 0, 30, 300}, kInk, 1, 40}),
    TestNames::From(&NoRibRow::Why));

TEST(VideoPokerCabinet, OneHostHasOneCabinetAndItLiesBehindTheRest)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    // A child is added first, so that the cabinet has something to be put in front of in the child
    // list.
    host->Add(std::make_shared<Platform::Ui::Element>());
    auto cabinet = VideoPokerCabinetElement::In(host.get());
    ASSERT_NE(cabinet, nullptr);
    // A second call must find the cabinet already there; the count of 2 below is the earlier child
    // plus that one cabinet.
    EXPECT_EQ(VideoPokerCabinetElement::In(host.get()), cabinet);
    EXPECT_EQ(host->Children().size(), 2U);
    EXPECT_EQ(host->Children().front().get(), cabinet.get());
    EXPECT_TRUE(cabinet->HasClass(VideoPokerCabinetElement::kClass));
    EXPECT_EQ(cabinet->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(VideoPokerCabinetElement::In(nullptr), nullptr);
}

} // namespace
} // namespace Casino::Games::VideoPoker
