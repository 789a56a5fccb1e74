#pragma once

#include "ShellKit/SafeAreaInsets.h"

#include <optional>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// The per-frame safe-area refresh that the application root and the shell both run: measure
// every frame, but write the spacers only when the insets moved beyond
// SafeAreaInsets::Approximately, or when forced (a layout change of the caller's root). One per
// caller, holding the insets it last applied. UI thread.
class SafeAreaRefresh
{
public:
    // Measures against `measureRoot` (SafeArea::Measure). Returns the insets to apply (and
    // remembers them as applied), or none when not forced and they are approximately the ones
    // applied before.
    [[nodiscard]] std::optional<SafeAreaInsets> Refresh(const Platform::Ui::Element* measureRoot, bool force);

    [[nodiscard]] bool EverApplied() const { return _everApplied; }
    [[nodiscard]] const SafeAreaInsets& Applied() const { return _applied; }

private:
    SafeAreaInsets _applied;
    bool _everApplied = false;
};

} // namespace Casino::Shell
