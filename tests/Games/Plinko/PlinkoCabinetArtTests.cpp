// The cabinet, bucket faces and control glosses through the recording painter: which layers each
// style channel and row count draws, the funnel's wedge geometry and the gloss's corner clip.
#include "Games/Plinko/PlinkoCabinetArt.h"

#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Plinko {
namespace {

using Casino::Games::Testing::Count;
using Casino::Games::Testing::Near;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;

constexpr std::string_view kSheet = R"(
.cab { width: 40px; height: 170px; color: #102030; background-tint-color: #304050;
  border-left-color: #a0a000; border-right-color: #00a0a0; border-top-color: #ffd080;
  border-bottom-width: 2px; border-top-width: 0; border-left-width: 0; border-right-width: 0; }
.plinko-screen__cabinet-ink { color: #c0c0c0; background-tint-color: #404040; border-top-color: #ff0000;
  border-right-color: #00ff00; border-bottom-width: 1px; }
.clear, .clear .plinko-screen__cabinet-ink { color: rgba(0, 0, 0, 0.0005); background-tint-color: rgba(0, 0, 0, 0);
  border-left-color: rgba(0, 0, 0, 0); border-right-color: rgba(0, 0, 0, 0); border-top-color: rgba(0, 0, 0, 0); }
.face { width: 30px; height: 20px; color: #102030; background-tint-color: #304050; border-left-color: #ffffff;
  border-top-color: #ffd080; border-bottom-width: 1px; border-top-width: 0; }
.gloss { position: absolute; width: 100px; height: 20px; color: #ffffff; background-tint-color: rgba(255, 255, 255, 0.2);
  border-left-color: #000080; border-top-color: #ffff00; border-top-left-radius: 4px; }
.plinko-gloss__ink { border-right-width: 6px; border-bottom-width: 1px; }
.round { width: 60px; border-top-left-radius: 30px; }
)";

// Must equal the ink class's border-top-color in the sheet, because strokes are found by colour.
// The deck's edge is stroked in it too, so a full funnel yields three matches and not two.
const Color kFlank = Color::Rgba8(0xff, 0, 0);
const Color kDeck = Color::Rgba8(0, 0xff, 0);
// Both .cab and .face use this colour, so one search finds the cabinet's lamp line and a bucket's
// rim.
const Color kLamp = Color::Rgba8(0xff, 0xd0, 0x80);
const Color kTopLine = Color::Rgba8(0xff, 0xff, 0);

// Picks strokes by colour and keeps them in drawing order, which the tests rely on when they index
// left flank, right flank and deck's edge. The result holds pointers into list.Commands, not
// copies.
std::vector<const DrawCommand*> Strokes(const DrawList& list, const Color& colour)
{
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == DrawKind::Stroke && Near(c.State.StrokeColor, colour)) found.push_back(&c);
    return found;
}

class PlinkoCabinetArtTest : public ::testing::Test
{
protected:
    PlinkoCabinetArtTest()
    {
        panel.SetSize({400, 400});
        // The sheet hangs on the root, so an element takes its style from the classes it is given
        // once it has been added below.
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "plinko-cabinet.css"));
    }

    // Builds a new cabinet on each call and leaves it in the panel. Cabinets from earlier calls
    // stay beside it, which does not disturb the counts because each recording covers one element.
    std::shared_ptr<PlinkoCabinetArt> Cabinet(int32_t rows, std::string_view extra = "")
    {
        auto cabinet = std::make_shared<PlinkoCabinetArt>();
        cabinet->AddClass("cab");
        if (!extra.empty()) cabinet->AddClass(extra);
        cabinet->SetRows(rows);
        panel.Root().Add(cabinet);
        Settle();
        return cabinet;
    }

    // Belongs between a change of classes or children and the recording, since the expected sizes
    // and colours come from the sheet.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    Platform::Ui::Panel panel;
};

// Without rows: body 10 + two pilasters 20 + hollow 10 + lamp 10 bands, and the lamp's line.
constexpr std::size_t kFrameFills = 50;

// The fills add up by layer: 50 for the frame alone, 60 with the deck's ten, and 80 once both
// walls bring ten strips each.
TEST_F(PlinkoCabinetArtTest, RowCountsDecideTheFunnelAndDeck)
{
    const DrawList none = Platform::Testing::Record(*Cabinet(0));
    EXPECT_EQ(Count(none, DrawKind::Fill), kFrameFills) << "no funnel and no deck";
    EXPECT_EQ(Strokes(none, kLamp).size(), 1U);
    EXPECT_TRUE(Strokes(none, kFlank).empty());

    // One row makes two cells of 85 px, so a wall would both start and end at 85 and has no height
    // to paint.
    const DrawList one = Platform::Testing::Record(*Cabinet(1));
    EXPECT_EQ(Count(one, DrawKind::Fill), kFrameFills + 10)
        << "walls of no height are left out; the deck stays";
    ASSERT_EQ(Strokes(one, kFlank).size(), 1U) << "the deck's edge alone";

    const DrawList sixteen = Platform::Testing::Record(*Cabinet(16));
    EXPECT_EQ(Count(sixteen, DrawKind::Fill), kFrameFills + 20 + 10) << "ten strips a wall and the deck";
    EXPECT_EQ(Strokes(sixteen, kFlank).size(), 3U) << "two flanks and the deck's edge";
}

TEST_F(PlinkoCabinetArtTest, SixteenRowWallsAreWedgesFromTheTopInsetToNothing)
{
    const DrawList list = Platform::Testing::Record(*Cabinet(16));
    const auto flanks = Strokes(list, kFlank);
    // The indexes below need all three strokes in this order: left flank, right flank, deck's
    // edge.
    ASSERT_EQ(flanks.size(), 3U);
    // 170 px over 17 cells: yTop 10, yBot 160; a = 20 - 40/17.
    const float a = 20.0f - 40.0f / 17.0f;
    const auto& left = flanks[0]->Path;
    EXPECT_NEAR(left[0].P0.X, a, 1e-4);
    EXPECT_NEAR(left[0].P0.Y, 10, 1e-4);
    EXPECT_NEAR(left[1].P0.X, 0, 1e-4) << "the bottom inset works out to nothing";
    EXPECT_NEAR(left[1].P0.Y, 160, 1e-4);
    EXPECT_NEAR(flanks[1]->Path[0].P0.X, 40 - a, 1e-4) << "the mirror on the right";
    EXPECT_EQ(flanks[0]->State.Cap, Platform::Ui::LineCap::Round);
    // The cap is part of the drawing state and would carry over from the flanks, so it has to be
    // set back before the deck's edge.
    EXPECT_EQ(flanks[2]->State.Cap, Platform::Ui::LineCap::Butt) << "butt caps again after the flanks";
    EXPECT_NEAR(flanks[2]->Path[0].P0.Y, 10 - 0.5f, 1e-4) << "the deck's edge at ch - L / 2";
    // The cabinet-edge strip of the left wall spans 0..a/10 + 1 at the top and 0..1 at the bottom.
    const DrawCommand* edgeStrip = nullptr;
    // Takes the first fill whose path starts at x 0 and y 10, where the left wall begins. The body
    // bands start at multiples of 17, so none of them can match.
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == DrawKind::Fill && c.Path.size() == 5 && std::abs(c.Path[0].P0.Y - 10) < 1e-4 &&
            std::abs(c.Path[0].P0.X) < 1e-4) {
            edgeStrip = &c;
            break;
        }
    ASSERT_NE(edgeStrip, nullptr);
    // A tenth of the inset plus 1 px of overlap: 1.76 + 1 = 2.76 at the top. At the bottom the
    // inset is zero and the overlap alone is left.
    EXPECT_NEAR(edgeStrip->Path[1].P0.X, a / 10 + 1, 1e-4);
    EXPECT_NEAR(edgeStrip->Path[2].P0.X, 1, 1e-4);
}

TEST_F(PlinkoCabinetArtTest, TheBottomInsetIsZeroForEveryRowCount)
{
    // Starts at 2 because a single row has no walls, and runs past 16 so that the geometry is not
    // tied to the offered boards.
    for (int32_t rows = 2; rows <= 24; ++rows) {
        auto cabinet = Cabinet(rows);
        const auto flanks = Strokes(Platform::Testing::Record(*cabinet), kFlank);
        ASSERT_EQ(flanks.size(), 3U) << rows;
        EXPECT_NEAR(flanks[0]->Path[1].P0.X, 0, 1e-4) << rows << " rows";
        EXPECT_NEAR(flanks[1]->Path[1].P0.X, 40, 1e-4) << rows << " rows";
        // Takes the cabinet out again, so the next pass does not add to a growing row of them.
        cabinet->RemoveFromHierarchy();
    }
}

// Sixteen rows would paint every layer if a colour were visible. The sheet's .clear rule covers
// the ink class below it as well; without that the flanks and deck would still be drawn.
TEST_F(PlinkoCabinetArtTest, AllTransparentPaintsNothing)
{
    EXPECT_TRUE(Platform::Testing::Record(*Cabinet(16, "clear")).IsEmpty()) << "alpha at most 0.001 is empty";
}

TEST_F(PlinkoCabinetArtTest, RampsAreOverlappingFlatBands)
{
    const DrawList list = Platform::Testing::Record(*Cabinet(0));
    // The body: the first ten fills, 17 px each, each reaching 1 px into the next.
    ASSERT_GE(list.Commands.size(), 10U);
    for (std::size_t i = 0; i < 10; ++i) {
        const auto& path = list.Commands[i].Path;
        EXPECT_NEAR(path[0].P0.Y, 17.0f * static_cast<float>(i), 1e-3);
        // Band 0 runs from 0 to 18 while band 1 starts at 17. The last one ends at 171, one pixel
        // past the body.
        EXPECT_NEAR(path[2].P0.Y, std::min(17.0f * static_cast<float>(i + 1) + 1, 171.0f), 1e-3);
    }
    const Color top = Color::Rgba8(0x10, 0x20, 0x30);
    const Color bottom = Color::Rgba8(0x30, 0x40, 0x50);
    // Each band is one flat colour taken at its middle, (i + 0.5) / 10, so the first sits at 0.05
    // and the last at 0.95, and neither end colour is painted pure.
    EXPECT_TRUE(Near(list.Commands[0].State.FillColor, Color::Lerp(top, bottom, 0.05f)));
    EXPECT_TRUE(Near(list.Commands[9].State.FillColor, Color::Lerp(top, bottom, 0.95f)));
}

TEST_F(PlinkoCabinetArtTest, ABucketFaceIsBodySheenAndRimAndJoinsItsBucketOnce)
{
    auto bucket = std::make_shared<Platform::Ui::Element>();
    panel.Root().Add(bucket);
    auto face = PlinkoBucketArt::In(bucket.get());
    ASSERT_NE(face, nullptr);
    // The second call finds the face already in the bucket and returns it, so it may be called
    // again without stacking faces.
    EXPECT_EQ(PlinkoBucketArt::In(bucket.get()), face);
    EXPECT_EQ(bucket->ChildCount(), 1U);
    EXPECT_EQ(PlinkoBucketArt::In(nullptr), nullptr);
    EXPECT_TRUE(face->HasClass("plinko-screen__bucket-face"));
    face->AddClass("face");
    Settle();
    const DrawList list = Platform::Testing::Record(*face);
    EXPECT_EQ(Count(list, DrawKind::Fill), 16U) << "eight body and eight sheen bands";
    const auto rims = Strokes(list, kLamp);
    ASSERT_EQ(rims.size(), 1U);
    // A 1 px line centred on 0.5 covers the face's first pixel row exactly.
    EXPECT_FLOAT_EQ(rims[0]->Path[0].P0.Y, 0.5f);
}

struct InsetRow
{
    const char* Why;
    // Y is measured down from the top of a box W by H with corner radius R; Inset is how far the
    // edge has moved in at that height.
    float Y, W, H, R, Inset;
};

class PlinkoCornerInset : public ::testing::TestWithParam<InsetRow>
{
};

TEST_P(PlinkoCornerInset, FollowsTheRoundedCorner)
{
    const InsetRow& row = GetParam();
    EXPECT_NEAR(PlinkoControlGloss::CornerInset(row.Y, row.W, row.H, row.R), row.Inset, 1e-4);
}

// At distance d from the nearer edge, inside the corner, the inset is R - sqrt(R² - (R - d)²):
// with R 4 and d 2 it is 4 - sqrt(12), about 0.54. Y 18 of 20 mirrors Y 2. R is first limited to
// half the short side, so 30 in a 60 by 20 box counts as 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoCornerInset,
    ::testing::Values(InsetRow{"no radius", 0, 100, 20, 0, 0}, InsetRow{"top edge", 0, 100, 20, 4, 4},
                      InsetRow{"half way round", 2, 100, 20, 4, 4 - std::sqrt(12.0f)},
                      InsetRow{"below the corner", 4, 100, 20, 4, 0}, InsetRow{"middle", 10, 100, 20, 4, 0},
                      InsetRow{"bottom corner", 18, 100, 20, 4, 4 - std::sqrt(12.0f)},
                      InsetRow{"bottom edge", 20, 100, 20, 4, 4},
                      InsetRow{"radius over half the short side", 0, 60, 20, 30, 10},
                      InsetRow{"radius over half at 5", 5, 60, 20, 30, 10 - std::sqrt(75.0f)}),
    TestNames::From(&InsetRow::Why));

TEST_F(PlinkoCabinetArtTest, AGlossJoinsItsHostOnceAndTakesItsVariantOnce)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    panel.Root().Add(host);
    auto gloss = PlinkoControlGloss::In(host.get(), "plinko-gloss--well");
    ASSERT_NE(gloss, nullptr);
    EXPECT_EQ(PlinkoControlGloss::In(host.get(), "plinko-gloss--well"), gloss);
    EXPECT_EQ(host->ChildCount(), 1U);
    EXPECT_EQ(host->ChildAt(0), gloss.get()) << "the host's first child";
    // The second call also passes the variant, so a plain append would have left the class on the
    // gloss twice.
    EXPECT_EQ(std::count(gloss->Classes().begin(), gloss->Classes().end(), "plinko-gloss--well"), 1);
    EXPECT_TRUE(gloss->HasClass("plinko-gloss"));
    EXPECT_EQ(PlinkoControlGloss::In(nullptr, "x"), nullptr);
    // The host is a temporary that is gone after this statement; the gloss lives on through the
    // returned pointer.
    auto plain = PlinkoControlGloss::In(std::make_shared<Platform::Ui::Element>().get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Classes().size(), 1U) << "no variant, no extra class";
}

TEST_F(PlinkoCabinetArtTest, AGlossClipsItsBandsToItsCornersAndDrawsItsTopLine)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    panel.Root().Add(host);
    auto gloss = PlinkoControlGloss::In(host.get());
    gloss->AddClass("gloss");
    Settle();
    const DrawList list = Platform::Testing::Record(*gloss);
    // The gloss over 0..11.6 and the lower band over 14..20, eight bands each.
    EXPECT_EQ(Count(list, DrawKind::Fill), 16U);
    const auto& first = list.Commands[0].Path;
    EXPECT_NEAR(first[0].P0.X, 4, 1e-4) << "the top band starts at the corner's full inset";
    const auto lines = Strokes(list, kTopLine);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_FLOAT_EQ(lines[0]->Path[0].P0.X, 4);
    // The line stops short of both corners by the radius: 4 on the left and 100 - 4 = 96 on the
    // right.
    EXPECT_FLOAT_EQ(lines[0]->Path[1].P0.X, 96);

    // Width becomes 60 and the radius 30, while the height of 20 still comes from .gloss. The line
    // uses the radius as given and would run from 30 to 30, so it is left out; the bands use the
    // limited radius of 10.
    gloss->AddClass("round");
    Settle();
    const DrawList round = Platform::Testing::Record(*gloss);
    EXPECT_TRUE(Strokes(round, kTopLine).empty()) << "30 is not below 60 - 30";
    ASSERT_FALSE(round.Commands.empty());
    EXPECT_NEAR(round.Commands[0].Path[0].P0.X, 10, 1e-3) << "clipped as a radius of half the short side";
}

} // namespace
} // namespace Casino::Games::Plinko
