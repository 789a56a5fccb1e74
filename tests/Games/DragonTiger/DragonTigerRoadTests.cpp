/*
 * Checks the road of past results at two levels: the figures worked out from a list of beads, and
 * the beads and labels drawn as results are pushed. RoadWorld holds the three elements the road
 * looks for by name and notes the rounds whose beads are tapped. Beads run oldest first, both in
 * the list and on screen, so the newest result is at the back and a streak is counted from there.
 */
#include "Games/DragonTiger/DragonTigerRoad.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace Casino::Games::DragonTiger {
namespace {

using Platform::Ui::Label;

// One letter is one result, oldest first, with rounds numbered from 1. A letter other than D or T
// becomes a tie; the rows write it as =.
std::deque<DtBead> RoadOf(std::string_view letters)
{
    std::deque<DtBead> road;
    int64_t round = 1;
    for (const char c : letters)
        road.push_back(DtBead{round++, c == 'D' ? "dragon" : c == 'T' ? "tiger" : "tie"});
    return road;
}

// Streak is the length of the run that ends at the newest bead. T=TT gives 2, because the tie
// stops the walk back before the first tiger, and a newest tie gives 0.
struct FiguresRow
{
    const char* Why;
    const char* Road; // oldest first
    const char* Counts;
    std::size_t Streak;
};

class DragonTigerRoadFigures : public ::testing::TestWithParam<FiguresRow>
{
};

TEST_P(DragonTigerRoadFigures, CountTheWholeRoadAndTheNewestRun)
{
    const auto road = RoadOf(GetParam().Road);
    EXPECT_EQ(DragonTigerRoad::CountsText(road), GetParam().Counts);
    EXPECT_EQ(DragonTigerRoad::StreakOf(road), GetParam().Streak);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragonTigerRoadFigures,
    ::testing::Values(
        FiguresRow{"a run of three dragons", "TDDD", "D 3   \u00b7   T 1   \u00b7   = 0", 3},
        FiguresRow{"a newest tie ends any run", "DDDD=", "D 4   \u00b7   T 0   \u00b7   = 1", 0},
        FiguresRow{"one dragon after a tiger is a run of one", "TD", "D 1   \u00b7   T 1   \u00b7   = 0", 1},
        FiguresRow{"a tie breaks a run behind the newest", "T=TT", "D 0   \u00b7   T 3   \u00b7   = 1", 2},
        FiguresRow{"ties only", "===", "D 0   \u00b7   T 0   \u00b7   = 3", 0},
        FiguresRow{"an empty road", "", "", 0}),
    TestNames::From(&FiguresRow::Why));

// Road comes last because members are built in the order they are declared, and its constructor
// argument calls Build, which needs the world and the elements to exist. The tap callback holds
// this, so a copied or moved world would still report to the old one.
struct RoadWorld
{
    Testing::PaintWorld World{""};
    std::shared_ptr<Platform::Ui::ScrollView> History = std::make_shared<Platform::Ui::ScrollView>();
    std::shared_ptr<Label> Counts = std::make_shared<Label>();
    std::shared_ptr<Label> Streak = std::make_shared<Label>();
    std::vector<int64_t> Tapped;
    DragonTigerRoad Road;

    RoadWorld() : Road(Build(*this), [this](int64_t round) { Tapped.push_back(round); }, {}) {}

    static Platform::Ui::Element* Build(RoadWorld& w)
    {
        w.History->SetName("history");
        w.Counts->SetName("road-counts");
        w.Streak->SetName("road-streak");
        w.World.Add(w.History);
        w.World.Add(w.Counts);
        w.World.Add(w.Streak);
        return &w.World.panel.Root();
    }

    // Reads the beads in child order. It relies on the first child of a bead being a Label, since
    // the cast is unchecked.
    [[nodiscard]] std::string Glyphs() const
    {
        std::string out;
        for (const auto& bead : History->ContentContainer()->Children())
            out += static_cast<Label&>(*bead->ChildAt(0)).Text();
        return out;
    }
};

// The cards are the same whatever the result, with the tiger's the higher, so a D on the road
// proves that the bead follows the result text and not the ranks.
DtOutcome Outcome(const char* result)
{
    return DtOutcome{DtCard{5, "s"}, DtCard{9, "h"}, std::string(result)};
}

TEST(DragonTigerRoad, StartsWithTheEmptyBeadAndDrawsEachSidesGlyph)
{
    RoadWorld world;
    world.Road.RenderRoad();
    ASSERT_EQ(world.History->ContentContainer()->ChildCount(), 1U);
    EXPECT_TRUE(world.History->ContentContainer()->ChildAt(0)->HasClass("dt__bead--empty"));
    EXPECT_EQ(world.Glyphs(), "\u2014");
    world.Road.PushBead(1, Outcome("dragon"));
    world.Road.PushBead(2, Outcome("tiger"));
    // A result that is neither dragon nor tiger is drawn as a tie.
    world.Road.PushBead(3, Outcome("push"));
    EXPECT_EQ(world.Glyphs(), "DT=");
    EXPECT_TRUE(world.History->ContentContainer()->ChildAt(2)->HasClass("dt__bead--tie"));
}

TEST(DragonTigerRoad, The31stResultPushesTheOldestOut)
{
    RoadWorld world;
    // The only tiger is the oldest result, so the T 0 below shows that the counts are made again
    // from the beads that remain.
    for (int64_t round = 1; round <= 31; ++round)
        world.Road.PushBead(round, Outcome(round == 1 ? "tiger" : "dragon"));
    ASSERT_EQ(world.Road.Beads().size(), 30U);
    EXPECT_EQ(world.Road.Beads().front().RoundId, 2);
    EXPECT_EQ(world.History->ContentContainer()->ChildCount(), 30U);
    EXPECT_EQ(world.Counts->Text(), "D 30   \u00b7   T 0   \u00b7   = 0") << "the counts cover the 30 only";
    EXPECT_EQ(world.Streak->Text(), "D \u00d730");
    EXPECT_TRUE(world.Streak->HasClass("is-dragon"));
}

TEST(DragonTigerRoad, AnAbsentOutcomeLeavesNoBeadAndARunOfOneNoStreak)
{
    RoadWorld world;
    world.Road.PushBead(1, DtOutcome{});
    EXPECT_TRUE(world.Road.Beads().empty());
    world.Road.PushBead(2, Outcome("tiger"));
    world.Road.PushBead(3, Outcome("tiger"));
    EXPECT_TRUE(world.Streak->HasClass("is-tiger"));
    // The run is now one long, which StreakOf would count as 1, but the label stays empty and must
    // also lose the colour of the tiger run.
    world.Road.PushBead(4, Outcome("dragon"));
    EXPECT_EQ(world.Streak->Text(), "");
    EXPECT_FALSE(world.Streak->HasClass("is-tiger"));
}

TEST(DragonTigerRoad, ATappedBeadAsksForItsRoundsProof)
{
    RoadWorld world;
    world.Road.PushBead(41, Outcome("dragon"));
    world.Road.PushBead(42, Outcome("tiger"));
    // The older bead is tapped, so a handler that reported the latest round would give 42 and
    // fail.
    Platform::Testing::Click(*world.History->ContentContainer()->ChildAt(0));
    EXPECT_EQ(world.Tapped, std::vector<int64_t>{41});
}

} // namespace
} // namespace Casino::Games::DragonTiger
