#pragma once

#include "Platform/Core/Decimal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {

// Amount text as one screen writes it: Money's demo-aware calls, answered by the screen's own
// sources (on practice credits or not, a wallet behind its balance figures or not, which currency)
// instead of the process's. A source left empty answers real money, a wallet and the default
// currency. Copies share the sources. UI thread only.
class AmountTexts
{
public:
    using Question = std::function<bool()>;
    using CodeSource = std::function<std::string()>;

    AmountTexts() = default;
    AmountTexts(Question inDemo, Question hasWallet, CodeSource currencyCode);

    // Money's own: the process's demo routing, wallet source and active currency.
    [[nodiscard]] static const AmountTexts& Process();

    [[nodiscard]] bool InDemo() const;
    [[nodiscard]] bool HasWallet() const;
    // The currency's symbol.
    [[nodiscard]] std::string Symbol() const;
    // As Money's calls of the same names, with the answers above.
    [[nodiscard]] std::string Amount(const Platform::Decimal& value) const;
    [[nodiscard]] std::string Amount(std::optional<std::string_view> wire) const;
    [[nodiscard]] std::string Signed(const Platform::Decimal& value) const;
    [[nodiscard]] std::string BalanceLine(const Platform::Decimal& value) const;
    [[nodiscard]] std::string BalanceFigure(const Platform::Decimal& value) const;
    // The same for a figure that may be unknown (none): a dash where the amount would stand.
    [[nodiscard]] std::string BalanceLine(const std::optional<Platform::Decimal>& value) const;
    [[nodiscard]] std::string BalanceFigure(const std::optional<Platform::Decimal>& value) const;
    // Another player's win: its own currency's symbol (this one's for an empty or missing code)
    // + ToDisplay; practice credits are not the feed's.
    [[nodiscard]] std::string Feed(std::optional<std::string_view> wire,
                                   std::optional<std::string_view> currencyCode) const;

private:
    Question _inDemo;
    Question _hasWallet;
    CodeSource _currencyCode;
};

} // namespace Casino::Client::Feel
