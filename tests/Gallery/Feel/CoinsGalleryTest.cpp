/*
 * Runs the coin shower on a manual clock and checks it mid-fall, by colour and across repeated
 * wins. Setup opens the section and steps it in 16 ms frames to the capture time, so each test
 * starts with the first shower under way. Tests then look the shower's layer and coins up afresh
 * from the game screen, and the last one keeps stepping the same clock to watch the coins go and
 * return.
 */
#include "Gallery/Feel/GalleryCoins.h"

#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/CoinShower.h"
#include "Gallery/Feel/GalleryScreenKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Client::Feel {
namespace {

using Gallery::ScreenKit::Describe;
using Platform::Ui::Element;

constexpr int kWidth = 720;
constexpr int kHeight = 560;
constexpr int64_t kFrameMs = 16;
// The gallery's capture time: the first max win's shower is under way.
constexpr int64_t kCaptureMs = 1500;
// The entry at index 3 is the max win's coin count, cast so that it compares with a vector's size.
constexpr std::size_t kMaxCoins = static_cast<std::size_t>(CoinShower::Coins[3]);

// The coin-shower gallery section in the house theme, stepped on a manual clock and rendered.
class CoinsGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            const Gallery::ScreenKit::FailOnLog loading;
            _section = _screen.OpenSection("UI/FeelGallery/Coins", "gallery-coins", Gallery::BuildCoins);
            ASSERT_NE(_section, nullptr);
        }
        // The celebration may log that this build has no haptics bridge; that is no fault here.
        _gameScreen = _section->Q("coins-screen");
        ASSERT_NE(_gameScreen, nullptr);
        RunUntil(kCaptureMs);
    }

    void RunUntil(int64_t endMs)
    {
        // Steps whole frames only and never passes the end time: from 0, a target of 1500 stops at
        // 1488, since the next frame would reach 1504. The remainder is not lost, as a later call
        // for 1600 runs seven more frames and lands exactly there.
        while (_screen.Clock().ElapsedMs() + kFrameMs <= endMs)
            _screen.Frame(kFrameMs);
    }
    Element* Layer() const { return _gameScreen->Q<Element>({}, CoinShower::LayerClass); }
    std::vector<Element*> Coins() const
    {
        // A missing layer counts as no coins, so callers need not tell it from an empty one.
        return Layer() ? Layer()->QueryByClass(CoinShower::CoinClass) : std::vector<Element*>{};
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
    Element* _section = nullptr;
    Element* _gameScreen = nullptr;
};

TEST_F(CoinsGallery, TheMaxWinIsMidShowerAtTheCaptureTime)
{
    _screen.Save("coins-gallery.png");
    Element* layer = Layer();
    ASSERT_NE(layer, nullptr) << "the shower's layer sits on the game screen";
    const CoinShower* shower = CoinShower::Of(*layer);
    ASSERT_NE(shower, nullptr);
    EXPECT_TRUE(shower->IsBusy());
    EXPECT_TRUE(_section->Q("coins-readout")->HasClass(CelebrationLadder::CelebratingClass));
    EXPECT_TRUE(_section->Q("coins-wash")->HasClass("is-wash-max"));

    const auto coins = Coins();
    ASSERT_EQ(coins.size(), kMaxCoins) << "the whole max shower, none landed yet";
    const auto screenBox = _gameScreen->WorldBound();
    int falling = 0, waiting = 0, landed = 0;
    for (const Element* coin : coins) {
        EXPECT_TRUE(coin->HasClass("coin--max"));
        const auto box = coin->WorldBound();
        // A coin touching the view from outside still counts as waiting or landed; one that is
        // even partly inside the screen's height counts as falling.
        if (box.Bottom() <= screenBox.Top())
            ++waiting;
        else if (box.Top() >= screenBox.Bottom())
            ++landed;
        else
            ++falling;
    }
    EXPECT_GE(falling, 10) << "coins in view";
    EXPECT_GE(waiting, 1) << "the last coins still wait above the screen";
    EXPECT_EQ(landed, 0);
}

TEST_F(CoinsGallery, CoinsShowGoldOverTheScreen)
{
    int gold = 0, inView = 0;
    const auto screenBox = _gameScreen->WorldBound();
    for (const Element* coin : Coins()) {
        const auto box = coin->WorldBound();
        // Whole coins only: one at the screen's edge is cut by its clip.
        if (box.Left() < screenBox.Left() || box.Right() > screenBox.Right() || box.Top() < screenBox.Top() ||
            box.Bottom() > screenBox.Bottom())
            continue;
        ++inView;
        const auto c = _screen.At(box.Center());
        // Gold needs strong red well above blue: 0.9 red with 0.3 blue passes, while white fails
        // because its red and blue are equal.
        const bool warm = c.R > 0.6f && c.R - c.B > 0.25f;
        gold += warm ? 1 : 0;
        if (!warm) ADD_FAILURE() << "not gold at a coin's centre: " << Describe(c);
    }
    // Without this, a screen with no whole coin in view would pass the next check as 0 equals 0.
    EXPECT_GT(inView, 0);
    EXPECT_EQ(gold, inView);
}

// The game only celebrates; the shower notices each new win once the last one has cleared.
TEST_F(CoinsGallery, EveryRepeatedWinRainsAgain)
{
    bool cleared = false, rainedAgain = false;
    // Samples every 100 ms for up to 6 s past the capture time and stops at the second shower. The
    // first pass runs no new frame, as setup has already stepped to that time.
    for (int64_t t = kCaptureMs; t <= kCaptureMs + 6000 && !rainedAgain; t += 100) {
        RunUntil(t);
        const std::size_t count = Coins().size();
        if (count == 0) cleared = true;
        // Coins count as a new shower only after a sample with none, so the first shower's own
        // coins can't satisfy the test.
        if (cleared && count > 0) rainedAgain = true;
    }
    EXPECT_TRUE(cleared) << "the first shower's coins go once they fell";
    EXPECT_TRUE(rainedAgain) << "the next max win rains again";
}

} // namespace
} // namespace Casino::Client::Feel
