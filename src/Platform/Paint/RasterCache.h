#pragma once

#include "Platform/Paint/ElementLook.h"
#include "Platform/Paint/Raster.h"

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

// Rasters of identical-looking elements (a list of equal buttons) are drawn once and shared.
// Entries are weak: a raster lives as long as an element shows it.
class RasterCache
{
public:
    [[nodiscard]] std::shared_ptr<Raster> Find(const RasterKey& key) const;
    void Insert(const RasterKey& key, const std::shared_ptr<Raster>& raster);
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }

private:
    struct KeyHash
    {
        std::size_t operator()(const RasterKey& key) const;
    };
    std::unordered_map<RasterKey, std::weak_ptr<Raster>, KeyHash> _entries;
    std::size_t _sweepAt = 0;
};

} // namespace Platform::Paint
