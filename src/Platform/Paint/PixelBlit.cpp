#include "Platform/Paint/PixelBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) &&                                       \
    (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CASINO_WIDE_SAMPLER 1
#endif

namespace Platform::Paint {

namespace {

bool IsWhole(double v)
{
    return v == std::floor(v);
}

// x * a / 255 per 8-bit channel, rounded as pixman rounds it.
uint32_t Scale(uint32_t x, uint32_t a)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t t = ((x >> shift) & 0xff) * a + 0x80;
        out |= (((t >> 8) + t) >> 8) << shift;
    }
    return out;
}

// Per 8-bit channel, saturated.
uint32_t AddSaturated(uint32_t x, uint32_t y)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= std::min<uint32_t>(((x >> shift) & 0xff) + ((y >> shift) & 0xff), 0xff) << shift;
    return out;
}

// One pixel of OVER: the source faded by `fade` (0xff: not faded) over the target.
uint32_t Over(uint32_t src, uint32_t dst, uint32_t fade)
{
    const uint32_t s = fade == 0xff ? src : Scale(src, fade);
    const uint32_t a = s >> 24;
    if (a == 0xff) return s;
    if (s == 0) return dst;
    return AddSaturated(s, Scale(dst, 0xff - a));
}

#if defined(__SSE2__)
// x * a / 255 per 16-bit lane holding an 8-bit channel, rounded as pixman rounds it:
// (t * 257) >> 16 is ((t >> 8) + t) >> 8 for every t up to 255 * 255 + 128.
__m128i Scale16(__m128i x, __m128i a)
{
    const __m128i t = _mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(0x101));
}

// Each of the two pixels' alpha in all four of its lanes.
__m128i Alpha16(__m128i x)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Over() on the four pixels of s over those of d, as pixman's vector paths compose them (its C
// paths agree).
__m128i Over4(__m128i s, __m128i d, uint32_t fade)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(0xff);
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    if (fade != 0xff) {
        const __m128i mask = _mm_set1_epi16(static_cast<int16_t>(fade));
        sLo = Scale16(sLo, mask);
        sHi = Scale16(sHi, mask);
        s = _mm_packus_epi16(sLo, sHi);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), alphaBits)) == 0xffff) {
        return s;
    }
    const __m128i dLo = Scale16(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(Alpha16(sLo), ones));
    const __m128i dHi = Scale16(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(Alpha16(sHi), ones));
    return _mm_adds_epu8(s, _mm_packus_epi16(dLo, dHi));
}

// Over() on four pixels at once.
void OverRow(const uint32_t* src, uint32_t* dst, int width, uint32_t fade)
{
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= width; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Runs of clear or opaque pixels (most of a box) cost a compare.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;
        auto* to = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(to, Over4(s, _mm_loadu_si128(to), fade));
    }
    for (; i < width; ++i)
        dst[i] = Over(src[i], dst[i], fade);
}
#else
void OverRow(const uint32_t* src, uint32_t* dst, int width, uint32_t fade)
{
    for (int i = 0; i < width; ++i)
        dst[i] = Over(src[i], dst[i], fade);
}
#endif

// The bilinear blend of four premultiplied texels as pixman makes it: 7-bit weights widened to
// 8, each channel's weighted sum truncated. Two channels go per 64-bit product, 24 bits apart,
// so no carry crosses from one into the other.
[[maybe_unused]] uint32_t Bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t wx,
                                   uint32_t wy)
{
    wx <<= 1;
    wy <<= 1;
    const uint64_t xy = wx * wy, xiy = wx * (256 - wy), ixy = (256 - wx) * wy, ixiy = (256 - wx) * (256 - wy);
    const auto ab = [](uint32_t p) { return static_cast<uint64_t>(p & 0xff0000ffu); };
    const auto rg = [](uint32_t p) {
        return ((static_cast<uint64_t>(p) & 0x00ff0000u) << 16) | (static_cast<uint64_t>(p) & 0x0000ff00u);
    };
    const uint64_t sumAB = ab(tl) * ixiy + ab(tr) * xiy + ab(bl) * ixy + ab(br) * xy;
    const uint64_t sumRG = rg(tl) * ixiy + rg(tr) * xiy + rg(bl) * ixy + rg(br) * xy;
    return static_cast<uint32_t>(((sumAB >> 40) & 0xff) << 24 | ((sumRG >> 48) & 0xff) << 16 |
                                 ((sumRG >> 24) & 0xff) << 8 | ((sumAB >> 16) & 0xff));
}

// Bilinear() from two texel pairs side by side (top[0..1] over bottom[0..1]) with the same 7-bit
// weights and sums, so the same bytes. SSE2 blends the four channels of both columns at once:
// vertically in 16-bit lanes (at most 255 x 128), then each channel's two columns with one
// multiply-add, where the scalar form takes eight 64-bit multiplies.
uint32_t BilinearPairs(const uint32_t* top, const uint32_t* bottom, uint32_t wx, uint32_t wy)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(static_cast<int16_t>(128 - wy))),
                                    _mm_mullo_epi16(b, _mm_set1_epi16(static_cast<int16_t>(wy))));
    // Each channel of the left column beside the right one's: b, b, g, g, r, r, a, a.
    const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    const __m128i sums = _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>((wx << 16) | (128 - wx))));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(_mm_srli_epi32(sums, 14), zero), zero);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
#else
    return Bilinear(top[0], top[1], bottom[0], bottom[1], wx, wy);
#endif
}

#if defined(__SSE2__)
// Bilinear() of four pixels side by side whose texels all lie inside the source, the first's at
// (u, v) and each next (du, dv) on (16.16): the same sums, so the same bytes. A texel's weight is
// the product of its two 7-bit weights (at most 128 x 128) and the blend the sum of the texels
// times their weights, which one multiply-add per pair of texels gives whole; the four pixels'
// weights are made together, and no pixel waits on a branch.
__m128i Bilinear4(const unsigned char* data, int stride, int64_t u, int64_t v, int64_t du, int64_t dv)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i fraction = _mm_set1_epi32(0x7f);
    const auto lanes = [](int64_t at, int64_t step) {
        return _mm_set_epi32(static_cast<int>(at + 3 * step), static_cast<int>(at + 2 * step),
                             static_cast<int>(at + step), static_cast<int>(at));
    };
    // 16-bit lanes: the four pixels' wx, then their wy; and 128 less each.
    const __m128i w = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lanes(u, du), 9), fraction),
                                      _mm_and_si128(_mm_srli_epi32(lanes(v, dv), 9), fraction));
    const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(128), w);
    // Per pixel, a 32-bit lane: (128 - wy, wy), then the left texels' weights (top, bottom) and
    // the right ones'.
    const __m128i ys = _mm_unpackhi_epi16(iw, w);
    const __m128i left = _mm_mullo_epi16(_mm_unpacklo_epi16(iw, iw), ys);
    const __m128i right = _mm_mullo_epi16(_mm_unpacklo_epi16(w, w), ys);
    const auto one = [&](int k, __m128i wl, __m128i wr) {
        const int64_t at = u + du * k, down = v + dv * k;
        const unsigned char* top = data + static_cast<std::ptrdiff_t>(down >> 16) * stride + (at >> 16) * 4;
        // Each channel's top texel beside its bottom one: the left pair's four, the right pair's.
        const __m128i q = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)),
                                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)));
        const __m128i sums = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(q, zero), wl),
                                           _mm_madd_epi16(_mm_unpackhi_epi8(q, zero), wr));
        return _mm_srli_epi32(sums, 14);
    };
    const __m128i p0 = one(0, _mm_shuffle_epi32(left, 0x00), _mm_shuffle_epi32(right, 0x00));
    const __m128i p1 = one(1, _mm_shuffle_epi32(left, 0x55), _mm_shuffle_epi32(right, 0x55));
    const __m128i p2 = one(2, _mm_shuffle_epi32(left, 0xaa), _mm_shuffle_epi32(right, 0xaa));
    const __m128i p3 = one(3, _mm_shuffle_epi32(left, 0xff), _mm_shuffle_epi32(right, 0xff));
    return _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
}
#endif

// The source as the sampler reads it.
struct Texels
{
    const unsigned char* Data = nullptr;
    int Stride = 0;
    int Width = 0;
    int Height = 0;

    [[nodiscard]] uint32_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return 0;
        return reinterpret_cast<const uint32_t*>(Data + static_cast<std::ptrdiff_t>(y) * Stride)[x];
    }
};

// The map in pixman's 16.16 fixed point, as Cairo hands it over: the linear part rounded, the
// offset set so that the fixed map agrees with the exact one at `centre` (user px; Cairo takes the
// middle of what it composes), which keeps the rounding of the linear part from adding up across
// the area.
struct FixedMap
{
    int64_t XX, XY, X0, YX, YY, Y0;

    FixedMap(const cairo_matrix_t& m, Ui::Vec2 centre)
        : XX(Fixed(m.xx)), XY(Fixed(m.xy)), YX(Fixed(m.yx)), YY(Fixed(m.yy))
    {
        const int64_t cx = Fixed(centre.X), cy = Fixed(centre.Y);
        const double u = m.xx * centre.X + m.xy * centre.Y + m.x0;
        const double v = m.yx * centre.X + m.yy * centre.Y + m.y0;
        X0 = Fixed(u) - ((XX * cx + XY * cy + 0x8000) >> 16);
        Y0 = Fixed(v) - ((YX * cx + YY * cy + 0x8000) >> 16);
    }
    static int64_t Fixed(double v) { return std::llround(v * 65536.0); }
};

#if defined(CASINO_WIDE_SAMPLER)
// The same sampler eight pixels at a time with AVX2, chosen at run time where the processor has
// it: every lane does what the four-pixel loop's does, so the bytes are the same.
#define CASINO_AVX2 __attribute__((target("avx2")))

CASINO_AVX2 inline __m256i Scale16x16(__m256i x, __m256i a)
{
    const __m256i t = _mm256_adds_epu16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x101));
}

CASINO_AVX2 inline __m256i Alpha16x16(__m256i x)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
}

// Over4() on eight pixels.
CASINO_AVX2 inline __m256i Over8(__m256i s, __m256i d, uint32_t fade)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi16(0xff);
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
    if (fade != 0xff) {
        const __m256i mask = _mm256_set1_epi16(static_cast<int16_t>(fade));
        sLo = Scale16x16(sLo, mask);
        sHi = Scale16x16(sHi, mask);
        s = _mm256_packus_epi16(sLo, sHi);
    } else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaBits), alphaBits)) == -1) {
        return s;
    }
    const __m256i dLo = Scale16x16(_mm256_unpacklo_epi8(d, zero), _mm256_xor_si256(Alpha16x16(sLo), ones));
    const __m256i dHi = Scale16x16(_mm256_unpackhi_epi8(d, zero), _mm256_xor_si256(Alpha16x16(sHi), ones));
    return _mm256_adds_epu8(s, _mm256_packus_epi16(dLo, dHi));
}

// Two pixels' channel sums (32-bit, shifted down), pixel k in the low half, k + 1 in the high:
// each pixel's four texels against its weights, as Bilinear4's one() makes them.
CASINO_AVX2 inline __m256i BlendPair(const unsigned char* data, int stride, int64_t u, int64_t v, int64_t du,
                                     int64_t dv, int k, __m256i left, __m256i right)
{
    const __m256i zero = _mm256_setzero_si256();
    const unsigned char* first =
        data + static_cast<std::ptrdiff_t>((v + dv * k) >> 16) * stride + ((u + du * k) >> 16) * 4;
    const unsigned char* second = data + static_cast<std::ptrdiff_t>((v + dv * (k + 1)) >> 16) * stride +
                                  ((u + du * (k + 1)) >> 16) * 4;
    const __m128i q0 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + stride)));
    const __m128i q1 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(second)),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second + stride)));
    const __m256i q = _mm256_inserti128_si256(_mm256_castsi128_si256(q0), q1, 1);
    const __m256i pick = _mm256_setr_epi32(k, k, k, k, k + 1, k + 1, k + 1, k + 1);
    const __m256i wl = _mm256_permutevar8x32_epi32(left, pick);
    const __m256i wr = _mm256_permutevar8x32_epi32(right, pick);
    const __m256i sums = _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi8(q, zero), wl),
                                          _mm256_madd_epi16(_mm256_unpackhi_epi8(q, zero), wr));
    return _mm256_srli_epi32(sums, 14);
}

// Bilinear4() of eight pixels.
CASINO_AVX2 inline __m256i Bilinear8(const unsigned char* data, int stride, int64_t u, int64_t v, int64_t du,
                                     int64_t dv)
{
    const __m256i fraction = _mm256_set1_epi32(0x7f);
    const auto at = [](int64_t from, int64_t step, int k) { return static_cast<int>(from + k * step); };
    const __m256i us = _mm256_setr_epi32(at(u, du, 0), at(u, du, 1), at(u, du, 2), at(u, du, 3), at(u, du, 4),
                                         at(u, du, 5), at(u, du, 6), at(u, du, 7));
    const __m256i vs = _mm256_setr_epi32(at(v, dv, 0), at(v, dv, 1), at(v, dv, 2), at(v, dv, 3), at(v, dv, 4),
                                         at(v, dv, 5), at(v, dv, 6), at(v, dv, 7));
    // Per pixel, a 32-bit lane: wx and wy, 128 less each; then the left texels' weights (top in
    // the low 16 bits, bottom in the high) and the right ones'.
    const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(us, 9), fraction);
    const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(vs, 9), fraction);
    const __m256i full = _mm256_set1_epi32(128);
    const __m256i ix = _mm256_sub_epi32(full, wx), iy = _mm256_sub_epi32(full, wy);
    const __m256i ys = _mm256_or_si256(iy, _mm256_slli_epi32(wy, 16));
    const __m256i left = _mm256_mullo_epi16(_mm256_or_si256(ix, _mm256_slli_epi32(ix, 16)), ys);
    const __m256i right = _mm256_mullo_epi16(_mm256_or_si256(wx, _mm256_slli_epi32(wx, 16)), ys);
    const __m256i p01 = BlendPair(data, stride, u, v, du, dv, 0, left, right);
    const __m256i p23 = BlendPair(data, stride, u, v, du, dv, 2, left, right);
    const __m256i p45 = BlendPair(data, stride, u, v, du, dv, 4, left, right);
    const __m256i p67 = BlendPair(data, stride, u, v, du, dv, 6, left, right);
    // Lanes of p0, p2, p4, p6 | p1, p3, p5, p7, put back in order.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(p01, p23), _mm256_packs_epi32(p45, p67));
    return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// The four-pixel loop's work on [i, end) eight pixels at a time, leaving fewer than eight; i, u
// and v move on past what was done. Eight samples whose two halves both start in clear tiles
// are passed over.
CASINO_AVX2 void SampleRun8(const Texels& src, const FixedMap& map, int& i, int end, int64_t& u, int64_t& v,
                            uint32_t fade, uint32_t* dst, bool store, const ClearTileMap* clear)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mask = _mm256_set1_epi16(static_cast<int16_t>(fade));
    for (; i + 8 <= end; i += 8, u += 8 * map.XX, v += 8 * map.YX) {
        if (clear != nullptr && clear->At(static_cast<int>(u >> 16), static_cast<int>(v >> 16)) &&
            clear->At(static_cast<int>((u + 4 * map.XX) >> 16), static_cast<int>((v + 4 * map.YX) >> 16)))
            continue;
        __m256i s = Bilinear8(src.Data, src.Stride, u, v, map.XX, map.YX);
        auto* to = reinterpret_cast<__m256i*>(dst + i);
        if (!store)
            s = Over8(s, _mm256_loadu_si256(to), fade);
        else if (fade != 0xff)
            s = _mm256_packus_epi16(Scale16x16(_mm256_unpacklo_epi8(s, zero), mask),
                                    Scale16x16(_mm256_unpackhi_epi8(s, zero), mask));
        _mm256_storeu_si256(to, s);
    }
}

bool WideFound()
{
    static const bool found = __builtin_cpu_supports("avx2") != 0;
    return found;
}

bool& WideWanted()
{
    static bool wanted = true;
    return wanted;
}
#endif

// How many steps from `at` (within [lo, hi)) on by `step` stay within [lo, hi), at most `most`.
int64_t StepsWithin(int64_t at, int64_t step, int64_t lo, int64_t hi, int64_t most)
{
    if (step > 0) return std::min(most, (hi - 1 - at) / step + 1);
    if (step < 0) return std::min(most, (at - lo) / -step + 1);
    return most;
}

// Whether four samples from a clear tile read only texels of it and the tiles about it: three
// steps (16.16) and the footprint's second texel stay within a tile's side of the first.
bool StaysAboutTile(int64_t step)
{
    return std::abs(step) * 3 <= static_cast<int64_t>(ClearTileMap::Side - 1) << 16;
}

// Samples one row of `count` pixels from user px (x, y) into dst (composed OVER, faded), or,
// with `store`, writes the faded samples as they are (the scratch image's row: cleared before).
// Four samples starting in a tile that `clear` marks blend to zero and are passed over.
void SampleRow(const Texels& src, const FixedMap& map, int x, int y, int count, uint32_t fade, uint32_t* dst,
               bool store, const ClearTileMap* clear)
{
    // The first pixel's centre through the map, less half a texel: texel (x1, y1) is the top left
    // of the four blended, the fraction their weights.
    const int64_t cx = (static_cast<int64_t>(x) << 16) + 0x8000,
                  cy = (static_cast<int64_t>(y) << 16) + 0x8000;
    int64_t u = ((map.XX * cx + map.XY * cy + 0x8000) >> 16) + map.X0 - 0x8000;
    int64_t v = ((map.YX * cx + map.YY * cy + 0x8000) >> 16) + map.Y0 - 0x8000;
    // Past these the four texels all lie outside the source: nothing to read.
    const int64_t uMin = -0x10000, uMax = static_cast<int64_t>(src.Width) << 16;
    const int64_t vMin = -0x10000, vMax = static_cast<int64_t>(src.Height) << 16;
    // A sample across the edge of a source whose rim is clear reads only clear texels: it blends
    // to nothing, so only the samples with all four texels inside need reading.
    const bool rimClear = clear != nullptr && clear->ClearRim;
    const int64_t innerU = static_cast<int64_t>(src.Width - 1) << 16,
                  innerV = static_cast<int64_t>(src.Height - 1) << 16;
    int first = 0, last = count;
    const auto narrow = [&](int64_t at, int64_t step, int64_t lo, int64_t hi) {
        // at + i * step within (lo, hi): i in an open interval, widened by one each side.
        if (step == 0) {
            if (at <= lo || at >= hi) last = first;
            return;
        }
        double a = static_cast<double>(lo - at) / static_cast<double>(step);
        double b = static_cast<double>(hi - at) / static_cast<double>(step);
        if (a > b) std::swap(a, b);
        const double n = static_cast<double>(count);
        first = std::max(first, static_cast<int>(std::clamp(std::floor(a), -1.0, n)));
        last = std::min(last, static_cast<int>(std::clamp(std::ceil(b) + 1, 0.0, n)));
    };
    narrow(u, map.XX, rimClear ? -1 : uMin, rimClear ? innerU : uMax);
    narrow(v, map.YX, rimClear ? -1 : vMin, rimClear ? innerV : vMax);
    first = std::max(first, 0);
    if (first >= last) return;
    u += map.XX * first;
    v += map.YX * first;
    // The four texels all lie inside the source while u and v stay in [0, innerU) and [0, innerV).
    if (clear != nullptr && !(StaysAboutTile(map.XX) && StaysAboutTile(map.YX))) clear = nullptr;
#if defined(CASINO_WIDE_SAMPLER)
    const bool wide = WideFound() && WideWanted();
#endif
    const auto put = [&](int i, const uint32_t* top, const uint32_t* bottom, int64_t at, int64_t down) {
        const uint32_t tl = top[0], tr = top[1], bl = bottom[0], br = bottom[1];
        if ((tl | tr | bl | br) == 0) return;
        const uint32_t wx = static_cast<uint32_t>(at >> 9) & 0x7f,
                       wy = static_cast<uint32_t>(down >> 9) & 0x7f;
        // A texel-exact spot of one word (the inside of an opaque disc) blends to that word.
        uint32_t s = (tl == tr && tl == bl && tl == br) ? tl : BilinearPairs(top, bottom, wx, wy);
        if (store) {
            dst[i] = fade == 0xff ? s : Scale(s, fade);
            return;
        }
        if (fade == 0xff && (s >> 24) == 0xff)
            dst[i] = s;
        else
            dst[i] = Over(s, dst[i], fade);
    };
    for (int i = first; i < last;) {
        // A line crosses the source's inside once: along that run no sample needs an edge checked.
        if (u >= 0 && u < innerU && v >= 0 && v < innerV) {
            const int64_t most = last - i;
            const int end = i + static_cast<int>(std::min(StepsWithin(u, map.XX, 0, innerU, most),
                                                          StepsWithin(v, map.YX, 0, innerV, most)));
#if defined(CASINO_WIDE_SAMPLER)
            if (wide) SampleRun8(src, map, i, end, u, v, fade, dst, store, clear);
#endif
#if defined(__SSE2__)
            for (; i + 4 <= end; i += 4, u += 4 * map.XX, v += 4 * map.YX) {
                if (clear != nullptr && clear->At(static_cast<int>(u >> 16), static_cast<int>(v >> 16)))
                    continue;
                __m128i s = Bilinear4(src.Data, src.Stride, u, v, map.XX, map.YX);
                auto* to = reinterpret_cast<__m128i*>(dst + i);
                if (!store)
                    s = Over4(s, _mm_loadu_si128(to), fade);
                else if (fade != 0xff)
                    s = _mm_packus_epi16(Scale16(_mm_unpacklo_epi8(s, _mm_setzero_si128()),
                                                 _mm_set1_epi16(static_cast<int16_t>(fade))),
                                         Scale16(_mm_unpackhi_epi8(s, _mm_setzero_si128()),
                                                 _mm_set1_epi16(static_cast<int16_t>(fade))));
                _mm_storeu_si128(to, s);
            }
#endif
            for (; i < end; ++i, u += map.XX, v += map.YX) {
                const auto* top = reinterpret_cast<const uint32_t*>(
                                      src.Data + static_cast<std::ptrdiff_t>(v >> 16) * src.Stride) +
                                  (u >> 16);
                put(i, top,
                    reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(top) +
                                                      src.Stride),
                    u, v);
            }
            continue;
        }
        if (!rimClear && u > uMin && u < uMax && v > vMin && v < vMax) {
            const int x1 = static_cast<int>(u >> 16), y1 = static_cast<int>(v >> 16);
            const uint32_t edge[4] = {src.At(x1, y1), src.At(x1 + 1, y1), src.At(x1, y1 + 1),
                                      src.At(x1 + 1, y1 + 1)};
            put(i, edge, edge + 2, u, v);
        }
        ++i;
        u += map.XX;
        v += map.YX;
    }
}

// Where a clip Cairo cannot list as whole-pixel rectangles is, the samples are made here first.
struct Scratch
{
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> Pixels{nullptr, cairo_surface_destroy};
};
// Scratch images past this many bytes are not kept after the blit.
constexpr std::size_t kScratchKeepBytes = std::size_t{4} << 20;

Scratch& KeptScratch()
{
    // UI thread only, as everything in this library.
    static Scratch scratch;
    return scratch;
}

} // namespace

bool PixelBlit::Paint(cairo_t* cr, cairo_surface_t* source, float x, float y, float alpha,
                      const Ui::Rect& area)
{
    const cairo_operator_t op = cairo_get_operator(cr);
    cairo_surface_t* target = cairo_get_group_target(cr);
    if ((op != CAIRO_OPERATOR_OVER && (op != CAIRO_OPERATOR_SOURCE || alpha < 1)) ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32 || !IsWhole(x) || !IsWhole(y))
        return false;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    if (matrix.xx != 1 || matrix.yx != 0 || matrix.xy != 0 || matrix.yy != 1 || matrix.x0 != 0 ||
        matrix.y0 != 0)
        return false;
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    const bool plain = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles <= 1;
    Ui::Rect clip;
    if (plain && clips->num_rectangles == 1) {
        const cairo_rectangle_t& r = clips->rectangles[0];
        clip = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                static_cast<float>(r.height)};
    }
    cairo_rectangle_list_destroy(clips);
    if (!plain) return false;
    const Ui::Rect pixels{x, y, static_cast<float>(cairo_image_surface_get_width(source)),
                          static_cast<float>(cairo_image_surface_get_height(source))};
    const Ui::Rect box = area.Intersection(clip).Intersection(pixels);
    if (box.IsEmpty() || alpha <= 0) return true;
    if (!IsWhole(box.X) || !IsWhole(box.Y) || !IsWhole(box.Width) || !IsWhole(box.Height)) return false;

    // User space is the target's less its device offset (a pushed group's).
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    const int left = static_cast<int>(box.X + offsetX), top = static_cast<int>(box.Y + offsetY);
    const int width = static_cast<int>(box.Width), height = static_cast<int>(box.Height);
    if (left < 0 || top < 0 || left + width > cairo_image_surface_get_width(target) ||
        top + height > cairo_image_surface_get_height(target))
        return false;
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(target);
    if (from == nullptr || to == nullptr) return false;
    const int fromStride = cairo_image_surface_get_stride(source);
    const int toStride = cairo_image_surface_get_stride(target);
    const int fromX = static_cast<int>(box.X - x), fromY = static_cast<int>(box.Y - y);
    // Cairo hands the fade to pixman as a solid mask of 16-bit alpha, which pixman cuts to 8 bits.
    const auto fade =
        alpha >= 1 ? 0xffu : static_cast<uint32_t>(static_cast<uint16_t>(alpha * 65535.0 + 0.5) >> 8);
    for (int row = 0; row < height; ++row) {
        const auto* src =
            reinterpret_cast<const uint32_t*>(from + static_cast<std::ptrdiff_t>(fromY + row) * fromStride) +
            fromX;
        auto* dst =
            reinterpret_cast<uint32_t*>(to + static_cast<std::ptrdiff_t>(top + row) * toStride) + left;
        if (op == CAIRO_OPERATOR_SOURCE)
            std::memcpy(dst, src, static_cast<std::size_t>(width) * 4);
        else
            OverRow(src, dst, width, fade);
    }
    // Cairo adds the device offset itself.
    cairo_surface_mark_dirty_rectangle(target, static_cast<int>(box.X), static_cast<int>(box.Y), width,
                                       height);
    return true;
}

ClearTileMap ClearTileMap::Of(cairo_surface_t* source)
{
    ClearTileMap map;
    if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32)
        return map;
    cairo_surface_flush(source);
    const unsigned char* data = cairo_image_surface_get_data(source);
    const int width = cairo_image_surface_get_width(source), height = cairo_image_surface_get_height(source);
    const int stride = cairo_image_surface_get_stride(source);
    if (data == nullptr || width <= 0 || height <= 0) return map;
    const int columns = (width + Side - 1) / Side, rows = (height + Side - 1) / Side;
    // Premultiplied: a tile's words OR to zero exactly when it holds no ink.
    std::vector<uint32_t> inked(static_cast<std::size_t>(columns) * rows);
    uint32_t rim = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        uint32_t* tiles = inked.data() + static_cast<std::ptrdiff_t>(y / Side) * columns;
        for (int x = 0; x < width; ++x)
            tiles[x / Side] |= row[x];
        if (y == 0 || y == height - 1)
            for (int x = 0; x < width; ++x)
                rim |= row[x];
        rim |= row[0] | row[width - 1];
    }
    map.ClearRim = rim == 0;
    map.Columns = columns;
    map.Rows = rows;
    map.Clear.assign(inked.size(), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            uint32_t any = 0;
            for (int dr = std::max(r - 1, 0); dr <= std::min(r + 1, rows - 1); ++dr)
                for (int dc = std::max(c - 1, 0); dc <= std::min(c + 1, columns - 1); ++dc)
                    any |= inked[static_cast<std::size_t>(dr) * columns + dc];
            map.Clear[static_cast<std::size_t>(r) * columns + c] = any == 0 ? 1 : 0;
        }
    }
    return map;
}

bool ClearTileMap::Fits(cairo_surface_t* source) const
{
    return Columns == (cairo_image_surface_get_width(source) + Side - 1) / Side &&
           Rows == (cairo_image_surface_get_height(source) + Side - 1) / Side && Columns > 0 && Rows > 0;
}

bool PixelBlit::UseWideSampling(bool wanted)
{
#if defined(CASINO_WIDE_SAMPLER)
    WideWanted() = wanted;
    return WideFound();
#else
    (void)wanted;
    return false;
#endif
}

bool PixelBlit::PaintTransformed(cairo_t* cr, cairo_surface_t* source, const cairo_matrix_t& sourceFromUser,
                                 float alpha, const Ui::Rect& area, const ClearTileMap* clear)
{
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32)
        return false;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    if (matrix.xx != 1 || matrix.yx != 0 || matrix.xy != 0 || matrix.yy != 1 || matrix.x0 != 0 ||
        matrix.y0 != 0)
        return false;
    cairo_matrix_t userFromSource = sourceFromUser;
    if (alpha <= 0 || cairo_matrix_invert(&userFromSource) != CAIRO_STATUS_SUCCESS) return true;
    cairo_surface_flush(source);
    const Texels texels{cairo_image_surface_get_data(source), cairo_image_surface_get_stride(source),
                        cairo_image_surface_get_width(source), cairo_image_surface_get_height(source)};
    if (texels.Data == nullptr || texels.Width <= 0 || texels.Height <= 0) return true;
    if (clear != nullptr && !clear->Fits(source)) clear = nullptr;
    const auto fade =
        alpha >= 1 ? 0xffu : static_cast<uint32_t>(static_cast<uint16_t>(alpha * 65535.0 + 0.5) >> 8);

    // What may change, whole user px: the area, the target (user space is the target's less its
    // device offset, a pushed group's), the clip's extents and where the source can land (its box
    // through the inverse map, half a texel wider each side).
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    const int targetW = cairo_image_surface_get_width(target),
              targetH = cairo_image_surface_get_height(target);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const auto& [cornerX, cornerY] :
         {std::pair{-0.5, -0.5}, std::pair{texels.Width + 0.5, -0.5}, std::pair{-0.5, texels.Height + 0.5},
          std::pair{texels.Width + 0.5, texels.Height + 0.5}}) {
        double x = cornerX, y = cornerY;
        cairo_matrix_transform_point(&userFromSource, &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    double clipL = 0, clipT = 0, clipR = 0, clipB = 0;
    cairo_clip_extents(cr, &clipL, &clipT, &clipR, &clipB);
    const auto whole = [](double l, double t, double r, double b) {
        return Ui::Rect{static_cast<float>(std::floor(l)), static_cast<float>(std::floor(t)),
                        static_cast<float>(std::ceil(r) - std::floor(l)),
                        static_cast<float>(std::ceil(b) - std::floor(t))};
    };
    const Ui::Rect reach = whole(area.X, area.Y, area.Right(), area.Bottom())
                               .Intersection(whole(-offsetX, -offsetY, targetW - offsetX, targetH - offsetY))
                               .Intersection(whole(clipL, clipT, clipR, clipB))
                               .Intersection(whole(left, top, right, bottom));
    if (reach.IsEmpty()) return true;
    const FixedMap map(sourceFromUser, {reach.X + reach.Width / 2, reach.Y + reach.Height / 2});

    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    const bool listed = clips->status == CAIRO_STATUS_SUCCESS;
    std::vector<Ui::Rect> boxes;
    if (listed) {
        for (int i = 0; i < clips->num_rectangles; ++i) {
            const cairo_rectangle_t& r = clips->rectangles[i];
            boxes.push_back(Ui::Rect{static_cast<float>(r.x), static_cast<float>(r.y),
                                     static_cast<float>(r.width), static_cast<float>(r.height)}
                                .Intersection(reach));
        }
    }
    cairo_rectangle_list_destroy(clips);

    if (listed) {
        cairo_surface_flush(target);
        unsigned char* to = cairo_image_surface_get_data(target);
        if (to == nullptr) return false;
        const int toStride = cairo_image_surface_get_stride(target);
        for (const Ui::Rect& box : boxes) {
            if (box.IsEmpty()) continue;
            const int x = static_cast<int>(box.X), y = static_cast<int>(box.Y);
            const int width = static_cast<int>(box.Width), height = static_cast<int>(box.Height);
            for (int row = 0; row < height; ++row) {
                auto* dst =
                    reinterpret_cast<uint32_t*>(
                        to + static_cast<std::ptrdiff_t>(y + row + static_cast<int>(offsetY)) * toStride) +
                    x + static_cast<int>(offsetX);
                SampleRow(texels, map, x, y + row, width, fade, dst, false, clear);
            }
            // Cairo adds the device offset itself.
            cairo_surface_mark_dirty_rectangle(target, x, y, width, height);
        }
        return true;
    }

    // A rounded clip or one between pixels: the samples go into a scratch image over the reach,
    // which Cairo composes through the clip unfiltered.
    const int width = static_cast<int>(reach.Width), height = static_cast<int>(reach.Height);
    Scratch& scratch = KeptScratch();
    if (!scratch.Pixels || cairo_image_surface_get_width(scratch.Pixels.get()) < width ||
        cairo_image_surface_get_height(scratch.Pixels.get()) < height) {
        const int keptW = scratch.Pixels ? cairo_image_surface_get_width(scratch.Pixels.get()) : 0;
        const int keptH = scratch.Pixels ? cairo_image_surface_get_height(scratch.Pixels.get()) : 0;
        scratch.Pixels.reset(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, keptW), std::max(height, keptH)));
        if (cairo_surface_status(scratch.Pixels.get()) != CAIRO_STATUS_SUCCESS) {
            scratch.Pixels.reset();
            return false;
        }
    }
    cairo_surface_t* pixels = scratch.Pixels.get();
    cairo_surface_flush(pixels);
    unsigned char* data = cairo_image_surface_get_data(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    const int x = static_cast<int>(reach.X), y = static_cast<int>(reach.Y);
    for (int row = 0; row < height; ++row) {
        auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        std::memset(dst, 0, static_cast<std::size_t>(width) * 4);
        SampleRow(texels, map, x, y + row, width, fade, dst, true, clear);
    }
    cairo_surface_mark_dirty(pixels);
    cairo_save(cr);
    cairo_rectangle(cr, reach.X, reach.Y, reach.Width, reach.Height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, pixels, reach.X, reach.Y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    if (static_cast<std::size_t>(stride) * static_cast<std::size_t>(cairo_image_surface_get_height(pixels)) >
        kScratchKeepBytes)
        scratch.Pixels.reset();
    return true;
}

} // namespace Platform::Paint
