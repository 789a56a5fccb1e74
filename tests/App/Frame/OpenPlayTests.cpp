/*
 * Checks the marker that remembers a game reported with an open bet. A report counts for less than
 * 300 s and is then ignored, a new one restarts the time, and only a close with the same slug
 * clears it early.
 */
#include "App/Frame/FrameWorld.h"
#include "App/Frame/OpenPlay.h"

#include <gtest/gtest.h>

namespace Casino::App {
namespace {

using Testing::FrameWorld;

TEST(OpenPlay, AReportCountsFor299SecondsButNotFor300)
{
    FrameWorld world;
    EXPECT_FALSE(OpenPlay::Any()) << "no bet at start";
    OpenPlay::Opened("mines");
    world.AdvanceSeconds(299.0);
    EXPECT_TRUE(OpenPlay::Any());
    world.AdvanceSeconds(1.0);
    EXPECT_FALSE(OpenPlay::Any()) << "the server has settled an untouched bet by now";
}

TEST(OpenPlay, EachReportRestartsTheWindow)
{
    FrameWorld world;
    OpenPlay::Opened("mines");
    world.AdvanceSeconds(200.0);
    OpenPlay::Opened("mines");
    world.AdvanceSeconds(200.0);
    EXPECT_TRUE(OpenPlay::Any()) << "400 s after the first report, 200 s after the last";
}

TEST(OpenPlay, OnlyTheGameReportedOpenClearsTheMarker)
{
    FrameWorld world;
    OpenPlay::Opened("pump");
    OpenPlay::Closed("mines");
    OpenPlay::Closed("");
    // Slugs are compared exactly, with no folding of case.
    OpenPlay::Closed("Pump");
    EXPECT_TRUE(OpenPlay::Any()) << "another game, an empty slug or another case leave it alone";
    OpenPlay::Closed("pump");
    EXPECT_FALSE(OpenPlay::Any());

    // Nothing is marked at this point, so a marker set by the empty slug would show.
    OpenPlay::Opened("");
    EXPECT_FALSE(OpenPlay::Any()) << "an empty slug is no report";
}

} // namespace
} // namespace Casino::App
