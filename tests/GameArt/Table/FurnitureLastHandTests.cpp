/*
 * Exercises the faded row of cards that shows the previous hand, from decoding to painting to
 * removal. Decode accepts a JSON array or several kinds of text lists and closes the gaps left by
 * bad entries, unlike Card::ParseAll, which keeps a placeholder for them. Paint first takes out
 * the cards already in the row and then appends ghosts, so it can be repeated; Sweep only takes
 * cards out. Both pick children by type, which is why a label in the same row survives.
 */
#include "GameArt/Table/LastHand.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Casino::Games::Table {
namespace {

using Net::JsonValue;

// Collects borrowed pointers in child order; the row owns the cards, so the result must not be
// used after a Paint or Sweep has replaced them. The exact type check comes first and is what
// makes the static_cast valid.
std::vector<PlayingCardElement*> CardsIn(const Platform::Ui::Element& row)
{
    std::vector<PlayingCardElement*> cards;
    for (const auto& c : row.Children())
        if (typeid(*c) == typeid(PlayingCardElement))
            cards.push_back(static_cast<PlayingCardElement*>(c.get()));
    return cards;
}

TEST(LastHandDecode, KeepsOnlyKnownCardsOfAJsonArray)
{
    struct Row
    {
        const char* json;
        std::vector<Card> expected;
        const char* why;
    };
    // Positions in the result do not match the input. In the first row four entries shrink to two,
    // and the king moves up directly behind the ace.
    const Row rows[] = {
        {R"(["As", {"rank": 13, "suit": "h"}, {"rank": 14, "suit": "h"}, 5])",
         {{1, CardSuit::Spades}, {13, CardSuit::Hearts}},
         "rank 14 and a bare number are dropped"},
        {R"(["Td", "zz", null, true, [], {"rank": 10, "suit": "c"}])",
         {{10, CardSuit::Diamonds}, {10, CardSuit::Clubs}},
         "bad codes, null, booleans and arrays are dropped"},
        {R"([{"rank": 12}, {"suit": "s"}, {"rank": "Q", "suit": "s"}, {"rank": 1, "suit": "x"}])",
         {},
         "objects without a rank or suit, or with an unknown suit letter"},
        {R"({"rank": 1, "suit": "s"})", {}, "an object is not a hand"},
        {R"("As")", {}, "a single code is not a hand"},
        {"null", {}, ""},
        {"[]", {}, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LastHand::Decode(JsonValue::Parse(row.json)), row.expected) << row.why;
}

TEST(LastHandDecode, KeepsOnlyKnownCardsOfTextCodes)
{
    // "1s" is dropped here because a text code must write the ace as A, whereas a JSON object with
    // rank 1 is accepted as an ace.
    const std::vector<std::string> codes{"Kc", "zz", "", "2h", "1s"};
    EXPECT_EQ(LastHand::Decode(codes), (std::vector<Card>{{13, CardSuit::Clubs}, {2, CardSuit::Hearts}}));
    const std::vector<std::optional<std::string>> maybe{std::nullopt, "qh", "Ax"};
    EXPECT_EQ(LastHand::Decode(maybe), (std::vector<Card>{{12, CardSuit::Hearts}}));
    EXPECT_TRUE(LastHand::Decode(std::span<const std::string>{}).empty());
}

TEST(LastHandPaint, ReplacesOnlyTheRowsCardsWithGhosts)
{
    auto row = std::make_shared<Platform::Ui::Element>();
    auto label = std::make_shared<Platform::Ui::Label>("last hand");
    // Old cards stand on both sides of the label, so the removal has to step over a child that
    // stays and carry on behind it.
    row->Add(std::make_shared<PlayingCardElement>());
    row->Add(label);
    row->Add(std::make_shared<PlayingCardElement>());

    // Paint is given an unknown card directly, without Decode filtering it out, to show that it
    // skips such cards itself: three entries give two ghosts.
    const std::vector<Card> hand{{1, CardSuit::Spades}, Card::Unknown, {12, CardSuit::Hearts}};
    LastHand::Paint(row.get(), hand, "pcard--sm");
    const auto cards = CardsIn(*row);
    ASSERT_EQ(cards.size(), 2U) << "the old cards went and the unknown card was skipped";
    EXPECT_EQ(row->ChildAt(0), label.get()) << "other children stay, and the ghosts come after them";
    const Card shown[] = {{1, CardSuit::Spades}, {12, CardSuit::Hearts}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Current(), shown[i]) << i;
        EXPECT_FALSE(cards[i]->FaceDown()) << i;
        for (const char* c : {"pcard--sm", "is-dimmed", "is-ghost"})
            EXPECT_TRUE(cards[i]->HasClass(c)) << i << c;
    }

    LastHand::Paint(row.get(), hand, "");
    EXPECT_EQ(CardsIn(*row).size(), 2U) << "painting again never piles up";
    EXPECT_FALSE(CardsIn(*row)[0]->HasClass("pcard--sm")) << "an empty size class adds none";

    // The clearing step runs even when there is nothing to add, so an empty hand leaves the label
    // as the only child.
    LastHand::Paint(row.get(), {}, "pcard--sm");
    EXPECT_TRUE(CardsIn(*row).empty()) << "an empty hand only clears";
    EXPECT_EQ(row->ChildCount(), 1U);

    LastHand::Paint(nullptr, hand, "pcard--sm"); // a missing row is left alone
}

TEST(LastHandSweep, TakesAwayTheDealtAndGhostCardsOfAnExampleHandAndNothingElse)
{
    constexpr std::array<std::string_view, 3> example{"Qh", "??", "9c"};
    const std::vector<Card> hand = LastHand::Decode(example);
    EXPECT_EQ(hand, (std::vector<Card>{{12, CardSuit::Hearts}, {9, CardSuit::Clubs}}));

    auto row = std::make_shared<Platform::Ui::Element>();
    auto label = std::make_shared<Platform::Ui::Label>("last hand");
    row->Add(label);
    LastHand::Paint(row.get(), hand);
    // A plain card joins the two ghosts, making three. Sweep must take it as well, so it cannot
    // rely on the ghost class to choose what to remove.
    row->Add(std::make_shared<PlayingCardElement>());
    ASSERT_EQ(CardsIn(*row).size(), 3U);

    LastHand::Sweep(row.get());
    EXPECT_TRUE(CardsIn(*row).empty());
    ASSERT_EQ(row->ChildCount(), 1U);
    EXPECT_EQ(row->ChildAt(0), label.get());
    LastHand::Sweep(nullptr); // a missing row is left alone
}

} // namespace
} // namespace Casino::Games::Table
