#pragma once

#include "Feel/Motion/Spring.h"
#include "Games/Cases/CasesRecords.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
struct Color;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Cases {

enum class CasePhase : int32_t
{
    Closed = 0,
    Rattling = 1,
    Empty = 2,
    Prize = 3,
};

// The case with its hinged lid in one of three skins: closed (bobbing unless calm), rattling
// while the server draws, open with a prize under a fan of rays, or open empty with a sagging
// box and a ring of dust. Holds no colour. Its own style: shell = text colour, trim =
// background-image tint, edge = top border colour, cavity = right border colour, glow = bottom
// border colour, body radius = top-left radius, stroke weight = top-right radius. Its ink child
// ("cs-screen__case-ink"): lit = text colour, dust = background-image tint, sheen = top border
// colour, ground = right border colour, hair weight = bottom border width. Pointer-transparent;
// its ticker runs only while something moves and only while attached.
class CaseArtElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view InkClass = "cs-screen__case-ink";
    static constexpr float CaseAspect = 1.32f;
    static constexpr float BoxOfFrame = 0.66f;
    static constexpr float BaseOfFrame = 0.9f;
    static constexpr float LidOfCase = 0.34f;
    static constexpr float LidOpenDeg = 62;
    static constexpr float LidBackNarrow = 0.12f;
    static constexpr float LidFlatDeg = 82;
    static constexpr float ShakeOfBox = 0.045f;
    static constexpr float StrainOfLid = 0.18f;
    static constexpr float SlumpOfBox = 0.035f;
    static constexpr float CavityInset = 0.1f;
    static constexpr float TokenOfBox = 0.2f;
    static constexpr float RiseOfBox = 0.62f;
    static constexpr float RayReach = 0.95f;
    static constexpr float DustReach = 1.35f;
    static constexpr float IdleBobOfBox = 0.018f;
    static constexpr float LidThrowBoost = 0.45f;
    static constexpr float TokenBoost = 0.45f;
    static constexpr float RiseBoost = 0.22f;
    static constexpr float RayBoost = 0.3f;
    static constexpr float GroundWide = 0.62f;
    static constexpr float GroundNarrow = 0.34f;
    static constexpr float GroundSquash = 0.14f;
    static constexpr int32_t TickMs = 16;
    static constexpr float ShakeCycles = 7;
    static constexpr float IdleCycles = 0.25f;
    // Below this rise the prize is not drawn yet.
    static constexpr float PrizeShowsAbove = 0.02f;

    CaseArtElement();

    [[nodiscard]] std::string_view TypeName() const override { return "CaseArtElement"; }

    // No idle bob, no rattle shake or lid strain (the shelf cases).
    bool Calm = false;

    [[nodiscard]] CasePhase Phase() const noexcept { return _phase; }
    [[nodiscard]] CaseSkin Skin() const noexcept { return _skin; }
    [[nodiscard]] PrizeShape Shape() const noexcept { return _shape; }
    [[nodiscard]] int32_t Rays() const noexcept { return _rays; }
    [[nodiscard]] float Force() const noexcept { return _force; }
    [[nodiscard]] float LidValue() const noexcept { return _lid.Value(); }
    [[nodiscard]] float RiseValue() const noexcept { return _rise.Value(); }
    [[nodiscard]] float SlumpValue() const noexcept { return _slump.Value(); }
    [[nodiscard]] float DustMs() const noexcept { return _dustMs; }
    [[nodiscard]] float ShakeMs() const noexcept { return _shakeMs; }
    [[nodiscard]] float IdleMs() const noexcept { return _idleMs; }
    [[nodiscard]] bool Ticking() const;
    [[nodiscard]] Platform::Ui::Element* Ink() const noexcept { return _ink.get(); }

    // Copies the fast, reveal and celebrate times; the lid and rise become slow springs and the
    // slump a normal spring, all at rest at 0.
    void UseMotion(const Client::Feel::MotionTokens& motion);
    void SetSkin(CaseSkin skin);
    void Close();
    void Rattle();
    // A negative ray count is none; force is held to 0..1.
    void OpenPrize(PrizeShape shape, int32_t rays, float force);
    void OpenEmpty();

    // The lid's angle in degrees for a lid value and force (capped at LidFlatDeg).
    [[nodiscard]] static float LidAngleDeg(float lid, float force) noexcept;
    // The horizontal sway of a rattle as a share of ShakeOfBox: ramps from a quarter to full over
    // the reveal and sways ShakeCycles times.
    [[nodiscard]] static float ShakeAt(float shakeMs, float revealMs) noexcept;
    // The dust's life: the celebrate time when positive, else one tick.
    [[nodiscard]] float DustLifeMs() const noexcept;

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    struct Inks;
    void Paint(Platform::Ui::Painter2D& painter);
    void Run();
    void Tick(float ms);
    void Reset(CasePhase phase);
    [[nodiscard]] bool Moving() const;

    std::shared_ptr<Platform::Ui::Element> _ink;
    CasePhase _phase = CasePhase::Closed;
    CaseSkin _skin = CaseSkin::Bronze;
    PrizeShape _shape = PrizeShape::None;
    Client::Feel::Spring _lid;
    Client::Feel::Spring _rise;
    Client::Feel::Spring _slump;
    float _shakeMs = 0;
    float _dustMs = -1;
    float _idleMs = 0;
    int32_t _rays = 0;
    float _force = 0;
    float _fastMs = 0;
    float _revealMs = 0;
    float _celebrateMs = 0;
    bool _mute = false;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
};

} // namespace Casino::Games::Cases
