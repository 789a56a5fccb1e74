/*
 * Draws small stroked icons into UI elements that are picked out by name. BindAll walks a tree,
 * turns each prefixed name into a glyph through Parse and hands it to Apply, which stores the
 * glyph in the element's user data and registers Repaint once. At paint time Repaint reads the
 * glyph back, fits a centred square into the content box, sets the pen and lets Draw trace strokes
 * given in unit coordinates. The user data slot is the link between binding and painting, so
 * putting another type there stops the drawing.
 */
#include "Wallet/WalletGlyphs.h"

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <algorithm>
#include <any>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>

namespace Casino::Wallet {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

// A stroke is a twelfth of the glyph's side, never thinner than one unit.
constexpr float kLineWidthPerSide = 1.0F / 12.0F;
constexpr float kMinLineWidth = 1.0F;
// A content box this small or smaller, in either direction, draws nothing.
constexpr float kMinBox = 1.0F;

// Indexed by the enum's numeric value: Parse casts the index straight back, so the order must
// follow WalletGlyph.
constexpr std::array<std::string_view, 6> kNames = {"None", "In", "Out", "Copy", "Clock", "Check"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, hence the cast to
               // unsigned char.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Unit-square points of the glyph, v growing downward.
struct Square
{
    Vec2 origin;
    float side;
    // With origin (10, 4) and side 20, At(0.5, 0.25) gives (20, 9).
    [[nodiscard]] Vec2 At(float u, float v) const { return {origin.X + side * u, origin.Y + side * v}; }
};

// Strokes one polyline as a path of its own, so separate parts of a glyph are not joined; closed
// adds the edge from the last point back to the first.
void Line(Painter2D& painter, const Square& square, std::initializer_list<Vec2> points, bool closed = false)
{
    painter.BeginPath();
    bool first = true;
    for (const Vec2& p : points) {
        const Vec2 at = square.At(p.X, p.Y);
        if (first)
            painter.MoveTo(at);
        else
            painter.LineTo(at);
        first = false;
    }
    if (closed) painter.ClosePath();
    painter.Stroke();
}

void Tray(Painter2D& painter, const Square& s)
{
    Line(painter, s, {{0.16F, 0.72F}, {0.16F, 0.88F}, {0.84F, 0.88F}, {0.84F, 0.72F}});
}

void Draw(Painter2D& painter, const Square& s, WalletGlyph glyph)
{
    switch (glyph) {
    case WalletGlyph::In:
        Line(painter, s, {{0.5F, 0.10F}, {0.5F, 0.60F}});
        Line(painter, s, {{0.30F, 0.42F}, {0.5F, 0.62F}, {0.70F, 0.42F}});
        Tray(painter, s);
        break;
    case WalletGlyph::Out:
        Line(painter, s, {{0.5F, 0.62F}, {0.5F, 0.12F}});
        Line(painter, s, {{0.30F, 0.30F}, {0.5F, 0.10F}, {0.70F, 0.30F}});
        Tray(painter, s);
        break;
    case WalletGlyph::Copy:
        Line(painter, s, {{0.34F, 0.12F}, {0.88F, 0.12F}, {0.88F, 0.66F}, {0.34F, 0.66F}}, true);
        // The sheet behind shows only its bottom and left edges, because strokes do not hide one
        // another.
        Line(painter, s, {{0.66F, 0.80F}, {0.12F, 0.80F}, {0.12F, 0.28F}});
        break;
    case WalletGlyph::Clock: {
        constexpr float kFaceRadius = 0.38F;
        constexpr float kFullTurn = 360.0F;
        // A circle does not fit Line's point list, so it gets its own path; radius 0.38 around 0.5
        // leaves a margin of 0.12 on each side.
        painter.BeginPath();
        painter.Arc(s.At(0.5F, 0.5F), s.side * kFaceRadius, 0.0F, kFullTurn);
        painter.Stroke();
        Line(painter, s, {{0.5F, 0.26F}, {0.5F, 0.52F}, {0.70F, 0.62F}});
        break;
    }
    case WalletGlyph::Check:
        Line(painter, s, {{0.18F, 0.52F}, {0.42F, 0.76F}, {0.84F, 0.26F}});
        break;
    case WalletGlyph::None:
        break;
    }
}

} // namespace

std::optional<WalletGlyph> WalletGlyphs::Parse(std::string_view name)
{
    // Starts at 1, so "none" matches nothing and yields nullopt like an unknown name.
    for (std::size_t value = 1; value < kNames.size(); ++value)
        if (EqualsIgnoringCase(name, kNames[value])) return static_cast<WalletGlyph>(value);
    return std::nullopt;
}

void WalletGlyphs::BindAll(Element* root)
{
    if (root == nullptr) return;
    root->Walk([](Element& element) {
        const std::string& name = element.Name();
        // The prefix must match exactly while the rest ignores case: "wicon-COPY" binds,
        // "Wicon-copy" does not.
        if (!name.starts_with(kNamePrefix)) return;
        if (const auto glyph = Parse(std::string_view(name).substr(kNamePrefix.size())))
            Apply(&element, *glyph);
    });
}

void WalletGlyphs::Apply(Element* element, WalletGlyph glyph)
{
    if (element == nullptr || glyph == WalletGlyph::None) return;
    element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // The callback reads the glyph from the user data, so a second Apply only swaps the glyph.
    const bool bound = std::any_cast<WalletGlyph>(&element->UserData()) != nullptr;
    // Must stay below the test for an earlier glyph: after this write the cast would succeed every
    // time and the callback would never be registered.
    element->UserData() = glyph;
    if (!bound) element->AddPaintCallback(&WalletGlyphs::Repaint);
    element->MarkDirtyRepaint();
}

void WalletGlyphs::Repaint(Platform::Ui::MeshGenerationContext& context)
{
    Element& element = context.VisualElement();
    const auto* glyph = std::any_cast<WalletGlyph>(&element.UserData());
    if (glyph == nullptr || *glyph == WalletGlyph::None) return;
    const Platform::Ui::Rect box = element.ContentRect();
    // Finiteness needs its own test, since a NaN size compares false with kMinBox and would get
    // through.
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= kMinBox ||
        box.Height <= kMinBox)
        return;
    // 1. A square centred in the content box.
    const float side = std::min(box.Width, box.Height);
    // A 40 by 24 box at (0, 0) gives side 24 and origin (8, 0); the line below then is 2 units
    // wide.
    const Square square{{box.X + (box.Width - side) / 2, box.Y + (box.Height - side) / 2}, side};
    // 2. The pen, in the resolved text colour.
    const Platform::Ui::Color ink = element.Resolved().Color();
    auto& painter = context.Painter();
    painter.SetStrokeColor(ink);
    painter.SetFillColor(ink);
    painter.SetLineWidth(std::max(side * kLineWidthPerSide, kMinLineWidth));
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    // 3. The strokes.
    Draw(painter, square, *glyph);
}

} // namespace Casino::Wallet
