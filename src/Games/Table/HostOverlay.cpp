/*
 * Keeps an overlay element lying on a host element, as a child placed just after the host's
 * leading gradient layers and with the host's corner radii copied into its own style. Attach moves
 * the overlay in and listens for the host's geometry changes to keep the corners matched. Release
 * ends that listening, and runs both before a new attachment and on destruction. DrawClipped is
 * separate from this state: it cuts a drawing to an element's rounded box.
 */
#include "Games/Table/HostOverlay.h"

#include "Client/Feel/DepthMesh.h"
#include "Client/Feel/GradientFill.h"
#include "Client/Feel/MeshClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace Casino::Games::Table {

using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::PropertyId;

HostOverlay::~HostOverlay()
{
    Release();
}

void HostOverlay::Attach(Element& overlay, Element& host, std::function<void()> onHostLayout)
{
    // Attaching to the current host again does nothing, so a new onHostLayout passed with it is
    // not taken up.
    if (_host.lock().get() == &host) return;
    Release();
    auto keep = overlay.Self();  // the old parent may be its only owner
    overlay.RemoveFromHierarchy();
    _host = host.weak_from_this();
    // The host stores the callback, so strong pointers in it would let the host keep itself and
    // the overlay alive.
    std::weak_ptr<Element> weakOverlay = overlay.weak_from_this();
    std::weak_ptr<Element> weakHost = _host;
    _handler = host.RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [weakOverlay, weakHost, onHostLayout = std::move(onHostLayout)](Platform::Ui::GeometryChangedEvent&) {
            auto alive = weakOverlay.lock();
            auto hostAlive = weakHost.lock();
            if (!alive || !hostAlive) return;
            CopyCorners(*hostAlive, *alive);
            if (onHostLayout) onHostLayout();
        });
    host.Insert(GradientRun(host, &overlay), keep);
    // The callback only runs on a later geometry change, so the first copy is made here.
    CopyCorners(host, overlay);
}

void HostOverlay::Release()
{
    if (auto host = _host.lock()) host->UnregisterCallback(_handler);
    _host.reset();
    _handler = 0;
}

bool HostOverlay::IsGradientLayer(const Element& element)
{
    // The typeid test matches GradientFill exactly. A class derived from it counts only if it
    // carries kGradientClass.
    return typeid(element) == typeid(Client::Feel::GradientFill) || element.HasClass(kGradientClass);
}

std::size_t HostOverlay::GradientRun(const Element& host, const Element* overlay)
{
    std::size_t run = 0;
    for (const auto& child : host.Children()) {
        // The overlay itself neither counts nor ends the run: for gradient, overlay, gradient,
        // label the result is 2.
        if (child.get() == overlay) continue;
        if (!IsGradientLayer(*child)) break;
        ++run;
    }
    return run;
}

void HostOverlay::CopyCorners(const Element& host, Element& overlay)
{
    const auto from = host.Resolved();
    const std::pair<PropertyId, float> corners[] = {
        {PropertyId::BorderTopLeftRadius, from.BorderTopLeftRadius()},
        {PropertyId::BorderTopRightRadius, from.BorderTopRightRadius()},
        {PropertyId::BorderBottomRightRadius, from.BorderBottomRightRadius()},
        {PropertyId::BorderBottomLeftRadius, from.BorderBottomLeftRadius()},
    };
    for (const auto& [id, radius] : corners) {
        // A radius that is negative or not finite becomes 0.
        const float px = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
        const auto* current = overlay.Style().Get(id);
        const auto* length = current != nullptr ? std::get_if<Length>(current) : nullptr;
        // Writing an equal value again would restyle the overlay on every host layout.
        if (length != nullptr && length->Unit == Platform::Ui::LengthUnit::Px && length->Value == px) continue;
        overlay.Style().Set(id, Length::Px(px));
    }
}

void HostOverlay::DrawClipped(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Rect& box,
                              const std::function<void(Platform::Ui::MeshGenerationContext&)>& draw)
{
    // Drawn into a separate list first, since the clip works on finished meshes. If nothing was
    // drawn, the real context stays untouched.
    Platform::Ui::DrawList scratch;
    Platform::Ui::MeshGenerationContext aside(context.VisualElement(), scratch);
    draw(aside);
    if (scratch.Meshes.empty()) return;
    const auto style = context.VisualElement().Resolved();
    const std::array<float, 4> radii{style.BorderTopLeftRadius(), style.BorderTopRightRadius(),
                                     style.BorderBottomRightRadius(), style.BorderBottomLeftRadius()};
    Client::Feel::MeshClip::Into(context, scratch,
                                 Client::Feel::MeshClip::RoundedBox(box, radii, Client::Feel::DepthMesh::RoundedSegments));
}

} // namespace Casino::Games::Table
