#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::DiceRolling {

// The bolted cabinet frame behind the rail. Its palette:
//   text colour                 body (required)
//   border-right colour         rim rings
//   background-image tint       top rail and bolt crowns
//   border-top colour           bottom rail
//   border-bottom colour        bolt ink
//   top-right corner radius     unit U (required)
//   bottom-right corner radius  hair width h
//   top-left corner radius      corner radius K
// It ignores the pointer and paints nothing in a box not wider and taller than four units.
class RailCabinetElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view CabinetClass = "dr-screen__cabinet";
    static constexpr std::array<float, 3> RimAlpha{0.5f, 0.26f, 0.11f};

    RailCabinetElement();

    [[nodiscard]] std::string_view TypeName() const override { return "RailCabinetElement"; }

    // A new cabinet inserted into host at index (held to 0..child count); null for no host.
    static std::shared_ptr<RailCabinetElement> In(Platform::Ui::Element* host, int index);
    // The rectangle shrunk by d on every side, never below 0 wide or high.
    [[nodiscard]] static Platform::Ui::Rect Inset(const Platform::Ui::Rect& rect, float d);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::DiceRolling
