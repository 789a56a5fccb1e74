#pragma once

#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Models/WithdrawalDestination.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Wallet/WithdrawRules.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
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
namespace Casino::Models {
struct RequestedWithdrawal;
struct WithdrawalView;
} // namespace Casino::Models
namespace Casino::Net {
class ApiException;
}

namespace Casino::Wallet {

class AmountInput;
class WalletController;

// The Withdraw panel: the form stage (an amount, typed or a quick share of the balance, a rail
// offered for the wallet's currency and that rail's destination form, checked here before
// anything is sent) and the result stage (the request's figures and live status, with a
// re-check). Limits, fees and the decision are the server's. UI thread; held by std::shared_ptr.
//
// Nothing outlives its context: an answer is shown only when no session change, currency
// change or new stage came since it was asked, and a session change empties every field.
class WithdrawFlow final : public std::enable_shared_from_this<WithdrawFlow>
{
public:
    static constexpr std::string_view kSubmitLabel = "Request payout";
    static constexpr std::string_view kBusyLabel = "Requesting";

    WithdrawFlow(WalletController& owner, Platform::Ui::Element& root);
    ~WithdrawFlow();
    WithdrawFlow(const WithdrawFlow&) = delete;
    WithdrawFlow& operator=(const WithdrawFlow&) = delete;

    void SetActive(bool active);
    // The tab shows this panel: rails and quick chips follow the wallet now.
    void Resume();
    void Suspend();
    // The player picked another currency: amount and banner go, rails follow it at once, and
    // quick chips once its balance arrives.
    void OnCurrencyChanged();
    // A balance was adopted (read, pushed or after a request).
    void OnBalance();
    // Another account: the form, the result and every answer in flight are forgotten.
    void ResetForSession();

    void Submit();
    [[nodiscard]] Platform::Task<> RefreshAsync();
    void BackToForm();
    void SelectKind(Models::DestinationKind kind);

    // --- state the tab's tests read
    [[nodiscard]] Models::DestinationKind Kind() const { return _kind; }
    [[nodiscard]] bool InResultStage() const { return _withdrawalId > 0; }
    [[nodiscard]] int64_t WithdrawalId() const { return _withdrawalId; }
    [[nodiscard]] bool IsPulsing() const { return _pulse.has_value(); }
    [[nodiscard]] AmountInput& Amount() const { return *_amount; }
    [[nodiscard]] App::FormField* Field(std::string_view name) const;

private:
    template <typename T = Platform::Ui::Element> T* Bind(std::string_view name) const;
    void Wire(Platform::Ui::Element* button, std::function<void()> onClick);

    void RebuildKinds();
    // Shows the rail's form; SelectKind (the player's pick) also clears the banner.
    void ApplyKind(Models::DestinationKind kind);
    void RebuildQuick();
    void BuildSubChoices();
    void BuildChoiceRow(Platform::Ui::Element* row, std::span<const std::string_view> labels,
                        std::function<void(std::size_t)> onPick, std::vector<Platform::Subscription>& wiring);
    static void MarkChoice(Platform::Ui::Element* row, std::size_t selected);
    [[nodiscard]] std::optional<std::string> RailCurrency() const;

    [[nodiscard]] Platform::Task<> SubmitAsync();
    [[nodiscard]] std::shared_ptr<const Models::WithdrawalDestination> BuildDestination();
    void HandleFailure(const Net::ApiException& error);
    void ShowStage(bool form);
    void ShowBanner(const std::string& message);
    void ClearBanner() { ShowBanner({}); }
    void SetBusy(bool busy);
    void RenderRequested(const Models::RequestedWithdrawal& requested,
                         const Models::WithdrawalDestination* destination,
                         const std::optional<std::string>& currency);
    void RenderView(const Models::WithdrawalView& view);
    void RenderStatus(Models::WithdrawalStatus status);
    void StopPulse();
    void SetRefreshing(bool refreshing);

    WalletController& _owner;
    Platform::Ui::Element& _root;
    Platform::Ui::Element* _panel = nullptr;
    Platform::Ui::Element* _stageForm = nullptr;
    Platform::Ui::Element* _stageResult = nullptr;
    std::unique_ptr<AmountInput> _amount;
    Platform::Ui::Element* _quick = nullptr;
    Platform::Ui::Element* _kinds = nullptr;
    std::map<std::string, std::unique_ptr<App::FormField>, std::less<>> _fields;
    Platform::Ui::Label* _pixPlaceholder = nullptr;
    Platform::Ui::Element* _achRow = nullptr;
    Platform::Ui::Element* _pixRow = nullptr;
    Platform::Ui::Element* _achWrap = nullptr;
    Platform::Ui::Element* _pixWrap = nullptr;
    Platform::Ui::Element* _banner = nullptr;
    Platform::Ui::Label* _bannerText = nullptr;
    Platform::Ui::Button* _submit = nullptr;
    Platform::Ui::Label* _submitLabel = nullptr;
    std::unique_ptr<App::Spinner> _spinner;
    Platform::Ui::Element* _status = nullptr;
    Platform::Ui::Element* _statusIcon = nullptr;
    Platform::Ui::Label* _statusLabel = nullptr;
    Platform::Ui::Label* _detail = nullptr;
    Platform::Ui::Label* _resultAmount = nullptr;
    Platform::Ui::Label* _fee = nullptr;
    Platform::Ui::Label* _net = nullptr;
    Platform::Ui::Label* _id = nullptr;
    Platform::Ui::Label* _destination = nullptr;
    Platform::Ui::Button* _refresh = nullptr;
    std::unique_ptr<App::Spinner> _refreshSpinner;
    Platform::Ui::Button* _done = nullptr;

    Models::DestinationKind _kind = Models::DestinationKind::Unknown;
    std::optional<std::string> _railsCurrency;
    // Payout limits per currency, learnt from the server's refusals: an amount outside them is
    // refused here, before another request.
    std::map<std::string, WithdrawRules::PayoutLimits, std::less<>> _limits;
    std::size_t _achType = 0;
    std::size_t _pixType = 0;
    int64_t _withdrawalId = 0;
    bool _busy = false;
    std::optional<Platform::Ui::ScheduledItem> _pulse;
    // Bumped by every session change, currency change and stage change; an answer asked under
    // an older number is dropped.
    uint64_t _sessionGeneration = 0;
    uint64_t _stageGeneration = 0;
    std::vector<Platform::Subscription> _wiring;
    std::vector<Platform::Subscription> _kindWiring;
    std::vector<Platform::Subscription> _quickWiring;
    std::vector<Platform::Subscription> _choiceWiring;
};

} // namespace Casino::Wallet
