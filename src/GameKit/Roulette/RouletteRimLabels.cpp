/*
 * Lays one text label per pocket on a circle inside a wheel and keeps the labels there as sizes
 * change. Attach builds the ring and wires geometry events: a label that changes size re-places
 * itself, and a ring that changes size re-places them all. The children are the only record of the
 * labels, so a child's position in the ring is its pocket index, and adding any other child would
 * shift the angles.
 */
#include "GameKit/Roulette/RouletteRimLabels.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Roulette {

using Platform::Ui::Element;
using Platform::Ui::GeometryChangedEvent;
using Platform::Ui::Length;

namespace {

constexpr float kFullTurn = 360.0f;
// Angles run clockwise from +x because y grows downwards, so -90 degrees points straight up.
constexpr float kTop = -90.0f;

// Besides zero and negative sizes this turns away NaN, which would otherwise spread through the
// arithmetic into the styles.
bool Positive(float value)
{
    return std::isfinite(value) && value > 0;
}

// A resolved size that is negative or not a number counts as none.
float SizeOrZero(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

} // namespace

std::shared_ptr<RouletteRimLabels>
RouletteRimLabels::Attach(Element* wheel, std::span<const std::optional<std::string>> marks, float innerRatio,
                          float outerRatio)
{
    if (wheel == nullptr || marks.empty()) return nullptr;
    // 1. The ring, over the whole wheel.
    auto ring = std::make_shared<RouletteRimLabels>();
    ring->AddClass(ClassName);
    ring->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::FillParent(ring->Style());
    ring->_inner = innerRatio;
    ring->_outer = outerRatio;
    // 2. One label per mark, each re-placing itself when its size changes. The handlers live on
    // the labels and the ring, so the raw ring pointer never outlives the ring's children.
    RouletteRimLabels* self = ring.get();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        auto label = std::make_shared<Platform::Ui::Label>(marks[i].value_or(std::string{}));
        label->AddClass(LabelClass);
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        label->Style().SetPosition(Platform::Ui::Position::Absolute);
        // Copied into the handler, and equal to the label's child index because labels are added
        // in this same order.
        const int index = static_cast<int>(i);
        label->RegisterCallback<GeometryChangedEvent>(
            [self, index](GeometryChangedEvent&) { self->PlaceOne(index); });
        ring->Add(label);
    }
    // 3. Last over the wheel, so the labels turn with it and lie on top.
    wheel->Add(ring);
    ring->RegisterCallback<GeometryChangedEvent>([self](GeometryChangedEvent&) { self->Place(); });
    return ring;
}

std::shared_ptr<RouletteRimLabels> RouletteRimLabels::Attach(Element* wheel,
                                                             std::span<const std::string> marks,
                                                             float innerRatio, float outerRatio)
{
    // This copy only has to last for the call below, since each label is built from a string of
    // its own.
    std::vector<std::optional<std::string>> given(marks.begin(), marks.end());
    return Attach(wheel, std::span<const std::optional<std::string>>(given), innerRatio, outerRatio);
}

float RouletteRimLabels::AngleOf(int index, int count)
{
    if (count < 1) return kTop;
    // The half step aims at the middle of a pocket, not at its edge. With 37 pockets each takes
    // about 9.73 degrees, so index 0 sits at about -85.1 and index 1 at about -75.4.
    return kFullTurn / static_cast<float>(count) * (static_cast<float>(index) + 0.5f) + kTop;
}

void RouletteRimLabels::PlaceOne(int index)
{
    const int count = static_cast<int>(ChildCount());
    if (index < 0 || index >= count) return;
    const float W = Layout().Width, H = Layout().Height;
    if (!Positive(W) || !Positive(H)) return;
    Element& label = *ChildAt(static_cast<std::size_t>(index));
    const float theta = AngleOf(index, count);
    const auto resolved = label.Resolved();
    const float w = SizeOrZero(resolved.Width()), h = SizeOrZero(resolved.Height());
    // The smaller half keeps the circle inside a ring that is not square. A ring of 400 by 300
    // with a label ratio of 0.7 gives a radius of 105.
    const float r = std::min(W / 2, H / 2) * LabelRatio();
    const float a = theta * std::numbers::pi_v<float> / 180.0f;
    auto& style = label.Style();
    // Left and top place the label's corner, so half its own size is taken off to bring its centre
    // onto the circle. This is why a label has to be placed again when its text size changes.
    style.SetLeft(Length::Px(W / 2 + r * std::cos(a) - w / 2));
    style.SetTop(Length::Px(H / 2 + r * std::sin(a) - h / 2));
    style.SetRotate(theta + 90.0f);
    MarkCrowding();
}

void RouletteRimLabels::Place()
{
    const int count = static_cast<int>(ChildCount());
    for (int i = 0; i < count; ++i)
        PlaceOne(i);
}

void RouletteRimLabels::MarkCrowding()
{
    const float W = Layout().Width, H = Layout().Height;
    const std::size_t count = ChildCount();
    if (!Positive(W) || !Positive(H) || count == 0) return;
    // The arc one pocket gets on the labels' circle. A 400 by 400 ring with a label ratio of 0.7
    // has a radius of 140 and a circumference of about 880, so 37 labels get about 23.8 each; a
    // label 26 tall then counts as crowded.
    const float pitch =
        std::min(W, H) * 0.5f * LabelRatio() * 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    float tallest = 0.0f;
    for (const auto& child : Children()) {
        const float h = child->Resolved().Height();
        if (std::isfinite(h) && h > tallest) tallest = h;
    }
    // While no label has a height yet, the class keeps its last state instead of being cleared.
    if (tallest > 0) EnableClass(CrowdedClass, pitch < tallest);
}

} // namespace Casino::Games::Roulette
