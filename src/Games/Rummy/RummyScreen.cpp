/*
 * Runs the Rummy screen from the stake lobby to the settled table, on top of an IRummyClient that
 * plays either the demo or the live game. OnEnable finds the layout, binds the buttons and waits
 * for the motion values; Begin then makes the client, subscribes to its events, connects and loads
 * the levels. Button presses become client calls, the answers come back as events that update
 * _table, _view, _seatIndex and _busy, and the Render methods redraw the elements from that state.
 * OnDisable ends the lifetime that guards delayed callbacks and drops the client.
 */
#include "Games/Rummy/RummyScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/GameSound.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/SeatedLevelsRead.h"
#include "Games/Rummy/RummyCardElement.h"
#include "Games/Rummy/RummyDemoClient.h"
#include "Games/Rummy/RummyLiveClient.h"
#include "Models/Currencies.h"
#include "Models/Money.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Rummy {

namespace {

using Client::Feel::HapticStrength;
using Models::TableState;
using Platform::Ui::Element;

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kGone = "is-gone";
constexpr std::string_view kNoLayout =
    "RummyScreen needs its layout document (UI/Rummy/RummyScreen) as the source of a UI document.";

} // namespace

RummyScreen::RummyScreen(Client::Framework::GameContext context) : _context(std::move(context)) {}

RummyScreen::~RummyScreen()
{
    // The lifetime ends first so that nothing completing during the teardown reaches this object.
    // The event subscriptions go before Dispose, so whatever the client raises while closing is no
    // longer heard.
    _life.End();
    if (_ticker) _ticker->Pause();
    _clientEvents.clear();
    if (_client) _client->Dispose();
}

void RummyScreen::Install()
{
    Client::Framework::InstallScreen<RummyScreen>();
}

// Call it before Begin runs, which keeps a client already held and subscribes to it. OnDisable
// disposes and drops a client given here just like one the screen made, so it serves for one
// enabled period. Null is ignored.
void RummyScreen::UseClient(std::shared_ptr<IRummyClient> client)
{
    if (client) _client = std::move(client);
}

// The phase is the one in the player's own view, not the board's. While a request is pending the
// answer is false, whatever the view says.
bool RummyScreen::MyTurn(RummyPhase phase) const
{
    return _client && !_busy && _view && _view->Self.Phase == phase;
}

void RummyScreen::InviteSignIn()
{
    ClearError();
    RenderLobby();
}

// ---- lifecycle

void RummyScreen::OnEnable()
{
    // Renewed before anything is tied to it: an earlier OnDisable has ended the previous lifetime,
    // and the Watch and Bind calls below need a running one.
    _life.Renew();
    auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    const std::shared_ptr<Platform::Ui::TemplateContainer> documentRoot = view ? view->Root() : nullptr;
    // Without a layout nothing is bound and Begin is not scheduled, so the screen stays idle after
    // one logged error.
    if (!documentRoot) {
        Platform::Log::Error(kNoLayout);
        return;
    }
    Element* root = documentRoot->Q<Element>(kRootName);
    // A layout without the named root still works: the lookups by name then start from the
    // document's own root.
    if (root == nullptr) root = documentRoot.get();
    // Bind and Dress find their elements through _root, so it has to be set before they run.
    _root = root->Self();
    Bind(*root);
    Dress();
    _motion = std::make_shared<Client::Feel::MotionTokens>(root);
    root->RemoveClass("reduce-motion");
    _context.Feel().ArmOnFirstGesture(root);
    const Platform::LifetimeWatch watch = _life.Watch();
    // Begin needs the resolved motion values, which may come later. If the screen was disabled in
    // the meantime, the watch has ended and no client is made.
    _motion->ResolveWhenReady([this, watch] {
        if (!watch.Ended()) Begin();
    });
    // The demo's catalogue and session can both change while the screen is up, so the note is
    // written again on either event; the direct call below covers what is known already.
    _demoHooks.clear();
    _demoHooks.push_back(
        Demo::DemoPlay::CatalogueReady().Subscribe(_life.Bind([this] { RenderDemoRefusal(); })));
    _demoHooks.push_back(
        Demo::DemoSession::StateChanged().Subscribe(_life.Bind([this] { RenderDemoRefusal(); })));
    RenderDemoRefusal();
}

void RummyScreen::OnDisable()
{
    // Nothing of this screen may run once it is disabled: every callback checks the lifetime.
    _life.End();
    _demoHooks.clear();
    if (_ticker) _ticker->Pause();
    _ticker.reset();
    _wiring.clear();
    _cardTaps.clear();
    _levelTaps.clear();
    _clientEvents.clear();
    if (_client) _client->Dispose();
    // With no client held, the next Begin makes a new one and chooses again between demo and live.
    _client.reset();
    _celebration.reset();
    _started = false;
}

void RummyScreen::Bind(Element& root)
{
    (void)root;
    // Cleared first, so that binding again does not leave a button with two handlers.
    _wiring.clear();
    Wire("join", [this] { RequestSeat(); });
    Wire("waiting-leave", [this] { LeaveTable(); });
    Wire("result-again", [this] { BackToLobby(); });
    // Each pile can be drawn from in two ways, by the pile itself or by its action button, and
    // both end in Draw.
    Wire("pile-closed", [this] { Draw(IRummyClient::kClosedPile); });
    Wire("act-closed", [this] { Draw(IRummyClient::kClosedPile); });
    Wire("pile-open", [this] { Draw(IRummyClient::kOpenPile); });
    Wire("act-open", [this] { Draw(IRummyClient::kOpenPile); });
    Wire("act-drop", [this] { DropHand(); });
    Wire("act-discard", [this] { DiscardSelected(); });
    Wire("act-declare", [this] { OnDeclarePressed(); });
}

// A button the layout does not have is skipped without an error. The subscriptions live in
// _wiring, and clearing that list is what unhooks the buttons.
void RummyScreen::Wire(std::string_view button, std::function<void()> onClick)
{
    auto root = _root.lock();
    if (!root) return;
    if (auto* b = root->Q<Platform::Ui::Button>(button))
        _wiring.push_back(b->Clicked.Subscribe(std::move(onClick)));
}

void RummyScreen::Dress()
{
    // The two card elements are made even when the layout lacks their slots, so both members are
    // set once Dress has run.
    _openTopCard = std::make_shared<RummyCardElement>();
    _openTopCard->AddClass("rcard--lg");
    _wildCard = std::make_shared<RummyCardElement>();
    _wildCard->AddClass("rcard--lg");
    if (Element* slot = Named("open-slot")) slot->Add(_openTopCard);
    if (Element* slot = Named("wild-slot")) slot->Add(_wildCard);
    if (Element* felt = Named("felt")) {
        _feltArt = Table::FeltArtElement::In(felt);
        (void)Cards::Dress::TableOrnamentElement::In(felt, false);
    }
    for (const std::string_view soft : {"act-closed", "act-discard", "join"})
        (void)Cards::Dress::ControlGlossElement::In(Named(soft), true);
    for (const std::string_view firm : {"act-open", "act-drop", "act-declare"})
        (void)Cards::Dress::ControlGlossElement::In(Named(firm), false);
    _openSpot = Table::SeatSpotElement::In(Named("open-slot"));
    _wildSpot = Table::SeatSpotElement::In(Named("wild-slot"));
}

void RummyScreen::Begin()
{
    auto root = _root.lock();
    _celebration = std::make_unique<Client::Feel::CelebrationLadder>(Named("sparks"), Named("wash"), _motion);
    _celebration->PlayThrough(_context.Feedback);
    // A client handed in through UseClient is kept; otherwise the context decides here, once per
    // enabled period.
    if (!_client) {
        if (_context.OnDemo())
            _client = std::make_shared<RummyDemoClient>(_context);
        else
            _client = std::make_shared<RummyLiveClient>(_context);
    }
    // Subscribing comes before Connect, so an event raised while connecting is not missed.
    Subscribe();
    _client->Connect();
    // Draws the rows already held: a screen that is enabled again shows its earlier levels until
    // LoadLevels brings an answer.
    BuildLevels();
    LoadLevels();
    // Written before either source below can report, so that a figure arriving at once is not
    // replaced by the unknown one.
    SetBalance(std::nullopt);
    Render();
    const Platform::LifetimeWatch watch = _life.Watch();
    // A demo in the context may feed the figure from its credits. The client is asked for a
    // balance just when that binding was not made, so the two do not compete for the first figure.
    const bool byCredits = root && _context.Demo &&
                           _context.Demo->BindCredits(
                               root.get(), [this, watch](const std::optional<Platform::Decimal>& credits) {
                                   if (!watch.Ended()) SetBalance(credits);
                               });
    if (!byCredits) {
        _client->Balance(_life.Bind([this](const std::string& wire) {
            Models::Money balance;
            // Text that is no amount leaves the unknown figure standing.
            if (Models::Money::TryParse(wire, balance)) SetBalance(balance.Value());
        }));
    }
    StartTicker();
    _started = true;
}

void RummyScreen::Subscribe()
{
    // Old subscriptions go first, so that no handler is attached twice. The handlers below hold
    // this without checking the lifetime; what stops them is the clearing of _clientEvents in
    // OnDisable and the destructor.
    _clientEvents.clear();
    IRummyClient& c = *_client;
    _clientEvents.push_back(c.TableChanged.Subscribe([this](const RummyTable& t) { OnTable(t); }));
    _clientEvents.push_back(c.HandChanged.Subscribe([this](const RummyView& v) { OnHand(v); }));
    _clientEvents.push_back(c.TurnBegan.Subscribe([this](const RummyTurnBegan& e) { OnTurnBegan(e); }));
    _clientEvents.push_back(c.TurnPlayed.Subscribe([this](const RummyTurnPlayed& e) { OnTurnPlayed(e); }));
    _clientEvents.push_back(c.Completed.Subscribe([this](const RummyTable& t) { OnCompleted(t); }));
    _clientEvents.push_back(
        c.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }));
    _clientEvents.push_back(
        c.Failed.Subscribe([this](const std::string& code, const std::optional<std::string>& message) {
            OnFailed(code, message);
        }));
    _clientEvents.push_back(c.Notice.Subscribe([this](const std::string& line) { ShowLog(line); }));
    _clientEvents.push_back(
        c.ConnectionChanged.Subscribe([this](bool connected) { OnConnection(connected); }));
    _clientEvents.push_back(c.Resynced.Subscribe([this](const RummyTable& t) { OnResynced(t); }));
}

// ---- stake levels

void RummyScreen::LoadLevels()
{
    Client::Framework::SeatedLevelsRead::Load(
        _context.Api, kSlug, _life.Watch(),
        [this](std::vector<Models::SeatedLevel> levels) { AdoptLevels(std::move(levels)); },
        [this](std::string_view note) {
            if (Named("levels") != nullptr) ShowLevelsNote(note);
        },
        "[games] rummy: ");
}

void RummyScreen::AdoptLevels(std::vector<Models::SeatedLevel> levels)
{
    if (Named("levels") == nullptr) return;
    if (levels.empty()) {
        ShowLevelsNote("No tables are open right now.");
        return;
    }
    // _level is an index into _levelRows that RenderLobby, RenderStrip and RequestSeat use without
    // a range check, so the two have to change together.
    _levelRows = std::move(levels);
    // Preselects the first enabled level: for rows closed, open, open, _level becomes 1. When all
    // are closed, row 0 is selected, which shows its price while RenderLobby keeps the join button
    // disabled.
    const auto open = std::find_if(_levelRows.begin(), _levelRows.end(),
                                   [](const Models::SeatedLevel& level) { return level.Enabled; });
    _level = open != _levelRows.end() ? static_cast<size_t>(open - _levelRows.begin()) : 0;
    BuildLevels();
    RenderLobby();
}

void RummyScreen::ShowLevelsNote(std::string_view text)
{
    // The tap handlers hold row indexes, so they go together with the rows. With _level unset, the
    // RenderLobby call at the end disables the join button.
    _levelTaps.clear();
    _levelRows.clear();
    _level.reset();
    if (Element* levels = Named("levels")) {
        levels->Clear();
        auto note = std::make_shared<Platform::Ui::Label>(std::string(text));
        note->AddClass("rummy__level-note");
        levels->Add(note);
    }
    RenderLobby();
}

void RummyScreen::BuildLevels()
{
    Element* levels = Named("levels");
    if (levels == nullptr) return;
    levels->Clear();
    _levelTaps.clear();
    for (size_t i = 0; i < _levelRows.size(); ++i) {
        const Models::SeatedLevel& level = _levelRows[i];
        auto chip = std::make_shared<Platform::Ui::Button>();
        chip->AddClass("chip");
        if (i + 1 == _levelRows.size()) chip->AddClass("is-last");
        auto name = std::make_shared<Platform::Ui::Label>(level.DisplayName());
        name->AddClass("chip__label");
        chip->Add(name);
        auto price = std::make_shared<Platform::Ui::Label>(Amount(level.BuyIn, level.Currency));
        price->AddClass("rummy__lane-price");
        price->AddClass("t-num");
        chip->Add(price);
        chip->SetEnabled(level.Enabled);
        (void)Cards::Dress::ControlGlossElement::In(chip.get(), false);
        // The handler holds the row's index and not the row, so the chips must be rebuilt whenever
        // _levelRows changes.
        _levelTaps.push_back(chip->Clicked.Subscribe([this, i] { SelectLevel(i); }));
        levels->Add(chip);
    }
}

void RummyScreen::SelectLevel(size_t index)
{
    if (index >= _levelRows.size()) return;
    _level = index;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    RenderLobby();
}

// ---- the lobby

std::string RummyScreen::Amount(const Models::Money& value, const std::optional<std::string>& currency) const
{
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    // Demo amounts, and amounts whose currency is not known, are written by the context's amount
    // texts; a named currency outside the demo brings its own symbol.
    if (_context.OnDemo() || !currency || currency->empty()) return amounts.Amount(value.Value());
    return value.ToDisplay(Models::Currencies::Symbol(*currency));
}

// A demo player does not count as a guest, signed in or not, so the guest note stays away from
// practice play.
bool RummyScreen::IsGuest() const
{
    return !_context.OnDemo() && !_context.SignedIn();
}

void RummyScreen::RenderLobby()
{
    const Models::SeatedLevel* level = _level ? &_levelRows[*_level] : nullptr;
    if (Element* levels = Named("levels")) {
        // Chips are matched to rows by position, which relies on BuildLevels adding one chip per
        // row in row order. Without a selected level i does not advance and every chip is
        // unmarked.
        size_t i = 0;
        for (Platform::Ui::Button* chip : levels->Query<Platform::Ui::Button>({}, "chip"))
            chip->EnableClass("is-selected", _level && i++ == *_level);
    }
    std::string joinValue;
    if (level != nullptr) {
        // The buy-in of a table already seen at this level wins over the one in the level list;
        // RememberTerms stores it whenever a table is adopted.
        const auto known = level->Level ? _terms.find(*level->Level) : _terms.end();
        joinValue = Amount(known != _terms.end() ? known->second.BuyIn : level->BuyIn, level->Currency);
    }
    SetText("join-value", joinValue);
    const bool demo = _context.OnDemo();
    const bool guest = IsGuest();
    const bool closed = level != nullptr && !level->Enabled;
    std::string label(RummyTexts::JoinLabel(_busy, closed, guest, demo));
    // The demo's wording is used just when a press could start play; the busy, closed and guest
    // labels take precedence over it.
    if (!_busy && !closed && !guest && _context.Demo) label = _context.Demo->ActionLabel("JOIN A TABLE");
    SetText("join-label", label);
    // Being a guest does not disable the button: the press still reaches RequestSeat, where the
    // context's MayPlay decides.
    Enable("join", level != nullptr && !_busy && level->Enabled);
    Show("lobby-guest-note", kShown, guest);
    SetText("lobby-note", RummyTexts::LobbyNote(demo));
    RenderStrip();
}

void RummyScreen::RenderStrip()
{
    const Models::SeatedLevel* level = _level ? &_levelRows[*_level] : nullptr;
    std::string name;
    // A table that is held comes before the selected chip, so choosing another level does not
    // rename the strip during play.
    if (_table)
        name = _table->Public.Level.value_or(std::string());
    else if (level != nullptr)
        name = level->Level.value_or(std::string());
    Show("table-strip", kShown, !name.empty());
    if (name.empty()) {
        SetText("table-tag", "");
        SetText("strip-level", "");
        Show("strip-live", kShown, false);
        return;
    }
    // Only ASCII letters are changed, so the bytes of a multi-byte character pass through
    // untouched and UTF-8 text stays valid.
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    SetText("strip-level", upper);
    // The level's own currency only when the shown level is the selected one.
    const bool sameLevel = level != nullptr && level->Level.value_or(std::string()) == name;
    const std::optional<std::string> currency = sameLevel ? level->Currency : std::nullopt;
    std::string buyIn;
    int32_t rake = 0;
    int32_t seats = 0;
    // The terms come from the table held, else from the last table seen at this level, else from
    // the level row.
    if (_table) {
        buyIn = Amount(_table->Public.BuyIn, currency);
        rake = _table->Public.RakeBps;
        seats = static_cast<int32_t>(_table->Public.Seats.size());
    } else if (const auto known = _terms.find(name); known != _terms.end()) {
        buyIn = Amount(known->second.BuyIn, currency);
        rake = known->second.RakeBps;
        seats = known->second.Seats;
    } else {
        // level cannot be null here: there is no table, and an empty name has returned above, so
        // the name came from this row.
        buyIn = Amount(level->BuyIn, level->Currency);
        rake = level->RakeBps;
        seats = level->Seats;
    }
    SetText("table-tag", RummyTexts::StripTag(buyIn, rake, seats));
    Show("table-tag", "is-unknown", false);
    if (!_table) {
        Show("strip-live", kShown, false);
        return;
    }
    // The list has an entry for empty seats too, so the taken ones are counted: six entries with
    // two occupied show 2.
    const auto& list = _table->Public.Seats;
    const auto seated = static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const Models::SeatSummary& s) { return s.Occupied; }));
    Show("strip-live", kShown, seated > 0);
    if (seated > 0) SetText("strip-seated", RummyTexts::StripSeated(seated));
}

void RummyScreen::RequestSeat()
{
    if (!_client || _busy) return;
    if (!_context.OnDemo() && !_context.MayPlay()) return;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    ClearError();
    // Set before Join is called, so a second press returns at once, and an answer given within the
    // call still clears the flag after it was set.
    SetBusy(true);
    if (!_level) {
        SetBusy(false);
        ShowError("The stake levels have not arrived from the server yet.");
        return;
    }
    _client->Join(_levelRows[*_level].Level.value_or(std::string()),
                  _life.Bind([this](const RummyJoinResult& r) {
                      SetBusy(false);
                      if (!r.Seated) {
                          ShowError(RummyTexts::Describe(r.Error.value_or(""), r.Message.value_or("")));
                          // SetBusy does not rewrite the join label, so the lobby is drawn again.
                          RenderLobby();
                          return;
                      }
                      // Just the seat is taken from the answer here; _table is filled by OnTable
                      // when the client raises TableChanged.
                      _seatIndex = r.SeatIndex;
                      Render();
                  }));
}

// ---- adopting the table

void RummyScreen::OnTable(const RummyTable& table)
{
    _table = table;
    // A new table state ends the wait for a pending request. The flag is set directly because
    // Render below redraws the controls anyway.
    _busy = false;
    RememberTerms(table.Public);
    // A known seat is kept here, while OnResynced works it out afresh.
    if (_seatIndex < 0) _seatIndex = SeatOfMe();
    Render();
}

void RummyScreen::OnResynced(const RummyTable& table)
{
    _table = table;
    _seatIndex = SeatOfMe();
    _busy = false;
    ShowLog("Back at the table.");
    Render();
}

void RummyScreen::RememberTerms(const Models::PublicTableView& view)
{
    // Terms are stored under the level's name, so a table without one is not remembered; a later
    // table of the same level replaces the entry.
    if (!view.Level || view.Level->empty()) return;
    _terms[*view.Level] = RummyTerms{view.BuyIn, view.RakeBps, static_cast<int32_t>(view.Seats.size())};
}

// The seat in the player's own view comes first, then the client's. When both are negative, the
// index already held stays.
int32_t RummyScreen::SeatOfMe() const
{
    if (_view && _view->Self.SeatIndex >= 0) return _view->Self.SeatIndex;
    if (_client && _client->SeatIndex() >= 0) return _client->SeatIndex();
    return _seatIndex;
}

void RummyScreen::OnFailed(const std::string& code, const std::optional<std::string>& message)
{
    _busy = false;
    DisarmDeclare();
    // This code brings no error line and no resync. The full redraw lets RenderLobby put up the
    // guest note if the context no longer counts the player as signed in.
    if (code == "unauthorized") {
        ClearError();
        Render();
        return;
    }
    ShowError(RummyTexts::Describe(code, message.value_or("")));
    RenderControls();
    RenderLobby();
    // Asked for last, so that whatever the resync brings is drawn over the error state and not the
    // other way round.
    if (RummyTexts::ResyncsAfter(code) && _client) _client->Resync();
}

void RummyScreen::OnConnection(bool connected)
{
    Show("link", kShown, !connected);
    SetText("link", RummyTexts::ConnectionLine(connected, _table.has_value()));
    // Events may have been missed while the link was down, so each reported connection fetches the
    // state again. A guest is left out.
    if (connected && _client && (_context.SignedIn() || _context.OnDemo())) _client->Resync();
}

void RummyScreen::OnBalance(const Models::BalanceChangedEvent& e)
{
    SetBalance(e.BalanceKnown ? std::optional<Platform::Decimal>(e.Balance.Value()) : std::nullopt);
}

void RummyScreen::SetBalance(const std::optional<Platform::Decimal>& balance)
{
    // The house's balance figure, as every pill writes it (unknown reads as a dash, never as
    // zero); none while balances are not trusted, when the trust watch keeps the figure.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
}

void RummyScreen::RenderDemoRefusal()
{
    std::string note;
    if (_context.OnDemo()) {
        // FIXME: the demo view of the context carries no notice, so this reads the process's session.
        note = Demo::DemoSession::Notice();
    } else if (_context.Demo) {
        const std::optional<std::string> reason = _context.Demo->RefusalReason(kSlug);
        if (reason) note = RummyTexts::DemoRefusalNote(*reason);
    }
    // An empty note clears the text and hides the line in one go, so no branch above has to do it.
    SetText("demo-note", note);
    Show("demo-note", kShown, !note.empty());
}

// ---- panels

void RummyScreen::Render()
{
    // Which panels show follows from the public table's state alone, with "no table" as a case of
    // its own. The lobby and the table are filled before the classes are switched, so a panel
    // coming into view already has its contents.
    const RummyPanels panels =
        RummyPanels::For(_table ? std::optional<TableState>(_table->Public.State) : std::nullopt);
    RenderLobby();
    RenderTable();
    RenderTurn();
    RenderControls();
    Show("lobby", kShown, panels.Lobby);
    Show("waiting", kShown, panels.Waiting);
    Show("table", kShown, panels.Table);
    Show("dock", kGone, panels.DockGone);
    if (panels.Waiting) RenderWaiting();
}

void RummyScreen::LeaveTable()
{
    if (!_client) return;
    SetBusy(true);
    // Only a leave the client reports done goes back to the lobby: a refused or unanswered one
    // keeps the seat on the server, so the waiting panel stays with the client's error.
    _client->Leave(_life.Bind([this](bool left) {
        SetBusy(false);
        if (left) BackToLobby();
    }));
}

void RummyScreen::BackToLobby()
{
    // Render chooses the panels from _table, so it has to be empty by then. _levelRows and _terms
    // stay, which lets the lobby be drawn without loading the levels again.
    _table.reset();
    _view.reset();
    _selected = -1;
    // OnTable looks the seat up only while this is negative; an old index would be carried over to
    // the next table.
    _seatIndex = -1;
    _resultShown = false;
    _dealing.Clear();
    if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Centre);
    // The last hand's result would otherwise stand over the next table's hand.
    Show("result", kShown, false);
    DisarmDeclare();
    ClearError();
    Render();
}

void RummyScreen::SetBusy(bool busy)
{
    _busy = busy;
    RenderControls();
    // The same rule as in RenderLobby, applied without redrawing the rest of the lobby.
    Enable("join", !busy && _level && _levelRows[*_level].Enabled);
}

// ---- element helpers

void RummyScreen::ShowError(const std::string& text)
{
    Element* error = Named("error");
    if (error == nullptr) return;
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(error)) label->SetText(text);
    // The class goes on the parent, so the layout has to keep "error" inside a box of its own;
    // ClearError hides that same box.
    if (Element* box = error->Parent()) box->AddClass(kShown);
}

void RummyScreen::ClearError()
{
    Element* error = Named("error");
    if (error == nullptr) return;
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(error)) label->SetText("");
    if (Element* box = error->Parent()) box->RemoveClass(kShown);
}

// Looks the element up anew on each call and gives null when the root is gone or the name is not
// in the layout. SetText, Show and Enable do nothing in that case.
Element* RummyScreen::Named(std::string_view name) const
{
    auto root = _root.lock();
    return root ? root->Q<Element>(name) : nullptr;
}

void RummyScreen::SetText(std::string_view name, std::string_view text)
{
    // An element that is no label is left as it is.
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(Named(name))) label->SetText(std::string(text));
}

// on says whether the class is present, not whether the element is visible: the dock is passed
// kGone, where true stands for gone.
void RummyScreen::Show(std::string_view name, std::string_view cls, bool on)
{
    if (Element* e = Named(name)) e->EnableClass(cls, on);
}

void RummyScreen::Enable(std::string_view name, bool on)
{
    if (Element* e = Named(name)) e->SetEnabled(on);
}

} // namespace Casino::Games::Rummy
