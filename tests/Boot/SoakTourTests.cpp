// The soak bench's tour text: what it walks, and every malformed text refused whole, so a typo
// in a half-hour run is told at once instead of walking a shorter tour.
#include "Boot/SoakTour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Boot {
namespace {

TEST(SoakTour, ReadsPlacesTapsAndSeconds)
{
    const auto steps = SoakTour::Parse("lobby:60,dragon_tiger@bet-dragon:90,andar_bahar:5");
    ASSERT_TRUE(steps.has_value());
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[0].Place, "lobby");
    EXPECT_EQ((*steps)[0].Tap, "");
    EXPECT_EQ((*steps)[0].Ms, 60000);
    EXPECT_EQ((*steps)[1].Place, "dragon_tiger");
    EXPECT_EQ((*steps)[1].Tap, "bet-dragon");
    EXPECT_EQ((*steps)[1].Ms, 90000);
    EXPECT_EQ((*steps)[2].Place, "andar_bahar");
    EXPECT_EQ((*steps)[2].Ms, 5000);
}

TEST(SoakTour, RefusesAMalformedTourWhole)
{
    const std::vector<std::string> bad = {
        "",                       // nothing to walk
        "lobby",                  // no seconds
        "lobby:",                 // empty seconds
        "lobby:0",                // a step that never lasts
        "lobby:-5",               // negative
        "lobby:1.5",              // whole seconds only
        "lobby:60,",              // a trailing empty step
        ":60",                    // no place
        "dragon_tiger@:60",       // a tap without a name
        "lobby@bet-dragon:60",    // nothing to press in the lobby
        "lobby:60,andar_bahar:x", // one bad step spoils the tour
    };
    for (const std::string& text : bad)
        EXPECT_FALSE(SoakTour::Parse(text).has_value()) << '"' << text << '"';
}

} // namespace
} // namespace Casino::Boot
