/*
 * The client answers nothing by itself: a request parks its callback in a slot, one per kind of
 * question, and the screen waits until the test calls that slot. A usual run is Open, which builds
 * the layer and answers the balance, then Play, which presses the bet button, hands a result to
 * the parked callback and moves the clock on. The result builders supply the answers, and the
 * recorder shared with the layer's context keeps the cues that Count adds up.
 */
#pragma once
// The heads or tails screen's small world: one game layer built from the shipped layout on the
// manual clock (no app root, so every bet passes the sign-in gate), its feedback recorded, and the
// screen on a scripted client whose answers the test hands out when it likes.

#include "Games/HeadTail/HeadTailScreen.h"
#include "Games/HeadTail/IHeadTailClient.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::HeadTail::Testing {

struct SentBet
{
    std::string Stake;
    std::vector<std::string> Calls;
};

class ScriptedClient final : public IHeadTailClient
{
public:
    void PlaceBet(const std::string& stake, const std::vector<std::string>& calls,
                  std::function<void(HeadTailResult)> onResult) override
    {
        // Bets keeps growing while PendingBet holds just the newest callback, so a second bet
        // before an answer replaces the first one's callback but still shows in the list.
        Bets.push_back({stake, calls});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        PendingBalance = std::move(onResult);
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override
    {
        PendingBounds = std::move(onBounds);
    }
    void History(int32_t limit, std::function<void(std::vector<HeadTailPast>)> onResult) override
    {
        HistoryLimit = limit;
        PendingHistory = std::move(onResult);
    }
    void RecentWin(std::function<void(HeadTailWin)> onWin) override { PendingWin = std::move(onWin); }
    void Dispose() override { Disposed = true; }

    // The slot is emptied before the callback runs, so a bet placed from inside the callback can
    // park its own without being wiped afterwards. A bet must be pending: calling an empty
    // std::function throws.
    void AnswerBet(HeadTailResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<SentBet> Bets;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(HeadTailResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(std::vector<HeadTailPast>)> PendingHistory;
    std::function<void(HeadTailWin)> PendingWin;
};

// A settled answer as the server's reply reads, on a stake of 100.
inline HeadTailResult Answer(std::vector<std::string> calls, std::vector<std::string> flips, bool won,
                             std::string multiplier = "0.0000", std::string balance = "900.0000")
{
    HeadTailResult r;
    r.BetId = "12";
    r.Calls = std::move(calls);
    r.Flips = std::move(flips);
    r.Won = won;
    r.Multiplier = won ? multiplier : "0.0000";
    // The payout follows from the fixed stake of 100: a win at "1.9600" pays 196. A loss reads
    // zero for multiplier and payout, whatever multiplier was passed in.
    r.Payout = won ? (Platform::Decimal::Parse(multiplier) * Platform::Decimal(100)).ToString() : "0.0000";
    r.Balance = std::move(balance);
    return r;
}

inline HeadTailResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    HeadTailResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class HeadTailWorld : public Games::Testing::GameLayerWorld<HeadTailScreen, ScriptedClient>
{
protected:
    // Passing std::nullopt leaves the balance question unanswered, for tests of a screen that does
    // not know its balance.
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        context.Feedback = feedback;
        OpenLayer();
        // A fatal assertion inside OpenLayer returns from that function alone, so without this
        // check the next line could use a client that was never set.
        if (HasFatalFailure()) return;
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }

    [[nodiscard]] std::vector<Platform::Ui::Button*> Coins() const
    {
        return Find("coins")->Query<Platform::Ui::Button>({}, "ht-screen__coin");
    }
    [[nodiscard]] std::string States() const
    {
        std::string all;
        for (int32_t i = 0; i < screen->ProbeCoinCount(); ++i)
            all += (i > 0 ? " | " : "") + screen->ProbeCoinState(i);
        return all;
    }
    // The sound argument counts only when kind is Sound; for other kinds a cue matches on its kind
    // alone.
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

    // Bets on the run on show, answers at once and runs past the beat and every landing.
    void Play(HeadTailResult result)
    {
        Press("slip-action");
        // The assertion leaves Play but not the calling test, so a caller that must stop on a
        // missing bet has to check for the failure itself.
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(RevealMs() + 11 * FastMs() + 64);
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::HeadTail::Testing
