/*
 * Lands and hides a StampElement and checks its texts, its register class and the timing of
 * is-landed. Land takes is-landed off at once and the next update puts it back, which lets the
 * landing replay even when nothing else changed. Hide takes the class off and also cancels a
 * landing still waiting for its update.
 */
#include "Feel/Depth/StampElement.h"
#include "DepthTestKit.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

class StampElementTest : public DepthTest::DepthFixture
{
protected:
    StampElementTest() { _stamp = Add<StampElement>(Root()); }
    std::shared_ptr<StampElement> _stamp;
};

TEST_F(StampElementTest, HoldsWordThenValueAndIgnoresThePointer)
{
    ASSERT_EQ(_stamp->ChildCount(), 2u);
    EXPECT_TRUE(_stamp->ChildAt(0)->HasClass("stamp__word"));
    EXPECT_TRUE(_stamp->ChildAt(1)->HasClass("stamp__value"));
    EXPECT_TRUE(_stamp->HasClass("stamp"));
    EXPECT_EQ(_stamp->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(_stamp->Word().Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST_F(StampElementTest, LandSetsTextsAndRegisterAndReAddsLandedOnTheNextUpdate)
{
    struct Step
    {
        const char* word;
        const char* value;
        const char* reg;
        bool win;
    };
    const Step steps[] = {
        {"WIN", "x3.20", "stamp--win", true},
        {"WIN", "x5.00", "stamp--win", true}, // same register twice: one class, landing replays
        {"BUST", "x1.00", "stamp--loss", false},
    };
    // The steps share one stamp on purpose: BUST after WIN shows that the new register replaces
    // the old class instead of joining it.
    for (const Step& s : steps) {
        _stamp->Land(s.word, s.value, s.reg);
        EXPECT_FALSE(_stamp->HasClass("is-landed")) << "out at once";
        EXPECT_EQ(_stamp->Word().Text(), s.word);
        EXPECT_EQ(_stamp->Value().Text(), s.value);
        EXPECT_EQ(_stamp->HasClass("stamp--win"), s.win);
        EXPECT_EQ(_stamp->HasClass("stamp--loss"), !s.win);
        Update();
        EXPECT_TRUE(_stamp->HasClass("is-landed")) << "back on the next tick";
        // HasClass could not tell one entry from two, so the list is counted to catch a class
        // added again on each landing.
        int landed = 0;
        for (const auto& c : _stamp->Classes())
            landed += c == "is-landed" ? 1 : 0;
        EXPECT_EQ(landed, 1);
    }
}

TEST_F(StampElementTest, HideRightAfterLandStaysHidden)
{
    _stamp->Land("WIN", "x2", "stamp--win");
    // Hide comes before the update that would add is-landed, so a pending landing left alive would
    // show up in the updates below.
    _stamp->Hide();
    Update();
    Update();
    EXPECT_FALSE(_stamp->HasClass("is-landed"));
    // Hiding must not block later landings, so the same call has to work again.
    _stamp->Land("WIN", "x2", "stamp--win");
    Update();
    EXPECT_TRUE(_stamp->HasClass("is-landed"));
    _stamp->Hide();
    EXPECT_FALSE(_stamp->HasClass("is-landed"));
}

} // namespace
} // namespace Casino::Client::Feel
