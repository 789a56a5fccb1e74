/*
 * Paints a sheen, a shade and a thin top line over button-like elements, as a child layer that
 * fills its host. Adopt walks a tree and mounts a gloss on each matching control that has no text
 * or gloss of its own; AdoptWhenReady repeats the walk on layout changes until nothing new turns
 * up. A mounted gloss holds its host weakly, copies its corner radii on every host layout change
 * and repaints. Colours and band heights come from the gloss's own resolved style, and the bands
 * are cut to the rounded outline.
 */
#include "Client/Feel/Dress/ControlGloss.h"

#include "Client/Feel/Depth/DepthMesh.h"
#include "Client/Feel/Depth/ElevationLayer.h"
#include "Client/Feel/Depth/GlowLayer.h"
#include "Client/Feel/Depth/GradientFill.h"
#include "Client/Feel/Depth/ScrimBlur.h"
#include "Client/Feel/Dress/GameRibbon.h"
#include "Client/Feel/Dress/StageFrame.h"
#include "Client/Feel/Dress/TextElements.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::GeometryChangedEvent;
using Platform::Ui::Rect;

using Platform::Ui::Vec2;

constexpr std::string_view kGlossFragment = "gloss";
constexpr bool kVertical = true;
constexpr int kCornerSegments = 8;
// With y pointing down, angles grow clockwise on screen: 0 is right, 90 down, 180 left and 270 up.
constexpr float kLeftDeg = 180, kTopDeg = 270, kBottomDeg = 90, kQuarterDeg = 90;
constexpr float kRadPerDeg = 3.14159265358979f / 180.0f;
constexpr float kSamePointPx = 1e-3f;

// 0 for NaN, else clamped to lo..hi (hi below lo counts as lo).
float ClampBand(float value, float lo, float hi)
{
    // The negated comparison is also true for NaN, which a plain value <= lo would let through.
    if (!(value > lo)) return lo;
    return std::min(value, std::max(hi, lo));
}

// The art layers a walk never dresses, nor anything under them.
bool IsPaintedLayer(const Element& e)
{
    // typeid compares the exact dynamic type, so a class derived from one of these does not match.
    const std::type_info& t = typeid(e);
    return t == typeid(ControlGloss) || t == typeid(GradientFill) || t == typeid(GlowLayer) ||
           t == typeid(ElevationLayer) || t == typeid(ScrimBlur) || t == typeid(StageFrame) ||
           t == typeid(GameRibbon);
}

template <std::size_t N> bool HasAny(const Element& e, const std::array<std::string_view, N>& classes)
{
    return std::any_of(classes.begin(), classes.end(), [&](std::string_view c) { return e.HasClass(c); });
}

bool HasGlossChild(const Element& e)
{
    // Looks at direct children only, and matches the fragment anywhere inside a class name.
    for (const auto& child : e.Children())
        for (const std::string& c : child->Classes())
            if (c.find(kGlossFragment) != std::string::npos) return true;
    return false;
}

// The gloss's own box with its four corner radii (each clamped to half the shorter side, as the
// box painter draws them), as a convex outline running clockwise.
std::vector<Vec2> RoundedOutline(float w, float h, const std::array<float, 4>& radii)
{
    struct Corner
    {
        float Cx, Cy, StartDeg;
    };
    // For a 100 by 40 box with radii of 30 the limit is 20, so each corner gets 20. The top-left
    // arc is centred at (20, 20) and runs from (0, 20) to (20, 0).
    const float limit = std::min(w, h) / 2;
    std::array<float, 4> r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = ClampBand(radii[i], 0, limit);
    const Corner corners[] = {{r[0], r[0], kLeftDeg},
                              {w - r[1], r[1], kTopDeg},
                              {w - r[2], h - r[2], 0},
                              {r[3], h - r[3], kBottomDeg}};
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Corner& c = corners[i];
        // A square corner adds a single point; the max below then keeps its angle from dividing
        // zero by zero.
        const int steps = r[i] > 0 ? kCornerSegments : 0;
        for (int j = 0; j <= steps; ++j) {
            const float a = (c.StartDeg + kQuarterDeg * float(j) / float(std::max(steps, 1))) * kRadPerDeg;
            const Vec2 p{c.Cx + std::cos(a) * r[i], c.Cy + std::sin(a) * r[i]};
            // Skips a point that repeats the one before it, as where two arcs meet in the middle
            // of a fully rounded side.
            if (points.empty() || std::fabs(points.back().X - p.X) > kSamePointPx ||
                std::fabs(points.back().Y - p.Y) > kSamePointPx)
                points.push_back(p);
        }
    }
    return points;
}

// The part of a convex polygon on one side of a horizontal line (keepBelow: y >= lineY).
std::vector<Vec2> ClipHorizontal(const std::vector<Vec2>& polygon, float lineY, bool keepBelow)
{
    std::vector<Vec2> out;
    const auto inside = [&](Vec2 p) { return keepBelow ? p.Y >= lineY : p.Y <= lineY; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        // The edge crosses the line, so its ends differ in y and the division cannot be by zero.
        // The modulo above also covers the edge from the last point back to the first.
        if (inside(a) != inside(b)) {
            const float t = (lineY - a.Y) / (b.Y - a.Y);
            out.push_back({a.X + (b.X - a.X) * t, lineY});
        }
    }
    return out;
}

// A vertical two-colour ramp over the band y0..y1 of the outline: the same shading as a ramp
// quad across the band, cut to the rounded box so the corners stay clear.
void RoundedRamp(Platform::Ui::MeshGenerationContext& context, const std::vector<Vec2>& outline, float y0,
                 float y1, const Color& from, const Color& to)
{
    const auto band = ClipHorizontal(ClipHorizontal(outline, y0, true), y1, false);
    // An empty band is dropped here, before its height is used as a divisor in the colour ramp.
    if (band.size() < 3 || !(y1 > y0)) return;
    auto mesh = context.Allocate(band.size(), (band.size() - 2) * 3);
    if (mesh.Vertices.size() != band.size()) return;
    for (std::size_t i = 0; i < band.size(); ++i)
        mesh.Vertices[i] = {band[i], Color::Lerp(from, to, (band[i].Y - y0) / (y1 - y0))};
    // A triangle fan around vertex 0, which fills the shape because cutting a convex outline
    // leaves it convex. Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 0; i + 2 < band.size(); ++i) {
        mesh.Indices[i * 3] = 0;
        mesh.Indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
        mesh.Indices[i * 3 + 2] = static_cast<uint16_t>(i + 2);
    }
}

int Visit(Element& e)
{
    if (IsPaintedLayer(e)) return 0;
    int mounted = 0;
    if (e.HasClass(ControlGloss::GlossedClass)) {
        // Already dressed: the gloss is only reseated, in case fills were added since, and is not
        // counted as mounted.
        if (auto* gloss = e.ChildOfExactType<ControlGloss>()) gloss->TakeSeat();
    } else {
        const bool cta = HasAny(e, ControlGloss::CtaClasses);
        if (cta || HasAny(e, ControlGloss::ControlClasses)) {
            const std::string* text = TextElements::TextOf(e);
            const bool carriesText = text && !text->empty();
            // A control passed over here gets no marker class, so a later walk looks at it again.
            if (!carriesText && !HasGlossChild(e)) {
                e.AddClass(ControlGloss::GlossedClass);
                (void)ControlGloss::In(&e, cta);
                ++mounted;
            }
        }
    }
    // The copy keeps the children alive and the loop independent of the live list. It includes a
    // gloss mounted just above, which IsPaintedLayer turns away.
    const std::vector<std::shared_ptr<Element>> children(e.Children().begin(), e.Children().end());
    for (const auto& child : children)
        mounted += Visit(*child);
    return mounted;
}

} // namespace

ControlGloss::ControlGloss(bool cta) : _cta(cta)
{
    AddClass(BaseClass);
    AddClass(cta ? CtaClass : ControlClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::FillParent(Style());
    Style().SetOverflow(Platform::Ui::Overflow::Hidden);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { PaintGloss(context); });
}

ControlGloss::~ControlGloss()
{
    if (auto host = _host.lock()) host->UnregisterCallback(_hostLayoutHandler);
}

std::shared_ptr<ControlGloss> ControlGloss::In(Element* host, bool cta)
{
    if (!host) return nullptr;
    // Attaching is a separate step because weak_from_this and Self need an owning shared_ptr,
    // which does not exist yet inside the constructor.
    auto gloss = std::make_shared<ControlGloss>(cta);
    gloss->Attach(*host);
    return gloss;
}

int ControlGloss::Adopt(Element* root)
{
    return root ? Visit(*root) : 0;
}

void ControlGloss::AdoptWhenReady(Element* root, int quietPasses)
{
    if (!root) return;
    struct Watch
    {
        int Quiet = 0;
        Platform::Ui::CallbackId Handler = 0;
    };
    // Shared so that the handler can read its own id, which is known only after registration
    // returns.
    auto watch = std::make_shared<Watch>();
    // The handler lives on root, so root outlives every call of it.
    watch->Handler =
        root->RegisterCallback<GeometryChangedEvent>([root, watch, quietPasses](GeometryChangedEvent&) {
            // Only consecutive quiet passes count. With quietPasses at 2, walks that mount 3, 0,
            // 1, 0, 0 set Quiet to 0, 1, 0, 1, 2, and the fifth ends the watch.
            if (Adopt(root) == 0)
                ++watch->Quiet;
            else
                watch->Quiet = 0;
            if (watch->Quiet >= quietPasses) root->UnregisterCallback(watch->Handler);
        });
}

void ControlGloss::Attach(Element& host)
{
    if (_host.lock().get() == &host) return;
    Detach();
    // Set before TakeSeat and CopyCorners, which both find the host through this field. The
    // handler below captures a weak pointer, so the host's callback does not keep the gloss alive.
    _host = host.weak_from_this();
    std::weak_ptr<Element> self = weak_from_this();
    _hostLayoutHandler = host.RegisterCallback<GeometryChangedEvent>([self](GeometryChangedEvent&) {
        if (auto alive = self.lock()) {
            auto& gloss = static_cast<ControlGloss&>(*alive);
            gloss.CopyCorners();
            gloss.MarkDirtyRepaint();
        }
    });
    TakeSeat();
    CopyCorners();
}

void ControlGloss::Detach()
{
    // Must precede the reset: _host is the way back to the element that holds the callback.
    if (auto old = _host.lock()) old->UnregisterCallback(_hostLayoutHandler);
    _host.reset();
    _hostLayoutHandler = 0;
    RemoveFromHierarchy();
}

void ControlGloss::TakeSeat()
{
    auto host = _host.lock();
    if (!host) return;
    auto self = Self(); // keeps the gloss alive while it is out of the tree
    // Leaving first keeps the gloss out of its own count. With a GradientFill and an icon as
    // children the seat is 1, which puts the gloss after the fill and before the icon.
    if (Parent() == host.get()) host->Remove(*this);
    std::size_t seat = 0;
    const auto children = host->Children();
    while (seat < children.size() && typeid(*children[seat]) == typeid(GradientFill))
        ++seat;
    host->Insert(seat, self);
}

void ControlGloss::CopyCorners()
{
    if (auto host = _host.lock()) Platform::Ui::PaintedElement::CopyCorners(*host, *this);
}

void ControlGloss::PaintGloss(Platform::Ui::MeshGenerationContext& context)
{
    const auto style = Resolved();
    float w = style.Width(), h = style.Height();
    // Layout never makes a box smaller than its padding, and the gloss's paddings are band
    // heights, so on a small host its box can outgrow the host: paint only over the host.
    if (const auto host = _host.lock(); host && Parent() == host.get()) {
        const Rect cover = host->PaddingRect();
        w = std::min(w, cover.Width);
        h = std::min(h, cover.Height);
    }
    if (!(w > 0) || !(h > 0)) return;
    // Style properties serve as parameters: the text colour tints the sheen, the top and bottom
    // border colours tint the line and the shade, and the top, bottom and left paddings give the
    // heights of sheen, shade and line.
    const Color sheenColour = style.Color();
    const Color lineColour = style.BorderTopColor();
    const Color shadeColour = style.BorderBottomColor();
    if (DepthMesh::IsEmpty(sheenColour) && DepthMesh::IsEmpty(lineColour) && DepthMesh::IsEmpty(shadeColour))
        return;

    const float sheen = ClampBand(style.PaddingTop(), 0, h);
    // The shade gets only what the sheen leaves. At a height of 40 with paddings of 30 and 20, the
    // sheen takes 30 and the shade 10, so they never overlap.
    const float shade = ClampBand(style.PaddingBottom(), 0, h - sheen);
    const float line = ClampBand(style.PaddingLeft(), 0, h);
    const std::array<float, 4> radii{style.BorderTopLeftRadius(), style.BorderTopRightRadius(),
                                     style.BorderBottomRightRadius(), style.BorderBottomLeftRadius()};
    const bool square = std::all_of(radii.begin(), radii.end(), [](float r) { return !(r > 0); });
    const auto outline = square ? std::vector<Vec2>{} : RoundedOutline(w, h, radii);
    // Square corners are the plain ramp quad; rounded ones cut each band to the outline, since
    // the toolkit clips an element's children, never its own painting.
    const auto band = [&](float y0, float y1, const Color& from, const Color& to) {
        if (square)
            DepthMesh::LinearRamp(context, Rect{0, y0, w, y1 - y0}, from, to, kVertical);
        else
            RoundedRamp(context, outline, y0, y1, from, to);
    };
    if (sheen > 0 && !DepthMesh::IsEmpty(sheenColour)) band(0, sheen, sheenColour, sheenColour.WithAlpha(0));
    if (shade > 0 && !DepthMesh::IsEmpty(shadeColour))
        band(h - shade, h, shadeColour.WithAlpha(0), shadeColour);
    // Drawn last because it shares the top edge with the sheen and has to lie over it.
    if (line > 0 && !DepthMesh::IsEmpty(lineColour)) band(0, line, lineColour, lineColour);
}

} // namespace Casino::Client::Feel
