/*
 * Computes the binomial odds behind the bucket row and formats multipliers for its faces.
 * Multiplier texts go through Cut2, so a shown price is never rounded up.
 */
#include "Games/Plinko/PlinkoBuckets.h"

#include "Feel/HeatTier.h"
#include "Feel/Motion/MultiplierHeat.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Plinko {

using Platform::Decimal;

double PlinkoBuckets::Choose(int32_t n, int32_t k)
{
    if (k < 0 || k > n) return 0;
    // Uses C(n, k) = C(n, n - k) to shorten the loop. For n = 8, k = 6, m is 2 and the product
    // runs 7, then 7 * 8 / 2 = 28.
    const int32_t m = std::min(k, n - k);
    double product = 1;
    for (int32_t i = 1; i <= m; ++i)
        product = product * static_cast<double>(n - m + i) / static_cast<double>(i);
    return std::nearbyint(product); // the default rounding mode is half to even
}

double PlinkoBuckets::ChancePercent(int32_t n, int32_t b)
{
    // Relative to the centre bucket, not a probability: on 8 rows the edge gives 1 / 70 * 100,
    // about 1.43.
    const double centre = Choose(n, n / 2);
    return centre > 0 ? Choose(n, b) / centre * 100 : 0;
}

Decimal PlinkoBuckets::Cut2(const Decimal& value)
{
    const Decimal hundred(100);
    return (value * hundred).Truncate() / hundred;
}

std::string PlinkoBuckets::MultiplierLabel(const Decimal& m)
{
    return Cut2(m).ToString("0.##");
}

std::string PlinkoBuckets::BucketFace(const Decimal& m)
{
    const Decimal t = Cut2(m);
    const Decimal thousand(1000);
    // Tests the cut value, so 1000.004 reads "1k", while 1500 stays "1500".
    if (t >= thousand && (t % thousand).IsZero()) return (t / thousand).ToString("0") + "k";
    return MultiplierLabel(t);
}

std::string PlinkoBuckets::BucketClass(const Decimal& m)
{
    if (m < Decimal::One) return "is-cold";
    return "is-tier-" + std::string(Client::Feel::HeatTierName(Client::Feel::MultiplierHeat::TierOf(m)));
}

std::string PlinkoBuckets::OddsLine(int32_t rows)
{
    // Of the 2^rows equally likely paths only one reaches a given edge bucket: 8 rows give 1 in
    // 256 and a centre of 70 / 256.
    const double edge = std::ldexp(1.0, rows);
    const double centre = Choose(rows, rows / 2) / edge * 100;
    return std::to_string(rows + 1) + " buckets  \u00B7  centre " +
           Decimal::FromDouble(centre).ToString("0.0") + "%  \u00B7  edge 1 in " +
           Decimal::FromDouble(edge).ToString("#,##0");
}

} // namespace Casino::Games::Plinko
