/*
 * Draws a horizontal tape and moves a spring-driven mark along it. ShowDraw sets the spring's
 * target and calls Run, whose ticker steps the spring and asks for a repaint until it rests. Paint
 * reads the spring's current value and the resolved style, and changes nothing. Detaching pauses
 * the ticker, and attaching starts it again if the glide was unfinished.
 */
#include "Games/Cases/DrawTapeElement.h"

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Cases {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::Painter2D;

namespace {

constexpr int32_t kLastDraw = DrawTapeElement::Domain - 1;

// NaN fails the comparison and infinity fails the second test, so neither reaches the painter as a
// size.
bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

void Line(Painter2D& painter, float x0, float y0, float x1, float y1)
{
    painter.BeginPath();
    painter.MoveTo({x0, y0});
    painter.LineTo({x1, y1});
    painter.Stroke();
}

} // namespace

DrawTapeElement::DrawTapeElement()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

float DrawTapeElement::PositionOf(int32_t r) noexcept
{
    // Both ends are returned outright, so a draw outside the domain still lands on the tape. 2500
    // gives 2500 / 9999, about 0.25.
    if (r < 1) return 0;
    if (r > kLastDraw - 1) return 1;
    return static_cast<float>(r) / static_cast<float>(kLastDraw);
}

void DrawTapeElement::ShowDraw(int32_t r)
{
    if (r < 0) {
        ClearDraw();
        return;
    }
    _draw = r;
    _shown = true;
    _mark.SetTarget(PositionOf(r));
    Run();
}

void DrawTapeElement::ClearDraw()
{
    _shown = false;
    _draw = -1;
    // Snapping to 0 makes the next draw glide in from the left end instead of from the old place.
    _mark.Snap(0);
    if (_ticker) _ticker->Pause();
    MarkDirtyRepaint();
}

void DrawTapeElement::UseMotion(const Client::Feel::MotionTokens& motion)
{
    // Only the current value moves into the new spring; the old target is not carried over.
    const float at = _mark.Value();
    _mark = motion.NewSlowSpring(at);
}

bool DrawTapeElement::Ticking() const
{
    return _ticker && _ticker->IsActive();
}

void DrawTapeElement::Run()
{
    MarkDirtyRepaint();
    // Without a panel the mark goes straight to its target, and no ticker is created or resumed.
    if (GetPanel() == nullptr) {
        _mark.Snap(_mark.Target());
        return;
    }
    // One ticker serves every glide. A draw shown in mid-glide only changes the target, and this
    // resumes the same item.
    if (_ticker) {
        _ticker->Resume();
        return;
    }
    _ticker = Schedule()
                  .Execute([this](const Platform::Ui::TimerState& tick) {
                      // A tick reporting less than 1 ms counts as 16 ms, so each tick moves the
                      // spring on. Step takes seconds: 16 ms becomes 0.016.
                      const float ms =
                          tick.DeltaMs < 1 ? static_cast<float>(TickMs) : static_cast<float>(tick.DeltaMs);
                      _mark.Step(ms / 1000.0f);
                      MarkDirtyRepaint();
                      if (_mark.AtRest()) _ticker->Pause();
                  })
                  .Every(TickMs);
}

void DrawTapeElement::OnAttached()
{
    if (!_mark.AtRest()) Run();
}

void DrawTapeElement::OnDetached()
{
    if (_ticker) _ticker->Pause();
}

void DrawTapeElement::Paint(Painter2D& painter) const
{
    const Platform::Ui::Rect box = ContentRect();
    const float w = box.Width;
    const float h = box.Height;
    if (!Usable(w) || !Usable(h)) return;
    const auto style = Resolved();
    const float hair = style.BorderBottomWidth();
    if (!Usable(hair)) return;
    const Color track = style.BorderTopColor();
    const Color ticks = style.BackgroundTintColor();
    const Color mark = style.Color();
    const float mid = box.Y + h / 2;
    painter.SetLineCap(LineCap::Butt);
    if (track.A > 0) {
        painter.SetStrokeColor(track);
        // The stroke is 0.17 of the height, 6.8 for a box 40 high, but never thinner than a hair.
        painter.SetLineWidth(std::max(hair, TrackOfBox / 2 * h));
        Line(painter, box.X, mid, box.X + w, mid);
    }
    const float left = box.X + hair;
    // One hair is kept free at each side so the end ticks stay inside the box. With a width of 200
    // and a hair of 2, the ticks stand at 2, 51, 100, 149 and 198.
    const float span = w - 2 * hair;
    if (ticks.A > 0) {
        painter.SetStrokeColor(ticks);
        painter.SetLineWidth(hair);
        const float half = TickOfBox * h / 2;
        for (int32_t i = 0; i < Ticks; ++i) {
            const float x = left + span * static_cast<float>(i) / static_cast<float>(Ticks - 1);
            Line(painter, x, mid - half, x, mid + half);
        }
    }
    if (!_shown || !(mark.A > 0)) return;
    // The mark uses the same inset span as the ticks, so 0 and 1 fall on the outer two. The clamp
    // holds it there if the spring passes an end.
    const float x = left + span * std::clamp(_mark.Value(), 0.0f, 1.0f);
    const float half = MarkOfBox * h / 2;
    painter.SetStrokeColor(mark);
    painter.SetLineWidth(std::max(hair, MarkWidthOfBox * h));
    Line(painter, x, mid - half, x, mid + half);
    // The arrow hangs from the mark's upper end with its tip towards the middle. In a box 40 high
    // its base is 24 wide and its depth 12.
    const float top = mid - half;
    painter.SetFillColor(mark);
    painter.BeginPath();
    painter.MoveTo({x - ArrowBaseOfBox * h / 2, top});
    painter.LineTo({x + ArrowBaseOfBox * h / 2, top});
    painter.LineTo({x, top + ArrowDepthOfBox * h});
    painter.ClosePath();
    painter.Fill();
}

} // namespace Casino::Games::Cases
