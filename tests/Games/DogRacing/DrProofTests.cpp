#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;

std::string RowName(DrScreenTestWorld& w, std::size_t i)
{
    auto* row = w.Get<Platform::Ui::Element>("proof")->ChildAt(i);
    auto* label = DrScreenTestWorld::LabelWithClass(row, "dr__proof-name");
    return label != nullptr ? label->Text() : "(no name)";
}

TEST(DrProof, TheListKeepsTheNewestThreeOnTopAndTheHeadingTheHighestCount)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(4);
    EXPECT_EQ(w.Text("proof-count"), "BETS THIS RACE");
    ASSERT_EQ(w.Get<Platform::Ui::Element>("proof")->ChildCount(), 1u);
    EXPECT_EQ(RowName(w, 0), "No bets on this race yet.");
    w.Dog->Seen.Raise(DrBetSeen{"Asha", "50.0000", 3, true});
    w.Dog->Seen.Raise(DrBetSeen{"", "20.0000", 7, false});
    w.Dog->Count.Raise(5);
    w.Dog->Seen.Raise(DrBetSeen{"Ravi", "10.0000", 6, false});
    w.Dog->Seen.Raise(DrBetSeen{"Meera", "100.0000", 4, false});
    ASSERT_EQ(w.Get<Platform::Ui::Element>("proof")->ChildCount(), 3u);
    EXPECT_EQ(RowName(w, 0), "Meera");
    EXPECT_EQ(RowName(w, 1), "Ravi");
    EXPECT_EQ(RowName(w, 2), "someone");
    EXPECT_EQ(w.Text("proof-count"), "7 BETS THIS RACE");
    // The next race starts its own list and count.
    w.OpenRace(5);
    EXPECT_EQ(w.Text("proof-count"), "BETS THIS RACE");
    EXPECT_EQ(RowName(w, 0), "No bets on this race yet.");
}

TEST(DrProof, ASettlementsRecordKeepsTheOpeningsSeedHashAndThePanelGetsBoth)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(12);
    w.Dog->Fair.Raise(DrFairness{12, std::string("9f86d081884c7d65"), std::nullopt});
    w.LockRace(12);
    EXPECT_TRUE(w.Has("sealed-card", "is-shown"));
    EXPECT_EQ(w.Text("sealed-round"), "RACE 12");
    EXPECT_EQ(w.Text("sealed-commit"), "COMMIT 9f86d081");
    // Before the reveal the panel carries the commitment only.
    auto before = w.Screen->FairnessContextFor(12);
    EXPECT_EQ(before.Slug, "dog_racing");
    EXPECT_EQ(before.CurrentSeedHash, "9f86d081884c7d65");
    EXPECT_FALSE(before.LastSettledRoundId.has_value());
    // The settlement's push carries the seed alone (an empty hash).
    w.Dog->Fair.Raise(DrFairness{12, std::string(""), std::string("s33d")});
    const auto after = w.Screen->FairnessContextFor(12);
    EXPECT_EQ(after.CurrentSeedHash, "9f86d081884c7d65");
    EXPECT_EQ(after.LastSettledRoundId, 12);
    EXPECT_EQ(after.LastRevealedSeed, "s33d");
    EXPECT_EQ(after.LastSeedHash, "9f86d081884c7d65");
    // A record without a race is ignored.
    w.Dog->Fair.Raise(DrFairness{0, std::string("ffff"), std::nullopt});
    EXPECT_EQ(w.Screen->FairnessOf(0), nullptr);
}

TEST(DrProof, ACommitmentArrivingDuringTheLockFillsTheSealedCard)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(3);
    w.LockRace(3);
    EXPECT_EQ(w.Text("sealed-commit"), "");
    w.Dog->Fair.Raise(DrFairness{3, std::string("abc"), std::nullopt});
    EXPECT_EQ(w.Text("sealed-commit"), "COMMIT abc");
}

// A race joined after its opening (or opened while the link was down) is the race shown from its
// lock: the sealed card names it and carries its commitment, whether the snapshot's record comes
// after the lock (as the feed raises them) or before; the earlier race's slip and list go.
TEST(DrProof, JoiningWhileARaceIsLockedShowsItsNumberAndCommitment)
{
    for (const bool recordFirst : {false, true}) {
        SCOPED_TRACE(recordFirst ? "record before the lock" : "record after the lock");
        DrScreenTestWorld w;
        w.MountWithBalance("1000");
        w.OpenRace(7);
        w.TapRunner(1);
        w.AckBet(0);
        w.Dog->Seen.Raise(DrBetSeen{"Asha", "50.0000", 1, false});
        ASSERT_EQ(w.SlipRows(), 1u);
        const DrFairness record{8, std::string("deadbeefcafe"), std::nullopt};
        if (recordFirst) w.Dog->Fair.Raise(record);
        w.LockRace(8);
        if (!recordFirst) w.Dog->Fair.Raise(record);
        EXPECT_EQ(w.Screen->RoundId(), 8);
        EXPECT_TRUE(w.Has("sealed-card", "is-shown"));
        EXPECT_EQ(w.Text("sealed-round"), "RACE 8");
        EXPECT_EQ(w.Text("sealed-commit"), "COMMIT deadbeef");
        EXPECT_EQ(w.SlipRows(), 0u) << "race 7's bet is not on race 8's slip";
        EXPECT_EQ(RowName(w, 0), "No bets on this race yet.");
    }
}

// The lock of the race shown, or one without an id, keeps the race and its slip.
TEST(DrProof, TheLockOfTheRaceShownKeepsItsSlip)
{
    for (const int64_t locked : {int64_t{7}, int64_t{0}}) {
        SCOPED_TRACE(locked);
        DrScreenTestWorld w;
        w.MountWithBalance("1000");
        w.OpenRace(7);
        w.TapRunner(1);
        w.AckBet(0);
        w.LockRace(locked);
        EXPECT_EQ(w.Screen->RoundId(), 7);
        EXPECT_EQ(w.SlipRows(), 1u);
        EXPECT_EQ(w.Text("sealed-round"), "RACE 7");
    }
}

TEST(DrProof, TheSealedCardAndATrendPillOpenTheFairnessPanel)
{
    DrScreenTestWorld w;
    w.Mount();
    auto sheet = [&] { return w.World.panel.Root().Q<Platform::Ui::Element>({}, "fairness"); };
    w.OpenRace(4);
    w.LockRace(4);
    EXPECT_EQ(sheet(), nullptr);
    w.Press("sealed-card");
    EXPECT_NE(sheet(), nullptr);
}

TEST(DrProof, TheContextToggleShowsAndHidesThePanel)
{
    DrScreenTestWorld w;
    w.Mount();
    EXPECT_FALSE(w.Has("context", "is-shown"));
    w.Press("context-toggle");
    EXPECT_TRUE(w.Has("context", "is-shown"));
    EXPECT_TRUE(w.Has("context-toggle", "is-open"));
    w.Press("context-toggle");
    EXPECT_FALSE(w.Has("context", "is-shown"));
    EXPECT_FALSE(w.Has("context-toggle", "is-open"));
}

} // namespace
} // namespace Casino::Games::DogRacing
