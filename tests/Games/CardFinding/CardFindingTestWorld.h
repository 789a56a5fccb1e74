#pragma once
// The Card Finding screen's small world: an application on the manual clock (no sound, no app
// root, so every bet passes the sign-in gate) holding one game layer built from the shipped
// layout, with the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Games/CardFinding/ICardFindingClient.h"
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

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::CardFinding::Testing {

struct SentBet
{
    std::string Stake;
    int32_t Layout = 0;
    std::vector<int32_t> Picks;
};

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public ICardFindingClient
{
public:
    void PlaceBet(const std::string& stake, int32_t layout, std::span<const int32_t> picks,
                  std::function<void(CardFindingResult)> onResult) override
    {
        Bets.push_back({stake, layout, std::vector<int32_t>(picks.begin(), picks.end())});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override
    {
        ++WinsAsks;
        PendingWins = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(CardFindingResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerWins(std::vector<Models::FeedWinEvent> wins)
    {
        std::exchange(PendingWins, nullptr)(std::move(wins));
    }

    std::vector<SentBet> Bets;
    int BalanceAsks = 0;
    int WinsAsks = 0;
    bool Disposed = false;
    std::function<void(CardFindingResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
};

// A settled answer as the server's reply reads: the multiplier and payout on a stake of 100.
inline CardFindingResult Answer(int32_t layout, std::vector<int32_t> picks, int32_t prize,
                                std::string multiplier, std::string balance = "900.0000")
{
    CardFindingResult r;
    r.BetId = "77";
    r.Layout = layout;
    r.Picks = std::move(picks);
    r.Prize = prize;
    r.Won = prize >= 0 && std::find(r.Picks.begin(), r.Picks.end(), prize) != r.Picks.end();
    r.Multiplier = r.Won ? multiplier : "0.0000";
    r.Payout = r.Won ? (Platform::Decimal::Parse(multiplier) * Platform::Decimal(100)).ToString() : "0.0000";
    r.Balance = std::move(balance);
    return r;
}

inline CardFindingResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    CardFindingResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class CardFindingWorld : public Games::Testing::GameLayerWorld<CardFindingScreen, ScriptedClient>
{
protected:
    using GameLayerWorld::GameLayerWorld;

    // The layer with the screen on the scripted client, run until the table has started. The
    // screen's balance trust is the world's flag, so a case may lose trust at any time.
    void Open()
    {
        context.BalanceTrusted = [this] { return balanceTrusted; };
        OpenLayer();
        if (HasFatalFailure()) return;
        Frame();
    }

    bool balanceTrusted = true;

    // The board's cards in position order.
    [[nodiscard]] std::vector<Platform::Ui::Button*> Cards() const
    {
        return Find("grid")->Query<Platform::Ui::Button>({}, "cf-screen__card");
    }
    [[nodiscard]] Platform::Ui::Button* Card(std::size_t i) const { return Cards().at(i); }
    void Tap(std::size_t i) const { Card(i)->Clicked.Raise(); }
    [[nodiscard]] bool CardHas(std::size_t i, std::string_view cls) const { return Card(i)->HasClass(cls); }
    // How many cards carry the class.
    [[nodiscard]] std::size_t Count(std::string_view cls) const
    {
        std::size_t n = 0;
        for (auto* card : Cards())
            n += card->HasClass(cls) ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::vector<Platform::Ui::Button*> Chips() const
    {
        return Find("rail-items")->Query<Platform::Ui::Button>({}, "cf-screen__rail-item");
    }

    [[nodiscard]] static int64_t Whole(float ms) { return std::max<int64_t>(1, std::lround(ms)); }
    [[nodiscard]] int64_t FastMs() const { return Whole(motion->FastMs()); }
    [[nodiscard]] int64_t NormalMs() const { return Whole(motion->NormalMs()); }
    [[nodiscard]] int64_t RevealMs() const { return Whole(motion->RevealMs()); }
    // From the reply's application to the settlement of a board of this many cards.
    [[nodiscard]] int64_t TurnMs(int32_t cards) const
    {
        const int32_t wave = cards <= 10 ? 1 : cards <= 20 ? 2 : 8;
        const int64_t waves = (cards + wave - 1) / wave;
        return (waves - 1) * FastMs() + FastMs() / 2 + FastMs();
    }

    // Names the positions, bets, answers at once and runs past the beat and the turn to the
    // settlement.
    void Play(CardFindingResult result, std::vector<int32_t> picks = {})
    {
        for (int32_t p : picks)
            Tap(static_cast<std::size_t>(p));
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        const int32_t cards = static_cast<int32_t>(Cards().size());
        client->AnswerBet(std::move(result));
        // Each chained wave timer may fire up to a frame late.
        Run(RevealMs() + TurnMs(std::max(cards, 52)) + 16 * 8 + 64);
    }
};

} // namespace Casino::Games::CardFinding::Testing
