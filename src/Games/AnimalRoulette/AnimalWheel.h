#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Casino::Games::AnimalRoulette {

// The animal artwork: an animal's mark is its index in AnimalWheel::Animals plus one.
enum class AnimalMark : int32_t
{
    None = 0,
    Rabbit,
    Pigeon,
    Deer,
    Peacock,
    Fox,
    Wolf,
    Panther,
    Bear,
    Eagle,
    Elephant,
    Lion,
    Tiger,
    Unknown,
};

// The table of Animal Roulette: twelve animals in three groups of twenty segments on a ring of
// sixty. The server numbers segments as Ring does; segment i spans 6i to 6(i + 1) degrees
// clockwise from 12 o'clock. Columns are indexed by animal index (0-11) or group index (0-2).
struct AnimalWheel
{
    static constexpr std::size_t kAnimalCount = 12;
    static constexpr std::size_t kGroupCount = 3;
    static constexpr std::size_t kSegments = 60;

    static constexpr std::array<std::string_view, kAnimalCount> Animals{
        "rabbit",  "pigeon", "deer",  "peacock",  "fox",  "wolf",
        "panther", "bear",   "eagle", "elephant", "lion", "tiger"};
    static constexpr std::array<std::string_view, kAnimalCount> AnimalNames{
        "Rabbit",  "Pigeon", "Deer",  "Peacock",  "Fox",  "Wolf",
        "Panther", "Bear",   "Eagle", "Elephant", "Lion", "Tiger"};
    static constexpr std::array<int32_t, kAnimalCount> AnimalGroup{1, 0, 1, 0, 2, 2, 2, 2, 0, 1, 2, 2};
    // The shade step inside the group: 0 for its most frequent animals, 2 for its rarest.
    static constexpr std::array<int32_t, kAnimalCount> AnimalTint{0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 2, 2};
    static constexpr std::array<int32_t, kAnimalCount> AnimalCounts{12, 12, 6, 6, 5, 5, 4, 4, 2, 2, 1, 1};
    static constexpr std::array<std::string_view, kAnimalCount> AnimalSegmentLabel{
        "12", "12", "6", "6", "5", "5", "4", "4", "2", "2", "1", "1"};
    // The two-letter text of each animal on the rim and the trend pills.
    static constexpr std::array<std::string_view, kAnimalCount> AnimalMark{
        "RB", "PG", "DR", "PC", "FX", "WF", "PN", "BR", "EG", "EL", "LN", "TG"};

    static constexpr std::array<std::string_view, kGroupCount> Groups{"birds", "grazers", "hunters"};
    static constexpr std::array<std::string_view, kGroupCount> GroupNames{"Birds", "Grazers", "Hunters"};
    static constexpr std::array<std::string_view, kGroupCount> GroupInkClass{
        "animal__ink--birds", "animal__ink--grazers", "animal__ink--hunters"};
    static constexpr std::array<std::string_view, kGroupCount> GroupMarkClass{
        "animal__mark--birds", "animal__mark--grazers", "animal__mark--hunters"};
    static constexpr std::string_view GroupSegmentLabel = "20";

    // Indexed by tint + 3 x group index.
    static constexpr std::array<std::string_view, 9> AnimalInkClass{
        "animal__ink--birds-0",   "animal__ink--birds-1",   "animal__ink--birds-2",
        "animal__ink--grazers-0", "animal__ink--grazers-1", "animal__ink--grazers-2",
        "animal__ink--hunters-0", "animal__ink--hunters-1", "animal__ink--hunters-2"};

    // Thirty neighbouring pairs, each starting at an even segment.
    static constexpr std::array<std::string_view, kSegments> Ring{
        "rabbit",  "pigeon", "deer",     "peacock", "fox",     "wolf",   "rabbit",   "pigeon",  "panther",
        "bear",    "rabbit", "pigeon",   "deer",    "peacock", "eagle",  "elephant", "rabbit",  "pigeon",
        "fox",     "wolf",   "rabbit",   "pigeon",  "panther", "bear",   "deer",     "peacock", "rabbit",
        "pigeon",  "fox",    "wolf",     "lion",    "tiger",   "rabbit", "pigeon",   "deer",    "peacock",
        "rabbit",  "pigeon", "panther",  "bear",    "fox",     "wolf",   "rabbit",   "pigeon",  "deer",
        "peacock", "eagle",  "elephant", "rabbit",  "pigeon",  "rabbit", "pigeon",   "panther", "bear",
        "fox",     "wolf",   "deer",     "peacock", "rabbit",  "pigeon"};

    // Ordinal, case-sensitive; -1 for an empty or unknown key.
    [[nodiscard]] static int32_t IndexOfAnimal(std::string_view key) noexcept;
    [[nodiscard]] static int32_t IndexOfGroup(std::string_view key) noexcept;
    // The AnimalInkClass index of an animal index 0-11.
    [[nodiscard]] static int32_t InkOf(int32_t animalIndex) noexcept;
    // Per segment: the ink of its animal (0 for a key not in Animals).
    [[nodiscard]] static std::vector<int32_t> AnimalRimInk();
    // Per segment: the group index of its animal (0 for a key not in Animals).
    [[nodiscard]] static std::vector<int32_t> GroupRimInk();
};

} // namespace Casino::Games::AnimalRoulette
