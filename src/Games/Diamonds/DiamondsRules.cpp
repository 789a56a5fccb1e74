/*
 * Holds the money rules of the slip and the wording of a settled hand. Clamp fits a wished stake
 * to the bounds and balance, with AdoptBound reading the bounds from text and MaxOffer giving the
 * largest stake to propose. DiamondsVerdict maps a result to its texts, style classes and glow.
 */
#include "Games/Diamonds/DiamondsRules.h"

#include "Feel/Money/Money.h"

#include <algorithm>

namespace Casino::Games::Diamonds {

using Platform::Decimal;

DiamondsStake::Clamped DiamondsStake::Clamp(const Decimal& value, const Decimal& min, const Decimal& max,
                                            const std::optional<Decimal>& balance)
{
    // With min 10, max 200 and balance 50, a wish of 500 becomes 200 with OverMax set, then 50;
    // the flag stays set. With balance 5 the cap is skipped and 200 remains.
    Clamped out{value, false};
    if (max > Decimal::Zero && out.Value > max) {
        out.Value = max;
        out.OverMax = true;
    }
    if (out.Value < min) out.Value = min;
    if (balance && *balance >= min && out.Value > *balance) out.Value = *balance;
    // A balance below the minimum never pulls the stake under it.
    if (out.Value < min) out.Value = min;
    const Decimal hundred{100};
    // Cuts to whole cents: 12.349 becomes 1234.9, then 1234, then 12.34.
    out.Value = (out.Value * hundred).Truncate() / hundred;
    return out;
}

std::optional<Decimal> DiamondsStake::MaxOffer(const Decimal& max, const std::optional<Decimal>& balance)
{
    const bool capped = max > Decimal::Zero;
    if (!balance) return capped ? std::optional<Decimal>(max) : std::nullopt;
    return capped ? std::min(*balance, max) : *balance;
}

std::optional<Decimal> DiamondsStake::AdoptBound(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const Decimal value = Client::Feel::Money::Parse(text);
    if (value > Decimal::Zero) return value;
    return std::nullopt;
}

bool DiamondsStake::Covers(const Decimal& stake, const std::optional<Decimal>& balance)
{
    return !balance || stake <= *balance;
}

DiamondsVerdict DiamondsVerdict::Of(bool won, const Decimal& paid)
{
    // The figure compared here is a multiplier, not an amount: a won hand at exactly 1 falls
    // through to the stake-back verdict.
    if (won && paid > EvenMoney)
        return {DiamondsVerdictKind::Win, "HAND SETTLED", "dm-screen__status--win", "✓", "WON",
                "dm-screen__verdict--won"};
    if (won) return {DiamondsVerdictKind::StakeBack, "STAKE RETURNED", "", "=", "STAKE BACK", ""};
    return {DiamondsVerdictKind::Loss, "HAND SETTLED", "dm-screen__status--loss", "✕", "NO RETURN",
            "dm-screen__verdict--lost"};
}

float DiamondsVerdict::GlowFor(Client::Feel::HeatTier tier) noexcept
{
    switch (tier) {
    case Client::Feel::HeatTier::Mid:
        return 0.46f;
    case Client::Feel::HeatTier::High:
        return 0.72f;
    case Client::Feel::HeatTier::Max:
        return 1.0f;
    case Client::Feel::HeatTier::Low:
        break;
    }
    // Low leaves the switch and shares this value with a tier outside the enum.
    return 0.24f;
}

std::string_view DiamondsVerdict::PillClass(const Decimal& paid)
{
    return paid > Decimal::Zero ? "history-strip__item--won" : "history-strip__item--lost";
}

} // namespace Casino::Games::Diamonds
