#pragma once

// The struck-number table's world: the roulette tables' world over its own layout and a
// hand-driven client, with the strikes, reveals and crowd updates the live client hands it.

#include "GameArt/Wheels/WheelElement.h"
#include "GameKit/Roulette/RouletteTableWorld.h"
#include "Games/RouletteVolt/HandVoltClient.h"
#include "Games/RouletteVolt/RouletteVoltScreen.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::RouletteVolt::Testing {

using Roulette::RoundState;
using Roulette::Testing::kRevealMs;

struct VoltWorld : Roulette::Testing::RouletteTableWorld<RouletteVoltScreen, HandVoltClient>
{
    VoltWorld() : RouletteTableWorld("UI/RouletteVolt/RouletteVoltScreen.xml") {}

    // The bonus announcement of the round, as the client parsed it.
    void Announce(const std::vector<VoltStrike>& strikes)
    {
        ASSERT_TRUE(Fake->StrikesPush) << "the table subscribed";
        Fake->StrikesPush(strikes);
        Frames(1);
    }
    void Reveal(int32_t number, std::vector<VoltStrike> strikes = {},
                std::optional<std::string> colour = std::nullopt)
    {
        VoltReveal reveal;
        reveal.Number = number;
        reveal.Colour = std::move(colour);
        reveal.Strikes = std::move(strikes);
        Fake->RevealEvent.Raise(reveal);
        Frames(1);
    }
    void Crowd(int32_t count, std::optional<std::string> name = std::nullopt,
               std::optional<std::string> stake = std::nullopt)
    {
        Fake->CrowdEvent.Raise(VoltCrowd{count, std::move(name), std::move(stake)});
        Frames(1);
    }
    // A whole round as the live client hands it over: open, lock with the announcement, the drawn
    // record and its reveal, landed.
    void Spin(int64_t round, int32_t number, const std::vector<VoltStrike>& strikes = {})
    {
        Open(round);
        Lock(round);
        if (!strikes.empty()) Announce(strikes);
        Draw(round, number);
        Reveal(number, strikes);
        Settle();
    }

    [[nodiscard]] Wheels::WheelElement* Wheel()
    {
        return World.panel.Root().Q<Wheels::WheelElement>({}, "rl__wheel");
    }
    [[nodiscard]] std::vector<int> WheelStruck() { return Wheel()->Bands().at(0).Struck; }
    [[nodiscard]] Platform::Ui::Element* Storm() { return Get<Platform::Ui::Element>("storm"); }
    // The label of the given class inside the cell of a number.
    [[nodiscard]] Platform::Ui::Label* CellLabel(int32_t number, std::string_view cls)
    {
        return Cell(number)->Q<Platform::Ui::Label>({}, cls);
    }
};

} // namespace Casino::Games::RouletteVolt::Testing
