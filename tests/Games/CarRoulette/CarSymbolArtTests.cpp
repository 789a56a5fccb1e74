/*
 * Draws each car mark into a recorded command list and checks the list's shape, not its pixels.
 * One helper turns the list into a string of fills and strokes and another finds how far down a
 * path reaches, so a table row can state a glyph as drawing order, ground line and wheel radius.
 * The last test goes through labels instead: a style sheet sets size and colour, the world is
 * updated, and then the layout, the bound mark and the recorded colours are read back.
 */
#include "Games/CarRoulette/CarSymbolArt.h"

#include "GameArt/ArtTestKit.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Casino::Games::CarRoulette {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Wheels::WheelMarkArt;
using Wheels::WheelMarkMap;

// Side of the square each glyph is drawn in. Bottom divides by it, so a ground line of 0.74 in the
// table means y 88.8 here.
constexpr float kBox = 120.0f;

DrawList DrawnGlyph(CarMark mark)
{
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    CarSymbolArt::Draw(painter, WheelMarkMap{0, 0, kBox}, kBox, mark);
    return list;
}

// The command kinds in order: "F" fill, "S" stroke.
std::string Kinds(const DrawList& list)
{
    // Every kind other than Fill is written as S, so the string has one letter per command and its
    // length is the command count.
    std::string kinds;
    for (const auto& command : list.Commands)
        kinds += command.Kind == DrawKind::Fill ? 'F' : 'S';
    return kinds;
}

// The lowest point a command's path reaches, in unit-box terms (arcs by their centre and radius).
float Bottom(const Platform::Ui::DrawCommand& command)
{
    // Y grows downward, so the largest y is the lowest point. Starting from 0 means an empty path
    // gives 0.
    float bottom = 0;
    for (const auto& segment : command.Path) {
        bottom = std::max(bottom, segment.P0.Y);
        // An arc counts as a full circle whatever part it sweeps: centre y 60 with radius 48 gives
        // 108, which is 0.9 of the box.
        if (segment.Verb == PathVerb::Arc) bottom = std::max(bottom, segment.P0.Y + segment.Radius);
    }
    return bottom / kBox;
}

struct GlyphRow
{
    CarMark Mark;
    // Body, details and wheels, in drawing order.
    const char* Kinds;
    // Y of the body path's lowest point, as a fraction of the box.
    float Ground;
    // Radius of the wheel's path, also a fraction of the box. The stroke's width does not count,
    // because Bottom reads the path alone.
    float WheelRadius;
};

class CarGlyphs : public ::testing::TestWithParam<GlyphRow>
{
};

TEST_P(CarGlyphs, DrawTheBodyThenItsDetailsThenTwoStrokedWheels)
{
    const GlyphRow& row = GetParam();
    const DrawList list = DrawnGlyph(row.Mark);
    EXPECT_EQ(Kinds(list), row.Kinds);
    // Fatal on purpose: the lines below take the first command and the last two, and size() - 2 is
    // unsigned and would wrap on a shorter list.
    ASSERT_GE(list.Commands.size(), 3U);
    EXPECT_NEAR(Bottom(list.Commands.front()), row.Ground, 1e-4f) << "the body stands on its ground line";
    // The wheels are the last two commands however many details come before them. A radius of
    // 0.115 reaches 0.78 + 0.115 = 0.895, and the Suv's 0.138 reaches 0.918.
    for (std::size_t i = list.Commands.size() - 2; i < list.Commands.size(); ++i)
        EXPECT_NEAR(Bottom(list.Commands[i]), CarSymbolArt::kWheelY + row.WheelRadius, 1e-3f)
            << "a wheel of radius " << row.WheelRadius << " on y 0.78";
}

// In each string the first F is the body and the closing SS the wheels; what lies between is
// detail. Hatchback's FSS has none, Convertible's FSFFSS has S, F, F, and Limousine has four
// strokes.
INSTANTIATE_TEST_SUITE_P(Table, CarGlyphs,
                         ::testing::Values(GlyphRow{CarMark::Hatchback, "FSS", 0.74f, 0.115f},
                                           GlyphRow{CarMark::Sedan, "FSS", 0.74f, 0.115f},
                                           GlyphRow{CarMark::Suv, "FSSS", 0.72f, 0.138f},
                                           GlyphRow{CarMark::Coupe, "FSS", 0.74f, 0.115f},
                                           GlyphRow{CarMark::Convertible, "FSFFSS", 0.74f, 0.115f},
                                           GlyphRow{CarMark::Pickup, "FSSS", 0.74f, 0.115f},
                                           GlyphRow{CarMark::Limousine, "FSSSSSS", 0.74f, 0.0989f},
                                           GlyphRow{CarMark::Supercar, "FFSSS", 0.72f, 0.115f}));

TEST(CarGlyphs, AnythingElseIsACircledQuestionMarkWithoutWheels)
{
    // Unknown and a number outside the known marks must take the same fallback drawing.
    for (CarMark mark : {CarMark::Unknown, static_cast<CarMark>(42)}) {
        const DrawList list = DrawnGlyph(mark);
        EXPECT_EQ(Kinds(list), "SSF");
        EXPECT_NEAR(Bottom(list.Commands[0]), 0.9f, 1e-3f) << "the circle of radius 0.4 about the centre";
        EXPECT_NEAR(Bottom(list.Commands[2]), 0.83f, 1e-3f) << "the dot of radius 0.05 at y 0.78";
    }
}

TEST(CarMarkOf, MapsAClassIndexToItsMarkAndAnythingElseToUnknown)
{
    // Indices 0 and 7 are the ends of the class range; -1 and 8 lie just outside it and must not
    // wrap or clamp to a car.
    const std::array<std::pair<int, CarMark>, 5> rows{{{0, CarMark::Hatchback},
                                                       {7, CarMark::Supercar},
                                                       {3, CarMark::Coupe},
                                                       {-1, CarMark::Unknown},
                                                       {8, CarMark::Unknown}}};
    for (const auto& [index, mark] : rows)
        EXPECT_EQ(CarSymbolArt::MarkOf(index), mark) << index;
}

// Both rules set the colour with equal specificity, so the later one wins for an element that
// carries both classes.
constexpr std::string_view kCss = R"(
.glyph { position: absolute; font-size: 30px; color: #ff8000; }
.glyph--stamp { color: #00ff80; }
)";

TEST(CarSymbolArtBinding, PaintsInTheLabelsColourAndUnbindsForNone)
{
    Games::Testing::PaintWorld world(kCss);
    const std::array<std::string_view, 2> tileClasses{"glyph", ""};
    const std::array<std::string_view, 2> stampClasses{"glyph", "glyph--stamp"};
    auto tile = world.Add(CarSymbolArt::NewLabel(CarMark::Sedan, tileClasses));
    auto stamp = world.Add(CarSymbolArt::NewLabel(CarMark::Sedan, stampClasses));
    // The width and the colours checked below are read after this update, once both labels are in
    // the world.
    world.Update();
    EXPECT_EQ(tile->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(WheelMarkArt::BoundMark(*tile), static_cast<int>(CarMark::Sedan));
    EXPECT_FLOAT_EQ(tile->Layout().Width, 30.0f) << "fitted to its font size";
    const auto tileList = Games::Testing::PaintWorld::Record(*tile);
    const auto stampList = Games::Testing::PaintWorld::Record(*stamp);
    ASSERT_FALSE(tileList.IsEmpty());
    ASSERT_FALSE(stampList.IsEmpty());
    // A sedan's first command is its body fill, so the fill colour of command 0 is the one that
    // shows the label's text colour.
    EXPECT_TRUE(Games::Testing::SameColour(tileList.Commands[0].State.FillColor,
                                           Platform::Ui::Color::Rgba8(0xff, 0x80, 0x00)));
    EXPECT_TRUE(Games::Testing::SameColour(stampList.Commands[0].State.FillColor,
                                           Platform::Ui::Color::Rgba8(0x00, 0xff, 0x80)))
        << "the same mark differs only through its style classes";

    CarSymbolArt::Paint(tile.get(), CarMark::Sedan);
    EXPECT_EQ(WheelMarkArt::BoundMark(*tile), static_cast<int>(CarMark::Sedan))
        << "the same mark only repaints";
    // None removes the binding altogether: the bound mark becomes an empty optional and recording
    // the label yields no commands.
    CarSymbolArt::Paint(tile.get(), CarMark::None);
    EXPECT_FALSE(WheelMarkArt::BoundMark(*tile).has_value());
    EXPECT_TRUE(Games::Testing::PaintWorld::Record(*tile).IsEmpty());
    // There is nothing to compare here; the test passes if painting a null label simply returns.
    CarSymbolArt::Paint(nullptr, CarMark::Sedan);
}

} // namespace
} // namespace Casino::Games::CarRoulette
