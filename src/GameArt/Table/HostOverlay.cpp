/*
 * Keeps one overlay seated in one host at a time. Attach releases the old host before it moves the
 * overlay and registers on the new one; the destructor releases too, so the callback does not
 * outlast this object.
 */
#include "GameArt/Table/HostOverlay.h"

#include "Feel/Depth/GradientFill.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <typeinfo>
#include <utility>

namespace Casino::Games::Table {

using Platform::Ui::Element;
using Platform::Ui::PaintedElement;

HostOverlay::~HostOverlay()
{
    Release();
}

void HostOverlay::Attach(Element& overlay, Element& host, std::function<void()> onHostLayout)
{
    // A destroyed host locks to null, so a new element at the same address still counts as new.
    // For the same host, the new onHostLayout is dropped.
    if (_host.lock().get() == &host) return;
    Release();
    auto keep = overlay.Self(); // the old parent may be its only owner
    overlay.RemoveFromHierarchy();
    _host = host.weak_from_this();
    // The host's callback holds weak pointers, so it keeps neither element alive.
    std::weak_ptr<Element> weakOverlay = overlay.weak_from_this();
    std::weak_ptr<Element> weakHost = _host;
    _handler = host.RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [weakOverlay, weakHost, onHostLayout = std::move(onHostLayout)](Platform::Ui::GeometryChangedEvent&) {
            auto alive = weakOverlay.lock();
            auto hostAlive = weakHost.lock();
            if (!alive || !hostAlive) return;
            PaintedElement::CopyCorners(*hostAlive, *alive);
            if (onHostLayout) onHostLayout();
        });
    host.Insert(GradientRun(host, &overlay), keep);
    PaintedElement::CopyCorners(host, overlay);
}

void HostOverlay::Release()
{
    if (auto host = _host.lock()) host->UnregisterCallback(_handler);
    _host.reset();
    _handler = 0;
}

bool HostOverlay::IsGradientLayer(const Element& element)
{
    return typeid(element) == typeid(Client::Feel::GradientFill) || element.HasClass(kGradientClass);
}

std::size_t HostOverlay::GradientRun(const Element& host, const Element* overlay)
{
    std::size_t run = 0;
    for (const auto& child : host.Children()) {
        // Skipped rather than ending the run: gradient, overlay, gradient, label gives 2.
        if (child.get() == overlay) continue;
        if (!IsGradientLayer(*child)) break;
        ++run;
    }
    return run;
}

} // namespace Casino::Games::Table
