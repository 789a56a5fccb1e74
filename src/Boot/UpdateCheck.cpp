/*
 * Looks for a newer build and offers it to the player. AutoInstall creates one persistent
 * component, whose Check fetches the manifest at start and again on a late enough resume. A
 * manifest must be usable, link to an accepted host and be newer before it is kept in the pending
 * slot, announced through UpdateAvailable and shown as a sheet. The sheet's buttons lead back to
 * OpenDownload and Later. The component can go while a request or sheet is still alive, so code
 * that runs later asks _lifetime before touching it.
 */
#include "Boot/UpdateCheck.h"

#include "App/Frame/AppServices.h"
#include "App/Frame/ModalStack.h"
#include "App/Frame/SheetParts.h"
#include "App/Frame/SheetStyles.h"
#include "Boot/DownloadLinkPolicy.h"
#include "Boot/VersionCompare.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/IHttpTransport.h"
#include "Net/Rest/PlatformHttpTransport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/FireAndForget.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Casino::Boot {

namespace {

using Platform::Host::Device;
using Platform::Host::PlatformKind;

constexpr int kMinimumTimeoutSeconds = 1;
constexpr double kSecondsPerMinute = 60.0;
// The update sheet enters a frame after it is added.
constexpr long long kEnterDelayMs = 16;
constexpr int64_t kHttpOkFirst = 200;
constexpr int64_t kHttpOkLast = 299;

// The slot is weak, so it does not keep the component alive: once its owners let go, Instance
// returns null by itself.
std::weak_ptr<UpdateCheck>& InstanceSlot()
{
    static std::weak_ptr<UpdateCheck> instance;
    return instance;
}

// Kept outside the component, so a found update can still be read through Pending after the
// component is gone.
std::optional<VersionManifest>& PendingSlot()
{
    static std::optional<VersionManifest> pending;
    return pending;
}

bool IsWeb()
{
    return Device::Kind() == PlatformKind::Web;
}

// A Completed result gets here only because of its status, so 404 reads "protocol error: HTTP
// 404".
std::string FailureKind(const Platform::Net::HttpResult& result)
{
    switch (result.Kind) {
    case Platform::Net::HttpResultKind::ConnectionFailed:
        return "connection error: " + result.Error;
    case Platform::Net::HttpResultKind::DataFailed:
        return "data processing error: " + result.Error;
    case Platform::Net::HttpResultKind::Completed:
        break;
    }
    return "protocol error: HTTP " + std::to_string(result.Status);
}

} // namespace

UpdateCheck::UpdateCheck() = default;
UpdateCheck::~UpdateCheck()
{
    // The sheet's handlers and a check still waiting read this before they touch the component.
    _lifetime.End();
}

void UpdateCheck::AutoInstall()
{
    if (Instance()) return;
    auto* app = Platform::Host::Application::Current();
    if (app == nullptr) return;
    const auto object = app->World().CreateObject(std::string(kObjectName));
    object->AddComponent<UpdateCheck>();
}

std::shared_ptr<UpdateCheck> UpdateCheck::Instance()
{
    return InstanceSlot().lock();
}

// The first component to wake holds the slot, and a later one destroys its own object. Start and
// OnApplicationPause compare against Instance again, so a duplicate that still receives those
// calls does nothing.
void UpdateCheck::Awake()
{
    if (auto other = Instance(); other && other.get() != this) {
        GameObject().Destroy();
        return;
    }
    InstanceSlot() = std::static_pointer_cast<UpdateCheck>(shared_from_this());
    GameObject().SetPersistent(true);
    _installedCode = ReadInstalledVersionCode();
}

void UpdateCheck::Start()
{
    if (Instance().get() != this) return;
    Platform::FireAndForget(Check(), "[update] check");
}

void UpdateCheck::OnDestroy()
{
    _lifetime.End();
    // Only the holder clears the slot; otherwise a duplicate being destroyed would unseat the
    // component that is in use.
    if (InstanceSlot().lock().get() == this) InstanceSlot().reset();
    CloseSheet();
}

void UpdateCheck::OnApplicationPause(bool paused)
{
    if (paused || Instance().get() != this) return;
    // A mandatory update whose sheet has gone is shown again from the slot, without a new request.
    if (PendingSlot() && PendingSlot()->Mandatory && !_settings.EventOnly && !SheetShowing()) {
        ShowPrompt(*PendingSlot());
        return;
    }
    // A setting below 1 turns rechecks on resume off. With 30, a resume must come at least 30 * 60
    // = 1800 seconds after the last check.
    if (_settings.ResumeRecheckMinutes < 1) return;
    const double since = Platform::Host::Time::RealtimeSinceStartup() - _lastCheckRealtime;
    if (since >= _settings.ResumeRecheckMinutes * kSecondsPerMinute)
        Platform::FireAndForget(Check(), "[update] check");
}

Platform::Task<> UpdateCheck::Check()
{
    if (IsWeb()) {
        Platform::Log::Info("[update] WebGL always serves the newest build; update check skipped");
        co_return;
    }
    // Stamped before the request, so a failed attempt also counts and quick resumes do not repeat
    // it.
    _lastCheckRealtime = Platform::Host::Time::RealtimeSinceStartup();
    const std::string manifestUrl = ResolveManifestUrl();
    if (Platform::Text::IsNullOrWhiteSpace(manifestUrl)) co_return;

    Platform::Net::HttpRequest request;
    request.Method = "GET";
    // The changing t value gives a new address each second, so a cache cannot answer with an older
    // manifest. "m.json" gains "?t=...", while "m.json?a=1" gains "&t=...".
    request.Url = manifestUrl + (manifestUrl.find('?') != std::string::npos ? "&" : "?") +
                  "t=" + std::to_string(Platform::Clock::Current().UtcNow().ToUnixSeconds());
    request.Headers.push_back({"Cache-Control", "no-cache"});
    request.TimeoutSeconds = std::max(kMinimumTimeoutSeconds, _settings.TimeoutSeconds);
    // The local pointer shares ownership, so the transport outlives the wait even if the component
    // and its settings do not.
    std::shared_ptr<Net::IHttpTransport> transport =
        _settings.Transport ? _settings.Transport : Net::PlatformHttpTransport::Shared();

    // Taken before the wait, because afterwards the component may be gone and no member may be
    // read until this has been asked.
    const Platform::LifetimeWatch alive = _lifetime.Watch();
    const Platform::Net::HttpResult result = co_await transport->Send(std::move(request), {});
    if (alive.Ended()) co_return;

    if (result.Kind != Platform::Net::HttpResultKind::Completed || result.Status < kHttpOkFirst ||
        result.Status > kHttpOkLast) {
        Platform::Log::Info("[update] manifest unavailable (" + FailureKind(result) + "); continuing");
        co_return;
    }
    const std::optional<VersionManifest> manifest = Parse(result.Body.value_or(std::string()));
    if (!manifest || !manifest->IsUsable()) {
        Platform::Log::Warning("[update] manifest is missing a version or an https url; ignoring");
        co_return;
    }
    // Tested before the slot is filled, so a link to another host never becomes a pending offer.
    if (!AllowsDownload(manifest->Url)) {
        Platform::Log::Warning("[update] the manifest's download link is not on the manifest's host or a "
                               "host the settings name; ignoring");
        co_return;
    }
    if (!IsNewer(*manifest)) {
        Platform::Log::Info("[update] running " + InstalledVersionName() + " (code " +
                            std::to_string(_installedCode) + "); published " + manifest->Version + " (code " +
                            std::to_string(manifest->VersionCode) + ") \u2014 up to date");
        co_return;
    }
    // Filled before the event is raised, so a handler that reads Pending finds this manifest.
    // Dismissed updates and event-only mode fill it too.
    PendingSlot() = *manifest;
    Platform::Log::Info("[update] newer build published: " + manifest->Version + " (code " +
                        std::to_string(manifest->VersionCode) + ")" +
                        (manifest->Mandatory ? " [mandatory]" : ""));
    // A handler's exception is logged here so that it does not cost the player the prompt.
    try {
        UpdateAvailable().Raise(*manifest);
    } catch (const std::exception& error) {
        Platform::Log::Exception(error, "[update] a handler of UpdateAvailable");
    }
    // A handler may have destroyed the component, so the watch is asked again, and ahead of
    // _settings.
    if (alive.Ended() || _settings.EventOnly) co_return;
    // An earlier dismissal holds back only optional updates.
    if (manifest->Mandatory || !WasDismissed(*manifest)) ShowPrompt(*manifest);
}

int UpdateCheck::ReadInstalledVersionCode()
{
    // The desktop stands in for the phone's package manager through Device; the web has none.
    if (Device::Kind() == PlatformKind::Android || Device::Kind() == PlatformKind::Desktop)
        return Device::AppVersionCode();
    Platform::Log::Warning("[update] could not read the installed versionCode: no package manager on " +
                           std::string(Device::PlatformName()));
    // A code that is not positive makes IsNewer fall back to comparing version names.
    return -1;
}

std::string UpdateCheck::InstalledVersionName()
{
    return Device::VersionText();
}

std::string UpdateCheck::ResolveManifestUrl() const
{
    // A URL in the settings wins even when it is blank, in which case Check ends without a
    // request.
    if (_settings.ManifestUrl) return *_settings.ManifestUrl;
    return Net::ApiConfig::Active()->Url(UpdateCheckSettings::kManifestPath);
}

std::optional<VersionManifest> UpdateCheck::Parse(std::string_view json)
{
    return VersionManifest::Parse(json);
}

bool UpdateCheck::IsNewer(const VersionManifest& manifest) const
{
    // With both codes known they decide alone: 12 installed against 13 published is newer,
    // whatever the names say.
    if (manifest.VersionCode > 0 && _installedCode > 0) return _installedCode < manifest.VersionCode;
    return CompareVersions(manifest.Version, InstalledVersionName()) > 0;
}

int UpdateCheck::CompareVersions(std::string_view a, std::string_view b)
{
    return VersionCompare::Compare(a, b);
}

bool UpdateCheck::WasDismissed(const VersionManifest& manifest)
{
    // Dismissing code 13 silences 13 and below, while 14 prompts again. A manifest without a
    // positive code never counts as dismissed.
    return manifest.VersionCode > 0 &&
           Platform::StoredSettings::Shared().GetInt(PrefDismissedCode, 0) >= manifest.VersionCode;
}

void UpdateCheck::RememberDismissed(const VersionManifest& manifest)
{
    if (manifest.VersionCode <= 0) return;
    Platform::StoredSettings::Shared().SetInt(PrefDismissedCode, manifest.VersionCode);
    (void)Platform::StoredSettings::Shared().Save();
}

bool UpdateCheck::AllowsDownload(std::string_view url) const
{
    // Works on a copy, so the API host added next does not pile up in the settings.
    std::vector<std::string> trusted = _settings.DownloadHosts;
    if (auto host = DownloadLinkPolicy::HostOf(Net::ApiConfig::Active()->BaseUrl())) trusted.push_back(*host);
    return DownloadLinkPolicy::Allows(url, ResolveManifestUrl(), trusted);
}

Platform::Ui::Element* UpdateCheck::ResolveRoot()
{
    Platform::Ui::Element* root = nullptr;
    // An override wins, then the app's modal layer; the first document view with a root is the
    // last resort.
    if (_settings.DocumentOverride) {
        root = _settings.DocumentOverride.get();
    } else if (auto services = App::AppServices::Current(); services && services->ModalLayer()) {
        root = services->ModalLayer();
    } else if (auto* app = Platform::Host::Application::Current()) {
        for (const auto& view : app->World().FindObjectsOfType<Platform::Host::DocumentView>()) {
            if (view->Root()) {
                root = view->Root().get();
                break;
            }
        }
    }
    return Dress(root);
}

Platform::Ui::Element* UpdateCheck::Dress(Platform::Ui::Element* root) const
{
    if (root == nullptr) return nullptr;
    App::SheetStyles::AttachMissing(*root,
                                    _settings.StyleSheets ? *_settings.StyleSheets : App::SheetStyles::All());
    root->AddClass("theme-root");
    return root;
}

void UpdateCheck::ShowPrompt(const VersionManifest& manifest)
{
    Platform::Ui::Element* root = ResolveRoot();
    if (root == nullptr) {
        Platform::Log::Warning(
            "[update] nowhere to draw the prompt \u2014 subscribe to UpdateCheck.UpdateAvailable "
            "to render it yourself");
        return;
    }
    // The old sheet's stack entry goes at the next prune.
    if (_sheet) _sheet->Root()->RemoveFromHierarchy();
    _sheet.reset();

    // The sheet's handlers are bound to the component's lifetime and never hold the component.
    _sheet = Sheet::Build(manifest, InstalledVersionName(),
                          _lifetime.Bind([this, manifest] { OpenDownload(manifest); }),
                          _lifetime.Bind([this, manifest] { Later(manifest); }));
    Platform::Ui::Element* sheetRoot = _sheet->Root().get();
    root->Add(_sheet->Root());
    // These two answer a question, so they test the watch themselves.
    App::SheetParts::Open(*sheetRoot, kEnterDelayMs, [this, alive = _lifetime.Watch(), sheetRoot] {
        // By the delayed entry the sheet may have been closed or replaced. The watch comes first
        // because _sheet is a member, and sheetRoot is only compared, not followed.
        return !alive.Ended() && _sheet && _sheet->Root().get() == sheetRoot;
    });
    App::ModalStack::Register(sheetRoot, [this, alive = _lifetime.Watch(), manifest] {
        // Answered from the captured copy, so it needs no live component. Closing an optional
        // sheet this way is remembered just like Later.
        if (manifest.Mandatory) return false;
        if (!alive.Ended()) Later(manifest);
        return true;
    });
}

const UpdateCheck::Sheet* UpdateCheck::OpenSheet() const
{
    return SheetShowing() ? _sheet.get() : nullptr;
}

bool UpdateCheck::SheetShowing() const
{
    // The element can be taken out of the tree while _sheet still owns it, so both are tested.
    return _sheet && _sheet->Root()->IsAttached();
}

void UpdateCheck::OpenDownload(const VersionManifest& manifest)
{
    // Checked again at the tap: the link is handed to the system and nothing else.
    if (!AllowsDownload(manifest.Url)) {
        Platform::Log::Warning("[update] refusing to open a download link off the manifest's host");
        return;
    }
    Platform::Log::Info("[update] opening the download");
    if (!Device::OpenUrl(manifest.Url))
        Platform::Log::Warning("[update] the system did not open the download link");
    // Taking an optional update closes the sheet without recording a dismissal, so a later check
    // may offer it again. A mandatory sheet stays up.
    if (!manifest.Mandatory) {
        CloseSheet();
        return;
    }
    if (_sheet) _sheet->ShowDownloadStarted();
}

void UpdateCheck::Later(const VersionManifest& manifest)
{
    // Must come first: the manifest may live in a handler owned by the sheet that CloseSheet
    // destroys.
    RememberDismissed(manifest);
    CloseSheet();
}

void UpdateCheck::CloseSheet()
{
    if (!_sheet) return;
    // Moving the sheet out empties _sheet at once, so a nested call returns early; the local frees
    // it at the end.
    const std::unique_ptr<Sheet> sheet = std::move(_sheet);
    App::ModalStack::Unregister(sheet->Root().get());
    sheet->Root()->RemoveFromHierarchy();
}

Platform::Event<const VersionManifest&>& UpdateCheck::UpdateAvailable()
{
    static Platform::Event<const VersionManifest&> available;
    return available;
}

const std::optional<VersionManifest>& UpdateCheck::Pending()
{
    return PendingSlot();
}

void UpdateCheck::ResetForTests()
{
    // Forgets the component without destroying it, so a test must remove its object itself.
    InstanceSlot().reset();
    PendingSlot().reset();
}

} // namespace Casino::Boot
