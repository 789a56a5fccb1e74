// The Diamonds client on the wire: the stake-only body, the outcome it reads (a table of
// replies: gems, hand, status, "0.0000" defaults, the balance mend, round replies), refusals,
// the wins feed by exact slug, the stake bounds, silence after Dispose; and the gem registry
// that keeps one drawing per cell.
#include "Games/Diamonds/DiamondsGems.h"
#include "Games/Diamonds/DiamondsLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Diamonds {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;
using GemList = std::vector<int32_t>;

// The stake is text while multiplier, payout and balance are bare numbers, so this reply also
// covers amounts sent as JSON numbers. The figures agree: 100 at 2.5 pays 250.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":2.5,
  "payout":250,"balance":1000,"outcome":{"gems":[0,6,6,2,6],"hand":"three_kind"}})";

// Adds nothing to the base; it gives TEST_F a plain class name, which a template with its
// arguments cannot be.
class DiamondsClientWire : public Live::Testing::ClientWire<DiamondsLiveClient, DiamondsResult>
{
};

// The caller's "100" goes out as "100.0000": the client brings the stake to four decimals before
// sending.
TEST_F(DiamondsClientWire, TheBetIsTheStakeAloneWithNoSelection)
{
    // The reply is queued before the bet, so that it is ready when Settle runs the request
    // through.
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", Collect());
    Settle();
    // An assertion that ends the test, because the lines below read the request that was sent.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/diamonds/bet")) << Sent().Url;
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000"})");
    // Parsed again so that the absent fields are checked by name, independent of how the text is
    // laid out.
    const Net::JsonValue body = Net::JsonValue::Parse(Sent().Body);
    EXPECT_FALSE(body.Has("selection"));
    EXPECT_FALSE(body.Has("roundId"));
}

// Payout and balance arrive as 250 and 1000 and come out with four decimals, whereas the
// multiplier 2.5 is not padded. Three of the five gems are 6, which matches the hand the reply
// names.
TEST_F(DiamondsClientWire, AWinIsReadFromTheOutcome)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const DiamondsResult& r = results[0];
    EXPECT_FALSE(r.Failed()) << r.Error;
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Gems, (GemList{0, 6, 6, 2, 6}));
    EXPECT_EQ(r.Hand, "three_kind");
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "2.5") << "the multiplier as sent";
    EXPECT_EQ(r.Payout, "250.0000");
    EXPECT_EQ(r.Balance, "1000.0000");
    EXPECT_FALSE(r.Message.has_value());
}

// Rows are filled by position, and several neighbouring fields are plain text, so two swapped
// values would still compile. Keep the order when adding a row.
struct OutcomeRow
{
    // Turned into the test's name by TestNames::From, so it must differ between rows: GoogleTest
    // rejects duplicate names within a suite.
    const char* Why;
    const char* Reply;
    // Empty when the reply is accepted.
    const char* Error;
    GemList Gems;
    const char* Hand;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    const char* Balance;
};

// The third template argument replaces the usual test base with TestWithParam, which gives one
// fixture both the wire client and GetParam.
class DiamondsOutcomeRead : public Live::Testing::ClientWire<DiamondsLiveClient, DiamondsResult,
                                                             ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(DiamondsOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    client->PlaceBet("10", Collect());
    Settle();
    // Stops here when no result came, since results[0] would then read past the end of an empty
    // vector.
    ASSERT_EQ(results.size(), 1U);
    const DiamondsResult& r = results[0];
    EXPECT_EQ(r.Error, row.Error);
    EXPECT_EQ(r.Gems, row.Gems);
    EXPECT_EQ(r.Hand, row.Hand);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// An absent multiplier or payout becomes "0.0000", but an absent or null balance stays empty, so a
// caller can tell no news of the balance from a balance of zero. A bad gem keeps its place in the
// list: [1,"x",3,"4",null] reads as 1, -1, 3, 4, -1. Neither gem range nor hand name is checked
// here, so the receiver must cope with a 9 or a -3. In the last row the roundId turns an otherwise
// complete win into a failure, and then even the amounts are empty, not zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsOutcomeRead,
    ::testing::Values(
        OutcomeRow{
            "no multiplier or payout read zero",
            R"({"betId":1,"status":"lost","balance":"90.0000","outcome":{"gems":[0,1,2,3,4],"hand":"all_distinct"}})",
            "", GemList{0, 1, 2, 3, 4}, "all_distinct", false, "0.0000", "0.0000", "90.0000"},
        OutcomeRow{
            "gems as a string read none",
            R"({"betId":1,"status":"lost","balance":"1","outcome":{"gems":"0,1,2","hand":"one_pair"}})", "",
            GemList{}, "one_pair", false, "0.0000", "0.0000", "1.0000"},
        OutcomeRow{
            "gems as an object read none",
            R"({"betId":1,"status":"lost","balance":"1","outcome":{"gems":{"a":1},"hand":"one_pair"}})", "",
            GemList{}, "one_pair", false, "0.0000", "0.0000", "1.0000"},
        OutcomeRow{"an unreadable gem is minus one and a numeric text its number",
                   R"({"betId":1,"status":"lost","balance":"1","outcome":{"gems":[1,"x",3,"4",null]}})", "",
                   GemList{1, -1, 3, 4, -1}, "", false, "0.0000", "0.0000", "1.0000"},
        OutcomeRow{"gems out of range pass as sent",
                   R"({"betId":1,"status":"won","multiplier":"1.0000","payout":"10.0000","balance":"1",
                       "outcome":{"gems":[9,-3,7],"hand":"two_pair"}})",
                   "", GemList{9, -3, 7}, "two_pair", true, "1.0000", "10.0000", "1.0000"},
        OutcomeRow{"a hand of another case passes unchanged",
                   R"({"betId":1,"status":"won","multiplier":"100.0000","payout":"1000.0000","balance":"1",
                       "outcome":{"gems":[5,5,5,5,5],"hand":"FIVE_KIND"}})",
                   "", GemList{5, 5, 5, 5, 5}, "FIVE_KIND", true, "100.0000", "1000.0000", "1.0000"},
        OutcomeRow{"an open bet is not won",
                   R"({"betId":1,"status":"open","balance":"1","outcome":{"gems":[],"hand":"one_pair"}})", "",
                   GemList{}, "one_pair", false, "0.0000", "0.0000", "1.0000"},
        OutcomeRow{"a reply without a balance leaves it empty",
                   R"({"betId":1,"status":"won","multiplier":"8.0000","payout":"80.0000",
                       "outcome":{"gems":[3,3,3,3,1],"hand":"four_kind"}})",
                   "", GemList{3, 3, 3, 3, 1}, "four_kind", true, "8.0000", "80.0000", ""},
        OutcomeRow{"a null balance is none",
                   R"({"betId":1,"status":"lost","balance":null,"outcome":{"gems":[0],"hand":"one_pair"}})",
                   "", GemList{0}, "one_pair", false, "0.0000", "0.0000", ""},
        OutcomeRow{
            "the draw is read from the outcome never the view",
            R"({"betId":1,"status":"lost","balance":"1","view":{"gems":[1,1,1,1,1],"hand":"five_kind"}})", "",
            GemList{}, "", false, "0.0000", "0.0000", "1.0000"},
        OutcomeRow{
            "a round reply is malformed",
            R"({"roundId":7,"betId":1,"status":"won","balance":"1","outcome":{"gems":[0,0,0,0,0],"hand":"five_kind"}})",
            "malformed_response", GemList{}, "", false, "", "", ""}),
    TestNames::From(&OutcomeRow::Why));

class DiamondsBetRefused : public Live::Testing::ClientWire<DiamondsLiveClient, DiamondsResult,
                                                            ::testing::TestWithParam<RefusalRow>>
{
};

// Each row supplies the whole HTTP answer, status included, because the status matters when the
// body names no error.
TEST_P(DiamondsBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    // The code and the message are checked apart: the code is the fixed word to branch on, the
    // message is the text that came with it.
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    EXPECT_TRUE(results[0].Gems.empty());
    EXPECT_FALSE(results[0].Won);
    EXPECT_TRUE(results[0].Payout.empty()) << "a failure carries nothing else";
}

// The first two rows pass on the code and message from the body. The third has an empty body, so
// both "unauthorized" and "Sign in to continue." have to come from the 401 itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsBetRefused,
    ::testing::Values(
        RefusalRow{"the stake refused with the servers message",
                   HttpResult::Answered(400, R"({"error":"stake_out_of_range","message":"At most 1000."})"),
                   "stake_out_of_range", "At most 1000."},
        RefusalRow{"insufficient funds",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough."})"),
                   "insufficient_funds", "Not enough."},
        RefusalRow{"a refusal without a code is the kinds name", HttpResult::Answered(401, R"({})"),
                   "unauthorized", "Sign in to continue."}),
    TestNames::From(&RefusalRow::Why));

// The failure still arrives through the callback, so a caller handles a bad stake on the same path
// as a refusal by the server. No reply is queued, because the text must be rejected before
// anything is sent.
TEST_F(DiamondsClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    client->PlaceBet("ten", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Of four wins, the crash row and the one spelled "Diamonds" are dropped, and the other two keep
// their order. The last has an empty display name and is still kept, so whoever shows the feed
// must handle a blank one.
TEST_F(DiamondsClientWire, RecentWinsKeepThisSlugExactlyInFeedOrder)
{
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Diamonds","payout":"10.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"diamonds","payout":"400.0000","multiplier":"4.0000","currency":"EUR"},
      {"displayName":"","gameSlug":"diamonds","payout":"60.0000","currency":"INR"}]})");
    // Each delivery is stored whole, so the size check also proves that the callback ran exactly
    // once.
    std::vector<std::vector<DiamondsFeedRow>> feeds;
    client->RecentWins([&](std::vector<DiamondsFeedRow> rows) { feeds.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(feeds.size(), 1U);
    ASSERT_EQ(feeds[0].size(), 2U) << "other games and other letter cases left out";
    EXPECT_EQ(feeds[0][0].DisplayName, "Asha");
    EXPECT_EQ(feeds[0][0].Payout, "400.0000");
    EXPECT_EQ(feeds[0][0].Multiplier, "4.0000");
    EXPECT_EQ(feeds[0][0].Currency, "EUR");
    EXPECT_EQ(feeds[0][1].DisplayName, "");
    // A missing multiplier stays empty in the feed, unlike in a bet reply, where it reads
    // "0.0000".
    EXPECT_EQ(feeds[0][1].Multiplier, "");
}

// The crash row stands first with a minimum of 1.0000, so getting 10.0000 shows that the row was
// chosen by slug and not by position.
TEST_F(DiamondsClientWire, StakeBoundsComeFromTheCatalogueRowAndAMissingRowIsSilent)
{
    world.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round","minStake":"1.0000"},
      {"slug":"diamonds","kind":"instant","minStake":"10.0000"}]})");
    std::vector<std::pair<std::string, std::string>> bounds;
    client->StakeBounds(
        [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    Settle();
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0].first, "10.0000");
    EXPECT_EQ(bounds[0].second, "0.0000") << "no maximum reads zero: none";

    // A separate world and client, so nothing from the first catalogue read can answer the second.
    Live::Testing::KitWorld other;
    auto lone = std::make_shared<DiamondsLiveClient>(other.Api);
    other.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round"}]})");
    // Appends to the same list as before, so a stray callback would raise its size to 2.
    lone->StakeBounds([&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    // The second world has its own loop, which has to be run here before the count means anything.
    other.Loop.RunUntilIdle();
    EXPECT_EQ(bounds.size(), 1U) << "no row, no callback";
}

// Three requests are left waiting, the client is disposed, and only then do the answers come in: a
// win, a refusal and an empty feed. Dispose must therefore silence calls already under way as well
// as later ones.
TEST_F(DiamondsClientWire, NothingAnswersAfterDispose)
{
    // Hold is called once before each request, and Release then picks them by sending order: 0 and
    // 1 are the bets, 2 is the wins feed.
    world.Transport->Hold();
    client->PlaceBet("100", Collect());
    world.Transport->Hold();
    client->PlaceBet("100", Collect());
    int reads = 0;
    world.Transport->Hold();
    client->RecentWins([&](std::vector<DiamondsFeedRow>) { ++reads; });
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(200, R"({"wins":[]})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_EQ(reads, 0);
    // A bet placed after Dispose gets no failed result either, so a caller must not wait for one.
    client->PlaceBet("100", Collect());
    Settle();
    EXPECT_TRUE(results.empty());
}

// The check comes before sending: with nobody to hear the result, no stake goes out at all, rather
// than going out and having its answer dropped.
TEST_F(DiamondsClientWire, ANullCallbackSendsNothing)
{
    client->PlaceBet("100", nullptr);
    client->RecentWins(nullptr);
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// One host is followed through its whole life: mount, mount again, set, removal behind the
// registry's back, a new mount and unmount. The steps build on each other, so their order matters.
TEST(DiamondsGemRegistry, KeepsOneGemPerHostAndForgetsOneTakenAway)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    // A child that is there beforehand makes the position check meaningful: the gem has to land
    // ahead of it.
    host->Add(std::make_shared<Platform::Ui::Element>());
    // The number picks the cut: in this test 3 is Pear, 5 Trillion, 1 Cushion and -1 Cabochon.
    auto first = DiamondsGems::Mount(host.get(), "dm-screen__gem-art", 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(host->ChildAt(0), first.get()) << "inserted first";
    EXPECT_TRUE(first->HasClass("dm-screen__gem-art"));
    EXPECT_EQ(first->Cut(), DiamondsCut::Pear);

    auto again = DiamondsGems::Mount(host.get(), "dm-screen__gem-art", 5);
    EXPECT_EQ(again, first) << "one gem per host";
    // The host's own child plus one gem; a second drawing would make it 3.
    EXPECT_EQ(host->ChildCount(), 2U);
    EXPECT_EQ(first->Cut(), DiamondsCut::Trillion) << "showing the second gem";
    // The client reads an unreadable gem as -1, so that value must be drawable too.
    DiamondsGems::Set(host.get(), -1);
    EXPECT_EQ(first->Cut(), DiamondsCut::Cabochon);

    // Taken out by other means: Set reaches nothing, Mount makes a new one.
    host->Remove(*first);
    // The test's own pointer keeps the removed gem alive, so its cut can still be read. It stays
    // Cabochon, where a Set that reached it would have made it Cushion.
    DiamondsGems::Set(host.get(), 1);
    EXPECT_EQ(first->Cut(), DiamondsCut::Cabochon);
    auto fresh = DiamondsGems::Mount(host.get(), "", 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->Cut(), DiamondsCut::Cushion);
    // Again the child plus one gem, so the removed drawing was not put back beside the new one.
    EXPECT_EQ(host->ChildCount(), 2U);

    // Takes out only the gem; the child that was there from the start remains.
    DiamondsGems::Unmount(host.get());
    EXPECT_EQ(host->ChildCount(), 1U) << "the gem removed";
    EXPECT_EQ(DiamondsGems::Of(host.get()), nullptr);
    // A null host yields a null gem, so a caller that may lack a host must check the result.
    EXPECT_EQ(DiamondsGems::Mount(nullptr, "x", 0), nullptr);
}

} // namespace
} // namespace Casino::Games::Diamonds
