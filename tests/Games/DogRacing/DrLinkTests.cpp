#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::DogRacing {
namespace {

using Client::Feel::GameSound;
using Testing::DrScreenTestWorld;
using Testing::RecordingFeedback;

constexpr const char* kLinkDown = "LINK DOWN";
constexpr const char* kNoCourse = "Cannot reach the track. Check your connection.";

int Cues(const DrScreenTestWorld& w, RecordingFeedback::Kind kind)
{
    int n = 0;
    for (const auto& cue : w.Sounds->Cues)
        if (cue.What == kind) ++n;
    return n;
}

// The link drops in each phase the table shows: the phase line says so whatever it said, the
// countdown stops, and when the link is back the phase shown returns.
struct DroppedIn
{
    const char* Name;
    Models::RoundPhase Phase;
    const char* Word;
};

class DrLinkDropped : public ::testing::TestWithParam<DroppedIn>
{
protected:
    void SetUp() override
    {
        w.MountWithBalance("1000");
        w.OpenRace(5);
        if (GetParam().Phase == Models::RoundPhase::Open) return;
        w.LockRace(5, 10000);
        if (GetParam().Phase == Models::RoundPhase::Locked) return;
        w.DrawRace(Testing::Order({2, 1, 3, 4, 5, 6}));
        w.Advance(6000);
        w.SettleRace(5);
    }
    DrScreenTestWorld w;
};

TEST_P(DrLinkDropped, SaysTheLinkIsDownUntilItIsBackAndThenShowsThePhaseAgain)
{
    w.Advance(300);
    ASSERT_EQ(w.Text("phase-label"), GetParam().Word);
    ASSERT_NE(w.Text("phase-clock"), "");
    w.Dog->SetLink(false);
    w.Advance(300);
    EXPECT_EQ(w.Text("phase-label"), kLinkDown);
    EXPECT_TRUE(w.Has("phase-label", "dr__phase-label--offline"));
    EXPECT_EQ(w.Text("phase-clock"), "") << "no countdown on a dropped link";
    EXPECT_FALSE(w.Screen->LinkUp());
    w.Dog->SetLink(true);
    w.Advance(300);
    EXPECT_EQ(w.Text("phase-label"), GetParam().Word);
    EXPECT_FALSE(w.Has("phase-label", "dr__phase-label--offline"));
    EXPECT_NE(w.Text("phase-clock"), "") << "the countdown of the phase shown runs again";
}

INSTANTIATE_TEST_SUITE_P(Phases, DrLinkDropped,
                         ::testing::Values(DroppedIn{"Betting", Models::RoundPhase::Open, "BETTING"},
                                           DroppedIn{"Running", Models::RoundPhase::Locked, "RACING"},
                                           DroppedIn{"Settled", Models::RoundPhase::Settled, "NEXT RACE"}),
                         [](const ::testing::TestParamInfo<DroppedIn>& row) {
                             return std::string(row.param.Name);
                         });

// A tap while the link is down sends nothing and says why in the course's words; once it is back
// the same tap bets.
TEST(DrLink, ATapOnADroppedLinkIsRefusedWithTheConnectionText)
{
    DrScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenRace(5);
    w.Dog->SetLink(false);
    w.TapRunner(2);
    EXPECT_TRUE(w.Dog->Bets.empty());
    EXPECT_EQ(w.Text("betline-error"), kNoCourse);
    w.Dog->SetLink(true);
    w.TapRunner(2);
    ASSERT_EQ(w.Dog->Bets.size(), 1u);
    EXPECT_EQ(w.Dog->Bets[0].Selection.Key(), "win_2");
}

// The run goes quiet when the link drops, the pack stands still, and its return brings back
// neither the loop nor the paw-beats; the next race's lock starts them again.
TEST(DrLink, ADroppedRunFallsSilentAndItsReturnMakesNoSound)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.LockRace(5, 10000);
    w.Advance(1000);
    ASSERT_TRUE(w.Sounds->Looping());
    w.Dog->SetLink(false);
    EXPECT_FALSE(w.Sounds->Looping());
    const double frozen = w.Screen->LanePosition(1);
    w.Advance(2000);
    EXPECT_DOUBLE_EQ(w.Screen->LanePosition(1), frozen) << "the pack waits for the link";
    const int beats = w.SoundCount(GameSound::PawlTick);
    const int starts = Cues(w, RecordingFeedback::Kind::LoopStart);
    w.Dog->SetLink(true);
    w.Advance(2000);
    EXPECT_FALSE(w.Sounds->Looping());
    EXPECT_EQ(w.SoundCount(GameSound::PawlTick), beats);
    EXPECT_EQ(Cues(w, RecordingFeedback::Kind::LoopStart), starts);
    EXPECT_GT(w.Screen->LanePosition(1), frozen) << "the pack runs on, unheard";
    w.OpenRace(6);
    w.LockRace(6, 10000);
    w.Advance(1000);
    EXPECT_TRUE(w.Sounds->Looping());
    EXPECT_GT(w.SoundCount(GameSound::PawlTick), beats);
}

// The room's answer after the link returns replays the race's bets: the list shows them once.
TEST(DrLink, TheReturnsReplayedBetsAreListedOnce)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.Dog->Seen.Raise(DrBetSeen{"Asha", "50.0000", 1, false});
    w.Dog->SetLink(false);
    w.Dog->SetLink(true);
    w.Dog->Count.Raise(1);
    w.Dog->Seen.Raise(DrBetSeen{"Asha", "50.0000", 1, true});
    EXPECT_EQ(w.Get<Platform::Ui::Element>("proof")->ChildCount(), 1u);
}

// A feed whose link is already down when the screen starts says so from the first frame.
TEST(DrLink, AScreenOpenedOnADroppedLinkSaysSo)
{
    DrScreenTestWorld w;
    w.Dog->Up = false;
    w.Mount();
    w.Advance(200);
    EXPECT_EQ(w.Text("phase-label"), kLinkDown);
    w.Dog->SetLink(true);
    EXPECT_EQ(w.Text("phase-label"), "CONNECTING");
}

} // namespace
} // namespace Casino::Games::DogRacing
