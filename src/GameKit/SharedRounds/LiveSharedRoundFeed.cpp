/*
 * Turns realtime pushes and REST replies for one slug into events and callbacks for a table
 * screen. Subscribe hooks handlers onto the channel and joins the room; the round handlers drop
 * other games' events and use one shared ledger to drop repeats. PlaceSelectionBet writes accepted
 * bets into that same ledger, and Believed later passes only those bets on, so a bet must be noted
 * before its settlement can count. A balance push that cannot be read, or a bet reply without a
 * balance, can lead to a fresh balance read. The coroutines take copies and a lifetime watch,
 * because they may resume after the feed is gone.
 */
#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Rounds/RoundPushRule.h"
#include "GameKit/Rounds/RoundReads.h"
#include "GameKit/Transport/TableDemoTally.h"
#include "GameKit/Transport/TableLastOutcome.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/FairnessRecords.h"
#include "Models/InstantStatus.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/ApiException.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Core/ArgumentException.h"

#include <array>
#include <exception>
#include <utility>

namespace Casino::Games::SharedRounds {

namespace {

// Used only for games that judge demo rows by status; with DemoSettledByTime the settlement time
// decides instead. Statuses other than these three never pass.
bool KeptInDemo(Models::InstantStatus status, bool keepVoid)
{
    return status == Models::InstantStatus::Won || status == Models::InstantStatus::Lost ||
           (keepVoid && status == Models::InstantStatus::Void);
}

} // namespace

// The currency lambda holds its own copy of the context and asks it at each call, so a balance
// event carries the currency active when it is raised. The room is built from _slug and _socket,
// which must therefore stay declared before _room.
LiveSharedRoundFeed::LiveSharedRoundFeed(SharedFeedRules rules, const Client::Framework::GameContext& context)
    : _rules(rules), _slug(rules.Slug), _api(context.Api), _socket(context.Socket), _demo(context.Demo),
      _currency([context] { return context.CurrencyCode(); }), _room(_slug, _socket)
{
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

LiveSharedRoundFeed::~LiveSharedRoundFeed() = default;

bool LiveSharedRoundFeed::ForThisPlayer(int32_t userId) const
{
    return Rounds::RoundPushRule::ForThisPlayer(userId, _api->Tokens().get());
}

bool LiveSharedRoundFeed::IsThisPlayer(int32_t userId) const
{
    return Rounds::RoundPushRule::IsThisPlayer(userId, _api->Tokens().get());
}

void LiveSharedRoundFeed::Subscribe()
{
    // The handlers capture this and are attached as one group, so a repeated Subscribe does not
    // make the screen hear each event twice. In each handler the slug test comes before the ledger
    // call, so another game's event leaves no mark in this feed's ledger.
    _hooks.AttachOnce([this] {
        Net::RealtimeChannel& rt = _socket->Rt();
        return std::array{
            // Each round event takes effect once per round and phase, however often it comes.
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) {
                if (Ours(e.GameSlug) && _ledger.FirstPhase(e.RoundId, Models::RoundPhase::Open))
                    _opened.Raise(e);
            }),
            rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) {
                if (Ours(e.GameSlug) && _ledger.FirstPhase(e.RoundId, Models::RoundPhase::Locked))
                    _locked.Raise(e);
            }),
            rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) {
                if (Ours(e.GameSlug) && _ledger.FirstPhase(e.RoundId, Models::RoundPhase::Drawn))
                    _drawn.Raise(e);
            }),
            rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) {
                // The user test must come before Believed, which uses up the bets it matches: a
                // settlement meant for somebody else must not mark this player's bets as settled.
                if (!Ours(e.GameSlug) || !ForThisPlayer(e.UserId)) return;
                if (const std::optional<Models::RoundSettledEvent> believed = Believed(e))
                    _settled.Raise(*believed);
            }),
            // The channel raises a personal settlement here too: the screen hears it once, above.
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) {
                // KnowsRound has to be asked before FirstPhase, since FirstPhase itself makes a
                // round known. The other way round, a settlement of a round never seen here would
                // pass.
                if (Ours(e.GameSlug) && !e.IsPersonal && _ledger.KnowsRound(e.RoundId) &&
                    _ledger.FirstPhase(e.RoundId, Models::RoundPhase::Settled))
                    _publicSettled.Raise(e);
            }),
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) {
                // A count of 0 or less cannot identify a bet, so such an event skips the repeat
                // test and is always relayed. Otherwise count 7 from "Ann" gives the key "7 Ann",
                // and a second event with that key in the same round is dropped.
                if (!Ours(e.GameSlug)) return;
                // The round's running count names the bet: a repeat of it is no new bet.
                if (e.BetCount > 0 &&
                    !_ledger.FirstSighting(e.RoundId, std::to_string(e.BetCount) + " " + e.DisplayName))
                    return;
                // The user id is read from the raw message; when it is absent it reads as 0, which
                // never matches the player, so the bet is shown as a peer's under its display
                // name.
                const bool own = IsThisPlayer(e.Raw["userId"].AsInt(0));
                _peerBet.Raise(
                    PeerBet{own ? std::string() : e.DisplayName, e.Stake, e.BetCount, e.RoundId, own});
            }),
            rt.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& a) {
                // Recording the phase here means that a later push of the same round and phase
                // counts as a repeat and is not raised. A screen must therefore take that phase
                // from the Resynced event.
                if (!Ours(a.GameSlug)) return;
                // The answer makes its round known; the screen reconciles the phase itself.
                if (a.Ok && a.Round) (void)_ledger.FirstPhase(a.Round->RoundId, a.Round->Phase);
                // Raised for a refused subscription too, so a listener has to check Ok itself.
                _resynced.Raise(a);
            }),
        };
    });
    // Joining comes after the handlers are attached, so that events prompted by the join find a
    // listener.
    _room.Join(_life.Watch());
}

// Neither the ledger nor _life is touched: bets placed earlier are still recognised after a new
// Subscribe, and requests in flight still answer.
void LiveSharedRoundFeed::Unsubscribe()
{
    _hooks.Detach();
    _room.Leave();
}

// With bets 5 and 6 in the event and only 5 placed here, the result holds bet 5 alone. The same
// event a second time yields nullopt, because SettleBet accepted 5 already. Everything but the bet
// list is kept as the event gave it.
std::optional<Models::RoundSettledEvent> LiveSharedRoundFeed::Believed(const Models::RoundSettledEvent& event)
{
    // Only bets placed here, in a round seen here, each settling once: a settlement naming none
    // of them (a ghost round, a ghost bet, a repeat) shows nothing and moves no money.
    Models::RoundSettledEvent believed = event;
    believed.Bets.clear();
    for (const Models::SettledBet& bet : event.Bets)
        if (_ledger.SettleBet(event.RoundId, bet.BetId)) believed.Bets.push_back(bet);
    if (believed.Bets.empty()) return std::nullopt;
    return believed;
}

// Wraps the text as a JSON string and takes the same path as a structured selection, so both kinds
// of bet reach the ledger.
void LiveSharedRoundFeed::PlaceBet(const std::string& selection, const Models::Money& stake, int64_t roundId,
                                   AckHandler onAck)
{
    PlaceSelectionBet(Net::JsonValue::Str(selection), stake, roundId, std::move(onAck));
}

void LiveSharedRoundFeed::PlaceSelectionBet(const Net::JsonValue& selection, const Models::Money& stake,
                                            int64_t roundId, AckHandler onAck)
{
    // Runs only while the feed lives: the answer to a feed that has gone reaches nobody.
    AckHandler noted = [this, onAck = std::move(onAck)](const BetAck& ack) {
        // Noted before the caller's handler runs, so the bet is already known to Believed whatever
        // the screen does with the answer. Refused bets are never noted.
        if (ack.Ok) _ledger.NoteBet(ack.RoundId, ack.BetId);
        if (onAck) onAck(ack);
        // Demo credits are the screens' own figure; a demo reply owes no balance.
        if (ack.Ok && !ack.Balance && _rules.RereadMissingBalance && !(_demo && _demo->IsActive()))
            ReportBalanceUnknown(_api->Tokens());
    };
    // The wrapped handler is never empty, so the bet is still noted when the caller passes no
    // onAck.
    PlaceBetAsync(_life.Watch(), _api, _slug, selection, stake, roundId, std::move(noted))
        .Forget("LiveSharedRoundFeed::PlaceBet");
}

// Static, with parameters taken by value: nothing here reads a member of the feed, which may be
// destroyed while the request is awaited.
Platform::Task<> LiveSharedRoundFeed::PlaceBetAsync(Platform::LifetimeWatch life,
                                                    std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                    Net::JsonValue selection, Models::Money stake,
                                                    int64_t roundId, AckHandler onAck)
{
    Models::PlaceBetRequest request;
    request.Stake = stake;
    request.Selection = std::move(selection);
    // A round id of 0 or less is left out of the request; the acknowledgement then learns its
    // round from the reply, if the reply names one.
    if (roundId > 0) request.RoundId = roundId;
    BetAck ack;
    std::exception_ptr failure;
    try {
        const Models::BetResponse reply = co_await api->PlaceBetAsync(slug, request);
        ack.Ok = true;
        ack.BetId = reply.BetId;
        ack.RoundId = reply.Round ? reply.Round->RoundId : roundId;
        ack.Balance = Models::BalanceFigure::Read(reply.Raw["balance"]);
    } catch (const Net::ApiException& error) {
        // Starting from a blank answer matters because Ok and the ids may already be set when
        // something in the try block throws; a refusal must not carry them.
        ack = BetAck{};
        // The server's own code wins; the wire name of the error category fills in only when that
        // code is empty.
        ack.Error = error.Code().empty() ? std::string(Live::LiveTransport::WireName(error.ErrorCode()))
                                         : error.Code();
        ack.Message = error.Message();
        ack.Details = error.Details();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        ack = BetAck{};
        ack.Error = std::string(kUnknownError);
        ack.Message = Live::LiveTransport::FailureText(failure);
    }
    // Checked after the await, since the handler captures the feed and must not run once its
    // lifetime has ended.
    if (!life.Ended() && onAck) onAck(ack);
}

void LiveSharedRoundFeed::FetchBalance(BalanceHandler onBalance)
{
    Rounds::RoundReads::Balance(_life.Watch(), _api, std::move(onBalance));
}

// Listeners hear the push before the new read starts, so the figure that was read arrives after
// the unknown one and replaces it.
void LiveSharedRoundFeed::OnBalance(const Models::BalanceChangedEvent& event)
{
    const std::shared_ptr<Net::TokenStore> tokens = _api->Tokens();
    const Net::BalancePushVerdict verdict = Net::BalancePushRule::Judge(event, tokens.get());
    if (!Net::BalancePushRule::ForTheFigure(verdict)) return;
    _balance.Raise(event);
    if (verdict == Net::BalancePushVerdict::Unreadable) ReadBalanceAgain(tokens);
}

// Raises the same event type as a server push, so listeners need no separate path for a missing
// balance.
void LiveSharedRoundFeed::ReportBalanceUnknown(const std::shared_ptr<Net::TokenStore>& tokens)
{
    Models::BalanceChangedEvent unknown;
    unknown.UserId = tokens->UserId();
    unknown.BalanceKnown = false;
    unknown.Currency = _currency();
    _balance.Raise(unknown);
    ReadBalanceAgain(tokens);
}

void LiveSharedRoundFeed::ReadBalanceAgain(const std::shared_ptr<Net::TokenStore>& tokens)
{
    // The screens now show the balance as unknown; the server's read is the next word on it.
    const int32_t userAtRequest = tokens->UserId();
    FetchBalance([this, tokens, userAtRequest](const Models::Money& read) {
        // If another user signed in while the read was under way, the figure belongs to the
        // previous account and is dropped.
        if (tokens->UserId() != userAtRequest) return;
        Models::BalanceChangedEvent reread;
        reread.UserId = userAtRequest;
        reread.Balance = read;
        reread.BalanceKnown = true;
        reread.Currency = _currency();
        _balance.Raise(reread);
    });
}

void LiveSharedRoundFeed::FetchLastOutcome(OutcomeHandler onOutcome)
{
    // Without a handler no request is made at all.
    if (!onOutcome) return;
    Table::TableLastOutcome::Fetch(_life.Watch(), _api, _slug, kLastOutcomePage, std::move(onOutcome));
}

void LiveSharedRoundFeed::FetchRoundFairness(int64_t roundId, FairnessHandler onFairness)
{
    Rounds::RoundReads::Fairness(_life.Watch(), _api, _slug, roundId, std::move(onFairness));
}

void LiveSharedRoundFeed::FetchDemoSettlement(int64_t roundId, SettlementHandler onResult)
{
    // Returns without calling the handler when the slug is not routed to demo, so a caller cannot
    // count on an answer.
    if (!onResult || !_api->RoutesToDemo(_slug)) return;
    if (_rules.DemoRoundOnly && roundId < 1) return;
    // Runs only while the feed lives. A game that rebuilds per round passes each bet once: a
    // second read for the same round must not pay the same bets again.
    SettlementHandler once = [this,
                              onResult = std::move(onResult)](const Models::RoundSettledEvent& rebuilt) {
        // Other games get the rebuilt settlement unfiltered on every call. The "demo bet 41" style
        // of key cannot clash with the peer bet keys in the same ledger, since those begin with a
        // number.
        if (!_rules.DemoRoundOnly) return onResult(rebuilt);
        Models::RoundSettledEvent fresh = rebuilt;
        fresh.Bets.clear();
        for (const Models::SettledBet& bet : rebuilt.Bets)
            if (_ledger.FirstSighting(rebuilt.RoundId, "demo bet " + std::to_string(bet.BetId)))
                fresh.Bets.push_back(bet);
        if (!fresh.Bets.empty()) onResult(fresh);
    };
    DemoSettlementAsync(_life.Watch(), _api, _demo, _rules, _slug, roundId, std::move(once))
        .Forget("LiveSharedRoundFeed::FetchDemoSettlement");
}

Platform::Task<> LiveSharedRoundFeed::DemoSettlementAsync(Platform::LifetimeWatch life,
                                                          std::shared_ptr<Net::ApiClient> api,
                                                          std::shared_ptr<Client::Framework::IDemoView> demo,
                                                          SharedFeedRules rules, std::string slug,
                                                          int64_t roundId, SettlementHandler onResult)
{
    std::optional<Models::GameHistoryPage> page;
    std::exception_ptr failure;
    try {
        page = co_await api->GetGameHistoryAsync(slug, kDemoHistoryPage);
    } catch (...) {
        failure = std::current_exception();
    }
    // Tested before the failure is looked at, so a feed that is gone logs no warning either.
    if (life.Ended()) co_return;
    if (failure) {
        Live::LiveTransport::Warn(slug, "demo settlement read failed",
                                  Live::LiveTransport::FailureText(failure));
        co_return;
    }
    Models::RoundSettledEvent settled;
    for (const Models::BetHistoryEntry& entry : page->Bets) {
        // For round 7 under DemoRoundOnly, only rows naming round 7 stay. Without that rule a row
        // naming round 6 is skipped but one naming no round stays, and with round id 0 every row
        // passes this test.
        if (rules.DemoRoundOnly ? (!entry.RoundId || *entry.RoundId != roundId)
                                : (entry.RoundId && roundId > 0 && *entry.RoundId != roundId))
            continue;
        if (rules.DemoSettledByTime ? !entry.IsSettled() : !KeptInDemo(entry.Status, rules.DemoKeepsVoid))
            continue;
        settled.Bets.push_back(Table::TableDemoTally::SettledOf(entry));
    }
    // No matching row means no callback, the same silence as after a failed read.
    if (settled.Bets.empty()) co_return;
    settled.GameSlug = slug;
    settled.RoundId = roundId;
    settled.IsPersonal = true;
    // The credits are taken after the history has arrived, so they are the figure at that moment
    // and not at the time of the request.
    if (rules.DemoSetsBalance)
        settled.Balance = Models::Money::FromServer(demo ? demo->Credits() : std::string());
    onResult(settled);
}

} // namespace Casino::Games::SharedRounds
