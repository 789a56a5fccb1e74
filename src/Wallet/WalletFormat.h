#pragma once

#include "Models/DepositRecords.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Platform/Core/DateTime.h"
#include "Wallet/WalletGlyph.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
class PixDestination;
class WithdrawalDestination;
struct LedgerEntry;
} // namespace Casino::Models

namespace Casino::Wallet {

// The exact texts, status classes and glyph choices every wallet panel shows. Stateless; the
// times compare with the current clock's UTC now.
class WalletFormat
{
public:
    WalletFormat() = delete;

    // The shell's amount text in the active currency.
    [[nodiscard]] static std::string Amount(const Models::Money& amount);
    // In the given currency's symbol and the device's culture; none or empty: Amount(amount).
    [[nodiscard]] static std::string Amount(const Models::Money& amount,
                                            std::optional<std::string_view> currency);
    // "+" (zero too) or U+2212, then Amount of the absolute value.
    [[nodiscard]] static std::string Signed(const Models::Money& amount,
                                            std::optional<std::string_view> currency);

    [[nodiscard]] static std::string KindLabel(Models::PaymentMethodKind kind);
    [[nodiscard]] static std::string RailLabel(const Models::DepositMethod* method);
    [[nodiscard]] static std::string RailTerms(const Models::DepositMethod* method);
    [[nodiscard]] static std::string PayInstruction(Models::PaymentMethodKind kind);
    [[nodiscard]] static std::string AddressLabel(Models::PaymentMethodKind kind);

    [[nodiscard]] static std::string StatusLabel(Models::DepositStatus status);
    [[nodiscard]] static std::string StatusDetail(Models::DepositStatus status);
    [[nodiscard]] static std::string StatusModifier(Models::DepositStatus status);
    [[nodiscard]] static WalletGlyph StatusGlyph(Models::DepositStatus status);
    [[nodiscard]] static std::string StatusLabel(Models::WithdrawalStatus status);
    [[nodiscard]] static std::string StatusDetail(Models::WithdrawalStatus status);
    [[nodiscard]] static std::string StatusModifier(Models::WithdrawalStatus status);
    [[nodiscard]] static WalletGlyph StatusGlyph(Models::WithdrawalStatus status);

    [[nodiscard]] static std::string DestinationLabel(const Models::WithdrawalDestination* destination);
    [[nodiscard]] static std::string PixKeyLabel(const Models::PixDestination& destination);
    [[nodiscard]] static std::string LedgerLabel(const Models::LedgerEntry* entry);

    // "just now", "{n} min ago", "{n} h ago", "{n} d ago", else local "d MMM".
    [[nodiscard]] static std::string When(Platform::DateTime moment);
    // "mm:ss" left until the moment (minutes uncapped); empty once it has passed.
    [[nodiscard]] static std::string Countdown(Platform::DateTime moment);

    // Longer than 4 characters: four bullets and the last 4.
    [[nodiscard]] static std::optional<std::string> Tail(const std::optional<std::string>& value);
    // 15 characters or more: the first 6, an ellipsis, the last 6.
    [[nodiscard]] static std::optional<std::string> Middle(const std::optional<std::string>& value);
};

} // namespace Casino::Wallet
