#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Models/Money.h"

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Async/Event.h"

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::HorseRacing {

// The horse card's stake rail: "stake-minus"/"stake-plus" by 10, "stake-double", "stake-half",
// "stake-max" to the race's announced maximum (nothing while none is announced), never below the
// card's 10, and every stake cut down to cents so the stake shown is the stake sent.
class HrStakeRail
{
public:
    // The rules the horse rail runs by; serverMax answers the race's announced maximum (zero: none).
    [[nodiscard]] static RoundCards::StakeRailRules Rules(std::function<Models::Money()> serverMax);

    // afterSet runs after every change, the buttons' too (the each-way builder line shows the stake).
    HrStakeRail(Platform::Ui::Element* root, std::function<Models::Money()> serverMax,
                std::function<float()> fastMs, std::shared_ptr<Client::Feel::GameFeedback> feedback,
                std::function<void()> afterSet);

    [[nodiscard]] const Models::Money& Stake() const { return _rail.Stake(); }
    void Set(const Models::Money& value);

private:
    RoundCards::StakeRail _rail;
    std::function<void()> _afterSet;
    std::vector<Platform::Subscription> _hooks;
};

} // namespace Casino::Games::HorseRacing
