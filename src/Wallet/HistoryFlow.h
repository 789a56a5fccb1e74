#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Tree/Element.h"
#include "Wallet/HistoryRows.h"

#include <array>
#include <cstdint>
#include <functional>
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
class Spinner;
}

namespace Casino::Wallet {

class WalletController;

// The History panel: the player's deposits, payouts or whole statement, newest first, a page
// of 25 at a time with a "more" button for the next older page. One page load runs at a time;
// a page that lands for a list the player has since left (another tab, a reload, another
// account) is dropped and the list now wanted is loaded instead. UI thread; held by shared_ptr.
class HistoryFlow final : public std::enable_shared_from_this<HistoryFlow>
{
public:
    static constexpr int32_t kPageSize = 25;
    // One scheduler tick: long enough for the sheet to see the row arrive.
    static constexpr int64_t kEnteringMs = 1;

    HistoryFlow(WalletController& owner, Platform::Ui::Element& root);
    ~HistoryFlow();
    HistoryFlow(const HistoryFlow&) = delete;
    HistoryFlow& operator=(const HistoryFlow&) = delete;

    void SetActive(bool active);
    // Starts the current tab over from its newest page.
    void Reload();
    void Resume() { Reload(); }
    void Suspend() {}
    void OnCurrencyChanged();
    void SelectTab(HistoryTab tab);
    // Another account: no row, cursor or message of the old one stays.
    void ResetForSession();
    [[nodiscard]] Platform::Task<> LoadPageAsync(bool append);

    // --- state the tab's tests read
    [[nodiscard]] HistoryTab Tab() const { return _tab; }
    [[nodiscard]] bool IsLoading() const { return _loading; }
    [[nodiscard]] bool IsExhausted() const { return _exhausted[Index(_tab)]; }
    [[nodiscard]] const std::optional<int64_t>& Cursor(HistoryTab tab) const
    {
        return _cursors[Index(tab)].Before();
    }

private:
    // One fetched page, not yet shown.
    struct Page
    {
        std::vector<HistoryRow> Rows;
        std::optional<int64_t> Oldest;
    };
    // What a load was started for; a page is shown only while it still matches.
    struct Ticket
    {
        uint64_t Serial = 0;
        HistoryTab Tab = HistoryTab::Deposits;
        bool Append = false;
    };

    [[nodiscard]] static std::size_t Index(HistoryTab tab) { return static_cast<std::size_t>(tab); }
    template <typename T = Platform::Ui::Element> T* Bind(std::string_view name) const;
    [[nodiscard]] Platform::Task<Page> FetchAsync(HistoryTab tab, std::optional<int64_t> before);
    [[nodiscard]] bool Stale(const Ticket& ticket) const;
    void Append(const HistoryRow& row);
    void ClearList();
    void SetSkeleton(bool visible);
    void SetEmpty(bool visible, std::string_view title = {}, std::string_view body = {});
    void SetError(const std::string& message);
    void SetMoreHidden(bool hidden);
    void MarkTabs();
    void Finish(const Ticket& ticket);

    WalletController& _owner;
    Platform::Ui::Element& _root;
    Platform::Ui::Element* _panel = nullptr;
    std::array<Platform::Ui::Button*, 3> _tabs{};
    Platform::Ui::Element* _skeleton = nullptr;
    Platform::Ui::Element* _list = nullptr;
    Platform::Ui::Element* _empty = nullptr;
    Platform::Ui::Label* _emptyTitle = nullptr;
    Platform::Ui::Label* _emptyBody = nullptr;
    Platform::Ui::Element* _error = nullptr;
    Platform::Ui::Label* _errorBody = nullptr;
    Platform::Ui::Button* _retry = nullptr;
    Platform::Ui::Button* _more = nullptr;
    std::unique_ptr<App::Spinner> _moreSpinner;

    HistoryTab _tab = HistoryTab::Deposits;
    // Each list has its own cursor and end, so a page of one never moves another's.
    std::array<HistoryCursor, 3> _cursors{};
    std::array<bool, 3> _exhausted{};
    bool _loading = false;
    bool _loadedOnce = false;
    // Every reload and session change starts a new serial; the load in flight keeps its ticket.
    uint64_t _serial = 0;
    std::optional<Ticket> _inFlight;
    // A reload asked for while a page was in flight, started once it lands.
    bool _reloadPending = false;
    std::vector<Platform::Subscription> _wiring;
};

} // namespace Casino::Wallet
