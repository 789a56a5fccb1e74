#pragma once

#include <cstdint>

namespace Casino::Games::ColorPrediction {

// The colours one face of the digit wheel carries, as a flag set. A dual face carries violet
// and one other colour (Green | Violet = 5, Red | Violet = 6).
enum class CpHue : uint8_t
{
    None = 0,
    Green = 1,
    Red = 2,
    Violet = 4,
};

[[nodiscard]] constexpr CpHue operator|(CpHue a, CpHue b)
{
    return static_cast<CpHue>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
[[nodiscard]] constexpr CpHue operator&(CpHue a, CpHue b)
{
    return static_cast<CpHue>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr CpHue& operator|=(CpHue& a, CpHue b)
{
    return a = a | b;
}
// Whether hue carries every colour of colours.
[[nodiscard]] constexpr bool Carries(CpHue hue, CpHue colours)
{
    return (hue & colours) == colours;
}

} // namespace Casino::Games::ColorPrediction
