/*
 * Adds the table's other players to a live round feed: two handlers on the socket's realtime
 * channel turn bet pushes and subscription answers into peer-bet and snapshot events. Both
 * handlers drop what carries another game's slug and blank the name on the signed-in player's
 * bets. AttachSocial and DetachSocial work on a hooks object of this class, apart from the one the
 * base feed holds.
 */
#include "GameKit/Rounds/LiveSocialRoundFeed.h"

#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"

#include <array>
#include <utility>

namespace Casino::Games::Rounds {

LiveSocialRoundFeed::LiveSocialRoundFeed(std::string gameSlug, std::shared_ptr<Net::ApiClient> api,
                                         std::shared_ptr<Net::SocketClient> socket)
    : LiveRoundFeed(std::move(gameSlug), std::move(api), std::move(socket))
{
}

LiveSocialRoundFeed::~LiveSocialRoundFeed() = default;

void LiveSocialRoundFeed::AttachSocial()
{
    _social.AttachOnce([this] {
        Net::RealtimeChannel& rt = Socket()->Rt();
        return std::array{
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnPeerBet(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) { OnSnapshot(ack); }),
        };
    });
}

void LiveSocialRoundFeed::DetachSocial()
{
    _social.Detach();
}

bool LiveSocialRoundFeed::IsThisPlayer(const Net::JsonValue& bettor) const
{
    // The test for 0 keeps a bet without a user id from matching when the token store's id is 0 as
    // well.
    const int32_t userId = bettor.AsInt(0);
    return userId != 0 && userId == Api()->Tokens()->UserId();
}

void LiveSocialRoundFeed::OnPeerBet(const Models::RoundBetEvent& event)
{
    // With no listener the id check and the strings are skipped.
    if (event.GameSlug != Slug() || _peerBet.HandlerCount() == 0) return;
    // The server tells the whole room of every bet: the player's own still counts, nameless, so
    // the rail of other players never shows it.
    const bool own = IsThisPlayer(event.Raw["userId"]);
    _peerBet.Raise(
        RoundPeerBet{own ? std::string() : event.DisplayName, event.Stake.ToWire(), event.BetCount});
}

void LiveSocialRoundFeed::OnSnapshot(const Models::SubscribeAck& ack)
{
    if (!ack.Ok || ack.GameSlug != Slug()) return;
    RoundTableSnapshot snapshot;
    // An answer without a round gives id 0, and its bets are still passed on.
    snapshot.RoundId = ack.Round ? ack.Round->RoundId : 0;
    snapshot.BetCount = ack.BetCount;
    snapshot.Bets.reserve(ack.Bets.size());
    // Each listed bet carries a count of 0; the count for the table travels once, in
    // snapshot.BetCount.
    for (const Models::RoundBetView& bet : ack.Bets)
        snapshot.Bets.push_back(RoundPeerBet{
            IsThisPlayer(bet.Raw["userId"]) ? std::string() : bet.DisplayName, bet.Stake.ToWire(), 0});
    if (_snapshot.HandlerCount() == 0) return;
    _snapshot.Raise(snapshot);
}

} // namespace Casino::Games::Rounds
