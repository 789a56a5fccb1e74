/*
 * Reads a price round's outcome from JSON and derives the texts shown for it. Prices stay as text
 * throughout, so formatting trims characters and never passes through a floating-point number. The
 * derived values are worked out from the fields on each call, with nothing cached. The stake
 * limits and the time-of-day formatter stand apart from the record and keep no state.
 */
#include "Games/CryptoPrediction/CpOutcome.h"

#include "Models/RecordReading.h"

#include <cstdio>

namespace Casino::Games::CryptoPrediction {

namespace {

constexpr std::string_view kNone = "\u2014";
constexpr std::string_view kSourceSeparator = " \u00b7 ";
constexpr int64_t kMsPerDay = 86'400'000;

std::optional<std::string> TextOf(const Net::JsonValue& member)
{
    // Arrays and objects carry no text; strings, numbers (their wire lexeme) and booleans do.
    if (member.IsArray() || member.IsObject()) return std::nullopt;
    return Models::Reading::NullableText(member);
}

} // namespace

CpOutcome CpOutcome::FromJson(const Net::JsonValue& json)
{
    CpOutcome outcome;
    // Returning before Sources is created keeps a null body distinct: it has no list, while any
    // other body gets one, even if empty.
    if (json.IsNull()) return outcome;
    outcome.Sources.emplace();
    for (const Net::JsonValue& entry : json["sources"])
        outcome.Sources->push_back(TextOf(entry));
    outcome.Status = TextOf(json["status"]);
    outcome.Symbol = TextOf(json["symbol"]);
    outcome.AnchorPrice = TextOf(json["anchorPrice"]);
    outcome.SettlePrice = TextOf(json["settlePrice"]);
    outcome.Direction = TextOf(json["direction"]);
    outcome.AnchorAtMs = json["anchorAt"].AsLong(0);
    outcome.SettleAtMs = json["settleAt"].AsLong(0);
    return outcome;
}

std::string CpOutcome::Show(const std::optional<std::string>& price)
{
    if (!price || price->empty()) return std::string(kNone);
    std::string text = *price;
    // Without a point the zeros are part of the value: "1200" would otherwise shrink to "12".
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    // "12.000" has become "12." by now, so the bare point goes too.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool CpOutcome::IsResolved() const
{
    return Status && *Status == "resolved" && Direction && !Direction->empty();
}

int64_t CpOutcome::HorizonSeconds() const
{
    const int64_t gap = SettleAtMs - AnchorAtMs;
    // Adding 500 before the integer division rounds to the nearest second: 1499 ms gives 1 and
    // 1500 ms gives 2. A gap of 499 ms or less also ends as 0.
    return gap < 1 ? 0 : (gap + 500) / 1000;
}

std::string CpOutcome::SourceList() const
{
    if (!Sources) return {};
    std::string list;
    for (std::size_t i = 0; i < Sources->size(); ++i) {
        if (i > 0) list += kSourceSeparator;
        if ((*Sources)[i]) list += *(*Sources)[i];
    }
    return list;
}

std::string CpOutcome::Verdict() const
{
    const std::string direction = DirectionText();
    if (direction == kUp) return "UP";
    if (direction == kDown) return "DOWN";
    if (direction == "flat") return "UNCHANGED";
    return {};
}

Models::Money CpBoard::MinStake()
{
    return Models::Money::Parse("10");
}

Models::Money CpBoard::MaxRoundTotal()
{
    return Models::Money::Parse("150000");
}

std::string CpClock::TimeOfDay(int64_t unixMs, int offsetMinutes)
{
    if (unixMs < 1) return std::string(kNone);
    // Whole days fall away first, so no sum can leave the 64-bit range.
    int64_t ofDay = (unixMs % kMsPerDay + static_cast<int64_t>(offsetMinutes) * 60'000) % kMsPerDay;
    // The remainder keeps the sign of a negative sum. One hour past midnight UTC at -120 minutes
    // gives -3,600,000, and adding a day makes 82,800,000, shown as 23:00:00.
    if (ofDay < 0) ofDay += kMsPerDay;
    const int64_t seconds = ofDay / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace Casino::Games::CryptoPrediction
