// The call reply of "/seats" and "/arena": one reading, shared by both channels.

#include "Net/Realtime/ArenaChannel.h"
#include "Net/Realtime/CallReply.h"
#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/SeatChannel.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

namespace Casino::Net::Testing {
namespace {

using Platform::Task;

// One row pairs a reply with the outcome expected of it. When Ok is true the test returns before
// reading Kind, Code and Message, so those rows leave them empty.
struct ReplyCase
{
    const char* Name;
    // The acknowledgement's argument; empty for an acknowledgement without one.
    const char* Reply;
    bool Ok;
    ApiErrorCode Kind;
    const char* Code;
    const char* Message;
};

void PrintTo(const ReplyCase& row, std::ostream* out)
{
    *out << row.Name;
}

constexpr const char* kDidNotWork = "That did not work.";

// Success needs an object whose "ok" is true or a number other than 0; the string "true" is
// refused. Code and message fall back separately: {"ok":null,"error":"insufficient_funds"} keeps
// its own code but gets the general message, while {"ok":0,...} with both texts keeps both.
const ReplyCase kReplies[] = {
    {"ok_true", R"({"ok":true,"data":{}})", true, {}, "", ""},
    {"ok_a_number_other_than_0", R"({"ok":1})", true, {}, "", ""},
    {"ok_the_string_true", R"({"ok":"true"})", false, ApiErrorCode::Unknown, "unknown_error", kDidNotWork},
    {"ok_0", R"({"ok":0,"error":"table_not_found","message":"That table closed."})", false,
     ApiErrorCode::TableNotFound, "table_not_found", "That table closed."},
    {"ok_null", R"({"ok":null,"error":"insufficient_funds"})", false, ApiErrorCode::InsufficientFunds,
     "insufficient_funds", kDidNotWork},
    // A code outside the known table keeps its text; callers tell refusals apart by it.
    {"an_unknown_code", R"({"ok":false,"error":"too_fast","message":"Slow down."})", false,
     ApiErrorCode::Unknown, "too_fast", "Slow down."},
    // A blank code or message tells the player nothing.
    {"blank_texts", R"({"ok":false,"error":"","message":""})", false, ApiErrorCode::Unknown, "unknown_error",
     kDidNotWork},
    {"no_ok", R"({"data":{"left":true}})", false, ApiErrorCode::Unknown, "unknown_error", kDidNotWork},
    {"not_an_object", R"([{"ok":true}])", false, ApiErrorCode::Unknown, "unknown_error", kDidNotWork},
    {"a_text", R"("ok")", false, ApiErrorCode::Unknown, "unknown_error", kDidNotWork},
    {"no_argument", "", false, ApiErrorCode::Unknown, "unknown_error", kDidNotWork},
};

// One call of each channel that reads the reply by the shared rule.
enum class Channel
{
    Seats,
    Arena,
};

// Event is the name sent on the wire. The tests find the recorded call by it and expect it again
// in the failure's path.
struct CallSite
{
    const char* Name;
    const char* Event;
    Channel Of;
};

void PrintTo(const CallSite& row, std::ostream* out)
{
    *out << row.Name;
}

const CallSite kSites[] = {
    {"seat_action", "seat.action", Channel::Seats},
    {"arena_fire", "arena.fire", Channel::Arena},
};

// Drops the result type so that calls of both channels can be held as the same Task<>. A failure
// is rethrown by co_await and so still ends the returned task as faulted.
template <typename Result> Task<> Discard(Task<Result> call)
{
    (void)co_await call;
}

class ChannelCallTest : public ChannelTest
{
protected:
    // Both channels go into the same client, which the first Install makes. This happens before a
    // test calls Go, so that connecting joins both namespaces.
    ChannelCallTest()
    {
        seats = Install<SeatChannel>("/seats");
        arena = Install<ArenaChannel>("/arena");
    }

    // The arguments are arbitrary, as no test here looks at the payload. A test of the reply can
    // leave the token out; the cancellation test passes its own.
    Task<> Call(const CallSite& site, Platform::CancellationToken token = {})
    {
        if (site.Of == Channel::Seats)
            return Discard(seats->ActAsync(5, JsonValue::Object(), std::nullopt, token));
        return Discard(arena->FireAsync(8, 77, 1, token));
    }

    std::shared_ptr<SeatChannel> seats;
    std::shared_ptr<ArenaChannel> arena;
};

class ChannelCallReplyTest : public ChannelCallTest,
                             public ::testing::WithParamInterface<std::tuple<CallSite, ReplyCase>>
{
};

TEST_P(ChannelCallReplyTest, ARefusalBecomesTheApiExceptionOfTheRule)
{
    const auto& [site, row] = GetParam();
    Go();
    const Task<> call = Call(site);
    // Lets the call send its event, so the peer has recorded it before it is looked up. No
    // responder is set, so the call stays waiting until Answer.
    loop.RunUntilIdle();
    // Must be an assertion that stops the test: front() on an empty list is undefined.
    ASSERT_EQ(CallsNamed(site.Event).size(), 1U);
    Answer(CallsNamed(site.Event).front(), row.Reply);
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(client->PendingAckCount(), 0U);
    if (row.Ok) {
        EXPECT_TRUE(call.IsCompletedSuccessfully());
        return;
    }
    const ApiException failure = ApiFailureOf(call);
    EXPECT_EQ(failure.ErrorCode(), row.Kind);
    EXPECT_EQ(failure.Code(), row.Code);
    EXPECT_EQ(failure.Message(), row.Message);
    EXPECT_EQ(failure.Status(), 0);
    // A refusal carries the bare event name, such as "seat.action". A failure of the emit itself
    // has the namespace in front, as the test further down expects.
    EXPECT_EQ(failure.Path(), site.Event);
    EXPECT_FALSE(failure.Inner());
}

// Two sites times eleven replies gives 22 tests. The site's name goes first in the test name,
// because each reply's name occurs once per site.
INSTANTIATE_TEST_SUITE_P(Replies, ChannelCallReplyTest,
                         ::testing::Combine(::testing::ValuesIn(kSites), ::testing::ValuesIn(kReplies)),
                         TestNames::From([](const std::tuple<CallSite, ReplyCase>& row) {
                             return std::string(std::get<0>(row).Name) + " " + std::get<1>(row).Name;
                         }));

TEST_F(ChannelCallTest, EmitFailuresPassThroughWithTheEmitsPathAndLeaveNothingPending)
{
    // One connection serves all four passes, so a call left pending by one row would show up in
    // the count of the next.
    Go();
    struct Row
    {
        const char* Name;
        bool Cancel;
        const char* Code;
    };
    const Row rows[] = {
        {"time-out", false, "timeout"},
        {"cancelled", true, "cancelled"},
    };
    for (const CallSite& site : kSites) {
        for (const Row& row : rows) {
            Platform::CancellationTokenSource caller;
            const Task<> call = Call(site, caller.Token());
            // The event has to be sent first, so that the cancellation meets a call already
            // waiting for its acknowledgement.
            loop.RunUntilIdle();
            if (row.Cancel) caller.Cancel();
            // Runs for the cancelled row too: its code must still be "cancelled" after the whole
            // time-out has passed.
            loop.Advance(fields.AckTimeoutMs);
            const ApiException failure = ApiFailureOf(call);
            EXPECT_EQ(failure.Code(), row.Code) << site.Name << " " << row.Name;
            EXPECT_EQ(failure.Path(),
                      (site.Of == Channel::Seats ? "/seats/" : "/arena/") + std::string(site.Event))
                << site.Name << " " << row.Name;
            EXPECT_EQ(client->PendingAckCount(), 0U) << site.Name << " " << row.Name;
        }
    }
}

} // namespace
} // namespace Casino::Net::Testing
