// A themed machine's client on the wire: the spin it sends, how it reads the outcome (tables of
// the scatter and bonus forms and the lenient decoding), the refusals it passes on, the stake
// bounds, the wins and silence after Dispose.
#include "Games/SlotsBatch/SlotsBatchLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Games/SlotsLantern/SlotsWireKit.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SlotsBatch {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;

// The fixture builds its client from the REST client alone.
class VoltClient final : public SlotsBatchLiveClient
{
public:
    // The slug is fixed here because the fixture passes nothing but the REST client. It shows up
    // again in the bet address and as the catalogue row the stake bounds are read from.
    explicit VoltClient(std::shared_ptr<Net::ApiClient> api)
        : SlotsBatchLiveClient("slots_volt77", std::move(api))
    {
    }
};

// A bonus reply with one good free spin and one damaged one. It announces five free spins but
// lists two, and writes spinMultiplier as a number where the other multipliers are text, so each
// of these readings can be checked apart.
constexpr const char* kDiwaliBonus = R"({"betId":52,"status":"won","stake":"100.0000","multiplier":"7.5",
  "payout":"750.0000","balance":"1650.0000","outcome":{"machine":"diwali","stops":[2,11,6],
  "window":[["PHULJHARI","CRACKER","DIYA"],["CHAKRA","CRACKER","ROCKET"],["ANAR","CRACKER","PHULJHARI"]],
  "lines":[],"scatter":null,
  "bonus":{"triggered":true,"symbol":"CRACKER","freeSpins":5,"spinMultiplier":5,"multiplier":"7.5",
    "spins":[{"stops":[0,1,2],"window":[["DIYA","LADDU","PHULJHARI"],["LADDU","PHULJHARI","CRACKER"],
      ["PHULJHARI","CRACKER","DIYA"]],"lines":[{"line":1,"rows":[0,0,0],"symbols":["DIYA","LADDU","PHULJHARI"],
      "category":"MIX","key":"mix","multiplier":"2.5"}],"multiplier":"2.5"},
      {"stops":[4,4,4],"window":"broken","lines":null,"multiplier":"0"}]}}})";

class SlotsBatchClientWire : public Live::Testing::ClientWire<VoltClient, SlotsBatchResult>
{
protected:
    // Queues the reply, places a bet and returns the result. It needs results to be empty
    // beforehand, so a test calling it twice clears them in between. The count is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value; the default result
    // then avoids reading the back of an empty list.
    SlotsBatchResult Spin(const std::string& reply)
    {
        world.Transport->ReplyJson(200, reply);
        client->PlaceBet("100", Collect());
        Settle();
        EXPECT_EQ(results.size(), 1U);
        return results.empty() ? SlotsBatchResult{} : results.back();
    }
};

TEST_F(SlotsBatchClientWire, ASpinPostsTheStakeAloneAndReadsTheWholeOutcome)
{
    world.Transport->ReplyJson(200, R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"3.2",
      "payout":"320.0000","balance":"1220.0000","outcome":{"machine":"volt77","stops":[13,0,19],
      "window":[["SPARK","VOLT","FUSE"],["SPARK","FUSE","SPARK"],["COIL","SPARK","FUSE"]],
      "lines":[{"line":0,"rows":[1,1,1],"symbols":["VOLT","FUSE","SPARK"],"category":"MIX","key":"mix",
        "multiplier":"1.2"}],"scatter":{"multiplier":"2"}}})");
    client->PlaceBet("100", Collect());
    Settle();
    // Exactly one request has to exist before Sent is read, and this also shows that a spin makes
    // no extra calls.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent().Method, "POST");
    EXPECT_TRUE(Sent().Url.ends_with("/games/slots_volt77/bet")) << Sent().Url;
    // The stake given as "100" goes out with four decimals. Comparing the whole body, not one
    // field, is what proves that nothing else is sent.
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000"})") << "a spin has no selection";
    ASSERT_EQ(results.size(), 1U);
    const SlotsBatchResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Machine, "volt77");
    EXPECT_EQ(r.Stops, (std::vector<int32_t>{13, 0, 19}));
    ASSERT_EQ(r.Window.size(), 3U);
    EXPECT_EQ(r.Window[0], (std::vector<std::string>{"SPARK", "VOLT", "FUSE"}));
    ASSERT_EQ(r.Lines.size(), 1U);
    // Braces follow the order of the fields: line, rows, symbols, category, key, multiplier. Rows
    // and symbols run by reel, so row 1 on the first reel is the VOLT of Window[0].
    EXPECT_EQ(r.Lines[0], (SlotsBatchLine{0, {1, 1, 1}, {"VOLT", "FUSE", "SPARK"}, "MIX", "mix", "1.2"}));
    EXPECT_TRUE(r.Scattered);
    EXPECT_EQ(r.ScatterMultiplier, "2");
    EXPECT_FALSE(r.Bonus.Present);
    EXPECT_EQ(r.Multiplier, "3.2") << "the multiplier keeps its scale";
    EXPECT_EQ(r.Payout, "320.0000");
    EXPECT_EQ(r.Balance, "1220.0000");
}

TEST_F(SlotsBatchClientWire, ATriggeredBonusBringsEveryFreeSpinReadLeniently)
{
    const SlotsBatchResult r = Spin(kDiwaliBonus);
    const SlotsBatchBonus& b = r.Bonus;
    EXPECT_TRUE(b.Present);
    EXPECT_TRUE(b.Triggered);
    EXPECT_EQ(b.Symbol, "CRACKER");
    EXPECT_EQ(b.FreeSpins, 5);
    EXPECT_EQ(b.SpinMultiplier, "5") << "a number keeps its lexeme";
    EXPECT_EQ(b.Multiplier, "7.5");
    // The two listed spins are what comes back, although FreeSpins says 5: the announced number
    // neither pads nor cuts the list.
    ASSERT_EQ(b.Spins.size(), 2U);
    EXPECT_EQ(b.Spins[0].Stops, (std::vector<int32_t>{0, 1, 2}));
    ASSERT_EQ(b.Spins[0].Window.size(), 3U);
    EXPECT_EQ(b.Spins[0].Window[2][1], "CRACKER");
    ASSERT_EQ(b.Spins[0].Lines.size(), 1U);
    EXPECT_EQ(b.Spins[0].Lines[0].Line, 1);
    EXPECT_EQ(b.Spins[0].Multiplier, "2.5");
    // The damaged spin keeps its place in the list with empty parts, so the spins after such an
    // entry would not shift.
    EXPECT_TRUE(b.Spins[1].Window.empty()) << "a window that is no array";
    EXPECT_TRUE(b.Spins[1].Lines.empty()) << "lines that are null";
    EXPECT_FALSE(r.Scattered) << "a null scatter";
}

// One form of the outcome object and what must be read from it. Why becomes the test's name, so it
// has to differ from row to row. An empty ScatterMultiplier means that no multiplier was sent.
struct OutcomeRow
{
    const char* Why;
    const char* Outcome;
    bool Scattered;
    const char* ScatterMultiplier;
    bool BonusPresent;
    bool Triggered;
};

// The third argument swaps the fixture's gtest base for the parameterised one, which TEST_P needs.
class SlotsBatchOutcomeForms
    : public Live::Testing::ClientWire<VoltClient, SlotsBatchResult, ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(SlotsBatchOutcomeForms, ReadTheScatterAndBonusAsSent)
{
    const OutcomeRow& row = GetParam();
    // The row's outcome is pasted in as raw JSON, so it must be a complete object. The bet around
    // it stays the same, which leaves the outcome as the one thing that varies.
    world.Transport->ReplyJson(200, std::string(R"({"betId":7,"status":"lost","balance":"10","outcome":)") +
                                        row.Outcome + "}");
    client->PlaceBet("10", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const SlotsBatchResult& r = results[0];
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Scattered, row.Scattered);
    EXPECT_EQ(r.ScatterMultiplier, row.ScatterMultiplier);
    EXPECT_EQ(r.Bonus.Present, row.BonusPresent);
    EXPECT_EQ(r.Bonus.Triggered, row.Triggered);
    // Details of a bonus that did not trigger are dropped, even when sent: the row without a
    // triggered flag carries freeSpins 5 and must still read as 0.
    if (!r.Bonus.Triggered) {
        EXPECT_TRUE(r.Bonus.Spins.empty());
        EXPECT_TRUE(r.Bonus.Symbol.empty());
        EXPECT_EQ(r.Bonus.FreeSpins, 0);
    }
}

// For the scatter, being an object is what counts: {} scatters, null does not. For the bonus,
// being an object makes it present, while triggered has to be a real flag or a number: 1 counts, 0
// and the text "true" do not. The row with 1 also sends text in place of the spin list, which must
// not undo the trigger.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsBatchOutcomeForms,
    ::testing::Values(
        OutcomeRow{"no scatter no bonus", R"({})", false, "", false, false},
        OutcomeRow{"a null scatter", R"({"scatter":null})", false, "", false, false},
        OutcomeRow{"an empty scatter has no multiplier", R"({"scatter":{}})", true, "", false, false},
        OutcomeRow{"a scatter multiplier", R"({"scatter":{"multiplier":"2.0000"}})", true, "2.0000", false,
                   false},
        OutcomeRow{"a null bonus", R"({"bonus":null})", false, "", false, false},
        OutcomeRow{"an untriggered bonus", R"({"bonus":{"triggered":false}})", false, "", true, false},
        OutcomeRow{"a bonus without triggered", R"({"bonus":{"freeSpins":5}})", false, "", true, false},
        OutcomeRow{"triggered as text never counts", R"({"bonus":{"triggered":"true","freeSpins":5}})", false,
                   "", true, false},
        OutcomeRow{"triggered as a number", R"({"bonus":{"triggered":1,"spins":"none"}})", false, "", true,
                   true},
        OutcomeRow{"triggered as zero", R"({"bonus":{"triggered":0}})", false, "", true, false}),
    TestNames::From(&OutcomeRow::Why));

TEST_F(SlotsBatchClientWire, AMissingOrMalformedOutcomeIsASuccessWithNothingToShow)
{
    // Nearly every field has the wrong type here. The rule under test is that a settled bet stays
    // a success: a bad part of the outcome is emptied or defaulted by itself and does not turn the
    // spin into a failure.
    const SlotsBatchResult r = Spin(R"({"betId":9,"status":"lost","balance":10,"outcome":{"machine":7,
      "stops":"x","window":[["A",1,true,null],"col"],"lines":[{"symbols":["VOLT"]},{"line":"3","rows":[1,"x"]}]}})");
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.Machine, "7") << "a number's lexeme";
    EXPECT_TRUE(r.Stops.empty());
    ASSERT_EQ(r.Window.size(), 2U);
    // A cell that is no text is turned into text and null becomes an empty cell, so the column
    // keeps its four places and the rows below stay aligned.
    EXPECT_EQ(r.Window[0], (std::vector<std::string>{"A", "1", "true", ""}));
    // A column that is no array becomes an empty column. It is not skipped, which would move later
    // reels one place to the left.
    EXPECT_TRUE(r.Window[1].empty());
    ASSERT_EQ(r.Lines.size(), 2U);
    EXPECT_EQ(r.Lines[0].Line, 0) << "a line without a number is line 0";
    EXPECT_TRUE(r.Lines[0].Rows.empty()) << "a line without rows";
    EXPECT_TRUE(r.Lines[0].Multiplier.empty());
    // Digits sent as text are read as a number, so "3" gives 3. Text that is no number gives 0,
    // which is how the row list [1,"x"] becomes {1, 0}.
    EXPECT_EQ(r.Lines[1].Line, 3);
    EXPECT_EQ(r.Lines[1].Rows, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(r.Multiplier, "0.0000") << "a bet without a multiplier";
    EXPECT_EQ(r.Payout, "0.0000") << "a bet without a payout";
    // The balance is money and is brought to four decimals, from a number as well as from text.
    // The multiplier of a bet, by contrast, keeps the digits it was sent with.
    EXPECT_EQ(r.Balance, "10.0000");

    // Spin expects exactly one result, so the first has to go before the next bet.
    results.clear();
    const SlotsBatchResult bare = Spin(R"({"betId":10,"status":"lost","balance":"5"})");
    EXPECT_FALSE(bare.Failed());
    EXPECT_TRUE(bare.Machine.empty());
    EXPECT_TRUE(bare.Window.empty());
    EXPECT_TRUE(bare.Lines.empty());
    EXPECT_EQ(bare.Balance, "5.0000");

    // A reply that names no balance leaves the shown one as it was: it is never read as zero.
    results.clear();
    const SlotsBatchResult unnamed = Spin(R"({"betId":11,"status":"lost","outcome":{}})");
    EXPECT_FALSE(unnamed.Failed());
    // An absent payout reads as "0.0000" but an absent balance stays empty, so the caller can tell
    // a balance of nothing from no news about it.
    EXPECT_TRUE(unnamed.Balance.empty());
}

// The bet, the reply and the checks live in the shared fixture; this class ties them to the client
// and result type used here.
class SlotsBatchBetRefused : public SlotsLantern::Testing::RefusedSpinWire<VoltClient, SlotsBatchResult>
{
};

TEST_P(SlotsBatchBetRefused, ComesBackAsAFailedResultCarryingNothingElse)
{
    ExpectTheRefusalAlone();
}

// The rows cover three sources of a refusal. Server errors pass on their code and words, a failed
// connection gets a code and a message made on the client's side, and a 200 reply lacking the
// settled state is refused as malformed with no message at all. That last one matters because the
// HTTP status alone would look like a success.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsBatchBetRefused,
    ::testing::Values(
        RefusalRow{"insufficient funds with the server's words",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Top up."})"),
                   "insufficient_funds", "Top up."},
        RefusalRow{"the stake cap",
                   HttpResult::Answered(400, R"({"error":"stake_out_of_range","message":"10 to 500."})"),
                   "stake_out_of_range", "10 to 500."},
        RefusalRow{"a dropped connection", HttpResult::ConnectionFailure("refused"), "network_unreachable",
                   "Cannot reach the server. Check your connection."},
        RefusalRow{"an answer without an instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

TEST_F(SlotsBatchClientWire, StakeBoundsComeFromTheMachinesCatalogueRow)
{
    // The wanted machine stands second and the first row has other limits, so taking the first
    // row, or mixing the two, would show up as 1.0000 or 5.0000.
    world.Transport->ReplyJson(200, R"({"games":[
      {"slug":"slots_gems","kind":"instant","displayName":"Gems","enabled":true,"minStake":"1.0000","maxStake":"5.0000"},
      {"slug":"slots_volt77","kind":"instant","displayName":"Volt","enabled":true,"minStake":"10.0000","maxStake":"500.0000"}]})");
    std::vector<std::pair<std::string, std::string>> bounds;
    client->StakeBounds(
        [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    Settle();
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0], (std::pair<std::string, std::string>{"10.0000", "500.0000"}));
}

TEST_F(SlotsBatchClientWire, DisposalDropsTheSpinTheBoundsAndTheWins)
{
    int32_t answers = 0;
    // Each Hold keeps back the reply to the next request. The replies are later released by index
    // in the order of sending: 0 is the spin, 1 the catalogue, 2 the wins.
    world.Transport->Hold();
    client->PlaceBet("100", Collect());
    world.Transport->Hold();
    client->StakeBounds([&](const std::string&, const std::string&) { ++answers; });
    world.Transport->Hold();
    client->RecentWins([&](std::vector<Models::FeedWinEvent>) { ++answers; });
    client->Dispose();
    // All three replies are successes released after Dispose, so it is the disposal, and not an
    // error, that has to keep the callbacks quiet.
    world.Transport->Release(0, HttpResult::Answered(200, kDiwaliBonus));
    world.Transport->Release(1,
                             HttpResult::Answered(200, R"({"games":[{"slug":"slots_volt77","kind":"instant",
      "displayName":"Volt","enabled":true,"minStake":"10.0000","maxStake":"500.0000"}]})"));
    world.Transport->Release(
        2, HttpResult::Answered(200, R"({"wins":[{"gameSlug":"slots_volt77","payout":"5"}]})"));
    // Lets any work queued by the releases run first; without this the zero counts below could
    // pass merely because nothing had been delivered yet.
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(answers, 0);
}

TEST_F(SlotsBatchClientWire, NullCallbacksSendNothing)
{
    client->PlaceBet("100", nullptr);
    client->StakeBounds(nullptr);
    client->RecentWins(nullptr);
    // Settling before the check gives a request that was queued, not sent at once, the chance to
    // appear. With nobody to receive the answer, even the bet must not go out, as it would spend a
    // stake unseen.
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

} // namespace
} // namespace Casino::Games::SlotsBatch
