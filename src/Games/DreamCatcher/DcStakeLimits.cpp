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
    const auto it = _cellMax.find(key);
    if (it == _cellMax.end() || !it->second.IsPositive()) return _serverMax;
    const Money& learnt = it->second;
    return !_serverMax.IsPositive() || learnt < _serverMax ? learnt : _serverMax;
}

Money DcStakeLimits::SafestStakeNow() const
{
    Money safest = _serverMax.IsPositive() ? _serverMax : Money::Zero;
    for (const auto& [key, ceiling] : _cellMax)
        if (ceiling.IsPositive() && (safest.IsZero() || ceiling < safest)) safest = ceiling;
    return safest;
}

Money DcStakeLimits::Window(const Money& value) const
{
    Money result = value;
    if (_serverMax.IsPositive() && result > _serverMax) result = _serverMax;
    const Money min = MinStakeNow();
    if (result < min) result = min;
    return result;
}

void DcStakeLimits::AdoptLimits(const std::optional<Money>& min, const std::optional<Money>& max)
{
    if (min) _serverMin = *min;
    if (max) _serverMax = *max;
}

bool DcStakeLimits::AdoptCeilingFrom(std::string_view key, std::string_view code, std::string_view message,
                                     const Money& refused)
{
    if (key.empty() || code != kOutOfRange || message.empty()) return false;
    const Money ceiling = LastAmountIn(message);
    // A figure no stake could meet (below the minimum) would lock the number for good, and one
    // the refused stake did not break is another limit than this number's ceiling.
    if (!ceiling.IsPositive() || ceiling < MinStakeNow() || !(ceiling < refused)) return false;
    _cellMax.insert_or_assign(std::string(key), ceiling);
    return true;
}

Money DcStakeLimits::LastAmountIn(std::string_view sentence)
{
    return RoundCards::RefusalAmounts::LastAmountIn(sentence);
}

DcStakeLimits::Cap DcStakeLimits::CapOn(std::string_view key, const Money& stake) const
{
    if (!HasCeiling(key)) return {};
    const Money cap = MaxStakeOn(key);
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
    RoundCards::StakeWindow window{[this] { return MinStakeNow(); }, [this] { return _serverMax; },
                                   [this] { return SafestStakeNow(); }, std::move(renderCaps)};
    return std::make_unique<RoundCards::StakeRail>(root, std::move(rules), std::move(fastMs),
                                                   std::move(feedback), std::move(window),
                                                   std::move(amounts));
}

} // namespace Casino::Games::DreamCatcher
