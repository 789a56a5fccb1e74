#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the depth section of the gallery (named rows of Depth.xml): backdrop and gradients,
// the three shadow levels, glows unlit and lit, the sheet scrim, skeletons, landed stamps and
// a parallax field. Missing rows are skipped.
void BuildDepth(Platform::Ui::Element& section);

} // namespace Casino::Gallery
