#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <vector>

// The benchmark's screen, built like a real lobby at 720x1280: a header, a grid of game tiles
// (each a nested card with an icon, a title, a subtitle, wrapping chips and a footer) and a
// list of recent wins, about 1000 elements styled by one sheet. Labels are sized by their text
// (of various lengths) and boxes have colours of their own, so no two rasters are shared.
struct BenchDocument
{
    static constexpr int kTileRows = 12;
    static constexpr int kTileColumns = 4;
    static constexpr int kChipsPerTile = 4;
    static constexpr int kWinRows = 15;
    static constexpr float kScreenWidth = 720;
    static constexpr float kScreenHeight = 1280;

    std::shared_ptr<Platform::Ui::Element> Root;
    std::vector<Platform::Ui::Element*> Items; // the leaves a one-class change toggles, in tree order
    int Elements = 0;                          // every element of the tree, the root included

    // Builds a fresh, detached tree with the sheet attached to its root.
    [[nodiscard]] static BenchDocument Build();
};
