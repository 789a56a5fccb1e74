#pragma once
// What the duel puts on the screen: its own drawing and its layers', in its own coordinates.
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <utility>

namespace Casino::Games::Rps::Testing {

// In drawing order: the duel's own commands, then each layer's carried by the layer's place and
// translate (as the panel last laid them out).
inline Platform::Ui::DrawList Composed(Platform::Ui::Element& duel)
{
    Platform::Ui::DrawList all = Platform::Testing::Record(duel);
    for (const auto& layer : duel.Children()) {
        const Platform::Ui::Transform2D to = layer->LocalTransform();
        Platform::Ui::DrawList part = Platform::Testing::Record(*layer);
        for (Platform::Ui::DrawCommand& command : part.Commands) {
            for (Platform::Ui::PathSegment& segment : command.Path) {
                segment.P0 = to.Apply(segment.P0);
                segment.P1 = to.Apply(segment.P1);
                segment.P2 = to.Apply(segment.P2);
            }
            all.Commands.push_back(std::move(command));
        }
    }
    return all;
}

} // namespace Casino::Games::Rps::Testing
