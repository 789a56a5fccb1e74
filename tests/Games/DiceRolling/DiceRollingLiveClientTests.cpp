// The percentile dice client on the wire: the selection it sends, how it reads a reply's outcome
// (a table), the refusals it passes on, the mend that a reply without a balance names none, the
// stake bounds, the history reader (a table of rows), the wins it keeps and silence after Dispose.
#include "Games/DiceRolling/DiceRollingLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DiceRolling {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;

// The view disagrees with the outcome about mode, target and r, so a client that read the view
// would report over and 1.00 and fail the checks below. The money adds up as one won bet: a stake
// of 100 at 1.98 pays 198.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"1.9800",
  "payout":"198.0000","balance":"1098.0000",
  "outcome":{"mode":"under","target":"50.00","roll":"46.79","r":4679,"won":true},
  "view":{"config":{"mode":"over","target":"1.00"},"outcome":{"r":1}}})";

// Fixture for the plain tests. The base template brings the scripted world, the client under test,
// the results list and the helpers Collect, Settle and Sent. The parameterised fixtures below
// build on the same template with one more argument.
class DiceRollingClientWire : public Live::Testing::ClientWire<DiceRollingLiveClient, DiceRollingResult>
{
};

// Follows one bet both ways: what PlaceBet puts on the wire, then what the callback receives.
// Reading the results comes after Settle, because the answer reaches the callback through the loop
// and not from within the assertions.
TEST_F(DiceRollingClientWire, ABetPostsTheStakeModeAndLineAsTextsAndReadsTheOutcomeNotTheView)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", "under", "50.00", Collect());
    Settle();
    // A hard assertion on the count also shows that a bet is sent once, with no second request.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent().Method, "POST");
    // Matching the end of the address leaves the server's base address out of the test.
    EXPECT_TRUE(Sent().Url.ends_with("/games/dice_rolling/bet")) << Sent().Url;
    // Parsing the body and writing it back removes differences in spacing before the texts are
    // compared. The stake given as 100 must leave with four decimals, and both stake and target
    // must be quoted texts, not JSON numbers.
    EXPECT_EQ(Net::JsonValue::Parse(Sent().Body).ToString(),
              R"({"stake":"100.0000","selection":{"mode":"under","target":"50.00"}})");
    // ASSERT stops the test here when no result arrived; the reference taken next would otherwise
    // index an empty vector.
    ASSERT_EQ(results.size(), 1U);
    const DiceRollingResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    // The reply carries the id as the number 41, while the result holds it as text.
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Mode, "under");
    EXPECT_EQ(r.Target, "50.00");
    EXPECT_EQ(r.Roll, "46.79");
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "1.9800");
    EXPECT_EQ(r.Payout, "198.0000");
    EXPECT_EQ(r.Balance, "1098.0000");
}

TEST_F(DiceRollingClientWire, ASmallLineTravelsWithItsLeadingZero)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("10.5", "over", "0.07", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Net::JsonValue::Parse(Sent().Body).ToString(),
              R"({"stake":"10.5000","selection":{"mode":"over","target":"0.07"}})");
}

// One reply body and the result it must produce. Why is turned into the case's test name, so it
// has to differ from row to row.
struct OutcomeRow
{
    const char* Why;
    const char* Reply;
    const char* Mode;
    const char* Target;
    const char* Roll;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    // An empty text means that the result names no balance. It is kept apart from 0.0000, which
    // would tell the player that the account is empty.
    const char* Balance;
};

// The third template argument brings in TestWithParam, which TEST_P and GetParam need; world,
// client and results work as in the plain fixture.
class DiceRollingOutcomeRead : public Live::Testing::ClientWire<DiceRollingLiveClient, DiceRollingResult,
                                                                ::testing::TestWithParam<OutcomeRow>>
{
};

// Sends the same bet for each row and varies the reply, so a difference between rows comes from
// how the outcome was read.
TEST_P(DiceRollingOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    // Over and 60.00 are also what rows with no mode or target in the outcome expect back, since
    // the result then falls back to the values sent.
    client->PlaceBet("100", "over", "60.00", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const DiceRollingResult& r = results[0];
    // Odd or missing fields in the outcome must not turn an answered bet into a failed one, so the
    // error stays empty in each row.
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Mode, row.Mode);
    EXPECT_EQ(r.Target, row.Target);
    EXPECT_EQ(r.Roll, row.Roll);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingOutcomeRead,
    ::testing::Values(
        OutcomeRow{
            "an outcome without mode and target echoes what was sent",
            R"({"betId":7,"status":"lost","balance":"900.0000","outcome":{"roll":"12.34","won":false}})",
            "over", "60.00", "12.34", false, "0.0000", "0.0000", "900.0000"},
        OutcomeRow{"a roll sent as a number keeps its text",
                   R"({"betId":7,"status":"won","balance":"900.0000","multiplier":"2.5","payout":"250",
                     "outcome":{"mode":"over","target":"60.00","roll":77.5,"won":1}})",
                   "over", "60.00", "77.5", true, "2.5", "250.0000", "900.0000"},
        OutcomeRow{
            "a text true is no win",
            R"({"betId":7,"status":"won","balance":"900.0000","outcome":{"roll":"70.00","won":"true"}})",
            "over", "60.00", "70.00", false, "0.0000", "0.0000", "900.0000"},
        OutcomeRow{"a missing roll is empty and a missing multiplier reads as zero",
                   R"({"betId":7,"status":"lost","balance":"900.0000","outcome":{}})", "over", "60.00", "",
                   false, "0.0000", "0.0000", "900.0000"},
        OutcomeRow{"a reply without a balance names none, never zero",
                   R"({"betId":7,"status":"lost","outcome":{"roll":"10.00","won":false}})", "over", "60.00",
                   "10.00", false, "0.0000", "0.0000", ""},
        OutcomeRow{"an unreadable balance names none",
                   R"({"betId":7,"status":"lost","balance":"lots","outcome":{"roll":"10.00"}})", "over",
                   "60.00", "10.00", false, "0.0000", "0.0000", ""}),
    TestNames::From(&OutcomeRow::Why));

// Takes its rows from the shared RefusalRow type of the live test kit: the scripted answer, and
// the code and optional message expected from it.
class DiceRollingBetRefused : public Live::Testing::ClientWire<DiceRollingLiveClient, DiceRollingResult,
                                                               ::testing::TestWithParam<RefusalRow>>
{
};

// A refused bet still answers its callback exactly once, so a screen waiting for the roll can stop
// waiting.
TEST_P(DiceRollingBetRefused, ComesBackAsAFailedResultCarryingNothingElse)
{
    const RefusalRow& row = GetParam();
    // The row supplies a whole HttpResult instead of a JSON body, because a dropped connection has
    // neither status nor body to script.
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", "under", "50.00", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    // The sent mode is not echoed into a failed result, unlike an accepted reply that leaves it
    // out. With the balance empty too, a caller has nothing here that it could mistake for a new
    // balance.
    EXPECT_TRUE(results[0].BetId.empty());
    EXPECT_TRUE(results[0].Mode.empty());
    EXPECT_TRUE(results[0].Roll.empty());
    EXPECT_TRUE(results[0].Balance.empty());
    EXPECT_FALSE(results[0].Won);
}

// The code in the body has priority, and the HTTP status serves when there is none: 402 with
// demo_credits_exhausted keeps that code, while 429 with an empty body becomes rate_limited. The
// last row shows that status 200 alone is not enough: a body with a roundId and no outcome is
// malformed_response, with no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingBetRefused,
    ::testing::Values(
        RefusalRow{
            "the stake cap as the server words it",
            HttpResult::Answered(
                400,
                R"({"error":"stake_out_of_range","message":"This table takes stakes from 10.00 to 10000.00."})"),
            "stake_out_of_range", "This table takes stakes from 10.00 to 10000.00."},
        RefusalRow{"a game code outside the error kinds arrives unchanged",
                   HttpResult::Answered(400, R"({"error":"max_win_exceeded","message":"Cap."})"),
                   "max_win_exceeded", "Cap."},
        RefusalRow{"a wire code wins over its kind",
                   HttpResult::Answered(402, R"({"error":"demo_credits_exhausted","message":"Out."})"),
                   "demo_credits_exhausted", "Out."},
        // Without the server's words the message is the REST client's own text for the kind.
        RefusalRow{"no wire code gives the kinds name", HttpResult::Answered(429, ""), "rate_limited",
                   "Too many attempts. Wait a moment."},
        RefusalRow{"a dropped connection", HttpResult::ConnectionFailure("refused"), "network_unreachable",
                   "Cannot reach the server. Check your connection."},
        RefusalRow{"a shared round acceptance is no instant bet",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The stake is checked before anything is sent. The callback still hears of the failure, so the
// caller need not tell a local refusal from one by the server, and the missing message leaves the
// wording to the screen.
TEST_F(DiceRollingClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutABet)
{
    client->PlaceBet("ten", "under", "50.00", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_FALSE(results[0].Message.has_value());
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Covers both answers to StakeBounds: one call with the two limits when the game is listed, and no
// call when it is not.
TEST_F(DiceRollingClientWire, StakeBoundsComeFromTheCatalogueRowAndAnUnlistedGameAnswersNothing)
{
    // Another game comes first with limits of 1 and 5, so a client that took the first row instead
    // of matching the slug would fail.
    world.Transport->ReplyJson(200, R"({"games":[
      {"slug":"crash","kind":"round","displayName":"Crash","enabled":true,"minStake":"1.0000","maxStake":"5.0000"},
      {"slug":"dice_rolling","kind":"instant","displayName":"Dice Rolling","enabled":true,"minStake":"10.0000","maxStake":"10000.0000"}]})");
    std::vector<std::pair<std::string, std::string>> bounds;
    client->StakeBounds(
        [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    Settle();
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0].first, "10.0000");
    EXPECT_EQ(bounds[0].second, "10000.0000");

    // A second world with its own transport, sign-in and client, so the empty catalogue is put to
    // a client that has not read the first one.
    Live::Testing::KitWorld other;
    other.SignIn();
    auto unlisted = std::make_shared<DiceRollingLiveClient>(other.Api);
    other.Transport->ReplyJson(200, R"({"games":[]})");
    unlisted->StakeBounds(
        [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    other.Loop.RunUntilIdle();
    // Both callbacks add to the same list, so a size still at one proves that the second was not
    // called, not even with empty texts or zeros.
    EXPECT_EQ(bounds.size(), 1U) << "a game the catalogue does not list keeps the screen's defaults";
}

// Reads one page through the client, then a failing one. The row rules themselves are tested case
// by case further down.
TEST_F(DiceRollingClientWire, HistoryAsksForTheLimitAndKeepsTheReadableRowsInPageOrder)
{
    // Bet 8 is open and must drop out, leaving 9 and 7 in the order of the page. The roll comes
    // from r in the view, in hundredths: 4679 becomes 46.79 and 0 becomes 0.00.
    world.Transport->ReplyJson(200, R"({"gameSlug":"dice_rolling","bets":[
      {"betId":9,"status":"won","stake":"10.0000","multiplier":"1.9800","payout":"19.8000",
       "selection":{"mode":"under","target":"50.00","view":{"config":{"mode":"under","target":"50.00"},"outcome":{"r":4679}}}},
      {"betId":8,"status":"open","selection":{"view":{"config":{"mode":"under","target":"50.00"},"outcome":{"r":1}}}},
      {"betId":7,"status":"lost","stake":"10.0000",
       "selection":{"view":{"config":{"mode":"over","target":"60.00"},"outcome":{"r":0}}}}]})");
    std::vector<std::vector<DiceRollingHistoryEntry>> pages;
    client->History(12, [&](std::vector<DiceRollingHistoryEntry> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_NE(Sent().Url.find("/games/dice_rolling/history?limit=12"), std::string::npos) << Sent().Url;
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].size(), 2U);
    EXPECT_EQ(pages[0][0], (DiceRollingHistoryEntry{"46.79", "under", "50.00", true, "1.9800"}));
    // A roll of zero is a real roll and is kept. The lost row names no multiplier, so the entry
    // holds none instead of an invented zero.
    EXPECT_EQ(pages[0][1], (DiceRollingHistoryEntry{"0.00", "over", "60.00", false, std::nullopt}));

    // The callback is not called on failure. An empty page would look like a player without bets
    // and could wipe rows already on screen.
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    client->History(12, [&](std::vector<DiceRollingHistoryEntry> rows) { pages.push_back(std::move(rows)); });
    Settle();
    EXPECT_EQ(pages.size(), 1U) << "a failed read answers nothing";
}

// One history entry as JSON and whether it survives reading; Why names the case.
struct HistoryRow
{
    const char* Why;
    const char* Entry;
    bool Kept;
};

// Needs no wire fixture, because ReadHistoryRow is called on the class itself, without a client or
// a transport.
class DiceRollingReadHistoryRow : public ::testing::TestWithParam<HistoryRow>
{
};

TEST_P(DiceRollingReadHistoryRow, KeepsOnlySettledRowsWithTheWholeView)
{
    const HistoryRow& row = GetParam();
    // The JSON passes through the shared BetHistoryEntry model first, so each row tests the
    // model's parsing and the dice reader together.
    const Models::BetHistoryEntry entry = Models::BetHistoryEntry::FromJson(Net::JsonValue::Parse(row.Entry));
    EXPECT_EQ(DiceRollingLiveClient::ReadHistoryRow(entry).has_value(), row.Kept);
}

// Builds the selection part of a row by joining adjacent string literals, so both arguments must
// be literals themselves. It closes view and selection but not the entry: each row adds the status
// in front and the last brace behind.
#define DR_VIEW(config, outcome) R"("selection":{"view":{"config":)" config R"(,"outcome":)" outcome "}}"
// Rolls from 0 to 9999 are valid, so 9999 is kept while 10000 and -1 are dropped. Open and void
// bets have no win or loss to show and go too, even with a complete view. The last row has mode,
// target and r, but outside the view, and is dropped because the reader does not look there.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingReadHistoryRow,
    ::testing::Values(
        HistoryRow{"a won row",
                   R"({"status":"won",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({"r":10})") "}",
                   true},
        HistoryRow{
            "the top roll",
            R"({"status":"lost",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({"r":9999})") "}",
            true},
        HistoryRow{
            "a roll past the top",
            R"({"status":"lost",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({"r":10000})") "}",
            false},
        HistoryRow{"a negative roll",
                   R"({"status":"lost",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({"r":-1})") "}",
                   false},
        HistoryRow{"no roll",
                   R"({"status":"lost",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({})") "}",
                   false},
        HistoryRow{"an unreadable roll",
                   R"({"status":"lost",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({"r":"x"})") "}",
                   false},
        HistoryRow{"an open bet",
                   R"({"status":"open",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({"r":10})") "}",
                   false},
        HistoryRow{"a void bet",
                   R"({"status":"void",)" DR_VIEW(R"({"mode":"under","target":"50.00"})", R"({"r":10})") "}",
                   false},
        HistoryRow{"an empty mode",
                   R"({"status":"won",)" DR_VIEW(R"({"mode":"","target":"50.00"})", R"({"r":10})") "}",
                   false},
        HistoryRow{"no target", R"({"status":"won",)" DR_VIEW(R"({"mode":"under"})", R"({"r":10})") "}",
                   false},
        HistoryRow{"a null config", R"({"status":"won",)" DR_VIEW("null", R"({"r":10})") "}", false},
        HistoryRow{"no view",
                   R"({"status":"won","selection":{"mode":"under","target":"50.00"},"outcome":{"r":10}})",
                   false}),
    TestNames::From(&HistoryRow::Why));
#undef DR_VIEW

// First the filter on the wins feed, then three requests that are still waiting when the client is
// disposed.
TEST_F(DiceRollingClientWire, WinsKeepOnlyThisGameExactlyAndFailuresAndLateRepliesAreSilent)
{
    // The slug must match in exact case: Dice_Rolling is left out along with the other game, and
    // the two remaining wins keep the order of the feed.
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"dice_rolling","payout":"400.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Dice_Rolling","payout":"10.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"dice_rolling","payout":"900.0000","currency":"INR"}]})");
    std::vector<std::vector<Models::FeedWinEvent>> lists;
    client->RecentWins([&](std::vector<Models::FeedWinEvent> w) { lists.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(lists.size(), 1U);
    ASSERT_EQ(lists[0].size(), 2U);
    EXPECT_EQ(lists[0][0].DisplayName, "Asha");
    EXPECT_EQ(lists[0][1].DisplayName, "Meera");

    world.Transport->ReplyJson(200,
                               R"({"wins":[{"displayName":"Ravi","gameSlug":"crash","payout":"5.0000"}]})");
    client->RecentWins([&](std::vector<Models::FeedWinEvent> w) { lists.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(lists.size(), 2U);
    // A feed that was read but holds no win of this game does answer, with an empty list, so the
    // screen can tell it from a failed read.
    EXPECT_TRUE(lists[1].empty()) << "a feed without this game answers an empty list";

    // Each Hold parks the request that follows it, and Release later answers by position: 0 and 1
    // are the bets, 2 is the history read.
    world.Transport->Hold();
    client->PlaceBet("100", "under", "50.00", Collect());
    world.Transport->Hold();
    client->PlaceBet("100", "under", "50.00", Collect());
    world.Transport->Hold();
    client->History(12,
                    [&](std::vector<DiceRollingHistoryEntry>) { ADD_FAILURE() << "history after Dispose"; });
    // Dispose has to come before the releases; the test is about answers that arrive while nobody
    // should be listening any more.
    client->Dispose();
    // One success, one refusal and one history page, because each takes its own path to a
    // callback. Both bets would show up in results, and the history callback fails the test by
    // itself.
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(200, R"({"bets":[]})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
}

// With no callback nobody could learn the result, so PlaceBet must not send a bet that would cost
// a stake unseen. The three reads follow the same rule.
TEST_F(DiceRollingClientWire, NullCallbacksSendNothing)
{
    client->PlaceBet("100", "under", "50.00", nullptr);
    client->StakeBounds(nullptr);
    client->History(12, nullptr);
    client->RecentWins(nullptr);
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

} // namespace
} // namespace Casino::Games::DiceRolling
