/*
 * Turns one game's realtime channel events and REST replies into the plain signals a crash screen
 * listens to, and sends that player's bets and cash-outs. Subscribe hooks the channel, connects
 * and joins the room. From then on each event handler checks that the feed runs and, for round
 * events, that the slug matches, before a ledger filters out repeats and a signal is raised.
 * Server stamps feed a clock offset, and the lock and draw times feed an estimate of the pause
 * before the curve starts, so handlers anchor the clock before they raise a round. Requests run as
 * static coroutines that hold a lifetime watch and touch the feed only after checking it.
 * Unsubscribe is final: a stopped feed neither subscribes again nor starts new requests.
 */
#include "Games/Crash/CrashFeed.h"

#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Live/LogScrub.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/Currencies.h"
#include "Models/Deadline.h"
#include "Models/InstantStatus.h"
#include "Models/Money.h"
#include "Models/RoundActionResult.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/ApiException.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace Casino::Games::Crash {

namespace {

// The code reported for a failure that is not an API exception, and for a duplicate settlement
// that carries no code of its own.
constexpr std::string_view kInternalError = "internal_error";
// The code CashOut answers with when the bet id it was given is not a positive number.
constexpr std::string_view kNotFound = "not_found";

// A zero time becomes 0, which the callers read as "time unknown": AnchorUnixMs ignores it, and
// RaiseLocked falls back to the countdown.
int64_t UnixMsOf(const Platform::DateTime& at)
{
    return at.IsZero() ? 0 : at.ToUnixMilliseconds();
}

// A string's text or a number's lexeme, as the server sent it; none for anything else.
std::optional<std::string> TextOf(const Net::JsonValue& value)
{
    if (value.IsString()) return value.AsString();
    if (value.IsNumber()) return std::string(value.RawText());
    return std::nullopt;
}

// Parsing to Money and writing it back gives the same wire form as every other amount here. A null
// balance yields none, and the callers then leave the shown figure alone.
std::optional<std::string> BalanceOf(const Net::JsonValue& raw)
{
    const Net::JsonValue balance = raw["balance"];
    if (balance.IsNull()) return std::nullopt;
    return Models::Money::FromJson(balance).ToWire();
}

void Warn(const std::string& line)
{
    Platform::Log::Warning(Live::LogScrub::Of(line));
}

// Matches the wire codes that CodeOf produces, so the spelling here must stay in step with them: a
// code that is not listed marks the refusal as final.
bool RetryableCode(std::string_view code)
{
    return code == "network_unreachable" || code == "timeout" || code == "rate_limited";
}

// The only way to learn the type behind an exception_ptr is to rethrow it. No failure and a
// failure of another type both give none, so a caller that must tell them apart checks the pointer
// itself first.
std::optional<Net::ApiException> ApiFailureOf(const std::exception_ptr& failure)
{
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

// Builds the answer for a failed cash-out: no multiplier, payout or balance, only the code, its
// message and whether trying again makes sense.
CashOutAck Refused(std::string betText, const std::exception_ptr& failure)
{
    CashOutAck ack;
    ack.BetId = std::move(betText);
    const std::string code = CrashFeed::CodeOf(failure);
    ack.Retryable = RetryableCode(code);
    ack.Error = code;
    ack.Message = Live::LiveTransport::MessageOf(failure);
    return ack;
}

// The ms a countdown has left as it is heard. The channel stamps receipt on the platform's clock,
// not this feed's: read at once, it has lost no time on this feed's clock whatever that one reads.
int64_t LeftAtReceipt(const Models::Deadline& countdown)
{
    return countdown.RemainingMs(countdown.ReceivedAtRealtime());
}

} // namespace

CrashFeed::CrashFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                     Platform::Clock* clock)
    : _api(std::move(api)), _socket(std::move(socket)), _clock(clock)
{
    // The checks read the members because the parameters have already been moved from and would be
    // null here in any case.
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

// Does nothing more when the feed was never subscribed or has already been unsubscribed, since
// Unsubscribe returns at once in both cases.
CrashFeed::~CrashFeed()
{
    Unsubscribe();
}

// Without an injected clock the platform's current one is looked up on each call, so a clock
// swapped in later is picked up.
const Platform::Clock& CrashFeed::Clock() const
{
    return _clock != nullptr ? *_clock : Platform::Clock::Current();
}

int64_t CrashFeed::DeviceNowUnixMs() const
{
    return Clock().UtcNow().ToUnixMilliseconds();
}

// Used only to measure how old the clock sample is. It is in seconds, while the offsets and
// countdowns are in milliseconds.
double CrashFeed::Realtime() const
{
    return Clock().RealtimeSeconds();
}

// Picks the most specific code there is: the text carried by the exception, then the wire name of
// its error kind. A failure that is no API exception, and a duplicate settlement without text,
// both come out as internal_error.
std::string CrashFeed::CodeOf(const std::exception_ptr& failure)
{
    const std::optional<Net::ApiException> error = ApiFailureOf(failure);
    if (!error) return std::string(kInternalError);
    if (!error->Code().empty()) return error->Code();
    if (error->ErrorCode() == Net::ApiErrorCode::DuplicateSettlement) return std::string(kInternalError);
    return std::string(Live::LiveTransport::WireName(error->ErrorCode()));
}

// Reads a whole id or nothing: " +42 " gives 42, while "12a", "0", "-5", an empty text and a
// number too large for 64 bits all give none.
std::optional<int64_t> CrashFeed::PositiveId(std::string_view text)
{
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so one plus is taken off by hand. "+-5"
    // then reads as -5 and falls to the check for a positive value.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is not a digit, so the end
    // pointer must be compared as well, or "12a" would pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

// Device wall time moved by the offset that AnchorUnixMs keeps, so its result is only as good as
// the last accepted anchor.
int64_t CrashFeed::ServerNowUnixMs() const
{
    return DeviceNowUnixMs() + _clockOffsetMs;
}

// --- subscription

void CrashFeed::Subscribe()
{
    // The _stopped test makes a feed single use: its life and cancellation source are spent after
    // Unsubscribe, and a second run would have nothing to guard it.
    if (_running || _stopped) return;
    _running = true;
    Net::RealtimeChannel& rt = _socket->Rt();
    // The handlers are in place before Connect runs, so an event raised while connecting is not
    // lost. They capture this, so the hooks must be reset before the feed goes away, which
    // Unsubscribe does.
    _hooks = {
        rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) { OnOpen(e); }),
        rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) { OnLocked(e); }),
        rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) { OnDrawn(e); }),
        rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnSettled(e); }),
        rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnMySettled(e); }),
        rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnBet(e); }),
        rt.RoundCashout.Subscribe([this](const Models::RoundCashoutEvent& e) { OnCashout(e); }),
        rt.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }),
        rt.ActionAcknowledged.Subscribe([this](const Models::RoundActionResult& a) { OnActionAck(a); }),
        rt.Subscribed.Subscribe([this](const Models::SubscribeAck& a) { OnSubscribed(a); }),
        _socket->Connected.Subscribe([this] { OnConnected(); }),
        _socket->Disconnected.Subscribe([this] { OnDisconnected(); }),
    };
    _socket->Connect();
    ReadBalanceAsync(this, _life.Watch(), _api, _cancel.Token()).Forget("CrashFeed::ReadBalance");
    // A socket that is already up is joined here; otherwise OnConnected joins once the connection
    // stands.
    if (_socket->IsConnected()) Join();
}

void CrashFeed::Unsubscribe()
{
    // The flags change before anything is released, so a handler that still gets called during the
    // teardown returns at its first check.
    if (!_running) return;
    _running = false;
    _stopped = true;
    for (Platform::Subscription& hook : _hooks)
        hook.Reset();
    // The lambda captures nothing and takes its pointers by value, so the coroutine owns all it
    // needs and may outlive the feed. It gets no cancellation token either, so the Cancel below
    // does not cut the leave request short.
    auto release = [](std::shared_ptr<Net::SocketClient> socket,
                      std::shared_ptr<const void> holder) -> Platform::Task<> {
        try {
            co_await socket->Rt().UnsubscribeAsync(std::string(kSlug), std::move(holder));
        } catch (...) {
            // Leaving is best effort: the server forgets the room with the connection anyway.
        }
    };
    release(_socket, _roomHolder).Forget("CrashFeed::Unsubscribe");
    // End the life before cancelling, so that work resumed by the cancellation finds it gone.
    _life.End();
    _cancel.Cancel();
}

// Passes copies and a lifetime watch rather than this, so a join still in flight never reaches
// into a destroyed feed.
void CrashFeed::Join()
{
    JoinAsync(_life.Watch(), _socket, _roomHolder, _cancel.Token()).Forget("CrashFeed::Join");
}

void CrashFeed::OnConnected()
{
    if (!_running) return;
    // The channel may still hold the room for this holder, for example when Subscribe has already
    // joined; asking first avoids a second join.
    if (!_socket->Rt().Holds(kSlug, _roomHolder)) Join();
    _link.Raise(true);
}

void CrashFeed::OnDisconnected()
{
    if (_running) _link.Raise(false);
}

bool CrashFeed::LinkUp() const
{
    return _socket->IsConnected();
}

// Success needs no handling here. Only an API failure on a living feed is logged; a failure of
// another type ends quietly.
Platform::Task<> CrashFeed::JoinAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::SocketClient> socket,
                                      std::shared_ptr<const void> holder, Platform::CancellationToken token)
{
    std::exception_ptr failure;
    try {
        // The answer comes back through the channel's Subscribed event, which takes the snapshot.
        (void)co_await socket->Rt().SubscribeAsync(std::string(kSlug), std::move(holder), token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || life.Ended() || !ApiFailureOf(failure)) co_return;
    Warn("[crash] could not subscribe: " + CodeOf(failure));
}

// Reads the balance once and raises it. The feed comes as a raw pointer, so it may be touched only
// after the life check that follows the await.
Platform::Task<> CrashFeed::ReadBalanceAsync(CrashFeed* feed, Platform::LifetimeWatch life,
                                             std::shared_ptr<Net::ApiClient> api,
                                             Platform::CancellationToken token)
{
    const std::shared_ptr<Net::TokenStore> tokens = api->Tokens();
    // A token store without a session means nobody is signed in, so there is no balance to ask
    // for. Without a token store the request is sent and the player checks are skipped.
    if (tokens && !tokens->HasSession()) co_return;
    // Remembered before the await so that the player can be compared once the answer is in.
    const int32_t userAtRequest = tokens ? tokens->UserId() : 0;
    std::optional<Models::Money> balance;
    std::exception_ptr failure;
    try {
        balance = co_await api->GetBalanceAsync(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // The order matters: life is asked first because reading feed->_running on a destroyed feed
    // would be undefined behaviour.
    if (life.Ended() || !feed->_running) co_return;
    if (failure) {
        if (ApiFailureOf(failure)) Warn("[crash] could not read the balance: " + CodeOf(failure));
        co_return;
    }
    // A read for the player before a sign-out or a switch is not this player's money.
    if (tokens && tokens->UserId() != userAtRequest) co_return;
    feed->RaiseBalance(balance->ToWire());
}

// --- clock and curve

void CrashFeed::AnchorUnixMs(int64_t serverUnixMs)
{
    // Keeps the offset that turns device time into server time. A stamp of 0 means no time was
    // sent and must not move the clock.
    if (serverUnixMs == 0) return;
    // Delay on the way makes the device clock read later and the candidate smaller. With a device
    // 500 ms behind, a stamp of 10000 heard 80 ms late is read at 9580 and gives 420; heard 20 ms
    // late it gives 480. The larger value is therefore the closer one.
    const int64_t candidate = serverUnixMs - DeviceNowUnixMs();
    const double now = Realtime();
    if (_clockAnchored) {
        const bool close = std::llabs(candidate - _clockOffsetMs) <= kClockJumpMs;
        const bool notLarger = candidate <= _clockOffsetMs;
        const bool fresh =
            (now - _clockSampledAtRealtime) * 1000.0 <= static_cast<double>(kClockSampleLifeMs);
        // A smaller or equal candidate is dropped only while the kept sample is fresh and the two
        // lie close together. A jump beyond kClockJumpMs means a clock was changed, and a sample
        // past its life may have drifted, so either one lets a smaller candidate in.
        if (close && notLarger && fresh) return;
    }
    _clockOffsetMs = candidate;
    _clockSampledAtRealtime = now;
    _clockAnchored = true;
}

void CrashFeed::RaiseOpen(int64_t roundId, int64_t lockInMs, int64_t lockAtUnixMs,
                          std::optional<std::string> minStake, std::optional<std::string> maxStake,
                          const Net::JsonValue& raw)
{
    // A second guard beside the ledger: OnSubscribed calls this without looking at the ledger's
    // answer, so a repeated snapshot of the same open round stops here.
    if (roundId == _lastOpenedRoundId) return;
    _lastOpenedRoundId = roundId;
    // Stored before the handler check because RaiseLocked needs the lock time later, even if
    // nobody listened to the opening.
    _locksAtUnixMs = lockAtUnixMs;
    _locksAtRoundId = roundId;
    if (_opened.HandlerCount() == 0) return;
    const int64_t now = ServerNowUnixMs();
    // The closing time is built from the countdown and the estimated server time, not from the
    // server's stamp. A countdown that has already run out, say -300 ms, is clamped to 0 and
    // closes the round now.
    RoundOpen open{std::to_string(roundId),
                   now + std::max<int64_t>(0, lockInMs),
                   now,
                   std::move(minStake),
                   std::move(maxStake),
                   std::nullopt,
                   0,
                   0};
    const Net::JsonValue fairness = raw["fairness"];
    // Without a fairness object the seed hash stays absent and both chain numbers stay 0.
    if (fairness.IsObject()) {
        open.SeedHash = TextOf(fairness["seedHash"]);
        open.ChainId = fairness["chainId"].AsInt(0);
        open.ChainIndex = fairness["chainIndex"].AsInt(0);
    }
    _opened.Raise(open);
}

void CrashFeed::RaiseLocked(int64_t roundId, int64_t drawInMs, int64_t drawAtUnixMs)
{
    // The remembered lock time counts only when it belongs to this round; a feed that missed the
    // opening gets 0 and must not borrow the previous round's time.
    const int64_t lockAt = _locksAtRoundId == roundId ? _locksAtUnixMs : 0;
    // These three values are kept for MeasurePreCurve, which compares them with the curve's length
    // when the draw arrives. They are stored even when no handler listens.
    _drawsInMsAtLock = drawInMs;
    _lockedLocksAtUnixMs = lockAt;
    _lockedDrawsAtUnixMs = drawAtUnixMs;
    const int64_t now = ServerNowUnixMs();
    // The difference between two server stamps is free of network delay, so it is preferred; the
    // countdown is the fallback when either stamp is unknown.
    const int64_t span = drawAtUnixMs > 0 && lockAt > 0 ? drawAtUnixMs - lockAt : drawInMs;
    // The pause before the curve cannot be longer than the whole time from lock to draw. With a
    // learned pause of 3000 ms and a span of 8000 it stays 3000; with a span of 2000 it becomes
    // 2000, and a negative span gives 0.
    const int64_t pause = std::min(_preCurveMs, std::max<int64_t>(0, span));
    if (_locked.HandlerCount() == 0) return;
    // Takes the server's stamp if there is one, else now plus the countdown, else 0 for an unknown
    // draw time.
    const int64_t drawsAt = drawAtUnixMs > 0 ? drawAtUnixMs : drawInMs > 0 ? now + drawInMs : 0;
    // The second value is when the curve starts: a lock at 12000 with a pause of 3000 gives 15000.
    // It can lie before now, which lets a late joiner enter the flight at the right height.
    _locked.Raise(RoundLocked{std::to_string(roundId), pause + (lockAt > 0 ? lockAt : now), now, drawsAt});
}

// Learns how long the curve waits after the lock, from the time between lock and draw less the
// curve's own length. A lock at 12000, a draw at 20000 and a curve of 5000 ms give a pause of 3000
// ms, which RaiseLocked uses from the next lock on.
void CrashFeed::MeasurePreCurve(int64_t curveMs)
{
    int64_t candidate = 0;
    if (_lockedLocksAtUnixMs > 0 && _lockedDrawsAtUnixMs > 0)
        candidate = (_lockedDrawsAtUnixMs - _lockedLocksAtUnixMs) - curveMs;
    else if (_drawsInMsAtLock >= 0)
        candidate = _drawsInMsAtLock - curveMs;
    else
        return;
    // A negative or overlong result means the times do not belong together, so the earlier
    // estimate is kept.
    if (candidate < 0 || candidate > kMaxPreCurveMs) return;
    _preCurveMs = candidate;
    // Marks the countdown as used, so that a later draw without a new lock does not measure it
    // again.
    _drawsInMsAtLock = -1;
}

// Balances from requests, pushes and settlements all pass through here, so an unreadable figure is
// handled the same way whatever its source.
void CrashFeed::RaiseBalance(const std::string& balance)
{
    const std::optional<Models::Money> figure = Models::BalanceFigure::Read(std::string_view(balance));
    if (!figure) {
        // A figure that cannot be a balance is unknown, never shown; the server is asked again.
        _balance.Raise(std::string());
        ReadBalanceAsync(this, _life.Watch(), _api, _cancel.Token()).Forget("CrashFeed::ReadBalance");
        return;
    }
    _balance.Raise(figure->ToWire());
}

// Tracks the newest round this feed has heard of, and reports a round whose end was lost while the
// connection was down.
void CrashFeed::Follow(int64_t roundId, bool fromSnapshot)
{
    if (roundId <= 0) return;
    // Only a snapshot can reveal a gap. If round 41 was followed, the last settlement seen was 40
    // and the snapshot shows 43, then 41 is reported as missed; had 41 settled here, nothing would
    // be.
    if (fromSnapshot && _followedRoundId > 0 && roundId > _followedRoundId &&
        _lastSettledRoundId != _followedRoundId)
        _roundMissed.Raise(std::to_string(_followedRoundId));
    // Taking the larger id keeps a late event of an older round from moving the feed backwards.
    _followedRoundId = std::max(_followedRoundId, roundId);
}

// User 0 means the event names nobody and is accepted as this player's. A caller for whom that is
// too generous, such as OnCashout, has to rule out 0 itself.
bool CrashFeed::ForThisPlayer(int32_t userId) const
{
    const std::shared_ptr<Net::TokenStore> tokens = _api->Tokens();
    return userId == 0 || (tokens && userId == tokens->UserId());
}

// --- events

void CrashFeed::OnSubscribed(const Models::SubscribeAck& ack)
{
    // Rebuilds the view from the server's snapshot after a join: the clock first, then the round's
    // phase, then the bets. Refused answers, other games and answers without a round are ignored.
    if (!_running || !ack.Ok || ack.GameSlug != kSlug || !ack.Round) return;
    const Models::RoundView& view = *ack.Round;
    const bool open = view.Phase == Models::RoundPhase::Open;
    const Models::Deadline& countdown = open ? view.LocksIn : view.DrawsIn;
    // The snapshot has no stamp of its own, so the server's present time is worked out from the
    // countdown: a target of 50000 with 4000 ms left on receipt means the server stood at 46000.
    if (!countdown.ServerTime().IsZero())
        AnchorUnixMs(UnixMsOf(countdown.ServerTime()) - countdown.RemainingAtReceiptMs());

    // A round whose crash point is known has already come down: it must never be shown flying.
    const std::optional<std::string> crashPoint = TextOf(view.Outcome["multiplier"]);
    const bool drawn = view.Phase == Models::RoundPhase::Drawn ||
                       (view.Phase == Models::RoundPhase::Locked && crashPoint && !crashPoint->empty());
    // Every subscription answer on the connection reaches every crash feed: a phase this feed has
    // already shown is not shown again.
    if (open) {
        Follow(view.RoundId, true);
        (void)_ledger.FirstPhase(view.RoundId, Models::RoundPhase::Open);
        // The limits are optional in a snapshot, and the empty JSON value stands in for the
        // fairness data that only the live event passes on.
        RaiseOpen(view.RoundId, LeftAtReceipt(view.LocksIn), UnixMsOf(view.LocksIn.ServerTime()),
                  ack.MinStake ? std::optional(ack.MinStake->ToWire()) : std::nullopt,
                  ack.MaxStake ? std::optional(ack.MaxStake->ToWire()) : std::nullopt, Net::JsonValue());
    } else if (drawn) {
        Follow(view.RoundId, true);
        // The round is over, so its lock time is dropped lest a later lock build its curve on it.
        _locksAtUnixMs = 0;
        _locksAtRoundId = -1;
        // Shown as crashed when the point is at hand; without it the view waits for the next round.
        if (crashPoint && !crashPoint->empty() && _ledger.FirstPhase(view.RoundId, Models::RoundPhase::Drawn))
            _drawn.Raise(RoundDrawn{std::to_string(view.RoundId), *crashPoint});
    } else if (view.Phase == Models::RoundPhase::Locked) {
        Follow(view.RoundId, true);
        // The round's own lock time anchors the curve, so a player joining mid-flight sees the
        // multiplier already reached rather than a flight that starts now.
        const int64_t lockAt = UnixMsOf(view.LocksIn.ServerTime());
        _locksAtUnixMs = lockAt;
        // With no lock time known the round is set to -1, which matches no round id, and
        // RaiseLocked then starts the curve from its own present time.
        _locksAtRoundId = lockAt > 0 ? view.RoundId : -1;
        // A lock shown again re-anchors the flight after a reconnect, so it is not held back.
        (void)_ledger.FirstPhase(view.RoundId, Models::RoundPhase::Locked);
        RaiseLocked(view.RoundId, LeftAtReceipt(view.DrawsIn), UnixMsOf(view.DrawsIn.ServerTime()));
    } else {
        // Any other phase shows no running round, so the bets on the screen are left as they are.
        return;
    }
    // The reset goes out before the restored list, and also when nobody takes that list, so that
    // bets from before the reconnect are not counted twice.
    _betsReset.Raise();
    if (_betsRestored.HandlerCount() == 0) return;
    BetsSnapshot snapshot;
    snapshot.BetCount = ack.BetCount;
    snapshot.Bets.reserve(ack.Bets.size());
    // The bets in a snapshot carry the round's total count, whereas each cash-out below keeps its
    // own running number.
    for (const Models::RoundBetView& bet : ack.Bets)
        snapshot.Bets.push_back(PeerBet{bet.DisplayName, bet.Stake.ToWire(), ack.BetCount});
    snapshot.Cashouts.reserve(ack.Cashouts.size());
    for (const Models::RoundCashoutEvent& cashout : ack.Cashouts)
        snapshot.Cashouts.push_back(PeerCashOut{cashout.DisplayName, cashout.Multiplier.ToWire(),
                                                cashout.Payout.ToWire(), cashout.CashoutCount});
    _betsRestored.Raise(snapshot);
}

void CrashFeed::OnOpen(const Models::RoundOpenEvent& event)
{
    if (!_running || event.GameSlug != kSlug) return;
    // The clock is anchored first because RaiseOpen stamps the round with the estimated server
    // time. A repeated event still refines the clock and the followed round before the ledger
    // stops it.
    AnchorUnixMs(UnixMsOf(event.At));
    Follow(event.RoundId, false);
    if (!_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Open)) return;
    RaiseOpen(event.RoundId, LeftAtReceipt(event.LocksIn), UnixMsOf(event.LocksIn.ServerTime()),
              event.MinStake.ToWire(), event.MaxStake.ToWire(), event.Raw);
}

void CrashFeed::OnLocked(const Models::RoundLockedEvent& event)
{
    if (!_running || event.GameSlug != kSlug) return;
    AnchorUnixMs(UnixMsOf(event.At));
    Follow(event.RoundId, false);
    // The ledger admits the live lock once per round. OnSubscribed has already marked a lock it
    // showed, so the live event for the same round adds nothing.
    if (!_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Locked)) return;
    RaiseLocked(event.RoundId, LeftAtReceipt(event.DrawsIn), UnixMsOf(event.DrawsIn.ServerTime()));
}

void CrashFeed::OnDrawn(const Models::RoundDrawnEvent& event)
{
    if (!_running || event.GameSlug != kSlug) return;
    AnchorUnixMs(UnixMsOf(event.At));
    const std::optional<std::string> multiplier = TextOf(event.Outcome["multiplier"]);
    // This check stands before the ledger is asked, so an event without a crash point does not use
    // up the round's draw and a complete one can still be shown.
    if (!multiplier || multiplier->empty()) {
        Platform::Log::Warning(std::string(kNoMultiplierWarning));
        return;
    }
    if (!_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Drawn)) return;
    const Net::JsonValue curve = event.Outcome["curveMs"];
    // -1 stands for a missing or non-numeric length. The draw is shown all the same; only the
    // pause measurement is skipped.
    const int64_t curveMs = curve.IsNumber() ? curve.AsLong(-1) : -1;
    if (curveMs >= 0) MeasurePreCurve(curveMs);
    _drawn.Raise(RoundDrawn{std::to_string(event.RoundId), *multiplier});
}

// Shared by the public and the personal settlement. The balance is copied when present, and it is
// for the caller to decide whether it may be shown.
RoundSettled CrashFeed::RecordOf(const Models::RoundSettledEvent& event)
{
    RoundSettled record{std::to_string(event.RoundId),
                        event.Balance ? std::optional(event.Balance->ToWire()) : std::nullopt,
                        event.BetCount,
                        std::nullopt,
                        std::nullopt,
                        0,
                        0};
    const Net::JsonValue fairness = event.Raw["fairness"];
    if (fairness.IsObject()) {
        record.ServerSeed = TextOf(fairness["serverSeed"]);
        record.SeedHash = TextOf(fairness["seedHash"]);
        record.ChainId = fairness["chainId"].AsInt(0);
        record.ChainIndex = fairness["chainIndex"].AsInt(0);
    }
    return record;
}

void CrashFeed::OnSettled(const Models::RoundSettledEvent& event)
{
    // A personal settlement comes again through MyRoundSettled, which checks its bets.
    if (!_running || event.GameSlug != kSlug || event.IsPersonal) return;
    // A round this feed never saw shows nothing; its public settlement shows once, also after the
    // player's own (it brings the round's full count).
    if (!_ledger.KnowsRound(event.RoundId) || !_ledger.FirstSighting(event.RoundId, "public settlement"))
        return;
    (void)_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Settled);
    AnchorUnixMs(UnixMsOf(event.At));
    RoundSettled record = RecordOf(event);
    // The public record goes out without a balance; money is reported only by the player's own
    // settlement.
    record.Balance.reset();
    // Set before the signal so that Follow does not count this round as missed if a snapshot comes
    // in next.
    _lastSettledRoundId = event.RoundId;
    _settled.Raise(record);
}

// Handles the player's own settlement. It may arrive before or after the public one, so the
// round's record and the bets' results are decided separately.
void CrashFeed::OnMySettled(const Models::RoundSettledEvent& event)
{
    if (!_running || event.GameSlug != kSlug || !ForThisPlayer(event.UserId)) return;
    // Only the bets this player placed here, each settling once: a settlement naming none of
    // them (a ghost round, a ghost bet, a repeat) moves no money on the screen.
    std::vector<const Models::SettledBet*> known;
    // SettleBet answers true once per noted bet, so a repeated message leaves this list empty. The
    // pointers refer into the event and are valid only for the length of this call.
    for (const Models::SettledBet& bet : event.Bets)
        if (_ledger.SettleBet(event.RoundId, bet.BetId)) known.push_back(&bet);
    if (known.empty()) return;
    AnchorUnixMs(UnixMsOf(event.At));
    RoundSettled record = RecordOf(event);
    // If the public settlement came first, the round has already been shown as settled and only
    // the bets and the balance are still to tell.
    if (_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Settled)) {
        _lastSettledRoundId = event.RoundId;
        _settled.Raise(record);
    }
    for (const Models::SettledBet* bet : known)
        _myBet.Raise(MyBetSettlement{std::to_string(bet->BetId), bet->Multiplier.ToWire(),
                                     bet->Payout.ToWire(), bet->Won});
    // The balance follows the results, so listeners hear what was won before the figure changes.
    if (record.Balance) RaiseBalance(*record.Balance);
}

void CrashFeed::OnBet(const Models::RoundBetEvent& event)
{
    if (!_running || event.GameSlug != kSlug) return;
    // A bet is told once: the round's running count names it among the round's bets.
    if (event.BetCount > 0 && !_ledger.FirstSighting(event.RoundId, "bet " + std::to_string(event.BetCount) +
                                                                        " " + event.DisplayName))
        return;
    _peerBet.Raise(PeerBet{event.DisplayName, event.Stake.ToWire(), event.BetCount});
}

void CrashFeed::OnCashout(const Models::RoundCashoutEvent& event)
{
    if (!_running || event.GameSlug != kSlug) return;
    if (event.CashoutCount > 0 &&
        !_ledger.FirstSighting(event.RoundId,
                               "cashout " + std::to_string(event.CashoutCount) + " " + event.DisplayName))
        return;
    // Everyone's cash-outs are raised here, this player's included; the lines below then decide
    // whether one of the player's own rides has ended.
    _peerCashOut.Raise(
        PeerCashOut{event.DisplayName, event.Multiplier.ToWire(), event.Payout.ToWire(), event.CashoutCount});
    // A cash-out that names one of this player's bets is the server paying it mid-flight (its
    // target, or the forced cash-out): the ride ends now, not at the round's settlement.
    const int64_t betId = event.Raw["betId"].AsLong(0);
    const int32_t userId = event.Raw["userId"].AsInt(0);
    // User 0 is excluded by hand because ForThisPlayer would accept it, and a stranger's cash-out
    // would then end this player's ride.
    if (betId <= 0 || userId == 0 || !ForThisPlayer(userId)) return;
    _myCashOut.Raise(
        MyBetSettlement{std::to_string(betId), event.Multiplier.ToWire(), event.Payout.ToWire(), true});
}

void CrashFeed::OnActionAck(const Models::RoundActionResult& ack)
{
    // Shows the player's own accepted cash-out in the same list as the others', under a fixed
    // name, with count 0 and the own flag set. The balance and the bet's result are dealt with in
    // CashOutAsync.
    if (!_running || !ack.Ok || ack.GameSlug != kSlug) return;
    _peerCashOut.Raise(
        PeerCashOut{std::string(kOwnCashOutName), ack.Multiplier.ToWire(), ack.Payout.ToWire(), 0, true});
}

void CrashFeed::OnBalance(const Models::BalanceChangedEvent& event)
{
    if (!_running) return;
    // The rule compares the push with the signed-in session; a verdict that does not concern the
    // figure leaves the shown balance untouched.
    const Net::BalancePushVerdict verdict = Net::BalancePushRule::Judge(event, _api->Tokens().get());
    if (!Net::BalancePushRule::ForTheFigure(verdict)) return;
    // An unreadable figure reads as Zero; its raw text makes RaiseBalance treat it as unknown.
    RaiseBalance(verdict == Net::BalancePushVerdict::Shown ? event.Balance.ToWire() : std::string());
}

// --- requests

void CrashFeed::PlaceBet(const std::string& stake, const std::optional<std::string>& autoCashOut,
                         BetPlacedHandler onPlaced)
{
    // A stopped feed is finished: a request started now would end cancelled, so none is sent.
    if (_stopped) return;
    PlaceBetAsync(this, _life.Watch(), _api, stake, autoCashOut, std::move(onPlaced), _cancel.Token())
        .Forget("CrashFeed::PlaceBet");
}

// Sends the bet, notes it in the ledger and answers the handler. Arguments are taken by value
// because the coroutine outlives the caller's strings.
Platform::Task<> CrashFeed::PlaceBetAsync(CrashFeed* feed, Platform::LifetimeWatch life,
                                          std::shared_ptr<Net::ApiClient> api, std::string stake,
                                          std::optional<std::string> autoCashOut, BetPlacedHandler onPlaced,
                                          Platform::CancellationToken token)
{
    // An absent, empty or all-blank target counts as no auto cash-out and is sent as a JSON null,
    // since all_of is true for an empty text.
    const bool blank = !autoCashOut || std::all_of(autoCashOut->begin(), autoCashOut->end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    });
    Models::PlaceBetRequest request;
    request.Stake = Models::Money::FromServer(stake);
    request.Selection = Net::JsonValue::Object().Set(
        "autoCashOut", blank ? Net::JsonValue() : Net::JsonValue::Str(*autoCashOut));
    BetPlaced placed;
    std::exception_ptr failure;
    try {
        const Models::BetResponse reply = co_await api->PlaceBetAsync(std::string(kSlug), request, token);
        placed.BetId = std::to_string(reply.BetId);
        placed.Balance = BalanceOf(reply.Raw);
        // The typed round data comes first; the raw selection and the top-level round id fill only
        // what is still absent. A round id of 0 or less counts as absent.
        if (reply.Round) {
            if (reply.Round->AutoCashOut) placed.AutoCashOut = reply.Round->AutoCashOut->ToWire();
            if (reply.Round->CapMultiplier) placed.CapMultiplier = reply.Round->CapMultiplier->ToWire();
            if (reply.Round->RoundId > 0) placed.RoundId = std::to_string(reply.Round->RoundId);
        }
        const Net::JsonValue selection = reply.Raw["selection"];
        if (selection.IsObject()) {
            if (!placed.AutoCashOut) placed.AutoCashOut = TextOf(selection["autoCashOut"]);
            if (!placed.CapMultiplier) placed.CapMultiplier = TextOf(selection["capMultiplier"]);
        }
        if (!placed.RoundId) {
            const int64_t roundId = reply.Raw["roundId"].AsLong(0);
            if (roundId > 0) placed.RoundId = std::to_string(roundId);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    if (failure) {
        const std::optional<Net::ApiException> error = ApiFailureOf(failure);
        // A cancelled request ends without an answer to the handler.
        if (error && error->ErrorCode() == Net::ApiErrorCode::Cancelled) co_return;
        // An exception can strike after the bet id was filled in, so the half-built reply is
        // discarded and the handler does not see a bet id next to an error.
        placed = BetPlaced{};
        placed.Error = CodeOf(failure);
        if (error)
            placed.Message = error->Message();
        else
            Warn(std::string(kSlug) + ": bet failed \u2014 " +
                 Live::LiveTransport::MessageOf(failure).value_or("an unexpected failure"));
        if (onPlaced) onPlaced(placed);
        co_return;
    }
    // The bet is the player's from here on: its settlement is one this feed may believe.
    if (const std::optional<int64_t> betId = PositiveId(placed.BetId.value_or("")))
        feed->_ledger.NoteBet(placed.RoundId ? PositiveId(*placed.RoundId).value_or(0) : 0, *betId);
    if (onPlaced) onPlaced(placed);
    // The handler may have unsubscribed or destroyed the feed, so life is asked again before the
    // feed is touched.
    if (!life.Ended() && placed.Balance) feed->RaiseBalance(*placed.Balance);
}

void CrashFeed::CashOut(const std::string& betId, CashOutHandler onAck)
{
    if (_stopped) return;
    const std::optional<int64_t> id = PositiveId(betId);
    // A malformed id is answered at once, before this method returns, so a caller must be ready
    // for its handler to run inside the call.
    if (!id) {
        if (onAck)
            onAck(CashOutAck{betId, std::nullopt, std::nullopt, std::string(kNotFound), std::nullopt, false,
                             std::nullopt});
        return;
    }
    // Demo play has no round action over the socket; it goes through the step action of the REST
    // client and returns a different type.
    if (_api->RoutesToDemo(kSlug)) {
        DemoCashOutAsync(this, _life.Watch(), _api, betId, *id, std::move(onAck), _cancel.Token())
            .Forget("CrashFeed::CashOut");
        return;
    }
    CashOutAsync(this, _life.Watch(), _api, _socket, betId, *id, std::move(onAck), _cancel.Token())
        .Forget("CrashFeed::CashOut");
}

// Tries the socket first and falls back to REST when the socket is down or the transport fails.
// The socket is fixed at the start, so a connection that comes up later does not change the route.
Platform::Task<> CrashFeed::CashOutAsync(CrashFeed* feed, Platform::LifetimeWatch life,
                                         std::shared_ptr<Net::ApiClient> api,
                                         std::shared_ptr<Net::SocketClient> socket, std::string betText,
                                         int64_t betId, CashOutHandler onAck,
                                         Platform::CancellationToken token)
{
    const Net::JsonValue action = Net::JsonValue::Object().Set("type", "cashout");
    std::optional<Models::RoundActionResult> result;
    std::exception_ptr failure;
    bool overRest = !socket->IsConnected();
    if (!overRest) {
        try {
            result = co_await socket->Rt().CashOutAsync(std::string(kSlug), betId, action, token);
        } catch (...) {
            failure = std::current_exception();
        }
        // After a success failure is null, this is none, and the fallback is skipped.
        const std::optional<Net::ApiException> error = ApiFailureOf(failure);
        // Only a failure in transport may retry: a refusal is the server's word on the bet.
        if (error &&
            (error->ErrorCode() == Net::ApiErrorCode::NetworkUnreachable ||
             error->ErrorCode() == Net::ApiErrorCode::Timeout) &&
            !life.Ended()) {
            Platform::Log::Warning(std::string(kTransportRetryWarning));
            // The socket's failure must be cleared, or a successful REST reply would still be
            // reported as a refusal below.
            failure = nullptr;
            overRest = true;
        }
    }
    if (overRest) {
        try {
            result = co_await api->CashOutAsync(std::string(kSlug), betId, action, token);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (life.Ended()) co_return;
    if (failure) {
        const std::optional<Net::ApiException> error = ApiFailureOf(failure);
        if (!error)
            Warn("[crash] cash-out failed: " +
                 Live::LiveTransport::MessageOf(failure).value_or("an unexpected failure"));
        if (onAck) onAck(Refused(std::move(betText), failure));
        co_return;
    }
    // The multiplier and payout come from the server's reply, and AlreadySettled is handed on so
    // the handler can tell a repeat from a first payment.
    CashOutAck ack{std::move(betText),
                   result->Multiplier.ToWire(),
                   result->Payout.ToWire(),
                   std::nullopt,
                   std::nullopt,
                   false,
                   BalanceOf(result->Raw),
                   result->AlreadySettled};
    if (onAck) onAck(ack);
    // Same rule as after a bet: the handler ran just above, so the feed must be shown to be alive
    // before its balance is raised.
    if (!life.Ended() && ack.Balance) feed->RaiseBalance(*ack.Balance);
}

Platform::Task<> CrashFeed::DemoCashOutAsync(CrashFeed* feed, Platform::LifetimeWatch life,
                                             std::shared_ptr<Net::ApiClient> api, std::string betText,
                                             int64_t betId, CashOutHandler onAck,
                                             Platform::CancellationToken token)
{
    std::optional<Models::InstantBetState> state;
    std::exception_ptr failure;
    try {
        state = co_await api->ActAsync(std::string(kSlug), betId, Models::StepAction::CashOut(), token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    if (failure) {
        if (!ApiFailureOf(failure))
            Warn("[crash] demo cash-out failed: " +
                 Live::LiveTransport::MessageOf(failure).value_or("an unexpected failure"));
        if (onAck) onAck(Refused(std::move(betText), failure));
        co_return;
    }
    // A state without multiplier or payout is reported as "0", so the handler always receives both
    // figures on success.
    CashOutAck ack{std::move(betText),
                   state->Multiplier ? state->Multiplier->ToWire() : std::string("0"),
                   state->Payout ? state->Payout->ToWire() : std::string("0"),
                   std::nullopt,
                   std::nullopt,
                   false,
                   state->Balance.ToWire()};
    if (onAck) onAck(ack);
    // The balance can be dereferenced without a check because the ack above is always built with
    // one.
    if (!life.Ended()) feed->RaiseBalance(*ack.Balance);
}

void CrashFeed::FetchLiveBet(const std::string& betId, LiveBetHandler onView)
{
    if (_stopped) return;
    const std::optional<int64_t> id = PositiveId(betId);
    // An unusable id and a demo game both get an empty view at once, so the handler gets an answer
    // without a request.
    if (!id || _api->RoutesToDemo(kSlug)) {
        if (onView) onView(LiveBetView{});
        return;
    }
    // No feed pointer is passed, since the result goes straight to the handler and touches no
    // state of the feed.
    FetchLiveBetAsync(_life.Watch(), _api, betId, *id, std::move(onView), _cancel.Token())
        .Forget("CrashFeed::FetchLiveBet");
}

Platform::Task<> CrashFeed::FetchLiveBetAsync(Platform::LifetimeWatch life,
                                              std::shared_ptr<Net::ApiClient> api, std::string betText,
                                              int64_t betId, LiveBetHandler onView,
                                              Platform::CancellationToken token)
{
    Net::JsonValue reply;
    std::exception_ptr failure;
    try {
        reply = co_await api->GetRoundBetAsync(std::string(kSlug), betId, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    if (failure) {
        // An API failure is answered with an empty view, but a failure of another type ends
        // without a call, so a caller must not wait for one.
        if (!ApiFailureOf(failure)) co_return;
        Warn("[crash] could not read bet " + betText + ": " + CodeOf(failure));
        if (onView) onView(LiveBetView{});
        co_return;
    }
    const Net::JsonValue live = reply["live"];
    LiveBetView view;
    // Without a live object the view stays at its defaults and tells the handler that no bet is
    // riding.
    if (live.IsObject()) {
        view.Present = true;
        view.BetId = betText;
        view.RoundId = std::to_string(live["roundId"].AsLong(0));
        view.Stake = TextOf(live["stake"]);
        view.AutoCashOut = TextOf(live["autoCashOut"]);
        view.CapMultiplier = TextOf(live["capMultiplier"]);
        view.Settled = live["settled"].AsBool(false);
        const Net::JsonValue cashOut = live["cashOut"];
        if (cashOut.IsObject()) {
            view.CashOutMultiplier = TextOf(cashOut["multiplier"]);
            view.CashOutPayout = TextOf(cashOut["payout"]);
        }
        view.CurrentMultiplier = TextOf(live["currentMultiplier"]);
    }
    if (onView) onView(view);
}

void CrashFeed::FetchDemoSettlement(const std::string& roundId, SettlementHandler onSettled)
{
    // Reads the result of a demo round from the bet history. Without a handler or outside demo
    // play there is nothing to do.
    if (_stopped || !onSettled || !_api->RoutesToDemo(kSlug)) return;
    // An unreadable round id becomes 0, which switches the round filter off instead of matching
    // nothing.
    FetchDemoSettlementAsync(_life.Watch(), _api, PositiveId(roundId).value_or(0), std::move(onSettled),
                             _cancel.Token())
        .Forget("CrashFeed::FetchDemoSettlement");
}

Platform::Task<> CrashFeed::FetchDemoSettlementAsync(Platform::LifetimeWatch life,
                                                     std::shared_ptr<Net::ApiClient> api, int64_t roundFilter,
                                                     SettlementHandler onSettled,
                                                     Platform::CancellationToken token)
{
    std::optional<Models::GameHistoryPage> page;
    std::exception_ptr failure;
    try {
        page = co_await api->GetGameHistoryAsync(std::string(kSlug), kDemoHistoryPage, std::nullopt, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    if (failure) {
        if (ApiFailureOf(failure)) Warn("[crash] demo settlement read failed \u2014 " + CodeOf(failure));
        co_return;
    }
    // Hands over each settled bet on the page that passes the filter, in the page's order, so the
    // handler may run several times or not at all.
    for (const Models::BetHistoryEntry& entry : page->Bets) {
        // An entry counts as settled by its own flag or by a final status of won, lost or void;
        // open bets are passed over.
        const bool settled = entry.IsSettled() || entry.Status == Models::InstantStatus::Won ||
                             entry.Status == Models::InstantStatus::Lost ||
                             entry.Status == Models::InstantStatus::Void;
        if (!settled) continue;
        // An entry that names no round cannot be ruled out and is let through: with a filter of
        // 12, an entry of round 11 is skipped while one without a round is reported.
        if (roundFilter > 0 && entry.RoundId && *entry.RoundId != roundFilter) continue;
        onSettled(MyBetSettlement{std::to_string(entry.BetId),
                                  entry.Multiplier ? entry.Multiplier->ToWire() : std::string("0"),
                                  entry.Payout ? entry.Payout->ToWire() : std::string("0"),
                                  entry.Status == Models::InstantStatus::Won});
        // The handler may have ended the feed, and no further entry may be delivered after that.
        if (life.Ended()) co_return;
    }
}

} // namespace Casino::Games::Crash
