// The casino dice client on the wire: the selection body per market, how a reply's outcome is
// read (a table of replies), the refusals it passes on, the history rows it keeps (a table of
// entries), and silence after Dispose.
#include "Games/CasinoDice/CasinoDiceLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CasinoDice {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;

// Runs the live client against a scripted transport and checks both directions: the request it
// sends and the result it makes of the reply. A test sets up the reply, calls the client, lets the
// work finish with Settle, and then reads the collected results and the recorded requests. The
// selection body and the history row reader need no transport and are tested directly on JSON
// text. The winning reply below serves the plain bet test and the Dispose test.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"5.8200",
  "payout":"582.0000","balance":"1482.0000","outcome":{"d1":3,"d2":4,"total":7,"market":"exactly_7","won":true}})";

class CasinoDiceClientWire : public Live::Testing::ClientWire<CasinoDiceLiveClient, CasinoDiceResult>
{
};

TEST_F(CasinoDiceClientWire, ABetPostsTheStakeAndMarketAndReadsTheOutcome)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", CasinoDiceSelection::Simple("exactly_7"), Collect());
    Settle();
    // Stops the test before the request is indexed, and also proves that one bet makes one
    // request.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with("/games/casino_dice/bet"));
    // The stake "100" leaves as "100.0000", with four decimals. Comparing the whole text also
    // catches an extra key or a changed key order.
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000","selection":{"market":"exactly_7"}})");
    ASSERT_EQ(results.size(), 1U);
    const CasinoDiceResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    // The reply has the id as the number 41; the result keeps it as text.
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Market, "exactly_7");
    EXPECT_EQ(r.D1, 3);
    EXPECT_EQ(r.D2, 4);
    EXPECT_EQ(r.Total, 7);
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "5.8200");
    EXPECT_EQ(r.Payout, "582.0000");
    EXPECT_EQ(r.Balance, "1482.0000");
}

struct SelectionRow
{
    const char* Why;
    // Some rows fill total and face by hand for a market that uses neither, to prove that the
    // leftovers are not sent.
    CasinoDiceSelection Selection;
    const char* Json;
};

class CasinoDiceSelectionJson : public ::testing::TestWithParam<SelectionRow>
{
};

TEST_P(CasinoDiceSelectionJson, CarriesOnlyTheKeysOfItsMarket)
{
    EXPECT_EQ(GetParam().Selection.ToJson().ToString(), GetParam().Json);
}

// The market decides which keys go out, not the values: odd with 7 and 3 sends neither, and a
// total of 0 is still sent. A specific double shares the face key with the face market. Face 9
// goes out unchanged, so the range check is left to the server.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceSelectionJson,
    ::testing::Values(
        SelectionRow{"odd sends only the market", CasinoDiceSelection{"odd", 7, 3}, R"({"market":"odd"})"},
        SelectionRow{"a total sends its total", CasinoDiceSelection::OfTotal(11),
                     R"({"market":"total","total":11})"},
        SelectionRow{"a total of 0 still sends the key", CasinoDiceSelection::OfTotal(0),
                     R"({"market":"total","total":0})"},
        SelectionRow{"a total market ignores a face", CasinoDiceSelection{"total", 5, 2},
                     R"({"market":"total","total":5})"},
        SelectionRow{"a face sends the face", CasinoDiceSelection::OfFace(4),
                     R"({"market":"face","face":4})"},
        SelectionRow{"a specific double sends face, never a key of its own", CasinoDiceSelection::OfDouble(6),
                     R"({"market":"specific_double","face":6})"},
        SelectionRow{"the client validates nothing", CasinoDiceSelection::OfFace(9),
                     R"({"market":"face","face":9})"},
        SelectionRow{"any double carries no total or face", CasinoDiceSelection{"any_double", 4, 4},
                     R"({"market":"any_double"})"}),
    TestNames::From(&SelectionRow::Why));

struct OutcomeRow
{
    const char* Why;
    const char* Reply;
    // The market expected in the result: the reply's own when it is readable text, otherwise the
    // "odd" that the test sent.
    const char* Market;
    int32_t D1, D2, Total;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    const char* Balance;
};

// Swaps the wire fixture's base for TestWithParam, so each row gets the same world, client and
// results as the plain tests, plus GetParam.
class CasinoDiceOutcomeRead : public Live::Testing::ClientWire<CasinoDiceLiveClient, CasinoDiceResult,
                                                               ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(CasinoDiceOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    // Each row bets on "odd", so the row that expects "even" proves the reply's market wins over
    // the one sent.
    client->PlaceBet("100", CasinoDiceSelection::Simple("odd"), Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const CasinoDiceResult& r = results[0];
    // An incomplete outcome is not a failure: missing fields take defaults and the error stays
    // empty.
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Market, row.Market);
    EXPECT_EQ(r.D1, row.D1);
    EXPECT_EQ(r.D2, row.D2);
    EXPECT_EQ(r.Total, row.Total);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// Leniency differs by field. Dice may be numbers or numeric texts, and won may be true or 1, but
// the text "true" is a loss even beside a status of "won". A payout of "194" is padded to
// "194.0000", while a multiplier of "1.94" is kept as sent. A missing multiplier or payout becomes
// "0.0000", but a missing balance stays empty so that it cannot be shown as a wallet of zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceOutcomeRead,
    ::testing::Values(
        OutcomeRow{"an outcome without market or won is the sent market and a loss",
                   R"({"betId":7,"status":"lost","balance":"900.0000","outcome":{"d1":2,"d2":2,"total":4}})",
                   "odd", 2, 2, 4, false, "0.0000", "0.0000", "900.0000"},
        OutcomeRow{
            "a market that is an object or null falls back to the sent one",
            R"({"betId":7,"status":"lost","balance":"900.0000","outcome":{"market":{"a":1},"d1":1,"d2":2,"total":3}})",
            "odd", 1, 2, 3, false, "0.0000", "0.0000", "900.0000"},
        OutcomeRow{"a reply without dice reads faces and total 0",
                   R"({"betId":7,"status":"lost","balance":"900.0000","outcome":{"market":"even"}})", "even",
                   0, 0, 0, false, "0.0000", "0.0000", "900.0000"},
        OutcomeRow{"dice as numeric texts read leniently, won as a number 1",
                   R"({"betId":7,"status":"won","multiplier":"1.94","payout":"194","balance":"1094.0000",
                     "outcome":{"d1":"5","d2":"6","total":"11","won":1}})",
                   "odd", 5, 6, 11, true, "1.94", "194.0000", "1094.0000"},
        OutcomeRow{"a text true is no win",
                   R"({"betId":7,"status":"won","balance":"900.0000","outcome":{"won":"true"}})", "odd", 0, 0,
                   0, false, "0.0000", "0.0000", "900.0000"},
        OutcomeRow{"a reply without a balance leaves it empty, never zero",
                   R"({"betId":7,"status":"lost","outcome":{"d1":1,"d2":1,"total":2}})", "odd", 1, 1, 2,
                   false, "0.0000", "0.0000", ""},
        OutcomeRow{
            "the dice come from the outcome, never the view",
            R"({"betId":7,"status":"lost","balance":"900.0000","view":{"d1":6,"d2":6},"outcome":{"d1":1,"d2":3,"total":4}})",
            "odd", 1, 3, 4, false, "0.0000", "0.0000", "900.0000"}),
    TestNames::From(&OutcomeRow::Why));

// Uses the same parameterised wire fixture for replies that must end in a failed result. Each row
// holds a complete HTTP answer with the code and message expected from it.
class CasinoDiceBetRefused : public Live::Testing::ClientWire<CasinoDiceLiveClient, CasinoDiceResult,
                                                              ::testing::TestWithParam<RefusalRow>>
{
};

TEST_P(CasinoDiceBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    // Reply takes a whole HttpResult, so a row can choose the status as well as the body.
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", CasinoDiceSelection::Simple("odd"), Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    // Null and text are told apart here, so a reply without a message must not turn into an empty
    // one.
    EXPECT_EQ(results[0].Message, row.Message);
    EXPECT_TRUE(results[0].BetId.empty()) << "a failure carries nothing else";
    EXPECT_TRUE(results[0].Balance.empty());
}

// The first two rows pass the server's code and words through unchanged. The third has status 200
// and a bet id but describes a round still to be played, with no outcome to show, so a successful
// status alone does not make a result.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceBetRefused,
    ::testing::Values(
        RefusalRow{
            "the stake cap with the servers words",
            HttpResult::Answered(
                400,
                R"({"error":"stake_out_of_range","message":"This table takes stakes from 10.00 to 10000.00."})"),
            "stake_out_of_range", "This table takes stakes from 10.00 to 10000.00."},
        RefusalRow{
            "the wire code wins over the kinds name",
            HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough balance."})"),
            "insufficient_funds", "Not enough balance."},
        RefusalRow{"a shared round acceptance is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The stake is parsed before anything is sent. A text that is no amount must still answer the
// callback, once, so the caller is not left waiting, and no request may leave.
TEST_F(CasinoDiceClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutABet)
{
    client->PlaceBet("ten", CasinoDiceSelection::Simple("odd"), Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(CasinoDiceClientWire, NothingAnswersAfterDispose)
{
    // One hold for each request about to be made. Held requests are released by number in the
    // order they were sent: 0 is the bet and 1 is the history read.
    world.Transport->Hold();
    client->PlaceBet("100", CasinoDiceSelection::Simple("odd"), Collect());
    world.Transport->Hold();
    std::vector<std::vector<CasinoDiceHistoryRow>> pages;
    client->History(12, [&](std::vector<CasinoDiceHistoryRow> rows) { pages.push_back(std::move(rows)); });
    // Lets both requests go out before Dispose, so the test covers answers that are already on
    // their way and not calls made afterwards.
    Settle();
    client->Dispose();
    // Both answers are well formed and would normally reach their callbacks, so the empty lists
    // below can be put down to Dispose.
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(200, R"({"bets":[]})"));
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(pages.empty());
}

TEST_F(CasinoDiceClientWire, HistoryAsksForTheLimitKeepsReadableRowsInOrderAndFailsSilently)
{
    // Three entries with an open one in the middle: its dice are readable, but the bet is not
    // settled, so it is dropped and the other two keep their order.
    world.Transport->ReplyJson(200, R"({"bets":[
      {"betId":9,"status":"won","multiplier":"1.9400","outcome":{"d1":1,"d2":2,"market":"odd","won":true,"selection":{"market":"odd"}}},
      {"betId":8,"status":"open","outcome":{"d1":1,"d2":2}},
      {"betId":7,"status":"lost","outcome":{"d1":6,"d2":6,"market":"total","won":false,"selection":{"market":"total","total":7}}}]})");
    std::vector<std::vector<CasinoDiceHistoryRow>> pages;
    client->History(12, [&](std::vector<CasinoDiceHistoryRow> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_NE(world.Transport->Requests()[0].Url.find("/games/casino_dice/history?limit=12"),
              std::string::npos)
        << world.Transport->Requests()[0].Url;
    ASSERT_EQ(pages.size(), 1U);
    // Guards the indexing below and shows that one unusable entry does not spoil the page.
    ASSERT_EQ(pages[0].size(), 2U);
    EXPECT_EQ(pages[0][0].BetId, "9");
    EXPECT_EQ(pages[0][0].CellId, "odd");
    EXPECT_EQ(pages[0][1].BetId, "7");
    // The cell names what was bet on, not what was rolled: the dice 6 and 6 make 12, but the bet
    // was on a total of 7.
    EXPECT_EQ(pages[0][1].CellId, "total-7");

    // After a failed read the callback is not called at all, not even with an empty list, so the
    // count of pages stays at one. A caller cannot wait for this callback to learn that the read
    // is over.
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    client->History(12, [&](std::vector<CasinoDiceHistoryRow> rows) { pages.push_back(std::move(rows)); });
    Settle();
    EXPECT_EQ(pages.size(), 1U) << "a failed read reports nothing";
}

// ---- history rows

struct HistoryRow
{
    const char* Why;
    const char* Entry;
    // False means that Read returns null; the fields after it are then placeholders that the test
    // does not look at.
    bool Gives;
    // Null in a row that does give a result means the bet is kept but its market matches no cell.
    std::optional<std::string> CellId;
    int32_t D1, D2;
    bool Won;
    const char* Multiplier;
};

class CasinoDiceHistoryRead : public ::testing::TestWithParam<HistoryRow>
{
};

TEST_P(CasinoDiceHistoryRead, GivesTheRowOrNone)
{
    const HistoryRow& row = GetParam();
    // The entry goes through the same model parser that history replies use, so the rows also
    // cover how a null outcome or a stored selection comes out of it.
    const auto entry = Models::BetHistoryEntry::FromJson(Net::JsonValue::Parse(row.Entry));
    const std::optional<CasinoDiceHistoryRow> read = CasinoDiceHistoryRow::Read(entry);
    ASSERT_EQ(read.has_value(), row.Gives);
    // A null result has already been matched against Gives, so there is nothing more to compare.
    if (!read) return;
    // Each entry in the table has bet id 5, so the expected value needs no column.
    EXPECT_EQ(read->BetId, "5");
    EXPECT_EQ(read->CellId, row.CellId);
    EXPECT_EQ(read->D1, row.D1);
    EXPECT_EQ(read->D2, row.D2);
    EXPECT_EQ(read->Won, row.Won);
    EXPECT_EQ(read->Multiplier, row.Multiplier);
}

// A row needs a settled status and two dice from 1 to 6; 0, 7 or missing dice give null. If the
// outcome is null, the dice come from the stored view and the market from the config, so a
// specific double on 3 becomes "double-3". A boolean won beats the status. Here a won of 1 is not
// a boolean and the status decides, unlike in a bet reply, where 1 itself counts as a win. An
// unknown market loses its cell but keeps its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceHistoryRead,
    ::testing::Values(
        HistoryRow{"a settled face bet", R"({"betId":5,"status":"won","multiplier":"3.1745",
          "outcome":{"d1":1,"d2":5,"market":"face","won":true,"selection":{"market":"face","face":5}}})",
                   true, "face-5", 1, 5, true, "3.1745"},
        HistoryRow{"an open entry gives none", R"({"betId":5,"status":"open","outcome":{"d1":1,"d2":5}})",
                   false, std::nullopt, 0, 0, false, ""},
        HistoryRow{"a voided entry gives none", R"({"betId":5,"status":"void","outcome":{"d1":1,"d2":5}})",
                   false, std::nullopt, 0, 0, false, ""},
        HistoryRow{"a die of 0 gives none",
                   R"({"betId":5,"status":"lost","outcome":{"d1":0,"d2":5,"market":"odd"}})", false,
                   std::nullopt, 0, 0, false, ""},
        HistoryRow{"a die of 7 gives none",
                   R"({"betId":5,"status":"lost","outcome":{"d1":3,"d2":7,"market":"odd"}})", false,
                   std::nullopt, 0, 0, false, ""},
        HistoryRow{"no dice anywhere gives none", R"({"betId":5,"status":"lost","outcome":{"market":"odd"}})",
                   false, std::nullopt, 0, 0, false, ""},
        HistoryRow{"the stored views outcome stands in and the config names the market",
                   R"({"betId":5,"status":"lost","outcome":null,
          "selection":{"config":{"market":"specific_double","face":3},"view":{"outcome":{"d1":2,"d2":4}}}})",
                   true, "double-3", 2, 4, false, "0.0000"},
        HistoryRow{
            "without a won boolean the status decides",
            R"({"betId":5,"status":"won","multiplier":"1.94","outcome":{"d1":2,"d2":5,"market":"odd","won":1}})",
            true, "odd", 2, 5, true, "1.94"},
        HistoryRow{"a won boolean beats the status",
                   R"({"betId":5,"status":"won","outcome":{"d1":2,"d2":5,"market":"odd","won":false}})", true,
                   "odd", 2, 5, false, "0.0000"},
        HistoryRow{"a market outside the catalogue keeps the row without a cell",
                   R"({"betId":5,"status":"lost","outcome":{"d1":2,"d2":5,"market":"seven_up","won":false}})",
                   true, std::nullopt, 2, 5, false, "0.0000"},
        HistoryRow{
            "an empty market falls back to the selection",
            R"({"betId":5,"status":"lost","outcome":{"d1":6,"d2":6,"market":"","selection":{"market":"total","total":12}}})",
            true, "total-12", 6, 6, false, "0.0000"}),
    TestNames::From(&HistoryRow::Why));

} // namespace
} // namespace Casino::Games::CasinoDice
