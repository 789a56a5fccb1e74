/*
 * Turns wallet data into the short texts, style classes and glyphs the tab shows. Amounts, labels,
 * times and masked account details are each built by a function that keeps no state, so calls may
 * come in any order. Values outside the known kinds and statuses get a neutral fallback instead of
 * an error. Larger labels are composed from smaller helpers: a payout destination, for instance,
 * goes through Tail or Middle to hide part of an account number or address.
 */
#include "Wallet/WalletFormat.h"

#include "Models/Currencies.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalDestination.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Utf16.h"
#include "ShellKit/Money.h"

#include <cstdio>

namespace Casino::Wallet {

namespace {

using Models::DepositStatus;
using Models::LedgerKind;
using Models::PaymentMethodKind;
using Models::WithdrawalStatus;

// The typographic minus sign, not the ASCII hyphen; code that searches or parses these texts has
// to allow for that.
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kBullets = "\u2022\u2022\u2022\u2022";
constexpr std::string_view kEllipsis = "\u2026";
constexpr std::string_view kDot = " \u00B7 ";
// Lengths here count UTF-16 units, not bytes.
constexpr std::size_t kTailKeep = 4;
// Cutting starts at 15 units, where 6 + 6 are kept and 3 hidden. At 13 or 14 the cut would hide
// only one or two units behind an ellipsis, so such values stay whole.
constexpr std::size_t kMiddleFrom = 15;
constexpr std::size_t kMiddleKeep = 6;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kHoursPerDay = 24;
constexpr int64_t kDaysShownAsAge = 7;

constexpr std::string_view kWaiting = "is-waiting";
constexpr std::string_view kGood = "is-good";
constexpr std::string_view kBad = "is-bad";
constexpr std::string_view kDead = "is-dead";

// Treats an absent value as empty text, so a label with a missing part is still produced, just
// without that part.
std::string Text(const std::optional<std::string>& value)
{
    return value.value_or(std::string());
}

} // namespace

std::string WalletFormat::Amount(const Models::Money& amount)
{
    return Shell::Money::ToDisplay(amount.ToWire());
}

// An absent or empty currency falls back to the overload that knows no currency. Otherwise the
// currency's symbol and the fixed number of display decimals are used.
std::string WalletFormat::Amount(const Models::Money& amount, std::optional<std::string_view> currency)
{
    if (!currency || currency->empty()) return Amount(amount);
    return amount.ToDisplay(Models::Currencies::Symbol(*currency), nullptr, Models::Money::DisplayDecimals);
}

// The sign is written here and the amount formatted from its absolute value, so a negative amount
// does not end up with two signs. Whatever IsNegative does not report as negative gets a plus.
std::string WalletFormat::Signed(const Models::Money& amount, std::optional<std::string_view> currency)
{
    std::string text(amount.IsNegative() ? kMinus : "+");
    return text + Amount(amount.Abs(), currency);
}

// Also supplies the fallback name in RailLabel, where a missing method reads as "Payment".
std::string WalletFormat::KindLabel(PaymentMethodKind kind)
{
    switch (kind) {
    case PaymentMethodKind::Upi:
        return "UPI";
    case PaymentMethodKind::Bank:
        return "Bank transfer";
    case PaymentMethodKind::Crypto:
        return "Crypto";
    case PaymentMethodKind::Wallet:
        return "Exchange wallet";
    default:
        return "Payment";
    }
}

// The method's own name wins over the label of its kind, and the asset wins over the chain as
// suffix. A method named "Crypto" with asset USDT and chain TRON gives "Crypto · USDT"; with both
// asset and chain empty, only the name is left.
std::string WalletFormat::RailLabel(const Models::DepositMethod* method)
{
    if (method == nullptr) return KindLabel(PaymentMethodKind::Unknown);
    const std::string name = !method->DisplayName.empty() ? method->DisplayName : KindLabel(method->Kind);
    const std::string& suffix = !method->Asset.empty() ? method->Asset : method->Chain;
    if (suffix.empty()) return name;
    return name + std::string(kDot) + suffix;
}

// Gives the allowed range and, when known, the confirmations needed. A null method gives empty
// text. A count of 3 adds "credits after 3 confirmations", while an absent or zero count adds
// nothing.
std::string WalletFormat::RailTerms(const Models::DepositMethod* method)
{
    if (method == nullptr) return {};
    std::string text =
        Amount(method->Min, method->Currency) + " \u2013 " + Amount(method->Max, method->Currency);
    if (method->Confirmations && *method->Confirmations > 0) {
        if (*method->Confirmations == 1)
            text += " \u00B7 credits after 1 confirmation";
        else
            text += " \u00B7 credits after " + std::to_string(*method->Confirmations) + " confirmations";
    }
    return text;
}

// The kinds differ in how a payment is matched: a crypto address is described as belonging to one
// deposit, while an exchange wallet and a bank transfer rely on the reference. Changing a sentence
// here can therefore leave the user without the step that gets the payment recognised.
std::string WalletFormat::PayInstruction(PaymentMethodKind kind)
{
    switch (kind) {
    case PaymentMethodKind::Upi:
        return "Scan this with any UPI app, or tap Open UPI app. The amount and the reference are already "
               "filled in.";
    case PaymentMethodKind::Bank:
        return "Transfer to the account below and put the reference in the payment narration.";
    case PaymentMethodKind::Crypto:
        return "Send exactly this amount to the address below. The address belongs to this deposit only.";
    case PaymentMethodKind::Wallet:
        return "Send exactly this amount to the address below, with the reference as the transfer memo "
               "\u2014 "
               "the memo is how your payment is recognised.";
    default:
        return "Follow the instructions below to complete the payment.";
    }
}

// Names the field that PayInstruction refers to as the address or the account, so the two wordings
// should change together.
std::string WalletFormat::AddressLabel(PaymentMethodKind kind)
{
    switch (kind) {
    case PaymentMethodKind::Upi:
        return "UPI ID";
    case PaymentMethodKind::Bank:
        return "Account";
    case PaymentMethodKind::Crypto:
    case PaymentMethodKind::Wallet:
        return "Address";
    default:
        return "Pay to";
    }
}

// An unrecognised status still gets a label, whereas StatusDetail returns empty text for it.
std::string WalletFormat::StatusLabel(DepositStatus status)
{
    switch (status) {
    case DepositStatus::Pending:
        return "Awaiting payment";
    case DepositStatus::Confirmed:
        return "Payment seen";
    case DepositStatus::Credited:
        return "Added to your balance";
    case DepositStatus::Failed:
        return "Failed";
    case DepositStatus::Expired:
        return "Expired";
    default:
        return "Unknown";
    }
}

// The wording follows the money: Pending says nothing has been added, Confirmed says crediting is
// under way, and only Credited says the balance holds it.
std::string WalletFormat::StatusDetail(DepositStatus status)
{
    switch (status) {
    case DepositStatus::Pending:
        return "Nothing has been added to your balance yet. Once your transfer arrives it is checked against "
               "this reference and credited \u2014 usually within a few minutes.";
    case DepositStatus::Confirmed:
        return "Your payment has been matched and is being credited. Your balance updates on its own.";
    case DepositStatus::Credited:
        return "The money is in your balance.";
    case DepositStatus::Failed:
        return "This deposit could not be completed. Keep the reference and contact support.";
    case DepositStatus::Expired:
        return "This request timed out before a payment arrived. If you already paid, keep the reference and "
               "contact support \u2014 nothing is lost. Otherwise start a new deposit.";
    default:
        return {};
    }
}

// Pending, Confirmed and any unrecognised status share the waiting look, so a status this code
// does not know is not shown as success or failure. Expired has its own class, apart from Failed.
std::string WalletFormat::StatusModifier(DepositStatus status)
{
    switch (status) {
    case DepositStatus::Credited:
        return std::string(kGood);
    case DepositStatus::Failed:
        return std::string(kBad);
    case DepositStatus::Expired:
        return std::string(kDead);
    default:
        return std::string(kWaiting);
    }
}

// Only a finished credit earns the check mark. Failed and Expired share the clock with the waiting
// states and are told apart by StatusModifier and the label.
WalletGlyph WalletFormat::StatusGlyph(DepositStatus status)
{
    return status == DepositStatus::Credited ? WalletGlyph::Check : WalletGlyph::Clock;
}

std::string WalletFormat::StatusLabel(WithdrawalStatus status)
{
    switch (status) {
    case WithdrawalStatus::Requested:
        return "Awaiting review";
    case WithdrawalStatus::Approved:
        return "Approved, being paid";
    case WithdrawalStatus::Paid:
        return "Paid";
    case WithdrawalStatus::Rejected:
        return "Rejected, money returned";
    default:
        return "Unknown";
    }
}

// Requested tells the user the amount has already left the balance, and Rejected that it came back
// in full; the two texts have to stay consistent with each other.
std::string WalletFormat::StatusDetail(WithdrawalStatus status)
{
    switch (status) {
    case WithdrawalStatus::Requested:
        return "The amount has already left your balance and is being reviewed. If it is rejected it comes "
               "straight back.";
    case WithdrawalStatus::Approved:
        return "Approved. The transfer is on its way to your account.";
    case WithdrawalStatus::Paid:
        return "Sent. Bank transfers can take a little longer to show at your end.";
    case WithdrawalStatus::Rejected:
        return "This payout was rejected and the full amount was returned to your balance.";
    default:
        return {};
    }
}

// Approved still counts as waiting, because the money is on its way but not yet paid out.
std::string WalletFormat::StatusModifier(WithdrawalStatus status)
{
    switch (status) {
    case WithdrawalStatus::Paid:
        return std::string(kGood);
    case WithdrawalStatus::Rejected:
        return std::string(kBad);
    default:
        return std::string(kWaiting);
    }
}

WalletGlyph WalletFormat::StatusGlyph(WithdrawalStatus status)
{
    return status == WithdrawalStatus::Paid ? WalletGlyph::Check : WalletGlyph::Clock;
}

// Finds the concrete destination type by trying casts in turn. A dynamic_cast of a null pointer
// yields null, so a null destination passes every test and ends at the last line, as does a type
// not listed.
std::string WalletFormat::DestinationLabel(const Models::WithdrawalDestination* destination)
{
    using namespace Models;
    // UPI IDs and Interac e-mails are shown whole, whereas account numbers and IBANs are reduced
    // to their last four units.
    if (const auto* upi = dynamic_cast<const UpiDestination*>(destination))
        return "UPI \u00B7 " + Text(upi->Vpa());
    // Account number 123456789012 becomes "Bank · ••••9012".
    if (const auto* bank = dynamic_cast<const BankDestination*>(destination))
        return "Bank \u00B7 " + Text(Tail(bank->AccountNumber()));
    if (const auto* sepa = dynamic_cast<const SepaDestination*>(destination))
        return "SEPA \u00B7 " + Text(Tail(sepa->Iban()));
    if (const auto* ach = dynamic_cast<const AchDestination*>(destination))
        return "ACH \u00B7 " + Text(Tail(ach->AccountNumber()));
    if (const auto* pix = dynamic_cast<const PixDestination*>(destination))
        return "PIX \u00B7 " + PixKeyLabel(*pix);
    if (const auto* interac = dynamic_cast<const InteracDestination*>(destination))
        return "Interac \u00B7 " + Text(interac->Email());
    if (const auto* swift = dynamic_cast<const SwiftDestination*>(destination))
        return "SWIFT \u00B7 " + Text(Tail(swift->Account()));
    // An address is recognised by its start and end, so the middle is cut out instead of the
    // front.
    if (const auto* crypto = dynamic_cast<const CryptoDestination*>(destination))
        return Text(crypto->Network()) + std::string(kDot) + Text(Middle(crypto->Address()));
    return "Destination unavailable";
}

// How much of a key is shown depends on its type. A tax ID such as 12345678901 becomes "••••8901"
// and a random key keeps both ends. Any other type, an absent one included, shows the key whole,
// and the type strings must match exactly, including case.
std::string WalletFormat::PixKeyLabel(const Models::PixDestination& destination)
{
    const std::string type = Text(destination.PixKeyType());
    if (type == "taxId") return Text(Tail(destination.PixKey()));
    if (type == "random") return Text(Middle(destination.PixKey()));
    return Text(destination.PixKey());
}

// An unknown kind shows its raw text, so an entry of a new kind can still be read; "Movement"
// appears only when that text is empty too.
std::string WalletFormat::LedgerLabel(const Models::LedgerEntry* entry)
{
    if (entry == nullptr) return {};
    switch (entry->Kind) {
    case LedgerKind::Bet:
        return "Bet";
    case LedgerKind::Win:
        return "Win";
    case LedgerKind::Refund:
        return "Refund";
    case LedgerKind::Deposit:
        return "Deposit";
    case LedgerKind::Withdrawal:
        return "Withdrawal";
    case LedgerKind::Adjustment:
        return "Adjustment";
    case LedgerKind::Bonus:
        return "Bonus";
    default:
        return !entry->KindRaw.empty() ? entry->KindRaw : "Movement";
    }
}

// Each unit is an integer division that drops the remainder, so 119 seconds reads "1 min ago" and
// 90 minutes "1 h ago". From seven full days on, the date replaces the age.
std::string WalletFormat::When(Platform::DateTime moment)
{
    const Platform::Clock& clock = Platform::Clock::Current();
    const Platform::TimeSpan age = clock.UtcNow() - moment;
    const int64_t seconds = age.Ticks() / Platform::TimeSpan::TicksPerSecond;
    // A moment ahead of the clock, for example from a server running slightly fast, also reads
    // "just now" instead of showing a negative age.
    if (age.Ticks() < 0 || seconds < kSecondsPerMinute) return "just now";
    const int64_t minutes = seconds / kSecondsPerMinute;
    if (minutes < kMinutesPerHour) return std::to_string(minutes) + " min ago";
    const int64_t hours = minutes / kMinutesPerHour;
    if (hours < kHoursPerDay) return std::to_string(hours) + " h ago";
    const int64_t days = hours / kHoursPerDay;
    if (days < kDaysShownAsAge) return std::to_string(days) + " d ago";
    // The age is worked out in UTC; the local offset comes in only here, where it can decide which
    // calendar day is printed. The format carries no year.
    return moment.ToString("d MMM", &Platform::Culture::Current(), clock.LocalOffsetMinutes());
}

// Empty text means the moment has been reached, so callers can tell the end from a countdown still
// running.
std::string WalletFormat::Countdown(Platform::DateTime moment)
{
    const Platform::TimeSpan left = moment - Platform::Clock::Current().UtcNow();
    if (left.Ticks() <= 0) return {};
    const int64_t seconds = left.Ticks() / Platform::TimeSpan::TicksPerSecond;
    char text[32];
    // Minutes are not split into hours: 3725 seconds left gives "62:05". Part of a second is
    // dropped, so the last moment before the end shows "00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / kSecondsPerMinute),
                  static_cast<long long>(seconds % kSecondsPerMinute));
    return text;
}

// Keeps the last four units behind a fixed run of four bullets, which does not give away the real
// length: "12345" becomes "••••2345". Absent, empty and values of up to four units come back
// unchanged, so very short ones are not masked.
std::optional<std::string> WalletFormat::Tail(const std::optional<std::string>& value)
{
    if (!value || value->empty()) return value;
    const std::size_t length = Platform::Utf16::Length(*value);
    if (length <= kTailKeep) return value;
    return std::string(kBullets) + Platform::Utf16::Substring(*value, length - kTailKeep);
}

// Keeps six units at each end: the 15-unit "abcdefghijklmno" becomes "abcdef…jklmno". Absent,
// empty and shorter values come back as they are, which also keeps the two ends from overlapping.
std::optional<std::string> WalletFormat::Middle(const std::optional<std::string>& value)
{
    if (!value || value->empty()) return value;
    const std::size_t length = Platform::Utf16::Length(*value);
    if (length < kMiddleFrom) return value;
    return Platform::Utf16::Substring(*value, 0, kMiddleKeep) + std::string(kEllipsis) +
           Platform::Utf16::Substring(*value, length - kMiddleKeep);
}

} // namespace Casino::Wallet
