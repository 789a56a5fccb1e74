#pragma once
// The casino dice screen's small world: an application on the manual clock holding one game layer
// built from the shipped layout, with the screen on a scripted client whose answers the test hands
// out when it likes, and a recording of the sounds and pulses the table plays.

#include "Games/CasinoDice/CasinoDiceScreen.h"
#include "Games/CasinoDice/ICasinoDiceClient.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::CasinoDice::Testing {

struct SentBet
{
    std::string Stake;
    CasinoDiceSelection Selection;
};

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public ICasinoDiceClient
{
public:
    void PlaceBet(const std::string& stake, const CasinoDiceSelection& selection,
                  std::function<void(CasinoDiceResult)> onResult) override
    {
        Bets.push_back({stake, selection});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void History(int32_t limit, std::function<void(std::vector<CasinoDiceHistoryRow>)> onResult) override
    {
        HistoryLimits.push_back(limit);
        PendingHistory = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(CasinoDiceResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerHistory(std::vector<CasinoDiceHistoryRow> rows)
    {
        std::exchange(PendingHistory, nullptr)(std::move(rows));
    }

    std::vector<SentBet> Bets;
    int BalanceAsks = 0;
    std::vector<int32_t> HistoryLimits;
    bool Disposed = false;
    std::function<void(CasinoDiceResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<CasinoDiceHistoryRow>)> PendingHistory;
};

// A settled answer: the dice, the verdict, the multiplier a win paid on a stake of 100.
inline CasinoDiceResult Rolled(int32_t d1, int32_t d2, bool won, std::string multiplier = "1.9400",
                               std::string balance = "1094.0000", std::string market = "odd")
{
    CasinoDiceResult r;
    r.BetId = "77";
    r.Market = std::move(market);
    r.D1 = d1;
    r.D2 = d2;
    r.Total = d1 + d2;
    r.Won = won;
    r.Multiplier = won ? multiplier : "0.0000";
    r.Payout = won ? (Platform::Decimal::Parse(multiplier) * Platform::Decimal(100)).ToString() : "0.0000";
    r.Balance = std::move(balance);
    return r;
}

inline CasinoDiceResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    CasinoDiceResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

inline CasinoDiceHistoryRow Past(std::string cellId, int32_t d1, int32_t d2, bool won, std::string multiplier)
{
    CasinoDiceHistoryRow row;
    row.BetId = "1";
    row.CellId = std::move(cellId);
    row.D1 = d1;
    row.D2 = d2;
    row.Won = won;
    row.Multiplier = std::move(multiplier);
    return row;
}

class CasinoDiceWorld : public Games::Testing::GameLayerWorld<CasinoDiceScreen, ScriptedClient>
{
protected:
    using GameLayerWorld::GameLayerWorld;

    // The layer with the screen on the scripted client, run until the table has started, with a
    // known balance of 1000 unless the case says otherwise.
    void Open(std::optional<std::string> balance = std::string("1000.0000"))
    {
        context.Feedback = feedback;
        OpenLayer();
        if (HasFatalFailure()) return;
        if (balance) client->AnswerBalance(*balance);
        Frame();
    }

    // Rolls, answers at once and runs past the beat and both landing staggers.
    void Roll(CasinoDiceResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(RevealMs() + 2 * FastMs() + 64);
    }

    [[nodiscard]] std::vector<Platform::Ui::Button*> BoardCells() const
    {
        return Root()->Query<Platform::Ui::Button>({}, "cd-screen__cell");
    }
    [[nodiscard]] Platform::Ui::Button* Cell(std::string_view name) const
    {
        return Root()->Q<Platform::Ui::Button>(name);
    }
    [[nodiscard]] Platform::Ui::Button* DistCell(int32_t total) const
    {
        return Root()
            ->Query<Platform::Ui::Button>({}, "cd-screen__dist-cell")
            .at(static_cast<std::size_t>(total - 2));
    }
    [[nodiscard]] std::size_t Pairs() const
    {
        return Root()->Query<Platform::Ui::Element>({}, "cd-screen__recent-pair").size();
    }
    [[nodiscard]] std::size_t SoundsOf(Client::Feel::GameSound sound) const
    {
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound ? 1 : 0;
        return n;
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::CasinoDice::Testing
