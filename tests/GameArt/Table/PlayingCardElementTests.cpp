/*
 * Checks what a PlayingCardElement shows and how large it makes itself. The Show tests set a card
 * and read back its classes, label texts, tooltip and remembered value. The Sizing tests change
 * the host's height or the card's classes, let the panel settle, and read the layout, fonts and
 * inline styles, or send events by hand and read the repaint flag. Each test has its own
 * CardPanel, and the expected sizes rest on the 100px card width of that panel's sheet.
 */
#include "GameArt/Table/PlayingCardElement.h"

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Controls/Label.h"
#include "PlayingCardTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>

namespace Casino::Games::Table {
namespace {

using Platform::Ui::Length;
using Testing::CardPanel;

TEST(PlayingCardShow, SetShowsFaceOrBackWithItsClassesLabelsAndTooltip)
{
    struct Row
    {
        Card card;
        // This is the request and the next field the result. They differ when rank or suit is
        // missing: {7, None} is asked for face up but still shows the back, with empty labels and
        // no red class.
        bool askFaceDown;
        bool faceDown;
        bool red;
        const char* rank;
        // Filled for queen and king; number cards, the ace and the back leave it empty.
        const char* court;
        const char* tooltip;
    };
    const Row rows[] = {
        {{5, CardSuit::Hearts}, false, false, true, "5", "", "5 of hearts"},
        {{12, CardSuit::Spades}, false, false, false, "Q", "Q", "queen of spades"},
        {{1, CardSuit::Diamonds}, false, false, true, "A", "", "ace of diamonds"},
        {{13, CardSuit::Clubs}, false, false, false, "K", "K", "king of clubs"},
        {{5, CardSuit::Hearts}, true, true, false, "", "", "face down"},  // a red card face down is not red
        {{0, CardSuit::Hearts}, false, true, false, "", "", "face down"}, // no rank: always the back
        {{7, CardSuit::None}, false, true, false, "", "", "face down"},
        {Card::Unknown, false, true, false, "", "", "face down"},
    };
    CardPanel world;
    auto card = world.AddCard();
    for (const Row& row : rows) {
        card->Set({12, CardSuit::Hearts}, false); // from a red court face, so every class must move
        card->Set(row.card, row.askFaceDown);
        EXPECT_EQ(card->FaceDown(), row.faceDown) << row.tooltip;
        EXPECT_EQ(card->HasClass("is-face-down"), row.faceDown) << row.tooltip;
        EXPECT_EQ(card->HasClass("pcard--red"), row.red) << row.tooltip;
        EXPECT_EQ(card->RankLabel().Text(), row.rank) << row.tooltip;
        EXPECT_EQ(card->CourtLabel().Text(), row.court) << row.tooltip;
        EXPECT_EQ(card->Tooltip(), row.tooltip);
        EXPECT_EQ(card->Current(), row.card) << "the card is kept even when shown face down";
    }
}

TEST(PlayingCardShow, ANewCardIsTheBackAndDealFaceDownReturnsToIt)
{
    CardPanel world;
    auto card = world.AddCard();
    EXPECT_TRUE(card->HasClass("pcard"));
    // The card and both labels ignore picking, so pointer hits go to whatever holds the card.
    EXPECT_EQ(card->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(card->RankLabel().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(card->CourtLabel().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_TRUE(card->RankLabel().HasClass("pcard__rank"));
    EXPECT_TRUE(card->CourtLabel().HasClass("pcard__court"));
    ASSERT_EQ(card->ChildCount(), 2u);
    EXPECT_EQ(card->ChildAt(0), &card->RankLabel()) << "the rank label comes first";
    EXPECT_TRUE(card->FaceDown());
    EXPECT_EQ(card->Current(), Card::Unknown);
    EXPECT_EQ(card->Tooltip(), "face down");

    card->Set({9, CardSuit::Diamonds}, false);
    // Unlike Set with face down requested, which keeps the card, this forgets it: Current goes
    // from the nine of diamonds back to Unknown.
    card->DealFaceDown();
    EXPECT_TRUE(card->HasClass("is-face-down"));
    EXPECT_FALSE(card->HasClass("pcard--red"));
    EXPECT_EQ(card->Current(), Card::Unknown);
    EXPECT_EQ(card->RankLabel().Text(), "");
}

TEST(PlayingCardSizing, HeightFollowsWidthUnlessTheParentIsShorter)
{
    struct Row
    {
        float parentHeight;
        float width;
        float height;
        float rankFont;
        float courtFont;
        float inset;
        const char* why;
    };
    // Height is 1.4 times the width, so a 70px parent narrows the card to 50. Rank font, court
    // font and inset follow the width at 0.17, 0.30 and 0.06, rounded: a width of 26 gives 4.42,
    // 7.8 and 1.56, hence 4, 8 and 2. A 20px parent would ask for about 14.3, so the minimum of 26
    // wins and the card stands taller than its parent.
    const Row rows[] = {
        {600, 100, 140, 17, 30, 6, "a tall parent"},
        {70, 50, 70, 8, 15, 3, "the parent limits the height; 8.5 rounds to even"},
        {20, 26, 36.4f, 4, 8, 2, "never below the smallest card"},
        {140.5f, 100, 140, 17, 30, 6, "a parent just taller than the card"},
    };
    for (const Row& row : rows) {
        CardPanel world;
        world.host->Style().SetHeight(Length::Px(row.parentHeight));
        auto card = world.AddCard();
        world.Settle();
        EXPECT_NEAR(card->Layout().Width, row.width, 0.01) << row.why;
        EXPECT_NEAR(card->Layout().Height, row.height, 0.01) << row.why;
        EXPECT_FLOAT_EQ(card->RankLabel().Resolved().FontSize(), row.rankFont) << row.why;
        EXPECT_FLOAT_EQ(card->CourtLabel().Resolved().FontSize(), row.courtFont) << row.why;
        EXPECT_FLOAT_EQ(card->RankLabel().Resolved().Left(), row.inset) << row.why;
        EXPECT_FLOAT_EQ(card->RankLabel().Resolved().Top(), row.inset) << row.why;
    }
}

TEST(PlayingCardSizing, TheSizeFollowsTheParentsLastHeightWhateverCameBefore)
{
    // A hand row centres its cards, so each new height of the row moves them.
    struct Row
    {
        std::vector<float> heights; // the parent's, one settled layout each
        float gameWidth;            // a width the game set inline; 0 for the sheet's 100
        float width;
        const char* why;
    };
    // The result is the smaller of the wanted width and the last height divided by 1.4. A height
    // of 100 gives about 71.4, below the sheet's 100; a height of 84 gives 60, below the game's
    // 80. A card that took its own narrowed width for the wanted one would stay at 50 after {70,
    // 600}.
    const Row rows[] = {
        {{70, 600}, 0, 100, "a parent that grows gives the sheet's width back"},
        {{600, 70}, 0, 50, "one that shrinks narrows the card"},
        {{70, 100},
         0,
         100 / PlayingCardElement::Aspect,
         "one that grows a little widens it only as far as it can"},
        {{100, 70, 600}, 0, 100, "shrunk twice, then grown"},
        {{20, 600}, 0, 100, "from the smallest card back to the sheet's"},
        {{600, 100, 70, 100}, 0, 100 / PlayingCardElement::Aspect, "the last height decides"},
        {{70, 600}, 80, 80, "the game's own width comes back, not the sheet's"},
        {{600, 70, 84}, 80, 60, "and is narrowed again as far as it must"},
    };
    for (const Row& row : rows) {
        CardPanel world;
        world.host->AddClass("centred");
        auto card = world.AddCard();
        // Set before the first layout, so the card meets the game's width before it has narrowed
        // itself.
        if (row.gameWidth > 0) card->Style().SetWidth(Length::Px(row.gameWidth));
        // Each height is settled before the next is set, so the card really takes on the sizes in
        // between; setting them back to back would test just the last one.
        for (const float height : row.heights) {
            world.host->Style().SetHeight(Length::Px(height));
            world.Settle(6);
        }
        EXPECT_NEAR(card->Layout().Width, row.width, 0.01) << row.why;
        EXPECT_NEAR(card->Layout().Height, row.width * PlayingCardElement::Aspect, 0.01) << row.why;
    }
}

TEST(PlayingCardSizing, AZeroWidthOnlyRepaints)
{
    CardPanel world;
    auto card = world.AddCard();
    card->AddClass("empty");
    world.Settle();
    EXPECT_FLOAT_EQ(card->Layout().Width, 0);
    EXPECT_FLOAT_EQ(card->Layout().Height, 50) << "the sheet's height stays: no sizing for an empty width";
    // A null result means no inline value was written. Sizing from a width of 0 would have put a
    // height of 0 over the sheet's 50.
    EXPECT_EQ(card->Style().Get(Platform::Ui::PropertyId::Height), nullptr);
    EXPECT_EQ(card->RankLabel().Style().Get(Platform::Ui::PropertyId::FontSize), nullptr);
}

TEST(PlayingCardSizing, LayoutAndStyleResolutionMarkTheCardForRepaint)
{
    CardPanel world;
    auto card = world.AddCard();
    world.Settle();
    // Settling may leave the flag set, so it is cleared first; what is seen afterwards comes from
    // the event alone.
    card->ClearRepaintDirty();
    Platform::Ui::CustomStyleResolvedEvent resolved;
    world.panel.SendEvent(resolved, *card);
    EXPECT_TRUE(card->IsRepaintDirty());

    card->ClearRepaintDirty();
    Platform::Ui::GeometryChangedEvent moved;
    moved.NewRect = {0, 0, 40, 10};
    // The event goes to the label, yet the card must repaint, because the card itself draws the
    // corner mark and places it from the label's bottom edge.
    world.panel.SendEvent(moved, card->RankLabel());
    EXPECT_TRUE(card->IsRepaintDirty()) << "the corner mark follows the rank label";
}

} // namespace
} // namespace Casino::Games::Table
