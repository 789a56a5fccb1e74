#include "Feel/Dress/StageFrame.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Corner;
using Platform::Ui::GeometryChangedEvent;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

// The inner frame sits this many frame line widths inside the outer one.
constexpr float kInnerInsetLines = 3.0f;
// Edge diamonds have a half-diagonal of this fraction of the bracket arm.
constexpr float kDiamondFraction = 0.2f;
constexpr float kQuarterTurnDeg = 90;

// One corner bracket: an arm, the corner's quarter arc, the other arm, traced clockwise.
struct Bracket
{
    Corner At;
    Vec2 ArmStart; // far end of the first arm
    Vec2 ArcStart; // where the first arm meets the rounding
    Vec2 ArmEnd;   // far end of the second arm
};

void DrawBrackets(Painter2D& p, const Rect& r, float k, float a)
{
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const Bracket brackets[] = {
        {Corner::TopLeft, {x, y + k + a}, {x, y + k}, {x + k + a, y}},
        {Corner::TopRight, {x + w - k - a, y}, {x + w - k, y}, {x + w, y + k + a}},
        {Corner::BottomRight, {x + w, y + h - k - a}, {x + w, y + h - k}, {x + w - k - a, y + h}},
        {Corner::BottomLeft, {x + k + a, y + h}, {x + k, y + h}, {x, y + h - k - a}},
    };
    for (const Bracket& b : brackets) {
        const float start = PainterShapes::CornerStartDeg(b.At);
        p.BeginPath();
        p.MoveTo(b.ArmStart);
        p.LineTo(b.ArcStart);
        if (k > 0) p.Arc(PainterShapes::CornerCentre(r, b.At, k), k, start, start + kQuarterTurnDeg);
        p.LineTo(b.ArmEnd);
        p.Stroke();
    }
}

void DrawDiamonds(Painter2D& p, const Rect& r, float half)
{
    const Vec2 centres[] = {{r.X + r.Width / 2, r.Y},
                            {r.X + r.Width / 2, r.Bottom()},
                            {r.X, r.Y + r.Height / 2},
                            {r.Right(), r.Y + r.Height / 2}};
    for (const Vec2& c : centres) {
        p.BeginPath();
        PainterShapes::TraceDiamond(p, c, half, half);
        p.Fill();
    }
}

} // namespace

StageFrame::StageFrame()
{
    AddClass(BaseClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::FillParent(Style());
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { PaintFrame(context); });
}

StageFrame::~StageFrame()
{
    if (auto host = _host.lock()) host->UnregisterCallback(_hostLayoutHandler);
}

std::shared_ptr<StageFrame> StageFrame::In(Platform::Ui::Element* stage)
{
    if (!stage) return nullptr;
    if (auto* existing = stage->ChildOfExactType<StageFrame>())
        return std::static_pointer_cast<StageFrame>(existing->Self());
    auto frame = std::make_shared<StageFrame>();
    frame->_host = stage->weak_from_this();
    std::weak_ptr<Platform::Ui::Element> self = frame;
    frame->_hostLayoutHandler = stage->RegisterCallback<GeometryChangedEvent>([self](GeometryChangedEvent&) {
        if (auto alive = self.lock()) static_cast<StageFrame&>(*alive).OnStageLayout();
    });
    stage->Add(frame);
    return frame;
}

void StageFrame::OnStageLayout()
{
    auto host = _host.lock();
    if (host && Parent() == host.get()) {
        const auto children = host->Children();
        if (!children.empty() && children.back().get() != this) BringToFront();
    }
    MarkDirtyRepaint();
}

void StageFrame::PaintFrame(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float w = box.Width, h = box.Height;
    if (!(w > 0) || !(h > 0)) return;
    const auto style = Resolved();
    const Color outer = style.Color();
    const Color inner = style.BackgroundTintColor();
    const Color bracket = style.BorderTopColor();
    const Color diamondOwn = style.BorderBottomColor();
    if (DepthMesh::IsEmpty(outer) && DepthMesh::IsEmpty(inner) && DepthMesh::IsEmpty(bracket) &&
        DepthMesh::IsEmpty(diamondOwn))
        return;
    const Color diamond = DepthMesh::IsEmpty(diamondOwn) ? bracket : diamondOwn;
    const float line = style.BorderTopLeftRadius();
    const float bracketWidth = style.BorderTopRightRadius();
    const float shortSide = std::min(w, h);
    const float k = std::clamp(style.BorderBottomRightRadius() > 0 ? style.BorderBottomRightRadius() : 0.0f,
                               0.0f, shortSide / 2);
    float arm = style.BorderBottomLeftRadius() > 0 ? style.BorderBottomLeftRadius() : 0.0f;
    if (shortSide < 2 * arm + 2 * k) arm = 0;

    Painter2D& p = context.Painter();
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    p.SetLineCap(Platform::Ui::LineCap::Butt);
    if (line > 0) {
        p.SetLineWidth(line);
        if (!DepthMesh::IsEmpty(outer)) {
            p.SetStrokeColor(outer);
            p.BeginPath();
            PainterShapes::TraceRoundedRect(p, box, k);
            p.Stroke();
        }
        const float d = kInnerInsetLines * line;
        if (!DepthMesh::IsEmpty(inner) && w - 2 * d > 0 && h - 2 * d > 0) {
            p.SetStrokeColor(inner);
            p.BeginPath();
            PainterShapes::TraceRoundedRect(p, Rect{box.X + d, box.Y + d, w - 2 * d, h - 2 * d},
                                            std::max(k - d, 0.0f));
            p.Stroke();
        }
    }
    if (arm > 0 && bracketWidth > 0 && !DepthMesh::IsEmpty(bracket)) {
        p.SetLineWidth(bracketWidth);
        p.SetStrokeColor(bracket);
        DrawBrackets(p, box, k, arm);
    }
    if (arm > 0 && !DepthMesh::IsEmpty(diamond)) {
        p.SetFillColor(diamond);
        DrawDiamonds(p, box, kDiamondFraction * arm);
    }
}

} // namespace Casino::Client::Feel
