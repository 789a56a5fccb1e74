/*
 * Draws a market stall in fractions of the mark's square and hangs that drawing on an element.
 * NewLabel passes its new label through Paint, which hands DrawStall to the mark art as a
 * callback.
 */
#include "Games/NeonTime/BazaarStallArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

namespace Casino::Games::NeonTime {

void BazaarStallArt::DrawStall(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size)
{
    (void)size;
    // The awning's lower edge runs right to left in three scallops (0.96 to 0.66, 0.34, 0.04);
    // control points at 0.56 pull each down to about 0.53.
    painter.BeginPath();
    painter.MoveTo(map(0.04f, 0.22f));
    painter.LineTo(map(0.96f, 0.22f));
    painter.LineTo(map(0.96f, 0.44f));
    painter.BezierCurveTo(map(0.88f, 0.56f), map(0.74f, 0.56f), map(0.66f, 0.44f));
    painter.BezierCurveTo(map(0.58f, 0.56f), map(0.42f, 0.56f), map(0.34f, 0.44f));
    painter.BezierCurveTo(map(0.26f, 0.56f), map(0.12f, 0.56f), map(0.04f, 0.44f));
    painter.ClosePath();
    painter.Fill(Platform::Ui::FillRule::NonZero);
    // The posts start at 0.5, just above the scallop's edge there (about 0.52), so no gap shows.
    Wheels::WheelMarkArt::StrokeLine(painter, map(0.14f, 0.5f), map(0.14f, 0.94f));
    Wheels::WheelMarkArt::StrokeLine(painter, map(0.86f, 0.5f), map(0.86f, 0.94f));
    Wheels::WheelMarkArt::FillRect(painter, map, 0.10f, 0.74f, 0.90f, 0.84f);
}

void BazaarStallArt::Paint(Platform::Ui::Element* element)
{
    Wheels::WheelMarkArt::Paint(element, kMarkId, &DrawStall);
}

std::shared_ptr<Platform::Ui::Label> BazaarStallArt::NewLabel(const std::vector<std::string>& classes)
{
    auto label = std::make_shared<Platform::Ui::Label>(std::string());
    for (const std::string& cls : classes)
        if (!cls.empty()) label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Paint(label.get());
    return label;
}

} // namespace Casino::Games::NeonTime
