#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <functional>
#include <memory>

namespace Casino::Games::SlotsLantern {

// Runs a handler of the owner's whenever another element's geometry changes, for as long as the
// owner is in a panel: it unhooks when the owner leaves its panel (and when it dies), and hooks
// again when it comes back, so the other element never holds a handler of a departed owner.
// A member of its owner; neither copied nor moved.
class SlotsGeometryWatch
{
public:
    SlotsGeometryWatch(Platform::Ui::Element& owner, Platform::Ui::Element* watched,
                       std::function<void()> changed);
    ~SlotsGeometryWatch();
    SlotsGeometryWatch(const SlotsGeometryWatch&) = delete;
    SlotsGeometryWatch& operator=(const SlotsGeometryWatch&) = delete;

    [[nodiscard]] Platform::Ui::Element* Watched() const { return _watched.lock().get(); }
    [[nodiscard]] bool Hooked() const { return _hooked; }

private:
    void Hook();
    void Unhook();

    std::weak_ptr<Platform::Ui::Element> _watched;
    std::function<void()> _changed;
    Platform::Ui::CallbackId _handler = 0;
    bool _hooked = false;
};

} // namespace Casino::Games::SlotsLantern
