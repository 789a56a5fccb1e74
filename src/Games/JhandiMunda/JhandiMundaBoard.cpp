/*
 * Resolves symbol keys through one linear scan, from whose index both the label and the mark are
 * derived, and formats the match names and grouped numbers.
 */
#include "Games/JhandiMunda/JhandiMundaBoard.h"

namespace Casino::Games::JhandiMunda {

int32_t JmBoard::IndexOf(std::string_view symbol) noexcept
{
    for (std::size_t i = 0; i < Symbols.size(); ++i)
        if (Symbols[i] == symbol) return static_cast<int32_t>(i);
    return -1;
}

std::string_view JmBoard::LabelOf(std::string_view symbol) noexcept
{
    const int32_t index = IndexOf(symbol);
    return index < 0 ? kUnknownLabel : Labels[static_cast<std::size_t>(index)];
}

JmMark JmBoard::MarkOf(std::string_view symbol) noexcept
{
    const int32_t index = IndexOf(symbol);
    // Marks start at 1 because 0 is None: "spade" has index 0 and mark 1, "crown" index 5 and mark
    // 6. JmMark must keep the order of Symbols.
    return index < 0 ? JmMark::None : static_cast<JmMark>(index + 1);
}

std::string JmBoard::MatchName(int32_t count)
{
    if (count == 0) return "NOT SHOWN";
    return std::to_string(count) + (count == 1 ? " DIE" : " DICE");
}

std::string JmBoard::Grouped(int64_t value)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    // The first group takes the odd digits: 18750 has a lead of 2, giving "18" and then ",750".
    // Six digits give a full lead of 3, so no comma comes first.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return negative ? "-" + out : out;
}

} // namespace Casino::Games::JhandiMunda
