#include "Feel/Depth/BackdropLayer.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::Rect;

constexpr Rect kNotApplied{Platform::Ui::kUndefined, Platform::Ui::kUndefined, 0, 0};

float NotBelowZero(float v)
{
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

bool Displayed(const Element& e)
{
    return e.Resolved().Display() != Platform::Ui::Display::None;
}

bool Near(float a, float b, float epsilon)
{
    return std::fabs(a - b) < epsilon;
}

} // namespace

BackdropLayer::BackdropLayer() : _applied(kNotApplied)
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Style().SetPosition(Platform::Ui::Position::Absolute);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { PaintLayer(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](auto&) { MarkDirtyRepaint(); });
    // A resolution that moved only a transform changes nothing the layer draws.
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (event.TransformOnly()) return;
            Sync();
            MarkDirtyRepaint();
        });
}

BackdropLayer::~BackdropLayer()
{
    StopListening();
}

void BackdropLayer::Attach(Element* host)
{
    if (!host || host == Host()) return;
    const auto keep = weak_from_this().lock(); // the host's listeners keep the layer alive
    Detach();
    _host = host->weak_from_this();
    if (_host.expired()) return;
    const auto self = std::static_pointer_cast<BackdropLayer>(keep);
    _onLayout = host->RegisterCallback<Platform::Ui::GeometryChangedEvent>([this, self](auto&) { Sync(); });
    // A host hidden by its style keeps its rectangle and raises no layout change: repaint, and
    // painting sees it hidden. A host that only moved or scaled (a press) changes nothing drawn
    // here: the layer follows the host's layout, never its transform.
    _onStyle = host->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this, self](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });
    _onAttach = host->RegisterCallback<Platform::Ui::AttachToPanelEvent>([this, self](auto&) { Mount(); });
    _onDetach =
        host->RegisterCallback<Platform::Ui::DetachFromPanelEvent>([this, self](auto&) { OnHostDetached(); });
    Mount();
}

void BackdropLayer::Detach()
{
    const auto keep = weak_from_this().lock();
    StopListening();
    _host.reset();
    RemoveFromHierarchy();
    _applied = kNotApplied;
}

float BackdropLayer::HostRadius() const
{
    const Element* host = Host();
    return host ? NotBelowZero(host->Resolved().BorderTopLeftRadius()) : 0.0f;
}

bool BackdropLayer::Ink(Platform::Ui::Color& out) const
{
    const Element* host = Host();
    if (!host) {
        out = Platform::Ui::Color::Clear();
        return false;
    }
    return DepthMesh::FirstResolved(
        out, {Resolved().Color(), host->Resolved().BackgroundColor(), host->Resolved().BorderTopColor()});
}

void BackdropLayer::StopListening()
{
    if (const auto host = _host.lock()) {
        for (const Platform::Ui::CallbackId id : {_onLayout, _onStyle, _onAttach, _onDetach})
            host->UnregisterCallback(id);
    }
    _onLayout = _onStyle = _onAttach = _onDetach = 0;
}

void BackdropLayer::Mount()
{
    const auto host = _host.lock();
    if (!host) return;
    Element* parent = host->Parent();
    if (!parent) {
        if (!_warned) {
            _warned = true;
            Platform::Log::Warning("[feel] " + std::string(TypeName()) +
                                   " has no parent to mount into, so nothing is painted. A backdrop must sit "
                                   "BEFORE its host in the "
                                   "hierarchy (there is no z-index in CSS); give the host a wrapper, or "
                                   "attach the layer to that "
                                   "wrapper instead.");
        }
        return;
    }
    const int hostIndex = parent->IndexOf(*host);
    if (Parent() != parent || parent->IndexOf(*this) != hostIndex - 1) {
        const auto self = shared_from_this();
        // Out first, so the host's index is read after the layer left its old place.
        RemoveFromHierarchy();
        parent->Insert(static_cast<std::size_t>(parent->IndexOf(*host)), self);
    }
    Sync();
}

void BackdropLayer::Sync()
{
    const auto host = _host.lock();
    Element* parent = Parent();
    if (!host || !parent) return;
    const Rect r = host->Layout();
    if (!Displayed(*host) || !(r.Width > 0) || !(r.Height > 0)) {
        if (_shown) {
            _shown = false;
            Style().SetDisplay(Platform::Ui::Display::None);
        }
        return;
    }
    if (!_shown) {
        _shown = true;
        Style().SetDisplay(std::nullopt);
    }
    const float bleed = NotBelowZero(Bleed());
    const Rect target{r.X - bleed, r.Y - bleed, r.Width + 2 * bleed, r.Height + 2 * bleed};
    const bool valid = std::isfinite(_applied.X) && std::isfinite(_applied.Y);
    if (valid && Near(_applied.X, target.X, Epsilon) && Near(_applied.Y, target.Y, Epsilon) &&
        Near(_applied.Width, target.Width, Epsilon) && Near(_applied.Height, target.Height, Epsilon))
        return;
    _applied = target;
    // Layout rectangles are border boxes; absolute offsets start at the parent's padding edge.
    const auto parentStyle = parent->Resolved();
    Style().SetLeft(Length::Px(target.X - parentStyle.BorderLeftWidth()));
    Style().SetTop(Length::Px(target.Y - parentStyle.BorderTopWidth()));
    Style().SetWidth(Length::Px(target.Width));
    Style().SetHeight(Length::Px(target.Height));
    MarkDirtyRepaint();
}

void BackdropLayer::OnHostDetached()
{
    const auto host = _host.lock();
    // When the host's whole branch leaves, the layer leaves with it and stays in place; only a
    // host taken out of the layer's parent leaves the layer behind. (Removing the layer while
    // the branch detaches would shift the parent's children under its own detach loop.)
    if (!host || host->Parent() == Parent()) return;
    const auto keep = weak_from_this().lock();
    RemoveFromHierarchy();
}

void BackdropLayer::PaintLayer(Platform::Ui::MeshGenerationContext& context)
{
    const auto host = _host.lock();
    if (!host || !Displayed(*host)) return;
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const float bleed = NotBelowZero(Bleed());
    const Rect hostRect{bleed, bleed, std::max(box.Width - 2 * bleed, 0.0f),
                        std::max(box.Height - 2 * bleed, 0.0f)};
    if (!(hostRect.Width > 0) || !(hostRect.Height > 0)) return;
    Paint(context, hostRect);
}

} // namespace Casino::Client::Feel
