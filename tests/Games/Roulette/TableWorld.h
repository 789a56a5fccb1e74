#pragma once

// The single-zero roulette table's small world: the roulette tables' world over its layout and the
// hand-driven client, with the stake bounds an open record carries and the badges of its board.

#include "GameKit/Roulette/RouletteTableWorld.h"
#include "Games/Roulette/HandRouletteClient.h"
#include "Games/Roulette/RouletteScreen.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Games::Roulette::TableTesting {

using HandDemo = Testing::PracticeDemo;

struct TableWorld : Testing::RouletteTableWorld<RouletteScreen, HandRouletteClient>
{
    explicit TableWorld(std::string_view extraCss = {})
        : RouletteTableWorld("UI/Roulette/RouletteScreen.xml", extraCss)
    {
    }

    // The badge text of a position key.
    std::string BadgeOf(const std::string& key)
    {
        const auto& positions = Screen->Positions();
        const auto found = positions.find(key);
        if (found == positions.end() || found->second.BadgeValue == nullptr) return "<no badge " + key + ">";
        return found->second.BadgeValue->Text();
    }

    void Open(int64_t round, const char* min = nullptr, const char* max = nullptr)
    {
        RouletteRound record = Record(RoundState::Open, round);
        if (min != nullptr) record.MinStake = min;
        if (max != nullptr) record.MaxStake = max;
        Send(record);
    }
    // One whole round drawing number, with nothing staked.
    void Spin(int64_t round, int32_t number)
    {
        Open(round);
        Lock(round);
        Draw(round, number);
        Settle();
    }
};

} // namespace Casino::Games::Roulette::TableTesting
