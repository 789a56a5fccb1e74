/*
 * Puts a card element into a real panel with a small style sheet and reads back its classes,
 * label, tooltip, layout and recorded draw commands. A test sets a card, settles the panel so that
 * style and layout are current, and only then records the painting, because the drawing takes its
 * size and ink from that result. The expected coordinates follow from the widths in the sheet.
 * Worlds are not shared between tests, so no class or timer carries over.
 */
#include "Games/Rummy/RummyCardElement.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Casino::Games::Rummy {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// The selectors are single classes of equal weight, so the later rule wins: .narrow must stand
// after .rcard to change the width, and .no-ink after .rcard--red to clear a red card's ink.
// flex-start keeps the row from stretching the card to the host's 600px, so its height comes from
// the card itself.
constexpr const char* kSheet = R"(
.host { flex-direction: row; align-items: flex-start; height: 600px; }
.rcard { width: 100px; color: #102030; }
.rcard--red { color: #c01020; }
.rcard__rank { position: absolute; }
.narrow { width: 50px; }
.no-ink { color: rgba(16, 32, 48, 0); }
)";

Platform::Ui::Color Rgb(int r, int g, int b)
{
    return Platform::Ui::Color::Rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                      static_cast<uint8_t>(b));
}

// The test keeps its own shared pointers to the host and the card, so it can go on changing the
// card after both have joined the panel's tree.
struct CardWorld
{
    CardWorld()
    {
        panel.SetSize({600, 800});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "rummy-card-test.css"));
        host = std::make_shared<Platform::Ui::Element>();
        host->AddClass("host");
        panel.Root().Add(host);
        card = std::make_shared<RummyCardElement>();
        host->Add(card);
    }
    // Four updates at one timestamp let work that one pass leaves to the next finish while no time
    // passes for timers. Tests that use Land hand in rising times.
    void Settle(int64_t nowMs = 0)
    {
        for (int i = 0; i < 4; ++i)
            panel.Update(nowMs);
    }
    // Runs the card's paint callbacks straight into a list, with no renderer. It sees the layout
    // and colours of the last update, so call Settle after a change and before this.
    DrawList Record() const
    {
        DrawList list;
        Platform::Ui::MeshGenerationContext context(*card, list);
        card->RunPaintCallbacks(context);
        return list;
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<RummyCardElement> card;
};

// Suits 0 spades .. 3 clubs; ranks 0 joker, 1 ace .. 13 king.
constexpr RummyCard kQueenOfHearts{7, 1, 12};
// A joker has no suit, hence -1, and it counts as wild even when the wild rank is 0.
constexpr RummyCard kJoker{52, -1, 0};
constexpr RummyCard kFiveOfClubs{3, 3, 5};

TEST(RummyCardElement, ClassesLabelTooltipAndPaintFollowTheCardAndTheWildRank)
{
    // A null inkClass keeps the sheet's ink. Fills counts the suit mark or the star, and strokes
    // counts the ring around a wild card's mark.
    struct Row
    {
        RummyCard card;
        int32_t wildRank;
        const char* inkClass;
        bool red, joker, wild;
        const char* label;
        size_t fills, strokes;
        const char* why;
    };
    const Row rows[] = {
        {RummyCard::None(), 12, nullptr, false, false, false, "", 0, 0,
         "no card: no classes, nothing painted"},
        {kQueenOfHearts, 12, nullptr, true, false, true, "Q", 1, 1, "a card of the wild rank wears the ring"},
        {kQueenOfHearts, 0, nullptr, true, false, false, "Q", 1, 0, "wild rank 0: neither class nor ring"},
        {kFiveOfClubs, 12, nullptr, false, false, false, "5", 1, 0, "a black card that is not wild"},
        {kJoker, 0, nullptr, false, true, true, "JK", 1, 0, "a printed joker: the star alone, no ring"},
        {kQueenOfHearts, 12, "no-ink", true, false, true, "Q", 0, 0, "a clear ink paints no mark or ring"},
        {kJoker, 0, "no-ink", false, true, true, "JK", 0, 0, "a clear ink paints no star"},
        {RummyCard{9, 7, 4}, 0, nullptr, false, false, false, "4", 0, 0,
         "a suit outside 0..3 paints nothing"},
    };
    // Each row gets a new world, so a class left by the previous card cannot make a row pass.
    for (const Row& row : rows) {
        CardWorld world;
        if (row.inkClass != nullptr) world.card->AddClass(row.inkClass);
        world.card->Set(row.card, row.wildRank);
        world.Settle();
        EXPECT_TRUE(world.card->HasClass("rcard")) << row.why;
        EXPECT_EQ(world.card->HasClass("rcard--red"), row.red) << row.why;
        EXPECT_EQ(world.card->HasClass("rcard--joker"), row.joker) << row.why;
        EXPECT_EQ(world.card->HasClass("rcard--wild"), row.wild) << row.why;
        EXPECT_EQ(world.card->RankLabel().Text(), row.label) << row.why;
        // An absent card has to clear the tooltip. For a real card the wild rank goes into the
        // description too, so both must come from the same Set.
        EXPECT_EQ(world.card->Tooltip(), row.card.IsNone() ? std::string() : row.card.Describe(row.wildRank))
            << row.why;
        EXPECT_EQ(world.card->CardId(), row.card.Id) << row.why;
        const DrawList list = world.Record();
        const auto count = [&list](DrawKind kind) {
            return static_cast<size_t>(std::count_if(list.Commands.begin(), list.Commands.end(),
                                                     [kind](const auto& c) { return c.Kind == kind; }));
        };
        EXPECT_EQ(count(DrawKind::Fill), row.fills) << row.why;
        EXPECT_EQ(count(DrawKind::Stroke), row.strokes) << row.why;
    }
}

// On a card of 100 by 140 the star's centre is at x 50 and y 0.62 x 140 = 86.8. With an outer
// radius of 36 its top point is at y 50.8.
TEST(RummyCardElement, TheStarAndTheRingSitWhereTheProportionsPutThem)
{
    CardWorld world;
    world.card->Set(kJoker, 0);
    world.Settle();
    const Platform::Ui::Rect box = world.card->ContentRect();
    ASSERT_NEAR(box.Width, 100, 0.01);
    ASSERT_NEAR(box.Height, 140, 0.01);
    DrawList star = world.Record();
    ASSERT_EQ(star.Commands.size(), 1u);
    const auto& path = star.Commands[0].Path;
    ASSERT_EQ(path.size(), 11u) << "ten points and the close";
    EXPECT_EQ(star.Commands[0].Rule, Platform::Ui::FillRule::NonZero);
    EXPECT_EQ(star.Commands[0].State.FillColor, Rgb(0x10, 0x20, 0x30));
    EXPECT_NEAR(path[0].P0.X, box.X + 50, 1e-3) << "point 0 straight up";
    EXPECT_NEAR(path[0].P0.Y, box.Y + 0.62f * 140 - 36, 1e-3);
    // The ten points are 36 degrees apart and start at -90, which is up because y grows downward,
    // so point 1 is at -54. The inner radius is 0.42 x 36 = 15.12, which puts that point near x
    // 58.9 and y 74.6.
    const float innerR = 0.42f * 36;
    const float innerRad = -54.0f * 3.14159265f / 180.0f;
    EXPECT_NEAR(path[1].P0.X, box.X + 50 + innerR * std::cos(innerRad), 1e-3)
        << "point 1 on the inner radius";
    EXPECT_NEAR(path[1].P0.Y, box.Y + 86.8f + innerR * std::sin(innerRad), 1e-3);
    EXPECT_EQ(path.back().Verb, PathVerb::Close);

    // The same element goes from joker to queen, so the star must be gone: the list holds the suit
    // mark first and the ring second.
    world.card->Set(kQueenOfHearts, 12);
    world.Settle();
    const DrawList wild = world.Record();
    ASSERT_EQ(wild.Commands.size(), 2u);
    EXPECT_EQ(wild.Commands[0].State.FillColor, Rgb(0xc0, 0x10, 0x20)) << "the red ink";
    const auto& ring = wild.Commands[1];
    EXPECT_EQ(ring.Kind, DrawKind::Stroke);
    // The ring's width follows the card's: 0.035 x 100 = 3.5.
    EXPECT_FLOAT_EQ(ring.State.LineWidth, 3.5f);
    // Searches for the arc, because the path may hold other steps before it.
    const auto arc = std::find_if(ring.Path.begin(), ring.Path.end(),
                                  [](const auto& s) { return s.Verb == PathVerb::Arc; });
    ASSERT_NE(arc, ring.Path.end());
    EXPECT_NEAR(arc->P0.X, box.X + 80, 1e-3);
    EXPECT_NEAR(arc->P0.Y, box.Y + 28, 1e-3);
    EXPECT_NEAR(arc->Radius, 9, 1e-3);
    EXPECT_FLOAT_EQ(arc->EndDeg - arc->StartDeg, 360.0f);
}

// The height is 1.4 times the width, and the ring is 0.035 of it: 50 wide gives 70 high and a line
// of 1.75.
TEST(RummyCardElement, HeightFollowsWidthAndTheRingNeverThinsBelowOnePixel)
{
    CardWorld world;
    world.card->AddClass("narrow");
    world.card->Set(kQueenOfHearts, 12);
    world.Settle();
    EXPECT_NEAR(world.card->Layout().Width, 50, 0.01);
    EXPECT_NEAR(world.card->Layout().Height, 70, 0.01) << "50 wide becomes 70 high";
    EXPECT_FLOAT_EQ(world.Record().Commands.at(1).State.LineWidth, 1.75f);

    // An inline width overrides the class. At 20 wide the height is 28, and the ring would be
    // 0.035 x 20 = 0.7.
    world.card->Style().SetWidth(Platform::Ui::Length::Px(20));
    world.Settle();
    EXPECT_NEAR(world.card->Layout().Height, 28, 0.01);
    EXPECT_FLOAT_EQ(world.Record().Commands.at(1).State.LineWidth, 1.0f) << "0.7 px is raised to 1";
}

// The selected and blocked classes are checked without settling, so the setters have to change
// them at once. The landing class goes only as the panel's time moves on.
TEST(RummyCardElement, StateClassesAndLandingComeAndGo)
{
    CardWorld world;
    world.card->Set(kFiveOfClubs, 0);
    world.card->SetSelected(true);
    world.card->SetBlocked(true);
    EXPECT_TRUE(world.card->HasClass("is-selected"));
    EXPECT_TRUE(world.card->HasClass("is-blocked"));
    world.card->SetSelected(false);
    world.card->SetBlocked(false);
    EXPECT_FALSE(world.card->HasClass("is-selected"));
    EXPECT_FALSE(world.card->HasClass("is-blocked"));

    // Brings the panel's time to 0 before the landing starts, so the first one is due at 100.
    world.Settle(0);
    world.card->Land(nullptr, 100);
    EXPECT_TRUE(world.card->HasClass("is-dealing"));
    world.Settle(60);
    world.card->Land(nullptr, 100); // a second landing from 60 ms, due at 160
    // 120 lies after the first landing's end at 100 and before the second's at 160, the one span
    // where a stale timer would show.
    world.Settle(120);
    EXPECT_TRUE(world.card->HasClass("is-dealing")) << "the first timer does not end the second landing";
    world.Settle(170);
    EXPECT_FALSE(world.card->HasClass("is-dealing"));

    // The panel stands at 170, so this landing ends at 171 and not within the call.
    world.card->Land(nullptr, 0);
    world.Settle(171);
    EXPECT_FALSE(world.card->HasClass("is-dealing")) << "a zero delay still lands after 1 ms";
}

} // namespace
} // namespace Casino::Games::Rummy
