#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <functional>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::VirtualSports {

// The base of the sports' drawn art (the ground, the mat and its raider, the pitch): it lets the
// pointer through, draws through Paint on every repaint, repaints on each layout change and each
// style resolution that moved more than its transform, and once more JoinRepaintMs after each
// time it joins a panel (the first layout may land after the first paint). Its delayed tasks
// belong to a generation: Supersede starts a new one and every task of an older one stays quiet.
class SportArtElement : public Platform::Ui::Element
{
public:
    static constexpr int64_t JoinRepaintMs = 1;

    [[nodiscard]] uint64_t Generation() const { return _generation; }

protected:
    SportArtElement();

    // The art for the content box, from the element's resolved style and its own state.
    virtual void Paint(Platform::Ui::Painter2D& painter) const = 0;

    // A new generation, returned: whatever Later holds for an older one no longer runs.
    uint64_t Supersede() { return ++_generation; }
    // Runs run after delayMs only while the generation is still the one given.
    void Later(int64_t delayMs, uint64_t generation, std::function<void()> run);

private:
    uint64_t _generation = 0;
};

} // namespace Casino::Games::VirtualSports
