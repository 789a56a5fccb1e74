/*
 * Checks a field of drifting specks, some of them lanterns, that is drawn as one disc mesh per
 * speck. The specks are the same in every instance, the drift grows with panel time while the
 * field is attached and drifting, and the drawing combines both with colours and a base radius
 * from the style. The tests step the panel clock by whole ticks and compare either the drift value
 * or the recorded discs.
 */
#include "Feel/Depth/ParallaxField.h"
#include "DepthTestKit.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

using DepthTest::Record;

// The drift is measured in field widths: at normal speed it grows by 0.025 of a width per second.
constexpr float kDriftPerMs = 0.025f / 1000.0f;
// In this sheet color tints the specks, border-top-color the lanterns, and border-top-left-radius
// is the base radius of the discs.
constexpr std::string_view kSheet = R"(
ParallaxField { width: 300px; height: 200px; color: rgba(200, 220, 255, 0.6); border-top-left-radius: 2px;
                border-top-color: rgba(255, 190, 90, 0.9); }
ParallaxField.no-lanterns { border-top-color: transparent; }
ParallaxField.no-specks { color: transparent; }
ParallaxField.no-radius { border-top-left-radius: 0; }
)";

class ParallaxFieldTest : public DepthTest::DepthFixture
{
protected:
    ParallaxFieldTest() { UseSheet(kSheet); }
};

TEST_F(ParallaxFieldTest, SpecksComeFromTheFixedSeedWithEverySeventhALantern)
{
    // Two separate instances must agree, which a seed taken from the clock would break.
    ParallaxField a, b;
    for (std::size_t i = 0; i < ParallaxField::SpeckCount; ++i) {
        EXPECT_EQ(a.Specks()[i].X, b.Specks()[i].X);
        EXPECT_EQ(a.Specks()[i].Lantern, i % 7 == 0) << i;
        EXPECT_GE(a.Specks()[i].Depth, 0.0f);
        EXPECT_LT(a.Specks()[i].Depth, 1.0f);
    }
}

TEST_F(ParallaxFieldTest, DriftsOnlyWhileDriftingAndAttached)
{
    auto field = std::make_shared<ParallaxField>();
    EXPECT_FALSE(field->IsTicking()) << "detached";
    Root().Add(field);
    EXPECT_TRUE(field->IsTicking());
    Update(); // the first run is on the next update
    const float start = field->DriftX();
    Update(ParallaxField::TickMs);
    Update(ParallaxField::TickMs);
    // Measured from after the first run, so exactly two ticks are counted.
    EXPECT_NEAR(field->DriftX() - start, 2 * ParallaxField::TickMs * kDriftPerMs, 1e-6f);

    field->SetDrifting(false);
    EXPECT_FALSE(field->IsTicking());
    const float paused = field->DriftX();
    Update(ParallaxField::TickMs);
    Update(ParallaxField::TickMs);
    // Compared for equality and not with a tolerance: while paused, no time at all may be added.
    EXPECT_EQ(field->DriftX(), paused);

    field->SetDrifting(true);
    Update(ParallaxField::TickMs);
    EXPECT_GT(field->DriftX(), paused);

    field->RemoveFromHierarchy();
    EXPECT_FALSE(field->IsTicking()) << "detaching pauses";
    Root().Add(field);
    EXPECT_TRUE(field->IsTicking()) << "and attaching resumes, keeping the drift";
    // The paused value is above zero, so a drift that restarted at zero on attaching would fail
    // here.
    EXPECT_GT(field->DriftX(), paused);
}

TEST_F(ParallaxFieldTest, SpeedScalesTheDriftAndNegativeStopsItWhileTicking)
{
    struct Case
    {
        float speed;
        float stored;
    };
    // A negative speed is stored as zero: the field stands still but goes on ticking, so a later
    // speed takes effect without starting it again.
    const Case cases[] = {{3.0f, 3.0f}, {-2.0f, 0.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        auto field = Add<ParallaxField>(Root());
        field->SetSpeed(c.speed);
        EXPECT_EQ(field->Speed(), c.stored);
        Update();
        const float start = field->DriftX();
        Update(ParallaxField::TickMs);
        EXPECT_TRUE(field->IsTicking()) << c.speed;
        EXPECT_NEAR(field->DriftX() - start, ParallaxField::TickMs * kDriftPerMs * c.stored, 1e-6f)
            << c.speed;
        field->RemoveFromHierarchy();
    }
}

TEST_F(ParallaxFieldTest, PaintsSpecksAndLanternsFromTheStyle)
{
    struct Case
    {
        const char* cls;
        std::size_t discs;
        const char* why;
    };
    // Of the 26 specks, numbers 0, 7, 14 and 21 are lanterns, which leaves 22 discs once the
    // lantern colour is transparent.
    const Case cases[] = {
        {"", 26, "every speck and lantern"},
        {"no-lanterns", 22, "lanterns switched off"},
        {"no-specks", 0, "no text colour: nothing at all, lanterns included"},
        {"no-radius", 0, "no base radius"},
    };
    for (const Case& c : cases) {
        auto field = Add<ParallaxField>(Root());
        if (*c.cls) field->AddClass(c.cls);
        field->SetDrifting(false);
        Settle();
        const auto list = Record(*field);
        EXPECT_EQ(list.Meshes.size(), c.discs) << c.why;
        for (const auto& m : list.Meshes) {
            // Vertex 0 is the centre of a disc. Centres stay inside the 300 px width, though the
            // disc around one may cross the edge.
            ASSERT_GE(m.Vertices[0].Position.X, 0.0f);
            ASSERT_LT(m.Vertices[0].Position.X, 300.0f);
        }
        field->RemoveFromHierarchy();
    }
}

TEST_F(ParallaxFieldTest, DeeperSpecksAreLargerAndDriftLeft)
{
    auto field = Add<ParallaxField>(Root());
    field->SetDrifting(false);
    Settle();
    const auto before = Record(*field);
    // Speck 1 is a plain speck: radius = 2 * (0.6 * depth + 0.4).
    const auto& s = field->Specks()[1];
    // Every speck is drawn in this sheet, so mesh 1 belongs to speck 1. Its vertex 1 lies on the x
    // axis of the ring, which makes the difference in X the radius, from 0.8 px at depth 0 to just
    // under 2 px.
    const auto& disc = before.Meshes[1].Vertices;
    EXPECT_NEAR(disc[1].Position.X - disc[0].Position.X, 2 * (0.6f * s.Depth + 0.4f), 1e-3f);
    EXPECT_NEAR(disc[0].Position.X, 300 * s.X, 1e-2f);

    // A thousand times the normal speed makes a single tick move the disc far enough to measure.
    field->SetSpeed(1000);
    field->SetDrifting(true);
    Update();
    Update(ParallaxField::TickMs);
    const auto after = Record(*field);
    const float moved = after.Meshes[1].Vertices[0].Position.X - disc[0].Position.X;
    EXPECT_NE(moved, 0.0f);
    const float expectedShift = -field->DriftX() * (s.Depth + 0.35f) * 300;
    // Wrapping at the edge changes the move by whole widths of 300. With drift 0.5 and depth 0.65
    // the shift is -150; a disc at 100 reaches -50 and shows at 250, so moved is 150 and fmod(150
    // + 150 + 600, 300) is 0. The 600 keeps the sum positive, as fmod takes the sign of its first
    // argument. Rounding can leave the result just below 300, hence the two-sided check.
    const float wrapped = std::fmod(moved - expectedShift + 600.0f, 300.0f);
    EXPECT_TRUE(wrapped < 0.05f || wrapped > 299.95f) << "moved left by drift * (depth + 0.35), wrapping";
}

} // namespace
} // namespace Casino::Client::Feel
