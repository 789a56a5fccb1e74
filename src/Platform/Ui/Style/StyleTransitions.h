#pragma once

#include "Platform/Ui/Style/StyleValues.h"

#include <cstdint>

namespace Platform::Ui {

class Element;
namespace detail {
struct StyleData;
}

// Transitions of animatable properties: started when a resolve changes a covered property,
// stepped by StyleEngine::AdvanceTransitions from a registry of the elements that have some.
class StyleTransitions
{
public:
    // After the cascade computed `next` for an element that showed `current`: starts, retargets
    // or drops transitions, and leaves in `next` the values to show now.
    static void Update(Element& element, detail::StyleData& data, const ComputedStyle& current,
                       ComputedStyle& next, int64_t nowMs);
    // The style an element is heading to: its computed style with running transitions at their end.
    [[nodiscard]] static const ComputedStyle& Target(const Element& element, ComputedStyle& scratch);
    // Steps the transitions under root; whether any runs on. allGentle, when given, is set to
    // whether every one that runs on is a slow fade or recolour of an element of at most
    // smallArea (px²), which may be stepped at Panel::kGentleFrameMs.
    static bool Advance(Element& root, int64_t nowMs, bool* allGentle = nullptr, float smallArea = 0);
    [[nodiscard]] static bool AnyRunning(const Element& root);
};

} // namespace Platform::Ui
