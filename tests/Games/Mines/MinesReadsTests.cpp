// The Mines client's reads: the open-bet check (open, closed, none, settled meanwhile, failed),
// the recent outcomes without open bets, and the feed's first Mines win. All are silent on failure.
#include "Games/Mines/MinesClient.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Mines {
namespace {

// One scripted check: the history page, the reply to a possible second read, and which callback
// must follow. Open and Closed are never both expected, and a failed read expects neither.
struct CheckRow
{
    const char* Why;
    const char* History;
    // The bet read's reply, or none when no read is expected.
    std::optional<std::pair<int, const char*>> Read;
    bool Open;
    // The closed record, when one is expected.
    std::optional<MinesClosedBet> Closed;
};

// The suite needs its own name for the parameterised cases but no state, as each run builds its
// own world and client.
class MinesCheckOpen : public ::testing::TestWithParam<CheckRow>
{
};

// The check has up to two steps. The history is asked for its newest bet only; if that row is
// open, the bet itself is read, and its reply decides which callback is called.
TEST_P(MinesCheckOpen, ReportsTheNewestBet)
{
    const CheckRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<MinesClient>(world.Kit.Api);
    world.Reply(200, row.History);
    // Replies are queued in the order the client will ask for them: first the history, then the
    // bet.
    if (row.Read) world.Reply(row.Read->first, row.Read->second);
    // The answers are collected in lists and not in flags, so a callback that is called twice
    // fails the size checks.
    std::vector<MinesBetPlaced> open;
    std::vector<MinesClosedBet> closed;
    client->CheckOpen([&](MinesBetPlaced p) { open.push_back(std::move(p)); },
                      [&](MinesClosedBet c) { closed.push_back(std::move(c)); });
    world.Settle();
    // The request count proves that a settled row is reported straight from the history, without a
    // second read.
    ASSERT_EQ(world.Sent(), row.Read ? 2U : 1U);
    EXPECT_TRUE(world.UrlHas(0, "/games/mines/history?limit=1")) << world.Url(0);
    ASSERT_EQ(open.size(), row.Open ? 1U : 0U);
    if (row.Open) {
        // The scripted reply has no such field, so the client itself must mark the bet as resumed.
        // The id is a number in the JSON and text in the record.
        EXPECT_TRUE(open[0].Resumed);
        EXPECT_EQ(open[0].BetId, "812");
    }
    ASSERT_EQ(closed.size(), row.Closed ? 1U : 0U);
    if (row.Closed) {
        EXPECT_EQ(closed[0].BetId, row.Closed->BetId);
        EXPECT_EQ(closed[0].State, row.Closed->State);
        EXPECT_EQ(closed[0].Payout, row.Closed->Payout);
        EXPECT_EQ(closed[0].Multiplier, row.Closed->Multiplier);
    }
}

// The fifth case covers a bet that settles between the two reads: the history still says open, the
// bet says void, and the later answer wins. In the last case the history does name an open bet,
// but with the second read failed neither ending may be claimed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinesCheckOpen,
    ::testing::Values(
        CheckRow{"an empty history is an empty closed record", R"({"bets":[]})", std::nullopt, false,
                 MinesClosedBet{}},
        CheckRow{"a settled newest bet is closed from its row",
                 R"({"bets":[{"betId":811,"status":"won","payout":"31.5000","multiplier":"3.1500"}]})",
                 std::nullopt, false, MinesClosedBet{"811", MinesBetState::SettledWin, "31.5000", "3.1500"}},
        CheckRow{"a lost row without payout or multiplier", R"({"bets":[{"betId":811,"status":"lost"}]})",
                 std::nullopt, false, MinesClosedBet{"811", MinesBetState::SettledLoss, "", ""}},
        CheckRow{"an open newest bet is adopted", R"({"bets":[{"betId":812,"status":"open"}]})",
                 std::pair{200, R"({"betId":812,"status":"open","step":1})"}, true, std::nullopt},
        CheckRow{"an open row settled by the time it is read is closed with the bet's own state",
                 R"({"bets":[{"betId":812,"status":"open"}]})",
                 std::pair{200, R"({"betId":812,"status":"void","payout":"10.0000"})"}, false,
                 MinesClosedBet{"812", MinesBetState::Void, "10.0000", ""}},
        CheckRow{"a failed bet read reports nothing", R"({"bets":[{"betId":812,"status":"open"}]})",
                 std::pair{500, R"({"error":"internal_error"})"}, false, std::nullopt}),
    TestNames::From(&CheckRow::Why));

// The two callbacks are not treated alike. Without the first one the whole check is skipped, even
// though a closed callback was given; without the second one the check runs and its closed result
// is dropped.
TEST(MinesCheckOpenCallbacks, WithoutOnOpenNothingIsSentAndWithoutOnClosedNothingFails)
{
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<MinesClient>(world.Kit.Api);
    client->CheckOpen(nullptr, [](MinesClosedBet) { FAIL() << "closed without onOpen"; });
    EXPECT_EQ(world.Sent(), 0U);
    // An empty history is chosen because it leads to the closed callback, which is the one left
    // out in the next call.
    world.Reply(200, R"({"bets":[]})");
    int opened = 0;
    client->CheckOpen([&](MinesBetPlaced) { ++opened; }, nullptr);
    world.Settle();
    EXPECT_EQ(world.Sent(), 1U);
    EXPECT_EQ(opened, 0);
}

// Open bets are left out and the rest keep the order of the page, so four rows give three
// outcomes. Fields missing from a row stay empty strings and are not filled with a zero.
TEST(MinesRecentOutcomes, ListSettledBetsInPageOrderAndNeverAnOpenOne)
{
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<MinesClient>(world.Kit.Api);
    world.Reply(200, R"({"bets":[{"betId":9,"status":"open"},{"betId":8,"status":"won","multiplier":"2.0000",
        "payout":"20.0000"},{"betId":7,"status":"lost"},{"betId":6,"status":"void","payout":"10.0000"}]})");
    std::vector<std::vector<MinesSettled>> answers;
    client->RecentOutcomes(10, [&](std::vector<MinesSettled> s) { answers.push_back(std::move(s)); });
    world.Settle();
    EXPECT_TRUE(world.UrlHas(0, "/games/mines/history?limit=10")) << world.Url(0);
    ASSERT_EQ(answers.size(), 1U);
    const std::vector<MinesSettled>& s = answers[0];
    ASSERT_EQ(s.size(), 3U);
    EXPECT_EQ(s[0].BetId, "8");
    EXPECT_EQ(s[0].State, MinesBetState::SettledWin);
    EXPECT_EQ(s[0].Multiplier, "2.0000");
    EXPECT_EQ(s[0].Payout, "20.0000");
    EXPECT_EQ(s[1].State, MinesBetState::SettledLoss);
    EXPECT_TRUE(s[1].Multiplier.empty());
    EXPECT_TRUE(s[1].Payout.empty());
    EXPECT_EQ(s[2].State, MinesBetState::Void);
}

// After a failure the callback is not called at all. An empty list would look to the caller like a
// player without any history.
TEST(MinesRecentOutcomes, AFailedReadReportsNothing)
{
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<MinesClient>(world.Kit.Api);
    world.Reply(500, R"({"error":"internal_error"})");
    int answers = 0;
    client->RecentOutcomes(10, [&](std::vector<MinesSettled>) { ++answers; });
    world.Settle();
    EXPECT_EQ(world.Sent(), 1U);
    EXPECT_EQ(answers, 0);
}

TEST(MinesRecentWins, ReportOnlyTheFeedsFirstMinesWinOrNothing)
{
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<MinesClient>(world.Kit.Api);
    // The first row is another game's and is skipped, and the third is a second Mines win that
    // must be ignored. Only the middle one is reported.
    world.Reply(200, R"({"wins":[{"displayName":"a","gameSlug":"pump","payout":"1.0000"},
        {"displayName":"Asha","gameSlug":"mines","payout":"512.5000","multiplier":"5.1250","currency":"INR"},
        {"displayName":"b","gameSlug":"mines","payout":"9.0000"}]})");
    // Both replies are queued before the first call. Settling between the two calls makes each of
    // them take its own reply.
    world.Reply(200, R"({"wins":[{"displayName":"a","gameSlug":"pump","payout":"1.0000"}]})");
    std::vector<MinesWin> wins;
    client->RecentWins([&](MinesWin w) { wins.push_back(std::move(w)); });
    world.Settle();
    client->RecentWins([&](MinesWin w) { wins.push_back(std::move(w)); });
    world.Settle();
    EXPECT_EQ(world.Sent(), 2U);
    ASSERT_EQ(wins.size(), 1U) << "a feed without a Mines win reports nothing";
    EXPECT_EQ(wins[0].Who, "Asha");
    EXPECT_EQ(wins[0].Payout, "512.5000");
    EXPECT_EQ(wins[0].Multiplier, "5.1250");
    EXPECT_EQ(wins[0].Currency, "INR");
}

} // namespace
} // namespace Casino::Games::Mines
