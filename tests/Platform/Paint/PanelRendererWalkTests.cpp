// Which elements a frame walks: only the paths to what changed, while the screen comes out as a
// full redraw of the same tree would draw it.

#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int64_t kFrameMs = 16;
constexpr int kCards = 4;

constexpr const char* kSheet = R"(
.row { flex-direction: row; height: 40px; }
.card { width: 20px; height: 30px; margin-left: 4px; background-color: #2040a0; }
.card.is-lit { background-color: #e0c020; }
.card:hover { background-color: #20c060; }
.card.is-gone { display: none; }
.card.is-fading { opacity: 0.2; transition: opacity 160ms; }
.pip { width: 8px; height: 8px; background-color: #ffffff; }
.caption { height: 24px; font-size: 14px; color: #ffffff; }
)";

// A row of cards (each with a pip) over a caption, styled and laid out by the panel's own
// passes, after a first full frame.
struct WalkScene
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    PanelRenderer renderer;
    Surface target{100, 100};
    Ui::Element* row = nullptr;
    std::vector<Ui::Element*> cards;
    TextBox* caption = nullptr;
    int64_t nowMs = 0;

    WalkScene()
    {
        panel->SetSize({Scene::kWidth, Scene::kHeight});
        panel->Root().AddStyleSheet(Ui::StyleSheet::Parse(kSheet, "walk.css"));
        auto rowElement = std::make_shared<Ui::Element>();
        rowElement->AddClass("row");
        row = rowElement.get();
        for (int i = 0; i < kCards; ++i) {
            auto card = std::make_shared<Ui::Element>();
            card->AddClass("card");
            auto pip = std::make_shared<Ui::Element>();
            pip->AddClass("pip");
            card->Add(pip);
            cards.push_back(card.get());
            row->Add(card);
        }
        panel->Root().Add(rowElement);
        auto text = std::make_shared<TextBox>("Idle");
        text->AddClass("caption");
        caption = text.get();
        panel->Root().Add(text);
        (void)Frame();
    }

    Ui::Rect Frame()
    {
        nowMs += kFrameMs;
        panel->Update(nowMs);
        return renderer.Render({panel}, target, 1);
    }

    // Every element the tree shows: the root, the row, the cards with their pips and the caption.
    [[nodiscard]] static int Shown(int cards) { return 1 + 1 + 2 * cards + 1; }

    // The same tree drawn from nothing.
    Surface FullRender()
    {
        Surface s(100, 100);
        renderer.Invalidate();
        (void)renderer.Render({panel}, s, 1);
        return s;
    }
};

struct WalkCase
{
    const char* name;
    std::function<void(WalkScene&)> change;
    int walked; // the elements the change's frame walks
    int shown;  // the elements shown after it
};

TEST(PanelRendererWalkTests, AChangeWalksOnlyThePathToItAndRepaintsWhatItMust)
{
    const std::vector<WalkCase> cases{
        // The root and the caption: nothing in the row is looked at.
        {"a new text", [](WalkScene& w) { w.caption->SetText("Busy"); }, 2, WalkScene::Shown(kCards)},
        // The root, the row, the card, and its pip, which inherits from the card's new style.
        {"a class", [](WalkScene& w) { w.cards[1]->AddClass("is-lit"); }, 4, WalkScene::Shown(kCards)},
        {"a pseudo state", [](WalkScene& w) { w.cards[2]->SetPseudoState(Ui::PseudoState::Hover, true); }, 4,
         WalkScene::Shown(kCards)},
        // The last card goes: its row is walked and where it was is repainted; no sibling moves.
        {"a removal", [](WalkScene& w) { w.cards[3]->RemoveFromHierarchy(); }, 2,
         WalkScene::Shown(kCards - 1)},
        // display: none takes the card out of the row: the cards after it move left with theirs.
        {"a hidden card", [](WalkScene& w) { w.cards[1]->AddClass("is-gone"); }, 2 + 2 * 2,
         WalkScene::Shown(kCards - 1)},
    };
    for (const WalkCase& row : cases) {
        SCOPED_TRACE(row.name);
        WalkScene world;
        row.change(world);
        const Ui::Rect damage = world.Frame();
        EXPECT_FALSE(damage.IsEmpty());
        EXPECT_EQ(world.renderer.LastStats().Updated, row.walked);
        EXPECT_EQ(world.renderer.LastStats().Visited, row.shown);
        // The next frame has nothing to do.
        EXPECT_TRUE(world.Frame().IsEmpty());
        EXPECT_EQ(world.renderer.LastStats().Updated, 0);
        EXPECT_FALSE(world.renderer.NeedsPresent());
        const Surface fresh = world.FullRender();
        EXPECT_EQ(DifferingPixels(world.target, fresh), 0);
    }
}

TEST(PanelRendererWalkTests, AnUnchangedSiblingIsNeitherRestyledNorLaidOutNorWalked)
{
    WalkScene world;
    Ui::Element& sibling = *world.cards[0];
    const uint64_t before = sibling.SubtreeChangeGeneration();
    world.cards[1]->AddClass("is-lit");
    (void)world.Frame();
    // Restyling or moving it, or its pip, would have moved its subtree's generation.
    EXPECT_EQ(sibling.SubtreeChangeGeneration(), before);
    EXPECT_EQ(world.renderer.LastStats().Updated, 4);
}

TEST(PanelRendererWalkTests, ACardThatComesBackIsDrawnAgainWhereItIs)
{
    WalkScene world;
    world.cards[2]->AddClass("is-gone");
    (void)world.Frame();
    world.cards[2]->RemoveClass("is-gone");
    const Ui::Rect damage = world.Frame();
    const Ui::Rect card = world.cards[2]->WorldBound();
    EXPECT_EQ(damage.Intersection(card), card);
    // The card and its pip are walked again, though their own subtree did not change.
    EXPECT_GE(world.renderer.LastStats().Updated, 4);
    const Surface fresh = world.FullRender();
    EXPECT_EQ(DifferingPixels(world.target, fresh), 0);
}

TEST(PanelRendererWalkTests, ARunningTransitionWalksItsOwnSubtreeEachFrameAndNothingElse)
{
    WalkScene world;
    world.cards[3]->AddClass("is-fading");
    (void)world.Frame(); // the transition starts from where the card is
    int frames = 0;
    for (; frames < 20; ++frames) {
        const Ui::Rect damage = world.Frame();
        if (damage.IsEmpty()) break;
        // The root, the row, the fading card and its pip.
        EXPECT_EQ(world.renderer.LastStats().Updated, 4) << frames;
        // The card's box, with the pixel of anti-aliasing its edges may touch.
        const Ui::Rect card = world.cards[3]->WorldBound();
        const Ui::Rect reach{card.X - 1, card.Y - 1, card.Width + 2, card.Height + 2};
        EXPECT_EQ(damage.Intersection(reach), damage) << frames;
    }
    // 160 ms at 16 ms a frame, and once it ends nothing is drawn.
    EXPECT_GE(frames, 9);
    EXPECT_LT(frames, 20);
    EXPECT_EQ(world.renderer.LastStats().Updated, 0);
    const Surface fresh = world.FullRender();
    EXPECT_EQ(DifferingPixels(world.target, fresh), 0);
}

TEST(PanelRendererWalkTests, AnElementThatStopsOnAHalfPixelLeavesTheNextFramesIdle)
{
    // A half-pixel origin is a quarter step too, so the raster snapped while it moved is exact.
    Scene scene;
    PanelRenderer renderer;
    Surface target(100, 100);
    Ui::Element& box = AddBox(scene.Root(), {10, 10, 20, 20}, kRed);
    (void)renderer.Render(scene.Panels(), target, 1);
    for (const float y : {10.3f, 10.5f}) {
        box.SetLayout({10, y, 20, 20});
        (void)renderer.Render(scene.Panels(), target, 1);
    }
    // Still now: nothing is drawn again, and nothing is walked.
    EXPECT_TRUE(renderer.Render(scene.Panels(), target, 1).IsEmpty());
    EXPECT_EQ(renderer.LastStats().Visited, 0);
}

} // namespace
} // namespace Platform::Paint
