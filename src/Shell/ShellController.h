#pragma once

#include "App/IAppShell.h"
#include "Platform/Async/Event.h"
#include "Platform/Host/Component.h"
#include "ShellKit/SafeAreaRefresh.h"
#include "ShellKit/ShellTab.h"
#include "ShellKit/ToastKind.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Host {
class DocumentView;
}
namespace Platform::Ui {
class Button;
class Element;
class Label;
class UiDocument;
} // namespace Platform::Ui

namespace Casino::Shell {

class IShellLobbyData;
class IShellScreen;

// The main screen: the five tabs with their screens (built on first use), the top bar with the
// balance pill, the toasts, the overlay for sheets and the reduce-motion switch. A component on
// the shell's object, beside its DocumentView. Main thread.
class ShellController final : public Platform::Host::Component, public App::IAppShell
{
public:
    static constexpr std::string_view ReduceMotionPref = "casino.a11y.reduceMotion";
    static constexpr int ToastDwellBeats = 6;

    // The enabled shell, or null.
    [[nodiscard]] static ShellController* Current();
    // The application root has a token store holding a session.
    [[nodiscard]] static bool HasSession();
    [[nodiscard]] static bool ReduceMotionEnabled();
    static void ApplyReduceMotionTo(Platform::Ui::Element* root);

    // Configured on the component before it is enabled.
    void SetShellAsset(std::shared_ptr<const Platform::Ui::UiDocument> document);
    void SetLobbyAsset(std::shared_ptr<const Platform::Ui::UiDocument> document);
    void SetReduceMotionDefault(bool on) { _reduceMotionDefault = on; }

    Platform::Event<std::string> GameRequestedEvent;

    // --- App::IAppShell
    [[nodiscard]] Platform::Event<std::string>& GameRequested() override { return GameRequestedEvent; }
    [[nodiscard]] Platform::Ui::Element* Overlay() const override { return _overlay; }
    [[nodiscard]] ShellTab ActiveTab() const override { return _activeTab; }
    void SelectTab(ShellTab tab, bool animate) override;
    void ShowToast(const std::string& title, const std::string& body, ToastKind kind,
                   const std::optional<std::string>& amount) override;
    void ResyncActiveScreen() override;
    void SetBalanceTrusted(bool trusted) override;
    bool TryStepBackInLobby() override;

    void SetOverlay(Platform::Ui::Element* overlay) { _overlay = overlay; }
    void SelectTab(ShellTab tab) { SelectTab(tab, true); }
    void SelectWalletPanel(int panel);
    void RequestGame(const std::string& slug);
    void SetReduceMotion(bool on);
    [[nodiscard]] bool ReduceMotion() const { return _reduceMotion; }
    // 6 x the toast layer's first transition time; 0 under 1 ms.
    [[nodiscard]] int64_t ToastDwellMs() const;
    [[nodiscard]] bool BalanceTrusted() const { return _balanceTrusted; }
    // The screen built for a tab so far; null when none.
    [[nodiscard]] IShellScreen* ScreenOf(ShellTab tab) const;
    [[nodiscard]] Platform::Ui::Element* ShellElement() const { return _shell; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BindElements();
    void WireTopBar();
    void ApplyReduceMotion();
    void HookSession();
    void RefreshGuestClass();
    void RefreshSafeArea(bool force);
    void SetPillLoading(bool loading);
    void OnBalanceChanged(const std::string& balance);
    IShellScreen* GetOrBuildScreen(ShellTab tab);
    std::shared_ptr<IShellScreen> BuildScreen(ShellTab tab);
    void DismissToast(const std::shared_ptr<Platform::Ui::Element>& toast);
    void ClearToasts();

    std::shared_ptr<const Platform::Ui::UiDocument> _shellAsset;
    std::shared_ptr<const Platform::Ui::UiDocument> _lobbyAsset;
    bool _reduceMotionDefault = false;
    bool _reduceMotion = false;

    Platform::Ui::Element* _panelRoot = nullptr;
    Platform::Ui::Element* _shell = nullptr;
    Platform::Ui::Element* _overlay = nullptr;
    Platform::Ui::Element* _safeTop = nullptr;
    Platform::Ui::Element* _safeBottom = nullptr;
    Platform::Ui::Element* _safeLeft = nullptr;
    Platform::Ui::Element* _safeRight = nullptr;
    Platform::Ui::Element* _toastSafeTop = nullptr;
    Platform::Ui::Element* _stage = nullptr;
    Platform::Ui::Element* _toastLayer = nullptr;
    Platform::Ui::Element* _topBar = nullptr;
    Platform::Ui::Element* _balancePill = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    SafeAreaRefresh _safeArea;

    std::array<Platform::Ui::Button*, 5> _tabs{};
    std::map<ShellTab, std::shared_ptr<IShellScreen>> _screens;
    ShellTab _activeTab = ShellTab::Play;
    std::shared_ptr<IShellLobbyData> _data;
    std::shared_ptr<IShellScreen> _waiting;
    bool _balanceTrusted = true;

    std::vector<Platform::Subscription> _wiring;
    std::optional<Platform::Subscription> _sessionHook;
    std::optional<Platform::Subscription> _balanceHook;
};

} // namespace Casino::Shell
