// The error line: each message stays its whole time (12 fast steps, 120 ms here); an older
// message's clearing never empties a newer one.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

TEST(HrErrorLine, ANewerMessageOutlivesTheOlderOnesClearing)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5, R"(,"minStake":"50")");
    w.TapRunner(2);
    ASSERT_EQ(w.Horse->Bets.size(), 1u);
    // A at 0: a stake below the race's minimum.
    for (int i = 0; i < 6; ++i)
        w.Press("stake-minus");
    w.TapRunner(2);
    const std::string a = w.Text("betline-error");
    ASSERT_FALSE(a.empty());
    // B at 6 fast steps: the first bet refused.
    w.Advance(6 * kFastMs);
    w.AckBet(0, false, 5, std::nullopt, "invalid_state", "");
    EXPECT_EQ(w.Text("betline-error"), "The gates closed before this reached us.");
    // A's time (12 steps) passes: B stays.
    w.Advance(6 * kFastMs + 5);
    EXPECT_EQ(w.Text("betline-error"), "The gates closed before this reached us.");
    // B's own time passes: cleared.
    w.Advance(6 * kFastMs);
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_EQ(w.SoundCount(Client::Feel::GameSound::Error), 2);
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
