/*
 * Hooks an art element's painting up to its virtual Paint and runs delayed tasks only while their
 * generation still holds.
 */
#include "GameKit/VirtualSports/SportArtElement.h"

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <utility>

namespace Casino::Games::VirtualSports {

SportArtElement::SportArtElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
    RegisterCallback<Platform::Ui::AttachToPanelEvent>([this](Platform::Ui::AttachToPanelEvent&) {
        Schedule().Execute([this] { MarkDirtyRepaint(); }).StartingIn(JoinRepaintMs);
    });
}

void SportArtElement::Later(int64_t delayMs, uint64_t generation, std::function<void()> run)
{
    Schedule()
        .Execute([this, generation, run = std::move(run)] {
            // The check happens when the delay ends, so Supersede cancels nothing: after Later(50,
            // 3, run), one Supersede makes _generation 4 and the task wakes but skips run.
            if (generation == _generation) run();
        })
        .StartingIn(delayMs);
}

} // namespace Casino::Games::VirtualSports
