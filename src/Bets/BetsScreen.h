#pragma once

#include <memory>
#include <string_view>

namespace Casino::Net {
class ApiClient;
}
namespace Casino::Shell {
class IShellScreen;
}

namespace Casino::Bets {

// Builds the Bets tab for the shell, and plugs it into the shell's hooks.
class BetsScreen
{
public:
    static constexpr std::string_view kLayoutPath = "UI/Bets/Bets";

    BetsScreen() = delete;

    // A placeholder without a REST client or without the layout; else the tab over its data.
    [[nodiscard]] static std::shared_ptr<Shell::IShellScreen> Create(std::shared_ptr<Net::ApiClient> api);
    // Fills the shell's Bets hook. Called by Boot.
    static void Install();
};

} // namespace Casino::Bets
