#pragma once
// The cases screen's small world: one game layer built from the shipped layout on the manual
// clock (no app root, so every opening passes the sign-in gate), its feedback recorded, and the
// screen on a scripted client whose answers the test hands out when it likes.

#include "Games/Cases/CasesScreen.h"
#include "Games/Cases/ICasesClient.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Cases::Testing {

struct SentBet
{
    std::string Stake;
    std::string Tier;
};

class ScriptedClient final : public ICasesClient
{
public:
    void PlaceBet(const std::string& stake, const std::string& tier,
                  std::function<void(CasesResult)> onResult) override
    {
        Bets.push_back({stake, tier});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        PendingBalance = std::move(onResult);
    }
    void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override
    {
        PendingWins = std::move(onResult);
    }
    void History(std::function<void(std::vector<CasesHistoryEntry>)> onResult) override
    {
        ++HistoryAsks;
        PendingHistory = std::move(onResult);
    }
    void Seeds(std::function<void(CasesSeeds)> onResult) override { PendingSeeds = std::move(onResult); }
    void Dispose() override { Disposed = true; }

    void AnswerBet(CasesResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerHistory(std::vector<CasesHistoryEntry> rows)
    {
        std::exchange(PendingHistory, nullptr)(std::move(rows));
    }

    std::vector<SentBet> Bets;
    int32_t HistoryAsks = 0;
    bool Disposed = false;
    std::function<void(CasesResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
    std::function<void(std::vector<CasesHistoryEntry>)> PendingHistory;
    std::function<void(CasesSeeds)> PendingSeeds;
};

// A settled opening as the client reads it: the draw, the row, the multiplier and the payout on
// the stake the test worked out; won when the multiplier is above 0.
inline CasesResult Opened(std::string tier, int32_t r, int32_t row, std::string multiplier,
                          std::string payout, std::string balance = "900.0000")
{
    CasesResult result;
    result.BetId = "7";
    result.Tier = std::move(tier);
    result.R = r;
    result.PrizeIndex = row;
    result.Won = Platform::Decimal::Parse(multiplier) > Platform::Decimal(0);
    result.Multiplier = std::move(multiplier);
    result.Payout = std::move(payout);
    result.Balance = std::move(balance);
    return result;
}

inline CasesResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    CasesResult result;
    result.Error = std::move(code);
    result.Message = std::move(message);
    return result;
}

inline CasesHistoryEntry Entry(std::optional<std::string> tier, const char* multiplier, bool won)
{
    return {std::move(tier), Platform::Decimal::Parse(multiplier), won};
}

class CasesWorld : public Games::Testing::GameLayerWorld<CasesScreen, ScriptedClient>
{
protected:
    using Kind = Games::Testing::RecordingFeedback::Kind;

    // Opens the table; a balance of none leaves the wallet read unanswered.
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        context.Feedback = feedback;
        OpenLayer();
        if (HasFatalFailure()) return;
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }

    [[nodiscard]] std::size_t Count(Kind kind, Client::Feel::GameSound sound = {}) const
    {
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == kind && (kind != Kind::Sound || cue.Sound == sound) ? 1 : 0;
        return n;
    }

    // Opens a case, answers at once and runs past the beat and the present.
    void Play(CasesResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(RevealMs() + FastMs() + 48);
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::Cases::Testing
