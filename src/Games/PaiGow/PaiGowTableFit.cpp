/*
 * Sizes cards from measured boxes: each row is first fitted to its own width, and only if the
 * three rows together exceed the height budget are both widths scaled by one common factor. A
 * non-finite budget or aspect reads as 0, which skips the squeeze.
 */
#include "Games/PaiGow/PaiGowTableFit.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::PaiGow {

namespace {

double Safe(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

int32_t PaiGowTableFit::RowWidth(const Row& row)
{
    const double inner = Safe(row.InnerWidth);
    if (row.Slots <= 0 || inner <= 1.0) return 0;
    const double chrome = std::max(0.0, Safe(row.Chrome));
    double width = std::floor((inner - Safe(row.Extra)) / row.Slots - chrome);
    if (row.Ceiling > 0 && width > row.Ceiling) width = row.Ceiling;
    // Applied after the ceiling, so the floor wins when the two conflict, even if the cards then
    // overrun the row.
    if (row.Floor > 0 && width < row.Floor) width = row.Floor;
    return static_cast<int32_t>(std::max(0.0, width));
}

PaiGowTableFit::Fit PaiGowTableFit::FitTable(const Table& table)
{
    Fit fit{RowWidth(table.Dealer), RowWidth(table.Back), false, std::nullopt};
    const double budget = Safe(table.Budget);
    const double aspect = Safe(table.Aspect);
    if (budget <= 1.0 || fit.DealerWidth <= 0 || fit.PlayerWidth <= 0 || aspect <= 0) return fit;
    // One dealer card above the two player rows.
    const double needed = (fit.DealerWidth + 2.0 * fit.PlayerWidth) * aspect;
    if (needed <= budget) return fit;
    const double scale = budget / needed;
    // The back row's floor bounds both widths. Widths 100 and 80 at aspect 1.5 need 390; a budget
    // of 300 makes them 76 and 61, and 91.5 becomes a height of 92.
    const double least = std::max(0.0, table.Back.Floor);
    fit.Squeezed = true;
    fit.PlayerWidth = static_cast<int32_t>(std::max(least, std::floor(fit.PlayerWidth * scale)));
    fit.DealerWidth = static_cast<int32_t>(std::max(least, std::floor(fit.DealerWidth * scale)));
    // Halves go to the even pixel.
    fit.LowRowHeight = static_cast<int32_t>(std::nearbyint(aspect * fit.PlayerWidth));
    return fit;
}

bool PaiGowTableFit::NeedsWrite(double resolved, double target)
{
    // A non-finite resolved width cannot be compared, so it forces the write.
    return !std::isfinite(resolved) || std::abs(resolved - target) > 1.0;
}

} // namespace Casino::Games::PaiGow
