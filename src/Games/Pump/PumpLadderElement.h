#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Pump {

// The payout ladder beside the balloon: one bar per pump, its length on the logarithm of that
// pump's multiplier, marked done, next, pending or burst; once a bet settles the drawn burst pump
// can be disclosed. Side by side growing up when the box is wider than tall, else stacked from
// the bottom growing right. Passive: every setter repaints. Palette from the resolved style:
//   text colour = done bars; background-image tint = pending bars and the baseline; border-left
//   colour = outline of the next bar; border-right colour = the burst bar and its cross;
//   border-bottom width = outline width (nothing at all is drawn when it is 0); border-top width
//   = baseline width and the cross's line width; border-top-left radius = corner cut of the bars.
class PumpLadderElement final : public Platform::Ui::Element
{
public:
    static constexpr float MinBar = 0.22f;      // shortest bar, of the cross size
    static constexpr float GapShare = 0.26f;    // gap between bars, of the pitch
    static constexpr float MarkShare = 0.9f;    // burst cross size, of the bar thickness
    static constexpr float BeyondAlpha = 0.45f; // bars past a disclosed burst
    static constexpr std::size_t RungCapacity = 32;

    PumpLadderElement();

    [[nodiscard]] std::string_view TypeName() const override { return "PumpLadderElement"; }

    // The multipliers of pumps 1..n, in order.
    void SetLadder(std::span<const double> rungs);
    // Pumps done; a negative count reads as 0.
    void SetStep(int step);
    void SetOpen(bool open);
    // Discloses the drawn board (one flag per pump) of a terminal bet: the first set flag is the
    // burst pump, none set means it never bursts. Anything else clears the disclosure.
    void SetDisclosure(const std::optional<std::vector<bool>>& burst, bool terminal);
    // Empties the rungs and drops step, open flag and disclosure.
    void Clear();

    [[nodiscard]] int SlotCount() const { return static_cast<int>(_rungs.size()); }
    [[nodiscard]] bool HasDisclosure() const { return _disclosed; }
    [[nodiscard]] int DisclosedBurstAt() const { return _disclosed ? _burstAt : 0; }
    [[nodiscard]] int Step() const { return _step; }
    [[nodiscard]] bool Open() const { return _open; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::vector<double> _rungs;
    int _step = 0;
    bool _open = false;
    bool _disclosed = false;
    int _burstAt = 0;
};

} // namespace Casino::Games::Pump
