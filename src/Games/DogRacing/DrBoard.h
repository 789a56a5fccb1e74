#pragma once

#include "GameKit/Racing/Track/RaceCard.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::DogRacing {

using DrMarket = Racing::RaceMarket;

// One trap of the fixed card. Immutable once built.
class DrRunner
{
public:
    constexpr DrRunner(int32_t trap, std::string_view name, int32_t weight, double placeProbability)
        : _entry{trap, name, weight, placeProbability}
    {
    }

    // 1 to 6; the runner's number on the wire.
    [[nodiscard]] constexpr int32_t Trap() const noexcept { return _entry.Number; }
    [[nodiscard]] std::string Name() const { return std::string(_entry.Name); }
    // Chance to win in whole percent; the six add up to 100.
    [[nodiscard]] constexpr int32_t Weight() const noexcept { return _entry.Weight; }
    // Chance to finish first or second under the weighted draw, to six places.
    [[nodiscard]] constexpr double PlaceProbability() const noexcept { return _entry.PlaceProbability; }
    [[nodiscard]] std::string WinChanceLabel() const;
    [[nodiscard]] std::string PlaceChanceLabel() const;

    [[nodiscard]] constexpr const Racing::CardEntry& Entry() const noexcept { return _entry; }

private:
    Racing::CardEntry _entry;
};

// The greyhound card: six traps that never change between races, and its texts.
class DrBoard
{
public:
    // The card's smallest stake, a plain decimal rather than money.
    static constexpr Platform::Decimal MinStake{10};
    static constexpr int32_t TrapCount = 6;

    // The six runners in trap order.
    [[nodiscard]] static std::span<const DrRunner> All() noexcept;
    // The card as the racing kit reads it, in the same order.
    [[nodiscard]] static Racing::RaceCard::Card Entries() noexcept;
    // The runner in that trap, or null.
    [[nodiscard]] static const DrRunner* Find(int32_t trap) noexcept;
    [[nodiscard]] static double ForecastProbability(int32_t first, int32_t second);

    [[nodiscard]] static std::string Percent(double p) { return Racing::RaceCard::Percent(p); }
    [[nodiscard]] static std::optional<std::string> MarginLabel(const std::optional<std::string>& code)
    {
        return Racing::RaceCard::MarginLabel(code);
    }
    [[nodiscard]] static bool IsPhoto(const std::optional<std::string>& code)
    {
        return Racing::RaceCard::IsPhoto(code);
    }
    [[nodiscard]] static std::string Ordinal(int32_t place) { return Racing::RaceCard::Ordinal(place); }
};

} // namespace Casino::Games::DogRacing
