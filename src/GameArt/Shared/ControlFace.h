#pragma once

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {
class GradientFill;
}

namespace Casino::Games::Shared {

// Gives a control a vertical surface gradient with a ramp class of the caller's choosing.
class ControlFace
{
public:
    ControlFace() = delete;

    static constexpr std::string_view kDepthClass = "is-depth-grad";

    // None for no host, an empty ramp class, or a text element showing text. An existing gradient
    // fill child (exact type) gets the ramp class if missing; else a new Surface, Vertical fill
    // with the ramp class, and the host is marked "is-depth-grad".
    static std::shared_ptr<Client::Feel::GradientFill> Ramp(Platform::Ui::Element* host,
                                                            std::string_view rampClass);
};

} // namespace Casino::Games::Shared
