#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the dress section of the gallery: every game icon with its name ("dress-icons"), icons at
// several sizes and inks beside a mark that stays text ("dress-icon-inks"), the two gloss variants
// on buttons ("gloss-cta", "gloss-control"), and a small game screen ("dress-screen") dressed with
// its ribbon, stage frame and adopted gloss. Missing parts are skipped.
void BuildDress(Platform::Ui::Element& section);

} // namespace Casino::Gallery
