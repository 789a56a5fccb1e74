/*
 * Holds the fixed race card and answers questions about it. The constant table feeds both the
 * runner objects, built on first use, and the shared racing kit, which does the forecast sums and
 * formats the labels. Weights and place chances are stored separately, so changing a weight means
 * working out the place chances again.
 */
#include "Games/HorseRacing/HrBoard.h"

#include <array>
#include <utility>

namespace Casino::Games::HorseRacing {

namespace {

// Each place chance is the Harville chance of finishing first or second under the weighted
// draw, rounded to eight places; the eight add up to 2.
constexpr std::array<Racing::CardEntry, HrBoard::kRunnerCount> kCard{{
    {1, "Rani Jaan", 25, 0.46730143},
    {2, "Bijli", 20, 0.39050781},
    {3, "Mirza", 16, 0.32193006},
    {4, "Tara", 12, 0.24794105},
    {5, "Sultan", 10, 0.20914279},
    {6, "Kajal", 8, 0.1692466},
    {7, "Neelam", 5, 0.10749537},
    {8, "Baadal", 4, 0.08643489},
}};

constexpr int64_t kMinStakeWhole = 10;

} // namespace

HrRunner::HrRunner(int32_t number, std::string name, int32_t weight, double placeProbability)
    : _number(number), _name(std::move(name)), _weight(weight), _placeProbability(placeProbability)
{
}

// Dividing by 100.0 avoids integer division, which would turn every weight into 0, and it relies
// on the weights adding up to 100.
std::string HrRunner::WinChanceLabel() const
{
    return Racing::RaceCard::Percent(_weight / 100.0);
}

std::string HrRunner::PlaceChanceLabel() const
{
    return Racing::RaceCard::Percent(_placeProbability);
}

Models::Money HrBoard::MinStake()
{
    return Models::Money(Platform::Decimal(kMinStakeWhole));
}

const std::vector<HrRunner>& HrBoard::All()
{
    // A function-local static is initialised once, even with concurrent first calls, and the
    // vector is never changed afterwards, so pointers handed out by Find stay valid until program
    // exit.
    static const std::vector<HrRunner> runners = [] {
        std::vector<HrRunner> built;
        built.reserve(kCard.size());
        for (const Racing::CardEntry& entry : kCard)
            built.emplace_back(entry.Number, std::string(entry.Name), entry.Weight, entry.PlaceProbability);
        return built;
    }();
    return runners;
}

Racing::RaceCard::Card HrBoard::Card()
{
    return kCard;
}

const HrRunner* HrBoard::Find(int32_t number)
{
    for (const HrRunner& runner : All())
        if (runner.Number() == number) return &runner;
    return nullptr;
}

// Order matters: 1 then 2 gives 0.25 × 20/75, about 0.0667, while 2 then 1 gives 0.20 × 25/80 =
// 0.0625.
double HrBoard::ForecastProbability(int32_t first, int32_t second)
{
    return Racing::RaceCard::ForecastProbability(kCard, first, second);
}

std::string HrBoard::Percent(double p)
{
    return Racing::RaceCard::Percent(p);
}

std::optional<std::string> HrBoard::MarginLabel(const std::optional<std::string>& code)
{
    return Racing::RaceCard::MarginLabel(code);
}

bool HrBoard::IsPhoto(const std::optional<std::string>& code)
{
    return Racing::RaceCard::IsPhoto(code);
}

std::string HrBoard::Ordinal(int32_t place)
{
    return Racing::RaceCard::Ordinal(place);
}

} // namespace Casino::Games::HorseRacing
