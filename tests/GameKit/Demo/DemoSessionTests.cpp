/*
 * Exercises the static DemoSession: opening and its cooldown, adopting answers, holding the shown
 * credits, bet handles, refresh and top-up. Calls run to completion on a test loop against a
 * scripted transport, whose request count tells whether anything was sent, and time passes by
 * advancing the loop's clock. Answers reach the state through Adopt, which demands the demo marker
 * before it changes anything and raises events that listeners count. Since the state is static, it
 * outlives any single call, and handles and holds taken earlier must stay harmless after a drop or
 * a reset.
 */
#include "GameKit/Demo/DemoSession.h"

#include "DemoTestSupport.h"
#include "Net/ApiException.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Demo {
namespace {

using Testing::DemoRestTest;
using Testing::ErrorAnswer;
using Testing::Marked;
using Testing::SessionAnswer;

// Adds nothing to its base; it gives the plain tests a suite name apart from the parameterised
// suites built on the same base.
class DemoSessionTest : public DemoRestTest
{
};

// --- cooldown

struct CooldownRow
{
    const char* why;
    int64_t status;
    std::string body;
    // The expected wait in seconds, while retryAfterMs in the body is in milliseconds.
    double seconds;
};

// Needs no session or transport, because the cooldown is worked out from the error alone.
class DemoCooldown : public ::testing::TestWithParam<CooldownRow>
{
};

// The wait is retryAfterMs divided by 1000 and kept between 20 and 300 s: 5000 gives 5 and is
// raised to 20, 120000 gives 120, 900000 gives 900 and is cut to 300.
TEST_P(DemoCooldown, FollowsRetryAfterWithinItsBounds)
{
    const CooldownRow& row = GetParam();
    const auto error = Net::ApiException::FromResponse(row.status, row.body, "/demo/session");
    EXPECT_DOUBLE_EQ(DemoSession::CooldownSeconds(error), row.seconds);
}

// A value that is missing, negative or not a number falls back to the 20 s floor. The string
// "120000" is not converted, so it gives 20 and not 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoCooldown,
    ::testing::Values(
        CooldownRow{"5 s is raised to the floor", 429,
                    ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":5000})"), 20},
        CooldownRow{"120 s is kept", 429, ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":120000})"),
                    120},
        CooldownRow{"900 s is capped", 429, ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":900000})"),
                    300},
        CooldownRow{"no details", 429, ErrorAnswer("demo_rate_limited"), 20},
        CooldownRow{"details without the value", 403, ErrorAnswer("forbidden", R"({"other":1})"), 20},
        CooldownRow{"the value as a string", 429,
                    ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":"120000"})"), 20},
        CooldownRow{"a negative value", 429, ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":-5})"), 20}),
    TestNames::From(&CooldownRow::why));

// --- opening

struct OpenFailureRow
{
    const char* why;
    int64_t status;
    std::string body;
    // The code kept after the failure. It is the one in the error body, except for an answer that
    // fails the marker check, which has no code of its own.
    std::string code;
    // True when the failure must block the next attempt for a while.
    bool coolsDown;
};

class DemoOpenFailure : public DemoRestTest, public ::testing::WithParamInterface<OpenFailureRow>
{
};

TEST_P(DemoOpenFailure, LeavesItsCodeAndCoolsDownOnlyOnRefusals)
{
    const OpenFailureRow& row = GetParam();
    // Has to exist before the open, since the warning is logged while that runs.
    Platform::LogCapture log;
    world.Transport->ReplyJson(row.status, row.body);
    EXPECT_FALSE(world.Loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    EXPECT_FALSE(DemoSession::IsOpen());
    EXPECT_EQ(DemoSession::OpenFailureCode(), row.code);
    EXPECT_TRUE(log.Contains(std::string(DemoSession::kOpenWarning) + row.code));

    // The next attempt, at once: a refusal sends nothing, any other failure tries again.
    world.Transport->ReplyJson(201, SessionAnswer("ds_2"));
    // The good answer is queued in both cases. Whether it gets used depends on the cooldown, as
    // the clock has not been advanced since the failure.
    const bool opened = world.Loop.RunUntilComplete(DemoSession::EnsureAsync(client.get()));
    EXPECT_EQ(opened, !row.coolsDown);
    // One request means the second attempt ended before the transport; two mean it was sent.
    EXPECT_EQ(world.Transport->Count(), row.coolsDown ? 1U : 2U);
    if (!row.coolsDown) {
        // A successful open clears the code of the earlier failure.
        EXPECT_FALSE(DemoSession::OpenFailureCode().has_value());
    }
}

// The 403 row names no retry time and still blocks, through the 20 s floor. The last row has a
// success status but lacks realMoney, so it counts as a failure without a cooldown.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoOpenFailure,
    ::testing::Values(
        OpenFailureRow{"429 refusal", 429, ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":60000})"),
                       "demo_rate_limited", true},
        OpenFailureRow{"403 refusal", 403, ErrorAnswer("forbidden"), "forbidden", true},
        OpenFailureRow{"500 answer", 500, ErrorAnswer("internal_error"), "internal_error", false},
        OpenFailureRow{"answer without the marker", 201, R"({"sessionId":"ds_1","demo":true})",
                       "malformed_response", false}),
    TestNames::From(&OpenFailureRow::why));

// Uses 30 s, above the 20 s floor, so the server's own value is what is measured. At 29 s nothing
// is sent and the count stays at 1; one more second completes the 30 and the next attempt goes
// out.
TEST_F(DemoSessionTest, ARefusalHoldsForItsCooldownThenTriesAgain)
{
    world.Transport->ReplyJson(429, ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":30000})"));
    EXPECT_FALSE(world.Loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    world.Loop.Clock().Advance(29'000);
    EXPECT_FALSE(world.Loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    EXPECT_EQ(world.Transport->Count(), 1U);
    world.Loop.Clock().Advance(1'000);
    world.Transport->ReplyJson(201, SessionAnswer("ds_9"));
    EXPECT_TRUE(world.Loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    EXPECT_EQ(DemoSession::Id(), "ds_9");
    EXPECT_EQ(world.Transport->Count(), 2U);
}

TEST_F(DemoSessionTest, TwoCallersAtOnceShareOneOpen)
{
    // Without holding the answer the first open could finish before the second caller arrives, and
    // nothing would be shared.
    world.Transport->Hold();
    auto first = DemoSession::EnsureAsync(client.get());
    auto second = DemoSession::EnsureAsync(client.get());
    // Lets both calls run as far as they can, so a second request would be among the held ones by
    // now.
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1U);
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(201, SessionAnswer("ds_1")));
    EXPECT_TRUE(world.Loop.RunUntilComplete(first));
    EXPECT_TRUE(world.Loop.RunUntilComplete(second));
    EXPECT_EQ(world.Transport->Count(), 1U);
}

// The order matters: the first call starts the open and the second just waits for it. Cancelling
// the waiter gives it false instead of an exception, and the request goes on for the first caller.
TEST_F(DemoSessionTest, AWaitingCallerThatCancelsGivesUpWithoutEndingTheOpen)
{
    world.Transport->Hold();
    auto first = DemoSession::EnsureAsync(client.get());
    Platform::CancellationTokenSource cancel;
    auto second = DemoSession::EnsureAsync(client.get(), cancel.Token());
    world.Loop.RunUntilIdle();
    cancel.Cancel();
    EXPECT_FALSE(world.Loop.RunUntilComplete(second));
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(201, SessionAnswer("ds_1")));
    EXPECT_TRUE(world.Loop.RunUntilComplete(first));
}

TEST_F(DemoSessionTest, AnOpenAnswerWithoutSessionIdLeavesItClosedWithoutFailure)
{
    // The marker is present, so the answer is accepted, but without an id there is no session to
    // use. The caller gets false and no failure code is left behind.
    world.Transport->ReplyJson(201, Marked(R"("credits":{"demoCredits":"5.00"})"));
    EXPECT_FALSE(world.Loop.RunUntilComplete(DemoSession::EnsureAsync(client.get())));
    EXPECT_FALSE(DemoSession::IsOpen());
    EXPECT_FALSE(DemoSession::OpenFailureCode().has_value());
}

TEST_F(DemoSessionTest, WithoutAClientNothingOpens)
{
    // A null client is a plain false, decided before any request.
    EXPECT_FALSE(world.Loop.RunUntilComplete(DemoSession::EnsureAsync(nullptr)));
    EXPECT_EQ(world.Transport->Count(), 0U);
}

// --- marker and adoption

struct MarkerRow
{
    const char* why;
    std::string answer;
    bool accepted;
};

// Checks parsed answers alone and touches no session state, so it needs no fixture.
class DemoMarker : public ::testing::TestWithParam<MarkerRow>
{
};

// Both flags must be there, demo true and realMoney false. A missing realMoney is refused and not
// read as false; the numbers 1 and 0 pass as flags.
TEST_P(DemoMarker, IsRequiredOnEveryAnswer)
{
    const MarkerRow& row = GetParam();
    const auto answer = Net::JsonValue::Parse(row.answer);
    if (row.accepted) {
        EXPECT_NO_THROW(DemoSession::RequireMarker(answer));
        return;
    }
    try {
        DemoSession::RequireMarker(answer);
        // Records the failure without throwing, so the handler below does not take it for the
        // expected error.
        ADD_FAILURE() << "accepted without the marker";
    } catch (const Net::ApiException& error) {
        EXPECT_EQ(error.ErrorCode(), Net::ApiErrorCode::MalformedResponse);
        EXPECT_EQ(error.Path(), "/demo");
        EXPECT_NE(std::string(error.what()).find(DemoSession::kMarkerDetail), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoMarker,
    ::testing::Values(MarkerRow{"both flags", R"({"demo":true,"realMoney":false})", true},
                      MarkerRow{"numbers as flags", R"({"demo":1,"realMoney":0})", true},
                      MarkerRow{"realMoney missing", R"({"demo":true})", false},
                      MarkerRow{"demo missing", R"({"realMoney":false})", false},
                      MarkerRow{"real money", R"({"demo":true,"realMoney":true})", false}),
    TestNames::From(&MarkerRow::why));

// The credits event follows the credits text and the state event follows the session. The first
// answer changes both, a repeat changes neither.
TEST_F(DemoSessionTest, AdoptingRaisesOnlyForRealChanges)
{
    int credits = 0, state = 0;
    auto c = DemoSession::CreditsChanged().Subscribe([&] { ++credits; });
    auto s = DemoSession::StateChanged().Subscribe([&] { ++state; });
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_1", "10.0000")), true);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(state, 1);
    // The same id and text: nothing.
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_1", "10.0000")), false);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(state, 1);
    // Texts are compared, not values.
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_1", "10.00")), false);
    EXPECT_EQ(credits, 2);
    // The id is still ds_1, so the new credits text alone does not raise the state event.
    EXPECT_EQ(state, 1);
    EXPECT_EQ(DemoSession::Credits(), "10.00");
}

// A bet's answer moves the credits, win included, while its table is still revealing: what is
// shown waits for the last hold, and a dropped session is shown at once.
TEST_F(DemoSessionTest, HeldCreditsShowTheLatestOnlyOnceTheLastHoldLetsGo)
{
    const auto adopt = [](std::string_view credits) {
        DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_1", credits)), false);
    };
    int raised = 0;
    auto c = DemoSession::CreditsChanged().Subscribe([&] { ++raised; });
    adopt("1000.00");
    ASSERT_EQ(raised, 1);
    EXPECT_EQ(DemoSession::ShownCredits(), "1000.00");

    // Two holds at once, as with two tables revealing side by side.
    auto first = DemoSession::HoldShownCredits();
    auto second = DemoSession::HoldShownCredits();
    adopt("900.00");
    adopt("1098.00");
    EXPECT_EQ(raised, 1) << "nothing is raised while held";
    EXPECT_EQ(DemoSession::ShownCredits(), "1000.00");
    EXPECT_EQ(DemoSession::Credits(), "1098.00") << "the credits themselves are current";
    first.reset();
    EXPECT_EQ(DemoSession::ShownCredits(), "1000.00") << "another table still holds them";
    second.reset();
    // Two changes were made under the hold but one event follows, and what is shown goes from
    // 1000.00 straight to 1098.00 without passing 900.00.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(DemoSession::ShownCredits(), "1098.00");
    EXPECT_EQ(DemoSession::ShownCreditsValue(), Platform::Decimal::Parse("1098"));

    // A hold over which nothing moved lets go without a word.
    DemoSession::HoldShownCredits().reset();
    EXPECT_EQ(raised, 2);

    // Drop overrides the hold: the event comes at once and the shown text is empty. Letting go
    // afterwards raises nothing more, so the count stays at 3.
    auto held = DemoSession::HoldShownCredits();
    DemoSession::Drop();
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(DemoSession::ShownCredits(), "") << "a dropped session is not held";
    held.reset();
    EXPECT_EQ(raised, 3);
}

// A hold belongs to the state it was taken in. If releasing the stale one simply lowered a shared
// count, it would free the current hold and 50.00 would show too early.
TEST_F(DemoSessionTest, AHoldFromBeforeAResetLetsGoOfNothing)
{
    auto stale = DemoSession::HoldShownCredits();
    DemoSession::ResetForTests();
    auto current = DemoSession::HoldShownCredits();
    stale.reset();
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_1", "50.00")), false);
    EXPECT_EQ(DemoSession::ShownCredits(), "") << "the current hold still stands";
    current.reset();
    EXPECT_EQ(DemoSession::ShownCredits(), "50.00");
}

TEST_F(DemoSessionTest, AdoptTakesEveryFieldAndKeepsWhatIsMissing)
{
    DemoSession::Adopt(
        Net::JsonValue::Parse(
            Marked(R"("sessionId":"ds_1","credits":{"demoCredits":"12.5000","granted":"at"},"notice":"n1",)"
                   R"("topUps":2,"fairness":{"serverSeedHash":"h","clientSeed":"c"})")),
        false);
    // Nothing here may overwrite: the id and credits are missing, the notice and client seed are
    // empty, and topUps is not a number. The first answer's values must all survive.
    DemoSession::Adopt(
        Net::JsonValue::Parse(Marked(R"("notice":"","topUps":"x","fairness":{"clientSeed":""})")), false);
    EXPECT_EQ(DemoSession::Id(), "ds_1");
    EXPECT_EQ(DemoSession::CreditsValue(), Platform::Decimal::Parse("12.5"));
    EXPECT_EQ(DemoSession::Granted(), "at");
    EXPECT_EQ(DemoSession::Notice(), "n1");
    EXPECT_EQ(DemoSession::TopUps(), 2);
    EXPECT_EQ(DemoSession::ServerSeedHash(), "h");
    EXPECT_EQ(DemoSession::ClientSeed(), "c");
}

// The marker is checked before any field is taken, so the throw leaves no half-adopted session
// with the new id or credits.
TEST_F(DemoSessionTest, AnAnswerWithoutTheMarkerChangesNothing)
{
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_1", "10.0000")), true);
    EXPECT_THROW(DemoSession::Adopt(
                     Net::JsonValue::Parse(R"({"sessionId":"ds_x","credits":{"demoCredits":"1"}})"), false),
                 Net::ApiException);
    EXPECT_EQ(DemoSession::Id(), "ds_1");
    EXPECT_EQ(DemoSession::Credits(), "10.0000");
}

// --- handles

TEST_F(DemoSessionTest, HandlesCountInOrderOfFirstSight)
{
    // Asking again for A returns its first handle instead of using up a number. An empty id gives
    // 0, and 0 leads to no bet, so it can stand for none.
    EXPECT_EQ(DemoSession::HandleFor("A"), 1);
    EXPECT_EQ(DemoSession::HandleFor("B"), 2);
    EXPECT_EQ(DemoSession::HandleFor("A"), 1);
    EXPECT_EQ(DemoSession::HandleFor(""), 0);
    EXPECT_EQ(DemoSession::BetIdFor(2), "B");
    EXPECT_FALSE(DemoSession::BetIdFor(0).has_value());
}

// The count restarts at 1 after a drop, yet the handle differs from the old one. An old handle
// therefore finds nothing, where a bare count would lead it to demo_bet_7.
TEST_F(DemoSessionTest, AHandleFromBeforeDropFindsNoBetOfTheNextSession)
{
    const int64_t old = DemoSession::HandleFor("demo_bet_1");
    DemoSession::Drop();
    const int64_t fresh = DemoSession::HandleFor("demo_bet_7");
    EXPECT_EQ(DemoSession::OrdinalOf(fresh), 1);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(DemoSession::BetIdFor(old).has_value());
    EXPECT_EQ(DemoSession::BetIdFor(fresh), "demo_bet_7");
}

TEST_F(DemoSessionTest, HandleMapsStayBoundedDroppingTheOldestBet)
{
    const int64_t first = DemoSession::HandleFor("demo_bet_0");
    // One id more than fits, counting demo_bet_0, so exactly the oldest is dropped. With a limit
    // of 3 the ids 0 to 3 take ordinals 1 to 4, and demo_bet_0 seen again becomes 5, the limit
    // plus 2. Ordinals are not reused.
    for (std::size_t i = 1; i <= DemoSession::kMaxHandles; ++i)
        (void)DemoSession::HandleFor("demo_bet_" + std::to_string(i));
    EXPECT_EQ(DemoSession::HandleCount(), DemoSession::kMaxHandles);
    EXPECT_FALSE(DemoSession::BetIdFor(first).has_value());
    EXPECT_EQ(DemoSession::BetIdFor(2), "demo_bet_1");
    // A forgotten id is a new bet, never the handle of another.
    EXPECT_EQ(DemoSession::OrdinalOf(DemoSession::HandleFor("demo_bet_0")),
              static_cast<int64_t>(DemoSession::kMaxHandles) + 2);
}

TEST_F(DemoSessionTest, DropForgetsTheSessionRaisesBothAndKeepsTheNotice)
{
    // Opened before subscribing, so the events of the open itself are not recorded.
    Open("ds_1");
    std::vector<std::string> raised;
    auto c = DemoSession::CreditsChanged().Subscribe([&] { raised.push_back("credits"); });
    auto s = DemoSession::StateChanged().Subscribe([&] { raised.push_back("state"); });
    DemoSession::Drop();
    DemoSession::Drop();
    // The second Drop has nothing left to forget and raises both events all the same, credits
    // before state each time.
    EXPECT_EQ(raised, (std::vector<std::string>{"credits", "state", "credits", "state"}));
    EXPECT_FALSE(DemoSession::IsOpen());
    EXPECT_EQ(DemoSession::Credits(), "");
    EXPECT_EQ(DemoSession::Notice(), "Practice credits have no cash value.");
}

// --- refresh and top-up

struct TopUpRow
{
    const char* why;
    int64_t status;
    std::string body;
    // The text to show the player, or none. None does not mean the top-up worked, as an expired
    // session gives none too.
    std::optional<std::string> refusal;
    bool staysOpen;
};

class DemoTopUp : public DemoRestTest, public ::testing::WithParamInterface<TopUpRow>
{
};

// A caller has to look at IsOpen as well as the result: after a 410 there is no refusal text, but
// the session is gone. A refusal keeps the session, so another top-up can be tried.
TEST_P(DemoTopUp, AnswersWithTheRefusalOrNone)
{
    const TopUpRow& row = GetParam();
    Open("ds_1", "0.0000");
    world.Transport->ReplyJson(row.status, row.body);
    EXPECT_EQ(world.Loop.RunUntilComplete(DemoSession::TopUpAsync(client.get())), row.refusal);
    EXPECT_EQ(DemoSession::IsOpen(), row.staysOpen);
    // The session is named in a request header, so this also checks that the id of the open
    // session was sent.
    EXPECT_EQ(Net::Testing::HeaderOf(world.Transport->Requests().back(), "x-demo-session"), "ds_1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoTopUp,
    ::testing::Values(TopUpRow{"accepted", 200, SessionAnswer("ds_1", "1000.0000"), std::nullopt, true},
                      TopUpRow{"expired", 410, ErrorAnswer("demo_session_expired"), std::nullopt, false},
                      TopUpRow{"refused", 409, ErrorAnswer("demo_topup_refused"),
                               std::string("refused demo_topup_refused"), true}),
    TestNames::From(&TopUpRow::why));

TEST_F(DemoSessionTest, ATopUpRefillsTheCredits)
{
    Open("ds_1", "0.0000");
    world.Transport->ReplyJson(200, SessionAnswer("ds_1", "1000.0000"));
    (void)world.Loop.RunUntilComplete(DemoSession::TopUpAsync(client.get()));
    // The answer to a top-up is adopted like any other, which is how the credits get from 0.0000
    // to 1000.0000.
    EXPECT_EQ(DemoSession::Credits(), "1000.0000");
}

// Refresh reports nothing back, so each outcome is read from the state: a 500 leaves the session
// open, a 200 is adopted, a 410 drops it. The 410 comes last because it ends the session the other
// two need.
TEST_F(DemoSessionTest, RefreshDropsAnExpiredSessionAndIgnoresOtherFailures)
{
    Open("ds_1");
    world.Transport->ReplyJson(500, ErrorAnswer("internal_error"));
    world.Loop.RunUntilComplete(DemoSession::RefreshAsync(client.get()));
    EXPECT_TRUE(DemoSession::IsOpen());
    world.Transport->ReplyJson(200, SessionAnswer("ds_1", "77.0000"));
    world.Loop.RunUntilComplete(DemoSession::RefreshAsync(client.get()));
    EXPECT_EQ(DemoSession::Credits(), "77.0000");
    world.Transport->ReplyJson(410, ErrorAnswer("demo_session_expired"));
    world.Loop.RunUntilComplete(DemoSession::RefreshAsync(client.get()));
    EXPECT_FALSE(DemoSession::IsOpen());
}

} // namespace
} // namespace Casino::Demo
