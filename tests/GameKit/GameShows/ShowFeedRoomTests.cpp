/*
 * Checks how a live feed enters and leaves its game's room on the socket, and what its listeners
 * hear meanwhile. RoomWorld joins a feed to a scripted socket and writes resyncs and round
 * openings into one list, so their order and number can be compared together. Calls on the feed
 * take effect once the loop has run, so the tests run it between steps that must not overlap.
 */
#include "Games/CrazyTime/LiveCrazyTimeFeed.h"

#include "GameKit/GameShows/ShowFeedWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::GameShows {
namespace {

using CrazyTime::LiveCrazyTimeFeed;
using Testing::SentCall;
using Testing::ShowSocketWorld;

// The payload that both the join and the leave must carry. It is compared as text, so key order
// and spacing count.
constexpr const char* kJoin = R"({"gameSlug":"crazy_time"})";

struct RoomWorld : ShowSocketWorld
{
    LiveCrazyTimeFeed Feed{Api, Socket};
    // Heard is declared before the subscriptions whose handlers append to it, so it is destroyed
    // after them.
    std::vector<std::string> Heard;
    std::vector<Platform::Subscription> Hooks;

    RoomWorld()
    {
        Hooks.push_back(Feed.Resynced().Subscribe(
            [this](const Models::SubscribeAck& a) { Heard.push_back("resynced " + a.GameSlug); }));
        Hooks.push_back(Feed.RoundOpened().Subscribe([this](const Models::RoundOpenEvent& e) {
            Heard.push_back("open " + std::to_string(e.RoundId));
        }));
    }
    // The server pushes an event on "/rt".
    void Push(std::string_view name, std::string_view payload)
    {
        // Builds a Socket.IO event frame around the Engine.IO message type, for example
        // 42/rt,["round.open",{"roundId":4,"gameSlug":"crazy_time"}]. The payload is pasted in as
        // it stands, so it must already be valid JSON.
        Sockets.Last().QueueText("42/rt,[\"" + std::string(name) + "\"," + std::string(payload) + "]");
        Loop.RunUntilIdle();
    }
};

TEST(ShowFeedRoom, EachSubscribeJoinsAgainButRelaysOnce)
{
    RoomWorld world;
    world.Connect();
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.subscribe"), (std::vector<std::string>{kJoin, kJoin}));
    world.Push("round.open", R"({"roundId":4,"gameSlug":"crazy_time"})");
    EXPECT_EQ(world.Heard, (std::vector<std::string>{"resynced crazy_time", "resynced crazy_time", "open 4"}))
        << "each accepted join is a resync; each event is heard once";
}

TEST(ShowFeedRoom, SubscribingBeforeTheLinkIsUpJoinsOnceItIs)
{
    RoomWorld world;
    // Connect is not called here: subscribing by itself has to end in a joined room once the loop
    // has run.
    world.Feed.Subscribe();
    EXPECT_TRUE(world.Heard.empty());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.subscribe"), std::vector<std::string>{kJoin});
    EXPECT_EQ(world.Heard, std::vector<std::string>{"resynced crazy_time"});
}

TEST(ShowFeedRoom, ARefusedJoinRaisesNothingAndLogsNothing)
{
    RoomWorld world;
    // This replaces the default responder, which accepts joins, and it is set before connecting so
    // that no join can be answered by the old one.
    world.Responder = [](const SentCall& call) -> std::optional<std::string> {
        if (call.Name == "round.subscribe") return R"({"ok":false,"error":"game_unavailable"})";
        return std::nullopt;
    };
    world.Connect();
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.subscribe").size(), 1U);
    EXPECT_TRUE(world.Heard.empty());
    EXPECT_FALSE(world.Log.Contains("subscribe failed"));
}

TEST(ShowFeedRoom, UnsubscribingLeavesTheRoomAndStopsTheRelay)
{
    RoomWorld world;
    world.Connect();
    world.Feed.Unsubscribe();
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.PayloadsOf("round.unsubscribe").empty()) << "no claim, nothing to leave";
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    world.Feed.Unsubscribe();
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(world.Feed.Attached());
    EXPECT_EQ(world.PayloadsOf("round.unsubscribe"), std::vector<std::string>{kJoin});
    // The server side still pushes after the leave, so the unchanged list shows that the feed has
    // stopped relaying, whatever the server goes on sending.
    world.Push("round.open", R"({"roundId":5,"gameSlug":"crazy_time"})");
    EXPECT_EQ(world.Heard, std::vector<std::string>{"resynced crazy_time"});
}

} // namespace
} // namespace Casino::Games::GameShows
