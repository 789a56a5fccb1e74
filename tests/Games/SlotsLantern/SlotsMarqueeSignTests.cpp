// The marquee sign: how many bulbs ring it for its size and its host's padding, its panel's
// corners and fill, the chase and the flare levels of its bulbs, and when it paints nothing.
#include "Games/SlotsLantern/SlotsMarqueeSign.h"

#include "SlotsArtKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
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
using Platform::Ui::Rect;
using Testing::BloomsIn;
using Testing::DiscsIn;
using Testing::InInk;
using Testing::PaintWorld;

// Each ink has a colour of its own, so the tests can pick shapes out of a recording by colour
// alone. The border colours serve as inks here: the right one colours the bulbs and the bottom one
// their glow. The variant classes change one input each, except dark, which clears both the metal
// and the shade.
constexpr const char* kCss = R"(
.host { position: absolute; left: 5px; top: 5px; width: 300px; height: 60px; }
.host.padded { padding-top: 8px; padding-left: 8px; }
.host.one-side { padding-top: 8px; }
.host.tiny { width: 12px; height: 8px; }
.host.flat { width: 0; }
.sl-screen__marquee-sign { color: rgb(210, 170, 70); background-tint-color: rgb(60, 10, 20);
       border-top-color: rgb(255, 240, 200); border-right-color: rgb(255, 220, 120);
       border-bottom-color: rgb(255, 90, 30); }
.sl-screen__marquee-sign.rounded { border-top-left-radius: 10px; }
.sl-screen__marquee-sign.noshade { background-tint-color: transparent; }
.sl-screen__marquee-sign.dark { color: transparent; background-tint-color: transparent; }
)";

// These four repeat the sheet's color, background-tint-color, border-right-color and
// border-bottom-color. A change on one side only would leave the ink lookups empty.
constexpr Color kMetal = Color::Rgba8(210, 170, 70);
constexpr Color kShade = Color::Rgba8(60, 10, 20);
constexpr Color kLamp = Color::Rgba8(255, 220, 120);
constexpr Color kGlow = Color::Rgba8(255, 90, 30);

// A sign inside a styled host, laid out and ready to record. The variants are extra class names
// from the sheet; an empty one adds nothing.
struct SignWorld
{
    explicit SignWorld(std::string_view hostVariant = {}, std::string_view signVariant = {})
    {
        host->AddClass("host");
        if (!hostVariant.empty()) host->AddClass(hostVariant);
        world.Add(host);
        sign = std::make_shared<SlotsMarqueeSign>(SlotsWorld::DiwaliRockets, host.get(),
                                                  "sl-screen__marquee-sign");
        if (!signVariant.empty()) sign->AddClass(signVariant);
        host->Insert(0, sign);
        host->Add(std::make_shared<Element>()); // the title, in front
        // Comes last, so that the classes and the tree are complete when styles and layout are
        // worked out; the tests read the sign's boxes straight after this.
        world.Update();
    }

    [[nodiscard]] DrawList Record() const { return Casino::Games::SlotsLantern::Testing::Shown(*sign); }

    PaintWorld world{kCss};
    std::shared_ptr<Element> host = std::make_shared<Element>();
    std::shared_ptr<SlotsMarqueeSign> sign;
};

TEST(SlotsMarqueeSignTest, SitsBehindTheHostsContentInItsWorld)
{
    SignWorld w;
    EXPECT_EQ(w.host->IndexOf(*w.sign), 0);
    EXPECT_TRUE(w.sign->HasClass("sl-screen__marquee-sign"));
    EXPECT_TRUE(w.sign->HasClass("sl-world--diwali"));
    EXPECT_EQ(w.sign->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(w.sign->Layout().Width, 300);
    EXPECT_FLOAT_EQ(w.sign->Layout().Height, 60);
}

// One host size or padding and the ring of bulbs it must give. Band is the width of the strip the
// bulbs run in; their radius and spacing follow from it.
struct CountCase
{
    // Becomes the test's name through TestNames::From, so it must differ from the other rows of
    // its suite: GoogleTest refuses duplicate names.
    std::string Why;
    std::string_view HostVariant;
    size_t Bulbs;
    float BulbRadius;
    float Band;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsMarqueeSignBulbs : public ::testing::TestWithParam<CountCase>
{
};

// 300 x 60: b = 2.7. Without both paddings the band is 1.5 b = 4.05 (radius 1.134, spacing
// 10.53, 66.8 of them: 48); with paddings of 8 the band is 8 (radius 2.24, spacing 20.8, 33).
TEST_P(SlotsMarqueeSignBulbs, RingTheSignAtTheBandsSpacingWithinTheBounds)
{
    const CountCase& c = GetParam();
    SignWorld w(c.HostVariant);
    const auto list = w.Record();
    const auto bulbs = DiscsIn(list, kLamp);
    ASSERT_EQ(bulbs.size(), c.Bulbs);
    const Rect box = w.sign->ContentRect();
    // The bulbs' centres run along the middle of the band, so the track is the box drawn in by
    // half a band on each side. For 300 x 60 with a band of 4.05 it measures 295.95 x 55.95, a
    // perimeter of 703.8.
    const Rect track{box.X + c.Band / 2, box.Y + c.Band / 2, std::max(box.Width - c.Band, 1.0f),
                     std::max(box.Height - c.Band, 1.0f)};
    for (size_t i = 0; i < bulbs.size(); ++i) {
        EXPECT_NEAR(bulbs[i].Radius, c.BulbRadius, 1e-3f);
        // Bulb i stands at the fraction i / n of the way round, so the ring closes with even gaps
        // even where the count was held to a bound.
        const auto at =
            SlotsMarqueeSign::OnPerimeter(track, static_cast<float>(i) / static_cast<float>(c.Bulbs));
        EXPECT_TRUE(Testing::Near(bulbs[i].Centre, at, 1e-3f)) << i;
    }
    EXPECT_TRUE(Testing::Near(bulbs[0].Centre, {box.X + c.Band / 2, box.Y + c.Band / 2}, 1e-3f))
        << "from top-left";
}

INSTANTIATE_TEST_SUITE_P(SlotsMarquee, SlotsMarqueeSignBulbs,
                         ::testing::Values(CountCase{"no padding", "", 48, 1.134f, 4.05f},
                                           CountCase{"paddings of 8", "padded", 33, 2.24f, 8},
                                           CountCase{"top padding only", "one-side", 48, 1.134f, 4.05f},
                                           CountCase{"tiny sign", "tiny", 12, 1, 1.5f}),
                         TestNames::From(&CountCase::Why));

TEST(SlotsMarqueeSignTest, BulbCountRoundsHalvesToEvenWithinTwelveToFortyEight)
{
    // The halves are 245 / 10 = 24.5, which goes down to 24, and 255 / 10 = 25.5, which goes up to
    // 26. A spacing of zero gives the minimum of 12.
    struct Row
    {
        float Perimeter, Spacing;
        int Count;
    } const rows[] = {{703.8f, 10.53f, 48}, {688, 20.8f, 33}, {34, 4, 12}, {245, 10, 24},
                      {255, 10, 26},        {260, 10, 26},    {10, 0, 12}};
    for (const auto& row : rows)
        EXPECT_EQ(SlotsMarqueeSign::BulbCount(row.Perimeter, row.Spacing), row.Count)
            << row.Perimeter << " / " << row.Spacing;
}

// One style of sign with the corner radius and the fill its panel must take. With a transparent
// shade the panel is filled with the metal at 0.9 instead.
struct PanelCase
{
    std::string Why;
    std::string_view SignVariant;
    float Radius;
    Color Fill;
};
void PrintTo(const PanelCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsMarqueeSignPanel : public ::testing::TestWithParam<PanelCase>
{
};

TEST_P(SlotsMarqueeSignPanel, RoundsAndFillsThePanelFromItsStyle)
{
    const PanelCase& c = GetParam();
    SignWorld w({}, c.SignVariant);
    const auto list = w.Record();
    ASSERT_FALSE(list.Commands.empty());
    // The panel is the first command because everything else is painted over it.
    const auto& panel = list.Commands.front();
    ASSERT_EQ(panel.Kind, DrawKind::Fill);
    EXPECT_TRUE(Casino::Games::Testing::SameColour(panel.State.FillColor, c.Fill));
    const Rect box = w.sign->ContentRect();
    // The path starts on the top edge where the top-left corner ends, so its distance from the
    // box's left side is the corner radius.
    EXPECT_NEAR(panel.Path.front().P0.X - box.X, c.Radius, 1e-3f);
    // The outer rim follows the panel's corners.
    const auto rims = InInk(list, DrawKind::Stroke, kMetal);
    // Only strokes are asked for, which leaves out the panel's own fill when that is metal too.
    // The second of the two is the outer rim.
    ASSERT_EQ(rims.size(), 2u);
    EXPECT_NEAR(rims[1]->Path.front().P0.X - box.X, c.Radius, 1e-3f);
    EXPECT_NEAR(rims[1]->State.StrokeColor.A, 0.95f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(SlotsMarquee, SlotsMarqueeSignPanel,
                         ::testing::Values(PanelCase{"no style radius", "", 15, kShade},
                                           PanelCase{"styled radius", "rounded", 10, kShade},
                                           PanelCase{"transparent shade", "noshade", 15,
                                                     kMetal.WithAlpha(0.9f)}),
                         TestNames::From(&PanelCase::Why));

// A moment of the chase and a flare, with the bulb levels they must give. Low stands for no flare,
// since the clock refuses that tier and keeps its level.
struct LevelCase
{
    std::string Why;
    HeatTier Tier;
    float Seconds; // of animated time before the recording, in one frame
    float Dimmest;
    float Brightest;
    float CentreGlow; // strength; 0 for none
};
void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsMarqueeSignLevels : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(SlotsMarqueeSignLevels, ChaseAndFlareSetEachBulbAndItsBloom)
{
    const LevelCase& c = GetParam();
    SignWorld w;
    // Time passes before the flare, because a flare set first would already have faded by the
    // recording.
    if (c.Seconds > 0) w.sign->Advance(c.Seconds);
    w.sign->Flare(c.Tier);
    const auto list = w.Record();
    const auto bulbs = DiscsIn(list, kLamp);
    ASSERT_EQ(bulbs.size(), 48u);
    float dimmest = 1, brightest = 0;
    size_t lit = 0, spot = 0;
    for (size_t i = 0; i < bulbs.size(); ++i) {
        dimmest = std::min(dimmest, bulbs[i].Alpha);
        // The strict comparison keeps the first of equally bright bulbs, so spot is only
        // meaningful while a single bulb is brightest.
        if (bulbs[i].Alpha > brightest) {
            brightest = bulbs[i].Alpha;
            spot = i;
        }
        if (bulbs[i].Alpha > 0.6f) ++lit;
    }
    EXPECT_NEAR(dimmest, c.Dimmest, 1e-3f);
    EXPECT_NEAR(brightest, c.Brightest, 2e-3f);
    const float rb = 1.134f;
    const auto bulbBlooms = BloomsIn(list, kGlow);
    for (const auto& bloom : bulbBlooms)
        EXPECT_NEAR(bloom.Radius, 5 * rb, 1e-3f);
    EXPECT_EQ(bulbBlooms.size(), lit) << "a bloom on every bulb above 0.6, and only there";
    // The central glow lies over the sign in a layer of its own, faded to the flare.
    const auto centre = BloomsIn(Testing::GlowShown(*w.sign), kGlow);
    if (!bulbBlooms.empty()) {
        // The strongest bloom belongs to the brightest bulb: at 0.9 it is (0.9 - 0.55) x 1.1 =
        // 0.385, and at 1 it is 0.495.
        const auto top = std::max_element(bulbBlooms.begin(), bulbBlooms.end(),
                                          [](const auto& a, const auto& b) { return a.Alpha < b.Alpha; });
        EXPECT_NEAR(top->Alpha, (c.Brightest - 0.55f) * 1.1f, 3e-3f);
    }
    // Fatal, because centre[0] is read next.
    ASSERT_EQ(centre.size(), c.CentreGlow > 0 ? 1u : 0u);
    if (c.CentreGlow > 0) {
        EXPECT_NEAR(centre[0].Alpha, c.CentreGlow, 1e-3f);
        // As wide whatever the flare: as at the peak of a mid win, lift 1 + 1.2 x 0.38.
        EXPECT_NEAR(centre[0].Radius, 0.55f * 300 * 1.456f, 1e-2f);
        const Rect box = w.sign->ContentRect();
        EXPECT_TRUE(Testing::Near(centre[0].Centre, {box.X + 150, box.Y + 30}, 1e-3f));
    }
    // A flare lifts several bulbs to the cap of 1, where the spot can no longer be told from its
    // neighbours, so its place is checked only without one.
    if (c.Tier == HeatTier::Low) {
        // The spot stands where i / n is, at 0.22 laps a second, clockwise from the top-left.
        const float lap = 0.22f * w.sign->Clock().Time();
        // After 12 / 10.56 s the lap is 0.25, which is bulb 12; after 100 / 10.56 s it is 2.083,
        // whose fraction gives bulb 4. The remainder turns a fraction that rounds up to 48 back
        // into bulb 0.
        EXPECT_EQ(spot, static_cast<size_t>(std::lround((lap - std::floor(lap)) * 48)) % 48);
    }
}

// 0.22 laps a second round 48 bulbs is 10.56 bulbs a second: these times land the spot on a bulb.
INSTANTIATE_TEST_SUITE_P(
    SlotsMarquee, SlotsMarqueeSignLevels,
    ::testing::Values(LevelCase{"at rest", HeatTier::Low, 0, 0.34f, 0.9f, 0},
                      LevelCase{"chase a quarter lap on", HeatTier::Low, 12 / 10.56f, 0.34f, 0.9f, 0},
                      LevelCase{"chase two laps and a twelfth on", HeatTier::Low, 100 / 10.56f, 0.34f, 0.9f,
                                0},
                      LevelCase{"full flare", HeatTier::Max, 0, 1, 1, 0.35f},
                      LevelCase{"mid flare", HeatTier::Mid, 0, 0.34f + 0.8f * 0.38f, 1, 0.35f * 0.38f}),
    TestNames::From(&LevelCase::Why));

// A host or sign style under which nothing at all may be painted, although the lamp and glow
// colours are still set.
struct BlankCase
{
    std::string Why;
    std::string_view HostVariant;
    std::string_view SignVariant;
};
void PrintTo(const BlankCase& c, std::ostream* os)
{
    *os << c.Why;
}

class SlotsMarqueeSignBlank : public ::testing::TestWithParam<BlankCase>
{
};

TEST_P(SlotsMarqueeSignBlank, PaintsNothing)
{
    SignWorld w(GetParam().HostVariant, GetParam().SignVariant);
    // With a full flare the bulbs and the central glow would be at their strongest, so an empty
    // list cannot come from the sign merely being at rest.
    w.sign->Flare(HeatTier::Max);
    EXPECT_TRUE(w.Record().Commands.empty());
}

INSTANTIATE_TEST_SUITE_P(SlotsMarquee, SlotsMarqueeSignBlank,
                         ::testing::Values(BlankCase{"rim and panel transparent", "", "dark"},
                                           BlankCase{"no width", "flat", ""}),
                         TestNames::From(&BlankCase::Why));

TEST(SlotsMarqueeSignTest, RepaintsForItsChaseOnlyWhileAnimated)
{
    SignWorld w;
    // Clears what building the sign left behind, so the flag read below can only come from the
    // advance.
    w.sign->ClearRepaintDirty();
    w.sign->Advance(0.05f);
    EXPECT_TRUE(w.sign->IsRepaintDirty()) << "the chase runs";
    // Animation is switched off before the flag is cleared, so a repaint asked for by the switch
    // itself is not counted against the still frames.
    w.sign->SetAnimated(false);
    w.sign->ClearRepaintDirty();
    const float frozen = w.sign->Clock().Time();
    for (int i = 0; i < 5; ++i)
        w.sign->Advance(0.05f);
    EXPECT_FALSE(w.sign->IsRepaintDirty());
    EXPECT_FLOAT_EQ(w.sign->Clock().Time(), frozen);
    // The charge asks for a repaint at once, before any frame has advanced. The flag is then
    // cleared again to show that the fade asks for its own.
    w.sign->Charge();
    EXPECT_TRUE(w.sign->IsRepaintDirty());
    w.sign->ClearRepaintDirty();
    w.sign->Advance(0.05f);
    EXPECT_TRUE(w.sign->IsRepaintDirty()) << "a fading charge still repaints";
    EXPECT_FLOAT_EQ(w.sign->Clock().Time(), frozen);
}

// A flare fades the sign's central glow beat by beat through the glow layer's level alone: the
// layer draws the same glow throughout, so the renderer composes the raster it keeps.
TEST(SlotsMarqueeSignTest, AFadingFlareDimsItsGlowWithoutDrawingItAgain)
{
    SignWorld w;
    const SlotsGlowLayer& glow = w.sign->Glow();
    // Later children are painted over earlier ones, so the glow has to stay last, behind neither
    // the panel nor the bulbs.
    EXPECT_EQ(w.sign->IndexOf(glow), static_cast<int>(w.sign->ChildCount()) - 1) << "over the pieces";
    EXPECT_FLOAT_EQ(glow.Level(), 0) << "no glow at rest";
    w.sign->Charge();
    EXPECT_FLOAT_EQ(glow.Level(), 0) << "a charge alone lights no centre glow";
    w.sign->Flare(HeatTier::High);
    // The drawing is taken with a flare of 0.7 lit, and the level is read apart from it: the
    // strength lives in the layer, not in the recorded shapes.
    const DrawList full = glow.Drawing(*w.sign);
    EXPECT_EQ(BloomsIn(full, kGlow).size(), 1u);
    EXPECT_FLOAT_EQ(glow.Level(), 0.7f);
    // The callback reads the flare level afresh each time it is called, so the glow can be
    // compared with the clock as both fall.
    Testing::ExpectGlowFades(*w.sign, glow, [&w] { return w.sign->Clock().FlareLevel(); });
    w.sign->Advance(3);
    EXPECT_FLOAT_EQ(glow.Level(), 0) << "hidden once the flare is out";
}

} // namespace
} // namespace Casino::Games::SlotsLantern
