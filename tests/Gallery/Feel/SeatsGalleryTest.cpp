#include "Gallery/Feel/GallerySeats.h"

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallElement.h"
#include "GameArt/Shared/SeatFaceElement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Shared {
namespace {

using Gallery::ScreenKit::Describe;
using Platform::Ui::Color;
using Platform::Ui::PropertyId;

constexpr Gallery::ScreenKit::ColourNear Near{0.1f}; // anti-aliasing and premultiplied rounding
constexpr int kWidth = 720;
constexpr int kHeight = 640;
constexpr int64_t kFrameMs = 16;
const Color kGold = Color::Rgba8(0xe9, 0xb9, 0x49);
const Color kIvory = Color::Rgba8(0xf7, 0xf1, 0xe1);

// The seats-and-balls gallery section in the house theme, stepped on a manual clock and rendered.
class SeatsGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Gallery::ScreenKit::FailOnLog loading;
        _section = _screen.OpenSection("UI/FeelGallery/Seats", "gallery-seats", Gallery::BuildSeats);
        ASSERT_NE(_section, nullptr);
        for (int i = 0; i < 20; ++i)
            Frame();
    }
    void TearDown() override { DrawBall::ResetForTests(); }

    void Frame() { _screen.Frame(kFrameMs); }
    void Save(std::string_view name) { _screen.Save(name); }
    Color At(const Platform::Ui::Element& element, float fx, float fy) { return _screen.At(element, fx, fy); }
    std::vector<SeatFaceElement*> Faces(std::string_view stage)
    {
        return _section->Q(stage)->Query<SeatFaceElement>();
    }
    std::optional<float> LiftOf(const Platform::Ui::Element& body)
    {
        const auto* value = body.Style().Get(PropertyId::TranslateY);
        if (!value) return std::nullopt;
        return std::get<Platform::Ui::Length>(*value).Value;
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
    Platform::Ui::Element* _section = nullptr;
};

TEST_F(SeatsGallery, EverySeatStateAndSlotIsShown)
{
    Save("seats-gallery.png");
    const auto states = Faces("seats-states");
    ASSERT_EQ(states.size(), 8u);
    int empty = 0, bots = 0, turns = 0, away = 0, mine = 0;
    for (const auto* face : states) {
        empty += face->HasClass("is-empty");
        bots += face->HasClass("is-bot");
        turns += face->HasClass("is-turn");
        away += face->HasClass("is-away");
        mine += face->HasClass("is-you");
        EXPECT_GT(face->Layout().Width, 2.0f);
    }
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(bots, 2);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(away, 1);
    EXPECT_EQ(mine, 2);
    const auto slots = Faces("seats-colours");
    ASSERT_EQ(slots.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(slots[static_cast<std::size_t>(i)]->HasClass("seat-face--c" + std::to_string(i)));
}

TEST_F(SeatsGallery, TheTurnArcIsGoldAtTwelveAndTheFaceIsRound)
{
    const auto states = Faces("seats-states");
    ASSERT_EQ(states.size(), 8u);
    const auto* onTurn = states[3]; // turn 65%
    ASSERT_TRUE(onTurn->OnTurn());
    // The arc runs clockwise from 12 o'clock; its middle at the top of the ring.
    const float ring = 0.5f - 0.0425f / 2;
    EXPECT_TRUE(Near(At(*onTurn, 0.52f, 0.5f - (0.5f - 0.0425f)), kGold))
        << Describe(At(*onTurn, 0.52f, 0.0425f));
    (void)ring;
    // 65% left: the arc ends before 10 o'clock, so the left side at 9 o'clock shows no gold.
    EXPECT_FALSE(Near(At(*onTurn, 0.0425f, 0.5f), kGold)) << Describe(At(*onTurn, 0.0425f, 0.5f));
    // Outside the disc (a corner of the square) the section's background shows.
    const Color corner = At(*onTurn, 0.04f, 0.04f);
    EXPECT_LT(corner.R + corner.G + corner.B, 0.3f) << Describe(corner);
}

TEST_F(SeatsGallery, BallsRestInSocketsAndTheHeldBallFloatsAboveItsWell)
{
    auto* rest = _section->Q("balls-rest");
    const auto balls = rest->Query<DrawBallElement>();
    ASSERT_EQ(balls.size(), 9u) << "six wells, three with a ball body; the keno cell flips its own face";
    int shown = 0;
    for (const auto* ball : balls)
        shown += ball->Face() == DrawBallFace::Ball;
    EXPECT_EQ(shown, 4);
    // A lottery ball's body reads ivory left of its number disc.
    auto* lottery = rest->ChildAt(2);
    ASSERT_NE(lottery, nullptr);
    // Straight above the number disc, on the lit half: the ivory body.
    EXPECT_TRUE(Near(At(*lottery, 0.5f, 0.12f), kIvory)) << Describe(At(*lottery, 0.5f, 0.12f));

    auto* motion = _section->Q("balls-motion");
    std::vector<Platform::Ui::Element*> bodies;
    for (std::size_t i = 0; i < motion->ChildCount(); ++i) {
        auto* well = motion->ChildAt(i);
        if (well->ChildCount() == 2) bodies.push_back(well->ChildAt(1));
    }
    ASSERT_EQ(bodies.size(), 3u);
    ASSERT_TRUE(LiftOf(*bodies[0])) << "the held ball is up";
    EXPECT_NEAR(*LiftOf(*bodies[0]), -1.6f * 56.0f, 0.01f);
    EXPECT_FALSE(LiftOf(*bodies[2])) << "the landed ball rests in its socket";

    // The falling ball drops on its beat and lands before the beat lifts it again.
    bool sawFall = false;
    for (int i = 0; i < 120; ++i) {
        Frame();
        const auto lift = LiftOf(*bodies[1]);
        if (lift && *lift > -1.6f * 56.0f + 1 && *lift < -1) sawFall = true;
        if (i == 60) Save("seats-gallery-motion.png");
    }
    EXPECT_TRUE(sawFall) << "seen part-way down";
}

} // namespace
} // namespace Casino::Games::Shared
