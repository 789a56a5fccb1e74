/*
 * Drives the live shared-round feed through a fake socket and transport and checks what reaches a
 * screen. A recorder subscribes to the feed's events and turns them into short text lines, which
 * the tables compare with the expected ones. Pushed events are filtered by game, player and
 * account, repeats are dropped, and settlements need a known round and bet. The bet and fetch
 * tests queue HTTP replies first, make the call and run the loop until idle, because replies are
 * delivered there.
 */
#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FairnessRecords.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::SharedRounds {
namespace {

using Platform::Net::HttpResult;
using Rounds::Testing::FeedWorld;

// The slug serves two ends: it picks the pushed events the feed accepts and forms the request
// path, as in /games/dragon_tiger/bet.
constexpr SharedFeedRules kRules{"dragon_tiger", true, true};

// Every event the feed raised, as short lines, in order.
struct Heard
{
    std::vector<std::string> Lines;
    // Declared after Lines and so destroyed before it. The tests create the recorder after the
    // feed, so the hooks also go before the feed does.
    std::vector<Platform::Subscription> Hooks;

    explicit Heard(ISharedRoundFeed& feed)
    {
        // The handlers copy this small function, and with it the this pointer, so they all append
        // to the same Lines. The recorder must therefore not be copied or moved once built.
        const auto note = [this](std::string line) { Lines.push_back(std::move(line)); };
        Hooks.push_back(feed.RoundOpened().Subscribe(
            [note](const Models::RoundOpenEvent& e) { note("open " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.RoundLocked().Subscribe(
            [note](const Models::RoundLockedEvent& e) { note("locked " + std::to_string(e.RoundId)); }));
        // An outcome without a readable result is written as "-", so it still leaves a line to
        // compare.
        Hooks.push_back(feed.RoundDrawn().Subscribe([note](const Models::RoundDrawnEvent& e) {
            note("drawn " + e.Outcome["result"].AsString("-"));
        }));
        // Personal and public settlements get different words, so a settlement relayed on the
        // wrong event shows up as a mismatch.
        Hooks.push_back(feed.RoundSettled().Subscribe(
            [note](const Models::RoundSettledEvent& e) { note("mine " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.PublicRoundSettled().Subscribe(
            [note](const Models::RoundSettledEvent& e) { note("public " + std::to_string(e.RoundId)); }));
        // Writes name, stake, bet count and round, as in "bet Meera 25.0000 3 #4". The player's
        // own bet arrives without a name, which leaves two spaces after "bet", and ends in " own".
        Hooks.push_back(feed.PeerBetPlaced().Subscribe([note](const PeerBet& b) {
            note("bet " + b.DisplayName + " " + b.Stake.ToWire() + " " + std::to_string(b.BetCount) + " #" +
                 std::to_string(b.RoundId) + (b.Own ? " own" : ""));
        }));
        // The amount is used only when it is known; otherwise the line says so, and an unreadable
        // balance cannot pass for a zero one.
        Hooks.push_back(feed.BalanceChanged().Subscribe([note](const Models::BalanceChangedEvent& e) {
            note("balance " + (e.BalanceKnown ? e.Balance.ToWire() : std::string("unknown")));
        }));
        // Reads the round without checking for one, so a subscription answer that reaches this
        // recorder must carry a round.
        Hooks.push_back(feed.Resynced().Subscribe(
            [note](const Models::SubscribeAck& a) { note("resynced " + std::to_string(a.Round->RoundId)); }));
    }
};

struct RelayRow
{
    const char* Why;
    const char* Event;
    const char* Payload;
    // The exact lines in order; an empty list means the event must be held back.
    std::vector<std::string> Heard;
};

class CardFeedRelay : public ::testing::TestWithParam<RelayRow>
{
};

TEST_P(CardFeedRelay, RaisesOnlyItsOwnGamesEvents)
{
    const RelayRow& row = GetParam();
    FeedWorld world;
    // Makes user 7 the player, which is what the userId values in the payloads are measured
    // against.
    world.SignIn(7);
    LiveSharedRoundFeed feed(kRules, world.Context());
    // Listens before the feed subscribes, so nothing raised from then on is missed.
    Heard heard(feed);
    feed.Subscribe();
    world.Push(row.Event, row.Payload);
    // Compared right after the push without running the loop: the feed relays an event while it is
    // being delivered.
    EXPECT_EQ(heard.Lines, row.Heard);
}

// Round events must match the slug exactly, including case. Balance events ignore the slug, so
// user 7's change from "crash" is heard, but they must name the player and not a different
// account: user 999, no user and USDT are all dropped. The drawn row also shows that a phase is
// relayed for a round whose opening was never seen, unlike a settlement.
INSTANTIATE_TEST_SUITE_P(
    Table, CardFeedRelay,
    ::testing::Values(
        RelayRow{
            "an open of this game", "round.open", R"({"roundId":4,"gameSlug":"dragon_tiger"})", {"open 4"}},
        RelayRow{"an open of another game never reaches the screen",
                 "round.open",
                 R"({"roundId":4,"gameSlug":"andar_bahar"})",
                 {}},
        RelayRow{"a slug that differs only in case is another game",
                 "round.locked",
                 R"({"roundId":4,"gameSlug":"Dragon_Tiger"})",
                 {}},
        RelayRow{"a drawn event carries its outcome",
                 "round.drawn",
                 R"({"roundId":4,"gameSlug":"dragon_tiger","outcome":{"result":"tie"}})",
                 {"drawn tie"}},
        RelayRow{"another user's settlement is not this player's",
                 "round.settled",
                 R"({"roundId":4,"gameSlug":"dragon_tiger","userId":8,"bets":[]})",
                 {}},
        RelayRow{"a peer bet copies its fields and its round",
                 "round.bet",
                 R"({"roundId":4,"gameSlug":"dragon_tiger","displayName":"Meera","stake":"25","betCount":3})",
                 {"bet Meera 25.0000 3 #4"}},
        RelayRow{
            "the player's own bet still counts but names nobody",
            "round.bet",
            R"({"roundId":4,"gameSlug":"dragon_tiger","userId":7,"displayName":"player1","stake":"100","betCount":5})",
            {"bet  100.0000 5 #4 own"}},
        RelayRow{
            "another player's bet with its user id is a peer's",
            "round.bet",
            R"({"roundId":4,"gameSlug":"dragon_tiger","userId":8,"displayName":"Meera","stake":"25","betCount":6})",
            {"bet Meera 25.0000 6 #4"}},
        RelayRow{"a balance change of any game is heard",
                 "balance.changed",
                 R"({"balance":"90","gameSlug":"crash","userId":7})",
                 {"balance 90.0000"}},
        RelayRow{"another player's balance is not the table's",
                 "balance.changed",
                 R"({"balance":"77777","currency":"INR","userId":999})",
                 {}},
        RelayRow{"a balance naming no player is nobody's",
                 "balance.changed",
                 R"({"balance":"44444","currency":"INR"})",
                 {}},
        RelayRow{"the player's other account is not the table's",
                 "balance.changed",
                 R"({"balance":"55555","currency":"USDT","userId":7})",
                 {}},
        RelayRow{"the player's own unreadable balance is passed on as unknown",
                 "balance.changed",
                 R"({"balance":"NaN","currency":"INR","userId":7})",
                 {"balance unknown"}}),
    TestNames::From(&RelayRow::Why));

// Round 4 was opened and the player's bet 41 placed on it; each row pushes a sequence of events.
struct TrustRow
{
    const char* Why;
    // Pairs of event name and payload, delivered in order. The name "snapshot" is special: its
    // payload is delivered as a subscription answer instead of a channel event.
    std::vector<std::pair<std::string, std::string>> Pushes;
    std::vector<std::string> Heard;
};

class CardFeedTrust : public ::testing::TestWithParam<TrustRow>
{
};

// Pushes a row's events at a feed that already knows round 4 and the player's bet 41, so what
// differs between rows is only what the pushes claim.
TEST_P(CardFeedTrust, RelaysKnownSettlementsAndEachPhaseOnce)
{
    const TrustRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    LiveSharedRoundFeed feed(kRules, world.Context());
    Heard heard(feed);
    feed.Subscribe();
    world.Push("round.open", R"({"roundId":4,"gameSlug":"dragon_tiger"})");
    // Queued before the bet is placed so that the transport has an answer ready. The betId in this
    // reply is how the feed learns that bet 41 is the player's.
    world.Transport->ReplyJson(200, R"({"betId":41,"roundId":4,"stake":"10","balance":"990"})");
    // No ack handler is passed; the feed still has to take note of the accepted bet.
    feed.PlaceBet("dragon", Models::Money::Parse("10"), 4, nullptr);
    // The reply is handled on the loop. Without this run bet 41 would still be unknown when the
    // rows push its settlement.
    world.Loop.RunUntilIdle();
    // Drops what the setup caused, such as "open 4", leaving only the lines of the row's own
    // pushes.
    heard.Lines.clear();
    for (const auto& [name, payload] : row.Pushes) {
        if (name == "snapshot")
            world.Snapshot(payload);
        else
            world.Push(name, payload);
    }
    EXPECT_EQ(heard.Lines, row.Heard) << row.Why;
}

// A settlement that passes both checks, as round 4 is open and bet 41 was placed on it. It also
// carries a balance, yet the rows expect just "mine 4": the feed raises no separate balance event
// for it.
constexpr const char* kMine = R"({"roundId":4,"gameSlug":"dragon_tiger","userId":7,"balance":"1010",)"
                              R"("bets":[{"betId":41,"stake":"10","payout":"20","won":true}]})";

// Round and bet are checked independently. Bet 41 is real but is refused under round 999999, and
// round 4 is real but is refused with bet 99. A public settlement names no bets and needs only a
// known round. In the row of repeated phases the late "round.open" is silent because the setup
// already opened round 4.
INSTANTIATE_TEST_SUITE_P(
    Table, CardFeedTrust,
    ::testing::Values(
        TrustRow{"a ghost round's settlement with a balance is not relayed",
                 {{"round.settled",
                   R"({"roundId":999999,"gameSlug":"dragon_tiger","userId":7,"balance":"3333.0000",)"
                   R"("bets":[{"betId":"bet_ghost","stake":"10","payout":"2500","won":true}]})"}},
                 {}},
        TrustRow{"a ghost round's settlement without a balance is not relayed",
                 {{"round.settled", R"({"roundId":999999,"gameSlug":"dragon_tiger","userId":7,)"
                                    R"("bets":[{"betId":41,"stake":"10","payout":"2500","won":true}]})"}},
                 {}},
        TrustRow{"a known round with a bet the player never placed is not relayed",
                 {{"round.settled", R"({"roundId":4,"gameSlug":"dragon_tiger","userId":7,"balance":"3333",)"
                                    R"("bets":[{"betId":99,"stake":"10","payout":"2500","won":true}]})"}},
                 {}},
        TrustRow{"a personal settlement with no bets shows nothing",
                 {{"round.settled", R"({"roundId":4,"gameSlug":"dragon_tiger","userId":7,"bets":[]})"}},
                 {}},
        TrustRow{"the player's own settlement is heard once, as the player's, however often it comes",
                 {{"round.settled", kMine}, {"round.settled", kMine}, {"round.settled", kMine}},
                 {"mine 4"}},
        TrustRow{"a public settlement is only public, once, and never of a ghost round",
                 {{"round.settled", R"({"roundId":999999,"gameSlug":"dragon_tiger"})"},
                  {"round.settled", R"({"roundId":4,"gameSlug":"dragon_tiger"})"},
                  {"round.settled", R"({"roundId":4,"gameSlug":"dragon_tiger"})"}},
                 {"public 4"}},
        TrustRow{"round events sent three times are heard once",
                 {{"round.locked", R"({"roundId":4,"gameSlug":"dragon_tiger"})"},
                  {"round.locked", R"({"roundId":4,"gameSlug":"dragon_tiger"})"},
                  {"round.locked", R"({"roundId":4,"gameSlug":"dragon_tiger"})"},
                  {"round.drawn", R"({"roundId":4,"gameSlug":"dragon_tiger","outcome":{"result":"tie"}})"},
                  {"round.drawn", R"({"roundId":4,"gameSlug":"dragon_tiger","outcome":{"result":"tie"}})"},
                  {"round.open", R"({"roundId":4,"gameSlug":"dragon_tiger"})"}},
                 {"locked 4", "drawn tie"}},
        TrustRow{
            "a peer's bet sent three times is one bet",
            {{"round.bet",
              R"({"roundId":4,"gameSlug":"dragon_tiger","displayName":"Meera","stake":"25","betCount":3})"},
             {"round.bet",
              R"({"roundId":4,"gameSlug":"dragon_tiger","displayName":"Meera","stake":"25","betCount":3})"},
             {"round.bet",
              R"({"roundId":4,"gameSlug":"dragon_tiger","displayName":"Meera","stake":"25","betCount":3})"}},
            {"bet Meera 25.0000 3 #4"}},
        TrustRow{
            "a round known from the subscription answer settles the player's bet",
            {{"snapshot", R"({"ok":true,"gameSlug":"dragon_tiger","round":{"roundId":4,"phase":"drawn"}})"},
             {"round.settled", kMine}},
            {"resynced 4", "mine 4"}}),
    TestNames::From(&TrustRow::Why));

// Subscription answers are filtered by slug just as pushed events are: the one for "andar_bahar"
// leaves no line, and the one for this game is reported with its round, 9.
TEST(CardFeed, AnAcceptedSubscriptionOfItsGameIsAResync)
{
    FeedWorld world;
    LiveSharedRoundFeed feed(kRules, world.Context());
    Heard heard(feed);
    feed.Subscribe();
    world.Snapshot(R"({"ok":true,"gameSlug":"andar_bahar","round":{"roundId":3,"phase":"open"}})");
    world.Snapshot(R"({"ok":true,"gameSlug":"dragon_tiger","round":{"roundId":9,"phase":"open"}})");
    EXPECT_EQ(heard.Lines, std::vector<std::string>{"resynced 9"});
}

TEST(CardFeed, SubscribingTwiceAttachesOnceAndUnsubscribingDetaches)
{
    FeedWorld world;
    LiveSharedRoundFeed feed(kRules, world.Context());
    Heard heard(feed);
    feed.Subscribe();
    // Were this second call to attach again, the single push below would be recorded twice.
    feed.Subscribe();
    EXPECT_TRUE(feed.Attached());
    world.Push("round.open", R"({"roundId":4,"gameSlug":"dragon_tiger"})");
    EXPECT_EQ(heard.Lines.size(), 1U) << "each channel event reaches the screen once";
    feed.Unsubscribe();
    // Lets any work left by the unsubscribe finish before the state is checked.
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(feed.Attached());
    // Uses a new round on purpose. Round 4 would be dropped as a repeat even by an attached feed,
    // so only an unseen round shows that the feed has let go.
    world.Push("round.open", R"({"roundId":5,"gameSlug":"dragon_tiger"})");
    EXPECT_EQ(heard.Lines.size(), 1U);
}

// Each call leaves out one client and supplies the other, so both checks are proved separately.
// The constructor itself throws, so a feed without a client never exists.
TEST(CardFeed, AMissingClientIsNamed)
{
    FeedWorld world;
    EXPECT_THROW(LiveSharedRoundFeed(kRules, FeedWorld::Context(nullptr, world.Socket)),
                 Platform::ArgumentNullException);
    EXPECT_THROW(LiveSharedRoundFeed(kRules, FeedWorld::Context(world.Api, nullptr)),
                 Platform::ArgumentNullException);
}

struct BetRow
{
    const char* Why;
    // The round sent with the bet; 0 stands for none.
    int64_t RoundId;
    int Status;
    const char* Reply;
    bool Ok;
    // The round the ack must name: the reply's if it has one, else the one sent, and 0 for a
    // refusal.
    int64_t AckRound;
    std::optional<std::string> Error;
    // The refusal's structured ceiling as the ack carries it ("" for none).
    const char* DetailMax = "";
};

class CardFeedBet : public ::testing::TestWithParam<BetRow>
{
};

// Places one bet per row and checks both ends of it: the request that went out and the single ack
// that came back.
TEST_P(CardFeedBet, SendsTheCodeAsAStringAndAcksOnce)
{
    const BetRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    LiveSharedRoundFeed feed(kRules, world.Context());
    world.Transport->ReplyJson(row.Status, row.Reply);
    // Collected in a list rather than a single slot, so a second ack for the same bet would be
    // noticed.
    std::vector<BetAck> acks;
    feed.PlaceBet("tiger_suit_h", Models::Money::Parse("25"), row.RoundId,
                  [&](const BetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();
    // Must hold before the lines below index the first ack.
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Ok, row.Ok);
    EXPECT_EQ(acks[0].RoundId, row.AckRound);
    EXPECT_EQ(acks[0].Error, row.Error);
    // An accepted bet, or a refusal without details, falls back to the default text here, so this
    // check can run for all rows.
    EXPECT_EQ(acks[0].Details["maxStake"].AsString(""), row.DetailMax);
    // Parsed rather than compared as text, so the order of the fields does not matter in this
    // test.
    const Net::JsonValue body = Net::JsonValue::Parse(world.Transport->Requests().at(0).Body);
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/games/dragon_tiger/bet"));
    EXPECT_EQ(body["selection"].AsString(""), "tiger_suit_h");
    EXPECT_EQ(body["stake"].AsString(""), "25.0000");
    // A bet without a round leaves the field out altogether instead of sending 0.
    EXPECT_EQ(body.Has("roundId"), row.RoundId > 0);
}

// In the first row 0 is sent and the reply says 12, so the ack says 12. In the second 12 is sent
// and the reply names no round, so 12 is kept. Both refusals send 12 yet ack 0, because no round
// took the bet; their wire code is passed on unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, CardFeedBet,
    ::testing::Values(BetRow{"the server's round acceptance names the round", 0, 200,
                             R"({"betId":31,"roundId":12,"balance":"75"})", true, 12, std::nullopt},
                      BetRow{"without an acceptance the round sent is kept", 12, 200,
                             R"({"betId":31,"balance":"75"})", true, 12, std::nullopt},
                      BetRow{"a refusal carries the wire code", 12, 409,
                             R"({"error":"round_closed","message":"Closed."})", false, 0, "round_closed"},
                      BetRow{"a refusal keeps its structured detail", 12, 400,
                             R"({"error":"stake_out_of_range","message":"At most 5,000.00.",)"
                             R"("details":{"maxStake":"5000.0000"}})",
                             false, 0, "stake_out_of_range", "5000.0000"}),
    TestNames::From(&BetRow::Why));

struct ReplyBalanceRow
{
    const char* Why;
    const char* Reply;
    // The ack's figure ("" for none) and what the feed then says of the balance.
    const char* AckBalance;
    // Balance events only. The ack's own figure is not repeated as an event, so a readable reply
    // expects an empty list.
    std::vector<std::string> Heard;
};

class CardFeedReplyBalance : public ::testing::TestWithParam<ReplyBalanceRow>
{
};

// A booked bet whose reply states no balance it can have leaves the figure unknown, not zero:
// the screens show it so and the feed reads the balance again.
TEST_P(CardFeedReplyBalance, AFigureNoBalanceCanBeIsUnknownUntilReadAgain)
{
    const ReplyBalanceRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    LiveSharedRoundFeed feed(kRules, world.Context());
    Heard heard(feed);
    world.Transport->ReplyJson(200, row.Reply);
    // Answers the balance read that follows an unusable figure. In the readable row no such read
    // is made and this reply stays unused.
    world.Transport->ReplyJson(200, R"({"balance":"990.0000","currency":"INR"})");
    std::optional<BetAck> ack;
    feed.PlaceBet("dragon", Models::Money::Parse("10"), 12, [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack.has_value());
    EXPECT_TRUE(ack->Ok);
    // A missing balance becomes an empty string so that it can be compared with the row's text.
    EXPECT_EQ(ack->Balance ? ack->Balance->ToWire() : std::string(), row.AckBalance);
    EXPECT_EQ(heard.Lines, row.Heard);
}

// The five unusable figures share one outcome: the bet is still accepted, the ack has no balance,
// the feed reports "unknown" at once and then 990.0000 from the second reply. A negative or
// twenty-digit amount is treated just like NaN, null or a missing field, even though it is made of
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, CardFeedReplyBalance,
    ::testing::Values(ReplyBalanceRow{"a readable figure is the ack's and nothing is read",
                                      R"({"betId":31,"roundId":12,"balance":"75"})",
                                      "75.0000",
                                      {}},
                      ReplyBalanceRow{"NaN",
                                      R"({"betId":31,"roundId":12,"balance":"NaN"})",
                                      "",
                                      {"balance unknown", "balance 990.0000"}},
                      ReplyBalanceRow{"null",
                                      R"({"betId":31,"roundId":12,"balance":null})",
                                      "",
                                      {"balance unknown", "balance 990.0000"}},
                      ReplyBalanceRow{"a dropped field",
                                      R"({"betId":31,"roundId":12})",
                                      "",
                                      {"balance unknown", "balance 990.0000"}},
                      ReplyBalanceRow{"below zero",
                                      R"({"betId":31,"roundId":12,"balance":"-1000.0000"})",
                                      "",
                                      {"balance unknown", "balance 990.0000"}},
                      ReplyBalanceRow{"twenty digits",
                                      R"({"betId":31,"roundId":12,"balance":"12345678901234567890"})",
                                      "",
                                      {"balance unknown", "balance 990.0000"}}),
    TestNames::From(&ReplyBalanceRow::Why));

// Round 0 is answered inside the call, which is why the loop is not run before the count is
// checked. A caller must be ready for its handler to run before the fetch returns.
TEST(CardFeed, FairnessForNoRoundAnswersNoneWithoutARequest)
{
    FeedWorld world;
    LiveSharedRoundFeed feed(kRules, world.Context());
    int answers = 0;
    feed.FetchRoundFairness(0, [&](const std::optional<Models::RoundFairness>& r) {
        ++answers;
        EXPECT_FALSE(r.has_value());
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(world.Transport->Count(), 0U);
}

TEST(CardFeed, AFailedFairnessReadAnswersNone)
{
    FeedWorld world;
    LiveSharedRoundFeed feed(kRules, world.Context());
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    std::vector<bool> answers;
    feed.FetchRoundFairness(
        5, [&](const std::optional<Models::RoundFairness>& r) { answers.push_back(r.has_value()); });
    world.Loop.RunUntilIdle();
    // Comparing the whole list checks two things: the handler ran exactly once, and it was given
    // no record. A failed read therefore still answers instead of leaving the caller waiting.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/games/dragon_tiger/rounds/5/fairness"));
}

TEST(CardFeed, TheLastOutcomeSkipsOpenBetsAndNullOutcomes)
{
    FeedWorld world;
    world.SignIn(7);
    LiveSharedRoundFeed feed(kRules, world.Context());
    // The rows are tried in the order given. Bet 3 has an outcome but is still open, bet 2 is
    // settled but its outcome is null, so bet 1 is the first usable row and gives "dragon".
    world.Transport->ReplyJson(200, R"({"bets":[
        {"betId":3,"status":"open","outcome":{"result":"tiger"}},
        {"betId":2,"status":"won","outcome":null},
        {"betId":1,"status":"lost","outcome":{"result":"dragon"}}]})");
    std::vector<std::string> outcomes;
    feed.FetchLastOutcome([&](const Net::JsonValue& o) { outcomes.push_back(o["result"].AsString("")); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(outcomes, std::vector<std::string>{"dragon"});
    // Several rows are requested because the first ones may be unusable, as they are here.
    EXPECT_NE(world.Transport->Requests().at(0).Url.find("limit=10"), std::string::npos);
}

TEST(CardFeed, AnAnswerAfterTheFeedIsGoneReachesNobody)
{
    FeedWorld world;
    world.SignIn(7);
    // Held by pointer so that the feed can be destroyed in the middle of the test, while its
    // request is still waiting.
    auto feed = std::make_unique<LiveSharedRoundFeed>(kRules, world.Context());
    // From here requests stay unanswered until they are released by index.
    world.Transport->Hold();
    int acks = 0;
    feed->PlaceBet("dragon", Models::Money::Parse("10"), 3, [&](const BetAck&) { ++acks; });
    // Gets the bet request out to the transport before the feed goes away; the release below needs
    // a held request at index 0.
    world.Loop.RunUntilIdle();
    feed.reset();
    // A normal acceptance, so the missing ack can only be due to the feed being gone and not to a
    // refused bet.
    world.Transport->Release(0, HttpResult::Answered(200, R"({"betId":1,"roundId":3,"balance":"1"})"));
    // Delivers the late reply. The handler must not run, although it was never withdrawn by the
    // caller.
    world.Loop.RunUntilIdle();
    EXPECT_EQ(acks, 0);
}

} // namespace
} // namespace Casino::Games::SharedRounds
