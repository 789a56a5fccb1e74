#pragma once

#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/InstantStatus.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Bets {

// The Bets tab's texts and classes, all in the invariant culture. Times are shown in the local
// zone given as minutes east of UTC. Stateless.
class BetsFormat
{
public:
    BetsFormat() = delete;

    static constexpr std::string_view kToday = "TODAY";
    static constexpr std::string_view kYesterday = "YESTERDAY";
    static constexpr std::string_view kNotYet = "not yet";
    static constexpr std::string_view kNoValue = "\u2014";
    static constexpr std::string_view kTimes = "\u00d7";

    // The multiplier heat steps of the badge.
    static const Platform::Decimal HeatMid;
    static const Platform::Decimal HeatHigh;
    static const Platform::Decimal HeatMax;

    // The local calendar day of a moment, as a day number (days since 0001-01-01).
    [[nodiscard]] static int64_t LocalDay(Platform::DateTime moment, int offsetMinutes);
    // "TODAY", "YESTERDAY", else "ddd d MMM" upper-cased ("SAT 1 JUN").
    [[nodiscard]] static std::string DayName(Platform::DateTime moment, Platform::DateTime now,
                                             int offsetMinutes);
    // "1 bet", "n bets".
    [[nodiscard]] static std::string DayCount(std::size_t count);
    // Local "HH:mm", then " · " and the selection's description when there is one.
    [[nodiscard]] static std::string MetaLine(const Models::BetHistoryEntry& entry, int offsetMinutes);
    // "—" without a payout; a positive payout with "+". A void bet shows its stake, which came
    // back: neither a gain nor a loss.
    [[nodiscard]] static std::string AmountText(const Models::BetHistoryEntry& entry);
    // The class suffix ("open", "won", "lost", "void"; Unknown reads "open").
    [[nodiscard]] static std::string_view StatusName(Models::InstantStatus status);
    // The pill word ("IN PLAY", "WON", "LOST", "VOID", "UNKNOWN").
    [[nodiscard]] static std::string_view StatusWord(Models::InstantStatus status);
    // "mult--max" from 20, "mult--high" from 5, "mult--mid" from 1.5, else "mult--low".
    [[nodiscard]] static std::string_view HeatClass(const Platform::Decimal& multiplier);
    // Two decimals, half away from zero ("2.46").
    [[nodiscard]] static std::string BadgeValue(const Platform::Decimal& multiplier);
    // Four decimals and "×", or "—" without one.
    [[nodiscard]] static std::string DetailMultiplier(const Models::BetHistoryEntry& entry);
    // Local "d MMM yyyy, HH:mm:ss".
    [[nodiscard]] static std::string DetailTime(Platform::DateTime moment, int offsetMinutes);
    // A selection or outcome in one line; empty when it says nothing readable.
    [[nodiscard]] static std::string Describe(const Net::JsonValue& value);
    // Up to three "key value" pairs of the object's plain members, joined with " · ".
    [[nodiscard]] static std::string Pairs(const Net::JsonValue& object);
};

} // namespace Casino::Bets
