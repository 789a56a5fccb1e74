#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Paint {

// An ARGB32 image in device pixels (premultiplied, native-endian 0xAARRGGBB words), the target
// the renderer composes into and the host presents or writes as PNG. UI thread only.
class Surface
{
public:
    Surface(int width, int height);
    ~Surface();
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] int Stride() const { return _stride; } // bytes per row
    [[nodiscard]] uint8_t* Data();                       // flushes pending drawing first
    [[nodiscard]] const uint8_t* Data() const;
    // Tells Cairo that Data() was written directly.
    void MarkDirty();

    // Premultiplied 0xAARRGGBB; 0 outside the image.
    [[nodiscard]] uint32_t PixelAt(int x, int y) const;
    // The pixel as straight (un-premultiplied) colour; transparent outside the image.
    [[nodiscard]] Ui::Color ColorAt(int x, int y) const;
    void Clear(Ui::Color color = Ui::Color::Clear());

    // Returns whether the file was written.
    [[nodiscard]] bool WritePng(const std::string& path) const;
    // The same; when it fails, error holds the system's reason ("Permission denied", "No space
    // left on device") and no partly written image file is left behind.
    [[nodiscard]] bool WritePng(const std::string& path, std::string& error) const;
    // None when the file is missing or not a PNG.
    [[nodiscard]] static std::optional<Surface> ReadPng(const std::string& path);

    [[nodiscard]] cairo_surface_t* CairoSurface() const { return _surface; }

private:
    explicit Surface(cairo_surface_t* adopted);
    void Release();

    cairo_surface_t* _surface = nullptr;
    int _width = 0;
    int _height = 0;
    int _stride = 0;
};

} // namespace Platform::Paint
