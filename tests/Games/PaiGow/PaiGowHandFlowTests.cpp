// The Pai Gow hand flow on a manual clock over a scripted client: the deal and the steps joined
// with their reveal beat, the setting clock and the poll it starts, a resumed hand, the tally,
// and the mends: an unknown balance leaves the stake to the server, a step refused because the
// bet moved on reads it once, a refusal after the clock has run out polls again, a void is no loss.
#include "Games/PaiGow/PaiGowHandFlow.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using Platform::Decimal;

// Length of the reveal beat in milliseconds, given to the flow so the tests can tick to either
// side of it: a deal at 1000 is still hidden at 1599 and shown at 1600.
constexpr int64_t kReveal = 600;

// Holds every answer until the test gives it.
class ScriptedClient final : public IPaiGowClient
{
public:
    // One recorded request. Argument holds the stake for a deal and the bet id for the other
    // recorded kinds. Answer keeps the flow's callback, so a test decides when, or after what, the
    // reply arrives.
    struct Call
    {
        std::string What;
        std::string Argument;
        std::function<void(PgView)> Answer;
    };

    void Deal(const std::string& stake, std::function<void(PgView)> onResult) override
    {
        Calls.push_back({"deal", stake, std::move(onResult)});
    }
    void Set(const std::string& betId, std::span<const int32_t> back, std::span<const int32_t> front,
             std::function<void(PgView)> onResult) override
    {
        // The spans do not own their indices, so they are copied before the call returns. A later
        // Set overwrites them.
        SentBack.assign(back.begin(), back.end());
        SentFront.assign(front.begin(), front.end());
        Calls.push_back({"set", betId, std::move(onResult)});
    }
    void AutoSet(const std::string& betId, std::function<void(PgView)> onResult) override
    {
        Calls.push_back({"auto_set", betId, std::move(onResult)});
    }
    // The callback is dropped, so a balance in these tests comes from SetBalance or from a reply
    // view and never from a balance request.
    void Balance(std::function<void(const std::string&)>) override {}
    void Fetch(const std::string& betId, std::function<void(PgView)> onResult) override
    {
        Calls.push_back({"fetch", betId, std::move(onResult)});
    }
    void CheckOpen(std::function<void(PgView)>) override {}
    void History(int32_t, std::function<void(std::vector<PgHistoryRow>)>) override {}
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)>) override {}
    void Dispose() override {}

    [[nodiscard]] std::size_t Count(std::string_view what) const
    {
        return static_cast<std::size_t>(
            std::count_if(Calls.begin(), Calls.end(), [&](const Call& c) { return c.What == what; }));
    }
    // Answers the newest request, whatever its kind, so a test must know which call went out last.
    // Calls must not be empty. The entry stays in the list, which keeps Count a total over the
    // whole test.
    void AnswerLast(PgView view) { Calls.back().Answer(std::move(view)); }

    std::vector<Call> Calls;
    std::vector<int32_t> SentBack;
    std::vector<int32_t> SentFront;
};

PgCards Cards(std::initializer_list<const char*> codes)
{
    PgCards cards;
    for (const char* code : codes)
        cards.emplace_back(code);
    return cards;
}

// An open hand whose house way maps to indices into Player: As, JK, 9c, 5s, 3d are 0, 6, 3, 4, 5
// and Kd, Kh are 1, 2. The balance is the one after the stake: 1000 less 100 gives 900.
PgView Dealt()
{
    PgView view;
    view.BetId = "31";
    view.State = PgState::Setting;
    view.Player = Cards({"As", "Kd", "Kh", "9c", "5s", "3d", "JK"});
    view.HouseWaySuggestion.Back = Cards({"As", "JK", "9c", "5s", "3d"});
    view.HouseWaySuggestion.Front = Cards({"Kd", "Kh"});
    view.Stake = "100.0000";
    view.Balance = "900.0000";
    return view;
}

// The same bet as Dealt, finished. The payout is the gross amount with the stake in it, so 195 on
// a stake of 100 is a net win of 95.
PgView Settled(const char* result, const char* payout, const char* balance)
{
    PgView view = Dealt();
    view.State = PgState::Settled;
    view.Result = result;
    view.Payout = payout;
    view.Balance = balance;
    view.PlayerSetting = view.HouseWaySuggestion;
    return view;
}

// An error reply for the bet the other builders use. State and cards keep their defaults, so a
// test can see that the flow does not take them over from a refusal.
PgView Refused(const char* code)
{
    PgView view;
    view.BetId = "31";
    view.Error = code;
    return view;
}

class PaiGowFlow : public ::testing::Test
{
protected:
    // Time moves only through this helper, and it takes an absolute time. Writing At(now + x)
    // steps forward, and At(now) ticks again without moving the clock.
    void At(int64_t ms)
    {
        now = ms;
        flow.Tick(now);
    }
    // Brings the flow past the reveal in one go: the reply is in before the beat ends, so the tick
    // at its end applies it. A failed ASSERT leaves just this helper, not the test that called it.
    void DealTo(PgView answer)
    {
        ASSERT_TRUE(flow.Deal(now, false));
        client->AnswerLast(std::move(answer));
        At(now + kReveal);
    }

    // Declared before the flow because members are initialised in this order and the flow is built
    // from it. Shared ownership also lets the client outlive a flow.
    std::shared_ptr<ScriptedClient> client = std::make_shared<ScriptedClient>();
    PaiGowHandFlow flow{client, kReveal};
    int64_t now = 1000;
};

TEST_F(PaiGowFlow, TheDealWaitsForItsBeatThenLaysTheHandOutByTheHouseWay)
{
    flow.SetBalance(Decimal{1000});
    ASSERT_TRUE(flow.Deal(now, false));
    ASSERT_EQ(client->Calls.size(), 1U);
    EXPECT_EQ(client->Calls[0].Argument, "100.0000");
    EXPECT_EQ(flow.State(), PgState::Dealing);
    EXPECT_TRUE(flow.Busy());
    EXPECT_FALSE(flow.Deal(now, false)) << "one request at a time";

    client->AnswerLast(Dealt());
    At(now + kReveal - 1);
    EXPECT_EQ(flow.State(), PgState::Dealing) << "the reply waits for the beat";
    At(now + 1);
    EXPECT_EQ(flow.State(), PgState::Setting);
    EXPECT_EQ(flow.Status(), PaiGowHandFlow::kArrangeStatus);
    EXPECT_EQ(flow.Hand().Back(), (std::vector<int32_t>{0, 6, 3, 4, 5}));
    EXPECT_EQ(flow.Hand().Front(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(flow.Balance()->ToString(), "900.0000");

    // Tapping a card in each zone swaps the two. Back slot 0 holds card 0 and front slot 0 holds
    // card 1, so back becomes 1, 6, 3, 4, 5 and front becomes 0, 2; the other slots keep their
    // order.
    flow.Tap({PaiGowHand::Zone::Back, 0});
    flow.Tap({PaiGowHand::Zone::Front, 0});
    flow.Submit(now);
    EXPECT_EQ(flow.Status(), PaiGowHandFlow::kComparingStatus);
    EXPECT_EQ(client->SentBack, (std::vector<int32_t>{1, 6, 3, 4, 5}));
    EXPECT_EQ(client->SentFront, (std::vector<int32_t>{0, 2}));
    At(now + kReveal);
    EXPECT_EQ(flow.State(), PgState::Settling) << "the beat alone applies nothing";
    client->AnswerLast(Settled("player_wins", "195.0000", "1095.0000"));
    // The beat has already passed, so a tick at the same time is enough to apply the late reply.
    At(now);
    EXPECT_EQ(flow.State(), PgState::Settled);
    EXPECT_EQ(flow.Status(), "YOU WIN BOTH HANDS");
    EXPECT_EQ(flow.SessionNet().ToString(), "95.0000");
}

TEST_F(PaiGowFlow, OnlyAKnownBalanceRefusesADeal)
{
    EXPECT_TRUE(flow.Deal(now, false)) << "an unknown balance leaves the stake to the server";
    client->AnswerLast(Refused("insufficient_funds"));
    At(now + kReveal);
    EXPECT_EQ(flow.State(), PgState::Idle);
    EXPECT_EQ(flow.Error(), "Not enough balance for this bet.");
    EXPECT_EQ(flow.Refusal().Error, "insufficient_funds") << "the refused reply is kept for the screen";

    // 40 is below the stake of 100, so both deals are refused locally. The error text read
    // afterwards belongs to the second call, whose true flag selects the demo wording.
    flow.SetBalance(Decimal{40});
    EXPECT_FALSE(flow.Deal(now, false));
    EXPECT_FALSE(flow.Deal(now, true));
    EXPECT_EQ(flow.Error(), "Not enough demo credits for this bet.");
    EXPECT_EQ(client->Count("deal"), 1U) << "nothing sent against a known low balance";
}

TEST_F(PaiGowFlow, TheClockRunsOutIntoAPollThatLearnsTheHouseWaysSetting)
{
    DealTo(Dealt());
    // The clock checks below count from the tick that revealed the hand, not from the moment the
    // deal was sent.
    const int64_t dealtAt = now;
    At(dealtAt + 29600);
    EXPECT_FALSE(flow.ClockClosing());
    At(dealtAt + 29800);
    EXPECT_TRUE(flow.ClockClosing()) << "a third of the time left";
    EXPECT_EQ(client->Count("fetch"), 0U);
    // The limit itself already counts as run out, and the first fetch leaves in that same tick,
    // without waiting for a poll interval.
    At(dealtAt + PaiGowRules::kSettingClockMs);
    EXPECT_TRUE(flow.ClockRunOut());
    EXPECT_TRUE(flow.Polling());
    ASSERT_EQ(client->Count("fetch"), 1U);
    // The bet is still open, so polling goes on, and the next fetch is due one interval later.
    client->AnswerLast(Dealt());
    At(now + PaiGowRules::kPollMs - 1);
    EXPECT_EQ(client->Count("fetch"), 1U) << "every two seconds";
    At(now + 1);
    ASSERT_EQ(client->Count("fetch"), 2U);
    client->AnswerLast(Refused("network_unreachable"));
    At(now + PaiGowRules::kPollMs);
    ASSERT_EQ(client->Count("fetch"), 3U) << "a failure is asked again";
    PgView set = Settled("dealer_wins", "0.0000", "900.0000");
    set.AutoSet = true;
    // A settled poll reply is applied inside the callback. There is no tick before the checks, so
    // polled results do not wait for a reveal beat.
    client->AnswerLast(set);
    EXPECT_EQ(flow.State(), PgState::Settled);
    EXPECT_EQ(flow.Status(), "DEALER WINS BOTH HANDS");
    EXPECT_FALSE(flow.Polling());
    EXPECT_EQ(flow.SessionNet().ToString(), "-100.0000");
}

TEST_F(PaiGowFlow, AStepRefusedBecauseTheBetMovedOnReadsItOnceAndShowsTheSettledHand)
{
    DealTo(Dealt());
    flow.Submit(now);
    client->AnswerLast(Refused("invalid_state"));
    // The refusal also waits for its beat. Then the hand returns to Setting and one fetch goes out
    // for the same bet id.
    At(now + kReveal);
    EXPECT_EQ(flow.State(), PgState::Setting);
    ASSERT_EQ(client->Count("fetch"), 1U);
    EXPECT_EQ(client->Calls.back().Argument, "31");
    // The payout equals the stake, so the net is zero, yet the hand counts in the tally. The error
    // from the refused step stays beside the settled result.
    client->AnswerLast(Settled("push", "100.0000", "1000.0000"));
    EXPECT_EQ(flow.State(), PgState::Settled);
    EXPECT_EQ(flow.Status(), "PUSH \u2014 STAKE RETURNED");
    EXPECT_EQ(flow.Error(), "This hand is no longer open.");
    EXPECT_EQ(flow.SessionHands(), 1);
    EXPECT_EQ(flow.SessionNet().ToString(), "0.0000");
    At(now + 10 * PaiGowRules::kPollMs);
    EXPECT_EQ(client->Count("fetch"), 1U) << "read once, not polled";
}

TEST_F(PaiGowFlow, AFoulKeepsTheHandButARefusalAfterTheClockRanOutPollsAgain)
{
    DealTo(Dealt());
    flow.Submit(now);
    // A foul means the bet is still open, so the arrangement can be mended without asking the
    // server anything.
    client->AnswerLast(Refused("invalid_selection"));
    At(now + kReveal);
    EXPECT_EQ(flow.State(), PgState::Setting);
    EXPECT_EQ(flow.Error(), "The back hand must rank higher than the front hand.");
    EXPECT_FALSE(flow.Polling());
    EXPECT_EQ(client->Count("fetch"), 0U);

    At(now + PaiGowRules::kSettingClockMs);
    ASSERT_TRUE(flow.ClockRunOut());
    // Answers the fetch that the run-out clock has just sent. The AutoSet after it is then the
    // newest call, which is what the next AnswerLast has to hit.
    client->AnswerLast(Dealt());
    flow.AutoSet(now);
    At(now + PaiGowRules::kPollMs);
    EXPECT_FALSE(flow.Polling()) << "the poll stops while the step is out";
    // Taken while the step is out, so the check below counts just the fetch that follows the
    // failure.
    const std::size_t fetches = client->Count("fetch");
    client->AnswerLast(Refused("network_unreachable"));
    At(now + kReveal);
    EXPECT_TRUE(flow.Polling()) << "and starts again after the failed step";
    EXPECT_EQ(client->Count("fetch"), fetches + 1);
}

TEST_F(PaiGowFlow, AResumedHandPollsAtOnceAndKeepsItsStake)
{
    PgView open = Dealt();
    open.Stake = "250.0000";
    // The saved setting differs from the house way on purpose. Back must come out as 1, 2, 0, 6, 3
    // from this setting, where the suggestion would give 0, 6, 3, 4, 5.
    open.PlayerSetting.Back = Cards({"Kd", "Kh", "As", "JK", "9c"});
    open.PlayerSetting.Front = Cards({"5s", "3d"});
    flow.Resume(open);
    EXPECT_EQ(flow.State(), PgState::Setting);
    EXPECT_EQ(flow.Status(), PaiGowHandFlow::kStillOpenStatus);
    EXPECT_EQ(flow.Stake().ToString(), "250.0000");
    EXPECT_TRUE(flow.ClockClosing()) << "its deadline is unknown";
    EXPECT_EQ(flow.Hand().Back(), (std::vector<int32_t>{1, 2, 0, 6, 3}));
    At(now);
    EXPECT_EQ(client->Count("fetch"), 1U);
    flow.Resume(open);
    EXPECT_EQ(flow.Status(), PaiGowHandFlow::kStillOpenStatus) << "a second resume changes nothing";
}

TEST_F(PaiGowFlow, AVoidIsNeitherAWinNorALossNorAHandOfTheTally)
{
    DealTo(Dealt());
    flow.AutoSet(now);
    // The result still says dealer_wins, so the test shows that the Voided flag overrides it in
    // both status and tally.
    PgView voided = Settled("dealer_wins", "100.0000", "1000.0000");
    voided.Voided = true;
    client->AnswerLast(voided);
    At(now + kReveal);
    EXPECT_EQ(flow.State(), PgState::Settled);
    EXPECT_EQ(flow.Status(), PaiGowHandFlow::kVoidStatus);
    EXPECT_EQ(flow.SessionHands(), 0);
    // An untouched tally prints "0", while the push above, computed from four-place amounts,
    // prints "0.0000". The text therefore shows that nothing was added here.
    EXPECT_EQ(flow.SessionNet().ToString(), "0");
}

TEST_F(PaiGowFlow, AnAnswerAfterTheFlowIsGoneReachesNobody)
{
    auto owned = std::make_unique<PaiGowHandFlow>(client, kReveal);
    ASSERT_TRUE(owned->Deal(now, false));
    // The client still holds the callback after the flow is destroyed. Answering it must not touch
    // the dead object; the count at the end adds that no new deal was sent.
    owned.reset();
    client->AnswerLast(Dealt());
    EXPECT_EQ(client->Count("deal"), 1U);
}

} // namespace
} // namespace Casino::Games::PaiGow
