/*
 * Checks a realtime channel against a scripted peer: who holds a room, which frames leave the
 * client, what a new connection restores and how pushed events reach their handlers. A test sets a
 * responder that answers calls, connects with Go and then compares the frames recorded on the
 * current socket with what callers and handlers saw. Time and tasks move only when the test drives
 * the loop, so a call can be left unanswered, timed out or answered late on purpose. A responder
 * has to be in place before the step whose calls it answers, since a connection restores held
 * rooms by itself.
 */
#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

using Models::SubscribeAck;
using Platform::Task;

constexpr std::string_view kRt = "/rt";
// The answer names crash whatever slug was asked for, so tests that use it for other slugs compare
// the sent payloads and not the slugs raised.
constexpr const char* kAccepted = R"({"ok":true,"gameSlug":"crash"})";
constexpr const char* kRefused = R"({"ok":false,"error":"game_unavailable"})";
// An event frame with no acknowledgement id between the namespace and the array: leaving a room
// asks for no answer, so tests look for the frame itself.
constexpr const char* kLeaveCrash = R"(42/rt,["round.unsubscribe",{"gameSlug":"crash"}])";
constexpr const char* kLeaveLobby = R"(42/rt,["lobby.unsubscribe",{}])";

// Installs one channel on the test client and records the slug of each Subscribed event, so a test
// can tell an accepted room from a call that merely ended.
class RealtimeChannelTest : public ChannelTest
{
protected:
    RealtimeChannelTest()
    {
        rt = Install<RealtimeChannel>(kRt);
        // The returned subscription is stored beside the fixture's others, which keeps the
        // recording handler registered for the whole test.
        subscriptions.push_back(rt->Subscribed.Subscribe(
            [this](const SubscribeAck& answer) { subscribed.push_back(answer.GameSlug); }));
    }

    // Subscribes and runs until the call is done (answered by the responder, if any).
    SubscribeAck Subscribe(const std::string& slug, const RealtimeChannel::Holder& holder)
    {
        // Suits only calls that can end without another step from the test. Tests that need a call
        // left waiting use SubscribeAsync directly and drive the loop themselves.
        return loop.RunUntilComplete(rt->SubscribeAsync(slug, holder));
    }

    // Counts every frame on the current socket, not just room calls, so tests compare it with a
    // snapshot taken earlier instead of a fixed number.
    std::size_t SentCount() const { return current->Sent().size(); }

    std::shared_ptr<RealtimeChannel> rt;
    // Two separate objects stand for two holders; the channel has to tell them apart when one of
    // them lets go of a room.
    RealtimeChannel::Holder feedA = std::make_shared<int>(1);
    RealtimeChannel::Holder feedB = std::make_shared<int>(2);
    Strings subscribed;
};

// A subscribe without a connection reports not_connected as an ordinary answer, not as an
// exception, yet the claim stays and is sent once a connection exists.
TEST_F(RealtimeChannelTest, SubscribingWhileDisconnectedKeepsTheClaimForTheNextConnection)
{
    const SubscribeAck answer = Subscribe("crash", feedA);
    EXPECT_FALSE(answer.Ok);
    EXPECT_EQ(answer.Error, "not_connected");
    EXPECT_EQ(answer.GameSlug, "crash");
    EXPECT_TRUE(subscribed.empty()) << "nothing is raised";
    EXPECT_TRUE(rt->Holds("crash", feedA));

    // Set before Go because the restore happens while connecting; set later, the restoring call
    // would find nobody to answer it.
    responder = AnswerCalls({{"round.subscribe", kAccepted}});
    Go();
    // The single payload can come only from the restore: the first call had no socket to send on,
    // and the test never subscribes again.
    EXPECT_EQ(PayloadsOf("round.subscribe"), (Strings{R"({"gameSlug":"crash"})"}));
    EXPECT_EQ(subscribed, (Strings{"crash"}));
    EXPECT_TRUE(log.Contains("[socket] restoring 1 round subscription(s)"));
}

// Subscribing is per holder, leaving is per room: two holders cause two subscribe calls but one
// leave frame, sent when the last holder releases.
TEST_F(RealtimeChannelTest, TwoHoldersShareARoomAndOnlyTheLastOneLeavesIt)
{
    responder = AnswerCalls({{"round.subscribe", kAccepted}});
    Go();
    // Both calls start before the loop is drained, so the second holder joins without waiting for
    // the first one's result.
    const Task<SubscribeAck> first = rt->SubscribeAsync("crash", feedA);
    const Task<SubscribeAck> second = rt->SubscribeAsync("crash", feedB);
    loop.RunUntilIdle();
    EXPECT_TRUE(first.Result().Ok);
    EXPECT_TRUE(second.Result().Ok);
    EXPECT_EQ(CallsNamed("round.subscribe").size(), 2U) << "every holder asks for itself";
    EXPECT_EQ(subscribed, (Strings{"crash", "crash"}));

    // With this snapshot the first release must add 0 frames and the second exactly 1.
    const std::size_t before = SentCount();
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedA));
    EXPECT_EQ(SentCount(), before) << "another holder still holds the room";
    EXPECT_FALSE(rt->Holds("crash", feedA));
    EXPECT_TRUE(rt->Holds("crash", feedB));

    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedB));
    // Asserted rather than expected, because the next line reads the last frame and means
    // something only if the release really sent one.
    ASSERT_EQ(SentCount(), before + 1);
    EXPECT_EQ(current->Sent().back(), kLeaveCrash);
    EXPECT_FALSE(rt->Holds("crash", feedB));
}

// A release without a matching claim is a quiet no-op: it completes successfully, sends nothing
// and leaves the real holder's claim alone. This differs from subscribing, where an empty slug or
// a missing holder fails the task.
TEST_F(RealtimeChannelTest, ReleasesThatHoldNothingSendNothing)
{
    responder = AnswerCalls({{"round.subscribe", kAccepted}});
    Go();
    Subscribe("crash", feedA);
    struct Row
    {
        const char* Name;
        std::string Slug;
        RealtimeChannel::Holder Who;
    };
    // Each row misses the one real claim, crash held by feedA, in a different way: wrong holder,
    // wrong slug, empty slug, null holder.
    const Row rows[] = {
        {"a holder that never subscribed", "crash", feedB},
        {"a slug the holder does not hold", "dice", feedA},
        {"an empty slug", "", feedA},
        {"no holder", "crash", nullptr},
    };
    const std::size_t before = SentCount();
    for (const Row& row : rows) {
        const Task<> release = rt->UnsubscribeAsync(row.Slug, row.Who);
        loop.RunUntilIdle();
        EXPECT_TRUE(release.IsCompletedSuccessfully()) << row.Name;
        EXPECT_EQ(SentCount(), before) << row.Name;
        EXPECT_TRUE(rt->Holds("crash", feedA)) << row.Name;
    }

    // Released twice by the same holder: the first call sends the leave frame, the second finds no
    // claim left, so the total is before + 1 and not before + 2.
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedA));
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedA));
    EXPECT_EQ(SentCount(), before + 1) << "the second release of the same holder sends nothing";
}

// Argument errors arrive through the returned task, not as a throw from the call itself, and leave
// no claim, no frame and no Subscribed event behind.
TEST_F(RealtimeChannelTest, MissingArgumentsFailTheTaskBeforeAnythingIsClaimedOrSent)
{
    Go();
    const std::size_t before = SentCount();
    struct Row
    {
        const char* Name;
        Task<> Call;
        const char* Param;
        std::string Message;
    };
    // Gives the subscribe calls the same result type as the lobby call so all fit one table. The
    // co_await passes a failure on, so the wrapped task faults with the same exception.
    const auto subscribeOnly = [](Task<SubscribeAck> task) -> Task<> { (void)co_await task; };
    // The calls are made while the table is being built, after the snapshot above, so a frame sent
    // by one of them would show in the later count.
    const Row rows[] = {
        {"an empty slug", subscribeOnly(rt->SubscribeAsync("", feedA)), "gameSlug",
         "A game slug is required. (Parameter 'gameSlug')"},
        {"no holder", subscribeOnly(rt->SubscribeAsync("crash", nullptr)), "holder",
         std::string(RealtimeChannel::kHolderRequiredMessage) + " (Parameter 'holder')"},
        {"no lobby holder", rt->LobbySubscribeAsync(nullptr), "holder",
         std::string(RealtimeChannel::kLobbyHolderRequiredMessage) + " (Parameter 'holder')"},
    };
    loop.RunUntilIdle();
    for (const Row& row : rows) {
        // Must stop the test when the task did not fault: rethrowing needs a real exception, and a
        // null one is undefined behaviour.
        ASSERT_TRUE(row.Call.IsFaulted()) << row.Name;
        try {
            std::rethrow_exception(row.Call.Exception());
        } catch (const Platform::ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), row.Param) << row.Name;
            EXPECT_EQ(error.what(), row.Message) << row.Name;
        } catch (...) {
            ADD_FAILURE() << row.Name << ": not an argument error";
        }
    }
    EXPECT_EQ(SentCount(), before);
    EXPECT_FALSE(rt->LobbyHeld());
    EXPECT_TRUE(subscribed.empty());

    // Nothing was claimed for "crash": a real holder's release is the last one and leaves.
    responder = AnswerCalls({{"round.subscribe", kAccepted}});
    // Had the failed null-holder call left a claim on crash, feedA would not be the last holder
    // and its release would send no leave frame.
    Subscribe("crash", feedA);
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedA));
    EXPECT_EQ(current->Sent().back(), kLeaveCrash);
}

// Follows a refusal through its whole life. While a slug is marked refused, Holds is false for
// everybody and a reconnect skips it; an acceptance clears the mark, and so does the last release.
TEST_F(RealtimeChannelTest, ARefusedSlugIsHeldByNobodyAndSkippedUntilAcceptedOrForgotten)
{
    responder = AnswerCalls({{"round.subscribe", kRefused}});
    Go();
    const SubscribeAck refusal = Subscribe("crash", feedA);
    EXPECT_FALSE(refusal.Ok);
    EXPECT_EQ(refusal.Error, "game_unavailable");
    // The second refused call leaves feedB's claim behind as well. Neither claim counts as held
    // yet, but both come back on the acceptance below.
    Subscribe("crash", feedB);
    EXPECT_TRUE(subscribed.empty());
    EXPECT_FALSE(rt->Holds("crash", feedA));
    EXPECT_FALSE(rt->Holds("crash", feedB));

    const ScriptedWebSocket& second = Reconnect();
    EXPECT_TRUE(PayloadsOf("round.subscribe", &second).empty()) << "a refused slug is not restored";

    responder = AnswerCalls({{"round.subscribe", kAccepted}});
    // Only feedB asks again, yet feedA holds the room afterwards without a new call, so its claim
    // outlived the refusal.
    EXPECT_TRUE(Subscribe("crash", feedB).Ok);
    EXPECT_TRUE(rt->Holds("crash", feedA)) << "one acceptance clears the refusal for every holder";
    EXPECT_TRUE(rt->Holds("crash", feedB));

    // Refused again, then let go by both: the slug is forgotten with its refusal.
    responder = AnswerCalls({{"round.subscribe", kRefused}});
    Subscribe("crash", feedA);
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedA));
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedB));
    // Disconnecting keeps the refusing responder out of the next call. That call can only report
    // not_connected, so Holds turning true shows that the old refusal mark went with the released
    // claims.
    loop.RunUntilComplete(client->DisconnectAsync());
    EXPECT_EQ(Subscribe("crash", feedA).Error, "not_connected");
    EXPECT_TRUE(rt->Holds("crash", feedA));
}

// A refusal may arrive after its room was released. It still answers the call that asked, but must
// not leave a mark that would hide the next holder's claim.
TEST_F(RealtimeChannelTest, ALateRefusalOfAForgottenSlugDoesNotMarkTheNextClaim)
{
    Go();
    // No responder is set, so the call stays open until the test answers it by hand, after the
    // release.
    const Task<SubscribeAck> late = rt->SubscribeAsync("crash", feedA);
    loop.RunUntilIdle();
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feedA));
    EXPECT_EQ(current->Sent().back(), kLeaveCrash);
    Answer(CallsNamed("round.subscribe").at(0), kRefused);
    EXPECT_FALSE(late.Result().Ok);

    // This call is never answered. If the late refusal had marked the slug, Holds would be false
    // here although feedB has just claimed it.
    const Task<SubscribeAck> next = rt->SubscribeAsync("crash", feedB);
    loop.RunUntilIdle();
    EXPECT_FALSE(next.IsCompleted()) << "waits for its own answer";
    EXPECT_TRUE(rt->Holds("crash", feedB)) << "the refusal belonged to a room nobody held any more";
}

// A timeout is an exception for the caller, unlike a refusal, which is an answer with Ok false. It
// says nothing about the room, so the claim stays and the next connection sends it again.
TEST_F(RealtimeChannelTest, AFailedSubscribeReachesTheCallerAndTheClaimIsRestoredLater)
{
    Go();
    const Task<SubscribeAck> call = rt->SubscribeAsync("crash", feedA);
    // With no responder, moving the clock by exactly the acknowledgement timeout is enough to fail
    // the call.
    loop.Advance(fields.AckTimeoutMs);
    const ApiException failure = ApiFailureOf(call);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::Timeout);
    EXPECT_EQ(failure.Path(), "/rt/round.subscribe");
    // A timed-out call must also give up its acknowledgement slot, or such entries would pile up
    // on a long connection.
    EXPECT_EQ(client->PendingAckCount(), 0U);
    EXPECT_TRUE(rt->Holds("crash", feedA));

    responder = AnswerCalls({{"round.subscribe", kAccepted}});
    const ScriptedWebSocket& second = Reconnect();
    EXPECT_EQ(PayloadsOf("round.subscribe", &second), (Strings{R"({"gameSlug":"crash"})"}));
    EXPECT_EQ(subscribed, (Strings{"crash"}));
}

// Restoring handles each slug by itself. One refusal or timeout is logged and the rest still go
// out, and only the refusal keeps its slug out of the next restore.
TEST_F(RealtimeChannelTest, RestoringGoesOnPastARefusedOrFailedSlug)
{
    // Not connected yet, so these calls only leave claims. Their order matters, because the
    // restore is expected to send them in the same order.
    for (const char* slug : {"crash", "dice", "wheel", "keno"})
        Subscribe(slug, feedA);
    // Gives each slug its outcome: dice is refused, keno gets no answer, and crash and wheel are
    // accepted under their own names so that the raised slugs can be told apart.
    responder = [](const PeerCall& call) -> std::optional<std::string> {
        const std::string slug = call.Payload["gameSlug"].AsString("");
        if (slug == "dice") return kRefused;
        if (slug == "keno") return std::nullopt; // never answered: times out
        return R"({"ok":true,"gameSlug":")" + slug + R"("})";
    };
    Go();
    // Lets keno's unanswered call run out; until then its failure line is not logged.
    loop.Advance(fields.AckTimeoutMs);
    EXPECT_EQ(PayloadsOf("round.subscribe"), (Strings{R"({"gameSlug":"crash"})", R"({"gameSlug":"dice"})",
                                                      R"({"gameSlug":"wheel"})", R"({"gameSlug":"keno"})"}));
    EXPECT_EQ(subscribed, (Strings{"crash", "wheel"}));
    EXPECT_EQ(log.Count("[socket] could not restore dice: game_unavailable"), 1U);
    EXPECT_EQ(log.Count("[socket] could not restore keno: timeout"), 1U);
    EXPECT_TRUE(rt->Holds("keno", feedA)) << "a failed emit is no refusal";

    // The fixed answer names crash for each slug, so only the payloads are compared here. Four
    // claims were made and dice was refused, which leaves three to restore, with the timed-out
    // keno among them.
    responder = AnswerCalls({{"round.subscribe", kAccepted}});
    const ScriptedWebSocket& second = Reconnect();
    EXPECT_EQ(PayloadsOf("round.subscribe", &second),
              (Strings{R"({"gameSlug":"crash"})", R"({"gameSlug":"wheel"})", R"({"gameSlug":"keno"})"}));
}

// A call that has started must keep alive the objects it works with, even when the caller drops
// the channel and disposes the client meanwhile. Once it ends, nothing may hold them any longer.
TEST_F(RealtimeChannelTest, ACallInFlightKeepsItsChannelAndClientUntilItEnds)
{
    Go();
    const Task<SubscribeAck> call = rt->SubscribeAsync("crash", feedA);
    loop.RunUntilIdle();
    // Weak pointers watch both lifetimes without extending them; the strong references held by the
    // test are dropped right below.
    const std::weak_ptr<RealtimeChannel> channel = rt;
    const std::weak_ptr<SocketClient> owner = client;
    rt.reset();
    client->Dispose();
    client.reset();
    EXPECT_FALSE(channel.expired()) << "the call still needs them";
    EXPECT_FALSE(owner.expired());

    // Disposing failed the waiting acknowledgement at once; the call ends in the next drain.
    loop.RunUntilIdle();
    // The finished task is still held here, so the expiry checks also show that a completed call
    // does not keep its channel or client alive.
    EXPECT_EQ(ApiFailureOf(call).Code(), "socket_disconnected");
    EXPECT_TRUE(channel.expired()) << "and lets go once it has ended";
    EXPECT_TRUE(owner.expired());
}

// Pushed events: each read into its record and raised in the server's order.
TEST_F(RealtimeChannelTest, PushedEventsAreRaisedInOrderWithTheirRecords)
{
    // One list collects the output of all handlers, so a single comparison checks both the values
    // read and the order across different event types.
    Go();
    Strings seen;
    // Kept only to compare addresses inside the later handler, never to read through: the record
    // need not outlive the event that carries it.
    const Models::RoundSettledEvent* settledRecord = nullptr;
    bool sameRecord = false;
    // Starts at a value that is no clock reading, so a handler that never ran cannot pass the
    // comparison at the end.
    double openReceivedAt = -1;
    std::vector<Platform::Subscription> handlers;
    handlers.push_back(rt->RoundOpen.Subscribe([&](const Models::RoundOpenEvent& e) {
        seen.push_back("open " + std::to_string(e.RoundId));
        openReceivedAt = e.LocksIn.ReceivedAtRealtime();
    }));
    handlers.push_back(rt->RoundLocked.Subscribe(
        [&](const Models::RoundLockedEvent& e) { seen.push_back("locked " + std::to_string(e.RoundId)); }));
    handlers.push_back(rt->RoundDrawn.Subscribe(
        [&](const Models::RoundDrawnEvent& e) { seen.push_back("drawn " + e.Outcome.ToJson()); }));
    handlers.push_back(rt->RoundSettled.Subscribe([&](const Models::RoundSettledEvent& e) {
        seen.push_back("settled " + e.GameSlug);
        settledRecord = &e;
    }));
    handlers.push_back(rt->MyRoundSettled.Subscribe([&](const Models::RoundSettledEvent& e) {
        seen.push_back("mine " + e.GameSlug);
        sameRecord = &e == settledRecord;
    }));
    handlers.push_back(rt->RoundBet.Subscribe(
        [&](const Models::RoundBetEvent& e) { seen.push_back("bet " + e.DisplayName); }));
    handlers.push_back(rt->RoundCashout.Subscribe(
        [&](const Models::RoundCashoutEvent& e) { seen.push_back("cashout " + e.DisplayName); }));
    handlers.push_back(rt->RoundBonus.Subscribe(
        [&](const Models::RoundBonusEvent& e) { seen.push_back("bonus " + e.Bonus); }));
    handlers.push_back(rt->BalanceChanged.Subscribe(
        [&](const Models::BalanceChangedEvent& e) { seen.push_back("balance " + e.Balance.ToString()); }));
    handlers.push_back(rt->ActionAcknowledged.Subscribe(
        [&](const Models::RoundActionResult& e) { seen.push_back("action " + std::to_string(e.BetId)); }));
    handlers.push_back(
        rt->FeedWin.Subscribe([&](const Models::FeedWinEvent& e) { seen.push_back("win " + e.Payout); }));

    // Moves the clock away from its start, so a record stamped with any earlier time would not
    // match the arrival time taken next.
    loop.Advance(1500);
    const double pushedAt = loop.Clock().RealtimeSeconds();
    Push(kRt, "round.open", R"({"roundId":11,"gameSlug":"crash","locksInMs":5000})");
    Push(kRt, "round.locked", R"({"roundId":11,"gameSlug":"crash"})");
    Push(kRt, "round.bet", R"({"roundId":11,"displayName":"Ana","stake":"1.0000"})");
    Push(kRt, "round.cashout", R"({"roundId":11,"displayName":"Ben","multiplier":"2.00"})");
    Push(kRt, "round.drawn", R"({"roundId":11,"outcome":{"crashAt":"3.10"}})");
    // The two settle events differ in their bets field. Crash has none and raises RoundSettled
    // alone; dice has an empty list and raises MyRoundSettled too, so the field's presence
    // decides, not its content.
    Push(kRt, "round.settled", R"({"roundId":11,"gameSlug":"crash"})");
    Push(kRt, "round.settled", R"({"roundId":11,"gameSlug":"dice","bets":[]})");
    Push(kRt, "round.bonus", R"({"roundId":12,"bonus":"coinflip"})");
    Push(kRt, "balance.changed", R"({"balance":"41.5000","currency":"INR"})");
    Push(kRt, "round.action.ack", R"({"ok":true,"betId":9})");
    Push(kRt, "feed.win", R"({"displayName":"Cy","gameSlug":"crash","payout":"250.0000"})");

    // Eleven pushes give twelve entries because the dice settle is raised twice, RoundSettled
    // first. The balance keeps its four decimals, 41.5000, so the amount is not shortened on the
    // way.
    EXPECT_EQ(seen, (Strings{"open 11", "locked 11", "bet Ana", "cashout Ben", R"(drawn {"crashAt":"3.10"})",
                             "settled crash", "settled dice", "mine dice", "bonus coinflip",
                             "balance 41.5000", "action 9", "win 250.0000"}));
    EXPECT_TRUE(sameRecord) << "MyRoundSettled carries the very record of RoundSettled";
    EXPECT_DOUBLE_EQ(openReceivedAt, pushedAt) << "countdowns are pinned to the arrival";
}

// An unreadable payload or unknown event name costs one event only: no handler runs, no error is
// raised and the connection stays up.
TEST_F(RealtimeChannelTest, EventsThatCannotBeReadAreDroppedWithALogLine)
{
    Go();
    // One counter serves all three handlers and is never reset, so it has to stay 0 through each
    // row.
    int raised = 0;
    std::vector<Platform::Subscription> handlers;
    handlers.push_back(rt->FeedWin.Subscribe([&](const Models::FeedWinEvent&) { ++raised; }));
    handlers.push_back(rt->BalanceChanged.Subscribe([&](const Models::BalanceChangedEvent&) { ++raised; }));
    handlers.push_back(rt->RoundSettled.Subscribe([&](const Models::RoundSettledEvent&) { ++raised; }));
    // A null Line means that the row checks only that nothing was raised and does not look at the
    // log.
    struct Row
    {
        const char* Name;
        const char* Payload;
        const char* Line;
    };
    const Row rows[] = {
        // A win without a payout is no win: nothing raised, nothing to log.
        {"feed.win", R"({"displayName":"Cy"})", nullptr},
        // Would read as a zero balance.
        {"balance.changed", "null",
         "[socket] dropped /rt event 'balance.changed': its payload is not an object"},
        {"round.settled", R"("settled")",
         "[socket] dropped /rt event 'round.settled': its payload is not an object"},
        {"feed.win", "[1,2]", "[socket] dropped /rt event 'feed.win': its payload is not an object"},
        {"round.paused", "{}", "[socket] unhandled /rt event 'round.paused'"},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so a line logged for an earlier event cannot satisfy a later
        // check.
        log.Clear();
        Push(kRt, row.Name, row.Payload);
        EXPECT_EQ(raised, 0) << row.Name << " " << row.Payload;
        if (row.Line != nullptr) {
            EXPECT_TRUE(log.Contains(row.Line)) << row.Name << " " << row.Payload;
        }
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(client->State(), SocketState::Connected);
}

} // namespace
} // namespace Casino::Net::Testing
