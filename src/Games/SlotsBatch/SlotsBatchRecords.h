#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
struct BetResponse;
}
namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::SlotsBatch {

// A text the wire sent as null, as an array or object, or not at all, reads as empty here: the
// screen treats every such key, category or machine id alike.
using SlotsBatchWindow = std::vector<std::vector<std::string>>;

// One winning line: its payline number (0 to 4), its own rows (0 = top) reel by reel, the symbols
// on it, the board row it hit (a symbol key or "MIX"), the server's prize key and what it pays
// per unit staked.
struct SlotsBatchLine
{
    int32_t Line = 0;
    std::vector<int32_t> Rows;
    std::vector<std::string> Symbols;
    std::string Category;
    std::string Key;
    std::string Multiplier;

    friend bool operator==(const SlotsBatchLine&, const SlotsBatchLine&) = default;
};

// One free spin as the server played it; what it paid is in Multiplier.
struct SlotsBatchFreeSpin
{
    std::vector<int32_t> Stops;
    SlotsBatchWindow Window;
    std::vector<SlotsBatchLine> Lines;
    std::string Multiplier;
};

// The outcome's bonus: Present when there was a bonus object at all, Triggered only for a JSON
// true (or a non-zero number), never for the text "true".
struct SlotsBatchBonus
{
    bool Present = false;
    bool Triggered = false;
    std::string Symbol;
    int32_t FreeSpins = 0;
    std::string SpinMultiplier;
    std::vector<SlotsBatchFreeSpin> Spins;
    std::string Multiplier;
};

// One spin, or its failure: a non-empty Error leaves everything but Message empty.
struct SlotsBatchResult
{
    std::string BetId;
    std::string Machine;
    std::vector<int32_t> Stops;
    SlotsBatchWindow Window;
    std::vector<SlotsBatchLine> Lines;
    bool Scattered = false;
    std::string ScatterMultiplier;
    SlotsBatchBonus Bonus;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no readable balance: the shown balance then stays as it was.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }

    // The reply's instant state and its "outcome"; a reply without an instant state is
    // "malformed_response". Lenient: a malformed outcome gives empty fields, never a throw.
    [[nodiscard]] static SlotsBatchResult From(const Models::BetResponse& reply);
    [[nodiscard]] static SlotsBatchLine LineFrom(const Net::JsonValue& line);
    [[nodiscard]] static SlotsBatchBonus BonusFrom(const Net::JsonValue& bonus);
};

// The themed screen's spin state.
enum class SlotsBatchState : int32_t
{
    Idle = 0,
    Spinning = 1,
    Settled = 2,
};

} // namespace Casino::Games::SlotsBatch
