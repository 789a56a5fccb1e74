/*
 * Works out the dial's measures and paints the hand from them. The dial uses the same geometry
 * function, so with matching boxes and style values the comet runs exactly on the ring. The hand
 * is always painted upright and the dial's rotation does the turning, so only a change of its
 * flags asks for a repaint here. Sweeping wins over landed when both are set.
 */
#include "Games/NumberGuess/NumberDialHand.h"

#include "Games/NumberGuess/DialMaths.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::NumberGuess {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;

namespace {

// NaN fails the comparison, and infinity fails the second test.
bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

} // namespace

std::optional<DialGeometry> DialGeometry::Of(const Platform::Ui::Rect& box, float w, float t, float bandRatio)
{
    if (!Usable(box.Width) || !Usable(box.Height) || !Usable(w) || !Usable(t)) return std::nullopt;
    DialGeometry g;
    g.Cx = box.X + box.Width / 2;
    g.Cy = box.Y + box.Height / 2;
    // The inset leaves room for the ticks outside the ring. A 200 × 200 box with t = 10 gives R =
    // 100 − 11.6 = 88.4, a band of about 19.4 and a stroke radius of about 78.7.
    g.R = std::min(box.Width, box.Height) / 2 - TickOuter * t;
    if (!(g.R > t)) return std::nullopt;
    g.B = bandRatio * g.R;
    g.Ring = g.R - g.B / 2;
    g.W = w;
    g.T = t;
    return g;
}

NumberDialHand::NumberDialHand()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
    Platform::Ui::PaintedElement::FillParent(Style());
}

void NumberDialHand::SetSweeping(bool sweeping)
{
    // The dial may set the same state repeatedly; only a real change costs a repaint.
    if (sweeping == _sweeping) return;
    _sweeping = sweeping;
    MarkDirtyRepaint();
}

void NumberDialHand::SetLanded(bool landed)
{
    if (landed == _landed) return;
    _landed = landed;
    MarkDirtyRepaint();
}

void NumberDialHand::Paint(Painter2D& painter) const
{
    if (!_sweeping && !_landed) return;
    const auto style = Resolved();
    const auto g =
        DialGeometry::Of(ContentRect(), style.BorderBottomWidth(), style.BorderTopLeftRadius(), BandRatio);
    const Color head = style.Color();
    if (!g || !(head.A > 0)) return;
    const Platform::Ui::Vec2 centre{g->Cx, g->Cy};
    if (_sweeping) {
        painter.SetLineCap(LineCap::Butt);
        painter.SetLineJoin(LineJoin::Round);
        painter.SetLineWidth(g->B);
        const Color tail = style.BackgroundTintColor();
        if (tail.A > 0) {
            painter.SetStrokeColor(tail);
            painter.BeginPath();
            // The tail spans −136 to −90 degrees, behind the hand in its clockwise travel.
            painter.Arc(centre, g->Ring, DialMaths::TwelveOClock - TailDegrees, DialMaths::TwelveOClock);
            painter.Stroke();
        }
        painter.SetStrokeColor(head);
        painter.BeginPath();
        // Centred on twelve o'clock, from −96 to −84, and stroked after the tail so that it covers
        // the tail's front end.
        painter.Arc(centre, g->Ring, DialMaths::TwelveOClock - SweepDegrees / 2,
                    DialMaths::TwelveOClock + SweepDegrees / 2);
        painter.Stroke();
        return;
    }
    const Platform::Ui::Vec2 tip{g->Cx, g->Cy - TipReach * g->R};
    painter.SetLineCap(LineCap::Round);
    painter.SetLineJoin(LineJoin::Round);
    painter.SetLineWidth(NeedleWeight * g->W);
    painter.SetStrokeColor(head);
    painter.BeginPath();
    // The needle starts at 0.42 R, leaving the centre of the dial free, and crosses the band to
    // end outside it.
    painter.MoveTo({g->Cx, g->Cy - NeedleRoot * g->R});
    painter.LineTo(tip);
    painter.Stroke();
    painter.SetFillColor(head);
    painter.BeginPath();
    painter.Arc(tip, TipDot * g->T, 0, DialMaths::FullTurn);
    painter.ClosePath();
    painter.Fill();
}

} // namespace Casino::Games::NumberGuess
