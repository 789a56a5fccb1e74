#pragma once
// The number guess screen's small world: one game layer built from the shipped layout on the
// manual clock (no app root, so every bet passes the sign-in gate), its feedback recorded, and the
// screen on a scripted client whose answers the test hands out when it likes.

#include "Games/NumberGuess/INumberGuessClient.h"
#include "Games/NumberGuess/NumberGuessScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::NumberGuess::Testing {

struct SentBet
{
    std::string Stake;
    std::vector<int32_t> Picks;
};

class ScriptedClient final : public INumberGuessClient
{
public:
    void PlaceBet(const std::string& stake, const std::vector<int32_t>& picks,
                  std::function<void(NumberGuessResult)> onResult) override
    {
        Bets.push_back({stake, picks});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        PendingBalance = std::move(onResult);
    }
    void Bounds(std::function<void(NumberGuessBounds)> onBounds) override
    {
        PendingBounds = std::move(onBounds);
    }
    void History(int32_t limit, std::function<void(std::vector<NumberGuessResult>)> onResult) override
    {
        HistoryLimit = limit;
        PendingHistory = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) override
    {
        PendingWins = std::move(onWins);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(NumberGuessResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<SentBet> Bets;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(NumberGuessResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(NumberGuessBounds)> PendingBounds;
    std::function<void(std::vector<NumberGuessResult>)> PendingHistory;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
};

// A settled answer as the client reads a reply, on a stake of 100.
inline NumberGuessResult Drawn(std::optional<std::vector<int32_t>> picks, int32_t d, bool won,
                               std::string multiplier = "0.0000", std::string balance = "900.0000")
{
    NumberGuessResult r;
    r.BetId = "12";
    r.Picks = std::move(picks);
    r.D = d;
    r.Won = won;
    r.Stake = "100.0000";
    r.Multiplier = won ? multiplier : "0.0000";
    r.Payout = won ? (Platform::Decimal::Parse(multiplier) * Platform::Decimal(100)).ToString() : "0.0000";
    r.Balance = std::move(balance);
    return r;
}

inline NumberGuessResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    NumberGuessResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class NumberGuessWorld : public Games::Testing::GameLayerWorld<NumberGuessScreen, ScriptedClient>
{
protected:
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        context.Feedback = feedback;
        OpenLayer();
        if (HasFatalFailure()) return;
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }

    void Pick(std::initializer_list<int32_t> numbers)
    {
        for (const int32_t n : numbers)
            screen->ProbeTapCell(n);
    }

    [[nodiscard]] std::size_t Sounds(Client::Feel::GameSound sound) const
    {
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound ? 1 : 0;
        return n;
    }

    // Draws the picks on show, answers at once and runs past the beat and the landing.
    void Play(NumberGuessResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(2 * RevealMs() + NormalMs() + 64);
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::NumberGuess::Testing
