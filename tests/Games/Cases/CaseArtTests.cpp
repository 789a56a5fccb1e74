// The case through the recording painter and the manual clock: the worked geometry of the lid,
// prize and rays (force 1 caps the lid at 82°, grows the prize 1.45 and the rays 1.3 times), when
// the prize and rays are drawn, calm and bobbing, the dust's life, the channels that switch parts
// off and the once-only error for missing weights.
#include "Games/Cases/CaseArtElement.h"

#include "CasesArtSupport.h"
#include "Feel/Motion/MotionTokens.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace Casino::Games::Cases {
namespace {

using namespace Testing;

// A frame of 264 x 300: box height a = min(264 x 0.66 / 1.32, 300 x 0.66) = 132, box width
// 174.24, base at 270, centre x 132; body 87.12 tall, so the mouth is at 182.88; lid 44.88 tall.
constexpr std::string_view kSheet = R"(
.case { width: 264px; height: 300px; color: #110000; background-tint-color: #220000;
  border-top-color: #330000; border-right-color: #440000; border-bottom-color: #550000;
  border-top-left-radius: 6px; border-top-right-radius: 2px;
  border-top-width: 0; border-right-width: 0; border-bottom-width: 0; border-left-width: 0; }
.cs-screen__case-ink { color: #660000; background-tint-color: #770000; border-top-color: #880000;
  border-right-color: #990000; border-bottom-width: 1px; }
.no-glow { border-bottom-color: rgba(85, 0, 0, 0); }
.no-stroke { border-top-right-radius: 0; }
.no-hair .cs-screen__case-ink { border-bottom-width: 0; }
.flat { height: 0; }
.timing--instant { transition-duration: 50ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 200ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 800ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 2000ms; }
)";

// Each style channel in the sheet gets its own red value with green and blue at zero, so a
// recorded command can be traced to the channel that coloured it. Two channels sharing a red would
// merge their counts in InColour.
Color Red(int v)
{
    return Color{static_cast<float>(v) / 255.0f, 0, 0, 1};
}
// The shell comes from the case's color (#110000), the glow from its border-bottom-color (#550000)
// and the dust from the ink child's background-tint-color (#770000). These constants and the sheet
// have to change together.
const Color kShell = Red(0x11);
const Color kEdge = Red(0x33);
const Color kGlow = Red(0x55);
const Color kDust = Red(0x77);

// Every expected position below is built from these literals, not asked of the element, so a
// change to the frame size in the sheet needs them worked out again. The mouth, for example, is
// 270 - 0.66 x 132 = 182.88.
constexpr float kA = 132;
constexpr float kMouth = 182.88f;
constexpr float kLidH = 0.34f * kA;
constexpr float kCx = 132;
constexpr float kDeg = std::numbers::pi_v<float> / 180;

class CaseArt : public ::testing::Test
{
protected:
    // The case is already attached and settled when it comes back, so its sheet styles can be
    // recorded at once. The extra words are further classes, such as no-glow, that override single
    // channels.
    std::shared_ptr<CaseArtElement> Case(std::string_view extra = "")
    {
        return world.Add<CaseArtElement>(std::string("case ") + std::string(extra));
    }
    // A case without motion: its springs jump to their targets on the first tick.
    std::shared_ptr<CaseArtElement> Opened(PrizeShape shape, int32_t rays, float force,
                                           std::string_view extra = "")
    {
        auto c = Case(extra);
        c->OpenPrize(shape, rays, force);
        // OpenPrize only sets targets; the lid and rise values move on a tick. A recording made
        // before this step would still show the prize unrisen.
        world.Advance(CaseArtElement::TickMs);
        return c;
    }
    // The tokens read their durations from the .timing classes of the panel's sheet, and Settle
    // runs the updates that let them resolve. The 800 ms check catches tokens that never resolved,
    // which would otherwise leave the springs jumping and the motion tests measuring the wrong
    // thing. The caller owns the result and keeps it while it advances the clock.
    std::unique_ptr<Client::Feel::MotionTokens> Motion()
    {
        auto motion = std::make_unique<Client::Feel::MotionTokens>(&world.panel.Root());
        motion->ResolveWhenReady([] {});
        world.Settle();
        EXPECT_FLOAT_EQ(motion->RevealMs(), 800) << "the tokens resolved";
        return motion;
    }

    // Declared before the panel, so capture starts before any element exists and ends only after
    // the panel is destroyed.
    Platform::LogCapture log;
    ArtPanel world{kSheet};
};

// The angle is 62 x lid x (1 + 0.45 x force), cut off at 82. Half a lid without force gives 31,
// and a closed lid stays at 0 whatever the force.
TEST_F(CaseArt, TheLidAngleGrowsWithForceAndIsCappedAtEightyTwoDegrees)
{
    EXPECT_FLOAT_EQ(CaseArtElement::LidAngleDeg(1, 0), 62.0f);
    EXPECT_FLOAT_EQ(CaseArtElement::LidAngleDeg(0.5f, 0), 31.0f);
    EXPECT_FLOAT_EQ(CaseArtElement::LidAngleDeg(1, 1), 82.0f) << "62 x 1.45 = 89.9 is capped";
    EXPECT_FLOAT_EQ(CaseArtElement::LidAngleDeg(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(CaseArtElement::LidAngleDeg(2, 0), 62.0f) << "the lid value is held to 1";
}

struct LidRow
{
    const char* Why;
    // Passed to OpenPrize as it stands, so a row may go beyond 1 to show that the element holds it
    // to the range.
    float Force;
    // The expected final angle. For a force of 0.33 it is 62 x 1.1485, about 71.2 degrees, which
    // is still below the cap.
    float Degrees;
};

class CaseLid : public CaseArt, public ::testing::WithParamInterface<LidRow>
{
};

// The fold is drawn flat: the height shrinks with the cosine and the width with the sine of the
// angle. At 62 degrees the lid's top is 182.88 - 44.88 x 0.469, about 161.8, and its width about
// 155.8; at 82 degrees the top drops to about 176.6.
TEST_P(CaseLid, FoldsBackAboutTheHingeToItsAngle)
{
    auto c = Opened(PrizeShape::Coin, 4, GetParam().Force);
    // Checked first so that a lid still on its way is reported as such and not as wrong geometry.
    ASSERT_FLOAT_EQ(c->LidValue(), 1.0f);
    const DrawList list = Platform::Testing::Record(*c);
    const auto shells = InColour(list, DrawKind::Fill, kShell);
    // Body and lid share the shell colour and are told apart by drawing order alone, the body
    // first. Another shell fill drawn before the lid would shift the index used below.
    ASSERT_EQ(shells.size(), 2U) << "body and lid";
    const Extent lid = ExtentOf(*shells[1]);
    const float theta = GetParam().Degrees * kDeg;
    EXPECT_NEAR(lid.Bottom, kMouth, 1e-3f) << "the hinge stays on the mouth";
    EXPECT_NEAR(lid.Top, kMouth - kLidH * std::cos(theta), 1e-3f);
    EXPECT_NEAR(lid.Right - lid.Left, 174.24f * (1 - 0.12f * std::sin(theta)), 1e-3f)
        << "the lid narrows by 0.12 sin(angle) as it folds back";
    EXPECT_NEAR((lid.Left + lid.Right) / 2, kCx, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseLid,
                         ::testing::Values(LidRow{"no force opens to sixty two", 0, 62},
                                           LidRow{"a third of force", 0.33f, 62 * (1 + 0.45f * 0.33f)},
                                           LidRow{"full force is capped at eighty two", 1, 82},
                                           LidRow{"force above one is held to one", 3, 82}),
                         TestNames::From(&LidRow::Why));

// The disc's radius is 0.5 x 0.2 x 132 = 13.2, so it is 26.4 wide without force and 38.28 at full
// force. Its centre goes from 103.68 up to about 86.86, because the rise grows by 1.22 while the
// small downward offset of 0.2 radius grows by 1.45 with the disc.
TEST_F(CaseArt, FullForceGrowsThePrizeAndItsRise)
{
    auto plain = Opened(PrizeShape::Coin, 4, 0);
    auto thrown = Opened(PrizeShape::Coin, 4, 1);
    const DrawList plainList = Platform::Testing::Record(*plain);
    const DrawList thrownList = Platform::Testing::Record(*thrown);
    const auto plainDisc = InColour(plainList, DrawKind::Fill, kGlow);
    const auto thrownDisc = InColour(thrownList, DrawKind::Fill, kGlow);
    ASSERT_EQ(plainDisc.size(), 1U);
    ASSERT_EQ(thrownDisc.size(), 1U);
    const Extent p = ExtentOf(*plainDisc[0]);
    const Extent t = ExtentOf(*thrownDisc[0]);
    const float rho = 0.5f * 0.2f * kA;
    EXPECT_NEAR(p.Right - p.Left, 2 * rho, 1e-3f);
    EXPECT_NEAR(t.Right - t.Left, 2 * rho * 1.45f, 1e-3f);
    EXPECT_NEAR((p.Left + p.Right) / 2, kCx, 1e-3f);
    EXPECT_NEAR((p.Top + p.Bottom) / 2, kMouth - 0.62f * kA + 0.2f * rho, 1e-3f);
    EXPECT_NEAR((t.Top + t.Bottom) / 2, kMouth - 0.62f * kA * 1.22f + 0.2f * rho * 1.45f, 1e-3f);
}

// Three rays split the half circle into four equal parts, at 225, 270 and 315 degrees, so none
// lies flat along the mouth. Y grows downwards, which makes these angles point up. The middle ray
// ends at 182.88 - 125.4 = 57.48 without force; full force stretches the length to 163.02.
TEST_F(CaseArt, RaysFanOverTheUpperHalfAndFullForceLengthensThem)
{
    for (const float force : {0.0f, 1.0f}) {
        auto c = Opened(PrizeShape::Star, 3, force);
        const DrawList list = Platform::Testing::Record(*c);
        const auto rays = InColour(list, DrawKind::Stroke, kGlow);
        ASSERT_EQ(rays.size(), 3U);
        const float length = 0.95f * kA * (1 + 0.3f * force);
        for (std::size_t i = 0; i < rays.size(); ++i) {
            // The 4 is the ray count plus one and has to follow the 3 passed to Opened.
            const float angle = std::numbers::pi_v<float> * (1 + static_cast<float>(i + 1) / 4);
            const auto& end = rays[i]->Path.back().P0;
            EXPECT_NEAR(end.X, kCx + length * std::cos(angle), 1e-3f) << force << " ray " << i;
            EXPECT_NEAR(end.Y, kMouth + length * std::sin(angle), 1e-3f) << force << " ray " << i;
            // Rays begin at 18 percent of their length, about 22.6 out from the mouth's centre
            // without force, which leaves a gap around it.
            const auto& start = rays[i]->Path.front().P0;
            EXPECT_NEAR(start.Y, kMouth + 0.18f * length * std::sin(angle), 1e-3f);
        }
    }
}

struct PrizeRow
{
    const char* Why;
    PrizeShape Shape;
    // The count handed to OpenPrize, which may be negative; the element then reports and draws
    // none.
    int32_t Rays;
    std::string_view Extra;
    // Prize and rays share the glow colour, so the kind of command separates them: the prize is
    // the one fill and each ray is one stroke.
    std::size_t GlowFills;
    std::size_t GlowStrokes;
};

class CasePrize : public CaseArt, public ::testing::WithParamInterface<PrizeRow>
{
};

TEST_P(CasePrize, DrawsItsShapeAndRays)
{
    const PrizeRow& row = GetParam();
    auto c = Opened(row.Shape, row.Rays, 0.5f, row.Extra);
    const DrawList list = Platform::Testing::Record(*c);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kGlow).size(), row.GlowFills);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kGlow).size(), row.GlowStrokes);
    // The count is kept even when the glow is transparent and no ray is drawn: the no-glow row
    // still reports 11. Only negative counts change, to 0.
    EXPECT_EQ(c->Rays(), std::max(row.Rays, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CasePrize,
    ::testing::Values(PrizeRow{"a gem with seven rays", PrizeShape::Gem, 7, "", 1, 7},
                      PrizeRow{"a star with fifteen rays", PrizeShape::Star, 15, "", 1, 15},
                      PrizeRow{"minus three rays is none", PrizeShape::Coin, -3, "", 1, 0},
                      PrizeRow{"no shape draws rays only", PrizeShape::None, 4, "", 0, 4},
                      PrizeRow{"a zero alpha glow skips prize and rays", PrizeShape::Star, 11, "no-glow", 0,
                               0}),
    TestNames::From(&PrizeRow::Why));

// Real tokens are needed here, since without them the rise would jump from 0 to 1 in one tick and
// never show a value inside the hidden band.
TEST_F(CaseArt, ThePrizeWaitsUntilItHasRisenPastTwoHundredths)
{
    auto motion = Motion();
    auto c = Case();
    c->UseMotion(*motion);
    c->OpenPrize(PrizeShape::Gem, 7, 0);
    EXPECT_TRUE(InColour(Platform::Testing::Record(*c), DrawKind::Fill, kGlow).empty()) << "rise 0";
    bool seenHidden = false;
    bool seenShown = false;
    // A slow spring of 2 s rises through 0.02 over several ticks.
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 4 ms cover 240 ms of the 2 s spring. Coarse steps could leap over the
        // band between 0 and 0.02, and seenHidden would then stay false.
        world.Advance(4);
        const float rise = c->RiseValue();
        const bool drawn = !InColour(Platform::Testing::Record(*c), DrawKind::Fill, kGlow).empty();
        // Checked at every step against the value just read, so the limit is pinned exactly: a
        // rise of 0.02 is still undrawn.
        EXPECT_EQ(drawn, rise > 0.02f) << "rise " << rise;
        seenHidden |= rise > 0 && rise <= 0.02f;
        seenShown |= drawn;
    }
    EXPECT_TRUE(seenHidden) << "a small rise was seen undrawn";
    EXPECT_TRUE(seenShown);
}

// Both cases get the same motion and the same rattle, so Calm is the only difference between them.
TEST_F(CaseArt, ARattleSwaysTheBodyUnlessTheCaseIsCalm)
{
    auto motion = Motion();
    auto swaying = Case();
    auto calm = Case();
    calm->Calm = true;
    for (auto* c : {swaying.get(), calm.get()}) {
        c->UseMotion(*motion);
        c->Rattle();
    }
    // Two ticks into an 800 ms reveal: x = 0.04, part way up the first sway.
    world.Advance(16);
    world.Advance(16);
    ASSERT_FLOAT_EQ(swaying->ShakeMs(), 32.0f);
    // The phase is 32 / 800 = 0.04, so the sine has run 0.28 of a turn and the strength is 0.25 +
    // 0.03 = 0.28, which gives a shake of about 0.275. The body then moves 174.24 x 0.045 x 0.275,
    // about 2.16 pixels to the right.
    const float shake = CaseArtElement::ShakeAt(32, 800);
    EXPECT_NEAR(shake, std::sin(2 * std::numbers::pi_v<float> * 7 * 0.04f) * (0.25f + 0.75f * 0.04f), 1e-6f);
    const Extent moved = ExtentOf(*InColour(Platform::Testing::Record(*swaying), DrawKind::Fill, kShell)[0]);
    const Extent still = ExtentOf(*InColour(Platform::Testing::Record(*calm), DrawKind::Fill, kShell)[0]);
    EXPECT_NEAR((moved.Left + moved.Right) / 2, kCx + 174.24f * 0.045f * shake, 1e-3f);
    EXPECT_NEAR((still.Left + still.Right) / 2, kCx, 1e-3f) << "a calm case never sways";
}

// A resting case must stop its ticker, while one that bobs has to keep ticking although its
// springs are at rest. The calm case is added to the panel directly because the fixture's Add
// settles it at once, before Calm could be set.
TEST_F(CaseArt, ACalmClosedCaseStopsTickingWhileAnotherKeepsBobbing)
{
    auto motion = Motion();
    // Calm before it is attached, so not even its first tick bobs.
    auto calm = std::make_shared<CaseArtElement>();
    calm->Calm = true;
    calm->AddClass("case");
    world.panel.Root().Add(calm);
    auto idle = Case();
    for (auto* c : {calm.get(), idle.get()}) {
        c->UseMotion(*motion);
        c->Close();
    }
    world.Advance(16);
    EXPECT_FALSE(calm->Ticking()) << "its springs rest and it does not bob";
    EXPECT_FLOAT_EQ(calm->IdleMs(), 0.0f);
    EXPECT_TRUE(idle->Ticking());
    world.Advance(250);
    EXPECT_GT(idle->IdleMs(), 0.0f);
    // A quarter cycle in: bob = (sin(2 pi 0.25 idle / 1000) + 1) / 2 lifts the body.
    const float bob = (std::sin(2 * std::numbers::pi_v<float> * 0.25f * idle->IdleMs() / 1000) + 1) / 2;
    // The lift is worked out from the idle time the element reports, so the check does not depend
    // on how the 250 ms fell into ticks. It can reach 132 x 0.018 = 2.376 pixels; the 1000 in the
    // sine is the celebrate token.
    const Extent body = ExtentOf(*InColour(Platform::Testing::Record(*idle), DrawKind::Fill, kShell)[0]);
    EXPECT_NEAR(body.Bottom, 270 - kA * 0.018f * bob, 1e-3f);
}

// UseMotion is never called here, so there is no celebrate time and the dust falls back to a life
// of one 16 ms tick. Its clock reads 0 on opening, 16 after one tick and -1 after the second,
// where -1 means no dust.
TEST_F(CaseArt, WithoutCelebrateTimeTheDustLastsOneTickAndTheCaseDoesNotBob)
{
    auto c = Case();
    c->OpenEmpty();
    EXPECT_FLOAT_EQ(c->DustLifeMs(), 16.0f);
    EXPECT_FLOAT_EQ(c->DustMs(), 0.0f);
    world.Advance(16);
    EXPECT_FLOAT_EQ(c->DustMs(), 16.0f) << "not past its life yet";
    // The dust is looked up with alpha 0 because it has faded fully at this moment. The stroke is
    // still recorded, which separates the last frame of its life from the frame after it, where no
    // such stroke exists.
    EXPECT_EQ(InColour(Platform::Testing::Record(*c), DrawKind::Stroke, Color{kDust.R, 0, 0, 0}).size(), 1U)
        << "drawn at the end of its life, faded out";
    world.Advance(16);
    EXPECT_FLOAT_EQ(c->DustMs(), -1.0f);
    EXPECT_TRUE(InColour(Platform::Testing::Record(*c), DrawKind::Stroke, Color{kDust.R, 0, 0, 0}).empty());
    EXPECT_FALSE(c->Ticking()) << "the sag rests and the dust is gone";
    const Extent body = ExtentOf(*InColour(Platform::Testing::Record(*c), DrawKind::Fill, kShell)[0]);
    // The sag is 132 x 0.035 = 4.62, so the base sits at 274.62.
    EXPECT_NEAR(body.Bottom, 270 + kA * 0.035f, 1e-3f) << "an empty box sags";

    c->Close();
    world.Advance(16);
    // The first tick brings the sag back to rest; this long step then gives a bob the chance to
    // show. The base staying at 270 proves that there is none.
    world.Advance(500);
    const Extent shut = ExtentOf(*InColour(Platform::Testing::Record(*c), DrawKind::Fill, kShell)[0]);
    EXPECT_NEAR(shut.Bottom, 270, 1e-3f) << "no bob without a celebrate time";
}

// An empty case has no prize and no rays, so the one glow stroke is the floor line. Its height is
// 182.88 + 4.62 + 54.01, about 241.5, and it starts a tenth of the box width in from the left
// side, at about 62.3.
TEST_F(CaseArt, AnEmptyCaseLinesItsCavityFloorInTheGlow)
{
    auto c = Case();
    c->OpenEmpty();
    world.Advance(16);
    const DrawList list = Platform::Testing::Record(*c);
    const auto glow = InColour(list, DrawKind::Stroke, kGlow);
    ASSERT_EQ(glow.size(), 1U);
    // The sagged body: its mouth moves down by 0.035 a.
    EXPECT_NEAR(ExtentOf(*glow[0]).Top, kMouth + 0.035f * kA + 0.62f * 87.12f, 1e-3f);
    EXPECT_NEAR(ExtentOf(*glow[0]).Left, kCx - 174.24f / 2 + 17.424f, 1e-3f);
}

// Each class removes one channel: no-stroke zeroes the case's top right radius, no-hair the ink
// child's bottom border width. Recording the first case twice shows that the message is not
// repeated per paint, and the second case logs its own, so the once-only rule is per element.
TEST_F(CaseArt, MissingWeightsDrawNothingAndLogOnce)
{
    auto noStroke = Case("no-stroke");
    EXPECT_TRUE(Platform::Testing::Record(*noStroke).Commands.empty());
    EXPECT_TRUE(Platform::Testing::Record(*noStroke).Commands.empty());
    EXPECT_EQ(log.Count("[cases] the case drew nothing: its weight channels resolved to stroke=0 hair=1"),
              1U);
    auto noHair = Case("no-hair");
    EXPECT_TRUE(Platform::Testing::Record(*noHair).Commands.empty());
    EXPECT_EQ(log.Count("hair=0"), 1U) << "once per element";
    EXPECT_TRUE(log.Contains("cs-screen__case-ink"));
    auto flat = Case("flat");
    EXPECT_TRUE(Platform::Testing::Record(*flat).Commands.empty()) << "no size draws nothing";
}

// Phase, shape, ray count and force change within the call itself, while the lid, slump and rise
// values follow on the next tick; hence the clock moves before those are read. A rattle after a
// prize drops the old shape and rays, and a force of 7 is stored as 1.
TEST_F(CaseArt, TheOperationsSetTheirPhaseAndTargets)
{
    auto c = Case();
    EXPECT_TRUE(c->Ink()->HasClass("cs-screen__case-ink"));
    c->OpenPrize(PrizeShape::Star, 15, 7);
    EXPECT_EQ(c->Phase(), CasePhase::Prize);
    EXPECT_FLOAT_EQ(c->Force(), 1.0f);
    c->Rattle();
    EXPECT_EQ(c->Phase(), CasePhase::Rattling);
    EXPECT_EQ(c->Shape(), PrizeShape::None);
    EXPECT_EQ(c->Rays(), 0);
    c->OpenEmpty();
    EXPECT_EQ(c->Phase(), CasePhase::Empty);
    world.Advance(16);
    EXPECT_FLOAT_EQ(c->LidValue(), 1.0f);
    EXPECT_FLOAT_EQ(c->SlumpValue(), 1.0f);
    EXPECT_FLOAT_EQ(c->RiseValue(), 0.0f);
    c->Close();
    world.Advance(16);
    EXPECT_EQ(c->Phase(), CasePhase::Closed);
    EXPECT_FLOAT_EQ(c->LidValue(), 0.0f);
    EXPECT_FLOAT_EQ(c->DustMs(), -1.0f);
}

TEST_F(CaseArt, EachSkinDrawsItsOwnDecoration)
{
    const Color trim = Red(0x22);
    std::size_t counts[3] = {};
    for (const CaseSkin skin : {CaseSkin::Bronze, CaseSkin::Silver, CaseSkin::Gold}) {
        auto c = Case();
        c->SetSkin(skin);
        const DrawList list = Platform::Testing::Record(*c);
        // Strokes and fills are packed into one number, strokes in the hundreds, so Bronze reads
        // 404, Silver 801 and Gold 601. This stays unambiguous while a skin has fewer than 100
        // trim fills. The index relies on the skins being numbered 0 to 2 in this order.
        counts[static_cast<int>(skin)] =
            InColour(list, DrawKind::Stroke, trim).size() * 100 + InColour(list, DrawKind::Fill, trim).size();
    }
    // Bronze: two straps, two lid straps; four rivets. Silver: three ridges, four rings, the lid
    // line; the plate. Gold: the band, four brackets, the lid diamond; the crest.
    EXPECT_EQ(counts[0], 4U * 100 + 4U);
    EXPECT_EQ(counts[1], 8U * 100 + 1U);
    EXPECT_EQ(counts[2], 6U * 100 + 1U);
}

} // namespace
} // namespace Casino::Games::Cases
