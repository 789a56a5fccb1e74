#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// Screen times paced by the style sheets: the shell and the screens above it keep no durations
// of their own, they read an element's resolved transition durations. Stateless; UI thread.
class Durations
{
public:
    // The element's resolved transition duration at `index` (the last one when the list is
    // shorter) in whole milliseconds, ties to even; 0 without an element, without durations, and
    // for a negative or infinite time. Each caller decides what a time under 1 ms means.
    [[nodiscard]] static int64_t TransitionMs(const Platform::Ui::Element* element, std::size_t index = 0);
};

} // namespace Casino::Shell
