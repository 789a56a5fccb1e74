// The game's art sheet as the screen will load it: every role the painted elements read is
// there, the widths and radii they read as sizes draw no border of their own, and the row and
// tile classes recolour the marks the way a player reads the tower.
#include "Games/DragonTower/DragonCrownElement.h"
#include "Games/DragonTower/TowerMarkArt.h"
#include "Games/DragonTower/TowerShaftElement.h"
#include "Games/DragonTower/TowerSpineElement.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Button.h"
#include "TowerArtTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Games::DragonTower {
namespace {

using namespace TowerTest;

// Panel time advances by this much per update, so transitions run in small steps instead of one
// jump.
constexpr int64_t kFrameMs = 16;
// Raise this if the sheet gains a slower transition. With too short a wait, Resolved() gives
// colours still on their way, and the tests that compare states would measure the fade.
constexpr int64_t kSettledMs = 640; // past the sheet's slowest transition (420 ms)

bool Empty(const Color& c)
{
    // Only alpha counts, so a transparent red is as empty as a transparent black. The small margin
    // accepts what float arithmetic may leave of a faded-out colour.
    return c.A <= 0.001f;
}

// The sheet on a panel, with a row of one tile holding both marks, and the three tower elements.
class TowerArtSheet : public ::testing::Test
{
protected:
    // Builds one tree for all the tests: the crown in its own host, then a content box with the
    // shaft, the spine and the row. The fatal asserts end SetUp early, and GoogleTest then skips
    // the test body, so no test reads an unstyled tree.
    void SetUp() override
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
        const auto sheet = Platform::Host::Resources::LoadStyleSheet("UI/DragonTower/DragonTowerArt.css");
        ASSERT_TRUE(sheet);
        panel.SetSize({720, 1280});
        panel.Root().AddStyleSheet(sheet);
        // 360 x 166 gives the host a height of 0.46 of its width, the proportion the crown test
        // relies on.
        auto crownHost = std::make_shared<Platform::Ui::Element>();
        crownHost->Style().SetWidth(Platform::Ui::Length::Px(360));
        crownHost->Style().SetHeight(Platform::Ui::Length::Px(166));
        crownHost->Insert(0, crown);
        panel.Root().Add(crownHost);
        auto content = std::make_shared<Platform::Ui::Element>();
        // The shaft test expects exactly this height back, so change the two together.
        content->Style().SetHeight(Platform::Ui::Length::Px(600));
        content->Add(shaft);
        spine->AddClass("dragontower-screen__spine");
        content->Add(spine);
        row->AddClass("dragontower-screen__row");
        row->Style().SetHeight(Platform::Ui::Length::Px(56));
        tile->AddClass("dragontower-screen__tile");
        // The tile is deliberately not square: 80 x 56 shows whether the sheet keeps the marks
        // square by itself.
        tile->Style().SetWidth(Platform::Ui::Length::Px(80));
        tile->Style().SetHeight(Platform::Ui::Length::Px(56));
        scale->AddClass("dragontower-screen__tile-scale");
        glyph->AddClass("dragontower-screen__tile-glyph");
        tile->Add(scale);
        tile->Add(glyph);
        row->Add(tile);
        content->Add(row);
        panel.Root().Add(content);
        Settle();
    }

    // Runs 41 updates, from _now to _now + 640 inclusive, then moves the clock one frame past the
    // last of them. The first call updates at 0 to 640 and the next one starts at 656, so no
    // timestamp repeats or runs backwards.
    void Settle()
    {
        for (int64_t ms = _now; ms <= _now + kSettledMs; ms += kFrameMs)
            panel.Update(ms);
        _now += kSettledMs + kFrameMs;
    }

    void StepOneFrame()
    {
        // Two updates: the first resolves the new class and starts any transition, the second is
        // one frame into it.
        panel.Update(_now);
        panel.Update(_now + kFrameMs);
        _now += 2 * kFrameMs;
    }

    // The tile's and row's state classes replaced by the given ones, settled.
    void Dress(std::string_view rowClass, std::string_view tileClass)
    {
        // Old state classes go first, otherwise the states of earlier calls would pile up and the
        // result would depend on the order of the calls. A new state class used by a test must be
        // added to these lists.
        for (const char* c : {"is-current", "is-cleared", "is-locked", "is-unreachable", "is-breathing"})
            row->RemoveClass(c);
        for (const char* c : {"is-egg", "is-dragon", "is-revealed"})
            tile->RemoveClass(c);
        // An empty argument leaves that element without a state class, which is how a closed tile
        // or a neutral row is made.
        if (!rowClass.empty()) row->AddClass(rowClass);
        if (!tileClass.empty()) tile->AddClass(tileClass);
        Settle();
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<DragonCrownElement> crown = std::make_shared<DragonCrownElement>();
    std::shared_ptr<TowerShaftElement> shaft = std::make_shared<TowerShaftElement>();
    std::shared_ptr<TowerSpineElement> spine = std::make_shared<TowerSpineElement>();
    std::shared_ptr<Platform::Ui::Element> row = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Platform::Ui::Button> tile = std::make_shared<Platform::Ui::Button>();
    std::shared_ptr<TowerMarkArt> scale = std::make_shared<TowerMarkArt>(TowerMark::Scale);
    // The shape stays an egg in every test here. Dressing the tile as a dragon changes only the
    // colours the sheet resolves, and those are all these tests compare.
    std::shared_ptr<TowerMarkArt> glyph = std::make_shared<TowerMarkArt>(TowerMark::Egg);

private:
    // The one clock behind Settle and StepOneFrame. It only grows, so a transition started in one
    // call carries on correctly in the next.
    int64_t _now = 0;
};

// The elements borrow border properties as paint inputs, so either the widths or the colours may
// be set, but not both. The sides are not matched up: a top width with only a left colour fails
// too. The background must be clear because the art takes its own colour from the background tint.
void ExpectNoBorderOfItsOwn(const Platform::Ui::Element& element, const char* what)
{
    const auto s = element.Resolved();
    const bool noWidths = s.BorderTopWidth() == 0 && s.BorderRightWidth() == 0 &&
                          s.BorderBottomWidth() == 0 && s.BorderLeftWidth() == 0;
    const bool noColours = Empty(s.BorderTopColor()) && Empty(s.BorderRightColor()) &&
                           Empty(s.BorderBottomColor()) && Empty(s.BorderLeftColor());
    EXPECT_TRUE(noWidths || noColours) << what << " would draw a border over its art";
    EXPECT_TRUE(Empty(s.BackgroundColor())) << what << " would paint a box under its art";
}

TEST_F(TowerArtSheet, TheCrownHasEveryRoleAndDrawsAtTheProportionsItWasMadeFor)
{
    const auto s = crown->Resolved();
    ExpectNoBorderOfItsOwn(*crown, "the crown");
    // Four of the six roles travel as border colours, so the check above can pass here only if all
    // border widths are zero.
    for (const auto& [role, colour] :
         {std::pair{"body", s.BackgroundTintColor()}, std::pair{"line", s.Color()},
          std::pair{"fire", s.BorderTopColor()}, std::pair{"mouth", s.BorderRightColor()},
          std::pair{"eye", s.BorderBottomColor()}, std::pair{"ground", s.BorderLeftColor()}})
        EXPECT_FALSE(Empty(colour)) << role;
    EXPECT_GE(s.BorderTopLeftRadius(), 1.0f) << "line weight";
    const Rect box = crown->ContentRect();
    // Stops before the division below if the crown was laid out with no height.
    ASSERT_GT(box.Height, 0);
    // The host itself is 360 / 166 = 2.17 wide to high, so the sheet has to narrow the crown's
    // content box. At the full 166 height, 1.4 means about 232 wide.
    EXPECT_NEAR(box.Width / box.Height, 1.4f, 0.1f) << "a crown host 0.46 of its width high";
}

TEST_F(TowerArtSheet, TheShaftHasWallsMerlonsAndCourses)
{
    const auto s = shaft->Resolved();
    ExpectNoBorderOfItsOwn(*shaft, "the shaft");
    for (const auto& [role, colour] :
         {std::pair{"backdrop top", s.BackgroundTintColor()}, std::pair{"backdrop bottom", s.Color()},
          std::pair{"stone", s.BorderTopColor()}, std::pair{"mortar", s.BorderRightColor()},
          std::pair{"shadow", s.BorderBottomColor()}})
        EXPECT_FALSE(Empty(colour)) << role;
    EXPECT_GT(s.BorderTopRightRadius(), 0.0f) << "wall width";
    EXPECT_GT(s.BorderTopLeftRadius(), 0.0f) << "merlon height";
    EXPECT_GT(s.BorderBottomRightRadius(), 0.0f) << "course half-height";
    // The spine and the row share the same parent, so a full 600 also shows that they take no
    // height from the shaft.
    EXPECT_FLOAT_EQ(shaft->Layout().Height, 600.0f) << "it lies under the whole content";
}

TEST_F(TowerArtSheet, TheSpinesWidthsAreBordersThatDrawNothing)
{
    const auto s = spine->Resolved();
    // The spine is the reverse of the crown: its border widths carry sizes and are not zero, so
    // this passes only while all four border colours are transparent.
    ExpectNoBorderOfItsOwn(*spine, "the spine");
    EXPECT_GT(s.BorderBottomWidth(), 0.0f) << "line width";
    EXPECT_GT(s.BorderTopWidth(), 0.0f) << "halo margin";
    EXPECT_GT(s.BorderTopLeftRadius(), 0.0f) << "dot radius";
    EXPECT_FALSE(Empty(s.Color())) << "line";
    EXPECT_FALSE(Empty(s.BackgroundTintColor())) << "halo";
    EXPECT_LT(s.BackgroundTintColor().A, s.Color().A) << "the halo glows softer than the line";
}

TEST_F(TowerArtSheet, MarksAreSquareSoTheEggKeepsItsShape)
{
    // The cast gives both marks one pointer type, which the braced list needs to deduce its
    // element type.
    for (const auto* mark : {static_cast<Platform::Ui::Element*>(scale.get()),
                             static_cast<Platform::Ui::Element*>(glyph.get())}) {
        ExpectNoBorderOfItsOwn(*mark, "a mark");
        const Rect box = mark->ContentRect();
        // Without this, a collapsed 0 x 0 mark would count as square.
        EXPECT_GT(box.Width, 0);
        EXPECT_FLOAT_EQ(box.Width, box.Height);
        const auto layout = mark->Layout();
        // The centre is compared with half the tile's size and not with the tile's position, so
        // the mark's layout is read as relative to the tile.
        EXPECT_NEAR(layout.X + layout.Width / 2, tile->Layout().Width / 2, 1.0f) << "centred across the tile";
        EXPECT_NEAR(layout.Y + layout.Height / 2, tile->Layout().Height / 2, 1.0f) << "centred down the tile";
    }
}

TEST_F(TowerArtSheet, TileStatesRecolourTheGlyph)
{
    struct Look
    {
        Color Ink, Detail;
    };
    // Returns colours by value after settling, so the looks can be compared once the same glyph
    // has been dressed again. The row gets no state class, which leaves the tile class as the only
    // difference.
    const auto look = [&](std::string_view tileClass) {
        Dress("", tileClass);
        const auto s = glyph->Resolved();
        return Look{s.Color(), s.BackgroundTintColor()};
    };
    const Look closed = look("");
    const Look egg = look("is-egg");
    const Look dragon = look("is-dragon");
    const Look revealed = look("is-revealed");
    EXPECT_TRUE(Empty(closed.Ink)) << "a closed tile shows no glyph";
    EXPECT_FALSE(Empty(egg.Ink));
    EXPECT_FALSE(Empty(egg.Detail)) << "the egg's markings have their own colour";
    EXPECT_FALSE(Empty(dragon.Ink));
    EXPECT_FALSE(Empty(dragon.Detail)) << "the dragon's eye and mouth have their own colour";
    // Red minus green ignores plain brightness: any grey or white scores 0. If the egg scores 0.1,
    // the dragon has to score above 0.4.
    EXPECT_GT(dragon.Ink.R - dragon.Ink.G, egg.Ink.R - egg.Ink.G + 0.3f)
        << "the dragon burns red beside the egg";
    EXPECT_FALSE(Empty(revealed.Ink)) << "a disclosed tile shows what lay there";
    // The comparison is relative: with an egg at alpha 1.0, the disclosed glyph must stay below
    // 0.6.
    EXPECT_LT(revealed.Ink.A, 0.6f * egg.Ink.A) << "a disclosed tile is a ghost beside a picked one";
}

TEST_F(TowerArtSheet, RowStatesRecedeOrInviteTheScales)
{
    // Alpha alone is the measure, because the row states are told apart by how strongly the scales
    // show.
    const auto alpha = [&](std::string_view rowClass, std::string_view tileClass = {}) {
        Dress(rowClass, tileClass);
        return scale->Resolved().Color().A;
    };
    const float locked = alpha("is-locked");
    const float current = alpha("is-current");
    // Breathing needs two row classes at once, while Dress sets one and strips is-breathing. The
    // second class is therefore added afterwards and settled again.
    const float breathing = [&] {
        Dress("is-current", "");
        row->AddClass("is-breathing");
        Settle();
        return scale->Resolved().Color().A;
    }();
    const float cleared = alpha("is-cleared");
    const float unreachable = alpha("is-unreachable");
    EXPECT_GT(locked, 0.0f) << "every tile carries its scales";
    EXPECT_GT(current, locked) << "the current row invites a pick";
    EXPECT_GT(breathing, current) << "the breath brightens it";
    EXPECT_LT(cleared, locked);
    EXPECT_LT(unreachable, cleared) << "rows past the win cap fade furthest";
    // The current row is used because it makes the scales stronger than a locked one does, so the
    // tile class has to win over the row class to hide them.
    for (const char* opened : {"is-egg", "is-dragon", "is-revealed"})
        EXPECT_TRUE(alpha("is-current", opened) <= 0.001f) << opened << ": the glyph stands alone";
}

// A picked egg fades its glyph in over the sheet's fast token; under reduced motion it is there
// on the next frame.
TEST_F(TowerArtSheet, UnderReducedMotionTheGlyphLandsAtOnce)
{
    // The settled egg colour is the target that both passes below are measured against.
    Dress("is-current", "is-egg");
    const Color egg = glyph->Resolved().Color();
    for (const bool reduced : {false, true}) {
        // The class is switched before the tile is closed and settled, so the rule is already in
        // force when the egg class starts the change.
        panel.Root().EnableClass("reduce-motion", reduced);
        Dress("is-current", "");
        // The fade must start from nothing. An egg left over from the first pass would make the
        // second one succeed without testing anything.
        ASSERT_TRUE(Empty(glyph->Resolved().Color()));
        tile->AddClass("is-egg");
        StepOneFrame();
        const Color shown = glyph->Resolved().Color();
        if (reduced) {
            EXPECT_TRUE(Near(shown, egg)) << Describe(shown);
        } else {
            // One 16 ms frame into the fade, the glyph must still be under nine tenths of its
            // final alpha. An instant change would reach all of it and fail.
            EXPECT_LT(shown.A, 0.9f * egg.A) << "without reduced motion the egg fades in";
        }
    }
}

} // namespace
} // namespace Casino::Games::DragonTower
