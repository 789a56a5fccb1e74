/*
 * Turns a drop's bits and elapsed time into a position: Progress makes the time a fraction,
 * Contacts squares it so the ball gathers speed like a falling body, and Sample places the ball
 * between the peg it last touched and the next. ContactMs inverts that curve, so its times match
 * the drawn contacts only when both use the same rowMs and rows.
 */
#include "Games/Plinko/PlinkoPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Plinko {

float PlinkoGeometry::Pitch() const
{
    return std::min(Dx(), Dy());
}

float PlinkoGeometry::PegX(int32_t row, int32_t column) const
{
    return W / 2 + (static_cast<float>(column) - static_cast<float>(row) / 2) * Dx();
}

float PlinkoGeometry::PegY(int32_t row) const
{
    return static_cast<float>(row + 1) * Dy();
}

float PlinkoGeometry::BucketX(int32_t bucket) const
{
    return W / 2 + (static_cast<float>(bucket) - static_cast<float>(Rows) / 2) * Dx();
}

int32_t PlinkoPath::RightsIn(std::span<const int32_t> bits, int32_t m)
{
    // The test comes before the cast, since a negative m would become a huge size_t; an m past the
    // end counts the whole span.
    const auto count = std::min<std::size_t>(m < 1 ? 0 : static_cast<std::size_t>(m), bits.size());
    return static_cast<int32_t>(std::count_if(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(count),
                                              [](int32_t b) { return b != 0; }));
}

int32_t PlinkoPath::BucketOf(std::span<const int32_t> bits)
{
    return RightsIn(bits, static_cast<int32_t>(bits.size()));
}

float PlinkoPath::RowMs(float msPerRow)
{
    return msPerRow > 0 ? msPerRow : DefaultRowMs;
}

float PlinkoPath::Progress(float elapsedMs, float rowMs, int32_t rows)
{
    const float total = rowMs * static_cast<float>(rows);
    if (!(total > 0)) return 1;
    return std::clamp(elapsedMs / total, 0.0f, 1.0f);
}

float PlinkoPath::Contacts(float progress, int32_t rows)
{
    return progress * progress * static_cast<float>(rows + 1);
}

int32_t PlinkoPath::RowIndexAt(float contacts, int32_t rows)
{
    return std::clamp(static_cast<int32_t>(std::floor(contacts)), 0, rows);
}

// Solves Contacts for time: 8 rows at 16 ms fall for 128 ms, and contact 4 comes at 128·√(4/9),
// about 85 ms.
float PlinkoPath::ContactMs(int32_t k, float rowMs, int32_t rows)
{
    return rowMs * static_cast<float>(rows) * std::sqrt(static_cast<float>(k) / static_cast<float>(rows + 1));
}

PlinkoSample PlinkoPath::Sample(const PlinkoGeometry& g, std::span<const int32_t> bits, float progress)
{
    const int32_t n = g.Rows;
    const float a = Contacts(progress, n);
    const int32_t k = RowIndexAt(a, n);
    // At progress 1 contacts is rows + 1 while k stops at rows, so f is 1 and the ball ends on its
    // bucket's centre at the floor.
    const float f = std::clamp(a - static_cast<float>(k), 0.0f, 1.0f);
    const float dx = g.Dx();
    // Contact k is with the peg in row k - 1, so k - 1 turns lead to it; before the first contact
    // both ends are the centre and the ball drops straight.
    const float startX =
        k < 1 ? g.W / 2
              : g.W / 2 + (static_cast<float>(RightsIn(bits, k - 1)) - static_cast<float>(k - 1) / 2) * dx;
    const float targetX = g.W / 2 + (static_cast<float>(RightsIn(bits, k)) - static_cast<float>(k) / 2) * dx;
    const float e = 1 - (1 - f) * (1 - f);
    PlinkoSample s{startX + e * (targetX - startX), g.H * progress * progress};
    if (k >= 1 && f < BounceWindow)
        s.Y -= std::sin(f / BounceWindow * std::numbers::pi_v<float>) * BounceHeight * g.Dy();
    return s;
}

float PlinkoPath::SquashAt(float contacts)
{
    const float k = std::floor(contacts);
    const float f = contacts - k;
    return k > 0 && f < SquashWindow ? 1 - f / SquashWindow : 0;
}

} // namespace Casino::Games::Plinko
