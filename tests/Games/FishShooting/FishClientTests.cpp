/*
 * Runs the fish client against a scripted realtime peer and a scripted REST transport, and checks
 * what reaches its callbacks and events. An arena test starts a call, runs the loop until idle,
 * finds the recorded call by name and answers it by hand; pushes are injected on the channel, and
 * REST replies are queued before the read. Callbacks and events other than kills write short lines
 * into one shared list, so a test checks content and order together.
 */
#include "Games/FishShooting/FishShootingLiveClient.h"

#include "Games/FishShooting/FishArt.h"

#include "GameKit/Live/LiveTransport.h"
#include "Net/Realtime/ArenaChannel.h"
#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::FishShooting {
namespace {

using Net::Testing::PeerCall;

// A successful answer that fits both join and resync. Its arena id, 12, is the one the later tests
// expect the client to remember.
constexpr const char* kView =
    R"({"ok":true,"data":{"arena":{"arenaId":12,"gameSlug":"fish_shooting","level":"low"},"seatIndex":1,)"
    R"("session":{"sessionId":5,"credit":"90","shots":1}}})";

// What the screen saw, in order: "result ...", "error code|message", and each event by name.
struct Seen
{
    std::vector<std::string> Lines;
    void Add(std::string line) { Lines.push_back(std::move(line)); }
};

// A signed-in player whose realtime client is joined over a scripted peer, with a REST client over
// a scripted transport for the catalogue and the wallet, and the fish client over both.
class FishClient : public Net::Testing::ChannelTest
{
public:
    FishClient()
    {
        // LiveTransport is reset here and again in the destructor, so nothing it keeps passes from
        // one test to the next.
        Live::LiveTransport::ResetForTests();
        // The client's own arena channel, the one the fish client reaches, back in its slot.
        MakeClient();
        arena = client->Arena().shared_from_this();
        client->SetChannel("/arena", arena);
        SignIn();
        // The stored tokens belong to user 7, the id the balance pushes are checked against, and
        // they stay valid for an hour of the loop's own clock.
        api->Tokens()->Adopt(Net::Testing::MakeSession(
            "access-7", "refresh-7", 7, loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)));
        Go();
        fish = std::make_unique<FishShootingLiveClient>(api, client, &loop.Clock());
        hooks.push_back(fish->TargetsSpawned.Subscribe([this](const std::vector<Models::ArenaTarget>& t) {
            seen.Add("spawned " + std::to_string(t.size()));
        }));
        hooks.push_back(fish->TargetsExpired.Subscribe(
            [this](const std::vector<int64_t>& ids) { seen.Add("expired " + std::to_string(ids.size())); }));
        hooks.push_back(fish->KillPosted.Subscribe([this](const FishKill& k) { kills.push_back(k); }));
        hooks.push_back(fish->ArenaChanged.Subscribe(
            [this](const Models::PublicArenaView& v) { seen.Add("arena " + std::to_string(v.ArenaId)); }));
        // Money is written as wire text with four decimals, so a credit sent as "130" is seen as
        // "130.0000".
        hooks.push_back(fish->SessionChanged.Subscribe(
            [this](const Models::ArenaSession& s) { seen.Add("session " + s.Credit.ToWire()); }));
        // ArenaId is read while the event is being raised, so the line shows whether the client
        // had already let go of the arena by then.
        hooks.push_back(fish->SessionSettled.Subscribe([this](const Models::ArenaSettlement& s) {
            seen.Add("settled " + s.Payout.ToWire() + " in arena " + std::to_string(fish->ArenaId()));
        }));
        hooks.push_back(fish->Resynced.Subscribe([this](const std::optional<Models::PersonalArenaView>& v) {
            seen.Add(v ? "resynced" : "resynced none");
        }));
        hooks.push_back(fish->ShotPushed.Subscribe(
            [this](const Models::ArenaShotResult& r) { seen.Add("shot " + r.Reason.value_or("-")); }));
        hooks.push_back(fish->BalancePushed.Subscribe(
            [this](const Models::BalanceChangedEvent& e) { seen.Add("balance " + e.Balance.ToWire()); }));
    }
    ~FishClient() override
    {
        // The handlers capture this fixture, and one reads fish, so the subscriptions are dropped
        // before the client they hang on.
        hooks.clear();
        fish.reset();
        Live::LiveTransport::ResetForTests();
    }

    // Error callbacks that write what they get.
    IFishShootingClient::ErrorHandler OnError()
    {
        return [this](const std::string& code, const std::optional<std::string>& message) {
            seen.Add("error " + code + "|" + message.value_or("(none)"));
        };
    }
    IFishShootingClient::ViewHandler OnView(std::string what)
    {
        // The arena id is written when there is both a view and an arena inside it; otherwise the
        // line ends in "none", which is how a gone arena shows up.
        return [this, what](const std::optional<Models::PersonalArenaView>& view) {
            seen.Add(what + (view && view->Arena ? " " + std::to_string(view->Arena->ArenaId) : " none"));
        };
    }
    // Looks through the calls recorded since the last clear, so a test that makes the same call
    // twice has to clear calls in between. With no match it fails the test but returns an empty
    // call, so the lines after it can still run.
    PeerCall Only(std::string_view name)
    {
        const std::vector<PeerCall> found = CallsNamed(name);
        EXPECT_EQ(found.size(), 1U) << name;
        return found.empty() ? PeerCall{} : found[0];
    }
    // Brings the client to arena 12 and wipes the lines the join wrote, so a test sees just its
    // own. The join stays in calls.
    void Joined()
    {
        fish->Join("low", OnView("joined"), OnError());
        loop.RunUntilIdle();
        Answer(Only("arena.join"), kView);
        seen.Lines.clear();
    }

    std::shared_ptr<Net::ArenaChannel> arena;
    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
    std::shared_ptr<Net::ApiClient> api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    std::unique_ptr<FishShootingLiveClient> fish;
    Seen seen;
    std::vector<FishKill> kills;
    std::vector<Platform::Subscription> hooks;
};

TEST_F(FishClient, ARequestWithoutAResultCallbackSendsNothing)
{
    // Connecting may already have made calls, so the test compares with the count at this point
    // and not with zero.
    const std::size_t before = calls.size();
    // With nobody to receive the result, the request is dropped before it is sent, and onError is
    // not told either.
    fish->Levels(nullptr, OnError());
    fish->Join("low", nullptr, OnError());
    fish->Fire(12, 3, 1, nullptr, OnError());
    fish->Resync(nullptr, OnError());
    fish->Leave(nullptr, OnError());
    fish->Balance(nullptr);
    loop.RunUntilIdle();
    EXPECT_EQ(calls.size(), before) << "no arena call went out";
    EXPECT_EQ(transport->Count(), 0U) << "no REST request went out";
    EXPECT_TRUE(seen.Lines.empty());
}

TEST_F(FishClient, JoinSendsTheSlugAndLevelAndRemembersTheArena)
{
    fish->Join("low", OnView("joined"), OnError());
    loop.RunUntilIdle();
    const PeerCall join = Only("arena.join");
    // The caller gives just the level; the client adds its own game slug to the payload.
    EXPECT_EQ(join.Payload.ToJson(), R"({"gameSlug":"fish_shooting","level":"low"})");
    Answer(join, kView);
    EXPECT_EQ(seen.Lines, std::vector<std::string>{"joined 12"});
    EXPECT_EQ(fish->ArenaId(), 12);
}

// A refusal reaches onError once with the server's code and message; the result never runs, and
// a refused leave keeps the arena (the session is still the server's).
TEST_F(FishClient, ARefusalIsReportedOnceAndAFailedLeaveKeepsTheArena)
{
    // Start takes the fixture as an argument, so the rows need no captures and can be built before
    // the call they describe.
    struct Row
    {
        const char* Call;
        std::function<void(FishClient&)> Start;
        std::string Reply;
        std::string Seen;
    };
    // The resync row has no message in its reply and expects the client's stock sentence in its
    // place; the other two must pass the server's words through unchanged.
    const Row rows[] = {
        {"arena.fire",
         [](FishClient& t) {
             t.fish->Fire(
                 12, 3, 11, [&t](auto&) { t.seen.Add("result"); }, t.OnError());
         },
         R"({"ok":false,"error":"illegal_action","message":"Power 11 is not allowed."})",
         "error illegal_action|Power 11 is not allowed."},
        {"arena.resync", [](FishClient& t) { t.fish->Resync(t.OnView("result"), t.OnError()); },
         R"({"ok":false,"error":"rate_limited"})", "error rate_limited|That did not work."},
        {"arena.leave",
         [](FishClient& t) {
             t.fish->Leave([&t](const Models::Money&) { t.seen.Add("result"); }, t.OnError());
         },
         R"({"ok":false,"error":"invalid_state","message":"Not now."})", "error invalid_state|Not now."},
    };
    for (const Row& row : rows) {
        Joined();
        // Joined expects exactly one arena.join in calls, so the join of this round is cleared
        // before the next round makes another.
        calls.clear();
        row.Start(*this);
        loop.RunUntilIdle();
        Answer(Only(row.Call), row.Reply);
        EXPECT_EQ(seen.Lines, std::vector<std::string>{row.Seen}) << row.Call;
        EXPECT_EQ(fish->ArenaId(), 12) << row.Call;
    }
}

TEST_F(FishClient, AnUnansweredCallTimesOutAsOneError)
{
    Joined();
    fish->Leave([this](const Models::Money&) { seen.Add("paid"); }, OnError());
    loop.RunUntilIdle();
    // The loop ran first so that the leave is already waiting for its answer; the clock then moves
    // one millisecond past the limit.
    loop.Advance(static_cast<int64_t>(fields.AckTimeoutMs) + 1);
    loop.RunUntilIdle();
    EXPECT_EQ(seen.Lines, std::vector<std::string>{"error timeout|The server took too long to answer."});
    EXPECT_EQ(fish->ArenaId(), 12) << "an unanswered leave keeps the arena";
}

TEST_F(FishClient, AShotRefusedByTheServerIsAResultNotAnError)
{
    Joined();
    fish->Fire(
        12, 3, 1,
        [this](const std::optional<Models::ArenaShotResult>& r) {
            seen.Add(r ? "shot " + std::string(r->Priced ? "priced" : "refused ") + r->Reason.value_or("-")
                       : "shot none");
        },
        OnError());
    loop.RunUntilIdle();
    // The envelope says ok, so this takes the result path even though the shot was not priced. The
    // reason then travels in the result, and onError stays silent.
    Answer(Only("arena.fire"), R"({"ok":true,"data":{"result":{"priced":false,"reason":"too_fast"}}})");
    EXPECT_EQ(seen.Lines, std::vector<std::string>{"shot refused too_fast"});
}

TEST_F(FishClient, AShotsSessionIsRaisedBeforeItsResultReachesTheCallback)
{
    Joined();
    fish->Fire(
        12, 3, 2,
        [this](const std::optional<Models::ArenaShotResult>& r) {
            seen.Add("result " + (r ? r->Payout.ToWire() : std::string("none")));
        },
        OnError());
    loop.RunUntilIdle();
    const PeerCall fire = Only("arena.fire");
    EXPECT_EQ(fire.Payload.ToJson(), R"({"arenaId":12,"targetId":3,"power":2})");
    // The reply carries both the shot result and a fresh view. The session in that view is raised
    // first, so a handler that reads the credit while showing the payout finds 130 and not the old
    // 90. The arena in the view adds no line of its own.
    Answer(fire, R"({"ok":true,"data":{"result":{"priced":true,"killed":true,"payout":"40"},)"
                 R"("view":{"arena":{"arenaId":12},"session":{"sessionId":5,"credit":"130"}}}})");
    EXPECT_EQ(seen.Lines, (std::vector<std::string>{"session 130.0000", "result 40.0000"}));
}

// The fault this guards: a throw from the screen's own result handler was caught by the request's
// error path and reported again, so a paid cash-out also reached onError and the screen went
// back to playing. It is logged and goes no further.
TEST_F(FishClient, AResultHandlerThatThrowsIsLoggedAndNeverReportedAsAnError)
{
    Joined();
    fish->Leave(
        [this](const Models::Money& payout) {
            seen.Add("paid " + payout.ToWire());
            // The line is written before the throw, so the list proves the handler ran once, and a
            // second report would show up as an extra entry.
            throw std::runtime_error("the screen tripped");
        },
        OnError());
    loop.RunUntilIdle();
    Answer(Only("arena.leave"), R"({"ok":true,"data":{"payout":"88.5"}})");
    EXPECT_EQ(seen.Lines, std::vector<std::string>{"paid 88.5000"});
    EXPECT_TRUE(log.Contains("the screen tripped"));
    // The arena is released although the handler threw: the server has paid, so the leave counts
    // as done.
    EXPECT_EQ(fish->ArenaId(), 0);
}

TEST_F(FishClient, ResyncSendsTheKnownArenaAndAGoneArenaAnswersNone)
{
    fish->Resync(OnView("first"), OnError());
    loop.RunUntilIdle();
    // Without a known arena the id is left out altogether, and is not sent as zero.
    EXPECT_EQ(Only("arena.resync").Payload.ToJson(), "{}") << "no arena known yet";
    Answer(Only("arena.resync"), kView);
    calls.clear();
    fish->Resync(OnView("second"), OnError());
    loop.RunUntilIdle();
    EXPECT_EQ(Only("arena.resync").Payload.ToJson(), R"({"arenaId":12})");
    // arena_not_found is an answer to a resync, not a failure: the result callback gets an empty
    // view and onError is not called.
    Answer(Only("arena.resync"), R"({"ok":false,"error":"arena_not_found"})");
    EXPECT_EQ(seen.Lines, (std::vector<std::string>{"first 12", "second none"}));
}

TEST_F(FishClient, PassesTheTanksPushesOnInOrder)
{
    Joined();
    Push("/arena", "arena.state", R"({"arenaId":12,"arena":{"arenaId":12,"version":4}})");
    Push("/arena", "arena.joined", R"({"arenaId":12})"); // no "arena": nothing to show
    Push("/arena", "fish.spawned", R"({"targets":[{"id":1,"key":"shark"},{"id":2}]})");
    Push("/arena", "fish.expired", R"({"targetIds":[1]})");
    Push("/arena", "shot.result", R"({"result":{"priced":false,"reason":"target_gone"}})");
    // A shot push without a result raises nothing, like the join push without an arena, so eight
    // pushes leave six lines.
    Push("/arena", "shot.result", R"({})");
    Push("/arena", "session.state", R"({"sessionId":5,"credit":"70"})");
    // The handler sees arena 0, so the client forgets the arena before it raises the settlement; a
    // screen that asks during the event finds no session to act on.
    Push("/arena", "session.settled", R"({"arenaId":12,"payout":"70","reason":"left"})");
    EXPECT_EQ(seen.Lines, (std::vector<std::string>{"arena 12", "spawned 2", "expired 1", "shot target_gone",
                                                    "session 70.0000", "settled 70.0000 in arena 0"}));
}

TEST_F(FishClient, AKillReadsWhatIsMissingAsNone)
{
    // No arena has been joined here, and the kills still come through.
    Push("/arena", "fish.killed",
         R"({"arenaId":12,"targetId":9,"seatIndex":2,"targetType":6,"multiple":20})");
    Push("/arena", "fish.killed", R"({"arenaId":12,"targetId":"x"})");
    Push("/arena", "fish.killed",
         R"({"targetId":4,"seatIndex":null,"targetType":"shark","multiple":"lots"})");
    // The fields are seat, target, type and multiple. A missing or wrongly typed seat or type
    // becomes -1 and not 0, because 0 is a real seat and a real species; the target id and the
    // multiple fall back to 0.
    ASSERT_EQ(kills.size(), 3U);
    EXPECT_EQ(kills[0], (FishKill{2, 9, 6, 20}));
    EXPECT_EQ(kills[1], (FishKill{-1, 0, -1, 0}));
    EXPECT_EQ(kills[2], (FishKill{-1, 4, -1, 0}));
    EXPECT_EQ(FishArt::NameOfType(kills[1].TargetType), "TARGET");
}

// Only the signed-in player's own push, for the account on show, reaches the balance figure.
TEST_F(FishClient, ABalancePushPassesTheHouseRuleFirst)
{
    // The player is user 7. The second push is for another user, the third names none and the
    // fourth is in another currency, so just the first may change the figure.
    Push("/arena", "balance.changed", R"({"userId":7,"balance":"150.5","currency":"INR"})");
    Push("/arena", "balance.changed", R"({"userId":8,"balance":"9999","currency":"INR"})");
    Push("/arena", "balance.changed", R"({"balance":"9999","currency":"INR"})");
    Push("/arena", "balance.changed", R"({"userId":7,"balance":"20","currency":"USD"})");
    EXPECT_EQ(seen.Lines, std::vector<std::string>{"balance 150.5000"});
}

TEST_F(FishClient, TheLevelsComeFromTheCatalogueRow)
{
    struct Row
    {
        const char* Why;
        std::string Catalogue;
        std::string Seen;
    };
    // A level without an enabled flag counts as on, and a missing buy-in or top power reads as
    // zero. A row without levels is a valid empty list, while a catalogue without the game's row
    // is an error that has no message.
    const Row rows[] = {
        {"two levels",
         R"({"games":[{"slug":"fish_shooting","levels":[{"level":"low","buyIn":"100","maxPower":10},)"
         R"({"level":"high","enabled":false}]}]})",
         "levels low:100.0000:10:on high:0.0000:0:off"},
        {"a row without levels", R"({"games":[{"slug":"fish_shooting"}]})", "levels"},
        {"no row", R"({"games":[{"slug":"crash"}]})", "error game_unavailable|(none)"},
        {"a failed catalogue read", "", "error unavailable|Down for maintenance."},
    };
    for (const Row& row : rows) {
        // Resetting for each row makes the client read the reply queued below, not what an earlier
        // row left behind.
        Live::LiveTransport::ResetForTests();
        seen.Lines.clear();
        // A row with no catalogue text gets the server failure, whose code and message have to
        // reach onError unchanged.
        if (row.Catalogue.empty())
            transport->ReplyJson(500, R"({"error":"unavailable","message":"Down for maintenance."})");
        else
            transport->ReplyJson(200, row.Catalogue);
        fish->Levels(
            [this](const std::vector<Models::ArenaStakeLevel>& levels) {
                std::string line = "levels";
                for (const Models::ArenaStakeLevel& l : levels)
                    line += " " + l.Level.value_or("-") + ":" + l.BuyIn.ToWire() + ":" +
                            std::to_string(l.MaxPower) + ":" + (l.Enabled ? "on" : "off");
                seen.Add(line);
            },
            OnError());
        loop.RunUntilIdle();
        EXPECT_EQ(seen.Lines, std::vector<std::string>{row.Seen}) << row.Why;
    }
}

TEST_F(FishClient, TheBalanceIsWireTextAndAFailedReadSaysNothing)
{
    // The replies are used in the order they are queued: the first read succeeds and the second
    // fails. Balance takes no error handler, so the failed read must leave the list as it was.
    transport->ReplyJson(200, R"({"balance":"12.5","currency":"INR"})");
    transport->ReplyJson(503, R"({"error":"unavailable"})");
    const auto onBalance = [this](const std::string& balance) { seen.Add("balance " + balance); };
    fish->Balance(onBalance);
    loop.RunUntilIdle();
    fish->Balance(onBalance);
    loop.RunUntilIdle();
    EXPECT_EQ(seen.Lines, std::vector<std::string>{"balance 12.5000"});
}

TEST_F(FishClient, NothingIsReportedAfterDispose)
{
    Joined();
    fish->Leave([this](const Models::Money&) { seen.Add("paid"); }, OnError());
    fish->Fire(
        12, 3, 1, [this](auto&) { seen.Add("shot"); }, OnError());
    // Holding starts before the balance is asked for, so that read is still open, along with the
    // leave and the fire, when the client is disposed.
    transport->Hold();
    fish->Balance([this](const std::string&) { seen.Add("balance"); });
    loop.RunUntilIdle();
    fish->Dispose();
    // Both kinds of late answer are tried, a success for the leave and a refusal for the fire, so
    // the result path and the error path must each stay silent.
    Answer(Only("arena.leave"), R"({"ok":true,"data":{"payout":"88"}})");
    Answer(Only("arena.fire"), R"({"ok":false,"error":"session_closed"})");
    transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"balance":"1","currency":"INR"})"));
    Push("/arena", "session.settled", R"({"arenaId":12,"payout":"88"})");
    Push("/arena", "fish.killed", R"({"targetId":4,"seatIndex":1})");
    Push("/arena", "balance.changed", R"({"userId":7,"balance":"150.5","currency":"INR"})");
    loop.RunUntilIdle();
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(seen.Lines.empty()) << seen.Lines.front();
    EXPECT_TRUE(kills.empty());
    EXPECT_TRUE(client->IsConnected()) << "the shared realtime client is not the fish client's to close";
    EXPECT_FALSE(fish->OwnsSocket());
}

} // namespace
} // namespace Casino::Games::FishShooting
