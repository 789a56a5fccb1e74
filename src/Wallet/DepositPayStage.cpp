// The pay stage of the Deposit panel: what to pay and where, the code, the live status, the
// manual check and the transfer reference form.
#include "Wallet/DepositFlow.h"

#include "App/Auth/FormField.h"
#include "App/Auth/Keyboards.h"
#include "App/Auth/Spinner.h"
#include "Feel/Haptics/Haptics.h"
#include "Net/ApiException.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "ShellKit/Pulse.h"
#include "Wallet/AmountInput.h"
#include "Wallet/ClassToggle.h"
#include "Wallet/PaymentIntent.h"
#include "Wallet/QrView.h"
#include "Wallet/WalletController.h"
#include "Wallet/WalletFormat.h"
#include "Wallet/WalletGlyphs.h"
#include "Wallet/WalletService.h"

#include <cctype>
#include <utility>

namespace Casino::Wallet {

namespace {

using Models::DepositStatus;
using Models::PaymentMethodKind;
using Platform::Ui::Element;

constexpr std::string_view kVisible = "is-visible";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kDim = "is-dim";
// Compared in RenderStatus but not put on an element: waiting is the look without a modifier.
constexpr std::string_view kWaiting = "is-waiting";

void SetText(Platform::Ui::Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

// The text starts with a space because it is appended to the pay instruction. An absent, zero or
// negative count adds nothing, 1 gives the singular, and 3 gives "after 3 network confirmations".
std::string Confirmations(const std::optional<int32_t>& count)
{
    if (!count || *count <= 0) return {};
    if (*count == 1) return " It is credited after 1 network confirmation.";
    return " It is credited after " + std::to_string(*count) + " network confirmations.";
}

} // namespace

bool DepositFlow::IsPlainReference(std::string_view text)
{
    return text.size() >= kMinReferenceLength && HasOnlyLettersAndDigits(text);
}

bool DepositFlow::HasOnlyLettersAndDigits(std::string_view text)
{
    for (const char c : text) {
        // The cast is required: passing a negative char to isalnum is undefined behaviour. Bytes
        // from 0x80 are refused first, since the locale could otherwise count some of them as
        // letters.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || std::isalnum(u) == 0) return false;
    }
    return true;
}

// A view is newer than the creation answer, so it wins once there is one. With neither, the status
// is Unknown.
DepositStatus DepositFlow::StageStatus() const
{
    if (_view) return _view->Status;
    return _created ? _created->Status : DepositStatus::Unknown;
}

void DepositFlow::SizeQr()
{
    if (_qrFrame == nullptr || _qrElement == nullptr) return;
    const auto& style = _qrFrame->Resolved();
    // A frame 240 wide with 16 of padding on each side gives a height of 208, which matches the
    // inner width and keeps the code's area square. Before layout the width may be zero, and then
    // the former height stays until the next geometry change.
    const float side = _qrFrame->Layout().Width - style.PaddingLeft() - style.PaddingRight();
    if (side > 0) _qrElement->Style().SetHeight(Platform::Ui::Length::Px(side));
}

// Paints the first state from the creation answer. The payee and the pay instruction are written
// here and not in RenderView, so this has to run before any view arrives. No reference can have
// been filed yet, hence the empty last argument.
void DepositFlow::RenderCreated(const Models::CreatedDeposit& created)
{
    SetText(_payAmount, WalletFormat::Amount(created.Amount, created.Currency));
    SetText(_payInstruction,
            WalletFormat::PayInstruction(created.Kind) + Confirmations(created.Confirmations));
    SetText(_reference, created.Reference);
    SetText(_payee, created.PayeeName.empty() ? std::string() : "Paying " + created.PayeeName);
    SetClass(_payee, kHidden, created.PayeeName.empty());
    RenderAddress(created.Kind, created.Address);
    RenderQr(created.Kind, created.QrPayload, created.Status);
    RenderStatus(created.Status, created.ExpiresAt);
    RenderActions(created.Kind, created.Status, created.QrPayload);
    RenderUtr(created.Kind, created.Status, {});
}

// The watch, the manual check and a filed reference all deliver their answers through this method,
// so it may run many times for one deposit.
void DepositFlow::RenderView(const Models::DepositView& view)
{
    // 1.
    _view = view;
    // 2.
    SetText(_payAmount, WalletFormat::Amount(view.Amount, view.Currency));
    SetText(_reference, view.Reference);
    // 3.
    RenderAddress(view.Kind, view.Address);
    RenderQr(view.Kind, view.QrPayload, view.Status);
    RenderStatus(view.Status, view.ExpiresAt);
    RenderActions(view.Kind, view.Status, view.QrPayload);
    // A claimed reference takes precedence over the other one. If both are empty, the form may
    // still be offered.
    RenderUtr(view.Kind, view.Status, !view.ClaimedUtr.empty() ? view.ClaimedUtr : view.UtrReference);
    // 4. The watch and a manual check may both see the credit: it is announced once.
    if (view.Status == DepositStatus::Credited && _announcedCredit != view.DepositId) {
        // Remembers the id, so a second credited view of deposit 41 stays silent while deposit 42
        // is still announced.
        _announcedCredit = view.DepositId;
        Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Medium, 1);
        _owner.Toast("Deposit added",
                     WalletFormat::Amount(view.Amount, view.Currency) + " is in your balance.",
                     Shell::ToastKind::Win);
    }
}

void DepositFlow::RenderAddress(PaymentMethodKind kind, const std::string& address)
{
    SetClass(_addressRow, kHidden, address.empty());
    if (address.empty()) return;
    SetText(_addressLabel, WalletFormat::AddressLabel(kind));
    SetText(_address, address);
}

void DepositFlow::RenderQr(PaymentMethodKind kind, const std::string& payload, DepositStatus status)
{
    // A closed deposit keeps its payload on the record, but a code still on screen would invite
    // a second payment that nothing credits: only an open deposit shows what to pay.
    const bool open = WalletService::IsOpen(status);
    // Show is reached only for an open deposit with a payload, and its false result is treated
    // like having no code. The frame and the explanation below are therefore never visible
    // together.
    const bool shown = open && !payload.empty() && _qr->Show(payload);
    if (!shown) _qr->Clear();
    SetClass(_qrFrame, kHidden, !shown);
    SetClass(_qrMissing, kVisible, !shown);
    // Follows the open state and not the code: a bank transfer without a code still needs its
    // instruction.
    SetClass(_payInstruction, kHidden, !open);
    if (shown) return;
    // The order matters: the credited text has to come before the general one for closed deposits.
    // The last two cases concern open deposits that have no code to show.
    if (status == DepositStatus::Credited)
        SetText(_qrMissingText, "This deposit is in your balance, so its payment code has been withdrawn.");
    else if (!open)
        SetText(_qrMissingText,
                "This deposit can no longer be paid, so its payment code has been withdrawn.");
    else if (kind == PaymentMethodKind::Bank)
        SetText(_qrMissingText, "This method has no scannable code \u2014 use the account details below.");
    else
        SetText(_qrMissingText, "No payment code was issued for this deposit. Use the details below.");
}

void DepositFlow::RenderStatus(DepositStatus status, Platform::DateTime expiresAt)
{
    // 1.
    for (const std::string_view modifier : {"is-good", "is-bad", "is-dead"})
        SetClass(_status, modifier, false);
    // All three modifiers were removed first because one deposit passes through several states,
    // and the look of the former one would otherwise remain beside the new.
    const std::string modifier = WalletFormat::StatusModifier(status);
    if (modifier != kWaiting) SetClass(_status, modifier, true);
    // 2.
    WalletGlyphs::Apply(_statusIcon, WalletFormat::StatusGlyph(status));
    SetText(_statusLabel, WalletFormat::StatusLabel(status));
    SetText(_detail, WalletFormat::StatusDetail(status));
    // 3.
    _expiresAt = expiresAt;
    _open = WalletService::IsOpen(status);
    // Reads _expiresAt and _open, so both must be set before this call.
    UpdateCountdown();
    // 4.
    if (_pulse) {
        // RenderStatus runs for each view, so the previous pulse is ended before another starts on
        // the same icon.
        _pulse->Pause();
        _pulse.reset();
    }
    // A pulse may be stopped in its dim phase, so a closed deposit also has the dim class removed.
    if (_open)
        _pulse = Shell::Pulse::Start(_statusIcon, kDim);
    else
        SetClass(_statusIcon, kDim, false);
}

// Stops the previous ticker so that two never run side by side. The scheduled call holds the panel
// weakly and does nothing once it is gone. It also runs with no open deposit, when the countdown
// is simply empty.
void DepositFlow::StartTicker()
{
    StopTicker();
    if (_countdown == nullptr) return;
    std::weak_ptr<DepositFlow> weak = weak_from_this();
    _ticker = _countdown->Schedule()
                  .Execute([weak] {
                      if (auto self = weak.lock()) self->UpdateCountdown();
                  })
                  .Every(kTickMs);
}

void DepositFlow::StopTicker()
{
    if (!_ticker) return;
    _ticker->Pause();
    _ticker.reset();
}

void DepositFlow::UpdateCountdown()
{
    // The text is derived anew from the expiry time on each call, so ticks missed while suspended
    // cause no drift. Running out changes just the label; whether the deposit is open is decided
    // by its status.
    const std::string text = _open ? WalletFormat::Countdown(_expiresAt) : std::string();
    SetText(_countdown, text);
    SetClass(_countdown, kHidden, text.empty());
}

void DepositFlow::RenderActions(PaymentMethodKind kind, DepositStatus status, const std::string& payload)
{
    const bool open = WalletService::IsOpen(status);
    // The app button needs all three: an open deposit, the UPI method and a payload that is a UPI
    // link.
    SetClass(_openApp, kHidden,
             !(open && kind == PaymentMethodKind::Upi && PaymentIntent::IsUpiLink(payload)));
    SetClass(_refresh, kHidden, !open);
}

void DepositFlow::RenderUtr(PaymentMethodKind kind, DepositStatus status, const std::string& filed)
{
    // The form and the filed notice exclude each other. A filed reference shows the notice even
    // after the deposit closes; a closed deposit without one shows neither.
    const bool form = filed.empty() && WalletService::IsOpen(status);
    SetClass(_utrBlock, kVisible, form);
    SetClass(_utrFiled, kVisible, !filed.empty());
    if (!filed.empty()) SetText(_utrFiledText, "Reference " + filed + " is with our team");
    if (!form) return;
    SetText(_utrHint,
            kind == PaymentMethodKind::Crypto
                ? "The transaction hash from your wallet. It does not credit anything by itself \u2014 it "
                  "lets our team find your transfer."
                : "The UTR or reference your banking app showed after the transfer. It does not credit "
                  "anything by itself \u2014 it lets our team find your payment.");
}

void DepositFlow::StartWatch()
{
    StopWatch();
    // Resume calls this whenever a deposit exists, so a closed one is filtered out here.
    if (!_created || !WalletService::IsOpen(StageStatus())) return;
    _watch.emplace();
    std::weak_ptr<DepositFlow> weak = weak_from_this();
    const uint64_t stage = _stageGeneration;
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    service
        ->WatchDepositAsync(
            _created->DepositId,
            [weak, stage](const Models::DepositView& view) {
                // Cancelling may come too late for a view already on its way. The stage number
                // noted at the start keeps such a view from painting over another deposit.
                auto self = weak.lock();
                if (self && self->_stageGeneration == stage) self->RenderView(view);
            },
            kWatchIntervalSeconds, _watch->Token())
        .Forget("[wallet] deposit watch");
}

void DepositFlow::StopWatch()
{
    if (!_watch) return;
    _watch->Cancel();
    _watch.reset();
}

Platform::Task<> DepositFlow::RefreshStatusAsync()
{
    // 1.
    if (!_created) co_return;
    // 2.
    SetClass(_refresh, kLoading, true);
    _refreshSpinner->Start();
    std::weak_ptr<DepositFlow> weak = weak_from_this();
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    const uint64_t stage = _stageGeneration;
    // Copied before the wait, because leaving the stage resets _created.
    const int64_t id = _created->DepositId;
    std::optional<Models::DepositView> view;
    // Outcomes are collected here and handled after the try block, so success, failure and
    // cancellation share the same clean-up. A cancelled request leaves both values empty and ends
    // silently.
    std::optional<std::string> failure;
    // 3.
    try {
        view = co_await service->DepositAsync(id);
    } catch (const Net::ApiException& e) {
        if (e.ErrorCode() != Net::ApiErrorCode::Cancelled) failure = e.Message();
    } catch (const Platform::OperationCanceledException&) {
    }
    auto self = weak.lock();
    if (!self) co_return;
    // 6.
    SetClass(self->_refresh, kLoading, false);
    // Done before the stage comparison: the button is shared by successive deposits and would
    // otherwise keep its spinner for the next one.
    self->_refreshSpinner->Stop();
    // A check of a deposit the player has since left is not shown.
    if (self->_stageGeneration != stage) co_return;
    // 5.
    if (failure) {
        self->_owner.Toast("Could not check", *failure, Shell::ToastKind::Info);
        co_return;
    }
    if (!view) co_return;
    // 4.
    self->RenderView(*view);
    if (view->Status == DepositStatus::Credited) {
        // Holds the controller strongly, so it outlives the balance request even if the tab is
        // closed meanwhile.
        std::shared_ptr<WalletController> owner = self->_owner.shared_from_this();
        co_await owner->RefreshBalanceAsync();
    } else if (!WalletService::IsOpen(view->Status)) {
        self->StopWatch();
    }
}

// Uses the latest view's payload unless it is empty, then the one from the creation answer. With
// neither, the tap has no effect.
void DepositFlow::OpenPaymentApp()
{
    // 1.
    const std::string payload = _view && !_view->QrPayload.empty() ? _view->QrPayload
                                : _created                         ? _created->QrPayload
                                                                   : std::string();
    if (payload.empty()) return;
    // 2.
    Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
    // 3.
    if (PaymentIntent::Open(payload)) return;
    Client::Feel::Haptics::PlayError();
    _owner.Toast("No UPI app on this phone",
                 "Scan the code above with your banking app, or open it on another device.",
                 Shell::ToastKind::Info);
}

void DepositFlow::SubmitUtr()
{
    if (_utrBusy || !_utr) return;
    // 1.
    if (!_created) return;
    // 2.
    const std::string typed = _utr->Input().Value();
    const std::string stripped = App::Keyboards::StripWhitespace(typed);
    if (stripped != typed) {
        // Typing "4021 5567 8890" puts "402155678890" into the field. The value is set without
        // raising a change, so the placeholder has to be brought in line by hand.
        _utr->Input().SetValueWithoutNotify(stripped);
        _utr->SyncPlaceholder();
    }
    // 3.
    if (stripped.empty()) {
        _utr->SetError("Enter the reference from your payment.");
        _utr->Focus();
        return;
    }
    // 4. A short reference of plain letters and digits is told its length, not a symbol it
    // does not have.
    if (!IsPlainReference(stripped)) {
        // "AB12" is told the minimum length, while "AB-1234" and the short "A-1" are told that
        // symbols are not accepted.
        _utr->SetError(HasOnlyLettersAndDigits(stripped)
                           ? "A reference is at least " + std::to_string(kMinReferenceLength) +
                                 " letters or digits."
                           : std::string("Letters and digits only \u2014 no symbols."));
        _utr->Focus();
        return;
    }
    // 5.
    SetUtrBusy(true);
    SubmitUtrAsync(_created->DepositId, stripped).Forget("[wallet] reference claim");
}

// Follows the same pattern as RefreshStatusAsync: collect the outcome, unlock the form, then drop
// the answer if the player has left that deposit.
Platform::Task<> DepositFlow::SubmitUtrAsync(int64_t depositId, std::string reference)
{
    std::weak_ptr<DepositFlow> weak = weak_from_this();
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    const uint64_t stage = _stageGeneration;
    std::optional<Models::DepositView> view;
    std::optional<std::string> failure;
    try {
        view = co_await service->ClaimUtrAsync(depositId, std::move(reference));
    } catch (const Net::ApiException& e) {
        if (e.ErrorCode() != Net::ApiErrorCode::Cancelled) failure = e.Message();
    } catch (const Platform::OperationCanceledException&) {
    }
    auto self = weak.lock();
    if (!self) co_return;
    // 8.
    self->SetUtrBusy(false);
    if (self->_stageGeneration != stage) co_return;
    // 7.
    if (failure) {
        // _utr needs no test here because SubmitUtr returns early without it. The typed reference
        // stays in the field after a failure, ready to be corrected or sent again.
        self->_utr->SetError(*failure);
        co_return;
    }
    if (!view) co_return;
    // 6.
    Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
    self->_utr->Clear();
    // Stores the filed reference as part of the view, which replaces the form with the notice.
    self->RenderView(*view);
    // A reference that credited the deposit at once has just announced the credit: "nothing is
    // credited until they do" beside it would contradict it.
    if (view->Status == DepositStatus::Credited) co_return;
    self->_owner.Toast("Reference received",
                       "Our team will match it to your payment. Nothing is credited until they do.",
                       Shell::ToastKind::Pending);
}

// The flag is what SubmitUtr tests, since the field's own submit can arrive without the button.
void DepositFlow::SetUtrBusy(bool busy)
{
    _utrBusy = busy;
    SetClass(_utrSubmit, kLoading, busy);
    if (_utrSubmit != nullptr) _utrSubmit->SetEnabled(!busy);
    if (_utr) _utr->SetInteractable(!busy);
    if (busy)
        _utrSpinner->Start();
    else
        _utrSpinner->Stop();
    SetText(_utrLabel, busy ? "Sending" : "I have paid");
}

// Everything of the shown deposit goes; answers still on their way for it are dropped.
void DepositFlow::LeavePayStage()
{
    StopWatch();
    // A create, check, claim or watch started earlier noted the old number and will find it
    // changed.
    ++_stageGeneration;
    _created.reset();
    _view.reset();
    _qr->Clear();
    if (_utr) {
        _utr->Clear();
        _utr->ClearError();
    }
    SetClass(_utrBlock, kVisible, false);
    SetClass(_utrFiled, kVisible, false);
    if (_pulse) {
        _pulse->Pause();
        _pulse.reset();
    }
    // Cleared before UpdateCountdown, which then empties and hides the label. The stage itself is
    // not switched here; that is left to the callers.
    _open = false;
    UpdateCountdown();
}

void DepositFlow::BackToChoose()
{
    LeavePayStage();
    _amount->Clear();
    ClearBanner();
    ShowStage(true);
    // Forces a new request even if a list is loaded. This also makes up for a currency change
    // during the pay stage, when OnCurrencyChanged starts no load. _created is already reset by
    // then.
    _methodsLoaded = false;
    LoadMethodsAsync().Forget("[wallet] deposit methods");
}

} // namespace Casino::Wallet
