#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Casino::Games::CarRoulette {

// The symbol of a car class; a class index i has the mark i + 1. None draws nothing, Unknown a
// question mark for a class that is not one of the eight.
enum class CarMark : int
{
    None = 0,
    Hatchback = 1,
    Sedan = 2,
    Suv = 3,
    Coupe = 4,
    Convertible = 5,
    Pickup = 6,
    Limousine = 7,
    Supercar = 8,
    Unknown = 9,
};

// The car wheel: eight classes, the more common the more segments, on a ring of 48. The tables
// are parallel, indexed by the class index 0 to 7, and never change.
class CarWheel
{
public:
    static constexpr int kClassCount = 8;
    static constexpr int kSegments = 48;

    // The wire keys: a bet's selection, a drawn outcome's car, the published prices' keys.
    static constexpr std::array<std::string_view, kClassCount> Classes{
        "hatchback", "sedan", "suv", "coupe", "convertible", "pickup", "limousine", "supercar"};
    static constexpr std::array<std::string_view, kClassCount> Names{
        "Hatchback", "Sedan", "SUV", "Coup\u00e9", "Convertible", "Pickup", "Limousine", "Supercar"};
    static constexpr std::array<int, kClassCount> SegmentCounts{12, 8, 8, 6, 6, 4, 3, 1};
    static constexpr std::array<std::string_view, kClassCount> SegmentLabel{"12", "8", "8", "6",
                                                                            "6",  "4", "3", "1"};
    // The segment colours.
    static constexpr std::array<std::string_view, kClassCount> InkClass{
        "car__ink--hatchback",   "car__ink--sedan",  "car__ink--suv",       "car__ink--coupe",
        "car__ink--convertible", "car__ink--pickup", "car__ink--limousine", "car__ink--supercar"};
    // The symbol colours.
    static constexpr std::array<std::string_view, kClassCount> MarkClass{
        "car__mark--hatchback",   "car__mark--sedan",  "car__mark--suv",       "car__mark--coupe",
        "car__mark--convertible", "car__mark--pickup", "car__mark--limousine", "car__mark--supercar"};
    // The history pills' and trend counts' marks.
    static constexpr std::array<std::string_view, kClassCount> ShortMark{"HB", "SD", "SUV", "CP",
                                                                         "CV", "PU", "LM",  "SC"};
    static constexpr std::array<CarMark, kClassCount> Marks{
        CarMark::Hatchback,   CarMark::Sedan,  CarMark::Suv,       CarMark::Coupe,
        CarMark::Convertible, CarMark::Pickup, CarMark::Limousine, CarMark::Supercar};

    // The class key of each segment, position 0 to 47.
    static constexpr std::array<std::string_view, kSegments> Ring{
        "suv",       "hatchback",   "coupe",       "sedan",       "suv",         "coupe",       "suv",
        "hatchback", "limousine",   "convertible", "sedan",       "convertible", "sedan",       "hatchback",
        "sedan",     "limousine",   "coupe",       "limousine",   "hatchback",   "pickup",      "hatchback",
        "coupe",     "convertible", "hatchback",   "suv",         "sedan",       "convertible", "coupe",
        "pickup",    "hatchback",   "sedan",       "convertible", "suv",         "hatchback",   "coupe",
        "sedan",     "pickup",      "suv",         "hatchback",   "sedan",       "hatchback",   "suv",
        "hatchback", "convertible", "suv",         "supercar",    "pickup",      "hatchback"};

    // The class index of a key (exact, case-sensitive); -1 for none, empty or any other text.
    [[nodiscard]] static int IndexOf(std::optional<std::string_view> carClass);
    // The class index of every ring position: the wheel's segment ink map.
    [[nodiscard]] static std::vector<int> RimInk();
    // The class index of a ring position; -1 off the ring.
    [[nodiscard]] static int ClassAt(int position);
};

} // namespace Casino::Games::CarRoulette
