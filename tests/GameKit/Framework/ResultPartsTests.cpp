/*
 * Checks how the result banner and the multiplier readout find their elements in a screen's tree,
 * and which style class a verdict gives. The tests build the screen chrome on a small panel, bind
 * the parts by name and compare what they hold with a direct query of the same tree. The chrome
 * must come before the binding, since the lookups happen when a part is bound. Child names derive
 * from the root's name plus a suffix, so "mult" leads to "mult-value".
 */
#include "GameKit/Framework/MultiplierReadout.h"
#include "GameKit/Framework/ResultBanner.h"

#include "FrameworkTestKit.h"
#include "GameKit/Framework/GameScreenChrome.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

// The parent shares ownership of the label, so a caller may ignore the returned pointer and the
// label still stays in the tree.
std::shared_ptr<Label> AddLabel(Element& parent, std::string_view name)
{
    auto label = std::make_shared<Label>();
    label->SetName(std::string(name));
    parent.Add(label);
    return label;
}

class ResultPartsTest : public ::testing::Test
{
protected:
    Testing::PanelWorld world;
};

// The readout is bound first because the banner takes it as a collaborator and must hand back that
// same object. A freshly bound banner has no verdict yet, and a missing config is filled in, so
// callers can read its texts without a null check.
TEST_F(ResultPartsTest, TheBannerBindsItsChildrenAndCollaborators)
{
    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), nullptr);
    auto readout = MultiplierReadout::Bind(&world.Root(), "mult", "game-status");
    auto banner = ResultBanner::Bind(&world.Root(), nullptr, nullptr, nullptr, readout, parts.LossWash.get(),
                                     "result-banner");
    EXPECT_EQ(banner->Root().get(), world.Root().Q("result-banner"));
    EXPECT_EQ(banner->Icon().get(), world.Root().Q("result-banner-icon"));
    EXPECT_EQ(banner->VerdictLabel().get(), world.Root().Q("result-banner-verdict"));
    EXPECT_EQ(banner->Detail().get(), world.Root().Q("result-banner-detail"));
    EXPECT_EQ(banner->Amount().get(), world.Root().Q("result-banner-amount"));
    EXPECT_EQ(banner->LossWash(), parts.LossWash);
    EXPECT_EQ(banner->Readout(), readout);
    EXPECT_EQ(banner->Verdict(), ResultVerdict::None);
    EXPECT_EQ(banner->PushVerdict, "STAKE RETURNED");
    ASSERT_TRUE(banner->Config());
    EXPECT_EQ(banner->Config()->PayoutLabel, "Potential payout") << "a null config becomes the default";
}

TEST_F(ResultPartsTest, WithoutItsRootTheBannerLooksUpNoChildren)
{
    // Children of the banner's names elsewhere in the tree belong to someone else.
    AddLabel(world.Root(), "result-banner-verdict");
    auto banner =
        ResultBanner::Bind(&world.Root(), nullptr, nullptr, nullptr, nullptr, nullptr, "result-banner");
    EXPECT_EQ(banner->Root(), nullptr);
    EXPECT_EQ(banner->VerdictLabel(), nullptr);
}

// Class is the modifier expected for the verdict; an empty one means that no class applies.
struct VerdictClassCase
{
    std::string_view Why;
    ResultVerdict Verdict;
    std::string_view Class;
};

class ResultBannerClasses : public ::testing::TestWithParam<VerdictClassCase>
{
};

TEST_P(ResultBannerClasses, FollowTheVerdict)
{
    EXPECT_EQ(ResultBanner::ClassOf(GetParam().Verdict), GetParam().Class);
}

// The value 9 is cast in to stand outside the named verdicts. ClassOf must fall through to an
// empty class for it, just as it does for None.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultBannerClasses,
    ::testing::Values(VerdictClassCase{"won", ResultVerdict::Won, "result-banner--won"},
                      VerdictClassCase{"lost", ResultVerdict::Lost, "result-banner--lost"},
                      VerdictClassCase{"push", ResultVerdict::Push, "result-banner--push"},
                      VerdictClassCase{"none has none", ResultVerdict::None, ""},
                      VerdictClassCase{"out of range has none", static_cast<ResultVerdict>(9), ""}),
    TestNames::From(&VerdictClassCase::Why));

// Both readouts bind to the same tree, where the first finds its status element. The second gets
// no status name and must leave Status null without trying a default, while its value label is
// still found.
TEST_F(ResultPartsTest, TheReadoutLooksUpItsStatusOnlyWhenNamed)
{
    (void)GameScreenChrome::Build(&world.Root(), nullptr);
    auto named = MultiplierReadout::Bind(&world.Root(), "mult", "game-status");
    EXPECT_EQ(named->Root().get(), world.Root().Q("mult"));
    EXPECT_EQ(named->Value().get(), world.Root().Q("mult-value"));
    EXPECT_EQ(named->Status().get(), world.Root().Q("game-status"));
    EXPECT_EQ(named->Tier(), Feel::HeatTier::Low);

    auto unnamed = MultiplierReadout::Bind(&world.Root(), "mult", std::nullopt);
    EXPECT_NE(unnamed->Value(), nullptr);
    EXPECT_EQ(unnamed->Status(), nullptr);
}

} // namespace
} // namespace Casino::Client::Framework
