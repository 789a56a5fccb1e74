/*
 * Turns realtime round events for one roulette slug into round records, settlements and balance
 * updates delivered through three stored callbacks. Follow stores the callbacks, attaches the
 * event handlers and joins the room. A round handler checks the slug, anchors the server clock,
 * emits a record and then gives the derived table its hook. Hooks and callbacks may dispose of or
 * destroy the client, so handlers that go on afterwards first test a lifetime watch held on the
 * stack. Bets, balance reads and demo history reads run asynchronously under the same lifetime,
 * which Dispose ends.
 */
#include "GameKit/Roulette/RouletteClientBase.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Roulette/RouletteLayout.h"
#include "GameKit/Rounds/RoundPushRule.h"
#include "GameKit/Transport/TableBetRun.h"
#include "GameKit/Transport/TableTransport.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Currencies.h"
#include "Models/Deadline.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Culture.h"

#include <array>
#include <optional>
#include <utility>

namespace Casino::Games::Roulette {

namespace {

// The wire names read back from a settlement; "high" is deliberately absent, since every text
// not listed reads High anyway.
constexpr std::array<std::pair<std::string_view, RouletteBetType>, 14> kReadBack{{
    {"straight", RouletteBetType::Straight},
    {"split", RouletteBetType::Split},
    {"street", RouletteBetType::Street},
    {"trio", RouletteBetType::Street},
    {"corner", RouletteBetType::Corner},
    {"basket", RouletteBetType::Basket},
    {"line", RouletteBetType::Line},
    {"column", RouletteBetType::Column},
    {"dozen", RouletteBetType::Dozen},
    {"red", RouletteBetType::Red},
    {"black", RouletteBetType::Black},
    {"odd", RouletteBetType::Odd},
    {"even", RouletteBetType::Even},
    {"low", RouletteBetType::Low},
}};

// Passes the pointer through, so the null check can sit in the constructor's initialiser list and
// throw before later members are built from it.
template <typename T> std::shared_ptr<T> Required(std::shared_ptr<T> client, std::string_view name)
{
    if (!client) throw Platform::ArgumentNullException(name);
    return client;
}

const Platform::Clock& RequiredClock(Platform::Clock* clock)
{
    if (clock == nullptr) throw Platform::ArgumentNullException("clock");
    return *clock;
}

// Calls a copy, so that a callback that disposes of the client (dropping the stored one) while it
// runs stays alive until it returns.
template <typename Handler, typename Value> void CallCopy(const Handler& handler, const Value& value)
{
    if (!handler) return;
    const Handler copy = handler;
    copy(value);
}

// A free coroutine taking its arguments by value: the api pointer and the callback live in the
// coroutine frame and stay valid across the await even if the client is destroyed meanwhile.
Platform::Task<> BalanceAsync(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                              RouletteClientBase::BalanceHandler onResult)
{
    Models::Money balance;
    try {
        balance = co_await api->GetBalanceAsync();
    } catch (...) {
        co_return;
    }
    // Tested after the await, since the client may have ended while the request was under way.
    if (!owner.Ended()) onResult(balance.ToWire());
}

} // namespace

// Members initialise in declaration order, whatever the order written here. The room is built from
// _slug and _socket, so both must stay declared before it, and the order in which missing
// arguments are reported depends on the same declarations.
RouletteClientBase::RouletteClientBase(RouletteClientRules rules, std::shared_ptr<Net::ApiClient> api,
                                       std::shared_ptr<Net::SocketClient> socket, Platform::Clock* clock,
                                       std::shared_ptr<Client::Framework::IDemoView> demo)
    : _rules(rules), _slug(rules.Slug), _api(Required(std::move(api), "api")),
      _socket(Required(std::move(socket), "socket")), _clock(RequiredClock(clock)), _demo(std::move(demo)),
      _room(_slug, _socket)
{
}

RouletteClientBase::~RouletteClientBase()
{
    // A client let go without Dispose still gives its room claim back; no hook runs here.
    if (_disposed) return;
    // Repeats the needed part of Dispose instead of calling it: the derived object is already
    // gone, so a virtual DropHandlers call would reach just the base version.
    _disposed = true;
    Detach();
    _room.Leave();
}

void RouletteClientBase::Dispose()
{
    if (_disposed) return;
    // Set before anything is released, so a Dispose that comes in again during the steps below
    // returns at once.
    _disposed = true;
    Unfollow();
    _onRound = nullptr;
    _onSettled = nullptr;
    _onBalance = nullptr;
    DropHandlers();
    // Balance reads, bet runs and demo reads still in flight end here.
    _life.End();
}

// Replaces the callbacks on every call, while the subscriptions are made once. The handlers read
// the stored members when an event arrives, so a second Follow takes effect without subscribing
// again.
void RouletteClientBase::Follow(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance)
{
    _onRound = std::move(onRound);
    _onSettled = std::move(onSettled);
    _onBalance = std::move(onBalance);
    _hooks.AttachOnce([this] {
        // The handlers capture this, so the subscriptions must be detached before the client goes;
        // both Dispose and the destructor do that. The empty Subscription in the bonus place keeps
        // the array's type and size the same for both kinds of rules.
        Net::RealtimeChannel& rt = _socket->Rt();
        return std::array{
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) { OnOpen(e); }),
            rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) { OnLocked(e); }),
            _rules.FollowsBonus ? rt.RoundBonus.Subscribe([this](const Models::RoundBonusEvent& e) {
                if (Ours(e.GameSlug)) Bonus(e);
            })
                                : Platform::Subscription(),
            rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) { OnDrawn(e); }),
            rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnMySettled(e); }),
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnPublicSettled(e); }),
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) {
                if (Ours(e.GameSlug)) PeerBet(e);
            }),
            rt.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& a) { OnSubscribed(a); }),
        };
    });
    // Joined after the handlers are attached, so the acknowledgement with the round snapshot finds
    // OnSubscribed already listening.
    _room.Join(_life.Watch());
}

// Leaves the callbacks stored and the lifetime running, so a balance read, bet run or demo fetch
// started earlier can still answer afterwards. Dispose is what stops those.
void RouletteClientBase::Unfollow()
{
    Detach();
    _room.Leave();
}

void RouletteClientBase::Detach()
{
    _hooks.Detach();
}

void RouletteClientBase::Emit(const RouletteRound& round)
{
    CallCopy(_onRound, round);
}

// With lock and now equal, the time left in the record, lock minus now, is 0.
RouletteRound RouletteClientBase::StampedRecord(int64_t roundId, RoundState state, int64_t atUnixMs) const
{
    RouletteRound round;
    round.RoundId = std::to_string(roundId);
    round.State = state;
    round.LockAtUnixMs = atUnixMs;
    round.ServerNowUnixMs = atUnixMs;
    return round;
}

void RouletteClientBase::OnOpen(const Models::RoundOpenEvent& event)
{
    if (!Ours(event.GameSlug)) return;
    _clock.Anchor(event.LocksIn);
    _roundId = event.RoundId;
    // Taken before the hook runs, because a destroyed client could no longer be asked for a watch.
    // The same pattern guards the later handlers.
    const Platform::LifetimeWatch life = Watch();
    Opening(event);
    if (life.Ended()) return;
    RouletteRound round;
    round.RoundId = std::to_string(event.RoundId);
    round.State = RoundState::Open;
    round.LockAtUnixMs = Table::ServerClock::ToUnixMs(event.LocksIn.ServerTime());
    round.ServerNowUnixMs = SentAt(event.LocksIn);
    if (_rules.StakeBounds) {
        round.MinStake = event.MinStake.ToWire();
        round.MaxStake = event.MaxStake.ToWire();
    }
    Emit(round);
}

void RouletteClientBase::OnLocked(const Models::RoundLockedEvent& event)
{
    if (!Ours(event.GameSlug)) return;
    // The clock is anchored on the coming draw, but the record carries the time of the lock
    // itself. The stored round id is left alone here; opening and snapshot events set it.
    _clock.Anchor(event.DrawsIn);
    Emit(StampedRecord(event.RoundId, RoundState::Locked, Table::ServerClock::ToUnixMs(event.At)));
}

void RouletteClientBase::OnDrawn(const Models::RoundDrawnEvent& event)
{
    if (!Ours(event.GameSlug)) return;
    _clock.Anchor(event.At);
    RouletteRound round =
        StampedRecord(event.RoundId, RoundState::Drawn, Table::ServerClock::ToUnixMs(event.At));
    // An outcome without a usable number leaves -1 here, which a reader must keep apart from a
    // drawn 0.
    round.Drawn = NumberIn(event.Outcome);
    const Platform::LifetimeWatch life = Watch();
    Emit(round);
    if (life.Ended()) return;
    AfterDrawn(event);
}

// Works in three steps: the settled record, the table's hook, then the detailed settlement. The
// watch is tested between them because either of the first two may end the client.
void RouletteClientBase::OnMySettled(const Models::RoundSettledEvent& event)
{
    if (!Ours(event.GameSlug) || !ForThisPlayer(event.UserId)) return;
    _clock.Anchor(event.At);
    RouletteRound round =
        StampedRecord(event.RoundId, RoundState::Settled, Table::ServerClock::ToUnixMs(event.At));
    round.Drawn = NumberIn(event.Outcome);
    if (event.Balance) round.Balance = event.Balance->ToWire();
    const Platform::LifetimeWatch life = Watch();
    Emit(round);
    if (life.Ended()) return;
    AfterPersonalRecord(event);
    if (life.Ended()) return;
    ReportSettlement(event);
}

// Builds the per-bet list and adds up both totals from the event's own figures. Stakes of 5 and 2
// with payouts of 0 and 4 report 7 staked and 4 returned; an event without bets reports zero for
// both.
void RouletteClientBase::ReportSettlement(const Models::RoundSettledEvent& event)
{
    RouletteSettled settled;
    settled.RoundId = std::to_string(event.RoundId);
    settled.Drawn = NumberIn(event.Outcome);
    Platform::Decimal staked;
    Platform::Decimal returned;
    for (const Models::SettledBet& bet : event.Bets) {
        RouletteSettlement settlement;
        settlement.Type = TypeOf(bet.Selection["type"].AsString(""));
        settlement.Numbers = NumbersIn(bet.Selection["numbers"]);
        settlement.Stake = bet.Stake.ToWire();
        settlement.Payout = bet.Payout.ToWire();
        settlement.Won = bet.Won;
        settled.Bets.push_back(std::move(settlement));
        // Summed as decimals and turned into wire text once after the loop, so no amount is parsed
        // back from a string or rounded through floating point.
        staked += bet.Stake.Value();
        returned += bet.Payout.Value();
    }
    settled.TotalStaked = Table::TableTransport::Wire(staked);
    settled.TotalReturned = Table::TableTransport::Wire(returned);
    if (event.Balance) settled.Balance = event.Balance->ToWire();
    CallCopy(_onSettled, settled);
}

// Personal events are left to OnMySettled. Outside demo play the work ends after the table's hook,
// with no record emitted from here.
void RouletteClientBase::OnPublicSettled(const Models::RoundSettledEvent& event)
{
    if (!Ours(event.GameSlug) || event.IsPersonal) return;
    const Platform::LifetimeWatch life = Watch();
    PublicSettled(event);
    if (life.Ended()) return;
    // In demo play no personal settlement is pushed: the player's is rebuilt from the history.
    if (!_api->RoutesToDemo(_slug)) return;
    _clock.Anchor(event.At);
    RouletteRound round =
        StampedRecord(event.RoundId, RoundState::Settled, Table::ServerClock::ToUnixMs(event.At));
    round.Drawn = NumberIn(event.Outcome);
    Emit(round);
    if (life.Ended()) return;
    // Comes after the settled record, so demo play keeps the order of real play: record first,
    // settlement second. The totals arrive later, when the history has been read.
    FetchDemoSettlement(event.RoundId, round.Drawn);
}

void RouletteClientBase::FetchDemoSettlement(int64_t roundId, int32_t drawn)
{
    // The tally reads nothing for a round id below 1 and counts only that round's entries: a
    // bet without a round id could be any round's.
    Table::TableDemoTally::Fetch(Watch(), _api, _slug, roundId,
                                 [this, roundId, drawn](const Table::TableDemoTally& tally) {
                                     // Checked when the answer arrives, not when the fetch starts,
                                     // so a callback replaced in the meantime is the one used. The
                                     // settlement holds totals but no per-bet list, and its
                                     // balance stays unset without a demo view or when the credits
                                     // text is empty.
                                     if (!_onSettled) return;
                                     RouletteSettled settled;
                                     settled.RoundId = std::to_string(roundId);
                                     settled.Drawn = drawn;
                                     settled.TotalStaked = Table::TableTransport::Wire(tally.Staked);
                                     settled.TotalReturned = Table::TableTransport::Wire(tally.Returned);
                                     const std::string credits = _demo ? _demo->Credits() : std::string();
                                     if (!credits.empty()) settled.Balance = credits;
                                     CallCopy(_onSettled, settled);
                                 });
}

// Has no slug test, since a balance belongs to the player and not to a table. An event without a
// currency counts as the default one, so it is dropped when another currency is active.
void RouletteClientBase::OnBalance(const Models::BalanceChangedEvent& event)
{
    // A figure that cannot be a balance is not passed on as one.
    if (!ForThisPlayer(event.UserId) || !event.BalanceKnown) return;
    // Another account of the player's (another currency) is not the figure the table shows.
    const std::string_view currency =
        event.Currency.empty() ? Models::Currencies::DefaultCode : std::string_view(event.Currency);
    if (currency != Models::Currencies::Active()) return;
    CallCopy(_onBalance, event.Balance.ToWire());
}

void RouletteClientBase::OnSubscribed(const Models::SubscribeAck& ack)
{
    if (!Ours(ack.GameSlug) || !ack.Ok || !ack.Round) return;
    const Models::RoundView& view = *ack.Round;
    // Anchors on the deadline that matters in the current phase: the lock while bets are open, the
    // draw in any other phase.
    _clock.Anchor(view.Phase == Models::RoundPhase::Open ? view.LocksIn : view.DrawsIn);
    // Stored before the record goes out, so a callback that places bets straight away already
    // works with this round.
    _roundId = view.RoundId;
    // The lock and send times come from the lock deadline whatever the phase.
    RouletteRound round;
    round.RoundId = std::to_string(view.RoundId);
    round.State = StateOf(view.Phase);
    round.LockAtUnixMs = Table::ServerClock::ToUnixMs(view.LocksIn.ServerTime());
    round.ServerNowUnixMs = SentAt(view.LocksIn);
    round.Drawn = NumberIn(view.Outcome);
    // The acknowledgement may lack either bound, so each is copied separately and a missing one
    // keeps the record's default.
    if (_rules.StakeBounds) {
        if (ack.MinStake) round.MinStake = ack.MinStake->ToWire();
        if (ack.MaxStake) round.MaxStake = ack.MaxStake->ToWire();
    }
    const Platform::LifetimeWatch life = Watch();
    Emit(round);
    if (life.Ended()) return;
    AfterSnapshot(ack);
}

bool RouletteClientBase::ForThisPlayer(int32_t userId) const
{
    return Rounds::RoundPushRule::ForThisPlayer(userId, _api->Tokens().get());
}

void RouletteClientBase::RunBets(const std::string& roundId, const std::vector<RouletteSelection>& selections,
                                 BetsPlacedHandler onResult)
{
    // Without a callback nothing is placed at all: the bets are not sent silently.
    if (!onResult) return;
    // An empty tray is answered at once, inside this call, with the caller's round id text
    // unchanged and no request made. Callers must therefore be ready for the callback before
    // RunBets returns.
    if (selections.empty()) {
        RouletteBetsPlaced nothing;
        nothing.RoundId = roundId;
        nothing.TotalStaked = std::string(kNoStake);
        onResult(nothing);
        return;
    }
    std::vector<Table::TableBetLine> lines;
    lines.reserve(selections.size());
    for (const RouletteSelection& selection : selections)
        lines.push_back(Table::TableBetLine{selection.Stake, SelectionJson(selection)});
    // Worked out once from the caller's text and the latest known round id, before the run starts.
    // The number is passed by value, so a later change to _roundId does not alter it.
    const int64_t round = Table::TableBetRun::RoundNumber(roundId, _roundId);
    Table::TableBetRun::Start(Watch(), _api, _slug, round, std::move(lines),
                              [onResult = std::move(onResult)](const Table::TableBetRunResult& run) {
                                  RouletteBetsPlaced placed;
                                  placed.RoundId = std::to_string(run.RoundId);
                                  placed.TotalStaked = Table::TableTransport::Wire(run.Staked);
                                  placed.Balance = run.Balance;
                                  placed.Accepted = run.Accepted;
                                  placed.Error = run.Error;
                                  placed.Message = run.Message;
                                  onResult(placed);
                              });
}

void RouletteClientBase::ReadBalance(BalanceHandler onResult)
{
    if (!onResult) return;
    BalanceAsync(Watch(), _api, std::move(onResult)).Forget("RouletteClientBase::ReadBalance");
}

RoundState RouletteClientBase::StateOf(Models::RoundPhase phase)
{
    // Values 1 to 4 are cast straight across, so both enums must keep the same numbering for these
    // phases. A 0 or a 5 gives Idle.
    const auto value = static_cast<int32_t>(phase);
    return value >= 1 && value <= 4 ? static_cast<RoundState>(value) : RoundState::Idle;
}

// A lock at 20000 ms with 15000 ms left at receipt gives 5000 ms, so lock minus now in a record
// equals the time left when the event came in.
int64_t RouletteClientBase::SentAt(const Models::Deadline& deadline)
{
    return Table::ServerClock::ToUnixMs(deadline.ServerTime()) - deadline.RemainingAtReceiptMs();
}

// The -1 lies outside the wheel's numbers, whereas 0 is a real pocket and could not stand for a
// missing result.
int32_t RouletteClientBase::NumberIn(const Net::JsonValue& outcome)
{
    if (!outcome.IsObject()) return -1;
    const Net::JsonValue number = outcome["number"];
    return number.IsNumber() ? number.AsInt(-1) : -1;
}

// The comparison is exact and case-sensitive, so "Red" reads as High. Both "street" and "trio"
// come back as Street, so the wire name cannot be recovered from the type alone.
RouletteBetType RouletteClientBase::TypeOf(std::string_view wireName)
{
    for (const auto& [name, type] : kReadBack)
        if (name == wireName) return type;
    return RouletteBetType::High;
}

// Bad elements keep their place instead of being skipped: [1, "x", 3] gives 1, -1, 3.
std::vector<int32_t> RouletteClientBase::NumbersIn(const Net::JsonValue& value)
{
    std::vector<int32_t> numbers;
    if (!value.IsArray()) return numbers;
    for (const Net::JsonValue& element : value)
        numbers.push_back(element.IsNumber() ? element.AsInt(-1) : -1);
    return numbers;
}

// The wire name is chosen from the numbers as well as the type, so a selection must have its
// numbers filled in before it is sent.
Net::JsonValue RouletteClientBase::SelectionJson(const RouletteSelection& selection)
{
    Net::JsonValue numbers = Net::JsonValue::Array();
    for (const int32_t n : selection.Numbers)
        numbers.Add(Net::JsonValue::Num(n));
    Net::JsonValue json = Net::JsonValue::Object();
    json.Set("type", RouletteLayout::Wire(selection.Type, selection.Numbers));
    json.Set("numbers", numbers);
    return json;
}

// The invariant culture makes "1.50" read the same on a device whose decimal sign is a comma.
// Unreadable text and a true zero both give 0, so callers cannot tell them apart by the result.
Platform::Decimal RouletteClientBase::ParseAmount(std::string_view wire)
{
    return Platform::Decimal::TryParse(wire, Platform::NumberStyles::Number, &Platform::Culture::Invariant())
        .value_or(Platform::Decimal());
}

} // namespace Casino::Games::Roulette
