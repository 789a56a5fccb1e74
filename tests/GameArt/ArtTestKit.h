#pragma once

#include "Platform/Host/AssetsRoot.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the painted-art tests of the card table, wheels, seats and balls share: a styled panel,
// the recording painter, the raster painter over the shipped sheets and colour-aware lookups of
// what was drawn.
namespace Casino::Games::Testing {

// A panel with one sheet, for painted elements that read their look from it.
struct PaintWorld
{
    explicit PaintWorld(std::string_view css, Platform::Ui::Vec2 size = {400, 400})
    {
        panel.SetSize(size);
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "test.css"));
    }

    template <typename T> std::shared_ptr<T> Add(std::shared_ptr<T> element)
    {
        panel.Root().Add(element);
        return element;
    }

    // The recording painter: what the element's paint callbacks draw now.
    static Platform::Ui::DrawList Record(Platform::Ui::Element& element)
    {
        Platform::Ui::DrawList list;
        Platform::Ui::MeshGenerationContext context(element, list);
        element.RunPaintCallbacks(context);
        return list;
    }

    void Update(int64_t nowMs = 0) { panel.Update(nowMs); }

    Platform::Ui::Panel panel;
};

// The text of a shipped asset ("UI/Feel/Table.css"); empty when the assets folder is missing.
inline std::string AssetText(std::string_view relative)
{
    const auto root = Platform::Host::AssetsRoot::Find();
    if (!root) return {};
    std::ifstream in(*root / std::filesystem::path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped look, rasterised: a panel whose root is the theme root with the house theme and the
// given shipped sheets (then any test sheet), drawn by the Cairo renderer into a surface of the
// panel's size.
struct RasterWorld
{
    RasterWorld(std::initializer_list<std::string_view> shippedSheets, Platform::Ui::Vec2 size,
                std::string_view testSheet = {})
        : surface(static_cast<int>(size.X), static_cast<int>(size.Y))
    {
        panel->SetSize(size);
        panel->Root().AddClass("theme-root");
        Use("UI/Theme/Theme.css");
        for (const std::string_view sheet : shippedSheets)
            Use(sheet);
        if (!testSheet.empty())
            panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(testSheet, "test.css"));
    }

    // A sheet that is missing or empty leaves `missing` set, for the test to fail on.
    void Use(std::string_view shipped)
    {
        const std::string text = AssetText(shipped);
        if (text.empty()) missing = std::string(shipped);
        panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(text, std::string(shipped)));
    }

    // Updates the panel for kSettleFrames frames (transitions run out) and renders it afresh.
    const Platform::Paint::Surface& Render()
    {
        for (int i = 0; i < kSettleFrames; ++i) {
            nowMs += kFrameMs;
            panel->Update(nowMs);
        }
        renderer.Invalidate();
        (void)renderer.Render({panel}, surface, 1.0f);
        return surface;
    }

    static constexpr int64_t kFrameMs = 16;
    static constexpr int kSettleFrames = 40; // 640 ms: past the slowest motion token (420 ms)
    std::shared_ptr<Platform::Ui::Panel> panel = std::make_shared<Platform::Ui::Panel>();
    Platform::Paint::PanelRenderer renderer;
    Platform::Paint::Surface surface;
    std::string missing;
    int64_t nowMs = 0;
};

inline bool Near(Platform::Ui::Vec2 a, Platform::Ui::Vec2 b, float tolerance = 0.01f)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

inline bool SameColour(const Platform::Ui::Color& a, const Platform::Ui::Color& b, float tolerance = 0.002f)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
}

// Commands of one kind drawn in one colour (fill colour for fills, stroke colour for strokes).
inline std::vector<const Platform::Ui::DrawCommand*>
CommandsIn(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind, const Platform::Ui::Color& colour)
{
    std::vector<const Platform::Ui::DrawCommand*> found;
    for (const auto& command : list.Commands) {
        if (command.Kind != kind) continue;
        const auto& c =
            kind == Platform::Ui::DrawKind::Stroke ? command.State.StrokeColor : command.State.FillColor;
        if (SameColour(c, colour)) found.push_back(&command);
    }
    return found;
}
// The commands point into the list: a list that dies at once would leave them dangling.
std::vector<const Platform::Ui::DrawCommand*> CommandsIn(Platform::Ui::DrawList&&, Platform::Ui::DrawKind,
                                                         const Platform::Ui::Color&) = delete;

} // namespace Casino::Games::Testing
