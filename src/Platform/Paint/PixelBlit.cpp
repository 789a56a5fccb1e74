#include "Platform/Paint/PixelBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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

// Over() on four pixels at once, as pixman's vector paths compose them (its C paths agree).
void OverRow(const uint32_t* src, uint32_t* dst, int width, uint32_t fade)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(0xff);
    const __m128i mask = _mm_set1_epi16(static_cast<int16_t>(fade));
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 4 <= width; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Runs of clear or opaque pixels (most of a box) cost a compare.
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(s, zero));
        if (clear == 0xffff) continue;
        __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
        if (fade != 0xff) {
            sLo = Scale16(sLo, mask);
            sHi = Scale16(sHi, mask);
            s = _mm_packus_epi16(sLo, sHi);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), alphaBits)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i dLo = Scale16(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(Alpha16(sLo), ones));
        const __m128i dHi = Scale16(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(Alpha16(sHi), ones));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, _mm_packus_epi16(dLo, dHi)));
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

} // namespace Platform::Paint
