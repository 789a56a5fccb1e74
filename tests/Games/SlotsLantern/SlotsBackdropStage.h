#pragma once

#include "Feel/HeatTier.h"
#include "Games/SlotsLantern/SlotsWorldBackdrop.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <string_view>

// A slot machine's stage with its world backdrop as the first child, drawn by the Cairo renderer
// frame after frame as the app draws it (cached rasters, damaged areas only): what the backdrop
// captures and the games bench's slot rows render. The sheet gives every world six inks of a
// night palette until the machines ship their own.
namespace Casino::Games::SlotsLantern::Testing {

inline constexpr std::string_view kBackdropSheet = R"(
.sl-stage { position: absolute; left: 0; top: 0; right: 0; bottom: 0; background-color: #07060f; }
.sl-screen__world { position: absolute; left: 0; top: 0; right: 0; bottom: 0; border-width: 0; }
.sl-world--lantern { color: rgba(255, 176, 72, 0.9); background-tint-color: #1a1030;
  border-top-color: rgba(120, 90, 150, 0.8); border-right-color: rgba(214, 196, 150, 0.9);
  border-bottom-color: rgba(255, 210, 120, 0.8); border-left-color: rgba(200, 60, 50, 0.8); }
.sl-world--volt77 { color: rgba(120, 220, 255, 0.95); background-tint-color: #0b1426;
  border-top-color: rgba(70, 100, 150, 0.85); border-right-color: rgba(150, 170, 200, 0.9);
  border-bottom-color: rgba(190, 240, 255, 0.8); border-left-color: rgba(200, 160, 255, 0.9); }
.sl-world--fruit { color: rgba(255, 120, 70, 0.95); background-tint-color: #3a2016;
  border-top-color: rgba(240, 210, 140, 0.85); border-right-color: rgba(190, 150, 100, 0.9);
  border-bottom-color: rgba(255, 230, 170, 0.7); border-left-color: rgba(120, 210, 110, 0.9); }
.sl-world--gems { color: rgba(255, 214, 120, 0.9); background-tint-color: #1c0c24;
  border-top-color: rgba(150, 90, 170, 0.8); border-right-color: rgba(220, 180, 100, 0.9);
  border-bottom-color: rgba(255, 200, 230, 0.7); border-left-color: rgba(120, 255, 220, 0.9); }
.sl-world--cricket { color: rgba(255, 250, 220, 0.95); background-tint-color: #0d2a18;
  border-top-color: rgba(200, 200, 230, 0.8); border-right-color: rgba(210, 220, 200, 0.9);
  border-bottom-color: rgba(255, 255, 255, 0.9); border-left-color: rgba(120, 200, 110, 0.8); }
.sl-world--diwali { color: rgba(255, 190, 60, 0.95); background-tint-color: #160a28;
  border-top-color: rgba(200, 110, 60, 0.9); border-right-color: rgba(255, 220, 140, 0.8);
  border-bottom-color: rgba(255, 120, 200, 0.8); border-left-color: rgba(120, 200, 255, 0.9); }
)";

inline constexpr int kStageWidth = 720;
inline constexpr int kStageHeight = 1280;
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

class BackdropStage
{
public:
    explicit BackdropStage(SlotsWorld world, int width = kStageWidth, int height = kStageHeight)
        : _surface(width, height)
    {
        _panel->SetSize({static_cast<float>(width), static_cast<float>(height)});
        _panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kBackdropSheet, "backdrop-stage.css"));
        _stage = std::make_shared<Platform::Ui::Element>();
        _stage->AddClass("sl-stage");
        _panel->Root().Add(_stage);
        Backdrop = std::make_shared<SlotsWorldBackdrop>(world, "sl-screen__world");
        _stage->Insert(0, Backdrop);
        Frame();
    }

    // One frame: the backdrop advanced by dt, the panel updated and the damaged area composed.
    void Frame(float dt = kFrameSeconds)
    {
        Backdrop->Advance(dt);
        _nowMs += static_cast<int64_t>(dt * 1000.0f + 0.5f);
        _panel->Update(_nowMs);
        (void)_renderer.Render({_panel}, _surface, 1.0f);
    }
    // Frames of dt until about seconds have gone by.
    void Run(float seconds, float dt = kFrameSeconds)
    {
        for (float gone = 0; gone + dt / 2 < seconds; gone += dt)
            Frame(dt);
    }

    [[nodiscard]] const Platform::Paint::Surface& Surface() const { return _surface; }
    [[nodiscard]] const Platform::Paint::RenderStats& Stats() const { return _renderer.LastStats(); }
    [[nodiscard]] Platform::Ui::Element& Stage() { return *_stage; }

    std::shared_ptr<SlotsWorldBackdrop> Backdrop;

private:
    std::shared_ptr<Platform::Ui::Panel> _panel = std::make_shared<Platform::Ui::Panel>();
    std::shared_ptr<Platform::Ui::Element> _stage;
    Platform::Paint::PanelRenderer _renderer;
    Platform::Paint::Surface _surface;
    int64_t _nowMs = 0;
};

} // namespace Casino::Games::SlotsLantern::Testing
