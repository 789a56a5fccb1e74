#pragma once

#include <optional>

namespace Casino::Games::PoolNumber {

// The side maths of the chute's three cells and the pool's twelve wells, apart from any element
// so it can be checked by hand. Sizes are layout units. Stateless.
class PoolLayout
{
public:
    PoolLayout() = delete;

    static constexpr int kChuteCells = 3;
    static constexpr int kPoolColumns = 4;
    static constexpr int kPoolRows = 3;
    // A side that moves by less than this is not applied: layout passes jitter by fractions.
    static constexpr float kMinChange = 1.0F;

    // Two margins summed; a sum that is not a number or is negative counts 0.
    [[nodiscard]] static float Margins(float first, float second) noexcept;
    // The cell side: min(width / 3 - horizontal margins, height); none for a box or side that is
    // not positive and finite.
    [[nodiscard]] static std::optional<float> ChuteSide(float width, float height,
                                                        float horizontalMargins) noexcept;
    // The well side: min(width / 4 - hm, height / 3 - vm); none as for the chute.
    [[nodiscard]] static std::optional<float> PoolSide(float width, float height, float horizontalMargins,
                                                       float verticalMargins) noexcept;
    // Whether a side replaces the applied one (-1 when none is applied).
    [[nodiscard]] static bool Applies(float side, float applied) noexcept;
    // How far a lifted ball rises, in sides: the row's top padding over the side, 0 without one.
    [[nodiscard]] static float Lift(float topPadding, float side) noexcept;
    // The grid's width so that it wraps into rows of four.
    [[nodiscard]] static float GridWidth(float horizontalMargins, float side) noexcept;
};

} // namespace Casino::Games::PoolNumber
