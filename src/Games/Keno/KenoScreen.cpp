// The table's binding and life, the round phases it follows and the balance it shows.
#include "Games/Keno/KenoScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawPlate.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/Keno/KenoBoard.h"
#include "Games/Keno/LiveKenoFeed.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Keno {

using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// Takes the screen from a bound layout to a running table and back. Attach with a document looks
// up the elements and builds the board, then Begin, run once the motion timings resolve, renders
// the idle state, starts the tick and wires the feed; Detach undoes this. Feed events set the
// clock and the phase after a round check that turns away older rounds and clears the board for
// newer ones. Two things stop late work: _life for everything handed out, and _revealGen for balls
// still waiting to be called.
constexpr std::string_view kCredited = "is-credited";
constexpr std::string_view kDebited = "is-debited";

// Words and classes pair up by position: BETS OPEN goes with the open class, while DRAWING and
// CALLING share the locked one. The first entry has no class of its own, so a change to one list
// has to be made in the other.
Rounds::PhaseCountdownLook CountdownLook()
{
    Rounds::PhaseCountdownLook look;
    look.Words = {"WAITING FOR ROUND", "BETS OPEN", "DRAWING", "CALLING", "NEXT ROUND"};
    look.LabelClasses = {"", "keno__timer-label--open", "keno__timer-label--locked",
                         "keno__timer-label--locked", "keno__timer-label--settled"};
    return look;
}

} // namespace

void KenoScreen::Install()
{
    RoundCards::RoundTableComponent<KenoScreen>::Install();
}

KenoScreen::KenoScreen() : _countdown(CountdownLook())
{
    // Capacity only: the vectors stay empty until the board is built, which is why code that
    // indexes _cells checks its size as well as the 1 to 80 range.
    _cells.reserve(KenoBoard::kNumbers);
    _picked.reserve(KenoBoard::kNumbers);
    _ords.reserve(KenoBoard::kNumbers);
    _rungs.reserve(KenoBoard::kMaxPicks + 1);
    _rungHits.reserve(KenoBoard::kMaxPicks + 1);
    _hitCells.reserve(KenoBoard::kMaxPicks);
}

KenoScreen::KenoScreen(std::shared_ptr<IKenoFeed> feed) : KenoScreen()
{
    Attach(std::move(feed));
}

KenoScreen::~KenoScreen()
{
    Detach();
}

void KenoScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                  std::shared_ptr<Net::SocketClient> socket)
{
    // With either client missing nothing changes, and a feed already held stays wired.
    if (!api || !socket) return;
    Unwire();
    if (_feed) _feed->Dispose();
    _feed.reset();
    // The feed is not made here but in MakeFeed, called from Begin. By then Attach has stored the
    // context, so _context.Demo is read at that moment and not when the transport was handed over.
    _liveFeed = [this, api = std::move(api), socket = std::move(socket)]() -> std::shared_ptr<IKenoFeed> {
        auto feed = std::make_shared<LiveKenoFeed>(api, socket);
        feed->UseDemoView(_context.Demo);
        return feed;
    };
}

void KenoScreen::Attach(std::shared_ptr<IKenoFeed> feed)
{
    // Must run while _feed is still the old feed, since Unwire unsubscribes through that pointer.
    // Passing the same feed again rewires it without disposing it.
    Unwire();
    if (_feed && _feed != feed) _feed->Dispose();
    _feed = std::move(feed);
    _liveFeed = nullptr;
    if (_begun) Wire();
}

// --- binding and life

void KenoScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("KenoScreen: needs a UI document built from its layout document " +
                             std::string(kDocumentPath) + ".");
        return;
    }
    // A second call while bound is ignored; Detach sets _root back to null, which lets the screen
    // be attached again.
    if (_root != nullptr) return;
    // Comes before anything below takes a watch or a bound callback from _life, because an earlier
    // Detach has ended it.
    _life.Renew();
    _context = std::move(context);
    _amounts = _context.Amounts();
    auto* named = documentRoot->Q<Element>("keno-root");
    _root = named != nullptr ? named : documentRoot;
    Bind();
    FetchPublishedRungs();
    DressStage();
    BuildBoard();
    WireButtons();
    if (_context.Feedback) _context.Feedback->ArmOnFirstGesture(_root);

    _motion = std::make_shared<Client::Feel::MotionTokens>(_root);
    _celebration = std::make_unique<Client::Feel::CelebrationLadder>(_root->Q<Element>("sparks"),
                                                                     _root->Q<Element>("wash"), _motion);
    if (_context.Feedback) _celebration->PlayThrough(_context.Feedback);
    _toasts.Bind(_toastHost, _motion);
    _root->RemoveClass("reduce-motion");
    // Begin is bound to _life, so a Detach before the timings resolve keeps it from running on a
    // screen that has let go of its root.
    _motion->ResolveWhenReady(_life.Bind([this] { Begin(); }));
}

void KenoScreen::Bind()
{
    Element* root = _root;
    _board = root->Q<Element>("board");
    _paytableRow = root->Q<Element>("paytable-row");
    _ladderLabel = root->Q<Label>("ladder-label");
    _slip = root->Q<Element>("slip");
    _slipAction = root->Q<Button>("slip-action");
    _slipActionLabel = root->Q<Label>("slip-action-label");
    _slipActionValue = root->Q<Label>("slip-action-value");
    _slipError = root->Q<Label>("slip-error");
    _stakeAmount = root->Q<Label>("stake-amount");
    _balanceAmount = root->Q<Label>("balance-amount");
    _result = root->Q<Element>("result");
    _countdownBar = root->Q<Element>("countdown-bar");
    _countdownLabel = root->Q<Label>("countdown-label");
    _countdownClock = root->Q<Label>("countdown-clock");
    _stamp = root->Q<Element>("stamp");
    _stampValue = root->Q<Label>("stamp-value");
    _stampOf = root->Q<Label>("stamp-of");
    _stampWord = root->Q<Label>("stamp-word");
    _payout = root->Q<Element>("payout");
    _payoutMult = root->Q<Label>("payout-mult");
    _payoutAmount = root->Q<Label>("payout-amount");
    _toastHost = root->Q<Element>("toasts");
    _countdown.Bind(_countdownLabel, _countdownBar, _countdownClock);
    // Until the credits or the feed bring a balance, the label shows the no-figure text and not a
    // made-up zero.
    if (_balanceAmount != nullptr) _balanceAmount->SetText(std::string(Client::Feel::Money::kNoFigure));
}

void KenoScreen::DressStage()
{
    using Client::Feel::GradientShape;
    Shared::DrawPlate::On(_root->Q<Element>("drum"), GradientShape::Radial, "keno__drum-fill");
    Shared::DrawPlate::On(_root->Q<Element>("pool"), GradientShape::Radial, "keno__pool-fill");
    Shared::DrawPlate::On(_root->Q<Element>("floor"), GradientShape::Vertical, "keno__floor-fill");
    Shared::DrawPlate::On(_root->Q<Element>({}, "betslip__stepper"), GradientShape::Vertical, "keno__gloss");
    Shared::DrawPlate::OnEach(_root, "chip", "keno__gloss");
}

// The server's rungs replace the built-in rows; they stay adopted after the screen closes, so the
// next keno screen starts with them (the read is not held to this screen's life for that).
void KenoScreen::FetchPublishedRungs()
{
    if (!_context.Api) return;
    Live::PublishedPrices::FetchOutcomes(
        _context.Api, kSlug, [watch = _life.Watch(), this](const Live::PublishedPrices::PriceMap& map) {
            // The map is adopted before the watch is asked, as the rungs belong to KenoBoard and
            // not to this screen. The order of the tests below matters too: watch.Ended() comes
            // before _paytableRow, since the answer may arrive when the screen is gone and its
            // members can't be read.
            const bool adopted = KenoBoard::AdoptPublished(map);
            if (!adopted || watch.Ended() || _paytableRow == nullptr) return;
            BuildLadder();
        });
}

void KenoScreen::Begin()
{
    // Stake, picks and phase are rendered before the feed is wired, so the first event finds a
    // complete idle screen to change.
    if (_begun) return;
    _begun = true;
    SetStake(_stake);
    RenderPicks();
    SetPhase(RoundPhase::Unknown);
    if (_root != nullptr && !_tick)
        _tick = _root->Schedule().Execute(_life.Bind([this] { Tick(); })).Every(kTickMs);
    // True when the demo view supplies the credits. OnBalanceMoved then ignores the feed's
    // balance, so two sources don't write the same label.
    _creditsBound =
        _context.Demo != nullptr &&
        _context.Demo->BindCredits(
            _root, _life.Bind([this](const std::optional<Decimal>& credits) { ShowCredits(credits); }));
    if (!_feed) MakeFeed();
    Wire();
}

void KenoScreen::MakeFeed()
{
    // The factory from UseLiveTransport wins, then the context's own clients. With neither, _feed
    // stays null, Wire returns early and FeedStarted stays false.
    if (_liveFeed) {
        _feed = _liveFeed();
        return;
    }
    if (!_context.Api || !_context.Socket) {
        Platform::Log::Warning(kNoTransportWarning);
        return;
    }
    auto feed = std::make_shared<LiveKenoFeed>(_context.Api, _context.Socket);
    feed->UseDemoView(_context.Demo);
    _feed = std::move(feed);
}

void KenoScreen::Wire()
{
    if (!_feed || _wired) return;
    IKenoFeed& feed = *_feed;
    // Handlers are hooked before feed.Subscribe() below, so an event raised while the feed starts
    // is not lost. They capture this directly and depend on Unwire dropping them before the screen
    // goes.
    _feedHooks.push_back(feed.Opened().Subscribe([this](const RoundOpened& e) { OnOpened(e); }));
    _feedHooks.push_back(feed.LockedEvent().Subscribe([this](const RoundLocked& e) { OnLocked(e); }));
    _feedHooks.push_back(feed.Drawn().Subscribe([this](const KenoOutcome& e) { OnDrawn(e); }));
    _feedHooks.push_back(feed.SettledEvent().Subscribe([this](const RoundSettled& e) { OnSettled(e); }));
    _feedHooks.push_back(feed.MyResult().Subscribe([this](const MyRoundResult& e) { OnMyResult(e); }));
    _feedHooks.push_back(
        feed.BalanceMoved().Subscribe([this](const BalanceChanged& e) { OnBalanceMoved(e); }));
    _wired = true;
    feed.Subscribe();
}

void KenoScreen::Unwire()
{
    if (!_wired) return;
    // The hooks go before Unsubscribe, so nothing the feed raises while stopping reaches the
    // handlers.
    _feedHooks.clear();
    _wired = false;
    if (_feed) _feed->Unsubscribe();
}

void KenoScreen::Detach()
{
    if (_tick) {
        _tick->Pause();
        _tick->Cancel();
        _tick.reset();
    }
    // Every pending ball, watchdog, replay and answer is disarmed before the feed goes.
    _life.End();
    // Timers compare the generation they were started with to this one, so raising it voids the
    // balls and watchdogs of the call in progress.
    ++_revealGen;
    _calling = false;
    Unwire();
    if (_feed) _feed->Dispose();
    _feed.reset();
    _uiHooks.clear();
    _begun = false;
    _root = nullptr;
}

void KenoScreen::Tick()
{
    _countdown.Tick(_clock);
}

// --- rounds and phases

bool KenoScreen::AdoptRound(int64_t roundId)
{
    // An event without a round id counts as the current round. With round 41 shown, 40 is refused,
    // 41 passes unchanged, and 42 is taken over and clears the board. The first known id is taken
    // without clearing.
    if (roundId <= 0) return true;
    if (_roundId <= 0) {
        _roundId = roundId;
        return true;
    }
    if (roundId < _roundId) return false;
    if (roundId > _roundId) {
        _roundId = roundId;
        ClearRoundState();
    }
    return true;
}

void KenoScreen::OnOpened(const RoundOpened& e)
{
    if (e.RoundId > 0 && _roundId > 0 && e.RoundId < _roundId) return;
    const int64_t previous = _roundId;
    _roundId = e.RoundId;
    // A repeated opening of the same round keeps its picks, ticket and marks and only restarts the
    // clock. An opening without an id can't be told from a new round, so it clears each time.
    if (e.RoundId <= 0 || e.RoundId != previous) ClearRoundState();
    _clock.Start(e.LocksInMs);
    SetPhase(RoundPhase::Open);
}

void KenoScreen::OnLocked(const RoundLocked& e)
{
    if (!AdoptRound(e.RoundId)) return;
    _clock.Start(e.DrawsInMs);
    SetPhase(RoundPhase::Locked);
}

void KenoScreen::ClearRoundState()
{
    _calling = false;
    ++_revealGen;
    // Picks are dropped only if they were played; a selection without a ticket carries over into
    // the next round. This runs before the loop over the cells, which reads _picked to decide who
    // keeps a ball.
    if (_ticketPlaced) {
        for (size_t i = 0; i < _picked.size(); ++i) {
            _picked[i] = false;
            _cells[i]->RemoveClass("is-picked");
        }
        _pickCount = 0;
    }
    _drawn.clear();
    // Zero makes DrawHeld false, so the next draw is taken as new and not as a repeat.
    _outcomeRoundId = 0;
    _ticketRoundId = 0;
    for (size_t i = 0; i < _cells.size(); ++i) {
        Button* cell = _cells[i];
        for (std::string_view cls : {"is-drawn", "is-marked", "is-hit", "is-landing"})
            cell->RemoveClass(cls);
        _ords[i]->SetText("");
        SetBall(i, _picked[i]);
    }
    _hitCells.clear();
    _hitCount = 0;
    _calledCount = 0;
    _onTicket = Decimal::Zero;
    _ticketPlaced = false;
    _settled = false;
    if (_stamp != nullptr) {
        _stamp->RemoveClass("is-paying");
        _stamp->RemoveClass("is-hit");
    }
    ClearPayout();
    if (_slip != nullptr) _slip->RemoveClass("is-error");
    if (_slipError != nullptr) _slipError->SetText("");
    RenderPicks();
}

void KenoScreen::SetPhase(RoundPhase phase)
{
    _phase = phase;
    _countdown.SetPhase(phase);
    // Cells can be clicked only while the round is open, which keeps the picks fixed while the
    // balls are called against them.
    const bool open = phase == RoundPhase::Open;
    for (Button* cell : _cells)
        cell->SetEnabled(open);
    if (_board != nullptr) _board->EnableClass("is-locked", !open);
    if (_result != nullptr) _result->EnableClass("is-open", open);
    RenderSlip();
}

bool KenoScreen::TicketOnThisRound() const
{
    // A ticket on a round without a positive id doesn't count, so hits are then shown as marks and
    // no estimate appears.
    return _ticketPlaced && _ticketRoundId > 0 && _ticketRoundId == _roundId;
}

// --- balance

void KenoScreen::OnBalanceMoved(const BalanceChanged& e)
{
    if (_creditsBound) return;
    // The sign of the delta picks the mark: only a figure above zero is a credit.
    ShowBalance(Client::Feel::Money::Parse(e.Balance), Client::Feel::Money::Parse(e.Delta) > Decimal::Zero);
}

void KenoScreen::ShowBalance(const Decimal& value, bool credit)
{
    if (_balanceAmount == nullptr) return;
    _balanceAmount->SetText(_amounts.BalanceFigure(value));
    Element* pill = _balanceAmount->Parent();
    if (pill == nullptr || !_motion) return;
    const std::string_view mark = credit ? kCredited : kDebited;
    pill->AddClass(mark);
    // The text above is set even without motion timings; only the mark needs them, as it is taken
    // off again after one normal beat.
    Later(NormalMs(), [pill, mark] { pill->RemoveClass(mark); });
}

void KenoScreen::ShowCredits(const std::optional<Decimal>& credits)
{
    if (!credits) {
        if (_balanceAmount != nullptr) _balanceAmount->SetText(std::string(Client::Feel::Money::kNoFigure));
        // Forgets the old figure, so the next one is not compared across the gap.
        _lastCredits.reset();
        return;
    }
    // 500 followed by 620 is a credit. A first figure has nothing before it to exceed, so it
    // isn't.
    const bool credit = _lastCredits && *credits > *_lastCredits;
    _lastCredits = credits;
    ShowBalance(*credits, credit);
}

// --- timing and feedback

namespace {

// A motion time as the calling takes it: truncated to whole milliseconds, at least 1.
int64_t Truncated(float ms)
{
    // NaN and infinity are caught first because casting them to an integer is undefined. 149.9
    // becomes 149, and 0.6 truncates to 0 and is raised to 1.
    return std::isfinite(ms) ? std::max<int64_t>(1, static_cast<int64_t>(ms)) : 1;
}

} // namespace

int64_t KenoScreen::FastMs() const
{
    return _motion ? Truncated(_motion->FastMs()) : 1;
}

int64_t KenoScreen::NormalMs() const
{
    return _motion ? Truncated(_motion->NormalMs()) : 1;
}

void KenoScreen::Later(int64_t ms, std::function<void()> fn)
{
    // The watch ties each callback to the screen's life, which is why callers may capture this and
    // bare element pointers.
    Client::Framework::ScreenTimers::Later(_root, _life.Watch(), ms, std::move(fn));
}

void KenoScreen::Play(Client::Feel::GameSound sound, float volume)
{
    if (_context.Feedback) _context.Feedback->Play(sound, volume);
}

void KenoScreen::Pulse(Client::Feel::HapticStrength strength, int32_t pulses)
{
    if (_context.Feedback) _context.Feedback->Vibrate(strength, pulses);
}

} // namespace Casino::Games::Keno
