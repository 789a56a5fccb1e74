#include "Platform/Paint/PangoRunMeasurer.h"

#include <pango/pango.h>

#include <functional>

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
    : _context(context), _glyphs(pango_glyph_string_new())
{
    g_object_ref(_context);
}

PangoRunMeasurer::~PangoRunMeasurer()
{
    for (auto& [key, run] : _runs)
        if (run.Item) pango_item_free(run.Item);
    pango_glyph_string_free(_glyphs);
    g_object_unref(_context);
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
    return _runs.emplace(std::move(key), std::move(run)).first->second;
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

std::optional<PangoRunMeasurer::Extents> PangoRunMeasurer::Measure(std::string_view text, const Font& font)
{
    const int length = static_cast<int>(text.size());
    if (length == 0 || !g_utf8_validate(text.data(), length, nullptr)) return std::nullopt;
    // One script run: Latin letters with the digits, spaces and signs among them, or signs alone.
    bool latin = false;
    int characters = 0;
    for (const char* p = text.data(); p < text.data() + length; p = g_utf8_next_char(p), ++characters) {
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
    // One font: the item's font has every character, or fontconfig would fall back for one.
    for (const char* p = text.data(); p < text.data() + length; p = g_utf8_next_char(p))
        if (!Covers(run, g_utf8_get_char(p))) return std::nullopt;

    // Shaped as the layout shapes its one item: the text is the whole paragraph.
    PangoItem item = *run.Item;
    item.offset = 0;
    item.length = length;
    item.num_chars = characters;
    const auto flags =
        pango_context_get_round_glyph_positions(_context) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
    pango_shape_item(&item, text.data(), length, nullptr, _glyphs, flags);
    PangoRectangle logical{};
    pango_glyph_string_extents(_glyphs, item.analysis.font, nullptr, &logical);
    return Extents{logical.width, logical.height};
}

} // namespace Platform::Paint
