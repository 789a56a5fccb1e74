#pragma once

#include "Models/Money.h"
#include "Models/RoundEvents.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Button;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::GameShows {

// One bet cell of a show's board: its button ("bet-<key>") and stake label ("stakeon-<key>", may
// be missing). Its looks follow the bets on it through a round. The text of an amount is the
// show's (a figure or an amount text). UI thread.
class ShowCell
{
public:
    using AmountText = std::function<std::string(const Models::Money&)>;

    static constexpr std::string_view kPending = "is-pending";
    static constexpr std::string_view kStaked = "is-staked";
    static constexpr std::string_view kWon = "is-won";
    static constexpr std::string_view kLost = "is-lost";
    static constexpr std::string_view kLanded = "is-landed";

    ShowCell(std::string key, Platform::Ui::Button* button, Platform::Ui::Label* stake, AmountText text);

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] Platform::Ui::Button* Button() const { return _button; }
    [[nodiscard]] Platform::Ui::Label* StakeLabel() const { return _stake; }

    // The open look: no stake marks, an empty stake label.
    void OnRoundOpen();
    // The stake being placed.
    void OnStakePending(const Models::Money& stake);
    // The cell's accepted total after a bet went through.
    void OnStakeAccepted(const Models::Money& total);
    // A bet turned away: back to the total accepted before it (none: the open look's stake).
    void OnStakeRefused(const Models::Money& confirmed);
    // Won when the payout beats the stake, else lost; "+" and the payout when it is positive,
    // else the stake.
    void OnSettled(const Models::SettledBet& bet);
    void SetLanded(bool landed);

private:
    std::string _key;
    Platform::Ui::Button* _button = nullptr;
    Platform::Ui::Label* _stake = nullptr;
    AmountText _text;
};

} // namespace Casino::Games::GameShows
