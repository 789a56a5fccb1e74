/*
 * Runs a real CrashFeed against a scripted server and checks what it raises. FeedWorld supplies
 * the clients and a manual clock, a Journal attached before Subscribe writes down the raised
 * records, and the tests push JSON events and compare. The cases cover the feed's life, the
 * filtering of events, the fields of its records, its estimate of server time, the start of the
 * curve after a lock, and the codes given to errors. Time moves only when a test advances a clock,
 * so the expected milliseconds are exact.
 */
#include "Games/Crash/CrashFeed.h"

#include "CrashFeedTestKit.h"
#include "Net/ApiException.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using CrashTest::FeedWorld;
using CrashTest::Journal;
using Strings = std::vector<std::string>;

// Builds an open that carries a countdown but no absolute times. The extra text is spliced in just
// before the closing brace, so it must start with a comma, as in ,"at":"...".
std::string Open(int64_t roundId, std::string_view extra = "")
{
    return R"({"roundId":)" + std::to_string(roundId) +
           R"(,"gameSlug":"crash","locksInMs":5000,)"
           R"("minStake":"1","maxStake":"100")" +
           std::string(extra) + "}";
}

TEST(CrashFeedLife, RequiresBothClientsNamingTheMissingOne)
{
    FeedWorld world;
    try {
        // With both clients missing the error must name the api, so that argument is checked
        // first.
        CrashFeed feed(nullptr, nullptr);
        FAIL() << "no api client";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_NE(std::string(error.what()).find("api"), std::string::npos);
    }
    // Here the api client is present, so the throw can only come from the missing socket.
    EXPECT_THROW(CrashFeed(world.Api, nullptr), Platform::ArgumentNullException);
}

TEST(CrashFeedLife, EventsFlowOnlyBetweenSubscribeAndUnsubscribeAndAStoppedFeedStaysStopped)
{
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    // An Unsubscribe before the first Subscribe does not finish the feed: round 2 below still
    // arrives. Only stopping a feed that has been subscribed is final.
    feed.Unsubscribe();
    world.Push("round.open", Open(1));
    EXPECT_TRUE(journal.Lines.empty()) << "nothing before Subscribe";
    feed.Subscribe();
    feed.Subscribe();
    world.Push("round.open", Open(2));
    EXPECT_EQ(journal.Lines, Strings{"open 2"}) << "a second Subscribe attaches nothing twice";
    feed.Unsubscribe();
    // A repeated Unsubscribe must do no harm, and the Subscribe after it must not bring the feed
    // back, so round 3 leaves the journal as it was.
    feed.Unsubscribe();
    feed.Subscribe();
    world.Push("round.open", Open(3));
    EXPECT_EQ(journal.Lines, Strings{"open 2"}) << "a stopped feed is finished";
}

// Each row pushes a sequence of events into a running feed and names everything it raised.
struct EventRow
{
    const char* Why;
    // Event name and JSON payload, pushed in this order into one feed, so a later push can depend
    // on an earlier one, as the repeated open does.
    std::vector<std::pair<std::string, std::string>> Pushes;
    // Every line the journal wrote, across all kinds of record; an empty list means the pushes
    // raised nothing.
    Strings Raised;
};

class CrashFeedEvents : public ::testing::TestWithParam<EventRow>
{
};

TEST_P(CrashFeedEvents, RaiseTheirRecordsInOrder)
{
    const EventRow& row = GetParam();
    FeedWorld world;
    // User 7 is the player throughout the table: rows with userId 7 are theirs, and 8 is somebody
    // else.
    world.SignIn(7);
    // The scripted HTTP answer is an error, so no reply body can add a round or a balance to the
    // journal and its lines stem from the pushes.
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // Lets the work begun by Subscribe finish first, so it cannot mix with the pushed events.
    world.Loop.RunUntilIdle();
    for (const auto& [name, payload] : row.Pushes)
        world.Push(name, payload);
    // Compares the whole list, so a missing, extra or reordered record fails the row.
    EXPECT_EQ(journal.Lines, row.Raised) << row.Why;
}

// Amounts come out with four places, 4.675 as 4.6750, while a multiplier keeps the server's text,
// so "2" stays 2. A cash-out by user 7 raises two records, the public one and then "own" with the
// bet id; the accepted acknowledgement raises one, with count 0 and the "mine" mark. The name You
// alone never makes a cash-out the player's. A balance needs the player's userId, may leave out
// the currency, and is dropped when it names USD.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashFeedEvents,
    ::testing::Values(
        EventRow{"an open is announced once", {{"round.open", Open(5)}, {"round.open", Open(5)}}, {"open 5"}},
        EventRow{"another game's events are dropped",
                 {{"round.open", R"({"roundId":9,"gameSlug":"keno"})"},
                  {"round.bet", R"({"gameSlug":"keno","displayName":"A","stake":"1","betCount":1})"}},
                 {}},
        EventRow{"a draw without a multiplier reveals nothing",
                 {{"round.drawn", R"({"roundId":5,"gameSlug":"crash","outcome":{}})"}},
                 {}},
        EventRow{"a draw keeps the server's text",
                 {{"round.drawn", R"({"roundId":5,"gameSlug":"crash","outcome":{"multiplier":"2.50"}})"}},
                 {"drawn 5 2.50"}},
        EventRow{
            "peers' bets and cash-outs carry their counts",
            {{"round.bet", R"({"gameSlug":"crash","displayName":"Ana","stake":"2.5","betCount":3})"},
             {"round.cashout",
              R"({"gameSlug":"crash","displayName":"Ana","multiplier":"1.87","payout":"4.675","cashoutCount":1})"}},
            {"bet Ana 2.5000 3", "cashout Ana 1.87 4.6750 1"}},
        EventRow{"the player's acknowledged cash-out joins the cash-outs as You, flagged as theirs",
                 {{"round.action.ack", R"({"ok":true,"gameSlug":"crash","multiplier":"3.10","payout":"31"})"},
                  {"round.action.ack", R"({"ok":false,"gameSlug":"crash","error":"invalid_state"})"}},
                 {"cashout You 3.10 31.0000 0 mine"}},
        EventRow{"a cash-out naming the player's bet is theirs, paid mid-flight; a bot's or another "
                 "player's is only a peer's",
                 {{"round.cashout", R"({"gameSlug":"crash","displayName":"Me","multiplier":"1.50",)"
                                    R"("payout":"150","cashoutCount":1,"userId":7,"betId":41})"},
                  {"round.cashout", R"({"gameSlug":"crash","displayName":"Bo","multiplier":"2",)"
                                    R"("payout":"20","cashoutCount":2,"userId":8,"betId":42})"},
                  {"round.cashout", R"({"gameSlug":"crash","displayName":"Bot","multiplier":"3",)"
                                    R"("payout":"30","cashoutCount":3})"}},
                 {"cashout Me 1.50 150.0000 1", "own 41 1.50 150.0000", "cashout Bo 2 20.0000 2",
                  "cashout Bot 3 30.0000 3"}},
        EventRow{
            "a peer who calls themselves You is not the player",
            {{"round.cashout",
              R"({"gameSlug":"crash","displayName":"You","multiplier":"1.50","payout":"3","cashoutCount":2})"}},
            {"cashout You 1.50 3.0000 2"}},
        EventRow{
            "personal pushes for another user or for nobody are ignored",
            {{"round.settled", R"({"roundId":9,"gameSlug":"crash","userId":8,"balance":"1","betCount":1,)"
                               R"("bets":[{"betId":60,"multiplier":"9","payout":"90","won":true}]})"},
             {"balance.changed", R"({"userId":8,"balance":"1"})"},
             {"balance.changed", R"({"userId":7,"balance":"33"})"},
             {"balance.changed", R"({"balance":"34"})"}},
            {"balance 33.0000"}},
        EventRow{"a move in another currency's account is not the pill's",
                 {{"balance.changed", R"({"userId":7,"balance":"5","currency":"USD"})"},
                  {"balance.changed", R"({"userId":7,"balance":"6","currency":"INR"})"}},
                 {"balance 6.0000"}}),
    TestNames::From(&EventRow::Why));

// Follows one round from open to settlement and checks that the fairness fields survive on both
// records. The open has only the seed hash; the server seed arrives with the settlement.
TEST(CrashFeedRecords, OpenCarriesCountdownStakesAndFairnessSettlementItsSeeds)
{
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Push("round.open", Open(12, R"(,"fairness":{"seedHash":"ab12","chainId":3,"chainIndex":41})"));
    world.Push("round.settled",
               R"({"roundId":12,"gameSlug":"crash","betCount":1,)"
               R"("fairness":{"serverSeed":"ff00","seedHash":"ab12","chainId":3,"chainIndex":41}})");
    // Stops here if the open was not raised, since the next line indexes the list.
    ASSERT_EQ(journal.Opens.size(), 1U);
    const RoundOpen& open = journal.Opens[0];
    // The clock has not moved, so the whole locksInMs lies between the two times.
    EXPECT_EQ(open.LockAtUnixMs - open.ServerNowUnixMs, 5000);
    // The payload says "1" and "100"; stakes are brought to four places like the other amounts.
    EXPECT_EQ(open.MinStake, std::optional<std::string>("1.0000"));
    EXPECT_EQ(open.MaxStake, std::optional<std::string>("100.0000"));
    EXPECT_EQ(open.SeedHash, std::optional<std::string>("ab12"));
    EXPECT_EQ(open.ChainId, 3);
    EXPECT_EQ(open.ChainIndex, 41);
    ASSERT_EQ(journal.Settlements.size(), 1U);
    EXPECT_EQ(journal.Settlements[0].ServerSeed, std::optional<std::string>("ff00"));
    EXPECT_EQ(journal.Settlements[0].ChainIndex, 41);
}

// The clock: each step pushes an open whose "at" is the device time plus a sample offset, after
// advancing the manual clock; the feed's offset afterwards is what the row expects.
struct ClockStep
{
    // How far the manual clock moves before the sample is pushed, which ages the sample the feed
    // already holds.
    int64_t AdvanceMs;
    // Server time minus device time, as the pushed "at" states it.
    int64_t SampleMs;
    // What the feed adds to device time once it has weighed the sample.
    int64_t OffsetMs;
};

// The feed must pick one offset from samples that disagree. A message delayed in transit makes the
// server look further behind, so the largest sample is the closest to the truth, until it grows
// too old or the server's clock has plainly jumped.
TEST(CrashFeedClock, KeepsTheLargestRecentSampleFollowsJumpsAndRenewsAfterAMinute)
{
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    feed.Subscribe();
    EXPECT_EQ(feed.ServerNowUnixMs(), CrashTest::DeviceNowMs(world)) << "device time until a sample";
    // The steps run on one feed and build on each other: the 700 kept by the third is what the
    // fourth replaces 70 s later, and the last falls 40,300 ms below the 300 then held, past the
    // 30 s limit.
    const std::vector<ClockStep> steps = {
        {0, 500, 500},         // the first sample anchors
        {10'000, 300, 500},    // a smaller, recent sample is slower in transit: kept out
        {0, 700, 700},         // a larger one replaces it
        {70'000, 300, 300},    // the kept sample is over a minute old
        {0, -40'000, -40'000}, // a jump of over 30 s is followed at once
    };
    // Each step opens a new round, because a repeated open of the same round is announced only
    // once.
    int64_t round = 1;
    for (const ClockStep& step : steps) {
        // The clock moves first, so the sample is stated relative to the time at which it is
        // pushed.
        world.Loop.Advance(step.AdvanceMs);
        world.Push("round.open",
                   Open(round++, R"(,"at":")" + CrashTest::ServerIso(world, step.SampleMs) + "\""));
        EXPECT_EQ(feed.ServerNowUnixMs() - CrashTest::DeviceNowMs(world), step.OffsetMs)
            << "after a sample of " << step.SampleMs;
    }
}

// A feed on a clock of its own, a day ahead of the platform's and moved without it: its server
// time and the age of its sample follow that clock alone.
TEST(CrashFeedClock, RunsOnTheClockItIsHandedNotThePlatformOne)
{
    FeedWorld world;
    // A day apart, the two clocks cannot be confused: a feed reading the platform's would miss the
    // expected time by 24 hours.
    Platform::ManualClock handed(world.Loop.Clock().UtcNow() + Platform::TimeSpan::FromHours(24));
    CrashFeed feed(world.Api, world.Socket, &handed);
    feed.Subscribe();
    const auto handedNowMs = [&handed] { return handed.UtcNow().ToUnixMilliseconds(); };
    EXPECT_EQ(feed.ServerNowUnixMs(), handedNowMs()) << "device time is the handed clock's";
    handed.Advance(1234);
    EXPECT_EQ(feed.ServerNowUnixMs(), handedNowMs());

    // The server is 500 ms ahead of the handed clock; the platform clock moving past the sample's
    // minute of life does not age it, the handed clock moving does.
    const auto serverAt = [&](int64_t aheadMs) {
        // Reads the handed clock at each call, so the offset is right after every advance.
        // CrashTest::ServerIso would not do here, as it goes by the world's clock.
        return (handed.UtcNow() + Platform::TimeSpan::FromMilliseconds(aheadMs)).ToIsoString();
    };
    world.Push("round.open", Open(1, R"(,"at":")" + serverAt(500) + "\""));
    EXPECT_EQ(feed.ServerNowUnixMs() - handedNowMs(), 500);
    // Moves only the platform's clock by 70 s. On the handed clock the 500 sample has not aged at
    // all, so the 300 that follows must lose to it.
    world.Loop.Advance(70'000);
    world.Push("round.open", Open(2, R"(,"at":")" + serverAt(300) + "\""));
    EXPECT_EQ(feed.ServerNowUnixMs() - handedNowMs(), 500)
        << "a smaller sample within the minute is kept out";
    // Now the handed clock moves 70 s, the kept sample is over a minute old, and the same 300
    // takes its place.
    handed.Advance(70'000);
    world.Push("round.open", Open(3, R"(,"at":")" + serverAt(300) + "\""));
    EXPECT_EQ(feed.ServerNowUnixMs() - handedNowMs(), 300)
        << "renewed once the handed clock passed the minute";
}

// The channel stamps a countdown's receipt on the platform's clock; a feed whose clock has run a
// minute and a half further counts the countdown whole from when it hears it.
TEST(CrashFeedClock, CountsACountdownFromReceiptOnItsOwnClock)
{
    FeedWorld world;
    Platform::ManualClock handed;
    // Puts 90,000 ms on the feed's clock alone. Were that taken for time elapsed since receipt, it
    // would swallow both the 5000 ms and the 800 ms countdown.
    handed.Advance(90'000);
    CrashFeed feed(world.Api, world.Socket, &handed);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();

    // Without absolute times in this open, the lock time can only come from the countdown.
    world.Push("round.open", Open(1));
    ASSERT_EQ(journal.Opens.size(), 1U);
    EXPECT_EQ(journal.Opens[0].LockAtUnixMs - journal.Opens[0].ServerNowUnixMs, 5000)
        << "the lock countdown has all its time";
    world.Push("round.locked", R"({"roundId":1,"gameSlug":"crash","drawsInMs":800})");
    ASSERT_EQ(journal.Locks.size(), 1U);
    EXPECT_EQ(journal.Locks[0].DrawsAtUnixMs - journal.Locks[0].ServerNowUnixMs, 800)
        << "the draw countdown has all its time";
}

// Where the curve starts after a lock, as an offset from the lock time (or from the moment the
// lock is heard when the lock time is unknown).
struct LockRow
{
    const char* Why;
    // Whether the feed heard the round's open, and with it the lock time, before the lock.
    bool OpenSeen;
    // Lock-to-draw span announced by absolute times; 0: only a countdown of DrawsInMs.
    int64_t SpanMs;
    // The countdown sent with every lock; it decides the draw time only when no span is given.
    int64_t DrawsInMs;
    // Expected wait before the curve starts: the pause, 2000 ms by default, or the time until the
    // draw if that is shorter.
    int64_t CurveAfterMs;
};

class CrashFeedLock : public ::testing::TestWithParam<LockRow>
{
};

// Takes one round to its lock and reads where the curve starts. In the first row the round locks
// at T + 5000 and draws 1500 ms later; 1500 is less than the 2000 ms pause, so the curve starts at
// T + 6500. With a span of 8000 the pause wins and it starts at T + 7000.
TEST_P(CrashFeedLock, StartsTheCurveAfterTheShorterOfThePauseAndTheSpan)
{
    const LockRow& row = GetParam();
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // Taken before the clock advances, as the same sum afterwards would lie 5000 ms too late.
    const int64_t lockAt = CrashTest::DeviceNowMs(world) + 5000;
    if (row.OpenSeen)
        world.Push("round.open", R"({"roundId":4,"gameSlug":"crash","locksAt":")" +
                                     CrashTest::ServerIso(world, 5000) + R"(","locksInMs":5000})");
    // Brings the clock to the lock time, so the lock is heard just when the open said it would
    // come.
    world.Loop.Advance(5000);
    std::string lock = R"({"roundId":4,"gameSlug":"crash","drawsInMs":)" + std::to_string(row.DrawsInMs);
    // The drawsAt field is added only for rows with a span; the closing brace follows at the push,
    // so the JSON is whole either way.
    if (row.SpanMs > 0) lock += R"(,"drawsAt":")" + CrashTest::ServerIso(world, row.SpanMs) + "\"";
    world.Push("round.locked", lock + "}");
    ASSERT_EQ(journal.Locks.size(), 1U);
    const RoundLocked& locked = journal.Locks[0];
    // An open that was heard fixes the lock time in advance; otherwise the only reference is the
    // server time stamped on the lock record.
    const int64_t base = row.OpenSeen ? lockAt : locked.ServerNowUnixMs;
    EXPECT_EQ(locked.CurveStartsAtUnixMs - base, row.CurveAfterMs) << row.Why;
    // With no absolute draw time, the draw is the moment of the lock plus its countdown.
    if (row.SpanMs == 0) {
        EXPECT_EQ(locked.DrawsAtUnixMs, locked.ServerNowUnixMs + row.DrawsInMs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashFeedLock,
    ::testing::Values(LockRow{"a span shorter than the pause wins", true, 1500, 1500, 1500},
                      LockRow{"a long span keeps the default pause", true, 8000, 8000, 2000},
                      LockRow{"an unseen open counts from the moment of the lock", false, 0, 5000, 2000},
                      LockRow{"a short countdown without times caps the pause", false, 0, 600, 600}),
    TestNames::From(&LockRow::Why));

// The pause measured at a draw is used from the next lock on.
struct MeasureRow
{
    const char* Why;
    // Time from lock to draw in the first round, sent as absolute times.
    int64_t SpanMs;
    // Length of the curve as the draw reports it; span less curve is the candidate for the pause.
    int64_t CurveMs;
    // Pause expected at the second round's lock; 2000, the default, means the candidate was turned
    // down.
    int64_t NextPauseMs;
};

class CrashFeedPreCurve : public ::testing::TestWithParam<MeasureRow>
{
};

// The first round supplies the measurement and the second shows whether it was taken up. The clock
// stands still throughout, so the candidate comes from the announced span and curveMs, not from
// when the draw arrives.
TEST_P(CrashFeedPreCurve, IsMeasuredFromTheDrawAndKeptWithinBounds)
{
    const MeasureRow& row = GetParam();
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // Opens a round that locks at the current moment and locks it with a draw the given span
    // later, so the span is exactly the distance between the two announced times.
    auto lockRound = [&](int64_t id, int64_t span) {
        world.Push("round.open", R"({"roundId":)" + std::to_string(id) +
                                     R"(,"gameSlug":"crash","locksAt":")" + CrashTest::ServerIso(world, 0) +
                                     R"(","locksInMs":0})");
        world.Push("round.locked", R"({"roundId":)" + std::to_string(id) +
                                       R"(,"gameSlug":"crash","drawsAt":")" +
                                       CrashTest::ServerIso(world, span) + R"("})");
    };
    lockRound(1, row.SpanMs);
    world.Push("round.drawn", R"({"roundId":1,"gameSlug":"crash","outcome":{"multiplier":"1.8","curveMs":)" +
                                  std::to_string(row.CurveMs) + "}}");
    // The shorter of pause and span decides the start, so this span must exceed any pause the
    // table expects; 60 s keeps it from capping the result.
    lockRound(2, 60'000);
    ASSERT_EQ(journal.Locks.size(), 2U);
    const RoundLocked& next = journal.Locks[1];
    // The draw time less its 60 s span gives back the lock time, from which the pause is counted.
    EXPECT_EQ(next.CurveStartsAtUnixMs - (next.DrawsAtUnixMs - 60'000), row.NextPauseMs) << row.Why;
}

// The candidates are 4800 - 3000 = 1800, which is kept, 4800 - 20,000 = -15,200 and 15,000 - 3000
// = 12,000, which both fall outside the bounds and leave the default in force.
INSTANTIATE_TEST_SUITE_P(Table, CrashFeedPreCurve,
                         ::testing::Values(MeasureRow{"span less curve becomes the pause", 4800, 3000, 1800},
                                           MeasureRow{"a negative candidate is ignored", 4800, 20'000, 2000},
                                           MeasureRow{"a candidate over ten seconds is ignored", 15'000, 3000,
                                                      2000}),
                         TestNames::From(&MeasureRow::Why));

// CodeOf turns any failure into a short code. Kinds that crash does not tell apart, a null pointer
// and exceptions that are not from the API all become internal_error, so a caller gets a code in
// each of these cases.
TEST(CrashFeedCodes, NarrowTheKindsTheCrashWay)
{
    auto code = [](Net::ApiErrorCode kind, std::string wire) {
        // The empty wire text in most calls shows that the code can come from the kind alone.
        return CrashFeed::CodeOf(std::make_exception_ptr(Net::ApiException(kind, std::move(wire), "m")));
    };
    EXPECT_EQ(code(Net::ApiErrorCode::InsufficientFunds, "insufficient_funds"), "insufficient_funds");
    EXPECT_EQ(code(Net::ApiErrorCode::Timeout, ""), "timeout");
    EXPECT_EQ(code(Net::ApiErrorCode::RateLimited, ""), "rate_limited");
    EXPECT_EQ(code(Net::ApiErrorCode::DuplicateSettlement, ""), "internal_error");
    EXPECT_EQ(code(Net::ApiErrorCode::NoMethod, ""), "internal_error");
    EXPECT_EQ(CrashFeed::CodeOf(nullptr), "internal_error");
    EXPECT_EQ(CrashFeed::CodeOf(std::make_exception_ptr(std::runtime_error("x"))), "internal_error");
}

} // namespace
} // namespace Casino::Games::Crash
