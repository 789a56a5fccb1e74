/*
 * Turns a ticket choice into its bet request, its slip name and its odds text, and reads a draw's
 * outcome back from JSON. The factories fill only the fields their kind uses, and the ticket's
 * type then decides which of them the request and the texts read. The odds are counts out of the
 * 10,000 possible four-digit draws, worked out with small integer helpers and printed with comma
 * groups.
 */
#include "Games/Lottery/LtBoard.h"

#include "Json/JsonValue.h"
#include "Platform/Core/Text.h"

#include <array>
#include <cstdlib>

namespace Casino::Games::Lottery {

namespace {

constexpr int kGroup = 3;
constexpr int kDecimalBase = 10;

// The invariant "N0" text of a count: comma groups, no decimals.
std::string Grouped(int32_t value)
{
    // Widened before abs, because the lowest 32-bit value has no positive 32-bit counterpart.
    const std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
    std::string out;
    const size_t lead = digits.size() % kGroup;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Adding kGroup before taking lead away keeps the unsigned sum from wrapping. For 10000
        // the lead is 2, so the comma falls at i = 2 and gives 10,000.
        if (i != 0 && (i + kGroup - lead) % kGroup == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

} // namespace

LtSelection LtSelection::Ticket4(std::string digits)
{
    return {LtBetType::Ticket4, std::move(digits), 0, std::nullopt};
}

LtSelection LtSelection::Straight(int32_t length, std::string digits)
{
    return {LtBetType::Straight, std::move(digits), length, std::nullopt};
}

LtSelection LtSelection::Box4(std::string digits)
{
    return {LtBetType::Box4, std::move(digits), 0, std::nullopt};
}

LtSelection LtSelection::Parity(std::string value)
{
    return {LtBetType::Parity, std::string(), 0, std::move(value)};
}

LtSelection LtSelection::Range(std::string value)
{
    return {LtBetType::Range, std::string(), 0, std::move(value)};
}

// Writes only the keys the kind uses; the order of the Set calls is the order on the wire.
Net::JsonValue LtSelection::ToJson() const
{
    Net::JsonValue json = Net::JsonValue::Object();
    switch (Type) {
    case LtBetType::Ticket4:
        json.Set("type", "ticket4").Set("digits", Digits);
        break;
    case LtBetType::Straight:
        json.Set("type", "straight").Set("length", Length).Set("digits", Digits);
        break;
    case LtBetType::Box4:
        json.Set("type", "box4").Set("digits", Digits);
        break;
    case LtBetType::Parity:
        json.Set("type", "parity").Set("value", Value);
        break;
    default:
        json.Set("type", "range").Set("value", Value);
        break;
    }
    return json;
}

std::string LtSelection::Label() const
{
    switch (Type) {
    case LtBetType::Ticket4:
        return "TICKET " + Digits;
    case LtBetType::Straight:
        return "STRAIGHT " + std::to_string(Length) + "  " + Digits;
    case LtBetType::Box4:
        return "BOX " + Digits;
    default:
        return Value ? Platform::Text::ToUpperInvariant(*Value) : std::string();
    }
}

std::string LtSelection::ChanceLine() const
{
    switch (Type) {
    case LtBetType::Ticket4:
        // Each count leaves out the longer matches. Exactly three matching last digits leaves 9
        // wrong values for the first, so 9; exactly two gives 9 × 10 = 90; exactly one gives 9 ×
        // 100 = 900.
        return "Longest matching suffix: all four " + LtBoard::InTenThousand(1) + " \u00b7 last three " +
               LtBoard::InTenThousand(9) + " \u00b7 last two " + LtBoard::InTenThousand(90) +
               " \u00b7 last digit " + LtBoard::InTenThousand(900);
    case LtBetType::Straight:
        // A length of 2 gives 10000 / 100, so 100 in 10,000.
        return "The last " + std::to_string(Length) + " digit" + (Length == 1 ? "" : "s") +
               ", in order  \u00b7  " + LtBoard::InTenThousand(LtBoard::kDraws / LtBoard::PowTen(Length));
    case LtBetType::Box4:
        return "Any order  \u00b7  " + LtBoard::InTenThousand(LtBoard::BoxOrderings(Digits));
    case LtBetType::Parity:
        return "The last digit  \u00b7  " + LtBoard::InTenThousand(LtBoard::kDraws / 2);
    default:
        return "The last digit, 0\u20134 low or 5\u20139 high  \u00b7  " +
               LtBoard::InTenThousand(LtBoard::kDraws / 2);
    }
}

// The result fits 32 bits up to n = 12; 0 and 1 both give 1.
int32_t LtBoard::Factorial(int32_t n)
{
    int32_t product = 1;
    for (int32_t k = 2; k <= n; ++k)
        product *= k;
    return product;
}

int32_t LtBoard::PowTen(int32_t n)
{
    int32_t power = 1;
    for (int32_t k = 0; k < n; ++k)
        power *= kDecimalBase;
    return power;
}

// Divides the orderings of all characters by those that merely swap equal ones. 1123 gives 24 / 2
// = 12 and 7777 gives 24 / 24 = 1. Characters that do not occur contribute 0! = 1.
int32_t LtBoard::BoxOrderings(std::string_view digits)
{
    if (digits.empty()) return 0;
    std::array<int32_t, 256> counts{};
    for (const char c : digits)
        ++counts[static_cast<unsigned char>(c)];
    int32_t divisor = 1;
    for (const int32_t count : counts)
        divisor *= Factorial(count);
    return Factorial(static_cast<int32_t>(digits.size())) / divisor;
}

std::string LtBoard::InTenThousand(int32_t count)
{
    return Grouped(count) + " in " + Grouped(kDraws);
}

std::string LtOutcome::ResultString() const
{
    if (Result && !Result->empty()) return *Result;
    if (!IsPresent()) return {};
    std::string text;
    // Relies on digits of 0 to 9, one character each: 0, 4, 2, 7 becomes 0427.
    for (const int32_t d : *Digits)
        text.push_back(static_cast<char>('0' + d));
    return text;
}

LtOutcome LtOutcome::FromJson(const Net::JsonValue& json)
{
    LtOutcome outcome;
    const Net::JsonValue& digits = json["digits"];
    // Null digits give an empty outcome, without reading the result text. A list of another length
    // than four is kept, but IsPresent then reports false.
    if (digits.IsNull()) return outcome;
    std::vector<int32_t> read;
    for (const Net::JsonValue& d : digits.GetItems())
        read.push_back(d.AsInt(0));
    outcome.Digits = std::move(read);
    outcome.Result = json["result"].AsString();
    return outcome;
}

} // namespace Casino::Games::Lottery
