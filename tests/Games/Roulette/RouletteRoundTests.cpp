// The single-zero roulette table's rounds on the manual clock over a hand-driven client: the
// countdown on the server's wall clock, the charge and a draw before and after its beat, a draw
// without a lock, two openings, the history of 24 with its score board and hot and cold numbers,
// the settlement banner, the book, and a draw that names no pocket.
#include "Games/Roulette/TableWorld.h"

#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Roulette/RouletteApronElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace Casino::Games::Roulette::TableTesting {
namespace {

using Platform::Decimal;

// GoogleTest builds a new fixture for each test, so every test starts with a freshly mounted
// screen, no open round and an empty history.
class RouletteRounds : public ::testing::Test
{
protected:
    void SetUp() override { w.Mount(); }

    // Gives the width rounded to a whole number without its unit, so 23.9 reads as "24". "none"
    // stands for a width that is unset or is not a length.
    std::string FillWidth()
    {
        const auto width =
            w.Get<Platform::Ui::Element>("countdown-fill")->Style().Get(Platform::Ui::PropertyId::Width);
        if (!width) return "none";
        const auto* length = std::get_if<Platform::Ui::Length>(&*width);
        return length != nullptr ? std::to_string(static_cast<int>(std::lround(length->Value))) : "none";
    }

    TableWorld w;
};

TEST_F(RouletteRounds, TheCountdownFollowsTheServersClockToTheLock)
{
    EXPECT_TRUE(w.Has("countdown-fill", "is-locked")) << "idle before the first record";
    EXPECT_EQ(w.Text("slip-action-label"), "NO MORE BETS");
    w.Open(1);
    struct Row
    {
        int64_t AdvanceMs;
        std::string Width;
        bool Closing;
        std::string Label;
    };
    // The advances add up to 0, 5000, 7600, 10000 and 13000 ms of a ten-second window. At 7600 ms
    // 2.4 s remain: the fill is 24 and the label rounds up to 3s. Once time has run out the label
    // stays at 1s.
    const Row rows[] = {
        {0, "100", false, "10s"}, {5000, "50", false, "5s"}, {2600, "24", true, "3s"},
        {2400, "0", true, "1s"},  {3000, "0", true, "1s"},
    };
    for (const Row& row : rows) {
        w.Advance(row.AdvanceMs);
        // Moving the clock is not enough by itself; the test calls the tick that redraws the fill
        // and the label.
        w.Screen->TickCountdown();
        EXPECT_EQ(FillWidth(), row.Width) << row.Label;
        EXPECT_EQ(w.Has("countdown-fill", "is-closing"), row.Closing) << row.Width;
        EXPECT_EQ(w.Text("countdown-label"), row.Label);
        // Running out of time does not lock the table. Even 3 s past the end the fill is at 0 but
        // not locked, because that state waits for the lock record.
        EXPECT_FALSE(w.Has("countdown-fill", "is-locked"));
    }
    // The server's clock ahead of the record's receipt counts from the server's time, not from ours.
    w.Open(2);
    // Only the client's wall clock moves here, without advancing the world, and the fill still
    // drops to 24 as it did after 7600 ms above.
    w.Fake->WallMs += 7600;
    w.Screen->TickCountdown();
    EXPECT_EQ(FillWidth(), "24");
    // The lock arrives with 2.4 s left and overrides the countdown: the fill goes to 0 and the
    // label is emptied at once.
    w.Lock(2);
    w.Screen->TickCountdown();
    EXPECT_EQ(FillWidth(), "0");
    EXPECT_TRUE(w.Has("countdown-fill", "is-locked"));
    EXPECT_EQ(w.Text("countdown-label"), "");
}

TEST_F(RouletteRounds, ADrawIsLandedOnlyOnceTheChargeBeatHasElapsed)
{
    // WaitBeforeDraw is the time in milliseconds between lock and draw. It is used only when Lock
    // is true, so the last row draws straight after the opening.
    struct Row
    {
        const char* Why;
        bool Lock;
        int64_t WaitBeforeDraw;
    };
    const Row rows[] = {
        {"a draw inside the beat waits for it", true, 5},
        {"a draw after the beat lands at once", true, 200},
        {"a draw without a lock starts the charge itself", false, 0},
    };
    int64_t round = 1;
    for (const Row& row : rows) {
        w.Open(round);
        EXPECT_EQ(w.Text("phase-caption"), "PLACE YOUR BETS");
        if (row.Lock) {
            w.Lock(round);
            EXPECT_TRUE(w.Screen->Charging()) << row.Why;
            EXPECT_TRUE(w.Screen->Spin()->IsSpinning()) << row.Why;
            EXPECT_TRUE(w.Screen->Apron()->Orbiting()) << row.Why;
            EXPECT_EQ(w.Text("phase-caption"), "NO MORE BETS");
            // From the second round on, the previous 17 has to give way to the dash as soon as the
            // charge begins.
            EXPECT_EQ(w.Text("drawn-number"), "\u2014");
            EXPECT_TRUE(w.Has("drawn", "is-charging"));
            EXPECT_TRUE(w.Has("roulette-root", "is-resolving"));
            w.Advance(row.WaitBeforeDraw);
        }
        w.Draw(round, 17);
        // The waits are 5, 200 and 0 ms, so only the second row is landing right after its draw.
        // The row without a lock begins its charge with the draw and therefore still has the whole
        // beat ahead.
        const bool beatPassed = row.WaitBeforeDraw >= 40;
        EXPECT_EQ(w.Screen->Spin()->IsLanding(), beatPassed) << row.Why;
        // Each finished round adds one entry, so before this round's landing ends the history
        // holds round - 1 entries: 0, 1 and 2 over the three rows.
        EXPECT_TRUE(w.Screen->Trend().empty() ||
                    w.Screen->Trend().size() == static_cast<std::size_t>(round - 1))
            << "nothing revealed before the landing ends";
        // Runs the rest of the beat and the landing. The number, the colour word, the winning cell
        // and the history entry are expected only after this.
        w.Settle();
        EXPECT_FALSE(w.Screen->Charging()) << row.Why;
        EXPECT_EQ(w.Text("drawn-number"), "17") << row.Why;
        EXPECT_EQ(w.Text("drawn-word"), "BLACK");
        EXPECT_EQ(w.Text("phase-caption"), "17 BLACK");
        EXPECT_TRUE(w.Has("drawn", "rl__drawn--black"));
        EXPECT_TRUE(w.Cell(17)->HasClass("is-winner"));
        // Cell 18 stands in for the pockets that did not win.
        EXPECT_TRUE(w.Cell(18)->HasClass("is-dimmed"));
        EXPECT_FALSE(w.Screen->Apron()->Orbiting());
        EXPECT_TRUE(w.Screen->Apron()->BallVisible());
        EXPECT_EQ(w.Screen->Trend().size(), static_cast<std::size_t>(round))
            << "each draw enters the history once";
        w.SettleRound(round, 17);
        EXPECT_EQ(w.Text("slip-action-label"), "ROUND SETTLED");
        // Each row needs a new round number, since opening a round already open does not begin it
        // again.
        ++round;
    }
}

TEST_F(RouletteRounds, ALandingStillRunningWhenTheNextRoundOpensEndsBeforeIt)
{
    w.Open(1);
    w.Lock(1);
    // Waiting 100 ms takes the table past the charge beat, so the draw of 26 is landing
    // immediately and the next opening really interrupts it.
    w.Advance(100);
    w.Draw(1, 26);
    ASSERT_TRUE(w.Screen->Spin()->IsLanding());
    w.Open(2);
    EXPECT_FALSE(w.Screen->Spin()->IsLanding()) << "the wheel stands on the pocket";
    EXPECT_FALSE(w.Screen->Spin()->IsSpinning());
    // The interrupted draw is not lost: 26 enters the history before round 2 takes over the
    // display.
    ASSERT_EQ(w.Screen->Trend().size(), 1U) << "the draw is revealed once, before the round";
    EXPECT_EQ(w.Text("drawn-word"), "LAST BLACK");
    EXPECT_EQ(w.Text("phase-caption"), "PLACE YOUR BETS");
    // Lets whatever the cut landing left scheduled run out. If its end still fired, 26 would be
    // entered twice and marked as the winner over a round that is open for bets.
    w.Settle();
    EXPECT_EQ(w.Screen->Trend().size(), 1U) << "the cut landing never reveals again";
    EXPECT_FALSE(w.Cell(26)->HasClass("is-winner")) << "no winner marked over the open round";
    EXPECT_EQ(w.Text("phase-caption"), "PLACE YOUR BETS");
    EXPECT_EQ(w.Screen->LastNumber(), 26);
}

TEST_F(RouletteRounds, TwoOpeningsBeginOneRoundAndTheLastResultRests)
{
    w.Spin(1, 32);
    w.Open(2);
    // The opening keeps the last result on show but marks it as recalled and takes the winner mark
    // off its cell.
    EXPECT_EQ(w.Text("drawn-number"), "32");
    EXPECT_EQ(w.Text("drawn-word"), "LAST RED");
    EXPECT_TRUE(w.Has("drawn", "is-recalled"));
    EXPECT_FALSE(w.Cell(32)->HasClass("is-winner"));
    w.TapCell(5);
    ASSERT_EQ(w.Screen->Bets().Tray().size(), 1U);
    // The same round number arrives again. Treating it as a new round would clear the tray and
    // lose the bet on 5 that the player has not sent yet.
    w.Open(2);
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 1U) << "a repeated opening keeps the tray";
    EXPECT_TRUE(w.Has("roulette-root", "is-betting"));
}

TEST_F(RouletteRounds, TheHistoryKeeps24AndTheScoresAndMarksCountOnlyThose)
{
    // 25 results: the first (a zero) drops out.
    std::vector<int32_t> draws{0};
    // Twelve 1s and twelve 2s alternate after the zero, ending on a 2. Every score below follows
    // from that: 1 is red, odd and in the first column, 2 is black and in the second, and both are
    // low and in the first dozen.
    for (int i = 0; i < 24; ++i)
        draws.push_back(i % 2 == 0 ? 1 : 2);
    int64_t round = 1;
    for (const int32_t n : draws)
        w.Spin(round++, n);
    ASSERT_EQ(w.Screen->Trend().size(), 24U);
    EXPECT_EQ(w.Get<Platform::Ui::Element>("history")->ChildCount(), 24U);
    // A zero still counted here would mean that the scores run over all draws and not over the 24
    // kept.
    EXPECT_EQ(w.Text("score-zero"), "0") << "the oldest zero left with the 25th";
    EXPECT_EQ(w.Text("score-red"), "12");
    EXPECT_EQ(w.Text("score-black"), "12");
    EXPECT_EQ(w.Text("score-odd"), "12");
    EXPECT_EQ(w.Text("score-low"), "24");
    EXPECT_EQ(w.Text("score-high"), "0");
    EXPECT_EQ(w.Text("score-d0"), "24");
    EXPECT_EQ(w.Text("score-c0"), "12");
    EXPECT_EQ(w.Text("score-c1"), "12");
    EXPECT_EQ(w.Text("score-c2"), "0");
    auto* newest = w.Get<Platform::Ui::Element>("history")->ChildAt(0);
    EXPECT_TRUE(newest->HasClass("rl__history-item--black")) << "2 is black and newest first";
}

TEST_F(RouletteRounds, HotAndColdRankByCountThenTheSmallerNumber)
{
    int64_t round = 1;
    // 3 is drawn twice, 7 and 1 once each. Hot lists 3, then 1 before 7 because the smaller number
    // wins the tie.
    for (const int32_t n : {3, 3, 7, 1})
        w.Spin(round++, n);
    // Joins the label texts with a space after each one, which is why the expected strings end in
    // a space. Every child of the named element must be a label for the cast to hold.
    const auto texts = [&](const char* name) {
        std::string all;
        for (const auto& child : w.Get<Platform::Ui::Element>(name)->Children())
            all += static_cast<Platform::Ui::Label&>(*child).Text() + " ";
        return all;
    };
    EXPECT_EQ(texts("hot"), "3 1 7 ");
    // Cold reads the same ranking from its other end, so the tied pair comes out as 7, 1. Pockets
    // that were not drawn, such as 0, appear in neither list.
    EXPECT_EQ(texts("cold"), "7 1 3 ");
    EXPECT_TRUE(w.Get<Platform::Ui::Element>("hot")->ChildAt(0)->HasClass("rl__mark"));
}

TEST_F(RouletteRounds, TheSettlementShowsItsVerdictWhateverTheWheelIsDoing)
{
    struct Row
    {
        const char* Staked;
        const char* Returned;
        std::string Glyph;
        std::string Label;
        std::string Class;
        std::string Mult;
    };
    // The multiplier is the return divided by the stake: 10 / 10 is 1.00, 0 / 10 is 0.00 and 36 /
    // 10 is 3.60. A return equal to the stake is a push, not a win.
    const Row rows[] = {
        {"10.0000", "10.0000", "=", "BACK 10", "verdict--push", "1.00"},
        {"10.0000", "0.0000", "\u2212", "NO WIN", "verdict--lost", "0.00"},
        {"10.0000", "36.0000", "+", "PAID 36", "verdict--won", "3.60"},
    };
    int64_t round = 1;
    for (const Row& row : rows) {
        w.Open(round);
        // From the second row on, these two checks also show that an opening clears the previous
        // round's banner and multiplier.
        EXPECT_FALSE(w.Has("banner", "is-shown"));
        EXPECT_TRUE(w.Has("mult", "is-idle"));
        w.TapCell(5);
        w.Press("slip-action");
        // The bet has to be accepted in this round, because a settlement for bets the table did
        // not place shows no verdict.
        w.Fake->Answer(1, "990.0000");
        w.Lock(round);
        w.Draw(round, 5);
        // No time passes between lock, draw and payment, so the wheel is still busy when the
        // settlement arrives, and the verdict must not wait for it.
        w.Pay(round, 5, row.Staked, row.Returned, "990.0000");
        EXPECT_TRUE(w.Has("banner", "is-shown")) << "before the landing ends";
        EXPECT_TRUE(w.Has("head", "is-settled"));
        EXPECT_EQ(w.Text("verdict-glyph"), row.Glyph);
        EXPECT_EQ(w.Text("verdict-label"), row.Label);
        EXPECT_TRUE(w.Has("verdict", row.Class));
        EXPECT_TRUE(w.Has("verdict", "is-shown"));
        EXPECT_EQ(w.Text("mult-value"), row.Mult);
        EXPECT_FALSE(w.Has("mult", "is-idle"));
        EXPECT_EQ(w.Text("balance-amount"), "990.00");
        w.Settle();
        ++round;
    }
    // Nothing staked: only the balance moves.
    w.Open(round);
    w.Pay(round, 5, "0.0000", "0.0000", "975.0000");
    EXPECT_FALSE(w.Has("banner", "is-shown"));
    EXPECT_EQ(w.Text("balance-amount"), "975.00");
    // Bets this table never placed (another device's) settle the balance without a verdict.
    ++round;
    w.Open(round);
    // The payload has a stake and a winning return, as in the last row of the table above; only
    // the missing press and answer in this round keep the banner hidden.
    w.Pay(round, 5, "10.0000", "360.0000", "1325.0000");
    EXPECT_FALSE(w.Has("banner", "is-shown"));
    EXPECT_EQ(w.Text("balance-amount"), "1325.00");
}

TEST_F(RouletteRounds, TheBookCountsTheRoundsBetsAndNamesEveryPlayer)
{
    EXPECT_EQ(w.Text("book-count"), "NO BETS YET");
    struct Row
    {
        int32_t Count;
        std::string Text;
    };
    // The caption depends on BetCount alone: a count of 0 says there are no bets although two rows
    // are sent. One bet takes the singular.
    for (const Row& row :
         {Row{0, "NO BETS YET"}, Row{1, "1 BET THIS ROUND"}, Row{12, "12 BETS THIS ROUND"}}) {
        RouletteBook book;
        book.BetCount = row.Count;
        book.Bets = {{"Meera", "250.0000"}, {"", "12.5000"}};
        w.Fake->Book.Raise(book);
        EXPECT_EQ(w.Text("book-count"), row.Text);
    }
    auto* rows = w.Get<Platform::Ui::Element>("book-rows");
    // Three raises of two bets each leave two rows, so each book replaces the rows and does not
    // add to them.
    ASSERT_EQ(rows->ChildCount(), 2U);
    // An empty display name is shown as "player". Stakes lose a zero fraction, 250.0000 to 250,
    // but otherwise keep two decimals, 12.5000 to 12.50.
    EXPECT_EQ(static_cast<Platform::Ui::Label&>(*rows->ChildAt(1)->ChildAt(0)).Text(), "player");
    EXPECT_EQ(static_cast<Platform::Ui::Label&>(*rows->ChildAt(1)->ChildAt(1)).Text(), "12.50");
    EXPECT_EQ(static_cast<Platform::Ui::Label&>(*rows->ChildAt(0)->ChildAt(1)).Text(), "250");
}

// This test does without the fixture because demo play must be set on the context before the
// screen is mounted, and the fixture mounts during its setup.
TEST(RouletteDemoBook, DemoPlayShowsTheCountButNoRows)
{
    TableWorld w;
    w.Context.Demo = std::make_shared<HandDemo>();
    w.Mount(nullptr);
    RouletteBook book;
    book.BetCount = 3;
    book.Bets = {{"Meera", "250.0000"}};
    w.Fake->Book.Raise(book);
    EXPECT_EQ(w.Text("book-count"), "3 BETS THIS ROUND");
    EXPECT_EQ(w.Get<Platform::Ui::Element>("book-rows")->ChildCount(), 0U);
}

TEST_F(RouletteRounds, ADrawThatNamesNoPocketIsShownAsNone)
{
    w.Spin(1, 9);
    w.Open(2);
    w.Lock(2);
    // After 100 ms a real pocket would be landing at once, so the still wheel below comes from the
    // -1 and not from an unfinished charge.
    w.Advance(100);
    w.Draw(2, -1);
    EXPECT_FALSE(w.Screen->Spin()->IsSpinning()) << "revealed without animation";
    EXPECT_FALSE(w.Screen->Spin()->IsLanding());
    w.Settle();
    EXPECT_EQ(w.Text("drawn-number"), "\u2014");
    EXPECT_EQ(w.Text("drawn-word"), "");
    EXPECT_FALSE(w.Screen->Charging());
    ASSERT_EQ(w.Screen->Trend().size(), 1U) << "never enters the history";
    EXPECT_EQ(w.Get<Platform::Ui::Element>("history")->ChildCount(), 1U);
    EXPECT_EQ(w.Text("score-black"), "0");
    EXPECT_EQ(w.Text("score-red"), "1") << "9 is red and the only count";
    // Neither the zero, the previous winner nor the highest pocket is marked or dimmed, since
    // without a winner there is nothing to set the others apart from.
    for (const int32_t n : {0, 9, 36}) {
        EXPECT_FALSE(w.Cell(n)->HasClass("is-winner")) << n;
        EXPECT_FALSE(w.Cell(n)->HasClass("is-dimmed")) << n;
    }
    EXPECT_EQ(w.Screen->LastNumber(), 9) << "the last result stays the last pocket";
    w.Open(3);
    // The next opening recalls 9, the last real pocket, in place of the dash left by the draw
    // without one.
    EXPECT_EQ(w.Text("drawn-number"), "9");
}

TEST_F(RouletteRounds, ADrawOrSettlementOfARoundNeverSeenMovesNothing)
{
    w.Open(5);
    w.TapCell(7);
    w.Press("slip-action");
    w.Fake->Answer(1, "900.0000");
    // The bet on 7 has been accepted and has left the tray, so the single entry checked later is
    // this tap on 8, not yet sent.
    w.TapCell(8);
    struct Row
    {
        const char* Why;
        RoundState State;
    };
    for (const Row& row : {Row{"a draw", RoundState::Drawn}, Row{"a settlement", RoundState::Settled}}) {
        RouletteRound record = w.Record(row.State, 999999, 17);
        // A balance unlike the shown 900 is put on the foreign record, to prove that an ignored
        // record does not change the balance either.
        record.Balance = "3333.0000";
        w.Send(record);
        EXPECT_EQ(w.Screen->State(), RoundState::Open) << row.Why;
        EXPECT_FALSE(w.Screen->Charging()) << row.Why;
        EXPECT_EQ(w.Text("balance-amount"), "900.00") << row.Why;
    }
    w.Pay(999999, 17, "100.0000", "2500.0000", "3333.0000");
    EXPECT_FALSE(w.Has("banner", "is-shown")) << "no win of a bet never placed";
    EXPECT_EQ(w.Text("balance-amount"), "900.00");
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 1U) << "the round's tray stays";
    // The round's own draw and settlement still show, and a new round still opens.
    w.Lock(5);
    w.Draw(5, 17);
    w.Settle();
    // The accepted bet on 7 belongs to round 5, so this settlement does bring up a verdict: 100
    // staked and nothing returned.
    w.Pay(5, 17, "100.0000", "0.0000", "900.0000");
    EXPECT_TRUE(w.Has("banner", "is-shown"));
    EXPECT_EQ(w.Text("verdict-label"), "NO WIN");
    w.Open(6);
    EXPECT_EQ(w.Screen->State(), RoundState::Open);
}

TEST_F(RouletteRounds, ARecordWithAnErrorOnlyShowsItsText)
{
    w.Open(1);
    RouletteRound record = w.Record(RoundState::Locked, 1);
    // The record also says Locked. The error has to win over that state, otherwise the table would
    // lock and start charging on a record that only reports a problem.
    record.Error = "game_unavailable";
    w.Send(record);
    EXPECT_EQ(w.Text("slip-error"), "This table is not available right now.");
    EXPECT_EQ(w.Screen->State(), RoundState::Open);
    EXPECT_FALSE(w.Screen->Charging());
}

TEST_F(RouletteRounds, LeavingStopsTheWheelAndLetsTheClientGo)
{
    w.Open(1);
    w.Lock(1);
    ASSERT_TRUE(w.Screen->Spin()->IsSpinning());
    // The table is destroyed while its wheel is spinning. The raise and the settle afterwards have
    // no checks of their own; they would reach into the destroyed screen if a handler or a timer
    // had survived it.
    w.Screen.reset();
    EXPECT_EQ(w.Fake->Unsubscribes, 1);
    EXPECT_FALSE(w.Fake->Round) << "no callback reaches the gone table";
    RouletteBook book;
    book.BetCount = 2;
    w.Fake->Book.Raise(book);
    w.Settle();
}

} // namespace
} // namespace Casino::Games::Roulette::TableTesting
