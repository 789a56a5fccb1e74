// A pulse (an element that fades or repaints where it lies, frame after frame) composes only
// itself and what lies over it: what lies beneath it is kept as the compose first reached it, and
// used while nothing composed before it changes. Every frame still draws what a full redraw would.

#include "PaintTestSupport.h"
#include "Platform/Paint/ElementLayer.h"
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
    std::shared_ptr<Ui::Element> away; // the dot while taken out of the tree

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
            EXPECT_EQ(DifferingFromNothing(target, {twin.panel}), 0);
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
        EXPECT_EQ(DifferingFromNothing(target, {twin.panel}), 0);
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

// A frame that only steps the opacity of pulses holding copies of what lies beneath them walks
// nothing: each is composed over its copy (RenderStats::Stepped). Whatever else happens in that
// frame or the next, every frame draws what a full redraw would.

// One step of the dot's fade as a transition steps it, between hidden and opaque.
void StepDot(PulseScene& s, int frame)
{
    s.dot->StepOpacity(0.35f + 0.04f * static_cast<float>(frame % 12));
}

std::shared_ptr<Ui::Panel> Cover(Ui::Color colour)
{
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({kSize, kSize});
    panel->Root().SetLayout({0, 0, kSize, kSize});
    (void)AddBox(panel->Root(), {0, 0, kSize, kSize}, colour);
    return panel;
}

// The live scene on a renderer kept from frame to frame, and its twin, changed alike and composed
// from nothing to compare; either may lie under a panel of its own.
struct SteppedRun
{
    PulseScene live, twin;
    std::shared_ptr<Ui::Panel> liveCover, twinCover;
    float scale = 1;
    PanelRenderer renderer;
    std::unique_ptr<Surface> target = std::make_unique<Surface>(kSize, kSize);

    void Both(const std::function<void(PulseScene&)>& change)
    {
        change(live);
        change(twin);
    }
    static std::vector<std::shared_ptr<Ui::Panel>> Panels(const PulseScene& s,
                                                          const std::shared_ptr<Ui::Panel>& cover)
    {
        if (cover) return {s.panel, cover};
        return {s.panel};
    }
    void Render()
    {
        (void)renderer.Render(Panels(live, liveCover), *target, scale);
        if (renderer.LastStats().Stepped == 0 && renderer.NeedsPresent())
            walkedOpacity = live.dot->Computed().Opacity;
    }
    float walkedOpacity = 1; // the dot's at the last frame that walked
    [[nodiscard]] int DiffersFromFresh() const
    {
        return DifferingFromNothing(*target, Panels(twin, twinCover), scale);
    }
};

// The frame something else happens in; the dot steps in every frame, and the frames before this
// one compose it over its copy unwalked.
constexpr int kAt = 6;
constexpr int kSteppedFrames = 14;

TEST(PanelRendererPulseTests, APulseSteppingWhileSomethingElseChangesDrawsAsAFullRedraw)
{
    struct Case
    {
        const char* name;
        // Applied after the dot's step, with the frame's number.
        std::function<void(SteppedRun&, int)> change;
        int holds = -1;          // a frame the dot does not step in
        int steppedAt = kAt - 1; // a frame before the change that composes the dot unwalked
    };
    const auto at = [](int when, std::function<void(PulseScene&)> change) {
        return [when, change = std::move(change)](SteppedRun& run, int frame) {
            if (frame == when) run.Both(change);
        };
    };
    const auto repaint = [](Ui::Element& e, Ui::Color colour) {
        e.MutableComputed().BackgroundColor = colour;
        e.MarkDirtyRepaint();
    };
    const std::vector<Case> cases{
        {"a box elsewhere repaints", at(kAt, [&](PulseScene& s) { repaint(*s.badge, kBlue); })},
        {"the speck beneath the dot repaints", at(kAt, [&](PulseScene& s) { repaint(*s.speck, kRed); })},
        {"the speck beneath the dot repaints in the next frame",
         at(kAt + 1, [&](PulseScene& s) { repaint(*s.speck, kRed); })},
        // Walked with the dot the frame before, then not walked at all: the dot learns nothing of
        // it, and its copy is as old as that walk.
        {"the speck beneath the dot repaints while the dot holds still",
         [&](SteppedRun& run, int frame) {
             if (frame == kAt - 1) run.Both([&](PulseScene& s) { repaint(*s.badge, kBlue); });
             if (frame == kAt) run.Both([&](PulseScene& s) { repaint(*s.speck, kRed); });
         },
         kAt, kAt - 2},
        // The walk finds it as the last walk drew it, not as the frames since did.
        {"it steps back to what the last walk drew while a box elsewhere repaints",
         [&](SteppedRun& run, int frame) {
             if (frame != kAt) return;
             run.Both([&](PulseScene& s) {
                 s.dot->StepOpacity(run.walkedOpacity);
                 repaint(*s.badge, kBlue);
             });
         }},
        {"the cap over the dot repaints",
         at(kAt,
            [&](PulseScene& s) {
                repaint(*s.panel->Root().ChildAt(s.panel->Root().ChildCount() - 1), kBlue);
            })},
        {"its holder moves", at(kAt,
                                [](PulseScene& s) {
                                    s.holder->SetLayout({42, 41, 40, 40});
                                })},
        {"its holder fades", at(kAt,
                                [](PulseScene& s) {
                                    s.holder->MutableComputed().Opacity = 0.8f;
                                    s.holder->MarkDirtyRepaint();
                                })},
        // A fading holder composes the dot through a group: its step is not the dot's alone.
        {"its holder fades by a step", at(kAt, [](PulseScene& s) { s.holder->StepOpacity(0.8f); })},
        {"its holder starts clipping it", at(kAt,
                                             [](PulseScene& s) {
                                                 s.holder->MutableComputed().Overflow = Ui::Overflow::Hidden;
                                                 s.holder->SetLayout({40, 40, 16, 16});
                                             })},
        {"a box is inserted over it",
         at(kAt,
            [](PulseScene& s) {
                auto box = std::make_shared<Ui::Element>();
                box->SetLayout({48, 48, 20, 20});
                box->MutableComputed().BackgroundColor = {0.9f, 0.1f, 0.8f, 0.5f};
                Ui::Element& root = s.panel->Root();
                root.Insert(static_cast<std::size_t>(root.IndexOf(*s.holder)) + 1, std::move(box));
            })},
        {"it moves in the next frame", at(kAt + 1,
                                          [](PulseScene& s) {
                                              s.dot->SetLayout({11, 10, 12, 12});
                                          })},
        // Hidden by its step, then shown by the next.
        {"it fades out and back", at(kAt, [](PulseScene& s) { s.dot->StepOpacity(0); })},
        // Opaque for a frame: a cover for what lies beneath it.
        {"it goes opaque and back", at(kAt, [](PulseScene& s) { s.dot->StepOpacity(1); })},
        {"it is hidden and shown again",
         [](SteppedRun& run, int frame) {
             if (frame != kAt && frame != kAt + 3) return;
             run.Both([frame](PulseScene& s) {
                 s.dot->MutableComputed().Display = frame == kAt ? Ui::Display::None : Ui::Display::Flex;
                 s.dot->MarkDirtyRepaint();
             });
         }},
        {"it is taken away and put back",
         [](SteppedRun& run, int frame) {
             if (frame != kAt && frame != kAt + 3) return;
             run.Both([frame](PulseScene& s) {
                 if (frame == kAt) {
                     // Still stepped while away: the scene holds on to it.
                     s.away = s.dot->Self();
                     s.holder->Remove(*s.dot);
                 } else {
                     s.holder->Add(std::move(s.away));
                 }
             });
         }},
        {"a panel covers it and goes",
         [](SteppedRun& run, int frame) {
             if (frame == kAt) {
                 run.liveCover = Cover(kWhite);
                 run.twinCover = Cover(kWhite);
             }
             if (frame == kAt + 4) run.liveCover = run.twinCover = nullptr;
         }},
        // The cover fades by a step: the panel beneath shows through it again.
        {"a panel over it fades by a step",
         [](SteppedRun& run, int frame) {
             if (frame == kAt) {
                 run.liveCover = Cover(kWhite);
                 run.twinCover = Cover(kWhite);
             }
             if (frame >= kAt + 2)
                 for (const auto& cover : {run.liveCover, run.twinCover})
                     cover->Root().ChildAt(0)->StepOpacity(0.5f);
         }},
        {"the scale changes",
         [](SteppedRun& run, int frame) {
             if (frame != kAt) return;
             run.scale = 2;
             run.target = std::make_unique<Surface>(2 * kSize, 2 * kSize);
         }},
        // Made before the old one goes, so it cannot take its place in memory.
        {"the target changes",
         [](SteppedRun& run, int frame) {
             if (frame == kAt) run.target = std::make_unique<Surface>(kSize, kSize);
         }},
        {"everything is drawn again",
         [](SteppedRun& run, int frame) {
             if (frame == kAt) run.renderer.Invalidate();
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SteppedRun run;
        run.Render();
        int stepped = 0;
        for (int frame = 0; frame < kSteppedFrames; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            if (frame != row.holds) run.Both([frame](PulseScene& s) { StepDot(s, frame); });
            row.change(run, frame);
            run.Render();
            // The change comes while the dot is composed unwalked.
            if (frame == row.steppedAt) {
                EXPECT_EQ(run.renderer.LastStats().Stepped, 1);
            }
            stepped += run.renderer.LastStats().Stepped;
            ASSERT_EQ(run.DiffersFromFresh(), 0);
        }
        EXPECT_GT(stepped, 0);
    }
}

// A pulse whose step shows more than itself over its copy is walked: each of these would draw
// something else, or leave something as it was, composed only over its copy.
TEST(PanelRendererPulseTests, APulseThatChangesMoreThanItselfIsWalkedAsAFullRedraw)
{
    struct Case
    {
        const char* name;
        std::function<void(PulseScene&)> setUp;
        std::function<void(PulseScene&, int)> change; // applied after the dot's step
    };
    const std::vector<Case> cases{
        // Its opacity groups the child with it, and the child reaches past its copy.
        {"a dot with a child reaching past it",
         [](PulseScene& s) {
             (void)AddBox(*s.dot, {6, 6, 14, 4}, kBlue);
         },
         nullptr},
        {"a dot drawn by a callback from its opacity",
         [](PulseScene& s) {
             s.dot->AddPaintCallback([](Ui::MeshGenerationContext& context) {
                 const float opacity = context.VisualElement().Computed().Opacity;
                 auto& p = context.Painter();
                 p.SetFillColor({0, 0, 1, 1});
                 p.BeginPath();
                 p.MoveTo({0, 0});
                 p.LineTo({12 * opacity, 0});
                 p.LineTo({12 * opacity, 12});
                 p.LineTo({0, 12});
                 p.ClosePath();
                 p.Fill();
             });
         },
         nullptr},
        // Composed through the holder's group once it fades: a sibling before it shows through it.
        {"a dot over a sibling in a holder that fades",
         [](PulseScene& s) {
             auto sibling = std::make_shared<Ui::Element>();
             sibling->SetLayout({8, 8, 10, 10});
             sibling->MutableComputed().BackgroundColor = {0.2f, 0.9f, 0.9f, 0.7f};
             s.holder->Insert(0, std::move(sibling));
         },
         [](PulseScene& s, int frame) {
             if (frame != kAt) return;
             s.holder->MutableComputed().Opacity = 0.6f;
             s.holder->MarkDirtyRepaint();
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SteppedRun run;
        run.Both(row.setUp);
        run.Render();
        for (int frame = 0; frame < kSteppedFrames; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            run.Both([&](PulseScene& s) {
                StepDot(s, frame);
                if (row.change) row.change(s, frame);
            });
            run.Render();
            ASSERT_EQ(run.DiffersFromFresh(), 0);
        }
    }
}

// Two pulses, the cap over the dot's top rows, each with a copy of what lies beneath it, stepping
// together or in turn without a walk between: once the dot has stepped, the cap's copy holds the
// dot as it was.
TEST(PanelRendererPulseTests, PulsesOverlappingEachOtherStepTogetherOrInTurnAsAFullRedraw)
{
    const auto cap = [](PulseScene& s) -> Ui::Element& {
        return *s.panel->Root().ChildAt(s.panel->Root().ChildCount() - 1);
    };
    struct Case
    {
        const char* name;
        std::function<void(PulseScene&, int)> step;
    };
    const std::vector<Case> cases{
        {"together",
         [&](PulseScene& s, int i) {
             StepDot(s, i);
             cap(s).StepOpacity(0.6f - 0.02f * static_cast<float>(i));
         }},
        {"in turn",
         [&](PulseScene& s, int i) {
             if (i % 2 == 0)
                 cap(s).StepOpacity(0.6f - 0.02f * static_cast<float>(i));
             else
                 StepDot(s, i);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SteppedRun run;
        run.Render();
        int frame = 0;
        const auto next = [&](const std::function<void(PulseScene&)>& change) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            run.Both(change);
            run.Render();
            ++frame;
            EXPECT_EQ(run.DiffersFromFresh(), 0);
        };
        // Each pulses alone until it composes over its copy.
        for (int i = 0; i < 8; ++i)
            next([i](PulseScene& s) { StepDot(s, i); });
        ASSERT_EQ(run.renderer.LastStats().Stepped, 1);
        for (int i = 0; i < 8; ++i)
            next([&, i](PulseScene& s) { cap(s).StepOpacity(0.5f + 0.02f * static_cast<float>(i)); });
        ASSERT_EQ(run.renderer.LastStats().Stepped, 1);
        // A walk that finds both as they were, each copy holding what lies beneath it.
        next([&](PulseScene& s) {
            s.dot->MarkDirtyRepaint();
            cap(s).MarkDirtyRepaint();
        });
        for (int i = 0; i < 6; ++i)
            next([&, i](PulseScene& s) { row.step(s, i); });
    }
}

// The lobby's two pulses as the style engine steps them: a live dot and a placeholder, each
// toggled by a class every period and faded by a slow transition. Nearly every frame that only
// steps them walks nothing.
TEST(PanelRendererPulseTests, APulseOfTheStyleEngineComposesOverItsCopyWithoutAWalk)
{
    static constexpr const char* kSheet = R"(
.screen { width: 390px; height: 844px; padding: 20px; background-color: #101820; }
.card { height: 70px; margin-bottom: 12px; padding-left: 12px; flex-direction: row; align-items: center;
        border-radius: 12px; background-color: #1a2433; }
.dot { width: 7px; height: 7px; border-radius: 4px; margin-right: 8px; background-color: #39d27f;
       opacity: 1; transition: opacity 700ms ease-in-out; }
.dot.is-dim { opacity: 0.3; }
.skeleton { width: 152px; height: 50px; border-radius: 6px; background-color: #2a3443;
            opacity: 0.45; transition: opacity 650ms ease-in-out; }
.skeleton.is-pulse { opacity: 0.9; }
)";
    constexpr int64_t kFrameMs = Ui::Panel::kGentleFrameMs;
    constexpr int64_t kDotPeriodMs = 700;
    constexpr int64_t kSkeletonPeriodMs = 650;
    constexpr int kLobbyFrames = 150;
    struct Lobby
    {
        std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
        Ui::Element* dot = nullptr;
        Ui::Element* skeleton = nullptr;
        Lobby()
        {
            panel->SetSize({390, 844});
            panel->Root().AddStyleSheet(Ui::StyleSheet::Parse(kSheet, "lobby.css"));
            Ui::Element& screen = Add(panel->Root(), "screen");
            dot = &Add(Add(screen, "card"), "dot");
            skeleton = &Add(Add(screen, "card"), "skeleton");
            (void)Add(screen, "card");
        }
        static Ui::Element& Add(Ui::Element& parent, const char* className)
        {
            auto element = std::make_shared<Ui::Element>();
            element->AddClass(className);
            Ui::Element& added = *element;
            parent.Add(std::move(element));
            return added;
        }
        void Frame(int64_t nowMs)
        {
            if (nowMs % kDotPeriodMs < kFrameMs) dot->EnableClass("is-dim", !dot->HasClass("is-dim"));
            if (nowMs % kSkeletonPeriodMs < kFrameMs)
                skeleton->EnableClass("is-pulse", !skeleton->HasClass("is-pulse"));
            panel->Update(nowMs);
        }
    };
    Lobby live, twin;
    PanelRenderer renderer;
    Surface target(390, 844);
    int stepsOnly = 0, stepped = 0;
    for (int frame = 0; frame < kLobbyFrames; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int64_t nowMs = frame * kFrameMs;
        const uint64_t before = live.panel->ChangeGeneration();
        const uint64_t otherBefore = live.panel->OtherChangeGeneration();
        live.Frame(nowMs);
        twin.Frame(nowMs);
        (void)renderer.Render({live.panel}, target, 1);
        if (live.panel->ChangeGeneration() != before && live.panel->OtherChangeGeneration() == otherBefore)
            ++stepsOnly;
        stepped += renderer.LastStats().Stepped > 0 ? 1 : 0;
        if (frame % 10 == 0) {
            ASSERT_EQ(DifferingFromNothing(target, {twin.panel}), 0);
        }
    }
    // The steps out of opacity 1 and back to it are walked (the dot is opaque then), as are the
    // first ones, before the copies are taken.
    ASSERT_GT(stepsOnly, kLobbyFrames / 2);
    EXPECT_GE(stepped * 10, stepsOnly * 9) << stepped << " of " << stepsOnly << " frames stepped alone";
}

} // namespace
} // namespace Platform::Paint
