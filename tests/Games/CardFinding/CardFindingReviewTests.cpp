// What the open Card Finding layer remembers, on screen: the rail of past bets (newest first,
// twenty at most), the review of one of them on its own board, the landing heat per board and
// the to-win amount learned from a paid bet.
#include "CardFindingTestWorld.h"

#include "Games/CardFinding/CardFindingRules.h"

#include <gtest/gtest.h>

namespace Casino::Games::CardFinding {
namespace {

using Client::Feel::Money;
using Platform::Decimal;
using Testing::Answer;

class CardFindingReview : public Testing::CardFindingWorld
{
protected:
    // The balance can be answered only after Open, because the screen has to have asked for it:
    // AnswerBalance calls the stored callback and leaves none behind, and calling an empty
    // std::function throws.
    void SetUp() override
    {
        Open();
        client->AnswerBalance("5000.0000");
    }
    [[nodiscard]] std::string ChipText(std::size_t k) const
    {
        const auto* label = Chips().at(k)->Q<Platform::Ui::Label>({}, "history-strip__item-label");
        return label != nullptr ? label->Text() : std::string("<none>");
    }
    // The heat classes of the cells, one letter each: h hot, w warm, . neither.
    [[nodiscard]] std::string Heat() const
    {
        std::string cells;
        Platform::Ui::Element* bars = Find("heat-bars");
        for (std::size_t i = 0; i < bars->ChildCount(); ++i) {
            const Platform::Ui::Element* cell = bars->ChildAt(i);
            // Hot is tested first, so a cell carrying both classes would read h. Five cells with
            // position 1 hot and position 3 warm give ".h.w.".
            cells += cell->HasClass("is-hot") ? 'h' : cell->HasClass("is-warm") ? 'w' : '.';
        }
        return cells;
    }
};

TEST_F(CardFindingReview, TheRailKeepsTheTwentyNewestBetsNewestFirst)
{
    EXPECT_EQ(Find("rail-empty")->Resolved().Display(), Platform::Ui::Display::Flex);
    Play(Answer(5, {1, 2}, 2, "1.9000"), {1, 2});
    ASSERT_EQ(Chips().size(), 1U);
    // The chip reads named cards over board size, not the prize: two picks on five cards.
    EXPECT_EQ(ChipText(0), "2/5");
    EXPECT_TRUE(Chips()[0]->HasClass("history-strip__item--won"));
    EXPECT_EQ(Find("rail-empty")->Resolved().Display(), Platform::Ui::Display::None);
    Press("layout-3");
    // Named once, outside the loop: Play is then called without picks and the name lasts from bet
    // to bet. Tapping card 0 again would unname it.
    Tap(0);
    for (int i = 0; i < 20; ++i)
        Play(Answer(3, {0}, 2, "0.0000"));
    ASSERT_EQ(Chips().size(), 20U);
    EXPECT_EQ(ChipText(0), "1/3");
    EXPECT_TRUE(Chips()[0]->HasClass("history-strip__item--lost"));
    EXPECT_EQ(ChipText(19), "1/3") << "the 21st bet pushed the first off the rail";
}

TEST_F(CardFindingReview, ReviewingADeckBetRebuildsItsBoardTurnedAtOnceAndACardTapEndsIt)
{
    Press("layout-52");
    Play(Answer(52, {10, 11}, 11, "24.2500"), {10, 11});
    // Moves off the deck first, so the review has to bring back a board other than the one on
    // screen.
    Press("layout-5");
    ASSERT_EQ(Cards().size(), 5U);
    Chips()[0]->Clicked.Raise();
    EXPECT_EQ(screen->Review(), 0);
    ASSERT_EQ(Cards().size(), 52U);
    // No frame has run since the chip was raised, so all 52 cards must be turned within the click
    // itself.
    EXPECT_EQ(Count("is-turned"), 52U) << "no waves in a review";
    EXPECT_EQ(Count("is-flipping"), 0U);
    EXPECT_TRUE(CardHas(11, "is-hit"));
    EXPECT_TRUE(CardHas(10, "is-miss"));
    EXPECT_EQ(Text("status"), CardFindingRules::kReviewing);
    EXPECT_TRUE(Has("stamp", "cf-screen__stamp--review"));
    EXPECT_TRUE(Has("stamp", "cf-screen__stamp--won"));
    EXPECT_TRUE(Chips()[0]->HasClass("is-reviewing"));
    EXPECT_FALSE(Enabled("slip-action")) << "FIND waits until the review ends";
    EXPECT_TRUE(Enabled("picks-clear"));
    EXPECT_FALSE(Has("price", "is-shown"));
    EXPECT_FALSE(Has("loss-wash", "is-washing")) << "a review does not celebrate";

    // One tap does two things: it ends the review and names card 20, on top of the reviewed bet's
    // own picks 10 and 11.
    Tap(20);
    EXPECT_EQ(screen->Review(), -1);
    EXPECT_EQ(screen->State(), CardFindingBetState::Idle);
    EXPECT_EQ(Cards().size(), 52U) << "the reviewed bet's board stays";
    EXPECT_EQ(screen->Picks(), (std::set<int32_t>{10, 11, 20}));
    EXPECT_EQ(Count("is-turned"), 0U);
    EXPECT_FALSE(Has("stamp", "cf-screen__stamp--review"));
    EXPECT_EQ(Text("status"), CardFindingRules::kNameYourCards);
    EXPECT_FALSE(Chips()[0]->HasClass("is-reviewing"));
    EXPECT_TRUE(Enabled("slip-action"));
}

TEST_F(CardFindingReview, ASecondTapOnTheChipEndsTheReviewAndATapInFlightDoesNothing)
{
    // Play ends on the settled display, so the review starts from there; ending it must still lead
    // to Idle.
    Play(Answer(5, {0}, 3, "0.0000"), {0});
    Chips()[0]->Clicked.Raise();
    ASSERT_EQ(screen->Review(), 0);
    EXPECT_EQ(Text("status"), CardFindingRules::kReviewing);
    Chips()[0]->Clicked.Raise();
    EXPECT_EQ(screen->Review(), -1);
    EXPECT_EQ(screen->State(), CardFindingBetState::Idle) << "not back to the settled display";
    EXPECT_EQ(Text("status"), CardFindingRules::kNameYourCards);

    // The bet goes out without a new tap, so card 0 is still named after the review. It stays
    // unanswered, which holds the screen in Finding for the chip tap below.
    Press("slip-action");
    ASSERT_EQ(screen->State(), CardFindingBetState::Finding);
    Chips()[0]->Clicked.Raise();
    EXPECT_EQ(screen->Review(), -1);
    EXPECT_EQ(Text("status"), CardFindingRules::kSearching);
}

TEST_F(CardFindingReview, PrizeLandingsWarmTheirCellsPerBoard)
{
    EXPECT_EQ(Heat(), ".....");
    // The single tap serves all the bets below. Each of them loses, which shows that heat follows
    // the prize position and not the result.
    Tap(0);
    for (int32_t prize : {1, 1, 3})
        Play(Answer(5, {0}, prize, "0.0000"));
    EXPECT_EQ(Heat(), ".h.w.");
    Play(Answer(5, {0}, -1, "0.0000"));
    EXPECT_EQ(Heat(), ".h.w.") << "a bet without a prize position lands nowhere";
    Press("layout-10");
    EXPECT_EQ(Heat(), "..........") << "the ten-card board has no landings yet";
    // Coming back shows the same heat as before, so switching boards hides the landings of a board
    // but does not drop them.
    Press("layout-5");
    EXPECT_EQ(Heat(), ".h.w.");
}

TEST_F(CardFindingReview, APaidBetTeachesWhatTheStakeWouldWinOnItsBoardAndPickCount)
{
    Play(Answer(5, {1, 2}, 2, "1.9000"), {1, 2});
    EXPECT_FALSE(Has("price", "is-shown")) << "hidden while the settlement shows";
    Tap(3); // leaves the settlement: three named
    EXPECT_FALSE(Has("price", "is-shown")) << "no three-card win seen yet";
    // Unnames card 3, which leaves cards 1 and 2: the pick count the win was paid for.
    Tap(3);
    EXPECT_TRUE(Has("price", "is-shown"));
    // The stake is 100 here, so 100 * 1.9 = 190. Halving it to 50 below gives 95 from the same
    // learned price, without another bet.
    EXPECT_EQ(Text("price-value"), Money::Amount(Decimal(190)));
    Press("slip-half");
    EXPECT_EQ(Text("price-value"), Money::Amount(Decimal(95)));
    Press("layout-10");
    Tap(1);
    Tap(2);
    EXPECT_FALSE(Has("price", "is-shown")) << "the ten-card board has prices of its own";
    EXPECT_EQ(Text("price-value"), "");
}

} // namespace
} // namespace Casino::Games::CardFinding
