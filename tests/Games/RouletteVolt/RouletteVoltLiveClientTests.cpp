/*
 * These tests push room events and snapshots into the live client of the struck-number roulette
 * variant and check, as lines of one journal, what it passes on. The world struct connects the
 * four screen callbacks and the reveal and crowd events to that journal, so the order across all
 * six channels can be compared exactly. Strikes arrive in two ways, as a bonus announcement and
 * inside a draw's outcome, and the two treat bad entries differently. Crowd updates are forwarded
 * one by one, with the player's own bets reduced to a count. The last tests cover disposal and bet
 * placement.
 */
#include "Games/RouletteVolt/RouletteVoltLiveClient.h"

#include "GameKit/Roulette/RouletteTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::RouletteVolt {
namespace {

using Roulette::RouletteBetType;
using Roulette::RouletteSelection;
using Roulette::Testing::RouletteWorld;
using Roulette::Testing::ScreenJournal;

// Every strike brings its own leading space, as in " 17x2 0x5", and no strikes give an empty text,
// so "reveal 0 GREEN" ends without a trailing space.
std::string StrikeText(const std::vector<VoltStrike>& strikes)
{
    std::string text;
    for (const VoltStrike& s : strikes)
        text += " " + std::to_string(s.Number) + "x" + std::to_string(s.Level);
    return text;
}

// The variant's client over the world's context; strikes, reveals and crowd updates go into the
// journal beside the records ("strikes 17x2", "reveal 7 RED 7x3", "crowd 4 Meera 5.0000").
struct VoltWorld : RouletteWorld
{
    // Declared first so that it is destroyed last: the client and both hooks below hold callbacks
    // that write into it.
    ScreenJournal Journal;
    std::unique_ptr<RouletteVoltLiveClient> Client = std::make_unique<RouletteVoltLiveClient>(Context());
    Platform::Subscription RevealHook = Client->Revealed().Subscribe([this](const VoltReveal& r) {
        Journal.Lines.push_back("reveal " + std::to_string(r.Number) + " " + r.Colour.value_or("-") +
                                StrikeText(r.Strikes));
    });
    // A dash marks an absent name or stake, so "crowd 6 - -" is an update that carries a count and
    // no bet.
    Platform::Subscription CrowdHook = Client->Crowd().Subscribe([this](const VoltCrowd& c) {
        Journal.Lines.push_back("crowd " + std::to_string(c.BetCount) + " " + c.DisplayName.value_or("-") +
                                " " + c.Stake.value_or("-"));
    });

    VoltWorld()
    {
        // Strikes have no journal helper of their own, so the fourth callback is written out here
        // and captures the world, which must stay where it was built.
        Client->Subscribe(
            Journal.OnRound(), Journal.OnSettled(), Journal.OnBalance(),
            [this](const std::vector<VoltStrike>& s) { Journal.Lines.push_back("strikes" + StrikeText(s)); });
    }

    void Open(int64_t roundId)
    {
        Push("round.open", R"({"roundId":)" + std::to_string(roundId) + R"(,"gameSlug":"roulette_volt"})");
    }
    // The text is placed in the JSON as it is, so it must not contain quotes. A round id of 0 is
    // how a test sends a bonus that names no round.
    void Bonus(int64_t roundId, const std::string& text)
    {
        Push("round.bonus", R"({"roundId":)" + std::to_string(roundId) +
                                R"(,"gameSlug":"roulette_volt","bonus":")" + text + "\"}");
    }
};

// Of the three strikes only 7x3 is usable: 40 is not a pocket of the wheel and the last entry is
// not an object. There is also no colour, which the journal shows as a dash.
constexpr const char* kOutcome =
    R"({"number":7,"strikes":[{"number":40,"level":2},{"number":7,"level":3},5]})";

// Opened is the round the client knows when the bonus arrives, BonusRound the one the bonus names,
// and Struck tells whether the strikes callback should run.
struct BonusRow
{
    const char* Why;
    int64_t Opened; // 0: no round known yet
    int64_t BonusRound;
    const char* Text;
    bool Struck;
};

class RouletteVoltBonus : public ::testing::TestWithParam<BonusRow>
{
};

TEST_P(RouletteVoltBonus, StrikesOnlyForTheRoundItKnowsOrAnyWhenEitherIsUnknown)
{
    const BonusRow& row = GetParam();
    VoltWorld world;
    if (row.Opened > 0) world.Open(row.Opened);
    // Opening a round writes a record line, which would spoil the exact comparison in the rows
    // that open one.
    world.Journal.Lines.clear();
    world.Bonus(row.BonusRound, row.Text);
    const std::vector<std::string> struck{"strikes 17x2 0x5"};
    EXPECT_EQ(world.Journal.Lines, row.Struck ? struck : std::vector<std::string>{}) << row.Why;
}

// Both an earlier and a later round are refused, so the test is for equality, not for the newest.
// In the malformed row the bad 0x0 cancels the whole announcement, including the good 17x2, unlike
// a draw's outcome, where bad strikes are skipped and good ones kept.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteVoltBonus,
    ::testing::Values(BonusRow{"the round last opened", 13, 13, "strike:17x2,0x5", true},
                      BonusRow{"an earlier round's bonus is ignored", 13, 12, "strike:17x2,0x5", false},
                      BonusRow{"a later round's bonus is ignored too", 13, 14, "strike:17x2,0x5", false},
                      BonusRow{"a bonus naming no round is accepted", 13, 0, "strike:17x2,0x5", true},
                      BonusRow{"before any round is known every bonus is accepted", 0, 12, "strike:17x2,0x5",
                               true},
                      BonusRow{"a malformed announcement strikes nothing", 13, 13, "strike:17x2,0x0", false},
                      BonusRow{"a bonus that is no strike strikes nothing", 13, 13, "storm", false}),
    TestNames::From(&BonusRow::Why));

// Round 20 becomes known through the snapshot alone, without an open event. Three bonuses then
// differ in round or game: 19 is the wrong round, the second has the right round but another slug,
// and only the third strikes.
TEST(RouletteVoltBonus, ComparesWithTheSnapshottedRoundAndIgnoresAnotherGame)
{
    VoltWorld world;
    world.Snapshot(R"({"ok":true,"gameSlug":"roulette_volt","round":{"roundId":20,"phase":"open"}})");
    world.Journal.Lines.clear();
    world.Bonus(19, "strike:1x2");
    world.Push("round.bonus", R"({"roundId":20,"gameSlug":"roulette_eu","bonus":"strike:2x2"})");
    world.Bonus(20, "strike:3x2");
    EXPECT_EQ(world.Journal.Lines, std::vector<std::string>{"strikes 3x2"});
}

TEST(RouletteVoltSnapshot, ASettledRoundWithABonusAndBetsRaisesEverythingInOrder)
{
    VoltWorld world;
    world.Snapshot(R"({"ok":true,"gameSlug":"roulette_volt","minStake":"5","maxStake":"50","betCount":4,)"
                   R"("bonus":{"roundId":20,"bonus":"strike:7x3"},)"
                   R"("round":{"roundId":20,"phase":"settled","outcome":{"number":7,"colour":"RED",)"
                   R"("strikes":[{"number":7,"level":3}]}},)"
                   R"("bets":[{"displayName":"Meera","stake":"5"},{"displayName":"Ravi","stake":"2.5"}]})");
    // The order is record, strikes, reveal, the bare count, then one crowd update per bet in list
    // order, each repeating the count of 4. The record's bounds stay dashes although the snapshot
    // sends 5 and 50.
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{
                                       "round 20 Settled lock=0 now=0 drawn=7 bal=- min=- max=-",
                                       "strikes 7x3",
                                       "reveal 7 RED 7x3",
                                       "crowd 4 - -",
                                       "crowd 4 Meera 5.0000",
                                       "crowd 4 Ravi 2.5000",
                                   }))
        << "the bounds of the snapshot are not read";
}

// The record reports the number of an open round, drawn=7, but no reveal follows from it. Without
// a betCount there is no separate count line, yet the listed bet is still passed on with a count
// of 0.
TEST(RouletteVoltSnapshot, AnOpenRoundRevealsNothingAndACountOfZeroSaysNothing)
{
    VoltWorld world;
    world.Snapshot(R"({"ok":true,"gameSlug":"roulette_volt","round":{"roundId":20,"phase":"open",)"
                   R"("outcome":{"number":7}},"bets":[{"displayName":"Meera","stake":"5"}]})");
    EXPECT_EQ(world.Journal.Lines,
              (std::vector<std::string>{"round 20 Open lock=0 now=0 drawn=7 bal=- min=- max=-",
                                        "crowd 0 Meera 5.0000"}));
}

TEST(RouletteVoltReveal, ADrawIsRecordedThenRevealedWithItsGoodStrikes)
{
    VoltWorld world;
    world.Push("round.drawn",
               std::string(R"({"roundId":20,"gameSlug":"roulette_volt","outcome":)") + kOutcome + "}");
    // The record comes ahead of the reveal, and the reveal has dropped the two unusable strikes
    // but kept 7x3.
    EXPECT_EQ(world.Journal.Lines,
              (std::vector<std::string>{"round 20 Drawn lock=0 now=0 drawn=7 bal=- min=- max=-",
                                        "reveal 7 - 7x3"}));
}

struct NoNumberRow
{
    const char* Why;
    const char* Outcome;
};

class RouletteVoltNoReveal : public ::testing::TestWithParam<NoNumberRow>
{
};

// The drawn record is still delivered, with -1 for its number; only the reveal is left out. The
// text "7" is not converted, so a number sent as a string counts as no number.
TEST_P(RouletteVoltNoReveal, AnOutcomeWithoutANumericPocketRevealsNothing)
{
    VoltWorld world;
    world.Push("round.drawn", std::string(R"({"roundId":20,"gameSlug":"roulette_volt","outcome":)") +
                                  GetParam().Outcome + "}");
    EXPECT_EQ(world.Journal.Lines,
              std::vector<std::string>{"round 20 Drawn lock=0 now=0 drawn=-1 bal=- min=- max=-"})
        << GetParam().Why;
}

INSTANTIATE_TEST_SUITE_P(Table, RouletteVoltNoReveal,
                         ::testing::Values(NoNumberRow{"no number", R"({"colour":"RED"})"},
                                           NoNumberRow{"a text number", R"({"number":"7"})"},
                                           NoNumberRow{"a negative number", R"({"number":-1})"},
                                           NoNumberRow{"no outcome", "null"}),
                         TestNames::From(&NoNumberRow::Why));

// One public settlement, without a user id, is played outside and inside demo play; Heard is the
// complete journal expected for it.
struct PublicRow
{
    const char* Why;
    bool Demo;
    std::vector<std::string> Heard;
};

class RouletteVoltPublic : public ::testing::TestWithParam<PublicRow>
{
};

TEST_P(RouletteVoltPublic, APublicSettlementAlwaysRevealsAndCounts)
{
    const PublicRow& row = GetParam();
    VoltWorld world;
    // The history entry for round 20 is what the demo settlement is rebuilt from: its stake of 10
    // and payout of 0 become staked=10.0000 and returned=0.0000.
    if (row.Demo)
        world.PlayDemo("roulette_volt",
                       R"({"bets":[{"betId":3,"roundId":20,"stake":"10","payout":"0","status":"lost"}]})");
    world.Push(
        "round.settled",
        R"({"roundId":20,"gameSlug":"roulette_volt","betCount":6,"outcome":{"number":0,"colour":"GREEN"}})");
    // The rebuilt settlement depends on a read of the history, so the loop has to run before the
    // journal is compared. This also explains why the demo record follows the reveal and the crowd
    // count here.
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Journal.Lines, row.Heard) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RouletteVoltPublic,
    ::testing::Values(
        PublicRow{"outside demo play: no record and no settlement", false, {"reveal 0 GREEN", "crowd 6 - -"}},
        PublicRow{"in demo play the record and the rebuilt settlement follow",
                  true,
                  {"reveal 0 GREEN", "crowd 6 - -", "round 20 Settled lock=0 now=0 drawn=0 bal=- min=- max=-",
                   "settled 20 drawn=0 bets=0 staked=10.0000 returned=0.0000 bal=480.5000"}}),
    TestNames::From(&PublicRow::Why));

// The same draw arrives three times: as the draw, as the public settlement and as the player's own
// settlement. Nothing filters out repeats, so a listener to the reveal event must cope with
// hearing one round more than once.
TEST(RouletteVoltReveal, OneDrawIsRevealedOncePerEventThatCarriesIt)
{
    VoltWorld world;
    world.SignIn(7);
    const std::string outcome = R"("outcome":{"number":7,"colour":"RED"})";
    world.Push("round.drawn", R"({"roundId":20,"gameSlug":"roulette_volt",)" + outcome + "}");
    world.Push("round.settled", R"({"roundId":20,"gameSlug":"roulette_volt",)" + outcome + "}");
    world.Push("round.settled",
               R"({"roundId":20,"gameSlug":"roulette_volt","userId":7,"balance":"95",)" + outcome +
                   R"(,"bets":[{"stake":"5","payout":"0","selection":{"type":"red","numbers":[]}}]})");
    // The public settlement adds only a reveal, since a signed-in player's record and totals come
    // from the event with their user id. In that one the order is record, reveal, settlement.
    EXPECT_EQ(world.Journal.Lines,
              (std::vector<std::string>{
                  "round 20 Drawn lock=0 now=0 drawn=7 bal=- min=- max=-", "reveal 7 RED", "reveal 7 RED",
                  "round 20 Settled lock=0 now=0 drawn=7 bal=95.0000 min=- max=-", "reveal 7 RED",
                  "settled 20 drawn=7 bets=1 staked=5.0000 returned=0.0000 bal=95.0000"}));
}

TEST(RouletteVoltReveal, AnotherUsersSettlementRevealsNothingOfTheirs)
{
    VoltWorld world;
    world.SignIn(7);
    // The event names user 8 while user 7 is signed in. Its balance and winning bet must not reach
    // the screen, and even the number, which the public events do reveal, is not passed on from
    // here.
    world.Push("round.settled",
               R"({"roundId":20,"gameSlug":"roulette_volt","userId":8,"balance":"9999",)"
               R"("outcome":{"number":7},"bets":[{"stake":"5","payout":"180","won":true}]})");
    EXPECT_TRUE(world.Journal.Lines.empty());
}

TEST(RouletteVoltCrowd, PassesEveryPublicBetOnWithoutKeepingThem)
{
    VoltWorld world;
    world.Push("round.bet",
               R"({"roundId":20,"gameSlug":"roulette_volt","displayName":"Meera","stake":"5","betCount":3})");
    // The missing betCount is passed on as 0 and is not replaced by the earlier 3, because no
    // count is remembered between bets. The third bet belongs to another game and is dropped.
    world.Push("round.bet", R"({"roundId":20,"gameSlug":"roulette_volt","displayName":"Ravi","stake":"1"})");
    world.Push("round.bet",
               R"({"roundId":20,"gameSlug":"roulette_eu","displayName":"Anu","stake":"1","betCount":9})");
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{"crowd 3 Meera 5.0000", "crowd 0 Ravi 1.0000"}))
        << "the count is passed on whatever its value";
}

// The player's own bet is announced with its count but without name or stake. An id of 0 does not
// match the signed-in 7, so player0 is named like any other player.
TEST(RouletteVoltCrowd, CountsThePlayersOwnBetsButNamesOnlyOtherPlayers)
{
    VoltWorld world;
    world.SignIn(7);
    for (const char* userId : {"7", "8", "0"})
        world.Push("round.bet", std::string(R"({"roundId":20,"gameSlug":"roulette_volt","userId":)") +
                                    userId + R"(,"displayName":"player)" + userId +
                                    R"(","stake":"50","betCount":3})");
    // After a reconnect the snapshot lists the player's bets beside the others.
    world.Snapshot(R"({"ok":true,"gameSlug":"roulette_volt","betCount":3,)"
                   R"("round":{"roundId":21,"phase":"open"},"bets":[{"userId":7,"displayName":"player7",)"
                   R"("stake":"5"},{"userId":9,"displayName":"Ravi","stake":"2"},)"
                   R"({"displayName":"Anu","stake":"1"}]})");
    // In the snapshot half the line "crowd 3 - -" is the snapshot's own count. The player's listed
    // bet adds no line at all; otherwise a second nameless line would stand before Ravi's.
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{
                                       "crowd 3 - -",
                                       "crowd 3 player8 50.0000",
                                       "crowd 3 player0 50.0000",
                                       "round 21 Open lock=0 now=0 drawn=-1 bal=- min=- max=-",
                                       "crowd 3 - -",
                                       "crowd 3 Ravi 2.0000",
                                       "crowd 3 Anu 1.0000",
                                   }));
}

TEST(RouletteVoltRecords, AnOpenRecordCarriesNoStakeBounds)
{
    VoltWorld world;
    // The event does send 10 and 500, so the dashes in the record show that this client leaves the
    // bounds out and not that they were absent.
    world.Push("round.open", R"({"roundId":21,"gameSlug":"roulette_volt","minStake":"10","maxStake":"500"})");
    EXPECT_EQ(world.Journal.Lines,
              std::vector<std::string>{"round 21 Open lock=0 now=0 drawn=-1 bal=- min=- max=-"});
    // The open event also sets the latest round, which is the round later bonuses are compared
    // with.
    EXPECT_EQ(world.Client->LatestRoundId(), 21);
}

TEST(RouletteVoltLife, DisposeDropsEveryHandlerAndTheStrikesCallback)
{
    VoltWorld world;
    world.Open(13);
    world.Journal.Lines.clear();
    world.Client->Dispose();
    EXPECT_EQ(world.Client->Revealed().HandlerCount(), 0U);
    EXPECT_EQ(world.Client->Crowd().HandlerCount(), 0U);
    // Round 13 is the one the client knows, and the draw below has a valid number, so before the
    // disposal both events would have written lines.
    world.Bonus(13, "strike:1x2");
    world.Push("round.drawn",
               std::string(R"({"roundId":13,"gameSlug":"roulette_volt","outcome":)") + kOutcome + "}");
    EXPECT_TRUE(world.Journal.Lines.empty());
}

TEST(RouletteVoltLife, AReadOfARevealThatDisposesTheClientStopsTheDrawThere)
{
    VoltWorld world;
    world.SignIn(7);
    // Subscribed after the world's own hook, so the journal gets its reveal line before this
    // handler disposes the client.
    Platform::Subscription stop =
        world.Client->Revealed().Subscribe([&](const VoltReveal&) { world.Client->Dispose(); });
    // The event carries the signed-in user's id and so would normally give a record, a reveal and
    // a settlement. The record is already delivered when the reveal disposes the client; the
    // settlement has to be dropped.
    world.Push("round.settled",
               R"({"roundId":20,"gameSlug":"roulette_volt","userId":7,"outcome":{"number":7},"bets":[]})");
    EXPECT_EQ(
        world.Journal.Lines,
        (std::vector<std::string>{"round 20 Settled lock=0 now=0 drawn=7 bal=- min=- max=-", "reveal 7 -"}))
        << "no settlement after the disposal";
}

TEST(RouletteVoltBets, PlacesOnItsOwnSlug)
{
    VoltWorld world;
    world.SignIn();
    world.Transport->ReplyJson(200, R"({"betId":1,"roundId":20,"stake":"5","balance":"95"})");
    world.Client->PlaceBets("20", {RouletteSelection(RouletteBetType::Corner, {1, 2, 4, 5}, "5.0000")},
                            world.Journal.OnPlaced());
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->Count(), 1U);
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with("/games/roulette_volt/bet"));
    // The body is compared as text, so it fixes the type's name, the order of the two fields and
    // the four numbers in the order the selection was given.
    EXPECT_EQ(world.Body(0)["selection"].ToJson(), R"({"type":"corner","numbers":[1,2,4,5]})");
    // The single accepted bet gives the whole line: its stake of 5 is the total staked and its
    // balance of 95 is handed on, both written with four decimals.
    EXPECT_EQ(world.Journal.Lines,
              std::vector<std::string>{"placed 20 accepted=1 staked=5.0000 bal=95.0000 error=- message=-"});
}

} // namespace
} // namespace Casino::Games::RouletteVolt
