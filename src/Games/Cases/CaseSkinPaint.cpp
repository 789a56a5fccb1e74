/*
 * Draws the ornament and highlight that set the bronze, silver and gold cases apart. Decorate
 * picks one painter per skin and Sheen adds translucent light; both place their shapes as
 * fractions of a BodyBox, so the drawing scales with the case. The painter carries the current
 * path, colours and line width from call to call, so inks are set before the small shape helpers
 * run, and each helper begins a path of its own.
 */
#include "Games/Cases/CaseSkinPaint.h"

#include <algorithm>

namespace Casino::Games::Cases::SkinPaint {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

// Handle length, as a share of the radius, with which one cubic Bézier closely follows a quarter
// circle: 4/3 * (sqrt(2) - 1). A radius of 10 puts the control points about 5.52 from the arc's
// ends.
constexpr float kHandle = 0.5522847f;

// Fills with whatever fill colour is set at the call. The points must run around the outline in
// order; closing the path joins the last to the first.
void FillPolygon(Painter2D& painter, std::initializer_list<Vec2> points)
{
    painter.BeginPath();
    bool first = true;
    for (const Vec2& p : points) {
        if (first)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
        first = false;
    }
    painter.ClosePath();
    painter.Fill();
}

void StrokeRing(Painter2D& painter, float cx, float cy, float r)
{
    TraceEllipse(painter, cx, cy, r, r);
    painter.Stroke();
}

void DecorateBronze(Painter2D& painter, const BodyBox& box, const CaseInks& inks)
{
    // Maps fractions of the body to painter coordinates: on a 200 by 100 box at (10, 20), at(0.5,
    // 0.16) is (110, 36).
    const auto at = [&](float fx, float fy) { return Vec2{box.X + fx * box.W, box.Y + fy * box.B}; };
    painter.SetStrokeColor(inks.Trim);
    painter.SetLineWidth(inks.Stroke);
    for (const float fx : {0.26f, 0.74f})
        StrokeLine(painter, at(fx, 0), at(fx, 1));
    // The hair width is the lower bound, so rivets on a tiny case do not shrink away. A body 100
    // high gives a radius of 5, and 7 for the knob.
    const float rivet = std::max(0.05f * box.B, inks.Hair);
    painter.SetFillColor(inks.Trim);
    for (const Vec2 p : {at(0.1f, 0.18f), at(0.9f, 0.18f), at(0.1f, 0.82f), at(0.9f, 0.82f)})
        FillDisc(painter, p.X, p.Y, rivet);
    if (Visible(inks.Lit)) {
        painter.SetFillColor(inks.Lit);
        const Vec2 knob = at(0.5f, 0.16f);
        FillDisc(painter, knob.X, knob.Y, 1.4f * rivet);
    }
}

void DecorateSilver(Painter2D& painter, const BodyBox& box, const CaseInks& inks)
{
    const auto at = [&](float fx, float fy) { return Vec2{box.X + fx * box.W, box.Y + fy * box.B}; };
    painter.SetStrokeColor(inks.Trim);
    painter.SetLineWidth(inks.Hair);
    for (const float fy : {0.28f, 0.5f, 0.72f})
        StrokeLine(painter, at(0.06f, fy), at(0.94f, fy));
    const float ring = std::max(0.045f * box.B, inks.Hair);
    for (const Vec2 p : {at(0.09f, 0.15f), at(0.91f, 0.15f), at(0.09f, 0.85f), at(0.91f, 0.85f)})
        StrokeRing(painter, p.X, p.Y, ring);
    // With Y = 0 and B = 100 the plate runs from 6 to 32, across the line at 0.28, so it is filled
    // after the lines.
    const float plateTop = box.Y + 0.06f * box.B;
    const float plateHeight = 0.26f * box.B;
    const float plateLeft = box.X + 0.4f * box.W;
    const float plateRight = box.X + 0.6f * box.W;
    painter.SetFillColor(inks.Trim);
    FillPolygon(painter, {{plateLeft, plateTop},
                          {plateRight, plateTop},
                          {plateRight, plateTop + plateHeight},
                          {plateLeft, plateTop + plateHeight}});
    if (Visible(inks.Lit)) {
        painter.SetStrokeColor(inks.Lit);
        painter.SetLineWidth(inks.Stroke);
        const float x = box.X + 0.5f * box.W;
        StrokeLine(painter, {x, plateTop + 0.3f * plateHeight}, {x, plateTop + 0.75f * plateHeight});
    }
}

void DecorateGold(Painter2D& painter, const BodyBox& box, const CaseInks& inks)
{
    const auto at = [&](float fx, float fy) { return Vec2{box.X + fx * box.W, box.Y + fy * box.B}; };
    painter.SetStrokeColor(inks.Trim);
    painter.SetLineWidth(inks.Stroke);
    StrokeLine(painter, at(0, 0.52f), at(1, 0.52f));
    // Each bracket: its corner, an arm along the edge and one toward the middle.
    for (const auto [fx, fy, sx, sy] :
         {std::array{0.06f, 0.08f, 1.0f, 1.0f}, std::array{0.94f, 0.08f, -1.0f, 1.0f},
          std::array{0.06f, 0.92f, 1.0f, -1.0f}, std::array{0.94f, 0.92f, -1.0f, -1.0f}}) {
        // One path per bracket keeps the four apart. The third row goes from (0.22, 0.92) to its
        // corner (0.06, 0.92), then up to (0.06, 0.68).
        painter.BeginPath();
        painter.MoveTo(at(fx + sx * 0.16f, fy));
        painter.LineTo(at(fx, fy));
        painter.LineTo(at(fx, fy + sy * 0.24f));
        painter.Stroke();
    }
    painter.SetFillColor(inks.Trim);
    FillPolygon(painter, {at(0.5f - 0.12f, 0.08f), at(0.5f + 0.12f, 0.08f), at(0.5f + 0.0984f, 0.26f),
                          at(0.5f, 0.44f), at(0.5f - 0.0984f, 0.26f)});
    if (Visible(inks.Lit)) {
        painter.SetStrokeColor(inks.Lit);
        painter.SetLineWidth(inks.Hair);
        const Vec2 c = at(0.5f, 0.2024f);
        // The radius follows the width, unlike silver's rings, which follow the height.
        StrokeRing(painter, c.X, c.Y, 0.036f * box.W);
    }
}

} // namespace

bool Visible(const Color& c) noexcept
{
    return c.A > 0;
}

// Scales the alpha alone: 0.5 at a factor of 0.14 becomes 0.07. The clamp keeps a factor above 1
// from pushing it out of range.
Color Faded(const Color& c, float factor) noexcept
{
    Color out = c;
    out.A = std::clamp(c.A * factor, 0.0f, 1.0f);
    return out;
}

// Leaves a closed path on the painter and inks nothing: the caller must fill or stroke it before
// another path is begun.
void TraceEllipse(Painter2D& painter, float cx, float cy, float rx, float ry)
{
    const float kx = kHandle * rx;
    const float ky = kHandle * ry;
    painter.BeginPath();
    painter.MoveTo({cx + rx, cy});
    painter.BezierCurveTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    painter.BezierCurveTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    painter.BezierCurveTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    painter.BezierCurveTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    painter.ClosePath();
}

void StrokeLine(Painter2D& painter, Vec2 a, Vec2 b)
{
    painter.BeginPath();
    painter.MoveTo(a);
    painter.LineTo(b);
    painter.Stroke();
}

void FillDisc(Painter2D& painter, float cx, float cy, float r)
{
    TraceEllipse(painter, cx, cy, r, r);
    painter.Fill();
}

void Decorate(Painter2D& painter, CaseSkin skin, const BodyBox& body, const CaseInks& inks)
{
    // Trim governs the whole decoration: without it the Lit details are skipped too.
    if (!Visible(inks.Trim)) return;
    switch (skin) {
    case CaseSkin::Gold:
        DecorateGold(painter, body, inks);
        return;
    case CaseSkin::Silver:
        DecorateSilver(painter, body, inks);
        return;
    // Bronze leaves the switch for the call below, which also catches a value outside the enum.
    case CaseSkin::Bronze:
        break;
    }
    DecorateBronze(painter, body, inks);
}

void Sheen(Painter2D& painter, CaseSkin skin, const BodyBox& box, const CaseInks& inks)
{
    if (!Visible(inks.Sheen)) return;
    const auto at = [&](float fx, float fy) { return Vec2{box.X + fx * box.W, box.Y + fy * box.B}; };
    if (skin == CaseSkin::Gold) {
        painter.SetFillColor(Faded(inks.Sheen, 0.14f));
        TraceEllipse(painter, box.X + 0.36f * box.W, box.Y + 0.34f * box.B, 0.34f * box.W, 0.4f * box.B);
        // Filled before the next trace replaces the path; the smaller, stronger ellipse then lies
        // over this one.
        painter.Fill();
        painter.SetFillColor(Faded(inks.Sheen, 0.26f));
        TraceEllipse(painter, box.X + 0.32f * box.W, box.Y + 0.28f * box.B, 0.17f * box.W, 0.22f * box.B);
        painter.Fill();
    } else if (skin == CaseSkin::Silver) {
        painter.SetFillColor(Faded(inks.Sheen, 0.34f));
        // A band 0.14 of the width across, leaning right: its top edge sits 0.22 further over than
        // its bottom edge.
        FillPolygon(painter, {at(0.16f, 1), at(0.3f, 1), at(0.52f, 0), at(0.38f, 0)});
        painter.SetStrokeColor(Faded(inks.Sheen, 0.12f));
        painter.SetLineWidth(std::max(inks.Hair, 0.5f));
        for (const float fy : {0.22f, 0.48f, 0.74f})
            StrokeLine(painter, at(0.1f, fy), at(0.9f, fy));
    }
}

} // namespace Casino::Games::Cases::SkinPaint
