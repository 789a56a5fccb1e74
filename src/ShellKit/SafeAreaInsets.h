#pragma once

namespace Casino::Shell {

// The device's safe-area insets in UI units.
struct SafeAreaInsets
{
    float Top = 0;
    float Bottom = 0;
    float Left = 0;
    float Right = 0;

    // Side by side, top, bottom, left, right: each pair differs by less than a millionth of the
    // larger magnitude, or by less than eight times the smallest positive float (so zeros and
    // denormal noise count as equal).
    [[nodiscard]] bool Approximately(const SafeAreaInsets& other) const;

    friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

} // namespace Casino::Shell
