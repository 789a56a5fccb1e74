#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Platform::Ui {

// A table from element to T that never keeps an element alive: an entry dies with its element.
// Dead entries are purged on Count, Purge and ForEach and from time to time as entries are added
// (so their values are released then, not at the element's destruction). Keys must be elements
// made with std::make_shared; a value that holds its own key strongly keeps it alive, as any
// cycle would. UI thread only.
template <typename T> class WeakElementTable
{
public:
    // The value for a live element, or null.
    [[nodiscard]] T* Get(const Element& element)
    {
        const Entry* entry = Find(element);
        return entry ? &const_cast<Entry*>(entry)->Value : nullptr;
    }
    [[nodiscard]] const T* Get(const Element& element) const
    {
        const Entry* entry = Find(element);
        return entry ? &entry->Value : nullptr;
    }
    [[nodiscard]] bool Contains(const Element& element) const { return Get(element) != nullptr; }

    // The value for the element, added as T{} when missing.
    T& GetOrAdd(Element& element)
    {
        return GetOrAdd(element, [] { return T{}; });
    }
    template <typename Make> T& GetOrAdd(Element& element, Make&& make)
    {
        if (T* found = Get(element)) return *found;
        return Insert(element, std::forward<Make>(make)());
    }
    T& Set(Element& element, T value)
    {
        if (T* found = Get(element)) {
            *found = std::move(value);
            return *found;
        }
        return Insert(element, std::move(value));
    }
    // Returns whether the element had an entry.
    bool Remove(const Element& element)
    {
        if (!Find(element)) return false;
        _entries.erase(&element);
        return true;
    }
    void Clear() { _entries.clear(); }

    // Entries of live elements.
    [[nodiscard]] std::size_t Count()
    {
        Purge();
        return _entries.size();
    }
    void Purge()
    {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.Key.expired(); });
        _purgeAt = std::max(kMinPurgeSize, _entries.size() * 2);
    }
    // Visits live entries; the visit must not add or remove entries.
    template <typename Visit> void ForEach(Visit&& visit)
    {
        Purge();
        for (auto& [address, entry] : _entries)
            if (const auto element = entry.Key.lock()) visit(*element, entry.Value);
    }

private:
    // Below this many entries nothing is purged while adding.
    static constexpr std::size_t kMinPurgeSize = 64;

    struct Entry
    {
        std::weak_ptr<Element> Key;
        T Value;
    };
    using Map = std::unordered_map<const Element*, Entry>;

    // The address alone is not enough: a dead entry's address may belong to a new element by now
    // (Insert then overwrites it).
    [[nodiscard]] const Entry* Find(const Element& element) const
    {
        const auto it = _entries.find(&element);
        if (it == _entries.end()) return nullptr;
        const auto key = it->second.Key.lock();
        return key.get() == &element ? &it->second : nullptr;
    }

    T& Insert(Element& element, T value)
    {
        if (_entries.size() >= _purgeAt) Purge();
        return _entries.insert_or_assign(&element, Entry{element.weak_from_this(), std::move(value)})
            .first->second.Value;
    }

    Map _entries;
    std::size_t _purgeAt = kMinPurgeSize;
};

} // namespace Platform::Ui
