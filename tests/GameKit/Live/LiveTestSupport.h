#pragma once

// The game kit's small world: a manual clock and main-thread pump, and a REST client over a
// scripted transport and in-memory token storage that the test hands to what it builds (no app
// root exists here). The catalogue cache starts empty.

#include "GameKit/Live/LiveTransport.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"

#include <memory>
#include <string>

namespace Casino::Games::Live::Testing {

struct KitWorld
{
    Platform::Testing::TestLoop Loop;
    Platform::LogCapture Log;
    std::shared_ptr<Net::Testing::FakeTransport> Transport = std::make_shared<Net::Testing::FakeTransport>();
    std::shared_ptr<Net::Testing::MemoryTokenStorage> Storage =
        std::make_shared<Net::Testing::MemoryTokenStorage>();
    std::shared_ptr<Net::ApiClient> Api =
        std::make_shared<Net::ApiClient>(Net::Testing::TestConfig(), Storage, Transport);

    KitWorld() { LiveTransport::ResetForTests(); }
    ~KitWorld() { LiveTransport::ResetForTests(); }
    KitWorld(const KitWorld&) = delete;
    KitWorld& operator=(const KitWorld&) = delete;

    void SignIn(int32_t userId = 7, std::string refresh = "refresh-token-7")
    {
        Api->Tokens()->Adopt(
            Net::Testing::MakeSession("access-" + std::to_string(userId), std::move(refresh), userId,
                                      Loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    }
};

} // namespace Casino::Games::Live::Testing
