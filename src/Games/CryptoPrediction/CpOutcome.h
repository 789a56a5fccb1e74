#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::CryptoPrediction {

// The two sides a player can take, sent as the bet's selection and compared with the direction.
inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kDown = "down";

// One price round's result as the server reports it in "outcome": the instrument, the two price
// reads (kept as the wire's text, never re-rounded) and the direction the price took. The client
// never compares the prices itself.
struct CpOutcome
{
    std::optional<std::string> Status;
    std::optional<std::string> Symbol;
    int64_t AnchorAtMs = 0;
    int64_t SettleAtMs = 0;
    std::optional<std::string> AnchorPrice;
    std::optional<std::string> SettlePrice;
    // Wire order; an entry that was no text is none. None for the default record.
    std::optional<std::vector<std::optional<std::string>>> Sources;
    std::optional<std::string> Direction;

    // Never fails: a missing member, or one of the wrong type, takes its default.
    [[nodiscard]] static CpOutcome FromJson(const Net::JsonValue& json);
    // The price for display: trailing zeros after the point dropped (12.3400 -> 12.34,
    // 12.000 -> 12); "—" for none or empty.
    [[nodiscard]] static std::string Show(const std::optional<std::string>& price);

    // "resolved" (ordinal) with a direction; anything else is a void round.
    [[nodiscard]] bool IsResolved() const;
    [[nodiscard]] bool HasTerms() const { return Symbol && !Symbol->empty(); }
    // Whole seconds from the anchor to the settlement, halves rounded up; 0 under 1 ms.
    [[nodiscard]] int64_t HorizonSeconds() const;
    // The sources joined with " · "; a missing entry leaves its separators side by side.
    [[nodiscard]] std::string SourceList() const;
    // "UP", "DOWN", "UNCHANGED" (flat) or "".
    [[nodiscard]] std::string Verdict() const;
    [[nodiscard]] std::string DirectionText() const { return Direction.value_or(""); }
};

// The smallest stake while the server has named none, and the most one player may have on one
// round across both sides.
struct CpBoard
{
    [[nodiscard]] static Models::Money MinStake();
    [[nodiscard]] static Models::Money MaxRoundTotal();
};

// The outcome's times as the player's clock reads them.
struct CpClock
{
    // "HH:mm:ss" of Unix milliseconds at a fixed offset from UTC; "—" below 1 ms.
    [[nodiscard]] static std::string TimeOfDay(int64_t unixMs, int offsetMinutes);
};

} // namespace Casino::Games::CryptoPrediction
