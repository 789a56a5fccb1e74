#pragma once
// Pixel arithmetic as pixman does it on premultiplied ARGB32 words, for the painters that write a
// Cairo image's pixels themselves and must come out as Cairo's own drawing would.
#include "Platform/Ui/Tree/Geometry.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace Platform::Paint::PixmanPixels {

// x * a / 255 per 8-bit channel, rounded as pixman rounds it, two channels at a time.
inline uint32_t Scale(uint32_t x, uint32_t a)
{
    uint32_t rb = (x & 0xff00ffu) * a + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    uint32_t ag = ((x >> 8) & 0xff00ffu) * a + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Per 8-bit channel, saturated, two channels at a time.
inline uint32_t AddSaturated(uint32_t x, uint32_t y)
{
    uint32_t rb = (x & 0xff00ffu) + (y & 0xff00ffu);
    rb = (rb | (0x1000100u - ((rb >> 8) & 0xff00ffu))) & 0xff00ffu;
    uint32_t ag = ((x >> 8) & 0xff00ffu) + ((y >> 8) & 0xff00ffu);
    ag = (ag | (0x1000100u - ((ag >> 8) & 0xff00ffu))) & 0xff00ffu;
    return rb | (ag << 8);
}

// src OVER dst.
inline uint32_t Over(uint32_t src, uint32_t dst)
{
    return AddSaturated(src, Scale(dst, 0xffu - (src >> 24)));
}

// The premultiplied pixel Cairo hands pixman for a solid colour: 16-bit channels, cut to 8.
inline uint32_t SolidPixel(const Ui::Color& c)
{
    const auto channel = [](double v) { return std::clamp(v, 0.0, 1.0); };
    const double a = channel(c.A);
    const auto eight = [](double v) {
        return static_cast<uint32_t>(static_cast<uint16_t>(v * 65535.0 + 0.5) >> 8);
    };
    return eight(a) << 24 | eight(channel(c.R) * a) << 16 | eight(channel(c.G) * a) << 8 |
           eight(channel(c.B) * a);
}

// Whether the context draws on the whole of an ARGB32 image of at most maxPixels, unclipped,
// straight (no group, no device offset or scale), with OVER and the default anti-aliasing; the
// image's size when it does.
inline bool PlainTarget(cairo_t* cr, long maxPixels, int& width, int& height)
{
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT)
        return false;
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    if (ox != 0 || oy != 0 || sx != 1 || sy != 1) return false;
    width = cairo_image_surface_get_width(target);
    height = cairo_image_surface_get_height(target);
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > maxPixels) return false;
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    bool whole = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles == 1;
    if (whole) {
        const cairo_rectangle_t& r = clips->rectangles[0];
        double x1 = r.x, y1 = r.y, x2 = r.x + r.width, y2 = r.y + r.height;
        cairo_user_to_device(cr, &x1, &y1);
        cairo_user_to_device(cr, &x2, &y2);
        whole = std::min(x1, x2) <= 0.5 && std::min(y1, y2) <= 0.5 && std::max(x1, x2) >= width - 0.5 &&
                std::max(y1, y2) >= height - 0.5;
    }
    cairo_rectangle_list_destroy(clips);
    return whole;
}

} // namespace Platform::Paint::PixmanPixels
