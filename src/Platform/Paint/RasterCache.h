#pragma once

#include "Platform/Paint/ElementLook.h"
#include "Platform/Paint/Raster.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>

namespace Platform::Ui {
class Panel;
}

namespace Platform::Paint {

// What a raster was drawn from, when the drawing follows from the look alone (no paint callbacks).
struct RasterKey
{
    ElementLook Look;
    int Width = 0;
    int Height = 0;
    float OffsetX = 0; // the raster's transform: scale, then this offset, in device px
    float OffsetY = 0;
    float Scale = 0;
    bool operator==(const RasterKey&) const = default;
};

// Rasters of identical-looking elements (a list of equal buttons) are drawn once and shared, as
// are those of elements whose paint callbacks recorded the same drawing too (a grid of equal
// cards' shadows). Entries are weak: a raster lives as long as an element shows it, or, once an
// element that showed it for a while has left it (Retire), while it is among the latest left or
// found again that fit in KeptBytes, so an element that goes back to a look it held (a bet cell
// unstaked after its round, a felt's lamp aimed back) finds it drawn instead of drawing it again
// in that frame. An animation's passing looks are never retired, so they flush none of these.
// A kept raster belongs to the panel that last left it, and goes when that panel does (its
// screen closed: no element there can come back to it) or is covered (it is drawn whole when it
// shows again).
class RasterCache
{
public:
    // Enough for a table's cells and felt; more holds the looks of screens long closed, which the
    // memory budget cannot spare.
    static constexpr std::size_t KeptBytes = std::size_t{8} << 20;
    // Of which looks left and not found again since may hold this much: a lobby's feed rows and
    // changing texts, each left once and never shown again, cycle through it, so they cannot
    // push out the looks that do come back (a found one moves out of it) nor fill the budget.
    static constexpr std::size_t LeftOnlyBytes = KeptBytes / 4;
    // Looks of at least this many bytes (a 256 x 512 raster) skip that share: a table's felt,
    // ring and wash, each a screen's size, are few and come back every hand, while two of them
    // left in turn would already push each other out of it.
    static constexpr std::size_t LargeLookBytes = std::size_t{512} << 10;
    // Renders (idle ones too) an element shows a raster for before leaving it retires it.
    static constexpr uint64_t RetireAfterFrames = 8;

    // A hit counts as the raster's latest use.
    [[nodiscard]] std::shared_ptr<Raster> Find(const RasterKey& key);
    void Insert(const RasterKey& key, const std::shared_ptr<Raster>& raster);
    // The same for a look drawn with a recorded drawing over it, given the drawing's
    // DrawListRasterizer::DrawingHash: a miss is followed by its Insert, and hashing the drawing
    // once serves both.
    [[nodiscard]] std::shared_ptr<Raster> Find(const RasterKey& key, const Ui::DrawList& drawing,
                                               std::size_t drawingHash);
    void Insert(const RasterKey& key, const Ui::DrawList& drawing, std::size_t drawingHash,
                const std::shared_ptr<Raster>& raster);
    // Keeps a raster an element of `owner` has left after showing it RetireAfterFrames or more.
    void Retire(const std::shared_ptr<Raster>& raster, const std::weak_ptr<const Ui::Panel>& owner);
    // Lets go of the kept rasters whose panel is none of these.
    void KeepOnlyFor(std::span<const std::shared_ptr<Ui::Panel>> panels);
    [[nodiscard]] std::size_t Size() const { return _entries.size() + _drawn.size(); }
    [[nodiscard]] std::size_t KeptRasterBytes() const { return _keptBytes; }

private:
    struct KeyHash
    {
        std::size_t operator()(const RasterKey& key) const;
    };
    struct DrawnKey
    {
        RasterKey Key;
        std::size_t Drawing = 0; // the drawing's hash
        bool operator==(const DrawnKey&) const = default;
    };
    struct DrawnKeyHash
    {
        std::size_t operator()(const DrawnKey& key) const;
    };
    struct DrawnEntry
    {
        Ui::DrawList Drawing; // told apart from another drawing of the same hash
        std::weak_ptr<Paint::Raster> Pixels;
    };
    void Sweep();
    // A kept raster found again counts as the latest used.
    void Touch(const std::shared_ptr<Raster>& raster);

    std::unordered_map<RasterKey, std::weak_ptr<Raster>, KeyHash> _entries;
    std::unordered_map<DrawnKey, DrawnEntry, DrawnKeyHash> _drawn;
    std::size_t _sweepAt = 0;
    struct Kept
    {
        std::shared_ptr<Raster> Pixels;
        std::weak_ptr<const Ui::Panel> Owner;
        bool FoundAgain = false; // in _found, else in _left
    };
    void Drop(std::list<Kept>& list, std::list<Kept>::iterator it);
    // Latest used first: looks left and not found again since, and those found again.
    std::list<Kept> _left;
    std::list<Kept> _found;
    std::unordered_map<const Raster*, std::list<Kept>::iterator> _keptAt;
    std::size_t _keptBytes = 0;
    std::size_t _leftBytes = 0;
};

} // namespace Platform::Paint
