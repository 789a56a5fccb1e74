#pragma once

#include <functional>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::App {

// The exit confirmation: a bottom sheet built in code, with a stronger warning while a bet is
// open (OpenPlay). Static, one sheet at a time; main thread only.
class ExitConfirm
{
public:
    static constexpr std::string_view kSheetName = "exit-sheet";
    static constexpr std::string_view kScrimName = "exit-scrim";
    static constexpr std::string_view kPanelName = "exit-panel";
    static constexpr std::string_view kStayName = "exit-stay";
    static constexpr std::string_view kQuitName = "exit-quit";

    static constexpr std::string_view kTitle = "Close Zorvan?";
    static constexpr std::string_view kTitleBetOpen = "Leave with a bet open?";
    static constexpr std::string_view kBody = "You will stay signed in.";
    static constexpr std::string_view kBodyBetOpen =
        "You still have a bet running. If you close the app now it is settled without you \u2014 our server "
        "closes an untouched bet after five minutes.";
    static constexpr std::string_view kStay = "Stay";
    static constexpr std::string_view kQuit = "Exit";
    static constexpr std::string_view kQuitBetOpen = "Exit anyway";

    ExitConfirm() = delete;

    // Builds the sheet into host and opens it; false, building nothing, without a host or an
    // action. True without a second sheet when one is open. The quit button closes the sheet,
    // then runs onConfirm.
    static bool Show(Platform::Ui::Element* host, std::function<void()> onConfirm);
    // Closes the open sheet: it leaves the UI after the exit panel's transition time.
    static void Close();
    [[nodiscard]] static bool IsOpen();
    // The open sheet's root; null when closed.
    [[nodiscard]] static Platform::Ui::Element* Sheet();

    // The app's answer to an exit request from the back chain: on the phone (the desktop stands
    // in for it) the sheet in modalLayer with quitting as its action, or quitting at once without
    // a layer; on the web nothing. True when the sheet is showing.
    static bool RequestExit(Platform::Ui::Element* modalLayer);

    static void ResetForTests();
};

} // namespace Casino::App
