// The Jackpot 3 Patti client: what a bought hand's reply reads as, what it sends, its refusals,
// the wins of this table, and the category table's rows.
#include "Games/Jackpot3Patti/J3PHands.h"
#include "Games/Jackpot3Patti/Jackpot3PattiLiveClient.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Jackpot3Patti {
namespace {

using Platform::Net::HttpResult;

// Drives the live client over a scripted transport: a reply is prepared, a call is made, the loop
// runs until idle, and the results gathered by the callback are compared. Replies with fields of
// the wrong kind, refusals, a failed feed and a disposed client show where the client fills in
// zeroes, where it reports an error code and where it stays silent. The last tests leave the
// transport aside and check the hand table that turns a payout key or category into a row and a
// label.
class J3PClient : public ::testing::Test
{
protected:
    J3PClient() { world.SignIn(); }

    // Places one bet answered with this reply and returns what the screen got.
    std::vector<J3PResult> Buy(HttpResult answer, const std::string& stake = "100.0000")
    {
        // The reply is queued before the bet is placed, so it is there when the loop below
        // delivers the request.
        world.Transport->Reply(std::move(answer));
        std::vector<J3PResult> results;
        // The callback writes to a local by reference, so the loop has to run before this method
        // returns. Gathering into a vector lets the callers assert exactly one answer: a missing
        // or a repeated callback changes the size.
        client->PlaceBet(stake, [&](J3PResult r) { results.push_back(std::move(r)); });
        world.Loop.RunUntilIdle();
        return results;
    }

    Live::Testing::KitWorld world;
    // Declared after the world because it is built from world.Api: members are built in the order
    // of declaration and destroyed in reverse, so the client also goes first.
    std::shared_ptr<Jackpot3PattiLiveClient> client = std::make_shared<Jackpot3PattiLiveClient>(world.Api);
};

TEST_F(J3PClient, ABoughtHandPostsOnlyTheStakeAndReadsOutcomeMultiplierAndFairness)
{
    // The reply mixes kinds on purpose: the multiplier and payout are bare numbers, the balance is
    // text, won is 1, and one card is an object. The view carries a card of its own, so reading
    // the wrong list would show up in the count.
    const auto results = Buy(HttpResult::Answered(200, R"({"betId":77,"status":"won","stake":"100.0000",
      "multiplier":2.50,"payout":12.5,"balance":"1012.5000",
      "outcome":{"cards":["As","10d",{"r":1},true],"category":"pair","payoutKey":"pair","won":1},
      "view":{"cards":["2c"]},"fairness":{"algo":"hmac-v1","clientSeed":"lucky","seedHash":"ab12","nonce":42}})"));
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    const auto& sent = world.Transport->Requests()[0];
    EXPECT_TRUE(sent.Url.ends_with("/games/jackpot_3patti/bet")) << sent.Url;
    // Parsing and writing the body again takes spacing out of the comparison, and comparing the
    // whole object shows that no other field is sent.
    EXPECT_EQ(Net::JsonValue::Parse(sent.Body).ToString(), R"({"stake":"100.0000"})");
    ASSERT_EQ(results.size(), 1U);
    const J3PResult& r = results[0];
    EXPECT_TRUE(r.Error.empty());
    EXPECT_EQ(r.BetId, "77");
    ASSERT_EQ(r.Cards.size(), 4U) << "the outcome's cards, not the view's";
    EXPECT_EQ(r.Cards[0], "As");
    EXPECT_EQ(r.Cards[1], "10d");
    EXPECT_FALSE(r.Cards[2].has_value()) << "an object is no card text";
    EXPECT_EQ(r.Cards[3], "true");
    EXPECT_EQ(r.Category, "pair");
    EXPECT_EQ(r.PayoutKey, "pair");
    EXPECT_TRUE(r.Won) << "a number other than 0 reads true";
    EXPECT_EQ(r.Multiplier, "2.50") << "the scale it was sent with";
    // Money is brought to four places, 12.5 to 12.5000, while the multiplier above keeps its two.
    EXPECT_EQ(r.Payout, "12.5000");
    EXPECT_EQ(r.Balance, "1012.5000");
    EXPECT_EQ(r.SeedHash, "ab12");
    EXPECT_EQ(r.ClientSeed, "lucky");
    EXPECT_EQ(r.Nonce, "42") << "a number keeps its digits";
    EXPECT_EQ(r.Algo, "hmac-v1");
}

TEST_F(J3PClient, AReplyWithoutOutcomeOrFiguresIsStillASuccessWithZeroes)
{
    // Each outcome field here is unusable in its own way: text for a bool, null for a key, text
    // for an array. None of them turns a reply with a bet id into an error.
    const auto results = Buy(HttpResult::Answered(
        200,
        R"({"betId":5,"status":"lost","stake":"100.0000","outcome":{"won":"true","payoutKey":null,"cards":"As"},"fairness":null})"));
    ASSERT_EQ(results.size(), 1U);
    const J3PResult& r = results[0];
    EXPECT_TRUE(r.Error.empty());
    EXPECT_TRUE(r.Cards.empty()) << "a cards value that is no array";
    EXPECT_FALSE(r.Category.has_value());
    EXPECT_FALSE(r.PayoutKey.has_value());
    EXPECT_FALSE(r.Won) << "a string is no bool";
    EXPECT_EQ(r.Multiplier, "0.0000");
    EXPECT_EQ(r.Payout, "0.0000");
    EXPECT_FALSE(r.SeedHash || r.ClientSeed || r.Nonce || r.Algo);
}

// A voided hand is neither won nor lost, whatever its outcome says.
TEST_F(J3PClient, AVoidStatusReadsAsAVoidedHandThatDidNotWin)
{
    // The outcome claims a win, so only the status can make this hand void and not won.
    const auto results = Buy(HttpResult::Answered(
        200, R"({"betId":6,"status":"void","stake":"100.0000","payout":"100.0000","outcome":{"won":true}})"));
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].Void);
    EXPECT_FALSE(results[0].Won);
    // The same outcome under the status won reads as a win, which shows that the void status made
    // the difference above.
    const auto won = Buy(
        HttpResult::Answered(200, R"({"betId":7,"status":"won","stake":"100.0000","outcome":{"won":true}})"));
    ASSERT_EQ(won.size(), 1U);
    EXPECT_FALSE(won[0].Void);
    EXPECT_TRUE(won[0].Won);
}

// One refused bet. Why also names the test case, and Stake is raw text so that a row can hold
// something that is no amount.
struct RefusalRow
{
    const char* Why;
    HttpResult Answer;
    const char* Stake;
    const char* Code;
    std::optional<std::string> Message;
};

class J3PRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(J3PRefusal, ComesBackAsAnErrorResult)
{
    const RefusalRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<Jackpot3PattiLiveClient>(world.Api);
    // The row is const and shared, so its answer is copied here and not moved out as in Buy.
    world.Transport->Reply(row.Answer);
    std::vector<J3PResult> results;
    client->PlaceBet(row.Stake, [&](J3PResult r) { results.push_back(std::move(r)); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    // An error result leaves its figures empty, unlike a success without figures, which reads
    // 0.0000.
    EXPECT_TRUE(results[0].BetId.empty());
    EXPECT_TRUE(results[0].Multiplier.empty());
}

// The second row is answered with status 200 and still fails: it names a round but holds no
// settled hand. The third fails on its stake, and its code is internal_error, not the
// malformed_response of the row before.
INSTANTIATE_TEST_SUITE_P(
    Cases, J3PRefusal,
    ::testing::Values(
        RefusalRow{
            "the servers code and message",
            HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough balance."})"),
            "100.0000", "insufficient_funds", "Not enough balance."},
        RefusalRow{"a round acceptance",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":9,"stake":"1.0000"})"), "100.0000",
                   "malformed_response", std::nullopt},
        RefusalRow{"a stake that is no amount", HttpResult::Answered(200, "{}"), "lots", "internal_error",
                   std::nullopt}),
    TestNames::From(&RefusalRow::Why));

TEST_F(J3PClient, RecentWinsKeepThisGamesEntriesInFeedOrderAndAFailedFeedGivesNone)
{
    // Of the four entries only the first and last carry the exact slug, so Asha and Dev remain, in
    // that order. Dev's USD shows that the currency plays no part in the choice.
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Asha","gameSlug":"jackpot_3patti","payout":"500.0000","currency":"INR"},
      {"displayName":"Ravi","gameSlug":"Jackpot_3patti","payout":"9.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"crash","payout":"7.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"jackpot_3patti","payout":"60.0000","currency":"USD"}]})");
    std::vector<std::vector<J3PSocialWin>> answers;
    client->RecentWins([&](std::vector<J3PSocialWin> wins) { answers.push_back(std::move(wins)); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(answers.size(), 1U);
    ASSERT_EQ(answers[0].size(), 2U) << "a slug differing in case is another game";
    EXPECT_EQ(answers[0][0].Name, "Asha");
    EXPECT_EQ(answers[0][1].Currency, "USD");

    // A failed feed still calls back, with an empty list, so the caller cannot tell it from a feed
    // without wins.
    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"down"})");
    client->RecentWins([&](std::vector<J3PSocialWin> wins) { answers.push_back(std::move(wins)); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_TRUE(answers[1].empty());

    client->PlaceBet("100.0000", nullptr);
    client->RecentWins(nullptr);
    world.Loop.RunUntilIdle();
    // The two requests are the two RecentWins calls above that had a callback.
    EXPECT_EQ(world.Transport->Requests().size(), 2U) << "a null callback sends nothing";
}

TEST_F(J3PClient, NothingAnswersAfterDispose)
{
    // Holding has to come before the bet, so that the request is still unanswered when the client
    // is disposed. The reply released afterwards then finds nobody to tell.
    world.Transport->Hold();
    std::vector<J3PResult> results;
    client->PlaceBet("100.0000", [&](J3PResult r) { results.push_back(std::move(r)); });
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, R"({"betId":1,"status":"won","stake":"1.0000"})"));
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(results.empty());
}

// One lookup in the hand table: Row is the expected index, counted from 0, and an empty PayoutKey
// stands for a hand without one.
struct RowCase
{
    const char* Why;
    const char* PayoutKey;
    const char* Category;
    int32_t Row;
};

class J3PRows : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(J3PRows, PickThePayoutKeyThenTheCategoryThenHighCard)
{
    EXPECT_EQ(J3PHands::RowFor(GetParam().PayoutKey, GetParam().Category), GetParam().Row);
}

// An empty key passes the choice to the category, so colour gives 4. When neither text is known,
// as with PAIR and Pair in the wrong case, the answer is 6, the high card row.
INSTANTIATE_TEST_SUITE_P(Cases, J3PRows,
                         ::testing::Values(RowCase{"the jackpot row", "aaa", "trail", 0},
                                           RowCase{"no payout key", "", "colour", 4},
                                           RowCase{"keys match case exactly", "PAIR", "Pair", 6},
                                           RowCase{"nothing known", "jackpot", "mystery", 6}),
                         TestNames::From(&RowCase::Why));

TEST(J3PHandTable, LabelsFallBackToHighCardAndTheCountsCoverEveryThreeCardHand)
{
    // IndexOf reports an unknown key as -1, while LabelOf below hides the miss behind the high
    // card label.
    EXPECT_EQ(J3PHands::IndexOf(""), -1);
    EXPECT_EQ(J3PHands::IndexOf("sequence"), 3);
    EXPECT_EQ(J3PHands::LabelOf("pure_sequence"), "PURE SEQUENCE");
    EXPECT_EQ(J3PHands::LabelOf("nothing"), "HIGH CARD");
    // 52 choose 3: the table's counts are shown as they stand, so they had better add up.
    EXPECT_EQ(std::accumulate(J3PHands::Counts.begin(), J3PHands::Counts.end(), 0), 22100);
}

} // namespace
} // namespace Casino::Games::Jackpot3Patti
