// The Dragon Tower client on the wire: the tower before a bet (fallback, then what the server
// stated), the bet's and the steps' bodies, a refusal naming an open climb, refusals without a
// wire code, the tile a step reports, the next rung, the reads, and silence after Dispose.
#include "Games/DragonTower/DragonTowerLiveClient.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DragonTower {
namespace {

// The maximum of 99.0000 matches none of the maximums expected from the client, so a test can tell
// which source a value came from.
constexpr const char* kCatalogue =
    R"({"games":[{"slug":"dragon_tower","minStake":"1.0000","maxStake":"99.0000"}]})";
// The view states 5 tiles and 6 rows but no eggs, which the client has to fill in from its own
// table. The ladder stops after three rungs, so a climb at step 3 has no next rung to find.
constexpr const char* kPlaced = R"({"betId":812,"status":"open","stake":"10.0000","step":0,"nMax":6,
  "balance":"990.0000","ladder":["1.3000","1.7000","2.2000"],
  "view":{"difficulty":"expert","currentRow":0,"height":6,"tilesPerRow":5,"picks":[]}})";

// The callbacks append to vectors instead of overwriting a value, so an answer delivered twice
// shows up as a wrong count. They hold a raw pointer to the fixture, which is valid for as long as
// the test body runs.
class DragonTowerWire : public ::testing::Test
{
protected:
    Ladder::Testing::LadderWorld world;
    // Needs world to be declared above it, because members are initialised in declaration order
    // and this one reads world.Kit.Api. They are destroyed in reverse, so this handle is released
    // before the world goes.
    std::shared_ptr<DragonTowerLiveClient> client = std::make_shared<DragonTowerLiveClient>(world.Kit.Api);
    std::vector<DragonTowerShape> shapes;
    std::vector<DragonTowerBetPlaced> placed;
    std::vector<DragonTowerStep> steps;

    std::function<void(DragonTowerShape)> OnShape()
    {
        return [this](DragonTowerShape s) { shapes.push_back(std::move(s)); };
    }
    std::function<void(DragonTowerBetPlaced)> OnPlaced()
    {
        return [this](DragonTowerBetPlaced p) { placed.push_back(std::move(p)); };
    }
    std::function<void(DragonTowerStep)> OnStep()
    {
        return [this](DragonTowerStep s) { steps.push_back(std::move(s)); };
    }
    // Uses up request 0, so a test that calls this counts its own requests from 1. It also leaves
    // the client knowing the expert tower and ladder. The ASSERT returns from this helper only;
    // the calling test carries on after a failure.
    void PlaceFirst()
    {
        world.Reply(200, kPlaced);
        client->PlaceBet("10", Difficulty::Expert, OnPlaced());
        world.Settle();
        ASSERT_EQ(placed.size(), 1U);
    }
};

TEST_F(DragonTowerWire, APreviewBeforeAnyBetIsTheFallbackTowerWithoutALadder)
{
    world.Reply(200, kCatalogue);
    client->Preview(Difficulty::Master, OnShape());
    world.Settle();
    ASSERT_EQ(shapes.size(), 1U);
    const DragonTowerShape& s = shapes[0];
    EXPECT_FALSE(s.Failed());
    EXPECT_EQ(s.Difficulty, Difficulty::Master);
    // The catalogue row states stakes and no tower, so the 7 tiles, 1 egg and 5 rows come from the
    // client's own numbers for this difficulty.
    EXPECT_EQ(s.TilesPerRow, 7);
    EXPECT_EQ(s.EggsPerRow, 1);
    EXPECT_EQ(s.Rows, 5);
    EXPECT_TRUE(s.Ladder.empty());
    EXPECT_EQ(s.MaxStake, "1000.0000") << "the catalogue's maximum does not shape the tower";
}

TEST_F(DragonTowerWire, APreviewAfterABetShowsTheStatedTowerAndLadderOfThatDifficulty)
{
    PlaceFirst();
    world.Reply(200, kCatalogue);
    client->Preview(Difficulty::Expert, OnShape());
    world.Settle();
    client->Preview(Difficulty::Hard, OnShape());
    world.Settle();
    // The bet and a single catalogue read make two requests. The preview of the second difficulty
    // sends nothing.
    EXPECT_EQ(world.Sent(), 2U) << "the catalogue row is read once";
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_EQ(shapes[0].TilesPerRow, 5);
    EXPECT_EQ(shapes[0].EggsPerRow, 1) << "the table's eggs when the view states none";
    EXPECT_EQ(shapes[0].Rows, 6);
    EXPECT_EQ(shapes[0].MaxStake, "2000.0000");
    EXPECT_EQ(shapes[0].Ladder, (std::vector<std::string>{"1.3000", "1.7000", "2.2000"}));
    EXPECT_EQ(shapes[1].TilesPerRow, 3) << "another difficulty keeps its fallback";
    // A stated tower and its ladder are kept per difficulty, so the expert bet changes nothing for
    // hard.
    EXPECT_TRUE(shapes[1].Ladder.empty());
}

TEST_F(DragonTowerWire, AStatedTowerNeedsTilesAndHeightAndTakesTheViewsEggs)
{
    world.Reply(200,
                R"({"betId":1,"status":"open","view":{"difficulty":"medium","tilesPerRow":4,"height":0}})");
    world.Reply(
        200,
        R"({"betId":2,"status":"open","view":{"difficulty":"hard","tilesPerRow":6,"height":8,"eggsPerRow":4}})");
    world.Reply(200, kCatalogue);
    // Both bets go out before the world settles, and the replies are matched in the order they
    // were queued: medium receives the zero height and hard the complete tower.
    client->PlaceBet("10", Difficulty::Medium, OnPlaced());
    client->PlaceBet("10", Difficulty::Hard, OnPlaced());
    world.Settle();
    client->Preview(Difficulty::Medium, OnShape());
    world.Settle();
    client->Preview(Difficulty::Hard, OnShape());
    world.Settle();
    ASSERT_EQ(shapes.size(), 2U);
    // The reply did state 4 tiles, but an unusable height drops the whole statement. The fallback
    // of 3 tiles by 9 rows stays together and is not mixed with the stated number.
    EXPECT_EQ(shapes[0].TilesPerRow, 3) << "a zero height states nothing";
    EXPECT_EQ(shapes[0].Rows, 9);
    EXPECT_EQ(shapes[1].TilesPerRow, 6);
    EXPECT_EQ(shapes[1].EggsPerRow, 4);
    EXPECT_EQ(shapes[1].Rows, 8);
    EXPECT_EQ(shapes[1].MaxStake, "5000.0000");
}

TEST_F(DragonTowerWire, APreviewWithoutACatalogueRowIsUnavailableAndAFailedReadCarriesItsCode)
{
    // The list is readable but has no row for this game, so the error is the client's own and has
    // no message. The next preview asks the server again, which shows that a missing row is not
    // remembered.
    world.Reply(200, R"({"games":[{"slug":"pump"}]})");
    client->Preview(Difficulty::Hard, OnShape());
    world.Settle();
    world.Reply(429, R"({"error":"rate_limited","message":"Slow down."})");
    client->Preview(Difficulty::Medium, OnShape());
    world.Settle();
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_EQ(shapes[0].Error, "game_unavailable");
    EXPECT_EQ(shapes[0].Difficulty, Difficulty::Hard);
    // A failed shape keeps the difficulty that was asked for, so the caller can match it to its
    // preview, while the tower's numbers stay at 0.
    EXPECT_EQ(shapes[0].TilesPerRow, 0);
    EXPECT_FALSE(shapes[0].Message.has_value());
    EXPECT_EQ(shapes[1].Error, "rate_limited");
    EXPECT_EQ(shapes[1].Message, "Slow down.");
    EXPECT_EQ(shapes[1].Difficulty, Difficulty::Medium);
}

TEST_F(DragonTowerWire, ABetSendsTheDifficultysWireNameAndReadsTheClimb)
{
    PlaceFirst();
    ASSERT_EQ(world.Sent(), 1U);
    EXPECT_TRUE(world.Url(0).ends_with("/games/dragon_tower/bet")) << world.Url(0);
    // The stake typed as "10" is written with four decimals, and the difficulty goes out as
    // lower-case text.
    EXPECT_EQ(world.Body(0), R"({"stake":"10.0000","selection":{"difficulty":"expert"}})");
    const DragonTowerBetPlaced& p = placed[0];
    // The wire sends the id as a number, and the client holds it as text.
    EXPECT_EQ(p.BetId, "812");
    EXPECT_EQ(p.Balance, "990.0000");
    EXPECT_FALSE(p.Resumed);
    EXPECT_EQ(p.Difficulty, Difficulty::Expert);
    EXPECT_EQ(p.MaxRows, 6);
    EXPECT_EQ(p.Ladder.size(), 3U);
    EXPECT_EQ(p.View.Height, 6);
    // The view names no bust row. Since 0 is a real row, -1 marks the absence.
    EXPECT_EQ(p.View.BustRow, -1);
}

TEST_F(DragonTowerWire, AStakeThatIsNoAmountFailsBeforeAnyRequest)
{
    // The comma makes this unreadable as an amount. The failure still arrives through the
    // callback, so the caller gets an answer in the same way as for a sent bet.
    client->PlaceBet("1,000", Difficulty::Easy, OnPlaced());
    world.Settle();
    EXPECT_EQ(world.Sent(), 0U);
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, "internal_error");
    EXPECT_FALSE(placed[0].Message.has_value());
}

// ---- a refusal naming an open climb

struct RefusalRow
{
    const char* Why;
    int Status;
    const char* Refusal;
    // Status and body of the follow-up read of the named climb. Empty means the client must settle
    // the matter without that read, and one request is expected instead of two.
    std::optional<std::pair<int, const char*>> Read;
    bool Resumed;
    // Empty in the resumed row, because a resumed climb is delivered as a success.
    const char* Error;
    std::optional<std::string> Message;
};

class DragonTowerRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(DragonTowerRefusal, ResumesOnlyAClimbStillOpen)
{
    const RefusalRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<DragonTowerLiveClient>(world.Kit.Api);
    world.Reply(row.Status, row.Refusal);
    if (row.Read) world.Reply(row.Read->first, row.Read->second);
    std::vector<DragonTowerBetPlaced> placed;
    client->PlaceBet("10", Difficulty::Hard, [&](DragonTowerBetPlaced p) { placed.push_back(std::move(p)); });
    world.Settle();
    // Has to stop the test on a wrong count, since the next check reads the URL of the second
    // request.
    ASSERT_EQ(world.Sent(), row.Read ? 2U : 1U);
    if (row.Read) {
        EXPECT_TRUE(world.Url(1).ends_with("/games/dragon_tower/bets/42")) << world.Url(1);
    }
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Resumed, row.Resumed);
    EXPECT_EQ(placed[0].Error, row.Error);
    EXPECT_EQ(placed[0].Message, row.Message);
    // A refusal carries no bet id, even when its details named 42. The id is set when the climb is
    // resumed.
    EXPECT_EQ(placed[0].BetId, row.Resumed ? "42" : "");
}

// Shared by rows that differ only in what the read of climb 42 returns.
constexpr const char* kNames42 =
    R"({"error":"bet_already_open","message":"Climb open.","details":{"betId":42}})";

// The read decides the outcome: an open climb is resumed, while a lost or won climb or a failed
// read brings back the first refusal. An id of 0 and the text demo_bet_9 name no climb, so neither
// leads to a read. Where the error text is empty, these 409 replies become invalid_state and keep
// their message.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragonTowerRefusal,
    ::testing::Values(
        RefusalRow{"bet zero is the refusal itself", 409,
                   R"({"error":"bet_already_open","message":"Climb open.","details":{"betId":0}})",
                   std::nullopt, false, "bet_already_open", "Climb open."},
        RefusalRow{"an open climb 42 is resumed", 409, kNames42,
                   std::pair{200, R"({"betId":42,"status":"open","step":2,"view":{"difficulty":"hard"}})"},
                   true, "", std::nullopt},
        RefusalRow{"a closed climb 42 gives the refusal", 409, kNames42,
                   std::pair{200, R"({"betId":42,"status":"lost"})"}, false, "bet_already_open",
                   "Climb open."},
        RefusalRow{"a failed read gives the refusal, not its own error", 409, kNames42,
                   std::pair{500, R"({"error":"internal_error","message":"boom"})"}, false,
                   "bet_already_open", "Climb open."},
        RefusalRow{"a demo bet text names nothing here", 409,
                   R"({"error":"demo_bet_already_open","message":"Demo.","details":{"betId":"demo_bet_9"}})",
                   std::nullopt, false, "demo_bet_already_open", "Demo."},
        RefusalRow{"a refusal without a wire code still fails, as its kind", 409,
                   R"({"error":"","message":"Busy."})", std::nullopt, false, "invalid_state", "Busy."},
        RefusalRow{"a named climb whose refusal has no wire code resumes or fails as its kind", 409,
                   R"({"error":"","message":"Busy.","details":{"betId":42}})",
                   std::pair{200, R"({"betId":42,"status":"won"})"}, false, "invalid_state", "Busy."},
        RefusalRow{"the server's stake refusal", 400,
                   R"({"error":"stake_out_of_range","message":"Stake must be at most 2000.0000"})",
                   std::nullopt, false, "stake_out_of_range", "Stake must be at most 2000.0000"}),
    TestNames::From(&RefusalRow::Why));

// ---- steps

TEST_F(DragonTowerWire, PicksAndCashOutsPostTheirActionsAndOnlyUnreadableIdsStayHome)
{
    // Ids that do not read as numbers fail during the call itself, which is why the steps can be
    // checked before the world settles.
    client->Pick("abc", 1, OnStep());
    client->CashOut("x7", OnStep());
    EXPECT_EQ(world.Sent(), 0U);
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0].Error, "not_found");
    EXPECT_EQ(steps[1].Error, "not_found");
    world.Reply(200, R"({"betId":12,"status":"open","step":1})");
    world.Reply(200, R"({"betId":12,"status":"won","step":1})");
    world.Reply(404, R"({"error":"not_found","message":"No such climb."})");
    // Spaces around the id are dropped, so this goes out as the number 12.
    client->Pick(" 12 ", 2, OnStep());
    client->CashOut("12", OnStep());
    client->Pick("0", 1, OnStep());
    world.Settle();
    ASSERT_EQ(world.Sent(), 3U) << "an id that reads as a number is the server's to refuse";
    EXPECT_TRUE(world.Url(0).ends_with("/games/dragon_tower/action"));
    EXPECT_EQ(world.Body(0), R"({"betId":12,"action":{"type":"pick","tile":2}})");
    EXPECT_EQ(world.Body(1), R"({"betId":12,"action":{"type":"cashout"}})");
    EXPECT_EQ(world.Body(2), R"({"betId":0,"action":{"type":"pick","tile":1}})");
    // Two failures without a request and three answers make five. The last one, steps[4], is the
    // refusal of bet 0.
    ASSERT_EQ(steps.size(), 5U);
    EXPECT_EQ(steps[4].Error, "not_found");
    EXPECT_EQ(steps[4].Message, "No such climb.");
    // A refused step names no bet, although the request carried an id.
    EXPECT_TRUE(steps[4].BetId.empty());
}

struct StepRow
{
    const char* Why;
    bool CashOut;
    // Cash-out rows hold -1, which is not passed to the client.
    int32_t Tile;
    const char* Reply;
    DragonTowerBetState State;
    // What the step says was opened, which can differ from the tile asked for.
    int32_t ReportedTile;
    bool IsEgg;
    // Expected as "0.0000" when the reply states no multiplier; a missing payout reads the same
    // way.
    const char* Multiplier;
    // The reply's step is the index into the ladder stated with the bet. Step 0 gives 1.3000, step
    // 1 gives 1.7000 and step 2 gives 2.2000, while step 3 is past the end and gives an empty
    // text.
    const char* Next;
    const char* Payout;
};

class DragonTowerStepRead : public ::testing::TestWithParam<StepRow>
{
};

TEST_P(DragonTowerStepRead, FromTheReplyAndTheOpenLadder)
{
    const StepRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<DragonTowerLiveClient>(world.Kit.Api);
    world.Reply(200, kPlaced);
    // The bet is placed for its ladder, since none of the step replies contains one. Its own
    // answer is checked elsewhere and ignored here.
    client->PlaceBet("10", Difficulty::Expert, [](DragonTowerBetPlaced) {});
    world.Settle();
    world.Reply(200, row.Reply);
    std::vector<DragonTowerStep> steps;
    auto collect = [&](DragonTowerStep s) { steps.push_back(std::move(s)); };
    if (row.CashOut)
        client->CashOut("812", collect);
    else
        client->Pick("812", row.Tile, collect);
    world.Settle();
    ASSERT_EQ(steps.size(), 1U);
    const DragonTowerStep& s = steps[0];
    EXPECT_TRUE(s.Error.empty()) << s.Error;
    EXPECT_EQ(s.BetId, "812");
    EXPECT_EQ(s.State, row.State);
    EXPECT_EQ(s.Tile, row.ReportedTile);
    EXPECT_EQ(s.IsEgg, row.IsEgg);
    EXPECT_EQ(s.Multiplier, row.Multiplier);
    EXPECT_EQ(s.NextMultiplier, row.Next);
    EXPECT_EQ(s.Payout, row.Payout);
}

// A lost step takes its tile from the bust tile, so asking for 0 reports 2. A cash-out takes the
// last pick, 3 out of [1,0,3], or -1 without picks. When a pick's reply names no tile, the one
// asked for stands. Only the lost row is not an egg.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragonTowerStepRead,
    ::testing::Values(
        StepRow{"an egg names the rung of the next row", false, 1,
                R"({"betId":812,"status":"open","step":1,"multiplier":"1.3000","view":{"picks":[1]}})",
                DragonTowerBetState::Open, 1, true, "1.3000", "1.7000", "0.0000"},
        StepRow{"a dragon reports the bust tile, not the one asked for", false, 0,
                R"({"betId":812,"status":"lost","step":1,"view":{"bustRow":1,"bustTile":2}})",
                DragonTowerBetState::SettledLoss, 2, false, "0.0000", "1.7000", "0.0000"},
        StepRow{
            "a cash-out reports the tile of the last cleared row", true, -1,
            R"({"betId":812,"status":"won","step":3,"multiplier":"2.2000","payout":"22.0000","view":{"picks":[1,0,3]}})",
            DragonTowerBetState::SettledWin, 3, true, "2.2000", "", "22.0000"},
        StepRow{"a cash-out without picks names no tile", true, -1,
                R"({"betId":812,"status":"won","step":0})", DragonTowerBetState::SettledWin, -1, true,
                "0.0000", "1.3000", "0.0000"},
        StepRow{"a void counts as an egg", false, 2, R"({"betId":812,"status":"void","step":1})",
                DragonTowerBetState::Void, 2, true, "0.0000", "1.7000", "0.0000"},
        StepRow{"an unknown status reads open", false, 2, R"({"betId":812,"status":"busy","step":2})",
                DragonTowerBetState::Open, 2, true, "0.0000", "2.2000", "0.0000"}),
    TestNames::From(&StepRow::Why));

// ---- reads

TEST_F(DragonTowerWire, CheckOpenReportsEmptyClosedOrOpenClimbs)
{
    std::vector<DragonTowerClosed> closed;
    auto onClosed = [&](DragonTowerClosed c) { closed.push_back(std::move(c)); };
    // Four checks run one after another, and each ends in exactly one of the two callbacks. An
    // empty list or a closed bet is settled by the list alone, while an open bet leads to a second
    // read of that bet.
    world.Reply(200, R"({"bets":[]})");
    client->CheckOpen(OnPlaced(), onClosed);
    world.Settle();
    world.Reply(200, R"({"bets":[{"betId":7,"status":"lost","payout":"0.0000"}]})");
    client->CheckOpen(OnPlaced(), onClosed);
    world.Settle();
    world.Reply(200, R"({"bets":[{"betId":8,"status":"open"}]})");
    world.Reply(
        200, R"({"betId":8,"status":"open","step":2,"ladder":["1.1","1.2"],"view":{"difficulty":"master"}})");
    client->CheckOpen(OnPlaced(), onClosed);
    world.Settle();
    // The list calls climb 9 open, but the read of the climb itself says won. The later answer
    // counts, so this check ends as closed.
    world.Reply(200, R"({"bets":[{"betId":9,"status":"open"}]})");
    world.Reply(200, R"({"betId":9,"status":"won","multiplier":"4.0000"})");
    client->CheckOpen(OnPlaced(), onClosed);
    world.Settle();
    ASSERT_EQ(closed.size(), 3U);
    EXPECT_EQ(closed[0].State, DragonTowerBetState::Idle);
    EXPECT_TRUE(closed[0].BetId.empty());
    EXPECT_EQ(closed[1].BetId, "7");
    EXPECT_EQ(closed[1].State, DragonTowerBetState::SettledLoss);
    EXPECT_EQ(closed[1].Payout, "0.0000");
    // A closed climb leaves a missing multiplier empty, unlike a step, which reads it as "0.0000".
    EXPECT_TRUE(closed[1].Multiplier.empty());
    EXPECT_EQ(closed[2].BetId, "9");
    EXPECT_EQ(closed[2].State, DragonTowerBetState::SettledWin);
    EXPECT_EQ(closed[2].Multiplier, "4.0000");
    ASSERT_EQ(placed.size(), 1U);
    // A climb found open arrives through the same callback as a new bet, and this flag tells the
    // two apart.
    EXPECT_TRUE(placed[0].Resumed);
    EXPECT_EQ(placed[0].Difficulty, Difficulty::Master);
    EXPECT_EQ(placed[0].Ladder, (std::vector<std::string>{"1.1", "1.2"}));
}

TEST_F(DragonTowerWire, RecentOutcomesAskForAtLeastOneAndLeaveOpenClimbsOut)
{
    world.Reply(200, R"({"bets":[{"betId":9,"status":"open"},{"betId":8,"status":"won","multiplier":"2.0000",
        "payout":"20.0000"},{"betId":7,"status":"lost"}]})");
    std::vector<DragonTowerOutcome> outcomes;
    // The 0 is raised to 1 in the request only. The reply is not cut to that limit: of its three
    // bets the open one is left out and the other two come through in order.
    client->RecentOutcomes(0, [&](std::vector<DragonTowerOutcome> o) { outcomes = std::move(o); });
    world.Settle();
    EXPECT_TRUE(world.UrlHas(0, "/games/dragon_tower/history?limit=1")) << world.Url(0);
    ASSERT_EQ(outcomes.size(), 2U);
    EXPECT_EQ(outcomes[0].BetId, "8");
    EXPECT_EQ(outcomes[0].State, DragonTowerBetState::SettledWin);
    EXPECT_EQ(outcomes[0].Payout, "20.0000");
    EXPECT_EQ(outcomes[1].State, DragonTowerBetState::SettledLoss);
    EXPECT_TRUE(outcomes[1].Multiplier.empty());
}

TEST_F(DragonTowerWire, RecentWinsDeliverTheFirstDragonTowerWinOrNothing)
{
    // The slug has to match as a whole, so dragon_towers is passed over. Mira's win is the first
    // match, and the later dragon_tower win is not delivered.
    world.Reply(200, R"({"wins":[{"displayName":"a","gameSlug":"dragon_towers","payout":"1.0000"},
        {"displayName":"Mira","gameSlug":"dragon_tower","payout":"80.0000","multiplier":"8.0","currency":"INR"},
        {"displayName":"b","gameSlug":"dragon_tower","payout":"2.0000"}]})");
    world.Reply(200, R"({"wins":[]})");
    std::vector<DragonTowerWin> wins;
    client->RecentWins([&](DragonTowerWin w) { wins.push_back(std::move(w)); });
    world.Settle();
    // With no wins in the list the callback is not called at all, so the count stays at one.
    client->RecentWins([&](DragonTowerWin w) { wins.push_back(std::move(w)); });
    world.Settle();
    ASSERT_EQ(wins.size(), 1U);
    EXPECT_EQ(wins[0].Who, "Mira");
    EXPECT_EQ(wins[0].Payout, "80.0000");
    EXPECT_EQ(wins[0].Multiplier, "8.0");
    EXPECT_EQ(wins[0].Currency, "INR");
}

TEST_F(DragonTowerWire, NothingIsDeliveredAfterDispose)
{
    // Leaves the preview unanswered, so it is still waiting when Dispose runs. An answer before
    // that point would say nothing about Dispose.
    world.Hold();
    client->Preview(Difficulty::Easy, OnShape());
    world.Settle();
    client->Dispose();
    world.Settle();
    // Before Dispose an unreadable id fails straight back through the callback without a request.
    // Using one here shows that such local failures fall silent too, not just answers from the
    // server.
    client->Pick("abc", 0, OnStep());
    EXPECT_TRUE(shapes.empty());
    EXPECT_TRUE(steps.empty());
}

} // namespace
} // namespace Casino::Games::DragonTower
