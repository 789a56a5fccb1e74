#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the wheel-marks section of the gallery (assets/UI/FeelGallery/WheelMarks.xml): a prize
// wheel of twelve segments whose rim labels carry symbol marks (WheelMarkArt) instead of
// numbers, the landed one under the pointer, and a legend of the same marks at a larger size
// with their names. Found by name ("marks-wheel-stage", "marks-legend"); missing ones are
// skipped. The wheel stands still, so captures repeat.
void BuildWheelMarks(Platform::Ui::Element& section);

} // namespace Casino::Gallery
