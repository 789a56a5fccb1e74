/*
 * Holds the process's one active currency code and maps codes to display symbols. Adopt and Reset
 * both end in Set, the one place that raises Changed.
 */
#include "Models/Currencies.h"

#include "Platform/Core/Text.h"

#include <array>
#include <utility>

namespace Casino::Models {

namespace {

struct KnownSymbol
{
    std::string_view Code;
    std::string_view Symbol;
};

constexpr std::array kKnownSymbols{
    KnownSymbol{"INR", "\xE2\x82\xB9"}, // ₹
    KnownSymbol{"USD", "$"},
    KnownSymbol{"EUR", "\xE2\x82\xAC"}, // €
    KnownSymbol{"BRL", "R$"},
    KnownSymbol{"USDT", "\xE2\x82\xAE"}, // ₮
};

std::string& ActiveCode()
{
    // Created on the first call, so it is ready even when another static initializer asks for it.
    static std::string active(Currencies::DefaultCode);
    return active;
}

} // namespace

const std::string& Currencies::Active()
{
    // Refers to the live storage, so its text changes with the next Set; copy it to keep the old
    // code.
    return ActiveCode();
}

std::string Currencies::ActiveSymbol()
{
    return Symbol(Active());
}

std::string Currencies::Symbol(std::string_view code)
{
    if (code.empty()) return {};
    for (const KnownSymbol& known : kKnownSymbols)
        if (known.Code == code) return std::string(known.Symbol);
    // The space keeps a bare code apart from the amount after it: "GBP" gives "GBP ".
    return std::string(code) + " ";
}

void Currencies::Set(std::string_view code)
{
    if (code == ActiveCode()) return;
    // Stored before the event is raised, so a handler that calls Active() sees the new code.
    ActiveCode() = std::string(code);
    Changed.Raise();
}

void Currencies::Adopt(std::optional<std::string_view> code)
{
    if (!code) return;
    const std::string_view trimmed = Platform::Text::Trim(*code);
    if (trimmed.empty()) return;
    Set(trimmed);
}

void Currencies::Reset()
{
    Set(DefaultCode);
}

void Currencies::ResetForTests()
{
    ActiveCode() = std::string(DefaultCode);
}

} // namespace Casino::Models
