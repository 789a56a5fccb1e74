/*
 * Drives the Pump screen one request at a time, with the test playing the server. What the screen
 * asks for lands in ScriptedClient, which logs it and keeps the callback; PumpWorld presses the
 * screen's buttons and then hands a record to the waiting callback through Answer. The free
 * functions build those records and by default agree on bet id "42", so the answers of one run fit
 * together. A request has to be made before it can be answered, so a test calls OpenBet before
 * PumpTo.
 */
#pragma once
// The Pump screen's small world: an application on the manual clock (no sound, an offline context
// whose gate lets every bet pass) holding one game layer built from the shipped layout, with the
// screen on a scripted client whose answers the test hands out when it likes.

#include "Games/Pump/IPumpClient.h"
#include "Games/Pump/PumpScreen.h"
#include "Games/support/GameLayerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Pump::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IPumpClient
{
public:
    void PlaceBet(const std::string& stake, const std::string& difficulty,
                  std::function<void(PumpBetPlaced)> onResult) override
    {
        Bets.emplace_back(stake, difficulty);
        PendingBet = std::move(onResult);
    }
    void Pump(const std::string& betId, std::function<void(PumpStepResult)> onResult) override
    {
        Pumps.push_back(betId);
        // Pump and CashOut share this slot, so a second step request made before the first is
        // answered replaces its callback, though both stay in the logs.
        PendingStep = std::move(onResult);
    }
    void CashOut(const std::string& betId, std::function<void(PumpStepResult)> onResult) override
    {
        CashOuts.push_back(betId);
        PendingStep = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void CheckOpen(std::function<void(PumpBetPlaced)> onOpen, std::function<void()> onSettled) override
    {
        ++OpenChecks;
        // A test answers one of the two callbacks; the other stays stored until the next check
        // overwrites it.
        PendingOpen = std::move(onOpen);
        PendingSettled = std::move(onSettled);
    }
    void History(int32_t limit, std::function<void(std::vector<PumpPastBet>)> onResult) override
    {
        HistoryLimit = limit;
        ++HistoryAsks;
        PendingHistory = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<PumpSocialWin>)> onResult) override
    {
        ++WinsAsks;
        PendingWins = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    template <typename F, typename... A> static void Answer(F& pending, A&&... args)
    {
        // An empty slot fails the test and returns here, before the call below could throw
        // std::bad_function_call.
        ASSERT_TRUE(pending) << "no request of that kind is waiting";
        // The slot is emptied before the callback runs, so a new request of the same kind made
        // inside that callback is kept.
        std::exchange(pending, nullptr)(std::forward<A>(args)...);
    }

    std::vector<std::pair<std::string, std::string>> Bets;
    std::vector<std::string> Pumps;
    std::vector<std::string> CashOuts;
    int BalanceAsks = 0;
    int OpenChecks = 0;
    int HistoryAsks = 0;
    int WinsAsks = 0;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(PumpBetPlaced)> PendingBet, PendingOpen;
    std::function<void()> PendingSettled;
    std::function<void(PumpStepResult)> PendingStep;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<PumpPastBet>)> PendingHistory;
    std::function<void(std::vector<PumpSocialWin>)> PendingWins;
};

// A medium ladder as the server sends it: rung k pays 1.1^k, cut to two places.
inline std::vector<std::string> LadderOf(int32_t rungs)
{
    std::vector<std::string> ladder;
    double m = 1.0;
    for (int32_t k = 1; k <= rungs; ++k) {
        m *= 1.1;
        char text[32];
        // The cast to int64_t cuts rather than rounds: rung 3 is 1.331, becomes 133 and prints as
        // "1.3300".
        std::snprintf(text, sizeof text, "%.4f", static_cast<double>(static_cast<int64_t>(m * 100)) / 100);
        ladder.emplace_back(text);
    }
    return ladder;
}

// The ladder gets maxPumps rungs and nMax does not shorten it: Placed(24, 12) still carries 24.
// The balance of 900.0000 is OpenBet's opening 1000.0000 less the default stake of 100.0000, and
// it stays fixed when another stake is passed.
inline PumpBetPlaced Placed(int32_t maxPumps = 24, int32_t nMax = 24, std::string difficulty = "medium",
                            std::string betId = "42", std::string stake = "100.0000")
{
    PumpBetPlaced placed;
    placed.BetId = std::move(betId);
    placed.Balance = "900.0000";
    placed.Stake = std::move(stake);
    placed.Ladder = LadderOf(maxPumps);
    placed.Difficulty = std::move(difficulty);
    placed.MaxPumps = maxPumps;
    placed.NMax = nMax;
    placed.FirstMultiplier = placed.Ladder.empty() ? "" : placed.Ladder.front();
    return placed;
}

inline PumpStepResult Survived(int32_t pumps, std::string multiplier, std::string next = "",
                               std::string betId = "42")
{
    PumpStepResult step;
    step.BetId = std::move(betId);
    step.Pumps = pumps;
    step.Multiplier = std::move(multiplier);
    step.NextMultiplier = std::move(next);
    step.Balance = "900.0000";
    step.State = PumpBetState::Open;
    return step;
}

// The pump that bursts is not counted as survived, so BurstOn(3) reports 2 pumps. burstAt counts
// from 1.
inline PumpStepResult BurstOn(int32_t burstAt, std::optional<std::vector<bool>> board = std::nullopt)
{
    PumpStepResult step;
    step.BetId = "42";
    step.Pumps = burstAt - 1;
    step.Burst = true;
    step.BurstAt = burstAt;
    step.Multiplier = "0.0000";
    step.Payout = "0.0000";
    step.Balance = "900.0000";
    step.Board = std::move(board);
    step.State = PumpBetState::SettledLoss;
    return step;
}

// The balance is the same for any payout, so a test that checks both has to choose a payout to
// match.
inline PumpStepResult CashedAt(int32_t pumps, std::string multiplier, std::string payout, bool forced = false)
{
    PumpStepResult step;
    step.BetId = "42";
    step.Pumps = pumps;
    step.Multiplier = std::move(multiplier);
    step.Payout = std::move(payout);
    step.Balance = "1050.0000";
    step.Forced = forced;
    step.State = PumpBetState::SettledWin;
    return step;
}

inline PumpStepResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    PumpStepResult step;
    step.BetId = "42";
    step.Error = std::move(code);
    step.Message = std::move(message);
    return step;
}

// A board drawn to burst on pump `at` (0: never) over `length` pumps.
inline std::vector<bool> BoardBurstingOn(int32_t at, int32_t length = 24)
{
    std::vector<bool> board(static_cast<std::size_t>(length), false);
    // Pumps count from 1 and the board from 0, so at = 3 marks index 2. An `at` outside 1 to
    // length leaves the board without a burst.
    if (at >= 1 && at <= length) board[static_cast<std::size_t>(at - 1)] = true;
    return board;
}

class PumpWorld : public Games::Testing::GameLayerWorld<PumpScreen, ScriptedClient>
{
protected:
    // An amount as the screen's context writes it.
    [[nodiscard]] std::string Amount(int value) const
    {
        return context.Amounts().Amount(Platform::Decimal(value));
    }

    void Open()
    {
        OpenLayer();
        // A fatal failure inside OpenLayer returns only from OpenLayer, so it is checked here
        // before the layer is used.
        if (HasFatalFailure()) return;
        Frame();
    }

    // Opens with a balance and a placed bet of that record.
    void OpenBet(PumpBetPlaced placed = Placed(), std::string balance = "1000.0000")
    {
        Open();
        if (HasFatalFailure()) return;
        // The balance is answered before the press, so the screen knows it when the bet is placed.
        ScriptedClient::Answer(client->PendingBalance, balance);
        Press("slip-action");
        ScriptedClient::Answer(client->PendingBet, std::move(placed));
        Frame();
    }

    // A pump whose answer comes after the beat.
    void PumpTo(PumpStepResult step)
    {
        Press("pump-action");
        // The clock passes NormalMs() with the request still waiting, so the answer cannot arrive
        // during the beat.
        Run(NormalMs() + 32);
        ScriptedClient::Answer(client->PendingStep, std::move(step));
        Frame();
    }
};

} // namespace Casino::Games::Pump::Testing
