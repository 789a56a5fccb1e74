#pragma once

#include "GameKit/Rounds/LiveRoundFeed.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/VirtualSports/VirtualSports.h"
#include "Games/VirtualKabaddi/IVirtualKabaddiFeed.h"

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Models {
struct RoundBetEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Games::VirtualKabaddi {

// The shared duels of "virtual_kabaddi" over the kit's round feed: the base follows the rounds,
// the player's settlements and balance and drops older rounds' events; this adds the drawn duel,
// the room's bet count (hooked from construction until the feed goes) and bets by VkBet.
// Main thread only.
class LiveVirtualKabaddiFeed final : public Rounds::LiveRoundFeed, public virtual IVirtualKabaddiFeed
{
public:
    static constexpr std::string_view kSlug = VirtualSports::kKabaddi.Slug;
    static constexpr std::string_view kValidationError = "validation_error";
    static constexpr std::string_view kStringBetRefused =
        "virtual_kabaddi: a bet is placed with PlaceSelection(VkBet, ...); PlaceBet(string, ...) is not "
        "this game's wire shape.";

    // A missing client fails with ArgumentNullException naming "api" or "socket".
    LiveVirtualKabaddiFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    ~LiveVirtualKabaddiFeed() override;

    Platform::Event<const VkDrawn&>& Drawn() override { return _drawn; }
    Platform::Event<const VkWatchers&>& Watchers() override { return _watchers; }

    void Subscribe() override;
    [[nodiscard]] bool SocialAttached() const noexcept { return _social.Attached(); }

    void PlaceSelection(const VkBet* bet, const std::string& stake, AckHandler onAck) override;
    // This game's wire shape is a selection object: a bet by text is refused without a request.
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override;
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override;

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override;

private:
    void AttachSocial();
    void OnPublicBet(const Models::RoundBetEvent& event);
    void OnAck(const Models::SubscribeAck& ack);
    static void Refuse(const AckHandler& onAck, std::string selection);

    Rounds::RoundHooks _social;
    Platform::Event<const VkDrawn&> _drawn;
    Platform::Event<const VkWatchers&> _watchers;
};

} // namespace Casino::Games::VirtualKabaddi
