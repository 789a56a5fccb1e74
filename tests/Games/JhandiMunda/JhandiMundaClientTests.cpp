// The Jhandi Munda client on the wire: the selection it sends, how it reads a settled roll (a
// table of replies, missing fields and the balance that must never read as zero), the refusals it
// passes on, and silence after Dispose.
#include "Games/JhandiMunda/JhandiMundaLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::JhandiMunda {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;
using Texts = std::vector<std::optional<std::string>>;

// A winning reply shared by three tests. Its figures agree with each other: three of the six dice
// are crowns, so count is 3, and a stake of 100 at 8 pays 800. The bet id and the nonce are JSON
// numbers while the amounts are strings, so reading it also covers turning numbers into text.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"8.0000",
  "payout":"800.0000","balance":"1700.0000","outcome":{"symbol":"crown","count":3,
  "dice":["crown","spade","crown","heart","crown","flag"]},
  "fairness":{"algo":"hmac-v1","clientSeed":"c-1","seedHash":"abcdef0123456789","nonce":4}})";

class JhandiMundaClientWire : public Live::Testing::ClientWire<JhandiMundaLiveClient, JhandiMundaResult>
{
};

// Covers the whole round trip: the bet's arguments go out as one POST, and the fields of the
// scripted reply come back through the callback that Collect hands over, which fills results.
TEST_F(JhandiMundaClientWire, ABetPostsTheStakeAndSymbolAndReadsTheSettledRoll)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100.0000", "crown", Collect());
    Settle();
    // Fatal on purpose, because the next line indexes the first request and would read past an
    // empty list if nothing had been sent.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    const auto& sent = world.Transport->Requests()[0];
    EXPECT_EQ(sent.Method, "POST");
    EXPECT_TRUE(sent.Url.ends_with("/games/jhandi_munda/bet")) << sent.Url;
    // The body is parsed and printed again, so spacing in the sent text does not matter. The whole
    // text is compared, so a missing or an additional field fails the test.
    EXPECT_EQ(Net::JsonValue::Parse(sent.Body).ToString(),
              R"({"stake":"100.0000","selection":{"symbol":"crown"}})");
    ASSERT_EQ(results.size(), 1U);
    const JhandiMundaResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Symbol, "crown");
    EXPECT_EQ(r.Dice, (Texts{"crown", "spade", "crown", "heart", "crown", "flag"}))
        << "the server's order is kept";
    EXPECT_EQ(r.Count, 3);
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "8.0000");
    EXPECT_EQ(r.Payout, "800.0000");
    EXPECT_EQ(r.Balance, "1700.0000");
    EXPECT_EQ(r.SeedHash, "abcdef0123456789");
    EXPECT_EQ(r.ClientSeed, "c-1");
    EXPECT_EQ(r.Nonce, "4") << "a numeric nonce arrives as its text";
    EXPECT_EQ(r.Algo, "hmac-v1");
}

// Without a callback there is nobody to tell how the roll ended, so no stake may leave. The
// request list has to show this, since no result can be recorded.
TEST_F(JhandiMundaClientWire, ANullCallbackSendsNothing)
{
    client->PlaceBet("100.0000", "spade", nullptr);
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// One successful reply and the result it must turn into. An optional without a value means the
// reply gave no such field, which differs from an empty text.
struct ReadRow
{
    const char* Why;
    const char* Reply;
    const char* Symbol;
    // A die that cannot be read keeps its place as an entry without a value, so the positions of
    // the dice after it do not shift.
    Texts Dice;
    int32_t Count;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    // Empty: the reply named no balance.
    const char* Balance;
    std::optional<std::string> SeedHash;
    std::optional<std::string> Nonce;
};

// The third argument makes a parameterised test the base of the wire fixture, so GetParam works
// beside world, client and results.
class JhandiMundaReplyRead : public Live::Testing::ClientWire<JhandiMundaLiveClient, JhandiMundaResult,
                                                              ::testing::TestWithParam<ReadRow>>
{
};

TEST_P(JhandiMundaReplyRead, IntoTheResult)
{
    const ReadRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    // Each row bets on heart. A row that expects heart from a reply without a symbol therefore
    // shows the fallback to the pick, while the row that expects club shows that a symbol in the
    // reply wins over the pick.
    client->PlaceBet("10.0000", "heart", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const JhandiMundaResult& r = results[0];
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Symbol, row.Symbol);
    EXPECT_EQ(r.Dice, row.Dice);
    EXPECT_EQ(r.Count, row.Count);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
    EXPECT_EQ(r.SeedHash, row.SeedHash);
    EXPECT_EQ(r.Nonce, row.Nonce);
}

// Won follows the status and not the count: the first row is won with a count of 0, and the second
// is lost with a count of 2. That second count arrives as the text "2.9" and is cut to 2, not
// rounded to 3. A missing multiplier or payout becomes "0.0000", but a missing balance stays
// empty, because a zero there would look like a real, empty account.
INSTANTIATE_TEST_SUITE_P(
    Cases, JhandiMundaReplyRead,
    ::testing::Values(
        ReadRow{"no outcome gives no dice no count and the picked symbol while status still decides",
                R"({"betId":7,"status":"won","multiplier":"1.0000","payout":"10.0000","balance":"990.0000"})",
                "heart",
                {},
                0,
                true,
                "1.0000",
                "10.0000",
                "990.0000",
                std::nullopt,
                std::nullopt},
        ReadRow{"dice that are objects or arrays read as none and booleans and numbers as text",
                R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"symbol":"heart","count":"2.9",
                  "dice":["heart",{"a":1},[1],true,3,null]}})",
                "heart", Texts{"heart", std::nullopt, std::nullopt, "true", "3", std::nullopt}, 2, false,
                "0.0000", "0.0000", "990.0000", std::nullopt, std::nullopt},
        ReadRow{
            "dice that are no array read as none",
            R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"symbol":"club","dice":"flag,flag"}})",
            "club",
            {},
            0,
            false,
            "0.0000",
            "0.0000",
            "990.0000",
            std::nullopt,
            std::nullopt},
        ReadRow{"a missing multiplier and payout read as zero wire text",
                R"({"betId":7,"status":"won","balance":"990.0000","outcome":{"symbol":"heart","count":2}})",
                "heart",
                {},
                2,
                true,
                "0.0000",
                "0.0000",
                "990.0000",
                std::nullopt,
                std::nullopt},
        ReadRow{"a reply without a balance leaves the balance empty, never zero",
                R"({"betId":7,"status":"lost","outcome":{"symbol":"heart","count":0}})",
                "heart",
                {},
                0,
                false,
                "0.0000",
                "0.0000",
                "",
                std::nullopt,
                std::nullopt},
        ReadRow{"a null fairness leaves all four fields none",
                R"({"betId":7,"status":"lost","balance":"990.0000","fairness":null,"outcome":{}})",
                "heart",
                {},
                0,
                false,
                "0.0000",
                "0.0000",
                "990.0000",
                std::nullopt,
                std::nullopt},
        ReadRow{"a string nonce and a seed hash come through as text",
                R"({"betId":7,"status":"lost","balance":"990.0000","fairness":{"seedHash":"ff","nonce":"12"},
                  "outcome":{}})",
                "heart",
                {},
                0,
                false,
                "0.0000",
                "0.0000",
                "990.0000",
                "ff",
                "12"}),
    TestNames::From(&ReadRow::Why));

class JhandiMundaBetRefused : public Live::Testing::ClientWire<JhandiMundaLiveClient, JhandiMundaResult,
                                                               ::testing::TestWithParam<RefusalRow>>
{
};

// Error and message are the fields a refusal fills. The others must keep their defaults, so that a
// refused bet cannot be taken for a settled roll or change a shown balance.
TEST_P(JhandiMundaBetRefused, ComesBackAsAFailedResultCarryingNothingElse)
{
    const RefusalRow& row = GetParam();
    // Queues a whole answer instead of a JSON body with status 200, because the status differs
    // from row to row.
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100.0000", "flag", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    EXPECT_TRUE(results[0].BetId.empty());
    EXPECT_TRUE(results[0].Dice.empty());
    EXPECT_EQ(results[0].Count, 0);
    EXPECT_FALSE(results[0].Won);
    EXPECT_TRUE(results[0].Balance.empty());
}

// In the first three rows the code in the body becomes the error and its message is passed on. The
// last row is a 200 without a status field: it names a round but no settled roll, so it has to
// fail as malformed and not read as a loss with zero payout.
INSTANTIATE_TEST_SUITE_P(
    Cases, JhandiMundaBetRefused,
    ::testing::Values(
        RefusalRow{
            "the stake bounds with the servers message",
            HttpResult::Answered(
                400,
                R"({"error":"stake_out_of_range","message":"This table takes stakes from 10.00 to 5000.00."})"),
            "stake_out_of_range", "This table takes stakes from 10.00 to 5000.00."},
        RefusalRow{"a wire code against the kind of its status",
                   HttpResult::Answered(400, R"({"error":"invalid_selection","message":"Back one symbol."})"),
                   "invalid_selection", "Back one symbol."},
        RefusalRow{"funds short",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Top up first."})"),
                   "insufficient_funds", "Top up first."},
        RefusalRow{"a round acceptance is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// "ten" does not parse as an amount. The caller still gets exactly one result, so a screen waiting
// for an answer is not left hanging, and no request goes out.
TEST_F(JhandiMundaClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutABet)
{
    client->PlaceBet("ten", "spade", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(JhandiMundaClientWire, NeitherAReplyNorAFailureReachesAnybodyAfterDispose)
{
    // Each Hold parks the reply of the bet placed after it. Release then names the bets by the
    // order in which they were placed, 0 for the first and 1 for the second.
    world.Transport->Hold();
    client->PlaceBet("100.0000", "spade", Collect());
    world.Transport->Hold();
    client->PlaceBet("100.0000", "spade", Collect());
    // Both bets are still out at this point. One is then answered with a win and the other with a
    // refusal, so neither outcome may find a way to the callback.
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    // Gives a late delivery its chance to run. Without it the list could be empty merely because
    // nothing had been delivered yet.
    Settle();
    EXPECT_TRUE(results.empty());
}

TEST_F(JhandiMundaClientWire, AChangeOfPlayerWhileTheBetIsOutEndsItSilentlyAsCancelled)
{
    world.Transport->Hold();
    client->PlaceBet("100.0000", "spade", Collect());
    // The sign-in has to fall between the bet and its reply: the bet belongs to the earlier
    // player, and the winning reply arrives under the new one.
    world.SignIn(8, "refresh-token-8");
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    Settle();
    // Unlike after Dispose, the callback does run, once, so the caller can end its roll. The code
    // says cancelled and there is no message to show.
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "cancelled");
    EXPECT_FALSE(results[0].Message.has_value());
    EXPECT_TRUE(results[0].BetId.empty()) << "the other player's reply is not read";
}

// Both reads push into the same list. The one entry at the end shows that the failed read did not
// call back at all, not even with an empty text that a caller might take for a balance.
TEST_F(JhandiMundaClientWire, TheBalanceReadAnswersTheWireTextAndAFailureNothing)
{
    std::vector<std::string> balances;
    world.Transport->ReplyJson(200, R"({"balance":"1234.5000","currency":"INR"})");
    client->Balance([&](const std::string& b) { balances.push_back(b); });
    // Lets the first read finish before the second reply is scripted, so each read meets its own
    // answer.
    Settle();
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    client->Balance([&](const std::string& b) { balances.push_back(b); });
    Settle();
    EXPECT_EQ(balances, (std::vector<std::string>{"1234.5000"}));
}

} // namespace
} // namespace Casino::Games::JhandiMunda
