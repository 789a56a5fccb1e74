#include "Models/RecordReadingInputs.h"

#include "Models/DepositRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using namespace RecordTesting;

// --- every member through the readings of its kind

TEST(DepositReadings, LongMembers)
{
    const MemberReader<int64_t> members[] = {
        {"CreatedDeposit.DepositId", "depositId",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).DepositId; }},
        {"DepositView.DepositId", "depositId",
         [](const JsonValue& j) { return DepositView::FromJson(j).DepositId; }},
    };
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(DepositReadings, TextMembers)
{
    const MemberReader<std::string> members[] = {
        {"DepositMethod.KindRaw", "kind",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).KindRaw; }},
        {"DepositMethod.DisplayName", "displayName",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).DisplayName; }},
        {"DepositMethod.Currency", "currency",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).Currency; }},
        {"DepositMethod.Region", "region",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).Region; }},
        {"DepositMethod.Chain", "chain", [](const JsonValue& j) { return DepositMethod::FromJson(j).Chain; }},
        {"DepositMethod.Asset", "asset", [](const JsonValue& j) { return DepositMethod::FromJson(j).Asset; }},
        {"CreatedDeposit.Reference", "reference",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).Reference; }},
        {"CreatedDeposit.QrPayload", "qrPayload",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).QrPayload; }},
        {"CreatedDeposit.Address", "address",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).Address; }},
        {"CreatedDeposit.PayeeName", "payeeName",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).PayeeName; }},
        {"CreatedDeposit.Currency", "currency",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).Currency; }},
        {"CreatedDeposit.Chain", "chain",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).Chain; }},
        {"CreatedDeposit.Asset", "asset",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).Asset; }},
        {"DepositView.Reference", "reference",
         [](const JsonValue& j) { return DepositView::FromJson(j).Reference; }},
        {"DepositView.Address", "address",
         [](const JsonValue& j) { return DepositView::FromJson(j).Address; }},
        {"DepositView.QrPayload", "qrPayload",
         [](const JsonValue& j) { return DepositView::FromJson(j).QrPayload; }},
        {"DepositView.UtrReference", "utrReference",
         [](const JsonValue& j) { return DepositView::FromJson(j).UtrReference; }},
        {"DepositView.ClaimedUtr", "claimedUtr",
         [](const JsonValue& j) { return DepositView::FromJson(j).ClaimedUtr; }},
        {"DepositView.Currency", "currency",
         [](const JsonValue& j) { return DepositView::FromJson(j).Currency; }},
        {"DepositView.Chain", "chain", [](const JsonValue& j) { return DepositView::FromJson(j).Chain; }},
        {"DepositView.Asset", "asset", [](const JsonValue& j) { return DepositView::FromJson(j).Asset; }},
    };
    ExpectEveryReading<std::string>(members, kPlainTextInputs);
}

TEST(DepositReadings, BoolMembers)
{
    const MemberReader<bool> members[] = {
        {"DepositMethod.Available", "available",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).Available; }},
    };
    ExpectEveryReading<bool>(members, kBoolInputs);
}

TEST(DepositReadings, MoneyMembers)
{
    const MemberReader<std::string> members[] = {
        {"DepositMethod.Min", "min",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).Min.ToWire(); }},
        {"DepositMethod.Max", "max",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).Max.ToWire(); }},
        {"CreatedDeposit.Amount", "amount",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).Amount.ToWire(); }},
        {"DepositView.Amount", "amount",
         [](const JsonValue& j) { return DepositView::FromJson(j).Amount.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMoneyInputs);
}

TEST(DepositReadings, TimeMembers)
{
    const MemberReader<int64_t> members[] = {
        {"CreatedDeposit.ExpiresAt", "expiresAt",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).ExpiresAt.Ticks(); }},
        {"DepositView.ExpiresAt", "expiresAt",
         [](const JsonValue& j) { return DepositView::FromJson(j).ExpiresAt.Ticks(); }},
        {"DepositView.CreatedAt", "createdAt",
         [](const JsonValue& j) { return DepositView::FromJson(j).CreatedAt.Ticks(); }},
    };
    ExpectEveryReading<int64_t>(members, kTimeInputs);
}

TEST(DepositReadings, OptionalTimeMembers)
{
    using Ticks = std::optional<int64_t>;
    const MemberReader<Ticks> members[] = {
        {"DepositView.CreditedAt", "creditedAt",
         [](const JsonValue& j) { return OptionalTicks(DepositView::FromJson(j).CreditedAt); }},
    };
    ExpectEveryReading<Ticks>(members, kNullableTimeInputs);
}

TEST(DepositReadings, ConfirmationCounts)
{
    using Count = std::optional<int32_t>;
    const MemberReader<Count> members[] = {
        {"DepositMethod.Confirmations", "confirmations",
         [](const JsonValue& j) { return DepositMethod::FromJson(j).Confirmations; }},
        {"CreatedDeposit.Confirmations", "confirmations",
         [](const JsonValue& j) { return CreatedDeposit::FromJson(j).Confirmations; }},
    };
    ExpectEveryReading<Count>(members, kReadableIntInputs);
}

// --- methods

TEST(DepositMethod, TheRailKeyJoinsTheRawKindChainAndAsset)
{
    const struct
    {
        const char* Json;
        PaymentMethodKind Kind;
        const char* RailKey;
        const char* Why;
    } cases[] = {
        {R"({"kind":"crypto","chain":"tron","asset":"usdt"})", PaymentMethodKind::Crypto, "crypto|tron|usdt",
         "all parts"},
        {R"({"kind":"upi"})", PaymentMethodKind::Upi, "upi||", "missing parts are empty"},
        {R"({"kind":"crypto","asset":"usdt"})", PaymentMethodKind::Crypto, "crypto||usdt", "no chain"},
        {R"({"kind":"UPI"})", PaymentMethodKind::Unknown, "UPI||", "the raw text keeps its capitals"},
        {R"({})", PaymentMethodKind::Unknown, "||", "nothing at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        const DepositMethod method = DepositMethod::FromJson(JsonValue::Parse(c.Json));
        EXPECT_EQ(method.Kind, c.Kind);
        EXPECT_EQ(method.RailKey(), c.RailKey);
    }
}

TEST(DepositMethod, LimitsReadExactlyFromStringsAndNumbers)
{
    const DepositMethod method =
        DepositMethod::FromJson(JsonValue::Parse(R"({"kind":"bank","min":"100.50","max":50000})"));
    EXPECT_EQ(method.Min, Money(Platform::Decimal::Parse("100.50")));
    EXPECT_EQ(method.Max, Money(Platform::Decimal(50000)));
    EXPECT_TRUE(DepositMethod::FromJson(JsonValue::Parse(R"({"max":1})")).Min.IsZero());
}

// --- deposits

TEST(DepositView, ReadsAFullDeposit)
{
    const DepositView view = DepositView::FromJson(JsonValue::Parse(R"({"depositId":"77","amount":"500",
        "kind":"upi","status":"credited","reference":"REF-1","utrReference":"U1","claimedUtr":"U2",
        "expiresAt":"2024-05-01T10:15:00Z","creditedAt":"2024-05-01T10:05:00Z","createdAt":1714557600000})"));
    EXPECT_EQ(view.DepositId, 77);
    EXPECT_EQ(view.Kind, PaymentMethodKind::Upi);
    EXPECT_EQ(view.Status, DepositStatus::Credited);
    EXPECT_EQ(view.UtrReference, "U1");
    EXPECT_EQ(view.ClaimedUtr, "U2");
    EXPECT_EQ(view.CreditedAt, Platform::DateTime(2024, 5, 1, 10, 5));
    EXPECT_TRUE(view.CreatedAt.IsZero()) << "Unix milliseconds read as the minimum timestamp";
}

TEST(DepositView, StatusesAreExact)
{
    EXPECT_EQ(DepositView::FromJson(JsonValue::Parse(R"({"status":"Credited"})")).Status,
              DepositStatus::Unknown);
    EXPECT_EQ(CreatedDeposit::FromJson(JsonValue::Parse(R"({"status":"pending","kind":"crypto"})")).Status,
              DepositStatus::Pending);
    EXPECT_EQ(CreatedDeposit::FromJson(JsonValue::Parse(R"({"status":"paid"})")).Status,
              DepositStatus::Unknown);
}

TEST(DepositView, ListsComeFromTheDepositsArrayOnly)
{
    const struct
    {
        const char* Json;
        size_t Count;
        const char* Why;
    } cases[] = {
        {R"({"deposits":[{"depositId":1},null,{"depositId":3}]})", 3, "one per element, null included"},
        {R"({"deposits":{"depositId":1}})", 0, "an object is no list"},
        {R"({})", 0, "absent"},
        {R"([{"depositId":1}])", 0, "a bare array has no deposits member"},
        {"null", 0, "a null reply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        EXPECT_EQ(DepositView::ListFromJson(JsonValue::Parse(c.Json)).size(), c.Count);
    }
    const std::vector<DepositView> list = DepositView::ListFromJson(JsonValue::Parse(cases[0].Json));
    EXPECT_EQ(list[0].DepositId, 1);
    EXPECT_EQ(list[1].DepositId, 0);
    EXPECT_EQ(list[2].DepositId, 3);
}

} // namespace
} // namespace Casino::Models
