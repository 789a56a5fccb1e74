/*
 * Builds the deposit records from parsed JSON and derives the key that tells one offered rail from
 * another. Each reader starts from a default-constructed record and fills it member by member, so
 * one unreadable member leaves the rest of the record intact. Kind and status texts become enums
 * on the way in, while currency, chain and asset stay text.
 */
#include "Models/DepositRecords.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

namespace {

constexpr char kRailKeySeparator = '|';

} // namespace

// Built from KindRaw, not Kind, so two kinds that both parse to Unknown still get different keys.
// Both separators are written even around empty parts: kind "bank" with no chain or asset gives
// "bank||".
std::string DepositMethod::RailKey() const
{
    return KindRaw + kRailKeySeparator + Chain + kRailKeySeparator + Asset;
}

DepositMethod DepositMethod::FromJson(const Net::JsonValue& json)
{
    DepositMethod method;
    // Read once and used twice: the optional goes to the parser, so a missing kind stays distinct
    // from an empty one there, while KindRaw flattens a missing kind to "".
    const std::optional<std::string> kind = json["kind"].AsString();
    method.Kind = PaymentMethodKinds::Parse(kind);
    method.KindRaw = kind.value_or(std::string{});
    method.DisplayName = Reading::Text(json["displayName"]);
    method.Available = json["available"].AsBool(false);
    method.Min = Money::FromJson(json["min"]);
    method.Max = Money::FromJson(json["max"]);
    method.Currency = Reading::Text(json["currency"]);
    method.Region = Reading::Text(json["region"]);
    method.Chain = Reading::Text(json["chain"]);
    method.Asset = Reading::Text(json["asset"]);
    // Kept optional so that a rail stating no count can be told from one stating 0.
    method.Confirmations = json["confirmations"].AsNullableInt();
    return method;
}

CreatedDeposit CreatedDeposit::FromJson(const Net::JsonValue& json)
{
    CreatedDeposit deposit;
    // The fallback 0 is also the field's default, so an id of 0 means none was read.
    deposit.DepositId = json["depositId"].AsLong(0);
    deposit.Reference = Reading::Text(json["reference"]);
    deposit.QrPayload = Reading::Text(json["qrPayload"]);
    deposit.Address = Reading::Text(json["address"]);
    deposit.ExpiresAt = Reading::Time(json["expiresAt"]);
    deposit.Amount = Money::FromJson(json["amount"]);
    deposit.Kind = PaymentMethodKinds::Parse(json["kind"].AsString());
    deposit.Status = PaymentStatuses::ParseDeposit(json["status"].AsString());
    deposit.PayeeName = Reading::Text(json["payeeName"]);
    deposit.Currency = Reading::Text(json["currency"]);
    deposit.Chain = Reading::Text(json["chain"]);
    deposit.Asset = Reading::Text(json["asset"]);
    deposit.Confirmations = json["confirmations"].AsNullableInt();
    return deposit;
}

DepositView DepositView::FromJson(const Net::JsonValue& json)
{
    DepositView view;
    view.DepositId = json["depositId"].AsLong(0);
    view.Amount = Money::FromJson(json["amount"]);
    view.Kind = PaymentMethodKinds::Parse(json["kind"].AsString());
    view.Status = PaymentStatuses::ParseDeposit(json["status"].AsString());
    view.Reference = Reading::Text(json["reference"]);
    view.Address = Reading::Text(json["address"]);
    view.QrPayload = Reading::Text(json["qrPayload"]);
    view.UtrReference = Reading::Text(json["utrReference"]);
    view.ClaimedUtr = Reading::Text(json["claimedUtr"]);
    view.Currency = Reading::Text(json["currency"]);
    view.Chain = Reading::Text(json["chain"]);
    view.Asset = Reading::Text(json["asset"]);
    view.ExpiresAt = Reading::Time(json["expiresAt"]);
    // Unlike the two times around it this one may be absent, so a deposit without a credit time
    // holds none instead of a default instant.
    view.CreditedAt = json["creditedAt"].AsNullableTimestamp();
    view.CreatedAt = Reading::Time(json["createdAt"]);
    return view;
}

std::vector<DepositView> DepositView::ListFromJson(const Net::JsonValue& json)
{
    // Looks only under "deposits"; a bare top-level array is not tried, as
    // GameSummary::ListFromJson does.
    return Reading::List<DepositView>(json["deposits"], &DepositView::FromJson);
}

} // namespace Casino::Models
