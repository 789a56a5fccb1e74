// A pulse (an element that fades or repaints where it lies, frame after frame) composes only
// itself and what lies over it: what lies beneath it is kept as the compose first reached it, and
// used while nothing composed before it changes. Every frame still draws what a full redraw would.

#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int kSize = 120;
constexpr int kFrames = 12;
// Frames a change must go on in place before what lies beneath it is copied and then used.
constexpr int kFirstRestoredFrame = 3;

// A white screen with a badge in a corner, three translucent boxes and a speck under a dot, in a
// holder, and a translucent cap over the dot's top half.
struct PulseScene
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    Ui::Element* badge = nullptr;
    std::vector<Ui::Element*> beneath;
    Ui::Element* speck = nullptr;
    Ui::Element* holder = nullptr;
    Ui::Element* dot = nullptr;

    PulseScene()
    {
        panel->SetSize({kSize, kSize});
        panel->Root().SetLayout({0, 0, kSize, kSize});
        panel->Root().MutableComputed().BackgroundColor = kWhite;
        badge = &AddBox(panel->Root(), {4, 96, 16, 16}, kGreen);
        for (const Ui::Rect& r :
             {Ui::Rect{30, 30, 50, 50}, Ui::Rect{40, 35, 40, 40}, Ui::Rect{45, 45, 30, 30}})
            beneath.push_back(&AddBox(panel->Root(), r, {0.1f, 0.3f, 0.9f, 0.5f}));
        speck = &AddBox(panel->Root(), {54, 54, 4, 4}, kYellow);
        holder = &AddBox(panel->Root(), {40, 40, 40, 40}, kClear);
        dot = &AddBox(*holder, {10, 10, 12, 12}, kRed);
        SetRadius(dot->MutableComputed(), 6);
        (void)AddBox(panel->Root(), {45, 45, 30, 8}, {0, 0.8f, 0.2f, 0.6f});
    }
};

struct PulseCase
{
    const char* name;
    std::function<void(PulseScene&)> setUp;
    // Applied to both trees before each frame, with the frame's number.
    std::function<void(PulseScene&, int)> change;
    int restores; // the pulses that the frames after the first ones compose over their kept copies
    int blitted;  // ...and the rasters those frames compose over them then
};

void Fade(PulseScene& s, int frame)
{
    s.dot->MutableComputed().Opacity = 0.3f + 0.05f * static_cast<float>(frame);
    s.dot->MarkDirtyRepaint();
}

TEST(PanelRendererPulseTests, APulseComposesOverWhatLayBeneathItAndDrawsAsAFullRedraw)
{
    const std::vector<PulseCase> cases{
        {"a fading dot over still boxes", nullptr, Fade, 1, 2},
        {"a dot repainted in another colour each frame", nullptr,
         [](PulseScene& s, int frame) {
             s.dot->MutableComputed().BackgroundColor = {1, 0.05f * static_cast<float>(frame + 1), 0, 1};
             s.dot->MarkDirtyRepaint();
         },
         1, 2},
        // What lies beneath changes too, within the dot's own bound: the copy no longer holds it.
        {"a speck beneath changing with it", nullptr,
         [](PulseScene& s, int frame) {
             Fade(s, frame);
             s.speck->MutableComputed().BackgroundColor = {1, 1, 0.05f * static_cast<float>(frame + 1), 1};
             s.speck->MarkDirtyRepaint();
         },
         0, 0},
        // Composed before the dot, but away from it: what lies beneath the dot is as it was, and
        // each pulse composes over its own copy.
        {"a badge elsewhere pulsing with it", nullptr,
         [](PulseScene& s, int frame) {
             Fade(s, frame);
             s.badge->MutableComputed().Opacity = 0.4f + 0.05f * static_cast<float>(frame);
             s.badge->MarkDirtyRepaint();
         },
         2, 3},
        // ...until it comes beneath the dot, or goes from there.
        {"a badge moving beneath the dot and away", nullptr,
         [](PulseScene& s, int frame) {
             Fade(s, frame);
             s.badge->SetLayout(frame % 2 == 0 ? Ui::Rect{4, 96, 16, 16} : Ui::Rect{44, 44, 16, 16});
         },
         0, 0},
        // A fading ancestor composes the dot through a group over what lies beneath.
        {"a dot in a fading holder", [](PulseScene& s) { s.holder->MutableComputed().Opacity = 0.8f; }, Fade,
         0, 0},
        // A fading layer over a quarter of the screen: a copy of what lies beneath it would hold
        // as many pixels as its compose reads.
        {"a large box fading over still boxes",
         [](PulseScene& s) {
             s.holder->SetLayout({20, 20, 80, 80});
             s.dot->SetLayout({0, 0, 60, 60});
         },
         Fade, 0, 0},
        // A move damages where it was too: not a change in place.
        {"a dot moving as it fades", nullptr,
         [](PulseScene& s, int frame) {
             Fade(s, frame);
             s.dot->SetLayout({10 + static_cast<float>(frame % 2), 10, 12, 12});
         },
         0, 0},
    };
    for (const PulseCase& row : cases) {
        SCOPED_TRACE(row.name);
        PulseScene live, twin;
        if (row.setUp) {
            row.setUp(live);
            row.setUp(twin);
        }
        PanelRenderer renderer;
        Surface target(kSize, kSize);
        (void)renderer.Render({live.panel}, target, 1);
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            row.change(live, frame);
            row.change(twin, frame);
            EXPECT_FALSE(renderer.Render({live.panel}, target, 1).IsEmpty());
            const bool restored = row.restores > 0 && frame >= kFirstRestoredFrame;
            EXPECT_EQ(renderer.LastStats().Restored, restored ? row.restores : 0);
            // Over the copy only the dot and the cap over it are composed (and a badge over its own).
            if (restored) {
                EXPECT_EQ(renderer.LastStats().Blitted, row.blitted);
            }
            Surface full(kSize, kSize);
            PanelRenderer fresh;
            (void)fresh.Render({twin.panel}, full, 1);
            EXPECT_EQ(DifferingPixels(target, full), 0);
        }
    }
}

// What is composed over a kept copy is read from each parent's list of shown children: one
// inserted over the dot, taken away, brought in front of it or changing beside it in the frame the
// dot pulses is composed over the copy as a full redraw composes it.
TEST(PanelRendererPulseTests, ChildrenChangingBesideAPulseComposeOverItsCopyAsAFullRedraw)
{
    struct Step
    {
        int frame;
        const char* name;
        std::function<void(PulseScene&)> change;
    };
    const auto root = [](PulseScene& s) -> Ui::Element& { return s.panel->Root(); };
    const std::vector<Step> steps{
        {4, "a box inserted over the dot",
         [&](PulseScene& s) {
             auto box = std::make_shared<Ui::Element>();
             box->SetLayout({48, 48, 20, 20});
             box->MutableComputed().BackgroundColor = {0.9f, 0.1f, 0.8f, 0.5f};
             root(s).Insert(static_cast<std::size_t>(root(s).IndexOf(*s.holder)) + 1, std::move(box));
         }},
        {7, "a box inserted after the dot in its holder",
         [](PulseScene& s) {
             (void)AddBox(*s.holder, {14, 14, 6, 6}, {0, 0, 0, 0.7f});
         }},
        {10, "the box over the dot taken away",
         [&](PulseScene& s) { root(s).RemoveAt(static_cast<std::size_t>(root(s).IndexOf(*s.holder)) + 1); }},
        {13, "a box beneath brought in front of the dot",
         [](PulseScene& s) { s.beneath[1]->PlaceInFront(*s.holder); }},
        {16, "the cap over the dot repainted", [](PulseScene& s) {
             Ui::Element& cap = *s.panel->Root().ChildAt(s.panel->Root().ChildCount() - 1);
             cap.MutableComputed().BackgroundColor = {0.2f, 0.2f, 0.9f, 0.6f};
             cap.MarkDirtyRepaint();
         }}};
    PulseScene live, twin;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    (void)renderer.Render({live.panel}, target, 1);
    int restoredFrames = 0;
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Fade(live, frame);
        Fade(twin, frame);
        for (const Step& step : steps)
            if (step.frame == frame) {
                SCOPED_TRACE(step.name);
                step.change(live);
                step.change(twin);
            }
        (void)renderer.Render({live.panel}, target, 1);
        if (renderer.LastStats().Restored > 0) ++restoredFrames;
        Surface full(kSize, kSize);
        PanelRenderer fresh;
        (void)fresh.Render({twin.panel}, full, 1);
        EXPECT_EQ(DifferingPixels(target, full), 0);
    }
    // Most frames compose over the copy: the one after each change among them.
    EXPECT_GE(restoredFrames, 8);
}

TEST(PanelRendererPulseTests, TheCopyBeneathAPulseThatStoppedIsGivenBack)
{
    PulseScene scene;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    (void)renderer.Render({scene.panel}, target, 1);
    for (int frame = 0; frame < kFrames; ++frame) {
        Fade(scene, frame);
        (void)renderer.Render({scene.panel}, target, 1);
    }
    ASSERT_EQ(renderer.LastStats().Restored, 1);
    ASSERT_NE(scene.dot->PaintState, nullptr);
    const auto* layer = dynamic_cast<const ElementLayer*>(scene.dot->PaintState->Cache.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->Below.Pixels, nullptr);
    // Still frames (idle renders included) count towards giving it back.
    for (uint64_t frame = 0; frame < PanelRenderer::BelowKeepRenders; ++frame)
        (void)renderer.Render({scene.panel}, target, 1);
    EXPECT_NE(layer->Below.Pixels, nullptr) << "a pulse may come back after a pause";
    for (int frame = 0; frame < 2; ++frame)
        (void)renderer.Render({scene.panel}, target, 1);
    EXPECT_EQ(layer->Below.Pixels, nullptr);
}

} // namespace
} // namespace Platform::Paint
