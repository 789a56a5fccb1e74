/*
 * Paints a two-colour gradient as an absolutely placed child that fills its host and ignores
 * picking. SetRamp only swaps a style class; PaintFill reads the colours from the resolved style,
 * so a style change is answered with a repaint. Attach makes the fill the host's first child and
 * listens to the host's layout, copying its corner radii before each repaint. The host is held
 * weakly, and Detach or the destructor removes the listener.
 */
#include "Client/Feel/GradientFill.h"

#include "Client/Feel/DepthMesh.h"
#include "Client/Feel/MeshClip.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::PropertyId;

constexpr std::array<PropertyId, 4> kCorners{PropertyId::BorderTopLeftRadius, PropertyId::BorderTopRightRadius,
                                             PropertyId::BorderBottomRightRadius, PropertyId::BorderBottomLeftRadius};

float NotBelowZero(float v)
{
    // std::max(v, 0) alone would hand back NaN, since comparing with NaN is false, and would let
    // infinity through; both become 0 here.
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

GradientFill::GradientFill(GradientRamp ramp, GradientShape shape) : _shape(shape)
{
    AddClass(BaseClass);
    SetRamp(ramp);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto& style = Style();
    style.SetPosition(Platform::Ui::Position::Absolute);
    style.SetLeft(Length::Px(0));
    style.SetTop(Length::Px(0));
    style.SetRight(Length::Px(0));
    style.SetBottom(Length::Px(0));
    style.SetOverflow(Platform::Ui::Overflow::Hidden);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { PaintFill(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](auto&) { MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>([this](auto&) { MarkDirtyRepaint(); });
}

GradientFill::~GradientFill()
{
    // The host's listener captures a raw this, so it must be gone before the fill is.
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
    for (const std::string_view c : Ramps) RemoveClass(c);
    // Clamping keeps the index valid for a value outside the enum: -1 takes the first class and
    // anything past the end takes the last.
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
    if (!host || host == Host()) return;
    // Taken before Detach, which may drop the tree's last reference to the fill. The fill must
    // already be owned by a shared_ptr, as In arranges, or shared_from_this throws.
    const auto self = shared_from_this();
    Detach();
    _host = host->weak_from_this();
    _onHostLayout = host->RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](auto&) {
        MatchCorners();
        MarkDirtyRepaint();
    });
    // Index 0 puts the fill before the host's other children, so they are drawn over it.
    host->Insert(0, self);
    MatchCorners();
}

void GradientFill::Detach()
{
    // Keeps the fill alive until the method ends, even if leaving the hierarchy releases its last
    // other owner.
    const auto keep = weak_from_this().lock();
    if (const auto host = _host.lock()) host->UnregisterCallback(_onHostLayout);
    _onHostLayout = 0;
    _host.reset();
    RemoveFromHierarchy();
}

void GradientFill::MatchCorners()
{
    const auto host = _host.lock();
    if (!host) return;
    const auto hostStyle = host->Resolved();
    const std::array<float, 4> radii{hostStyle.BorderTopLeftRadius(), hostStyle.BorderTopRightRadius(),
                                     hostStyle.BorderBottomRightRadius(), hostStyle.BorderBottomLeftRadius()};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Platform::Ui::StyleValue value(Length::Px(NotBelowZero(radii[i])));
        const Platform::Ui::StyleValue* current = Style().Get(kCorners[i]);
        // Rewriting an equal value would restyle the fill on every layout pass.
        if (!current || *current != value) Style().Set(kCorners[i], value);
    }
}

void GradientFill::PaintFill(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect box = ContentRect();
    // Written as negated comparisons so that a NaN size is rejected too.
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = Resolved();
    const Color text = style.Color();
    const Color tint = style.BackgroundTintColor();
    if (DepthMesh::IsEmpty(text) && DepthMesh::IsEmpty(tint)) return;
    const auto host = _host.lock();
    const Color hostBack = host ? host->Resolved().BackgroundColor() : Color::Clear();
    Color start = text;
    // A missing end borrows the host's background or, failing that, the other end's colour at
    // alpha 0. With no text colour, a red tint and a host without background, the ramp runs from
    // transparent red to red, so only the alpha changes.
    if (DepthMesh::IsEmpty(start)) start = DepthMesh::IsEmpty(hostBack) ? tint.WithAlpha(0) : hostBack;
    Color end = tint;
    // The early return guarantees that text or tint is visible, so at most one of the two
    // fallbacks runs.
    if (DepthMesh::IsEmpty(end)) end = DepthMesh::IsEmpty(hostBack) ? start.WithAlpha(0) : hostBack;

    // Drawn aside first, then cut to the box's rounded outline: radial rings reach past the box.
    Platform::Ui::DrawList scratch;
    Platform::Ui::MeshGenerationContext aside(context.VisualElement(), scratch);
    switch (_shape) {
        case GradientShape::Horizontal: DepthMesh::LinearRamp(aside, box, start, end, false); break;
        case GradientShape::Radial: DepthMesh::RadialRamp(aside, box, RadialFocus, start, end); break;
        case GradientShape::Vertical:
        default: DepthMesh::LinearRamp(aside, box, start, end, true); break;
    }
    const std::array<float, 4> radii{style.BorderTopLeftRadius(), style.BorderTopRightRadius(),
                                     style.BorderBottomRightRadius(), style.BorderBottomLeftRadius()};
    MeshClip::Into(context, scratch, MeshClip::RoundedBox(box, radii, DepthMesh::RoundedSegments));
}

}  // namespace Casino::Client::Feel
