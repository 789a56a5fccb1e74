/*
 * Holds the choices the screen makes without touching an element: it limits stakes, judges a bet,
 * names cards in the caller's set and words the result. Positions count from 0 here and become
 * card numbers from 1 only in the texts.
 */
#include "Games/CardFinding/CardFindingRules.h"

#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/StakeLadder.h"

namespace Casino::Games::CardFinding {

using Client::Framework::ErrorTexts;
using Platform::Decimal;

const Decimal CardFindingRules::MinStake{10};
const Decimal CardFindingRules::DefaultStake{100};
const Decimal CardFindingRules::StakeStep{10};
const Decimal CardFindingRules::QuickAdd{100};

namespace {

constexpr std::string_view kFoundIt = "FOUND IT";
constexpr std::string_view kFoundItCard = "FOUND IT \u00b7 CARD ";
constexpr std::string_view kPrizeWasCard = "PRIZE WAS CARD ";
constexpr std::string_view kNotFound = "NOT FOUND";
constexpr std::string_view kVoided = "BET VOIDED \u00b7 STAKE RETURNED";

const ErrorTexts& Texts()
{
    return ErrorTexts::InstantBet();
}

} // namespace

Decimal CardFindingRules::ClampStake(const Decimal& value, const std::optional<Decimal>& balance)
{
    return Client::Framework::StakeLadder::Clamp(value, MinStake, balance);
}

CardFindingRules::Refusal CardFindingRules::CheckBet(std::size_t picks, const Decimal& stake,
                                                     const std::optional<Decimal>& balance, bool demo)
{
    // A missing pick is reported before a short balance, so a player with both problems reads
    // about the pick first.
    if (picks == 0) return Refusal::NoPick;
    // A stake equal to the balance passes: 100 of 100 is allowed, 110 is not.
    if (balance && stake > *balance) return demo ? Refusal::NotEnoughDemoCredits : Refusal::NotEnoughBalance;
    return Refusal::None;
}

std::string_view CardFindingRules::RefusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NoPick:
        return kNoPick;
    case Refusal::NotEnoughBalance:
        return kNotEnoughBalance;
    case Refusal::NotEnoughDemoCredits:
        return kNotEnoughDemoCredits;
    case Refusal::None:
        break;
    }
    return {};
}

CardFindingRules::PickChange CardFindingRules::TogglePick(std::set<int32_t>& picks, int32_t position,
                                                          int32_t layout)
{
    // Erasing comes before the limit test, so a named card can be unnamed even when the board is
    // full of names. On 5 cards the limit is 4, and a fifth name is refused.
    if (picks.erase(position) > 0) return PickChange::Unnamed;
    if (static_cast<int32_t>(picks.size()) >= CardFindingLayouts::OfferedMaxPicks(layout))
        return PickChange::TooMany;
    picks.insert(position);
    return PickChange::Named;
}

std::string CardFindingRules::ChanceText(std::size_t picks, int32_t layout)
{
    if (picks == 0) return std::string(kPickYourOdds);
    return std::to_string(picks) + " IN " + std::to_string(layout);
}

std::string CardFindingRules::OutcomeStatus(const CardFindingResult& result)
{
    if (result.Voided) return std::string(kVoided);
    const bool known = result.Prize >= 0;
    // Prize 2 reads as card 3. Without a prize this is "0", which both returns below leave out.
    const std::string card = std::to_string(result.Prize + 1);
    if (result.Won) return known ? std::string(kFoundItCard) + card : std::string(kFoundIt);
    return known ? std::string(kPrizeWasCard) + card : std::string(kNotFound);
}

std::string CardFindingRules::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

} // namespace Casino::Games::CardFinding
