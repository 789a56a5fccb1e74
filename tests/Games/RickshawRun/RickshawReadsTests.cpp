// The Rickshaw Run client's reads and table: the open-run check, past runs read from the history's
// selection, the feed's wins of this game, the stake bounds, and the difficulty table.
#include "Games/RickshawRun/RickshawDifficulties.h"
#include "Games/RickshawRun/RickshawLiveClient.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::RickshawRun {
namespace {

class RickshawReads : public ::testing::Test
{
protected:
    // The client is built from this world, so the world has to be declared first.
    Ladder::Testing::LadderWorld world;
    std::shared_ptr<RickshawLiveClient> client =
        std::make_shared<RickshawLiveClient>(world.Kit.Api, world.Demo);
};

TEST_F(RickshawReads, CheckOpenAdoptsAnOpenRunAndReportsAClosedOne)
{
    std::vector<RickshawBetPlaced> open;
    std::vector<RickshawClosedBet> closed;
    auto onOpen = [&](RickshawBetPlaced p) { open.push_back(std::move(p)); };
    auto onClosed = [&](RickshawClosedBet c) { closed.push_back(std::move(c)); };
    // An empty history still reports a closed bet, with no id and the state Idle, so the caller
    // learns that the check is over.
    world.Reply(200, R"({"bets":[]})");
    client->CheckOpen(onOpen, onClosed);
    world.Settle();
    // The newest run is already settled, so the closed record takes its payout and multiplier from
    // the history row.
    world.Reply(200, R"({"bets":[{"betId":811,"status":"won","payout":"20.0000","multiplier":"2.0000"}]})");
    client->CheckOpen(onOpen, onClosed);
    world.Settle();
    // An open row is only a hint: the run is then read in full. Its view gives 22 lanes but no
    // difficulty and no lanes crossed, so these fall back to "easy" and to step 4.
    world.Reply(200, R"({"bets":[{"betId":812,"status":"open"}]})");
    world.Reply(200, R"({"betId":812,"status":"open","step":4,"view":{"maxLanes":22}})");
    client->CheckOpen(onOpen, onClosed);
    world.Settle();
    // The history calls run 813 open, but the full read finds it lost. The later answer wins and
    // the run is reported as closed, with an empty payout because the reply has none.
    world.Reply(200, R"({"bets":[{"betId":813,"status":"open"}]})");
    world.Reply(200, R"({"betId":813,"status":"lost"})");
    client->CheckOpen(onOpen, onClosed);
    world.Settle();
    // The failed check calls neither callback. Five checks therefore give one open run and three
    // closed ones.
    world.Reply(500, R"({"error":"internal_error"})");
    client->CheckOpen(onOpen, onClosed);
    world.Settle();
    EXPECT_TRUE(world.UrlHas(0, "/games/rickshaw_run/history?limit=1")) << world.Url(0);
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open[0].BetId, "812");
    EXPECT_EQ(open[0].Difficulty, "easy") << "a resumed run without a view difficulty reads easy";
    EXPECT_EQ(open[0].Lanes, 4);
    EXPECT_EQ(open[0].MaxLanes, 22);
    ASSERT_EQ(closed.size(), 3U) << "a failed check reports nothing";
    EXPECT_TRUE(closed[0].BetId.empty());
    EXPECT_EQ(closed[0].State, RickshawBetState::Idle);
    EXPECT_EQ(closed[1].BetId, "811");
    EXPECT_EQ(closed[1].State, RickshawBetState::SettledWin);
    EXPECT_EQ(closed[1].Payout, "20.0000");
    EXPECT_EQ(closed[1].Multiplier, "2.0000");
    EXPECT_EQ(closed[2].BetId, "813");
    EXPECT_EQ(closed[2].State, RickshawBetState::SettledLoss);
    EXPECT_TRUE(closed[2].Payout.empty());
}

TEST_F(RickshawReads, HistoryReadsRunsFromTheSelectionAndSkipsWhatItCannotShow)
{
    // Of six runs three remain. Run 9 is still open, 6 has a null selection and 5 has no
    // difficulty in its view and no config. Run 7 is kept because its config names the difficulty
    // that its view lacks.
    world.Reply(200, R"({"bets":[
        {"betId":9,"status":"open","selection":{"view":{"difficulty":"hard"}}},
        {"betId":8,"status":"lost","payout":"0.0000","selection":{"view":{"difficulty":"hard","lanes":2,"hitAt":3}}},
        {"betId":7,"status":"won","multiplier":"1.5000","payout":"15.0000","selection":{"view":{"lanes":5,"hitAt":null},"config":{"difficulty":"medium"}}},
        {"betId":6,"status":"won","selection":null},
        {"betId":5,"status":"won","selection":{"view":{"lanes":1}}},
        {"betId":4,"status":"void","selection":{"view":{"difficulty":"daredevil"}}}]})");
    std::vector<RickshawRunEntry> runs;
    client->History(40, [&](std::vector<RickshawRunEntry> r) { runs = std::move(r); });
    world.Settle();
    EXPECT_TRUE(world.UrlHas(0, "/games/rickshaw_run/history?limit=40")) << world.Url(0);
    ASSERT_EQ(runs.size(), 3U) << "open, selection-less and difficulty-less runs are left out";
    EXPECT_EQ(runs[0].BetId, "8");
    EXPECT_EQ(runs[0].Difficulty, "hard");
    EXPECT_EQ(runs[0].Lanes, 2);
    // Two lanes crossed and the hit on the third: lanes counts finished crossings, hitAt the lane
    // where the run ended.
    EXPECT_EQ(runs[0].HitAt, 3);
    // The row has no multiplier, which reads as "0", whereas a missing payout stays empty, as run
    // 4 shows below.
    EXPECT_EQ(runs[0].Multiplier, "0");
    EXPECT_EQ(runs[0].Payout, "0.0000");
    EXPECT_EQ(runs[0].State, RickshawBetState::SettledLoss);
    EXPECT_EQ(runs[1].Difficulty, "medium") << "the config's difficulty when the view has none";
    // A null hitAt on a won run reads as 0, the value for no hit.
    EXPECT_EQ(runs[1].HitAt, 0);
    EXPECT_EQ(runs[1].Multiplier, "1.5000");
    EXPECT_EQ(runs[2].BetId, "4");
    EXPECT_EQ(runs[2].Lanes, 0);
    EXPECT_TRUE(runs[2].Payout.empty());
    EXPECT_EQ(runs[2].State, RickshawBetState::Void);
}

TEST_F(RickshawReads, WinsKeepThisGamesRowsInFeedOrderAndBoundsComeFromTheCatalogue)
{
    // The feed mixes games, and the pump row between the two rickshaw rows shows that filtering
    // keeps the order of the rest.
    world.Reply(
        200, R"({"wins":[{"displayName":"a","gameSlug":"rickshaw_run","payout":"5.0000","multiplier":"2.5"},
        {"displayName":"b","gameSlug":"pump","payout":"1.0000"},
        {"displayName":"c","gameSlug":"rickshaw_run","payout":"7.0000","currency":"USD"}]})");
    // The pump entry comes first with other limits, so taking the first game instead of matching
    // the slug would give 1.0000 and 2.0000.
    world.Reply(200, R"({"games":[{"slug":"pump","minStake":"1.0000","maxStake":"2.0000"},
        {"slug":"rickshaw_run","minStake":"10.0000","maxStake":"50000.0000"}]})");
    // Bounds are collected in a list so that a second call of the callback would show, while rows
    // keeps just the latest answer.
    std::vector<RickshawFeedRow> rows;
    std::vector<std::pair<std::string, std::string>> bounds;
    client->Wins([&](std::vector<RickshawFeedRow> r) { rows = std::move(r); });
    world.Settle();
    client->StakeBounds([&](const std::string& lo, const std::string& hi) { bounds.emplace_back(lo, hi); });
    world.Settle();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].DisplayName, "a");
    EXPECT_EQ(rows[0].Multiplier, "2.5");
    EXPECT_EQ(rows[1].DisplayName, "c");
    EXPECT_EQ(rows[1].Currency, "USD");
    EXPECT_TRUE(rows[1].Multiplier.empty());
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0], (std::pair<std::string, std::string>{"10.0000", "50000.0000"}));
}

TEST_F(RickshawReads, AGameTheCatalogueDoesNotListGivesNoBounds)
{
    world.Reply(200, R"({"games":[{"slug":"pump","minStake":"1.0000","maxStake":"2.0000"}]})");
    int calls = 0;
    client->StakeBounds([&](const std::string&, const std::string&) { ++calls; });
    world.Settle();
    EXPECT_EQ(world.Sent(), 1U);
    // The callback is not called at all, so a caller cannot count on an answer and needs bounds of
    // its own until one comes.
    EXPECT_EQ(calls, 0);
}

// Index and Found are separate expectations because the two lookups treat an unknown key
// differently: "insane" gives index -1 but still finds the "easy" row.
struct FindRow
{
    const char* Why;
    std::optional<std::string_view> Key;
    int32_t Index;
    std::string_view Found;
};

class RickshawTable : public ::testing::TestWithParam<FindRow>
{
};

TEST_P(RickshawTable, FindsByExactKeyElseEasy)
{
    const FindRow& row = GetParam();
    // IndexOf tells a missing key from a real "easy", which Find cannot, so code that has to know
    // the difference should ask for the index.
    EXPECT_EQ(RickshawDifficulties::IndexOf(row.Key), row.Index);
    EXPECT_EQ(RickshawDifficulties::Find(row.Key).Key, row.Found);
}

// The indexes are positions in the table, so moving a row in it breaks these cases.
INSTANTIATE_TEST_SUITE_P(Cases, RickshawTable,
                         ::testing::Values(FindRow{"daredevil is the last", "daredevil", 3, "daredevil"},
                                           FindRow{"medium", "medium", 1, "medium"},
                                           FindRow{"the key is case sensitive", "EASY", -1, "easy"},
                                           FindRow{"an unknown key", "insane", -1, "easy"},
                                           FindRow{"an empty key", "", -1, "easy"},
                                           FindRow{"a missing key", std::nullopt, -1, "easy"}),
                         TestNames::From(&FindRow::Why));

// HitTimes in HitIn is the chance of a hit: 1 in 20 for the first row and 2 in 5 for the last.
// Road length does not follow the risk in a straight line, as the second row has the longest road
// with 22 lanes, so each row is checked by its own numbers.
TEST(RickshawTableRows, HoldTheOddsAndRoadLengthOfEachDifficulty)
{
    const auto& all = RickshawDifficulties::All;
    ASSERT_EQ(all.size(), 4U);
    EXPECT_EQ(all[0].Label, "EASY");
    EXPECT_EQ(all[0].HitTimes, 1);
    EXPECT_EQ(all[0].HitIn, 20);
    EXPECT_EQ(all[0].MaxLanes, 20);
    EXPECT_EQ(all[1].HitIn, 8);
    EXPECT_EQ(all[1].MaxLanes, 22);
    EXPECT_EQ(all[2].HitIn, 4);
    EXPECT_EQ(all[2].MaxLanes, 20);
    EXPECT_EQ(all[3].Label, "DAREDEVIL");
    EXPECT_EQ(all[3].HitTimes, 2);
    EXPECT_EQ(all[3].HitIn, 5);
    EXPECT_EQ(all[3].MaxLanes, 15);
}

} // namespace
} // namespace Casino::Games::RickshawRun
