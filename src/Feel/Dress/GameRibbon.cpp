#include "Feel/Dress/GameRibbon.h"

#include "Feel/Depth/DepthMesh.h"

#include <algorithm>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

// The notches cut at most this fraction of the plate's width from each end.
constexpr float kMaxNotchFraction = 0.25f;
// The inner lines run at these fractions of the plate's height.
constexpr float kUpperLineAt = 0.26f;
constexpr float kLowerLineAt = 0.74f;

void TracePlate(Painter2D& p, float w, float h, float notch)
{
    p.BeginPath();
    p.MoveTo({0, 0});
    p.LineTo({w, 0});
    p.LineTo({w - notch, h / 2});
    p.LineTo({w, h});
    p.LineTo({0, h});
    p.LineTo({notch, h / 2});
    p.ClosePath();
}

void InnerLine(Painter2D& p, float from, float to, float y, Color colour)
{
    if (DepthMesh::IsEmpty(colour)) return;
    p.SetStrokeColor(colour);
    p.BeginPath();
    p.MoveTo(Vec2{from, y});
    p.LineTo(Vec2{to, y});
    p.Stroke();
}

} // namespace

GameRibbon::GameRibbon(std::string text) : _label(std::make_shared<Platform::Ui::Label>(std::move(text)))
{
    AddClass(BaseClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _label->AddClass(LabelClass);
    _label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_label);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { PaintRibbon(context); });
}

void GameRibbon::PaintRibbon(Platform::Ui::MeshGenerationContext& context)
{
    const auto style = Resolved();
    const float w = style.Width(), h = style.Height();
    if (!(w > 0) || !(h > 0)) return;
    const Color fill = style.BackgroundTintColor();
    const Color outline = style.Color();
    const Color upper = style.BorderTopColor();
    const Color lower = style.BorderBottomColor();
    if (DepthMesh::IsEmpty(fill) && DepthMesh::IsEmpty(outline) && DepthMesh::IsEmpty(upper) &&
        DepthMesh::IsEmpty(lower))
        return;
    const float lineWidth = style.BorderTopLeftRadius();
    const float rawNotch = style.BorderTopRightRadius();
    const float notch = rawNotch > 0 ? std::min(rawNotch, w * kMaxNotchFraction) : 0.0f;

    Painter2D& p = context.Painter();
    p.SetLineJoin(Platform::Ui::LineJoin::Miter);
    p.SetLineCap(Platform::Ui::LineCap::Butt);
    if (!DepthMesh::IsEmpty(fill)) {
        p.SetFillColor(fill);
        TracePlate(p, w, h, notch);
        p.Fill();
    }
    if (!(lineWidth > 0)) return;
    p.SetLineWidth(lineWidth);
    if (!DepthMesh::IsEmpty(outline)) {
        p.SetStrokeColor(outline);
        TracePlate(p, w, h, notch);
        p.Stroke();
    }
    const float margin = lineWidth + notch;
    if (!(w > 2 * margin)) return;
    InnerLine(p, margin, w - margin, h * kUpperLineAt, upper);
    InnerLine(p, margin, w - margin, h * kLowerLineAt, lower);
}

} // namespace Casino::Client::Feel
