/*
 * Covers the picture a game gets from its slug, from the choice of key, hue and motif to the
 * commands painted. The slug tests compare the lookups alone, the Apply tests look at the classes
 * and paint callback put on an element, and the Draw tests paint a motif directly through a
 * callback of their own. Painted pictures are recorded as draw lists, in which the backdrop's
 * three discs come first and the motif's shapes follow. The pen tests at the end check the mapping
 * from unit coordinates to pixels that such pictures rest on.
 */
#include "LobbyArtTestKit.h"
#include "Shell/Lobby/GameArt.h"
#include "TestNames.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace Casino::Shell {
namespace {

using namespace ArtTest;

// ---- the picture chosen for each slug ----

struct ChoiceCase
{
    // Used as the name of the generated test, so two cases must not share one.
    std::string_view Why;
    std::string_view Slug;
    // The slug after aliases are resolved and underscores turned into dashes; hue and motif follow
    // from it.
    std::string_view Key;
    ArtHue Hue;
    ArtMotif Motif;
    std::string_view HueName;
};

class ArtChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

// The four lookups are separate calls that each take the raw slug, so a row also proves that they
// agree. For example "dragon_tower" gives the key "tower" and with it the tower motif, while a
// slug without a row of its own, such as "horse_racing", falls back to mint and the chip.
TEST_P(ArtChoice, MapsTheSlugToItsKeyHueMotifAndHueName)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(GameArt::Key(c.Slug), c.Key);
    EXPECT_EQ(GameArt::HueFor(c.Slug), c.Hue);
    EXPECT_EQ(GameArt::MotifFor(c.Slug), c.Motif);
    EXPECT_EQ(GameArt::HueName(c.Slug), c.HueName);
}

// The registry's slugs (underscores) through their keys, each hue and the aliases.
INSTANTIATE_TEST_SUITE_P(
    Slugs, ArtChoice,
    ::testing::Values(
        ChoiceCase{"crash is the rising curve", "crash", "crash", ArtHue::Mint, ArtMotif::Curve, "mint"},
        ChoiceCase{"capital Crash has no row", "Crash", "Crash", ArtHue::Mint, ArtMotif::Chip, "mint"},
        ChoiceCase{"empty slug", "", "", ArtHue::Mint, ArtMotif::Chip, "mint"},
        ChoiceCase{"a slot is the chip", "slots_gems", "slots-gems", ArtHue::Mint, ArtMotif::Chip, "mint"},
        ChoiceCase{"racing is the chip", "horse_racing", "horse-racing", ArtHue::Mint, ArtMotif::Chip,
                   "mint"},
        ChoiceCase{"mines", "mines", "mines", ArtHue::Mint, ArtMotif::Bomb, "mint"},
        ChoiceCase{"dragon tower alias", "dragon_tower", "tower", ArtHue::Mint, ArtMotif::Tower, "mint"},
        ChoiceCase{"the key itself is looked up too", "tower", "tower", ArtHue::Mint, ArtMotif::Tower,
                   "mint"},
        ChoiceCase{"teen patti alias", "teen_patti_dealer", "teen-patti", ArtHue::Rose, ArtMotif::Cards3,
                   "rose"},
        ChoiceCase{"teen patti without the alias", "teen_patti", "teen-patti", ArtHue::Rose, ArtMotif::Cards3,
                   "rose"},
        ChoiceCase{"european roulette alias", "roulette_eu", "roulette", ArtHue::Rose, ArtMotif::WheelBall,
                   "rose"},
        ChoiceCase{"colour prediction alias", "color_prediction", "colour-prediction", ArtHue::Ember,
                   ArtMotif::Discs, "ember"},
        ChoiceCase{"seven up down alias", "seven_up_down", "7-up-down", ArtHue::Ember, ArtMotif::SevenUpDown,
                   "ember"},
        ChoiceCase{"an alias is exact, not a prefix", "roulette_eu_live", "roulette-eu-live", ArtHue::Mint,
                   ArtMotif::Chip, "mint"},
        ChoiceCase{"every underscore becomes a dash", "aviator_x", "aviator-x", ArtHue::Mint,
                   ArtMotif::Rocket, "mint"},
        ChoiceCase{"limbo", "limbo", "limbo", ArtHue::Mint, ArtMotif::Ladder, "mint"},
        ChoiceCase{"plinko", "plinko", "plinko", ArtHue::Blue, ArtMotif::Plinko, "blue"},
        ChoiceCase{"dice", "dice", "dice", ArtHue::Blue, ArtMotif::Dice, "blue"},
        ChoiceCase{"sic bo", "sic_bo", "sic-bo", ArtHue::Blue, ArtMotif::DiceTrio, "blue"},
        ChoiceCase{"hilo", "hilo", "hilo", ArtHue::Blue, ArtMotif::HiLo, "blue"},
        ChoiceCase{"cards hilo", "cards_hilo", "cards-hilo", ArtHue::Blue, ArtMotif::HiLo, "blue"},
        ChoiceCase{"keno", "keno", "keno", ArtHue::Blue, ArtMotif::Keno, "blue"},
        ChoiceCase{"spin wheel", "spin_wheel", "spin-wheel", ArtHue::Amber, ArtMotif::Wheel, "amber"},
        ChoiceCase{"crazy time", "crazy_time", "crazy-time", ArtHue::Amber, ArtMotif::Wheel, "amber"},
        ChoiceCase{"dream catcher", "dream_catcher", "dream-catcher", ArtHue::Amber, ArtMotif::Wheel,
                   "amber"},
        ChoiceCase{"coin flip", "coin_flip", "coin-flip", ArtHue::Amber, ArtMotif::Coin, "amber"},
        ChoiceCase{"scratch", "scratch", "scratch", ArtHue::Amber, ArtMotif::Scratch, "amber"},
        ChoiceCase{"ludo", "ludo", "ludo", ArtHue::Green, ArtMotif::Ludo, "green"},
        ChoiceCase{"goal", "goal", "goal", ArtHue::Green, ArtMotif::Goal, "green"},
        ChoiceCase{"blackjack", "blackjack", "blackjack", ArtHue::Green, ArtMotif::Cards2, "green"},
        ChoiceCase{"rummy", "rummy", "rummy", ArtHue::Green, ArtMotif::Cards2, "green"},
        ChoiceCase{"baccarat", "baccarat", "baccarat", ArtHue::Green, ArtMotif::Cards2, "green"},
        ChoiceCase{"three card poker", "poker_3card", "poker-3card", ArtHue::Green, ArtMotif::Cards3,
                   "green"},
        ChoiceCase{"dragon tiger", "dragon_tiger", "dragon-tiger", ArtHue::Rose, ArtMotif::CardsDuel, "rose"},
        ChoiceCase{"andar bahar", "andar_bahar", "andar-bahar", ArtHue::Rose, ArtMotif::CardsSplit, "rose"},
        ChoiceCase{"casino war", "casino_war", "casino-war", ArtHue::Rose, ArtMotif::Swords, "rose"},
        ChoiceCase{"car roulette", "car_roulette", "car-roulette", ArtHue::Ember, ArtMotif::WheelCar,
                   "ember"},
        ChoiceCase{"animal roulette", "animal_roulette", "animal-roulette", ArtHue::Ember, ArtMotif::WheelPaw,
                   "ember"}),
    TestNames::From(&ChoiceCase::Why));

TEST(ArtHueClass, NamesEachHueAndMintForValuesOutsideTheSet)
{
    EXPECT_EQ(GameArt::HueClass(ArtHue::Mint), "lobby__art--mint");
    EXPECT_EQ(GameArt::HueClass(ArtHue::Blue), "lobby__art--blue");
    EXPECT_EQ(GameArt::HueClass(ArtHue::Amber), "lobby__art--amber");
    EXPECT_EQ(GameArt::HueClass(ArtHue::Rose), "lobby__art--rose");
    EXPECT_EQ(GameArt::HueClass(ArtHue::Green), "lobby__art--green");
    EXPECT_EQ(GameArt::HueClass(ArtHue::Ember), "lobby__art--ember");
    // The enum can hold a number that names no hue, and such a value must still give a usable
    // class.
    EXPECT_EQ(GameArt::HueClass(static_cast<ArtHue>(42)), "lobby__art--mint");
}

// ---- dressing an element ----

std::vector<std::string> ArtClassesOf(const Element& element)
{
    // Keeps only the lobby's classes and sorts them, so the comparisons depend neither on the
    // order in which classes were added nor on other classes the element may carry.
    std::vector<std::string> found;
    for (const auto& name : element.Classes())
        if (name.starts_with("lobby__")) found.push_back(name);
    std::sort(found.begin(), found.end());
    return found;
}

TEST(GameArtApply, AddsTheHueAndThePerGameClassWithTheSlugUnchanged)
{
    Element element;
    // Hue and per-game class come from different strings. The hue is looked up through the key
    // "teen-patti", while the per-game class ends in the raw slug, underscores and alias included,
    // so a style sheet rule has to be written with the slug.
    GameArt::Apply(&element, "teen_patti_dealer");
    EXPECT_EQ(ArtClassesOf(element), (std::vector<std::string>{"lobby__art", "lobby__art--rose",
                                                               "lobby__art-of--teen_patti_dealer"}));
    // The picture is decoration, so it stays out of pointer picking and leaves presses to the
    // elements around it.
    EXPECT_EQ(element.Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_TRUE(element.HasPaintCallbacks());
}

TEST(GameArtApply, AnEmptySlugGetsNoPerGameClassAndStillPaintsTheChip)
{
    PanelFixture panel;
    auto element = panel.Add("width: 100px; height: 100px; color: #ff0000; border-top-color: #00ff00");
    GameArt::Apply(element.get(), "");
    // A class ending in a bare "--" would name no game, so only the base class and the fallback
    // hue are left.
    EXPECT_EQ(ArtClassesOf(*element), (std::vector<std::string>{"lobby__art", "lobby__art--mint"}));
    const DrawList chip = Record(*element);
    // Backdrop (3 discs), chip body, 6 notches, inlay, star.
    ASSERT_EQ(chip.Commands.size(), 12u);
    // The star is painted last, on top of the chip, in the element's text colour.
    EXPECT_TRUE(SameRgb(InkOf(chip.Commands.back()), Color{1, 0, 0, 1}));
}

TEST(GameArtApply, ANullElementIsIgnored)
{
    GameArt::Apply(nullptr, "crash"); // nothing to dress, and no crash
    // A fresh element is dressed after the null call to show that the call left nothing behind
    // that stops later ones.
    Element element;
    GameArt::Apply(&element, "crash");
    EXPECT_TRUE(element.HasPaintCallbacks());
}

// ---- painting ----

constexpr int kMotifCount = 26;
// Indexed by the motif's numeric value to name the generated tests, so the entries must stay in
// the order of the enum and the count must grow with it. A name out of place would not fail a test
// but would label it with the wrong motif.
constexpr std::array<std::string_view, kMotifCount> kMotifNames{
    "Chip",      "Curve",     "Rocket",     "Bomb",  "Plinko",      "Dice",  "DiceTrio", "Ladder", "Wheel",
    "WheelBall", "WheelCar",  "WheelPaw",   "Coin",  "Scratch",     "Tower", "Goal",     "Keno",   "Cards2",
    "Cards3",    "CardsDuel", "CardsSplit", "Discs", "SevenUpDown", "Ludo",  "HiLo",     "Swords"};

// Paints one motif on a new element of the given size and returns what was recorded. It calls Draw
// directly instead of Apply, so no slug or class is involved. Red, the text colour, is the ink;
// the three borders supply the other colours, all pure so that a mix-up shows.
DrawList PaintMotif(PanelFixture& panel, std::string_view size, ArtMotif motif)
{
    auto element = panel.Add(std::string(size) +
                             "; color: #ff0000; border-top-color: #00ff00; border-right-color: #0000ff; "
                             "border-bottom-color: #ffff00");
    // The motif is captured by value because the element stores the callback, which may outlive
    // this call's parameter.
    element->AddPaintCallback(
        [motif](Platform::Ui::MeshGenerationContext& context) { GameArt::Draw(context, motif); });
    return Record(*element);
}

class EveryMotif : public ::testing::TestWithParam<int>
{
protected:
    // The suite runs over plain integers, since a range generator can count those; the cast turns
    // each back into a motif.
    [[nodiscard]] ArtMotif Motif() const { return static_cast<ArtMotif>(GetParam()); }
    PanelFixture _panel;
};

// A wide element draws the same picture as a square one, moved to the middle: the square is
// centred and sized by the smaller side.
TEST_P(EveryMotif, AWideBoxDrawsTheSquarePictureCentred)
{
    const DrawList square = PaintMotif(_panel, "width: 100px; height: 100px", Motif());
    const DrawList wide = PaintMotif(_panel, "width: 200px; height: 100px", Motif());
    // The backdrop alone gives three commands, so a motif that draws nothing would stop here
    // instead of passing the comparison below.
    ASSERT_GT(square.Commands.size(), 3u) << "the backdrop and something of the motif";
    ASSERT_EQ(wide.Commands.size(), square.Commands.size());
    for (std::size_t i = 0; i < square.Commands.size(); ++i) {
        const auto a = PointsOf(square.Commands[i]);
        const auto b = PointsOf(wide.Commands[i]);
        // Checked before the points are walked, because the inner loop uses one index for both
        // lists.
        ASSERT_EQ(a.size(), b.size()) << "command " << i;
        for (std::size_t k = 0; k < a.size(); ++k) {
            // The side of the square is 100 in both boxes, which leaves 200 - 100 = 100 px of
            // spare width, half of it on the left.
            EXPECT_NEAR(b[k].X, a[k].X + 50, 1e-3) << "command " << i << " point " << k;
            EXPECT_NEAR(b[k].Y, a[k].Y, 1e-3) << "command " << i << " point " << k;
        }
        // Line widths scale with the square's side too, so the wider box must not thicken them.
        EXPECT_NEAR(wide.Commands[i].State.LineWidth, square.Commands[i].State.LineWidth, 1e-4);
    }
}

// Every colour is one of the style's four, at most faded; the motif's own shapes (past the
// backdrop's three discs) use the ink and at least one other.
TEST_P(EveryMotif, PaintsOnlyTheStylesColours)
{
    const DrawList list = PaintMotif(_panel, "width: 120px; height: 120px", Motif());
    // The ink has to stay first, as the count below tells it from the others by its position.
    const Color palette[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    int usedInk = 0;
    int usedOther = 0;
    for (std::size_t i = 0; i < list.Commands.size(); ++i) {
        const Color c = InkOf(list.Commands[i]);
        // Compares red, green and blue only, because fading changes the alpha and must not hide
        // the match.
        const auto match = std::find_if(std::begin(palette), std::end(palette),
                                        [&](const Color& p) { return SameRgb(p, c); });
        // Ends the test on a stray colour, which would otherwise be counted among the other
        // colours below.
        ASSERT_NE(match, std::end(palette)) << "command " << i << " draws " << Describe(c);
        EXPECT_GT(c.A, 0.0f) << "command " << i;
        EXPECT_LE(c.A, 1.0f) << "command " << i;
        if (i < 3) continue;
        (match == std::begin(palette) ? usedInk : usedOther) += 1;
    }
    EXPECT_GT(usedInk, 0);
    EXPECT_GT(usedOther, 0);
}

TEST_P(EveryMotif, ADegenerateBoxDrawsNothing)
{
    // One side too small is enough to leave out the whole picture, backdrop included. The first
    // two sizes test width and height on their own, since the square is sized by the smaller of
    // them.
    for (const std::string_view size :
         {"width: 1px; height: 100px", "width: 100px; height: 1px", "width: 0; height: 0"})
        EXPECT_TRUE(PaintMotif(_panel, size, Motif()).IsEmpty()) << size;
}

// The upper bound is left out of the range, so the values run from 0 to 25 and stay inside the
// table of names.
INSTANTIATE_TEST_SUITE_P(Motifs, EveryMotif, ::testing::Range(0, kMotifCount), TestNames::From([](int motif) {
                             return std::string(kMotifNames[static_cast<std::size_t>(motif)]);
                         }));

TEST(GameArtDraw, AMotifValueOutsideTheSetPaintsTheChip)
{
    PanelFixture panel;
    const DrawList chip = PaintMotif(panel, "width: 90px; height: 90px", ArtMotif::Chip);
    // Comparing against a chip painted at the same size avoids repeating its shapes here; the
    // command count and the points per command must match.
    const DrawList stray = PaintMotif(panel, "width: 90px; height: 90px", static_cast<ArtMotif>(99));
    ASSERT_EQ(stray.Commands.size(), chip.Commands.size());
    for (std::size_t i = 0; i < chip.Commands.size(); ++i)
        EXPECT_EQ(PointsOf(stray.Commands[i]).size(), PointsOf(chip.Commands[i]).size());
}

TEST(GameArtDraw, TheBackdropFadesTheStylesShadeAndInk)
{
    PanelFixture panel;
    // The colours are translucent from the start to show that the backdrop multiplies the style's
    // alpha instead of replacing it. The shade's 0.8 gives 0.44 and 0.32 for the first two discs,
    // and the ink's 0.5 gives 0.05 for the third.
    auto element = panel.Add("width: 100px; height: 100px; color: rgba(255, 0, 0, 0.5); "
                             "border-bottom-color: rgba(0, 0, 255, 0.8)");
    element->AddPaintCallback(
        [](Platform::Ui::MeshGenerationContext& context) { GameArt::Draw(context, ArtMotif::Curve); });
    const DrawList list = Record(*element);
    ASSERT_GE(list.Commands.size(), 3u);
    EXPECT_NEAR(InkOf(list.Commands[0]).A, 0.8f * 0.55f, 1e-3);
    EXPECT_NEAR(InkOf(list.Commands[1]).A, 0.8f * 0.40f, 1e-3);
    EXPECT_NEAR(InkOf(list.Commands[2]).A, 0.5f * 0.10f, 1e-3);
    // The first disc: centre (.22, .88), radius .44 of the square.
    const auto& disc = list.Commands[0].Path.front();
    EXPECT_EQ(disc.Verb, PathVerb::Arc);
    EXPECT_NEAR(disc.P0.X, 22, 1e-3);
    EXPECT_NEAR(disc.P0.Y, 88, 1e-3);
    EXPECT_NEAR(disc.Radius, 44, 1e-3);
}

// ---- the pen ----

struct PenCase
{
    // Names the generated test, so it is unique within the suite.
    std::string_view Why;
    float Deg;
    // The pivot, in unit coordinates of the square like the point to map.
    float Px;
    float Py;
    Vec2 Unit;
    Vec2 Expected; // square of side 100 at (10, 20)
};

class PenMapping : public ::testing::TestWithParam<PenCase>
{
};

TEST_P(PenMapping, MapsUnitPointsIntoTheSquare)
{
    const PenCase& c = GetParam();
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    const GameArt::Pen base(painter, {10, 20, 100, 100});
    // The first rotation is there to be discarded. Rotated starts again from the unrotated square,
    // so only the second angle and pivot count. If the turns added up, the expected points and the
    // angle checked below would all be off by the 35 degrees.
    const GameArt::Pen pen = base.Rotated(35, .1f, .9f).Rotated(c.Deg, c.Px, c.Py);
    const Vec2 at = pen.At(c.Unit.X, c.Unit.Y);
    EXPECT_NEAR(at.X, c.Expected.X, 1e-3);
    EXPECT_NEAR(at.Y, c.Expected.Y, 1e-3);
    EXPECT_FLOAT_EQ(pen.Deg(), c.Deg);
    // A length is scaled by the side alone; neither the square's origin nor the rotation changes
    // it.
    EXPECT_FLOAT_EQ(pen.U(.25f), 25.0f);
}

// In the quarter turn the point (1, .5) lies .5 to the right of the pivot. With y pointing down, a
// clockwise turn moves it .5 below, to (.5, 1), which is 10 + 50 = 60 and 20 + 100 = 120 in
// pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, PenMapping,
    ::testing::Values(PenCase{"no rotation", 0, 0, 0, {.5f, .25f}, {60, 45}},
                      PenCase{"a quarter turn is clockwise on screen", 90, .5f, .5f, {1, .5f}, {60, 120}},
                      PenCase{"the pivot stays put", 90, .3f, .7f, {.3f, .7f}, {40, 90}},
                      PenCase{"a half turn about the centre", 180, .5f, .5f, {0, 0}, {110, 120}}),
    TestNames::From(&PenCase::Why));

TEST(GameArtPen, TheBoxConstructorCentresTheSquareOfTheSmallerSide)
{
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    // The square's side is 60, the smaller one, and the 40 px left over in height are split into
    // 20 above and 20 below. Unit y therefore runs from 20 to 80, while x fills the whole width.
    const GameArt::Pen tall(painter, {0, 0, 60, 100});
    EXPECT_NEAR(tall.At(0, 0).Y, 20, 1e-4);
    EXPECT_NEAR(tall.At(1, 1).X, 60, 1e-4);
    EXPECT_NEAR(tall.At(1, 1).Y, 80, 1e-4);
    EXPECT_FLOAT_EQ(tall.Deg(), 0);
}

} // namespace
} // namespace Casino::Shell
