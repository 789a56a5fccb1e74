#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the wheel section of the gallery (assets/UI/FeelGallery/Wheel.xml): a 37-pocket
// roulette-like wheel with chrome, frets and a marked pocket, and a 54-segment money wheel with
// two bands, pips and strikes, each under its hub and pointer; the money wheel cruises. The
// stage elements are found by name ("wheel-roulette-stage", "wheel-money-stage") and the bet
// buttons by class ("wheel-bet"); missing ones are skipped.
void BuildWheel(Platform::Ui::Element& section);

} // namespace Casino::Gallery
