#include "Games/SlotsLantern/SlotsWorldBackdrop.h"

#include "Games/SlotsLantern/SlotsInks.h"
#include "Games/SlotsLantern/SlotsLitPieces.h"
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
    // A pass, or with a tower the floodlight beam of that tower, drawn at full strength: the
    // backdrop fades it to the light's level through the layer's opacity.
    PassLayer(const SlotsWorldBackdrop& backdrop, SceneLayer layer, int tower = -1)
    {
        SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::PaintedElement::FillParent(Style());
        // The moving passes are shown by pieces, so a repaint composes only the lamps and motes
        // that moved, not the whole scene beneath them.
        if (tower < 0 && layer != SceneLayer::Still)
            _pieces = std::make_unique<SlotsLitPieces>(*this, PieceCount);
        // The backdrop owns its passes, so it outlives every paint of theirs.
        AddPaintCallback([this, &backdrop, layer, tower](Platform::Ui::MeshGenerationContext& context) {
            const Vec2 offset{Layout().X, Layout().Y};
            if (tower >= 0)
                backdrop.DrawBeam(context, static_cast<size_t>(tower), offset);
            else if (_pieces)
                (void)_pieces->Record(*this, [&](Platform::Ui::MeshGenerationContext& own) {
                    backdrop.Draw(own, layer, offset);
                });
            else
                backdrop.Draw(context, layer, offset);
        });
    }
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsWorldBackdropPass"; }
    // The pieces of a moving pass; null for the still pass and the beams.
    [[nodiscard]] const SlotsLitPieces* Pieces() const { return _pieces.get(); }

    static constexpr std::size_t PieceCount = 128;

private:
    std::unique_ptr<SlotsLitPieces> _pieces;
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
    // The stadium's beams are the largest translucent shapes of any scene, and only their
    // brightness moves: each is kept as a raster and faded, between the still and the over pass.
    if (SlotsWorldOrLantern(world) == SlotsWorld::SuperOver)
        for (size_t i = 0; i < _beams.size(); ++i) {
            _beams[i] = std::make_shared<PassLayer>(*this, SceneLayer::Still, static_cast<int>(i));
            Insert(2 + i, _beams[i]);
        }
    FadeBeams();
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

const SlotsLitPieces* SlotsWorldBackdrop::Pieces(SceneLayer layer) const
{
    if (layer != SceneLayer::Under && layer != SceneLayer::Over) return nullptr;
    return static_cast<const PassLayer&>(Layer(layer)).Pieces();
}

void SlotsWorldBackdrop::RepaintLive()
{
    _layers[0]->MarkDirtyRepaint();
    _layers[2]->MarkDirtyRepaint();
    FadeBeams();
}

void SlotsWorldBackdrop::RepaintAll()
{
    MarkDirtyRepaint();
    for (const auto& layer : _layers)
        layer->MarkDirtyRepaint();
    for (const auto& beam : _beams)
        if (beam) beam->MarkDirtyRepaint();
    FadeBeams();
}

void SlotsWorldBackdrop::FadeBeams()
{
    for (size_t i = 0; i < _beams.size(); ++i)
        if (_beams[i]) _beams[i]->Style().SetOpacity(FloodlightLevel(i, Time()) * Lift() / FullBeam);
}

void SlotsWorldBackdrop::Advance(float dt)
{
    if (_clock.Advance(dt))
        RepaintLive();
    else if (_layers[2]->IsRepaintDirty())
        // A charge or flare asked for this frame's repaint: the passes will draw what the clock
        // holds now, so the beams fade to it too.
        FadeBeams();
}

void SlotsWorldBackdrop::Charge()
{
    _clock.Charge();
    if (!_clock.Phased()) RepaintLive();
}

void SlotsWorldBackdrop::Flare(Client::Feel::HeatTier tier)
{
    if (_clock.Flare(tier) && !_clock.Phased()) RepaintLive();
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

// What every pass paints from: the box (P, u, stroke) and the six inks. False when there is
// nothing to paint: no box, or no sheet applied yet.
bool SlotsWorldBackdrop::Prepare(Platform::Ui::MeshGenerationContext& context, Vec2 offset, ScenePoint& P,
                                 float& u, float& stroke, SlotsInks& inks) const
{
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0) || !std::isfinite(box.Width) || !std::isfinite(box.Height))
        return false;
    inks = SlotsInks::Of(Resolved());
    // Before the sheet applies every ink is transparent: nothing to show yet.
    if (!(inks.Metal.A > 0) && !(inks.Shade.A > 0) && !(inks.Highlight.A > 0)) return false;
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    P = {box.X - offset.X, box.Y - offset.Y, box.Width, box.Height};
    u = std::min(box.Width, box.Height);
    stroke = std::max(0.006f * u, 1.0f);
    return true;
}

void SlotsWorldBackdrop::DrawBeam(Platform::Ui::MeshGenerationContext& context, size_t tower,
                                  Vec2 offset) const
{
    ScenePoint P;
    float u = 0, stroke = 0;
    SlotsInks inks;
    if (!Prepare(context, offset, P, u, stroke, inks)) return;
    DrawFloodlightBeam(context.Painter(), P, tower, FullBeam, inks.Metal);
}

void SlotsWorldBackdrop::Draw(Platform::Ui::MeshGenerationContext& context, SceneLayer layer,
                              Vec2 offset) const
{
    ScenePoint P;
    float u = 0, stroke = 0;
    SlotsInks inks;
    if (!Prepare(context, offset, P, u, stroke, inks)) return;
    const Color& key = inks.Metal;
    const Color& ground = inks.Shade;
    const Color& structure = inks.Highlight;
    const Color& metal = inks.Lamp;
    const Color& mote = inks.Glow;
    const Color& second = inks.Second;
    Painter2D& p = context.Painter();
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
