#pragma once

#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

using PangoLayout = struct _PangoLayout;

namespace Platform::Paint {

// Measures and draws plain text with Pango: the text is always set as text, never as markup,
// so a player's name or a server message shows exactly as sent. Fonts come from fontconfig with
// per-character fallback (the family of the style first, "Noto Sans" when none is given).
// Layouts are cached by text and font, in two generations of at most kLayoutsPerGeneration: a
// text used again is moved to the newer one, and when the newer one is full the older goes, so
// a screen's texts stay cached however long the run while one-off texts (every balance, every
// multiplier a crash flight shows) cannot pile up. A text measured but never drawn keeps only
// its size (see PangoRunMeasurer). UI thread only.
class PangoTextMeasurer final : public Ui::ITextMeasurer
{
public:
    PangoTextMeasurer();
    ~PangoTextMeasurer() override;
    PangoTextMeasurer(const PangoTextMeasurer&) = delete;
    PangoTextMeasurer& operator=(const PangoTextMeasurer&) = delete;

    static constexpr std::size_t kLayoutsPerGeneration = 512;

    // The text's size in px; wraps at maxWidth (NaN: unbounded) when the style's white-space is normal.
    [[nodiscard]] Ui::Vec2 Measure(std::string_view text, const Ui::ComputedStyle& style,
                                   float maxWidth) override;

    // Draws the text inside `box` (element-local px) with the style's colour, alignment in both
    // axes, wrapping and ellipsis, in the context's current user space. Returns the area it drew
    // in (its logical extents, which may overflow the box).
    Ui::Rect Draw(cairo_t* cr, std::string_view text, const Ui::ComputedStyle& style, const Ui::Rect& box);
    // Where Draw would put the text, without drawing.
    [[nodiscard]] Ui::Rect DrawnExtents(std::string_view text, const Ui::ComputedStyle& style,
                                        const Ui::Rect& box);

    // Characters no installed font covers (drawn as boxes), at the style's font on one line.
    [[nodiscard]] int MissingGlyphCount(std::string_view text, const Ui::ComputedStyle& style);
    // Texts laid out or measured and kept, each in its font and width.
    [[nodiscard]] std::size_t CachedLayoutCount() const { return _layouts.size() + _older.size(); }
    // Words shaped and kept for measuring, over every font (see PangoRunMeasurer).
    [[nodiscard]] std::size_t KeptWordCount() const;
    // Drops every cached layout and shaped word (fonts stay loaded): the next text is laid out
    // as if first seen.
    void ForgetLayouts();

private:
    struct Key
    {
        std::string Text;
        std::string Family;
        float FontSize = 0;
        float LetterSpacing = 0;
        int Weight = 0;
        int Slant = 0;
        int WidthPango = -1; // -1: no wrap width
        int HeightPango = 0; // 0: no height limit
        bool Ellipsize = false;
        int Alignment = 0;
        // Of the text and font, taken once: a key made from another for a width or none keeps it.
        std::size_t FontHash = 0;
        bool FontHashed = false;
        // Of all the fields above, set by Seal once they are final: the table hashes no text twice.
        std::size_t Hash = 0;
        bool operator==(const Key&) const = default;
        void Seal();
        // Whether Pango sets this key's text as it sets it without a width: no wrap, limit or ellipsis.
        [[nodiscard]] bool Unbounded() const;
        // The same text and font without a width, sealed.
        [[nodiscard]] Key WithoutWidth() const;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& k) const { return k.Hash; }
    };
    struct LayoutRelease
    {
        void operator()(PangoLayout* layout) const;
    };
    struct Entry
    {
        std::unique_ptr<PangoLayout, LayoutRelease> Layout; // null until drawn, for a measured text
        Ui::Rect Logical;                                   // px, relative to the layout's origin
    };
    struct Placement
    {
        const Entry* Laid = nullptr;
        Ui::Vec2 Origin;
    };

    [[nodiscard]] static Key FontKey(std::string_view text, const Ui::ComputedStyle& style);
    // The entry with its layout, for drawing.
    const Entry& Lookup(Key key);
    // The logical rectangle alone, for measuring: no layout when Pango's shaping alone can tell.
    Ui::Rect MeasuredLogical(Key key);
    // The text's size on one line from shaping alone (no letter spacing), none when that cannot tell.
    std::optional<Ui::Rect> ShapedLogical(const Key& key);
    // The cached entry of the key, moved into the newer generation; none when neither holds it.
    Entry* Find(const Key& key);
    Entry& Insert(Key key, Entry entry);
    [[nodiscard]] PangoLayout* NewLayout(const Key& key) const;
    Placement Place(std::string_view text, const Ui::ComputedStyle& style, const Ui::Rect& box);

    struct Backend;
    std::unique_ptr<Backend> _backend;
    std::unordered_map<Key, Entry, KeyHash> _layouts; // the newer generation
    std::unordered_map<Key, Entry, KeyHash> _older;
};

} // namespace Platform::Paint
