#pragma once

#include <functional>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// The player's reduce-motion setting as a class on layer roots. The shell owns the flag while it
// is enabled and answers through the source it installs here; without one the stored setting
// decides. UI thread.
class ReduceMotion
{
public:
    static constexpr std::string_view kClass = "reduce-motion";
    // The stored integer: 1 is on, anything else (or nothing) is off.
    static constexpr std::string_view kSettingKey = "casino.a11y.reduceMotion";

    // The enabled shell's flag when a source is installed, else the stored integer equals 1.
    [[nodiscard]] static bool Enabled();
    // Sets or clears "reduce-motion" on the root from Enabled(); nothing without a root.
    static void ApplyTo(Platform::Ui::Element* root);

    // The enabled shell installs its flag here and removes it (null) when it is disabled.
    using EnabledSource = std::function<bool()>;
    static void SetEnabledSource(EnabledSource source);

    static void ResetForTests();
};

} // namespace Casino::Shell
