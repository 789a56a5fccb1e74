/*
 * Gives lobby tests one object that owns the clock, the UI system, the panel, the drawing surface
 * and the fake data. The constructor loads sheets and layout, Build or BuildLoaded then creates
 * the lobby, and Frame moves clock and UI on together. Find, TextOf and Has search the lobby's own
 * tree, so they find nothing before Build. The current clock and the settings folder are shared by
 * the whole process, so a second world alive at the same time takes them over.
 */
#pragma once
// A world that shows the real lobby layout on one panel of a headless screen on the manual
// clock, over the fake lobby data, with stored settings in a folder of its own.
#include "LobbyFakeData.h"
#include "Shell/Lobby/LobbyController.h"

#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Shell::ScreenTest {

// A headless screen with the house sheets on its panel and the lobby built over the layout as
// the shell does it, on a manual clock. Stored settings live in the test's own folder.
class ScreenWorld
{
public:
    explicit ScreenWorld(int width = 390, int height = 844)
        : _width(width), _height(height), _surface(width, height)
    {
        // Set first, so that whatever asks for the current clock while the panel and lobby are
        // built gets manual time.
        Platform::Clock::SetCurrent(&_clock);
        // The process id keeps parallel test processes apart and the object's address keeps worlds
        // within one process apart. Both can come round again, so the folder is emptied before
        // use.
        _settingsDir = std::filesystem::path(::testing::TempDir()) /
                       ("lobby-" + std::to_string(::getpid()) + "-" +
                        std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(_settingsDir);
        std::filesystem::create_directories(_settingsDir);
        Platform::StoredSettings::SetDirectoryForTests(_settingsDir);
        _ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        _panel = _ui.CreatePanel();
        _panel->Root().AddClass("theme-root");
        for (std::string_view path :
             {"UI/Theme/Theme.css", "UI/Feel/Depth.css", "UI/Shell/Kit.css", "UI/Shell/Shell.css"}) {
            if (auto sheet = Platform::Host::Resources::LoadStyleSheet(path))
                _panel->Root().AddStyleSheet(sheet);
            else
                ADD_FAILURE() << "missing asset " << path;
        }
        _layout = Platform::Host::Resources::LoadDocument("UI/Shell/Lobby");
        if (!_layout) ADD_FAILURE() << "missing the lobby layout";
    }
    ~ScreenWorld()
    {
        // The lobby is declared before the UI system and the panel, so by default it would be
        // destroyed after them. Resetting it here takes it down while panel, clock and settings
        // folder still exist.
        Lobby.reset();
        Platform::Clock::SetCurrent(nullptr);
        std::filesystem::remove_all(_settingsDir);
    }
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;

    // Builds the lobby and puts it on the panel, shown, as the shell's Play tab does.
    LobbyController& Build()
    {
        Lobby = std::make_unique<LobbyController>(
            *_layout, Data, [this](const std::string& slug) { Opened.push_back(slug); });
        _panel->Root().Add(Lobby->Root());
        // Both classes are set by hand, so the lobby starts out fully entered. OnShown comes only
        // once the root is on the panel, and one frame runs before the caller looks.
        Lobby->Root()->AddClass("is-active");
        Lobby->Root()->AddClass("is-entered");
        Lobby->OnShown();
        Frame();
        return *Lobby;
    }
    // Builds, answers the load and settles the first frames.
    LobbyController& BuildLoaded()
    {
        Build();
        // A false result records a failure but does not stop the test. The three frames after it
        // move time on by 48 ms.
        EXPECT_TRUE(Data->FinishLoad(true));
        Frames(3);
        return *Lobby;
    }

    void Frame(int64_t ms = 16)
    {
        _clock.Advance(ms);
        _ui.Update(_clock.ElapsedMs());
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Runs whole 16 ms frames until at least ms has passed: 100 gives seven frames and 112 ms, and
    // zero or less gives none.
    void AdvanceMs(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += 16)
            Frame();
    }
    const Platform::Paint::Surface& Render()
    {
        (void)_renderer.Render(_ui.PanelsInDrawOrder(), _surface, 1.0f);
        return _surface;
    }

    template <typename T = Platform::Ui::Element> T* Find(std::string_view name)
    {
        return Lobby ? Lobby->Root()->Q<T>(name) : nullptr;
    }
    std::string TextOf(std::string_view name)
    {
        auto* label = Find<Platform::Ui::Label>(name);
        return label != nullptr ? label->Text() : std::string("<missing " + std::string(name) + ">");
    }
    // A missing element and a missing class both give false, so expecting false does not prove
    // that the element is there.
    bool Has(std::string_view name, std::string_view className)
    {
        auto* element = Find(name);
        return element != nullptr && element->HasClass(className);
    }

    std::shared_ptr<FakeLobbyData> Data = std::make_shared<FakeLobbyData>();
    std::unique_ptr<LobbyController> Lobby;
    std::vector<std::string> Opened;

    [[nodiscard]] Platform::ManualClock& Clock() { return _clock; }
    [[nodiscard]] const Platform::Paint::Surface& Surface() const { return _surface; }
    [[nodiscard]] Platform::Ui::Element& PanelRoot() { return _panel->Root(); }
    [[nodiscard]] const std::shared_ptr<const Platform::Ui::UiDocument>& Layout() const { return _layout; }

private:
    int _width;
    int _height;
    Platform::ManualClock _clock;
    std::filesystem::path _settingsDir;
    // Declared before the UI system and the renderer, since both take it when they are
    // constructed.
    std::shared_ptr<Platform::Paint::PangoTextMeasurer> _text =
        std::make_shared<Platform::Paint::PangoTextMeasurer>();
    Platform::Ui::UiSystem _ui{_text};
    Platform::Paint::PanelRenderer _renderer{_text};
    Platform::Paint::Surface _surface;
    std::shared_ptr<Platform::Ui::Panel> _panel;
    std::shared_ptr<const Platform::Ui::UiDocument> _layout;
};

} // namespace Casino::Shell::ScreenTest
