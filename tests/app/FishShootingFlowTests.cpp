// Whole fish sessions in the app against the development server, played through the screen's own
// buttons and tiles, with the fish and the shots' outcomes pinned by the server's arena controls
// (random spawns and bot fire off). Every figure checked comes from the server: the wallet read
// over REST, and the shot results and settlements the arena channel pushes to this player.
#include "App/AppRoot.h"
#include "Feel/Money/Money.h"
#include "Games/FishShooting/FishShootingScreen.h"
#include "Json/JsonValue.h"
#include "Models/ArenaSettlement.h"
#include "Models/ArenaShotResult.h"
#include "Models/ArenaViews.h"
#include "Models/Money.h"
#include "Net/Realtime/ArenaChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::FishShooting {
namespace {

using AppLevel::AppFixture;
using Client::Feel::Money;
using Platform::Decimal;

constexpr const char* kLevelCard = "level-low";
constexpr const char* kLevelTitle = "LOW TANK \u2014 ";
constexpr const char* kTooFast = "Firing too fast. Nothing charged.";

// What the server pushed to this player on "/arena" while the test ran.
struct ArenaLog
{
    std::vector<Models::ArenaShotResult> Shots;
    std::vector<Models::ArenaSettlement> Settlements;
    int Resyncs = 0;
    std::vector<Platform::Subscription> Hooks;

    void Listen(Net::ArenaChannel& arena)
    {
        Hooks.push_back(arena.ShotResult.Subscribe([this](const std::optional<Models::ArenaShotResult>& r) {
            if (r) Shots.push_back(*r);
        }));
        Hooks.push_back(arena.SessionSettled.Subscribe(
            [this](const Models::ArenaSettlement& s) { Settlements.push_back(s); }));
        Hooks.push_back(arena.Resynced.Subscribe([this](const Models::PersonalArenaView&) { ++Resyncs; }));
    }
};

// One fish the server put into the tank for the test.
struct Fish
{
    int64_t Id = 0;
    int32_t Multiple = 0;
    [[nodiscard]] std::string Tile() const { return "fish-" + std::to_string(Id); }
};

// The cannon reloads in four seconds: a tap straight after a shot meets it however slowly the
// frames run.
constexpr int kReloadMs = 4000;

struct FishTable : AppLevel::GameTableApp<FishShootingScreen>
{
    FishTable() : GameTableApp(Options()) {}
    static AppLevel::AppFixtureOptions Options()
    {
        AppLevel::AppFixtureOptions options;
        options.ServerOptions = {"--shot-cooldown-ms", std::to_string(kReloadMs)};
        return options;
    }
};

class FishFlow : public AppLevel::GameTableTest<FishTable>
{
protected:
    void SetUp() override
    {
        AppLevel::GameTableTest<FishTable>::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        (void)app.Control("arena",
                          Net::JsonValue::Parse(R"({"reset":true,"autoSpawn":false,"botsFire":false})"));
        // The sign-in cycles the realtime link; a session bought before it is back would be
        // re-read over the tank's newer pushes.
        Net::SocketClient& socket = *app.Root()->Socket();
        ASSERT_TRUE(
            app.WaitFor([&] { return socket.IsConnected() && socket.IsNamespaceConnected("/arena"); }));
        log.Listen(socket.Arena());
        ASSERT_TRUE(app.WaitFor([&] { return app.Find(kLevelCard) != nullptr && app.IsShown(kLevelCard); }));
        ASSERT_TRUE(app.WaitOutConnectionPill());
    }

    FishShootingScreen& Screen() { return *table.Screen(); }

    [[nodiscard]] Decimal Wallet()
    {
        auto read = app.Root()->Api()->GetBalanceAsync();
        if (!app.WaitFor([&] { return read.IsCompleted(); })) throw std::runtime_error("no balance answer");
        return read.Result().Value();
    }

    // Presses the level card and waits for the cannon.
    void BuyIn()
    {
        ASSERT_TRUE(app.Click(kLevelCard));
        ASSERT_TRUE(app.WaitFor([&] {
            return Screen().State() == FishState::Playing && Screen().ArenaId() != 0;
        })) << "state "
            << NameOf(Screen().State()) << " status " << app.TextOf("status") << " error "
            << app.TextOf("error");
        ASSERT_TRUE(app.WaitForText("status", "TAP A FISH TO FIRE"));
    }

    // Puts one long-lived fish into the running tank and waits for its tile.
    Fish Spawn(const char* key, int lane)
    {
        Net::JsonValue body = Net::JsonValue::Object();
        Net::JsonValue fish = Net::JsonValue::Object();
        fish.Set("key", key).Set("lane", lane).Set("heading", 1).Set("lifeMs", 120000);
        body.Set("spawn", Net::JsonValue::Array().Add(fish));
        const Net::JsonValue answer = app.Control("arena", body);
        const Net::JsonValue spawned = answer["spawned"][0];
        Fish out{spawned["id"].AsLong(0), spawned["multiple"].AsInt(0)};
        EXPECT_NE(out.Id, 0) << "the server spawned no fish";
        EXPECT_TRUE(app.WaitFor([&] { return app.Find(out.Tile()) != nullptr; })) << out.Tile();
        return out;
    }

    void PinShots(const char* outcomes)
    {
        (void)app.Control("arena", Net::JsonValue::Parse(std::string(R"({"nextShots":)") + outcomes + "}"));
    }

    // Runs until the cannon has reloaded on the device and on the server (whose cooldown runs on
    // its own clock, not the fixture's frames), then taps the fish and waits for the server's
    // result; the result.
    Models::ArenaShotResult Shoot(const Fish& fish)
    {
        EXPECT_TRUE(app.WaitFor(
            [&] {
                return Screen().SharedNowMs() >= Screen().NextShotAtMs() &&
                       std::chrono::steady_clock::now() >=
                           lastShot + std::chrono::milliseconds(kReloadMs + 100);
            },
            std::chrono::milliseconds(3 * kReloadMs)));
        const std::size_t before = log.Shots.size();
        const int64_t reload = Screen().NextShotAtMs();
        EXPECT_TRUE(app.Click(fish.Tile()));
        // The result is pushed first; the cannon's new deadline comes with the session after it.
        if (!app.WaitFor([&] { return log.Shots.size() > before && Screen().NextShotAtMs() != reload; }))
            throw std::runtime_error("no shot result, or no new deadline after it");
        lastShot = std::chrono::steady_clock::now();
        app.Frames(2);
        return log.Shots.back();
    }

    // Presses cash-out and waits for the settlement card.
    void CashOut()
    {
        ASSERT_TRUE(app.Click("cash-out"));
        ASSERT_TRUE(app.WaitFor([&] { return Screen().State() == FishState::Settled; }));
        ASSERT_TRUE(app.WaitFor([&] { return !log.Settlements.empty(); }));
        app.Frames(2);
    }

    static std::string Amount(const Models::Money& money) { return Money::Amount(money.Value()); }

    ArenaLog log;
    std::chrono::steady_clock::time_point lastShot;
};

TEST_F(FishFlow, AKillIsPaidIntoTheSessionAndTheCashOutPaysTheCreditIntoTheWallet)
{
    const Decimal start = Wallet();
    BuyIn();
    const Fish shark = Spawn("shark", 1);
    const Fish turtle = Spawn("turtle", 2);
    PinShots("[true]");
    const Models::ArenaShotResult shot = Shoot(shark);
    ASSERT_TRUE(shot.Priced);
    ASSERT_TRUE(shot.Killed);
    ASSERT_TRUE(shot.Payout.IsPositive());

    EXPECT_EQ(app.TextOf("shot-line"),
              "SHARK \u00d7" + std::to_string(shark.Multiple) + " \u00b7 +" + Amount(shot.Payout));
    EXPECT_TRUE(app.HasClass("shot-line", "is-said-win"));
    EXPECT_EQ(app.TextOf("kill-rail"), "YOU \u00b7 SHARK");
    EXPECT_EQ(app.TextOf("credit"), Amount(shot.Credit));
    EXPECT_EQ(app.TextOf("kills"), "1");
    EXPECT_TRUE(app.WaitFor([&] { return app.Find(shark.Tile()) == nullptr; }))
        << "the killed fish leaves the tank";

    CashOut();
    const Models::ArenaSettlement& settled = log.Settlements.back();
    EXPECT_EQ(settled.Reason.value_or(""), "left");
    EXPECT_EQ(settled.Payout.Value(), shot.Credit.Value()) << "the whole session credit is paid out";
    EXPECT_EQ(settled.Payout.Value(), settled.BuyIn.Value() - shot.Cost.Value() + shot.Payout.Value());
    const std::string status = app.TextOf("status");
    EXPECT_EQ(status, "PAID " + Amount(settled.Payout) + " TO YOUR WALLET");
    EXPECT_TRUE(app.HasClass("status", "fs-screen__status--win"));
    EXPECT_EQ(app.TextOf("settle-payout"), Amount(settled.Payout));
    EXPECT_EQ(app.TextOf("settle-reason"), std::string(kLevelTitle) + "You cashed out.");
    EXPECT_FALSE(app.IsShown("cannon"));
    app.AdvanceMs(500);
    EXPECT_EQ(Screen().PoolSize(), 0U) << "the tank's later pushes do not fill the settled tank";
    EXPECT_EQ(app.Find(turtle.Tile()), nullptr);

    const Decimal end = start - settled.BuyIn.Value() + settled.Payout.Value();
    EXPECT_EQ(Wallet(), end);
    EXPECT_TRUE(app.WaitForText("balance-amount", Money::ToDisplay(end))) << app.TextOf("balance-amount");
}

TEST_F(FishFlow, AMissChargesItsCostAndAShotBeforeTheReloadChargesNothing)
{
    BuyIn();
    const Fish turtle = Spawn("turtle", 2);
    const Fish puffer = Spawn("pufferfish", 3);
    PinShots("[false,true]");
    const Models::ArenaShotResult miss = Shoot(turtle);
    ASSERT_TRUE(miss.Priced);
    ASSERT_FALSE(miss.Killed);
    EXPECT_EQ(app.TextOf("shot-line"), "MISS \u00b7 " + Amount(miss.Cost) + " spent");
    EXPECT_TRUE(app.HasClass("shot-line", "is-said-quiet"));
    EXPECT_EQ(app.TextOf("credit"), Amount(miss.Credit));
    EXPECT_NE(app.Find(turtle.Tile()), nullptr) << "a missed fish swims on";

    // Straight after the shot the cannon is still reloading: the tap is refused on the device.
    ASSERT_LT(Screen().SharedNowMs(), Screen().NextShotAtMs());
    const std::size_t sent = log.Shots.size();
    ASSERT_TRUE(app.Click(puffer.Tile()));
    app.Frames(3);
    EXPECT_EQ(app.TextOf("shot-line"), kTooFast);
    EXPECT_EQ(app.TextOf("credit"), Amount(miss.Credit));
    EXPECT_EQ(app.TextOf("shots"), "1");
    EXPECT_NE(app.Find(puffer.Tile()), nullptr) << "a refused tap leaves the fish";

    // The next shot the server takes starts from the miss's credit: the refused tap cost nothing.
    const Models::ArenaShotResult kill = Shoot(puffer);
    EXPECT_EQ(log.Shots.size(), sent + 1);
    ASSERT_TRUE(kill.Killed);
    EXPECT_EQ(kill.Shots, 2);
    EXPECT_EQ(kill.Credit.Value(), miss.Credit.Value() - kill.Cost.Value() + kill.Payout.Value());
    EXPECT_EQ(app.TextOf("credit"), Amount(kill.Credit));
}

TEST_F(FishFlow, ARefusedCashOutKeepsTheCannonAndTheNextOnePays)
{
    const Decimal start = Wallet();
    BuyIn();
    (void)app.Control("arena", Net::JsonValue::Parse(R"({"refuseLeave":"arena_busy"})"));
    ASSERT_TRUE(app.Click("cash-out"));
    ASSERT_TRUE(app.WaitForText("error", "The tank is busy. Try again in a moment."));
    EXPECT_EQ(Screen().State(), FishState::Playing);
    EXPECT_TRUE(app.HasClass("dock", "is-error"));
    EXPECT_TRUE(app.IsShown("cannon"));
    EXPECT_TRUE(log.Settlements.empty());
    EXPECT_NE(Screen().ArenaId(), 0);

    // Still seated: a fish can be shot, and the second cash-out goes through.
    const Fish clown = Spawn("clownfish", 2);
    PinShots("[true]");
    const Models::ArenaShotResult shot = Shoot(clown);
    EXPECT_TRUE(shot.Killed);
    CashOut();
    const Models::ArenaSettlement& settled = log.Settlements.back();
    EXPECT_EQ(settled.Payout.Value(), shot.Credit.Value());
    EXPECT_EQ(app.TextOf("status"), "PAID " + Amount(settled.Payout) + " TO YOUR WALLET");
    EXPECT_EQ(Wallet(), start - settled.BuyIn.Value() + settled.Payout.Value());
}

struct EndRow
{
    const char* Reason;
    const char* Text;
};

class FishEnded : public FishFlow, public ::testing::WithParamInterface<EndRow>
{
};

TEST_P(FishEnded, TheServerEndingTheSessionSettlesItAndPlayAgainBuysInAgain)
{
    const EndRow row = GetParam();
    const Decimal start = Wallet();
    BuyIn();
    const int64_t first = Screen().ArenaId();
    (void)app.Control("arena", Net::JsonValue::Parse(std::string(R"({"endSession":")") + row.Reason + "\"}"));
    ASSERT_TRUE(app.WaitFor([&] { return Screen().State() == FishState::Settled; }));
    ASSERT_EQ(log.Settlements.size(), 1U);
    const Models::ArenaSettlement settled = log.Settlements.back();
    EXPECT_EQ(settled.Reason.value_or(""), row.Reason);
    app.Frames(2);
    EXPECT_EQ(app.TextOf("status"),
              "SESSION SETTLED \u2014 " + Amount(settled.Payout) + " PAID TO YOUR WALLET");
    EXPECT_EQ(app.TextOf("settle-reason"), std::string(kLevelTitle) + row.Text);
    EXPECT_EQ(app.TextOf("settle-buyin"), Amount(settled.BuyIn));
    EXPECT_EQ(app.TextOf("settle-payout"), Amount(settled.Payout));
    EXPECT_FALSE(app.IsShown("cannon"));
    EXPECT_EQ(Screen().ArenaId(), 0);
    EXPECT_EQ(Wallet(), start - settled.BuyIn.Value() + settled.Payout.Value());

    ASSERT_TRUE(app.Click("play-again"));
    ASSERT_TRUE(app.WaitFor([&] { return Screen().State() == FishState::Lobby && app.IsShown(kLevelCard); }));
    EXPECT_EQ(app.TextOf("status"), "");
    BuyIn();
    if (std::string_view(row.Reason) == "arena_closed") {
        EXPECT_NE(Screen().ArenaId(), first) << "a closed tank stays closed";
    }
    EXPECT_EQ(app.TextOf("credit"), Amount(settled.BuyIn)) << "a fresh session starts at the buy-in";
    const Fish angel = Spawn("angelfish", 0);
    PinShots("[false]");
    EXPECT_TRUE(Shoot(angel).Priced) << "the new session's cannon fires";
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, FishEnded,
    ::testing::Values(EndRow{"idle", "No shot for a long while; the credit was paid out."},
                      EndRow{"arena_closed", "The tank closed; the credit was paid out."}),
    TestNames::From(&EndRow::Reason));

TEST_F(FishFlow, ADroppedLinkResyncsTheSessionAndTheCannonFiresAgain)
{
    BuyIn();
    const Fish manta = Spawn("manta_ray", 3);
    PinShots("[false]");
    const Models::ArenaShotResult before = Shoot(manta);
    ASSERT_TRUE(before.Priced);
    const int64_t arena = Screen().ArenaId();

    // The link drops just after the next fish is pushed; the session stays on the server.
    (void)app.Control("arena",
                      Net::JsonValue::Parse(R"({"dropAfter":{"event":"fish.spawned","mode":"terminate"}})"));
    const Fish shark = Spawn("shark", 1);
    ASSERT_TRUE(app.WaitFor([&] { return log.Resyncs >= 1; })) << "the channel re-reads the held session";
    app.Frames(3);
    EXPECT_EQ(Screen().State(), FishState::Playing);
    EXPECT_EQ(Screen().ArenaId(), arena);
    EXPECT_EQ(app.TextOf("credit"), Amount(before.Credit));
    EXPECT_EQ(app.TextOf("shots"), "1");
    EXPECT_NE(app.Find(manta.Tile()), nullptr) << "the tank is rebuilt from the server's targets";
    EXPECT_NE(app.Find(shark.Tile()), nullptr);

    PinShots("[true]");
    const Models::ArenaShotResult after = Shoot(shark);
    ASSERT_TRUE(after.Priced) << after.Reason.value_or("");
    EXPECT_TRUE(after.Killed);
    EXPECT_EQ(after.Credit.Value(), before.Credit.Value() - after.Cost.Value() + after.Payout.Value());
    EXPECT_EQ(app.TextOf("shot-line"),
              "SHARK \u00d7" + std::to_string(shark.Multiple) + " \u00b7 +" + Amount(after.Payout));
}

} // namespace
} // namespace Casino::Games::FishShooting
