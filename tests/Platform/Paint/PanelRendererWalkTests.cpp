// Which elements a frame walks: only the paths to what changed, while the screen comes out as a
// full redraw of the same tree would draw it.

#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int64_t kFrameMs = 16;

// Whole device px round a box, with the pixel its anti-aliased edges may touch.
Ui::Rect WithEdge(const Ui::Rect& r)
{
    const float left = std::floor(r.X - 1), top = std::floor(r.Y - 1);
    return {left, top, std::ceil(r.Right() + 1) - left, std::ceil(r.Bottom() + 1) - top};
}
constexpr int kCards = 4;

constexpr const char* kSheet = R"(
.row { flex-direction: row; height: 40px; }
.card { width: 20px; height: 30px; margin-left: 4px; background-color: #2040a0; }
.card.is-lit { background-color: #e0c020; }
.card:hover { background-color: #20c060; }
.card.is-gone { display: none; }
.card.is-fading { opacity: 0.2; transition: opacity 160ms; }
.pip { width: 8px; height: 8px; background-color: #ffffff; }
.is-warm .pip { background-color: #ff8000; }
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
        // The root, the row and the card: its pip inherits nothing new and no rule naming the
        // class reaches it.
        {"a class", [](WalkScene& w) { w.cards[1]->AddClass("is-lit"); }, 3, WalkScene::Shown(kCards)},
        // And its pip, which a rule naming the class reaches.
        {"a class a pip's rule names", [](WalkScene& w) { w.cards[1]->AddClass("is-warm"); }, 4,
         WalkScene::Shown(kCards)},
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
    EXPECT_EQ(world.renderer.LastStats().Updated, 3) << "the root, the row and the lit card";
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

// A dot fading frame after frame deep in a clipped frame, with boxes beside it: every frame walks
// the path down to it, while the elements on the path keep their own look.
struct PathScene
{
    static constexpr int kSize = 100;
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    Ui::Element* frame = nullptr;
    Ui::Element* row = nullptr;
    Ui::Element* dot = nullptr;
    Ui::Element* beside = nullptr;
    Ui::Element* tail = nullptr;
    Ui::Element* shy = nullptr; // hidden from the start

    PathScene()
    {
        panel->SetSize({kSize, kSize});
        panel->Root().SetLayout({0, 0, kSize, kSize});
        panel->Root().MutableComputed().BackgroundColor = kWhite;
        frame = &AddBox(panel->Root(), {10, 10, 80, 80}, {0.1f, 0.2f, 0.6f, 1});
        frame->MutableComputed().Overflow = Ui::Overflow::Hidden;
        row = &AddBox(*frame, {5, 5, 70, 30}, {0.9f, 0.9f, 0.2f, 0.5f});
        (void)AddBox(*row, {2, 2, 20, 20}, kGreen);
        dot = &AddBox(*row, {30, 8, 8, 8}, kRed);
        beside = &AddBox(*row, {45, 2, 20, 20}, kBlue);
        shy = &AddBox(*row, {25, 24, 30, 4}, kBlue);
        shy->MutableComputed().Display = Ui::Display::None;
        tail = &AddBox(*frame, {5, 45, 70, 20}, {0.3f, 0.8f, 0.3f, 1});
    }
};

struct PathCase
{
    const char* name;
    std::function<void(PathScene&)> change; // made once, in the middle of the pulse
};

TEST(PanelRendererWalkTests, AnElementOnThePathToAPulseThatChangesItselfIsDrawnAsAFullRedraw)
{
    constexpr int kFrames = 10;
    constexpr int kChangeFrame = 5;
    const std::vector<PathCase> cases{
        {"the frame moves",
         [](PathScene& s) {
             s.frame->SetLayout({12, 14, 80, 80});
         }},
        {"the frame fades", [](PathScene& s) { s.frame->MutableComputed().Opacity = 0.6f; }},
        // Its children are clipped anew: the row's right part and the box beside the dot go.
        {"the frame's clip narrows",
         [](PathScene& s) {
             s.frame->SetLayout({10, 10, 40, 80});
         }},
        {"the row takes another colour",
         [](PathScene& s) {
             s.row->MutableComputed().BackgroundColor = kYellow;
             s.row->MarkDirtyRepaint();
         }},
        // The row itself is unchanged: only its walk finds the box gone.
        {"the box beside the dot is hidden",
         [](PathScene& s) { s.beside->MutableComputed().Display = Ui::Display::None; }},
        {"the box beside the dot is removed", [](PathScene& s) { s.beside->RemoveFromHierarchy(); }},
        {"the row's sibling is removed", [](PathScene& s) { s.tail->RemoveFromHierarchy(); }},
        // Kept-still siblings of the path: each is kept from what the row's last walk listed for
        // it, which no longer holds.
        {"the box before the dot takes another colour",
         [](PathScene& s) {
             Ui::Element& before = *s.row->ChildAt(0);
             before.MutableComputed().BackgroundColor = kYellow;
             before.MarkDirtyRepaint();
         }},
        // A new element in the old one's place (often at its address, freed just before).
        {"the box beside the dot is replaced",
         [](PathScene& s) {
             s.beside->RemoveFromHierarchy();
             s.beside = &AddBox(*s.row, {45, 2, 20, 20}, kYellow);
         }},
        {"the row's sibling gains a child",
         [](PathScene& s) {
             (void)AddBox(*s.tail, {4, 4, 10, 10}, kRed);
         }},
        // Children the row's last walk found hidden, passed by while they stay as they were.
        {"the hidden box shows", [](PathScene& s) { s.shy->MutableComputed().Display = Ui::Display::Flex; }},
        {"the hidden box is replaced by a shown one",
         [](PathScene& s) {
             s.shy->RemoveFromHierarchy();
             s.shy = &AddBox(*s.row, {25, 24, 30, 4}, kGreen);
         }},
        // The row's last walk listed the box with the layer it had then: the row's new colour
        // repaints the box, which must come from the layer it has now.
        {"the box before the dot loses its layer as the row changes",
         [](PathScene& s) {
             s.row->ChildAt(0)->PaintState->Cache.reset();
             s.row->MutableComputed().BackgroundColor = kYellow;
             s.row->MarkDirtyRepaint();
         }},
        {"the box before the dot gets a new layer as the row changes",
         [](PathScene& s) {
             Ui::Element& before = *s.row->ChildAt(0);
             before.PaintState->Cache = std::make_unique<ElementLayer>();
             s.row->MutableComputed().BackgroundColor = kYellow;
             s.row->MarkDirtyRepaint();
         }},
        {"a box is put before the dot",
         [](PathScene& s) {
             auto box = std::make_shared<Ui::Element>();
             box->SetLayout({2, 24, 20, 4});
             box->MutableComputed().BackgroundColor = kBlue;
             s.row->Insert(0, std::move(box));
         }},
    };
    for (const PathCase& row : cases) {
        SCOPED_TRACE(row.name);
        PathScene live, twin;
        PanelRenderer renderer;
        Surface target(PathScene::kSize, PathScene::kSize);
        (void)renderer.Render({live.panel}, target, 1);
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            for (PathScene* s : {&live, &twin}) {
                s->dot->MutableComputed().Opacity = 0.3f + 0.06f * static_cast<float>(frame);
                s->dot->MarkDirtyRepaint();
                if (frame == kChangeFrame) row.change(*s);
            }
            const Ui::Rect damage = renderer.Render({live.panel}, target, 1);
            // Before the change and after it only the dot is repainted: nothing that went stays
            // listed as shown, to be repainted again frame after frame.
            if (frame != kChangeFrame) {
                const Ui::Rect dot = WithEdge(live.dot->WorldBound());
                EXPECT_EQ(damage.Intersection(dot), damage);
            }
            Surface full(PathScene::kSize, PathScene::kSize);
            PanelRenderer fresh;
            (void)fresh.Render({twin.panel}, full, 1);
            EXPECT_EQ(DifferingPixels(target, full), 0);
        }
    }
}

} // namespace
} // namespace Platform::Paint
