/*
 * Holds the decisions of the dice screen as pure functions: values go in, a stake, a text or a
 * yes/no comes out, and nothing is remembered between calls. Stake limits and error texts are
 * delegated to the shared framework; the projection and the layout rule are worked out here.
 */
#include "Games/CasinoDice/CasinoDiceRules.h"

#include "Feel/Money/Money.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/StakeLadder.h"
#include "GameKit/Live/PublishedPrices.h"

namespace Casino::Games::CasinoDice {

using Client::Framework::ErrorTexts;
using Platform::Decimal;

const Decimal CasinoDiceRules::MinStake{10};
const Decimal CasinoDiceRules::DefaultStake{100};
const Decimal CasinoDiceRules::StakeStep{10};
const Decimal CasinoDiceRules::QuickAdd{100};

namespace {

const ErrorTexts& Texts()
{
    return ErrorTexts::InstantBet();
}

} // namespace

Decimal CasinoDiceRules::ClampStake(const Decimal& value, const std::optional<Decimal>& balance)
{
    return Client::Framework::StakeLadder::Clamp(value, MinStake, balance);
}

std::string CasinoDiceRules::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

std::string CasinoDiceRules::FacePair(int32_t d1, int32_t d2)
{
    return std::to_string(d1) + " \u00b7 " + std::to_string(d2);
}

CasinoDiceRules::ToWinLine CasinoDiceRules::ToWin(const Decimal& stake,
                                                  const std::optional<std::string>& price,
                                                  const std::optional<Decimal>& lastPaid)
{
    std::optional<Decimal> multiplier;
    std::string label;
    if (price) {
        const auto published = Decimal::TryParse(*price);
        // An unreadable price, or one of 0 or less, leaves the multiplier unset, so the last paid
        // one gets its turn.
        if (published && *published > Decimal::Zero) {
            multiplier = *published;
            label = std::string(kToWin) + " \u00b7 PAYS " + Live::PublishedPrices::Label(price).value_or("");
        }
    }
    if (!multiplier && lastPaid) {
        multiplier = *lastPaid;
        label = std::string(kToWin) + " \u00b7 LAST PAID " + Client::Feel::Money::ToMultiplier(*lastPaid) +
                "\u00d7";
    }
    if (!multiplier) return {std::string(kToWin), std::nullopt};
    // Stake 10.50 at 1.943 is 20.4015; times 100 and truncated it is 2040, which gives 20.40.
    return {label, (stake * *multiplier * Decimal(100)).Truncate() / Decimal(100)};
}

bool CasinoDiceRules::MustTighten(float available, float need, bool tight, float looseNeed)
{
    // Written as negations so that NaN, which fails every comparison, also keeps the current
    // state.
    if (!(available > 0) || !(need > 0)) return tight;
    // With a loose need of 640, a height of 600 stays tight and 640 loosens again.
    if (tight) return available < looseNeed;
    return available < need;
}

} // namespace Casino::Games::CasinoDice
