/*
 * Maps a difficulty to a fixed tower through one switch, each entry giving tiles per row, eggs per
 * row, rows and largest stake; the default entry doubles as Easy's.
 */
#include "Games/DragonTower/DragonTowerShapes.h"

namespace Casino::Games::DragonTower {

DragonTowerShapes::Geometry DragonTowerShapes::For(Difficulty difficulty) noexcept
{
    switch (difficulty) {
    case Difficulty::Medium:
        return {3, 2, 9, "25000.0000"};
    case Difficulty::Hard:
        return {3, 1, 9, "5000.0000"};
    case Difficulty::Expert:
        return {4, 1, 7, "2000.0000"};
    case Difficulty::Master:
        return {7, 1, 5, "1000.0000"};
    default:
        return {4, 3, 9, "25000.0000"};
    }
}

} // namespace Casino::Games::DragonTower
