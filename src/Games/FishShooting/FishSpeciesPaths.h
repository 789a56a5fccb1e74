#pragma once

#include "Games/FishShooting/FishArt.h"
#include "Platform/Ui/Tree/Painter2D.h"

namespace Casino::Games::FishShooting {

// Where and in what a species is drawn: the content box, the facing, the two colours and the
// base stroke width.
struct FishCanvas
{
    Platform::Ui::Rect Box;
    bool FacingLeft = false;
    Platform::Ui::Color Body;
    Platform::Ui::Color Detail;
    float Stroke = 1;
};

// The species' recipe in painting order; anything outside the nine species is the plain fish.
void PaintSpecies(Platform::Ui::Painter2D& painter, FishSpecies species, const FishCanvas& canvas);

} // namespace Casino::Games::FishShooting
