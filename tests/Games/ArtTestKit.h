#pragma once

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

// What the painted-art tests of the card table, wheels, seats and balls share: a styled panel,
// the recording painter and colour-aware lookups of what was drawn.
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

} // namespace Casino::Games::Testing
