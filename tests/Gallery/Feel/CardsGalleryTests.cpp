/*
 * Opens the cards section once per test, steps it to 2000 ms and renders it, then checks the card
 * elements' boxes and painted pixels. Tests reach the cards through their row's name and rely on
 * the order within a row, so reordering cards in the gallery changes what each index means. Sizes
 * come from the layout, lift and turn from the world bounds, and colours from sampled points
 * compared within a tolerance.
 */
#include "Gallery/Feel/GalleryCards.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameArt/Table/PlayingCardElement.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Casino::Games::Table {
namespace {

using Gallery::ScreenKit::Describe;

constexpr Gallery::ScreenKit::ColourNear Near{0.06f}; // anti-aliasing and premultiplied rounding
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The theme's card colours.
const Platform::Ui::Color kFace = Platform::Ui::Color::Rgba8(0xfb, 0xf8, 0xf1);
const Platform::Ui::Color kBack = Platform::Ui::Color::Rgba8(0x7a, 0x1d, 0x2c);
const Platform::Ui::Color kRed = Platform::Ui::Color::Rgba8(0xc8, 0x1e, 0x32);
const Platform::Ui::Color kBlack = Platform::Ui::Color::Rgba8(0x14, 0x16, 0x1c);

// The cards gallery section in the house theme, rendered at 720 x 1280.
class CardsGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The guard's scope covers opening the section and the five updates at 0, 500, 1000,
            // 1500 and 2000 ms; it ends before the render and the save.
            const Gallery::ScreenKit::FailOnLog loading;
            const auto* section =
                _screen.OpenSection("UI/FeelGallery/Cards", "gallery-cards", Gallery::BuildCards);
            ASSERT_NE(section, nullptr);
            for (int64_t now = 0; now <= 2000; now += 500)
                _screen.UpdateAt(now);
        }
        _screen.Render();
        _screen.Save("cards-gallery.png");
    }

    std::vector<PlayingCardElement*> CardsIn(std::string_view row)
    {
        // An unknown row gives an empty list, so a renamed row shows up as a failed count and not
        // as a null dereference.
        auto* element = _screen.Root().Q(row);
        return element != nullptr ? element->Query<PlayingCardElement>() : std::vector<PlayingCardElement*>{};
    }

    // A point of the card given as fractions of its box.
    Platform::Ui::Color At(const PlayingCardElement& card, float u, float v) const
    {
        return _screen.At(card, u, v);
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
};

TEST_F(CardsGallery, EveryRowHoldsItsCardsAtTheirSizes)
{
    EXPECT_EQ(CardsIn("cards-face-up").size(), 8u);
    EXPECT_EQ(CardsIn("cards-face-down").size(), 4u);
    EXPECT_EQ(CardsIn("cards-reveal").size(), 3u);
    const auto sizes = CardsIn("cards-sizes");
    // Fatal, because the loop below indexes the four widths by card position.
    ASSERT_EQ(sizes.size(), 4u);
    const float widths[] = {30, 44, 60, 76};
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_NEAR(sizes[i]->Layout().Width, widths[i], 0.01) << i;
        // Height follows width at 1.4: a 30 px card is 42 px high and a 76 px one 106.4 px.
        EXPECT_NEAR(sizes[i]->Layout().Height, widths[i] * 1.4f, 0.01) << i;
    }
    const auto limited = CardsIn("cards-limited");
    ASSERT_EQ(limited.size(), 2u);
    EXPECT_NEAR(limited[0]->Layout().Height, 50, 0.01) << "a 50 px row limits a large card";
    // The limited height drives the width back through the same ratio: 50 / 1.4 is about 35.7 px.
    EXPECT_NEAR(limited[0]->Layout().Width, 50 / 1.4f, 0.01);
}

TEST_F(CardsGallery, FacesAreIvoryWithTheirSuitInksAndBacksAreWine)
{
    const auto faceUp = CardsIn("cards-face-up");
    ASSERT_GE(faceUp.size(), 2u);
    EXPECT_TRUE(Near(At(*faceUp[0], 0.85f, 0.12f), kFace)) << Describe(At(*faceUp[0], 0.85f, 0.12f));
    EXPECT_TRUE(Near(At(*faceUp[0], 0.5f, 0.5f), kBlack))
        << "the ace of spades' pip " << Describe(At(*faceUp[0], 0.5f, 0.5f));
    const auto sizes = CardsIn("cards-sizes");
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_TRUE(Near(At(*sizes[3], 0.5f, 0.5f), kRed))
        << "the ace of hearts' pip " << Describe(At(*sizes[3], 0.5f, 0.5f));

    const auto backs = CardsIn("cards-face-down");
    ASSERT_FALSE(backs.empty());
    // At 6% of the width the probe lies in the margin outside the frame, which starts at 10%, so
    // it reads the plain back colour.
    EXPECT_TRUE(Near(At(*backs[0], 0.06f, 0.5f), kBack)) << Describe(At(*backs[0], 0.06f, 0.5f));
    // The frame is inset by a tenth of the width on every side, the top one included.
    const float frameTop = 0.1f / PlayingCardElement::Aspect;
    // The vertical fraction counts in card heights, so the inset of a tenth of the width is
    // divided by the height-to-width ratio; at 1.4 that is about 0.071.
    EXPECT_FALSE(Near(At(*backs[0], 0.5f, frameTop), kBack)) << "the frame is drawn in the lattice ink";
}

TEST_F(CardsGallery, TheRevealRowShowsALiftedBackATurningBackAndTheFace)
{
    const auto reveal = CardsIn("cards-reveal");
    ASSERT_EQ(reveal.size(), 3u);
    EXPECT_TRUE(reveal[0]->HasClass("is-charging"));
    // Y grows downwards, so the smaller Y is the higher card.
    EXPECT_LT(reveal[0]->WorldBound().Y, reveal[2]->WorldBound().Y) << "the charging card is lifted";
    EXPECT_LT(reveal[1]->WorldBound().Width, reveal[2]->WorldBound().Width * 0.6f)
        << "the turning card is narrowed";
    EXPECT_FALSE(reveal[2]->FaceDown());
}

} // namespace
} // namespace Casino::Games::Table
