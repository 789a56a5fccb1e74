/*
 * Checks the life cycle of the wins feed: Subscribe holds the lobby room on the socket and reads
 * /feed/wins once, and Unsubscribe lets go of both. While the feed runs, the read's list and the
 * room's snapshots are raised through one event and single wins through another; Heard writes both
 * into one list so that their order can be compared. Requests finish only when the test runs the
 * loop, which lets a test place a stop or a destruction between request and reply.
 */
#include "Shell/Lobby/WinsFeed.h"

#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Net/ApiException.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using FeedWorld = Games::Rounds::Testing::FeedWorld;
using Result = Net::Testing::FakeTransport::Result;

constexpr std::string_view kWin =
    R"({"displayName":"Asha","gameSlug":"crash","payout":"12.0000","multiplier":"2.00","currency":"INR",)"
    R"("at":"2026-12-28T05:00:00Z"})";

// What a feed raised, as short lines ("snapshot 2", "win Asha").
struct Heard
{
    // The handlers capture this, so a Heard must stay where it was built. Declared after its feed,
    // it is destroyed first and takes its subscriptions with it.
    explicit Heard(WinsFeed& feed)
    {
        hooks.push_back(
            feed.SnapshotReceived().Subscribe([this](const std::vector<Models::FeedWinEvent>& wins) {
                Lines.push_back("snapshot " + std::to_string(wins.size()));
            }));
        hooks.push_back(feed.WinArrived().Subscribe(
            [this](const Models::FeedWinEvent& win) { Lines.push_back("win " + win.DisplayName); }));
    }
    std::vector<std::string> Lines;
    std::vector<Platform::Subscription> hooks;
};

std::vector<Models::FeedWinEvent> OneWin()
{
    return {*Models::FeedWinEvent::FromJson(Net::JsonValue::Parse(std::string(kWin)))};
}

// The first case catches the exception by hand to look for "api" in its message; the second checks
// only the type.
TEST(WinsFeedLife, RequiresBothClientsNamingTheMissingOne)
{
    FeedWorld world;
    try {
        WinsFeed feed(nullptr, world.Socket);
        FAIL() << "no api client";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_NE(std::string(error.what()).find("api"), std::string::npos);
    }
    EXPECT_THROW(WinsFeed(world.Api, nullptr), Platform::ArgumentNullException);
}

TEST(WinsFeedLife, PassesOnTheRestListTheRoomsSnapshotsAndSingleWinsOnlyWhileRunning)
{
    FeedWorld world;
    // Queued before the start, because Subscribe sends the read. The reply holds the same win
    // twice, which becomes "snapshot 2".
    world.Transport->ReplyJson(200, R"({"wins":[)" + std::string(kWin) + "," + std::string(kWin) + "]}");
    WinsFeed feed(world.Api, world.Socket);
    Heard heard(feed);
    world.Push("feed.win", kWin);
    EXPECT_TRUE(heard.Lines.empty()) << "nothing before a start";
    feed.Subscribe();
    // Running the loop lets the REST reply arrive before the pushes below, which is why "snapshot
    // 2" comes first in the expected list.
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Socket->Rt().LobbyHeld());
    world.Push("feed.win", kWin);
    world.Socket->Rt().LobbySnapshot.Raise(OneWin());
    EXPECT_EQ(heard.Lines, (std::vector<std::string>{"snapshot 2", "win Asha", "snapshot 1"}));
    feed.Unsubscribe();
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(world.Socket->Rt().LobbyHeld());
    world.Push("feed.win", kWin);
    EXPECT_EQ(heard.Lines.size(), 3u) << "nothing after a stop";
}

// A second Subscribe while running does nothing: one request goes out, and a single Unsubscribe
// ends it. A start after that stop reads again, which brings the count to 2.
TEST(WinsFeedLife, StartsAreNotCountedSoOneStopStops)
{
    FeedWorld world;
    WinsFeed feed(world.Api, world.Socket);
    Heard heard(feed);
    feed.Subscribe();
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->CountFor("/feed/wins"), 1u);
    feed.Unsubscribe();
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(feed.Running());
    EXPECT_FALSE(world.Socket->Rt().LobbyHeld());
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->CountFor("/feed/wins"), 2u) << "each start reads afresh";
}

// Holding the room is counted per feed on the socket, so it stays held until the last holder lets
// go. This differs from starts on one feed, which do not add up.
TEST(WinsFeedLife, AnotherHolderKeepsTheRoomWhenThisFeedStops)
{
    FeedWorld world;
    WinsFeed mine(world.Api, world.Socket);
    WinsFeed other(world.Api, world.Socket);
    mine.Subscribe();
    other.Subscribe();
    mine.Unsubscribe();
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Socket->Rt().LobbyHeld());
}

TEST(WinsFeedRead, AReplyThatArrivesAfterAStopIsDropped)
{
    FeedWorld world;
    // Hold keeps the request unanswered, so the stop falls between request and reply; Release(0,
    // ...) then answers that first request.
    world.Transport->Hold();
    WinsFeed feed(world.Api, world.Socket);
    Heard heard(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    feed.Unsubscribe();
    world.Transport->Release(0, Result::Answered(200, R"({"wins":[)" + std::string(kWin) + "]}"));
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(heard.Lines.empty());
}

TEST(WinsFeedRead, AReplyAfterTheFeedIsGoneTouchesNothing)
{
    FeedWorld world;
    world.Transport->Hold();
    auto feed = std::make_unique<WinsFeed>(world.Api, world.Socket);
    feed->Subscribe();
    world.Loop.RunUntilIdle();
    // The feed is destroyed with its read still open, so the reply must not reach back into it.
    // The log check below also shows that the late reply is not reported as a failed read.
    feed.reset();
    world.Transport->Release(0, Result::Answered(200, R"({"wins":[]})"));
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(world.Log.Contains("[wins]"));
}

struct FailureCase
{
    const char* Why;
    Result Reply;
    std::string Logged;
};

class WinsFeedFailures : public ::testing::TestWithParam<FailureCase>
{
};

// A failed read raises no event, not even an empty snapshot, which would clear the row. The room
// does not depend on the read, so a snapshot raised afterwards still gets through.
TEST_P(WinsFeedFailures, AreLoggedWithTheirCodeAndLeaveTheRoomRunning)
{
    const FailureCase& c = GetParam();
    FeedWorld world;
    world.Transport->Reply(c.Reply);
    WinsFeed feed(world.Api, world.Socket);
    Heard heard(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Log.Contains("[wins] could not read the wins feed: " + c.Logged)) << c.Why;
    EXPECT_TRUE(heard.Lines.empty());
    world.Socket->Rt().LobbySnapshot.Raise(OneWin());
    EXPECT_EQ(heard.Lines, std::vector<std::string>{"snapshot 1"});
}

// The first row takes its code from the reply's JSON body. The second has no reply at all, and the
// client itself supplies "timeout".
INSTANTIATE_TEST_SUITE_P(
    Table, WinsFeedFailures,
    ::testing::Values(FailureCase{"the server's code", Result::Answered(503, R"({"error":"injected_fault"})"),
                                  "injected_fault"},
                      FailureCase{"the client's own code for a time-out",
                                  Result::ConnectionFailure("timeout while reading"), "timeout"}),
    TestNames::From(&FailureCase::Why));

// An empty code counts as missing, so the kind's name is used: Timeout with "" gives "Timeout".
// With "maintenance" present the kind InternalError is ignored. Another exception type and a null
// pointer both give "internal_error".
TEST(WinsFeedRead, TheLoggedCodeIsTheWireCodeElseTheKindsName)
{
    const auto api = [](Net::ApiErrorCode kind, std::optional<std::string> code) {
        return std::make_exception_ptr(Net::ApiException(kind, std::move(code), "failed"));
    };
    EXPECT_EQ(WinsFeed::CrashFeedCode(api(Net::ApiErrorCode::Timeout, "")), "Timeout");
    EXPECT_EQ(WinsFeed::CrashFeedCode(api(Net::ApiErrorCode::NetworkUnreachable, "")), "NetworkUnreachable");
    EXPECT_EQ(WinsFeed::CrashFeedCode(api(Net::ApiErrorCode::InternalError, "maintenance")), "maintenance");
    EXPECT_EQ(WinsFeed::CrashFeedCode(std::make_exception_ptr(std::runtime_error("x"))), "internal_error");
    EXPECT_EQ(WinsFeed::CrashFeedCode(nullptr), "internal_error");
}

} // namespace
} // namespace Casino::Shell
