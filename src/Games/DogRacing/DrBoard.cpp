#include "Games/DogRacing/DrBoard.h"

#include <array>

namespace Casino::Games::DogRacing {

namespace {

// The place chances are the weighted-draw chances of finishing first or second, rounded to six
// places: constants, so the card reads the same on every build.
constexpr std::array<DrRunner, DrBoard::TrapCount> kRunners{{
    {1, "Raftaar", 30, 0.550309},
    {2, "Jugnu", 22, 0.435794},
    {3, "Chandni", 17, 0.34988},
    {4, "Sikandar", 13, 0.274756},
    {5, "Titli", 10, 0.215182},
    {6, "Badshah", 8, 0.174078},
}};

constexpr std::array<Racing::CardEntry, DrBoard::TrapCount> kEntries{{
    kRunners[0].Entry(),
    kRunners[1].Entry(),
    kRunners[2].Entry(),
    kRunners[3].Entry(),
    kRunners[4].Entry(),
    kRunners[5].Entry(),
}};

} // namespace

std::string DrRunner::WinChanceLabel() const
{
    return Racing::RaceCard::WinChanceLabel(_entry);
}

std::string DrRunner::PlaceChanceLabel() const
{
    return Racing::RaceCard::PlaceChanceLabel(_entry);
}

std::span<const DrRunner> DrBoard::All() noexcept
{
    return kRunners;
}

Racing::RaceCard::Card DrBoard::Entries() noexcept
{
    return kEntries;
}

const DrRunner* DrBoard::Find(int32_t trap) noexcept
{
    for (const DrRunner& runner : kRunners)
        if (runner.Trap() == trap) return &runner;
    return nullptr;
}

double DrBoard::ForecastProbability(int32_t first, int32_t second)
{
    return Racing::RaceCard::ForecastProbability(kEntries, first, second);
}

} // namespace Casino::Games::DogRacing
