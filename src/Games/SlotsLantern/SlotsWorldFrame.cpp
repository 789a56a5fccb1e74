#include "Games/SlotsLantern/SlotsWorldFrame.h"

#include "Feel/Depth/DepthMesh.h"
#include "Games/SlotsLantern/SlotsInks.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Rect;

namespace {

constexpr float kMinHeaderBand = 0.02f, kMaxHeaderBand = 0.1f;
constexpr float kMinFootBand = 0.015f, kMaxFootBand = 0.08f;

// A padding's share of the height, held to the band's limits; a share that is not a number
// counts as 0 before it is held.
float Band(float padding, float height, float least, float most)
{
    const float share = padding / height;
    return std::clamp(std::isfinite(share) ? share : 0.0f, least, most);
}

bool Drawable(const Rect& r)
{
    return std::isfinite(r.Width) && std::isfinite(r.Height) && r.Width > 0 && r.Height > 0;
}

} // namespace

SlotsWorldFrame::SlotsWorldFrame(SlotsWorld world, Platform::Ui::Element* cabinet, std::string_view className)
    : _world(world)
{
    if (cabinet != nullptr) _cabinet = cabinet->weak_from_this();
    AddClass(className);
    AddClass(SlotsWorldClass(world));
    // The ornament is shown by the pieces, so a repaint that moves a lamp composes the lamp alone.
    Platform::Ui::PaintedElement::Wire(*this, [this](Platform::Ui::MeshGenerationContext&) {
        (void)_pieces.Record(*this, [this](Platform::Ui::MeshGenerationContext& own) { Paint(own); });
    });
    // The frame owns its glow, so it outlives every paint of the glow's.
    _glow = std::make_shared<SlotsGlowLayer>([this](Platform::Ui::Painter2D& p) {
        Scene s;
        if (SceneOf(s)) FlareGlow(p, _world, s, GlowLift, GlowTop);
    });
    Add(_glow);
    FadeGlow();
    // The cabinet outlives no frame's handler: it is hooked only while the frame is in a panel.
    RegisterCallback<Platform::Ui::AttachToPanelEvent>([this](auto&) { HookCabinet(); });
    RegisterCallback<Platform::Ui::DetachFromPanelEvent>([this](auto&) { UnhookCabinet(); });
}

SlotsWorldFrame::~SlotsWorldFrame()
{
    UnhookCabinet();
}

void SlotsWorldFrame::HookCabinet()
{
    const auto cabinet = _cabinet.lock();
    if (!cabinet || _cabinetGeometry != 0) return;
    std::weak_ptr<Platform::Ui::Element> self = weak_from_this();
    _cabinetGeometry = cabinet->RegisterCallback<Platform::Ui::GeometryChangedEvent>([self](auto&) {
        if (const auto frame = self.lock()) frame->MarkDirtyRepaint();
    });
    MarkDirtyRepaint();
}

void SlotsWorldFrame::UnhookCabinet()
{
    if (_cabinetGeometry == 0) return;
    if (const auto cabinet = _cabinet.lock()) cabinet->UnregisterCallback(_cabinetGeometry);
    _cabinetGeometry = 0;
}

void SlotsWorldFrame::Advance(float dt)
{
    if (_clock.Advance(dt)) MarkDirtyRepaint();
    // The glow shows the clock the frame's repaint draws.
    if (IsRepaintDirty()) FadeGlow();
}

void SlotsWorldFrame::Charge()
{
    _clock.Charge();
    if (_clock.Phased()) return;
    MarkDirtyRepaint();
    FadeGlow();
}

void SlotsWorldFrame::Flare(Client::Feel::HeatTier tier)
{
    if (!_clock.Flare(tier) || _clock.Phased()) return;
    MarkDirtyRepaint();
    FadeGlow();
}

void SlotsWorldFrame::FadeGlow()
{
    // The painters' glow grows with lift - 1 above GlowFrom; the layer holds it at GlowTop.
    const float lift = 1.0f + 0.6f * _clock.ChargeLevel() + 1.1f * _clock.FlareLevel();
    _glow->Show(lift > GlowFrom ? (lift - 1.0f) / (GlowTop - 1.0f) : 0.0f);
}

bool SlotsWorldFrame::SceneOf(Scene& s) const
{
    // 1. No cabinet, an empty frame or cabinet, or neither metal nor lamps: nothing.
    const auto cabinet = _cabinet.lock();
    if (!cabinet || !Drawable(ContentRect())) return false;
    const Rect box = cabinet->ChangeCoordinatesTo(*this, cabinet->LocalBound());
    if (!Drawable(box)) return false;
    const SlotsInks inks = SlotsInks::Of(Resolved());
    if (Client::Feel::DepthMesh::IsEmpty(inks.Metal) && Client::Feel::DepthMesh::IsEmpty(inks.Lamp))
        return false;
    // The paddings are in the cabinet's own units, so they are shares of its own height.
    const auto padded = cabinet->Resolved();
    const float ownHeight = cabinet->LocalBound().Height;
    s.At = Shared::UnitBox{box};
    s.U = std::min(box.Width, box.Height);
    s.Stroke = std::max(0.012f * s.U, 1.0f);
    s.Lift = 1.0f + 0.6f * _clock.ChargeLevel() + 1.1f * _clock.FlareLevel();
    s.Hb = Band(padded.PaddingTop(), ownHeight, kMinHeaderBand, kMaxHeaderBand);
    s.Fb = Band(padded.PaddingBottom(), ownHeight, kMinFootBand, kMaxFootBand);
    s.T = _clock.Time();
    s.Metal = inks.Metal;
    s.Shade = inks.Shade;
    s.Highlight = inks.Highlight;
    s.Lamp = inks.Lamp;
    s.Glow = inks.Glow;
    return true;
}

void SlotsWorldFrame::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // The glow follows the cabinet and the inks; drawn the same, it keeps its raster.
    _glow->MarkDirtyRepaint();
    Scene s;
    if (!SceneOf(s)) return;
    s.OwnGlow = false;
    // 2. Round ends; the world's painter.
    Platform::Ui::Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    switch (SlotsWorldOrLantern(_world)) {
    case SlotsWorld::Volt77:
        Steel(p, s);
        break;
    case SlotsWorld::FruitBazaar:
        Valance(p, s);
        break;
    case SlotsWorld::RanisJewels:
        Arch(p, s);
        break;
    case SlotsWorld::SuperOver:
        Pylons(p, s);
        break;
    case SlotsWorld::DiwaliRockets:
        Torana(p, s);
        break;
    case SlotsWorld::LanternNights:
    default:
        Hooks(p, s);
        break;
    }
}

} // namespace Casino::Games::SlotsLantern
