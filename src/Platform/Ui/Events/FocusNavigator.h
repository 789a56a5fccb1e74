#pragma once

#include "Platform/Ui/Events/Events.h"

#include <vector>

namespace Platform::Ui {

class Element;

// Where keyboard or pad navigation moves the focus within one panel's tree.
class FocusNavigator
{
public:
    // Elements that can take focus now (focusable, enabled, displayed and visible), in tree order.
    [[nodiscard]] static std::vector<Element*> Candidates(Element& root);
    // The element focus moves to from `current` (null when nothing has focus), or null to stay.
    // Next and Previous follow tree order and wrap around. The four directions take the nearest
    // candidate whose centre lies that way; without laid-out geometry they follow tree order.
    [[nodiscard]] static Element* Find(Element& root, Element* current, NavigationDirection direction);
};

} // namespace Platform::Ui
