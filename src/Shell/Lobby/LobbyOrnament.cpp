/*
 * Paints the lobby's ornaments as vector shapes whose sizes are fractions of the element's content
 * box, so they scale with layout. Apply stores the mark in the element's user data and adds a
 * paint callback; on each repaint that callback runs Draw, which checks the box, sets the shared
 * line style and hands over to the routine for the mark. Colours are read from the resolved style
 * at paint time, so a style change needs only a repaint. Within each routine later shapes cover
 * earlier ones, which makes the drawing order part of the design.
 */
#include "Shell/Lobby/LobbyOrnament.h"

#include "Feel/Depth/DepthMesh.h"

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>

namespace Casino::Shell {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kFullTurnDeg = 360.0f;

// Keeps `first` when it shows, else the first of second and third that does; false when none.
bool Pick(Color& first, const Color& second, const Color& third)
{
    // Any alpha above zero counts as showing, so even a faint first colour blocks the fallbacks.
    if (first.A > 0) return true;
    if (second.A > 0) {
        first = second;
        return true;
    }
    if (third.A > 0) {
        first = third;
        return true;
    }
    return false;
}

bool IsEmpty(const Color& colour)
{
    return colour.A <= 0;
}

Color Fade(const Color& colour, float factor)
{
    // Scales the alpha the colour already has: 0.5 faded by 0.45 becomes 0.225.
    return colour.WithAlpha(colour.A * factor);
}

Rect Inset(const Rect& r, float by)
{
    // Sizes stop at zero: a width of 10 inset by 6 gives 0, not -2, and RoundRect then refuses the
    // shape.
    return {r.X + by, r.Y + by, std::max(r.Width - 2 * by, 0.0f), std::max(r.Height - 2 * by, 0.0f)};
}

// Begins and closes a rounded-rectangle path; the caller fills or strokes it.
bool RoundRect(Platform::Ui::Painter2D& p, float x, float y, float w, float h, float radius)
{
    // No path is begun on false, so a caller must test the result before it fills or strokes.
    if (w <= 0 || h <= 0) return false;
    // Half the shorter side is the largest radius at which two corners still fit: a 40 by 20 box
    // asked for 15 gets 10.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    p.BeginPath();
    p.MoveTo({x + r, y});
    p.LineTo({x + w - r, y});
    // Each ArcTo names the square corner, then the point on the next side where the curve ends.
    // The outline runs from the top left through the right side and back.
    p.ArcTo({x + w, y}, {x + w, y + r}, r);
    p.LineTo({x + w, y + h - r});
    p.ArcTo({x + w, y + h}, {x + w - r, y + h}, r);
    p.LineTo({x + r, y + h});
    p.ArcTo({x, y + h}, {x, y + h - r}, r);
    p.LineTo({x, y + r});
    p.ArcTo({x, y}, {x + r, y}, r);
    p.ClosePath();
    return true;
}

void StrokeRounded(Platform::Ui::Painter2D& p, const Rect& r, float radius, float width, const Color& colour)
{
    if (!RoundRect(p, r.X, r.Y, r.Width, r.Height, radius)) return;
    p.SetStrokeColor(colour);
    p.SetLineWidth(width);
    p.Stroke();
}

// The half size is measured from the centre to a tip, so the shape spans twice that in both
// directions.
void Rhombus(Platform::Ui::Painter2D& p, Vec2 centre, float half, const Color& colour)
{
    p.BeginPath();
    p.MoveTo({centre.X, centre.Y - half});
    p.LineTo({centre.X + half, centre.Y});
    p.LineTo({centre.X, centre.Y + half});
    p.LineTo({centre.X - half, centre.Y});
    p.ClosePath();
    p.SetFillColor(colour);
    p.Fill();
}

// The eye is the face's rhombus at this share of its size.
constexpr float kGemEye = 0.42f;

void Gem(Platform::Ui::Painter2D& p, Vec2 centre, float half, const Color& face, const Color& eye)
{
    // The face goes first, because the smaller eye is painted over its middle.
    Rhombus(p, centre, half, face);
    Rhombus(p, centre, kGemEye * half, eye);
}

// One swallow-tail end: outer edge x0, inner edge xi, notch tip xn.
void Tail(Platform::Ui::Painter2D& p, float x0, float xi, float xn, float y, float h, const Color& colour)
{
    p.BeginPath();
    // The outer end is taller than the inner one: with h at 100 it runs from 6 to 94, against 20
    // to 80. The x values may run either way, so one routine serves both ends.
    p.MoveTo({x0, y + 0.06f * h});
    p.LineTo({xi, y + 0.2f * h});
    p.LineTo({xi, y + h - 0.2f * h});
    p.LineTo({x0, y + h - 0.06f * h});
    p.LineTo({xn, y + 0.5f * h});
    p.ClosePath();
    p.SetFillColor(colour);
    p.Fill();
}

Vec2 Polar(float degrees, float reach)
{
    // Y grows downwards, so 0 degrees points right, 90 down and -90 up.
    return {std::cos(degrees * kDegToRad) * reach, std::sin(degrees * kDegToRad) * reach};
}

bool Unpaintable(const Rect& box)
{
    // The finite tests are needed beside the size tests: NaN compares false with everything, so
    // "Width <= 0" alone would let it through.
    return !std::isfinite(box.X) || !std::isfinite(box.Y) || !std::isfinite(box.Width) ||
           !std::isfinite(box.Height) || box.Width <= 0 || box.Height <= 0;
}

} // namespace

void LobbyOrnament::Apply(Platform::Ui::Element* element, LobbyMark mark)
{
    // 1.
    if (element == nullptr || mark == LobbyMark::None) return;
    // 2. One mark per element: the same one again is a no-op, another replaces every painter.
    const LobbyMark bound = BoundMark(*element);
    // Without this return a repeated call would add a second callback and paint the ornament
    // twice.
    if (bound == mark) return;
    // This drops every painter on the element, not just the ornament's. A first binding skips it
    // and so keeps painters added earlier.
    if (bound != LobbyMark::None) element->ClearPaintCallbacks();
    // 3.
    element->UserData() = mark;
    // The ornament is decoration, so it must not become the target of pointer events.
    element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    element->AddPaintCallback([mark](Platform::Ui::MeshGenerationContext& context) { Draw(context, mark); });
    // Colours may arrive from the style sheet after layout. A rebound element keeps the handler
    // it registered the first time.
    if (bound == LobbyMark::None) {
        Platform::Ui::Element* self = element; // the handler lives on the element itself
        // The handler captures no mark, only the element, so it stays correct after a rebind.
        // Registering it again each time would pile up handlers.
        element->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
            [self](Platform::Ui::CustomStyleResolvedEvent&) { self->MarkDirtyRepaint(); });
    }
    element->MarkDirtyRepaint();
}

LobbyMark LobbyOrnament::BoundMark(Platform::Ui::Element& element)
{
    // The pointer form of any_cast gives null for an empty slot or another type instead of
    // throwing. Foreign user data therefore reads as None, and Apply overwrites it.
    const auto* bound = std::any_cast<LobbyMark>(&element.UserData());
    return bound != nullptr ? *bound : LobbyMark::None;
}

void LobbyOrnament::Draw(Platform::Ui::MeshGenerationContext& context, LobbyMark mark)
{
    const auto& element = context.VisualElement();
    const Rect box = element.ContentRect();
    // Leaving here lets the routines divide up a box known to be finite and larger than zero.
    if (Unpaintable(box)) return;
    const auto style = element.Resolved();
    auto& p = context.Painter();
    // Set once for all the painter routines, which choose only colour and width. Calling one
    // directly would use whatever caps and joins the painter already had.
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    switch (mark) {
    case LobbyMark::TileFrame:
        return DrawTileFrame(p, box.X, box.Y, box.Width, box.Height, style);
    case LobbyMark::Ribbon:
        return DrawRibbon(p, box.X, box.Y, box.Width, box.Height, style);
    case LobbyMark::Avatar:
        return DrawAvatar(p, box.X, box.Y, box.Width, box.Height, style);
    case LobbyMark::Burst:
        return DrawBurst(p, box.X, box.Y, box.Width, box.Height, style);
    case LobbyMark::Ground:
        return DrawGround(context, box.X, box.Y, box.Width, box.Height, style);
    case LobbyMark::Rule:
        return DrawRule(p, box.X, box.Y, box.Width, box.Height, style);
    // Apply never binds None, so this is reached only by a direct call, and it paints nothing.
    case LobbyMark::None:
        break;
    }
}

// Insets and line widths are multiples of the band t. A 200 by 100 tile has m = 100, t = 5.5 and a
// corner radius of 15.
void LobbyOrnament::DrawTileFrame(Painter& p, float x, float y, float w, float h, const Style& style)
{
    constexpr float kBand = 0.055f;  // of the smaller side
    constexpr float kCorner = 0.15f; // of the smaller side
    constexpr float kShadowInset = 1.25f, kShadowWidth = 0.9f;
    constexpr float kMainInset = 0.5f;
    constexpr float kLightInset = 0.16f, kLightWidth = 0.26f;
    constexpr float kGemHalf = 0.95f;
    constexpr float kGemFromCorner = 0.3f;
    constexpr float kFallbackShadowAlpha = 0.45f;
    // 1. Colours.
    Color main = style.Color();
    if (!Pick(main, style.BorderTopColor(), style.BorderBottomColor())) return;
    const Color highlight = IsEmpty(style.BorderTopColor()) ? main : style.BorderTopColor();
    const Color shadow =
        IsEmpty(style.BorderBottomColor()) ? Fade(main, kFallbackShadowAlpha) : style.BorderBottomColor();
    // 2. Band and corner.
    const float m = std::min(w, h);
    const float t = kBand * m;
    if (t <= 0) return;
    const float corner = kCorner * m;
    const Rect box{x, y, w, h};
    // 3 to 5. Shadow, main and highlight outlines, outermost last.
    StrokeRounded(p, Inset(box, kShadowInset * t), std::max(corner - kShadowInset * t, 0.0f),
                  kShadowWidth * t, shadow);
    // A stroke straddles its path, so an inset of half a band puts the outer edge on the box.
    // Taking the inset off the radius as well keeps the outlines concentric: 15 - 2.75 = 12.25.
    StrokeRounded(p, Inset(box, kMainInset * t), std::max(corner - kMainInset * t, 0.0f), t, main);
    // This line covers 0.03t to 0.29t from the edge, inside the main band's 0 to t, so it must
    // come after the main stroke or be hidden.
    StrokeRounded(p, Inset(box, kLightInset * t), std::max(corner - kLightInset * t, 0.0f), kLightWidth * t,
                  highlight);
    // 6. A gem in each corner.
    const float k = kGemFromCorner * corner + kMainInset * t;
    // In the 200 by 100 example k is 4.5 + 2.75 = 7.25 and a gem reaches 5.225 from its centre, so
    // its tips stay about 2 inside the box.
    for (const Vec2 centre :
         {Vec2{x + k, y + k}, Vec2{x + w - k, y + k}, Vec2{x + w - k, y + h - k}, Vec2{x + k, y + h - k}})
        Gem(p, centre, kGemHalf * t, highlight, shadow);
}

void LobbyOrnament::DrawRibbon(Painter& p, float x, float y, float w, float h, const Style& style)
{
    constexpr float kTailOfHeight = 0.62f, kTailOfWidth = 0.22f, kNotch = 0.42f;
    constexpr float kFallbackTailAlpha = 0.7f;
    constexpr float kBodyRadius = 0.18f;
    constexpr float kBorderInset = 0.14f, kBorderWidth = 0.055f, kBorderRadius = 0.1f;
    constexpr float kShineAt = 0.09f, kShineEnd = 0.3f, kShineWidth = 0.035f;
    // 1. Colours.
    Color body = style.BackgroundColor();
    // The body looks at the background first, unlike the other ornaments, which start from the
    // text colour.
    if (!Pick(body, style.Color(), style.BorderBottomColor())) return;
    const Color border = IsEmpty(style.Color()) ? style.BorderTopColor() : style.Color();
    const Color tails =
        IsEmpty(style.BorderBottomColor()) ? Fade(body, kFallbackTailAlpha) : style.BorderBottomColor();
    const Color shine = IsEmpty(style.BorderTopColor()) ? border : style.BorderTopColor();
    // 2. Tail length and notch depth.
    const float tail = std::min(kTailOfHeight * h, kTailOfWidth * w);
    // A 300 by 50 ribbon gets a tail of 31, from its height. At 60 by 50 the width limit takes
    // over with 13.2, so the tails cannot crowd out the body.
    const float notch = kNotch * tail;
    // 3. Both tails.
    Tail(p, x, x + tail, x + notch, y, h, tails);
    // The right tail is the left one mirrored: its inner edge and notch are measured back from x +
    // w.
    Tail(p, x + w, x + w - tail, x + w - notch, y, h, tails);
    // 4. Body.
    const float bx = x + 0.55f * tail;
    // The body starts 0.55 of a tail in from each end, hence 1.1 in total. It covers the tails'
    // inner parts but stops short of the notch tips at 0.42.
    const float bw = w - 1.1f * tail;
    if (RoundRect(p, bx, y, bw, h, kBodyRadius * h)) {
        p.SetFillColor(body);
        p.Fill();
    }
    // 5. Border.
    const float in = kBorderInset * h;
    StrokeRounded(p, {bx + in, y + in, std::max(bw - 2 * in, 0.0f), std::max(h - 2 * in, 0.0f)},
                  kBorderRadius * h, std::max(kBorderWidth * h, 0.0f), border);
    // 6. Shine.
    p.BeginPath();
    // The line starts 0.3h in, past the body's 0.18h rounded corner, and at 0.09h it runs just
    // above the border stroke.
    p.MoveTo({bx + kShineEnd * h, y + kShineAt * h});
    p.LineTo({bx + bw - kShineEnd * h, y + kShineAt * h});
    p.SetStrokeColor(shine);
    p.SetLineWidth(std::max(kShineWidth * h, 0.0f));
    p.Stroke();
}

void LobbyOrnament::DrawAvatar(Painter& p, float x, float y, float w, float h, const Style& style)
{
    constexpr float kRingWidth = 0.09f;
    constexpr float kRingRadius = 0.5f - kRingWidth / 2; // the ring's outer edge touches the box
    constexpr float kHeadAt = 0.38f, kHeadRadius = 0.155f;
    constexpr float kShouldersAt = 0.98f, kShouldersRadius = 0.28f;
    // 1. Colours.
    Color ring = style.Color();
    // When only the background shows, the ring and the figure both take its colour.
    if (!Pick(ring, style.BorderTopColor(), style.BackgroundColor())) return;
    const Color figure = IsEmpty(style.BorderTopColor()) ? ring : style.BorderTopColor();
    // 2. Geometry.
    const float m = std::min(w, h);
    const Vec2 centre{x + w / 2, y + h / 2};
    const float radius = kRingRadius * m;
    // 3. Backing disc.
    if (!IsEmpty(style.BackgroundColor())) {
        p.BeginPath();
        p.Arc(centre, radius, 0, kFullTurnDeg);
        p.ClosePath();
        p.SetFillColor(style.BackgroundColor());
        p.Fill();
    }
    // 4. Head and shoulders.
    p.SetFillColor(figure);
    p.BeginPath();
    p.Arc({centre.X, y + kHeadAt * m}, kHeadRadius * m, 0, kFullTurnDeg);
    p.ClosePath();
    p.Fill();
    p.BeginPath();
    // The sweep from 180 to 360 degrees passes through the top, giving a dome for the shoulders;
    // closing the path adds its flat base.
    p.Arc({centre.X, y + kShouldersAt * m}, kShouldersRadius * m, 180, kFullTurnDeg);
    p.ClosePath();
    p.Fill();
    // 5. Ring.
    p.BeginPath();
    // The ring follows the disc's rim and is stroked after it, so half its width overlaps the disc
    // and no gap shows between them.
    p.Arc(centre, radius, 0, kFullTurnDeg);
    p.ClosePath();
    p.SetStrokeColor(ring);
    p.SetLineWidth(kRingWidth * m);
    p.Stroke();
}

void LobbyOrnament::DrawBurst(Painter& p, float x, float y, float w, float h, const Style& style)
{
    constexpr int kRays = 16;
    // Must stay a full turn divided by the ray count: 16 times 22.5 is 360. A ray is 10.4 degrees
    // wide, which leaves gaps of 12.1.
    constexpr float kRayStepDeg = 22.5f;
    constexpr float kFirstRayDeg = -90.0f; // straight up
    constexpr float kHalfRayDeg = 5.2f;
    constexpr float kReach = 1.4f; // of the larger side: past the box, which clips
    constexpr float kFallbackAlternateAlpha = 0.5f;
    // 1. Colours.
    Color rays = style.Color();
    if (!Pick(rays, style.BorderRightColor(), style.BorderTopColor())) return;
    const Color alternate =
        IsEmpty(style.BorderRightColor()) ? Fade(rays, kFallbackAlternateAlpha) : style.BorderRightColor();
    // 2. Origin near the lower left.
    const Vec2 origin{x + 0.18f * w, y + 0.94f * h};
    // In a square box the farthest corner, the top right, lies about 1.25 sides from the origin,
    // so 1.4 carries the rays past every edge.
    const float reach = kReach * std::max(w, h);
    // 3. The rays.
    for (int i = 0; i < kRays; ++i) {
        const float c = kRayStepDeg * static_cast<float>(i) + kFirstRayDeg;
        const Vec2 a = Polar(c - kHalfRayDeg, reach);
        const Vec2 b = Polar(c + kHalfRayDeg, reach);
        p.BeginPath();
        p.MoveTo(origin);
        p.LineTo({origin.X + a.X, origin.Y + a.Y});
        p.LineTo({origin.X + b.X, origin.Y + b.Y});
        p.ClosePath();
        // The ray count must be even for the colours to alternate all the way round, since the
        // last ray sits next to the first.
        p.SetFillColor(i % 2 == 0 ? rays : alternate);
        p.Fill();
    }
}

void LobbyOrnament::DrawGround(Platform::Ui::MeshGenerationContext& context, float x, float y, float w,
                               float h, const Style& style)
{
    using Client::Feel::DepthMesh;
    constexpr float kSplit = 0.46f;
    // 1. Colours.
    Color sky = style.Color();
    if (!Pick(sky, style.BorderTopColor(), style.BorderBottomColor())) return;
    const Color horizon = IsEmpty(style.BorderTopColor()) ? sky : style.BorderTopColor();
    // Fallbacks chain downwards: a missing horizon repeats the sky and a missing floor repeats the
    // horizon, so one colour alone gives a flat ground.
    const Color floor = IsEmpty(style.BorderBottomColor()) ? horizon : style.BorderBottomColor();
    // 2 to 4. Sky to horizon above the split, horizon to floor below it.
    const float split = y + kSplit * h;
    DepthMesh::LinearRamp(context, true, {x, y, w, kSplit * h}, sky, horizon);
    // Both ramps have the horizon colour at the split, so no seam shows. With h at 100 they are 46
    // and 54 high.
    DepthMesh::LinearRamp(context, true, {x, split, w, h - kSplit * h}, horizon, floor);
    // 5. A glow rising from the ground.
    const Color glow = style.BorderRightColor();
    // The glow fades to its own colour at zero alpha, so only its strength changes, not its hue.
    // It comes last to lie over both ramps.
    if (!IsEmpty(glow)) DepthMesh::RadialRamp(context, {x, y, w, h}, EmberFocus, glow, glow.WithAlpha(0));
}

void LobbyOrnament::DrawRule(Painter& p, float x, float y, float w, float h, const Style& style)
{
    constexpr float kLineWidth = 0.1f;
    constexpr float kGap = 1.6f; // of the half-height, each side of the centre
    constexpr float kGemHalf = 0.9f;
    // 1. Colours.
    Color line = style.Color();
    if (!Pick(line, style.BorderTopColor(), style.BorderBottomColor())) return;
    const Color face = IsEmpty(style.BorderTopColor()) ? line : style.BorderTopColor();
    // 2. Geometry.
    const float ym = y + h / 2;
    const float xc = x + w / 2;
    const float q = h / 2;
    // 3. Two segments round a gap.
    p.BeginPath();
    p.MoveTo({x, ym});
    p.LineTo({xc - kGap * q, ym});
    // A second MoveTo starts a separate segment in the same path, so one stroke draws both sides.
    // With h at 20 each segment stops 16 from the centre, clear of the gem, which reaches 9.
    p.MoveTo({xc + kGap * q, ym});
    p.LineTo({x + w, ym});
    p.SetStrokeColor(line);
    p.SetLineWidth(std::max(kLineWidth * h, 0.0f));
    p.Stroke();
    // 4. The gem.
    Gem(p, {xc, ym}, kGemHalf * q, face, line);
}

} // namespace Casino::Shell
