// The night band: where its lanterns hang and how they sway, what each ink switches on, its stroke
// unit, and that only a whole pixel of resizing repaints it.
#include "Games/SlotsLantern/SlotsNightBand.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::HeatTier;
using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Testing::PaintWorld;

constexpr float kWidth = 600;
const Color kBrass = Color::Rgba8(255, 180, 60, 128);
const Color kWire = Color::Rgba8(200, 200, 200);

// A band of kWidth by height over a night host; extra rules (a transparent ink) come after the
// palette so they win.
struct BandWorld
{
    // The default height of 100 px makes one percent of the height one pixel, so depths and sizes
    // in the checks read as percentages. A rule in extra has the same single-class selector as the
    // palette's, so coming later is what lets it override.
    explicit BandWorld(float height = 100, const std::string& extra = {})
        : world(".night { position: absolute; left: 20px; top: 30px; width: 600px; height: " +
                    std::to_string(height) +
                    "px; }\n"
                    ".band { color: rgba(255, 220, 160, 0.8); background-tint-color: #203040; "
                    "border-top-color: "
                    "#c8c8c8; border-right-color: rgba(255, 180, 60, 0.502); border-bottom-color: rgba(255, "
                    "120, 40, 0.5); }\n" +
                    extra,
                {800, 400})
    {
        host->AddClass("night");
        world.Add(host);
        host->Add(band);
        world.Update();
    }

    DrawList Record() { return PaintWorld::Record(*band); }

    PaintWorld world;
    std::shared_ptr<Platform::Ui::Element> host = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<SlotsNightBand> band = std::make_shared<SlotsNightBand>("band");
};

struct Body
{
    float Cx, Cy, Rw, Rh;
};

// The lantern bodies: the fills made of one move and four cubic quarters, in drawing order.
std::vector<Body> Bodies(const DrawList& list)
{
    // The path starts at the ellipse's rightmost point and its first quarter ends straight below
    // the centre, so these two points give all four values. A body centred on x 50 with half sizes
    // 15.5 and 20 moves to (65.5, cy) and curves to (50, cy + 20).
    std::vector<Body> bodies;
    for (const auto& command : list.Commands) {
        const auto& path = command.Path;
        // The size is tested first so that path[1] is never read from a shorter path.
        if (command.Kind != DrawKind::Fill || path.size() < 5 || path[1].Verb != PathVerb::CubicTo) continue;
        const float cx = path[1].P2.X, cy = path[0].P0.Y;
        bodies.push_back({cx, cy, path[0].P0.X - cx, path[1].P2.Y - cy});
    }
    return bodies;
}

// Counts commands, not segments: the break leaves a path at its first match, so a wire drawn with
// several curves still counts as one.
int Count(const DrawList& list, DrawKind kind, PathVerb verb)
{
    int n = 0;
    for (const auto& command : list.Commands) {
        if (command.Kind != kind) continue;
        for (const auto& segment : command.Path)
            if (segment.Verb == verb) {
                ++n;
                break;
            }
    }
    return n;
}

TEST(SlotsNightBandTest, WireSagsFromItsEndsToTheMiddle)
{
    // T is a fraction of the band's width and Height a fraction of its height: in a 100 px band
    // the wire is 6 px down at both ends and 22.5 px down in the middle.
    const struct
    {
        float T, Height;
    } rows[] = {{0.0f, 0.06f}, {1.0f, 0.06f}, {0.5f, 0.225f}};
    for (const auto& row : rows)
        EXPECT_NEAR(SlotsNightBand::WireAt(row.T), row.Height, 1e-6f) << row.T;
    EXPECT_NEAR(SlotsNightBand::WireAt(0.2f), SlotsNightBand::WireAt(0.8f), 1e-6f) << "the sag is symmetric";
    EXPECT_GT(SlotsNightBand::WireAt(0.3f), SlotsNightBand::WireAt(0.1f));
}

TEST(SlotsNightBandTest, AtRestEachLanternSwaysByItsPhaseAndOddOnesAreSmallerAndHigher)
{
    BandWorld w;
    const auto bodies = Bodies(w.Record());
    ASSERT_EQ(bodies.size(), 6u);
    // The sways are 0.008 x sin(1.9 i): for lantern 1, sin(1.9) = 0.9463 gives 0.00757, or 4.54 px
    // of 600, so its centre is at 150 + 4.54. The odd lanterns are 0.76 as large and hang 32.8 px
    // under the wire instead of 40.
    const struct
    {
        float Sway;  // of the band's width, sin(1.9 i) at time 0
        float Size;  // of the even lanterns' size
        float Below; // the centre's depth under the wire
    } rows[] = {{0.0f, 1.0f, 0.4f},           {0.0075704f, 0.76f, 0.328f}, {-0.0048949f, 1.0f, 0.4f},
                {-0.0044055f, 0.76f, 0.328f}, {0.0077434f, 1.0f, 0.4f},    {-0.0006012f, 0.76f, 0.328f}};
    for (size_t i = 0; i < 6; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / 6.0f;
        EXPECT_NEAR(bodies[i].Cx, kWidth * (x + rows[i].Sway), 1e-3f) << i;
        EXPECT_NEAR(bodies[i].Cy, 100 * (SlotsNightBand::WireAt(x) + rows[i].Below), 1e-3f) << i;
        EXPECT_NEAR(bodies[i].Rh, 20 * rows[i].Size, 1e-3f) << i;
        EXPECT_NEAR(bodies[i].Rw, 15.5f * rows[i].Size, 1e-3f) << i;
    }
}

TEST(SlotsNightBandTest, AChargeSwingsTheLanternsWiderAndBrightensTheWindows)
{
    BandWorld w;
    const auto windowsAt = [](const DrawList& list, float alpha) {
        return Testing::CommandsIn(list, DrawKind::Fill, kBrass.WithAlpha(alpha)).size();
    };
    // The clock is not advanced between the two recordings, so the phases are equal and the charge
    // alone explains the change.
    const DrawList rest = w.Record();
    EXPECT_EQ(windowsAt(rest, 0.502f * 0.42f), 12u);
    w.band->Charge();
    const DrawList charged = w.Record();
    EXPECT_EQ(windowsAt(charged, 0.502f * 0.42f * 1.4f), 12u) << "lift 1 + 0.4 x charge";
    // Lantern 1 is used because lantern 0 has no sway at time 0 to double. A full charge doubles
    // the swing: 4.54 px becomes 9.08 px to the right of the slot's middle at 150.
    EXPECT_NEAR(Bodies(charged)[1].Cx - kWidth * 1.5f / 6.0f, 2 * kWidth * 0.0075704f, 1e-3f);
}

TEST(SlotsNightBandTest, EachInkSwitchesOnlyItsOwnParts)
{
    // The strings need both the paper and the wire ink: with either one transparent they vanish,
    // while the roofs follow their own ink alone.
    const struct
    {
        const char* Why;
        const char* Rule;
        size_t Roofs;  // filled boxes in the roof ink
        int Wires;     // strokes with a curve
        size_t Bodies; // lanterns
        size_t Strings;
    } rows[] = {
        {"every ink", "", 6, 1, 6, 6},
        {"no paper: roofs and wire, no lantern", ".band { color: transparent; }", 6, 1, 0, 0},
        {"no wire: no wire and no strings", ".band { border-top-color: transparent; }", 6, 0, 6, 0},
        {"no roof: lanterns still hang", ".band { background-tint-color: transparent; }", 0, 1, 6, 6},
        {"no paper, roof or wire: nothing",
         ".band { color: transparent; background-tint-color: transparent; border-top-color: transparent; }",
         0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        BandWorld w(100, row.Rule);
        const DrawList list = w.Record();
        EXPECT_EQ(
            Testing::CommandsIn(list, DrawKind::Fill, Color::Rgba8(0x20, 0x30, 0x40).WithAlpha(0.95f)).size(),
            row.Roofs)
            << row.Why;
        EXPECT_EQ(Count(list, DrawKind::Stroke, PathVerb::CubicTo), row.Wires) << row.Why;
        EXPECT_EQ(Bodies(list).size(), row.Bodies) << row.Why;
        EXPECT_EQ(Testing::CommandsIn(list, DrawKind::Stroke, kWire.WithAlpha(0.65f)).size(), row.Strings)
            << row.Why;
        // The brass ink is still set in this row, so an empty list also shows that no windows are
        // drawn without a lantern.
        if (row.Roofs == 0 && row.Wires == 0 && row.Bodies == 0) {
            EXPECT_TRUE(list.IsEmpty()) << row.Why;
        }
    }
}

TEST(SlotsNightBandTest, StrokeUnitIsAThirtiethOfTheHeightButNeverUnderAPixel)
{
    // The unit is 0.035 of the height: 100 gives 3.5 and 40 gives 1.4, while 20 would give 0.7 and
    // is raised to 1.
    const struct
    {
        float Height, Unit;
    } rows[] = {{100, 3.5f}, {40, 1.4f}, {20, 1.0f}};
    for (const auto& row : rows) {
        BandWorld w(row.Height);
        const DrawList list = w.Record();
        const auto windows = Testing::CommandsIn(list, DrawKind::Fill, kBrass.WithAlpha(0.502f * 0.42f));
        ASSERT_EQ(windows.size(), 12u) << row.Height;
        EXPECT_NEAR(windows[0]->Path[0].Radius, 0.75f * row.Unit, 1e-4f) << row.Height;
        // The line width has its own floor of one pixel after scaling: 3.15, 1.26, and for the
        // smallest band 0.9 raised to 1.
        EXPECT_NEAR(
            Testing::CommandsIn(list, DrawKind::Stroke, kBrass.WithAlpha(0.502f * 0.9f))[0]->State.LineWidth,
            std::max(0.9f * row.Unit, 1.0f), 1e-4f)
            << row.Height;
    }
}

TEST(SlotsNightBandTest, NoBandNoArt)
{
    BandWorld w(0);
    EXPECT_TRUE(w.Record().IsEmpty());
}

TEST(SlotsNightBandTest, OnlyAWholePixelOfResizingRepaints)
{
    SlotsNightBand band("band");
    // Sizes are cut to whole pixels, not rounded: 600.9 x 100.9 still counts as 600 x 100. The
    // rows depend on their order, since each is compared with the size kept from the rows before;
    // 599.9 repaints because the width falls from 601 to 599.
    const struct
    {
        float Width, Height;
        bool Repaints;
    } steps[] = {{600, 100, true},      {600.5f, 100.4f, false}, {600.9f, 100.9f, false}, {601, 100, true},
                 {601, 100.99f, false}, {601, 101.5f, true},     {599.9f, 101.5f, true}};
    for (const auto& step : steps) {
        band.ClearRepaintDirty();
        Platform::Ui::GeometryChangedEvent event;
        event.NewRect = {0, 0, step.Width, step.Height};
        band.SendEvent(event);
        EXPECT_EQ(band.IsRepaintDirty(), step.Repaints) << step.Width << " x " << step.Height;
    }
}

TEST(SlotsNightBandTest, WearsTheLanternWorldAndLetsThePointerThrough)
{
    SlotsNightBand band("sl-screen__night-art");
    EXPECT_TRUE(band.HasClass("sl-screen__night-art"));
    EXPECT_TRUE(band.HasClass("sl-world--lantern"));
    EXPECT_EQ(band.Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST(SlotsNightBandTest, ItsClockAsksForRepaintsAndReducedMotionHangsTheLanternsStill)
{
    BandWorld animated, still;
    still.band->SetAnimated(false);
    for (auto* w : {&animated, &still}) {
        w->band->Charge();
        w->band->Flare(HeatTier::Max);
    }
    int repaints[2] = {0, 0};
    // Sixty steps of 0.01 s make 0.6 s, which holds twelve ticks of 0.05 s. Clearing the flag
    // before each step counts the frames that ask for a repaint and leaves out what Charge and
    // Flare asked for earlier.
    for (int frame = 0; frame < 60; ++frame) {
        for (int k = 0; k < 2; ++k) {
            auto& band = k == 0 ? *animated.band : *still.band;
            band.ClearRepaintDirty();
            band.Advance(0.01f);
            if (band.IsRepaintDirty()) ++repaints[k];
        }
    }
    EXPECT_EQ(repaints[0], 12) << "animated: every 0.05 s";
    // Still, the flare fades at 4 a second: a quarter second of repaints, then none.
    EXPECT_EQ(repaints[1], 5);
    const auto rest = Bodies(BandWorld().Record());
    const auto held = Bodies(still.Record());
    const auto swung = Bodies(animated.Record());
    ASSERT_EQ(held.size(), 6u);
    ASSERT_EQ(swung.size(), 6u);
    EXPECT_FLOAT_EQ(held[0].Cx, rest[0].Cx);
    // Lantern 3's sway at rest is not zero, so matching it shows that a still band keeps the rest
    // pose and that the charge widens nothing.
    EXPECT_FLOAT_EQ(held[3].Cx, rest[3].Cx);
    // Lantern 0 has no sway at time 0, charged or not, so a shift here can only come from the
    // clock.
    EXPECT_NE(swung[0].Cx, rest[0].Cx) << "animated time moved them";
    still.band->ClearRepaintDirty();
    still.band->Flare(HeatTier::Low);
    EXPECT_FALSE(still.band->IsRepaintDirty()) << "a low win flares nothing";
}

} // namespace
} // namespace Casino::Games::SlotsLantern
