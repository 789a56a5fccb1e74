#include "ConnectionBannerTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Shell {
namespace {

using KitTest::BannerFixture;
using KitTest::kDwellMs;

// The banner over the real realtime client, its sockets scripted as a Socket.IO server would
// answer, on the manual clock: the events come from the client's own supervision.
TEST_F(BannerFixture, FollowsTheRealtimeClientThroughADropAndItsReconnection)
{
    SignIn();
    Build();
    Net::Testing::ScriptedWebSocket& first = ConnectServed();
    Update();
    ASSERT_EQ(connectedCount, 1);
    EXPECT_FALSE(Visible()) << "the first connection of the run is silent";
    EXPECT_TRUE(changes.empty());

    Serve(0); // the next attempt's server
    first.QueueDrop();
    loop.RunUntilIdle();
    Update();
    ASSERT_EQ(disconnectedCount, 1);
    ASSERT_EQ(reconnects.size(), 1u);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "Reconnecting\u2026");
    EXPECT_EQ(changes, (std::vector<bool>{false}));

    Wait(reconnects[0].second);
    ASSERT_EQ(connectedCount, 2);
    EXPECT_EQ(Text(), "Back online");
    EXPECT_TRUE(OnlineLook());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    Wait(kDwellMs + 16);
    EXPECT_FALSE(Visible());
}

} // namespace
} // namespace Casino::Shell
