#include "Boot/StartList.h"

#include "Gallery/GalleryPages.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <utility>

namespace Casino::Boot {

using Platform::Host::StartHooks;
using Platform::Host::StartPhase;

void StartList::RegisterStartHooks(std::string documentPath)
{
    StartHooks::Register([] { Gallery::GalleryPages::RegisterElementTypes(); }, StartPhase::BeforeSceneLoad);

    StartHooks::Register(
        [path = std::move(documentPath)] {
            auto* app = Platform::Host::Application::Current();
            if (app == nullptr) return;
            for (const auto& view : app->World().FindObjectsOfType<Platform::Host::DocumentView>()) {
                if (view->Root()) Gallery::GalleryPages::BuildLiveParts(*view->Root(), path);
            }
        },
        StartPhase::AfterSceneLoad);
}

} // namespace Casino::Boot
