/*
 * Drives a result banner over a small panel and reads back what it left on the elements: the word
 * and signed amount, the kind and shown classes, and the icon's recorded stroke. The world is
 * built first, so the named elements already hang in the panel when the banner is constructed over
 * its root with a class prefix. Show and Hide then change those same elements, which the world
 * keeps hold of for the checks. One case leaves the elements out to pin down what Show does
 * without them.
 */
#include "GameKit/RoundCards/ResultBanner.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Games::RoundCards {
namespace {

using Platform::Decimal;
using Platform::Ui::DrawKind;
using Platform::Ui::Label;

// The four banner elements under one root, the icon 40 x 20 and stroked in the text colour.
struct BannerWorld
{
    // The box is wider than it is high so that a centred square differs from the whole box. The
    // tint is fully transparent and the text colour opaque red, so a red stroke can only have come
    // from the text colour.
    Testing::PaintWorld World{"#result-icon { width: 40px; height: 20px; color: #ff0000; "
                              "background-tint-color: rgba(0, 0, 0, 0); }"};
    std::shared_ptr<Platform::Ui::Element> Root = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Platform::Ui::Element> Icon = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Label> Word = std::make_shared<Label>();
    std::shared_ptr<Label> Amount = std::make_shared<Label>();

    BannerWorld()
    {
        Root->SetName("result");
        Icon->SetName("result-icon");
        Word->SetName("result-label");
        Amount->SetName("result-amount");
        // The labels are cast because a braced list in a range-for needs one element type.
        for (const auto& child : {Icon, std::static_pointer_cast<Platform::Ui::Element>(Word),
                                  std::static_pointer_cast<Platform::Ui::Element>(Amount)})
            Root->Add(child);
        World.Add(Root);
        World.Update(0);
    }
};

struct ShowRow
{
    // Names the case in the test output through TestNames::From.
    const char* Why;
    ResultBanner::Kind Kind;
    const char* AmountText;
    const char* KindClass;
};

class ResultBannerShow : public ::testing::TestWithParam<ShowRow>
{
};

// A win is shown first, so a kind class that Show failed to remove would make the count 2 on the
// lost and push rows.
TEST_P(ResultBannerShow, WritesTheSignedAmountAndOneKindClass)
{
    const ShowRow& row = GetParam();
    BannerWorld world;
    ResultBanner banner(&world.World.panel.Root(), "dt");
    banner.Show(ResultBanner::Kind::Won, "WON", Decimal(5));
    banner.Show(row.Kind, "WORD", Decimal(950));
    EXPECT_EQ(world.Word->Text(), "WORD");
    EXPECT_EQ(world.Amount->Text(), row.AmountText);
    int kindClasses = 0;
    for (const std::string& name : world.Root->Classes())
        kindClasses += name.starts_with("dt__result--") ? 1 : 0;
    EXPECT_EQ(kindClasses, 1);
    EXPECT_TRUE(world.Root->HasClass(row.KindClass));
    EXPECT_TRUE(world.Root->HasClass(ResultBanner::kShownClass));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultBannerShow,
    ::testing::Values(ShowRow{"a win adds", ResultBanner::Kind::Won, "+\u20b9950.00", "dt__result--won"},
                      ShowRow{"a loss takes away with a true minus", ResultBanner::Kind::Lost,
                              "\u2212\u20b9950.00", "dt__result--lost"},
                      ShowRow{"a push still reads plus", ResultBanner::Kind::Push, "+\u20b9950.00",
                              "dt__result--push"}),
    TestNames::From(&ShowRow::Why));

// The first callback answers true and the other two are null; the currency sign gives way to the
// CREDITS suffix while the plus of a win stays.
TEST(ResultBanner, WritesTheAmountAsItsContextDoes)
{
    BannerWorld world;
    ResultBanner banner(&world.World.panel.Root(), "ab",
                        Client::Feel::AmountTexts([] { return true; }, nullptr, nullptr));
    banner.Show(ResultBanner::Kind::Won, "WON", Decimal(950));
    EXPECT_EQ(world.Amount->Text(), "+950.00 CREDITS") << "the context's demo credits";
}

TEST(ResultBanner, HideKeepsTheTextAndTheKind)
{
    BannerWorld world;
    ResultBanner banner(&world.World.panel.Root(), "ab");
    banner.Show(ResultBanner::Kind::Lost, "LOST", Decimal(100));
    banner.Hide();
    EXPECT_FALSE(world.Root->HasClass(ResultBanner::kShownClass));
    EXPECT_TRUE(world.Root->HasClass("ab__result--lost"));
    EXPECT_EQ(world.Word->Text(), "LOST");
}

// Won is shown because LastKind must still answer Push: a stored kind would be visible as a
// difference.
TEST(ResultBanner, WithoutARootShowDoesNothing)
{
    Testing::PaintWorld world("");
    ResultBanner banner(&world.panel.Root(), "dt");
    banner.Show(ResultBanner::Kind::Won, "WON", Decimal(1));
    EXPECT_EQ(banner.LastKind(), ResultBanner::Kind::Push) << "the kind is not stored either";
}

TEST(ResultBanner, TheIconDrawsInTheCentredSquareWithATwelfthStroke)
{
    BannerWorld world;
    ResultBanner banner(&world.World.panel.Root(), "dt");
    banner.Show(ResultBanner::Kind::Won, "WON", Decimal(1));
    const auto list = Testing::PaintWorld::Record(*world.Icon);
    // An assert, since the first command is indexed next.
    ASSERT_EQ(list.Commands.size(), 1U);
    const auto& stroke = list.Commands[0];
    EXPECT_EQ(stroke.Kind, DrawKind::Stroke);
    EXPECT_FLOAT_EQ(stroke.State.LineWidth, 20.0f / 12.0f);
    // The check mark starts at (0.2, 0.54) of the 20 x 20 square centred in 40 x 20.
    ASSERT_EQ(stroke.Path.size(), 3U);
    EXPECT_FLOAT_EQ(stroke.Path[0].P0.X, 10.0f + 0.2f * 20.0f);
    EXPECT_FLOAT_EQ(stroke.Path[0].P0.Y, 0.54f * 20.0f);
    EXPECT_EQ(stroke.State.StrokeColor, (Platform::Ui::Color{1, 0, 0, 1}));

    banner.Show(ResultBanner::Kind::Lost, "LOST", Decimal(1));
    EXPECT_EQ(Testing::PaintWorld::Record(*world.Icon).Commands.at(0).Path.size(), 4U)
        << "two strokes of a cross";
}

} // namespace
} // namespace Casino::Games::RoundCards
