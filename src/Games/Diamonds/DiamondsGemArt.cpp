/*
 * Paints one gem as vector shapes inside the element's content box. Cut and SetGem choose the cut
 * and request a repaint; Paint then fits a centred square, reads its colours from the resolved
 * style and gets the paths from DrawingOf. Those paths are in unit coordinates, and Trace scales
 * them through UnitBox, so one shared drawing serves elements of different sizes.
 */
#include "Games/Diamonds/DiamondsGemArt.h"

#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Diamonds {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

struct UnitBox
{
    float Left = 0;
    float Top = 0;
    float Side = 0;

    [[nodiscard]] Vec2 At(Vec2 p) const { return {Left + p.X * Side, Top + p.Y * Side}; }
};

// Only builds the path, replacing the painter's current one; the caller must fill or stroke it
// before the next Trace.
void Trace(Painter2D& painter, const UnitBox& box, const GemPath& path)
{
    painter.BeginPath();
    for (const GemStep& step : path) {
        switch (step.Kind) {
        case GemStep::Verb::Move:
            painter.MoveTo(box.At(step.A));
            break;
        case GemStep::Verb::Line:
            painter.LineTo(box.At(step.A));
            break;
        case GemStep::Verb::Curve:
            painter.BezierCurveTo(box.At(step.A), box.At(step.B), box.At(step.C));
            break;
        case GemStep::Verb::Arc:
            // The radius is a length and scales with the box; the angles don't.
            painter.Arc(box.At(step.A), step.Radius * box.Side, step.Start, step.End);
            break;
        case GemStep::Verb::Close:
            painter.ClosePath();
            break;
        }
    }
}

} // namespace

DiamondsGemArt::DiamondsGemArt()
{
    AddClass("dm-screen__gem-art");
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void DiamondsGemArt::Cut(DiamondsCut cut)
{
    if (cut == _cut) return;
    _cut = cut;
    MarkDirtyRepaint();
}

DiamondsCut DiamondsGemArt::CutOf(int32_t gem) noexcept
{
    // The second remainder folds negatives into 0 to 6: -1 gives -1 + 7 = 6, while 9 gives 2 + 7 =
    // 9 and then 2.
    return static_cast<DiamondsCut>(((gem % 7) + 7) % 7);
}

void DiamondsGemArt::SetGem(int32_t gem)
{
    Cut(CutOf(gem));
}

void DiamondsGemArt::Paint(Painter2D& painter) const
{
    const Platform::Ui::Rect content = ContentRect();
    const float w = content.Width;
    const float h = content.Height;
    if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0)) return;
    const float side = BoxShare * std::min(w, h);
    if (!(side > 0)) return;
    const UnitBox box{content.X + (w - side) / 2, content.Y + (h - side) / 2, side};

    const auto style = Resolved();
    // The style sheet sets the gem's look through ordinary properties: text colour is the body,
    // background tint the lines, top border colour the sparkle, right border colour the shade and
    // bottom border width the line width.
    const Color body = style.Color();
    const Color lines = style.BackgroundTintColor();
    const Color sparkle = style.BorderTopColor();
    const Color deep = style.BorderRightColor();
    const float given = style.BorderBottomWidth();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetLineWidth(given > 0 ? given : side * LineOfSide);

    const GemCutDrawing& drawing = DrawingOf(_cut);
    const auto fill = [&](const GemPath& path, const Color& colour) {
        if (!(colour.A > 0) || path.empty()) return;
        painter.SetFillColor(colour);
        Trace(painter, box, path);
        painter.Fill();
    };
    // Later shapes cover earlier ones, so the body goes first and the sparkle last.
    fill(drawing.Outline, body);
    fill(drawing.Deep, deep);
    if (lines.A > 0) {
        painter.SetStrokeColor(lines);
        for (const GemPath& line : drawing.Lines) {
            Trace(painter, box, line);
            painter.Stroke();
        }
    }
    fill(drawing.Sparkle, sparkle);
}

} // namespace Casino::Games::Diamonds
