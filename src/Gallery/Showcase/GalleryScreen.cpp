/*
 * Dresses a showcase document with depth effects and placeholders once its elements have sizes.
 * OnEnable prepares the root and registers a layout callback; that callback removes itself and
 * runs BindSamples, which looks up the samples by name, attaches their effects and then sets the
 * flag that Bound reports. Without a root element nothing is registered and the flag stays false.
 */
#include "Gallery/Showcase/GalleryScreen.h"

#include "Feel/Depth/ElevationLayer.h"
#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ScrimBlur.h"
#include "Feel/Depth/Skeleton.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Events/Events.h"
#include "ShellKit/FocusVisible.h"

#include <memory>

namespace Casino::Gallery {

using namespace Client::Feel;
using Platform::Ui::Element;

void GalleryScreen::OnEnable()
{
    const auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    Element* root = view && view->Root() ? view->Root().get() : nullptr;
    if (root == nullptr) {
        Platform::Log::Error("[gallery] The showcase has no root element.");
        return;
    }
    root->AddClass(ThemeRootClass);
    Shell::FocusVisible::Install(root);
    // Bound once, on the first layout, when the samples have their sizes.
    auto id = std::make_shared<Platform::Ui::CallbackId>();
    *id = root->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _lifetime.Bind([this, id, root](Platform::Ui::GeometryChangedEvent& event) {
            // An event without a target leaves the callback registered, so a later layout can
            // still do the binding. The id sits behind a shared pointer because RegisterCallback
            // returns it only after the lambda has been made.
            if (event.Target() == nullptr) return;
            // Removed before binding, so layout changes caused by the new effects cannot bind the
            // samples a second time.
            root->UnregisterCallback(*id);
            BindSamples();
        }));
}

void GalleryScreen::BindSamples()
{
    const auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    Element* root = view && view->Root() ? view->Root().get() : nullptr;
    if (root == nullptr) return;
    auto named = [root](std::string_view name) { return root->Q<Element>(name); };
    (void)ElevationLayer::For(named("depth-elev-1"), Elevation::Card);
    (void)ElevationLayer::For(named("depth-elev-2"), Elevation::Sheet);
    (void)ElevationLayer::For(named("depth-elev-3"), Elevation::Modal);
    (void)GlowLayer::For(named("depth-glow-accent"), GlowHue::Accent, GlowReach::Medium);
    (void)GlowLayer::For(named("depth-glow-gold"), GlowHue::Gold, GlowReach::Small);
    // The result may be empty, so it is tested before the layer's state is changed; the other
    // samples keep the state they are created with.
    if (auto win = GlowLayer::For(named("depth-glow-win"), GlowHue::Win, GlowReach::Large)) win->SetLit(true);
    if (auto out = GlowLayer::For(named("depth-glow-out"), GlowHue::Accent, GlowReach::Medium))
        out->SetHidden(true);
    (void)GradientFill::In(named("depth-grad-surface"), GradientRamp::Surface, GradientShape::Vertical);
    (void)GradientFill::In(named("depth-grad-radial"), GradientRamp::Surface, GradientShape::Radial);
    (void)GradientFill::In(named("depth-grad-horizontal"), GradientRamp::Surface, GradientShape::Horizontal);
    (void)GradientFill::In(named("depth-grad-accent"), GradientRamp::Accent, GradientShape::Vertical);
    (void)ScrimBlur::Under(named("depth-scrim-stage"), named("depth-scrim-panel"));
    (void)Skeleton::Lines(named("skeleton-lines"), 4);
    (void)Skeleton::Rows(named("skeleton-rows"), 3);
    (void)Skeleton::Grid(named("skeleton-grid"), 4);
    // Set last, so Bound turns true only after all the samples have been through their calls.
    _bound = true;
}

} // namespace Casino::Gallery
