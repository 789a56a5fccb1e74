#include "GameKit/Transport/TableTransport.h"

#include "App/AppRoot.h"
#include "GameKit/Live/LiveTransport.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Culture.h"

namespace Casino::Games::Table {

namespace {

constexpr std::string_view kWirePattern = "0.0000";

} // namespace

std::shared_ptr<Net::SocketClient>& TableTransport::StandaloneSocket()
{
    static std::shared_ptr<Net::SocketClient> socket;
    return socket;
}

std::shared_ptr<Net::ApiClient> TableTransport::Api()
{
    return Live::LiveTransport::Client();
}

std::shared_ptr<Net::SocketClient> TableTransport::Socket()
{
    if (const App::AppRoot* root = App::AppRoot::Current(); root != nullptr && root->Socket())
        return root->Socket();
    std::shared_ptr<Net::SocketClient>& socket = StandaloneSocket();
    if (!socket) socket = std::make_shared<Net::SocketClient>(*Api());
    return socket;
}

std::string TableTransport::CodeOf(const std::exception_ptr& failure)
{
    return Live::LiveTransport::CodeOf(failure);
}

std::optional<std::string> TableTransport::MessageOf(const std::exception_ptr& failure)
{
    return Live::LiveTransport::MessageOf(failure);
}

int64_t TableTransport::LocalUnixMs()
{
    return Platform::Clock::Current().UtcNow().ToUnixMilliseconds();
}

std::string TableTransport::Wire(const Platform::Decimal& amount)
{
    return amount.ToString(kWirePattern, &Platform::Culture::Invariant());
}

void TableTransport::ResetForTests()
{
    if (std::shared_ptr<Net::SocketClient>& socket = StandaloneSocket()) {
        socket->Dispose();
        socket.reset();
    }
}

} // namespace Casino::Games::Table
