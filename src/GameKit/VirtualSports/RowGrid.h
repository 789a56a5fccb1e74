#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
} // namespace Platform::Ui

namespace Casino::Games::VirtualSports {

// A market group's cells laid out in rows of n, as the kabaddi and football boards lay theirs.
class RowGrid
{
public:
    static constexpr std::string_view kLastClass = "is-last";

    RowGrid() = delete;

    // Appends a new row (classed rowClass) to group before the first cell and after every perRow
    // cells, each cell into the current row; "is-last" goes on the cell that fills its row and on
    // the group's last cell. Null cells are skipped; a perRow below 1 lays one row. Returns the
    // rows made, none for a null group.
    static std::vector<Platform::Ui::Element*>
    Lay(Platform::Ui::Element* group, std::span<const std::shared_ptr<Platform::Ui::Element>> cells,
        int perRow, std::string_view rowClass);
};

} // namespace Casino::Games::VirtualSports
