/*
 * Checks that the renderer repaints just the parts of the screen that changed, and that those
 * parts come out right. The fixture renders four boxes once, so its tests start from a settled
 * screen. Where a test floods the target with a marker colour before the next render, stray
 * painting shows as a lost marker and bad painting as a difference from a fresh render. The two
 * tests outside the fixture reuse one renderer across a change of angle or order, and judge its
 * pixels by geometry or by a fresh render.
 */
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int kSize = 400;
constexpr Ui::Color kSentinel{1, 0, 1, 1}; // written over the target: what the renderer must not touch

// Tests the pixel's centre, so a rectangle from 9 to 71 holds pixels 9 to 70 and neither
// neighbour.
bool InAny(const std::vector<Ui::Rect>& rects, int x, int y)
{
    for (const Ui::Rect& r : rects)
        if (r.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) return true;
    return false;
}

// Four boxes near the corners of a 400 px screen over an opaque background.
class PanelRendererDamageTests : public ::testing::Test
{
protected:
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    PanelRenderer renderer;
    Surface target{kSize, kSize};
    // Raw pointers into the tree that panel owns, in the order top left, top right, bottom left,
    // bottom right.
    std::vector<Ui::Element*> boxes;

    PanelRendererDamageTests()
    {
        panel->SetSize({kSize, kSize});
        panel->Root().SetLayout({0, 0, kSize, kSize});
        panel->Root().MutableComputed().BackgroundColor = kWhite;
        for (const Ui::Rect& r : {Ui::Rect{10, 10, 40, 40}, Ui::Rect{350, 10, 40, 40},
                                  Ui::Rect{10, 350, 40, 40}, Ui::Rect{350, 350, 40, 40}}) {
            auto& box = AddBox(panel->Root(), r, kBlue);
            SetRadius(box.MutableComputed(), 8);
            boxes.push_back(&box);
        }
        (void)Render();
    }
    Ui::Rect Render() { return renderer.Render({panel}, target, 1); }

    // The same tree drawn from nothing into a fresh target.
    Surface FullRender()
    {
        Surface s(kSize, kSize);
        // A renderer of its own has no earlier frame to build on, and leaves the damage list of
        // the one under test as it was.
        PanelRenderer fresh;
        (void)fresh.Render({panel}, s, 1);
        return s;
    }

    // Pixels outside the damage keep the sentinel; inside they match a full repaint.
    void ExpectOnlyDamagePainted()
    {
        // Needs the target cleared to kSentinel just before the render under test; otherwise
        // untouched pixels still hold the old picture and count as touched.
        const std::vector<Ui::Rect>& rects = renderer.LastDamageRects();
        const Surface full = FullRender();
        int touchedOutside = 0, wrongInside = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Inside the damage the match with a full repaint is exact, even for pixels that
                // did not change, because the sentinel wiped them too.
                if (InAny(rects, x, y))
                    wrongInside += full.PixelAt(x, y) != target.PixelAt(x, y) ? 1 : 0;
                else
                    touchedOutside += ColourNear(target.ColorAt(x, y), kSentinel, 0) ? 0 : 1;
            }
        EXPECT_EQ(touchedOutside, 0);
        EXPECT_EQ(wrongInside, 0);
    }
};

TEST_F(PanelRendererDamageTests, TwoFarApartChangesRepaintTwoRectanglesAndNothingBetween)
{
    // The renderer is not told of this, so it repaints for the two colour changes alone.
    target.Clear(kSentinel);
    boxes[0]->MutableComputed().BackgroundColor = kRed;
    boxes[3]->MutableComputed().BackgroundColor = kGreen;
    const Ui::Rect bounds = Render();

    const std::vector<Ui::Rect>& rects = renderer.LastDamageRects();
    ASSERT_EQ(rects.size(), 2u);
    // The union of two opposite corners spans nearly the whole screen, which is why the bounds
    // alone could not show that the middle was spared.
    EXPECT_EQ(bounds, rects[0].Union(rects[1]));
    EXPECT_EQ(renderer.LastStats().Damage, bounds);
    // A 40 px box with up to 2 px of margin on each side gives 44 by 44.
    for (const Ui::Rect& r : rects)
        EXPECT_LE(r.Width * r.Height, 44.0f * 44.0f);
    ExpectOnlyDamagePainted();
    EXPECT_TRUE(ColourNear(target.ColorAt(30, 30), kRed));
    EXPECT_TRUE(ColourNear(target.ColorAt(370, 370), kGreen));
}

TEST_F(PanelRendererDamageTests, AMoveOntoANeighbourMergesIntoOneRectangle)
{
    target.Clear(kSentinel);
    // Its old and new bounds overlap: one rectangle, composed once.
    boxes[0]->SetLayout({30, 20, 40, 40});
    (void)Render();
    ASSERT_EQ(renderer.LastDamageRects().size(), 1u);
    // The old box spans 10 to 50 both ways, the new one 30 to 70 by 20 to 60. Together they make
    // {10, 10, 60, 50}, and one pixel of margin on each side gives {9, 9, 62, 52}.
    EXPECT_EQ(renderer.LastDamageRects()[0], (Ui::Rect{9, 9, 62, 52}));
    ExpectOnlyDamagePainted();
}

TEST_F(PanelRendererDamageTests, AnIdleFrameHasNoRectanglesAndAFullRepaintOne)
{
    (void)Render();
    // The constructor has already rendered this tree, so there is nothing left to repaint.
    EXPECT_TRUE(renderer.LastDamageRects().empty());
    renderer.DamageAll();
    (void)Render();
    ASSERT_EQ(renderer.LastDamageRects().size(), 1u);
    EXPECT_EQ(renderer.LastDamageRects()[0], (Ui::Rect{0, 0, kSize, kSize}));
}

TEST_F(PanelRendererDamageTests, ChangesEverywhereStayWithinTheCapAndPaintCorrectly)
{
    // A grid of small boxes, every one changed at once.
    constexpr int kGrid = 6;
    // Dots start at 20, 80 and so on up to 320, with 48 px between neighbours, so their damage
    // does not overlap by itself.
    constexpr float kPitch = 60, kSide = 12;
    std::vector<Ui::Element*> dots;
    for (int i = 0; i < kGrid * kGrid; ++i)
        dots.push_back(&AddBox(panel->Root(),
                               {20 + kPitch * static_cast<float>(i % kGrid),
                                20 + kPitch * static_cast<float>(i / kGrid), kSide, kSide},
                               kYellow));
    (void)Render();
    // Cleared only after the render that adds the dots, so the damage checked below comes from the
    // colour change alone.
    target.Clear(kSentinel);
    for (Ui::Element* dot : dots)
        dot->MutableComputed().BackgroundColor = kRed;
    (void)Render();
    // 36 separate changes must be merged to fit the cap, and a merged rectangle also takes in
    // unchanged ground that has to be painted again correctly.
    EXPECT_LE(renderer.LastDamageRects().size(), DamageRegion::MaxRects);
    // Rules out meeting the cap by falling back to one rectangle around everything.
    EXPECT_GE(renderer.LastDamageRects().size(), 2u);
    ExpectOnlyDamagePainted();
}

// A large rotated raster is composed only in the bands its ink reaches: no ink may be cut off.
TEST(PanelRendererRotatedTests, ARotatedStadiumKeepsAllItsInkAtEveryAngle)
{
    constexpr float kW = 240, kH = 120, kRadius = kH / 2;
    constexpr float kCx = 200, kCy = 200;
    constexpr float kMargin = 1.5f; // device px of anti-aliased edge left out of the check
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({kSize, kSize});
    panel->Root().SetLayout({0, 0, kSize, kSize});
    panel->Root().MutableComputed().BackgroundColor = kWhite;
    auto& stadium = AddBox(panel->Root(), {kCx - kW / 2, kCy - kH / 2, kW, kH}, kBlue);
    SetRadius(stadium.MutableComputed(), kRadius);
    // Shared by all the angles, so ink left over from the previous angle is caught as blue where
    // white is due.
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    // Distance outside the stadium's outline (negative inside), in local px about its centre.
    const auto outside = [&](float lx, float ly) {
        // The straight part reaches 60 px either side of the centre and the caps add a radius of
        // 60. At (120, 0) dx is 60 and the distance 0, on the outline; at (0, 30) it is -30, well
        // inside.
        const float dx = std::max(std::abs(lx) - (kW / 2 - kRadius), 0.0f);
        return std::hypot(dx, ly) - kRadius;
    };
    for (const float degrees : {0.0f, 7.0f, 30.0f, 45.0f, 90.0f, 133.0f, 200.0f, 315.5f}) {
        SCOPED_TRACE(degrees);
        stadium.MutableComputed().Rotate = degrees;
        (void)renderer.Render({panel}, target, 1);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float px = static_cast<float>(x) + 0.5f - kCx, py = static_cast<float>(y) + 0.5f - kCy;
                // Back into the stadium's own frame.
                const float lx = px * std::cos(radians) + py * std::sin(radians);
                // The inverse rotation: at 90 degrees a pixel 100 px below the centre becomes
                // (100, 0), which is 20 px inside, though unrotated it would lie 40 px outside.
                const float ly = -px * std::sin(radians) + py * std::cos(radians);
                const float d = outside(lx, ly);
                if (std::abs(d) < kMargin) continue;
                if (!ColourNear(target.ColorAt(x, y), d < 0 ? kBlue : kWhite)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A change of order moves nothing, yet what overlaps shows the other way round.
TEST(PanelRendererOrderTests, ChildrenOrPanelsFoundInAnotherOrderRepaintWhereTheyOverlap)
{
    struct World
    {
        std::shared_ptr<Ui::Panel> back = std::make_shared<Ui::Panel>();
        std::shared_ptr<Ui::Panel> front = std::make_shared<Ui::Panel>();
        // Red and blue overlap from 30 to 50 both ways, blue and green from 50 to 70 by 30 to 60;
        // red and green only touch at x = 50.
        Ui::Element* row = nullptr; // a nested parent of three overlapping boxes
        std::vector<Ui::Element*> boxes;
        // Overlaps the red and blue boxes. With the panels swapped, the back panel's opaque white
        // root is painted over it and it disappears.
        Ui::Element* card = nullptr; // the front panel's one box, over the row
        World()
        {
            back->SetSize({100, 100});
            back->Root().SetLayout({0, 0, 100, 100});
            back->Root().MutableComputed().BackgroundColor = kWhite;
            row = &AddBox(back->Root(), {0, 0, 100, 100}, {0, 0, 0, 0});
            for (const auto& [r, colour] :
                 {std::pair{Ui::Rect{10, 10, 40, 40}, kRed}, std::pair{Ui::Rect{30, 30, 40, 40}, kBlue},
                  std::pair{Ui::Rect{50, 20, 40, 40}, kGreen}})
                boxes.push_back(&AddBox(*row, r, colour));
            front->SetSize({100, 100});
            front->Root().SetLayout({0, 0, 100, 100});
            card = &AddBox(front->Root(), {20, 40, 30, 30}, {1, 1, 0, 1});
        }
    };
    struct Case
    {
        std::string Name;
        std::function<void(World&)> Apply;
        bool PanelsSwapped = false;
    };
    const std::vector<Case> cases = {
        {"moved to the front within its parent", [](World& w) { w.row->Insert(0, w.boxes[2]->Self()); }},
        {"removed and put back first",
         [](World& w) {
             // Holding the shared pointer keeps the box alive while it is out of the tree, since
             // World stores only raw pointers.
             auto box = w.boxes[1]->Self();
             w.row->Remove(*box);
             w.row->Insert(0, box);
         }},
        {"the first removed and added last",
         [](World& w) {
             auto box = w.boxes[0]->Self();
             w.row->Remove(*box);
             w.row->Add(box);
         }},
        {"reordered while a new one joins",
         [](World& w) {
             // The new box overlaps none of the others, so its own damage would not repaint the
             // area where green and blue change places.
             w.row->Insert(0, w.boxes[2]->Self());
             AddBox(*w.row, {0, 70, 20, 20}, kBlue);
         }},
        {"the panels swapped", [](World&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World world;
        // A new world and renderer for each case, so the first render records the original order
        // and the second has to notice the change.
        PanelRenderer renderer;
        Surface target(100, 100);
        (void)renderer.Render({world.back, world.front}, target, 1);
        c.Apply(world);
        const std::vector<std::shared_ptr<Ui::Panel>> panels =
            c.PanelsSwapped ? std::vector{world.front, world.back} : std::vector{world.back, world.front};
        (void)renderer.Render(panels, target, 1);
        Surface fresh(100, 100);
        PanelRenderer first;
        (void)first.Render(panels, fresh, 1);
        EXPECT_EQ(DifferingPixels(target, fresh), 0);
        // And in the frame after, with nothing changed, nothing is repainted.
        EXPECT_TRUE(renderer.Render(panels, target, 1).IsEmpty());
    }
}

} // namespace
} // namespace Platform::Paint
