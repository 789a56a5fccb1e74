#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Paint {

class ElementLayer;
class ElementPainter;

// Large rasters that opaque ones composed after them in their own panel hide whole: a shell's
// ground under the ground of the screen it shows, the lobby's frame under its content. Composed,
// they are overwritten pixel for pixel, so they give their pixels back (the raster keeps its size,
// placement and version: nothing is damaged) and compose skips them. Each frame that composes,
// before it does, every released raster whose covers no longer hold it (one moved, faded, went,
// gave its own pixels back, or the order changed) is drawn again exactly as it was, in time for
// that compose. The search for newly hidden ones reads every shown element, so it runs only now
// and then; the check of those released reads their covers' paths alone. UI thread only.
class HiddenRasters
{
public:
    // Rasters smaller than this (a 256 x 256 one) are not worth their redraw.
    static constexpr std::size_t MinBytes = std::size_t{256} << 10;
    // Frames that compose between two searches (about four seconds of a busy screen): the search
    // reads every shown element, and a still screen's pulses compose 30 frames a second.
    static constexpr uint64_t SearchEveryFrames = 240;

    // Draws again each released raster that is no longer hidden whole; how many it drew.
    // `rootsWalk`: this frame's walk of the panels' roots; `screen`: device px. With `damage` (the
    // areas this frame composes through the rasters beneath them), only those it meets are checked:
    // whatever could uncover one (a cover that moves, fades, goes or changes order) is damage
    // composed so where it lies, and a compose elsewhere reads none of its pixels.
    int KeepHidden(uint64_t rootsWalk, const Ui::Rect& screen, ElementPainter& painter,
                   const std::vector<Ui::Rect>* damage = nullptr);
    // Releases the pixels of the panel's shown rasters of MinBytes or more that the opaque rasters
    // composed after them hide whole; how many it released.
    int Release(const Ui::Element& root, uint64_t rootsWalk, const Ui::Rect& screen);
    // Rasters released and not drawn again since.
    [[nodiscard]] std::size_t Count() const { return _held.size(); }

private:
    struct Cover
    {
        std::weak_ptr<const Ui::Element> Element;
        Ui::Rect Opaque; // device px it paints opaque, within its clips
    };
    struct Held
    {
        std::weak_ptr<const Ui::Element> Element;
        Ui::Rect Bound; // device px it was drawn within, on the screen
        std::vector<Cover> Covers;
    };
    struct Shown
    {
        const Ui::Element* Element = nullptr;
        const ElementLayer* Layer = nullptr;
        Ui::Rect Opaque; // empty: it covers nothing
    };

    [[nodiscard]] bool StillHidden(const Held& held, uint64_t rootsWalk, const Ui::Rect& screen);
    // What the element paints opaque this frame, within its clips (empty when it may let anything
    // beneath show through).
    [[nodiscard]] static Ui::Rect OpaqueOf(const Ui::Element& element, const ElementLayer& layer);
    // Every shown element under `element`, in compose order.
    static void Collect(const Ui::Element& element, uint64_t parentWalk, std::vector<Shown>& out);

    std::vector<Held> _held;
    // Paths StillHidden reads every frame, kept so that the check allocates nothing.
    std::vector<const Ui::Element*> _path;
    std::vector<const Ui::Element*> _coverPath;
};

} // namespace Platform::Paint
