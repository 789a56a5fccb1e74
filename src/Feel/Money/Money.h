#pragma once

#include "Platform/Core/Decimal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {

// Amount text: every decimal the player sees, and back. All number text is invariant ("." and no
// grouping); "0.00" and "0.0000" round half away from zero. The demo-aware calls answer with the
// process's state (AmountTexts::Process()); a screen handed its own sources writes through an
// AmountTexts. UI thread only.
class Money
{
public:
    static constexpr std::string_view kCreditsWord = "CREDITS";
    static constexpr std::string_view kCreditsSuffix = " CREDITS";
    static constexpr std::string_view kDemoPrefix = "Demo ";
    static constexpr std::string_view kBalancePrefix = "Balance ";
    static constexpr std::string_view kPlus = "+";
    static constexpr std::string_view kMinusSign = "\u2212";
    static constexpr std::string_view kNoFigure = "\u2014";

    // The number style (blanks, a leading or trailing sign, a point, group separators); 0 for a
    // missing, empty or unreadable text. Never throws.
    [[nodiscard]] static Platform::Decimal Parse(std::optional<std::string_view> wire);
    // "0.0000".
    [[nodiscard]] static std::string ToWire(const Platform::Decimal& value);
    // "0.00".
    [[nodiscard]] static std::string ToDisplay(const Platform::Decimal& value);
    // "0.00", no "x".
    [[nodiscard]] static std::string ToMultiplier(const Platform::Decimal& value);
    // The active currency's symbol.
    [[nodiscard]] static std::string Symbol();
    // Whether demo play is active.
    [[nodiscard]] static bool InDemo();
    // ToDisplay + " CREDITS".
    [[nodiscard]] static std::string Credits(const Platform::Decimal& value);
    // Credits in demo play, else Symbol + ToDisplay.
    [[nodiscard]] static std::string Amount(const Platform::Decimal& value);
    [[nodiscard]] static std::string Amount(std::optional<std::string_view> wire);
    // That currency's symbol (the active one for an empty or missing code) + ToDisplay; demo
    // play is ignored.
    [[nodiscard]] static std::string Feed(const Platform::Decimal& value,
                                          std::optional<std::string_view> currencyCode = std::nullopt);
    [[nodiscard]] static std::string Feed(std::optional<std::string_view> wire,
                                          std::optional<std::string_view> currencyCode = std::nullopt);
    // "+" + Amount for 0 and above, U+2212 + Amount(-value) below 0.
    [[nodiscard]] static std::string Signed(const Platform::Decimal& value);
    // What the wallet source answers (the application root: false when it has no token store,
    // else whether the store has a session); true without a source.
    [[nodiscard]] static bool HasWallet();
    // The application root puts its answer here while it is current and takes it away when it
    // goes; screens shown without the app have none. Main thread.
    using WalletSource = std::function<bool()>;
    static void SetWalletSource(WalletSource source);
    // "Demo " + Credits in demo play; "Balance " + Amount with a wallet; else empty.
    [[nodiscard]] static std::string BalanceLine(const Platform::Decimal& value);
    // ToDisplay with a wallet or in demo play (the credits are the figure), else an em dash; an em
    // dash too for a figure that cannot be a balance (Models::BalanceFigure), however it reached
    // the screen.
    [[nodiscard]] static std::string BalanceFigure(const Platform::Decimal& value);
    // Cut toward zero to four decimal places.
    [[nodiscard]] static Platform::Decimal Truncate4(const Platform::Decimal& value);
};

} // namespace Casino::Client::Feel
