/*
 * Reads withdrawal replies into plain records, one JSON key per field, with defaults standing in
 * for what cannot be read. The list reader runs the single-view reader on each element.
 */
#include "Models/WithdrawalRecords.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

RequestedWithdrawal RequestedWithdrawal::FromJson(const Net::JsonValue& json)
{
    RequestedWithdrawal withdrawal;
    // The fallback id is 0, so a missing id and a sent 0 look the same to the caller.
    withdrawal.WithdrawalId = json["withdrawalId"].AsLong(0);
    withdrawal.Status = PaymentStatuses::ParseWithdrawal(json["status"].AsString());
    withdrawal.Currency = Reading::Text(json["currency"]);
    withdrawal.Amount = Money::FromJson(json["amount"]);
    withdrawal.Fee = Money::FromJson(json["fee"]);
    withdrawal.NetAmount = Money::FromJson(json["netAmount"]);
    withdrawal.Balance = Money::FromJson(json["balance"]);
    return withdrawal;
}

WithdrawalView WithdrawalView::FromJson(const Net::JsonValue& json)
{
    WithdrawalView view;
    view.WithdrawalId = json["withdrawalId"].AsLong(0);
    view.Currency = Reading::Text(json["currency"]);
    view.Region = Reading::Text(json["region"]);
    view.Amount = Money::FromJson(json["amount"]);
    view.Fee = Money::FromJson(json["fee"]);
    view.NetAmount = Money::FromJson(json["netAmount"]);
    view.Status = PaymentStatuses::ParseWithdrawal(json["status"].AsString());
    // May be null while the rest of the view is filled, so test it before use.
    view.Destination = WithdrawalDestination::FromJson(json["destination"]);
    view.ReviewNote = Reading::Text(json["reviewNote"]);
    view.PaidAt = json["paidAt"].AsNullableTimestamp();
    view.CreatedAt = Reading::Time(json["createdAt"]);
    return view;
}

std::vector<WithdrawalView> WithdrawalView::ListFromJson(const Net::JsonValue& json)
{
    // Takes the object around the list: handing it the bare array gives an empty result.
    return Reading::List<WithdrawalView>(json["withdrawals"], &WithdrawalView::FromJson);
}

} // namespace Casino::Models
