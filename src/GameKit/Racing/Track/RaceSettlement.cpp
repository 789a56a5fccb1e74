/*
 * Settles a race's bets and shows their joint result. SettleRows updates the slip and adds up the
 * totals that ShowRaceResult then judges as one sum, not bet by bet.
 */
#include "GameKit/Racing/Track/RaceSettlement.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Racing/Track/RaceWinSound.h"

namespace Casino::Games::Racing {

RaceSettledSum SettleRows(RaceSlip& slip, const std::vector<RaceSettledRow>& rows)
{
    RaceSettledSum sum;
    for (const RaceSettledRow& row : rows) {
        sum.Staked += row.Stake;
        sum.Paid += row.Payout;
        if (row.Multiplier > sum.Best) sum.Best = row.Multiplier;
        (void)slip.Settle(row.BetId,
                          RaceSlipResult{row.Stake.Value(), row.Payout.Value(), row.Multiplier, row.Won});
    }
    return sum;
}

void ShowRaceResult(const RaceSettledSum& sum, const RaceResultShow& show)
{
    // Two stakes of 10 with payouts of 15 and 0 make 15 back for 20, so the banner says "LOST"
    // although one row may read as won.
    if (!sum.IsWin()) {
        show.Banner.Show(RoundCards::ResultBanner::Kind::Lost, "LOST", sum.Staked.Value());
        return;
    }
    show.Banner.Show(RoundCards::ResultBanner::Kind::Won, "WON", sum.Paid.Value());
    // The tier comes from the best single multiplier, not from paid over staked, and is shared by
    // the ladder, vibration and sound so that they agree.
    const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(sum.Best);
    if (show.Ladder != nullptr) show.Ladder->Fire(tier, show.Banner.Root());
    show.Feel.VibrateWin(tier);
    RaceWinSound::Play(show.Feel, tier);
    if (show.Demo != nullptr) show.Demo->NoteWin(sum.Best, sum.Paid.Value());
}

} // namespace Casino::Games::Racing
