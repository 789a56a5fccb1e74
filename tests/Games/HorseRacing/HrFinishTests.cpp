// The finish placed from the drawn order: the winner at 70, the second the margin's gap behind,
// every later horse another 6 back; places, lane marks and the drawn names.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

TEST(HrFinish, PositionsFollowTheMarginsGap)
{
    struct Case
    {
        const char* Margin;
        std::vector<double> Positions;
    };
    // 70, then 70 - gap, then 6 less each place.
    const Case cases[] = {
        {"one_length", {70, 61.3, 55.3, 49.3, 43.3, 37.3, 31.3, 25.3}},
        {"dead_heat_maybe", {70, 61.3, 55.3, 49.3, 43.3, 37.3, 31.3, 25.3}},
        {"three_plus", {70, 47, 41, 35, 29, 23, 17, 11}},
        {"nose", {70, 69.4, 63.4, 57.4, 51.4, 45.4, 39.4, 33.4}},
        {"short_head", {70, 68.9, 62.9, 56.9, 50.9, 44.9, 38.9, 32.9}},
        {"two_lengths", {70, 54.6, 48.6, 42.6, 36.6, 30.6, 24.6, 18.6}},
    };
    // Listed by place, so the first entry is the winner. The expected positions follow the same
    // order, not the lane numbers.
    const std::vector<int> order{3, 1, 8, 2, 5, 4, 7, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Margin);
        // A fresh screen for each margin, so no finish is measured on top of an earlier one.
        HrScreenTestWorld w;
        w.Mount();
        w.OpenRace(3);
        w.LockRace(3);
        w.DrawRace(3, OrderJson(order, c.Margin));
        // With "nose" runner 3 stands at 70, runner 1 at 70 - 0.6 = 69.4 and runner 8 at 63.4. The
        // tolerance absorbs the rounding of such sums.
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_NEAR(w.Screen->LanePosition(order[i]), c.Positions[i], 1e-9) << "place " << i + 1;
    }
}

// A margin that is missing, empty or unknown falls back to the gap of one length, 8.7. Names are
// matched exactly, so "Neck" gets 8.7 while "neck" gets 3.1.
TEST(HrFinish, GapsOfTheMarginTable)
{
    struct Case
    {
        std::optional<std::string> Margin;
        double Gap;
    };
    const Case cases[] = {
        {"nose", 0.6},       {"short_head", 1.1},   {"head", 2.1},      {"neck", 3.1}, {"half_length", 5.1},
        {"one_length", 8.7}, {"two_lengths", 15.4}, {"three_plus", 23}, {"Neck", 8.7}, {std::nullopt, 8.7},
        {"", 8.7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(HorseRacingScreen::MarginGapPercent(c.Margin), c.Gap) << c.Margin.value_or("(none)");
}

TEST(HrFinish, EachLaneGetsItsPlaceAndOneMark)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(3);
    w.LockRace(3);
    // The names run parallel to the order, not to the lanes: the first belongs to runner 6. An
    // empty or null name keeps the one on the card, so runner 2 stays Bijli and runner 1 stays
    // Rani Jaan.
    w.DrawRace(3, OrderJson({6, 2, 4, 1, 3, 5, 7, 8}, "neck",
                            R"(["Kajal","","Tara",null,"Mirza","Sultan","Neelam","Baadal II"])"));
    auto* track = w.Get<Platform::Ui::Element>("track");
    // Finds a lane by the number it shows, because its position among the track's children is not
    // something to rely on. Gives null when no lane matches.
    const auto lane = [&](int runner) {
        for (std::size_t i = 0; i < track->ChildCount(); ++i) {
            Platform::Ui::Element* each = track->ChildAt(i);
            if (each->ChildAt(0) != nullptr &&
                static_cast<Platform::Ui::Label*>(each->ChildAt(0))->Text() == std::to_string(runner))
                return each;
        }
        return static_cast<Platform::Ui::Element*>(nullptr);
    };
    struct Row
    {
        int Runner;
        const char* Place;
        const char* Mark;
        const char* Name;
    };
    // Only the second place is marked as placed; the third already counts as beaten.
    const Row rows[] = {
        {6, "1st", "is-won", "Kajal"},        {2, "2nd", "is-placed", "Bijli"},
        {4, "3rd", "is-beaten", "Tara"},      {1, "4th", "is-beaten", "Rani Jaan"},
        {8, "8th", "is-beaten", "Baadal II"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Runner);
        Platform::Ui::Element* l = lane(r.Runner);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(static_cast<Platform::Ui::Label*>(l->ChildAt(3))->Text(), r.Place);
        EXPECT_EQ(static_cast<Platform::Ui::Label*>(l->ChildAt(1))->Text(), r.Name);
        // Counting the marks catches a lane that carries two at once, which a check for the
        // expected one would miss.
        int marks = 0;
        for (const char* m : {"is-won", "is-placed", "is-beaten"})
            marks += l->HasClass(m) ? 1 : 0;
        EXPECT_EQ(marks, 1);
        EXPECT_TRUE(l->HasClass(r.Mark));
    }
    // The next opening puts every lane back at the gate, unmarked, card names restored.
    w.Advance(200);
    w.OpenRace(4);
    EXPECT_EQ(w.Screen->LaneOrder(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (const Row& r : rows) {
        Platform::Ui::Element* l = lane(r.Runner);
        EXPECT_FALSE(l->HasClass(r.Mark));
        EXPECT_EQ(static_cast<Platform::Ui::Label*>(l->ChildAt(3))->Text(), "");
        EXPECT_DOUBLE_EQ(w.Screen->LanePosition(r.Runner), HorseRacingScreen::GatePercent);
    }
    // Runner 8 raced under the drawn name "Baadal II", so this shows that a drawn name does not
    // leak into the next race.
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(lane(8)->ChildAt(1))->Text(), "Baadal");
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
