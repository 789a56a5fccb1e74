#pragma once
// The rock-paper-scissors screen's small world: one game layer built from the shipped layout on
// the manual clock (no app root, so every bet passes the sign-in gate), its feedback recorded,
// and the screen on a scripted client whose answers the test hands out when it likes.

#include "Games/Rps/IRpsClient.h"
#include "Games/Rps/RpsScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Rps::Testing {

struct SentBet
{
    std::string Stake;
    std::string Market;
    std::vector<std::string> Throws;
};

class ScriptedClient final : public IRpsClient
{
public:
    void PlaceBet(const std::string& stake, const std::string& market, const std::vector<std::string>& throws,
                  std::function<void(RpsResult)> onResult) override
    {
        Bets.push_back({stake, market, throws});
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
    void History(int32_t limit, std::function<void(std::vector<RpsHistoryEntry>)> onResult) override
    {
        HistoryLimit = limit;
        PendingHistory = std::move(onResult);
    }
    void Wins(std::function<void(std::vector<RpsFeedRow>)> onResult) override
    {
        PendingWins = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(RpsResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<SentBet> Bets;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(RpsResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(std::vector<RpsHistoryEntry>)> PendingHistory;
    std::function<void(std::vector<RpsFeedRow>)> PendingWins;
};

// A settled answer as the server's reply reads: the rounds' words decide nothing here, the flags do.
inline RpsResult Answer(std::string market, std::vector<std::string> mine, std::vector<std::string> house,
                        std::vector<std::string> rounds, bool won, bool push = false,
                        std::string multiplier = "0.0000", std::string payout = "0.0000",
                        std::string balance = "900.0000")
{
    RpsResult r;
    r.BetId = "12";
    r.Market = std::move(market);
    r.PlayerThrows = std::move(mine);
    r.HouseThrows = std::move(house);
    r.Rounds = std::move(rounds);
    r.Won = won;
    r.Push = push;
    r.Multiplier = std::move(multiplier);
    r.Payout = std::move(payout);
    r.Stake = "100.0000";
    r.Balance = std::move(balance);
    return r;
}

inline RpsResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    RpsResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

inline RpsHistoryEntry Past(std::string market, std::vector<std::string> mine, std::vector<std::string> house,
                            std::vector<std::string> rounds, bool won, bool push, std::string multiplier,
                            std::string payout, std::string stake)
{
    return {"7",  std::move(market),     std::move(mine),   std::move(house), std::move(rounds), won,
            push, std::move(multiplier), std::move(payout), std::move(stake)};
}

class RpsWorld : public Games::Testing::GameLayerWorld<RpsScreen, ScriptedClient>
{
protected:
    // A measurer set here (a renderer's real text) replaces the app's default one.
    explicit RpsWorld(std::shared_ptr<Platform::Ui::ITextMeasurer> measurer = nullptr)
        : Games::Testing::GameLayerWorld<RpsScreen, ScriptedClient>(std::move(measurer))
    {
    }

    // The layer open; the balance answered unless none is given (then it stays unknown).
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        context.Feedback = feedback;
        OpenLayer();
        if (HasFatalFailure()) return;
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }

    [[nodiscard]] int64_t SlowMs() const { return Ms(motion->SlowMs()); }
    // One animated round: the burst, the push, and the pause before the next.
    [[nodiscard]] int64_t RoundMs() const { return NormalMs() + SlowMs() + NormalMs(); }

    [[nodiscard]] std::size_t Count(Games::Testing::RecordingFeedback::Kind kind,
                                    Client::Feel::GameSound sound) const
    {
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == kind &&
                         (kind != Games::Testing::RecordingFeedback::Kind::Sound || cue.Sound == sound)
                     ? 1
                     : 0;
        return n;
    }
    [[nodiscard]] std::vector<Platform::Ui::Button*> Pips() const
    {
        return Find("pips")->Query<Platform::Ui::Button>({}, "rps-screen__pip");
    }

    // Throws, answers at once and runs past the beat and every landing.
    void Play(RpsResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        const std::size_t rounds = std::max<std::size_t>(result.HouseThrows.size(), 1);
        client->AnswerBet(std::move(result));
        Run(RevealMs() + static_cast<int64_t>(rounds) * RoundMs() + 64);
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::Rps::Testing
