#pragma once

#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Casino::Games::PoolNumber {

// What Pool Number decides without the screen: the stake rule, the drum's flicker, which picks
// stayed in the pool. Stateless.
class PoolNumberRules
{
public:
    PoolNumberRules() = delete;

    static const Platform::Decimal MinStake;
    static const Platform::Decimal DefaultStake;
    static const Platform::Decimal StakeStep;
    static const Platform::Decimal QuickAdd;

    static constexpr int32_t kTrendLength = 10;
    static constexpr int32_t kSocialLength = 6;
    static constexpr int32_t kHighSumFrom = 20;

    // The kit's clamp on this game's floor: up to the minimum, down to a known balance of at least
    // the minimum, cut toward zero to cents. An unknown balance caps nothing: the server decides.
    [[nodiscard]] static Platform::Decimal ClampStake(const Platform::Decimal& value,
                                                      const std::optional<Platform::Decimal>& balance);

    // The number tumbling on face k (0..2) at tick `counter`: three apart, cycling 1..12.
    [[nodiscard]] static int32_t TumbleFace(int64_t counter, int32_t face) noexcept;
    // The player's numbers, in their order, that the draw left in the pool.
    [[nodiscard]] static std::vector<int32_t> Stayed(std::span<const int32_t> numbers,
                                                     std::span<const int32_t> drawn);
    [[nodiscard]] static bool Contains(std::span<const int32_t> list, int32_t value) noexcept;
};

} // namespace Casino::Games::PoolNumber
