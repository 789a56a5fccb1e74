/*
 * Loads the shared sheet styles plus the demo one on the first Attach, keeps them in a static
 * cache and gives each root those it lacks.
 */
#include "GameKit/Demo/DemoStyles.h"

#include "App/Frame/SheetStyles.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"

#include <optional>
#include <string>

namespace Casino::Demo {

namespace {

using Sheets = std::vector<std::shared_ptr<const Platform::Ui::StyleSheet>>;

std::optional<Sheets>& Cache()
{
    static std::optional<Sheets> cache;
    return cache;
}

} // namespace

void DemoStyles::Attach(Platform::Ui::Element& root)
{
    if (!Cache()) {
        Sheets loaded = App::SheetStyles::All();
        if (auto sheet = Platform::Host::Resources::LoadStyleSheet(kDemoPath))
            loaded.push_back(std::move(sheet));
        else
            Platform::Log::Warning("[demo] the style " + std::string(kDemoPath) +
                                   " is missing; demo parts show unstyled");
        // The cache is filled even when the demo style is missing, so neither the load nor the
        // warning is repeated until ResetForTests empties it.
        Cache() = std::move(loaded);
    }
    App::SheetStyles::AttachMissing(root, *Cache());
}

void DemoStyles::ResetForTests()
{
    Cache().reset();
}

} // namespace Casino::Demo
