#pragma once

#include "ShellKit/SafeAreaInsets.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// Which inset a spacer follows.
enum class SafeEdge : int32_t
{
    Top = 0,
    Bottom = 1,
};

// The device safe area in UI units and the inset spacers that follow it. The shell and the
// application root measure on every frame; sheets and layers mount spacers that take the top or
// bottom inset from then on, while they stay on screen. Static state of the whole run, UI thread
// only, unguarded.
class SafeArea
{
public:
    static constexpr std::string_view kTopSpacerName = "safe-inset-top";
    static constexpr std::string_view kBottomSpacerName = "safe-inset-bottom";

    // Measures the device's safe area (Platform::Host::Device, pixels, y from the bottom) in the
    // units of `panelRoot` (its resolved width over the screen width, else its height over the
    // screen height, else 1 unit per pixel), stores it as Last and resizes the registered
    // spacers. An empty screen or safe area gives all zeros and changes nothing.
    static SafeAreaInsets Measure(const Platform::Ui::Element* panelRoot);
    // Heights of top and toastTop to the top inset, bottom to the bottom inset, widths of left and
    // right to theirs; any of them may be null.
    static void Apply(const SafeAreaInsets& insets, Platform::Ui::Element* top, Platform::Ui::Element* bottom,
                      Platform::Ui::Element* left, Platform::Ui::Element* right,
                      Platform::Ui::Element* toastTop);
    // A registered spacer ("safe-inset-top" or "safe-inset-bottom", ignores pointer input, never
    // shrinks, sized from Last) inserted at `index`, or appended when the index is negative or
    // past the child count; null without a parent.
    static std::shared_ptr<Platform::Ui::Element> Mount(Platform::Ui::Element* parent, SafeEdge edge,
                                                        int index = -1);
    // The last successful measurement; all zero until then.
    [[nodiscard]] static SafeAreaInsets Last();
    // Registrations still held (spacers leave the list at the first measurement that finds them
    // off screen).
    [[nodiscard]] static std::size_t RegisteredCount();

    static void ResetForTests();
};

} // namespace Casino::Shell
