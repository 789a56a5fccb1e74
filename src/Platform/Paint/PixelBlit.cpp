#include "Platform/Paint/PixelBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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
        if (op == CAIRO_OPERATOR_SOURCE) {
            std::memcpy(dst, src, static_cast<std::size_t>(width) * 4);
            continue;
        }
        for (int i = 0; i < width; ++i) {
            const uint32_t s = fade == 0xff ? src[i] : Scale(src[i], fade);
            const uint32_t a = s >> 24;
            if (a == 0xff)
                dst[i] = s;
            else if (s != 0)
                dst[i] = AddSaturated(s, Scale(dst[i], 0xff - a));
        }
    }
    // Cairo adds the device offset itself.
    cairo_surface_mark_dirty_rectangle(target, static_cast<int>(box.X), static_cast<int>(box.Y), width,
                                       height);
    return true;
}

} // namespace Platform::Paint
