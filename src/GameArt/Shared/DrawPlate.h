#pragma once

#include "Feel/Depth/GradientFill.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::Shared {

// Puts a surface-ramp gradient plate (GradientFill) on the control elements of the draw screens.
// A host that already holds a gradient fill as a direct child keeps it. UI thread only.
class DrawPlate
{
public:
    // The host's plate: a new one of the surface ramp in the shape, classed className when not
    // empty, or the gradient fill it already holds (unchanged). Null without a host.
    static Client::Feel::GradientFill*
    On(Platform::Ui::Element* host, std::string_view className = {},
       Client::Feel::GradientShape shape = Client::Feel::GradientShape::Vertical);
    // The same, with the shape first.
    static Client::Feel::GradientFill* On(Platform::Ui::Element* host, Client::Feel::GradientShape shape,
                                          std::string_view className = {});
    // A vertical plate on each host (null hosts skipped).
    static void OnAll(std::string_view className, std::span<Platform::Ui::Element* const> hosts);
    static void OnAll(std::string_view className, std::initializer_list<Platform::Ui::Element*> hosts);
    // A vertical plate on every element under root (root included) that has hostClass; nothing
    // without a root or with an empty host class.
    static void OnEach(Platform::Ui::Element* root, std::string_view hostClass,
                       std::string_view className = {});
};

} // namespace Casino::Games::Shared
