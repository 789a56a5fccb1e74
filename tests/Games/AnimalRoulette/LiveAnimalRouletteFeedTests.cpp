/*
 * Feeds hand-written socket pushes, subscription answers and demo history pages to a live animal
 * roulette feed and compares what it raises with rows of expected text. On the socket side a
 * journal hooks the feed's events and writes them as lines in arrival order, so one vector
 * comparison checks values, order and the absence of extra events. On the demo side a fake history
 * router is installed, the loop runs until idle, and the settlement handed to the callback is
 * examined. The journal must be hooked before the pushes come. The demo routing outlives a single
 * test, so the tests that install a router reset it afterwards.
 */
#include "Games/AnimalRoulette/LiveAnimalRouletteFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::AnimalRoulette {
namespace {

using Rounds::MyRoundResult;
using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

std::string Text(const std::optional<std::string>& text)
{
    return text.value_or("<none>");
}

// Everything the feed raised of its own and of the round, as short lines in order.
struct AnimalJournal
{
    std::vector<std::string> Lines;
    // The callbacks capture the journal's address, so a journal must stay where it is once Attach
    // has run.
    std::vector<Platform::Subscription> Hooks;

    // MyResult and BalanceMoved are not hooked here, so those events leave no line in the journal.
    void Attach(IAnimalRouletteFeed& feed)
    {
        Hooks.push_back(feed.Drawn().Subscribe([this](const AnimalOutcome& o) {
            Lines.push_back("drawn " + std::to_string(o.Position) + " " + Text(o.Animal) + " " +
                            Text(o.Group));
        }));
        Hooks.push_back(feed.PeerBet().Subscribe([this](const AnimalPeerBet& b) {
            Lines.push_back("peer " + b.DisplayName + " " + b.Stake + " " + std::to_string(b.BetCount));
        }));
        Hooks.push_back(feed.TableSnapshot().Subscribe([this](const AnimalTableSnapshot& s) {
            // The count after the round id is the snapshot's own figure, not the length of the
            // list that follows. An unnamed bet of 2 adds " :2.0000:0".
            std::string line = "snapshot " + std::to_string(s.RoundId) + " " + std::to_string(s.BetCount);
            for (const AnimalPeerBet& b : s.Bets)
                line += " " + b.DisplayName + ":" + b.Stake + ":" + std::to_string(b.BetCount);
            Lines.push_back(line);
        }));
        Hooks.push_back(feed.Opened().Subscribe(
            [this](const Rounds::RoundOpened& e) { Lines.push_back("open " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) {
            Lines.push_back("locked " + std::to_string(e.RoundId));
        }));
        Hooks.push_back(feed.SettledEvent().Subscribe([this](const Rounds::RoundSettled& e) {
            Lines.push_back("settled " + std::to_string(e.RoundId));
        }));
    }
};

// Member order matters: the base supplies Api and Socket before Feed is built on them, and Journal
// is destroyed before the Feed it listens to.
struct AnimalFeedWorld : FeedWorld
{
    LiveAnimalRouletteFeed Feed{Api, Socket};
    AnimalJournal Journal;

    AnimalFeedWorld()
    {
        // Hooks come first so that nothing raised during wiring is missed, then the lines are
        // cleared so that a test sees the results of its own pushes alone.
        Journal.Attach(Feed);
        Feed.AttachSocial();
        Feed.Subscribe();
        Journal.Lines.clear();
    }
};

struct OutcomeRow
{
    const char* Why;
    // Raw JSON placed unquoted as the outcome's value, which lets a row send an object or a bare
    // null.
    std::string Drawn;
    std::vector<std::string> Raised;
};

class AnimalOutcomes : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(AnimalOutcomes, AreReadAsSentWithoutCheckingTheRing)
{
    const OutcomeRow& row = GetParam();
    AnimalFeedWorld world;
    world.Push("round.drawn", R"({"roundId":7,"gameSlug":"animal_roulette","outcome":)" + row.Drawn + "}");
    EXPECT_EQ(world.Journal.Lines, row.Raised);
}

// The feed passes on what it can read and does not correct it: position 0 with tiger and birds
// stays so. A missing position becomes -1, which keeps it distinct from the real position 0, and
// the text "12" is read as 12. An animal sent as an object, like an absent group, becomes no
// value, but the draw is still raised. A null outcome is the one case here with no draw at all.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimalOutcomes,
    ::testing::Values(OutcomeRow{"a whole outcome",
                                 R"({"position":30,"animal":"lion","group":"hunters"})",
                                 {"drawn 30 lion hunters"}},
                      OutcomeRow{"no position reads -1", R"({"animal":"lion"})", {"drawn -1 lion <none>"}},
                      OutcomeRow{"fields that disagree with the ring are kept",
                                 R"({"position":0,"animal":"tiger","group":"birds"})",
                                 {"drawn 0 tiger birds"}},
                      OutcomeRow{"a position as text still reads",
                                 R"({"position":"12","animal":"deer","group":"grazers"})",
                                 {"drawn 12 deer grazers"}},
                      OutcomeRow{"a key that is an object reads none",
                                 R"({"position":4,"animal":{"k":1}})",
                                 {"drawn 4 <none> <none>"}},
                      OutcomeRow{"a JSON null outcome raises nothing", "null", {}}),
    TestNames::From(&OutcomeRow::Why));

TEST(AnimalFeedOutcome, NobodyListeningToDrawnIsNoFault)
{
    // A plain FeedWorld is used because AnimalFeedWorld would hook a listener to Drawn. Reading
    // round 7 back afterwards shows that the push was still processed.
    FeedWorld world;
    LiveAnimalRouletteFeed feed(world.Api, world.Socket);
    feed.Subscribe();
    world.Push("round.drawn", R"({"roundId":7,"gameSlug":"animal_roulette","outcome":{"position":3}})");
    EXPECT_EQ(feed.CurrentRoundId(), 7);
}

struct TableRow
{
    const char* Why;
    const char* Event; // "bet" for a round.bet push, else a subscription answer
    std::string Payload;
    std::vector<std::string> Raised;
};

class AnimalTable : public ::testing::TestWithParam<TableRow>
{
};

TEST_P(AnimalTable, ReportsTheOtherPlayersOfThisGameOnly)
{
    const TableRow& row = GetParam();
    AnimalFeedWorld world;
    // Round 9 is made current first, so that the row with round 3 really tests a bet from an older
    // round. The line this raises is then cleared.
    world.Push("round.open", R"({"roundId":9,"gameSlug":"animal_roulette","locksInMs":5000})");
    world.Journal.Lines.clear();
    // The string_view makes this a comparison of text; comparing the two char pointers directly
    // would compare addresses.
    if (std::string_view(row.Event) == "bet")
        world.Push("round.bet", row.Payload);
    else
        world.Snapshot(row.Payload);
    EXPECT_EQ(world.Journal.Lines, row.Raised);
}

// The expected vectors fix the order as well as the content: the snapshot line precedes the locked
// line, and for a settled round the draw sits between snapshot and settlement. Stakes are brought
// to four decimals, so "25" becomes 25.0000. In the first snapshot betCount is 3 although two bets
// are listed, and those bets carry no count of their own, so they read 0. A refused answer or
// another slug yields an empty vector, not a snapshot of round 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimalTable,
    ::testing::Values(
        TableRow{
            "a peer bet in wire form",
            "bet",
            R"({"roundId":9,"gameSlug":"animal_roulette","displayName":"Asha","stake":"25","betCount":4})",
            {"peer Asha 25.0000 4"}},
        TableRow{
            "a peer bet of an older round still counts",
            "bet",
            R"({"roundId":3,"gameSlug":"animal_roulette","displayName":"Ravi","stake":"5.5","betCount":2})",
            {"peer Ravi 5.5000 2"}},
        TableRow{"an unnamed peer bet is passed on",
                 "bet",
                 R"({"roundId":9,"gameSlug":"animal_roulette","stake":"1","betCount":5})",
                 {"peer  1.0000 5"}},
        TableRow{"a peer bet of another game is dropped",
                 "bet",
                 R"({"roundId":9,"gameSlug":"car_roulette","displayName":"Asha","stake":"25","betCount":4})",
                 {}},
        TableRow{
            "a snapshot comes before the phase it carries",
            "ack",
            R"({"ok":true,"gameSlug":"animal_roulette","betCount":3,"bets":[{"displayName":"Asha","stake":"10"},)"
            R"({"displayName":"","stake":"2"}],"round":{"roundId":9,"phase":"locked","drawsInMs":800}})",
            {"snapshot 9 3 Asha:10.0000:0 :2.0000:0", "locked 9"}},
        TableRow{
            "a snapshot of a settled round comes before the draw and the settlement",
            "ack",
            R"({"ok":true,"gameSlug":"animal_roulette","betCount":1,"round":{"roundId":9,"phase":"settled",)"
            R"("outcome":{"position":5,"animal":"wolf","group":"hunters"}}})",
            {"snapshot 9 1", "drawn 5 wolf hunters", "settled 9"}},
        TableRow{"an answer without a round snapshots round 0",
                 "ack",
                 R"({"ok":true,"gameSlug":"animal_roulette","betCount":2})",
                 {"snapshot 0 2"}},
        TableRow{"a refused answer raises nothing",
                 "ack",
                 R"({"ok":false,"gameSlug":"animal_roulette","error":"game_unavailable"})",
                 {}},
        TableRow{"another game's answer raises nothing",
                 "ack",
                 R"({"ok":true,"gameSlug":"car_roulette","betCount":2,"round":{"roundId":9,"phase":"open"}})",
                 {}}),
    TestNames::From(&TableRow::Why));

TEST(AnimalFeedSocial, AttachesOnceAndDetachesOnlyWhatItAttached)
{
    FeedWorld world;
    LiveAnimalRouletteFeed feed(world.Api, world.Socket);
    AnimalJournal journal;
    journal.Attach(feed);
    // Detaching first checks that the call is harmless when nothing is hooked yet.
    feed.DetachSocial();
    EXPECT_FALSE(feed.SocialAttached()) << "a detach without an attach does nothing";
    feed.AttachSocial();
    // The second attach must not add a second hook, or the one push below would leave two peer
    // lines.
    feed.AttachSocial();
    EXPECT_TRUE(feed.SocialAttached());
    const std::string bet =
        R"({"roundId":9,"gameSlug":"animal_roulette","displayName":"Asha","stake":"1","betCount":1})";
    // Subscribe is not called in this test, so the peer bet arrives through the social hook alone.
    world.Push("round.bet", bet);
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"peer Asha 1.0000 1"}) << "hooked once, raised once";
    feed.DetachSocial();
    world.Push("round.bet", bet);
    EXPECT_EQ(journal.Lines.size(), 1U);
    EXPECT_FALSE(feed.SocialAttached());
}

TEST(AnimalFeedSocial, SlugIsMineByOrdinalEquality)
{
    EXPECT_TRUE(LiveAnimalRouletteFeed::Mine("animal_roulette"));
    EXPECT_FALSE(LiveAnimalRouletteFeed::Mine("Animal_roulette"));
    EXPECT_FALSE(LiveAnimalRouletteFeed::Mine(""));
}

// Bets 9, 8, 7, 3 and 2 can settle round 41. Bet 7 has no round id, bet 6 is still open, bet 5
// belongs to round 40 and bet 4 has an unknown status. Bets 3 and 2 test selections that are not
// text.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"29","multiplier":"2.90","status":"won","selection":"grazers"},
  {"betId":8,"roundId":41,"stake":"10.00005","status":"void","selection":"rabbit"},
  {"betId":7,"stake":"5","payout":"0","status":"lost","selection":"tiger"},
  {"betId":6,"roundId":41,"stake":"10","status":"open","selection":"fox"},
  {"betId":5,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":"wolf"},
  {"betId":4,"roundId":41,"stake":"1","status":"unknown","selection":"lion"},
  {"betId":3,"roundId":41,"stake":"2","status":"lost","selection":{"animal":"deer"}},
  {"betId":2,"roundId":41,"stake":"2","status":"lost","selection":7}]})";

struct DemoRow
{
    const char* Why;
    const char* DemoSlug;
    int64_t Round;
    // No value stands for a read that fails, which differs from a page that holds no matching bet.
    std::optional<std::string> Page;
    // "<id> <selection> <stake> <multiplier> <payout> <won>" per reported bet; empty: no callback.
    std::vector<std::string> Bets;
    bool Warned;
};

class AnimalDemoSettlement : public ::testing::TestWithParam<DemoRow>
{
protected:
    // The installed router is shared state; left in place it would still be there for the test
    // below that expects to run outside demo play. TearDown also runs when an ASSERT has ended the
    // test early.
    void TearDown() override { Net::DemoRouting::ResetForTests(); }
};

TEST_P(AnimalDemoSettlement, RebuildsTheRoundFromTheDemoHistory)
{
    const DemoRow& row = GetParam();
    FeedWorld world;
    auto router = std::make_shared<HistoryRouter>(row.DemoSlug, row.Page);
    Net::DemoRouting::Install(router);
    LiveAnimalRouletteFeed feed(world.Api, world.Socket);
    // The settlement's balance comes from this view, as the history page holds no balance.
    feed.UseDemoView(std::make_shared<CreditsView>("480.5000"));
    std::vector<MyRoundResult> heard;
    feed.FetchDemoSettlement(row.Round, [&](const MyRoundResult& r) { heard.push_back(r); });
    world.Loop.RunUntilIdle();

    // Compared with the flag in both directions, so a warning on a good read fails the test too.
    EXPECT_EQ(world.Log.Contains("animal_roulette: demo settlement read failed \u2014 "), row.Warned);
    if (std::string_view(row.DemoSlug) != "animal_roulette")
        EXPECT_TRUE(router->Reads.empty()) << "another game's demo layer is never asked";
    else
        EXPECT_EQ(router->Reads, std::vector<std::string>{"animal_roulette 25"});
    // Without a callback there is no heard[0] to look at, so these rows end here.
    if (row.Bets.empty()) {
        EXPECT_TRUE(heard.empty());
        return;
    }
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].RoundId, row.Round);
    EXPECT_EQ(heard[0].Balance, std::optional<std::string>("480.5000"));
    std::vector<std::string> bets;
    for (const Rounds::MyBet& b : heard[0].Bets)
        bets.push_back(std::to_string(b.BetId) + " " + Text(b.Selection) + " " + b.Stake + " " +
                       b.Multiplier + " " + b.Payout + " " + (b.Won ? "won" : "-"));
    EXPECT_EQ(bets, row.Bets);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimalDemoSettlement,
    ::testing::Values(
        DemoRow{"the round's settled bets and one without a round, never open or unknown ones",
                "animal_roulette",
                41,
                kHistory,
                {"9 grazers 10.0000 2.90 29.0000 won", "8 rabbit 10.0000 0 0 -", "7 tiger 5.0000 0 0.0000 -",
                 "3 <none> 2.0000 0 0 -", "2 7 2.0000 0 0 -"},
                false},
        DemoRow{"round 0 takes every settled bet under round 0",
                "animal_roulette",
                0,
                kHistory,
                {"9 grazers 10.0000 2.90 29.0000 won", "8 rabbit 10.0000 0 0 -", "7 tiger 5.0000 0 0.0000 -",
                 "5 wolf 10.0000 0 0.0000 -", "3 <none> 2.0000 0 0 -", "2 7 2.0000 0 0 -"},
                false},
        DemoRow{"no settled bet of the round gives no callback",
                "animal_roulette",
                41,
                R"({"bets":[{"betId":6,"roundId":41,"stake":"10","status":"open","selection":"fox"}]})",
                {},
                false},
        DemoRow{"a failed read is warned and answers nothing", "animal_roulette", 41, std::nullopt, {}, true},
        DemoRow{"demo play on another game reads nothing", "car_roulette", 41, kHistory, {}, false}),
    TestNames::From(&DemoRow::Why));

// With no router installed the callback is not run and no request reaches the transport, so a
// caller cannot count on an answer.
TEST(AnimalDemoSettlementOutsideDemo, ReadsNothing)
{
    FeedWorld world;
    LiveAnimalRouletteFeed feed(world.Api, world.Socket);
    int heard = 0;
    feed.FetchDemoSettlement(41, [&](const MyRoundResult&) { ++heard; });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(world.Transport->Count(), 0U);
}

} // namespace
} // namespace Casino::Games::AnimalRoulette
