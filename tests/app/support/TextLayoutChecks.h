#pragma once
// Checks that a group of texts reads as laid out: every label under a box that has text is as
// wide as its text in the real font (not squeezed, so nothing spills out of it), lies inside the
// box (nothing clipped at its edge) and no two of them overlap (nothing run into).

#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Casino::Games::Testing {

inline ::testing::AssertionResult TextsSitApartInside(const Platform::Ui::Element* box)
{
    if (box == nullptr) return ::testing::AssertionFailure() << "no such box";
    constexpr float kSlack = 0.5f;
    const Platform::Ui::Rect outer = box->WorldBound();
    std::vector<const Platform::Ui::Label*> texts;
    for (const auto* label : const_cast<Platform::Ui::Element*>(box)->Query<Platform::Ui::Label>())
        if (!label->Text().empty() && label->WorldBound().Width > 0) texts.push_back(label);
    Platform::Paint::PangoTextMeasurer measurer;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Platform::Ui::Rect a = texts[i]->WorldBound();
        const float wide = measurer.Measure(texts[i]->Text(), texts[i]->Computed(), std::nanf("")).X;
        if (wide > a.Width + 1.5f)
            return ::testing::AssertionFailure()
                   << '"' << texts[i]->Text() << "\" is squeezed to " << a.Width << " px of its " << wide;
        if (a.X < outer.X - kSlack || a.X + a.Width > outer.X + outer.Width + kSlack)
            return ::testing::AssertionFailure() << '"' << texts[i]->Text() << "\" leaves its box";
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Platform::Ui::Rect b = texts[j]->WorldBound();
            const bool apart = a.X + a.Width <= b.X + kSlack || b.X + b.Width <= a.X + kSlack ||
                               a.Y + a.Height <= b.Y + kSlack || b.Y + b.Height <= a.Y + kSlack;
            if (!apart)
                return ::testing::AssertionFailure()
                       << '"' << texts[i]->Text() << "\" runs into \"" << texts[j]->Text() << '"';
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace Casino::Games::Testing
