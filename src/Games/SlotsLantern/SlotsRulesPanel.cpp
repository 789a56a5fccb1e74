/*
 * Turns the game's own tables into the element trees of the rules panel. Each builder walks one
 * table of SlotsBoard, SlotsSymbols or SlotsFrequencies, makes one element per entry with the Box
 * and Text helpers and appends it to the caller's host, so the figures shown follow the tables. No
 * state is kept between calls, and calling a builder again replaces what its host held. Marks are
 * drawn through SlotsSymbolArt, while Grouped and TopPrize only produce text.
 */
#include "Games/SlotsLantern/SlotsRulesPanel.h"

#include "Feel/Depth/ScreenDepth.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/SlotsLantern/SlotsBoard.h"
#include "Games/SlotsLantern/SlotsFrequencies.h"
#include "Games/SlotsLantern/SlotsSymbolArt.h"
#include "Games/SlotsLantern/SlotsSymbols.h"
#include "Platform/Ui/Controls/Label.h"

#include <initializer_list>
#include <memory>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

std::shared_ptr<Element> Box(std::initializer_list<std::string_view> classes)
{
    auto box = std::make_shared<Element>();
    for (const std::string_view cls : classes)
        box->AddClass(cls);
    box->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return box;
}

std::shared_ptr<Label> Text(std::string_view text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::string(text));
    for (const std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// dynamic_cast gives null both for a null element and for one that is not a Label, so either is
// skipped without an error.
void Write(Element* element, std::string_view text)
{
    if (auto* label = dynamic_cast<Label*>(element)) label->SetText(std::string(text));
}

// Children go in as glyph, name, ways. The glyph label arrives ready made because prize rows carry
// a drawn mark and the total row an empty label in the same place.
std::shared_ptr<Element> BoardRow(std::string_view key, std::shared_ptr<Label> glyph, std::string_view label,
                                  int32_t ways, bool total)
{
    auto row =
        total ? Box({"sl-screen__board-row", "sl-screen__board-row--total"}) : Box({"sl-screen__board-row"});
    row->SetName(std::string(key));
    row->Add(std::move(glyph));
    row->Add(Text(label, {"sl-screen__board-name"}));
    row->Add(Text(SlotsRulesPanel::Grouped(ways), {"sl-screen__board-ways", "t-num"}));
    return row;
}

} // namespace

// A payline stores one row number per reel, while the grid is built row by row, so each dot
// compares the two. A line holding 0, 1, 2 lights the first dot of row 0, the second of row 1 and
// the third of row 2.
void SlotsRulesPanel::BuildPaylines(Element* host)
{
    if (host == nullptr) return;
    host->Clear();
    for (std::size_t line = 0; line < SlotsBoard::Paylines.size(); ++line) {
        auto diagram = Box({"sl-screen__payline"});
        auto grid = Box({"sl-screen__payline-grid"});
        // ReelCount also bounds the rows, which makes the diagram square; a board with more rows
        // than reels would need a separate bound here.
        for (int32_t row = 0; row < static_cast<int32_t>(SlotsBoard::ReelCount); ++row) {
            auto dots = Box({"sl-screen__payline-row"});
            for (std::size_t reel = 0; reel < SlotsBoard::ReelCount; ++reel) {
                auto dot = Box({"sl-screen__payline-dot"});
                if (SlotsBoard::Paylines[line][reel] == row) dot->AddClass("is-on");
                dots->Add(std::move(dot));
            }
            grid->Add(std::move(dots));
        }
        diagram->Add(std::move(grid));
        diagram->Add(Text(SlotsBoard::LineLabel(static_cast<int32_t>(line)), {"sl-screen__payline-name"}));
        host->Add(std::move(diagram));
    }
}

// A null host returns before the note is written, so ruleNote keeps its old text in that case.
void SlotsRulesPanel::BuildSymbols(Element* host, Element* ruleNote)
{
    if (host == nullptr) return;
    host->Clear();
    for (const std::string_view key : SlotsSymbols::Keys) {
        const bool wild = key == SlotsSymbols::Wild;
        auto entry =
            wild ? Box({"sl-screen__symbol", "sl-screen__symbol--wild"}) : Box({"sl-screen__symbol"});
        entry->Add(SlotsSymbolArt::NewLabel(SlotsSymbols::MarkOf(key), "sl-screen__symbol-mark"));
        entry->Add(Text(SlotsSymbols::LabelOf(key), {"sl-screen__symbol-name"}));
        const int32_t stops = SlotsSymbols::CountOn(key);
        entry->Add(Text(std::to_string(stops) + (stops == 1 ? " POSITION" : " POSITIONS"),
                        {"sl-screen__symbol-count", "t-num"}));
        host->Add(std::move(entry));
    }
    Write(ruleNote, "The diya is wild on a line and is also the scatter, and it sits on one position in " +
                        std::to_string(SlotsBoard::StripLength) +
                        ". A line pays one prize \u2014 the highest it qualifies for \u2014 and the scatter "
                        "pays on top of every line.");
}

void SlotsRulesPanel::BuildBoard(Element* host, Element* scatterLabel)
{
    if (host == nullptr) return;
    host->Clear();
    for (const SlotsFrequencies::Row& row : SlotsFrequencies::Rows()) {
        auto element = BoardRow(std::string(BoardRowPrefix) + row.Key,
                                SlotsSymbolArt::NewLabel(row.Mark, "sl-screen__board-glyph"), row.Label,
                                row.Ways, false);
        // The raw pointer is taken before the move, since the moved-from shared_ptr is empty
        // afterwards. Card then receives a row that has already been added to its host.
        Element* placed = element.get();
        host->Add(std::move(element));
        Client::Feel::ScreenDepth::Card(placed);
    }
    // The total is not part of Rows(), so it is added after the loop and ends up last. Its name is
    // the fixed "board-any", which shares the prefix of the prize rows; a payout key of "any"
    // would collide with it.
    auto total = BoardRow(TotalRowName, Text("", {"sl-screen__board-glyph"}), "ANY PRIZE ON ONE LINE",
                          SlotsFrequencies::AnyWinWays(), true);
    Element* placed = total.get();
    host->Add(std::move(total));
    Client::Feel::ScreenDepth::Card(placed);
    Write(scatterLabel, "A diya on all three reels pays on top of every line \u2014 " +
                            std::to_string(SlotsFrequencies::ScatterWays) + " spins in " +
                            Grouped(SlotsFrequencies::Total) + ". It needs no alignment.");
}

void SlotsRulesPanel::BuildStrip(Element* host)
{
    if (host == nullptr) return;
    host->Clear();
    // Positions are numbered from 0, so the printed index is the same as the index into Strip.
    for (std::size_t stop = 0; stop < SlotsBoard::Strip.size(); ++stop) {
        const std::string_view key = SlotsBoard::Strip[stop];
        auto cell = key == SlotsSymbols::Wild ? Box({"sl-screen__strip-cell", "is-wild"})
                                              : Box({"sl-screen__strip-cell"});
        cell->Add(Text(std::to_string(stop), {"sl-screen__strip-index", "t-num"}));
        cell->Add(SlotsSymbolArt::NewLabel(SlotsSymbols::MarkOf(key), "sl-screen__strip-glyph"));
        host->Add(std::move(cell));
    }
}

std::string SlotsRulesPanel::Grouped(int64_t value)
{
    // The sign is set aside before grouping; otherwise -100 would count as four characters and
    // become "-,100".
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // Commas go in from the right, so earlier insertions never shift the positions still to come:
    // 1234567 becomes "1234,567" at 4, then "1,234,567" at 1. The position is signed because it
    // drops below zero for short numbers: two digits start at -1 and the loop ends at once. Three
    // digits start at 0, which avoids a leading comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return negative ? "-" + digits : digits;
}

std::string SlotsRulesPanel::TopPrize(const std::map<std::string, std::string, std::less<>>& prices)
{
    // With several prices no single one can stand for the machine, so the result is empty, as it
    // is when Label yields no value for the only entry.
    if (prices.size() != 1) return {};
    return Live::PublishedPrices::Label(prices.begin()->second).value_or(std::string());
}

} // namespace Casino::Games::SlotsLantern
