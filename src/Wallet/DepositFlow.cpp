/*
 * Runs the deposit panel up to the moment a deposit exists. A load fetches the payment rails,
 * Adopt turns them into rows and selects the first available one, and that selection sets the
 * amount hint and the quick chips. Submit checks the typed amount against the selected rail, and
 * SubmitAsync creates the deposit and hands over to the pay stage. Two counters, _loadGeneration
 * and _stageGeneration, are noted before a request and compared after it, so a late answer cannot
 * repaint a newer state. The coroutines hold the panel weakly across a wait and lock it again
 * before touching it.
 */
#include "Wallet/DepositFlow.h"

#include "App/Auth/FormField.h"
#include "App/Auth/Keyboards.h"
#include "App/Auth/Spinner.h"
#include "Feel/Haptics/Haptics.h"
#include "Net/ApiException.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Wallet/AmountInput.h"
#include "Wallet/ClassToggle.h"
#include "Wallet/QrView.h"
#include "Wallet/WalletController.h"
#include "Wallet/WalletFormat.h"
#include "Wallet/WalletGlyphs.h"
#include "Wallet/WalletService.h"

#include <utility>

namespace Casino::Wallet {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// State classes switched through SetClass. The visible, hidden and loading names have constants of
// their own in DepositPayStage.cpp, so a renamed class has to be changed in both places.
constexpr std::string_view kActive = "is-active";
constexpr std::string_view kVisible = "is-visible";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kLast = "is-last";
constexpr std::string_view kUnavailable = "is-unavailable";
constexpr std::string_view kContinue = "Continue";
constexpr std::string_view kOpening = "Opening";

std::shared_ptr<Label> MakeLabel(std::string_view classes, std::string text)
{
    auto label = std::make_shared<Label>();
    label->AddClass(classes);
    label->SetText(std::move(text));
    return label;
}

} // namespace

// Looks up the elements first, then wires the handlers that use them. The object is not yet held
// by a shared_ptr here, so nothing that needs weak_from_this may run; the loads, the watch and the
// ticker start later, from Resume or a tap.
DepositFlow::DepositFlow(WalletController& owner, Element& root) : _owner(owner), _root(root)
{
    _panel = Bind("panel-deposit");
    _stageChoose = Bind("deposit-choose");
    _stagePay = Bind("deposit-pay");
    _skeleton = Bind("deposit-skeleton");
    _methodList = Bind("deposit-methods");
    _methodsEmpty = Bind("deposit-methods-empty");
    _methodsRetry = Bind<Button>("deposit-methods-retry");
    _amount = std::make_unique<AmountInput>(&root, "deposit-amount");
    _amountHint = Bind<Label>("hint-deposit-amount");
    _quick = Bind("deposit-quick");
    _banner = Bind("deposit-banner");
    _bannerText = Bind<Label>("deposit-banner-text");
    _submit = Bind<Button>("deposit-submit");
    _submitLabel = Bind<Label>("deposit-submit-label");
    _spinner = std::make_unique<App::Spinner>(Bind("deposit-spinner"));

    _status = Bind("deposit-status");
    _statusIcon = _status != nullptr ? _status->Q("wicon-clock") : nullptr;
    _statusLabel = Bind<Label>("deposit-status-label");
    _countdown = Bind<Label>("deposit-countdown");
    _payAmount = Bind<Label>("deposit-pay-amount");
    _payInstruction = Bind<Label>("deposit-pay-instruction");
    _payee = Bind<Label>("deposit-payee");
    _detail = Bind<Label>("deposit-detail");
    _qrFrame = Bind("deposit-qr-frame");
    _qrElement = Bind("deposit-qr");
    _qrMissing = Bind("deposit-qr-missing");
    _qrMissingText = Bind<Label>("deposit-qr-missing-text");
    _qr = std::make_unique<QrView>(_qrElement != nullptr ? _qrElement->Self() : nullptr);
    _addressRow = Bind("deposit-address-row");
    _addressLabel = Bind<Label>("deposit-address-label");
    _address = Bind<Label>("deposit-address");
    _reference = Bind<Label>("deposit-reference");
    _addressCopy = Bind<Button>("deposit-address-copy");
    _referenceCopy = Bind<Button>("deposit-reference-copy");
    _openApp = Bind<Button>("deposit-open-app");
    _refresh = Bind<Button>("deposit-refresh");
    _done = Bind<Button>("deposit-done");
    _refreshSpinner = std::make_unique<App::Spinner>(Bind("deposit-refresh-spinner"));
    _utrBlock = Bind("deposit-utr");
    _utrFiled = Bind("deposit-utr-filed");
    _utrFiledText = Bind<Label>("deposit-utr-filed-text");
    _utrHint = Bind<Label>("hint-utr");
    _utrLabel = Bind<Label>("deposit-utr-label");
    _utrSubmit = Bind<Button>("deposit-utr-submit");
    _utrSpinner = std::make_unique<App::Spinner>(Bind("deposit-utr-spinner"));
    // The reference field is optional, while FormField rejects a missing one, so its element is
    // looked up before it is built. Without it _utr stays null, which is why its users test it
    // first.
    if (root.Q("field-utr") != nullptr) {
        _utr = std::make_unique<App::FormField>(&root, "utr");
        App::Keyboards::Apply(_utr.get(), App::KeyboardProfile::Identifier);
    }

    // The handlers reach the panel through the tab, which owns it for as long as its elements live.
    Wire(_methodsRetry, [this] {
        // Resume loads rails only while this flag is false, so clearing it turns the retry tap
        // into a fresh request.
        _methodsLoaded = false;
        Resume();
    });
    Wire(_submit, [this] { Submit(); });
    _wiring.push_back(_amount->Submitted.Subscribe([this] { Submit(); }));
    _wiring.push_back(_amount->Edited.Subscribe([this] { ClearBanner(); }));
    Wire(_addressCopy,
         [this] { _owner.Copy(_addressCopy, _address != nullptr ? _address->Text() : "", "address"); });
    Wire(_referenceCopy, [this] {
        _owner.Copy(_referenceCopy, _reference != nullptr ? _reference->Text() : "", "reference");
    });
    Wire(_openApp, [this] { OpenPaymentApp(); });
    Wire(_refresh, [this] { RefreshStatusAsync().Forget("[wallet] deposit check"); });
    Wire(_done, [this] { BackToChoose(); });
    Wire(_utrSubmit, [this] { SubmitUtr(); });
    if (_utr) {
        _wiring.push_back(_utr->Submitted.Subscribe([this] { SubmitUtr(); }));
        _wiring.push_back(_utr->Edited.Subscribe([this] { _utr->ClearError(); }));
    }
    if (_qrFrame != nullptr) {
        const auto id = _qrFrame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            [this](Platform::Ui::GeometryChangedEvent& event) {
                // Geometry changes whose target is another element are ignored; the code is sized
                // from the frame's own width.
                if (event.Target() == _qrFrame) SizeQr();
            });
        // This callback is no Subscription that ends with the panel, so the element and id are
        // kept for the destructor. The shared pointer keeps the element alive until it is
        // unregistered.
        _callbacks.emplace_back(_qrFrame->Self(), id);
    }

    ShowStage(true);
}

// The remaining callbacks capture a bare this, so they must be unregistered before the object
// goes.
DepositFlow::~DepositFlow()
{
    Suspend();
    for (const auto& [element, id] : _callbacks)
        element->UnregisterCallback(id);
}

template <typename T> T* DepositFlow::Bind(std::string_view name) const
{
    return _root.Q<T>(name);
}

// A null pointer, or an element that is not a Button, fails the cast and is left unwired, so a
// layout may omit a button. The subscription lives in _wiring as long as the panel.
void DepositFlow::Wire(Element* button, std::function<void()> onClick)
{
    if (auto* b = dynamic_cast<Button*>(button)) _wiring.push_back(b->Clicked.Subscribe(std::move(onClick)));
}

void DepositFlow::SetActive(bool active)
{
    _active = active;
    SetClass(_panel, kActive, active);
}

// May be called repeatedly: a load under way has already set _methodsLoaded, and the watch and the
// ticker each stop their predecessor before starting.
void DepositFlow::Resume()
{
    if (!_methodsLoaded) LoadMethodsAsync().Forget("[wallet] deposit methods");
    if (_created) StartWatch();
    StartTicker();
}

// Stops what runs by itself but keeps the created deposit and its last view, so Resume can pick up
// the watch again. The pulse comes back with the next RenderStatus, not with Resume.
void DepositFlow::Suspend()
{
    StopWatch();
    StopTicker();
    if (_pulse) {
        _pulse->Pause();
        _pulse.reset();
    }
}

// The old currency's rows and typed amount are dropped at once. In the pay stage no load starts;
// BackToChoose makes it later. On a hidden panel the cleared _methodsLoaded leaves it to Resume.
void DepositFlow::OnCurrencyChanged()
{
    ForgetMethods();
    _amount->Clear();
    if (_active && !_created && _owner.IsShown()) LoadMethodsAsync().Forget("[wallet] deposit methods");
}

void DepositFlow::OnViewCurrency()
{
    // Rails follow the shown currency: ask again when none was known at the last load, or another.
    const std::optional<std::string> want = RailCurrency();
    if (!want || _created) return;
    // A list loaded without a currency holds an empty _methodsCurrency, which differs from any
    // named one. So rails fetched without a currency are fetched again once the balance names,
    // say, EUR.
    if (_methodsLoaded && _methodsCurrency == want) return;
    if (_active && _owner.IsShown()) {
        _methodsLoaded = false;
        LoadMethodsAsync().Forget("[wallet] deposit methods");
    }
}

void DepositFlow::OnBalanceUnavailable()
{
    // No balance will name a currency soon: let the server choose the rails rather than wait.
    if (_anyCurrency || RailCurrency()) return;
    // Lifts the wait in LoadMethodsAsync. It stays set until ResetForSession, so a second failed
    // balance read returns above and starts no further load.
    _anyCurrency = true;
    if (_active && _owner.IsShown() && !_methodsLoaded && !_created)
        LoadMethodsAsync().Forget("[wallet] deposit methods");
}

std::optional<std::string> DepositFlow::RailCurrency() const
{
    if (const auto& selected = _owner.Service().SelectedCurrency()) return selected;
    return _owner.ViewCurrency();
}

// Leaving the pay stage and forgetting the methods advance both generation counters, so answers
// still travelling for the old account match neither. The stage is shown last, after its contents
// are emptied.
void DepositFlow::ResetForSession()
{
    Suspend();
    LeavePayStage();
    // Hidden with its stage is not enough: the next account must never see these.
    for (Label* label :
         {_payAmount, _payInstruction, _payee, _reference, _address, _addressLabel, _statusLabel, _detail,
          _countdown, _utrFiledText, _qrMissingText, _amountHint, _bannerText})
        if (label != nullptr) label->SetText({});
    ForgetMethods();
    _amount->Clear();
    _amount->ClearError();
    _announcedCredit.reset();
    _anyCurrency = false;
    SetBusy(false);
    SetUtrBusy(false);
    ShowStage(true);
}

void DepositFlow::ForgetMethods()
{
    // Advancing the number without starting a load makes an answer already on its way stale.
    // Otherwise it could fill the list again just after it was emptied.
    ++_loadGeneration;
    _methodsLoaded = false;
    _methods.clear();
    _methodButtons.clear();
    _rowWiring.clear();
    if (_methodList != nullptr) _methodList->Clear();
    // Selecting nothing also empties the amount hint, the quick chips and the banner, through
    // ApplyLimits and ClearBanner.
    SelectRail(nullptr);
    SetSkeleton(true);
    SetEmpty(false);
}

Models::PaymentMethodKind DepositFlow::Kind() const
{
    return _rail ? _rail->Kind : Models::PaymentMethodKind::Unknown;
}

void DepositFlow::ShowStage(bool choose)
{
    SetClass(_stageChoose, kActive, choose);
    SetClass(_stagePay, kActive, !choose);
}

// An empty message hides the banner, which is how ClearBanner works.
void DepositFlow::ShowBanner(const std::string& message)
{
    if (_bannerText != nullptr) _bannerText->SetText(message);
    SetClass(_banner, kVisible, !message.empty());
}

void DepositFlow::SetSkeleton(bool visible)
{
    SetClass(_skeleton, kVisible, visible);
}

void DepositFlow::SetEmpty(bool empty)
{
    SetClass(_methodsEmpty, kVisible, empty);
    SetClass(_methodList, kHidden, empty);
}

Platform::Task<> DepositFlow::LoadMethodsAsync()
{
    // Without a currency the server would offer every currency's rails; wait for the balance.
    _methodsCurrency = RailCurrency();
    // Returns with _methodsLoaded still false and the skeleton showing. OnViewCurrency,
    // OnBalanceUnavailable or the next Resume then starts the real load.
    if (!_methodsCurrency && !_anyCurrency) {
        SetSkeleton(true);
        co_return;
    }
    // 1.
    _methodsLoaded = true;
    SetSkeleton(true);
    SetEmpty(false);
    ClearBanner();
    // If this load is number 4 and the currency changes while it waits, the counter moves to 5 or
    // beyond, and answer 4 is dropped by the comparison after the wait.
    const uint64_t generation = ++_loadGeneration;
    std::weak_ptr<DepositFlow> weak = weak_from_this();
    // The service is held strongly because the panel and its owner may both be gone before the
    // request ends. After the wait the code goes through self, not through this.
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    // 2.
    try {
        std::vector<Models::DepositMethod> methods = co_await service->MethodsAsync();
        auto self = weak.lock();
        if (!self || self->_loadGeneration != generation) co_return;
        // 3.
        self->Adopt(std::move(methods));
    } catch (const Net::ApiException& e) {
        // 4.
        if (e.ErrorCode() == Net::ApiErrorCode::Cancelled) co_return;
        auto self = weak.lock();
        if (!self || self->_loadGeneration != generation) co_return;
        // 5.
        self->_methodsLoaded = false;
        // With _methodsLoaded false again, both the retry button and the next Resume will ask once
        // more. Rows from an earlier successful load are removed too, so the empty notice does not
        // compete with them.
        self->SetSkeleton(false);
        self->_methods.clear();
        self->_methodButtons.clear();
        self->_rowWiring.clear();
        if (self->_methodList != nullptr) self->_methodList->Clear();
        self->SetEmpty(true);
        self->ShowBanner(e.Message());
    } catch (const Platform::OperationCanceledException&) {
    }
}

// The list must be in _methods before the rows are built and before first is taken, since that
// pointer refers into the vector. If the first rail is unavailable and the second available, the
// second is selected. With none available, the empty notice replaces the list and submit is
// disabled.
void DepositFlow::Adopt(std::vector<Models::DepositMethod> methods)
{
    // 1.
    SetSkeleton(false);
    _methods = std::move(methods);
    RebuildMethodRows();
    // 2. to 4.
    const Models::DepositMethod* first = nullptr;
    for (const auto& method : _methods) {
        if (method.Available) {
            first = &method;
            break;
        }
    }
    SetEmpty(first == nullptr);
    SelectRail(first);
    if (_submit != nullptr) _submit->SetEnabled(first != nullptr);
}

void DepositFlow::RebuildMethodRows()
{
    // Taps are unsubscribed before the rows are replaced. Without a list element the method stops
    // here, and the rails can still be selected by Adopt.
    _rowWiring.clear();
    _methodButtons.clear();
    if (_methodList == nullptr) return;
    _methodList->Clear();
    for (std::size_t i = 0; i < _methods.size(); ++i) {
        const Models::DepositMethod& method = _methods[i];
        auto row = std::make_shared<Button>();
        row->AddClass("wallet__method");
        SetClass(row.get(), kUnavailable, !method.Available);
        // SelectRail reads this back as a std::string. The stored type has to match exactly, or
        // the cast gives null and the row is never marked as selected.
        row->UserData() = method.RailKey();
        auto text = std::make_shared<Element>();
        text->AddClass("wallet__method-text");
        text->Add(MakeLabel("wallet__method-name", WalletFormat::RailLabel(&method)));
        text->Add(MakeLabel("wallet__method-limits", method.Available ? WalletFormat::RailTerms(&method)
                                                                      : "Not accepting deposits right now"));
        row->Add(text);
        auto tick = std::make_shared<Element>();
        tick->SetName("wicon-check");
        tick->AddClass("wallet__method-tick");
        row->Add(tick);
        WalletGlyphs::Apply(tick.get(), WalletGlyph::Check);
        if (method.Available) {
            // The index is captured rather than a pointer, because replacing _methods would leave
            // a pointer dangling. The bounds check covers a list that has become shorter.
            _rowWiring.push_back(row->Clicked.Subscribe([this, i] {
                if (i < _methods.size()) SelectRail(&_methods[i]);
            }));
        } else {
            row->SetEnabled(false);
        }
        _methodList->Add(row);
        _methodButtons.push_back(row);
    }
}

void DepositFlow::SelectRail(const Models::DepositMethod* rail)
{
    // Keeps a copy, so the selection outlives the vector that rail points into. Rows are then
    // matched by key rather than by address; two rows with equal keys would both be marked.
    _rail = rail != nullptr ? std::optional<Models::DepositMethod>(*rail) : std::nullopt;
    const std::string key = _rail ? _rail->RailKey() : std::string();
    for (const auto& row : _methodButtons) {
        const auto* rowKey = std::any_cast<std::string>(&row->UserData());
        SetClass(row.get(), kSelected, _rail && rowKey != nullptr && *rowKey == key);
    }
    // An amount already typed is left alone here; Submit measures it against the new rail's
    // limits.
    ApplyLimits(_rail ? &*_rail : nullptr);
    ClearBanner();
}

void DepositFlow::ApplyLimits(const Models::DepositMethod* rail)
{
    // 1.
    if (_amountHint != nullptr) {
        _amountHint->SetText(rail == nullptr
                                 ? std::string()
                                 : "Between " + WalletFormat::Amount(rail->Min, rail->Currency) + " and " +
                                       WalletFormat::Amount(rail->Max, rail->Currency) + ".");
    }
    // 2.
    if (_quick == nullptr) return;
    // The old chips' taps go before the chips themselves. An unavailable rail still gets its hint
    // but no chips.
    _quickWiring.clear();
    _quick->Clear();
    if (rail == nullptr || !rail->Available) return;
    // 3. Multiples of the minimum up to the first one above the maximum.
    std::vector<Models::Money> amounts;
    // For limits of 100 to 1000 this gives 100, 200, 500 and 1000, and stops at 2000. Stopping at
    // the first excess relies on QuickMultiples being in ascending order. A maximum below the
    // minimum gives no chips.
    for (const int multiple : QuickMultiples) {
        const Models::Money candidate = (rail->Min * Platform::Decimal(multiple)).Rounded();
        if (candidate > rail->Max) break;
        amounts.push_back(candidate);
    }
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        auto chip = std::make_shared<Button>();
        chip->AddClass("chip");
        chip->AddClass("wallet__quick-chip");
        SetClass(chip.get(), kLast, i + 1 == amounts.size());
        // MarkQuick finds the tapped chip by this value, so it must be stored as Money.
        chip->UserData() = amounts[i];
        chip->Add(MakeLabel("chip__label", WalletFormat::Amount(amounts[i], rail->Currency)));
        // 4.
        _quickWiring.push_back(chip->Clicked.Subscribe([this, amount = amounts[i]] {
            // The amount is captured by value, because the vector is gone by the time of a tap.
            // Set raises Edited, which also clears the banner.
            _amount->Set(amount);
            Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
            MarkQuick(amount);
        }));
        _quick->Add(chip);
    }
}

void DepositFlow::MarkQuick(const Models::Money& amount)
{
    if (_quick == nullptr) return;
    for (const auto& chip : _quick->Children()) {
        const auto* held = std::any_cast<Models::Money>(&chip->UserData());
        SetClass(chip.get(), kSelected, held != nullptr && *held == amount);
    }
}

void DepositFlow::Submit()
{
    // The button and the keyboard's submit both arrive here, so the flag, not just the disabled
    // button, prevents a second create while one is under way.
    if (_busy) return;
    // 1.
    ClearBanner();
    _amount->ClearError();
    // 2.
    if (!_rail || _rail->Kind == Models::PaymentMethodKind::Unknown) {
        ShowBanner("Choose how you want to pay.");
        return;
    }
    // 3.
    const std::optional<Models::Money> amount = _amount->Value();
    if (!amount) {
        _amount->SetError("Enter an amount.");
        _amount->Focus();
        return;
    }
    // 4. and 5.
    if (*amount < _rail->Min) {
        _amount->SetError("The minimum for this method is " +
                          WalletFormat::Amount(_rail->Min, _rail->Currency) + ".");
        _amount->Focus();
        return;
    }
    if (*amount > _rail->Max) {
        _amount->SetError("The most you can deposit this way right now is " +
                          WalletFormat::Amount(_rail->Max, _rail->Currency) + ".");
        _amount->Focus();
        return;
    }
    // 6.
    SetBusy(true);
    // The amount and the rail are passed as copies. The rows stay tappable during the wait, so
    // _rail may change without altering the request being made.
    SubmitAsync(*amount, *_rail).Forget("[wallet] deposit create");
}

Platform::Task<> DepositFlow::SubmitAsync(Models::Money amount, Models::DepositMethod rail)
{
    std::weak_ptr<DepositFlow> weak = weak_from_this();
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    const uint64_t stage = _stageGeneration;
    std::optional<std::string> chain;
    // A rail without a chain sends no value at all rather than an empty string.
    if (!rail.Chain.empty()) chain = rail.Chain;
    try {
        Models::CreatedDeposit created = co_await service->CreateDepositAsync(amount, rail.Kind, chain);
        auto self = weak.lock();
        if (!self) co_return;
        // Unlocks the form before the stage is compared, so an answer that is then dropped cannot
        // leave the button loading.
        self->SetBusy(false);
        if (self->_stageGeneration != stage) co_return;
        // 7.
        self->_created = std::move(created);
        // StageStatus and OpenPaymentApp prefer _view over _created, so a view left from an
        // earlier deposit would speak for the new one.
        self->_view.reset();
        // Must precede StartWatch, which notes the number for its callback. The contents are
        // rendered before the stage is shown.
        ++self->_stageGeneration;
        Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
        self->RenderCreated(*self->_created);
        self->ShowStage(false);
        self->StartWatch();
        self->StartTicker();
    } catch (const Net::ApiException& e) {
        // 8.
        auto self = weak.lock();
        if (!self) co_return;
        self->SetBusy(false);
        if (self->_stageGeneration == stage) self->HandleFailure(e);
    } catch (const Platform::OperationCanceledException&) {
        // 9.
        if (auto self = weak.lock()) self->SetBusy(false);
    }
}

// A validation error is shown at the amount field and everything else in the banner. A missing
// method also means the rail list is out of date, so it is requested again.
void DepositFlow::HandleFailure(const Net::ApiException& failure)
{
    switch (failure.ErrorCode()) {
    case Net::ApiErrorCode::ValidationError:
        _amount->SetError(failure.Message());
        _amount->Focus();
        break;
    case Net::ApiErrorCode::NoMethod:
        ShowBanner(failure.Message());
        _methodsLoaded = false;
        LoadMethodsAsync().Forget("[wallet] deposit methods");
        // The reload clears the banner as it starts; the reason stays in view.
        ShowBanner(failure.Message());
        break;
    case Net::ApiErrorCode::Cancelled:
        break;
    default:
        ShowBanner(failure.Message());
        break;
    }
}

// Locks or unlocks the submit button and the amount together. Each path out of SubmitAsync that
// still finds the panel has to pass false here.
void DepositFlow::SetBusy(bool busy)
{
    _busy = busy;
    SetClass(_submit, kLoading, busy);
    if (_submit != nullptr) _submit->SetEnabled(!busy);
    _amount->SetInteractable(!busy);
    if (busy)
        _spinner->Start();
    else
        _spinner->Stop();
    if (_submitLabel != nullptr) _submitLabel->SetText(std::string(busy ? kOpening : kContinue));
}

} // namespace Casino::Wallet
