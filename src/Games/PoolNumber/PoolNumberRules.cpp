/*
 * Holds the stake figures and the small pure computations behind the screen, none of which keeps
 * state between calls.
 */
#include "Games/PoolNumber/PoolNumberRules.h"

#include "GameKit/Framework/StakeLadder.h"
#include "Games/PoolNumber/PoolMarkets.h"

#include <algorithm>

namespace Casino::Games::PoolNumber {

using Platform::Decimal;

const Decimal PoolNumberRules::MinStake{10};
const Decimal PoolNumberRules::DefaultStake{100};
const Decimal PoolNumberRules::StakeStep{10};
const Decimal PoolNumberRules::QuickAdd{100};

namespace {

constexpr int32_t kFaceApart = 3;

} // namespace

Decimal PoolNumberRules::ClampStake(const Decimal& value, const std::optional<Decimal>& balance)
{
    return Client::Framework::StakeLadder::Clamp(value, MinStake, balance);
}

int32_t PoolNumberRules::TumbleFace(int64_t counter, int32_t face) noexcept
{
    // The offsets 0, 3 and 6 are below twelve, so the three faces differ at any one tick. Tick 10
    // on face 2 gives (10 + 6) % 12 = 4, shown as ball 5.
    const int64_t cycle = (counter + int64_t{kFaceApart} * face) % PoolMarkets::kBalls;
    // The remainder keeps the sign of a negative counter, so -1 on face 0 is lifted to 11 and
    // shown as 12.
    return static_cast<int32_t>(cycle < 0 ? cycle + PoolMarkets::kBalls : cycle) + 1;
}

std::vector<int32_t> PoolNumberRules::Stayed(std::span<const int32_t> numbers, std::span<const int32_t> drawn)
{
    std::vector<int32_t> stayed;
    // Picks 2, 5, 9 against a draw of 5, 7, 1 leave 2, 9.
    for (const int32_t number : numbers)
        if (!Contains(drawn, number)) stayed.push_back(number);
    return stayed;
}

bool PoolNumberRules::Contains(std::span<const int32_t> list, int32_t value) noexcept
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace Casino::Games::PoolNumber
