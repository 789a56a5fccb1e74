/*
 * Drives the sign-in sheet, one set of elements that serves login, registration, recovery request
 * and password reset by switching modes. Edits and commits check single fields; a submit checks
 * the whole form on the device and then starts one coroutine for the server call. Its answer
 * either raises an event, changes the mode or puts errors on fields and banner. A request serial
 * ties each answer to the form that sent it: showing, hiding or resubmitting raises the serial,
 * and an answer with an older one is dropped. The busy flag keeps the mode from changing under a
 * running request.
 */
#include "App/Auth/AuthController.h"

#include "App/Auth/AuthValidation.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Models/SignInRequests.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"

#include <exception>
#include <utility>

namespace Casino::App {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr int kQuietDepthPasses = 3;

// Views of string literals, which live as long as the program, so the struct can be returned by
// value without owning any text.
struct ModeTexts
{
    std::string_view Title;
    std::string_view Subtitle;
    std::string_view Submit;
    std::string_view Switch;
};

ModeTexts TextsOf(AuthMode mode)
{
    switch (mode) {
    case AuthMode::Register:
        return {"Create your account", "A few details to start. Only the first three are required.",
                "Create account", "Already have an account? Sign in"};
    case AuthMode::Forgot:
        return {"Recover your account", "Tell us which account, and we will record the request.",
                "Request a reset", "Back to sign in"};
    case AuthMode::Reset:
        return {"Set a new password", "Enter the code you were issued and choose a new password.",
                "Set new password", "Back to sign in"};
    case AuthMode::Login:
        break;
    }
    // Login leaves the switch and ends here, so a value outside the enumeration also gets the
    // login texts.
    return {"Welcome back", "Sign in to keep playing.", "Sign in", "New here? Create an account"};
}

std::string_view ModeClass(AuthMode mode)
{
    switch (mode) {
    case AuthMode::Register:
        return AuthController::RegisterModeClass;
    case AuthMode::Forgot:
        return AuthController::ForgotModeClass;
    case AuthMode::Reset:
        return AuthController::ResetModeClass;
    case AuthMode::Login:
        break;
    }
    return AuthController::LoginModeClass;
}

constexpr std::string_view kNewPasswordLabel = "New password";
constexpr std::string_view kPasswordLabel = "Password";
constexpr std::string_view kRevokedEverywhere =
    "Password changed. Every device that was signed in has been signed out \u2014 sign in again.";
constexpr std::string_view kPasswordChanged = "Password changed. Sign in with your new password.";
constexpr std::string_view kRecordedBanner = "Your recovery request has been recorded.";
constexpr std::string_view kRecordedBody =
    "If that account exists, a recovery request has been recorded. A reset "
    "code is issued once support has verified who you are.";
constexpr std::string_view kNotARealDate = "That date is not a real date. Check the day, month and year.";
constexpr std::string_view kCountryBlocked = "We cannot open accounts in the country you selected.";
constexpr std::string_view kCheckDetails = "Check the details above and try again.";
// The server refused a name that keeps every rule the form knows: it is taken (or reserved).
constexpr std::string_view kUsernameUnavailable = "That username is not available. Try another one.";
constexpr std::string_view kAccountMayExist = "Could not create the account. That username, email or phone "
                                              "may already be in use \u2014 try changing one.";

// The position is the field's id: Bind creates field i from name i, and ids are cast from and to
// that index. "token" at index 5 must match the id with value 5. The order also decides which
// faulty field takes the focus first.
constexpr std::string_view kFieldNames[] = {"username",   "password", "email",  "phone",
                                            "identifier", "token",    "country"};

template <typename T = Element> T* Find(Element& root, std::string_view name)
{
    return root.Q<T>(name);
}

} // namespace

AuthController::AuthController(Element* root, std::shared_ptr<Net::ApiClient> api)
{
    // Both arguments are checked before anything is bound, so a controller that exists has a root
    // and a client and the methods below need not test them.
    if (root == nullptr) throw Platform::ArgumentNullException("root");
    if (!api) throw Platform::ArgumentNullException("api");
    _root = root->Self();
    _api = std::move(api);
    // The document root around the sheet must not catch the taps a hidden sheet lets through.
    if (Element* container = _root->Parent();
        container != nullptr && container->TypeName() == "TemplateContainer")
        container->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Binding comes first, because wiring subscribes to the fields it creates and ApplyMode clears
    // and shows them.
    Bind();
    WireFields();
    WireButtons();
    ApplyMode(AuthMode::Login);
    ClearBanner();
    Client::Feel::ScreenDepth::Backdrop(_root.get());
    Client::Feel::ScreenDepth::AdoptWhenReady(_root.get(), kQuietDepthPasses);
}

AuthController::~AuthController()
{
    // The watch ends before the cancel. Should cancelling resume the request's coroutine at once,
    // it already sees the controller as gone and touches none of its members.
    _lifetime.End();
    if (_cts) _cts->Cancel();
}

void AuthController::Bind()
{
    Element& root = *_root;
    _title = Find<Label>(root, "auth-title");
    _subtitle = Find<Label>(root, "auth-subtitle");
    _banner = Find(root, "auth-banner");
    _bannerText = Find<Label>(root, "auth-banner-text");
    _submit = Find<Button>(root, "auth-submit");
    _submitLabel = Find<Label>(root, "auth-submit-label");
    _switch = Find<Button>(root, "auth-switch");
    _switchLabel = Find<Label>(root, "auth-switch-label");
    _close = Find<Button>(root, "auth-close");
    _closeLabel = Find<Label>(root, "auth-close-label");
    _forgot = Find<Button>(root, "auth-forgot");
    _passwordLabel = Find<Label>(root, "label-password");
    _recovery = Find(root, "auth-recovery");
    _recoveryBody = Find<Label>(root, "auth-recovery-body");
    _recoverySupport = Find<Button>(root, "auth-recovery-support");
    _recoveryGuest = Find(root, "auth-recovery-guest");
    // The spinner, the fields and the birthdate are created unconditionally and used without null
    // tests; the labels and buttons above are tested where they are used.
    _spinner = std::make_unique<Spinner>(Find(root, "auth-spinner"));
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i] = std::make_unique<FormField>(&root, kFieldNames[i]);
    _birthdate = std::make_unique<BirthdateField>(&root);
    FieldOf(FieldId::Password).Mask();
}

void AuthController::WireFields()
{
    for (const auto& owned : _fields) {
        FormField* field = owned.get();
        // Before the first submit an edit only removes an old error, so nobody is corrected in the
        // middle of typing. After it, each edit checks the field again and the message goes as
        // soon as the value is right.
        _subscriptions.push_back(field->Edited.Subscribe([this, field] {
            if (_submitAttempted)
                CheckField(*field);
            else
                field->ClearError();
        }));
        // Leaving an empty field before the first submit raises no error; a filled one is checked
        // already.
        _subscriptions.push_back(field->Committed.Subscribe([this, field] {
            if (_submitAttempted || !field->Value().empty()) CheckField(*field);
        }));
        _subscriptions.push_back(field->Submitted.Subscribe([this] { Submit(); }));
    }
    // The birthdate is a control of its own outside the field array, so the same rules are wired
    // for it a second time.
    _subscriptions.push_back(_birthdate->Edited.Subscribe([this] {
        if (_submitAttempted)
            CheckBirthdate();
        else
            _birthdate->ClearError();
    }));
    _subscriptions.push_back(_birthdate->Committed.Subscribe([this] {
        if (_submitAttempted || !_birthdate->IsEmpty()) CheckBirthdate();
    }));
    _subscriptions.push_back(_birthdate->Submitted.Subscribe([this] { Submit(); }));
}

void AuthController::OnClick(Button* button, std::function<void()> action)
{
    // A layout without the button simply gets no handler. The subscription is kept in the
    // controller, because the action captures it.
    if (button != nullptr) _subscriptions.push_back(button->Clicked.Subscribe(std::move(action)));
}

void AuthController::WireButtons()
{
    Element& root = *_root;
    OnClick(_submit, [this] { Submit(); });
    OnClick(_switch, [this] { ToggleMode(); });
    OnClick(_close, [this] { Dismiss(); });
    // The mode must not change while a request runs, so the test sits in each handler whose action
    // does not test the busy flag itself.
    OnClick(_forgot, [this] {
        if (!_busy) ChangeMode(AuthMode::Forgot);
    });
    OnClick(_recoverySupport, [this] {
        if (!_busy) SupportRequested.Raise();
    });
    OnClick(Find<Button>(root, "auth-recovery-have-code"), [this] {
        if (!_busy) ChangeMode(AuthMode::Reset);
    });
    OnClick(Find<Button>(root, "auth-recovery-back"), [this] {
        if (!_busy) ChangeMode(AuthMode::Login);
    });
    for (const std::string_view code : CountryChips)
        OnClick(Find<Button>(root, "country-" + std::string(code)), [this, code] { PickCountry(code); });
}

// Turns a server's or rule's field name into an id. The birthdate is not in the array and gives no
// id, just like an unknown name.
std::optional<AuthController::FieldId> AuthController::FieldIdOf(std::string_view name) const
{
    for (std::size_t i = 0; i < _fields.size(); ++i)
        if (_fields[i]->Name() == name) return static_cast<FieldId>(i);
    return std::nullopt;
}

// Login shows username and password; registration adds email, phone and country. Recovery shows
// the identifier alone, and reset shows the code and the password.
bool AuthController::Shows(FieldId id) const
{
    switch (id) {
    case FieldId::Username:
        return _mode == AuthMode::Login || _mode == AuthMode::Register;
    case FieldId::Password:
        return _mode != AuthMode::Forgot;
    case FieldId::Identifier:
        return _mode == AuthMode::Forgot;
    case FieldId::Token:
        return _mode == AuthMode::Reset;
    case FieldId::Email:
    case FieldId::Phone:
    case FieldId::Country:
    case FieldId::Count:
        break;
    }
    return _mode == AuthMode::Register;
}

// Leaves the banner, the focus and the busy state to its callers. Username, email, phone and
// country keep their text, so a name typed at login is still there after switching to
// registration.
void AuthController::ApplyMode(AuthMode mode)
{
    // 1. The mode, and a fresh start for its checks.
    _mode = mode;
    _submitAttempted = false;
    // 2. Exactly one mode class.
    for (const AuthMode each : {AuthMode::Login, AuthMode::Register, AuthMode::Forgot, AuthMode::Reset})
        _root->EnableClass(ModeClass(each), each == mode);
    // Closes the recovery result as well, as this class is what shows it.
    _root->RemoveClass(SentClass);
    // 3. The secrets of the previous form go.
    FieldOf(FieldId::Password).Clear();
    FieldOf(FieldId::Token).Clear();
    // 4. No error survives a mode change.
    for (const auto& field : _fields)
        field->ClearError();
    _birthdate->ClearError();
    // 5. The mode's fields.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i]->SetVisible(Shows(static_cast<FieldId>(i)));
    _birthdate->SetVisible(mode == AuthMode::Register);
    if (_forgot) _forgot->EnableClass(HiddenClass, mode != AuthMode::Login);
    if (_passwordLabel)
        _passwordLabel->SetText(std::string(mode == AuthMode::Reset ? kNewPasswordLabel : kPasswordLabel));
    // 6. The mode's texts.
    const ModeTexts texts = TextsOf(mode);
    if (_title) _title->SetText(std::string(texts.Title));
    if (_subtitle) _subtitle->SetText(std::string(texts.Subtitle));
    if (_submitLabel) _submitLabel->SetText(std::string(texts.Submit));
    if (_switchLabel) _switchLabel->SetText(std::string(texts.Switch));
}

// Unlike ToggleMode it keeps a banner that is showing. It does not test the busy flag; the button
// handlers do so before calling.
void AuthController::ChangeMode(AuthMode mode)
{
    ApplyMode(mode);
    FocusFirstField();
}

void AuthController::ToggleMode()
{
    if (_busy) return;
    // Login leads to registration, while each of the other three modes leads back to login, as the
    // text on the switch button says.
    ApplyMode(_mode == AuthMode::Login ? AuthMode::Register : AuthMode::Login);
    ClearBanner();
    FocusFirstField();
}

void AuthController::FocusFirstField()
{
    switch (_mode) {
    case AuthMode::Reset:
        FieldOf(FieldId::Token).Focus();
        return;
    case AuthMode::Forgot:
        FieldOf(FieldId::Identifier).Focus();
        return;
    case AuthMode::Login:
    case AuthMode::Register:
        FieldOf(FieldId::Username).Focus();
        return;
    }
}

void AuthController::Show(AuthMode mode, const std::optional<std::string>& banner, bool informational)
{
    // Comes first, so an answer to the earlier form is dropped and the fields are unlocked before
    // the new mode is applied.
    CancelRequest();
    ApplyMode(mode);
    if (!banner || banner->empty())
        ClearBanner();
    else
        ShowBanner(banner, informational);
    // Removes the inline value that Hide set, so the style sheet decides the display again. The
    // focus is asked for only after this, when the sheet is no longer hidden.
    _root->Style().SetDisplay(std::nullopt);
    _root->SetPickingMode(Platform::Ui::PickingMode::Position);
    FocusFirstField();
}

void AuthController::ShowReset(std::string_view token)
{
    Show(AuthMode::Reset);
    const std::string_view code = Platform::Text::Trim(token);
    // A blank code leaves the reset form open with the focus on the code field. With a code filled
    // in, the next thing to type is the password.
    if (code.empty()) return;
    // As an edit, so the field's own change handling runs.
    FieldOf(FieldId::Token).Input().SetValue(std::string(code));
    FieldOf(FieldId::Password).Focus();
}

void AuthController::Hide()
{
    // Hiding gives up a running request: a login answered afterwards raises no event from this
    // sheet.
    CancelRequest();
    FieldOf(FieldId::Password).Clear();
    FieldOf(FieldId::Token).Clear();
    _root->RemoveClass(SentClass);
    _root->Style().SetDisplay(Platform::Ui::Display::None);
    // A hidden sheet must let taps through to the shell beneath; Show reverses this.
    _root->SetPickingMode(Platform::Ui::PickingMode::Ignore);
}

void AuthController::SetReturnLabel(std::string_view destination)
{
    if (!_closeLabel) return;
    // "Wallet" becomes "WALLET". An empty destination takes the default label unchanged.
    _closeLabel->SetText(destination.empty() ? std::string(DefaultReturnLabel)
                                             : Platform::Text::ToUpperInvariant(destination));
}

void AuthController::Dismiss()
{
    if (_busy) return;
    // Only announces the wish. The sheet stays visible until a listener hides it or moves to
    // another screen.
    Dismissed.Raise();
}

void AuthController::ShowBanner(const std::optional<std::string>& message, bool informational)
{
    const std::string text = message.value_or(std::string());
    if (_bannerText) _bannerText->SetText(text);
    if (_banner) _banner->EnableClass(BannerInfoClass, informational);
    // The class on the root, not the text, shows the banner, so an empty message takes it away.
    _root->EnableClass(BannerClass, !text.empty());
}

void AuthController::ClearBanner()
{
    if (_bannerText) _bannerText->SetText({});
    _root->RemoveClass(BannerClass);
}

void AuthController::SetBusy(bool busy)
{
    _busy = busy;
    _root->EnableClass(BusyClass, busy);
    // The submit button shows loading but is not disabled here; Submit ignores a second press
    // through the busy flag.
    if (_submit) _submit->EnableClass(LoadingClass, busy);
    for (Button* button : {_switch, _close, _forgot})
        if (button != nullptr) button->SetEnabled(!busy);
    for (const auto& field : _fields)
        field->SetInteractable(!busy);
    _birthdate->SetInteractable(!busy);
    if (busy)
        _spinner->Start();
    else
        _spinner->Stop();
}

void AuthController::CancelRequest()
{
    // A new serial makes whatever the old request still delivers a late answer.
    ++_requestSerial;
    if (_cts) _cts->Cancel();
    _cts.reset();
    // The dropped request returns before its own unlocking step, so the sheet has to be unlocked
    // here.
    if (_busy) SetBusy(false);
}

// No value means no error. The mode matters for username and password only.
std::optional<std::string> AuthController::RuleFor(const FormField& field) const
{
    const std::optional<std::string> value = field.ValueOrNull();
    const std::string_view name = field.Name();
    if (name == AuthValidation::UsernameField) return AuthValidation::ValidateUsername(_mode, value);
    // A reset chooses a new password, so it is held to the registration rule and not to the one
    // for signing in.
    if (name == AuthValidation::PasswordField)
        return AuthValidation::ValidatePassword(_mode == AuthMode::Reset ? AuthMode::Register : _mode, value);
    if (name == AuthValidation::EmailField) return AuthValidation::ValidateEmail(value);
    if (name == AuthValidation::PhoneField) return AuthValidation::ValidatePhone(value);
    if (name == AuthValidation::IdentifierField) return AuthValidation::ValidateIdentifier(value);
    if (name == AuthValidation::TokenField) return AuthValidation::ValidateToken(value);
    if (name == AuthValidation::CountryField) return AuthValidation::ValidateCountry(value);
    return std::nullopt;
}

void AuthController::CheckField(FormField& field)
{
    // An empty field is no error until a submit was tried; this also takes away a message left
    // from a value since deleted.
    if (!_submitAttempted && field.Value().empty()) {
        field.ClearError();
        return;
    }
    field.SetError(RuleFor(field));
}

void AuthController::CheckBirthdate()
{
    // Outside registration the birthdate is not shown, so it must not carry an error either.
    if (_mode != AuthMode::Register || (!_submitAttempted && _birthdate->IsEmpty())) {
        _birthdate->ClearError();
        return;
    }
    _birthdate->SetError(AuthValidation::ValidateBirthdate(_birthdate->Value()));
}

void AuthController::PickCountry(std::string_view code)
{
    if (_busy) return;
    FormField& country = FieldOf(FieldId::Country);
    country.Input().SetValue(std::string(code));
    // Setting the value counts as an edit and may run the field's check; clearing afterwards
    // leaves a picked chip without an error.
    country.ClearError();
}

AuthValues AuthController::ReadValues() const
{
    AuthValues values;
    // Username and password are read in each mode, even where they are hidden; which values count
    // is decided by the mode in validation and in the request.
    values.Username = FieldOf(FieldId::Username).Value();
    values.Password = FieldOf(FieldId::Password).Value();
    switch (_mode) {
    case AuthMode::Register:
        values.Email = FieldOf(FieldId::Email).ValueOrNull();
        values.Phone = FieldOf(FieldId::Phone).ValueOrNull();
        values.Birthdate = _birthdate->Value();
        // The only value converted on reading: validation and request both work with the form the
        // server takes.
        values.Country = AuthValidation::CountryToWire(FieldOf(FieldId::Country).ValueOrNull());
        break;
    case AuthMode::Forgot:
        values.Identifier = FieldOf(FieldId::Identifier).Value();
        break;
    case AuthMode::Reset:
        values.Token = FieldOf(FieldId::Token).Value();
        break;
    case AuthMode::Login:
        break;
    }
    return values;
}

void AuthController::Submit()
{
    // 1-2. One request at a time; from now on edits check their field.
    if (_busy) return;
    // Set before the check, so that from a failed submit on, edits and commits check their field
    // even when it is empty.
    _submitAttempted = true;
    ClearBanner();
    // 3-4. The form, checked on the device.
    AuthValues values = ReadValues();
    const AuthIssues issues = AuthValidation::Validate(_mode, values);
    // Every field is written, not just the faulty ones: a field without an issue gets no value,
    // which removes its old message.
    for (const auto& field : _fields)
        field->SetError(issues.MessageOf(field->Name()));
    _birthdate->SetError(issues.MessageOf(AuthValidation::BirthdateField));
    // 5. The first field in error takes the focus, and nothing is sent.
    if (!issues.Empty()) {
        // Goes by field order, so with password and country both at fault the password takes the
        // focus. If no field has an error, the issue is the birthdate's.
        for (const auto& field : _fields) {
            if (field->HasError()) {
                field->Focus();
                return;
            }
        }
        _birthdate->Focus();
        return;
    }
    // 6. A fresh cancellation source for the new request.
    CancelRequest();
    _cts = std::make_unique<Platform::CancellationTokenSource>();
    // Set before the request starts, because its end unlocks the sheet. In the other order a
    // request that finished at once would leave the sheet locked.
    SetBusy(true);
    // 7. The call; its continuation runs on the main thread.
    _request = RunRequest(_mode, std::move(values), _cts->Token(), _requestSerial);
    _request.Forget("sign-in sheet");
}

// The parameters are taken by value, so the coroutine owns them while suspended, whatever is typed
// or destroyed meanwhile.
Platform::Task<> AuthController::RunRequest(AuthMode mode, AuthValues values,
                                            Platform::CancellationToken token, uint64_t request)
{
    const Platform::LifetimeWatch alive = _lifetime.Watch();
    // The client has to outlive the call even when the controller does not.
    const std::shared_ptr<Net::ApiClient> api = _api;
    std::exception_ptr failure;
    std::optional<std::string> forgotMessage;
    int32_t revoked = 0;
    try {
        switch (mode) {
        case AuthMode::Login:
            (void)co_await api->LoginAsync(values.Username, values.Password, token);
            break;
        case AuthMode::Register: {
            Models::RegisterRequest registration;
            registration.Username = values.Username;
            registration.Password = values.Password;
            registration.Email = values.Email;
            registration.Phone = values.Phone;
            registration.Birthdate = values.Birthdate;
            registration.CountryCode = values.Country;
            (void)co_await api->RegisterAsync(std::move(registration), token);
            break;
        }
        case AuthMode::Forgot:
            forgotMessage = co_await api->ForgotPasswordAsync(values.Identifier, token);
            break;
        case AuthMode::Reset:
            revoked = co_await api->ResetPasswordAsync(values.Token, values.Password, token);
            break;
        }
    } catch (...) {
        // The error is only stored here. Success and failure then pass the same test for a late
        // answer before either touches the form.
        failure = std::current_exception();
    }
    // Hidden, shown anew or gone meanwhile: the answer belongs to no form on screen.
    // (alive first: with the controller gone, nothing of it may be read.)
    if (alive.Ended() || request != _requestSerial) co_return;
    _cts.reset();

    if (failure) {
        // The busy state ends first, so the field a failure focuses can take the focus.
        SetBusy(false);
        try {
            // Thrown again to sort it by type. An error of another type leaves the coroutine and
            // ends in the task, with the sheet already unlocked.
            std::rethrow_exception(failure);
        } catch (const Net::ApiException& error) {
            HandleFailure(error);
        } catch (const Platform::OperationCanceledException&) {
            // Cancelled: nothing to show.
        }
        co_return;
    }

    switch (mode) {
    case AuthMode::Login:
    case AuthMode::Register:
        FieldOf(FieldId::Password).Clear();
        SetBusy(false);
        // Raised last, with the password gone and the sheet unlocked: a listener may hide the
        // sheet or destroy it, and no member is read after this.
        Authenticated.Raise();
        break;
    case AuthMode::Forgot:
        FieldOf(FieldId::Identifier).Clear();
        SetBusy(false);
        ShowRecovery(forgotMessage);
        break;
    case AuthMode::Reset:
        OnReset(revoked);
        break;
    }
}

void AuthController::OnReset(int32_t sessionsRevoked)
{
    FieldOf(FieldId::Password).Clear();
    FieldOf(FieldId::Token).Clear();
    // Unlocked before the focus is set below, since a field that is not interactable could not
    // take it.
    SetBusy(false);
    ApplyMode(AuthMode::Login);
    // A count of 1 gives the plain message, 2 or more the one about all devices. The banner comes
    // after the mode change and stays up while the player signs in.
    ShowBanner(std::string(sessionsRevoked > 1 ? kRevokedEverywhere : kPasswordChanged), true);
    FieldOf(FieldId::Username).Focus();
}

void AuthController::ShowRecovery(const std::optional<std::string>& message)
{
    // A layout without the recovery panel reports the result in the banner, with a shorter text of
    // its own when the server sent none.
    if (_recovery == nullptr) {
        ShowBanner(Platform::Text::IsNullOrWhiteSpace(message) ? std::string(kRecordedBanner) : *message,
                   true);
        return;
    }
    if (_recoveryBody)
        _recoveryBody->SetText(Platform::Text::IsNullOrWhiteSpace(message) ? std::string(kRecordedBody)
                                                                           : *message);
    // Recovery can also be asked for with a session. Then the support button shows; without one,
    // the guest part takes its place.
    const bool signedIn = _api->Tokens()->HasSession();
    if (_recoverySupport) _recoverySupport->EnableClass(HiddenClass, !signedIn);
    if (_recoveryGuest) _recoveryGuest->EnableClass(HiddenClass, signedIn);
    ClearBanner();
    // Stays set until the next mode change or until the sheet is hidden.
    _root->AddClass(SentClass);
}

// Specific codes are matched first, as they name a field to mark; what remains is sorted by the
// broader error kind below.
void AuthController::HandleFailure(const Net::ApiException& error)
{
    const std::string& code = error.Code();
    // The current mode is still the one that was sent: the mode buttons do nothing while busy, and
    // Show makes the answer outdated.
    const bool registering = _mode == AuthMode::Register;
    if (code == "underage" && registering) {
        _birthdate->SetError(AuthValidation::UnderageMessage());
        _birthdate->Focus();
        return;
    }
    if (code == "invalid_birthdate") {
        _birthdate->SetError(std::string(kNotARealDate));
        _birthdate->Focus();
        return;
    }
    if (code == "country_blocked" && registering) {
        FieldOf(FieldId::Country).SetError(std::string(kCountryBlocked));
        FieldOf(FieldId::Country).Focus();
        return;
    }
    if (code == "invalid_country") {
        FieldOf(FieldId::Country).SetError(AuthValidation::RuleMessage(AuthValidation::CountryField));
        FieldOf(FieldId::Country).Focus();
        return;
    }
    if (code == "token_invalid" || code == "token_expired") {
        // The server's own text is shown here, as it can tell an expired code from a wrong one.
        FieldOf(FieldId::Token).SetError(error.Message());
        FieldOf(FieldId::Token).Focus();
        return;
    }
    // Reached only outside registration, where the birthdate and country fields are hidden and an
    // error on them would not be seen.
    if (code == "underage" || code == "country_blocked") {
        ShowBanner(error.Message(), false);
        return;
    }

    switch (error.ErrorCode()) {
    case Net::ApiErrorCode::ValidationError:
        HandleIssues(error);
        return;
    // Can arrive as an API error as well as an exception of its own; both end silently.
    case Net::ApiErrorCode::Cancelled:
        return;
    case Net::ApiErrorCode::Unauthorized:
        ShowBanner(error.Message(), false);
        FieldOf(FieldId::Password).Focus();
        return;
    case Net::ApiErrorCode::InternalError:
        // A registration gets a hint about values already in use in place of the server's general
        // message, so the player has something to try.
        ShowBanner(registering ? std::string(kAccountMayExist) : error.Message(), false);
        return;
    default:
        ShowBanner(error.Message(), false);
        return;
    }
}

// Puts each of the server's issues on its field where the form shows it. If none could be placed,
// the banner carries the form's error or a general request to check the details.
void AuthController::HandleIssues(const Net::ApiException& error)
{
    bool anyField = false;
    for (const auto& [name, message] : AuthValidation::FromServerIssues(&error)) {
        if (name == AuthValidation::BirthdateField) {
            // A skipped issue does not count as placed, so the banner can still speak for it.
            if (_mode != AuthMode::Register) continue;
            _birthdate->SetError(AuthValidation::RuleMessage(AuthValidation::BirthdateField));
            anyField = true;
            continue;
        }
        // The server calls the field "countryCode" and the form "country", so a lookup by name
        // would miss it. Its message is replaced by the form's own rule text.
        const bool country = name == "countryCode";
        const std::optional<FieldId> id = country ? std::optional(FieldId::Country) : FieldIdOf(name);
        std::optional<std::string> shown =
            country ? std::optional(AuthValidation::RuleMessage(AuthValidation::CountryField)) : message;
        // The rule's own text for a name that keeps the rule would send the player looking for
        // a fault the name does not have.
        if (id == FieldId::Username && shown && _mode == AuthMode::Register &&
            !AuthValidation::ValidateUsername(_mode, FieldOf(FieldId::Username).Value()))
            shown = std::string(kUsernameUnavailable);
        // A field the form does not show now could tell the player nothing: the banner does.
        if (!id || !shown || !Shows(*id)) continue;
        FormField* field = &FieldOf(*id);
        field->SetError(shown);
        anyField = true;
    }
    if (anyField) {
        // The focus follows the form's order, not the order of the server's list. The submit had
        // cleared all errors, so those found here come from this answer.
        for (const auto& field : _fields) {
            if (field->HasError()) {
                field->Focus();
                return;
            }
        }
        // Something was marked but no field in the array has an error, which leaves the birthdate.
        _birthdate->Focus();
        return;
    }
    const std::optional<std::string> formError = AuthValidation::FormErrorFromServerIssues(&error);
    ShowBanner(formError ? *formError : std::string(kCheckDetails), false);
}

} // namespace Casino::App
