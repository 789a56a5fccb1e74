#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// Loads, through the panel's measurer, the font of every text under `root`, hidden ones included
// (a dock's decision panel before its first hand): the first text set in a font the process has
// not used yet costs a font match and load of some milliseconds, which a panel's first showing
// would otherwise pay in its frame. A table calls it once as it starts, after its first style
// pass. Nothing without a panel.
void PrimeFonts(Platform::Ui::Element& root);

} // namespace Casino::Client::Framework
