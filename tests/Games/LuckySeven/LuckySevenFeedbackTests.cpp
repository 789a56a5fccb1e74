// The Lucky Seven table's sounds and haptics, moment by moment, through a recording sound and
// haptics service: each row drives the table to just before a moment, then through it, and lists
// what was asked for in order ("clip volume" for a sound, "strength xpulses" for a haptic).

#include "Games/LuckySeven/LuckySevenScreen.h"

#include "GameKit/RoundCards/FeedbackRecorder.h"
#include "LuckySevenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::LuckySeven {
namespace {

using Testing::LsWorld;

// The kit's timings: instant 5, fast 10, reveal 100 ms.
constexpr int64_t kInstantMs = 5;
// The same durations stand in kLsCss in the test kit. If one changes there, the moments below slip
// by a step and the rows fail.
constexpr int64_t kFastMs = 10;
constexpr int64_t kRevealMs = 100;

// Builds the bets array of a settlement with one bet staked at 100, so the payout alone picks the
// result: "0" is lost, "50" is part back and "200" is won.
std::string Bet(const char* key, const char* payout, const char* multiplier)
{
    return std::string(R"([{"betId":1,"stake":"100","selection":")") + key + R"(","multiplier":")" +
           multiplier + R"(","payout":")" + payout + R"("}])";
}

void OpenWithMoney(LsWorld& w)
{
    w.Open(5);
    w.SetBalance("1000");
}
// Leaves an accepted bet on round 5. The balance of 1000 matters, as it covers the 100 the rail
// starts with and the tap gets through the local checks.
void Staked(LsWorld& w)
{
    OpenWithMoney(w);
    w.Tap("above");
    w.Ack(0, true, 5);
}
// Locked and drawn (a queen of hearts), then ms later.
std::function<void(LsWorld&)> DrawnAndAfter(int64_t ms)
{
    // ms is captured by value because the row keeps this function and runs it long after
    // DrawnAndAfter has returned.
    return [ms](LsWorld& w) {
        Staked(w);
        w.Lock(5);
        w.Draw(5, 12, "h", "above");
        if (ms > 0) w.Advance(ms);
    };
}
void Click(LsWorld& w, const char* name)
{
    Platform::Testing::Click(*w.Get<Platform::Ui::Button>(name));
}

// Before holds what must have happened already and Moment the single thing under test; cues of the
// first are not compared.
struct FeedbackRow
{
    const char* Why;
    std::function<void(LsWorld&)> Before;
    std::function<void(LsWorld&)> Moment;
    std::vector<std::string> Cues;
};

class LuckySevenFeedback : public ::testing::TestWithParam<FeedbackRow>
{
protected:
    // A fixture member outlives the world made in the test body, so the recorder is still there
    // while the screen is torn down.
    RoundCards::Testing::FeedbackRecorder feedback;
};

TEST_P(LuckySevenFeedback, SoundsAndPulsesAsTheTableAsks)
{
    const FeedbackRow& row = GetParam();
    LsWorld world(feedback.Shared());
    // The cues of the set-up are taken and dropped right after this, or the sounds of the first
    // tap would show up in the lists of later moments.
    row.Before(world);
    (void)feedback.Take();
    row.Moment(world);
    // The whole list is compared, so order and number count too, and a row with an empty list
    // demands silence.
    EXPECT_EQ(feedback.Take(), row.Cues);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LuckySevenFeedback,
    ::testing::Values(
        FeedbackRow{"a bet passes the checks and is sent",
                    OpenWithMoney,
                    [](LsWorld& w) { w.Tap("above"); },
                    {"light x1", "bet-tick 1.00"}},
        FeedbackRow{"a chip of the rail sets the stake",
                    OpenWithMoney,
                    [](LsWorld& w) { Click(w, "stake-mid"); },
                    {"light x1", "bet-tick 0.55"}},
        FeedbackRow{"minus to nothing is ignored without a sound",
                    [](LsWorld& w) {
                        OpenWithMoney(w);
                        // Brings the stake down to its lowest chip first, so that the next minus
                        // has nothing left to take. The cue of this click belongs to the set-up.
                        Click(w, "stake-min");
                    },
                    [](LsWorld& w) { Click(w, "stake-minus"); },
                    {}},
        FeedbackRow{
            "a tab is pressed", OpenWithMoney, [](LsWorld& w) { Click(w, "tab-trends"); }, {"light x1"}},
        FeedbackRow{
            "bets lock and the card charges", Staked, [](LsWorld& w) { w.Lock(5); }, {"bet-tick 0.35"}},
        FeedbackRow{"each step of the rank walk",
                    DrawnAndAfter(4 * kInstantMs),
                    [](LsWorld& w) { w.Advance(kInstantMs); },
                    {"bet-tick 0.12"}},
        FeedbackRow{"the walk's last step, then the card lands on its rank",
                    DrawnAndAfter(kRevealMs - kInstantMs),
                    [](LsWorld& w) { w.Advance(kInstantMs); },
                    {"bet-tick 0.12", "medium x1"}},
        FeedbackRow{"the card's face shows after its flip",
                    DrawnAndAfter(kRevealMs),
                    [](LsWorld& w) { w.Advance(kFastMs); },
                    {"bet-tick 0.35"}},
        FeedbackRow{"the round is lost",
                    Staked,
                    [](LsWorld& w) { w.Settle(5, Bet("above", "0", "0")); },
                    {"bust-thump 0.45"}},
        FeedbackRow{"the round is won at 2x: the celebration of the middle tier",
                    Staked,
                    [](LsWorld& w) { w.Settle(5, Bet("above", "200", "2")); },
                    {"medium x1", "win-chime 0.70", "coin-shimmer 0.40"}},
        FeedbackRow{"part back is neither a win nor a loss",
                    Staked,
                    [](LsWorld& w) { w.Settle(5, Bet("above", "50", "0.5")); },
                    {}}),
    TestNames::From(&FeedbackRow::Why));

} // namespace
} // namespace Casino::Games::LuckySeven
