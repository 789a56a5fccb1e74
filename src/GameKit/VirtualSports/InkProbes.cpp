/*
 * Creates one hidden child element per name under a host and reads their resolved text colours
 * back as a palette. The constructor classes, hides and hooks each probe, then stores it both in
 * the host and in _probes. A later style change on a probe runs one shared callback, after which a
 * paint can collect the new colours through Read.
 */
#include "GameKit/VirtualSports/InkProbes.h"

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::VirtualSports {

namespace {
constexpr std::string_view kModifier = "--";
} // namespace

InkProbes::InkProbes(Platform::Ui::Element& host, std::string_view base,
                     std::span<const std::string_view> names, std::function<void()> onRestyled)
{
    // Captured as a plain pointer: the host holds the probes and so their callbacks, and an owning
    // pointer back would form a cycle.
    Platform::Ui::Element* owner = &host;
    auto restyled =
        onRestyled ? std::move(onRestyled) : std::function<void()>([owner] { owner->MarkDirtyRepaint(); });
    _probes.reserve(names.size());
    for (const std::string_view name : names) {
        auto probe = std::make_shared<Platform::Ui::Element>();
        probe->AddClass(base);
        probe->AddClass(std::string(base) + std::string(kModifier) + std::string(name));
        probe->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // Hidden whatever the sheets say: a probe is read, never laid out.
        probe->Style().SetDisplay(Platform::Ui::Display::None);
        probe->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
            [restyled](Platform::Ui::CustomStyleResolvedEvent& e) {
                // A change of transform alone cannot alter a text colour, so it asks for no
                // repaint.
                if (!e.TransformOnly()) restyled();
            });
        // Add has to come before the move below, which leaves probe empty.
        host.Add(probe);
        _probes.push_back(std::move(probe));
    }
}

Platform::Ui::Element* InkProbes::Probe(std::size_t index) const
{
    return index < _probes.size() ? _probes[index].get() : nullptr;
}

std::vector<Platform::Ui::Color> InkProbes::Read() const
{
    std::vector<Platform::Ui::Color> inks;
    inks.reserve(_probes.size());
    for (const auto& probe : _probes)
        inks.push_back(probe->Resolved().Color());
    return inks;
}

} // namespace Casino::Games::VirtualSports
