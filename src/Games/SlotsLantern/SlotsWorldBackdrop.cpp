#include "Games/SlotsLantern/SlotsWorldBackdrop.h"

#include "Games/SlotsLantern/SlotsInks.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Color;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

// One pass of the scene over the backdrop's whole box. The renderer keeps each child's raster
// while its recording stays, so the still pass is drawn once per size and palette.
class SlotsWorldBackdrop::PassLayer final : public Platform::Ui::Element
{
public:
    PassLayer(const SlotsWorldBackdrop& backdrop, SceneLayer layer)
    {
        SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::PaintedElement::FillParent(Style());
        // The backdrop owns its passes, so it outlives every paint of theirs.
        AddPaintCallback([this, &backdrop, layer](Platform::Ui::MeshGenerationContext& context) {
            backdrop.Draw(context, layer, {Layout().X, Layout().Y});
        });
    }
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsWorldBackdropPass"; }
};

namespace {

constexpr std::array<SceneLayer, 3> Passes{SceneLayer::Under, SceneLayer::Still, SceneLayer::Over};

} // namespace

SlotsWorldBackdrop::SlotsWorldBackdrop(SlotsWorld world, std::string_view className) : _world(world)
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddClass(className);
    AddClass(WorldClass(world));
    for (size_t i = 0; i < Passes.size(); ++i) {
        _layers[i] = std::make_shared<PassLayer>(*this, Passes[i]);
        Add(_layers[i]);
    }
    // The handlers live on the element itself, so `this` never outlives them.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent& event) { OnGeometry(event.NewRect); });
    // The passes read the backdrop's inks: a new palette repaints all of them.
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { RepaintAll(); });
}

Platform::Ui::Element& SlotsWorldBackdrop::Layer(SceneLayer layer) const
{
    switch (layer) {
    case SceneLayer::Under:
        return *_layers[0];
    case SceneLayer::Over:
        return *_layers[2];
    case SceneLayer::Still:
    case SceneLayer::Whole:
    default:
        return *_layers[1];
    }
}

void SlotsWorldBackdrop::RepaintLive()
{
    _layers[0]->MarkDirtyRepaint();
    _layers[2]->MarkDirtyRepaint();
}

void SlotsWorldBackdrop::RepaintAll()
{
    MarkDirtyRepaint();
    for (const auto& layer : _layers)
        layer->MarkDirtyRepaint();
}

void SlotsWorldBackdrop::Advance(float dt)
{
    if (_clock.Advance(dt)) RepaintLive();
}

void SlotsWorldBackdrop::Charge()
{
    _clock.Charge();
    RepaintLive();
}

void SlotsWorldBackdrop::Flare(Client::Feel::HeatTier tier)
{
    if (_clock.Flare(tier)) RepaintLive();
}

void SlotsWorldBackdrop::OnGeometry(const Rect& newRect)
{
    // Sub-pixel jitter of a settling layout would otherwise repaint the whole scene each frame.
    if (!(std::abs(newRect.Width - _lastSize.X) >= 1.0f) && !(std::abs(newRect.Height - _lastSize.Y) >= 1.0f))
        return;
    _lastSize = {newRect.Width, newRect.Height};
    RepaintAll();
}

void SlotsWorldBackdrop::Draw(Platform::Ui::MeshGenerationContext& context)
{
    Draw(context, SceneLayer::Whole, {0, 0});
}

void SlotsWorldBackdrop::Draw(Platform::Ui::MeshGenerationContext& context, SceneLayer layer,
                              Vec2 offset) const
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
    const ScenePoint P{box.X - offset.X, box.Y - offset.Y, box.Width, box.Height};
    const float u = std::min(box.Width, box.Height);
    const float stroke = std::max(0.006f * u, 1.0f);
    const float lift = Lift();
    switch (SlotsWorldOrLantern(_world)) {
    case SlotsWorld::Volt77:
        DrawSubstation(p, P, u, stroke, lift, key, ground, structure, metal, mote, second, layer);
        break;
    case SlotsWorld::FruitBazaar:
        DrawBazaar(p, P, u, stroke, lift, key, ground, structure, metal, mote, second, layer);
        break;
    case SlotsWorld::RanisJewels:
        DrawVault(p, P, u, stroke, lift, key, ground, structure, metal, mote, second, layer);
        break;
    case SlotsWorld::SuperOver:
        DrawStadium(p, P, u, stroke, lift, key, ground, structure, metal, mote, second, layer);
        break;
    case SlotsWorld::DiwaliRockets:
        DrawRooftop(p, P, u, stroke, lift, key, ground, structure, metal, mote, second, layer);
        break;
    case SlotsWorld::LanternNights:
    default:
        DrawCourtyard(p, P, u, stroke, lift, key, ground, structure, metal, mote, second, layer);
        break;
    }
}

} // namespace Casino::Games::SlotsLantern
