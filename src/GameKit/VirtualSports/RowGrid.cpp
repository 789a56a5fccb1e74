/*
 * Deals cells into newly made row elements in a single pass, keeping their order and marking the
 * row ends.
 */
#include "GameKit/VirtualSports/RowGrid.h"

#include "Platform/Ui/Tree/Element.h"

#include <cstddef>

namespace Casino::Games::VirtualSports {

using Platform::Ui::Element;

std::vector<Element*> RowGrid::Lay(Element* group, std::span<const std::shared_ptr<Element>> cells,
                                   int perRow, std::string_view rowClass)
{
    std::vector<Element*> rows;
    if (group == nullptr) return rows;
    Element* last = nullptr;
    Element* row = nullptr;
    std::size_t inRow = 0;
    for (const auto& cell : cells) {
        if (cell == nullptr) continue;
        // A row is opened only when a cell needs it, so 6 cells at 3 per row make two rows and no
        // empty third. Testing perRow first keeps a negative value from being cast to a huge size.
        if (row == nullptr || (perRow >= 1 && inRow == static_cast<std::size_t>(perRow))) {
            auto next = std::make_shared<Element>();
            next->AddClass(rowClass);
            group->Add(next);
            row = next.get();
            rows.push_back(row);
            inRow = 0;
        }
        row->Add(cell);
        last = cell.get();
        ++inRow;
        if (perRow >= 1 && inRow == static_cast<std::size_t>(perRow)) cell->AddClass(kLastClass);
    }
    // Covers a short last row: of 7 cells at 3 per row, the loop marks the 3rd and 6th, and this
    // marks the 7th.
    if (last != nullptr) last->AddClass(kLastClass);
    return rows;
}

} // namespace Casino::Games::VirtualSports
