#pragma once

#include "Platform/Core/Decimal.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Demo {

// The bottom sheets that invite a practising player to open an account: after a win, when the
// practice credits run out, and when no practice session can be opened. At most one at a time,
// in the open game layer; DemoPlay decides when one shows. Static, main thread.
class DemoSignUpPrompt
{
public:
    static constexpr std::string_view kSheetName = "demo-signup-sheet";
    static constexpr std::string_view kScrimName = "demo-signup-scrim";
    static constexpr std::string_view kPanelName = "demo-signup-panel";
    static constexpr std::string_view kPrimaryName = "demo-signup-primary";
    static constexpr std::string_view kSecondaryName = "demo-signup-secondary";

    static constexpr std::string_view kCreateAccount = "Create an account";
    static constexpr std::string_view kWinTitle = "That one paid.";
    static constexpr std::string_view kKeepPlaying = "Keep playing";
    static constexpr std::string_view kRateLimitedCode = "demo_rate_limited";
    static constexpr std::string_view kBusyTitle = "Demo play is busy right now.";
    static constexpr std::string_view kBusyLine = "Too many practice sessions have been opened from this "
                                                  "connection. It frees up shortly \u2014 or open an "
                                                  "account and play for real.";
    static constexpr std::string_view kUnavailableTitle = "Demo play is not available right now.";
    static constexpr std::string_view kUnavailableLine =
        "We could not start a practice session. Try again in a moment, or open an account and play for real.";
    static constexpr std::string_view kClose = "Close";
    static constexpr std::string_view kOutTitle = "Out of demo credits.";
    static constexpr std::string_view kOutLine =
        "Top up and keep practising, or open an account and play for real.";
    static constexpr std::string_view kTopUp = "Top up demo credits";

    DemoSignUpPrompt() = delete;

    static void ShowAfterWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout);
    static void ShowSessionUnavailable(std::string_view failureCode);
    static void ShowOutOfCredits();
    // The common builder. No secondary action closes the sheet; interrupting sheets put the
    // primary button first.
    static void Show(std::string_view title, std::string line, std::string_view primary,
                     std::string_view secondary, std::function<void()> secondaryAction, bool interrupting);
    static void Close();
    [[nodiscard]] static bool IsOpen();
    // The open sheet's root, or null (tests and captures).
    [[nodiscard]] static Platform::Ui::Element* Sheet();

    // The after-win body line for a payout at a multiplier.
    [[nodiscard]] static std::string WinLine(const Platform::Decimal& multiplier,
                                             const Platform::Decimal& payout);

    static void ResetForTests();
};

} // namespace Casino::Demo
