#pragma once

#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Demo {

// The demo strip across a demo game layer: a DEMO tag, a line saying the credits are not money,
// the live practice balance and, when the shared chrome does not already offer it, a PLAY FOR
// REAL button. Static, main thread.
class DemoBadge
{
public:
    static constexpr std::string_view kStripName = "demo-strip";
    static constexpr std::string_view kCreditsName = "demo-strip-credits";
    static constexpr std::string_view kRealName = "demo-strip-real";
    static constexpr std::string_view kPendingClass = "demo-strip__credits--pending";
    static constexpr std::string_view kStripText = "Practice credits, not real money";
    static constexpr std::string_view kRealLabel = "PLAY FOR REAL";
    static constexpr std::string_view kNoSessionYet = "\u2014";
    static constexpr std::string_view kNotAvailable = "NOT AVAILABLE";

    DemoBadge() = delete;

    // Adds the strip at childIndex (appended when negative or past the child count); nothing
    // without a root, outside demo play, or when the layer already holds a strip.
    static void Mount(Platform::Ui::Element* layerRoot, int childIndex);
    // Whether the chrome's sign-in button already serves as the way to real money (a guest's).
    [[nodiscard]] static bool ChromeCarriesTheDoor();
    // Repaints the strip's credits label from the session.
    static void PaintCredits(Platform::Ui::Element& credits);
};

} // namespace Casino::Demo
