#pragma once

#include "Feel/Motion/Spring.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Cases {

// The draw tape: a track with five ticks on which a mark glides to where the draw fell in
// 0..9999. Holds no colour: track = top border colour, ticks = background-image tint, mark =
// text colour, hair weight = bottom border width. Pointer-transparent; its ticker runs only
// while the mark moves and only while attached.
class DrawTapeElement final : public Platform::Ui::Element
{
public:
    static constexpr int32_t Domain = 10000;
    static constexpr int32_t TickMs = 16;
    static constexpr int32_t Ticks = 5;
    static constexpr float TrackOfBox = 0.34f;
    static constexpr float TickOfBox = 0.55f;
    static constexpr float MarkOfBox = 0.92f;
    static constexpr float MarkWidthOfBox = 0.12f;
    static constexpr float ArrowBaseOfBox = 0.6f;
    static constexpr float ArrowDepthOfBox = 0.3f;

    DrawTapeElement();

    [[nodiscard]] std::string_view TypeName() const override { return "DrawTapeElement"; }

    // The fraction of the track a draw lies at: 0 below 1, 1 above 9998, else r / 9999.
    [[nodiscard]] static float PositionOf(int32_t r) noexcept;

    // A negative draw clears it; otherwise the mark glides to it.
    void ShowDraw(int32_t r);
    // No draw, the mark snapped to 0 at rest.
    void ClearDraw();
    // The mark becomes a slow spring at rest where it is.
    void UseMotion(const Client::Feel::MotionTokens& motion);

    [[nodiscard]] int32_t Draw() const noexcept { return _draw; }
    [[nodiscard]] bool Shown() const noexcept { return _shown; }
    [[nodiscard]] float MarkValue() const noexcept { return _mark.Value(); }
    [[nodiscard]] bool Ticking() const;

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    void Paint(Platform::Ui::Painter2D& painter) const;
    void Run();

    Client::Feel::Spring _mark;
    bool _shown = false;
    int32_t _draw = -1;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
};

} // namespace Casino::Games::Cases
