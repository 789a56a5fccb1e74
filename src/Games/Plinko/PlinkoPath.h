#pragma once

#include <cstdint>
#include <span>

namespace Casino::Games::Plinko {

// Where a ball is on a board of n rows in a w x h box, from its path bits and its progress. Pure;
// nothing here allocates, so the field's tick stays allocation-free.
struct PlinkoGeometry
{
    float W = 0;
    float H = 0;
    int32_t Rows = 1;

    [[nodiscard]] float Dx() const { return W / static_cast<float>(Rows + 1); }
    [[nodiscard]] float Dy() const { return H / static_cast<float>(Rows + 1); }
    [[nodiscard]] float Pitch() const;
    // Peg j (0..i) of row i (0..n-1, from the top).
    [[nodiscard]] float PegX(int32_t row, int32_t column) const;
    [[nodiscard]] float PegY(int32_t row) const;
    // Bucket b's centre on the floor.
    [[nodiscard]] float BucketX(int32_t bucket) const;
};

struct PlinkoSample
{
    float X = 0;
    float Y = 0;
};

class PlinkoPath
{
public:
    PlinkoPath() = delete;

    static constexpr float DefaultRowMs = 16;
    static constexpr float BounceHeight = 0.16f;
    static constexpr float BounceWindow = 0.55f;
    static constexpr float SquashWindow = 0.22f;

    // R(m): the non-zero entries among the first m bits (0 for m below 1).
    [[nodiscard]] static int32_t RightsIn(std::span<const int32_t> bits, int32_t m);
    // Every non-zero bit: the bucket a path lands in.
    [[nodiscard]] static int32_t BucketOf(std::span<const int32_t> bits);
    // The per-row time: msPerRow when above 0, else 16.
    [[nodiscard]] static float RowMs(float msPerRow);
    // u = elapsed / (rowMs · n) limited to 0..1 (1 for no fall time).
    [[nodiscard]] static float Progress(float elapsedMs, float rowMs, int32_t rows);
    // a = u²·(n + 1).
    [[nodiscard]] static float Contacts(float progress, int32_t rows);
    // The rows passed: the whole part of a, limited to 0..n.
    [[nodiscard]] static int32_t RowIndexAt(float contacts, int32_t rows);
    // When the ball touches row k (1..n): T·√(k/(n + 1)).
    [[nodiscard]] static float ContactMs(int32_t k, float rowMs, int32_t rows);
    [[nodiscard]] static PlinkoSample Sample(const PlinkoGeometry& g, std::span<const int32_t> bits,
                                             float progress);
    // 1 just after a contact, 0 after the squash window.
    [[nodiscard]] static float SquashAt(float contacts);
};

} // namespace Casino::Games::Plinko
