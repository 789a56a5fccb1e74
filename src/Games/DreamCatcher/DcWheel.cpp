/*
 * Holds the Dream Catcher wheel as fixed tables and answers lookups over them. The palette and the
 * rim share one set of keys, so a rim segment leads to its palette index and from there to its ink
 * class. The searching itself is left to WheelKeys, which is handed these tables.
 */
#include "Games/DreamCatcher/DcWheel.h"

#include "GameKit/GameShows/WheelKeys.h"

#include <array>

namespace Casino::Games::DreamCatcher {

namespace {

using GameShows::WheelKeys;

constexpr std::array<std::string_view, 8> kOrder{"n1", "n2", "n5", "n10", "n20", "n40", "x2", "x7"};
// Parallel to kOrder: entry i is the class of key i, so "n5" at index 2 goes with "dc__ink--n5".
// Reorder or extend both together.
constexpr std::array<std::string_view, 8> kInkClass{"dc__ink--n1",  "dc__ink--n2",  "dc__ink--n5",
                                                    "dc__ink--n10", "dc__ink--n20", "dc__ink--n40",
                                                    "dc__ink--x2",  "dc__ink--x7"};

// clang-format off
constexpr std::array<std::string_view, DcWheel::kSegments> kRim{
    "x7", "n1", "n2", "n1", "n5", "n2", "n1", "n10", "n1", "n2",
    "n1", "n1", "n5", "n2", "n20", "n1", "n2", "n1", "n1", "n5",
    "n10", "n2", "n1", "n2", "n1", "n2", "n1", "n40", "x2", "n5",
    "n1", "n2", "n1", "n2", "n10", "n5", "n1", "n1", "n2", "n1",
    "n2", "n20", "n5", "n1", "n1", "n2", "n1", "n10", "n1", "n2",
    "n5", "n1", "n2", "n1",
};
// clang-format on

} // namespace

std::span<const std::string_view> DcWheel::Order()
{
    return kOrder;
}

std::span<const std::string_view> DcWheel::InkClass()
{
    return kInkClass;
}

std::span<const std::string_view> DcWheel::Rim()
{
    return kRim;
}

int32_t DcWheel::IndexOf(std::string_view key)
{
    return WheelKeys::IndexOf(kOrder, key);
}

// The index counts from 0 in rim order: 0 is "x7", 27 is "n40" and 28 is "x2".
std::optional<std::string_view> DcWheel::At(int32_t rimIndex)
{
    return WheelKeys::At(kRim, rimIndex);
}

std::vector<int32_t> DcWheel::RimInk()
{
    return WheelKeys::RimInk(kOrder, kRim);
}

bool DcWheel::IsMultiplier(std::string_view key)
{
    return key == "x2" || key == "x7";
}

} // namespace Casino::Games::DreamCatcher
