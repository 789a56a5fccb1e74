// Demo play against the development server for real: the real HTTP client and clock, a server of
// the test's own steered through its loopback control.

#include "DemoTestSupport.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/PlatformHttpTransport.h"
#include "Platform/Net/NetService.h"
#include "Platform/Net/support/RealLoop.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Demo {
namespace {

class DemoServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (auto why = Integration::DevServer::Unavailable()) GTEST_SKIP() << *why;
        Testing::ResetDemoState();
        server.Start();
        Net::ApiConfigFields fields;
        fields.BaseUrl = server.Origin();
        client = std::make_unique<Net::ApiClient>(
            std::make_shared<const Net::ApiConfig>(std::move(fields), "ApiConfig (dev server)"),
            std::make_shared<Net::Testing::MemoryTokenStorage>(),
            std::make_shared<Net::PlatformHttpTransport>());
    }
    void TearDown() override
    {
        client.reset();
        Platform::Net::NetService::Shutdown();
        if (server.IsRunning()) {
            EXPECT_EQ(server.Stop(), 0) << server.ErrorOutput();
        }
        Testing::ResetDemoState();
    }

    void Control(const std::string& query)
    {
        (void)loop.RunUntilComplete(server.ControlAsync("demo?" + query));
    }

    [[nodiscard]] Net::JsonValue Bet(const char* stake = "1.0000")
    {
        Net::JsonValue body = Net::JsonValue::Object();
        body.Set("stake", stake);
        return loop.RunUntilComplete(DemoPlay::BetAsync(client.get(), "dice", body));
    }

    [[nodiscard]] Net::ApiException BetFailure()
    {
        try {
            (void)Bet();
        } catch (const Net::ApiException& error) {
            return error;
        }
        ADD_FAILURE() << "the bet went through";
        return Net::ApiException(Net::ApiErrorCode::Unknown, std::nullopt, "none");
    }

    Platform::Net::Testing::RealLoop loop;
    Integration::DevServer server{{"--demo-session-limit", "0"}};
    std::unique_ptr<Net::ApiClient> client;
};

TEST_F(DemoServer, OpensBetsTopsUpAndOutlivesAnExpiry)
{
    // Open, with the server's marker, credits and seeds.
    ASSERT_TRUE(loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    const std::string first = DemoSession::Id();
    EXPECT_EQ(DemoSession::Credits(), "1000.0000");
    EXPECT_FALSE(DemoSession::ServerSeedHash().empty());

    // A bet reads as a real-money answer: a handle and the session's credits as the balance.
    const Net::JsonValue bet = Bet("10.0000");
    EXPECT_EQ(bet["betId"].AsLong(0), 1);
    EXPECT_EQ(DemoSession::BetIdFor(1).value_or("").rfind(DemoPlay::kDemoBetPrefix, 0), 0U);
    EXPECT_EQ(bet["balance"].AsString(""), DemoSession::Credits());
    EXPECT_NE(DemoSession::Credits(), "1000.0000") << "the stake left the credits";

    // A top-up refills them.
    EXPECT_FALSE(loop.RunUntilComplete(DemoSession::TopUpAsync(client.get())).has_value());
    EXPECT_EQ(DemoSession::Credits(), "1000.0000");

    // The server ends the session: the next bet reopens and goes through once more.
    Control("expire=1");
    const Net::JsonValue retried = Bet();
    EXPECT_NE(DemoSession::Id(), first);
    EXPECT_EQ(DemoSession::OrdinalOf(retried["betId"].AsLong(0)), 1) << "handles count again";
    EXPECT_FALSE(DemoSession::BetIdFor(1).has_value()) << "the old session's handle finds no bet";
}

TEST_F(DemoServer, UsedUpCreditsAndARefusedReopenReachTheCaller)
{
    ASSERT_TRUE(loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    Control("credits=0");
    EXPECT_EQ(BetFailure().Code(), "demo_credits_exhausted");

    // Expired, and the reopen refused with a retry time: the bet fails with the reopen error and
    // no open is tried again inside the cooldown.
    Control("expire=1&refuseOpens=1&retryAfterMs=120000");
    const Net::ApiException reopen = BetFailure();
    EXPECT_NE(std::string(reopen.what()).find(DemoPlay::kReopenFailedDetail), std::string::npos);
    EXPECT_EQ(DemoSession::OpenFailureCode(), "demo_rate_limited");
    EXPECT_FALSE(loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    const Net::JsonValue status = loop.RunUntilComplete(server.ControlAsync("demo"));
    EXPECT_EQ(status["sessions"].AsInt(-1), 0) << "nothing was opened inside the cooldown";
}

} // namespace
} // namespace Casino::Demo
