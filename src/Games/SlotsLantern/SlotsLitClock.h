#pragma once

#include "Feel/HeatTier.h"

#include <array>

namespace Casino::Games::SlotsLantern {

// The clock every lit piece of cabinet art runs on: a spin armed charges it, a paying spin flares
// it with the win's heat tier, and each frame advances it. It asks for at most AmbientHz repaints
// a second. Ambient art (marquee, night band, world frame, backdrop) keeps repainting while
// animated, for its chases and flicker; the cabinet shell only while a charge or flare fades.
// Under reduced motion (Animated false) the time stands still and the glows fade fast.
class SlotsLitClock
{
public:
    static constexpr float AmbientHz = 20.0f;
    static constexpr float RepaintEvery = 1.0f / AmbientHz;
    static constexpr float StillFlareDecay = 4.0f;
    static constexpr float StillChargeDecay = 8.0f;
    static constexpr float AnimatedChargeDecay = 2.2f;

    enum class Kind
    {
        Ambient,
        Shell
    };

    struct Rates
    {
        SlotsLitClock::Kind Variant = SlotsLitClock::Kind::Ambient;
        // Per second while animated.
        float FlareDecay = 0.5f;
        // The flare of tiers Mid, High and Max.
        std::array<float, 3> Tiers{0.38f, 0.7f, 1.0f};
    };

    // The shell's and the marquee's rates, and those of the night band, world frame and backdrop.
    [[nodiscard]] static Rates ShellRates() { return {Kind::Shell, 0.5f, {0.38f, 0.7f, 1.0f}}; }
    [[nodiscard]] static Rates MarqueeRates() { return {Kind::Ambient, 0.5f, {0.38f, 0.7f, 1.0f}}; }
    [[nodiscard]] static Rates SceneRates() { return {Kind::Ambient, 0.55f, {0.36f, 0.68f, 1.0f}}; }

    explicit SlotsLitClock(Rates rates) : _rates(rates) {}

    // Charge to full. The caller repaints, now or (phased) at its next beat.
    void Charge() { _charge = 1.0f; }
    // The flare of tier Mid, High or Max (the last call wins); true when it was one of those, so
    // the caller repaints as for Charge. Low and anything else change nothing.
    bool Flare(Client::Feel::HeatTier tier);
    // One frame of dt seconds; true when the art should repaint now.
    bool Advance(float dt);
    // The first repaint falls `first` seconds from now (0 to RepaintEvery; a period by default),
    // and every RepaintEvery after it, whether or not the art runs meanwhile. Layers of one
    // cabinet given different phases repaint in different frames instead of all in one, and a
    // phased layer shows a charge or flare at its next beat rather than in the frame of the call.
    void SetPhase(float first);
    [[nodiscard]] bool Phased() const { return _phased; }

    bool Animated = true;

    [[nodiscard]] float Time() const { return _t; }
    [[nodiscard]] float FlareLevel() const { return _flare; }
    [[nodiscard]] float ChargeLevel() const { return _charge; }

private:
    Rates _rates;
    float _t = 0;
    float _since = 0;
    bool _phased = false;
    float _flare = 0;
    float _charge = 0;
};

} // namespace Casino::Games::SlotsLantern
