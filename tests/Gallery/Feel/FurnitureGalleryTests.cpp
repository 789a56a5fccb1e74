/*
 * Checks the card-table gallery section from two sides: the element tree for which pieces are
 * there, and the rendered pixels for how they look. The fixture opens the section on its own
 * screen, dresses it, steps the clock to 2000 ms and renders once, so the colour probes all read
 * that one still picture. A probe point is either a fraction of an element's box or an offset in
 * pixels from its edge. Colours are compared through a tolerance, and a mismatch prints the colour
 * found.
 */
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Gallery/Feel/GalleryTable.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Shared/PattiGlossElement.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/TableShoeElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace Casino::Games::Table {
namespace {

using Gallery::ScreenKit::Describe;

// Anti-aliasing, the lamp's mix and premultiplied rounding.
constexpr Gallery::ScreenKit::ColourNear Near{0.08f};
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The card-table section in the house theme, rendered at 720 x 1280.
class TableGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The inner braces end this guard before the render: lines logged while the section is
            // opened, dressed and updated fail the test, those logged by Render or Save do not.
            const Gallery::ScreenKit::FailOnLog loading;
            // A second dressing that added its own pieces would double the counts tested below,
            // giving 14 seat spots in place of 7, for example.
            const auto dressTwice = [](Platform::Ui::Element& root) {
                Gallery::BuildTable(root);
                Gallery::BuildTable(root); // dressing twice changes nothing
            };
            const auto* section = _screen.OpenSection("UI/FeelGallery/Table", "gallery-table", dressTwice);
            ASSERT_NE(section, nullptr);
            // Five updates, at 0, 500, 1000, 1500 and 2000 ms. None of them paints, so the picture
            // shows the state at 2000 ms.
            for (int64_t now = 0; now <= 2000; now += 500)
                _screen.UpdateAt(now);
        }
        _screen.Render();
        _screen.Save("table-gallery.png");
    }

    // A missing name fails the test without ending it: the root stands in so that there is still
    // an element to return, and lookups chained on it then search the whole page.
    Platform::Ui::Element& Named(std::string_view name)
    {
        auto* element = _screen.Root().Q(name);
        EXPECT_NE(element, nullptr) << name;
        return element != nullptr ? *element : _screen.Root();
    }

    Platform::Ui::Color At(const Platform::Ui::Element& e, float u, float v) const
    {
        return _screen.At(e, u, v);
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
};

TEST_F(TableGallery, EveryPieceIsInItsPlaceOnce)
{
    auto& felt = Named("table-felt");
    EXPECT_EQ(felt.QueryExact<FeltArtElement>().size(), 1U);
    EXPECT_EQ(felt.QueryExact<TableShoeElement>().size(), 1U);
    EXPECT_EQ(felt.QueryExact<Cards::Dress::TableOrnamentElement>().size(), 1U);
    EXPECT_EQ(felt.QueryExact<SeatSpotElement>().size(), 7U);
    const auto stacks = felt.QueryExact<ChipStackElement>();
    // Fatal on a wrong size, because the next line indexes into the list.
    ASSERT_EQ(stacks.size(), 7U);
    EXPECT_EQ(stacks[2]->Chips(), 6);
    auto& dressed = Named("table-dressed");
    EXPECT_EQ(dressed.QueryExact<Cards::Dress::ControlGlossElement>().size(), 3U);
    EXPECT_EQ(Named("table-last-hand").QueryExact<PlayingCardElement>().size(), 3U)
        << "the bad code is dropped";
    auto& patti = Named("table-patti");
    EXPECT_EQ(patti.QueryExact<Shared::GildedRailElement>().size(), 1U);
    EXPECT_EQ(patti.QueryExact<Shared::PattiGlossElement>().size(), 5U);
}

TEST_F(TableGallery, TheFeltReadsAsClothUnderALampWithAWalnutRail)
{
    auto& felt = Named("table-felt");
    const auto feltColour = Platform::Ui::Color::Rgba8(0x0d, 0x5a, 0x3b);
    const auto lit = Platform::Ui::Color::Rgba8(0x17, 0x80, 0x5a);
    const auto rail = Platform::Ui::Color::Rgba8(0x3a, 0x22, 0x12);
    EXPECT_TRUE(Near(At(felt, 0.03f, 0.5f), feltColour))
        << "the cloth near the rail " << Describe(At(felt, 0.03f, 0.5f));
    EXPECT_TRUE(Near(At(felt, 0.5f, 0.36f), lit)) << "the lamp's pool " << Describe(At(felt, 0.5f, 0.36f));
    const auto box = felt.WorldBound();
    // Counted in pixels from the bottom edge, so the probe stays 4 px in however tall the felt is
    // laid out.
    const auto edge = _screen.Surface().ColorAt(static_cast<int>(box.X + box.Width / 2),
                                                static_cast<int>(box.Bottom() - 4));
    EXPECT_TRUE(Near(edge, rail)) << "the rail lip " << Describe(edge);
}

TEST_F(TableGallery, ChipsShowRedFacesAndTheShoeIsDark)
{
    auto* stack = Named("table-spot-2").Q<ChipStackElement>();
    ASSERT_NE(stack, nullptr);
    const auto red = Platform::Ui::Color::Rgba8(0xef, 0x55, 0x60);
    EXPECT_TRUE(Near(At(*stack, 0.5f, 0.2f), red)) << Describe(At(*stack, 0.5f, 0.2f));
    auto* shoe = Named("table-felt").Q<TableShoeElement>();
    ASSERT_NE(shoe, nullptr);
    const auto body = Platform::Ui::Color::Rgba8(0x1b, 0x1e, 0x26);
    EXPECT_TRUE(Near(At(*shoe, 0.5f, 0.65f), body)) << Describe(At(*shoe, 0.5f, 0.65f));
}

TEST_F(TableGallery, TheLitPattiRailIsGold)
{
    auto* rail = Named("table-patti").Q<Shared::GildedRailElement>();
    ASSERT_NE(rail, nullptr);
    EXPECT_TRUE(rail->Lit());
    const auto box = rail->WorldBound();
    // The outer rail runs band + gap = 12 px inside the box, 1.6 px wide.
    const auto gold = Platform::Ui::Color::Rgba8(0xff, 0xe2, 0x9a);
    // The closest pixel to gold on a short column across the line's bottom run.
    const int x = static_cast<int>(box.X + box.Width / 2);
    Platform::Ui::Color best{};
    float bestDistance = 1e9f;
    // Seven rows, 15 to 9 px above the bottom edge, centred on the line at 12 px: with the bottom
    // at 500 they are 485 to 491. A thin line can blend into its surroundings on a given row, so
    // the best row is judged, not a fixed one.
    for (int y = static_cast<int>(box.Bottom()) - 15; y <= static_cast<int>(box.Bottom()) - 9; ++y) {
        const auto c = _screen.Surface().ColorAt(x, y);
        const float d = std::fabs(c.R - gold.R) + std::fabs(c.G - gold.G) + std::fabs(c.B - gold.B);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    EXPECT_TRUE(Near(best, gold)) << Describe(best);
}

} // namespace
} // namespace Casino::Games::Table
