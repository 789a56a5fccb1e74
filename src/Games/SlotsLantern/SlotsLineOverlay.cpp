/*
 * Keeps one payline's rows and paints them on demand. Showing or hiding only rewrites a small
 * shared state block, swaps a style class and marks the element for repaint. The line itself is
 * traced later, when the element paints and its callback passes the current box, text colour and
 * rows to the static draw routine.
 */
#include "Games/SlotsLantern/SlotsLineOverlay.h"

#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Element;

SlotsLineOverlay::SlotsLineOverlay(Element* host, std::string_view className)
    : _root(std::make_shared<Element>())
{
    if (!className.empty()) _root->AddClass(className);
    Platform::Ui::PaintedElement::Wire(*_root, [line = _line](Platform::Ui::MeshGenerationContext& context) {
        if (!line->Held) return;
        Element& element = context.VisualElement();
        (void)Draw(context.Painter(), element.ContentRect(), element.Resolved().Color(), line->Rows);
    });
    if (host != nullptr) host->Add(_root);
}

void SlotsLineOverlay::Show(std::span<const int> rows)
{
    // Too short a span drops any earlier line instead of leaving its stale rows on screen.
    _line->Held = rows.size() >= _line->Rows.size();
    if (_line->Held) std::copy_n(rows.begin(), _line->Rows.size(), _line->Rows.begin());
    _root->AddClass(ShownClass);
    _root->MarkDirtyRepaint();
}

void SlotsLineOverlay::Hide()
{
    _line->Held = false;
    _root->RemoveClass(ShownClass);
    _root->MarkDirtyRepaint();
}

bool SlotsLineOverlay::Draw(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& rect,
                            const Platform::Ui::Color& ink, std::span<const int, 3> rows)
{
    // NaN would slip past the <= tests, since comparisons with it are false, so finiteness is
    // checked too.
    if (!std::isfinite(rect.Width) || !std::isfinite(rect.Height) || rect.Width <= 0 || rect.Height <= 0)
        return false;
    // One bad row voids the whole line: half a payline would name a line that did not win.
    if (std::any_of(rows.begin(), rows.end(), [](int row) { return row < 0 || row > 2; })) return false;
    const float cellW = rect.Width / 3;
    const float cellH = rect.Height / 3;
    painter.SetLineWidth(std::max(cellH * StrokeRatio, MinStroke));
    painter.SetStrokeColor(ink);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.BeginPath();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The half steps land on cell centres: in a 300 by 300 box at the origin, rows 0, 1, 2
        // give (50, 50), (150, 150) and (250, 250).
        const Platform::Ui::Vec2 point{rect.X + cellW * (static_cast<float>(i) + 0.5f),
                                       rect.Y + cellH * (static_cast<float>(rows[i]) + 0.5f)};
        if (i == 0)
            painter.MoveTo(point);
        else
            painter.LineTo(point);
    }
    painter.Stroke();
    return true;
}

} // namespace Casino::Games::SlotsLantern
