// The draw tape and the vault alcove through the recording painter: the tape's worked geometry
// (track, five ticks, the mark at r = 0, 5000 and 9999), what a missing channel switches off,
// the mark's glide on the manual clock; the alcove's layers in their order and what an invisible
// channel leaves out.
#include "Games/Cases/DrawTapeElement.h"
#include "Games/Cases/VaultAlcoveElement.h"

#include "CasesArtSupport.h"
#include "Feel/Depth/DepthMesh.h"
#include "Feel/Motion/MotionTokens.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::Cases {
namespace {

using namespace Testing;

// The content box is 200 x 20 (the 2 px bottom border aside): hair 2, inner span 2..198.
constexpr std::string_view kSheet = R"(
.tape { width: 200px; height: 22px; color: #ff0000; background-tint-color: #00ff00;
  border-top-color: #0000ff; border-bottom-width: 2px; border-top-width: 0; border-left-width: 0;
  border-right-width: 0; }
.no-hair { border-bottom-width: 0; }
.no-track { border-top-color: rgba(0, 0, 255, 0); }
.no-mark { color: rgba(255, 0, 0, 0); }
.flat { height: 0; border-bottom-width: 0; }
.alcove { width: 100px; height: 200px; color: #101010; background-tint-color: #202020;
  border-top-color: #303030; border-right-color: #404040; border-bottom-color: #505050;
  border-left-color: #606060; border-top-left-radius: 8px; border-top-right-radius: 3px;
  border-top-width: 0; border-right-width: 0; border-bottom-width: 0; border-left-width: 0; }
.no-wall { color: rgba(16, 16, 16, 0); }
.no-light { background-tint-color: rgba(32, 32, 32, 0); }
.no-right { border-right-color: rgba(64, 64, 64, 0.0005); }
.no-rim { border-top-right-radius: 0; }
.narrow { width: 0; }
.timing--instant { transition-duration: 50ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 200ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 800ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 600ms; }
)";

// The three colours match the sheet's colour, tint and top border colour. The tape takes the
// colour of one part from each, and pure red, green and blue let the recorded commands be sorted
// by part.
const Color kMark{1, 0, 0, 1};
const Color kTicks{0, 1, 0, 1};
const Color kTrack{0, 0, 1, 1};

// Turns a grey byte from the sheet into the 0 to 1 range of a recorded colour: 0x30 is 48, which
// gives 48 / 255.
float Grey(int v)
{
    return static_cast<float>(v) / 255.0f;
}

// Gives each test its own panel with the sheet above, so no element or clock time carries over
// between tests.
class CasesTape : public ::testing::Test
{
protected:
    ArtPanel world{kSheet};
};

// The scale divides by 9999, the highest draw, and not by the 10,000 possible draws. That is what
// puts the last draw exactly at 1, and values outside the range are held at the ends.
TEST_F(CasesTape, PositionOfPutsTheEndsAtZeroAndOne)
{
    EXPECT_FLOAT_EQ(DrawTapeElement::PositionOf(-5), 0.0f);
    EXPECT_FLOAT_EQ(DrawTapeElement::PositionOf(0), 0.0f);
    EXPECT_FLOAT_EQ(DrawTapeElement::PositionOf(1), 1.0f / 9999.0f);
    EXPECT_FLOAT_EQ(DrawTapeElement::PositionOf(5000), 5000.0f / 9999.0f);
    EXPECT_FLOAT_EQ(DrawTapeElement::PositionOf(9998), 9998.0f / 9999.0f);
    EXPECT_FLOAT_EQ(DrawTapeElement::PositionOf(9999), 1.0f);
    EXPECT_FLOAT_EQ(DrawTapeElement::PositionOf(20000), 1.0f);
}

// All sizes follow from the content height H = 20 and the hair of 2, which the tape reads from its
// bottom border width. The track is 0.17 x 20 = 3.4 thick and lies at half the height, 10.
TEST_F(CasesTape, WithoutADrawItPaintsTheTrackAndFiveTicksOnly)
{
    auto tape = world.Add<DrawTapeElement>("tape");
    const DrawList list = Platform::Testing::Record(*tape);
    const auto track = InColour(list, DrawKind::Stroke, kTrack);
    ASSERT_EQ(track.size(), 1U);
    EXPECT_FLOAT_EQ(track[0]->State.LineWidth, 3.4f) << "max(hair, 0.17 H)";
    const Extent t = ExtentOf(*track[0]);
    EXPECT_FLOAT_EQ(t.Left, 0.0f);
    EXPECT_FLOAT_EQ(t.Right, 200.0f);
    EXPECT_FLOAT_EQ(t.Top, 10.0f);
    const auto ticks = InColour(list, DrawKind::Stroke, kTicks);
    ASSERT_EQ(ticks.size(), 5U);
    // The inner span of 196 is cut into four equal steps of 49, starting at the hair: 2, 51, 100,
    // 149 and 198.
    const float xs[] = {2, 51, 100, 149, 198};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const Extent e = ExtentOf(*ticks[i]);
        EXPECT_NEAR(e.Left, xs[i], 1e-4f) << i;
        // A tick is 11 high and centred on the track, so it runs from 10 - 5.5 to 10 + 5.5.
        EXPECT_NEAR(e.Top, 4.5f, 1e-4f);
        EXPECT_NEAR(e.Bottom, 15.5f, 1e-4f);
        EXPECT_FLOAT_EQ(ticks[i]->State.LineWidth, 2.0f);
    }
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kMark).empty());
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kMark).empty());
}

// One position of the mark. The text in Why also becomes the name of the test case, so it has to
// differ from row to row.
struct MarkRow
{
    const char* Why;
    int32_t R;
    // The expected place in pixels, 2 + 196 x R / 9999. The middle draw therefore stands at about
    // 100.01 and not exactly on the centre tick at 100.
    float X;
};

class CasesTapeMark : public CasesTape, public ::testing::WithParamInterface<MarkRow>
{
};

// Checks the mark at rest. No motion tokens are handed to the tape here, so a single tick of the
// clock is enough to find it in place.
TEST_P(CasesTapeMark, StandsWhereTheDrawFellOnTheInnerSpan)
{
    auto tape = world.Add<DrawTapeElement>("tape");
    tape->ShowDraw(GetParam().R);
    world.Advance(DrawTapeElement::TickMs);
    const DrawList list = Platform::Testing::Record(*tape);
    const auto line = InColour(list, DrawKind::Stroke, kMark);
    ASSERT_EQ(line.size(), 1U);
    const Extent l = ExtentOf(*line[0]);
    EXPECT_NEAR(l.Left, GetParam().X, 1e-3f);
    // The line is 0.92 x 20 = 18.4 high, which leaves 0.8 free above and below it.
    EXPECT_NEAR(l.Top, 0.8f, 1e-4f) << "0.92 H tall, centred";
    EXPECT_NEAR(l.Bottom, 19.2f, 1e-4f);
    EXPECT_FLOAT_EQ(line[0]->State.LineWidth, 2.4f) << "max(hair, 0.12 H)";
    const auto arrow = InColour(list, DrawKind::Fill, kMark);
    ASSERT_EQ(arrow.size(), 1U);
    const Extent a = ExtentOf(*arrow[0]);
    // The arrow is 0.6 x 20 = 12 wide and 0.3 x 20 = 6 deep. It starts level with the line's top
    // at 0.8, so its tip is at 6.8.
    EXPECT_NEAR(a.Right - a.Left, 12.0f, 1e-3f) << "a base 0.6 H wide";
    EXPECT_NEAR(a.Top, 0.8f, 1e-4f);
    EXPECT_NEAR(a.Bottom, 6.8f, 1e-4f) << "apex 0.3 H below the line's top";
}

INSTANTIATE_TEST_SUITE_P(Cases, CasesTapeMark,
                         ::testing::Values(MarkRow{"zero at the left end", 0, 2.0f},
                                           MarkRow{"the last draw at the right end", 9999, 198.0f},
                                           MarkRow{"the middle draw", 5000,
                                                   2.0f + 196.0f * 5000.0f / 9999.0f}),
                         TestNames::From(&MarkRow::Why));

// Some style values switch off one part and others the whole tape. With no hair width or no size
// nothing is drawn, even with a draw set, while a transparent colour removes just the part it
// paints.
TEST_F(CasesTape, MissingChannelsSwitchTheirPartsOff)
{
    auto noHair = world.Add<DrawTapeElement>("tape no-hair");
    noHair->ShowDraw(10);
    EXPECT_TRUE(Platform::Testing::Record(*noHair).Commands.empty()) << "no hair weight draws nothing";
    auto flat = world.Add<DrawTapeElement>("tape flat");
    flat->ShowDraw(10);
    EXPECT_TRUE(Platform::Testing::Record(*flat).Commands.empty()) << "no size draws nothing";
    auto noTrack = world.Add<DrawTapeElement>("tape no-track");
    const DrawList list = Platform::Testing::Record(*noTrack);
    // Looks for the track in its transparent colour, since a track painted at zero alpha would
    // still be recorded as a command.
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, Color{0, 0, 1, 0}).empty())
        << "a zero-alpha track is skipped";
    EXPECT_EQ(list.Commands.size(), 5U) << "the ticks alone";
    auto noMark = world.Add<DrawTapeElement>("tape no-mark");
    noMark->ShowDraw(10);
    world.Advance(DrawTapeElement::TickMs);
    // One command for the track and five for the ticks. A mark would add a line and an arrow and
    // make it eight.
    EXPECT_EQ(Platform::Testing::Record(*noMark).Commands.size(), 6U) << "track and ticks, no mark";
}

// Walks through the mark's whole life on the manual clock: set at the left end, moving, at rest,
// and cleared. The ticker must run during the glide and stop afterwards, so that a tape at rest
// costs no updates.
TEST_F(CasesTape, TheMarkGlidesOnItsSpringAndTheTickerStopsAtRest)
{
    Client::Feel::MotionTokens motion(&world.panel.Root());
    // The tokens are read from the timing classes in the sheet and are ready after the panel has
    // settled. The callback is empty because the test waits with Settle and checks the result
    // itself.
    motion.ResolveWhenReady([] {});
    world.Settle();
    // Without a spring time there would be no glide to observe, and the checks on the early
    // position would fail for the wrong reason.
    ASSERT_GT(motion.SpringSlowMs(), 0.0f) << "the tokens resolved";
    auto tape = world.Add<DrawTapeElement>("tape");
    tape->UseMotion(motion);
    tape->ShowDraw(9999);
    EXPECT_TRUE(tape->Shown());
    EXPECT_EQ(tape->Draw(), 9999);
    EXPECT_FLOAT_EQ(tape->MarkValue(), 0.0f) << "the mark starts from the left end";
    EXPECT_TRUE(tape->Ticking());
    world.Advance(DrawTapeElement::TickMs * 4);
    const float early = tape->MarkValue();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f) << "still gliding";
    // The limit of 400 ticks turns a spring that never comes to rest into a failed check and not
    // an endless loop.
    for (int i = 0; i < 400 && tape->Ticking(); ++i)
        world.Advance(DrawTapeElement::TickMs);
    EXPECT_FALSE(tape->Ticking()) << "the ticker pauses at rest";
    EXPECT_NEAR(tape->MarkValue(), 1.0f, 1e-3f);

    tape->ClearDraw();
    EXPECT_FALSE(tape->Shown());
    // A value of -1 stands for no draw. Zero could not be used for this, because it is a valid
    // draw.
    EXPECT_EQ(tape->Draw(), -1);
    EXPECT_FLOAT_EQ(tape->MarkValue(), 0.0f) << "a reset snaps the mark home";
    tape->ShowDraw(-4);
    EXPECT_FALSE(tape->Shown()) << "a negative draw clears";
}

// The tape has its motion tokens but is never added to the panel. The mark must then stand at its
// target at once, without a ticker waiting for a clock that does not reach it.
TEST_F(CasesTape, OffThePanelTheMarkSnapsToItsTarget)
{
    Client::Feel::MotionTokens motion(&world.panel.Root());
    motion.ResolveWhenReady([] {});
    world.Settle();
    DrawTapeElement tape;
    tape.UseMotion(motion);
    tape.ShowDraw(5000);
    EXPECT_FLOAT_EQ(tape.MarkValue(), DrawTapeElement::PositionOf(5000));
    EXPECT_FALSE(tape.Ticking());
}

// The alcove tests use the same sheet. All four border widths are 0 there, so the border colours
// act as paint values only and the content box stays the full 100 x 200.
class CasesAlcove : public ::testing::Test
{
protected:
    ArtPanel world{kSheet};
};

// The layers drawn as meshes, told apart by their colour (alpha aside), in drawing order:
// 1 back wall, 2 ceiling light, 5 floor, 4 floor glow.
std::vector<int> MeshLayers(const DrawList& list)
{
    // Neighbouring meshes of one layer are merged into a single entry, so the result gives the
    // order of the layers and does not depend on how many meshes a layer is built from.
    std::vector<int> layers;
    for (const DrawCommand& c : list.Commands) {
        if (c.Kind != DrawKind::Mesh) continue;
        const auto& mesh = list.Meshes.at(c.MeshIndex);
        // A mesh without vertices paints nothing, and reading its first vertex below would be
        // undefined.
        if (mesh.Vertices.empty()) continue;
        // The sheet's greys are multiples of 0x10, so the red byte divided by 0x10 gives the layer
        // number: #505050 is 80, and 80 / 16 = 5. Rounding comes first, because the stored float
        // may lie just under the whole number and would be cut down to the layer below.
        const int layer = static_cast<int>(std::lround(mesh.Vertices.front().Tint.R * 255.0f)) / 0x10;
        if (layers.empty() || layers.back() != layer) layers.push_back(layer);
    }
    return layers;
}

// Counts layers and not mesh commands, because the list above has already merged neighbours of the
// same colour.
std::size_t Meshes(const DrawList& list)
{
    return MeshLayers(list).size();
}

// Works through a box of 100 x 200. Each side wall is 0.13 x 100 = 13 wide, so the right one
// begins at 87. The sheet's two corner radii are used as numbers: 8 is the rim's inset at both
// ends and 3 is its width.
TEST_F(CasesAlcove, PaintsItsLayersWithTheWorkedGeometry)
{
    auto alcove = world.Add<VaultAlcoveElement>("alcove");
    // The sheet class came from the test, so this second class must have been added by the element
    // itself.
    EXPECT_TRUE(alcove->HasClass("cs-screen__alcove"));
    const DrawList list = Platform::Testing::Record(*alcove);
    const auto left = InColour(list, DrawKind::Fill, Color{Grey(0x30), Grey(0x30), Grey(0x30), 1});
    ASSERT_EQ(left.size(), 1U);
    const Extent l = ExtentOf(*left[0]);
    EXPECT_NEAR(l.Left, 0.0f, 1e-4f);
    EXPECT_NEAR(l.Right, 13.0f, 1e-4f) << "0.13 W";
    EXPECT_NEAR(l.Bottom, 200.0f, 1e-4f);
    // The floor glow uses this same grey, but as a mesh. Asking for fills alone is what leaves the
    // wall as the single match.
    const auto right = InColour(list, DrawKind::Fill, Color{Grey(0x40), Grey(0x40), Grey(0x40), 1});
    ASSERT_EQ(right.size(), 1U);
    const Extent r = ExtentOf(*right[0]);
    EXPECT_NEAR(r.Left, 87.0f, 1e-4f);
    EXPECT_NEAR(r.Right, 100.0f, 1e-4f);
    const Color rim{Grey(0x60), Grey(0x60), Grey(0x60), 1};
    const auto upper = InColour(list, DrawKind::Stroke, rim);
    ASSERT_EQ(upper.size(), 1U);
    const Extent u = ExtentOf(*upper[0]);
    EXPECT_NEAR(u.Left, 8.0f, 1e-4f) << "from the radius";
    EXPECT_NEAR(u.Right, 92.0f, 1e-4f);
    EXPECT_NEAR(u.Top, 1.5f, 1e-4f) << "half the rim width down";
    EXPECT_FLOAT_EQ(upper[0]->State.LineWidth, 3.0f);
    // The lower rim has the same colour at 0.4 of its alpha, which is what tells it from the upper
    // one. It lies half the rim width above the bottom, at 200 - 1.5 = 198.5.
    const auto lower = InColour(list, DrawKind::Stroke, Client::Feel::DepthMesh::Fade(rim, 0.4f));
    ASSERT_EQ(lower.size(), 1U);
    EXPECT_NEAR(ExtentOf(*lower[0]).Top, 198.5f, 1e-4f);
    EXPECT_EQ(MeshLayers(list), (std::vector<int>{1, 2, 5, 4}))
        << "back wall, ceiling light, floor, floor glow";
    EXPECT_EQ(list.Commands.front().Kind, DrawKind::Mesh) << "the back wall comes first";
}

// The expected count of each kind of drawing for one set of classes. Meshes counts layers as
// merged above, while Strokes and Fills count single commands.
struct AlcoveRow
{
    const char* Why;
    const char* Classes;
    std::size_t Meshes;
    std::size_t Strokes;
    std::size_t Fills;
};

class CasesAlcoveChannels : public CasesAlcove, public ::testing::WithParamInterface<AlcoveRow>
{
};

// Counts the drawings by kind, so a part that is wrongly skipped, or wrongly painted while
// invisible, changes at least one of the three numbers.
TEST_P(CasesAlcoveChannels, SkipWhatIsNotVisible)
{
    const AlcoveRow& row = GetParam();
    auto alcove = world.Add<VaultAlcoveElement>(row.Classes);
    const DrawList list = Platform::Testing::Record(*alcove);
    EXPECT_EQ(Meshes(list), row.Meshes);
    EXPECT_EQ(static_cast<std::size_t>(
                  std::count_if(list.Commands.begin(), list.Commands.end(),
                                [](const DrawCommand& c) { return c.Kind == DrawKind::Stroke; })),
              row.Strokes);
    EXPECT_EQ(static_cast<std::size_t>(
                  std::count_if(list.Commands.begin(), list.Commands.end(),
                                [](const DrawCommand& c) { return c.Kind == DrawKind::Fill; })),
              row.Fills);
}

// The full alcove has four mesh layers, two rim strokes and two wall fills, and the other rows
// subtract from that. The right wall and the floor glow share one colour, so hiding it removes a
// fill and a mesh layer together. A transparent back wall or a box without width stops the
// painting altogether.
INSTANTIATE_TEST_SUITE_P(Cases, CasesAlcoveChannels,
                         ::testing::Values(AlcoveRow{"everything", "alcove", 4, 2, 2},
                                           AlcoveRow{"no back wall draws nothing", "alcove no-wall", 0, 0, 0},
                                           AlcoveRow{"no size draws nothing", "alcove narrow", 0, 0, 0},
                                           AlcoveRow{"no ceiling light", "alcove no-light", 3, 2, 2},
                                           AlcoveRow{"a right wall at alpha 0.0005 counts as none",
                                                     "alcove no-right", 3, 2, 1},
                                           AlcoveRow{"no rim width", "alcove no-rim", 4, 0, 2}),
                         TestNames::From(&AlcoveRow::Why));

// The host already has a child, so finding the alcove at index 0 shows that it is inserted in
// front and not appended. A null host gives a null result, so callers can pass on a lookup that
// found nothing.
TEST_F(CasesAlcove, InGoesFirstIntoItsHostAndNoHostIsNone)
{
    auto host = world.Add<Platform::Ui::Element>("");
    host->Add(std::make_shared<Platform::Ui::Element>());
    auto alcove = VaultAlcoveElement::In(host.get());
    ASSERT_NE(alcove, nullptr);
    ASSERT_EQ(host->ChildCount(), 2U);
    EXPECT_EQ(host->ChildAt(0), alcove.get());
    EXPECT_EQ(VaultAlcoveElement::In(nullptr), nullptr);
}

} // namespace
} // namespace Casino::Games::Cases
