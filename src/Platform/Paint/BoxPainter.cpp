/*
 * Turns a computed style and a box size into Cairo paths, then fills them as background and
 * borders or sets them as a clip. The geometry forms a chain: the border box gives the outer
 * radii, the border widths reduce these to the inner radii, and the padding box sits inside the
 * same widths. Painting, clipping and the containment test share that chain, so their edges agree.
 * No state is kept between calls, and coordinates start at the box's own top left, so the caller
 * positions the context beforehand.
 */
#include "Platform/Paint/BoxPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Paint {

namespace {
constexpr double kQuarterTurn = std::numbers::pi / 2;
// How far each side's clip wedge reaches past the outer edge, in multiples of the border width,
// so anti-aliased edge pixels stay inside it.
constexpr float kOuterReach = 4.0f;
constexpr float kHalf = 0.5f;

// A negative, NaN or infinite result becomes 0, so an infinite radius gives a square corner and
// not the largest round one.
float Resolve(const Ui::Length& length, float reference)
{
    const float v = length.Resolve(reference);
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

void AppendCorner(cairo_t* cr, double cx, double cy, const CornerRadius& r, double fromAngle)
{
    // The early return also keeps a zero out of cairo_scale, which would put the context into an
    // error state that stops all later drawing.
    if (r.X <= 0 || r.Y <= 0) {
        // A square corner: the arc's centre is the corner point itself.
        cairo_line_to(cr, cx, cy);
        return;
    }
    // Scaling a unit circle gives the elliptical arc. The restore brings back the transform only:
    // the path is not part of the saved state, so the arc stays in it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r.X, r.Y);
    cairo_arc(cr, 0, 0, 1, fromAngle, fromAngle + kQuarterTurn);
    cairo_restore(cr);
}

bool Visible(float width, const Ui::Color& color)
{
    return width > 0 && color.A > 0;
}

Ui::Vec2 Normalized(Ui::Vec2 v, Ui::Vec2 fallback)
{
    const float len = std::hypot(v.X, v.Y);
    return len > 0 ? Ui::Vec2{v.X / len, v.Y / len} : fallback;
}
} // namespace

CornerRadii BoxPainter::OuterRadii(const Ui::ComputedStyle& style, Ui::Vec2 size)
{
    const float side = std::max(std::min(size.X, size.Y), 0.0f);
    const float limit = side * kHalf;
    // For a 200 x 100 box the side is 100 and the limit 50. No radius exceeds half the smaller
    // side, so two neighbouring arcs never overlap.
    const auto corner = [&](const Ui::Length& l) {
        const float r = std::min(Resolve(l, side), limit);
        return CornerRadius{r, r};
    };
    return {corner(style.BorderTopLeftRadius), corner(style.BorderTopRightRadius),
            corner(style.BorderBottomRightRadius), corner(style.BorderBottomLeftRadius)};
}

CornerRadii BoxPainter::InnerRadii(const Ui::ComputedStyle& s, const CornerRadii& o)
{
    // A radius of 10 beside a 4 px left and a 2 px top border becomes 6 across and 8 down. A
    // border at least as wide as the radius brings it to 0.
    const auto inner = [](const CornerRadius& r, float horizontalBorder, float verticalBorder) {
        return CornerRadius{std::max(r.X - horizontalBorder, 0.0f), std::max(r.Y - verticalBorder, 0.0f)};
    };
    return {inner(o.TopLeft, s.BorderLeftWidth, s.BorderTopWidth),
            inner(o.TopRight, s.BorderRightWidth, s.BorderTopWidth),
            inner(o.BottomRight, s.BorderRightWidth, s.BorderBottomWidth),
            inner(o.BottomLeft, s.BorderLeftWidth, s.BorderBottomWidth)};
}

Ui::Rect BoxPainter::PaddingBox(const Ui::ComputedStyle& s, Ui::Vec2 size)
{
    return {s.BorderLeftWidth, s.BorderTopWidth,
            std::max(size.X - s.BorderLeftWidth - s.BorderRightWidth, 0.0f),
            std::max(size.Y - s.BorderTopWidth - s.BorderBottomWidth, 0.0f)};
}

// Adds to the current path without clearing it, which lets a caller put two outlines into one
// fill.
void BoxPainter::AppendRoundedRect(cairo_t* cr, const Ui::Rect& rect, const CornerRadii& r)
{
    if (r.IsZero()) {
        cairo_rectangle(cr, rect.X, rect.Y, rect.Width, rect.Height);
        return;
    }
    const double x = rect.X, y = rect.Y, right = rect.Right(), bottom = rect.Bottom();
    // Drops the current point, so no line is drawn from an earlier outline to the first corner.
    cairo_new_sub_path(cr);
    // With y pointing down, growing angles run clockwise: the top left arc goes from the left edge
    // (half a turn) to the top edge. Cairo joins each arc to the previous one with a straight
    // line, which forms the sides.
    AppendCorner(cr, x + r.TopLeft.X, y + r.TopLeft.Y, r.TopLeft, 2 * kQuarterTurn);
    AppendCorner(cr, right - r.TopRight.X, y + r.TopRight.Y, r.TopRight, 3 * kQuarterTurn);
    AppendCorner(cr, right - r.BottomRight.X, bottom - r.BottomRight.Y, r.BottomRight, 0);
    AppendCorner(cr, x + r.BottomLeft.X, bottom - r.BottomLeft.Y, r.BottomLeft, kQuarterTurn);
    cairo_close_path(cr);
}

bool BoxPainter::HasVisibleBorder(const Ui::ComputedStyle& s)
{
    return Visible(s.BorderLeftWidth, s.BorderLeftColor) || Visible(s.BorderTopWidth, s.BorderTopColor) ||
           Visible(s.BorderRightWidth, s.BorderRightColor) ||
           Visible(s.BorderBottomWidth, s.BorderBottomColor);
}

void BoxPainter::PaintBackground(cairo_t* cr, const Ui::ComputedStyle& style, Ui::Vec2 size)
{
    const Ui::Color& c = style.BackgroundColor;
    // Written as a negated comparison so that a NaN size is rejected too.
    if (c.A <= 0 || !(size.X > 0) || !(size.Y > 0)) return;
    cairo_new_path(cr);
    AppendRoundedRect(cr, {0, 0, size.X, size.Y}, OuterRadii(style, size));
    cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
    cairo_fill(cr);
}

void BoxPainter::PaintBorders(cairo_t* cr, const Ui::ComputedStyle& s, Ui::Vec2 size)
{
    if (!HasVisibleBorder(s) || !(size.X > 0) || !(size.Y > 0)) return;
    const CornerRadii outer = OuterRadii(s, size);
    const Ui::Rect inner = PaddingBox(s, size);
    // Both outlines run the same way round, so only the even-odd rule leaves the inner one as a
    // hole. When the borders use up the whole box there is no hole and the outer shape is filled
    // solid.
    const auto appendRing = [&] {
        cairo_new_path(cr);
        AppendRoundedRect(cr, {0, 0, size.X, size.Y}, outer);
        if (!inner.IsEmpty()) AppendRoundedRect(cr, inner, InnerRadii(s, outer));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    };

    const bool sameColour = s.BorderLeftColor == s.BorderTopColor && s.BorderTopColor == s.BorderRightColor &&
                            s.BorderRightColor == s.BorderBottomColor;
    // One fill for the whole ring leaves no anti-aliased joints between sides. The colours of
    // zero-width sides are compared as well, so a differing one leads to the side-by-side path
    // below.
    if (sameColour) {
        const Ui::Color& c = s.BorderTopColor;
        appendRing();
        cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
        cairo_fill(cr);
        return;
    }

    // Each side owns the part of the ring between the lines from the outer corners through the
    // inner ones; the lines run on past the inner corners so rounded inner corners are covered.
    const float w = size.X, h = size.Y;
    const float bl = s.BorderLeftWidth, bt = s.BorderTopWidth, br = s.BorderRightWidth,
                bb = s.BorderBottomWidth;
    const float depth = std::min(w, h) * kHalf;
    struct Corner
    {
        Ui::Vec2 Outer, Inward;
    };
    const float diagonal = std::sqrt(kHalf);
    // Unit directions from each outer corner towards the inner one. With no left border and a 10
    // px top one, the top left direction is (0, 1), so the top side keeps the full corner. The
    // diagonal stands in where both widths are 0.
    const Corner corners[4] = {
        {{0, 0}, Normalized({bl, bt}, {diagonal, diagonal})},
        {{w, 0}, Normalized({-br, bt}, {-diagonal, diagonal})},
        {{w, h}, Normalized({-br, -bb}, {-diagonal, -diagonal})},
        {{0, h}, Normalized({bl, -bb}, {diagonal, -diagonal})},
    };
    const float reach = kOuterReach * std::max({bl, bt, br, bb});
    const auto far = [&](const Corner& c) { return c.Outer - c.Inward * reach; };
    // With equal borders on a 200 x 100 box, depth is 50 and the point lies about 70.7 along the
    // diagonal, at (50, 50).
    const auto deep = [&](const Corner& c) {
        return c.Outer + c.Inward * (depth * std::numbers::sqrt2_v<float>);
    };
    struct Side
    {
        float Width;
        Ui::Color Colour;
        int From, To; // corner indices, clockwise
    };
    const Side sides[4] = {{bt, s.BorderTopColor, 0, 1},
                           {br, s.BorderRightColor, 1, 2},
                           {bb, s.BorderBottomColor, 2, 3},
                           {bl, s.BorderLeftColor, 3, 0}};
    for (const Side& side : sides) {
        if (!Visible(side.Width, side.Colour)) continue;
        const Corner& a = corners[side.From];
        const Corner& b = corners[side.To];
        // A clip can only shrink, so each side's wedge must be undone by the restore before the
        // next side is drawn.
        cairo_save(cr);
        cairo_new_path(cr);
        const Ui::Vec2 points[4] = {far(a), far(b), deep(b), deep(a)};
        cairo_move_to(cr, points[0].X, points[0].Y);
        for (int i = 1; i < 4; ++i)
            cairo_line_to(cr, points[i].X, points[i].Y);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Clipping used up the path, so the ring is built again for each side.
        appendRing();
        cairo_set_source_rgba(cr, side.Colour.R, side.Colour.G, side.Colour.B, side.Colour.A);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

bool BoxPainter::PaddingBoxHolds(const Ui::ComputedStyle& style, Ui::Vec2 size, const Ui::Rect& area,
                                 float margin)
{
    const Ui::Rect box = PaddingBox(style, size);
    if (area.IsEmpty() || area.X < box.X || area.Y < box.Y || area.Right() > box.Right() ||
        area.Bottom() > box.Bottom())
        return false;
    const CornerRadii radii = InnerRadii(style, OuterRadii(style, size));
    // Both shapes are convex and each corner's arc bulges outwards, so the area's corners decide.
    const auto inside = [margin](float x, float y, float cx, float cy, const CornerRadius& r) {
        if (r.X <= 0 || r.Y <= 0) return true;
        const float dx = cx - x, dy = cy - y;
        if (dx <= 0 || dy <= 0) return true; // not in the corner's square
        const float rx = r.X - margin, ry = r.Y - margin;
        // The margin takes up the whole arc, so any point within the corner's square counts as
        // outside.
        if (rx <= 0 || ry <= 0) return false;
        return (dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) <= 1.0f;
    };
    const float l = box.X, t = box.Y, r = box.Right(), b = box.Bottom();
    return inside(area.X, area.Y, l + radii.TopLeft.X, t + radii.TopLeft.Y, radii.TopLeft) &&
           inside(-area.Right(), area.Y, -(r - radii.TopRight.X), t + radii.TopRight.Y, radii.TopRight) &&
           inside(-area.Right(), -area.Bottom(), -(r - radii.BottomRight.X), -(b - radii.BottomRight.Y),
                  radii.BottomRight) &&
           inside(area.X, -area.Bottom(), l + radii.BottomLeft.X, -(b - radii.BottomLeft.Y),
                  radii.BottomLeft);
}

// Narrows whatever clip is already set and replaces the current path; a caller that needs the
// wider clip again must save the context first. A padding box without area clips everything away.
void BoxPainter::ClipToPaddingBox(cairo_t* cr, const Ui::ComputedStyle& style, Ui::Vec2 size)
{
    cairo_new_path(cr);
    AppendRoundedRect(cr, PaddingBox(style, size), InnerRadii(style, OuterRadii(style, size)));
    cairo_clip(cr);
}

} // namespace Platform::Paint
