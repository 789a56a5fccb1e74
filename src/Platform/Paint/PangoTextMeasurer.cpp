#include "Platform/Paint/PangoTextMeasurer.h"

#include "Platform/Paint/PangoRunMeasurer.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace Platform::Paint {

namespace {
constexpr const char* kDefaultFamily = "Noto Sans";
constexpr std::size_t kHashMix = 0x9e3779b97f4a7c15ULL;

int ToPango(float px)
{
    return static_cast<int>(std::lround(px * PANGO_SCALE));
}

float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

float AlignFactor(Ui::TextAlign align)
{
    switch (align) {
    case Ui::TextAlign::Center:
        return 0.5f;
    case Ui::TextAlign::Right:
        return 1.0f;
    case Ui::TextAlign::Left:
        break;
    }
    return 0.0f;
}

float AlignFactor(Ui::VerticalAlign align)
{
    switch (align) {
    case Ui::VerticalAlign::Middle:
        return 0.5f;
    case Ui::VerticalAlign::Bottom:
        return 1.0f;
    case Ui::VerticalAlign::Top:
        break;
    }
    return 0.0f;
}

PangoFontDescription* NewFontDescription(const std::string& family, float size, int weight, int slant)
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family.empty() ? kDefaultFamily : family.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(font, static_cast<PangoStyle>(slant));
    return font;
}

PangoAlignment ToPango(Ui::TextAlign align)
{
    switch (align) {
    case Ui::TextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case Ui::TextAlign::Right:
        return PANGO_ALIGN_RIGHT;
    case Ui::TextAlign::Left:
        break;
    }
    return PANGO_ALIGN_LEFT;
}
} // namespace

struct PangoTextMeasurer::Backend
{
    // One font map for every measurer of the process: fonts are matched and loaded once, not
    // again for each screen's measurer. It lives as long as the process.
    static PangoFontMap* SharedFontMap()
    {
        static PangoFontMap* const map = pango_cairo_font_map_new();
        return map;
    }

    PangoFontMap* FontMap = nullptr;
    PangoContext* Context = nullptr;
    std::unique_ptr<PangoRunMeasurer> Runs;

    Backend()
    {
        FontMap = SharedFontMap();
        g_object_ref(FontMap);
        Context = pango_font_map_create_context(FontMap);
        // Unhinted metrics keep sizes the same at every HiDPI scale, so layout never depends on it.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(Context, options);
        cairo_font_options_destroy(options);
        Runs = std::make_unique<PangoRunMeasurer>(Context);
    }
    ~Backend()
    {
        Runs.reset();
        g_object_unref(Context);
        g_object_unref(FontMap);
    }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
};

void PangoTextMeasurer::Key::Seal()
{
    std::size_t h = 0;
    const auto mix = [&h](std::size_t v) { h ^= v + kHashMix + (h << 6) + (h >> 2); };
    if (!FontHashed) {
        h = std::hash<std::string>{}(Text);
        mix(std::hash<std::string>{}(Family));
        mix(std::hash<float>{}(FontSize));
        mix(std::hash<float>{}(LetterSpacing));
        mix(std::hash<int>{}(Weight * 3 + Slant));
        FontHash = h;
        FontHashed = true;
    }
    h = FontHash;
    mix(std::hash<int>{}(WidthPango));
    mix(std::hash<int>{}(HeightPango));
    mix(std::hash<int>{}(Alignment * 2 + (Ellipsize ? 1 : 0)));
    Hash = h;
}

bool PangoTextMeasurer::Key::Unbounded() const
{
    return WidthPango < 0 && HeightPango == 0 && !Ellipsize && Alignment == PANGO_ALIGN_LEFT;
}

PangoTextMeasurer::Key PangoTextMeasurer::Key::WithoutWidth() const
{
    Key unbounded = *this;
    unbounded.WidthPango = -1;
    unbounded.HeightPango = 0;
    unbounded.Ellipsize = false;
    unbounded.Alignment = PANGO_ALIGN_LEFT;
    unbounded.Seal();
    return unbounded;
}

void PangoTextMeasurer::LayoutRelease::operator()(PangoLayout* layout) const
{
    if (layout) g_object_unref(layout);
}

PangoTextMeasurer::PangoTextMeasurer() : _backend(std::make_unique<Backend>()) {}

PangoTextMeasurer::~PangoTextMeasurer() = default;

std::size_t PangoTextMeasurer::KeptWordCount() const
{
    return _backend->Runs->KeptWordCount();
}

void PangoTextMeasurer::ForgetLayouts()
{
    _layouts.clear();
    _older.clear();
    _backend->Runs->ForgetWords();
}

PangoTextMeasurer::Key PangoTextMeasurer::FontKey(std::string_view text, const Ui::ComputedStyle& style)
{
    Key key;
    key.Text = text;
    key.Family = style.FontFamily;
    key.FontSize = style.FontSize;
    key.LetterSpacing = style.LetterSpacing;
    key.Weight = style.FontWeight == Ui::FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL;
    key.Slant = style.FontStyle == Ui::FontStyle::Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL;
    return key;
}

PangoLayout* PangoTextMeasurer::NewLayout(const Key& key) const
{
    PangoLayout* layout = pango_layout_new(_backend->Context);
    PangoFontDescription* font = NewFontDescription(key.Family, key.FontSize, key.Weight, key.Slant);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (key.LetterSpacing != 0) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(ToPango(key.LetterSpacing)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_width(layout, key.WidthPango);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (key.HeightPango > 0) pango_layout_set_height(layout, key.HeightPango);
    pango_layout_set_ellipsize(layout, key.Ellipsize ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_alignment(layout, static_cast<PangoAlignment>(key.Alignment));
    // Plain text only: markup characters are shown as themselves.
    pango_layout_set_text(layout, key.Text.data(), static_cast<int>(key.Text.size()));
    return layout;
}

PangoTextMeasurer::Entry* PangoTextMeasurer::Find(const Key& key)
{
    if (const auto found = _layouts.find(key); found != _layouts.end()) return &found->second;
    auto older = _older.extract(key);
    if (older.empty()) return nullptr;
    // The node moves whole: the entry keeps its address and its layout.
    return &_layouts.insert(std::move(older)).position->second;
}

PangoTextMeasurer::Entry& PangoTextMeasurer::Insert(Key key, Entry entry)
{
    if (_layouts.size() >= kLayoutsPerGeneration) {
        // What was not used again since the last turn goes; the rest starts the older generation.
        _older = std::move(_layouts);
        _layouts.clear();
    }
    return _layouts.emplace(std::move(key), std::move(entry)).first->second;
}

// FIXME: a text measured by shaping alone is shaped again here, by its layout, when first drawn:
// the first paint of a screen of new texts pays that back (about 1-2 ms of the bench's 18).
// Drawing the measured glyphs needs the layout's exact baseline placement, still to be matched.
const PangoTextMeasurer::Entry& PangoTextMeasurer::Lookup(Key key)
{
    key.Seal();
    Entry* found = Find(key);
    Entry& entry = found != nullptr ? *found : Insert(key, Entry{});
    if (!entry.Layout) {
        entry.Layout.reset(NewLayout(key));
        PangoRectangle logical{};
        pango_layout_get_extents(entry.Layout.get(), nullptr, &logical);
        entry.Logical = {FromPango(logical.x), FromPango(logical.y), FromPango(logical.width),
                         FromPango(logical.height)};
    }
    return entry;
}

std::optional<Ui::Rect> PangoTextMeasurer::ShapedLogical(const Key& key)
{
    const auto run = _backend->Runs->Measure(
        key.Text, PangoRunMeasurer::Font{key.Family, key.FontSize, key.Weight, key.Slant});
    if (!run) return std::nullopt;
    return Ui::Rect{0, 0, FromPango(run->Width), FromPango(run->Height)};
}

Ui::Rect PangoTextMeasurer::MeasuredLogical(Key key)
{
    key.Seal();
    if (const Entry* found = Find(key)) return found->Logical;
    if (key.LetterSpacing != 0) return Lookup(std::move(key)).Logical;
    if (key.Unbounded()) {
        if (const std::optional<Ui::Rect> line = ShapedLogical(key))
            return Insert(std::move(key), Entry{nullptr, *line}).Logical;
        return Lookup(std::move(key)).Logical;
    }
    // Only a size found by shaping says the text is one left-to-right line.
    Key unbounded = key.WithoutWidth();
    const Entry* found = Find(unbounded);
    std::optional<Ui::Rect> line;
    if (found != nullptr && !found->Layout)
        line = found->Logical;
    else if ((line = ShapedLogical(key)) && found == nullptr)
        (void)Insert(std::move(unbounded), Entry{nullptr, *line});
    // Pango breaks a line only where it overflows the width, so a one-line text that fits is set
    // as without a width (a left-aligned block keeps its origin).
    if (line && key.Alignment == PANGO_ALIGN_LEFT && !key.Ellipsize && key.HeightPango == 0 &&
        ToPango(line->Right()) <= key.WidthPango)
        return Insert(std::move(key), Entry{nullptr, *line}).Logical;
    return Lookup(std::move(key)).Logical;
}

Ui::Vec2 PangoTextMeasurer::Measure(std::string_view text, const Ui::ComputedStyle& style, float maxWidth)
{
    Key key = FontKey(text, style);
    if (style.WhiteSpace == Ui::WhiteSpace::Normal && std::isfinite(maxWidth) && maxWidth >= 0)
        key.WidthPango = ToPango(maxWidth);
    const Ui::Rect logical = MeasuredLogical(std::move(key));
    // Round up so a box sized to the text never wraps it when drawn.
    return {std::ceil(logical.Right()), std::ceil(logical.Height)};
}

int PangoTextMeasurer::MissingGlyphCount(std::string_view text, const Ui::ComputedStyle& style)
{
    return pango_layout_get_unknown_glyphs_count(Lookup(FontKey(text, style)).Layout.get());
}

PangoTextMeasurer::Placement PangoTextMeasurer::Place(std::string_view text, const Ui::ComputedStyle& style,
                                                      const Ui::Rect& box)
{
    Key key = FontKey(text, style);
    const bool wraps = style.WhiteSpace == Ui::WhiteSpace::Normal;
    const bool ellipsis = style.TextOverflow == Ui::TextOverflow::Ellipsis;
    bool hasWidth = std::isfinite(box.Width) && box.Width > 0;
    // Pango counts a spaced line's trailing letter spacing against its width, so a spaced text
    // in a box of its own measure would be ellipsized or wrapped: one that fits is set unbounded.
    if (hasWidth && (wraps || ellipsis) && key.LetterSpacing != 0 &&
        MeasuredLogical(key).Right() <= box.Width)
        hasWidth = false;
    // With a width, Pango aligns the lines itself; without one the block is placed below.
    if (hasWidth && (wraps || ellipsis)) {
        key.WidthPango = ToPango(box.Width);
        key.Alignment = ToPango(style.TextAlign);
        key.Ellipsize = ellipsis;
        if (ellipsis && wraps && std::isfinite(box.Height) && box.Height > 0)
            key.HeightPango = ToPango(box.Height);
    }
    const Entry& entry = Lookup(std::move(key));
    Ui::Vec2 origin{box.X, box.Y};
    if (!hasWidth || !(wraps || ellipsis))
        origin.X += (box.Width - entry.Logical.Right()) * AlignFactor(style.TextAlign);
    if (std::isfinite(box.Height))
        origin.Y += (box.Height - entry.Logical.Height) * AlignFactor(style.VerticalAlign);
    if (!std::isfinite(origin.X)) origin.X = box.X;
    return {&entry, origin};
}

Ui::Rect PangoTextMeasurer::DrawnExtents(std::string_view text, const Ui::ComputedStyle& style,
                                         const Ui::Rect& box)
{
    const Placement placed = Place(text, style, box);
    const Ui::Rect& logical = placed.Laid->Logical;
    return {placed.Origin.X + logical.X, placed.Origin.Y + logical.Y, logical.Width, logical.Height};
}

Ui::Rect PangoTextMeasurer::Draw(cairo_t* cr, std::string_view text, const Ui::ComputedStyle& style,
                                 const Ui::Rect& box)
{
    const Placement placed = Place(text, style, box);
    cairo_save(cr);
    cairo_move_to(cr, placed.Origin.X, placed.Origin.Y);
    cairo_set_source_rgba(cr, style.Color.R, style.Color.G, style.Color.B, style.Color.A);
    pango_cairo_show_layout(cr, placed.Laid->Layout.get());
    cairo_new_path(cr);
    cairo_restore(cr);
    const Ui::Rect& logical = placed.Laid->Logical;
    return {placed.Origin.X + logical.X, placed.Origin.Y + logical.Y, logical.Width, logical.Height};
}

} // namespace Platform::Paint
