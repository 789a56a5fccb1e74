// Whole Pai Gow hands in the booted app against the development server, through the game's
// client and its hand flow: a win, a loss and a push on scripted hands, a foul refused with the
// hand kept, a hand found again by a new client after the old one is gone, a step on a settled
// hand read back once, and a guest's demo hand set by the house way.
#include "App/AppRoot.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/PaiGow/PaiGowHandFlow.h"
#include "Games/PaiGow/PaiGowLiveClient.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using AppLevel::AppFixture;
using Platform::Decimal;

constexpr const char* kStrong = R"(["As","Ad","Kh","Kc","7s","4d","2h"])";
constexpr const char* kWeak = R"(["Qs","Qd","9h","8c","5s","3d","2c"])";

class PaiGowHands : public ::testing::Test
{
protected:
    // Boots to the shell, signed in unless a guest is asked for, with the client on the root's
    // REST client.
    bool Open(bool signIn = true)
    {
        if (!AppLevel::BootToShell(app, signIn)) return false;
        client = std::make_shared<PaiGowLiveClient>(app.Root()->Api());
        return true;
    }

    void Script(const char* player, const char* dealer)
    {
        Net::JsonValue hands = Net::JsonValue::Object();
        hands.Set("player", Net::JsonValue::Parse(player));
        hands.Set("dealer", Net::JsonValue::Parse(dealer));
        (void)app.Control("pai-gow", AppLevel::Setting("nextHands", hands));
    }

    template <typename Send> std::optional<PgView> Wait(Send send)
    {
        std::optional<PgView> answer;
        send([&](PgView v) { answer = std::move(v); });
        if (!app.WaitFor([&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }

    [[nodiscard]] std::optional<Decimal> Balance()
    {
        std::optional<std::string> wire;
        client->Balance([&](const std::string& b) { wire = b; });
        if (!app.WaitFor([&] { return wire.has_value(); })) return std::nullopt;
        return Decimal::TryParse(*wire);
    }

    void TearDown() override
    {
        if (client) client->Dispose();
    }

    AppFixture app;
    std::shared_ptr<PaiGowLiveClient> client;
};

struct HandRow
{
    const char* Why;
    const char* Player;
    const char* Dealer;
    std::vector<int32_t> Back;
    std::vector<int32_t> Front;
    const char* Result;
    const char* Returned;
};

class PaiGowWholeHands : public PaiGowHands, public ::testing::WithParamInterface<HandRow>
{
};

TEST_P(PaiGowWholeHands, SettleAtTheServersVerdict)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(Open());
    const HandRow& row = GetParam();
    const std::optional<Decimal> before = Balance();
    ASSERT_TRUE(before.has_value());
    Script(row.Player, row.Dealer);
    const auto dealt = Wait([&](auto r) { client->Deal("100", r); });
    ASSERT_TRUE(dealt.has_value());
    ASSERT_FALSE(dealt->Failed()) << dealt->Error;
    EXPECT_EQ(dealt->State, PgState::Setting);
    EXPECT_EQ(dealt->Player.size(), 7U);
    EXPECT_FALSE(dealt->Dealer.has_value());
    EXPECT_TRUE(dealt->HouseWaySuggestion.HasCards());

    const auto settled = Wait([&](auto r) { client->Set(dealt->BetId, row.Back, row.Front, r); });
    ASSERT_TRUE(settled.has_value());
    ASSERT_FALSE(settled->Failed()) << settled->Error;
    EXPECT_EQ(settled->State, PgState::Settled);
    EXPECT_EQ(settled->Result, row.Result);
    ASSERT_TRUE(settled->Dealer.has_value());
    EXPECT_EQ(settled->Dealer->size(), 7U);
    EXPECT_TRUE(settled->DealerSetting.HasCards());
    EXPECT_GE(settled->DealerSetting.HouseWayRule, 1);
    ASSERT_TRUE(settled->Payout.has_value());
    EXPECT_EQ(Decimal::Parse(*settled->Payout), Decimal::Parse(row.Returned));
    EXPECT_EQ(Decimal::Parse(settled->Balance), *before - Decimal(100) + Decimal::Parse(row.Returned));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowWholeHands,
    ::testing::Values(
        HandRow{
            "both hands won less commission", kStrong, kWeak, {0, 1, 4, 5, 6}, {2, 3}, "player_wins", "195"},
        HandRow{"both hands lost", kWeak, kStrong, {0, 1, 4, 5, 6}, {2, 3}, "dealer_wins", "0"},
        HandRow{"one hand each",
                R"(["As","Ad","9h","8c","7s","4d","2h"])",
                R"(["Ks","Kd","Qh","Jc","5s","3d","2c"])",
                {0, 1, 4, 5, 6},
                {2, 3},
                "push",
                "100"}),
    TestNames::From(&HandRow::Why));

TEST_F(PaiGowHands, AFoulIsRefusedAndTheHandStaysOpenForANewClientToFind)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(Open());
    Script(kStrong, kWeak);
    const auto dealt = Wait([&](auto r) { client->Deal("100", r); });
    ASSERT_TRUE(dealt.has_value() && !dealt->Failed());
    const std::vector<int32_t> back{2, 3, 4, 5, 6};
    const std::vector<int32_t> front{0, 1};
    const auto foul = Wait([&](auto r) { client->Set(dealt->BetId, back, front, r); });
    ASSERT_TRUE(foul.has_value());
    EXPECT_EQ(foul->Error, "invalid_selection");
    EXPECT_EQ(foul->BetId, dealt->BetId);

    // The layer closes and opens again: a new client finds the hand.
    client->Dispose();
    client = std::make_shared<PaiGowLiveClient>(app.Root()->Api());
    const auto open = Wait([&](auto r) { client->CheckOpen(r); });
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(open->BetId, dealt->BetId);
    EXPECT_EQ(open->Player, dealt->Player);

    PaiGowHandFlow flow(client, 1);
    flow.Resume(*open);
    ASSERT_EQ(flow.State(), PgState::Setting);
    int64_t now = 0;
    flow.AutoSet(now);
    ASSERT_TRUE(app.WaitFor([&] {
        flow.Tick(now += 50);
        return flow.State() == PgState::Settled;
    }));
    ASSERT_TRUE(flow.Outcome().has_value());
    EXPECT_TRUE(flow.Outcome()->AutoSet);
    EXPECT_EQ(flow.Status(), "YOU WIN BOTH HANDS");

    // The hand has gone on without this step: the flow reads it once and shows it settled.
    PaiGowHandFlow late(client, 1);
    PgView stale = *open;
    late.Resume(stale);
    late.Submit(now);
    ASSERT_TRUE(app.WaitFor([&] {
        late.Tick(now += 50);
        return late.State() == PgState::Settled;
    }));
    EXPECT_EQ(late.Error(), "This hand is no longer open.");
    EXPECT_EQ(late.Outcome()->Result, "player_wins");
}

TEST_F(PaiGowHands, AGuestPlaysADemoHandByTheHouseWay)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(Open(false));
    ASSERT_TRUE(Demo::DemoPlay::BeginLayer(std::string(PaiGowLiveClient::kSlug)));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    Script(kStrong, kWeak);
    const auto dealt = Wait([&](auto r) { client->Deal("100", r); });
    ASSERT_TRUE(dealt.has_value());
    ASSERT_FALSE(dealt->Failed()) << dealt->Error << " " << dealt->Message.value_or("");
    const auto settled = Wait([&](auto r) { client->AutoSet(dealt->BetId, r); });
    ASSERT_TRUE(settled.has_value());
    ASSERT_FALSE(settled->Failed()) << settled->Error;
    EXPECT_EQ(settled->Result, "player_wins");
    EXPECT_EQ(settled->Multiplier, "1.9500");
    Demo::DemoPlay::EndLayer();
}

} // namespace
} // namespace Casino::Games::PaiGow
