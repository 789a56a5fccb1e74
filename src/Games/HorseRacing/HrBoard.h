#pragma once

#include "GameKit/Racing/Track/RaceCard.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HorseRacing {

// The card's markets: Win 0, Place 1, Forecast 2 (any other value is written as a forecast).
using HrMarket = Racing::RaceMarket;

// One runner of the fixed card. Immutable once built.
class HrRunner
{
public:
    HrRunner(int32_t number, std::string name, int32_t weight, double placeProbability);

    // Saddle-cloth number, 1 to 8; names the runner on the wire.
    [[nodiscard]] int32_t Number() const { return _number; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    // Chance to win in whole percent; the eight add up to 100.
    [[nodiscard]] int32_t Weight() const { return _weight; }
    // Chance to finish first or second, a fraction.
    [[nodiscard]] double PlaceProbability() const { return _placeProbability; }
    // Percent of Weight / 100, such as "25.00%".
    [[nodiscard]] std::string WinChanceLabel() const;
    // Percent of PlaceProbability, such as "46.73%".
    [[nodiscard]] std::string PlaceChanceLabel() const;

private:
    int32_t _number;
    std::string _name;
    int32_t _weight;
    double _placeProbability;
};

// The horse card of eight runners that never changes between races, and its texts. The weights
// are display chances only: the server decides every race.
class HrBoard
{
public:
    // The floor used while the round has announced no positive minimum stake.
    [[nodiscard]] static Models::Money MinStake();
    // The eight runners in card order, built once and shared.
    [[nodiscard]] static const std::vector<HrRunner>& All();
    // The card as the racing kit's texts read it.
    [[nodiscard]] static Racing::RaceCard::Card Card();
    // The runner with that number, or null (0, 9, negative numbers).
    [[nodiscard]] static const HrRunner* Find(int32_t number);
    // (w1/100) × (w2/(100 − w1)); 0 for equal numbers or a number off the card.
    [[nodiscard]] static double ForecastProbability(int32_t first, int32_t second);
    [[nodiscard]] static std::string Percent(double p);
    [[nodiscard]] static std::optional<std::string> MarginLabel(const std::optional<std::string>& code);
    [[nodiscard]] static bool IsPhoto(const std::optional<std::string>& code);
    [[nodiscard]] static std::string Ordinal(int32_t place);

    static constexpr int32_t kRunnerCount = 8;
};

} // namespace Casino::Games::HorseRacing
