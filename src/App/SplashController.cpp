/*
 * Drives a splash element between restoring, offline and hidden, and passes its two button clicks
 * on as events. ShowRestoring and ShowOffline both go through Show, which makes the root visible
 * and sets the offline class and spinner to match. The dwell and readiness queries read the same
 * element, so a caller should see TimingResolved return true before relying on
 * MinimumDwellSeconds.
 */
#include "App/SplashController.h"

#include "App/Auth/Spinner.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Host/Device.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "ShellKit/Durations.h"

namespace Casino::App {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// The shared pointer from Self keeps the root alive for the raw body and status pointers found
// under it. The button handlers capture this, which is why the class cannot be copied.
SplashController::SplashController(Element* root)
{
    if (root == nullptr) throw Platform::ArgumentNullException("root");
    _root = root->Self();
    _body = root->Q<Element>(BodyName);
    _status = root->Q<Label>(StatusName);
    if (Element* spinner = root->Q<Element>(SpinnerName)) _spinner = std::make_unique<Spinner>(spinner);
    if (auto* wordmark = root->Q<Label>(WordmarkName))
        wordmark->SetText(Platform::Host::Device::ProductName());
    if (auto* retry = root->Q<Button>(RetryName))
        _buttons.push_back(retry->Clicked.Subscribe([this] { RetryRequested.Raise(); }));
    if (auto* signIn = root->Q<Button>(SignInName))
        _buttons.push_back(signIn->Clicked.Subscribe([this] { SignInRequested.Raise(); }));
}

// Defaulted here because the header only forward-declares Spinner, and unique_ptr needs the
// complete type to delete it.
SplashController::~SplashController() = default;

void SplashController::Show(std::string_view text, bool offline)
{
    _shown = true;
    _root->Style().SetDisplay(Platform::Ui::Display::Flex);
    _root->SetPickingMode(Platform::Ui::PickingMode::Position);
    _root->EnableClass(OfflineClass, offline);
    if (_status != nullptr) _status->SetText(std::string(text));
    if (_spinner) {
        if (offline)
            _spinner->Stop();
        else
            _spinner->Start();
    }
}

void SplashController::ShowRestoring(std::string_view status)
{
    Show(status, false);
}

void SplashController::ShowOffline(std::string_view message)
{
    Show(message, true);
}

void SplashController::Hide()
{
    if (_spinner) _spinner->Stop();
    _shown = false;
    _root->Style().SetDisplay(Platform::Ui::Display::None);
    _root->SetPickingMode(Platform::Ui::PickingMode::Ignore);
}

// A transition of 350 ms gives 0.35.
float SplashController::MinimumDwellSeconds() const
{
    const Element* timed = _body != nullptr ? _body : _root.get();
    const float ms = static_cast<float>(Shell::Durations::TransitionMs(timed, 0));
    return ms < 1.0f ? 0.0f : ms / 1000.0f;
}

bool SplashController::TimingResolved() const
{
    const Element* timed = _body != nullptr ? _body : _root.get();
    return timed->IsAttached() && !timed->IsStyleDirty() && !timed->HasDirtyStyleBelow();
}

bool SplashController::IsShown() const
{
    return _shown;
}

// Hide leaves the class on, so this still answers true after ShowOffline and Hide, until
// ShowRestoring.
bool SplashController::IsOffline() const
{
    return _root->HasClass(OfflineClass);
}

} // namespace Casino::App
