#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the cards section of the gallery: the card rows (named "cards-face-up", "cards-face-down",
// "cards-reveal", "cards-sizes") get playing cards face up, face down and mid-reveal, and the
// "amounts" column gets amount texts in several currencies and cultures. Missing rows are skipped.
void BuildCards(Platform::Ui::Element& section);

} // namespace Casino::Gallery
