/*
 * Works out how large the square gem cells can be and how they spread over rows. UsableHeight
 * gives the height that FitCells takes, and the row count it picks goes to Split.
 */
#include "Games/Diamonds/DiamondsLayout.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Diamonds {

DiamondsLayout::Fit DiamondsLayout::FitCells(int32_t n, double width, double height, double gutter) noexcept
{
    Fit best;
    if (n <= 0 || !std::isfinite(width) || !std::isfinite(height)) return best;
    const double g = std::isfinite(gutter) && gutter > 0 ? gutter : 0.0;
    // Five cells in 500 x 300 without a gutter: one row gives side 100, two rows give min(166.7,
    // 150) = 150, three give 100, so two rows win.
    for (int32_t r = 1; r <= n; ++r) {
        const int32_t c = (n + r - 1) / r;
        const double across = (width - 2 * g * c) / c;
        const double down = (height - 2 * g * r) / r;
        const double side = std::floor(std::min(across, down));
        // Strictly larger: a tie keeps the row count found first, the smaller one.
        if (side > 0 && side > best.Side) {
            best.Rows = r;
            best.Side = static_cast<int32_t>(side);
        }
    }
    return best;
}

std::vector<int32_t> DiamondsLayout::Split(int32_t n, int32_t rows)
{
    const int32_t r = std::max(rows, 1);
    std::vector<int32_t> plan;
    plan.reserve(static_cast<std::size_t>(r));
    for (int32_t i = 0; i < r; ++i)
        plan.push_back(std::max(n, 0) / r + (i < std::max(n, 0) % r ? 1 : 0));
    return plan;
}

double DiamondsLayout::UsableHeight(double height, double tag, double rail, double tagShare) noexcept
{
    const double taken = std::isfinite(tag) && tag > 0 ? std::min(tag, tagShare * height) : 0.0;
    const double railDepth = std::isfinite(rail) && rail > 0 ? rail : 0.0;
    // This can be zero or negative, so the caller must check it.
    return height - taken - railDepth;
}

} // namespace Casino::Games::Diamonds
