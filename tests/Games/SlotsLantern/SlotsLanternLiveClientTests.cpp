// The lantern client on the wire over the scripted REST transport: the spin it posts (no selection),
// how it reads a reply's outcome and fairness (a table of replies), the refusals it passes on with
// their codes and messages, the balance, the wins it keeps, and silence after Dispose.
#include "Games/SlotsLantern/SlotsLanternLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "SlotsWireKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;

constexpr const char* kWin = R"({"betId":77,"status":"won","stake":"100.0000","multiplier":"2.5",
  "payout":"250","balance":"1150.0000",
  "outcome":{"stops":[4,13,19],
    "window":[["BAR2","BAR1","SEVEN"],["DIYA","BAR1","SEVEN"],["BAR3","CHERRY","BAR1"]],
    "lines":[{"line":3,"rows":[0,1,2],"symbols":["BAR2","BAR1","BAR1"],"category":"bars",
              "key":"bars_any","multiplier":"1.5"},
             {"line":"0","rows":[1,1,"1"],"symbols":["BAR1","BAR1","CHERRY"],"key":"bar1_3",
              "multiplier":1}],
    "scatter":{"multiplier":"2"}},
  "fairness":{"seedHash":"a1b2c3d4e5f60718293a","clientSeed":"cs","nonce":12,"algo":"hmac-sha256"}})";

// The base supplies the scripted world, the client under test and the results that Collect()
// gathers. The empty subclass gives the suite its own name.
class SlotsClientWire : public Live::Testing::ClientWire<SlotsLanternLiveClient, SlotsResult>
{
};

TEST_F(SlotsClientWire, ASpinPostsTheStakeAloneAndReadsTheWholeOutcome)
{
    // The reply is scripted before the call, so that the request finds its answer waiting when
    // Settle() runs.
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", Collect());
    Settle();
    // Fatal on purpose: the checks below look at the sent request, which has to exist.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent().Method, "POST");
    EXPECT_TRUE(Sent().Url.ends_with("/games/slots_lantern/bet")) << Sent().Url;
    // The whole body is compared, so an extra member would fail here. The stake given as "100"
    // goes out with four decimals.
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000"})") << "a spin has no selection";
    // Exactly one answer per spin. The assertion also guards the index on the next line.
    ASSERT_EQ(results.size(), 1U);
    const SlotsResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.BetId, "77");
    EXPECT_EQ(r.Stops, (std::vector<int32_t>{4, 13, 19}));
    ASSERT_EQ(r.Window.size(), 3U);
    EXPECT_EQ(r.Window[1], (std::vector<std::string>{"DIYA", "BAR1", "SEVEN"}));
    EXPECT_TRUE(r.WindowWhole());
    ASSERT_EQ(r.Lines.size(), 2U);
    EXPECT_EQ(r.Lines[0].Line, 3);
    EXPECT_EQ(r.Lines[0].Rows, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(r.Lines[0].Symbols, (std::vector<std::string>{"BAR2", "BAR1", "BAR1"}));
    EXPECT_EQ(r.Lines[0].Category, "bars");
    EXPECT_EQ(r.Lines[0].Key, "bars_any");
    EXPECT_EQ(r.Lines[0].Multiplier, "1.5");
    EXPECT_EQ(r.Lines[1].Line, 0) << "numeric text reads as its number";
    EXPECT_EQ(r.Lines[1].Rows, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(r.Lines[1].Multiplier, "1") << "a number's lexeme";
    EXPECT_EQ(r.Lines[1].Category, "") << "missing";
    EXPECT_TRUE(r.Scattered);
    EXPECT_EQ(r.ScatterMultiplier, "2");
    // The multiplier and the payout are treated differently: "2.5" stays as it was sent, while the
    // payout "250" gains four decimals. The multiplier is also the reply's own total, not a sum of
    // its parts, since the lines and the scatter here would add up to 4.5.
    EXPECT_EQ(r.Multiplier, "2.5") << "unrounded, scale kept";
    EXPECT_EQ(r.Payout, "250.0000");
    EXPECT_EQ(r.Balance, "1150.0000");
    EXPECT_EQ(r.SeedHash, "a1b2c3d4e5f60718293a");
    EXPECT_EQ(r.ClientSeed, "cs");
    // The reply carries the nonce as the bare number 12, and the result holds it as text.
    EXPECT_EQ(r.Nonce, "12");
    EXPECT_EQ(r.Algo, "hmac-sha256");
}

// One reply body and what the result must hold after reading it. Rows are aggregate-initialised,
// so the order of the fields is the order of the values in every row below.
struct ReplyRow
{
    // Names the case in the test output through TestNames::From, so it should differ from row to
    // row.
    const char* Why;
    const char* Reply;
    bool Scattered;
    std::optional<std::string> ScatterMultiplier;
    // One flag stands for all four fairness fields: they are expected to be present together or
    // absent together.
    bool Fair;
    const char* Multiplier;
    const char* Payout;
    std::size_t Lines;
    // Compared only when Lines is above zero; the rows without lines put 0 here as a filler.
    int32_t FirstLine;
    // Empty text means that the reply named no balance, which is kept apart from a balance of
    // zero.
    const char* Balance;
};

// The third argument swaps the fixture's test base for a parameterised one, so the same wire
// set-up serves TEST_P.
class SlotsReplyRead : public Live::Testing::ClientWire<SlotsLanternLiveClient, SlotsResult,
                                                        ::testing::TestWithParam<ReplyRow>>
{
};

// Every row is a 200 reply with odd or absent members. None of them may turn the settled bet into
// a failure, because the server has already taken the stake into account.
TEST_P(SlotsReplyRead, IntoTheResultWithoutEverFailing)
{
    const ReplyRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    client->PlaceBet("10", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const SlotsResult& r = results[0];
    EXPECT_FALSE(r.Failed()) << r.Error;
    EXPECT_EQ(r.Scattered, row.Scattered);
    EXPECT_EQ(r.ScatterMultiplier, row.ScatterMultiplier);
    EXPECT_EQ(r.SeedHash.has_value(), row.Fair);
    EXPECT_EQ(r.Nonce.has_value(), row.Fair);
    EXPECT_EQ(r.ClientSeed.has_value(), row.Fair);
    EXPECT_EQ(r.Algo.has_value(), row.Fair);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    // Fatal, so that the first line is indexed only when the count is right.
    ASSERT_EQ(r.Lines.size(), row.Lines);
    if (row.Lines > 0) {
        EXPECT_EQ(r.Lines[0].Line, row.FirstLine);
    }
    EXPECT_EQ(r.Balance, row.Balance);
}

// Adjacent string literals are joined into one body. The second argument lands straight after the
// outcome's value, so it must be empty or start with its own comma, as in ,"fairness":null. The
// body names neither multiplier nor payout, which is why the rows using it expect "0.0000" for
// both.
#define SL_REPLY(outcome, extra)                                                                             \
    R"({"betId":5,"status":"lost","balance":"990.0000","outcome":)" outcome extra "}"

// Absent, null and wrongly typed members read as nothing there, with one distinction: a null
// scatter is no scatter, while an empty scatter object is one without a multiplier. In the
// fairness row the payout 12.00005 becomes 12.0000, so the fifth decimal does not round it up.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsReplyRead,
    ::testing::Values(
        ReplyRow{"no scatter member", SL_REPLY(R"({"lines":[]})", ""), false, std::nullopt, false, "0.0000",
                 "0.0000", 0, 0, "990.0000"},
        ReplyRow{"a null scatter", SL_REPLY(R"({"scatter":null})", ""), false, std::nullopt, false, "0.0000",
                 "0.0000", 0, 0, "990.0000"},
        ReplyRow{"an empty scatter object is a scatter without a multiplier",
                 SL_REPLY(R"({"scatter":{}})", ""), true, std::nullopt, false, "0.0000", "0.0000", 0, 0,
                 "990.0000"},
        ReplyRow{"a null fairness", SL_REPLY(R"({})", R"(,"fairness":null)"), false, std::nullopt, false,
                 "0.0000", "0.0000", 0, 0, "990.0000"},
        ReplyRow{"lines null", SL_REPLY(R"({"lines":null})", ""), false, std::nullopt, false, "0.0000",
                 "0.0000", 0, 0, "990.0000"},
        ReplyRow{"lines not an array", SL_REPLY(R"({"lines":{"line":1}})", ""), false, std::nullopt, false,
                 "0.0000", "0.0000", 0, 0, "990.0000"},
        ReplyRow{"a line without its number is line 0", SL_REPLY(R"({"lines":[{"key":"cherry3"}]})", ""),
                 false, std::nullopt, false, "0.0000", "0.0000", 1, 0, "990.0000"},
        ReplyRow{"fairness with the multiplier and payout",
                 R"({"betId":5,"status":"won","balance":"990.0000","multiplier":"1.2000","payout":"12.00005",
                    "outcome":{},"fairness":{"seedHash":"h","clientSeed":"c","nonce":"3","algo":"a"}})",
                 false, std::nullopt, true, "1.2000", "12.0000", 0, 0, "990.0000"},
        ReplyRow{"a reply without a balance names none, never zero",
                 R"({"betId":5,"status":"lost","outcome":{}})", false, std::nullopt, false, "0.0000",
                 "0.0000", 0, 0, ""}),
    TestNames::From(&ReplyRow::Why));
#undef SL_REPLY

// A window is whole when each of the first three reels has three named symbols. Surplus is
// tolerated: the second row has a fourth symbol on one reel and a fourth reel, and still passes.
// An empty or null symbol, a short reel, a missing reel or a null window does not.
TEST_F(SlotsClientWire, AWindowMissingAKeyOrARowIsNotWhole)
{
    const struct
    {
        const char* Window;
        bool Whole;
    } rows[] = {
        {R"([["A","B","C"],["A","B","C"],["A","B","C"]])", true},
        {R"([["A","B","C"],["A","B","C"],["A","B","C","D"],["E"]])", true},
        {R"([["A","B","C"],["A","","C"],["A","B","C"]])", false},
        {R"([["A","B","C"],["A",null,"C"],["A","B","C"]])", false},
        {R"([["A","B","C"],["A","B"],["A","B","C"]])", false},
        {R"([["A","B","C"],["A","B","C"]])", false},
        {R"(null)", false},
    };
    for (const auto& row : rows) {
        // The fragment is spliced in as raw JSON, and the closing braces end first the outcome and
        // then the reply.
        world.Transport->ReplyJson(200, std::string(R"({"betId":5,"balance":"1","outcome":{"window":)") +
                                            row.Window + "}}");
        // The same fixture serves every row and results accumulate, so without clearing them the
        // count of one would fail from the second row on.
        results.clear();
        client->PlaceBet("10", Collect());
        Settle();
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].WindowWhole(), row.Whole) << row.Window;
    }
}

// The base is parameterised by RefusalRow and holds the shared checks, so this game adds only its
// client and result types.
class SlotsBetRefused : public Testing::RefusedSpinWire<SlotsLanternLiveClient, SlotsResult>
{
};

TEST_P(SlotsBetRefused, ComesBackAsAFailedResultCarryingNothingElse)
{
    ExpectTheRefusalAlone();
}

// The server's message is kept when it sends one. Short funds without a message get the client's
// own text, and a dropped connection gets a code and a text although no reply came. The last row
// is a 200 that describes a shared round, with a roundId and no outcome: it fails as malformed and
// carries no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsBetRefused,
    ::testing::Values(
        RefusalRow{"the rate limit keeps the server's message",
                   HttpResult::Answered(429, R"({"error":"rate_limited","message":"Slow down, please."})"),
                   "rate_limited", "Slow down, please."},
        RefusalRow{
            "a stake outside the limits",
            HttpResult::Answered(400, R"({"error":"stake_out_of_range","message":"From 10 to 5000."})"),
            "stake_out_of_range", "From 10 to 5000."},
        RefusalRow{"short funds", HttpResult::Answered(402, R"({"error":"insufficient_funds"})"),
                   "insufficient_funds", "Not enough balance."},
        RefusalRow{"a dropped connection", HttpResult::ConnectionFailure("refused"), "network_unreachable",
                   "Cannot reach the server. Check your connection."},
        RefusalRow{"a shared round acceptance is no instant bet",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The text is rejected before anything is sent, yet the caller still gets one result, so a screen
// waiting for its spin is not left hanging.
TEST_F(SlotsClientWire, AStakeThatIsNoAmountIsAnInternalErrorWithoutARequest)
{
    client->PlaceBet("ten", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_EQ(results[0].Message, std::nullopt);
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Two reads, one entry: the 500 never calls its callback. A caller therefore can't count on an
// answer and needs its own retry.
TEST_F(SlotsClientWire, TheBalanceIsWireTextAndAFailedReadAnswersNothing)
{
    std::vector<std::string> balances;
    world.Transport->ReplyJson(200, R"({"balance":"1234.5"})");
    client->Balance([&](const std::string& b) { balances.push_back(b); });
    Settle();
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    client->Balance([&](const std::string& b) { balances.push_back(b); });
    Settle();
    EXPECT_EQ(balances, (std::vector<std::string>{"1234.5000"}));
}

// Unlike the balance, a failed read of the wins does call back, with an empty list.
TEST_F(SlotsClientWire, WinsKeepTheLanternsOwnInFeedOrderAndAFailureIsAnEmptyList)
{
    std::vector<std::vector<SlotsSocialWin>> lists;
    const auto keep = [&](std::vector<SlotsSocialWin> w) { lists.push_back(std::move(w)); };
    // The slug is matched exactly, so "Slots_Lantern" is dropped along with the other game's win.
    // An empty display name is no reason to drop a win.
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"slots_volt77","payout":"50.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"slots_lantern","payout":"400.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Slots_Lantern","payout":"10.0000","currency":"INR"},
      {"displayName":"","gameSlug":"slots_lantern","payout":"9.5","currency":"USD"}]})");
    client->RecentWins(keep);
    Settle();
    world.Transport->ReplyJson(200,
                               R"({"wins":[{"displayName":"Ravi","gameSlug":"crash","payout":"5.0000"}]})");
    client->RecentWins(keep);
    Settle();
    world.Transport->ReplyJson(503, R"({"error":"game_unavailable"})");
    client->RecentWins(keep);
    Settle();
    // Three reads gave three lists, so each read answered exactly once, the failed one included.
    ASSERT_EQ(lists.size(), 3U);
    ASSERT_EQ(lists[0].size(), 2U);
    EXPECT_EQ(lists[0][0].Name, "Asha");
    EXPECT_EQ(lists[0][0].Payout, "400.0000");
    EXPECT_EQ(lists[0][0].Currency, "INR");
    EXPECT_EQ(lists[0][1].Name, "");
    EXPECT_EQ(lists[0][1].Payout, "9.5") << "the payout as the server sent it";
    EXPECT_TRUE(lists[1].empty()) << "wins of other games only";
    EXPECT_TRUE(lists[2].empty()) << "a failed read is an empty list";
}

// Each Hold() parks the reply to the request that follows it, and Release() takes them by index in
// that order: 0 and 1 are the spins, 2 the wins, 3 the balance.
TEST_F(SlotsClientWire, DisposalDropsEveryAnswerStillToCome)
{
    world.Transport->Hold();
    client->PlaceBet("100", Collect());
    world.Transport->Hold();
    client->PlaceBet("100", Collect());
    world.Transport->Hold();
    client->RecentWins([](std::vector<SlotsSocialWin>) { ADD_FAILURE() << "wins after Dispose"; });
    world.Transport->Hold();
    client->Balance([](const std::string&) { ADD_FAILURE() << "a balance after Dispose"; });
    // Disposal comes while all four requests are in flight and before any release, so every answer
    // below arrives late.
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(200, R"({"wins":[]})"));
    world.Transport->Release(3, HttpResult::Answered(200, R"({"balance":"5"})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
}

// With nobody to tell, a spin must not be placed at all: a posted bet would take a stake whose
// result is lost.
TEST_F(SlotsClientWire, NullCallbacksSendNothing)
{
    client->PlaceBet("100", nullptr);
    client->RecentWins(nullptr);
    client->Balance(nullptr);
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

} // namespace
} // namespace Casino::Games::SlotsLantern
