/*
 * Tests the client's two HTTP reads, LastOutcome and Balance, and its life from subscribing to
 * disposal. The reads call their handler only with a usable result; a failed request or a disposal
 * during the wait ends in silence. For the disposal case a reply is held back, the client disposed
 * and the reply then released. The lifecycle tests start from a world that is already subscribed
 * and check who still hears messages after a new Subscribe, an Unsubscribe or a Dispose.
 */
#include "Games/Baccarat/BaccaratClientWorld.h"

#include "Json/JsonValue.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Platform::Net::HttpResult;
using Testing::BaccaratWorld;

// The hand must belong to a bet that is no longer open and must have an outcome. Bets 4, 3 and 2
// each fail one of these, so bet 1's banker is handed over and the older bet 0 is left out.
TEST(BaccaratLastOutcome, HandsOverTheNewestFinishedHandOnce)
{
    BaccaratWorld world;
    world.SignIn(7);
    world.Transport->ReplyJson(200, R"({"bets":[
        {"betId":4,"status":"open","outcome":{"result":"tie"}},
        {"betId":3,"status":"won","outcome":null},
        {"betId":2,"status":"lost"},
        {"betId":1,"status":"won","outcome":{"result":"banker"}},
        {"betId":0,"status":"lost","outcome":{"result":"player"}}]})");
    std::vector<std::string> outcomes;
    world.Client->LastOutcome([&](const Net::JsonValue& o) { outcomes.push_back(o["result"].AsString("")); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(outcomes, std::vector<std::string>{"banker"});
    ASSERT_EQ(world.Transport->Count(), 1U);
    EXPECT_NE(world.Transport->Requests()[0].Url.find("/games/baccarat/history"), std::string::npos);
    EXPECT_NE(world.Transport->Requests()[0].Url.find("limit=10"), std::string::npos);
}

TEST(BaccaratLastOutcome, NoFinishedHandAFailureOrADisposalCallsNothing)
{
    // A row without a reply holds the request instead, so that disposal falls into the wait.
    const std::vector<std::pair<const char*, std::optional<std::pair<int, std::string>>>> rows = {
        {"only open bets", std::pair<int, std::string>{200, R"({"bets":[{"status":"open","outcome":{}}]})"}},
        {"a failed read", std::pair<int, std::string>{500, R"({"error":"internal_error"})"}},
        {"disposed while awaited", std::nullopt},
    };
    for (const auto& [why, reply] : rows) {
        BaccaratWorld world;
        world.SignIn(7);
        if (reply)
            world.Transport->ReplyJson(reply->first, reply->second);
        else
            world.Transport->Hold();
        int called = 0;
        world.Client->LastOutcome([&](const Net::JsonValue&) { ++called; });
        world.Loop.RunUntilIdle();
        // The request is already out when Dispose runs, and the released reply holds a finished
        // hand that a live client would hand over.
        if (!reply) {
            world.Client->Dispose();
            world.Transport->Release(
                0, HttpResult::Answered(200, R"({"bets":[{"status":"won","outcome":{}}]})"));
            world.Loop.RunUntilIdle();
        }
        EXPECT_EQ(called, 0) << why;
        // Proves that the silence comes from the result and not from a read that was never sent.
        EXPECT_EQ(world.Transport->Count(), 1U) << why;
    }
}

// The amount is brought to four decimals, so 1234.5 is heard as 1234.5000. The handler gets no
// sign of a failure, so a caller can't wait on it for one.
TEST(BaccaratBalanceRead, AnswersTheWalletAsWireTextOrNothing)
{
    {
        BaccaratWorld world;
        world.SignIn(7);
        world.Transport->ReplyJson(200, R"({"balance":"1234.5","currency":"INR"})");
        std::vector<std::string> heard;
        world.Client->Balance([&](const std::string& b) { heard.push_back(b); });
        world.Loop.RunUntilIdle();
        EXPECT_EQ(heard, std::vector<std::string>{"1234.5000"});
        EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/wallet/balance"));
    }
    {
        BaccaratWorld world;
        world.SignIn(7);
        world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
        int heard = 0;
        world.Client->Balance([&](const std::string&) { ++heard; });
        world.Loop.RunUntilIdle();
        EXPECT_EQ(heard, 0) << "a failed read answers nothing";
    }
    {
        BaccaratWorld world;
        world.SignIn(7);
        world.Transport->Hold();
        int heard = 0;
        world.Client->Balance([&](const std::string&) { ++heard; });
        world.Loop.RunUntilIdle();
        world.Client->Dispose();
        world.Transport->Release(0, HttpResult::Answered(200, R"({"balance":"1","currency":"INR"})"));
        world.Loop.RunUntilIdle();
        EXPECT_EQ(heard, 0) << "nothing after disposal";
    }
}

// --- life of the client

TEST(BaccaratLifecycle, SubscribingAgainHooksOnceAndReplacesTheCallbacks)
{
    BaccaratWorld world;
    std::vector<std::string> second;
    // This is the second Subscribe in this world. Hooking the socket twice would report "open 3"
    // twice, and the null callbacks must be passed over when round.locked comes.
    world.Client->Subscribe([&](const BaccaratRound& r) { second.push_back("open " + r.RoundId); }, nullptr,
                            nullptr, nullptr, nullptr);
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":3})");
    world.Push("round.locked", R"({"gameSlug":"baccarat","roundId":3})");
    EXPECT_TRUE(world.Calls.empty()) << "the first callbacks were replaced";
    EXPECT_EQ(second, std::vector<std::string>{"open 3"}) << "heard once; a missing callback is skipped";
    // Subscribe replaces the round callbacks only; the world's own table handler still hears the
    // open.
    EXPECT_EQ(world.Tables.size(), 1U);
}

TEST(BaccaratLifecycle, UnsubscribingUnhooksUntilTheNextSubscribe)
{
    BaccaratWorld world;
    world.Client->Unsubscribe();
    EXPECT_FALSE(world.Client->Attached());
    // Dropped while unhooked and not replayed later, as the single call for round 4 below shows.
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":3})");
    EXPECT_TRUE(world.Calls.empty());
    world.Client->Subscribe(world.Note("open"), nullptr, nullptr, nullptr, nullptr);
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":4})");
    ASSERT_EQ(world.Calls.size(), 1U);
    EXPECT_EQ(world.Last().RoundId, "4");
}

TEST(BaccaratLifecycle, DisposalIsFinalAndLetsEveryHandlerGo)
{
    BaccaratWorld world;
    // The handler holds the last reference once the local one is reset, so the weak pointer
    // expires only if disposal destroys the handler.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> held = token;
    Platform::Subscription hook = world.Client->TableChanged().Subscribe([token](const BaccaratTable&) {});
    token.reset();
    world.Client->Dispose();
    world.Client->Dispose();
    EXPECT_TRUE(world.Client->Disposed());
    EXPECT_TRUE(held.expired()) << "the TableChanged handlers were dropped";

    world.Client->Subscribe(world.Note("open"), nullptr, nullptr, nullptr, nullptr);
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":3})");
    world.Push("balance.changed", R"({"balance":"5"})");
    // A live client answers an empty list at once, so this shows that disposal silences even the
    // direct answer.
    world.Client->PlaceBets("3", {}, [&](const BaccaratBetAck&) { world.Calls.push_back({"ack", {}}); });
    EXPECT_TRUE(world.Calls.empty());
    EXPECT_TRUE(world.Tables.empty());
    EXPECT_TRUE(world.Balances.empty());
    EXPECT_FALSE(world.Client->Attached());
}

TEST(BaccaratLifecycle, AHandlerThatDisposesTheClientEndsTheMessageThere)
{
    BaccaratWorld world;
    // Disposes from inside the first thing the snapshot raises. The client has to look at its
    // disposed state again after that, or the record would still go out.
    Platform::Subscription disposer =
        world.Client->TableChanged().Subscribe([&](const BaccaratTable&) { world.Client->Dispose(); });
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":3,"phase":"locked"}})");
    EXPECT_EQ(world.Tables.size(), 1U) << "the tally was raised first";
    EXPECT_TRUE(world.Calls.empty()) << "the snapshot's record reaches nobody after disposal";

    BaccaratWorld other;
    // The third callback hears drawn rounds and here disposes the very client that is calling it.
    // The second draw must then pass without effect.
    other.Client->Subscribe(
        nullptr, nullptr, [&](const BaccaratRound&) { other.Client->Dispose(); }, nullptr, nullptr);
    other.Draw(4, "player");
    other.Draw(5, "banker");
    EXPECT_TRUE(other.Client->Disposed());
    EXPECT_FALSE(other.Client->Attached());
}

TEST(BaccaratLifecycle, AMissingClientIsNamed)
{
    BaccaratWorld world;
    // Gives the parameter name from the constructor's exception, or "none" when the client could
    // be built.
    const auto paramOf = [](Client::Framework::GameContext context) {
        try {
            BaccaratLiveClient client(context);
        } catch (const Platform::ArgumentNullException& error) {
            return error.ParamName();
        }
        return std::string("none");
    };
    // Api and socket are both null here, so the answer "api" also fixes the order in which they
    // are checked.
    Client::Framework::GameContext noApi = world.Context();
    noApi.Api = nullptr;
    noApi.Socket = nullptr;
    Client::Framework::GameContext noSocket = world.Context();
    noSocket.Socket = nullptr;
    Client::Framework::GameContext noClock = world.Context();
    noClock.Clock = nullptr;
    EXPECT_EQ(paramOf(noApi), "api");
    EXPECT_EQ(paramOf(noSocket), "socket");
    EXPECT_EQ(paramOf(noClock), "clock");
    EXPECT_EQ(paramOf(world.Context()), "none");
}

} // namespace
} // namespace Casino::Games::Baccarat
