// The Dragon Tiger table's sounds and haptics, moment by moment, through a recording sound and
// haptics service: each row drives the table to just before a moment, then through it, and lists
// what was asked for in order ("clip volume" for a sound, "strength xpulses" for a haptic).

#include "Games/DragonTiger/DragonTigerScreen.h"

#include "GameKit/RoundCards/FeedbackRecorder.h"
#include "ScreenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::DragonTiger {
namespace {

using Testing::TableWorld;

// The kit's timings: reveal 40, normal 20, fast 10 ms.
constexpr int64_t kRevealMs = 40;
constexpr int64_t kFastMs = 10;

// A settlement of one bet as JSON. The stake is fixed at 100, so a payout of 0 is a loss, 50 is
// half back and 200 is a win at 2x. The payout comes before the multiplier in the parameters,
// though after it in the text.
std::string Bet(const char* code, const char* payout, const char* multiplier)
{
    return std::string(R"([{"betId":1,"stake":"100","selection":")") + code + R"(","multiplier":")" +
           multiplier + R"(","payout":")" + payout + R"("}])";
}

void OpenWithMoney(TableWorld& w)
{
    w.Open(5);
    w.SetBalance("1000");
}
void Staked(TableWorld& w)
{
    OpenWithMoney(w);
    w.Tap("dragon");
    w.Ack(0, true, 5);
}
// Runs on 40 ms after the lock so that the cues of the deal are already over; the locking row
// shows them all within 20 ms. A row that starts here hears only what the draw brings.
void Dealt(TableWorld& w)
{
    Staked(w);
    w.Lock(5);
    w.Advance(40);
}
// Drawn, then ms later.
std::function<void(TableWorld&)> DrawnAndAfter(int64_t ms)
{
    // The delay is captured by value, because the function runs long after this call has returned.
    return [ms](TableWorld& w) {
        Dealt(w);
        w.Draw(5);
        if (ms > 0) w.Advance(ms);
    };
}
void Click(TableWorld& w, const char* name)
{
    Platform::Testing::Click(*w.Get<Platform::Ui::Button>(name));
}

// One moment of the table. Before brings the table up to it and its cues are thrown away; Moment's
// cues must equal Cues in both order and number, so an empty list asserts silence. Why names the
// test case, so it has to differ from row to row.
struct FeedbackRow
{
    const char* Why;
    std::function<void(TableWorld&)> Before;
    std::function<void(TableWorld&)> Moment;
    std::vector<std::string> Cues;
};

class DragonTigerFeedback : public ::testing::TestWithParam<FeedbackRow>
{
protected:
    // Declared in the fixture, so it outlives the world in the test body that plays through it,
    // and each row starts with a fresh recorder.
    RoundCards::Testing::FeedbackRecorder feedback;
};

TEST_P(DragonTigerFeedback, SoundsAndPulsesAsTheTableAsks)
{
    const FeedbackRow& row = GetParam();
    TableWorld world(feedback.Shared());
    row.Before(world);
    (void)feedback.Take();
    row.Moment(world);
    EXPECT_EQ(feedback.Take(), row.Cues);
}

// The timed rows stop 5 ms before a cue and then step 10 ms across it, counting from the draw. The
// Tiger card starts at 40 / 2 = 20 ms, so its row goes from 15 to 25. The Dragon card has turned
// at 40 + 10 = 50 ms, seen from 45 to 55, and the Tiger card at 20 + 40 + 10 = 70 ms, seen from 65
// to 75. The windows do not overlap, so no row picks up a neighbour's cue.
INSTANTIATE_TEST_SUITE_P(
    Table, DragonTigerFeedback,
    ::testing::Values(
        FeedbackRow{"a bet is sent",
                    OpenWithMoney,
                    [](TableWorld& w) { w.Tap("dragon"); },
                    {"light x1", "chip-place 1.00"}},
        FeedbackRow{"a preset of the rail sets the stake",
                    OpenWithMoney,
                    [](TableWorld& w) { Click(w, "stake-10"); },
                    {"light x1", "bet-tick 1.00"}},
        FeedbackRow{"minus at the board minimum still answers the tap",
                    [](TableWorld& w) {
                        // The stake is brought down to 10 here, where its own cues are discarded,
                        // so that minus has nothing left to take off.
                        OpenWithMoney(w);
                        Click(w, "stake-10");
                    },
                    [](TableWorld& w) { Click(w, "stake-minus"); },
                    {"light x1", "bet-tick 1.00"}},
        FeedbackRow{"bets lock and both cards leave the shoe, the shoe's own tick as each lands",
                    Staked,
                    [](TableWorld& w) {
                        w.Lock(5);
                        w.Advance(20);
                    },
                    {"shoe-draw 0.22", "bet-tick 0.22", "bet-tick 0.22"}},
        FeedbackRow{
            "the Dragon card starts to turn", Dealt, [](TableWorld& w) { w.Draw(5); }, {"card-snap 0.32"}},
        FeedbackRow{"the Tiger card starts to turn half a reveal later",
                    DrawnAndAfter(kRevealMs / 2 - 5),
                    [](TableWorld& w) { w.Advance(10); },
                    {"card-snap 0.32"}},
        FeedbackRow{"the Dragon card has turned",
                    DrawnAndAfter(kRevealMs + kFastMs - 5),
                    [](TableWorld& w) { w.Advance(10); },
                    {"light x1"}},
        FeedbackRow{"the Tiger card has turned",
                    DrawnAndAfter(kRevealMs / 2 + kRevealMs + kFastMs - 5),
                    [](TableWorld& w) { w.Advance(10); },
                    {"light x1"}},
        FeedbackRow{"the round is lost",
                    Staked,
                    [](TableWorld& w) { w.Settle(5, Bet("dragon", "0", "0")); },
                    {"bust-thump 0.45"}},
        FeedbackRow{"the round is won at 2x: the celebration of the middle tier",
                    Staked,
                    [](TableWorld& w) { w.Settle(5, Bet("dragon", "200", "2")); },
                    {"medium x1", "win-chime 0.70", "coin-shimmer 0.40"}},
        FeedbackRow{"half back on a tie is neither a win nor a loss",
                    Staked,
                    [](TableWorld& w) { w.Settle(5, Bet("dragon", "50", "0.5")); },
                    {}},
        FeedbackRow{"the side-bet drawer is toggled",
                    OpenWithMoney,
                    [](TableWorld& w) { Click(w, "sidebets-toggle"); },
                    {"light x1"}},
        FeedbackRow{"the guest button is pressed",
                    OpenWithMoney,
                    [](TableWorld& w) { Click(w, "guest-cta"); },
                    {"light x1"}}),
    TestNames::From(&FeedbackRow::Why));

} // namespace
} // namespace Casino::Games::DragonTiger
