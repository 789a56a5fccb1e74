/*
 * Exercises the feed's request calls against scripted HTTP replies or a demo router: placing bets,
 * cashing out, reading one bet back and reporting demo settlements. A typical test scripts the
 * reply, makes the call, then runs the loop until it is idle, because requests are answered from
 * the loop and not inside the call. Results are checked in three places: what the callback
 * received, what the transport or router recorded, and which balances the journal collected. The
 * last test holds replies back to show that unsubscribing silences calls already under way.
 */
#include "Games/Crash/CrashFeed.h"

#include "CrashFeedTestKit.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/EndpointsTestSupport.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using CrashTest::FeedWorld;
using CrashTest::Journal;
using Platform::Net::HttpResult;
using Strings = std::vector<std::string>;

// A demo layer routing "crash" for the world's REST client only, taken off it again when the
// demo ends.
struct DemoCrash
{
    // Shared with the client, so a test can set Answer and read Calls on the same object the
    // client routes through.
    std::shared_ptr<Net::Testing::FakeDemoRouter> Router = std::make_shared<Net::Testing::FakeDemoRouter>();
    // The old router is read in the initialiser list, before the body installs the new one; read
    // afterwards, it would be this router itself and the destructor would restore nothing.
    explicit DemoCrash(Net::ApiClient& api) : _api(api), _before(api.DemoRouter())
    {
        Router->Slug = "crash";
        _api.SetDemoRouter(Router);
    }
    // Puts back whatever was installed before instead of clearing it, so ending an inner scope
    // returns the client to its earlier mode.
    ~DemoCrash() { _api.SetDemoRouter(_before); }
    // A copy would run the destructor a second time and take the demo router off while the first
    // object still relies on it.
    DemoCrash(const DemoCrash&) = delete;
    DemoCrash& operator=(const DemoCrash&) = delete;

private:
    // A plain reference that the destructor still uses, so the world owning the client has to be
    // declared before the DemoCrash.
    Net::ApiClient& _api;
    std::shared_ptr<Net::IDemoRouter> _before;
};

// A signed-in player with a feed and a journal listening to it. The feed is not subscribed here,
// so no opening balance read is made and the balances in Events come from the calls under test.
struct BetWorld : FeedWorld
{
    // Runs after Feed and Events have been initialised, so the sign-in takes place with the feed
    // already built.
    BetWorld() { SignIn(7); }
    // The base class is complete before this initialiser runs, which is why Api, Socket and Loop
    // can be used here.
    CrashFeed Feed{Api, Socket, &Loop.Clock()};
    // Has to stay below Feed: members are initialised in declaration order and the lambda attaches
    // to the feed. Destruction runs the other way, so the journal goes first.
    Journal Events = [this] {
        Journal journal;
        journal.Attach(Feed);
        return journal;
    }();
};

// --- bets

struct AutoRow
{
    const char* Why;
    // No value, empty text and blank text are three different inputs that must end in the same
    // JSON null.
    std::optional<std::string> Auto;
    std::string Sent;
};

class CrashBetSelection : public ::testing::TestWithParam<AutoRow>
{
};

// The target travels as text: "2.50" arrives as the string "2.50" with its trailing zero, not as
// the number 2.5. The reply names round 3, but the request must not name one.
TEST_P(CrashBetSelection, CarriesTheAutoTargetOrJsonNullAndNoRound)
{
    const AutoRow& row = GetParam();
    BetWorld world;
    world.Transport->ReplyJson(200, R"({"betId":5,"roundId":3,"stake":"2","balance":"98"})");
    world.Feed.PlaceBet("2", row.Auto, nullptr);
    world.Loop.RunUntilIdle();
    // An assertion and not an expectation, because the next line indexes the first request and
    // would read past the end of an empty list.
    ASSERT_EQ(world.Transport->Count(), 1U);
    const Platform::Net::HttpRequest& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/crash/bet"));
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    // Comparing the serialised object tells an autoCashOut that is null from one that is missing,
    // and also catches extra members.
    EXPECT_EQ(body["selection"].ToJson(), row.Sent) << row.Why;
    EXPECT_FALSE(body.Has("roundId"));
    EXPECT_EQ(world.Events.Balances, Strings{"98.0000"}) << "a null callback still moves the balance";
}

INSTANTIATE_TEST_SUITE_P(Table, CrashBetSelection,
                         ::testing::Values(AutoRow{"no target", std::nullopt, R"({"autoCashOut":null})"},
                                           AutoRow{"an empty target", "", R"({"autoCashOut":null})"},
                                           AutoRow{"a blank target", "  \t", R"({"autoCashOut":null})"},
                                           AutoRow{"a target is sent unchanged", "2.50",
                                                   R"({"autoCashOut":"2.50"})"}),
                         TestNames::From(&AutoRow::Why));

// What one reply should turn into. A nullopt column means that the field must stay unset, not that
// it goes unchecked.
struct PlacedRow
{
    const char* Why;
    std::string Reply;
    std::optional<std::string> Auto;
    std::optional<std::string> Cap;
    // Used twice: as the expected field of the answer and as the expected balance event, where
    // nullopt means no event at all.
    std::optional<std::string> Balance;
    std::optional<std::string> Round;
};

class CrashBetPlaced : public ::testing::TestWithParam<PlacedRow>
{
};

// Every row asks for "2.00", yet two rows sent without a top-level target expect none back. That
// proves the answer reports what the server accepted and does not echo the request.
TEST_P(CrashBetPlaced, ReadsTargetsBalanceAndItsOwnRound)
{
    const PlacedRow& row = GetParam();
    BetWorld world;
    world.Transport->ReplyJson(200, row.Reply);
    std::vector<BetPlaced> answers;
    world.Feed.PlaceBet("10", "2.00", [&](const BetPlaced& placed) { answers.push_back(placed); });
    world.Loop.RunUntilIdle();
    // A vector counts the answers, so a callback fired twice fails here.
    ASSERT_EQ(answers.size(), 1U);
    const BetPlaced& placed = answers[0];
    // The reply carries the id as the number 77, while the feed hands it on as text.
    EXPECT_EQ(placed.BetId, std::optional<std::string>("77"));
    EXPECT_EQ(placed.Error, std::nullopt);
    EXPECT_EQ(placed.AutoCashOut, row.Auto) << row.Why;
    EXPECT_EQ(placed.CapMultiplier, row.Cap) << row.Why;
    EXPECT_EQ(placed.Balance, row.Balance) << row.Why;
    EXPECT_EQ(placed.RoundId, row.Round) << row.Why;
    // Ties the event to the answer: a balance of "90" gives one "90.0000" event, and a reply
    // without one gives an empty list, not "0.0000".
    EXPECT_EQ(world.Events.Balances, row.Balance ? Strings{*row.Balance} : Strings{});
}

// In the first row 2.00 and 500.00 beat the 3.00 and 1000.00 inside the selection. In the second
// the top level has neither, so the cap 1000.00 comes from the selection and its null target reads
// as no target.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashBetPlaced,
    ::testing::Values(
        PlacedRow{"top-level targets win",
                  R"({"betId":77,"roundId":9,"balance":"90","autoCashOut":"2.00","capMultiplier":"500.00",)"
                  R"("selection":{"autoCashOut":"3.00","capMultiplier":"1000.00"}})",
                  "2.00", "500.00", "90.0000", "9"},
        PlacedRow{
            "the selection is the fallback",
            R"({"betId":77,"roundId":9,"balance":"90","selection":{"autoCashOut":null,"capMultiplier":"1000.00"}})",
            std::nullopt, "1000.00", "90.0000", "9"},
        PlacedRow{"neither gives none", R"({"betId":77,"roundId":10,"balance":"90"})", std::nullopt,
                  std::nullopt, "90.0000", "10"},
        PlacedRow{"a reply without balance never zeroes the shown one", R"({"betId":77,"roundId":11})",
                  std::nullopt, std::nullopt, std::nullopt, "11"}),
    TestNames::From(&PlacedRow::Why));

// The server's error code and message pass through unchanged, and the fields of an accepted bet
// stay unset, so a caller can tell the two outcomes apart by Error.
TEST(CrashBetRefusal, CarriesTheCodeAndMessageOnlyAndMovesNoBalance)
{
    BetWorld world;
    world.Transport->ReplyJson(402, R"({"error":"insufficient_funds","message":"Not enough money."})");
    // Stays empty until the callback runs, which separates "no answer came" from "an answer with
    // empty fields".
    std::optional<BetPlaced> placed;
    world.Feed.PlaceBet("10", std::nullopt, [&](const BetPlaced& p) { placed = p; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Error, std::optional<std::string>("insufficient_funds"));
    EXPECT_EQ(placed->Message, std::optional<std::string>("Not enough money."));
    EXPECT_EQ(placed->BetId, std::nullopt);
    EXPECT_EQ(placed->Balance, std::nullopt);
    EXPECT_TRUE(world.Events.Balances.empty());
}

// --- cash-out without a socket, and in demo play

TEST(CrashCashOutIds, AnIdThatIsNotAPositiveIntegerIsNotFoundWithoutARequest)
{
    BetWorld world;
    // The loop is not run in this test, so these answers have to arrive inside CashOut itself.
    Strings codes;
    // "0" and "-4" are numbers but out of range, while "12x" shows that the whole text must be a
    // number: it is not read as 12. The ack repeats the id as given, so the empty one comes out as
    // "=not_found".
    for (const std::string id : {"abc", "0", "-4", "", "12x"})
        world.Feed.CashOut(
            id, [&](const CashOutAck& ack) { codes.push_back(ack.BetId + "=" + ack.Error.value_or("-")); });
    EXPECT_EQ(codes,
              (Strings{"abc=not_found", "0=not_found", "-4=not_found", "=not_found", "12x=not_found"}));
    EXPECT_EQ(world.Transport->Count(), 0U);
    // Blanks around the number and a leading plus sign are accepted, so the check is on the value
    // and not on the exact spelling.
    EXPECT_EQ(CrashFeed::PositiveId(" +42 "), std::optional<int64_t>(42));
}

struct RestCashOutRow
{
    const char* Why;
    // A function instead of a reply text, because a row may need a JSON answer with a status or a
    // connection that fails with no answer at all.
    std::function<void(Net::Testing::FakeTransport&)> Script;
    std::optional<std::string> Error;
    // True where the outcome leaves the bet riding and the player may try again; false once the
    // bet is paid or definitively refused.
    bool Retryable;
    Strings Balances;
};

class CrashRestCashOut : public ::testing::TestWithParam<RestCashOutRow>
{
};

// BetWorld does not subscribe, so no socket is up and the cash-out takes the HTTP route. The
// single request expected even in the retryable rows shows that Retryable is advice to the caller:
// the feed itself does not send again.
TEST_P(CrashRestCashOut, GoesOverHttpAtOnceWhileDisconnected)
{
    const RestCashOutRow& row = GetParam();
    BetWorld world;
    // The reply has to be queued before CashOut, since the request is sent and answered while the
    // loop runs.
    row.Script(*world.Transport);
    std::vector<CashOutAck> acks;
    world.Feed.CashOut("31", [&](const CashOutAck& ack) { acks.push_back(ack); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].BetId, "31");
    EXPECT_EQ(acks[0].Error, row.Error) << row.Why;
    EXPECT_EQ(acks[0].Retryable, row.Retryable) << row.Why;
    EXPECT_EQ(world.Events.Balances, row.Balances) << row.Why;
    ASSERT_EQ(world.Transport->Count(), 1U) << "never retried";
    const Platform::Net::HttpRequest& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/crash/action"));
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    EXPECT_EQ(body["betId"].AsLong(0), 31);
    EXPECT_EQ(body["action"].ToJson(), R"({"type":"cashout"})");
}

// The status alone does not decide: 409 and 429 are both refusals with a code, but invalid_state
// ends the matter while rate_limited leaves the bet open to another attempt, just as a failed
// connection does.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashRestCashOut,
    ::testing::Values(
        RestCashOutRow{
            "paid",
            [](auto& transport) {
                transport.ReplyJson(
                    200, R"({"ok":true,"betId":31,"multiplier":"1.73","payout":"17.3","balance":"117.3"})");
            },
            std::nullopt,
            false,
            {"117.3000"}},
        RestCashOutRow{"paid without a balance keeps the shown one",
                       [](auto& transport) {
                           transport.ReplyJson(
                               200, R"({"ok":true,"betId":31,"multiplier":"1.73","payout":"17.3"})");
                       },
                       std::nullopt,
                       false,
                       {}},
        RestCashOutRow{"too late is a definitive refusal",
                       [](auto& transport) {
                           transport.ReplyJson(
                               409, R"({"error":"invalid_state","message":"The round has crashed."})");
                       },
                       "invalid_state",
                       false,
                       {}},
        RestCashOutRow{"an unreachable server leaves the bet riding",
                       [](auto& transport) { transport.Reply(HttpResult::ConnectionFailure("refused")); },
                       "network_unreachable",
                       true,
                       {}},
        RestCashOutRow{"a rate limit leaves the bet riding",
                       [](auto& transport) {
                           transport.ReplyJson(429, R"({"error":"rate_limited","message":"Slow down."})");
                       },
                       "rate_limited",
                       true,
                       {}}),
    TestNames::From(&RestCashOutRow::Why));

// A lost demo bet is still a successful answer: no error, and the balance moves to 950.0000. The
// demo router takes the call in place of HTTP, so the transport must see nothing.
TEST(CrashCashOutDemo, GoesToTheDemoActionAndReadsAMissingMultiplierAsZero)
{
    BetWorld world;
    DemoCrash demo(*world.Api);
    demo.Router->Answer =
        Net::JsonValue::Parse(R"({"betId":3,"gameSlug":"crash","status":"lost","balance":"950"})");
    std::optional<CashOutAck> ack;
    world.Feed.CashOut("3", [&](const CashOutAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack);
    // The reply has neither figure, so both fall back to a bare "0"; amounts that are present get
    // four decimals, as the balance below shows.
    EXPECT_EQ(ack->Multiplier, std::optional<std::string>("0"));
    EXPECT_EQ(ack->Payout, std::optional<std::string>("0"));
    EXPECT_EQ(ack->Error, std::nullopt);
    ASSERT_EQ(demo.Router->Calls.size(), 1U);
    EXPECT_EQ(demo.Router->Calls[0].Route, "act");
    // The bet id "3" reaches the router as the number 3.
    EXPECT_EQ(demo.Router->Calls[0].Handle, 3);
    EXPECT_EQ(demo.Router->Calls[0].Payload.ToJson(), R"({"type":"cashout"})");
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_EQ(world.Events.Balances, Strings{"950.0000"});
}

// --- reading a bet back

struct LiveRow
{
    const char* Why;
    std::string Reply;
    bool Present;
    std::optional<std::string> CashOutMultiplier;
    std::optional<std::string> Current;
    // Last and defaulted, so that rows for bets without a payout can leave it out of their
    // positional initialisers.
    std::optional<std::string> CashOutPayout = std::nullopt;
};

class CrashLiveBet : public ::testing::TestWithParam<LiveRow>
{
};

// The view's BetId must come from the id asked for, since the live objects in the table carry
// none. A reply with betId but no live member still gives an empty view, so Present depends on the
// live object alone.
TEST_P(CrashLiveBet, ReadsTheLiveObject)
{
    const LiveRow& row = GetParam();
    BetWorld world;
    world.Transport->ReplyJson(200, row.Reply);
    std::vector<LiveBetView> views;
    world.Feed.FetchLiveBet("88", [&](const LiveBetView& v) { views.push_back(v); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/games/crash/bets/88"));
    const LiveBetView& view = views[0];
    EXPECT_EQ(view.Present, row.Present) << row.Why;
    EXPECT_EQ(view.CashOutMultiplier, row.CashOutMultiplier) << row.Why;
    EXPECT_EQ(view.CashOutPayout, row.CashOutPayout) << row.Why;
    EXPECT_EQ(view.CurrentMultiplier, row.Current) << row.Why;
    if (row.Present) {
        EXPECT_EQ(view.BetId, std::optional<std::string>("88"));
        EXPECT_EQ(view.RoundId, std::optional<std::string>("14"));
        EXPECT_EQ(view.Stake, std::optional<std::string>("5.0000"));
    } else {
        EXPECT_EQ(view.BetId, std::nullopt);
    }
}

// A riding bet has a current multiplier and a null cashOut; a cashed-out one has the figures in
// cashOut and no current multiplier. The two are read independently, so each row expects the
// other's fields unset.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashLiveBet,
    ::testing::Values(
        LiveRow{
            "a riding bet",
            R"({"live":{"roundId":14,"stake":"5.0000","autoCashOut":"2.00","settled":false,"cashOut":null,)"
            R"("currentMultiplier":"1.42"}})",
            true, std::nullopt, "1.42"},
        LiveRow{"a cashed-out bet, with what it paid",
                R"({"live":{"roundId":14,"stake":"5.0000","settled":true,)"
                R"("cashOut":{"multiplier":"1.90","payout":"9.5000"}}})",
                true, "1.90", std::nullopt, "9.5000"},
        LiveRow{"live null shows nothing", R"({"live":null})", false, std::nullopt, std::nullopt},
        LiveRow{"no live member shows nothing", R"({"betId":88})", false, std::nullopt, std::nullopt}),
    TestNames::From(&LiveRow::Why));

// Three calls, three empty views: "x" is not an id, "4" is asked during demo play, and "4" is
// asked again over HTTP and gets a 404. The caller sees the same empty view each time; the HTTP
// failure also leaves a log line.
TEST(CrashLiveBetGuards, DemoPlayAndBadIdsAnswerEmptyWithoutAReadAndFailuresWarn)
{
    BetWorld world;
    std::vector<LiveBetView> views;
    auto keep = [&](const LiveBetView& v) { views.push_back(v); };
    world.Feed.FetchLiveBet("x", keep);
    {
        // The inner scope ends demo play before the last call, which therefore goes to the
        // transport.
        DemoCrash demo(*world.Api);
        world.Feed.FetchLiveBet("4", keep);
    }
    EXPECT_EQ(world.Transport->Count(), 0U);
    world.Transport->ReplyJson(404, R"({"error":"not_found","message":"No such bet."})");
    world.Feed.FetchLiveBet("4", keep);
    world.Loop.RunUntilIdle();
    // One view for each call, including the failed read, so a caller waiting for an answer is not
    // left hanging.
    ASSERT_EQ(views.size(), 3U);
    for (const LiveBetView& view : views)
        EXPECT_FALSE(view.Present);
    EXPECT_TRUE(world.Log.Contains("[crash] could not read bet 4: not_found"));
}

// --- demo settlement

struct DemoSettlementRow
{
    const char* Why;
    std::string Round;
    // One line for each callback, in the form "betId multiplier payout won" or "lost", in the
    // order of the history.
    Strings Reported;
};

class CrashDemoSettlement : public ::testing::TestWithParam<DemoSettlementRow>
{
};

// For round 812 the feed skips bet 2, which belongs to 811, and bet 3, which is still open. Bet 4
// has no figures and reports "0 0"; bet 5 names no round and so passes the filter.
TEST_P(CrashDemoSettlement, ReportsEverySettledEntryOfTheRound)
{
    const DemoSettlementRow& row = GetParam();
    BetWorld world;
    DemoCrash demo(*world.Api);
    demo.Router->Answer = Net::JsonValue::Parse(
        R"({"gameSlug":"crash","bets":[)"
        R"({"betId":1,"roundId":812,"status":"won","multiplier":"2.10","payout":"21","settledAt":"2026-01-01T00:00:00Z"},)"
        R"({"betId":2,"roundId":811,"status":"lost","multiplier":"0","payout":"0"},)"
        R"({"betId":3,"roundId":812,"status":"open"},)"
        R"({"betId":4,"roundId":812,"status":"lost"},)"
        R"({"betId":5,"status":"won","multiplier":"1.5","payout":"3"}]})");
    Strings reported;
    // Called once for each reported entry, not once for the whole request.
    world.Feed.FetchDemoSettlement(row.Round, [&](const MyBetSettlement& s) {
        reported.push_back(s.BetId + " " + s.Multiplier + " " + s.Payout + (s.Won ? " won" : " lost"));
    });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(reported, row.Reported) << row.Why;
    // One history call serves the whole report and the round is not looked up separately: the feed
    // picks the entries out of the list it gets back.
    ASSERT_EQ(demo.Router->Calls.size(), 1U);
    EXPECT_EQ(demo.Router->Calls[0].Route, "history");
    EXPECT_EQ(demo.Router->Calls[0].Limit, 25);
}

// "later" is not a number, so there is no round to compare with and bet 2 is reported as well. Its
// payout "0" was sent and becomes "0.0000", whereas the missing payout of bet 4 stays "0".
INSTANTIATE_TEST_SUITE_P(Table, CrashDemoSettlement,
                         ::testing::Values(DemoSettlementRow{"round 812 and the entry without a round",
                                                             "812",
                                                             {"1 2.10 21.0000 won", "4 0 0 lost",
                                                              "5 1.5 3.0000 won"}},
                                           DemoSettlementRow{"an unreadable round turns the filter off",
                                                             "later",
                                                             {"1 2.10 21.0000 won", "2 0 0.0000 lost",
                                                              "4 0 0 lost", "5 1.5 3.0000 won"}}),
                         TestNames::From(&DemoSettlementRow::Why));

// The first call is made before the demo router is installed, the second after it but with no
// callback. Neither may cause a request, so the empty Calls list matters as much as the zero
// count.
TEST(CrashDemoSettlementGuards, DoesNothingOutsideDemoOrWithoutACallback)
{
    BetWorld world;
    int calls = 0;
    world.Feed.FetchDemoSettlement("1", [&](const MyBetSettlement&) { ++calls; });
    DemoCrash demo(*world.Api);
    world.Feed.FetchDemoSettlement("1", nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_TRUE(demo.Router->Calls.empty());
}

// --- the feed's life

TEST(CrashRequestsInFlight, NeverAnswerOnceTheFeedIsUnsubscribed)
{
    FeedWorld world;
    world.SignIn(7);
    // Queued before Subscribe, which reads the balance once as it opens; this reply answers that
    // read.
    world.Transport->ReplyJson(200, R"({"balance":"100"})");
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    ASSERT_EQ(journal.Balances, Strings{"100.0000"}) << "the opening balance read";
    // Three holds for the three calls below, so that their replies are still outstanding when the
    // feed is unsubscribed.
    world.Transport->Hold();
    world.Transport->Hold();
    world.Transport->Hold();
    int answers = 0;
    feed.PlaceBet("1", std::nullopt, [&](const BetPlaced&) { ++answers; });
    feed.CashOut("9", [&](const CashOutAck&) { ++answers; });
    feed.FetchLiveBet("9", [&](const LiveBetView&) { ++answers; });
    // Lets the requests leave first, so Unsubscribe meets calls that are in flight and not merely
    // queued.
    world.Loop.RunUntilIdle();
    feed.Unsubscribe();
    world.Loop.RunUntilIdle();
    // Counted after the held requests went out, so any increase later on can come just from the
    // calls made on the stopped feed.
    const std::size_t sent = world.Transport->Count();
    feed.CashOut("10", [&](const CashOutAck&) { ++answers; });
    // A running feed answers a bad id with not_found at once, without a request; a stopped feed
    // must keep quiet even here.
    feed.CashOut("not a bet", [&](const CashOutAck&) { ++answers; });
    feed.PlaceBet("1", std::nullopt, [&](const BetPlaced&) { ++answers; });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(world.Transport->Count(), sent) << "a stopped feed sends nothing";
    // Still the opening read alone: neither the held bet nor the later calls moved the balance.
    EXPECT_EQ(journal.Balances.size(), 1U);
}

} // namespace
} // namespace Casino::Games::Crash
