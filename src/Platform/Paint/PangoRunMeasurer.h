#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

using PangoContext = struct _PangoContext;
using PangoGlyphString = struct _PangoGlyphString;
using PangoItem = struct _PangoItem;

namespace Platform::Paint {

// Measures text that Pango would set as one line in one font, left to right, by shaping it
// straight from a cached item of that font and script instead of building a PangoLayout (which
// also itemizes it and finds every line break): the same shaping, well under half the work.
// Anything else it declines, for a layout to measure. UI thread only.
class PangoRunMeasurer
{
public:
    explicit PangoRunMeasurer(PangoContext* context);
    ~PangoRunMeasurer();
    PangoRunMeasurer(const PangoRunMeasurer&) = delete;
    PangoRunMeasurer& operator=(const PangoRunMeasurer&) = delete;

    // A font as the measurer's keys name it (family "" is the default one).
    struct Font
    {
        std::string Family;
        float Size = 0; // px
        int Weight = 0; // PangoWeight
        int Slant = 0;  // PangoStyle
        bool operator==(const Font&) const = default;
    };
    struct Extents
    {
        int Width = 0; // Pango units: a layout's logical rectangle at the origin
        int Height = 0;
    };
    // The logical size of the text in the font, or none when a layout must measure it.
    [[nodiscard]] std::optional<Extents> Measure(std::string_view text, const Font& font);

private:
    // Code points below this are looked up in a table per font, the rest in a map.
    static constexpr std::size_t kCoverageTable = 0x180;
    struct Run
    {
        PangoItem* Item = nullptr; // null: this font and script always go to a layout
        // Whether the item's font has each character: asking fontconfig costs a hash of the
        // font's file name every time. 0 unknown, 1 has it, 2 not.
        std::array<std::uint8_t, kCoverageTable> Low{};
        std::unordered_map<std::uint32_t, bool> High;
    };
    struct RunKey
    {
        Font Face;
        bool Latin = false;
        bool operator==(const RunKey&) const = default;
    };
    struct RunKeyHash
    {
        std::size_t operator()(const RunKey& k) const;
    };

    // What Pango's itemizer gives a text of one script in the font; its item is null when that
    // font would not be the fontset's first choice for the text.
    Run& RunFor(const Font& font, bool latin);
    [[nodiscard]] static bool Covers(Run& run, std::uint32_t codePoint);

    PangoContext* _context;
    PangoGlyphString* _glyphs;
    std::unordered_map<RunKey, Run, RunKeyHash> _runs;
};

} // namespace Platform::Paint
