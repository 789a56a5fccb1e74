// The art's own sheet (assets/UI/Mines/MinesArt.css) read as the art reads it: every face the
// screen's classes can give a tile keeps a stroke, centres its motif and paints no border of its
// own; the four gems differ; the cabinet's depth levels differ; the ink children stay hidden;
// and the gloss dims on a disabled control and shines on a chosen one.
#include "Games/Mines/MinesBlastArt.h"
#include "Games/Mines/MinesCabinetArt.h"
#include "Games/Mines/MinesControlGloss.h"
#include "Games/Mines/MinesTileArt.h"
#include "MinesArtTestKit.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Button.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Mines {
namespace {

using namespace ArtTest;
using Platform::Ui::Element;

// A panel under the art's sheet alone: the cell's and board's classes come from the test.
class MinesSheet : public ::testing::Test
{
protected:
    // Loads the sheet and hangs it on the panel's root, so that it applies to whatever a test adds
    // below. A fatal failure here keeps the test body from running, so the tests use the sheet
    // without checking it for null.
    void SetUp() override
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder (CASINO_ASSETS_DIR)";
        // The capture has to exist before the load, or complaints made while the sheet is read
        // would go unseen. Each captured line becomes a failure of its own and the set-up carries
        // on.
        const Platform::LogCapture log;
        sheet = Platform::Host::Resources::LoadStyleSheet("UI/Mines/MinesArt");
        ASSERT_NE(sheet, nullptr);
        for (const auto& line : log.Lines())
            ADD_FAILURE() << "the sheet logged: " << line.Text;
        panel.SetSize({800, 800});
        panel.Root().AddStyleSheet(sheet);
    }

    // Call it after the elements are added and before reading Resolved, Layout or ContentRect,
    // since those values are worked out in the panel's updates.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    // A cell of the board with its tile art, as the screen builds one.
    std::shared_ptr<MinesTileArt> Tile(std::string_view cellClasses, int jewel)
    {
        // The state class goes on the cell and the jewel class on the art inside it, so a tile's
        // look comes from both together. The fixed 64 by 64 cell is what lets the tests expect a
        // square motif box.
        auto cell = std::make_shared<Platform::Ui::Button>();
        cell->Style().SetFromText("width: 64px; height: 64px");
        ArtPanel::Dress(*cell, std::string("mines__cell ") + std::string(cellClasses));
        auto art = std::make_shared<MinesTileArt>();
        art->AddClass("mines-screen__art");
        // Jewel 0 has no class: it is the look the sheet gives when no jewel class is present.
        if (jewel != 0) art->AddClass("mines-screen__art--jewel-" + std::to_string(jewel));
        cell->Add(art);
        panel.Root().Add(cell);
        return art;
    }

    // Declared before the panel, so the panel is destroyed first, while the sheet is still held.
    std::shared_ptr<Platform::Ui::StyleSheet> sheet;
    Platform::Ui::Panel panel;
};

struct FaceCase
{
    const char* Why;
    const char* CellClasses;
    int Jewel;
};

// WithParamInterface and not TestWithParam, because MinesSheet already derives from Test and a
// second Test base would make the fixture ambiguous.
class MinesSheetFaces : public MinesSheet, public ::testing::WithParamInterface<FaceCase>
{
};

TEST_P(MinesSheetFaces, EveryTileStateKeepsItsStrokeAndCentresItsMotif)
{
    const FaceCase& row = GetParam();
    const auto art = Tile(row.CellClasses, row.Jewel);
    Settle();
    const auto style = art->Resolved();
    // The art takes its stroke width from the bottom border, so that width must be above zero
    // while the border's colour stays transparent. The other borders lend only their colours and
    // must have no width.
    EXPECT_GT(style.BorderBottomWidth(), 0.0f) << row.Why << ": a tile without a stroke paints nothing";
    EXPECT_TRUE(Near(style.BorderBottomColor(), Color{}, 0.001f) || style.BorderBottomColor().A <= 0.001f)
        << row.Why << ": the stroke's border must not paint a line of its own";
    for (const float width : {style.BorderTopWidth(), style.BorderLeftWidth(), style.BorderRightWidth()})
        EXPECT_FLOAT_EQ(width, 0) << row.Why << ": role colours sit on borders that paint nothing";
    // The bottom border takes space too, so the top padding has to make up for it. With 6 below
    // and a 2 wide border, the top needs 8: the content then starts 8 from the top and ends 8 from
    // the bottom.
    EXPECT_FLOAT_EQ(style.PaddingTop(), style.PaddingBottom() + style.BorderBottomWidth())
        << row.Why << ": the content box sits in the middle of the tile";
    EXPECT_FLOAT_EQ(style.PaddingLeft(), style.PaddingRight()) << row.Why;
    for (const Color& role : {style.Color(), style.BorderTopColor(), style.BackgroundTintColor()})
        EXPECT_GT(role.A, 0.001f) << row.Why << ": ink, lit and cut all show";
    const auto box = art->ContentRect();
    EXPECT_GT(box.Width, 0.0f) << row.Why;
    // Catches side paddings that are equal to each other but not to the vertical insets. In a 64
    // cell, 8 above and below with 6 at each side passes the checks before this one, yet gives a
    // box of 52 by 48.
    EXPECT_NEAR(box.Width, box.Height, 0.01f) << row.Why << ": a square cell gives a square motif box";
}

// The shocked, hit and disclosed rows carry a jewel as well, because a tile keeps its jewel class
// whatever it turns out to hide; a jewel rule must not spoil those states.
INSTANTIATE_TEST_SUITE_P(
    Table, MinesSheetFaces,
    ::testing::Values(FaceCase{"closed", "", 0}, FaceCase{"closed jewel 3", "", 3},
                      FaceCase{"shocked", "is-shocked", 1}, FaceCase{"safe", "is-safe", 0},
                      FaceCase{"safe jewel 1", "is-safe", 1}, FaceCase{"safe jewel 2", "is-safe", 2},
                      FaceCase{"safe jewel 3", "is-safe", 3}, FaceCase{"hit", "is-hit", 2},
                      FaceCase{"disclosed", "is-revealed", 1}),
    TestNames::From(&FaceCase::Why));

// Compares each gem's ink with the closed tile's and with every later gem's, so four gems give six
// pairs and none is checked twice. All five tiles are added before the single Settle, as no colour
// is read until then.
TEST_F(MinesSheet, TheFourGemsAreFourStones)
{
    std::vector<std::shared_ptr<MinesTileArt>> gems;
    for (int jewel = 0; jewel < 4; ++jewel)
        gems.push_back(Tile("is-safe", jewel));
    const auto closed = Tile("", 0);
    Settle();
    for (std::size_t a = 0; a < gems.size(); ++a) {
        const Color ink = gems[a]->Resolved().Color();
        EXPECT_GT(ink.A, 0.99f) << "gem " << a << " is an opaque stone";
        EXPECT_FALSE(Near(ink, closed->Resolved().Color(), 0.05f))
            << "gem " << a << " is not the closed stud";
        for (std::size_t b = a + 1; b < gems.size(); ++b)
            EXPECT_FALSE(Near(ink, gems[b]->Resolved().Color(), 0.05f)) << "gems " << a << " and " << b;
    }
}

TEST_F(MinesSheet, TheHitMineOutshinesTheDisclosedOnes)
{
    // Both tiles have jewel 0, so the state class alone accounts for the differences. The halo's
    // strength is the alpha of the right border's colour, a border that itself has no width.
    const auto hit = Tile("is-hit", 0);
    const auto disclosed = Tile("is-revealed", 0);
    Settle();
    EXPECT_GT(hit->Resolved().BorderRightColor().A, disclosed->Resolved().BorderRightColor().A)
        << "a hotter halo";
    EXPECT_GT(hit->Resolved().BackgroundColor().R, disclosed->Resolved().BackgroundColor().R)
        << "a redder pit";
}

// Builds one wrap per level, where level 0 has no depth class and shows the base look. The class
// sits on the wrap, so the sheet has to reach the cabinet and its ink child through their
// ancestor.
TEST_F(MinesSheet, EachDepthLevelColoursTheMarqueeAnew)
{
    std::vector<Color> marquees;
    for (int level = 0; level <= 3; ++level) {
        auto wrap = std::make_shared<Element>();
        wrap->Style().SetFromText("width: 300px; height: 300px");
        if (level > 0) wrap->AddClass("is-deep-" + std::to_string(level));
        auto cabinet = std::make_shared<MinesCabinetArt>();
        cabinet->AddClass("mines-screen__cabinet");
        wrap->Insert(0, cabinet);
        panel.Root().Add(wrap);
        // Settled inside the loop because this level's values are read straight away.
        Settle();
        const auto style = cabinet->Resolved();
        const auto ink = cabinet->Ink().Resolved();
        EXPECT_GT(style.BorderBottomWidth(), 0.0f)
            << "level " << level << ": without a line width nothing shows";
        EXPECT_LE(style.BorderBottomColor().A, 0.001f) << "level " << level;
        EXPECT_GT(ink.BorderBottomWidth(), 0.0f) << "level " << level << ": a rim round the well";
        // The rim runs along both sides, so at a width of 300 it must stay under 150 for some well
        // to be left between them.
        EXPECT_LT(ink.BorderBottomWidth(), 0.5f * cabinet->Layout().Width)
            << "level " << level << ": a well inside it";
        // The ink child only carries extra style values for the cabinet to read. It must not be
        // displayed, yet its resolved colours and widths are still there to check.
        EXPECT_EQ(ink.Display(), Platform::Ui::Display::None) << "level " << level;
        EXPECT_NEAR(cabinet->Layout().Width, 300, 0.01f)
            << "level " << level << ": the cabinet fills board-wrap";
        marquees.push_back(ink.Color());
    }
    for (std::size_t a = 0; a < marquees.size(); ++a)
        for (std::size_t b = a + 1; b < marquees.size(); ++b)
            EXPECT_FALSE(Near(marquees[a], marquees[b], 0.02f)) << "levels " << a << " and " << b;
}

// Fire is never called: these are the style values and the size a blast would start from, read at
// rest.
TEST_F(MinesSheet, TheBlastKeepsAStrokeAndPaintsNoBorderOfItsOwn)
{
    auto host = std::make_shared<Element>();
    host->Style().SetFromText("width: 300px; height: 300px");
    auto blast = std::make_shared<MinesBlastArt>();
    blast->AddClass("mines-screen__blast");
    host->Add(blast);
    panel.Root().Add(host);
    Settle();
    const auto style = blast->Resolved();
    EXPECT_GT(style.BorderBottomWidth(), 0.0f);
    EXPECT_LE(style.BorderBottomColor().A, 0.001f);
    EXPECT_NEAR(blast->Layout().Width, 300, 0.01f) << "it covers its host";
    EXPECT_NEAR(blast->Layout().Height, 300, 0.01f);
    for (const Color& role : {style.Color(), style.BorderTopColor(), style.BackgroundTintColor()})
        EXPECT_GT(role.A, 0.5f) << "rings, core and shards all show";
}

// The chosen and the disabled control each differ from the plain one in a single respect, so a
// change in the gloss's alpha can be put down to that.
TEST_F(MinesSheet, TheGlossShinesOnAChosenControlAndDimsOnADisabledOne)
{
    const auto glossOf = [&](std::string_view hostClass, bool enabled) {
        auto host = std::make_shared<Platform::Ui::Button>();
        host->Style().SetFromText("width: 80px; height: 40px");
        ArtPanel::Dress(*host, hostClass);
        host->SetEnabled(enabled);
        // The panel's tree keeps the host alive after the lambda's own pointer is gone, so the
        // gloss can still be settled and read later.
        panel.Root().Add(host);
        return MinesControlGloss::In(host.get());
    };
    const auto plain = glossOf("", true);
    const auto chosen = glossOf("is-selected", true);
    const auto disabled = glossOf("", false);
    Settle();
    EXPECT_EQ(plain->Ink().Resolved().Display(), Platform::Ui::Display::None);
    EXPECT_NEAR(plain->Layout().Width, 80, 0.01f) << "the gloss covers its control";
    EXPECT_GT(plain->Ink().Resolved().BorderBottomWidth(), 0.0f) << "a top line";
    EXPECT_GT(chosen->Resolved().Color().A, plain->Resolved().Color().A);
    EXPECT_LT(disabled->Resolved().Color().A, plain->Resolved().Color().A);
}

} // namespace
} // namespace Casino::Games::Mines
