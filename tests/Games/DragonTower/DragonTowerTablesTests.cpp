// Dragon Tower's static companions: the difficulties' wire names, the fallback towers, the bet
// states read from the status, and the view read into its record.
#include "Games/DragonTower/DifficultyNames.h"
#include "Games/DragonTower/DragonTowerLiveClient.h"
#include "Games/DragonTower/DragonTowerShapes.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace Casino::Games::DragonTower {
namespace {

// Checks four conversions through tables of inputs and expected results: difficulty to and from
// its text, difficulty to tower shape, status to bet state, and JSON text to view. Much of each
// table is input outside the known set, because these conversions must answer with a fallback
// instead of failing. Enum inputs are held as plain integers and cast at the call, so that numbers
// without a named value can be passed too.
TEST(DragonTowerNames, WriteEachDifficultyAndEasyForAnyOtherValue)
{
    struct Row
    {
        int32_t Value;
        std::string_view Wire;
    };
    for (const Row& row : {Row{0, "easy"}, Row{1, "medium"}, Row{2, "hard"}, Row{3, "expert"},
                           Row{4, "master"}, Row{7, "easy"}, Row{-1, "easy"}}) {
        EXPECT_EQ(DifficultyNames::ToWire(static_cast<Difficulty>(row.Value)), row.Wire) << row.Value;
    }
}

struct FromRow
{
    const char* Why;
    // Empty optional and empty text are separate inputs, though both must read as Easy.
    std::optional<std::string_view> Text;
    Difficulty Expected;
};

class DragonTowerNamesRead : public ::testing::TestWithParam<FromRow>
{
};

TEST_P(DragonTowerNamesRead, ExactlyElseEasy)
{
    EXPECT_EQ(DifficultyNames::FromWire(GetParam().Text), GetParam().Expected);
}

// Matching is exact: "Hard" with a capital is not the wire name, so it falls back to Easy. The Why
// texts become the case names, which GoogleTest requires to be unique within a suite.
INSTANTIATE_TEST_SUITE_P(Cases, DragonTowerNamesRead,
                         ::testing::Values(FromRow{"master", "master", Difficulty::Master},
                                           FromRow{"medium", "medium", Difficulty::Medium},
                                           FromRow{"expert", "expert", Difficulty::Expert},
                                           FromRow{"a capital letter is another text", "Hard",
                                                   Difficulty::Easy},
                                           FromRow{"easy itself", "easy", Difficulty::Easy},
                                           FromRow{"an empty text", "", Difficulty::Easy},
                                           FromRow{"no text", std::nullopt, Difficulty::Easy}),
                         TestNames::From(&FromRow::Why));

TEST(DragonTowerShapesTable, GivesEachDifficultysTowerAndEasysForAnyOther)
{
    struct Row
    {
        int32_t Value;
        int32_t Tiles, Eggs, Rows;
        std::string_view MaxStake;
    };
    // Value 9 is no known difficulty and must give the same four values as 0: 4 tiles, 3 eggs, 9
    // rows and the 25000.0000 stake. The value streamed after each check tells which row of the
    // loop failed.
    for (const Row& row :
         {Row{0, 4, 3, 9, "25000.0000"}, Row{1, 3, 2, 9, "25000.0000"}, Row{2, 3, 1, 9, "5000.0000"},
          Row{3, 4, 1, 7, "2000.0000"}, Row{4, 7, 1, 5, "1000.0000"}, Row{9, 4, 3, 9, "25000.0000"}}) {
        const DragonTowerShapes::Geometry g = DragonTowerShapes::For(static_cast<Difficulty>(row.Value));
        EXPECT_EQ(g.TilesPerRow, row.Tiles) << row.Value;
        EXPECT_EQ(g.EggsPerRow, row.Eggs) << row.Value;
        EXPECT_EQ(g.Rows, row.Rows) << row.Value;
        EXPECT_EQ(g.MaxStake, row.MaxStake) << row.Value;
    }
}

TEST(DragonTowerStates, KeepTheSettlementsAndReadEverythingElseOpen)
{
    struct Row
    {
        int32_t Status;
        DragonTowerBetState Expected;
    };
    // Only 2, 3 and 4 end a bet. The unknown status 12 must read as Open, so that an unfamiliar
    // number is never taken for a settlement.
    for (const Row& row : {Row{0, DragonTowerBetState::Open}, Row{1, DragonTowerBetState::Open},
                           Row{2, DragonTowerBetState::SettledWin}, Row{3, DragonTowerBetState::SettledLoss},
                           Row{4, DragonTowerBetState::Void}, Row{12, DragonTowerBetState::Open}}) {
        EXPECT_EQ(DragonTowerLiveClient::StateFrom(static_cast<Models::InstantStatus>(row.Status)),
                  row.Expected)
            << row.Status;
    }
}

struct ViewRow
{
    const char* Why;
    const char* View;
    std::vector<int32_t> Picks;
    std::vector<std::vector<int32_t>> Rows;
    // For the bust row and tile, -1 means none, since 0 is a real position: the ground row or the
    // first tile.
    int32_t BustRow;
    int32_t BustTile;
    int32_t CurrentRow;
};

class DragonTowerViewRead : public ::testing::TestWithParam<ViewRow>
{
};

TEST_P(DragonTowerViewRead, IntoTheRecord)
{
    const ViewRow& row = GetParam();
    const DragonTowerView view = DragonTowerLiveClient::ViewFrom(Net::JsonValue::Parse(row.View));
    EXPECT_EQ(view.Picks, row.Picks);
    EXPECT_EQ(view.Rows, row.Rows);
    EXPECT_EQ(view.BustRow, row.BustRow);
    EXPECT_EQ(view.BustTile, row.BustTile);
    EXPECT_EQ(view.CurrentRow, row.CurrentRow);
}

// The fallback depends on the field. In the lists an unreadable entry becomes 0 and keeps its
// place, so [1,"x"] reads as {1, 0}, and a row that is no list, the 5, becomes an empty row, so
// later rows would not shift down. An unreadable bust tile becomes -1 instead. Numeric text is
// accepted: "4" gives current row 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragonTowerViewRead,
    ::testing::Values(
        ViewRow{"no bust and no picks", R"({"currentRow":0})", {}, {}, -1, -1, 0},
        ViewRow{"a null bust row", R"({"bustRow":null,"bustTile":null,"picks":[2]})", {2}, {}, -1, -1, 0},
        ViewRow{"a bust on the ground row", R"({"bustRow":0,"bustTile":3,"currentRow":0})", {}, {}, 0, 3, 0},
        ViewRow{"rows of egg tiles and unreadable entries",
                R"({"rows":[[0,2,3],[1,"x"],5],"picks":[1,"y"]})",
                {1, 0},
                {{0, 2, 3}, {1, 0}, {}},
                -1,
                -1,
                0},
        ViewRow{"an unreadable bust tile", R"({"bustTile":"x","currentRow":"4"})", {}, {}, -1, -1, 4},
        ViewRow{"a view that is not an object", "[1,2]", {}, {}, -1, -1, 0}),
    TestNames::From(&ViewRow::Why));

// Numbers may come as text or with a fraction: "4" reads as 4, and 3.7 is cut to 3, not rounded to
// 4. The four expected values all differ, so two fields read into each other's place would show.
TEST(DragonTowerViewFields, ReadTheTowersGeometry)
{
    const DragonTowerView view = DragonTowerLiveClient::ViewFrom(
        Net::JsonValue::Parse(R"({"height":9,"tilesPerRow":"4","eggsPerRow":3.7,"currentRow":2})"));
    EXPECT_EQ(view.Height, 9);
    EXPECT_EQ(view.TilesPerRow, 4);
    EXPECT_EQ(view.EggsPerRow, 3);
    EXPECT_EQ(view.CurrentRow, 2);
}

} // namespace
} // namespace Casino::Games::DragonTower
