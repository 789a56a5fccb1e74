// The Hi-Lo client on the wire: the bodies it sends, how it reads a view (a table of replies),
// the steps of calls and cash-outs, a refused bet that names a chain still open, the reads that
// find an open chain again, the past chains, the feed's win and the seal, and silence after
// Dispose.
#include "Games/Hilo/HiloLiveClient.h"

#include "GameKit/Framework/FakeDemoView.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Hilo {
namespace {

// Stands in for three different replies: a bet's, a single bet's read and a call's or cash-out's.
// Several tests rest on its numbers, so change them together: the id 42 comes back as the text
// "42" and ends the expected /bets/42 address, and the stake of 250 differs on purpose from the
// 100 staked in the refusal tests. It carries no multiplier, which is why a new chain is expected
// to read "0.0000".
constexpr const char* kOpen = R"({"betId":42,"status":"open","stake":"250.0000","step":0,"balance":"750.0000",
  "view":{"currentCard":{"code":6,"rank":7,"suit":1,"label":"7h"},"step":0,"cardsRemaining":24,
  "offers":[{"call":"hi","offered":true,"stepMultiplier":"1.8385","nextMultiplier":"1.8385","capBlocked":false}],
  "history":[]}})";

// GoogleTest builds a fresh fixture for each test, so the recorded answers and the transport's
// request list start empty. Within one test they accumulate, and a test that runs several steps
// has to count from the start.
class HiloClientWire : public ::testing::Test
{
protected:
    // Runs after the members below are built, so here the client exists before the sign-in. The
    // parameterised tests further down sign in first and build the client afterwards.
    HiloClientWire() { world.SignIn(); }

    // Replies have to be queued before this is called, because a flow of two requests, such as a
    // refused bet and the read that follows it, completes within one run of the loop.
    void Settle() { world.Loop.RunUntilIdle(); }
    [[nodiscard]] const Platform::Net::HttpRequest& Sent(std::size_t i = 0) const
    {
        return world.Transport->Requests().at(i);
    }
    // The body is parsed and printed again before it is compared, so the expected literals are in
    // the form JsonValue prints and not necessarily the raw text that was sent.
    [[nodiscard]] std::string Body(std::size_t i = 0) const
    {
        return Net::JsonValue::Parse(Sent(i).Body).ToString();
    }

    // Must stay declared above the client: members are initialised in this order and the client's
    // initialiser uses world.Api. Destruction runs in reverse, so the fixture lets go of its
    // client before the world goes away.
    Live::Testing::KitWorld world;
    std::shared_ptr<HiloLiveClient> client =
        std::make_shared<HiloLiveClient>(world.Api, Client::Framework::GameContext::Offline().Demo);
    // Answers are appended, not overwritten, so a size check of 1 proves that the callback ran
    // exactly once.
    std::vector<HiloBetPlaced> placed;
    std::vector<HiloStep> steps;
    // The callback captures the fixture itself and may run at any later Settle. That holds because
    // the fixture outlives the test body.
    std::function<void(HiloBetPlaced)> OnPlaced()
    {
        return [this](HiloBetPlaced p) { placed.push_back(std::move(p)); };
    }
    std::function<void(HiloStep)> OnStep()
    {
        return [this](HiloStep s) { steps.push_back(std::move(s)); };
    }
};

TEST_F(HiloClientWire, ABetSendsOnlyTheStakeAndReadsTheNewChain)
{
    world.Transport->ReplyJson(200, kOpen);
    // The stake is typed with spaces around it and without decimals. The client trims it and
    // writes four decimals, so " 250 " goes out as the text "250.0000".
    client->PlaceBet(" 250 ", OnPlaced());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent().Method, "POST");
    EXPECT_TRUE(Sent().Url.ends_with("/games/hilo/bet")) << Sent().Url;
    EXPECT_EQ(Body(), R"({"stake":"250.0000"})");
    ASSERT_EQ(placed.size(), 1U);
    const HiloBetPlaced& p = placed[0];
    EXPECT_FALSE(p.Failed());
    EXPECT_EQ(p.BetId, "42");
    EXPECT_EQ(p.Balance, "750.0000");
    EXPECT_EQ(p.Stake, "250.0000");
    // The reply has no multiplier, and a missing one reads as "0.0000", not as empty text.
    EXPECT_EQ(p.Multiplier, "0.0000");
    EXPECT_FALSE(p.Resumed);
    EXPECT_EQ(p.View.Current.Rank, 7);
    EXPECT_EQ(p.View.CardsRemaining, 24);
    ASSERT_EQ(p.View.Offers.size(), 1U);
    EXPECT_EQ(p.View.Offers[0].NextMultiplier, "1.8385");
}

TEST_F(HiloClientWire, CallsAndTheCashOutPostTheirActionsOnTheBet)
{
    world.Transport->ReplyJson(200, kOpen);
    world.Transport->ReplyJson(200, kOpen);
    world.Transport->ReplyJson(200, kOpen);
    // The three requests are started without running the loop in between, and they are recorded in
    // the order of the calls. That order is what lets the indexes 0 to 2 below match them.
    client->Call("42", HiloCall::Lo, OnStep());
    client->Call("42", HiloCall::Skip, OnStep());
    client->CashOut("42", OnStep());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 3U);
    EXPECT_TRUE(Sent(0).Url.ends_with("/games/hilo/action"));
    // The id is held as text on the client's side but goes out as a JSON number, so "42" becomes
    // 42 without quotes.
    EXPECT_EQ(Body(0), R"({"betId":42,"action":{"type":"call","call":"lo"}})");
    EXPECT_EQ(Body(1), R"({"betId":42,"action":{"type":"call","call":"skip"}})");
    // A cash-out is an action type of its own and has no "call" member.
    EXPECT_EQ(Body(2), R"({"betId":42,"action":{"type":"cashout"}})");
}

TEST_F(HiloClientWire, AnUnreadableBetIdIsNotFoundAtOnceWithoutARequest)
{
    // There is no Settle in this test: the steps are counted right after the loop, so the callback
    // has to run before Call or CashOut returns. Three ids with two requests each give the six
    // steps. "4 2" shows that a space inside an id is refused, although spaces around a stake are
    // accepted.
    for (const char* id : {"abc", "", "4 2"}) {
        client->Call(id, HiloCall::Hi, OnStep());
        client->CashOut(id, OnStep());
    }
    EXPECT_TRUE(world.Transport->Requests().empty());
    ASSERT_EQ(steps.size(), 6U);
    for (const HiloStep& s : steps) {
        EXPECT_EQ(s.Error, "not_found");
        EXPECT_FALSE(s.Message.has_value());
        EXPECT_EQ(s.State, HiloBetState::Idle);
    }
}

// The stake is checked before anything is sent, so no reply is queued. The failure still arrives
// through the ordinary callback, once, and a caller needs no second path for it.
TEST_F(HiloClientWire, AStakeThatIsNoAmountIsAnInternalErrorWithoutARequest)
{
    client->PlaceBet("ten", OnPlaced());
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, "internal_error");
}

// A status of 200 and a bet id are not enough to accept a reply. This one has a roundId but
// neither a status nor a view, and its id 5 must not leak into the record: BetId stays empty
// beside the error.
TEST_F(HiloClientWire, ARoundAcceptanceIsAMalformedResponse)
{
    world.Transport->ReplyJson(200, R"({"betId":5,"roundId":9,"stake":"10.0000"})");
    client->PlaceBet("10", OnPlaced());
    Settle();
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, "malformed_response");
    EXPECT_TRUE(placed[0].BetId.empty());
}

// ---- the refused bet that names a chain

struct RefusalRow
{
    // Also becomes the case's test name through TestNames::From, so a new row needs wording of its
    // own.
    const char* Why;
    const char* Refusal;
    // The reply to the bet read, or none when no read is expected.
    std::optional<std::pair<int, const char*>> Read;
    bool Resumed;
    // Empty when the chain is adopted, since a resumed bet is reported as a success and not as a
    // refusal.
    const char* Error;
};

class HiloRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

// One PlaceBet can cost two requests. The 409 names bet 42 in its details, the client reads that
// bet by itself, and the caller gets a single answer after the read: the adopted chain if it is
// open, otherwise the first refusal.
TEST_P(HiloRefusal, ResumesOnlyAChainThatIsStillOpen)
{
    const RefusalRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<HiloLiveClient>(world.Api, Client::Framework::GameContext::Offline().Demo);
    world.Transport->ReplyJson(409, row.Refusal);
    // Replies are handed out in the order queued, so the refusal must come before the read's
    // reply.
    if (row.Read) world.Transport->ReplyJson(row.Read->first, row.Read->second);
    std::vector<HiloBetPlaced> placed;
    client->PlaceBet("100", [&](HiloBetPlaced p) { placed.push_back(std::move(p)); });
    world.Loop.RunUntilIdle();
    // Checks both directions: a refusal with a usable id must lead to the read, and one without
    // must not send anything further.
    ASSERT_EQ(world.Transport->Requests().size(), row.Read ? 2U : 1U);
    if (row.Read) {
        EXPECT_TRUE(world.Transport->Requests()[1].Url.ends_with("/games/hilo/bets/42"));
    }
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Resumed, row.Resumed);
    EXPECT_EQ(placed[0].Error, row.Error);
    if (row.Resumed) {
        EXPECT_EQ(placed[0].BetId, "42");
        // The bet asked for 100, but the adopted chain was opened with 250, and that is the stake
        // the caller has to show from here on.
        EXPECT_EQ(placed[0].Stake, "250.0000") << "the chain keeps its own stake";
        EXPECT_FALSE(placed[0].Message.has_value());
    } else {
        // In the row whose read fails with the message "boom", this proves that the refusal's own
        // text is the one kept.
        EXPECT_EQ(placed[0].Message, "A Hi-Lo chain is already open.");
    }
}

constexpr const char* kAlreadyOpen =
    R"({"error":"bet_already_open","message":"A Hi-Lo chain is already open.","details":{"betId":42}})";

// The rows differ in what follows the refusal. A read with the status open resumes the chain. A
// read that says won, or one that fails with 500, falls back to bet_already_open. With "x" as the
// id there is nothing to read, so the row queues no second reply and expects one request.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiloRefusal,
    ::testing::Values(
        RefusalRow{"an open chain is adopted", kAlreadyOpen, std::pair{200, kOpen}, true, ""},
        RefusalRow{"a settled chain reports the refusal", kAlreadyOpen,
                   std::pair{200, R"({"betId":42,"status":"won","stake":"250.0000","balance":"1.0000"})"},
                   false, "bet_already_open"},
        RefusalRow{"a failed read reports the refusal, never the read's own error", kAlreadyOpen,
                   std::pair{500, R"({"error":"internal_error","message":"boom"})"}, false,
                   "bet_already_open"},
        RefusalRow{
            "details without a usable id report the refusal unchanged",
            R"({"error":"bet_already_open","message":"A Hi-Lo chain is already open.","details":{"betId":"x"}})",
            std::nullopt, false, "bet_already_open"}),
    TestNames::From(&RefusalRow::Why));

// A refusal naming a demo bet by its text resumes the chain the screen's demo view hands out for
// it; outside demo play the text names nothing and the refusal stands.
TEST(HiloDemoRefusal, ADemoBetTextIsReadThroughTheScreensDemoView)
{
    // Both passes map the same text to 42 and get the same refusal; Active is the one setting that
    // differs, so it alone decides the outcome. Each pass builds its own world, which keeps the
    // request counts of 2 and 1 independent.
    for (const bool onDemo : {true, false}) {
        SCOPED_TRACE(onDemo ? "in demo play" : "outside demo play");
        Live::Testing::KitWorld world;
        world.SignIn();
        auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
        demo->Active = onDemo;
        // The text id is exchanged for this number before the read. From then on the number
        // counts: the address ends in /bets/42 and the resumed BetId is "42", not "demo_bet_9".
        demo->Handles["demo_bet_9"] = 42;
        auto client = std::make_shared<HiloLiveClient>(world.Api, demo);
        world.Transport->ReplyJson(
            409,
            R"({"error":"demo_bet_already_open","message":"A demo chain is open.","details":{"betId":"demo_bet_9"}})");
        if (onDemo) world.Transport->ReplyJson(200, kOpen);
        std::vector<HiloBetPlaced> placed;
        client->PlaceBet("100", [&](HiloBetPlaced p) { placed.push_back(std::move(p)); });
        world.Loop.RunUntilIdle();
        ASSERT_EQ(world.Transport->Requests().size(), onDemo ? 2U : 1U);
        ASSERT_EQ(placed.size(), 1U);
        if (onDemo) {
            EXPECT_TRUE(world.Transport->Requests()[1].Url.ends_with("/games/hilo/bets/42"));
            EXPECT_TRUE(placed[0].Resumed);
            EXPECT_EQ(placed[0].BetId, "42");
        } else {
            EXPECT_EQ(placed[0].Error, "demo_bet_already_open");
        }
    }
}

// ---- the view

struct ViewRow
{
    // The expected results for one view. CurrentCode is checked even when no card is present,
    // Offers is compared in order, and Sequence holds the expected length, with nullopt meaning
    // that the view must have no sequence at all, which is different from an empty one.
    const char* Why;
    const char* View;
    bool CurrentPresent;
    int32_t CurrentCode;
    std::vector<HiloCall> Offers;
    std::size_t History;
    std::optional<std::size_t> Sequence;
};

class HiloViewRead : public ::testing::TestWithParam<ViewRow>
{
};

// ViewFrom is called on the class and needs no client, transport or loop, so these rows test the
// parsing alone.
TEST_P(HiloViewRead, IntoTheRecord)
{
    const ViewRow& row = GetParam();
    const HiloView view = HiloLiveClient::ViewFrom(Net::JsonValue::Parse(row.View));
    EXPECT_EQ(view.Current.Present, row.CurrentPresent);
    EXPECT_EQ(view.Current.Code, row.CurrentCode);
    std::vector<HiloCall> calls;
    for (const HiloOffer& offer : view.Offers)
        calls.push_back(offer.Call);
    EXPECT_EQ(calls, row.Offers);
    EXPECT_EQ(view.History.size(), row.History);
    // The presence check does not stop the test when it fails, so the length is compared only
    // where both sides hold a value.
    EXPECT_EQ(view.Sequence.has_value(), row.Sequence.has_value());
    if (row.Sequence && view.Sequence) {
        EXPECT_EQ(view.Sequence->size(), *row.Sequence);
    }
}

using C = HiloCall;
// In the first row "HI" is not matched because of its case and null is no call; with no known call
// left, the offers come from the deck, which gives four for rank 1. In the second, known calls are
// kept with their repeats, and a present card without a code gets -1. In the third, the missing
// card gets code 0 and drops the priced offer, while history and sequence are still read; the
// sequence counts 2 because the bare 5 keeps its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiloViewRead,
    ::testing::Values(
        ViewRow{
            "unknown calls fall back to the deck's offers for the card",
            R"({"currentCard":{"code":0,"rank":1,"suit":0},"offers":[{"call":"HI","offered":true},{"call":null}]})",
            true,
            0,
            {C::Hi, C::Lo, C::Same, C::Skip},
            0,
            std::nullopt},
        ViewRow{"repeated calls are kept in wire order",
                R"({"currentCard":{"rank":5},"offers":[{"call":"skip"},{"call":"lo"},{"call":"lo"}]})",
                true,
                -1,
                {C::Skip, C::Lo, C::Lo},
                0,
                std::nullopt},
        ViewRow{
            "no current card gives no offers even when they are priced",
            R"({"offers":[{"call":"hi","offered":true}],"history":[{"call":"hi"}],"sequence":[{"rank":2},5]})",
            false,
            0,
            {},
            1,
            std::size_t{2}},
        ViewRow{"a view that is not an object reads empty", R"([1,2])", false, 0, {}, 0, std::nullopt}),
    TestNames::From(&ViewRow::Why));

// Numbers and texts are read across types, so "12" becomes 12 and the label 7 becomes "7".
// Booleans are stricter: the number 1 counts as true, but the texts "yes" and "true" both read
// false.
TEST(HiloViewFields, LenientReadsOfCardsOffersAndHistory)
{
    const HiloView view = HiloLiveClient::ViewFrom(Net::JsonValue::Parse(
        R"({"currentCard":{"code":"12","rank":13.9,"suit":"3","label":7},"step":"3","cardsRemaining":9,"bust":1,
            "offers":[{"call":"same","offered":1,"stepMultiplier":12.87,"nextMultiplier":null,"capBlocked":"yes"}],
            "history":[{"call":"hi","card":{"rank":9},"correct":true},{"call":"skip","card":null,"correct":"true"}]})"));
    EXPECT_EQ(view.Current.Code, 12);
    EXPECT_EQ(view.Current.Rank, 13) << "a fraction is truncated";
    EXPECT_EQ(view.Current.Suit, 3);
    EXPECT_EQ(view.Current.Label, "7");
    EXPECT_EQ(view.Step, 3);
    EXPECT_EQ(view.CardsRemaining, 9);
    EXPECT_TRUE(view.Bust);
    ASSERT_EQ(view.Offers.size(), 1U);
    EXPECT_TRUE(view.Offers[0].Offered);
    // A multiplier sent as a number becomes text as it stands and is not padded to four decimals.
    EXPECT_EQ(view.Offers[0].StepMultiplier, "12.87");
    // A null multiplier on an offer stays absent, so a screen can tell "no price" from zero. The
    // multiplier of a bet or step is different: it falls back to "0.0000".
    EXPECT_FALSE(view.Offers[0].NextMultiplier.has_value());
    EXPECT_FALSE(view.Offers[0].CapBlocked) << "a text is no boolean";
    ASSERT_EQ(view.History.size(), 2U);
    EXPECT_TRUE(view.History[0].Correct);
    EXPECT_EQ(view.History[0].Card.Rank, 9);
    EXPECT_FALSE(view.History[1].Card.Present);
    EXPECT_EQ(view.History[1].Card.Code, 0) << "a missing card is empty, not code -1";
    EXPECT_FALSE(view.History[1].Correct);
    // Taken from the entry's call, so it holds although this entry has no card and its "correct"
    // reads false.
    EXPECT_TRUE(view.History[1].WasSkip());
}

// ---- steps

struct StepRow
{
    const char* Why;
    const char* Reply;
    // Not used when CashOut is set; the cash-out row fills it with Hi as a placeholder.
    HiloCall Call;
    bool CashOut;
    HiloBetState State;
    bool RevealedPresent, Correct, WasSkip;
    const char* Multiplier;
    const char* Payout;
};

class HiloStepRead : public ::testing::TestWithParam<StepRow>
{
};

// Each row queues one reply and makes one request, so the step depends on the reply and on which
// call was asked for. Error must be empty throughout: a void bet or an unknown status is still a
// successful step.
TEST_P(HiloStepRead, FromTheReply)
{
    const StepRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<HiloLiveClient>(world.Api, Client::Framework::GameContext::Offline().Demo);
    world.Transport->ReplyJson(200, row.Reply);
    std::vector<HiloStep> steps;
    auto collect = [&](HiloStep s) { steps.push_back(std::move(s)); };
    if (row.CashOut)
        client->CashOut("42", collect);
    else
        client->Call("42", row.Call, collect);
    world.Loop.RunUntilIdle();
    ASSERT_EQ(steps.size(), 1U);
    const HiloStep& s = steps[0];
    EXPECT_TRUE(s.Error.empty()) << s.Error;
    EXPECT_EQ(s.BetId, "42");
    EXPECT_EQ(s.State, row.State);
    EXPECT_EQ(s.Revealed.Present, row.RevealedPresent);
    EXPECT_EQ(s.Correct, row.Correct);
    EXPECT_EQ(s.WasSkip, row.WasSkip);
    EXPECT_EQ(s.Multiplier, row.Multiplier);
    EXPECT_EQ(s.Payout, row.Payout);
}

// WasSkip comes from the last history entry when there is one and otherwise from the call that was
// asked for. So a skip without history stays a skip, while a skip answered by a "hi" entry does
// not. That entry has no "correct" member, which reads false. A cash-out takes neither source: its
// history holds a skip with a card, yet Revealed, Correct and WasSkip stay unset. Missing amounts
// read "0.0000".
INSTANTIATE_TEST_SUITE_P(
    Cases, HiloStepRead,
    ::testing::Values(
        StepRow{"a right call reveals the last history card",
                R"({"betId":42,"status":"open","step":1,"multiplier":"1.8385","balance":"900.0000",
                    "view":{"currentCard":{"rank":9},"history":[{"call":"hi","card":{"rank":9},"correct":true}]}})",
                HiloCall::Hi, false, HiloBetState::Open, true, true, false, "1.8385", "0.0000"},
        StepRow{"a skip with an empty history keeps the call's own skip",
                R"({"betId":42,"status":"open","view":{"currentCard":{"rank":9}}})", HiloCall::Skip, false,
                HiloBetState::Open, false, false, true, "0.0000", "0.0000"},
        StepRow{"a skip answered by a hi entry reads as no skip",
                R"({"betId":42,"status":"open","view":{"history":[{"call":"hi","card":{"rank":3}}]}})",
                HiloCall::Skip, false, HiloBetState::Open, true, false, false, "0.0000", "0.0000"},
        StepRow{"a status the client does not know reads open",
                R"({"betId":42,"status":"pending","view":{}})", HiloCall::Lo, false, HiloBetState::Open,
                false, false, false, "0.0000", "0.0000"},
        StepRow{"a cash-out never reveals, even with a history",
                R"({"betId":42,"status":"won","multiplier":"2.6290","payout":"262.9000","balance":"1162.9000",
                    "view":{"history":[{"call":"skip","card":{"rank":3},"correct":true}]}})",
                HiloCall::Hi, true, HiloBetState::SettledWin, false, false, false, "2.6290", "262.9000"},
        StepRow{
            "a bust and a void map to their states",
            R"({"betId":42,"status":"void","payout":"100.0000","view":{"history":[{"call":"lo","card":{"rank":3}}]}})",
            HiloCall::Lo, false, HiloBetState::Void, true, false, false, "0.0000", "100.0000"}),
    TestNames::From(&StepRow::Why));

// The code and text of the 400 reply pass through unchanged. The step has the state Idle, as with
// an unreadable id, so a caller must look at Error before State.
TEST_F(HiloClientWire, ARefusedCallCarriesTheServersCodeAndMessage)
{
    world.Transport->ReplyJson(400, R"({"error":"max_win_exceeded","message":"Cap."})");
    client->Call("42", HiloCall::Same, OnStep());
    Settle();
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].Error, "max_win_exceeded");
    EXPECT_EQ(steps[0].Message, "Cap.");
    EXPECT_EQ(steps[0].State, HiloBetState::Idle);
}

// ---- finding an open chain

TEST_F(HiloClientWire, CheckOpenReadsTheNewestBetAndAdoptsItOnlyWhileOpen)
{
    // Counts over the four passes below, as placed does, so the later expectations are running
    // totals and the order of the passes matters.
    int closed = 0;
    auto onClosed = [&] { ++closed; };
    // An open newest row whose read is open.
    world.Transport->ReplyJson(200, R"({"bets":[{"betId":42,"status":"open","stake":"250.0000"}]})");
    world.Transport->ReplyJson(200, kOpen);
    // CheckOpen asks for one history row and, if that row is open, reads the bet itself. The row
    // is a hint; the bet's own reply decides.
    client->CheckOpen(OnPlaced(), onClosed);
    Settle();
    ASSERT_EQ(placed.size(), 1U);
    // A chain found this way is marked the same as one adopted after a refused bet.
    EXPECT_TRUE(placed[0].Resumed);
    EXPECT_TRUE(Sent(0).Url.find("/games/hilo/history?limit=1") != std::string::npos) << Sent(0).Url;
    // A settled newest row: closed, no bet read.
    world.Transport->ReplyJson(200, R"({"bets":[{"betId":41,"status":"lost"}]})");
    client->CheckOpen(OnPlaced(), onClosed);
    Settle();
    EXPECT_EQ(closed, 1);
    // Two requests from the first pass and one from this one; a fourth would mean that the settled
    // bet had been read.
    EXPECT_EQ(world.Transport->Requests().size(), 3U);
    // An open row whose bet has settled meanwhile: closed.
    world.Transport->ReplyJson(200, R"({"bets":[{"betId":42,"status":"open"}]})");
    world.Transport->ReplyJson(200, R"({"betId":42,"status":"won"})");
    // The row still says open but the bet's reply says won, and the later reply wins: the chain is
    // not adopted.
    client->CheckOpen(OnPlaced(), onClosed);
    Settle();
    EXPECT_EQ(closed, 2);
    // An open row whose read fails: neither.
    world.Transport->ReplyJson(200, R"({"bets":[{"betId":42,"status":"open"}]})");
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    client->CheckOpen(OnPlaced(), onClosed);
    Settle();
    // Both totals are unchanged. A failed read leaves it unknown whether a chain is open, so
    // neither callback runs, and a caller must not wait for one of the two to arrive.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(placed.size(), 1U);
}

// Five bets go in and four come out, in the server's order: bet 5 is open and dropped, so past[0]
// is bet 4 and past[3] is bet 1.
TEST_F(HiloClientWire, HistoryLeavesOpenChainsOutAndMarksVoidOnes)
{
    world.Transport->ReplyJson(
        200, R"({"bets":[{"betId":5,"status":"open"},{"betId":4,"status":"won","multiplier":"3.2000"},
        {"betId":3,"status":"void"},{"betId":2,"status":"lost","multiplier":"0.0000"},{"betId":1,"status":"won"}]})");
    std::vector<HiloPast> past;
    client->History(10, [&](std::vector<HiloPast> p) { past = std::move(p); });
    Settle();
    EXPECT_TRUE(Sent().Url.find("limit=10") != std::string::npos);
    ASSERT_EQ(past.size(), 4U);
    EXPECT_TRUE(past[0].Won);
    EXPECT_EQ(past[0].Multiplier, "3.2000");
    // A void chain is neither won nor lost, so Void has to be looked at before a false Won is
    // shown as a loss.
    EXPECT_TRUE(past[1].Void);
    EXPECT_FALSE(past[1].Won);
    EXPECT_FALSE(past[2].Won);
    EXPECT_FALSE(past[2].Void);
    EXPECT_EQ(past[3].Multiplier, "0.0000") << "a bet without a multiplier";
}

// The first reply has two other games ahead of its first hilo entry and a second hilo entry after
// it. The expected payout of 512.5000 proves that the feed is filtered by gameSlug and that the
// search stops at the first match.
TEST_F(HiloClientWire, RecentWinTakesTheFeedsFirstHiloWinOrSaysThereIsNone)
{
    world.Transport->ReplyJson(200, R"({"wins":[{"displayName":"a","gameSlug":"crash","payout":"1.0000"},
        {"displayName":"b","gameSlug":"mines","payout":"2.0000"},
        {"displayName":"Ravi","gameSlug":"hilo","payout":"512.5000","currency":"INR"},
        {"displayName":"c","gameSlug":"hilo","payout":"9.0000"}]})");
    world.Transport->ReplyJson(200, R"({"wins":[{"displayName":"a","gameSlug":"crash","payout":"1.0000"}]})");
    std::vector<HiloWin> wins;
    client->RecentWin([&](HiloWin w) { wins.push_back(std::move(w)); });
    Settle();
    client->RecentWin([&](HiloWin w) { wins.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(wins.size(), 2U);
    EXPECT_TRUE(wins[0].Present);
    EXPECT_EQ(wins[0].DisplayName, "Ravi");
    EXPECT_EQ(wins[0].Payout, "512.5000");
    EXPECT_EQ(wins[0].Currency, "INR");
    // The callback also runs when nothing matches, with an empty record, so the caller hears that
    // there is no win and does not wait.
    EXPECT_FALSE(wins[1].Present);
}

TEST_F(HiloClientWire, SealAndBoundsCopyTheirReplies)
{
    world.Transport->ReplyJson(
        200,
        R"({"configured":true,"serverSeedHash":"abcdef123","clientSeed":"cs","nonce":0,"algo":"hmac-v1"})");
    world.Transport->ReplyJson(
        200, R"({"games":[{"slug":"hilo","kind":"instant","minStake":"20.0000","maxStake":"5000.0000"}]})");
    std::vector<HiloSeal> seals;
    std::vector<std::pair<std::string, std::string>> bounds;
    // The two queued replies have different shapes, so Seal has to be asked before StakeBounds, in
    // the order they were queued.
    client->Seal([&](HiloSeal s) { seals.push_back(std::move(s)); });
    Settle();
    client->StakeBounds([&](const std::string& lo, const std::string& hi) { bounds.emplace_back(lo, hi); });
    Settle();
    ASSERT_EQ(seals.size(), 1U);
    EXPECT_TRUE(seals[0].Present);
    EXPECT_TRUE(seals[0].Configured);
    EXPECT_EQ(seals[0].ServerSeedHash, "abcdef123");
    // The nonce in the reply is 0. The flag records that one was sent, not that it is above zero,
    // so the first nonce is not mistaken for a missing one.
    EXPECT_TRUE(seals[0].HasNonce);
    EXPECT_EQ(seals[0].Algo, "hmac-v1");
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0].first, "20.0000");
    EXPECT_EQ(bounds[0].second, "5000.0000");
}

TEST_F(HiloClientWire, NothingAnswersAfterDispose)
{
    world.Transport->Hold();
    client->PlaceBet("100", OnPlaced());
    // Dispose comes after the bet has started and before the loop runs. The empty list below also
    // rules out an error record: the callback must not run at all, since its owner may already be
    // gone.
    client->Dispose();
    Settle();
    EXPECT_TRUE(placed.empty());
}

} // namespace
} // namespace Casino::Games::Hilo
