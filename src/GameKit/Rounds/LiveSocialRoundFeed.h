#pragma once

#include "GameKit/Rounds/ISocialRoundFeed.h"
#include "GameKit/Rounds/LiveRoundFeed.h"
#include "GameKit/Rounds/RoundHooks.h"

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Models {
struct RoundBetEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Rounds {

// A round feed with the table's other players: each "round.bet" of the game (of any round: the
// table's count only grows) and each accepted subscription answer's visible bets; the signed-in
// player's own bets come without a name. A game's feed adds its outcome and its demo rules. Main
// thread only.
class LiveSocialRoundFeed : public LiveRoundFeed, public virtual ISocialRoundFeed
{
public:
    LiveSocialRoundFeed(std::string gameSlug, std::shared_ptr<Net::ApiClient> api,
                        std::shared_ptr<Net::SocketClient> socket);
    ~LiveSocialRoundFeed() override;

    Platform::Event<const RoundPeerBet&>& PeerBet() override { return _peerBet; }
    Platform::Event<const RoundTableSnapshot&>& TableSnapshot() override { return _snapshot; }
    void AttachSocial() override;
    void DetachSocial() override;

    [[nodiscard]] bool SocialAttached() const noexcept { return _social.Attached(); }

private:
    void OnPeerBet(const Models::RoundBetEvent& event);
    void OnSnapshot(const Models::SubscribeAck& ack);
    // Whether a bet's "userId" is the signed-in player's (0 or none is another player's).
    [[nodiscard]] bool IsThisPlayer(const Net::JsonValue& bettor) const;

    RoundHooks _social;
    Platform::Event<const RoundPeerBet&> _peerBet;
    Platform::Event<const RoundTableSnapshot&> _snapshot;
};

} // namespace Casino::Games::Rounds
