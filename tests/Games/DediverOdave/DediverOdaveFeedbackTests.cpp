// The Dediver Odave table's sounds and haptics, moment by moment, through a recording sound and
// haptics service: each row drives the table to just before a moment, then through it, and lists
// what was asked for in order ("clip volume" for a sound, "strength xpulses" for a haptic).

#include "Games/DediverOdave/DediverOdaveScreen.h"

#include "DediverOdaveTestKit.h"
#include "GameKit/RoundCards/FeedbackRecorder.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::DediverOdave {
namespace {

using Testing::OverWorld;

// The kit's timings: reveal 40, normal 20, fast 10 ms.
constexpr int64_t kRevealMs = 40;
constexpr int64_t kNormalMs = 20;
// The tables below add these up to find a cue's moment, so they have to agree with the kit's own
// timings.
constexpr int64_t kFastMs = 10;

// The common start for a bet: an open over and a balance that covers the stake, so a tap passes
// the local checks.
void OpenWithMoney(OverWorld& w)
{
    w.Open(5);
    w.SetBalance("1000");
}
void Staked(OverWorld& w)
{
    OpenWithMoney(w);
    w.Tap("batter");
    // Answers the first bet sent, index 0, as accepted, so the over has a real stake to win or
    // lose.
    w.Ack(0, true, 5);
}
// Bowled and drawn with this result, then ms later.
std::function<void(OverWorld&)> DrawnAndAfter(const char* result, int64_t ms)
{
    // The result pointer is kept, not its text, so callers pass string literals, which outlive the
    // row. The 40 ms before the draw let the run-up beat, and an ms of 0 stops right at the draw.
    return [result, ms](OverWorld& w) {
        Staked(w);
        w.Lock(5);
        w.Advance(40);
        w.Draw(5, result);
        if (ms > 0) w.Advance(ms);
    };
}
// No cards are drawn in the rows that use this, so no reveal holds the settlement back and its
// cues come at once, without the clock moving.
std::function<void(OverWorld&)> SettledAt(const char* payout, const char* multiplier)
{
    return [payout, multiplier](OverWorld& w) {
        w.Settle(5, "[" + OverWorld::Bet("batter", "100", payout, multiplier) + "]");
    };
}

// Before brings the table to the edge of the moment and its cues are thrown away; only what Moment
// asks for is compared with Cues, in order and in full. An empty list therefore demands silence.
struct FeedbackRow
{
    const char* Why;
    std::function<void(OverWorld&)> Before;
    std::function<void(OverWorld&)> Moment;
    std::vector<std::string> Cues;
};

class DediverOdaveFeedback : public ::testing::TestWithParam<FeedbackRow>
{
protected:
    // A member of the fixture, so it outlives the world in the test body that reports to it.
    RoundCards::Testing::FeedbackRecorder feedback;
};

TEST_P(DediverOdaveFeedback, SoundsAndPulsesAsTheTableAsks)
{
    const FeedbackRow& row = GetParam();
    OverWorld world(feedback.Shared());
    row.Before(world);
    (void)feedback.Take();
    row.Moment(world);
    EXPECT_EQ(feedback.Take(), row.Cues);
}

// Rows about a timed cue stop 5 ms short of it and then run 10 ms across it. The second card
// starts at 40 / 2 = 20 ms, so its row goes from 15 to 25. The first card has turned at 40 + 10 =
// 50 ms, and the verdict falls at 40 + 20 + 20 = 80 ms, crossed from 75 to 85. A window wide
// enough to reach a neighbouring cue would break the exact lists.
INSTANTIATE_TEST_SUITE_P(
    Table, DediverOdaveFeedback,
    ::testing::Values(
        FeedbackRow{"a bet passes the checks and is sent",
                    OpenWithMoney,
                    [](OverWorld& w) { w.Tap("batter"); },
                    {"chip-place 0.30", "light x1"}},
        FeedbackRow{"a step of the rail sets the stake",
                    OpenWithMoney,
                    [](OverWorld& w) { w.Press("stake-plus"); },
                    {"button 0.30", "light x1"}},
        FeedbackRow{"the side-bet drawer opens",
                    OpenWithMoney,
                    [](OverWorld& w) { w.Press("more-bets"); },
                    {"button 0.30", "light x1"}},
        FeedbackRow{"the guest button is pressed",
                    OpenWithMoney,
                    [](OverWorld& w) { w.Press("guest-cta"); },
                    {"light x1"}},
        FeedbackRow{"the bowler's run-up beats once a normal time",
                    Staked,
                    [](OverWorld& w) {
                        w.Lock(5);
                        // One normal time plus a step covers two beats: the one on the first
                        // update after the lock and the one 20 ms later.
                        w.Advance(kNormalMs + 5);
                    },
                    {"chip-place 0.14", "chip-place 0.14"}},
        FeedbackRow{"the batter's card starts to turn and the run-up ends",
                    [](OverWorld& w) {
                        Staked(w);
                        w.Lock(5);
                        w.Advance(40);
                    },
                    [](OverWorld& w) {
                        w.Draw(5, "batter");
                        // A third beat would fall due about now, 45 ms after the lock. Its sound
                        // is not in the list, so the row also shows that the draw ended the
                        // run-up.
                        w.Advance(5);
                    },
                    {"card-snap 0.32"}},
        FeedbackRow{"the bowler's card starts to turn half a reveal later",
                    DrawnAndAfter("batter", kRevealMs / 2 - 5),
                    [](OverWorld& w) { w.Advance(10); },
                    {"card-snap 0.32"}},
        FeedbackRow{"the batter's card has turned",
                    DrawnAndAfter("batter", kRevealMs + kFastMs - 5),
                    [](OverWorld& w) { w.Advance(10); },
                    {"light x1"}},
        FeedbackRow{"a six is called without a sound",
                    DrawnAndAfter("batter", kRevealMs + kRevealMs / 2 + kNormalMs - 5),
                    [](OverWorld& w) { w.Advance(10); },
                    {}},
        FeedbackRow{"a wicket is called with the stumps' clatter",
                    DrawnAndAfter("bowler", kRevealMs + kRevealMs / 2 + kNormalMs - 5),
                    [](OverWorld& w) { w.Advance(10); },
                    {"dice-knock 0.45"}},
        FeedbackRow{"the over is lost", Staked, SettledAt("0", "0"), {"bust-thump 0.25"}},
        FeedbackRow{"the over is won at 2x: the celebration of the middle tier",
                    Staked,
                    SettledAt("200", "2.0000"),
                    {"medium x1", "win-chime 0.70", "coin-shimmer 0.40"}},
        FeedbackRow{"the over is won at 5x: the high tier's celebration and the table's own shower",
                    Staked,
                    SettledAt("500", "5.0000"),
                    {"heavy x2", "win-chime 0.90", "coin-shower 0.65", "coin-shower 0.55"}},
        FeedbackRow{"half back is neither a win nor a loss", Staked, SettledAt("50", "0.5000"), {}}),
    TestNames::From(&FeedbackRow::Why));

} // namespace
} // namespace Casino::Games::DediverOdave
