// An answer that arrives after the next race opened belongs to the race it was sent in: only the
// balance moves; the new race's total, card and slip stay as they are.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

TEST(HrAckAcrossRaces, ALateAnswerMovesOnlyTheBalance)
{
    struct Case
    {
        const char* Name;
        // The round the acceptance names (0: none, the one it was sent in stands).
        int64_t AckRound;
    };
    const Case cases[] = {{"names its race", 7}, {"names none", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.MountWithBalance("1000");
        w.OpenRace(7);
        w.TapRunner(3);
        ASSERT_EQ(w.Horse->Bets.size(), 1u);
        w.OpenRace(8);
        w.AckBet(0, true, c.AckRound, "900");
        EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal(900)));
        EXPECT_TRUE(w.Screen->RoundTotal().IsZero());
        EXPECT_EQ(w.Text("betline-total"), "No bets on this race");
        EXPECT_EQ(w.SlipRows(), 0u);
    }
}

TEST(HrAckAcrossRaces, AnAnswerForTheRaceShownIsBooked)
{
    HrScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenRace(7);
    w.TapRunner(3);
    w.AckBet(0, true, 7, "900");
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("100"));
    EXPECT_EQ(w.SlipRows(), 1u);
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-staked"));
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
