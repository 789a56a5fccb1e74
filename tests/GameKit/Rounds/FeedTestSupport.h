#pragma once

// A round feed's small world: the kit's world (scripted REST, manual clock) and a realtime
// client that never connects, whose "/rt" channel the test feeds with the server's events.

#include "App/AppTestSupport.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Rounds/LiveRoundFeed.h"
#include "Json/JsonValue.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Rounds::Testing {

// A feed that writes down each outcome it is asked to publish, and lets tests send any selection.
class RecordingFeed final : public LiveRoundFeed
{
public:
    RecordingFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                  std::string slug = "spin_wheel")
        : LiveRoundFeed(std::move(slug), std::move(api), std::move(socket))
    {
    }
    using LiveRoundFeed::Send;

    std::vector<std::string> Outcomes;

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override { Outcomes.push_back(outcome.ToJson()); }
};

// Everything a feed raised, as short texts ("open 42 5000 1.0000 100.0000"), in order.
struct Journal
{
    std::vector<std::string> Lines;
    std::vector<MyRoundResult> Results;
    std::vector<BalanceChanged> Balances;
    std::vector<Platform::Subscription> Hooks;

    void Attach(IRoundFeed& feed)
    {
        Hooks.push_back(feed.Opened().Subscribe([this](const RoundOpened& e) {
            Lines.push_back("open " + std::to_string(e.RoundId) + " " + std::to_string(e.LocksInMs) + " " +
                            e.MinStake.value_or("-") + " " + e.MaxStake.value_or("-"));
        }));
        Hooks.push_back(feed.LockedEvent().Subscribe([this](const RoundLocked& e) {
            Lines.push_back("locked " + std::to_string(e.RoundId) + " " + std::to_string(e.DrawsInMs));
        }));
        Hooks.push_back(feed.SettledEvent().Subscribe([this](const RoundSettled& e) {
            Lines.push_back("settled " + std::to_string(e.RoundId) + " " + std::to_string(e.NextRoundInMs) +
                            " " + std::to_string(e.BetCount));
        }));
        Hooks.push_back(feed.MyResult().Subscribe([this](const MyRoundResult& e) {
            Lines.push_back("mine " + std::to_string(e.RoundId));
            Results.push_back(e);
        }));
        Hooks.push_back(feed.BalanceMoved().Subscribe([this](const BalanceChanged& e) {
            Lines.push_back("balance " + e.Balance + " " + e.Delta + " " + e.Reason);
            Balances.push_back(e);
        }));
    }
};

struct FeedWorld : Live::Testing::KitWorld
{
    std::shared_ptr<Net::SocketClient> Socket = std::make_shared<Net::SocketClient>(
        *Api, [] { return std::make_shared<App::Testing::OfflineWebSocket>(); });

    ~FeedWorld() { Socket->Dispose(); }

    // An offline context over the world's clients (or the ones given).
    [[nodiscard]] Client::Framework::GameContext Context() const { return Context(Api, Socket); }
    [[nodiscard]] static Client::Framework::GameContext Context(std::shared_ptr<Net::ApiClient> api,
                                                                std::shared_ptr<Net::SocketClient> socket)
    {
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline();
        context.Api = std::move(api);
        context.Socket = std::move(socket);
        return context;
    }

    // A server push on "/rt", read as the channel reads it.
    void Push(std::string_view eventName, std::string_view payload)
    {
        Socket->Rt().Dispatch(eventName, Net::JsonValue::Parse(std::string(payload)));
    }
    // The subscription answer the channel raises as Subscribed.
    void Snapshot(std::string_view ack)
    {
        Socket->Rt().Subscribed.Raise(Models::SubscribeAck::FromJson(Net::JsonValue::Parse(std::string(ack)),
                                                                     Loop.Clock().RealtimeSeconds()));
    }
};

} // namespace Casino::Games::Rounds::Testing
