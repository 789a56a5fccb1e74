/*
 * Builds the wallet tab from its layout and keeps the balance card, currency chips and three
 * panels in step with the wallet service and the session. Balance and account changes arrive as
 * service events: a read is started here, but the amount is written in OnBalance when the event
 * fires. Loading needs the tab both shown and attached to a panel, and whichever of the two
 * happens last starts it. Guests get a note in place of a read. Handlers and timers hold weak
 * pointers, and generation counters stop an old timer from undoing newer feedback.
 */
#include "Wallet/WalletController.h"

#include "App/AppRoot.h"
#include "App/IAppShell.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Haptics/Haptics.h"
#include "Models/Money.h"
#include "Models/WalletRecords.h"
#include "Net/ApiException.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Host/Device.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Events/Events.h"
#include "Shell/GuestGate.h"
#include "ShellKit/Durations.h"
#include "ShellKit/FocusVisible.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ShellTab.h"
#include "Wallet/ClassToggle.h"
#include "Wallet/DepositFlow.h"
#include "Wallet/HistoryFlow.h"
#include "Wallet/WalletFormat.h"
#include "Wallet/WalletGlyphs.h"
#include "Wallet/WalletService.h"
#include "Wallet/WithdrawFlow.h"

#include <utility>

namespace Casino::Wallet {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kScreenClass = "shell__screen";
constexpr std::string_view kQuietClass = "is-quiet";
constexpr std::string_view kVisibleClass = "is-visible";
constexpr std::string_view kSelectedClass = "is-selected";
constexpr std::string_view kChangedClass = "is-changed";
constexpr std::string_view kCreditedClass = "is-credited";
constexpr std::string_view kDebitedClass = "is-debited";
constexpr std::string_view kCopiedClass = "is-copied";
constexpr std::string_view kLastClass = "is-last";
constexpr std::string_view kMoneyGlowClass = "wallet__balance-amount";
// Handed to ScreenDepth::AdoptWhenReady each time the tab is attached.
constexpr int kDepthQuietPasses = 3;

// A cancelled call can surface as this error code as well as OperationCanceledException; the
// balance read ends quietly on both, so abandoning a request never puts the card into its error
// state.
bool IsCancellation(const Net::ApiException& e)
{
    return e.ErrorCode() == Net::ApiErrorCode::Cancelled;
}

} // namespace

// Construction has two steps because weak_from_this only works once a shared_ptr owns the object,
// and Build hands weak pointers to its handlers. The constructor is private, so make_shared cannot
// be used here. If Build throws, the shared_ptr destroys the half-built tab, which is why Dispose
// checks the flows for null.
std::shared_ptr<WalletController>
WalletController::Create(std::shared_ptr<const Platform::Ui::UiDocument> layout,
                         std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket)
{
    if (!layout) throw Platform::ArgumentNullException("asset");
    std::shared_ptr<WalletController> tab(new WalletController(std::move(api), std::move(socket)));
    tab->Build(*layout);
    return tab;
}

WalletController::WalletController(std::shared_ptr<Net::ApiClient> api,
                                   std::shared_ptr<Net::SocketClient> socket)
    : _service(WalletService::Create(std::move(api), std::move(socket)))
{
}

WalletController::~WalletController()
{
    Dispose();
}

// Runs once, from Create. Elements are looked up by name and kept as raw pointers into the tree
// that _root owns, so they must not be used after _root is released. The flows have to exist
// before Select, which activates and deactivates them without null checks.
void WalletController::Build(const Platform::Ui::UiDocument& layout)
{
    _root = layout.Instantiate();
    _root->AddClass(kScreenClass);
    Element& root = *_root;

    _screen = root.Q("wallet-root");
    _balanceCard = root.Q("wallet-balance");
    _balanceAmount = root.Q<Label>("balance-amount");
    _balanceFoot = root.Q("balance-foot");
    _balanceNote = root.Q<Label>("balance-note");
    _currencies = root.Q("wallet-currencies");
    _segDeposit = root.Q<Button>("seg-deposit");
    _segWithdraw = root.Q<Button>("seg-withdraw");
    _segHistory = root.Q<Button>("seg-history");

    if (auto* scroll = root.Q<Platform::Ui::ScrollView>("wallet-scroll")) {
        scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetElastic(true);
    }
    for (auto& subscription : Shell::GuestGate::Wire(
             root.Q("wallet-guest-signin"), root.Q("wallet-guest-register"), Shell::ShellTab::Wallet))
        _wiring.push_back(std::move(subscription));

    // The controller owns these subscriptions, so a strong capture would form a cycle and keep it
    // alive for good. Each handler locks the weak pointer and does nothing once the controller is
    // gone.
    std::weak_ptr<WalletController> weak = weak_from_this();
    const auto segment = [&](Button* button, WalletPanel panel) {
        // A layout without this segment button simply leaves the segment unwired.
        if (button == nullptr) return;
        _wiring.push_back(button->Clicked.Subscribe([weak, panel] {
            if (auto self = weak.lock()) self->Select(panel);
        }));
    };
    segment(_segDeposit, WalletPanel::Deposit);
    segment(_segWithdraw, WalletPanel::Withdraw);
    segment(_segHistory, WalletPanel::History);

    _deposit = std::make_shared<DepositFlow>(*this, root);
    _withdraw = std::make_shared<WithdrawFlow>(*this, root);
    _history = std::make_shared<HistoryFlow>(*this, root);

    Shell::Icons::BindAll(&root);
    WalletGlyphs::BindAll(&root);
    Shell::FocusVisible::Install(&root);

    _wiring.push_back(
        _service->BalanceChanged.Subscribe([weak](const Models::Money& balance, BalanceSource source) {
            if (auto self = weak.lock()) self->OnBalance(balance, source);
        }));
    _wiring.push_back(_service->AccountsChanged.Subscribe([weak] {
        if (auto self = weak.lock()) self->RenderAccounts();
    }));
    _wiring.push_back(_service->SessionReset.Subscribe([weak] {
        if (auto self = weak.lock()) self->ForgetAccount();
    }));

    // The starting state comes last, when the card and the flows are in place. Select loads
    // nothing yet because _shown is still false, and ApplyGuestState replaces the loading state
    // with the sign-in note for a guest.
    SetBalanceState(kLoadingClass, kReadingNote);
    Select(WalletPanel::Deposit);
    ApplyGuestState();

    const Platform::Ui::CallbackId attached = _root->RegisterCallback<Platform::Ui::AttachToPanelEvent>(
        [weak](Platform::Ui::AttachToPanelEvent& event) {
            auto self = weak.lock();
            // Only the root's own attachment counts, not that of an element inside it.
            if (!self || event.Target() != self->_root.get()) return;
            // Covers the case where OnShown ran before the tree was attached and so had to skip
            // its load.
            if (self->_shown) self->BeginLoad();
            Platform::Ui::Element* top = self->_root.get();
            Client::Feel::ScreenDepth::AdoptWhenReady(top, kDepthQuietPasses);
            Client::Feel::ScreenDepth::Money(top->Q(std::string_view{}, kMoneyGlowClass));
        });
    // The element is stored with the id so that Dispose can unregister the callback from the
    // element it was registered on.
    _callbacks.emplace_back(_root, attached);
}

// Sets the loading and error classes from one modifier, so at most one of them is on; an empty
// modifier clears both. An empty note makes the foot quiet but leaves the old text in the label,
// while any other note replaces it.
void WalletController::SetBalanceState(std::string_view modifier, std::string_view note)
{
    SetClass(_balanceCard, kLoadingClass, modifier == kLoadingClass);
    SetClass(_balanceCard, kErrorClass, modifier == kErrorClass);
    SetClass(_balanceFoot, kQuietClass, note.empty());
    if (!note.empty() && _balanceNote != nullptr) _balanceNote->SetText(std::string(note));
}

// For a guest this also clears loading and error through the empty modifier. For a signed-in user
// it only drops the guest class; the note is left for the load or the next balance to change.
void WalletController::ApplyGuestState()
{
    const bool guest = Shell::GuestGate::IsGuest();
    SetClass(_screen, kGuestClass, guest);
    if (guest) SetBalanceState({}, kGuestNote);
}

// Starts the balance read without waiting for it and loads the active panel straight away, so
// neither depends on the other finishing first. A guest triggers no request from here.
void WalletController::BeginLoad(bool reloadHistory)
{
    if (Shell::GuestGate::IsGuest()) {
        ApplyGuestState();
        return;
    }
    RefreshBalanceAsync().Forget("[wallet] balance read");
    ActivePanelLoad(reloadHistory);
}

// Only the selected panel is loaded; the others wait until Select brings them up. The flag matters
// to History alone, as the other two are resumed either way.
void WalletController::ActivePanelLoad(bool reloadHistory)
{
    switch (_panel) {
    case WalletPanel::Withdraw:
        _withdraw->Resume();
        break;
    case WalletPanel::History:
        if (reloadHistory) _history->Reload();
        break;
    case WalletPanel::Deposit:
    default:
        _deposit->Resume();
        break;
    }
}

// Records the panel first because ActivePanelLoad reads _panel. Selecting the current panel again
// is not filtered out, so it loads that panel once more.
void WalletController::Select(WalletPanel panel)
{
    _panel = panel;
    SetClass(_segDeposit, kSelectedClass, panel == WalletPanel::Deposit);
    SetClass(_segWithdraw, kSelectedClass, panel == WalletPanel::Withdraw);
    SetClass(_segHistory, kSelectedClass, panel == WalletPanel::History);
    for (const WalletPanel each : {WalletPanel::Deposit, WalletPanel::Withdraw, WalletPanel::History})
        SetPanelActive(each, each == panel);
    // While hidden or detached only the selection changes; OnShown or the attach callback loads
    // the panel later.
    if (_shown && IsAttached()) ActivePanelLoad();
}

void WalletController::SetPanelActive(WalletPanel panel, bool active)
{
    switch (panel) {
    case WalletPanel::Deposit:
        _deposit->SetActive(active);
        break;
    case WalletPanel::Withdraw:
        _withdraw->SetActive(active);
        break;
    case WalletPanel::History:
        _history->SetActive(active);
        break;
    }
}

bool WalletController::IsAttached() const
{
    return _root && _root->IsAttached();
}

std::optional<std::string> WalletController::ViewCurrency() const
{
    return _service->BalanceCurrency();
}

// Success needs no handling here, since OnBalance updates the card. After the await the controller
// may be gone, so members are reached only through a freshly locked pointer.
Platform::Task<> WalletController::RefreshBalanceAsync()
{
    std::weak_ptr<WalletController> weak = weak_from_this();
    // This copy keeps the service alive across the await even if the controller is destroyed
    // meanwhile.
    std::shared_ptr<WalletService> service = _service;
    try {
        (void)co_await service->RefreshBalanceAsync();
    } catch (const Net::ApiException& e) {
        if (IsCancellation(e)) co_return;
        auto self = weak.lock();
        // Dispose can run while someone still holds the controller, so a successful lock alone
        // does not mean the card may be touched.
        if (!self || self->_disposed) co_return;
        // Once a balance has been read the old amount stays on the card, so the note says it may
        // be out of date. With nothing read yet there is no amount to qualify and the error's own
        // message is shown.
        self->SetBalanceState(kErrorClass, self->_balanceEverRead ? std::string(kStaleNote) : e.Message());
        self->_deposit->OnBalanceUnavailable();
    } catch (const Platform::OperationCanceledException&) {
    }
}

// Entry point for every balance the service announces, whether read, pushed or caused by a
// transaction. It clears loading and error, then lets the deposit and withdraw panels follow the
// new balance and its currency.
void WalletController::OnBalance(const Models::Money& balance, BalanceSource source)
{
    _balanceEverRead = true;
    if (_balanceAmount != nullptr)
        _balanceAmount->SetText(WalletFormat::Amount(balance, _service->BalanceCurrency()));
    Flash(source);
    SetBalanceState({}, {});
    // The accounts are listed before the read's currency is adopted, so the first read's chips
    // only learn here which one is current.
    MarkCurrentChip();
    _deposit->OnViewCurrency();
    _withdraw->OnBalance();
}

// Moves the selection mark without rebuilding the chips. An explicit choice wins over the
// balance's currency: with nothing selected and a balance in EUR, the EUR chip is marked.
void WalletController::MarkCurrentChip()
{
    if (_currencies == nullptr) return;
    const std::string current =
        _service->SelectedCurrency().value_or(_service->BalanceCurrency().value_or(""));
    for (const auto& chip : _currencies->Children()) {
        // The pointer form of any_cast yields null instead of throwing when a child carries no
        // string, so such a child is just left unselected.
        const auto* code = std::any_cast<std::string>(&chip->UserData());
        SetClass(chip.get(), kSelectedClass, code != nullptr && *code == current);
    }
}

// A plain read is not a change worth pointing out and does not flash. A transaction is marked as a
// debit and a pushed balance as a credit, going by the source and not by comparing amounts.
void WalletController::Flash(BalanceSource source)
{
    if (source == BalanceSource::Read || _balanceAmount == nullptr) return;
    const uint64_t generation = ++_flashGeneration;
    _balanceAmount->AddClass(kChangedClass);
    SetClass(_balanceAmount, kDebitedClass, source == BalanceSource::Transaction);
    SetClass(_balanceAmount, kCreditedClass, source == BalanceSource::Pushed);
    const int64_t ms = Shell::Durations::TransitionMs(_balanceAmount, 0);
    std::weak_ptr<WalletController> weak = weak_from_this();
    const auto settle = [weak, generation] {
        auto self = weak.lock();
        // If a second flash starts before the first one's timer fires, the counter has gone from 1
        // to 2; the first timer still holds 1 and leaves the classes to the second.
        if (!self || self->_flashGeneration != generation || self->_balanceAmount == nullptr) return;
        self->_balanceAmount->RemoveClass(kChangedClass);
        self->_balanceAmount->RemoveClass(kCreditedClass);
        self->_balanceAmount->RemoveClass(kDebitedClass);
    };
    // Without a transition there is nothing to wait for, so the classes come off at once.
    if (ms < 1) {
        settle();
        return;
    }
    _balanceAmount->Schedule().Execute(settle).StartingIn(ms);
}

// Rebuilds the chips from scratch. With one account or none there is nothing to choose between, so
// the row is emptied and hidden.
void WalletController::RenderAccounts()
{
    if (_currencies == nullptr) return;
    const auto& accounts = _service->Accounts();
    const bool shown = accounts.size() > 1;
    SetClass(_currencies, kVisibleClass, shown);
    // The old chips' subscriptions go together with the chips, otherwise each rebuild would leave
    // handlers behind in _chipWiring.
    _chipWiring.clear();
    _currencies->Clear();
    if (!shown) return;
    const std::string current =
        _service->SelectedCurrency().value_or(_service->BalanceCurrency().value_or(""));
    std::weak_ptr<WalletController> weak = weak_from_this();
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const Models::WalletAccount& account = accounts[i];
        if (account.Currency.empty()) continue;
        auto chip = std::make_shared<Button>();
        chip->AddClass("chip");
        chip->AddClass("wallet__currency");
        SetClass(chip.get(), kLastClass, i + 1 == accounts.size());
        SetClass(chip.get(), kSelectedClass, account.Currency == current);
        // MarkCurrentChip reads this back as a std::string, so the stored type must stay the same.
        chip->UserData() = account.Currency;
        auto code = std::make_shared<Label>();
        code->AddClass("chip__label");
        code->AddClass("wallet__currency-code");
        code->SetText(account.Currency);
        auto amount = std::make_shared<Label>();
        amount->AddClass("chip__label");
        amount->AddClass("wallet__currency-amount");
        amount->AddClass("t-num");
        amount->SetText(WalletFormat::Amount(account.Balance, account.Currency));
        chip->Add(code);
        chip->Add(amount);
        // The currency is captured by value because the account reference points into the
        // service's list, which can change before the tap.
        _chipWiring.push_back(chip->Clicked.Subscribe([weak, currency = account.Currency] {
            if (auto self = weak.lock()) self->SelectCurrency(currency);
        }));
        _currencies->Add(chip);
    }
}

void WalletController::SelectCurrency(const std::string& code)
{
    // 1.
    const std::string current =
        _service->SelectedCurrency().value_or(_service->BalanceCurrency().value_or(""));
    // Tapping the current chip stops here, which spares the amount on the card from being blanked
    // and read again.
    if (code == current) return;
    // 2.
    Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
    // 3.
    _service->SelectCurrency(code);
    // On a chip tap, code refers to the string held by that chip's handler, and this rebuild drops
    // the handler's subscription. Code must therefore not be read after this call.
    RenderAccounts();
    // 4.
    if (_balanceAmount != nullptr) _balanceAmount->SetText({});
    // The blanked amount belonged to the previous currency. Resetting the flag makes a failed read
    // show its own message instead of calling an empty card out of date.
    _balanceEverRead = false;
    SetBalanceState(kLoadingClass, kReadingNote);
    // 5.
    _deposit->OnCurrencyChanged();
    _withdraw->OnCurrencyChanged();
    _history->OnCurrencyChanged();
    // 6. The history panel reloaded itself at step 5.
    if (IsAttached()) BeginLoad(false);
}

// Nothing of one account is left for the next: balance, chips and every panel's state.
void WalletController::ForgetAccount()
{
    if (_balanceAmount != nullptr) _balanceAmount->SetText({});
    _balanceEverRead = false;
    if (_currencies != nullptr) {
        _chipWiring.clear();
        _currencies->Clear();
        _currencies->RemoveClass(kVisibleClass);
    }
    _deposit->ResetForSession();
    _withdraw->ResetForSession();
    _history->ResetForSession();
    // The order matters: the loading state is set for everyone, then ApplyGuestState overrides it
    // when no one is signed in.
    SetBalanceState(kLoadingClass, kReadingNote);
    ApplyGuestState();
}

// Sets _shown before anything else so that a later attachment knows to load. A guest neither
// listens nor loads.
void WalletController::OnShown()
{
    _shown = true;
    ApplyGuestState();
    if (Shell::GuestGate::IsGuest()) return;
    _service->Listen();
    if (IsAttached()) BeginLoad();
}

// Stops live updates and suspends deposit and withdraw, while the shown balance and the selected
// panel stay for the next visit.
void WalletController::OnHidden()
{
    _shown = false;
    _service->StopListening();
    _deposit->Suspend();
    _withdraw->Suspend();
}

// On sign-out, listening stops and the flows are suspended before the account is wiped, and the
// chosen currency is dropped so it does not carry over to the next account. On sign-in a hidden
// tab waits for OnShown to load.
void WalletController::OnSessionChanged(bool hasSession)
{
    ApplyGuestState();
    if (!hasSession) {
        _service->StopListening();
        _deposit->Suspend();
        _withdraw->Suspend();
        _service->SelectCurrency(std::nullopt);
        ForgetAccount();
        return;
    }
    if (!_shown) return;
    _service->Listen();
    if (IsAttached()) BeginLoad();
}

void WalletController::Copy(Element* button, const std::string& value, std::string_view what)
{
    // 1.
    if (value.empty()) return;
    // 2.
    if (!Platform::Host::Device::SetClipboardText(value)) {
        Toast("Could not copy", "Select the " + std::string(what) + " and copy it by hand.",
              Shell::ToastKind::Info);
        return;
    }
    // 3.
    Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
    // 4.
    if (button == nullptr) return;
    Element* glyph = button->Q("wicon-copy");
    WalletGlyphs::Apply(glyph, WalletGlyph::Check);
    button->AddClass(kCopiedClass);
    // Counted per button, so copying from one button does not cut short the confirmation on
    // another.
    const uint64_t generation = ++_copyGenerations[button];
    std::weak_ptr<WalletController> weak = weak_from_this();
    // The strong reference keeps the button, and the key derived from its address, valid until the
    // timer fires. The glyph is reached through a raw pointer found inside that button.
    auto keep = button->Self();
    const auto restore = [weak, generation, keep, glyph] {
        auto self = weak.lock();
        // A newer copy owns the confirmation now.
        if (self && self->_copyGenerations[keep.get()] != generation) return;
        WalletGlyphs::Apply(glyph, WalletGlyph::Copy);
        keep->RemoveClass(kCopiedClass);
    };
    const int64_t beat = Shell::Durations::TransitionMs(button, 0);
    if (beat <= 0) {
        restore();
        return;
    }
    // With a transition of 150 ms the check mark stays for 10 × 150 = 1500 ms.
    button->Schedule().Execute(restore).StartingIn(kCopiedBeats * beat);
}

// Without a current app root or shell the message is silently dropped.
void WalletController::Toast(const std::string& title, const std::string& body, Shell::ToastKind kind) const
{
    App::AppRoot* root = App::AppRoot::Current();
    App::IAppShell* shell = root != nullptr ? root->Shell() : nullptr;
    if (shell != nullptr) shell->ShowToast(title, body, kind, std::nullopt);
}

// May be called more than once, and the destructor calls it again. Subscriptions and callbacks go
// first so that no event reaches the panels while they are being suspended, and the service is
// disposed last because the flows work on top of it.
void WalletController::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    _wiring.clear();
    _chipWiring.clear();
    for (const auto& [element, id] : _callbacks)
        element->UnregisterCallback(id);
    _callbacks.clear();
    if (_deposit) _deposit->Suspend();
    if (_withdraw) _withdraw->Suspend();
    if (_service) _service->Dispose();
}

} // namespace Casino::Wallet
