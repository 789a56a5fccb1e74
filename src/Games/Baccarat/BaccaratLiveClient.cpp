/*
 * Turns realtime round events and REST replies into records for the screen. Subscribe stores the
 * handlers and joins the room; from then on a snapshot or an open event sets the current round,
 * the limits and a new bet tally, and later events build on that shared state. A drawn hand is
 * kept as the last drawn record, and a settlement of the same round, live or demo, starts from it.
 * Bets, balance, last outcome and demo totals are asynchronous calls that hold a watch on the
 * client's lifetime, so Dispose can end them.
 */
#include "Games/Baccarat/BaccaratLiveClient.h"

#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Rounds/RoundPushRule.h"
#include "GameKit/Transport/TableBetRun.h"
#include "GameKit/Transport/TableLastOutcome.h"
#include "GameKit/Transport/TableTransport.h"
#include "Games/Baccarat/BaccaratLimits.h"
#include "Games/Baccarat/BaccaratOutcome.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Core/ArgumentException.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace Casino::Games::Baccarat {

namespace {

// Any phase without a case of its own becomes Idle, so a new server phase shows as Idle until it
// is mapped here.
BaccaratRoundState StateOf(Models::RoundPhase phase)
{
    switch (phase) {
    case Models::RoundPhase::Open:
        return BaccaratRoundState::Open;
    case Models::RoundPhase::Locked:
        return BaccaratRoundState::Locked;
    case Models::RoundPhase::Drawn:
        return BaccaratRoundState::Drawn;
    case Models::RoundPhase::Settled:
        return BaccaratRoundState::Settled;
    default:
        return BaccaratRoundState::Idle;
    }
}

// Settlements find their drawn record by comparing this text, so both sides of that comparison
// have to be made here: 41 gives "41".
std::string IdText(int64_t roundId)
{
    return std::to_string(roundId);
}

// Fills the hand when the outcome is an object; anything else leaves the record as it was.
void Fill(BaccaratRound& record, const Net::JsonValue& outcome)
{
    if (const std::optional<BaccaratOutcome> hand = BaccaratOutcome::FromJson(outcome)) hand->FillIn(record);
}

// The clients are named first, as the other constructor names them.
const Platform::Clock& ClockOf(const Client::Framework::GameContext& context)
{
    // These checks run while the delegating constructor's arguments are evaluated, so a missing
    // clock is reported before it could be dereferenced.
    if (!context.Api) throw Platform::ArgumentNullException("api");
    if (!context.Socket) throw Platform::ArgumentNullException("socket");
    if (context.Clock == nullptr) throw Platform::ArgumentNullException("clock");
    return *context.Clock;
}

} // namespace

BaccaratLiveClient::BaccaratLiveClient(const Client::Framework::GameContext& context)
    : BaccaratLiveClient(context.Api, context.Socket, ClockOf(context), context.Demo)
{
}

BaccaratLiveClient::BaccaratLiveClient(std::shared_ptr<Net::ApiClient> api,
                                       std::shared_ptr<Net::SocketClient> socket,
                                       const Platform::Clock& clock,
                                       std::shared_ptr<Client::Framework::IDemoView> demo)
    : _api(std::move(api)), _socket(std::move(socket)), _demo(std::move(demo)), _clock(clock),
      _room(std::string(kSlug), _socket)
{
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
    // RecordRoad appends before it trims, so the road briefly holds one hand above the capacity;
    // the extra place avoids a reallocation then.
    _road.reserve(kRoadCapacity + 1);
}

BaccaratLiveClient::~BaccaratLiveClient()
{
    Dispose();
}

// The signed-in user is looked up at each call and not kept, so the answer follows the tokens the
// API client holds at that moment.
bool BaccaratLiveClient::ForThisPlayer(int32_t userId) const
{
    return Rounds::RoundPushRule::ForThisPlayer(userId, _api->Tokens().get());
}

void BaccaratLiveClient::Subscribe(RoundHandler onOpen, RoundHandler onLocked, RoundHandler onDrawn,
                                   RoundHandler onSettled, BalanceHandler onBalance)
{
    // A disposed client stays disposed: its lifetime has ended, so it can't be subscribed again.
    if (_disposed) return;
    // The handlers are stored before the room is joined, because the snapshot may be answered
    // during the join and Call drops a record whose handler is empty.
    _onOpen = std::move(onOpen);
    _onLocked = std::move(onLocked);
    _onDrawn = std::move(onDrawn);
    _onSettled = std::move(onSettled);
    _onBalance = std::move(onBalance);
    _hooks.AttachOnce([this] {
        Net::RealtimeChannel& rt = _socket->Rt();
        return std::array{
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) { OnOpen(e); }),
            rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) { OnLocked(e); }),
            rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) { OnDrawn(e); }),
            rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnMySettlement(e); }),
            // The channel raises a personal settlement here too; only the public ones count here.
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnPublicSettlement(e); }),
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnPeerBet(e); }),
            rt.BalanceChanged.Subscribe(
                [this](const Models::BalanceChangedEvent& e) { OnBalanceChanged(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& a) { OnSnapshot(a); }),
        };
    });
    // Every call asks again: the channel answers through Subscribed, now or once connected.
    _room.Join(_life.Watch());
}

// Keeps the handlers, road, limits and last drawn record, and leaves the lifetime running, so
// replies to earlier requests can still arrive. Only Dispose ends those.
void BaccaratLiveClient::Unsubscribe()
{
    _hooks.Detach();
    _room.Leave();
}

void BaccaratLiveClient::Dispose()
{
    if (_disposed) return;
    // Set before anything is torn down, so a nested call, or the destructor after an explicit
    // Dispose, returns at once.
    _disposed = true;
    // The lifetime ends first, so a reply that comes in during the rest of the teardown already
    // counts as late.
    _life.End();
    Unsubscribe();
    _onOpen = nullptr;
    _onLocked = nullptr;
    _onDrawn = nullptr;
    _onSettled = nullptr;
    _onBalance = nullptr;
    // A new event takes the old one's place, not null, because TableChanged still returns a
    // reference to it after Dispose.
    _tableChanged = std::make_unique<Platform::Event<const BaccaratTable&>>();
}

// The road and limits are copied as they stand, so callers update those members first or assign
// the record's fields again afterwards. A caller with no lock deadline passes an empty one; the
// locked and drawn handlers then overwrite LockAtUnixMs with the event's time.
BaccaratRound BaccaratLiveClient::Base(int64_t roundId, BaccaratRoundState state,
                                       const Models::Deadline& lock) const
{
    BaccaratRound record;
    record.RoundId = IdText(roundId);
    record.State = state;
    record.LockAtUnixMs = Table::ServerClock::ToUnixMs(lock.ServerTime());
    record.Road = _road;
    record.MinStake = _minStake;
    record.MaxStake = _maxStake;
    return record;
}

void BaccaratLiveClient::RecordRoad(const BaccaratRound& record)
{
    // A tie has a side of its own and is recorded; only an outcome without a readable result is
    // left out.
    if (record.Winner == BaccaratSide::None) return;
    _road.push_back(BaccaratRoadEntry{record.Winner, record.PlayerPair, record.BankerPair});
    // With 30 hands stored, the next one makes 31 and the oldest is erased from the front, which
    // keeps the order oldest first.
    while (_road.size() > kRoadCapacity)
        _road.erase(_road.begin());
}

void BaccaratLiveClient::RaiseTable()
{
    // Handlers get a copy, so a change to the tally while the event is being raised can't alter
    // what later handlers read.
    const BaccaratTable copy = _table;
    _tableChanged->Raise(copy);
}

void BaccaratLiveClient::Call(const RoundHandler& handler, const BaccaratRound& record)
{
    // Handlers are empty before Subscribe and after Dispose; the record is then dropped.
    if (!handler) return;
    const RoundHandler call = handler;
    call(record);
}

void BaccaratLiveClient::OnSnapshot(const Models::SubscribeAck& answer)
{
    // A refused answer, or one without a round, changes nothing: the clock, limits and tally stay
    // as they were.
    if (!Mine(answer.GameSlug) || !answer.Ok || !answer.Round) return;
    const Models::RoundView& view = *answer.Round;
    // An open round is timed by its lock deadline, any other phase by its draw deadline.
    _clock.Anchor(view.Phase == Models::RoundPhase::Open ? view.LocksIn : view.DrawsIn);
    _currentRoundId = view.RoundId;
    // A limit the answer leaves out keeps the one known.
    if (answer.MinStake) _minStake = answer.MinStake->ToWire();
    if (answer.MaxStake) _maxStake = answer.MaxStake->ToWire();
    // The tally starts again from the answer's own count, which may be lower than the old one; the
    // last named bet is cleared until another player's bet is found below.
    _table = BaccaratTable{view.RoundId, answer.BetCount, {}, false};
    // After a reconnect the list has the player's own bets too: the ticker names another player.
    const auto named = std::ranges::find_if(answer.Bets, [this](const Models::RoundBetView& bet) {
        return !Rounds::RoundPushRule::IsThisPlayer(bet.Raw["userId"].AsInt(0), _api->Tokens().get());
    });
    // Only the first bet of another player is considered. If that one has no display name, no
    // later bet is tried and the ticker stays empty.
    if (named != answer.Bets.end() && !named->DisplayName.empty()) {
        _table.Last = BaccaratPeerBet{named->DisplayName, named->Stake.ToWire()};
        _table.HasLast = true;
    }
    RaiseTable();
    // Built after the limits were updated, so the record carries the new ones. Every phase but
    // Open goes to the drawn handler, Locked and Idle included, so the receiver has to read State
    // and not assume cards.
    BaccaratRound record = Base(view.RoundId, StateOf(view.Phase), view.LocksIn);
    Fill(record, view.Outcome);
    // The snapshot changes neither the road nor the last drawn round.
    Call(record.State == BaccaratRoundState::Open ? _onOpen : _onDrawn, record);
}

void BaccaratLiveClient::OnOpen(const Models::RoundOpenEvent& event)
{
    if (!Mine(event.GameSlug)) return;
    _clock.Anchor(event.LocksIn);
    _currentRoundId = event.RoundId;
    // A late settlement of the previous round now finds no drawn record, so its cards can come
    // only from its own outcome.
    _lastDrawn.reset();
    // An open event without limits reads them as zero.
    _minStake = event.MinStake.ToWire();
    _maxStake = event.MaxStake.ToWire();
    _table = BaccaratTable{event.RoundId, 0, {}, false};
    RaiseTable();
    Call(_onOpen, Base(event.RoundId, BaccaratRoundState::Open, event.LocksIn));
}

// Changes neither the current round nor the tally; the record carries no hand, since nothing has
// been drawn.
void BaccaratLiveClient::OnLocked(const Models::RoundLockedEvent& event)
{
    if (!Mine(event.GameSlug)) return;
    _clock.Anchor(event.DrawsIn);
    BaccaratRound record = Base(event.RoundId, BaccaratRoundState::Locked, Models::Deadline());
    record.LockAtUnixMs = Table::ServerClock::ToUnixMs(event.At);
    Call(_onLocked, record);
}

void BaccaratLiveClient::OnDrawn(const Models::RoundDrawnEvent& event)
{
    if (!Mine(event.GameSlug)) return;
    _clock.Anchor(event.At);
    BaccaratRound record = Base(event.RoundId, BaccaratRoundState::Drawn, Models::Deadline());
    record.LockAtUnixMs = Table::ServerClock::ToUnixMs(event.At);
    // The order matters: RecordRoad reads the winner that Fill writes, and Base copied the road
    // before this hand, so the road is copied again afterwards. The record is then kept complete
    // for the settlement and before the callback runs.
    Fill(record, event.Outcome);
    RecordRoad(record);
    record.Road = _road;
    _lastDrawn = record;
    Call(_onDrawn, record);
}

void BaccaratLiveClient::OnMySettlement(const Models::RoundSettledEvent& event)
{
    // Another player's settlement must never show as this player's money.
    if (!Mine(event.GameSlug) || !ForThisPlayer(event.UserId)) return;
    _clock.Anchor(event.At);
    const std::string roundId = IdText(event.RoundId);
    // If round 41 was drawn last, a settlement of 41 starts from its cards and lock time, while
    // one of 40 starts from an empty record.
    BaccaratRound record = _lastDrawn && _lastDrawn->RoundId == roundId
                               ? *_lastDrawn
                               : Base(event.RoundId, BaccaratRoundState::Settled, Models::Deadline());
    record.State = BaccaratRoundState::Settled;
    record.MinStake = _minStake;
    record.MaxStake = _maxStake;
    // An outcome that is an object replaces the whole hand; otherwise the drawn cards stay.
    Fill(record, event.Outcome);
    // A settlement adds no hand to the road, as the drawn event already did.
    record.Road = _road;

    Platform::Decimal staked;
    Platform::Decimal returned;
    Platform::Decimal best;
    record.Settlements.clear();
    // Stakes of 10 and 5 with payouts of 20 and 0 give 15 staked and 20 returned; the first bet is
    // won, the second neither won nor a push. The best multiplier is the highest of all the bets,
    // lost ones included.
    for (const Models::SettledBet& bet : event.Bets) {
        const Platform::Decimal stake = bet.Stake.Value();
        const Platform::Decimal payout = bet.Payout.Value();
        staked = staked + stake;
        returned = returned + payout;
        best = std::max(best, bet.Multiplier.Value());
        // The bet's own "won" flag is not read: the amounts say won, lost or push.
        BaccaratSettlement settled;
        settled.Bet = bet.Selection.IsString() ? BaccaratLimits::BetOf(bet.Selection.AsString(""))
                                               : BaccaratBet::EitherPair;
        settled.Stake = bet.Stake.ToWire();
        settled.Returned = bet.Payout.ToWire();
        settled.Won = payout > stake;
        // A payout equal to the stake is a push only for a stake above zero, so a row with 0
        // staked and 0 paid is none.
        settled.Push = payout == stake && stake > Platform::Decimal();
        record.Settlements.push_back(std::move(settled));
    }
    record.TotalStaked = Table::TableTransport::Wire(staked);
    record.TotalReturned = Table::TableTransport::Wire(returned);
    record.BestMultiplier = Table::TableTransport::Wire(best);
    record.Balance = event.Balance ? std::optional<std::string>(event.Balance->ToWire()) : std::nullopt;
    Call(_onSettled, record);
}

void BaccaratLiveClient::OnPublicSettlement(const Models::RoundSettledEvent& event)
{
    // Personal settlements are left to OnMySettlement; this handler only updates the tally.
    if (!Mine(event.GameSlug) || event.IsPersonal) return;
    _table.BetCount = std::max(_table.BetCount, event.BetCount);
    _table.RoundId = event.RoundId;
    RaiseTable();
}

void BaccaratLiveClient::OnPeerBet(const Models::RoundBetEvent& event)
{
    if (!Mine(event.GameSlug)) return;
    // The count never falls within a tally: with 7 known, an event that says 5 leaves 7. Only a
    // snapshot or an open event starts it again.
    _table.BetCount = std::max(_table.BetCount, event.BetCount);
    // The room announces the player's own bets too: they count, but the ticker names other players.
    if (!event.DisplayName.empty() &&
        !Rounds::RoundPushRule::IsThisPlayer(event.Raw["userId"].AsInt(0), _api->Tokens().get())) {
        _table.Last = BaccaratPeerBet{event.DisplayName, event.Stake.ToWire()};
        _table.HasLast = true;
    }
    RaiseTable();
}

void BaccaratLiveClient::OnBalanceChanged(const Models::BalanceChangedEvent& event)
{
    // Any game's change counts; another player's wallet never does, and a push whose figure
    // cannot be a balance is no figure (passed on it would read as zero).
    if (!ForThisPlayer(event.UserId) || !event.BalanceKnown || !_onBalance) return;
    // Another account of the player's (another currency) is not the figure the table shows.
    if (!Rounds::RoundPushRule::InShownAccount(event.Currency)) return;
    // Copied for the same reason as in Call: the callback may dispose the client, which clears the
    // member.
    const BalanceHandler call = _onBalance;
    call(event.Balance.ToWire());
}

void BaccaratLiveClient::PlaceBets(const std::string& roundId,
                                   const std::vector<BaccaratSelection>& selections, AckHandler onResult)
{
    // Without a callback no bet is sent at all, since nobody would learn the result.
    if (!onResult || _disposed) return;
    // Answered before PlaceBets returns and without a request; Accepted stays 0 and no balance is
    // given.
    if (selections.empty()) {
        BaccaratBetAck nothing;
        nothing.RoundId = roundId;
        onResult(nothing);
        return;
    }
    std::vector<Table::TableBetLine> lines;
    // The lines keep the caller's order, which the answer relies on: Accepted counts selections
    // from the front.
    lines.reserve(selections.size());
    for (const BaccaratSelection& selection : selections)
        lines.push_back(Table::TableBetLine{
            selection.Stake, Net::JsonValue::Str(std::string(BaccaratLimits::Wire(selection.Bet)))});
    // The fallback round is the one from the latest open event or snapshot; locked and drawn
    // events don't move it.
    const int64_t round = Table::TableBetRun::RoundNumber(roundId, _currentRoundId);
    Table::TableBetRun::Start(_life.Watch(), _api, std::string(kSlug), round, std::move(lines),
                              [onResult = std::move(onResult)](const Table::TableBetRunResult& run) {
                                  BaccaratBetAck ack;
                                  // The answer names the round the run used, which can differ from
                                  // the caller's text when the fallback applied.
                                  ack.RoundId = IdText(run.RoundId);
                                  ack.TotalStaked = Table::TableTransport::Wire(run.Staked);
                                  // Only an accepted reply states a balance.
                                  ack.Balance = run.Balance;
                                  ack.Accepted = run.Accepted;
                                  ack.Error = run.Error;
                                  ack.Message = run.Message;
                                  onResult(ack);
                              });
}

void BaccaratLiveClient::FetchDemoSettlement(int64_t roundId, RoundHandler onResult)
{
    // Live play gets no answer here, not even an empty one; its settlements come through the
    // realtime event.
    if (!onResult || _disposed || !_api->RoutesToDemo(kSlug)) return;
    // The tally answers only while this client lives, so the record may read its state.
    Table::TableDemoTally::Fetch(
        _life.Watch(), _api, std::string(kSlug), roundId,
        [this, roundId, onResult = std::move(onResult)](const Table::TableDemoTally& tally) {
            // Covers the caller's callback as well as building the record: a standard exception
            // from either ends as a warning and doesn't reach the fetch.
            try {
                onResult(DemoRecord(roundId, tally));
            } catch (const std::exception& error) {
                Live::LiveTransport::Warn(kSlug, "demo settlement read failed", error.what());
            }
        });
}

// Mirrors the personal settlement: it starts from the drawn record if the round matches, then
// replaces the limits, the road and the money with current figures.
BaccaratRound BaccaratLiveClient::DemoRecord(int64_t roundId, const Table::TableDemoTally& tally) const
{
    const std::string id = IdText(roundId);
    BaccaratRound record = _lastDrawn && _lastDrawn->RoundId == id
                               ? *_lastDrawn
                               : Base(roundId, BaccaratRoundState::Settled, Models::Deadline());
    record.State = BaccaratRoundState::Settled;
    record.MinStake = _minStake;
    record.MaxStake = _maxStake;
    record.Road = _road;
    // The demo history holds totals only: no per-bet rows.
    record.Settlements.clear();
    record.TotalStaked = Table::TableTransport::Wire(tally.Staked);
    record.TotalReturned = Table::TableTransport::Wire(tally.Returned);
    record.BestMultiplier = Table::TableTransport::Wire(tally.Best);
    // The balance is what the demo view shows now, not a figure from the tally; without a view or
    // credits text the record has none.
    const std::string credits = _demo ? _demo->Credits() : std::string();
    record.Balance = credits.empty() ? std::nullopt : std::optional<std::string>(credits);
    return record;
}

void BaccaratLiveClient::LastOutcome(OutcomeHandler onOutcome)
{
    if (!onOutcome || _disposed) return;
    Table::TableLastOutcome::Fetch(_life.Watch(), _api, std::string(kSlug), kLastOutcomePage,
                                   std::move(onOutcome));
}

void BaccaratLiveClient::Balance(BalanceHandler onResult)
{
    if (!onResult || _disposed) return;
    // The coroutine is static and owns its API pointer and callback, so it touches no member and
    // can outlive the client.
    BalanceAsync(_life.Watch(), _api, std::move(onResult)).Forget("BaccaratLiveClient::Balance");
}

Platform::Task<> BaccaratLiveClient::BalanceAsync(Platform::LifetimeWatch life,
                                                  std::shared_ptr<Net::ApiClient> api,
                                                  BalanceHandler onResult)
{
    std::optional<Models::Money> balance;
    try {
        balance = co_await api->GetBalanceAsync();
    } catch (...) {
        // A failed request ends silently: the callback is not called, so a caller can't wait on it
        // for an error.
        co_return;
    }
    // Checked after the await, because the client may have been disposed while the request was
    // running.
    if (!life.Ended()) onResult(balance->ToWire());
}

} // namespace Casino::Games::Baccarat
