/*
 * Chooses what the shell shows for the Bets tab: a placeholder when a prerequisite is missing,
 * otherwise a controller joining the loaded layout to a new data service.
 */
#include "Bets/BetsScreen.h"

#include "Bets/BetsController.h"
#include "Bets/BetsDataSource.h"
#include "Bets/LiveBetsData.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Shell/ShellHooks.h"
#include "ShellKit/IconGlyph.h"
#include "ShellKit/PlaceholderScreen.h"

#include <string>
#include <utility>

namespace Casino::Bets {

std::shared_ptr<Shell::IShellScreen> BetsScreen::Create(std::shared_ptr<Net::ApiClient> api)
{
    // Checked first because the data service throws on a null client.
    if (!api) {
        return std::make_shared<Shell::PlaceholderScreen>(
            "Signing in", "Your bets appear as soon as your session is ready.", Shell::IconGlyph::Bets);
    }
    auto layout = Platform::Host::Resources::LoadDocument(kLayoutPath);
    if (!layout) {
        Platform::Log::Error("[bets] The bets layout " + std::string(kLayoutPath) + " could not be loaded.");
        return std::make_shared<Shell::PlaceholderScreen>(
            "Bets unavailable", "This build is missing the bets screen.", Shell::IconGlyph::Alert);
    }
    // The data service is created only once the layout exists, so a failed load leaves no session
    // subscription behind.
    return BetsController::Create(std::move(layout), BetsDataSource::Create(std::move(api)));
}

void BetsScreen::Install()
{
    Shell::ShellHooks::Current().CreateBets = [](std::shared_ptr<Net::ApiClient> api) {
        return Create(std::move(api));
    };
}

} // namespace Casino::Bets
