#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Mines {

// The cabinet behind the board: a body gradient, a lit marquee at the top, a recessed well inside
// a rim, a lip line above and below the well and a baseline. Its palette:
//   cabinet text colour / background-image tint   body at the top / at the bottom
//   cabinet border-right colour                   the well's fill
//   cabinet border-left / border-top colour       upper / lower lip line
//   cabinet border-bottom width                   line width of lips and baseline (0: nothing)
//   cabinet top-left corner radius                the cabinet's corner radius
//   ink child text colour                         the marquee glow
//   ink child border-top colour                   the baseline
//   ink child border-bottom width                 the rim's width
// The ink child ("mines-screen__cabinet-ink") only carries style; it paints nothing itself.
class MinesCabinetArt final : public Platform::Ui::Element
{
public:
    static constexpr float MarqueeDrop = 0.22f;
    static constexpr int Bands = 10;
    static constexpr float RimBite = 0.5f;
    static constexpr std::string_view InkClass = "mines-screen__cabinet-ink";

    MinesCabinetArt();

    [[nodiscard]] std::string_view TypeName() const override { return "MinesCabinetArt"; }

    // Repaints: the board's depth classes reach the cabinet's colours through the style sheet.
    void Refresh();

    [[nodiscard]] Platform::Ui::Element& Ink() const { return *_ink; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::shared_ptr<Platform::Ui::Element> _ink;
};

} // namespace Casino::Games::Mines
