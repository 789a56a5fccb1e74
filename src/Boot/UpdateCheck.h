#pragma once

#include "Boot/VersionManifest.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"
#include "Platform/Host/Component.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class IHttpTransport;
}
namespace Platform::Ui {
class Element;
class Label;
class StyleSheet;
} // namespace Platform::Ui

namespace Casino::Boot {

// What the app's author may assign on the update check before it starts.
struct UpdateCheckSettings
{
    static constexpr std::string_view kManifestPath = "/app/version.json";

    // Where the manifest is read; none: kManifestPath on the active ApiConfig's origin. A blank
    // value turns the check off.
    std::optional<std::string> ManifestUrl;
    // Request time-out; at least 1 s is used.
    int TimeoutSeconds = 8;
    // Minimum time between checks started by coming back to the app; under 1 turns them off.
    int ResumeRecheckMinutes = 180;
    // A root to draw the sheet into instead of the app root's modal layer.
    std::shared_ptr<Platform::Ui::Element> DocumentOverride;
    // Attached to the drawing root before the sheet is built; none: the app's sheet styles.
    std::optional<std::vector<std::shared_ptr<const Platform::Ui::StyleSheet>>> StyleSheets;
    // Raise UpdateAvailable only; never draw the sheet.
    bool EventOnly = false;
    // Hosts besides the manifest's own that may serve the download (a CDN the deployment names).
    std::vector<std::string> DownloadHosts;
    // Where the request goes; none: the platform's HTTP client.
    std::shared_ptr<Net::IHttpTransport> Transport;
};

// Tells the player when a newer build of the app is published: reads the manifest at start and
// again on a return after ResumeRecheckMinutes, raises UpdateAvailable and shows an update sheet
// (an optional one can be postponed per build, a mandatory one cannot be closed). Updating only
// hands the manifest's https link to the system; the client never downloads or installs a
// package. The web build skips the check. Lives on the persistent object "~UpdateCheck".
class UpdateCheck final : public Platform::Host::Component
{
public:
    static constexpr std::string_view kObjectName = "~UpdateCheck";
    static constexpr std::string_view PrefDismissedCode = "casino.update.dismissedCode";

    class Sheet;

    UpdateCheck();
    ~UpdateCheck() override;

    // The start hook: creates "~UpdateCheck" in the running application's world unless an
    // instance is registered.
    static void AutoInstall();
    [[nodiscard]] static std::shared_ptr<UpdateCheck> Instance();

    [[nodiscard]] const UpdateCheckSettings& Settings() const { return _settings; }
    void SetSettings(UpdateCheckSettings settings) { _settings = std::move(settings); }

    // One check (the component starts one at Start). Never fails: problems are logged.
    [[nodiscard]] Platform::Task<> Check();

    // The installed version code through the package manager's stand-in (Device); -1, with a
    // warning, where there is none (the web build).
    [[nodiscard]] static int ReadInstalledVersionCode();
    [[nodiscard]] static std::string InstalledVersionName();
    [[nodiscard]] std::string ResolveManifestUrl() const;
    [[nodiscard]] static std::optional<VersionManifest> Parse(std::string_view json);
    [[nodiscard]] bool IsNewer(const VersionManifest& manifest) const;
    // -1, 0 or 1: dotted numbers, a "-suffix" ignored, missing or non-numeric pieces as 0.
    [[nodiscard]] static int CompareVersions(std::string_view a, std::string_view b);
    [[nodiscard]] static bool WasDismissed(const VersionManifest& manifest);
    static void RememberDismissed(const VersionManifest& manifest);
    // The link check: an https link on the manifest's host or on one of DownloadHosts or the
    // active ApiConfig's origin.
    [[nodiscard]] bool AllowsDownload(std::string_view url) const;

    void ShowPrompt(const VersionManifest& manifest);
    [[nodiscard]] Platform::Ui::Element* ResolveRoot();
    Platform::Ui::Element* Dress(Platform::Ui::Element* root) const;
    // The sheet on screen; null when none.
    [[nodiscard]] const Sheet* OpenSheet() const;

    // Raised once per check that finds a newer build.
    static Platform::Event<const VersionManifest&>& UpdateAvailable();
    // The last manifest found newer than the install.
    [[nodiscard]] static const std::optional<VersionManifest>& Pending();

    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OpenDownload(const VersionManifest& manifest);
    void Later(const VersionManifest& manifest);
    void CloseSheet();
    [[nodiscard]] bool SheetShowing() const;

    UpdateCheckSettings _settings;
    int _installedCode = -1;
    double _lastCheckRealtime = -std::numeric_limits<double>::infinity();
    std::unique_ptr<Sheet> _sheet;
    // Checked after every wait: a check may outlive the component.
    Platform::Lifetime _lifetime;
};

// The update sheet, built in code in the shared sheet vocabulary.
class UpdateCheck::Sheet
{
public:
    static constexpr std::string_view kSheetName = "update-sheet";
    static constexpr std::string_view kScrimName = "update-scrim";
    static constexpr std::string_view kPanelName = "update-panel";
    static constexpr std::string_view kLaterName = "update-later";
    static constexpr std::string_view kUpdateName = "update-now";

    static constexpr std::string_view kTitle = "Update available";
    static constexpr std::string_view kTitleMandatory = "Update required";
    static constexpr std::string_view kLater = "Later";
    static constexpr std::string_view kUpdate = "Update";
    static constexpr std::string_view kUpdateMandatory = "Update now";
    static constexpr std::string_view kUpdateAgain = "Open the download again";
    static constexpr std::string_view kAfterDownload =
        "Finish the download, then open the file to install it. Zorvan reopens on the new version.";

    [[nodiscard]] static std::unique_ptr<Sheet> Build(const VersionManifest& manifest,
                                                      std::string_view installedName,
                                                      std::function<void()> onUpdate,
                                                      std::function<void()> onLater);

    [[nodiscard]] const std::shared_ptr<Platform::Ui::Element>& Root() const { return _root; }
    // After the download was handed over on a mandatory sheet, which stays.
    void ShowDownloadStarted();

    // The body line when the manifest has no notes.
    [[nodiscard]] static std::string DefaultLine(const VersionManifest& manifest);

private:
    std::shared_ptr<Platform::Ui::Element> _root;
    Platform::Ui::Label* _updateLabel = nullptr;
    Platform::Ui::Label* _line = nullptr;
};

} // namespace Casino::Boot
