#pragma once

#include "Games/ColorPrediction/CpHue.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <span>
#include <string_view>

namespace Casino::Games::ColorPrediction {

// The dial: ten coloured faces in an outer and an inner band, face dividers, two rings, forty
// rim ticks and the hub, drawn as vector art. It never turns. Palette from its own resolved
// style: text colour = green ink, top border colour = red ink, left border colour = violet ink,
// right border colour = lines (dividers, rings, ticks, hub ring), background-image tint = hub
// fill, bottom border width = line width (0 draws nothing). A face's outer band shows its plain
// colour and its inner band violet when it carries violet; a face of no colour is green.
class CpWheelDisc final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "cp__wheel-disc";
    static constexpr int Ticks = 40;
    // A long tick every this many: on the face centres.
    static constexpr int TicksPerFace = Ticks / 10;
    // Tick lengths and the hub's radius, as fractions of R.
    static constexpr float TickShort = 0.03f;
    static constexpr float TickLong = 0.055f;
    static constexpr float HubRatio = 0.48f;

    CpWheelDisc();

    [[nodiscard]] std::string_view TypeName() const override { return "CpWheelDisc"; }

    // Copies the first ten hues (fewer when shorter) over faces 0, 1, ... and repaints.
    void SetPalette(std::span<const CpHue> hues);
    [[nodiscard]] const std::array<CpHue, 10>& Hues() const { return _hues; }

private:
    void Draw(Platform::Ui::MeshGenerationContext& context);

    std::array<CpHue, 10> _hues{};
};

} // namespace Casino::Games::ColorPrediction
