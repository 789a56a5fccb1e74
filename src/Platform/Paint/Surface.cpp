#include "Platform/Paint/Surface.h"

#include <algorithm>
#include <utility>

namespace Platform::Paint {

namespace {
constexpr uint32_t kByteMask = 0xFF;
constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr float kChannelMax = 255.0f;

cairo_surface_t* CreateImage(int width, int height)
{
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0), std::max(height, 0));
}
} // namespace

Surface::Surface(int width, int height) : Surface(CreateImage(width, height)) {}

Surface::Surface(cairo_surface_t* adopted) : _surface(adopted)
{
    _width = cairo_image_surface_get_width(_surface);
    _height = cairo_image_surface_get_height(_surface);
    _stride = cairo_image_surface_get_stride(_surface);
}

Surface::~Surface()
{
    Release();
}

Surface::Surface(Surface&& other) noexcept
    : _surface(std::exchange(other._surface, nullptr)), _width(std::exchange(other._width, 0)),
      _height(std::exchange(other._height, 0)), _stride(std::exchange(other._stride, 0))
{
}

Surface& Surface::operator=(Surface&& other) noexcept
{
    if (this != &other) {
        Release();
        _surface = std::exchange(other._surface, nullptr);
        _width = std::exchange(other._width, 0);
        _height = std::exchange(other._height, 0);
        _stride = std::exchange(other._stride, 0);
    }
    return *this;
}

void Surface::Release()
{
    if (_surface) cairo_surface_destroy(_surface);
    _surface = nullptr;
}

uint8_t* Surface::Data()
{
    if (!_surface) return nullptr;
    cairo_surface_flush(_surface);
    return cairo_image_surface_get_data(_surface);
}

const uint8_t* Surface::Data() const
{
    if (!_surface) return nullptr;
    cairo_surface_flush(_surface);
    return cairo_image_surface_get_data(_surface);
}

void Surface::MarkDirty()
{
    if (_surface) cairo_surface_mark_dirty(_surface);
}

uint32_t Surface::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const uint8_t* data = Data();
    if (!data) return 0;
    return *reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * _stride +
                                              static_cast<std::ptrdiff_t>(x) * 4);
}

Ui::Color Surface::ColorAt(int x, int y) const
{
    const uint32_t p = PixelAt(x, y);
    const float a = static_cast<float>((p >> kAlphaShift) & kByteMask);
    if (a == 0) return Ui::Color::Clear();
    // Un-premultiply: each channel was stored multiplied by alpha.
    const auto channel = [&](int shift) { return static_cast<float>((p >> shift) & kByteMask) / a; };
    return {channel(kRedShift), channel(kGreenShift), channel(0), a / kChannelMax};
}

void Surface::Clear(Ui::Color color)
{
    if (!_surface) return;
    cairo_t* cr = cairo_create(_surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.R, color.G, color.B, color.A);
    cairo_paint(cr);
    cairo_destroy(cr);
}

bool Surface::WritePng(const std::string& path) const
{
    if (!_surface || _width == 0 || _height == 0) return false;
    return cairo_surface_write_to_png(_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::optional<Surface> Surface::ReadPng(const std::string& path)
{
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        return std::nullopt;
    }
    if (cairo_image_surface_get_format(loaded) == CAIRO_FORMAT_ARGB32) return Surface(loaded);
    // An opaque PNG loads as RGB24; copy it so every Surface reads the same way.
    Surface copy(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_t* cr = cairo_create(copy._surface);
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return copy;
}

} // namespace Platform::Paint
