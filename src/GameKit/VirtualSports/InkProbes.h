#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
} // namespace Platform::Ui

namespace Casino::Games::VirtualSports {

// The hidden children an art element reads its palette from: one probe per name, classed
// "<base>" and "<base>--<name>", appended to the host in the order given, hidden and taking no
// pointer input, so the style sheets theme the art by giving each probe a text colour. A probe
// whose style resolves anew asks for a repaint (a sheet may colour only the probes).
class InkProbes
{
public:
    // onRestyled runs when a probe's style changes in a way that shows; none repaints the host.
    // The host owns the probes, so the callbacks never outlive it.
    InkProbes(Platform::Ui::Element& host, std::string_view base, std::span<const std::string_view> names,
              std::function<void()> onRestyled = {});
    InkProbes(const InkProbes&) = delete;
    InkProbes& operator=(const InkProbes&) = delete;

    [[nodiscard]] std::size_t Count() const { return _probes.size(); }
    // The probe at that index, in the order of the names; null outside.
    [[nodiscard]] Platform::Ui::Element* Probe(std::size_t index) const;
    // Every probe's resolved text colour, in the order of the names: read once per paint. A
    // colour whose alpha is 0 switches its layer off (SportArt::Shows).
    [[nodiscard]] std::vector<Platform::Ui::Color> Read() const;

private:
    std::vector<std::shared_ptr<Platform::Ui::Element>> _probes;
};

} // namespace Casino::Games::VirtualSports
