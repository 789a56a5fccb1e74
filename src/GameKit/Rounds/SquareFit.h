#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::Rounds {

// Keeps an element square inside its frame: the side is the frame's smaller resolved dimension.
class SquareFit
{
public:
    // Fits now and again on every geometry change of the frame, for as long as both live.
    // Nothing happens when either is missing.
    static void Bind(Platform::Ui::Element* frame, Platform::Ui::Element* target);
    // Sets the target's width and height to the side in pixels, unless a dimension is not yet a
    // number, the side is not positive, or the target is already within half a pixel of it.
    static void Fit(Platform::Ui::Element* frame, Platform::Ui::Element* target);
};

} // namespace Casino::Games::Rounds
