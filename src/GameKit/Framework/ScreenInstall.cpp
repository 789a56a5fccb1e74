/*
 * Finds the element a screen builds on, going from the layer's document view to its root and then
 * to a named element inside it.
 */
#include "GameKit/Framework/ScreenInstall.h"

#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Tree/Element.h"

#include <string>

namespace Casino::Client::Framework {

Platform::Ui::Element* LayerRootOf(Platform::Host::GameObject& layer, std::string_view rootName,
                                   std::string_view who, std::string_view layoutPath)
{
    const auto view = layer.GetComponent<Platform::Host::DocumentView>();
    // A layer with no view and a view with no root both end as null here, so one error covers both
    // cases.
    Platform::Ui::Element* layerRoot = view ? view->Root().get() : nullptr;
    if (layerRoot == nullptr) {
        Platform::Log::Error(std::string(who) + " needs its layout document (UI/" + std::string(layoutPath) +
                             ")");
        return nullptr;
    }
    Platform::Ui::Element* root = layerRoot->Q<Platform::Ui::Element>(rootName);
    return root != nullptr ? root : layerRoot;
}

} // namespace Casino::Client::Framework
