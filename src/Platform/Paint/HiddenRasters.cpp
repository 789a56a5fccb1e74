#include "Platform/Paint/HiddenRasters.h"

#include "Platform/Paint/BoxPainter.h"
#include "Platform/Paint/ElementLayer.h"

#include <algorithm>

namespace Platform::Paint {

namespace {

// As the compose's own search for an opaque cover: a rounded clip must hold the covered box at
// least this far inside its arcs.
constexpr float kArcMarginPx = 1.0f;
constexpr float kBytesPerPixel = 4;

ElementLayer* LayerOf(const Ui::Element& element)
{
    if (!element.PaintState || !element.PaintState->Cache) return nullptr;
    return static_cast<ElementLayer*>(element.PaintState->Cache.get());
}

bool Holds(const Ui::Rect& outer, const Ui::Rect& inner)
{
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// The element and its ancestors, root first, when this frame's walk shows it: each one's record
// names the walk of its parent that found it (the root's, the walk of the panels' roots).
bool ShownPath(const Ui::Element& element, uint64_t rootsWalk, std::vector<const Ui::Element*>& path)
{
    path.clear();
    for (const Ui::Element* at = &element; at; at = at->Parent()) {
        const ElementLayer* layer = LayerOf(*at);
        if (!layer) return false;
        const Ui::Element* parent = at->Parent();
        const ElementLayer* above = parent ? LayerOf(*parent) : nullptr;
        if (parent && !above) return false;
        if (layer->Record->ParentWalk != (parent ? above->Walk : rootsWalk)) return false;
        path.push_back(at);
    }
    std::ranges::reverse(path);
    return true;
}

// Whether `cover` is composed after `hidden`: a descendant, or under a later sibling of one of
// its ancestors (compose follows tree order). Both are root-first paths.
bool ComposedAfter(const std::vector<const Ui::Element*>& hidden,
                   const std::vector<const Ui::Element*>& cover)
{
    std::size_t i = 0;
    while (i < hidden.size() && i < cover.size() && hidden[i] == cover[i])
        ++i;
    if (i == 0) return false; // another panel
    if (i == hidden.size()) return i < cover.size();
    if (i == cover.size()) return false; // an ancestor of it
    const Ui::Element& parent = *hidden[i - 1];
    return parent.IndexOf(*cover[i]) > parent.IndexOf(*hidden[i]);
}

// Cuts `cut` out of the parts; whether it took anything from them.
bool Subtract(std::vector<Ui::Rect>& parts, const Ui::Rect& cut)
{
    bool took = false;
    std::vector<Ui::Rect> left;
    for (const Ui::Rect& r : parts) {
        if (!r.Intersects(cut)) {
            left.push_back(r);
            continue;
        }
        took = true;
        const float top = std::max(r.Y, cut.Y);
        const float bottom = std::min(r.Bottom(), cut.Bottom());
        if (cut.Y > r.Y) left.push_back({r.X, r.Y, r.Width, cut.Y - r.Y});
        if (cut.Bottom() < r.Bottom())
            left.push_back({r.X, cut.Bottom(), r.Width, r.Bottom() - cut.Bottom()});
        if (cut.X > r.X) left.push_back({r.X, top, cut.X - r.X, bottom - top});
        if (cut.Right() < r.Right())
            left.push_back({cut.Right(), top, r.Right() - cut.Right(), bottom - top});
    }
    parts = std::move(left);
    return took;
}

} // namespace

Ui::Rect HiddenRasters::OpaqueOf(const Ui::Element& element, const ElementLayer& layer)
{
    // A faded or scrolled raster lets what lies beneath it show; a released one paints nothing.
    if (layer.Record->Alpha < 1 || layer.Record->Group || layer.DrawnBound.IsEmpty() ||
        layer.PixelsReleased())
        return {};
    const Ui::Rect opaque = layer.OpaqueBound().Intersection(layer.DrawnBound);
    if (opaque.IsEmpty()) return {};
    for (const Ui::Element* a = element.Parent(); a; a = a->Parent()) {
        const Ui::ComputedStyle& style = a->Computed();
        if (style.Overflow != Ui::Overflow::Hidden) continue;
        const ElementLayer* clipper = LayerOf(*a);
        if (!clipper) return {};
        const Ui::Transform2D& device = clipper->DeviceTransform;
        if (device.B != 0 || device.C != 0 || !(device.A > 0) || !(device.D > 0)) return {};
        const Ui::Rect local{(opaque.X - device.E) / device.A, (opaque.Y - device.F) / device.D,
                             opaque.Width / device.A, opaque.Height / device.D};
        if (!BoxPainter::PaddingBoxHolds(style, a->LocalBound().Size(), local,
                                         kArcMarginPx / std::min(device.A, device.D)))
            return {};
    }
    return opaque;
}

void HiddenRasters::Collect(const Ui::Element& element, uint64_t parentWalk, std::vector<Shown>& out)
{
    const ElementLayer* layer = LayerOf(element);
    if (!layer || layer->Record->ParentWalk != parentWalk) return;
    out.push_back({&element, layer, OpaqueOf(element, *layer)});
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        Collect(*element.ChildAt(i), layer->Walk, out);
}

int HiddenRasters::Release(const Ui::Element& root, uint64_t rootsWalk, const Ui::Rect& screen)
{
    std::vector<Shown> shown;
    Collect(root, rootsWalk, shown);
    // Read from the last composed back: each raster against the opaque ones composed after it.
    std::vector<const Shown*> covers;
    int released = 0;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const ElementLayer& layer = *it->Layer;
        const Ui::Rect device = layer.DeviceBound();
        const bool large = device.Width * device.Height * kBytesPerPixel >= static_cast<float>(MinBytes);
        // Its transparent pad changes no pixel composed: only its ink needs covering.
        const Ui::Rect bound =
            large ? layer.InkBound().Intersection(layer.DrawnBound).Intersection(screen) : Ui::Rect{};
        if (large && !layer.Record->Group && !bound.IsEmpty() && !layer.PixelsReleased()) {
            std::vector<Ui::Rect> left{bound};
            Held held{it->Element->weak_from_this(), bound, {}};
            for (const Shown* cover : covers) {
                if (Subtract(left, cover->Opaque))
                    held.Covers.push_back({cover->Element->weak_from_this(), cover->Opaque});
                if (left.empty()) break;
            }
            // A hidden raster covers nothing: what it would cover is composed over nothing.
            if (left.empty() && LayerOf(*it->Element)->ReleaseHiddenPixels()) {
                _held.push_back(std::move(held));
                ++released;
                continue;
            }
        }
        if (!it->Opaque.IsEmpty()) covers.push_back(&*it);
    }
    return released;
}

bool HiddenRasters::StillHidden(const Held& held, uint64_t rootsWalk, const Ui::Rect& screen)
{
    const std::shared_ptr<const Ui::Element> element = held.Element.lock();
    std::vector<const Ui::Element*>& path = _path;
    if (!element || !ShownPath(*element, rootsWalk, path)) return false;
    const ElementLayer& layer = *LayerOf(*element);
    if (layer.Record->Group ||
        !Holds(held.Bound, layer.InkBound().Intersection(layer.DrawnBound).Intersection(screen)))
        return false;
    std::vector<const Ui::Element*>& coverPath = _coverPath;
    for (const Cover& cover : held.Covers) {
        const std::shared_ptr<const Ui::Element> over = cover.Element.lock();
        if (!over || !ShownPath(*over, rootsWalk, coverPath) || !ComposedAfter(path, coverPath) ||
            !Holds(OpaqueOf(*over, *LayerOf(*over)), cover.Opaque))
            return false;
    }
    return true;
}

int HiddenRasters::KeepHidden(uint64_t rootsWalk, const Ui::Rect& screen, ElementPainter& painter,
                              const std::vector<Ui::Rect>* damage)
{
    int redrawn = 0;
    std::erase_if(_held, [&](const Held& held) {
        const std::shared_ptr<const Ui::Element> element = held.Element.lock();
        ElementLayer* layer = element ? LayerOf(*element) : nullptr;
        // Gone, or drawn anew since (its look changed, its cache was given back).
        if (!layer || !layer->PixelsReleased()) return true;
        if (damage && std::none_of(damage->begin(), damage->end(), [&held](const Ui::Rect& area) {
                return !area.Intersection(held.Bound).IsEmpty();
            }))
            return false;
        if (StillHidden(held, rootsWalk, screen)) return false;
        layer->RestorePixels(*element, painter);
        ++redrawn;
        return true;
    });
    return redrawn;
}

} // namespace Platform::Paint
