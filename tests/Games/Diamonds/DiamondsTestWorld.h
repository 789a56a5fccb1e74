#pragma once
// The Diamonds screen's small world: one game layer built from the shipped layout on the manual
// clock (no app root, so every bet passes the sign-in gate), its feedback recorded, and the screen
// on a scripted client whose answers the test hands out when it likes.

#include "Games/Diamonds/DiamondsScreen.h"
#include "Games/Diamonds/IDiamondsClient.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Diamonds::Testing {

class ScriptedClient final : public IDiamondsClient
{
public:
    void PlaceBet(const std::string& stake, std::function<void(DiamondsResult)> onResult) override
    {
        Stakes.push_back(stake);
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onBalance) override
    {
        PendingBalance = std::move(onBalance);
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override
    {
        PendingBounds = std::move(onBounds);
    }
    void RecentWins(std::function<void(std::vector<DiamondsFeedRow>)> onWins) override
    {
        PendingWins = std::move(onWins);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(DiamondsResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<std::string> Stakes;
    bool Disposed = false;
    std::function<void(DiamondsResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(std::vector<DiamondsFeedRow>)> PendingWins;
};

inline DiamondsResult Hand(std::vector<int32_t> gems, std::string hand, bool won, std::string multiplier,
                           std::string payout, std::string balance = "900.0000")
{
    DiamondsResult r;
    r.BetId = "12";
    r.Gems = std::move(gems);
    r.Hand = std::move(hand);
    r.Won = won;
    r.Multiplier = std::move(multiplier);
    r.Payout = std::move(payout);
    r.Balance = std::move(balance);
    return r;
}

inline DiamondsResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    DiamondsResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class DiamondsWorld : public Games::Testing::GameLayerWorld<DiamondsScreen, ScriptedClient>
{
protected:
    // The layer open; the balance answered unless none is given (then it stays unknown).
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        context.Feedback = feedback;
        OpenLayer();
        if (HasFatalFailure()) return;
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }

    void Bounds(const std::string& min, const std::string& max)
    {
        ASSERT_TRUE(client->PendingBounds);
        std::exchange(client->PendingBounds, nullptr)(min, max);
        Frame();
    }

    [[nodiscard]] int64_t SlowMs() const { return Ms(motion->SlowMs()); }
    // Draws, answers at once and runs past the beat and every landing.
    void Play(DiamondsResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        const auto gems = static_cast<int64_t>(result.Gems.size());
        client->AnswerBet(std::move(result));
        Run(RevealMs() + gems * FastMs() + 64);
    }
    [[nodiscard]] std::size_t Landed() const
    {
        std::size_t n = 0;
        for (const auto& cell : screen->Cells())
            n += cell->HasClass("is-landed") ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::size_t Pills() const { return Find("history-strip-items")->ChildCount(); }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::Diamonds::Testing
