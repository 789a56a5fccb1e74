/*
 * Shows the icon set, a few inked marks and the control dressing on parts found by name. The icon
 * table walks GameIcons::Marks(), so it follows the map the icons really use; only the captions
 * come from a list kept here, and that list has to match the icon values. Glyphs are made by
 * GameIcons::NewLabel, while gloss, ribbon and frame go onto elements that the layout already has.
 */
#include "Gallery/Feel/GalleryDress.h"

#include "Feel/Dress/ControlGloss.h"
#include "Feel/Dress/GameDress.h"
#include "Feel/Dress/GameIcons.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Casino::Gallery {
using namespace Casino::Client::Feel;

namespace {

using Platform::Ui::Element;

constexpr std::string_view kSource = "gallery dress";
constexpr std::string_view kCellStyle =
    "width: 66px; height: 58px; align-items: center; justify-content: center";
constexpr std::string_view kIconStyle = "font-size: 28px; margin-bottom: 4px";
constexpr std::string_view kCaptionStyle = "font-size: 10px; color: #a7b0c3; white-space: nowrap";
constexpr std::string_view kInkStyle = "margin-right: 14px";

// The icon names in enumeration order, 1 to 26, for the captions.
constexpr std::array<std::string_view, 26> kIconNames = {
    "Spade",    "Heart",    "Diamond", "Club",   "Cross",    "Check",        "Flag",   "Crown", "Rock",
    "Paper",    "Scissors", "Circle",  "Rhomb",  "Triangle", "TriangleDown", "Square", "Star",  "Sparkle",
    "Pentagon", "Ring",     "Rhombus", "Corner", "Hollow",   "Burst",        "Skip",   "Sun",
};

// Decides which glyphs get the "game-icon--red" class: hearts and diamonds do, everything else
// keeps the base class alone.
bool IsRedSuit(GameIcon icon)
{
    return icon == GameIcon::Heart || icon == GameIcon::Diamond;
}

void BuildIconTable(Element& row)
{
    for (const auto& [mark, icon] : GameIcons::Marks()) {
        auto cell = std::make_shared<Element>();
        cell->Style().SetFromText(kCellStyle, kSource);
        auto glyph = GameIcons::NewLabel(mark, {"game-icon", IsRedSuit(icon) ? "game-icon--red" : ""});
        glyph->Style().SetFromText(kIconStyle, kSource);
        cell->Add(glyph);
        // Icon values start at 1 and the array at 0, hence the minus one: value 1 reads "Spade",
        // value 26 reads "Sun". The index is not range-checked, so each icon that Marks() yields
        // needs its name at the matching place.
        auto caption = std::make_shared<Platform::Ui::Label>(std::string(kIconNames[std::size_t(icon) - 1]));
        caption->Style().SetFromText(kCaptionStyle, kSource);
        cell->Add(caption);
        row.Add(cell);
    }
}

void BuildInks(Element& row)
{
    struct Sample
    {
        std::string_view Mark;
        std::string_view Ink;
        std::string_view Size;
    };
    // On the ivory card face: suits in card inks at three sizes, outcome marks, and "=" (no icon).
    constexpr Sample samples[] = {
        {"\u2660", "color: #14161c", "font-size: 16px"}, {"\u2660", "color: #14161c", "font-size: 24px"},
        {"\u2660", "color: #14161c", "font-size: 36px"}, {"\u2665", "color: #c81e32", "font-size: 36px"},
        {"\u2666", "color: #c81e32", "font-size: 36px"}, {"\u2663", "color: #14161c", "font-size: 36px"},
        {"\u2713", "color: #1f9d5c", "font-size: 30px"}, {"\u2715", "color: #c81e32", "font-size: 30px"},
        {"\u2605", "color: #a87820", "font-size: 30px"}, {"=", "color: #14161c", "font-size: 30px"},
    };
    for (const Sample& s : samples) {
        auto label = GameIcons::NewLabel(s.Mark);
        // Three style texts are applied in turn to one label. They set margin, colour and font
        // size, so none overrides another and their order does not matter.
        label->Style().SetFromText(kInkStyle, kSource);
        label->Style().SetFromText(s.Ink, kSource);
        label->Style().SetFromText(s.Size, kSource);
        row.Add(label);
    }
}

} // namespace

void BuildDress(Element& section)
{
    if (auto* icons = section.Q<Element>("dress-icons")) BuildIconTable(*icons);
    if (auto* inks = section.Q<Element>("dress-icon-inks")) BuildInks(*inks);
    (void)ControlGloss::In(section.Q<Element>("gloss-cta"), true);
    (void)ControlGloss::In(section.Q<Element>("gloss-control"), false);
    if (auto* screen = section.Q<Element>("dress-screen")) {
        // Ribbon and frame go on first, so the gloss adoption that follows meets a screen that
        // already has both.
        GameDress::Ribbon(screen);
        GameDress::Frame(screen);
        (void)ControlGloss::Adopt(screen);
    }
}

} // namespace Casino::Gallery
