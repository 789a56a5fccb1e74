/*
 * Stands between the realtime channel, the REST client and a show's screen. Pushes are filtered by
 * game, and personal ones by player too, then raised again as the feed's own events. Bets and
 * reads go out as coroutines or shared round reads, each given a watch on the feed's lifetime, and
 * answer through the caller's handler. For a game routed to demo, a round's settlement can be
 * rebuilt from the bet history instead of arriving as a push.
 */
#include "GameKit/GameShows/ShowFeed.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Rounds/RoundPushRule.h"
#include "GameKit/Rounds/RoundReads.h"
#include "GameKit/Transport/TableDemoTally.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/InstantStatus.h"
#include "Net/ApiException.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

namespace Casino::Games::GameShows {

// Takes no user id over, so whether the name may be shown must be decided while the event itself
// is still at hand.
ShowPeerBet ShowPeerBet::Of(const Models::RoundBetEvent& event)
{
    return ShowPeerBet{event.DisplayName, event.Stake, event.BetCount};
}

namespace {

std::shared_ptr<Net::ApiClient> Required(std::shared_ptr<Net::ApiClient> api)
{
    // Checked while the members are initialised, so the methods below use the client without
    // testing it again.
    if (!api) throw Platform::ArgumentNullException("api");
    return api;
}

} // namespace

// A null demo falls back to the app's own demo view and a null clock to the current one, but a
// null api or socket throws.
ShowFeed::ShowFeed(ShowFeedRules rules, std::shared_ptr<Net::ApiClient> api,
                   std::shared_ptr<Net::SocketClient> socket,
                   std::shared_ptr<Client::Framework::IDemoView> demo, const Platform::Clock* clock)
    : _rules(rules), _api(Required(std::move(api))), _socket(std::move(socket)),
      _demo(demo ? std::move(demo) : Client::Framework::GameContext::AppDemo()), _clock(clock),
      _room(std::string(rules.Slug), _socket)
{
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

ShowFeed::~ShowFeed() = default;

bool ShowFeed::ForThisPlayer(int32_t userId) const
{
    // The tokens are asked for at each call rather than kept, so the answer follows the client's
    // present sign-in.
    return Rounds::RoundPushRule::ForThisPlayer(userId, _api->Tokens().get());
}

std::string ShowFeed::Credits() const
{
    return _demo ? _demo->Credits() : std::string();
}

double ShowFeed::Now() const
{
    return (_clock != nullptr ? *_clock : Platform::Clock::Current()).RealtimeSeconds();
}

void ShowFeed::Subscribe()
{
    _hooks.AttachOnce([this] {
        Net::RealtimeChannel& rt = _socket->Rt();
        std::vector<Platform::Subscription> hooks;
        hooks.push_back(rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) {
            if (Mine(e.GameSlug)) _opened.Raise(e);
        }));
        hooks.push_back(rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) {
            if (Mine(e.GameSlug)) _locked.Raise(e);
        }));
        hooks.push_back(rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) {
            if (Mine(e.GameSlug)) _drawn.Raise(e);
        }));
        hooks.push_back(rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) {
            if (Mine(e.GameSlug) && ForThisPlayer(e.UserId)) _settled.Raise(e);
        }));
        // The channel raises a personal settlement here too: the screen hears it once, above.
        hooks.push_back(rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) {
            if (Mine(e.GameSlug) && !e.IsPersonal) _publicSettled.Raise(e);
        }));
        hooks.push_back(rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) {
            if (!Mine(e.GameSlug)) return;
            // Raised with the event as it came, the player's own name included; only the peer copy
            // below has the name cleared.
            _bet.Raise(e);
            // The server announces every bet to the whole room: the player's own still counts,
            // but a line of other players' bets never names it.
            ShowPeerBet peer = ShowPeerBet::Of(e);
            if (Rounds::RoundPushRule::IsThisPlayer(e.Raw["userId"].AsInt(0), _api->Tokens().get()))
                peer.DisplayName.clear();
            _peerBet.Raise(peer);
        }));
        // Read once, as the handlers are attached: a show that does not relay bonuses never
        // listens for them.
        if (_rules.RelaysBonus)
            hooks.push_back(rt.RoundBonus.Subscribe([this](const Models::RoundBonusEvent& e) {
                if (Mine(e.GameSlug)) _bonus.Raise(e);
            }));
        // Any game's change moves the one wallet; another player's, or another account's (a
        // currency the tables do not show), is not this screen's.
        hooks.push_back(rt.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) {
            if (ForThisPlayer(e.UserId) && Rounds::RoundPushRule::InShownAccount(e.Currency))
                _balance.Raise(e);
        }));
        hooks.push_back(rt.Subscribed.Subscribe([this](const Models::SubscribeAck& a) {
            if (Mine(a.GameSlug)) _resynced.Raise(a);
        }));
        return hooks;
    });
    // Joined only after the handlers are attached, so an ack that answers the join finds its
    // listener.
    _room.Join(_life.Watch());
}

// Handlers go before the room is left, so nothing pushed meanwhile reaches the screen. The feed's
// lifetime is not ended here, so a bet or read already under way may still answer its handler.
void ShowFeed::Unsubscribe()
{
    _hooks.Detach();
    _room.Leave();
}

void ShowFeed::PlaceBet(const std::string& key, const Models::Money& stake, int64_t roundId, AckHandler onAck)
{
    PlaceBetAsync(_life.Watch(), _api, std::string(_rules.Slug), key, stake, roundId, std::move(onAck))
        .Forget("ShowFeed::PlaceBet");
}

// Takes its arguments by value and uses no member of the feed: the slug is a string of its own and
// the client is shared, so the request can finish after the feed has gone.
Platform::Task<> ShowFeed::PlaceBetAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                                         std::string slug, std::string key, Models::Money stake,
                                         int64_t roundId, AckHandler onAck)
{
    Models::PlaceBetRequest request;
    request.Stake = stake;
    request.Selection = Net::JsonValue::Str(key);
    // A round id below 1 is left out of the request, so the bet then names no round.
    if (roundId >= 1) request.RoundId = roundId;
    ShowBetAck ack;
    std::exception_ptr failure;
    try {
        const Models::BetResponse reply = co_await api->PlaceBetAsync(slug, request);
        ack.Ok = true;
        ack.BetId = reply.BetId;
        // The round the server reports wins over the one asked for, which serves only when the
        // reply carries none.
        ack.RoundId = reply.Round ? reply.Round->RoundId : roundId;
        ack.Balance = reply.Balance;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Rounds::RoundReads::Refusal refusal = Rounds::RoundReads::RefusalOf(failure);
        // The try block may have filled part of the ack before it threw, so a refusal starts from
        // a fresh one and cannot carry Ok or a bet id along.
        ack = ShowBetAck{};
        ack.Error = std::move(refusal.Code);
        ack.Message = std::move(refusal.Message);
    }
    // An ended lifetime drops only the answer; the request has run by then, and the bet may well
    // stand.
    if (!life.Ended() && onAck) onAck(ack);
}

void ShowFeed::FetchBalance(BalanceHandler onBalance)
{
    Rounds::RoundReads::Balance(_life.Watch(), _api, std::move(onBalance));
}

void ShowFeed::FetchRoundFairness(int64_t roundId, FairnessHandler onFairness)
{
    Rounds::RoundReads::Fairness(_life.Watch(), _api, std::string(_rules.Slug), roundId,
                                 std::move(onFairness));
}

// The handler is called only when a settlement could be built: a game not routed to demo, a failed
// read or a round with no counted bets leaves it uncalled, so the caller must not wait on it.
void ShowFeed::FetchDemoSettlement(int64_t roundId, SettlementHandler onResult)
{
    // A round below 1 names no round: rebuilding it would gather every round's bets as one.
    if (!onResult || roundId < 1 || !_api->RoutesToDemo(_rules.Slug)) return;
    DemoSettlementAsync(_life.Watch(), this, _api, std::string(_rules.Slug), _rules.DemoHistoryLimit, roundId,
                        std::move(onResult))
        .Forget("ShowFeed::FetchDemoSettlement");
}

Platform::Task<> ShowFeed::DemoSettlementAsync(Platform::LifetimeWatch life, const ShowFeed* feed,
                                               std::shared_ptr<Net::ApiClient> api, std::string slug,
                                               int32_t limit, int64_t roundId, SettlementHandler onResult)
{
    std::optional<Models::GameHistoryPage> page;
    std::exception_ptr failure;
    try {
        page = co_await api->GetGameHistoryAsync(slug, limit);
    } catch (...) {
        failure = std::current_exception();
    }
    // Must come before anything below, because feed is a plain pointer that is good only while the
    // lifetime lasts.
    if (life.Ended()) co_return;
    if (failure) {
        Live::LiveTransport::Warn(slug, "demo settlement read failed",
                                  Live::LiveTransport::FailureText(failure));
        co_return;
    }
    // The credits are read after the history has arrived, so the balance is the demo's at that
    // moment and not the one at the time of the request.
    if (const std::optional<Models::RoundSettledEvent> settled =
            DemoSettlementOf(*page, slug, roundId, feed->Credits()))
        onResult(*settled);
}

// Gathers the entries that count for the round, in page order, into one event shaped like a pushed
// personal settlement. Only the given page is searched, so a bet beyond the history limit is not
// part of the result.
std::optional<Models::RoundSettledEvent> ShowFeed::DemoSettlementOf(const Models::GameHistoryPage& page,
                                                                    std::string_view slug, int64_t roundId,
                                                                    std::string_view credits)
{
    Models::RoundSettledEvent settled;
    for (const Models::BetHistoryEntry& entry : page.Bets) {
        if (!Table::TableDemoTally::Counts(entry, roundId)) continue;
        settled.Bets.push_back(Table::TableDemoTally::SettledOf(entry));
    }
    // No counted bet gives no event at all, so a round the player sat out is not presented as a
    // settlement with an empty list.
    if (settled.Bets.empty()) return std::nullopt;
    settled.GameSlug = std::string(slug);
    settled.RoundId = roundId;
    settled.IsPersonal = true;
    settled.Balance = Models::Money::FromServer(credits);
    return settled;
}

} // namespace Casino::Games::GameShows
