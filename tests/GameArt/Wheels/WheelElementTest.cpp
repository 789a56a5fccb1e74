/*
 * Paints whole wheels into draw lists and checks their geometry and colours, from the segments and
 * the lines between them to the bezel, studs and highlights. Most tests build a 400 by 400 wheel,
 * give it bands and call Paint, which runs an update and joins the wheel's commands with those of
 * its highlight layer. Parts are then found by their colour in the sheet and measured from the
 * centre as shares of the radius. Angles grow clockwise from 3 o'clock, so the top, where segment
 * 0 begins, is -90 degrees. The repaint tests read dirty flags instead and must clear them first.
 */
#include "GameArt/Wheels/WheelElement.h"

#include "GameArt/Wheels/WheelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace Casino::Games::Wheels {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::Vec2;
using Testing::PaintWorld;

// The wheel's inks sit in ordinary properties: separators use background-tint-color, marks color,
// recalls border-right-color, strikes border-left-color, the plain bezel border-top-color and
// plain studs border-bottom-color. The last two are transparent unless "plain" is set. The "ch"
// set gives every chrome part a colour, while "dull" gives one only to the bezel body and the
// studs.
constexpr std::string_view kCss = R"(
.w { position: absolute; width: 400px; height: 400px;
     background-tint-color: #00ff00; --wheel-separator-width: 2px; --wheel-fret-width: 3px; --wheel-mark-width: 4px;
     color: #ffff00; border-right-color: #ff00ff; border-left-color: #00ffff;
     border-top-color: transparent; border-bottom-color: transparent; }
.w.bare { --wheel-fret-width: 0; --wheel-mark-width: 0; --wheel-separator-width: 0; }
.w.plain { border-top-color: #808080; border-bottom-color: #804000; }
.wheel__ink--red { background-color: #ff0000; }
.wheel__ink--blue { background-color: #0000ff; }
.wheel__ink--none { background-color: transparent; }
.ch--bezel-lit { background-color: #ffffff; }
.ch--bezel-body { background-color: #999999; }
.ch--bezel-shade { background-color: #333333; }
.ch--fret { background-color: #c0c0c0; }
.ch--fret-lit { background-color: #e0a0ff; }
.ch--pip { background-color: #ffd700; }
.ch--stud { background-color: #a0a0a0; }
.dull--bezel-body { background-color: #999999; }
.dull--stud { background-color: #a0a0a0; }
)";

// Each value repeats one from the sheet and is the key by which a part's commands are found. A new
// part needs a colour of its own, or it is counted together with another.
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kTint{0, 1, 0, 1};
const Color kMarkInk{1, 1, 0, 1};
const Color kRecallInk{1, 0, 1, 1};
const Color kStrikeInk{0, 1, 1, 1};
const Color kPlainBezel = Color::Rgba8(0x80, 0x80, 0x80);
const Color kStudFallback = Color::Rgba8(0x80, 0x40, 0x00);
const Color kLit = Color::Rgba8(0xff, 0xff, 0xff);
const Color kBody = Color::Rgba8(0x99, 0x99, 0x99);
const Color kShade = Color::Rgba8(0x33, 0x33, 0x33);
const Color kFret = Color::Rgba8(0xc0, 0xc0, 0xc0);
const Color kFretLit = Color::Rgba8(0xe0, 0xa0, 0xff);
const Color kPip = Color::Rgba8(0xff, 0xd7, 0x00);
const Color kStud = Color::Rgba8(0xa0, 0xa0, 0xa0);
const Vec2 kCentre{200, 200};
constexpr float kR = 200;

// A 400 x 400 wheel (R = 200) in the test sheet.
struct WheelWorld
{
    explicit WheelWorld(std::string_view extraClass = {})
    {
        wheel->AddClass("w");
        if (!extraClass.empty()) wheel->AddClass(extraClass);
        // Bands point into this list by index: 0 is red, 1 is blue and 2 is transparent.
        palette = wheel->BuildPalette({"wheel__ink--red", "wheel__ink--blue", "wheel__ink--none"});
        world.Add(wheel);
    }

    // The ratios are shares of the wheel's radius. Ink alternates between 0 and 1, so every
    // segment has a visible colour, and a count of 0 leaves the band without segments.
    WheelBand Band(int segments, float inner, float outer) const
    {
        WheelBand band;
        band.InnerRatio = inner;
        band.OuterRatio = outer;
        band.Palette = palette;
        for (int i = 0; i < segments; ++i)
            band.Ink.push_back(i % 2);
        return band;
    }

    Platform::Ui::Element& Highlights() const
    {
        // The wheel makes this layer in its constructor, so it can be used before any update.
        return *wheel->Q<Platform::Ui::Element>({}, WheelElement::HighlightsClass);
    }

    // The wheel's own drawing, then its highlight layer's above it.
    Platform::Ui::DrawList Paint()
    {
        world.Update();
        auto list = PaintWorld::Record(*wheel);
        auto layer = PaintWorld::Record(Highlights());
        // Only the commands are joined, not the layer's meshes, so tests on this list look at
        // fills and strokes.
        list.Commands.insert(list.Commands.end(), layer.Commands.begin(), layer.Commands.end());
        return list;
    }

    PaintWorld world{kCss};
    std::shared_ptr<WheelElement> wheel = std::make_shared<WheelElement>();
    std::vector<std::shared_ptr<Platform::Ui::Element>> palette;
};

TEST(WheelElement, BuildsPaletteHostHighlightsThenLabelLayerAndClassesItsProbes)
{
    WheelElement wheel;
    ASSERT_EQ(wheel.ChildCount(), 3u);
    EXPECT_TRUE(wheel.ChildAt(0)->HasClass("wheel__palette"));
    EXPECT_TRUE(wheel.ChildAt(1)->HasClass("wheel__highlights")) << "under the screen's rim labels";
    EXPECT_TRUE(wheel.ChildAt(2)->HasClass("wheel__labels"));
    EXPECT_EQ(wheel.Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(wheel.LabelLayer().ChildCount(), 0u);

    const auto probes = wheel.BuildPalette({"ink-a", "", "ink-b"});
    // The empty name still gets a probe, so that a probe's place matches the place of its name in
    // the list.
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[0]->Classes(), (std::vector<std::string>{"wheel__ink", "ink-a"}));
    EXPECT_EQ(probes[1]->Classes(), (std::vector<std::string>{"wheel__ink"}));
    EXPECT_EQ(probes[2]->Classes(), (std::vector<std::string>{"wheel__ink", "ink-b"}));
    EXPECT_EQ(probes[2]->Parent(), &wheel.PaletteHost());

    const auto chrome = wheel.UseChrome("ct__chrome");
    ASSERT_TRUE(chrome);
    EXPECT_TRUE(chrome->BezelLit->HasClass("ct__chrome--bezel-lit"));
    EXPECT_TRUE(chrome->Fret->HasClass("ct__chrome--fret"));
    EXPECT_TRUE(chrome->Stud->HasClass("ct__chrome--stud"));
    // Three palette probes and seven chrome probes share the one host.
    EXPECT_EQ(wheel.PaletteHost().ChildCount(), 10u);
    // An empty prefix turns the chrome off: the call returns null and the wheel keeps none.
    EXPECT_EQ(wheel.UseChrome(""), nullptr);
    EXPECT_EQ(wheel.Chrome(), nullptr);
    EXPECT_EQ(wheel.PaletteHost().ChildCount(), 10u) << "earlier probes stay";
}

TEST(WheelElement, RotationForPositionCentresTheSegmentUnderTheTopPointer)
{
    struct Row
    {
        int Position, Count;
        float Expected;
    } rows[] = {
        {5, 54, -36.6667f},  {0, 37, -4.86486f}, {-1, 10, 18.0f}, // positions are not limited to the wheel
        {59, 54, -396.667f},                                      // one turn past segment 5
        {3, 0, 0.0f},                                             // no segments: angle 0
        {3, -4, 0.0f},
    };
    // The angle is -(position + 0.5) x 360 / count. For 5 of 54 that is -5.5 x 6.6667 = -36.667,
    // and for -1 of 10 it is 0.5 x 36 = 18. A count of zero or less must give 0, not a division by
    // it.
    for (const Row& row : rows)
        EXPECT_NEAR(WheelElement::RotationForPosition(row.Position, row.Count), row.Expected, 1e-3f)
            << row.Position << " of " << row.Count;
}

TEST(WheelElement, TurningSetsTheInlineRotationWithoutARepaint)
{
    WheelWorld w;
    w.wheel->SetBands({w.Band(54, 0.5f, 1)});
    w.world.Update();
    // The flag has to be down before the turn, or the check below could not tell an old request
    // from a new one.
    w.wheel->ClearRepaintDirty();
    w.wheel->SetRotationDeg(123.5f);
    EXPECT_FALSE(w.wheel->IsRepaintDirty());
    const auto* rotate = w.wheel->Style().Get(Platform::Ui::PropertyId::Rotate);
    ASSERT_NE(rotate, nullptr);
    // The update carries the inline value into the resolved style, which is read next.
    w.world.Update();
    EXPECT_FLOAT_EQ(w.wheel->Resolved().Rotate(), 123.5f);
    EXPECT_FLOAT_EQ(w.wheel->RotationDeg(), 123.5f);
}

TEST(WheelElement, FretsNeedRoomAtTheBandsInnerEdgeElseSeparatorsAreDrawn)
{
    // 54 segments, R = 200, fret width 3: frets need 2 pi r / 54 >= 10.2, r >= 87.7 px.
    struct Row
    {
        float Inner;
        bool Frets;
        const char* Why;
    } rows[] = {
        {0.36f, false, "72 px inner edge"},
        {0.438f, false, "87.6 px: just short"},
        {0.44f, true, "88 px: room enough"},
        {0.8f, true, "wide band edge"},
    };
    // The needed pitch is 3.4 fret widths, 10.2 px. At 87.6 px the pitch is 10.19, just too
    // little, and at 88 px it is 10.24. The inner edge decides because the frets stand closest
    // together there.
    for (const Row& row : rows) {
        WheelWorld w;
        w.wheel->UseChrome("ch");
        w.wheel->SetBands({w.Band(54, row.Inner, 1)});
        const auto list = w.Paint();
        const auto frets = Testing::CommandsIn(list, DrawKind::Stroke, kFret);
        const auto separators = Testing::CommandsIn(list, DrawKind::Stroke, kTint);
        // There is one separator stroke either way, because the band's rings are part of it. Frets
        // replace only its radial lines, so the move points drop from 56 to 2.
        ASSERT_EQ(separators.size(), 1u) << row.Why;
        const std::size_t separatorMoves = Testing::MovePoints(*separators[0]).size();
        if (row.Frets) {
            ASSERT_EQ(frets.size(), 1u) << row.Why;
            EXPECT_FLOAT_EQ(frets[0]->State.LineWidth, 3.0f);
            EXPECT_EQ(frets[0]->State.Cap, Platform::Ui::LineCap::Butt);
            EXPECT_EQ(Testing::MovePoints(*frets[0]).size(), 54u);
            EXPECT_EQ(separatorMoves, 2u) << row.Why << ": only the band's two rings";
        } else {
            EXPECT_TRUE(frets.empty()) << row.Why;
            EXPECT_EQ(separatorMoves, 54u + 2u) << row.Why << ": radial lines and two rings";
        }
        EXPECT_FLOAT_EQ(separators[0]->State.LineWidth, 2.0f);
    }
}

TEST(WheelElement, FretHighlightIsShiftedTowardTheUpperLeftLight)
{
    WheelWorld w;
    w.wheel->UseChrome("ch");
    w.wheel->SetBands({w.Band(4, 0.5f, 1)});
    const auto list = w.Paint();
    const auto lit = Testing::CommandsIn(list, DrawKind::Stroke, kFretLit);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_NEAR(lit[0]->State.LineWidth, 0.34f * 3, 1e-4f);
    // Each move point is the inner end of a fret, at 0.5 x 200 = 100 px from the centre. The shift
    // goes across the fret: upright ones move left and level ones move up.
    const auto moves = Testing::MovePoints(*lit[0]);
    ASSERT_EQ(moves.size(), 4u);
    // Boundaries at 12, 3, 6 and 9 o'clock; each moves 0.9 px toward the light's side.
    const Vec2 expected[] = {{200 - 0.9f, 100}, {300, 200 - 0.9f}, {200 - 0.9f, 300}, {100, 200 - 0.9f}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Testing::Near(moves[i], expected[i], 0.01f)) << i;
}

TEST(WheelElement, PlainBezelRingAndStudsWithoutChrome)
{
    WheelWorld w("plain");
    w.wheel->SetBands({w.Band(12, 0.5f, 0.95f)});
    const auto list = w.Paint();
    const auto ring = Testing::CommandsIn(list, DrawKind::Stroke, kPlainBezel);
    ASSERT_EQ(ring.size(), 1u);
    // The ring is 9 px wide and centred at 195.5 px, so its outer side falls exactly on the rim at
    // 200. Its path starts at the top, at y 4.5.
    EXPECT_NEAR(ring[0]->State.LineWidth, 0.045f * kR, 1e-3f);
    EXPECT_EQ(ring[0]->State.Join, Platform::Ui::LineJoin::Round);
    EXPECT_TRUE(Testing::Near(Testing::MovePoints(*ring[0]).at(0), {200, 200 - 0.9775f * kR}, 0.01f));

    const auto studs = Testing::CommandsIn(list, DrawKind::Fill, kStudFallback);
    ASSERT_EQ(studs.size(), 1u);
    const auto tops = Testing::MovePoints(*studs[0]);
    ASSERT_EQ(tops.size(), 12u);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        // A stud's circle starts at its top, so one stud radius, 2.4 px, is added to get back to
        // the centre.
        const Vec2 centre{tops[i].X, tops[i].Y + 0.012f * kR};
        EXPECT_NEAR(Testing::Distance(centre, kCentre), 0.978f * kR, 0.02f) << i;
        const float angle = std::atan2(centre.Y - 200, centre.X - 200) * 180 / std::numbers::pi_v<float>;
        // The remainder takes out full turns: stud 10 is expected at 210 degrees, but atan2 gives
        // -150. Studs stand on the segment boundaries, the first at the top.
        EXPECT_NEAR(std::remainder(angle - (30.0f * i - 90), 360.0f), 0, 0.01f) << i;
    }
}

TEST(WheelElement, StudsNeedABezel)
{
    // A stud colour without a visible bezel body or plain bezel colour draws no studs.
    WheelWorld w;
    // Built by hand with just the stud probe, so there is no bezel body. The plain bezel colour is
    // transparent too, because the wheel lacks the "plain" class.
    auto chrome = std::make_shared<WheelChrome>();
    chrome->Stud = w.wheel->BuildPalette({"ch--stud"})[0];
    w.wheel->SetChrome(chrome);
    w.wheel->SetBands({w.Band(12, 0.5f, 0.95f)});
    const auto list = w.Paint();
    EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Fill, kStud).empty());
}

TEST(WheelElement, ChromeBezelFallsBackToTheBodyForInvisibleLitAndShade)
{
    WheelWorld w;
    w.wheel->UseChrome("dull");
    w.wheel->SetBands({w.Band(12, 0.5f, 0.9f)});
    const auto list = w.Paint();
    // Outer lip, 48 polish arcs and inner lip, all in the body colour.
    const auto body = Testing::CommandsIn(list, DrawKind::Stroke, kBody);
    // With no lit or shade tone of their own, both lips and every arc between them take the body's
    // colour, so one search finds them all.
    EXPECT_EQ(body.size(), 2u + static_cast<std::size_t>(WheelElement::PolishArcs));
    // Studs on the chrome stud ring, each with a highlight in the (replaced) lit colour.
    const auto studs = Testing::CommandsIn(list, DrawKind::Fill, kStud);
    ASSERT_EQ(studs.size(), 1u);
    const Vec2 first{Testing::MovePoints(*studs[0]).at(0).X,
                     Testing::MovePoints(*studs[0]).at(0).Y + 0.012f * kR};
    // Chrome studs sit a little further in than plain ones, at 0.965 of the radius instead of
    // 0.978.
    EXPECT_NEAR(Testing::Distance(first, kCentre), 0.965f * kR, 0.02f);
    // The highlights are fills and the bezel is made of strokes, so the body colour finds only the
    // highlights here.
    const auto domes = Testing::CommandsIn(list, DrawKind::Fill, kBody);
    ASSERT_EQ(domes.size(), 1u);
    const Vec2 dome = Testing::MovePoints(*domes[0]).at(0);
    // The highlight's centre lies 0.34 x 2.4 x 0.7071 = 0.58 px up and left of the stud's. Its own
    // radius is 0.46 x 2.4 = 1.1 px, which is taken off y because the path starts at the top.
    const float studRadius = 0.012f * kR, shift = 0.34f * studRadius * 0.7071f;
    EXPECT_TRUE(Testing::Near(dome, {first.X - shift, first.Y - shift - 0.46f * studRadius}, 0.01f));
}

TEST(WheelElement, PolishedChromeUsesShadeLitAndBodyWhereTheyBelong)
{
    WheelWorld w;
    w.wheel->UseChrome("ch");
    w.wheel->SetBands({w.Band(12, 0.5f, 0.9f)});
    const auto list = w.Paint();
    // The polished arcs blend through these tones too, so the lips are told apart by width.
    const auto lipsOnly = [](std::vector<const Platform::Ui::DrawCommand*> found) {
        // Arcs are 0.04 x 200 = 8 px wide and the outer lip 3 px, so dropping the strokes of 8 px
        // leaves the lips.
        std::erase_if(found, [](const auto* c) { return std::abs(c->State.LineWidth - 0.04f * kR) < 1e-3f; });
        return found;
    };
    const auto outerLip = lipsOnly(Testing::CommandsIn(list, DrawKind::Stroke, kShade));
    ASSERT_EQ(outerLip.size(), 1u);
    EXPECT_NEAR(outerLip[0]->State.LineWidth, 0.015f * kR, 1e-3f);
    // A 3 px line centred at 198.5 px reaches from 197 to the rim.
    EXPECT_NEAR(Testing::Distance(Testing::MovePoints(*outerLip[0]).at(0), kCentre), 0.9925f * kR, 0.02f);
    // The inner lip is drawn in the lit tone and the outer one in the shade.
    const auto innerLip = lipsOnly(Testing::CommandsIn(list, DrawKind::Stroke, kLit));
    ASSERT_EQ(innerLip.size(), 1u);
    EXPECT_NEAR(Testing::Distance(Testing::MovePoints(*innerLip[0]).at(0), kCentre), 0.9375f * kR, 0.02f);
}

TEST(WheelElement, PolishColourFollowsTheLight)
{
    // Three greys, so the red channel alone tells how far the blend has gone.
    const Color shade{0, 0, 0, 1}, body{0.5f, 0.5f, 0.5f, 1}, lit{1, 1, 1, 1};
    struct Row
    {
        float Angle;
        float Grey;
        const char* Why;
    } rows[] = {
        {-135, 1.0f, "facing the light"},
        {45, 0.0f, "facing away"},
        {-45, 0.5f, "across: body"},
        {135, 0.5f, "across: body"},
        {-90, 0.5f + 0.5f * 0.7071f * 2 * 0.5f, "between lit and body"},
    };
    // The blend follows the cosine of the angle to the light at -135 degrees: 1 gives lit, 0 the
    // body and -1 the shade. At -90 the cosine is 0.7071, which gives 0.5 + 0.5 x 0.7071 = 0.854.
    for (const Row& row : rows)
        EXPECT_NEAR(WheelElement::PolishAt(row.Angle, shade, body, lit).R, row.Grey, 0.002f) << row.Why;
}

TEST(WheelElement, PipsSitOnTheSegmentCentreLineAroundTheBandsMiddle)
{
    WheelWorld w;
    w.wheel->UseChrome("ch");
    auto band = w.Band(8, 0.5f, 1);
    // One count per segment. The list may be shorter than the band: segments 4 to 7 have no entry
    // and so no pips, and the negative count in segment 3 draws none either.
    band.Pips = {0, 1, 3, -2};
    w.wheel->SetBands({band});
    const auto list = w.Paint();
    const auto pips = Testing::CommandsIn(list, DrawKind::Fill, kPip);
    ASSERT_EQ(pips.size(), 1u);
    const auto tops = Testing::MovePoints(*pips[0]);
    ASSERT_EQ(tops.size(), 4u) << "one pip in segment 1, three in segment 2";
    // With a pitch of 6 px around the middle at 150, the three pips of segment 2 lie at 144, 150
    // and 156 px, while a single pip sits on the middle itself.
    const float pipRadius = 0.011f * kR, mid = 0.75f * kR, pitch = 0.03f * kR;
    const float radii[] = {mid, mid - pitch, mid, mid + pitch};
    // Half a segment is added to reach the centre line: segment 1 gives 45 x 1.5 - 90 = -22.5
    // degrees.
    const float angles[] = {45.0f * 1.5f - 90, 45.0f * 2.5f - 90, 45.0f * 2.5f - 90, 45.0f * 2.5f - 90};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const Vec2 expected = WheelElement::Polar(kCentre, radii[i], angles[i]);
        EXPECT_TRUE(Testing::Near({tops[i].X, tops[i].Y + pipRadius}, expected, 0.01f)) << i;
    }
}

TEST(WheelElement, PipsNeedAVisibleChromePipColour)
{
    WheelWorld w;
    auto band = w.Band(8, 0.5f, 1);
    // The counts alone are not enough: this wheel never calls UseChrome, so it has no pip probe to
    // take a colour from.
    band.Pips = {3, 3, 3};
    w.wheel->SetBands({band});
    const auto list = w.Paint();
    EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Fill, kPip).empty());
}

TEST(WheelElement, SegmentsSkipBadIndicesAndInvisibleColoursAndHonourMuting)
{
    WheelWorld w;
    auto band = w.Band(6, 0.5f, 1);
    band.Ink = {0, 1, 2, -1, 7, 0}; // red, blue, transparent, negative, past the palette, red
    w.wheel->SetBands({band});
    auto list = w.Paint();
    // Three of the six entries survive, two red and one blue. A bad index skips its own segment
    // and the ones after it are still drawn.
    EXPECT_EQ(Testing::CommandsIn(list, DrawKind::Fill, kRed).size(), 2u);
    EXPECT_EQ(Testing::CommandsIn(list, DrawKind::Fill, kBlue).size(), 1u);

    // A muted band takes one colour from this probe and leaves Ink aside, so the three segments
    // skipped above are drawn as well.
    band.MutedProbe = w.palette[1];
    band.Muted = true;
    // The wheel got a copy of the band, so changes to the local one count only once it is handed
    // over again.
    w.wheel->SetBands({band});
    list = w.Paint();
    EXPECT_EQ(Testing::CommandsIn(list, DrawKind::Fill, kBlue).size(), 6u) << "every segment muted";
    EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Fill, kRed).empty());
}

TEST(WheelElement, SectorsAreChordsOfAtMostFourDegrees)
{
    WheelWorld w;
    auto band = w.Band(1, 0.5f, 1);
    band.Ink = {0};
    w.wheel->SetBands({band});
    const auto list = w.Paint();
    const auto fills = Testing::CommandsIn(list, DrawKind::Fill, kRed);
    // A full turn at 4 degrees a chord is 90 chords, which need 91 points on each arc.
    ASSERT_EQ(fills.size(), 1u);
    // Move, 91 outer points, 91 inner points, close.
    EXPECT_EQ(fills[0]->Path.size(), 1u + 91u + 91u + 1u);
    EXPECT_TRUE(Testing::Near(fills[0]->Path[0].P0, {200, 100}));
}

// The strip fades in toward the rim: stacked sectors in the recall colour, the first from 74 %
// of the band's depth, each reaching the rim, whose alphas add up to the colour's.
TEST(WheelElement, RecallStripOnlyForASegmentOfTheBand)
{
    struct Row
    {
        int Position;
        std::size_t Strips;
    } rows[] = {{-1, 0}, {12, 0}, {0, WheelElement::RecallSteps}, {11, WheelElement::RecallSteps}};
    // A band of 12 has positions 0 to 11, so the rows take both ends of that range and the first
    // value outside each.
    for (const Row& row : rows) {
        WheelWorld w;
        w.wheel->SetBands({w.Band(12, 0.5f, 1)});
        w.wheel->Recall(0, row.Position);
        const auto list = w.Paint();
        std::vector<const Platform::Ui::DrawCommand*> strips;
        float alpha = 0;
        // Each step carries only a share of the colour's alpha, so a search for the exact colour
        // would miss it. The alpha is set to 1 for the comparison and the shares are added up.
        for (const auto& command : list.Commands)
            if (command.Kind == DrawKind::Fill &&
                Testing::SameColour(command.State.FillColor.WithAlpha(1), kRecallInk)) {
                strips.push_back(&command);
                alpha += command.State.FillColor.A;
            }
        ASSERT_EQ(strips.size(), row.Strips) << row.Position;
        if (strips.empty()) continue;
        EXPECT_NEAR(alpha, kRecallInk.A, 1e-4f) << row.Position;
        // Here 0.5 + 0.5 x 0.74 = 0.87 of the radius, 174 px from the centre.
        const float from = (0.5f + 0.5f * 0.74f) * kR;
        EXPECT_TRUE(Testing::Near(strips[0]->Path[0].P0,
                                  WheelElement::Polar(kCentre, from, 30.0f * row.Position - 90)))
            << row.Position;
        for (const auto* strip : strips) // each step's outer arc is the rim
            EXPECT_NEAR(Testing::Distance(strip->Path[1].P0, kCentre), kR, 0.01f) << row.Position;
        EXPECT_GT(Testing::Distance(strips.back()->Path[0].P0, kCentre), from + 1)
            << "later steps start nearer the rim";
    }
}

TEST(WheelElement, StrikeStripsSkipOutOfRangeEntriesAndCoverTheInnerPart)
{
    WheelWorld w;
    w.wheel->SetBands({w.Band(12, 0.5f, 1)});
    // Only 2 and 5 are inside the band of 12. The entry 5 comes after a bad one, so it also shows
    // that a bad entry does not end the list.
    const int struck[] = {-1, 2, 12, 5};
    w.wheel->Strike(0, struck);
    auto list = w.Paint();
    const auto strips = Testing::CommandsIn(list, DrawKind::Fill, kStrikeInk);
    ASSERT_EQ(strips.size(), 2u);
    // Move to the inner edge, then the outer arc at 44 % of the band's depth.
    EXPECT_NEAR(Testing::Distance(strips[0]->Path[1].P0, kCentre), (0.5f + 0.5f * 0.44f) * kR, 0.01f);

    // Clearing removes the strikes and leaves the bands as they are, so no new SetBands is needed.
    w.wheel->ClearStrikes();
    list = w.Paint();
    EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Fill, kStrikeInk).empty());
}

TEST(WheelElement, MarkOutlinesTheWholeSegmentAndClearMarksRemovesIt)
{
    WheelWorld w;
    // The bands meet at 0.4 of the radius. An outline that starts at 0.2 can therefore only belong
    // to band 1.
    w.wheel->SetBands({w.Band(12, 0.4f, 1), w.Band(12, 0.2f, 0.4f)});
    w.wheel->Mark(1, 3);
    auto list = w.Paint();
    const auto outlines = Testing::CommandsIn(list, DrawKind::Stroke, kMarkInk);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_FLOAT_EQ(outlines[0]->State.LineWidth, 4.0f);
    EXPECT_EQ(outlines[0]->State.Cap, Platform::Ui::LineCap::Round);
    EXPECT_TRUE(
        Testing::Near(outlines[0]->Path[0].P0, WheelElement::Polar(kCentre, 0.2f * kR, 30.0f * 3 - 90)));
    // The closed path is what makes the mark a full outline. Segment 3 of 12 begins at 30 x 3 - 90
    // = 0 degrees, so the path starts at (240, 200).
    EXPECT_EQ(outlines[0]->Path.back().Verb, Platform::Ui::PathVerb::Close);

    w.wheel->ClearMarks();
    list = w.Paint();
    EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Stroke, kMarkInk).empty());
}

TEST(WheelElement, HighlightsOnABandOutsideTheListAreIgnoredWithoutRepaint)
{
    WheelWorld w;
    w.wheel->SetBands({w.Band(12, 0.5f, 1)});
    w.world.Update();
    const int positions[] = {1};
    // There is one band, so 1 is the first index past the end; 5 lies well beyond it and -1 before
    // the start.
    for (const int band : {5, 1, -1}) {
        // Both flags go down in every round, or a request from one band index would be blamed on
        // the next.
        w.wheel->ClearRepaintDirty();
        w.Highlights().ClearRepaintDirty();
        w.wheel->Mark(band, 0);
        w.wheel->Recall(band, 0);
        w.wheel->Strike(band, positions);
        EXPECT_FALSE(w.wheel->IsRepaintDirty()) << band;
        EXPECT_FALSE(w.Highlights().IsRepaintDirty()) << band;
    }
    // The refused calls must not have reached the one valid band either.
    EXPECT_EQ(w.wheel->Bands()[0].Marked, WheelBand::None);
    w.wheel->Mark(0, 4);
    EXPECT_EQ(w.wheel->Bands()[0].Marked, 4);
    // Unlike marks and recalls, which belong to the highlight layer, strikes are part of the
    // wheel's own face.
    w.wheel->Strike(0, positions);
    EXPECT_TRUE(w.wheel->IsRepaintDirty()) << "a strike repaints the wheel";
}

// A mark or a recall strip comes and goes every round: only the highlight layer paints again, not
// the wheel's whole face beneath it.
TEST(WheelElement, MarksAndRecallsRepaintOnlyTheHighlightLayer)
{
    WheelWorld w;
    w.wheel->SetBands({w.Band(12, 0.5f, 1)});
    w.world.Update();
    // The order matters: each clear comes after the call that set something, so all four really
    // change what the layer shows.
    const std::function<void(WheelElement&)> changes[] = {
        [](WheelElement& wheel) { wheel.Mark(0, 2); }, [](WheelElement& wheel) { wheel.Recall(0, 3); },
        [](WheelElement& wheel) { wheel.ClearMarks(); }, [](WheelElement& wheel) { wheel.ClearRecalls(); }};
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        w.wheel->ClearRepaintDirty();
        w.Highlights().ClearRepaintDirty();
        changes[i](*w.wheel);
        EXPECT_FALSE(w.wheel->IsRepaintDirty()) << i;
        EXPECT_TRUE(w.Highlights().IsRepaintDirty()) << i;
    }
    // The last change left the layer's flag up, so it is lowered to show that Repaint raises it by
    // itself.
    w.Highlights().ClearRepaintDirty();
    w.wheel->Repaint();
    EXPECT_TRUE(w.Highlights().IsRepaintDirty()) << "a repaint of the wheel repaints its highlights";
}

TEST(WheelElement, DrawsNothingWithoutSizeOrBandsOrDepth)
{
    {
        WheelWorld w;
        const auto list = w.Paint();
        EXPECT_TRUE(list.IsEmpty()) << "no bands";
    }
    {
        WheelWorld w("bare");
        w.wheel->SetBands({w.Band(12, 0.5f, 1)});
        // The height stays at 400 and the band is a valid one, so the missing width alone must
        // stop the drawing.
        w.wheel->Style().SetWidth(Platform::Ui::Length::Px(0));
        const auto list = w.Paint();
        EXPECT_TRUE(list.IsEmpty()) << "zero width";
    }
    {
        WheelWorld w;
        w.wheel->UseChrome("ch");
        // The first band has segments but no depth, and the second has depth but no segments.
        // Neither may leave a fill, a separator or a ring.
        w.wheel->SetBands({w.Band(12, 0.8f, 0.8f), w.Band(0, 0.2f, 0.5f)});
        // The position is within the band's 12 segments, so it is the missing depth that leaves
        // nothing to outline.
        w.wheel->Mark(0, 1);
        const auto list = w.Paint();
        EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Fill, kRed).empty());
        EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Stroke, kTint).empty());
        EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Stroke, kMarkInk).empty());
        EXPECT_FALSE(Testing::CommandsIn(list, DrawKind::Stroke, kShade).empty()) << "the bezel still draws";
    }
}

} // namespace
} // namespace Casino::Games::Wheels
