/*
 * Keeps the stake range the server gave and the ceilings learned per number from refused stakes.
 * The adopt methods feed this state; the window, the caps and the rail read it. A limit that is
 * not positive counts as not known.
 */
#include "Games/DreamCatcher/DcStakeLimits.h"

#include "GameKit/RoundCards/RefusalAmounts.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/DreamCatcher/DcBoard.h"

#include <utility>

namespace Casino::Games::DreamCatcher {

using Models::Money;

Money DcStakeLimits::MinStakeNow() const
{
    return _serverMin.IsPositive() ? _serverMin : DcBoard::MinStake();
}

Money DcStakeLimits::MaxStakeOn(std::string_view key) const
{
    return _cellMax.MaxStakeOn(key, _serverMax);
}

Money DcStakeLimits::SafestStakeNow() const
{
    return _cellMax.SafestStakeNow(_serverMax);
}

Money DcStakeLimits::Window(const Money& value) const
{
    Money result = value;
    // The maximum is applied first and the minimum last, so the minimum wins if the two cross:
    // with a maximum of 5 and a minimum of 10, a stake of 50 becomes 5 and then 10.
    if (_serverMax.IsPositive() && result > _serverMax) result = _serverMax;
    const Money min = MinStakeNow();
    if (result < min) result = min;
    return result;
}

void DcStakeLimits::AdoptLimits(const std::optional<Money>& min, const std::optional<Money>& max)
{
    // An absent limit keeps the one adopted earlier.
    if (min) _serverMin = *min;
    if (max) _serverMax = *max;
}

bool DcStakeLimits::AdoptCeilingFrom(std::string_view key, std::string_view code, std::string_view message,
                                     const Money& refused)
{
    // Other refusals say nothing about a ceiling, and without a message there is no amount to
    // read.
    if (code != kOutOfRange || message.empty()) return false;
    // A figure the refused stake did not break is another limit than this number's ceiling
    // (the table's range names its top too).
    return _cellMax.Learn(key, LastAmountIn(message), MinStakeNow(), refused);
}

Money DcStakeLimits::LastAmountIn(std::string_view sentence)
{
    return RoundCards::RefusalAmounts::LastAmountIn(sentence);
}

DcStakeLimits::Cap DcStakeLimits::CapOn(std::string_view key, const Money& stake) const
{
    if (!HasCeiling(key)) return {};
    const Money cap = MaxStakeOn(key);
    // A stake equal to the cap is still within it.
    return {cap, cap.IsPositive() && stake > cap};
}

std::unique_ptr<RoundCards::StakeRail>
DcStakeLimits::BuildRail(Platform::Ui::Element* root, std::function<float()> fastMs,
                         std::shared_ptr<Client::Feel::GameFeedback> feedback,
                         Client::Feel::AmountTexts amounts, std::function<void()> renderCaps) const
{
    RoundCards::StakeRailRules rules;
    rules.Tap = RoundCards::StakeRailRules::Feedback::PulseThenTick;
    rules.TickVolume = kStakeTickVolume;
    // The callbacks read the limits when called, so the rail sees limits adopted after it was
    // built. They capture this object by pointer, so it must stay in place for as long as the rail
    // may call them.
    RoundCards::StakeWindow window{[this] { return MinStakeNow(); }, [this] { return _serverMax; },
                                   [this] { return SafestStakeNow(); }, std::move(renderCaps)};
    return std::make_unique<RoundCards::StakeRail>(root, std::move(rules), std::move(fastMs),
                                                   std::move(feedback), std::move(window),
                                                   std::move(amounts));
}

} // namespace Casino::Games::DreamCatcher
