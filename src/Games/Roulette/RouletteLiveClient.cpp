#include "Games/Roulette/RouletteLiveClient.h"

#include "GameKit/Framework/GameContext.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Roulette {

namespace {

constexpr RouletteClientRules kRules{RouletteLiveClient::kSlug, true, false};

} // namespace

RouletteLiveClient::RouletteLiveClient(const Client::Framework::GameContext& context)
    : RouletteLiveClient(context.Api, context.Socket, context.Clock, context.Demo)
{
}

RouletteLiveClient::RouletteLiveClient(std::shared_ptr<Net::ApiClient> api,
                                       std::shared_ptr<Net::SocketClient> socket, Platform::Clock* clock,
                                       std::shared_ptr<Client::Framework::IDemoView> demo)
    : RouletteClientBase(kRules, std::move(api), std::move(socket), clock, std::move(demo))
{
    _book.reserve(kBookRows + 1);
}

RouletteLiveClient::~RouletteLiveClient() = default;

void RouletteLiveClient::Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance)
{
    Follow(std::move(onRound), std::move(onSettled), std::move(onBalance));
}

void RouletteLiveClient::Unsubscribe()
{
    Unfollow();
}

void RouletteLiveClient::PlaceBets(const std::string& roundId,
                                   const std::vector<RouletteSelection>& selections,
                                   BetsPlacedHandler onResult)
{
    RunBets(roundId, selections, std::move(onResult));
}

void RouletteLiveClient::Balance(BalanceHandler onResult)
{
    ReadBalance(std::move(onResult));
}

void RouletteLiveClient::Opening(const Models::RoundOpenEvent& event)
{
    // A new round starts with an empty book, announced before its open record.
    (void)event;
    ClearBook();
    EmitBook();
}

void RouletteLiveClient::PeerBet(const Models::RoundBetEvent& event)
{
    // The room hears the player's own bets too: they count, but the book lists other players.
    if (!IsThisPlayer(event.Raw["userId"].AsInt(0))) {
        _book.insert(_book.begin(), RouletteBetRow{event.DisplayName, event.Stake.ToWire()});
        if (_book.size() > kBookRows) _book.resize(kBookRows);
    }
    // A count of 0 or less is a bet the server did not count: the last count stands.
    if (event.BetCount > 0) _betCount = event.BetCount;
    EmitBook();
}

void RouletteLiveClient::AfterSnapshot(const Models::SubscribeAck& ack)
{
    ClearBook();
    // After a reconnect the snapshot lists the player's own bets as well: the count has them.
    for (const Models::RoundBetView& bet : ack.Bets) {
        if (_book.size() == kBookRows) break;
        if (IsThisPlayer(bet.Raw["userId"].AsInt(0))) continue;
        _book.push_back(RouletteBetRow{bet.DisplayName, bet.Stake.ToWire()});
    }
    if (ack.BetCount > 0) _betCount = ack.BetCount;
    EmitBook();
}

void RouletteLiveClient::DropHandlers()
{
    _bookChanged = std::make_shared<Platform::Event<const RouletteBook&>>();
}

void RouletteLiveClient::ClearBook()
{
    _book.clear();
    _betCount = 0;
}

void RouletteLiveClient::EmitBook()
{
    const std::shared_ptr<Platform::Event<const RouletteBook&>> event = _bookChanged;
    if (event->HandlerCount() == 0) return;
    event->Raise(RouletteBook{_betCount, _book});
}

} // namespace Casino::Games::Roulette
