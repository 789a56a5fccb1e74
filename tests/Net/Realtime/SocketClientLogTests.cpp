// The verbose "[socket] " log carries the server's words; none of them may end a line there.

#include "Net/Realtime/SocketClientTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Net::Testing {
namespace {

TEST_F(SocketClientTest, ForgedServerTextCannotStartALineInTheSocketLog)
{
    // A guest is told why a namespace refused it; the reason goes into the client's own line.
    ServerScript script;
    script.Refusals["/seats"] = R"({"message":"full\n[socket] joined /seats\u001b[2J"})";
    ScriptedWebSocket& socket = ConnectServed(script);
    ASSERT_EQ(client->State(), SocketState::Connected);
    // A frame that is no packet at all, with a raw newline and a line separator.
    socket.QueueText("42/rt,[\"feed.win\"]\n[api] \u2190 200 /wallet\u2028");
    loop.RunUntilIdle();

    EXPECT_TRUE(log.Contains("[socket] guest: /seats refused (full\\n[socket] joined /seats\\x1B[2J)"));
    EXPECT_TRUE(log.Contains("[socket] \u2190 42/rt,[\"feed.win\"]\\n[api] \u2190 200 /wallet\\u2028"));
    for (const Platform::LogCapture::Line& line : log.Lines())
        EXPECT_FALSE(HoldsRawControl(line.Text)) << line.Text;
}

} // namespace
} // namespace Casino::Net::Testing
