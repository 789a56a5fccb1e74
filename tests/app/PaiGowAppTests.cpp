// Whole Pai Gow hands in the booted app against the development server, played on the table as a
// player plays them: DEAL, the seven arranged by tapping slots (or left to the house way), PLAY,
// with both hands pinned by the server's control; what the verdicts, the status and the balance
// then show. A table of wins, a loss and pushes, one set by the player's own taps against the
// house way's on the same cards; a foul the server refuses with the hand kept, found again when
// the layer reopens; and a step on a hand the server has already set, read back once.
#include "GameArt/Table/Card.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Games/PaiGow/PaiGowScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using Table::PlayingCardElement;

// Aces and kings against queens: the house way (aces behind, kings in front) wins both hands.
constexpr const char* kStrong = R"(["As","Ad","Kh","Kc","7s","4d","2h"])";
constexpr const char* kWeak = R"(["Qs","Qd","9h","8c","5s","3d","2c"])";
// Kings behind and a queen-jack in front: the aces and kings split beat both, kept together
// behind they leave the front to the dealer.
constexpr const char* kKingsQueenJack = R"(["Ks","Kd","Qh","Jc","5s","3d","2c"])";

class PgHandsTable : public AppLevel::GameTableApp<PaiGowScreen>
{
public:
    using GameTableApp::GameTableApp;

    // Opens the table and waits until it shows the player's balance.
    bool Open(bool signIn = true)
    {
        return GameTableApp::Open(signIn) &&
               app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; });
    }
    void Pin(const char* player, const char* dealer)
    {
        Net::JsonValue hands = Net::JsonValue::Object();
        hands.Set("player", Net::JsonValue::Parse(player));
        hands.Set("dealer", Net::JsonValue::Parse(dealer));
        (void)app.Control("pai-gow", AppLevel::Setting("nextHands", hands));
    }
    // Taps DEAL and waits until the seven are the player's to set, face up.
    bool Deal()
    {
        if (!app.Click("slip-action")) return false;
        if (!app.WaitFor([&] { return app.TextOf("slip-action-label") == "PLAY THIS SETTING"; }))
            return false;
        app.AdvanceMs(600);
        return true;
    }
    // Taps PLAY THIS SETTING (or the house way) and runs past the dealer's turn and the outcome.
    bool Play(bool houseWay = false)
    {
        if (!app.Click(houseWay ? "auto-set" : "slip-action")) return false;
        return SettleWhen([&] { return Shown("verify-hand"); });
    }
    [[nodiscard]] bool Shown(const char* name) const
    {
        const auto* element = app.Find(name);
        return element != nullptr && element->HasClass("is-shown");
    }
    [[nodiscard]] const PlayingCardElement* CardIn(const std::string& slot) const
    {
        auto* element = app.Find(slot);
        return element != nullptr ? element->Q<PlayingCardElement>() : nullptr;
    }
    // The player's slot that shows the card of this code face up; none when no slot does.
    [[nodiscard]] std::optional<std::string> SlotShowing(const std::string& code) const
    {
        const Table::Card wanted = Table::Card::Parse(code);
        for (const auto& [prefix, count] : {std::pair{"back-slot-", 5}, std::pair{"front-slot-", 2}}) {
            for (int i = 0; i < count; ++i) {
                const std::string slot = prefix + std::to_string(i);
                const PlayingCardElement* card = CardIn(slot);
                if (card != nullptr && !card->FaceDown() && card->Current() == wanted) return slot;
            }
        }
        return std::nullopt;
    }
    // Two taps: the slots holding these cards trade them.
    ::testing::AssertionResult Swap(const std::string& one, const std::string& other)
    {
        const auto from = SlotShowing(one);
        const auto to = SlotShowing(other);
        if (!from || !to) return ::testing::AssertionFailure() << "no slot shows " << (from ? other : one);
        if (!app.Click(*from) || !app.Click(*to))
            return ::testing::AssertionFailure() << "a slot takes no tap";
        if (SlotShowing(one) != to || SlotShowing(other) != from)
            return ::testing::AssertionFailure() << one << " and " << other << " did not trade places";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] bool InFront(const std::string& code) const
    {
        const auto slot = SlotShowing(code);
        return slot && slot->starts_with("front-");
    }
};

struct HandRow
{
    const char* Why;
    const char* Player;
    const char* Dealer;
    // Pairs of cards traded by taps before PLAY; none with HouseWay.
    std::vector<std::pair<std::string, std::string>> Swaps;
    bool HouseWay;
    const char* Status;
    const char* BackVerdict;
    const char* FrontVerdict;
    const char* Balance;
};

class PaiGowWholeHands : public AppLevel::GameTableTest<PgHandsTable>,
                         public ::testing::WithParamInterface<HandRow>
{
};

TEST_P(PaiGowWholeHands, SettleAtTheServersVerdict)
{
    const HandRow& row = GetParam();
    table.Pin(row.Player, row.Dealer);
    ASSERT_TRUE(table.Deal()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("balance-amount"), "900.00") << "the deal takes the stake";
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(table.CardIn("dealer-card-" + std::to_string(i))->FaceDown()) << i;
    for (const auto& [one, other] : row.Swaps)
        ASSERT_TRUE(table.Swap(one, other));

    ASSERT_TRUE(table.Play(row.HouseWay)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), row.Status);
    EXPECT_EQ(app.TextOf("back-verdict"), row.BackVerdict);
    EXPECT_EQ(app.TextOf("front-verdict"), row.FrontVerdict);
    EXPECT_EQ(app.TextOf("balance-amount"), row.Balance);
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_EQ(app.TextOf("slip-action-label"), "DEAL");
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(table.CardIn("dealer-card-" + std::to_string(i))->FaceDown()) << i;
    // The settled table still shows the player's own arrangement.
    for (const auto& [one, other] : row.Swaps)
        EXPECT_TRUE(table.SlotShowing(one).has_value() && table.SlotShowing(other).has_value())
            << one << other;
}

INSTANTIATE_TEST_SUITE_P(Cases, PaiGowWholeHands,
                         ::testing::Values(HandRow{"both hands won less commission",
                                                   kStrong,
                                                   kWeak,
                                                   {},
                                                   false,
                                                   "YOU WIN BOTH HANDS",
                                                   "HIGH \u00b7 YOURS",
                                                   "LOW \u00b7 YOURS",
                                                   "1095.00"},
                                           HandRow{"both hands lost by the house way",
                                                   kWeak,
                                                   kStrong,
                                                   {},
                                                   true,
                                                   "DEALER WINS BOTH HANDS",
                                                   "HIGH \u00b7 DEALER'S",
                                                   "LOW \u00b7 DEALER'S",
                                                   "900.00"},
                                           HandRow{"one hand each",
                                                   R"(["As","Ad","9h","8c","7s","4d","2h"])",
                                                   kKingsQueenJack,
                                                   {},
                                                   false,
                                                   "PUSH \u2014 STAKE RETURNED",
                                                   "HIGH \u00b7 YOURS",
                                                   "LOW \u00b7 DEALER'S",
                                                   "1000.00"},
                                           HandRow{"the house way splits two pairs and wins both",
                                                   kStrong,
                                                   kKingsQueenJack,
                                                   {},
                                                   true,
                                                   "YOU WIN BOTH HANDS",
                                                   "HIGH \u00b7 YOURS",
                                                   "LOW \u00b7 YOURS",
                                                   "1095.00"},
                                           HandRow{"the player keeps both pairs behind and pushes",
                                                   kStrong,
                                                   kKingsQueenJack,
                                                   {{"Kh", "4d"}, {"Kc", "2h"}},
                                                   false,
                                                   "PUSH \u2014 STAKE RETURNED",
                                                   "HIGH \u00b7 YOURS",
                                                   "LOW \u00b7 DEALER'S",
                                                   "1000.00"}),
                         TestNames::From(&HandRow::Why));

using PaiGowHands = AppLevel::GameTableTest<PgHandsTable>;

TEST_F(PaiGowHands, AFoulIsRefusedAndTheHandStaysOpenForTheReopenedLayerToFind)
{
    table.Pin(kStrong, kWeak);
    ASSERT_TRUE(table.Deal());
    // The aces in front of the kings: the back hand no longer outranks the front.
    ASSERT_TRUE(table.Swap("As", "Kh"));
    ASSERT_TRUE(table.Swap("Ad", "Kc"));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("slip-error").empty(); }));
    app.AdvanceMs(400);
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY THIS SETTING") << "the hand stays with the player";
    EXPECT_FALSE(table.Shown("verify-hand"));
    EXPECT_TRUE(table.InFront("As") && table.InFront("Ad")) << "the refused setting stays on the table";
    EXPECT_EQ(app.TextOf("balance-amount"), "900.00") << "the stake stays on the open hand";

    // The layer closes and opens again: the table finds the open hand, laid out the house way.
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("status") == "YOUR HAND IS STILL OPEN"; }))
        << app.TextOf("status");
    app.AdvanceMs(600);
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY THIS SETTING");
    for (const char* code : {"As", "Ad", "Kh", "Kc", "7s", "4d", "2h"})
        EXPECT_TRUE(table.SlotShowing(code).has_value()) << code << " is one of the seven dealt";
    EXPECT_TRUE(table.InFront("Kh") && table.InFront("Kc"));
    ASSERT_TRUE(table.Play(true));
    EXPECT_EQ(app.TextOf("status"), "YOU WIN BOTH HANDS");
    EXPECT_EQ(app.TextOf("balance-amount"), "1095.00");
}

TEST_F(PaiGowHands, AStepOnAHandTheHouseWayHasAlreadySetReadsItOnceAndShowsItSettled)
{
    table.Pin(kStrong, kWeak);
    ASSERT_TRUE(table.Deal());
    // The server's setting clock runs out on the open hand: it sets it the house way.
    (void)app.Control("pai-gow", AppLevel::Setting("settingMs", Net::JsonValue::Num(0)));
    ASSERT_TRUE(table.Swap("7s", "Kh"));
    ASSERT_TRUE(table.Play()) << app.TextOf("slip-error") << " / " << app.TextOf("status");
    EXPECT_EQ(app.TextOf("slip-error"), "This hand is no longer open.");
    EXPECT_EQ(app.TextOf("status"), "YOU WIN BOTH HANDS") << "the house way's settlement, read back";
    EXPECT_TRUE(table.InFront("Kh") && table.InFront("Kc"))
        << "the setting the house made, not the tapped one";
    EXPECT_EQ(app.TextOf("balance-amount"), "1095.00");
    EXPECT_EQ(app.TextOf("slip-action-label"), "DEAL");
}

} // namespace
} // namespace Casino::Games::PaiGow
