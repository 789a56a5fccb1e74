#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

// A screen rendered by the Cairo rasterizer with the house theme and the kit's sheet, for pixel
// probes and captures of the kit's painted pieces.
namespace Casino::Shell::KitTest {

// Two rendered colours match when every channel is within `tolerance`.
inline bool Near(const Platform::Ui::Color& a, const Platform::Ui::Color& b, float tolerance)
{
    return std::fabs(a.R - b.R) <= tolerance && std::fabs(a.G - b.G) <= tolerance &&
           std::fabs(a.B - b.B) <= tolerance && std::fabs(a.A - b.A) <= tolerance;
}

class RasterScreen
{
public:
    RasterScreen(int width, int height) : _width(width), _height(height), _surface(width, height)
    {
        _ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        _panel = _ui.CreatePanel();
    }
    // Sheets load and resolve without a complaint for as long as the screen lives.
    ~RasterScreen()
    {
        for (const auto& line : _log.Lines())
            ADD_FAILURE() << "logged: " << line.Text;
    }
    RasterScreen(const RasterScreen&) = delete;
    RasterScreen& operator=(const RasterScreen&) = delete;

    // The house theme and the kit's sheet on the panel root; false (the test failed) when an
    // asset is missing.
    bool UseHouseSheets()
    {
        for (std::string_view path : {"UI/Theme/Theme.css", "UI/Shell/Kit.css"}) {
            auto sheet = Platform::Host::Resources::LoadStyleSheet(path);
            if (!sheet) {
                ADD_FAILURE() << "missing asset " << path;
                return false;
            }
            _panel->Root().AddStyleSheet(std::move(sheet));
        }
        return true;
    }
    void UseSheet(std::string_view css)
    {
        _panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "test.css"));
    }
    // One frame: the UI updates 16 ms later and the screen is rendered.
    const Platform::Paint::Surface& Frame()
    {
        _nowMs += 16;
        _ui.Update(_nowMs);
        (void)_renderer.Render(_ui.PanelsInDrawOrder(), _surface, 1.0f);
        return _surface;
    }
    // The last render at a point of the element's box given as fractions of its size.
    [[nodiscard]] Platform::Ui::Color At(const Platform::Ui::Element& element, float u, float v) const
    {
        const auto box = element.WorldBound();
        return _surface.ColorAt(static_cast<int>(box.X + u * box.Width),
                                static_cast<int>(box.Y + v * box.Height));
    }
    // Writes the last render to the test's temporary folder and prints where, for the eye.
    void Save(std::string_view fileName) const
    {
        const auto path = std::filesystem::path(::testing::TempDir()) / fileName;
        EXPECT_TRUE(_surface.WritePng(path.string()));
        std::cout << "shell kit capture: " << path.string() << "\n";
    }

    [[nodiscard]] Platform::Ui::Element& Root() { return _panel->Root(); }
    [[nodiscard]] const Platform::Paint::Surface& Surface() const { return _surface; }

private:
    Platform::LogCapture _log;
    int _width;
    int _height;
    std::shared_ptr<Platform::Paint::PangoTextMeasurer> _text =
        std::make_shared<Platform::Paint::PangoTextMeasurer>();
    Platform::Ui::UiSystem _ui{_text};
    Platform::Paint::PanelRenderer _renderer{_text};
    Platform::Paint::Surface _surface;
    std::shared_ptr<Platform::Ui::Panel> _panel;
    int64_t _nowMs = 0;
};

} // namespace Casino::Shell::KitTest
