#pragma once

#include <string_view>

namespace Casino::Wallet {

// Hands a "upi:" payment link to a payment app. Stateless; main thread.
class PaymentIntent
{
public:
    static constexpr std::string_view kChooserTitle = "Pay with";

    PaymentIntent() = delete;

    // Not empty and starting with "upi:", ignoring case.
    [[nodiscard]] static bool IsUpiLink(std::string_view payload);
    // Whether the link was handed on.
    [[nodiscard]] static bool Open(std::string_view payload);
};

} // namespace Casino::Wallet
