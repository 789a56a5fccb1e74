/*
 * Paints a road in perspective with its traffic and rickshaw, and animates it. The setters change
 * state and mark stacked layers for repainting; the paint callbacks read that state later, so the
 * setters draw nothing themselves. A repeating tick advances the traffic's phase, the camera
 * spring and the progress of a wreck or a sweep, then repaints what it moved. The geometry hangs
 * on _shown, the camera's lane, through Anchor and DepthAt. Colours and line widths come from the
 * resolved styles of the element and its probes. Painting needs a box, a lane count above 0 and
 * positive line widths, and is skipped until they are there.
 */
#include "Games/RickshawRun/RickshawRoadArt.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace Casino::Games::RickshawRun {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

// Lanes from the one two behind the camera (the near edge) to the one twelve ahead (FarT).
constexpr float kDepthSpan = static_cast<float>(RickshawRoadArt::Behind + RickshawRoadArt::Ahead);
constexpr float kSignHeight = 0.032f; // of the box height
constexpr float kSignRaise = 1.9f;    // sign heights above the far kerb
constexpr float kRungWidth = 0.95f;   // of the near half-width
constexpr float kRungTaper = 0.25f;   // of the lane's taper, pulled in at the left
constexpr uint32_t kHashA = 73856093u;
constexpr uint32_t kHashB = 19349663u;
constexpr uint32_t kHashMix = 1274126177u;
constexpr float kHashScale = 65535.0f;
// A vehicle's speed is the base plus a hashed share of the spread: from 0.22 to 0.52 crossings of
// its lane per unit of phase.
constexpr float kTrafficBase = 0.22f;
constexpr float kTrafficSpread = 0.3f;

// The tolerance is a millionth of the larger value, so 1000 and 1000.0005 count as equal. The tiny
// second term lets two zeros match, where a relative tolerance of 0 would fail the strict
// comparison.
bool NearlyEqual(float a, float b)
{
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

// Alpha is left out, since CarryTraffic compares it with a tolerance of its own.
bool SameRgb(const Color& a, const Color& b)
{
    return a.R == b.R && a.G == b.G && a.B == b.B;
}

// Rounds down rather than towards zero, so a negative value also lands in range: -0.25 gives 0.75.
float Frac(float v)
{
    return v - std::floor(v);
}

// Reads the first point unchecked, so the list must not be empty. The path is closed here, so
// callers do not repeat the first point.
void PathOf(Painter2D& p, std::span<const Vec2> points)
{
    p.BeginPath();
    p.MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        p.LineTo(points[i]);
    p.ClosePath();
}

void FillPoints(Painter2D& p, std::span<const Vec2> points, const Color& c)
{
    if (Client::Feel::DepthMesh::IsEmpty(c)) return;
    PathOf(p, points);
    p.SetFillColor(c);
    p.Fill();
}

} // namespace

// Order matters: the layers must exist before the rickshaw's parts and the lamps, which are added
// inside them. Layer i gets bit 1 << i, and the other methods turn a bit back into its index with
// countr_zero, so the constants and the array must stay in step.
RickshawRoadArt::RickshawRoadArt()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddClass(kClass);
    _ink = Probe(kInkClass);
    _scene = Probe(kSceneClass);
    _hue = Probe(kHueClass);
    for (std::size_t i = 0; i < kLayerCount; ++i)
        _layers[i] = Layer(1u << i);
    AddRickParts();
    AddLampLayers();
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { OnResized(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& e) {
            if (!e.TransformOnly()) Repaint(kAllLayers);
        });
    // The animation picks up when the element joins a panel and pauses when it leaves one.
    RegisterCallback<Platform::Ui::AttachToPanelEvent>(
        [this](Platform::Ui::AttachToPanelEvent&) { Resume(); });
    RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
        [this](Platform::Ui::DetachFromPanelEvent&) { PauseTimer(); });
}

RickshawRoadArt::~RickshawRoadArt()
{
    // The scheduled callback holds a bare this, so it must not run after the element is gone.
    if (_ticker) _ticker->Cancel();
}

// A probe draws nothing. It is a child with a class of its own, whose resolved style gives
// ReadPalette another set of colours beyond those one element can hold.
std::shared_ptr<Platform::Ui::Element> RickshawRoadArt::Probe(std::string_view className)
{
    auto probe = std::make_shared<Platform::Ui::Element>();
    probe->AddClass(className);
    probe->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // A sheet that colours only a probe (a state class on an ancestor) still repaints the scene.
    probe->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& e) {
            if (!e.TransformOnly()) Repaint(kAllLayers);
        });
    Add(probe);
    return probe;
}

std::shared_ptr<Platform::Ui::Element> RickshawRoadArt::Layer(unsigned layer)
{
    auto element = std::make_shared<Platform::Ui::Element>();
    element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Layers cover the whole element, so that they share one set of road coordinates.
    Platform::Ui::PaintedElement::FillParent(element->Style());
    // The traffic, lamp and rickshaw layers draw nothing themselves: their parts' layers below
    // them do.
    if (layer != kTrafficLayer && layer != kLampLayer && layer != kRickLayer) {
        element->AddPaintCallback(
            [this, layer](Platform::Ui::MeshGenerationContext& context) { PaintLayer(layer, context); });
    }
    Add(element);
    return element;
}

// Brings the number of lane elements to _lanes and keeps those that already fit. Going from 10
// lanes to 25 adds elements for lanes 11 to 25.
void RickshawRoadArt::SyncTrafficLanes()
{
    Platform::Ui::Element& traffic = *_layers[static_cast<std::size_t>(std::countr_zero(kTrafficLayer))];
    const auto wanted = static_cast<std::size_t>(_lanes);
    // Taken from the end, because the paint callback of a remaining element has its lane number
    // captured.
    while (_trafficLanes.size() > wanted) {
        _trafficLanes.back().Layer->RemoveFromHierarchy();
        _trafficLanes.pop_back();
    }
    while (_trafficLanes.size() < wanted) {
        // Lanes count from 1 and the list from 0: lane 1 sits at index 0.
        const int lane = static_cast<int>(_trafficLanes.size()) + 1;
        auto element = std::make_shared<Platform::Ui::Element>();
        element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::PaintedElement::FillParent(element->Style());
        // Carried about the element's origin, where the drawing's coordinates start.
        element->Style().Set(Platform::Ui::PropertyId::TransformOriginX,
                             Platform::Ui::StyleValue(Platform::Ui::Length::Px(0)));
        element->Style().Set(Platform::Ui::PropertyId::TransformOriginY,
                             Platform::Ui::StyleValue(Platform::Ui::Length::Px(0)));
        element->AddPaintCallback(
            [this, lane](Platform::Ui::MeshGenerationContext& context) { PaintTrafficLane(lane, context); });
        traffic.Add(element);
        // With no drawn vehicle yet, the first carry finds nothing to move and paints the lane
        // instead.
        _trafficLanes.push_back({std::move(element), std::nullopt, false, false});
    }
}

// Releases the lane to be painted where its vehicle is now. The transform must go too, or the
// fresh drawing would be shifted and scaled a second time.
void RickshawRoadArt::Uncarry(TrafficLane& lane)
{
    lane.Hold = false;
    if (!lane.Carried) return;
    lane.Carried = false;
    lane.Layer->Style().SetTranslate(std::nullopt, std::nullopt);
    lane.Layer->Style().SetScale(std::nullopt, std::nullopt);
}

void RickshawRoadArt::RepaintTraffic()
{
    for (TrafficLane& lane : _trafficLanes) {
        Uncarry(lane);
        lane.Layer->MarkDirtyRepaint();
    }
}

// While the camera glides, moves the drawn vehicles by a transform instead of painting them again.
// A lane is repainted when the picture it holds no longer fits.
void RickshawRoadArt::CarryTraffic()
{
    // A step of the fade with distance that shows (about a level of a channel in eight).
    constexpr float kFadeStep = 1.0f / 32;
    // Without a box or lanes there is no position to carry to.
    if (!HasBox() || _lanes <= 0) {
        RepaintTraffic();
        return;
    }
    const Palette ink = ReadPalette();
    for (std::size_t i = 0; i < _trafficLanes.size(); ++i) {
        TrafficLane& lane = _trafficLanes[i];
        const std::optional<Vehicle> now = VehicleOn(ink, static_cast<int>(i) + 1);
        const std::optional<Vehicle>& drawn = lane.Drawn;
        // A picture can be moved only if it still shows the same thing: same direction, same
        // colour, nearly the same fade. The sizes must be above 0 because they are divided by
        // below. The fade is compared with the one painted, not the last tick's, so small changes
        // cannot add up unseen: a body painted at alpha 0.80 is painted again by 0.76.
        const bool carries = now && drawn && now->Right == drawn->Right && drawn->Box.Width > 0 &&
                             drawn->Box.Height > 0 && SameRgb(now->Body, drawn->Body) &&
                             std::abs(now->Body.A - drawn->Body.A) < kFadeStep;
        if (!carries) {
            Uncarry(lane);
            lane.Layer->MarkDirtyRepaint();
            continue;
        }
        // The drawn box's corner onto the vehicle's: scaled about the origin, then moved.
        const float sx = now->Box.Width / drawn->Box.Width;
        const float sy = now->Box.Height / drawn->Box.Height;
        // If the layer is painted for another reason meanwhile, Hold makes it draw the old box
        // again, which the transform then moves to the right place.
        lane.Hold = true;
        lane.Carried = true;
        lane.Layer->Style().SetScale(sx, sy);
        // Takes back what the scaling did to the corner. A box drawn at X 100, 40 wide, that is
        // now at 130 and 50 wide gives a scale of 1.25 and a shift of 130 - 125 = 5: its edges
        // land on 130 and 180.
        lane.Layer->Style().SetTranslate(Platform::Ui::Length::Px(now->Box.X - sx * drawn->Box.X),
                                         Platform::Ui::Length::Px(now->Box.Y - sy * drawn->Box.Y));
    }
}

// The parts are separate elements so that one can be changed alone, as PlaceRickshaw does with the
// shadow's opacity.
void RickshawRoadArt::AddRickParts()
{
    Platform::Ui::Element& rick = *_layers[static_cast<std::size_t>(std::countr_zero(kRickLayer))];
    for (int part = 0; part < RickParts; ++part) {
        auto element = std::make_shared<Platform::Ui::Element>();
        element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::PaintedElement::FillParent(element->Style());
        element->AddPaintCallback(
            [this, part](Platform::Ui::MeshGenerationContext& context) { PaintRickPart(part, context); });
        rick.Add(element);
        _rickParts[static_cast<std::size_t>(part)] = std::move(element);
    }
    // Needs the parts in place, since it sets the shadow's style.
    PlaceRickshaw();
}

void RickshawRoadArt::AddLampLayers()
{
    Platform::Ui::Element& lamps = *_layers[static_cast<std::size_t>(std::countr_zero(kLampLayer))];
    for (int lamp = 0; lamp < Lamps; ++lamp) {
        auto element = std::make_shared<Platform::Ui::Element>();
        element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::PaintedElement::FillParent(element->Style());
        element->AddPaintCallback([this, lamp](Platform::Ui::MeshGenerationContext& context) {
            Palette ink;
            // The lamps do not pass through PaintLayer, so they check and set up the painter
            // themselves.
            if (!Ready(ink)) return;
            Painter2D& p = context.Painter();
            p.SetLineCap(Platform::Ui::LineCap::Round);
            p.SetLineJoin(Platform::Ui::LineJoin::Round);
            PaintLamp(p, ink, lamp);
        });
        lamps.Add(element);
        _lampLayers[static_cast<std::size_t>(lamp)] = std::move(element);
    }
}

// Shows the hop through styles alone: the whole layer is shifted up and the shadow's opacity
// changed, with no part painted anew.
void RickshawRoadArt::PlaceRickshaw()
{
    const float hop = Hop();
    // Whole pixels: a raster moved by a fraction is drawn again where it lands.
    _layers[static_cast<std::size_t>(std::countr_zero(kRickLayer))]->Style().SetTranslate(
        Platform::Ui::Length::Px(0), Platform::Ui::Length::Px(-std::round(HopRise(hop))));
    // Comes to exactly 1 at the top of the hop (hop = 1); at rest it is RickShadowRest over the
    // sum of the two.
    _rickParts[RickShadow]->Style().SetOpacity((RickShadowRest + RickShadowHop * hop) /
                                               (RickShadowRest + RickShadowHop));
}

// The lamp, traffic and rickshaw layers have no paint callback, so marking them alone would change
// nothing: their children are marked as well. With glide set the traffic is carried where it can
// be.
void RickshawRoadArt::Repaint(unsigned layers, bool glide)
{
    for (std::size_t i = 0; i < kLayerCount; ++i)
        if ((layers & (1u << i)) != 0) _layers[i]->MarkDirtyRepaint();
    if ((layers & kLampLayer) != 0)
        for (const auto& lamp : _lampLayers)
            lamp->MarkDirtyRepaint();
    if ((layers & kTrafficLayer) != 0) {
        if (glide)
            CarryTraffic();
        else
            RepaintTraffic();
    }
    if ((layers & kRickLayer) != 0) {
        for (const auto& part : _rickParts)
            part->MarkDirtyRepaint();
        // The hop follows from the camera's lane, so the shift is set again whenever the rickshaw
        // is repainted.
        PlaceRickshaw();
    }
}

void RickshawRoadArt::OnResized()
{
    SetBox(ContentRect());
}

// An empty or non-finite box is ignored and the last good one kept. So is a change too small to
// see, which would otherwise repaint the whole scene.
void RickshawRoadArt::SetBox(const Rect& box)
{
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || !(box.Width > 0) || !(box.Height > 0))
        return;
    if (NearlyEqual(box.Width, _box.Width) && NearlyEqual(box.Height, _box.Height)) return;
    _box = box;
    Repaint(kAllLayers);
}

bool RickshawRoadArt::HasBox() const
{
    return _box.Width > 0 && _box.Height > 0;
}

// A value of 0 or less, or one that is not a number, leaves the old duration. The spring is built
// once, by the first MoveTo, so its time must be set before that; the wreck and sweep times are
// read on each tick they run.
void RickshawRoadArt::SetDurations(float springMs, float wreckMs, float sweepMs)
{
    if (springMs > 0) _springMs = springMs;
    if (wreckMs > 0) _wreckMs = wreckMs;
    if (sweepMs > 0) _sweepMs = sweepMs;
}

void RickshawRoadArt::SetLaneCount(int lanes)
{
    const int n = std::max(lanes, 0);
    if (n == _lanes) return;
    _lanes = n;
    // Before the repaint, so that the new lanes' elements are marked too. A negative count has
    // become 0 above, which empties the list.
    SyncTrafficLanes();
    Repaint(kAllLayers);
}

// The comparison covers the length as well, so a longer or shorter list counts as a change.
void RickshawRoadArt::SetLanes(std::span<const RickshawLaneKind> kinds)
{
    // The screen hands the kinds over on every render; the same kinds draw nothing again.
    if (std::equal(kinds.begin(), kinds.end(), _kind.begin(), _kind.end())) return;
    // Copied, so the caller's span need not outlive the call.
    _kind.assign(kinds.begin(), kinds.end());
    Repaint(kLaneKindLayers);
}

// Indexed by the lane number itself, unlike _trafficLanes, which keeps lane n at n - 1. A lane
// outside the list reads as Ahead.
RickshawLaneKind RickshawRoadArt::KindAt(int lane) const
{
    if (lane < 0 || static_cast<std::size_t>(lane) >= _kind.size()) return RickshawLaneKind::Ahead;
    return _kind[static_cast<std::size_t>(lane)];
}

void RickshawRoadArt::MoveTo(int lane, bool snap)
{
    const auto target = static_cast<float>(lane);
    // Reduced motion turns a glide into a jump.
    const bool snapping = snap || _reduced || !(_springMs > 0);
    // Already there or on its way (a cash-out moves to the lane it stands on): nothing to draw.
    if (_hasSpring && _pos.Target() == target && (_pos.AtRest() || !snapping)) return;
    // The first move has no earlier place to glide from, so the camera starts on the target even
    // when snap is false.
    if (!_hasSpring) {
        _pos = Client::Feel::Spring::SettlingIn(_springMs, target);
        _shown = target;
        _hasSpring = true;
    }
    _pos.SetTarget(target);
    if (snapping) {
        _pos.Snap(target);
        _shown = target;
    } else {
        // The timer may be paused after a finished wreck, and without it the glide would not
        // advance.
        Resume();
    }
    // At the start of a glide _shown has not moved yet: listeners read the old camera here and
    // hear again from Tick as it goes.
    RaiseCameraMoved();
    Repaint(kAllLayers);
}

void RickshawRoadArt::SetStraining(bool on)
{
    if (on == _strain) return;
    _strain = on;
    if (on) Resume();
    // Also needed when the strain ends: ticks then stop redrawing the rickshaw, so this repaint is
    // what puts it back at ease.
    Repaint(kRickLayer);
}

// Progress runs from 0 to 1, and -1 means there is none. With reduced motion it starts at 1, the
// finished picture. A running sweep is dropped.
void RickshawRoadArt::Wreck(int lane)
{
    _wreckLane = lane;
    _wreckT = _reduced || !(_wreckMs > 0) ? 1.0f : 0.0f;
    _sweepT = -1;
    Resume();
    Repaint(kRickLayer | kEffectsLayer);
}

void RickshawRoadArt::Celebrate()
{
    _sweepT = _reduced || !(_sweepMs > 0) ? 1.0f : 0.0f;
    Resume();
    Repaint(kEffectsLayer);
}

void RickshawRoadArt::Reset()
{
    _wreckLane = -1;
    _wreckT = -1;
    _sweepT = -1;
    _strain = false;
    // Returns early when the camera already rests on lane 0, so the fields cleared above rely on
    // the repaint at the end.
    MoveTo(0, true);
    // A finished wreck froze the scene; the next run's road has its traffic moving again.
    Resume();
    Repaint(kAllLayers);
}

// Turning it on takes what is under way to its end: the camera to its target, a wreck or sweep to
// 1. Those at -1 were never started and stay so.
void RickshawRoadArt::SetReducedMotion(bool on)
{
    if (on == _reduced) return;
    _reduced = on;
    if (on) {
        PauseTimer();
        if (_hasSpring && _pos.Value() != _pos.Target()) {
            _pos.Snap(_pos.Target());
            _shown = _pos.Target();
            // The markers sit on the lanes the camera sees: they follow the jump too.
            RaiseCameraMoved();
        }
        if (_wreckT >= 0) _wreckT = 1;
        if (_sweepT >= 0) _sweepT = 1;
    } else {
        Resume();
    }
    Repaint(kAllLayers);
}

// A paused timer is taken up again; a new one is scheduled if there is none or the old one does
// not come back to life. Does nothing under reduced motion, so callers need not check.
void RickshawRoadArt::Resume()
{
    if (_reduced) return;
    if (_ticker) {
        _ticker->Resume();
        if (_ticker->IsActive()) return;
    }
    _ticker = Schedule().Execute([this] { Tick(); }).Every(TickMs);
}

void RickshawRoadArt::PauseTimer()
{
    if (_ticker) _ticker->Pause();
}

void RickshawRoadArt::RaiseCameraMoved()
{
    if (CameraMoved) CameraMoved();
}

void RickshawRoadArt::Tick()
{
    // Time moves by a fixed step per tick, not by the measured gap: a slow frame slows the scene.
    _phase += TickSeconds;
    bool moved = false;
    if (_hasSpring && !_pos.AtRest()) {
        _pos.Step(TickSeconds);
        // The glide's long tail creeps by hundredths of a pixel a tick, and each tick drew the
        // road, traffic and rickshaw again: the scene follows in steps it can show.
        const bool rest = _pos.AtRest();
        // At rest the target itself is used, so that _shown ends up exactly equal to it. Hop and
        // the glide flag below both test for that equality.
        const float camera = rest ? _pos.Target() : _pos.Value();
        // Measured from the last camera shown, not the last tick, so slow creeping adds up until
        // it is worth a repaint.
        if (camera != _shown && (rest || std::abs(camera - _shown) >= CameraStepLanes)) {
            _shown = camera;
            moved = true;
            RaiseCameraMoved();
        }
    }
    // Taken before the progress moves on, so the tick that reaches 1 still repaints and the final
    // picture is drawn.
    const bool wrecking = _wreckT >= 0 && _wreckT < 1;
    const bool sweeping = _sweepT >= 0 && _sweepT < 1;
    if (wrecking || sweeping) {
        // Adds the tick's share of the duration and stops at 1. The divisor is held at 1 or more.
        if (wrecking) _wreckT = std::min(_wreckT + TickMs / std::max(_wreckMs, 1.0f), 1.0f);
        if (sweeping) _sweepT = std::min(_sweepT + TickMs / std::max(_sweepMs, 1.0f), 1.0f);
    } else if (!moved && (!_hasSpring || _pos.AtRest()) && _wreckLane >= 0 && _wreckT >= 1) {
        // After a finished wreck the scene freezes; traffic keeps moving in every other case.
        PauseTimer();
    }
    // Only what this tick moved is drawn again: most ticks move the traffic alone.
    unsigned layers = kTrafficLayer;
    if (wrecking || _strain) layers |= kRickLayer;
    if (wrecking || sweeping) layers |= kEffectsLayer;
    // The verges meet the road at the far kerb, which comes closer at the end of the road.
    if (moved) layers |= kCameraLayers;
    // On its way between lanes: at rest, every vehicle is drawn exactly where it is.
    Repaint(layers, _hasSpring && _shown != _pos.Target());
}

// Half a sine wave per lane: 0 on a whole lane, about 0.71 at 2.25 and 1 at 2.5. It is 0 once the
// camera has arrived.
float RickshawRoadArt::Hop() const
{
    if (!_hasSpring || _shown == _pos.Target()) return 0;
    const float lambda = std::clamp(_shown, 0.0f, static_cast<float>(std::max(_lanes, 1)));
    return std::sin((lambda - std::floor(lambda)) * std::numbers::pi_v<float>);
}

// The height is a share of the lane's depth on the screen, so the hop grows and shrinks with the
// box.
float RickshawRoadArt::HopRise(float hop) const
{
    if (!(hop != 0) || !HasBox()) return 0;
    const float whole = std::floor(std::clamp(_shown, 0.0f, static_cast<float>(std::max(_lanes, 1))));
    return hop * (YAt(DepthAt(whole)) - YAt(DepthAt(whole + 1))) * HopHeight;
}

// Held to the road, so a spring that overshoots either end does not take the camera past it.
float RickshawRoadArt::Anchor() const
{
    if (!_hasSpring) return 0;
    return std::clamp(_shown, 0.0f, static_cast<float>(_lanes));
}

// Maps a lane to a depth from 1 at the near edge to FarT at the far one. Taking a power shrinks
// the road by the same factor per lane, which gives the perspective. With 2 lanes behind and 12
// ahead, the camera's own lane has k = 2 / 14. Lanes beyond either edge gather on it.
float RickshawRoadArt::DepthAt(float lane) const
{
    if (_lanes < 1) return 1;
    const float k = std::clamp((lane - Anchor() + Behind) / kDepthSpan, 0.0f, 1.0f);
    return std::pow(FarT, k);
}

float RickshawRoadArt::Horizon() const
{
    return HorizonY * _box.Height;
}

float RickshawRoadArt::NearY() const
{
    return (1 - FootRoom) * _box.Height;
}

// A straight line from the horizon at 0 to the near edge at 1; y grows downwards.
float RickshawRoadArt::YAt(float t) const
{
    return Horizon() + (NearY() - Horizon()) * t;
}

// Half the road's width at a depth, so an edge lies this far to either side of CentreX.
float RickshawRoadArt::HalfAt(float t) const
{
    return (HalfFar + (HalfNear - HalfFar) * t) * _box.Width;
}

float RickshawRoadArt::CentreX() const
{
    return _box.Width / 2;
}

// The lane lies between its near kerb, at lane - 1, and its far kerb, at lane. The last lane's
// rung goes on the sign. An unknown lane or a missing box gives an empty rectangle.
Rect RickshawRoadArt::RungBoxAt(int lane) const
{
    if (lane <= 0 || lane > _lanes || !HasBox()) return {};
    if (lane == _lanes) return SignBox();
    const float n = DepthAt(static_cast<float>(lane - 1));
    const float f = DepthAt(static_cast<float>(lane));
    const float e = HalfAt(n);
    // Follows the slant of the road's edge. With a centre of 300, a near half-width of 200 and a
    // far one of 160, left is 300 - 200 + 10 = 110 and the width 190.
    const float left = CentreX() - e + (e - HalfAt(f)) * kRungTaper;
    return Rect{left, YAt(f), std::max(kRungWidth * e, 0.0f), std::max(YAt(n) - YAt(f), 0.0f)};
}

// As wide as the road at the last lane's far kerb. In a box 500 high the sign is 16 high, its top
// 30.4 above the kerb and its foot 14.4 above.
Rect RickshawRoadArt::SignBox() const
{
    const float f = DepthAt(static_cast<float>(_lanes));
    const float d = HalfAt(f);
    const float h = kSignHeight * _box.Height;
    return Rect{CentreX() - d, YAt(f) - kSignRaise * h, 2 * d, h};
}

// ---- Painting routines ----

void RickshawRoadArt::Fill(Painter2D& painter, const Rect& r, const Color& c)
{
    // Written as negated tests so that a size that is not a number is turned away too.
    if (!(r.Width > 0) || !(r.Height > 0)) return;
    const std::array<Vec2, 4> points{Vec2{r.X, r.Y}, Vec2{r.Right(), r.Y}, Vec2{r.Right(), r.Bottom()},
                                     Vec2{r.X, r.Bottom()}};
    FillPoints(painter, points, c);
}

// The corners are cut straight, which makes an octagon. The cut is held to half the shorter side,
// or the points would cross: a 40 by 10 box with a cut of 8 gets 5.
void RickshawRoadArt::Round(Painter2D& painter, const Rect& r, float cut, const Color& c)
{
    if (!(r.Width > 0) || !(r.Height > 0)) return;
    const float k = std::clamp(std::isfinite(cut) ? cut : 0.0f, 0.0f, std::min(r.Width, r.Height) / 2);
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const std::array<Vec2, 8> points{Vec2{x + k, y},         Vec2{x + w - k, y},     Vec2{x + w, y + k},
                                     Vec2{x + w, y + h - k}, Vec2{x + w - k, y + h}, Vec2{x + k, y + h},
                                     Vec2{x, y + h - k},     Vec2{x, y + k}};
    FillPoints(painter, points, c);
}

// Unlike Fill it does not test the size, so a flat box is still stroked as a line.
void RickshawRoadArt::Outline(Painter2D& painter, const Rect& r, float width, const Color& c)
{
    if (Client::Feel::DepthMesh::IsEmpty(c) || !(width > 0)) return;
    const std::array<Vec2, 4> points{Vec2{r.X, r.Y}, Vec2{r.Right(), r.Y}, Vec2{r.Right(), r.Bottom()},
                                     Vec2{r.X, r.Bottom()}};
    PathOf(painter, points);
    painter.SetStrokeColor(c);
    painter.SetLineWidth(width);
    painter.Stroke();
}

// The corners must be given in order round the shape, or its sides cross.
void RickshawRoadArt::Quad(Painter2D& painter, Vec2 a, Vec2 b, Vec2 c, Vec2 d, const Color& colour)
{
    const std::array<Vec2, 4> points{a, b, c, d};
    FillPoints(painter, points, colour);
}

void RickshawRoadArt::Tri(Painter2D& painter, Vec2 a, Vec2 b, Vec2 c, const Color& colour)
{
    const std::array<Vec2, 3> points{a, b, c};
    FillPoints(painter, points, colour);
}

void RickshawRoadArt::Ellipse(Painter2D& painter, Vec2 centre, float rx, float ry, const Color& c)
{
    if (!(rx > 0) || !(ry > 0)) return;
    FillPoints(painter, EllipsePoints(centre, rx, ry), c);
}

// A polygon that starts at the rightmost point and goes round once. The last point stops short of
// the first, and closing the path joins them.
std::array<Vec2, RickshawRoadArt::EllipseVertices> RickshawRoadArt::EllipsePoints(Vec2 centre, float rx,
                                                                                  float ry)
{
    std::array<Vec2, EllipseVertices> points;
    for (int i = 0; i < EllipseVertices; ++i) {
        const float a = static_cast<float>(i) / EllipseVertices * 2 * std::numbers::pi_v<float>;
        points[static_cast<std::size_t>(i)] = Vec2{centre.X + rx * std::cos(a), centre.Y + ry * std::sin(a)};
    }
    return points;
}

Color RickshawRoadArt::Fade(const Color& c, float factor)
{
    // A factor that is not a number counts as 0.
    return Client::Feel::DepthMesh::Fade(c, std::isnan(factor) ? 0.0f : factor);
}

// Gives the same number for the same pair on each call, so a lane keeps its traffic from one
// repaint to the next with nothing stored.
float RickshawRoadArt::Hash(int32_t a, int32_t b)
{
    // Unsigned arithmetic wraps as the 32-bit integers of the original do; only the one shift
    // that must carry the sign goes through a signed value.
    uint32_t h = (static_cast<uint32_t>(a) * kHashA) ^ (static_cast<uint32_t>(b) * kHashB);
    h ^= static_cast<uint32_t>(static_cast<int32_t>(h) >> 13);
    h *= kHashMix;
    // Folds the two halves into 16 bits, from 0 to 65535, so the result can reach both 0 and 1.
    return static_cast<float>((h & 0xFFFFu) ^ (h >> 16)) / kHashScale;
}

// Where a vehicle is along its lane, from 0 to 1: an even spacing, a hashed offset and a hashed
// speed times the phase. The second of two vehicles with offset 0.3 and speed 0.37 stands at 0.5 +
// 0.3 + 0.74 = 1.54 at phase 2, which wraps to 0.54.
float RickshawRoadArt::TrafficPhase(int lane, int index, int count, float phase)
{
    const float v = static_cast<float>(index) / static_cast<float>(std::max(count, 1)) +
                    Hash(13 * lane + index, 5) +
                    (kTrafficBase + kTrafficSpread * Hash(31 * lane + index, 11)) * phase;
    return std::clamp(Frac(v), 0.0f, 1.0f);
}

// The kinds left out are Crossed, Doomed and Wreck.
bool RickshawRoadArt::DrawsTrafficOn(RickshawLaneKind kind)
{
    return kind == RickshawLaneKind::Ahead || kind == RickshawLaneKind::Live ||
           kind == RickshawLaneKind::Capped;
}

// Reads the styles anew on each call; code that already holds a palette can use HueIn.
Color RickshawRoadArt::HueOf(int lane) const
{
    return HueIn(ReadPalette(), lane);
}

Color RickshawRoadArt::WashOf(RickshawLaneKind kind) const
{
    return WashIn(ReadPalette(), kind);
}

// The hues repeat every six lanes, so lane 7 looks like lane 1. Remainder 5 takes the default.
Color RickshawRoadArt::HueIn(const Palette& ink, int lane)
{
    switch (lane % 6) {
    case 0:
        return ink.Metal;
    case 1:
        return ink.Saffron;
    case 2:
        return ink.Steel;
    case 3:
        return ink.Rust;
    case 4:
        return ink.Copper;
    default:
        return ink.Pale;
    }
}

// A faint tint over the lane, twice as strong on the wreck's lane as on a doomed one. Ahead leaves
// the road bare.
Color RickshawRoadArt::WashIn(const Palette& ink, RickshawLaneKind kind)
{
    switch (kind) {
    case RickshawLaneKind::Crossed:
        return Fade(ink.Crossed, 0.085f);
    case RickshawLaneKind::Live:
        return Fade(ink.Rick, 0.1f);
    case RickshawLaneKind::Capped:
        return Fade(ink.Sodium, 0.05f);
    case RickshawLaneKind::Doomed:
        return Fade(ink.Hazard, 0.13f);
    case RickshawLaneKind::Wreck:
        return Fade(ink.Hazard, 0.26f);
    case RickshawLaneKind::Ahead:
        break;
    }
    return Color::Clear();
}

// Ordinary style properties serve as carriers: text, tint and border colours stand for paints, a
// border width and a radius for sizes. The pairing is a contract with the style sheet, so a
// property changed here must change there too.
RickshawRoadArt::Palette RickshawRoadArt::ReadPalette() const
{
    Palette ink;
    const auto own = Resolved();
    ink.Marking = own.Color();
    ink.Metal = own.BackgroundTintColor();
    ink.Glass = own.BorderTopColor();
    ink.Lamp = own.BorderRightColor();
    ink.Shadow = own.BorderLeftColor();
    // std::max passes on a first argument that is not a number, so such a width gets through here
    // and is set to 0 further down.
    ink.Stroke = std::max(own.BorderBottomWidth(), 0.0f);
    ink.Corner = std::max(own.BorderTopLeftRadius(), 0.0f);
    const auto i = _ink->Resolved();
    ink.Rick = i.Color();
    ink.Hazard = i.BackgroundTintColor();
    ink.Crossed = i.BorderTopColor();
    ink.Low = i.BorderRightColor();
    ink.Night = i.BorderLeftColor();
    ink.Hair = std::max(i.BorderBottomWidth(), 0.0f);
    const auto s = _scene->Resolved();
    ink.Tarmac = s.Color();
    ink.TarmacAlt = s.BackgroundTintColor();
    ink.Sodium = s.BorderTopColor();
    ink.Verge = s.BorderRightColor();
    ink.Silhouette = s.BorderLeftColor();
    const auto h = _hue->Resolved();
    ink.Saffron = h.Color();
    ink.Rust = h.BackgroundTintColor();
    ink.Copper = h.BorderTopColor();
    ink.Steel = h.BorderRightColor();
    ink.Pale = h.BorderLeftColor();
    // A width that is not a number draws as none.
    if (!std::isfinite(ink.Stroke)) ink.Stroke = 0;
    if (!std::isfinite(ink.Hair)) ink.Hair = 0;
    if (!std::isfinite(ink.Corner)) ink.Corner = 0;
    return ink;
}

bool RickshawRoadArt::Ready(Palette& ink)
{
    // A paint can come before the first geometry event, so the box is fetched here if it is still
    // missing.
    if (!HasBox()) SetBox(ContentRect());
    if (!HasBox() || _lanes <= 0) return false;
    ink = ReadPalette();
    // Without both line widths nothing is drawn. The palette has been filled by then, so callers
    // must go by the result.
    return ink.Stroke > 0 && ink.Hair > 0;
}

void RickshawRoadArt::PaintLayer(unsigned layer, Platform::Ui::MeshGenerationContext& context)
{
    Palette ink;
    if (!Ready(ink)) return;
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    switch (layer) {
    case kStreetLayer:
        PaintBackdrop(p, ink);
        break;
    case kRoadLayer:
        PaintRoad(p, ink);
        break;
    case kSignLayer:
        PaintSign(p, ink);
        break;
    case kEffectsLayer:
        PaintEffects(p, ink);
        break;
    case kVignetteTopLayer:
    case kVignetteFootLayer:
        // One routine paints both vignettes; the flag tells it which end.
        PaintVignette(p, ink, layer == kVignetteTopLayer);
        break;
    default:
        break;
    }
}

void RickshawRoadArt::PaintRickPart(int part, Platform::Ui::MeshGenerationContext& context)
{
    Palette ink;
    if (!Ready(ink)) return;
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    PaintRickshaw(p, ink, part);
}

void RickshawRoadArt::PaintTrafficLane(int lane, Platform::Ui::MeshGenerationContext& context)
{
    // Guards the list lookup below, which takes lane - 1 as its index.
    if (lane < 1 || static_cast<std::size_t>(lane) > _trafficLanes.size()) return;
    TrafficLane& at = _trafficLanes[static_cast<std::size_t>(lane - 1)];
    Palette ink;
    if (!Ready(ink)) {
        // Nothing is on the layer now, so CarryTraffic must not scale from a box that is no longer
        // drawn.
        at.Drawn.reset();
        return;
    }
    // A carried lane draws what its transform carries; any other the vehicle where it is.
    if (!at.Hold) at.Drawn = VehicleOn(ink, lane);
    // An empty lane ends here with nothing painted, and a later carry sees no vehicle to move.
    if (!at.Drawn) return;
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    PaintVehicle(p, ink, *at.Drawn);
}

} // namespace Casino::Games::RickshawRun
