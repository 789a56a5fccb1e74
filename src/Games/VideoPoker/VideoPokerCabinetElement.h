#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
struct Color;
struct Rect;
} // namespace Platform::Ui

namespace Casino::Games::VideoPoker {

// The inside of the machine's cabinet behind the stage: a glow from the top, a glow rising from
// the bottom, a floor shade and evenly spaced vertical ribs. Every colour and both rib measures
// come from its resolved style: text colour = rib ink, background-image tint = top glow,
// border-top colour = bottom glow, border-bottom colour = floor shade, border-top-left radius =
// rib width, border-top-right radius = rib pitch. A transparent colour switches its layer off.
// Ignores the pointer; repaints on layout and style changes.
class VideoPokerCabinetElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kClass = "vp-screen__cabinet";
    static constexpr float TopGlowRx = 0.72f, TopGlowRy = 0.46f;
    static constexpr float BottomGlowRx = 0.62f, BottomGlowRy = 0.34f;
    static constexpr float FloorShare = 0.18f;
    // Pitches below this draw no ribs, and neither do more ribs than MaxRibs.
    static constexpr float MinPitch = 4.0f;
    static constexpr int MaxRibs = 96;

    VideoPokerCabinetElement();
    [[nodiscard]] std::string_view TypeName() const override { return "VideoPokerCabinetElement"; }

    // The host's cabinet (its first direct child of this type), else a new one inserted first so
    // that it paints behind the rest; null for a null host.
    static std::shared_ptr<VideoPokerCabinetElement> In(Platform::Ui::Element* host);

    // The rib layer over rect: vertical strokes at every pitch from the left edge, short of the
    // right edge. How many it drew.
    static int Ribs(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& rect,
                    const Platform::Ui::Color& ink, float weight, float pitch);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::VideoPoker
