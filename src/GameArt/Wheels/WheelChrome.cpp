/*
 * Reads a probe's resolved background, a null probe giving a colour that IsVisible rejects.
 */
#include "GameArt/Wheels/WheelChrome.h"

namespace Casino::Games::Wheels {

Platform::Ui::Color WheelChrome::Ink(const Platform::Ui::Element* probe)
{
    if (!probe) return Platform::Ui::Color::Clear();
    return probe->Resolved().BackgroundColor();
}

} // namespace Casino::Games::Wheels
