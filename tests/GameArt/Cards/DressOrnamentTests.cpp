/*
 * Checks the printed ornament on the felt: which layers it draws, the exact geometry of its sheen,
 * and its place among the felt's children. The sheet's custom inputs are border colours and corner
 * radii, which the ornament reads as ink and sizes rather than as a border. The painting tests
 * settle a panel before they record, and the attaching test needs no layout.
 */
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/FurnitureTestKit.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

namespace Casino::Games::Cards::Dress {
namespace {

using namespace Table::FurnitureTest;
using Platform::Ui::DrawKind;

// Content box 300 x 200, line width 2; sheen 4, lozenge 10, corner 20.
constexpr std::string_view kSheet = R"(
.table-ornament { position: absolute; left: 0; top: 0; width: 300px; height: 200px;
  color: #e8c878; background-tint-color: #7a1d2c; border-top-color: #0d5a3b;
  border-right-color: rgba(255, 240, 200, 0.8); --ornament-line-width: 2px;
  border-bottom-right-radius: 4px; border-top-right-radius: 10px; border-top-left-radius: 20px; }
.short { height: 100px; }
.small-lozenge { border-top-right-radius: 1.5px; }
.no-ink { color: rgba(232, 200, 120, 0); }
.no-sheen { border-right-color: rgba(255, 240, 200, 0); }
.no-fill { border-top-color: rgba(13, 90, 59, 0); }
.no-width { --ornament-line-width: 0; }
.empty { width: 0; }
)";

// The full picture has 12 sheen strokes + 2 frames + 4 lozenge outlines = 18 strokes, and 4
// lozenges x 2 = 8 fills. Without ink, 18 - 2 - 4 = 12 strokes are left. The lozenge centres
// survive the loss of ink, sheen and fill, so they depend on none of those three colours.
TEST(DressOrnament, EachChannelSwitchesItsLayer)
{
    struct Row
    {
        const char* modifier;
        int fills;
        int strokes;
        const char* why;
    };
    const Row rows[] = {
        {"", 8, 18, "twelve sheen strokes, two frames, four lozenges (fill, outline, centre)"},
        {"short", 0, 0, "100 px high is less than 8 x (4 + 10)"},
        {"small-lozenge", 0, 14, "a lozenge size of 1.5 gives a half-diagonal of 0.93: frames only"},
        {"no-ink", 8, 12, "no frames or outlines, the filled lozenges stay"},
        {"no-sheen", 8, 6, ""},
        {"no-fill", 4, 18, "only the lozenge centres are filled"},
        {"no-width", 0, 0, "no line width: nothing at all"},
        {"empty", 0, 0, ""},
    };
    for (const Row& row : rows) {
        TablePanel table(kSheet);
        auto ornament = table.Add<TableOrnamentElement>(row.modifier);
        table.Settle();
        const auto list = Record(*ornament);
        // Exact counts, so a layer that is drawn twice fails just as one that is missing does.
        EXPECT_EQ(Count(list, DrawKind::Fill), row.fills) << row.modifier << " " << row.why;
        EXPECT_EQ(Count(list, DrawKind::Stroke), row.strokes) << row.modifier << " " << row.why;
    }
}

TEST(DressOrnament, SheenStrokesShortenAndStrengthen)
{
    TablePanel table(kSheet);
    auto ornament = table.Add<TableOrnamentElement>();
    table.Settle();
    const auto box = ornament->ContentRect();
    const auto list = Record(*ornament);
    // The draw order matters here: the sheen strokes come first, then the frames, so index kSheen
    // + 1 is the inner frame.
    constexpr std::size_t kSheen = TableOrnamentElement::SheenSpan.size();
    // Stops the test before the indexing below could run past the end of the list.
    ASSERT_GE(list.Commands.size(), kSheen + 2);
    // The corner size of 20 is left free at both ends: 300 - 40 = 260 px, which each entry of
    // SheenSpan then scales.
    const float span = box.Width - 2 * 20;
    for (std::size_t i = 0; i < kSheen; ++i) {
        const auto& stroke = list.Commands[i];
        ASSERT_EQ(stroke.Kind, DrawKind::Stroke) << i;
        // 0.8 is the alpha of the sheet's sheen colour. The tolerance is about one step of an
        // 8-bit channel (1/255 = 0.0039).
        EXPECT_NEAR(stroke.State.StrokeColor.A, 0.8f * TableOrnamentElement::SheenAlpha[i], 0.004f) << i;
        EXPECT_FLOAT_EQ(stroke.State.LineWidth, 4.0f) << i;
        ASSERT_EQ(stroke.Path.size(), 2U) << i;
        EXPECT_NEAR(stroke.Path[1].P0.X - stroke.Path[0].P0.X, span * TableOrnamentElement::SheenSpan[i],
                    0.01f)
            << i;
        // A stroke 4 px wide centred 2 px down has its upper edge exactly on the box's edge.
        EXPECT_NEAR(stroke.Path[0].P0.Y, box.Y + 2, 0.01f) << i;
    }
    // The inner frame is the ink at 55 %.
    EXPECT_NEAR(list.Commands[kSheen + 1].State.StrokeColor.A, 0.55f, 0.004f);
}

TEST(DressOrnament, AttachingFindsTheOrnamentAndMatchesTheTightClass)
{
    auto felt = std::make_shared<Platform::Ui::Element>();
    auto gradient = std::make_shared<Platform::Ui::Element>();
    gradient->AddClass("grad");
    auto label = std::make_shared<Platform::Ui::Label>("pot");
    felt->Add(gradient);
    felt->Add(std::make_shared<Table::FeltArtElement>());
    felt->Add(label);

    // The gradient is at 0 and the felt art at 1, so the ornament takes 2 and the label moves to
    // 3.
    auto ornament = TableOrnamentElement::In(felt.get(), true);
    EXPECT_EQ(felt->ChildAt(2), ornament.get()) << "just after the felt art, before the label";
    EXPECT_TRUE(ornament->HasClass("table-ornament--tight"));
    // The second call must find the existing ornament and take the tight class off again; the
    // child count of 4 below confirms that nothing was added.
    EXPECT_EQ(TableOrnamentElement::In(felt.get(), false), ornament);
    EXPECT_FALSE(ornament->HasClass("table-ornament--tight"));
    EXPECT_EQ(felt->ChildCount(), 4U);

    auto bare = std::make_shared<Platform::Ui::Element>();
    bare->Add(std::make_shared<Platform::Ui::Label>("pot"));
    auto first = TableOrnamentElement::In(bare.get(), false);
    EXPECT_EQ(bare->ChildAt(0), first.get()) << "no felt art: first";
    EXPECT_FALSE(first->HasClass("table-ornament--tight"));
    // The ornament covers the felt, so it must let pointer events through to what lies beneath.
    EXPECT_EQ(first->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(TableOrnamentElement::In(nullptr, true), nullptr);
}

} // namespace
} // namespace Casino::Games::Cards::Dress
