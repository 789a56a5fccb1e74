/*
 * These tests drive a live single-zero roulette client through pushed room events, snapshots and
 * HTTP answers, and compare the text lines its callbacks leave in a journal. A world struct builds
 * the client, hooks its book event and subscribes the round, settlement and balance callbacks to
 * the same journal. Because everything lands in one list, a test can check the order of book
 * changes and records as well as their content. Tests that need setup events clear the journal
 * before the event under test. Later tests cover disposal, constructor arguments, bet placement
 * and demo settlement.
 */
#include "Games/Roulette/RouletteLiveClient.h"

#include "GameKit/Roulette/RouletteLayout.h"
#include "GameKit/Roulette/RouletteTestWorld.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Platform::Net::HttpResult;
using Testing::RouletteWorld;
using Testing::ScreenJournal;

// The client over the world's context, its book changes written into the journal beside the
// records ("book 2: Meera 5.0000, Ravi 25.0000").
struct EuWorld : RouletteWorld
{
    // The journal is declared before the client and the hook because members are destroyed in
    // reverse order: the hook and the client, which both write into it, go first.
    ScreenJournal Journal;
    std::unique_ptr<RouletteLiveClient> Client = std::make_unique<RouletteLiveClient>(Context());
    // Each row adds a space, the name, a space and the stake, so an empty book leaves exactly
    // "book 0:" and a test can tell an announced empty book from no announcement.
    Platform::Subscription BookHook = Client->BookChanged().Subscribe([this](const RouletteBook& book) {
        std::string line = "book " + std::to_string(book.BetCount) + ":";
        for (const RouletteBetRow& row : book.Bets)
            line += " " + row.DisplayName + " " + row.Stake;
        Journal.Lines.push_back(line);
    });

    EuWorld() { Client->Subscribe(Journal.OnRound(), Journal.OnSettled(), Journal.OnBalance()); }

    // Every bet made here belongs to round 4, stakes "5" (listed as 5.0000) and carries no user
    // id, so it counts as another player's. The name goes into the JSON unescaped and must not
    // contain quotes.
    void Bet(const std::string& name, int32_t count)
    {
        Push("round.bet", R"({"roundId":4,"gameSlug":"roulette_eu","displayName":")" + name +
                              R"(","stake":"5","betCount":)" + std::to_string(count) + "}");
    }
    [[nodiscard]] std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const RouletteBetRow& row : Client->Book())
            names.push_back(row.DisplayName);
        return names;
    }
};

// The length of the list and the announced count are separate arguments, so a row can make them
// disagree. With 2 and 5 the list holds p1 staking 1 and p2 staking 2 while betCount says 5.
std::string SnapshotWithBets(int bets, int betCount)
{
    std::string list;
    for (int i = 1; i <= bets; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"displayName":"p)") + std::to_string(i) +
                R"(","stake":")" + std::to_string(i) + "\"}";
    return R"({"ok":true,"gameSlug":"roulette_eu","round":{"roundId":9,"phase":"open"},"betCount":)" +
           std::to_string(betCount) + R"(,"bets":[)" + list + "]}";
}

TEST(RouletteLiveClientBook, KeepsTheEightNewestBetsNewestFirst)
{
    EuWorld world;
    // The ninth bet pushes p1 out of the rows, but the count still follows the server to 9, so the
    // count must not be taken from the number of rows.
    for (int i = 1; i <= 9; ++i)
        world.Bet("p" + std::to_string(i), i);
    EXPECT_EQ(world.Names(), (std::vector<std::string>{"p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2"}));
    EXPECT_EQ(world.Client->BetCount(), 9);
    EXPECT_EQ(world.Journal.Lines.size(), 9U) << "each bet announces the book";
    EXPECT_EQ(world.Journal.Lines.back(),
              "book 9: p9 5.0000 p8 5.0000 p7 5.0000 p6 5.0000 p5 5.0000 p4 5.0000 p3 5.0000 p2 5.0000");
}

TEST(RouletteLiveClientBook, ABetTheServerDidNotCountLeavesTheCount)
{
    EuWorld world;
    world.Bet("Meera", 3);
    // A betCount of 0 and, in the next push, a missing betCount both leave the 3 from Meera's bet
    // standing, while the bets themselves are still listed.
    world.Bet("Ravi", 0);
    world.Push("round.bet", R"({"roundId":4,"gameSlug":"roulette_eu","displayName":"Anu","stake":"1"})");
    EXPECT_EQ(world.Journal.Lines.back(), "book 3: Anu 1.0000 Ravi 5.0000 Meera 5.0000");
}

// The signed-in user is 7. That user's bet moves the count from 1 to 2 without adding a row; users
// 8 and 0 raise it to 3 and 4 and are listed, so an id of 0 is treated as somebody else.
TEST(RouletteLiveClientBook, CountsThePlayersOwnBetButListsOnlyOtherPlayers)
{
    EuWorld world;
    world.SignIn(7);
    world.Bet("Meera", 1);
    // The room announces every bet, the player's own with its user id.
    for (const char* userId : {"7", "8", "0"})
        world.Push("round.bet", std::string(R"({"roundId":4,"gameSlug":"roulette_eu","userId":)") + userId +
                                    R"(,"displayName":"player)" + userId + R"(","stake":"50","betCount":)" +
                                    std::to_string(std::string(userId) == "7"   ? 2
                                                   : std::string(userId) == "8" ? 3
                                                                                : 4) +
                                    "}");
    EXPECT_EQ(world.Names(), (std::vector<std::string>{"player0", "player8", "Meera"}));
    EXPECT_EQ(world.Client->BetCount(), 4);
    EXPECT_EQ(world.Journal.Lines.size(), 4U) << "the own bet still announces the count";
}

TEST(RouletteLiveClientBook, IgnoresAnotherGamesBets)
{
    EuWorld world;
    // The slug alone decides here: the event has a name, a stake and a count, and would otherwise
    // add a row and announce the book.
    world.Push("round.bet",
               R"({"roundId":4,"gameSlug":"roulette_volt","displayName":"Anu","stake":"1","betCount":2})");
    EXPECT_TRUE(world.Journal.Lines.empty());
    EXPECT_TRUE(world.Client->Book().empty());
}

TEST(RouletteLiveClientBook, AnOpenEmptiesTheBookAndAnnouncesItBeforeItsRecord)
{
    EuWorld world;
    world.Bet("Meera", 3);
    // Meera's bet has already written a line; without the clear the exact comparison below would
    // see three lines instead of two.
    world.Journal.Lines.clear();
    world.Push("round.open", R"({"roundId":5,"gameSlug":"roulette_eu","minStake":"10","maxStake":"500"})");
    EXPECT_EQ(world.Journal.Lines,
              (std::vector<std::string>{
                  "book 0:", "round 5 Open lock=0 now=0 drawn=-1 bal=- min=10.0000 max=500.0000"}));
    EXPECT_TRUE(world.Client->Book().empty());
}

// One row of the snapshot table: Bets entries are sent with BetCount, and Rows entries and Count
// are expected in the book. Why names the test case and explains a failure.
struct SnapshotRow
{
    const char* Why;
    int Bets;
    int BetCount;
    size_t Rows;
    int32_t Count;
};

class RouletteLiveClientSnapshot : public ::testing::TestWithParam<SnapshotRow>
{
};

TEST_P(RouletteLiveClientSnapshot, FillsTheBookFromTheSnapshotAfterItsRecord)
{
    const SnapshotRow& row = GetParam();
    EuWorld world;
    // The book starts with a row and a count of 40, so anything the snapshot fails to replace
    // shows up as "old" or 40.
    world.Bet("old", 40);
    world.Journal.Lines.clear();
    world.Snapshot(SnapshotWithBets(row.Bets, row.BetCount));

    ASSERT_EQ(world.Journal.Lines.size(), 2U);
    // Calling rfind with position 0 tests only for a prefix. The colon in the next check matters,
    // since "book 1" would also match "book 12:".
    EXPECT_EQ(world.Journal.Lines[0].rfind("round 9 Open", 0), 0U) << "the record comes first";
    EXPECT_EQ(world.Journal.Lines[1].rfind("book " + std::to_string(row.Count) + ":", 0), 0U) << row.Why;
    ASSERT_EQ(world.Client->Book().size(), row.Rows) << row.Why;
    // Snapshot rows keep the order of the list, p1 first, whereas bets pushed one by one go in at
    // the front.
    for (size_t i = 0; i < row.Rows; ++i)
        EXPECT_EQ(world.Client->Book()[i].DisplayName, "p" + std::to_string(i + 1)) << "in the order given";
    EXPECT_EQ(world.Client->BetCount(), row.Count) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RouletteLiveClientSnapshot,
    ::testing::Values(SnapshotRow{"twelve bets fill eight rows and keep the server's count", 12, 12, 8, 12},
                      SnapshotRow{"a few bets all show", 3, 5, 3, 5},
                      SnapshotRow{"no count from the server counts none, not the old book", 2, 0, 2, 0},
                      SnapshotRow{"an empty snapshot empties the book", 0, 0, 0, 0}),
    TestNames::From(&SnapshotRow::Why));

TEST(RouletteLiveClientSnapshot, AReconnectDoesNotListThePlayersOwnBetsAmongOthers)
{
    EuWorld world;
    world.SignIn(7);
    // Nine bets, three of them the player's: the book still fills eight rows of other players.
    std::string list;
    // Bets 1, 4 and 7 are the player's own; the rest get ids such as 102 and 103, and p10 and p11
    // have none. Own bets must be dropped before the list is cut to eight: cutting first would
    // keep p1 to p8 and leave only five rows.
    for (int i = 1; i <= 9; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"userId":)") +
                (i % 3 == 1 ? "7" : std::to_string(100 + i)) + R"(,"displayName":"p)" + std::to_string(i) +
                R"(","stake":"5"})";
    list += R"(,{"displayName":"p10","stake":"5"},{"displayName":"p11","stake":"5"})";
    world.Snapshot(
        R"({"ok":true,"gameSlug":"roulette_eu","round":{"roundId":9,"phase":"open"},"betCount":11,)"
        R"("bets":[)" +
        list + "]}");
    EXPECT_EQ(world.Names(), (std::vector<std::string>{"p2", "p3", "p5", "p6", "p8", "p9", "p10", "p11"}));
    EXPECT_EQ(world.Client->BetCount(), 11) << "the player's own bets still count";
}

TEST(RouletteLiveClientBook, DisposeLetsEveryBookHandlerGo)
{
    EuWorld world;
    ASSERT_EQ(world.Client->BookChanged().HandlerCount(), 1U);
    // Disposal empties the event even though the test still holds its subscription. Resetting that
    // subscription at the end covers releasing a handler the event has already let go.
    world.Client->Dispose();
    EXPECT_EQ(world.Client->BookChanged().HandlerCount(), 0U);
    world.Bet("Meera", 3);
    EXPECT_TRUE(world.Journal.Lines.empty());
    world.BookHook.Reset();
}

TEST(RouletteLiveClientBook, AHandlerThatDisposesTheClientEndsTheRaiseSafely)
{
    EuWorld world;
    int heard = 0;
    // This handler is added after the journal's, so "book 0:" is written before the client is
    // disposed. The open record would follow the book event, and it must not arrive once a handler
    // has disposed the client in the middle of the raise.
    Platform::Subscription second = world.Client->BookChanged().Subscribe([&](const RouletteBook&) {
        ++heard;
        world.Client->Dispose();
    });
    world.Push("round.open", R"({"roundId":5,"gameSlug":"roulette_eu"})");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(world.Journal.Lines, std::vector<std::string>{"book 0:"})
        << "no open record after the disposal";
}

// A true flag passes the real dependency and a false one passes null; Named is the parameter the
// exception must report.
struct NullRow
{
    const char* Why;
    bool Api;
    bool Socket;
    bool Clock;
    const char* Named;
};

class RouletteLiveClientMade : public ::testing::TestWithParam<NullRow>
{
};

TEST_P(RouletteLiveClientMade, RefusesAMissingClientByName)
{
    const NullRow& row = GetParam();
    // The plain world is used because the other one would already build a client of its own with
    // every dependency present.
    RouletteWorld world;
    try {
        RouletteLiveClient client(row.Api ? world.Api : nullptr, row.Socket ? world.Socket : nullptr,
                                  row.Clock ? &world.Loop.Clock() : nullptr);
        // Reached only when the constructor accepts the null. An exception of another type is not
        // caught below and fails the test through the framework.
        ADD_FAILURE() << row.Why << ": made without a client";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), row.Named) << row.Why;
    }
}

// The first row leaves out all three, so hearing "api" shows that it is checked ahead of the
// others; the other two rows leave out one dependency each.
INSTANTIATE_TEST_SUITE_P(Table, RouletteLiveClientMade,
                         ::testing::Values(NullRow{"no api is named first", false, false, false, "api"},
                                           NullRow{"then the socket", true, false, true, "socket"},
                                           NullRow{"then the clock", true, true, false, "clock"}),
                         TestNames::From(&NullRow::Why));

TEST(RouletteLiveClientBets, PlacesOnItsOwnSlugAndDropsAnAnswerAfterDisposal)
{
    EuWorld world;
    world.SignIn();
    world.Transport->ReplyJson(200, R"({"betId":1,"roundId":41,"stake":"5","balance":"95"})");
    world.Transport->Hold();
    world.Client->PlaceBets("41",
                            {RouletteSelection(RouletteBetType::Dozen, RouletteLayout::Dozen(1), "5.0000"),
                             RouletteSelection(RouletteBetType::Column, RouletteLayout::Column(0), "5.0000")},
                            world.Journal.OnPlaced());
    world.Loop.RunUntilIdle();
    // Both selections have gone out as separate requests in the order given, which is why body 1
    // holds the column bet.
    ASSERT_EQ(world.Transport->Count(), 2U);
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with("/games/roulette_eu/bet"));
    EXPECT_EQ(world.Body(1)["selection"]["type"].AsString(""), "column");

    world.Client->Dispose();
    // The late answer is a complete success, so the empty journal shows that disposal, and not a
    // refused bet, keeps the placed callback from running.
    world.Transport->Release(
        0, HttpResult::Answered(200, R"({"betId":2,"roundId":41,"stake":"5","balance":"90"})"));
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Journal.Lines.empty());
}

TEST(RouletteLiveClientDemo, SettlesADemoRoundFromItsHistoryWithTheCredits)
{
    EuWorld world;
    world.PlayDemo("roulette_eu",
                   R"({"bets":[{"betId":3,"roundId":41,"stake":"10","payout":"20","status":"won"}]})");
    world.Push("round.settled",
               R"({"roundId":41,"gameSlug":"roulette_eu","outcome":{"number":8},"betCount":2})");
    // The settlement is built from the bet history, so the loop has to run before both lines are
    // there. Stake 10 and payout 20 come from the history entry for round 41, and the balance
    // 480.5000 is in neither payload.
    world.Loop.RunUntilIdle();
    EXPECT_EQ(
        world.Journal.Lines,
        (std::vector<std::string>{"round 41 Settled lock=0 now=0 drawn=8 bal=- min=- max=-",
                                  "settled 41 drawn=8 bets=0 staked=10.0000 returned=20.0000 bal=480.5000"}));
    // One settled event causes exactly one history read.
    EXPECT_EQ(world.Router->Reads, std::vector<std::string>{"roulette_eu 25"});
}

} // namespace
} // namespace Casino::Games::Roulette
