// The rock-paper-scissors client on the wire: the selection it writes per market, the outcome it
// reads (a table of replies), refusals and malformed replies, the fairness facts, the balance
// mend, the history's two sources, the wins feed by exact slug, the stake bounds, and silence
// after Dispose.
#include "Games/Rps/RpsLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Rps {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;
using Texts = std::vector<std::string>;

// A complete winning reply, shared by several tests. Its amounts agree with each other: 100 at
// 1.96 pays 196, and a balance of 1000 before the bet becomes 1000 - 100 + 196 = 1096.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"1.9600",
  "payout":"196.0000","balance":"1096.0000","outcome":{"market":"classic","playerThrows":["paper"],
  "houseThrows":["rock"],"rounds":["win"],"won":true,"push":false},
  "fairness":{"seedHash":"ab12cd34ef56ab78cd90","clientSeed":"c-1","nonce":17,"algo":"hmac-v1"}})";

// The empty subclass gives the TEST_F cases a fixture name of their own; the world, the client and
// the collected results come from the base.
class RpsClientWire : public Live::Testing::ClientWire<RpsLiveClient, RpsResult>
{
};

// One bet and the exact request body it must produce. Why becomes the readable name of the case,
// so it should be distinct within the table.
struct SelectionRow
{
    const char* Why;
    const char* Market;
    Texts Throws;
    // Compared as a whole string, so key order, the absence of spaces and the four decimals of the
    // stake are all part of the expectation.
    const char* Body;
};

// The third template argument replaces the plain test base with a parameterised one, which is what
// makes GetParam available beside the wire helpers.
class RpsSelectionSent
    : public Live::Testing::ClientWire<RpsLiveClient, RpsResult, ::testing::TestWithParam<SelectionRow>>
{
};

TEST_P(RpsSelectionSent, CarriesTheMarketAndItsThrows)
{
    const SelectionRow& row = GetParam();
    // The same winning reply serves the whole table, even where its market differs from the one
    // sent, because this test looks at the request and not at the result.
    world.Transport->ReplyJson(200, kWin);
    // The stake goes in as "100" and must reach the wire as "100.0000", whatever the market.
    client->PlaceBet("100", row.Market, row.Throws, Collect());
    Settle();
    // Asserted before the sent request is read, so a client that sends nothing fails here instead
    // of in the helpers below.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/rps/bet")) << Sent().Url;
    EXPECT_EQ(SentBody(), row.Body);
}

// The market name decides the shape of the selection: the best of three markets write a "throws"
// list, others a single "throw". The list is neither padded nor checked, so two throws go out as
// two. The match is case sensitive: "BO3_WIN" is not recognised as a best of three market, and of
// rock and paper only rock is sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsSelectionSent,
    ::testing::Values(
        SelectionRow{"classic sends the one throw",
                     "classic",
                     {"paper"},
                     R"({"stake":"100.0000","selection":{"market":"classic","throw":"paper"}})"},
        SelectionRow{"a one throw market sends only the first",
                     "tie_call",
                     {"scissors", "rock", "rock"},
                     R"({"stake":"100.0000","selection":{"market":"tie_call","throw":"scissors"}})"},
        SelectionRow{
            "bo3 tie sends all three in order",
            "bo3_tie",
            {"rock", "paper", "scissors"},
            R"({"stake":"100.0000","selection":{"market":"bo3_tie","throws":["rock","paper","scissors"]}})"},
        SelectionRow{"a best of three market sends whatever it is given",
                     "bo3_win",
                     {"rock", "paper"},
                     R"({"stake":"100.0000","selection":{"market":"bo3_win","throws":["rock","paper"]}})"},
        SelectionRow{"an unlisted market is a one throw market",
                     "BO3_WIN",
                     {"rock", "paper"},
                     R"({"stake":"100.0000","selection":{"market":"BO3_WIN","throw":"rock"}})"}),
    TestNames::From(&SelectionRow::Why));

// Follows one full reply into the result field by field. Amounts stay as text with their four
// decimals, so no digits are lost to floating point, while the nonce becomes a number.
TEST_F(RpsClientWire, AWinIsReadFromTheOutcomeWithItsFairnessAndBalance)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", "classic", {"paper"}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const RpsResult& r = results[0];
    EXPECT_FALSE(r.Failed()) << r.Error;
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Market, "classic");
    EXPECT_EQ(r.PlayerThrows, Texts{"paper"});
    EXPECT_EQ(r.HouseThrows, Texts{"rock"});
    EXPECT_EQ(r.Rounds, Texts{"win"});
    EXPECT_TRUE(r.Won);
    EXPECT_FALSE(r.Push);
    EXPECT_EQ(r.Multiplier, "1.9600");
    EXPECT_EQ(r.Payout, "196.0000");
    EXPECT_EQ(r.Stake, "100.0000");
    EXPECT_EQ(r.Balance, "1096.0000");
    // The fairness facts sit beside the outcome at the top level of the reply, not inside it, and
    // a result counts as stamped once they hold a seed hash.
    EXPECT_TRUE(r.Fairness.Stamped());
    EXPECT_EQ(r.Fairness.SeedHash, "ab12cd34ef56ab78cd90");
    EXPECT_EQ(r.Fairness.ClientSeed, "c-1");
    EXPECT_EQ(r.Fairness.Nonce, 17);
    EXPECT_EQ(r.Fairness.Algo, "hmac-v1");
}

// A reply and the result it must turn into. An empty Error means the reply was accepted. An empty
// Balance means none was given, which differs from a balance of "0.0000".
struct OutcomeRow
{
    const char* Why;
    const char* Reply;
    const char* Error;
    Texts House;
    Texts Rounds;
    bool Won;
    bool Push;
    const char* Multiplier;
    const char* Payout;
    const char* Balance;
};

class RpsOutcomeRead
    : public Live::Testing::ClientWire<RpsLiveClient, RpsResult, ::testing::TestWithParam<OutcomeRow>>
{
};

// The bet placed is the same for each row, so any difference between the results comes from the
// reply alone.
TEST_P(RpsOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    client->PlaceBet("10", "bo3_win", {"rock", "rock", "rock"}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const RpsResult& r = results[0];
    EXPECT_EQ(r.Error, row.Error);
    EXPECT_EQ(r.HouseThrows, row.House);
    EXPECT_EQ(r.Rounds, row.Rounds);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Push, row.Push);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
    // A failed result has to be the blank record plus its error. Some malformed rows do carry a
    // market or a balance, and these must not leak through, or a caller could show a balance from
    // a reply that was rejected.
    if (r.Failed()) {
        EXPECT_TRUE(r.Market.empty()) << "a failure carries nothing else";
        EXPECT_FALSE(r.Fairness.Stamped());
        // Minus one is the value for "no nonce". Zero cannot serve, since it can be a nonce that
        // was really read.
        EXPECT_EQ(r.Fairness.Nonce, -1);
    }
}

// Missing extras are tolerated: without a multiplier or payout the result reads "0.0000", and
// without rounds the list is empty. A market and at least one house throw in the top level outcome
// are required. Payout and balance are rewritten to four decimals, so "26.1" becomes "26.1000",
// but the multiplier stays as sent, so "2.61" remains "2.61". Inside the lists a number or flag
// turns into its text, and a null or an object into an empty string that still holds its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsOutcomeRead,
    ::testing::Values(
        OutcomeRow{"no multiplier and no payout read zero wire texts",
                   R"({"betId":7,"status":"lost","stake":"10.0000","balance":"990.0000",
                     "outcome":{"market":"bo3_win","houseThrows":["paper","rock","rock"],"rounds":["loss","tie","tie"]}})",
                   "",
                   {"paper", "rock", "rock"},
                   {"loss", "tie", "tie"},
                   false,
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{"the multiplier keeps the scale it was sent with",
                   R"({"betId":7,"status":"won","multiplier":"2.61","payout":"26.1","balance":"1016.1000",
                     "outcome":{"market":"bo3_win","houseThrows":["scissors"],"won":true}})",
                   "",
                   {"scissors"},
                   {},
                   true,
                   false,
                   "2.61",
                   "26.1000",
                   "1016.1000"},
        OutcomeRow{"lenient flags and numbers as written",
                   R"({"betId":7,"status":"won","multiplier":1,"payout":"10","balance":1000,
                     "outcome":{"market":"classic","houseThrows":["rock",3,null],"rounds":[true,{}],"won":1,"push":1}})",
                   "",
                   {"rock", "3", ""},
                   {"true", ""},
                   true,
                   true,
                   "1",
                   "10.0000",
                   "1000.0000"},
        OutcomeRow{
            "a reply without a balance leaves the balance empty, never zero",
            R"({"betId":7,"status":"lost","outcome":{"market":"classic","houseThrows":["paper"],"won":false}})",
            "",
            {"paper"},
            {},
            false,
            false,
            "0.0000",
            "0.0000",
            ""},
        OutcomeRow{
            "a null balance is no balance",
            R"({"betId":7,"status":"lost","balance":null,"outcome":{"market":"classic","houseThrows":["paper"]}})",
            "",
            {"paper"},
            {},
            false,
            false,
            "0.0000",
            "0.0000",
            ""},
        OutcomeRow{
            "no house throws is malformed",
            R"({"betId":7,"status":"lost","balance":"1.0000","outcome":{"market":"classic","houseThrows":[]}})",
            "malformed_response",
            {},
            {},
            false,
            false,
            "",
            "",
            ""},
        OutcomeRow{"house throws that are no list are malformed",
                   R"({"betId":7,"status":"lost","outcome":{"market":"classic","houseThrows":"rock"}})",
                   "malformed_response",
                   {},
                   {},
                   false,
                   false,
                   "",
                   "",
                   ""},
        OutcomeRow{"no market is malformed",
                   R"({"betId":7,"status":"lost","outcome":{"market":"","houseThrows":["rock"]}})",
                   "malformed_response",
                   {},
                   {},
                   false,
                   false,
                   "",
                   "",
                   ""},
        OutcomeRow{
            "the throws in the view are not read",
            R"({"betId":7,"status":"lost","view":{"outcome":{"market":"classic","houseThrows":["rock"]}}})",
            "malformed_response",
            {},
            {},
            false,
            false,
            "",
            "",
            ""},
        OutcomeRow{"a round acceptance is no instant state",
                   R"({"betId":3,"roundId":5,"stake":"100.0000","balance":"900.0000",
                     "outcome":{"market":"classic","houseThrows":["rock"]}})",
                   "malformed_response",
                   {},
                   {},
                   false,
                   false,
                   "",
                   "",
                   ""}),
    TestNames::From(&OutcomeRow::Why));

// The fairness object as raw JSON and the record it must be read into.
struct FairnessRow
{
    const char* Why;
    // Pasted into a reply unquoted, so it has to be valid JSON by itself; the bare word null is a
    // legitimate value here.
    const char* Fairness;
    bool Stamped;
    int64_t Nonce;
    const char* Algo;
};

// No wire fixture is needed, because ReadFairness is called on the class itself with a parsed
// value, without a client or a transport.
class RpsFairnessRead : public ::testing::TestWithParam<FairnessRow>
{
};

TEST_P(RpsFairnessRead, FromTheTopLevelObject)
{
    const FairnessRow& row = GetParam();
    // The reader is handed the whole reply and finds the "fairness" key by itself. For the last
    // row the text parsed is {"betId":1,"fairness":null}.
    const RpsFairness read = RpsLiveClient::ReadFairness(
        Net::JsonValue::Parse(std::string(R"({"betId":1,"fairness":)") + row.Fairness + "}"));
    EXPECT_EQ(read.Stamped(), row.Stamped);
    EXPECT_EQ(read.Nonce, row.Nonce);
    EXPECT_EQ(read.Algo, row.Algo);
    // Without a seed hash the other facts are dropped too, even when they were sent: the row with
    // an empty hash has client seed "c" and nonce 4, yet reads back as an empty seed and -1.
    if (!row.Stamped) {
        EXPECT_TRUE(read.ClientSeed.empty()) << "the empty record";
    }
}

// The seed hash alone decides whether the record is stamped; a lone "ff" is enough. The nonce has
// two fallbacks that must stay apart: absent or null gives -1, while a value that is present but
// unreadable, such as "soon", gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsFairnessRead,
    ::testing::Values(
        FairnessRow{"stamped", R"({"seedHash":"ff","clientSeed":"c","nonce":4,"algo":"hmac-v2"})", true, 4,
                    "hmac-v2"},
        FairnessRow{"an empty seed hash is unstamped whatever else is there",
                    R"({"seedHash":"","clientSeed":"c","nonce":4,"algo":"hmac-v1"})", false, -1, ""},
        FairnessRow{"no seed hash is unstamped", R"({"clientSeed":"c","nonce":4})", false, -1, ""},
        FairnessRow{"a null nonce is minus one", R"({"seedHash":"ff","nonce":null})", true, -1, ""},
        FairnessRow{"a missing nonce is minus one", R"({"seedHash":"ff"})", true, -1, ""},
        FairnessRow{"an unreadable nonce is zero", R"({"seedHash":"ff","nonce":"soon"})", true, 0, ""},
        FairnessRow{"a null object is unstamped", "null", false, -1, ""}),
    TestNames::From(&FairnessRow::Why));

// Takes the row type shared by the live client tests: a name, the HTTP answer, and the error code
// and message expected from it.
class RpsBetRefused
    : public Live::Testing::ClientWire<RpsLiveClient, RpsResult, ::testing::TestWithParam<RefusalRow>>
{
};

// A refusal travels through the same callback as a win, so the caller has one place to look and
// tells them apart by the error. Exactly one result must arrive.
TEST_P(RpsBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", "classic", {"rock"}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    EXPECT_TRUE(results[0].HouseThrows.empty());
    EXPECT_TRUE(results[0].Multiplier.empty()) << "a failure carries nothing else";
}

// Where the server sends a code and a message, both are passed on unchanged. The last row has an
// empty body, so both must come from the client's side: status 401 gives "unauthorized" and a
// ready-made sentence.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsBetRefused,
    ::testing::Values(
        RefusalRow{"the selection refused with the servers message",
                   HttpResult::Answered(400, R"({"error":"invalid_selection","message":"Pick a throw."})"),
                   "invalid_selection", "Pick a throw."},
        RefusalRow{"insufficient funds",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough."})"),
                   "insufficient_funds", "Not enough."},
        RefusalRow{"a refusal without a code is the kinds name", HttpResult::Answered(401, R"({})"),
                   "unauthorized", "Sign in to continue."}),
    TestNames::From(&RefusalRow::Why));

// A stake that cannot be read as an amount is stopped before the transport, yet the caller still
// gets its one answer. Without that callback a screen waiting for the bet would never hear back.
TEST_F(RpsClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    client->PlaceBet("ten", "classic", {"rock"}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Bet 9 is read from its own outcome. Bet 8 has a null outcome, so the one nested in its
// selection's view is used. Bet 7 has neither, and bet 6 names no market, so both are left out.
// Bet 5 names a market but has no house throws and is kept. The rows are therefore 9, 8 and 5, in
// the order sent.
TEST_F(RpsClientWire, HistoryReadsTheOutcomeElseTheSelectionsViewAndSkipsBetsWithoutAMarket)
{
    world.Transport->ReplyJson(200, R"({"gameSlug":"rps","bets":[
      {"betId":9,"status":"won","stake":"100.0000","multiplier":"1.9600","payout":"196.0000",
       "outcome":{"market":"classic","playerThrows":["paper"],"houseThrows":["rock"],"rounds":["win"],"won":true}},
      {"betId":8,"status":"won","stake":"10.0000","payout":"10.0000","outcome":null,
       "selection":{"market":"bo3_tie","view":{"outcome":{"market":"bo3_tie","playerThrows":["rock","rock","rock"],
       "houseThrows":["rock","paper","scissors"],"rounds":["tie","loss","win"],"won":true,"push":false}}}},
      {"betId":7,"status":"lost","stake":"10.0000","selection":{"market":"classic"}},
      {"betId":6,"status":"lost","stake":"10.0000","outcome":{"market":"","houseThrows":["rock"]}},
      {"betId":5,"status":"lost","stake":"50.0000","outcome":{"market":"sudden_death","houseThrows":[]}}]})");
    // Collects whole pages instead of rows, so a second call of the callback would show up as a
    // second page.
    std::vector<std::vector<RpsHistoryEntry>> pages;
    client->History(20, [&](std::vector<RpsHistoryEntry> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NE(Sent().Url.find("/games/rps/history"), std::string::npos) << Sent().Url;
    // The caller's limit has to travel in the address; this test does not exercise any trimming by
    // the client.
    EXPECT_NE(Sent().Url.find("limit=20"), std::string::npos) << Sent().Url;
    const std::vector<RpsHistoryEntry>& rows = pages[0];
    ASSERT_EQ(rows.size(), 3U) << "no source and an empty market are skipped";
    EXPECT_EQ(rows[0].BetId, "9");
    EXPECT_EQ(rows[0].Multiplier, "1.9600");
    EXPECT_EQ(rows[0].Payout, "196.0000");
    EXPECT_EQ(rows[0].Stake, "100.0000");
    EXPECT_EQ(rows[1].BetId, "8");
    EXPECT_EQ(rows[1].Market, "bo3_tie");
    EXPECT_EQ(rows[1].HouseThrows, (Texts{"rock", "paper", "scissors"}));
    EXPECT_EQ(rows[1].Rounds, (Texts{"tie", "loss", "win"}));
    // The nested outcome supplies market, throws, rounds and flags, while stake, payout and
    // multiplier belong to the bet itself. Bet 8 was sent no multiplier, and it is not worked out
    // from the payout of 10 on a stake of 10.
    EXPECT_EQ(rows[1].Multiplier, "0.0000") << "none sent reads zero";
    EXPECT_TRUE(rows[1].Won);
    // More lenient than the reply to a placed bet, where an empty house list makes the whole
    // answer malformed. In the history the row still counts as a past bet, so code reading these
    // rows must cope with an empty list.
    EXPECT_EQ(rows[2].BetId, "5") << "an entry is made even without house throws";
    EXPECT_TRUE(rows[2].HouseThrows.empty());
    EXPECT_EQ(rows[2].Payout, "0.0000");
}

// The feed covers all games, so the client filters it by slug. "crash" and "RPS" fall out, and the
// two "rps" rows keep their order.
TEST_F(RpsClientWire, WinsKeepThisSlugExactlyInFeedOrder)
{
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"RPS","payout":"10.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"rps","payout":"400.0000","multiplier":"3.7400","currency":"EUR"},
      {"displayName":"","gameSlug":"rps","payout":"19.6000","currency":"INR"}]})");
    std::vector<std::vector<RpsFeedRow>> feeds;
    client->Wins([&](std::vector<RpsFeedRow> rows) { feeds.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(feeds.size(), 1U);
    ASSERT_EQ(feeds[0].size(), 2U) << "other games and other letter cases left out";
    EXPECT_EQ(feeds[0][0].DisplayName, "Asha");
    EXPECT_EQ(feeds[0][0].Payout, "400.0000");
    EXPECT_EQ(feeds[0][0].Multiplier, "3.7400");
    EXPECT_EQ(feeds[0][0].Currency, "EUR");
    // A win without a name is kept with the name empty; choosing words for it is left to the
    // screen.
    EXPECT_EQ(feeds[0][1].DisplayName, "");
    EXPECT_EQ(feeds[0][1].Payout, "19.6000");
}

// Bounds are picked out of the full games list by slug, here from the second row, and handed on as
// the texts the server sent. A maximum of "0.0000" arrives as it is, so its meaning is for the
// receiver to settle.
TEST_F(RpsClientWire, StakeBoundsComeFromTheCatalogueRowAndAMissingRowIsSilent)
{
    world.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round","minStake":"1.0000"},
      {"slug":"rps","kind":"instant","minStake":"10.0000","maxStake":"0.0000"}]})");
    std::vector<std::pair<std::string, std::string>> bounds;
    client->StakeBounds(
        [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    Settle();
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0].first, "10.0000");
    EXPECT_EQ(bounds[0].second, "0.0000");

    // A second world with its own transport and loop keeps this catalogue apart from the first
    // one. Its loop has to be run directly, as the client under test here is not the fixture's.
    Live::Testing::KitWorld other;
    auto lone = std::make_shared<RpsLiveClient>(other.Api);
    other.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round"}]})");
    // Writes to the same list as the first call, so an unwanted callback would raise the count
    // from 1 to 2. A caller must therefore keep usable bounds of its own, since it is not told
    // that the row was missing.
    lone->StakeBounds([&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    other.Loop.RunUntilIdle();
    EXPECT_EQ(bounds.size(), 1U) << "no row, no callback";
}

// Covers replies that are already under way when the client is disposed, and a bet placed
// afterwards. In both cases the callbacks must stay silent, since the screen that owns them may be
// gone.
TEST_F(RpsClientWire, NothingAnswersAfterDispose)
{
    // Each Hold parks the answer to the request that follows it. The numbers given to Release
    // below follow this order: 0 and 1 are the bets, 2 the wins and 3 the history.
    world.Transport->Hold();
    client->PlaceBet("100", "classic", {"rock"}, Collect());
    world.Transport->Hold();
    client->PlaceBet("100", "classic", {"rock"}, Collect());
    int reads = 0;
    world.Transport->Hold();
    client->Wins([&](std::vector<RpsFeedRow>) { ++reads; });
    world.Transport->Hold();
    client->History(20, [&](std::vector<RpsHistoryEntry>) { ++reads; });
    // Dispose has to come before the releases; the other way round, the replies would be delivered
    // normally and the test would prove nothing.
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    // A refusal is released as well as a win, because errors also reach the caller through the
    // result callback and need the same silence.
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(200, R"({"wins":[]})"));
    world.Transport->Release(3, HttpResult::Answered(200, R"({"gameSlug":"rps","bets":[]})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_EQ(reads, 0);
    // This bet starts after Dispose, so it checks the entry to PlaceBet and not the handling of a
    // late reply.
    client->PlaceBet("100", "classic", {"rock"}, Collect());
    Settle();
    EXPECT_TRUE(results.empty());
}

// With nobody to receive the answer the call ends before the transport. For a bet this matters
// most: a stake must not be sent when its result could not be reported.
TEST_F(RpsClientWire, ANullCallbackSendsNothing)
{
    client->PlaceBet("100", "classic", {"rock"}, nullptr);
    client->History(20, nullptr);
    client->Wins(nullptr);
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

} // namespace
} // namespace Casino::Games::Rps
