#pragma once

#include "GameKit/Rounds/LiveRoundFeed.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/VirtualSports/VirtualSports.h"
#include "Games/VirtualFootball/IVirtualFootballFeed.h"

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Models {
struct RoundBetEvent;
struct RoundOpenEvent;
struct RoundSettledEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Games::VirtualFootball {

// The shared matches of "virtual_football" over the kit's round feed: the base follows the
// rounds, the player's settlements and balance and drops older rounds' events; this adds the
// drawn match, the room's bet count and fairness values (hooks the screen attaches and
// detaches; slug-checked, no round test) and bets by VfBet. Main thread only.
class LiveVirtualFootballFeed final : public Rounds::LiveRoundFeed, public virtual IVirtualFootballFeed
{
public:
    static constexpr std::string_view kSlug = VirtualSports::kFootball.Slug;
    static constexpr std::string_view kValidationError = "validation_error";
    static constexpr std::string_view kStringBetRefused =
        "virtual_football: a bet is placed with PlaceSelection(VfBet, ...); PlaceBet(string, ...) is not "
        "this game's wire shape.";

    // A missing client fails with ArgumentNullException naming "api" or "socket". Hooks nothing.
    LiveVirtualFootballFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // The room's hooks go with the feed, whether or not the screen detached them.
    ~LiveVirtualFootballFeed() override;

    Platform::Event<const VfDrawn&>& Drawn() override { return _drawn; }
    Platform::Event<int32_t>& BetCountSeen() override { return _betCountSeen; }
    Platform::Event<const VfFairness&>& FairnessSeen() override { return _fairnessSeen; }

    void Subscribe() override;
    void AttachRoom() override;
    void DetachRoom() override;
    [[nodiscard]] bool RoomAttached() const noexcept { return _room.Attached(); }

    void PlaceSelection(const VfBet* bet, const std::string& stake, AckHandler onAck) override;
    // This game's wire shape is a selection object: a bet by text is refused without a request.
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override;
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override;

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override;

private:
    void HookRoom();
    void OnAck(const Models::SubscribeAck& ack);
    void OnRoomBet(const Models::RoundBetEvent& event);
    void OnRoomOpen(const Models::RoundOpenEvent& event);
    void OnRoomSettled(const Models::RoundSettledEvent& event);
    static void Refuse(const AckHandler& onAck, std::string selection);

    Rounds::RoundHooks _room;
    Platform::Event<const VfDrawn&> _drawn;
    Platform::Event<int32_t> _betCountSeen;
    Platform::Event<const VfFairness&> _fairnessSeen;
};

} // namespace Casino::Games::VirtualFootball
