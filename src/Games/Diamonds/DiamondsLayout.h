#pragma once

#include <cstdint>
#include <vector>

namespace Casino::Games::Diamonds {

// The pure maths of laying the gem cells on the tray: the square side and row count that fit n
// cells, and how the cells split over the rows. Stateless.
class DiamondsLayout
{
public:
    DiamondsLayout() = delete;

    struct Fit
    {
        int32_t Rows = 1;
        int32_t Side = 0;
    };

    // For r = 1..n rows with c = ceil(n / r) cells in the widest row, side = floor(min((width -
    // 2g c) / c, (height - 2g r) / r)); the largest positive side wins, a tie keeps the fewer rows.
    // Rows 1 and side 0 when no count gives a positive side.
    [[nodiscard]] static Fit FitCells(int32_t n, double width, double height, double gutter) noexcept;
    // n cells over r rows (r below 2 counts as one): row i takes n div r, one more while i < n mod r.
    [[nodiscard]] static std::vector<int32_t> Split(int32_t n, int32_t rows);
    // What is left for the cells: height less the tag (only a finite positive one, at most share x
    // height) and the rail.
    [[nodiscard]] static double UsableHeight(double height, double tag, double rail,
                                             double tagShare) noexcept;
};

} // namespace Casino::Games::Diamonds
