#pragma once

#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Games::Plinko {

// The bucket row's numbers and faces, and the board's odds line. Pure.
class PlinkoBuckets
{
public:
    PlinkoBuckets() = delete;

    // n choose k in double precision, rounded half to even; 0 outside 0..n.
    [[nodiscard]] static double Choose(int32_t n, int32_t k);
    // Bucket b's chance bar on n rows: C(n, b) / C(n, n/2) × 100.
    [[nodiscard]] static double ChancePercent(int32_t n, int32_t b);
    // Cut (not rounded) to two places, "0.##": 0.5, 1.25, 110.
    [[nodiscard]] static std::string MultiplierLabel(const Platform::Decimal& m);
    // Whole thousands from 1000 as "1k", "26k"; else MultiplierLabel.
    [[nodiscard]] static std::string BucketFace(const Platform::Decimal& m);
    // "is-cold" below 1, else "is-tier-" + the heat tier's name.
    [[nodiscard]] static std::string BucketClass(const Platform::Decimal& m);
    // "9 buckets  ·  centre 27.3%  ·  edge 1 in 256".
    [[nodiscard]] static std::string OddsLine(int32_t rows);
    // Cut toward zero to two places.
    [[nodiscard]] static Platform::Decimal Cut2(const Platform::Decimal& value);
};

} // namespace Casino::Games::Plinko
