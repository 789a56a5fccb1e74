#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
struct Color;
} // namespace Platform::Ui

namespace Casino::Games::LuckySeven {

// The printed decoration of the Lucky Seven felt: a lamp glow from the top edge, a sixteen-spoke
// rosette and a double frame with corner ticks. Every colour and line measure comes from the
// resolved style (text = frame, background tint = rosette, border-top colour = lamp, left border
// width = line, right border width = frame inset, top-left radius = frame corner), so the sheet
// alone decides which layers show. Covers its parent; ignores the pointer.
class LsFeltOrnament final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kClass = "ls__felt-ornament";
    static constexpr std::array<float, 3> LampStopR{1.0f, 0.66f, 0.34f};
    static constexpr std::array<float, 3> LampStopA{0.18f, 0.44f, 1.0f};
    static constexpr float kLampWidth = 0.92f;
    static constexpr float kLampDepth = 0.55f;
    static constexpr float kRosetteY = 0.52f;
    static constexpr float kRosetteOuter = 0.3f;
    static constexpr float kRosetteInner = 0.19f;
    static constexpr int kSpokes = 16;
    static constexpr float kInnerInset = 1.42f;
    static constexpr float kInnerRadiusCut = 0.42f;
    static constexpr float kTick = 0.55f;
    static constexpr float kDiagonal = 0.70710677f;
    static constexpr float kBezierArc = 0.5522847f;

    LsFeltOrnament();

    [[nodiscard]] std::string_view TypeName() const override { return "LsFeltOrnament"; }

    // The felt's ornament, made on first use as its second child (after the felt art), or its
    // first when the felt is empty; null for no felt.
    static std::shared_ptr<LsFeltOrnament> In(Platform::Ui::Element* felt);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    static void RoundedRect(Platform::Ui::Painter2D& p, float x, float y, float w, float h, float r);
    static void Fleurons(Platform::Ui::Painter2D& p, float x, float y, float w, float h, float r);
    static void Ellipse(Platform::Ui::Painter2D& p, float cx, float cy, float rx, float ry);
};

} // namespace Casino::Games::LuckySeven
