#include "Platform/Paint/PangoRunMeasurer.h"

#include <hb-ot.h>
#include <pango/pango.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace Platform::Paint {

namespace {

constexpr const char* kDefaultFamily = "Noto Sans";
constexpr std::size_t kHashMix = 0x9e3779b97f4a7c15ULL;

// Characters that Pango itemizes with the font and script of their neighbours, never as emoji,
// never reordered and with no break or shaping rule of their own: ASCII, Latin-1 and Latin
// Extended-A, general punctuation and the currency signs. Control, format and emoji-capable
// ones (©, ®, the soft hyphen, ‼, ⁉) are left to a layout.
bool IsPlainCodePoint(gunichar c)
{
    if (c >= 0x20 && c <= 0x7E) return true;
    if (c >= 0xA0 && c <= 0x17F) return c != 0xA9 && c != 0xAD && c != 0xAE;
    if (c >= 0x2010 && c <= 0x2027) return true;
    if (c >= 0x2030 && c <= 0x205E) return c != 0x203C && c != 0x2049;
    if (c >= 0x20A0 && c <= 0x20C0) return true;
    return c == 0x2212; // the minus sign of amounts
}

gboolean TakeFirstFont(PangoFontset*, PangoFont* font, gpointer first)
{
    *static_cast<PangoFont**>(first) = font;
    return TRUE;
}

// As many features as Pango's own shaping asks a font for.
constexpr guint kMaxFeatures = 32;

bool HasTable(hb_face_t* face, const char* tag)
{
    hb_blob_t* blob = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
    const bool present = hb_blob_get_length(blob) > 0;
    hb_blob_destroy(blob);
    return present;
}

// Whether the glyph takes part in no lookup of the face, as input, context or output: then no
// substitution or kerning reaches across it, and the text on either side shapes the same alone.
// The legacy kerning and AAT tables cannot be asked, so a face with one never qualifies.
bool TakesPartInNoLookup(hb_face_t* face, hb_codepoint_t glyph)
{
    for (const char* tag : {"kern", "morx", "mort", "kerx", "trak"})
        if (HasTable(face, tag)) return false;
    hb_set_t* before = hb_set_create();
    hb_set_t* input = hb_set_create();
    hb_set_t* after = hb_set_create();
    hb_set_t* output = hb_set_create();
    bool free = true;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const unsigned count = hb_ot_layout_table_get_lookup_count(face, table);
        for (unsigned lookup = 0; free && lookup < count; ++lookup) {
            for (hb_set_t* set : {before, input, after, output})
                hb_set_clear(set);
            hb_ot_layout_lookup_collect_glyphs(face, table, lookup, before, input, after, output);
            free = !hb_set_has(before, glyph) && !hb_set_has(input, glyph) && !hb_set_has(after, glyph) &&
                   !hb_set_has(output, glyph);
        }
    }
    for (hb_set_t* set : {before, input, after, output})
        hb_set_destroy(set);
    return free;
}

} // namespace

std::size_t PangoRunMeasurer::RunKeyHash::operator()(const RunKey& k) const
{
    std::size_t h = std::hash<std::string>{}(k.Face.Family);
    const auto mix = [&h](std::size_t v) { h ^= v + kHashMix + (h << 6) + (h >> 2); };
    mix(std::hash<float>{}(k.Face.Size));
    mix(std::hash<int>{}((k.Face.Weight * 3 + k.Face.Slant) * 2 + (k.Latin ? 1 : 0)));
    return h;
}

PangoRunMeasurer::PangoRunMeasurer(PangoContext* context)
    : _context(context), _glyphs(pango_glyph_string_new()), _buffer(hb_buffer_create())
{
    g_object_ref(_context);
}

PangoRunMeasurer::~PangoRunMeasurer()
{
    for (auto& [key, run] : _runs) {
        if (run.Plan) hb_shape_plan_destroy(run.Plan);
        if (run.Item) pango_item_free(run.Item);
    }
    hb_buffer_destroy(_buffer);
    pango_glyph_string_free(_glyphs);
    g_object_unref(_context);
}

std::size_t PangoRunMeasurer::KeptWordCount() const
{
    std::size_t count = 0;
    for (const auto& [key, run] : _runs)
        count += run.Words.size() + run.OlderWords.size();
    return count;
}

void PangoRunMeasurer::ForgetWords()
{
    for (auto& [key, run] : _runs) {
        run.Words.clear();
        run.OlderWords.clear();
    }
}

PangoRunMeasurer::Run& PangoRunMeasurer::RunFor(const Font& font, bool latin)
{
    RunKey key{font, latin};
    if (const auto it = _runs.find(key); it != _runs.end()) return it->second;

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description,
                                      font.Family.empty() ? kDefaultFamily : font.Family.c_str());
    pango_font_description_set_absolute_size(description, font.Size * PANGO_SCALE);
    pango_font_description_set_weight(description, static_cast<PangoWeight>(font.Weight));
    pango_font_description_set_style(description, static_cast<PangoStyle>(font.Slant));
    // A letter gives the Latin item, a digit the Common one (digits, spaces and signs alone).
    const char* probe = latin ? "a" : "0";
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_desc_new(description));
    GList* items = pango_itemize(_context, probe, 0, 1, attributes, nullptr);
    pango_attr_list_unref(attributes);

    Run run;
    if (items && !items->next) {
        run.Item = static_cast<PangoItem*>(items->data);
        // Each character takes the first font of the fontset that has it, so the item's font
        // is the font of every character it has only when it heads the fontset.
        PangoFontset* fontset = pango_font_map_load_fontset(pango_context_get_font_map(_context), _context,
                                                            description, run.Item->analysis.language);
        PangoFont* first = nullptr;
        if (fontset) {
            pango_fontset_foreach(fontset, TakeFirstFont, &first);
            g_object_unref(fontset);
        }
        if (first != run.Item->analysis.font || (run.Item->analysis.level & 1) != 0) {
            pango_item_free(run.Item);
            run.Item = nullptr;
        }
    } else {
        for (GList* rest = items; rest; rest = rest->next)
            pango_item_free(static_cast<PangoItem*>(rest->data));
    }
    g_list_free(items);
    pango_font_description_free(description);
    Run& made = _runs.emplace(std::move(key), std::move(run)).first->second;
    if (made.Item) PrepareShaping(made);
    return made;
}

void PangoRunMeasurer::PrepareShaping(Run& run)
{
    // What Pango's shaping sets on its buffer and asks of the font for an item, once.
    const PangoAnalysis& analysis = run.Item->analysis;
    run.Shaper = pango_font_get_hb_font(analysis.font);
    run.Properties.direction = HB_DIRECTION_LTR;
    run.Properties.script =
        static_cast<hb_script_t>(g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(analysis.script)));
    run.Properties.language = hb_language_from_string(pango_language_to_string(analysis.language), -1);
    hb_feature_t features[kMaxFeatures];
    guint count = 0;
    pango_font_get_features(analysis.font, features, kMaxFeatures, &count);
    run.Features.assign(features, features + count);
    unsigned coordinates = 0;
    const int* coords = hb_font_get_var_coords_normalized(run.Shaper, &coordinates);
    run.Plan = hb_shape_plan_create_cached2(hb_font_get_face(run.Shaper), &run.Properties,
                                            run.Features.data(), static_cast<unsigned>(run.Features.size()),
                                            coords, coordinates, nullptr);

    hb_codepoint_t space = 0;
    run.SplitsAtSpaces = Covers(run, ' ') && hb_font_get_nominal_glyph(run.Shaper, ' ', &space) &&
                         TakesPartInNoLookup(hb_font_get_face(run.Shaper), space);
    if (run.SplitsAtSpaces) run.Space = Shape(run, " ");
}

bool PangoRunMeasurer::Covers(Run& run, std::uint32_t codePoint)
{
    constexpr std::uint8_t kHas = 1, kLacks = 2;
    PangoFont* font = run.Item->analysis.font;
    if (codePoint < kCoverageTable) {
        std::uint8_t& known = run.Low[codePoint];
        if (known == 0) known = pango_font_has_char(font, codePoint) ? kHas : kLacks;
        return known == kHas;
    }
    const auto [it, added] = run.High.try_emplace(codePoint, false);
    if (added) it->second = pango_font_has_char(font, codePoint);
    return it->second;
}

bool PangoRunMeasurer::CoversAll(Run& run, std::string_view text)
{
    for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p))
        if (!Covers(run, g_utf8_get_char(p))) return false;
    return true;
}

PangoRunMeasurer::Span PangoRunMeasurer::Shape(const Run& run, std::string_view text)
{
    // The buffer Pango's shaping fills for an item that is the whole paragraph.
    const int length = static_cast<int>(text.size());
    hb_buffer_clear_contents(_buffer);
    hb_buffer_set_segment_properties(_buffer, &run.Properties);
    hb_buffer_set_cluster_level(_buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(_buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_buffer_set_invisible_glyph(_buffer, PANGO_GLYPH_EMPTY);
    hb_buffer_add_utf8(_buffer, text.data(), length, 0, length);
    hb_shape_plan_execute(run.Plan, run.Shaper, _buffer, run.Features.data(),
                          static_cast<unsigned>(run.Features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, &count);
    const bool round = pango_context_get_round_glyph_positions(_context);
    pango_glyph_string_set_size(_glyphs, static_cast<int>(count));
    for (unsigned i = 0; i < count; ++i) {
        PangoGlyphInfo& glyph = _glyphs->glyphs[i];
        glyph.glyph = infos[i].codepoint;
        glyph.geometry.width = round ? PANGO_UNITS_ROUND(positions[i].x_advance) : positions[i].x_advance;
        glyph.geometry.x_offset = 0;
        glyph.geometry.y_offset = 0;
    }
    PangoRectangle logical{};
    pango_glyph_string_extents(_glyphs, run.Item->analysis.font, nullptr, &logical);
    return Span{logical.width, logical.y, logical.y + logical.height};
}

std::optional<PangoRunMeasurer::Span> PangoRunMeasurer::Word(Run& run, std::string_view word)
{
    if (const auto found = run.Words.find(word); found != run.Words.end()) return found->second;
    if (const auto older = run.OlderWords.find(word); older != run.OlderWords.end()) {
        const Span span = older->second;
        run.Words.insert(run.OlderWords.extract(older));
        return span;
    }
    if (!CoversAll(run, word)) return std::nullopt;
    const Span span = Shape(run, word);
    if (run.Words.size() >= kWordsPerGeneration) {
        // As the layout cache turns: what was not used again since the last turn goes.
        run.OlderWords = std::move(run.Words);
        run.Words.clear();
    }
    run.Words.emplace(word, span);
    return span;
}

std::optional<PangoRunMeasurer::Extents> PangoRunMeasurer::Measure(std::string_view text, const Font& font)
{
    const int length = static_cast<int>(text.size());
    if (length == 0 || !g_utf8_validate(text.data(), length, nullptr)) return std::nullopt;
    // One script run: Latin letters with the digits, spaces and signs among them, or signs alone.
    bool latin = false;
    for (const char* p = text.data(); p < text.data() + length; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (!IsPlainCodePoint(c)) return std::nullopt;
        const GUnicodeScript script = g_unichar_get_script(c);
        if (script == G_UNICODE_SCRIPT_LATIN)
            latin = true;
        else if (script != G_UNICODE_SCRIPT_COMMON)
            return std::nullopt;
    }
    Run& run = RunFor(font, latin);
    if (!run.Item) return std::nullopt;
    if (!run.SplitsAtSpaces) {
        // One font: the item's font has every character, or fontconfig would fall back for one.
        if (!CoversAll(run, text)) return std::nullopt;
        const Span whole = Shape(run, text);
        return Extents{whole.Width, whole.Bottom - whole.Top};
    }

    // Word by word: the advances add up, and the logical rectangle is the union of its glyphs'.
    Span line;
    bool first = true;
    const auto append = [&line, &first](const Span& part) {
        line.Width += part.Width;
        line.Top = first ? part.Top : std::min(line.Top, part.Top);
        line.Bottom = first ? part.Bottom : std::max(line.Bottom, part.Bottom);
        first = false;
    };
    for (std::size_t start = 0; start < text.size();) {
        if (text[start] == ' ') {
            append(run.Space);
            ++start;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::optional<Span> word = Word(run, text.substr(start, end - start));
        if (!word) return std::nullopt;
        append(*word);
        start = end;
    }
    return Extents{line.Width, line.Bottom - line.Top};
}

} // namespace Platform::Paint
