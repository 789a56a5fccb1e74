#include "GameKit/Framework/FontPriming.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Tree/Element.h"

#include <limits>

namespace Casino::Client::Framework {

namespace {

void Prime(const Platform::Ui::Element& element, Platform::Ui::ITextMeasurer& measurer)
{
    // An empty text loads the font (its line metrics) and is kept as one small layout per font.
    if (element.MeasuredText() != nullptr)
        (void)measurer.Measure({}, element.Computed(), std::numeric_limits<float>::quiet_NaN());
    for (const auto& child : element.Children())
        Prime(*child, measurer);
}

} // namespace

void PrimeFonts(Platform::Ui::Element& root)
{
    Platform::Ui::Panel* panel = root.GetPanel();
    if (panel == nullptr) return;
    Prime(root, panel->TextMeasurer());
}

} // namespace Casino::Client::Framework
