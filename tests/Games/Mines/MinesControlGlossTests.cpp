/*
 * Records what a gloss element draws and compares it, command by command, with values worked out
 * from a small style sheet. The sheet passes paint settings through ordinary properties: on the
 * gloss, color and background-tint-color are the two ends of the gloss, border-left-color is the
 * shade, and border-top-color is the line. The hidden ink child supplies the line's width as its
 * bottom border and the shade's height as its right border. A modifier class on the host overrides
 * one setting at a time. The later tests cover how In finds or creates the gloss and when it
 * repaints.
 */
#include "Games/Mines/MinesControlGloss.h"
#include "MinesArtTestKit.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Mines {
namespace {

using namespace ArtTest;

// A 200 x 50 control: the gloss falls over its top 29, the shade rises over its bottom 12 and
// the top line of width 2 runs between the corners of radius 10.
constexpr std::string_view kSheet = R"(
.host { position: absolute; left: 0; top: 0; width: 200px; height: 50px; }
.mines-gloss { position: absolute; left: 0; top: 0; right: 0; bottom: 0; border-width: 0;
  color: rgba(255, 255, 255, 0.5); background-tint-color: rgba(0, 0, 255, 0.25);
  border-left-color: #ff0000; border-top-color: #00ff00; border-top-left-radius: 10px; }
.mines-gloss__ink { display: none; border-width: 0; border-bottom-width: 2px; border-right-width: 12px; }
.no-gloss .mines-gloss { color: rgba(255, 255, 255, 0); }
.no-foot .mines-gloss { background-tint-color: rgba(0, 0, 255, 0); }
.no-shade .mines-gloss { border-left-color: rgba(255, 0, 0, 0); }
.flat-shade .mines-gloss__ink { border-right-width: 0; }
.no-line .mines-gloss { border-top-color: rgba(0, 255, 0, 0); }
.thin-line .mines-gloss__ink { border-bottom-width: 0; }
.round .mines-gloss { border-top-left-radius: 100px; }
.empty { width: 0; }
.tall-shade .mines-gloss__ink { border-right-width: 80px; }
)";

// These four repeat the colours in kSheet, so a change to one has to be made in both places.
const Color kGloss = Rgb(255, 255, 255, 0.5f);
const Color kFoot = Rgb(0, 0, 255, 0.25f);
const Color kShade = Rgb(255, 0, 0);
const Color kLine = Rgb(0, 255, 0);

// Builds a host with one gloss in it, ready to record. Settle comes last because the host's
// modifier has to be resolved into the styles of the gloss and its ink before anything is drawn.
struct Control
{
    explicit Control(std::string_view modifier = {})
    {
        // The text is a list of classes separated by a space, so the modifier becomes a second
        // class beside "host".
        host = world.Add(std::string("host ") + std::string(modifier));
        gloss = MinesControlGloss::In(host.get());
        world.Settle();
    }
    // Declared first and therefore destroyed last, after this struct has let go of the host and
    // the gloss.
    ArtPanel world{kSheet};
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<MinesControlGloss> gloss;
};

struct Parts
{
    std::size_t Gloss = 0; // slices between the gloss colour and its foot
    std::size_t Shade = 0;
    std::size_t Line = 0;
    // Counts every command, including those that match none of the three parts, so that a stray
    // one shows up.
    std::size_t Total = 0;
};

// Sorts commands by colour, since they carry no label. Both ends of the gloss have full blue, so
// each blend between them does too. The shade is pure red, and its alpha is ignored because it
// differs from slice to slice. The line is the one part that is stroked.
Parts PartsOf(const DrawList& list)
{
    Parts p;
    p.Total = list.Commands.size();
    for (const auto& c : list.Commands) {
        const Color paint = PaintOf(c);
        if (c.Kind == DrawKind::Fill && paint.B > 0.5f) ++p.Gloss;
        if (c.Kind == DrawKind::Fill && paint.R > 0.99f && paint.G < 0.01f && paint.B < 0.01f) ++p.Shade;
        if (c.Kind == DrawKind::Stroke && Near(paint, kLine)) ++p.Line;
    }
    return p;
}

struct PartsCase
{
    const char* Why;
    const char* Modifier;
    Parts Expected;
};

class MinesGlossParts : public ::testing::TestWithParam<PartsCase>
{
};

TEST_P(MinesGlossParts, PaintsThePartsItsStyleAllows)
{
    const PartsCase& row = GetParam();
    Control c(row.Modifier);
    const Parts p = PartsOf(Record(*c.gloss));
    EXPECT_EQ(p.Gloss, row.Expected.Gloss) << row.Why;
    EXPECT_EQ(p.Shade, row.Expected.Shade) << row.Why;
    EXPECT_EQ(p.Line, row.Expected.Line) << row.Why;
    EXPECT_EQ(p.Total, row.Expected.Total) << row.Why << ": nothing else";
}

// Gloss and shade are each cut into 8 slices, so the full control makes 8 + 8 + 1 = 17 commands.
// Each part drops out alone: a clear gloss colour removes all its slices even though the foot is
// still visible. With a radius of 100 on a width of 200, the line would run from 100 to 100 and is
// left out.
INSTANTIATE_TEST_SUITE_P(
    Table, MinesGlossParts,
    ::testing::Values(PartsCase{"gloss, shade and top line", "", {8, 8, 1, 17}},
                      PartsCase{
                          "without a gloss colour the shade and line still show", "no-gloss", {0, 8, 1, 9}},
                      PartsCase{"no shade colour", "no-shade", {8, 0, 1, 9}},
                      PartsCase{"a shade of no height", "flat-shade", {8, 0, 1, 9}},
                      PartsCase{"no line colour", "no-line", {8, 8, 0, 16}},
                      PartsCase{"a line of no width", "thin-line", {8, 8, 0, 16}},
                      PartsCase{"corners that meet leave no room for the line", "round", {8, 8, 0, 16}},
                      PartsCase{"an empty box", "empty", {0, 0, 0, 0}}),
    TestNames::From(&PartsCase::Why));

TEST(MinesControlGloss, TheGlossFallsFromItsColourToItsFootOverTheTop58Hundredths)
{
    struct Row
    {
        const char* Modifier;
        Color Foot;
    };
    // With a clear foot the gloss fades to its own white at alpha 0, not towards the foot's blue,
    // so no tint shows on the way down.
    for (const Row& row : {Row{"", kFoot}, Row{"no-foot", kGloss.WithAlpha(0)}}) {
        Control c(row.Modifier);
        const auto drawn = Record(*c.gloss);
        ASSERT_GE(drawn.Commands.size(), 8U) << row.Modifier;
        for (std::size_t i = 0; i < 8; ++i) {
            // Each slice takes the colour at its middle: 0.0625 for the first and 0.9375 for the
            // last. The first slice's alpha is thus 0.5 - 0.25 x 0.0625 = 0.484 with the blue
            // foot, and 0.5 - 0.5 x 0.0625 = 0.469 without it.
            const float t = (static_cast<float>(i) + 0.5f) / 8;
            EXPECT_TRUE(Near(drawn.Commands[i].State.FillColor, Color::Lerp(kGloss, row.Foot, t), 1e-4f))
                << row.Modifier << " slice " << i << " " << Describe(drawn.Commands[i].State.FillColor);
        }
        EXPECT_NEAR(BoxOf(drawn.Commands[0]).Top, 0, 1e-4);
        // 0.58 of the height of 50. Indexing from 0 to 7 also fixes the order: the gloss comes
        // first, from the top down.
        EXPECT_NEAR(BoxOf(drawn.Commands[7]).Bottom, 29, 1e-4);
    }
}

TEST(MinesControlGloss, TheShadeRisesFromTheBottomAndNeverAboveTheTop)
{
    struct Row
    {
        const char* Why;
        const char* Modifier;
        float Top;
    };
    // The top edge is the height less the shade: 50 - 12 = 38. For a shade of 80 that would be
    // -30, so it is held at 0.
    for (const Row& row : {Row{"12 high", "", 38}, Row{"taller than the control", "tall-shade", 0}}) {
        Control c(row.Modifier);
        const auto drawn = Record(*c.gloss);
        // Points into the recorded list, which has to stay alive and unchanged while these are
        // read.
        std::vector<const DrawCommand*> shade;
        for (const auto* f : OfKind(drawn, DrawKind::Fill))
            if (f->State.FillColor.R > 0.99f && f->State.FillColor.B < 0.01f) shade.push_back(f);
        ASSERT_EQ(shade.size(), 8U) << row.Why;
        EXPECT_NEAR(BoxOf(*shade.front()).Top, row.Top, 1e-4) << row.Why;
        EXPECT_NEAR(BoxOf(*shade.back()).Bottom, 50, 1e-4) << row.Why;
        // Alpha is also taken at the middle of a slice, so with an opaque shade colour it runs
        // from 1/16 to 15/16 and reaches neither 0 nor 1.
        EXPECT_NEAR(shade.front()->State.FillColor.A, 1.0f / 16, 1e-4) << "faint at its top";
        EXPECT_NEAR(shade.back()->State.FillColor.A, 15.0f / 16, 1e-4) << "full at the bottom";
    }
}

TEST(MinesControlGloss, TheTopLineRunsBetweenTheCornersHalfItsWidthDown)
{
    Control c;
    const auto drawn = Record(*c.gloss);
    const auto lines = InColour(drawn, kLine);
    ASSERT_EQ(lines.size(), 1U);
    const auto segments = Segments(*lines[0]);
    ASSERT_EQ(segments.size(), 1U);
    EXPECT_FLOAT_EQ(segments[0].From.X, 10);
    // A stroke is centred on its path, so a line of width 2 at y = 1 covers 0 to 2 and stays
    // wholly inside the control.
    EXPECT_FLOAT_EQ(segments[0].From.Y, 1);
    // The width of 200 less the corner radius of 10. The butt caps checked below add no length, so
    // the line ends exactly there.
    EXPECT_FLOAT_EQ(segments[0].To.X, 190);
    EXPECT_FLOAT_EQ(segments[0].To.Y, 1);
    EXPECT_FLOAT_EQ(lines[0]->State.LineWidth, 2);
    EXPECT_EQ(lines[0]->State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_EQ(lines[0]->State.Join, Platform::Ui::LineJoin::Round);
}

TEST(MinesControlGloss, InWithoutAHostGivesNone)
{
    // The null check has to come before any use of the variant, so both forms are tried.
    EXPECT_EQ(MinesControlGloss::In(nullptr), nullptr);
    EXPECT_EQ(MinesControlGloss::In(nullptr, "mines-gloss--action"), nullptr);
}

// In returns the gloss a host already has and creates one only when there is none, so it can be
// called repeatedly on the same control.
TEST(MinesControlGloss, InPutsOneGlossUnderTheLabelAndKeepsEveryVariant)
{
    ArtPanel world(kSheet);
    auto host = world.Add("host");
    auto label = std::make_shared<Platform::Ui::Label>();
    // The label is there before the gloss, so the gloss has to be inserted at the front; adding it
    // at the end would put it over the text.
    host->Add(label);

    const auto first = MinesControlGloss::In(host.get(), "mines-gloss--well");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(host->ChildAt(0), first.get()) << "first, so it paints under the label";
    EXPECT_EQ(host->ChildAt(1), label.get());
    EXPECT_TRUE(first->HasClass("mines-gloss"));
    EXPECT_TRUE(first->HasClass("mines-gloss--well"));
    // The gloss covers the whole control, so it must not take the pointer from what lies beneath
    // it.
    EXPECT_EQ(first->Picking(), Platform::Ui::PickingMode::Ignore);

    struct Step
    {
        const char* Why;
        std::string_view Variant;
        bool Well;
        bool Action;
    };
    // The steps build on each other and cannot be reordered: each starts from the classes that the
    // previous one left. Variants add up, and none is taken away.
    const Step steps[] = {{"again with no variant: the same gloss, its variant kept", {}, true, false},
                          {"a new variant joins the old", "mines-gloss--action", true, true},
                          {"the same variant again adds nothing", "mines-gloss--action", true, true}};
    for (const Step& step : steps) {
        const auto again = MinesControlGloss::In(host.get(), step.Variant);
        EXPECT_EQ(again, first) << step.Why;
        EXPECT_EQ(host->ChildCount(), 2U) << step.Why << ": never a second gloss";
        EXPECT_EQ(again->HasClass("mines-gloss--well"), step.Well) << step.Why;
        EXPECT_EQ(again->HasClass("mines-gloss--action"), step.Action) << step.Why;
    }
    // HasClass cannot tell one entry from two, so the class list itself is counted.
    std::size_t actions = 0;
    for (const auto& name : first->Classes())
        actions += name == "mines-gloss--action" ? 1 : 0;
    EXPECT_EQ(actions, 1U);
}

TEST(MinesControlGloss, OwnsOneInkChildAndRepaintsWhenAskedOrRestyled)
{
    Control c;
    ASSERT_EQ(c.gloss->ChildCount(), 1U);
    EXPECT_TRUE(c.gloss->ChildAt(0)->HasClass("mines-gloss__ink"));
    EXPECT_EQ(c.gloss->ChildAt(0)->Picking(), Platform::Ui::PickingMode::Ignore);
    // Cleared first, so that a set flag afterwards can only come from Refresh. The same is done
    // again before the restyle.
    c.gloss->ClearRepaintDirty();
    c.gloss->Refresh();
    EXPECT_TRUE(c.gloss->IsRepaintDirty());
    c.gloss->ClearRepaintDirty();
    // This class changes nothing but the ink's right border. The gloss's own style stays as it
    // was, so the repaint has to be set off by the child.
    c.host->AddClass("flat-shade");
    c.world.Settle();
    EXPECT_TRUE(c.gloss->IsRepaintDirty()) << "a restyled ink repaints its gloss";
    // The new style is really used as well: a shade of no height draws no slices.
    EXPECT_EQ(PartsOf(Record(*c.gloss)).Shade, 0U);
}

} // namespace
} // namespace Casino::Games::Mines
