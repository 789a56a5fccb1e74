#pragma once

#include "Platform/Async/ManualClock.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

// What the gallery's own tests share: a screen on a manual clock that opens one section on a page
// in the house theme, steps it, renders it and probes its pixels.
namespace Casino::Gallery::ScreenKit {

// Two rendered colours match when every channel, alpha included, is within Tolerance of the
// other's. A test names its own: `constexpr ScreenKit::ColourNear Near{0.08f};`.
struct ColourNear
{
    float Tolerance;

    [[nodiscard]] bool operator()(const Platform::Ui::Color& a, const Platform::Ui::Color& b) const
    {
        return std::fabs(a.R - b.R) <= Tolerance && std::fabs(a.G - b.G) <= Tolerance &&
               std::fabs(a.B - b.B) <= Tolerance && std::fabs(a.A - b.A) <= Tolerance;
    }
};

// "rgba(233, 185, 73, 1.000000)", for a failure message.
inline std::string Describe(const Platform::Ui::Color& c)
{
    return "rgba(" + std::to_string(int(c.R * 255)) + ", " + std::to_string(int(c.G * 255)) + ", " +
           std::to_string(int(c.B * 255)) + ", " + std::to_string(c.A) + ")";
}

// Fails the test once for every line logged while it lives: a section loads quietly.
class FailOnLog
{
public:
    FailOnLog() = default;
    ~FailOnLog()
    {
        for (const auto& line : _log.Lines())
            ADD_FAILURE() << "logged while loading: " << line.Text;
    }
    FailOnLog(const FailOnLog&) = delete;
    FailOnLog& operator=(const FailOnLog&) = delete;

private:
    Platform::LogCapture _log;
};

// The page a section opens on: the house theme, and the section template on the gallery's dark
// ground with 20 px around it, the whole page width x height.
inline std::string SectionPage(std::string_view templatePath, int width, int height)
{
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <VisualElement name="page" style="width: )" +
           std::to_string(width) + "px; height: " + std::to_string(height) +
           R"(px; padding: 20px; background-color: #070a11">
    <Template src=")" +
           std::string(templatePath) + R"(" name="section"/>
  </VisualElement>
</UI>)";
}

// A width x height screen of the gallery: the house's text measurer, one full-screen panel, and a
// renderer painting into a surface of the screen's size. Its manual clock is the current clock
// while it lives, so time moves only when the test moves it.
class Screen
{
public:
    Screen(int width, int height) : _width(width), _height(height), _surface(width, height)
    {
        Platform::Clock::SetCurrent(&_clock);
        _ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        _panel = _ui.CreatePanel();
    }
    ~Screen() { Platform::Clock::SetCurrent(nullptr); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Opens one section as the gallery shows it: the SectionPage of the screen's size around the
    // template `templatePath` is instantiated on the panel, and the section's root element
    // `rootName` dressed by `build`. Null, with the test failed, when the assets, the page or the
    // section are missing.
    Platform::Ui::Element* OpenSection(std::string_view templatePath, std::string_view rootName,
                                       const std::function<void(Platform::Ui::Element&)>& build)
    {
        if (!Platform::Host::Resources::Root()) {
            ADD_FAILURE() << "no assets folder (CASINO_ASSETS_DIR)";
            return nullptr;
        }
        Platform::Ui::UiDocument::ClearCache();
        const auto document = Platform::Ui::UiDocument::Parse(SectionPage(templatePath, _width, _height),
                                                              std::string(rootName) + ".xml",
                                                              Platform::Host::Resources::TextResolver());
        if (!document) {
            ADD_FAILURE() << "the page around " << templatePath << " does not parse";
            return nullptr;
        }
        document->Instantiate(_panel->Root());
        Platform::Ui::Element* section = _panel->Root().Q(rootName);
        if (section == nullptr) {
            ADD_FAILURE() << templatePath << " has no " << rootName;
            return nullptr;
        }
        build(*section);
        return section;
    }

    // Moves the clock on to nowMs and updates the screen at that time.
    void UpdateAt(int64_t nowMs)
    {
        _clock.Advance(nowMs - _clock.ElapsedMs());
        _ui.Update(nowMs);
    }
    // One frame frameMs after the last: the clock moves, the screen updates and is rendered.
    void Frame(int64_t frameMs)
    {
        UpdateAt(_clock.ElapsedMs() + frameMs);
        Render();
    }
    const Platform::Paint::Surface& Render()
    {
        (void)_renderer.Render(_ui.PanelsInDrawOrder(), _surface, 1.0f);
        return _surface;
    }
    // Writes the last render to the test's temporary folder and prints where, for the eye.
    void Save(std::string_view fileName) const
    {
        const auto path = std::filesystem::path(::testing::TempDir()) / fileName;
        EXPECT_TRUE(_surface.WritePng(path.string()));
        std::cout << "gallery capture: " << path.string() << "\n";
    }

    // The last render at a point of the element's box given as fractions of its width and height.
    [[nodiscard]] Platform::Ui::Color At(const Platform::Ui::Element& element, float u, float v) const
    {
        const auto box = element.WorldBound();
        return _surface.ColorAt(static_cast<int>(box.X + u * box.Width),
                                static_cast<int>(box.Y + v * box.Height));
    }
    // The last render at a point in screen pixels.
    [[nodiscard]] Platform::Ui::Color At(Platform::Ui::Vec2 point) const
    {
        return _surface.ColorAt(static_cast<int>(point.X), static_cast<int>(point.Y));
    }

    [[nodiscard]] Platform::Ui::Element& Root() { return _panel->Root(); }
    [[nodiscard]] Platform::ManualClock& Clock() { return _clock; }
    [[nodiscard]] Platform::Ui::UiSystem& Ui() { return _ui; }
    [[nodiscard]] const Platform::Paint::PanelRenderer& Renderer() const { return _renderer; }
    [[nodiscard]] const Platform::Paint::Surface& Surface() const { return _surface; }

private:
    int _width;
    int _height;
    Platform::ManualClock _clock;
    std::shared_ptr<Platform::Paint::PangoTextMeasurer> _text =
        std::make_shared<Platform::Paint::PangoTextMeasurer>();
    Platform::Ui::UiSystem _ui{_text};
    Platform::Paint::PanelRenderer _renderer{_text};
    Platform::Paint::Surface _surface;
    std::shared_ptr<Platform::Ui::Panel> _panel;
};

} // namespace Casino::Gallery::ScreenKit
