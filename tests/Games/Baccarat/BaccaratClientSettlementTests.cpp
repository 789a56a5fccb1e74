/*
 * Feeds the live baccarat client hand-written server events and checks what it passes on to its
 * subscribers. A test pushes JSON through BaccaratWorld, whose handlers copy each round record,
 * balance and tally into Calls, Balances and Tables in order of arrival, so a test can look back
 * at an earlier record as well as the last one. State carries over between pushes: the road, the
 * last drawn record, the tally and the clock offset depend on what came before, so the order of
 * pushes in a test is part of what it checks. Amounts are compared as text with four decimals.
 */
#include "Games/Baccarat/BaccaratClientWorld.h"

#include "Games/Baccarat/BaccaratOutcome.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Testing::At;
using Testing::BaccaratWorld;
using Testing::kEpochUnixMs;

// --- the road

TEST(BaccaratRoad, KeepsTheLast30HandsOldestFirst)
{
    // The results repeat every three hands and the pairs every four and five, so neighbouring
    // entries differ. Hand 0 is the sole player win with both pairs among the 31, which makes it
    // easy to tell whether the entry pushed out was really the oldest.
    BaccaratWorld world;
    const std::vector<std::string> results = {"player", "banker", "tie"};
    std::vector<BaccaratRoadEntry> dealt;
    for (int hand = 0; hand < 31; ++hand) {
        const std::string& result = results[hand % 3];
        const bool playerPair = hand % 4 == 0;
        const bool bankerPair = hand % 5 == 0;
        world.Draw(hand + 1, result, playerPair, bankerPair);
        dealt.push_back({BaccaratOutcome::SideOf(result), playerPair, bankerPair});
    }
    ASSERT_EQ(world.Calls.size(), 31U);
    // Calls[29] holds the record as it stood after the 30th draw, because the world copies each
    // record when the callback runs. The later 31st hand can't change it, so the full road and the
    // shifted one can both be checked after the loop.
    const std::vector<BaccaratRoadEntry> thirtieth(dealt.begin(), dealt.begin() + 30);
    EXPECT_EQ(world.Calls[29].Round.Road, thirtieth) << "the 30th hand fills the road, itself included";
    const std::vector<BaccaratRoadEntry> last30(dealt.begin() + 1, dealt.end());
    EXPECT_EQ(world.Last().Road, last30) << "the 31st hand pushes out the oldest";

    // An open brings no outcome, so any road in its record must come from the client's own memory
    // of earlier hands.
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":32})");
    EXPECT_EQ(world.Last().Road, last30) << "the road carries over into the next round's records";
}

struct NoRoadRow
{
    // Outcome is raw JSON, spliced in as the value with no quotes added. That lets a row replace
    // the whole object, as the last one does with a bare string.
    const char* Why;
    const char* Outcome;
};

class BaccaratNoRoad : public ::testing::TestWithParam<NoRoadRow>
{
};

TEST_P(BaccaratNoRoad, AHandWithoutAWinnerAddsNothing)
{
    BaccaratWorld world;
    // One real banker hand goes first, so the road has a known entry. An unreadable hand that
    // cleared the road would then fail the test just as one that added an entry would.
    world.Draw(1, "banker");
    // The drawn callback still runs for a hand without a readable result: two calls are expected,
    // the second with Winner None and the road unchanged.
    world.Push("round.drawn",
               std::string(R"({"gameSlug":"baccarat","roundId":2,"outcome":)") + GetParam().Outcome + "}");
    ASSERT_EQ(world.Calls.size(), 2U);
    EXPECT_EQ(world.Last().Winner, BaccaratSide::None);
    EXPECT_EQ(world.Last().Road, (std::vector<BaccaratRoadEntry>{{BaccaratSide::Banker, false, false}}));
}

// Result names are matched exactly, including case: "PLAYER" gives no winner although "player"
// does. A number, a missing result and an outcome that is no object end the same way.
INSTANTIATE_TEST_SUITE_P(Table, BaccaratNoRoad,
                         ::testing::Values(NoRoadRow{"no result", R"({"playerTotal":4})"},
                                           NoRoadRow{"another result name", R"({"result":"dragon"})"},
                                           NoRoadRow{"a result in capitals", R"({"result":"PLAYER"})"},
                                           NoRoadRow{"a number", R"({"result":1})"},
                                           NoRoadRow{"no outcome object", R"("banker")"}),
                         TestNames::From(&NoRoadRow::Why));

TEST(BaccaratRoad, ASettlementNeverAddsAHand)
{
    // The settlement says "player" for a round the road already holds as a tie. The road must
    // neither gain a second entry nor have the tie rewritten, and the open that follows is used to
    // read it back.
    BaccaratWorld world;
    world.Draw(1, "tie");
    world.Push("round.settled",
               R"({"gameSlug":"baccarat","roundId":1,"bets":[],"outcome":{"result":"player"}})");
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":2})");
    EXPECT_EQ(world.Last().Road, (std::vector<BaccaratRoadEntry>{{BaccaratSide::Tie, false, false}}));
}

// --- a personal settlement

struct BetRow
{
    const char* Why;
    // A complete JSON object, placed as the single element of the bets array.
    std::string Bet;
    BaccaratBet Selection;
    bool Won;
    bool Push;
};

class BaccaratSettledBet : public ::testing::TestWithParam<BetRow>
{
};

// The two flags are worked out from stake and payout: above the stake is a win, equal to it is a
// push, and below it is neither. Both are checked in each row, since a loss is told only by both
// being false.
TEST_P(BaccaratSettledBet, ReadsWonAndPushFromTheAmounts)
{
    const BetRow& row = GetParam();
    BaccaratWorld world;
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"bets":[)" + row.Bet + "]}");
    ASSERT_EQ(world.Calls.size(), 1U);
    ASSERT_EQ(world.Last().Settlements.size(), 1U);
    const BaccaratSettlement& settled = world.Last().Settlements[0];
    EXPECT_EQ(settled.Bet, row.Selection);
    EXPECT_EQ(settled.Won, row.Won);
    EXPECT_EQ(settled.Push, row.Push);
}

// The zero stake row guards the equality rule: 0 returned on 0 is equal, yet no push, because
// nothing was staked. The "dragon" row shows that an unknown name affects only the selection: 60
// back on 10 still reads as won, under EitherPair.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratSettledBet,
    ::testing::Values(
        BetRow{"a payout above the stake wins", R"({"selection":"player","stake":"10","payout":"20"})",
               BaccaratBet::Player, true, false},
        BetRow{"a payout equal to the stake pushes", R"({"selection":"banker","stake":"10","payout":"10"})",
               BaccaratBet::Banker, false, true},
        BetRow{"a zero stake returned zero is neither", R"({"selection":"tie","stake":"0","payout":"0"})",
               BaccaratBet::Tie, false, false},
        BetRow{"a payout below the stake loses", R"({"selection":"player_pair","stake":"10","payout":"0"})",
               BaccaratBet::PlayerPair, false, false},
        BetRow{"the bet's own won flag is not read",
               R"({"selection":"banker_pair","stake":"10","payout":"0","won":true})", BaccaratBet::BankerPair,
               false, false},
        BetRow{"either pair by name", R"({"selection":"either_pair","stake":"10","payout":"0"})",
               BaccaratBet::EitherPair, false, false},
        BetRow{"an unknown selection reads as either pair",
               R"({"selection":"dragon","stake":"10","payout":"60"})", BaccaratBet::EitherPair, true, false},
        BetRow{"a selection that is no text reads as either pair",
               R"({"selection":0,"stake":"10","payout":"0"})", BaccaratBet::EitherPair, false, false},
        BetRow{"a missing selection reads as either pair", R"({"stake":"10","payout":"0"})",
               BaccaratBet::EitherPair, false, false}),
    TestNames::From(&BetRow::Why));

TEST(BaccaratSettlement, SumsTheBetsAndTakesTheBestMultiplier)
{
    // The stakes add up to 10 + 5.25 + 2.5 + 10 = 27.75 and the payouts to 20 + 0 + 30 + 19.5 =
    // 69.5. The largest multiplier, 12, stands third of four, so taking the first or the last one
    // would fail.
    BaccaratWorld world;
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"balance":"990.5","bets":[
        {"selection":"player","stake":"10","payout":"20","multiplier":"2"},
        {"selection":"tie","stake":"5.25","payout":"0","multiplier":"0"},
        {"selection":"player_pair","stake":"2.5","payout":"30","multiplier":"12"},
        {"selection":"banker","stake":"10","payout":"19.5","multiplier":"1.95"}]})");
    ASSERT_EQ(world.Calls.size(), 1U);
    const BaccaratRound& r = world.Last();
    EXPECT_EQ(r.Settlements.size(), 4U);
    EXPECT_EQ(r.Settlements[1].Stake, "5.2500");
    EXPECT_EQ(r.Settlements[2].Returned, "30.0000");
    EXPECT_EQ(r.TotalStaked, "27.7500");
    EXPECT_EQ(r.TotalReturned, "69.5000");
    EXPECT_EQ(r.BestMultiplier, "12.0000") << "the largest, wherever it stands";
    EXPECT_EQ(r.Balance, "990.5000");
}

TEST(BaccaratSettlement, WithoutBetsOrMultipliersTheTotalsAreZeroAndTheBalanceNone)
{
    // The first settlement has a bet but no balance, the second has no bets at all. A missing
    // balance stays an empty optional and not "0.0000", so a reader can tell "not told" from
    // "nothing left", while the totals of an empty list are a plain zero.
    BaccaratWorld world;
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"bets":[
        {"selection":"player","stake":"10","payout":"0","multiplier":"0"}]})");
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":6,"bets":[]})");
    ASSERT_EQ(world.Calls.size(), 2U);
    EXPECT_EQ(world.Calls[0].Round.BestMultiplier, "0.0000");
    EXPECT_FALSE(world.Calls[0].Round.Balance.has_value());
    EXPECT_TRUE(world.Calls[1].Round.Settlements.empty());
    EXPECT_EQ(world.Calls[1].Round.TotalStaked, "0.0000");
    EXPECT_EQ(world.Calls[1].Round.TotalReturned, "0.0000");
}

TEST(BaccaratSettlement, ForTheDrawnRoundItStartsFromTheDrawnRecord)
{
    // Both settlements lack an "at", so the lock time they show can only come from the drawn
    // record, which took it from its own "at". The first has no outcome and keeps cards and total
    // too; the second brings one and replaces the hand.
    BaccaratWorld world;
    world.Push("round.drawn", R"({"gameSlug":"baccarat","roundId":5,"at":")" + At(6500) +
                                  R"(","outcome":{"result":"player","player":["9s","Kd"],"playerTotal":9}})");
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"bets":[]})");
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"bets":[],)"
                                R"("outcome":{"result":"banker","banker":["2h","3h"],"bankerTotal":5}})");
    ASSERT_EQ(world.Calls.size(), 3U);
    // The references point into Calls, so they are taken after the last push; another push could
    // make the vector grow and leave them dangling.
    const BaccaratRound& kept = world.Calls[1].Round;
    EXPECT_EQ(kept.State, BaccaratRoundState::Settled);
    EXPECT_EQ(kept.LockAtUnixMs, kEpochUnixMs + 6500);
    EXPECT_EQ(kept.PlayerCards, (std::vector<std::optional<std::string>>{"9s", "Kd"}));
    EXPECT_EQ(kept.PlayerTotal, 9);
    const BaccaratRound& replaced = world.Calls[2].Round;
    EXPECT_EQ(replaced.LockAtUnixMs, kEpochUnixMs + 6500);
    EXPECT_TRUE(replaced.PlayerCards.empty()) << "the settlement's own outcome overwrites the hand";
    EXPECT_EQ(replaced.BankerTwoCardTotal, 5);
    EXPECT_EQ(replaced.Winner, BaccaratSide::Banker);
}

TEST(BaccaratSettlement, ForAnotherRoundItStartsBare)
{
    // Two ways to miss the drawn record are tried: a settlement for round 4 while round 5 is the
    // last drawn, and one for round 5 after round 6 has opened. Both must start without a lock
    // time or player cards. The round 4 record still takes the banker cards and the winner from
    // its own outcome.
    BaccaratWorld world;
    world.Push("round.drawn", R"({"gameSlug":"baccarat","roundId":5,"at":")" + At(6500) +
                                  R"(","outcome":{"result":"player","player":["9s","Kd"]}})");
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":4,"bets":[],)"
                                R"("outcome":{"result":"tie","banker":["2h","3h","Ac"]}})");
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":6})");
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"bets":[]})");
    ASSERT_EQ(world.Calls.size(), 4U);
    const BaccaratRound& other = world.Calls[1].Round;
    // The payload writes the round id as a number, while the record holds it as text.
    EXPECT_EQ(other.RoundId, "4");
    EXPECT_EQ(other.LockAtUnixMs, 0);
    EXPECT_TRUE(other.PlayerCards.empty());
    EXPECT_EQ(other.BankerCards.size(), 3U);
    EXPECT_EQ(other.Winner, BaccaratSide::Tie);
    const BaccaratRound& afterOpen = world.Calls[3].Round;
    EXPECT_EQ(afterOpen.LockAtUnixMs, 0) << "an open forgets the last drawn round";
    EXPECT_TRUE(afterOpen.PlayerCards.empty());
}

// A personal settlement, and a balance push, naming another user than the signed-in one.
struct UserRow
{
    const char* Why;
    // 0: nobody signed in.
    int32_t SignedIn;
    // A JSON fragment with its own leading comma, or an empty one for a payload without a user id.
    // The same fragment goes into both pushes, so each row tests the settlement and the balance
    // with the same user.
    const char* UserField;
    bool Heard;
};

class BaccaratOtherUser : public ::testing::TestWithParam<UserRow>
{
};

TEST_P(BaccaratOtherUser, OnlyThePlayersOwnMoneyIsPassedOn)
{
    const UserRow& row = GetParam();
    BaccaratWorld world;
    if (row.SignedIn != 0) world.SignIn(row.SignedIn);
    // Moving the clock on by 1000 ms makes the expected offset differ from the payload's own time.
    // A heard settlement stamped 9000 gives 9000 - 1000 = 8000 ms; an ignored one must leave the
    // offset at 0.
    world.Loop.Advance(1000);
    world.Push("round.settled", std::string(R"({"gameSlug":"baccarat","roundId":5,"at":")") + At(9000) +
                                    "\"" + row.UserField +
                                    R"(,"balance":"77777","bets":[{"stake":"10","payout":"2500"}]})");
    world.Push("balance.changed", std::string(R"({"balance":"55555")") + row.UserField + "}");

    EXPECT_EQ(world.Calls.size(), row.Heard ? 1U : 0U);
    EXPECT_EQ(world.Balances,
              row.Heard ? std::vector<std::string>{"55555.0000"} : std::vector<std::string>{});
    EXPECT_EQ(world.OffsetMs(), row.Heard ? 9000 - 1000 : 0) << "an ignored settlement anchors nothing";
}

// An event is dropped only when both ids are known and differ, as with 7 signed in and 8 named.
// User id 0 counts as no user, and with nobody signed in there is nothing to compare with, so
// those events pass.
INSTANTIATE_TEST_SUITE_P(Table, BaccaratOtherUser,
                         ::testing::Values(UserRow{"another user's is ignored", 7, R"(,"userId":8)", false},
                                           UserRow{"the player's own passes", 7, R"(,"userId":7)", true},
                                           UserRow{"user id 0 passes", 7, R"(,"userId":0)", true},
                                           UserRow{"no user id passes", 7, "", true},
                                           UserRow{"without a signed-in player it passes", 0,
                                                   R"(,"userId":8)", true}),
                         TestNames::From(&UserRow::Why));

TEST(BaccaratBalance, AChangeOfAnyGameReachesOnBalance)
{
    // The wallet is shared between games, so the "crash" slug must not filter this push out the
    // way a foreign slug does for round events. The text is also brought to four decimals: "90"
    // becomes "90.0000" and "80.125" becomes "80.1250".
    BaccaratWorld world;
    world.SignIn(7);
    world.Push("balance.changed", R"({"balance":"90","gameSlug":"crash","userId":7,"reason":"win"})");
    world.Push("balance.changed", R"({"balance":"80.125","userId":7,"reason":"bet"})");
    EXPECT_EQ(world.Balances, (std::vector<std::string>{"90.0000", "80.1250"}));
}

TEST(BaccaratBalance, APushWithoutAReadableFigureIsNotPassedOn)
{
    BaccaratWorld world;
    world.SignIn(7);
    // If an unreadable figure were read as zero, the player would see an emptied wallet. The real
    // "0" is pushed last, and Balances must hold that one entry alone, which shows that the
    // earlier pushes raised nothing.
    for (const char* figure : {R"("NaN")", "null", R"("-5")", R"("")"})
        world.Push("balance.changed", std::string(R"({"userId":7,"balance":)") + figure + "}");
    world.Push("balance.changed", R"({"userId":7})");
    world.Push("balance.changed", R"({"userId":7,"balance":"0"})");
    EXPECT_EQ(world.Balances, std::vector<std::string>{"0.0000"}) << "only a real zero reads as zero";
}

TEST(BaccaratBalance, APushOfAnotherAccountOfThePlayersIsNotTheTablesFigure)
{
    BaccaratWorld world;
    world.SignIn(7);
    // The USDT figure comes first and must leave no entry. The INR one passes, and so does the
    // last push, which names no currency.
    world.Push("balance.changed", R"({"userId":7,"balance":"55555","currency":"USDT"})");
    world.Push("balance.changed", R"({"userId":7,"balance":"90","currency":"INR"})");
    world.Push("balance.changed", R"({"userId":7,"balance":"80"})");
    EXPECT_EQ(world.Balances, (std::vector<std::string>{"90.0000", "80.0000"}))
        << "a push naming no currency is of the account every wallet starts with";
}

// --- the table tally

TEST(BaccaratTally, CountsThePlayersOwnBetButNeverNamesIt)
{
    // The player's own bet comes second and lifts the count from 1 to 2, but the last named bet
    // stays Meera's. If the client took each bet's name, "player7" would stand there instead.
    BaccaratWorld world;
    world.SignIn(7);
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":5})");
    world.Push(
        "round.bet",
        R"({"gameSlug":"baccarat","roundId":5,"userId":8,"displayName":"Meera","stake":"25","betCount":1})");
    world.Push(
        "round.bet",
        R"({"gameSlug":"baccarat","roundId":5,"userId":7,"displayName":"player7","stake":"20","betCount":2})");
    ASSERT_FALSE(world.Tables.empty());
    EXPECT_EQ(world.Tables.back().BetCount, 2);
    EXPECT_TRUE(world.Tables.back().HasLast);
    EXPECT_EQ(world.Tables.back().Last.DisplayName, "Meera");
}

TEST(BaccaratTally, CountsPeerBetsAndPublicSettlementsUpwardOnly)
{
    // Seven pushes give six tallies, because the roulette bet raises none. The count only grows
    // within the round: after 3, the reported 2, 1 and 2 leave it at 3, and then 9 raises it. The
    // last bet changes only when a push carries a name, so the unnamed stake of 99 never shows.
    BaccaratWorld world;
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":5})");
    world.Push("round.bet",
               R"({"gameSlug":"baccarat","roundId":5,"displayName":"Meera","stake":"25","betCount":3})");
    world.Push("round.bet",
               R"({"gameSlug":"baccarat","roundId":5,"displayName":"","stake":"99","betCount":2})");
    world.Push("round.bet",
               R"({"gameSlug":"baccarat","roundId":4,"displayName":"Ravi","stake":"40","betCount":1})");
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"betCount":2})");
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":6,"betCount":9})");
    world.Push("round.bet", R"({"gameSlug":"roulette_eu","roundId":5,"displayName":"X","betCount":50})");

    struct Seen
    {
        int64_t RoundId;
        int32_t BetCount;
        bool HasLast;
        std::string Name;
        std::string Stake;
    };
    const std::vector<Seen> expected = {
        {5, 0, false, "", ""},            // an open restarts the tally
        {5, 3, true, "Meera", "25.0000"}, // a named bet is the last one
        {5, 3, true, "Meera", "25.0000"}, // a lower count and no name change nothing, yet it is raised
        {5, 3, true, "Ravi", "40.0000"},  // another round's bet still counts on the tally
        {5, 3, true, "Ravi", "40.0000"},  // a public settlement with a lower count
        {6, 9, true, "Ravi", "40.0000"},  // a public settlement names its round
    };
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(world.Tables.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const BaccaratTable& t = world.Tables[i];
        EXPECT_EQ(t.RoundId, expected[i].RoundId) << i;
        EXPECT_EQ(t.BetCount, expected[i].BetCount) << i;
        EXPECT_EQ(t.HasLast, expected[i].HasLast) << i;
        EXPECT_EQ(t.Last.DisplayName, expected[i].Name) << i;
        EXPECT_EQ(t.Last.Stake, expected[i].Stake) << i;
    }
    EXPECT_EQ(world.Calls.size(), 1U) << "a public settlement calls no round callback";
}

TEST(BaccaratTally, APersonalSettlementReachesOnlyOnSettled)
{
    BaccaratWorld world;
    // The "bets" field makes this settlement personal, even though it is empty. Its betCount of 9
    // must therefore leave the tally alone, while a settlement without "bets" goes to the tally
    // and calls no round callback.
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":5,"betCount":9,"bets":[]})");
    EXPECT_TRUE(world.Tables.empty());
    ASSERT_EQ(world.Calls.size(), 1U);
    EXPECT_EQ(world.Calls[0].Kind, "settled");
}

} // namespace
} // namespace Casino::Games::Baccarat
