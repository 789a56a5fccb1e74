/*
 * Mounts a glossy overlay on shared controls and keeps it seated, rounded and clipped to its host.
 * Adopt walks a tree through Visit, which gives qualifying controls a gloss and marks them with
 * GlossedClass; AdoptWhenReady repeats the walk on layout changes until it goes quiet. A gloss
 * refers to its host weakly, while the host's child list holds the gloss. Attach registers a
 * layout handler on the host that copies the corner radii and requests a repaint, and PaintGloss
 * draws the bands from the gloss's own style. A gloss must already be owned by a shared_ptr when
 * Attach runs.
 */
#include "Feel/Dress/ControlGloss.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Depth/ElevationLayer.h"
#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ScrimBlur.h"
#include "Feel/Dress/GameRibbon.h"
#include "Feel/Dress/GlossPainter.h"
#include "Feel/Dress/StageFrame.h"
#include "Feel/Dress/TextElements.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <vector>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;
using Platform::Ui::GeometryChangedEvent;
using Platform::Ui::Rect;

constexpr std::string_view kGlossFragment = "gloss";
// The shade gives way to the sheen on a low control.
constexpr bool kShadeClearsSheen = true;

// The art layers a walk never dresses, nor anything under them.
bool IsPaintedLayer(const Element& e)
{
    // Compares the exact dynamic type, so a class derived from one of these layers would still be
    // walked.
    const std::type_info& t = typeid(e);
    return t == typeid(ControlGloss) || t == typeid(GradientFill) || t == typeid(GlowLayer) ||
           t == typeid(ElevationLayer) || t == typeid(ScrimBlur) || t == typeid(StageFrame) ||
           t == typeid(GameRibbon);
}

template <std::size_t N> bool HasAny(const Element& e, const std::array<std::string_view, N>& classes)
{
    return std::any_of(classes.begin(), classes.end(), [&](std::string_view c) { return e.HasClass(c); });
}

bool HasGlossChild(const Element& e)
{
    // Matches the fragment anywhere in a direct child's class name, so a gloss placed by other
    // means also counts if its class contains it.
    for (const auto& child : e.Children())
        for (const std::string& c : child->Classes())
            if (c.find(kGlossFragment) != std::string::npos) return true;
    return false;
}

int Visit(Element& e)
{
    if (IsPaintedLayer(e)) return 0;
    int mounted = 0;
    if (e.HasClass(ControlGloss::GlossedClass)) {
        // Gradient layers may have joined the host since the last walk, so the gloss is seated
        // again; this does not count as a mount.
        if (auto* gloss = e.ChildOfExactType<ControlGloss>()) gloss->TakeSeat();
    } else {
        const bool cta = HasAny(e, ControlGloss::CtaClasses);
        if (cta || HasAny(e, ControlGloss::ControlClasses)) {
            const std::string* text = TextElements::TextOf(e);
            const bool carriesText = text && !text->empty();
            // A control that carries its own non-empty text is left alone, and so is one that
            // already has a gloss child.
            if (!carriesText && !HasGlossChild(e)) {
                e.AddClass(ControlGloss::GlossedClass);
                (void)ControlGloss::In(&e, cta);
                ++mounted;
            }
        }
    }
    // Holds its own references, so the recursion does not depend on the live child list. A gloss
    // just mounted is in the copy too, and IsPaintedLayer turns it away.
    const std::vector<std::shared_ptr<Element>> children(e.Children().begin(), e.Children().end());
    for (const auto& child : children)
        mounted += Visit(*child);
    return mounted;
}

} // namespace

ControlGloss::ControlGloss(bool cta) : _cta(cta)
{
    AddClass(BaseClass);
    AddClass(cta ? CtaClass : ControlClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::FillParent(Style());
    Style().SetOverflow(Platform::Ui::Overflow::Hidden);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { PaintGloss(context); });
}

ControlGloss::~ControlGloss()
{
    if (auto host = _host.lock()) host->UnregisterCallback(_hostLayoutHandler);
}

std::shared_ptr<ControlGloss> ControlGloss::In(Element* host, bool cta)
{
    if (!host) return nullptr;
    auto gloss = std::make_shared<ControlGloss>(cta);
    gloss->Attach(*host);
    return gloss;
}

int ControlGloss::Adopt(Element* root)
{
    return root ? Visit(*root) : 0;
}

void ControlGloss::AdoptWhenReady(Element* root, int quietPasses)
{
    if (!root) return;
    struct Watch
    {
        int Quiet = 0;
        Platform::Ui::CallbackId Handler = 0;
    };
    // The handler needs its own id to unregister, but the id exists only once RegisterCallback
    // returns, so both sides share this record.
    auto watch = std::make_shared<Watch>();
    // The handler lives on root, so root outlives every call of it.
    watch->Handler =
        root->RegisterCallback<GeometryChangedEvent>([root, watch, quietPasses](GeometryChangedEvent&) {
            // Only consecutive empty walks count: with quietPasses 3, walks mounting 2, 0, 0, 1,
            // 0, 0, 0 end the watch at the seventh.
            if (Adopt(root) == 0)
                ++watch->Quiet;
            else
                watch->Quiet = 0;
            if (watch->Quiet >= quietPasses) root->UnregisterCallback(watch->Handler);
        });
}

void ControlGloss::Attach(Element& host)
{
    if (_host.lock().get() == &host) return;
    Detach();
    _host = host.weak_from_this();
    // The host's handler holds the gloss weakly, so the registration alone cannot keep a removed
    // gloss alive.
    std::weak_ptr<Element> self = weak_from_this();
    _hostLayoutHandler = host.RegisterCallback<GeometryChangedEvent>([self](GeometryChangedEvent&) {
        if (auto alive = self.lock()) {
            auto& gloss = static_cast<ControlGloss&>(*alive);
            gloss.CopyCorners();
            gloss.MarkDirtyRepaint();
        }
    });
    TakeSeat();
    CopyCorners();
}

// The handler id belongs to the old host, so it is unregistered there before the host is
// forgotten.
void ControlGloss::Detach()
{
    if (auto old = _host.lock()) old->UnregisterCallback(_hostLayoutHandler);
    _host.reset();
    _hostLayoutHandler = 0;
    RemoveFromHierarchy();
}

void ControlGloss::TakeSeat()
{
    auto host = _host.lock();
    if (!host) return;
    auto self = Self(); // keeps the gloss alive while it is out of the tree
    if (Parent() == host.get()) host->Remove(*this);
    std::size_t seat = 0;
    const auto children = host->Children();
    const auto isFill = [](const Element& child) { return typeid(child) == typeid(GradientFill); };
    // Counted after the gloss has left the list, so its old place cannot shift the result: two
    // GradientFill children followed by a label give seat 2. A GradientFill after another kind of
    // child is not skipped.
    while (seat < children.size() && isFill(*children[seat]))
        ++seat;
    host->Insert(seat, self);
}

void ControlGloss::CopyCorners()
{
    if (auto host = _host.lock()) Platform::Ui::PaintedElement::CopyCorners(*host, *this);
}

void ControlGloss::PaintGloss(Platform::Ui::MeshGenerationContext& context)
{
    const auto style = Resolved();
    float w = style.Width(), h = style.Height();
    // Layout never makes a box smaller than its padding, and the gloss's paddings are band
    // heights, so on a small host its box can outgrow the host: paint only over the host.
    if (const auto host = _host.lock(); host && Parent() == host.get()) {
        // With a host padding box 40 by 12 and a gloss box 40 by 18, the bands are laid out over
        // 40 by 12.
        const Rect cover = host->PaddingRect();
        w = std::min(w, cover.Width);
        h = std::min(h, cover.Height);
    }
    if (!(w > 0) || !(h > 0)) return;
    const auto bands = GlossPainter::PaddedBands(style, h, kShadeClearsSheen);
    GlossPainter::Paint(
        context,
        {Rect{0, 0, w, h}, GlossPainter::RadiiOf(style), GlossCorners::CutEachBand, DepthMesh::EmptyAlpha},
        bands);
}

} // namespace Casino::Client::Feel
