/*
 * Parks the callback of every request the screen makes, so a test can look at the screen between
 * the question and the answer. PoolWorld opens the layer, presses elements by name and reads back
 * what was laid out, while ScriptedClient holds the sent bets and the waiting callbacks, and Drawn
 * and Refused build replies to hand it. A test calls Open first, then chooses a market and balls,
 * then either calls Play or presses and answers by hand. The feedback recorder is shared with the
 * layer through the context, so its cues include those raised while opening.
 */
#pragma once
// The Pool Number screen's small world: one game layer built from the shipped layout on the manual
// clock (no app root, so every bet passes the sign-in gate), its feedback recorded, and the screen
// on a scripted client whose answers the test hands out when it likes.

#include "Games/PoolNumber/IPoolNumberClient.h"
#include "Games/PoolNumber/PoolNumberScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::PoolNumber::Testing {

struct SentBet
{
    std::string Stake;
    std::string Market;
    std::vector<int32_t> Numbers;
};

class ScriptedClient final : public IPoolNumberClient
{
public:
    // There is one slot per kind of request: a second bet sent before the first is answered
    // replaces its callback, which is then dropped uncalled, though Bets keeps both.
    void PlaceBet(const std::string& stake, const std::string& market, const std::vector<int32_t>& numbers,
                  std::function<void(PoolNumberResult)> onResult) override
    {
        Bets.push_back({stake, market, numbers});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        // No counter is kept here; a non-empty PendingBalance is the one sign that the wallet was
        // read.
        PendingBalance = std::move(onResult);
    }
    void History(int32_t limit, std::function<void(std::vector<PoolDraw>)> onResult) override
    {
        HistoryLimits.push_back(limit);
        PendingHistory = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<PoolSocialWin>)> onResult) override
    {
        ++WinsAsked;
        PendingWins = std::move(onResult);
    }
    // Raises the flag and leaves the waiting callbacks in place, so a test can still deliver a
    // reply after disposal.
    void Dispose() override { Disposed = true; }

    // The slot is emptied before the callback runs, so a callback that bets again at once parks
    // its new callback without losing it. With nothing pending the call throws
    // std::bad_function_call.
    void AnswerBet(PoolNumberResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<SentBet> Bets;
    std::vector<int32_t> HistoryLimits;
    int32_t WinsAsked = 0;
    bool Disposed = false;
    std::function<void(PoolNumberResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<PoolDraw>)> PendingHistory;
    std::function<void(std::vector<PoolSocialWin>)> PendingWins;
};

// A settled answer as the server's reply reads.
inline PoolNumberResult Drawn(std::string market, std::vector<int32_t> numbers, std::vector<int32_t> drawn,
                              bool won, std::string multiplier = "0.0000", std::string payout = "0.0000",
                              std::string balance = "900.0000")
{
    // The defaults describe a lost bet, so a winning answer needs its own multiplier and payout as
    // well as won.
    PoolNumberResult r;
    r.BetId = "12";
    r.Market = std::move(market);
    r.Numbers = std::move(numbers);
    r.Drawn = std::move(drawn);
    r.Won = won;
    r.Multiplier = std::move(multiplier);
    r.Payout = std::move(payout);
    r.Balance = std::move(balance);
    return r;
}

inline PoolNumberResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    PoolNumberResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class PoolWorld : public Games::Testing::GameLayerWorld<PoolNumberScreen, ScriptedClient>
{
protected:
    // Opens the table; the wallet read is answered with balance unless it is none (unknown).
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        // Set before the layer opens, so that opening already sees the recorder.
        context.Feedback = feedback;
        OpenLayer();
        // A fatal failure inside OpenLayer returns from that function alone; without this check
        // the lines below would go on with a layer that did not open.
        if (HasFatalFailure()) return;
        // With no balance given the callback stays parked, and a test can answer it later.
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }

    void Pick(std::initializer_list<int32_t> balls) const
    {
        for (const int32_t ball : balls)
            Press("well-" + std::to_string(ball));
    }
    void Choose(std::string_view market) const { Press("market-" + std::string(market)); }

    // Bets on what is on show, answers at once and runs past the beat and every landing.
    void Play(PoolNumberResult result)
    {
        Press("slip-action");
        // ASSERT leaves Play but not the calling test, which carries on unless it checks for a
        // fatal failure.
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        // One landing for each of the three balls after the reveal beat, plus two seconds of
        // slack.
        Run(RevealMs() + 3 * FastMs() + 2000);
    }

    [[nodiscard]] std::vector<Platform::Ui::Element*> Cells() const
    {
        return Find("chute-row")->Query<Platform::Ui::Element>({}, "pn-screen__drawn-cell");
    }
    [[nodiscard]] std::vector<Platform::Ui::Label*> Caps() const
    {
        return Find("chute-caps")->Query<Platform::Ui::Label>({}, "pn-screen__cap");
    }
    [[nodiscard]] std::string Face(std::size_t cell) const
    {
        const auto* label = Cells().at(cell)->Q<Platform::Ui::Label>({}, "pn-screen__ball-face");
        return label != nullptr ? label->Text() : "<none>";
    }
    [[nodiscard]] std::size_t Count(Games::Testing::RecordingFeedback::Kind kind,
                                    Client::Feel::GameSound sound) const
    {
        // The sound argument matters only when the kind is Sound; for other kinds it is ignored
        // and every cue of that kind counts.
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == kind &&
                         (kind != Games::Testing::RecordingFeedback::Kind::Sound || cue.Sound == sound)
                     ? 1
                     : 0;
        return n;
    }
    [[nodiscard]] std::vector<float> Volumes(Client::Feel::GameSound sound) const
    {
        std::vector<float> volumes;
        for (const auto& cue : feedback->Cues)
            if (cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound)
                volumes.push_back(cue.Volume);
        return volumes;
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::PoolNumber::Testing
