/*
 * Sets up a styled 1200 by 900 panel for checking fish art and turns what an element paints into a
 * list that tests can count and filter. ArtPanel attaches an element and settles the layout,
 * Record runs its paint callbacks into a DrawList, and the free functions then pick commands out
 * of that list by kind and colour. The sheet gives each ink its own colour, so a colour match
 * tells which part of the art was drawn.
 */
#pragma once

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace Casino::Games::FishShooting::Testing {

// Known inks for the fish art: fish bodies #102030 with tint #405060; the tank's sand #c0a070,
// light #e0f0ff, weed #208040, cannon #505860 and muzzle ring #d0a020, W from border-bottom-width.
inline constexpr std::string_view kFishArtSheet = R"(
.host { flex-direction: row; align-items: flex-start; width: 1200px; height: 900px; }
.fish { width: 200px; height: 100px; color: #102030; background-tint-color: #405060; }
.water { width: 300px; height: 400px; color: #0a2040; background-tint-color: #40a0c0; }
.fish--small { width: 10px; height: 10px; }
.no-tint { background-tint-color: rgba(64, 80, 96, 0); }
.no-ink { color: rgba(16, 32, 48, 0); }
.tank { width: 300px; height: 400px; color: #c0a070; background-tint-color: #e0f0ff;
  border-top-color: #208040; border-left-color: #505860; border-right-color: #d0a020;
  border-bottom-color: rgba(0, 0, 0, 0); }
.tank--wide { width: 800px; height: 200px; }
.tank--flat { height: 0; }
.w2 { border-bottom-width: 2px; }
.no-light { background-tint-color: rgba(224, 240, 255, 0); }
.no-sand { color: rgba(192, 160, 112, 0); }
.no-cannon { border-left-color: rgba(80, 88, 96, 0); }
.no-ring { border-right-color: rgba(208, 160, 32, 0); }
)";

// The channels are 0 to 255 and are cast, not clamped, so 256 would wrap to 0. Alpha is given
// apart from them, on a scale where 1 is opaque.
inline Platform::Ui::Color Rgb(int r, int g, int b, float a = 1.0f)
{
    Platform::Ui::Color c =
        Platform::Ui::Color::Rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
    c.A = a;
    return c;
}

inline bool Near(const Platform::Ui::Color& a, const Platform::Ui::Color& b)
{
    // One 8-bit step is 1/255, about 0.0039, so a colour one step off still matches and one two
    // steps off does not.
    constexpr float kTolerance = 0.004f;
    return std::abs(a.R - b.R) <= kTolerance && std::abs(a.G - b.G) <= kTolerance &&
           std::abs(a.B - b.B) <= kTolerance && std::abs(a.A - b.A) <= kTolerance;
}

class ArtPanel
{
public:
    ArtPanel()
    {
        panel.SetSize({1200, 900});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kFishArtSheet, "fish-art-test.css"));
        host = std::make_shared<Platform::Ui::Element>();
        host->AddClass("host");
        panel.Root().Add(host);
    }

    // The classes go on before the element is attached, and the panel is settled before returning,
    // so the caller gets an element whose style and layout are ready to record.
    template <typename T, typename... Args>
    std::shared_ptr<T> Add(std::initializer_list<std::string_view> classes, Args&&... args)
    {
        auto element = std::make_shared<T>(std::forward<Args>(args)...);
        for (std::string_view c : classes)
            element->AddClass(c);
        host->Add(element);
        Settle();
        return element;
    }

    // Record does not update the panel, so a test that changes classes after Add has to call this
    // before recording.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    // Each call starts a fresh list, so two recordings of one element can be compared without the
    // first leaking into the second.
    static Platform::Ui::DrawList Record(Platform::Ui::Element& element)
    {
        Platform::Ui::DrawList list;
        Platform::Ui::MeshGenerationContext context(element, list);
        element.RunPaintCallbacks(context);
        return list;
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> host;
};

inline std::size_t CountOf(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind)
{
    std::size_t n = 0;
    for (const auto& c : list.Commands)
        n += c.Kind == kind ? 1 : 0;
    return n;
}

// The commands of one kind drawn in one colour.
inline std::vector<const Platform::Ui::DrawCommand*>
InColour(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind, const Platform::Ui::Color& colour)
{
    std::vector<const Platform::Ui::DrawCommand*> found;
    for (const auto& c : list.Commands) {
        if (c.Kind != kind) continue;
        // Fill commands are matched on the fill colour; whatever other kind is asked for is
        // matched on its stroke colour.
        const Platform::Ui::Color& used =
            kind == Platform::Ui::DrawKind::Fill ? c.State.FillColor : c.State.StrokeColor;
        // The result points into list.Commands, so the list must stay alive and unchanged while
        // the pointers are used.
        if (Near(used, colour)) found.push_back(&c);
    }
    return found;
}

} // namespace Casino::Games::FishShooting::Testing
