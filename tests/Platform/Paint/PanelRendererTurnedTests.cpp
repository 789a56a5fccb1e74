// A turning element whose insides keep still (a wheel's face and the labels on its spokes) is
// composed once into one raster in its own space and turned with one blit. What matters: the
// screen is what composing every layer gives, at every angle, and any change inside (a text, a
// colour, a size, a child hidden) makes that raster anew rather than showing the old one.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "ReferenceImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int kSpokes = 6;

// A disc of a wheel with six spokes about its centre, a label on each.
struct Wheel
{
    Scene scene;
    Ui::Element* face = nullptr;
    std::vector<Ui::Element*> spokes;
    std::vector<TextBox*> labels;

    Wheel()
    {
        face = &AddBox(scene.Root(), {10, 10, 80, 80}, Ui::Color{0.1f, 0.35f, 0.2f, 1});
        SetRadius(face->MutableComputed(), 40);
        for (int i = 0; i < kSpokes; ++i) {
            Ui::Element& spoke = AddBox(*face, {0, 0, 80, 80}, kClear);
            spoke.MutableComputed().Rotate = 60.0f * static_cast<float>(i);
            auto& label = AddBox<TextBox>(spoke, {30, 3, 20, 14}, kClear, "x" + std::to_string(i + 2));
            label.MutableComputed().FontSize = 10;
            label.MutableComputed().Color = kWhite;
            spokes.push_back(&spoke);
            labels.push_back(&label);
        }
    }
    void Turn(float degrees) { face->MutableComputed().Rotate = degrees; }
};

// The wheel on a renderer that keeps its layers from frame to frame, and its twin, composed layer
// by layer by a new renderer whenever it is compared (a new renderer has no turned raster).
struct TurningWheel
{
    Wheel live;
    Wheel twin;
    PanelRenderer renderer;
    Surface target{100, 100};
    float degrees = 3;
    int turned = 0; // turned rasters made, all frames so far

    TurningWheel() { Step(); }
    TurningWheel(const TurningWheel&) = delete;
    TurningWheel& operator=(const TurningWheel&) = delete;

    void Change(const std::function<void(Wheel&)>& change)
    {
        change(live);
        change(twin);
    }
    void Step(float by = 7.3f)
    {
        degrees += by;
        live.Turn(degrees);
        twin.Turn(degrees);
        (void)renderer.Render(live.scene.Panels(), target, 1);
        turned += renderer.LastStats().Turned;
    }
    // Pixels off the layer-by-layer compose by more than `channel` (of 255) in any channel, over
    // the whole screen and within `area` alone.
    struct Differing
    {
        long All = 0;
        long Within = 0;
    };
    [[nodiscard]] Differing DifferingFromLayers(int channel, const Ui::Rect& area = {}) const
    {
        PanelRenderer fresh;
        Surface layers(100, 100);
        (void)fresh.Render(twin.scene.Panels(), layers, 1);
        Differing differing{Platform::Testing::DifferingPixels(layers, target, channel), 0};
        for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Bottom()); ++y)
            for (int x = static_cast<int>(area.X); x < static_cast<int>(area.Right()); ++x)
                if (layers.PixelAt(x, y) != target.PixelAt(x, y)) ++differing.Within;
        return differing;
    }
    // Pixels off what a new renderer shows once it has made its own turned raster of the twin
    // (its elements' layers were another renderer's: they are drawn anew on its first frame and
    // read still on the next two).
    [[nodiscard]] long DifferingFromNewTurned() const
    {
        PanelRenderer fresh;
        Surface turnedOnce(100, 100);
        int made = 0;
        for (int i = 0; i < 3; ++i) {
            fresh.DamageAll();
            (void)fresh.Render(twin.scene.Panels(), turnedOnce, 1);
            made += fresh.LastStats().Turned;
        }
        if (made != 1) return -1;
        return Platform::Testing::DifferingPixels(turnedOnce, target, 0);
    }
};

// The face is copied into the turned raster as it is, so the face between the labels turns to
// the bit. The labels are drawn there at their place rather than resampled from their own
// rasters, so the one turning blit filters them once, as before, but their glyphs' edges round
// differently: within the captures' own tolerance (40 of 255 on all but 1% of the screen).
constexpr int kEdgeChannel = 40;
constexpr long kEdgePixels = 100;
const Ui::Rect kFaceMiddle{34, 34, 32, 32};

TEST(PanelRendererTurnedTests, ATurningWheelWithItsLabelsIsOneRasterTurnedWithOneBlit)
{
    TurningWheel t;
    for (int i = 0; i < 16; ++i) {
        t.Step();
        const TurningWheel::Differing differing = t.DifferingFromLayers(kEdgeChannel, kFaceMiddle);
        ASSERT_LE(differing.All, kEdgePixels) << "frame " << i;
        ASSERT_EQ(differing.Within, 0) << "frame " << i;
    }
    EXPECT_EQ(t.turned, 1) << "made once, then turned while nothing inside changes";
    EXPECT_EQ(t.renderer.LastStats().Blitted, 1) << "the face and six labels in one blit";
}

TEST(PanelRendererTurnedTests, AnyChangeInsideMakesTheTurnedRasterAnew)
{
    struct Case
    {
        const char* name;
        std::function<void(Wheel&)> change;
    };
    const std::vector<Case> cases{
        {"a label's text", [](Wheel& w) { w.labels[2]->SetText("x50"); }},
        {"a label's colour", [](Wheel& w) { w.labels[4]->MutableComputed().Color = kRed; }},
        {"a label's size",
         [](Wheel& w) {
             w.labels[1]->SetLayout({24, 3, 32, 20});
         }},
        {"a spoke turned on the face", [](Wheel& w) { w.spokes[3]->MutableComputed().Rotate = 200; }},
        {"a label hidden", [](Wheel& w) { w.labels[0]->MutableComputed().Display = Ui::Display::None; }},
        {"a label faded", [](Wheel& w) { w.labels[5]->MutableComputed().Opacity = 0.4f; }},
        {"the face's colour", [](Wheel& w) { w.face->MutableComputed().BackgroundColor = kBlue; }},
        {"a label added",
         [](Wheel& w) {
             auto& label = AddBox<TextBox>(*w.spokes[1], {30, 20, 20, 14}, kClear, "new");
             label.MutableComputed().FontSize = 10;
             label.MutableComputed().Color = kYellow;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurningWheel t;
        for (int i = 0; i < 3; ++i)
            t.Step();
        ASSERT_EQ(t.turned, 1);
        t.Change(c.change);
        // The frame that sees the change composes it layer by layer; the next makes the turned
        // raster anew, as a renderer that never saw the old one would.
        t.Step();
        ASSERT_EQ(t.DifferingFromLayers(0).All, 0);
        for (int i = 0; i < 3; ++i) {
            t.Step();
            ASSERT_EQ(t.DifferingFromNewTurned(), 0) << "frame " << i;
        }
        EXPECT_EQ(t.turned, 2) << "made anew once, then turned";
    }
}

// What one turned raster cannot hold is composed layer by layer, exactly as before: a clip inside
// (the turned raster would lose its shape), a group fade, or too few rasters to be worth it.
TEST(PanelRendererTurnedTests, WhatOneTurnedRasterCannotHoldIsComposedLayerByLayer)
{
    struct Case
    {
        const char* name;
        std::function<void(Wheel&)> change;
    };
    const std::vector<Case> cases{
        {"a spoke that clips its label",
         [](Wheel& w) { w.spokes[2]->MutableComputed().Overflow = Ui::Overflow::Hidden; }},
        {"a spoke faded as a group", [](Wheel& w) { w.spokes[1]->MutableComputed().Opacity = 0.5f; }},
        {"a face with too few labels",
         [](Wheel& w) {
             for (std::size_t i = 0; i + 2 < w.spokes.size(); ++i)
                 w.spokes[i]->MutableComputed().Display = Ui::Display::None;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurningWheel t;
        t.Change(c.change);
        for (int i = 0; i < 6; ++i) {
            t.Step();
            ASSERT_EQ(t.DifferingFromLayers(0).All, 0) << "frame " << i;
        }
        EXPECT_EQ(t.turned, 0);
    }
}

// A turned raster no longer composed (the wheel hidden) is given back as a flattened one is.
// An upright opaque hub over the wheel hides the turned pixels beneath it: the blit passes over
// them, and the screen is what composing every layer gives. Through a faded hub the wheel shows,
// so it is sampled there.
TEST(PanelRendererTurnedTests, AnOpaqueHubOverTheTurnedWheelIsNotSampledBeneath)
{
    struct Case
    {
        const char* name;
        float opacity;
        bool passedOver;
    };
    for (const Case& c : {Case{"an opaque hub", 1.0f, true}, Case{"a faded hub", 0.6f, false}}) {
        SCOPED_TRACE(c.name);
        TurningWheel t;
        t.Change([&c](Wheel& w) {
            auto& hub = AddBox(w.scene.Root(), {25, 25, 50, 50}, Ui::Color{0.5f, 0.1f, 0.1f, 1});
            SetRadius(hub.MutableComputed(), 25);
            hub.MutableComputed().Opacity = c.opacity;
        });
        int passed = 0;
        for (int i = 0; i < 8; ++i) {
            t.Step();
            passed += t.renderer.LastStats().Hidden;
            ASSERT_LE(t.DifferingFromLayers(kEdgeChannel).All, kEdgePixels) << "frame " << i;
        }
        EXPECT_EQ(passed > 0, c.passedOver);
    }
}

TEST(PanelRendererTurnedTests, ATurnedRasterNoLongerComposedIsGivenBack)
{
    TurningWheel t;
    for (int i = 0; i < 3; ++i)
        t.Step();
    ASSERT_EQ(t.turned, 1);
    ASSERT_GT(t.renderer.ComposedPixelBytes(), 0U);
    t.Change([](Wheel& w) { w.face->MutableComputed().Display = Ui::Display::None; });
    for (uint64_t i = 0; i <= PanelRenderer::FlattenKeepFrames + 2; ++i) {
        t.Change([i](Wheel& w) {
            w.scene.Root().MutableComputed().BackgroundColor = Ui::Color{0, 0, static_cast<float>(i % 2), 1};
        });
        t.Step();
    }
    EXPECT_EQ(t.renderer.ComposedPixelBytes(), 0U);
}

} // namespace
} // namespace Platform::Paint
