#include "Games/ColorPrediction/CpOutcome.h"

#include "Models/RecordReading.h"

namespace Casino::Games::ColorPrediction {

namespace {

constexpr std::string_view kDigit = "digit";
constexpr std::string_view kColors = "colors";

} // namespace

CpOutcome CpOutcome::FromJson(const Net::JsonValue& json)
{
    // 1. Membership, not value: {"digit": null} is a present outcome of digit 0.
    CpOutcome outcome;
    if (!json.Has(kDigit)) return outcome;
    // 2. A "colors" that is no array gives an empty list, never an absent one.
    outcome.Colors = Models::Reading::List<std::optional<std::string>>(
        json[kColors], [](const Net::JsonValue& entry) { return Models::Reading::NullableText(entry); });
    // 3.
    outcome.Digit = Models::Reading::Int(json[kDigit]);
    outcome.IsPresent = true;
    return outcome;
}

bool CpOutcome::Carries(std::string_view colour) const
{
    if (!Colors) return false;
    for (const std::optional<std::string>& entry : *Colors)
        if (entry && *entry == colour) return true;
    return false;
}

} // namespace Casino::Games::ColorPrediction
