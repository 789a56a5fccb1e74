#pragma once

#include <hb.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using PangoContext = struct _PangoContext;
using PangoGlyphString = struct _PangoGlyphString;
using PangoItem = struct _PangoItem;

namespace Platform::Paint {

// Measures text that Pango would set as one line in one font, left to right, by shaping it
// straight from a cached item of that font and script instead of building a PangoLayout (which
// also itemizes it and finds every line break). It hands HarfBuzz what Pango's own shaping
// would (the item's font, script, language and features, its buffer flags) through a shape plan
// made once per font and script, and rounds each advance as Pango does, so the sizes are Pango's.
// In a font whose space glyph takes part in no substitution or positioning, nothing reaches across
// a space, so each word is shaped once and kept: a text of words seen before costs no shaping.
// Anything else it declines, for a layout to measure. UI thread only.
class PangoRunMeasurer
{
public:
    explicit PangoRunMeasurer(PangoContext* context);
    ~PangoRunMeasurer();
    PangoRunMeasurer(const PangoRunMeasurer&) = delete;
    PangoRunMeasurer& operator=(const PangoRunMeasurer&) = delete;

    // Words kept per font and script in each of two generations: a screen's few hundred words fit
    // in one, and one-off words (every amount) cannot pile up.
    static constexpr std::size_t kWordsPerGeneration = 512;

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

    // Words shaped and kept, over every font.
    [[nodiscard]] std::size_t KeptWordCount() const;
    // Drops the kept words (the fonts' items and coverage stay).
    void ForgetWords();

private:
    // Code points below this are looked up in a table per font, the rest in a map.
    static constexpr std::size_t kCoverageTable = 0x180;
    // Pango units: the logical advance and the vertical span of a shaped stretch.
    struct Span
    {
        int Width = 0;
        int Top = 0;
        int Bottom = 0;
    };
    struct WordHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };
    struct Run
    {
        PangoItem* Item = nullptr;   // null: this font and script always go to a layout
        hb_font_t* Shaper = nullptr; // the item font's HarfBuzz font, owned by that font
        hb_segment_properties_t Properties{};
        std::vector<hb_feature_t> Features; // the font's own, as Pango asks for them
        hb_shape_plan_t* Plan = nullptr;
        // Whether a text may be shaped word by word, and the one space's span when it may.
        bool SplitsAtSpaces = false;
        Span Space;
        // Whether the item's font has each character: asking fontconfig costs a hash of the
        // font's file name every time. 0 unknown, 1 has it, 2 not.
        std::array<std::uint8_t, kCoverageTable> Low{};
        std::unordered_map<std::uint32_t, bool> High;
        // Words shaped in this font and script, in two generations as the layout cache keeps texts.
        std::unordered_map<std::string, Span, WordHash, std::equal_to<>> Words;
        std::unordered_map<std::string, Span, WordHash, std::equal_to<>> OlderWords;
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
    void PrepareShaping(Run& run);
    [[nodiscard]] static bool Covers(Run& run, std::uint32_t codePoint);
    [[nodiscard]] static bool CoversAll(Run& run, std::string_view text);
    // The span of the text shaped alone as one item of the run.
    Span Shape(const Run& run, std::string_view text);
    // The word's span from the run's kept words, shaped and kept when new; none when the font
    // lacks one of its characters.
    std::optional<Span> Word(Run& run, std::string_view word);

    PangoContext* _context;
    PangoGlyphString* _glyphs;
    hb_buffer_t* _buffer;
    std::unordered_map<RunKey, Run, RunKeyHash> _runs;
};

} // namespace Platform::Paint
