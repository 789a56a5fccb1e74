#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::SlotsLantern {

// The lantern screen's rules panel, built from the machine's own tables: the payline diagrams, the
// symbol table with each symbol's stops, the frequency board (its rows named "board-" + payout key,
// so a spin can mark the prizes it hit), the full strip, and the wild and scatter notes. Every
// element it makes ignores the pointer; each part clears its host first and is skipped without it.
class SlotsRulesPanel
{
public:
    SlotsRulesPanel() = delete;

    static constexpr std::string_view BoardRowPrefix = "board-";
    static constexpr std::string_view TotalRowName = "board-any";
    static constexpr std::string_view HitClass = "is-hit";

    static void BuildPaylines(Platform::Ui::Element* host);
    // The symbol table; the wild and scatter note goes into ruleNote.
    static void BuildSymbols(Platform::Ui::Element* host, Platform::Ui::Element* ruleNote);
    // The board and its total row; the scatter sentence goes into scatterLabel (only with a board).
    static void BuildBoard(Platform::Ui::Element* host, Platform::Ui::Element* scatterLabel);
    static void BuildStrip(Platform::Ui::Element* host);

    // Whole ways with thousands grouped by commas ("8,000").
    [[nodiscard]] static std::string Grouped(int64_t value);
    // The one published prize of a price map as its label ("500x"); none with no entry or several.
    [[nodiscard]] static std::string TopPrize(const std::map<std::string, std::string, std::less<>>& prices);
};

} // namespace Casino::Games::SlotsLantern
