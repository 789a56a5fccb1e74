/*
 * Converts between wire text, decimals and the amounts a player reads. Parsing, plain formatting,
 * the feed texts and truncation are done here, while the demo-aware calls forward to
 * AmountTexts::Process(). That object calls back into Parse, ToDisplay, Credits and HasWallet, so
 * these four must not forward to it. The only state kept here is the installed wallet source.
 */
#include "Feel/Money/Money.h"

#include "Feel/Money/AmountTexts.h"
#include "Models/Currencies.h"

#include <utility>

namespace Casino::Client::Feel {

namespace {

constexpr std::string_view kDisplayPattern = "0.00";
constexpr std::string_view kWirePattern = "0.0000";
constexpr int kWireDecimals = 4;
constexpr int64_t kWireFactor = 10000;

// A function-local static is built on first use, so it is ready whatever the order of static
// initialisation. It starts empty, which HasWallet answers with true.
Money::WalletSource& InstalledWalletSource()
{
    static Money::WalletSource source;
    return source;
}

// The invariant culture always: a player's locale never changes how an amount reads.
std::string Format(const Platform::Decimal& value, std::string_view pattern)
{
    return value.ToString(pattern, nullptr);
}

} // namespace

Platform::Decimal Money::Parse(std::optional<std::string_view> wire)
{
    if (!wire || wire->empty()) return Platform::Decimal::Zero;
    try {
        // Unreadable text comes back as an empty optional and turns into zero, so a caller cannot
        // tell a bad amount from a real 0.
        return Platform::Decimal::TryParse(*wire, Platform::NumberStyles::Number, nullptr)
            .value_or(Platform::Decimal::Zero);
    } catch (const std::exception&) {
        // Nothing a screen shows may fail on a bad text.
        return Platform::Decimal::Zero;
    }
}

std::string Money::ToWire(const Platform::Decimal& value)
{
    return Format(value, kWirePattern);
}

std::string Money::ToDisplay(const Platform::Decimal& value)
{
    // Rounds for reading only: 2.005 shows as 2.01, so the text must not be parsed back as the
    // exact amount.
    return Format(value, kDisplayPattern);
}

std::string Money::ToMultiplier(const Platform::Decimal& value)
{
    return Format(value, kDisplayPattern);
}

std::string Money::Symbol()
{
    return AmountTexts::Process().Symbol();
}

bool Money::InDemo()
{
    return AmountTexts::Process().InDemo();
}

std::string Money::Credits(const Platform::Decimal& value)
{
    return ToDisplay(value) + std::string(kCreditsSuffix);
}

std::string Money::Amount(const Platform::Decimal& value)
{
    return AmountTexts::Process().Amount(value);
}

std::string Money::Amount(std::optional<std::string_view> wire)
{
    return Amount(Parse(wire));
}

std::string Money::Feed(const Platform::Decimal& value, std::optional<std::string_view> currencyCode)
{
    // Resolves the code first, falling back to the process's active currency and not to a screen's
    // own source, which only AmountTexts::Feed knows.
    const std::string code =
        currencyCode && !currencyCode->empty() ? std::string(*currencyCode) : Models::Currencies::Active();
    return Models::Currencies::Symbol(code) + ToDisplay(value);
}

std::string Money::Feed(std::optional<std::string_view> wire, std::optional<std::string_view> currencyCode)
{
    return Feed(Parse(wire), currencyCode);
}

std::string Money::Signed(const Platform::Decimal& value)
{
    return AmountTexts::Process().Signed(value);
}

bool Money::HasWallet()
{
    const WalletSource& source = InstalledWalletSource();
    // The source is called on every question, so its answer may change between two texts.
    return !source || source();
}

void Money::SetWalletSource(WalletSource source)
{
    // Replaces the previous source. Passing an empty function removes it, and HasWallet answers
    // true again.
    InstalledWalletSource() = std::move(source);
}

std::string Money::BalanceLine(const Platform::Decimal& value)
{
    return AmountTexts::Process().BalanceLine(value);
}

std::string Money::BalanceFigure(const Platform::Decimal& value)
{
    return AmountTexts::Process().BalanceFigure(value);
}

Platform::Decimal Money::Truncate4(const Platform::Decimal& value)
{
    try {
        // Scale up, drop the fraction, scale back: 1.23456 becomes 12345.6, then 12345, then
        // 1.2345, and -1.23456 gives -1.2345. ToWire alone would round the first to 1.2346, more
        // than the amount held.
        return (value * Platform::Decimal(kWireFactor)).Truncate() / Platform::Decimal(kWireFactor);
    } catch (const Platform::OverflowException&) {
        // Only amounts near the type's limit overflow when scaled up; cutting to four places
        // directly is the same cut.
        return value.Round(kWireDecimals, Platform::MidpointRounding::ToZero);
    }
}

} // namespace Casino::Client::Feel
