#pragma once

#include <string>
#include <string_view>

namespace Platform::Host {
class GameObject;
}

namespace Casino::Boot {

// The one list of what the program sets up around its first scene: every start hook, each
// registered here by name (a self-registering object in a static library would be dropped by
// the linker), and what the first scene's shell object carries. Called once by main before the
// launcher loads the first scene.
class StartList
{
public:
    StartList() = delete;

    // The app's shell layout: the first scene shows it unless another document is launched.
    static constexpr std::string_view kAppDocument = "UI/Shell/Shell";

    // documentPath: the layout document the first scene shows (the launch option). The app's
    // document starts the app (its root, lifecycle and update check); any other document is a
    // gallery page.
    static void RegisterStartHooks(std::string documentPath);

    // The components the first scene's shell object carries besides its view, as a scene file
    // would add them: the shell controller for the app's document, nothing for a gallery.
    static void DressFirstScene(Platform::Host::GameObject& shell, std::string_view documentPath);
};

} // namespace Casino::Boot
