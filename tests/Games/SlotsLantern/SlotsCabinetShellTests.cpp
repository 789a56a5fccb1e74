// The cabinet shell: where its frame, rails and glows fall on the cabinet's box, how bright the
// bulbs are at rest, in a chase and in a flare, when it paints nothing, and that the cabinet never
// keeps a handler of a shell that has gone.
#include "Games/SlotsLantern/SlotsCabinetShell.h"

#include "SlotsArtKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::HeatTier;
using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Testing::BloomsIn;
using Testing::DiscsIn;
using Testing::InInk;
using Testing::PaintWorld;

constexpr const char* kCss = R"(
.cab { position: absolute; left: 10px; top: 10px; width: 300px; height: 400px; border-width: 4px;
       padding: 20px; border-top-left-radius: 24px; }
.cab.bare { padding: 0; }
.cab.thin { padding: 6px; }
.cab.flat { height: 0; }
.cab.shut { padding-top: 200px; padding-bottom: 200px; }
.sl-screen__cabinet-shell { color: rgb(200, 160, 60); background-tint-color: rgb(20, 10, 40);
       border-top-color: rgb(255, 250, 220); border-right-color: rgb(255, 200, 80);
       border-bottom-color: rgb(255, 120, 0); }
.sl-screen__cabinet-shell.dark { color: transparent; border-top-color: transparent; }
)";

constexpr Color kMetal = Color::Rgba8(200, 160, 60);
constexpr Color kShade = Color::Rgba8(20, 10, 40);
constexpr Color kLamp = Color::Rgba8(255, 200, 80);
constexpr Color kGlow = Color::Rgba8(255, 120, 0);

struct ShellWorld
{
    explicit ShellWorld(std::string_view cabinetVariant = {}, std::string_view shellVariant = {})
    {
        cabinet->AddClass("cab");
        if (!cabinetVariant.empty()) cabinet->AddClass(cabinetVariant);
        world.Add(cabinet);
        shell = std::make_shared<SlotsCabinetShell>(SlotsWorld::Volt77, cabinet.get(),
                                                    "sl-screen__cabinet-shell");
        if (!shellVariant.empty()) shell->AddClass(shellVariant);
        cabinet->Insert(0, shell);
        world.Update();
    }

    // The body and the lit parts over it, in order.
    [[nodiscard]] DrawList Record() const { return shell->Drawing(); }
    // The cabinet's border box as the shell sees it.
    [[nodiscard]] Rect Outer() const { return cabinet->ChangeCoordinatesTo(*shell, cabinet->LocalBound()); }

    PaintWorld world{kCss};
    std::shared_ptr<Element> cabinet = std::make_shared<Element>();
    std::shared_ptr<SlotsCabinetShell> shell;
};

TEST(SlotsCabinetShellTest, CarriesItsClassAndTheWorldsAndFillsTheCabinet)
{
    ShellWorld w;
    EXPECT_TRUE(w.shell->HasClass("sl-screen__cabinet-shell"));
    EXPECT_TRUE(w.shell->HasClass("sl-world--volt77"));
    EXPECT_EQ(w.shell->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(w.shell->Layout().Width, 300 - 8);
    EXPECT_FLOAT_EQ(w.shell->Layout().Height, 400 - 8);
}

struct RailCase
{
    std::string Why;
    std::string_view Variant;
    float Padding;
    float BulbRadius;
    float InnerRadius;
};
void PrintTo(const RailCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsCabinetShellRails : public ::testing::TestWithParam<RailCase>
{
};

// v = 0.008 x 300 = 2.4; the bulbs are at least 0.9 v and sit mid-padding; the window's corners
// are the cabinet's less the padding, but never below half of it.
TEST_P(SlotsCabinetShellRails, SitInThePaddingAndRoundTheWindowFromTheCabinetRadius)
{
    const RailCase& c = GetParam();
    ShellWorld w(c.Variant);
    const Rect outer = w.Outer();
    const auto list = w.Record();
    const auto bulbs = DiscsIn(list, kLamp);
    ASSERT_EQ(bulbs.size(), 22u);
    const float inset = 4 + c.Padding;
    const float hh = 400 - 2 * inset;
    for (size_t i = 0; i < bulbs.size(); ++i) {
        const bool left = i < 11;
        const float k = (static_cast<float>(i % 11) + 0.5f) / 11.0f;
        EXPECT_NEAR(bulbs[i].Radius, c.BulbRadius, 1e-3f) << i;
        EXPECT_NEAR(bulbs[i].Centre.X, left ? outer.X + 4 + c.Padding / 2 : outer.X + 300 - 4 - c.Padding / 2,
                    1e-3f);
        EXPECT_NEAR(bulbs[i].Centre.Y, outer.Y + inset + hh * k, 1e-3f) << i;
    }
    // The window rim: the content box grown by 0.6 v, its first point a radius in from the left.
    const auto rims = InInk(list, DrawKind::Stroke, kShade);
    ASSERT_EQ(rims.size(), 1u);
    EXPECT_NEAR(rims[0]->State.LineWidth, 1.6f * 2.4f, 1e-4f);
    const auto& start = rims[0]->Path.front();
    EXPECT_NEAR(start.P0.X - (outer.X + inset - 0.6f * 2.4f), c.InnerRadius, 1e-3f);
    EXPECT_NEAR(start.P0.Y, outer.Y + inset - 0.6f * 2.4f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(SlotsShell, SlotsCabinetShellRails,
                         ::testing::Values(RailCase{"padded", "", 20, 5.6f, 10},
                                           RailCase{"thin padding", "thin", 6, 2.16f, 18},
                                           RailCase{"no padding", "bare", 0, 2.16f, 23}),
                         TestNames::From(&RailCase::Why));

struct GlowCase
{
    std::string Why;
    bool Charge;
    HeatTier Tier;
    float BulbAlpha;       // every bulb not under a chase
    size_t BulbBlooms;     // rail bulbs with a bloom
    float BulbStrength;    // of those not under a chase
    size_t PerimeterGlows; // round the cabinet
    float Brightest;       // the strongest bulb bloom
};
void PrintTo(const GlowCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsCabinetShellGlow : public ::testing::TestWithParam<GlowCase>
{
};

TEST_P(SlotsCabinetShellGlow, LightsTheBulbsAndRingsTheCabinetByChargeAndFlare)
{
    const GlowCase& c = GetParam();
    ShellWorld w;
    if (c.Charge) w.shell->Charge();
    w.shell->Flare(c.Tier);
    const auto list = w.Record();
    const auto bulbs = DiscsIn(list, kLamp);
    ASSERT_EQ(bulbs.size(), 22u);
    const float rb = 5.6f;
    int chased = 0;
    for (const auto& bulb : bulbs)
        if (std::abs(bulb.Alpha - c.BulbAlpha) > 1e-4f) ++chased;
    if (!c.Charge) {
        EXPECT_EQ(chased, 0) << "no chase without a charge";
    }
    EXPECT_TRUE(InInk(list, DrawKind::Fill, kGlow).empty() == (c.BulbBlooms == 0));
    const auto railBlooms = BloomsIn(list, kGlow);
    for (const auto& bloom : railBlooms)
        EXPECT_NEAR(bloom.Radius, 4.5f * rb, 1e-3f);
    EXPECT_EQ(railBlooms.size(), c.BulbBlooms);
    // The ring of glows lies over the shell in a layer of its own, faded to the flare.
    const auto ring = BloomsIn(Testing::GlowShown(*w.shell), kGlow);
    EXPECT_EQ(ring.size(), c.PerimeterGlows);
    float brightest = 0;
    int plain = 0;
    for (const auto& bloom : railBlooms) {
        brightest = std::max(brightest, bloom.Alpha);
        if (std::abs(bloom.Alpha - c.BulbStrength) < 1e-3f) ++plain;
    }
    EXPECT_NEAR(brightest, c.Brightest, 1e-3f);
    if (c.BulbStrength > 0) {
        EXPECT_GE(plain, 1);
    }
    // As wide whatever the flare: as at the peak of a mid win, lift 1 + 1.4 x 0.38.
    const Rect outer = w.Outer();
    for (size_t k = 0; k < ring.size(); ++k) {
        EXPECT_NEAR(ring[k].Radius, 0.1f * 300 * 1.532f, 1e-2f);
        EXPECT_NEAR(ring[k].Alpha, 0.55f * w.shell->Clock().FlareLevel(), 1e-3f);
        EXPECT_TRUE(Testing::Near(
            ring[k].Centre, SlotsCabinetShell::OnPerimeter(outer, static_cast<float>(k) / 12.0f), 1e-2f));
    }
}

// A charge at time 0 puts the right rail's chase (half a lap behind) on its middle bulb exactly:
// 0.3 + 0.55 + 0.7 = 1.55 in a full flare, full alpha, and a bloom of (1.55 - 0.5) x 0.9.
INSTANTIATE_TEST_SUITE_P(
    SlotsShell, SlotsCabinetShellGlow,
    ::testing::Values(GlowCase{"at rest", false, HeatTier::Low, 0.3f, 0, 0, 0, 0},
                      GlowCase{"full flare", false, HeatTier::Max, 1.0f, 22, 0.45f, 12, 0.45f},
                      GlowCase{"mid flare", false, HeatTier::Mid, 0.566f, 22, (0.566f - 0.5f) * 0.9f, 12,
                               (0.566f - 0.5f) * 0.9f},
                      GlowCase{"chase in a full flare", true, HeatTier::Max, 1.0f, 22, 0.45f, 12, 0.945f},
                      GlowCase{"chase alone", true, HeatTier::Low, 0.3f, 4, 0, 0, (0.85f - 0.5f) * 0.9f}),
    TestNames::From(&GlowCase::Why));

TEST(SlotsCabinetShellTest, ChasedBulbsRunDownEachRailHalfALapApart)
{
    ShellWorld w;
    w.shell->Charge();
    const auto bulbs = DiscsIn(w.Record(), kLamp);
    ASSERT_EQ(bulbs.size(), 22u);
    const auto brightest = [&](size_t from) {
        return static_cast<size_t>(
                   std::max_element(bulbs.begin() + static_cast<long>(from),
                                    bulbs.begin() + static_cast<long>(from + 11),
                                    [](const auto& a, const auto& b) { return a.Alpha < b.Alpha; }) -
                   bulbs.begin()) -
               from;
    };
    EXPECT_EQ(brightest(0), 0u) << "the left rail's spot starts at the top";
    EXPECT_EQ(brightest(11), 5u) << "the right rail's half a lap on";
    EXPECT_NEAR(bulbs[11 + 5].Alpha, 0.85f, 1e-4f);
    // A quarter lap later (0.625 s a lap) the left spot is a quarter of the way down.
    for (int i = 0; i < 16; ++i)
        w.shell->Advance(0.15625f / 16);
    const auto moved = DiscsIn(w.Record(), kLamp);
    size_t top = 0;
    for (size_t i = 1; i < 11; ++i)
        if (moved[i].Alpha > moved[top].Alpha) top = i;
    EXPECT_EQ(top, 2u);
}

struct BlankCase
{
    std::string Why;
    std::string_view CabinetVariant;
    std::string_view ShellVariant;
    bool NoCabinet;
};
void PrintTo(const BlankCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsCabinetShellBlank : public ::testing::TestWithParam<BlankCase>
{
};

TEST_P(SlotsCabinetShellBlank, PaintsNothing)
{
    const BlankCase& c = GetParam();
    ShellWorld w(c.CabinetVariant, c.ShellVariant);
    if (c.NoCabinet) {
        auto orphan =
            std::make_shared<SlotsCabinetShell>(SlotsWorld::Volt77, nullptr, "sl-screen__cabinet-shell");
        w.cabinet->Add(orphan);
        w.world.Update();
        w.shell->Flare(HeatTier::Max);
        EXPECT_TRUE(PaintWorld::Record(*orphan).Commands.empty());
        return;
    }
    w.shell->Charge();
    w.shell->Flare(HeatTier::Max);
    EXPECT_TRUE(w.Record().Commands.empty());
}

INSTANTIATE_TEST_SUITE_P(SlotsShell, SlotsCabinetShellBlank,
                         ::testing::Values(BlankCase{"metal and highlight transparent", "", "dark", false},
                                           BlankCase{"no cabinet", "", "", true},
                                           BlankCase{"cabinet of no height", "flat", "", false},
                                           BlankCase{"padding fills the window", "shut", "", false}),
                         TestNames::From(&BlankCase::Why));

TEST(SlotsCabinetShellTest, RepaintsOnlyWhileAChargeOrFlareFades)
{
    ShellWorld w;
    w.shell->ClearRepaintDirty();
    for (int i = 0; i < 10; ++i)
        w.shell->Advance(0.05f);
    EXPECT_FALSE(w.shell->IsRepaintDirty()) << "at rest the clock stands";
    EXPECT_FLOAT_EQ(w.shell->Clock().Time(), 0.0f);
    w.shell->Flare(HeatTier::Low);
    EXPECT_FALSE(w.shell->IsRepaintDirty()) << "a low tier is no flare";
    w.shell->Flare(HeatTier::Mid);
    EXPECT_TRUE(w.shell->IsRepaintDirty());
    w.shell->ClearRepaintDirty();
    w.shell->Advance(0.05f);
    EXPECT_TRUE(w.shell->IsRepaintDirty());
    // 0.38 at 0.5 a second is gone 0.76 s after it was lit.
    for (int i = 0; i < 14; ++i)
        w.shell->Advance(0.05f);
    EXPECT_GT(w.shell->Clock().FlareLevel(), 0.0f);
    w.shell->Advance(0.011f);
    EXPECT_FLOAT_EQ(w.shell->Clock().FlareLevel(), 0.0f);
    w.shell->ClearRepaintDirty();
    w.shell->Advance(0.05f);
    EXPECT_FALSE(w.shell->IsRepaintDirty());
}

TEST(SlotsCabinetShellTest, RepaintsWhenTheCabinetMovesAndLetsGoOfItOnLeaving)
{
    ShellWorld w;
    const auto geometry = Platform::Ui::GeometryChangedEvent::TypeId;
    ASSERT_TRUE(w.shell->WatchesCabinet());
    w.shell->ClearRepaintDirty();
    w.cabinet->Style().SetLeft(Platform::Ui::Length::Px(40));
    w.world.Update();
    EXPECT_TRUE(w.shell->IsRepaintDirty()) << "the cabinet moved, the shell did not";

    w.shell->RemoveFromHierarchy();
    EXPECT_FALSE(w.shell->WatchesCabinet());
    EXPECT_FALSE(w.cabinet->HasCallbacks(geometry));
    w.cabinet->Insert(0, w.shell);
    EXPECT_TRUE(w.cabinet->HasCallbacks(geometry)) << "back in a panel, it watches again";

    w.shell->RemoveFromHierarchy();
    w.shell.reset();
    w.cabinet->Style().SetLeft(Platform::Ui::Length::Px(60));
    w.world.Update();
    EXPECT_FALSE(w.cabinet->HasCallbacks(geometry));
}

TEST(SlotsCabinetShellTest, PerimeterRunsClockwiseFromTheTopLeftModuloOne)
{
    const Rect r{10, 20, 100, 50};
    struct Row
    {
        float T;
        Platform::Ui::Vec2 At;
    } const rows[] = {{0, {10, 20}},     {0.25f, {85, 20}}, {100.0f / 300, {110, 20}}, {0.5f, {110, 70}},
                      {0.75f, {35, 70}}, {0.95f, {10, 35}}, {1.25f, {85, 20}},         {-0.25f, {35, 70}}};
    for (const auto& row : rows)
        EXPECT_TRUE(Testing::Near(SlotsCabinetShell::OnPerimeter(r, row.T), row.At, 1e-3f)) << row.T;
    EXPECT_TRUE(Testing::Near(SlotsCabinetShell::OnPerimeter(r, std::nanf("")), {10, 20}));
}

TEST(SlotsCabinetShellTest, SafeGrowAndShrinkKeepRectanglesSound)
{
    EXPECT_EQ(SlotsCabinetShell::Safe(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(SlotsCabinetShell::Safe(std::nanf("")), 0.0f);
    EXPECT_EQ(SlotsCabinetShell::Safe(-3.5f), -3.5f);
    const Rect grown = SlotsCabinetShell::Grow({10, 10, 20, 4}, 2);
    EXPECT_FLOAT_EQ(grown.X, 8);
    EXPECT_FLOAT_EQ(grown.Width, 24);
    EXPECT_FLOAT_EQ(grown.Height, 8);
    const Rect shrunk = SlotsCabinetShell::Shrink({10, 10, 20, 4}, 3);
    EXPECT_FLOAT_EQ(shrunk.X, 13);
    EXPECT_FLOAT_EQ(shrunk.Width, 14);
    EXPECT_FLOAT_EQ(shrunk.Height, 0) << "never below nothing";
}

// A flare fades its ring of glows beat by beat through the glow layer's level alone: the layer
// draws the same ring throughout, so the renderer composes the raster it keeps.
TEST(SlotsCabinetShellTest, AFadingFlareDimsItsGlowsWithoutDrawingThemAgain)
{
    ShellWorld w;
    const SlotsGlowLayer& glow = w.shell->Glow();
    EXPECT_EQ(w.shell->IndexOf(glow), static_cast<int>(w.shell->ChildCount()) - 1)
        << "over the shell's own drawing";
    EXPECT_FLOAT_EQ(glow.Level(), 0) << "no glow at rest";
    w.shell->Flare(HeatTier::Max);
    const DrawList full = glow.Drawing(*w.shell);
    EXPECT_EQ(BloomsIn(full, kGlow).size(), 12u);
    EXPECT_FLOAT_EQ(glow.Level(), 1);
    Testing::ExpectGlowFades(*w.shell, glow, [&w] { return w.shell->Clock().FlareLevel(); });
    w.shell->Advance(3);
    EXPECT_FLOAT_EQ(glow.Level(), 0) << "hidden once the flare is out";
}

// The body is the shell's own raster and what brightens lies over it in parts of their own, so a
// charge or a flare draws the parts again and leaves the body's raster as it was.
TEST(SlotsCabinetShellTest, AChargeOrFlareBrightensTheLitPartsAndLeavesTheBodyAlone)
{
    ShellWorld w;
    const DrawList body = PaintWorld::Record(*w.shell);
    ASSERT_FALSE(body.IsEmpty());
    EXPECT_TRUE(DiscsIn(body, kLamp).empty()) << "no bulb in the body";
    const Color highlight = Color::Rgba8(255, 250, 220);
    EXPECT_TRUE(InInk(body, DrawKind::Stroke, highlight).empty()) << "no glint in the body";
    for (const auto* fill : InInk(body, DrawKind::Fill, highlight))
        EXPECT_EQ(fill->Path.front().Verb, PathVerb::Arc) << "only the rivets' glints, no sheen band";
    const DrawList rest = w.Record();
    w.shell->Charge();
    w.shell->Flare(HeatTier::Max);
    w.shell->Advance(0.05f);
    EXPECT_TRUE(Platform::Paint::DrawListRasterizer::SameDrawing(PaintWorld::Record(*w.shell), body));
    EXPECT_FALSE(Platform::Paint::DrawListRasterizer::SameDrawing(w.Record(), rest)) << "the parts brighten";
}

} // namespace
} // namespace Casino::Games::SlotsLantern
