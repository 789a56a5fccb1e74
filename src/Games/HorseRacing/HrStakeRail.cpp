/*
 * Runs a StakeRail on the horse card's rules and makes one callback, afterSet, follow both the
 * five stake buttons and a Set from code.
 */
#include "Games/HorseRacing/HrStakeRail.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Tree/Element.h"

#include <string_view>
#include <utility>

namespace Casino::Games::HorseRacing {

using RoundCards::StakeRailRules;

StakeRailRules HrStakeRail::Rules(std::function<Models::Money()> serverMax)
{
    StakeRailRules rules;
    rules.StakeCut = StakeRailRules::Cut::Cents;
    // The function is kept, not a figure read now, so a maximum announced later can still count.
    rules.Max = std::move(serverMax);
    rules.Tap = StakeRailRules::Feedback::PulseOnly;
    return rules;
}

HrStakeRail::HrStakeRail(Platform::Ui::Element* root, std::function<Models::Money()> serverMax,
                         std::function<float()> fastMs, std::shared_ptr<Client::Feel::GameFeedback> feedback,
                         std::function<void()> afterSet)
    : _rail(root, Rules(std::move(serverMax)), std::move(fastMs), std::move(feedback)),
      _afterSet(std::move(afterSet))
{
    // Without a root there are no buttons to hook, and afterSet then runs from Set alone.
    if (root == nullptr) return;
    // Subscribed after the rail's own, so the stake has changed when afterSet reads it.
    for (std::string_view name : {"stake-minus", "stake-plus", "stake-double", "stake-half", "stake-max"})
        if (auto* button = root->Q<Platform::Ui::Button>(name))
            _hooks.push_back(button->Clicked.Subscribe([this] {
                // Follows the click, with no test that the stake really moved.
                if (_afterSet) _afterSet();
            }));
}

void HrStakeRail::Set(const Models::Money& value)
{
    // The rail goes first, so afterSet reads the new stake.
    _rail.Set(value);
    if (_afterSet) _afterSet();
}

} // namespace Casino::Games::HorseRacing
