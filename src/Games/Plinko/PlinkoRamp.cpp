/*
 * Draws colour ramps as runs of flat quads and lines as single strokes, and lets a child element
 * carry style values for the parent that paints. Bands and Line set the painter's colours and do
 * not put earlier ones back, so a caller sets its own before drawing further.
 */
#include "Games/Plinko/PlinkoRamp.h"

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>

namespace Casino::Games::Plinko {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

Color PlinkoRamp::Fade(const Color& c, float factor)
{
    return c.WithAlpha(std::clamp(c.A * factor, 0.0f, 1.0f));
}

void PlinkoRamp::Bands(Painter2D& painter, const Rect& r, const Color& from, const Color& to, int bands,
                       bool vertical)
{
    if (bands < 1) return;
    const float span = vertical ? r.Height : r.Width;
    // Written as a negated test so that a NaN span is refused along with zero and negative ones.
    if (!(span > 0)) return;
    const float start = vertical ? r.Y : r.X;
    const float end = start + span;
    const float step = span / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i) {
        // Sampling at mid-band treats both ends alike: 4 bands blend at 0.125, 0.375, 0.625 and
        // 0.875.
        const Color c = Color::Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(bands));
        if (IsEmpty(c)) continue;
        const float near = start + static_cast<float>(i) * step;
        // With 4 bands over 10 units from 0, they cover 0 to 3.5, 2.5 to 6, 5 to 8.5 and 7.5 to
        // 11.
        const float far = std::min(near + step + 1, end + 1);
        painter.SetFillColor(c);
        painter.BeginPath();
        if (vertical) {
            painter.MoveTo({r.X, near});
            painter.LineTo({r.X + r.Width, near});
            painter.LineTo({r.X + r.Width, far});
            painter.LineTo({r.X, far});
        } else {
            painter.MoveTo({near, r.Y});
            painter.LineTo({far, r.Y});
            painter.LineTo({far, r.Y + r.Height});
            painter.LineTo({near, r.Y + r.Height});
        }
        painter.ClosePath();
        painter.Fill();
    }
}

void PlinkoRamp::Line(Painter2D& painter, Vec2 from, Vec2 to, float width, const Color& colour)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    painter.Stroke();
}

std::shared_ptr<Platform::Ui::Element> PlinkoRamp::AddInk(Platform::Ui::Element& owner,
                                                          std::string_view className)
{
    auto ink = std::make_shared<Platform::Ui::Element>();
    ink->AddClass(className);
    ink->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // The handler lives on the ink, which reaches its owner only while it is the owner's child.
    Platform::Ui::Element* self = ink.get();
    // The capture is a raw pointer because the ink owns this handler; a shared_ptr to itself would
    // keep the ink alive for good. Parent is null until the Add below.
    ink->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [self](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (event.TransformOnly()) return;
            if (Platform::Ui::Element* parent = self->Parent()) parent->MarkDirtyRepaint();
        });
    owner.Add(ink);
    return ink;
}

} // namespace Casino::Games::Plinko
