#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Client::Feel {

// A slowly drifting field of specks and lanterns behind the rising-multiplier games, which
// speed it up while the multiplier climbs. From its own resolved style: text colour = specks,
// top border colour = lanterns, top-left radius = the base speck radius in pixels.
class ParallaxField final : public Platform::Ui::Element
{
public:
    static constexpr std::size_t SpeckCount = 26;
    static constexpr std::size_t LanternEvery = 7;
    static constexpr uint64_t SpeckSeed = 41;
    static constexpr int64_t TickMs = 32;

    struct Speck
    {
        float X = 0; // fractions of the box
        float Y = 0;
        float Depth = 0; // 0..1: deeper specks are larger, brighter and faster
        bool Lantern = false;
    };

    ParallaxField();
    ~ParallaxField() override;

    [[nodiscard]] std::string_view TypeName() const override { return "ParallaxField"; }

    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed); // not below 0
    [[nodiscard]] bool Drifting() const { return _drifting; }
    void SetDrifting(bool on);
    // How far the field has drifted (wraps at 1000).
    [[nodiscard]] float DriftX() const { return _driftX; }
    [[nodiscard]] const std::array<Speck, SpeckCount>& Specks() const { return _specks; }
    // Whether the ticker is running now (drifting and attached).
    [[nodiscard]] bool IsTicking() const;

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    void UpdateTicker();
    void Tick(int64_t elapsedMs);
    void PaintField(Platform::Ui::MeshGenerationContext& context);

    std::array<Speck, SpeckCount> _specks{};
    std::optional<Platform::Ui::ScheduledItem> _ticker;
    float _driftX = 0;
    bool _drifting = true;
    float _speed = 1;
};

} // namespace Casino::Client::Feel
