/*
 * Lays a painted gloss over a control as a child element. In reuses the host's gloss or creates
 * one, and All applies it to the elements carrying a class. Attach leaves the placing to the host
 * overlay and gives it a way to ask for a repaint. Paint reads the resolved style afresh on each
 * run and turns it into four bands for GlossPainter.
 */
#include "GameArt/Cards/Dress/ControlGlossElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Dress/GlossPainter.h"
#include "Feel/PaintedArt.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <vector>

namespace Casino::Games::Cards::Dress {

using Client::Feel::DepthMesh;
using Client::Feel::GlossBand;
using Client::Feel::GlossCorners;
using Client::Feel::GlossEdge;
using Client::Feel::GlossPainter;
using Platform::Ui::Element;
using Platform::Ui::Rect;

namespace {

constexpr float kMinBoxPx = 1.0f;
// Names the band flag at its uses: the sheen and shade fade out, and the negated form marks the
// two solid lines.
constexpr bool kFades = true;

} // namespace

ControlGlossElement::ControlGlossElement()
{
    AddClass(kBaseClass);
    Platform::Ui::PaintedElement::FillParent(Style());
    Style().SetOverflow(Platform::Ui::Overflow::Hidden);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<ControlGlossElement> ControlGlossElement::In(Element* host, bool soft)
{
    if (host == nullptr) return nullptr;
    if (auto* existing = host->ChildOfExactType<ControlGlossElement>()) {
        existing->EnableClass(kSoftClass, soft);
        // The exact-type lookup makes this cast valid, and Self returns shared ownership in place
        // of the raw pointer.
        return std::static_pointer_cast<ControlGlossElement>(existing->Self());
    }
    auto gloss = std::make_shared<ControlGlossElement>();
    // The class is set before attaching, so the gloss joins the tree already in its soft form.
    if (soft) gloss->AddClass(kSoftClass);
    gloss->Attach(*host);
    return gloss;
}

void ControlGlossElement::All(Element* root, std::string_view className, bool soft)
{
    if (root == nullptr || className.empty()) return;
    // Collected first: each gloss joins the tree being walked.
    const std::vector<Element*> hosts = root->QueryByClass(className);
    for (Element* host : hosts)
        (void)In(host, soft);
}

void ControlGlossElement::Attach(Element& host)
{
    _overlay.Attach(*this, host, [this] { MarkDirtyRepaint(); });
}

void ControlGlossElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    // Written as negated comparisons so that a NaN size is rejected along with one of 1 px or
    // less.
    if (!(box.Width > kMinBoxPx) || !(box.Height > kMinBoxPx)) return;
    const auto style = Resolved();
    const float line = Client::Feel::ArtLength(*this, "--gloss-line-width");
    // In a box 40 high the sheen reaches 20.8 down and the shade 13.6 up. Together they take 0.86
    // of the height, so the two fades never meet.
    const GlossBand bands[] = {
        {GlossEdge::Top, SheenDepth * box.Height, style.Color(), kFades},
        {GlossEdge::Bottom, ShadeDepth * box.Height, style.BackgroundTintColor(), kFades},
        {GlossEdge::Top, line, style.BorderTopColor(), !kFades},
        {GlossEdge::Bottom, line, style.BorderBottomColor(), !kFades},
    };
    GlossPainter::Paint(
        context, {box, GlossPainter::RadiiOf(style), GlossCorners::ClipTogether, DepthMesh::EmptyAlpha},
        bands);
}

} // namespace Casino::Games::Cards::Dress
