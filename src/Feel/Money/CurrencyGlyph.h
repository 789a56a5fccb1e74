#pragma once

#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {

// Fills the bet slips' currency labels (Labels classed "betslip__currency") with the active
// currency's symbol, or "CREDITS" in demo play. UI thread only.
class CurrencyGlyph
{
public:
    static constexpr std::string_view kLabelClass = "betslip__currency";
    // Layout passes in a row that find no label before Bind stops listening to layout.
    static constexpr int kQuietPassLimit = 3;

    // Writes every such label under root (root included), in tree order; how many were written.
    // 0 for a null root.
    static int Paint(Platform::Ui::Element* root);
    // Paints now, then on every change of the active currency until root leaves its panel, and
    // on root's layout changes until three passes in a row find no label. A change of demo play
    // alone does not repaint. Nothing for a null root. Root must be made with std::make_shared.
    static void Bind(Platform::Ui::Element* root);
};

} // namespace Casino::Client::Feel
