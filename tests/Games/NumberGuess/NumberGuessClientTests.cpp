// The number guess client on the wire: the selection it sends, the outcome it reads (a table of
// replies, lenient numbers, the missing-picks and missing-balance mends), refusals passed on,
// the stake bounds, the history and wins readers, and silence after Dispose.
#include "Games/NumberGuess/NumberGuessLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "GameKit/Live/LiveTransport.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::NumberGuess {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;
using Echo = std::optional<std::vector<int32_t>>;

// The payout has only three decimals, so the reader must pad "32.667" to "32.6670". The line break
// inside the raw string is plain JSON whitespace.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"10.0000","multiplier":"3.2667",
  "payout":"32.667","balance":"1022.6670","outcome":{"picks":[5,9,42],"d":9,"won":true}})";

// The base brings the scripted world, the client and the results that Collect() fills. A test
// scripts its reply before the call and runs Settle() before it looks at the results.
class NumberGuessClientWire : public Live::Testing::ClientWire<NumberGuessLiveClient, NumberGuessResult>
{
};

TEST_F(NumberGuessClientWire, ABetPostsTheStakeAndThePicksAndReadsTheWin)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("10.0000", {5, 9, 42}, Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/number_guess/bet")) << Sent().Url;
    // The body is compared as exact text, so the key order, the stake as a quoted string and the
    // picks as bare numbers under "selection" are all fixed by this line.
    EXPECT_EQ(SentBody(), R"({"stake":"10.0000","selection":{"picks":[5,9,42]}})");
    ASSERT_EQ(results.size(), 1U);
    const NumberGuessResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.BetId, "41");
    // The extra braces build the vector inside the optional: this expects an echo that is present
    // and holds three picks.
    EXPECT_EQ(r.Picks, (Echo{{5, 9, 42}}));
    EXPECT_EQ(r.D, 9);
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Stake, "10.0000");
    EXPECT_EQ(r.Multiplier, "3.2667");
    EXPECT_EQ(r.Payout, "32.6670") << "money in four places";
    EXPECT_EQ(r.Balance, "1022.6670");
}

// One reply and the result it must give. An empty Outcome leaves the whole "outcome" key out, and
// Extra brings its own leading comma or is empty, so that the pieces join into valid JSON.
struct OutcomeRow
{
    const char* Why;
    const char* Outcome;
    // The top-level fields besides betId, status, stake and outcome.
    const char* Extra;
    Echo Picks;
    int32_t D;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    const char* Balance;
};

// The third argument gives the fixture a TestWithParam base, which TEST_P and GetParam() need.
class NumberGuessOutcomeRead : public Live::Testing::ClientWire<NumberGuessLiveClient, NumberGuessResult,
                                                                ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(NumberGuessOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    // The status is "lost" in every row, also in the one that expects a win, which proves that Won
    // comes from the outcome's own "won" and not from the status. With an empty Extra and the
    // outcome {"picks":[3]}, the text is
    // {"betId":7,"status":"lost","stake":"10.0000","outcome":{"picks":[3]}}.
    const std::string reply = std::string(R"({"betId":7,"status":"lost","stake":"10.0000")") + row.Extra +
                              (row.Outcome[0] ? std::string(R"(,"outcome":)") + row.Outcome : "") + "}";
    world.Transport->ReplyJson(200, reply);
    // The bet always sends 3, 17 and 64, while many replies echo other picks or none. Picks must
    // therefore be what the server sent back; filling a missing echo from the bet would fail the
    // rows that expect nullopt.
    client->PlaceBet("10", {3, 17, 64}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const NumberGuessResult& r = results[0];
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Picks, row.Picks);
    EXPECT_EQ(r.D, row.D);
    EXPECT_EQ(r.Won, row.Won);
    // Multiplier and payout follow different rules: "98.00" stays as sent, while a payout of "980"
    // is brought to four places as "980.0000". When absent, both read "0.0000".
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// Lenient reading covers numbers only. ["7",7.9,"x"] gives 7, 7 and 0: 7.9 is cut, not rounded to
// 8, the unreadable entry still takes a place, and the repeated 7 stays, because the client
// doesn't remove duplicates as the board's FlagsOf does. The flag "won" gets no such leniency, so
// the text "true" counts as false.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessOutcomeRead,
    ::testing::Values(
        OutcomeRow{"no multiplier and no payout read zero wire texts",
                   R"({"picks":[3,17,64],"d":40,"won":false})", R"(,"balance":"990.0000")", Echo{{3, 17, 64}},
                   40, false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"the multiplier keeps the scale it was sent in", R"({"picks":[3],"d":3,"won":true})",
                   R"(,"multiplier":"98.00","payout":"980","balance":"1970.0000")", Echo{{3}}, 3, true,
                   "98.00", "980.0000", "1970.0000"},
        OutcomeRow{"lenient picks: a numeric text, a decimal cut, no number is 0",
                   R"({"picks":["7",7.9,"x"],"d":"12","won":false})", R"(,"balance":"990.0000")",
                   Echo{{7, 7, 0}}, 12, false, "0.0000", "0.0000", "990.0000"},
        // The mend: a reply that sends no picks back is no echo, not an empty board.
        OutcomeRow{"no picks key is no echo", R"({"d":40,"won":false})", R"(,"balance":"990.0000")",
                   std::nullopt, 40, false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"null picks are no echo", R"({"picks":null,"d":40,"won":false})",
                   R"(,"balance":"990.0000")", std::nullopt, 40, false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"an empty echo stays an empty echo", R"({"picks":[],"d":40,"won":false})",
                   R"(,"balance":"990.0000")", Echo{std::vector<int32_t>{}}, 40, false, "0.0000", "0.0000",
                   "990.0000"},
        OutcomeRow{"no outcome reads the defaults", "", R"(,"balance":"990.0000")", std::nullopt, 0, false,
                   "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"a text won is no win", R"({"picks":[3],"d":3,"won":"true"})", R"(,"balance":"990.0000")",
                   Echo{{3}}, 3, false, "0.0000", "0.0000", "990.0000"},
        // The mend: a reply without a balance says nothing of it, never zero.
        OutcomeRow{"no balance leaves the balance empty", R"({"picks":[3],"d":40,"won":false})", "",
                   Echo{{3}}, 40, false, "0.0000", "0.0000", ""},
        OutcomeRow{"a null balance leaves the balance empty", R"({"picks":[3],"d":40,"won":false})",
                   R"(,"balance":null)", Echo{{3}}, 40, false, "0.0000", "0.0000", ""},
        OutcomeRow{"a numeric balance is read", R"({"picks":[3],"d":40,"won":false})", R"(,"balance":990.5)",
                   Echo{{3}}, 40, false, "0.0000", "0.0000", "990.5000"},
        // The state's view is never the outcome.
        OutcomeRow{"a view is not read", R"({"d":40})",
                   R"(,"balance":"990.0000","view":{"picks":[1],"d":1,"won":true})", std::nullopt, 40, false,
                   "0.0000", "0.0000", "990.0000"}),
    TestNames::From(&OutcomeRow::Why));

// Runs the same bet against each refusal and expects one failed result, with the code and message
// the row names.
class NumberGuessBetRefused : public Live::Testing::ClientWire<NumberGuessLiveClient, NumberGuessResult,
                                                               ::testing::TestWithParam<RefusalRow>>
{
};

TEST_P(NumberGuessBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    // Reply takes a whole HttpResult because the rows differ in status as well as in body; one of
    // them even answers 200.
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", {3}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    // A failure differs from a loss: a lost bet without a multiplier reads "0.0000", a failed one
    // keeps the text empty and has no picks. Code that shows a result can so tell "nothing was
    // paid" from "nothing was settled".
    EXPECT_FALSE(results[0].Picks.has_value());
    EXPECT_FALSE(results[0].Won);
    EXPECT_TRUE(results[0].Multiplier.empty()) << "a failure carries nothing else";
    EXPECT_TRUE(results[0].Balance.empty());
}

// The first three rows pass on the server's code and message unchanged. In the last, the client
// itself rejects a 200 reply, so the code is its own and there is no message. The missing outcome
// alone isn't the cause, since a reply with a status but no outcome reads as defaults in the table
// above.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessBetRefused,
    ::testing::Values(
        RefusalRow{
            "the stake out of range with the servers message",
            HttpResult::Answered(400, R"({"error":"stake_out_of_range","message":"From 10.00 to 1000.00."})"),
            "stake_out_of_range", "From 10.00 to 1000.00."},
        RefusalRow{"an invalid selection",
                   HttpResult::Answered(400, R"({"error":"invalid_selection","message":"Pick 1 to 95."})"),
                   "invalid_selection", "Pick 1 to 95."},
        RefusalRow{"insufficient funds",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Short."})"),
                   "insufficient_funds", "Short."},
        RefusalRow{"a round acceptance is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

TEST_F(NumberGuessClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    // No reply is scripted, as the stake must be turned down before anything is sent. The failure
    // still arrives once through the callback, so a caller waiting for the end of its bet gets
    // one.
    client->PlaceBet("ten", {3}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(NumberGuessClientWire, HistorySkipsOpenRowsAndRowsWithoutAnOutcome)
{
    // Bet 9 is dropped for its open status although it has an outcome, and bet 8 for its null
    // outcome although it is settled. Bets 7, 6 and 5 remain in the order sent, so rows[0] is bet
    // 7 and rows[2] is bet 5.
    world.Transport->ReplyJson(200, R"({"gameSlug":"number_guess","bets":[
      {"betId":9,"status":"open","stake":"10.0000","outcome":{"picks":[1],"d":1}},
      {"betId":8,"status":"lost","stake":"10.0000","outcome":null},
      {"betId":7,"status":"won","stake":"10.0000","multiplier":"19.6000","payout":"196.0000",
       "outcome":{"picks":[1,2,3,4,5],"d":4,"won":true}},
      {"betId":6,"status":"void","stake":"20.0000","outcome":{"picks":[8],"d":50}},
      {"betId":5,"status":"lost","stake":"10.0000","outcome":{"picks":"3","d":77,"won":false}}]})");
    std::vector<std::vector<NumberGuessResult>> pages;
    client->History(20, [&](std::vector<NumberGuessResult> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NE(Sent().Url.find("/games/number_guess/history"), std::string::npos) << Sent().Url;
    EXPECT_NE(Sent().Url.find("limit=20"), std::string::npos) << Sent().Url;
    const std::vector<NumberGuessResult>& rows = pages[0];
    // An ASSERT, not an EXPECT, because the lines below index up to rows[2] and would read past
    // the end of a shorter page.
    ASSERT_EQ(rows.size(), 3U) << "the open row and the null outcome are left out";
    EXPECT_EQ(rows[0].BetId, "7");
    EXPECT_TRUE(rows[0].Won);
    EXPECT_EQ(rows[0].Picks, (Echo{{1, 2, 3, 4, 5}}));
    EXPECT_EQ(rows[0].Multiplier, "19.6000");
    EXPECT_EQ(rows[0].Payout, "196.0000");
    EXPECT_TRUE(rows[0].Balance.empty()) << "history rows carry no balance";
    EXPECT_FALSE(rows[1].Won) << "a void without won reads as not won";
    EXPECT_EQ(rows[1].Stake, "20.0000");
    EXPECT_EQ(rows[1].Multiplier, "0.0000");
    EXPECT_EQ(rows[1].Payout, "0.0000");
    // The text "3" would be read as a number inside the list, but it can't stand in for the list
    // itself. The row is kept all the same, and its draw of 77 is still read.
    EXPECT_FALSE(rows[2].Picks.has_value()) << "picks that are no array are none";
    EXPECT_EQ(rows[2].D, 77);
}

TEST_F(NumberGuessClientWire, RecentWinsAreThisSlugsRowsExactlyInTheFeedsOrder)
{
    // "Number_Guess" differs from the slug only in case and is left out, so the match is exact.
    // Asha stays ahead of Meera although 400 is less than 900, so the rows aren't sorted by
    // payout, and the EUR row shows that currency is no filter.
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"limbo","payout":"50.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"number_guess","payout":"400.0000","currency":"EUR"},
      {"displayName":"Dev","gameSlug":"Number_Guess","payout":"10.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"number_guess","payout":"900.0000","currency":"INR"}]})");
    std::vector<std::vector<Models::FeedWinEvent>> feeds;
    client->RecentWins([&](std::vector<Models::FeedWinEvent> rows) { feeds.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(feeds.size(), 1U);
    ASSERT_EQ(feeds[0].size(), 2U);
    EXPECT_EQ(feeds[0][0].DisplayName, "Asha");
    EXPECT_EQ(feeds[0][1].DisplayName, "Meera");
}

TEST_F(NumberGuessClientWire, BoundsComeFromTheCatalogueRowOrSayTheGameIsUnavailable)
{
    // The limbo row comes first, so a reader that took the first row instead of matching the slug
    // would report 1.0000 to 5.0000 and fail.
    world.Transport->ReplyJson(
        200, R"({"games":[{"slug":"limbo","kind":"instant","minStake":"1.0000","maxStake":"5.0000"},
      {"slug":"number_guess","kind":"instant","minStake":"10.0000","maxStake":"1000.0000","enabled":false}]})");
    std::vector<NumberGuessBounds> bounds;
    client->Bounds([&](NumberGuessBounds b) { bounds.push_back(std::move(b)); });
    Settle();
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0].MinStake, "10.0000");
    EXPECT_EQ(bounds[0].MaxStake, "1000.0000") << "the enabled flag is not consulted";
    EXPECT_TRUE(bounds[0].Error.empty());

    // The reset is a static call, so it clears what isn't tied to one client. It comes before each
    // further read so that the read starts afresh and takes its own scripted reply.
    Live::LiveTransport::ResetForTests();
    // This world has its own transport and loop, so the replies to the lone client are driven by
    // other.Loop; the fixture's Settle() is not used for it.
    Live::Testing::KitWorld other;
    other.SignIn();
    auto lone = std::make_shared<NumberGuessLiveClient>(other.Api);
    other.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round"}]})");
    lone->Bounds([&](NumberGuessBounds b) { bounds.push_back(std::move(b)); });
    other.Loop.RunUntilIdle();
    // All three reads append to the same vector, so the size counts the answers so far and
    // bounds[1] belongs to the second read.
    ASSERT_EQ(bounds.size(), 2U);
    EXPECT_EQ(bounds[1].Error, "game_unavailable") << "no row for the slug";
    EXPECT_TRUE(bounds[1].MinStake.empty());
    EXPECT_TRUE(bounds[1].MaxStake.empty());

    Live::LiveTransport::ResetForTests();
    other.Transport->Reply(HttpResult::Answered(429, R"({"error":"rate_limited","message":"Slow down."})"));
    lone->Bounds([&](NumberGuessBounds b) { bounds.push_back(std::move(b)); });
    other.Loop.RunUntilIdle();
    ASSERT_EQ(bounds.size(), 3U);
    EXPECT_EQ(bounds[2].Error, "rate_limited") << "a failed read names its code";
    // The limits stay empty text after a failure, not "0.0000", so they can't be mistaken for a
    // real maximum of zero.
    EXPECT_TRUE(bounds[2].MaxStake.empty());
}

TEST_F(NumberGuessClientWire, NothingAnswersAfterDispose)
{
    // Each Hold() keeps back the reply to the call that follows it, and Release counts in that
    // same order: 0 and 1 are the bets, 2 the wins and 3 the history. Moving a call means
    // renumbering the releases.
    world.Transport->Hold();
    client->PlaceBet("100", {3}, Collect());
    world.Transport->Hold();
    client->PlaceBet("100", {3}, Collect());
    int reads = 0;
    world.Transport->Hold();
    client->RecentWins([&](std::vector<Models::FeedWinEvent>) { ++reads; });
    world.Transport->Hold();
    client->History(20, [&](std::vector<NumberGuessResult>) { ++reads; });
    // All four requests are still waiting for their replies here, so the silence has to cover
    // calls already under way and not only later ones.
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(200, R"({"wins":[]})"));
    world.Transport->Release(3, HttpResult::Answered(200, R"({"bets":[]})"));
    // Without this the released replies might not have been delivered yet, and the empty results
    // would prove nothing.
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_EQ(reads, 0);
    // Calls made after Dispose are dropped without a callback, unlike a bad stake on a live
    // client, which reports "internal_error". Callers must not wait for an answer once they have
    // disposed of the client.
    client->PlaceBet("100", {3}, Collect());
    client->Bounds([&](NumberGuessBounds) { ++reads; });
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(reads, 0);
}

} // namespace
} // namespace Casino::Games::NumberGuess
