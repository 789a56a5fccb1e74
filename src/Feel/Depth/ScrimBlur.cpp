/*
 * Paints a darkening ramp over its box, then halos around a tracked panel, then grain on top.
 * SetPanel subscribes to the panel's layout changes so that the halo is repainted where the panel
 * now stands. The panel is held weakly: the scrim doesn't keep it alive, and once it is gone the
 * ramp and grain are painted without a halo.
 */
#include "Feel/Depth/ScrimBlur.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Core/Random.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Rect;

constexpr float kTopAlpha = 0.55f;
constexpr float kBottomAlpha = 0.85f;
constexpr float kDefaultReachShare = 0.06f; // of the box's smaller side
constexpr float kOuterHaloReach = 2.0f;
constexpr float kOuterHaloAlpha = 0.45f;
constexpr float kInnerHaloAlpha = 0.65f;
constexpr float kRimReach = 0.35f;
constexpr float kGrainMinAlpha = 0.35f;
constexpr float kGrainAlphaSpan = 0.65f;
constexpr float kGrainRadius = 1.5f;
constexpr int kGrainSegments = 8;

float NotBelowZero(float v)
{
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

} // namespace

ScrimBlur::ScrimBlur()
{
    AddClass(BaseClass);
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { PaintScrim(context); });
}

ScrimBlur::~ScrimBlur()
{
    // The panel's callback captures this, so it has to be removed while the panel still lives; a
    // dead panel needs nothing.
    if (const auto panel = _panel.lock()) panel->UnregisterCallback(_onPanelLayout);
}

std::shared_ptr<ScrimBlur> ScrimBlur::Under(Element* layer, Element* panel)
{
    if (!layer) return nullptr;
    auto scrim = std::make_shared<ScrimBlur>();
    // Index 0 puts the scrim before the layer's other children, so it lies beneath them.
    layer->Insert(0, scrim);
    scrim->SetPanel(panel);
    return scrim;
}

// The panel must be owned by a shared_ptr, as weak_from_this is the only link kept for
// unsubscribing later. The old callback is dropped before the new id overwrites its own; passing
// null just stops tracking.
void ScrimBlur::SetPanel(Element* panel)
{
    if (panel == Panel()) return;
    if (const auto old = _panel.lock()) old->UnregisterCallback(_onPanelLayout);
    _onPanelLayout = 0;
    _panel.reset();
    if (panel) {
        _panel = panel->weak_from_this();
        _onPanelLayout = panel->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            [this](auto&) { MarkDirtyRepaint(); });
    }
    MarkDirtyRepaint();
}

const std::array<ScrimBlur::GrainSpeck, ScrimBlur::GrainCount>& ScrimBlur::Grain()
{
    // Built once, on the first call, and shared by all scrims. Each speck draws X, Y, then alpha,
    // so changing that order changes the pattern.
    static const auto grain = [] {
        std::array<GrainSpeck, GrainCount> specks{};
        Platform::Random random(GrainSeed);
        for (GrainSpeck& s : specks) {
            s.X = static_cast<float>(random.NextDouble());
            s.Y = static_cast<float>(random.NextDouble());
            s.A = kGrainMinAlpha + kGrainAlphaSpan * static_cast<float>(random.NextDouble());
        }
        return specks;
    }();
    return grain;
}

void ScrimBlur::PaintScrim(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = Resolved();
    Color c;
    // With no scrim colour nothing is painted at all, halo and grain included.
    if (!DepthMesh::FirstResolved(c, {style.Color(), style.BackgroundColor()})) return;
    DepthMesh::LinearRamp(context, box, DepthMesh::Fade(c, kTopAlpha), DepthMesh::Fade(c, kBottomAlpha),
                          true);

    if (const auto panel = _panel.lock()) {
        // The halo is drawn in the scrim's coordinates, so the panel's own bounds must be
        // converted first.
        const Rect r = panel->ChangeCoordinatesTo(*this, panel->LocalBound());
        // Skips a panel with no usable layout yet, or one wholly above or below the box, such as a
        // sheet slid out past the bottom edge.
        const bool placed = std::isfinite(r.X) && std::isfinite(r.Y) && r.Width > 0 && r.Height > 0 &&
                            r.Bottom() > box.Y && r.Y < box.Bottom();
        if (placed) {
            float reach = NotBelowZero(style.BorderTopLeftRadius());
            // In a 400 by 800 box with no radius set, reach is 0.06 * 400 = 24, giving an outer
            // halo of 48, an inner one of 24 and a rim of 8.4.
            if (!(reach > 0)) reach = kDefaultReachShare * std::min(box.Width, box.Height);
            const float radius = NotBelowZero(panel->Resolved().BorderTopLeftRadius());
            // The widest and faintest halo goes first, so the tighter ones build up over it
            // towards the panel's edge.
            DepthMesh::FeatheredRounded(context, r, radius, reach * kOuterHaloReach,
                                        DepthMesh::Fade(c, kOuterHaloAlpha), false);
            DepthMesh::FeatheredRounded(context, r, radius, reach, DepthMesh::Fade(c, kInnerHaloAlpha),
                                        false);
            const Color rim = style.BorderTopColor();
            if (!DepthMesh::IsEmpty(rim))
                DepthMesh::FeatheredRounded(context, r, radius, reach * kRimReach, rim, false);
        }
    }

    // Grain is optional and comes last, so this return skips nothing else.
    const Color tint = style.BackgroundTintColor();
    if (DepthMesh::IsEmpty(tint)) return;
    for (const GrainSpeck& s : Grain()) {
        const Platform::Ui::Vec2 centre{box.X + box.Width * s.X, box.Y + box.Height * s.Y};
        // Speck positions scale with the box, but their radius stays at 1.5.
        const auto ring = DepthMesh::Ellipse(centre, kGrainRadius, kGrainRadius, kGrainSegments);
        const Color ink = DepthMesh::Fade(tint, s.A);
        DepthMesh::Fan(context, ring, centre, ink, ink);
    }
}

} // namespace Casino::Client::Feel
