#pragma once

#include "Platform/Core/Decimal.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class Culture;
}

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Models {

// A payout multiplier read from the wire. It keeps its parsed scale (2.50 writes back 2.50)
// and compares and hashes by value.
class Multiplier
{
public:
    // Decimals every display caller asks for.
    static constexpr int DisplayDecimals = 2;

    static const Multiplier Zero;
    static const Multiplier One;

    constexpr Multiplier() = default;
    constexpr explicit Multiplier(const Platform::Decimal& value) : _value(value) {}

    // The trimmed text by the money rule; Zero when missing or unreadable.
    static Multiplier FromServer(std::optional<std::string_view> text);
    // FromServer of a JSON number's lexeme or a string's text; Zero for every other kind.
    static Multiplier FromJson(const Net::JsonValue& json);
    // None for missing or JSON null and for anything the money rule rejects.
    static std::optional<Multiplier> FromJsonNullable(const Net::JsonValue& json);
    const Platform::Decimal& Value() const { return _value; }

    friend bool operator==(const Multiplier& a, const Multiplier& b) { return a._value == b._value; }
    friend std::strong_ordering operator<=>(const Multiplier& a, const Multiplier& b)
    {
        return a._value <=> b._value;
    }
    int CompareTo(const Multiplier& other) const { return Platform::Decimal::Compare(_value, other._value); }
    size_t Hash() const { return _value.Hash(); }

    // The decimal's invariant text, unrounded, scale kept.
    std::string ToWire() const;
    std::string ToString() const { return ToWire(); }
    // Rounded half-even to `decimals`, written "0.<decimals zeros>" in the culture (invariant
    // when null, never grouped), then "x": 2.5 shows 2.50x.
    std::string ToDisplay(int decimals = DisplayDecimals, const Platform::Culture* culture = nullptr) const;

private:
    // The money rule on a present text, trimmed first; none when it fails.
    static std::optional<Multiplier> TryParse(std::optional<std::string_view> text);

    Platform::Decimal _value;
};

inline constexpr Multiplier Multiplier::Zero{};
inline constexpr Multiplier Multiplier::One{Platform::Decimal(int32_t{1})};

} // namespace Casino::Models

template <> struct std::hash<Casino::Models::Multiplier>
{
    size_t operator()(const Casino::Models::Multiplier& m) const noexcept { return m.Hash(); }
};
