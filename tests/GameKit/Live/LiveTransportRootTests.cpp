// With an application root, the kit's transports hand out the root's own clients.

#include "App/AppTestSupport.h"
#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Transport/TableTransport.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Store/SecureStore.h"
#include "Platform/Store/StoredSettings.h"

#include <gtest/gtest.h>

namespace Casino::Games::Live {
namespace {

// Both transports keep static state that outlives a test, so it is reset before and after each
// one. Otherwise a client made here could be handed out in a later test.
class LiveTransportRoot : public App::Testing::AppWorld
{
protected:
    void SetUp() override
    {
        // The stand-alone client seals its token: keep that away from this machine's own settings.
        Platform::StoredSettings::SetDirectoryForTests(stores.Directory.Path());
        Platform::SecureStore::SetKeyProviderForTests(stores.Keys);
        LiveTransport::ResetForTests();
        Table::TableTransport::ResetForTests();
    }
    void TearDown() override
    {
        LiveTransport::ResetForTests();
        Table::TableTransport::ResetForTests();
        Platform::SecureStore::SetKeyProviderForTests(nullptr);
    }

    // Supplies the settings directory and the keys used in SetUp. As a member it is destroyed only
    // after TearDown has run.
    Net::Testing::StoreWorld stores;
};

TEST_F(LiveTransportRoot, TheRootsClientsAreSharedAndNoStandAloneOneIsMade)
{
    StartApp();
    ASSERT_NE(App::AppRoot::Current(), nullptr);
    EXPECT_EQ(LiveTransport::Client(), Root().Api());
    EXPECT_EQ(Table::TableTransport::Api(), Root().Api());
    EXPECT_EQ(Table::TableTransport::Socket(), Root().Socket());

    // This copy keeps the root's client alive through Shutdown, so a new client cannot reuse its
    // address and the inequality below compares two distinct objects.
    const std::shared_ptr<Net::ApiClient> rootApi = Root().Api();
    app.Shutdown();
    ASSERT_EQ(App::AppRoot::Current(), nullptr);
    const std::shared_ptr<Net::ApiClient> standalone = LiveTransport::Client();
    EXPECT_NE(standalone, rootApi) << "without a root the stand-alone client takes over";
    // Asking twice shows that the stand-alone client is kept, not rebuilt for each call.
    EXPECT_EQ(LiveTransport::Client(), standalone);
    EXPECT_EQ(Table::TableTransport::Socket()->Tokens(), standalone->Tokens());
}

} // namespace
} // namespace Casino::Games::Live
