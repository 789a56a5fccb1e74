/*
 * Decides what the shell gets when it asks for the Profile tab: a placeholder, or a controller
 * over the loaded layout and the REST client's data. Install stores the update source and fills
 * the hook; each later Create passes a copy of that source to the new tab.
 */
#include "Profile/ProfileScreen.h"

#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Profile/LiveProfileData.h"
#include "Profile/PlaySettings.h"
#include "Shell/ShellHooks.h"
#include "ShellKit/IconGlyph.h"
#include "ShellKit/PlaceholderScreen.h"

#include <string>
#include <utility>

namespace Casino::Profile {

namespace {

// Built on first use, so static initialisation order does not matter to Install. Until then it
// holds an empty function, which the controller takes as no banner.
ProfileController::UpdateSource& Updates()
{
    static ProfileController::UpdateSource updates;
    return updates;
}

} // namespace

std::shared_ptr<Shell::IShellScreen> ProfileScreen::Create(std::shared_ptr<Net::ApiClient> api)
{
    if (!api) {
        return std::make_shared<Shell::PlaceholderScreen>(
            "Signing in", "Your account opens as soon as your session is ready.", Shell::IconGlyph::Profile);
    }
    auto layout = Platform::Host::Resources::LoadDocument(kLayoutPath);
    if (!layout) {
        Platform::Log::Error("[profile] The profile layout document Profile/Profile (" +
                             std::string(kLayoutPath) + ".xml) could not be loaded.");
        return std::make_shared<Shell::PlaceholderScreen>(
            "Profile unavailable", "This build is missing the profile screen.", Shell::IconGlyph::Alert);
    }
    return ProfileController::Create(std::move(layout), ProfileDataSource::Create(std::move(api)), Updates());
}

void ProfileScreen::Install(ProfileController::UpdateSource updates)
{
    Updates() = std::move(updates);
    Shell::ShellHooks::Current().CreateProfile = [](std::shared_ptr<Net::ApiClient> api) {
        return Create(std::move(api));
    };
    PlaySettings::Apply();
}

} // namespace Casino::Profile
