#pragma once
// The video poker screen's small world: an application on the manual clock (no sound, no app
// root, so every deal passes the sign-in gate) holding one game layer built from the shipped
// layout, with the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/VideoPoker/IVideoPokerClient.h"
#include "Games/VideoPoker/VideoPokerScreen.h"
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

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::VideoPoker::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IVideoPokerClient
{
public:
    void Deal(const std::string& stake, std::function<void(VpView)> onResult) override
    {
        Deals.push_back(stake);
        PendingDeal = std::move(onResult);
    }
    void Draw(const std::string& betId, const std::vector<bool>& holds,
              std::function<void(VpView)> onResult) override
    {
        Draws.emplace_back(betId, holds);
        PendingDraw = std::move(onResult);
    }
    void CheckOpen(std::function<void(VpView)> onOpen) override { PendingOpen = std::move(onOpen); }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override
    {
        PendingBounds = std::move(onBounds);
    }
    void RecentWins(std::function<void(const std::vector<Models::FeedWinEvent>&)> onWins) override
    {
        ++WinsAsks;
        PendingWins = std::move(onWins);
    }
    void Dispose() override { Disposed = true; }

    void AnswerDeal(VpView view) { std::exchange(PendingDeal, nullptr)(std::move(view)); }
    void AnswerDraw(VpView view) { std::exchange(PendingDraw, nullptr)(std::move(view)); }
    void AnswerOpen(VpView view) { std::exchange(PendingOpen, nullptr)(std::move(view)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerBounds(const std::string& min, const std::string& max)
    {
        std::exchange(PendingBounds, nullptr)(min, max);
    }
    void AnswerWins(const std::vector<Models::FeedWinEvent>& wins)
    {
        std::exchange(PendingWins, nullptr)(wins);
    }

    std::vector<std::string> Deals;
    std::vector<std::pair<std::string, std::vector<bool>>> Draws;
    int BalanceAsks = 0;
    int WinsAsks = 0;
    bool Disposed = false;
    std::function<void(VpView)> PendingDeal, PendingDraw, PendingOpen;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(const std::vector<Models::FeedWinEvent>&)> PendingWins;
};

// Views as the server's replies read.
inline VpView Dealt(VpCards cards = {"Kh", "Kd", "4c", "7s", "9d"}, std::string betId = "42",
                    std::optional<std::string> dealtCategory = std::string("nothing"))
{
    VpView v;
    v.BetId = std::move(betId);
    v.State = VpState::Holding;
    v.Phase = "holding";
    v.Variant = "9/6";
    v.Dealt = std::move(cards);
    v.DealtCategory = std::move(dealtCategory);
    v.Stake = "20.0000";
    v.Balance = "980.0000";
    return v;
}

inline VpView Drawn(std::optional<std::string> category, std::optional<std::string> multiplier,
                    std::optional<std::string> payout, std::string balance = "1020.0000")
{
    VpView v = Dealt();
    v.State = VpState::Settled;
    v.Phase = "settled";
    v.Final = VpCards{"Kh", "Kd", "Ks", "2c", "3d"};
    v.DrawPile = VpCards{"Ks", "2c", "3d", "8h", "Tc"};
    v.Category = category;
    const bool pays = multiplier && *multiplier != "0.0000";
    v.PayoutKey = pays ? category : std::nullopt;
    v.Multiplier = std::move(multiplier);
    v.Payout = std::move(payout);
    v.Balance = std::move(balance);
    return v;
}

inline VpView Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    VpView v;
    v.Error = std::move(code);
    v.Message = std::move(message);
    return v;
}

class VideoPokerWorld : public Games::Testing::GameLayerWorld<VideoPokerScreen, ScriptedClient>
{
protected:
    // The layer with the screen on the scripted client, run until the machine has started.
    void Open()
    {
        OpenLayer();
        if (HasFatalFailure()) return;
    }

    // From a draw's reply to its settlement: the card motion, then the settle.
    [[nodiscard]] int64_t SettleMs() const { return Ms(motion->NormalMs()) + 7 * Ms(motion->FastMs()); }

    // Deals and lands the answer once its beat is in.
    void DealTo(VpView view = Dealt())
    {
        Press("slip-action");
        ASSERT_FALSE(client->Deals.empty());
        client->AnswerDeal(std::move(view));
        Run(RevealMs() + 32);
    }
    // Draws and runs until the settlement is painted.
    void DrawTo(VpView view)
    {
        Press("slip-action");
        ASSERT_FALSE(client->Draws.empty());
        client->AnswerDraw(std::move(view));
        Run(RevealMs() + SettleMs() + 64);
    }
    // The balance's first answer.
    void KnowBalance(const std::string& wire = "1000.0000") { client->AnswerBalance(wire); }
};

} // namespace Casino::Games::VideoPoker::Testing
