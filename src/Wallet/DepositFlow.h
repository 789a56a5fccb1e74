#pragma once

#include "Models/DepositRecords.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Label;
} // namespace Platform::Ui
namespace Casino::App {
class FormField;
class Spinner;
} // namespace Casino::App
namespace Casino::Net {
class ApiException;
}

namespace Casino::Wallet {

class AmountInput;
class QrView;
class WalletController;

// The Deposit panel: the choose stage (a rail from the server's list, an amount typed or from
// a quick chip, create) and the pay stage (what to pay and where, the code, the live status with
// its countdown, a manual check and the transfer reference form). All REST work goes through
// the tab's WalletService. UI thread; always held by std::shared_ptr.
//
// Rails are asked for in the currency of the shown balance; until a balance (or a chip) names
// one, the panel waits in its loading state instead of offering rails of every currency.
class DepositFlow final : public std::enable_shared_from_this<DepositFlow>
{
public:
    // Multiples of the rail's minimum offered as quick amounts.
    static constexpr std::array<int, 5> QuickMultiples = {1, 2, 5, 10, 20};
    static constexpr int32_t kWatchIntervalSeconds = 6;
    static constexpr int64_t kTickMs = 1000;
    static constexpr std::size_t kMinReferenceLength = 6;

    DepositFlow(WalletController& owner, Platform::Ui::Element& root);
    ~DepositFlow();
    DepositFlow(const DepositFlow&) = delete;
    DepositFlow& operator=(const DepositFlow&) = delete;

    void SetActive(bool active);
    void Resume();
    void Suspend();
    void OnCurrencyChanged();
    // The shown balance's currency is now known (or changed): rails follow it.
    void OnViewCurrency();
    // The balance read failed before any currency was known.
    void OnBalanceUnavailable();
    // Another account: nothing of the old one stays, in either stage.
    void ResetForSession();
    [[nodiscard]] Models::PaymentMethodKind Kind() const;

    // --- state the tab's tests read
    [[nodiscard]] bool InPayStage() const { return _created.has_value(); }
    [[nodiscard]] const std::vector<Models::DepositMethod>& Methods() const { return _methods; }
    [[nodiscard]] const std::optional<Models::DepositMethod>& Rail() const { return _rail; }
    [[nodiscard]] bool IsWatching() const { return _watch.has_value(); }
    [[nodiscard]] AmountInput& Amount() const { return *_amount; }
    [[nodiscard]] const QrView& Qr() const { return *_qr; }

    // At least six ASCII letters or digits.
    [[nodiscard]] static bool IsPlainReference(std::string_view text);
    // Every character an ASCII letter or digit (an empty text too).
    [[nodiscard]] static bool HasOnlyLettersAndDigits(std::string_view text);

private:
    template <typename T = Platform::Ui::Element> T* Bind(std::string_view name) const;
    void Wire(Platform::Ui::Element* button, std::function<void()> onClick);

    // --- the choose stage (DepositFlow.cpp)
    void ShowStage(bool choose);
    [[nodiscard]] Platform::Task<> LoadMethodsAsync();
    void Adopt(std::vector<Models::DepositMethod> methods);
    void RebuildMethodRows();
    void SelectRail(const Models::DepositMethod* rail);
    void ApplyLimits(const Models::DepositMethod* rail);
    void MarkQuick(const Models::Money& amount);
    void SetSkeleton(bool visible);
    void SetEmpty(bool empty);
    void Submit();
    [[nodiscard]] Platform::Task<> SubmitAsync(Models::Money amount, Models::DepositMethod rail);
    void HandleFailure(const Net::ApiException& failure);
    void SetBusy(bool busy);
    void ShowBanner(const std::string& message);
    void ClearBanner() { ShowBanner({}); }
    void ForgetMethods();
    // The chip's currency, else the shown balance's; none before either is known.
    [[nodiscard]] std::optional<std::string> RailCurrency() const;

    // --- the pay stage (DepositPayStage.cpp)
    void RenderCreated(const Models::CreatedDeposit& created);
    void RenderView(const Models::DepositView& view);
    void RenderAddress(Models::PaymentMethodKind kind, const std::string& address);
    void RenderQr(Models::PaymentMethodKind kind, const std::string& payload, Models::DepositStatus status);
    void RenderStatus(Models::DepositStatus status, Platform::DateTime expiresAt);
    void RenderActions(Models::PaymentMethodKind kind, Models::DepositStatus status,
                       const std::string& payload);
    void RenderUtr(Models::PaymentMethodKind kind, Models::DepositStatus status, const std::string& filed);
    void StartTicker();
    void StopTicker();
    void UpdateCountdown();
    void StartWatch();
    void StopWatch();
    [[nodiscard]] Platform::Task<> RefreshStatusAsync();
    void OpenPaymentApp();
    void SubmitUtr();
    [[nodiscard]] Platform::Task<> SubmitUtrAsync(int64_t depositId, std::string reference);
    void SetUtrBusy(bool busy);
    void BackToChoose();
    void LeavePayStage();
    void SizeQr();
    [[nodiscard]] Models::DepositStatus StageStatus() const;

    WalletController& _owner;
    Platform::Ui::Element& _root;
    Platform::Ui::Element* _panel = nullptr;
    Platform::Ui::Element* _stageChoose = nullptr;
    Platform::Ui::Element* _stagePay = nullptr;
    Platform::Ui::Element* _skeleton = nullptr;
    Platform::Ui::Element* _methodList = nullptr;
    Platform::Ui::Element* _methodsEmpty = nullptr;
    Platform::Ui::Button* _methodsRetry = nullptr;
    std::unique_ptr<AmountInput> _amount;
    Platform::Ui::Label* _amountHint = nullptr;
    Platform::Ui::Element* _quick = nullptr;
    Platform::Ui::Element* _banner = nullptr;
    Platform::Ui::Label* _bannerText = nullptr;
    Platform::Ui::Button* _submit = nullptr;
    Platform::Ui::Label* _submitLabel = nullptr;
    std::unique_ptr<App::Spinner> _spinner;

    Platform::Ui::Element* _status = nullptr;
    Platform::Ui::Element* _statusIcon = nullptr;
    Platform::Ui::Label* _statusLabel = nullptr;
    Platform::Ui::Label* _countdown = nullptr;
    Platform::Ui::Label* _payAmount = nullptr;
    Platform::Ui::Label* _payInstruction = nullptr;
    Platform::Ui::Label* _payee = nullptr;
    Platform::Ui::Label* _detail = nullptr;
    Platform::Ui::Element* _qrFrame = nullptr;
    Platform::Ui::Element* _qrElement = nullptr;
    Platform::Ui::Element* _qrMissing = nullptr;
    Platform::Ui::Label* _qrMissingText = nullptr;
    std::unique_ptr<QrView> _qr;
    Platform::Ui::Element* _addressRow = nullptr;
    Platform::Ui::Label* _addressLabel = nullptr;
    Platform::Ui::Label* _address = nullptr;
    Platform::Ui::Label* _reference = nullptr;
    Platform::Ui::Button* _addressCopy = nullptr;
    Platform::Ui::Button* _referenceCopy = nullptr;
    Platform::Ui::Button* _openApp = nullptr;
    Platform::Ui::Button* _refresh = nullptr;
    Platform::Ui::Button* _done = nullptr;
    std::unique_ptr<App::Spinner> _refreshSpinner;
    Platform::Ui::Element* _utrBlock = nullptr;
    Platform::Ui::Element* _utrFiled = nullptr;
    Platform::Ui::Label* _utrFiledText = nullptr;
    Platform::Ui::Label* _utrHint = nullptr;
    Platform::Ui::Label* _utrLabel = nullptr;
    Platform::Ui::Button* _utrSubmit = nullptr;
    std::unique_ptr<App::Spinner> _utrSpinner;
    std::unique_ptr<App::FormField> _utr;
    bool _utrBusy = false;

    std::vector<Models::DepositMethod> _methods;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _methodButtons;
    std::optional<Models::DepositMethod> _rail;
    std::optional<Models::CreatedDeposit> _created;
    std::optional<Models::DepositView> _view;
    std::optional<Platform::CancellationTokenSource> _watch;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
    std::optional<Platform::Ui::ScheduledItem> _pulse;
    bool _methodsLoaded = false;
    std::optional<std::string> _methodsCurrency;
    // Rails may be asked without a currency (the balance could not name one).
    bool _anyCurrency = false;
    bool _busy = false;
    bool _active = false;
    Platform::DateTime _expiresAt;
    bool _open = false;
    // Every load and every shown deposit has its own number; a late answer of an older one is
    // dropped, and a credited deposit is announced once whichever path saw it first.
    uint64_t _loadGeneration = 0;
    uint64_t _stageGeneration = 0;
    std::optional<int64_t> _announcedCredit;
    std::vector<Platform::Subscription> _wiring;
    // The rows' and quick chips' taps, dropped with them at every rebuild.
    std::vector<Platform::Subscription> _rowWiring;
    std::vector<Platform::Subscription> _quickWiring;
    std::vector<std::pair<std::shared_ptr<Platform::Ui::Element>, Platform::Ui::CallbackId>> _callbacks;
};

} // namespace Casino::Wallet
