#pragma once

#include "Games/NumberGuess/DialMaths.h"
#include "Games/NumberGuess/NumberDialHand.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::NumberGuess {

// The number dial: a ring of 100 slots (00 at twelve o'clock, clockwise), the picks as arcs on it,
// ten decade ticks, the landed slot's mark and a win's expanding pulse ring, with its hand as a
// child. Holds no colour: ring = left border colour, picks = background-image tint, ticks = text
// colour, mark and pulse = right border colour, tick weight = bottom border width, pulse weight =
// top border width, tick unit = top-left corner radius; a colour at alpha 0 switches its layer off.
// Its timer reads the realtime clock and runs only while the hand sweeps or lands or a pulse runs.
// Pointer-transparent; main thread.
class NumberDialElement final : public Platform::Ui::Element
{
public:
    static constexpr float BandRatio = 0.22f;
    static constexpr float MarkBandBoost = 1.5f;
    static constexpr float TickInner = 1.02f;
    static constexpr float TickOuter = DialGeometry::TickOuter;
    // How far past the ring's outer edge a tick reaches, in units of the corner radius.
    static constexpr float TickReach = 0.56f;
    static constexpr float PulseReach = 0.42f;
    static constexpr int32_t DecadeEvery = 10;
    static constexpr int64_t TickMs = 16;

    NumberDialElement();

    [[nodiscard]] std::string_view TypeName() const override { return "NumberDialElement"; }

    // The number the hand rests on after a landing or a snap; −1 when none.
    [[nodiscard]] int32_t Landed() const { return _landed; }
    [[nodiscard]] int32_t Coverage() const { return _coveredCount; }
    [[nodiscard]] float Angle() const { return _angle; }
    [[nodiscard]] float PulseProgress() const { return _pulse; }
    [[nodiscard]] bool Ticking() const { return _tick.has_value(); }
    [[nodiscard]] NumberDialHand& Hand() const { return *_hand; }

    // Slot i is covered when picked has an entry i that is true.
    void SetCoverage(std::span<const bool> picked);
    // Spins the hand on from where it is, up to the cruise speed over spinUpMs (at least 1).
    void BeginSweep(float spinUpMs);
    // Eases the hand onto d within durationMs and then calls onLanded; a number off the dial clears
    // the mark and calls back at once, so a settlement is never held up.
    void LandOn(int32_t d, float durationMs, std::function<void()> onLanded);
    void SnapTo(int32_t d);
    void Pulse(float durationMs);
    // Idle with no hand shown; angle and coverage stay.
    void Reset();
    // Ends the timer and the sweep or landing where they are; a pending landing never calls back.
    void Stop();
    void Refresh();

protected:
    void OnDetached() override;

private:
    void Paint(Platform::Ui::Painter2D& painter) const;
    void EnsureTicking();
    void Tick();
    void SetRotation();
    [[nodiscard]] float CurrentVelocity() const;
    [[nodiscard]] double Now() const;

    std::shared_ptr<NumberDialHand> _hand;
    std::array<bool, DialMaths::Slots> _covered{};
    int32_t _coveredCount = 0;
    int32_t _landed = -1;
    float _angle = 0;
    float _spinUpMs = 1, _spinUpElapsed = 0;
    DialMaths::Landing _land;
    float _landElapsed = 0;
    float _pulse = 0, _pulseMs = 1, _pulseElapsed = 0;
    bool _sweeping = false, _landing = false, _pulsing = false;
    double _lastTime = 0;
    std::function<void()> _onLanded;
    std::optional<Platform::Ui::ScheduledItem> _tick;
};

} // namespace Casino::Games::NumberGuess
