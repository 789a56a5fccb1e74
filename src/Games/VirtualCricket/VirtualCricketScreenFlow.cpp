/*
 * Connects the screen to its feed, moves it between the open and locked phases, and takes the
 * connection down again. StartFeed finds a feed, hooks its round events and starts the tick;
 * OnRoundOpened and OnRoundLocked then adopt the round and pass its deadline to SetPhase.
 * _roundId, _phase and the server limits set here are what the betting code checks stakes and
 * answers against. Detach is final: it sets _stopped, which the entry points test, and releases
 * _flow, which is why most uses of _flow test for null.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/VirtualSports/MarketCell.h"
#include "Games/VirtualCricket/LiveVirtualCricketFeed.h"
#include "Games/VirtualCricket/VcGroundElement.h"
#include "Games/VirtualCricket/VirtualCricketScreen.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

// FIXME: the paced ball-by-ball replay, the resync and the scoreboard come with the round flow;
// here are the feed's life, the opening and the lock the board and the bets stand on.

namespace Casino::Games::VirtualCricket {

using Models::Money;
using Models::RoundPhase;

namespace {

// SetPhase picks from this by position: 0 for open, 1 for locked and drawn, 2 for every other
// phase. Reordering the entries changes the label's look.
constexpr std::string_view kPhaseClasses[] = {"vc__phase-label--open", "vc__phase-label--locked",
                                              "vc__phase-label--settled"};
constexpr std::string_view kBarLocked = "vc__timebar-fill--locked";

} // namespace

void VirtualCricketScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                            std::shared_ptr<Net::SocketClient> socket)
{
    // Taken as a pair or not at all: ResolveFeed tests _liveApi alone and then uses _liveSocket
    // with it.
    if (!api || !socket) return;
    _liveApi = std::move(api);
    _liveSocket = std::move(socket);
}

bool VirtualCricketScreen::ResolveFeed()
{
    // A feed once found is kept. Otherwise the factory is asked first, and if it gives none, a
    // live feed is built from the transport set on the screen or, without one, from the context's.
    if (_feed) return true;
    if (_feedFactory) _feed = _feedFactory();
    std::shared_ptr<Net::ApiClient> api = _liveApi ? _liveApi : _context.Api;
    std::shared_ptr<Net::SocketClient> socket = _liveApi ? _liveSocket : _context.Socket;
    if (!_feed && api && socket) {
        auto live = std::make_shared<LiveVirtualCricketFeed>(api, socket);
        live->UseDemoView(_context.Demo);
        _feed = std::move(live);
    }
    if (!_feed)
        Platform::Log::Warning("virtual_cricket: no live transport — AppRoot has not built the session yet.");
    return _feed != nullptr;
}

void VirtualCricketScreen::StartFeed()
{
    // _feedStarted stays false when no feed is found, so a later call tries again. Once it is
    // true, a repeat call does nothing and the events are not hooked twice.
    if (_stopped || _feedStarted) return;
    if (!ResolveFeed()) {
        _flow->ShowBalanceUnknown();
        ShowError("Not signed in. Sign in to bet on the over.");
        SetPhase(RoundPhase::Unknown, Models::Deadline());
        return;
    }
    IVirtualCricketFeed& feed = *_feed;
    // Hooked before feed.Subscribe(), so that a round announced while subscribing reaches the
    // handlers.
    _feedHooks.push_back(
        feed.RoundOpened().Subscribe([this](const Models::RoundOpenEvent& e) { OnRoundOpened(e); }));
    _feedHooks.push_back(
        feed.RoundLocked().Subscribe([this](const Models::RoundLockedEvent& e) { OnRoundLocked(e); }));
    _feedStarted = true;
    // With credits bound, no balance is read here, and OnAck does not pass an accepted bet's
    // balance to SetBalance.
    _creditsBound = _flow->BindCredits(_context.Demo.get());
    if (!_creditsBound) _flow->ReadBalance(feed);
    feed.Subscribe();
    if (_context.Api)
        VcPrices::Fetch(
            _context.Api, [this](VcPrices::PriceMap published) { AdoptPrices(std::move(published)); }, _life);
    _flow->StartTick(TickMs, [this] { Tick(); });
}

void VirtualCricketScreen::Detach()
{
    if (_root == nullptr || _stopped) return;
    // Set before anything is released, so that a round event or bet answer arriving during the
    // teardown returns at once. It also makes a second call do nothing.
    _stopped = true;
    if (_ground != nullptr) _ground->StopWarmup();
    // The flow goes first: its tick and its error clearing end with it.
    _flow.reset();
    _feedHooks.clear();
    if (_feed) _feed->Unsubscribe();
    _feed.reset();
    _feedStarted = false;
    _uiHooks.clear();
    _slipHooks.clear();
    _rail.reset();
    _life.End();
}

void VirtualCricketScreen::Tick()
{
    if (_flow) _flow->Tick();
}

bool VirtualCricketScreen::AdoptRound(int64_t roundId)
{
    // An id of zero or less names no round: the event is accepted and the shown round stays. With
    // round 41 shown, 40 is turned away, while 41 and 42 are adopted.
    if (roundId <= 0) return true;
    if (_roundId > 0 && roundId < _roundId) return false;
    ShowRound(roundId);
    return true;
}

void VirtualCricketScreen::ShowRound(int64_t roundId)
{
    _roundId = roundId;
    // The flow books answers against the round shown.
    if (_flow) _flow->ResyncRound(roundId);
}

void VirtualCricketScreen::AdoptLimits(const std::optional<Money>& min, const std::optional<Money>& max)
{
    // An absent limit leaves the earlier one standing, so limits carry over from match to match
    // until new ones come.
    if (min) _serverMin = *min;
    if (max) _serverMax = *max;
}

void VirtualCricketScreen::OnRoundOpened(const Models::RoundOpenEvent& e)
{
    if (_stopped) return;
    // An older round is dropped before anything is cleared. An opening for the round already shown
    // passes and starts it afresh.
    if (e.RoundId > 0 && _roundId > 0 && e.RoundId < _roundId) return;
    ShowRound(e.RoundId);
    AdoptLimits(e.MinStake, e.MaxStake);
    // Everything booked for the last match is emptied before RenderBetline below, which reads
    // these containers and the total and so hides the slip.
    _staked.clear();
    _stakedOrder.clear();
    _settled.clear();
    _heldSettlement.reset();
    _roundTotal = Money();
    _outcome = VcOutcome{};
    _revealRunning = false;
    _betCount = -1;
    for (VirtualSports::MarketCell* cell : _cellOrder)
        cell->OnRoundOpen({kHighlitClass});
    if (_banner) _banner->Hide();
    ClearError();
    RenderBetline();
    EnterOpen(e.LocksIn);
}

void VirtualCricketScreen::OnRoundLocked(const Models::RoundLockedEvent& e)
{
    // The order matters: AdoptRound may change _roundId, and a stopped screen must not get that
    // far.
    if (_stopped || !AdoptRound(e.RoundId)) return;
    EnterLocked(e.DrawsIn);
}

void VirtualCricketScreen::EnterOpen(const Models::Deadline& locksIn)
{
    SetPhase(RoundPhase::Open, locksIn);
    if (_board != nullptr) _board->RemoveClass("is-locked");
    // Enabling the cells is for the eye and the pointer; PlaceOn tests _phase itself.
    for (VirtualSports::MarketCell* cell : _cellOrder)
        cell->SetEnabled(true);
    if (_verdict != nullptr) _verdict->SetText("TOSS");
    if (_prematch != nullptr) _prematch->RemoveClass("is-hidden");
    if (_ground != nullptr) _ground->Reset();
}

void VirtualCricketScreen::EnterLocked(const Models::Deadline& drawsIn)
{
    SetPhase(RoundPhase::Locked, drawsIn);
    if (_board != nullptr) _board->AddClass("is-locked");
    for (VirtualSports::MarketCell* cell : _cellOrder)
        cell->SetEnabled(false);
    if (_verdict != nullptr) _verdict->SetText("IN PLAY");
    if (_stage != nullptr) _stage->AddClass("is-running");
    if (_ground != nullptr) _ground->Reset();
}

void VirtualCricketScreen::SetPhase(RoundPhase phase, const Models::Deadline& deadline)
{
    _phase = phase;
    if (_flow) _flow->SetDeadline(deadline);
    // The whole span as it stood on receipt, not the time left now; 0 when there is no deadline.
    _deadlineSpanMs = deadline.IsSet() ? deadline.RemainingAtReceiptMs() : 0;
    std::string_view word = "NEXT MATCH";
    std::string_view cls = kPhaseClasses[2];
    if (phase == RoundPhase::Open) {
        word = "BETTING";
        cls = kPhaseClasses[0];
    } else if (phase == RoundPhase::Locked) {
        word = "IN PLAY";
        cls = kPhaseClasses[1];
    } else if (phase == RoundPhase::Drawn) {
        word = "RESULT";
        cls = kPhaseClasses[1];
    }
    if (_phaseLabel != nullptr) {
        // The label's former phase is not known here, so all phase classes come off before the new
        // one goes on.
        for (std::string_view each : kPhaseClasses)
            _phaseLabel->RemoveClass(each);
        _phaseLabel->SetText(std::string(word));
        _phaseLabel->AddClass(cls);
    }
    if (_phaseBar != nullptr) {
        if (phase == RoundPhase::Open)
            _phaseBar->RemoveClass(kBarLocked);
        else
            _phaseBar->AddClass(kBarLocked);
    }
    // Comes last, once the new phase and deadline are in place.
    RenderCta();
}

void VirtualCricketScreen::SetBalance(const Money& balance)
{
    if (_flow) _flow->SetBalance(balance);
}

} // namespace Casino::Games::VirtualCricket
