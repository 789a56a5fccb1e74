#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class ScrollView;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class GradientFill;
} // namespace Casino::Client::Feel

namespace Casino::Games::VirtualSports {

// The sports' finish of their controls and scrollers: a vertical surface gloss inside a host,
// each host once, and scrollers without bars.
class SportGloss
{
public:
    // Marks a host that has its gloss.
    static constexpr std::string_view kBoundClass = "is-glossed";
    // The layer's colours resolve on the update after it is attached; it paints again then.
    static constexpr int64_t kRepaintDelayMs = 1;

    SportGloss() = delete;

    // "<prefix>__gloss" ("vk" gives "vk__gloss").
    [[nodiscard]] static std::string LayerClass(std::string_view prefix);
    // Adds the gloss layer inside host and returns it; null for a null host or one already glossed.
    static Client::Feel::GradientFill* Gloss(Platform::Ui::Element* host, std::string_view prefix);
    // Glosses every button under root classed className (nothing for a null root).
    static void GlossEvery(Platform::Ui::Element* root, std::string_view className, std::string_view prefix);
    // Both bars hidden, touch scrolling elastic; nothing for none. The renderer already composes
    // a moving content container as one layer, so there is no hint to set for it.
    static void HideScrollers(Platform::Ui::ScrollView* scroller);
};

} // namespace Casino::Games::VirtualSports
