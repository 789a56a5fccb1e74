#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Limbo {

// The climb from 1.00 to the drawn multiplier on the plot's logarithmic scale (LimboScale), with
// beam, halo, comet tail, colour ramp, aura, head, landing line, crossing ring and the dots of past
// draws. Holds no colour or length: ink = text colour; beam = background-image tint; past dots =
// right border colour; aura and comet = top border colour; ramp start = left border colour (the
// ink when transparent); stroke = bottom border width (nothing drawn at 0); halo = top-right
// radius (else the top border width); head radius = top-left radius; aura radius = bottom-left
// radius. Pointer-transparent; repaints on its own changes, size and style.
class LimboClimbElement final : public Platform::Ui::Element
{
public:
    static constexpr double ColumnAt = 0.3;
    static constexpr float UpDeg = -90;
    static constexpr float BeamGain = 1.7f;
    static constexpr float GutterInset = 3.2f;
    static constexpr int32_t BeamBands = 3;
    static constexpr float ClearedBandInk = 0.55f;
    static constexpr int32_t Segments = 72;
    static constexpr int32_t RampBands = 6;
    static constexpr double CometFraction = 0.26;
    static constexpr int32_t CometLayers = 3;
    static constexpr int32_t AuraRings = 3;
    static constexpr std::size_t PastCapacity = 16;

    LimboClimbElement();

    [[nodiscard]] std::string_view TypeName() const override { return "LimboClimbElement"; }

    void SetTarget(double target);
    void Reset();
    void Begin(double x);
    // Ignored unless running; u is clamped to [0, 1].
    void SetProgress(double u);
    void Land(bool cleared);
    // Past draws, newest first.
    void SetPast(std::span<const double> draws);

    [[nodiscard]] double AxisTop() const;
    [[nodiscard]] double Normalise(double multiplier) const;
    [[nodiscard]] double ProjectY(double multiplier, double plotHeight) const;
    [[nodiscard]] double ValueAt(double fraction) const;
    [[nodiscard]] float ColumnX() const;
    [[nodiscard]] static constexpr double ColumnFraction() { return ColumnAt; }
    [[nodiscard]] double Head() const { return _head; }
    [[nodiscard]] double Target() const { return _target; }
    [[nodiscard]] double Progress() const { return _progress; }
    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] bool HasLanded() const { return _landed; }
    [[nodiscard]] bool IsCleared() const { return _cleared; }
    // In the element's own coordinates; the origin while it has no size or neither runs nor has
    // landed.
    [[nodiscard]] Platform::Ui::Vec2 HeadPosition() const;
    [[nodiscard]] float HeadHeadingDeg() const;
    // Fills the one reused point list (73 points, a vertical column crowding towards its start;
    // the last is the head) over the rectangle.
    const std::vector<Platform::Ui::Vec2>& BuildCurve(const Platform::Ui::Rect& content) const;

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    double _target = 2;
    double _final = 1;
    double _head = 1;
    double _progress = 0;
    bool _running = false;
    bool _landed = false;
    bool _cleared = false;
    std::vector<double> _past;
    mutable std::vector<Platform::Ui::Vec2> _points;
};

} // namespace Casino::Games::Limbo
