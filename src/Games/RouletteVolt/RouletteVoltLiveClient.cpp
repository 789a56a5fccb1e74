#include "Games/RouletteVolt/RouletteVoltLiveClient.h"

#include "GameKit/Framework/GameContext.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Models/RoundViews.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"

#include <limits>
#include <optional>
#include <utility>

namespace Casino::Games::RouletteVolt {

namespace {

constexpr Roulette::RouletteClientRules kRules{RouletteVoltLiveClient::kSlug, false, true};
constexpr char kLevelMark = 'x';

// A whole number in the integer style (white space around, a leading sign) that fits 32 bits.
std::optional<int32_t> ParseInt32(std::string_view text)
{
    const std::optional<Platform::Decimal> value =
        Platform::Decimal::TryParse(text, Platform::NumberStyles::Integer, &Platform::Culture::Invariant());
    if (!value) return std::nullopt;
    if (*value < Platform::Decimal(std::numeric_limits<int32_t>::min()) ||
        *value > Platform::Decimal(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return value->ToInt32();
}

bool IsPocket(int32_t number)
{
    return number >= 0 && number <= RouletteVoltLiveClient::kHighestPocket;
}

template <typename T> void RaiseOn(const std::shared_ptr<Platform::Event<const T&>>& event, const T& value)
{
    const std::shared_ptr<Platform::Event<const T&>> held = event;
    held->Raise(value);
}

} // namespace

RouletteVoltLiveClient::RouletteVoltLiveClient(const Client::Framework::GameContext& context)
    : RouletteVoltLiveClient(context.Api, context.Socket, context.Clock, context.Demo)
{
}

RouletteVoltLiveClient::RouletteVoltLiveClient(std::shared_ptr<Net::ApiClient> api,
                                               std::shared_ptr<Net::SocketClient> socket,
                                               Platform::Clock* clock,
                                               std::shared_ptr<Client::Framework::IDemoView> demo)
    : RouletteClientBase(kRules, std::move(api), std::move(socket), clock, std::move(demo))
{
}

RouletteVoltLiveClient::~RouletteVoltLiveClient() = default;

std::vector<VoltStrike> RouletteVoltLiveClient::ParseStrikes(std::string_view announcement)
{
    // 1. Only a "strike:" announcement strikes anything.
    if (announcement.empty() || !announcement.starts_with(kStrikePrefix)) return {};
    // 2. Every item between commas counts, an empty one too (and then fails).
    const std::string_view items = announcement.substr(kStrikePrefix.size());
    std::vector<VoltStrike> strikes;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = items.find(',', start);
        const std::string_view item =
            items.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // 3. The first "x" stands after the pocket and before the item's last character.
        const std::size_t mark = item.find(kLevelMark);
        if (mark == std::string_view::npos || mark < 1 || mark + 1 >= item.size()) return {};
        // 4. Both sides are whole numbers.
        const std::optional<int32_t> number = ParseInt32(item.substr(0, mark));
        const std::optional<int32_t> level = ParseInt32(item.substr(mark + 1));
        // 5. A pocket of the wheel and a level of at least 1.
        if (!number || !level || !IsPocket(*number) || *level < 1) return {};
        // 6. Kept in the server's order, duplicates included.
        strikes.push_back(VoltStrike{*number, *level});
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return strikes;
}

std::vector<VoltStrike> RouletteVoltLiveClient::StrikesIn(const Net::JsonValue& strikes)
{
    std::vector<VoltStrike> read;
    if (!strikes.IsArray()) return read;
    for (const Net::JsonValue& element : strikes) {
        if (!element.IsObject()) continue;
        const int32_t number = element["number"].AsInt(-1);
        const int32_t level = element["level"].AsInt(0);
        if (IsPocket(number) && level >= 1) read.push_back(VoltStrike{number, level});
    }
    return read;
}

void RouletteVoltLiveClient::Subscribe(RoundHandler onRound, SettledHandler onSettled,
                                       BalanceHandler onBalance, StrikesHandler onStrikes)
{
    _onStrikes = std::move(onStrikes);
    Follow(std::move(onRound), std::move(onSettled), std::move(onBalance));
}

void RouletteVoltLiveClient::Unsubscribe()
{
    Unfollow();
}

void RouletteVoltLiveClient::PlaceBets(const std::string& roundId,
                                       const std::vector<Roulette::RouletteSelection>& selections,
                                       BetsPlacedHandler onResult)
{
    RunBets(roundId, selections, std::move(onResult));
}

void RouletteVoltLiveClient::Balance(BalanceHandler onResult)
{
    ReadBalance(std::move(onResult));
}

void RouletteVoltLiveClient::AfterDrawn(const Models::RoundDrawnEvent& event)
{
    PublishReveal(event.Outcome);
}

void RouletteVoltLiveClient::AfterPersonalRecord(const Models::RoundSettledEvent& event)
{
    PublishReveal(event.Outcome);
}

void RouletteVoltLiveClient::PublicSettled(const Models::RoundSettledEvent& event)
{
    // Every public settlement reveals its pocket and counts the room's bets, in demo play or not.
    const Platform::LifetimeWatch life = Watch();
    PublishReveal(event.Outcome);
    if (life.Ended()) return;
    if (event.BetCount > 0 && Heard()) RaiseCrowd(VoltCrowd{event.BetCount, std::nullopt, std::nullopt});
}

void RouletteVoltLiveClient::PeerBet(const Models::RoundBetEvent& event)
{
    if (!Heard()) return;
    // The room hears the player's own bets too: they count, but the rail lists other players.
    if (IsThisPlayer(event.Raw["userId"].AsInt(0)))
        RaiseCrowd(VoltCrowd{event.BetCount, std::nullopt, std::nullopt});
    else
        RaiseCrowd(VoltCrowd{event.BetCount, event.DisplayName, event.Stake.ToWire()});
}

void RouletteVoltLiveClient::AfterSnapshot(const Models::SubscribeAck& ack)
{
    // In order: the announced strikes, the reveal of a round already drawn, the count, each bet.
    const Platform::LifetimeWatch life = Watch();
    if (ack.Bonus) PublishStrikes(ack.Bonus->Bonus);
    if (life.Ended()) return;
    const Models::RoundPhase phase = ack.Round->Phase;
    if (phase == Models::RoundPhase::Drawn || phase == Models::RoundPhase::Settled)
        PublishReveal(ack.Round->Outcome);
    if (life.Ended()) return;
    if (ack.BetCount > 0 && Heard()) RaiseCrowd(VoltCrowd{ack.BetCount, std::nullopt, std::nullopt});
    for (const Models::RoundBetView& bet : ack.Bets) {
        if (life.Ended() || !Heard()) return;
        // The count above has the player's own bets; the rail lists only other players'.
        if (IsThisPlayer(bet.Raw["userId"].AsInt(0))) continue;
        RaiseCrowd(VoltCrowd{ack.BetCount, bet.DisplayName, bet.Stake.ToWire()});
    }
}

void RouletteVoltLiveClient::Bonus(const Models::RoundBonusEvent& event)
{
    // The one round id this client compares: a bonus of another round than the one last opened.
    const int64_t current = LatestRoundId();
    if (current != 0 && event.RoundId != 0 && current != event.RoundId) return;
    PublishStrikes(event.Bonus);
}

void RouletteVoltLiveClient::DropHandlers()
{
    _onStrikes = nullptr;
    _revealed = std::make_shared<Platform::Event<const VoltReveal&>>();
    _crowd = std::make_shared<Platform::Event<const VoltCrowd&>>();
}

void RouletteVoltLiveClient::PublishStrikes(std::string_view announcement)
{
    const std::vector<VoltStrike> strikes = ParseStrikes(announcement);
    if (strikes.empty() || !_onStrikes) return;
    const StrikesHandler copy = _onStrikes;
    copy(strikes);
}

void RouletteVoltLiveClient::PublishReveal(const Net::JsonValue& outcome)
{
    const int32_t number = NumberIn(outcome);
    if (number < 0 || _revealed->HandlerCount() == 0) return;
    RaiseOn(_revealed, VoltReveal{number, outcome["colour"].AsString(), StrikesIn(outcome["strikes"])});
}

void RouletteVoltLiveClient::RaiseCrowd(const VoltCrowd& crowd)
{
    RaiseOn(_crowd, crowd);
}

} // namespace Casino::Games::RouletteVolt
