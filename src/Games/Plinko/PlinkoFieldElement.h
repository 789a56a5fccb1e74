#pragma once

#include "Games/Plinko/PlinkoPath.h"
#include "Platform/Async/Event.h"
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
class Painter2D;
}

namespace Casino::Games::Plinko {

// The peg field: balls fall through a triangle of pegs along the bits they are given and land in a
// bucket. Knows nothing of bets; the caller's tag comes back with Landed. Holds no colour:
//   element text colour / background-image tint     ball / trail (halo at 0.55 of its opacity)
//   element top / right border colour              peg / peg flash
//   element top-left / bottom-left corner radius   ball / peg radius before the pitch caps
//   element bottom border width                    halo width
//   ink text colour / background-image tint         dividers / splashes
//   ink top / right border colour                  floor and chute / ghosts
//   ink bottom border width                        line width of dividers, floor, chute, ghosts, splashes
// One repeating 16 ms timer, made by the first drop and then only paused and resumed; the lists keep
// their storage between drops, so a tick allocates nothing.
class PlinkoFieldElement final : public Platform::Ui::Element
{
public:
    static constexpr int32_t TickMs = 16;
    static constexpr float PegOfPitch = 0.22f;
    static constexpr float BallOfPitch = 0.34f;
    static constexpr float BounceHeight = PlinkoPath::BounceHeight;
    static constexpr float BounceWindow = PlinkoPath::BounceWindow;
    static constexpr float SquashWindow = PlinkoPath::SquashWindow;
    static constexpr float SquashAmount = 0.34f;
    static constexpr float FlashWindow = 0.3f;
    static constexpr float FlashSwell = 0.6f;
    static constexpr float SplashRows = 1.2f;
    static constexpr float SplashReach = 1.9f;
    static constexpr float ChuteSpan = 0.85f;
    static constexpr float ChuteDrop = 0.55f;
    static constexpr float RimAlpha = 0.55f;
    static constexpr int32_t GhostLimit = 6;
    static constexpr int32_t TrailSamples = 12;
    static constexpr int32_t TrailKept = 7;
    static constexpr std::string_view InkClass = "plinko-screen__field-ink";

    struct Ball
    {
        std::vector<int32_t> Bits;
        int32_t Bucket = 0;
        uint64_t Tag = 0;
        float ElapsedMs = 0;
        // The newest TrailKept positions, oldest first.
        std::array<PlinkoSample, TrailKept> Trail{};
        int32_t TrailCount = 0;
        bool Landed = false;
    };

    struct Splash
    {
        int32_t Bucket = 0;
        float AgeMs = 0;
    };

    PlinkoFieldElement();
    ~PlinkoFieldElement() override;

    [[nodiscard]] std::string_view TypeName() const override { return "PlinkoFieldElement"; }

    // At least 1. A change removes every ball, splash and ghost and disarms.
    void SetRows(int32_t rows);
    [[nodiscard]] int32_t Rows() const { return _rows; }
    [[nodiscard]] float MillisecondsPerRow() const { return _msPerRow; }
    void SetMillisecondsPerRow(float ms) { _msPerRow = ms; }

    void Arm();
    void Disarm();
    // Starts a ball; empty bits start nothing. The bits' count is not checked against Rows: the path
    // follows the first Rows bits, the bucket counts every non-zero bit.
    void Drop(std::span<const int32_t> bits, uint64_t tag);
    // Removes every ball and splash and disarms; the ghosts stay.
    void ClearBalls();
    // Keeps, in order, the first GhostLimit paths whose length is Rows.
    void SetGhosts(std::span<const std::vector<int32_t>> paths);

    [[nodiscard]] bool IsArmed() const { return _armed; }
    [[nodiscard]] int32_t BallsInFlight() const { return static_cast<int32_t>(_balls.size()); }
    [[nodiscard]] std::span<const Ball> Balls() const { return _balls; }
    [[nodiscard]] std::span<const Splash> Splashes() const { return _splashes; }
    [[nodiscard]] std::span<const std::vector<int32_t>> Ghosts() const { return _ghosts; }
    [[nodiscard]] bool TimerRunning() const { return _timer && _timer->IsActive() && _running; }
    [[nodiscard]] Platform::Ui::Element& Ink() const { return *_ink; }

    // The splash life: 1.2 per-row times when the property is above 0, else 19.2 ms.
    [[nodiscard]] float SplashLifeMs() const;
    // One timer step by delta ms (below 1 counts as TickMs): the timer's body, open to the bench.
    void Step(int64_t deltaMs);

    Platform::Event<int32_t, uint64_t> Landed;
    Platform::Event<int32_t> PegStruck;

protected:
    void OnDetached() override;

private:
    struct Flash
    {
        int32_t Row = -1;
        int32_t Column = 0;
        float Strength = 0;
    };

    void Paint(Platform::Ui::Painter2D& painter);
    [[nodiscard]] float RowMs() const { return PlinkoPath::RowMs(_msPerRow); }
    [[nodiscard]] Flash FindFlash() const;
    void PauseTimer();

    std::shared_ptr<Platform::Ui::Element> _ink;
    int32_t _rows = 8;
    float _msPerRow = 0;
    bool _armed = false;
    std::vector<Ball> _balls;
    std::vector<Splash> _splashes;
    std::vector<std::vector<int32_t>> _ghosts;
    std::optional<Platform::Ui::ScheduledItem> _timer;
    bool _running = false;
    bool _resumed = false;
    // Raised by every clear, so a tick whose handler cleared the field stops walking it.
    uint64_t _generation = 0;
};

} // namespace Casino::Games::Plinko
