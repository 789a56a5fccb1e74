/*
 * Keeps the wheel as constant tables and answers lookups over them. Three eight-entry tables run
 * in parallel, so a key's place in the first is also the place of its ink class and its suffix,
 * while a fourth spells out the rim by key. The accessors return views of these static tables and
 * the lookups hand them to the shared WheelKeys helpers, so there is no state to set up and no
 * order of calls to keep.
 */
#include "Games/CrazyTime/CtWheel.h"

#include "GameKit/GameShows/WheelKeys.h"

#include <array>

namespace Casino::Games::CrazyTime {

namespace {

using GameShows::WheelKeys;

// The place in this table is the palette index: "coin_flip" is 4, so entry 4 of kInkClass and of
// kSuffix must belong to it too. Reorder or extend all three together.
constexpr std::array<std::string_view, 8> kOrder{"n1",        "n2",       "n5",        "n10",
                                                 "coin_flip", "pachinko", "cash_hunt", "crazy_time"};
constexpr std::array<std::string_view, 8> kInkClass{"ct__ink--n1",   "ct__ink--n2",   "ct__ink--n5",
                                                    "ct__ink--n10",  "ct__ink--coin", "ct__ink--pachinko",
                                                    "ct__ink--hunt", "ct__ink--crazy"};
constexpr std::array<std::string_view, 8> kSuffix{"n1",   "n2",       "n5",   "n10",
                                                  "coin", "pachinko", "hunt", "crazy"};

// clang-format off
constexpr std::array<std::string_view, 54> kRim{
    "n1", "n1", "n2", "n1", "n5", "n1", "n2", "coin_flip", "n10", "n1",
    "n2", "n1", "n5", "n1", "cash_hunt", "pachinko", "n2", "n1", "n2", "n5",
    "coin_flip", "n10", "n1", "n2", "n1", "n1", "n2", "crazy_time", "n5", "n1",
    "n1", "n2", "n1", "n1", "coin_flip", "n10", "n5", "n2", "n1", "n2",
    "n1", "cash_hunt", "pachinko", "n5", "n2", "n1", "n1", "coin_flip", "n10", "n2",
    "n5", "n1", "n2", "n1",
};
// clang-format on

} // namespace

std::span<const std::string_view> CtWheel::Order()
{
    return kOrder;
}

std::span<const std::string_view> CtWheel::InkClass()
{
    return kInkClass;
}

std::span<const std::string_view> CtWheel::Suffix()
{
    return kSuffix;
}

std::span<const std::string_view> CtWheel::Rim()
{
    return kRim;
}

int32_t CtWheel::IndexOf(std::string_view key)
{
    return WheelKeys::IndexOf(kOrder, key);
}

std::optional<std::string_view> CtWheel::At(int32_t rimIndex)
{
    return WheelKeys::At(kRim, rimIndex);
}

std::vector<int32_t> CtWheel::RimInk()
{
    return WheelKeys::RimInk(kOrder, kRim);
}

std::optional<std::string_view> CtWheel::SuffixOf(std::string_view key)
{
    // "cash_hunt" is entry 6 of kOrder, and entry 6 of kSuffix gives "hunt".
    return WheelKeys::Parallel(kOrder, kSuffix, key);
}

} // namespace Casino::Games::CrazyTime
