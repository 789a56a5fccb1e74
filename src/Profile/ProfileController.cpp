/*
 * Drives the Profile tab over one instance of its layout. Build finds the elements, wires the
 * buttons and hooks the panel-attach event; from then on Sync repaints what depends on the
 * session. Attach, show, session change and a finished sign-out all lead to Sync, so it must be
 * repeatable and overwrite whatever the last run left. With a session Sync ends in LoadBalance,
 * which shows the cached balance at once and asks for a fresh one. Button and data callbacks hold
 * the controller weakly, so an answer that lands after the tab is gone does nothing.
 */
#include "Profile/ProfileController.h"

#include "App/AppHooks.h"
#include "App/AppRoot.h"
#include "App/IAppShell.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Haptics/Haptics.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Host/Device.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Events/Events.h"
#include "Profile/IProfileData.h"
#include "Profile/PlaySettings.h"
#include "Shell/GuestGate.h"
#include "Shell/ShellController.h"
#include "ShellKit/FocusVisible.h"
#include "ShellKit/Icons.h"
#include "ShellKit/Money.h"
#include "ShellKit/ShellTab.h"

#include <utility>

namespace Casino::Profile {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kDash = "\u2014";
constexpr std::string_view kScreenClass = "shell__screen";
constexpr std::string_view kGuestClass = "is-guest";
constexpr std::string_view kLoadingClass = "is-loading";
constexpr std::string_view kHiddenClass = "is-hidden";
constexpr std::string_view kVisibleClass = "is-visible";
constexpr std::string_view kOnClass = "is-on";
constexpr std::string_view kGood = "profile__fact-value--good";
constexpr std::string_view kWarn = "profile__fact-value--warn";
constexpr std::string_view kNoteError = "profile__balance-note--error";
constexpr std::string_view kMoneyGlowClass = "profile__balance-value";
constexpr std::string_view kReduceMotionClass = "reduce-motion";
constexpr int kDepthQuietPasses = 3;

// Does nothing while there is no application root or the root has no shell.
void SelectTab(Shell::ShellTab tab)
{
    App::AppRoot* root = App::AppRoot::Current();
    if (App::IAppShell* shell = root != nullptr ? root->Shell() : nullptr) shell->SelectTab(tab, true);
}

} // namespace

std::shared_ptr<ProfileController>
ProfileController::Create(std::shared_ptr<const Platform::Ui::UiDocument> layout,
                          std::shared_ptr<IProfileData> data, UpdateSource updates)
{
    if (!layout) throw Platform::ArgumentNullException("asset");
    if (!data) throw Platform::ArgumentNullException("data");
    // The constructor is private, which rules out make_shared. Build has to wait until the
    // shared_ptr owns the object: before that weak_from_this gives an empty pointer, and the
    // callbacks wired with it would never run.
    std::shared_ptr<ProfileController> tab(new ProfileController(std::move(data), std::move(updates)));
    tab->Build(*layout);
    return tab;
}

ProfileController::ProfileController(std::shared_ptr<IProfileData> data, UpdateSource updates)
    : _data(std::move(data)), _updates(std::move(updates))
{
}

void ProfileController::Build(const Platform::Ui::UiDocument& layout)
{
    _root = layout.Instantiate();
    _root->AddClass(kScreenClass);
    // Both raw pointers point into the tree that _root keeps alive, and stay null when the layout
    // lacks the element.
    _screen = _root->Q("profile-root");
    _signOut = _root->Q("profile-signout");

    // The subscriptions have to be kept, since dropping one ends its wiring; they live as long as
    // the controller.
    for (auto& subscription : Shell::GuestGate::Wire(
             _root->Q("profile-guest-signin"), _root->Q("profile-guest-register"), Shell::ShellTab::Profile))
        _wiring.push_back(std::move(subscription));
    if (auto* scroll = _root->Q<Platform::Ui::ScrollView>("profile-scroll")) {
        scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetElastic(true);
    }
    Wire("setting-motion", [](ProfileController& self) { self.ToggleReduceMotion(); });
    Wire("setting-haptics", [](ProfileController& self) { self.ToggleVibration(); });
    Wire("link-bets", [](ProfileController&) { SelectTab(Shell::ShellTab::Bets); });
    Wire("link-wallet", [](ProfileController&) { SelectTab(Shell::ShellTab::Wallet); });
    Wire("link-support", [](ProfileController&) {
        if (const auto& open = App::AppHooks::Current().OpenSupport) (void)open();
    });
    Wire("update-get", [](ProfileController& self) { self.OpenUpdate(); });
    Wire("profile-signout", [](ProfileController& self) { self.SignOut(); });
    Shell::Icons::BindAll(_root.get());
    Shell::FocusVisible::Install(_root.get());
    RenderStatic();

    std::weak_ptr<ProfileController> weak = weak_from_this();
    _root->RegisterCallback<Platform::Ui::AttachToPanelEvent>(
        [weak](Platform::Ui::AttachToPanelEvent& event) {
            auto self = weak.lock();
            // Acts only when the root itself was attached, not when the event names another
            // element as its target.
            if (!self || event.Target() != self->_root.get()) return;
            self->Sync();
        });
    _root->RegisterCallback<Platform::Ui::AttachToPanelEvent>(
        [weak](Platform::Ui::AttachToPanelEvent& event) {
            auto self = weak.lock();
            if (!self || event.Target() != self->_root.get()) return;
            Client::Feel::ScreenDepth::AdoptWhenReady(self->_root.get(), kDepthQuietPasses);
            Client::Feel::ScreenDepth::Money(self->_root->Q(std::string_view{}, kMoneyGlowClass));
        });
}

// Subscribes action to the named button and does nothing if the layout has no such button. The
// controller owns the subscription and the tree, so a strong capture here would form a cycle and
// keep the tab alive for good; the weak one is locked for the length of each click.
void ProfileController::Wire(std::string_view name, std::function<void(ProfileController&)> action)
{
    auto* button = _root->Q<Platform::Ui::Button>(name);
    if (button == nullptr) return;
    std::weak_ptr<ProfileController> weak = weak_from_this();
    _wiring.push_back(button->Clicked.Subscribe([weak, action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    }));
}

// A name the layout lacks is skipped, so a layout may leave out a fact without breaking the rest.
void ProfileController::SetText(std::string_view name, std::string text) const
{
    if (auto* label = _root->Q<Label>(name)) label->SetText(std::move(text));
}

void ProfileController::SetClass(std::string_view name, std::string_view cls, bool on) const
{
    if (Element* element = _root->Q(name)) element->EnableClass(cls, on);
}

// Facts that do not depend on the session. Build writes them once and Sync leaves them alone.
void ProfileController::RenderStatic()
{
    const std::string version = Platform::Host::Device::VersionText();
    SetText("fact-version", version);
    SetText("fact-server", _data->ServerHost().value_or(std::string(kDash)));
    SetText("profile-build", Platform::Host::Device::ProductName() + " " + version + " \u00B7 " +
                                 std::string(Platform::Host::Device::PlatformName()));
}

void ProfileController::OnShown()
{
    Sync();
}

// The flag is ignored: Sync asks the data object itself, so all paths into it share one source for
// the session state.
void ProfileController::OnSessionChanged(bool)
{
    Sync();
}

void ProfileController::Sync()
{
    const bool session = _data->HasSession();
    const int32_t number = _data->PlayerNumber();
    // 1.-7.
    if (_screen != nullptr) _screen->EnableClass(kGuestClass, !session);
    // A session whose number is not known yet (below 1) shows plain "Player"; number 42 shows
    // "Player #42", and no session shows "Guest" whatever the number.
    SetText("profile-name", !session ? "Guest" : number < 1 ? "Player" : "Player #" + std::to_string(number));
    SetText("profile-since", session ? "Signed in on this device" : "Browsing without an account");
    SetText("fact-player", number < 1 ? std::string(kDash) : "#" + std::to_string(number));
    // The currency line is asked for only with a session, so a guest sees the dash.
    const std::optional<std::string> currencies = session ? _data->CurrencyLine() : std::nullopt;
    SetText("fact-currency", currencies.value_or(std::string(kDash)));
    SetText("fact-session", session ? "Active" : "Signed out");
    SetClass("fact-session", kGood, session);
    switch (_data->Storage()) {
    case CredentialStorage::Sealed:
        SetText("fact-storage", "Protected by the desktop keyring");
        break;
    case CredentialStorage::SealedBesideKeyFile:
        // Sealed, yet the key is a file next to the token: say so rather than call it protected.
        SetText("fact-storage", "Sealed with a key file beside it");
        break;
    case CredentialStorage::MemoryOnly:
        // Never written anywhere, so it is safe; it just does not outlive this run.
        SetText("fact-storage", "Kept in memory only");
        break;
    case CredentialStorage::Unprotected:
        SetText("fact-storage", "Unprotected on this build");
        break;
    }
    // Both classes are set on each run, so a change of storage clears the old colour. MemoryOnly
    // gets neither.
    SetClass("fact-storage", kGood, _data->Storage() == CredentialStorage::Sealed);
    SetClass("fact-storage", kWarn,
             _data->Storage() == CredentialStorage::Unprotected ||
                 _data->Storage() == CredentialStorage::SealedBesideKeyFile);
    // 8.-9.
    ShowSwitches();
    ShowUpdate();
    // 10.
    if (session) {
        // LoadBalance takes over the balance area from here; falling through would wipe what it
        // has just shown.
        LoadBalance();
        return;
    }
    // Without a session, clears what an earlier one may have left: the loading look, the amount
    // and the note.
    SetClass("profile-balance", kLoadingClass, false);
    SetText("profile-balance", Shell::Money::ToDisplay(std::nullopt));
    SetBalanceNote({}, false);
}

void ProfileController::ShowSwitches()
{
    SetClass("switch-motion", kOnClass, ReduceMotionActive());
    SetClass("switch-haptics", kOnClass, PlaySettings::Vibration());
}

// Looks for the class on the root and then on each ancestor, because it may be set above the tab.
// While the tab is detached the walk ends at its own root and can miss it; the Sync on attach puts
// the switch right.
bool ProfileController::ReduceMotionActive() const
{
    for (const Element* e = _root.get(); e != nullptr; e = e->Parent()) {
        if (e->HasClass(kReduceMotionClass)) return true;
    }
    return false;
}

// Asks the source afresh on each call. An empty source, no offer and an offer not marked Usable
// all give none, so callers need only one test.
std::optional<UpdateOffer> ProfileController::UsableUpdate() const
{
    std::optional<UpdateOffer> offer = _updates ? _updates() : std::nullopt;
    if (!offer || !offer->Usable) return std::nullopt;
    return offer;
}

void ProfileController::ShowUpdate()
{
    const std::optional<UpdateOffer> offer = UsableUpdate();
    SetClass("profile-update", kVisibleClass, offer.has_value());
    // With no offer the old version text stays in the label, which the missing visible class
    // leaves out of use.
    if (offer) SetText("update-version", offer->Version);
}

// Shows the cached balance while a fresh one is read; the reading note appears only when nothing
// is cached. This state is written before Load is called, so that a callback run from inside Load
// would still have the last word.
void ProfileController::LoadBalance()
{
    const std::optional<std::string> known = _data->Balance();
    SetClass("profile-balance", kLoadingClass, true);
    SetText("profile-balance",
            Shell::Money::ToDisplay(known ? std::optional<std::string_view>(*known) : std::nullopt));
    SetBalanceNote(known ? std::string_view{} : kReadingNote, false);
    std::weak_ptr<ProfileController> weak = weak_from_this();
    _data->Load([weak](bool ok) {
        auto self = weak.lock();
        if (!self) return;
        // The currency line is replaced only when there is one; otherwise the text Sync wrote
        // stays.
        if (const std::optional<std::string> line = self->_data->CurrencyLine())
            self->SetText("fact-currency", *line);
        const std::optional<std::string> balance = self->_data->Balance();
        // After a failure the loading class stays on, the amount is whatever the data object still
        // holds, and the error note is shown. The next Sync tries again if there is still a
        // session.
        self->SetClass("profile-balance", kLoadingClass, !ok);
        self->SetText(
            "profile-balance",
            Shell::Money::ToDisplay(balance ? std::optional<std::string_view>(*balance) : std::nullopt));
        self->SetBalanceNote(ok ? std::string_view{} : kFailedNote, !ok);
    });
}

// Empty text hides the note and also drops the error class, so an old error colour cannot show up
// on the next plain note.
void ProfileController::SetBalanceNote(std::string_view text, bool isError)
{
    SetText("profile-balance-note", std::string(text));
    SetClass("profile-balance-note", kHiddenClass, text.empty());
    SetClass("profile-balance-note", kNoteError, !text.empty() && isError);
}

void ProfileController::ToggleVibration()
{
    const bool on = !PlaySettings::Vibration();
    PlaySettings::SetVibration(on);
    ShowSwitches();
    // The sample pulse has to follow SetVibration, which is what switches the haptics on. Turning
    // vibration off gives no pulse.
    if (on) Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
}

// Flips the state in effect, as found on the tree, and then redraws the switch from the tree again
// rather than assuming the shell's change took hold.
void ProfileController::ToggleReduceMotion()
{
    Shell::ShellController* shell = Shell::ShellController::Current();
    if (shell == nullptr) return;
    shell->SetReduceMotion(!ReduceMotionActive());
    ShowSwitches();
}

void ProfileController::OpenUpdate()
{
    // The offer is asked for again at the press, so the link opened is the current one and not the
    // one the banner was drawn from.
    if (const std::optional<UpdateOffer> offer = UsableUpdate())
        (void)Platform::Host::Device::OpenUrl(offer->Url);
}

void ProfileController::SignOut()
{
    // One sign-out at a time: a second call is ignored until the first one's callback clears
    // _busy. The button is disabled as well, but SignOut is public and can be called without it.
    if (_busy || _signOut == nullptr) return;
    _busy = true;
    _signOut->AddClass(kLoadingClass);
    _signOut->SetEnabled(false);
    std::weak_ptr<ProfileController> weak = weak_from_this();
    _data->SignOut([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->_busy = false;
        // _signOut was checked before the request, and self keeps the tree it points into alive.
        self->_signOut->RemoveClass(kLoadingClass);
        self->_signOut->SetEnabled(true);
        self->Sync();
    });
}

} // namespace Casino::Profile
