/*
 * Keeps a crash snapshot in step with a live round. Resume opens a feed and starts the tick; the
 * event handlers store the round's server times and set the phase through SetPhase, and between
 * events Tick reads those times to count down, start the flight and raise the multiplier. Tick
 * first asks HasGoneStale whether the card has lost touch; if so GoStale blanks it, and a new feed
 * is opened as soon as the retry interval allows. Listeners are told by the two events and read
 * the result from Snapshot.
 */
#include "Shell/Lobby/LobbyCrashCard.h"

#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/ICrashFeed.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Shell {

namespace {

using Games::Crash::CrashCurve;

// Whole seconds from now until the lock, rounded up; 0 once less than a millisecond is left.
int32_t SecondsUntil(int64_t lockAtUnixMs, int64_t nowUnixMs)
{
    const int64_t left = lockAtUnixMs - nowUnixMs;
    // Adding 999 before the integer division rounds up: 2001 ms gives 3000 / 1000 = 3, while 2000
    // ms gives 2999 / 1000 = 2.
    return left >= 1 ? static_cast<int32_t>((left + 999) / 1000) : 0;
}

} // namespace

double LobbyCrashCard::MaxCurveMs()
{
    static const double maxCurveMs =
        CrashCurve::MillisecondsToReach(Platform::Decimal::Parse(kPublishedDisplayCeiling));
    return maxCurveMs;
}

// newFeed and signedIn are called without a test and must hold a callable; onBalance may be empty.
LobbyCrashCard::LobbyCrashCard(FeedFactory newFeed, std::function<bool()> signedIn,
                               std::function<void(const std::string&)> onBalance)
    : _newFeed(std::move(newFeed)), _signedIn(std::move(signedIn)), _onBalance(std::move(onBalance))
{
}

LobbyCrashCard::~LobbyCrashCard()
{
    // The tick and the hooks capture this, so they have to go before the members they use do.
    Suspend();
}

double LobbyCrashCard::Realtime()
{
    return Platform::Clock::Current().RealtimeSeconds();
}

// --- life

void LobbyCrashCard::Resume(Platform::Ui::Element* host)
{
    Suspend();
    OpenFeed();
    // Times of an earlier round may still be stored; Connecting reads none of them, and the next
    // opened or locked event overwrites them all.
    SetPhase(CrashPhase::Connecting, std::nullopt);
    _resumedAtRealtime = Realtime();
    if (host != nullptr) _tick = host->Schedule().Execute([this] { Tick(); }).Every(kTickMs);
}

void LobbyCrashCard::Suspend()
{
    if (_tick) {
        _tick->Pause();
        _tick->Cancel();
        _tick.reset();
    }
    CloseFeed();
}

void LobbyCrashCard::OnSignedIn()
{
    _resumedAtRealtime = Realtime();
    if (_crash.Phase == CrashPhase::Invitation) SetPhase(CrashPhase::Connecting, std::nullopt);
}

void LobbyCrashCard::OpenFeed()
{
    std::unique_ptr<Games::Crash::ICrashFeed> feed = _newFeed();
    // Attaching replaces the hooks, which detaches the handlers of a feed being replaced.
    Attach(*feed);
    _feed = std::move(feed);
    _feed->Subscribe();
    _lastEventAtRealtime = _lastResubscribeAtRealtime = Realtime();
}

void LobbyCrashCard::CloseFeed()
{
    if (!_feed) return;
    // The hooks go first, so nothing the feed raises while unsubscribing reaches the card.
    for (Platform::Subscription& hook : _hooks)
        hook.Reset();
    _feed->Unsubscribe();
    _feed.reset();
}

void LobbyCrashCard::RestartFeed()
{
    // The new feed claims the room before the old one lets go of it, so the room is never left.
    std::unique_ptr<Games::Crash::ICrashFeed> old = std::move(_feed);
    // The phase is left alone: a Stale card stays Stale until a round event arrives on the new
    // feed.
    OpenFeed();
    if (old) old->Unsubscribe();
}

void LobbyCrashCard::Attach(Games::Crash::ICrashFeed& feed)
{
    _hooks[0] = feed.RoundOpened().Subscribe([this](const Games::Crash::RoundOpen& e) { OnOpened(e); });
    _hooks[1] =
        feed.RoundLockedEvent().Subscribe([this](const Games::Crash::RoundLocked& e) { OnLocked(e); });
    _hooks[2] = feed.RoundDrawnEvent().Subscribe([this](const Games::Crash::RoundDrawn& e) { OnDrawn(e); });
    _hooks[3] =
        feed.RoundSettledEvent().Subscribe([this](const Games::Crash::RoundSettled& e) { OnSettled(e); });
    _hooks[4] = feed.BalanceChanged().Subscribe([this](const std::string& balance) {
        if (_onBalance) _onBalance(balance);
    });
}

// --- the snapshot

void LobbyCrashCard::SetPhase(CrashPhase phase, std::optional<std::string> text)
{
    _crash.Multiplier = text;
    _crash.Phase = phase;
    _paintedMultiplier = std::move(text);
    // Betting takes its count from _paintedSeconds, so OnOpened must set that before it calls
    // here. In the other phases -1 marks that no countdown is painted.
    if (phase == CrashPhase::Betting) {
        _crash.SecondsToLock = std::max(_paintedSeconds, 0);
    } else {
        _crash.SecondsToLock = 0;
        _paintedSeconds = -1;
    }
    _ticked.Raise();
}

void LobbyCrashCard::OnOpened(const Games::Crash::RoundOpen& round)
{
    _lastEventAtRealtime = Realtime();
    _lockAtUnixMs = round.LockAtUnixMs;
    _curveStartsAtUnixMs = _drawsAtUnixMs = 0;
    _paintedSeconds = SecondsUntil(round.LockAtUnixMs, round.ServerNowUnixMs);
    SetPhase(CrashPhase::Betting, std::nullopt);
}

void LobbyCrashCard::OnLocked(const Games::Crash::RoundLocked& round)
{
    _lastEventAtRealtime = Realtime();
    _curveStartsAtUnixMs = round.CurveStartsAtUnixMs;
    _drawsAtUnixMs = round.DrawsAtUnixMs;
    _lockAtUnixMs = 0;
    SetPhase(CrashPhase::Starting, std::nullopt);
}

void LobbyCrashCard::OnDrawn(const Games::Crash::RoundDrawn& round)
{
    _lastEventAtRealtime = Realtime();
    // An event without a crash point still counts as contact, but phase and times stay, so a
    // flight is given up as late 2000 ms past its draw time.
    if (round.CrashPoint.empty()) return;
    _curveStartsAtUnixMs = _drawsAtUnixMs = 0;
    // Ticked is raised in here, before Recent holds the point; Settled follows once the point is
    // at the front and the list is cut to eight.
    SetPhase(CrashPhase::Crashed, round.CrashPoint);
    _crash.Recent.insert(_crash.Recent.begin(), round.CrashPoint);
    if (_crash.Recent.size() > kRecentCap) _crash.Recent.resize(kRecentCap);
    _settled.Raise();
}

void LobbyCrashCard::OnSettled(const Games::Crash::RoundSettled&)
{
    _lastEventAtRealtime = Realtime();
    // The crash point stays up until the next round opens.
    if (_crash.Phase != CrashPhase::Crashed) SetPhase(CrashPhase::Waiting, std::nullopt);
}

// --- the tick

void LobbyCrashCard::Tick()
{
    if (!_feed) return;
    const int64_t now = _feed->ServerNowUnixMs();
    if (HasGoneStale(now)) {
        GoStale();
        return;
    }
    switch (_crash.Phase) {
    case CrashPhase::Connecting:
        if (!_signedIn() && Realtime() - _resumedAtRealtime > kInvitationSeconds)
            SetPhase(CrashPhase::Invitation, std::nullopt);
        return;
    case CrashPhase::Betting: {
        if (_lockAtUnixMs < 1) return;
        const int32_t seconds = SecondsUntil(_lockAtUnixMs, now);
        if (seconds == _paintedSeconds) return;
        _paintedSeconds = _crash.SecondsToLock = seconds;
        _ticked.Raise();
        return;
    }
    case CrashPhase::Starting:
        if (_curveStartsAtUnixMs < 1 || now < _curveStartsAtUnixMs) return;
        // Flying needs no event of its own: its first text is published below.
        _crash.Phase = CrashPhase::Flying;
        [[fallthrough]];
    case CrashPhase::Flying: {
        if (_curveStartsAtUnixMs < 1) return;
        int64_t elapsed = now - _curveStartsAtUnixMs;
        if (elapsed < 0) return;
        // The card never runs past the scheduled draw, nor past the ceiling.
        const int64_t span = _drawsAtUnixMs - _curveStartsAtUnixMs;
        // With a start at 1000 and a draw at 9000, a now of 9500 gives 8500, cut to 8000: the
        // figure holds still until the drawn event. A draw time of 0 means none is known.
        if (_drawsAtUnixMs > 0 && span >= 0 && elapsed > span) elapsed = span;
        const double shownMs = std::min(static_cast<double>(elapsed), MaxCurveMs());
        std::string text = CrashCurve::MultiplierAt(shownMs).ToString("F2");
        // SetPhase emptied the painted text on Starting, so the first text of a flight differs
        // from it and is published, carrying the change to Flying with it.
        if (_paintedMultiplier == text) return;
        _paintedMultiplier = text;
        _crash.Multiplier = std::move(text);
        _ticked.Raise();
        return;
    }
    case CrashPhase::Stale:
        TryResubscribe();
        return;
    case CrashPhase::Waiting:
    case CrashPhase::Crashed:
    case CrashPhase::Invitation:
        return;
    }
}

bool LobbyCrashCard::HasGoneStale(int64_t nowUnixMs) const
{
    switch (_crash.Phase) {
    case CrashPhase::Waiting:
    case CrashPhase::Crashed:
        return Realtime() - _lastEventAtRealtime > kSilenceSeconds;
    case CrashPhase::Betting:
        return _lockAtUnixMs > 0 && _lockAtUnixMs + kLateMs < nowUnixMs;
    case CrashPhase::Starting:
    case CrashPhase::Flying:
        // Either limit is enough: the second catches a flight whose draw time is missing, once it
        // has outrun the time to the ceiling by 2000 ms.
        return (_drawsAtUnixMs >= 1 && _drawsAtUnixMs + kLateMs < nowUnixMs) ||
               (_curveStartsAtUnixMs >= 1 &&
                static_cast<double>(nowUnixMs - _curveStartsAtUnixMs) > MaxCurveMs() + kLateMs);
    case CrashPhase::Connecting:
    case CrashPhase::Invitation:
    case CrashPhase::Stale:
        return false;
    }
    return false;
}

void LobbyCrashCard::GoStale()
{
    _lockAtUnixMs = _curveStartsAtUnixMs = _drawsAtUnixMs = 0;
    _paintedSeconds = -1;
    if (_crash.Phase != CrashPhase::Stale) {
        // HasGoneStale answers false while the phase is Stale, so the log gets one line for each
        // loss of the feed.
        Platform::Log::Warning(kStaleWarning);
        SetPhase(CrashPhase::Stale, std::nullopt);
    }
    TryResubscribe();
}

void LobbyCrashCard::TryResubscribe()
{
    // OpenFeed stamps this time anew, also on the first opening, so a feed gets at least 10 s
    // before it is replaced here.
    if (Realtime() - _lastResubscribeAtRealtime >= kResubscribeSeconds) RestartFeed();
}

} // namespace Casino::Shell
