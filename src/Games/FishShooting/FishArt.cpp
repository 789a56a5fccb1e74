/*
 * Turns the wire keys, type numbers and refusal reasons of the fish arena into what the player
 * reads, and a multiple into a tile's style class. Keys and names share one index, so a key is
 * found in Keys and its name read at the same place in Names. Unlisted input falls back to a
 * default text or to the key itself rather than failing.
 */
#include "Games/FishShooting/FishArt.h"

#include "Models/ArenaShotResult.h"

#include <utility>

namespace Casino::Games::FishShooting {

namespace {

using Reasons = Models::ArenaShotResult::Reasons;

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kRefusals{{
    {Reasons::TooFast, "Firing too fast. Nothing charged."},
    {Reasons::SessionClosed, "This session has ended."},
    {Reasons::InsufficientCredit, "Not enough credit for that shot."},
    {Reasons::ClaimedElsewhere, "Another cannon got there first. Nothing charged."},
    {Reasons::StakeTooLarge, "That power is too high for the level's limit."},
    {Reasons::TargetGone, "That one had already gone. Nothing charged."},
    {Reasons::IllegalAction, "That cannon power is not one this arena takes."},
}};

// Inclusive lower bounds, tested from the highest down: 20 is large, 19 is medium, 4 is small.
constexpr int32_t kBossFrom = 100;
constexpr int32_t kLargeFrom = 20;
constexpr int32_t kMediumFrom = 5;

} // namespace

int32_t FishArt::IndexOf(std::string_view key)
{
    if (key.empty()) return -1;
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (Keys[i] == key) return static_cast<int32_t>(i);
    }
    return -1;
}

std::string FishArt::NameOf(std::string_view key)
{
    if (key.empty()) return std::string(kNoName);
    if (const int32_t index = IndexOf(key); index >= 0)
        return std::string(Names[static_cast<std::size_t>(index)]);
    // Invariant upper case: ASCII letters only, everything else as sent.
    std::string upper(key);
    // Only a to z change, so a key such as sea_bass would read SEA_BASS, underscore included.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string_view FishArt::NameOfType(int32_t type)
{
    // Type 9, Unknown, lies just past the table and reads TARGET.
    if (type < 0 || static_cast<std::size_t>(type) >= Names.size()) return kNoName;
    return Names[static_cast<std::size_t>(type)];
}

std::string_view FishArt::SizeClassFor(int32_t multiple)
{
    if (multiple >= kBossFrom) return kBossClass;
    if (multiple >= kLargeFrom) return kLargeClass;
    if (multiple >= kMediumFrom) return kMediumClass;
    return kSmallClass;
}

std::string_view FishRefusals::Describe(std::string_view reason)
{
    for (const auto& [wire, text] : kRefusals) {
        if (wire == reason) return text;
    }
    return kOtherReason;
}

} // namespace Casino::Games::FishShooting
