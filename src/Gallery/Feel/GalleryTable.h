#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the card-table section of the gallery (assets/UI/FeelGallery/Table.xml): the felt named
// "table-felt" gets its art, shoe, seat spots, ornament and chip stacks of several sizes (spots
// in "table-spots"), "table-dressed" a dressed card table with glossed controls and a last hand,
// and "table-patti" the patti table art. Missing parts are skipped.
void BuildTable(Platform::Ui::Element& section);

} // namespace Casino::Gallery
