// The desk over scripted REST: reads and writes report instead of throwing, refusals carry their
// wire code, and an answer asked for in an earlier session never reaches the sheet.
#include "Json/JsonValue.h"
#include "Net/Session/TokenStore.h"
#include "Support/SupportTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Support {
namespace {

using Testing::TicketJson;

// Holds what one request's callback delivered, so a test can look at it once the world has
// settled. Calls is what tells a reported failure from no report at all, because Ok is false in
// both cases. The callbacks write here by reference, so an instance has to outlive the request it
// was passed to.
struct Reads
{
    int Calls = 0;
    bool Ok = false;
    std::vector<TicketSummaryView> Tickets;
    std::optional<TicketDetailView> Detail;
    std::optional<std::string> Code;
};

// The helpers only start a request and return. A test calls Settle before it reads the result, or
// releases the held answer first and then settles.
class SupportData : public Testing::SupportWorld
{
protected:
    SupportData() { data = LiveSupportData::Create(Root().Api()); }

    void List(Reads& into)
    {
        data->LoadTickets([&into](bool ok, std::vector<TicketSummaryView> tickets) {
            ++into.Calls;
            into.Ok = ok;
            into.Tickets = std::move(tickets);
        });
    }
    void Ticket(int64_t id, Reads& into)
    {
        data->LoadTicket(id, [&into](bool ok, std::optional<TicketDetailView> detail) {
            ++into.Calls;
            into.Ok = ok;
            into.Detail = std::move(detail);
        });
    }
    // Writes hand their callback a third argument, the code, which the two reads above do not
    // have. The text is fixed because the tests that use this helper check only how the outcome is
    // reported.
    void Reply(int64_t id, Reads& into)
    {
        data->Reply(
            id, "Any news?",
            [&into](bool ok, std::optional<TicketDetailView> detail, std::optional<std::string> code) {
                ++into.Calls;
                into.Ok = ok;
                into.Detail = std::move(detail);
                into.Code = std::move(code);
            });
    }
};

TEST_F(SupportData, ListsTicketsInTheServersOrderAndAnAnswerWithoutTicketsIsAnEmptyList)
{
    SignIn();
    Route("GET /support/tickets", 200,
          R"({"tickets":[)" + TicketJson(2, "Second", "pending") + "," + TicketJson(1, "First", "open") +
              "]}");
    Reads reads;
    List(reads);
    Settle();
    // Asserted rather than expected, as is the size below: indexing an empty vector would be
    // undefined behaviour, so the test has to stop here.
    ASSERT_EQ(reads.Calls, 1);
    EXPECT_TRUE(reads.Ok);
    ASSERT_EQ(reads.Tickets.size(), 2u);
    EXPECT_EQ(reads.Tickets[0].Subject, "Second");

    // The same route now answers 200 with no "tickets" member. That still counts as a successful
    // read, so Ok is true and the list is empty; only a failed request reports false.
    Route("GET /support/tickets", 200, R"({"page":1})");
    Reads empty;
    List(empty);
    Settle();
    EXPECT_EQ(empty.Calls, 1);
    EXPECT_TRUE(empty.Ok);
    EXPECT_TRUE(empty.Tickets.empty());
}

TEST_F(SupportData, AFailedReadWarnsWithItsTypeAndCodeAndReportsNoResult)
{
    // There is no SignIn yet, so the read fails before anything is sent. The callback must still
    // run once, otherwise a caller would wait forever on a read that never left the device.
    Reads signedOut;
    List(signedOut);
    Settle();
    EXPECT_EQ(signedOut.Calls, 1);
    EXPECT_FALSE(signedOut.Ok);
    EXPECT_TRUE(log.Contains("[support] List<TicketSummaryView> read failed: unauthorized"));
    EXPECT_EQ(Asked("/support/tickets"), 0u) << "no session, no request";

    SignIn();
    Route("GET /support/tickets/5", 500, R"({"error":"internal_error","message":"boom"})");
    Reads ticket;
    Ticket(5, ticket);
    Settle();
    EXPECT_EQ(ticket.Calls, 1);
    EXPECT_FALSE(ticket.Ok);
    EXPECT_FALSE(ticket.Detail.has_value());
    // The type in the line differs from the one above: a list read logs List<TicketSummaryView>, a
    // single ticket logs TicketDetailView. The code is taken from the answer's "error" member, not
    // from its message or the status 500.
    EXPECT_TRUE(log.Contains("[support] TicketDetailView read failed: internal_error"));
}

// One way a reply can fail. Why names the generated test, Result is what the transport gives back,
// and Code is what the callback must receive.
struct WriteCase
{
    const char* Why;
    Platform::Net::HttpResult Result;
    std::optional<std::string> Code;
};

class SupportWrite : public SupportData, public ::testing::WithParamInterface<WriteCase>
{
};

TEST_P(SupportWrite, ARefusedReplyReportsItsWireCode)
{
    SignIn();
    // Takes a whole HttpResult instead of a status and body as Route does, so the same test body
    // also covers connections that fail without any answer.
    transport->Reply(GetParam().Result);
    Reads reads;
    Reply(4, reads);
    Settle();
    ASSERT_EQ(reads.Calls, 1);
    EXPECT_FALSE(reads.Ok);
    EXPECT_FALSE(reads.Detail.has_value());
    EXPECT_EQ(reads.Code, GetParam().Code);
}

// The first three codes are copied from the answer's "error" member. The last two have no body, so
// the code comes from the failure itself: "timeout" gives timeout, while "connection refused"
// gives network_unreachable.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupportWrite,
    ::testing::Values(
        WriteCase{
            "resolved meanwhile",
            Platform::Net::HttpResult::Answered(409, R"({"error":"invalid_state","message":"Resolved."})"),
            "invalid_state"},
        WriteCase{"too long",
                  Platform::Net::HttpResult::Answered(400, R"({"error":"validation_error","message":"No."})"),
                  "validation_error"},
        WriteCase{
            "rate limited",
            Platform::Net::HttpResult::Answered(429, R"({"error":"rate_limited","message":"Slow down."})"),
            "rate_limited"},
        WriteCase{"unreachable", Platform::Net::HttpResult::ConnectionFailure("connection refused"),
                  "network_unreachable"},
        WriteCase{"timed out", Platform::Net::HttpResult::ConnectionFailure("timeout"), "timeout"}),
    TestNames::From(&WriteCase::Why));

TEST_F(SupportData, ANewTicketSendsSubjectAndBodyAndReadsTheAnswerAsItsThread)
{
    SignIn();
    // The 201 answer carries the full ticket with its messages, which is why Detail can be filled
    // from this one request without reading the thread afterwards.
    Route("POST /support/tickets", 201,
          TicketJson(12, "Missing deposit", "open",
                     "[" + Testing::MessageJson("player", "It has not arrived") + "]"));
    Reads reads;
    data->OpenTicket(
        "Missing deposit", "It has not arrived",
        [&reads](bool ok, std::optional<TicketDetailView> detail, std::optional<std::string> code) {
            ++reads.Calls;
            reads.Ok = ok;
            reads.Detail = std::move(detail);
            reads.Code = std::move(code);
        });
    Settle();
    ASSERT_EQ(reads.Calls, 1);
    EXPECT_TRUE(reads.Ok);
    EXPECT_FALSE(reads.Code.has_value());
    ASSERT_TRUE(reads.Detail.has_value());
    EXPECT_EQ(reads.Detail->Summary.Id, 12);
    ASSERT_EQ(reads.Detail->Messages.size(), 1u);
    // The POST is the last request made, so its body is at the back. Parsing it pins the wire
    // names: the second argument of OpenTicket travels as "body".
    const Net::JsonValue sent = Net::JsonValue::Parse(transport->Requests().back().Body);
    EXPECT_EQ(sent["subject"].AsString(""), "Missing deposit");
    EXPECT_EQ(sent["body"].AsString(""), "It has not arrived");
}

TEST_F(SupportData, AnAnswerAskedForBeforeASessionChangeIsDroppedButARefreshKeepsIt)
{
    SignIn(7);
    // Both reads are held so that the session can change while they are in flight. Index 0 is the
    // request for before and index 1 the one for refreshed.
    transport->HoldRequestsTo("/support/tickets");
    Reads before;
    List(before);
    Reads refreshed;
    List(refreshed);
    Settle();
    ASSERT_EQ(transport->HeldCount(), 2u);

    // The same player's session renewed: still theirs.
    Root().Tokens()->Adopt(Net::Testing::MakeSession("access-7b", "refresh-7b", 7,
                                                     clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)),
                           Net::SessionChange::Refreshed);
    // Index 1 goes first, which leaves the older request at index 0 for the second half of the
    // test. Its callback runs because a Refreshed session with the same player id does not
    // invalidate answers.
    transport->Release(1, Platform::Net::HttpResult::Answered(200, R"({"tickets":[)" +
                                                                       TicketJson(1, "Mine", "open") + "]}"));
    Settle();
    EXPECT_EQ(refreshed.Calls, 1);

    int resets = 0;
    auto hook = data->SessionReset().Subscribe([&resets] { ++resets; });
    SignOut();
    SignIn(8);
    // One reset for signing out and one for signing in as player 8. The subscription starts after
    // the refresh, so this count says nothing about whether a refresh raises a reset.
    EXPECT_EQ(resets, 2);
    // The answer is a well-formed 200, so nothing but the session change can keep it back. Calls
    // staying at 0 means the callback is not run at all, not even with ok set to false.
    transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"tickets":[)" +
                                                                       TicketJson(1, "Mine", "open") + "]}"));
    Settle();
    EXPECT_EQ(before.Calls, 0) << "player 7's list reached the sheet after player 8 signed in";
}

} // namespace
} // namespace Casino::Support
