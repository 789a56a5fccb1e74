/*
 * Exercises HistoryStrip on a small hand-built strip: binding by name, pushing pills of each kind,
 * trimming to capacity, clearing and the loading mark. The fixture builds the elements first and
 * each case then binds a strip to them, so results are read from the tree and not only from the
 * strip object. New pills go in at the front, which is why index 0 is always the latest push.
 * Parameterized rows pin the bounds at which a multiplier changes its class and the ways in which
 * a bind can find nothing.
 */
#include "GameKit/Framework/HistoryStrip.h"

#include "FrameworkTestKit.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

// A strip as the standard layout has it: a caption, the pills' holder and the empty line.
class HistoryStripTest : public ::testing::Test
{
protected:
    HistoryStripTest()
    {
        // The tree has to be complete before a case calls Bind, which looks the elements up by
        // name.
        strip = Add(world.Root(), "history-strip");
        caption = Add<Label>(*strip, "");
        caption->SetText("LAST");
        items = Add(*strip, "history-strip-items");
        empty = Add<Label>(*strip, "history-strip-empty");
    }

    template <typename T = Element> std::shared_ptr<T> Add(Element& parent, std::string_view name)
    {
        auto e = std::make_shared<T>();
        e->SetName(std::string(name));
        parent.Add(e);
        return e;
    }

    // The pills' labels, first (newest) first.
    static std::vector<std::string> Labels(const Element& holder)
    {
        // Only children with the item class count, so the caption and empty line are skipped when
        // they share an element with the pills. A pill's text is in its first child.
        std::vector<std::string> labels;
        for (const auto& child : holder.Children())
            if (child->HasClass(HistoryStrip::kItemClass))
                labels.push_back(static_cast<const Label&>(*child->ChildAt(0)).Text());
        return labels;
    }
    // Whether the empty line is displayed once the panel has restyled.
    [[nodiscard]] bool EmptyShown()
    {
        // Display is a resolved style, so the panel must run an update before it reflects the last
        // push or clear. Note that this also moves the clock on.
        world.Advance(1);
        return empty->Resolved().Display() == Platform::Ui::Display::Flex;
    }

    Testing::PanelWorld world;
    // Held here as well as in the tree, so an element a case takes out of the hierarchy stays
    // valid.
    std::shared_ptr<Element> strip, items;
    std::shared_ptr<Label> caption, empty;
};

TEST_F(HistoryStripTest, KeepsTheNewestPillsUpToItsCapacity)
{
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    ASSERT_TRUE(history.IsPresent());
    EXPECT_EQ(history.Capacity(), HistoryStrip::kDefaultCapacity);
    // With room for three, pushing #1 to #5 drops #1 at the fourth push and #2 at the fifth.
    history.SetCapacity(3);
    for (int i = 1; i <= 5; ++i)
        history.PushNeutral("#" + std::to_string(i));
    EXPECT_EQ(Labels(*items), (std::vector<std::string>{"#5", "#4", "#3"})) << "newest first, oldest trimmed";
    // The three are the caption, the holder and the empty line; a pill added to the strip itself
    // would raise the count.
    EXPECT_EQ(strip->ChildCount(), 3u) << "the pills go into the -items holder";
}

TEST_F(HistoryStripTest, ACapacityBelowOneKeepsOnePillAndTrimsAtOnce)
{
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    history.PushNeutral("a");
    history.PushNeutral("b");
    // Zero is raised to 1 and applied without waiting for a push: a, the older pill, goes and b
    // stays.
    history.SetCapacity(0);
    EXPECT_EQ(history.Capacity(), 1);
    EXPECT_EQ(Labels(*items), (std::vector<std::string>{"b"}));
    // A negative capacity also ends up as 1, so pushing c pushes b out.
    history.SetCapacity(-4);
    history.PushNeutral("c");
    EXPECT_EQ(Labels(*items), (std::vector<std::string>{"c"}));
}

// A multiplier with the label it must print and the single heat class it must carry.
struct TierCase
{
    std::string_view Why;
    std::string_view Multiplier;
    std::string_view Label;
    std::string_view TierClass;
};

class HistoryStripTiers : public HistoryStripTest, public ::testing::WithParamInterface<TierCase>
{
};

TEST_P(HistoryStripTiers, AMultiplierPillCarriesItsHeat)
{
    const TierCase& row = GetParam();
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    history.PushMultiplier(Decimal::Parse(row.Multiplier));
    Element& pill = *items->ChildAt(0);
    EXPECT_EQ(Labels(*items), (std::vector<std::string>{std::string(row.Label)}));
    // Comparing HasClass with the expected match checks both directions: the right class is there
    // and the other three are not.
    for (std::string_view tier : {"mult--low", "mult--mid", "mult--high", "mult--max"})
        EXPECT_EQ(pill.HasClass(tier), tier == row.TierClass) << tier;
    EXPECT_TRUE(pill.Children()[0]->HasClass(HistoryStrip::kItemLabelClass));
    EXPECT_EQ(pill.Picking(), Platform::Ui::PickingMode::Ignore);
}

// The rows sit on the bounds: 20 and up is max, 5 up to just below 20 is high, 1.5 is already mid,
// and 1.234 is still low. Labels keep two places, so 1.234 prints as 1.23x.
INSTANTIATE_TEST_SUITE_P(Cases, HistoryStripTiers,
                         ::testing::Values(TierCase{"25 is max", "25", "25.00x", "mult--max"},
                                           TierCase{"20 is max already", "20", "20.00x", "mult--max"},
                                           TierCase{"just under 20 is high", "19.99", "19.99x", "mult--high"},
                                           TierCase{"5 is high", "5", "5.00x", "mult--high"},
                                           TierCase{"1.5 is mid", "1.5", "1.50x", "mult--mid"},
                                           TierCase{"a bust is low", "0", "0.00x", "mult--low"},
                                           TierCase{"two places in the label", "1.234", "1.23x",
                                                    "mult--low"}),
                         TestNames::From(&TierCase::Why));

TEST_F(HistoryStripTest, VerdictPillsAreMarkedWonOrLost)
{
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    history.PushVerdict("WIN", true);
    history.PushVerdict("LOSS", false);
    history.PushNeutral("7");
    // Indexes run against the push order: the neutral pill came last and is at 0, the won one came
    // first and is at 2.
    Element& neutral = *items->ChildAt(0);
    Element& lost = *items->ChildAt(1);
    Element& won = *items->ChildAt(2);
    EXPECT_TRUE(won.HasClass(HistoryStrip::kWonClass));
    EXPECT_FALSE(won.HasClass(HistoryStrip::kLostClass));
    EXPECT_TRUE(lost.HasClass(HistoryStrip::kLostClass));
    EXPECT_FALSE(lost.HasClass(HistoryStrip::kWonClass));
    EXPECT_FALSE(neutral.HasClass(HistoryStrip::kWonClass) || neutral.HasClass(HistoryStrip::kLostClass));
}

// A paid multiplier and the class it must give a pill whose label the caller chose.
struct TagCase
{
    std::string_view Why;
    std::string_view Paid;
    // The one class of the six the pill carries.
    std::string_view Tag;
};

class HistoryStripTags : public HistoryStripTest, public ::testing::WithParamInterface<TagCase>
{
};

TEST_P(HistoryStripTags, ATaggedPillCarriesItsHeatAboveOneElseWonOrLost)
{
    const TagCase& row = GetParam();
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    history.PushTagged("R", Decimal::Parse(row.Paid));
    ASSERT_EQ(Labels(*items), std::vector<std::string>{"R"}) << "the caller's label, not the multiplier";
    Element& pill = *items->ChildAt(0);
    // Heat and verdict classes are checked together because a tagged pill carries one or the
    // other, never both.
    for (std::string_view tag : {"mult--low", "mult--mid", "mult--high", "mult--max",
                                 "history-strip__item--won", "history-strip__item--lost"})
        EXPECT_EQ(pill.HasClass(tag), tag == row.Tag) << tag;
    EXPECT_TRUE(pill.Children()[0]->HasClass(HistoryStrip::kItemLabelClass));
    EXPECT_EQ(pill.Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_TRUE(pill.HasClass(HistoryStrip::kEnteringClass));
}

// Above 1 the pill takes its heat, so 1.01 is low. From just over 0 up to and including 1 it is
// marked won, and 0 or less is lost. A plain multiplier pill differs: there 0 takes the low heat.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryStripTags,
    ::testing::Values(TagCase{"25 is max", "25", "mult--max"}, TagCase{"5 is high", "5", "mult--high"},
                      TagCase{"2.50 is mid", "2.50", "mult--mid"},
                      TagCase{"just over 1 takes the low heat", "1.01", "mult--low"},
                      TagCase{"the stake back is won", "1.00", "history-strip__item--won"},
                      TagCase{"a part back is won", "0.5", "history-strip__item--won"},
                      TagCase{"nothing back is lost", "0", "history-strip__item--lost"},
                      TagCase{"a negative reads lost", "-1", "history-strip__item--lost"}),
    TestNames::From(&TagCase::Why));

TEST_F(HistoryStripTest, APillEntersOnTheNextTick)
{
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    // Sets the clock to a known start, so that the entry step is measured from 0.
    world.At(0);
    history.PushNeutral("x");
    Element& pill = *items->ChildAt(0);
    EXPECT_TRUE(pill.HasClass(HistoryStrip::kEnteringClass)) << "starts from the entry state";
    // The entering class must be off once one entry step has passed; until then the pill keeps its
    // starting look.
    world.At(HistoryStrip::kEntryStepMs);
    EXPECT_FALSE(pill.HasClass(HistoryStrip::kEnteringClass));
}

TEST_F(HistoryStripTest, TheEmptyLineShowsOnlyWithoutPills)
{
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    EXPECT_TRUE(EmptyShown()) << "a fresh strip is empty";
    history.PushNeutral("x");
    EXPECT_FALSE(EmptyShown());
    history.Clear();
    EXPECT_TRUE(EmptyShown());
    // Clear takes the pills out of the tree; it does not just hide them.
    EXPECT_EQ(items->ChildCount(), 0u);
}

TEST_F(HistoryStripTest, WithoutAnItemsHolderThePillsShareTheStripWithItsOwnChildren)
{
    // A hand-authored strip: caption and empty line beside the pills in one element.
    items->RemoveFromHierarchy();
    // Bind comes after the holder's removal, so it finds none and falls back to putting the pills
    // in the strip itself.
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    ASSERT_TRUE(history.IsPresent());
    history.SetCapacity(2);
    for (std::string_view label : {"a", "b", "c"})
        history.PushNeutral(label);
    // The capacity of 2 counts pills alone. If the caption and empty line counted too, no room
    // would be left for c and b.
    EXPECT_EQ(Labels(*strip), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(caption->Parent(), strip.get()) << "trimming takes pills, never the caption";
    EXPECT_EQ(empty->Parent(), strip.get());
    EXPECT_FALSE(EmptyShown());
    history.Clear();
    // The caption and empty line are still children here, but the helper lists pills only.
    EXPECT_EQ(Labels(*strip), std::vector<std::string>{});
    EXPECT_EQ(empty->Parent(), strip.get()) << "clearing keeps the empty line";
    EXPECT_TRUE(EmptyShown());
}

TEST_F(HistoryStripTest, LoadingMarksTheRoot)
{
    auto history = HistoryStrip::Bind(&world.Root(), nullptr, "history-strip");
    history.SetLoading(true);
    // The mark goes on the strip element itself, not on the pills' holder.
    EXPECT_TRUE(strip->HasClass(HistoryStrip::kLoadingClass));
    history.SetLoading(false);
    EXPECT_FALSE(strip->HasClass(HistoryStrip::kLoadingClass));
}

// A way for Bind to find nothing: either there is no panel root, or the root has no element of the
// asked name.
struct AbsentCase
{
    std::string_view Why;
    bool WithRoot;
    std::string_view Name;
};

class HistoryStripAbsent : public HistoryStripTest, public ::testing::WithParamInterface<AbsentCase>
{
};

TEST_P(HistoryStripAbsent, IsNotPresentAndIgnoresEveryPush)
{
    const AbsentCase& row = GetParam();
    auto history = HistoryStrip::Bind(row.WithRoot ? &world.Root() : nullptr, nullptr, row.Name);
    EXPECT_FALSE(history.IsPresent());
    // Callers need not check for presence first, so each of these calls must do nothing on an
    // unbound strip.
    history.PushMultiplier(Decimal(3));
    history.PushVerdict("WIN", true);
    history.PushNeutral("x");
    history.PushTagged("D", Decimal(3));
    history.SetLoading(true);
    history.Clear();
    // The fixture's real strip exists in both rows, so a call that reached it by mistake would
    // show up here.
    EXPECT_EQ(items->ChildCount(), 0u);
    EXPECT_FALSE(strip->HasClass(HistoryStrip::kLoadingClass));
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryStripAbsent,
                         ::testing::Values(AbsentCase{"no panel root", false, "history-strip"},
                                           AbsentCase{"no element of that name", true, "other-strip"}),
                         TestNames::From(&AbsentCase::Why));

} // namespace
} // namespace Casino::Client::Framework
