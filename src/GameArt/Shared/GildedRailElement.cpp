#include "GameArt/Shared/GildedRailElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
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

void StrokeRounded(Painter2D& painter, const Rect& box, float radius)
{
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, box, radius);
    painter.Stroke();
}

// The corner motif: the outer quarter of a ring round each corner's centre and a diamond inlay
// out toward the corner.
void Motif(Painter2D& painter, const Rect& rect, float cornerRadius, float gap, const Color& inlay,
           const Color& shadow, float width)
{
    if (!(gap > 0)) return;
    const float r = PainterShapes::FitCornerRadius(rect, cornerRadius);
    const float ring = std::max(gap, GildedRailElement::MotifSweep * r);
    const float reach = GildedRailElement::MotifReach * gap * kHalfSqrt2;
    const float half = GildedRailElement::MotifSize * gap;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto corner = static_cast<Platform::Ui::Corner>(i);
        const Vec2 centre = PainterShapes::CornerCentre(rect, corner, r);
        if (TableArt::Visible(shadow)) {
            const float start = PainterShapes::CornerStartDeg(corner);
            painter.BeginPath();
            painter.Arc(centre, ring, start, start + kQuarterTurn);
            painter.SetStrokeColor(shadow);
            painter.SetLineWidth(width);
            painter.Stroke();
        }
        const Vec2 diagonal = GildedRailElement::CornerDiagonal[i];
        const Vec2 diamond{centre.X + diagonal.X * reach, centre.Y + diagonal.Y * reach};
        painter.BeginPath();
        PainterShapes::TraceDiamond(painter, diamond, half, half);
        painter.SetFillColor(inlay);
        painter.Fill();
    }
}

} // namespace

GildedRailElement::GildedRailElement()
{
    AddClass(BaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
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

void GildedRailElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!(box.Width > MinField) || !(box.Height > MinField)) return;
    const auto style = Resolved();
    const Color outer = style.Color();
    const float stroke = Client::Feel::ArtLength(*this, "--rail-stroke-width");
    if (!TableArt::Visible(outer) || !(stroke > 0)) return;
    const Color shadow = style.BorderTopColor();
    const Color sheen = style.BackgroundTintColor();
    const float bandRadius = TableArt::Finite(style.BorderBottomRightRadius());
    const float band = bandRadius > 0 ? bandRadius : 0.0f;
    const float gap = std::max(TableArt::Finite(style.BorderBottomLeftRadius()), 0.0f);
    const float inset = band + gap;
    const float needed = kGapsAcross * gap + 2 * inset;
    if (!(box.Width > needed) || !(box.Height > needed)) return;

    const Rect rail{box.X + inset, box.Y + inset, box.Width - 2 * inset, box.Height - 2 * inset};
    const float radius =
        std::max(std::max(TableArt::Finite(style.BorderTopLeftRadius()), 0.0f) - inset, 0.0f);
    Painter2D& painter = context.Painter();
    painter.SetLineJoin(LineJoin::Round);
    painter.SetLineCap(LineCap::Round);
    painter.SetLineWidth(stroke);

    if (TableArt::Visible(shadow)) {
        const Rect inner{rail.X + gap, rail.Y + gap, std::max(rail.Width - 2 * gap, 0.0f),
                         std::max(rail.Height - 2 * gap, 0.0f)};
        painter.SetStrokeColor(shadow);
        StrokeRounded(painter, inner, std::max(radius - gap, 0.0f));
    }
    painter.SetStrokeColor(outer);
    StrokeRounded(painter, rail, radius);

    Motif(painter, rail, radius, gap, outer, shadow, stroke);

    if (TableArt::Visible(sheen) && band > 0) {
        const float x0 = box.X + SheenLeft * box.Width;
        const float x1 = box.X + SheenRight * box.Width;
        // The sheen bows into the band, away from the table's edge: lifted toward the edge it
        // grazed the box's top and read as a bright wire floating above the table.
        const float yEnd = box.Y + band / 2;
        const float yBow = yEnd + SheenBow * band;
        painter.BeginPath();
        painter.MoveTo({x0, yEnd});
        painter.BezierCurveTo({x0 + (x1 - x0) * kSheenNear, yBow}, {x0 + (x1 - x0) * kSheenFar, yBow},
                              {x1, yEnd});
        painter.SetStrokeColor(sheen);
        painter.SetLineWidth(std::max(stroke, kSheenWidthShare * band));
        painter.SetLineCap(LineCap::Round);
        painter.Stroke();
    }
}

} // namespace Casino::Games::Shared
