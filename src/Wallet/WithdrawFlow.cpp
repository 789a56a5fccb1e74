/*
 * Runs the payout form and the result screen that follows a request, on one set of bound elements.
 * Input is checked locally, sent through the wallet service, and the reply is drawn on the result
 * stage, where a re-check fetches the record again. Two counters, one for the session and one for
 * the stage, are copied before a wait and compared after it, so that a late answer cannot draw
 * over a newer state. The rails, the quick shares and the stored limits are looked up by the same
 * currency choice. Chips are rebuilt rather than edited, with their click subscriptions kept in a
 * separate list for each row.
 */
#include "Wallet/WithdrawFlow.h"

#include "App/Auth/FormField.h"
#include "App/Auth/Keyboards.h"
#include "App/Auth/Spinner.h"
#include "Feel/Haptics/Haptics.h"
#include "Models/WithdrawalRecords.h"
#include "Net/ApiException.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "ShellKit/Pulse.h"
#include "Wallet/AmountInput.h"
#include "Wallet/ClassToggle.h"
#include "Wallet/WalletController.h"
#include "Wallet/WalletFormat.h"
#include "Wallet/WalletGlyphs.h"
#include "Wallet/WalletService.h"
#include "Wallet/WithdrawRules.h"

#include <algorithm>
#include <utility>

namespace Casino::Wallet {

namespace {

using Models::DestinationKind;
using Models::WithdrawalStatus;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kActive = "is-active";
constexpr std::string_view kVisible = "is-visible";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kLast = "is-last";
constexpr std::string_view kDim = "is-dim";
// Compared against, not set: RenderStatus adds no class when the status modifier is this one.
constexpr std::string_view kWaiting = "is-waiting";
constexpr std::string_view kEnterAmount = "Enter an amount.";
constexpr std::string_view kAmountAboveZero = "Enter an amount greater than zero.";
// Matched against the error's textual Code(), which HandleFailure reads separately from the
// ErrorCode() enum.
constexpr std::string_view kInvalidAmount = "invalid_amount";
constexpr std::string_view kCouldNotCheck = "Could not check";

// Picks the keyboard by field name. A name that matches no branch falls through to Identifier, as
// "pixkey" does, so a new field that needs digits or an address keyboard must be added here.
App::KeyboardProfile ProfileOf(std::string_view field)
{
    using App::KeyboardProfile;
    if (field == "vpa" || field == "wemail") return KeyboardProfile::Address;
    if (field == "vpaname" || field == "holder") return KeyboardProfile::Name;
    if (field == "account" || field == "routing") return KeyboardProfile::Digits;
    return KeyboardProfile::Identifier;
}

// Builds a chip without a click handler: the caller subscribes and must store the subscription in
// the list that belongs to the chip's row.
std::shared_ptr<Button> MakeChip(std::string_view text, bool last)
{
    auto chip = std::make_shared<Button>();
    chip->AddClass("chip");
    SetClass(chip.get(), kLast, last);
    auto label = std::make_shared<Label>();
    label->AddClass("chip__label");
    label->SetText(std::string(text));
    chip->Add(label);
    return chip;
}

// Tolerates a label that was not found in the layout, so the render methods can write their
// figures without testing each pointer.
void SetText(Label* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

// The result is a view into the argument, so the string passed in must outlive it. An empty code
// becomes nullopt, which lets RenderRequested tell "no currency given" from a real one.
std::optional<std::string_view> CurrencyOf(const std::string& code)
{
    if (code.empty()) return std::nullopt;
    return code;
}

} // namespace

// Elements are bound before they are wired, and the amount and fields exist before the first
// rebuild touches them. RebuildKinds already asks the owner for its service and currency, so the
// owner must be able to answer while this constructor runs. Quick chips are not built here; they
// come with Resume or OnBalance.
WithdrawFlow::WithdrawFlow(WalletController& owner, Element& root) : _owner(owner), _root(root)
{
    _panel = Bind("panel-withdraw");
    _stageForm = Bind("withdraw-form");
    _stageResult = Bind("withdraw-result");
    _amount = std::make_unique<AmountInput>(&root, "withdraw-amount");
    _quick = Bind("withdraw-quick");
    _kinds = Bind("withdraw-kinds");
    // One field is created for each name in the rules, whatever the rail. ApplyKind later only
    // shows or hides them.
    for (const std::string_view name : WithdrawRules::FieldNames) {
        auto field = std::make_unique<App::FormField>(&root, name);
        App::Keyboards::Apply(field.get(), ProfileOf(name));
        _fields.emplace(std::string(name), std::move(field));
    }
    _pixPlaceholder = Bind<Label>("placeholder-pixkey");
    _achRow = Bind("withdraw-accttype");
    _pixRow = Bind("withdraw-pixtype");
    _achWrap = Bind("withdraw-accttype-wrap");
    _pixWrap = Bind("withdraw-pixtype-wrap");
    _banner = Bind("withdraw-banner");
    _bannerText = Bind<Label>("withdraw-banner-text");
    _submit = Bind<Button>("withdraw-submit");
    _submitLabel = Bind<Label>("withdraw-submit-label");
    _spinner = std::make_unique<App::Spinner>(Bind("withdraw-spinner"));
    _status = Bind("withdraw-status");
    // The icon is looked up inside the status element, not from the root, hence the null test
    // first.
    _statusIcon = _status != nullptr ? _status->Q("wicon-clock") : nullptr;
    _statusLabel = Bind<Label>("withdraw-status-label");
    _detail = Bind<Label>("withdraw-detail");
    _resultAmount = Bind<Label>("withdraw-result-amount");
    _fee = Bind<Label>("withdraw-fee");
    _net = Bind<Label>("withdraw-net");
    _id = Bind<Label>("withdraw-id");
    _destination = Bind<Label>("withdraw-destination");
    _refresh = Bind<Button>("withdraw-refresh");
    _refreshSpinner = std::make_unique<App::Spinner>(Bind("withdraw-refresh-spinner"));
    _done = Bind<Button>("withdraw-done");

    // The handlers reach the panel through the tab, which owns it for as long as its elements live.
    Wire(_submit, [this] { Submit(); });
    Wire(_refresh, [this] { RefreshAsync().Forget("[wallet] withdrawal check"); });
    Wire(_done, [this] { BackToForm(); });
    _wiring.push_back(_amount->Edited.Subscribe([this] { ClearBanner(); }));
    _wiring.push_back(_amount->Submitted.Subscribe([this] { Submit(); }));

    BuildSubChoices();
    RebuildKinds();
    ShowStage(true);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
WithdrawFlow::~WithdrawFlow()
{
    StopPulse();
}

template <typename T> T* WithdrawFlow::Bind(std::string_view name) const
{
    return _root.Q<T>(name);
}

// A null pointer or an element that is not a Button fails the cast and is skipped, so a layout
// without that button still loads.
void WithdrawFlow::Wire(Element* button, std::function<void()> onClick)
{
    if (auto* b = dynamic_cast<Button*>(button)) _wiring.push_back(b->Clicked.Subscribe(std::move(onClick)));
}

// The map's transparent comparison lets a string_view be looked up without building a string. An
// unknown name gives null, which callers test for.
App::FormField* WithdrawFlow::Field(std::string_view name) const
{
    const auto found = _fields.find(name);
    return found != _fields.end() ? found->second.get() : nullptr;
}

void WithdrawFlow::SetActive(bool active)
{
    SetClass(_panel, kActive, active);
}

void WithdrawFlow::Resume()
{
    RebuildKinds();
    RebuildQuick();
}

// Stops only the icon's animation. A request or re-check in flight carries on, and its answer is
// still rendered if the session and stage match.
void WithdrawFlow::Suspend()
{
    StopPulse();
}

void WithdrawFlow::OnCurrencyChanged()
{
    _amount->Clear();
    ClearBanner();
    RebuildKinds();
    // The balance still held is the old currency's: no chips until the new one's arrives.
    RebuildQuick();
}

// RebuildKinds normally returns at once here because the currency is unchanged; the quick shares
// are recomputed each time, since they depend on the balance itself.
void WithdrawFlow::OnBalance()
{
    RebuildKinds();
    RebuildQuick();
}

// The single source of the currency for rails, quick chips, the limits check and the currency
// remembered with a request. Reading it elsewhere in another way could let these disagree.
std::optional<std::string> WithdrawFlow::RailCurrency() const
{
    // The picked chip names the currency before its balance arrives.
    if (const auto& selected = _owner.Service().SelectedCurrency()) return selected;
    return _owner.ViewCurrency();
}

void WithdrawFlow::RebuildKinds()
{
    if (_kinds == nullptr) return;
    const std::optional<std::string> currency = RailCurrency();
    // Same currency and chips already present: nothing to do. The child count matters because on
    // the first call both currencies may be nullopt and compare equal while the row is still
    // empty.
    if (currency == _railsCurrency && _kinds->ChildCount() > 0) return;
    _railsCurrency = currency;
    _kindWiring.clear();
    _kinds->Clear();
    const std::vector<DestinationKind> rails = WithdrawRules::RailsFor(currency);
    for (std::size_t i = 0; i < rails.size(); ++i) {
        auto chip = MakeChip(Models::DestinationKinds::Label(rails[i]), i + 1 == rails.size());
        chip->AddClass("wallet__kind-chip");
        // ApplyKind reads this back with an any_cast to exactly DestinationKind. Storing another
        // type would make the cast give null and the chip would never look selected.
        chip->UserData() = rails[i];
        _kindWiring.push_back(chip->Clicked.Subscribe([this, kind = rails[i]] { SelectKind(kind); }));
        _kinds->Add(chip);
    }
    // The player's rail survives a currency change if the new currency offers it too; otherwise
    // the first one is taken. That fallback needs RailsFor to return at least one rail.
    const bool kept = std::find(rails.begin(), rails.end(), _kind) != rails.end();
    // A rebuild comes late (a balance landing): it never empties a message shown since.
    ApplyKind(kept ? _kind : rails.front());
}

// The click path. It does not rebuild the row, so the subscription whose handler is running stays
// in place.
void WithdrawFlow::SelectKind(DestinationKind kind)
{
    ApplyKind(kind);
    ClearBanner();
}

void WithdrawFlow::ApplyKind(DestinationKind kind)
{
    _kind = kind;
    if (_kinds != nullptr) {
        for (const auto& chip : _kinds->Children()) {
            const auto* held = std::any_cast<DestinationKind>(&chip->UserData());
            SetClass(chip.get(), kSelected, held != nullptr && *held == kind);
        }
    }
    // Fields of other rails are hidden, not cleared, so text typed for one rail is still there
    // when the player returns to it.
    const std::vector<std::string_view> shown = WithdrawRules::FieldsFor(kind);
    for (const auto& [name, field] : _fields)
        field->SetVisible(std::find(shown.begin(), shown.end(), name) != shown.end());
    SetClass(_achWrap, kHidden, !WithdrawRules::UsesAccountType(kind));
    SetClass(_pixWrap, kHidden, !WithdrawRules::UsesPixKeyType(kind));
}

// Rebuilds both rows and puts the picks back to the first entry. Also called on a session change,
// so that one account's picks do not carry over to the next.
void WithdrawFlow::BuildSubChoices()
{
    _choiceWiring.clear();
    BuildChoiceRow(
        _achRow, WithdrawRules::AchAccountTypeLabels,
        [this](std::size_t index) {
            _achType = index;
            MarkChoice(_achRow, index);
        },
        _choiceWiring);
    BuildChoiceRow(
        _pixRow, WithdrawRules::PixKeyTypeLabels,
        [this](std::size_t index) {
            _pixType = index;
            MarkChoice(_pixRow, index);
            if (_pixPlaceholder != nullptr)
                _pixPlaceholder->SetText(std::string(WithdrawRules::PixKeyPlaceholders.at(index)));
            // An error shown on the key was judged against the previous key type, so it no longer
            // applies after a new pick.
            if (auto* key = Field("pixkey")) key->ClearError();
        },
        _choiceWiring);
    // The new chips carry no selection yet, so stored index and highlight are set together here.
    // BuildDestination reads the indexes, not the chips.
    _achType = 0;
    _pixType = 0;
    MarkChoice(_achRow, 0);
    MarkChoice(_pixRow, 0);
    if (_pixPlaceholder != nullptr)
        _pixPlaceholder->SetText(std::string(WithdrawRules::PixKeyPlaceholders[0]));
}

// The pick callback is copied into every chip's handler together with that chip's index.
// Subscriptions are appended to the given list, which the caller empties beforehand because the
// two rows share it.
void WithdrawFlow::BuildChoiceRow(Element* row, std::span<const std::string_view> labels,
                                  std::function<void(std::size_t)> onPick,
                                  std::vector<Platform::Subscription>& wiring)
{
    if (row == nullptr) return;
    row->Clear();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto chip = MakeChip(labels[i], i + 1 == labels.size());
        wiring.push_back(chip->Clicked.Subscribe([onPick, i] {
            Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
            onPick(i);
        }));
        row->Add(chip);
    }
}

// Selects by position, so the row must hold its chips in label order and nothing else. With
// selected 1, the second child gains the class and the others lose it.
void WithdrawFlow::MarkChoice(Element* row, std::size_t selected)
{
    if (row == nullptr) return;
    const auto children = row->Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        SetClass(children[i].get(), kSelected, i == selected);
}

// Starts by emptying the row, so an early return below leaves no chips rather than stale ones.
void WithdrawFlow::RebuildQuick()
{
    if (_quick == nullptr) return;
    _quickWiring.clear();
    _quick->Clear();
    const WalletService& service = _owner.Service();
    const std::optional<Models::Money>& balance = service.Balance();
    // A balance of another currency than the one now chosen gives no shares of it.
    const std::optional<std::string> currency = RailCurrency();
    // With no currency known, the match is skipped and the held balance is used as it is. If EUR
    // is chosen while the balance is still in USD, the row stays empty until OnBalance runs again.
    if (!balance || !balance->IsPositive() || (currency && service.BalanceCurrency() != currency)) return;
    // The fractions table must not be empty, or this unsigned subtraction would wrap round. The
    // labels table is read with the same index, so the two must stay in step.
    const std::size_t last = WithdrawRules::QuickFractions.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Models::Money value = WithdrawRules::QuickAmount(*balance, i);
        // A share that comes out at zero gets no chip, as it could not be submitted anyway.
        if (!value.IsPositive()) continue;
        auto chip = MakeChip(WithdrawRules::QuickLabels[i], i == last);
        chip->AddClass("wallet__quick-chip");
        chip->UserData() = value;
        // The amount is captured by value, so a tap enters the share computed when the chip was
        // built, whatever the service's balance is by then.
        _quickWiring.push_back(chip->Clicked.Subscribe([this, value] {
            _amount->Set(value);
            Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
        }));
        _quick->Add(chip);
    }
}

// There is no suspension point between this test and SetBusy(true) in SubmitAsync, so on the UI
// thread a second tap or an Enter in the amount field cannot start a parallel request.
void WithdrawFlow::Submit()
{
    if (_busy) return;
    SubmitAsync().Forget("[wallet] withdrawal");
}

// The checks run before the first wait and may use members directly. After the wait the panel may
// be gone, so everything goes through the locked pointer.
Platform::Task<> WithdrawFlow::SubmitAsync()
{
    // 1.
    ClearBanner();
    _amount->ClearError();
    // 2.
    const std::optional<Models::Money> amount = _amount->Value();
    // No readable value and a value of zero or less are told apart only to give different
    // messages; both stop before anything is sent.
    if (!amount) {
        _amount->SetError(std::string(kEnterAmount));
        _amount->Focus();
        co_return;
    }
    if (!amount->IsPositive()) {
        _amount->SetError(std::string(kAmountAboveZero));
        _amount->Focus();
        co_return;
    }
    // Limits are known only after a refusal has stated them, so the first request in a currency is
    // not checked here. If a refusal gave 10 to 500 EUR, a later 5 EUR stops at this point with
    // the same limits line, while a USD amount passes on.
    if (const std::optional<std::string> currency = RailCurrency()) {
        const auto known = _limits.find(*currency);
        if (known != _limits.end() && !WithdrawRules::Within(known->second, *amount)) {
            _amount->SetError(WithdrawRules::LimitsLine(known->second));
            _amount->Focus();
            co_return;
        }
    }
    // 3.
    std::shared_ptr<const Models::WithdrawalDestination> destination = BuildDestination();
    // BuildDestination has already marked and focused the failing field.
    if (!destination) co_return;
    // 4.
    SetBusy(true);
    // Taken before the wait. The currency is copied too, because the player may pick another one
    // while the request runs.
    const uint64_t session = _sessionGeneration;
    const std::optional<std::string> askedCurrency = RailCurrency();
    // A weak pointer lets the panel be destroyed during the request. The service is held strongly,
    // as its coroutine runs across the wait.
    std::weak_ptr<WithdrawFlow> weak = weak_from_this();
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    try {
        const Models::RequestedWithdrawal requested =
            co_await service->RequestWithdrawalAsync(*amount, destination);
        auto self = weak.lock();
        // Another account took over meanwhile: nothing of this one is shown to it.
        if (!self || self->_sessionGeneration != session) co_return;
        // 5.
        self->SetBusy(false);
        self->_withdrawalId = requested.WithdrawalId;
        // A new stage begins, so a re-check asked under an earlier one can no longer draw here.
        ++self->_stageGeneration;
        Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Medium, 1);
        self->RenderRequested(requested, destination.get(), askedCurrency);
        self->ShowStage(false);
        self->RebuildQuick();
    } catch (const Net::ApiException& e) {
        // 6.
        auto self = weak.lock();
        // Leaving without clearing the busy state is right here: ResetForSession has already done
        // it, and clearing it again could unlock the form during a request of the new session.
        if (!self || self->_sessionGeneration != session) co_return;
        // 7.
        self->SetBusy(false);
        self->HandleFailure(e);
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled request shows no message; the form just becomes usable again.
        auto self = weak.lock();
        if (self && self->_sessionGeneration == session) self->SetBusy(false);
    }
}

// The rules read the form through the callback, so they need no knowledge of the controls. A null
// result means a check failed and nothing may be sent.
std::shared_ptr<const Models::WithdrawalDestination> WithdrawFlow::BuildDestination()
{
    const WithdrawRules::Outcome outcome = WithdrawRules::BuildDestination(
        _kind,
        [this](std::string_view name) {
            const App::FormField* field = Field(name);
            return field != nullptr ? field->Value() : std::string();
        },
        _achType, _pixType);
    // Fields that pass lose an error left by an earlier attempt, even when another field fails
    // this time.
    for (const std::string_view name : outcome.Passed)
        if (auto* field = Field(name)) field->ClearError();
    if (auto* failed = Field(outcome.FailedField)) {
        failed->SetError(outcome.Message);
        failed->Focus();
    }
    return outcome.Destination;
}

// Expects the busy state to be cleared already, since it may focus the amount, which is not
// interactable while busy. Limits are tried first; without them the error code decides between the
// amount field and the banner.
void WithdrawFlow::HandleFailure(const Net::ApiException& error)
{
    const auto toAmount = [&] {
        _amount->SetError(error.Message());
        _amount->Focus();
    };
    // A refusal that states the limits is shown as money, not as the wire's four decimals.
    if (error.Code() == kInvalidAmount) {
        if (std::optional<WithdrawRules::PayoutLimits> limits = WithdrawRules::LimitsFrom(error.Details())) {
            _amount->SetError(WithdrawRules::LimitsLine(*limits));
            _amount->Focus();
            // Copied first because the limits object is moved in the next statement, and the key
            // must not refer into an object being moved from.
            const std::string currency = limits->Currency;
            _limits.insert_or_assign(currency, std::move(*limits));
            return;
        }
    }
    switch (error.ErrorCode()) {
    case Net::ApiErrorCode::Cancelled:
        return;
    case Net::ApiErrorCode::InsufficientFunds:
        toAmount();
        return;
    case Net::ApiErrorCode::ValidationError:
        // The same code can concern the destination. A message that contains "destination" goes to
        // the banner, since marking the amount would point at the wrong input; other
        // invalid_amount messages go to the amount.
        if (error.Code() == kInvalidAmount && error.Message().find("destination") == std::string::npos) {
            toAmount();
            return;
        }
        ShowBanner(error.Message());
        return;
    default:
        ShowBanner(error.Message());
        return;
    }
}

// Keeps exactly one stage active. InResultStage looks at the withdrawal id instead, so callers
// change the id and the stage together.
void WithdrawFlow::ShowStage(bool form)
{
    SetClass(_stageForm, kActive, form);
    SetClass(_stageResult, kActive, !form);
}

// An empty message hides the banner; ClearBanner relies on this.
void WithdrawFlow::ShowBanner(const std::string& message)
{
    SetText(_bannerText, message);
    SetClass(_banner, kVisible, !message.empty());
}

// Locks every input as well as the button, so the form on screen stays equal to what was sent.
void WithdrawFlow::SetBusy(bool busy)
{
    _busy = busy;
    SetClass(_submit, kLoading, busy);
    if (_submit != nullptr) _submit->SetEnabled(!busy);
    _amount->SetInteractable(!busy);
    for (const auto& [name, field] : _fields)
        field->SetInteractable(!busy);
    if (busy)
        _spinner->Start();
    else
        _spinner->Stop();
    SetText(_submitLabel, std::string(busy ? kBusyLabel : kSubmitLabel));
}

void WithdrawFlow::RenderRequested(const Models::RequestedWithdrawal& requested,
                                   const Models::WithdrawalDestination* destination,
                                   const std::optional<std::string>& currency)
{
    // The reply's currency, else the one the request was made in (not whatever is chosen now).
    std::optional<std::string_view> code = CurrencyOf(requested.Currency);
    if (!code && currency) code = *currency;
    SetText(_resultAmount, WalletFormat::Amount(requested.Amount, code));
    SetText(_fee, WalletFormat::Amount(requested.Fee, code));
    SetText(_net, WalletFormat::Amount(requested.NetAmount, code));
    SetText(_id, "#" + std::to_string(requested.WithdrawalId));
    SetText(_destination, WalletFormat::DestinationLabel(destination));
    RenderStatus(requested.Status);
}

// Redraws the same labels from a fetched record. There is no remembered currency here, so a record
// without one is formatted without a code.
void WithdrawFlow::RenderView(const Models::WithdrawalView& view)
{
    const std::optional<std::string_view> code = CurrencyOf(view.Currency);
    SetText(_resultAmount, WalletFormat::Amount(view.Amount, code));
    SetText(_fee, WalletFormat::Amount(view.Fee, code));
    SetText(_net, WalletFormat::Amount(view.NetAmount, code));
    SetText(_id, "#" + std::to_string(view.WithdrawalId));
    SetText(_destination, WalletFormat::DestinationLabel(view.Destination.get()));
    RenderStatus(view.Status);
}

// Can be called repeatedly on the same elements, so each step first undoes what an earlier status
// may have left.
void WithdrawFlow::RenderStatus(WithdrawalStatus status)
{
    // 1.
    for (const std::string_view modifier : {"is-good", "is-bad", "is-dead"})
        SetClass(_status, modifier, false);
    const std::string modifier = WalletFormat::StatusModifier(status);
    if (modifier != kWaiting) SetClass(_status, modifier, true);
    // 2.
    WalletGlyphs::Apply(_statusIcon, WalletFormat::StatusGlyph(status));
    SetText(_statusLabel, WalletFormat::StatusLabel(status));
    SetText(_detail, WalletFormat::StatusDetail(status));
    // 3.
    const bool open = WalletService::IsOpen(status);
    SetClass(_refresh, kHidden, !open);
    // 4.
    StopPulse();
    if (open)
        _pulse = Shell::Pulse::Start(_statusIcon, kDim);
    else
        SetClass(_statusIcon, kDim, false);
}

// Harmless when nothing is running. The item is dropped after the pause, so IsPulsing turns false.
void WithdrawFlow::StopPulse()
{
    if (!_pulse) return;
    _pulse->Pause();
    _pulse.reset();
}

void WithdrawFlow::SetRefreshing(bool refreshing)
{
    SetClass(_refresh, kLoading, refreshing);
    if (refreshing)
        _refreshSpinner->Start();
    else
        _refreshSpinner->Stop();
}

// Fetches the record again for the id on screen. Failures leave the figures already shown
// untouched and at most raise a toast.
Platform::Task<> WithdrawFlow::RefreshAsync()
{
    // 1.
    if (_withdrawalId < 1) co_return;
    // 2.
    SetRefreshing(true);
    const int64_t id = _withdrawalId;
    const uint64_t session = _sessionGeneration;
    const uint64_t stage = _stageGeneration;
    std::weak_ptr<WithdrawFlow> weak = weak_from_this();
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    // A record of a stage the player has left (or of another account) is not shown.
    const auto current = [weak, session, stage] {
        auto self = weak.lock();
        return self && self->_sessionGeneration == session && self->_stageGeneration == stage ? self
                                                                                              : nullptr;
    };
    try {
        // 3.
        const Models::WithdrawalView view = co_await service->WithdrawalAsync(id);
        if (auto self = current()) {
            self->RenderView(view);
            // The amount has come back to the balance.
            if (view.Status == WithdrawalStatus::Rejected) co_await self->_owner.RefreshBalanceAsync();
        }
    } catch (const Net::ApiException& e) {
        // 4.
        if (e.ErrorCode() != Net::ApiErrorCode::Cancelled) {
            if (auto self = current())
                self->_owner.Toast(std::string(kCouldNotCheck), e.Message(), Shell::ToastKind::Info);
        }
    } catch (const Platform::OperationCanceledException&) {
    }
    // 5.
    if (auto self = current()) self->SetRefreshing(false);
}

// Ends the result stage. The destination fields keep their text, so another payout to the same
// place needs only an amount; ResetForSession is what empties them.
void WithdrawFlow::BackToForm()
{
    _withdrawalId = 0;
    // Makes a re-check still in flight drop its answer, which is also why the spinner has to be
    // stopped here.
    ++_stageGeneration;
    StopPulse();
    SetRefreshing(false);
    _amount->Clear();
    ClearBanner();
    RebuildQuick();
    ShowStage(true);
}

void WithdrawFlow::ResetForSession()
{
    // Both counters move before anything is cleared, so answers to the old account's requests no
    // longer match.
    ++_sessionGeneration;
    ++_stageGeneration;
    _withdrawalId = 0;
    StopPulse();
    // An abandoned submit returns without unlocking the form, so it must be done here.
    SetBusy(false);
    SetRefreshing(false);
    _amount->Clear();
    // Hidden with its stage is not enough: the next account must never see any of these.
    for (const auto& [name, field] : _fields)
        field->Clear();
    for (Label* label : {_statusLabel, _detail, _resultAmount, _fee, _net, _id, _destination})
        SetText(label, {});
    ClearBanner();
    BuildSubChoices();
    // Forgets the rail, so the next account starts from its own first one. Resetting the rail
    // currency alone would not force a rebuild when no currency is known; emptying the row does.
    _kind = DestinationKind::Unknown;
    _railsCurrency.reset();
    if (_kinds != nullptr) {
        _kindWiring.clear();
        _kinds->Clear();
    }
    RebuildKinds();
    RebuildQuick();
    ShowStage(true);
}

} // namespace Casino::Wallet
