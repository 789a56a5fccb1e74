#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::Table {

// Pixel sizes that the style sheets define for tokens ("space-3", "pcard-lg-height"): each token
// gets one hidden probe under the host, classed "metric" and "metric--<token>", whose resolved
// width is the size. Probes are made on first use and never removed. UI thread only.
class StyleMetrics
{
public:
    // Throws Platform::ArgumentNullException naming "host" for a null host.
    explicit StyleMetrics(Platform::Ui::Element* host);

    // The probe's resolved width; 0 before layout, when no sheet sizes it, or when the host is gone.
    [[nodiscard]] float Px(std::string_view token);

    static constexpr std::string_view kProbeClass = "metric";
    static constexpr std::string_view kProbeModifierPrefix = "metric--";

private:
    std::weak_ptr<Platform::Ui::Element> _host;
    std::map<std::string, std::shared_ptr<Platform::Ui::Element>, std::less<>> _probes;
};

} // namespace Casino::Games::Table
