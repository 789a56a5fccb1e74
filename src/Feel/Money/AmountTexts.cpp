/*
 * Builds amount strings from three callbacks: demo play, wallet and currency. The callbacks run
 * anew for each text, so nothing is cached and a change shows the next time a text is written.
 * Numbers are parsed and formatted by Money, whose own demo-aware calls come back here through
 * Process().
 */
#include "Feel/Money/AmountTexts.h"

#include "Feel/Money/Money.h"
#include "Models/BalanceFigure.h"
#include "Models/Currencies.h"
#include "Models/Money.h"
#include "Net/Rest/DemoRouting.h"

#include <utility>

namespace Casino::Client::Feel {

AmountTexts::AmountTexts(Question inDemo, Question hasWallet, CodeSource currencyCode)
    : _inDemo(std::move(inDemo)), _hasWallet(std::move(hasWallet)), _currencyCode(std::move(currencyCode))
{
}

const AmountTexts& AmountTexts::Process()
{
    // These sources must not go through Money::InDemo or Money::Symbol: both ask this very object
    // and would recurse without end. Money::HasWallet reads the installed source directly, so it
    // can serve here.
    static const AmountTexts process([] { return Net::DemoRouting::IsActive(); },
                                     [] { return Money::HasWallet(); },
                                     [] { return Models::Currencies::Active(); });
    return process;
}

bool AmountTexts::InDemo() const
{
    return _inDemo && _inDemo();
}

bool AmountTexts::HasWallet() const
{
    // An empty source means yes here but no in InDemo, so a default-constructed object writes
    // real-money texts.
    return !_hasWallet || _hasWallet();
}

std::string AmountTexts::Symbol() const
{
    return Models::Currencies::Symbol(_currencyCode ? _currencyCode()
                                                    : std::string(Models::Currencies::DefaultCode));
}

std::string AmountTexts::Feed(std::optional<std::string_view> wire,
                              std::optional<std::string_view> currencyCode) const
{
    const std::string symbol =
        currencyCode && !currencyCode->empty() ? Models::Currencies::Symbol(*currencyCode) : Symbol();
    // A missing or unreadable wire text parses to zero and reads as the symbol followed by 0.00.
    return symbol + Money::ToDisplay(Money::Parse(wire));
}

std::string AmountTexts::Amount(const Platform::Decimal& value) const
{
    // Credits carry their unit as a suffix, so no currency symbol goes in front.
    if (InDemo()) return Money::Credits(value);
    return Symbol() + Money::ToDisplay(value);
}

std::string AmountTexts::Amount(std::optional<std::string_view> wire) const
{
    return Amount(Money::Parse(wire));
}

std::string AmountTexts::Signed(const Platform::Decimal& value) const
{
    // The value is negated so that the sign stands once, before the symbol: -2.5 gives the minus
    // sign, the symbol, then 2.50.
    if (value.IsNegative()) return std::string(Money::kMinusSign) + Amount(-value);
    return std::string(Money::kPlus) + Amount(value);
}

std::string AmountTexts::BalanceLine(const Platform::Decimal& value) const
{
    if (InDemo()) return std::string(Money::kDemoPrefix) + Money::Credits(value);
    if (HasWallet()) return std::string(Money::kBalancePrefix) + Amount(value);
    return {};
}

std::string AmountTexts::BalanceLine(const std::optional<Platform::Decimal>& value) const
{
    if (value) return BalanceLine(*value);
    // Demo play is tested before the wallet, as for a known figure, so the prefix stays the same
    // when the figure arrives.
    if (InDemo()) return std::string(Money::kDemoPrefix) + std::string(Money::kNoFigure);
    if (HasWallet()) return std::string(Money::kBalancePrefix) + std::string(Money::kNoFigure);
    return {};
}

std::string AmountTexts::BalanceFigure(const std::optional<Platform::Decimal>& value) const
{
    return value ? BalanceFigure(*value) : std::string(Money::kNoFigure);
}

std::string AmountTexts::BalanceFigure(const Platform::Decimal& value) const
{
    // The practice credits stand behind the figure in demo play, wallet or not: a guest's pill
    // reads them (as the card tables write theirs), not the dash of a guest's missing wallet.
    if (!InDemo() && !HasWallet()) return std::string(Money::kNoFigure);
    // A figure no balance can be (below zero, absurdly long) is unknown, not shown as sent.
    if (!Models::BalanceFigure::Check(Models::Money(value))) return std::string(Money::kNoFigure);
    return Money::ToDisplay(value);
}

} // namespace Casino::Client::Feel
