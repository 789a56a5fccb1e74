/*
 * Paints the beast heads and suit pips in a small styled world and checks the recorded draw
 * commands instead of pixels. Colours and outline width come from the style sheet, so a test
 * changes a class on the host, updates the world and records again. The rest covers identity:
 * asking for art on the same host, or replacing a pip with a pip, must give back the element
 * already there.
 */
#include "Games/DragonTiger/DragonTigerBeastArt.h"
#include "Games/DragonTiger/SuitPipElement.h"

#include "GameArt/ArtTestKit.h"

#include <gtest/gtest.h>

namespace Casino::Games::DragonTiger {
namespace {

using Platform::Ui::DrawKind;

// The variants hang on a class of the host, not of the beast: no-outline sets the outline width to
// 0 and ghost makes the main colour fully transparent.
constexpr const char* kBeastCss = R"(
.dt__beast { width: 300px; height: 76px; color: #e24a3b; background-tint-color: #5a1210;
  border-top-color: #ffe29a; border-right-color: #ffffff; border-bottom-width: 2px;
  border-bottom-color: rgba(0, 0, 0, 0); }
.no-outline .dt__beast { border-bottom-width: 0; }
.ghost .dt__beast { color: rgba(0, 0, 0, 0); }
)";

int Count(const Platform::Ui::DrawList& list, DrawKind kind)
{
    int n = 0;
    for (const auto& command : list.Commands)
        n += command.Kind == kind ? 1 : 0;
    return n;
}

TEST(DragonTigerBeastArt, FitsTheDesignBoxByItsTighterSide)
{
    // The scale is the smaller of 300 / 200 = 1.5 and 76 / 152 = 0.5. At 0.5 the art is 200 × 0.5
    // = 100 wide, which leaves (300 - 100) / 2 = 100 on the left, and it fills the height exactly.
    const auto fit = DragonTigerBeastArt::Fit::Of({0, 0, 300, 76}, 200, 152);
    EXPECT_FLOAT_EQ(fit._s, 0.5f);
    EXPECT_FLOAT_EQ(fit._ox, 100.0f) << "100 wide, centred, 100 free each side";
    EXPECT_FLOAT_EQ(fit._oy, 0.0f);
    // The right edge of the design box lands at 100 + 200 × 0.5 = 200.
    EXPECT_FLOAT_EQ(fit.At(200, 152).X, 200.0f);
}

TEST(DragonTigerBeastArt, OutlinesOnlyWithAnOutlineWidth)
{
    Testing::PaintWorld world(kBeastCss);
    auto host = world.Add(std::make_shared<Platform::Ui::Element>());
    auto dragon = DragonTigerBeastArt::In(host.get(), DtBeast::Dragon);
    world.Update(0);
    const auto outlined = Testing::PaintWorld::Record(*dragon);
    EXPECT_EQ(Count(outlined, DrawKind::Fill), 13);
    EXPECT_EQ(Count(outlined, DrawKind::Stroke), 9) << "eight outlined facets and the curve";

    host->AddClass("no-outline");
    // The new class reaches the art's style through this update, so recording before it could
    // still see the old outline.
    world.Update(16);
    const auto flat = Testing::PaintWorld::Record(*dragon);
    EXPECT_EQ(Count(flat, DrawKind::Fill), 13) << "the filled facets are unchanged";
    EXPECT_EQ(Count(flat, DrawKind::Stroke), 0);

    // The host already has its art, so this turns that same element into a tiger, and the dragon
    // pointer below now paints the tiger.
    DragonTigerBeastArt::In(host.get(), DtBeast::Tiger);
    EXPECT_EQ(Count(Testing::PaintWorld::Record(*dragon), DrawKind::Stroke), 0) << "no mouth, no whiskers";
    EXPECT_EQ(Count(Testing::PaintWorld::Record(*dragon), DrawKind::Fill), 18);
}

TEST(DragonTigerBeastArt, ATransparentHueHidesTheWholeHead)
{
    Testing::PaintWorld world(kBeastCss);
    auto host = world.Add(std::make_shared<Platform::Ui::Element>());
    host->AddClass("ghost");
    auto tiger = DragonTigerBeastArt::In(host.get(), DtBeast::Tiger);
    world.Update(0);
    EXPECT_TRUE(Testing::PaintWorld::Record(*tiger).Commands.empty());
}

TEST(DragonTigerBeastArt, InKeepsOneArtPerHostAndOnlyChangesItsBeast)
{
    Testing::PaintWorld world(kBeastCss);
    auto host = world.Add(std::make_shared<Platform::Ui::Element>());
    auto first = DragonTigerBeastArt::In(host.get(), DtBeast::Dragon, "beast--big");
    // No extra class is passed this time, and the one given at first must survive the change of
    // beast.
    auto second = DragonTigerBeastArt::In(host.get(), DtBeast::Tiger);
    EXPECT_EQ(first, second);
    EXPECT_EQ(host->ChildCount(), 1U);
    EXPECT_EQ(second->Beast(), DtBeast::Tiger);
    EXPECT_EQ(second->Tooltip(), "tiger");
    EXPECT_TRUE(second->HasClass("beast--big"));
    EXPECT_EQ(DragonTigerBeastArt::In(nullptr, DtBeast::Dragon), nullptr);
}

TEST(SuitPipElement, ReplacesAPlaceholderInPlaceWithItsNameAndClasses)
{
    Testing::PaintWorld world(".pip { width: 20px; height: 10px; color: #c81e32; }");
    auto cell = world.Add(std::make_shared<Platform::Ui::Element>());
    // A sibling on either side of the placeholder makes its index matter: a pip that was appended
    // instead of swapped in would not be child 1.
    cell->Add(std::make_shared<Platform::Ui::Element>());
    auto placeholder = std::make_shared<Platform::Ui::Element>();
    placeholder->SetName("pip-dragon_suit_h");
    placeholder->AddClass("pip");
    cell->Add(placeholder);
    cell->Add(std::make_shared<Platform::Ui::Element>());

    SuitPipElement* pip = SuitPipElement::Replace(placeholder.get(), SuitPipElement::FromWire("h"));
    ASSERT_NE(pip, nullptr);
    EXPECT_EQ(cell->ChildAt(1), pip);
    EXPECT_EQ(cell->ChildCount(), 3U);
    EXPECT_EQ(pip->Name(), "pip-dragon_suit_h");
    EXPECT_TRUE(pip->HasClass("pip"));
    EXPECT_EQ(pip->Tooltip(), "hearts");
    // A pip passed in as the placeholder is not swapped for a new one; it takes the new suit and
    // comes back itself.
    EXPECT_EQ(SuitPipElement::Replace(pip, Table::CardSuit::Spades), pip) << "a pip keeps its identity";
    EXPECT_EQ(pip->Suit(), Table::CardSuit::Spades);
    world.Update(0);
    EXPECT_FALSE(Testing::PaintWorld::Record(*pip).Commands.empty());

    auto loose = std::make_shared<Platform::Ui::Element>();
    EXPECT_EQ(SuitPipElement::Replace(loose.get(), Table::CardSuit::Clubs), nullptr) << "not yet in a tree";
    EXPECT_EQ(SuitPipElement::FromWire("x"), Table::CardSuit::None);
}

} // namespace
} // namespace Casino::Games::DragonTiger
