#include "ShellKitTestKit.h"

#include "ShellKit/Pulse.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

class PulseTest : public KitTest::PanelFixture
{
protected:
    PulseTest() { UseSheet(".paced { transition-duration: 300ms, 50ms; } .still { width: 4px; }"); }
};

TEST_F(PulseTest, TogglesTheClassAtTheFirstTransitionTime)
{
    auto dot = AddToRoot("paced");
    At(0);
    auto pulse = Pulse::Start(dot.get(), "is-dim");
    ASSERT_TRUE(pulse.has_value());
    EXPECT_FALSE(dot->HasClass("is-dim")) << "nothing before the next timer pass";
    At(16);
    EXPECT_TRUE(dot->HasClass("is-dim")) << "first toggle on the next pass";
    At(200);
    EXPECT_TRUE(dot->HasClass("is-dim")) << "the second transition time (50 ms) is not the pace";
    At(316);
    EXPECT_FALSE(dot->HasClass("is-dim"));
    At(616);
    EXPECT_TRUE(dot->HasClass("is-dim"));

    pulse->Pause();
    At(916);
    At(1500);
    EXPECT_TRUE(dot->HasClass("is-dim")) << "paused by the caller";
}

TEST_F(PulseTest, AnElementWithoutATransitionNeverToggles)
{
    auto still = AddToRoot("still");
    At(0);
    EXPECT_FALSE(Pulse::Start(still.get(), "is-dim").has_value());
    for (int64_t t = 16; t <= 2000; t += 100)
        At(t);
    EXPECT_FALSE(still->HasClass("is-dim"));
    EXPECT_FALSE(Pulse::Start(nullptr, "is-dim").has_value());
}

} // namespace
} // namespace Casino::Shell
