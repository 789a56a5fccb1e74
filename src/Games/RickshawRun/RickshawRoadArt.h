#pragma once

#include "Feel/Motion/Spring.h"
#include "Games/RickshawRun/RickshawLaneKind.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::RickshawRun {

// The whole Rickshaw Run scene: a night street in one-point perspective whose lanes recede to the
// horizon, traffic crossing them, the player's rickshaw at the camera's lane and a finish sign over
// the far kerb; plus the strain puff, the wreck shake and flash and the cash-out sweep. Palette and
// line widths come from its resolved style and three hidden probes (assets/UI/RickshawRun/
// RickshawRunArt.css lists the roles); the code holds only proportions and motion. Lane 0 is the
// start kerb, lanes 1..N the steps, lane N the far kerb.
class RickshawRoadArt final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kClass = "rr-screen__roadart";
    static constexpr std::string_view kInkClass = "rr-screen__roadart-ink";
    static constexpr std::string_view kSceneClass = "rr-screen__roadart-scene";
    static constexpr std::string_view kHueClass = "rr-screen__roadart-hue";

    static constexpr float HorizonY = 0.238f; // of the height
    static constexpr float FootRoom = 0.11f;  // strip below the road, of the height
    static constexpr float FarT = 0.02f;      // depth of the farthest drawn lane
    static constexpr float HalfNear = 0.5f;   // half the road width at the near edge, of the width
    static constexpr float HalfFar = 0.192f;  // half the road width at the horizon, of the width
    static constexpr int Behind = 2;
    static constexpr int Ahead = 12;
    static constexpr float VehicleSpan = 0.34f;
    static constexpr float VehicleRatio = 0.42f;
    static constexpr float RickSpan = 0.3f;
    static constexpr float RickRatio = 0.86f;
    static constexpr float HopHeight = 0.42f;
    // The rickshaw's shadow: its alpha on a lane, and what the hop's peak adds to it.
    static constexpr float RickShadowRest = 0.6f;
    static constexpr float RickShadowHop = 0.2f;
    static constexpr int SkyStrips = 22;
    static constexpr int Lamps = 5;
    static constexpr int Blocks = 13;
    static constexpr int Dashes = 3;
    static constexpr int TickMs = 33;
    static constexpr float TickSeconds = 0.033f;
    // The camera shows its spring in steps of at least this many lanes (under a quarter pixel on
    // the nearest lane at 720 x 1280), and its lane exactly once the spring is at rest.
    static constexpr float CameraStepLanes = 0.0015f;
    static constexpr int EllipseVertices = 20;

    RickshawRoadArt();
    ~RickshawRoadArt() override;
    RickshawRoadArt(const RickshawRoadArt&) = delete;
    RickshawRoadArt& operator=(const RickshawRoadArt&) = delete;

    [[nodiscard]] std::string_view TypeName() const override { return "RickshawRoadArt"; }

    // Called whenever the camera's lane may have changed (each animation step of a move, MoveTo).
    std::function<void()> CameraMoved;

    void OnResized();
    // Ignored for a width or height not above 0 or not finite, and when both match the stored
    // ones (a new origin alone changes nothing: the painter uses only the size).
    void SetBox(const Platform::Ui::Rect& box);
    [[nodiscard]] bool HasBox() const;
    // Each value above 0 replaces the stored one.
    void SetDurations(float springMs, float wreckMs, float sweepMs);
    void SetLaneCount(int lanes);
    // One kind per lane, the kerb first.
    void SetLanes(std::span<const RickshawLaneKind> kinds);
    [[nodiscard]] RickshawLaneKind KindAt(int lane) const;
    void MoveTo(int lane, bool snap);
    void SetStraining(bool on);
    void Wreck(int lane);
    void Celebrate();
    void Reset();
    void SetReducedMotion(bool on);
    void Resume();

    // Geometry from the stored box, in the element's own coordinates.
    [[nodiscard]] float Anchor() const;
    [[nodiscard]] float DepthAt(float lane) const;
    [[nodiscard]] float Horizon() const;
    [[nodiscard]] float NearY() const;
    [[nodiscard]] float YAt(float t) const;
    [[nodiscard]] float HalfAt(float t) const;
    [[nodiscard]] float CentreX() const;
    // The left half of the lane's band, pulled in by a quarter of its taper; the sign box for lane
    // N; empty for a lane outside 1..N or without a box.
    [[nodiscard]] Platform::Ui::Rect RungBoxAt(int lane) const;
    [[nodiscard]] Platform::Ui::Rect SignBox() const;

    [[nodiscard]] int LaneCount() const { return _lanes; }
    [[nodiscard]] bool Straining() const { return _strain; }
    [[nodiscard]] bool ReducedMotion() const { return _reduced; }
    [[nodiscard]] int WreckLane() const { return _wreckLane; }
    // -1 while idle, else the progress 0..1.
    [[nodiscard]] float WreckProgress() const { return _wreckT; }
    [[nodiscard]] float SweepProgress() const { return _sweepT; }
    [[nodiscard]] float Phase() const { return _phase; }

    // The shared painting routines: each draws nothing for an empty colour or, for Fill, Round
    // and Ellipse, a size not above 0. Round cuts the corners straight at 45 degrees, the cut held
    // to 0..half the smaller side; Ellipse is a polygon of EllipseVertices points.
    static void Fill(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& r,
                     const Platform::Ui::Color& c);
    static void Round(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& r, float cut,
                      const Platform::Ui::Color& c);
    static void Outline(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& r, float width,
                        const Platform::Ui::Color& c);
    static void Quad(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 a, Platform::Ui::Vec2 b,
                     Platform::Ui::Vec2 c, Platform::Ui::Vec2 d, const Platform::Ui::Color& colour);
    static void Tri(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 a, Platform::Ui::Vec2 b,
                    Platform::Ui::Vec2 c, const Platform::Ui::Color& colour);
    static void Ellipse(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float rx, float ry,
                        const Platform::Ui::Color& c);
    // The points Ellipse fills, in order.
    [[nodiscard]] static std::array<Platform::Ui::Vec2, EllipseVertices>
    EllipsePoints(Platform::Ui::Vec2 centre, float rx, float ry);
    // The colour with its alpha multiplied by factor and held to 0..1 (a factor that is not a
    // number gives 0).
    [[nodiscard]] static Platform::Ui::Color Fade(const Platform::Ui::Color& c, float factor);

    // A repeatable value in 0..1 from two integers, in 32-bit wrapping arithmetic.
    [[nodiscard]] static float Hash(int32_t a, int32_t b);
    [[nodiscard]] static float TrafficPhase(int lane, int index, int count, float phase);
    [[nodiscard]] static bool DrawsTrafficOn(RickshawLaneKind kind);
    // From the current resolved palette: the vehicle colour of a lane, and a lane's wash (clear
    // for none).
    [[nodiscard]] Platform::Ui::Color HueOf(int lane) const;
    [[nodiscard]] Platform::Ui::Color WashOf(RickshawLaneKind kind) const;

    [[nodiscard]] Platform::Ui::Element* InkProbe() const { return _ink.get(); }
    [[nodiscard]] Platform::Ui::Element* SceneProbe() const { return _scene.get(); }
    [[nodiscard]] Platform::Ui::Element* HueProbe() const { return _hue.get(); }

    struct Palette;

private:
    void Tick();
    void PauseTimer();
    void RaiseCameraMoved();
    [[nodiscard]] Palette ReadPalette() const;
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Probe(std::string_view className);
    // The scene paints in nine child layers, back to front, each holding parts that change
    // together, so that a tick redraws only what it moved: the street (still but for the verges
    // at the end of the road), the road (the camera), the lamps (fixed on screen), the traffic
    // (every tick), the sign (the camera, at the end of the road), the rickshaw (the camera, its
    // strain and its wreck), the effects (the sweep and the wreck flash), and the vignette's two
    // bands (still: in a layer that moves they made every tick's damage all of the road). The
    // bands are a layer each, so that each raster spans its own band: one layer spanned the whole
    // box, and every damaged area in the middle of the road composed its transparent rows. So do
    // the sign, the rickshaw and the effects: as one layer they spanned the road from the far
    // kerb to the rickshaw, drawn again whole on every tick of a strain or a sweep. The renderer
    // keeps a layer whose drawing came out the same. The rickshaw's layer holds its glow, its
    // shadow and its body, each drawn where it stands on its lane and carried by the layer's
    // translation through the hop, in whole pixels, so the camera's glide moves their rasters
    // instead of drawing them again each tick (the shadow fades with the hop by its opacity). The
    // traffic layer holds one layer a lane, each drawing its own vehicle: as one raster the
    // vehicles spanned the whole road, so each tick drew and damaged all of it, and composed every
    // layer beneath and above it there again.
    static constexpr unsigned kStreetLayer = 1, kRoadLayer = 2, kLampLayer = 4, kTrafficLayer = 8,
                              kSignLayer = 16, kRickLayer = 32, kEffectsLayer = 64, kVignetteTopLayer = 128,
                              kVignetteFootLayer = 256;
    static constexpr unsigned kAllLayers = 511;
    // What a camera move changes: all but the lamps and the vignette, fixed on screen.
    static constexpr unsigned kCameraLayers =
        kStreetLayer | kRoadLayer | kTrafficLayer | kSignLayer | kRickLayer | kEffectsLayer;
    // What draws from the lanes' kinds: their washes, the traffic on them and the sweep over them.
    static constexpr unsigned kLaneKindLayers = kRoadLayer | kTrafficLayer | kEffectsLayer;
    static constexpr std::size_t kLayerCount = 9;
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Layer(unsigned layer);
    // glide: a tick of the camera's glide, which carries the traffic rather than drawing it.
    void Repaint(unsigned layers, bool glide = false);
    // Takes the box when it has none yet; false when nothing may be painted.
    [[nodiscard]] bool Ready(Palette& ink);
    void PaintLayer(unsigned layer, Platform::Ui::MeshGenerationContext& context);
    // One traffic layer a lane, under the traffic layer, added or dropped to the lane count.
    void SyncTrafficLanes();
    void PaintTrafficLane(int lane, Platform::Ui::MeshGenerationContext& context);
    // A lane's vehicle: its box in the element's coordinates, its facing and its body's paint
    // (the glass, lamps and shadow follow from the palette).
    struct Vehicle
    {
        Platform::Ui::Rect Box;
        bool Right = false;
        Platform::Ui::Color Body;
        float Cut = 0;
        float Inset = 0;
    };
    // None on a crossed lane or one too thin for it.
    [[nodiscard]] std::optional<Vehicle> VehicleOn(const Palette& ink, int lane) const;
    // While the camera glides, each lane keeps the vehicle it drew and its layer carries it, scaled
    // and moved onto where the vehicle now is: each one drawn again every tick was the largest
    // part of a camera frame. Its look is drawn again when its paint has moved on by a visible
    // step (the fade with distance), its facing or its kind changed, and once the camera rests.
    struct TrafficLane
    {
        std::shared_ptr<Platform::Ui::Element> Layer;
        std::optional<Vehicle> Drawn; // what its layer's drawing holds
        bool Hold = false;            // draws Drawn again instead of the vehicle where it is now
        bool Carried = false;         // its layer has a transform
    };
    // Every lane drawn again where its vehicle is, untransformed.
    void RepaintTraffic();
    // The glide's tick: each lane carried onto its vehicle, or drawn again where that shows.
    void CarryTraffic();
    static void Uncarry(TrafficLane& lane);
    // The rickshaw's parts under its layer, and the hop that lifts that layer.
    enum RickPart : int
    {
        RickGlow,
        RickShadow,
        RickBody,
        RickParts
    };
    void AddRickParts();
    void PaintRickPart(int part, Platform::Ui::MeshGenerationContext& context);
    // One layer a lamp under the lamp layer, its pool of light and its post: as one raster the
    // lamps spanned most of the road, blended over it again on every tick the camera moved; as a
    // layer each, only their own boxes are. No lamp reaches another's pool, so the order within
    // is kept. Fewer than six, or the renderer would keep the still lamps as one raster again.
    void AddLampLayers();
    void PlaceRickshaw();
    // The hop between lanes: 0 on a lane, 1 half way; and the lift it gives, in px.
    [[nodiscard]] float Hop() const;
    [[nodiscard]] float HopRise(float hop) const;
    // RickshawRoadPaint.cpp: the scene's layers in painting order.
    void PaintBackdrop(Platform::Ui::Painter2D& p, const Palette& ink) const;
    void PaintRoad(Platform::Ui::Painter2D& p, const Palette& ink) const;
    // The pool and the post of lamp 0..Lamps-1, nearest first.
    void PaintLamp(Platform::Ui::Painter2D& p, const Palette& ink, int lamp) const;
    void PaintVehicle(Platform::Ui::Painter2D& p, const Palette& ink, const Vehicle& vehicle) const;
    void PaintSign(Platform::Ui::Painter2D& p, const Palette& ink) const;
    // One of the rickshaw's parts, where it stands on its lane (the hop lifts its layer).
    void PaintRickshaw(Platform::Ui::Painter2D& p, const Palette& ink, int part) const;
    void PaintEffects(Platform::Ui::Painter2D& p, const Palette& ink) const;
    // The night closing in at the top (top) or at the foot.
    void PaintVignette(Platform::Ui::Painter2D& p, const Palette& ink, bool top) const;
    [[nodiscard]] static Platform::Ui::Color HueIn(const Palette& ink, int lane);
    [[nodiscard]] static Platform::Ui::Color WashIn(const Palette& ink, RickshawLaneKind kind);

    Platform::Ui::Rect _box{0, 0, 0, 0};
    int _lanes = 0;
    std::vector<RickshawLaneKind> _kind;
    float _phase = 0;
    Client::Feel::Spring _pos;
    float _shown = 0; // the camera the scene is painted at: the spring's value in CameraStepLanes
    bool _hasSpring = false;
    bool _strain = false;
    bool _reduced = false;
    int _wreckLane = -1;
    float _wreckT = -1;
    float _sweepT = -1;
    float _springMs = 0;
    float _wreckMs = 0;
    float _sweepMs = 0;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
    std::shared_ptr<Platform::Ui::Element> _ink;
    std::shared_ptr<Platform::Ui::Element> _scene;
    std::shared_ptr<Platform::Ui::Element> _hue;
    std::array<std::shared_ptr<Platform::Ui::Element>, kLayerCount> _layers;
    std::vector<TrafficLane> _trafficLanes;
    std::array<std::shared_ptr<Platform::Ui::Element>, RickParts> _rickParts;
    std::array<std::shared_ptr<Platform::Ui::Element>, Lamps> _lampLayers;
};

// Every colour and width of the scene, read once per paint.
struct RickshawRoadArt::Palette
{
    Platform::Ui::Color Marking, Metal, Glass, Lamp, Shadow;
    float Stroke = 0;
    float Corner = 0;
    Platform::Ui::Color Rick, Hazard, Crossed, Low, Night;
    float Hair = 0;
    Platform::Ui::Color Tarmac, TarmacAlt, Sodium, Verge, Silhouette;
    Platform::Ui::Color Saffron, Rust, Copper, Steel, Pale;
};

} // namespace Casino::Games::RickshawRun
