#pragma once

#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Lottery {

// The five ticket kinds, in their tab order.
enum class LtBetType
{
    Ticket4 = 0,
    Straight = 1,
    Box4 = 2,
    Parity = 3,
    Range = 4,
};

// One ticket's choice. Digits are text, so leading zeros travel; the last character is the
// ticket's last position.
struct LtSelection
{
    LtBetType Type = LtBetType::Ticket4;
    std::string Digits;
    // The straight's length 1..4; 0 for the other kinds.
    int32_t Length = 0;
    // "odd"/"even" or "low"/"high"; none for the digit kinds.
    std::optional<std::string> Value;

    LtSelection() = default;
    LtSelection(LtBetType type, std::string digits, int32_t length, std::optional<std::string> value)
        : Type(type), Digits(std::move(digits)), Length(length), Value(std::move(value))
    {
    }

    [[nodiscard]] static LtSelection Ticket4(std::string digits);
    [[nodiscard]] static LtSelection Straight(int32_t length, std::string digits);
    [[nodiscard]] static LtSelection Box4(std::string digits);
    [[nodiscard]] static LtSelection Parity(std::string value);
    [[nodiscard]] static LtSelection Range(std::string value);

    // The bet request's selection: an object whose keys keep the wire order.
    [[nodiscard]] Net::JsonValue ToJson() const;
    // The ticket's name on a bet-slip row.
    [[nodiscard]] std::string Label() const;
    // The ticket's chance in 10,000 draws, as the composer states it.
    [[nodiscard]] std::string ChanceLine() const;

    friend bool operator==(const LtSelection&, const LtSelection&) = default;
};

// The odds the client can state, and the floor stake of the rail.
class LtBoard
{
public:
    static constexpr int kMinStake = 10;
    // The cap on one player's confirmed stakes on one draw.
    static constexpr int kMaxRoundTotal = 150000;
    static constexpr int kDraws = 10000;

    LtBoard() = delete;

    [[nodiscard]] static Models::Money MinStake() { return Models::Money(Platform::Decimal(kMinStake)); }
    [[nodiscard]] static Models::Money MaxRoundTotal()
    {
        return Models::Money(Platform::Decimal(kMaxRoundTotal));
    }
    [[nodiscard]] static int32_t Factorial(int32_t n);
    [[nodiscard]] static int32_t PowTen(int32_t n);
    // Distinct orderings of the text's characters; 0 for an empty text.
    [[nodiscard]] static int32_t BoxOrderings(std::string_view digits);
    // "24 in 10,000".
    [[nodiscard]] static std::string InTenThousand(int32_t count);
};

// One draw: four digits, first to last, and the server's result text.
struct LtOutcome
{
    std::optional<std::vector<int32_t>> Digits;
    std::optional<std::string> Result;

    [[nodiscard]] bool IsPresent() const { return Digits && Digits->size() == 4; }
    [[nodiscard]] int32_t Digit(size_t i) const { return IsPresent() ? (*Digits)[i] : 0; }
    // The server's text, else the four digits as one text, else empty.
    [[nodiscard]] std::string ResultString() const;

    [[nodiscard]] static LtOutcome FromJson(const Net::JsonValue& json);
};

// The provably-fair facts of one draw: the seed's hash from its opening, the seed once settled.
struct LtFairness
{
    int64_t RoundId = 0;
    std::optional<std::string> SeedHash;
    std::optional<std::string> ServerSeed;
};

} // namespace Casino::Games::Lottery
