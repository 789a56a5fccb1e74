#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <vector>

// The benchmark's screen: 1000 mixed elements (labels, rounded bordered boxes and painted paths)
// in 50 rows of 20 that fill a 720x1280 screen, styled by one sheet.
struct BenchDocument
{
    static constexpr int kRows = 50;
    static constexpr int kColumns = 20;
    static constexpr int kElements = kRows * kColumns;
    static constexpr float kScreenWidth = 720;
    static constexpr float kScreenHeight = 1280;

    std::shared_ptr<Platform::Ui::Element> Root;
    std::vector<Platform::Ui::Element*> Items; // the 1000 leaves, row by row

    // Builds a fresh, detached tree with the sheet attached to its root.
    [[nodiscard]] static BenchDocument Build();
};
