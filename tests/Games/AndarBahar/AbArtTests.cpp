/*
 * Paints the table's ornament and the control faces in a small styled world and inspects the
 * recorded draw commands instead of pixels. Each test builds a host element, lets the element
 * under test attach itself through its In method, updates the world so that the styles apply, and
 * then records. Style classes on the host switch single values off, and the counts, colours and
 * paths of the commands show which layers react. Further tests cover where the elements sit among
 * the host's children and that a second In call returns the first one's element.
 */
#include "Games/AndarBahar/AbControlFaceElement.h"
#include "Games/AndarBahar/AbTableOrnamentElement.h"

#include "GameArt/ArtTestKit.h"
#include "GameArt/Table/FeltArtElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Casino::Games::AndarBahar {
namespace {

using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;

// A felt of 300 x 400 with ink, accent and shadow; the modifier classes take one value away each.
constexpr const char* kArtCss = R"(
.felt { width: 300px; height: 400px; }
.ab__ornament { position: absolute; left: 0; top: 0; width: 300px; height: 400px; color: #d8b25a;
  background-tint-color: #fff1c2; border-top-color: #000000; border-bottom-width: 2px;
  border-top-left-radius: 24px; border-bottom-right-radius: 6px; border-bottom-left-radius: 10px; }
.no-line .ab__ornament { border-bottom-width: 0; }
.no-accent .ab__ornament { background-tint-color: rgba(0, 0, 0, 0); }
.no-gap .ab__ornament { border-bottom-right-radius: 0; border-bottom-left-radius: 0; }
.tiny .ab__ornament { width: 7px; height: 7px; }
.cell { width: 120px; height: 60px; border-top-left-radius: 12px; border-bottom-right-radius: 8px; }
.cell.wide { width: 200px; border-top-left-radius: 20px; }
.ab-face { color: #2a6b4a; background-tint-color: #0b2a1c; border-top-color: rgba(255, 255, 255, 0.3);
  border-right-color: rgba(255, 220, 140, 0.4); border-left-color: rgba(0, 0, 0, 0.5); }
.ab-face--chip { background-tint-color: rgba(0, 0, 0, 0); border-top-color: rgba(0, 0, 0, 0);
  border-right-color: rgba(0, 0, 0, 0); border-left-color: rgba(0, 0, 0, 0); }
)";

// Keeps the commands of one kind in the order they were painted, so an index into the result names
// a certain layer. The pointers hold only as long as the list lives and its commands stay
// unchanged.
std::vector<const DrawCommand*> Of(const DrawList& list, DrawKind kind)
{
    std::vector<const DrawCommand*> out;
    for (const auto& command : list.Commands)
        if (command.Kind == kind) out.push_back(&command);
    return out;
}
// The commands point into the list: a list that dies at once would leave them dangling.
std::vector<const DrawCommand*> Of(DrawList&&, DrawKind) = delete;

struct OrnamentRow
{
    const char* Why;
    // A class put on the felt, not on the ornament; the sheet reaches the ornament through it.
    // Empty means the full style.
    const char* FeltClass;
    std::size_t Strokes;
    std::size_t Fills;
};

class AbOrnamentPaint : public ::testing::TestWithParam<OrnamentRow>
{
};

// Full: outer frame, top highlight, shadow line, inner frame, inlay, crest, lozenge, inner
// lozenge (8 strokes); the lozenge fill and the two pips (2 fills).
TEST_P(AbOrnamentPaint, DrawsWhatItsStyleAllows)
{
    const OrnamentRow& row = GetParam();
    Testing::PaintWorld world(kArtCss);
    auto felt = world.Add(std::make_shared<Platform::Ui::Element>());
    felt->AddClass("felt");
    if (*row.FeltClass != '\0') felt->AddClass(row.FeltClass);
    auto ornament = AbTableOrnamentElement::In(felt.get());
    // Styles and sizes have to be worked out before the recording, since they decide what is
    // painted.
    world.Update(0);
    const DrawList list = Testing::PaintWorld::Record(*ornament);
    EXPECT_EQ(Of(list, DrawKind::Stroke).size(), row.Strokes);
    EXPECT_EQ(Of(list, DrawKind::Fill).size(), row.Fills);
}

// The counts follow from the full 8 strokes: losing the highlight leaves 7, losing the outer frame
// and the highlight leaves 6. The tiny box is 7px wide, less than four lines of 2px, which make 8.
INSTANTIATE_TEST_SUITE_P(
    Table, AbOrnamentPaint,
    ::testing::Values(OrnamentRow{"the whole pattern", "", 8, 2},
                      OrnamentRow{"no line width paints nothing", "no-line", 0, 0},
                      OrnamentRow{"a transparent accent drops the highlight only", "no-accent", 7, 2},
                      OrnamentRow{"no inset drops the outer frame and its highlight", "no-gap", 6, 2},
                      OrnamentRow{"a box under four line widths skips the inner frames", "tiny", 3, 2}),
    TestNames::From(&OrnamentRow::Why));

TEST(AbTableOrnament, WithoutAccentFramesInTheInkAndWithoutGapTheInlayIsTheInnerFrame)
{
    Testing::PaintWorld world(kArtCss);
    auto felt = world.Add(std::make_shared<Platform::Ui::Element>());
    felt->AddClass("felt");
    felt->AddClass("no-accent");
    auto ornament = AbTableOrnamentElement::In(felt.get());
    world.Update(0);
    const DrawList drawn = Testing::PaintWorld::Record(*ornament);
    const auto strokes = Of(drawn, DrawKind::Stroke);
    // Guards the indexes below. Without the highlight each later stroke moves up by one, so the
    // inlay, fifth in the full pattern, is strokes[3].
    ASSERT_EQ(strokes.size(), 7u);
    const auto ink = ornament->Resolved().Color();
    EXPECT_FLOAT_EQ(strokes[0]->State.StrokeColor.R, ink.R) << "the outer frame falls back to the ink";
    EXPECT_NEAR(strokes[0]->State.StrokeColor.A, ink.A * AbTableOrnamentElement::OuterFrameAlpha, 1e-4);
    EXPECT_NEAR(strokes[3]->State.StrokeColor.A, ink.A * AbTableOrnamentElement::HighlightAlpha, 1e-4)
        << "and so does the inlay";

    // The accent is back and the inset gone, so outer frame and highlight are both missing: the
    // shadow line is now stroke 0, the inner frame 1 and the inlay 2.
    felt->RemoveClass("no-accent");
    felt->AddClass("no-gap");
    world.Update(16);
    const DrawList redrawn = Testing::PaintWorld::Record(*ornament);
    const auto flat = Of(redrawn, DrawKind::Stroke);
    ASSERT_EQ(flat.size(), 6u);
    // Shadow, inner frame, inlay: with no gap the inlay traces the inner frame's own path.
    EXPECT_EQ(flat[1]->Path.size(), flat[2]->Path.size());
    // Equal start points, segment by segment, show that both strokes run along the same line and
    // not just that they have equally many parts.
    for (std::size_t i = 0; i < flat[1]->Path.size(); ++i) {
        EXPECT_FLOAT_EQ(flat[1]->Path[i].P0.X, flat[2]->Path[i].P0.X);
        EXPECT_FLOAT_EQ(flat[1]->Path[i].P0.Y, flat[2]->Path[i].P0.Y);
    }
}

TEST(AbTableOrnament, SitsAfterTheFeltArtAndIsMadeOnce)
{
    Testing::PaintWorld world(kArtCss);
    auto felt = world.Add(std::make_shared<Platform::Ui::Element>());
    felt->Add(std::make_shared<Platform::Ui::Element>());
    auto plain = AbTableOrnamentElement::In(felt.get());
    // The felt already has a child, so index 0 shows that the ornament is inserted in front and
    // not appended.
    EXPECT_EQ(felt->IndexOf(*plain), 0) << "no felt art first: the ornament goes first";

    auto dressed = world.Add(std::make_shared<Platform::Ui::Element>());
    Table::FeltArtElement::In(dressed.get());
    auto ornament = AbTableOrnamentElement::In(dressed.get());
    // The felt art holds index 0 and the ornament comes right behind it, so it is painted over the
    // art.
    EXPECT_EQ(dressed->IndexOf(*ornament), 1);
    EXPECT_EQ(AbTableOrnamentElement::In(dressed.get()), ornament);
    EXPECT_TRUE(ornament->HasClass(AbTableOrnamentElement::BaseClass));
    EXPECT_EQ(AbTableOrnamentElement::In(nullptr), nullptr);
}

TEST(AbControlFace, IsMadeOnceAndFollowsTheHostsCornersAfterEveryResize)
{
    Testing::PaintWorld world(kArtCss);
    auto cell = world.Add(std::make_shared<Platform::Ui::Element>());
    cell->AddClass("cell");
    cell->Add(std::make_shared<Platform::Ui::Element>());
    auto face = AbControlFaceElement::In(cell.get(), AbControlFaceElement::SideClass);
    // The second call finds the face already there; its empty class neither makes another face nor
    // takes the side class away, as the checks below show.
    EXPECT_EQ(AbControlFaceElement::In(cell.get(), ""), face);
    // The host's own child and one face; a second face would make three.
    EXPECT_EQ(cell->ChildCount(), 2u);
    EXPECT_EQ(cell->IndexOf(*face), 0) << "behind the host's content";
    EXPECT_TRUE(face->HasClass(AbControlFaceElement::SideClass));
    world.Update(0);
    // A second frame gives the face time to take over the corners after the host has been styled.
    // The resize below gets two frames for the same reason.
    world.Update(16);
    EXPECT_FLOAT_EQ(face->Resolved().BorderTopLeftRadius(), 12.0f);
    EXPECT_FLOAT_EQ(face->Resolved().BorderBottomRightRadius(), 8.0f);
    cell->AddClass("wide");
    world.Update(32);
    world.Update(48);
    // The wide class raises the host's corner from 12 to 20, so a radius copied only once would
    // still read 12.
    EXPECT_FLOAT_EQ(face->Resolved().BorderTopLeftRadius(), 20.0f);
    EXPECT_EQ(AbControlFaceElement::In(nullptr, ""), nullptr);
}

TEST(AbControlFace, PaintsItsLayersAndFadesTheBaseOutWithoutATint)
{
    Testing::PaintWorld world(kArtCss);
    auto cell = world.Add(std::make_shared<Platform::Ui::Element>());
    cell->AddClass("cell");
    auto face = AbControlFaceElement::In(cell.get(), "");
    world.Update(0);
    const DrawList full = Testing::PaintWorld::Record(*face);
    const auto meshes = Of(full, DrawKind::Mesh);
    // A lower bound, because the bloom is made of rings and may add more than one mesh.
    ASSERT_GE(meshes.size(), 4u) << "base, sheen, bloom (in rings), shade";
    // The shade comes last and darkens towards the bottom edge.
    const auto& shade = full.Meshes.at(meshes.back()->MeshIndex);
    // The cell is 60px high, so only vertices on the bottom edge lie below 59. They carry the 0.5
    // alpha of the sheet's border-left-color, the others none.
    for (const auto& vertex : shade.Vertices)
        EXPECT_NEAR(vertex.Tint.A, vertex.Position.Y > 59 ? 0.5f : 0.0f, 0.01f) << vertex.Position.Y;

    auto chip = world.Add(std::make_shared<Platform::Ui::Element>());
    chip->AddClass("cell");
    // The chip style makes the tint, sheen, bloom and shade colours transparent, which leaves only
    // the base to paint.
    auto chipFace = AbControlFaceElement::In(chip.get(), AbControlFaceElement::ChipClass);
    world.Update(16);
    const DrawList base = Testing::PaintWorld::Record(*chipFace);
    ASSERT_EQ(Of(base, DrawKind::Mesh).size(), 1u) << "the base alone";
    const auto& mesh = base.Meshes.at(Of(base, DrawKind::Mesh)[0]->MeshIndex);
    // Both start at the opposite end of the range, so the first vertex sets them. A mesh without
    // vertices would leave lowest at 1 and fail the check.
    float lowest = 1, highest = 0;
    for (const auto& vertex : mesh.Vertices) {
        lowest = std::min(lowest, vertex.Tint.A);
        highest = std::max(highest, vertex.Tint.A);
    }
    EXPECT_FLOAT_EQ(lowest, 0.0f) << "fully transparent at the bottom";
    EXPECT_FLOAT_EQ(highest, chipFace->Resolved().Color().A);
}

} // namespace
} // namespace Casino::Games::AndarBahar
