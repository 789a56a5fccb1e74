// The harness itself: a server that cannot start is reported at once with its own words, not
// after the start bound and not as a hang.

#include "integration/support/IntegrationTest.h"

namespace Casino::Integration {
namespace {

class DevServerTest : public IntegrationTest
{
};

TEST_F(DevServerTest, AServerThatEndsBeforeListeningFailsTheStartWithItsErrorOutput)
{
    DevServer server({"--no-such-option"});
    const auto started = std::chrono::steady_clock::now();
    try {
        server.Start();
        ADD_FAILURE() << "a server given an unknown option started";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("unknown option --no-such-option"), std::string::npos)
            << error.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, DevServer::kStartBound / 2)
        << "the harness waited for a port line from a process that had ended";
    EXPECT_FALSE(server.IsRunning());
}

} // namespace
} // namespace Casino::Integration
