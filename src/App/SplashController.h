#pragma once

#include "Platform/Async/Event.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::App {

class Spinner;

// The splash over the element "splash": restoring (status text and a turning spinner) or offline
// (the failure's text; the style sheets show the retry and sign-in buttons through
// "is-offline"). The controller never shows or hides those buttons itself. Main thread.
class SplashController
{
public:
    static constexpr std::string_view OfflineClass = "is-offline";
    static constexpr std::string_view BodyName = "splash-body";
    static constexpr std::string_view StatusName = "splash-status";
    static constexpr std::string_view SpinnerName = "splash-spinner";
    static constexpr std::string_view RetryName = "splash-retry";
    static constexpr std::string_view SignInName = "splash-signin";
    static constexpr std::string_view WordmarkName = "splash-wordmark";

    // A null root fails with an argument-null error naming "root"; every other element is
    // optional.
    explicit SplashController(Platform::Ui::Element* root);
    ~SplashController();
    SplashController(const SplashController&) = delete;
    SplashController& operator=(const SplashController&) = delete;

    void ShowRestoring(std::string_view status);
    void ShowOffline(std::string_view message);
    void Hide();

    // The transition time of "splash-body" (of the root without one), in seconds; 0 under 1 ms.
    // The style sheet, not the code, sets how long the splash stays at least.
    [[nodiscard]] float MinimumDwellSeconds() const;
    // Whether the element that times the splash has its style resolved (not before the first UI
    // pass after it was built).
    [[nodiscard]] bool TimingResolved() const;

    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] bool IsOffline() const;

    Platform::Event<> RetryRequested;
    Platform::Event<> SignInRequested;

private:
    void Show(std::string_view text, bool offline);

    std::shared_ptr<Platform::Ui::Element> _root;
    Platform::Ui::Element* _body = nullptr;
    Platform::Ui::Label* _status = nullptr;
    std::unique_ptr<Spinner> _spinner;
    std::vector<Platform::Subscription> _buttons;
    bool _shown = true;
};

} // namespace Casino::App
