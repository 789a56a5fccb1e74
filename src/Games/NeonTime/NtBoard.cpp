/*
 * Keeps the seven board positions in one constant table and answers questions about them by key.
 * Lookups run through Find, which hands the table and the key to the show kit's WheelKeys.
 * IsPickable and RimMark build on it, so a key the table lacks ends as false or as the key itself.
 */
#include "Games/NeonTime/NtBoard.h"

#include "GameKit/GameShows/WheelKeys.h"

#include <array>

namespace Casino::Games::NeonTime {

namespace {

constexpr int64_t kMinStake = 10;

// Fields run key, label, group, segments, pickable, note; the segments add up to 60
// (20+15+10+6+4+3+2).
constexpr std::array<NtPosition, 7> kPositions{{
    {"n1", "1", NtGroup::Numbers, 20, false, ""},
    {"n2", "2", NtGroup::Numbers, 15, false, ""},
    {"n5", "5", NtGroup::Numbers, 10, false, ""},
    {"n10", "10", NtGroup::Numbers, 6, false, ""},
    {"bazaar_dash", "BAZAAR DASH", NtGroup::Bonuses, 4, true, "100 shuffled stalls, pick one"},
    {"duel", "DUEL", NtGroup::Bonuses, 3, false, "Two fighters, one table, a fair coin"},
    {"vault", "THE VAULT", NtGroup::Bonuses, 2, false, "One dial, 100 equal slots"},
}};

} // namespace

Models::Money NtBoard::MinStake()
{
    return Models::Money(Platform::Decimal(kMinStake));
}

std::span<const NtPosition> NtBoard::All()
{
    return kPositions;
}

// The result points into the static table: callers must not free it and must test for null.
const NtPosition* NtBoard::Find(std::string_view key)
{
    return GameShows::WheelKeys::Find(All(), key);
}

std::optional<std::string> NtBoard::PositionOf(const Net::JsonValue& selection)
{
    return GameShows::WheelKeys::PositionOf(selection);
}

bool NtBoard::IsPickable(std::string_view key)
{
    const NtPosition* position = Find(key);
    return position != nullptr && position->IsPickable;
}

std::string NtBoard::RimMark(std::string_view key)
{
    if (key == "bazaar_dash") return "BD";
    if (key == "duel") return "DU";
    if (key == "vault") return "VA";
    const NtPosition* position = Find(key);
    return std::string(position != nullptr ? position->Label : key);
}

} // namespace Casino::Games::NeonTime
