/*
 * Draws a wheel's hub as flat vector layers inside its own box. The constructor stretches the
 * element over its parent and wires Paint as the paint callback, and In finds or creates the hub
 * under a host. Paint takes its colours from the element's resolved style on each run and lays the
 * parts from back to front: raked disc, ticks, grooves, cap, cap highlight. Radii are fractions of
 * half the box's shorter side, so the hub stays round in a box that is not square.
 */
#include "GameArt/Wheels/HubMachineElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Wheels/DressMesh.h"
#include "GameArt/Wheels/WheelChrome.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Wheels {

using Platform::Ui::Color;
using Platform::Ui::Vec2;

namespace {

constexpr float kHalf = 0.5f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// 36 ticks give a step of 10 degrees.
constexpr float kTickStepDeg = 360.0f / static_cast<float>(HubMachineElement::TickCount);
// The light sits on the diagonal, so a move toward it is this much along each axis.
constexpr float kDiagonal = 0.7071f;

bool Visible(const Color& colour)
{
    return WheelChrome::IsVisible(colour);
}

void FillDisc(Platform::Ui::Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    painter.BeginPath();
    Platform::Ui::PainterShapes::AddCircle(painter, centre, radius);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace

HubMachineElement::HubMachineElement()
{
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

// Repeated calls are cheap: once a hub is found it is returned as it stands, and className is then
// ignored.
HubMachineElement* HubMachineElement::In(Platform::Ui::Element* host, std::string_view className)
{
    if (!host) return nullptr;
    Platform::Ui::Element* container = host->ContentContainer();
    if (auto* existing = container->ChildOfExactType<HubMachineElement>()) return existing;
    auto hub = std::make_shared<HubMachineElement>();
    if (!className.empty()) hub->AddClass(className);
    // Taken before the move below, which leaves hub empty.
    HubMachineElement* raw = hub.get();
    host->Insert(0, std::move(hub));
    return raw;
}

void HubMachineElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect layout = Layout();
    const float w = layout.Width, h = layout.Height;
    // Written as negated tests so that a NaN size is rejected as well as zero.
    if (!(w > 0) || !(h > 0)) return;
    const Vec2 centre{w * kHalf, h * kHalf};
    const float r = std::min(w, h) * kHalf;
    const auto style = Resolved();
    const Color lit = style.BorderTopColor();
    const Color shade = style.BorderBottomColor();
    const float width = Client::Feel::ArtLength(*this, "--hub-line-width");
    Platform::Ui::Painter2D& painter = context.Painter();

    // One visible tone is enough, since the disc blends from one to the other.
    if (Visible(lit) || Visible(shade))
        DressMesh::RakedDisc(context, centre, r, DiscArcs, LightAngle, shade, lit);

    const Color tickColour = style.BackgroundTintColor();
    // The outer tick circle must leave room between ticks. Its pitch is 2 pi x 0.94r / 36, about
    // 0.164r, so with a width of 1 the ticks appear from a radius of roughly 12.2.
    if (Visible(tickColour) && width > 0 &&
        kTwoPi * TickOuter * r / static_cast<float>(TickCount) >= MinTickPitch * width) {
        painter.BeginPath();
        for (int i = 0; i < TickCount; ++i) {
            const float a = kTickStepDeg * static_cast<float>(i) * kDegToRad;
            const Vec2 dir{std::cos(a), std::sin(a)};
            painter.MoveTo(centre + dir * (TickInner * r));
            painter.LineTo(centre + dir * (TickOuter * r));
        }
        painter.SetStrokeColor(tickColour);
        painter.SetLineWidth(width);
        painter.SetLineCap(Platform::Ui::LineCap::Butt);
        painter.Stroke();
    }

    const Color groove = style.Color();
    if (Visible(groove) && width > 0) {
        painter.BeginPath();
        // The outermost groove has the same ratio as TickOuter, so it runs along the outer ends of
        // the ticks.
        for (const float ratio : GrooveRatios)
            Platform::Ui::PainterShapes::AddCircle(painter, centre, ratio * r);
        painter.SetStrokeColor(groove);
        painter.SetLineWidth(width);
        painter.SetLineJoin(Platform::Ui::LineJoin::Round);
        painter.Stroke();
    }

    const Color cap = style.BorderLeftColor();
    if (Visible(cap)) FillDisc(painter, centre, CapRadius * r, cap);

    if (Visible(lit)) {
        // The highlight moves up and left by about 0.059r on each axis, 0.084r along the diagonal.
        // With its own radius of 0.11r it reaches 0.194r from the centre, just inside the cap's
        // 0.2r.
        const float shift = CapRadius * r * CapHighlightOffset * kDiagonal;
        FillDisc(painter, {centre.X - shift, centre.Y - shift}, CapHighlightRadius * r, lit);
    }
}

} // namespace Casino::Games::Wheels
