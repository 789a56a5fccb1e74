/*
 * Renders icons through the Cairo rasterizer and judges them by real pixels. Both tests build a
 * small element tree under the screen's root, bind glyphs with Icons::Apply and then call Frame(),
 * because boxes and colours can only be read after an update and a render. The first probes single
 * points of one icon; the second saves a grid of the glyphs and counts the inked pixels in each
 * box. Both lay a ground of rgb(8, 10, 18) behind the icons, so a pixel unlike kGround counts as
 * ink.
 */
#include "RasterScreen.h"

#include "ShellKit/Icons.h"

#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using KitTest::Near;
using KitTest::RasterScreen;
using Platform::Ui::Color;
using Platform::Ui::Element;

// About 15 steps of 255 per channel, which absorbs rounding and faint antialiasing.
constexpr float kTolerance = 0.06f;
// The sheets' rgb(8, 10, 18) as fractions: 8/255 is 0.031, 10/255 is 0.039 and 18/255 is 0.071.
// Change it together with both sheets, or bare ground would count as ink.
const Color kGround{0.03f, 0.04f, 0.07f, 1.0f};

// How many pixels of the element's box differ from the ground.
int InkedPixels(const RasterScreen& screen, const Element& element)
{
    // Bounds are cut to whole pixels and the end is exclusive: X 20.5 with width 16 visits columns
    // 20 to 35, still 16 of them.
    const auto box = element.WorldBound();
    int inked = 0;
    for (int y = static_cast<int>(box.Y); y < static_cast<int>(box.Y + box.Height); ++y)
        for (int x = static_cast<int>(box.X); x < static_cast<int>(box.X + box.Width); ++x)
            inked += Near(screen.Surface().ColorAt(x, y), kGround, kTolerance) ? 0 : 1;
    return inked;
}

TEST(IconsRaster, PaintsInTheElementsColourAndFollowsTheStyle)
{
    RasterScreen screen(120, 120);
    screen.UseSheet(R"(
.ground { width: 120px; height: 120px; background-color: rgb(8, 10, 18); }
.plus { width: 48px; height: 48px; color: #e9b949; flex-shrink: 0; }
.plus.is-win { color: #39d27f; }
)");
    auto ground = std::make_shared<Element>();
    ground->AddClass("ground");
    screen.Root().Add(ground);
    auto icon = std::make_shared<Element>();
    icon->AddClass("plus");
    ground->Add(icon);
    Icons::Apply(icon.get(), IconGlyph::Plus);
    screen.Frame();
    // The cross's centre is solid ink; a corner of the box stays ground.
    const Color gold{233 / 255.f, 185 / 255.f, 73 / 255.f, 1};
    EXPECT_TRUE(Near(screen.At(*icon, 0.5f, 0.5f), gold, kTolerance));
    // 9.6 px above the centre of the 48 px box, so it misses the level bar and proves the upright
    // one.
    EXPECT_TRUE(Near(screen.At(*icon, 0.5f, 0.3f), gold, kTolerance)) << "the upright bar";
    EXPECT_TRUE(Near(screen.At(*icon, 0.1f, 0.1f), kGround, kTolerance)) << "nothing off the glyph";

    // Icons::Apply is not called again, so the painter has to take the element's colour at paint
    // time and not keep the one it was bound with.
    icon->AddClass("is-win");
    screen.Frame();
    const Color green{57 / 255.f, 210 / 255.f, 127 / 255.f, 1};
    EXPECT_TRUE(Near(screen.At(*icon, 0.5f, 0.5f), green, kTolerance)) << "recoloured by the sheet alone";
}

// Every glyph at 16 and 32 px in ivory and in gold on the house's dark ground, named, written to
// the temporary folder for the eye; each must put ink in its box at both sizes.
TEST(IconsRaster, EveryGlyphInksItsBoxAtSmallAndLargeSizes)
{
    constexpr int kColumns = 4;
    constexpr int kCellWidth = 150;
    constexpr int kCellHeight = 56;
    // Division rounded up, so a partly filled last row still gets its height: 21 glyphs would need
    // (21 + 3) / 4 = 6 rows.
    constexpr int kRows = (kIconGlyphCount + kColumns - 1) / kColumns;
    // The extra 24 is the page's 12 px padding on both sides. That leaves exactly 600 px, four
    // cells of 150, before the row wraps.
    RasterScreen screen(kColumns * kCellWidth + 24, kRows * kCellHeight + 24);
    ASSERT_TRUE(screen.UseHouseSheets());
    screen.UseSheet(R"(
.page { flex-grow: 1; flex-direction: row; flex-wrap: wrap; padding: 12px; background-color: rgb(8, 10, 18); }
.cell { width: 150px; height: 56px; flex-direction: row; align-items: center; }
.cell__name { font-size: 10px; color: var(--ink-faint); margin-left: 8px; width: 70px; }
.gap { margin-left: 6px; }
)");
    auto page = std::make_shared<Element>();
    page->AddClass("page");
    screen.Root().Add(page);
    struct Drawn
    {
        IconGlyph Glyph;
        std::vector<std::shared_ptr<Element>> Icons;
    };
    std::vector<Drawn> drawn;
    for (int32_t value = 1; value <= kIconGlyphCount; ++value) {
        const auto glyph = static_cast<IconGlyph>(value);
        auto cell = std::make_shared<Element>();
        cell->AddClass("cell");
        page->Add(cell);
        Drawn entry{glyph, {}};
        for (std::string_view classes : {"icon--sm", "icon--lg", "icon--lg icon--gold"}) {
            auto icon = std::make_shared<Element>();
            icon->AddClass("icon");
            icon->AddClass("gap");
            // Splits the class list at single spaces. For "icon--lg icon--gold" the first turn
            // takes 0 to 8 and restarts at 9; there find() gives npos, min() turns it into the
            // length 19, and the start of 20 ends the loop.
            for (std::size_t start = 0; start < classes.size();) {
                const std::size_t end = std::min(classes.find(' ', start), classes.size());
                icon->AddClass(classes.substr(start, end - start));
                start = end + 1;
            }
            // The heart is filled only with this class, so the sheet of icons shows it outlined in
            // ivory and solid in gold.
            if (glyph == IconGlyph::Heart && classes.find("gold") != std::string_view::npos)
                icon->AddClass("is-fav");
            cell->Add(icon);
            Icons::Apply(icon.get(), glyph);
            entry.Icons.push_back(icon);
        }
        auto name = std::make_shared<Platform::Ui::Label>();
        name->AddClass("cell__name");
        name->SetText(std::string(Icons::NameOf(glyph)));
        cell->Add(name);
        drawn.push_back(std::move(entry));
    }
    screen.Frame();
    // Saved before the checks, so the picture is there to look at when one of them fails.
    screen.Save("shell-kit-icons.png");
    for (const Drawn& entry : drawn) {
        SCOPED_TRACE(std::string(Icons::NameOf(entry.Glyph)));
        for (const auto& icon : entry.Icons) {
            const auto box = icon->WorldBound();
            // For a 16 px icon the box has 256 pixels and the limits cut to 15 and 192, so 16 to
            // 191 inked pixels pass.
            const int inked = InkedPixels(screen, *icon);
            // Some ink, and never a filled-in box.
            EXPECT_GT(inked, static_cast<int>(box.Width * box.Height * 0.06f));
            EXPECT_LT(inked, static_cast<int>(box.Width * box.Height * 0.75f));
        }
    }
}

} // namespace
} // namespace Casino::Shell
