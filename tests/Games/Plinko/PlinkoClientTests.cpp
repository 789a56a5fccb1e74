// The Plinko client on the wire: the drop it posts and the outcome it reads (a table of replies),
// refusals passed on, the balance mend, the paytable with its ceiling and what drops and history
// teach it, the history reader, the wins feed, the seed line, and silence after Dispose.
#include "Games/Plinko/PlinkoLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Plinko {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;
using Bits = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// The two multipliers differ so that a test can tell which was read. The path holds eight ones and
// ends in bucket 8, and 100 at 2.5 pays the 250 shown.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"2.5",
  "payout":"250.0000","balance":"1150.0000","outcome":{"rows":12,"risk":"medium",
  "bits":[1,1,0,1,0,0,1,1,0,1,1,1],"bucket":8,"multiplier":"9.9"}})";

// Another game stands first, so the row has to be found by its slug. Only buckets 0 and 12 of the
// thirteen are priced, which leaves gaps for drops to fill.
constexpr const char* kCatalogue = R"({"games":[{"slug":"crash","kind":"round"},
  {"slug":"plinko","kind":"instant","minStake":"10.0000","maxStake":"500.0000","prices":{"published":true,
  "selections":[{"selection":{"rows":12,"risk":"medium"},"outcomes":[{"index":0,"multiplier":"33"},
  {"index":12,"multiplier":"33"}]}]}}]})";

// The base supplies the client, its transport, the collected results and Settle; this adds the
// same kind of collector for tables.
class PlinkoClientWire : public Live::Testing::ClientWire<PlinkoLiveClient, PlinkoResult>
{
protected:
    std::vector<PlinkoTable> tables;
    // Appends instead of overwriting, so a callback that fires twice shows up as a wrong count. It
    // captures the fixture and is valid only as long as the fixture lives.
    std::function<void(PlinkoTable)> CollectTable()
    {
        return [this](PlinkoTable t) { tables.push_back(std::move(t)); };
    }
};

TEST_F(PlinkoClientWire, ADropPostsTheBoardAndReadsThePathFromTheOutcome)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", 12, PlinkoRisk::Medium, Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/plinko/bet")) << Sent().Url;
    // The stake "100" goes out as text with four decimal places, and the risk as its wire word
    // inside the selection.
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000","selection":{"rows":12,"risk":"medium"}})");
    ASSERT_EQ(results.size(), 1U);
    const PlinkoResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    // The reply holds the number 41; the result carries ids as text.
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Rows, 12);
    EXPECT_EQ(r.Risk, PlinkoRisk::Medium);
    EXPECT_EQ(r.Bits, (Bits{1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(r.Bucket, 8);
    EXPECT_EQ(r.Multiplier, "2.5") << "the top-level multiplier, as written, before the outcome's";
    EXPECT_EQ(r.Payout, "250.0000");
    EXPECT_EQ(r.Stake, "100.0000");
    EXPECT_EQ(r.Balance, "1150.0000");
}

// A reply and all that must be read from it. Why names the case, and the other fields are compared
// one by one.
struct OutcomeRow
{
    const char* Why;
    const char* Reply;
    int32_t Rows;
    PlinkoRisk Risk;
    Bits Path;
    int32_t Bucket;
    const char* Multiplier;
    const char* Payout;
    // An empty text means that the reply named no balance, which differs from a balance of zero.
    const char* Balance;
};

class PlinkoOutcomeRead
    : public Live::Testing::ClientWire<PlinkoLiveClient, PlinkoResult, ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(PlinkoOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    // Each case asks for 8 rows at high risk, so a reply that leaves out rows or risk must come
    // back as 8 and High, not as zero or Low.
    client->PlaceBet("10", 8, PlinkoRisk::High, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const PlinkoResult& r = results[0];
    EXPECT_FALSE(r.Failed()) << r.Error;
    EXPECT_EQ(r.Rows, row.Rows);
    EXPECT_EQ(r.Risk, row.Risk);
    EXPECT_EQ(r.Bits, row.Path);
    EXPECT_EQ(r.Bucket, row.Bucket);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// A missing risk and an unknown one part ways: null takes the asked risk, "HIGH" reads as Low.
// Bits that cannot be read become 0 and keep their place, so ["1",0,1.9,"x",null,{"a":1}] gives
// 1,0,1,0,0,0. The bucket is never worked out from the path: bits [1] without a bucket give bucket
// 0. The multiplier keeps its own spelling, 0.5 as "0.5", while the balance 990 is written as
// "990.0000".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoOutcomeRead,
    ::testing::Values(
        OutcomeRow{"the outcome's multiplier when the reply has none",
                   R"({"betId":7,"status":"lost","stake":"10.0000","payout":"5.0000","balance":"995.0000",
                     "outcome":{"rows":8,"risk":"high","bits":[0,0,0,1,0,0,0,0],"bucket":1,"multiplier":0.5}})",
                   8, PlinkoRisk::High, Bits{0, 0, 0, 1, 0, 0, 0, 0}, 1, "0.5", "5.0000", "995.0000"},
        OutcomeRow{"no multiplier and no payout read zero wire texts",
                   R"({"betId":7,"status":"lost","stake":"10.0000","balance":"990.0000",
                     "outcome":{"bits":[0,0,0,0,0,0,0,0],"bucket":0}})",
                   8, PlinkoRisk::High, Bits(8, 0), 0, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{
            "no rows or risk reports the board asked for",
            R"({"betId":7,"status":"won","multiplier":"1.0000","payout":"10.0000","balance":"1000.0000",
                     "outcome":{"bits":[1,0,1,0,1,0,1,0],"bucket":4}})",
            8, PlinkoRisk::High, Bits{1, 0, 1, 0, 1, 0, 1, 0}, 4, "1.0000", "10.0000", "1000.0000"},
        OutcomeRow{
            "a null risk is the asked one, another word is low",
            R"({"betId":7,"status":"won","balance":"1000.0000","outcome":{"rows":12,"risk":null,"bits":[]}})",
            12, PlinkoRisk::High, Bits{}, 0, "0.0000", "0.0000", "1000.0000"},
        OutcomeRow{"an upper-case risk reads low",
                   R"({"betId":7,"status":"won","balance":"1000.0000","outcome":{"risk":"HIGH","bits":[1]}})",
                   8, PlinkoRisk::Low, Bits{1}, 0, "0.0000", "0.0000", "1000.0000"},
        OutcomeRow{"lenient bits and bucket",
                   R"({"betId":7,"status":"won","balance":"1000.0000",
                     "outcome":{"rows":"8","bits":["1",0,1.9,"x",null,{"a":1}],"bucket":"3"}})",
                   8, PlinkoRisk::High, Bits{1, 0, 1, 0, 0, 0}, 3, "0.0000", "0.0000", "1000.0000"},
        OutcomeRow{"bits that are null or no array read as none",
                   R"({"betId":7,"status":"won","balance":"1000.0000","outcome":{"bits":5,"bucket":"x"}})", 8,
                   PlinkoRisk::High, Bits{}, 0, "0.0000", "0.0000", "1000.0000"},
        OutcomeRow{
            "the path in the view is not read",
            R"({"betId":7,"status":"won","balance":"1000.0000","view":{"bits":[1,1,1,1,1,1,1,1],"bucket":8}})",
            8, PlinkoRisk::High, Bits{}, 0, "0.0000", "0.0000", "1000.0000"},
        OutcomeRow{"a balance as a number",
                   R"({"betId":7,"status":"lost","balance":990,"outcome":{"bits":[0]}})", 8, PlinkoRisk::High,
                   Bits{0}, 0, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"a reply without a balance leaves the balance empty, never zero",
                   R"({"betId":7,"status":"lost","stake":"10.0000","outcome":{"bits":[0,1],"bucket":1}})", 8,
                   PlinkoRisk::High, Bits{0, 1}, 1, "0.0000", "0.0000", ""}),
    TestNames::From(&OutcomeRow::Why));

class PlinkoBetRefused
    : public Live::Testing::ClientWire<PlinkoLiveClient, PlinkoResult, ::testing::TestWithParam<RefusalRow>>
{
};

// The same callback brings refusals and outcomes, so a caller has to look at Error before it uses
// the board or the path.
TEST_P(PlinkoBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", 16, PlinkoRisk::High, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    EXPECT_TRUE(results[0].Bits.empty());
    // Sixteen rows were asked for, yet zero comes back: the fallback to the asked board belongs to
    // good replies only.
    EXPECT_EQ(results[0].Rows, 0) << "a failure carries nothing else";
    EXPECT_TRUE(results[0].Multiplier.empty());
}

// The last case is refused although the HTTP status is 200. The body describes a round bet, with a
// roundId and no status, so the client reports malformed_response itself and has no server message
// to add.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoBetRefused,
    ::testing::Values(
        RefusalRow{"the stake out of range with the servers message",
                   HttpResult::Answered(400, R"({"error":"stake_out_of_range","message":"From 10.00."})"),
                   "stake_out_of_range", "From 10.00."},
        RefusalRow{"over the win cap",
                   HttpResult::Answered(400, R"({"error":"max_win_exceeded","message":"Too much."})"),
                   "max_win_exceeded", "Too much."},
        RefusalRow{"a round acceptance is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The stake is checked before anything is sent. The caller still gets exactly one answer, so a
// screen that waits for the drop is released.
TEST_F(PlinkoClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    client->PlaceBet("ten", 8, PlinkoRisk::Low, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Follows one board through its life: the published prices first, then two paid drops, then a
// second read that joins both sources.
TEST_F(PlinkoClientWire, TheTableIsTheCatalogueRowsPricesAndCeilingCompletedByPaidDrops)
{
    world.Transport->ReplyJson(200, kCatalogue);
    client->Table(12, PlinkoRisk::Medium, CollectTable());
    Settle();
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_FALSE(tables[0].Failed());
    EXPECT_EQ(tables[0].Rows, 12);
    EXPECT_EQ(tables[0].Risk, PlinkoRisk::Medium);
    // The ceiling comes from the game's own catalogue row and is handed over as written.
    EXPECT_EQ(tables[0].MaxStake, "500.0000");
    ASSERT_TRUE(tables[0].Multipliers.has_value());
    // Buckets 0 and 12 are priced; the eleven between them are still empty.
    EXPECT_EQ(tables[0].KnownBuckets(), 2);

    // A paid drop into bucket 3 of this board, then into a published bucket: only the gap learns.
    world.Transport->ReplyJson(200, R"({"betId":8,"status":"lost","multiplier":"0.6","payout":"6.0000",
      "balance":"994.0000","outcome":{"rows":12,"risk":"medium","bits":[1,1,1,0,0,0,0,0,0,0,0,0],"bucket":3}})");
    // Nothing is done with the result here. Reading a good reply is enough for the client to note
    // the bucket's multiplier for this board.
    client->PlaceBet("10", 12, PlinkoRisk::Medium, Collect());
    Settle();
    world.Transport->ReplyJson(200, R"({"betId":9,"status":"won","multiplier":"40","payout":"400.0000",
      "balance":"994.0000","outcome":{"rows":12,"risk":"medium","bits":[0,0,0,0,0,0,0,0,0,0,0,0],"bucket":0}})");
    client->PlaceBet("10", 12, PlinkoRisk::Medium, Collect());
    Settle();
    client->Table(12, PlinkoRisk::Medium, CollectTable()); // the row is cached: no second catalogue read
    Settle();
    ASSERT_EQ(tables.size(), 2U);
    // One catalogue read and two drops; the second Table call is answered without the wire.
    EXPECT_EQ(world.Transport->Requests().size(), 3U);
    const Texts& known = *tables[1].Multipliers;
    EXPECT_EQ(known[3], "0.6");
    // The drop into bucket 0 paid 40 against the published 33, and the published value stays.
    EXPECT_EQ(known[0], "33") << "a published value is never replaced by a paid one";
    // Two published buckets and the one learned from bucket 3.
    EXPECT_EQ(tables[1].KnownBuckets(), 3);
}

// Covers two ways to have no table: a good catalogue that lacks this game, and a refused request.
// Both carry the same code, but only the refusal has a message.
TEST_F(PlinkoClientWire, ATableWithoutARowOrWithAFailureCarriesItsError)
{
    world.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round"}]})");
    client->Table(8, PlinkoRisk::High, CollectTable());
    Settle();
    world.Transport->Reply(HttpResult::Answered(503, R"({"error":"game_unavailable","message":"Down."})"));
    // The first answer held no row for this game and is not kept, so this call goes to the wire
    // again and meets the refusal.
    client->Table(16, PlinkoRisk::Low, CollectTable());
    Settle();
    ASSERT_EQ(tables.size(), 2U);
    EXPECT_EQ(tables[0].Error, "game_unavailable");
    // A failed table still names the board it was asked for, so the caller can match the answer to
    // its question.
    EXPECT_EQ(tables[0].Rows, 8);
    EXPECT_EQ(tables[0].Risk, PlinkoRisk::High);
    // Unset, not an empty list: no prices were read at all.
    EXPECT_FALSE(tables[0].Multipliers.has_value());
    EXPECT_FALSE(tables[0].MaxStake.has_value());
    EXPECT_FALSE(tables[0].Message.has_value());
    EXPECT_EQ(tables[1].Error, "game_unavailable");
    EXPECT_EQ(tables[1].Message, "Down.");
    EXPECT_EQ(tables[1].Rows, 16);
    EXPECT_FALSE(tables[1].Multipliers.has_value());
}

// Of eight bets three remain. 20 and 19 are open and void, 16 has no path, and 15 and 14 name
// buckets -1 and 9 on a board that ends at 8. Bet 13 stays because its three bits make a board of
// three rows, on which bucket 1 exists.
TEST_F(PlinkoClientWire, HistoryKeepsSettledDropsWithAPathOnTheirBoardAndLearnsFromThem)
{
    world.Transport->ReplyJson(200, R"({"gameSlug":"plinko","bets":[
      {"betId":20,"status":"open","stake":"10.0000","outcome":{"bits":[1,0],"bucket":1}},
      {"betId":19,"status":"void","stake":"10.0000","outcome":{"bits":[1,0],"bucket":1}},
      {"betId":18,"status":"won","stake":"10.0000","payout":"20.0000",
       "outcome":{"rows":12,"risk":"medium","bits":[1,1,1,1,1,0,0,0,0,0,0,0],"bucket":5,"multiplier":"2"}},
      {"betId":17,"status":"lost","stake":"10.0000","outcome":{"won":false},
       "selection":{"rows":8,"view":{"outcome":{"risk":"high","bits":[0,0,0,0,0,0,0,1],"bucket":1,"multiplier":0.3}}}},
      {"betId":16,"status":"lost","stake":"10.0000","outcome":{"bits":[],"bucket":0}},
      {"betId":15,"status":"lost","stake":"10.0000","outcome":{"rows":8,"bits":[1,1],"bucket":-1}},
      {"betId":14,"status":"lost","stake":"10.0000","outcome":{"rows":8,"bits":[1,1],"bucket":9}},
      {"betId":13,"status":"lost","stake":"10.0000","outcome":{"bits":[1,0,0],"bucket":1}}]})");
    std::vector<std::vector<PlinkoPastDrop>> pages;
    client->History([&](std::vector<PlinkoPastDrop> drops) { pages.push_back(std::move(drops)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(Sent().Url.find("/games/plinko/history") != std::string::npos) << Sent().Url;
    EXPECT_TRUE(Sent().Url.find("limit=100") != std::string::npos) << Sent().Url;
    const std::vector<PlinkoPastDrop>& drops = pages[0];
    // The indexes below depend on this count, and the kept drops stay in the order of the reply.
    ASSERT_EQ(drops.size(), 3U) << "open, void, no bits and buckets off the board are left out";
    EXPECT_EQ(drops[0].BetId, "18");
    EXPECT_EQ(drops[0].Rows, 12);
    EXPECT_EQ(drops[0].Risk, PlinkoRisk::Medium);
    EXPECT_EQ(drops[0].Bucket, 5);
    EXPECT_EQ(drops[0].Multiplier, "2");
    EXPECT_EQ(drops[0].Payout, "20.0000");
    EXPECT_EQ(drops[0].Stake, "10.0000");
    EXPECT_EQ(drops[1].BetId, "17") << "an outcome without bits gives way to the view's";
    // The risk and path come from the outcome nested under the selection's view, since the bet's
    // own outcome only says whether it won.
    EXPECT_EQ(drops[1].Risk, PlinkoRisk::High);
    EXPECT_EQ(drops[1].Rows, 8) << "no rows: the number of bits";
    EXPECT_EQ(drops[1].Multiplier, "0.3");
    // A missing payout is written as zero, while a missing multiplier stays unset, as the last
    // drop shows.
    EXPECT_EQ(drops[1].Payout, "0.0000");
    EXPECT_EQ(drops[2].BetId, "13");
    EXPECT_EQ(drops[2].Rows, 3);
    // History has no asked board to fall back on, so a missing risk reads as Low.
    EXPECT_EQ(drops[2].Risk, PlinkoRisk::Low);
    EXPECT_FALSE(drops[2].Multiplier.has_value());

    // This catalogue row has a ceiling but no prices, so any multiplier in the table must have
    // come from the history.
    world.Transport->ReplyJson(200,
                               R"({"games":[{"slug":"plinko","kind":"instant","maxStake":"500.0000"}]})");
    client->Table(12, PlinkoRisk::Medium, CollectTable());
    Settle();
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ((*tables[0].Multipliers)[5], "2") << "learned from the history";
    // Bet 17 also had a multiplier, but for 8 rows at high risk. What is learned stays with its
    // own board, so only bucket 5 is filled here.
    EXPECT_EQ(tables[0].KnownBuckets(), 1);
}

// The history callback has no place for an error, so a failure looks the same to the caller as a
// player without drops. It still answers once.
TEST_F(PlinkoClientWire, AFailedHistoryIsAnEmptyList)
{
    world.Transport->Reply(HttpResult::Answered(500, R"({"error":"internal_error"})"));
    std::vector<std::vector<PlinkoPastDrop>> pages;
    client->History([&](std::vector<PlinkoPastDrop> drops) { pages.push_back(std::move(drops)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(pages[0].empty());
}

// The feed covers several games, and the slug is compared letter by letter: of four wins the last
// two pass, in the order of the reply.
TEST_F(PlinkoClientWire, RecentWinsAreThisSlugExactlyAndAFailureIsEmpty)
{
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Plinko","payout":"10.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"plinko","payout":"400.0000","multiplier":"40","currency":"EUR"},
      {"displayName":"Meera","gameSlug":"plinko","payout":"900.0000","currency":""}]})");
    std::vector<std::vector<PlinkoSocialWin>> answers;
    client->RecentWins([&](std::vector<PlinkoSocialWin> w) { answers.push_back(std::move(w)); });
    Settle();
    // The second request fails and must still answer, with an empty list, so both calls add an
    // entry to answers.
    world.Transport->Reply(HttpResult::Answered(500, R"({})"));
    client->RecentWins([&](std::vector<PlinkoSocialWin> w) { answers.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(answers.size(), 2U);
    ASSERT_EQ(answers[0].size(), 2U) << "a capital P is another game";
    EXPECT_EQ(answers[0][0].Name, "Asha");
    EXPECT_EQ(answers[0][0].Payout, "400.0000");
    EXPECT_EQ(answers[0][0].Multiplier, "40");
    EXPECT_EQ(answers[0][0].Currency, "EUR");
    EXPECT_EQ(answers[0][1].Name, "Meera");
    // A win without a multiplier keeps its place in the list and carries an empty text.
    EXPECT_TRUE(answers[0][1].Multiplier.empty());
    EXPECT_TRUE(answers[1].empty());
}

// A seed reply and the record it must turn into; Published is the client's own verdict and no
// field of the reply.
struct SeedRow
{
    const char* Why;
    HttpResult Answer;
    bool Published;
    const char* Hash;
    int64_t Nonce;
};

class PlinkoSeeds
    : public Live::Testing::ClientWire<PlinkoLiveClient, PlinkoResult, ::testing::TestWithParam<SeedRow>>
{
};

TEST_P(PlinkoSeeds, ArePublishedOnlyWhenConfiguredWithAHash)
{
    world.Transport->Reply(GetParam().Answer);
    std::vector<PlinkoFairness> answers;
    client->Fairness([&](PlinkoFairness f) { answers.push_back(std::move(f)); });
    Settle();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].Published, GetParam().Published);
    EXPECT_EQ(answers[0].ServerSeedHash, GetParam().Hash);
    EXPECT_EQ(answers[0].Nonce, GetParam().Nonce);
}

// Published needs both the configured flag and a hash that is not empty. The other fields are
// passed on regardless: the unconfigured case still carries "abc" and nonce 1, so a reader must go
// by Published and not by the presence of a hash.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoSeeds,
    ::testing::Values(
        SeedRow{"configured with a hash",
                HttpResult::Answered(200, R"({"configured":true,"serverSeedHash":"abc123def456",
                                "clientSeed":"c","nonce":12})"),
                true, "abc123def456", 12},
        SeedRow{"configured without a hash",
                HttpResult::Answered(200, R"({"configured":true,"serverSeedHash":"","nonce":3})"), false, "",
                3},
        SeedRow{"not configured",
                HttpResult::Answered(200, R"({"configured":false,"serverSeedHash":"abc","nonce":1})"), false,
                "abc", 1},
        SeedRow{"a failure is the default record", HttpResult::Answered(500, R"({})"), false, "", 0}),
    TestNames::From(&SeedRow::Why));

// Checks both sides of Dispose: four requests that are already under way when it is called, and
// two calls made afterwards.
TEST_F(PlinkoClientWire, NothingAnswersAfterDispose)
{
    // Each Hold comes before its request and keeps that one unanswered, so all four are still
    // pending at Dispose.
    world.Transport->Hold();
    client->PlaceBet("100", 8, PlinkoRisk::Low, Collect());
    world.Transport->Hold();
    client->Table(8, PlinkoRisk::Low, CollectTable());
    // One counter serves the history, fairness and wins callbacks, since none of them may run.
    int reads = 0;
    world.Transport->Hold();
    client->History([&](std::vector<PlinkoPastDrop>) { ++reads; });
    world.Transport->Hold();
    client->Fairness([&](PlinkoFairness) { ++reads; });
    client->Dispose();
    // Release takes the requests by the order in which they were sent: drop, table, history,
    // seeds.
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(200, kCatalogue));
    // A failed history or seed read would normally answer with an empty list or a default record,
    // so these two prove that the failure path is silent as well.
    world.Transport->Release(2, HttpResult::Answered(500, R"({})"));
    world.Transport->Release(3, HttpResult::Answered(500, R"({})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_TRUE(tables.empty());
    EXPECT_EQ(reads, 0);
    // New calls after Dispose are dropped without an answer, not even a failed result, so a caller
    // must not wait for one.
    client->PlaceBet("100", 8, PlinkoRisk::Low, Collect());
    client->RecentWins([&](std::vector<PlinkoSocialWin>) { ++reads; });
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(reads, 0);
}

} // namespace
} // namespace Casino::Games::Plinko
