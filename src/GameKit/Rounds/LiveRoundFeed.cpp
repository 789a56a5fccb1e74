/*
 * Carries one game's shared rounds from the realtime channel to listeners, and sends its bets and
 * balance reads through the API client. Live phase events pass the slug test, Admit's round order
 * and the ledger's once-per-phase check; a subscription answer skips Admit, since it may move the
 * round back. An accepted bet is noted in the ledger, and OnMySettled reports just the bets it
 * finds there. The API calls run as static coroutines that hold a watch on _life and test it after
 * the wait, before they touch the feed or call back.
 */
#include "GameKit/Rounds/LiveRoundFeed.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveTransport.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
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

#include <array>
#include <exception>
#include <vector>

namespace Casino::Games::Rounds {

namespace {

constexpr std::string_view kZeroDelta = "0";
constexpr std::string_view kBetFailed = "bet failed";

std::optional<std::string> WireOf(const std::optional<Models::Money>& amount)
{
    if (!amount) return std::nullopt;
    return amount->ToWire();
}

} // namespace

LiveRoundFeed::LiveRoundFeed(std::string gameSlug, std::shared_ptr<Net::ApiClient> api,
                             std::shared_ptr<Net::SocketClient> socket)
    : _slug(std::move(gameSlug)), _api(std::move(api)), _socket(std::move(socket)), _room(_slug, _socket)
{
    if (_slug.empty()) throw Platform::ArgumentException(kSlugRequiredMessage, "gameSlug");
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

LiveRoundFeed::~LiveRoundFeed() = default;

double LiveRoundFeed::Now()
{
    return Platform::Clock::Current().RealtimeSeconds();
}

void LiveRoundFeed::Subscribe()
{
    // Followed again while the socket waits to reconnect, the link is down until it is back.
    if (!_hooks.Attached()) _linkUp = _socket->State() != Net::SocketState::Reconnecting;
    // The hooks go on before the join, so the answer to it finds them in place. A repeated
    // Subscribe keeps the hooks it has but still joins and reads the balance again.
    _hooks.AttachOnce([this] {
        Net::RealtimeChannel& rt = _socket->Rt();
        return std::array{
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) { OnOpen(e); }),
            rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) { OnLocked(e); }),
            rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) { OnDrawn(e); }),
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnSettled(e); }),
            rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnMySettled(e); }),
            rt.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) { OnSubscribed(ack); }),
            _socket->Disconnected.Subscribe([this] { SetLink(false); }),
            _socket->Connected.Subscribe([this] { SetLink(true); }),
        };
    });
    _room.Join(_life.Watch());
    ReadBalanceAsync(this, _life.Watch(), _api).Forget("LiveRoundFeed::ReadBalance");
}

// The hooks, the phase and the room are given up, while the current round and the ledger stay:
// after a new Subscribe, a phase already raised for a round is not raised again. _life goes on
// too, so bet answers and balance reads under way can still arrive.
void LiveRoundFeed::Unsubscribe()
{
    _hooks.Detach();
    _phase = Models::RoundPhase::Unknown;
    _room.Leave();
}

Platform::Task<> LiveRoundFeed::ReadBalanceAsync(LiveRoundFeed* feed, Platform::LifetimeWatch life,
                                                 std::shared_ptr<Net::ApiClient> api)
{
    // Taken before the wait, because another player may be signed in by the time the answer comes.
    const int32_t userAtRequest = api->Tokens()->UserId();
    std::optional<Models::Money> balance;
    try {
        balance = co_await api->GetBalanceAsync();
    } catch (...) {
        // A failed snapshot read is silent: the next push or read corrects the figure.
    }
    // The end of life is tested before feed is used, since the coroutine can outlast the feed; api
    // is a reference of its own and stays valid.
    if (!balance || life.Ended()) co_return;
    // A balance read for the player before a sign-out or switch is not this player's money.
    if (api->Tokens()->UserId() != userAtRequest) co_return;
    if (feed->_balanceMoved.HandlerCount() == 0) co_return;
    feed->_balanceMoved.Raise(
        BalanceChanged{balance->ToWire(), std::string(kZeroDelta), std::string(kSnapshotReason)});
}

void LiveRoundFeed::SetLink(bool up)
{
    // A first connection also raises Connected; with _linkUp already true that is no change, and
    // listeners hear nothing.
    if (up == _linkUp) return;
    _linkUp = up;
    _linkChanged.Raise(up);
}

// Keeps live events from taking the current round backwards. With 42 current, 41 is refused, 42
// passes again and 43 becomes current; an id of zero or less passes and changes nothing. Repeats
// within a round are left to the ledger.
bool LiveRoundFeed::Admit(int64_t roundId)
{
    if (roundId <= 0) return true;
    if (_currentRoundId > 0 && roundId < _currentRoundId) return false;
    _currentRoundId = roundId;
    return true;
}

bool LiveRoundFeed::ForThisPlayer(int32_t userId) const
{
    // Zero names no player and is accepted. The token store is asked at each call, since the
    // signed-in player can change while the feed lives.
    return userId == 0 || userId == _api->Tokens()->UserId();
}

void LiveRoundFeed::OnOpen(const Models::RoundOpenEvent& event)
{
    // The order matters: another game's event must stop at the slug before Admit can move the
    // current round, and a refused round must not use up its phase in the ledger.
    if (event.GameSlug != _slug || !Admit(event.RoundId) ||
        !_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Open))
        return;
    _phase = Models::RoundPhase::Open;
    _opened.Raise(RoundOpened{event.RoundId, event.LocksIn.RemainingMs(Now()), event.MinStake.ToWire(),
                              event.MaxStake.ToWire()});
}

void LiveRoundFeed::OnLocked(const Models::RoundLockedEvent& event)
{
    if (event.GameSlug != _slug || !Admit(event.RoundId) ||
        !_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Locked))
        return;
    _phase = Models::RoundPhase::Locked;
    _locked.Raise(RoundLocked{event.RoundId, event.DrawsIn.RemainingMs(Now())});
}

void LiveRoundFeed::OnDrawn(const Models::RoundDrawnEvent& event)
{
    if (event.GameSlug != _slug || !Admit(event.RoundId) ||
        !_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Drawn))
        return;
    _phase = Models::RoundPhase::Drawn;
    PublishOutcome(event.Outcome);
}

// KnowsRound is asked before Admit, so a settlement of a round the ledger does not know cannot
// become the current round.
void LiveRoundFeed::OnSettled(const Models::RoundSettledEvent& event)
{
    // A personal settlement comes again through MyRoundSettled.
    if (event.GameSlug != _slug || event.IsPersonal || !_ledger.KnowsRound(event.RoundId) ||
        !Admit(event.RoundId) || !_ledger.FirstPhase(event.RoundId, Models::RoundPhase::Settled))
        return;
    _phase = Models::RoundPhase::Settled;
    _settled.Raise(RoundSettled{event.RoundId, event.NextRoundIn.RemainingMs(Now()), event.BetCount});
}

void LiveRoundFeed::OnMySettled(const Models::RoundSettledEvent& event)
{
    if (event.GameSlug != _slug || !ForThisPlayer(event.UserId)) return;
    // Only the bets placed here, in a round seen here, each settling once: a settlement naming
    // none of them (a ghost round, a ghost bet, a repeat) shows nothing and moves no money.
    MyRoundResult result{event.RoundId, {}, WireOf(event.Balance)};
    for (const Models::SettledBet& bet : event.Bets) {
        if (!_ledger.SettleBet(event.RoundId, bet.BetId)) continue;
        result.Bets.push_back(MyBet{bet.BetId, SelectionText(bet.Selection), bet.Stake.ToWire(),
                                    bet.Multiplier.ToWire(), bet.Payout.ToWire(), bet.Won});
    }
    if (result.Bets.empty()) return;
    _phase = Models::RoundPhase::Settled;
    // The ledger has marked these bets as settled even when nobody listens, so a listener added
    // later does not get them from a repeated event.
    if (_myResult.HandlerCount() > 0) _myResult.Raise(result);
}

void LiveRoundFeed::OnBalance(const Models::BalanceChangedEvent& event)
{
    const Net::BalancePushVerdict verdict = Net::BalancePushRule::Judge(event, _api->Tokens().get());
    if (!Net::BalancePushRule::ForTheFigure(verdict)) return;
    if (verdict == Net::BalancePushVerdict::Unreadable) {
        // The balance moved to a figure nobody can read: unknown until the server says again.
        _balanceMoved.Raise(BalanceChanged{std::string(), event.Delta.ToWire(), event.ReasonRaw});
        // The blank figure goes out before the read, so listeners do not hold on to the old one
        // meanwhile. If the read fails, the blank stands until a later push or read.
        ReadBalanceAsync(this, _life.Watch(), _api).Forget("LiveRoundFeed::ReadBalance");
        return;
    }
    _balanceMoved.Raise(BalanceChanged{event.Balance.ToWire(), event.Delta.ToWire(), event.ReasonRaw});
}

// Admit is not asked here: with 42 current, a snapshot of 40 makes 40 current, and live events for
// 41 are admitted again. An answer without a round clears the phase but keeps the current round
// id.
void LiveRoundFeed::OnSubscribed(const Models::SubscribeAck& ack)
{
    if (!ack.Ok || ack.GameSlug != _slug) return;
    if (!ack.Round) {
        _phase = Models::RoundPhase::Unknown;
        return;
    }
    const Models::RoundView& view = *ack.Round;
    // A snapshot is the server's word on the present: it may move the current round backwards.
    if (view.RoundId > 0) _currentRoundId = view.RoundId;
    _phase = view.Phase;
    // Every answer on the connection reaches every feed of the slug: a phase shown is not again.
    if (!_ledger.FirstPhase(view.RoundId, _phase)) return;
    const double now = Now();
    switch (_phase) {
    case Models::RoundPhase::Open:
        _opened.Raise(RoundOpened{view.RoundId, view.LocksIn.RemainingMs(now), WireOf(ack.MinStake),
                                  WireOf(ack.MaxStake)});
        break;
    case Models::RoundPhase::Locked:
        _locked.Raise(RoundLocked{view.RoundId, view.DrawsIn.RemainingMs(now)});
        break;
    case Models::RoundPhase::Drawn:
        PublishOutcome(view.Outcome);
        break;
    case Models::RoundPhase::Settled:
        // A feed that joined after the draw had no drawn event, so the outcome goes out ahead of
        // the settlement. The time to the view's end serves as the wait for the next round, and
        // the bet count is passed as 0.
        PublishOutcome(view.Outcome);
        _settled.Raise(RoundSettled{view.RoundId, view.EndsIn.RemainingMs(now), 0});
        break;
    case Models::RoundPhase::Unknown:
        break;
    }
}

std::optional<std::string> LiveRoundFeed::SelectionText(const Net::JsonValue& selection)
{
    if (selection.IsNull()) return std::nullopt;
    // A string is returned without its JSON quotes, while an object or a number below stays JSON
    // text.
    if (selection.IsString()) return selection.AsString("");
    return selection.ToJson();
}

void LiveRoundFeed::ReadDemoSettlement(const DemoSettlementRules& rules, int64_t roundId,
                                       std::function<void(const MyRoundResult&)> onResult)
{
    // Outside demo play nothing is read and onResult is not called.
    if (!onResult || !_api->RoutesToDemo(_slug)) return;
    DemoSettlementAsync(_life.Watch(), _api, _demo, _slug, rules, roundId, std::move(onResult))
        .Forget("LiveRoundFeed::ReadDemoSettlement");
}

// Static, with its parameters taken by value, because the coroutine can outlive both the feed and
// the caller's arguments.
Platform::Task<> LiveRoundFeed::DemoSettlementAsync(Platform::LifetimeWatch life,
                                                    std::shared_ptr<Net::ApiClient> api,
                                                    std::shared_ptr<Client::Framework::IDemoView> demo,
                                                    std::string slug, DemoSettlementRules rules,
                                                    int64_t roundId,
                                                    std::function<void(const MyRoundResult&)> onResult)
{
    std::optional<MyRoundResult> result;
    std::exception_ptr failure;
    try {
        const Models::GameHistoryPage page =
            co_await api->GetGameHistoryAsync(slug, RoundDemoSettlement::kHistoryLimit);
        // The credits as of this answer: the history read has adopted the demo session's.
        std::optional<std::string> credits;
        if (demo) {
            std::string text = demo->Credits();
            if (!text.empty()) credits = std::move(text);
        }
        result = RoundDemoSettlement::Rebuild(page, rules, roundId, std::move(credits));
    } catch (...) {
        failure = std::current_exception();
    }
    // One test serves both outcomes: once the feed is gone, neither the warning nor the callback
    // runs. That is why the failure is stored above and not reported in the catch.
    if (life.Ended()) co_return;
    if (failure) {
        Live::LiveTransport::Warn(slug, "demo settlement read failed",
                                  Live::LiveTransport::FailureText(failure));
        co_return;
    }
    if (result) onResult(*result);
}

void LiveRoundFeed::PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck)
{
    Send(Net::JsonValue::Str(selection), selection, stake, std::move(onAck));
}

void LiveRoundFeed::Send(Net::JsonValue selection, std::string echo, const std::string& stake,
                         AckHandler onAck)
{
    // Runs only while the feed lives; the answer names no round, so the bet is the settling one's.
    AckHandler noted = [this, onAck = std::move(onAck)](const BetAck& ack) {
        // The bet is noted before the caller hears of it, and also when there is no callback,
        // since OnMySettled skips bets the ledger does not hold. A refused bet is not noted.
        if (!ack.Error) _ledger.NoteBet(0, ack.BetId);
        if (onAck) onAck(ack);
    };
    SendAsync(_life.Watch(), _api, _slug, std::move(selection), std::move(echo), stake, std::move(noted))
        .Forget("LiveRoundFeed::Send");
}

Platform::Task<> LiveRoundFeed::SendAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                                          std::string slug, Net::JsonValue selection, std::string echo,
                                          std::string stake, AckHandler onAck)
{
    Models::PlaceBetRequest request;
    request.Stake = Models::Money::FromServer(stake);
    request.Selection = std::move(selection);
    BetAck ack;
    ack.Selection = echo;
    try {
        const Models::BetResponse answer = co_await api->PlaceBetAsync(slug, request);
        ack.BetId = answer.BetId;
        ack.Stake = answer.Stake.ToWire();
        // An answer that names no balance leaves the figure alone: it is never a zero balance.
        ack.Balance = WireOf(Models::BalanceFigure::Read(answer.Raw["balance"]));
    } catch (const Net::ApiException& error) {
        // The server's own code is passed on when it gave one; an error without a code ends as
        // kInternalError, like the failures below.
        ack.Error = error.Code().empty() ? std::string(kInternalError) : error.Code();
    } catch (const std::exception& error) {
        Live::LiveTransport::Warn(slug, kBetFailed, error.what());
        ack.Error = std::string(kInternalError);
    } catch (...) {
        Live::LiveTransport::Warn(slug, kBetFailed, "an unknown failure");
        ack.Error = std::string(kInternalError);
    }
    // The screen that asked has gone with its feed.
    if (life.Ended() || !onAck) co_return;
    // The callback built in Send writes to the feed's ledger, so it must not run before the test
    // above.
    onAck(ack);
}

} // namespace Casino::Games::Rounds
