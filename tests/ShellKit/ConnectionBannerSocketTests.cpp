#include "ConnectionBannerTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Shell {
namespace {

using KitTest::BannerFixture;
using KitTest::kDwellMs;
using KitTest::kGraceMs;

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

    // The first attempt after the drop fails, so the link is away longer than the grace.
    sockets.Upcoming(0).RefuseConnect();
    Serve(1);
    Wait(Net::SocketClient::kSettledLinkMs);
    first.QueueDrop();
    loop.RunUntilIdle();
    Update();
    ASSERT_EQ(disconnectedCount, 1);
    EXPECT_FALSE(Visible()) << "within the grace";
    Wait(kGraceMs);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "Reconnecting\u2026");
    EXPECT_EQ(changes, (std::vector<bool>{false}));

    // The second attempt waits 750 to 1250 ms after the first failed.
    for (int frame = 0; frame < 200 && connectedCount < 2; ++frame)
        Wait(16);
    ASSERT_EQ(connectedCount, 2);
    ASSERT_EQ(reconnects.size(), 2u);
    EXPECT_EQ(Text(), "Back online");
    EXPECT_TRUE(OnlineLook());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    Wait(kDwellMs + 16);
    EXPECT_FALSE(Visible());
}

// What every sign-in does: the session changes, the client cycles its link to join with the new
// token, and the new link is up after the first back-off step (at most 625 ms), inside a grace
// of 3 x 300 ms.
TEST_F(BannerFixture, ARelinkAfterASignInShowsNothingAndOnlyAsksForAReread)
{
    Build(".conn { transition-duration: 50ms, 300ms; } .conn__dot { transition-duration: 100ms; }");
    ConnectServed();
    Update();
    ASSERT_EQ(connectedCount, 1);
    Serve(0);
    SignIn("tok-7");
    client->Reauthenticate();
    for (int64_t waited = 0; waited < 3 * 300 + 100; waited += 16) {
        Wait(16);
        EXPECT_FALSE(Visible()) << waited << " ms into the cycle";
    }
    EXPECT_EQ(connectedCount, 2);
    EXPECT_EQ(disconnectedCount, 1);
    EXPECT_EQ(changes, (std::vector<bool>{true})) << "no blanking; what the gap missed is read again";
}

} // namespace
} // namespace Casino::Shell
