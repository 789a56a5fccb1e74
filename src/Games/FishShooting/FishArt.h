#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Games::FishShooting {

// The species of the tank; the first nine values index FishArt's tables.
enum class FishSpecies : int32_t
{
    Clownfish = 0,
    Angelfish = 1,
    Pufferfish = 2,
    Turtle = 3,
    Swordfish = 4,
    MantaRay = 5,
    Shark = 6,
    GoldenDragon = 7,
    Kraken = 8,
    Unknown = 9,
};

// The species catalogue: wire names (a target's "key") and display names, by species index.
class FishArt
{
public:
    static constexpr std::size_t kSpeciesCount = 9;
    static constexpr std::array<std::string_view, kSpeciesCount> Keys{
        "clownfish", "angelfish", "pufferfish",    "turtle", "swordfish",
        "manta_ray", "shark",     "golden_dragon", "kraken",
    };
    static constexpr std::array<std::string_view, kSpeciesCount> Names{
        "CLOWNFISH", "ANGELFISH", "PUFFERFISH",    "TURTLE", "SWORDFISH",
        "MANTA RAY", "SHARK",     "GOLDEN DRAGON", "KRAKEN",
    };
    static constexpr std::string_view kNoName = "TARGET";

    static constexpr std::string_view kBossClass = "fs-screen__fish--boss";
    static constexpr std::string_view kLargeClass = "fs-screen__fish--large";
    static constexpr std::string_view kMediumClass = "fs-screen__fish--medium";
    static constexpr std::string_view kSmallClass = "fs-screen__fish--small";

    // The index whose key equals key exactly; -1 for an empty key or none.
    [[nodiscard]] static int32_t IndexOf(std::string_view key);
    // The display name; "TARGET" for an empty key; an unlisted key upper-cased as it is.
    [[nodiscard]] static std::string NameOf(std::string_view key);
    // The display name of a species index; "TARGET" outside 0..8.
    [[nodiscard]] static std::string_view NameOfType(int32_t type);
    // The tile's size class: boss from 100, large from 20, medium from 5, else small.
    [[nodiscard]] static std::string_view SizeClassFor(int32_t multiple);
};

// What the player reads when the server did not price a shot.
class FishRefusals
{
public:
    static constexpr std::string_view kOtherReason = "That shot was not taken. Nothing charged.";

    // The reason matched exactly (case-sensitive); any other reason, or none, reads kOtherReason.
    [[nodiscard]] static std::string_view Describe(std::string_view reason);
};

} // namespace Casino::Games::FishShooting
