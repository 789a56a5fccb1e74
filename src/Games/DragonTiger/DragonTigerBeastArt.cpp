/*
 * Paints a dragon or tiger head as flat polygons laid over one another, with a few curves and
 * lines on top. A paint callback reads the content box and resolved style, builds a Palette and a
 * Fit, and hands both to a FacetPainter, which walks the static facet tables. The tables hold
 * design coordinates and colour roles, so one set serves any box size and any style. Changing the
 * beast, the geometry or the custom style marks the element dirty, and the picture is then rebuilt
 * from scratch.
 */
#include "Games/DragonTiger/DragonTigerBeastArt.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace Casino::Games::DragonTiger {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

// Names a palette entry rather than a colour, so the static tables stay valid when the style
// changes; Palette::Of resolves it at paint time.
enum class Role
{
    Hue,
    Cut,
    Eye,
    Pale,
};

// One filled polygon of a head. Points must hold at least one point, because Trace reads the first
// without a test; the path is closed for it, so the first point is not repeated at the end.
struct Facet
{
    Role Colour;
    // Handed to DepthMesh::Fade with the role's colour after Draw clamps it to 0..1.
    float Factor;
    // Asks for a stroke in the cut colour around the fill; it has no effect while the style's
    // outline width is 0.
    bool Outlined;
    std::vector<Vec2> Points;
};

// Design coordinates of the two heads, painted in this order.
const std::vector<Facet>& DragonFacets()
{
    // Later facets cover earlier ones where they overlap, so moving a row changes the picture. The
    // table is built on the first call and shared by every dragon element.
    static const std::vector<Facet> facets{
        {Role::Hue, 0.72f, true, {{66, 40}, {6, 4}, {16, 24}, {60, 54}}},
        {Role::Hue, 0.85f, true, {{96, 32}, {44, 0}, {52, 20}, {92, 48}}},
        {Role::Hue, 0.55f, true, {{30, 86}, {12, 142}, {46, 150}, {62, 104}}},
        {Role::Hue, 0.5f, true, {{46, 96}, {14, 100}, {30, 76}}},
        {Role::Hue, 0.5f, true, {{42, 72}, {12, 68}, {28, 48}}},
        {Role::Hue, 0.9f, true, {{34, 98}, {42, 52}, {74, 34}, {112, 72}, {88, 104}, {54, 108}}},
        {Role::Hue, 1.0f, true, {{60, 40}, {102, 32}, {130, 44}, {196, 62}, {150, 78}, {106, 76}, {64, 66}}},
        {Role::Hue, 0.92f, true, {{104, 88}, {188, 112}, {132, 110}, {104, 114}}},
        {Role::Pale, 0.92f, false, {{148, 78}, {152, 92}, {158, 78}}},
        {Role::Pale, 0.92f, false, {{168, 72}, {172, 86}, {177, 73}}},
        {Role::Pale, 0.8004f, false, {{150, 100}, {154, 88}, {160, 99}}},
    };
    return facets;
}

// Kept apart from the head so that Paint can draw the curve between the two and still leave the
// eye on top.
const std::vector<Facet>& DragonEye()
{
    static const std::vector<Facet> facets{
        {Role::Eye, 1.0f, false, {{76, 54}, {100, 50}, {96, 64}, {78, 64}}},
        {Role::Cut, 1.0f, false, {{86, 51}, {92, 51}, {90, 63}, {84, 63}}},
    };
    return facets;
}

const std::vector<Facet>& TigerFacets()
{
    // The head is symmetrical about x = 100, so paired facets mirror x to 200 - x: the stripe
    // point {34, 80} answers {166, 80}. Move both sides together. The eyes and the cuts across
    // them follow the head outline, which would otherwise cover them.
    static const std::vector<Facet> facets{
        {Role::Hue, 0.85f, true, {{42, 58}, {26, 6}, {76, 40}}},
        {Role::Hue, 0.85f, true, {{158, 58}, {174, 6}, {124, 40}}},
        {Role::Hue,
         1.0f,
         true,
         {{100, 164},
          {54, 146},
          {28, 108},
          {30, 62},
          {62, 36},
          {100, 28},
          {138, 36},
          {170, 62},
          {172, 108},
          {146, 146}}},
        {Role::Cut, 0.55f, false, {{72, 54}, {62, 24}, {70, 22}, {82, 52}}},
        {Role::Cut, 0.55f, false, {{94, 48}, {90, 20}, {98, 20}, {102, 48}}},
        {Role::Cut, 0.55f, false, {{128, 54}, {138, 24}, {130, 22}, {118, 52}}},
        {Role::Cut, 0.55f, false, {{34, 80}, {58, 70}, {60, 80}, {36, 88}}},
        {Role::Cut, 0.55f, false, {{32, 102}, {58, 98}, {58, 107}, {34, 110}}},
        {Role::Cut, 0.55f, false, {{40, 124}, {62, 116}, {64, 126}, {46, 133}}},
        {Role::Cut, 0.55f, false, {{166, 80}, {142, 70}, {140, 80}, {164, 88}}},
        {Role::Cut, 0.55f, false, {{168, 102}, {142, 98}, {142, 107}, {166, 110}}},
        {Role::Cut, 0.55f, false, {{160, 124}, {138, 116}, {136, 126}, {154, 133}}},
        {Role::Eye, 1.0f, false, {{52, 86}, {84, 78}, {80, 94}, {54, 96}}},
        {Role::Eye, 1.0f, false, {{148, 86}, {116, 78}, {120, 94}, {146, 96}}},
        {Role::Cut, 1.0f, false, {{66, 80}, {74, 80}, {72, 94}, {64, 94}}},
        {Role::Cut, 1.0f, false, {{134, 80}, {126, 80}, {128, 94}, {136, 94}}},
        {Role::Pale, 0.92f, false, {{100, 104}, {78, 120}, {100, 150}, {122, 120}}},
        {Role::Cut, 0.8f, false, {{100, 106}, {88, 118}, {100, 126}, {112, 118}}},
    };
    return facets;
}

// The four style colours of one paint. Paint fills it by position, so the order of the fields is
// part of its contract.
struct Palette
{
    Color Hue;
    Color Cut;
    Color Eye;
    Color Pale;

    // Hue is also the fallback for a role without a case of its own. The reference points into
    // this palette and lives no longer than it.
    [[nodiscard]] const Color& Of(Role role) const
    {
        switch (role) {
        case Role::Cut:
            return Cut;
        case Role::Eye:
            return Eye;
        case Role::Pale:
            return Pale;
        default:
            return Hue;
        }
    }
};

// Turns design coordinates into painter calls for one paint. It keeps references to the painter,
// fit and palette, so it must not outlive the Paint call that owns them.
class FacetPainter
{
public:
    FacetPainter(Painter2D& painter, const DragonTigerBeastArt::Fit& fit, const Palette& palette,
                 float outline)
        : _painter(painter), _fit(fit), _palette(palette), _outline(outline)
    {
    }

    void Draw(const std::vector<Facet>& facets) const
    {
        for (const Facet& facet : facets) {
            Trace(facet.Points);
            _painter.SetFillColor(
                DepthMesh::Fade(_palette.Of(facet.Colour), std::clamp(facet.Factor, 0.0f, 1.0f)));
            _painter.Fill();
            // Written as a negated comparison so that NaN is skipped along with zero and negative
            // widths.
            if (!facet.Outlined || !(_outline > 0)) continue;
            // The path is traced afresh for the stroke, which keeps the outline independent of the
            // path state that Fill leaves behind.
            Trace(facet.Points);
            _painter.SetStrokeColor(DepthMesh::Fade(_palette.Cut, DragonTigerBeastArt::kOutlineAlpha));
            _painter.SetLineWidth(_outline);
            _painter.Stroke();
        }
    }

    // The end and control points are design coordinates, but the width is a multiple of the
    // style's outline: a factor of 1.7 with an outline of 2 strokes 3.4 wide. The fit's scale does
    // not enter the width, so lines stay equally thick in a small or a large box.
    void Curve(const Color& colour, float widthFactor, Vec2 from, Vec2 c1, Vec2 c2, Vec2 to) const
    {
        _painter.BeginPath();
        _painter.MoveTo(_fit.At(from.X, from.Y));
        _painter.BezierCurveTo(_fit.At(c1.X, c1.Y), _fit.At(c2.X, c2.Y), _fit.At(to.X, to.Y));
        Stroke(colour, widthFactor);
    }

    void Line(const Color& colour, float widthFactor, Vec2 from, Vec2 to) const
    {
        _painter.BeginPath();
        _painter.MoveTo(_fit.At(from.X, from.Y));
        _painter.LineTo(_fit.At(to.X, to.Y));
        Stroke(colour, widthFactor);
    }

private:
    void Trace(const std::vector<Vec2>& points) const
    {
        _painter.BeginPath();
        _painter.MoveTo(_fit.At(points[0].X, points[0].Y));
        for (std::size_t i = 1; i < points.size(); ++i)
            _painter.LineTo(_fit.At(points[i].X, points[i].Y));
        _painter.ClosePath();
    }

    void Stroke(const Color& colour, float widthFactor) const
    {
        _painter.SetStrokeColor(colour);
        _painter.SetLineWidth(widthFactor * _outline);
        _painter.Stroke();
    }

    Painter2D& _painter;
    const DragonTigerBeastArt::Fit& _fit;
    const Palette& _palette;
    float _outline;
};

} // namespace

// Takes the smaller of the two ratios so neither side overflows, then splits the spare room
// evenly. A 100 x 100 box at the origin with a 200 x 152 design gives scale 0.5, offsets 0 and 12,
// and so design point (100, 76) lands on (50, 50).
DragonTigerBeastArt::Fit DragonTigerBeastArt::Fit::Of(const Platform::Ui::Rect& box, float designW,
                                                      float designH)
{
    Fit fit;
    fit._s = std::min(box.Width / designW, box.Height / designH);
    fit._ox = box.X + (box.Width - fit._s * designW) / 2;
    fit._oy = box.Y + (box.Height - fit._s * designH) / 2;
    return fit;
}

DragonTigerBeastArt::DragonTigerBeastArt()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    // The fit depends on the box and the palette on the style, so either change makes the last
    // painting stale.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

void DragonTigerBeastArt::SetBeast(DtBeast beast)
{
    if (beast == _beast) return;
    _beast = beast;
    SetTooltip(beast == DtBeast::Dragon ? "dragon" : beast == DtBeast::Tiger ? "tiger" : "");
    MarkDirtyRepaint();
}

std::shared_ptr<DragonTigerBeastArt> DragonTigerBeastArt::In(Platform::Ui::Element* host, DtBeast beast,
                                                             std::string_view modifierClass)
{
    if (host == nullptr) return nullptr;
    for (const auto& child : host->Children()) {
        // A reused child takes the new beast but keeps its classes; modifierClass is applied only
        // when the child is made here.
        if (auto art = std::dynamic_pointer_cast<DragonTigerBeastArt>(child)) {
            art->SetBeast(beast);
            return art;
        }
    }
    auto art = std::make_shared<DragonTigerBeastArt>();
    art->AddClass(kBaseClass);
    if (!modifierClass.empty()) art->AddClass(modifierClass);
    art->SetBeast(beast);
    host->Insert(0, art);
    return art;
}

void DragonTigerBeastArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    if (_beast == DtBeast::None) return;
    const Platform::Ui::Rect box = ContentRect();
    // Finiteness is tested separately because a NaN size compares false with kMinBox and would
    // otherwise reach the fit.
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= kMinBox ||
        box.Height <= kMinBox)
        return;
    const auto style = Resolved();
    // The positions must match Palette's fields: hue, cut, eye, pale.
    const Palette palette{style.Color(), style.BackgroundTintColor(), style.BorderTopColor(),
                          style.BorderRightColor()};
    if (DepthMesh::IsEmpty(palette.Hue)) return;
    const float outline = std::max(0.0f, style.BorderBottomWidth());
    Painter2D& painter = context.Painter();
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    const bool dragon = _beast == DtBeast::Dragon;
    const Fit fit = Fit::Of(box, dragon ? kDragonW : kTigerW, dragon ? kDragonH : kTigerH);
    const FacetPainter draw(painter, fit, palette, outline);
    if (dragon) {
        draw.Draw(DragonFacets());
        if (outline > 0)
            draw.Curve(DepthMesh::Fade(palette.Hue, 0.6f), 2.0f, {188, 66}, {208, 84}, {196, 126},
                       {158, 132});
        draw.Draw(DragonEye());
        return;
    }
    draw.Draw(TigerFacets());
    // The mouth and whiskers take their width from the outline, so with none there is nothing to
    // stroke.
    if (!(outline > 0)) return;
    const Color mouth = DepthMesh::Fade(palette.Cut, 0.85f);
    // Both halves leave (100, 128) with the same first control point and then mirror about x =
    // 100, 82 against 118, which joins them without a kink.
    draw.Curve(mouth, 1.7f, {100, 128}, {100, 142}, {88, 146}, {82, 138});
    draw.Curve(mouth, 1.7f, {100, 128}, {100, 142}, {112, 146}, {118, 138});
    const Color whisker = DepthMesh::Fade(palette.Hue, 0.75f);
    for (const auto& [from, to] :
         {std::pair{Vec2{78, 126}, Vec2{46, 120}}, std::pair{Vec2{80, 136}, Vec2{50, 144}},
          std::pair{Vec2{122, 126}, Vec2{154, 120}}, std::pair{Vec2{120, 136}, Vec2{150, 144}}})
        draw.Line(whisker, 1.5f, from, to);
}

} // namespace Casino::Games::DragonTiger
