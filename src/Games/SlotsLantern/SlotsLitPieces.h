#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::SlotsLantern {

// A lit layer's drawing spread over a fixed row of children that fill the layer, in drawing order,
// so that a repaint which moves a few lamps draws and composes only the children holding them: a
// child whose share of the drawing is as it was keeps its raster and damages nothing. The shapes
// a repaint leaves as they were keep their child; new ones take the free children between them
// (the row is laid out with a free child between every two shares), and neighbouring shares that
// keep still a while join into one. A disc and the discs about the same centre drawn right after
// it (a bloom) are one run.
class SlotsLitPieces
{
public:
    // Repaints a share comes through unchanged before it joins its still neighbours.
    static constexpr std::size_t SettleShows = 6;

    // Adds count children to layer, which owns them (they outlive nothing of it).
    SlotsLitPieces(Platform::Ui::Element& layer, std::size_t count, std::size_t settle = SettleShows);

    // Spreads drawing over the children; returns how many children took a new share.
    std::size_t Show(Platform::Ui::DrawList drawing);
    // Records draw into a list of its own over the layer's box, then shows it: what the layer's
    // own paint callback calls, leaving the layer's own list empty.
    template <class TDraw> std::size_t Record(Platform::Ui::Element& layer, TDraw&& draw);

    // The whole drawing last shown, in order.
    [[nodiscard]] const Platform::Ui::DrawList& Drawing() const { return _drawing; }
    [[nodiscard]] std::size_t Count() const { return _pieces.size(); }
    // How many children the last Show gave a new share.
    [[nodiscard]] std::size_t LastChanged() const { return _lastChanged; }
    // Child i's share, in the layer's coordinates.
    [[nodiscard]] const Platform::Ui::DrawList& Share(std::size_t i) const;
    [[nodiscard]] Platform::Ui::Element& Child(std::size_t i) const;

private:
    class Piece;
    struct Run
    {
        std::size_t Begin = 0, End = 0;
        std::size_t Hash = 0;
    };
    [[nodiscard]] std::vector<Run> RunsOf(const Platform::Ui::DrawList& drawing) const;
    // Every run laid out afresh with free children between them.
    void Spread(const std::vector<Run>& runs, std::vector<std::vector<std::size_t>>& assigned) const;

    std::vector<std::shared_ptr<Piece>> _pieces;
    // The hashes of the runs each child shows, in order (none: a free child), and how many
    // repaints running its share came through unchanged.
    std::vector<std::vector<std::size_t>> _held;
    std::vector<std::size_t> _still;
    std::size_t _settle;
    Platform::Ui::DrawList _drawing;
    std::size_t _lastChanged = 0;
};

// Replays a share into a paint callback's painter, moved by -offset.
void SlotsReplay(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::DrawList& share,
                 Platform::Ui::Vec2 offset);

} // namespace Casino::Games::SlotsLantern

#include "Platform/Ui/Tree/MeshGenerationContext.h"

namespace Casino::Games::SlotsLantern {

template <class TDraw> std::size_t SlotsLitPieces::Record(Platform::Ui::Element& layer, TDraw&& draw)
{
    Platform::Ui::DrawList drawing;
    Platform::Ui::MeshGenerationContext context(layer, drawing);
    draw(context);
    return Show(std::move(drawing));
}

} // namespace Casino::Games::SlotsLantern
