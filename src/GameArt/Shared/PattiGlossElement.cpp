#include "GameArt/Shared/PattiGlossElement.h"

#include "Feel/Dress/GlossPainter.h"
#include "Feel/Dress/TextElements.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"

namespace Casino::Games::Shared {

using Client::Feel::GlossCorners;
using Client::Feel::GlossPainter;
using Platform::Ui::Element;
using Platform::Ui::Rect;
using Table::TableArt;

namespace {

constexpr float kMinBoxPx = 1.0f;
// Each band stands on its own: a deep glow may run up under the sheen.
constexpr bool kShadeClearsSheen = false;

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
    if (host == nullptr || ShowsText(*host)) return nullptr;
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
        const Rect cover = host->PaddingRect();
        if (cover.Width < box.Width) box.Width = cover.Width;
        if (cover.Height < box.Height) box.Height = cover.Height;
    }
    if (!(box.Width > kMinBoxPx) || !(box.Height > kMinBoxPx)) return;
    const auto style = Resolved();
    const auto bands = GlossPainter::PaddedBands(style, box.Height, kShadeClearsSheen);
    GlossPainter::Paint(
        context, {box, GlossPainter::RadiiOf(style), GlossCorners::ClipTogether, TableArt::kInvisibleAlpha},
        bands);
}

} // namespace Casino::Games::Shared
