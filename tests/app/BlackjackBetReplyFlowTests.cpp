// A blackjack deal whose bet reply the development server books and then spoils, in the whole
// app: the player sees no refusal, the hand the server opened is read back and dealt, the pill
// shows the server's balance, and the server holds that one hand, not a second bet.
#include "Feel/Money/Money.h"
#include "Games/Blackjack/BlackjackScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::AppLevel {
namespace {

using Games::Blackjack::BlackjackScreen;

constexpr std::string_view kRefusal = "That request was not valid.";

struct SpoiledBetCase
{
    const char* Why;
    // The development server's "after" for the bet's answer.
    const char* After;
};

class BlackjackSpoiledBet : public ::testing::TestWithParam<SpoiledBetCase>
{
protected:
    void TearDown() override { table.Close(); }

    GameTableApp<BlackjackScreen> table;
    AppFixture& app = table.app;
};

TEST_P(BlackjackSpoiledBet, ReadsTheOpenHandBackInsteadOfReportingARefusal)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.WaitForBalance());
    Net::JsonValue fault = Net::JsonValue::Object();
    fault.Set("method", std::string("POST"));
    fault.Set("path", std::string("/games/blackjack/bet"));
    fault.Set("after", Net::JsonValue::Parse(GetParam().After));
    (void)app.Control("fault", fault);
    // 20 against a ten showing: no natural and no insurance offer, so the hand waits for a move.
    (void)app.Control("blackjack", Setting("nextShoe", CardCodes({"Ts", "8d", "Qh", "Kc"})));

    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return app.IsShown("action-pad") && !table.SlipBusy(); }))
        << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("slip-error").find(kRefusal), std::string::npos) << app.TextOf("slip-error");
    EXPECT_TRUE(app.TextOf("slip-error").empty()) << app.TextOf("slip-error");
    EXPECT_TRUE(app.IsShown("act-stand")) << "the open hand is on the table";
    EXPECT_TRUE(app.WaitForText("focus-total-value", "20")) << "the pinned ten and queen";
    // The default stake is 100 of the seed player's 1000.
    EXPECT_EQ(app.TextOf("balance-amount"), Client::Feel::Money::ToDisplay(Platform::Decimal(900)));
    EXPECT_EQ(app.Control("blackjack", Net::JsonValue::Object())["openHands"].AsInt(-1), 1)
        << "one hand on the server: the deal was not placed twice";
}

INSTANTIATE_TEST_SUITE_P(Rows, BlackjackSpoiledBet,
                         ::testing::Values(SpoiledBetCase{"NullBody", R"({"body":null})"},
                                           SpoiledBetCase{"NullBetId", R"({"set":{"betId":null}})"},
                                           SpoiledBetCase{"NaNBetId", R"({"set":{"betId":"NaN"}})"},
                                           SpoiledBetCase{"TwentyDigitBetId",
                                                          R"({"set":{"betId":"12345678901234567890"}})"},
                                           SpoiledBetCase{"NegativeBetId", R"({"set":{"betId":-7}})"}),
                         TestNames::From(&SpoiledBetCase::Why));

} // namespace
} // namespace Casino::AppLevel
