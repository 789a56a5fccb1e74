// The layers of the Rickshaw road, in painting order: sky, skyline, verges, kerb, roadside
// boards, tarmac, markings, lamp pools and posts, traffic, finish sign, rickshaw, sweep, wreck
// flash and vignette. Every number here is a proportion of the box or of a lane.

#include "Feel/Depth/DepthMesh.h"
#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::RickshawRun {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Art = RickshawRoadArt;

namespace {

constexpr std::array<float, 3> kRings{1.0f / 3, 2.0f / 3, 1.0f};
constexpr float kLaneSkipPx = 0.05f;
constexpr float kThinLinePx = 0.7f;

Color Mix(const Color& a, const Color& b, float k)
{
    return Color::Lerp(a, b, k);
}

// What top composed over bottom shows, as one colour (straight alpha): a wash filled over its band
// in a second pass cost Cairo a second walk of the band's rows on every tick the camera moved.
Color Over(const Color& top, const Color& bottom)
{
    if (!(top.A > 0)) return bottom;
    const float a = top.A + bottom.A * (1 - top.A);
    if (!(a > 0)) return Color::Clear();
    const auto channel = [&](float t, float b) { return (t * top.A + b * bottom.A * (1 - top.A)) / a; };
    return {channel(top.R, bottom.R), channel(top.G, bottom.G), channel(top.B, bottom.B), a};
}

// A polyline stroked in colour at width; nothing for an empty colour or a width not above 0.
void Polyline(Painter2D& p, std::span<const Vec2> points, float width, const Color& c)
{
    if (Client::Feel::DepthMesh::IsEmpty(c) || !(width > 0) || points.size() < 2) return;
    p.BeginPath();
    p.MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        p.LineTo(points[i]);
    p.SetStrokeColor(c);
    p.SetLineWidth(width);
    p.Stroke();
}

// Three dashes across the road at y: one path of three strokes.
void DashRow(Painter2D& p, float centre, float y, float half, float width, const Color& c)
{
    if (Client::Feel::DepthMesh::IsEmpty(c) || !(width > 0)) return;
    const float u = 2 * half / (2 * Art::Dashes);
    p.BeginPath();
    for (int i = 0; i < Art::Dashes; ++i) {
        const float x = centre - half + (2 * static_cast<float>(i) + 0.4f) * u;
        p.MoveTo(Vec2{x, y});
        p.LineTo(Vec2{x + 1.2f * u, y});
    }
    p.SetStrokeColor(c);
    p.SetLineWidth(width);
    p.Stroke();
}

} // namespace

// ---- Sky, skyline, verges, kerb and roadside boards ----

void RickshawRoadArt::PaintBackdrop(Painter2D& p, const Palette& ink) const
{
    const float W = _box.Width, H = _box.Height;
    const float yh = Horizon(), yn = NearY(), D = yn - yh;
    const float hair = ink.Hair;

    // 0. The night under everything, so the street is opaque throughout: a camera move damages
    // the road, and an opaque street is copied there instead of composed over the stage and blended.
    Fill(p, Rect{0, 0, W, H}, ink.Night);

    // 1. Sky: bands from night to the low sky, and the city's glow on the horizon.
    for (int i = 0; i < SkyStrips; ++i) {
        const float k = std::min(std::pow((static_cast<float>(i) + 0.5f) / SkyStrips, 2.0f), 1.0f);
        Fill(p, Rect{0, yh / SkyStrips * static_cast<float>(i), W, yh / SkyStrips + 1},
             Mix(ink.Night, ink.Low, k));
    }
    for (const float s : kRings)
        Ellipse(p, Vec2{W / 2, yh}, 0.64f * W * s, 0.82f * yh * s, Fade(ink.Sodium, (1 - s) * 0.16f + 0.05f));

    // 2. Skyline: blocks with lit windows, a spire and its beacon, a water tank, power lines.
    float x = -0.02f * W;
    for (int i = 0; i < Blocks && x <= W; ++i) {
        const float bw = (0.045f + 0.055f * Hash(i, 1)) * W;
        const float bh = (0.24f + 0.34f * Hash(i, 2)) * yh;
        const float top = yh - bh;
        Fill(p, Rect{x, top, bw, bh}, ink.Silhouette);
        const float f = std::max(0.22f * bw, 1.0f);
        const int rows = std::min(static_cast<int>(std::floor(bh / (2.2f * f))), 4);
        for (int j = 0; j < rows; ++j)
            for (int s = 0; s < 2; ++s)
                if (Hash(17 * i + 5 * j + s, 3) >= 0.42f)
                    Fill(p,
                         Rect{x + bw * (0.22f + 0.42f * static_cast<float>(s)),
                              top + 0.18f * bh + 2.2f * f * static_cast<float>(j), 0.6f * f, 0.8f * f},
                         Fade(ink.Sodium, 0.62f));
        x += bw;
    }
    Tri(p, Vec2{0.64f * W, 0.38f * yh}, Vec2{0.64f * W - 0.09f * yh, yh}, Vec2{0.64f * W + 0.09f * yh, yh},
        ink.Silhouette);
    Ellipse(p, Vec2{0.64f * W, 0.34f * yh}, 0.026f * yh, 0.026f * yh, Fade(ink.Sodium, 0.7f));
    const float x0 = 0.39f * W;
    Fill(p, Rect{x0 - 0.08f * yh, 0.28f * yh, 0.16f * yh, 0.1f * yh}, ink.Silhouette);
    Fill(p, Rect{x0 - 0.012f * yh, 0.38f * yh, 0.024f * yh, 0.14f * yh}, ink.Silhouette);
    Fill(p, Rect{x0 + 0.05f * yh, 0.38f * yh, 0.02f * yh, 0.14f * yh}, ink.Silhouette);
    for (const float g : {0.09f, 0.14f}) {
        const std::array<Vec2, 4> wire{Vec2{0, (0.34f + g) * yh}, Vec2{0.28f * W, (0.30f + g) * yh},
                                       Vec2{0.72f * W, (0.34f + g) * yh}, Vec2{W, (0.28f + g) * yh}};
        Polyline(p, wire, std::max(0.008f * yh, 1.0f), Fade(ink.Silhouette, 0.9f));
    }
    Fill(p, Rect{0.28f * W - 0.012f * yh, 0.30f * yh, 0.024f * yh, 0.70f * yh}, ink.Silhouette);
    Fill(p, Rect{0.72f * W - 0.012f * yh, 0.34f * yh, 0.024f * yh, 0.66f * yh}, ink.Silhouette);
    Fill(p, Rect{0.28f * W - 0.06f * yh, 0.30f * yh, 0.12f * yh, 0.02f * yh}, Fade(ink.Lamp, 0.28f));

    // 3. Verges either side of the road, with bushes receding along them.
    const float b = HalfAt(DepthAt(static_cast<float>(_lanes)));
    Tri(p, Vec2{0, yh}, Vec2{W / 2 - b, yh}, Vec2{0, yn}, ink.Verge);
    Tri(p, Vec2{W / 2 + b, yh}, Vec2{W, yh}, Vec2{W, yn}, ink.Verge);
    const Color bush = Mix(ink.Verge, ink.Low, 0.55f);
    for (int i = 0; i < 4; ++i) {
        const float s = (static_cast<float>(i) + 1) / 5;
        const float rx = (0.1f - 0.05f * s) * W;
        const float y = yn + (YAt(0.42f) - yn) * s;
        Ellipse(p, Vec2{0.03f * W + 0.4f * rx, y}, rx, 0.34f * rx, bush);
        Ellipse(p, Vec2{0.97f * W - 0.4f * rx, y - 0.08f * D}, 0.9f * rx, 0.3f * rx, bush);
    }

    // 4. The strip below the road, the kerb line and its shade.
    const float k = std::max(2 * hair, 1.4f);
    Fill(p, Rect{0, yn, W, H - yn}, Mix(ink.Verge, ink.Silhouette, 0.62f));
    Fill(p, Rect{0, yn, W, k}, Fade(ink.Marking, 0.7f));
    Fill(p, Rect{0, yn + k, W, 0.012f * H}, Fade(ink.Silhouette, 0.55f));

    // 5. A lit billboard on the left, a sign and a night stall on the right.
    const Color board = Mix(ink.Verge, ink.Silhouette, 0.4f);
    const Rect bill{0.005f * W, yh + 0.34f * D, 0.115f * W, 0.085f * D};
    Fill(p, bill, board);
    Fill(p,
         Rect{bill.X + 0.1f * bill.Width, bill.Y + 0.16f * bill.Height, 0.8f * bill.Width,
              0.38f * bill.Height},
         Fade(ink.Sodium, 0.3f));
    Fill(p,
         Rect{bill.X + 0.1f * bill.Width, bill.Y + 0.64f * bill.Height, 0.52f * bill.Width,
              0.16f * bill.Height},
         Fade(ink.Sodium, 0.16f));
    Fill(p, Rect{bill.X + bill.Width / 2 - hair, bill.Bottom(), 2 * hair, 0.06f * D}, ink.Silhouette);
    const Rect sign{0.885f * W, yh + 0.2f * D, 0.1f * W, 0.062f * D};
    Fill(p, sign, board);
    Fill(p,
         Rect{sign.X + 0.1f * sign.Width, sign.Y + 0.18f * sign.Height, 0.8f * sign.Width,
              0.34f * sign.Height},
         Fade(ink.Steel, 0.24f));
    Fill(p, Rect{sign.X + sign.Width / 2 - hair, sign.Bottom(), 2 * hair, 0.045f * D}, ink.Silhouette);
    const float x3 = 0.855f * W, w3 = 0.145f * W, h2 = 0.1f * D, y3 = yh + 0.6f * D, a = 0.16f * h2;
    Ellipse(p, Vec2{x3 + w3 / 2, y3 + h2 + a}, 0.9f * w3, 0.3f * h2, Fade(ink.Sodium, 0.09f));
    Fill(p, Rect{x3 - 0.06f * w3, y3 - a, 1.12f * w3, a}, Mix(ink.Verge, ink.Steel, 0.14f));
    Fill(p, Rect{x3, y3, w3, h2}, Mix(ink.Verge, ink.Silhouette, 0.25f));
    Fill(p, Rect{x3 + 0.08f * w3, y3 + 0.14f * h2, 0.84f * w3, 0.34f * h2}, Fade(ink.Sodium, 0.24f));
    Ellipse(p, Vec2{x3 + 0.24f * w3, y3 + 0.76f * h2}, 0.11f * w3, 0.14f * h2, Fade(ink.Sodium, 0.5f));
    Ellipse(p, Vec2{x3 + 0.52f * w3, y3 + 0.78f * h2}, 0.08f * w3, 0.11f * h2, Fade(ink.Steel, 0.34f));
}

// ---- Tarmac and markings; lamp pools and lamp posts ----

void RickshawRoadArt::PaintRoad(Painter2D& p, const Palette& ink) const
{
    const float W = _box.Width;
    const float yn = NearY();
    const float hair = ink.Hair;
    const float c = CentreX();
    const auto band = [&](float n, float f, const Color& colour) {
        Quad(p, Vec2{c - HalfAt(f), YAt(f)}, Vec2{c + HalfAt(f), YAt(f)}, Vec2{c + HalfAt(n), YAt(n)},
             Vec2{c - HalfAt(n), YAt(n)}, colour);
    };

    // 6. Tarmac: the stretch behind the start kerb, then every lane far to near, its wash mixed in.
    const float a = DepthAt(0);
    if (a < 1) {
        const Vec2 l{c - HalfAt(a), YAt(a)}, r{c + HalfAt(a), YAt(a)};
        Quad(p, l, r, Vec2{W, yn}, Vec2{0, yn},
             Over(Fade(ink.Crossed, 0.05f), Mix(ink.Night, ink.Tarmac, 0.9f)));
    }
    for (int lane = _lanes; lane >= 1; --lane) {
        const float n = DepthAt(static_cast<float>(lane - 1)), f = DepthAt(static_cast<float>(lane));
        if (YAt(n) - YAt(f) <= kLaneSkipPx) continue;
        const Color base = lane % 2 == 0 ? ink.TarmacAlt : ink.Tarmac;
        const Color shade = Mix(ink.Night, base, std::clamp(0.35f + 0.65f * n, 0.0f, 1.0f));
        band(n, f, Over(WashIn(ink, KindAt(lane)), shade));
    }

    // 7. Markings: lines between lanes (too thin ones left out), two behind the kerb, the edges.
    const auto laneLine = [&](float t, bool skipThin) {
        const float w = std::max((0.4f + 1.6f * t) * hair, 0.6f);
        if (skipThin && w < kThinLinePx) return;
        DashRow(p, c, YAt(t), HalfAt(t), w, Fade(ink.Marking, 0.35f + 0.55f * t));
    };
    for (int lane = 1; lane <= _lanes - 1; ++lane)
        laneLine(DepthAt(static_cast<float>(lane)), true);
    for (int i = 1; i <= 2; ++i)
        laneLine(a + (1 - a) * static_cast<float>(i) / 3, false);
    const float k = std::max(2 * hair, 1.4f);
    const float fN = DepthAt(static_cast<float>(_lanes));
    const float yf = YAt(fN), hf = HalfAt(fN);
    const Color edge = Fade(ink.Marking, 1);
    Quad(p, Vec2{c - hf, yf}, Vec2{c - hf + 0.35f * k, yf}, Vec2{k, yn}, Vec2{0, yn}, edge);
    Quad(p, Vec2{c + hf, yf}, Vec2{c + hf - 0.35f * k, yf}, Vec2{W - k, yn}, Vec2{W, yn}, edge);
}

void RickshawRoadArt::PaintLamp(Painter2D& p, const Palette& ink, int lamp) const
{
    if (lamp < 0 || lamp >= Lamps) return;
    const float W = _box.Width;
    const float yn = NearY();
    const float hair = ink.Hair;
    const float c = CentreX();
    const auto at = static_cast<float>(lamp);
    const float side = lamp % 2 == 1 ? 1.0f : -1.0f;

    // 8. Its pool of street light, fixed on screen.
    const float t = std::pow(FarT, (at + 0.15f) / Lamps);
    const Vec2 centre{c + side * 0.8f * HalfAt(t), YAt(t)};
    for (const float s : kRings)
        Ellipse(p, centre, 0.44f * HalfAt(t) * s, 0.13f * HalfAt(t) * s,
                Fade(ink.Sodium, (1 - s) * 0.09f + 0.025f));

    // 9. Its post leaning over the road, with a head and its halo.
    const float u = std::pow(FarT, (at + 0.55f) / Lamps);
    const float e = HalfAt(u);
    const float b = 0.01f * _box.Height + 0.15f * (yn - Horizon()) * u;
    const Vec2 foot{c + side * (e + 0.02f * W * u), YAt(u)};
    const Vec2 arm{c + 0.8f * side * e, YAt(u) - 0.92f * b};
    const std::array<Vec2, 3> post{foot, Vec2{foot.X, foot.Y - b}, arm};
    Polyline(p, post, std::max((0.5f + 1.6f * u) * hair, 0.8f), Fade(ink.Silhouette, 0.95f));
    const float h = std::max(0.028f * e, 1.0f);
    Ellipse(p, arm, 1.6f * h, 0.8f * h, ink.Sodium);
    Ellipse(p, arm, 5 * h, 3.4f * h, Fade(ink.Sodium, 0.14f));
}

// ---- Traffic and the finish sign ----

namespace {

struct VehicleLook
{
    Color Body, Glass, Lamp, Shadow;
    float Cut = 0;
    float Inset = 0;
};

void DrawVehicle(Painter2D& p, const Rect& box, bool facingRight, const VehicleLook& look)
{
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    Art::Ellipse(p, Vec2{x + w / 2, y + h}, 0.52f * w, 0.18f * h, Art::Fade(look.Shadow, 0.55f));
    // The two wheels, apart and of one colour, in one fill: the same pixels for one pass less.
    const float r = std::max(0.24f * h, 0.8f);
    const Color tyre = Art::Fade(look.Shadow, 0.95f);
    if (!Client::Feel::DepthMesh::IsEmpty(tyre)) {
        p.BeginPath();
        for (const float at : {0.22f, 0.78f}) {
            const auto rim = Art::EllipsePoints(Vec2{x + at * w, y + h - r}, r, r);
            p.MoveTo(rim[0]);
            for (std::size_t k = 1; k < rim.size(); ++k)
                p.LineTo(rim[k]);
            p.ClosePath();
        }
        p.SetFillColor(tyre);
        p.Fill();
    }
    Art::Round(p, Rect{x, y + 0.28f * h, w, 0.56f * h}, look.Cut, look.Body);
    const float g = 0.56f * w;
    const float l = x + w * (facingRight ? 0.34f : 0.1f);
    Art::Quad(p, Vec2{l + 0.14f * g, y}, Vec2{l + 0.86f * g, y}, Vec2{l + g, y + 0.34f * h},
              Vec2{l, y + 0.34f * h}, look.Body);
    const float i = look.Inset;
    Art::Quad(p, Vec2{l + 0.22f * g, y + i}, Vec2{l + 0.78f * g, y + i},
              Vec2{l + 0.94f * g, y + 0.34f * h - i}, Vec2{l + 0.06f * g, y + 0.34f * h - i},
              Art::Fade(look.Glass, 0.85f));
    const float front = facingRight ? x + w : x;
    const float ahead = facingRight ? 1.0f : -1.0f;
    Art::Fill(p, Rect{facingRight ? x + w - 0.07f * w : x, y + 0.4f * h, 0.07f * w, 0.16f * h}, look.Lamp);
    Art::Tri(p, Vec2{front, y + 0.46f * h}, Vec2{front + ahead * 0.9f * w, y + 0.18f * h},
             Vec2{front + ahead * 0.9f * w, y + 0.78f * h}, Art::Fade(look.Lamp, 0.13f));
    Art::Fill(p, Rect{facingRight ? x : x + w - 0.06f * w, y + 0.42f * h, 0.06f * w, 0.14f * h},
              Art::Fade(look.Lamp, 0.45f));
}

} // namespace

std::optional<RickshawRoadArt::Vehicle> RickshawRoadArt::VehicleOn(const Palette& ink, int lane) const
{
    const float c = CentreX();
    const float stroke = ink.Stroke;

    // 10. One vehicle a lane: moving on open lanes, parked in the hazard colour on a doomed or
    // wrecked one, none on a crossed one.
    const RickshawLaneKind kind = KindAt(lane);
    if (lane < 1 || lane > _lanes || kind == RickshawLaneKind::Crossed) return std::nullopt;
    const bool parked = !DrawsTrafficOn(kind);
    const float n = DepthAt(static_cast<float>(lane - 1)), f = DepthAt(static_cast<float>(lane));
    const float h = YAt(n) - YAt(f);
    if (h < 2.2f * stroke) return std::nullopt;
    const float m = (n + f) / 2;
    const float half = HalfAt(m);
    float width = 2 * half * VehicleSpan;
    float height = VehicleRatio * width;
    if (height > 0.72f * h) {
        height = 0.72f * h;
        width = height / VehicleRatio;
    }
    if (height < stroke) return std::nullopt;
    const float top = YAt(n) - h / 2 - height / 2;
    const bool right = Hash(lane, 7) > 0.5f;
    float left = c - width / 2;
    Color body = ink.Hazard;
    if (!parked) {
        const float phi = TrafficPhase(lane, 0, 1, _phase);
        left = c - half - width / 2 + 2 * half * (right ? phi : 1 - phi);
        body = HueIn(ink, lane);
    }
    return Vehicle{Rect{left, top, width, height}, right,
                   Fade(body, std::clamp(0.45f + 0.55f * m, 0.0f, 1.0f)),
                   std::min(m * ink.Corner, 0.3f * height), m * stroke};
}

void RickshawRoadArt::PaintVehicle(Painter2D& p, const Palette& ink, const Vehicle& vehicle) const
{
    const VehicleLook look{vehicle.Body, ink.Glass, ink.Lamp, ink.Shadow, vehicle.Cut, vehicle.Inset};
    DrawVehicle(p, vehicle.Box, vehicle.Right, look);
}

void RickshawRoadArt::PaintSign(Painter2D& p, const Palette& ink) const
{
    // 11. The finish sign over the far kerb.
    const Rect sign = SignBox();
    if (!(sign.Width > 0)) return;
    const float pw = std::max(2 * ink.Hair, 1.2f);
    const float foot = YAt(DepthAt(static_cast<float>(_lanes))) + 2;
    for (const float at : {0.1f, 0.9f})
        Fill(p, Rect{sign.X + at * sign.Width - pw / 2, sign.Bottom(), pw, foot - sign.Bottom()},
             ink.Silhouette);
    Fill(p, sign, ink.Silhouette);
    Outline(p, sign, std::max(ink.Hair, 0.8f), Fade(ink.Sodium, 0.55f));
    Fill(p, Rect{sign.X, sign.Y, sign.Width, ink.Hair}, Fade(ink.Sodium, 0.3f));
}

// ---- The rickshaw ----

void RickshawRoadArt::PaintRickshaw(Painter2D& p, const Palette& ink, int part) const
{
    const float stroke = ink.Stroke;
    const float value = _hasSpring ? _shown : 0.0f;
    const float lambda = std::clamp(value, 0.0f, static_cast<float>(std::max(_lanes, 1)));
    const float h = DepthAt(lambda);
    const float l = 2 * HalfAt(h) * RickSpan;
    const float m = RickRatio * l;
    if (!(l > 0) || !(m > 0)) return;

    // Where it stands on its lane: between lanes its layer lifts it by the hop.
    float x = CentreX();
    const float y = YAt(h);
    Color body = ink.Rick;
    if (_wreckLane >= 0 && _wreckT >= 0) {
        const float w = _wreckT;
        x += std::sin(34 * w) * l * (1 - w) * 0.22f;
        body = Mix(ink.Rick, ink.Hazard, std::clamp(1.4f * w, 0.0f, 1.0f));
    }
    const float top = y - m;

    if (part == RickGlow) {
        for (const float s : kRings)
            Ellipse(p, Vec2{x, y}, 0.95f * l * s, 0.34f * m * s, Fade(ink.Rick, (1 - s) * 0.12f + 0.035f));
        return;
    }
    // Drawn at its darkest, mid-hop; the layer's opacity fades it to where the hop is.
    if (part == RickShadow) {
        Ellipse(p, Vec2{x, y}, 0.52f * l, 0.16f * m, Fade(ink.Shadow, RickShadowRest + RickShadowHop));
        return;
    }
    const float r = std::max(0.2f * m, 0.8f);
    Ellipse(p, Vec2{x - 0.34f * l, y - r}, r, r, Fade(ink.Shadow, 0.95f));
    Ellipse(p, Vec2{x + 0.34f * l, y - r}, r, r, Fade(ink.Shadow, 0.95f));
    Round(p, Rect{x - 0.42f * l, top + 0.36f * m, 0.84f * l, 0.5f * m}, std::min(0.14f * l, 0.16f * m), body);
    Ellipse(p, Vec2{x, top + 0.38f * m}, 0.42f * l, 0.32f * m, body);
    const float B = std::max(1.6f * stroke, 0.07f * l);
    const Color glass = Fade(ink.Glass, 0.94f);
    Round(p, Rect{x - 0.42f * l + B, top + 0.36f * m + B, 0.84f * l - 2 * B, 0.5f * m - B},
          std::min(0.12f * l, 0.14f * m), glass);
    Ellipse(p, Vec2{x, top + 0.38f * m + 0.4f * B}, 0.42f * l - B, 0.32f * m - B, glass);
    Round(p, Rect{x - 0.4f * l, y - 0.2f * m, 0.8f * l, 0.13f * m}, std::max(stroke, 1.0f), body);
    Fill(p, Rect{x - 0.17f * l, y - 0.2f * m + 0.026f * m, 0.34f * l, 0.078f * m}, Fade(ink.Glass, 0.92f));
    const float lampR = 0.1f * l;
    const float lampY = top + 0.3f * m;
    Ellipse(p, Vec2{x, lampY}, lampR, lampR, ink.Lamp);
    const float beta = _strain ? 0.34f : 0.18f;
    Tri(p, Vec2{x - lampR, lampY}, Vec2{x + lampR, lampY}, Vec2{x, top - m * (2 * beta + 0.9f)},
        Fade(ink.Lamp, beta / 2));
    Fill(p, Rect{x - 0.44f * l, top + 0.46f * m, 0.09f * l, 0.1f * m}, Fade(ink.Hazard, 0.85f));
    Fill(p, Rect{x + 0.35f * l, top + 0.46f * m, 0.09f * l, 0.1f * m}, Fade(ink.Hazard, 0.85f));
    Tri(p, Vec2{x + 0.04f * l, top - 0.02f * m}, Vec2{x + 0.04f * l, top - 0.24f * m},
        Vec2{x + 0.26f * l, top - 0.13f * m}, Fade(ink.Sodium, 0.9f));
    if (_strain) {
        const float q = _phase * 3.2f - std::floor(_phase * 3.2f);
        Ellipse(p, Vec2{x - 0.5f * l - 0.5f * l * q, y - 0.12f * m}, l * (0.1f + 0.16f * q),
                m * (0.08f + 0.12f * q), Fade(ink.Shadow, (1 - q) * 0.34f));
    }
}

// ---- Sweep and wreck flash; vignette ----

void RickshawRoadArt::PaintEffects(Painter2D& p, const Palette& ink) const
{
    const float W = _box.Width, H = _box.Height;
    const float c = CentreX();

    // 13. A front of light runs from the start to the far kerb over the crossed lanes.
    if (_sweepT >= 0) {
        const float front = std::min(_sweepT, 1.0f) * static_cast<float>(_lanes);
        for (int lane = 1; lane <= _lanes; ++lane) {
            if (KindAt(lane) != RickshawLaneKind::Crossed) continue;
            const float b = std::fabs(front - static_cast<float>(lane));
            if (b > 2) continue;
            const float n = DepthAt(static_cast<float>(lane - 1)), f = DepthAt(static_cast<float>(lane));
            Quad(p, Vec2{c - HalfAt(f), YAt(f)}, Vec2{c + HalfAt(f), YAt(f)}, Vec2{c + HalfAt(n), YAt(n)},
                 Vec2{c - HalfAt(n), YAt(n)}, Fade(ink.Crossed, (1 - b / 2) * 0.3f));
        }
    }

    // 14. The wreck flash fades out as the wreck plays.
    if (_wreckLane >= 0 && _wreckT >= 0) {
        const float k = 1 - std::min(_wreckT, 1.0f);
        if (k > 0) Fill(p, Rect{0, 0, W, H}, Fade(ink.Hazard, 0.34f * k));
    }
}

void RickshawRoadArt::PaintVignette(Painter2D& p, const Palette& ink, bool top) const
{
    const float W = _box.Width, H = _box.Height;

    // 15. Vignette: night closing in at the top and, stronger, at the foot.
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        const float at = static_cast<float>(i);
        if (top) {
            Fill(p, Rect{0, 0.2f * H * at / kBands, W, 0.2f * H / kBands + 1},
                 Fade(ink.Night, (1 - (at + 0.5f) / kBands) * 0.58f));
        } else {
            Fill(p, Rect{0, 0.84f * H + 0.16f * H * at / kBands, W, 0.16f * H / kBands + 1},
                 Fade(ink.Night, (at + 0.5f) / kBands * 0.78f));
        }
    }
}

} // namespace Casino::Games::RickshawRun
