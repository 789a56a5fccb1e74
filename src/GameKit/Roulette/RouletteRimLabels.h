#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::Roulette {

// The ring of pocket labels over a wheel's pocket band: one label per pocket in wheel order,
// each centred on its pocket at 62 % of the way from the band's inner to its outer edge and
// turned to stand radially, re-placed whenever the ring or a label changes size. The ring is
// marked crowded while the labels stand taller than the arc one pocket gives them.
class RouletteRimLabels final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "rl__rim";
    static constexpr std::string_view LabelClass = "rl__rim-label";
    static constexpr std::string_view CrowdedClass = "is-crowded";
    // How far across the pocket band the labels sit.
    static constexpr float LabelDepth = 0.62f;

    RouletteRimLabels() = default;

    [[nodiscard]] std::string_view TypeName() const override { return "RouletteRimLabels"; }

    // Builds the ring over wheel (its last child, so the labels turn with it) with one label per
    // mark (an absent mark gives an empty label) between the two ratios of the wheel's radius.
    // Null, with nothing added, for a null wheel or no marks.
    static std::shared_ptr<RouletteRimLabels> Attach(Platform::Ui::Element* wheel,
                                                     std::span<const std::optional<std::string>> marks,
                                                     float innerRatio, float outerRatio);
    static std::shared_ptr<RouletteRimLabels> Attach(Platform::Ui::Element* wheel,
                                                     std::span<const std::string> marks, float innerRatio,
                                                     float outerRatio);

    // Places label index on its pocket; nothing for an index outside the children or a ring
    // that is not laid out. Then re-marks the crowding.
    void PlaceOne(int index);
    void Place();
    void MarkCrowding();

    [[nodiscard]] float InnerRatio() const { return _inner; }
    [[nodiscard]] float OuterRatio() const { return _outer; }

    // Where label index of count centres: degrees clockwise from +x (the first just clockwise of
    // straight up), and its rotation, which stands it radially.
    [[nodiscard]] static float AngleOf(int index, int count);
    [[nodiscard]] static float RotationOf(int index, int count) { return AngleOf(index, count) + 90.0f; }

private:
    // The labels' circle as a fraction of the ring's half size.
    [[nodiscard]] float LabelRatio() const { return _inner + (_outer - _inner) * LabelDepth; }

    float _inner = 0.0f;
    float _outer = 0.0f;
};

} // namespace Casino::Games::Roulette
