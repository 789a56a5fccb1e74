/*
 * Draws six vector symbols and shows them twice, on the rim of a still prize wheel and in a
 * captioned legend. Each symbol is a function that works in unit coordinates and uses the supplied
 * map to turn them into painter positions, so the same code serves both sizes. A single table
 * pairs names with functions, and its order gives the index that the wheel and the legend pass
 * along with the function when they paint a label. The wheel itself goes through the shared stage
 * helpers for mounting, rim placement, hub and pointer.
 */
#include "Gallery/Feel/GalleryWheelMarks.h"

#include "Gallery/Feel/GalleryWheelStage.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

namespace Casino::Gallery {
using namespace Casino::Games::Wheels;

namespace {

using Platform::Ui::Element;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

constexpr std::string_view kSource = "gallery wheel marks";

// ---- The marks: symbols a prize wheel shows, drawn in the unit box ----

void Star(Painter2D& painter, const WheelMarkMap& map, float /*size*/)
{
    constexpr int kPoints = 5;
    constexpr float kOuter = 0.5f, kInner = 0.2f, kTop = -90.0f;
    painter.BeginPath();
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Corner 0 lies
    // at -90 degrees, straight up because y grows downwards, at (0.5, 0.04).
    for (int k = 0; k < 2 * kPoints; ++k) {
        const float radius = k % 2 == 0 ? kOuter : kInner;
        const float angle =
            (kTop + 180.0f / kPoints * static_cast<float>(k)) * std::numbers::pi_v<float> / 180;
        // The centre sits at 0.54 instead of 0.5 because a five-pointed star reaches less far down
        // than up. The lower tips end near 0.94, which leaves similar margins above and below.
        const Vec2 at = map(0.5f + radius * std::cos(angle), 0.54f + radius * std::sin(angle));
        if (k == 0)
            painter.MoveTo(at);
        else
            painter.LineTo(at);
    }
    painter.ClosePath();
    painter.Fill();
}

// A cut stone as a wire outline: table, girdle and the facets meeting at the point.
void Gem(Painter2D& painter, const WheelMarkMap& map, float /*size*/)
{
    painter.BeginPath();
    painter.MoveTo(map(0.3f, 0.18f));
    painter.LineTo(map(0.7f, 0.18f));
    painter.LineTo(map(0.92f, 0.38f));
    painter.LineTo(map(0.5f, 0.9f));
    painter.LineTo(map(0.08f, 0.38f));
    painter.ClosePath();
    painter.Stroke();
    // The inner lines are separate strokes laid over the closed outline; they reuse its corners
    // exactly, so the ends meet.
    WheelMarkArt::StrokeLine(painter, map(0.08f, 0.38f), map(0.92f, 0.38f));
    WheelMarkArt::StrokeLine(painter, map(0.3f, 0.18f), map(0.38f, 0.38f));
    WheelMarkArt::StrokeLine(painter, map(0.7f, 0.18f), map(0.62f, 0.38f));
    WheelMarkArt::StrokeLine(painter, map(0.38f, 0.38f), map(0.5f, 0.9f));
    WheelMarkArt::StrokeLine(painter, map(0.62f, 0.38f), map(0.5f, 0.9f));
}

// The map converts positions only. Radii are plain lengths and have to be multiplied by size, or
// the balls would not grow with the mark. FillRect takes the map itself and needs no scaling.
void Crown(Painter2D& painter, const WheelMarkMap& map, float size)
{
    painter.BeginPath();
    painter.MoveTo(map(0.18f, 0.7f));
    painter.LineTo(map(0.1f, 0.3f));
    painter.LineTo(map(0.34f, 0.5f));
    painter.LineTo(map(0.5f, 0.22f));
    painter.LineTo(map(0.66f, 0.5f));
    painter.LineTo(map(0.9f, 0.3f));
    painter.LineTo(map(0.82f, 0.7f));
    painter.ClosePath();
    painter.Fill();
    WheelMarkArt::FillRect(painter, map, 0.18f, 0.75f, 0.82f, 0.84f);
    // Each ball is centred slightly above its spike and overlaps it: the middle one spans 0.10 to
    // 0.24, and the spike ends at 0.22.
    for (const Vec2 tip : {Vec2{0.1f, 0.26f}, Vec2{0.5f, 0.17f}, Vec2{0.9f, 0.26f}})
        WheelMarkArt::FillCircle(painter, map(tip), 0.07f * size);
}

void Bell(Painter2D& painter, const WheelMarkMap& map, float size)
{
    painter.BeginPath();
    painter.MoveTo(map(0.18f, 0.74f));
    // The two curves mirror each other around x = 0.5 (0.26 against 0.74, 0.2 against 0.8). Move a
    // control point on one side and its partner has to follow.
    painter.BezierCurveTo(map(0.26f, 0.6f), map(0.2f, 0.2f), map(0.5f, 0.2f));
    painter.BezierCurveTo(map(0.8f, 0.2f), map(0.74f, 0.6f), map(0.82f, 0.74f));
    painter.ClosePath();
    painter.Fill();
    WheelMarkArt::FillRect(painter, map, 0.12f, 0.72f, 0.88f, 0.8f);
    // The clapper reaches from 0.79 to 0.95, so it just overlaps the rim that ends at 0.8; the
    // knob on top overlaps the dome in the same way.
    WheelMarkArt::FillCircle(painter, map(0.5f, 0.87f), 0.08f * size);
    WheelMarkArt::FillCircle(painter, map(0.5f, 0.16f), 0.06f * size);
}

void Cherries(Painter2D& painter, const WheelMarkMap& map, float size)
{
    // Both stalks start inside their fruit, for example at y = 0.58 where the left cherry's top is
    // at 0.54, so no gap shows between them. They meet at the point where the leaf begins.
    WheelMarkArt::StrokeLine(painter, map(0.3f, 0.58f), map(0.58f, 0.16f));
    WheelMarkArt::StrokeLine(painter, map(0.7f, 0.62f), map(0.58f, 0.16f));
    WheelMarkArt::Leaf(painter, map, {0.58f, 0.16f}, {0.86f, 0.26f}, 0.42f);
    WheelMarkArt::FillCircle(painter, map(0.28f, 0.72f), 0.18f * size);
    WheelMarkArt::FillCircle(painter, map(0.7f, 0.76f), 0.18f * size);
}

void Clover(Painter2D& painter, const WheelMarkMap& map, float size)
{
    WheelMarkArt::StrokeLine(painter, map(0.5f, 0.55f), map(0.62f, 0.92f));
    for (const Vec2 lobe : {Vec2{0.5f, 0.26f}, Vec2{0.27f, 0.5f}, Vec2{0.73f, 0.5f}})
        WheelMarkArt::FillCircle(painter, map(lobe), 0.19f * size);
    // The side lobes end at x = 0.46 and 0.54, leaving a gap in the middle; this disc closes it
    // and joins the leaves to the stalk.
    WheelMarkArt::FillCircle(painter, map(0.5f, 0.45f), 0.14f * size);
}

// Pairs the caption text with the drawing function; both refer to static data, so copies are cheap
// and stay valid.
struct Mark
{
    std::string_view Name;
    WheelMarkPath Path;
};

// A mark's position here is its index for both the wheel and the legend. Adding an entry means
// changing the array size in both places, and the legend grows with it.
const std::array<Mark, 6>& Marks()
{
    static const std::array<Mark, 6> marks{{
        {"star", &Star},
        {"gem", &Gem},
        {"crown", &Crown},
        {"bell", &Bell},
        {"cherries", &Cherries},
        {"clover", &Clover},
    }};
    return marks;
}

// ---- The wheel ----

constexpr int kSegments = 12;
// Segment inks in turn, so neighbours never share a colour.
constexpr int kInkCount = 4;
// The inner ratio goes with kHubPercent: a hub 34% of the stage wide covers a radius of 17%, which
// is 0.34 of the wheel's 50%.
constexpr float kBandInner = 0.34f, kBandOuter = 0.93f;
// The marks sit nearer the rim, where the segments are widest.
constexpr float kMarkRadius = 0.7f;
constexpr float kHubPercent = 34.0f;
constexpr int kLandedSegment = 0;
constexpr std::string_view kRimMarkStyle = "width: 30px; height: 30px; font-size: 30px; color: #ffe29a";

// Local to this file, although GalleryWheel.h declares a function with the same name and
// signature. Including that header here would make the call in BuildWheelMarks ambiguous.
void BuildWheel(Element& stage)
{
    auto wheel = WheelStage::MountWheel(stage, "wheel__gilt");
    WheelBand band;
    band.InnerRatio = kBandInner;
    band.OuterRatio = kBandOuter;
    band.Palette =
        wheel->BuildPalette({"wheel__ink--red", "wheel__ink--black", "wheel__ink--x2", "wheel__ink--x5"});
    // Works around the whole ring because 12 is a multiple of 4: segment 11 gets ink 3 beside
    // segment 0 with ink 0. With 13 segments, the last and the first would both get ink 0.
    for (int i = 0; i < kSegments; ++i)
        band.Ink.push_back(i % kInkCount);
    wheel->SetBands({band});
    wheel->Mark(0, kLandedSegment);
    wheel->SetRotationDeg(WheelElement::RotationForPosition(kLandedSegment, kSegments));

    for (int i = 0; i < kSegments; ++i) {
        // Twelve segments over six marks show each symbol twice, on opposite sides: segments 0 and
        // 6 are both stars.
        const Mark& mark = Marks()[static_cast<std::size_t>(i) % Marks().size()];
        auto label = std::make_shared<Platform::Ui::Label>(std::string(mark.Name));
        label->AddClass("wheel__rim-label");
        label->Style().SetFromText(kRimMarkStyle, kSource);
        WheelStage::PlaceOnRim(*wheel, label, i, kSegments, kMarkRadius);
        WheelMarkArt::Paint(label.get(), static_cast<int>(i % Marks().size()), mark.Path);
    }
    WheelStage::MountHub(stage, kHubPercent, "wheel__hub--gilt");
    WheelStage::MountPointer(stage);
}

// ---- The legend ----

constexpr std::string_view kCellStyle =
    "width: 76px; height: 76px; margin: 4px; align-items: center; justify-content: center; "
    "background-color: #0c111c; border-radius: 10px";
constexpr std::string_view kLegendMarkStyle = "font-size: 34px; color: #ffe29a; margin-bottom: 6px";
constexpr std::string_view kCaptionStyle = "font-size: 11px; color: #a7b0c3; white-space: nowrap";

void BuildLegend(Element& row)
{
    for (std::size_t i = 0; i < Marks().size(); ++i) {
        auto cell = std::make_shared<Element>();
        cell->Style().SetFromText(kCellStyle, kSource);
        row.Add(cell);
        // Starts without text, unlike the rim labels; the name goes into a caption of its own
        // below the symbol.
        auto glyph = std::make_shared<Platform::Ui::Label>();
        glyph->Style().SetFromText(kLegendMarkStyle, kSource);
        cell->Add(glyph);
        WheelMarkArt::Paint(glyph.get(), static_cast<int>(i), Marks()[i].Path);
        auto caption = std::make_shared<Platform::Ui::Label>(std::string(Marks()[i].Name));
        caption->Style().SetFromText(kCaptionStyle, kSource);
        cell->Add(caption);
    }
}

} // namespace

void BuildWheelMarks(Element& section)
{
    if (auto* stage = section.Q("marks-wheel-stage")) BuildWheel(*stage);
    if (auto* legend = section.Q("marks-legend")) BuildLegend(*legend);
}

} // namespace Casino::Gallery
