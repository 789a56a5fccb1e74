#pragma once

#include "Platform/Async/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {

// The one active currency code of the signed-in account and its display symbol.
// Process-wide state, used on the main thread only.
class Currencies
{
public:
    static constexpr std::string_view DefaultCode = "INR";

    // Raised synchronously inside Set, after the new code is stored, once per actual change.
    static inline Platform::Event<> Changed;

    static const std::string& Active();
    // Symbol(Active()), read anew on every call.
    static std::string ActiveSymbol();
    // "INR" ₹, "USD" $, "EUR" €, "BRL" R$, "USDT" ₮ (exact codes); empty for an empty code;
    // any other code followed by one space.
    static std::string Symbol(std::string_view code);
    // Nothing when the code equals the active one (case-sensitive); else stores it and raises Changed.
    static void Set(std::string_view code);
    // Ignores a missing or blank code; else Set of the trimmed code.
    static void Adopt(std::optional<std::string_view> code);
    // Set(DefaultCode).
    static void Reset();

    // Back to the start state without raising Changed.
    static void ResetForTests();
};

} // namespace Casino::Models
