#pragma once

#include "GameKit/Rounds/LiveRoundFeed.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "Games/Keno/IKenoFeed.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Casino::Models {
struct RoundBetEvent;
struct RoundDrawnEvent;
struct RoundSettledEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Games::Keno {

// The shared rounds of "keno": tickets go out as {"picks": [...]}, and each draw is published
// from every source that carries it (the draw push of any round, the base's accepted draw or
// snapshot, and the public settlement as the final word), so a screen can recover a draw it
// missed and takes a repeat as no news. Its own hooks are attached at construction, before the
// base's. Main thread only.
class LiveKenoFeed final : public Rounds::LiveRoundFeed, public virtual IKenoFeed
{
public:
    static constexpr std::string_view kSlug = "keno";
    static constexpr std::string_view kValidationError = "validation_error";
    static constexpr std::string_view kStringBetRefused =
        "keno: a ticket is placed with PlaceTicket(int[], \u2026); PlaceBet(string, \u2026) is not Keno's "
        "wire shape.";

    // A missing client fails with ArgumentNullException naming "api" or "socket".
    LiveKenoFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    ~LiveKenoFeed() override;

    Platform::Event<const KenoOutcome&>& Drawn() override { return _drawn; }
    void PlaceTicket(const std::vector<int32_t>& picks, const std::string& stake, AckHandler onAck) override;
    // Keno's wire shape is a ticket: a string bet is refused without a request.
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override;
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override;
    void Dispose() override;

    // Hooks the feed's own handlers on "/rt" once (the constructor does).
    void AttachSocial();
    [[nodiscard]] bool SocialAttached() const noexcept { return _own.Attached(); }

    // Other players' bets, for an owner that shows them; both empty by default.
    std::function<void(const KenoBetSeen&)> BetSeen;
    std::function<void(const KenoRoster&)> RosterSeen;

    // The selection a ticket of these picks goes out with.
    [[nodiscard]] static Net::JsonValue TicketSelection(const std::vector<int32_t>& picks);
    // The numbers of an outcome's "drawn" array; none without one.
    [[nodiscard]] static std::optional<std::vector<int32_t>> ReadDrawn(const Net::JsonValue& outcome);

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override;

private:
    void PublishDraw(const Net::JsonValue& outcome, int64_t roundId, bool final);
    void OnAnyDrawn(const Models::RoundDrawnEvent& event);
    void OnAnySettled(const Models::RoundSettledEvent& event);
    void OnPublicBet(const Models::RoundBetEvent& event);
    void OnAck(const Models::SubscribeAck& ack);

    Rounds::RoundHooks _own;
    Platform::Event<const KenoOutcome&> _drawn;
};

} // namespace Casino::Games::Keno
