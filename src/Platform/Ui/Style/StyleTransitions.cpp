#include "Platform/Ui/Style/StyleTransitions.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleBounds.h"
#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleProperties.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Platform::Ui {

namespace {

using detail::RunningTransition;
using detail::StyleData;

struct Registration
{
    std::weak_ptr<Element> Target;
    // The root of the tree it last animated in, compared only: leaving that tree ends its transitions.
    const Element* Root = nullptr;
    std::weak_ptr<const Element> RootAlive;
    bool RootTracked = false; // false for a root not owned by a shared_ptr
};

// Elements with running transitions, so stepping them never walks the tree. UI thread only.
std::vector<Registration>& Registry()
{
    static std::vector<Registration> registry;
    return registry;
}

// A slow fade or recolour of a small element (a status dot, a loading bar) changes too little
// from one 60 Hz frame to the next to be seen: such transitions are stepped at a quarter of that
// rate, and only those that take at least nine such steps (a quicker fade would show them).
constexpr float kGentleMinDurationMs = 600.0f;

bool IsGentle(const Element& element, const RunningTransition& t, float smallArea)
{
    switch (t.Id) {
    case PropertyId::Opacity:
    case PropertyId::Color:
    case PropertyId::BackgroundColor:
    case PropertyId::BackgroundTintColor:
        break;
    default:
        return false; // a move, a resize or a transform shows every frame
    }
    const Rect box = element.Layout();
    return t.DurationMs >= kGentleMinDurationMs && box.Width * box.Height <= smallArea;
}

struct Timing
{
    float DurationMs;
    float DelayMs;
    Easing Curve;
};

// The transition parameters covering id in the new style; the lists repeat cyclically and the
// last name that covers the property wins, as in CSS.
std::optional<Timing> TimingFor(const ComputedStyle& style, PropertyId id)
{
    const auto& names = style.TransitionProperty;
    const auto& durations = style.TransitionDuration;
    if (durations.empty()) return std::nullopt;
    const std::size_t count = names.empty() ? 1 : names.size();
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < count; ++i)
        if (names.empty() || StyleProperties::TransitionNameCovers(names[i], id)) found = i;
    if (!found) return std::nullopt;
    const std::size_t i = *found;
    Timing t{durations[i % durations.size()], 0, Easing{}};
    if (!style.TransitionDelay.empty()) t.DelayMs = style.TransitionDelay[i % style.TransitionDelay.size()];
    if (!style.TransitionTimingFunction.empty())
        t.Curve = style.TransitionTimingFunction[i % style.TransitionTimingFunction.size()];
    if (!(t.DurationMs > 0)) return std::nullopt;
    return t;
}

bool HasAnyDuration(const ComputedStyle& style)
{
    return std::any_of(style.TransitionDuration.begin(), style.TransitionDuration.end(),
                       [](float d) { return d > 0; });
}

// The value at nowMs and whether the transition has finished.
std::pair<StyleValue, bool> ValueAt(const RunningTransition& t, int64_t nowMs)
{
    const float elapsed = static_cast<float>(nowMs - t.StartMs) - t.DelayMs;
    if (elapsed >= t.DurationMs) return {t.To, true};
    if (elapsed <= 0) return {t.From, false};
    const float progress = t.Curve.Evaluate(elapsed / t.DurationMs);
    auto value = StyleProperties::Interpolate(t.From, t.To, progress);
    return {value ? *value : t.To, !value};
}

// Steps a fade that runs alone on its element (a pulsing dot, a placeholder's shimmer) as such, so
// that its panel learns nothing else of the element changed; false, with nothing done, for any other.
bool StepLoneFade(Element& element, StyleData& data, int64_t nowMs)
{
    if (data.Transitions.size() != 1 || data.Transitions.front().Id != PropertyId::Opacity) return false;
    const auto [value, done] = ValueAt(data.Transitions.front(), nowMs);
    const float* opacity = std::get_if<float>(&value);
    if (opacity == nullptr) return false;
    element.StepOpacity(*opacity);
    if (done) data.Transitions.clear();
    return true;
}

// Whether the element is the root or lies below it. Every panel steps the whole registry, so a
// panel's root answers from the element's panel (set by every attach and detach) rather than
// walking up from each element.
bool InTree(const Element& root, const Element& element)
{
    if (&element == &root) return true;
    if (Panel* panel = root.GetPanel(); panel != nullptr && &panel->Root() == &root)
        return element.GetPanel() == panel;
    return root.IsAncestorOf(element);
}

// Registered under the top of the element's tree (the panel's root when attached), so the
// panel's update steps it whichever subtree was resolved.
void Register(Element& element, StyleData& data)
{
    if (data.Registered) return;
    const Element* root = &element;
    while (root->Parent())
        root = root->Parent();
    std::weak_ptr<Element> self = element.weak_from_this();
    if (self.expired()) return; // not shared-owned: nothing could keep the registry entry safe
    std::weak_ptr<const Element> rootAlive = root->weak_from_this();
    const bool tracked = !rootAlive.expired();
    Registry().push_back({std::move(self), root, std::move(rootAlive), tracked});
    data.Registered = true;
}

// Writes every running transition's end value; the element stops animating.
void SnapToEnd(Element& element, StyleData& data)
{
    bool layout = false;
    for (const RunningTransition& t : data.Transitions) {
        const PropertyInfo& info = StyleProperties::Info(t.Id);
        info.Write(element.MutableComputed(), t.To);
        layout = layout || info.AffectsLayout;
    }
    data.Transitions.clear();
    data.Registered = false;
    element.MarkDirtyRepaint();
    if (layout) element.MarkLayoutDirty();
}

} // namespace

void StyleTransitions::Update(Element& element, StyleData& data, const ComputedStyle& current,
                              ComputedStyle& next, int64_t nowMs)
{
    if (!data.Resolved) {
        data.Transitions.clear(); // the first resolution takes its values as they are
        return;
    }
    if (data.Transitions.empty() && !HasAnyDuration(next)) return;
    for (const PropertyInfo* animatable : StyleProperties::Animatable()) {
        const PropertyInfo& info = *animatable;
        auto running = std::find_if(data.Transitions.begin(), data.Transitions.end(),
                                    [&](const RunningTransition& t) { return t.Id == info.Id; });
        const bool isRunning = running != data.Transitions.end();
        if (!isRunning && info.Equal(current, next)) continue; // the common case, without copies
        StyleValue shown = info.Read(current);
        StyleValue target = info.Read(next);
        const StyleValue& previousTarget = isRunning ? running->To : shown;
        if (target == previousTarget) {
            if (isRunning) info.Write(next, shown); // keeps running towards the same end
            continue;
        }
        const auto timing = TimingFor(next, info.Id);
        if (!timing || shown == target || !StyleProperties::Interpolate(shown, target, 0)) {
            if (isRunning) data.Transitions.erase(running); // snaps to the new value
            continue;
        }
        RunningTransition t{info.Id,      shown, target, nowMs, timing->DelayMs, timing->DurationMs,
                            timing->Curve};
        info.Write(next, ValueAt(t, nowMs).first);
        StyleBounds::Clamp(next, info.Id); // an easing that overshoots leaves the range silently
        if (isRunning)
            *running = std::move(t);
        else
            data.Transitions.push_back(std::move(t));
    }
    if (!data.Transitions.empty()) Register(element, data);
}

const ComputedStyle& StyleTransitions::Target(const Element& element, ComputedStyle& scratch)
{
    const StyleData* data = element.StyleState.get();
    if (!data || data->Transitions.empty()) return element.Computed();
    scratch = element.Computed();
    for (const RunningTransition& t : data->Transitions)
        StyleProperties::Info(t.Id).Write(scratch, t.To);
    return scratch;
}

bool StyleTransitions::Advance(Element& root, int64_t nowMs, bool* allGentle, float smallArea)
{
    auto& registry = Registry();
    bool anyRunning = false;
    bool gentle = true;
    // Index-based: a repaint or layout mark never touches the registry, but keep it robust.
    for (std::size_t i = 0; i < registry.size();) {
        const std::shared_ptr<Element> element = registry[i].Target.lock();
        StyleData* data = element ? element->StyleState.get() : nullptr;
        if (!data || data->Transitions.empty()) {
            if (data) data->Registered = false;
            registry.erase(registry.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Registration& entry = registry[i];
        const bool inTree = InTree(root, *element);
        const bool rootGone = entry.RootTracked && entry.RootAlive.expired();
        if (!inTree && (entry.Root == &root || rootGone)) {
            SnapToEnd(*element, *data); // left the tree it animated in
            registry.erase(registry.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!inTree) {
            ++i; // another tree's; advanced with it
            continue;
        }
        if (entry.Root != &root) {
            // Its tree was moved under this root (a subtree built apart, then attached).
            entry.Root = &root;
            entry.RootAlive = root.weak_from_this();
            entry.RootTracked = !entry.RootAlive.expired();
        }
        if (!StepLoneFade(*element, *data, nowMs)) {
            bool changed = false, layout = false;
            ComputedStyle& shown = element->MutableComputed();
            std::erase_if(data->Transitions, [&](const RunningTransition& t) {
                const PropertyInfo& info = StyleProperties::Info(t.Id);
                auto [value, done] = ValueAt(t, nowMs);
                const StyleValue before = info.Read(shown);
                info.Write(shown, value);
                StyleBounds::Clamp(shown, t.Id); // an easing that overshoots leaves the range silently
                if (!(info.Read(shown) == before) && !StyleProperties::IsTransform(t.Id)) {
                    changed = true;
                    layout = layout || info.AffectsLayout;
                }
                return done;
            });
            // A delay that has not run out yet repaints nothing, nor does a moving transform: the
            // renderer composes the cached raster through the new transform.
            if (changed) element->MarkDirtyRepaint();
            if (layout) element->MarkLayoutDirty();
        }
        if (data->Transitions.empty()) {
            data->Registered = false;
            registry.erase(registry.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        anyRunning = true;
        gentle = gentle &&
                 std::all_of(data->Transitions.begin(), data->Transitions.end(),
                             [&](const RunningTransition& t) { return IsGentle(*element, t, smallArea); });
        ++i;
    }
    if (allGentle) *allGentle = anyRunning && gentle;
    return anyRunning;
}

bool StyleTransitions::AnyRunning(const Element& root)
{
    return std::any_of(Registry().begin(), Registry().end(), [&](const Registration& entry) {
        const std::shared_ptr<Element> element = entry.Target.lock();
        const StyleData* data = element ? element->StyleState.get() : nullptr;
        return data && !data->Transitions.empty() && InTree(root, *element);
    });
}

bool StyleEngine::HasRunningTransitions(const Element& root)
{
    return StyleTransitions::AnyRunning(root);
}

bool StyleEngine::AdvanceTransitions(Element& root, int64_t nowMs, bool* allGentle, float smallArea)
{
    return StyleTransitions::Advance(root, nowMs, allGentle, smallArea);
}

} // namespace Platform::Ui
