/*
 * Drives LudoTableClient through scripted pushes and call answers and checks what it reports:
 * which table views it applies, how public and personal views merge, what each action sends, and
 * what goes quiet after End or Dispose. The fixture turns short text steps into socket events or
 * replies, and the inherited world notes the client's events as lines in journal, which most tests
 * compare with an expected list. Journals are often cleared after the setup so that the comparison
 * covers just the step under test. Calls leave through the loop, so it has to run until idle
 * before a test reads what was sent.
 */
#include "Games/Ludo/LudoClientWorld.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Casino::Games::Ludo {
namespace {

using Testing::BoardJson;
using Testing::Ok;
using Testing::PersonalJson;
using Testing::TableJson;
using Testing::YouJson;
using Strings = std::vector<std::string>;

class LudoTableClientTest : public Testing::LudoClientWorld
{
protected:
    // Runs one step of a script: "join T V", "state T V", "resync T V", "complete T V",
    // "turn T", "seated T V" (T the table, V the version).
    void Run(const std::string& step)
    {
        // The stream reads the three words in order. A step without a version, such as "turn 12",
        // fails at the third read and leaves version at 0.
        std::istringstream words(step);
        std::string verb;
        int64_t table = 0;
        int32_t version = 0;
        words >> verb >> table >> version;
        const std::string id = std::to_string(table);
        if (verb == "join") {
            // Seat 2 is the player's seat in every join, which is why the expected lines read
            // "seat 2" afterwards.
            JoinWith(Ok(PersonalJson(table, version, 2)));
        } else if (verb == "state") {
            PushState(table, version);
        } else if (verb == "resync") {
            // The answer has to be in place before Reconnect, because reconnecting is what makes
            // the client ask for a resync. It is taken away again afterwards so that later calls
            // in the script go unanswered by it.
            responder = Net::Testing::AnswerCalls({{"seat.resync", Ok(PersonalJson(table, version, 2))}});
            Reconnect();
            responder = {};
        } else if (verb == "complete") {
            // The winners list names seat 2, the seat a join step hands out, so a settlement reads
            // "settled seat 2 won".
            PushEvent("table.complete", R"({"tableId":)" + id + R"(,"table":)" + TableJson(table, version) +
                                            R"(,"result":{"winners":[2],"payouts":["0","0","9"]}})");
        } else if (verb == "turn") {
            // Seat and turn number are fixed, so an accepted turn reads "turn 3 seat 1" and a
            // dropped one leaves no line.
            PushEvent("turn.begin", R"({"tableId":)" + id + R"(,"seatIndex":1,"turnNo":3})");
        } else if (verb == "seated") {
            // The event carries both a seat and a table view, so one step can give two lines: a
            // table line if the version is newer, then "seated 1".
            PushEvent("table.seated",
                      R"({"tableId":)" + id + R"(,"seatIndex":1,"table":)" + TableJson(table, version) + "}");
        } else {
            // A mistyped step would otherwise do nothing and could pass as a dropped event.
            ADD_FAILURE() << "no such step: " << step;
        }
    }
    // The lines about tables, turns, seats and settlements (the link's and balance's left out).
    [[nodiscard]] Strings TableLines() const
    {
        // Start and the reconnect inside a resync step write link lines of their own; without this
        // filter every script would have to list them.
        Strings lines;
        for (const std::string& line : journal.Lines)
            if (!line.starts_with("link") && !line.starts_with("balance")) lines.push_back(line);
        return lines;
    }
};

// With both arguments null the error has to name the api, so the api is checked first; a valid api
// then lets the check of the socket be reached.
TEST(LudoTableClientMaking, NeedsBothClients)
{
    auto api = std::make_shared<Net::ApiClient>(Net::Testing::TestConfig(),
                                                std::make_shared<Net::Testing::MemoryTokenStorage>(),
                                                std::make_shared<Net::Testing::FakeTransport>());
    try {
        LudoTableClient noApi(nullptr, nullptr);
        ADD_FAILURE() << "made without an api";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "api");
    }
    try {
        LudoTableClient noSocket(api, nullptr);
        ADD_FAILURE() << "made without a socket";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "socket");
    }
}

// --- which views are applied

struct ScriptRow
{
    // Serves both as the failure message and, through TestNames::From, as the source of the test's
    // name.
    const char* Why;
    Strings Steps;
    // The full result of TableLines after the last step, so a view wrongly applied shows as an
    // extra line and one wrongly dropped as a missing line.
    Strings Lines;
};

class LudoVersionOrder : public LudoTableClientTest, public ::testing::WithParamInterface<ScriptRow>
{
};

TEST_P(LudoVersionOrder, AppliesOnlyNewerViewsOfTheFollowedTable)
{
    const ScriptRow& row = GetParam();
    Start();
    for (const std::string& step : row.Steps)
        Run(step);
    EXPECT_EQ(TableLines(), row.Lines) << row.Why;
}

// In the first row the join sets version 7, so 7 and 6 are dropped, 8 is applied and the second 8
// is dropped: two lines. The resync row steps back from 9 to 5, after which 5 is stale and 6 is
// new. In the completion row table 13 enters at version 0 although table 12 ended at 4, and the
// later "state 12 5" is dropped because 13 is followed by then.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoVersionOrder,
    ::testing::Values(
        ScriptRow{"the same or an older version is dropped",
                  {"join 12 7", "state 12 7", "state 12 6", "state 12 8", "state 12 8"},
                  {"table 12 v7 seat 2", "table 12 v8 seat 2"}},
        ScriptRow{
            "a first view of version 0 is applied", {"state 12 0", "state 12 0"}, {"table 12 v0 seat -"}},
        ScriptRow{"a personal view sets the version",
                  {"join 12 9", "state 12 9", "state 12 10"},
                  {"table 12 v9 seat 2", "table 12 v10 seat 2"}},
        ScriptRow{"a resync is applied whatever its version",
                  {"join 12 9", "resync 12 5", "state 12 5", "state 12 6"},
                  {"table 12 v9 seat 2", "table 12 v5 seat 2 resync", "table 12 v6 seat 2"}},
        ScriptRow{
            "another table's events are dropped",
            {"join 12 3", "state 13 9", "turn 13", "seated 13 9", "complete 13 9", "state 12 4", "turn 12"},
            {"table 12 v3 seat 2", "table 12 v4 seat 2", "turn 3 seat 1"}},
        ScriptRow{"a completed table lets the next one in from its first version",
                  {"join 12 3", "complete 12 4", "state 13 0", "state 12 5"},
                  {"table 12 v3 seat 2", "table 12 v4 seat 2", "settled seat 2 won", "table 13 v0 seat 2"}},
        ScriptRow{"a stale seat notice still reaches the screen",
                  {"join 12 5", "seated 12 4", "seated 12 6"},
                  {"table 12 v5 seat 2", "seated 1", "table 12 v6 seat 2", "seated 1"}}),
    TestNames::From(&ScriptRow::Why));

// The two halves of a seat notice are judged apart. Its version 4 view loses to the held version 5
// and is not applied, yet the notice is raised and still carries that view.
TEST_F(LudoTableClientTest, ASeatNoticeCarriesTheStaleViewItCameWith)
{
    Start();
    Run("join 12 5");
    Run("seated 12 4");
    ASSERT_EQ(journal.Seats.size(), 1U);
    ASSERT_TRUE(journal.Seats[0].Table);
    EXPECT_EQ(journal.Seats[0].Table->Version, 4);
    // The pushed event has no connected field of its own, and the notice still reads as connected.
    EXPECT_TRUE(journal.Seats[0].Connected);
}

// --- the merged view

struct MergeRow
{
    const char* Why;
    // The phase of the player's own part in the joined view; the turn seat and die below belong to
    // the board that arrives afterwards.
    const char* Phase;
    int32_t TurnSeat;
    // The row with -1 stands for a board that shows no die.
    int32_t Die;
    bool KeepsYou;
};

class LudoViewMerging : public LudoTableClientTest, public ::testing::WithParamInterface<MergeRow>
{
};

// The joined view has seat 2 on turn with a die of 6. The push then brings a spectator board,
// which has no part for the player, so the held part is either carried over or dropped. It stays
// when the phase is "move", the new board still has seat 2 on turn and a die is showing; the first
// row meets all three conditions and each other row breaks one.
TEST_P(LudoViewMerging, KeepsThePlayersMovesOnlyWhileItIsStillTheirMove)
{
    const MergeRow& row = GetParam();
    Start();
    JoinWith(Ok(PersonalJson(12, 3, 2, YouJson(row.Phase), BoardJson(2, 6))));
    ASSERT_FALSE(journal.Views.empty());
    ASSERT_TRUE(journal.Views.back().You);
    // Drops the view raised by the join, so that index 0 below is the one made from the push.
    journal.Views.clear();
    PushEvent("turn.played", R"({"tableId":12,"seatIndex":2,"turnNo":5,"log":[{"type":"ludo.rolled"}],)"
                             R"("spectatorState":)" +
                                 BoardJson(row.TurnSeat, row.Die) + "}");
    ASSERT_EQ(journal.Views.size(), 1U) << row.Why;
    EXPECT_EQ(journal.Views[0].You != nullptr, row.KeepsYou) << row.Why;
    ASSERT_TRUE(journal.Views[0].Table);
    EXPECT_EQ(journal.Views[0].Table->TurnSeat, row.TurnSeat);
    EXPECT_EQ(journal.Lines.back(), "played 5 log 1") << "the turn after the view it changed";
    // A turn moves no version: the same version as before is still stale.
    journal.Lines.clear();
    PushState(12, 3);
    EXPECT_TRUE(TableLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, LudoViewMerging,
                         ::testing::Values(MergeRow{"own move with a die", "move", 2, 6, true},
                                           MergeRow{"another seat on turn", "move", 3, 6, false},
                                           MergeRow{"no die on the table", "move", 2, -1, false},
                                           MergeRow{"a roll is no move", "roll", 2, 6, false}),
                         TestNames::From(&MergeRow::Why));

// A public push with a board changes the stored view and delivers it inside the table update,
// without a separate view event. The turn passing from seat 2 to seat 3 drops the player's part by
// the same rule as a played turn.
TEST_F(LudoTableClientTest, APublicBoardMovesTheViewWithoutRaisingIt)
{
    Start();
    JoinWith(Ok(PersonalJson(12, 3, 2, YouJson("move"), BoardJson(2, 6))));
    journal.Lines.clear();
    PushState(12, 4, BoardJson(3, 4));
    EXPECT_EQ(journal.Lines, (Strings{"table 12 v4 seat 2"})) << "no view line";
    ASSERT_TRUE(journal.Updates.back().Game);
    EXPECT_FALSE(journal.Updates.back().Game->You) << "another seat's turn clears the moves";
    EXPECT_EQ(journal.Updates.back().Game->Table->TurnSeat, 3);
}

// The reply names the seat but holds no view for it, so the board inside its table is merged with
// the part the client already has. Seat 2 is still on turn with a die of 6, so that part stays.
// Unlike a public push, this raises a view event, and it comes before the table update.
TEST_F(LudoTableClientTest, APersonalViewWithoutItsOwnPartMergesItsSpectatorBoard)
{
    Start();
    JoinWith(Ok(PersonalJson(12, 3, 2, YouJson("move"), BoardJson(2, 6))));
    journal.Lines.clear();
    const std::string reply =
        R"({"ok":true,"data":{"table":)" + TableJson(12, 4, BoardJson(2, 6)) + R"(,"seatIndex":2}})";
    responder = Net::Testing::AnswerCalls({{"seat.action", reply}});
    ludo->Roll(4);
    loop.RunUntilIdle();
    EXPECT_EQ(journal.Lines, (Strings{"view you table", "table 12 v4 seat 2"}));
}

// A seat view is not matched against the followed table: 99 is accepted while the client follows
// 12. It also moves the player from seat 2 to seat 1, which the next table update reports. That
// public view brings no board, so there is nothing to merge and the player's part stays.
TEST_F(LudoTableClientTest, ASeatViewIsTakenWhateverItsTableAndAnEmptyOneIsIgnored)
{
    Start();
    Run("join 12 3");
    journal.Lines.clear();
    PushEvent("seat.view", R"({"tableId":99,"view":{"opponents":[]}})");
    EXPECT_TRUE(journal.Lines.empty()) << "neither you nor table";
    PushEvent("seat.view", R"({"tableId":99,"view":{"you":{"seatIndex":1,"phase":"roll"}}})");
    EXPECT_EQ(journal.Lines, (Strings{"view you"}));
    Run("state 12 4");
    EXPECT_EQ(journal.Lines.back(), "table 12 v4 seat 1") << "the view's seat is the player's";
    ASSERT_TRUE(journal.Updates.back().Game);
    EXPECT_TRUE(journal.Updates.back().Game->You) << "kept: the public view had no board";
}

// The notice from table 13 is dropped together with its view, while presence gets through even
// without a tableId. For table 12 the view is applied first, so the table line stands before the
// "unseated" line.
TEST_F(LudoTableClientTest, SeatNoticesOfTheFollowedTableAndPresenceOfAnyReachTheScreen)
{
    Start();
    Run("join 12 3");
    journal.Lines.clear();
    PushEvent("table.unseated",
              R"({"tableId":12,"seatIndex":3,"reason":"left","table":)" + TableJson(12, 4) + "}");
    PushEvent("table.unseated",
              R"({"tableId":13,"seatIndex":1,"reason":"left","table":)" + TableJson(13, 9) + "}");
    PushEvent("seat.presence", R"({"tableId":12,"seatIndex":3,"connected":false})");
    PushEvent("seat.presence", R"({"seatIndex":1,"connected":true})");
    EXPECT_EQ(journal.Lines,
              (Strings{"table 12 v4 seat 2", "unseated 3 left", "presence 3 off", "presence 1 on"}));
    ASSERT_TRUE(journal.Seats.back().Table);
    EXPECT_EQ(journal.Seats.back().Table->Version, 4);
}

// --- actions

TEST_F(LudoTableClientTest, ActingWithoutATableFailsAtOnceAndSendsNothing)
{
    // The client has begun but sits at no table. The failure is expected before the loop runs, so
    // it has to be raised inside Roll itself; running the loop afterwards shows that no call was
    // queued either.
    Start();
    ludo->Roll(1);
    ASSERT_EQ(journal.Failures.size(), 1U);
    EXPECT_EQ(journal.Failures[0].Code, "table_not_found");
    EXPECT_EQ(journal.Failures[0].Message, "You are not at a table.");
    EXPECT_EQ(journal.Failures[0].Context, "seat.action");
    loop.RunUntilIdle();
    EXPECT_TRUE(CallsNamed("seat.action").empty());
}

// Turn number 0 has to be written out like any other and not be left out as if it were missing.
// The roll has no token field, and each call keeps the number its caller gave.
TEST_F(LudoTableClientTest, ActionsCarryTheTableAndEveryTurnNumber)
{
    Start();
    Run("join 12 3");
    ludo->Roll(0);
    ludo->Move(3, 7);
    loop.RunUntilIdle();
    EXPECT_EQ(PayloadsOf("seat.action"),
              (Strings{R"({"tableId":12,"action":{"type":"roll"},"turnNo":0})",
                       R"({"tableId":12,"action":{"type":"move","token":3},"turnNo":7})"}));
    // Index 1 is the move, the second call sent. The failure's context ends in the action's type,
    // which tells a refused move from a refused roll.
    Answer(CallsNamed("seat.action").at(1),
           R"({"ok":false,"error":"stale_turn","message":"That turn is over."})");
    ASSERT_EQ(journal.Failures.size(), 1U);
    EXPECT_EQ(journal.Failures[0].Code, "stale_turn");
    EXPECT_EQ(journal.Failures[0].Message, "That turn is over.");
    EXPECT_EQ(journal.Failures[0].Context, "seat.action:move");
}

// The server's code passes through unchanged, the context names the call, and the refusal leaves
// the client without a seat.
TEST_F(LudoTableClientTest, ARefusedJoinIsReportedWithItsContext)
{
    Start();
    JoinWith(R"({"ok":false,"error":"insufficient_funds","message":"Not enough for the buy-in."})");
    ASSERT_EQ(journal.Failures.size(), 1U);
    EXPECT_EQ(journal.Failures[0].Code, "insufficient_funds");
    EXPECT_EQ(journal.Failures[0].Context, "seat.join");
    EXPECT_FALSE(ludo->IsSeated());
}

// --- leaving

struct LeaveRow
{
    const char* Why;
    const char* Reply;
    // Expected both as the callback's argument and as the opposite of IsSeated afterwards.
    bool Left;
    Strings Lines;
};

class LudoLeaving : public LudoTableClientTest, public ::testing::WithParamInterface<LeaveRow>
{
};

// After the reply a Roll probes the client's state: it either fails locally because no table is
// left, or goes out for table 12.
TEST_P(LudoLeaving, ForgetsTheTableOnlyOnceTheSeatIsGone)
{
    const LeaveRow& row = GetParam();
    Start();
    Run("join 12 3");
    journal.Lines.clear();
    // A list and not a flag, so that a callback run twice would show as size 2.
    std::vector<bool> done;
    ludo->Leave([&](bool left) {
        done.push_back(left);
        // Writing into the journal fixes the callback's place among the client's own lines: for a
        // refusal the failure comes first, then "done kept".
        journal.Lines.push_back(left ? "done left" : "done kept");
    });
    // The leave request goes out while the loop runs; before that CallsNamed would find nothing to
    // answer.
    loop.RunUntilIdle();
    Answer(CallsNamed("seat.leave").at(0), row.Reply);
    EXPECT_EQ(journal.Lines, row.Lines) << row.Why;
    ASSERT_EQ(done.size(), 1U) << row.Why;
    EXPECT_EQ(ludo->IsSeated(), !row.Left) << row.Why << ": the channel keeps a seat it still holds";
    // A kept table still takes the player's moves; a forgotten one has none to take them.
    ludo->Roll(4);
    loop.RunUntilIdle();
    if (row.Left) {
        EXPECT_EQ(ludo->TableId(), 0) << row.Why;
        EXPECT_TRUE(CallsNamed("seat.action").empty()) << row.Why;
        EXPECT_EQ(journal.Lines.back(), "failed table_not_found seat.action") << row.Why;
    } else {
        EXPECT_EQ(ludo->TableId(), 12) << row.Why;
        EXPECT_EQ(PayloadsOf("seat.action"),
                  (Strings{R"({"tableId":12,"action":{"type":"roll"},"turnNo":4})"}))
            << row.Why;
        // And its views are still the followed table's.
        Run("state 13 9");
        // Version 4 beats the held 3. Had the step before made the client follow table 13, this
        // view would be dropped as another table's.
        Run("state 12 4");
        EXPECT_EQ(journal.Lines.back(), "table 12 v4 seat 2") << row.Why;
    }
}

// A reply of left false and the error table_not_found both count as gone, since no seat is held in
// either case, and neither reports a failure. With table_busy the seat stays and the failure is
// shown.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoLeaving,
    ::testing::Values(LeaveRow{"left", R"({"ok":true,"data":{"left":true}})", true, {"done left"}},
                      LeaveRow{"no seat held", R"({"ok":true,"data":{"left":false}})", true, {"done left"}},
                      LeaveRow{
                          "no such table", R"({"ok":false,"error":"table_not_found"})", true, {"done left"}},
                      LeaveRow{"refused",
                               R"({"ok":false,"error":"table_busy","message":"Finish your turn."})",
                               false,
                               {"failed table_busy seat.leave", "done kept"}}),
    TestNames::From(&LeaveRow::Why));

// --- the link

TEST_F(LudoTableClientTest, TheLinkFollowsTheRealtimeClient)
{
    // Nothing has begun yet, so the first End must stay silent. The second Begin adds no second
    // set of lines, and the push after the last End is not heard: version 1 is listed and version
    // 2 is not.
    Go();
    ludo->End();
    EXPECT_TRUE(journal.Lines.empty()) << "End without Begin";
    ludo->Begin();
    ludo->Begin();
    loop.RunUntilIdle();
    PushState(12, 1);
    Reconnect();
    ludo->End();
    PushState(12, 2);
    EXPECT_EQ(journal.Lines, (Strings{"link online", "balance 250.0000", "table 12 v1 seat -",
                                      "link connecting", "link online", "link offline"}));
}

TEST_F(LudoTableClientTest, BeginningOfflineConnectsTheClient)
{
    Serve(0);
    ludo->Begin();
    loop.RunUntilIdle();
    // Further lines, such as the balance, may follow the two link lines, so the size is a lower
    // bound.
    ASSERT_GE(journal.Lines.size(), 2U);
    EXPECT_EQ(journal.Lines[0], "link connecting") << "down when it began";
    EXPECT_EQ(journal.Lines[1], "link online");
}

// --- balances

TEST_F(LudoTableClientTest, OnlyThePlayersOwnBalancePushIsShown)
{
    // The player is user 7 with a balance in INR, so the pushes for user 8 and for USDT leave no
    // line. A figure that cannot be read is not shown; it leads to one wallet request, whose
    // answer gives 250.0000.
    Start();
    PushEvent("balance.changed", R"({"userId":7,"balance":"120.5000","currency":"INR"})");
    PushEvent("balance.changed", R"({"userId":8,"balance":"99999.0000","currency":"INR"})");
    PushEvent("balance.changed", R"({"userId":7,"balance":"5.0000","currency":"USDT"})");
    // Counted just before the unreadable push, so that the one extra request belongs to it.
    const std::size_t before = transport->Count();
    PushEvent("balance.changed", R"({"userId":7,"balance":"lots","currency":"INR"})");
    EXPECT_EQ(journal.Lines, (Strings{"balance 120.5000", "balance 250.0000"}))
        << "an unreadable figure of the player's is read again from the wallet";
    EXPECT_EQ(transport->Count(), before + 1);
}

// --- disposal

TEST_F(LudoTableClientTest, DisposalSilencesEveryCallInFlightAndEveryLaterEvent)
{
    Go();
    // With no responder and the transport holding its answers, requests stay open and there is
    // something in flight to dispose of.
    transport->SetResponder(nullptr);
    transport->Hold();
    ludo->Begin();
    Run("join 12 3");
    journal.Lines.clear();
    int leaves = 0;
    ludo->Join("high", "Ana");
    ludo->Roll(4);
    ludo->Leave([&](bool) { ++leaves; });
    loop.RunUntilIdle();
    ASSERT_EQ(CallsNamed("seat.action").size(), 1U);
    ludo->Dispose();
    loop.RunUntilIdle();
    // This answer arrives after Dispose; if it were still heard, the journal would gain "balance
    // 1.0000".
    transport->Release(0,
                       Platform::Net::HttpResult::Answered(200, R"({"balance":"1.0000","currency":"INR"})"));
    PushState(12, 9);
    PushEvent("turn.begin", R"({"tableId":12,"seatIndex":1,"turnNo":3})");
    // One millisecond past the acknowledgement timeout, by which a call still waiting would have
    // been reported as failed.
    loop.Advance(static_cast<int64_t>(fields.AckTimeoutMs) + 1);
    loop.RunUntilIdle();
    EXPECT_EQ(journal.Lines, (Strings{"link offline"})) << "the cancelled calls are not failures";
    // The leave callback is dropped altogether, not called with false.
    EXPECT_EQ(leaves, 0);
    // A disposed client sends nothing more.
    ludo->Roll(5);
    ludo->Join("low", "Ana");
    loop.RunUntilIdle();
    // The one action dates from before Dispose, and the two joins are the scripted one and the
    // "high" one; the later Roll and Join add nothing.
    EXPECT_EQ(CallsNamed("seat.action").size(), 1U);
    EXPECT_EQ(CallsNamed("seat.join").size(), 2U);
}

} // namespace
} // namespace Casino::Games::Ludo
