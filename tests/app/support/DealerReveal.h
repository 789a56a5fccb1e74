#pragma once
// A card table whose settled reply can come back while the dealer's cards are still face down
// (blackjack's hole card, Teen Patti's three): until they have turned nothing on the table may
// tell the player how the hand went, not the verdict, the status, the balance or the credits.
//
//   ExpectTheOutcomeWaitsForTheDealer(table, "act-stand", {"YOU WIN ₹100.00", "1100.00"});

#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Casino::AppLevel {

// The dealer's cards still face down in "dealer-hand".
[[nodiscard]] inline int DealerCardsFaceDown(const AppFixture& app)
{
    Platform::Ui::Element* dealer = app.Find("dealer-hand");
    if (dealer == nullptr) return 0;
    int faceDown = 0;
    for (auto* card : dealer->Query<Games::Table::PlayingCardElement>())
        faceDown += card->FaceDown() ? 1 : 0;
    return faceDown;
}

// What a won hand shows once the dealer's cards have turned.
struct WonHand
{
    std::string_view Status;
    std::string_view Balance;
};

// From a hand on the table whose press of `act` settles it won: the answer is in (the table no
// longer asks for a move, TTable::AwaitsMove) while a dealer card is still face down and nothing
// tells of the win; then the table settles (TTable::Settle) and shows it.
template <class TTable>
void ExpectTheOutcomeWaitsForTheDealer(TTable& table, std::string_view act, WonHand won)
{
    AppFixture& app = table.app;
    const std::string balance = app.TextOf("balance-amount");
    const std::string hint = app.TextOf("slip-hint");
    ASSERT_TRUE(app.Click(act));
    ASSERT_TRUE(app.WaitFor([&] { return !table.AwaitsMove(); }));
    ASSERT_GT(DealerCardsFaceDown(app), 0) << "the reveal is under way";
    EXPECT_FALSE(app.TextOf("status").starts_with("YOU WIN")) << app.TextOf("status");
    EXPECT_FALSE(app.HasClass("verdict", "is-shown"));
    EXPECT_EQ(app.TextOf("balance-amount"), balance) << "the balance waits for the reveal";
    EXPECT_EQ(app.TextOf("slip-hint"), hint);

    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(DealerCardsFaceDown(app), 0);
    EXPECT_EQ(app.TextOf("status"), won.Status);
    EXPECT_TRUE(app.HasClass("verdict", "is-shown"));
    EXPECT_TRUE(app.WaitForText("balance-amount", won.Balance)) << app.TextOf("balance-amount");
}

// A guest's practice credits follow the settled bet too: dealt by `deal` (the table's own step to
// the decision), a press of `act` wins, and the credits on the slip's hint change only once the
// table shows the verdict, never while the dealer's cards are still face down.
template <class TTable, class TDeal>
void ExpectPracticeCreditsWaitForTheDealer(const TDeal& deal, std::string_view act)
{
    TTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(deal(table));
    const std::string credits = app.TextOf("slip-hint");
    ASSERT_TRUE(app.Click(act));
    bool changedEarly = false;
    ASSERT_TRUE(app.WaitFor([&] {
        const bool revealed = app.HasClass("verdict", "is-shown");
        if (!revealed && app.TextOf("slip-hint") != credits) changedEarly = true;
        return revealed;
    }));
    EXPECT_FALSE(changedEarly) << "the credits moved before the reveal ended";
    app.AdvanceMs(kPastRevealMs);
    EXPECT_NE(app.TextOf("slip-hint"), credits) << "the win is credited after the reveal";
    table.Close();
}

} // namespace Casino::AppLevel
