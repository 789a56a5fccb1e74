#pragma once

#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstddef>
#include <string>

namespace Platform::Paint {

// The values an element's own raster depends on (size, box decoration, text and font). When
// they match the last raster's, the raster is reused whatever the style engine did.
class ElementLook
{
public:
    [[nodiscard]] bool Matches(const Ui::Element& element) const;
    void Capture(const Ui::Element& element);
    [[nodiscard]] std::size_t Hash() const;
    [[nodiscard]] bool HasText() const { return _hasText; }
    bool operator==(const ElementLook&) const = default;

private:
    Ui::Vec2 _size;
    Ui::Rect _content;
    Ui::Color _background;
    std::array<float, 4> _borderWidths{};
    std::array<Ui::Color, 4> _borderColours{};
    std::array<Ui::Length, 4> _radii{};
    bool _hasText = false;
    std::string _text;
    Ui::Color _textColour;
    float _fontSize = 0;
    std::string _family;
    Ui::FontWeight _weight = Ui::FontWeight::Normal;
    Ui::FontStyle _fontStyle = Ui::FontStyle::Normal;
    Ui::TextAlign _textAlign = Ui::TextAlign::Left;
    Ui::VerticalAlign _verticalAlign = Ui::VerticalAlign::Top;
    Ui::WhiteSpace _whiteSpace = Ui::WhiteSpace::Normal;
    Ui::TextOverflow _textOverflow = Ui::TextOverflow::Clip;
    float _letterSpacing = 0;
    bool _captured = false;
};

} // namespace Platform::Paint
