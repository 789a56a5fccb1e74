#include "Models/TableResult.h"

#include "Models/RecordReading.h"
#include "Models/WireNames.h"

#include <array>

namespace Casino::Models {

namespace {

constexpr std::array<WireName<TableEndReason>, 3> kReasonTexts = {{
    {"played_out", TableEndReason::PlayedOut},
    {"abandoned", TableEndReason::Abandoned},
    {"walkover", TableEndReason::Walkover},
}};

} // namespace

std::optional<TableResult> TableResult::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    TableResult result;
    result.ReasonRaw = json["reason"].AsString();
    result.Reason = WireNames::Parse(result.ReasonRaw, kReasonTexts);
    result.Winners =
        Reading::List<int32_t>(json["winners"], [](const Net::JsonValue& e) { return e.AsInt(0); });
    result.Pot = Money::FromJson(json["pot"]);
    result.Rake = Money::FromJson(json["rake"]);
    result.Payouts =
        Reading::List<Money>(json["payouts"], [](const Net::JsonValue& e) { return Money::FromJson(e); });
    result.Detail = json["detail"];
    // An instant the calendar cannot hold reads as "not given": one bad member must not fail
    // the whole reply or event that carries the result.
    const int64_t endedAtMs = json["endedAt"].AsLong(0);
    result.EndedAt = Platform::DateTime::FromUnixMilliseconds(endedAtMs).value_or(Platform::DateTime{});
    return result;
}

} // namespace Casino::Models
