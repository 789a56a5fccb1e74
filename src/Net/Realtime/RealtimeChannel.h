#pragma once

#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FeedWinEvent.h"
#include "Models/RoundActionResult.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/ISocketChannel.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Net {

class SocketClient;

// The client of the "/rt" namespace: the round rooms of the shared-round games (one per game
// slug), the lobby's wins feed, balance pushes, and cash-outs and round actions. Several feeds
// may hold one room: each holds and lets go for itself, and the room is left when the LAST
// holder lets go. Every event received is raised to every subscriber, for every game; the
// subscribers pick their own game's events.
//
// Threads: call it on the main thread; every event is raised there. Holds and LobbyHeld may be
// read from any thread. Lifetime: made by its SocketClient, held by std::shared_ptr, and used
// through that client; its operations keep the client and the channel alive until they end.
class RealtimeChannel final : public ISocketChannel, public std::enable_shared_from_this<RealtimeChannel>
{
public:
    // Who holds a room or the lobby feed (the feed itself): compared by identity, never owned
    // and never called. A holder lets go before it goes; one that never does keeps its claim.
    using Holder = std::shared_ptr<const void>;

    static constexpr std::string_view kNotConnectedError = "not_connected";
    // Connected, but "/rt" did not take this link (a guest the server refuses there).
    static constexpr std::string_view kNotJoinedError = "namespace_not_joined";
    static constexpr std::string_view kSlugRequiredMessage = "A game slug is required.";
    static constexpr std::string_view kHolderRequiredMessage =
        "A subscription is held by someone. Pass the feed that wants it \u2014 the room is left when the "
        "LAST "
        "holder lets go, and an anonymous claim cannot be told apart from another screen's.";
    static constexpr std::string_view kLobbyHolderRequiredMessage =
        "The lobby room is left when the LAST holder lets go; an anonymous claim cannot be balanced.";
    static constexpr std::string_view kCashOutRefusedMessage = "That cash-out was not accepted.";
    // The path of a refused cash-out or round action.
    static constexpr std::string_view kActionPath = "round.action";

    explicit RealtimeChannel(SocketClient& client);
    RealtimeChannel(const RealtimeChannel&) = delete;
    RealtimeChannel& operator=(const RealtimeChannel&) = delete;
    ~RealtimeChannel() override = default;

    // --- rooms
    // Claims the game's room for the holder and asks the server to join it (every holder's call
    // sends its own "round.subscribe"). Not connected: answers Ok false with "not_connected" (or,
    // connected without "/rt", "namespace_not_joined") and sends nothing; the claim stays, so the
    // next connection that joins "/rt" joins the room. A refusal marks the slug
    // refused; an acceptance clears the mark and raises Subscribed. Emit failures pass through.
    [[nodiscard]] Platform::Task<Models::SubscribeAck> SubscribeAsync(std::string gameSlug, Holder holder,
                                                                      Platform::CancellationToken token = {});
    // Lets the holder go; the last holder's release forgets the slug and, while connected,
    // sends "round.unsubscribe". An unknown holder or slug changes nothing.
    [[nodiscard]] Platform::Task<> UnsubscribeAsync(std::string gameSlug, Holder holder,
                                                    Platform::CancellationToken token = {});
    // The holder's claim on the slug stands and the slug is not refused.
    [[nodiscard]] bool Holds(std::string_view gameSlug, const Holder& holder) const;

    // --- lobby wins feed
    // The first holder joins the feed while "/rt" is joined; its answer is raised as LobbySnapshot.
    [[nodiscard]] Platform::Task<> LobbySubscribeAsync(Holder holder, Platform::CancellationToken token = {});
    // The last holder's release sends "lobby.unsubscribe" while "/rt" is joined.
    [[nodiscard]] Platform::Task<> LobbyUnsubscribeAsync(Holder holder,
                                                         Platform::CancellationToken token = {});
    [[nodiscard]] bool LobbyHeld() const;

    // Asks to cash out a bet, or to apply a round action (a bonus pick) when one is given. A
    // refusal fails with ApiException (the answer's error and message, path "round.action").
    [[nodiscard]] Platform::Task<Models::RoundActionResult>
    CashOutAsync(std::string gameSlug, int64_t betId, JsonValue action = {},
                 Platform::CancellationToken token = {});

    // --- ISocketChannel (called by the client)
    // Joins the lobby feed again while held, then every held room that is not refused.
    [[nodiscard]] Platform::Task<> RestoreAsync(Platform::CancellationToken token) override;
    void Dispatch(std::string_view eventName, const JsonValue& payload) override;

    // --- events, raised on the main thread
    Platform::Event<const Models::RoundOpenEvent&> RoundOpen;
    Platform::Event<const Models::RoundLockedEvent&> RoundLocked;
    Platform::Event<const Models::RoundDrawnEvent&> RoundDrawn;
    // Every settlement, public and personal.
    Platform::Event<const Models::RoundSettledEvent&> RoundSettled;
    // A personal settlement, right after RoundSettled with the same record.
    Platform::Event<const Models::RoundSettledEvent&> MyRoundSettled;
    Platform::Event<const Models::RoundCashoutEvent&> RoundCashout;
    Platform::Event<const Models::RoundBetEvent&> RoundBet;
    Platform::Event<const Models::RoundBonusEvent&> RoundBonus;
    Platform::Event<const Models::BalanceChangedEvent&> BalanceChanged;
    // An accepted room subscription, also when a reconnect joins the room again.
    Platform::Event<const Models::SubscribeAck&> Subscribed;
    // A "round.action.ack" pushed by the server (apart from the answer of CashOutAsync).
    Platform::Event<const Models::RoundActionResult&> ActionAcknowledged;
    Platform::Event<const Models::FeedWinEvent&> FeedWin;
    // The lobby feed's recent wins, in the server's order, while a lobby holder remains.
    Platform::Event<const std::vector<Models::FeedWinEvent>&> LobbySnapshot;

private:
    using HolderSet = std::set<std::weak_ptr<const void>, std::owner_less<>>;
    // One room's holders; the rooms keep the order in which they were first claimed.
    using Room = std::pair<std::string, HolderSet>;

    // Connected with "/rt" joined on this link.
    [[nodiscard]] bool IsJoined() const;
    // Under the gate; end() when the slug has no holder.
    [[nodiscard]] std::vector<Room>::iterator FindRoom(std::string_view gameSlug);
    [[nodiscard]] std::vector<Room>::const_iterator FindRoom(std::string_view gameSlug) const;
    // Records a subscribe answer: an acceptance clears the refusal, a refusal marks the slug
    // while anyone still holds it (a late answer never marks a forgotten slug).
    void NoteAnswer(const std::string& gameSlug, bool ok);
    // Sends "round.subscribe" and reads the answer at its arrival's realtime reading.
    [[nodiscard]] Platform::Task<Models::SubscribeAck>
    AskToSubscribeAsync(std::shared_ptr<SocketClient> client, std::string gameSlug,
                        Platform::CancellationToken token);
    [[nodiscard]] Platform::Task<> JoinLobbyAsync(std::shared_ptr<SocketClient> client,
                                                  Platform::CancellationToken token);
    // A pushed event's record, read only when someone listens.
    template <typename Record, typename Read>
    static void RaiseRead(const Platform::Event<const Record&>& event, Read read)
    {
        if (event.HandlerCount() == 0) return;
        event.Raise(read());
    }

    SocketClient& _client;
    // Guards the three collections; held for one operation at a time, never across a send,
    // a wait or an event.
    mutable std::mutex _gate;
    std::vector<Room> _subscriptions;
    std::set<std::string, std::less<>> _rejected;
    HolderSet _lobbyHolders;
};

} // namespace Casino::Net
