/*
 * Draws the board's symbols as vector shapes and ties them to interface elements. Write turns a
 * key into a mark and passes it to Paint, which registers a callback under that mark with the one
 * GlyphBinding this file shares; Clear, Fit and BoundMark go to the same binding. The callback
 * runs DrawBound, which reads the element's box, font size and colour at that moment, prepares the
 * painter and calls Draw. Draw works in unit coordinates that Square scales, so one set of numbers
 * serves any size.
 */
#include "Games/JhandiMunda/JhandiMundaSymbolArt.h"

#include "Feel/Dress/GlyphBinding.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::JhandiMunda {

using Platform::Ui::Element;
using Platform::Ui::MeshGenerationContext;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurn = 360.0f;

// Created on first use and shared by every caller, so an element bound through one method can be
// cleared or queried through another.
Client::Feel::GlyphBinding& Bound()
{
    static Client::Feel::GlyphBinding binding;
    return binding;
}

// Unit coordinates (v downwards) mapped into the square.
struct Square
{
    Vec2 Corner;
    float Side;
    // With the corner at (10, 20) and a side of 40, At(0.5, 0.25) gives (30, 30).
    [[nodiscard]] Vec2 At(float u, float v) const { return {Corner.X + Side * u, Corner.Y + Side * v}; }
};

// Continues from the painter's current point, so a MoveTo or an earlier segment must come first.
// The last pair is the end point, the two before it are the control points.
void Curve(Painter2D& p, const Square& s, float c1u, float c1v, float c2u, float c2v, float u, float v)
{
    p.BezierCurveTo(s.At(c1u, c1v), s.At(c2u, c2v), s.At(u, v));
}

// The radius is a share of the side too: 0.21 in a square of 100 is 21. It begins a path of its
// own, so it must not be called while another outline is still being built.
void Disc(Painter2D& p, const Square& s, float u, float v, float r)
{
    p.BeginPath();
    p.Arc(s.At(u, v), r * s.Side, 0, kFullTurn);
    p.ClosePath();
    p.Fill();
}

// Uses the stroke colour and line width already set on the painter.
void Line(Painter2D& p, const Square& s, float u0, float v0, float u1, float v1)
{
    p.BeginPath();
    p.MoveTo(s.At(u0, v0));
    p.LineTo(s.At(u1, v1));
    p.Stroke();
}

void Rect(Painter2D& p, const Square& s, float u0, float v0, float u1, float v1)
{
    p.BeginPath();
    p.MoveTo(s.At(u0, v0));
    p.LineTo(s.At(u1, v0));
    p.LineTo(s.At(u1, v1));
    p.LineTo(s.At(u0, v1));
    p.ClosePath();
    p.Fill();
}

// The points are joined in the order given and the shape closes itself, so the first point is not
// repeated at the end.
void Polygon(Painter2D& p, const Square& s, std::initializer_list<std::pair<float, float>> points)
{
    p.BeginPath();
    bool first = true;
    for (const auto& [u, v] : points) {
        if (first)
            p.MoveTo(s.At(u, v));
        else
            p.LineTo(s.At(u, v));
        first = false;
    }
    p.ClosePath();
    p.Fill();
}

void DrawBound(MeshGenerationContext& context, JmMark mark)
{
    const Element& element = context.VisualElement();
    const Platform::Ui::Rect box = element.ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0) || !std::isfinite(box.Width) || !std::isfinite(box.Height))
        return;
    const auto style = element.Resolved();
    float side = style.FontSize();
    // Without a usable font size the drawing falls back to the largest square that fits the box.
    if (!(side > 0) || !std::isfinite(side)) side = std::min(box.Width, box.Height);
    if (!(side > 0)) return;
    const Platform::Ui::Color ink = style.Color();
    // Fully transparent ink would show nothing, so the path work is skipped.
    if (!(ink.A > 0)) return;
    Painter2D& painter = context.Painter();
    painter.SetFillColor(ink);
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(side / JhandiMundaSymbolArt::kLineDivisor);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    // Centres the square: a side of 40 in a width of 100 starts 30 in. A side larger than the box
    // gives a negative offset and spills equally on both sides.
    const Vec2 corner{box.X + (box.Width - side) / 2, box.Y + (box.Height - side) / 2};
    JhandiMundaSymbolArt::Draw(painter, mark, corner, side);
}

} // namespace

void JhandiMundaSymbolArt::Draw(Painter2D& p, JmMark mark, Vec2 corner, float side)
{
    const Square s{corner, side};
    switch (mark) {
    case JmMark::Spade:
        p.BeginPath();
        // Runs from the tip down the right side, across the foot and back up the left. The left
        // points mirror the right ones (0.92 and 0.08, 0.71 and 0.29), so an edit to one side
        // needs its twin.
        p.MoveTo(s.At(0.5f, 0.08f));
        Curve(p, s, 0.5f, 0.3f, 0.92f, 0.36f, 0.92f, 0.58f);
        Curve(p, s, 0.92f, 0.75f, 0.72f, 0.81f, 0.57f, 0.7f);
        Curve(p, s, 0.59f, 0.82f, 0.63f, 0.89f, 0.71f, 0.93f);
        p.LineTo(s.At(0.29f, 0.93f));
        Curve(p, s, 0.37f, 0.89f, 0.41f, 0.82f, 0.43f, 0.7f);
        Curve(p, s, 0.28f, 0.81f, 0.08f, 0.75f, 0.08f, 0.58f);
        Curve(p, s, 0.08f, 0.36f, 0.5f, 0.3f, 0.5f, 0.08f);
        p.ClosePath();
        p.Fill();
        return;
    case JmMark::Heart:
        p.BeginPath();
        // Starts at the bottom point, climbs the left lobe to the notch at (0.5, 0.23) and comes
        // down the mirrored right lobe.
        p.MoveTo(s.At(0.5f, 0.92f));
        Curve(p, s, 0.14f, 0.66f, 0.04f, 0.47f, 0.04f, 0.33f);
        Curve(p, s, 0.04f, 0.16f, 0.19f, 0.07f, 0.32f, 0.07f);
        Curve(p, s, 0.42f, 0.07f, 0.48f, 0.15f, 0.5f, 0.23f);
        Curve(p, s, 0.52f, 0.15f, 0.58f, 0.07f, 0.68f, 0.07f);
        Curve(p, s, 0.81f, 0.07f, 0.96f, 0.16f, 0.96f, 0.33f);
        Curve(p, s, 0.96f, 0.47f, 0.86f, 0.66f, 0.5f, 0.92f);
        p.ClosePath();
        p.Fill();
        return;
    case JmMark::Diamond:
        p.BeginPath();
        p.MoveTo(s.At(0.5f, 0.04f));
        Curve(p, s, 0.62f, 0.28f, 0.76f, 0.42f, 0.86f, 0.5f);
        Curve(p, s, 0.76f, 0.58f, 0.62f, 0.72f, 0.5f, 0.96f);
        Curve(p, s, 0.38f, 0.72f, 0.24f, 0.58f, 0.14f, 0.5f);
        Curve(p, s, 0.24f, 0.42f, 0.38f, 0.28f, 0.5f, 0.04f);
        p.ClosePath();
        p.Fill();
        return;
    case JmMark::Club:
        // Each disc is filled as its own path, so where the top one overlaps the lower two no fill
        // rule can cut a hole.
        Disc(p, s, 0.5f, 0.26f, 0.21f);
        Disc(p, s, 0.25f, 0.55f, 0.21f);
        Disc(p, s, 0.75f, 0.55f, 0.21f);
        p.BeginPath();
        // The stem spans 0.43 to 0.57 at its top, which bridges the gap between the lower discs,
        // whose inner edges stand at 0.46 and 0.54.
        p.MoveTo(s.At(0.43f, 0.5f));
        p.LineTo(s.At(0.57f, 0.5f));
        Curve(p, s, 0.59f, 0.78f, 0.63f, 0.89f, 0.71f, 0.94f);
        p.LineTo(s.At(0.29f, 0.94f));
        Curve(p, s, 0.37f, 0.89f, 0.41f, 0.78f, 0.43f, 0.5f);
        p.ClosePath();
        p.Fill();
        return;
    case JmMark::Flag:
        // The pole and its base are stroked, so this mark is the one that depends on the painter's
        // line width.
        Line(p, s, 0.2f, 0.14f, 0.2f, 0.94f);
        Disc(p, s, 0.2f, 0.09f, 0.065f);
        Line(p, s, 0.1f, 0.94f, 0.3f, 0.94f);
        p.BeginPath();
        // The pole is centred on 0.2 and 1/12 wide, reaching about 0.242, so cloth that begins at
        // 0.22 leaves no gap.
        p.MoveTo(s.At(0.22f, 0.17f));
        Curve(p, s, 0.52f, 0.13f, 0.74f, 0.25f, 0.94f, 0.24f);
        p.LineTo(s.At(0.78f, 0.38f));
        p.LineTo(s.At(0.94f, 0.47f));
        Curve(p, s, 0.72f, 0.5f, 0.5f, 0.58f, 0.22f, 0.57f);
        p.ClosePath();
        p.Fill();
        return;
    case JmMark::Crown:
        Polygon(p, s,
                {{0.06f, 0.7f},
                 {0.06f, 0.24f},
                 {0.28f, 0.46f},
                 {0.5f, 0.16f},
                 {0.72f, 0.46f},
                 {0.94f, 0.24f},
                 {0.94f, 0.7f}});
        Disc(p, s, 0.5f, 0.09f, 0.075f);
        Disc(p, s, 0.06f, 0.18f, 0.055f);
        Disc(p, s, 0.94f, 0.18f, 0.055f);
        // Three blocks, each 0.24 wide with 0.08 between them, sit 0.08 below the body that ends
        // at 0.7.
        Rect(p, s, 0.06f, 0.78f, 0.3f, 0.93f);
        Rect(p, s, 0.38f, 0.78f, 0.62f, 0.93f);
        Rect(p, s, 0.7f, 0.78f, 0.94f, 0.93f);
        return;
    case JmMark::None:
        return;
    }
}

void JhandiMundaSymbolArt::Write(Element* element, std::string_view symbol)
{
    Paint(element, MarkOf(symbol));
}

void JhandiMundaSymbolArt::Paint(Element* element, JmMark mark)
{
    // The mark doubles as the binding's key, which BoundMark casts back. The callback holds its
    // own copy of the mark, so it stays valid after this call returns.
    Bound().Paint(element, static_cast<int32_t>(mark),
                  [mark](MeshGenerationContext& context) { DrawBound(context, mark); });
}

void JhandiMundaSymbolArt::Clear(Element* element)
{
    Bound().Clear(element);
}

void JhandiMundaSymbolArt::Fit(Element* element)
{
    Bound().Fit(element);
}

std::shared_ptr<Platform::Ui::Label>
JhandiMundaSymbolArt::NewLabel(JmMark mark, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>();
    for (std::string_view name : classes)
        if (!name.empty()) label->AddClass(name);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Paint(label.get(), mark);
    return label;
}

JmMark JhandiMundaSymbolArt::BoundMark(const Element& element)
{
    return static_cast<JmMark>(Bound().KeyOf(element));
}

} // namespace Casino::Games::JhandiMunda
