/*
 * Checks at which Panel::Update calls a scheduled item runs, and which NowMs and DeltaMs its
 * callback receives. The table-driven part schedules one item at a fixed time, replays a list of
 * update times and compares the complete record of runs. The remaining tests cover cancelling,
 * pausing and rescheduling, partly from inside callbacks, and whether the panel still asks for
 * updates. Time moves only through the values given to Update, so a late frame shows up as a
 * larger delta and not as extra runs.
 */
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/PanelScheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace Platform::Ui {
namespace {

// Not zero, so that delays counted from zero instead of from the scheduling time would show: a
// delay of 100 is due at 1100, not already at 1016.
constexpr int64_t kScheduledAtMs = 1000;

struct TimedRun
{
    int64_t NowMs;
    int64_t DeltaMs;
    // Lets EXPECT_EQ compare whole vectors of runs.
    bool operator==(const TimedRun&) const = default;
};

struct TimingCase
{
    const char* Why;
    // Unset means StartingIn is not called at all; a negative value is passed on and has to act as
    // no delay.
    std::optional<int64_t> DelayMs;
    // Unset leaves the item a one-shot, whereas zero is a real period that repeats on every
    // update.
    std::optional<int64_t> PeriodMs;
    std::vector<int64_t> Updates;
    std::vector<TimedRun> Expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the reason for a failing
// case instead of its raw bytes.
void PrintTo(const TimingCase& c, std::ostream* out)
{
    *out << c.Why;
}

class SchedulerTiming : public ::testing::TestWithParam<TimingCase>
{
protected:
    SchedulerTiming()
    {
        panel.Root().Add(element);
        panel.Update(kScheduledAtMs);
    }

    Panel panel;
    std::shared_ptr<Element> element = std::make_shared<Element>();
};

TEST_P(SchedulerTiming, RunsAtTheExpectedUpdatesWithTheTimeSinceTheLastRun)
{
    const TimingCase& c = GetParam();
    std::vector<TimedRun> runs;
    auto item = element->Schedule().Execute([&](const TimerState& t) {
        // The start stays at the scheduling time for repeated runs too; only the delta is counted
        // from the previous run.
        EXPECT_EQ(t.StartMs, kScheduledAtMs);
        runs.push_back({t.NowMs, t.DeltaMs});
    });
    // The timing is set after Execute has returned, but no update lies in between, so the first
    // pass already sees the full settings.
    if (c.DelayMs) item.StartingIn(*c.DelayMs);
    if (c.PeriodMs) item.Every(*c.PeriodMs);
    for (int64_t now : c.Updates)
        panel.Update(now);
    EXPECT_EQ(runs, c.Expected) << c.Why;
    // Each list of updates reaches the single run of its one-shot, so only items with a period are
    // still active here.
    EXPECT_EQ(item.IsActive(), c.PeriodMs.has_value()) << c.Why;
}

// A first delta counts from 1000, later ones from the previous run. In the long-gap case 1500 -
// 1016 = 484, and the next run is due at 1500 + 100 = 1600, so 1599 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SchedulerTiming,
    ::testing::Values(
        TimingCase{"no delay: the next update, even one at the same time", {}, {}, {1000, 1016}, {{1000, 0}}},
        TimingCase{"no delay, once only", {}, {}, {1016, 1032, 1048}, {{1016, 16}}},
        TimingCase{"a delay holds the first run until it has passed",
                   100,
                   {},
                   {1016, 1099, 1100, 1200},
                   {{1100, 100}}},
        TimingCase{
            "a late frame gives the delayed run late, once", 100, {}, {1050, 1250, 1300}, {{1250, 250}}},
        TimingCase{"repeating: first on the next update, then at its period",
                   {},
                   100,
                   {1016, 1032, 1115, 1116, 1117, 1216},
                   {{1016, 16}, {1116, 100}, {1216, 100}}},
        TimingCase{"a long gap gives one run, never a catch-up burst, and the period restarts from it",
                   {},
                   100,
                   {1016, 1500, 1501, 1599, 1600},
                   {{1016, 16}, {1500, 484}, {1600, 100}}},
        TimingCase{"a start delay, then the period",
                   50,
                   100,
                   {1016, 1049, 1050, 1100, 1150, 1250},
                   {{1050, 50}, {1150, 100}, {1250, 100}}},
        TimingCase{"a zero period runs on every update, once each",
                   {},
                   0,
                   {1016, 1017, 1017},
                   {{1016, 16}, {1017, 1}, {1017, 0}}},
        TimingCase{"a negative delay is no delay", -50, {}, {1010}, {{1010, 10}}}),
    TestNames::From(&TimingCase::Why));

class SchedulerBehaviour : public ::testing::Test
{
protected:
    SchedulerBehaviour()
    {
        panel.Root().Add(element);
        panel.Update(0);
    }

    Panel panel;
    std::shared_ptr<Element> element = std::make_shared<Element>();
};

TEST_F(SchedulerBehaviour, AnItemScheduledFromACallbackWaitsForTheNextUpdate)
{
    std::vector<int64_t> inner;
    // The outer item is a one-shot, so the update at 20 runs only the inner one and records a
    // single time.
    element->Schedule().Execute(
        [&] { element->Schedule().Execute([&](const TimerState& t) { inner.push_back(t.NowMs); }); });
    panel.Update(10);
    EXPECT_TRUE(inner.empty());
    panel.Update(20);
    EXPECT_EQ(inner, (std::vector<int64_t>{20}));
}

TEST_F(SchedulerBehaviour, ACallbackCancelsItselfAndItsCallbackIsReleased)
{
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    int runs = 0;
    // Captured by reference while still empty; this works because Execute only stores the
    // callback, and the first update comes after the assignment.
    std::optional<ScheduledItem> self;
    self = element->Schedule()
               .Execute([&runs, &self, token] {
                   if (++runs == 2) self->Cancel();
               })
               .Every(10);
    token.reset();
    for (int64_t now = 10; now <= 100; now += 10)
        panel.Update(now);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(self->IsActive());
    // The handle is still held in self, so cancelling alone releases the callback.
    EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerBehaviour, ACallbackCancelsAnItemDueInTheSamePass)
{
    bool laterRan = false;
    std::optional<ScheduledItem> later;
    // Scheduled first, so it runs first and cancels an item that is already due in the same pass.
    element->Schedule().Execute([&] { later->Cancel(); });
    later = element->Schedule().Execute([&] { laterRan = true; });
    panel.Update(10);
    panel.Update(20);
    EXPECT_FALSE(laterRan);
}

TEST_F(SchedulerBehaviour, AOneShotCallbackMayMakeItselfRepeat)
{
    std::vector<int64_t> runs;
    std::optional<ScheduledItem> self;
    self = element->Schedule().Execute([&](const TimerState& t) {
        runs.push_back(t.NowMs);
        // Without this the item would be finished after its run at 10. The new period counts from
        // that run: 40 is too early, 60 is due, then 110.
        self->Every(50);
    });
    for (int64_t now : {10, 40, 60, 110})
        panel.Update(now);
    EXPECT_EQ(runs, (std::vector<int64_t>{10, 60, 110}));
}

TEST_F(SchedulerBehaviour, APausedItemSkipsUpdatesAndResumesWithOneRun)
{
    std::vector<TimedRun> runs;
    auto item = element->Schedule()
                    .Execute([&](const TimerState& t) {
                        runs.push_back({t.NowMs, t.DeltaMs});
                    })
                    .Every(100);
    panel.Update(16);
    item.Pause();
    EXPECT_FALSE(item.IsActive());
    EXPECT_FALSE(panel.Scheduler().HasActive()) << "a paused item must not keep the panel updating";
    panel.Update(116);
    panel.Update(216);
    // Must be false beforehand, or the check after Resume would prove nothing.
    ASSERT_FALSE(panel.NeedsUpdate());
    item.Resume();
    EXPECT_TRUE(item.IsActive());
    EXPECT_TRUE(panel.NeedsUpdate());
    // The last run was at 16, so the item is overdue and runs once with a delta of 250 - 16 = 234.
    // The next is due at 350, so 300 gives nothing.
    panel.Update(250);
    panel.Update(300);
    panel.Update(350);
    EXPECT_EQ(runs, (std::vector<TimedRun>{{16, 16}, {250, 234}, {350, 100}}));
}

TEST_F(SchedulerBehaviour, SchedulingOnAnAttachedElementAsksForAnUpdate)
{
    panel.Update(5);
    ASSERT_FALSE(panel.NeedsUpdate());
    element->Schedule().Execute([] {});
    EXPECT_TRUE(panel.NeedsUpdate());
    EXPECT_TRUE(panel.Scheduler().HasActive());
    panel.Update(10);
    EXPECT_FALSE(panel.Scheduler().HasActive()) << "a one-shot is done after its run";
}

TEST_F(SchedulerBehaviour, TheNoArgumentOverloadRuns)
{
    int runs = 0;
    element->Schedule().Execute([&] { ++runs; }).Every(10);
    // The update at 15 falls inside the period that began at 10, so four updates give three runs.
    for (int64_t now : {10, 15, 20, 30})
        panel.Update(now);
    EXPECT_EQ(runs, 3);
}

} // namespace
} // namespace Platform::Ui
