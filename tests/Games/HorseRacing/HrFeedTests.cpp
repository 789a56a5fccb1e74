/*
 * Drives the live horse racing feed over fake REST, socket and demo history and checks what it
 * relays, what it sends and how answers come back. Pushes enter through the world, pass the feed's
 * filters and end as short lines in a listener whose order the tests compare. REST replies are
 * queued or held before the call that uses them, and the event loop has to be run before an answer
 * can be checked. Personal settlements depend on bets accepted earlier through the same feed, so
 * those tests place bets first. Demo tests install a static router and must reset it, or it would
 * stay in place for later tests.
 */
#include "Games/HorseRacing/LiveHorseRacingFeed.h"

#include "GameKit/GameShows/ShowFeedWorld.h"
#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Games/HorseRacing/HrOutcome.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HorseRacing {
namespace {

using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Everything the feed relayed, as short lines, in order.
struct Heard
{
    // One list shared by the different events, so a test checks the order between kinds of event
    // and not just within one kind.
    std::vector<std::string> Lines;
    // The handlers capture this, so a listener has to stay where it was built; a copy or a move
    // would leave them writing into the old object.
    std::vector<Platform::Subscription> Hooks;

    // Hooks the seven events a screen would read. Link changes are not among them; the test of
    // those subscribes by itself.
    explicit Heard(IHorseRacingFeed& feed)
    {
        Hooks.push_back(feed.RoundOpened().Subscribe([this](const Models::RoundOpenEvent& e) {
            Lines.push_back("open " + std::to_string(e.RoundId));
        }));
        Hooks.push_back(feed.RoundLocked().Subscribe([this](const Models::RoundLockedEvent& e) {
            Lines.push_back("locked " + std::to_string(e.RoundId));
        }));
        Hooks.push_back(feed.RoundDrawn().Subscribe([this](const Models::RoundDrawnEvent& e) {
            // Parsed with the game's own outcome type, so a relayed draw also proves that its
            // payload came through readable: an order starting with 4 gives the line "won by
            // Tara".
            const HrOutcome outcome = HrOutcome::FromJson(e.Outcome);
            Lines.push_back("drawn " + std::to_string(e.RoundId) + " won by " + outcome.WinnerName());
        }));
        Hooks.push_back(feed.RoundSettled().Subscribe([this](const Models::RoundSettledEvent& e) {
            // Counts the bets of the relayed event, not of the pushed one. A push naming bets 99
            // and 31, of which 31 alone was placed here, therefore reads "bets 1".
            Lines.push_back("settled " + std::to_string(e.RoundId) + " bets " +
                            std::to_string(e.Bets.size()));
        }));
        Hooks.push_back(feed.BalanceChanged().Subscribe([this](const Models::BalanceChangedEvent& e) {
            // The wire form has four decimals, so a pushed "90" is expected as "90.0000".
            Lines.push_back("balance " + e.Balance.ToWire());
        }));
        Hooks.push_back(feed.Resynced().Subscribe(
            [this](const Models::SubscribeAck& a) { Lines.push_back("resynced " + a.GameSlug); }));
        Hooks.push_back(feed.PublicBet().Subscribe(
            [this](const Models::RoundBetEvent& e) { Lines.push_back("bet " + e.DisplayName); }));
    }
};

struct HorseFeedWorld : FeedWorld
{
    LiveHorseRacingFeed Feed{Api, Socket};
    // Declared after the feed because it subscribes to it while being built. Members are destroyed
    // in reverse order, so the listener also goes before the feed it listens to.
    Heard Relayed{Feed};
};

TEST(HrFeedLife, BothClientsAreRequired)
{
    FeedWorld world;
    // Each pass leaves out exactly one client, so the parameter named in the exception can only be
    // the missing one.
    for (const bool apiMissing : {true, false}) {
        try {
            LiveHorseRacingFeed feed(apiMissing ? nullptr : world.Api, apiMissing ? world.Socket : nullptr);
            // Reached only when the constructor returned normally, which would otherwise let the
            // test pass without a single check.
            ADD_FAILURE() << "built without a client";
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), apiMissing ? "api" : "socket");
        }
    }
}

// Each row is one push of the server with the player 7 signed in, and what it relays.
struct RelayRow
{
    // Also the source of the test's name, so the rows of one table need different texts.
    const char* Why;
    const char* Event;
    const char* Payload;
    // An empty list means that the push must be dropped without a trace.
    std::vector<std::string> Relayed;
};

class HrFeedSlugFilter : public ::testing::TestWithParam<RelayRow>
{
};

TEST_P(HrFeedSlugFilter, RelaysTheHorseEventsOnly)
{
    const RelayRow& row = GetParam();
    HorseFeedWorld world;
    // The signed-in player is what personal events are measured against: a payload with userId 7
    // can be his, one with userId 8 cannot.
    world.SignIn(7);
    // Has to come before the push, since an unsubscribed feed relays nothing and the rows
    // expecting an empty list would pass for the wrong reason.
    world.Feed.Subscribe();
    // The subscription answer goes in through its own helper, the other events as plain pushes.
    // The string_view makes this a comparison of text; two const char pointers would compare
    // addresses.
    if (std::string_view(row.Event) == "subscribed")
        world.Snapshot(row.Payload);
    else
        world.Push(row.Event, row.Payload);
    EXPECT_EQ(world.Relayed.Lines, row.Relayed);
}

// Round events are filtered by slug, but balance changes are not: the wallet is shared between
// games, so a greyhound bet that leaves 90 is relayed too. What drops a balance is another user or
// another currency account, as in the USDT row. Personal settlements need more than the right slug
// and user: bet 3 was never placed through this feed, so its row stays silent.
INSTANTIATE_TEST_SUITE_P(
    Table, HrFeedSlugFilter,
    ::testing::Values(
        RelayRow{"horse open", "round.open", R"({"roundId":42,"gameSlug":"horse_racing"})", {"open 42"}},
        RelayRow{"greyhound open", "round.open", R"({"roundId":42,"gameSlug":"dog_racing"})", {}},
        RelayRow{
            "the slug is compared exactly", "round.open", R"({"roundId":42,"gameSlug":"Horse_Racing"})", {}},
        RelayRow{"horse lock", "round.locked", R"({"roundId":42,"gameSlug":"horse_racing"})", {"locked 42"}},
        RelayRow{"greyhound lock", "round.locked", R"({"roundId":42,"gameSlug":"dog_racing"})", {}},
        RelayRow{"horse draw",
                 "round.drawn",
                 R"({"roundId":42,"gameSlug":"horse_racing","outcome":{"order":[4,1,2,3,5,6,7,8]}})",
                 {"drawn 42 won by Tara"}},
        RelayRow{
            "greyhound draw", "round.drawn", R"({"roundId":42,"gameSlug":"dog_racing","outcome":{}})", {}},
        RelayRow{"the public settlement is not relayed",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"horse_racing","betCount":5})",
                 {}},
        RelayRow{"a personal settlement of a bet never placed here is not believed",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"horse_racing","userId":7,"bets":[{"betId":3,"stake":"10"}]})",
                 {}},
        RelayRow{"a personal settlement of another player is dropped",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"horse_racing","userId":8,"bets":[{"betId":3,"stake":"10"}]})",
                 {}},
        RelayRow{"a greyhound personal settlement",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"dog_racing","userId":7,"bets":[]})",
                 {}},
        RelayRow{"a balance change of another game",
                 "balance.changed",
                 R"({"userId":7,"gameSlug":"dog_racing","balance":"90","delta":"-10","reason":"bet"})",
                 {"balance 90.0000"}},
        RelayRow{"a balance change of no game",
                 "balance.changed",
                 R"({"balance":"120.5","delta":"20"})",
                 {"balance 120.5000"}},
        RelayRow{"the shown account's balance, named",
                 "balance.changed",
                 R"({"userId":7,"balance":"64","delta":"-10","currency":"INR"})",
                 {"balance 64.0000"}},
        RelayRow{"another account's balance is dropped",
                 "balance.changed",
                 R"({"userId":7,"balance":"55555","delta":"5","currency":"USDT"})",
                 {}},
        RelayRow{"another player's balance is dropped",
                 "balance.changed",
                 R"({"userId":8,"gameSlug":"horse_racing","balance":"5","delta":"-10"})",
                 {}},
        RelayRow{"a horse bet",
                 "round.bet",
                 R"({"roundId":42,"gameSlug":"horse_racing","displayName":"Asha","stake":"10","betCount":1})",
                 {"bet Asha"}},
        RelayRow{"a greyhound bet",
                 "round.bet",
                 R"({"roundId":42,"gameSlug":"dog_racing","displayName":"Ravi","stake":"10"})",
                 {}},
        RelayRow{"a horse subscription",
                 "subscribed",
                 R"({"ok":true,"gameSlug":"horse_racing","betCount":0})",
                 {"resynced horse_racing"}},
        RelayRow{"a greyhound subscription", "subscribed", R"({"ok":true,"gameSlug":"dog_racing"})", {}}),
    TestNames::From(&RelayRow::Why));

// A personal settlement is believed only for the bets placed through this feed, each once: the
// player 7 has bets 31 (round 42) and 32 (whose answer named no round) accepted, then the server
// pushes the settlements of each row in turn.
struct BeliefRow
{
    const char* Why;
    // Pushed one after another into the same feed, so a later payload meets the state the earlier
    // ones left behind.
    std::vector<const char*> Payloads;
    // The lines of the whole sequence together; a payload that settles nothing adds no line and
    // leaves no gap.
    std::vector<std::string> Relayed;
};

class HrFeedSettlementBelief : public ::testing::TestWithParam<BeliefRow>
{
};

TEST_P(HrFeedSettlementBelief, OnlyTheBetsPlacedHereSettleEachOnce)
{
    const BeliefRow& row = GetParam();
    HorseFeedWorld world;
    world.SignIn(7);
    world.Feed.Subscribe();
    world.Push("round.open", R"({"roundId":42,"gameSlug":"horse_racing"})");
    // Queued before the bet is placed, because the fake transport answers a request with the reply
    // waiting for it.
    world.Transport->ReplyJson(200, R"({"betId":31,"roundId":42,"balance":"90"})");
    // No callback is given, yet bet 31 must still be remembered: the settlement filter depends on
    // the accepted id, not on somebody listening to the answer.
    world.Feed.PlaceBet(HrSelection::Win(1), Models::Money::Parse("10"), 42, nullptr);
    // Delivers the acceptance. Without this run the feed would not know the bet id when the
    // settlement arrives.
    world.Loop.RunUntilIdle();
    // Neither the bet nor its answer names a round, so bet 32 is known by its id alone. The first
    // row shows that it still settles with round 42.
    world.Transport->ReplyJson(200, R"({"betId":32,"balance":"80"})");
    world.Feed.PlaceBet(HrSelection::Place(2), Models::Money::Parse("10"), 0, nullptr);
    world.Loop.RunUntilIdle();
    // Drops what the preparation relayed, such as "open 42", so the rows list settlements only.
    world.Relayed.Lines.clear();
    for (const char* payload : row.Payloads)
        world.Push("round.settled", payload);
    EXPECT_EQ(world.Relayed.Lines, row.Relayed);
}

// An event is cut down to the bets still awaited and is relayed only if one remains. In the repeat
// row the first push settles 31, the second finds 31 already used and is silent, and the third
// settles 32, which gives two lines for three pushes. The row of round 999999 carries a balance
// and a won payout, and neither makes an unknown bet believable.
INSTANTIATE_TEST_SUITE_P(
    Table, HrFeedSettlementBelief,
    ::testing::Values(
        BeliefRow{
            "both bets of the round",
            {R"({"roundId":42,"gameSlug":"horse_racing","userId":7,"bets":[{"betId":31},{"betId":32}]})"},
            {"settled 42 bets 2"}},
        BeliefRow{"a settlement naming no user is the player's",
                  {R"({"roundId":42,"gameSlug":"horse_racing","bets":[{"betId":31}]})"},
                  {"settled 42 bets 1"}},
        BeliefRow{
            "a ghost bet beside a real one is left out",
            {R"({"roundId":42,"gameSlug":"horse_racing","userId":7,"bets":[{"betId":99},{"betId":31}]})"},
            {"settled 42 bets 1"}},
        BeliefRow{"a round never seen, for a bet never placed",
                  {R"({"roundId":999999,"gameSlug":"horse_racing","userId":7,"balance":"3333",)"
                   R"("bets":[{"betId":77,"payout":"2500","won":true}]})"},
                  {}},
        BeliefRow{"no bets at all", {R"({"roundId":42,"gameSlug":"horse_racing","userId":7,"bets":[]})"}, {}},
        BeliefRow{"a repeat settles nothing more",
                  {R"({"roundId":42,"gameSlug":"horse_racing","userId":7,"bets":[{"betId":31}]})",
                   R"({"roundId":42,"gameSlug":"horse_racing","userId":7,"bets":[{"betId":31}]})",
                   R"({"roundId":42,"gameSlug":"horse_racing","userId":7,"bets":[{"betId":32}]})"},
                  {"settled 42 bets 1", "settled 42 bets 1"}}),
    TestNames::From(&BeliefRow::Why));

// Rounds arrive as 42, 41, 40 and 42 again, and each push gives its line. Nobody is signed in, so
// these public events need no session either.
TEST(HrFeedRelay, AnOlderRoundsEventsArePassedOnAsTheyCome)
{
    HorseFeedWorld world;
    world.Feed.Subscribe();
    world.Push("round.open", R"({"roundId":42,"gameSlug":"horse_racing"})");
    world.Push("round.drawn",
               R"({"roundId":41,"gameSlug":"horse_racing","outcome":{"order":[2,1,3,4,5,6,7,8]}})");
    world.Push("round.locked", R"({"roundId":40,"gameSlug":"horse_racing"})");
    world.Push("round.open", R"({"roundId":42,"gameSlug":"horse_racing"})");
    EXPECT_EQ(world.Relayed.Lines,
              (std::vector<std::string>{"open 42", "drawn 41 won by Bijli", "locked 40", "open 42"}))
        << "no round test and no repeat test: stale rounds are the screen's business";
}

// Three openings differ only in their round number, so the one surviving line tells which of them
// got through. The last push shows that balance changes stop along with the round events.
TEST(HrFeedRelay, NothingIsRelayedBeforeSubscribeOrAfterUnsubscribe)
{
    HorseFeedWorld world;
    world.Push("round.open", R"({"roundId":1,"gameSlug":"horse_racing"})");
    world.Feed.Subscribe();
    world.Push("round.open", R"({"roundId":2,"gameSlug":"horse_racing"})");
    world.Feed.Unsubscribe();
    world.Push("round.open", R"({"roundId":3,"gameSlug":"horse_racing"})");
    world.Push("balance.changed", R"({"balance":"1","delta":"1"})");
    EXPECT_EQ(world.Relayed.Lines, std::vector<std::string>{"open 2"});
}

TEST(HrFeedRelay, TwoSubscribesAndOneUnsubscribeLeaveNoHandlerOnTheChannel)
{
    HorseFeedWorld world;
    Net::RealtimeChannel& rt = world.Socket->Rt();
    // Reads the counts anew at each call and in a fixed order, so two results can be compared
    // place by place.
    const auto counts = [&rt] {
        return std::vector<std::size_t>{rt.RoundOpen.HandlerCount(),      rt.RoundLocked.HandlerCount(),
                                        rt.RoundDrawn.HandlerCount(),     rt.MyRoundSettled.HandlerCount(),
                                        rt.BalanceChanged.HandlerCount(), rt.Subscribed.HandlerCount(),
                                        rt.RoundBet.HandlerCount()};
    };
    // The starting counts are measured and not taken as zero, so handlers that others keep on the
    // channel do not disturb the comparison.
    const std::vector<std::size_t> before = counts();
    world.Feed.Subscribe();
    world.Feed.Subscribe();
    // What the counts must be after two subscribes: one more than at the start for each event. A
    // second hooking would give two more.
    std::vector<std::size_t> once = before;
    for (std::size_t& count : once)
        ++count;
    EXPECT_EQ(counts(), once) << "each of the seven hooked once";
    // The same rule seen from outside: a handler hooked twice would relay this opening as two
    // lines.
    world.Push("round.open", R"({"roundId":5,"gameSlug":"horse_racing"})");
    EXPECT_EQ(world.Relayed.Lines, std::vector<std::string>{"open 5"});
    // A single call undoes both subscribes. Subscribing is a state here, not a count that has to
    // be balanced.
    world.Feed.Unsubscribe();
    EXPECT_EQ(counts(), before);
    EXPECT_FALSE(world.Feed.Attached());
}

// The link's drops and returns are passed on only while subscribed, each as it comes.
TEST(HrFeedRelay, TheLinkIsPassedOnWhileSubscribed)
{
    struct Step
    {
        const char* Why;
        std::function<void(HorseFeedWorld&)> Act;
    };
    // Raises the socket's own events directly, so a drop or a return can be played without a real
    // connection.
    const auto drop = [](HorseFeedWorld& w) { w.Socket->Disconnected.Raise(); };
    const auto back = [](HorseFeedWorld& w) { w.Socket->Connected.Raise(); };
    // The drop before subscribing and the return after unsubscribing must stay unheard. Between
    // them come a drop (false), a return (true) and a second drop (false). Subscribing again
    // before that second drop must not double it, so the whole run gives false, true, false.
    const Step steps[] = {
        {"a drop before subscribing", drop},
        {"subscribe", [](HorseFeedWorld& w) { w.Feed.Subscribe(); }},
        {"a drop", drop},
        {"the return", back},
        {"subscribe again", [](HorseFeedWorld& w) { w.Feed.Subscribe(); }},
        {"a second drop", drop},
        {"unsubscribe", [](HorseFeedWorld& w) { w.Feed.Unsubscribe(); }},
        {"a return after unsubscribing", back},
    };
    HorseFeedWorld world;
    std::vector<bool> heard;
    // Hooked before the first step, so a drop passed on too early would be recorded. The
    // subscription is kept in a variable for the whole run, and the vector it writes to is
    // declared before it and so outlives it.
    const Platform::Subscription hook =
        world.Feed.LinkChanged().Subscribe([&](bool up) { heard.push_back(up); });
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Why);
        step.Act(world);
    }
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false})) << "once per change, never twice for one";
}

// Over a socket that answers as the server's "/rt" does: what joining and leaving send.
struct HorseRoomWorld : GameShows::Testing::ShowSocketWorld
{
    LiveHorseRacingFeed Feed{Api, Socket};
    Heard Relayed{Feed};
};

// Serves as the expected payload of both joining and leaving. It is compared as text, so key names
// and spacing count.
constexpr const char* kJoin = R"({"gameSlug":"horse_racing"})";

TEST(HrFeedRoom, EachSubscribeJoinsAndOneUnsubscribeReleasesTheRoom)
{
    HorseRoomWorld world;
    // Brings the link up first, so that each join can be sent at once and answered within the next
    // run of the loop.
    world.Connect();
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    // Joining differs from hooking handlers: the second subscribe hooks nothing new but does send
    // another join, and its answer is relayed as another resync. A screen can thus ask for a fresh
    // snapshot by subscribing again.
    EXPECT_EQ(world.PayloadsOf("round.subscribe"), (std::vector<std::string>{kJoin, kJoin}));
    EXPECT_EQ(world.Relayed.Lines,
              (std::vector<std::string>{"resynced horse_racing", "resynced horse_racing"}));

    world.Feed.Unsubscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.unsubscribe"), std::vector<std::string>{kJoin})
        << "the feed is one holder however often it joined";
}

// There is no call to connect here; running the loop brings the link up. The join has to wait for
// that and then go out once, with no failed attempt in the log.
TEST(HrFeedRoom, SubscribingBeforeTheLinkIsUpJoinsOnceItIs)
{
    HorseRoomWorld world;
    world.Feed.Subscribe();
    EXPECT_TRUE(world.Relayed.Lines.empty());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.subscribe"), std::vector<std::string>{kJoin});
    EXPECT_EQ(world.Relayed.Lines, std::vector<std::string>{"resynced horse_racing"});
    EXPECT_FALSE(world.Log.Contains("subscribe failed"));
}

// Each row places one bet and reads its request and its answer.
struct BetRow
{
    const char* Why;
    // The round handed to the feed. Values below 1 mean that no round is named in the request.
    int64_t RoundId;
    int Status;
    const char* Reply;
    bool Ok;
    int64_t AckBetId;
    // The round named by the reply, or the sent one when the reply names none. A refusal carries 0
    // whatever was sent.
    int64_t AckRound;
    // In wire form with four decimals. Empty stands for a reply without a balance, which must stay
    // distinct from a balance of zero.
    std::optional<std::string> AckBalance;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

class HrFeedBet : public ::testing::TestWithParam<BetRow>
{
};

TEST_P(HrFeedBet, SendsTheSelectionAndAnswersOnce)
{
    const BetRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    LiveHorseRacingFeed feed(world.Api, world.Socket);
    // The reply has to be waiting before the bet is placed, and the callback is not expected until
    // the loop has run.
    world.Transport->ReplyJson(row.Status, row.Reply);
    std::vector<HrBetAck> acks;
    // Every row sends the same forecast and stake, so the request checks below hold for refused
    // bets as well as accepted ones.
    feed.PlaceBet(HrSelection::Forecast(4, 1), Models::Money::Parse("25.5"), row.RoundId,
                  [&](const HrBetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();

    // Stops the test here if nothing was sent, since the next line takes the first request by
    // index.
    ASSERT_EQ(world.Transport->Count(), 1U);
    const auto& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/horse_racing/bet"));
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    // Compared as JSON text, so the order of the fields matters too: 4 is the runner picked first
    // and 1 the second.
    EXPECT_EQ(body["selection"].ToJson(), R"({"type":"forecast","first":4,"second":1})");
    // The stake goes out as a decimal string with four places, 25.5 becoming "25.5000".
    EXPECT_EQ(body["stake"].AsString(""), "25.5000");
    // For a round below 1 the key must be absent altogether; sending it as 0 or null would fail
    // here.
    EXPECT_EQ(body.Has("roundId"), row.RoundId >= 1);
    if (row.RoundId >= 1) {
        EXPECT_EQ(body["roundId"].AsLong(0), row.RoundId);
    }

    // Exactly one answer per bet, success or refusal. The assertion also guards the index below.
    ASSERT_EQ(acks.size(), 1U);
    const HrBetAck& ack = acks[0];
    EXPECT_EQ(ack.Ok, row.Ok);
    EXPECT_EQ(ack.BetId, row.AckBetId);
    EXPECT_EQ(ack.RoundId, row.AckRound);
    // Turned into an optional string so that a missing balance compares as missing and a failure
    // prints readable text.
    EXPECT_EQ(ack.Balance ? std::optional<std::string>(ack.Balance->ToWire()) : std::nullopt, row.AckBalance);
    EXPECT_EQ(ack.Error, row.Error);
    EXPECT_EQ(ack.Message, row.Message);
}

// The reply's round wins over the sent one: 42 was sent, 43 came back, 43 is reported. A missing
// or null round falls back to the sent value, which is why -3 is reported although the request
// left it out. A balance may come as the number 74.5 or as the string "74.5"; both read as
// 74.5000.
INSTANTIATE_TEST_SUITE_P(
    Table, HrFeedBet,
    ::testing::Values(
        BetRow{"the acceptance names the round", 42, 200, R"({"betId":31,"roundId":43,"balance":"74.5"})",
               true, 31, 43, "74.5000", std::nullopt, std::nullopt},
        BetRow{"without an acceptance the round sent is kept", 42, 200, R"({"betId":31,"balance":74.5})",
               true, 31, 42, "74.5000", std::nullopt, std::nullopt},
        BetRow{"round 0 sends no round and is answered with 0", 0, 200, R"({"betId":31,"balance":"80"})",
               true, 31, 0, "80.0000", std::nullopt, std::nullopt},
        BetRow{"a negative round sends none", -3, 200, R"({"betId":32})", true, 32, -3, std::nullopt,
               std::nullopt, std::nullopt},
        BetRow{"an acceptance naming no real round keeps the round sent", 42, 200,
               R"({"betId":33,"roundId":null,"balance":"80"})", true, 33, 42, "80.0000", std::nullopt,
               std::nullopt},
        BetRow{"a reply without a balance carries none, not zero", 42, 200, R"({"betId":34,"roundId":42})",
               true, 34, 42, std::nullopt, std::nullopt, std::nullopt},
        BetRow{"a refusal carries the wire code and message", 42, 409,
               R"({"error":"insufficient_funds","message":"Top up."})", false, 0, 0, std::nullopt,
               "insufficient_funds", "Top up."},
        BetRow{"closed betting", 42, 409,
               R"({"error":"invalid_state","message":"Bets are closed for this round."})", false, 0, 0,
               std::nullopt, "invalid_state", "Bets are closed for this round."}),
    TestNames::From(&BetRow::Why));

TEST(HrFeedBet, ATransportFailureAndAGuestAreAnsweredWithTheClientsCodes)
{
    // Starts without a session on purpose; the same feed is used again after signing in, so it
    // must not fix the player when it is built.
    FeedWorld world;
    LiveHorseRacingFeed feed(world.Api, world.Socket);
    std::vector<HrBetAck> acks;
    // No session: the REST client answers itself and sends nothing.
    feed.PlaceBet(HrSelection::Win(1), Models::Money::Parse("10"), 5,
                  [&](const HrBetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    world.SignIn(7);
    // A failure below HTTP, with no status and no body to take an error code from, so the code has
    // to come from the client itself.
    world.Transport->Reply(Platform::Net::HttpResult::ConnectionFailure("refused"));
    feed.PlaceBet(HrSelection::Win(1), Models::Money::Parse("10"), 5,
                  [&](const HrBetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();

    // The loop ran between the two bets, so the first answer is the guest's and the second belongs
    // to the broken connection.
    ASSERT_EQ(acks.size(), 2U);
    EXPECT_FALSE(acks[0].Ok);
    EXPECT_EQ(acks[0].Error, "unauthorized");
    EXPECT_EQ(acks[0].Message, "Sign in to play.");
    EXPECT_FALSE(acks[1].Ok);
    EXPECT_EQ(acks[1].Error, "network_unreachable");
    // Failed answers carry zeros and no balance. Round 5 was sent, but it is not echoed the way an
    // accepted bet would echo it.
    EXPECT_EQ(acks[1].BetId, 0);
    EXPECT_EQ(acks[1].RoundId, 0);
    EXPECT_FALSE(acks[1].Balance.has_value());
    EXPECT_FALSE(world.Log.Contains("horse_racing")) << "no failure is logged here";
}

TEST(HrFeedBet, AnEachWayPairIsAnsweredInTheOrderTheRepliesCome)
{
    FeedWorld world;
    world.SignIn(7);
    LiveHorseRacingFeed feed(world.Api, world.Socket);
    // One hold for each of the two requests, which keeps both replies under the test's control.
    world.Transport->Hold();
    world.Transport->Hold();
    std::vector<int64_t> answered;
    const auto hear = [&](const HrBetAck& a) { answered.push_back(a.BetId); };
    feed.PlaceBet(HrSelection::Win(3), Models::Money::Parse("10"), 7, hear);
    feed.PlaceBet(HrSelection::Place(3), Models::Money::Parse("10"), 7, hear);
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 2U) << "the second is sent without waiting for the first";
    // Held requests are numbered in sending order, so this answers the place bet while the win bet
    // still waits. The ids 2 and 1 in the final list then show arrival order, not placing order.
    world.Transport->Release(1, Platform::Net::HttpResult::Answered(200, R"({"betId":2,"roundId":7})"));
    world.Loop.RunUntilIdle();
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"betId":1,"roundId":7})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(answered, (std::vector<int64_t>{2, 1}));
}

TEST(HrFeedLife, AnswersAfterTheFeedIsGoneReachNobody)
{
    FeedWorld world;
    world.SignIn(7);
    // Owned by a pointer so that the test can destroy the feed while its requests are still under
    // way.
    auto feed = std::make_unique<LiveHorseRacingFeed>(world.Api, world.Socket);
    world.Transport->Hold();
    world.Transport->Hold();
    int heard = 0;
    feed->PlaceBet(HrSelection::Win(1), Models::Money::Parse("10"), 12, [&](const HrBetAck&) { ++heard; });
    feed->FetchBalance([&](const Models::Money&) { ++heard; });
    // Sends both requests before the feed goes; otherwise the test would cover calls that never
    // left.
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 2U);
    feed.reset();
    // Both replies are well formed and successful, so silence can only come from the feed being
    // gone, not from a failed read. The callbacks passed in must not run once their feed is
    // destroyed.
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"betId":31,"roundId":12})"));
    world.Transport->Release(1, Platform::Net::HttpResult::Answered(200, R"({"balance":"50"})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 0);
}

TEST(HrFeedLife, AnswersAfterUnsubscribeStillArrive)
{
    FeedWorld world;
    world.SignIn(7);
    LiveHorseRacingFeed feed(world.Api, world.Socket);
    feed.Subscribe();
    world.Transport->Hold();
    int heard = 0;
    feed.PlaceBet(HrSelection::Win(1), Models::Money::Parse("10"), 12, [&](const HrBetAck&) { ++heard; });
    world.Loop.RunUntilIdle();
    // Unsubscribing ends the pushes but leaves requests under way alone. Only destroying the feed
    // silences their callbacks.
    feed.Unsubscribe();
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"betId":31,"roundId":12})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 1) << "the screen drops answers it no longer wants";
}

TEST(HrFeedReads, TheBalanceIsReadAndAFailureCallsNothing)
{
    FeedWorld world;
    world.SignIn(7);
    LiveHorseRacingFeed feed(world.Api, world.Socket);
    // The two replies are used in order: the first read succeeds and the second meets a server
    // error.
    world.Transport->ReplyJson(200, R"({"balance":"480.5","currency":"INR"})");
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    std::vector<std::string> balances;
    feed.FetchBalance([&](const Models::Money& m) { balances.push_back(m.ToWire()); });
    world.Loop.RunUntilIdle();
    feed.FetchBalance([&](const Models::Money& m) { balances.push_back(m.ToWire()); });
    world.Loop.RunUntilIdle();
    // A single entry proves that the failed read gave no callback at all. A zero passed on instead
    // could be shown as an empty wallet.
    EXPECT_EQ(balances, std::vector<std::string>{"480.5000"});
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/wallet/balance"));
    EXPECT_FALSE(world.Log.Contains("horse_racing"));
}

// A demo history of round 41 and its neighbours.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","status":"open","selection":{"type":"win","runner":1}},
  {"betId":8,"roundId":41,"stake":"20","payout":"56","multiplier":"2.8","status":"won","selection":{"type":"place","runner":2}},
  {"betId":7,"roundId":40,"stake":"10","payout":"30","multiplier":"3","status":"won","selection":{"type":"win","runner":3}},
  {"betId":6,"stake":"15","status":"lost","selection":{"type":"forecast","first":1,"second":2}},
  {"betId":5,"roundId":41,"stake":"5","status":"void"}]})";

struct DemoWorld : FeedWorld
{
    std::shared_ptr<HistoryRouter> Router;
    LiveHorseRacingFeed Feed{Api, Socket};
    // One entry for each callback, so its size tells a callback with an empty list from no
    // callback.
    std::vector<std::vector<Models::SettledBet>> Heard;

    // The slug is the game the router plays for, and the page is what a history read returns.
    // Passing no page makes the read fail.
    explicit DemoWorld(std::string slug, std::optional<std::string> page = std::string(kHistory))
        : Router(std::make_shared<HistoryRouter>(std::move(slug), std::move(page)))
    {
        // The feed member already exists when this runs, so the feed must look for the router when
        // it fetches, not when it is built.
        Net::DemoRouting::Install(Router);
    }
    // The installed router is static state; left in place, it would turn later tests of ordinary
    // play into demo play.
    ~DemoWorld() { Net::DemoRouting::ResetForTests(); }

    void Fetch(int64_t roundId)
    {
        Feed.FetchDemoSettlement(roundId,
                                 [this](const std::vector<Models::SettledBet>& b) { Heard.push_back(b); });
        Loop.RunUntilIdle();
    }
};

TEST(HrFeedDemo, TheAskedRoundsSettledBetsInPageOrderWithZerosForWhatIsMissing)
{
    DemoWorld world("horse_racing");
    world.Fetch(41);
    EXPECT_EQ(world.Router->Reads, std::vector<std::string>{"horse_racing 25"});
    ASSERT_EQ(world.Heard.size(), 1U);
    const std::vector<Models::SettledBet>& bets = world.Heard[0];
    // Of five bets, 9 is dropped as still open and 7 because it belongs to round 40. Bets 8, 6 and
    // 5 stay, in the order of the page.
    ASSERT_EQ(bets.size(), 3U) << "the open bet and round 40's are left out";
    EXPECT_EQ(bets[0].BetId, 8);
    EXPECT_TRUE(bets[0].Won);
    EXPECT_EQ(bets[0].Stake, Models::Money::Parse("20"));
    EXPECT_EQ(bets[0].Payout, Models::Money::Parse("56"));
    EXPECT_EQ(bets[0].Multiplier, Models::Multiplier::FromServer("2.8"));
    EXPECT_EQ(bets[0].Selection.ToJson(), R"({"type":"place","runner":2})");
    EXPECT_EQ(bets[1].BetId, 6) << "a bet naming no round passes";
    EXPECT_FALSE(bets[1].Won);
    // Bet 6 has neither payout nor multiplier on the page; both become zero, so a reader of the
    // list needs no test for missing values.
    EXPECT_TRUE(bets[1].Payout.IsZero());
    EXPECT_EQ(bets[1].Multiplier, Models::Multiplier::Zero);
    EXPECT_EQ(bets[2].BetId, 5);
    // A void bet counts as settled and is listed, but it is not a win.
    EXPECT_FALSE(bets[2].Won);
}

// Bet 7 is settled but of round 40, and bet 9 is of round 41 but open, so nothing is left. The one
// read proves that the page was looked at; the caller hears nothing instead of getting an empty
// list.
TEST(HrFeedDemo, OnlyOtherRoundsOrOpenBetsGiveNoCallback)
{
    DemoWorld world("horse_racing", R"({"bets":[
      {"betId":7,"roundId":40,"stake":"10","status":"won"},
      {"betId":9,"roundId":41,"stake":"10","status":"open"}]})");
    world.Fetch(41);
    EXPECT_EQ(world.Router->Reads.size(), 1U);
    EXPECT_TRUE(world.Heard.empty());
}

TEST(HrFeedDemo, NoReadOutsideDemoPlayOfThisGameOrWithoutACallback)
{
    {
        // Each demo world sits in its own block so that its destructor removes the router before
        // the next case begins.
        DemoWorld world("dog_racing");
        world.Fetch(41);
        EXPECT_TRUE(world.Router->Reads.empty());
        EXPECT_TRUE(world.Heard.empty());
    }
    {
        DemoWorld world("horse_racing");
        // Without a callback nobody could use the result, so the page must not even be read.
        world.Feed.FetchDemoSettlement(41, nullptr);
        world.Loop.RunUntilIdle();
        EXPECT_TRUE(world.Router->Reads.empty());
    }
    // Here no router is installed. The call must end quietly and must not fall back to a request
    // over the ordinary transport.
    FeedWorld world;
    LiveHorseRacingFeed feed(world.Api, world.Socket);
    bool heard = false;
    feed.FetchDemoSettlement(41, [&](const std::vector<Models::SettledBet>&) { heard = true; });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_FALSE(heard);
}

TEST(HrFeedDemo, AFailedReadIsLoggedAndCallsNothing)
{
    DemoWorld world("horse_racing", std::nullopt);
    world.Fetch(41);
    EXPECT_TRUE(world.Heard.empty());
    // Logged exactly once under the game's slug and with the reason at the end, unlike failed bets
    // and balance reads, which the feed leaves unlogged.
    EXPECT_EQ(world.Log.Count("horse_racing: demo settlement read failed \u2014 gone"), 1U);
}

TEST(HrFeedDemo, AReadEndingAfterTheFeedIsGoneReachesNobody)
{
    auto router = std::make_shared<HistoryRouter>("horse_racing", std::string(kHistory));
    // Keeps the answer back until the test asks for it, which leaves room to destroy the feed in
    // between.
    router->Deferred = true;
    Net::DemoRouting::Install(router);
    FeedWorld world;
    auto feed = std::make_unique<LiveHorseRacingFeed>(world.Api, world.Socket);
    bool heard = false;
    feed->FetchDemoSettlement(41, [&](const std::vector<Models::SettledBet>&) { heard = true; });
    world.Loop.RunUntilIdle();
    // Makes sure the read had really begun; otherwise the silence checked at the end would prove
    // nothing.
    ASSERT_EQ(router->Reads.size(), 1U);
    feed.reset();
    router->Answer();
    world.Loop.RunUntilIdle();
    // Done by hand because this test installs its router without the demo world, whose destructor
    // would do it.
    Net::DemoRouting::ResetForTests();
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace Casino::Games::HorseRacing
