/*
 * Holds the fixed table of playable numbers and derives the segment counts and labels from it; the
 * wheel's size comes from DcWheel.
 */
#include "Games/DreamCatcher/DcBoard.h"

#include "GameKit/GameShows/WheelKeys.h"
#include "Games/DreamCatcher/DcWheel.h"

#include <array>

namespace Casino::Games::DreamCatcher {

namespace {

constexpr int64_t kMinStake = 10;

// The segments add up to 52. The table has static storage, so spans and pointers into it stay
// valid.
constexpr std::array<DcNumber, 6> kNumbers{{
    {"n1", "1", 23},
    {"n2", "2", 15},
    {"n5", "5", 7},
    {"n10", "10", 4},
    {"n20", "20", 2},
    {"n40", "40", 1},
}};

} // namespace

std::string DcNumber::ChanceLabel() const
{
    return std::to_string(Segments) + " in " + std::to_string(DcWheel::kSegments);
}

Models::Money DcBoard::MinStake()
{
    return Models::Money(Platform::Decimal(kMinStake));
}

std::span<const DcNumber> DcBoard::All()
{
    return kNumbers;
}

const DcNumber* DcBoard::Find(std::string_view key)
{
    return GameShows::WheelKeys::Find(All(), key);
}

int32_t DcBoard::NumberSegments()
{
    int32_t total = 0;
    for (const DcNumber& number : kNumbers)
        total += number.Segments;
    return total;
}

// Whatever the numbers leave of the rim, 54 - 52 = 2, so editing a number's segments shifts this
// count too.
int32_t DcBoard::MultiplierSegments()
{
    return DcWheel::kSegments - NumberSegments();
}

std::string DcBoard::MultiplierLabel(std::string_view key)
{
    if (key == "x2") return "\u00D72";
    if (key == "x7") return "\u00D77";
    return std::string(key);
}

} // namespace Casino::Games::DreamCatcher
