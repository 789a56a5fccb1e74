/*
 * Serves the board's constant tables and the lookups over them. The spans point at compile-time
 * data, so callers may keep them. Key matching and the reading of a bet's selection go to the
 * shared wheel-key helpers, so this board adds only its own data.
 */
#include "Games/CrazyTime/CtBoard.h"

#include "GameKit/GameShows/WheelKeys.h"

namespace Casino::Games::CrazyTime {

namespace {

constexpr int64_t kMinStake = 10;

// Each colour is also the tail of a button name, such as "flapper-green", so a changed spelling
// here would leave that button unbound.
constexpr std::array<std::string_view, 3> kFlappers{"green", "blue", "yellow"};

// The segment counts add up to a rim of 54: 45 for the numbers and 9 for the bonuses.
constexpr std::array<CtPosition, 8> kPositions{{
    {"n1", "1", CtGroup::Numbers, 21, false, "", "1"},
    {"n2", "2", CtGroup::Numbers, 13, false, "", "2"},
    {"n5", "5", CtGroup::Numbers, 7, false, "", "5"},
    {"n10", "10", CtGroup::Numbers, 4, false, "", "10"},
    {"coin_flip", "COIN FLIP", CtGroup::Bonuses, 4, false, "Two sides, one table, a fair coin", "CF"},
    {"pachinko", "PACHINKO", CtGroup::Bonuses, 2, false, "One ball, 100 equal slots", "PK"},
    {"cash_hunt", "CASH HUNT", CtGroup::Bonuses, 2, true, "108 shuffled targets, pick one", "CH"},
    {"crazy_time", "CRAZY TIME", CtGroup::Bonuses, 1, true, "One spin, three flappers", "CT"},
}};

} // namespace

Models::Money CtBoard::MinStake()
{
    return Models::Money(Platform::Decimal(kMinStake));
}

std::span<const std::string_view> CtBoard::Flappers()
{
    return kFlappers;
}

std::span<const CtPosition> CtBoard::All()
{
    return kPositions;
}

const CtPosition* CtBoard::Find(std::string_view key)
{
    return GameShows::WheelKeys::Find(All(), key);
}

std::optional<std::string> CtBoard::PositionOf(const Net::JsonValue& selection)
{
    return GameShows::WheelKeys::PositionOf(selection);
}

bool CtBoard::IsPickable(std::string_view key)
{
    // An unknown key answers false instead of dereferencing null.
    const CtPosition* position = Find(key);
    return position != nullptr && position->IsPickable;
}

int32_t CtBoard::BonusSegments()
{
    // With the table above this gives 4 + 2 + 2 + 1 = 9.
    int32_t total = 0;
    for (const CtPosition& position : kPositions)
        if (position.Group == CtGroup::Bonuses) total += position.Segments;
    return total;
}

} // namespace Casino::Games::CrazyTime
