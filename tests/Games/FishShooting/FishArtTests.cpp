/*
 * Pins the fish name table, the tile size classes and the refusal sentences as plain input and
 * output rows. The rows sit on both sides of each boundary, so a shifted limit or a looser text
 * match fails with the input that caused it.
 */
#include "Games/FishShooting/FishArt.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::FishShooting {
namespace {

TEST(FishArt, NamesKeysExactlyAndUpperCasesWhatItDoesNotList)
{
    struct Row
    {
        std::string Key;
        int32_t Index;
        std::string Name;
    };
    // A listed key shows its table name, with a space where the key has an underscore. An unlisted
    // one has index -1 and shows itself in upper case. Neither case nor a leading space is
    // forgiven: MANTA_RAY and " shark" both miss the table.
    const Row rows[] = {
        {"clownfish", 0, "CLOWNFISH"},
        {"manta_ray", 5, "MANTA RAY"},
        {"golden_dragon", 7, "GOLDEN DRAGON"},
        {"kraken", 8, "KRAKEN"},
        // No table match: the key as sent, upper-cased, underscore kept.
        {"MANTA_RAY", -1, "MANTA_RAY"},
        {"sea_snake", -1, "SEA_SNAKE"},
        {" shark", -1, " SHARK"},
        {"", -1, "TARGET"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FishArt::IndexOf(row.Key), row.Index) << "'" << row.Key << "'";
        EXPECT_EQ(FishArt::NameOf(row.Key), row.Name) << "'" << row.Key << "'";
    }
}

TEST(FishArt, EveryKeyFindsItsOwnNameAndIndex)
{
    // Keys and Names are parallel arrays, so a species inserted in one and not the other moves the
    // later entries apart and fails here.
    for (std::size_t i = 0; i < FishArt::kSpeciesCount; ++i) {
        EXPECT_EQ(FishArt::IndexOf(FishArt::Keys[i]), static_cast<int32_t>(i));
        EXPECT_EQ(FishArt::NameOfType(static_cast<int32_t>(i)), FishArt::Names[i]);
    }
}

TEST(FishArt, NamesATypeOnlyInsideTheTable)
{
    // 8 is the last valid type, so 9 is the first to fall back to TARGET; -1, which stands for a
    // missing type, does the same.
    const std::pair<int32_t, std::string_view> rows[] = {
        {0, "CLOWNFISH"}, {3, "TURTLE"}, {8, "KRAKEN"}, {9, "TARGET"}, {-1, "TARGET"}, {100, "TARGET"},
    };
    for (const auto& [type, name] : rows)
        EXPECT_EQ(FishArt::NameOfType(type), name) << type;
}

TEST(FishArt, SizesATileByItsMultiple)
{
    // The limits are inclusive from below: 5 starts medium, 20 starts large and 100 starts boss. A
    // negative multiple counts as small.
    const std::pair<int32_t, std::string_view> rows[] = {
        {0, "fs-screen__fish--small"},   {4, "fs-screen__fish--small"},  {5, "fs-screen__fish--medium"},
        {19, "fs-screen__fish--medium"}, {20, "fs-screen__fish--large"}, {99, "fs-screen__fish--large"},
        {100, "fs-screen__fish--boss"},  {200, "fs-screen__fish--boss"}, {-3, "fs-screen__fish--small"},
    };
    for (const auto& [multiple, size] : rows)
        EXPECT_EQ(FishArt::SizeClassFor(multiple), size) << multiple;
}

TEST(FishRefusals, DescribesEachReasonMatchedExactly)
{
    // The match is on the whole reason, so a capital letter or a trailing space falls through to
    // the general sentence, as does a reason the table does not know.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"too_fast", "Firing too fast. Nothing charged."},
        {"session_closed", "This session has ended."},
        {"insufficient_credit", "Not enough credit for that shot."},
        {"claimed_elsewhere", "Another cannon got there first. Nothing charged."},
        {"stake_too_large", "That power is too high for the level's limit."},
        {"target_gone", "That one had already gone. Nothing charged."},
        {"illegal_action", "That cannon power is not one this arena takes."},
        {"Too_fast", "That shot was not taken. Nothing charged."},
        {"too_fast ", "That shot was not taken. Nothing charged."},
        {"rate_limited", "That shot was not taken. Nothing charged."},
        {"", "That shot was not taken. Nothing charged."},
    };
    for (const auto& [reason, text] : rows)
        EXPECT_EQ(FishRefusals::Describe(reason), text) << "'" << reason << "'";
}

} // namespace
} // namespace Casino::Games::FishShooting
