/*
 * Turns the reply to a round action into one typed record, reading each member on its own. Content
 * never makes the reading fail: a missing or mistyped member leaves a default, so a refusal shows
 * in Ok and Error rather than as an exception.
 */
#include "Models/RoundActionResult.h"

#include "Models/RecordReading.h"
#include "Models/WireNames.h"

#include <array>

namespace Casino::Models {

namespace {

constexpr std::array<WireName<CashOutMode>, 3> kModeTexts{{
    {"manual", CashOutMode::Manual},
    {"auto", CashOutMode::Auto},
    {"forced", CashOutMode::Forced},
}};

} // namespace

RoundActionResult RoundActionResult::FromJson(const Net::JsonValue& json)
{
    RoundActionResult result;
    // Without "ok" the mere presence of "error" decides: {"betId":7} gives true, {"error":null}
    // gives false. A present "ok" wins even when it is null, which reads false.
    result.Ok = json.Has("ok") ? Reading::Bool(json["ok"]) : !json.Has("error");
    result.BetId = Reading::Long(json["betId"]);
    result.RoundId = Reading::Long(json["roundId"]);
    result.GameSlug = Reading::Text(json["gameSlug"]);
    result.Multiplier = Reading::Factor(json["multiplier"]);
    result.Mode = WireNames::Parse(Reading::NullableText(json["mode"]), kModeTexts);
    result.Stake = Reading::Amount(json["stake"]);
    result.Payout = Reading::Amount(json["payout"]);
    result.Balance = Reading::Amount(json["balance"]);
    result.ElapsedMs = Reading::Long(json["elapsedMs"]);
    result.At = Reading::Time(json["at"]);
    result.AlreadySettled = Reading::Bool(json["alreadySettled"]);
    result.Error = Reading::Text(json["error"]);
    result.Message = Reading::Text(json["message"]);
    result.Raw = json;
    return result;
}

} // namespace Casino::Models
