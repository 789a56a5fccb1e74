#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the motion section of the gallery: the four readouts "heat-0".."heat-3" get a
// multiplier each and its heat class, and once the section's motion tokens resolve the stage
// ("motion-readout", "motion-wash", "motion-sparks") celebrates a Max win over and over while
// "motion-ticker" rolls a win amount up and down. Missing elements are skipped. The sparks use
// a fixed seed, so captures repeat.
void BuildMotion(Platform::Ui::Element& section);

} // namespace Casino::Gallery
