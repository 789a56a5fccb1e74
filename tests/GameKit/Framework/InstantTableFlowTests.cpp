// The instant tables' shared flow around a bet, on a small panel and explicit times: the gate
// before a bet (busy, sign-in, a known balance short of the stake), one request in flight with
// its reply joined to the reveal beat and dropped once the owner has gone, refusals read as the
// screen's text, and figures held until the answer has been shown.
#include "GameKit/Framework/InstantTableFlow.h"

#include "FrameworkTestKit.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "GameKit/Framework/InstantReplies.h"
#include "Platform/Async/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Decimal;

// The smallest reply the flow can be instantiated with. Failure is decided by a non-empty Error
// alone, so a refusal may come without a Message and with an empty Id, as the refusal tests below
// send it.
struct Reply
{
    std::string Id;
    std::string Error;
    std::optional<std::string> Message;
    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

using Flow = InstantTableFlow<Reply>;
using Request = Flow::Request;

class InstantTableFlowTest : public ::testing::Test
{
protected:
    // The flow already exists when this body runs, because its member initialiser comes first. The
    // session gate and the demo view are put into the context afterwards, and the tests count on
    // the flow seeing them there. The hooks just record what they are told, so a test can compare
    // whole histories instead of the last state.
    InstantTableFlowTest()
    {
        host = std::make_shared<Platform::Ui::Element>();
        world.Root().Add(host);
        world.At(0);
        context.DemandSession = [this] {
            ++gateAsks;
            return gateOpen;
        };
        context.Demo = demo;
        demo->Active = false;
        Flow::Hooks hooks;
        hooks.ShowBusy = [this](bool busy) { busyShown.push_back(busy); };
        hooks.ShowError = [this](const std::string& text) { errors.push_back(text); };
        hooks.ClearError = [this] { ++clears; };
        // The prefix shows which request the flow passed on and the rest is the bare code, so a
        // refused deal with "invalid_state" reads "deal: invalid_state". The server's message is
        // ignored to keep the expected text dependent on those two values.
        hooks.Describe = [](Request request, const std::string& code, const std::optional<std::string>&) {
            return std::string(request == Request::Deal ? "deal: " : "step: ") + code;
        };
        hooks.ReadAgain = [this] { ++readsAgain; };
        flow->SetHooks(std::move(hooks));
    }

    Testing::PanelWorld world;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<Testing::FakeDemoView> demo = std::make_shared<Testing::FakeDemoView>();
    GameContext context = GameContext::Offline();
    Platform::Lifetime life;
    // Declared after context and life because its initialiser uses both; members are destroyed in
    // reverse, so the flow also goes before them. It sits behind a pointer so that a test can
    // destroy it in the middle of a bet.
    std::unique_ptr<Flow> flow = std::make_unique<Flow>(context, life);
    bool gateOpen = true;
    int gateAsks = 0;
    int clears = 0;
    int readsAgain = 0;
    std::vector<bool> busyShown;
    std::vector<std::string> errors;
    std::vector<std::string> applied;
};

// The gate stays closed when the table turns busy, so the last false result would come out either
// way. What proves the order of the checks is the count: it goes 1, 2 and then stays at 2, so busy
// is tested before the gate is asked.
TEST_F(InstantTableFlowTest, TheGateIsAskedOnlyWhenNothingIsInFlight)
{
    EXPECT_TRUE(flow->MayBet());
    EXPECT_EQ(gateAsks, 1);
    gateOpen = false;
    EXPECT_FALSE(flow->MayBet()) << "the sign-in gate holds the bet";
    EXPECT_EQ(gateAsks, 2);
    flow->SetBusy(true);
    EXPECT_FALSE(flow->MayBet());
    EXPECT_EQ(gateAsks, 2) << "a busy table does not prompt a sign-in";
}

// One balance checked against a stake of 100. An empty Balance means it is not known, which counts
// as covered. Errors is the full list expected, so an empty one asserts that nothing was shown.
struct CoverRow
{
    const char* Why;
    std::optional<Decimal> Balance;
    bool Demo;
    bool Covered;
    std::vector<std::string> Errors;
    int OutOfCredits;
};

class InstantTableCovers : public InstantTableFlowTest, public ::testing::WithParamInterface<CoverRow>
{
};

// The comparison is inclusive: 100 against a stake of 100 passes, 99 is refused. Demo play changes
// the text chosen and also notes the shortage on the demo view, which real money must not do.
TEST_P(InstantTableCovers, AKnownBalanceShortOfTheStakeRefusesWithTheRightText)
{
    const CoverRow& row = GetParam();
    demo->Active = row.Demo;
    EXPECT_EQ(flow->Covers(Decimal{100}, row.Balance, "over balance", "over credits"), row.Covered);
    EXPECT_EQ(errors, row.Errors);
    EXPECT_EQ(demo->OutOfCredits, row.OutOfCredits);
}

// Why doubles as the generated test's name, and GoogleTest accepts just letters, digits and
// underscores there, hence the underscored wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstantTableCovers,
    ::testing::Values(CoverRow{"unknown_is_left_to_the_server", std::nullopt, false, true, {}, 0},
                      CoverRow{"exactly_covered", Decimal{100}, false, true, {}, 0},
                      CoverRow{"short_in_real_money", Decimal{99}, false, false, {"over balance"}, 0},
                      CoverRow{"short_in_demo_play_is_noted", Decimal{99}, true, false, {"over credits"}, 1}),
    [](const ::testing::TestParamInfo<CoverRow>& row) { return std::string(row.param.Why); });

// The reply comes in at time 0, but the reveal beat lasts 200. At 100 it must still be waiting; at
// 220 both halves are in and it is applied. Begin by itself has to show busy, clear the old error
// and start holding figures, before there is a reply to join.
TEST_F(InstantTableFlowTest, AReplyAppliesOnlyOnceTheBeatIsInAndTheTableIsBusyMeanwhile)
{
    flow->Begin();
    EXPECT_TRUE(flow->Busy());
    EXPECT_EQ(busyShown, std::vector<bool>{true});
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(flow->Holding());
    auto reply = flow->Join(host.get(), 200, [this](Reply r) { applied.push_back(r.Id); });
    reply(Reply{"7", "", std::nullopt});
    world.Advance(100);
    EXPECT_TRUE(applied.empty()) << "the beat is not in yet";
    world.Advance(120);
    EXPECT_EQ(applied, std::vector<std::string>{"7"});
}

// The second join is never answered, so nothing but the superseded first reply could fill the
// list. Time moves past the beat of 10 before each check; otherwise an empty list might just mean
// the beat was still running.
TEST_F(InstantTableFlowTest, AReplyAfterTheOwnerHasGoneOrANewerJoinIsDropped)
{
    auto first = flow->Join(host.get(), 10, [this](Reply r) { applied.push_back(r.Id); });
    auto second = flow->Join(host.get(), 10, [this](Reply r) { applied.push_back(r.Id); });
    first(Reply{"1", "", std::nullopt});
    world.Advance(20);
    EXPECT_TRUE(applied.empty()) << "a newer join drops the older reply";

    auto late = flow->Join(host.get(), 10, [this](Reply r) { applied.push_back(r.Id); });
    // The lifetime ends between the join and its reply. The callback captures its owner, so
    // running it after this point would reach into something that may already be destroyed.
    life.End();
    late(Reply{"3", "", std::nullopt});
    world.Advance(20);
    EXPECT_TRUE(applied.empty()) << "the owner has gone";
}

// One refusal: the request it answers, its code, and the full list of texts expected. ReadsAgain
// counts calls to the hook that fetches the bet afresh.
struct RefusalRow
{
    const char* Why;
    Request Asked;
    std::string Code;
    std::vector<std::string> Errors;
    int ReadsAgain;
};

class InstantTableRefusals : public InstantTableFlowTest, public ::testing::WithParamInterface<RefusalRow>
{
};

// Begin starts the hold, so the figure passed to ShowOrHold has to wait. Refused must then do
// everything in one call: return true, clear busy, run the held figure, choose the text and decide
// whether to read again. A refusal that skipped the release would leave the figures stuck at their
// old values.
TEST_P(InstantTableRefusals, LeaveTheTableAsItWasWithTheTextForWhatWasAsked)
{
    const RefusalRow& row = GetParam();
    flow->Begin();
    bool shown = false;
    flow->ShowOrHold([&shown] { shown = true; });
    EXPECT_FALSE(shown) << "held while the bet is out";
    EXPECT_TRUE(flow->Refused(Reply{"", row.Code, std::nullopt}, row.Asked));
    EXPECT_FALSE(flow->Busy());
    EXPECT_TRUE(shown) << "a refusal releases what was held";
    EXPECT_EQ(errors, row.Errors);
    EXPECT_EQ(readsAgain, row.ReadsAgain);
}

// The two "invalid_state" rows differ just in the request: a step reads the bet again, a deal does
// not, as it has no earlier bet to return to. The not-found row checks that a deal stays that way
// under another code. A cancelled request releases the table like the others but shows no text.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstantTableRefusals,
    ::testing::Values(
        RefusalRow{"a_session_change_shows_nothing",
                   Request::Step,
                   std::string(Games::Live::LiveGameClient::kCancelledCode),
                   {},
                   0},
        RefusalRow{
            "a_refused_deal_gets_the_deal_text", Request::Deal, "invalid_state", {"deal: invalid_state"}, 0},
        RefusalRow{"a_step_whose_bet_moved_on_reads_it_again",
                   Request::Step,
                   "invalid_state",
                   {"step: invalid_state"},
                   1},
        RefusalRow{"a_deal_never_reads_again",
                   Request::Deal,
                   std::string(InstantReplies::kNotFound),
                   {"deal: not_found"},
                   0}),
    [](const ::testing::TestParamInfo<RefusalRow>& row) { return std::string(row.param.Why); });

// Refused returns false for a reply without an error and must leave busy set, because the game
// still has to reveal that answer and end the bet itself.
TEST_F(InstantTableFlowTest, AnAnswerThatIsNoRefusalIsLeftToTheGame)
{
    flow->Begin();
    EXPECT_FALSE(flow->Refused(Reply{"9", "", std::nullopt}, Request::Deal));
    EXPECT_TRUE(flow->Busy());
    EXPECT_TRUE(errors.empty());
}

// There is one held slot, not a queue: 3 replaces 2, so the release shows 3 alone. After DropHeld
// the slot is empty, and the release that follows runs nothing, so 4 never appears.
TEST_F(InstantTableFlowTest, HeldFiguresShowTheLatestOnceReleasedAndDropHeldForgetsThem)
{
    std::vector<int> shown;
    flow->ShowOrHold([&shown] { shown.push_back(1); });
    EXPECT_EQ(shown, std::vector<int>{1}) << "nothing held: shown at once";
    flow->Hold();
    flow->ShowOrHold([&shown] { shown.push_back(2); });
    flow->ShowOrHold([&shown] { shown.push_back(3); });
    flow->Release();
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));
    flow->Hold();
    flow->ShowOrHold([&shown] { shown.push_back(4); });
    flow->DropHeld();
    flow->Release();
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));
}

// Practice credits move with the answer, before the table has revealed it: a bet in demo play
// holds them until it is shown, refused or forgotten, or the flow goes with its screen.
TEST_F(InstantTableFlowTest, ABetInDemoPlayHoldsTheShownCreditsUntilItEnds)
{
    // Keeps a handle to the counter and not its present value, so each later check reads the
    // current number of holds, including the one made after the flow has been destroyed.
    const auto holds = demo->Holds;
    flow->Begin();
    EXPECT_EQ(*holds, 0) << "outside demo play nothing is held";
    flow->Release();

    demo->Active = true;
    flow->Begin();
    flow->Hold();
    EXPECT_EQ(*holds, 1) << "one hold per bet, however often it is held";
    flow->Release();
    EXPECT_EQ(*holds, 0);

    flow->Begin();
    EXPECT_TRUE(flow->Refused(Reply{"", "stake_out_of_range", std::nullopt}, Request::Deal));
    EXPECT_EQ(*holds, 0) << "a refusal lets go";

    flow->Begin();
    flow->DropHeld();
    EXPECT_EQ(*holds, 0) << "a fresh start lets go";

    flow->Begin();
    flow.reset();
    EXPECT_EQ(*holds, 0) << "a table left mid-reveal lets go";
}

// A screen that draws busy and the error line itself, with a deal text unlike its step text.
struct DrawingScreen
{
    void ShowBusy(bool busy) { busyShown.push_back(busy); }
    void ShowError(const std::string& text) { errors.push_back(text); }
    void ClearError() { ++clears; }
    std::vector<bool> busyShown;
    std::vector<std::string> errors;
    int clears = 0;
};

// The same code is refused twice, so the differing texts can come just from the request passed to
// Refused. Each Begin and refusal pair adds one true and one false to the busy history and one
// clear, and the step alone triggers the read.
TEST_F(InstantTableFlowTest, AScreensOwnHooksPickTheTextsForWhatWasAsked)
{
    static const ErrorTexts step{{ErrorTexts::Row{"invalid_state", "That hand is settled."}}};
    // With yields a separate table in which the row for the same code is replaced. The step table
    // keeps its own wording, which the second refusal below relies on.
    static const ErrorTexts deal = step.With({{"invalid_state", "A hand is still settling."}});
    DrawingScreen drawing;
    flow->SetHooks(Flow::HooksOf(drawing, deal, step, [this] { ++readsAgain; }));
    flow->Begin();
    EXPECT_TRUE(flow->Refused(Reply{"", "invalid_state", std::nullopt}, Request::Deal));
    flow->Begin();
    EXPECT_TRUE(flow->Refused(Reply{"", "invalid_state", std::nullopt}, Request::Step));
    EXPECT_EQ(drawing.errors,
              (std::vector<std::string>{"A hand is still settling.", "That hand is settled."}));
    EXPECT_EQ(drawing.busyShown, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(drawing.clears, 2);
    EXPECT_EQ(readsAgain, 1);
}

} // namespace
} // namespace Casino::Client::Framework
