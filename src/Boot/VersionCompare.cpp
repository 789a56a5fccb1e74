/*
 * Turns version names into lists of integers and compares the lists from the left, the first
 * difference deciding. Malformed names are not rejected; their bad pieces read as zeros.
 */
#include "Boot/VersionCompare.h"

#include "Platform/Core/Text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace Casino::Boot {

namespace {

// A decimal integer, an optional "+" first; anything else (letters, overflow, a sign of minus,
// nothing at all) is 0.
int PieceValue(std::string_view piece)
{
    piece = Platform::Text::Trim(piece);
    // std::from_chars accepts no leading plus, so it is removed by hand.
    if (piece.starts_with('+')) piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The parse must stop exactly at the piece's end, so "3b" gives 0 and not 3.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || value < 0) return 0;
    return value;
}

} // namespace

std::vector<int> VersionCompare::Numbers(std::string_view name)
{
    std::vector<int> numbers;
    if (Platform::Text::IsNullOrWhiteSpace(name)) return numbers;
    // Without a dash, find returns npos and the whole name is kept.
    name = name.substr(0, name.find('-'));
    for (std::size_t start = 0;;) {
        const std::size_t dot = name.find('.', start);
        numbers.push_back(PieceValue(
            name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)));
        // The text after the last dot is still a piece, so "1.2." gives 1, 2, 0.
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return numbers;
}

int VersionCompare::Compare(std::string_view a, std::string_view b)
{
    const std::vector<int> left = Numbers(a);
    const std::vector<int> right = Numbers(b);
    const std::size_t length = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < length; ++i) {
        const int x = i < left.size() ? left[i] : 0;
        const int y = i < right.size() ? right[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace Casino::Boot
