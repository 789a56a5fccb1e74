#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct InstantBetState;
} // namespace Casino::Models

namespace Casino::Games::CasinoDice {

enum class CasinoDiceBetState : int32_t
{
    Idle = 0,
    Rolling = 1,
    Settled = 2,
};

// One bet's answer as the screen reads it. A non-empty Error is a failure: then only Error and
// Message mean anything.
struct CasinoDiceResult
{
    std::string BetId;
    // The market the server settled.
    std::string Market;
    int32_t D1 = 0;
    int32_t D2 = 0;
    int32_t Total = 0;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply stated no readable balance: the shown balance then stays as it was.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }

    // The instant state and its "outcome" (never its view). sentMarket stands in for an outcome
    // without a market text; stated is the reply's own balance member.
    [[nodiscard]] static CasinoDiceResult From(const Models::InstantBetState& state,
                                               std::string_view sentMarket, const Net::JsonValue& stated);
};

// One past bet on the history rail.
struct CasinoDiceHistoryRow
{
    std::string BetId;
    // None when the market bet on is outside the catalogue.
    std::optional<std::string> CellId;
    int32_t D1 = 0;
    int32_t D2 = 0;
    bool Won = false;
    std::string Multiplier;

    // A settled entry with two dice of 1 to 6 becomes a row: its outcome, or else its stored
    // view's outcome; open and voided entries and impossible dice give none.
    [[nodiscard]] static std::optional<CasinoDiceHistoryRow> Read(const Models::BetHistoryEntry& entry);
};

} // namespace Casino::Games::CasinoDice
