#pragma once

#include "Games/Diamonds/DiamondsRecords.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Diamonds {

// One step of a cut's path in unit coordinates of the gem's square box (u right, v down, 0..1).
struct GemStep
{
    enum class Verb : uint8_t
    {
        Move,
        Line,
        Curve,
        // A = centre, Radius in units of the box side, clockwise from Start to End degrees.
        Arc,
        Close,
    };
    Verb Kind = Verb::Move;
    Platform::Ui::Vec2 A, B, C;
    float Radius = 0;
    float Start = 0;
    float End = 0;
};

using GemPath = std::vector<GemStep>;

// What one cut draws: its outline (body and first line), deep facet, inner facet lines in
// stroking order, and its sparkle (a star, or the cabochon's crescent).
struct GemCutDrawing
{
    GemPath Outline;
    GemPath Deep;
    std::vector<GemPath> Lines;
    GemPath Sparkle;
};

// One gem of the Diamonds tray, drawn in one of seven cuts on a square of 0.88 of the shorter
// side centred in its box. Holds no colour: body = text colour, facet lines = background tint,
// sparkle = top border colour, deep facet = right border colour, line width = bottom border width
// (the side / 28 when not positive); a colour at alpha 0 switches its layer off. Takes no pointer
// and has no motion of its own: it repaints when its cut, size or style changes.
class DiamondsGemArt final : public Platform::Ui::Element
{
public:
    static constexpr float BoxShare = 0.88f;
    static constexpr float LineOfSide = 0.0357142873f;

    DiamondsGemArt();

    [[nodiscard]] std::string_view TypeName() const override { return "DiamondsGemArt"; }

    [[nodiscard]] DiamondsCut Cut() const noexcept { return _cut; }
    void Cut(DiamondsCut cut);
    // The cut of a gem value: ((gem mod 7) + 7) mod 7, so an unreadable -1 is the cabochon.
    void SetGem(int32_t gem);
    [[nodiscard]] static DiamondsCut CutOf(int32_t gem) noexcept;

    // A cut's paths; any value outside Brilliant..Trillion draws the cabochon.
    [[nodiscard]] static const GemCutDrawing& DrawingOf(DiamondsCut cut);
    // The four-pointed sparkle star centred on (gx, gy).
    [[nodiscard]] static GemPath Glint(float gx, float gy);

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    DiamondsCut _cut = DiamondsCut::Brilliant;
};

} // namespace Casino::Games::Diamonds
