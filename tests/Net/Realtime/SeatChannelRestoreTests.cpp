// The "/seats" channel after a reconnect: the seat re-read, the watched tables re-watched.

#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/SeatChannel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

using Platform::Task;

constexpr std::string_view kSeats = "/seats";
constexpr const char* kWatched = R"({"ok":true,"data":{"tableId":1}})";

class SeatChannelRestoreTest : public ChannelTest
{
protected:
    // The channel and the recorder are set up before SignIn and Go, so both are in place when the
    // first connection opens. A resync whose view has no table is recorded as -1, which keeps it
    // apart from a real version and from no event at all.
    SeatChannelRestoreTest()
    {
        seats = Install<SeatChannel>(kSeats);
        subscriptions.push_back(seats->Resynced.Subscribe([this](const Models::PersonalTableView& view) {
            resynced.push_back(view.Table ? view.Table->Version : -1);
        }));
        SignIn();
        Go();
    }

    // Takes a seat with an empty display name and leaves behind a responder that knows only
    // "seat.join". A test therefore sets its own responder between this call and the reconnect, so
    // that the resync gets a scripted answer.
    void Join(const char* reply)
    {
        responder = AnswerCalls({{"seat.join", reply}});
        (void)loop.RunUntilComplete(seats->JoinAsync("rummy", "low", ""));
    }

    // Watches the tables, answered by the current responder.
    void Watch(std::initializer_list<int64_t> tableIds)
    {
        // The loop runs to idle after each id, so the watches go out one at a time in the order
        // given. IsCompleted is also true for a failed watch, so a test that expects a refusal has
        // to look at the task itself.
        for (const int64_t id : tableIds) {
            const Task<std::optional<Models::PublicTableView>> watch = seats->WatchAsync(id);
            loop.RunUntilIdle();
            EXPECT_TRUE(watch.IsCompleted());
        }
    }

    std::shared_ptr<SeatChannel> seats;
    std::vector<int32_t> resynced;
};

TEST_F(SeatChannelRestoreTest, ASeatAtAKnownTableIsResyncedByItsIdAndRaised)
{
    Join(R"({"ok":true,"data":{"table":{"tableId":42,"version":3}}})");
    // The resync answers with version 9 where the join had 3, so the single recorded 9 must come
    // from the resync, and the join itself raised nothing.
    responder = AnswerCalls({{"seat.resync", R"({"ok":true,"data":{"table":{"tableId":42,"version":9}}})"}});
    const ScriptedWebSocket& second = Reconnect();
    EXPECT_TRUE(log.Contains("[socket] resyncing seat after reconnect"));
    // Passing the new socket limits the payloads to calls made on that connection.
    EXPECT_EQ(PayloadsOf("seat.resync", &second), (Strings{R"({"tableId":42})"}));
    EXPECT_EQ(resynced, (std::vector<int32_t>{9}));
    EXPECT_EQ(seats->SeatedTableId(), 42);
}

TEST_F(SeatChannelRestoreTest, ASeatWithoutATableIsFoundByThePlayerAlone)
{
    // A reply without data seats the player but names no table, so the later resync has no id to
    // send and its payload is the empty object.
    Join(R"({"ok":true})");
    responder = AnswerCalls({{"seat.resync", R"({"ok":true})"}});
    const ScriptedWebSocket& second = Reconnect();
    EXPECT_EQ(PayloadsOf("seat.resync", &second), (Strings{"{}"}));
    EXPECT_TRUE(resynced.empty()) << "no view, nothing raised";
    EXPECT_TRUE(seats->IsSeated());
}

TEST_F(SeatChannelRestoreTest, AGoneTableUnseatsWithoutAnEventAndIsNotResyncedAgain)
{
    Join(R"({"ok":true,"data":{"table":{"tableId":42}}})");
    // This refusal counts as the answer that the seat is gone. The third connection shows that the
    // seat state was really cleared and that it was not just the event that was held back.
    responder = AnswerCalls({{"seat.resync", R"({"ok":false,"error":"table_not_found"})"}});
    Reconnect();
    EXPECT_TRUE(resynced.empty());
    EXPECT_FALSE(seats->IsSeated());
    EXPECT_EQ(seats->SeatedTableId(), 0);
    const ScriptedWebSocket& third = Reconnect();
    EXPECT_TRUE(PayloadsOf("seat.resync", &third).empty());
}

TEST_F(SeatChannelRestoreTest, WithoutASeatOnlyTheWatchedTablesAreWatchedAgain)
{
    responder = AnswerCalls({{"table.watch", kWatched}});
    // Table 9 is asked for twice and ahead of 5, yet the new connection asks for 5 and then 9,
    // once each. The kept ids are unique and come back in ascending order, not in the order of the
    // calls.
    Watch({9, 5, 9});
    const ScriptedWebSocket& second = Reconnect();
    EXPECT_TRUE(PayloadsOf("seat.resync", &second).empty());
    EXPECT_EQ(PayloadsOf("table.watch", &second), (Strings{R"({"tableId":5})", R"({"tableId":9})"}))
        << "watching a table twice keeps one entry";
}

TEST_F(SeatChannelRestoreTest, ARefusedWatchForgetsTheTable)
{
    responder = AnswerCalls({{"table.watch", kWatched}});
    Watch({5, 9});
    // Table 9 was watched successfully before, so this refusal has to remove an existing entry.
    // The caller still gets the failure as an ApiException.
    responder = AnswerCalls({{"table.watch", R"({"ok":false,"error":"table_not_found"})"}});
    const Task<std::optional<Models::PublicTableView>> refused = seats->WatchAsync(9);
    loop.RunUntilIdle();
    const ApiException failure = ApiFailureOf(refused);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::TableNotFound);
    EXPECT_EQ(failure.Path(), "table.watch");

    responder = AnswerCalls({{"table.watch", kWatched}});
    const ScriptedWebSocket& second = Reconnect();
    EXPECT_EQ(PayloadsOf("table.watch", &second), (Strings{R"({"tableId":5})"}));
}

TEST_F(SeatChannelRestoreTest, FailuresAreLoggedAndTheRestoreGoesOnDroppingTablesThatFailed)
{
    Join(R"({"ok":true,"data":{"table":{"tableId":42}}})");
    responder = AnswerCalls({{"table.watch", kWatched}});
    Watch({5, 7, 9});
    responder = [](const PeerCall& call) -> std::optional<std::string> {
        if (call.Name == "seat.resync") return R"({"ok":false,"error":"server_busy"})";
        const int64_t id = call.Payload["tableId"].AsLong(0);
        if (id == 5) return R"({"ok":false,"error":"table_not_found"})";
        if (id == 7) return std::nullopt; // never answered: times out
        return kWatched;
    };
    const ScriptedWebSocket& second = Reconnect();
    // The re-watches run one after another, so table 9 is asked for only once table 7 has timed
    // out. Without this advance the restore would still wait at 7 and the payloads below would
    // lack 9.
    loop.Advance(fields.AckTimeoutMs);
    EXPECT_TRUE(log.Contains("[socket] seat resync failed: server_busy"));
    EXPECT_TRUE(log.Contains("[socket] could not re-watch table 5: table_not_found"));
    EXPECT_TRUE(log.Contains("[socket] could not re-watch table 7: timeout"));
    EXPECT_EQ(PayloadsOf("table.watch", &second),
              (Strings{R"({"tableId":5})", R"({"tableId":7})", R"({"tableId":9})"}));
    EXPECT_TRUE(seats->IsSeated()) << "a refused resync changes nothing";
    EXPECT_EQ(client->State(), SocketState::Connected);

    responder = AnswerCalls({{"table.watch", kWatched}, {"seat.resync", R"({"ok":true})"}});
    const ScriptedWebSocket& third = Reconnect();
    EXPECT_EQ(PayloadsOf("table.watch", &third), (Strings{R"({"tableId":9})"}))
        << "failed tables are not tried again";
}

TEST_F(SeatChannelRestoreTest, ACancelledTokenStopsTheReWatchesBeforeTheNextTable)
{
    responder = AnswerCalls({{"table.watch", kWatched}});
    Watch({5, 7});
    // With no responder the call for table 5 stays open and holds the restore there, so the test
    // can deliver the answer by hand.
    responder = nullptr;
    Platform::CancellationTokenSource connection;
    const std::size_t before = calls.size();
    const Task<> restore = seats->RestoreAsync(connection.Token());
    loop.RunUntilIdle();
    ASSERT_EQ(calls.size(), before + 1);
    // Cancel once the first answer was taken, before the restore moves on.
    current->QueueText("43/seats," + std::to_string(*calls.back().AckId) + "[" + kWatched + "]");
    // RunUntilIdle would let the restore go straight on to table 7. Single passes stop as soon as
    // the acknowledgement is no longer pending, and the iteration limit ends the loop if the
    // answer is not taken.
    for (int step = 0; step < Platform::Testing::TestLoop::kMaxIterations && client->PendingAckCount() > 0;
         ++step)
        loop.RunPending();
    connection.Cancel();
    loop.RunUntilIdle();
    EXPECT_TRUE(restore.IsCompletedSuccessfully()) << "a stopped restore ends without an error";
    EXPECT_EQ(calls.size(), before + 1) << "table 7 was not watched";
    EXPECT_FALSE(log.Contains("could not re-watch"));

    // A token cancelled from the start: the resync fails as cancelled, nothing is re-watched.
    Join(R"({"ok":true})");
    // Counted after the join, because the join is a call too. The token is already cancelled, so
    // the resync ends before anything is sent and the count stays the same.
    const std::size_t joined = calls.size();
    const Task<> cancelled = seats->RestoreAsync(connection.Token());
    loop.RunUntilIdle();
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("[socket] seat resync failed: cancelled"));
    EXPECT_EQ(calls.size(), joined);
}

} // namespace
} // namespace Casino::Net::Testing
