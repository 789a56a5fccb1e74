#pragma once

#include "Platform/Paint/ElementLook.h"
#include "Platform/Paint/Raster.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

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
// cards' shadows). Entries are weak: a raster lives as long as an element shows it.
class RasterCache
{
public:
    [[nodiscard]] std::shared_ptr<Raster> Find(const RasterKey& key) const;
    void Insert(const RasterKey& key, const std::shared_ptr<Raster>& raster);
    // The same for a look drawn with a recorded drawing over it.
    [[nodiscard]] std::shared_ptr<Raster> Find(const RasterKey& key, const Ui::DrawList& drawing) const;
    void Insert(const RasterKey& key, const Ui::DrawList& drawing, const std::shared_ptr<Raster>& raster);
    [[nodiscard]] std::size_t Size() const { return _entries.size() + _drawn.size(); }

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

    std::unordered_map<RasterKey, std::weak_ptr<Raster>, KeyHash> _entries;
    std::unordered_map<DrawnKey, DrawnEntry, DrawnKeyHash> _drawn;
    std::size_t _sweepAt = 0;
};

} // namespace Platform::Paint
