/*
 * Runs the practice client against scripted transports and checks the requests it sends, the
 * events it raises, and the table, seat and session it keeps. A test queues a reply, calls the
 * client, lets the loop run, then compares the recorded requests and event lines. Table calls go
 * through one fake transport, and the opening of a demo session goes through the REST world's own,
 * so each can be answered and counted separately. The demo session is static state shared by the
 * whole process, so the fixture resets it before and after each test.
 */
#include "GameKit/Demo/DemoTestSupport.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/Rummy/RummyClientWorld.h"
#include "Games/Rummy/RummyDemoClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/FakeTransport.h"
#include "Net/Rest/RestTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Demo::DemoSession;
using Demo::Testing::ErrorAnswer;
using Demo::Testing::Marked;
using Demo::Testing::SessionAnswer;
using Net::Testing::FakeTransport;
using Net::Testing::HeaderOf;
using Platform::Net::HttpResult;
using Strings = std::vector<std::string>;
using Testing::RummyCallbacks;
using Testing::RummyEventLog;

// A join posts to this address and a re-read without a table adds the game as a query. With a
// table held, its id is appended, and moves add "/action" after that.
constexpr const char* kTables = "https://api.test/demo/seated/tables";
// One JSON member without outer braces, meant to be joined with others inside Marked. The table id
// is a number here, while other tests use text ids.
constexpr const char* kInPlay77 =
    R"("table":{"tableId":77,"state":"IN_PROGRESS","turn":{"seatIndex":0,"turnNo":4,"deadlineInMs":9000}})";

class RummyDemoClientTest : public ::testing::Test
{
protected:
    // The session is adopted before the client exists, so a test starts with "s-1" and sends no
    // request to open one. The log comes last because it subscribes to the client in its
    // constructor.
    RummyDemoClientTest()
    {
        Demo::Testing::ResetDemoState();
        demo->Active = true;
        DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("s-1")), true);
        context.Api = api;
        context.Demo = demo;
        // The client reads the loop's clock, so deadlines are measured in the test's time.
        context.Clock = &world.Loop.Clock();
        rummy = std::make_unique<RummyDemoClient>(context, practice);
        events = std::make_unique<RummyEventLog>(*rummy);
    }
    // The log goes first, while the client it subscribed to still exists, and the shared session
    // is reset only after the client is gone.
    ~RummyDemoClientTest() override
    {
        events.reset();
        rummy.reset();
        Demo::Testing::ResetDemoState();
    }

    // Replies are delivered while the loop runs, so a test has to call this before it looks at
    // their effect.
    void Run() { world.Loop.RunUntilIdle(); }

    // Joins, answered with a marked reply holding these members, and forgets what it raised.
    void JoinWith(const std::string& members)
    {
        // The reply must be queued before the loop runs. Only the event lines are forgotten:
        // callbacks.Joins keeps this answer, and later counts include it.
        practice->ReplyJson(200, Marked(members));
        rummy->Join("low", callbacks.OnJoin());
        Run();
        events->Take();
    }

    // Needs at least one recorded request, since back() on an empty list is undefined.
    [[nodiscard]] std::string LastUrl() const { return practice->Requests().back().Url; }

    // Declared first and so destroyed last, because the API client and the context's clock come
    // from it.
    Net::Testing::RestWorld world;
    std::shared_ptr<Net::ApiClient> api = world.MakeClient();
    std::shared_ptr<FakeTransport> practice = std::make_shared<FakeTransport>();
    std::shared_ptr<Client::Framework::Testing::FakeDemoView> demo =
        std::make_shared<Client::Framework::Testing::FakeDemoView>();
    Client::Framework::GameContext context = Client::Framework::GameContext::Offline();
    std::unique_ptr<RummyDemoClient> rummy;
    std::unique_ptr<RummyEventLog> events;
    RummyCallbacks callbacks;
};

// The balance is the credit amount of the adopted session, so neither call needs the loop. Once
// the session is dropped the handler is not called at all, and the list stays at one.
TEST_F(RummyDemoClientTest, ConnectAndBalanceAnswerAtOnceWithoutARequest)
{
    rummy->Connect();
    EXPECT_EQ(events->Take(), (Strings{"connected"}));
    rummy->Balance(callbacks.OnBalance());
    EXPECT_EQ(callbacks.Balances, (Strings{"1000.0000"}));
    DemoSession::Drop();
    rummy->Balance(callbacks.OnBalance());
    EXPECT_EQ(callbacks.Balances.size(), 1U);
    EXPECT_EQ(practice->Count(), 0U);
}

TEST_F(RummyDemoClientTest, ARequestCarriesTheDemoSessionAndNeverTheBearer)
{
    // A signed-in player is needed for the check to mean something: without an access token the
    // Authorization header would be absent anyway.
    world.SignIn(*api, "secret-access", "refresh", 7);
    // The null table leaves the client without one, so the re-read below has to ask by game.
    JoinWith(R"("table":null)");
    ASSERT_EQ(practice->Count(), 1U);
    const Platform::Net::HttpRequest& request = practice->Requests()[0];
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Url, kTables);
    EXPECT_EQ(request.Body, R"({"gameSlug":"rummy","level":"low"})");
    EXPECT_EQ(HeaderOf(request, "x-demo-session"), "s-1");
    EXPECT_EQ(HeaderOf(request, "Accept"), "application/json");
    EXPECT_EQ(HeaderOf(request, "Content-Type"), "application/json");
    EXPECT_FALSE(HeaderOf(request, "Authorization"));
    EXPECT_EQ(request.TimeoutSeconds, api->Config().RequestTimeoutSeconds());

    // A read has no body, so it must not announce a content type either.
    rummy->Resync();
    Run();
    EXPECT_EQ(practice->Requests()[1].Method, "GET");
    EXPECT_EQ(LastUrl(), std::string(kTables) + "?gameSlug=rummy");
    EXPECT_FALSE(HeaderOf(practice->Requests()[1], "Content-Type"));
    EXPECT_TRUE(practice->Requests()[1].Body.empty());
}

// Fixes the order in which one reply is spread over events: the table, the notice, the plays, the
// hand, then the turn. A screen therefore has the plays before the new turn starts.
TEST_F(RummyDemoClientTest, AReplyBecomesTheLiveClientsEventsInOrder)
{
    // The null between the two events is skipped. The plays take their seat from the event and the
    // turn number, 4, from the table.
    practice->ReplyJson(200, Marked(std::string(kInPlay77) + R"(,"seatIndex":0,
        "credits":{"demoCredits":"950.0000","granted":"g"},"notice":"Practice table.",
        "events":[{"seatIndex":0,"type":"rummy.drew"},null,{"seatIndex":1,"type":"rummy.discarded"}],
        "you":{"you":{"seatIndex":0,"hand":[{"id":1},{"id":2}]},"table":{},"opponents":[]})"));
    rummy->Join("low", callbacks.OnJoin());
    Run();
    EXPECT_EQ(events->Take(), (Strings{"table 77", "notice Practice table.", "played 0/4 rummy.drew",
                                       "played 1/4 rummy.discarded", "hand 2", "turn 0/4"}));
    EXPECT_EQ(DemoSession::Credits(), "950.0000");
    ASSERT_EQ(callbacks.Joins.size(), 1U);
    EXPECT_TRUE(callbacks.Joins[0].Seated);
    EXPECT_EQ(callbacks.Joins[0].SeatIndex, 0);
    ASSERT_EQ(events->Played.size(), 2U);
    // Each event is raised as a play of its own with one log entry and no board.
    EXPECT_EQ(events->Played[0].Log.size(), 1U);
    EXPECT_FALSE(events->Played[0].Board);
    EXPECT_EQ(events->LastTurnBegan->Deadline.RemainingAtReceiptMs(), 9000);

    // The notice comes once per table; a move's reply never shows it.
    practice->ReplyJson(200, Marked(std::string(kInPlay77) + R"(,"notice":"Practice table.")"));
    // The same table again: its notice was already shown and is not repeated.
    rummy->Join("low");
    Run();
    practice->ReplyJson(
        200, Marked(R"("table":{"tableId":77,"state":"COMPLETE","turn":{"turnNo":9}},"notice":"x")"));
    // The reply reports a turn 9, but the table is complete, so a completion is raised and no
    // turn. The request itself was sent earlier and still carries turn 4.
    rummy->Drop();
    Run();
    EXPECT_EQ(events->Take(), (Strings{"table 77", "turn 0/4", "table 77", "complete 77"}));
    EXPECT_EQ(practice->Requests()[2].Body, R"({"action":{"type":"drop"},"turnNo":4})");

    // After a leave the next table may show its notice again; a completed table sent no turn.
    practice->ReplyJson(200, Marked());
    // The leave adds no line of its own: the list compared below holds only what the next join
    // raised.
    rummy->Leave();
    Run();
    practice->ReplyJson(200, Marked(std::string(kInPlay77) + R"(,"notice":"Practice table.")"));
    rummy->Join("low");
    Run();
    EXPECT_EQ(events->Take(), (Strings{"table 77", "notice Practice table.", "turn 0/4"}));
}

// With no table held the client asks by game, adopts table 77 and seat 1 from the reply, and names
// the table in its next read. Resynced comes after the table and turn events, so a listener finds
// the new state in place.
TEST_F(RummyDemoClientTest, AReReadAdoptsTheSessionsTableAndSaysSo)
{
    practice->ReplyJson(200, Marked(std::string(kInPlay77) + R"(,"seatIndex":1,"notice":"Practice table.")"));
    rummy->Resync();
    Run();
    EXPECT_EQ(LastUrl(), std::string(kTables) + "?gameSlug=rummy");
    // Only a join shows the notice.
    EXPECT_EQ(events->Take(), (Strings{"table 77", "turn 0/4", "resynced 77"}));
    EXPECT_EQ(rummy->SeatIndex(), 1);
    practice->ReplyJson(200, Marked(kInPlay77));
    rummy->Resync();
    Run();
    EXPECT_EQ(LastUrl(), std::string(kTables) + "/77");
}

// The join reply has no turn, so the discard goes out without a number. Its reply brings turn 3,
// and the later reply with turn 2 is older and must not lower it: the declare still says 3.
TEST_F(RummyDemoClientTest, AMoveCarriesTheTurnOnlyOnceOneIsKnown)
{
    JoinWith(R"("table":{"tableId":"t-1","state":"WAITING"})");
    practice->ReplyJson(200,
                        Marked(R"("table":{"tableId":"t-1","state":"IN_PROGRESS","turn":{"turnNo":3}})"));
    rummy->Discard(5);
    Run();
    practice->ReplyJson(200,
                        Marked(R"("table":{"tableId":"t-1","state":"IN_PROGRESS","turn":{"turnNo":2}})"));
    rummy->Draw("closed");
    Run();
    rummy->Declare(8);
    Run();
    ASSERT_EQ(practice->Count(), 4U);
    EXPECT_EQ(practice->Requests()[1].Url, std::string(kTables) + "/t-1/action");
    EXPECT_EQ(practice->Requests()[1].Body, R"({"action":{"type":"discard","card":5}})");
    EXPECT_EQ(practice->Requests()[2].Body, R"({"action":{"type":"draw","from":"closed"},"turnNo":3})");
    EXPECT_EQ(practice->Requests()[3].Body, R"({"action":{"type":"declare","card":8},"turnNo":3})");
}

// A reply has to say it is a demo and must not also claim real money. Otherwise it is reported as
// malformed and none of its content is used, neither table t-9 nor seat 3.
TEST_F(RummyDemoClientTest, AReplyWithoutTheDemoMarkerChangesNothing)
{
    JoinWith(R"("table":{"tableId":"t-1","state":"IN_PROGRESS"},"seatIndex":1)");
    const char* rows[] = {
        R"({"table":{"tableId":"t-9"},"seatIndex":3})",
        R"({"demo":true,"realMoney":true,"table":{"tableId":"t-9"},"seatIndex":3})",
    };
    for (const char* reply : rows) {
        SCOPED_TRACE(reply);
        practice->ReplyJson(200, reply);
        rummy->Drop();
        Run();
        EXPECT_EQ(events->Take(),
                  (Strings{"failed malformed_response | The server sent something unexpected. a "
                           "demo response arrived without its demo marker"}));
        EXPECT_EQ(rummy->SeatIndex(), 1);
        // On the second pass this shows that the first bad reply did not replace the table.
        EXPECT_EQ(LastUrl(), std::string(kTables) + "/t-1/action");
    }
}

// A null table is a valid answer, not a failure: no seat, no error, and the credits in the same
// reply are still taken over.
TEST_F(RummyDemoClientTest, AJoinWithoutATableSeatsNobodyButKeepsTheCredits)
{
    JoinWith(R"("table":null,"credits":{"demoCredits":"12.0000","granted":"g"})");
    ASSERT_EQ(callbacks.Joins.size(), 1U);
    EXPECT_FALSE(callbacks.Joins[0].Seated);
    EXPECT_FALSE(callbacks.Joins[0].Error);
    EXPECT_EQ(DemoSession::Credits(), "12.0000");
}

// Only a 404 or the code table_not_found, here with status 409, proves that the table is gone. A
// server error, a lost connection or an unreadable body says nothing about it, so table and seat
// are kept.
TEST_F(RummyDemoClientTest, AReReadForgetsTheTableOnlyWhenTheServerHasNone)
{
    struct Row
    {
        const char* Name;
        HttpResult Reply;
        bool Forgets;
    };
    const Row rows[] = {
        {"404", HttpResult::Answered(404, ErrorAnswer("not_found")), true},
        {"table_not_found", HttpResult::Answered(409, ErrorAnswer("table_not_found")), true},
        {"500", HttpResult::Answered(500, ErrorAnswer("internal_error")), false},
        {"unreachable", HttpResult::ConnectionFailure("connection refused"), false},
        {"unreadable", HttpResult::Answered(200, "{nope"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Joins again on each pass, because the previous row may have made the client forget its
        // table.
        JoinWith(R"("table":{"tableId":"t-1","state":"WAITING"},"seatIndex":1)");
        practice->Reply(row.Reply);
        rummy->Resync();
        Run();
        EXPECT_EQ(LastUrl(), std::string(kTables) + "/t-1");
        // A failed re-read raises nothing, not even a failure.
        EXPECT_TRUE(events->Take().empty());
        EXPECT_EQ(rummy->SeatIndex(), row.Forgets ? -1 : 1);
        // The address of a second re-read shows what the client still holds: the game query after
        // forgetting, the table's own path otherwise.
        practice->ReplyJson(200, Marked());
        rummy->Resync();
        Run();
        EXPECT_EQ(LastUrl(), std::string(kTables) + (row.Forgets ? "?gameSlug=rummy" : "/t-1"));
    }
}

// A lost connection whose text mentions a timeout, here in capitals, becomes timeout, and another
// becomes network_unreachable. A broken body becomes malformed_response with the reason added, and
// a server's refusal keeps its own code and message.
TEST_F(RummyDemoClientTest, FailuresReachTheScreenAsWireCodes)
{
    JoinWith(R"("table":{"tableId":"t-1","state":"WAITING"})");
    struct Row
    {
        HttpResult Reply;
        const char* Line;
    };
    const Row rows[] = {
        {HttpResult::ConnectionFailure("Request TIMEOUT"),
         "failed timeout | The server took too long to answer."},
        {HttpResult::ConnectionFailure("connection refused"),
         "failed network_unreachable | Cannot reach the server. Check your connection."},
        {HttpResult::DataFailure(200, "cut off"),
         "failed malformed_response | The server sent something unexpected. cut off"},
        {HttpResult::Answered(409, ErrorAnswer("not_your_turn")),
         "failed not_your_turn | refused not_your_turn"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Line);
        practice->Reply(row.Reply);
        rummy->Discard(3);
        Run();
        EXPECT_EQ(events->Take(), (Strings{row.Line}));
    }
    // None of the failures above may report empty credits, so the next count of 1 belongs to the
    // 402 alone.
    EXPECT_EQ(demo->OutOfCredits, 0);
    practice->ReplyJson(402, ErrorAnswer("demo_credits_exhausted"));
    rummy->Join("high", callbacks.OnJoin());
    Run();
    EXPECT_EQ(demo->OutOfCredits, 1);
    // The first of the two answers is the one from JoinWith.
    ASSERT_EQ(callbacks.Joins.size(), 2U);
    EXPECT_EQ(callbacks.Joins[1].Error, "demo_credits_exhausted");
    EXPECT_TRUE(events->Take().empty()) << "a failed join reaches only its callback";
}

// The move that meets the expired session fails and is not repeated by itself. The session is
// dropped at once, and the next call opens a new one before it sends its own request.
TEST_F(RummyDemoClientTest, AnExpiredSessionIsDroppedAndTheNextRequestOpensANewOne)
{
    JoinWith(R"("table":{"tableId":"t-1","state":"WAITING"})");
    practice->ReplyJson(401, ErrorAnswer("demo_session_expired"));
    rummy->Drop();
    Run();
    EXPECT_EQ(events->Take(), (Strings{"failed demo_session_expired | refused demo_session_expired"}));
    EXPECT_TRUE(DemoSession::Id().empty());

    // These replies sit on different transports: the session is opened through the world's, then
    // the move goes out on the practice one.
    world.Transport->ReplyJson(201, SessionAnswer("s-2"));
    practice->ReplyJson(200, Marked());
    rummy->Drop();
    Run();
    EXPECT_EQ(world.Transport->Count(), 1U);
    EXPECT_EQ(HeaderOf(practice->Requests().back(), "x-demo-session"), "s-2");
}

// The server's own code, demo_unavailable, is not handed on. The join answers that a session is
// required, and the practice transport is never used.
TEST_F(RummyDemoClientTest, WithoutASessionNothingIsSent)
{
    DemoSession::Drop();
    world.Transport->ReplyJson(503, ErrorAnswer("demo_unavailable"));
    rummy->Join("low", callbacks.OnJoin());
    Run();
    ASSERT_EQ(callbacks.Joins.size(), 1U);
    EXPECT_EQ(callbacks.Joins[0].Error, "demo_session_required");
    EXPECT_EQ(callbacks.Joins[0].Message, "Practice play could not be started. Try again in a moment.");
    EXPECT_EQ(practice->Count(), 0U);
}

// Letters, digits, hyphen and underscore may stand in a path, and a numeric id is turned into
// text. An id with another character would change the address, so the client then holds no table
// and the move fails without a request.
TEST_F(RummyDemoClientTest, OnlyAPlainTableIdGoesIntoAPath)
{
    struct Row
    {
        const char* Id;
        std::optional<const char*> Path;
    };
    const Row rows[] = {
        {R"("t-1_A")", "/t-1_A/action"},
        {"42", "/42/action"},
        {R"("a/b")", std::nullopt},
        {R"("../wallet")", std::nullopt},
        {R"("a b")", std::nullopt},
        {R"("t-1?x=1")", std::nullopt},
        {R"("t%2F1")", std::nullopt},
        // An empty id names no table: the one held stays.
        {R"("")", "/t-0/action"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Id);
        // A plain table first, so that a bad id must also let it go.
        JoinWith(R"("table":{"tableId":"t-0","state":"WAITING"})");
        JoinWith(std::string(R"("table":{"tableId":)") + row.Id + R"(,"state":"WAITING"})");
        // Requests add up over the rows, so the count is compared with its value just before the
        // move.
        const std::size_t before = practice->Count();
        rummy->Discard(1);
        Run();
        if (row.Path) {
            ASSERT_EQ(practice->Count(), before + 1);
            EXPECT_EQ(LastUrl(), std::string(kTables) + *row.Path);
            // No reply was queued for this move, so whatever it raised is cleared before the next
            // row.
            events->Take();
        } else {
            EXPECT_EQ(practice->Count(), before);
            EXPECT_EQ(events->Take(), (Strings{"failed table_not_found | You are not at a table."}));
        }
    }
}

// A leave ends the seat only when the server agrees or no longer knows the table. Without a table
// it answers true at once, before the loop runs.
TEST_F(RummyDemoClientTest, AFailedLeaveKeepsTheTable)
{
    rummy->Leave(callbacks.OnLeave());
    EXPECT_EQ(callbacks.Leaves, (std::vector<bool>{true})) << "no table: left at once";
    EXPECT_EQ(practice->Count(), 0U);

    JoinWith(R"("table":{"tableId":"t-1","state":"IN_PROGRESS"},"seatIndex":1)");
    callbacks = {};
    practice->ReplyJson(409, ErrorAnswer("hand_in_play"));
    // Writes the answer into the event list to show its place: the failure is raised first, then
    // the callback gets false.
    rummy->Leave([this](bool left) { events->Lines.push_back(left ? "left" : "not left"); });
    Run();
    EXPECT_EQ(practice->Requests().back().Method, "DELETE");
    EXPECT_EQ(LastUrl(), std::string(kTables) + "/t-1");
    EXPECT_EQ(events->Take(), (Strings{"failed hand_in_play | refused hand_in_play", "not left"}));
    EXPECT_EQ(rummy->SeatIndex(), 1);
    // A move after the refused leave still goes to t-1, so the table was kept and not only the
    // seat number.
    practice->ReplyJson(200, Marked());
    rummy->Drop();
    Run();
    EXPECT_EQ(LastUrl(), std::string(kTables) + "/t-1/action");

    // A leave's reply may carry credits as well, and they are taken over before the table is
    // forgotten for good.
    practice->ReplyJson(200, Marked(R"("credits":{"demoCredits":"990.0000","granted":"g"})"));
    rummy->Leave(callbacks.OnLeave());
    Run();
    EXPECT_EQ(callbacks.Leaves, (std::vector<bool>{true}));
    EXPECT_EQ(DemoSession::Credits(), "990.0000");
    EXPECT_EQ(rummy->SeatIndex(), -1);

    // A table the server no longer has (a restart took its practice tables): as good as left.
    JoinWith(R"("table":{"tableId":"t-2","state":"IN_PROGRESS"},"seatIndex":1)");
    callbacks = {};
    practice->ReplyJson(404, ErrorAnswer("table_not_found"));
    rummy->Leave(callbacks.OnLeave());
    Run();
    EXPECT_EQ(callbacks.Leaves, (std::vector<bool>{true}));
    EXPECT_TRUE(events->Take().empty()) << "nothing failed";
    EXPECT_EQ(rummy->SeatIndex(), -1);
}

// Puts three calls in flight, disposes the client, and only then lets their answers arrive.
// Neither callbacks nor events may follow.
TEST_F(RummyDemoClientTest, NothingIsRaisedAfterDisposeAndACallItEndsIsSilent)
{
    JoinWith(R"("table":{"tableId":"t-1","state":"IN_PROGRESS"})");
    // One hold for each of the three calls below.
    practice->Hold();
    practice->Hold();
    practice->Hold();
    rummy->Join("low", callbacks.OnJoin());
    rummy->Leave(callbacks.OnLeave());
    rummy->Drop();
    Run();
    rummy->Dispose();
    for (std::size_t i = 0; i < 3; ++i)
        practice->Release(i, HttpResult::Answered(200, Marked(kInPlay77)));
    // Calls made after Dispose do nothing: no request, no connected event, no balance.
    rummy->Drop();
    rummy->Connect();
    rummy->Balance(callbacks.OnBalance());
    Run();
    EXPECT_EQ(callbacks.Joins.size(), 1U) << "only the first join answered";
    EXPECT_TRUE(callbacks.Leaves.empty());
    EXPECT_TRUE(callbacks.Balances.empty());
    EXPECT_TRUE(events->Take().empty());
    // The first join and the three held calls make four, so the last Drop sent nothing.
    EXPECT_EQ(practice->Count(), 4U);
}

} // namespace
} // namespace Casino::Games::Rummy
