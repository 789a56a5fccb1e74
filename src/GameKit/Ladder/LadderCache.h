#pragma once

#include "Models/Multiplier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Ladder {

// The multiplier ladder of the bet a client adopted last, rung 1 first, and the bet it belongs
// to. It holds one ladder only: a screen plays one bet at a time, and a step of any other bet
// must not be told a rung of this one. Never cleared; main thread only.
class LadderCache
{
public:
    static constexpr int64_t kNoBet = -1;

    // Replaces the cache with this bet's ladder (an empty one too).
    void Adopt(int64_t betId, const std::vector<Models::Multiplier>& ladder);
    // Adopts a ladder only when it holds a rung: a step reply without one keeps what was placed.
    void AdoptIfAny(int64_t betId, const std::vector<Models::Multiplier>& ladder);

    // The wire text of rung k (1-based) when the cache belongs to betId and holds that rung.
    [[nodiscard]] std::optional<std::string> RungAt(int64_t betId, int32_t k) const;
    // Rung k of whatever bet the cache holds.
    [[nodiscard]] std::optional<std::string> Rung(int32_t k) const;
    // Every rung's wire text in order, whichever bet they belong to.
    [[nodiscard]] std::vector<std::string> Wire() const;

    [[nodiscard]] int64_t BetId() const noexcept { return _betId; }
    [[nodiscard]] std::size_t Count() const noexcept { return _ladder.size(); }

    // Each rung's wire text, in order.
    [[nodiscard]] static std::vector<std::string> WireOf(const std::vector<Models::Multiplier>& ladder);

private:
    std::vector<Models::Multiplier> _ladder;
    int64_t _betId = kNoBet;
};

} // namespace Casino::Games::Ladder
