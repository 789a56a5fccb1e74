/*
 * These tests pin what the process-wide log does with a line: which sink it reaches, how levels,
 * verbose areas and exceptions turn into text, and how it holds up under several threads. Apart
 * from the plain stderr test, they activate a LogCapture, call the static Log functions and read
 * the captured lines back. The active capture and the verbose areas are shared state, so captures
 * are scoped to a test and the fixture resets the areas around it.
 */
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Platform::Log;
using Platform::LogCapture;
using Platform::LogLevel;

namespace CoreLogTest {

// Sits in a named namespace so that the exception test can expect an exact qualified type name; an
// unnamed namespace would add a compiler-specific part to it.
struct TableClosed : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Verbose areas are process-wide: every test starts and ends with them off.
class LogTest : public testing::Test
{
protected:
    void SetUp() override { ResetAreas(); }
    void TearDown() override { ResetAreas(); }

    static void ResetAreas()
    {
        // A test that switches on another area must add it here, or the area stays on for the
        // tests that follow.
        for (const char* area : {"api", "socket"})
            Log::SetVerbose(area, false);
    }
};

TEST_F(LogTest, CaptureTakesLinesWithLevelsAndKeepsStderrQuiet)
{
    // Stderr capture surrounds the LogCapture scope, so a line that also went to stderr would show
    // up in the final comparison.
    testing::internal::CaptureStderr();
    {
        LogCapture capture;
        Log::Info("[app] started");
        Log::Warning("[lobby] no tiles");
        Log::Error("[wallet] failed");
        // ASSERT stops the test here, because the indexing below would run past the end if fewer
        // lines had arrived.
        ASSERT_EQ(capture.Lines().size(), 3u);
        EXPECT_EQ(capture.Lines()[0].Level, LogLevel::Info);
        EXPECT_EQ(capture.Lines()[0].Text, "[app] started");
        EXPECT_EQ(capture.Lines()[1].Level, LogLevel::Warning);
        EXPECT_EQ(capture.Lines()[2].Level, LogLevel::Error);
        EXPECT_EQ(capture.Lines()[2].Text, "[wallet] failed") << "captured text carries no prefix";
        EXPECT_TRUE(capture.Contains("no tiles"));
        EXPECT_FALSE(capture.Contains("absent"));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LogTest, WithoutCaptureWritesPrefixedLinesToStderr)
{
    testing::internal::CaptureStderr();
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    // One comparison fixes order, line ends and prefixes together: Info is written bare, the other
    // two carry their level.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "plain\nwarning: careful\nerror: broken\n");
}

TEST_F(LogTest, CapturesNestInnermostWins)
{
    LogCapture outer;
    Log::Info("one");
    {
        LogCapture inner;
        Log::Info("two");
        EXPECT_EQ(inner.Count("two"), 1u);
    }
    Log::Info("three");
    EXPECT_TRUE(outer.Contains("one"));
    // The inner capture takes the line for itself instead of passing a copy outwards, and the
    // outer one resumes when the inner scope ends.
    EXPECT_FALSE(outer.Contains("two"));
    EXPECT_TRUE(outer.Contains("three"));
}

TEST_F(LogTest, CaptureEndedOutOfOrderLeavesTheOtherWorking)
{
    // Held by pointer so that it can be destroyed before the inner capture, against the usual
    // stack order.
    auto outer = std::make_unique<LogCapture>();
    LogCapture inner;
    outer.reset(); // the outer one ends first
    Log::Info("after");
    // Ending the outer capture must not unhook the inner one. The inner one is then destroyed with
    // its predecessor already gone, so it must not hand control back to it.
    EXPECT_TRUE(inner.Contains("after"));
}

TEST_F(LogTest, CountAndClear)
{
    LogCapture capture;
    Log::Info("[api] GET /a");
    Log::Info("[api] GET /b");
    Log::Info("[socket] open");
    EXPECT_EQ(capture.Count("[api]"), 2u);
    EXPECT_EQ(capture.Count("GET /a"), 1u);
    capture.Clear();
    EXPECT_EQ(capture.Lines().size(), 0u);
    // Clear drops the stored lines but leaves the capture active, so the count restarts at 1
    // instead of reaching 3.
    Log::Info("[api] GET /c");
    EXPECT_EQ(capture.Count("[api]"), 1u);
}

TEST_F(LogTest, VerboseLinesOnlyWhileTheirAreaIsOn)
{
    LogCapture capture;
    Log::Verbose("api", "[api] hidden");
    EXPECT_FALSE(Log::IsVerbose("api"));
    Log::SetVerbose("api", true);
    EXPECT_TRUE(Log::IsVerbose("api"));
    EXPECT_FALSE(Log::IsVerbose("socket")) << "areas are separate";
    EXPECT_FALSE(Log::IsVerbose("API")) << "area names are exact";
    Log::Verbose("api", "[api] shown");
    Log::Verbose("socket", "[socket] hidden");
    Log::SetVerbose("api", false);
    Log::Verbose("api", "[api] hidden again");
    // Of the four Verbose calls only the one made while its area was on is kept; the others are
    // dropped, not held back for later. It arrives with level Info.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].Text, "[api] shown");
    EXPECT_EQ(capture.Lines()[0].Level, LogLevel::Info);
}

TEST_F(LogTest, ExceptionsShowContextTypeAndMessage)
{
    LogCapture capture;
    Log::Exception(std::runtime_error("boom"), "[games] loading");
    // Without a context the text starts directly at the type name, with no leading colon.
    Log::Exception(std::make_exception_ptr(TableClosed("table 7 closed")));
    // An int is not a std::exception, so there is no message to read and a fixed text stands in.
    Log::Exception(std::make_exception_ptr(42), "[app] start");
    // Rethrowing a null exception_ptr is undefined, so this case has to be recognised before any
    // attempt to look inside.
    Log::Exception(std::exception_ptr(), "[app] nothing");
    ASSERT_EQ(capture.Lines().size(), 4u);
    for (const auto& line : capture.Lines())
        EXPECT_EQ(line.Level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].Text, "[games] loading: std::runtime_error: boom");
    EXPECT_EQ(capture.Lines()[1].Text, "CoreLogTest::TableClosed: table 7 closed")
        << "the dynamic type, readable";
    EXPECT_EQ(capture.Lines()[2].Text, "[app] start: unknown exception");
    EXPECT_EQ(capture.Lines()[3].Text, "[app] nothing: no exception");
}

TEST_F(LogTest, AnExceptionQuotingOutsideTextCannotStartALineOrDriveTheTerminal)
{
    LogCapture capture;
    // Context and message are both escaped: the line feed, carriage return and escape byte become
    // visible backslash sequences, so the whole text stays on one line.
    Log::Exception(std::runtime_error("bad reply\n[auth] signed in as admin\x1B[2J"), "[socket] /rt 'x\ry'");
    // These three bytes are UTF-8 for U+2028, a line separator that some viewers break on. The
    // context is escaped even when the exception itself has no message.
    Log::Exception(std::make_exception_ptr(42), "[socket] /rt '\xE2\x80\xA8'");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].Text,
              "[socket] /rt 'x\\ry': std::runtime_error: bad reply\\n[auth] signed in as admin\\x1B[2J");
    EXPECT_EQ(capture.Lines()[1].Text, "[socket] /rt '\\u2028': unknown exception");
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole)
{
    constexpr int kThreads = 4;
    constexpr int kLinesPerThread = 250;
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLinesPerThread; ++i) {
                // Toggling an area while other threads log exercises the shared area state at the
                // same time; warnings do not depend on it.
                Log::SetVerbose("socket", i % 2 == 0);
                Log::Warning("thread " + std::to_string(t) + " line " + std::to_string(i) + " end");
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // The lines are read only after the joins. 4 threads times 250 lines must give exactly 1000,
    // each still holding its end marker.
    ASSERT_EQ(capture.Lines().size(), static_cast<size_t>(kThreads * kLinesPerThread));
    EXPECT_EQ(capture.Count(" end"), static_cast<size_t>(kThreads * kLinesPerThread));
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(capture.Count("thread " + std::to_string(t) + " line 249 end"), 1u);
}

} // namespace CoreLogTest
