#pragma once

#include "Feel/HeatTier.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Random.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Label;
}
namespace Casino::Client::Feel {
class CelebrationLadder;
class GlowLayer;
class MotionTokens;
class ParallaxField;
class StampElement;
} // namespace Casino::Client::Feel

namespace Casino::Games::Crash {

class CrashCabinetElement;
class CrashCurveElement;
class CrashPlaneElement;
class CrashSkyElement;

// The crash screen's plot: it builds the scene inside the screen's layout (bezel, glow, sky,
// parallax, plane, stamp, curve, axis) and keeps the overlay in step with the round. The screen
// owns one per enable and hands it the round's state as arguments; the overlay keeps only what
// the plot itself needs between calls (axis positions, the plane's last head and heading).
// Elements are found under the root by name and each missing one skips its feature.
class CrashPlotOverlay
{
public:
    static constexpr int GridLineCount = 4;
    static constexpr float WideMinWidth = 700.0f;
    static constexpr float PadEpsilonSq = 0.25f;
    static constexpr std::string_view FaceMarker = "is-crash-faced";
    static constexpr std::array<int32_t, Client::Feel::HeatTierCount> BustSparkCount = {10, 16, 28, 44};
    static constexpr std::string_view WideClass = "crash--wide";
    static constexpr std::string_view ReduceMotionClass = "reduce-motion";
    static constexpr std::string_view BustedClass = "is-busted";
    static constexpr std::string_view ShownClass = "is-shown";
    static constexpr std::string_view SpentClass = "is-spent";
    static constexpr int64_t PumpPeriodMs = 16;

    // root is the screen root ("crash-root" or the document root); ArgumentException when null.
    explicit CrashPlotOverlay(Platform::Ui::Element* root);
    ~CrashPlotOverlay();
    CrashPlotOverlay(const CrashPlotOverlay&) = delete;
    CrashPlotOverlay& operator=(const CrashPlotOverlay&) = delete;

    // The screen's tokens and ladder, once it has made them (the pump and the sparks read their
    // durations; without tokens they do nothing). The ladder may stay null.
    void SetMotion(std::shared_ptr<const Client::Feel::MotionTokens> motion,
                   std::shared_ptr<const Client::Feel::CelebrationLadder> ladder = nullptr);

    // Scene, in the screen's enable order. Each builds once; a second call does nothing.
    void BuildScene();
    void BuildCurve();
    void BuildGrid();
    // Root size change: "crash--wide" exactly from WideMinWidth.
    void OnRootGeometryChanged(float width);
    // Once the timing classes resolve: gradient faces on the slips' steppers.
    void DressControls();
    // A gradient face of ramp class rampClass inside host, once per host.
    static void Face(Platform::Ui::Element* host, std::string_view rampClass);
    // Only "off" is ever asked for: drifting parallax, plane wake on, root without "reduce-motion".
    void SetReducedMotion(bool on);

    // Heat.
    void SetMachineHeat(Client::Feel::HeatTier tier);
    void MachineBusted();
    // The screen's tier change in one call: curve, sky and plane classes, the machine heat and
    // the parallax speed (tier + 1).
    void ApplyHeat(Client::Feel::HeatTier tier);
    // Repaints the curve, sky and bezel every 16 ms for max(SlowMs, NormalMs, 1) ms.
    void PumpRepaint();
    [[nodiscard]] bool IsPumping() const;

    // Plane.
    void ParkPlane();
    // Every running tick, after the curve's push: the plane sits on the head and points along
    // the continuous curve at the head's time (not the shown hundredth steps, which jitter).
    void RidePlane();
    // Forgets the last head and heading (curve start).
    void ForgetPlaneHead();
    // Sparks thrown from origin (plane-host coordinates) for the crash's tier.
    void BurstAtPlane(float originX, float originY, Client::Feel::HeatTier tier);
    // The crash in one call: when the plane is shown, hides it and bursts at the curve head.
    void BustPlane(Client::Feel::HeatTier tier);

    // Axis and target line. inPlay: the screen's phase is Open, Locked or Running. Every axis
    // layout re-syncs the last target given (HideTargetMarker clears inPlay until the next sync).
    // Positions are the curve's ProjectY carried into each host's own box (GridY() keeps the
    // curve's), so lines meet the curve however the layout insets it.
    void UpdateGrid(std::optional<Platform::Decimal> landed = std::nullopt);
    void SyncTargetMarker(const std::optional<Platform::Decimal>& target, bool inPlay);
    void HideTargetMarker();
    // The value of axis line index: the landing on the top line when given, else top^((i+1)/5).
    [[nodiscard]] static double AxisTickValue(int index, double top, std::optional<double> landed);
    // Which lines show, given their positions: the landed one first, then in index order each
    // line no closer than pitch to one already shown.
    [[nodiscard]] static std::array<bool, GridLineCount>
    SelectAxisTicks(const std::array<float, GridLineCount>& ys, float pitch, std::optional<int> landedIndex);
    // A label's top: at the line, lifted above it when it would run past the parent's bottom.
    [[nodiscard]] static float LabelTop(float lineY, float labelHeight, float parentHeight);
    [[nodiscard]] float AxisLabelPitch() const;

    // The player's cash-out markers on the curve's scale.
    void PlaceMarker(const Platform::Decimal& multiplier);
    void ClearMarkers();

    // What the screen drives directly (null when its host is missing; the curve always exists).
    [[nodiscard]] CrashCurveElement& Curve() const { return *_curve; }
    [[nodiscard]] CrashCabinetElement* Bezel() const { return _bezel.get(); }
    [[nodiscard]] Client::Feel::GlowLayer* CabinetGlow() const { return _cabinetGlow.get(); }
    [[nodiscard]] CrashSkyElement* Sky() const { return _sky.get(); }
    [[nodiscard]] Client::Feel::ParallaxField* Parallax() const { return _parallax.get(); }
    [[nodiscard]] CrashPlaneElement* Plane() const { return _plane.get(); }
    [[nodiscard]] Client::Feel::StampElement* Stamp() const { return _stamp.get(); }
    [[nodiscard]] std::span<const float> GridY() const { return _gridY; }
    [[nodiscard]] std::span<const bool> GridShown() const { return _gridShown; }
    [[nodiscard]] float PlaneHeading() const { return _planeHeading; }
    // Where the plane was last posed, in the curve's content coordinates (the plane element's
    // own pose is the centre of its small box, which is translated there).
    [[nodiscard]] Platform::Ui::Vec2 PlaneAt() const { return _planeAt; }

    // Replays a spark layout in tests.
    void SeedScatterForTests(uint64_t seed);

private:
    [[nodiscard]] float PlaneHalf() const;
    [[nodiscard]] Platform::Ui::Vec2 CurveToPlaneHost(Platform::Ui::Vec2 point) const;
    [[nodiscard]] float CurveYIn(const Platform::Ui::Element& host, float y) const;
    void PosePlane(Platform::Ui::Vec2 position, float headingDeg);
    [[nodiscard]] std::optional<float> ContinuousHeading() const;

    std::shared_ptr<Platform::Ui::Element> _root;
    std::weak_ptr<Platform::Ui::Element> _plotArea;
    std::weak_ptr<Platform::Ui::Element> _planeHost;
    std::weak_ptr<Platform::Ui::Element> _targetLayer;
    std::weak_ptr<Platform::Ui::Element> _targetLine;
    std::weak_ptr<Platform::Ui::Element> _targetRow;
    std::weak_ptr<Platform::Ui::Element> _targetCaption;
    std::weak_ptr<Platform::Ui::Element> _markers;
    std::shared_ptr<const Client::Feel::MotionTokens> _motion;
    std::shared_ptr<const Client::Feel::CelebrationLadder> _ladder;

    std::shared_ptr<CrashCabinetElement> _bezel;
    std::shared_ptr<Client::Feel::GlowLayer> _cabinetGlow;
    std::shared_ptr<CrashSkyElement> _sky;
    std::shared_ptr<Client::Feel::ParallaxField> _parallax;
    std::shared_ptr<CrashPlaneElement> _plane;
    std::shared_ptr<Client::Feel::StampElement> _stamp;
    std::shared_ptr<CrashCurveElement> _curve;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _gridLines;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _gridLabels;
    std::array<float, GridLineCount> _gridY{};
    std::array<bool, GridLineCount> _gridShown{};
    bool _sceneBuilt = false;
    bool _gridBuilt = false;

    Platform::Ui::Vec2 _lastHead{0, 0};
    bool _hasLastHead = false;
    float _planeHeading = 0;
    Platform::Ui::Vec2 _planeAt{0, 0};
    // The last target the screen synced, so that each axis layout moves the line with the scale.
    std::optional<Platform::Decimal> _target;
    bool _targetInPlay = false;
    std::unique_ptr<Platform::Random> _burstScatter;
    std::optional<Platform::Ui::ScheduledItem> _pump;
};

} // namespace Casino::Games::Crash
