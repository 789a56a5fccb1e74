/*
 * Attaches one painted background to a host control and redraws it from style colours. In() finds
 * or creates the face, then registers a layout callback on the host that copies its corners and
 * requests a repaint. The painting callback wired in the constructor leads to Draw, which keeps no
 * state between paints. The face holds its host weakly, and the destructor takes the callback back
 * if the host still lives.
 */
#include "Games/AndarBahar/AbControlFaceElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/PaintedElement.h"

namespace Casino::Games::AndarBahar {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Rect;

namespace {

constexpr float kMinBoxPx = 1.0f;
constexpr bool kVertical = true;

} // namespace

AbControlFaceElement::AbControlFaceElement()
{
    AddClass(BaseClass);
    Platform::Ui::PaintedElement::FillParent(Style());
    Style().SetOverflow(Platform::Ui::Overflow::Hidden);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

AbControlFaceElement::~AbControlFaceElement()
{
    if (auto host = _host.lock()) host->UnregisterCallback(_hostLayout);
}

std::shared_ptr<AbControlFaceElement> AbControlFaceElement::In(Element* host, std::string_view modifier)
{
    if (host == nullptr) return nullptr;
    if (auto* existing = host->ChildOfExactType<AbControlFaceElement>())
        return std::static_pointer_cast<AbControlFaceElement>(existing->Self());
    auto face = std::make_shared<AbControlFaceElement>();
    if (!modifier.empty()) face->AddClass(modifier);
    face->_host = host->Self();
    // A weak capture keeps the host's callback from owning the face.
    std::weak_ptr<AbControlFaceElement> weak = face;
    face->_hostLayout = host->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [weak](Platform::Ui::GeometryChangedEvent&) {
            if (auto self = weak.lock()) {
                self->MatchCorners();
                self->MarkDirtyRepaint();
            }
        });
    host->Insert(0, face);
    // Copies the corners now, as the callback only runs at the next geometry change.
    face->MatchCorners();
    return face;
}

void AbControlFaceElement::MatchCorners()
{
    if (auto host = _host.lock()) Platform::Ui::PaintedElement::CopyCorners(*host, *this);
}

void AbControlFaceElement::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    // Written as negated comparisons so that a NaN size, before layout, also returns here.
    if (!(w > kMinBoxPx) || !(h > kMinBoxPx)) return;
    const auto style = Resolved();
    const Color top = style.Color();
    const Color bottom = style.BackgroundTintColor();
    const Color sheen = style.BorderTopColor();
    const Color bloom = style.BorderRightColor();
    const Color shade = style.BorderLeftColor();
    // Layers paint in call order, so the base must come first and the shade last.
    if (!DepthMesh::IsEmpty(top))
        DepthMesh::LinearRamp(context, box, top,
                              DepthMesh::IsEmpty(bottom) ? DepthMesh::Fade(top, 0) : bottom, kVertical);
    if (!DepthMesh::IsEmpty(sheen))
        DepthMesh::LinearRamp(context, {x, y, w, SheenDepth * h}, sheen, DepthMesh::Fade(sheen, 0),
                              kVertical);
    if (!DepthMesh::IsEmpty(bloom))
        DepthMesh::Bloom(context, {x + 0.5f * w, y + BloomCy * h}, BloomRx * w, BloomRy * h, bloom);
    // The strip is anchored to the bottom: at height 100 it starts at y + 74 and is 26 high.
    if (!DepthMesh::IsEmpty(shade))
        DepthMesh::LinearRamp(context, {x, y + h - ShadeDepth * h, w, ShadeDepth * h},
                              DepthMesh::Fade(shade, 0), shade, kVertical);
}

} // namespace Casino::Games::AndarBahar
