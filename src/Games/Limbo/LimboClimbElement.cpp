/*
 * Keeps the state of one climb and paints it as a vertical column with a head on a logarithmic
 * scale. Begin fixes the final multiplier, SetProgress moves the head towards it, Land puts the
 * head on it and records the outcome, and Reset returns to the idle state. The axis top is worked
 * out afresh from the target and the head on each call, so projections change as either moves.
 * Painting resolves the style, projects the past draws, rebuilds the shared point list and then
 * lays the parts from back to front.
 */
#include "Games/Limbo/LimboClimbElement.h"

#include "Games/Limbo/LimboArtPaint.h"
#include "Games/Limbo/LimboScale.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Limbo {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

// Room for the Segments + 1 = 73 points of a curve, so refilling the list does not reallocate.
constexpr std::size_t kPointCapacity = 74;
constexpr float kPastDot = 0.34f;
constexpr float kPastRing = 2.1f;
constexpr float kPastRingWeight = 0.5f;
// The fades give the share of alpha lost by the widest layer; 0.55 leaves that layer 0.45 of the
// colour's alpha, and narrower ones lose proportionally less.
constexpr float kBandFade = 0.55f;
constexpr float kCometFade = 0.6f;
constexpr float kCometGain = 2.5f;
constexpr float kAuraFade = 0.55f;
constexpr float kLandingDot = 0.42f;
constexpr float kMinSegmentPx = 0.01f;
// The stall mark's zig-zag, in head radii from the head.
constexpr Vec2 kStall[] = {{1.6f, 0.8f}, {2.7f, 2.1f}, {3.4f, 1.7f}, {4.2f, 3.4f}};

// Strokes points from to to, both included, as one path, so a translucent colour does not darken
// at the joints. The caller must keep both indices inside the list.
void StrokeRun(Painter2D& painter, const std::vector<Vec2>& points, std::size_t from, std::size_t to)
{
    painter.BeginPath();
    painter.MoveTo(points[from]);
    for (std::size_t i = from + 1; i <= to; ++i)
        painter.LineTo(points[i]);
    painter.Stroke();
}

} // namespace

LimboClimbElement::LimboClimbElement()
{
    _past.reserve(PastCapacity);
    _points.reserve(kPointCapacity);
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void LimboClimbElement::SetTarget(double target)
{
    _target = target;
    MarkDirtyRepaint();
}

// The target and the past draws survive a reset; only the climb itself is cleared.
void LimboClimbElement::Reset()
{
    _progress = 0;
    _running = _landed = _cleared = false;
    _final = 1;
    _head = 1;
    MarkDirtyRepaint();
}

void LimboClimbElement::Begin(double x)
{
    // The final value must be in place before SetProgress, which derives the head from it.
    _final = x;
    _running = true;
    _landed = _cleared = false;
    _progress = 0;
    _head = 1;
    MarkDirtyRepaint();
}

void LimboClimbElement::SetProgress(double u)
{
    if (!_running) return;
    _progress = std::clamp(u, 0.0, 1.0);
    _head = LimboScale::HeadAt(_progress, _final);
    MarkDirtyRepaint();
}

void LimboClimbElement::Land(bool cleared)
{
    _cleared = cleared;
    _running = false;
    _landed = true;
    _progress = 1;
    // Takes the final value directly, so the landed head is exact even if the last progress update
    // stopped short of 1.
    _head = _final;
    MarkDirtyRepaint();
}

void LimboClimbElement::SetPast(std::span<const double> draws)
{
    // The list comes newest first, so cutting it at 16 drops the oldest draws.
    _past.assign(draws.begin(),
                 draws.begin() + static_cast<std::ptrdiff_t>(std::min(draws.size(), PastCapacity)));
    MarkDirtyRepaint();
}

double LimboClimbElement::AxisTop() const
{
    return LimboScale::AxisTop(_target, _head);
}

double LimboClimbElement::Normalise(double multiplier) const
{
    return LimboScale::Normalise(multiplier, AxisTop());
}

double LimboClimbElement::ProjectY(double multiplier, double plotHeight) const
{
    return LimboScale::ProjectY(multiplier, plotHeight, AxisTop());
}

double LimboClimbElement::ValueAt(double fraction) const
{
    return LimboScale::ValueAt(fraction, AxisTop());
}

float LimboClimbElement::ColumnX() const
{
    return static_cast<float>(ColumnAt) * ContentRect().Width;
}

Vec2 LimboClimbElement::HeadPosition() const
{
    const Rect box = ContentRect();
    if (!LimboArt::Usable(box.Width) || !LimboArt::Usable(box.Height) || !(_running || _landed))
        return {0, 0};
    const double h = box.Height;
    // Y grows downwards, so the normalised height is taken from the bottom edge: at a height of
    // 200, 0.25 gives 150 below the box's top.
    return {box.X + static_cast<float>(ColumnAt) * box.Width,
            box.Y + static_cast<float>(h - Normalise(_head) * h)};
}

// Takes the direction of the curve's last segment, in degrees with y pointing down, so straight up
// is -90. Calling it refills the shared point list.
float LimboClimbElement::HeadHeadingDeg() const
{
    const Rect box = ContentRect();
    if (!LimboArt::Usable(box.Width) || !LimboArt::Usable(box.Height) || !(_running || _landed)) return UpDeg;
    const auto& points = BuildCurve(box);
    if (points.size() < 2) return UpDeg;
    const Vec2 a = points[points.size() - 2];
    const Vec2 b = points.back();
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    // At the start of a climb the last points can coincide, and atan2(0, 0) would give 0, a
    // heading to the right; the upward default is used instead.
    if (std::hypot(dx, dy) < kMinSegmentPx) return UpDeg;
    return std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
}

// Returns a reference to the shared list, so the next call overwrites what an earlier caller still
// holds. The points run from the base to the present progress, not to the final value.
const std::vector<Vec2>& LimboClimbElement::BuildCurve(const Rect& content) const
{
    _points.clear();
    const double a = std::log(std::max(AxisTop(), LimboScale::MinAxisTop));
    // A final value of 1 or less, or NaN, gives no height, so the whole column collapses onto the
    // bottom edge.
    const double c = _final > 1 ? std::log(_final) : 0;
    const float x = content.X + static_cast<float>(ColumnAt) * content.Width;
    const double h = content.Height;
    for (int32_t i = 0; i <= Segments; ++i) {
        // Interpolates in log space as a share of the axis. If a is ln 100 and the final value 10,
        // the last point at full progress is ln 10 / ln 100 = 0.5, halfway up.
        const double d =
            c > 0 ? c * std::pow(static_cast<double>(i) / Segments * _progress, LimboScale::CurveShape) / a
                  : 0;
        _points.push_back({x, content.Y + static_cast<float>(h - std::clamp(d, 0.0, 1.0) * h)});
    }
    return _points;
}

void LimboClimbElement::Paint(Painter2D& painter) const
{
    const Rect box = ContentRect();
    const float w = box.Width, h = box.Height;
    if (!LimboArt::Usable(w) || !LimboArt::Usable(h)) return;
    const auto style = Resolved();
    const float stroke = LimboArt::Length(style.BorderBottomWidth());
    if (!(stroke > 0)) return;
    const Color ink = style.Color();
    const Color beam = style.BackgroundTintColor();
    const Color pastInk = style.BorderRightColor();
    const Color aura = style.BorderTopColor();
    const Color rampStart = LimboArt::Visible(style.BorderLeftColor()) ? style.BorderLeftColor() : ink;
    const float haloCorner = LimboArt::Length(style.BorderTopRightRadius());
    const float halo = haloCorner > 0 ? haloCorner : LimboArt::Length(style.BorderTopWidth());
    const float headR = LimboArt::Length(style.BorderTopLeftRadius());
    const float auraR = LimboArt::Length(style.BorderBottomLeftRadius());
    // Past draws and the target share this projection, so they stay on one scale within a paint.
    const auto yOf = [&](double m) { return box.Y + static_cast<float>(ProjectY(m, h)); };

    // 1. Past dots, oldest first; the newest ringed.
    if (headR > 0 && !_past.empty() && LimboArt::Visible(pastInk)) {
        const float r = kPastDot * headR;
        // The ring reaches 2.1 + 0.25 = 2.35 dot radii from its centre, less than the 3.2 inset,
        // so it stays inside the right edge.
        const float x = box.X + w - GutterInset * r;
        painter.SetFillColor(pastInk);
        // Walking backwards paints the newest draw last, on top of older dots at the same height.
        for (auto it = _past.rbegin(); it != _past.rend(); ++it)
            LimboArt::FillDisc(painter, {x, yOf(*it)}, r);
        painter.SetStrokeColor(pastInk);
        painter.SetLineWidth(kPastRingWeight * r);
        LimboArt::StrokeRing(painter, {x, yOf(_past.front())}, kPastRing * r);
    }
    // 2. The rest only while running or landed.
    if (!_running && !_landed) return;
    const auto& points = BuildCurve(box);
    const Vec2 head = points.back();
    const std::size_t n = points.size();
    const float targetY = yOf(_target);
    painter.SetLineCap(LineCap::Round);
    painter.SetLineJoin(LineJoin::Round);

    // 3. Cleared band between the head and the target.
    if (_landed && _cleared && LimboArt::Visible(beam) && _target > 1 && head.Y < targetY) {
        painter.SetFillColor(beam.WithAlpha(beam.A * ClearedBandInk));
        LimboArt::FillRect(painter, {box.X, head.Y, w, targetY - head.Y});
    }
    // 4. Beam bands, widest and faintest first.
    if (LimboArt::Visible(beam) && headR > 0) {
        // The bands overlap, so the centre gathers the ink of all three. For k = 3 the half width
        // is 1.7 head radii at 0.45 alpha; for k = 1 it is about 0.57 at 0.82.
        for (int32_t k = BeamBands; k >= 1; --k) {
            const float share = static_cast<float>(k) / BeamBands;
            const float half = BeamGain * headR * share;
            painter.SetFillColor(beam.WithAlpha(beam.A * (1 - kBandFade * share)));
            LimboArt::FillRect(painter, {head.X - half, head.Y, 2 * half, box.Y + h - head.Y});
        }
    }
    // 5. Halo along the whole column.
    if (LimboArt::Visible(beam) && halo > 0) {
        painter.SetStrokeColor(beam);
        painter.SetLineWidth(stroke + 2 * halo);
        StrokeRun(painter, points, 0, n - 1);
    }
    // 6. Comet tail over the last quarter of the points.
    if (auraR > 0 && LimboArt::Visible(aura)) {
        // With 73 points the tail is ceil(0.26 * 73) = 19 segments, so it starts at index 53 and
        // ends at the head, index 72.
        const auto tail = static_cast<std::ptrdiff_t>(std::ceil(CometFraction * static_cast<double>(n)));
        const auto start =
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(n) - 1 - tail, 0));
        if (start < n - 1) {
            for (int32_t k = CometLayers; k >= 1; --k) {
                const float share = static_cast<float>(k) / CometLayers;
                painter.SetStrokeColor(aura.WithAlpha(aura.A * (1 - kCometFade * share)));
                painter.SetLineWidth(stroke + kCometGain * auraR * share);
                StrokeRun(painter, points, start, n - 1);
            }
        }
    }
    // 7. Colour ramp in six pieces from the ramp start to the ink.
    if (LimboArt::Visible(rampStart) || LimboArt::Visible(ink)) {
        painter.SetLineWidth(stroke);
        for (int32_t i = 0; i < RampBands; ++i) {
            // Integer division splits the 72 segments into runs of 12: 0 to 12, 12 to 24 and so
            // on. Neighbouring runs share a point, which leaves no gap between colours.
            const std::size_t from = (n - 1) * static_cast<std::size_t>(i) / RampBands;
            const std::size_t to = (n - 1) * static_cast<std::size_t>(i + 1) / RampBands;
            if (to <= from) continue;
            // The first piece is already one sixth of the way to the ink, and the last is exactly
            // the ink.
            painter.SetStrokeColor(Color::Lerp(rampStart, ink, static_cast<float>(i + 1) / RampBands));
            StrokeRun(painter, points, from, to);
        }
    }
    // 8. Aura discs about the head.
    if (auraR > 0 && LimboArt::Visible(aura)) {
        for (int32_t k = AuraRings; k >= 1; --k) {
            const float share = static_cast<float>(k) / AuraRings;
            painter.SetFillColor(aura.WithAlpha(aura.A * (1 - kAuraFade * share)));
            LimboArt::FillDisc(painter, head, headR + auraR * share);
        }
    }
    // Everything below is drawn in the ink, so an invisible ink ends the paint here.
    if (!LimboArt::Visible(ink)) return;
    // 9. The head, or the stall mark of a missed landing.
    painter.SetFillColor(ink);
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(stroke);
    if (headR > 0) LimboArt::FillDisc(painter, head, headR);
    if (_landed && !_cleared) {
        // Without a head radius the mark is scaled by the stroke, so a missed landing still shows.
        const float unit = headR > 0 ? headR : stroke;
        painter.BeginPath();
        painter.MoveTo({head.X + kStall[0].X * unit, head.Y + kStall[0].Y * unit});
        for (std::size_t i = 1; i < std::size(kStall); ++i)
            painter.LineTo({head.X + kStall[i].X * unit, head.Y + kStall[i].Y * unit});
        painter.Stroke();
    }
    // 10. Landing line across the plot with a dot at each end.
    if (_landed && headR > 0) {
        painter.BeginPath();
        painter.MoveTo({box.X, head.Y});
        painter.LineTo({box.X + w, head.Y});
        painter.Stroke();
        LimboArt::FillDisc(painter, {box.X, head.Y}, kLandingDot * headR);
        LimboArt::FillDisc(painter, {box.X + w, head.Y}, kLandingDot * headR);
    }
    // 11. Crossing ring where a cleared climb passed the target.
    if (_landed && _cleared && headR > 0 && _target > 1 && _target < _final)
        LimboArt::StrokeRing(painter, {head.X, targetY}, headR);
}

} // namespace Casino::Games::Limbo
