#pragma once

#include "GameKit/Roulette/RouletteSelection.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Casino::Games::Roulette {

// What one tap on a number asks of the screen.
struct TapOutcome
{
    enum class Kind
    {
        // Put a chip on Type with Numbers (the selection, if any, has ended).
        AddBet,
        // A two-tap bet began on the number: show Text as the hint.
        Begin,
        // The selection ended without a bet (a second tap on the pending number).
        Cancel,
        // Not a bet: show Text as the refusal; the pending tap stays.
        Refuse,
    };

    Kind What = Kind::Cancel;
    RouletteBetType Type = RouletteBetType::Straight;
    std::vector<int32_t> Numbers;
    std::string_view Text;
};

// The bet modes of the roulette boards and how taps on numbers make their bets: one tap for a
// straight-up bet or a street, two for a split, corner or line, the zero starting a trio in street
// mode and giving the basket in corner mode. Holds the mode and the pending first tap; the screen
// checks the round and the limits. UI thread.
class RouletteTaps
{
public:
    static constexpr std::string_view kTrioHint = "Now tap 1 or 3 for a trio";
    static constexpr std::string_view kTrioRefusal = "A trio is 0-1-2 or 0-2-3. Tap 1 or 3.";

    [[nodiscard]] RouletteBetType Mode() const { return _mode; }
    // A new mode drops the pending tap.
    void SetMode(RouletteBetType mode);
    [[nodiscard]] const std::optional<int32_t>& Pending() const { return _pending; }
    void EndSelection() { _pending.reset(); }

    TapOutcome Tap(int32_t number);

    // The hint with no tap pending (empty: the hint is hidden; none: it stays as it is).
    [[nodiscard]] static std::optional<std::string_view> HintIdle(RouletteBetType mode);
    [[nodiscard]] static std::string_view HintForPending(RouletteBetType mode);
    [[nodiscard]] static std::string_view RefusalFor(RouletteBetType mode);

private:
    TapOutcome Begin(int32_t number, std::string_view hint);
    TapOutcome Add(RouletteBetType type, std::vector<int32_t> numbers);

    RouletteBetType _mode = RouletteBetType::Straight;
    std::optional<int32_t> _pending;
};

} // namespace Casino::Games::Roulette
