#pragma once

#include "Games/PoolNumber/PoolNumberRecords.h"
#include "Games/PoolNumber/PoolNumberTexts.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {

// A settled draw as the screen shows it: the verdict panel, the picks that stayed in the pool and
// the figures the celebration and the demo note take. Built from the result alone, so the screen
// only stages it.
struct PoolVerdict
{
    PoolVerdictFace Face;
    // The player's numbers the draw left behind, in their order (their wells read "is-stayed").
    std::vector<int32_t> Stayed;
    int32_t Hits = 0;
    bool Won = false;
    Platform::Decimal Multiplier;
    Platform::Decimal Payout;

    // amount writes a payout as the player reads it (currency or demo credits).
    [[nodiscard]] static PoolVerdict Of(const PoolNumberResult& result,
                                        const std::function<std::string(const Platform::Decimal&)>& amount);
};

// One item of the trend rail.
struct PoolTrendItem
{
    std::string Triple;
    std::string Band;
    bool Won = false;
};

// One item of the recent-wins rail.
struct PoolSocialItem
{
    std::string Name;
    std::string Amount;
};

// What the two rails show of their answers. Stateless.
class PoolRails
{
public:
    PoolRails() = delete;

    // Up to `limit` draws of exactly three balls, in answer order.
    [[nodiscard]] static std::vector<PoolTrendItem> Trends(const std::vector<PoolDraw>& draws,
                                                           std::size_t limit);
    // Up to `limit` wins with a payout, in feed order; feed writes the win's currency and payout.
    [[nodiscard]] static std::vector<PoolSocialItem>
    Social(const std::vector<PoolSocialWin>& wins, std::size_t limit,
           const std::function<std::string(const std::string& currency, const std::string& payout)>& feed);
};

} // namespace Casino::Games::PoolNumber
