/*
 * Wraps one owned cairo image surface with pixel access, clearing, and PNG reading and writing.
 * Both ways of constructing end in the adopting constructor, which caches the size and stride that
 * the pixel methods rely on. A move leaves its source with no surface and zero sizes, a state the
 * methods here test for before they use the image. Code that writes pixels directly calls Data
 * first, which flushes cairo's drawing, and MarkDirty afterwards.
 */
#include "Platform/Paint/Surface.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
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
    // A negative size becomes an empty image instead of a cairo error surface.
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0), std::max(height, 0));
}

std::string SystemReason(int number)
{
    return std::error_code(number, std::generic_category()).message();
}

// Where cairo's PNG encoder writes, keeping the first failure's errno.
struct PngSink
{
    std::FILE* File;
    int Errno;

    // Static because cairo calls it through a plain C function pointer; the sink travels in
    // closure. With an item size of 1, fwrite returns bytes, so a short write shows up as a count
    // below length.
    static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length)
    {
        auto* sink = static_cast<PngSink*>(closure);
        if (std::fwrite(data, 1, length, sink->File) == length) return CAIRO_STATUS_SUCCESS;
        // Saved at once, because later library calls, the closing fclose among them, may overwrite
        // errno.
        if (sink->Errno == 0) sink->Errno = errno;
        return CAIRO_STATUS_WRITE_ERROR;
    }
};
} // namespace

Surface::Surface(int width, int height) : Surface(CreateImage(width, height)) {}

// Takes over the caller's reference without adding one, so the caller must not destroy the surface
// afterwards.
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
    // Without this test a self-move would destroy the surface and then keep nothing.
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
    // Leaves the size and stride alone: the move assignment overwrites them right after, and the
    // destructor has no more use for them.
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
    // Rows are stepped by stride, which may exceed width * 4, and the offset is computed in
    // ptrdiff_t so that a large image does not overflow int.
    return *reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * _stride +
                                              static_cast<std::ptrdiff_t>(x) * 4);
}

Ui::Color Surface::ColorAt(int x, int y) const
{
    const uint32_t p = PixelAt(x, y);
    const float a = static_cast<float>((p >> kAlphaShift) & kByteMask);
    // Also avoids dividing by zero in the lambda below.
    if (a == 0) return Ui::Color::Clear();
    // Un-premultiply: each channel was stored multiplied by alpha.
    const auto channel = [&](int shift) { return static_cast<float>((p >> shift) & kByteMask) / a; };
    // Channel and alpha share the 0 to 255 scale, so their ratio is already 0 to 1. For
    // 0x80400000, alpha is 128 and red 64, giving red 64 / 128 = 0.5 and alpha 128 / 255, about
    // 0.502.
    return {channel(kRedShift), channel(kGreenShift), channel(0), a / kChannelMax};
}

void Surface::Clear(Ui::Color color)
{
    if (!_surface) return;
    cairo_t* cr = cairo_create(_surface);
    // Replaces the pixels, alpha included. Cairo's default operator blends over them, so clearing
    // to transparent would change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.R, color.G, color.B, color.A);
    cairo_paint(cr);
    cairo_destroy(cr);
}

bool Surface::WritePng(const std::string& path) const
{
    std::string ignored;
    return WritePng(path, ignored);
}

bool Surface::WritePng(const std::string& path, std::string& error) const
{
    if (!_surface || _width == 0 || _height == 0) {
        error = "the image is empty";
        return false;
    }
    // Cairo's own file writer reports only "write error"; through our own file the system's
    // reason survives.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = SystemReason(errno);
        return false;
    }
    PngSink sink{file, 0};
    const cairo_status_t status = cairo_surface_write_to_png_stream(_surface, &PngSink::Write, &sink);
    // Closing flushes what stdio still buffers, so a full disk may show up only here, after every
    // write has reported success. The file is closed whether or not encoding worked.
    const bool closed = std::fclose(file) == 0;
    if (status == CAIRO_STATUS_SUCCESS && closed) return true;
    // Falls back to the errno left by fclose when no write failed: with a successful status and a
    // close that fails for lack of space, the message is still the system's own.
    const int failure = sink.Errno != 0 ? sink.Errno : errno;
    // Any other status is a failure inside cairo that errno does not describe, so cairo's text is
    // used.
    if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR)
        error = cairo_status_to_string(status);
    else if (failure != 0)
        error = SystemReason(failure);
    else
        error = "the file could not be written";
    // A device such as /dev/full stays; only a half-written image goes.
    std::error_code ignored;
    // symlink_status does not follow links, so a link at the path is left in place. Opening with
    // "wb" had already emptied any earlier file, and the error_code overloads keep a failed
    // removal from throwing.
    if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::regular)
        std::filesystem::remove(path, ignored);
    return false;
}

std::optional<Surface> Surface::ReadPng(const std::string& path)
{
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // checked.
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        return std::nullopt;
    }
    // The returned Surface now owns loaded; only the copying path below has to destroy it.
    if (cairo_image_surface_get_format(loaded) == CAIRO_FORMAT_ARGB32) return Surface(loaded);
    // An opaque PNG loads as RGB24; copy it so every Surface reads the same way.
    Surface copy(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_t* cr = cairo_create(copy._surface);
    cairo_set_source_surface(cr, loaded, 0, 0);
    // Copies instead of blending; RGB24 has no alpha, so the copied pixels come out fully opaque.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return copy;
}

} // namespace Platform::Paint
