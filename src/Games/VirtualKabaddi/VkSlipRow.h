#pragma once

#include "GameKit/VirtualSports/MarketCell.h"
#include "Platform/Async/Event.h"
#include "Platform/Core/Decimal.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::Ui {
class Button;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::VirtualKabaddi {

class VkBet;

// One row of the kabaddi bet slip: the selection's label and the round's accepted total on it,
// then its settled figure. A tap on the row runs the callback given (none: nothing). UI thread;
// the tap is unhooked when the row goes.
class VkSlipRow
{
public:
    static constexpr std::string_view kRowClass = "vk__betslip-row";
    static constexpr std::string_view kNameClass = "vk__betslip-name";
    static constexpr std::string_view kStakeClass = "vk__betslip-stake";
    // The settled row's sign for a bet that brought nothing back (U+2212).
    static constexpr std::string_view kLostSign = "\u2212";

    VkSlipRow(const VkBet& bet, const Platform::Decimal& stake, VirtualSports::AmountWriter amount,
              std::function<void()> onTap);
    VkSlipRow(const VkSlipRow&) = delete;
    VkSlipRow& operator=(const VkSlipRow&) = delete;

    // The row's button, for the slip list to hold.
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Button>& Root() const { return _root; }
    [[nodiscard]] std::string StakeText() const;
    void SetStake(const Platform::Decimal& stake);
    // "is-won" when more came back than was staked, else "is-lost"; the figure "+" and the payout
    // when anything came back, else the minus sign and the stake.
    void OnSettled(const Platform::Decimal& stake, const Platform::Decimal& payout);

private:
    std::shared_ptr<Platform::Ui::Button> _root;
    Platform::Ui::Label* _stake = nullptr;
    VirtualSports::AmountWriter _amount;
    Platform::Subscription _tap;
};

} // namespace Casino::Games::VirtualKabaddi
