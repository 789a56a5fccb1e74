/*
 * Runs the Ludo screen: it wires a named layout to an ILudoTable and draws panels, seats, turn
 * strip and side context from what that table reports. Enabling binds the buttons, builds the
 * board and the level chips, then waits for the motion tokens before Attach subscribes to the
 * table and begins it. From then on presses go out to the table and its answers come back through
 * the On... handlers, which store them in _public, _mySeat, _view and _turn before the Render...
 * methods read those. _life spans one enabled period and is handed to the delayed callbacks.
 */
#include "Games/Ludo/LudoScreen.h"

#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Shared/SeatFaceElement.h"
#include "GameArt/Shared/SeatOccupant.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameKit/Framework/GameToasts.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/SeatedLevelsRead.h"
#include "Games/Ludo/LudoBoardElement.h"
#include "Games/Ludo/LudoTableClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Ludo {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kLog = "[games] ludo: ";
constexpr std::string_view kNoSession =
    "LudoScreen has no session. Inject one with UseTable() or run it under AppRoot.";
constexpr std::string_view kDefaultNote = "Your stake is taken at the deal, not when you sit down.";
constexpr std::string_view kDot = "  \u00b7  ";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kGone = "is-gone";
// More than a style: the code reads it back from the Join button as the mark of a join under way,
// and SelectLevel and RefreshJoinFace leave the button alone while it is set.
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kLast = "is-last";

// A whole-cent amount as the active currency writes it.
std::string AmountText(const Models::Money& money)
{
    return money.ToAmount(nullptr, 2);
}

} // namespace

LudoScreen::LudoScreen(Client::Framework::GameContext context) : _context(std::move(context)) {}

// Ends _life before the members go, since bound callbacks capture this screen.
LudoScreen::~LudoScreen()
{
    _life.End();
    if (_clock) _clock->Cancel();
    DetachTable();
}

// The given table stays the caller's: the screen ends it on detach but does not dispose of it. Set
// it before Attach runs, because that is where the handlers are subscribed. Disabling drops it, so
// a screen that is enabled again needs it set again or makes its own client.
void LudoScreen::UseTable(std::shared_ptr<ILudoTable> table)
{
    DetachTable();
    _table = std::move(table);
    _ownsTable = false;
}

// Has no effect before OnEnable has found the root, and OnEnable itself switches it back off.
void LudoScreen::SetReducedMotion(bool on)
{
    if (_root) _root->EnableClass("reduce-motion", on);
}

// ---- lifecycle

void LudoScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName, std::string(kLog) + "LudoScreen",
                                                   kLayoutPath);
    // Without a root nothing is started, so _life is not renewed and no table is attached.
    if (root == nullptr) return;
    _life.Renew();
    _root = root->Self();
    Bind();
    BuildBoard();
    DressTable();
    // Draws the levels already held, if there are any, so the row is in a defined state before the
    // read that LoadLevels starts has an answer.
    BuildLevels();
    LoadLevels();
    // Comes before the ladder and the toasts because both are given these tokens.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _toasts = std::make_unique<Client::Framework::GameToasts>();
    _toasts->Bind(Find("toasts"), _motion);
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    // Attaching last means that the board, ladder and toasts exist before the first table event
    // can reach a handler.
    _motion->ResolveWhenReady(_life.Bind([this] { Attach(); }));
    RenderDemoRefusal();
}

void LudoScreen::OnDisable()
{
    _life.End();
    StopClock();
    if (_clock) _clock->Cancel();
    _clock.reset();
    DetachTable();
    // The toasts' timers end with them.
    _toasts.reset();
    // Dropping the subscriptions lets go of the press handlers, which capture this screen;
    // OnEnable makes them anew.
    _clicks.clear();
    _levelClicks.clear();
    _pickClicks.clear();
    _attached = false;
}

void LudoScreen::Bind()
{
    for (std::size_t i = 0; i < _pips.size(); ++i)
        _pips[i] = Find("pip-" + std::to_string(i));
    // A button that the layout lacks is skipped without an error, so one layout may leave out,
    // say, "leave". The subscription is kept in _clicks for as long as the screen is enabled.
    const auto on = [this](std::string_view name, std::function<void()> press) {
        if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(press)));
    };
    on("demo-elsewhere", [this] { BackRequested.Raise(); });
    on("back", [this] { BackRequested.Raise(); });
    on("join", [this] { OnJoinPressed(); });
    on("roll", [this] { OnRollPressed(); });
    on("leave", [this] { OnLeavePressed(); });
    on("balance-pill", [this] { WalletRequested.Raise(); });
    SetText("lobby-note", kDefaultNote);
    RenderContext();
}

void LudoScreen::BuildBoard()
{
    Element* host = Find("board-host");
    if (host == nullptr) return;
    _board = std::make_shared<LudoBoardElement>();
    host->Insert(0, _board);
    // The picks are placed from the host's size, so they are placed again whenever its geometry
    // changes.
    host->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { PlacePicks(); }));
}

void LudoScreen::DressTable()
{
    if (Element* felt = Find("felt")) {
        (void)Table::FeltArtElement::In(felt);
        (void)Cards::Dress::TableOrnamentElement::In(felt, false);
    }
    (void)Cards::Dress::ControlGlossElement::In(Find("roll"), true);
    (void)Cards::Dress::ControlGlossElement::In(Find("join"), true);
}

void LudoScreen::Attach()
{
    // A table set through UseTable wins. Otherwise the screen needs both Api and Socket to make
    // its own client, and without them it logs the error and stays unattached.
    if (!_table) {
        if (!_context.Api || !_context.Socket) {
            Platform::Log::Error(kNoSession);
            return;
        }
        _table = std::make_shared<LudoTableClient>(_context.Api, _context.Socket);
        _ownsTable = true;
    }
    ILudoTable& t = *_table;
    // All handlers are subscribed before Begin, so an event raised during Begin is not missed. The
    // hooks are kept together so that DetachTable can drop them in one step.
    _tableHooks.push_back(t.LinkChanged().Subscribe([this](LudoLinkState s) { OnLink(s); }));
    _tableHooks.push_back(t.TableChanged().Subscribe([this](const LudoTableUpdate& u) { OnTable(u); }));
    _tableHooks.push_back(t.ViewChanged().Subscribe([this](const LudoView& v) { OnView(v); }));
    _tableHooks.push_back(t.TurnBegan().Subscribe([this](const LudoTurnStart& s) { OnTurnBegan(s); }));
    _tableHooks.push_back(t.TurnPlayed().Subscribe([this](const LudoTurnResult& r) { OnTurnPlayed(r); }));
    _tableHooks.push_back(t.Settled().Subscribe([this](const LudoSettled& s) { OnSettled(s); }));
    _tableHooks.push_back(t.SeatTaken().Subscribe([this](const LudoSeatEvent& e) { OnSeatTaken(e); }));
    _tableHooks.push_back(t.SeatGivenUp().Subscribe([this](const LudoSeatEvent& e) { OnSeatGivenUp(e); }));
    _tableHooks.push_back(t.PresenceChanged().Subscribe([this](const LudoSeatEvent& e) { OnPresence(e); }));
    _tableHooks.push_back(t.BalanceChanged().Subscribe([this](const Models::Money& m) { OnBalance(m); }));
    _tableHooks.push_back(t.Failed().Subscribe([this](const LudoFailure& f) { OnFailed(f); }));
    _attached = true;
    t.Begin();
    ShowLobby();
    SetTurnCopy("CHOOSE A TABLE", false);
}

void LudoScreen::DetachTable()
{
    if (!_table) return;
    // Hooks go before End, so whatever the table raises while ending no longer reaches this
    // screen. Dispose is for a client that Attach made itself; an injected one may still be in use
    // by its owner.
    _tableHooks.clear();
    _table->End();
    if (_ownsTable) _table->Dispose();
    _table.reset();
    _ownsTable = false;
}

// ---- stake levels

void LudoScreen::LoadLevels()
{
    Client::Framework::SeatedLevelsRead::Load(
        _context.Api, kSlug, _life.Watch(),
        [this](std::vector<Models::SeatedLevel> levels) { AdoptLevels(std::move(levels)); },
        [this](std::string_view note) {
            if (Find("levels") != nullptr) ShowLevelsNote(note);
        },
        kLog);
}

void LudoScreen::AdoptLevels(std::vector<Models::SeatedLevel> levels)
{
    // The read can answer late, so the root and the row are looked up again before the list is
    // adopted.
    if (!_root || Find("levels") == nullptr) return;
    _levels = std::move(levels);
    if (_levels.empty())
        ShowLevelsNote("No tables are open right now.");
    else
        BuildLevels();
}

// Rebuilds the whole row from _levels and ends with a selection. Chip i belongs to _levels[i], and
// both the click handlers and SelectLevel count on that shared index.
void LudoScreen::BuildLevels()
{
    Element* row = Find("levels");
    _levelChips.clear();
    _levelClicks.clear();
    if (row != nullptr) row->Clear();
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const Models::SeatedLevel& level = _levels[i];
        auto chip = std::make_shared<Button>();
        chip->AddClass("chip");
        chip->AddClass("ludo__level");
        auto name = std::make_shared<Label>(level.DisplayName());
        name->AddClass("ludo__level-name");
        auto buyIn = std::make_shared<Label>(LevelBuyIn(&level));
        buyIn->AddClass("ludo__level-buyin");
        // The level's id in the name lets RefreshLevelCopy find this label later: a level "low"
        // gets "level-buyin-low".
        buyIn->SetName("level-buyin-" + level.Level.value_or(std::string()));
        chip->Add(name);
        chip->Add(buyIn);
        chip->SetEnabled(level.Enabled);
        (void)Cards::Dress::ControlGlossElement::In(chip.get(), false);
        // Captured by value, so each chip keeps its own number after the loop has moved on.
        const auto index = static_cast<int32_t>(i);
        _levelClicks.push_back(chip->Clicked.Subscribe([this, index] { SelectLevel(index, false); }));
        if (i + 1 == _levels.size()) chip->AddClass(kLast);
        if (row != nullptr) row->Add(chip);
        _levelChips.push_back(chip.get());
    }
    // Preselects the first open level: closed, open, open gives 1. With none open it stays 0, a
    // closed level, and CanJoin then keeps Join disabled.
    int32_t first = 0;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i].Enabled) {
            first = static_cast<int32_t>(i);
            break;
        }
    }
    SelectLevel(first, true);
}

// Sets the selection and everything that depends on it: chip marks, rake line and Join. Without
// chips the selection is -1, which SelectedLevel turns into null.
void LudoScreen::SelectLevel(int32_t index, bool quiet)
{
    if (_levelChips.empty()) {
        _selectedLevel = -1;
        RefreshRakeLine();
        return;
    }
    // An index outside the row is pulled to its nearest end: 5 among 3 chips selects 2, and -2
    // selects 0.
    _selectedLevel = std::clamp(index, 0, static_cast<int32_t>(_levelChips.size()) - 1);
    for (std::size_t i = 0; i < _levelChips.size(); ++i)
        _levelChips[i]->EnableClass(kSelected, static_cast<int32_t>(i) == _selectedLevel);
    RefreshRakeLine();
    if (Element* join = Find("join"); join != nullptr && !join->HasClass(kLoading))
        join->SetEnabled(CanJoin());
    // A quiet selection is one made by the code and not by a press, so it gives no vibration and
    // no sound.
    if (!quiet) {
        _context.Feel().Vibrate(HapticStrength::Light, 1);
        _context.Feel().Play(GameSound::Button, ChipTickLevel);
    }
}

const Models::SeatedLevel* LudoScreen::SelectedLevel() const
{
    if (_selectedLevel < 0 || _selectedLevel >= static_cast<int32_t>(_levels.size())) return nullptr;
    return &_levels[static_cast<std::size_t>(_selectedLevel)];
}

// The level of the table in view comes first, so the context describes where the player is and not
// the chip last touched. When that level is not in the list, the selection is used.
const Models::SeatedLevel* LudoScreen::LevelFor() const
{
    if (_public && _public->Level) {
        for (const auto& level : _levels)
            if (level.Level == _public->Level) return &level;
    }
    return SelectedLevel();
}

bool LudoScreen::CanJoin() const
{
    const Models::SeatedLevel* level = SelectedLevel();
    return level != nullptr && level->Enabled;
}

// Passes along the buy-in last seen on a real table of this level, if there was one, so BuyInCopy
// has both sources to write from.
std::string LudoScreen::LevelBuyIn(const Models::SeatedLevel* level) const
{
    std::optional<Models::Money> seen;
    if (level != nullptr && level->Level) {
        if (const auto found = _knownBuyIn.find(*level->Level); found != _knownBuyIn.end())
            seen = found->second;
    }
    return BuyInCopy(level, seen);
}

void LudoScreen::RefreshRakeLine()
{
    const Models::SeatedLevel* level = SelectedLevel();
    if (level == nullptr) {
        SetText("lobby-rake", "");
        SetText("lobby-note", kDefaultNote);
        return;
    }
    // A rake seen on a real table replaces the listed one: a level listed at 500 whose table
    // reported 300 shows 300.
    int32_t rake = level->RakeBps;
    if (level->Level) {
        if (const auto found = _knownRakeBps.find(*level->Level); found != _knownRakeBps.end())
            rake = found->second;
    }
    SetText("lobby-rake", RakeCopy(rake));
    SetText("lobby-note", LobbyNote(level));
    RenderContext();
}

// Rewrites the labels in place, which keeps the chips, their click handlers and the current
// selection.
void LudoScreen::RefreshLevelCopy()
{
    for (const auto& level : _levels)
        SetText("level-buyin-" + level.Level.value_or(std::string()), LevelBuyIn(&level));
    RefreshRakeLine();
}

// Puts one line of text where the chips were. _levels is not touched here; it is the selection of
// -1 that makes SelectedLevel answer null and keeps Join disabled.
void LudoScreen::ShowLevelsNote(std::string_view text)
{
    _levelChips.clear();
    _levelClicks.clear();
    _selectedLevel = -1;
    if (Element* row = Find("levels")) {
        row->Clear();
        auto note = std::make_shared<Label>(std::string(text));
        note->AddClass("ludo__level-note");
        row->Add(note);
    }
    Enable("join", false);
    RefreshRakeLine();
}

// ---- joining and leaving

void LudoScreen::OnJoinPressed()
{
    if (!_table || !_context.MayPlay()) return;
    // Marked and disabled before the request goes out, so a second press cannot send another.
    // ShowPlay or ResetJoinButton takes the mark off again.
    if (Element* join = Find("join")) {
        join->AddClass(kLoading);
        join->SetEnabled(false);
    }
    SetText("join-label", "FINDING A SEAT");
    const Models::SeatedLevel* level = SelectedLevel();
    if (level != nullptr && level->Enabled) {
        _context.Feel().Vibrate(HapticStrength::Light, 1);
        _context.Feel().Play(GameSound::BetTick, StakeTickLevel);
        _table->Join(level->Level.value_or(std::string()), std::string());
        return;
    }
    // Reached with no level selected or with a closed one; the text tells the two apart. No
    // request was sent, so the button is reset at once.
    Toast("info", "No table to join",
          level != nullptr ? "That table is closed right now. Pick another stake."
                           : "The stake levels have not arrived from the server yet.");
    ResetJoinButton();
}

void LudoScreen::ResetJoinButton()
{
    if (Element* join = Find("join")) {
        join->RemoveClass(kLoading);
        join->SetEnabled(CanJoin());
    }
    SetText("join-label", RestingJoinLabel());
}

// Being signed out outranks the table's state, so a finished table reads "SIGN IN TO PLAY" and not
// "PLAY AGAIN" once the session is gone.
std::string LudoScreen::RestingJoinLabel() const
{
    if (!_context.SignedIn()) return "SIGN IN TO PLAY";
    if (_public && _public->State == Models::TableState::Complete) return "PLAY AGAIN";
    return "FIND A TABLE";
}

void LudoScreen::RefreshJoinFace()
{
    if (Element* join = Find("join"); join != nullptr && join->HasClass(kLoading)) return;
    SetText("join-label", RestingJoinLabel());
}

void LudoScreen::OnLeavePressed()
{
    if (!_table) return;
    // Read before the request, because _public may have moved on by the time the answer comes and
    // the text has to fit the moment of leaving.
    const bool inProgress = InProgress();
    // The lobby comes only once the seat is gone: a refused leave keeps the play panel, and the
    // refusal's own text (through Failed) says why.
    _table->Leave(_life.Bind([this, inProgress](bool left) {
        if (!left) return;
        Toast("info", "Left the table",
              inProgress ? "The hand plays on and your stake stays in the pot." : "No stake was taken.");
        ShowLobby();
    }));
}

// ---- link, table and panels

void LudoScreen::OnLink(LudoLinkState state)
{
    const bool online = state == LudoLinkState::Online;
    // Stays set once the link has been up, so LinkCopy can word a lost connection differently from
    // a first one.
    if (online) _everOnline = true;
    Element* link = Find("link");
    if (link == nullptr || FindLabel("link-label") == nullptr) return;
    const bool session = _context.SignedIn();
    // The badge is for a signed-in player whose link is not up; signed out, the Join label already
    // says what to do.
    link->EnableClass(kShown, session && !online);
    RefreshJoinFace();
    SetText("link-label", LinkCopy(session, online, _table && _table->IsSeated(), _everOnline));
}

void LudoScreen::OnTable(const LudoTableUpdate& update)
{
    // Stored first, since every step below reads _public or _mySeat instead of the update.
    _public = update.Table;
    _mySeat = update.MySeat;
    // Remembers the terms of a real table by level, the newest winning, and rewrites the chips at
    // once so that they agree with it.
    if (update.Table.Level) {
        _knownBuyIn.insert_or_assign(*update.Table.Level, update.Table.BuyIn);
        _knownRakeBps.insert_or_assign(*update.Table.Level, update.Table.RakeBps);
        RefreshLevelCopy();
    }
    // An update without a game table leaves the last board standing instead of blanking it.
    if (update.Game && update.Game->Table) {
        _view = update.Game;
        if (_board) {
            _board->SetBoard(update.Game->Table);
            _board->SetTurnSeat(update.Game->Table->TurnSeat);
        }
    }
    if (_mySeat && _board) _board->SetMySeat(*_mySeat);
    // Must precede RenderSeats, which takes the seat on turn and the time left from _turn.
    AdoptTurnOf(update.Table);
    RenderSeats();
    RenderState(update.FromResync);
    RenderContext();
}

void LudoScreen::AdoptTurnOf(const Models::PublicTableView& table)
{
    if (table.State != Models::TableState::InProgress) return;
    // Copied out first because AdoptNewerTurn writes into _turn; afterwards the old values would
    // be lost.
    const int32_t before = _turn.TurnNo;
    const int32_t seatBefore = _turn.Seat;
    // When nothing newer was adopted, the strip, the board and the running clock are left as they
    // are.
    if (!AdoptNewerTurn(_turn, table)) return;
    if (_board) _board->SetTurnSeat(_turn.Seat);
    const bool mine = _mySeat && *_mySeat == _turn.Seat;
    SetTurnCopy(mine ? "YOUR TURN" : SeatName(_turn.Seat) + " IS PLAYING", mine);
    // Cleared only for another turn or seat. A newer view of the same turn keeps the flag, so a
    // warning already given is not given again.
    if (before != _turn.TurnNo || seatBefore != _turn.Seat) _urgentRung = false;
    StartClock();
}

void LudoScreen::RenderState(bool fromResync)
{
    if (!_public) return;
    const bool seated = _mySeat.has_value();
    // ShowPlay falls back to the lobby for a player without a seat, so the first three cases serve
    // onlookers too. InProgress sets no turn text because AdoptTurnOf has written it, and Unknown
    // leaves the panels as they were.
    switch (_public->State) {
    case Models::TableState::Waiting:
        ShowPlay(seated);
        SetTurnCopy(seated ? "HOLDING SEATS FOR PLAYERS" : "TABLE OPEN", false);
        SetHint(HoldCopy(_public->HoldUntil.RemainingMs(_context.Now())));
        StopClock();
        break;
    case Models::TableState::Starting:
        ShowPlay(seated);
        SetTurnCopy("DEALING", false);
        SetHint("Buy-ins are being taken.");
        break;
    case Models::TableState::InProgress:
        ShowPlay(seated);
        if (fromResync)
            Toast("info", "Back at the table", "Your seat was held while you were away. Nothing was lost.");
        break;
    case Models::TableState::Complete:
        ShowLobby();
        break;
    case Models::TableState::Unknown:
        break;
    }
    SetText("stake-line",
            "Buy-in " + AmountText(_public->BuyIn) + std::string(kDot) + RakeCopy(_public->RakeBps));
    RenderContext();
    RenderAction();
}

// The two panels use opposite marks, is-hidden on the lobby and is-shown on the play panel, so
// both have to change together. The result is not hidden here, which lets it stay in view beside
// the lobby; ShowPlay is what hides it.
void LudoScreen::ShowLobby()
{
    Mark("lobby-panel", kHidden, false);
    Mark("play-panel", kShown, false);
    ResetJoinButton();
    ClearPicks();
    RefreshLevelCopy();
    SyncTurnStrip();
}

void LudoScreen::ShowPlay(bool seated)
{
    if (!seated) {
        ShowLobby();
        return;
    }
    Mark("lobby-panel", kHidden, true);
    Mark("play-panel", kShown, true);
    // A seat has been found, so the loading state ends here and the button is ready for the next
    // visit to the lobby.
    if (Element* join = Find("join")) {
        join->RemoveClass(kLoading);
        join->SetEnabled(true);
    }
    SetText("join-label", RestingJoinLabel());
    HideResult();
    SyncTurnStrip();
}

void LudoScreen::HideResult()
{
    Mark("result", kShown, false);
}

void LudoScreen::SyncTurnStrip()
{
    Mark("turn", kGone, !_public.has_value());
}

void LudoScreen::SetTurnCopy(std::string_view text, bool mine)
{
    SetText("turn-label", text);
    Mark("turn", "is-mine", mine);
}

bool LudoScreen::InProgress() const
{
    return _public && _public->State == Models::TableState::InProgress;
}

// ---- seats

void LudoScreen::RenderSeats()
{
    // Every call rebuilds the row, so the faces of the previous one are dropped first, even when
    // there is then nothing to draw.
    _seatFaces.clear();
    Element* row = Find("seats");
    if (row != nullptr) row->Clear();
    if (!_public || row == nullptr) return;
    // Borrowed from _view for the length of this call; it must not be stored.
    const LudoTable* board = _view ? _view->Table.get() : nullptr;
    const float left = TurnFractionLeft();
    const auto& seats = _public->Seats;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Models::SeatSummary& seat = seats[i];
        const bool mine = _mySeat && *_mySeat == seat.Index;
        // _turn may still name a seat after play has stopped, so the state is tested as well.
        const bool onTurn = seat.Index == _turn.Seat && InProgress();
        auto element = std::make_shared<Element>();
        element->AddClass("ludo__seat");
        element->EnableClass(kLast, i + 1 == seats.size());
        element->EnableClass("is-vacant", !seat.Occupied);
        element->EnableClass("is-turn", onTurn);
        element->EnableClass("is-out", seat.Occupied && !seat.Active);

        auto wrap = std::make_shared<Element>();
        wrap->AddClass("seat-face-wrap");
        auto face = std::make_shared<Shared::SeatFaceElement>();
        face->SetOccupant(Shared::SeatOccupantOf(seat.Occupied, seat.IsBot));
        // -1 stands for "no colour known", since 0 is a real colour index.
        face->SetColour(board != nullptr ? board->ColourOf(seat.Index) : -1, LudoColours);
        face->SetMine(mine);
        face->SetAway(seat.Occupied && !seat.Connected);
        face->SetTurn(onTurn, onTurn ? left : -1.0f);
        wrap->Add(face);
        auto chips = std::make_shared<Table::ChipStackElement>();
        chips->AddClass("seat-chips");
        chips->SetChips(seat.Occupied && seat.Active ? 1 : 0);
        wrap->Add(chips);
        element->Add(wrap);
        // Keyed by the seat's own number, which need not be its place in the list.
        _seatFaces[seat.Index] = face;

        std::string nameText = "Open seat";
        // The player's own seat reads "YOU" even when it has a display name.
        if (mine)
            nameText = "YOU";
        else if (seat.Occupied)
            nameText = seat.DisplayName && !seat.DisplayName->empty() ? *seat.DisplayName : "Player";
        auto name = std::make_shared<Label>(nameText);
        name->AddClass("ludo__seat-name");
        name->EnableClass("is-you", mine);
        element->Add(name);

        // Parts that do not apply are left out, along with their dots: an absent bot with two
        // tokens home reads BOT, AWAY and 2/4, while a connected person reads just 2/4.
        std::vector<std::string> parts;
        if (seat.IsBot) parts.emplace_back("BOT");
        if (seat.Occupied && !seat.Connected) parts.emplace_back("AWAY");
        if (seat.Occupied && board != nullptr)
            parts.push_back(std::to_string(board->HomeCountOf(seat.Index)) + "/" +
                            std::to_string(board->Board.TokensPerSeat));
        std::string metaText;
        for (const auto& part : parts)
            metaText += (metaText.empty() ? "" : std::string(kDot)) + part;
        auto meta = std::make_shared<Label>(metaText);
        meta->AddClass("ludo__seat-meta");
        meta->EnableClass("is-bot", seat.IsBot);
        meta->SetTooltip(seat.Occupied && !seat.Connected
                             ? "away \u2014 the seat is kept and the table plays it on the shorter clock"
                             : "");
        element->Add(meta);
        row->Add(element);
    }
}

std::string LudoScreen::SeatName(int32_t seat) const
{
    if (_mySeat && *_mySeat == seat) return "You";
    if (_public) {
        for (const auto& s : _public->Seats)
            if (s.Index == seat && s.DisplayName && !s.DisplayName->empty()) return *s.DisplayName;
    }
    // Seats count from 0 on the wire and from 1 on screen, so seat 0 without a name reads "Seat
    // 1".
    return "Seat " + std::to_string(seat + 1);
}

void LudoScreen::OnSeatTaken(const LudoSeatEvent& event)
{
    // An event without a table keeps the view already held; the seats are then redrawn from that.
    if (event.Table) _public = event.Table;
    RenderSeats();
    // Bots and the player's own arrival are drawn without a toast.
    if (event.IsBot || (_mySeat && *_mySeat == event.SeatIndex)) return;
    const std::string name =
        event.DisplayName && !event.DisplayName->empty() ? *event.DisplayName : "Someone";
    Toast("info", "Player joined", name + " took seat " + std::to_string(event.SeatIndex + 1) + ".");
}

void LudoScreen::OnSeatGivenUp(const LudoSeatEvent& event)
{
    if (event.Table) _public = event.Table;
    RenderSeats();
    const std::string reason = event.Reason.value_or(std::string());
    // Any other reason, or none, still redraws the seats but raises no toast.
    if (reason == "yielded_to_human")
        Toast("info", "A bot gave up its seat",
              "A real player arrived before the deal, so the bot stood down.");
    else if (reason == "insufficient_funds")
        Toast("pending", "Seat released", "A player could not cover the buy-in when the table dealt.");
    else if (reason == "left")
        Toast("info", "Player left", "Seat " + std::to_string(event.SeatIndex + 1) + " is open again.");
}

void LudoScreen::OnPresence(const LudoSeatEvent& event)
{
    // A presence event carries no table, so the flag is changed in the view held here; without one
    // there is no seat to change.
    if (!_public) return;
    for (auto& seat : _public->Seats)
        if (seat.Index == event.SeatIndex) seat.Connected = event.Connected;
    RenderSeats();
    // A return is drawn silently, and so is any change to the player's own seat, which the link
    // badge covers.
    if (event.Connected || (_mySeat && *_mySeat == event.SeatIndex)) return;
    Toast("pending", "Player dropped",
          SeatName(event.SeatIndex) + " lost connection. Their seat is held and the clock is shorter.");
}

// ---- balance, context, demo note and toasts

void LudoScreen::OnBalance(const Models::Money& amount)
{
    // The old amount decides the direction of the flash: a rise marks a credit, a fall a debit,
    // and an equal amount neither.
    const Models::Money before = _balance;
    _balance = amount;
    // The house's balance figure, as every pill writes it; none while balances are not trusted
    // (the link is down), when the trust watch keeps the figure.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(amount.Value()))
        SetText("balance-amount", *figure);
    Button* pill = FindButton("balance-pill");
    if (pill == nullptr) return;
    // Both marks go before one is added, so a debit right after a credit does not show as both.
    pill->RemoveClass("is-credited");
    pill->RemoveClass("is-debited");
    if (amount > before) pill->AddClass("is-credited");
    if (amount < before) pill->AddClass("is-debited");
    // The timer may fire after the layout is gone, so it holds the pill weakly and does nothing if
    // it no longer exists.
    std::weak_ptr<Element> weak = pill->Self();
    Later(MotionMs(_motion ? _motion->NormalMs() : 0), [weak] {
        if (auto alive = weak.lock()) {
            alive->RemoveClass("is-credited");
            alive->RemoveClass("is-debited");
        }
    });
}

void LudoScreen::RenderContext()
{
    if (FindLabel("ctx-terms") == nullptr) return;
    const Models::SeatedLevel* level = LevelFor();
    std::string terms = "Table terms arrive with the game catalogue.";
    // Terms come from the best source at hand: the table in view, else the level with any buy-in
    // seen for it, else the waiting text.
    if (_public) {
        terms = AmountText(_public->BuyIn) + " a seat" + std::string(kDot) +
                std::to_string(_public->Seats.size()) + " seats" + std::string(kDot) +
                RakeCopy(_public->RakeBps);
    } else if (level != nullptr) {
        terms = LevelBuyIn(level) + " a seat" + std::string(kDot) + std::to_string(level->Seats) + " seats" +
                std::string(kDot) + RakeCopy(level->RakeBps);
    }
    SetText("ctx-terms", terms);
    std::string pill;
    // Falls back to the table's raw level id when no listed level matches and none is selected.
    if (level != nullptr)
        pill = level->DisplayName();
    else if (_public && _public->Level)
        pill = *_public->Level;
    SetText("ctx-pill", pill);
    Mark("ctx-pill", kGone, pill.empty());
    const std::string variant = level != nullptr ? level->VariantNote.value_or(std::string()) : std::string();
    SetText("ctx-variant", variant);
    Mark("ctx-variant", kGone, variant.empty());
    RenderHistory();
}

void LudoScreen::RenderHistory()
{
    Element* list = Find("ctx-history");
    if (list == nullptr) return;
    list->Clear();
    // With no hands yet, the headings are hidden together with the list, so no empty section is
    // left.
    const bool none = _hands.empty();
    Mark("session", kGone, none);
    Mark("ctx-head", kGone, none);
    Mark("ctx-history", kGone, none);
    if (none) {
        SetText("ctx-history-note", "");
        return;
    }
    SetText("ctx-history-note", std::to_string(_hands.size()) + (_hands.size() == 1 ? " hand" : " hands"));
    // Shows the newest hands, oldest of them first: with a depth of 10 and 12 hands the rows start
    // at index 2. The size is compared first because the unsigned subtraction would wrap for a
    // short list. The note above still counts all hands.
    const std::size_t from = _hands.size() > HistoryDepth ? _hands.size() - HistoryDepth : 0;
    for (std::size_t i = from; i < _hands.size(); ++i) {
        const HandRow& hand = _hands[i];
        auto row = std::make_shared<Element>();
        row->AddClass("ludo__ctx-hand");
        row->AddClass(hand.Won ? "is-won" : "is-lost");
        row->EnableClass(kLast, i + 1 == _hands.size());
        auto mark = std::make_shared<Label>(hand.Won ? "W" : "L");
        mark->AddClass("ludo__ctx-hand-mark");
        auto amount = std::make_shared<Label>(hand.Amount);
        amount->AddClass("ludo__ctx-hand-amount");
        row->Add(mark);
        row->Add(amount);
        list->Add(row);
    }
}

void LudoScreen::RenderDemoRefusal()
{
    // The note and the button leading elsewhere share one condition, so the button does not appear
    // without its explanation. Without a demo service the note is empty and both are hidden.
    if (FindLabel("demo-note") == nullptr) return;
    std::string note;
    if (_context.Demo) note = DemoNote(_context.Demo->RefusalReason(kSlug).value_or(std::string()));
    SetText("demo-note", note);
    Mark("demo-note", kShown, !note.empty());
    Mark("demo-elsewhere", kShown, !note.empty());
}

void LudoScreen::Toast(std::string_view kind, std::string_view title, std::string_view body)
{
    // Toasts exist between OnEnable and OnDisable; a message outside that span is dropped.
    if (_toasts) _toasts->Show(title, body, "toast--" + std::string(kind));
}

// Hands the timer both the root and the _life watch, tying delayed work to the current enabled
// period. Use it for new delays instead of a bare timer.
void LudoScreen::Later(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

int64_t LudoScreen::MotionMs(float ms) const
{
    // Rounds to whole milliseconds and keeps at least 1: 250.6 gives 251, while 0.3, or 0 when
    // there are no motion tokens, gives 1.
    return std::max<int64_t>(1, std::llround(ms));
}

} // namespace Casino::Games::Ludo
