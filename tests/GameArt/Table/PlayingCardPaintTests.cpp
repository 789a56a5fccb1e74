/*
 * Checks the draw commands a PlayingCardElement paints: the back's frame and diamonds, the face's
 * corner mark and pips, and the suit and pip helpers called directly. The card tests record a card
 * from a CardPanel into a DrawList and compare command counts, kinds, colours and path points.
 * Exact places are read from the first point of a diamond's path, so the position tests use
 * diamonds. The expected numbers belong to a card of 100 by 140 px.
 */
#include "GameArt/Table/PlayingCardElement.h"

#include "Platform/Ui/Controls/Label.h"
#include "PlayingCardTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Games::Table {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;
using Testing::CardPanel;
using Testing::Rgb;

// count_if returns a signed number; the cast lets the result be compared with unsigned sizes.
size_t CountOf(const DrawList& list, DrawKind kind)
{
    return static_cast<size_t>(std::count_if(list.Commands.begin(), list.Commands.end(),
                                             [kind](const auto& c) { return c.Kind == kind; }));
}

// A diamond's path starts at its top point (cx, cy - r).
Vec2 DiamondTop(const Platform::Ui::DrawCommand& command)
{
    // The path must not be empty. The mark's centre lies one radius below this point, which is why
    // the expected Y values below subtract a radius.
    return command.Path.front().P0;
}

TEST(PlayingCardPaint, TheBackIsAFrameAndFifteenDiamondsInTheTint)
{
    CardPanel world;
    auto card = world.AddCard();
    world.Settle();
    const DrawList list = CardPanel::Record(*card);
    // One frame plus 3 columns of 5 diamonds. This is an ASSERT because the lines below index into
    // the list.
    ASSERT_EQ(list.Commands.size(), 16u);
    const auto& frame = list.Commands.front();
    EXPECT_EQ(frame.Kind, DrawKind::Stroke);
    EXPECT_EQ(frame.State.StrokeColor, Rgb(0x40, 0x50, 0x60));
    EXPECT_FLOAT_EQ(frame.State.LineWidth, 2.0f); // 0.02 of 100 px
    EXPECT_EQ(frame.State.Join, Platform::Ui::LineJoin::Round);
    EXPECT_EQ(frame.State.Cap, Platform::Ui::LineCap::Round);
    EXPECT_EQ(frame.Path.front().P0, (Vec2{10, 10})) << "inset by a tenth of the width on every side";
    EXPECT_EQ(CountOf(list, DrawKind::Fill), 15u);
    // First diamond: column 0, row 0 of the 80 x 120 field inside the frame.
    const Vec2 top = DiamondTop(list.Commands[1]);
    // Diamonds sit at the centres of cells 80/3 wide and 24 high. The first centre is about
    // (23.33, 22), so with radius 9 its top is at Y 13.
    EXPECT_NEAR(top.X, 10 + 80 * 0.5f / 3, 1e-3);
    EXPECT_NEAR(top.Y, 10 + 120 * 0.5f / 5 - 9, 1e-3);
    EXPECT_EQ(list.Commands[1].State.FillColor, Rgb(0x40, 0x50, 0x60));
    // Last diamond: column 2, row 4.
    const Vec2 last = DiamondTop(list.Commands.back());
    // The same sum for the last cell gives a centre of about (76.67, 118) and a top at Y 109.
    EXPECT_NEAR(last.X, 10 + 80 * 2.5f / 3, 1e-3);
    EXPECT_NEAR(last.Y, 10 + 120 * 4.5f / 5 - 9, 1e-3);
}

TEST(PlayingCardPaint, TheFaceDrawsOneCornerMarkPlusItsRanksPips)
{
    struct Row
    {
        Card card;
        size_t fills;
        const char* why;
    };
    // Ranks 2 to 10 need one fill per pip plus the corner, so a seven takes 8. Ace and court cards
    // have a single large mark in place of pips, hence 2.
    const Row rows[] = {
        {{1, CardSuit::Spades}, 2, "corner and the big ace pip"},
        {{2, CardSuit::Hearts}, 3, ""},
        {{3, CardSuit::Clubs}, 4, ""},
        {{7, CardSuit::Diamonds}, 8, ""},
        {{10, CardSuit::Spades}, 11, ""},
        {{11, CardSuit::Hearts}, 2, "corner and the court mark"},
        {{13, CardSuit::Clubs}, 2, ""},
    };
    CardPanel world;
    auto card = world.AddCard();
    for (const Row& row : rows) {
        card->Set(row.card, false);
        world.Settle();
        const DrawList list = CardPanel::Record(*card);
        // The total and the number of fills must both equal the expected count, which rules out a
        // stray stroke such as the back's frame.
        EXPECT_EQ(list.Commands.size(), row.fills) << row.card.Describe() << " " << row.why;
        EXPECT_EQ(CountOf(list, DrawKind::Fill), row.fills) << row.card.Describe();
        const auto ink = row.card.IsRed() ? Rgb(0xc0, 0x10, 0x20) : Rgb(0x10, 0x20, 0x30);
        for (const auto& command : list.Commands) {
            EXPECT_EQ(command.State.FillColor, ink) << row.card.Describe() << ": marks take the text colour";
            EXPECT_EQ(command.State.StrokeColor, ink) << row.card.Describe();
        }
    }
}

TEST(PlayingCardPaint, MarksSitWhereTheProportionsPutThem)
{
    CardPanel world;
    auto card = world.AddCard();
    card->Set({2, CardSuit::Diamonds}, false);
    world.Settle();
    // Read from the layout instead of written as a number, since the label's height depends on its
    // text; the corner mark is then checked relative to it.
    const float labelBottom = card->RankLabel().Layout().Bottom();
    ASSERT_GT(labelBottom, 0) << "the rank label has a layout";
    const DrawList list = CardPanel::Record(*card);
    ASSERT_EQ(list.Commands.size(), 3u);
    // Corner: radius 5, centre 15.5 from the left, 4.5 below the label.
    EXPECT_NEAR(DiamondTop(list.Commands[0]).X, 15.5f, 1e-3);
    // The centre is 4.5 below the label and the radius is 5, so the tip ends 0.5 above the label's
    // bottom edge.
    EXPECT_NEAR(DiamondTop(list.Commands[0]).Y, labelBottom + 4.5f - 5, 1e-3);
    // Pips of the two: (0.5, 0) and (0.5, 1) in the field 0.32..0.68 x 0.30..0.86, radius 8.5.
    EXPECT_NEAR(DiamondTop(list.Commands[1]).X, 50, 1e-3);
    // The upper pip's centre is at 0.30 of 140, which is 42, so its tip is at 33.5. The lower
    // one's is at 120.4, with its tip at 111.9.
    EXPECT_NEAR(DiamondTop(list.Commands[1]).Y, 140 * 0.30f - 8.5f, 1e-3);
    EXPECT_NEAR(DiamondTop(list.Commands[2]).Y, 140 * 0.86f - 8.5f, 1e-3);

    // Only the card's value changes here; the box stays 100 by 140, so recording works without
    // another settle.
    card->Set({12, CardSuit::Diamonds}, false);
    const DrawList court = CardPanel::Record(*card);
    ASSERT_EQ(court.Commands.size(), 2u);
    EXPECT_NEAR(DiamondTop(court.Commands[1]).X, 50, 1e-3);
    // The court mark has its centre at 109.2 and a radius of 15, so its tip is at 94.2.
    EXPECT_NEAR(DiamondTop(court.Commands[1]).Y, 140 * 0.78f - 15, 1e-3);

    card->Set({1, CardSuit::Diamonds}, false);
    const DrawList ace = CardPanel::Record(*card);
    ASSERT_EQ(ace.Commands.size(), 2u);
    // The ace's pip is centred at half the height, 70, with a radius of 26, which puts its tip at
    // 44.
    EXPECT_NEAR(DiamondTop(ace.Commands[1]).Y, 70 - 26, 1e-3);
}

TEST(PlayingCardPaint, TheCornerMarkFallsBackBelowTheTopWithoutALabelLayout)
{
    CardPanel world;
    auto card = world.AddCard();
    card->Set({4, CardSuit::Diamonds}, false);
    world.Settle();
    // Overwritten after settling and recorded at once, because another layout pass would give the
    // label its real box back.
    card->RankLabel().SetLayout({0, 0, 0, 0}); // as before the label was laid out
    const DrawList list = CardPanel::Record(*card);
    ASSERT_FALSE(list.Commands.empty());
    // With no label to hang from, the centre falls to 0.26 of the height: 36.4, with the tip at
    // 31.4.
    EXPECT_NEAR(DiamondTop(list.Commands[0]).Y, 0.26f * 140 - 5, 1e-3);
}

TEST(PlayingCardPaint, NothingIsDrawnWhileTheBoxIsEmptyOrTheInkIsClear)
{
    struct Row
    {
        const char* extraClass;
        bool faceUp;
        bool settle;
        size_t commands;
        const char* why;
    };
    // The last two rows are the counterpart of the clear-ink rows: each side still paints in full
    // when the other side's colour is clear. The two of spades gives its corner and two pips, 3
    // commands, and the back its usual 16.
    const Row rows[] = {
        {nullptr, false, false, 0, "before the first layout"},
        {"empty", false, true, 0, "a zero-width back"},
        {"empty", true, true, 0, "a zero-width face"},
        {"no-back", false, true, 0, "the back's tint has no alpha"},
        {"no-ink", true, true, 0, "the face's text colour has no alpha"},
        {"no-back", true, true, 3, "the face does not read the tint"},
        {"no-ink", false, true, 16, "the back does not read the text colour"},
    };
    for (const Row& row : rows) {
        CardPanel world;
        auto card = world.AddCard();
        if (row.extraClass != nullptr) card->AddClass(row.extraClass);
        if (row.faceUp) card->Set({2, CardSuit::Spades}, false);
        // Without this step the card has no layout yet, which is the first row's case.
        if (row.settle) world.Settle();
        EXPECT_EQ(CardPanel::Record(*card).Commands.size(), row.commands) << row.why;
    }
}

TEST(PlayingCardSuits, DrawSuitFillsOnePathInTheInkOrNothing)
{
    struct Row
    {
        CardSuit suit;
        float radius;
        size_t arcs;
        size_t cubics;
        size_t closes;
        const char* why;
    };
    // Closes count the closed outlines within one path: a spade has its lobes and a stem, a club
    // three circles and a stem.
    const Row rows[] = {
        {CardSuit::Diamonds, 10, 0, 0, 1, ""},
        {CardSuit::Hearts, 10, 0, 2, 1, ""},
        {CardSuit::Spades, 10, 0, 2, 2, "the lobes and the stem"},
        {CardSuit::Clubs, 10, 3, 0, 4, "three circles and the stem"},
    };
    const auto ink = Rgb(1, 2, 3);
    for (const Row& row : rows) {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        PlayingCardElement::DrawSuit(painter, row.suit, {50, 50}, row.radius, ink);
        ASSERT_EQ(list.Commands.size(), 1u) << static_cast<int>(row.suit);
        const auto& path = list.Commands[0].Path;
        const auto count = [&path](PathVerb verb) {
            return static_cast<size_t>(
                std::count_if(path.begin(), path.end(), [verb](const auto& s) { return s.Verb == verb; }));
        };
        EXPECT_EQ(list.Commands[0].Kind, DrawKind::Fill);
        // The outlines of one mark can overlap. The non-zero rule fills outlines wound the same
        // way as one solid shape, where even-odd would leave holes in the overlap.
        EXPECT_EQ(list.Commands[0].Rule, Platform::Ui::FillRule::NonZero);
        EXPECT_EQ(list.Commands[0].State.FillColor, ink);
        EXPECT_EQ(list.Commands[0].State.StrokeColor, ink);
        EXPECT_EQ(count(PathVerb::Arc), row.arcs) << static_cast<int>(row.suit) << row.why;
        EXPECT_EQ(count(PathVerb::CubicTo), row.cubics) << static_cast<int>(row.suit);
        EXPECT_EQ(count(PathVerb::Close), row.closes) << static_cast<int>(row.suit) << row.why;
        // The bound of 11 is 1.1 times the radius of 10, which leaves room for a reach of 10.6.
        // Arc and curve segments are skipped.
        for (const auto& segment : path) {
            if (segment.Verb != PathVerb::MoveTo && segment.Verb != PathVerb::LineTo) continue;
            // The club's side lobes reach 1.06 r.
            EXPECT_LE(std::abs(segment.P0.X - 50), 11.0f) << static_cast<int>(row.suit);
            EXPECT_LE(std::abs(segment.P0.Y - 50), 11.0f)
                << static_cast<int>(row.suit) << ": within the mark";
        }
    }

    // Run on the spot; the path is returned by value because the list it came from ends with the
    // lambda. at(0) throws if nothing was drawn.
    const auto diamond = [&] {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        PlayingCardElement::DrawSuit(painter, CardSuit::Diamonds, {50, 50}, 10, ink);
        return list.Commands.at(0).Path;
    }();
    // Four corners and the close. The diamond is narrower than it is tall: with radius 10 it
    // reaches 10 up and down but 7.2 to each side.
    ASSERT_EQ(diamond.size(), 5u);
    EXPECT_EQ(diamond[0].P0, (Vec2{50, 40}));
    EXPECT_NEAR(diamond[1].P0.X, 57.2f, 1e-4);
    EXPECT_EQ(diamond[2].P0, (Vec2{50, 60}));
    EXPECT_NEAR(diamond[3].P0.X, 42.8f, 1e-4);

    struct Nothing
    {
        CardSuit suit;
        float radius;
    };
    // Covers a zero and a negative radius, a suit of None, a value outside the enum, and NaN. NaN
    // compares false with everything, so a check for radius <= 0 alone would let it through.
    for (const Nothing row : {Nothing{CardSuit::Hearts, 0}, Nothing{CardSuit::Hearts, -3},
                              Nothing{CardSuit::None, 10}, Nothing{static_cast<CardSuit>(7), 10},
                              Nothing{CardSuit::Clubs, std::numeric_limits<float>::quiet_NaN()}}) {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        // A colour unlike the ink, so a fill colour changed by the call would show below.
        painter.SetFillColor(Rgb(9, 9, 9));
        PlayingCardElement::DrawSuit(painter, row.suit, {50, 50}, row.radius, ink);
        EXPECT_TRUE(list.Commands.empty()) << static_cast<int>(row.suit) << " r=" << row.radius;
        EXPECT_EQ(painter.FillColor(), Rgb(9, 9, 9)) << "the painter is left as it was";
    }
}

TEST(PlayingCardSuits, PipsForGivesEachNumberRankItsPointsInTheUnitSquare)
{
    // Aces and court cards get an empty list because they carry one large mark; ranks outside 1 to
    // 13 give an empty list as well.
    for (const int rank : {-1, 0, 1, 11, 12, 13, 14})
        EXPECT_TRUE(PlayingCardElement::PipsFor(rank).empty()) << rank;
    for (int rank = 2; rank <= 10; ++rank) {
        const auto pips = PlayingCardElement::PipsFor(rank);
        ASSERT_EQ(pips.size(), static_cast<size_t>(rank)) << rank;
        for (const Vec2 p : pips) {
            EXPECT_TRUE(p.X >= 0 && p.X <= 1 && p.Y >= 0 && p.Y <= 1) << rank;
        }
        // The points are fractions of the pip field, with Y 0 at its top and Y 1 at its bottom, so
        // the order runs from the top row to the bottom one.
        EXPECT_EQ(pips.front().Y, 0) << rank << ": the field's top row comes first";
        EXPECT_EQ(pips.back().Y, 1) << rank;
    }
    const auto seven = PlayingCardElement::PipsFor(7);
    // The seven's odd pip sits a quarter of the way down the field. With the field from 0.30 to
    // 0.86 of a 140px card, that is 0.44 of the height, or 61.6.
    EXPECT_EQ(seven[2], (Vec2{0.5f, 0.25f}));
    const auto ten = PlayingCardElement::PipsFor(10);
    // The ten's two middle pips mirror each other, since 0.17 and 0.83 add up to 1.
    EXPECT_EQ(ten[2], (Vec2{0.5f, 0.17f}));
    EXPECT_EQ(ten[7], (Vec2{0.5f, 0.83f}));
}

} // namespace
} // namespace Casino::Games::Table
