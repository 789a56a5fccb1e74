/*
 * Paints a two-colour ramp across a host's box from inside it. Attach ties the two together: the
 * fill keeps a weak reference to the host and registers a layout callback there that copies the
 * corners and repaints. That callback captures this, so both Detach and the destructor must take
 * it off the host. PaintFill settles the end colours at draw time, draws the ramp into a scratch
 * list and clips that to the rounded box.
 */
#include "Feel/Depth/GradientFill.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Depth/MeshClip.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <array>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::PaintedElement;

} // namespace

GradientFill::GradientFill(GradientRamp ramp, GradientShape shape) : _shape(shape)
{
    AddClass(BaseClass);
    SetRamp(ramp);
    PaintedElement::FillParent(Style());
    Style().SetOverflow(Platform::Ui::Overflow::Hidden);
    PaintedElement::Wire(*this, [this](Platform::Ui::MeshGenerationContext& context) { PaintFill(context); });
}

GradientFill::~GradientFill()
{
    if (const auto host = _host.lock()) host->UnregisterCallback(_onHostLayout);
}

std::shared_ptr<GradientFill> GradientFill::In(Element* host, GradientRamp ramp, GradientShape shape)
{
    auto fill = std::make_shared<GradientFill>(ramp, shape);
    fill->Attach(host);
    return fill;
}

void GradientFill::SetRamp(GradientRamp ramp)
{
    if (ramp == _ramp) return;
    _ramp = ramp;
    for (const std::string_view c : Ramps)
        RemoveClass(c);
    const int index = std::clamp(static_cast<int>(ramp), 0, static_cast<int>(Ramps.size()) - 1);
    AddClass(Ramps[static_cast<std::size_t>(index)]);
    MarkDirtyRepaint();
}

void GradientFill::SetShape(GradientShape shape)
{
    if (shape == _shape) return;
    _shape = shape;
    MarkDirtyRepaint();
}

void GradientFill::Attach(Element* host)
{
    // Attaching again to the current host ends here, so no second callback is registered.
    if (!host || host == Host()) return;
    // Holds the fill across Detach, where leaving the old parent could drop the last other
    // reference. It also requires a shared_ptr owner already, so Attach can't be called from the
    // constructor.
    const auto self = shared_from_this();
    Detach();
    _host = host->weak_from_this();
    _onHostLayout = host->RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](auto&) {
        MatchCorners();
        MarkDirtyRepaint();
    });
    host->Insert(0, self);
    // The callback fires only on a later geometry change, so the corners are copied once now.
    MatchCorners();
}

void GradientFill::Detach()
{
    // Unlike shared_from_this, this gives null instead of throwing when no shared_ptr owns the
    // fill.
    const auto keep = weak_from_this().lock();
    if (const auto host = _host.lock()) host->UnregisterCallback(_onHostLayout);
    _onHostLayout = 0;
    _host.reset();
    RemoveFromHierarchy();
}

void GradientFill::MatchCorners()
{
    if (const auto host = _host.lock()) PaintedElement::CopyCorners(*host, *this);
}

void GradientFill::PaintFill(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect box = ContentRect();
    // The negated form also turns away a NaN size.
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = Resolved();
    const Color text = style.Color();
    const Color tint = style.BackgroundTintColor();
    // Past this test at least one end has a colour, so the fallbacks below always have something
    // to fade from.
    if (DepthMesh::IsEmpty(text) && DepthMesh::IsEmpty(tint)) return;
    const auto host = _host.lock();
    const Color hostBack = host ? host->Resolved().BackgroundColor() : Color::Clear();
    Color start = text;
    if (DepthMesh::IsEmpty(start)) start = DepthMesh::IsEmpty(hostBack) ? tint.WithAlpha(0) : hostBack;
    Color end = tint;
    // Fading start itself keeps its hue along the ramp: an opaque red start with nothing else set
    // runs to transparent red, not to transparent black.
    if (DepthMesh::IsEmpty(end)) end = DepthMesh::IsEmpty(hostBack) ? start.WithAlpha(0) : hostBack;

    // Drawn aside first, then cut to the box's rounded outline: radial rings reach past the box.
    Platform::Ui::DrawList scratch;
    Platform::Ui::MeshGenerationContext aside(context.VisualElement(), scratch);
    switch (_shape) {
    case GradientShape::Horizontal:
        DepthMesh::LinearRamp(aside, box, start, end, false);
        break;
    case GradientShape::Radial:
        DepthMesh::RadialRamp(aside, box, RadialFocus, start, end);
        break;
    case GradientShape::Vertical:
    default:
        DepthMesh::LinearRamp(aside, box, start, end, true);
        break;
    }
    const std::array<float, 4> radii{style.BorderTopLeftRadius(), style.BorderTopRightRadius(),
                                     style.BorderBottomRightRadius(), style.BorderBottomLeftRadius()};
    MeshClip::Into(context, scratch, DepthMesh::Outline(box, radii, DepthMesh::RoundedSegments));
}

} // namespace Casino::Client::Feel
