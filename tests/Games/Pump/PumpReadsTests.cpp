// The Pump client's reads and table: the open-bet check (never from a refusal), past bets read
// from the history's selection, the feed's Pump wins (empty lists on failure) and the difficulty
// table.
#include "Games/Pump/PumpDifficulties.h"
#include "Games/Pump/PumpLiveClient.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Pump {
namespace {

// One scripted exchange and its expected callbacks. Why names the test case, and Opened and
// Settled count the calls to each callback.
struct CheckRow
{
    const char* Why;
    int HistoryStatus;
    const char* History;
    // The reply to the second request, the read of the bet itself. No value means that the history
    // alone must decide and no second request may go out.
    std::optional<const char*> Read;
    int Opened;
    int Settled;
};

class PumpCheckOpen : public ::testing::TestWithParam<CheckRow>
{
};

// Queues the replies in the order the client will ask for them, history first, then counts the
// callbacks once everything has settled.
TEST_P(PumpCheckOpen, CallsOneOfItsCallbacksOrNone)
{
    const CheckRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<PumpLiveClient>(world.Kit.Api);
    world.Reply(row.HistoryStatus, row.History);
    if (row.Read) world.Reply(200, *row.Read);
    std::vector<PumpBetPlaced> open;
    int settled = 0;
    client->CheckOpen([&](PumpBetPlaced p) { open.push_back(std::move(p)); }, [&] { ++settled; });
    world.Settle();
    EXPECT_TRUE(world.UrlHas(0, "/games/pump/history?limit=1")) << world.Url(0);
    // Pins the cost as well as the result: the bet is read when the newest row says open, and
    // otherwise one request is enough.
    EXPECT_EQ(world.Sent(), row.Read ? 2U : 1U);
    EXPECT_EQ(static_cast<int>(open.size()), row.Opened);
    EXPECT_EQ(settled, row.Settled);
    if (!open.empty()) {
        EXPECT_TRUE(open[0].Resumed);
        EXPECT_TRUE(open[0].Difficulty.empty()) << "a resumed bet without a view difficulty names none";
        // Step 2 means two rungs are climbed, so the multiplier on offer is ladder index 2, the
        // third rung: 1.3 out of 1.1, 1.2, 1.3.
        EXPECT_EQ(open[0].Step, 2);
        EXPECT_EQ(open[0].FirstMultiplier, "1.3");
    }
}

// The fourth row has the two replies disagree: history says open, the bet says lost, and the later
// read wins. In the last row a 500 leaves both counts at 0, so a caller cannot treat silence as a
// settled bet.
INSTANTIATE_TEST_SUITE_P(
    Cases, PumpCheckOpen,
    ::testing::Values(
        CheckRow{"an empty history is settled", 200, R"({"bets":[]})", std::nullopt, 0, 1},
        CheckRow{"a settled newest bet is settled", 200, R"({"bets":[{"betId":8,"status":"won"}]})",
                 std::nullopt, 0, 1},
        CheckRow{"an open newest bet is resumed", 200, R"({"bets":[{"betId":8,"status":"open"}]})",
                 R"({"betId":8,"status":"open","step":2,"ladder":["1.1","1.2","1.3"],"view":{}})", 1, 0},
        CheckRow{"an open row the server now reports settled is settled", 200,
                 R"({"bets":[{"betId":8,"status":"open"}]})", R"({"betId":8,"status":"lost"})", 0, 1},
        CheckRow{"a failing history call calls nothing", 500, R"({"error":"internal_error"})", std::nullopt,
                 0, 0}),
    TestNames::From(&CheckRow::Why));

TEST(PumpHistory, SkipsOpenBetsAndReadsTheSelectionsView)
{
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<PumpLiveClient>(world.Kit.Api);
    // Four rows, one for each status. Bet 9 is open and is left out although it has a full view,
    // so bets 8, 7 and 6 land at indexes 0, 1 and 2.
    world.Reply(200, R"({"bets":[{"betId":9,"status":"open","selection":{"view":{"difficulty":"hard"}}},
        {"betId":8,"status":"won","multiplier":"2.5000","selection":{"view":{"difficulty":"hard","burstAt":null}}},
        {"betId":7,"status":"lost","selection":{"view":{"difficulty":"expert","burstAt":4}}},
        {"betId":6,"status":"void","multiplier":"1.0000"}]})");
    std::vector<PumpPastBet> past;
    client->History(12, [&](std::vector<PumpPastBet> p) { past = std::move(p); });
    world.Settle();
    EXPECT_TRUE(world.UrlHas(0, "/games/pump/history?limit=12")) << world.Url(0);
    ASSERT_EQ(past.size(), 3U);
    EXPECT_TRUE(past[0].Won);
    EXPECT_EQ(past[0].Multiplier, "2.5000");
    // A null burstAt reads as 0, the same value the screen's tests use for a bet that did not
    // burst.
    EXPECT_EQ(past[0].BurstAt, 0);
    EXPECT_EQ(past[0].Difficulty, "hard");
    EXPECT_FALSE(past[1].Won);
    EXPECT_EQ(past[1].BurstAt, 4);
    EXPECT_EQ(past[1].Difficulty, "expert");
    EXPECT_TRUE(past[1].Multiplier.empty());
    // The void bet carries a multiplier of 1.0000, so winning must come from the status and not
    // from a multiplier being present.
    EXPECT_FALSE(past[2].Won) << "a void is no win";
    EXPECT_TRUE(past[2].Difficulty.empty()) << "no selection, no view";
}

TEST(PumpHistory, AFailedReadAnswersEmptyListsForHistoryAndWins)
{
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<PumpLiveClient>(world.Kit.Api);
    world.Reply(500, R"({"error":"internal_error"})");
    world.Reply(500, R"({"error":"internal_error"})");
    // Stores the list sizes, not the lists, so a callback that never ran is told apart from one
    // that ran with an empty list: the first would leave an entry out.
    std::vector<std::size_t> answers;
    client->History(12, [&](std::vector<PumpPastBet> p) { answers.push_back(p.size()); });
    // Settles the history call before the wins call starts, so each request meets its own queued
    // failure.
    world.Settle();
    client->RecentWins([&](std::vector<PumpSocialWin> w) { answers.push_back(w.size()); });
    world.Settle();
    EXPECT_EQ(answers, (std::vector<std::size_t>{0, 0}));
}

TEST(PumpRecentWins, KeepOnlyPumpEntriesInFeedOrder)
{
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<PumpLiveClient>(world.Kit.Api);
    // The mines entry sits between two pump ones, so dropping it must close the gap and keep a
    // before c. Entry c has no currency and is still kept.
    world.Reply(200, R"({"wins":[{"displayName":"a","gameSlug":"pump","payout":"5.0000","currency":"INR"},
        {"displayName":"b","gameSlug":"mines","payout":"1.0000"},
        {"displayName":"c","gameSlug":"pump","payout":"7.0000"}]})");
    std::vector<PumpSocialWin> wins;
    client->RecentWins([&](std::vector<PumpSocialWin> w) { wins = std::move(w); });
    world.Settle();
    ASSERT_EQ(wins.size(), 2U);
    EXPECT_EQ(wins[0].Name, "a");
    EXPECT_EQ(wins[0].Payout, "5.0000");
    EXPECT_EQ(wins[0].Currency, "INR");
    EXPECT_EQ(wins[1].Name, "c");
}

// One lookup with both answers: the index tells an unknown key apart, while the found row does
// not.
struct FindRow
{
    const char* Why;
    std::optional<std::string_view> Key;
    int32_t Index;
    std::string_view Found;
};

class PumpTable : public ::testing::TestWithParam<FindRow>
{
};

// The two lookups differ on a miss: IndexOf gives -1 and Find falls back to the easy row. Code
// that must know whether a key was valid has to ask for the index.
TEST_P(PumpTable, FindsByExactKeyElseRowZero)
{
    const FindRow& row = GetParam();
    EXPECT_EQ(PumpDifficulties::IndexOf(row.Key), row.Index);
    EXPECT_EQ(PumpDifficulties::Find(row.Key).Key, row.Found);
}

// Matching is case-sensitive, so "Easy" misses and gets -1, yet Find still returns easy through
// the fallback. An empty key and an absent one behave the same way.
INSTANTIATE_TEST_SUITE_P(Cases, PumpTable,
                         ::testing::Values(FindRow{"expert is the last", "expert", 3, "expert"},
                                           FindRow{"hard", "hard", 2, "hard"},
                                           FindRow{"the wrong case", "Easy", -1, "easy"},
                                           FindRow{"an empty key", "", -1, "easy"},
                                           FindRow{"a missing key", std::nullopt, -1, "easy"}),
                         TestNames::From(&FindRow::Why));

TEST(PumpTableRows, HoldTheBurstOddsAndLadderLengths)
{
    const auto& all = PumpDifficulties::All;
    // Stops the test on a wrong size, since the loop below uses the table's size to index the four
    // expected rows.
    ASSERT_EQ(all.size(), 4U);
    // Each row holds key, label, burst odds and pump limit: hard is 1 in 5 with at most 22 pumps.
    // Row order matters too, because row zero is the fallback.
    const std::vector<std::tuple<std::string_view, std::string_view, int32_t, int32_t>> expected{
        {"easy", "EASY", 25, 25},
        {"medium", "MEDIUM", 10, 24},
        {"hard", "HARD", 5, 22},
        {"expert", "EXPERT", 2, 15}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(std::make_tuple(all[i].Key, all[i].Label, all[i].BurstIn, all[i].MaxPumps), expected[i])
            << i;
    }
}

} // namespace
} // namespace Casino::Games::Pump
