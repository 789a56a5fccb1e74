#pragma once

// The wallet's small world: a manual clock and main-thread pump, a REST client over a scripted
// transport, and a realtime client that never connects, whose "/rt" channel the test feeds.

#include "App/AppTestSupport.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"
#include "Wallet/WalletService.h"

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Wallet::Testing {

struct WalletWorld
{
    Net::Testing::RestWorld Rest;
    Platform::LogCapture Log;
    std::shared_ptr<Net::ApiClient> Api = std::shared_ptr<Net::ApiClient>(Rest.MakeClient());
    std::shared_ptr<Net::SocketClient> Socket = std::make_shared<Net::SocketClient>(
        *Api, [] { return std::make_shared<App::Testing::OfflineWebSocket>(); });

    WalletWorld() = default;
    WalletWorld(const WalletWorld&) = delete;
    WalletWorld& operator=(const WalletWorld&) = delete;
    ~WalletWorld() { Socket->Dispose(); }

    [[nodiscard]] Net::Testing::FakeTransport& Transport() { return *Rest.Transport; }

    void SignIn(int32_t userId = 7)
    {
        Rest.SignIn(*Api, "access-" + std::to_string(userId), "refresh-" + std::to_string(userId), userId);
    }
    void SignOut() { Api->Tokens()->Clear(); }

    // A "balance.changed" push on "/rt", read as the channel reads it.
    void Push(std::string_view payload)
    {
        Socket->Rt().Dispatch("balance.changed", Net::JsonValue::Parse(std::string(payload)));
    }

    // A wallet answer with one account per currency given, the first being the balance's.
    static std::string WalletJson(std::string_view balance, std::string_view currency,
                                  std::string_view accounts = {})
    {
        std::string json = R"({"balance":")" + std::string(balance) + R"(","currency":")" +
                           std::string(currency) + R"(","accounts":[)" + std::string(accounts) + "]}";
        return json;
    }
    static std::string Account(std::string_view currency, std::string_view balance)
    {
        return R"({"currency":")" + std::string(currency) + R"(","balance":")" + std::string(balance) +
               R"("})";
    }
    static std::string DepositJson(int64_t id, std::string_view status)
    {
        return R"({"depositId":)" + std::to_string(id) + R"(,"amount":"500.0000","kind":"upi","status":")" +
               std::string(status) + R"(","reference":"DEP1","currency":"INR"})";
    }
};

} // namespace Casino::Wallet::Testing
