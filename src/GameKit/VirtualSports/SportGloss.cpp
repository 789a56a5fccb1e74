/*
 * Adds a gradient layer inside controls and strips the bars from scroll views. GlossEvery finds
 * the buttons and passes each to Gloss, which marks the host with a class and builds the layer.
 * That class is the only record of the work done, so a second pass over the same root adds layers
 * only to buttons not yet marked.
 */
#include "GameKit/VirtualSports/SportGloss.h"

#include "Feel/Depth/GradientFill.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::VirtualSports {

using Client::Feel::GradientFill;
using Client::Feel::GradientRamp;
using Client::Feel::GradientShape;
using Platform::Ui::Element;

std::string SportGloss::LayerClass(std::string_view prefix)
{
    return std::string(prefix) + "__gloss";
}

GradientFill* SportGloss::Gloss(Element* host, std::string_view prefix)
{
    if (host == nullptr || host->HasClass(kBoundClass)) return nullptr;
    host->AddClass(kBoundClass);
    auto layer = GradientFill::In(host, GradientRamp::Surface, GradientShape::Vertical);
    layer->AddClass(LayerClass(prefix));
    // The pointer handed back owns nothing, so a caller must not keep it beyond the layer's life.
    GradientFill* raw = layer.get();
    // The item ends with the layer, so the raw pointer is never used after it has gone.
    raw->Schedule().Execute([raw] { raw->MarkDirtyRepaint(); }).StartingIn(kRepaintDelayMs);
    return raw;
}

void SportGloss::GlossEvery(Element* root, std::string_view className, std::string_view prefix)
{
    if (root == nullptr) return;
    for (auto* button : root->Query<Platform::Ui::Button>({}, className))
        Gloss(button, prefix);
}

void SportGloss::HideScrollers(Platform::Ui::ScrollView* scroller)
{
    if (scroller == nullptr) return;
    scroller->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    scroller->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    scroller->SetElastic(true);
}

} // namespace Casino::Games::VirtualSports
