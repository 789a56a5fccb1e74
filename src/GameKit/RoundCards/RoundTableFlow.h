#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/LatestOnly.h"
#include "GameKit/SharedRounds/ISharedRoundFeed.h"
#include "GameKit/SharedRounds/SharedFeedRecords.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {
class Clock;
}
namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Models {
struct BalanceChangedEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Client::Feel {
class CelebrationLadder;
}

namespace Casino::Games::RoundCards {

// The card tables run over the kit's shared-round feed.
using SharedRounds::BetAck;
using SharedRounds::ISharedRoundFeed;
using SharedRounds::PeerBet;

class ResultBanner;

// A settlement's sums over the player's bets in it.
struct SettlementTotals
{
    Models::Money Staked;
    Models::Money Paid;
    // The best multiplier among them.
    Platform::Decimal Best;

    [[nodiscard]] static SettlementTotals Of(const Models::RoundSettledEvent& settled);
};

// The player's bets in a settlement, one per cell, in the order the cells first appear: the bets
// keyOf names alike (each tap on a cell is a bet of its own) summed into one, stake and payout,
// with the best multiplier; bets it names "" are left out.
[[nodiscard]] std::vector<std::pair<std::string, Models::SettledBet>>
BetsByCell(const Models::RoundSettledEvent& settled,
           const std::function<std::string(const Models::SettledBet&)>& keyOf);
// A bet's cell when its selection is the cell's key as a string; "" for any other selection.
[[nodiscard]] std::string SelectionKey(const Models::SettledBet& bet);

// The banner's words for a verdict (a demo suffix, if any, already on them) and the loss's thump.
struct VerdictWords
{
    std::string Won = "WON";
    std::string Push = "HALF BACK";
    std::string Lost = "LOST";
    float LossVolume = 1.0f;
};

// What a table does with each event of its feed; a missing handler leaves that event unheard.
struct RoundTableHandlers
{
    std::function<void(const Models::RoundOpenEvent&)> Opened;
    std::function<void(const Models::RoundLockedEvent&)> Locked;
    std::function<void(const Models::RoundDrawnEvent&)> Drawn;
    std::function<void(const Models::RoundSettledEvent&)> Settled;
    std::function<void(const Models::RoundSettledEvent&)> PublicSettled;
    std::function<void(const PeerBet&)> PeerBetPlaced;
    std::function<void(const Models::BalanceChangedEvent&)> BalanceChanged;
    std::function<void(const Models::SubscribeAck&)> Resynced;
};

// What every shared-round card table runs the same way, written once: the round it shows and
// the stale-round rule, the phase countdown, the balance figure (held while the table's reveal
// runs, so the money moves when the result shows), demo credits, the settlement held for the end
// of the reveal, the error line with its clearing, and the step times. A table owns one, binds its
// own elements to it and keeps its board, deal, reveal and texts. Main thread, like its table.
class RoundTableFlow
{
public:
    // An error stays up this many fast steps before its clearing empties the line.
    static constexpr int kErrorClearFastTimes = 12;

    RoundTableFlow() = default;
    // Stops the tick: it runs the table's step, which goes with the table.
    ~RoundTableFlow();
    RoundTableFlow(const RoundTableFlow&) = delete;
    RoundTableFlow& operator=(const RoundTableFlow&) = delete;

    // The table's root (its deferred steps run on its scheduler) and the context's clock.
    void Attach(Platform::Ui::Element* root, Platform::Clock* clock);
    // Attach on the element named rootName under documentRoot (else documentRoot itself), which it
    // returns: the table's root.
    Platform::Ui::Element* AttachUnder(Platform::Ui::Element& documentRoot, std::string_view rootName,
                                       Platform::Clock* clock);
    // As above with the context's clock, its amount texts written on the figure and by Amount.
    Platform::Ui::Element* AttachUnder(Platform::Ui::Element& documentRoot, std::string_view rootName,
                                       const Client::Framework::GameContext& context);
    // The table's motion timings, read from its root, and its celebration ladder ("sparks", "wash").
    // The table starts in full motion; ready runs once the timings resolve, unless it has gone.
    std::shared_ptr<Client::Feel::MotionTokens>
    StartMotion(std::unique_ptr<Client::Feel::CelebrationLadder>& ladder,
                std::shared_ptr<Client::Feel::GameFeedback> feedback, std::function<void()> ready);
    // The motion timings the step times read; none (or unresolved) makes every step 1 ms.
    void SetMotion(std::shared_ptr<const Client::Feel::MotionTokens> motion) { _motion = std::move(motion); }
    // Any may be missing. onErrorChanged runs after the error line is written or cleared.
    void BindBalance(Platform::Ui::Label* balance) { _balanceLabel = balance; }
    void BindCountdown(Platform::Ui::Element* bar, Platform::Ui::Label* clock);
    void BindError(Platform::Ui::Label* error, std::function<void()> onErrorChanged = {});
    // The round's number ("#<id>"), written whenever AdmitRound moves the round shown.
    void BindRoundLabel(Platform::Ui::Label* label) { _roundLabel = label; }

    // --- the feed: every event to its handler until Unhook; the balance read lands on the
    // figure while the table lasts
    void Hook(ISharedRoundFeed& feed, RoundTableHandlers handlers);
    void Unhook() { _feedHooks.clear(); }
    // Hook for a table whose handlers have the kit's names (OnRoundOpened, OnRoundLocked,
    // OnRoundDrawn, OnRoundSettled, OnPublicSettled, OnPeerBet, OnBalanceChanged, OnResynced; the
    // opening, lock and resync of a table that has none are its phase table's); the table befriends
    // the flow, which hooks nothing else of it.
    template <class TTable> void HookTable(ISharedRoundFeed& feed, TTable& table)
    {
        RoundTableHandlers handlers;
        // A table without its own opening, lock or resync leaves it to its phase table (`_phases`).
        handlers.Opened = [&table](const Models::RoundOpenEvent& e) {
            if constexpr (requires { table.OnRoundOpened(e); })
                table.OnRoundOpened(e);
            else
                table._phases.OnRoundOpened(e);
        };
        handlers.Locked = [&table](const Models::RoundLockedEvent& e) {
            if constexpr (requires { table.OnRoundLocked(e); })
                table.OnRoundLocked(e);
            else
                table._phases.OnRoundLocked(e);
        };
        handlers.Drawn = [&table](const Models::RoundDrawnEvent& e) { table.OnRoundDrawn(e); };
        handlers.Settled = [&table](const Models::RoundSettledEvent& e) { table.OnRoundSettled(e); };
        handlers.PublicSettled = [&table](const Models::RoundSettledEvent& e) { table.OnPublicSettled(e); };
        handlers.PeerBetPlaced = [&table](const PeerBet& bet) { table.OnPeerBet(bet); };
        handlers.BalanceChanged = [&table](const Models::BalanceChangedEvent& e) {
            table.OnBalanceChanged(e);
        };
        handlers.Resynced = [&table](const Models::SubscribeAck& ack) {
            if constexpr (requires { table.OnResynced(ack); })
                table.OnResynced(ack);
            else
                table._phases.OnResynced(ack);
        };
        Hook(feed, std::move(handlers));
    }
    // The feed's balance read lands on the figure while the table lasts (any feed with FetchBalance).
    template <class TFeed> void ReadBalance(TFeed& feed)
    {
        feed.FetchBalance(_life.Bind([this](const Models::Money& balance) { SetBalance(balance); }));
    }

    // --- the feed's life at a table
    // The table's feed, kept here from MakeFeed to DropFeed; none before and after.
    [[nodiscard]] ISharedRoundFeed* Feed() const { return _feed.get(); }
    // Makes the table's feed and keeps it: the test's factory's, else the live one over the
    // context's clients. With neither it is none, and the table shows no transport (warning, text).
    template <class TLive>
    ISharedRoundFeed* MakeFeed(const std::function<std::shared_ptr<ISharedRoundFeed>()>& factory,
                               const Client::Framework::GameContext& context, std::string_view warning,
                               std::string_view text)
    {
        _feed = factory ? factory() : nullptr;
        if (!_feed && context.Api && context.Socket) _feed = std::make_shared<TLive>(context);
        if (!_feed) ShowNoTransport(warning, text);
        return _feed.get();
    }
    // A table without a feed: the warning logged, the text on the error line.
    void ShowNoTransport(std::string_view warning, std::string_view text);
    // Demo play's credits on the balance figure while the table lasts; false without demo play.
    [[nodiscard]] bool BindCredits(Client::Framework::IDemoView* demo);
    // The table joins its feed's room: hooked (HookTable), the balance read when readBalance, the room
    // subscribed, and tick run every tickMs on the root's scheduler.
    template <class TTable>
    void OpenFeed(ISharedRoundFeed& feed, TTable& table, bool readBalance, int64_t tickMs,
                  std::function<void()> tick)
    {
        HookTable(feed, table);
        if (readBalance) ReadBalance(feed);
        feed.Subscribe();
        StartTick(tickMs, std::move(tick));
    }
    // Undoes OpenFeed: the tick stops, the hooks go and the room is left (feed may be none).
    void CloseFeed(ISharedRoundFeed* feed);
    // tick every ms on the root's scheduler until CloseFeed (once; a table whose feed is not a card
    // feed hooks it itself and starts only the tick here).
    void StartTick(int64_t ms, std::function<void()> tick);
    // The table leaves: its kept feed is closed (CloseFeed) and let go.
    void DropFeed();

    // --- pacing
    [[nodiscard]] int64_t InstantMs() const;
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t NormalMs() const;
    [[nodiscard]] int64_t RevealMs() const;
    // Runs fn after ms on the root's scheduler, unless the table has gone by then.
    void Later(int64_t ms, std::function<void()> fn) const;
    // The clock's realtime in seconds (0 without one).
    [[nodiscard]] double Now() const;
    // The amount text of the context attached with (real money in the default currency without).
    [[nodiscard]] std::string Amount(const Models::Money& amount) const;

    // --- rounds: an event of a round older than the one shown is stale; round ids 0 and less
    // name none and are never stale.
    [[nodiscard]] int64_t RoundId() const { return _roundId; }
    [[nodiscard]] bool IsStale(int64_t roundId) const;
    // False for a stale round; else a positive id becomes the round shown.
    [[nodiscard]] bool AdmitRound(int64_t roundId);
    // An opening: false for a stale round; else its id (whatever it is) becomes the round shown.
    [[nodiscard]] bool AdmitOpen(int64_t roundId);
    // A resync is the server's word on the present: its round becomes the one shown, earlier or
    // not (a table that keeps its own rule admits it instead).
    void ResyncRound(int64_t roundId) { _roundId = roundId; }

    // --- the countdown of the phase's deadline: the bar's width is the share left of the time the
    // deadline had when it arrived, the clock the whole seconds left rounded up (empty under 1 ms).
    // A deadline is handed over as it arrives: it counts down from then on the table's clock,
    // whichever clock stamped it.
    void SetDeadline(const Models::Deadline& deadline);
    // A clock of a minute or more reads minutes and seconds ("1:00") instead of seconds ("60s").
    void SetMinuteClock(bool minutes) { _minuteClock = minutes; }
    [[nodiscard]] const Models::Deadline& Deadline() const { return _deadline; }
    // The ms left, never below 0 (0 with no deadline).
    [[nodiscard]] int64_t RemainingMs() const;
    void Tick();
    // The clock's text for the ms left: empty under 1 ms, else whole seconds rounded up ("59s"), or
    // with minutes above 59,999 ms rounded up ("1:00").
    [[nodiscard]] static std::string ClockText(int64_t remainingMs, bool minutes);

    // --- a demo round's settlement: it comes from the player's demo history once the public one
    // arrives. The demo view refreshes its credits and the feed (none: nothing) is asked; an answer
    // AdmitRound takes is held while the reveal runs, else presented. A stale answer, a failed read
    // and one after the table has gone show nothing.
    // Any feed with FetchDemoSettlement(roundId, handler) will do (the game shows' feeds too).
    template <class TFeed>
    void FetchDemoSettlement(TFeed* feed, Client::Framework::IDemoView* demo, int64_t roundId,
                             std::function<void(const Models::RoundSettledEvent&)> present)
    {
        if (demo != nullptr) demo->Refresh();
        if (feed == nullptr) return;
        feed->FetchDemoSettlement(roundId, DemoSettlementAnswer(std::move(present)));
    }
    // The answer FetchDemoSettlement hands its feed: admitted by the round rule, held through the
    // reveal or presented, dropped once the table has gone.
    [[nodiscard]] std::function<void(const Models::RoundSettledEvent&)>
    DemoSettlementAnswer(std::function<void(const Models::RoundSettledEvent&)> present);

    // --- the verdict of the player's bets: paid more than staked is WON with the payouts, the
    // celebration of the best multiplier and the demo win noted; something back is the push with
    // what came back; else LOST with the stakes and the thump. The tier celebrated, on a win.
    static std::optional<Client::Feel::HeatTier> ShowVerdict(ResultBanner& banner,
                                                             Client::Feel::CelebrationLadder* ladder,
                                                             const Client::Framework::GameContext& context,
                                                             const SettlementTotals& totals,
                                                             const VerdictWords& words);

    // --- the reveal and what waits for its end
    [[nodiscard]] bool RevealRunning() const { return _revealRunning; }
    void SetRevealRunning(bool running) { _revealRunning = running; }
    void HoldSettlement(const Models::RoundSettledEvent& settled) { _heldSettlement = settled; }
    [[nodiscard]] bool HoldsSettlement() const { return _heldSettlement.has_value(); }
    // The held settlement, no longer held.
    [[nodiscard]] std::optional<Models::RoundSettledEvent> TakeHeldSettlement();
    // The reveal is over, however it ended (its last beat, or a resync that laid the cards at
    // once): no longer running, the verdict shown, then the balance held meanwhile, then the
    // settlement held meanwhile handed to present. Either function may be empty.
    void EndReveal(const std::function<void()>& verdict,
                   const std::function<void(const Models::RoundSettledEvent&)>& present);
    void DropHeldSettlement() { _heldSettlement.reset(); }

    // --- the balance figure: none until one arrives (unknown is not zero)
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _balance; }
    // A figure no balance can be shows unknown; one arriving while the reveal runs is held.
    void SetBalance(const Models::Money& amount);
    // Neither zero nor the last figure: unknown until a read answers (a bet goes to the server to
    // decide); a held figure goes too.
    void ShowBalanceUnknown();
    // Shows the figure held during the reveal, if any.
    void ReleaseHeldBalance();
    // Demo credits, written plainly: the balance figure shows a guest a dash, and a guest in demo
    // play has credits to see. None (no session open) is unknown, as ShowBalanceUnknown.
    void SetCredits(const std::optional<Platform::Decimal>& credits);
    // While ignored answers true, every figure is dropped unseen (a table whose demo credits are
    // the only figure in demo play).
    void IgnoreBalanceWhile(std::function<bool()> ignored) { _balanceIgnored = std::move(ignored); }

    // --- a bet the table turns away before it goes out: each check puts why on the error line
    // and answers true. A table asks them in this order, leaving out what it does not have.
    // Below the smallest bet the table takes now.
    [[nodiscard]] bool RefusesBelow(const Models::Money& stake, const Models::Money& min);
    // Above the server's largest bet, while it has said one (a positive figure).
    [[nodiscard]] bool RefusesAbove(const Models::Money& stake, const Models::Money& serverMax);
    // Past the cap on all of a round's bets together; round is the table's word for one.
    [[nodiscard]] bool RefusesPastCap(const Models::Money& stake, const Models::Money& roundTotal,
                                      const Models::Money& cap, std::string_view round = "round");
    // More than a known balance (with no figure yet the server judges: unknown is not zero); in
    // demo play as credits, with demo play's out-of-credits note.
    [[nodiscard]] bool RefusesUncovered(const Models::Money& stake, bool demoPlay,
                                        Client::Framework::IDemoView* demo);

    // A bet's answer for another round than the one shown (the round it names when accepted,
    // else the one it was sent in): its stake belongs to totals and cells that are gone, so only
    // the money it moved shows, unless the table shows demo credits. True when it was such an
    // answer, and the table is done with it.
    [[nodiscard]] bool AnswersAnotherRound(const BetAck& ack, int64_t roundAtSend, bool creditsShown);
    // The same for an answer read as its parts (a feed with answers of its own shape).
    [[nodiscard]] bool AnswersAnotherRound(bool ok, int64_t ackRoundId,
                                           const std::optional<Models::Money>& balance, int64_t roundAtSend,
                                           bool creditsShown);

    // The word the refusals call the game's place ("table" until set: "wheel" makes "The smallest
    // bet on this wheel is ...").
    void SetPlaceWord(std::string_view word) { _placeWord = std::string(word); }

    // --- the error line: one clearing, restarted by each message, so a newer message always
    // stays up its whole time (an older message's clearing never empties it); ClearError empties
    // the line at once and cancels the pending clearing.
    void ShowError(const std::string& text);
    void ClearError();

private:
    Platform::Ui::Element* _root = nullptr;
    Platform::Clock* _clock = nullptr;
    Client::Feel::AmountTexts _amounts;
    std::shared_ptr<const Client::Feel::MotionTokens> _motion;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Label* _roundLabel = nullptr;
    std::function<void()> _onErrorChanged;
    // The newest message's clearing; an earlier one finds its ticket stale and does nothing.
    Client::Framework::LatestOnly _errorClearing;
    std::function<bool()> _balanceIgnored;
    std::string _placeWord = "table";

    int64_t _roundId = 0;
    Models::Deadline _deadline;
    int64_t _deadlineSpanMs = 0;
    bool _minuteClock = false;
    bool _revealRunning = false;
    std::optional<Models::RoundSettledEvent> _heldSettlement;
    std::optional<Models::Money> _balance;
    std::optional<Models::Money> _heldBalance;
    std::vector<Platform::Subscription> _feedHooks;
    std::optional<Platform::Ui::ScheduledItem> _tick;
    std::shared_ptr<ISharedRoundFeed> _feed;
    // Last, so the flow's deferred steps end before anything they read goes.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::RoundCards
