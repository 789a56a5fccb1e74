/*
 * Sums a settlement's bets, then picks the banner's verdict from those sums alone, so a winning
 * bet among larger losing ones can still read as a loss.
 */
#include "GameKit/GameShows/ShowVerdict.h"

#include "Models/RoundEvents.h"

namespace Casino::Games::GameShows {

ShowTotals ShowTotals::Of(const Models::RoundSettledEvent& settled)
{
    ShowTotals totals;
    for (const Models::SettledBet& bet : settled.Bets) {
        ++totals.Count;
        totals.Staked = totals.Staked + bet.Stake;
        totals.Paid = totals.Paid + bet.Payout;
        if (bet.Multiplier > totals.Best) totals.Best = bet.Multiplier;
    }
    return totals;
}

ShowVerdict ShowVerdict::Of(const ShowTotals& totals, bool partBack)
{
    using Client::Framework::ResultVerdict;
    if (totals.Count == 0) return ShowVerdict{};
    // Strictly greater: 10 staked and 10 paid falls through to part back or, without partBack, to
    // a loss showing 10.
    if (totals.Paid > totals.Staked) return ShowVerdict{ResultVerdict::Won, kWon, totals.Paid};
    if (partBack && totals.Paid.IsPositive()) return ShowVerdict{ResultVerdict::Push, kPartBack, totals.Paid};
    return ShowVerdict{ResultVerdict::Lost, kLost, totals.Staked};
}

} // namespace Casino::Games::GameShows
