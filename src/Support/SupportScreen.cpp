/*
 * Opens, reuses and closes the one support sheet the process keeps. An opening first looks for a
 * sheet already showing, then for a kept one still attached to the current shell overlay, and only
 * then loads the layout and builds a new one. Each successful showing ends in Arm, which puts the
 * sheet on the back-key stack. Install routes the app hooks and the lobby link here.
 */
#include "Support/SupportScreen.h"

#include "App/AppHooks.h"
#include "App/AppRoot.h"
#include "App/Frame/ModalStack.h"
#include "App/IAppShell.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/Lobby/LobbyLinks.h"
#include "ShellKit/SafeArea.h"
#include "Support/LiveSupportData.h"
#include "Support/SupportController.h"

#include <string>
#include <utility>

namespace Casino::Support {

namespace {

// Never destroyed: a sheet still kept at exit must not be torn down after the back-key stack and
// the UI it unregisters from are gone.
std::shared_ptr<SupportController>& Kept()
{
    static auto* sheet = new std::shared_ptr<SupportController>();
    return *sheet;
}

// The overlay the kept sheet was built into: a shell built anew (a new app in the same
// process) may put its overlay where the old one was, so its address alone proves nothing.
std::weak_ptr<Platform::Ui::Element>& KeptOverlay()
{
    static std::weak_ptr<Platform::Ui::Element> overlay;
    return overlay;
}

void Toast(const char* title, const char* body)
{
    App::AppRoot* root = App::AppRoot::Current();
    if (App::IAppShell* shell = root != nullptr ? root->Shell() : nullptr)
        shell->ShowToast(title, body, Shell::ToastKind::Info, std::nullopt);
}

} // namespace

bool SupportScreen::IsOpen()
{
    return Kept() && Kept()->IsOpen();
}

std::shared_ptr<SupportController> SupportScreen::Sheet()
{
    return Kept();
}

bool SupportScreen::Open(std::shared_ptr<Net::ApiClient> api)
{
    // 1.
    if (IsOpen()) return true;
    // 2.
    App::AppRoot* root = App::AppRoot::Current();
    App::IAppShell* shell = root != nullptr ? root->Shell() : nullptr;
    Platform::Ui::Element* overlay = shell != nullptr ? shell->Overlay() : nullptr;
    if (overlay == nullptr) {
        Platform::Log::Warning("[support] No shell overlay to open into.");
        return false;
    }
    // 3.
    std::shared_ptr<SupportController>& kept = Kept();
    // Both tests are needed. The parent test catches a sheet taken out of the overlay, and the
    // weak pointer catches a new overlay at a freed one's address: the old one then locks to null,
    // which cannot equal the non-null overlay.
    if (kept && kept->Root() && kept->Root()->Parent() == overlay && KeptOverlay().lock().get() == overlay) {
        kept->Reopen();
        // Closing took the sheet off the back-key stack, so each reopening has to register it
        // again.
        Arm();
        return true;
    }
    // 4.
    kept.reset();
    // Only a new sheet needs the client; a kept one has already reopened above, even with a null
    // api.
    if (!api) {
        Toast("Starting up", "Support opens as soon as the app is ready.");
        return false;
    }
    // 5.
    auto layout = Platform::Host::Resources::LoadDocument(kLayoutPath);
    if (!layout) {
        Platform::Log::Error("[support] The support layout document Support/Support (" +
                             std::string(kLayoutPath) + ".xml) could not be loaded.");
        Toast("Support unavailable", "This build is missing the support screen.");
        return false;
    }
    // 6.
    kept = SupportController::Create(std::move(layout), SupportDataSource::Create(std::move(api)), overlay);
    KeptOverlay() = overlay->Self();
    Arm();
    return true;
}

bool SupportScreen::Open()
{
    App::AppRoot* root = App::AppRoot::Current();
    return Open(root != nullptr ? root->Api() : nullptr);
}

bool SupportScreen::Close()
{
    if (!IsOpen()) return false;
    // The sheet's own close takes it off the back-key stack.
    Kept()->Close();
    return true;
}

void SupportScreen::Arm()
{
    const std::shared_ptr<SupportController>& sheet = Kept();
    // Needs a kept sheet. The element is not checked for null because Create raises an error for a
    // layout without it.
    Platform::Ui::Element* anchor = sheet->Root()->Q("support");
    std::weak_ptr<SupportController> weak = sheet;
    // The handler holds the sheet weakly, so a registration does not keep a dropped sheet alive.
    App::ModalStack::Register(anchor, [weak] {
        if (auto self = weak.lock()) self->Close();
        return true;
    });
    Platform::Ui::Element* panel = anchor->Q("support-panel");
    // Arm runs again on each reopening of the same tree; finding the spacer by name keeps a second
    // one from being added.
    if (panel != nullptr && panel->Q(Shell::SafeArea::kBottomSpacerName) == nullptr)
        (void)Shell::SafeArea::Mount(panel, Shell::SafeEdge::Bottom);
}

void SupportScreen::Install()
{
    App::AppHooks& hooks = App::AppHooks::Current();
    // The argument-less Open looks up the REST client at each call, so nothing is captured at
    // install time.
    hooks.OpenSupport = [] { return Open(); };
    hooks.CloseSupport = [] { return Close(); };
    Shell::LobbyLinks::Current().OpenSupport = [] { (void)Open(); };
}

void SupportScreen::ResetForTests()
{
    // The tree leaves the overlay before the pointer is dropped, while Root() can still be
    // reached.
    if (Kept() && Kept()->Root()) Kept()->Root()->RemoveFromHierarchy();
    Kept().reset();
    KeptOverlay().reset();
}

} // namespace Casino::Support
