#include "Games/VirtualCricket/LiveVirtualCricketFeed.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Rounds/RoundDemoSettlement.h"
#include "GameKit/Rounds/RoundPushRule.h"
#include "GameKit/Transport/TableDemoTally.h"
#include "Models/BalanceFigure.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Net/ApiException.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Core/ArgumentException.h"

#include <array>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::VirtualCricket {

namespace {

// A demo row must name the round asked for (every row when it is 0 or less) and be won, lost
// or void; its selection stays JSON.
constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::Required,
                                                 Rounds::DemoSettledTest::ByStatus};
constexpr std::string_view kDemoReadFailed = "demo settlement read failed";
constexpr std::string_view kUnknownFailure = "an unknown failure";

bool IsCricket(std::string_view slug)
{
    return slug == LiveVirtualCricketFeed::kSlug;
}

VcBetAck Failure(std::string error, std::string message)
{
    VcBetAck ack;
    ack.Error = error.empty() ? std::string(LiveVirtualCricketFeed::kUnknownError) : std::move(error);
    ack.Message = std::move(message);
    return ack;
}

} // namespace

LiveVirtualCricketFeed::LiveVirtualCricketFeed(std::shared_ptr<Net::ApiClient> api,
                                               std::shared_ptr<Net::SocketClient> socket)
    : _api(std::move(api)), _socket(std::move(socket)), _room(std::string(kSlug), _socket)
{
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

LiveVirtualCricketFeed::~LiveVirtualCricketFeed() = default;

void LiveVirtualCricketFeed::Subscribe()
{
    // 1. The eight handlers, once, in the channel's order.
    _hooks.AttachOnce([this] {
        Net::RealtimeChannel& rt = _socket->Rt();
        return std::array{
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) {
                if (IsCricket(e.GameSlug)) _opened.Raise(e);
            }),
            rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) {
                if (IsCricket(e.GameSlug)) _locked.Raise(e);
            }),
            rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) {
                if (IsCricket(e.GameSlug)) _drawn.Raise(e);
            }),
            rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnSettled(e); }),
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnAnySettled(e); }),
            rt.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }),
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) {
                if (IsCricket(e.GameSlug)) _betPlaced.Raise(e);
            }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) {
                if (IsCricket(ack.GameSlug)) _resynced.Raise(ack);
            }),
        };
    });
    // 2.-3. Connects (nothing when already started) and claims the room on every call; the
    // channel counts the feed once, and an accepted answer comes back as Resynced.
    _room.Join(_life.Watch());
}

void LiveVirtualCricketFeed::Unsubscribe()
{
    _hooks.Detach();
    // Asked even when never subscribed: the channel drops a claim only if there is one.
    _room.Leave();
}

void LiveVirtualCricketFeed::OnSettled(const Models::RoundSettledEvent& event)
{
    if (!IsCricket(event.GameSlug)) return;
    // Another player's settlement is not this screen's to show.
    if (!Rounds::RoundPushRule::ForThisPlayer(event.UserId, _api->Tokens().get())) return;
    _settled.Raise(event);
}

void LiveVirtualCricketFeed::OnAnySettled(const Models::RoundSettledEvent& event)
{
    // A personal one comes again as MyRoundSettled.
    if (IsCricket(event.GameSlug) && !event.IsPersonal) _publiclySettled.Raise(event);
}

void LiveVirtualCricketFeed::OnBalance(const Models::BalanceChangedEvent& event)
{
    if (Rounds::RoundPushRule::ForThisPlayer(event.UserId, _api->Tokens().get())) _balance.Raise(event);
}

void LiveVirtualCricketFeed::PlaceBet(const VcBet& selection, const Models::Money& stake, int64_t roundId,
                                      AckHandler onAck)
{
    PlaceBetAsync(_life.Watch(), _api, selection.ToJson(), stake, roundId, std::move(onAck))
        .Forget("LiveVirtualCricketFeed::PlaceBet");
}

Platform::Task<> LiveVirtualCricketFeed::PlaceBetAsync(Platform::LifetimeWatch life,
                                                       std::shared_ptr<Net::ApiClient> api,
                                                       Net::JsonValue selection, Models::Money stake,
                                                       int64_t roundId, AckHandler onAck)
{
    // 1. The request: the stake as given, "roundId" only for a real round.
    Models::PlaceBetRequest request;
    request.Stake = stake;
    request.Selection = std::move(selection);
    if (roundId >= 1) request.RoundId = roundId;

    // 2.-5. The call and its one answer; no failure escapes and nothing is logged.
    VcBetAck ack;
    try {
        const Models::BetResponse reply = co_await api->PlaceBetAsync(std::string(kSlug), request);
        ack.Ok = true;
        ack.BetId = reply.BetId;
        // An acceptance naming no real round is booked on the round the bet was sent in.
        ack.RoundId = reply.Round && reply.Round->RoundId > 0 ? reply.Round->RoundId : roundId;
        // A reply without a balance leaves the shown figure alone: it is never a zero balance.
        ack.Balance = Models::BalanceFigure::Read(reply.Raw["balance"]);
    } catch (const Net::ApiException& error) {
        ack = Failure(error.Code(), error.Message());
    } catch (const std::exception& error) {
        ack = Failure(std::string(kUnknownError), error.what());
    } catch (...) {
        ack = Failure(std::string(kUnknownError), std::string(kUnknownFailure));
    }
    if (life.Ended() || !onAck) co_return;
    onAck(ack);
}

void LiveVirtualCricketFeed::FetchBalance(BalanceHandler onBalance)
{
    BalanceAsync(_life.Watch(), _api, std::move(onBalance)).Forget("LiveVirtualCricketFeed::FetchBalance");
}

Platform::Task<> LiveVirtualCricketFeed::BalanceAsync(Platform::LifetimeWatch life,
                                                      std::shared_ptr<Net::ApiClient> api,
                                                      BalanceHandler onBalance)
{
    std::optional<Models::Money> balance;
    try {
        balance = co_await api->GetBalanceAsync();
    } catch (...) {
        // A failed read is silent: the next push or read brings the figure.
    }
    if (!balance || life.Ended() || !onBalance) co_return;
    onBalance(*balance);
}

void LiveVirtualCricketFeed::FetchDemoSettlement(int64_t roundId, SettledHandler onSettled)
{
    // 1. Demo play of this very game only.
    if (!onSettled || !_api->RoutesToDemo(kSlug)) return;
    DemoSettlementAsync(_life.Watch(), _api, _demo, roundId, std::move(onSettled))
        .Forget("LiveVirtualCricketFeed::FetchDemoSettlement");
}

Platform::Task<>
LiveVirtualCricketFeed::DemoSettlementAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                                            std::shared_ptr<Client::Framework::IDemoView> demo,
                                            int64_t roundId, SettledHandler onSettled)
{
    std::vector<Models::SettledBet> bets;
    std::exception_ptr failure;
    try {
        // 2. The first page of the demo history.
        const Models::GameHistoryPage page =
            co_await api->GetGameHistoryAsync(std::string(kSlug), Rounds::RoundDemoSettlement::kHistoryLimit);
        // 3.-4. The round's settled bets in page order; a missing payout or multiplier is zero.
        for (const Models::BetHistoryEntry& entry : page.Bets)
            if (Rounds::RoundDemoSettlement::Keeps(entry, kDemoRules, roundId))
                bets.push_back(Table::TableDemoTally::SettledOf(entry));
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    // 6. A failed read is only logged.
    if (failure) {
        Live::LiveTransport::Warn(kSlug, kDemoReadFailed, Live::LiveTransport::FailureText(failure));
        co_return;
    }
    // 5. Once, and only with a bet; the balance is the credits as this answer left them (the
    // history read has adopted the demo session's), none while they are unknown.
    if (bets.empty()) co_return;
    Models::RoundSettledEvent settled;
    settled.GameSlug = std::string(kSlug);
    settled.RoundId = roundId;
    settled.Bets = std::move(bets);
    settled.IsPersonal = true;
    const std::string credits = demo ? demo->Credits() : std::string();
    if (!credits.empty()) settled.Balance = Models::Money::FromServer(credits);
    onSettled(settled);
}

} // namespace Casino::Games::VirtualCricket
