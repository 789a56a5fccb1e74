#pragma once

#include "GameArt/ArtTestKit.h"
#include "Games/SlotsLantern/SlotsGlowLayer.h"
#include "Games/SlotsLantern/SlotsLitPieces.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

// What the cabinet art tests read back from the recording painter: the discs and strokes drawn in
// one ink whatever its alpha (the art fades its inks), so each ink of a test sheet is told apart by
// its colour alone.
namespace Casino::Games::SlotsLantern::Testing {

using Casino::Games::Testing::Near;
using Casino::Games::Testing::PaintWorld;

// Advances a glow's owner beat by beat through a fading flare: the glow draws the same throughout,
// shows the level `expected` gives after each beat, and dims beat by beat.
template <class TOwner, class TExpected>
void ExpectGlowFades(TOwner& owner, const SlotsGlowLayer& glow, TExpected expected)
{
    const Platform::Ui::DrawList full = glow.Drawing(owner);
    float last = glow.Level();
    for (int beat = 0; beat < 10; ++beat) {
        owner.Advance(0.05f);
        EXPECT_TRUE(Platform::Paint::DrawListRasterizer::SameDrawing(glow.Drawing(owner), full)) << beat;
        EXPECT_NEAR(glow.Level(), expected(), 1e-5f) << beat;
        EXPECT_LT(glow.Level(), last) << beat;
        last = glow.Level();
    }
}

inline bool SameInk(const Platform::Ui::Color& a, const Platform::Ui::Color& b)
{
    return std::abs(a.R - b.R) < 0.002f && std::abs(a.G - b.G) < 0.002f && std::abs(a.B - b.B) < 0.002f;
}

struct Disc
{
    Platform::Ui::Vec2 Centre;
    float Radius = 0;
    float Alpha = 0;
};

// Every filled circle in the ink, in drawing order.
inline std::vector<Disc> DiscsIn(const Platform::Ui::DrawList& list, const Platform::Ui::Color& ink)
{
    std::vector<Disc> found;
    for (const auto& command : list.Commands) {
        if (command.Kind != Platform::Ui::DrawKind::Fill || command.Path.empty()) continue;
        if (command.Path[0].Verb != Platform::Ui::PathVerb::Arc || !SameInk(command.State.FillColor, ink))
            continue;
        found.push_back({command.Path[0].P0, command.Path[0].Radius, command.State.FillColor.A});
    }
    return found;
}

// Every command of that kind in the ink (fill colour for fills, stroke colour for strokes).
inline std::vector<const Platform::Ui::DrawCommand*>
InInk(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind, const Platform::Ui::Color& ink)
{
    std::vector<const Platform::Ui::DrawCommand*> found;
    for (const auto& command : list.Commands) {
        if (command.Kind != kind) continue;
        const auto& c =
            kind == Platform::Ui::DrawKind::Stroke ? command.State.StrokeColor : command.State.FillColor;
        if (SameInk(c, ink)) found.push_back(&command);
    }
    return found;
}
std::vector<const Platform::Ui::DrawCommand*> InInk(Platform::Ui::DrawList&&, Platform::Ui::DrawKind,
                                                    const Platform::Ui::Color&) = delete;

// The outer discs of the blooms (the first of each three) in the ink, each with the strength it
// stands for (an opaque ink's outer disc is 0.08 of the strength).
inline std::vector<Disc> BloomsIn(const Platform::Ui::DrawList& list, const Platform::Ui::Color& ink)
{
    const auto discs = DiscsIn(list, ink);
    std::vector<Disc> outer;
    for (size_t i = 0; i + 2 < discs.size(); i += 3)
        outer.push_back({discs[i].Centre, discs[i].Radius, discs[i].Alpha / 0.08f});
    return outer;
}

// The pieces' shares one after another, in child order: what the screen composes.
inline Platform::Ui::DrawList Joined(const SlotsLitPieces& pieces)
{
    Platform::Ui::DrawList joined;
    for (std::size_t i = 0; i < pieces.Count(); ++i)
        for (const auto& command : pieces.Share(i).Commands)
            joined.Commands.push_back(command);
    return joined;
}

// What a lit layer shows now: its paint callbacks draw nothing of their own but spread the
// drawing over its pieces, which together draw it whole and in order.
template <class TLayer> Platform::Ui::DrawList Shown(TLayer& layer)
{
    const Platform::Ui::DrawList own = PaintWorld::Record(layer);
    EXPECT_TRUE(own.IsEmpty()) << "the layer draws through its pieces";
    EXPECT_TRUE(
        Platform::Paint::DrawListRasterizer::SameDrawing(Joined(layer.Pieces()), layer.Pieces().Drawing()))
        << "the pieces show the drawing whole, in order";
    return layer.Pieces().Drawing();
}

// A lit layer's glow as the screen composes it: the glow's full-strength drawing at the glow's
// level (its opacity), nothing while it is hidden.
template <class TLayer> Platform::Ui::DrawList GlowShown(TLayer& layer)
{
    const float level = layer.Glow().Level();
    if (!(level > 0)) return {};
    Platform::Ui::DrawList list = layer.Glow().Drawing(layer);
    for (auto& command : list.Commands) {
        command.State.FillColor.A *= level;
        command.State.StrokeColor.A *= level;
    }
    return list;
}

} // namespace Casino::Games::SlotsLantern::Testing
