#include "GameArt/Shared/GildedRailElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <typeinfo>

namespace Casino::Games::Shared {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Table::TableArt;

namespace {

constexpr float kQuarterTurn = 90.0f;
constexpr float kHalfSqrt2 = 0.70710678f; // a unit diagonal's share on each axis
// The rail needs this many gaps beside its two insets to fit in the box.
constexpr float kGapsAcross = 4.0f;
// The sheen's control points: fractions of the way across.
constexpr float kSheenNear = 0.3f;
constexpr float kSheenFar = 0.7f;
constexpr float kSheenWidthShare = 0.3f; // of the band
// A layout position this close to a whole pixel is on it.
constexpr float kWholePixelSlack = 1e-3f;

using Part = GildedRailElement::Part;

// The rail's palette and measures from its resolved style, in the painting element's px.
struct RailLook
{
    Color Outer, Shadow, Sheen;
    float Stroke = 0, Band = 0, Gap = 0, Radius = 0;
    Rect Box;  // the rail's content box
    Rect Rail; // the outer rail's line
};

// What a part strokes of a rounded outline: all of it, or the stretch within a band or a run.
// The stretches meet where a band ends with butt ends on one line, so together they cover
// what the closed outline covers.
void StrokeRounded(Painter2D& painter, const Rect& box, float radius, Part part, float seamTop,
                   float seamBottom)
{
    painter.BeginPath();
    const float r = PainterShapes::FitCornerRadius(box, radius);
    const bool square = !(r > PainterShapes::SquareCornerRadius);
    const float x = box.X, y = box.Y, right = box.X + box.Width, bottom = box.Y + box.Height;
    const auto corner = [&](Platform::Ui::Corner c) {
        const float start = PainterShapes::CornerStartDeg(c);
        if (!square) painter.Arc(PainterShapes::CornerCentre(box, c, r), r, start, start + kQuarterTurn);
    };
    switch (part) {
    case Part::Whole:
        PainterShapes::TraceRoundedRect(painter, box, radius);
        break;
    case Part::Top:
        painter.MoveTo({x, seamTop});
        painter.LineTo({x, square ? y : y + r});
        corner(Platform::Ui::Corner::TopLeft);
        painter.LineTo({square ? right : right - r, y});
        corner(Platform::Ui::Corner::TopRight);
        painter.LineTo({right, seamTop});
        break;
    case Part::Bottom:
        painter.MoveTo({right, seamBottom});
        painter.LineTo({right, square ? bottom : bottom - r});
        corner(Platform::Ui::Corner::BottomRight);
        painter.LineTo({square ? x : x + r, bottom});
        corner(Platform::Ui::Corner::BottomLeft);
        painter.LineTo({x, seamBottom});
        break;
    case Part::Left:
        painter.MoveTo({x, seamTop});
        painter.LineTo({x, seamBottom});
        break;
    case Part::Right:
        painter.MoveTo({right, seamTop});
        painter.LineTo({right, seamBottom});
        break;
    }
    painter.Stroke();
}

// The corner motif: the outer quarter of a ring round each corner's centre and a diamond inlay
// out toward the corner; the top band holds the top two corners', the bottom band the others.
void Motif(Painter2D& painter, const RailLook& look, Part part)
{
    if (!(look.Gap > 0) || part == Part::Left || part == Part::Right) return;
    const float r = PainterShapes::FitCornerRadius(look.Rail, look.Radius);
    const float ring = std::max(look.Gap, GildedRailElement::MotifSweep * r);
    const float reach = GildedRailElement::MotifReach * look.Gap * kHalfSqrt2;
    const float half = GildedRailElement::MotifSize * look.Gap;
    const std::size_t first = part == Part::Bottom ? 2 : 0;
    const std::size_t last = part == Part::Top ? 2 : 4;
    for (std::size_t i = first; i < last; ++i) {
        const auto corner = static_cast<Platform::Ui::Corner>(i);
        const Vec2 centre = PainterShapes::CornerCentre(look.Rail, corner, r);
        if (TableArt::Visible(look.Shadow)) {
            const float start = PainterShapes::CornerStartDeg(corner);
            painter.BeginPath();
            painter.Arc(centre, ring, start, start + kQuarterTurn);
            painter.SetStrokeColor(look.Shadow);
            painter.SetLineWidth(look.Stroke);
            painter.Stroke();
        }
        const Vec2 diagonal = GildedRailElement::CornerDiagonal[i];
        const Vec2 diamond{centre.X + diagonal.X * reach, centre.Y + diagonal.Y * reach};
        painter.BeginPath();
        PainterShapes::TraceDiamond(painter, diamond, half, half);
        painter.SetFillColor(look.Outer);
        painter.Fill();
    }
}

// The rail's look for a content box, false when nothing of it is drawn (no ink, no width, a
// box too small for its insets).
bool LookOf(const GildedRailElement& rail, const Rect& box, RailLook& look)
{
    if (!(box.Width > GildedRailElement::MinField) || !(box.Height > GildedRailElement::MinField))
        return false;
    const auto style = rail.Resolved();
    look.Outer = style.Color();
    look.Stroke = Client::Feel::ArtLength(rail, "--rail-stroke-width");
    if (!TableArt::Visible(look.Outer) || !(look.Stroke > 0)) return false;
    look.Shadow = style.BorderTopColor();
    look.Sheen = style.BackgroundTintColor();
    const float bandRadius = TableArt::Finite(style.BorderBottomRightRadius());
    look.Band = bandRadius > 0 ? bandRadius : 0.0f;
    look.Gap = std::max(TableArt::Finite(style.BorderBottomLeftRadius()), 0.0f);
    const float inset = look.Band + look.Gap;
    const float needed = kGapsAcross * look.Gap + 2 * inset;
    if (!(box.Width > needed) || !(box.Height > needed)) return false;
    look.Box = box;
    look.Rail = {box.X + inset, box.Y + inset, box.Width - 2 * inset, box.Height - 2 * inset};
    look.Radius = std::max(std::max(TableArt::Finite(style.BorderTopLeftRadius()), 0.0f) - inset, 0.0f);
    return true;
}

RailLook Shifted(RailLook look, Vec2 by)
{
    look.Box.X -= by.X;
    look.Box.Y -= by.Y;
    look.Rail.X -= by.X;
    look.Rail.Y -= by.Y;
    return look;
}

void Draw(Painter2D& painter, const RailLook& look, Part part, float seamTop, float seamBottom)
{
    const Rect& rail = look.Rail;
    const float gap = look.Gap;
    painter.SetLineJoin(LineJoin::Round);
    // A closed outline has no ends; the stretches of one end butt to butt where they meet.
    painter.SetLineCap(part == Part::Whole ? LineCap::Round : LineCap::Butt);
    painter.SetLineWidth(look.Stroke);

    if (TableArt::Visible(look.Shadow)) {
        const Rect inner{rail.X + gap, rail.Y + gap, std::max(rail.Width - 2 * gap, 0.0f),
                         std::max(rail.Height - 2 * gap, 0.0f)};
        painter.SetStrokeColor(look.Shadow);
        StrokeRounded(painter, inner, std::max(look.Radius - gap, 0.0f), part, seamTop, seamBottom);
    }
    painter.SetStrokeColor(look.Outer);
    StrokeRounded(painter, rail, look.Radius, part, seamTop, seamBottom);

    painter.SetLineCap(LineCap::Round);
    Motif(painter, look, part);

    const Rect& box = look.Box;
    const float band = look.Band;
    if (TableArt::Visible(look.Sheen) && band > 0 && (part == Part::Whole || part == Part::Top)) {
        const float x0 = box.X + GildedRailElement::SheenLeft * box.Width;
        const float x1 = box.X + GildedRailElement::SheenRight * box.Width;
        // The sheen bows into the band, away from the table's edge: lifted toward the edge it
        // grazed the box's top and read as a bright wire floating above the table.
        const float yEnd = box.Y + band / 2;
        const float yBow = yEnd + GildedRailElement::SheenBow * band;
        painter.BeginPath();
        painter.MoveTo({x0, yEnd});
        painter.BezierCurveTo({x0 + (x1 - x0) * kSheenNear, yBow}, {x0 + (x1 - x0) * kSheenFar, yBow},
                              {x1, yEnd});
        painter.SetStrokeColor(look.Sheen);
        painter.SetLineWidth(std::max(look.Stroke, kSheenWidthShare * band));
        painter.SetLineCap(LineCap::Round);
        painter.Stroke();
    }
}

bool OnWholePixel(float value)
{
    return std::abs(value - std::round(value)) < kWholePixelSlack;
}

// One of the rail's four parts: a child of the rail that records its stretch of the rail. Its
// own box is a pixel at a corner of its stretch (the raster is what the stretch inks), so that
// the bottom band moves with the rail's bottom edge and the top band never moves.
class RailPartElement final : public Platform::Ui::Element
{
public:
    explicit RailPartElement(Part part) : _part(part)
    {
        SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto& style = Style();
        style.SetPosition(Platform::Ui::Position::Absolute);
        style.SetWidth(Platform::Ui::Length::Px(1));
        style.SetHeight(Platform::Ui::Length::Px(1));
        if (part == Part::Right)
            style.SetRight(Platform::Ui::Length::Px(0));
        else
            style.SetLeft(Platform::Ui::Length::Px(0));
        if (part == Part::Bottom)
            style.SetBottom(Platform::Ui::Length::Px(0));
        else
            style.SetTop(Platform::Ui::Length::Px(0));
        AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { PaintPart(context); });
    }
    [[nodiscard]] std::string_view TypeName() const override { return "GildedRailPart"; }

private:
    void PaintPart(Platform::Ui::MeshGenerationContext& context)
    {
        const auto* rail = dynamic_cast<const GildedRailElement*>(Parent());
        if (rail == nullptr) return;
        const Rect mine = WorldBound(), its = rail->WorldBound();
        rail->PaintPart(context, _part, {mine.X - its.X, mine.Y - its.Y});
    }

    Part _part;
};

} // namespace

GildedRailElement::GildedRailElement()
{
    AddClass(BaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    constexpr std::array<Part, 4> kParts{Part::Top, Part::Bottom, Part::Left, Part::Right};
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        _parts[i] = std::make_shared<RailPartElement>(kParts[i]);
        Add(_parts[i]);
    }
}

std::shared_ptr<GildedRailElement> GildedRailElement::In(Platform::Ui::Element* felt)
{
    if (felt == nullptr) return nullptr;
    if (auto* existing = felt->ChildOfExactType<GildedRailElement>())
        return std::static_pointer_cast<GildedRailElement>(existing->Self());
    auto rail = std::make_shared<GildedRailElement>();
    const auto* first = felt->ChildAt(0);
    const bool artFirst = first != nullptr && typeid(*first) == typeid(Table::FeltArtElement);
    felt->Insert(artFirst ? 1 : 0, rail);
    return rail;
}

void GildedRailElement::SetLit(bool on)
{
    EnableClass(kLitClass, on);
}

bool GildedRailElement::Lit() const
{
    return HasClass(kLitClass);
}

void GildedRailElement::SetWhole(bool whole)
{
    if (whole == _whole) return;
    _whole = whole;
    MarkDirtyRepaint();
}

bool GildedRailElement::Splits(float& seamTop, float& seamBottom) const
{
    const Rect box = ContentRect();
    if (_whole || !(box.Height >= PartsMinHeight)) return false;
    RailLook look;
    if (!LookOf(*this, box, look)) return false;
    // Each band holds its corners' arcs, rings and diamonds (and the top one the sheen).
    const float r = PainterShapes::FitCornerRadius(look.Rail, look.Radius);
    const float ring = look.Gap > 0 ? std::max(look.Gap, MotifSweep * r) : 0.0f;
    const float depth = std::ceil(look.Band + look.Gap + r + ring + look.Stroke + SeamMarginPx);
    seamTop = box.Y + depth;
    seamBottom = box.Y + box.Height - depth;
    // Where the bands end the stretches meet, which must be a pixel row's edge for their
    // pixels to add up to one raster's.
    // FIXME: checked in layout px, so a fractional screen scale (1.5) could still put a seam
    // inside a device row; the desktop's scales are whole.
    const Rect world = WorldBound();
    return seamBottom - seamTop >= 1 && OnWholePixel(world.Y + box.Y) && OnWholePixel(box.Height);
}

void GildedRailElement::PaintPart(Platform::Ui::MeshGenerationContext& context, Part part, Vec2 offset) const
{
    float seamTop = 0, seamBottom = 0;
    const bool inParts = Splits(seamTop, seamBottom);
    if (inParts != (part != Part::Whole)) return;
    RailLook look;
    if (!LookOf(*this, ContentRect(), look)) return;
    Draw(context.Painter(), Shifted(look, offset), part, seamTop - offset.Y, seamBottom - offset.Y);
}

void GildedRailElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // The parts read this rail's style and box: whatever repaints the rail (a resize, the lit
    // fade's every step) repaints them, and one whose drawing came out the same keeps its raster.
    for (const auto& part : _parts)
        part->MarkDirtyRepaint();
    float seamTop = 0, seamBottom = 0;
    _inParts = Splits(seamTop, seamBottom);
    PaintPart(context, Part::Whole, {0, 0});
}

} // namespace Casino::Games::Shared
