// Whole Card Finding bets in the booted app against the development server, through the game's
// client: a win and a loss on a scripted prize, a refused selection, and a guest's demo bet.
#include "App/AppRoot.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/CardFinding/CardFindingLiveClient.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CardFinding {
namespace {

using AppLevel::AppFixture;
using Platform::Decimal;

class CardFindingBets : public ::testing::Test
{
protected:
    // Boots to the shell, signed in unless a guest is asked for, with the client on the root's
    // REST client.
    bool Open(bool signIn = true)
    {
        if (!AppLevel::BootToShell(app, signIn)) return false;
        client = std::make_shared<CardFindingLiveClient>(app.Root()->Api());
        return true;
    }

    void ScriptPrize(int32_t position)
    {
        (void)app.Control("card-finding", AppLevel::Setting("nextPrize", Net::JsonValue::Num(position)));
    }

    // One bet run to its answer; none when it never came.
    std::optional<CardFindingResult> Bet(int32_t layout, std::vector<int32_t> picks,
                                         const char* stake = "100")
    {
        std::optional<CardFindingResult> answer;
        client->PlaceBet(stake, layout, picks, [&](CardFindingResult r) { answer = std::move(r); });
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
    std::shared_ptr<CardFindingLiveClient> client;
};

TEST_F(CardFindingBets, ANamedPrizePaysAndTheBalanceFollows)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(Open());
    const std::optional<Decimal> before = Balance();
    ASSERT_TRUE(before.has_value());
    ScriptPrize(3);
    const auto result = Bet(5, {1, 3});
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->Failed()) << result->Error;
    EXPECT_TRUE(result->Won);
    EXPECT_EQ(result->Prize, 3);
    EXPECT_EQ(result->Layout, 5);
    EXPECT_EQ(result->Picks, (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(result->BetId.empty());
    const Decimal payout = Decimal::Parse(result->Payout);
    EXPECT_EQ(payout, Decimal::Parse("100") * Decimal::Parse(result->Multiplier));
    EXPECT_EQ(Decimal::Parse(result->Balance), *before - Decimal(100) + payout);
}

TEST_F(CardFindingBets, AMissedPrizeLosesTheStakeAndAnImpossibleSelectionIsRefusedFree)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(Open());
    const std::optional<Decimal> before = Balance();
    ASSERT_TRUE(before.has_value());
    ScriptPrize(0);
    const auto loss = Bet(3, {2});
    ASSERT_TRUE(loss.has_value());
    ASSERT_FALSE(loss->Failed()) << loss->Error;
    EXPECT_FALSE(loss->Won);
    EXPECT_EQ(loss->Prize, 0);
    EXPECT_EQ(loss->Payout, "0.0000");
    EXPECT_EQ(Decimal::Parse(loss->Balance), *before - Decimal(100));

    const auto refused = Bet(3, {0, 1, 2});
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Error, "invalid_selection");
    EXPECT_EQ(Balance(), *before - Decimal(100)) << "a refused bet takes no stake";
}

TEST_F(CardFindingBets, AGuestBetsOnPracticeCredits)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(Open(false));
    // The game layer begins demo play for a guest; the screen is not part of this bet.
    ASSERT_TRUE(Demo::DemoPlay::BeginLayer(std::string(CardFindingLiveClient::kSlug)));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ScriptPrize(7);
    const auto result = Bet(10, {7, 8});
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->Failed()) << result->Error << " " << result->Message.value_or("");
    EXPECT_TRUE(result->Won);
    EXPECT_EQ(result->Prize, 7);
    EXPECT_EQ(result->Multiplier, "4.8500") << "ten cards, two named, less the edge";
    Demo::DemoPlay::EndLayer();
}

} // namespace
} // namespace Casino::Games::CardFinding
