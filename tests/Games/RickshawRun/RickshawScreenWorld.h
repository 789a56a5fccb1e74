/*
 * Supplies the fixture and canned server answers for driving the Rickshaw Run screen without a
 * server. The screen's calls land in ScriptedClient, which records the arguments and parks the
 * callback; nothing reaches the screen until the test passes that pending slot to Answer. The free
 * functions build the answer values, with one bet id shared by the placed bet and its steps.
 * RickshawWorld joins the two: it opens the layer, presses buttons and hands over answers in the
 * order a run needs, so a bet has to be requested before it can be answered.
 */
#pragma once
// The Rickshaw Run screen's small world: one game layer built from the shipped layout on the
// manual clock, the screen on a scripted client whose answers the test hands out when it likes.

#include "Games/RickshawRun/IRickshawClient.h"
#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Games/RickshawRun/RickshawRunScreen.h"
#include "Games/support/GameLayerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::RickshawRun::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IRickshawClient
{
public:
    void PlaceBet(const std::string& stake, const std::string& difficulty,
                  std::function<void(RickshawBetPlaced)> onResult) override
    {
        Bets.emplace_back(stake, difficulty);
        PendingBet = std::move(onResult);
    }
    void Advance(const std::string& betId, std::function<void(RickshawStepResult)> onResult) override
    {
        Advances.push_back(betId);
        // Advance and CashOut share this slot, so a later request of either kind replaces the
        // waiting one; the Advances and CashOuts lists tell which was asked.
        PendingStep = std::move(onResult);
    }
    void CashOut(const std::string& betId, std::function<void(RickshawStepResult)> onResult) override
    {
        CashOuts.push_back(betId);
        PendingStep = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        PendingBalance = std::move(onResult);
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override
    {
        PendingBounds = std::move(onBounds);
    }
    void History(int32_t limit, std::function<void(std::vector<RickshawRunEntry>)> onResult) override
    {
        HistoryLimit = limit;
        ++HistoryReads;
        PendingHistory = std::move(onResult);
    }
    void Wins(std::function<void(std::vector<RickshawFeedRow>)> onResult) override
    {
        PendingWins = std::move(onResult);
    }
    void CheckOpen(std::function<void(RickshawBetPlaced)> onOpen,
                   std::function<void(RickshawClosedBet)> onClosed) override
    {
        ++OpenChecks;
        // One check parks two callbacks. A test answers either the open or the closed one, and the
        // other stays in its slot.
        PendingOpen = std::move(onOpen);
        PendingClosed = std::move(onClosed);
    }
    void Dispose() override { Disposed = true; }

    template <typename F, typename... A> static void Answer(F& pending, A&&... args)
    {
        // A fatal assertion returns from this helper only; the calling test runs on unless it
        // checks for the failure.
        ASSERT_TRUE(pending) << "no request of that kind is waiting";
        // The slot is emptied before the callback runs, so a callback that makes another request
        // of the same kind can fill it without the new one being wiped, and a second answer to one
        // request fails the assertion.
        std::exchange(pending, nullptr)(std::forward<A>(args)...);
    }

    std::vector<std::pair<std::string, std::string>> Bets;
    std::vector<std::string> Advances;
    std::vector<std::string> CashOuts;
    int32_t HistoryLimit = 0;
    int HistoryReads = 0;
    int OpenChecks = 0;
    bool Disposed = false;
    std::function<void(RickshawBetPlaced)> PendingBet, PendingOpen;
    std::function<void(RickshawClosedBet)> PendingClosed;
    std::function<void(RickshawStepResult)> PendingStep;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(std::vector<RickshawRunEntry>)> PendingHistory;
    std::function<void(std::vector<RickshawFeedRow>)> PendingWins;
};

// A ladder of n rungs: 1.04, 1.09, ... as the server would write them (four decimals).
inline std::vector<std::string> Ladder(int32_t n)
{
    std::vector<std::string> rungs;
    for (int32_t k = 1; k <= n; ++k) {
        // Whole hundredths keep floating point out of the text: k = 1 gives 105, written "1.0500"
        // with the padding zero, and k = 20 gives 200, written "2.0000".
        const int hundredths = 100 + 5 * k;
        rungs.push_back(std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
                        std::to_string(hundredths % 100) + "00");
    }
    return rungs;
}

// The ladder gets maxLanes rungs, while nMax is set on its own; a nonzero lanes describes a run
// already under way.
inline RickshawBetPlaced Placed(std::string difficulty = "easy", int32_t maxLanes = 20, int32_t lanes = 0,
                                int32_t nMax = 20)
{
    RickshawBetPlaced placed;
    placed.BetId = "42";
    placed.Balance = "900.0000";
    placed.Difficulty = std::move(difficulty);
    placed.MaxLanes = maxLanes;
    placed.NMax = nMax;
    placed.Lanes = lanes;
    placed.Ladder = Ladder(maxLanes);
    return placed;
}

inline RickshawStepResult Safe(int32_t lanes, std::string multiplier,
                               RickshawBetState state = RickshawBetState::Open)
{
    RickshawStepResult step;
    step.BetId = "42";
    step.Lanes = lanes;
    step.Multiplier = std::move(multiplier);
    step.State = state;
    // The balance is filled in only when the state is no longer Open; an open step carries an
    // empty string.
    step.Balance = state == RickshawBetState::Open ? "" : "1000.0000";
    return step;
}

inline RickshawStepResult Hit(int32_t lanes, int32_t hitAt, std::vector<bool> board)
{
    RickshawStepResult step;
    step.BetId = "42";
    step.Lanes = lanes;
    step.Hit = true;
    step.HitAt = hitAt;
    step.Multiplier = "0.0000";
    step.Board = std::move(board);
    step.State = RickshawBetState::SettledLoss;
    return step;
}

// Only the error and message are set, so the bet id and the step's other fields keep their
// defaults.
inline RickshawStepResult Refusal(std::string code, std::optional<std::string> message = std::nullopt)
{
    RickshawStepResult step;
    step.Error = std::move(code);
    step.Message = std::move(message);
    return step;
}

// A board of n lanes with traffic on the given 1-based lanes.
inline std::vector<bool> Board(int32_t n, std::initializer_list<int32_t> hits)
{
    // Lane k sits at index k - 1, so Board(4, {2}) marks index 1. Lanes must lie in 1..n, because
    // the indexing is unchecked.
    std::vector<bool> board(static_cast<std::size_t>(n), false);
    for (int32_t lane : hits)
        board[static_cast<std::size_t>(lane - 1)] = true;
    return board;
}

class RickshawWorld : public Games::Testing::GameLayerWorld<RickshawRunScreen, ScriptedClient>
{
protected:
    void Open()
    {
        OpenLayer();
        // An assertion that fails inside OpenLayer ends only that call, so the flag is checked
        // before a frame runs on a half-built layer.
        if (HasFatalFailure()) return;
        Frame();
    }

    // Opens, answers the balance and bounds, and starts a run that the server adopts as placed.
    void OpenRun(RickshawBetPlaced placed = Placed(), std::string balance = "1000.0000")
    {
        Open();
        if (HasFatalFailure()) return;
        // The balance arrives before the press, so the screen knows its funds when the bet is
        // asked for.
        ScriptedClient::Answer(client->PendingBalance, balance);
        Press("slip-action");
        ScriptedClient::Answer(client->PendingBet, std::move(placed));
        Frame();
    }

    // Presses "advance-action", answers at once and runs past the beat.
    void Cross(const RickshawStepResult& step)
    {
        Press("advance-action");
        ScriptedClient::Answer(client->PendingStep, step);
        // Time moves only after the answer is in; the extra 32 ms carry the clock beyond the end
        // of the beat.
        Run(NormalMs() + 32);
    }

    [[nodiscard]] RickshawRoadArt* Road() const { return screen->ProbeRoadArt(); }
    // Dereferences the road art directly, so the layer must be open first.
    [[nodiscard]] RickshawLaneKind KindAt(int lane) const { return Road()->KindAt(lane); }
};

} // namespace Casino::Games::RickshawRun::Testing
