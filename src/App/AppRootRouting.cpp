// The root's screen routing: the start-up restore behind the splash, the sign-in demands and
// what they remember, the links of the web build, sign-out, the realtime link, the back key.
#include "App/AppHooks.h"
#include "App/AppRoot.h"
#include "App/Auth/AuthController.h"
#include "App/Frame/ExitConfirm.h"
#include "App/Frame/ModalStack.h"
#include "App/GameLayerKit.h"
#include "App/GameScreenRegistry.h"
#include "App/IAppShell.h"
#include "App/SplashController.h"
#include "Net/ApiException.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/SessionChange.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Time.h"
#include "ShellKit/ConnectionBanner.h"

#include <cmath>
#include <exception>

namespace Casino::App {

namespace {

// How a restore's refresh ended, read on the main thread after the await.
enum class RestoreOutcome : uint8_t
{
    Refreshed,
    NotRefreshed,
    AccountInactive,
    Retryable,
    OtherApiFailure,
    Cancelled,
    UnexpectedFailure
};

} // namespace

// Shows the splash, refreshes the stored session and routes by how that ended. Nothing is routed
// until the splash's minimum time is over, so the outcome and its message are kept in locals
// across that wait.
Platform::Task<> AppRoot::RestoreSessionAsync()
{
    // A call made while a restore is running ends here, so there is one refresh and one dwell at a
    // time.
    if (_restoring) co_return;
    _restoring = true;
    // Keeps the root alive across the awaits. The guard below is declared after it and so is
    // destroyed before it, which means its write through the raw pointer still reaches a live
    // root.
    const std::shared_ptr<AppRoot> self = SharedSelf();
    struct Guard
    {
        AppRoot* Root;
        ~Guard() { Root->_restoring = false; }
    } guard{this};

    GoToSplash();
    // Taken before the refresh, so the time the network takes counts towards the splash's minimum
    // time and is not added to it.
    const double startedAt = Platform::Host::Time::RealtimeSinceStartup();
    const std::shared_ptr<Net::TokenStore> tokens = Tokens();
    const Platform::CancellationToken lifetime =
        _lifetime ? _lifetime->Token() : Platform::CancellationToken{};

    // Without a stored session there is nothing to refresh: the player enters the shell as a
    // guest, after the same dwell.
    if (!_api || !tokens || !tokens->HasSession()) {
        co_await DwellAsync(startedAt);
        if (IsDestroyed()) co_return;
        GoToShell();
        co_return;
    }

    // A sign-in while the refresh runs makes its outcome stale: it is dropped. (The refresh's own
    // refusal signs out; that is its outcome, not a stale one.)
    const uint64_t signIns = _signInEpoch;
    RestoreOutcome outcome = RestoreOutcome::UnexpectedFailure;
    std::string message;
    try {
        const bool refreshed = co_await tokens->RefreshAsync(lifetime);
        // False is a refusal reported without an exception. It leads to the expired-session
        // banner, while thrown errors are sorted below by what the player can do about them.
        outcome = refreshed ? RestoreOutcome::Refreshed : RestoreOutcome::NotRefreshed;
    } catch (const Net::ApiException& error) {
        message = error.Message();
        if (error.ErrorCode() == Net::ApiErrorCode::AccountInactive)
            outcome = RestoreOutcome::AccountInactive;
        else if (error.IsRetryable())
            outcome = RestoreOutcome::Retryable;
        else
            outcome = RestoreOutcome::OtherApiFailure;
    } catch (const Platform::OperationCanceledException&) {
        outcome = RestoreOutcome::Cancelled;
    } catch (const std::exception& error) {
        // Left unhandled, this would keep the spinner turning for ever: the player gets the
        // offline splash with its retry instead.
        Platform::Log::Exception(error, "[app] session restore");
        message = error.what();
        outcome = RestoreOutcome::UnexpectedFailure;
    }
    // A cancelled or destroyed root must not be routed any more, so this is tested before the
    // splash or another member is used.
    if (outcome == RestoreOutcome::Cancelled || IsDestroyed() || lifetime.IsCancellationRequested())
        co_return;

    try {
        co_await DwellAsync(startedAt);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // Tested again because the dwell has suspended too. If the count was 2 at the start and a
    // sign-in made it 3, that sign-in decides the screen and this result is dropped.
    if (IsDestroyed() || signIns != _signInEpoch) co_return;

    switch (outcome) {
    case RestoreOutcome::Refreshed:
        GoToShell();
        break;
    case RestoreOutcome::NotRefreshed:
        // The shell comes first so that it is active under the sheet. The other order would hide
        // the sheet again, because GoToShell hides it.
        GoToShell();
        GoToAuth(std::string(SessionExpiredBanner), true, AuthMode::Login);
        break;
    case RestoreOutcome::AccountInactive:
    case RestoreOutcome::OtherApiFailure:
        GoToShell();
        GoToAuth(message, false, AuthMode::Login);
        break;
    case RestoreOutcome::Retryable:
    case RestoreOutcome::UnexpectedFailure:
        // The screen stays Splash here. Neither the shell nor the sheet is opened, since a failure
        // of this kind does not show that the session is invalid.
        if (_splash) _splash->ShowOffline(message);
        break;
    case RestoreOutcome::Cancelled:
        break;
    }
}

// Waits out what is left of the splash's minimum time. Cancelling the lifetime token ends the wait
// with an exception, which the caller has to expect.
Platform::Task<> AppRoot::DwellAsync(double startedAt)
{
    const Platform::CancellationToken lifetime =
        _lifetime ? _lifetime->Token() : Platform::CancellationToken{};
    // The splash shown in the root's first frame has no resolved style before that frame's UI
    // pass, and its minimum time comes from the style: wait for the pass (a few frames at most).
    for (int frame = 0; frame < kStyleWaitFrames && _splash && !_splash->TimingResolved(); ++frame)
        co_await Platform::Delay(1, lifetime);
    const float dwell = _splash ? _splash->MinimumDwellSeconds() : 0.0f;
    // With a minimum of 1.5 s and 0.25 s already gone, 1.25 s remain and the delay is 1250 ms.
    // After 2 s the result is negative and there is no wait. Rounding up keeps a fraction of a
    // millisecond from ending the splash early.
    const double remaining = dwell - (Platform::Host::Time::RealtimeSinceStartup() - startedAt);
    if (remaining <= 0.0) co_return;
    co_await Platform::Delay(static_cast<int64_t>(std::ceil(remaining * 1000.0)), lifetime);
}

void AppRoot::GoToSplash()
{
    ExitConfirm::Close();
    GameScreenRegistry::Close();
    if (_auth) _auth->Hide();
    // The weak pointer may be empty when no shell was adopted; the splash is shown all the same.
    if (auto object = _shellObject.lock()) object->SetActive(false);
    if (_splash) _splash->ShowRestoring(RestoringStatus);
    SetScreen(AppScreen::Splash);
}

void AppRoot::GoToAuth(std::optional<std::string> banner, bool informational, AuthMode mode)
{
    // Each new demand forgets the previous one's target. Callers that want to remember a game or a
    // tab must therefore set it after this call, never before.
    _pendingGameSlug.reset();
    _returnGameSlug.reset();
    _pendingTab.reset();
    ExitConfirm::Close();
    GameScreenRegistry::Close();
    if (_splash) _splash->Hide();
    EnsureShellActive();
    if (_auth) {
        // The default way back. The game and tab variants replace this label once this method has
        // returned.
        _auth->SetReturnLabel("LOBBY");
        _auth->Show(mode, banner, informational);
    }
    SetScreen(AppScreen::Auth);
}

// The order matters. The shell has to be active before a pending tab is selected or a game opened
// on it, and the reset link comes last because it may move the screen on from Shell to Auth.
void AppRoot::GoToShell()
{
    if (_splash) _splash->Hide();
    if (_auth) _auth->Hide();
    EnsureShellActive();
    // Guests get no realtime connection from here; it is made when the shell is entered with a
    // session.
    if (HasSession() && _socket) _socket->Connect();
    SetScreen(AppScreen::Shell);
    ConsumePendingIntent();
    ConsumeResetLink();
}

void AppRoot::EnsureShellActive()
{
    const auto object = _shellObject.lock();
    // Without a shell the routing still goes on: the caller sets its screen and the log has the
    // only trace.
    if (!object || Shell() == nullptr) {
        Platform::Log::Warning("[app] No shell to show.");
        return;
    }
    if (!object->ActiveSelf()) object->SetActive(true);
    MarkThemeRoot(ShellDocument());
}

void AppRoot::RequestSignIn()
{
    GoToAuth(std::nullopt, false, AuthMode::Login);
}

void AppRoot::RequestRegister()
{
    GoToAuth(std::nullopt, false, AuthMode::Register);
}

void AppRoot::RequestSignInForGame(const std::string& slug, AuthMode mode)
{
    // Must come first, as it clears both slugs. The pending slug opens the game after a sign-in,
    // the return slug reopens it when the sheet is dismissed.
    GoToAuth(std::nullopt, false, mode);
    _pendingGameSlug = slug;
    _returnGameSlug = slug;
    if (_auth) _auth->SetReturnLabel(std::string(ReturnLabelForGame));
}

void AppRoot::RequestSignInForTab(Shell::ShellTab tab, AuthMode mode)
{
    // A tab has no return target: dismissing the sheet drops the pending tab and leaves the shell
    // on the tab it had.
    GoToAuth(std::nullopt, false, mode);
    _pendingTab = tab;
    if (_auth) _auth->SetReturnLabel(TabLabel(tab));
}

std::string AppRoot::TabLabel(Shell::ShellTab tab)
{
    switch (tab) {
    case Shell::ShellTab::Wallet:
        return "Wallet";
    case Shell::ShellTab::Bets:
        return "Bets";
    case Shell::ShellTab::Profile:
        return "Profile";
    default:
        return "LOBBY";
    }
}

void AppRoot::OnPlayDemandsSignIn()
{
    // The open game is read before the sign-in request, because GoToAuth closes the game screen
    // and the slug could not be asked for afterwards.
    if (const std::optional<std::string> slug = GameScreenRegistry::OpenSlug(); slug && !slug->empty())
        RequestSignInForGame(*slug, AuthMode::Login);
    else
        GoToAuth(std::nullopt, false, AuthMode::Login);
}

void AppRoot::OnAuthDismissed()
{
    _pendingGameSlug.reset();
    _pendingTab.reset();
    // Taken out before GoToShell, whose ConsumePendingIntent resets this member. Read later, it
    // would be empty and the game the player came from would not reopen.
    const std::optional<std::string> slug = std::exchange(_returnGameSlug, std::nullopt);
    GoToShell();
    if (slug && !slug->empty()) GameScreenRegistry::Open(*slug);
}

void AppRoot::ConsumePendingIntent()
{
    _returnGameSlug.reset();
    // Entering the shell without a session drops the wish, so it cannot fire at some later,
    // unrelated sign-in.
    if (!HasSession()) {
        _pendingTab.reset();
        _pendingGameSlug.reset();
        return;
    }
    // A pending tab wins over a pending game, and both are cleared before the shell is called.
    if (_pendingTab) {
        const Shell::ShellTab tab = *_pendingTab;
        _pendingTab.reset();
        _pendingGameSlug.reset();
        if (IAppShell* shell = Shell()) shell->SelectTab(tab, true);
        return;
    }
    if (_pendingGameSlug && !_pendingGameSlug->empty()) {
        const std::string slug = *_pendingGameSlug;
        _pendingGameSlug.reset();
        GameScreenRegistry::Open(slug);
    }
}

void AppRoot::ConsumeResetLink()
{
    if (!_deepLinkResetToken || _deepLinkResetToken->empty()) return;
    // Moving the token out makes the link work once. Later calls of GoToShell find nothing and
    // stay on the shell.
    const std::string token = std::exchange(_deepLinkResetToken, std::nullopt).value();
    if (_splash) _splash->Hide();
    EnsureShellActive();
    if (_auth) {
        _auth->SetReturnLabel("LOBBY");
        _auth->ShowReset(std::string(Platform::Text::Trim(token)));
    }
    SetScreen(AppScreen::Auth);
}

void AppRoot::OnAuthSupportRequested()
{
    // The shell has to show first, since support opens over its Profile tab. The hook may be
    // unset; then the player just lands on Profile.
    GoToShell();
    if (IAppShell* shell = Shell()) shell->SelectTab(Shell::ShellTab::Profile, true);
    if (const auto& open = AppHooks::Current().OpenSupport) (void)open();
}

void AppRoot::OnLobbyCatalogueLoaded(const std::vector<CatalogueGame>* games)
{
    if (!_deepLinkSlug) return;
    // The link is used up by the first catalogue answer, whatever it is. A null catalogue or an
    // unknown slug does not leave it waiting for the next load.
    const std::string slug = std::exchange(_deepLinkSlug, std::nullopt).value();
    if (games == nullptr) return;
    for (const CatalogueGame& game : *games) {
        if (game.Slug != slug) continue;
        if (game.Locked) {
            Platform::Log::Info("[app] Deep link ?game=" + slug + " is disabled in the catalogue; ignored.");
            return;
        }
        GameScreenRegistry::Open(slug);
        return;
    }
    Platform::Log::Info("[app] Deep link ?game=" + slug + " is not in the catalogue; ignored.");
}

void AppRoot::OnSessionChanged(Net::SessionChange change)
{
    // A restore still on its way for the account before is dropped when it ends.
    if (change == Net::SessionChange::SignedIn) ++_signInEpoch;
    switch (change) {
    case Net::SessionChange::SignedOut:
        // Only an unexpected loss in the shell is handled here. SignOutAsync has already moved to
        // Auth, so its own banner stays, and on the splash the running restore decides what to
        // show.
        if (_screen != AppScreen::Shell) return;
        if (_socket) _socket->DisconnectAsync().Forget("[app] socket disconnect");
        if (_connection) _connection->OnLinkClosedByClient();
        GoToAuth(std::string(SessionExpiredBanner), true, AuthMode::Login);
        return;
    case Net::SessionChange::SignedIn:
        // The socket may still be bound to the account before, so it is told to authenticate anew.
        if (_socket) _socket->Reauthenticate();
        return;
    case Net::SessionChange::Refreshed:
        return;
    }
}

void AppRoot::OnRealtimeOnlineChanged(bool online)
{
    if (const auto& trust = GameLayerKit::Current().SetBalanceTrust) trust(online);
    if (IAppShell* shell = Shell()) {
        shell->SetBalanceTrusted(online);
        // Events may have been missed while the link was down, so the visible screen is loaded
        // again once it is back.
        if (online) shell->ResyncActiveScreen();
    }
}

void AppRoot::SignOut()
{
    SignOutAsync().Forget("[app] sign-out");
}

Platform::Task<> AppRoot::SignOutAsync()
{
    if (!_api) co_return;
    const std::shared_ptr<AppRoot> self = SharedSelf();
    // The client and the socket are held locally for the length of the coroutine, independent of
    // the root's members.
    const std::shared_ptr<Net::ApiClient> api = _api;
    const std::shared_ptr<Net::SocketClient> socket = _socket;
    const Platform::CancellationToken lifetime =
        _lifetime ? _lifetime->Token() : Platform::CancellationToken{};
    // Goes to Auth before the logout, so that the SignedOut change it causes finds a screen other
    // than Shell and does not replace this banner with the expired one.
    GoToAuth(std::string(SignedOutBanner), true, AuthMode::Login);
    if (socket) {
        try {
            co_await socket->DisconnectAsync();
        } catch (...) {
            // The logout still ends the session when the socket fails to close.
        }
    }
    co_await api->LogoutAsync(lifetime);
}

// Handles one layer per key press, from the topmost down. From the Wallet tab with nothing open,
// the first press selects Play, further ones step back within the lobby, and only then is the exit
// asked for.
void AppRoot::HandleBack()
{
    if (ModalStack::Dismiss()) return;
    if (_screen == AppScreen::Splash) return;
    if (_screen == AppScreen::Auth) {
        // While a request runs the key does nothing, but it still counts as handled and does not
        // reach the shell beneath.
        if (_auth && !_auth->IsBusy()) _auth->Dismiss();
        return;
    }
    if (const auto& close = AppHooks::Current().CloseSupport; close && close()) return;
    if (GameScreenRegistry::IsOpen()) {
        GameScreenRegistry::Close();
        return;
    }
    if (IAppShell* shell = Shell()) {
        if (shell->ActiveTab() != Shell::ShellTab::Play) {
            shell->SelectTab(Shell::ShellTab::Play, true);
            return;
        }
        if (shell->TryStepBackInLobby()) return;
    }
    RequestExit();
}

void AppRoot::RequestExit()
{
    (void)ExitConfirm::RequestExit(ModalLayer());
}

AppHooks& AppHooks::Current()
{
    // Created on the first call. The reset for tests assigns over this same object, so a reference
    // held by a caller stays valid but sees emptied hooks.
    static AppHooks hooks;
    return hooks;
}

void AppHooks::ResetForTests()
{
    Current() = AppHooks{};
}

} // namespace Casino::App
