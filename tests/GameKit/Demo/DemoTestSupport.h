#pragma once
// Demo answers as the server writes them, and a REST world whose demo state starts clean.

#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Demo/DemoSignUpPrompt.h"
#include "GameKit/Demo/DemoStyles.h"
#include "Net/Rest/RestTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Casino::Demo::Testing {

constexpr std::string_view kMarker = R"("demo":true,"realMoney":false)";

// A marked answer with the given members (a JSON fragment without braces, may be empty).
inline std::string Marked(std::string_view members = {})
{
    std::string text = "{" + std::string(kMarker);
    if (!members.empty()) text += "," + std::string(members);
    return text + "}";
}

// A marked session answer with this id and credit text.
inline std::string SessionAnswer(std::string_view id, std::string_view credits = "1000.0000")
{
    return Marked(std::string(R"("sessionId":")") + std::string(id) + R"(","credits":{"demoCredits":")" +
                  std::string(credits) +
                  R"(","granted":"g"},"notice":"Practice credits have no cash value.")");
}

inline std::string ErrorAnswer(std::string_view code, std::string_view details = {})
{
    std::string text =
        R"({"error":")" + std::string(code) + R"(","message":"refused )" + std::string(code) + "\"";
    if (!details.empty()) text += R"(,"details":)" + std::string(details);
    return text + "}";
}

// Every demo static back to its start.
inline void ResetDemoState()
{
    DemoSession::ResetForTests();
    DemoPlay::ResetForTests();
    DemoSignUpPrompt::ResetForTests();
}

// A REST world with a client of its own and the demo statics reset on both sides.
class DemoRestTest : public ::testing::Test
{
protected:
    DemoRestTest() { ResetDemoState(); }
    ~DemoRestTest() override { ResetDemoState(); }

    // Opens a session answered with this id.
    void Open(std::string_view id, std::string_view credits = "1000.0000")
    {
        world.Transport->ReplyJson(201, SessionAnswer(id, credits));
        ASSERT_TRUE(world.Loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    }

    Net::Testing::RestWorld world;
    std::unique_ptr<Net::ApiClient> client = world.MakeClient();
};

} // namespace Casino::Demo::Testing
