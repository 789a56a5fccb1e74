#include "GameKit/GameShows/ShowWheel.h"

#include "Feel/Depth/GlowLayer.h"
#include "GameArt/Wheels/HubMachineElement.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelBand.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/WheelFit.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::GameShows {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

void BuildRimLabels(ShowWheel& made, const ShowWheelParts& parts)
{
    auto layer = std::make_shared<Element>();
    layer->AddClass("ct__rim-labels");
    layer->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    const float step = 360.0f / static_cast<float>(parts.Segments);
    for (int32_t i = 0; i < parts.Segments && parts.MarkAt; ++i) {
        const auto mark = parts.MarkAt(i);
        if (!mark) continue;
        auto spoke = std::make_shared<Element>();
        spoke->AddClass("ct__rim-spoke");
        spoke->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        spoke->Style().SetRotate((static_cast<float>(i) + 0.5f) * step);
        auto label = std::make_shared<Label>(mark->Text);
        label->AddClass("ct__rim-mark");
        for (const std::string& cls : mark->Classes)
            if (!cls.empty()) label->AddClass(cls);
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        made.RimMarks.push_back(label.get());
        spoke->Add(label);
        layer->Add(spoke);
    }
    made.RimLabels = layer.get();
    made.Wheel->Add(layer);
}

} // namespace

ShowWheel ShowWheel::Build(Element& root, Element& stack, const ShowWheelParts& parts,
                           std::function<void()> ticked)
{
    ShowWheel made;
    made.Wheel = std::make_shared<Wheels::WheelElement>();
    made.Wheel->AddClass("ct__wheel");
    made.Wheel->UseChrome(parts.ChromeClass);
    Wheels::WheelBand band;
    band.InnerRatio = parts.InnerRatio;
    band.OuterRatio = 1.0f;
    band.Ink = parts.Ink;
    band.Palette = made.Wheel->BuildPalette(parts.InkClasses);
    made.Wheel->SetBands({band});
    if (parts.Segments > 0) BuildRimLabels(made, parts);
    stack.Insert(0, made.Wheel);

    made.Spin = std::make_unique<Wheels::WheelSpin>(made.Wheel, root.Self());
    made.Spin->TickSegments = parts.Segments;
    made.Spin->Ticked = std::move(ticked);

    if (auto* disc = root.Q<Element>({}, parts.HubDiscClass))
        Wheels::HubMachineElement::In(disc, "ct__hub-machine");
    if (auto* pointer = root.Q<Element>({}, "ct__pointer")) {
        pointer->Clear();
        auto blade = std::make_shared<Wheels::PointerBladeElement>();
        blade->AddClass("ct__pointer-blade");
        pointer->Add(blade);
    }
    made.Glow =
        Client::Feel::GlowLayer::For(&stack, Client::Feel::GlowHue::Gold, Client::Feel::GlowReach::Large);
    return made;
}

void RimMarkFit::Reset(Element* layer, std::vector<Label*> marks)
{
    _layer = layer;
    _marks = std::move(marks);
    _base = _widest = _line = _shown = 0;
}

void RimMarkFit::Fit(int32_t segments, float fill, float floor)
{
    if (_layer == nullptr || _marks.empty()) return;
    const float layerWidth = _layer->Resolved().Width();
    if (!(layerWidth > 0)) return;
    const auto first = _marks.front()->Resolved();
    const float margin = first.MarginTop();
    if (!std::isfinite(margin)) return;
    if (!(_base > 0)) {
        float widest = 0;
        for (const Label* mark : _marks) {
            const float width = mark->Resolved().Width();
            if (std::isfinite(width)) widest = std::max(widest, width);
        }
        const float base = first.FontSize();
        const float line = first.Height();
        // Measured again at the next change until all three are known.
        if (!(widest > 0) || !(base > 0) || !(line > 0)) return;
        _widest = widest;
        _base = base;
        _line = line;
    }
    const auto font = WheelFit::RimMarkFont(layerWidth, margin, _base, _widest, _line, segments, fill, floor);
    if (!font || !WheelFit::Moves(_shown, *font)) return;
    _shown = *font;
    for (Label* mark : _marks)
        mark->Style().SetFontSize(*font);
}

} // namespace Casino::Games::GameShows
