/*
 * Walks an element tree and mounts depth layers according to the style classes it finds. Adopt
 * resets a shared counter, Visit recurses, and Decorate picks the layers, which the public
 * mounting methods also add on direct request. Marker classes left on the hosts make repeated
 * walks cheap and idempotent, so AdoptWhenReady can walk again on each layout change and use the
 * counter to tell when the tree has settled.
 */
#include "Feel/Depth/ScreenDepth.h"

#include "Feel/Depth/BackdropLayer.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <vector>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;

constexpr int kGlowLookBack = 3; // siblings searched before a host for its glow

template <std::size_t N> bool HasAny(const Element& e, const std::array<std::string_view, N>& classes)
{
    return std::any_of(classes.begin(), classes.end(), [&](std::string_view c) { return e.HasClass(c); });
}

// A class carries a suffix only when it has more before it: "__panel" alone is no panel.
template <std::size_t N> bool HasSuffix(const Element& e, const std::array<std::string_view, N>& suffixes)
{
    for (const std::string& c : e.Classes())
        for (const std::string_view s : suffixes)
            if (c.size() > s.size() && std::string_view(c).ends_with(s)) return true;
    return false;
}

} // namespace

bool ScreenDepth::DrawsOwnText(const Element& element)
{
    if (const auto* label = dynamic_cast<const Platform::Ui::Label*>(&element)) return !label->Text().empty();
    if (const auto* button = dynamic_cast<const Platform::Ui::Button*>(&element))
        return !button->Text().empty();
    return false;
}

// Mounted layers are elements of the same tree, so later walks meet them; this test keeps them
// from being decorated in turn.
bool ScreenDepth::IsExcluded(const Element& element)
{
    if (dynamic_cast<const GradientFill*>(&element) || dynamic_cast<const ScrimBlur*>(&element) ||
        dynamic_cast<const BackdropLayer*>(&element))
        return true;
    return HasAny(element, Excluded) || HasSuffix(element, ExcludedSuffixes);
}

// With quietPasses 3, walks that mount 2, 0, 0, 1, 0, 0, 0 layers end after the seventh, since the
// fourth resets the count. The state is shared with the callback because it needs its own id,
// known only once registration returns.
void ScreenDepth::AdoptWhenReady(Element* root, int quietPasses)
{
    if (!root) return;
    struct Listener
    {
        int Quiet = 0;
        Platform::Ui::CallbackId Id = 0;
    };
    auto listener = std::make_shared<Listener>();
    listener->Id =
        root->RegisterCallback<Platform::Ui::GeometryChangedEvent>([root, listener, quietPasses](auto&) {
            listener->Quiet = Adopt(root) == 0 ? listener->Quiet + 1 : 0;
            if (listener->Quiet >= quietPasses) root->UnregisterCallback(listener->Id);
        });
}

int ScreenDepth::Adopt(Element* root)
{
    if (!root) return 0;
    // Direct calls to the mounting methods also raise this static counter, so each walk must start
    // from zero.
    _mounted = 0;
    Visit(root);
    return _mounted;
}

void ScreenDepth::Visit(Element* element)
{
    // This class cuts off the whole subtree, whereas an excluded element still has its children
    // visited.
    if (!element || element->HasClass(SkipTreeClass)) return;
    const auto keep = element->weak_from_this().lock(); // held while its children are visited
    if (!IsExcluded(*element)) Decorate(*element);
    // Decorating a child can insert layers beside it, so the loop runs over an owning copy, not
    // the live child list.
    const std::vector<std::shared_ptr<Element>> children(element->Children().begin(),
                                                         element->Children().end());
    for (const auto& child : children)
        Visit(child.get());
}

// Picks at most one shadow, one gradient and one glow, each from its own chain where the first
// match wins. Order matters: "modal__panel" and "sheet__panel" also end in the card suffix
// "__panel", so modals and sheets are tested before cards. A "betslip" gets a sheet shadow and a
// vertical surface gradient.
void ScreenDepth::Decorate(Element& e)
{
    if (HasAny(e, ModalClasses))
        Modal(&e);
    else if (HasAny(e, SheetClasses) || HasSuffix(e, SheetSuffixes))
        Sheet(&e);
    else if (HasAny(e, CardClasses) || HasSuffix(e, CardSuffixes))
        Card(&e);

    if (HasAny(e, FeltClasses))
        Felt(&e);
    else if (HasAny(e, AccentGradClasses))
        AccentFace(&e);
    else if (HasAny(e, SurfaceGradClasses))
        Surface(&e, GradientShape::Vertical);

    if (HasAny(e, AccentGlowClasses)) {
        Cta(&e);
        // Runs on every walk, even when Cta finds the glow already there, so the halo follows the
        // host's enabled state as of the latest walk.
        if (GlowLayer* glow = GlowOf(&e)) glow->SetHidden(!e.EnabledSelf());
    } else if (HasAny(e, GoldGlowClasses)) {
        Money(&e);
    }

    // Scrim neither marks nor counts, so both happen here. The marker is the gradients' own: a
    // host given a gradient above gets no scrim.
    if (e.HasClass(ScrimClass) && !e.HasClass(GradMarker)) {
        e.AddClass(GradMarker);
        ++_mounted;
        Element* panel = e.Parent() ? e.Parent()->Q<Element>({}, PanelClass) : nullptr;
        Scrim(&e, panel);
    }
}

// The marker doesn't record the level, so the first shadow stays: calling Modal on a host that
// already had Card changes nothing.
void ScreenDepth::Elevate(Element* host, Elevation level)
{
    if (!host || host->HasClass(ElevMarker)) return;
    host->AddClass(ElevMarker);
    ElevationLayer::For(host, level);
    ++_mounted;
}

void ScreenDepth::Card(Element* host)
{
    Elevate(host, Elevation::Card);
}

void ScreenDepth::Sheet(Element* host)
{
    Elevate(host, Elevation::Sheet);
}

void ScreenDepth::Modal(Element* host)
{
    Elevate(host, Elevation::Modal);
}

void ScreenDepth::Glow(Element* host, GlowHue hue, GlowReach reach)
{
    if (!host || host->HasClass(GlowMarker)) return;
    host->AddClass(GlowMarker);
    GlowLayer::For(host, hue, reach);
    ++_mounted;
}

// Call-to-action faces are polished gold (the accent ramp), so their halo is warm gold too: the
// blue accent hue read as a cold ring around a gold button.
void ScreenDepth::Cta(Element* host)
{
    Glow(host, GlowHue::Gold, GlowReach::Medium);
}

void ScreenDepth::Money(Element* host)
{
    Glow(host, GlowHue::Gold, GlowReach::Small);
}

// A host refused for its text is left unmarked, so it can still get the gradient on a later walk
// once its text is empty.
void ScreenDepth::Surface(Element* host, GradientShape shape)
{
    if (!host || host->HasClass(GradMarker) || DrawsOwnText(*host)) return;
    host->AddClass(GradMarker);
    GradientFill::In(host, GradientRamp::Surface, shape);
    ++_mounted;
}

void ScreenDepth::Backdrop(Element* root)
{
    Surface(root, GradientShape::Radial);
}

void ScreenDepth::Felt(Element* host)
{
    if (!host || host->HasClass(GradMarker) || DrawsOwnText(*host)) return;
    host->AddClass(GradMarker);
    GradientFill::In(host, GradientRamp::Surface, GradientShape::Radial)->AddClass(FeltGradClass);
    ++_mounted;
}

void ScreenDepth::AccentFace(Element* host)
{
    if (!host || host->HasClass(GradMarker)) return;
    // The gradient marker stays unset here. Decorate may then call Cta again for the same button,
    // but the glow marker makes that a no-op, so one glow is mounted and counted.
    if (DrawsOwnText(*host)) {
        Cta(host);
        return;
    }
    host->AddClass(GradMarker);
    GradientFill::In(host, GradientRamp::Accent, GradientShape::Vertical);
    ++_mounted;
}

GlowLayer* ScreenDepth::GlowOf(Element* host)
{
    if (!host || !host->Parent()) return nullptr;
    Element* parent = host->Parent();
    const int index = parent->IndexOf(*host);
    // For a host at index 5 this looks at 4, 3 and 2; at index 1 only at 0.
    for (int i = index - 1; i >= 0 && i >= index - kGlowLookBack; --i)
        if (auto* glow = dynamic_cast<GlowLayer*>(parent->ChildAt(static_cast<std::size_t>(i)))) return glow;
    return nullptr;
}

void ScreenDepth::Lit(Element* host, bool on)
{
    if (GlowLayer* glow = GlowOf(host)) glow->SetLit(on);
}

// Reusing the existing scrim keeps a layer from being darkened twice. Omitting panel on such a
// call clears the panel it was lifting.
std::shared_ptr<ScrimBlur> ScreenDepth::Scrim(Element* layer, Element* panel)
{
    if (!layer) return nullptr;
    if (auto* existing = layer->ChildOfExactType<ScrimBlur>()) {
        existing->SetPanel(panel);
        return std::static_pointer_cast<ScrimBlur>(existing->shared_from_this());
    }
    return ScrimBlur::Under(layer, panel);
}

} // namespace Casino::Client::Feel
