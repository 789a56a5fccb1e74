#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the coin-shower section of the gallery (assets/UI/FeelGallery/Coins.xml): a small game
// screen ("coins-screen") with its multiplier readout ("coins-readout") and wash ("coins-wash")
// whose max win repeats; the coin shower installed on the screen notices each celebration and
// rains coins over it, from a fixed seed so every run shows the same shower. Missing parts are
// skipped.
void BuildCoins(Platform::Ui::Element& section);

} // namespace Casino::Gallery
