/*
 * Draws a bet's multiplier rungs as bars, in a row or a stack, and marks which pumps are done,
 * next, burst or still ahead. The setters store state and ask for a repaint; Paint, wired in the
 * constructor, combines that state with the resolved style and works out all geometry afresh.
 * SetLadder replaces the rungs alone, so step, open flag and disclosure stay until their own
 * setter or Clear changes them.
 */
#include "Games/Pump/PumpLadderElement.h"

#include "Games/Pump/PumpArt.h"
#include "Games/Pump/PumpArtPaths.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Pump {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using namespace PumpArtPaths;

namespace {

constexpr float kMinThickness = 1.0f;
constexpr float kMinLength = 1.0f;
constexpr float kMinCrossWidth = 1.0f;

// The bar's path: a rectangle with both top corners cut at 45 degrees, the cut held to half the
// smaller side.
void TraceSlot(Painter2D& painter, const Rect& r, float cut)
{
    // The limit lets the two cuts meet but not cross: a bar 4 wide and 10 long with a cut of 3
    // gets 2, and its top narrows to a point.
    const float c = std::min(cut, std::min(r.Width, r.Height) / 2);
    painter.BeginPath();
    if (c > 0) {
        painter.MoveTo({r.X, r.Y + c});
        painter.LineTo({r.X + c, r.Y});
        painter.LineTo({r.Right() - c, r.Y});
        painter.LineTo({r.Right(), r.Y + c});
    } else {
        painter.MoveTo({r.X, r.Y});
        painter.LineTo({r.Right(), r.Y});
    }
    painter.LineTo({r.Right(), r.Bottom()});
    painter.LineTo({r.X, r.Bottom()});
    painter.ClosePath();
}

void FillSlot(Painter2D& painter, const Rect& r, float cut, const Color& colour)
{
    TraceSlot(painter, r, cut);
    painter.SetFillColor(colour);
    painter.Fill(Platform::Ui::FillRule::NonZero);
}

// The same shape inset by half the outline, so the whole outline lies inside the bar.
void StrokeSlot(Painter2D& painter, const Rect& r, float cut, const Color& colour, float width)
{
    // A stroke lies half on each side of its path, so a bar 10 wide with an outline of 2 gets a
    // path 8 wide. The floor at 0 keeps an outline wider than the bar from giving a negative size.
    const float half = width / 2;
    TraceSlot(painter,
              Rect{r.X + half, r.Y + half, std::max(r.Width - width, 0.0f), std::max(r.Height - width, 0.0f)},
              cut);
    StrokeWith(painter, colour, width);
}

// A bar's share of the full length: its multiplier's logarithm against the last rung's.
float ShareOf(double rung, double top)
{
    // The argument top is already a logarithm. The negated tests also turn NaN away. Rung 2
    // against a last rung of 16 gives 0.25; an infinite rung fails the finite test below and gives
    // 0.
    if (!(top > 0) || !(rung > 1)) return 0.0f;
    const double share = std::log(rung) / top;
    return std::isfinite(share) ? static_cast<float>(std::clamp(share, 0.0, 1.0)) : 0.0f;
}

} // namespace

PumpLadderElement::PumpLadderElement()
{
    _rungs.reserve(RungCapacity);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void PumpLadderElement::SetLadder(std::span<const double> rungs)
{
    _rungs.assign(rungs.begin(), rungs.end());
    MarkDirtyRepaint();
}

void PumpLadderElement::SetStep(int step)
{
    const int held = std::max(step, 0);
    if (held == _step) return;
    _step = held;
    MarkDirtyRepaint();
}

void PumpLadderElement::SetOpen(bool open)
{
    if (open == _open) return;
    _open = open;
    MarkDirtyRepaint();
}

void PumpLadderElement::SetDisclosure(const std::optional<std::vector<bool>>& burst, bool terminal)
{
    // 1. Clear, 2. disclose a terminal bet's board, 3. repaint.
    _disclosed = false;
    _burstAt = 0;
    if (burst.has_value() && terminal) {
        _disclosed = true;
        const auto first = std::find(burst->begin(), burst->end(), true);
        // Pumps count from 1, so flags {false, false, true} give 3. With no flag set the value
        // stays 0 while the board still counts as disclosed.
        if (first != burst->end()) _burstAt = 1 + static_cast<int>(first - burst->begin());
    }
    MarkDirtyRepaint();
}

void PumpLadderElement::Clear()
{
    _rungs.clear();
    _disclosed = false;
    _open = false;
    _step = 0;
    _burstAt = 0;
    MarkDirtyRepaint();
}

void PumpLadderElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!(std::isfinite(box.Width) && box.Width > 0) || !(std::isfinite(box.Height) && box.Height > 0) ||
        _rungs.empty())
        return;
    const auto style = Resolved();
    const float outline = PumpArt::Size(style.BorderBottomWidth());
    if (!(outline > 0)) return;
    const Color done = style.Color();
    const Color pending = style.BackgroundTintColor();
    const Color next = style.BorderLeftColor();
    const Color burst = style.BorderRightColor();
    const float baseline = PumpArt::Size(style.BorderTopWidth());
    const float cut = PumpArt::Size(style.BorderTopLeftRadius());
    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Miter);

    // 1. Side by side in a wide box, else stacked. 2. One pitch cell per rung.
    const bool sideBySide = box.Width > box.Height;
    const float along = sideBySide ? box.Width : box.Height;
    const float across = sideBySide ? box.Height : box.Width;
    const std::size_t n = _rungs.size();
    // Ten rungs over 200 give a pitch of 20, bars 14.8 thick and a margin of 2.6. Once the pitch
    // falls below 1 the thickness floor wins, the margin turns negative and neighbours overlap.
    const float pitch = along / static_cast<float>(n);
    const float thick = std::max((1.0f - GapShare) * pitch, kMinThickness);
    const float margin = (pitch - thick) / 2;
    // The last rung sets the scale; a higher one before it is clamped to full length. If it is 1
    // or less, all bars get the shortest length. With 100 across, a share of 0.25 gives 22 + 78 *
    // 0.25 = 41.5.
    const double top = _rungs.back() > 1 ? std::log(_rungs.back()) : 0.0;
    const Color beyond = PumpArt::Faded(pending, BeyondAlpha);
    const bool outlineNext = _open && !_disclosed && PumpArt::Visible(next);

    for (std::size_t i = 0; i < n; ++i) {
        // 3. Length on the logarithm, 4. placed in its cell.
        const float length =
            std::max(across * (MinBar + (1.0f - MinBar) * ShareOf(_rungs[i], top)), kMinLength);
        // Stacked bars count up from the bottom: in a box from 0 to 200 with a pitch of 20, rung 0
        // spans 182.6 to 197.4.
        const float slot = pitch * static_cast<float>(i);
        const Rect bar = sideBySide ? Rect{box.X + slot + margin, box.Bottom() - length, thick, length}
                                    : Rect{box.X, box.Bottom() - slot - pitch + margin, length, thick};
        // 5. Its colour.
        const int pump = static_cast<int>(i) + 1;
        const int index = static_cast<int>(i);
        // The order of the tests matters: burst wins over done, and done over beyond. A burst at
        // pump 3 is index 2, so index 3, the first past it, already satisfies index >= _burstAt.
        const bool isBurst = _disclosed && _burstAt == pump;
        Color fill = pending;
        if (isBurst)
            fill = burst;
        else if (index < _step)
            fill = done;
        else if (_disclosed && _burstAt >= 1 && index >= _burstAt)
            fill = beyond;
        // 6. The bar, 7. the next bar's outline.
        if (PumpArt::Visible(fill)) FillSlot(painter, bar, cut, fill);
        if (outlineNext && index == _step) StrokeSlot(painter, bar, cut, next, outline);
        // 8. The cross on the burst bar, at its anchored end.
        if (isBurst && PumpArt::Visible(burst)) {
            // Half the cross. Its centre sits this far in from the anchored end, or at the middle
            // of a bar shorter than the cross.
            const float m = MarkShare * thick / 2;
            const Vec2 at = sideBySide
                                ? Vec2{bar.X + bar.Width / 2, bar.Bottom() - std::min(m, bar.Height / 2)}
                                : Vec2{bar.X + std::min(m, bar.Width / 2), bar.Y + bar.Height / 2};
            const float width = std::max(baseline, kMinCrossWidth);
            StrokeLine(painter, {at.X - m, at.Y - m}, {at.X + m, at.Y + m}, burst, width);
            StrokeLine(painter, {at.X - m, at.Y + m}, {at.X + m, at.Y - m}, burst, width);
        }
    }
    // 9. The baseline the bars stand on.
    if (baseline > 0 && PumpArt::Visible(pending)) {
        // Drawn last, so the line lies over the bars' anchored ends.
        if (sideBySide)
            StrokeLine(painter, {box.X, box.Bottom()}, {box.Right(), box.Bottom()}, pending, baseline);
        else
            StrokeLine(painter, {box.X, box.Y}, {box.X, box.Bottom()}, pending, baseline);
    }
}

} // namespace Casino::Games::Pump
