#pragma once

#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Models {

// Reads a balance the server states (a push, the wallet read, a settlement, a bet reply). A
// figure that cannot be a balance is unknown, never zero: the caller shows "—" and reads the
// balance again. Stateless.
class BalanceFigure
{
public:
    // A wallet never reaches a trillion in any currency we list; the dev server's purses hold
    // amounts far below, and the narrowest balance pill holds twelve whole digits with groups.
    // Anything at or above is a broken reply, not a fortune.
    static constexpr int64_t kCeilingWhole = 1'000'000'000'000;

    // Missing, null, non-text, unreadable text (Money's rule), negative, or at least the ceiling:
    // none.
    [[nodiscard]] static std::optional<Money> Read(const Net::JsonValue& json);
    [[nodiscard]] static std::optional<Money> Read(std::optional<std::string_view> text);
    // A figure already read as money: none when it is negative or at least the ceiling.
    [[nodiscard]] static std::optional<Money> Check(const Money& amount);
};

} // namespace Casino::Models
