#pragma once

#include "Profile/ProfileController.h"

#include <memory>
#include <string_view>

namespace Casino::Net {
class ApiClient;
}
namespace Casino::Shell {
class IShellScreen;
}

namespace Casino::Profile {

// Builds the Profile tab for the shell, and plugs it into the shell's hooks.
class ProfileScreen
{
public:
    static constexpr std::string_view kLayoutPath = "UI/Profile/Profile";

    ProfileScreen() = delete;

    // A placeholder while there is no REST client or when the layout is missing; else the tab.
    [[nodiscard]] static std::shared_ptr<Shell::IShellScreen> Create(std::shared_ptr<Net::ApiClient> api);
    // Fills the shell's profile hook with tabs whose update banner asks updates, and applies the
    // stored vibration preference. Called by Boot before the first scene loads.
    static void Install(ProfileController::UpdateSource updates);
};

} // namespace Casino::Profile
