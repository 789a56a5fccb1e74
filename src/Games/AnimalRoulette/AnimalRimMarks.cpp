/*
 * Lays a ring of text labels over a wheel and keeps each label centred on its segment while the
 * layout changes. Attach builds the ring and registers the geometry callbacks: a change of the
 * ring's box refits the type and places the whole ring, while a change of one label's box places
 * just that label. Positions are worked out afresh from the current boxes, so the ring remembers
 * only its band and the first font size it read.
 */
#include "Games/AnimalRoulette/AnimalRimMarks.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::AnimalRoulette {

namespace {

using Platform::Ui::Length;

// NaN, infinite and negative sizes become 0, so callers need a single test for a box without
// layout.
float Usable(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

std::shared_ptr<AnimalRimMarks> AnimalRimMarks::Attach(Platform::Ui::Element* wheel,
                                                       const std::vector<std::string>& marks, float inner,
                                                       float outer)
{
    if (wheel == nullptr || marks.empty()) return nullptr;
    auto ring = std::make_shared<AnimalRimMarks>(inner, outer);
    ring->AddClass("animal__rim");
    ring->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    ring->Style().SetPosition(Platform::Ui::Position::Absolute);
    ring->Style().SetLeft(Length::Px(0));
    ring->Style().SetTop(Length::Px(0));
    ring->Style().SetRight(Length::Px(0));
    ring->Style().SetBottom(Length::Px(0));
    // The ring and its labels store these callbacks, so a shared pointer captured in them would
    // make the ring keep itself alive.
    std::weak_ptr<AnimalRimMarks> weak = ring;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        auto label = std::make_shared<Platform::Ui::Label>(marks[i]);
        label->AddClass("animal__rim-label");
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        label->Style().SetPosition(Platform::Ui::Position::Absolute);
        const int index = static_cast<int>(i);
        // Centring needs the label's own size, which is known only after its layout and changes
        // with the font.
        label->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            [weak, index](Platform::Ui::GeometryChangedEvent&) {
                if (auto self = weak.lock()) self->PlaceOne(index);
            });
        ring->Add(label);
    }
    wheel->Add(ring);
    ring->RegisterCallback<Platform::Ui::GeometryChangedEvent>([weak](Platform::Ui::GeometryChangedEvent&) {
        if (auto self = weak.lock()) self->Place();
    });
    return ring;
}

float AnimalRimMarks::RingRadius() const
{
    const Platform::Ui::Rect box = Layout();
    const float w = Usable(box.Width);
    const float h = Usable(box.Height);
    if (w <= 0 || h <= 0) return 0;
    // A 400 by 300 box with a band from 0.6 to 0.9 gives 150 * (0.6 + 0.3 * 0.7) = 121.5 pixels.
    return std::min(w, h) / 2.0f * (_inner + (_outer - _inner) * kBandDepth);
}

void AnimalRimMarks::FitType()
{
    const float radius = RingRadius();
    if (ChildCount() == 0 || radius <= 0) return;
    Platform::Ui::Element& first = *ChildAt(0);
    const float current = first.Resolved().FontSize();
    if (!std::isfinite(current) || current <= 0) return;
    // Kept from the first fit only: later reads return the size set below, and the type could then
    // not grow back.
    if (_baseEm <= 0) _baseEm = current;
    // With radius 121.5 and 60 marks the room is about 9.8 pixels. A base of 14 is crowded (limit
    // 10.08); a base of 12 is not (limit 8.64), and its marks get size 10.
    const float room =
        2.0f * std::numbers::pi_v<float> * radius / static_cast<float>(ChildCount()) / kRoomFactor;
    const bool crowded = room < _baseEm * kCrowdedShare;
    EnableClass("is-crowded", crowded);
    if (crowded) return;
    // Halves go to the even size, as the sheet's own rounding does.
    const float size = std::nearbyint(std::min(room, _baseEm));
    if (size <= 0 || std::abs(size - current) <= kFitEpsilon) return;
    for (std::size_t i = 0; i < ChildCount(); ++i)
        ChildAt(i)->Style().SetFontSize(size);
}

void AnimalRimMarks::Place()
{
    // Fitting comes first; if it changes the font, each label's own geometry event places it again
    // with its new size.
    FitType();
    for (std::size_t i = 0; i < ChildCount(); ++i)
        PlaceOne(static_cast<int>(i));
}

void AnimalRimMarks::PlaceOne(int index)
{
    const std::size_t count = ChildCount();
    if (index < 0 || static_cast<std::size_t>(index) >= count) return;
    const float radius = RingRadius();
    if (radius <= 0) return;
    // The centre line of segment i, clockwise from 3 o'clock; segment 0 starts at 12 o'clock.
    const float thetaDeg = 360.0f / static_cast<float>(count) * (static_cast<float>(index) + 0.5f) - 90.0f;
    // With 12 segments, index 0 lies at -75 degrees and index 3 at 15 degrees.
    const float theta = thetaDeg * std::numbers::pi_v<float> / 180.0f;
    Platform::Ui::Element& mark = *ChildAt(static_cast<std::size_t>(index));
    const Platform::Ui::Rect own = mark.Layout();
    const float w = Usable(own.Width);
    const float h = Usable(own.Height);
    const Platform::Ui::Rect box = Layout();
    // Left and top name the label's corner, so half its size is taken off to put its middle on the
    // circle.
    mark.Style().SetLeft(Length::Px(box.Width / 2.0f + radius * std::cos(theta) - w / 2.0f));
    mark.Style().SetTop(Length::Px(box.Height / 2.0f + radius * std::sin(theta) - h / 2.0f));
    // The top of the text faces away from the centre: upright at 12 o'clock.
    mark.Style().SetRotate(thetaDeg + 90.0f);
}

} // namespace Casino::Games::AnimalRoulette
