#pragma once

#include "Platform/Async/Lifetime.h"

#include <optional>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::GameShows {

// Keeps a label's text inside its box: the font shrinks (to no less than 62 % of the largest size
// the label was first seen at) until the measured text fits the box's room, and grows back to that
// ceiling as room returns. It refits on every size change of the label and of the box. UI thread.
class TextFit
{
public:
    static constexpr float kFloorShare = 0.62f;
    // A change smaller than this is not written, so the layout settles.
    static constexpr float kMinStep = 0.25f;

    // box: the element the text must fit in; null: the label's parent, else the label itself.
    // Nothing happens for a null label. Both must outlive the fit.
    TextFit(Platform::Ui::Label* label, Platform::Ui::Element* box);
    TextFit(const TextFit&) = delete;
    TextFit& operator=(const TextFit&) = delete;

    // Fits now (the size changes call it).
    void Apply();

    // The font size wanted: the ceiling for an empty text, else the size scaled by room over the
    // measured width within [floor share x ceiling, ceiling]; none when a figure is unusable.
    [[nodiscard]] static std::optional<float> Want(float current, float ceiling, bool empty, float room,
                                                   float width);
    // The box's content width less the label's margins (and paddings when the label is not the
    // box), and in a row the other in-flow children's widths and margins.
    [[nodiscard]] static float RoomOf(const Platform::Ui::Label& label, const Platform::Ui::Element& box);

    [[nodiscard]] float Ceiling() const { return _ceiling; }

private:
    Platform::Ui::Label* _label = nullptr;
    Platform::Ui::Element* _box = nullptr;
    float _ceiling = 0;
    Platform::Lifetime _life;
};

} // namespace Casino::Games::GameShows
