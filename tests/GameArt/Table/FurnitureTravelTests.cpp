/*
 * Checks how CardTravel holds a card at a source point, or at a shoe's mouth, and then releases it
 * to its resting place. The Flights fixture builds a felt with a shoe and a row holding one card,
 * and settles it so the card has a layout. A test starts a flight, steps the panel's clock up to
 * or past the delay, and reads the is-travelling class, the card's offset and rotation, and the
 * recorded shots.
 */
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/FurnitureTestKit.h"
#include "GameArt/Table/TableShoeElement.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace Casino::Games::Table {
namespace {

using namespace FurnitureTest;
using Platform::Ui::Element;
using Platform::Ui::Vec2;

// The row lies far below and to the left of the shoe, so waiting at the mouth and being at rest
// cannot be confused within the 2px tolerances used below. The card has no transition, so a
// released card lands in one pass.
constexpr std::string_view kSheet = R"(
.felt { position: absolute; left: 20px; top: 40px; width: 360px; height: 500px; }
.table-shoe { position: absolute; left: 280px; top: 10px; width: 60px; height: 50px; }
.row { position: absolute; left: 40px; top: 300px; width: 280px; height: 80px; flex-direction: row; }
.card { width: 40px; height: 56px; }
)";

class Flights : public ::testing::Test
{
protected:
    Flights() : table(kSheet)
    {
        felt = table.Add("felt");
        shoe = TableShoeElement::In(felt.get());
        row = table.Add("row", felt.get());
        card = table.Add("card", row.get());
        table.Settle();
    }

    // The translation is relative to the card's own place in the row, so zero on both axes means
    // it is at rest.
    [[nodiscard]] Vec2 Offset() const { return card->Resolved().Translate(); }

    // Declared before the panel, so it is built first and destroyed last: the audio service is
    // still armed while the panel and its elements go away.
    ArmedSound sound;
    TablePanel table;
    std::shared_ptr<Element> felt, row, card;
    std::shared_ptr<TableShoeElement> shoe;
};

TEST_F(Flights, WithoutAShoeNothingMovesOrSounds)
{
    CardTravel::FromShoe(card.get(), nullptr, 5);
    table.UpdateAt(table.Now() + 10);
    EXPECT_FALSE(card->HasClass("is-travelling"));
    EXPECT_FLOAT_EQ(Offset().X, 0.0f);
    EXPECT_TRUE(sound.backend->Shots.empty());
}

TEST_F(Flights, MissingElementOrSourceDoesNothing)
{
    // The first call lacks the element, the second has an empty source function. The update to 5
    // ms lies past both 1 ms delays, so a flight started by mistake would show.
    CardTravel::FromPoint(
        nullptr,
        [] {
            return Vec2{1, 1};
        },
        1, 0, 1);
    CardTravel::FromPoint(card.get(), {}, 1, 0, 1);
    table.UpdateAt(table.Now() + 5);
    EXPECT_FALSE(card->HasClass("is-travelling"));
    EXPECT_TRUE(sound.backend->Shots.empty());
}

TEST_F(Flights, FromTheShoeTheCardWaitsAtTheMouthTiltedThenFlies)
{
    const Vec2 mouth = shoe->MouthWorld();
    CardTravel::FromShoe(card.get(), shoe.get(), 30);
    EXPECT_TRUE(card->HasClass("is-travelling"));
    table.Settle(1);
    const auto centre = card->WorldBound().Center();
    EXPECT_NEAR(centre.X, mouth.X, 2.0f) << "the tilt turns the box, its centre stays";
    EXPECT_NEAR(centre.Y, mouth.Y, 2.0f);
    EXPECT_FLOAT_EQ(card->Resolved().Rotate(), -13.0f);

    // 29 ms and then 1 more reach the 30 ms delay exactly, which tests the release on both sides
    // of its boundary.
    table.UpdateAt(table.Now() + 29);
    EXPECT_TRUE(card->HasClass("is-travelling")) << "the delay is not over";
    EXPECT_TRUE(sound.backend->Shots.empty());

    table.UpdateAt(table.Now() + 1);
    EXPECT_FALSE(card->HasClass("is-travelling"));
    EXPECT_TRUE(shoe->HasClass("is-feeding")) << "the shoe pulses at release";
    ASSERT_EQ(sound.backend->Shots.size(), 1U);
    EXPECT_FLOAT_EQ(sound.backend->Shots[0].Volume, 0.22f);
    table.Settle(1);
    EXPECT_FLOAT_EQ(Offset().X, 0.0f);
    EXPECT_FLOAT_EQ(Offset().Y, 0.0f);
    EXPECT_FLOAT_EQ(card->Resolved().Rotate(), 0.0f);
    table.UpdateAt(table.Now() + 1);
    EXPECT_FALSE(shoe->HasClass("is-feeding"));
}

TEST_F(Flights, ACardWithoutLayoutIsThrownOnItsFirstLayout)
{
    auto fresh = std::make_shared<Element>();
    fresh->AddClass("card");
    row->Add(fresh);
    int asked = 0;
    CardTravel::FromPoint(
        fresh.get(),
        [&asked] {
            ++asked;
            return Vec2{30, 60};
        },
        5, 8, 0.5f);
    EXPECT_TRUE(fresh->HasClass("is-travelling"));
    EXPECT_EQ(asked, 0) << "not thrown before it has a layout";
    // The card needs one pass to get a layout, which triggers the throw, and another for the
    // offset to show in its bounds.
    table.Settle(2);
    EXPECT_EQ(asked, 1) << "thrown once, on its first layout change";
    const auto centre = fresh->WorldBound().Center();
    EXPECT_NEAR(centre.X, 30.0f, 2.0f);
    EXPECT_NEAR(centre.Y, 60.0f, 2.0f);
    table.UpdateAt(table.Now() + 5);
    EXPECT_FALSE(fresh->HasClass("is-travelling"));
    table.Settle(2);
    EXPECT_EQ(asked, 1) << "later layouts do not throw again";
}

TEST_F(Flights, ASourceThatCannotBeFoundSendsItStraightToRest)
{
    struct Row
    {
        const char* why;
        std::function<Vec2()> source;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        {"not a number",
         [nan] {
             return Vec2{nan, 10};
         }},
        {"the source fails", []() -> Vec2 { throw std::runtime_error("gone"); }},
    };
    for (const Row& r : rows) {
        sound.backend->Shots.clear();
        // The 50 ms delay is dropped: the class is gone and the one sound has played before any
        // further update.
        CardTravel::FromPoint(card.get(), r.source, 50, 10, 0.3f);
        EXPECT_FALSE(card->HasClass("is-travelling")) << r.why;
        ASSERT_EQ(sound.backend->Shots.size(), 1U) << r.why;
        EXPECT_FLOAT_EQ(sound.backend->Shots[0].Volume, 0.3f) << r.why;
        table.Settle(1);
        EXPECT_FLOAT_EQ(Offset().X, 0.0f) << r.why;
    }
}

} // namespace
} // namespace Casino::Games::Table
