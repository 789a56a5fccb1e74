#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <optional>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Mines {

// The explosion over the board when a mine is hit: a flash core, three shock rings and fourteen
// shards flying out from the hit tile. Its palette:
//   text colour              the rings
//   border-top colour        the core
//   background-image tint    the shards
//   border-bottom width      stroke width (0: nothing)
// Progress moves a fixed TickMs per tick of its own timer, which runs only while the blast plays.
// Under reduced motion (a "reduce-motion" ancestor) a blast goes straight to its end: blank.
class MinesBlastArt final : public Platform::Ui::Element
{
public:
    static constexpr int Rings = 3;
    static constexpr float RingStagger = 0.16f;
    static constexpr float CoreReach = 0.22f;
    static constexpr float CoreLife = 0.34f;
    static constexpr int Shards = 14;
    static constexpr float ShardHead = 0.86f;
    static constexpr float ShardLength = 0.2f;
    static constexpr float ShardSkew = 0.41f;
    static constexpr float RingThin = 0.55f;
    static constexpr int TickMs = 16;
    static constexpr std::string_view ReduceMotionClass = "reduce-motion";

    MinesBlastArt();

    [[nodiscard]] std::string_view TypeName() const override { return "MinesBlastArt"; }

    // Starts (or restarts) a blast at originLocal, in this element's own coordinates, lasting
    // durationMs. A duration that is not positive, a box not laid out yet or reduced motion
    // leave it idle and blank.
    void Fire(Platform::Ui::Vec2 originLocal, float durationMs);
    // Stops and hides the blast.
    void Cancel();
    // The timer's step: TickMs more, and the end once the duration is reached.
    void OnTick();

    [[nodiscard]] bool Live() const { return _live; }
    [[nodiscard]] float ElapsedMs() const { return _elapsedMs; }
    [[nodiscard]] float Reach() const { return _reach; }
    [[nodiscard]] Platform::Ui::Vec2 Origin() const { return _origin; }
    // Whether the timer is scheduled and not paused.
    [[nodiscard]] bool Ticking() const { return _ticker.has_value() && _ticker->IsActive(); }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void PauseTicker();
    [[nodiscard]] bool MotionReduced() const;

    Platform::Ui::Vec2 _origin{0, 0};
    float _reach = 0;
    float _durationMs = 0;
    float _elapsedMs = 0;
    bool _live = false;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
};

} // namespace Casino::Games::Mines
