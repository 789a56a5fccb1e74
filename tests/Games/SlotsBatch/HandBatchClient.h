/*
 * Puts a slot machine screen under a test's full control by standing in for its client. The
 * screen's requests land in HandBatchClient as stored callbacks; Spun, Refused and Line build the
 * replies, and BatchWorld presses the button, hands a reply over and runs the clock until the
 * reels have landed. The order is Open first, then KnowBalance where a balance matters, then Spin
 * or Play. Waits are computed from the same motion timings the world holds, so they follow a
 * change of those timings.
 */
#pragma once

// A themed machine's screen over a client the test drives by hand: every request is kept with its
// callback and answered when the test likes, in the shipped layout on the manual clock.

#include "Games/SlotsBatch/ISlotsBatchClient.h"
#include "Games/SlotsBatch/SlotsBatchScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::SlotsBatch::Testing {

// There is one slot per kind of request: a second request of the same kind replaces the callback
// still waiting. Stakes and WinsAsked keep the history that the slots lose.
class HandBatchClient final : public ISlotsBatchClient
{
public:
    void PlaceBet(const std::string& stake, std::function<void(SlotsBatchResult)> onResult) override
    {
        Stakes.push_back(stake);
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
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) override
    {
        ++WinsAsked;
        PendingWins = std::move(onWins);
    }
    // Pending callbacks are kept on disposal, so a test can still answer one afterwards and see
    // what the screen does with a late reply.
    void Dispose() override { Disposed = true; }

    // The slot is emptied before the callback runs. If the callback places another bet, the new
    // one is stored and survives; clearing afterwards would wipe it. Calling this with no bet
    // pending throws std::bad_function_call.
    void AnswerBet(SlotsBatchResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<std::string> Stakes;
    int WinsAsked = 0;
    bool Disposed = false;
    std::function<void(SlotsBatchResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
};

// Symbols and key stay at their defaults; a test that reads them has to set them itself.
inline SlotsBatchLine Line(int32_t line, std::vector<int32_t> rows, std::string category,
                           std::string multiplier)
{
    SlotsBatchLine l;
    l.Line = line;
    l.Rows = std::move(rows);
    l.Category = std::move(category);
    l.Multiplier = std::move(multiplier);
    return l;
}

// A whole spin of this machine's strip at stops 0, 0, 0, paying multiplier.
inline SlotsBatchResult Spun(const SlotsMachine& machine, std::string multiplier = "0.0000",
                             std::string payout = "0.0000", std::string balance = "1000.0000")
{
    // All three reels show strip places 0, 1 and 2, which agrees with the stops. Lines, scatter
    // and bonus are left unset even for a paying multiplier, so a test of those adds them to the
    // result.
    SlotsBatchResult r;
    r.BetId = "7";
    r.Machine = machine.MachineId;
    r.Stops = {0, 0, 0};
    for (int reel = 0; reel < 3; ++reel)
        r.Window.push_back({machine.Strip[0], machine.Strip[1], machine.Strip[2]});
    r.Multiplier = std::move(multiplier);
    r.Payout = std::move(payout);
    r.Balance = std::move(balance);
    return r;
}

inline SlotsBatchResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    SlotsBatchResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

// TScreen is the machine's screen; the members of the base are reached through this-> because the
// base depends on that parameter.
template <class TScreen> class BatchWorld : public Games::Testing::GameLayerWorld<TScreen, HandBatchClient>
{
protected:
    using Base = Games::Testing::GameLayerWorld<TScreen, HandBatchClient>;

    // The assignment is in the body because feedback is initialised after the base; by then it
    // holds a live recorder that the context shares.
    BatchWorld() { this->context.Feedback = feedback; }

    void Open()
    {
        this->OpenLayer();
        // An ASSERT inside a helper leaves that helper alone, so a failed opening has to be
        // noticed here before a frame is run on it.
        if (this->HasFatalFailure()) return;
        this->Frame();
    }
    void KnowBalance(const std::string& wire)
    {
        // The answer uses the request up: a second call fails here unless the screen has asked for
        // its balance again.
        ASSERT_TRUE(this->client->PendingBalance);
        std::exchange(this->client->PendingBalance, nullptr)(wire);
        this->Frame();
    }
    [[nodiscard]] const SlotsMachine& Machine() const { return this->screen->Machine(); }
    [[nodiscard]] SlotsLantern::SlotsStopSchedule Schedule() const
    {
        return SlotsLantern::SlotsStopSchedule::From(*this->motion, 3);
    }
    // From the tap through the beat, the reply and the landing, to the continuation.
    void Spin(SlotsBatchResult result)
    {
        this->Press("slip-action");
        ASSERT_TRUE(this->client->PendingBet) << "no spin sent: " << this->Text("slip-error");
        // The reply is given before the clock moves, so the run below has to cover the reveal beat
        // as well as the reel stops, plus 32 ms of margin.
        this->client->AnswerBet(std::move(result));
        this->Run(this->RevealMs() + Schedule().ContinueAt() + 32);
    }
    // A spin played to its verdict: its lines walked after the landing.
    void Play(SlotsBatchResult result)
    {
        // Counted before the move, since the result is given away on the next line. The wait is
        // one step longer than the lines: no lines wait one step, three lines wait four.
        const std::size_t lines = result.Lines.size();
        Spin(std::move(result));
        this->Run(static_cast<int64_t>(lines + 1) * LineStepMs() + 32);
    }
    [[nodiscard]] int64_t LineStepMs() const
    {
        // The step is the normal duration or a fifth of the reveal, whichever is longer: 100 and
        // 1000 ms give 200. The floor of 1 ms keeps it above zero when motion is switched off.
        return std::max<int64_t>(
            1, static_cast<int64_t>(std::max(this->motion->NormalMs(), 0.2f * this->motion->RevealMs())));
    }
    [[nodiscard]] int Chips(std::string_view host) const
    {
        const Platform::Ui::Element* e = this->Find(host);
        // -1 means the host is absent, which keeps it apart from a host with no children.
        return e != nullptr ? static_cast<int>(e->ChildCount()) : -1;
    }
    [[nodiscard]] bool Played(Client::Feel::GameSound sound, float volume) const
    {
        // The whole recording is searched, so a cue from an earlier spin counts too unless the
        // test clears Cues first. Volumes are compared with a small tolerance because they are
        // floats.
        for (const auto& cue : feedback->Cues)
            if (cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound &&
                std::abs(cue.Volume - volume) < 1e-4f)
                return true;
        return false;
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::SlotsBatch::Testing
