#pragma once
// The limbo screen's small world: one game layer built from the shipped layout on the manual clock
// (no app root, so every bet passes the sign-in gate), its feedback recorded, and the screen on a
// scripted client whose answers the test hands out when it likes.

#include "Games/Limbo/ILimboClient.h"
#include "Games/Limbo/LimboKeypad.h"
#include "Games/Limbo/LimboScreen.h"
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

namespace Casino::Games::Limbo::Testing {

struct SentBet
{
    std::string Stake;
    std::string Target;
};

class ScriptedClient final : public ILimboClient
{
public:
    void Quote(const std::string& target, std::function<void(LimboQuote)> onResult) override
    {
        Quotes.push_back(target);
        PendingQuotes.push_back(std::move(onResult));
    }
    void PlaceBet(const std::string& stake, const std::string& target,
                  std::function<void(LimboResult)> onResult) override
    {
        Bets.push_back({stake, target});
        PendingBet = std::move(onResult);
    }
    void History(int32_t limit, std::function<void(std::vector<LimboResult>)> onResult) override
    {
        HistoryLimit = limit;
        PendingHistory = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        PendingBalance = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(LimboResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    // Answers the quote asked i-th (0 the first) with a maximum stake.
    void AnswerQuote(std::size_t i, std::string maxStake)
    {
        LimboQuote quote;
        quote.Target = Quotes.at(i);
        quote.MinStake = "10.0000";
        quote.MaxStake = std::move(maxStake);
        PendingQuotes.at(i)(quote);
    }

    std::vector<std::string> Quotes;
    std::vector<std::function<void(LimboQuote)>> PendingQuotes;
    std::vector<SentBet> Bets;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(LimboResult)> PendingBet;
    std::function<void(std::vector<LimboResult>)> PendingHistory;
    std::function<void(const std::string&)> PendingBalance;
};

// A settled draw as the client reads it, on a stake of 100 at a target: a win pays stake x target.
inline LimboResult Draw(std::string x, const std::string& target,
                        std::optional<std::string> balance = "900.0000")
{
    LimboResult r;
    r.BetId = "12";
    r.Target = target;
    const Platform::Decimal drawn = Platform::Decimal::Parse(x);
    const Platform::Decimal aim = Platform::Decimal::Parse(target);
    r.Won = drawn >= aim;
    r.X = std::move(x);
    r.Multiplier = r.Won ? target : "0.0000";
    r.Payout = r.Won ? (aim * Platform::Decimal(100)).ToString() : "0.0000";
    r.Balance = balance.value_or("");
    return r;
}

inline LimboResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    LimboResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class LimboWorld : public Games::Testing::GameLayerWorld<LimboScreen, ScriptedClient>
{
protected:
    using Kind = Games::Testing::RecordingFeedback::Kind;

    // Opens the table; a balance of none leaves the wallet read unanswered.
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        context.Feedback = feedback;
        OpenLayer();
        if (HasFatalFailure()) return;
        screen->SetBurstScatter([] { return 0.5; });
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }

    [[nodiscard]] int64_t SlowMs() const { return Ms(motion->SlowMs()); }
    [[nodiscard]] int64_t CelebrateMs() const { return Ms(motion->CelebrateMs()); }

    void PressKey(std::string_view key)
    {
        ASSERT_NE(screen->Keypad(), nullptr);
        ASSERT_NE(screen->Keypad()->Key(key), nullptr) << key;
        screen->Keypad()->Key(key)->Clicked.Raise();
    }
    void TypeTarget(std::string_view keys)
    {
        Press("target-set");
        for (char c : keys)
            PressKey(std::string(1, c));
    }
    void ConfirmKeypad() { screen->Keypad()->ConfirmButton()->Clicked.Raise(); }

    [[nodiscard]] std::size_t Count(Kind kind, Client::Feel::GameSound sound = {}) const
    {
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == kind && (kind != Kind::Sound || cue.Sound == sound) ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::size_t Pulses(int strength) const
    {
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == Kind::Pulse && cue.Strength == strength ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::size_t Sparks(std::string_view cls) const
    {
        return Find("rocket-host")->Query<Platform::Ui::Element>({}, cls).size();
    }

    // Frames until the bet in flight has landed (or failed), and no further.
    void RunUntilLanded()
    {
        for (int i = 0; i < 400 && screen->State() == LimboBetState::Rolling; ++i)
            Frame();
        ASSERT_NE(screen->State(), LimboBetState::Rolling) << "the climb never landed";
    }

    // Rolls, answers at once and runs past the beat and the whole climb.
    void Play(LimboResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(RevealMs() + CelebrateMs() + 64);
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::Limbo::Testing
