/*
 * Paints up to three horizontal bands over a host element: a sheen fading down from the top, a
 * glow fading up from the bottom and a solid strip along the top edge. In finds or makes the gloss
 * of one host and Attach ties it to that host; All repeats this for a list of names. Paint takes
 * the colours and the band depths from the resolved style, so the look is set by style rules and
 * not by arguments.
 */
#include "Games/Shared/PattiGlossElement.h"

#include "Client/Feel/Depth/DepthMesh.h"
#include "Client/Feel/Dress/TextElements.h"
#include "Games/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>

namespace Casino::Games::Shared {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::Rect;
using Table::TableArt;

namespace {

constexpr float kMinBoxPx = 1.0f;
constexpr bool kVertical = true;

// Empty text counts as no text, so a label that is blank at the time of the call can still get a
// gloss.
bool ShowsText(const Element& element)
{
    const std::string* text = Client::Feel::TextElements::TextOf(element);
    return text != nullptr && !text->empty();
}

} // namespace

PattiGlossElement::PattiGlossElement(bool cta)
{
    AddClass(kBaseClass);
    if (cta) AddClass(kCtaClass);
    Platform::Ui::PaintedElement::FillParent(Style());
    Style().SetOverflow(Platform::Ui::Overflow::Hidden);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<PattiGlossElement> PattiGlossElement::In(Element* host, bool cta)
{
    // A host that shows text is refused; callers must expect null here.
    if (host == nullptr || ShowsText(*host)) return nullptr;
    // A second call on the same host reuses its gloss and only switches the call-to-action class,
    // so bands never stack up.
    if (auto* existing = host->ChildOfExactType<PattiGlossElement>()) {
        existing->EnableClass(kCtaClass, cta);
        return std::static_pointer_cast<PattiGlossElement>(existing->Self());
    }
    auto gloss = std::make_shared<PattiGlossElement>(cta);
    gloss->Attach(*host);
    return gloss;
}

void PattiGlossElement::All(Element* root, bool cta, std::span<const std::string_view> names)
{
    if (root == nullptr) return;
    for (const std::string_view name : names) {
        // An empty name would match the first element of any name.
        if (name.empty()) continue;
        if (Element* host = root->Q<Element>(name)) (void)In(host, cta);
    }
}

void PattiGlossElement::Attach(Element& host)
{
    _host.Attach(*this, host, [this] { MarkDirtyRepaint(); });
}

void PattiGlossElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    Rect box = PaddingRect();
    // Paddings are the bands' depths, and layout never lets a box be smaller than its
    // paddings: deep bands would stretch the gloss past its host, so it keeps to the host's box.
    if (const Element* host = _host.Host()) {
        // Example: paddings of 30 above and 30 below force the gloss to 60 high; in a host 40 high
        // the box is cut back to 40.
        const Rect cover = host->PaddingRect();
        if (cover.Width < box.Width) box.Width = cover.Width;
        if (cover.Height < box.Height) box.Height = cover.Height;
    }
    const float w = box.Width, h = box.Height;
    // Written as negated comparisons so that a NaN size also returns. Past this point h is above
    // 1, which keeps the clamp range below valid.
    if (!(w > kMinBoxPx) || !(h > kMinBoxPx)) return;
    const auto style = Resolved();
    const auto depth = [h](float value) { return std::clamp(TableArt::Finite(value), 0.0f, h); };

    const Color sheen = style.Color();
    const float sheenDepth = depth(style.PaddingTop());
    const Color glow = style.BorderBottomColor();
    const float glowDepth = depth(style.PaddingBottom());
    const Color edge = style.BorderTopColor();
    const float edgeDepth = depth(style.PaddingLeft());
    Table::HostOverlay::DrawClipped(context, box, [&](Platform::Ui::MeshGenerationContext& bands) {
        if (TableArt::Visible(sheen) && sheenDepth > 0)
            DepthMesh::LinearRamp(bands, {box.X, box.Y, w, sheenDepth}, sheen, sheen.WithAlpha(0), kVertical);
        // The glow starts transparent and ends at the box's bottom: with a height of 40 and a
        // depth of 10 it covers 30 to 40.
        if (TableArt::Visible(glow) && glowDepth > 0)
            DepthMesh::LinearRamp(bands, {box.X, box.Bottom() - glowDepth, w, glowDepth}, glow.WithAlpha(0),
                                  glow, kVertical);
        // Both ends have the same colour, so this band is flat; drawn last, it lies over the
        // sheen.
        if (TableArt::Visible(edge) && edgeDepth > 0)
            DepthMesh::LinearRamp(bands, {box.X, box.Y, w, edgeDepth}, edge, edge, kVertical);
    });
}

} // namespace Casino::Games::Shared
