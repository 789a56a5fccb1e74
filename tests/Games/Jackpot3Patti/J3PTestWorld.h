#pragma once
// The Jackpot 3 Patti screen's small world: an application on the manual clock (no sound, no app
// root, so every deal passes the sign-in gate) holding one game layer built from the shipped
// layout, with the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Games/Jackpot3Patti/IJackpot3PattiClient.h"
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Models/Currencies.h"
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
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Jackpot3Patti::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IJackpot3PattiClient
{
public:
    void PlaceBet(const std::string& stake, std::function<void(J3PResult)> onResult) override
    {
        Bets.push_back(stake);
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<J3PSocialWin>)> onResult) override
    {
        ++WinsAsks;
        PendingWins = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(J3PResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerWins(std::vector<J3PSocialWin> wins) { std::exchange(PendingWins, nullptr)(std::move(wins)); }

    std::vector<std::string> Bets;
    int BalanceAsks = 0;
    int WinsAsks = 0;
    bool Disposed = false;
    std::function<void(J3PResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<J3PSocialWin>)> PendingWins;
};

// A settled hand as the client reads the server's reply.
inline J3PResult Hand(std::vector<std::optional<std::string>> cards, std::string category, bool won,
                      std::string multiplier, std::string payout, std::string balance = "600.0000")
{
    J3PResult r;
    r.BetId = "7";
    r.Cards = std::move(cards);
    r.Category = category;
    if (won) r.PayoutKey = category;
    r.Won = won;
    r.Multiplier = std::move(multiplier);
    r.Payout = std::move(payout);
    r.Balance = std::move(balance);
    r.SeedHash = std::string(64, 'a');
    r.Nonce = "3";
    return r;
}
inline J3PResult Pair()
{
    return Hand({"Ah", "Ad", "4s"}, "pair", true, "2.0000", "200.0000", "600.0000");
}
inline J3PResult HighCard()
{
    return Hand({"2h", "7d", "9s"}, "high_card", false, "0.0000", "0.0000", "400.0000");
}
inline J3PResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    J3PResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class J3PWorld : public Games::Testing::GameLayerWorld<Jackpot3PattiScreen, ScriptedClient>
{
protected:
    // The layer with the screen on the scripted client, run until the table has started. The
    // screen's balance trust is the world's flag, so a case may lose trust at any time.
    void Open()
    {
        context.BalanceTrusted = [this] { return balanceTrusted; };
        OpenLayer();
        if (HasFatalFailure()) return;
    }

    bool balanceTrusted = true;

    [[nodiscard]] std::vector<Table::PlayingCardElement*> Cards() const
    {
        return Find("hand")->Query<Table::PlayingCardElement>();
    }
    [[nodiscard]] static int64_t Whole(float ms) { return std::max<int64_t>(1, std::lround(ms)); }
    [[nodiscard]] int64_t FastMs() const { return Whole(motion->FastMs()); }
    [[nodiscard]] int64_t RevealMs() const { return Whole(motion->RevealMs()); }
    // From the reply's application to the settlement: the last card's start, its charge and flip.
    [[nodiscard]] int64_t SettleMs() const { return 2 * FastMs() + RevealMs() + FastMs(); }

    // Deals, answers at once and runs past the beat and the reveal to the settlement.
    void Play(J3PResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent";
        client->AnswerBet(std::move(result));
        Run(RevealMs() + SettleMs() + 64);
    }
};

} // namespace Casino::Games::Jackpot3Patti::Testing
