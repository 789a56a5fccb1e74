#pragma once

#include "App/Auth/AuthMode.h"
#include "App/Auth/BirthdateField.h"
#include "App/Auth/FormField.h"
#include "App/Auth/Spinner.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Net {
class ApiClient;
class ApiException;
} // namespace Casino::Net

namespace Casino::App {

struct AuthValues;

// The sign-in sheet over the element "auth": signing in, creating an account, asking for a
// password reset and setting a new password with a reset code. It checks the form on the device,
// calls the REST client's authentication endpoints, maps the server's failures to field errors
// or its banner, and tells its owner the outcome through three events. It writes nothing to the
// log. An answer that arrives after the request was cancelled or superseded (Hide, Show, the
// controller gone) touches nothing. UI thread only.
class AuthController
{
public:
    static constexpr std::string_view LoginModeClass = "is-login";
    static constexpr std::string_view RegisterModeClass = "is-register";
    static constexpr std::string_view ForgotModeClass = "is-forgot";
    static constexpr std::string_view ResetModeClass = "is-reset";
    static constexpr std::string_view SentClass = "is-sent";
    static constexpr std::string_view HiddenClass = "is-hidden";
    static constexpr std::string_view BannerClass = "is-banner";
    static constexpr std::string_view BannerInfoClass = "auth__banner--info";
    static constexpr std::string_view BusyClass = "is-busy";
    static constexpr std::string_view LoadingClass = "is-loading";
    static constexpr std::string_view DefaultReturnLabel = "LOBBY";

    // The country chips, "country-" + code.
    static constexpr std::array<std::string_view, 4> CountryChips{"IN", "NP", "BD", "AE"};

    // Throws ArgumentNullException ("root", "api") and, for a layout without one of the seven
    // fields or the birthdate, the fields' ArgumentException.
    AuthController(Platform::Ui::Element* root, std::shared_ptr<Net::ApiClient> api);
    ~AuthController();
    AuthController(const AuthController&) = delete;
    AuthController& operator=(const AuthController&) = delete;

    // Shows the sheet in the mode with the banner (none or empty: no banner). Cancels a request
    // still in flight, so its answer cannot land on the new form.
    void Show(AuthMode mode, const std::optional<std::string>& banner = std::nullopt,
              bool informational = false);
    // The reset form with the code filled in (trimmed) and the focus on the new password.
    void ShowReset(std::string_view token);
    // Cancels the request in flight, clears the secrets and hides the sheet (taps pass through).
    void Hide();
    // The close button's caption: "LOBBY" for an empty destination, else it in capitals.
    void SetReturnLabel(std::string_view destination);
    // Raises Dismissed unless a request is in flight (the close button and the back key).
    void Dismiss();
    // The submit button and Enter in any field.
    void Submit();

    [[nodiscard]] AuthMode Mode() const { return _mode; }
    [[nodiscard]] bool IsBusy() const { return _busy; }
    [[nodiscard]] Platform::Ui::Element& Root() const { return *_root; }
    // The request in flight or the last one (an empty task before the first).
    [[nodiscard]] const Platform::Task<>& Request() const { return _request; }

    // After a successful sign-in or registration (the session is already adopted).
    Platform::Event<> Authenticated;
    Platform::Event<> Dismissed;
    Platform::Event<> SupportRequested;

private:
    enum class FieldId
    {
        Username,
        Password,
        Email,
        Phone,
        Identifier,
        Token,
        Country,
        Count
    };

    [[nodiscard]] FormField& FieldOf(FieldId id) const { return *_fields[static_cast<std::size_t>(id)]; }
    [[nodiscard]] std::optional<FieldId> FieldIdOf(std::string_view name) const;
    [[nodiscard]] bool Shows(FieldId id) const;

    void Bind();
    void WireFields();
    void WireButtons();
    void OnClick(Platform::Ui::Button* button, std::function<void()> action);

    void ApplyMode(AuthMode mode);
    void ToggleMode();
    void ChangeMode(AuthMode mode);
    void FocusFirstField();
    void ShowBanner(const std::optional<std::string>& message, bool informational);
    void ClearBanner();
    void SetBusy(bool busy);
    void CancelRequest();

    void CheckField(FormField& field);
    [[nodiscard]] std::optional<std::string> RuleFor(const FormField& field) const;
    void CheckBirthdate();
    void PickCountry(std::string_view code);

    [[nodiscard]] AuthValues ReadValues() const;
    [[nodiscard]] Platform::Task<> RunRequest(AuthMode mode, AuthValues values,
                                              Platform::CancellationToken token, uint64_t request);
    void OnReset(int32_t sessionsRevoked);
    void ShowRecovery(const std::optional<std::string>& message);
    void HandleFailure(const Net::ApiException& error);
    void HandleIssues(const Net::ApiException& error);

    std::shared_ptr<Platform::Ui::Element> _root;
    std::shared_ptr<Net::ApiClient> _api;

    Platform::Ui::Label* _title = nullptr;
    Platform::Ui::Label* _subtitle = nullptr;
    Platform::Ui::Element* _banner = nullptr;
    Platform::Ui::Label* _bannerText = nullptr;
    Platform::Ui::Button* _submit = nullptr;
    Platform::Ui::Label* _submitLabel = nullptr;
    Platform::Ui::Button* _switch = nullptr;
    Platform::Ui::Label* _switchLabel = nullptr;
    Platform::Ui::Button* _close = nullptr;
    Platform::Ui::Label* _closeLabel = nullptr;
    Platform::Ui::Button* _forgot = nullptr;
    Platform::Ui::Label* _passwordLabel = nullptr;
    Platform::Ui::Element* _recovery = nullptr;
    Platform::Ui::Label* _recoveryBody = nullptr;
    Platform::Ui::Button* _recoverySupport = nullptr;
    Platform::Ui::Element* _recoveryGuest = nullptr;

    std::unique_ptr<Spinner> _spinner;
    std::array<std::unique_ptr<FormField>, static_cast<std::size_t>(FieldId::Count)> _fields;
    std::unique_ptr<BirthdateField> _birthdate;
    std::vector<Platform::Subscription> _subscriptions;

    AuthMode _mode = AuthMode::Login;
    bool _busy = false;
    bool _submitAttempted = false;
    std::unique_ptr<Platform::CancellationTokenSource> _cts;
    uint64_t _requestSerial = 0;
    Platform::Task<> _request;
    // Continuations of requests check it before touching the sheet.
    Platform::Lifetime _lifetime;
};

} // namespace Casino::App
