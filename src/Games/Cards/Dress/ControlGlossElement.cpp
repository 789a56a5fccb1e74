/*
 * Paints a gloss over a host control: a sheen fading down from the top, a shade deepening towards
 * the bottom and a thin line along both edges. Hosts are found by class or given directly, and
 * each one keeps a single gloss that later calls reuse. Colours and line width are read from the
 * resolved style at every paint, so the style sheet decides which layers appear.
 */
#include "Games/Cards/Dress/ControlGlossElement.h"

#include "Client/Feel/Depth/DepthMesh.h"
#include "Games/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <vector>

namespace Casino::Games::Cards::Dress {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::Rect;

namespace {

constexpr float kMinBoxPx = 1.0f;
constexpr bool kVertical = true;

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
    // Makes repeated calls harmless: a host that already has a gloss gets no second one, and only
    // its soft class is switched on or off to match.
    if (auto* existing = host->ChildOfExactType<ControlGlossElement>()) {
        existing->EnableClass(kSoftClass, soft);
        return std::static_pointer_cast<ControlGlossElement>(existing->Self());
    }
    auto gloss = std::make_shared<ControlGlossElement>();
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
    // Written as a negated comparison so that a NaN size is turned away too.
    if (!(box.Width > kMinBoxPx) || !(box.Height > kMinBoxPx)) return;
    const auto style = Resolved();
    const Color sheen = style.Color();
    const Color shade = style.BackgroundTintColor();
    const Color topLine = style.BorderTopColor();
    const Color bottomLine = style.BorderBottomColor();
    if (DepthMesh::IsEmpty(sheen) && DepthMesh::IsEmpty(shade) && DepthMesh::IsEmpty(topLine) &&
        DepthMesh::IsEmpty(bottomLine))
        return;

    const float line = Table::TableArt::Finite(style.BorderBottomWidth());
    Table::HostOverlay::DrawClipped(context, box, [&](Platform::Ui::MeshGenerationContext& bands) {
        if (!DepthMesh::IsEmpty(sheen)) {
            // The ramp ends in the sheen's own colour at zero alpha, so only the opacity changes
            // on the way down, not the hue.
            const Rect band{box.X, box.Y, box.Width, SheenDepth * box.Height};
            DepthMesh::LinearRamp(bands, band, sheen, sheen.WithAlpha(0), kVertical);
        }
        if (!DepthMesh::IsEmpty(shade)) {
            // Measured up from the bottom edge: a share of a quarter on a 40 px box would give a
            // 10 px band starting 30 px down.
            const float depth = ShadeDepth * box.Height;
            const Rect band{box.X, box.Bottom() - depth, box.Width, depth};
            DepthMesh::LinearRamp(bands, band, shade.WithAlpha(0), shade, kVertical);
        }
        // Without a positive width both edge lines are left out, while the sheen and shade already
        // drawn stay.
        if (!(line > 0)) return;
        // The same colour at both ends makes the ramp a flat line. The lines come last, so they
        // lie over the bands.
        if (!DepthMesh::IsEmpty(topLine))
            DepthMesh::LinearRamp(bands, {box.X, box.Y, box.Width, line}, topLine, topLine, kVertical);
        if (!DepthMesh::IsEmpty(bottomLine))
            DepthMesh::LinearRamp(bands, {box.X, box.Bottom() - line, box.Width, line}, bottomLine,
                                  bottomLine, kVertical);
    });
}

} // namespace Casino::Games::Cards::Dress
