/*
 * Compares two copies of each game's screen, one plain and one dressed, laid out in the same
 * gallery section. The fixture opens the section, runs it for a short while and leaves the last
 * frame on the surface. One test reads the element tree and expects the dress on one copy and no
 * trace of it on the other; the second reads pixels along the left edge of both stages. Both loop
 * over the same table of games, so a game added there is tested without a new test.
 */
#include "Gallery/Feel/GalleryGameDress.h"

#include "Feel/Dress/ControlGloss.h"
#include "Feel/Dress/GameDress.h"
#include "Feel/Dress/GameRibbon.h"
#include "Feel/Dress/StageFrame.h"
#include "Feel/Motion/CoinShower.h"
#include "Gallery/Feel/GalleryScreenKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Client::Feel {
namespace {

using Gallery::kDressedGames;
using Gallery::kGameScreenName;
using Platform::Ui::Element;

constexpr int kWidth = 720;
constexpr int kHeight = 900;
constexpr int64_t kFrameMs = 16;

// The game-dress gallery section in the house theme, stepped on a manual clock and rendered.
class GameDressGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Gallery::ScreenKit::FailOnLog loading;
        _section =
            _screen.OpenSection("UI/FeelGallery/GameDress", "gallery-game-dress", Gallery::BuildGameDress);
        ASSERT_NE(_section, nullptr);
        // Twenty frames of 16 ms move the clock on by 320 ms. Each is rendered, so the pixel
        // probes read the last one. The log guard lives until SetUp returns and covers these
        // frames too.
        for (int i = 0; i < 20; ++i)
            _screen.Frame(kFrameMs);
    }
    // Looks up the copy first and the game screen inside it second: the screen's name is the same
    // in both copies, so a search from the section could not tell them apart.
    Element* ScreenOf(std::string_view copy) { return _section->Q(copy)->Q(kGameScreenName); }
    // The screen's own title label ("rocket__title", "dice__title").
    static Element* Title(Element& screen)
    {
        const auto titles = screen.QueryByClassSuffix(GameDress::TitleSuffix);
        return titles.empty() ? nullptr : titles.front();
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
    Element* _section = nullptr;
};

// The dressed copy of each game carries the whole common dress; the copy beside it none of it.
TEST_F(GameDressGallery, OnlyTheDressedCopyCarriesRibbonFrameGlossAndShower)
{
    _screen.Save("game-dress-gallery.png");
    for (const auto& game : kDressedGames) {
        Element* plain = ScreenOf(game.Plain);
        Element* dressed = ScreenOf(game.Dressed);
        ASSERT_NE(plain, nullptr) << game.Plain;
        ASSERT_NE(dressed, nullptr) << game.Dressed;

        EXPECT_EQ(dressed->Query<GameRibbon>().size(), 1u) << game.Dressed;
        EXPECT_EQ(dressed->Query<StageFrame>().size(), 1u) << game.Dressed;
        EXPECT_GE(dressed->QueryByClass(ControlGloss::GlossedClass).size(), 3u) << game.Dressed;
        EXPECT_NE(dressed->Q<Element>({}, CoinShower::LayerClass), nullptr) << game.Dressed;
        Element* title = Title(*dressed);
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->HasClass(GameDress::DressedTitleClass));
        // The label stays in the tree and is only hidden, which is why it can still be found here.
        EXPECT_EQ(title->Computed().Display, Platform::Ui::Display::None) << "the ribbon carries the title";

        EXPECT_TRUE(plain->Query<GameRibbon>().empty()) << game.Plain;
        EXPECT_TRUE(plain->Query<StageFrame>().empty()) << game.Plain;
        EXPECT_TRUE(plain->QueryByClass(ControlGloss::GlossedClass).empty()) << game.Plain;
        EXPECT_EQ(plain->Q<Element>({}, CoinShower::LayerClass), nullptr) << game.Plain;
        ASSERT_NE(Title(*plain), nullptr);
        EXPECT_FALSE(Title(*plain)->HasClass(GameDress::DressedTitleClass));
        EXPECT_NE(Title(*plain)->Computed().Display, Platform::Ui::Display::None);

        // Dressing keeps the screen's size, so the two copies stand level side by side.
        EXPECT_EQ(dressed->Layout().Height, plain->Layout().Height) << game.Dressed;
    }
}

// The stage frame paints over the dressed stage's edge; the plain stage's edge shows its cloth.
TEST_F(GameDressGallery, TheFrameLinesTheDressedStage)
{
    for (const auto& game : kDressedGames) {
        const Element* plainStage = ScreenOf(game.Plain)->Q<Element>({}, GameDress::StageClass);
        const Element* dressedStage = ScreenOf(game.Dressed)->Q<Element>({}, GameDress::StageClass);
        ASSERT_NE(plainStage, nullptr);
        ASSERT_NE(dressedStage, nullptr);
        int differing = 0;
        for (const float v : {0.3f, 0.5f, 0.7f}) {
            const auto a = _screen.At(*plainStage, 0.02f, v);
            const auto b = _screen.At(*dressedStage, 0.02f, v);
            // The three channel differences are summed before the comparison. Channels off by 0.06
            // each give 0.18 and count as different; 0.04 each give 0.12 and do not.
            differing += std::fabs(a.R - b.R) + std::fabs(a.G - b.G) + std::fabs(a.B - b.B) > 0.15f ? 1 : 0;
        }
        // Two of the three heights are enough, so one point where both copies happen to look alike
        // does not fail the test.
        EXPECT_GE(differing, 2) << game.Dressed << ": no frame line along the stage's left edge";
    }
}

} // namespace
} // namespace Casino::Client::Feel
