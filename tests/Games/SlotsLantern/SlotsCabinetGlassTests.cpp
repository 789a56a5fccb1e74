// The cabinet's glass and the controls' gloss: where the sheen's bands and the drum's shading and
// seams fall, which inks switch which layer off, and how a gloss seats itself on its control once,
// over the control's gradient layers and in its corners.
#include "Games/SlotsLantern/SlotsCabinetGlass.h"

#include "SlotsArtKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace Casino::Games::SlotsLantern {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Testing::InInk;
using Testing::PaintWorld;

// The sheet carries each layer's ink in a colour property, mostly of borders, so one class can
// turn a single layer off by making its ink transparent. The drum's variants weigh the same two
// classes as its world rule, so they have to stay below it in the sheet to win. The sizes are
// picked for round results: a 400 px glass, a 300 px window and a 120 x 50 button.
constexpr const char* kCss = R"(
.cabinet { position: absolute; left: 0; top: 0; width: 400px; height: 500px; padding: 20px; }
.reels { position: absolute; left: 50px; top: 100px; width: 300px; height: 300px; }
.sl-screen__glass { border-left-color: rgb(240, 250, 255); }
.sl-screen__glass.off { border-left-color: transparent; }
.sl-screen__drum.sl-world--lantern { color: rgb(90, 60, 20); background-tint-color: rgb(10, 5, 0);
       border-top-color: rgb(255, 240, 210); }
.sl-screen__drum.no-shade { background-tint-color: transparent; }
.sl-screen__drum.no-seams { color: transparent; }
.sl-screen__drum.dark { color: transparent; background-tint-color: transparent; border-top-color: transparent; }
.button { position: absolute; left: 10px; top: 10px; width: 120px; height: 50px; border-radius: 12px; }
.button.wide { width: 200px; border-top-left-radius: 20px; }
.sl-screen__gloss { color: rgb(255, 255, 255); background-tint-color: rgb(0, 0, 40); border-top-color: rgb(255, 250, 200); }
.sl-screen__gloss.no-top { color: transparent; }
.sl-screen__gloss.dark { color: transparent; background-tint-color: transparent; }
)";

// These repeat the inks of kCss by value, so a colour changed there must be changed here too. The
// tests pick a layer out of a draw list by its ink, so the inks within one control have to differ
// from each other.
constexpr Color kSheen = Color::Rgba8(240, 250, 255);
constexpr Color kSeam = Color::Rgba8(90, 60, 20);
constexpr Color kEdge = Color::Rgba8(10, 5, 0);
constexpr Color kCentre = Color::Rgba8(255, 240, 210);
constexpr Color kGlossTop = Color::Rgba8(255, 255, 255);
constexpr Color kGlossShade = Color::Rgba8(0, 0, 40);
constexpr Color kGlossEdge = Color::Rgba8(255, 250, 200);

// A box as the art fills it: its four corners' extent.
Rect Extent(const Platform::Ui::DrawCommand& command)
{
    // The bounds start inside out so that the first point sets all four. A path with no points
    // would come back with a negative width and height, not as an empty box.
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (const auto& segment : command.Path) {
        // A Close segment brings no corner of its own, and reading its P0 could stretch the box.
        if (segment.Verb == PathVerb::Close) continue;
        l = std::min(l, segment.P0.X);
        r = std::max(r, segment.P0.X);
        t = std::min(t, segment.P0.Y);
        b = std::max(b, segment.P0.Y);
    }
    return {l, t, r - l, b - t};
}

// A cabinet with its reel window, put in the world but not yet laid out: each test adds its glass
// to the cabinet beside the reels and then calls Update. The members are initialised before the
// constructor's body runs, so the elements exist there although they are declared below it.
struct CabinetWorld
{
    CabinetWorld()
    {
        cabinet->AddClass("cabinet");
        reels->AddClass("reels");
        cabinet->Add(reels);
        world.Add(cabinet);
    }

    PaintWorld world{kCss, {600, 600}};
    std::shared_ptr<Element> cabinet = std::make_shared<Element>();
    std::shared_ptr<Element> reels = std::make_shared<Element>();
};

TEST(SlotsGlassSheenTest, SlantsSixFadingBandsAcrossTheGlass)
{
    CabinetWorld w;
    auto sheen = std::make_shared<SlotsGlassSheen>(SlotsWorld::FruitBazaar, "sl-screen__glass");
    w.cabinet->Add(sheen);
    w.world.Update();
    EXPECT_TRUE(sheen->HasClass("sl-world--fruit"));
    EXPECT_EQ(sheen->Picking(), Platform::Ui::PickingMode::Ignore);
    // The glass spans the cabinet's full 400 px, not the width within its padding; the pixel
    // figures below are shares of this width.
    const Rect box = sheen->ContentRect();
    ASSERT_FLOAT_EQ(box.Width, 400);
    const auto list = PaintWorld::Record(*sheen);
    const auto bands = InInk(list, DrawKind::Fill, kSheen);
    ASSERT_EQ(bands.size(), 6u);
    // Together 0.3 w from 0.085 w at the top, 0.16 w further left at the bottom.
    EXPECT_NEAR(bands.front()->Path[0].P0.X - box.X, 34, 1e-3f);
    // The left start is 0.085 x 400 = 34, and six bands of 20 px take the right end to 34 + 120 =
    // 154.
    EXPECT_NEAR(bands.back()->Path[1].P0.X - box.X, 154, 1e-3f);
    for (size_t i = 0; i < bands.size(); ++i) {
        const auto& path = bands[i]->Path;
        // Corner 0 is the top left, 1 the top right and 3 the bottom left. The slant is 0.16 x 400
        // = 64 px over the full height.
        EXPECT_NEAR(path[0].P0.X - path[3].P0.X, 64, 1e-3f);
        EXPECT_NEAR(path[3].P0.Y - path[0].P0.Y, box.Height, 1e-3f);
        EXPECT_NEAR(path[1].P0.X - path[0].P0.X, 20, 1e-3f);
        // The fade is sampled at each band's middle: the first has a = 0.083 and an alpha of about
        // 0.147, the last a = 0.917 and about 0.013.
        const float a = (static_cast<float>(i) + 0.5f) / 6;
        EXPECT_NEAR(bands[i]->State.FillColor.A, (1 - a) * 0.16f, 1e-5f);
        if (i > 0) {
            EXPECT_NEAR(path[0].P0.X, bands[i - 1]->Path[1].P0.X, 1e-3f) << "bands join";
        }
    }
    // The new class takes effect at the next Update. With its one ink transparent the sheen
    // records no commands at all, rather than six invisible fills.
    sheen->AddClass("off");
    w.world.Update();
    EXPECT_TRUE(PaintWorld::Record(*sheen).Commands.empty());
}

// One set of inks and the number of draws it should leave. Variant is an extra class from kCss, or
// empty for the plain sheet.
struct DrumCase
{
    std::string Why;
    std::string_view Variant;
    size_t EdgeBands;
    size_t CentreBands;
    size_t SeamSegments;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's reason in its messages,
// so it has to stay in the namespace of the type.
void PrintTo(const DrumCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsDrumGlassLayers : public ::testing::TestWithParam<DrumCase>
{
};

// A 300 px window: edge bands of 0.2 x 300 / 6 = 10 px, a highlight 60 px high round the middle,
// seams at the thirds from 12 px to 288 px.
TEST_P(SlotsDrumGlassLayers, ShadesTheWindowsEdgesMiddleAndSeamsByInk)
{
    const DrumCase& c = GetParam();
    CabinetWorld w;
    auto drum = std::make_shared<SlotsDrumGlass>(w.reels.get(), "sl-screen__drum");
    if (!c.Variant.empty()) drum->AddClass(c.Variant);
    w.cabinet->Add(drum);
    w.world.Update();
    // The constructor is given no world, yet the drum carries this class, and the sheet's inks for
    // it hang on that.
    EXPECT_TRUE(drum->HasClass("sl-world--lantern"));
    // Recorded paths are in the drum's own coordinates, so the window's box is brought into them
    // before anything is measured.
    const Rect window = w.reels->ChangeCoordinatesTo(*drum, w.reels->LocalBound());
    const auto list = PaintWorld::Record(*drum);

    const auto edges = InInk(list, DrawKind::Fill, kEdge);
    ASSERT_EQ(edges.size(), c.EdgeBands);
    // Bands come in pairs, top then bottom, stepping inwards: 0 and 1 touch the edges, 10 and 11
    // start 50 px in. The fall is squared, so alpha drops from 0.52 at step 0 to 0.52 / 36, about
    // 0.014, at step 5.
    for (size_t i = 0; i < edges.size(); ++i) {
        const size_t step = i / 2;
        const Rect band = Extent(*edges[i]);
        const float fall = 1 - static_cast<float>(step) / 6;
        EXPECT_NEAR(band.Height, 10, 1e-3f);
        EXPECT_NEAR(band.Width, 300, 1e-3f);
        EXPECT_NEAR(edges[i]->State.FillColor.A, fall * fall * 0.52f, 1e-5f);
        const float fromEdge = i % 2 == 0 ? band.Y - window.Y : window.Y + 300 - (band.Y + band.Height);
        EXPECT_NEAR(fromEdge, 10 * static_cast<float>(step), 1e-3f) << "darkest against the edges";
    }

    const auto centre = InInk(list, DrawKind::Fill, kCentre);
    ASSERT_EQ(centre.size(), c.CentreBands);
    if (!centre.empty()) {
        const Rect band = Extent(*centre[0]);
        // From 120 px to 180 px, which is centred on the window's middle at 150.
        EXPECT_NEAR(band.Y - window.Y, 120, 1e-3f);
        EXPECT_NEAR(band.Height, 60, 1e-3f);
        EXPECT_NEAR(centre[0]->State.FillColor.A, 0.05f, 1e-5f);
    }

    const auto seams = InInk(list, DrawKind::Stroke, kSeam);
    ASSERT_EQ(seams.size(), c.SeamSegments);
    // Each seam is a run of 12 segments, 23 px long, from the top down. With the seam ink off the
    // count is 0 and the loop is skipped.
    for (size_t s = 0; s < seams.size() / 12; ++s) {
        const auto& first = seams[s * 12]->Path;
        const auto& last = seams[s * 12 + 11]->Path;
        EXPECT_NEAR(first[0].P0.X - window.X, 100 * static_cast<float>(s + 1), 1e-3f);
        EXPECT_NEAR(first[0].P0.Y - window.Y, 12, 1e-3f);
        EXPECT_NEAR(last[1].P0.Y - window.Y, 288, 1e-3f);
        EXPECT_LT(seams[s * 12]->State.StrokeColor.A, seams[s * 12 + 5]->State.StrokeColor.A) << "faint ends";
        // Alpha follows half a sine wave sampled at segment middles: segment 0 gets sin(7.5°) x
        // 0.34, about 0.044, and segment 5 gets sin(82.5°) x 0.34, about 0.337.
        EXPECT_NEAR(seams[s * 12 + 5]->State.StrokeColor.A, std::sin(5.5f / 12 * 3.14159265f) * 0.34f, 1e-4f);
    }
}

// With all inks there are 6 steps at 2 edges = 12 bands, one highlight, and 2 seams x 12 = 24
// segments. Taking one ink away must leave the other layers' counts unchanged.
INSTANTIATE_TEST_SUITE_P(SlotsGlass, SlotsDrumGlassLayers,
                         ::testing::Values(DrumCase{"all inks", "", 12, 1, 24},
                                           DrumCase{"no shade", "no-shade", 0, 1, 24},
                                           DrumCase{"no seams", "no-seams", 12, 1, 0},
                                           DrumCase{"all transparent", "dark", 0, 0, 0}),
                         TestNames::From(&DrumCase::Why));

TEST(SlotsDrumGlassTest, FollowsTheWindowAndLetsGoOfItOnLeaving)
{
    CabinetWorld w;
    auto drum = std::make_shared<SlotsDrumGlass>(w.reels.get(), "sl-screen__drum");
    w.cabinet->Add(drum);
    w.world.Update();
    // Cleared so that the dirty flag seen below can come from nothing but the window's move.
    drum->ClearRepaintDirty();
    w.reels->Style().SetTop(Platform::Ui::Length::Px(140));
    w.world.Update();
    EXPECT_TRUE(drum->IsRepaintDirty());
    ASSERT_TRUE(drum->WatchesWindow());
    drum->RemoveFromHierarchy();
    EXPECT_FALSE(drum->WatchesWindow());
    EXPECT_FALSE(w.reels->HasCallbacks(Platform::Ui::GeometryChangedEvent::TypeId));
    // The drum is destroyed before the window moves again. No expectation follows, because the
    // point is that the layout pass runs without calling a handler of the dead drum.
    drum.reset();
    w.reels->Style().SetTop(Platform::Ui::Length::Px(160));
    w.world.Update();

    auto orphan = std::make_shared<SlotsDrumGlass>(nullptr, "sl-screen__drum");
    w.cabinet->Add(orphan);
    w.world.Update();
    EXPECT_TRUE(PaintWorld::Record(*orphan).Commands.empty()) << "no window, no drum";
}

struct ButtonWorld
{
    ButtonWorld()
    {
        button->AddClass("button");
        world.Add(button);
    }
    PaintWorld world{kCss};
    std::shared_ptr<Element> button = std::make_shared<Element>();
};

std::shared_ptr<Element> Layer(std::string_view cls)
{
    auto layer = std::make_shared<Element>();
    layer->AddClass(cls);
    return layer;
}

// Children are the classes of the button's children in order, and Seat is the index the gloss
// should take among them.
struct SeatCase
{
    std::string Why;
    std::vector<std::string_view> Children;
    int Seat;
};
void PrintTo(const SeatCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsControlGlossSeat : public ::testing::TestWithParam<SeatCase>
{
};

TEST_P(SlotsControlGlossSeat, SitsOverTheLeadingGradientLayersOnceOnly)
{
    ButtonWorld w;
    for (const auto cls : GetParam().Children)
        w.button->Add(Layer(cls));
    // The two spaces are deliberate input: the class list must still split into exactly the two
    // names checked below.
    const auto gloss = SlotsControlGloss::On(w.button.get(), "sl-screen__gloss  sl-screen__gloss--cta");
    ASSERT_NE(gloss, nullptr);
    EXPECT_EQ(w.button->IndexOf(*gloss), GetParam().Seat);
    EXPECT_EQ(gloss->Host(), w.button.get());
    EXPECT_TRUE(gloss->HasClass("sl-screen__gloss"));
    EXPECT_TRUE(gloss->HasClass("sl-screen__gloss--cta"));
    EXPECT_EQ(gloss->Picking(), Platform::Ui::PickingMode::Ignore);
    // A second call finds the gloss already there and hands it back. Its class list is ignored, so
    // the child count stays and the --control class is not added.
    const auto again = SlotsControlGloss::On(w.button.get(), "sl-screen__gloss sl-screen__gloss--control");
    EXPECT_EQ(again, gloss);
    EXPECT_EQ(w.button->ChildCount(), GetParam().Children.size() + 1);
    EXPECT_FALSE(again->HasClass("sl-screen__gloss--control"));
}

// Just the unbroken run of grad and elev at the front counts. Grad, elev, label gives seat 2,
// while label, grad gives 0, because the run ends before it starts.
INSTANTIATE_TEST_SUITE_P(SlotsGlass, SlotsControlGlossSeat,
                         ::testing::Values(SeatCase{"bare button", {}, 0},
                                           SeatCase{"grad and elev first", {"grad", "elev", "label"}, 2},
                                           SeatCase{"label before grad", {"label", "grad"}, 0},
                                           SeatCase{"only layers", {"elev"}, 1}),
                         TestNames::From(&SeatCase::Why));

TEST(SlotsControlGlossTest, NullHostGivesNoGloss)
{
    EXPECT_EQ(SlotsControlGloss::On(nullptr, "sl-screen__gloss"), nullptr);
}

TEST(SlotsControlGlossTest, TakesTheButtonsCornersAlsoAfterItResizes)
{
    ButtonWorld w;
    const auto gloss = SlotsControlGloss::On(w.button.get(), "sl-screen__gloss");
    w.world.Update();
    const auto corners = [&] {
        const auto s = gloss->Resolved();
        return std::array<float, 4>{s.BorderTopLeftRadius(), s.BorderTopRightRadius(),
                                    s.BorderBottomRightRadius(), s.BorderBottomLeftRadius()};
    };
    EXPECT_EQ(corners(), (std::array<float, 4>{12, 12, 12, 12}));
    // This widens the button from 120 to 200 px and raises its top left radius alone to 20; the
    // other three corners keep the 12 of the plain rule.
    w.button->AddClass("wide");
    w.world.Update();
    // The resize reaches the gloss through a geometry handler on the button, so a second pass lets
    // whatever that handler set be resolved too.
    w.world.Update();
    EXPECT_FLOAT_EQ(gloss->Layout().Width, 200);
    EXPECT_EQ(corners(), (std::array<float, 4>{20, 12, 12, 12}));
}

TEST(SlotsControlGlossTest, LetsGoOfTheButtonWhenTakenOff)
{
    ButtonWorld w;
    auto gloss = SlotsControlGloss::On(w.button.get(), "sl-screen__gloss");
    w.world.Update();
    const auto geometry = Platform::Ui::GeometryChangedEvent::TypeId;
    // Checked first, since the later absence of a handler would prove nothing if none had ever
    // been there.
    ASSERT_TRUE(w.button->HasCallbacks(geometry));
    gloss->RemoveFromHierarchy();
    EXPECT_FALSE(w.button->HasCallbacks(geometry));
    gloss.reset();
    w.button->AddClass("wide");
    w.world.Update();
    // The old gloss is out of the button, so On makes a new one. It is the sole child and takes
    // the radius of 20 the button already has.
    const auto fresh = SlotsControlGloss::On(w.button.get(), "sl-screen__gloss");
    EXPECT_EQ(w.button->ChildCount(), 1u);
    w.world.Update();
    EXPECT_FLOAT_EQ(fresh->Resolved().BorderTopLeftRadius(), 20);
}

// Top, Shade and Edge say which of the three ramps the variant should still draw.
struct GlossCase
{
    std::string Why;
    std::string_view Variant;
    bool Top, Shade, Edge;
};
void PrintTo(const GlossCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsControlGlossPaint : public ::testing::TestWithParam<GlossCase>
{
};

// A mesh's vertices' extent and its top and bottom tints.
struct Ramp
{
    Rect Box;
    Color Top, Bottom;
};
// Mesh tints are held in eight bits a channel.
constexpr float kTintStep = 0.5f / 255 + 1e-4f;

std::vector<Ramp> Ramps(const DrawList& list)
{
    std::vector<Ramp> ramps;
    for (const auto& mesh : list.Meshes) {
        // Each ramp is a quad, so meshes of another size are passed over. Vertex 0 is the top left
        // and vertex 2 the corner diagonally opposite, which is enough for the box and both tints.
        if (mesh.Vertices.size() != 4) continue;
        const auto& v = mesh.Vertices;
        ramps.push_back({{v[0].Position.X, v[0].Position.Y, v[2].Position.X - v[0].Position.X,
                          v[2].Position.Y - v[0].Position.Y},
                         v[0].Tint,
                         v[2].Tint});
    }
    return ramps;
}

TEST_P(SlotsControlGlossPaint, RampsTheHighlightDownAndTheShadeUpWithATopEdge)
{
    const GlossCase& c = GetParam();
    ButtonWorld w;
    const auto gloss = SlotsControlGloss::On(w.button.get(), "sl-screen__gloss");
    if (!c.Variant.empty()) gloss->AddClass(c.Variant);
    w.world.Update();
    const auto ramps = Ramps(PaintWorld::Record(*gloss));
    // Either end of a ramp may match the ink, and a layer that is switched off yields ramps.end().
    const auto find = [&](const Color& ink) {
        return std::find_if(ramps.begin(), ramps.end(), [&](const Ramp& r) {
            return Testing::SameInk(r.Top, ink) || Testing::SameInk(r.Bottom, ink);
        });
    };
    ASSERT_EQ(ramps.size(), static_cast<size_t>(c.Top + c.Shade + c.Edge));
    const auto top = find(kGlossTop), shade = find(kGlossShade), edge = find(kGlossEdge);
    // These must be ASSERTs: they stop the test before an end iterator could be dereferenced
    // below.
    ASSERT_EQ(top != ramps.end(), c.Top);
    ASSERT_EQ(shade != ramps.end(), c.Shade);
    ASSERT_EQ(edge != ramps.end(), c.Edge);
    if (c.Top) {
        EXPECT_NEAR(top->Box.Height, 0.52f * 50, 1e-3f);
        EXPECT_NEAR(top->Top.A, 0.9f, kTintStep);
        EXPECT_NEAR(top->Bottom.A, 0, kTintStep);
    }
    if (c.Shade) {
        // The button is 50 px high, so the shade fills its lowest 20 px, from 30 down, and
        // overlaps no part of the 26 px highlight.
        EXPECT_NEAR(shade->Box.Y, 30, 1e-3f);
        EXPECT_NEAR(shade->Box.Height, 20, 1e-3f);
        EXPECT_NEAR(shade->Top.A, 0, kTintStep);
        EXPECT_NEAR(shade->Bottom.A, 0.42f, kTintStep);
    }
    if (c.Edge) {
        EXPECT_NEAR(edge->Box.Height, 1.75f, 1e-3f);
        EXPECT_NEAR(edge->Box.Width, 120, 1e-3f);
        EXPECT_NEAR(edge->Top.A, 0.45f, kTintStep);
        EXPECT_NEAR(edge->Bottom.A, 0.45f, kTintStep);
    }
}

// The dark variant leaves the edge's ink opaque, yet no edge is expected: it goes when highlight
// and shade are both transparent, whereas losing the highlight alone keeps it.
INSTANTIATE_TEST_SUITE_P(SlotsGlass, SlotsControlGlossPaint,
                         ::testing::Values(GlossCase{"all inks", "", true, true, true},
                                           GlossCase{"no highlight ink", "no-top", false, true, true},
                                           GlossCase{"highlight and shade empty", "dark", false, false,
                                                     false}),
                         TestNames::From(&GlossCase::Why));

} // namespace
} // namespace Casino::Games::SlotsLantern
