#pragma once

#include <memory>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// A screen the shell shows behind a tab: the lobby, the account screens, composed game screens
// and the placeholder. It lives here, below the game kit and the shell, because both implement
// or host it.
class IShellScreen
{
public:
    virtual ~IShellScreen() = default;

    // The screen's root element.
    [[nodiscard]] virtual std::shared_ptr<Platform::Ui::Element> Root() const = 0;
    // The screen became the visible one (reload what it shows).
    virtual void OnShown() = 0;
    // The screen stopped being visible.
    virtual void OnHidden() = 0;
};

} // namespace Casino::Shell
