#include "Games/HorseRacing/LiveHorseRacingFeed.h"

#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Rounds/RoundDemoSettlement.h"
#include "GameKit/Rounds/RoundPushRule.h"
#include "Models/BalanceFigure.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/InstantStatus.h"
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

namespace Casino::Games::HorseRacing {

namespace {

// A demo bet without a round passes; so does every bet when the round asked is 0 or less.
constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::WhenPresent,
                                                 Rounds::DemoSettledTest::ByStatus,
                                                 Rounds::DemoSelectionForm::CompactJson};
constexpr std::string_view kDemoReadFailed = "demo settlement read failed";
constexpr std::string_view kUnknownFailure = "an unknown failure";

bool IsHorse(std::string_view slug)
{
    return slug == LiveHorseRacingFeed::kSlug;
}

HrBetAck Failure(std::string error, std::string message)
{
    HrBetAck ack;
    ack.Error = error.empty() ? std::string(LiveHorseRacingFeed::kUnknownError) : std::move(error);
    ack.Message = std::move(message);
    return ack;
}

} // namespace

LiveHorseRacingFeed::LiveHorseRacingFeed(std::shared_ptr<Net::ApiClient> api,
                                         std::shared_ptr<Net::SocketClient> socket)
    : _api(std::move(api)), _socket(std::move(socket)), _room(std::string(kSlug), _socket)
{
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

LiveHorseRacingFeed::~LiveHorseRacingFeed() = default;

void LiveHorseRacingFeed::Subscribe()
{
    _hooks.AttachOnce([this] {
        Net::RealtimeChannel& rt = _socket->Rt();
        return std::array{
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) {
                if (!IsHorse(e.GameSlug)) return;
                (void)_ledger.FirstPhase(e.RoundId, Models::RoundPhase::Open);
                _opened.Raise(e);
            }),
            rt.RoundLocked.Subscribe([this](const Models::RoundLockedEvent& e) {
                if (IsHorse(e.GameSlug)) _locked.Raise(e);
            }),
            rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) {
                if (IsHorse(e.GameSlug)) _drawn.Raise(e);
            }),
            rt.MyRoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnMySettled(e); }),
            rt.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) {
                if (IsHorse(ack.GameSlug)) _resynced.Raise(ack);
            }),
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) {
                if (IsHorse(e.GameSlug)) _publicBet.Raise(e);
            }),
            _socket->Connected.Subscribe([this] { _link.Raise(true); }),
            _socket->Disconnected.Subscribe([this] { _link.Raise(false); }),
        };
    });
    // Connects (nothing when running) and claims the room every time; the channel counts one
    // holder however often, and an accepted answer comes back as Resynced.
    _room.Join(_life.Watch());
}

void LiveHorseRacingFeed::Unsubscribe()
{
    _hooks.Detach();
    // Asked even when detached: the channel drops the hold only if there is one.
    _room.Leave();
}

void LiveHorseRacingFeed::OnMySettled(const Models::RoundSettledEvent& event)
{
    if (!IsHorse(event.GameSlug)) return;
    if (!Rounds::RoundPushRule::ForThisPlayer(event.UserId, _api->Tokens().get())) return;
    // Only the bets placed here settle, each once: a settlement naming none of them (a round never
    // seen, a ghost bet, a repeat) shows nothing and moves no figure.
    Models::RoundSettledEvent mine = event;
    mine.Bets.clear();
    for (const Models::SettledBet& bet : event.Bets)
        if (_ledger.SettleBet(event.RoundId, bet.BetId)) mine.Bets.push_back(bet);
    if (mine.Bets.empty()) return;
    _settled.Raise(mine);
}

void LiveHorseRacingFeed::OnBalance(const Models::BalanceChangedEvent& event)
{
    if (!Rounds::RoundPushRule::ForThisPlayer(event.UserId, _api->Tokens().get())) return;
    if (!Rounds::RoundPushRule::InShownAccount(event.Currency)) return;
    _balance.Raise(event);
}

void LiveHorseRacingFeed::PlaceBet(const HrSelection& selection, const Models::Money& stake, int64_t roundId,
                                   AckHandler onAck)
{
    // Runs only while the feed lives (the answer is dropped once it is gone).
    AckHandler noted = [this, onAck = std::move(onAck)](const HrBetAck& ack) {
        if (ack.Ok) _ledger.NoteBet(ack.RoundId, ack.BetId);
        if (onAck) onAck(ack);
    };
    PlaceBetAsync(_life.Watch(), _api, selection.ToJson(), stake, roundId, std::move(noted))
        .Forget("LiveHorseRacingFeed::PlaceBet");
}

Platform::Task<> LiveHorseRacingFeed::PlaceBetAsync(Platform::LifetimeWatch life,
                                                    std::shared_ptr<Net::ApiClient> api,
                                                    Net::JsonValue selection, Models::Money stake,
                                                    int64_t roundId, AckHandler onAck)
{
    // 1. The request: "roundId" only for a real round.
    Models::PlaceBetRequest request;
    request.Stake = stake;
    request.Selection = std::move(selection);
    if (roundId >= 1) request.RoundId = roundId;

    // 2.-5. The call and its one answer; no failure escapes.
    HrBetAck ack;
    try {
        const Models::BetResponse reply = co_await api->PlaceBetAsync(std::string(kSlug), request);
        ack.Ok = true;
        ack.BetId = reply.BetId;
        // An acceptance that names no real round is booked on the round the bet was sent in.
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

void LiveHorseRacingFeed::FetchBalance(BalanceHandler onBalance)
{
    BalanceAsync(_life.Watch(), _api, std::move(onBalance)).Forget("LiveHorseRacingFeed::FetchBalance");
}

Platform::Task<> LiveHorseRacingFeed::BalanceAsync(Platform::LifetimeWatch life,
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

void LiveHorseRacingFeed::FetchDemoSettlement(int64_t roundId, BetsHandler onBets)
{
    // 1. Demo play of this very game only.
    if (!onBets || !_api->RoutesToDemo(kSlug)) return;
    DemoSettlementAsync(_life.Watch(), _api, roundId, std::move(onBets))
        .Forget("LiveHorseRacingFeed::FetchDemoSettlement");
}

Platform::Task<> LiveHorseRacingFeed::DemoSettlementAsync(Platform::LifetimeWatch life,
                                                          std::shared_ptr<Net::ApiClient> api,
                                                          int64_t roundId, BetsHandler onBets)
{
    std::vector<Models::SettledBet> bets;
    std::exception_ptr failure;
    try {
        // 2. The first page of the demo history.
        const Models::GameHistoryPage page =
            co_await api->GetGameHistoryAsync(std::string(kSlug), Rounds::RoundDemoSettlement::kHistoryLimit);
        // 3.-5. The round's settled bets, in page order; a missing payout or multiplier is zero.
        for (const Models::BetHistoryEntry& entry : page.Bets) {
            if (!Rounds::RoundDemoSettlement::Keeps(entry, kDemoRules, roundId)) continue;
            Models::SettledBet bet;
            bet.BetId = entry.BetId;
            bet.Stake = entry.Stake;
            bet.Selection = entry.Selection;
            bet.Multiplier = entry.Multiplier.value_or(Models::Multiplier::Zero);
            bet.Payout = entry.Payout.value_or(Models::Money::Zero);
            bet.Won = entry.Status == Models::InstantStatus::Won;
            bets.push_back(std::move(bet));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    // 7. A failed read is only logged.
    if (failure) {
        Live::LiveTransport::Warn(kSlug, kDemoReadFailed, Live::LiveTransport::FailureText(failure));
        co_return;
    }
    // 6. Once, and only with at least one bet.
    if (!bets.empty()) onBets(bets);
}

} // namespace Casino::Games::HorseRacing
