/*
 * Turns bets, moments and JSON selections into the short texts and class names the Bets tab
 * displays. Moments are formatted through one helper, which applies the offset and gives an empty
 * string when the shifted time leaves the calendar. Day headings compare local day numbers first
 * and format a date only when neither fixed word fits. Selections go from Describe to Pairs, and
 * both use the same test for values that fit on one line.
 */
#include "Bets/BetsFormat.h"

#include "Platform/Core/Culture.h"
#include "ShellKit/Money.h"

#include <cctype>
#include <stdexcept>

namespace Casino::Bets {

namespace {

constexpr int kMaxPairs = 3;
constexpr std::string_view kSeparator = " \u00b7 ";

const Platform::Culture* Inv()
{
    return &Platform::Culture::Invariant();
}

// A moment shifted out of the calendar (a missing time read as the earliest one) shows nothing.
std::string Format(Platform::DateTime moment, std::string_view format, int offsetMinutes)
{
    try {
        return moment.ToString(format, Inv(), offsetMinutes);
    } catch (const std::out_of_range&) {
        return {};
    }
}

// Null, arrays and objects fail this test, so nested JSON never reaches the displayed text.
bool IsPlain(const Net::JsonValue& value)
{
    return value.IsString() || value.IsNumber() || value.IsBool();
}

} // namespace

const Platform::Decimal BetsFormat::HeatMid = Platform::Decimal::Parse("1.5");
const Platform::Decimal BetsFormat::HeatHigh = Platform::Decimal(5);
const Platform::Decimal BetsFormat::HeatMax = Platform::Decimal(20);

int64_t BetsFormat::LocalDay(Platform::DateTime moment, int offsetMinutes)
{
    // The offset is added before dividing, so days change at local midnight: 23:30 UTC with an
    // offset of 120 is 01:30 and counts as the next day.
    const int64_t ticks = moment.Ticks() + offsetMinutes * Platform::TimeSpan::TicksPerMinute;
    // Floor division, so a moment pushed before the calendar's start still has a day.
    const int64_t day = Platform::TimeSpan::TicksPerDay;
    // One tick before the start gives -((1 + day - 1) / day) = -1, whereas plain division would
    // round to 0 and merge it with the first day.
    return ticks >= 0 ? ticks / day : -((-ticks + day - 1) / day);
}

std::string BetsFormat::DayName(Platform::DateTime moment, Platform::DateTime now, int offsetMinutes)
{
    const int64_t day = LocalDay(moment, offsetMinutes);
    const int64_t today = LocalDay(now, offsetMinutes);
    if (day == today) return std::string(kToday);
    if (day == today - 1) return std::string(kYesterday);
    std::string text = Format(moment, "ddd d MMM", offsetMinutes);
    // The cast to unsigned char is required because toupper is undefined for negative char values.
    // An empty text passes through unchanged.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string BetsFormat::DayCount(std::size_t count)
{
    return count == 1 ? std::string("1 bet") : std::to_string(count) + " bets";
}

std::string BetsFormat::MetaLine(const Models::BetHistoryEntry& entry, int offsetMinutes)
{
    std::string line = Format(entry.PlacedAt, "HH:mm", offsetMinutes);
    const std::string pick = Describe(entry.Selection);
    if (!pick.empty()) line += std::string(kSeparator) + pick;
    return line;
}

std::string BetsFormat::AmountText(const Models::BetHistoryEntry& entry)
{
    // Tested before the payout, so a void bet shows its unsigned stake even if the entry also
    // carries a payout.
    if (entry.Status == Models::InstantStatus::Void) return Shell::Money::ToDisplay(entry.Stake.ToWire());
    if (!entry.Payout) return std::string(kNoValue);
    const std::string money = Shell::Money::ToDisplay(entry.Payout->ToWire());
    // A payout of zero is not positive and therefore appears without a sign.
    return entry.Payout->IsPositive() ? "+" + money : money;
}

std::string_view BetsFormat::StatusName(Models::InstantStatus status)
{
    switch (status) {
    case Models::InstantStatus::Won:
        return "won";
    case Models::InstantStatus::Lost:
        return "lost";
    case Models::InstantStatus::Void:
        return "void";
    case Models::InstantStatus::Open:
    case Models::InstantStatus::Unknown:
    default:
        return "open";
    }
}

std::string_view BetsFormat::StatusWord(Models::InstantStatus status)
{
    // Unlike StatusName, this keeps Unknown apart from Open: such a bet has the open class but the
    // word "UNKNOWN".
    switch (status) {
    case Models::InstantStatus::Open:
        return "IN PLAY";
    case Models::InstantStatus::Won:
        return "WON";
    case Models::InstantStatus::Lost:
        return "LOST";
    case Models::InstantStatus::Void:
        return "VOID";
    case Models::InstantStatus::Unknown:
    default:
        return "UNKNOWN";
    }
}

std::string_view BetsFormat::HeatClass(const Platform::Decimal& multiplier)
{
    // Steps are tested from the highest down and the first match wins: 5 fails the 20 test and
    // becomes "mult--high", while 4.99 falls through to "mult--mid".
    if (multiplier >= HeatMax) return "mult--max";
    if (multiplier >= HeatHigh) return "mult--high";
    if (multiplier >= HeatMid) return "mult--mid";
    return "mult--low";
}

std::string BetsFormat::BadgeValue(const Platform::Decimal& multiplier)
{
    return multiplier.ToString("0.00", Inv());
}

std::string BetsFormat::DetailMultiplier(const Models::BetHistoryEntry& entry)
{
    if (!entry.Multiplier) return std::string(kNoValue);
    return entry.Multiplier->Value().ToString("0.0000", Inv()) + std::string(kTimes);
}

std::string BetsFormat::DetailTime(Platform::DateTime moment, int offsetMinutes)
{
    return Format(moment, "d MMM yyyy, HH:mm:ss", offsetMinutes);
}

std::string BetsFormat::Describe(const Net::JsonValue& value)
{
    if (value.IsNull() || value.IsArray()) return {};
    if (IsPlain(value)) return value.AsString(std::string_view{});
    if (!value.IsObject()) return {};
    const Net::JsonValue config = value["config"];
    // A config with members takes precedence over type; without one, a plain type is used, and
    // failing that the object's own members.
    if (config.IsObject() && config.Count() > 0) return Pairs(config);
    const Net::JsonValue type = value["type"];
    if (type.IsString() || type.IsNumber()) return type.AsString(std::string_view{});
    return Pairs(value);
}

std::string BetsFormat::Pairs(const Net::JsonValue& object)
{
    std::string text;
    int taken = 0;
    for (const auto& member : object.GetMembers()) {
        if (taken == kMaxPairs) break;
        // Skipped members do not count towards the limit: {"side":"heads","path":[1],"risk":"low"}
        // gives "side heads · risk low", with taken ending at 2.
        if (!IsPlain(member.Value)) continue;
        if (taken > 0) text += kSeparator;
        text += std::string(member.Key) + " " + member.Value.AsString(std::string_view{});
        ++taken;
    }
    return text;
}

} // namespace Casino::Bets
