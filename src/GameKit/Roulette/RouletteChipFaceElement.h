#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Roulette {

// A casino chip face painted over its host (a rail chip button). Palette from its own resolved
// style: text colour = body (nothing at all at alpha 0), border-bottom colour = drop shadow,
// background-image tint = the chip's edge below the body, border-top colour = six edge inserts
// and the inner ring, border-right colour = highlight arc, border-left colour = outer ring,
// border-bottom width w = inner ring width, the highlight's least width, and the outer ring's
// gap and half width. R is 0.94 of half the content box's smaller side.
class RouletteChipFaceElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "rl__chipface";

    static constexpr float FaceShare = 0.94f;
    static constexpr float ShadowDrop = 0.16f;
    static constexpr float EdgeDrop = 0.11f;
    static constexpr int Inserts = 6;
    static constexpr float InsertRadius = 0.83f;
    static constexpr float InsertWidth = 0.24f;
    static constexpr float InsertFirstDeg = -103.0f;
    static constexpr float InsertSweepDeg = 26.0f;
    static constexpr float InnerRing = 0.58f;
    static constexpr float HighlightRadius = 0.72f;
    static constexpr float HighlightWidth = 0.1f;
    static constexpr float HighlightFromDeg = 186.0f;
    static constexpr float HighlightSweepDeg = 106.0f;
    // TraceArc's longest chord, in degrees.
    static constexpr float ArcStepDeg = 6.0f;

    RouletteChipFaceElement();

    [[nodiscard]] std::string_view TypeName() const override { return "RouletteChipFaceElement"; }

    // The host's face (first direct child of exactly this type), else a new one as its first
    // child, behind the button's other content; adds modifier when it is given and missing.
    // Null host gives null.
    static std::shared_ptr<RouletteChipFaceElement> In(Platform::Ui::Element* host,
                                                       std::string_view modifier = {});

    void Draw(Platform::Ui::MeshGenerationContext& context);

    // An open arc as a polyline on the current path: a move to its start, then
    // max(2, ceil(|sweep| / 6)) chords. Nothing for a radius of 0 or less.
    static void TraceArc(Platform::Ui::Painter2D& painter, float cx, float cy, float radius, float fromDeg,
                         float sweepDeg);
};

} // namespace Casino::Games::Roulette
