#pragma once

// The percentile dice screen's small world: an application on the manual clock (no sound, no app
// root, so every bet passes the sign-in gate) holding one game layer built from the shipped
// layout, with the screen on a scripted client whose answers the test hands out when it likes.

#include "Games/DiceRolling/DiceRollingScreen.h"
#include "Games/DiceRolling/IDiceRollingClient.h"
#include "Games/support/GameLayerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::DiceRolling::Testing {

struct SentRoll
{
    std::string Stake;
    std::string Mode;
    std::string Target;
};

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IDiceRollingClient
{
public:
    void PlaceBet(const std::string& stake, const std::string& mode, const std::string& target,
                  std::function<void(DiceRollingResult)> onResult) override
    {
        Bets.push_back({stake, mode, target});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        PendingBalance = std::move(onResult);
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override
    {
        PendingBounds = std::move(onBounds);
    }
    void History(int32_t limit, std::function<void(std::vector<DiceRollingHistoryEntry>)> onHistory) override
    {
        HistoryLimit = limit;
        PendingHistory = std::move(onHistory);
    }
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) override
    {
        PendingWins = std::move(onWins);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(DiceRollingResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<SentRoll> Bets;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(DiceRollingResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(std::vector<DiceRollingHistoryEntry>)> PendingHistory;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
};

inline DiceRollingResult Rolled(std::string mode, std::string target, std::string roll, bool won,
                                std::string multiplier = "0.0000", std::string balance = "1000.0000")
{
    DiceRollingResult r;
    r.BetId = "5";
    r.Mode = std::move(mode);
    r.Target = std::move(target);
    r.Roll = std::move(roll);
    r.Won = won;
    r.Multiplier = won ? multiplier : "0.0000";
    r.Payout = won ? (Platform::Decimal::Parse(multiplier) * Platform::Decimal(100)).ToString() : "0.0000";
    r.Balance = std::move(balance);
    return r;
}

inline DiceRollingResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    DiceRollingResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class DiceRollingWorld : public Games::Testing::GameLayerWorld<DiceRollingScreen, ScriptedClient>
{
protected:
    void Open()
    {
        OpenLayer();
        if (HasFatalFailure()) return;
        Frame();
    }
    void KnowBalance(const std::string& wire)
    {
        ASSERT_TRUE(client->PendingBalance);
        std::exchange(client->PendingBalance, nullptr)(wire);
        Frame();
    }
    // From the reply's application to the verdict: four landings and the verdict a FastMs apart.
    [[nodiscard]] int64_t LandingMs() const { return 5 * FastMs() + 16 * 6; }
    [[nodiscard]] std::vector<int32_t> Dice() const
    {
        std::vector<int32_t> digits;
        for (int32_t i = 0; i < DiceRollingScreen::DieCount; ++i)
            digits.push_back(screen->ProbeDieDigit(i));
        return digits;
    }
    // Rolls, answers at once and runs past the beat and the landings to the verdict.
    void Play(DiceRollingResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(RevealMs() + LandingMs());
    }
};

} // namespace Casino::Games::DiceRolling::Testing
