#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "Platform/Ui/Tree/Element.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Casino::Games::Table {

// A short stack of chips on a spot (0 to 6 drawn). Palette from its own resolved style: text
// colour = chip face (nothing at alpha 0), background-image tint = chip side, border-top colour
// = rim ring, --chip-rim-width = rim line width.
class ChipStackElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "chipstack";
    static constexpr std::string_view kShownClass = "is-shown";
    static constexpr std::string_view kLandingClass = "is-landing";

    static constexpr int MaxChips = 6;
    static constexpr float ChipWidth = 0.86f;
    static constexpr float ChipHeight = 0.30f;
    static constexpr float ChipRise = 0.115f;
    static constexpr float RimInset = 0.16f;
    static constexpr float LandVolume = 0.45f;

    ChipStackElement();

    [[nodiscard]] std::string_view TypeName() const override { return "ChipStackElement"; }

    // The spot's chip stack among its direct children (exact type), else a new one as the
    // spot's first child. Null spot gives null.
    static std::shared_ptr<ChipStackElement> In(Platform::Ui::Element* spot);

    // Clamps to 0..6; a changed count is stored, "is-shown" follows (1 or more), and it repaints.
    void SetChips(int count);
    [[nodiscard]] int Chips() const { return _chips; }

    // "is-landing" for 1 ms; with a world point the stack flies in from it (1 ms, no tilt, no
    // shoe, the tick at 0.45), without one only the tick plays at 0.45; the tick plays through
    // feedback (null: the process's sound service).
    void Land(std::function<Platform::Ui::Vec2()> fromWorld = {},
              std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    int _chips = 0;
};

} // namespace Casino::Games::Table
