// The Andar Bahar table's sounds and haptics, moment by moment, through a recording sound and
// haptics service: each row drives the table to just before a moment, then through it, and lists
// what was asked for in order ("clip volume" for a sound, "strength xpulses" for a haptic).

#include "Games/AndarBahar/AndarBaharScreen.h"

#include "AbTableKit.h"
#include "GameKit/RoundCards/FeedbackRecorder.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::AndarBahar {
namespace {

using Testing::Deal;
using Testing::TableWorld;

// The kit's timings with a slower deal, so that each card's landing and its flight's end fall in
// windows of their own: reveal 40, normal 20, fast 10, instant 20 ms.
constexpr const char* kFeedbackCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 20ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.pile-row { width: 360px; height: 70px; }
.pcard--sm { width: 44px; height: 61.6px; }
.ab__dealt { margin-right: 4px; flex-shrink: 0; }
)";
// These repeat the durations of kFeedbackCss as numbers. Change both together, or the Advance
// windows below miss their moments.
constexpr int64_t kRevealMs = 40;
constexpr int64_t kNormalMs = 20;
constexpr int64_t kFastMs = 10;
constexpr int64_t kInstantMs = 20;
// Card n lands this long after the draw.
constexpr int64_t LandsAt(int n)
{
    // Card 1 lands at 40 + 20 = 60 ms, card 6 at 160 and card 7 at 180. Landings are 20 ms apart,
    // so a window of 10 ms holds just one.
    return kRevealMs + kNormalMs + kInstantMs * (n - 1);
}

// Seven cards, the match on andar's fourth; the sixth falls in the second count range.
const std::string kSevenCards = Deal({3, 12, 9, 5, 13, 1, 7});

// Leaves round 5 open with 1000 to stake, so a tap is stopped neither by closed bets nor by the
// balance.
void OpenWithMoney(TableWorld& w)
{
    w.Open(5);
    w.SetBalance("1000");
}
// No Advance follows the draw here, so the waits in the rows count from the draw, as LandsAt does.
void StakedAndDrawn(TableWorld& w)
{
    OpenWithMoney(w);
    w.Tap("andar");
    w.Ack(0, true, 5);
    w.Lock(5);
    w.Draw(5, kSevenCards);
}
// Stops before the lock and the draw. With no deal running, a settlement is not held back and its
// cues come within the Settle call itself.
void Staked(TableWorld& w)
{
    OpenWithMoney(w);
    w.Tap("andar");
    w.Ack(0, true, 5);
}

struct FeedbackRow
{
    // Names the test as well, through TestNames.
    const char* Why;
    std::function<void(TableWorld&)> Before;
    std::function<void(TableWorld&)> Moment;
    // Compared whole and in order, so an extra cue fails the row and an empty list demands
    // silence.
    std::vector<std::string> Cues;
};

class AndarBaharFeedback : public ::testing::TestWithParam<FeedbackRow>
{
protected:
    // A fixture member outlives the world built in the test body, which plays through the service
    // it shares.
    RoundCards::Testing::FeedbackRecorder feedback;
};

TEST_P(AndarBaharFeedback, SoundsAndPulsesAsTheTableAsks)
{
    const FeedbackRow& row = GetParam();
    TableWorld world(kFeedbackCss, feedback.Shared());
    row.Before(world);
    (void)feedback.Take();
    // The Take above threw away what Before asked for, so the second Take returns the cues of the
    // moment alone.
    row.Moment(world);
    EXPECT_EQ(feedback.Take(), row.Cues);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AndarBaharFeedback,
    ::testing::Values(
        FeedbackRow{"a stake passes the checks and is sent",
                    OpenWithMoney,
                    [](TableWorld& w) { w.Tap("andar"); },
                    {"light x1", "chip-place 1.00"}},
        FeedbackRow{"a tap while bets are closed gives only the text",
                    [](TableWorld& w) { w.SetBalance("1000"); },
                    [](TableWorld& w) { w.Tap("andar"); },
                    {}},
        FeedbackRow{
            "a chip of the rail sets the stake",
            OpenWithMoney,
            [](TableWorld& w) { Platform::Testing::Click(*w.Get<Platform::Ui::Button>("stake-500")); },
            {"light x1", "bet-tick 1.00"}},
        FeedbackRow{
            "the rules toggle opens the context",
            OpenWithMoney,
            [](TableWorld& w) { Platform::Testing::Click(*w.Get<Platform::Ui::Button>("context-toggle")); },
            {"light x1"}},
        FeedbackRow{"the joker starts to turn as the round is drawn",
                    [](TableWorld& w) {
                        // The lock belongs to Before, which keeps its own cues out of the draw's
                        // list.
                        Staked(w);
                        w.Lock(5);
                    },
                    [](TableWorld& w) { w.Draw(5, kSevenCards); },
                    {"shoe-draw 0.56"}},
        FeedbackRow{"the joker has turned",
                    StakedAndDrawn,
                    [](TableWorld& w) { w.Advance(kRevealMs + kFastMs + 5); },
                    {"light x1"}},
        FeedbackRow{"the first card lands cold and its flight from the shoe ends",
                    [](TableWorld& w) {
                        // The window runs from 55 to 65 ms around the landing at 60. The joker's
                        // pulse has come by 55 and is discarded with Before; card 2 lands at 80,
                        // after the window.
                        StakedAndDrawn(w);
                        w.Advance(LandsAt(1) - 5);
                    },
                    [](TableWorld& w) { w.Advance(10); },
                    {"card-slide 0.28", "light x1", "bet-tick 0.22"}},
        FeedbackRow{"the sixth card lands in the second range: 0.28 x (1 + 0.55 x 0.2)",
                    [](TableWorld& w) {
                        // Runs from 155 to 165 ms. The heat of the second range is 0.2, so 0.28 x
                        // 1.11 = 0.3108, written as 0.31.
                        StakedAndDrawn(w);
                        w.Advance(LandsAt(6) - 5);
                    },
                    [](TableWorld& w) { w.Advance(10); },
                    {"card-slide 0.31", "light x1", "bet-tick 0.22"}},
        FeedbackRow{"the match lands",
                    [](TableWorld& w) {
                        // Runs from 175 to 185 ms. The winner is named a reveal time after the
                        // landing, at 220, so that moment stays outside.
                        StakedAndDrawn(w);
                        w.Advance(LandsAt(7) - 5);
                    },
                    [](TableWorld& w) { w.Advance(10); },
                    {"card-snap 0.56", "light x1", "bet-tick 0.22"}},
        FeedbackRow{"the round is lost",
                    Staked,
                    [](TableWorld& w) { w.Settle(5, "[" + TableWorld::Bet("andar", "100", "0") + "]"); },
                    {"bust-thump 0.45"}},
        FeedbackRow{"the round is won at 1.9x: the celebration of the middle tier",
                    Staked,
                    [](TableWorld& w) { w.Settle(5, "[" + TableWorld::Bet("andar", "100", "190") + "]"); },
                    {"medium x1", "win-chime 0.70", "coin-shimmer 0.40"}},
        FeedbackRow{"part back is neither a win nor a loss",
                    [](TableWorld& w) {
                        // Two stakes of 100 bring back 190: more than nothing but less than the
                        // 200 staked, so neither the win nor the loss cues may sound.
                        Staked(w);
                        w.Tap("bahar");
                        w.Ack(1, true, 5, "800");
                    },
                    [](TableWorld& w) {
                        w.Settle(5, "[" + TableWorld::Bet("andar", "100", "190") + "," +
                                        TableWorld::Bet("bahar", "100", "0") + "]");
                    },
                    {}}),
    TestNames::From(&FeedbackRow::Why));

} // namespace
} // namespace Casino::Games::AndarBahar
