#include "Platform/Desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace Platform::Desktop {
namespace {

constexpr int64_t kPeriod = 16'000;

struct PacerStep
{
    const char* Reason;
    int64_t StartUs;     // when the frame starts
    int64_t Deadline;    // expected next deadline
    int64_t ProbeUs;     // a later moment
    int64_t WaitAtProbe; // expected wait then
};

// One run of frames through a pacer, in order.
const PacerStep kSteps[] = {
    {"the first frame sets the rhythm", 1'000, 17'000, 5'000, 12'000},
    {"a frame on time keeps it", 17'000, 33'000, 33'000, 0},
    {"a frame a little late keeps it (no drift)", 35'000, 49'000, 40'000, 9'000},
    {"a frame a whole period late restarts from now, no catch-up burst", 90'000, 106'000, 106'500, 0},
    {"back on the new rhythm", 106'500, 122'000, 110'000, 12'000},
};

TEST(FramePacer, KeepsTheRateAndNeverBursts)
{
    FramePacer pacer(kPeriod);
    EXPECT_EQ(pacer.WaitUs(0), 0) << "nothing to wait for before the first frame";
    for (const PacerStep& s : kSteps) {
        SCOPED_TRACE(s.Reason);
        pacer.FrameStarted(s.StartUs);
        EXPECT_EQ(pacer.NextDeadlineUs(), s.Deadline);
        EXPECT_EQ(pacer.WaitUs(s.ProbeUs), s.WaitAtProbe);
    }
}

} // namespace
} // namespace Platform::Desktop
