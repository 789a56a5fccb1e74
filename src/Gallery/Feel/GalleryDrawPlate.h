#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the draw-plate section of the gallery (assets/UI/FeelGallery/DrawPlate.xml) as a lottery
// screen dresses itself: a radial surface plate on the jackpot banner ("plate-jackpot"), a
// vertical one on the board ("plate-board") whose wells hold the drawn balls ("plate-balls"),
// and one on each pick control (class "gallery-plate__control"). Missing parts are skipped.
void BuildDrawPlate(Platform::Ui::Element& section);

} // namespace Casino::Gallery
