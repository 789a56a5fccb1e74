#include "Games/PaiGow/PaiGowRules.h"

#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Framework/StakeLadder.h"

namespace Casino::Games::PaiGow {

using Client::Framework::ErrorTexts;
using Client::Framework::InstantReplies;
using Platform::Decimal;

const Decimal PaiGowRules::MinStake{50};
const Decimal PaiGowRules::DefaultStake{100};
const Decimal PaiGowRules::StakeStep{50};
const Decimal PaiGowRules::QuickAdd{100};

namespace {

constexpr std::size_t kBackCards = 5;
constexpr std::size_t kFrontCards = 2;
constexpr std::string_view kSettingText = "The back hand must rank higher than the front hand.";

const ErrorTexts& Texts()
{
    // Where the server explains a refused stake or setting its words are better than ours; every
    // other code reads our own text whatever the server said.
    static const ErrorTexts texts(
        {
            {"invalid_step", "This hand has already been played.", true},
            {"stake_out_of_range", "That stake is outside this game's limits.", true},
            {"invalid_selection", std::string(kSettingText), true},
            {"validation_error", std::string(kSettingText), true},
            {"invalid_state", "This hand is no longer open.", false},
            {"not_found", "That hand is not one we can find.", false},
            {"insufficient_funds", "Not enough balance for this bet.", false},
            {"unauthorized", "Sign in to keep playing.", false},
            {"account_inactive", "This account is not active.", false},
            {"game_unavailable", "This game is not available right now.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"timeout", "The server took too long to answer.", false},
            {"demo_bet_already_open", "You already have a demo hand open here.", false},
            {"demo_credits_exhausted", "Out of demo credits.", false},
            {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
            {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
            {"demo_topup_refused", "You still have demo credits to play with.", false},
            {"demo_not_available", "This game cannot be played in demo.", false},
        },
        false);
    return texts;
}

} // namespace

Decimal PaiGowRules::ClampStake(const Decimal& value, const std::optional<Decimal>& balance)
{
    return Client::Framework::StakeLadder::Clamp(value, MinStake, balance);
}

PaiGowRules::Refusal PaiGowRules::CheckDeal(const Decimal& stake, const std::optional<Decimal>& balance,
                                            bool demo)
{
    if (balance && stake > *balance) return demo ? Refusal::NotEnoughDemoCredits : Refusal::NotEnoughBalance;
    return Refusal::None;
}

std::string_view PaiGowRules::RefusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NotEnoughBalance:
        return kNotEnoughBalance;
    case Refusal::NotEnoughDemoCredits:
        return kNotEnoughDemoCredits;
    case Refusal::None:
        break;
    }
    return {};
}

PaiGowRules::AfterRefusal PaiGowRules::AfterRefusedStep(std::string_view code, bool clockRunOut)
{
    // A settled or vanished bet never settles by polling; reading it once shows the hand as the
    // table played it instead of leaving the player arranging a hand that is gone.
    if (InstantReplies::MeansBetMovedOn(code)) return AfterRefusal::ReadTheBet;
    // The poll that watched for the house way stopped while the step was out; without it a hand
    // whose clock has run out would wait for ever.
    if (clockRunOut) return AfterRefusal::Poll;
    return AfterRefusal::KeepSetting;
}

PgCards PaiGowRules::DealerOrder(const PgView& view)
{
    const PgSetting& s = view.DealerSetting;
    if (s.Back && s.Front && s.Back->size() == kBackCards && s.Front->size() == kFrontCards) {
        PgCards order = *s.Back;
        order.insert(order.end(), s.Front->begin(), s.Front->end());
        return order;
    }
    return view.Dealer.value_or(PgCards{});
}

std::string PaiGowRules::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

} // namespace Casino::Games::PaiGow
