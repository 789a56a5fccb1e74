#pragma once

#include <string_view>

namespace Platform::Ui {
class Element;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class GameFeedback;
} // namespace Casino::Client::Feel

namespace Casino::Games::VirtualSports {

// The match context panel every sport opens and closes from its toggle button.
class SportContext
{
public:
    static constexpr std::string_view kShownClass = "is-shown";
    static constexpr std::string_view kOpenClass = "is-open";

    SportContext() = delete;

    // Flips "is-shown" on the panel, puts "is-open" on the toggle exactly while it is shown and
    // plays one light pulse through feel (may be null). Without a panel nothing happens, not even
    // the pulse: there is nothing to open. Returns whether the panel is shown now.
    static bool Toggle(Platform::Ui::Element* panel, Platform::Ui::Element* toggle,
                       Client::Feel::GameFeedback* feel);
};

} // namespace Casino::Games::VirtualSports
