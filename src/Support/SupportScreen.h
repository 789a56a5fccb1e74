#pragma once

#include <memory>
#include <string_view>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Support {

class SupportController;

// The support sheet's entry point for the rest of the app: the root's back key and sign-in
// sheet, the lobby's quick link and the Profile tab. Keeps one sheet between openings. Main
// thread.
class SupportScreen
{
public:
    static constexpr std::string_view kLayoutPath = "UI/Support/Support";

    SupportScreen() = delete;

    [[nodiscard]] static bool IsOpen();
    // Shows the sheet in the shell's overlay; whether one is showing now.
    static bool Open(std::shared_ptr<Net::ApiClient> api);
    // With the application root's REST client.
    static bool Open();
    // Takes the open sheet off the back-key stack and closes it; whether one was open.
    static bool Close();
    // The kept sheet, or null.
    [[nodiscard]] static std::shared_ptr<SupportController> Sheet();
    // Fills the root's support hooks and the lobby's quick link. Called by Boot.
    static void Install();
    static void ResetForTests();

private:
    static void Arm();
};

} // namespace Casino::Support
