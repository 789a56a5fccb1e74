#pragma once

#include <cstdint>

namespace Platform::Ui {

class Element;

// Resolves the style of every dirty element under a root: sheets attached to the element and
// its ancestors, matched by selector, ordered by specificity then source order, inline style
// last; custom properties and var() resolved; inherited properties flowing down. Changes of
// animatable properties start transitions; Advance moves running ones. Raises
// CustomStyleResolved on each element it resolved.
class StyleEngine
{
public:
    // Returns how many elements it visited (resolved, or walked through to a dirty descendant).
    static int Resolve(Element& root, int64_t nowMs);
    // Steps running transitions to nowMs; returns whether any is still running (allGentle: see
    // StyleTransitions::Advance).
    static bool AdvanceTransitions(Element& root, int64_t nowMs, bool* allGentle = nullptr,
                                   float smallArea = 0);
    // Whether a transition runs in root's tree, one started by the latest resolve included.
    [[nodiscard]] static bool HasRunningTransitions(const Element& root);
};

} // namespace Platform::Ui
