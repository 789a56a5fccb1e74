// The art elements' shared wiring on the panel's manual clock: the paint goes through the art's
// own Paint and the pointer through the art, the one repaint a millisecond after each join, and
// the generation that keeps a superseded delayed task quiet.
#include "GameKit/VirtualSports/SportArtElement.h"

#include "Games/support/ArtPanel.h"
#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;

constexpr std::string_view kSheet = R"(
.art { position: absolute; left: 10px; top: 20px; width: 200px; height: 100px; color: #c04020; }
)";

const Color kInk = Color::Rgba8(0xc0, 0x40, 0x20);

// Fills its content box in its text colour, and lets a test schedule and supersede its tasks.
class BoxArt final : public SportArtElement
{
public:
    using SportArtElement::Later;
    using SportArtElement::Supersede;

    mutable int Paints = 0;

private:
    void Paint(Platform::Ui::Painter2D& painter) const override
    {
        ++Paints;
        const auto box = ContentRect();
        painter.BeginPath();
        painter.MoveTo({box.X, box.Y});
        painter.LineTo({box.X + box.Width, box.Y});
        painter.LineTo({box.X + box.Width, box.Y + box.Height});
        painter.LineTo({box.X, box.Y + box.Height});
        painter.ClosePath();
        painter.SetFillColor(Resolved().Color());
        painter.Fill();
    }
};

class ArtElement : public Testing::ArtPanel<BoxArt>
{
protected:
    ArtElement() : ArtPanel(kSheet, "sport-art.css", "art") {}

    // As a renderer does once it has drawn the art.
    static void Drawn(BoxArt& art) { art.ClearRepaintDirty(); }
};

TEST_F(ArtElement, PaintsThroughItsOwnPaintAndLetsThePointerThrough)
{
    const auto art = Make();
    const auto list = Paint(*art);
    EXPECT_EQ(art->Paints, 1);
    const auto fills = Testing::InColour(list, DrawKind::Fill, kInk);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_FALSE(fills[0]->Path.empty());
    ASSERT_GE(fills[0]->Path.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0]->Path[2].P0.X, 200) << "drawn in its own content box";
    EXPECT_FLOAT_EQ(fills[0]->Path[2].P0.Y, 100);
    EXPECT_EQ(art->Picking(), Platform::Ui::PickingMode::Ignore);
}

// ---- the repaint after joining ------------------------------------------------------------------

TEST_F(ArtElement, RepaintsOnceAMillisecondAfterEachJoin)
{
    Settle();
    auto art = std::make_shared<BoxArt>();
    art->AddClass("art");
    panel.Root().Add(art);
    Settle();
    Drawn(*art);
    Settle();
    EXPECT_FALSE(art->IsRepaintDirty()) << "not before the millisecond";
    Advance(SportArtElement::JoinRepaintMs);
    EXPECT_TRUE(art->IsRepaintDirty()) << "at the millisecond";
    Drawn(*art);
    Advance(SportArtElement::JoinRepaintMs);
    Advance(100);
    EXPECT_FALSE(art->IsRepaintDirty()) << "only once";

    // Leaving and joining again asks once more.
    panel.Root().Remove(*art);
    Settle();
    panel.Root().Add(art);
    Settle();
    Drawn(*art);
    Advance(SportArtElement::JoinRepaintMs);
    EXPECT_TRUE(art->IsRepaintDirty()) << "after joining again";
    Drawn(*art);
    Advance(100);
    EXPECT_FALSE(art->IsRepaintDirty()) << "once again";
}

// ---- delayed tasks by generation ----------------------------------------------------------------

struct LaterRow
{
    const char* Why;
    int64_t DelayMs;
    int64_t SupersedeAtMs; // negative: never
    int64_t RunForMs;
    int Runs;
};

class ArtElementLater : public ArtElement, public ::testing::WithParamInterface<LaterRow>
{
};

TEST_P(ArtElementLater, RunsOnlyWhileItsGenerationHolds)
{
    const LaterRow& row = GetParam();
    const auto art = Make();
    int runs = 0;
    art->Later(row.DelayMs, art->Generation(), [&runs] { ++runs; });
    for (int64_t ms = 1; ms <= row.RunForMs; ++ms) {
        Advance(1);
        if (ms == row.SupersedeAtMs) art->Supersede();
    }
    EXPECT_EQ(runs, row.Runs);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArtElementLater,
    ::testing::Values(LaterRow{"not_yet_due", 5, -1, 4, 0}, LaterRow{"due_runs_once", 5, -1, 20, 1},
                      LaterRow{"superseded_before_due_stays_quiet", 5, 2, 20, 0},
                      LaterRow{"superseded_a_millisecond_before_due", 5, 4, 20, 0},
                      LaterRow{"superseded_after_it_ran_keeps_its_one_run", 5, 6, 20, 1}),
    TestNames::From(&LaterRow::Why));

TEST_F(ArtElement, ANewGenerationsTaskRunsWhileTheOlderOneStaysQuiet)
{
    const auto art = Make();
    std::vector<int> ran;
    const uint64_t first = art->Generation();
    art->Later(10, first, [&ran] { ran.push_back(1); });
    const uint64_t second = art->Supersede();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(art->Generation(), second);
    art->Later(10, second, [&ran] { ran.push_back(2); });
    art->Later(1, first, [&ran] { ran.push_back(3); }); // scheduled for a generation already gone
    Advance(20);
    EXPECT_EQ(ran, std::vector<int>{2});
}

} // namespace
} // namespace Casino::Games::VirtualSports
