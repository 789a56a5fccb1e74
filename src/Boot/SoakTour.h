#pragma once

#include "Platform/Host/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Boot {

// For bench/app/soak: walks the running app through a fixed round of places for as long as the
// run lasts, so memory can be watched while screens open and close as a player's would. Made
// only when the environment variable names a tour; the product never carries it.
//
// A tour is a comma list of steps "place:seconds" or "place@tap:seconds", repeated without end:
// "lobby" closes any game layer (the back key's way out), any other place is a game slug opened as
// a lobby tile opens it; "@tap" names an element of the game layer pressed once a second (a bet
// spot, so that bets are placed and settled, not only watched).
class SoakTour final : public Platform::Host::Component
{
public:
    static constexpr std::string_view kVariable = "ZORVAN_SOAK_TOUR";
    static constexpr std::string_view kObjectName = "~SoakTour";

    struct Step
    {
        std::string Place;
        std::string Tap;
        int64_t Ms = 0;
    };

    // Pure: the steps of a tour text; none when any step is malformed or the tour is empty.
    [[nodiscard]] static std::optional<std::vector<Step>> Parse(std::string_view text);

    // The start hook: a persistent walker when the variable holds a tour (a bad one is logged).
    static void InstallIfAsked();

protected:
    void Update() override;

private:
    void Enter(const Step& step);
    void TapNamed(const std::string& name);

    std::vector<Step> _steps;
    std::size_t _next = 0;
    int64_t _stepEndsMs = -1;
    int64_t _nextTapMs = 0;
};

} // namespace Casino::Boot
