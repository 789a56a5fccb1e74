#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <functional>
#include <memory>

namespace Casino::Games::Table {

// The seat of an overlay (a gloss) inside its host: just after the host's leading gradient
// layers, so it lies over the gradient and under the host's content, with the host's corner
// radii copied into the overlay's own style. It follows the host's layout changes until it is
// moved to another host or destroyed; it never keeps the host alive.
class HostOverlay
{
public:
    HostOverlay() = default;
    HostOverlay(const HostOverlay&) = delete;
    HostOverlay& operator=(const HostOverlay&) = delete;
    ~HostOverlay();

    // Moves overlay onto host (a new host only): it leaves the old host's tree and stops
    // listening to it, is inserted after host's leading gradient layers, copies the corners,
    // and on each later layout change of host copies them again and calls onHostLayout.
    // Both must be made with std::make_shared.
    void Attach(Platform::Ui::Element& overlay, Platform::Ui::Element& host,
                std::function<void()> onHostLayout);
    // Stops listening and forgets the host (the overlay stays where it is).
    void Release();

    [[nodiscard]] Platform::Ui::Element* Host() const { return _host.lock().get(); }

    // A gradient layer: exactly a gradient fill, or any element classed "grad".
    [[nodiscard]] static bool IsGradientLayer(const Platform::Ui::Element& element);
    // How many of host's first children are gradient layers, overlay itself not counted.
    [[nodiscard]] static std::size_t GradientRun(const Platform::Ui::Element& host,
                                                 const Platform::Ui::Element* overlay = nullptr);

    static constexpr std::string_view kGradientClass = "grad";

private:
    std::weak_ptr<Platform::Ui::Element> _host;
    Platform::Ui::CallbackId _handler = 0;
};

} // namespace Casino::Games::Table
