/*
 * Looks up shared rasters through two maps of weak references, and keeps a bounded set of them
 * alive through the strong references in _left and _found. A hit in either Find passes through
 * Touch, which promotes a kept raster to the front of _found; Retire adds rasters and then trims
 * from the back of the lists. _keptAt maps each kept raster to its list node, _keptBytes totals
 * both lists and _leftBytes totals _left alone. Whatever adds, moves or removes a node has to keep
 * these in step, which is why removal goes through Drop.
 */
#include "Platform/Paint/RasterCache.h"

#include "Platform/Paint/DrawListRasterizer.h"

#include <algorithm>
#include <functional>

namespace Platform::Paint {

namespace {
constexpr std::size_t kHashMix = 0x9e3779b97f4a7c15ULL;
// Expired entries are swept once the map has grown this much past its last sweep.
constexpr std::size_t kSweepGrowth = 256;
constexpr std::size_t kBytesPerPixel = 4;

// Worked out from the size, which a raster keeps after giving up its pixels, so Drop subtracts
// exactly what Retire added. The casts come first so that the product is not computed in int.
std::size_t Bytes(const Raster& raster)
{
    return static_cast<std::size_t>(raster.Width()) * static_cast<std::size_t>(raster.Height()) *
           kBytesPerPixel;
}
} // namespace

std::size_t RasterCache::KeyHash::operator()(const RasterKey& key) const
{
    std::size_t h = key.Look.Hash();
    const auto mix = [&h](std::size_t v) { h ^= v + kHashMix + (h << 6) + (h >> 2); };
    mix(std::hash<int>{}(key.Width));
    mix(std::hash<int>{}(key.Height));
    mix(std::hash<float>{}(key.OffsetX));
    mix(std::hash<float>{}(key.OffsetY));
    mix(std::hash<float>{}(key.Scale));
    return h;
}

std::size_t RasterCache::DrawnKeyHash::operator()(const DrawnKey& key) const
{
    std::size_t h = KeyHash{}(key.Key);
    h ^= key.Drawing + kHashMix + (h << 6) + (h >> 2);
    return h;
}

std::shared_ptr<Raster> RasterCache::Find(const RasterKey& key, const Ui::DrawList& drawing,
                                          std::size_t drawingHash)
{
    const auto it = _drawn.find({key, drawingHash});
    // Equal hashes do not prove equal drawings, so the recorded one is compared too. One key and
    // hash hold one entry: a colliding drawing misses here and replaces it on Insert.
    if (it == _drawn.end() || !DrawListRasterizer::SameDrawing(it->second.Drawing, drawing)) return nullptr;
    auto raster = it->second.Pixels.lock();
    // A raster hidden under opaque ones gave its pixels back: it is drawn anew.
    if (raster && !raster->HasPixels()) return nullptr;
    Touch(raster);
    return raster;
}

void RasterCache::Insert(const RasterKey& key, const Ui::DrawList& drawing, std::size_t drawingHash,
                         const std::shared_ptr<Raster>& raster)
{
    // Assigns over an existing entry because an expired or pixel-less one may still hold the key;
    // a plain insert would leave it there and later lookups would go on missing.
    _drawn.insert_or_assign(DrawnKey{key, drawingHash}, DrawnEntry{drawing, raster});
    Sweep();
}

void RasterCache::Touch(const std::shared_ptr<Raster>& raster)
{
    if (!raster) return;
    const auto at = _keptAt.find(raster.get());
    if (at == _keptAt.end()) return;
    // Picked before FoundAgain changes below, since the flag tells which list holds the node now.
    std::list<Kept>& from = at->second->FoundAgain ? _found : _left;
    if (!at->second->FoundAgain) {
        at->second->FoundAgain = true;
        _leftBytes -= Bytes(*raster);
    }
    // Splicing moves the node without invalidating its iterator, so _keptAt needs no update.
    _found.splice(_found.begin(), from, at->second);
}

void RasterCache::Drop(std::list<Kept>& list, std::list<Kept>::iterator it)
{
    // Size and address are read while the node still holds its reference, which may be the
    // raster's last.
    const std::size_t bytes = Bytes(*it->Pixels);
    _keptBytes -= bytes;
    if (!it->FoundAgain) _leftBytes -= bytes;
    _keptAt.erase(it->Pixels.get());
    list.erase(it);
}

void RasterCache::Retire(const std::shared_ptr<Raster>& raster, const std::weak_ptr<const Ui::Panel>& owner)
{
    if (!raster) return;
    // Leaving a raster that is already kept counts as finding it again: when two elements share
    // one and both leave, the second call moves it to _found under the newer owner.
    if (const auto at = _keptAt.find(raster.get()); at != _keptAt.end()) {
        at->second->Owner = owner;
        Touch(raster);
        return;
    }
    const std::size_t bytes = Bytes(*raster);
    if (bytes > KeptBytes) return;
    _keptBytes += bytes;
    // A 256 x 512 raster takes 524288 bytes, exactly LargeLookBytes, and goes straight to _found;
    // one row fewer and it starts in _left.
    if (bytes >= LargeLookBytes) {
        _found.push_front({raster, owner, true});
        _keptAt.emplace(raster.get(), _found.begin());
    } else {
        _left.push_front({raster, owner, false});
        _keptAt.emplace(raster.get(), _left.begin());
        _leftBytes += bytes;
    }
    // The latest left stays, however large (a felt's look, left for a lamp aimed elsewhere).
    while (_leftBytes > LeftOnlyBytes && _left.size() > 1)
        Drop(_left, std::prev(_left.end()));
    // Found looks go first, least recently used first, as the loop above has already bounded the
    // left ones.
    while (_keptBytes > KeptBytes)
        Drop(_found.empty() ? _left : _found, std::prev(_found.empty() ? _left.end() : _found.end()));
}

void RasterCache::KeepOnlyFor(std::span<const std::shared_ptr<Ui::Panel>> panels)
{
    // Compared by ownership, so a panel gone is told apart from a new one at its address.
    const auto shown = [&panels](const std::weak_ptr<const Ui::Panel>& owner) {
        return std::ranges::any_of(panels, [&owner](const std::shared_ptr<Ui::Panel>& panel) {
            // The null check keeps an empty panel pointer from matching an empty owner, as the two
            // compare equal by ownership.
            return panel && !owner.owner_before(panel) && !panel.owner_before(owner);
        });
    };
    for (std::list<Kept>* list : {&_left, &_found})
        for (auto it = list->begin(); it != list->end();) {
            // Taken before Drop erases the node and invalidates its iterator.
            const auto next = std::next(it);
            if (!shown(it->Owner)) Drop(*list, it);
            it = next;
        }
}

void RasterCache::Sweep()
{
    // Spreads the cost of a full pass over many inserts: the first sweep comes at 256 entries, and
    // if 100 survive it, the next comes at 356.
    if (Size() < _sweepAt + kSweepGrowth) return;
    std::erase_if(_entries, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(_drawn, [](const auto& entry) { return entry.second.Pixels.expired(); });
    _sweepAt = Size();
}

std::shared_ptr<Raster> RasterCache::Find(const RasterKey& key)
{
    const auto it = _entries.find(key);
    if (it == _entries.end()) return nullptr;
    auto raster = it->second.lock();
    if (raster && !raster->HasPixels()) return nullptr;
    Touch(raster);
    return raster;
}

void RasterCache::Insert(const RasterKey& key, const std::shared_ptr<Raster>& raster)
{
    _entries.insert_or_assign(key, raster);
    Sweep();
}

} // namespace Platform::Paint
