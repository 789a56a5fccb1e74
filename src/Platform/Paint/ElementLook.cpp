/*
 * Snapshots the size, box style and text an element is drawn with, and tells whether its present
 * state still equals that snapshot. Capture fills it, Matches compares a live element with it, and
 * Hash condenses part of it into a number. A field added to one of Capture and Matches belongs in
 * the other too, or changes to it go unnoticed or are compared with a default. Recorded draw lists
 * are not covered.
 */
#include "Platform/Paint/ElementLook.h"

#include <functional>

namespace Platform::Paint {

namespace {
constexpr std::size_t kHashMix = 0x9e3779b97f4a7c15ULL;

std::array<float, 4> Widths(const Ui::ComputedStyle& s)
{
    return {s.BorderLeftWidth, s.BorderTopWidth, s.BorderRightWidth, s.BorderBottomWidth};
}
// Sides come in the same order as in Widths, so one index means the same side in both arrays.
std::array<Ui::Color, 4> Colours(const Ui::ComputedStyle& s)
{
    return {s.BorderLeftColor, s.BorderTopColor, s.BorderRightColor, s.BorderBottomColor};
}
std::array<Ui::Length, 4> Radii(const Ui::ComputedStyle& s)
{
    return {s.BorderTopLeftRadius, s.BorderTopRightRadius, s.BorderBottomRightRadius,
            s.BorderBottomLeftRadius};
}
} // namespace

bool ElementLook::Matches(const Ui::Element& element) const
{
    // A look never captured matches nothing, not even an element whose values all equal the
    // defaults.
    if (!_captured) return false;
    const Ui::ComputedStyle& s = element.Computed();
    if (element.LocalBound().Size() != _size || s.BackgroundColor != _background ||
        Widths(s) != _borderWidths || Colours(s) != _borderColours || Radii(s) != _radii)
        return false;
    const std::string* text = element.MeasuredText();
    const bool hasText = text && !text->empty();
    if (hasText != _hasText) return false;
    // Without text the font and colour fields are skipped, so restyling an empty element keeps the
    // match.
    if (!hasText) return true;
    return *text == _text && element.ContentRect() == _content && s.Color == _textColour &&
           s.FontSize == _fontSize && s.FontFamily == _family && s.FontWeight == _weight &&
           s.FontStyle == _fontStyle && s.TextAlign == _textAlign && s.VerticalAlign == _verticalAlign &&
           s.WhiteSpace == _whiteSpace && s.TextOverflow == _textOverflow &&
           s.LetterSpacing == _letterSpacing;
}

// Font family, weight, text colour and content rectangle are left out, so equal hashes do not
// prove equal looks; operator== does.
std::size_t ElementLook::Hash() const
{
    std::size_t h = std::hash<std::string>{}(_text);
    const auto mix = [&h](float v) { h ^= std::hash<float>{}(v) + kHashMix + (h << 6) + (h >> 2); };
    mix(_size.X);
    mix(_size.Y);
    for (float v : {_background.R, _background.G, _background.B, _background.A, _fontSize})
        mix(v);
    for (std::size_t i = 0; i < _borderWidths.size(); ++i) {
        mix(_borderWidths[i]);
        // The weights tell channels apart only roughly: R = 1 alone and G = 0.5 alone both give 1.
        mix(_borderColours[i].R + 2 * _borderColours[i].G + 4 * _borderColours[i].B +
            8 * _borderColours[i].A);
        mix(_radii[i].Value);
    }
    return h;
}

void ElementLook::Capture(const Ui::Element& element)
{
    const Ui::ComputedStyle& s = element.Computed();
    *this = ElementLook{}; // fields a textless look does not use stay default, so equal looks compare equal
    _captured = true;
    _size = element.LocalBound().Size();
    _background = s.BackgroundColor;
    _borderWidths = Widths(s);
    _borderColours = Colours(s);
    _radii = Radii(s);
    const std::string* text = element.MeasuredText();
    _hasText = text && !text->empty();
    if (!_hasText) return;
    _text = *text;
    _content = element.ContentRect();
    _textColour = s.Color;
    _fontSize = s.FontSize;
    _family = s.FontFamily;
    _weight = s.FontWeight;
    _fontStyle = s.FontStyle;
    _textAlign = s.TextAlign;
    _verticalAlign = s.VerticalAlign;
    _whiteSpace = s.WhiteSpace;
    _textOverflow = s.TextOverflow;
    _letterSpacing = s.LetterSpacing;
}

} // namespace Platform::Paint
