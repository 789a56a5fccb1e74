#pragma once

#include "Platform/Ui/Documents/WeakElementTable.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Casino::Client::Feel {

// Which vector glyph each element shows, and the painter that draws it. A text element bound to
// a glyph loses its text and is kept an f x f square, f its resolved font size, as its layout
// changes. The drawing is the owner's; each owner keeps one binding for its own glyph set (keys
// are the owner's enum values, 0 meaning none); it must outlive the elements it binds. UI thread
// only.
class GlyphBinding
{
public:
    using Draw = std::function<void(Platform::Ui::MeshGenerationContext&)>;

    GlyphBinding() = default;
    GlyphBinding(const GlyphBinding&) = delete;
    GlyphBinding& operator=(const GlyphBinding&) = delete;

    // Binds the element to the key drawn by `draw` (key 0 clears it); the same key again only
    // repaints. Nothing for a null element.
    void Paint(Platform::Ui::Element* element, int32_t key, Draw draw);

    // Unbinds a bound element: its painter and fit handler go, its inline width and height return
    // to the style sheet's values, and it repaints. Unbound elements are left alone.
    void Clear(Platform::Ui::Element* element);

    // Sizes a bound element to an f x f square, f its resolved font size (when positive and
    // finite).
    void Fit(Platform::Ui::Element* element);

    // The key an element is bound to; 0 when unbound.
    [[nodiscard]] int32_t KeyOf(const Platform::Ui::Element& element) const;

    // Forgets every binding (tests build fresh trees each time).
    void Reset();

private:
    struct Entry
    {
        int32_t Key = 0;
        Platform::Ui::CallbackId Painter = 0;
        std::optional<Platform::Ui::CallbackId> FitHandler;
    };

    Platform::Ui::WeakElementTable<Entry> _bound;
};

} // namespace Casino::Client::Feel
