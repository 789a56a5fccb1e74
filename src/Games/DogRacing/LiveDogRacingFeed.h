#pragma once

#include "GameKit/Rounds/LiveRoundFeed.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "Games/DogRacing/IDogRacingFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Models {
struct RoundBetEvent;
struct RoundOpenEvent;
struct RoundSettledEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Games::DogRacing {

// The shared races of "dog_racing" over the kit's round feed: the base follows the rounds, the
// player's settlements and balance and drops older rounds' events; this adds the finishing
// order, the room's bets and count and each race's fairness values (room hooks of its own,
// slug-checked, with no round test), and bets by DrSelection. Main thread only.
class LiveDogRacingFeed final : public Rounds::LiveRoundFeed, public virtual IDogRacingFeed
{
public:
    static constexpr std::string_view kSlug = "dog_racing";
    static constexpr std::string_view kValidationError = "validation_error";
    static constexpr std::string_view kStringBetRefused =
        "dog_racing: a bet is placed with PlaceSelection(DrSelection, ...); PlaceBet(string, ...) is not "
        "this "
        "game's wire shape.";

    // A missing client fails with ArgumentNullException naming "api" or "socket".
    LiveDogRacingFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    ~LiveDogRacingFeed() override;

    Platform::Event<const DrDrawn&>& Drawn() override { return _drawn; }
    Platform::Event<const DrBetSeen&>& BetSeen() override { return _betSeen; }
    Platform::Event<int32_t>& BetCountSeen() override { return _betCountSeen; }
    Platform::Event<const DrFairness&>& FairnessSeen() override { return _fairnessSeen; }

    void Subscribe() override;
    void AttachRoom() override;
    void DetachRoom() override;
    [[nodiscard]] bool RoomAttached() const noexcept { return _room.Attached(); }

    void PlaceSelection(const DrSelection& selection, const std::string& stake, AckHandler onAck) override;
    // This game's wire shape is a selection object: a bet by text is refused without a request.
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override;
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override;

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override;

private:
    void HookRoom();
    void OnSubscribed(const Models::SubscribeAck& ack);
    void OnBet(const Models::RoundBetEvent& event);
    void OnOpen(const Models::RoundOpenEvent& event);
    void OnSettled(const Models::RoundSettledEvent& event);

    Rounds::RoundHooks _room;
    Platform::Event<const DrDrawn&> _drawn;
    Platform::Event<const DrBetSeen&> _betSeen;
    Platform::Event<int32_t> _betCountSeen;
    Platform::Event<const DrFairness&> _fairnessSeen;
};

} // namespace Casino::Games::DogRacing
