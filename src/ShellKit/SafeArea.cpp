/*
 * Converts the device's safe rectangle into insets in UI units and keeps spacer elements as tall
 * as those insets. Mount creates a spacer at the last known height and registers it; each Measure
 * that gets usable sizes stores new insets and resizes the registered spacers. Apply is separate:
 * it writes given insets to the elements it is passed and touches no shared state. The insets and
 * the list live in one static State without a lock, so calls must stay on one thread.
 */
#include "ShellKit/SafeArea.h"

#include "Platform/Host/Device.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Casino::Shell {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Length;

struct Registration
{
    // Weak, so the list does not keep a removed spacer alive; a lock that fails marks the entry
    // for removal.
    std::weak_ptr<Element> Spacer;
    SafeEdge Edge = SafeEdge::Top;
};

struct State
{
    std::vector<Registration> Registrations;
    // All zero until a Measure succeeds, so spacers mounted before that start with no height.
    SafeAreaInsets Last;
};

State& Shared()
{
    static State state;
    return state;
}

bool PositiveNumber(float value)
{
    return std::isfinite(value) && value > 0;
}

float InsetOf(SafeEdge edge)
{
    return edge == SafeEdge::Top ? Shared().Last.Top : Shared().Last.Bottom;
}

void SetHeight(Element* element, float height)
{
    if (element != nullptr) element->Style().SetHeight(Length::Px(height));
}

void SetWidth(Element* element, float width)
{
    if (element != nullptr) element->Style().SetWidth(Length::Px(width));
}

// Last to first, so a registration can be dropped in place; a spacer that is gone or off screen
// leaves the list for good.
void ResizeRegistered()
{
    auto& list = Shared().Registrations;
    for (std::size_t i = list.size(); i-- > 0;) {
        const auto spacer = list[i].Spacer.lock();
        if (!spacer || !spacer->IsAttached()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        SetHeight(spacer.get(), InsetOf(list[i].Edge));
    }
}

} // namespace

SafeAreaInsets SafeArea::Measure(const Element* panelRoot)
{
    // 1. The screen in pixels.
    const auto screen = Platform::Host::Device::ScreenSize();
    // This early return and the next hand back zero insets but leave Last and the spacers as they
    // were, so a bad reading does not collapse the layout.
    if (!PositiveNumber(screen.X) || !PositiveNumber(screen.Y)) return {};
    // 2. The safe rectangle in pixels, y from the bottom edge.
    const auto safe = Platform::Host::Device::SafeArea();
    if (!PositiveNumber(safe.Width) || !PositiveNumber(safe.Height)) return {};
    // 3. UI units per pixel.
    float scale = 1.0f;
    if (panelRoot != nullptr) {
        const auto resolved = panelRoot->Resolved();
        // Width is preferred and height is the fallback; with neither usable, such as before the
        // first layout, the scale stays 1 and the insets are in pixels.
        if (const float width = resolved.Width(); PositiveNumber(width))
            scale = width / screen.X;
        else if (const float height = resolved.Height(); PositiveNumber(height))
            scale = height / screen.Y;
    }
    // 4. The insets, never negative.
    const auto clamp = [](float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; };
    SafeAreaInsets insets;
    // The safe rectangle's y runs upwards, so the top inset is what remains above it. With a 2000
    // pixel high screen, safe Y 60, height 1840 and scale 0.5, Top is 50 and Bottom is 30.
    insets.Top = clamp((screen.Y - (safe.Y + safe.Height)) * scale);
    insets.Bottom = clamp(safe.Y * scale);
    insets.Left = clamp(safe.X * scale);
    insets.Right = clamp((screen.X - (safe.X + safe.Width)) * scale);
    // 5. Keep them and follow them.
    Shared().Last = insets;
    // Must follow the store to Last, because the resize takes its heights from there.
    ResizeRegistered();
    return insets;
}

void SafeArea::Apply(const SafeAreaInsets& insets, Element* top, Element* bottom, Element* left,
                     Element* right, Element* toastTop)
{
    SetHeight(top, insets.Top);
    SetHeight(toastTop, insets.Top);
    SetHeight(bottom, insets.Bottom);
    SetWidth(left, insets.Left);
    SetWidth(right, insets.Right);
}

std::shared_ptr<Element> SafeArea::Mount(Element* parent, SafeEdge edge, int index)
{
    if (parent == nullptr) return nullptr;
    auto spacer = std::make_shared<Element>();
    spacer->SetName(std::string(edge == SafeEdge::Top ? kTopSpacerName : kBottomSpacerName));
    spacer->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    spacer->Style().SetFlexShrink(0.0f);
    SetHeight(spacer.get(), InsetOf(edge));
    // Add and Insert place children in the parent's content container, so its count decides.
    if (index < 0 || static_cast<std::size_t>(index) >= parent->ContentContainer()->ChildCount())
        parent->Add(spacer);
    else
        parent->Insert(static_cast<std::size_t>(index), spacer);
    // The parent should be attached by the next successful Measure; a spacer found detached then
    // is dropped from the list and keeps its present height even if attached later.
    Shared().Registrations.push_back({spacer, edge});
    return spacer;
}

SafeAreaInsets SafeArea::Last()
{
    return Shared().Last;
}

std::size_t SafeArea::RegisteredCount()
{
    return Shared().Registrations.size();
}

void SafeArea::ResetForTests()
{
    // Forgets the registrations and insets but leaves mounted spacers in their parents at their
    // current height.
    Shared() = State{};
}

} // namespace Casino::Shell
