/*
 * Draws the bet history held by an IBetsData and keeps it in step with the session. Attaching,
 * showing, a session change or a button press leads to BeginLoad; its answer rebuilds the chips
 * and the list, while LoadMore and a chip press rebuild the list alone. Both reads share the _busy
 * flag, so one runs at a time, and each carries the ticket it was asked under, so an answer for an
 * earlier account is dropped. BuildList fills in day headers and rows, then hands the entering
 * rows to Stagger and refreshes the totals and paging controls.
 */
#include "Bets/BetsController.h"

#include "App/AppRoot.h"
#include "Bets/BetsFormat.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Events/Events.h"
#include "Shell/GuestGate.h"
#include "Shell/Lobby/GameArt.h"
#include "Shell/ShellController.h"
#include "ShellKit/Durations.h"
#include "ShellKit/Icons.h"
#include "ShellKit/Money.h"
#include "ShellKit/ShellTab.h"

#include <map>
#include <string>
#include <utility>

namespace Casino::Bets {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kScreenClass = "shell__screen";
constexpr std::string_view kHiddenClass = "is-hidden";
constexpr std::string_view kVisibleClass = "is-visible";
constexpr std::string_view kSelectedClass = "is-selected";
constexpr std::string_view kEnteringClass = "is-entering";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kLastClass = "is-last";
constexpr int kDepthQuietPasses = 3;
// With 0 or 1 filter there is nothing to choose between, so the rail stays hidden; 2 show it.
constexpr std::size_t kMinFiltersForRail = 2;
// Row k starts k quarters of the row time after the first.
constexpr int64_t kStaggerParts = 4;

// Accepts null so that callers can pass an element the layout does not have without checking
// first.
void SetClass(Element* element, std::string_view name, bool on)
{
    if (element != nullptr) element->EnableClass(name, on);
}

void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

// ignorePointer takes the box out of picking, so a press over a row's inner boxes can reach the
// row button that toggles the detail.
std::shared_ptr<Element> Box(std::initializer_list<std::string_view> classes, bool ignorePointer = false)
{
    auto element = std::make_shared<Element>();
    for (const auto name : classes)
        element->AddClass(name);
    if (ignorePointer) element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return element;
}

std::shared_ptr<Label> Text(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    for (const auto name : classes)
        label->AddClass(name);
    label->SetText(std::move(text));
    return label;
}

std::string Money(const Models::Money& amount)
{
    return Shell::Money::ToDisplay(amount.ToWire());
}

void HideScrollers(Platform::Ui::ScrollView* scroll)
{
    if (scroll == nullptr) return;
    scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    scroll->SetElastic(true);
}

} // namespace

// Building is a second step because Build calls weak_from_this, which is empty until a shared_ptr
// owns the object. Done in the constructor, the wired handlers would hold dead weak pointers and
// do nothing.
std::shared_ptr<BetsController> BetsController::Create(std::shared_ptr<const Platform::Ui::UiDocument> layout,
                                                       std::shared_ptr<IBetsData> data)
{
    if (!layout) throw Platform::ArgumentNullException("layout");
    if (!data) throw Platform::ArgumentNullException("data");
    std::shared_ptr<BetsController> tab(new BetsController(std::move(data)));
    tab->Build(*layout);
    return tab;
}

// The account is read up front, so a first session notice for that same account does not count as
// a change and wipe the tab.
BetsController::BetsController(std::shared_ptr<IBetsData> data)
    : _data(std::move(data)), _account(AccountId())
{
}

// Each callback entry also holds its element, so the element is still alive when its callback is
// removed here.
BetsController::~BetsController()
{
    _disposed = true;
    for (auto& [element, id] : _callbacks)
        element->UnregisterCallback(id);
    _callbacks.clear();
}

// No application root, no token store and no session all give 0, so OnSessionChanged can compare
// plain ids and treat signing out as a change of account.
int32_t BetsController::AccountId()
{
    App::AppRoot* root = App::AppRoot::Current();
    if (root == nullptr) return 0;
    const auto tokens = root->Tokens();
    return tokens && tokens->HasSession() ? tokens->UserId() : 0;
}

void BetsController::Build(const Platform::Ui::UiDocument& layout)
{
    _root = layout.Instantiate();
    _root->AddClass(kScreenClass);
    Element& root = *_root;

    _screen = root.Q("bets-root");
    _subtitle = root.Q<Label>("bets-subtitle");
    _count = root.Q<Label>("stat-count");
    _staked = root.Q<Label>("stat-staked");
    _returned = root.Q<Label>("stat-returned");
    _note = root.Q<Label>("bets-summary-note");
    _rail = root.Q("bets-rail");
    _railRow = root.Q("bets-rail-row");
    _list = root.Q("bets-list");
    _empty = root.Q("bets-empty");
    _skeleton = root.Q("bets-skeleton");
    _more = root.Q<Button>("bets-more");
    _moreLabel = root.Q<Label>("bets-more-label");
    _moreNote = root.Q("bets-more-note");
    HideScrollers(root.Q<Platform::Ui::ScrollView>("bets-rail"));
    HideScrollers(root.Q<Platform::Ui::ScrollView>("bets-scroll"));

    // The handlers hold the controller weakly. The controller owns the tree and the tree owns the
    // buttons, so a strong capture would close a cycle and keep all of them alive.
    std::weak_ptr<BetsController> weak = weak_from_this();
    const auto wire = [&](std::string_view name, void (BetsController::*action)()) {
        auto* button = root.Q<Button>(name);
        if (button == nullptr) return;
        _wiring.push_back(button->Clicked.Subscribe([weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        }));
    };
    wire("bets-retry", &BetsController::BeginLoad);
    wire("bets-refresh", &BetsController::BeginLoad);
    wire("bets-more", &BetsController::LoadMore);
    if (auto* play = root.Q<Button>("bets-play")) {
        // Captures nothing: the shell is looked up at the time of the click, and without one the
        // click does nothing.
        _wiring.push_back(play->Clicked.Subscribe([] {
            if (Shell::ShellController* shell = Shell::ShellController::Current())
                shell->SelectTab(Shell::ShellTab::Play);
        }));
    }
    for (auto& subscription : Shell::GuestGate::Wire(root.Q("bets-guest-signin"),
                                                     root.Q("bets-guest-register"), Shell::ShellTab::Bets))
        _wiring.push_back(std::move(subscription));

    Shell::Icons::BindAll(&root);
    // The list is still empty at this point, so the skeleton shows from the start until a load
    // answers or the guest state replaces it.
    SetState(kLoading);

    const Platform::Ui::CallbackId attached = _root->RegisterCallback<Platform::Ui::AttachToPanelEvent>(
        [weak](Platform::Ui::AttachToPanelEvent& event) {
            auto self = weak.lock();
            // Only an attach aimed at the root itself counts; one aimed at an element below it is
            // ignored.
            if (!self || event.Target() != self->_root.get()) return;
            self->OnAttached();
        });
    _callbacks.emplace_back(_root, attached);
}

// Loads only when nothing has been loaded yet; the age of a list is judged in OnShown. If both run
// for the same opening, the second BeginLoad returns at the busy check.
void BetsController::OnAttached()
{
    if (Shell::GuestGate::IsGuest())
        ApplyGuest();
    else if (!_loaded)
        BeginLoad();
    Element* top = _root.get();
    Client::Feel::ScreenDepth::AdoptWhenReady(top, kDepthQuietPasses);
    Client::Feel::ScreenDepth::Card(top->Q(std::string_view{}, "bets__summary"));
    Client::Feel::ScreenDepth::Money(top->Q(std::string_view{}, "bets__stat-value--won"));
}

void BetsController::OnShown()
{
    if (Shell::GuestGate::IsGuest()) {
        ApplyGuest();
        return;
    }
    const double now = Platform::Clock::Current().RealtimeSeconds();
    // With a load that landed at 100 s, showing the tab at 115 s or at exactly 120 s reuses the
    // list, and at 121 s reads again. The age is ignored while a read is running.
    if (!_loaded || (!_busy && now - _loadedAt > kReuseSeconds)) BeginLoad();
}

void BetsController::OnSessionChanged(bool hasSession)
{
    // A refresh keeps the account and what was drawn; a new account starts from nothing.
    const int32_t account = hasSession ? AccountId() : 0;
    // This must come before BeginLoad: ForgetAccount clears _busy, and without that a read still
    // running for the old account would make BeginLoad return and leave the new account unloaded.
    if (account != _account) {
        _account = account;
        ForgetAccount();
    }
    if (hasSession) {
        BeginLoad();
        return;
    }
    ApplyGuest();
}

void BetsController::ForgetAccount()
{
    // Disowns the reads in flight. A load asked under ticket 0 finds 1 here when it answers and
    // returns without drawing. Because such an answer never reaches the line that clears _busy,
    // the flag has to be cleared here as well.
    ++_ticket;
    _busy = false;
    _loaded = false;
    _loadedAt = -std::numeric_limits<double>::infinity();
    _rowWiring.clear();
    _entering.clear();
    if (_list != nullptr) _list->Clear();
    _chipWiring.clear();
    // These are raw pointers to the rail's children, so they go together with the buttons;
    // MarkChips would otherwise reach chips that no longer exist.
    _chips.clear();
    if (_railRow != nullptr) _railRow->Clear();
    SetClass(_rail, kHiddenClass, true);
    SetClass(_empty, kVisibleClass, false);
    SetClass(_more, kHiddenClass, true);
    SetClass(_more, "is-loading", false);
    SetClass(_more, kError, false);
    SetText(_moreLabel, std::string(kMoreLabel));
    SetClass(_moreNote, kHiddenClass, true);
    // Nothing is known of the next account until its first load lands.
    for (Label* value : {_count, _staked, _returned})
        SetText(value, std::string(Shell::Money::kNoAmount));
}

// Takes one of the four state constants and leaves just that class on the screen element, so the
// style sheets see a single state at a time.
void BetsController::SetState(std::string_view state)
{
    for (const auto each : {kLoading, kReady, kError, kGuest})
        SetClass(_screen, each, each == state);
    // Bones stand in for rows only while nothing is drawn; a reload keeps the rows in view.
    const bool drawn = _list != nullptr && _list->ChildCount() > 0;
    SetClass(_skeleton, kVisibleClass, state == kLoading && !drawn);
}

// Changes just the subtitle and the state class. Rows and totals are removed by ForgetAccount,
// when the account changes.
void BetsController::ApplyGuest()
{
    SetText(_subtitle, std::string(kGuestSubtitle));
    SetState(kGuest);
}

void BetsController::BeginLoad()
{
    // 1.
    if (Shell::GuestGate::IsGuest()) {
        ApplyGuest();
        return;
    }
    // 2.
    if (_busy || _disposed) return;
    // 3.
    _busy = true;
    SetState(kLoading);
    std::weak_ptr<BetsController> weak = weak_from_this();
    // Copied into the handler, so the answer is compared with the ticket at the time of asking.
    const uint64_t ticket = _ticket;
    // _busy is set before this call, so an answer given inside Load itself still ends with it
    // false. A dropped answer returns before touching _busy, since by then the flag may belong to
    // a newer read for the next account.
    _data->Load([weak, ticket](bool ok) {
        auto self = weak.lock();
        if (!self || self->_disposed || ticket != self->_ticket) return;
        // 4.
        self->_busy = false;
        // An answer that lands for a guest is never drawn.
        if (Shell::GuestGate::IsGuest()) {
            self->ApplyGuest();
            return;
        }
        // A failure leaves _loaded and _loadedAt alone: a tab that never loaded tries again when
        // next shown, and a list drawn earlier stays in place with its old age.
        if (!ok) {
            self->SetState(kError);
            return;
        }
        self->_loaded = true;
        // The reuse time counts from the arrival of the answer, not from the request, so a slow
        // read does not use it up.
        self->_loadedAt = Platform::Clock::Current().RealtimeSeconds();
        self->BuildChips();
        self->BuildList(true);
        self->SetState(kReady);
    });
}

// Shares _busy with BeginLoad, so a press during a full load is ignored and the reverse. The
// button must exist, because the answer uses _more without another check.
void BetsController::LoadMore()
{
    // 1.
    if (_busy || _more == nullptr || _disposed) return;
    // 2.
    _busy = true;
    _more->AddClass("is-loading");
    SetText(_moreLabel, std::string(kMoreLoadingLabel));
    std::weak_ptr<BetsController> weak = weak_from_this();
    const uint64_t ticket = _ticket;
    _data->LoadMore([weak, ticket](bool ok) {
        auto self = weak.lock();
        if (!self || self->_disposed || ticket != self->_ticket) return;
        // 3.
        self->_busy = false;
        self->_more->RemoveClass("is-loading");
        SetText(self->_moreLabel, std::string(kMoreLabel));
        // A failed read marks the button, which stays usable for another try; the next success
        // takes the mark off.
        self->_more->EnableClass(kError, !ok);
        if (Shell::GuestGate::IsGuest()) {
            self->ApplyGuest();
            return;
        }
        // The whole list is rebuilt rather than extended, because older bets may belong to the
        // last day already drawn and change the count in its header.
        self->BuildList(true);
    });
}

void BetsController::BuildChips()
{
    _chipWiring.clear();
    _chips.clear();
    if (_railRow != nullptr) _railRow->Clear();
    const auto& filters = _data->Filters();
    std::weak_ptr<BetsController> weak = weak_from_this();
    for (std::size_t i = 0; i < filters.size() && _railRow != nullptr; ++i) {
        auto chip = std::make_shared<Button>();
        chip->AddClass("chip");
        chip->AddClass("bets__chip");
        SetClass(chip.get(), kLastClass, i + 1 == filters.size());
        chip->Add(Text(filters[i].Label, {"chip__label"}));
        // The slug is copied into the handler, so a press does not depend on the filter list still
        // being the one the chips were built from.
        _chipWiring.push_back(chip->Clicked.Subscribe([weak, slug = filters[i].Slug] {
            auto self = weak.lock();
            if (!self) return;
            self->_data->Select(slug ? std::optional<std::string_view>(*slug) : std::nullopt);
            // The existing chips are re-marked, not rebuilt: BuildChips would drop the
            // subscription whose handler is running.
            self->MarkChips();
            self->BuildList(true);
        }));
        _chips.push_back(chip.get());
        _railRow->Add(chip);
    }
    MarkChips();
    SetClass(_rail, kHiddenClass, filters.size() < kMinFiltersForRail);
}

// Chips and filters are matched by position, and the loop stops at the shorter of the two. The
// all-games chip has no slug, so it is marked when nothing is selected, as two empty optionals
// compare equal.
void BetsController::MarkChips()
{
    const auto& filters = _data->Filters();
    const auto& selected = _data->SelectedSlug();
    for (std::size_t i = 0; i < _chips.size() && i < filters.size(); ++i)
        SetClass(_chips[i], kSelectedClass, filters[i].Slug == selected);
}

// Draws the rows the data holds now, from scratch. The open class lives on the row element, so any
// detail that was unfolded is closed again afterwards.
void BetsController::BuildList(bool animate)
{
    // 1.
    _rowWiring.clear();
    _entering.clear();
    if (_list != nullptr) _list->Clear();
    const auto& rows = _data->Rows();
    const Platform::Clock& clock = Platform::Clock::Current();
    // Offset and time are read once, so all rows of one build are grouped and named against the
    // same moment, even around midnight.
    const int offset = clock.LocalOffsetMinutes();
    const Platform::DateTime now = clock.UtcNow();

    // 2. A header counts its day's rows across the whole list.
    std::map<int64_t, std::size_t> perDay;
    for (const auto& row : rows)
        ++perDay[BetsFormat::LocalDay(row.Entry.PlacedAt, offset)];
    std::optional<int64_t> headerDay;
    for (std::size_t i = 0; i < rows.size() && _list != nullptr; ++i) {
        const BetRecord& row = rows[i];
        const int64_t day = BetsFormat::LocalDay(row.Entry.PlacedAt, offset);
        // A header goes in wherever the day differs from the row before. Rows of days 8, 8, 7 give
        // a header counting 2, two rows, a header counting 1 and one row. This relies on the rows
        // of a day standing together; a day that came back later would get a second header with
        // the same full count.
        if (!headerDay || *headerDay != day) {
            headerDay = day;
            _list->Add(DayHeader(BetsFormat::DayName(row.Entry.PlacedAt, now, offset), perDay[day]));
        }
        // 3.
        const bool entering = animate && i < kEnteringRows;
        auto element = BuildRow(row, entering, offset);
        if (entering) _entering.push_back(element);
        _list->Add(element);
    }
    // 4.
    Release();
    UpdateHeader(rows.size());
    UpdatePaging();
    // Under a filter this also shows when the chosen game has no rows.
    SetClass(_empty, kVisibleClass, rows.empty());
}

namespace {

// Rows built in this frame resolve their style after the frame's due schedulers run, so the
// row time is read only once the first row's style is in.
void Stagger(std::vector<std::shared_ptr<Element>> rows)
{
    // Needs at least one row, which Release ensures. The pointer is taken before the vector moves
    // into the handler, after which rows is no longer usable here.
    Element* first = rows.front().get();
    first->Schedule()
        .Execute([rows = std::move(rows)]() mutable {
            // A row still waiting for its style would give a wrong time, so the check is repeated
            // 1 ms later. Once the first row has left the tree, as after a rebuild, the stagger
            // ends without touching the others.
            if (rows.front()->IsStyleDirty() || !rows.front()->IsAttached()) {
                if (rows.front()->IsAttached()) Stagger(std::move(rows));
                return;
            }
            const int64_t duration = Shell::Durations::TransitionMs(rows.front().get(), 0);
            // Whole-number division would leave no delay for the second row: at 3 ms, 1 * 3 / 4 is
            // 0. Such rows are all released at once.
            if (duration < BetsController::kStaggerFloorMs) {
                for (const auto& row : rows)
                    row->RemoveClass(kEnteringClass);
                return;
            }
            rows.front()->RemoveClass(kEnteringClass);
            // At 240 ms the second row starts after 60 ms, the third after 120 ms and the tenth
            // after 540 ms. Multiplying before dividing keeps the rounding small: at 10 ms, row 3
            // waits 30 / 4 = 7 ms, not 3 * 2 = 6.
            for (std::size_t k = 1; k < rows.size(); ++k) {
                // Held weakly so that a waiting timer does not keep a row of a replaced list
                // alive.
                std::weak_ptr<Element> weakRow = rows[k];
                rows[k]
                    ->Schedule()
                    .Execute([weakRow] {
                        if (auto alive = weakRow.lock()) alive->RemoveClass(kEnteringClass);
                    })
                    .StartingIn(static_cast<int64_t>(k) * duration / kStaggerParts);
            }
        })
        .StartingIn(1);
}

} // namespace

void BetsController::Release()
{
    if (_entering.empty() || _list == nullptr) return;
    std::vector<std::shared_ptr<Element>> rows = std::move(_entering);
    // A moved-from vector has no promised content, so it is cleared to be surely empty for the
    // next build.
    _entering.clear();
    Stagger(std::move(rows));
}

std::shared_ptr<Element> BetsController::DayHeader(std::string_view day, std::size_t count)
{
    auto header = Box({"bets__day"}, true);
    header->Add(Text(std::string(day), {"t-caption", "bets__day-label"}));
    header->Add(Text(BetsFormat::DayCount(count), {"t-caption", "bets__day-count"}));
    return header;
}

std::shared_ptr<Element> BetsController::BuildRow(const BetRecord& record, bool entering, int offsetMinutes)
{
    const Models::BetHistoryEntry& entry = record.Entry;
    const std::string slug = record.Slug();
    const std::string_view status = BetsFormat::StatusName(entry.Status);

    auto row = std::make_shared<Button>();
    row->AddClass("bets__row");
    if (entering) row->AddClass(kEnteringClass);

    // 1.
    auto main = Box({"bets__row-main"}, true);
    auto thumb = Box({"bets__thumb"}, true);
    // The frame's hue and the art both come from the slug, so a bet whose game the catalogue did
    // not name still gets a tile.
    thumb->AddClass(std::string(Shell::GameArt::kTileFramePrefix) +
                    std::string(Shell::GameArt::HueName(slug)));
    auto art = Box({}, true);
    Shell::GameArt::Apply(art.get(), slug);
    thumb->Add(art);
    main->Add(thumb);

    auto text = Box({"bets__row-text"}, true);
    text->Add(Text(record.Title(), {"t-body", "bets__row-name"}));
    text->Add(Text(BetsFormat::MetaLine(entry, offsetMinutes), {"t-caption", "bets__row-meta"}));
    main->Add(text);

    auto right = Box({"bets__row-right"}, true);
    auto amount = Text(BetsFormat::AmountText(entry), {"t-num", "bets__amount"});
    // The status name is part of the class name here and on the pill below, so the style sheets
    // must follow the names StatusName returns.
    amount->AddClass("bets__amount--" + std::string(status));
    right->Add(amount);
    right->Add(Text(Money(entry.Stake) + " stake", {"t-caption", "bets__stake"}));
    main->Add(right);
    row->Add(main);

    // 2.
    auto tags = Box({"bets__row-tags"}, true);
    auto pill = Box({"bets__status"}, true);
    pill->AddClass("bets__status--" + std::string(status));
    pill->Add(Text(std::string(BetsFormat::StatusWord(entry.Status)), {"t-caption", "bets__status-label"}));
    tags->Add(pill);
    // A missing multiplier or one of zero gets no badge; the detail still carries a multiplier
    // line for it.
    if (entry.Multiplier && entry.Multiplier->Value() > Platform::Decimal(0)) {
        const Platform::Decimal& value = entry.Multiplier->Value();
        auto badge = Box({"mult", "mult--inline", "bets__row-mult"}, true);
        badge->AddClass(BetsFormat::HeatClass(value));
        badge->Add(Text(BetsFormat::BadgeValue(value), {"mult__value"}));
        badge->Add(Text(std::string(BetsFormat::kTimes), {"mult__suffix"}));
        tags->Add(badge);
    }
    row->Add(tags);

    // 3.
    row->Add(Detail(record, offsetMinutes));

    // The handler sits on the row's own event, so it takes a raw pointer; a shared one would make
    // the row keep itself alive.
    Button* raw = row.get();
    _rowWiring.push_back(row->Clicked.Subscribe([raw] { raw->ToggleClass(kOpenClass); }));
    return row;
}

// Built along with its row and filled in full, so opening a bet is just a class change and needs
// no read.
std::shared_ptr<Element> BetsController::Detail(const BetRecord& record, int offsetMinutes)
{
    const Models::BetHistoryEntry& entry = record.Entry;
    auto detail = Box({"bets__detail"}, true);
    const auto line = [&](std::string_view label, std::string value) {
        auto item = Box({"bets__detail-row"}, true);
        item->Add(Text(std::string(label), {"t-caption", "bets__detail-label"}));
        item->Add(Text(std::move(value), {"t-caption", "bets__detail-value"}));
        detail->Add(item);
    };
    line("Bet", "#" + std::to_string(entry.BetId));
    if (entry.RoundId) line("Round", "#" + std::to_string(*entry.RoundId));
    line("Placed", BetsFormat::DetailTime(entry.PlacedAt, offsetMinutes));
    line("Settled", entry.SettledAt ? BetsFormat::DetailTime(*entry.SettledAt, offsetMinutes)
                                    : std::string(BetsFormat::kNotYet));
    line("Stake", Money(entry.Stake));
    line("Paid", entry.Payout ? Money(*entry.Payout) : std::string(BetsFormat::kNoValue));
    line("Multiplier", BetsFormat::DetailMultiplier(entry));
    // An empty description means there is nothing to print, so the line is left out instead of
    // showing a label without a value.
    const std::string pick = BetsFormat::Describe(entry.Selection);
    if (!pick.empty()) line("Your pick", pick);
    const std::string result = BetsFormat::Describe(entry.Outcome);
    if (!result.empty()) line("Result", result);
    // The note is for a bet that is no longer open but whose outcome gave no text. An open bet has
    // no result to explain, so it gets neither line nor note.
    if (result.empty() && entry.Status != Models::InstantStatus::Open)
        detail->Add(Text(std::string(kShapeNote), {"t-caption", "bets__detail-note"}));
    return detail;
}

void BetsController::UpdateHeader(std::size_t count)
{
    SetText(_count, std::to_string(count));
    SetText(_staked, Shell::Money::ToDisplay(_data->StakedTotal()));
    SetText(_returned, Shell::Money::ToDisplay(_data->ReturnedTotal()));
    SetText(_subtitle, std::string(_data->SelectedSlug() ? kFilteredSubtitle : kAllSubtitle));
    const auto& unavailable = _data->Unavailable();
    // Both branches write the note, so a warning from an earlier load goes away once every history
    // is available again.
    if (unavailable.empty()) {
        SetText(_note, std::string(kNote));
        return;
    }
    std::string names;
    // The separator goes before every name but the first: A and B end the note as "A, B."
    for (const auto& name : unavailable)
        names += (names.empty() ? "" : ", ") + name;
    SetText(_note, std::string(kUnavailableNote) + names + ".");
}

// There are three cases: more to read shows the button; nothing more under listed rows shows the
// closing note; nothing more and no rows hides both, leaving the place to the empty message.
void BetsController::UpdatePaging()
{
    const bool more = _data->MoreAvailable();
    SetClass(_more, kHiddenClass, !more);
    SetClass(_moreNote, kHiddenClass, more || _data->Rows().empty());
}

} // namespace Casino::Bets
