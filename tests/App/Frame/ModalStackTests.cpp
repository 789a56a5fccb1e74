/*
 * Checks the stack that gives the back key to the topmost open sheet. A sheet registers its root
 * element with a dismiss function, and Dismiss asks the newest entry that is still attached. The
 * result of Dismiss says whether the key was consumed, which is not the same as whether a sheet
 * closed. The stack is static and is reset by the FrameWorld in the fixture, while the fixture's
 * list records which sheets were asked and in what order.
 */
#include "App/Frame/FrameWorld.h"
#include "App/Frame/ModalStack.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::App {
namespace {

using Testing::FrameWorld;

// Each sheet closes itself when dismissed, and says so in the order it was asked.
class ModalStackTest : public ::testing::Test
{
protected:
    ModalStack::DismissFunction Closes(const std::shared_ptr<Platform::Ui::Element>& sheet)
    {
        // Captures the shared pointer by value, so a sheet registered with this function stays
        // alive at least as long as the function does.
        return [this, sheet] {
            asked.push_back(sheet->Name());
            sheet->RemoveFromHierarchy();
            // True tells the stack that the sheet has closed, so its entry can go.
            return true;
        };
    }

    FrameWorld world;
    std::vector<std::string> asked;
};

TEST_F(ModalStackTest, BackWithTwoSheetsClosesOnlyTheTopOneThenTheOther)
{
    auto lower = world.AddSheet("lower");
    auto upper = world.AddSheet("upper");
    ModalStack::Register(lower.get(), Closes(lower));
    ModalStack::Register(upper.get(), Closes(upper));

    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_EQ(asked, std::vector<std::string>{"upper"});
    EXPECT_TRUE(lower->IsAttached()) << "the sheet below stays open";
    EXPECT_EQ(ModalStack::Top(), lower.get());

    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_EQ(asked, (std::vector<std::string>{"upper", "lower"}));
    // False is returned only because no entry is left. The key was consumed on both earlier calls.
    EXPECT_FALSE(ModalStack::Dismiss()) << "an empty stack leaves the key to the back chain";
    EXPECT_EQ(ModalStack::Count(), 0u);
}

TEST_F(ModalStackTest, ASheetRemovedWithoutUnregisterIsSkippedAndDropped)
{
    auto lower = world.AddSheet("lower");
    auto gone = world.AddSheet("gone");
    ModalStack::Register(lower.get(), Closes(lower));
    ModalStack::Register(gone.get(), Closes(gone));
    // Only the tree changes here and the entry stays registered, so the stack has to notice by
    // itself that the sheet is detached.
    gone->RemoveFromHierarchy();

    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_EQ(asked, std::vector<std::string>{"lower"}) << "the key goes past the stale sheet";
    EXPECT_EQ(ModalStack::Count(), 0u);

    // A destroyed sheet is stale too: the stack never keeps a root alive.
    auto destroyed = world.AddSheet("destroyed");
    // Closes would not do here: its function holds a shared pointer, which would keep the sheet
    // alive and the weak pointer below from expiring.
    ModalStack::Register(destroyed.get(), [this] {
        asked.push_back("destroyed");
        return true;
    });
    std::weak_ptr<Platform::Ui::Element> watch = destroyed;
    destroyed->RemoveFromHierarchy();
    destroyed.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(ModalStack::Dismiss());
    // The one name in the list is "lower" from the first half of the test.
    EXPECT_TRUE(asked.size() == 1u) << "the destroyed sheet's function is never called";
}

TEST_F(ModalStackTest, AThrowingDismissLeavesTheStackAndStillConsumesTheKey)
{
    auto lower = world.AddSheet("lower");
    auto broken = world.AddSheet("broken");
    ModalStack::Register(lower.get(), Closes(lower));
    // The return type is spelled out because a body that only throws would be deduced as void.
    ModalStack::Register(broken.get(), []() -> bool { throw std::runtime_error("sheet exploded"); });
    Platform::LogCapture log;

    EXPECT_TRUE(ModalStack::Dismiss()) << "the key is consumed";
    EXPECT_TRUE(log.Contains("sheet exploded")) << "the failure is logged, not thrown";
    EXPECT_TRUE(asked.empty()) << "the sheet below is not asked on the same key";
    EXPECT_EQ(ModalStack::Top(), lower.get()) << "the throwing entry is gone";
}

TEST_F(ModalStackTest, ARefusingSheetStaysAndNothingBehindItReacts)
{
    auto lower = world.AddSheet("lower");
    auto mandatory = world.AddSheet("mandatory");
    ModalStack::Register(lower.get(), Closes(lower));
    int refusals = 0;
    // False means the sheet refuses to close. Its entry then stays on top, yet Dismiss returns
    // true, so the key goes neither to the lower sheet nor to the back chain.
    ModalStack::Register(mandatory.get(), [&refusals] {
        ++refusals;
        return false;
    });

    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ModalStack::Top(), mandatory.get());
}

TEST_F(ModalStackTest, UnregisterRemovesEveryEntryOfTheAnchorAndNullsAreIgnored)
{
    auto lower = world.AddSheet("lower");
    auto twice = world.AddSheet("twice");
    ModalStack::Register(lower.get(), Closes(lower));
    ModalStack::Register(twice.get(), Closes(twice));
    ModalStack::Register(twice.get(), Closes(twice));
    ModalStack::Register(nullptr, [] { return true; });
    ModalStack::Register(lower.get(), nullptr);
    // One entry for "lower", two for "twice" and none for the two calls with a null give 3.
    // Unregistering "twice" removes both of its entries at once and leaves 1.
    EXPECT_EQ(ModalStack::Count(), 3u) << "the same anchor twice makes two entries; nulls none";

    ModalStack::Unregister(nullptr);
    ModalStack::Unregister(twice.get());
    EXPECT_EQ(ModalStack::Count(), 1u);
    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_EQ(asked, std::vector<std::string>{"lower"});
}

TEST_F(ModalStackTest, ADismissThatUnregistersItselfOrOpensAnotherSheetKeepsTheStackWhole)
{
    auto first = world.AddSheet("first");
    auto second = world.AddSheet("second");
    ModalStack::Register(first.get(), [&] {
        // The entry removes itself while its own function is running, and another is pushed before
        // that function returns. The stack must therefore not drop whatever is on top afterwards,
        // or "second" would be lost.
        ModalStack::Unregister(first.get());
        first->RemoveFromHierarchy();
        // Closing one sheet opens the next (a chained prompt).
        world.Root().Add(second);
        ModalStack::Register(second.get(), Closes(second));
        return true;
    });

    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_EQ(ModalStack::Top(), second.get())
        << "the sheet opened by the dismiss is not removed with the first";
    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_EQ(asked, std::vector<std::string>{"second"});
}

} // namespace
} // namespace Casino::App
