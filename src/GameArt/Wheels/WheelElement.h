#pragma once

#include "GameArt/Wheels/WheelBand.h"
#include "GameArt/Wheels/WheelChrome.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Wheels {

// The vector wheel every wheel game draws: concentric bands of equal segments, frets, pips, a
// plain or polished chrome bezel with twelve studs, and the marked, recalled and struck segment
// highlights. Every colour and width comes from the style sheets: the wheel's own box
// properties (tint = separators and band rings, --wheel-separator-width = their width,
// --wheel-fret-width = fret width, --wheel-mark-width and text colour = mark outline, border-right colour =
// recall strip, border-left colour = strike strips, border-top colour = plain bezel,
// border-bottom colour = stud fallback) and colour probes under its palette host. Turning goes
// through the inline rotation, which never asks for a repaint. Make it with std::make_shared.
class WheelElement final : public Platform::Ui::Element
{
public:
    // Ratios are fractions of the wheel radius R.
    static constexpr float DegreesPerChord = 4.0f;
    static constexpr float TwelveOClock = -90.0f;
    static constexpr float RecallDepth = 0.74f;
    // The recall strip fades in toward the rim over this many stacked sectors.
    static constexpr int RecallSteps = 4;
    static constexpr float BezelInner = 0.955f;
    static constexpr float StudRing = 0.978f;
    static constexpr float StudRadius = 0.012f;
    static constexpr int StudCount = 12;
    static constexpr float StrikeDepth = 0.44f;
    static constexpr float ChromeRimShade = 0.985f;
    static constexpr float ChromeRimBody = 0.945f;
    static constexpr float ChromeRimLip = 0.93f;
    static constexpr float ChromeStudRing = 0.965f;
    static constexpr int PolishArcs = 48;
    static constexpr float StudDomeRadius = 0.46f;
    static constexpr float StudDomeOffset = 0.34f;
    static constexpr float LightAngle = -135.0f;
    static constexpr float MinFretPitch = 3.4f;
    static constexpr float FretPolishWidth = 0.34f;
    static constexpr float FretPolishOffset = 0.3f;
    static constexpr float PipDepth = 0.5f;
    static constexpr float PipRadius = 0.011f;
    static constexpr float PipPitch = 0.03f;

    static constexpr std::string_view PaletteClass = "wheel__palette";
    static constexpr std::string_view LabelsClass = "wheel__labels";
    static constexpr std::string_view InkClass = "wheel__ink";
    static constexpr std::string_view HighlightsClass = "wheel__highlights";

    WheelElement();

    [[nodiscard]] std::string_view TypeName() const override { return "WheelElement"; }

    // One probe per name under the palette host, classed "wheel__ink" plus the name (when not
    // empty), in the given order; bands use the result as their Palette.
    std::vector<std::shared_ptr<Platform::Ui::Element>> BuildPalette(std::span<const std::string> classNames);
    std::vector<std::shared_ptr<Platform::Ui::Element>>
    BuildPalette(std::initializer_list<std::string_view> classNames);

    // Seven probes classed baseClass + each of WheelChrome::Suffixes; an empty base class sets
    // the chrome to none. Repaints; returns the chrome.
    std::shared_ptr<WheelChrome> UseChrome(std::string_view baseClass);
    [[nodiscard]] const std::shared_ptr<WheelChrome>& Chrome() const { return _chrome; }
    void SetChrome(std::shared_ptr<WheelChrome> chrome);

    // Replaces the bands and repaints.
    void SetBands(std::vector<WheelBand> bands);
    [[nodiscard]] const std::vector<WheelBand>& Bands() const { return _bands; }

    // Stores the angle and turns the element through its inline rotation; no repaint.
    void SetRotationDeg(float degrees);
    [[nodiscard]] float RotationDeg() const { return _rotationDeg; }
    // The rotation that brings segment position's centre under a 12 o'clock pointer:
    // -360 / segmentCount x (position + 0.5); 0 when segmentCount < 1.
    [[nodiscard]] static float RotationForPosition(int position, int segmentCount);

    // Set one band's highlight and repaint; a band index outside the list is ignored.
    void Mark(int bandIndex, int position);
    void Recall(int bandIndex, int position);
    void Strike(int bandIndex, std::span<const int> positions);
    // Clear the highlight on every band; one repaint each.
    void ClearMarks();
    void ClearRecalls();
    void ClearStrikes();
    void Repaint();

    [[nodiscard]] Platform::Ui::Element& PaletteHost() const { return *_probeHost; }
    [[nodiscard]] Platform::Ui::Element& LabelLayer() const { return *_labelHost; }

    // The polished ring's colour at an angle: shade facing away from the light (45 deg), body
    // across, lit facing it (-135 deg).
    [[nodiscard]] static Platform::Ui::Color PolishAt(float angleDeg, const Platform::Ui::Color& shade,
                                                      const Platform::Ui::Color& body,
                                                      const Platform::Ui::Color& lit);

    // The point at angleDeg on the circle; degrees clockwise from +x, y down.
    [[nodiscard]] static Platform::Ui::Vec2 Polar(Platform::Ui::Vec2 centre, float radius, float angleDeg);

private:
    struct Frame;

    void Paint(Platform::Ui::MeshGenerationContext& context);
    void PaintHighlights(Platform::Ui::MeshGenerationContext& context);
    void PaintSegments(const Frame& frame);
    void PaintPips(const Frame& frame);
    std::vector<bool> PaintFrets(const Frame& frame);
    void PaintSeparators(const Frame& frame, const std::vector<bool>& fretted);
    void PaintRecalls(const Frame& frame);
    void PaintStrikes(const Frame& frame);
    bool PaintBezel(const Frame& frame);
    void PaintStuds(const Frame& frame, bool chromed);
    void PaintMarks(const Frame& frame);
    static void StrokeRing(const Frame& frame, float innerRatio, float outerRatio,
                           const Platform::Ui::Color& colour);
    static void StrokePolishedRing(const Frame& frame, const Platform::Ui::Color& shade,
                                   const Platform::Ui::Color& body, const Platform::Ui::Color& lit);
    std::shared_ptr<Platform::Ui::Element> AddProbe(std::string_view extraClass);
    WheelBand* BandAt(int bandIndex);

    static constexpr std::size_t InitialBandCapacity = 3;

    std::vector<WheelBand> _bands;
    std::shared_ptr<Platform::Ui::Element> _probeHost;
    std::shared_ptr<Platform::Ui::Element> _labelHost;
    // The mark and the recall strip come and go every round: on a layer of their own (turning with
    // the wheel) they repaint alone, not the whole wheel beneath them.
    std::shared_ptr<Platform::Ui::Element> _highlightHost;
    // The label layer stays empty: screens place their own rim labels.
    std::vector<std::string> _labels;
    int _labelBand = WheelBand::None;
    float _rotationDeg = 0;
    std::shared_ptr<WheelChrome> _chrome;
};

} // namespace Casino::Games::Wheels
