/*
 * Paints the printed markings of a blackjack felt as vector paths. In finds or places the print
 * under a felt, the constructor wires the paint callback, and Draw reads the content box and the
 * resolved style afresh before it goes through the lines, circles, tray and rail. StrokeSag and
 * StrokeEllipse scale fractions of the box to pixels but leave the pen alone, so BeginStroke has
 * to come before them. A style colour with alpha 0 switches off the parts that depend on it.
 */
#include "Games/Blackjack/BjTablePrintElement.h"

#include "GameArt/Table/FeltArtElement.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Casino::Games::Blackjack {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kMinBoxPx = 1.0f;
constexpr float kPlainCorner = 0.5f;
const Color kOpaqueBlack{0, 0, 0, 1};

bool Shows(const Color& c)
{
    return c.A > 0;
}

void BeginStroke(Painter2D& painter, const Color& colour, float width, LineCap cap)
{
    // These settings stay on the painter, so several shapes can follow one call. FillRounded sets
    // the fill colour and leaves the pen as it is.
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineCap(cap);
    painter.SetLineJoin(LineJoin::Round);
}

void Line(Painter2D& painter, Vec2 from, Vec2 to)
{
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    painter.Stroke();
}

} // namespace

BjTablePrintElement::BjTablePrintElement()
{
    AddClass(kBaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

std::shared_ptr<BjTablePrintElement> BjTablePrintElement::In(Platform::Ui::Element* felt)
{
    if (felt == nullptr) return nullptr;
    // A second call on the same felt gives back the print that is there, so copies do not pile up.
    if (auto* existing = felt->ChildOfExactType<BjTablePrintElement>())
        return std::static_pointer_cast<BjTablePrintElement>(existing->Self());
    auto print = std::make_shared<BjTablePrintElement>();
    const auto* first = felt->ChildAt(0);
    // The exact type is compared: a class derived from the felt art would not count, and the print
    // would go in at 0, ahead of it.
    const bool artFirst = first != nullptr && typeid(*first) == typeid(Table::FeltArtElement);
    felt->Insert(artFirst ? 1 : 0, print);
    return print;
}

Color BjTablePrintElement::Mix(const Color& a, const Color& c, float t)
{
    return {a.R + (c.R - a.R) * t, a.G + (c.G - a.G) * t, a.B + (c.B - a.B) * t, a.A + (c.A - a.A) * t};
}

void BjTablePrintElement::StrokeSag(Painter2D& painter, const Rect& box, float edge, float sag)
{
    // On a 1000 x 600 box at the origin, edge 0.30 and sag 0.35 put the ends at x 30 and 970, y
    // 180, and the handles at y 210. The curve itself comes three quarters of the way down to the
    // handles, to y 202.5.
    const float x0 = box.X + ArcInset * box.Width;
    const float x1 = box.X + box.Width - ArcInset * box.Width;
    const float ye = box.Y + edge * box.Height;
    const float ys = box.Y + sag * box.Height;
    const float span = x1 - x0;
    painter.BeginPath();
    painter.MoveTo({x0, ye});
    painter.BezierCurveTo({x0 + SagNear * span, ys}, {x0 + SagFar * span, ys}, {x1, ye});
    painter.Stroke();
}

void BjTablePrintElement::StrokeEllipse(Painter2D& painter, const Rect& box, float cx, float cy, float rx,
                                        float ry)
{
    const float x = box.X + cx * box.Width;
    const float y = box.Y + cy * box.Height;
    const float a = rx * box.Width;
    const float b = ry * box.Height;
    // Written as negated comparisons so that a NaN radius is turned away too.
    if (!(a > 0) || !(b > 0)) return;
    // Four cubics, one for each quarter, start where the last one ended. A radius of 100 gives
    // handles about 55.2 long, which keeps the joins smooth.
    const float ka = Kappa * a;
    const float kb = Kappa * b;
    painter.BeginPath();
    painter.MoveTo({x + a, y});
    painter.BezierCurveTo({x + a, y + kb}, {x + ka, y + b}, {x, y + b});
    painter.BezierCurveTo({x - ka, y + b}, {x - a, y + kb}, {x - a, y});
    painter.BezierCurveTo({x - a, y - kb}, {x - ka, y - b}, {x, y - b});
    painter.BezierCurveTo({x + ka, y - b}, {x + a, y - kb}, {x + a, y});
    painter.ClosePath();
    painter.Stroke();
}

void BjTablePrintElement::FillRounded(Painter2D& painter, const Rect& rect, float radius, const Color& colour)
{
    if (!(rect.Width > 0) || !(rect.Height > 0)) return;
    // A 40 x 10 rectangle asked for radius 8 gets 5, so the arcs on its short sides meet without
    // overlapping.
    const float r = std::min(radius, std::min(rect.Width, rect.Height) / 2);
    painter.SetFillColor(colour);
    painter.BeginPath();
    const float l = rect.X, t = rect.Y, rr = rect.X + rect.Width, bb = rect.Y + rect.Height;
    if (r <= kPlainCorner) {
        painter.MoveTo({l, t});
        painter.LineTo({rr, t});
        painter.LineTo({rr, bb});
        painter.LineTo({l, bb});
        painter.ClosePath();
        painter.Fill();
        return;
    }
    painter.MoveTo({l + r, t});
    painter.LineTo({rr - r, t});
    // Angles are in degrees with y pointing down: -90 is the top of the circle and 0 its right
    // side. The path runs clockwise, and an arc begins where the edge before it ends.
    painter.Arc({rr - r, t + r}, r, -90, 0);
    painter.LineTo({rr, bb - r});
    painter.Arc({rr - r, bb - r}, r, 0, 90);
    painter.LineTo({l + r, bb});
    painter.Arc({l + r, bb - r}, r, 90, 180);
    painter.LineTo({l, t + r});
    painter.Arc({l + r, t + r}, r, 180, 270);
    painter.ClosePath();
    painter.Fill();
}

void BjTablePrintElement::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!(box.Width > kMinBoxPx) || !(box.Height > kMinBoxPx)) return;
    const auto style = Resolved();
    const float lw = std::max(0.0f, style.BorderBottomWidth());
    // The line width gates the whole print: at 0 even the tray and rail fills are left out.
    if (!(lw > 0)) return;
    const Color ink = style.Color();
    const Color tint = style.BackgroundTintColor();
    Painter2D& painter = context.Painter();

    // The betting lines and the two side circles.
    if (Shows(ink)) {
        BeginStroke(painter, ink, lw, LineCap::Round);
        StrokeSag(painter, box, 0.30f, 0.35f);
        StrokeSag(painter, box, 0.36f, 0.408f);
        StrokeSag(painter, box, 0.77f, 0.815f);
        StrokeEllipse(painter, box, SideCircleX, CircleY, SideRx, SideRy);
        // Mirrored about the middle: 0.15 on the left becomes 0.85 here.
        StrokeEllipse(painter, box, 1 - SideCircleX, CircleY, SideRx, SideRy);
    }
    // The centre circle: a tinted outer ring round an inked one.
    if (Shows(tint)) {
        BeginStroke(painter, tint, lw, LineCap::Round);
        StrokeEllipse(painter, box, 0.5f, CircleY, CentreRx, CentreRy);
        if (Shows(ink)) {
            BeginStroke(painter, ink, lw, LineCap::Round);
            StrokeEllipse(painter, box, 0.5f, CircleY, InnerRx, InnerRy);
        }
    }

    const Color fill = style.BorderTopColor();
    if (!Shows(fill)) return;

    // The chip tray with its dividers.
    const float tw = TrayW * box.Width;
    const float th = TrayH * box.Height;
    // The dividers are inset by one line width on every side, so a tray no larger than two line
    // widths has no room for them.
    if (tw > 2 * lw && th > 2 * lw) {
        const Rect tray{box.X + TrayX * box.Width, box.Y + TrayY * box.Height, tw, th};
        const float radius = std::min(std::max(0.0f, style.BorderTopLeftRadius()), th / 2);
        FillRounded(painter, tray, radius, fill);
        const Color divider = style.BorderLeftColor();
        if (Shows(divider)) {
            BeginStroke(painter, Mix(fill, divider, DividerMix), lw, LineCap::Butt);
            // Lines stand in the middle of their slots, not on the borders between them. A tray
            // 155 wide with lines of 2 has slots of 151 / 7, about 21.6, so the first line is
            // about 12.8 from the tray's left edge.
            const float slot = (tw - 2 * lw) / TraySlots;
            for (int i = 0; i < TraySlots; ++i) {
                const float dx = tray.X + lw + slot * (static_cast<float>(i) + 0.5f);
                Line(painter, {dx, tray.Y + lw}, {dx, tray.Y + th - lw});
            }
        }
    }

    // The rail band along the bottom edge.
    const float b = style.BorderBottomRightRadius();
    if (!(b > 0) || !(box.Height > 2 * b)) return;
    const float yb = box.Y + box.Height - b;
    FillRounded(painter, {box.X, yb, box.Width, b}, 0, fill);
    // With a rail 50 high the shade starts 29 down and covers the lowest 21. It is painted over
    // the flat fill, so it has to come second.
    const float shadeTop = yb + RailShade * b;
    FillRounded(painter, {box.X, shadeTop, box.Width, box.Y + box.Height - shadeTop}, 0,
                Mix(fill, kOpaqueBlack, RailShadeMix));
    if (Shows(tint)) {
        BeginStroke(painter, Mix(fill, tint, RailHighlightMix), lw, LineCap::Butt);
        Line(painter, {box.X, yb}, {box.X + box.Width, yb});
    }
    const Color dash = style.BorderRightColor();
    if (Shows(dash)) {
        BeginStroke(painter, dash, lw, LineCap::Butt);
        const float d = DashLength * b;
        const float y = yb + DashHeight * b;
        const float end = box.X + box.Width;
        // Dashes and gaps are equally long, and the row starts one dash in from the left. A rail
        // 50 high gives dashes of 12 that start 24 apart. The step is above 0 because the rail
        // height was checked above, so the loop moves on.
        for (float cursor = box.X + d; cursor < end - d; cursor += 2 * d)
            Line(painter, {cursor, y}, {std::min(cursor + d, end), y});
    }
}

} // namespace Casino::Games::Blackjack
