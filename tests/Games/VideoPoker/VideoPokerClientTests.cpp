// The video poker client: how a reply's view reads, what each operation sends, how a refused
// deal finds and resumes the hand still open, what it answers by itself without sending, and
// that nothing comes after Dispose. The hand table's lookups close the file.
#include "Games/VideoPoker/VideoPokerLiveClient.h"

#include "GameKit/Framework/FakeDemoView.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "Models/BetResponse.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VideoPoker {
namespace {

using Platform::Net::HttpResult;

// The hand as it stands between deal and draw. It has no final cards, draw pile, multiplier or
// payout, and the reading test relies on those being absent. The id is a JSON number, while the
// amounts are strings with four decimals.
constexpr const char* kOpenHand = R"({"betId":42,"status":"open","stake":"25.0000","balance":"975.0000",
  "view":{"phase":"holding","variant":"9/6","dealt":["Kh","Kd","4c","7s","9d"],"dealtCategory":"nothing",
  "holds":[true,false,false,false,false]}})";
// The same hand after the draw. Slots 0 and 1 are held, so the three open slots take the first
// three cards of the draw pile: Ks, 2c and 3d. The numbers agree: 25 times 3 pays 75, and 975 + 75
// leaves a balance of 1050.
constexpr const char* kSettledHand = R"({"betId":42,"status":"won","stake":"25.0000","balance":"1050.0000",
  "multiplier":"3.0000","payout":"75.0000","view":{"phase":"settled","dealt":["Kh","Kd","4c","7s","9d"],
  "holds":[true,true,false,false,false],"drawPile":["Ks","2c","3d","8h","Tc"],"drawn":["Ks","2c","3d"],
  "final":["Kh","Kd","Ks","2c","3d"],"category":"three_of_a_kind","payoutKey":"three_of_a_kind"}})";

// Takes a reply's text through the bet model into a view, with no client, transport or loop, so
// the reading rules are tested by themselves.
VpView Read(const char* json)
{
    return VideoPokerLiveClient::ViewOf(Models::InstantBetState::FromJson(Net::JsonValue::Parse(json)));
}

// ---- reading a view

TEST(VideoPokerView, AnOpenHandReadsItsDealAndHoldsAndASettledOneItsWholeDraw)
{
    const VpView open = Read(kOpenHand);
    // The numeric id arrives in the view as text.
    EXPECT_EQ(open.BetId, "42");
    EXPECT_EQ(open.State, VpState::Holding);
    EXPECT_EQ(open.Phase, "holding");
    EXPECT_EQ(open.Variant, "9/6");
    EXPECT_EQ(open.Dealt, (VpCards{"Kh", "Kd", "4c", "7s", "9d"}));
    EXPECT_EQ(open.DealtCategory, "nothing");
    EXPECT_EQ(open.Holds, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_FALSE(open.Final.has_value()) << "no final hand before the draw";
    EXPECT_FALSE(open.DrawPile.has_value());
    EXPECT_FALSE(open.Multiplier.has_value());
    EXPECT_EQ(open.Stake, "25.0000");
    EXPECT_EQ(open.Balance, "975.0000");
    EXPECT_FALSE(open.Resumed);
    EXPECT_FALSE(open.Failed());

    const VpView settled = Read(kSettledHand);
    EXPECT_EQ(settled.State, VpState::Settled);
    // The final hand keeps slot order: the held Kh and Kd stay in front and the drawn cards fill
    // slots 2 to 4.
    EXPECT_EQ(settled.Final, (VpCards{"Kh", "Kd", "Ks", "2c", "3d"}));
    EXPECT_EQ(settled.DrawPile, (VpCards{"Ks", "2c", "3d", "8h", "Tc"}));
    EXPECT_EQ(settled.Drawn, (VpCards{"Ks", "2c", "3d"}));
    EXPECT_EQ(settled.Category, "three_of_a_kind");
    EXPECT_EQ(settled.PayoutKey, "three_of_a_kind");
    EXPECT_EQ(settled.Multiplier, "3.0000");
    EXPECT_EQ(settled.Payout, "75.0000");
    EXPECT_FALSE(settled.Void);
}

struct ViewRow
{
    const char* Why;
    const char* Json;
    // A function rather than expected values, because the rows look at different fields of the
    // view.
    std::function<void(const VpView&)> Check;
};

class VpViewReading : public ::testing::TestWithParam<ViewRow>
{
};

TEST_P(VpViewReading, NeverFailsAndGivesTheDefaults)
{
    // Reading happens outside the row's check, so a reply that made the reader throw would fail
    // the test before a field is compared.
    GetParam().Check(Read(GetParam().Json));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VpViewReading,
    ::testing::Values(
        ViewRow{"holds read as booleans, a number true unless 0, a string false",
                R"({"betId":1,"status":"open","view":{"holds":[1,"true",true,0]}})",
                [](const VpView& v) {
                    // By slot: 1 is true, the string "true" is false, true is true and 0 is false.
                    // The fifth is not in the reply and stays false.
                    EXPECT_EQ(v.Holds, (std::array<bool, 5>{true, false, true, false, false}));
                }},
        ViewRow{"extra holds are ignored",
                R"({"betId":1,"status":"open","view":{"holds":[true,true,true,true,true,true,true]}})",
                [](const VpView& v) {
                    // Seven values are sent and the view has room for five, so the last two are
                    // dropped.
                    EXPECT_EQ(v.Holds, (std::array<bool, 5>{true, true, true, true, true}));
                }},
        ViewRow{"no dealt cards is an empty list, no final none", R"({"betId":1,"status":"open","view":{}})",
                [](const VpView& v) {
                    EXPECT_TRUE(v.Dealt.empty());
                    EXPECT_FALSE(v.Final.has_value());
                    EXPECT_FALSE(v.Category.has_value());
                    EXPECT_FALSE(v.Variant.has_value());
                }},
        ViewRow{
            "card elements: a number's text, a boolean's word, none for the rest",
            R"({"betId":1,"status":"open","view":{"dealt":["As",10,false,null,{"rank":1}],"final":"As"}})",
            [](const VpView& v) {
                // Elements that are no card keep their place as empty entries, so the list still
                // has five and a card's index still names its slot.
                EXPECT_EQ(v.Dealt, (VpCards{"As", "10", "false", std::nullopt, std::nullopt}));
                EXPECT_FALSE(v.Final.has_value()) << "a final that is no array";
            }},
        ViewRow{
            "a null category and payout key are none",
            R"({"betId":1,"status":"lost","view":{"category":null,"payoutKey":null,"dealtCategory":null}})",
            [](const VpView& v) {
                EXPECT_FALSE(v.Category.has_value());
                EXPECT_FALSE(v.PayoutKey.has_value());
                EXPECT_FALSE(v.DealtCategory.has_value());
                // The state follows the status "lost" and does not need a category to settle.
                EXPECT_EQ(v.State, VpState::Settled);
            }},
        ViewRow{"a won bet without a payout settles with none",
                R"({"betId":1,"status":"won","multiplier":"2.0000","view":{}})",
                [](const VpView& v) {
                    EXPECT_EQ(v.State, VpState::Settled);
                    // The payout is not worked out from the multiplier; it stays unset when the
                    // reply leaves it out.
                    EXPECT_FALSE(v.Payout.has_value());
                    EXPECT_EQ(v.Multiplier, "2.0000");
                }},
        ViewRow{"a void bet settles and is marked void",
                R"({"betId":1,"status":"void","payout":"20.0000","view":{"phase":"void"}})",
                [](const VpView& v) {
                    // A void bet shares the Settled state with won and lost ones, so code that
                    // must tell them apart has to look at the Void flag.
                    EXPECT_EQ(v.State, VpState::Settled);
                    EXPECT_TRUE(v.Void);
                }},
        ViewRow{"an unknown status is idle, and money without a reply amount reads zero",
                R"({"betId":1,"status":"pending","view":{}})",
                [](const VpView& v) {
                    EXPECT_EQ(v.State, VpState::Idle);
                    // Stake and balance are plain strings and fall back to zero, unlike the
                    // multiplier and payout, which stay unset. A zero balance here can therefore
                    // mean that the reply had none.
                    EXPECT_EQ(v.Balance, "0.0000");
                    EXPECT_EQ(v.Stake, "0.0000");
                }}),
    TestNames::From(&ViewRow::Why));

// ---- on the wire

class VideoPokerWire : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the client exists already when the world
    // signs in.
    VideoPokerWire() { world.SignIn(); }
    // Runs the loop until no work is left, which delivers the queued replies to their callbacks.
    // Tests that look at replies call it first.
    void Settle() { world.Loop.RunUntilIdle(); }
    [[nodiscard]] const Platform::Net::HttpRequest& Sent(std::size_t i) const
    {
        // The checked access throws for a request that was never sent, so the test fails there and
        // does not read past the end.
        return world.Transport->Requests().at(i);
    }
    [[nodiscard]] std::size_t SentCount() const { return world.Transport->Requests().size(); }
    std::function<void(VpView)> Collect()
    {
        // Answers are appended in the order they arrive, so one list can show both how many came
        // and which came first. The callback holds a plain pointer to the fixture.
        return [this](VpView v) { views.push_back(std::move(v)); };
    }

    // Declared before the client, whose initializer reads world.Api; members are built in the
    // order they are declared.
    Live::Testing::KitWorld world;
    std::shared_ptr<VideoPokerLiveClient> client =
        std::make_shared<VideoPokerLiveClient>(world.Api, Client::Framework::GameContext::Offline().Demo);
    std::vector<VpView> views;
};

TEST_F(VideoPokerWire, TheDealSendsOnlyTheStakeAndTheDrawExactlyFiveHolds)
{
    // The reply is queued before the call that will use it, and queued replies are handed out in
    // order.
    world.Transport->ReplyJson(200, kOpenHand);
    client->Deal("25", Collect());
    Settle();
    ASSERT_EQ(SentCount(), 1U);
    EXPECT_EQ(Sent(0).Method, "POST");
    EXPECT_TRUE(Sent(0).Url.ends_with("/games/video_poker_jb/bet")) << Sent(0).Url;
    // The stake "25" goes out with four decimals. Parsing the body and printing it again evens out
    // the spacing, and comparing the whole text would show an extra field as a failure.
    EXPECT_EQ(Net::JsonValue::Parse(Sent(0).Body).ToString(), R"({"stake":"25.0000"})");
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].State, VpState::Holding);

    struct Case
    {
        // Holds as a caller might pass them, of whatever length; the body must carry five in each
        // case.
        std::vector<bool> Holds;
        const char* Body;
    };
    // An empty list becomes five times false, a list of three is filled up with false, and of a
    // list of seven the last two are cut off.
    const Case cases[] = {
        {{}, R"({"betId":42,"action":{"type":"draw","holds":[false,false,false,false,false]}})"},
        {{true, false, true},
         R"({"betId":42,"action":{"type":"draw","holds":[true,false,true,false,false]}})"},
        {{true, true, true, true, false, true, true},
         R"({"betId":42,"action":{"type":"draw","holds":[true,true,true,true,false]}})"},
    };
    for (const Case& c : cases) {
        world.Transport->ReplyJson(200, kSettledHand);
        // The id is given with spaces around it and must still reach the body as the number 42.
        client->Draw(" 42 ", c.Holds, Collect());
        Settle();
        // The newest request belongs to this case, since the deal and the earlier cases have
        // already been sent.
        const auto& sent = Sent(SentCount() - 1);
        EXPECT_TRUE(sent.Url.ends_with("/games/video_poker_jb/action")) << sent.Url;
        EXPECT_EQ(Net::JsonValue::Parse(sent.Body).ToString(), c.Body);
    }
    // One answer from the deal and one from each of the three draws.
    ASSERT_EQ(views.size(), 4U);
    EXPECT_EQ(views.back().State, VpState::Settled);
}

struct RefusalRow
{
    const char* Why;
    // The deal's refusal, then what the resume's reads answer (in order).
    HttpResult Refusal;
    // Left empty where the client must not read anything after the refusal; the request count in
    // the test then has to be 1.
    std::vector<HttpResult> Reads;
    // The requests' URL tails after the bet, in order.
    std::vector<std::string> ReadUrls;
    const char* Code; // empty: a resumed success
    // Compared just for rows with a code. No value means that the view must carry no message
    // either.
    std::optional<std::string> Message;
};

class VpDealRefused : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(VpDealRefused, ResumesTheOpenHandOrAnswersWithTheRefusal)
{
    const RefusalRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client =
        std::make_shared<VideoPokerLiveClient>(world.Api, Client::Framework::GameContext::Offline().Demo);
    // The order of queueing is the order of answering: first the bet request gets the refusal,
    // then the resume's reads get theirs.
    world.Transport->Reply(row.Refusal);
    for (const HttpResult& read : row.Reads)
        world.Transport->Reply(read);
    std::vector<VpView> views;
    client->Deal("25.0000", [&](VpView v) { views.push_back(std::move(v)); });
    world.Loop.RunUntilIdle();
    // Whatever the client reads in between, the caller gets exactly one answer to its deal.
    ASSERT_EQ(views.size(), 1U);
    const auto& requests = world.Transport->Requests();
    // The count is asserted before the loop, which indexes one past each expected read because
    // request 0 is the bet itself.
    ASSERT_EQ(requests.size(), 1 + row.ReadUrls.size());
    // The expected text is searched for anywhere in the URL, so the rows need not spell out the
    // host in front of it.
    for (std::size_t i = 0; i < row.ReadUrls.size(); ++i)
        EXPECT_NE(requests[i + 1].Url.find(row.ReadUrls[i]), std::string::npos) << requests[i + 1].Url;
    if (std::string_view(row.Code).empty()) {
        EXPECT_FALSE(views[0].Failed()) << views[0].Error;
        // The flag tells a hand that was found again from one just dealt; the bet id and stake
        // come from the hand that was read.
        EXPECT_TRUE(views[0].Resumed);
        EXPECT_EQ(views[0].BetId, "42");
        EXPECT_EQ(views[0].Stake, "25.0000");
    } else {
        EXPECT_EQ(views[0].Error, row.Code);
        EXPECT_EQ(views[0].Message, row.Message);
        EXPECT_FALSE(views[0].Resumed);
        // A refusal that stands carries no bet, even in the rows where the server named bet 42, so
        // a caller cannot take the id for a playable hand.
        EXPECT_TRUE(views[0].BetId.empty());
    }
}

// A refused deal naming a demo bet by its text resumes the hand the screen's demo view hands out
// for it; outside demo play the text names nothing and the newest open bet is looked for instead.
TEST(VpDemoRefusal, ADemoBetTextIsReadThroughTheScreensDemoView)
{
    // Both runs get the same refusal and the same handle table; the demo flag alone decides which
    // way the client goes.
    for (const bool onDemo : {true, false}) {
        SCOPED_TRACE(onDemo ? "in demo play" : "outside demo play");
        Live::Testing::KitWorld world;
        world.SignIn();
        auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
        demo->Active = onDemo;
        // Maps the text the server uses to the number the bet is read by. It is filled in outside
        // demo play too, to show that the table is not consulted there.
        demo->Handles["demo_bet_9"] = 42;
        auto client = std::make_shared<VideoPokerLiveClient>(world.Api, demo);
        world.Transport->Reply(HttpResult::Answered(
            409,
            R"({"error":"demo_bet_already_open","message":"Finish it first.","details":{"betId":"demo_bet_9"}})"));
        // The second reply has to suit the read the client will make: the hand itself in demo
        // play, or a history that is empty here and so leaves the refusal standing.
        if (onDemo)
            world.Transport->Reply(HttpResult::Answered(200, kOpenHand));
        else
            world.Transport->Reply(HttpResult::Answered(200, R"({"bets":[]})"));
        std::vector<VpView> views;
        client->Deal("25.0000", [&](VpView v) { views.push_back(std::move(v)); });
        world.Loop.RunUntilIdle();
        const auto& requests = world.Transport->Requests();
        // One bet and one read in either run: the direct read needs no history, and an empty
        // history leads to no further read.
        ASSERT_EQ(requests.size(), 2U);
        ASSERT_EQ(views.size(), 1U);
        if (onDemo) {
            EXPECT_NE(requests[1].Url.find("/games/video_poker_jb/bets/42"), std::string::npos)
                << requests[1].Url;
            EXPECT_TRUE(views[0].Resumed);
            EXPECT_EQ(views[0].BetId, "42");
        } else {
            EXPECT_NE(requests[1].Url.find("/games/video_poker_jb/history"), std::string::npos)
                << requests[1].Url;
            EXPECT_EQ(views[0].Error, "demo_bet_already_open");
        }
    }
}

// The two refusals differ just in the details. With a bet id the hand can be read directly;
// without one it has to be looked up in the history first.
const HttpResult kAlreadyOpenNamed = HttpResult::Answered(
    409, R"({"error":"bet_already_open","message":"Finish it first.","details":{"betId":42}})");
const HttpResult kAlreadyOpen =
    HttpResult::Answered(409, R"({"error":"bet_already_open","message":"Finish it first."})");

// In the history row the client passes over the lost bet 41, picks the open bet 42 and reads it by
// its own address, hence two reads. A resume that comes to nothing always ends in the first
// refusal. In the last row the status is 200, but the body describes a round and is answered as
// malformed.
INSTANTIATE_TEST_SUITE_P(
    Cases, VpDealRefused,
    ::testing::Values(
        RefusalRow{"a named open bet is read directly",
                   kAlreadyOpenNamed,
                   {HttpResult::Answered(200, kOpenHand)},
                   {"/games/video_poker_jb/bets/42"},
                   "",
                   std::nullopt},
        RefusalRow{"an open bet without a name is found in the history",
                   kAlreadyOpen,
                   {HttpResult::Answered(200, R"({"bets":[{"betId":41,"status":"lost","stake":"5.0000"},
                      {"betId":42,"status":"open","stake":"25.0000"}]})"),
                    HttpResult::Answered(200, kOpenHand)},
                   {"/games/video_poker_jb/history?limit=20", "/games/video_poker_jb/bets/42"},
                   "",
                   std::nullopt},
        RefusalRow{"no open bet in the history keeps the refusal",
                   kAlreadyOpen,
                   {HttpResult::Answered(200, R"({"bets":[{"betId":41,"status":"won","stake":"5.0000"}]})")},
                   {"/games/video_poker_jb/history?limit=20"},
                   "bet_already_open",
                   "Finish it first."},
        RefusalRow{"a named bet that is no longer open keeps the refusal",
                   kAlreadyOpenNamed,
                   {HttpResult::Answered(200, kSettledHand)},
                   {"/games/video_poker_jb/bets/42"},
                   "bet_already_open",
                   "Finish it first."},
        RefusalRow{"a failed resume read shows the refusal, not its own error",
                   kAlreadyOpenNamed,
                   {HttpResult::Answered(500, R"({"error":"internal_error","message":"boom"})")},
                   {"/games/video_poker_jb/bets/42"},
                   "bet_already_open",
                   "Finish it first."},
        RefusalRow{
            "a stake refusal naming bet 0 tries no resume",
            HttpResult::Answered(
                400,
                R"({"error":"stake_out_of_range","message":"Outside the limits.","details":{"betId":0}})"),
            {},
            {},
            "stake_out_of_range",
            "Outside the limits."},
        RefusalRow{
            "insufficient funds arrives unchanged",
            HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough balance."})"),
            {},
            {},
            "insufficient_funds",
            "Not enough balance."},
        RefusalRow{"a round acceptance is no instant bet",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"25.0000"})"),
                   {},
                   {},
                   "malformed_response",
                   std::nullopt}),
    TestNames::From(&RefusalRow::Why));

TEST_F(VideoPokerWire, ADrawWithoutAPositiveIdAnswersAtOnceEvenAfterDispose)
{
    // Disposing first shows that this answer does not depend on the client still being in use,
    // unlike the replies from the server.
    client->Dispose();
    for (const char* id : {"abc", "0", "-5", ""}) {
        // Emptied for each id, so that the count of one below belongs to this call alone.
        views.clear();
        client->Draw(id, {true}, Collect());
        // The loop has not run since the call, so the view can only have come from inside Draw.
        ASSERT_EQ(views.size(), 1U) << "answered before the call returns: '" << id << "'";
        EXPECT_EQ(views[0].Error, "not_found");
        // The text is handed back just as it was given, even when it is empty or no number.
        EXPECT_EQ(views[0].BetId, id);
    }
    // Running the loop now would bring out a request that had merely been put off.
    Settle();
    EXPECT_EQ(SentCount(), 0U);
}

TEST_F(VideoPokerWire, ARefusedDrawKeepsItsBetIdAndAStakeThatIsNoAmountSendsNothing)
{
    // A single reply is queued, for the draw; the deal must fail before it needs one.
    world.Transport->ReplyJson(504, R"({"error":"timeout","message":"Too slow."})");
    client->Draw("42", {true, true}, Collect());
    client->Deal("ten", Collect());
    Settle();
    ASSERT_EQ(views.size(), 2U);
    // The answers come in the order of the calls. The draw's keeps the bet id, by which a caller
    // can tell that its hand is still the one concerned.
    EXPECT_EQ(views[0].Error, "timeout");
    EXPECT_EQ(views[0].BetId, "42");
    EXPECT_EQ(views[0].Message, "Too slow.");
    // "ten" cannot be read as an amount, so the client answers with a code of its own and no
    // server message.
    EXPECT_EQ(views[1].Error, "internal_error");
    EXPECT_FALSE(views[1].Message.has_value());
    EXPECT_EQ(SentCount(), 1U) << "only the draw went out";
}

TEST_F(VideoPokerWire, TheOpenHandCheckReportsOnlyAnOpenFirstEntry)
{
    std::vector<VpView> opened;
    auto onOpen = [&](VpView v) { opened.push_back(std::move(v)); };
    // The check takes two steps: a history of one entry, then, if that entry is open, the hand
    // itself.
    world.Transport->ReplyJson(200, R"({"bets":[{"betId":42,"status":"open","stake":"25.0000"}]})");
    world.Transport->ReplyJson(200, kOpenHand);
    client->CheckOpen(onOpen);
    Settle();
    ASSERT_EQ(opened.size(), 1U);
    // The client sets this flag itself; the reply has no such field, and the same reply read
    // directly gives false.
    EXPECT_TRUE(opened[0].Resumed);
    EXPECT_NE(Sent(0).Url.find("/games/video_poker_jb/history?limit=1"), std::string::npos) << Sent(0).Url;

    // A settled entry ends the check after the history, so no hand reply is queued for it.
    world.Transport->ReplyJson(200, R"({"bets":[{"betId":43,"status":"won","stake":"25.0000"}]})");
    client->CheckOpen(onOpen);
    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"x"})");
    client->CheckOpen(onOpen);
    Settle();
    EXPECT_EQ(opened.size(), 1U) << "a settled first entry and a failed read report nothing";
    // Two requests for the open hand, one for the settled entry and one for the failed read.
    EXPECT_EQ(SentCount(), 4U);
}

TEST_F(VideoPokerWire, BoundsComeFromTheCatalogueAndWinsUnchanged)
{
    // Another game comes first with a lower minimum, so taking the first entry instead of the one
    // with this game's slug would give 1.0000.
    world.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","minStake":"1.0000"},
      {"slug":"video_poker_jb","kind":"instant","minStake":"5.0000"}]})");
    std::vector<std::pair<std::string, std::string>> bounds;
    client->StakeBounds(
        [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    world.Transport->ReplyJson(
        200, R"({"wins":[{"displayName":"Asha","gameSlug":"video_poker_jb","payout":"75.0000"},
      {"displayName":"Ravi","gameSlug":"crash","payout":"5.0000"}]})");
    std::vector<std::vector<Models::FeedWinEvent>> wins;
    client->RecentWins([&](const std::vector<Models::FeedWinEvent>& w) { wins.push_back(w); });
    Settle();
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0], (std::pair<std::string, std::string>{"5.0000", "0.0000"}))
        << "a bound left out is 0";
    ASSERT_EQ(wins.size(), 1U);
    // The win of the other game is still in the list: the client does not filter, and picking out
    // this machine's wins is left to whoever receives them.
    EXPECT_EQ(wins[0].size(), 2U);
}

TEST_F(VideoPokerWire, NothingAnswersAfterDispose)
{
    // Keeps the request unanswered, so that Dispose can fall between the deal and its reply.
    world.Transport->Hold();
    client->Deal("25", Collect());
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kOpenHand));
    // The loop runs after the release, which gives a late reply the chance to reach the callback
    // if it were still connected.
    Settle();
    EXPECT_TRUE(views.empty()) << "a reply in flight at Dispose reaches nobody";
}

// ---- the hand table

TEST(VpHandTable, LooksUpByExactKeyAndFallsBackToNothing)
{
    EXPECT_EQ(VpHands::LabelOf("full_house"), "FULL HOUSE");
    EXPECT_EQ(VpHands::LabelOf(std::nullopt), "NOTHING");
    EXPECT_EQ(VpHands::LabelOf("Full_House"), "NOTHING") << "keys are case-sensitive";
    EXPECT_EQ(VpHands::ShortOf(""), "\u2014");
    EXPECT_EQ(VpHands::ShortOf("two_pair"), "2P");
    EXPECT_EQ(VpHands::IndexOf("royal_flush"), 0);
    // "nothing" is an entry of its own at the end of the order, ten keys from 0 to 9.
    EXPECT_EQ(VpHands::IndexOf("nothing"), 9);
    // An unknown key gives -1 here, while LabelOf gives it the same text as "nothing". Code that
    // must tell the two apart has to use the index.
    EXPECT_EQ(VpHands::IndexOf("pair"), -1);
}

} // namespace
} // namespace Casino::Games::VideoPoker
