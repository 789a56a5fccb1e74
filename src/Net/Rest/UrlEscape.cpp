/*
 * Escapes text byte by byte, looking each one up in a table computed at compile time.
 * AppendEscaped adds to the caller's string without clearing it, and Escape runs it on a new one.
 */
#include "Net/Rest/UrlEscape.h"

#include <array>

namespace Casino::Net {

namespace {

constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kLastPrintable = 126;
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr unsigned kHighNibbleShift = 4;
constexpr unsigned kNibbleMask = 0x0F;

constexpr std::array<bool, 256> MakeEscapedTable()
{
    std::array<bool, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = byte < kFirstPrintable || byte > kLastPrintable;
    for (const char c : kReserved)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kEscaped = MakeEscapedTable();

} // namespace

std::string UrlEscape::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

void UrlEscape::AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside the table
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        // Tested before the table, which does not mark the space and would let it through.
        if (c == ' ') {
            out += '+';
        } else if (kEscaped[byte]) {
            out += '%';
            // For '/', 0x2F, the nibbles 2 and 15 give %2f.
            out += kHexDigits[byte >> kHighNibbleShift];
            out += kHexDigits[byte & kNibbleMask];
        } else {
            out += c;
        }
    }
}

} // namespace Casino::Net
