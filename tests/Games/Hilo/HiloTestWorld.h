/*
 * Requests from the screen are parked here as callbacks, and the game stands still until the test
 * passes the matching slot to Answer. The builder functions make the replies to hand over, and
 * HiloWorld mounts the screen and takes it through its opening. Order matters: the screen must
 * have asked before Answer is called, because an empty slot fails the test. The default amounts
 * agree with one another: 1000.0000 at the start, a stake of 100.0000, then 900.0000 in the
 * replies.
 */
#pragma once
// The Hi-Lo screen's small world: an application on the manual clock (no sound, an offline
// context whose gate lets every bet pass) holding one game layer built from the shipped layout, with
// the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/Hilo/HiloDeck.h"
#include "Games/Hilo/HiloScreen.h"
#include "Games/Hilo/IHiloClient.h"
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

namespace Casino::Games::Hilo::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IHiloClient
{
public:
    void PlaceBet(const std::string& stake, std::function<void(HiloBetPlaced)> onResult) override
    {
        Bets.push_back(stake);
        // One slot holds one callback: a second bet sent before the first is answered replaces it,
        // though both stakes stay in Bets.
        PendingBet = std::move(onResult);
    }
    void Call(const std::string& betId, HiloCall call, std::function<void(HiloStep)> onResult) override
    {
        Calls.emplace_back(betId, call);
        PendingStep = std::move(onResult);
    }
    void CashOut(const std::string& betId, std::function<void(HiloStep)> onResult) override
    {
        CashOuts.push_back(betId);
        // Shares its slot with Call, so a cash-out sent while a call is waiting takes over that
        // call's place. Calls and CashOuts tell the test which request the slot now belongs to.
        PendingStep = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override
    {
        PendingBounds = std::move(onBounds);
    }
    // The second callback is dropped, so a test can either report an open bet or leave the check
    // waiting.
    void CheckOpen(std::function<void(HiloBetPlaced)> onOpen, std::function<void()>) override
    {
        ++OpenChecks;
        PendingOpen = std::move(onOpen);
    }
    void Read(const std::string& betId, std::function<void(HiloStep)> onResult) override
    {
        Reads.push_back(betId);
        PendingRead = std::move(onResult);
    }
    void History(int32_t limit, std::function<void(std::vector<HiloPast>)> onResult) override
    {
        HistoryLimit = limit;
        PendingHistory = std::move(onResult);
    }
    void RecentWin(std::function<void(HiloWin)> onWin) override { PendingWin = std::move(onWin); }
    void Seal(std::function<void(HiloSeal)> onSeal) override { PendingSeal = std::move(onSeal); }
    // The flag is the sole change. Waiting callbacks are kept, so a test can still deliver a reply
    // after disposal.
    void Dispose() override { Disposed = true; }

    template <typename F, typename... A> static void Answer(F& pending, A&&... args)
    {
        // A failed ASSERT returns from Answer alone; the calling test runs on unless it checks for
        // the fatal failure itself.
        ASSERT_TRUE(pending) << "no request of that kind is waiting";
        // The slot is emptied before the callback runs. If the callback sends another request of
        // the same kind, that one lands in the free slot and is not wiped afterwards.
        std::exchange(pending, nullptr)(std::forward<A>(args)...);
    }

    std::vector<std::string> Bets;
    std::vector<std::pair<std::string, HiloCall>> Calls;
    std::vector<std::string> CashOuts;
    std::vector<std::string> Reads;
    int BalanceAsks = 0;
    int OpenChecks = 0;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(HiloBetPlaced)> PendingBet, PendingOpen;
    std::function<void(HiloStep)> PendingStep, PendingRead;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(const std::string&, const std::string&)> PendingBounds;
    std::function<void(std::vector<HiloPast>)> PendingHistory;
    std::function<void(HiloWin)> PendingWin;
    std::function<void(HiloSeal)> PendingSeal;
};

// Records as the client reads the server's replies.
inline HiloCard CardOf(int32_t rank, int32_t suit = 0)
{
    HiloCard card;
    // Ranks count from 1 and suits from 0, thirteen codes to a suit: rank 7 of suit 2 gives 26 + 7
    // - 1 = 32. A rank outside 1 to 13 would run into a neighbouring suit's codes.
    card.Code = suit * 13 + rank - 1;
    card.Rank = rank;
    card.Suit = suit;
    card.Present = true;
    return card;
}

// The offers come from HiloDeck for the current rank instead of being typed in, so they follow the
// deck's own rule. The step and the remaining count are independent: raising one does not lower
// the other.
inline HiloView ViewOn(HiloCard current, int32_t step = 0, int32_t remaining = 20)
{
    HiloView view;
    view.Current = current;
    view.Step = step;
    view.CardsRemaining = remaining;
    view.Offers = HiloDeck::OffersFor(current.Rank);
    return view;
}

inline HiloBetPlaced Placed(HiloView view, std::string betId = "42", std::string stake = "100.0000")
{
    HiloBetPlaced placed;
    placed.BetId = std::move(betId);
    // Fixed whatever the stake, so a test that passes another stake still sees 900.0000.
    placed.Balance = "900.0000";
    placed.View = std::move(view);
    placed.Multiplier = "0.0000";
    placed.Stake = std::move(stake);
    return placed;
}

inline HiloStep StepTo(HiloBetState state, HiloCard revealed, bool correct, std::string multiplier,
                       HiloView view, std::string call = "hi")
{
    HiloStep step;
    step.BetId = "42";
    step.State = state;
    step.Step = view.Step;
    step.Multiplier = std::move(multiplier);
    step.Payout = "0.0000";
    step.Balance = "900.0000";
    step.Revealed = revealed;
    step.Correct = correct;
    step.WasSkip = call == "skip";
    // The view is a by-value copy, so the caller's own view keeps its history. The entry for this
    // call is added here, before the move below; a caller who had already added it would see it
    // twice.
    view.History.push_back(HiloHistoryEntry{call, revealed, correct});
    step.View = std::move(view);
    return step;
}

// Fills in just the error and the optional message; the bet id, balance and view keep their
// defaults.
inline HiloStep Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    HiloStep step;
    step.Error = std::move(code);
    step.Message = std::move(message);
    return step;
}

class HiloWorld : public Games::Testing::GameLayerWorld<HiloScreen, ScriptedClient>
{
protected:
    // The layer with the screen on the scripted client, run until the screen has started.
    void Open()
    {
        OpenLayer();
        if (HasFatalFailure()) return;
    }

    // Opens, answers the balance and adopts a fresh chain on `view`.
    void OpenChain(HiloView view, std::string balance = "1000.0000")
    {
        Open();
        ScriptedClient::Answer(client->PendingBalance, balance);
        // This press has to make the screen place its bet, since the next Answer needs PendingBet
        // to be filled.
        Press("slip-action");
        ScriptedClient::Answer(client->PendingBet, Placed(std::move(view)));
        Frame();
    }

    // From a call's reply to its outcome: the beat, then the slide, turn and read of the card.
    [[nodiscard]] int64_t TurnMs() const
    {
        // Durations are rounded one by one and held to at least 1 ms, so a motion setting of 0
        // still counts. 250.5 becomes 251, and four zero durations give 4 + 64 = 68 ms.
        const auto ms = [](float v) { return std::max<int64_t>(1, static_cast<int64_t>(std::lround(v))); };
        return ms(motion->RevealMs()) + ms(motion->NormalMs()) + ms(motion->FastMs()) +
               ms(motion->InstantMs()) + 64;
    }

    void Call(HiloCall call) const
    {
        // Indexed by the enum's numeric value, so the names must keep HiloCall's order and the
        // value must lie in 0 to 3: value 2 presses call-same.
        static constexpr std::array<std::string_view, 4> kNames{"call-hi", "call-lo", "call-same",
                                                                "call-skip"};
        Press(kNames[static_cast<std::size_t>(call)]);
    }
};

} // namespace Casino::Games::Hilo::Testing
