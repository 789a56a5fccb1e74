// The lobby data over real clients against the development server: the whole catalogue, the
// balance, the race, the wins and a crash round moving the card. Skipped without node.
#include "App/GameScreenRegistry.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Net/NetService.h"
#include "Platform/Net/support/RealLoop.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/Lobby/LiveLobbyData.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using namespace std::chrono_literals;

// Each test gets its own server, client and socket, all on real time, so tests wait for a
// condition within a bound rather than for a fixed delay.
class LobbyDataServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip leaves every pointer below unset, and GoogleTest still calls TearDown, which has
        // to cope with that.
        if (const auto why = Integration::DevServer::Unavailable()) GTEST_SKIP() << *why;
        // Short rounds, so one passes within a few seconds.
        server = std::make_unique<Integration::DevServer>(std::vector<std::string>{
            "--open-ms", "1200", "--locked-ms", "1500", "--drawn-ms", "300", "--settled-ms", "300"});
        server->Start();
        Net::ApiConfigFields fields;
        fields.LocalBaseUrl = server->Origin();
        fields.UseLocalhost = true;
        fields.RequestTimeoutSeconds = 5;
        fields.ReconnectBaseDelayMs = 100;
        fields.ReconnectMaxDelayMs = 1000;
        fields.AckTimeoutMs = kAckTimeoutMs;
        fields.VerboseLogging = false;
        api = std::make_shared<Net::ApiClient>(
            std::make_shared<const Net::ApiConfig>(fields, "ApiConfig (lobby)"),
            std::make_shared<Net::Testing::MemoryTokenStorage>());
        socket = std::make_shared<Net::SocketClient>(*api);
        data = std::make_unique<LiveLobbyData>(api, socket);
        // The lobby data schedules its work on this element, which has to be in the panel for
        // Update to run it.
        panel.Root().Add(host);
    }

    // The order matters. The lobby data goes first because it shares the socket, then the socket,
    // then the API client the socket was built on, and the network runtime last.
    void TearDown() override
    {
        data.reset();
        // Unset when SetUp skipped, in which case no connection was made.
        if (!socket) return;
        // A disposed client lives on until its last acknowledgement times out; the network
        // runtime goes only after it, so nothing of the connection outlives the test.
        socket->Dispose();
        // Watches the client without keeping it alive, so the wait ends when its last owner lets
        // go.
        const std::weak_ptr<Net::SocketClient> released = socket;
        socket.reset();
        EXPECT_TRUE(loop.RunUntil([&] { return released.expired(); }, kReleaseBound));
        api.reset();
        Platform::Net::NetService::Shutdown();
    }

    static constexpr int32_t kAckTimeoutMs = 2000;
    // The longest acknowledgement wait plus 2 s of slack, 4 s in all. Tied to kAckTimeoutMs so
    // that raising the timeout raises the bound.
    static constexpr std::chrono::milliseconds kReleaseBound{kAckTimeoutMs + 2000};

    // Pumps the main thread and the panel's schedulers until done holds.
    template <typename Condition> bool Until(Condition done, std::chrono::milliseconds bound = 5000ms)
    {
        return loop.RunUntil(
            [&] {
                // Runs before the condition is tested, so work that falls due in this pass is
                // already visible to it. The panel takes milliseconds: 1.5 s of real time becomes
                // 1500.
                panel.Update(static_cast<int64_t>(Platform::Clock::Current().RealtimeSeconds() * 1000.0));
                return done();
            },
            bound);
    }

    // False both when the load reports failure and when no answer comes in time; the empty
    // optional keeps "not answered yet" apart from "failed".
    bool LoadCatalogue()
    {
        std::optional<bool> outcome;
        data->Load(host.get(), [&](bool ok) { outcome = ok; });
        return Until([&] { return outcome.has_value(); }) && *outcome;
    }

    Platform::Net::Testing::RealLoop loop;
    std::unique_ptr<Integration::DevServer> server;
    std::shared_ptr<Net::ApiClient> api;
    std::shared_ptr<Net::SocketClient> socket;
    std::unique_ptr<LiveLobbyData> data;
    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> host = std::make_shared<Platform::Ui::Element>();
};

// The check runs one way: every slug in the screen table must be in the lobby, while the lobby may
// list more.
TEST_F(LobbyDataServer, TheCatalogueHoldsEveryGameTheClientOpensWithAChipPerKind)
{
    ASSERT_TRUE(LoadCatalogue());
    std::set<std::string> slugs;
    for (const GameSummary& game : data->Games())
        slugs.insert(game.Slug);
    size_t listed = 0;
    for (const auto& [slug, layout] : App::GameScreenRegistry::Table()) {
        EXPECT_TRUE(slugs.contains(slug)) << slug << " is missing from the lobby";
        listed += slugs.contains(slug) ? 1 : 0;
    }
    // The fixed count keeps the loop from passing on an empty or shortened table. Update it when a
    // game screen is added or removed.
    EXPECT_EQ(listed, 56u);
    std::vector<std::string> labels;
    for (const CategorySummary& chip : data->Categories())
        labels.push_back(chip.Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"All", "Live", "Instant", "Seated", "Arena"}));
    EXPECT_FALSE(data->BalanceInFlight()) << "a guest waits for no balance";
}

// Needs the login before the load for a balance, and Resume before the race, the wins and the
// crash card are waited for.
TEST_F(LobbyDataServer, APlayerGetsTheBalanceTheRaceTheWinsAndACrashRoundOnTheCard)
{
    std::vector<std::string> balances;
    int settles = 0;
    std::set<CrashPhase> seen;
    // Subscribed before the login, so the first balance is not missed. Phases are gathered as tick
    // events arrive, because a short one could pass between two polls.
    auto balanceHook = data->BalanceChanged().Subscribe([&](const std::string& b) { balances.push_back(b); });
    auto settleHook = data->CrashSettled().Subscribe([&] { ++settles; });
    auto tickHook = data->CrashTicked().Subscribe([&] { seen.insert(data->Crash().Phase); });
    auto login = api->LoginAsync("player1", "secret123");
    ASSERT_TRUE(Until([&] { return login.IsCompleted(); }));
    ASSERT_TRUE(LoadCatalogue());
    ASSERT_TRUE(Until([&] { return data->Balance().has_value(); }));
    EXPECT_EQ(*data->Balance(), "1000.0000");
    EXPECT_FALSE(balances.empty());

    data->Resume(host.get());
    ASSERT_TRUE(Until([&] { return data->FeaturedRace().has_value(); }));
    EXPECT_EQ(data->FeaturedRace()->State, "running");
    ASSERT_TRUE(Until([&] { return data->RecentWins().size() == LiveLobbyData::kWinsCap; }));

    // From whatever phase the round is in when the card joins, through one whole next round.
    ASSERT_TRUE(Until([&] { return seen.contains(CrashPhase::Betting); }, 8000ms));
    // Betting has just been seen, so Crashed here belongs to a later draw even if settles already
    // counted one from the round joined midway. The settlement keeps the crash point, which leaves
    // the drawn and settled stages, about 600 ms, to catch it.
    ASSERT_TRUE(Until([&] { return settles > 0 && data->Crash().Phase == CrashPhase::Crashed; }, 8000ms))
        << "phase " << static_cast<int>(data->Crash().Phase);
    EXPECT_TRUE(seen.contains(CrashPhase::Starting));
    EXPECT_TRUE(seen.contains(CrashPhase::Flying)) << "the card counted the flight up";
    ASSERT_FALSE(data->Crash().Recent.empty());
    // The newest crash point is at the front, so the figure on the card and the head of the
    // history must agree.
    EXPECT_EQ(data->Crash().Multiplier, data->Crash().Recent.front());
    EXPECT_NE(data->Crash().Phase, CrashPhase::Stale);
}

} // namespace
} // namespace Casino::Shell
