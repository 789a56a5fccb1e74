/*
 * Builds, shows and closes the sheet that asks before the app quits. RequestExit picks by platform
 * and passes quitting as the action to Show, which builds the sheet, puts it in the host and
 * registers it with ModalStack. The scrim, the stay button, the quit button and the back key all
 * end in Close. The slot behind OpenSheet holds the current sheet and is what IsOpen, Sheet and
 * Close go by.
 */
#include "App/Frame/ExitConfirm.h"

#include "App/Frame/ModalStack.h"
#include "App/Frame/OpenPlay.h"
#include "App/Frame/SheetParts.h"
#include "App/Frame/SheetStyles.h"
#include "Platform/Host/Device.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/Durations.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <memory>
#include <string>
#include <utility>

namespace Casino::App {

namespace {

using Platform::Ui::Element;

// Long enough for the style sheets to see the sheet without "is-entered" once.
constexpr long long kEnterDelayMs = 1;
// The panel's first transition sets how long the exit takes.
constexpr std::size_t kExitTransitionIndex = 0;

std::shared_ptr<Element>& OpenSheet()
{
    static std::shared_ptr<Element> sheet;
    return sheet;
}

// The betOpen value is read once by Show and passed in, so the warning class, title, body and quit
// caption agree even if the bet ends while the sheet is up.
std::shared_ptr<Element> Build(bool betOpen, std::function<void()> onConfirm)
{
    auto root = SheetParts::Box(ExitConfirm::kSheetName, {"sheet", "theme-root"});
    root->SetPickingMode(Platform::Ui::PickingMode::Position);
    if (betOpen) root->AddClass("sheet--warning");

    auto scrim = SheetParts::Box(ExitConfirm::kScrimName, {"sheet__scrim"});
    scrim->RegisterCallback<Platform::Ui::PointerDownEvent>([](Platform::Ui::PointerDownEvent& e) {
        e.StopPropagation();
        ExitConfirm::Close();
    });
    root->Add(scrim);

    auto panel = SheetParts::Box(ExitConfirm::kPanelName, {"sheet__panel"});
    panel->Add(SheetParts::Box({}, {"sheet__grabber"}));
    panel->Add(SheetParts::Text(std::string(betOpen ? ExitConfirm::kTitleBetOpen : ExitConfirm::kTitle),
                                {"sheet__title"}));
    auto body = SheetParts::Box({}, {"sheet__body"});
    body->Add(
        SheetParts::Text(std::string(betOpen ? ExitConfirm::kBodyBetOpen : ExitConfirm::kBody), {"t-body"}));
    panel->Add(body);

    auto footer = SheetParts::Box({}, {"sheet__footer"});
    auto stay = SheetParts::CaptionButton(ExitConfirm::kStayName, {"btn", "btn--ghost"},
                                          std::string(ExitConfirm::kStay));
    auto quit =
        SheetParts::CaptionButton(ExitConfirm::kQuitName, {"btn", "btn--primary"},
                                  std::string(betOpen ? ExitConfirm::kQuitBetOpen : ExitConfirm::kQuit));
    SheetParts::Keep(*root, stay->Clicked.Subscribe([] { ExitConfirm::Close(); }));
    SheetParts::Keep(*root, quit->Clicked.Subscribe([onConfirm = std::move(onConfirm)] {
        // Closing first empties the slot and disables the sheet before the action runs, so the
        // action already finds IsOpen false.
        ExitConfirm::Close();
        onConfirm();
    }));
    footer->Add(stay);
    footer->Add(quit);
    panel->Add(footer);
    (void)Shell::SafeArea::Mount(panel.get(), Shell::SafeEdge::Bottom, -1);
    root->Add(panel);
    return root;
}

} // namespace

bool ExitConfirm::Show(Element* host, std::function<void()> onConfirm)
{
    if (host == nullptr || !onConfirm) return false;
    // The sheet already open keeps its own action; the new onConfirm is dropped.
    if (IsOpen()) return true;
    const bool betOpen = OpenPlay::Any();
    std::shared_ptr<Element> sheet = Build(betOpen, std::move(onConfirm));
    // The sheet carries its own styles, so any host shows it dressed.
    SheetStyles::AttachMissing(*sheet, SheetStyles::All());
    host->Add(sheet);
    // The slot must be filled before Open is called below, because the condition given there
    // compares against it.
    OpenSheet() = sheet;
    Shell::ReduceMotion::ApplyTo(sheet.get());
    ModalStack::Register(sheet.get(), [] {
        Close();
        // True reports to the stack that the sheet closed rather than refused.
        return true;
    });
    // The bare pointer is only compared, never followed. It tells this sheet from a later one, so
    // the condition turns false once this sheet is closed or replaced.
    const Element* opened = sheet.get();
    SheetParts::Open(*sheet, kEnterDelayMs, [opened] { return OpenSheet().get() == opened; });
    return true;
}

void ExitConfirm::Close()
{
    // Emptying the slot first makes a second Close return at once, and lets Show build a new sheet
    // while this one is still leaving. The local pointer keeps the old sheet alive through the
    // steps below.
    std::shared_ptr<Element> sheet = std::exchange(OpenSheet(), nullptr);
    if (!sheet) return;
    // The buttons and the scrim close the sheet without going through the stack, so its entry has
    // to be removed here.
    ModalStack::Unregister(sheet.get());
    // A leaving sheet takes no more taps: a second tap during the exit must not quit.
    sheet->SetEnabled(false);
    SheetParts::Leave(*sheet, Shell::Durations::TransitionMs(sheet->Q(kPanelName), kExitTransitionIndex));
}

bool ExitConfirm::IsOpen()
{
    // A sheet taken out of the UI by other means still fills the slot but no longer counts as
    // open, so Show can build another.
    return OpenSheet() && OpenSheet()->IsAttached();
}

Element* ExitConfirm::Sheet()
{
    return OpenSheet().get();
}

bool ExitConfirm::RequestExit(Element* modalLayer)
{
    using Platform::Host::PlatformKind;
    const PlatformKind kind = Platform::Host::Device::Kind();
    // The desktop window stands in for the phone, so it asks too.
    if (kind != PlatformKind::Android && kind != PlatformKind::Desktop) return false;
    if (Show(modalLayer, [] { Platform::Host::Device::Quit(); })) return true;
    // Show refuses only for a missing host here, since the action is always set; without a layer
    // to ask in, the app quits directly.
    Platform::Host::Device::Quit();
    return false;
}

void ExitConfirm::ResetForTests()
{
    OpenSheet().reset();
}

} // namespace Casino::App
