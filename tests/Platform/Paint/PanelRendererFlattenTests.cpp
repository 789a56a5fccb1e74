// A still subtree under something that changes every frame (a fading wash, a moving spark) is
// composed once into one raster and blitted whole. What matters: the screen is the same, pixel
// for pixel, as a renderer composing every layer, on every frame and after any change inside
// the flattened subtree.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace Platform::Paint {
namespace {

using namespace Testing;

// A table of eight overlapping boxes (one faded group, one clipped with rounded corners, a
// label) under a wash whose opacity moves every frame and a spark that moves across; the wash
// over the screen, or inside the table as its last child.
struct Tree
{
    Scene scene;
    Ui::Element* table = nullptr;
    Ui::Element* faded = nullptr;
    Ui::Element* clipped = nullptr;
    Ui::Element* wash = nullptr;
    Ui::Element* spark = nullptr;
    TextBox* label = nullptr;

    explicit Tree(bool washInTable = false)
    {
        table = &AddBox(scene.Root(), {4, 4, 92, 80}, Ui::Color{0.1f, 0.3f, 0.2f, 1});
        SetRadius(table->MutableComputed(), 6);
        for (int i = 0; i < 4; ++i)
            (void)AddBox(*table, {6.0f + 20.0f * static_cast<float>(i), 6, 24, 24},
                         Ui::Color{0.2f * static_cast<float>(i), 0.5f, 0.9f, 0.7f});
        faded = &AddBox(*table, {10, 36, 40, 30}, kRed);
        faded->MutableComputed().Opacity = 0.6f;
        (void)AddBox(*faded, {10, 10, 40, 10}, kBlue);
        clipped = &AddBox(*table, {54, 36, 30, 30}, kYellow);
        SetRadius(clipped->MutableComputed(), 8);
        clipped->MutableComputed().Overflow = Ui::Overflow::Hidden;
        (void)AddBox(*clipped, {-5, -5, 20, 20}, kGreen);
        label = &AddBox<TextBox>(*table, {8, 64, 80, 14}, kClear, "Stake 100");
        label->MutableComputed().FontSize = 11;
        wash = &AddBox(washInTable ? *table : scene.Root(), {0, 0, 100, 100}, Ui::Color{1, 0.8f, 0.2f, 1});
        spark = &AddBox(scene.Root(), {0, 50, 6, 6}, kWhite);
        SetRadius(spark->MutableComputed(), 3);
    }
    // One frame of the celebration: the wash fades and the spark moves on.
    void Celebrate(int frame)
    {
        wash->MutableComputed().Opacity = 0.05f + 0.02f * static_cast<float>(frame % 20);
        spark->SetLayout({static_cast<float>(3 * (frame % 30)), 50 - static_cast<float>(frame % 7), 6, 6});
    }
};

// The tree on a renderer that keeps its layers from frame to frame, and its twin, composed
// from nothing by a new renderer whenever it is compared (renderers own their elements' caches,
// so the twin is a tree of its own).
struct WashScene
{
    Tree live;
    Tree twin;
    PanelRenderer renderer;
    Surface target{100, 100};
    int frame = 0;
    int flattened = 0; // subtrees composed into one raster, all frames so far

    explicit WashScene(bool washInTable = false) : live(washInTable), twin(washInTable) { Step(); }
    WashScene(const WashScene&) = delete;
    WashScene& operator=(const WashScene&) = delete;

    void Change(const std::function<void(Tree&)>& change)
    {
        change(live);
        change(twin);
    }
    void Step()
    {
        ++frame;
        live.Celebrate(frame);
        twin.Celebrate(frame);
        (void)renderer.Render(live.scene.Panels(), target, 1);
        flattened += renderer.LastStats().Flattened;
    }
    // How many pixels differ from the twin composed from nothing.
    int DifferingFromFull() const
    {
        PanelRenderer fresh;
        Surface full(100, 100);
        (void)fresh.Render(twin.scene.Panels(), full, 1);
        return DifferingPixels(full, target);
    }
};

TEST(PanelRendererFlattenTests, AStillSubtreeUnderAWashIsComposedOnceAndBlittedWhole)
{
    WashScene t;
    const int firstBlits = t.renderer.LastStats().Blitted;
    for (int i = 0; i < 12; ++i) {
        t.Step();
        ASSERT_EQ(t.DifferingFromFull(), 0) << "frame " << i;
    }
    EXPECT_EQ(t.flattened, 1) << "composed once, then reused while it stays still";
    // The ground, the flattened table, the wash and the spark.
    EXPECT_LE(t.renderer.LastStats().Blitted, 4);
    EXPECT_GT(firstBlits, t.renderer.LastStats().Blitted);
}

TEST(PanelRendererFlattenTests, AStillRunOfChildrenUnderALaterChildThatChangesIsComposedOnceBeneathIt)
{
    WashScene t(true);
    const int firstBlits = t.renderer.LastStats().Blitted;
    for (int i = 0; i < 12; ++i) {
        t.Step();
        ASSERT_EQ(t.DifferingFromFull(), 0) << "frame " << i;
    }
    EXPECT_EQ(t.flattened, 1) << "the table and its boxes composed once, then reused under the wash";
    // The ground, the table with its boxes, the wash and the spark.
    EXPECT_LE(t.renderer.LastStats().Blitted, 4);
    EXPECT_GT(firstBlits, t.renderer.LastStats().Blitted);
}

// A table whose box changes on a beat (every third frame, as a lit layer repaints) under a wash
// that fades every frame keeps still for two frames at a time: composed whole on each beat (the
// table, and the ground with the table beneath the wash), its rasters would serve a frame or two.
// Each is made once, then waits longer than a beat lasts; once the beat ends they are made again
// and kept.
TEST(PanelRendererFlattenTests, ASubtreeChangingOnABeatIsNotComposedWholeOnEveryBeat)
{
    WashScene t;
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0)
            t.Change([i](Tree& w) {
                w.table->ChildAt(1)->MutableComputed().BackgroundColor =
                    Ui::Color{0.1f * static_cast<float>(i % 9), 0.5f, 0.9f, 0.7f};
            });
        t.Step();
        ASSERT_EQ(t.DifferingFromFull(), 0) << "frame " << i;
    }
    EXPECT_LE(t.flattened, 2) << "each made after its first still run only, not on each of ten beats";
    const int onTheBeat = t.flattened;
    for (int i = 0; i < PanelRenderer::FlattenMostStillFrames + 2; ++i) {
        t.Step();
        ASSERT_EQ(t.DifferingFromFull(), 0) << "at rest, frame " << i;
    }
    EXPECT_GT(t.flattened, onTheBeat) << "composed whole again once it keeps still past the wait";
    const int atRest = t.flattened;
    for (int i = 0; i < 4; ++i)
        t.Step();
    EXPECT_EQ(t.flattened, atRest) << "and kept";
}

// Pixels of a still subtree are worth keeping only while they are composed. A table over a
// pulse that changes every frame is flattened; once the pulse is gone and only a ticker below
// the table changes, the table is neither walked nor composed again, yet its flattened raster
// must still be given back: the renderer then holds what one that never saw the pulse holds.
TEST(PanelRendererFlattenTests, FlattenedPixelsNoLongerComposedAreGivenBackThoughTheTableIsNotWalked)
{
    struct PulseTable
    {
        Scene scene;
        Ui::Element* pulse = nullptr;
        Ui::Element* ticker = nullptr;
        PulseTable()
        {
            pulse = &AddBox(scene.Root(), {0, 0, 100, 90}, Ui::Color{1, 0.8f, 0.2f, 1});
            Ui::Element& table = AddBox(scene.Root(), {4, 4, 92, 80}, Ui::Color{0.1f, 0.3f, 0.2f, 0.8f});
            for (int i = 0; i < 6; ++i)
                (void)AddBox(table, {6.0f + 14.0f * static_cast<float>(i), 10, 12, 40}, kBlue);
            ticker = &AddBox(scene.Root(), {40, 92, 20, 6}, kRed);
        }
    };
    PulseTable live;
    PulseTable twin;
    PanelRenderer renderer;
    Surface target{100, 100};
    int flattened = 0;
    for (int frame = 0; frame < 12; ++frame) {
        live.pulse->MutableComputed().Opacity = 0.3f + 0.05f * static_cast<float>(frame);
        (void)renderer.Render(live.scene.Panels(), target, 1);
        flattened += renderer.LastStats().Flattened;
    }
    ASSERT_GT(flattened, 0) << "the table is flattened over the pulse";

    for (PulseTable* t : {&live, &twin})
        t->pulse->MutableComputed().Display = Ui::Display::None;
    PanelRenderer beside;
    Surface besideTarget{100, 100};
    for (int frame = 0; frame < static_cast<int>(PanelRenderer::FlattenKeepFrames) + 2; ++frame) {
        for (PulseTable* t : {&live, &twin})
            t->ticker->MutableComputed().Opacity = 0.3f + 0.005f * static_cast<float>(frame);
        (void)renderer.Render(live.scene.Panels(), target, 1);
        (void)beside.Render(twin.scene.Panels(), besideTarget, 1);
    }
    ASSERT_LE(renderer.LastStats().Updated, 3) << "only the root and the ticker are walked";
    EXPECT_EQ(renderer.ComposedPixelBytes(), beside.ComposedPixelBytes());
    EXPECT_EQ(DifferingPixels(besideTarget, target), 0);
}

struct InsideChange
{
    const char* Why;
    std::function<void(Tree&)> Change;
};

class PanelRendererFlattenChangeTests : public ::testing::TestWithParam<InsideChange>
{
};

// The wash over the table (the table flattened whole) or inside it (the table and the boxes
// before the wash composed beneath it).
TEST_P(PanelRendererFlattenChangeTests, AChangeInsideAFlattenedSubtreeShowsOnTheNextFrame)
{
    for (const bool washInTable : {false, true}) {
        WashScene t(washInTable);
        for (int i = 0; i < 6; ++i)
            t.Step();
        ASSERT_EQ(t.flattened, 1) << "the table is flattened before the change; wash in table "
                                  << washInTable;
        t.Change(GetParam().Change);
        t.Step();
        EXPECT_EQ(t.DifferingFromFull(), 0) << "the frame after the change; wash in table " << washInTable;
        for (int i = 0; i < 4; ++i)
            t.Step();
        EXPECT_EQ(t.DifferingFromFull(), 0) << "once it has kept still again; wash in table " << washInTable;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelRendererFlattenChangeTests,
    ::testing::Values(
        InsideChange{"a_colour",
                     [](Tree& w) { w.table->ChildAt(1)->MutableComputed().BackgroundColor = kWhite; }},
        InsideChange{"a_removal", [](Tree& w) { w.table->ChildAt(2)->RemoveFromHierarchy(); }},
        InsideChange{"an_addition",
                     [](Tree& w) {
                         (void)AddBox(*w.table, {30, 30, 20, 20}, kBlue);
                     }},
        InsideChange{"a_move",
                     [](Tree& w) {
                         w.table->ChildAt(0)->SetLayout({12, 9, 24, 24});
                     }},
        InsideChange{"a_fade_of_a_group", [](Tree& w) { w.faded->MutableComputed().Opacity = 0.3f; }},
        InsideChange{"a_new_text", [](Tree& w) { w.label->SetText("Stake 2,500"); }},
        InsideChange{"a_child_under_the_clip_moving",
                     [](Tree& w) {
                         w.clipped->ChildAt(0)->SetLayout({12, 12, 20, 20});
                     }},
        InsideChange{"the_whole_table_moving",
                     [](Tree& w) {
                         w.table->SetLayout({6, 5, 92, 80});
                     }},
        InsideChange{"a_hidden_child",
                     [](Tree& w) { w.faded->MutableComputed().Display = Ui::Display::None; }},
        InsideChange{"the_children_reordered",
                     [](Tree& w) {
                         auto first = w.table->ChildAt(0)->Self();
                         first->RemoveFromHierarchy();
                         w.table->Add(first);
                     }}),
    TestNames::From(&InsideChange::Why));

// A deck turned wave by wave: a fan of overlapping cards (no ground of its own, so the still
// run's area grows with it), each wave's cards changing colour for a few frames and then
// keeping still, with or without a pulse over them in the deck. The cards that joined the still
// run are composed over what it held, in an area that grows; the screen stays the one composed
// from nothing.
TEST(PanelRendererFlattenTests, AStillRunThatGrowsWaveByWaveMatchesTheScreenComposedFromNothing)
{
    for (const bool pulse : {false, true}) {
        SCOPED_TRACE(pulse);
        constexpr int kCards = 8;
        struct Deck
        {
            Scene scene;
            Ui::Element* deck = nullptr;
            Ui::Element* glow = nullptr;
        };
        Deck live;
        Deck twin;
        for (Deck* d : {&live, &twin}) {
            d->deck = &AddBox(d->scene.Root(), {2, 2, 96, 96}, kClear);
            for (int i = 0; i < kCards; ++i)
                (void)AddBox(
                    *d->deck,
                    {4.0f + 3.0f * static_cast<float>(i), 10.0f + 3.0f * static_cast<float>(i), 60, 60},
                    Ui::Color{0.9f, 0.2f, 0.3f, 0.8f});
            d->glow = &AddBox(*d->deck, {0, 80, 96, 10}, Ui::Color{1, 1, 0.5f, 1});
        }
        PanelRenderer renderer;
        Surface target{100, 100};
        int grown = 0;
        // Three frames per wave: the wave's card turns, then keeps still.
        for (int frame = 0; frame < 3 * kCards; ++frame) {
            const int turning = frame / 3;
            for (Deck* d : {&live, &twin}) {
                for (int i = turning; i < kCards; ++i)
                    d->deck->ChildAt(static_cast<std::size_t>(i))->MutableComputed().BackgroundColor =
                        Ui::Color{0.1f * static_cast<float>(frame % 9), 0.2f, 0.9f, 0.8f};
                d->glow->MutableComputed().Opacity =
                    pulse ? 0.1f + 0.03f * static_cast<float>(frame % 11) : 0.4f;
            }
            (void)renderer.Render(live.scene.Panels(), target, 1);
            if (renderer.LastStats().Flattened > 0) ++grown;
            PanelRenderer fresh;
            Surface full(100, 100);
            (void)fresh.Render(twin.scene.Panels(), full, 1);
            ASSERT_EQ(DifferingPixels(full, target), 0) << "frame " << frame;
        }
        EXPECT_GT(grown, 1) << "the still run is composed beneath the turning cards as it grows";
    }
}

} // namespace
} // namespace Platform::Paint

namespace Platform::Paint {
namespace {

using namespace Testing;

// A table's still ground under a pulse that changes every frame: its own fill, a backdrop over
// all of it and two small plaques. An opaque backdrop hides the fill (the compose starts at it),
// so an underlay would stand for one layer of its own size and is not made; a translucent one
// leaves two layers to compose, which an underlay saves. Either way the screen is the one
// composed from nothing.
struct GroundCase
{
    const char* Name;
    Ui::Color Backdrop;
    bool Underlay;
};

class PanelRendererUnderlayWorthTests : public ::testing::TestWithParam<GroundCase>
{
};

TEST_P(PanelRendererUnderlayWorthTests, AnUnderlayIsMadeOnlyWhereItSavesComposing)
{
    const GroundCase& row = GetParam();
    struct Table
    {
        Scene scene;
        Ui::Element* pulse = nullptr;
    };
    Table live;
    Table twin;
    for (Table* t : {&live, &twin}) {
        Ui::Element& table = AddBox(t->scene.Root(), {0, 0, 100, 100}, Ui::Color{0.1f, 0.3f, 0.2f, 1});
        (void)AddBox(table, {0, 0, 100, 100}, row.Backdrop);
        (void)AddBox(table, {10, 10, 30, 8}, kRed);
        (void)AddBox(table, {60, 10, 30, 8}, kBlue);
        t->pulse = &AddBox(table, {40, 40, 20, 20}, kWhite);
    }
    PanelRenderer renderer;
    Surface target{100, 100};
    int flattened = 0;
    for (int frame = 0; frame < 12; ++frame) {
        for (Table* t : {&live, &twin})
            t->pulse->MutableComputed().Opacity = 0.2f + 0.05f * static_cast<float>(frame);
        (void)renderer.Render(live.scene.Panels(), target, 1);
        flattened += renderer.LastStats().Flattened;
        PanelRenderer fresh;
        Surface full(100, 100);
        (void)fresh.Render(twin.scene.Panels(), full, 1);
        ASSERT_EQ(DifferingPixels(full, target), 0) << "frame " << frame;
    }
    EXPECT_EQ(flattened, row.Underlay ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, PanelRendererUnderlayWorthTests,
    ::testing::Values(GroundCase{"OpaqueBackdropHidesTheFill", Ui::Color{0.3f, 0.1f, 0.4f, 1}, false},
                      GroundCase{"TranslucentBackdropOverTheFill", Ui::Color{0.3f, 0.1f, 0.4f, 0.5f}, true}),
    TestNames::From(&GroundCase::Name));

// A table's underlay (its own fill and three washes over it) under its pulse, on a ground. Where
// the table's fill is opaque, so are the underlay's pixels: a compose over mostly that starts at
// the table, the ground beneath left uncomposed, and the underlay is copied there, blended only
// round it (its rounded corners). A translucent table hides nothing. Every frame is the screen
// composed from nothing; where the underlay is blended onto the ground (a translucent table, the
// corners' soft edge) it rounds a channel a step or two apart from composing each layer onto it.
int PixelsApart(const Surface& a, const Surface& b, int steps)
{
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                const int u = static_cast<int>((a.PixelAt(x, y) >> shift) & 0xff);
                const int v = static_cast<int>((b.PixelAt(x, y) >> shift) & 0xff);
                if (std::abs(u - v) > steps) {
                    ++count;
                    break;
                }
            }
    return count;
}

struct UnderlayCoverCase
{
    const char* Name;
    Ui::Rect Table;
    float Alpha;
    Ui::Rect Pulse; // in the table
    int Blits;      // in a frame of the pulse, once the underlay is made
};

class PanelRendererUnderlayCoverTests : public ::testing::TestWithParam<UnderlayCoverCase>
{
};

TEST_P(PanelRendererUnderlayCoverTests, AnOpaqueUnderlayStartsTheComposeAndMatchesTheScreenFromNothing)
{
    const UnderlayCoverCase& row = GetParam();
    struct Table
    {
        Scene scene;
        Ui::Element* pulse = nullptr;
    };
    Table live;
    Table twin;
    for (Table* t : {&live, &twin}) {
        (void)AddBox(t->scene.Root(), {0, 0, 100, 100}, Ui::Color{0.05f, 0.1f, 0.3f, 1});
        Ui::Element& table = AddBox(t->scene.Root(), row.Table, Ui::Color{0.1f, 0.3f, 0.2f, row.Alpha});
        SetRadius(table.MutableComputed(), 12);
        (void)AddBox(table, {0, 0, row.Table.Width, row.Table.Height * 0.6f},
                     Ui::Color{0.8f, 0.3f, 0.9f, 0.3f});
        (void)AddBox(table, {row.Table.Width * 0.3f, row.Table.Height * 0.3f, 17, 9}, kRed);
        (void)AddBox(table, {row.Table.Width * 0.5f, row.Table.Height * 0.55f, 21, 13},
                     Ui::Color{0.2f, 0.4f, 1, 0.6f});
        t->pulse = &AddBox(table, row.Pulse, Ui::Color{1, 1, 0.8f, 1});
    }
    PanelRenderer renderer;
    Surface target{100, 100};
    int flattened = 0;
    for (int frame = 0; frame < 12; ++frame) {
        for (Table* t : {&live, &twin})
            t->pulse->MutableComputed().Opacity = 0.1f + 0.05f * static_cast<float>(frame);
        (void)renderer.Render(live.scene.Panels(), target, 1);
        flattened += renderer.LastStats().Flattened;
        PanelRenderer fresh;
        Surface full(100, 100);
        (void)fresh.Render(twin.scene.Panels(), full, 1);
        ASSERT_EQ(PixelsApart(full, target, 2), 0) << "frame " << frame;
        // Inside an opaque table's corners, the same to the bit.
        if (row.Alpha < 1) continue;
        const Ui::Rect& in = row.Table;
        for (int y = static_cast<int>(in.Y) + 12; y < static_cast<int>(in.Bottom()) - 12; ++y)
            for (int x = static_cast<int>(in.X) + 12; x < static_cast<int>(in.Right()) - 12; ++x)
                ASSERT_EQ(full.PixelAt(x, y), target.PixelAt(x, y)) << x << "," << y << " frame " << frame;
    }
    EXPECT_EQ(flattened, 1) << "the underlay is made once";
    EXPECT_EQ(renderer.LastStats().Blitted, row.Blits);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PanelRendererUnderlayCoverTests,
    ::testing::Values(
        // The underlay and the pulse: the ground is hidden.
        UnderlayCoverCase{"OpaqueTableHidesTheGround", {0, 0, 100, 100}, 1, {15, 15, 70, 70}, 2},
        UnderlayCoverCase{"TranslucentTableHidesNothing", {0, 0, 100, 100}, 0.9f, {15, 15, 70, 70}, 3},
        // Its opaque part is a third of the pulse: composed whole, the underlay copied in the middle.
        UnderlayCoverCase{"PulseBeyondTheTable", {20, 20, 60, 60}, 1, {-20, -20, 100, 100}, 3}),
    TestNames::From(&UnderlayCoverCase::Name));

// A still stack of three rasters over a pulse that changes beneath it every frame (a hub over its
// turning wheel): an opaque disc, a translucent ring over most of it and a readout. Stacked, they
// add up to well over their box and are composed into one raster, copied where the disc is
// opaque; laid side by side they add up to less, and are composed each on its own.
struct StackCase
{
    const char* Name;
    Ui::Rect Ring; // in the disc
    Ui::Rect Readout;
    int Flattened;
    int Blits; // in a frame of the pulse, once the stack is still: the ground, the pulse and the stack
};

class PanelRendererStackTests : public ::testing::TestWithParam<StackCase>
{
};

TEST_P(PanelRendererStackTests, AStillStackOverAPulseIsComposedOnceWhenItsRastersOverlap)
{
    const StackCase& row = GetParam();
    struct Hub
    {
        Scene scene;
        Ui::Element* pulse = nullptr;
    };
    Hub live;
    Hub twin;
    for (Hub* h : {&live, &twin}) {
        (void)AddBox(h->scene.Root(), {0, 0, 100, 100}, Ui::Color{0.05f, 0.1f, 0.3f, 1});
        h->pulse = &AddBox(h->scene.Root(), {5, 5, 90, 90}, Ui::Color{1, 0.6f, 0.2f, 1});
        Ui::Element& disc = AddBox(h->scene.Root(), {20, 20, 60, 60}, Ui::Color{0.1f, 0.1f, 0.2f, 1});
        SetRadius(disc.MutableComputed(), 30);
        Ui::Element& ring = AddBox(disc, row.Ring, Ui::Color{0.9f, 0.8f, 0.3f, 0.4f});
        SetRadius(ring.MutableComputed(), row.Ring.Width / 2);
        (void)AddBox(disc, row.Readout, Ui::Color{0.3f, 1, 0.6f, 0.7f});
    }
    PanelRenderer renderer;
    Surface target{100, 100};
    int flattened = 0;
    for (int frame = 0; frame < 12; ++frame) {
        for (Hub* h : {&live, &twin})
            h->pulse->MutableComputed().Opacity = 0.1f + 0.05f * static_cast<float>(frame);
        (void)renderer.Render(live.scene.Panels(), target, 1);
        flattened += renderer.LastStats().Flattened;
        PanelRenderer fresh;
        Surface full(100, 100);
        (void)fresh.Render(twin.scene.Panels(), full, 1);
        // The stack blended at once rounds its soft edges a step or two apart from each layer.
        ASSERT_EQ(PixelsApart(full, target, 2), 0) << "frame " << frame;
        for (int y = 35; y < 65; ++y)
            for (int x = 35; x < 65; ++x)
                ASSERT_EQ(full.PixelAt(x, y), target.PixelAt(x, y)) << x << "," << y << " frame " << frame;
    }
    EXPECT_EQ(flattened, row.Flattened);
    EXPECT_EQ(renderer.LastStats().Blitted, row.Blits);
}

INSTANTIATE_TEST_SUITE_P(Stacks, PanelRendererStackTests,
                         ::testing::Values(StackCase{"Stacked", {4, 4, 52, 52}, {15, 25, 30, 10}, 1, 3},
                                           StackCase{"SideBySide", {2, 2, 12, 12}, {46, 46, 12, 12}, 0, 5}),
                         TestNames::From(&StackCase::Name));

} // namespace
} // namespace Platform::Paint
