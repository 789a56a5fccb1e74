#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Diamonds {

// The velvet tray behind the gem cells: body, lamp glow, nap lines and a rail along the bottom;
// after a hand, gold halos on repeated gems and a loop through each group, and after a real win a
// light cone, a pool of light and sparkles, all weighted by the glow. Holds no colour: velvet =
// text colour (nothing at all without it), lamp = background tint, gold = top border colour, rail
// = right border colour, nap = left border colour, stroke = bottom border width (1/300 of the
// smaller side when 0), corners = top-left radius, rail depth = bottom-right radius. A layer whose
// colour is transparent is skipped. Takes no pointer; repaints only when marked.
class DiamondsTrayArt final : public Platform::Ui::Element
{
public:
    static constexpr float LampX = 0.5f;
    static constexpr float LampY = 0.12f;
    static constexpr int LampRings = 8;
    static constexpr float LampReach = 0.94f;
    static constexpr float LampMix = 0.58f;
    static constexpr int CoreRings = 3;
    static constexpr float CoreReach = 0.34f;
    static constexpr float CoreMix = 0.92f;
    static constexpr int NapLines = 3;
    static constexpr float NapTop = 0.62f;
    static constexpr float NapGap = 0.09f;
    static constexpr float NapSag = 0.055f;
    static constexpr float ConeTopHalf = 0.09f;
    static constexpr float ConeBottomHalf = 0.46f;
    static constexpr float ConeBottom = 0.8f;
    static constexpr float ConeAlpha = 0.16f;
    static constexpr int PoolRings = 7;
    static constexpr float PoolReach = 0.78f;
    static constexpr float PoolAlpha = 0.22f;
    static constexpr int HaloRings = 6;
    static constexpr float HaloReach = 0.78f;
    static constexpr float HaloAlpha = 0.3f;
    static constexpr float LoopWide = 9;
    static constexpr float LoopWideAlpha = 0.18f;
    static constexpr float LoopThin = 2.5f;
    static constexpr float LoopThinAlpha = 0.85f;
    static constexpr float LoopCold = 0.45f;
    static constexpr float RailLipMix = 0.34f;
    static constexpr float RailMaxShare = 0.22f;
    static constexpr float SparkOfCell = 0.3f;
    static constexpr float SparkWaist = 0.3f;
    static constexpr float SparkAlpha = 0.9f;
    static constexpr float StrokeOfBox = 1.0f / 300.0f;

    DiamondsTrayArt();

    [[nodiscard]] std::string_view TypeName() const override { return "DiamondsTrayArt"; }

    // One list of cell boxes (in this element's coordinates) per group of repeated gems; empty
    // lists are dropped.
    void SetGroups(const std::vector<std::vector<Platform::Ui::Rect>>& groups);
    // No groups and no glow.
    void Clear();
    // The glow level, clamped to 0..1; a change below the float's own precision is none.
    void Glow(float level);
    [[nodiscard]] float Glow() const noexcept { return _glow; }
    [[nodiscard]] const std::vector<std::vector<Platform::Ui::Rect>>& Groups() const noexcept
    {
        return _groups;
    }
    // The rail's depth for a height: the bottom-right radius, at most 0.22 of it; 0 for no height.
    [[nodiscard]] float RailDepthFor(float height) const;

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    std::vector<std::vector<Platform::Ui::Rect>> _groups;
    float _glow = 0;
};

// Finds the tray art in the screen's "tray" element, or inserts it as its first child.
class DiamondsTray
{
public:
    DiamondsTray() = delete;

    [[nodiscard]] static std::shared_ptr<DiamondsTrayArt> In(Platform::Ui::Element* host);
};

} // namespace Casino::Games::Diamonds
