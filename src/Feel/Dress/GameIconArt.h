#pragma once

#include "Feel/Dress/GameIcon.h"

#include "Platform/Ui/Tree/Painter2D.h"

namespace Casino::Client::Feel {

// The figures of each game icon, drawn into a square of side `side` whose top-left corner is
// `corner`, in the painter's current fill and stroke state. Values outside the icon set draw
// nothing.
class GameIconArt
{
public:
    GameIconArt() = delete;

    static void Draw(Platform::Ui::Painter2D& painter, GameIcon icon, Platform::Ui::Vec2 corner, float side);
};

} // namespace Casino::Client::Feel
