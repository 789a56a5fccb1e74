/*
 * Checks how the reply to a withdrawal request, single withdrawal records and lists of them are
 * read from JSON. Tables of member readers send ids, texts, amounts and times through the shared
 * inputs for their kind. The remaining tests read whole records, where the status text becomes an
 * enumerator and the nested destination becomes an object held by pointer, or null when it cannot
 * be read.
 */
#include "Models/RecordReadingInputs.h"

#include "Models/WithdrawalRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using namespace RecordTesting;

// --- every member through the readings of its kind

TEST(WithdrawalReadings, LongMembers)
{
    // Both records take their id from "withdrawalId", but each has its own FromJson, so each needs
    // its own row.
    const MemberReader<int64_t> members[] = {
        {"RequestedWithdrawal.WithdrawalId", "withdrawalId",
         [](const JsonValue& j) { return RequestedWithdrawal::FromJson(j).WithdrawalId; }},
        {"WithdrawalView.WithdrawalId", "withdrawalId",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).WithdrawalId; }},
    };
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(WithdrawalReadings, TextMembers)
{
    const MemberReader<std::string> members[] = {
        {"RequestedWithdrawal.Currency", "currency",
         [](const JsonValue& j) { return RequestedWithdrawal::FromJson(j).Currency; }},
        {"WithdrawalView.Currency", "currency",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).Currency; }},
        {"WithdrawalView.Region", "region",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).Region; }},
        {"WithdrawalView.ReviewNote", "reviewNote",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).ReviewNote; }},
    };
    ExpectEveryReading<std::string>(members, kPlainTextInputs);
}

TEST(WithdrawalReadings, MoneyMembers)
{
    // Amount, fee and net amount appear in both records and are listed for each; the balance is
    // checked only for the requested one.
    const MemberReader<std::string> members[] = {
        {"RequestedWithdrawal.Amount", "amount",
         [](const JsonValue& j) { return RequestedWithdrawal::FromJson(j).Amount.ToWire(); }},
        {"RequestedWithdrawal.Fee", "fee",
         [](const JsonValue& j) { return RequestedWithdrawal::FromJson(j).Fee.ToWire(); }},
        {"RequestedWithdrawal.NetAmount", "netAmount",
         [](const JsonValue& j) { return RequestedWithdrawal::FromJson(j).NetAmount.ToWire(); }},
        {"RequestedWithdrawal.Balance", "balance",
         [](const JsonValue& j) { return RequestedWithdrawal::FromJson(j).Balance.ToWire(); }},
        {"WithdrawalView.Amount", "amount",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).Amount.ToWire(); }},
        {"WithdrawalView.Fee", "fee",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).Fee.ToWire(); }},
        {"WithdrawalView.NetAmount", "netAmount",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).NetAmount.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMoneyInputs);
}

TEST(WithdrawalReadings, TimeMembers)
{
    const MemberReader<int64_t> members[] = {
        {"WithdrawalView.CreatedAt", "createdAt",
         [](const JsonValue& j) { return WithdrawalView::FromJson(j).CreatedAt.Ticks(); }},
    };
    ExpectEveryReading<int64_t>(members, kTimeInputs);

    using Ticks = std::optional<int64_t>;
    // PaidAt may be absent. OptionalTicks keeps that as an empty optional, so a missing time does
    // not look like tick 0, and the inputs come from a table of their own for nullable times.
    const MemberReader<Ticks> optional[] = {
        {"WithdrawalView.PaidAt", "paidAt",
         [](const JsonValue& j) { return OptionalTicks(WithdrawalView::FromJson(j).PaidAt); }},
    };
    ExpectEveryReading<Ticks>(optional, kNullableTimeInputs);
}

// --- records

TEST(RequestedWithdrawal, ReadsTheStatusAndTheNewBalance)
{
    // The id is sent as the text "31" and must read as a number. The balance is left out to show
    // that absent money is zero and not an error.
    const RequestedWithdrawal approved = RequestedWithdrawal::FromJson(
        JsonValue::Parse(R"({"withdrawalId":"31","status":"approved","amount":"100",
            "fee":"2.5","netAmount":"97.5"})"));
    EXPECT_EQ(approved.WithdrawalId, 31);
    EXPECT_EQ(approved.Status, WithdrawalStatus::Approved);
    EXPECT_EQ(approved.NetAmount.ToWire(), "97.5000");
    EXPECT_TRUE(approved.Balance.IsZero()) << "an absent balance reads as zero";

    // Status texts are case-sensitive: "Paid" gives Unknown, the same as a reply with no value at
    // all.
    EXPECT_EQ(RequestedWithdrawal::FromJson(JsonValue::Parse(R"({"status":"Paid"})")).Status,
              WithdrawalStatus::Unknown);
    EXPECT_EQ(RequestedWithdrawal::FromJson(JsonValue()).Status, WithdrawalStatus::Unknown);
}

TEST(WithdrawalView, CarriesItsDestinationInTheWireForm)
{
    // The nested object has the same form as a destination that stands alone, so its kind "sepa"
    // decides which class the view holds.
    const WithdrawalView view =
        WithdrawalView::FromJson(JsonValue::Parse(R"({"withdrawalId":8,"status":"paid",
        "destination":{"kind":"sepa","iban":"DE89","bic":"COBADEFF","name":"Eva"},
        "paidAt":"2024-05-02T08:00:00Z","createdAt":"2024-05-01T08:00:00Z"})"));
    EXPECT_EQ(view.Status, WithdrawalStatus::Paid);
    // The raw pointer borrows from the view, which must outlive it.
    const auto* sepa = dynamic_cast<const SepaDestination*>(view.Destination.get());
    ASSERT_NE(sepa, nullptr);
    EXPECT_EQ(sepa->Iban(), "DE89");
    // An empty optional never equals a time, so this comparison also proves that PaidAt was set.
    EXPECT_EQ(view.PaidAt, Platform::DateTime(2024, 5, 2, 8, 0));
}

TEST(WithdrawalView, NoDestinationWhenAbsentOrOfAnUnknownKind)
{
    // The destination is absent, null, of an unknown kind, or a string instead of an object. In
    // each case the record is still made and only the pointer is null, so code that uses a view
    // has to check it.
    for (const char* json : {R"({})", R"({"destination":null})", R"({"destination":{"kind":"card"}})",
                             R"({"destination":"upi"})"}) {
        SCOPED_TRACE(json);
        const WithdrawalView view = WithdrawalView::FromJson(JsonValue::Parse(json));
        EXPECT_EQ(view.Destination, nullptr);
        EXPECT_FALSE(view.PaidAt.has_value());
    }
}

TEST(WithdrawalView, ListsComeFromTheWithdrawalsArrayOnly)
{
    // The second element is the number 7. It gives a record of defaults with id 0 rather than
    // being dropped, so the list stays as long as the array sent.
    const std::vector<WithdrawalView> list = WithdrawalView::ListFromJson(JsonValue::Parse(
        R"({"withdrawals":[{"withdrawalId":2,"destination":{"kind":"upi","vpa":"a@upi"}},7]})"));
    ASSERT_EQ(list.size(), 2u) << "a scalar element still gives a record";
    EXPECT_NE(list[0].Destination, nullptr);
    EXPECT_EQ(list[1].WithdrawalId, 0);
    EXPECT_EQ(list[1].Destination, nullptr);

    // An object in place of the array, a missing member and a missing value all end as an empty
    // list, without an exception.
    EXPECT_TRUE(WithdrawalView::ListFromJson(JsonValue::Parse(R"({"withdrawals":{}})")).empty());
    EXPECT_TRUE(WithdrawalView::ListFromJson(JsonValue::Parse(R"({})")).empty());
    EXPECT_TRUE(WithdrawalView::ListFromJson(JsonValue()).empty());
}

} // namespace
} // namespace Casino::Models
