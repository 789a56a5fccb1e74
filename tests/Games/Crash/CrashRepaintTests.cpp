// The curve repaints on every 16 ms tick of the crash screen and the plane rides it: each asks for
// a repaint only when what it draws changed.
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlaneElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace Casino::Games::Crash {
namespace {

// One row of the curve's table: Before brings a fresh curve into its starting state, Act is the
// single step under test, and Repaints says whether that step alone should leave the curve dirty.
// Why doubles as the failure message and, through TestNames, as the test's name, so two rows need
// different texts.
struct CurveCase
{
    const char* Why;
    std::function<void(CrashCurveElement&)> Before;
    std::function<void(CrashCurveElement&)> Act;
    bool Repaints;
};

class CrashCurveRepaint : public ::testing::TestWithParam<CurveCase>
{
};

TEST_P(CrashCurveRepaint, AsksOnlyWhenTheCurveChanged)
{
    const CurveCase& row = GetParam();
    CrashCurveElement curve;
    row.Before(curve);
    // Before pushes points and may land the curve, which asks for repaints of its own. Without
    // this clear those would still be set at the check: the rows expecting false would fail, and
    // the rows expecting true would pass even if Act did nothing.
    curve.ClearRepaintDirty();
    row.Act(curve);
    EXPECT_EQ(curve.IsRepaintDirty(), row.Repaints) << row.Why;
}

// Leaves the head at 1000 ms, and the rows pick their times around it: 1016 is one 16 ms tick
// later, 900 is behind it.
const auto kRunning = [](CrashCurveElement& c) { c.Push(1000, 1.22); };
const auto kLanded = [](CrashCurveElement& c) {
    c.Push(1000, 1.22);
    // Lands exactly on the head, so what the kLanded rows then show comes from the landed state
    // and not from a head that still had to move.
    c.LandOn(1000, 1.22);
};

INSTANTIATE_TEST_SUITE_P(
    Table, CrashCurveRepaint,
    ::testing::Values(
        CurveCase{"a later push moves the head", kRunning, [](CrashCurveElement& c) { c.Push(1016, 1.22); },
                  true},
        CurveCase{"a push at the head's time", kRunning, [](CrashCurveElement& c) { c.Push(1000, 1.25); },
                  false},
        CurveCase{"an earlier push", kRunning, [](CrashCurveElement& c) { c.Push(900, 1.19); }, false},
        CurveCase{"a push after the landing", kLanded, [](CrashCurveElement& c) { c.Push(2000, 1.49); },
                  false},
        CurveCase{"a second landing", kLanded, [](CrashCurveElement& c) { c.LandOn(3000, 1.82); }, false},
        CurveCase{"the landing", kRunning, [](CrashCurveElement& c) { c.LandOn(1200, 1.27); }, true},
        CurveCase{"a reset", kLanded, [](CrashCurveElement& c) { c.Reset(); }, true},
        CurveCase{"a break", kRunning, [](CrashCurveElement& c) { c.Break(); }, true}),
    TestNames::From(&CurveCase::Why));

// The plane needs only two starting states, parked or flying, so a flag takes the place of the
// curve table's Before.
struct PlaneCase
{
    const char* Why;
    bool Flying;
    std::function<void(CrashPlaneElement&)> Act;
    bool Repaints;
};

class CrashPlaneRepaint : public ::testing::TestWithParam<PlaneCase>
{
};

TEST_P(CrashPlaneRepaint, AsksOnlyWhenWhatItDrawsChanged)
{
    const PlaneCase& row = GetParam();
    CrashPlaneElement plane;
    if (row.Flying) plane.Show();
    // Show on a parked plane asks for a repaint itself, as a row below expects, so the flag is
    // cleared before the step under test.
    plane.ClearRepaintDirty();
    row.Act(plane);
    EXPECT_EQ(plane.IsRepaintDirty(), row.Repaints) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashPlaneRepaint,
    ::testing::Values(
        PlaneCase{"a pose while parked", false,
                  [](CrashPlaneElement& p) {
                      p.SetPose({10, 20}, 15);
                  },
                  false},
        PlaneCase{"a pose while flying", true,
                  [](CrashPlaneElement& p) {
                      p.SetPose({10, 20}, 15);
                  },
                  true},
        PlaneCase{"the same pose again while flying", true,
                  [](CrashPlaneElement& p) {
                      p.SetPose({10, 20}, 15);
                      // Clears the request of the first pose, so only the identical second one is
                      // judged.
                      p.ClearRepaintDirty();
                      p.SetPose({10, 20}, 15);
                  },
                  false},
        PlaneCase{"a new heading alone", true,
                  [](CrashPlaneElement& p) {
                      p.SetPose({10, 20}, 15);
                      p.ClearRepaintDirty();
                      // The position stays at 10, 20 and only the heading goes from 15 to 20. A
                      // comparison that looked at the position alone would miss this change.
                      p.SetPose({10, 20}, 20);
                  },
                  true},
        PlaneCase{"showing a parked plane", false, [](CrashPlaneElement& p) { p.Show(); }, true},
        PlaneCase{"showing a flying plane", true, [](CrashPlaneElement& p) { p.Show(); }, false},
        PlaneCase{"hiding a flying plane", true, [](CrashPlaneElement& p) { p.Hide(); }, true},
        PlaneCase{"hiding a parked plane", false, [](CrashPlaneElement& p) { p.Hide(); }, false},
        PlaneCase{"the wake switched off", true, [](CrashPlaneElement& p) { p.SetWake(false); }, true},
        PlaneCase{"the wake left on", true, [](CrashPlaneElement& p) { p.SetWake(true); }, false}),
    TestNames::From(&PlaneCase::Why));

} // namespace
} // namespace Casino::Games::Crash
