// The application's context reads the platform clock as it stands at each read: the headless host
// installs its manual clock only while it runs a frame, and a layer opened between frames must
// still run on it.
#include "GameKit/Framework/GameContext.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/DateTime.h"

#include <gtest/gtest.h>

namespace Casino::Client::Framework {
namespace {

TEST(GameContextClock, AContextMadeBeforeAClockIsInstalledReadsTheInstalledOne)
{
    // Without an application root ForApp is Offline: both hand out the same clock.
    const GameContext context = GameContext::ForApp();
    ASSERT_NE(context.Clock, nullptr);
    Platform::ManualClock manual(*Platform::DateTime::FromUnixMilliseconds(1'900'000'000'000));
    manual.Advance(2500);
    Platform::Clock::SetCurrent(&manual);
    EXPECT_EQ(context.Clock->UtcNow(), manual.UtcNow());
    EXPECT_DOUBLE_EQ(context.Now(), manual.RealtimeSeconds());
    manual.Advance(1000);
    EXPECT_DOUBLE_EQ(context.Now(), manual.RealtimeSeconds());
    Platform::Clock::SetCurrent(nullptr);
    EXPECT_NE(context.Clock->UtcNow(), manual.UtcNow()) << "the real clock again once it is removed";
}

} // namespace
} // namespace Casino::Client::Framework
