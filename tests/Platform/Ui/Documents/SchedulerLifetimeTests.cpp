/*
 * Checks how items scheduled on an element follow that element through detaching, moving between
 * panels, destruction and callbacks that change the tree in the middle of a pass. The tests pass
 * millisecond values to Panel::Update by hand, so no real clock is involved, and compare the
 * recorded run times with the expected ones. The panel that currently holds the element runs its
 * items, while the shared_ptr owners of the element decide how long those items survive. Where
 * release matters, a callback captures a shared_ptr token and a weak_ptr shows when that callback
 * is gone.
 */
#include "Platform/Core/Log.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/PanelScheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::Ui {
namespace {

class SchedulerLifetime : public ::testing::Test
{
protected:
    SchedulerLifetime()
    {
        // Both members are initialised before this body runs, so element already exists; the
        // update at 0 then fixes the time that later deltas count from.
        panel.Root().Add(element);
        panel.Update(0);
    }

    Panel panel;
    std::shared_ptr<Element> element = std::make_shared<Element>();
};

TEST_F(SchedulerLifetime, ADetachedElementDoesNotRunAndResumesOnceWhenAttachedAgain)
{
    std::vector<int64_t> runs;
    std::vector<int64_t> deltas;
    auto item = element->Schedule()
                    .Execute([&](const TimerState& t) {
                        runs.push_back(t.NowMs);
                        deltas.push_back(t.DeltaMs);
                    })
                    .Every(100);
    panel.Update(10);
    element->RemoveFromHierarchy();
    for (int64_t now : {110, 210, 310, 410})
        panel.Update(now);
    EXPECT_EQ(runs, (std::vector<int64_t>{10})) << "never while detached";
    EXPECT_FALSE(panel.Scheduler().HasActive())
        << "a detached element's item must not keep the panel updating";
    EXPECT_TRUE(item.IsActive()) << "it waits, it is not lost";

    // Four periods went by while detached, yet the return gives a single run at 420 with a delta
    // of 420 - 10 = 410. The period restarts there: 430 is too early and 520 is exactly 100 later.
    panel.Root().Add(element);
    panel.Update(420);
    panel.Update(430);
    panel.Update(520);
    EXPECT_EQ(runs, (std::vector<int64_t>{10, 420, 520})) << "one run on return, no make-up runs";
    EXPECT_EQ(deltas, (std::vector<int64_t>{10, 410, 100}));
}

TEST_F(SchedulerLifetime, AnItemScheduledWhileDetachedStartsOnceAttached)
{
    auto loose = std::make_shared<Element>();
    panel.Update(100);
    std::vector<int64_t> runs;
    // The returned handle is dropped at once, and the item still waits with its element. Its delay
    // ends at 100 + 50 = 150, before the attach, so the first update after the attach runs it.
    loose->Schedule().Execute([&](const TimerState& t) { runs.push_back(t.NowMs); }).StartingIn(50);
    panel.Update(200);
    EXPECT_TRUE(runs.empty());

    panel.Root().Add(loose);
    EXPECT_TRUE(panel.Scheduler().HasActive()) << "the panel must update to adopt it";
    panel.Update(210);
    panel.Update(220);
    EXPECT_EQ(runs, (std::vector<int64_t>{210}));
}

TEST_F(SchedulerLifetime, TheStartDelayOfADetachedItemCountsFromTheLatestUpdate)
{
    auto loose = std::make_shared<Element>();
    panel.Update(100);
    std::vector<int64_t> runs;
    loose->Schedule().Execute([&](const TimerState& t) { runs.push_back(t.NowMs); }).StartingIn(50);
    // The item was scheduled before the element had a panel, yet it counts from the update at 100:
    // due at 150, so 149 is one short and 150 is enough.
    panel.Root().Add(loose);
    panel.Update(120);
    panel.Update(149);
    panel.Update(150);
    EXPECT_EQ(runs, (std::vector<int64_t>{150}));
}

TEST_F(SchedulerLifetime, AnElementMovedToAnotherPanelRunsThere)
{
    Panel other;
    other.Update(0);
    std::vector<int64_t> runs;
    element->Schedule().Execute([&](const TimerState& t) { runs.push_back(t.NowMs); }).Every(10);
    panel.Update(10);
    // There is no explicit removal first; adding to the second root has to take the element out of
    // the first panel. The last run at 10 carries over, so the item is overdue at 40 and next due
    // at 50.
    other.Root().Add(element);
    panel.Update(20);
    panel.Update(30);
    EXPECT_EQ(runs, (std::vector<int64_t>{10})) << "the old panel no longer runs it";
    other.Update(40);
    other.Update(50);
    EXPECT_EQ(runs, (std::vector<int64_t>{10, 40, 50}));
}

TEST_F(SchedulerLifetime, ADestroyedElementsItemIsDroppedAndReleased)
{
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    int runs = 0;
    auto item = element->Schedule().Execute([&runs, token] { ++runs; }).Every(10);
    // From here the copy inside the callback is the only owner, so watch expires exactly when the
    // callback is destroyed.
    token.reset();
    panel.Update(10);
    // The tree and the fixture each own the element, and both references must go before it dies.
    element->RemoveFromHierarchy();
    element.reset();
    // Checked before the next update: the handle reports the element's death immediately.
    EXPECT_FALSE(item.IsActive());
    panel.Update(20);
    panel.Update(30);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(watch.expired()) << "the callback goes with the element";
}

TEST_F(SchedulerLifetime, APausedItemWhoseHandlesAreGoneIsDroppedWithItsCallback)
{
    // A loop paused and replaced on every event, as a feed does once a second: each one left
    // behind holds its callback (and what it captured) for as long as the element lives.
    constexpr int kReplaced = 500;
    std::vector<std::weak_ptr<int>> captured;
    std::optional<ScheduledItem> loop;
    int runs = 0;
    for (int i = 0; i < kReplaced; ++i) {
        // Replacing loop further down drops the last handle to this paused item, so nobody could
        // resume it any more.
        if (loop) loop->Pause();
        auto held = std::make_shared<int>(i);
        captured.push_back(held);
        loop = element->Schedule().Execute([held, &runs] { ++runs; }).Every(100);
        panel.Update(10 * (i + 1));
    }
    // One more pass, at 5010, after the last replacement at 5000 and before the survivors are
    // counted.
    panel.Update(10 * (kReplaced + 1));
    int kept = 0;
    for (const auto& weak : captured)
        kept += weak.expired() ? 0 : 1;
    EXPECT_EQ(kept, 1) << "only the loop still held";
    EXPECT_TRUE(loop->IsActive());

    // Paused with its handle kept, an item waits to be resumed; unpaused without one, it runs on.
    loop->Pause();
    auto loose = std::make_shared<int>(0);
    std::weak_ptr<int> looseWatch = loose;
    int looseRuns = 0;
    (void)element->Schedule().Execute([loose, &looseRuns] { ++looseRuns; }).Every(100);
    loose.reset();
    for (int64_t now = 6000; now <= 6400; now += 100)
        panel.Update(now);
    EXPECT_FALSE(captured.back().expired());
    EXPECT_FALSE(looseWatch.expired());
    EXPECT_GE(looseRuns, 4);
    const int before = runs;
    loop->Resume();
    panel.Update(6500);
    panel.Update(6600);
    EXPECT_GT(runs, before);
}

TEST_F(SchedulerLifetime, AnItemWaitingForAttachIsDroppedWhenItsElementDies)
{
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    auto loose = std::make_shared<Element>();
    // No panel has ever held this element, yet an update of the fixture's panel is enough to
    // release the callback.
    auto item = loose->Schedule().Execute([token] {});
    token.reset();
    loose.reset();
    EXPECT_FALSE(item.IsActive());
    panel.Update(10);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerLifetime, ACallbackMayRemoveItsElementAndDestroyAnother)
{
    auto victim = std::make_shared<Element>();
    panel.Root().Add(victim);
    bool victimRan = false;
    int selfRuns = 0;
    // This item is scheduled before the victim's and both are due at 10, so the victim dies while
    // its own item is still waiting its turn in that pass.
    element->Schedule()
        .Execute([&] {
            ++selfRuns;
            // The fixture still owns element, so the repeating item survives, but detached: the
            // update at 20 must not run it.
            element->RemoveFromHierarchy();
            victim->RemoveFromHierarchy();
            victim.reset();
        })
        .Every(10);
    victim->Schedule().Execute([&] { victimRan = true; });
    panel.Update(10);
    panel.Update(20);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_FALSE(victimRan) << "its element died earlier in the same pass";
}

TEST_F(SchedulerLifetime, ACallbackMayAddAnElementAndScheduleOnIt)
{
    std::vector<int64_t> childRuns;
    element->Schedule().Execute([&] {
        auto child = std::make_shared<Element>();
        // After the callback returns, only the tree owns the child. Its item is scheduled during
        // the pass at 10 and therefore first runs at 20.
        element->Add(child);
        child->Schedule().Execute([&](const TimerState& t) { childRuns.push_back(t.NowMs); });
    });
    panel.Update(10);
    panel.Update(20);
    EXPECT_EQ(childRuns, (std::vector<int64_t>{20}));
}

TEST_F(SchedulerLifetime, ItemsOutliveTheirPanelAndRunInTheNextOne)
{
    std::vector<int64_t> runs;
    auto survivor = std::make_shared<Element>();
    {
        Panel first;
        first.Root().Add(survivor);
        survivor->Schedule().Execute([&](const TimerState& t) { runs.push_back(t.NowMs); }).Every(10);
        first.Update(10);
        // The local shared_ptr keeps the element and its item alive when the first panel is
        // destroyed at the end of this block.
        survivor->RemoveFromHierarchy();
    }
    panel.Root().Add(survivor);
    panel.Update(30);
    EXPECT_EQ(runs, (std::vector<int64_t>{10, 30}));
}

TEST_F(SchedulerLifetime, AnElementWithoutASharedOwnerCannotSchedule)
{
    LogCapture log;
    // An element that no shared_ptr owns cannot be tracked weakly, so Schedule logs advice and
    // hands back an item that is inactive but can still be chained.
    Element onStack;
    bool ran = false;
    auto item = onStack.Schedule().Execute([&] { ran = true; });
    panel.Update(10);
    EXPECT_FALSE(item.IsActive());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("std::make_shared"));
}

TEST_F(SchedulerLifetime, ACallbackThatUpdatesThePanelAgainDoesNotReenterThePass)
{
    int outer = 0;
    int inner = 0;
    element->Schedule().Execute([&] {
        ++outer;
        // This call arrives while the pass at 10 is still running and before the repeating item
        // has had its turn. A nested pass would run that item at 15, and the outer pass could then
        // run it again.
        panel.Update(15);
    });
    element->Schedule().Execute([&] { ++inner; }).Every(1);
    panel.Update(10);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1) << "the nested update must not run the repeating item a second time";
}

} // namespace
} // namespace Platform::Ui
