/*
 * Measures style tokens by adding a probe element per token to the host and reading back its
 * resolved width, with a map reusing probes between calls.
 */
#include "GameArt/Table/StyleMetrics.h"

#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Tree/Element.h"

#include <cmath>

namespace Casino::Games::Table {

StyleMetrics::StyleMetrics(Platform::Ui::Element* host)
{
    if (host == nullptr) throw Platform::ArgumentNullException("host");
    _host = host->weak_from_this();
}

float StyleMetrics::Px(std::string_view token)
{
    auto found = _probes.find(token);
    if (found == _probes.end()) {
        const auto host = _host.lock();
        if (!host) return 0;
        auto probe = std::make_shared<Platform::Ui::Element>();
        probe->AddClass(kProbeClass);
        probe->AddClass(std::string(kProbeModifierPrefix) + std::string(token));
        probe->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // The probe joins the host's tree so that the style sheets can apply to it; the map keeps
        // a second reference for later reads.
        host->Add(probe);
        found = _probes.emplace(std::string(token), std::move(probe)).first;
    }
    const float width = found->second->Resolved().Width();
    return std::isfinite(width) && width >= 0 ? width : 0;
}

} // namespace Casino::Games::Table
