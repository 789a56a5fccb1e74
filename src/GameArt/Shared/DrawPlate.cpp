/*
 * Adds a gradient fill to hosts that have none: the first On overload does the work, and the
 * others, including the bulk ones, feed hosts into it.
 */
#include "GameArt/Shared/DrawPlate.h"

#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::Shared {

using Client::Feel::GradientFill;
using Client::Feel::GradientRamp;
using Client::Feel::GradientShape;
using Platform::Ui::Element;

GradientFill* DrawPlate::On(Element* host, std::string_view className, GradientShape shape)
{
    if (!host) return nullptr;
    // The fill found is returned as it is, with className and shape ignored, so a second call
    // neither stacks nor restyles plates.
    if (auto* existing = host->ChildOfExactType<GradientFill>()) return existing;
    const auto plate = GradientFill::In(host, GradientRamp::Surface, shape);
    if (!plate) return nullptr;
    if (!className.empty()) plate->AddClass(className);
    return plate.get();
}

GradientFill* DrawPlate::On(Element* host, GradientShape shape, std::string_view className)
{
    return On(host, className, shape);
}

void DrawPlate::OnAll(std::string_view className, std::span<Element* const> hosts)
{
    for (Element* host : hosts)
        On(host, className, GradientShape::Vertical);
}

void DrawPlate::OnAll(std::string_view className, std::initializer_list<Element*> hosts)
{
    // The list's array lives until this call returns, and the span is not kept beyond it.
    OnAll(className, std::span<Element* const>(hosts.begin(), hosts.size()));
}

void DrawPlate::OnEach(Element* root, std::string_view hostClass, std::string_view className)
{
    // An empty class would match every element.
    if (!root || hostClass.empty()) return;
    // Collected first: each plate adds a child while the tree would be walked.
    for (Element* host : root->QueryByClass(hostClass))
        On(host, className, GradientShape::Vertical);
}

} // namespace Casino::Games::Shared
