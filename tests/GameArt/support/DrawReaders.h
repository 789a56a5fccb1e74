#pragma once

#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>
#include <string>
#include <vector>

// The readers of recorded draw lists that every game's art tests share: colours written as the
// sheets write them, compared within a tolerance and described in a failure, and the commands of
// one kind. A game's test kit brings them in with using-declarations beside its own readers.
namespace Casino::Games::Testing {

inline Platform::Ui::Color Rgb(int r, int g, int b, float a = 1.0f)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            a};
}

inline bool Near(const Platform::Ui::Color& a, const Platform::Ui::Color& b, float tolerance = 0.004f)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
}

inline std::string Describe(const Platform::Ui::Color& c)
{
    return "rgba(" + std::to_string(std::lround(c.R * 255)) + ", " + std::to_string(std::lround(c.G * 255)) +
           ", " + std::to_string(std::lround(c.B * 255)) + ", " + std::to_string(c.A) + ")";
}

// Pointers into the list: a temporary list would leave them dangling.
std::vector<const Platform::Ui::DrawCommand*> OfKind(Platform::Ui::DrawList&& list,
                                                     Platform::Ui::DrawKind kind) = delete;
inline std::vector<const Platform::Ui::DrawCommand*> OfKind(const Platform::Ui::DrawList& list,
                                                            Platform::Ui::DrawKind kind)
{
    std::vector<const Platform::Ui::DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == kind) found.push_back(&c);
    return found;
}

} // namespace Casino::Games::Testing
