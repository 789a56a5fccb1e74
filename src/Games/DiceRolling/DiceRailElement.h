#pragma once

#include "Feel/HeatTier.h"
#include "Feel/Motion/Spring.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::DiceRolling {

// One dot of a past roll on the rail.
struct RailPoint
{
    int32_t Hundredths = 0;
    bool Won = false;

    friend bool operator==(const RailPoint&, const RailPoint&) = default;
};

// The 0-to-100 rail: track, winning zone with its glow, target edge with a trail while it glides,
// ticks, dots of past rolls, the seeking needle of a roll and the landing marker with its burst.
// It holds no colour of its own. Its palette:
//   rail text colour                 landing marker, needle and burst
//   rail background-image tint       winning zone
//   rail border-top colour           track (required)
//   rail border-right colour         target edge, its pointer and the seeking needle
//   rail border-left colour          ticks and past dots
//   rail border-bottom width         line width c (required)
//   rail top-left corner radius      unit radius R
//   ink child text colour            glow colour and alpha
//   ink child border-top width       glow spread
//   ink child border-right width     burst reach
// The element takes pointer input at its position (the screen drags the line on it); the ink
// child ("dr-screen__rail-ink") only carries style.
class DiceRailElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ArtClass = "dr-screen__rail-art";
    static constexpr std::string_view InkClass = "dr-screen__rail-ink";
    static constexpr float ScatterTop = 0.0f;
    static constexpr float ScatterBottom = 0.3f;
    static constexpr float TrackTop = 0.36f;
    static constexpr float TrackBottom = 0.84f;
    static constexpr float TickTop = 0.88f;
    static constexpr float TickBottom = 1.0f;
    static constexpr std::array<float, 5> Ticks{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    static constexpr int GlowBands = 4;
    static constexpr float GlowAlpha = 0.5f;
    static constexpr int SweepBands = 6;
    static constexpr float SweepAlpha = 0.85f;
    static constexpr int BurstRings = 3;
    static constexpr std::array<float, 4> BurstReach{1.0f, 1.7f, 2.6f, 3.6f};
    static constexpr int64_t SlideTickMs = 16;

    DiceRailElement();
    ~DiceRailElement() override;

    [[nodiscard]] std::string_view TypeName() const override { return "DiceRailElement"; }

    // The rail position of hundredths: 0 below 1, 1 above 9999, else hundredths / 10000.
    [[nodiscard]] static float Fraction(int32_t hundredths) noexcept;
    // The hundredths at a rail fraction, halves to even: 0 at or below 0, 10000 at or above 1.
    [[nodiscard]] static int32_t HundredthsAt(double fraction) noexcept;
    // The tier's index into BurstReach: its own for Mid, High and Max, else 0.
    [[nodiscard]] static int HeatIndex(Client::Feel::HeatTier tier) noexcept;
    // A filled rounded bar, its radius held to half the smaller side; nothing when it has no area.
    static void RoundedBar(Platform::Ui::Painter2D& painter, float x, float y, float width, float height,
                           float radius);

    // The springs and the burst's length come from the tokens.
    void UseMotion(const std::shared_ptr<Client::Feel::MotionTokens>& motion);
    // One sweep tick of a roll: the needle follows the swept value.
    void Seek(int32_t hundredths);
    void SetTarget(int32_t hundredths, bool under);
    void SetPast(std::span<const RailPoint> points);
    void Land(int32_t hundredths, bool won, Client::Feel::HeatTier heat);
    void ClearLanding();

    [[nodiscard]] bool HasLanding() const noexcept { return _landed >= 0; }
    [[nodiscard]] int32_t Landed() const noexcept { return _landed; }
    [[nodiscard]] bool LandedWon() const noexcept { return _landedWon; }
    [[nodiscard]] Client::Feel::HeatTier Heat() const noexcept { return _heat; }
    [[nodiscard]] int32_t Target() const noexcept { return _target; }
    [[nodiscard]] bool Under() const noexcept { return _under; }
    [[nodiscard]] bool Sliding() const noexcept { return _sliding; }
    [[nodiscard]] float SlideValue() const noexcept { return _slide.Value(); }
    [[nodiscard]] float EdgeValue() const noexcept { return _edge.Value(); }
    [[nodiscard]] bool EdgeAtRest() const noexcept { return _edge.AtRest(); }
    [[nodiscard]] float BurstProgress() const noexcept { return _burst; }
    [[nodiscard]] const std::vector<RailPoint>& Past() const noexcept { return _past; }
    // Whether a slide, edge or burst timer is still running (tests).
    [[nodiscard]] bool Animating() const;
    [[nodiscard]] Platform::Ui::Element& Ink() const { return *_ink; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void PaintPast(Platform::Ui::Painter2D& painter, float o, float span, float y0, float h, float dotR,
                   float c, const Platform::Ui::Color& colour) const;
    void RunSlide();
    void RunEdge();
    void StartBurst();
    static float StepMs(const Platform::Ui::TimerState& tick);

    std::shared_ptr<Platform::Ui::Element> _ink;
    int32_t _target = 5000;
    bool _under = true;
    int32_t _landed = -1;
    bool _landedWon = false;
    Client::Feel::HeatTier _heat = Client::Feel::HeatTier::Low;
    std::vector<RailPoint> _past;
    Client::Feel::Spring _slide;
    bool _sliding = false;
    float _seek = -1;
    std::optional<Platform::Ui::ScheduledItem> _slideTimer;
    Client::Feel::Spring _edge;
    std::optional<Platform::Ui::ScheduledItem> _edgeTimer;
    float _burst = 1;
    float _burstElapsed = 0;
    float _burstMs = 0;
    std::optional<Platform::Ui::ScheduledItem> _burstTimer;
};

} // namespace Casino::Games::DiceRolling
