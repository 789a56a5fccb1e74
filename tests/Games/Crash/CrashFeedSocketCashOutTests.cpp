/*
 * Cashes a bet out over a connected realtime socket and checks when the feed falls back to HTTP.
 * The tests read the call the socket peer received, answer it or let it time out, and then look at
 * the acks, the balances and the number of REST requests. An answer from the server, refusal
 * included, is final and stays on the socket; silence until the timeout leads to one HTTP attempt.
 * In both cases the caller gets exactly one ack.
 */
#include "Games/Crash/CrashFeed.h"

#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using Platform::Net::HttpResult;

// A connected player: the realtime client joined over a scripted peer, and a REST client over a
// scripted transport for the fallback.
class CrashSocketCashOut : public Net::Testing::ChannelTest
{
protected:
    CrashSocketCashOut()
    {
        rt = Install<Net::RealtimeChannel>("/rt");
        // The REST client needs a session of its own for the fallback. Its expiry is counted from
        // the loop's clock, the one the timeout test moves forward, and not from real time.
        api->Tokens()->Adopt(Net::Testing::MakeSession(
            "access-7", "refresh-7", 7, loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)));
        Go();
    }

    // Cashes bet 31 out and runs until the socket's call is out (or the feed answered at once).
    void CashOut()
    {
        feed.CashOut("31", [this](const CashOutAck& ack) { acks.push_back(ack); });
        loop.RunUntilIdle();
    }
    // Zero means that the socket alone served the cash-out.
    [[nodiscard]] std::size_t RestCalls() const { return transport->Count(); }

    Platform::LogCapture log;
    std::shared_ptr<Net::RealtimeChannel> rt;
    // Declared before api, whose initialiser takes it; swapped, api would be given a pointer not
    // yet initialised.
    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
    std::shared_ptr<Net::ApiClient> api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    // The feed needs the client while members are still being initialised, before the constructor
    // body runs. If there is none yet, the comma expression calls MakeClient first and then yields
    // the member it filled.
    CrashFeed feed{api, client ? client : (MakeClient(), client)};
    std::vector<CashOutAck> acks;
    std::vector<std::string> balances;
    // Comes after both feed and balances, so it is destroyed before them and cannot append to a
    // vector that is already gone.
    Platform::Subscription balanceHook =
        feed.BalanceChanged().Subscribe([this](const std::string& b) { balances.push_back(b); });
};

// The single request names the game, the bet as a number and the action. The payout "20.4" and the
// balance "120.4" gain four decimals, while the multiplier "2.04" is passed on as sent.
TEST_F(CrashSocketCashOut, AnAcceptedCashOutAnswersFromTheSocketAlone)
{
    CashOut();
    const std::vector<Net::Testing::PeerCall> sent = CallsNamed("round.action");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].Payload.ToJson(), R"({"gameSlug":"crash","betId":31,"action":{"type":"cashout"}})");
    Answer(sent[0], R"({"ok":true,"betId":31,"multiplier":"2.04","payout":"20.4","balance":"120.4"})");
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Multiplier, std::optional<std::string>("2.04"));
    EXPECT_EQ(acks[0].Payout, std::optional<std::string>("20.4000"));
    EXPECT_EQ(acks[0].Error, std::nullopt);
    EXPECT_EQ(balances, std::vector<std::string>{"120.4000"});
    EXPECT_EQ(RestCalls(), 0U);
}

// The counterpart of the timeout case: ok false is still an answer, so it must not lead to the
// HTTP attempt, and the log must not announce one.
TEST_F(CrashSocketCashOut, ARefusalIsTheServersWordAndIsNeverRetried)
{
    CashOut();
    Answer(CallsNamed("round.action").at(0),
           R"({"ok":false,"error":"invalid_state","message":"The round has crashed."})");
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Error, std::optional<std::string>("invalid_state"));
    EXPECT_EQ(acks[0].Message, std::optional<std::string>("The round has crashed."));
    EXPECT_FALSE(acks[0].Retryable) << "a refusal settles the bet";
    EXPECT_EQ(RestCalls(), 0U);
    EXPECT_FALSE(log.Contains("retrying over HTTP"));
}

// An answer for a bet that was over before the cash-out arrived cashes nothing out: the ack says
// so, with how the bet ended, and a lost bet's zero is not a payout.
struct SettledRow
{
    const char* Why;
    const char* Answer;
    std::string Multiplier;
    std::string Payout;
};

// Joins the fixture with WithParamInterface instead of TestWithParam, which would bring in
// ::testing::Test a second time.
class CrashLateCashOut : public CrashSocketCashOut, public ::testing::WithParamInterface<SettledRow>
{
};

// Both answers say ok true and carry figures, just like a paid cash-out, so alreadySettled is what
// sets them apart. The figures are passed through with their four decimals, and no error is
// raised.
TEST_P(CrashLateCashOut, SaysTheBetWasAlreadySettled)
{
    const SettledRow& row = GetParam();
    CashOut();
    Answer(CallsNamed("round.action").at(0), row.Answer);
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_TRUE(acks[0].AlreadySettled) << row.Why;
    EXPECT_EQ(acks[0].Error, std::nullopt) << row.Why;
    EXPECT_EQ(acks[0].Multiplier, row.Multiplier) << row.Why;
    EXPECT_EQ(acks[0].Payout, row.Payout) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashLateCashOut,
    ::testing::Values(SettledRow{"a lost bet",
                                 R"({"ok":true,"betId":31,"multiplier":"0.0000","payout":"0.0000",)"
                                 R"("balance":"900","alreadySettled":true})",
                                 "0.0000", "0.0000"},
                      SettledRow{"a bet its target paid before",
                                 R"({"ok":true,"betId":31,"multiplier":"1.5000","payout":"150.0000",)"
                                 R"("balance":"1050","alreadySettled":true})",
                                 "1.5000", "150.0000"}),
    TestNames::From(&SettledRow::Why));

// The hook is in place before Subscribe, so the exact list also shows that subscribing raises no
// link event of its own: the false and the true both come from the reconnect.
TEST_F(CrashSocketCashOut, TellsTheLinkGoingDownAndComingBack)
{
    std::vector<bool> seen;
    const Platform::Subscription hook = feed.LinkChanged().Subscribe([&](bool up) { seen.push_back(up); });
    feed.Subscribe();
    loop.RunUntilIdle();
    EXPECT_TRUE(feed.LinkUp());
    Reconnect();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(feed.LinkUp());
}

// A socket call that times out is retried once over HTTP; the row says how that goes.
struct RetryRow
{
    const char* Why;
    std::function<void(Net::Testing::FakeTransport&)> Script;
    std::optional<std::string> Error;
    bool Retryable;
    // Unset when the retry pays nothing, so a failed cash-out is not mistaken for one at
    // multiplier zero.
    std::optional<std::string> Multiplier;
};

class CrashSocketTimeout : public CrashSocketCashOut, public ::testing::WithParamInterface<RetryRow>
{
};

// The HTTP reply is scripted first but must stay unused until the socket call has timed out; the
// empty acks before the clock moves show that the feed really waits.
TEST_P(CrashSocketTimeout, RetriesOnceOverHttpAndAnswersOnce)
{
    const RetryRow& row = GetParam();
    row.Script(*transport);
    CashOut();
    ASSERT_EQ(CallsNamed("round.action").size(), 1U);
    EXPECT_TRUE(acks.empty()) << "the socket is still waiting";
    // One millisecond past the configured limit, so the timeout has surely expired.
    loop.Advance(static_cast<int64_t>(fields.AckTimeoutMs) + 1);
    loop.RunUntilIdle();
    ASSERT_EQ(acks.size(), 1U) << row.Why;
    EXPECT_EQ(acks[0].Error, row.Error) << row.Why;
    EXPECT_EQ(acks[0].Retryable, row.Retryable) << row.Why;
    EXPECT_EQ(acks[0].Multiplier, row.Multiplier) << row.Why;
    // Holds for the failed connection too: the fallback is a single attempt, and its failure goes
    // to the caller instead of starting another.
    ASSERT_EQ(RestCalls(), 1U);
    EXPECT_TRUE(transport->Requests()[0].Url.ends_with("/games/crash/action"));
    EXPECT_EQ(log.Count("[crash] socket cash-out failed in transport; retrying over HTTP."), 1U);
}

// After the fallback, the HTTP outcome decides the ack. A payment clears the error, a 409 is
// final, and a failed connection is reported as network_unreachable with Retryable set, because
// the bet may still be riding.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashSocketTimeout,
    ::testing::Values(RetryRow{"the retry is paid",
                               [](auto& peer) {
                                   peer.ReplyJson(
                                       200, R"({"ok":true,"betId":31,"multiplier":"3.50","payout":"35"})");
                               },
                               std::nullopt, false, "3.50"},
                      RetryRow{"a failed retry leaves the bet riding with the error",
                               [](auto& peer) { peer.Reply(HttpResult::ConnectionFailure("down")); },
                               "network_unreachable", true, std::nullopt},
                      RetryRow{"a refused retry settles it",
                               [](auto& peer) {
                                   peer.ReplyJson(409, R"({"error":"invalid_state","message":"Too late."})");
                               },
                               "invalid_state", false, std::nullopt}),
    TestNames::From(&RetryRow::Why));

} // namespace
} // namespace Casino::Games::Crash
