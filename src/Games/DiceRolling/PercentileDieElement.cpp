/*
 * Draws a ten-sided die as flat vector shapes and keeps its digit in a child label. The
 * constructor wires Paint to the element's mesh generation, and Show changes the label and asks
 * for a repaint. Shapes are listed in unit coordinates and scaled through a UnitBox, so one set of
 * points serves any size. Colours and line width are read from the resolved style at paint time,
 * which leaves the look to the style sheet.
 */
#include "Games/DiceRolling/PercentileDieElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Shared/UnitBox.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

namespace Casino::Games::DiceRolling {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Shared::UnitBox;

namespace {

// The die in unit coordinates, y downwards.
constexpr std::array<Vec2, 6> kBody{
    {{0.5f, 0.02f}, {0.96f, 0.31f}, {0.84f, 0.85f}, {0.5f, 0.98f}, {0.16f, 0.85f}, {0.04f, 0.31f}}};
constexpr std::array<Vec2, 4> kKite{{{0.5f, 0.02f}, {0.79f, 0.46f}, {0.5f, 0.73f}, {0.21f, 0.46f}}};
constexpr std::array<Vec2, 3> kLeftShoulder{{{0.5f, 0.02f}, {0.21f, 0.46f}, {0.04f, 0.31f}}};
constexpr std::array<Vec2, 3> kRightShoulder{{{0.5f, 0.02f}, {0.96f, 0.31f}, {0.79f, 0.46f}}};
// The seams that run from the kite's corners to the outline: two to the upper sides, two to the
// lower sides and one straight down. Their end points repeat those of kBody and kKite, so a change
// to either shape has to be made here too.
constexpr std::array<std::array<Vec2, 2>, 5> kEdges{{{{{0.21f, 0.46f}, {0.04f, 0.31f}}},
                                                     {{{0.79f, 0.46f}, {0.96f, 0.31f}}},
                                                     {{{0.21f, 0.46f}, {0.16f, 0.85f}}},
                                                     {{{0.79f, 0.46f}, {0.84f, 0.85f}}},
                                                     {{{0.5f, 0.73f}, {0.5f, 0.98f}}}}};

// Lays down a closed shape without painting it; the caller then fills or strokes it.
void Trace(Painter2D& painter, const UnitBox& box, std::span<const Vec2> points)
{
    painter.BeginPath();
    box.Polygon(painter, points);
}

} // namespace

PercentileDieElement::PercentileDieElement()
{
    AddClass(DieClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    _digit = std::make_shared<Platform::Ui::Label>();
    _digit->AddClass(DigitClass);
    _digit->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_digit);
}

void PercentileDieElement::Show(int32_t digit)
{
    // Anything outside 0 to 9 is folded into -1, so Value() has one blank state: Show(12) and
    // Show(-5) both leave -1 and an empty label.
    _value = digit >= 0 && digit <= 9 ? digit : -1;
    _digit->SetText(_value >= 0 ? std::to_string(_value) : std::string());
    MarkDirtyRepaint();
}

void PercentileDieElement::Fit(float height)
{
    // A height that is not finite or not above 0 leaves the earlier size in place.
    if (!std::isfinite(height) || !(height > 0)) return;
    Style().SetHeight(Platform::Ui::Length::Px(height));
    Style().SetWidth(Platform::Ui::Length::Px(Aspect * height));
    _digit->Style().SetFontSize(DigitScale * height);
}

void PercentileDieElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect content = LocalBound();
    const float W = content.Width, H = content.Height;
    if (!std::isfinite(W) || !std::isfinite(H) || !(W > 0) || !(H > 0)) return;
    const auto style = Resolved();
    const float line = style.BorderBottomWidth();
    const Color body = style.BackgroundTintColor();
    // Line width and body colour are required; without either the die paints nothing. The
    // comparisons are written as !(x > 0) so that a NaN is turned away as well.
    if (!std::isfinite(line) || !(line > 0) || Client::Feel::DepthMesh::IsEmpty(body)) return;
    // The die keeps its own proportions, centred in whatever box it is given.
    const float w = std::min(W, Aspect * H);
    // The narrower limit wins. A 100 by 100 box gives w = 78 and h = 100, with 11 free on either
    // side; a 39 by 100 box gives w = 39 and h = 50, with 25 free above and below.
    const float h = w / Aspect;
    const UnitBox box(Platform::Ui::Rect{content.X + (W - w) / 2, content.Y + (H - h) / 2, w, h});
    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetLineWidth(line);

    // The body goes down first, as later shapes paint over it.
    Trace(painter, box, kBody);
    painter.SetFillColor(body);
    painter.Fill();
    const Color shoulders = style.BorderLeftColor();
    if (!Client::Feel::DepthMesh::IsEmpty(shoulders)) {
        painter.SetFillColor(shoulders);
        Trace(painter, box, kLeftShoulder);
        painter.Fill();
        Trace(painter, box, kRightShoulder);
        painter.Fill();
    }
    const Color edges = style.BorderTopColor();
    if (!Client::Feel::DepthMesh::IsEmpty(edges)) {
        painter.SetStrokeColor(edges);
        for (const auto& edge : kEdges) {
            painter.BeginPath();
            painter.MoveTo(box.At(edge[0]));
            painter.LineTo(box.At(edge[1]));
            painter.Stroke();
        }
        Trace(painter, box, kKite);
        painter.Stroke();
    }
    // The outline comes last, so it covers the outer ends of the seams and the rims of the
    // shoulder fills.
    const Color outline = style.BorderRightColor();
    if (!Client::Feel::DepthMesh::IsEmpty(outline)) {
        Trace(painter, box, kBody);
        painter.SetStrokeColor(outline);
        painter.Stroke();
    }
}

} // namespace Casino::Games::DiceRolling
