#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::DogRacing {
namespace {

using Client::Feel::GameSound;
using Testing::DrScreenTestWorld;
using Testing::kFastMs;

// Each message stays 12 fast steps from its own showing: an older message's clearing never
// empties a newer one early.
TEST(DrErrorLine, ANewerMessageKeepsItsWholeTime)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(1);
    w.LockRace(1);
    w.TapRunner(1); // A: "Betting is closed on this race." at 0
    w.Advance(6 * kFastMs);
    w.OpenRace(2);
    w.PushBalance("10.0000");
    w.TapRunner(1); // B: "Not enough balance for this bet." at 6 steps
    EXPECT_EQ(w.SoundCount(GameSound::Error, 0.22f), 2);
    w.Advance(6 * kFastMs + 5);
    // Past A's twelve steps: B is still up.
    EXPECT_EQ(w.Text("betline-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(w.Has("betline-error", "is-shown"));
    w.Advance(6 * kFastMs);
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_FALSE(w.Has("betline-error", "is-shown"));
}

} // namespace
} // namespace Casino::Games::DogRacing
