#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
struct BetResponse;
}

namespace Casino::Games::SlotsLantern {

// One winning line of a spin, as the server sent it. Symbols and Category travel for completeness;
// the screen names a line by its number and finds its board row by Key.
struct SlotsLine
{
    // Index into the paylines; 0 when the server sent none that reads.
    int32_t Line = 0;
    // The row on each reel, reel 0 first.
    std::vector<int32_t> Rows;
    std::vector<std::string> Symbols;
    std::string Category;
    // The prize's payout key ("cherry3", "bars_any").
    std::string Key;
    std::string Multiplier;
};

// One decoded spin, or a failure carrying nothing but Error and Message. Amount and multiplier
// texts are the server's invariant decimals.
struct SlotsResult
{
    std::string BetId;
    // One stop per reel.
    std::vector<int32_t> Stops;
    // Window[reel][row], row 0 at the top; a key that did not read is empty.
    std::vector<std::vector<std::string>> Window;
    std::vector<SlotsLine> Lines;
    bool Scattered = false;
    // The scatter's multiplier; none when not scattered or when the award names none.
    std::optional<std::string> ScatterMultiplier;
    std::string Multiplier;
    std::string Payout;
    // The balance after the spin; empty when the reply carried none that reads, never zero.
    std::string Balance;
    std::optional<std::string> SeedHash;
    std::optional<std::string> ClientSeed;
    std::optional<std::string> Nonce;
    std::optional<std::string> Algo;
    // Empty on success.
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
    // At least three reels, and on each of the first three at least three rows whose keys are
    // not empty: only such a window can be put on the reels.
    [[nodiscard]] bool WindowWhole() const;

    // The spin out of a bet reply: the instant state's outcome and figures, the raw reply's
    // fairness record; a reply without an instant state is "malformed_response".
    [[nodiscard]] static SlotsResult From(const Models::BetResponse& reply);
};

// One recent win of any player, for the social rail.
struct SlotsSocialWin
{
    std::string Name;
    // The amount text as the server sent it.
    std::string Payout;
    std::string Currency;
};

// The screen's spin state.
enum class SlotsBetState : int32_t
{
    Idle = 0,
    Spinning = 1,
    Settled = 2
};

} // namespace Casino::Games::SlotsLantern
