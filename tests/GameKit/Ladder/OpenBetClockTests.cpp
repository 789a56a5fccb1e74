#include "GameKit/Ladder/OpenBetClock.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Games::Ladder {
namespace {

constexpr OpenBetClock::Rules kOneCheck{300000, 60, "CLOSING", {}, 0, 1};
constexpr OpenBetClock::Rules kWatch{300000, 30, "CLOSING \u00B7 CHECKING", "is-shown", 3000, 10};

// A panel updated every half second of a manual time line, the clock's host and label in it.
class ClockWorld
{
public:
    explicit ClockWorld(const OpenBetClock::Rules& rules) : Clock(std::make_unique<OpenBetClock>(rules))
    {
        panel.SetSize({390, 844});
        panel.Root().Add(host);
        host->Add(label);
        Clock->Bind(host, label,
                    {[this] { return static_cast<double>(nowMs) / 1000.0; }, [this] { return Open; },
                     [this] { ++Checks; }});
    }

    // Every update from now up to ms, at the clock's own pace.
    void RunTo(int64_t ms)
    {
        while (nowMs < ms) {
            nowMs = std::min(ms, nowMs + OpenBetClock::TickMs);
            panel.Update(nowMs);
        }
    }
    [[nodiscard]] std::string Text() const { return label->Text(); }
    [[nodiscard]] bool Urgent() const { return label->HasClass(OpenBetClock::UrgentClass); }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> host = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Platform::Ui::Label> label = std::make_shared<Platform::Ui::Label>();
    std::unique_ptr<OpenBetClock> Clock;
    int64_t nowMs = 0;
    bool Open = true;
    int Checks = 0;
};

struct CountCase
{
    std::string_view Why;
    bool Watch;
    int64_t AtMs;
    std::string_view Text;
    bool Urgent;
};

class OpenBetClockCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(OpenBetClockCount, ShowsTheTimeLeftRoundedUp)
{
    const CountCase& row = GetParam();
    ClockWorld world(row.Watch ? kWatch : kOneCheck);
    world.Clock->Start();
    world.RunTo(row.AtMs);
    EXPECT_EQ(world.Text(), row.Text);
    EXPECT_EQ(world.Urgent(), row.Urgent);
    EXPECT_EQ(world.Checks, 0) << "nothing is asked before the time runs out";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenBetClockCount,
    ::testing::Values(CountCase{"the first tick shows the whole time", false, 1, "CLOSES IN 5:00", false},
                      CountCase{"a second after the action", true, 1000, "CLOSES IN 4:59", false},
                      CountCase{"half a second left of a second rounds up", false, 1500, "CLOSES IN 4:59",
                                false},
                      CountCase{"61 s left is not urgent yet", false, 239000, "CLOSES IN 1:01", false},
                      CountCase{"60 s left turns urgent", false, 240000, "CLOSES IN 1:00", true},
                      CountCase{"31 s left on the watch's rules", true, 269000, "CLOSES IN 0:31", false},
                      CountCase{"30 s left on the watch's rules", true, 270000, "CLOSES IN 0:30", true}),
    TestNames::From(&CountCase::Why));

TEST(OpenBetClock, ARunOutClockChecksOnceAndThenWaits)
{
    ClockWorld world(kOneCheck);
    world.Clock->Start();
    world.RunTo(300000);
    EXPECT_EQ(world.Text(), "CLOSING");
    EXPECT_TRUE(world.Urgent());
    EXPECT_EQ(world.Checks, 1);
    EXPECT_TRUE(world.Clock->Expired());
    world.RunTo(400000);
    EXPECT_EQ(world.Checks, 1) << "a check that finds nothing leaves the clock closing, not asking again";
    EXPECT_EQ(world.Text(), "CLOSING");
}

TEST(OpenBetClock, TheWatchChecksAtOnceThenEveryThreeSecondsTenTimesInAll)
{
    ClockWorld world(kWatch);
    world.Clock->Start();
    world.RunTo(300000);
    EXPECT_EQ(world.Text(), "CLOSING \u00B7 CHECKING");
    EXPECT_TRUE(world.label->HasClass("is-shown"));
    EXPECT_EQ(world.Checks, 1) << "the first check is made as the time runs out";
    world.RunTo(303000);
    EXPECT_EQ(world.Checks, 2);
    world.RunTo(360000);
    EXPECT_EQ(world.Checks, 10);
    EXPECT_EQ(world.Text(), "CLOSING \u00B7 CHECKING") << "the label keeps its text after the last check";
}

TEST(OpenBetClock, AnActionDuringTheWatchStartsTheCountAgain)
{
    ClockWorld world(kWatch);
    world.Clock->Start();
    world.RunTo(303000);
    ASSERT_EQ(world.Checks, 2);
    world.Clock->Start();
    EXPECT_FALSE(world.Clock->Expired());
    world.RunTo(304000);
    EXPECT_EQ(world.Text(), "CLOSES IN 4:59");
    EXPECT_FALSE(world.Urgent());
    world.RunTo(320000);
    EXPECT_EQ(world.Checks, 2) << "the watch is over once the player acts";
}

TEST(OpenBetClock, ATickWithoutAnOpenBetClearsTheLabel)
{
    ClockWorld world(kWatch);
    world.Clock->Start();
    world.RunTo(280000);
    ASSERT_TRUE(world.Urgent());
    world.Open = false;
    world.RunTo(281000);
    EXPECT_EQ(world.Text(), "");
    EXPECT_FALSE(world.Urgent());
    EXPECT_FALSE(world.label->HasClass("is-shown"));
    EXPECT_FALSE(world.Clock->Running());
    world.RunTo(400000);
    EXPECT_EQ(world.Checks, 0);
}

TEST(OpenBetClock, NoCheckReachesAScreenWhoseClockIsGone)
{
    ClockWorld world(kWatch);
    world.Clock->Start();
    world.RunTo(299000);
    world.Clock.reset();
    world.RunTo(400000);
    EXPECT_EQ(world.Checks, 0);
}

} // namespace
} // namespace Casino::Games::Ladder
