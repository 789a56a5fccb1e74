#pragma once

#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Paint::Testing {

// An element that shows text, standing in for the toolkit's label.
class TextBox : public Ui::Element
{
public:
    explicit TextBox(std::string text) : _text(std::move(text)) {}
    [[nodiscard]] const std::string* MeasuredText() const override { return &_text; }
    void SetText(std::string text)
    {
        _text = std::move(text);
        MarkDirtyRepaint();
    }

private:
    std::string _text;
};

// A panel whose tree is styled and laid out by hand (no sheets, no layout pass).
struct Scene
{
    static constexpr float kWidth = 100;
    static constexpr float kHeight = 100;

    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();

    Scene()
    {
        panel->SetSize({kWidth, kHeight});
        panel->Root().SetLayout({0, 0, kWidth, kHeight});
    }
    [[nodiscard]] Ui::Element& Root() { return panel->Root(); }
    [[nodiscard]] std::vector<std::shared_ptr<Ui::Panel>> Panels() const { return {panel}; }
};

template <typename T = Ui::Element, typename... Args>
T& AddBox(Ui::Element& parent, const Ui::Rect& layout, Ui::Color background, Args&&... args)
{
    auto element = std::make_shared<T>(std::forward<Args>(args)...);
    element->SetLayout(layout);
    element->MutableComputed().BackgroundColor = background;
    T& ref = *element;
    parent.Add(std::move(element));
    return ref;
}

inline void SetBorder(Ui::ComputedStyle& s, float width, Ui::Color colour)
{
    s.BorderLeftWidth = s.BorderTopWidth = s.BorderRightWidth = s.BorderBottomWidth = width;
    s.BorderLeftColor = s.BorderTopColor = s.BorderRightColor = s.BorderBottomColor = colour;
}

inline void SetRadius(Ui::ComputedStyle& s, float px)
{
    s.BorderTopLeftRadius = s.BorderTopRightRadius = s.BorderBottomRightRadius = s.BorderBottomLeftRadius =
        Ui::Length::Px(px);
}

// Colours compare per channel within a tolerance (anti-aliasing, rounding of premultiplied alpha).
inline ::testing::AssertionResult ColourNear(const Ui::Color& actual, const Ui::Color& expected,
                                             float tolerance = 0.05f)
{
    const float d = std::max({std::abs(actual.R - expected.R), std::abs(actual.G - expected.G),
                              std::abs(actual.B - expected.B), std::abs(actual.A - expected.A)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.R << ", " << actual.G << ", " << actual.B
                                         << ", " << actual.A << ") expected (" << expected.R << ", "
                                         << expected.G << ", " << expected.B << ", " << expected.A << ")";
}

// Pixels in the rectangle whose alpha is not zero.
inline int InkPixels(const Surface& surface, const Ui::Rect& area)
{
    int count = 0;
    for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Bottom()); ++y)
        for (int x = static_cast<int>(area.X); x < static_cast<int>(area.Right()); ++x)
            if ((surface.PixelAt(x, y) >> 24) != 0) ++count;
    return count;
}

// Pixels that differ between two surfaces of one size.
inline int DifferingPixels(const Surface& a, const Surface& b)
{
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            count += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
    return count;
}

// Pixels of `target` that differ from the same panels composed from nothing by a renderer of its
// own: what every frame of a renderer kept from frame to frame must draw.
inline int DifferingFromNothing(const Surface& target, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                float scale = 1)
{
    Surface full(target.Width(), target.Height());
    PanelRenderer fresh;
    (void)fresh.Render(panels, full, scale);
    return DifferingPixels(target, full);
}

// Pixels that differ between two ARGB32 images of one size; `first`, when given and any differ,
// the index (y * width + x) of the first.
inline long DifferingImagePixels(cairo_surface_t* a, cairo_surface_t* b, uint32_t* first = nullptr)
{
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int width = cairo_image_surface_get_width(a);
    const int height = cairo_image_surface_get_height(a);
    const auto row = [](cairo_surface_t* s, int y) {
        return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                 static_cast<std::ptrdiff_t>(y) *
                                                     cairo_image_surface_get_stride(s));
    };
    long count = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* ra = row(a, y);
        const uint32_t* rb = row(b, y);
        for (int x = 0; x < width; ++x)
            if (ra[x] != rb[x]) {
                if (count == 0 && first) *first = static_cast<uint32_t>(y * width + x);
                ++count;
            }
    }
    return count;
}

inline constexpr Ui::Color kRed{1, 0, 0, 1};
inline constexpr Ui::Color kGreen{0, 1, 0, 1};
inline constexpr Ui::Color kBlue{0, 0, 1, 1};
inline constexpr Ui::Color kYellow{1, 1, 0, 1};
inline constexpr Ui::Color kWhite{1, 1, 1, 1};
inline constexpr Ui::Color kClear{0, 0, 0, 0};

} // namespace Platform::Paint::Testing
