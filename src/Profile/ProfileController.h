#pragma once

#include "Platform/Async/Event.h"
#include "Shell/ISessionAware.h"
#include "ShellKit/IShellScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
class UiDocument;
} // namespace Platform::Ui

namespace Casino::Profile {

class IProfileData;

// A newer build the update check found, as the banner needs it.
struct UpdateOffer
{
    std::string Version;
    std::string Url;
    // A version and an https link, neither blank.
    bool Usable = false;
};

// The Profile tab: who is playing, the balance with the other currencies, the account facts,
// the reduce-motion and vibration switches, the update banner, links and sign-out. Refreshes
// itself (Sync) on every attach, show and session change. Main thread; always held by
// std::shared_ptr.
class ProfileController final : public Shell::IShellScreen,
                                public Shell::ISessionAware,
                                public std::enable_shared_from_this<ProfileController>
{
public:
    using UpdateSource = std::function<std::optional<UpdateOffer>()>;

    static constexpr std::string_view kReadingNote = "Reading your balance\u2026";
    static constexpr std::string_view kFailedNote =
        "Could not read your balance just now. Your money is not affected.";

    // A null layout raises ArgumentNullException("asset"), a null data ("data"). updates may be
    // empty (no banner).
    [[nodiscard]] static std::shared_ptr<ProfileController>
    Create(std::shared_ptr<const Platform::Ui::UiDocument> layout, std::shared_ptr<IProfileData> data,
           UpdateSource updates = {});

    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const override { return _root; }
    void OnShown() override;
    void OnHidden() override {}
    void OnSessionChanged(bool hasSession) override;

    void Sync();
    void ToggleVibration();
    void ToggleReduceMotion();
    void OpenUpdate();
    void SignOut();
    [[nodiscard]] bool SigningOut() const { return _busy; }

private:
    ProfileController(std::shared_ptr<IProfileData> data, UpdateSource updates);
    void Build(const Platform::Ui::UiDocument& layout);
    void Wire(std::string_view name, std::function<void(ProfileController&)> action);
    void RenderStatic();
    void ShowSwitches();
    void ShowUpdate();
    void LoadBalance();
    void SetBalanceNote(std::string_view text, bool isError);
    [[nodiscard]] bool ReduceMotionActive() const;
    [[nodiscard]] std::optional<UpdateOffer> UsableUpdate() const;
    void SetText(std::string_view name, std::string text) const;
    void SetClass(std::string_view name, std::string_view cls, bool on) const;

    std::shared_ptr<IProfileData> _data;
    UpdateSource _updates;
    std::shared_ptr<Platform::Ui::Element> _root;
    Platform::Ui::Element* _screen = nullptr;
    Platform::Ui::Element* _signOut = nullptr;
    bool _busy = false;
    std::vector<Platform::Subscription> _wiring;
};

} // namespace Casino::Profile
