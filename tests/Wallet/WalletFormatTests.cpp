// The wallet's texts: amounts in a currency, rails, statuses, destinations, masks, ledger names
// and relative times.
#include "../TestNames.h"

#include "Models/Currencies.h"
#include "Models/DepositRecords.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalDestination.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/Culture.h"
#include "Wallet/WalletFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Casino::Wallet {
namespace {

using Models::DepositStatus;
using Models::Money;
using Models::WithdrawalStatus;

// Currencies, culture and clock are process-wide, so the fixture pins all three before each test
// and puts them back afterwards. A test may change any of them in its body without affecting the
// next one.
class WalletFormatTest : public ::testing::Test
{
protected:
    WalletFormatTest()
    {
        // After the reset the active currency is the rupee, which the rows without a currency code
        // rely on.
        Models::Currencies::ResetForTests();
        Platform::Culture::SetCurrent(Platform::Culture::Find("en-US"));
        clock.SetUtcNow(Platform::DateTime(2026, 3, 14, 12, 0, 0));
        Platform::Clock::SetCurrent(&clock);
    }
    ~WalletFormatTest() override
    {
        // The current clock points at a member of this fixture, so it is unset here, before the
        // member is destroyed.
        Platform::Clock::SetCurrent(nullptr);
        Platform::Culture::SetCurrent(nullptr);
        Models::Currencies::ResetForTests();
    }

    // Time moves only when a test sets it, so ages and countdowns come out exact.
    Platform::ManualClock clock;
};

// Currency has three cases: a code, no value, which means the active currency, and an empty
// string, which gives the shell's own text. Plain is the expected result of Amount, and Signed
// that of the call that always writes a sign.
struct AmountRow
{
    const char* Why;
    const char* Amount;
    std::optional<std::string> Currency;
    std::string Plain;
    std::string Signed;
};

class WalletAmountTest : public WalletFormatTest, public ::testing::WithParamInterface<AmountRow>
{
};

TEST_P(WalletAmountTest, ReadsInTheCurrencysSymbolAndTheDevicesCulture)
{
    const AmountRow& row = GetParam();
    EXPECT_EQ(WalletFormat::Amount(Money::Parse(row.Amount), row.Currency), row.Plain);
    EXPECT_EQ(WalletFormat::Signed(Money::Parse(row.Amount), row.Currency), row.Signed);
}

// Plain text marks a negative with an ASCII hyphen, while the signed text uses U+2212 and puts a
// plus before zero. With a code the sign comes before the symbol (-$3.00), but the shell's plain
// text has it after (₹-7.00). Ties round to the even digit, so 2.125 becomes 2.12. GBP has no
// symbol here and is written as its code and a blank.
INSTANTIATE_TEST_SUITE_P(
    Amounts, WalletAmountTest,
    ::testing::Values(
        AmountRow{"grouped_rupees", "1234.5", std::string("INR"), "\u20B91,234.50", "+\u20B91,234.50"},
        AmountRow{"negative_sign_before_symbol", "-3", std::string("USD"), "-$3.00", "\u2212$3.00"},
        AmountRow{"zero_is_plus", "0", std::string("EUR"), "\u20AC0.00", "+\u20AC0.00"},
        AmountRow{"half_to_even", "2.125", std::string("BRL"), "R$2.12", "+R$2.12"},
        AmountRow{"unknown_code_and_blank", "5", std::string("GBP"), "GBP 5.00", "+GBP 5.00"},
        AmountRow{"no_code_uses_active_currency", "1234.5", std::nullopt, "\u20B91,234.50",
                  "+\u20B91,234.50"},
        AmountRow{"empty_code_is_the_shells_text", "-7", std::string(), "\u20B9-7.00", "\u2212\u20B97.00"}),
    TestNames::From(&AmountRow::Why));

// The same 1234.5 is formatted twice under a German culture: without a code it keeps the comma
// grouping and decimal point, and with EUR it becomes 1.234,50. The symbol leads in both.
TEST_F(WalletFormatTest, WithoutACodeTheShellsInvariantTextIsUsedWhateverTheCulture)
{
    Platform::Culture::SetCurrent(Platform::Culture::Find("de-DE"));
    EXPECT_EQ(WalletFormat::Amount(Money::Parse("1234.5")), "\u20B91,234.50");
    EXPECT_EQ(WalletFormat::Amount(Money::Parse("1234.5"), "EUR"), "\u20AC1.234,50");
}

// Limits and currency are the same for every method built here, so the expected terms differ only
// through kind and confirmations.
Models::DepositMethod Method(std::string name, std::string kind, std::string asset, std::string chain,
                             std::optional<int32_t> confirmations)
{
    Models::DepositMethod method;
    method.DisplayName = std::move(name);
    // The kind is stored both parsed and as its raw text, so the two always agree in these tests.
    method.Kind = Models::PaymentMethodKinds::Parse(kind);
    method.KindRaw = kind;
    method.Asset = std::move(asset);
    method.Chain = std::move(chain);
    method.Min = Money::Parse("100");
    method.Max = Money::Parse("50000");
    method.Currency = "INR";
    method.Confirmations = confirmations;
    return method;
}

// A method without a name falls back to the words for its kind. Crypto rails add the asset, or the
// chain when the asset is empty: the USDT method has both and shows only usdt. A null method gives
// "Payment" as its label and no terms.
TEST_F(WalletFormatTest, RailsNameTheirMethodAndTheirLimits)
{
    const auto upi = Method("UPI", "upi", "", "", std::nullopt);
    const auto unnamed = Method("", "bank", "", "", 0);
    const auto usdt = Method("USDT", "crypto", "usdt", "tron", 20);
    const auto chainOnly = Method("", "crypto", "", "tron", 1);

    EXPECT_EQ(WalletFormat::RailLabel(nullptr), "Payment");
    EXPECT_EQ(WalletFormat::RailLabel(&upi), "UPI");
    EXPECT_EQ(WalletFormat::RailLabel(&unnamed), "Bank transfer");
    EXPECT_EQ(WalletFormat::RailLabel(&usdt), "USDT \u00B7 usdt");
    EXPECT_EQ(WalletFormat::RailLabel(&chainOnly), "Crypto \u00B7 tron");

    EXPECT_EQ(WalletFormat::RailTerms(nullptr), "");
    EXPECT_EQ(WalletFormat::RailTerms(&upi), "\u20B9100.00 \u2013 \u20B950,000.00");
    EXPECT_EQ(WalletFormat::RailTerms(&unnamed), "\u20B9100.00 \u2013 \u20B950,000.00");
    // The confirmation count is added to the limits in the singular for 1 and the plural for 20.
    // Neither the UPI rail without a count nor the bank rail with 0 mentions confirmations.
    EXPECT_EQ(WalletFormat::RailTerms(&chainOnly),
              "\u20B9100.00 \u2013 \u20B950,000.00 \u00B7 credits after 1 confirmation");
    EXPECT_EQ(WalletFormat::RailTerms(&usdt),
              "\u20B9100.00 \u2013 \u20B950,000.00 \u00B7 credits after 20 confirmations");
}

TEST_F(WalletFormatTest, PaymentKindsHaveTheirOwnWordsAndAnyOtherIsAPayment)
{
    using Models::PaymentMethodKind;
    EXPECT_EQ(WalletFormat::KindLabel(PaymentMethodKind::Wallet), "Exchange wallet");
    EXPECT_EQ(WalletFormat::AddressLabel(PaymentMethodKind::Upi), "UPI ID");
    EXPECT_EQ(WalletFormat::AddressLabel(PaymentMethodKind::Bank), "Account");
    EXPECT_EQ(WalletFormat::AddressLabel(PaymentMethodKind::Wallet), "Address");
    EXPECT_EQ(WalletFormat::AddressLabel(PaymentMethodKind::Unknown), "Pay to");
    // The value 9 stands for a kind the formatter has no words for; it must get the general text
    // and not an empty one.
    EXPECT_EQ(WalletFormat::KindLabel(static_cast<PaymentMethodKind>(9)), "Payment");
    EXPECT_EQ(WalletFormat::PayInstruction(static_cast<PaymentMethodKind>(9)),
              "Follow the instructions below to complete the payment.");
    // Only the word memo is required, so the rest of the instruction can be reworded without
    // touching this test.
    EXPECT_TRUE(WalletFormat::PayInstruction(PaymentMethodKind::Wallet).find("memo") != std::string::npos);
}

// Failed, rejected and expired entries keep the clock glyph, so only their class and label set
// them apart from waiting ones. An unknown status counts as waiting, never as good or bad.
TEST_F(WalletFormatTest, OnlyTheFinalGoodStatusesGetTheCheckAndTheGoodClass)
{
    struct Deposit
    {
        DepositStatus status;
        const char* label;
        const char* modifier;
        WalletGlyph glyph;
        // Whether a detail text is expected at all; its wording is not compared.
        bool detail;
    };
    for (const Deposit& d :
         {Deposit{DepositStatus::Pending, "Awaiting payment", "is-waiting", WalletGlyph::Clock, true},
          Deposit{DepositStatus::Confirmed, "Payment seen", "is-waiting", WalletGlyph::Clock, true},
          Deposit{DepositStatus::Credited, "Added to your balance", "is-good", WalletGlyph::Check, true},
          Deposit{DepositStatus::Failed, "Failed", "is-bad", WalletGlyph::Clock, true},
          Deposit{DepositStatus::Expired, "Expired", "is-dead", WalletGlyph::Clock, true},
          Deposit{DepositStatus::Unknown, "Unknown", "is-waiting", WalletGlyph::Clock, false}}) {
        EXPECT_EQ(WalletFormat::StatusLabel(d.status), d.label);
        EXPECT_EQ(WalletFormat::StatusModifier(d.status), d.modifier);
        EXPECT_EQ(WalletFormat::StatusGlyph(d.status), d.glyph);
        EXPECT_EQ(!WalletFormat::StatusDetail(d.status).empty(), d.detail) << d.label;
    }
    struct Withdrawal
    {
        WithdrawalStatus status;
        const char* label;
        const char* modifier;
        WalletGlyph glyph;
    };
    for (const Withdrawal& w :
         {Withdrawal{WithdrawalStatus::Requested, "Awaiting review", "is-waiting", WalletGlyph::Clock},
          Withdrawal{WithdrawalStatus::Approved, "Approved, being paid", "is-waiting", WalletGlyph::Clock},
          Withdrawal{WithdrawalStatus::Paid, "Paid", "is-good", WalletGlyph::Check},
          Withdrawal{WithdrawalStatus::Rejected, "Rejected, money returned", "is-bad", WalletGlyph::Clock},
          Withdrawal{WithdrawalStatus::Unknown, "Unknown", "is-waiting", WalletGlyph::Clock}}) {
        EXPECT_EQ(WalletFormat::StatusLabel(w.status), w.label);
        EXPECT_EQ(WalletFormat::StatusModifier(w.status), w.modifier);
        EXPECT_EQ(WalletFormat::StatusGlyph(w.status), w.glyph);
    }
    // Deposits and withdrawals have separate overloads, so the empty detail for an unknown status
    // is checked for withdrawals too.
    EXPECT_EQ(WalletFormat::StatusDetail(WithdrawalStatus::Unknown), "");
}

// The row shares ownership of its destination, which keeps the raw pointer passed to
// DestinationLabel valid for the call. A null pointer is the missing destination.
struct DestinationRow
{
    const char* Why;
    std::shared_ptr<const Models::WithdrawalDestination> Destination;
    std::string Label;
};

class WalletDestinationTest : public WalletFormatTest, public ::testing::WithParamInterface<DestinationRow>
{
};

TEST_P(WalletDestinationTest, NamesTheRailAndMasksTheAccount)
{
    EXPECT_EQ(WalletFormat::DestinationLabel(GetParam().Destination.get()), GetParam().Label);
}

using Models::WithdrawalDestination;
// Account numbers keep their last four characters: 001234567890 shows four bullets and 7890. UPI,
// e-mail and Interac addresses stay whole. A PIX key is treated by its type: a tax id keeps its
// tail, a random key its two ends. A crypto destination is labelled with its network's name in
// place of a fixed word.
INSTANTIATE_TEST_SUITE_P(
    Destinations, WalletDestinationTest,
    ::testing::Values(
        DestinationRow{"missing", nullptr, "Destination unavailable"},
        DestinationRow{"upi_shows_the_vpa", WithdrawalDestination::Upi("asha@okbank", std::nullopt),
                       "UPI \u00B7 asha@okbank"},
        DestinationRow{"bank_tail", WithdrawalDestination::Bank("001234567890", "HDFC0001", "Asha"),
                       "Bank \u00B7 \u2022\u2022\u2022\u20227890"},
        DestinationRow{"sepa_tail", WithdrawalDestination::Sepa("DE89370400440532013000", "COBADEFF", "A"),
                       "SEPA \u00B7 \u2022\u2022\u2022\u20223000"},
        DestinationRow{"ach_short_account_whole",
                       WithdrawalDestination::Ach("021000021", "4321", "checking", "A"), "ACH \u00B7 4321"},
        DestinationRow{"pix_tax_id_tail", WithdrawalDestination::Pix("taxId", "12345678909", "A"),
                       "PIX \u00B7 \u2022\u2022\u2022\u20228909"},
        DestinationRow{"pix_random_middle",
                       WithdrawalDestination::Pix("random", "123e4567-e89b-12d3-a456-426614174000", "A"),
                       "PIX \u00B7 123e45\u2026174000"},
        DestinationRow{"pix_email_whole", WithdrawalDestination::Pix("email", "a@b.br", "A"),
                       "PIX \u00B7 a@b.br"},
        DestinationRow{"interac_email", WithdrawalDestination::Interac("me@mail.ca", "A"),
                       "Interac \u00B7 me@mail.ca"},
        DestinationRow{"swift_tail", WithdrawalDestination::Swift("DEUTDEFF", "987654321", "DE", "A"),
                       "SWIFT \u00B7 \u2022\u2022\u2022\u20224321"},
        DestinationRow{"crypto_network_and_middle",
                       WithdrawalDestination::Crypto("tron", "TXYZabcdefghijklmnop123456", std::nullopt),
                       "tron \u00B7 TXYZab\u2026123456"}),
    TestNames::From(&DestinationRow::Why));

// Tail puts four bullets before the last four characters however many it hides, so 12345 becomes
// longer, not shorter. Middle keeps six characters at each end around an ellipsis, 13 in all, and
// leaves texts of up to 14 alone. No fixture is needed, as masks don't depend on culture, currency
// or clock.
TEST(WalletMasks, TailKeepsFourAndMiddleCutsFromFifteen)
{
    EXPECT_EQ(WalletFormat::Tail(std::string("1234")), "1234");
    EXPECT_EQ(WalletFormat::Tail(std::string("12345")), "\u2022\u2022\u2022\u20222345");
    EXPECT_EQ(WalletFormat::Tail(std::string()), "");
    // No value stays no value, distinct from the empty text above, so a caller can still tell an
    // absent account from a blank one.
    EXPECT_EQ(WalletFormat::Tail(std::nullopt), std::nullopt);
    EXPECT_EQ(WalletFormat::Middle(std::string("12345678901234")), "12345678901234");
    EXPECT_EQ(WalletFormat::Middle(std::string("123456789012345")), "123456\u2026012345");
    // Characters, not bytes: a 14-character text with a two-byte one is still short.
    EXPECT_EQ(WalletFormat::Middle(std::string("\u00E9234567890123\u00E9")).value().size(), 16U);
    // Six characters in 14 bytes: the last four are three bytes each, so cutting by bytes would
    // leave a single euro sign and a broken one.
    EXPECT_EQ(WalletFormat::Tail(std::string("ab\u20AC\u20AC\u20AC\u20AC")),
              "\u2022\u2022\u2022\u2022\u20AC\u20AC\u20AC\u20AC");
}

// The label is chosen in steps: a known kind's name, then the raw text received, then "Movement"
// when that is empty too. A null entry gives an empty label.
TEST(WalletLedger, KnownKindsHaveNamesAndOthersShowTheirWireText)
{
    Models::LedgerEntry entry;
    EXPECT_EQ(WalletFormat::LedgerLabel(nullptr), "");
    entry.Kind = Models::LedgerKind::Bonus;
    EXPECT_EQ(WalletFormat::LedgerLabel(&entry), "Bonus");
    entry.Kind = Models::LedgerKind::Unknown;
    entry.KindRaw = "cashback";
    EXPECT_EQ(WalletFormat::LedgerLabel(&entry), "cashback");
    // Kind is still Unknown from the step before, so clearing the raw text is what leads to the
    // last fallback.
    entry.KindRaw.clear();
    EXPECT_EQ(WalletFormat::LedgerLabel(&entry), "Movement");
}

// SecondsAgo is counted back from the fixture's clock; a negative value lies in the future.
struct WhenRow
{
    const char* Why;
    int64_t SecondsAgo;
    std::string Text;
};

class WalletWhenTest : public WalletFormatTest, public ::testing::WithParamInterface<WhenRow>
{
};

TEST_P(WalletWhenTest, SaysHowLongAgoInWholeUnits)
{
    // When reads the same pinned clock, so the age it works out is exactly SecondsAgo, even right
    // at a unit's edge.
    const auto moment = clock.UtcNow() - Platform::TimeSpan::FromSeconds(GetParam().SecondsAgo);
    EXPECT_EQ(WalletFormat::When(moment), GetParam().Text);
}

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// Units are cut, not rounded: 59 minutes 59 seconds is 3599 seconds and still reads 59 min.
// Moments in the future and those under a minute old share "just now". At 6 days 23 hours the text
// still counts days; at 8 days it has become a date.
INSTANTIATE_TEST_SUITE_P(
    Ages, WalletWhenTest,
    ::testing::Values(WhenRow{"future", -30, "just now"}, WhenRow{"fifty_nine_seconds", 59, "just now"},
                      WhenRow{"one_minute", 60, "1 min ago"},
                      WhenRow{"minutes_truncate", 59 * kMinute + 59, "59 min ago"},
                      WhenRow{"hours", 5 * kHour + 59 * kMinute, "5 h ago"},
                      WhenRow{"six_days_twenty_three_hours", 6 * kDay + 23 * kHour, "6 d ago"},
                      // 2026-03-06 12:00 UTC.
                      WhenRow{"eight_days_is_a_date", 8 * kDay, "6 Mar"}),
    TestNames::From(&WhenRow::Why));

// The moment is over 12 days old, so it shows as a date. With the offset of 330 minutes, 1 March
// 23:30 UTC is 2 March 05:00 local time, and the local day is the one that must appear.
TEST_F(WalletFormatTest, AnOldMomentIsShownOnItsLocalDay)
{
    // 23:30 UTC is already the next day five and a half hours east.
    clock.SetLocalOffsetMinutes(330);
    EXPECT_EQ(WalletFormat::When(Platform::DateTime(2026, 3, 1, 23, 30)), "2 Mar");
}

// Parts of a second are dropped, so 61,900 ms reads 01:01. Minutes don't roll over into hours: two
// hours are 120:00.
TEST_F(WalletFormatTest, CountdownIsMinutesAndSecondsLeftUncapped)
{
    const auto in = [&](int64_t ms) { return clock.UtcNow() + Platform::TimeSpan::FromMilliseconds(ms); };
    EXPECT_EQ(WalletFormat::Countdown(in(61'900)), "01:01");
    EXPECT_EQ(WalletFormat::Countdown(in(2 * 3'600'000)), "120:00");
    // With 999 ms left the text is 00:00, but at zero and below it is empty. An empty text
    // therefore means the time is up, while 00:00 still means a moment remains.
    EXPECT_EQ(WalletFormat::Countdown(in(999)), "00:00");
    EXPECT_EQ(WalletFormat::Countdown(in(0)), "");
    EXPECT_EQ(WalletFormat::Countdown(in(-5000)), "");
}

} // namespace
} // namespace Casino::Wallet
