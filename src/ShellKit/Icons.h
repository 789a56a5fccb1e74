#pragma once

#include "ShellKit/IconGlyph.h"

#include <optional>
#include <string_view>

namespace Platform::Ui {
class Element;
class MeshGenerationContext;
} // namespace Platform::Ui

namespace Casino::Shell {

// The one icon set of every screen: line glyphs painted as vector paths into ordinary elements in
// the element's own resolved text colour, so a style sheet recolours an icon with `color`. The
// binding lives in the element's user-data slot (an IconGlyph); the class itself is stateless.
// UI thread.
class Icons
{
public:
    static constexpr std::string_view kNamePrefix = "icon-";
    // Painted solid instead of outlined when the element carries it at paint time (Heart only);
    // the caller asks for a repaint after toggling it.
    static constexpr std::string_view kFavouriteClass = "is-fav";
    // The pen is this fraction of the drawing square's side.
    static constexpr float kLineWidthDivisor = 12.0f;

    // Binds the glyph and asks for a repaint: the element ignores pointer input from then on.
    // The same glyph again changes nothing; another glyph drops every painter of the element
    // first. Nothing for a null element or None.
    static void Apply(Platform::Ui::Element* element, IconGlyph glyph);
    // Binds every element at or below the root named "icon-" + a glyph name (case-sensitive
    // prefix; the rest matched ignoring case and dashes). Other names are left alone.
    static void BindAll(Platform::Ui::Element* root);
    // The paint callback's body: the glyph in a square centred in the content box, pen s / 12
    // with round caps and joins, in the resolved text colour. Nothing for an empty box or None.
    static void Draw(Platform::Ui::MeshGenerationContext& context, IconGlyph glyph);

    // The glyph an element name after "icon-" stands for: dashes removed, case ignored; none
    // for no glyph (None included).
    [[nodiscard]] static std::optional<IconGlyph> GlyphNamed(std::string_view name);
    // "Play", "Wallet", ...; "None" for None and for values outside the set.
    [[nodiscard]] static std::string_view NameOf(IconGlyph glyph);
    // The glyph bound to the element, None when its slot holds no glyph.
    [[nodiscard]] static IconGlyph BoundGlyph(const Platform::Ui::Element& element);
};

} // namespace Casino::Shell
