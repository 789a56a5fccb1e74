/*
 * Walks an element tree and gives each untagged element at most one layout band, chosen by
 * matching the endings of its class names against a fixed table.
 */
#include "GameKit/Framework/ScreenBands.h"

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <initializer_list>
#include <string>

namespace Casino::Client::Framework {

namespace {

struct BandTable
{
    std::initializer_list<std::string_view> Suffixes;
    std::string_view BandClass;
};

// Looked up in this order for each class.
const std::array<BandTable, 4>& Tables()
{
    static const std::array<BandTable, 4> tables{{
        {{"__stage"}, "game-band--stage"},
        {{"__dock"}, "game-band--dock"},
        {{"__topbar", "__header"}, "game-band--header"},
        {{"__readout", "__phase"}, "game-band--readout"},
    }};
    return tables;
}

void Tag(Platform::Ui::Element& element)
{
    // The shared band class marks an element as done, so a second Apply over the same tree adds
    // nothing.
    if (element.HasClass(ScreenBands::kBandClass) || element.HasClass(ScreenBands::kOptOutClass)) return;
    // A copy: adding classes below must not disturb the walk over them.
    const std::vector<std::string> classes = element.Classes();
    for (const std::string& name : classes) {
        for (const BandTable& table : Tables()) {
            for (const std::string_view suffix : table.Suffixes) {
                // The ending must match exactly: "dice__stage" becomes a stage band,
                // "dice__stage-left" does not. Class order counts before table order, so an
                // element with "x__dock" then "x__stage" is a dock.
                if (!name.ends_with(suffix)) continue;
                element.AddClass(ScreenBands::kBandClass);
                element.AddClass(table.BandClass);
                return;
            }
        }
    }
}

} // namespace

void ScreenBands::Apply(Platform::Ui::Element* root)
{
    if (root == nullptr) return;
    root->Walk([](Platform::Ui::Element& e) { Tag(e); });
}

} // namespace Casino::Client::Framework
