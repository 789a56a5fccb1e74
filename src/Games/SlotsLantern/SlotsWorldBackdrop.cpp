#include "Games/SlotsLantern/SlotsWorldBackdrop.h"

#include "Games/SlotsLantern/SlotsInks.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Color;
using Platform::Ui::Rect;

SlotsWorldBackdrop::SlotsWorldBackdrop(SlotsWorld world, std::string_view className) : _world(world)
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddClass(className);
    AddClass(WorldClass(world));
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
    // The handlers live on the element itself, so `this` never outlives them.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent& event) { OnGeometry(event.NewRect); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

void SlotsWorldBackdrop::Advance(float dt)
{
    if (_clock.Advance(dt)) MarkDirtyRepaint();
}

void SlotsWorldBackdrop::Charge()
{
    _clock.Charge();
    MarkDirtyRepaint();
}

void SlotsWorldBackdrop::Flare(Client::Feel::HeatTier tier)
{
    if (_clock.Flare(tier)) MarkDirtyRepaint();
}

void SlotsWorldBackdrop::OnGeometry(const Rect& newRect)
{
    // Sub-pixel jitter of a settling layout would otherwise repaint the whole scene each frame.
    if (!(std::abs(newRect.Width - _lastSize.X) >= 1.0f) && !(std::abs(newRect.Height - _lastSize.Y) >= 1.0f))
        return;
    _lastSize = {newRect.Width, newRect.Height};
    MarkDirtyRepaint();
}

void SlotsWorldBackdrop::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0) || !std::isfinite(box.Width) || !std::isfinite(box.Height))
        return;
    const SlotsInks inks = SlotsInks::Of(Resolved());
    const Color& key = inks.Metal;
    const Color& ground = inks.Shade;
    const Color& structure = inks.Highlight;
    const Color& metal = inks.Lamp;
    const Color& mote = inks.Glow;
    const Color& second = inks.Second;
    // Before the sheet applies every ink is transparent: nothing to show yet.
    if (!(key.A > 0) && !(ground.A > 0) && !(structure.A > 0)) return;

    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    const ScenePoint P{box.X, box.Y, box.Width, box.Height};
    const float u = std::min(box.Width, box.Height);
    const float stroke = std::max(0.006f * u, 1.0f);
    const float lift = Lift();
    switch (SlotsWorldOrLantern(_world)) {
    case SlotsWorld::Volt77:
        DrawSubstation(p, P, u, stroke, lift, key, ground, structure, metal, mote, second);
        break;
    case SlotsWorld::FruitBazaar:
        DrawBazaar(p, P, u, stroke, lift, key, ground, structure, metal, mote, second);
        break;
    case SlotsWorld::RanisJewels:
        DrawVault(p, P, u, stroke, lift, key, ground, structure, metal, mote, second);
        break;
    case SlotsWorld::SuperOver:
        DrawStadium(p, P, u, stroke, lift, key, ground, structure, metal, mote, second);
        break;
    case SlotsWorld::DiwaliRockets:
        DrawRooftop(p, P, u, stroke, lift, key, ground, structure, metal, mote, second);
        break;
    case SlotsWorld::LanternNights:
    default:
        DrawCourtyard(p, P, u, stroke, lift, key, ground, structure, metal, mote, second);
        break;
    }
}

} // namespace Casino::Games::SlotsLantern
