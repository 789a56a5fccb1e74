/*
 * Builds the demo sign-up sheet in the open game layer and takes it away again. The three specific
 * entry points choose texts and button order and hand over to Show, which builds the tree, records
 * it in the shared state, registers it for the back key and starts its entrance. Scrim, back key
 * and buttons lead to Close, except that a secondary action given by the caller decides for itself
 * when to close. The top-up sheet uses this to stay open until the reply is in.
 */
#include "GameKit/Demo/DemoSignUpPrompt.h"

#include "App/Frame/ModalStack.h"
#include "App/Frame/SheetParts.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Demo/DemoStyles.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/Durations.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <memory>
#include <utility>

namespace Casino::Demo {

namespace {

using App::SheetParts;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Long enough for the style sheets to see the sheet without "is-entered" once.
constexpr long long kEnterDelayMs = 1;
// Which of the panel's transitions sets the time the sheet is given to leave.
constexpr std::size_t kExitTransitionIndex = 0;
constexpr std::string_view kHiddenClass = "is-hidden";

// The sheet is held strongly so that Close can still reach it; the note is weak because it belongs
// to the tree and a pending top-up must not keep it alive.
struct State
{
    std::shared_ptr<Element> Sheet;
    std::weak_ptr<Label> Note;
};

State& S()
{
    static State state;
    return state;
}

// The out-of-credits sheet's secondary: a refusal stays on the sheet, in the note that was
// current when the button was pressed.
Platform::Task<> TopUpFromSheet(std::weak_ptr<Label> note)
{
    const std::optional<std::string> refusal = co_await DemoPlay::TopUpAsync();
    // No refusal, or one with no text to show, closes the sheet.
    if (!refusal || refusal->empty()) {
        DemoSignUpPrompt::Close();
        co_return;
    }
    // If the sheet went away during the request, its note is gone as well and the refusal is
    // discarded.
    if (auto label = note.lock()) {
        label->SetText(*refusal);
        label->RemoveClass(kHiddenClass);
    }
}

} // namespace

std::string DemoSignUpPrompt::WinLine(const Platform::Decimal& multiplier, const Platform::Decimal& payout)
{
    return "You took " + Client::Feel::Money::Credits(payout) + " at " +
           Client::Feel::Money::ToMultiplier(multiplier) + "x, in demo credits.";
}

void DemoSignUpPrompt::ShowAfterWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout)
{
    Show(kWinTitle, WinLine(multiplier, payout), kCreateAccount, kKeepPlaying, nullptr, true);
}

void DemoSignUpPrompt::ShowSessionUnavailable(std::string_view failureCode)
{
    // Codes other than the rate limit, an empty one included, get the general "not available"
    // wording.
    const bool busy = failureCode == kRateLimitedCode;
    Show(busy ? kBusyTitle : kUnavailableTitle, std::string(busy ? kBusyLine : kUnavailableLine),
         kCreateAccount, kClose, nullptr, true);
}

void DemoSignUpPrompt::ShowOutOfCredits()
{
    Show(
        kOutTitle, std::string(kOutLine), kCreateAccount, kTopUp,
        [] { TopUpFromSheet(S().Note).Forget("[demo] top-up"); }, false);
}

void DemoSignUpPrompt::Show(std::string_view title, std::string line, std::string_view primary,
                            std::string_view secondary, std::function<void()> secondaryAction,
                            bool interrupting)
{
    // 1. One at a time: a later sheet is dropped, not queued.
    if (IsOpen()) return;
    // 2.
    Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    // With no game layer open there is nowhere to put the sheet, and the request is dropped
    // without a trace.
    if (layer == nullptr) return;

    // 3. The tree.
    auto root = SheetParts::Box(kSheetName, {"sheet", "theme-root"});
    root->SetPickingMode(Platform::Ui::PickingMode::Position);
    auto scrim = SheetParts::Box(kScrimName, {"sheet__scrim"});
    // Stopping the event keeps the press that dismisses the sheet from travelling on to the
    // elements around it.
    scrim->RegisterCallback<Platform::Ui::PointerDownEvent>([](Platform::Ui::PointerDownEvent& e) {
        e.StopPropagation();
        Close();
    });
    root->Add(scrim);

    auto panel = SheetParts::Box(kPanelName, {"sheet__panel"});
    panel->Add(SheetParts::Box({}, {"sheet__grabber"}));
    panel->Add(SheetParts::Text("DEMO", {"demo-tag"}));
    panel->Add(SheetParts::Text(std::string(title), {"sheet__title"}));
    auto body = SheetParts::Box({}, {"sheet__body"});
    body->Add(SheetParts::Text(std::move(line), {"t-body"}));
    auto note = SheetParts::Text(DemoSession::Notice(), {"demo-note"});
    // An empty note would leave a gap above the buttons until it has something to say.
    if (DemoSession::Notice().empty()) note->AddClass(kHiddenClass);
    body->Add(note);
    panel->Add(body);

    auto footer = SheetParts::Box({}, {"sheet__footer", "sheet__footer--stack"});
    auto primaryButton =
        SheetParts::CaptionButton(kPrimaryName, {"btn", "btn--primary"}, std::string(primary));
    auto secondaryButton =
        SheetParts::CaptionButton(kSecondaryName, {"btn", "btn--ghost"}, std::string(secondary));
    // Closing comes first, so the sheet already counts as closed when PlayForReal runs.
    SheetParts::Keep(*root, primaryButton->Clicked.Subscribe([] {
        Close();
        DemoPlay::PlayForReal();
    }));
    // A given action replaces the closing, so it must call Close itself when it is done, as the
    // top-up does.
    SheetParts::Keep(*root, secondaryButton->Clicked.Subscribe([action = std::move(secondaryAction)] {
        if (action)
            action();
        else
            Close();
    }));
    // 4.
    if (interrupting) {
        footer->Add(primaryButton);
        footer->Add(secondaryButton);
        secondaryButton->AddClass("is-last");
    } else {
        // The out-of-credits sheet takes this branch: "Top up demo credits" stands above "Create
        // an account". The "is-last" class goes to whichever button ends up at the bottom.
        footer->Add(secondaryButton);
        footer->Add(primaryButton);
        primaryButton->AddClass("is-last");
    }
    panel->Add(footer);
    // 5.
    (void)Shell::SafeArea::Mount(panel.get(), Shell::SafeEdge::Bottom, -1);
    root->Add(panel);

    // 6.
    DemoStyles::Attach(*root);
    layer->Add(root);
    // Must be set before the entrance is scheduled, whose check compares this pointer to see
    // whether the sheet is still the current one.
    S().Sheet = root;
    S().Note = note;
    Shell::ReduceMotion::ApplyTo(root.get());
    // 7. The back key closes it first.
    App::ModalStack::Register(root.get(), [] {
        Close();
        return true;
    });
    // A raw pointer, used for identity and never dereferenced in the callbacks. Capturing the
    // shared_ptr in the element's own callback would make the element keep itself alive.
    const Element* opened = root.get();
    // Leaving with its layer (no Close) must not leave the back key a sheet to dismiss.
    root->RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
        [opened](Platform::Ui::DetachFromPanelEvent&) { App::ModalStack::Unregister(opened); });
    // 8.
    SheetParts::Open(*root, kEnterDelayMs, [opened] { return S().Sheet.get() == opened; });
}

void DemoSignUpPrompt::Close()
{
    // The state is emptied before the exit starts, so IsOpen is false at once, a new sheet may
    // open during the animation and a second Close does nothing.
    std::shared_ptr<Element> sheet = std::exchange(S().Sheet, nullptr);
    S().Note.reset();
    if (!sheet) return;
    App::ModalStack::Unregister(sheet.get());
    App::SheetParts::Leave(*sheet,
                           Shell::Durations::TransitionMs(sheet->Q(kPanelName), kExitTransitionIndex));
}

bool DemoSignUpPrompt::IsOpen()
{
    // A sheet that left with its layer is still stored here but no longer attached; counting it as
    // open would block later sheets.
    return S().Sheet && S().Sheet->IsAttached();
}

Element* DemoSignUpPrompt::Sheet()
{
    // Can be non-null while IsOpen is false, when the layer went away without a Close.
    return S().Sheet.get();
}

void DemoSignUpPrompt::ResetForTests()
{
    S() = State{};
}

} // namespace Casino::Demo
