#pragma once

#include "GameArt/Table/FeltFocus.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::Table {

// The painted felt of a card table: base cloth, a lamp pool of rings and core, nap lines, the
// dealer's plinth, two bet arcs and the rail lip. Its palette is its own resolved style:
// text colour = felt base (nothing at alpha 0), background-image tint = lamp light, border-top
// colour = seams (plinth edge, bet arcs), border-right colour = rail lip, border-left colour =
// nap lines, --felt-line-width = line width of nap, seams and inner rail highlight,
// border-bottom-right radius = rail lip width, border-top-left radius = felt corner radius.
class FeltArtElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "felt-art";

    // Fractions of the content box width w or height h unless said otherwise.
    static constexpr float LampX = 0.5f;
    static constexpr float LampY = 0.38f;
    static constexpr float LeanX = 0.22f;
    static constexpr float LeanY = 0.20f;
    static constexpr int Rings = 8;
    static constexpr float LampMix = 0.62f;
    static constexpr float LampReach = 0.92f;
    static constexpr int CoreRings = 3;
    static constexpr float CoreReach = 0.30f; // of min(w, h)
    static constexpr float CoreMix = 1.0f;
    static constexpr float RailLipMix = 0.35f;
    static constexpr int NapLines = 9;
    static constexpr float NapTop = 0.10f;
    static constexpr float NapBottom = 0.94f;
    static constexpr float NapSag = 0.045f;
    static constexpr float PlinthCx = 0.5f;
    static constexpr float PlinthCy = 0.03f;
    static constexpr float PlinthR = 0.115f; // of w
    static constexpr float PlinthMix = 0.30f;
    static constexpr float ArcTopEdge = 0.235f;
    static constexpr float ArcTopSag = 0.335f;
    static constexpr float ArcLineEdge = 0.64f;
    static constexpr float ArcLineSag = 0.745f;
    static constexpr float ArcInsetX = 0.055f;

    FeltArtElement();

    [[nodiscard]] std::string_view TypeName() const override { return "FeltArtElement"; }

    // The felt's art among its direct children (exact type), else a new one inserted as the
    // felt's first child. Null felt gives null.
    static std::shared_ptr<FeltArtElement> In(Platform::Ui::Element* felt);

    // Aims the lamp and repaints; the same focus again does nothing.
    void SetFocus(FeltFocus focus);
    [[nodiscard]] FeltFocus LampFocus() const { return _focus; }
    // The lamp focus as fractions of the box; any value outside the enumeration is Centre's.
    [[nodiscard]] static Platform::Ui::Vec2 FocusFraction(FeltFocus focus);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    FeltFocus _focus = FeltFocus::Centre;
};

} // namespace Casino::Games::Table
