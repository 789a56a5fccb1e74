#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Racing/Track/RaceSlip.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "Models/Money.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <vector>

namespace Casino::Client::Feel {
class CelebrationLadder;
class GameFeedback;
} // namespace Casino::Client::Feel

namespace Casino::Games::Racing {

// One settled bet of a race as a screen read it; Won is the game's own rule for the slip row.
struct RaceSettledRow
{
    int64_t BetId = 0;
    Models::Money Stake;
    Models::Money Payout;
    Platform::Decimal Multiplier;
    bool Won = false;
};

// A race's settled bets together: what was staked, what came back, the best multiplier.
struct RaceSettledSum
{
    Models::Money Staked;
    Models::Money Paid;
    Platform::Decimal Best;

    // Paid back exactly the stakes is no win.
    [[nodiscard]] bool IsWin() const { return Paid > Staked; }
};

// Settles every row on the slip (rows it does not know are skipped) and sums them all.
RaceSettledSum SettleRows(RaceSlip& slip, const std::vector<RaceSettledRow>& rows);

// Where a race's result is shown. Ladder and Demo may be null.
struct RaceResultShow
{
    RoundCards::ResultBanner& Banner;
    Client::Feel::CelebrationLadder* Ladder = nullptr;
    Client::Feel::GameFeedback& Feel;
    Client::Framework::IDemoView* Demo = nullptr;
};

// A win: "WON" and the paid total, the ladder at the best multiplier's heat tier, the win
// vibration and RaceWinSound, the demo's NoteWin. Otherwise "LOST" and the staked total.
void ShowRaceResult(const RaceSettledSum& sum, const RaceResultShow& show);

} // namespace Casino::Games::Racing
