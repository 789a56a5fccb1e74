#pragma once

#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Keno {

// The rulebook a keno ticket is shown against before the server settles it: the built-in
// paytable by picks and hits, the stake cap per pick count and the rungs the server publishes,
// which take a pick count's row over entirely. The server decides every payout. Main thread.
class KenoBoard
{
public:
    static constexpr int32_t kMaxPicks = 10;
    static constexpr int32_t kNumbers = 80;
    static constexpr int32_t kDrawnPerRound = 20;

    using PublishedMap = std::map<std::string, Platform::Decimal, std::less<>>;

    // Row p holds p + 1 multipliers (0 to p hits); row 0 holds a single 0.
    [[nodiscard]] static const std::array<std::vector<Platform::Decimal>, kMaxPicks + 1>& Paytable();
    // Indexed by picks; entry 0 is 0.
    [[nodiscard]] static const std::array<Platform::Decimal, kMaxPicks + 1>& MaxStakeByPicks();
    [[nodiscard]] static Platform::Decimal MinStake();
    // Rung key -> multiplier, ordinal keys; empty until a screen adopts a published map. It
    // outlives the screen that filled it.
    [[nodiscard]] static const PublishedMap& Published();

    // "k<picks>_h<hits>".
    [[nodiscard]] static std::string RungKey(int32_t picks, int32_t hits);
    [[nodiscard]] static Platform::Decimal PayoutFor(int32_t picks, int32_t hits);
    [[nodiscard]] static bool AnyPublishedFor(int32_t picks);
    // From the built-in table only; -1 when nothing pays or picks are out of range.
    [[nodiscard]] static int32_t FirstPayingHits(int32_t picks);
    // The built-in multiplier when every pick hits; 0 out of range.
    [[nodiscard]] static Platform::Decimal TopMultiple(int32_t picks);
    [[nodiscard]] static Platform::Decimal MaxStake(int32_t picks);
    // "—" at or below 0, a whole multiplier without decimals, else two decimals; no sign.
    [[nodiscard]] static std::string Label(const Platform::Decimal& multiplier);

    // Takes the server's outcome key -> multiplier text map: an empty map changes nothing, else the
    // rungs are replaced by every entry whose text reads as a decimal. True when it replaced them.
    static bool AdoptPublished(const std::map<std::string, std::string, std::less<>>& outcomes);

    static void ResetForTests();
};

} // namespace Casino::Games::Keno
