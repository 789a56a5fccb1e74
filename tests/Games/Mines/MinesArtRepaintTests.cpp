// When the four Mines art elements ask to be repainted: on a new size and a new resolution of
// their style, and not on an update where nothing changed.
#include "Games/Mines/MinesBlastArt.h"
#include "Games/Mines/MinesCabinetArt.h"
#include "Games/Mines/MinesControlGloss.h"
#include "Games/Mines/MinesTileArt.h"
#include "MinesArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Casino::Games::Mines {
namespace {

using namespace ArtTest;
using Platform::Ui::Element;

// The box is fixed at 120 by 80, with a bottom border width for the art to read as its stroke.
// `.recoloured` stands after `.art`, so at equal specificity its colour wins and nothing else
// changes.
constexpr std::string_view kSheet = R"(
.art { position: absolute; left: 0; top: 0; width: 120px; height: 80px; border-width: 0;
  border-bottom-width: 2px; color: #ffffff; }
.recoloured { color: #ff0000; }
)";

struct KindCase
{
    const char* Why;
    // A factory and not an element: the table is built once at registration, while each test needs
    // an element no other test has touched.
    std::function<std::shared_ptr<Element>()> Make;
};

class MinesArtRepaint : public ::testing::TestWithParam<KindCase>
{
protected:
    void SetUp() override
    {
        art = GetParam().Make();
        art->AddClass("art");
        world.panel.Root().Add(art);
        world.Settle();
        // Cleared last, because mounting and the first layout may themselves ask for a repaint,
        // which would hide what the test's own change does.
        art->ClearRepaintDirty();
    }
    ArtPanel world{kSheet};
    std::shared_ptr<Element> art;
};

TEST_P(MinesArtRepaint, AnUpdateWhereNothingChangedRepaintsNothing)
{
    world.Advance(16);
    world.Advance(16);
    EXPECT_FALSE(art->IsRepaintDirty()) << GetParam().Why;
}

TEST_P(MinesArtRepaint, ANewSizeRepaints)
{
    art->Style().SetFromText("width: 90px");
    world.Settle();
    // Confirms that the inline width beat the sheet's 120px and reached the layout before the flag
    // is judged.
    EXPECT_NEAR(art->Layout().Width, 90, 0.01f);
    EXPECT_TRUE(art->IsRepaintDirty()) << GetParam().Why;
}

TEST_P(MinesArtRepaint, ANewStyleRepaints)
{
    // Only the colour changes and the box stays 120 by 80, so a repaint here cannot be owed to a
    // new size.
    art->AddClass("recoloured");
    world.Settle();
    EXPECT_TRUE(art->IsRepaintDirty()) << GetParam().Why;
}

TEST_P(MinesArtRepaint, ItLetsThePointerThrough)
{
    EXPECT_EQ(art->Picking(), Platform::Ui::PickingMode::Ignore) << GetParam().Why;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MinesArtRepaint,
    ::testing::Values(KindCase{"tile", [] { return std::make_shared<MinesTileArt>(); }},
                      KindCase{"cabinet", [] { return std::make_shared<MinesCabinetArt>(); }},
                      KindCase{"blast", [] { return std::make_shared<MinesBlastArt>(); }},
                      KindCase{"gloss", [] { return std::make_shared<MinesControlGloss>(); }}),
    TestNames::From(&KindCase::Why));

} // namespace
} // namespace Casino::Games::Mines
