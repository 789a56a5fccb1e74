#pragma once

#include "Games/JhandiMunda/JhandiMundaBoard.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Games::JhandiMunda {

// The sizing rules of the Jhandi Munda table as plain functions: the die side from the room the
// dice have, the ribbon's bar heights and track height, and the compact mat's decision with the
// need it remembers from the loose layout. Sizes are written only when they differ from the
// resolved size by more than half a unit, so the size changes they cause settle in one pass.
class JhandiMundaFit
{
public:
    JhandiMundaFit() = delete;

    static constexpr int32_t DicePerRow = 3;
    static constexpr int32_t CellsPerRow = 3;
    static constexpr float MarkRatio = 0.56f;
    static constexpr float BarFloorShare = 0.06f;
    static constexpr float Hysteresis = 0.5f;

    // min(width / columns, height / rows) - 2 x gutter, floored; 0 when there is no room.
    [[nodiscard]] static float DieSideFor(float width, float height, int32_t columns, int32_t rows,
                                          float gutter);
    // floor(box - label) when that is positive; else 0.
    [[nodiscard]] static float TrackHeightFor(float box, float label);
    // Each bar's share of its track: its ways over the largest entry, at least the floor.
    [[nodiscard]] static std::array<float, JmBoard::kDice + 1>
    BarShares(const std::array<int32_t, JmBoard::kDice + 1>& ways);
    // The log line of a table of ways that does not count the 6^6 rolls once; empty when it does.
    [[nodiscard]] static std::string DistributionError(const std::array<int32_t, JmBoard::kDice + 1>& ways);
    // Whether a size differs from the resolved one by more than the half-unit hysteresis.
    [[nodiscard]] static bool Differs(float resolved, float wanted);

    // The compact mat. The need is measured only while loose, since the tight layout shrinks the
    // very elements measured: a stage that went tight stays tight until it grows to the loose need.
    class Compact
    {
    public:
        // looseNeed: the need measured now (only read while loose). Returns whether the mat
        // should be tight, or none to leave it as it is.
        [[nodiscard]] std::optional<bool> Decide(bool tight, float stageHeight, float looseNeed);
        [[nodiscard]] float StoredNeed() const { return _need; }

    private:
        float _need = 0;
    };
};

} // namespace Casino::Games::JhandiMunda
