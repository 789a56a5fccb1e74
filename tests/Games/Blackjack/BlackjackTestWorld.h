#pragma once
// The blackjack screen's small world: an application on the manual clock (no sound, an offline
// context whose gate lets every deal pass) holding one game layer built from the shipped layout,
// with the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Games/Blackjack/BlackjackScreen.h"
#include "Games/Blackjack/IBlackjackClient.h"
#include "Games/support/GameLayerWorld.h"
#include "Json/JsonValue.h"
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

namespace Casino::Games::Blackjack::Testing {

struct ActCall
{
    std::string BetId;
    std::string Action;
    std::optional<std::string> Amount;
};

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IBlackjackClient
{
public:
    void Deal(const std::string& stake, std::function<void(BlackjackView)> onResult) override
    {
        Deals.push_back(stake);
        PendingDeal = std::move(onResult);
    }
    void Act(const std::string& betId, const std::string& action, const std::optional<std::string>& amount,
             std::function<void(BlackjackView)> onResult) override
    {
        Acts.push_back({betId, action, amount});
        PendingAct = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void Resume(std::function<void(BlackjackView)> onResult) override { PendingResume = std::move(onResult); }
    void History(int32_t limit, std::function<void(std::vector<Models::BetHistoryEntry>)> onResult) override
    {
        HistoryLimits.push_back(limit);
        PendingHistory = std::move(onResult);
    }
    void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override
    {
        PendingWins = std::move(onResult);
    }
    void Read(const std::string& betId, std::function<void(BlackjackView)> onResult) override
    {
        Reads.push_back(betId);
        PendingRead = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerDeal(BlackjackView view) { std::exchange(PendingDeal, nullptr)(std::move(view)); }
    void AnswerAct(BlackjackView view) { std::exchange(PendingAct, nullptr)(std::move(view)); }
    void AnswerRead(BlackjackView view) { std::exchange(PendingRead, nullptr)(std::move(view)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerResume(BlackjackView view) { std::exchange(PendingResume, nullptr)(std::move(view)); }
    void AnswerHistory(std::vector<Models::BetHistoryEntry> rows)
    {
        std::exchange(PendingHistory, nullptr)(std::move(rows));
    }

    std::vector<std::string> Deals;
    std::vector<ActCall> Acts;
    std::vector<std::string> Reads;
    std::vector<int32_t> HistoryLimits;
    int BalanceAsks = 0;
    bool Disposed = false;
    std::function<void(BlackjackView)> PendingDeal, PendingAct, PendingRead, PendingResume;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<Models::BetHistoryEntry>)> PendingHistory;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
};

// A hand as the server's replies read.
inline BlackjackHand Hand(CardTexts cards, int32_t total, HandOutcome outcome = HandOutcome::Live,
                          std::string stake = "100.0000")
{
    BlackjackHand h;
    h.Cards = std::move(cards);
    h.Total = total;
    h.Outcome = outcome;
    h.Stake = std::move(stake);
    h.IsBust = outcome == HandOutcome::Bust;
    h.IsBlackjack = outcome == HandOutcome::Blackjack;
    return h;
}

// The player acting on hand `active` of these hands, with every move allowed on it.
inline BlackjackView Acting(std::vector<BlackjackHand> hands, int32_t active = 0, std::string betId = "31",
                            CardTexts dealer = {"5d"})
{
    BlackjackView v;
    v.BetId = std::move(betId);
    v.State = BlackjackState::PlayerActing;
    v.Dealer.Cards = std::move(dealer);
    v.Dealer.HoleCardDown = v.Dealer.Cards.size() < 2;
    v.Dealer.Total = 5;
    if (active >= 0 && static_cast<std::size_t>(active) < hands.size()) {
        BlackjackHand& h = hands[static_cast<std::size_t>(active)];
        h.CanHit = h.CanStand = h.CanDouble = true;
    }
    v.Hands = std::move(hands);
    v.ActiveHand = active;
    v.Stake = "100.0000";
    v.Balance = "900.0000";
    return v;
}

inline BlackjackView Opening(std::string betId = "31")
{
    return Acting({Hand({"9s", "7h"}, 16)}, 0, std::move(betId));
}

inline BlackjackView SettledView(std::string staked, std::string returned, HandOutcome outcome,
                                 std::string multiplier = "0.0000", std::string betId = "31")
{
    BlackjackView v = Acting({Hand({"Ts", "9h"}, 19, outcome)}, -1, std::move(betId), {"5d", "Kc", "3s"});
    v.State = BlackjackState::Settled;
    v.Dealer.Total = 18;
    v.TotalStaked = std::move(staked);
    v.TotalReturned = std::move(returned);
    v.SettlementMultiplier = std::move(multiplier);
    return v;
}

inline BlackjackView Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    BlackjackView v;
    v.Error = std::move(code);
    v.Message = std::move(message);
    return v;
}

// A history row as the server lists it.
inline Models::BetHistoryEntry Row(int64_t id, const char* status, const char* stake, const char* payout,
                                   const char* multiplier, const char* view = "null")
{
    std::string json = std::string(R"({"betId":)") + std::to_string(id) +
                       R"(,"gameSlug":"blackjack","status":")" + status + R"(","stake":")" + stake + R"(")";
    if (payout != nullptr) json += std::string(R"(,"payout":")") + payout + R"(")";
    if (multiplier != nullptr) json += std::string(R"(,"multiplier":")") + multiplier + R"(")";
    if (std::string(status) != "open") json += R"(,"settledAt":"2026-12-01T10:00:00Z")";
    json += std::string(R"(,"selection":{"view":)") + view + "}}";
    return Models::BetHistoryEntry::FromJson(Net::JsonValue::Parse(json));
}

class BlackjackWorld : public Games::Testing::GameLayerWorld<BlackjackScreen, ScriptedClient>
{
protected:
    BlackjackWorld() = default;
    explicit BlackjackWorld(std::shared_ptr<Platform::Ui::ITextMeasurer> measurer)
        : GameLayerWorld(std::move(measurer))
    {
    }

    // The layer with the screen on the scripted client, run until the table has started.
    void Open()
    {
        OpenLayer();
        if (HasFatalFailure()) return;
    }

    [[nodiscard]] int Cards(std::string_view row, bool faceDown) const
    {
        int n = 0;
        for (auto* card : Find(row)->Query<Table::PlayingCardElement>())
            if (card->FaceDown() == faceDown) ++n;
        return n;
    }

    // How long a row whose `fresh` cards are all new takes to land them.
    [[nodiscard]] int64_t LandMs(int fresh) const
    {
        return Ms(motion->FastMs()) * fresh + Ms(motion->NormalMs()) + Ms(motion->RevealMs());
    }

    // Deals and answers with the view once its beat is in, then lets the cards land.
    void DealTo(BlackjackView view)
    {
        Press("slip-action");
        ASSERT_FALSE(client->Deals.empty());
        client->AnswerDeal(std::move(view));
        Run(RevealMs() + 16);
        // A settled view may bring three new dealer cards.
        Run(LandMs(3) + 32);
    }
    // A step answered once its beat is in, its cards landed.
    void StepTo(std::string_view button, BlackjackView view)
    {
        Press(button);
        ASSERT_TRUE(client->PendingAct);
        client->AnswerAct(std::move(view));
        Run(RevealMs() + 16);
        Run(LandMs(3) + 32);
    }
};

} // namespace Casino::Games::Blackjack::Testing
