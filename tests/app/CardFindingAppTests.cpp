// Whole Card Finding bets in the booted app against the development server, played on the table
// as a player plays them: a board size, a stake on the slip, cards named by tapping them, FIND,
// with the prize pinned by the server's control; what the board, the readout, the rail and the
// balance then show. A table of wins and losses on several boards and stakes, and the table's own
// refusals (a board never fully named, FIND out of reach with no card named), which take no stake.
#include "Games/CardFinding/CardFindingRules.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::Games::CardFinding {
namespace {

class CardFindingBetsTable : public AppLevel::GameTableApp<CardFindingScreen>
{
public:
    using GameTableApp::GameTableApp;

    // Opens the table and waits until it shows the player's balance.
    bool Open(bool signIn = true)
    {
        return GameTableApp::Open(signIn) &&
               app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; });
    }
    void PinPrize(int32_t position)
    {
        (void)app.Control("card-finding", AppLevel::Setting("nextPrize", Net::JsonValue::Num(position)));
    }
    // Taps FIND and runs until the rail holds the bets-th bet and past its reveal.
    bool FindAndSettle(std::size_t bets)
    {
        if (!app.Click("slip-action")) return false;
        const std::string newestOfThem = "rail-chip-" + std::to_string(bets - 1);
        return SettleWhen([&] { return app.Find(newestOfThem) != nullptr; });
    }
    [[nodiscard]] bool CardHas(int32_t position, const char* cls) const
    {
        const auto* card = app.Find("card-" + std::to_string(position));
        return card != nullptr && card->HasClass(cls);
    }
};

struct BetRow
{
    const char* Why;
    const char* Board;
    // The slip's buttons tapped from its opening 100.00.
    std::vector<const char*> StakeTaps;
    const char* Stake;
    std::vector<int32_t> Picks;
    int32_t Prize;
    const char* Status;
    const char* Payout;
    const char* Balance;
};

class CardFindingBets : public AppLevel::GameTableTest<CardFindingBetsTable>,
                        public ::testing::WithParamInterface<BetRow>
{
};

TEST_P(CardFindingBets, SettleAtThePinnedPrize)
{
    const BetRow& row = GetParam();
    ASSERT_TRUE(app.Click(row.Board));
    for (const char* tap : row.StakeTaps)
        ASSERT_TRUE(app.Click(tap)) << tap;
    EXPECT_EQ(app.TextOf("slip-amount"), row.Stake);
    for (int32_t pick : row.Picks) {
        ASSERT_TRUE(app.Click("card-" + std::to_string(pick))) << pick;
        EXPECT_TRUE(table.CardHas(pick, "is-picked")) << pick;
    }
    table.PinPrize(row.Prize);
    ASSERT_TRUE(table.FindAndSettle(1)) << app.TextOf("slip-error") << " / " << app.TextOf("status");

    EXPECT_EQ(app.TextOf("status"), row.Status);
    EXPECT_EQ(app.TextOf("payout"), row.Payout);
    EXPECT_EQ(app.TextOf("balance-amount"), row.Balance);
    EXPECT_EQ(app.TextOf("slip-error"), "");
    // The star lands where the server hid it; a named card elsewhere is a miss.
    const bool won = std::find(row.Picks.begin(), row.Picks.end(), row.Prize) != row.Picks.end();
    EXPECT_TRUE(table.CardHas(row.Prize, "is-prize"));
    EXPECT_EQ(table.CardHas(row.Prize, "is-hit"), won);
    for (int32_t pick : row.Picks) {
        if (pick != row.Prize) {
            EXPECT_TRUE(table.CardHas(pick, "is-miss")) << pick;
        }
    }
    // The rail remembers the one bet, won or lost, as picks over board.
    ASSERT_NE(app.Find("rail-chip-0"), nullptr);
    EXPECT_EQ(app.Find("rail-chip-1"), nullptr);
    EXPECT_TRUE(
        app.Find("rail-chip-0")->HasClass(won ? "history-strip__item--won" : "history-strip__item--lost"));
    EXPECT_EQ(app.TextOf("rail-chip-0"), std::to_string(row.Picks.size()) + "/" +
                                             std::string(row.Board).substr(std::string("layout-").size()));
}

INSTANTIATE_TEST_SUITE_P(Boards, CardFindingBets,
                         ::testing::Values(
                             // Five cards, two named: 5 / 2 less the house's three per cent.
                             BetRow{"two of five named win",
                                    "layout-5",
                                    {},
                                    "100.00",
                                    {1, 3},
                                    3,
                                    "FOUND IT \u00b7 CARD 4",
                                    "2.43\u00d7  \u00b7  \u20b9242.50",
                                    "1142.50"},
                             // Ten cards, two named, on a doubled stake: 10 / 2 less three per cent.
                             BetRow{"a doubled stake wins on ten",
                                    "layout-10",
                                    {"slip-double"},
                                    "200.00",
                                    {7, 8},
                                    7,
                                    "FOUND IT \u00b7 CARD 8",
                                    "4.85\u00d7  \u00b7  \u20b9970.00",
                                    "1770.00"},
                             BetRow{"one of three named loses the stake",
                                    "layout-3",
                                    {},
                                    "100.00",
                                    {2},
                                    0,
                                    "PRIZE WAS CARD 1",
                                    "",
                                    "900.00"},
                             BetRow{"three of twenty named lose a halved stake",
                                    "layout-20",
                                    {"slip-half"},
                                    "50.00",
                                    {4, 5, 6},
                                    13,
                                    "PRIZE WAS CARD 14",
                                    "",
                                    "950.00"}),
                         TestNames::From(&BetRow::Why));

using CardFindingRefusals = AppLevel::GameTableTest<CardFindingBetsTable>;

TEST_F(CardFindingRefusals, TheTableNeverNamesEveryCardNorFindsWithNoneNamedAndTakesNoStake)
{
    ASSERT_TRUE(app.Click("layout-3"));
    for (int32_t card : {0, 1, 2})
        ASSERT_TRUE(app.Click("card-" + std::to_string(card)));
    EXPECT_TRUE(table.CardHas(0, "is-picked"));
    EXPECT_TRUE(table.CardHas(1, "is-picked"));
    EXPECT_FALSE(table.CardHas(2, "is-picked")) << "one card of the board always stays unnamed";
    EXPECT_EQ(app.TextOf("slip-error"), CardFindingRules::kTooManyPicks);
    EXPECT_TRUE(app.Find("slip-action")->EnabledSelf()) << "two named cards are a bet";

    // With no card named FIND is out of reach: a tap on it sends nothing.
    ASSERT_TRUE(app.Click("picks-clear"));
    for (int32_t card : {0, 1})
        EXPECT_FALSE(table.CardHas(card, "is-picked")) << card;
    EXPECT_FALSE(app.Find("slip-action")->EnabledSelf());
    table.PinPrize(1);
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(AppLevel::kPastRevealMs);
    EXPECT_EQ(app.TextOf("status"), CardFindingRules::kNameYourCards) << "no search began";
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "a find never sent takes no stake";
    EXPECT_EQ(app.Find("rail-chip-0"), nullptr) << "and is no bet";
    EXPECT_TRUE(app.IsShown("rail-empty"));

    // The pinned prize still waits for the first bet that goes out.
    ASSERT_TRUE(app.Click("card-1"));
    ASSERT_TRUE(table.FindAndSettle(1)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "FOUND IT \u00b7 CARD 2");
    EXPECT_EQ(app.TextOf("slip-error"), "");
    // Three cards, one named: 3 less three per cent.
    EXPECT_EQ(app.TextOf("balance-amount"), "1191.00");
}

} // namespace
} // namespace Casino::Games::CardFinding
