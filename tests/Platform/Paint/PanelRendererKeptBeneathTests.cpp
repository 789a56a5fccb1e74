// An element that keeps what lies beneath it (a win's wash over a busy table) is composed, with
// what follows it, over a copy of the screen beneath it; whatever changes beneath it is copied into
// that copy on the way. Every frame still draws what a full redraw would.

#include "PaintTestSupport.h"
#include "Platform/Paint/ElementLayer.h"
#include "Platform/Paint/PanelRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int kSize = 120;
constexpr int kFrames = 14;

// A screen with a table of boxes, a mote drifting and a lamp repainted in place on it; over them a
// full-screen wash that keeps what lies beneath it, sparks flying over the wash and a badge over
// everything; under it a second panel, seen below the table. What is translucent lies alone, so
// that a still subtree composed into one raster draws the very pixels its parts would.
struct WashScene
{
    std::shared_ptr<Ui::Panel> under = std::make_shared<Ui::Panel>();
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    Ui::Element* underBox = nullptr;
    Ui::Element* table = nullptr;
    std::vector<Ui::Element*> boxes;
    Ui::Element* mote = nullptr;
    Ui::Element* lamp = nullptr;
    Ui::Element* wash = nullptr;
    Ui::Element* sparks = nullptr;
    std::vector<Ui::Element*> flying;

    WashScene()
    {
        under->SetSize({kSize, kSize});
        under->Root().SetLayout({0, 0, kSize, kSize});
        underBox = &AddBox(under->Root(), {0, 0, kSize, kSize}, kBlue);
        panel->SetSize({kSize, kSize});
        panel->Root().SetLayout({0, 0, kSize, kSize});
        table = &AddBox(panel->Root(), {0, 0, kSize, 100}, kWhite);
        const std::vector<std::pair<Ui::Rect, Ui::Color>> rows{{{10, 10, 60, 50}, {0.1f, 0.3f, 0.9f, 1}},
                                                               {{40, 30, 50, 60}, {0.2f, 0.7f, 0.3f, 1}},
                                                               {{20, 70, 80, 30}, {0.6f, 0.2f, 0.5f, 1}}};
        for (const auto& [r, colour] : rows)
            boxes.push_back(&AddBox(*table, r, colour));
        mote = &AddBox(*table, {5, 5, 6, 6}, kYellow);
        lamp = &AddBox(*table, {80, 12, 20, 20}, kRed);
        SetRadius(lamp->MutableComputed(), 10);
        wash = &AddBox(panel->Root(), {0, 0, kSize, kSize}, {1, 0.6f, 0, 1});
        wash->MutableComputed().Opacity = 0.2f;
        wash->SetKeepsBeneath(true);
        sparks = &AddBox(panel->Root(), {0, 0, kSize, kSize}, kClear);
        for (int i = 0; i < 3; ++i)
            flying.push_back(
                &AddBox(*sparks, {30 + 20.0f * static_cast<float>(i), 50, 4, 4}, {1, 1, 0.5f, 1}));
        (void)AddBox(panel->Root(), {96, 96, 16, 16}, kGreen);
    }

    [[nodiscard]] std::vector<std::shared_ptr<Ui::Panel>> Panels() const { return {under, panel}; }
};

void FadeWash(WashScene& s, int frame)
{
    s.wash->MutableComputed().Opacity = 0.1f + 0.03f * static_cast<float>(frame);
    s.wash->MarkDirtyRepaint();
}

void FlySparks(WashScene& s, int frame)
{
    for (std::size_t i = 0; i < s.flying.size(); ++i) {
        const float step = static_cast<float>(frame) * (2.0f + static_cast<float>(i));
        s.flying[i]->SetLayout(
            {30 + 20.0f * static_cast<float>(i) + step, 50 - step * static_cast<float>(i % 2), 4, 4});
    }
}

void DriftMote(WashScene& s, int frame)
{
    s.mote->SetLayout({5 + 5.0f * static_cast<float>(frame), 5 + 3.0f * static_cast<float>(frame), 6, 6});
}

void BeatLamp(WashScene& s, int frame)
{
    s.lamp->MutableComputed().BackgroundColor = {1, 0.07f * static_cast<float>(frame % 10), 0, 1};
    s.lamp->MarkDirtyRepaint();
}

struct KeptCase
{
    const char* name;
    std::function<void(WashScene&)> setUp;
    // Applied to both trees before each frame, with the frame's number.
    std::function<void(WashScene&, int)> change;
    bool restores; // whether the frames after the first ones compose over the copy
};

// Beneath the wash: what changes there is copied into the copy first, so the copy never shows a
// mote where it was or a lamp as it was; over it: the sparks fly over the copy.
TEST(PanelRendererKeptBeneathTests, AWashComposesOverWhatLiesBeneathItAndDrawsAsAFullRedraw)
{
    const std::vector<KeptCase> cases{
        {"a wash fading over a still table", nullptr, FadeWash, true},
        {"a wash fading as a mote drifts beneath it", nullptr,
         [](WashScene& s, int frame) {
             FadeWash(s, frame);
             DriftMote(s, frame);
         },
         true},
        {"a still wash with sparks over it and a lamp beating beneath it", nullptr,
         [](WashScene& s, int frame) {
             FlySparks(s, frame);
             BeatLamp(s, frame);
         },
         true},
        {"everything at once", nullptr,
         [](WashScene& s, int frame) {
             FadeWash(s, frame);
             FlySparks(s, frame);
             DriftMote(s, frame);
             BeatLamp(s, frame);
         },
         true},
        {"the panel under the screen changing", nullptr,
         [](WashScene& s, int frame) {
             FadeWash(s, frame);
             s.underBox->MutableComputed().BackgroundColor = {0, 0.05f * static_cast<float>(frame), 1, 1};
             s.underBox->MarkDirtyRepaint();
         },
         true},
        // A fading ancestor composes the wash through a group: nothing is kept.
        {"a wash inside a fading holder",
         [](WashScene& s) {
             auto holder = std::make_shared<Ui::Element>();
             holder->SetLayout({0, 0, kSize, kSize});
             holder->MutableComputed().Opacity = 0.9f;
             Ui::Element& root = s.panel->Root();
             const auto at = static_cast<std::size_t>(root.IndexOf(*s.wash));
             std::shared_ptr<Ui::Element> wash = root.ChildAt(at)->shared_from_this();
             root.RemoveAt(at);
             holder->Add(wash);
             root.Insert(at, std::move(holder));
         },
         FadeWash, false},
        // Without the mark the same frames compose the whole screen, as they draw the same pixels.
        {"a wash that does not keep what lies beneath it",
         [](WashScene& s) { s.wash->SetKeepsBeneath(false); },
         [](WashScene& s, int frame) {
             FadeWash(s, frame);
             DriftMote(s, frame);
         },
         false},
    };
    for (const KeptCase& row : cases) {
        SCOPED_TRACE(row.name);
        WashScene live, twin;
        if (row.setUp) {
            row.setUp(live);
            row.setUp(twin);
        }
        PanelRenderer renderer;
        Surface target(kSize, kSize);
        (void)renderer.Render(live.Panels(), target, 1);
        int restored = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            row.change(live, frame + 1);
            row.change(twin, frame + 1);
            EXPECT_FALSE(renderer.Render(live.Panels(), target, 1).IsEmpty());
            if (renderer.LastStats().Restored > 0) ++restored;
            EXPECT_EQ(DifferingFromNothing(target, twin.Panels()), 0);
        }
        EXPECT_EQ(restored, row.restores ? kFrames : 0);
    }
}

// Children put in, taken away or brought into another order beneath the wash, beside it or over
// it: what they leave beneath it is copied in, and the frames go on composing over the copy. Every
// frame still draws what a full redraw would.
TEST(PanelRendererKeptBeneathTests, ChildrenComingAndGoingLeaveTheCopyAsTheScreenBeneath)
{
    struct Step
    {
        int frame;
        const char* name;
        std::function<void(WashScene&)> change;
    };
    const std::vector<Step> steps{
        {4, "a box beneath taken away from the table", [](WashScene& s) { s.table->RemoveAt(0); }},
        {6, "a box put on the screen's root before the wash",
         [](WashScene& s) {
             Ui::Element& root = s.panel->Root();
             auto box = std::make_shared<Ui::Element>();
             box->SetLayout({30, 60, 40, 20});
             box->MutableComputed().BackgroundColor = {0.9f, 0.1f, 0.8f, 0.5f};
             root.Insert(static_cast<std::size_t>(root.IndexOf(*s.wash)), std::move(box));
         }},
        {8, "that box taken away again",
         [](WashScene& s) {
             Ui::Element& root = s.panel->Root();
             root.RemoveAt(static_cast<std::size_t>(root.IndexOf(*s.wash)) - 1);
         }},
        {10, "the table's boxes brought into another order",
         [](WashScene& s) { s.boxes[2]->PlaceInFront(*s.lamp); }},
        {11, "a box over the wash brought beneath it",
         [](WashScene& s) {
             Ui::Element& root = s.panel->Root();
             root.ChildAt(root.ChildCount() - 1)->PlaceBehind(*s.wash);
         }},
        {12, "the wash hidden", [](WashScene& s) { s.wash->MutableComputed().Opacity = 0; }},
        {14, "the wash shown again", [](WashScene& s) { s.wash->MutableComputed().Opacity = 0.3f; }},
    };
    WashScene live, twin;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    (void)renderer.Render(live.Panels(), target, 1);
    std::vector<int> restoredAt;
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (WashScene* s : {&live, &twin}) {
            FlySparks(*s, frame);
            DriftMote(*s, frame);
            for (const Step& step : steps)
                if (step.frame == frame) step.change(*s);
        }
        (void)renderer.Render(live.Panels(), target, 1);
        if (renderer.LastStats().Restored > 0) restoredAt.push_back(frame);
        EXPECT_EQ(DifferingFromNothing(target, twin.Panels()), 0);
    }
    // Composed over the copy but in the first frame, which changed nothing, and while the wash was
    // hidden and as it showed again.
    const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19};
    EXPECT_EQ(restoredAt, expected);
}

TEST(PanelRendererKeptBeneathTests, AHiddenWashGivesItsCopyBack)
{
    WashScene scene;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    (void)renderer.Render(scene.Panels(), target, 1);
    for (int frame = 0; frame < 4; ++frame) {
        FadeWash(scene, frame);
        (void)renderer.Render(scene.Panels(), target, 1);
    }
    ASSERT_NE(scene.wash->PaintState, nullptr);
    const auto* layer = dynamic_cast<const ElementLayer*>(scene.wash->PaintState->Cache.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->Kept.Pixels, nullptr);
    scene.wash->MutableComputed().Opacity = 0;
    scene.wash->MarkDirtyRepaint();
    (void)renderer.Render(scene.Panels(), target, 1);
    EXPECT_EQ(layer->Kept.Pixels, nullptr);
}

} // namespace
} // namespace Platform::Paint
