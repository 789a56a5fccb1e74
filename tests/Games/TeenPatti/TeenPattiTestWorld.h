#pragma once
// The Teen Patti screen's small world: an application on the manual clock (no sound, no app
// root, so every deal passes the sign-in gate) holding one game layer built from the shipped
// layout, with the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/TeenPatti/ITeenPattiClient.h"
#include "Games/TeenPatti/TeenPattiScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::TeenPatti::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public ITeenPattiClient
{
public:
    void Deal(const std::string& ante, std::function<void(TeenPattiView)> onResult) override
    {
        Deals.push_back(ante);
        PendingDeal = std::move(onResult);
    }
    void Act(const std::string& betId, const std::string& action,
             std::function<void(TeenPattiView)> onResult) override
    {
        Acts.emplace_back(betId, action);
        PendingAct = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void Read(const std::string& betId, std::function<void(TeenPattiView)> onResult) override
    {
        Reads.push_back(betId);
        PendingReads.push_back(std::move(onResult));
    }
    void RecentHands(int32_t limit, std::function<void(std::vector<TeenPattiHandRecord>)> onResult) override
    {
        HandsLimit = limit;
        PendingHands = std::move(onResult);
    }
    void RecentWins(std::function<void(TeenPattiWin)> onResult) override
    {
        PendingWins = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    // Each answers the one request of its kind that is waiting, once.
    void AnswerDeal(TeenPattiView view) { std::exchange(PendingDeal, nullptr)(std::move(view)); }
    void AnswerAct(TeenPattiView view) { std::exchange(PendingAct, nullptr)(std::move(view)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerRead(TeenPattiView view)
    {
        auto next = std::move(PendingReads.front());
        PendingReads.erase(PendingReads.begin());
        next(std::move(view));
    }

    std::vector<std::string> Deals;
    std::vector<std::pair<std::string, std::string>> Acts;
    std::vector<std::string> Reads;
    int BalanceAsks = 0;
    int32_t HandsLimit = 0;
    bool Disposed = false;
    std::function<void(TeenPattiView)> PendingDeal, PendingAct;
    std::vector<std::function<void(TeenPattiView)>> PendingReads;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<TeenPattiHandRecord>)> PendingHands;
    std::function<void(TeenPattiWin)> PendingWins;
};

// Views as the server's replies read.
inline TeenPattiView Decision(std::string betId = "41",
                              std::vector<std::optional<std::string>> player = {"As", "Kd", "Qh"},
                              bool canPlay = true, std::optional<std::string> bonus = std::nullopt)
{
    TeenPattiView v;
    v.BetId = std::move(betId);
    v.State = TeenPattiState::PlayerDecision;
    v.PlayerCards = std::move(player);
    v.DealerHidden = true;
    v.PlayerCategory = HandCategory::HighCard;
    v.AnteBonusKey = std::move(bonus);
    v.AnteStake = "100.0000";
    v.PlayCost = "100.0000";
    v.Balance = "900.0000";
    v.CanPlay = canPlay;
    v.Ante = {LegResult::NotPlaced, "100.0000", "0.0000", std::nullopt};
    v.Play = {LegResult::NotPlaced, "0.0000", "0.0000", std::nullopt};
    v.Bonus = v.Play;
    return v;
}

inline TeenPattiView Settled(HandResult result, std::string staked, std::string returned,
                             std::string betId = "41")
{
    TeenPattiView v = Decision(std::move(betId));
    v.State = TeenPattiState::Settled;
    v.DealerHidden = false;
    v.DealerCards = std::vector<std::optional<std::string>>{"Kh", "Kc", "9c"};
    v.DealerCategory = HandCategory::Pair;
    v.DealerQualifies = true;
    v.Result = result;
    v.Folded = result == HandResult::Folded;
    v.TotalStaked = std::move(staked);
    v.TotalReturned = std::move(returned);
    v.Multiplier = "0.0000";
    return v;
}

inline TeenPattiView Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    TeenPattiView v;
    v.Error = std::move(code);
    v.Message = std::move(message);
    return v;
}

class TeenPattiWorld : public Games::Testing::GameLayerWorld<TeenPattiScreen, ScriptedClient>
{
protected:
    TeenPattiWorld() = default;
    explicit TeenPattiWorld(std::shared_ptr<Platform::Ui::ITextMeasurer> measurer)
        : GameLayerWorld(std::move(measurer))
    {
    }

    // The layer with the screen on the scripted client, run until the table has started.
    void Open()
    {
        OpenLayer();
        if (HasFatalFailure()) return;
    }

    // How long a new hand's cards take to land, from the style's own durations.
    [[nodiscard]] int64_t DealMs(int cards) const
    {
        const auto ms = [](float v) { return static_cast<int64_t>(std::lround(v)); };
        return ms(motion->FastMs()) * cards + ms(motion->NormalMs()) + ms(motion->RevealMs());
    }
    [[nodiscard]] int64_t RevealMs() const { return static_cast<int64_t>(std::lround(motion->RevealMs())); }

    // Deals and answers with a decision view once its beat is in; the cards are left to land.
    void DealToDecision(TeenPattiView view = Decision())
    {
        Press("slip-action");
        ASSERT_FALSE(client->Deals.empty());
        client->AnswerDeal(std::move(view));
        Run(RevealMs() + 16);
        Run(DealMs(3) + 32);
    }
};

} // namespace Casino::Games::TeenPatti::Testing
