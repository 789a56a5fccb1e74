/*
 * Checks how wallet replies turn into balances, accounts, statements and ledger entries, and how
 * wire texts map to the payment and ledger enumerations. The first tests pair tables of member
 * readers with an input table chosen by the kind of value, and ExpectEveryReading runs the two
 * against each other. The later tests parse whole replies to cover null elements, replies of the
 * wrong shape and the values derived from a record, such as its oldest id or whether an entry is a
 * credit.
 */
#include "Models/RecordReadingInputs.h"

#include "Models/WalletKinds.h"
#include "Models/WalletRecords.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using namespace RecordTesting;

// --- every member through the readings of its kind

TEST(WalletReadings, LongMembers)
{
    // A row holds a label, the JSON member name and a lambda that reads the whole record and
    // returns one field. Going through FromJson means a field filled from the wrong member fails
    // here.
    const MemberReader<int64_t> members[] = {
        {"LedgerEntry.Id", "id", [](const JsonValue& j) { return LedgerEntry::FromJson(j).Id; }},
        {"LedgerEntry.RefId", "refId", [](const JsonValue& j) { return LedgerEntry::FromJson(j).RefId; }},
    };
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(WalletReadings, TextMembers)
{
    // KindRaw comes from the same "kind" member as the Kind enumeration but is held to the plain
    // text readings, like a currency.
    const MemberReader<std::string> members[] = {
        {"WalletBalances.Currency", "currency",
         [](const JsonValue& j) { return WalletBalances::FromJson(j).Currency; }},
        {"WalletAccount.Currency", "currency",
         [](const JsonValue& j) { return WalletAccount::FromJson(j).Currency; }},
        {"Statement.Currency", "currency",
         [](const JsonValue& j) { return Statement::FromJson(j).Currency; }},
        {"LedgerEntry.KindRaw", "kind", [](const JsonValue& j) { return LedgerEntry::FromJson(j).KindRaw; }},
        {"LedgerEntry.RefType", "refType",
         [](const JsonValue& j) { return LedgerEntry::FromJson(j).RefType; }},
        {"LedgerEntry.Currency", "currency",
         [](const JsonValue& j) { return LedgerEntry::FromJson(j).Currency; }},
    };
    ExpectEveryReading<std::string>(members, kPlainTextInputs);
}

TEST(WalletReadings, MoneyMembers)
{
    // Money is compared through ToWire, which writes four decimals: a balance sent as "150.25"
    // comes out as "150.2500". The text comparison therefore fixes the scale as well as the value.
    const MemberReader<std::string> members[] = {
        {"WalletBalances.Balance", "balance",
         [](const JsonValue& j) { return WalletBalances::FromJson(j).Balance.ToWire(); }},
        {"WalletAccount.Balance", "balance",
         [](const JsonValue& j) { return WalletAccount::FromJson(j).Balance.ToWire(); }},
        {"LedgerEntry.Amount", "amount",
         [](const JsonValue& j) { return LedgerEntry::FromJson(j).Amount.ToWire(); }},
        {"LedgerEntry.BalanceAfter", "balanceAfter",
         [](const JsonValue& j) { return LedgerEntry::FromJson(j).BalanceAfter.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMoneyInputs);
}

TEST(WalletReadings, TimeMembers)
{
    // Ticks turns the time into an int64_t, so this table can use the same checker as the ids,
    // with time inputs instead.
    const MemberReader<int64_t> members[] = {
        {"LedgerEntry.CreatedAt", "createdAt",
         [](const JsonValue& j) { return LedgerEntry::FromJson(j).CreatedAt.Ticks(); }},
    };
    ExpectEveryReading<int64_t>(members, kTimeInputs);
}

// --- enumerations and their mappers

// Each row: what every parser makes of one text, so a text of one table never leaks into another.
TEST(WalletKinds, ParsersMatchOnlyTheirOwnExactTexts)
{
    using Method = PaymentMethodKind;
    using Deposit = DepositStatus;
    using Withdrawal = WithdrawalStatus;
    using Ledger = LedgerKind;
    // A text belongs to at most one of the four columns; "deposit" is a ledger kind and nothing
    // else. The last five rows give Unknown everywhere, which shows that matching neither folds
    // case nor trims: "UPI" and "paid " are both refused, as are the empty and the missing text.
    const struct
    {
        std::optional<std::string_view> Text;
        Method AsMethod;
        Deposit AsDeposit;
        Withdrawal AsWithdrawal;
        Ledger AsLedger;
    } cases[] = {
        {"upi", Method::Upi, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {"bank", Method::Bank, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {"crypto", Method::Crypto, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {"wallet", Method::Wallet, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {"pending", Method::Unknown, Deposit::Pending, Withdrawal::Unknown, Ledger::Unknown},
        {"confirmed", Method::Unknown, Deposit::Confirmed, Withdrawal::Unknown, Ledger::Unknown},
        {"credited", Method::Unknown, Deposit::Credited, Withdrawal::Unknown, Ledger::Unknown},
        {"failed", Method::Unknown, Deposit::Failed, Withdrawal::Unknown, Ledger::Unknown},
        {"expired", Method::Unknown, Deposit::Expired, Withdrawal::Unknown, Ledger::Unknown},
        {"requested", Method::Unknown, Deposit::Unknown, Withdrawal::Requested, Ledger::Unknown},
        {"approved", Method::Unknown, Deposit::Unknown, Withdrawal::Approved, Ledger::Unknown},
        {"paid", Method::Unknown, Deposit::Unknown, Withdrawal::Paid, Ledger::Unknown},
        {"rejected", Method::Unknown, Deposit::Unknown, Withdrawal::Rejected, Ledger::Unknown},
        {"bet", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Bet},
        {"win", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Win},
        {"refund", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Refund},
        {"deposit", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Deposit},
        {"withdrawal", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Withdrawal},
        {"adjustment", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Adjustment},
        {"bonus", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Bonus},
        {"UPI", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {"CREDITED", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {"paid ", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {"", Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
        {std::nullopt, Method::Unknown, Deposit::Unknown, Withdrawal::Unknown, Ledger::Unknown},
    };
    for (const auto& c : cases) {
        // The missing text has nothing to print, so a placeholder keeps its trace apart from that
        // of the empty string.
        SCOPED_TRACE(std::string(c.Text.value_or("(none)")));
        EXPECT_EQ(PaymentMethodKinds::Parse(c.Text), c.AsMethod);
        EXPECT_EQ(PaymentStatuses::ParseDeposit(c.Text), c.AsDeposit);
        EXPECT_EQ(PaymentStatuses::ParseWithdrawal(c.Text), c.AsWithdrawal);
        EXPECT_EQ(LedgerKinds::Parse(c.Text), c.AsLedger);
    }
}

// Parse answers an unfamiliar text with Unknown, but the way back is strict: ToWire throws for a
// kind without a wire text, Unknown included, so it must not be called with an unchecked parse
// result.
TEST(WalletKinds, OnlyTheFourRailsHaveAWireText)
{
    EXPECT_EQ(PaymentMethodKinds::ToWire(PaymentMethodKind::Upi), "upi");
    EXPECT_EQ(PaymentMethodKinds::ToWire(PaymentMethodKind::Bank), "bank");
    EXPECT_EQ(PaymentMethodKinds::ToWire(PaymentMethodKind::Crypto), "crypto");
    EXPECT_EQ(PaymentMethodKinds::ToWire(PaymentMethodKind::Wallet), "wallet");
    // The string is what the exception must report as the actual value: the name for the
    // enumerator Unknown, the bare number for 5 and -1, which match no enumerator.
    const std::pair<PaymentMethodKind, std::string> refused[] = {
        {PaymentMethodKind::Unknown, "Unknown"},
        {static_cast<PaymentMethodKind>(5), "5"},
        {static_cast<PaymentMethodKind>(-1), "-1"},
    };
    for (const auto& [kind, value] : refused) {
        SCOPED_TRACE(value);
        try {
            (void)PaymentMethodKinds::ToWire(kind);
            // Reached only when ToWire returned normally. ADD_FAILURE records that and lets the
            // loop go on to the next value.
            ADD_FAILURE() << "no wire text expected";
        } catch (const Platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "kind");
            EXPECT_EQ(error.ActualValue(), value);
            EXPECT_EQ(std::string(error.what()),
                      "Not a payment method kind. (Parameter 'kind')\nActual value was " + value + ".");
        }
    }
}

// --- balances

TEST(WalletBalances, ReadsEveryAccountInOrder)
{
    // One reply covers money as text, a null account and money as a bare number, so 3 has to read
    // as "3.0000" just as a quoted amount would.
    const WalletBalances wallet = WalletBalances::FromJson(JsonValue::Parse(
        R"({"balance":"150.25","currency":"INR","accounts":[{"currency":"INR","balance":"150.25"},null,
            {"currency":"USDT","balance":3}]})"));
    EXPECT_EQ(wallet.Balance.ToWire(), "150.2500");
    EXPECT_EQ(wallet.Currency, "INR");
    // The size check is an ASSERT because the lines below index up to element 2; continuing with a
    // shorter list would read past its end.
    ASSERT_EQ(wallet.Accounts.size(), 3u) << "a null element still gives an account";
    EXPECT_EQ(wallet.Accounts[0].Currency, "INR");
    EXPECT_EQ(wallet.Accounts[1].Currency, "");
    EXPECT_TRUE(wallet.Accounts[1].Balance.IsZero());
    EXPECT_EQ(wallet.Accounts[2].Balance.ToWire(), "3.0000");
}

TEST(WalletBalances, ANullOrOddReplyGivesDefaultsAndAnEmptyList)
{
    // These replies are null, an array, a string, an object without accounts, and one whose
    // accounts member is an object instead of an array. Reading must not throw for them. Balance
    // is left out of the checks because the fourth reply does carry one, 5.
    for (const char* json :
         {"null", "[1,2]", "\"wallet\"", R"({"balance":"5"})", R"({"accounts":{"currency":"INR"}})"}) {
        SCOPED_TRACE(json);
        const WalletBalances wallet = WalletBalances::FromJson(JsonValue::Parse(json));
        EXPECT_TRUE(wallet.Accounts.empty());
        EXPECT_EQ(wallet.Currency, "");
    }
}

// --- statements

TEST(Statement, EveryElementGivesOneEntryInTheOrderSent)
{
    // The null element stands first, so skipping it would change the size and shift the bet to
    // index 0.
    const Statement statement = Statement::FromJson(JsonValue::Parse(R"({"currency":"INR","entries":[null,
        {"id":42,"amount":"-10","kind":"bet","refType":"bet","refId":"900","balanceAfter":"90",
         "createdAt":"2024-05-01T10:00:00+05:30"}]})"));
    ASSERT_EQ(statement.Entries.size(), 2u);
    // A null element becomes a record of defaults: id 0, kind Unknown, empty texts, zero money and
    // a zero time.
    const LedgerEntry& blank = statement.Entries[0];
    EXPECT_EQ(blank.Id, 0);
    EXPECT_EQ(blank.Kind, LedgerKind::Unknown);
    EXPECT_EQ(blank.KindRaw, "");
    EXPECT_TRUE(blank.Amount.IsZero());
    EXPECT_TRUE(blank.CreatedAt.IsZero());
    const LedgerEntry& bet = statement.Entries[1];
    EXPECT_EQ(bet.Id, 42);
    EXPECT_EQ(bet.Kind, LedgerKind::Bet);
    EXPECT_EQ(bet.RefId, 900);
    EXPECT_EQ(bet.Amount.ToWire(), "-10.0000");
    // The offset is taken off while reading: 10:00 at +05:30 is 04:30 in UTC.
    EXPECT_EQ(bet.CreatedAt, Platform::DateTime(2024, 5, 1, 4, 30));
}

// OldestId is the minimum over the entries, not the last one sent: ids 42, 17 and 30 give 17. An
// empty list gives no value at all, which keeps it apart from a real result of 0, the id that an
// entry without one reads as.
TEST(Statement, TheOldestIdIsTheSmallestWhereverItStands)
{
    const struct
    {
        const char* Entries;
        std::optional<int64_t> Oldest;
        const char* Why;
    } cases[] = {
        {"[]", std::nullopt, "no entries, no cursor"},
        {R"([{"id":42},{"id":17},{"id":30}])", 17, "the smallest, not the last"},
        {R"([{"id":5},{"id":9}])", 5, "the first when it is smallest"},
        {R"([{"id":9},{"id":9}])", 9, "equal ids"},
        {R"([{"id":8},{}])", 0, "an entry without an id counts as 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Entries) + ": " + c.Why);
        const Statement statement =
            Statement::FromJson(JsonValue::Parse(std::string(R"({"entries":)") + c.Entries + "}"));
        EXPECT_EQ(statement.OldestId(), c.Oldest);
    }
}

// The comparison with zero is strict: 0.0001 is a credit, while zero is not, whether sent as a
// number or as text.
TEST(LedgerEntry, OnlyAPositiveAmountIsACredit)
{
    const struct
    {
        const char* Amount;
        bool Credit;
    } cases[] = {{"0", false}, {"0.0001", true}, {"-5", false}, {"\"0.0000\"", false}, {"250", true}};
    // Amount holds raw JSON, so -5 arrives as a number, while the row with escaped quotes arrives
    // as a string.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Amount);
        EXPECT_EQ(LedgerEntry::FromJson(Holding("amount", c.Amount)).IsCredit(), c.Credit);
    }
}

} // namespace
} // namespace Casino::Models
