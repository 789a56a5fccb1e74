// The burst of the balloon: what is left on the pump, the shards flying out and falling, and the
// impact (streaks, shock wave, flash) over the first fifth of the progress.
#include "Games/Pump/PumpArt.h"
#include "Games/Pump/PumpArtPaths.h"
#include "Games/Pump/PumpBalloonElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Casino::Games::Pump {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using namespace PumpArtPaths;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kMinLine = 0.5f;
constexpr float kTubeWidth = 1.5f; // of the stroke
// The limp tube hangs left of the nozzle: end and controls in lengths of the old tube.
constexpr Vec2 kLimpEnd{-0.28f, -0.42f};
constexpr Vec2 kLimpFirst{-0.4f, -0.1f};
constexpr Vec2 kLimpSecond{-0.55f, -0.34f};
// The torn neck in neck units (0.9 of the knot radius, else 3 strokes), its torn edge on top.
constexpr float kNeckShare = 0.9f;
constexpr float kNeckStrokes = 3.0f;
constexpr std::array<Vec2, 5> kNeck{Vec2{-0.52f, 1.0f}, Vec2{-1.05f, -0.85f}, Vec2{-0.14f, -0.2f},
                                    Vec2{0.58f, -1.0f}, Vec2{0.62f, 1.0f}};
constexpr float kNeckEdgeWidth = 0.6f;
// Shards: each spans a sixteenth of the turn, its edges wobbling by up to 55 % of that.
constexpr float kShardArc = 2.0f * kPi / PumpBalloonElement::Shards;
constexpr float kEdgeWobble = 0.55f;
constexpr float kDepthBase = 0.55f;
constexpr float kDepthSpread = 0.85f;
constexpr float kMinInner = 0.12f;
constexpr float kSpeedBase = 0.62f;
constexpr float kSpeedSpread = 0.55f;
constexpr float kSpinDeg = 340.0f;
constexpr float kShardEdgeWidth = 0.7f;
// Streaks: 16 spokes 22.5 degrees apart, each turned by up to 10 degrees either way.
constexpr int kStreaks = 16;
constexpr float kStreakStepDeg = 22.5f;
constexpr float kStreakWobbleDeg = 20.0f;
constexpr float kStreakBase = 0.55f;
constexpr float kStreakSpread = 0.45f;
constexpr float kStreakStart = 0.5f;
constexpr float kStreakLength = 0.36f;
constexpr float kStreakWidth = 0.9f;
// Shock rings: where each starts in balloon radii, and the widths they thin from in strokes.
constexpr float kLeadFrom = 0.55f;
constexpr float kTrailFrom = 0.5f;
constexpr float kLeadWidth = 2.2f;
constexpr float kTrailWidth = 3.0f;
constexpr float kTrailThin = 0.55f;
constexpr float kMinRing = 1.0f;
constexpr float kFlashCore = 0.36f;

} // namespace

void PumpBalloonElement::PaintBurst(Painter2D& painter, const Shape& shape, const Palette& ink) const
{
    // 1. The limp tube, hanging to the left.
    const Vec2 n = shape.Mouth;
    const float d = std::max(n.Y - shape.Knot.Y, 0.0f);
    if (PumpArt::Visible(ink.Metal)) {
        painter.BeginPath();
        painter.MoveTo(n);
        painter.BezierCurveTo({n.X + kLimpFirst.X * d, n.Y + kLimpFirst.Y * d},
                              {n.X + kLimpSecond.X * d, n.Y + kLimpSecond.Y * d},
                              {n.X + kLimpEnd.X * d, n.Y + kLimpEnd.Y * d});
        StrokeWith(painter, ink.Metal, kTubeWidth * ink.Stroke);
    }
    // 2. The torn neck at the knot, its ragged top edge in burst ink.
    const float u = ink.KnotUnit > 0 ? kNeckShare * ink.KnotUnit : kNeckStrokes * ink.Stroke;
    const Vec2 k = shape.Knot;
    const auto neck = [&](std::size_t i) { return Vec2{k.X + kNeck[i].X * u, k.Y + kNeck[i].Y * u}; };
    if (PumpArt::Visible(ink.Skin))
        FillPolygon(painter, {neck(0), neck(1), neck(2), neck(3), neck(4)}, ink.Skin);
    if (PumpArt::Visible(ink.Ink))
        StrokePolyline(painter, {neck(1), neck(2), neck(3)}, ink.Ink,
                       std::max(kNeckEdgeWidth * ink.Stroke, kMinLine));
    // 3. The shards, 4.-6. the impact.
    PaintShards(painter, shape, ink);
    PaintImpact(painter, shape, ink);
}

void PumpBalloonElement::PaintShards(Painter2D& painter, const Shape& shape, const Palette& ink) const
{
    const float p = _burst;
    const float fade = p < ShardFadeFrom
                           ? 1.0f
                           : 1.0f - std::clamp((p - ShardFadeFrom) / (1.0f - ShardFadeFrom), 0.0f, 1.0f);
    const float a = shape.Width / 2, b = shape.Height / 2;
    if (!(fade > 0) || !(a > 0) || !(b > 0)) return;
    const float reach = std::max(a, b);
    const float flight = 1.0f - std::pow(1.0f - p, FlightEase);
    const Color shade = PumpArt::Faded(ink.Shade, fade);
    const Color skin = PumpArt::Faded(ink.Skin, fade);
    const Color edge = PumpArt::Faded(ink.Ink, fade);
    const float edgeWidth = std::max(kShardEdgeWidth * ink.Stroke, kMinLine);
    const Vec2 c = shape.Centre;
    for (int i = 0; i < Shards; ++i) {
        // 1. Edge angles; the next shard's first edge is this one's second.
        const float j0 = Jitter(_seed, i), j1 = Jitter(_seed, i + 1);
        const float t0 = static_cast<float>(i) * kShardArc + (j0 - 0.5f) * kShardArc * kEdgeWobble;
        const float t1 = static_cast<float>(i + 1) * kShardArc + (j1 - 0.5f) * kShardArc * kEdgeWobble;
        // 2. How far in the shard reaches, 3. its corners: two on the rim, two inside.
        const float inner = std::max(1.0f - ShardDepth * (kDepthBase + kDepthSpread * j0), kMinInner);
        const Vec2 r0{a * std::cos(t0), b * std::sin(t0)};
        const Vec2 r1{a * std::cos(t1), b * std::sin(t1)};
        std::array<Vec2, 4> corner{c + r0, c + r1, c + r1 * inner, c + r0 * inner};
        // 4. Out along its middle angle and down as it falls; 5. spinning about its centroid.
        const float mid = (t0 + t1) / 2;
        const float speed = kSpeedBase + kSpeedSpread * j0;
        const Vec2 offset{speed * ShardReach * reach * flight * std::cos(mid),
                          ShardFall * reach * flight * flight +
                              speed * ShardReach * reach * flight * std::sin(mid)};
        Vec2 centroid{0, 0};
        for (Vec2& q : corner) {
            q = q + offset;
            centroid = centroid + q * 0.25f;
        }
        const float spin = (j1 - 0.5f) * kSpinDeg * flight;
        for (Vec2& q : corner)
            q = Rotate(q, centroid, spin);
        // 6. Shards flying right catch the shadow side.
        const Color& body = std::cos(mid) > 0 ? shade : skin;
        if (PumpArt::Visible(body)) FillPolygon(painter, {corner[0], corner[1], corner[2], corner[3]}, body);
        // 7. Torn sides only: the outer rim stays clean.
        if (PumpArt::Visible(edge))
            StrokePolyline(painter, {corner[1], corner[2], corner[3], corner[0]}, edge, edgeWidth);
    }
}

void PumpBalloonElement::PaintImpact(Painter2D& painter, const Shape& shape, const Palette& ink) const
{
    const float impact = std::clamp(_burst / ImpactShare, 0.0f, 1.0f);
    const float left = 1.0f - impact;
    const float r = shape.Radius;
    const Vec2 c = shape.Centre;
    if (left > 0 && r > 0) {
        // 4. Streaks racing outward and shortening.
        const Color streak = PumpArt::Faded(ink.Ink, left);
        if (PumpArt::Visible(streak)) {
            const float width = std::max(kStreakWidth * ink.Stroke, kMinLine);
            for (int i = 0; i < kStreaks; ++i) {
                const float j = Jitter(_seed, kStreaks + i);
                const float angle =
                    (kStreakStepDeg * static_cast<float>(i) + kStreakWobbleDeg * j - kStreakWobbleDeg / 2) *
                    kDegToRad;
                const Vec2 dir{std::cos(angle), std::sin(angle)};
                const float from =
                    (StreakReach * impact * (kStreakBase + kStreakSpread * j) + kStreakStart) * r;
                const float length = kStreakLength * r * left;
                StrokeLine(painter, c + dir * from, c + dir * (from + length), streak, width);
            }
        }
        // 5. The shock wave: a bright leading ring and a darker one trailing it.
        const Color lead = PumpArt::Faded(ink.Lit, left * left);
        if (PumpArt::Visible(lead))
            StrokeCircle(painter, c, std::max((kLeadFrom + ShockReach * impact) * r, kMinRing), lead,
                         std::max(left * kLeadWidth * ink.Stroke, kMinLine));
        const Color trail = PumpArt::Faded(ink.Ink, left);
        if (PumpArt::Visible(trail))
            StrokeCircle(painter, c, std::max((kTrailFrom + ShockReach * ShockTrail * impact) * r, kMinRing),
                         trail, std::max((1.0f - kTrailThin * impact) * kTrailWidth * ink.Stroke, kMinLine));
    }
    // 6. The flash core, swelling as it fades.
    const Color flash = PumpArt::Faded(ink.Lit, left * left);
    if (left * left > 0 && PumpArt::Visible(flash))
        FillDisc(painter, c, FlashReach * r * (kFlashCore + (1.0f - kFlashCore) * impact), flash);
}

} // namespace Casino::Games::Pump
