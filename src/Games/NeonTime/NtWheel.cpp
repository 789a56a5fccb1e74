/*
 * Keeps the wheel's constant tables and answers lookups from them. The order of the palette fixes
 * an index that the class tables share, while the rim table repeats palette keys once per segment.
 * Lookups pass these tables to the shared WheelKeys helpers, so there is no state and calls may
 * come in any order.
 */
#include "Games/NeonTime/NtWheel.h"

#include "GameKit/GameShows/WheelKeys.h"

#include <array>

namespace Casino::Games::NeonTime {

namespace {

using GameShows::WheelKeys;

// A key's index here is also its index in kInkClass and kMarkClass, so a key added or moved must
// change in all three: "duel" is entry 5 in each.
constexpr std::array<std::string_view, 7> kOrder{"n1", "n2", "n5", "n10", "bazaar_dash", "duel", "vault"};
constexpr std::array<std::string_view, 7> kInkClass{"nt__ink--n1",   "nt__ink--n2",   "nt__ink--n5",
                                                    "nt__ink--n10",  "nt__ink--dash", "nt__ink--duel",
                                                    "nt__ink--vault"};
// The suffix is not always the key, as "bazaar_dash" maps to "--dash", so a class cannot be built
// from the key.
constexpr std::array<std::string_view, 7> kMarkClass{
    "nt__rim-mark--n1",   "nt__rim-mark--n2",   "nt__rim-mark--n5",   "nt__rim-mark--n10",
    "nt__rim-mark--dash", "nt__rim-mark--duel", "nt__rim-mark--vault"};

// clang-format off
constexpr std::array<std::string_view, 60> kRim{
    "bazaar_dash", "n1", "n2", "n1", "n2", "n1", "n2", "n1", "n2", "n1",
    "duel", "n1", "n2", "n1", "n2", "bazaar_dash", "n1", "n5", "n1", "n2",
    "vault", "n1", "n5", "n1", "n2", "n1", "n5", "n1", "n2", "n1",
    "bazaar_dash", "n5", "duel", "n1", "n10", "n2", "n5", "n1", "n10", "n2",
    "vault", "n5", "n1", "n10", "n2", "bazaar_dash", "n5", "n1", "n10", "n2",
    "duel", "n5", "n1", "n10", "n2", "n5", "n1", "n10", "n2", "n5",
};
// clang-format on

} // namespace

// The span views static storage and stays valid for the life of the program.
std::span<const std::string_view> NtWheel::Order()
{
    return kOrder;
}

std::span<const std::string_view> NtWheel::InkClass()
{
    return kInkClass;
}

std::span<const std::string_view> NtWheel::MarkClass()
{
    return kMarkClass;
}

std::span<const std::string_view> NtWheel::Rim()
{
    return kRim;
}

int32_t NtWheel::IndexOf(std::string_view key)
{
    return WheelKeys::IndexOf(kOrder, key);
}

std::optional<std::string_view> NtWheel::At(int32_t rimIndex)
{
    return WheelKeys::At(kRim, rimIndex);
}

std::vector<int32_t> NtWheel::RimInk()
{
    return WheelKeys::RimInk(kOrder, kRim);
}

std::optional<std::string_view> NtWheel::MarkClassFor(std::string_view key)
{
    return WheelKeys::Parallel(kOrder, kMarkClass, key);
}

} // namespace Casino::Games::NeonTime
