#pragma once

#include <optional>

namespace Casino::Games::GameShows {

// The arithmetic that keeps a money wheel, its rim marks and its hub mark sized to the layout,
// as pure functions over resolved sizes, so each show's wheel assembly only reads and writes
// styles. A size is applied only when it moved by kEpsilon or more, so layout settles instead of
// oscillating between two passes.
struct WheelFit
{
    static constexpr float kEpsilon = 0.5f;

    // Whether a shown size (none, or not a number, counts as unset) should become want.
    [[nodiscard]] static bool Moves(float shown, float want);

    // The room a band at the frame's bottom keeps free: its height plus its bottom offset when
    // that offset is not negative; nothing for a band that is missing or has no positive height.
    [[nodiscard]] static float Reserve(float height, float bottom);

    // The wheel's side in a frame w x h with reserve kept free at the bottom; the wheel may bleed
    // past the frame's width by bleed. None when the frame is not measured or leaves no room.
    [[nodiscard]] static std::optional<float> Side(float w, float h, float reserve, float bleed);

    // The rim marks' font size on a rim label layer of width layerWidth: the marks sit margin in
    // from the edge, centred on a circle; each may fill fill of one of segments segments' arc. The
    // base font, the widest mark at that font and the line height are measured once. The scale is
    // kept between floor and 1 (never larger than the base). None when a measure is missing.
    [[nodiscard]] static std::optional<float> RimMarkFont(float layerWidth, float margin, float base,
                                                          float widest, float line, int segments, float fill,
                                                          float floor);

    // The hub mark's font size in a hub whose inside is inner wide: the base size, lowered until
    // widestChars characters of about one font size each fit. None when either is not positive.
    [[nodiscard]] static std::optional<float> HubMarkFont(float inner, float base, float widestChars);
};

} // namespace Casino::Games::GameShows
