#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Roulette {

// The table cloth behind a roulette betting grid or head panel: an outer rail, the felt, pools
// of light, nap lines, a lip and two stitch lines. Palette from its own resolved style: text
// colour = felt (nothing at all at alpha 0), background-image tint = light pools and the lip's
// mix, border-right colour = rail, border-bottom-right radius = rail width, border-top-left
// radius = the rail's outer corner radius, border-left colour = nap lines, border-top colour =
// stitch lines, border-bottom width = width of nap, lip and stitch lines.
class RouletteFeltElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "rl__felt-art";

    // Pools of light: the focus as fractions of the felt box, the wide and the core pools.
    static constexpr float FocusX = 0.5f;
    static constexpr float FocusY = 0.3f;
    static constexpr int WidePools = 8;
    static constexpr float WideMix = 0.58f;
    static constexpr float WideReach = 0.95f;
    static constexpr int CorePools = 3;
    static constexpr float CoreReach = 0.26f;
    static constexpr float CoreMixDrop = 0.5f;
    // Nap lines: first and span of their heights, and their sag, as fractions of the felt height.
    static constexpr int NapLines = 11;
    static constexpr float NapTop = 0.04f;
    static constexpr float NapSpan = 0.93f;
    static constexpr float NapSag = 0.03f;
    static constexpr float LipMix = 0.42f;
    // The two stitch lines' insets, as fractions of the rail width.
    static constexpr float StitchInner = 0.2f;
    static constexpr float StitchOuter = 0.4f;

    RouletteFeltElement();

    [[nodiscard]] std::string_view TypeName() const override { return "RouletteFeltElement"; }

    // The host's felt (first child of exactly this type), else a new one as its first child,
    // behind everything. Null host gives null.
    static std::shared_ptr<RouletteFeltElement> In(Platform::Ui::Element* host);

    // Begins a new path holding the rounded rectangle (radius clamped to half the smaller side;
    // 0.5 or less gives the plain rectangle).
    static void Trace(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& rect, float radius);
    // One pool of light: the felt box scaled by scale about focus, its corners half its smaller
    // side; skipped for a scale of 0 or less, a scale above 1 counts as 1.
    static void FillPool(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& felt,
                         Platform::Ui::Vec2 focus, float scale, const Platform::Ui::Color& colour);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Roulette
