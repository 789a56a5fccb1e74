#include "Games/Crash/CrashCurveElement.h"

#include "Games/Crash/CrashArt.h"
#include "Games/Crash/CrashCurve.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::Crash {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

// A head this close to the left edge has no run to draw a line along.
constexpr float kMinRunPx = 1.0f;
constexpr float kCometAlphaFall = 0.6f;
constexpr float kCometWidthReach = 2.5f;
constexpr float kAuraAlphaFall = 0.55f;
constexpr float kFullCircleDeg = 360.0f;
// The crack, in units of the head radius, from the head down and to the right (y grows down).
constexpr std::array<Vec2, 4> kCrack{Vec2{1.6f, 0.7f}, Vec2{2.6f, 1.9f}, Vec2{3.3f, 1.5f}, Vec2{4.1f, 3.2f}};

void Disc(Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0.0f, kFullCircleDeg);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

void RoundStroke(Painter2D& painter, const Color& colour, float width)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineCap(LineCap::Round);
    painter.SetLineJoin(LineJoin::Round);
    painter.Stroke();
}

} // namespace

CrashCurveElement::CrashCurveElement()
{
    _trail.reserve(TrailCapacity);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::AttachToPanelEvent>(
        [this](Platform::Ui::AttachToPanelEvent&) { MarkDirtyRepaint(); });
}

void CrashCurveElement::Reset()
{
    _headMs = 0;
    _headMultiple = 1;
    _hasHead = false;
    _trail.clear();
    _broken = false;
    _windowMs = MinTimeWindowMs;
    _topMultiple = MinTopMultiple;
    _drawn = {};
    MarkDirtyRepaint();
}

void CrashCurveElement::Push(float elapsedMs, double multiplier)
{
    // 1.-2. Frozen, or not later than the head: nothing moves.
    if (_broken) return;
    const float t = std::max(elapsedMs, 0.0f);
    if (_hasHead && !(t > _headMs)) return;
    // 3. The new head.
    _headMs = t;
    _headMultiple = multiplier;
    _hasHead = true;
    // 4. The axes only zoom out while the round runs.
    _windowMs = std::max(_windowMs, static_cast<float>(TimeHeadroom * t));
    _topMultiple = std::max(_topMultiple, TopHeadroom * multiplier);
    // 5.
    MarkDirtyRepaint();
}

void CrashCurveElement::LandOn(float elapsedMs, double multiplier)
{
    if (_broken) return;
    _headMs = std::max(elapsedMs, 0.0f);
    _headMultiple = multiplier;
    _hasHead = true;
    // Fitted to the crash point alone: a scale that the pushes had grown may shrink back.
    _windowMs = std::max(MinTimeWindowMs, static_cast<float>(TimeHeadroom * _headMs));
    _topMultiple = std::max(MinTopMultiple, TopHeadroom * multiplier);
    _broken = true;
    MarkDirtyRepaint();
}

void CrashCurveElement::Break()
{
    _broken = true;
    MarkDirtyRepaint();
}

Vec2 CrashCurveElement::HeadPosition() const
{
    if (!_hasHead) return {0, 0};
    const Rect box = ContentRect();
    return {ProjectX(_headMs, box.Width), ProjectY(_headMultiple, box.Height)};
}

double CrashCurveElement::Normalised(double multiplier) const
{
    if (!(multiplier > 1.0)) return 0.0;
    return std::clamp(std::log(multiplier) / std::log(std::max(_topMultiple, MinTopMultiple)), 0.0, 1.0);
}

float CrashCurveElement::ProjectY(double multiplier) const
{
    return ProjectY(multiplier, ContentRect().Height);
}

float CrashCurveElement::ProjectY(double multiplier, float plotHeight) const
{
    if (!(plotHeight > 0)) return 0.0f;
    return plotHeight - static_cast<float>(Normalised(multiplier)) * plotHeight;
}

float CrashCurveElement::ProjectX(float elapsedMs, float plotWidth) const
{
    if (!(plotWidth > 0) || !(_windowMs > 0)) return 0.0f;
    return std::clamp(elapsedMs / _windowMs, 0.0f, 1.0f) * plotWidth;
}

void CrashCurveElement::BuildTrail(float width, float height)
{
    _trail.clear();
    if (!(width > 0) || !(height > 0) || !_hasHead) return;
    if (_broken) {
        BuildExactTrail(width, height);
        return;
    }
    // Running, the trail is the curve's straight line on its scale (an exponential on a log axis)
    // from the bottom-left corner, capped at the head's height: three lengths say where it runs.
    // Once the axes zoom with the head, a tick moves them by hundredths of a pixel; the line is
    // drawn again only when one of them moved DrawnLagPx or more since it was last drawn (or the
    // box changed), so most ticks record the drawing of the tick before and the plot keeps its
    // raster, and what shows is never further than that from the exact line.
    const double top = std::log(std::max(_topMultiple, MinTopMultiple));
    const DrawnLine exact{width, height, ProjectX(_headMs, width),
                          static_cast<double>(height) - ProjectY(_headMultiple, height),
                          CrashCurve::Rate * static_cast<double>(_headMs) / top * height};
    const auto near = [](double a, double b) { return std::abs(a - b) < DrawnLagPx; };
    if (!(_drawn.Width == exact.Width && _drawn.Height == exact.Height && near(_drawn.HeadX, exact.HeadX) &&
          near(_drawn.HeadRise, exact.HeadRise) && near(_drawn.LineRise, exact.LineRise)))
        _drawn = exact;
    const DrawnLine& line = _drawn;
    // One segment per 3 px of run, so the cost follows the drawn length, not the round's length.
    const int n =
        std::clamp(static_cast<int>(std::ceil(line.HeadX / PixelsPerSegment)), MinSegments, MaxSegments);
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / n;
        // Capped at the head: a head below the curve's value still ends the line.
        const double rise =
            std::clamp(std::min(f * line.LineRise, line.HeadRise), 0.0, static_cast<double>(height));
        _trail.push_back({static_cast<float>(f * line.HeadX), static_cast<float>(height - rise)});
    }
    _trail.push_back({static_cast<float>(line.HeadX), static_cast<float>(height - line.HeadRise)});
}

void CrashCurveElement::BuildExactTrail(float width, float height)
{
    const float headX = ProjectX(_headMs, width);
    const int n = std::clamp(static_cast<int>(std::ceil(headX / PixelsPerSegment)), MinSegments, MaxSegments);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(_headMs) * i / n;
        const double m = std::min(CrashCurve::ContinuousMultiplierAt(t), _headMultiple);
        _trail.push_back({ProjectX(static_cast<float>(t), width), ProjectY(m, height)});
    }
    _trail.push_back({headX, ProjectY(_headMultiple, height)});
}

void CrashCurveElement::PaintAura(Painter2D& painter, Vec2 centre, const Color& aura, float headRadius,
                                  float auraRadius) const
{
    if (!(auraRadius > 0) || !CrashArt::Visible(aura)) return;
    for (int k = AuraRings; k >= 1; --k) {
        const float f = static_cast<float>(k) / AuraRings;
        Disc(painter, centre, headRadius + auraRadius * f, CrashArt::Faded(aura, 1.0f - kAuraAlphaFall * f));
    }
}

void CrashCurveElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. Nothing to draw in an empty box or before the first head.
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0) || !_hasHead) return;

    // 2. The palette and sizes.
    const auto style = Resolved();
    const Color ink = style.Color();
    const Color fill = style.BackgroundTintColor();
    const Color aura = style.BorderRightColor();
    float lineWidth = CrashArt::Size(style.BorderBottomWidth());
    const float topRight = CrashArt::Size(style.BorderTopRightRadius());
    const float halo = topRight > 0 ? topRight : CrashArt::Size(style.BorderTopWidth());
    const float headRadius = CrashArt::Size(style.BorderTopLeftRadius());
    const float auraRadius = CrashArt::Size(style.BorderBottomLeftRadius());
    const Color tail = CrashArt::Visible(style.BorderLeftColor()) ? style.BorderLeftColor() : ink;

    // 3. The trail for this box, in content coordinates; painted at the content box's offset.
    BuildTrail(box.Width, box.Height);
    const auto at = [&box](Vec2 p) { return Vec2{box.X + p.X, box.Y + p.Y}; };
    const float headX = _trail.empty() ? 0.0f : _trail.back().X;
    const bool drawable = headX > kMinRunPx && _trail.size() >= 2;
    if (!(lineWidth > 0)) lineWidth = halo;
    const auto tracePart = [&](Painter2D& p, std::size_t from, std::size_t to) {
        p.BeginPath();
        p.MoveTo(at(_trail[from]));
        for (std::size_t i = from + 1; i <= to; ++i)
            p.LineTo(at(_trail[i]));
    };
    Painter2D& painter = context.Painter();
    const std::size_t count = _trail.size();

    if (drawable) {
        // 4. The area under the curve.
        if (CrashArt::Visible(fill)) {
            painter.BeginPath();
            painter.MoveTo(at({0, box.Height}));
            for (const Vec2& p : _trail)
                painter.LineTo(at(p));
            painter.LineTo(at({headX, box.Height}));
            painter.ClosePath();
            painter.SetFillColor(fill);
            painter.Fill();
        }
        // 5. The halo along the line.
        if (lineWidth > 0 && halo > 0 && CrashArt::Visible(fill)) {
            tracePart(painter, 0, count - 1);
            RoundStroke(painter, fill, lineWidth + 2 * halo);
        }
        // 6. The comet over the last stretch, widest first.
        if (lineWidth > 0 && auraRadius > 0 && CrashArt::Visible(aura)) {
            const auto cometPoints =
                static_cast<std::ptrdiff_t>(std::ceil(CometFraction * static_cast<float>(count)));
            const std::size_t s = static_cast<std::size_t>(
                std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(count) - 1 - cometPoints));
            if (s < count - 1) {
                for (int k = CometLayers; k >= 1; --k) {
                    const float f = static_cast<float>(k) / CometLayers;
                    tracePart(painter, s, count - 1);
                    RoundStroke(painter, CrashArt::Faded(aura, 1.0f - kCometAlphaFall * f),
                                lineWidth + kCometWidthReach * auraRadius * f);
                }
            }
        }
        // 7. The line, in bands from the tail colour to the ink.
        if (lineWidth > 0 && CrashArt::Visible(ink)) {
            const std::size_t segments = count - 1;
            for (int b = 0; b < RampBands; ++b) {
                const std::size_t from = segments * static_cast<std::size_t>(b) / RampBands;
                const std::size_t to = segments * static_cast<std::size_t>(b + 1) / RampBands;
                if (to <= from) continue;
                tracePart(painter, from, to);
                RoundStroke(painter, Color::Lerp(tail, ink, static_cast<float>(b + 1) / RampBands),
                            lineWidth);
            }
        }
    }

    // 8. Head and fracture are ink.
    if (!CrashArt::Visible(ink)) return;
    const Vec2 head = at(_trail.back());
    if (_broken) {
        // 9. The bust: aura, dot and a crack running down and to the right of the head.
        PaintAura(painter, head, aura, headRadius, auraRadius);
        if (headRadius > 0) Disc(painter, head, headRadius, ink);
        if (lineWidth > 0) {
            const float r = headRadius > 0 ? headRadius : lineWidth;
            painter.BeginPath();
            painter.MoveTo({head.X + r * kCrack[0].X, head.Y + r * kCrack[0].Y});
            for (std::size_t i = 1; i < kCrack.size(); ++i)
                painter.LineTo({head.X + r * kCrack[i].X, head.Y + r * kCrack[i].Y});
            RoundStroke(painter, ink, lineWidth);
        }
        return;
    }
    // 10. Running: the glowing head.
    if (headRadius > 0) {
        PaintAura(painter, head, aura, headRadius, auraRadius);
        Disc(painter, head, headRadius, ink);
    }
}

} // namespace Casino::Games::Crash
