/*
 * Shows one of three paged lists and guards it against late answers. A reload raises the serial,
 * clears the list and calls LoadPageAsync, which takes a ticket, awaits FetchAsync for rows, draws
 * them if serial and tab still match, and ends in Finish. _loading keeps loads from overlapping; a
 * reload asked for meanwhile sets _reloadPending, which Finish turns into the next load. After the
 * await, members are reached through a locked weak pointer, since the flow may be gone by then.
 */
#include "Wallet/HistoryFlow.h"

#include "App/Auth/Spinner.h"
#include "Models/DepositRecords.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalRecords.h"
#include "Net/ApiException.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Wallet/ClassToggle.h"
#include "Wallet/WalletController.h"
#include "Wallet/WalletFormat.h"
#include "Wallet/WalletGlyphs.h"
#include "Wallet/WalletService.h"

#include <algorithm>
#include <utility>

namespace Casino::Wallet {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kActive = "is-active";
constexpr std::string_view kVisible = "is-visible";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kEntering = "is-entering";
// The constructor reads kTabs and kTabNames with the same index, so both must keep the same order:
// entry 1 is Withdrawals and binds "ht-withdrawals".
constexpr std::array<HistoryTab, 3> kTabs = {HistoryTab::Deposits, HistoryTab::Withdrawals,
                                             HistoryTab::Statement};
constexpr std::array<std::string_view, 3> kTabNames = {"ht-deposits", "ht-withdrawals", "ht-statement"};

std::shared_ptr<Element> Box(std::string_view classes)
{
    auto box = std::make_shared<Element>();
    box->AddClass(classes);
    return box;
}

std::shared_ptr<Label> Text(std::string_view classes, std::string text)
{
    auto label = std::make_shared<Label>();
    label->AddClass(classes);
    label->SetText(std::move(text));
    return label;
}

} // namespace

HistoryFlow::HistoryFlow(WalletController& owner, Element& root) : _owner(owner), _root(root)
{
    _panel = Bind("panel-history");
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        _tabs[i] = Bind<Button>(kTabNames[i]);
    _skeleton = Bind("history-skeleton");
    _list = Bind("history-list");
    _empty = Bind("history-empty");
    _emptyTitle = Bind<Label>("history-empty-title");
    _emptyBody = Bind<Label>("history-empty-body");
    _error = Bind("history-error");
    _errorBody = Bind<Label>("history-error-body");
    _retry = Bind<Button>("history-retry");
    _more = Bind<Button>("history-more");
    _moreSpinner = std::make_unique<App::Spinner>(Bind("history-more-spinner"));

    // The handlers reach the panel through the tab, which owns it for as long as its elements live.
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (_tabs[i] != nullptr)
            _wiring.push_back(_tabs[i]->Clicked.Subscribe([this, tab = kTabs[i]] { SelectTab(tab); }));
    }
    if (_retry != nullptr) _wiring.push_back(_retry->Clicked.Subscribe([this] { Reload(); }));
    if (_more != nullptr)
        _wiring.push_back(
            _more->Clicked.Subscribe([this] { LoadPageAsync(true).Forget("[wallet] history page"); }));
    MarkTabs();
}

// Defaulted here because the header only forward-declares App::Spinner, and unique_ptr needs the
// full type to delete it.
HistoryFlow::~HistoryFlow() = default;

template <typename T> T* HistoryFlow::Bind(std::string_view name) const
{
    return _root.Q<T>(name);
}

// Loads nothing itself. The class doubles as the record that the panel is open: OnCurrencyChanged
// reads it back before reloading.
void HistoryFlow::SetActive(bool active)
{
    SetClass(_panel, kActive, active);
}

void HistoryFlow::Reload()
{
    // The first page of this very list is already on its way and nothing has landed since.
    if (_loading && _inFlight && !_inFlight->Append && _inFlight->Serial == _serial && _inFlight->Tab == _tab)
        return;
    // Makes any page in flight stale, so its rows cannot land in the list cleared below: a ticket
    // of serial 4 no longer matches 5.
    ++_serial;
    _cursors[Index(_tab)].Reset();
    _exhausted[Index(_tab)] = false;
    ClearList();
    // The request is parked for Finish, which loads whatever tab is current by then. Several
    // reloads during one load end in a single fetch.
    if (_loading) {
        _reloadPending = true;
        return;
    }
    LoadPageAsync(false).Forget("[wallet] history page");
}

void HistoryFlow::OnCurrencyChanged()
{
    // A page asked in the old currency is never shown, even one of this same list.
    ++_serial;
    // With the serial already moved, Reload cannot take its early return for a page asked in the
    // old currency. Clearing _loadedOnce lets a click on the current tab load again.
    _loadedOnce = false;
    if (_panel != nullptr && _panel->HasClass(kActive)) Reload();
}

void HistoryFlow::SelectTab(HistoryTab tab)
{
    if (tab == _tab && _loadedOnce) return;
    _tab = tab;
    MarkTabs();
    Reload();
}

// Returns to the starting state without fetching; a later Reload or SelectTab does that. _loading
// is not cleared here: a page still in flight is now stale, and Finish clears the flag when it
// lands.
void HistoryFlow::ResetForSession()
{
    ++_serial;
    _reloadPending = false;
    _loadedOnce = false;
    for (auto& cursor : _cursors)
        cursor.Reset();
    _exhausted = {};
    ClearList();
    SetSkeleton(false);
    SetEmpty(false);
    SetError({});
    if (_emptyTitle != nullptr) _emptyTitle->SetText({});
    if (_emptyBody != nullptr) _emptyBody->SetText({});
    SetClass(_more, kLoading, false);
    _moreSpinner->Stop();
    _tab = HistoryTab::Deposits;
    MarkTabs();
}

bool HistoryFlow::Stale(const Ticket& ticket) const
{
    return ticket.Serial != _serial || ticket.Tab != _tab;
}

// The page fetched follows the cursor whatever append says, so a first page needs the cursor reset
// that Reload does beforehand. append picks the loading visuals and the end check. A call made
// while a load runs is dropped, not queued.
Platform::Task<> HistoryFlow::LoadPageAsync(bool append)
{
    // 1.
    if (_loading) co_return;
    const std::size_t index = Index(_tab);
    if (append && _exhausted[index]) co_return;
    // 2.
    _loading = true;
    _loadedOnce = true;
    SetSkeleton(!append);
    SetEmpty(false);
    SetError({});
    if (append) {
        SetClass(_more, kLoading, true);
        _moreSpinner->Start();
    }
    const Ticket ticket{_serial, _tab, append};
    _inFlight = ticket;
    // Needs a shared_ptr owner: without one this pointer is empty, the locks below fail and
    // _loading stays set.
    std::weak_ptr<HistoryFlow> weak = weak_from_this();
    try {
        // 3.
        Page page = co_await FetchAsync(ticket.Tab, _cursors[index].Before());
        auto self = weak.lock();
        if (!self) co_return;
        // A page of a list the player has left is never shown, and never moves its cursor.
        if (!self->Stale(ticket)) {
            for (const HistoryRow& row : page.Rows)
                self->Append(row);
            self->_cursors[index].Merge(page.Oldest);
            // 4.
            self->SetSkeleton(false);
            // A short page marks the end. A list of exactly 50 rows takes three requests,
            // returning 25, 25 and 0, and the last one hides the button.
            if (page.Rows.size() < static_cast<std::size_t>(kPageSize)) self->_exhausted[index] = true;
            self->SetMoreHidden(self->_exhausted[index]);
            // Tests the list, not this page, so an empty page after 50 rows does not bring up the
            // empty block.
            if (self->_list == nullptr || self->_list->ChildCount() == 0)
                self->SetEmpty(true, EmptyTitle(ticket.Tab), EmptyBody(ticket.Tab));
        }
        self->Finish(ticket);
    } catch (const Net::ApiException& e) {
        auto self = weak.lock();
        if (!self) co_return;
        // 5.
        if (e.ErrorCode() != Net::ApiErrorCode::Cancelled && !self->Stale(ticket)) {
            self->SetSkeleton(false);
            self->SetError(e.Message());
        }
        // 6. A cancellation leaves the blocks as they are.
        self->Finish(ticket);
    } catch (const Platform::OperationCanceledException&) {
        if (auto self = weak.lock()) self->Finish(ticket);
    }
}

// 7.
void HistoryFlow::Finish(const Ticket& ticket)
{
    // Must come before the parked reload below, since LoadPageAsync returns at once while _loading
    // is set. Stale loads pass through here too, or the flag would block later pages.
    _loading = false;
    _inFlight.reset();
    if (ticket.Append) {
        SetClass(_more, kLoading, false);
        _moreSpinner->Stop();
    }
    if (!_reloadPending) return;
    _reloadPending = false;
    LoadPageAsync(false).Forget("[wallet] history page");
}

Platform::Task<HistoryFlow::Page> HistoryFlow::FetchAsync(HistoryTab tab, std::optional<int64_t> before)
{
    // Keeps the service alive across the await. From there on this method uses just locals and
    // parameters, so the flow itself may be gone.
    std::shared_ptr<WalletService> service = _owner.Service().shared_from_this();
    Page page;
    switch (tab) {
    case HistoryTab::Withdrawals: {
        const auto list = co_await service->WithdrawalHistoryAsync(kPageSize, before);
        for (const auto& withdrawal : list)
            page.Rows.push_back(HistoryRow::Of(withdrawal));
        break;
    }
    case HistoryTab::Statement: {
        const Models::Statement statement = co_await service->StatementAsync(kPageSize, before);
        for (const auto& entry : statement.Entries)
            page.Rows.push_back(HistoryRow::Of(entry, statement.Currency));
        page.Oldest = statement.OldestId();
        co_return page;
    }
    case HistoryTab::Deposits:
    default: {
        const auto list = co_await service->DepositHistoryAsync(kPageSize, before);
        for (const auto& deposit : list)
            page.Rows.push_back(HistoryRow::Of(deposit));
        break;
    }
    }
    // Takes the lowest id instead of trusting row order: ids 90, 84, 87 give 84. With no rows
    // Oldest stays empty.
    for (const HistoryRow& row : page.Rows)
        page.Oldest = page.Oldest ? std::min(*page.Oldest, row.Id) : row.Id;
    co_return page;
}

void HistoryFlow::Append(const HistoryRow& row)
{
    if (_list == nullptr) return;
    auto item = Box("wallet__row");
    if (!row.StateClass.empty()) item->AddClass(row.StateClass);
    item->AddClass(kEntering);
    auto icon = Box("wallet__row-icon");
    item->Add(icon);
    auto text = Box("wallet__row-text");
    text->Add(Text("wallet__row-title", row.Title));
    text->Add(Text("wallet__row-sub", row.Subtitle));
    item->Add(text);
    auto right = Box("wallet__row-right");
    auto amount = Text("wallet__row-amount", row.Amount);
    amount->AddClass("t-num");
    if (!row.AmountClass.empty()) amount->AddClass(row.AmountClass);
    right->Add(amount);
    right->Add(Text("wallet__row-when", WalletFormat::When(row.When)));
    item->Add(right);
    _list->Add(item);
    WalletGlyphs::Apply(icon.get(), row.Glyph);
    // The list may be cleared before the timer fires; the weak pointer neither keeps the row alive
    // nor touches a dead one.
    std::weak_ptr<Element> weak = item;
    item->Schedule()
        .Execute([weak] {
            if (auto arrived = weak.lock()) arrived->RemoveClass(kEntering);
        })
        .StartingIn(kEnteringMs);
}

void HistoryFlow::ClearList()
{
    if (_list != nullptr) _list->Clear();
}

void HistoryFlow::SetSkeleton(bool visible)
{
    SetClass(_skeleton, kVisible, visible);
}

// An empty title or body leaves the earlier text standing, and hiding does not touch the texts, so
// ResetForSession blanks them itself.
void HistoryFlow::SetEmpty(bool visible, std::string_view title, std::string_view body)
{
    SetClass(_empty, kVisible, visible);
    if (!visible) return;
    if (!title.empty() && _emptyTitle != nullptr) _emptyTitle->SetText(std::string(title));
    if (!body.empty() && _emptyBody != nullptr) _emptyBody->SetText(std::string(body));
}

// An empty message hides the block and leaves the more button alone. A real one hides the button,
// leaving Retry, which starts from the newest page; a later page that lands settles the button
// again.
void HistoryFlow::SetError(const std::string& message)
{
    SetClass(_error, kVisible, !message.empty());
    if (message.empty()) return;
    if (_errorBody != nullptr) _errorBody->SetText(message);
    SetMoreHidden(true);
}

void HistoryFlow::SetMoreHidden(bool hidden)
{
    SetClass(_more, kHidden, hidden);
}

void HistoryFlow::MarkTabs()
{
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        SetClass(_tabs[i], kSelected, kTabs[i] == _tab);
}

} // namespace Casino::Wallet
