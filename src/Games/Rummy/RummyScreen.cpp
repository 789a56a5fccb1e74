#include "Games/Rummy/RummyScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Rummy/RummyCardElement.h"
#include "Games/Rummy/RummyDemoClient.h"
#include "Games/Rummy/RummyLiveClient.h"
#include "Games/Rummy/RummyTexts.h"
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

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Models::TableState;
using Platform::Ui::Element;

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kGone = "is-gone";
constexpr std::string_view kArmed = "is-armed";
constexpr std::string_view kNoLayout =
    "RummyScreen needs its layout document (UI/Rummy/RummyScreen) as the source of a UI document.";

} // namespace

RummyScreen::RummyScreen(Client::Framework::GameContext context) : _context(std::move(context)) {}

RummyScreen::~RummyScreen()
{
    _life.End();
    _clientEvents.clear();
    if (_client) _client->Dispose();
}

void RummyScreen::Install()
{
    Client::Framework::InstallScreen<RummyScreen>();
}

void RummyScreen::UseClient(std::shared_ptr<IRummyClient> client)
{
    if (client) _client = std::move(client);
}

bool RummyScreen::MyTurn(RummyPhase phase) const
{
    return _client && !_busy && _view && _view->Self.Phase == phase;
}

void RummyScreen::OnEnable()
{
    _life.Renew();
    auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    const std::shared_ptr<Platform::Ui::TemplateContainer> documentRoot = view ? view->Root() : nullptr;
    if (!documentRoot) {
        Platform::Log::Error(kNoLayout);
        return;
    }
    Element* root = documentRoot->Q<Element>(kRootName);
    if (root == nullptr) root = documentRoot.get();
    _root = root->Self();
    Bind(*root);
    _motion = std::make_shared<Client::Feel::MotionTokens>(root);
    const Platform::LifetimeWatch watch = _life.Watch();
    _motion->ResolveWhenReady([this, watch] {
        if (!watch.Ended()) Begin();
    });
}

void RummyScreen::OnDisable()
{
    // Nothing of this screen may run once it is disabled: every callback checks the lifetime.
    _life.End();
    _wiring.clear();
    _cardTaps.clear();
    _clientEvents.clear();
    if (_client) _client->Dispose();
    _client.reset();
    _started = false;
}

void RummyScreen::Bind(Element& root)
{
    (void)root;
    _wiring.clear();
    Wire("waiting-leave", [this] { LeaveTable(); });
    Wire("result-again", [this] { BackToLobby(); });
    Wire("pile-closed", [this] { Draw(IRummyClient::kClosedPile); });
    Wire("act-closed", [this] { Draw(IRummyClient::kClosedPile); });
    Wire("pile-open", [this] { Draw(IRummyClient::kOpenPile); });
    Wire("act-open", [this] { Draw(IRummyClient::kOpenPile); });
    Wire("act-drop", [this] { DropHand(); });
    Wire("act-discard", [this] { DiscardSelected(); });
    Wire("act-declare", [this] { OnDeclarePressed(); });
}

void RummyScreen::Wire(std::string_view button, std::function<void()> onClick)
{
    auto root = _root.lock();
    if (!root) return;
    if (auto* b = root->Q<Platform::Ui::Button>(button))
        _wiring.push_back(b->Clicked.Subscribe(std::move(onClick)));
}

void RummyScreen::Begin()
{
    if (!_client) {
        if (_context.OnDemo())
            _client = std::make_shared<RummyDemoClient>(_context);
        else
            _client = std::make_shared<RummyLiveClient>(_context);
    }
    Subscribe();
    _client->Connect();
    SetText("levels-note", "Stake levels load with the game catalogue.");
    SetText("balance-amount", "\xE2\x80\x94");
    Render();
    const Platform::LifetimeWatch watch = _life.Watch();
    auto root = _root.lock();
    const bool byCredits =
        root && _context.Demo &&
        _context.Demo->BindCredits(root.get(), [this,
                                                watch](const std::optional<Platform::Decimal>& credits) {
            if (!watch.Ended())
                SetText("balance-amount", credits ? credits->ToString("0.00") : std::string("\xE2\x80\x94"));
        });
    if (!byCredits) {
        _client->Balance(_life.Bind([this](const std::string& wire) {
            Models::Money balance;
            if (Models::Money::TryParse(wire, balance))
                SetText("balance-amount", balance.Value().ToString("0.00"));
        }));
    }
    _started = true;
}

void RummyScreen::Subscribe()
{
    _clientEvents.clear();
    IRummyClient& c = *_client;
    _clientEvents.push_back(c.TableChanged.Subscribe([this](const RummyTable& t) { OnTable(t); }));
    _clientEvents.push_back(c.HandChanged.Subscribe([this](const RummyView& v) { OnHand(v); }));
    _clientEvents.push_back(
        c.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }));
    _clientEvents.push_back(
        c.Failed.Subscribe([this](const std::string& code, const std::optional<std::string>& message) {
            OnFailed(code, message);
        }));
    _clientEvents.push_back(c.Notice.Subscribe([this](const std::string& line) { ShowLog(line); }));
    _clientEvents.push_back(
        c.ConnectionChanged.Subscribe([this](bool connected) { OnConnection(connected); }));
    _clientEvents.push_back(c.TurnBegan.Subscribe([this](const RummyTurnBegan& e) { OnTurnBegan(e); }));
    _clientEvents.push_back(c.TurnPlayed.Subscribe([this](const RummyTurnPlayed& e) { OnTurnPlayed(e); }));
    _clientEvents.push_back(c.Completed.Subscribe([this](const RummyTable& t) { OnCompleted(t); }));
    _clientEvents.push_back(c.Resynced.Subscribe([this](const RummyTable& t) { OnResynced(t); }));
}

void RummyScreen::OnTable(const RummyTable& table)
{
    _table = table;
    _busy = false;
    if (_seatIndex < 0 && _client && _client->SeatIndex() >= 0) _seatIndex = _client->SeatIndex();
    Render();
}

void RummyScreen::OnHand(const RummyView& view)
{
    _view = view;
    _busy = false;
    if (view.Self.SeatIndex >= 0) _seatIndex = view.Self.SeatIndex;
    if (_selected >= 0 && std::none_of(view.Self.Hand.begin(), view.Self.Hand.end(),
                                       [this](const RummyCard& c) { return c.Id == _selected; }))
        _selected = -1;
    Render();
}

void RummyScreen::OnResynced(const RummyTable& table)
{
    _table = table;
    if (_view && _view->Self.SeatIndex >= 0)
        _seatIndex = _view->Self.SeatIndex;
    else if (_client && _client->SeatIndex() >= 0)
        _seatIndex = _client->SeatIndex();
    _busy = false;
    ShowLog("Back at the table.");
    Render();
}

void RummyScreen::OnFailed(const std::string& code, const std::optional<std::string>& message)
{
    _busy = false;
    DisarmDeclare();
    if (code == "unauthorized") {
        ClearError();
        Render();
        return;
    }
    ShowError(RummyTexts::Describe(code, message.value_or("")));
    RenderControls();
    if (RummyTexts::ResyncsAfter(code) && _client) _client->Resync();
}

void RummyScreen::OnCompleted(const RummyTable& table)
{
    _table = table;
    const int64_t beat = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs()) : 1;
    Client::Framework::ScreenTimers::Later(_root.lock().get(), _life.Watch(), beat, [this] { ShowResult(); });
}

std::string RummyScreen::NameOf(int32_t seat) const
{
    std::vector<std::optional<std::string>> names;
    if (_table)
        for (const Models::SeatSummary& s : _table->Public.Seats)
            names.push_back(s.DisplayName);
    return RummyTexts::NameOf(seat, _seatIndex, names);
}

void RummyScreen::OnTurnBegan(const RummyTurnBegan& e)
{
    if (_table) _table->Public.Turn = Models::TurnView{e.SeatIndex, e.TurnNo, e.Deadline};
    if (e.SeatIndex >= 0 && e.SeatIndex == _seatIndex) {
        _context.Feel().Vibrate(HapticStrength::Light, 1);
        _context.Feel().Play(GameSound::CashOutDing, CardVolume);
    }
    RenderTurn();
    RenderControls();
}

void RummyScreen::OnTurnPlayed(const RummyTurnPlayed& e)
{
    if (e.Board && _table) _table->Board = e.Board;
    for (const RummyPlay& play : e.Log) {
        std::optional<std::string> line = play.Describe(NameOf(play.SeatIndex));
        if (!line || line->empty()) continue;
        if (e.Auto && play.SeatIndex >= 0) *line += "  (played out of time)";
        ShowLog(*line);
    }
    RenderHand();
    RenderRail();
}

void RummyScreen::RenderTurn()
{
    if (!_table) return;
    const auto& turn = _table->Public.Turn;
    if (!turn) {
        SetText("turn-who", "");
        SetText("turn-clock", "");
        return;
    }
    const bool mine = turn->SeatIndex == _seatIndex;
    SetText("turn-who", RummyTexts::TurnWho(mine, NameOf(turn->SeatIndex)));
    Show("turn-who", "is-yours", mine);
    Show("turn-fill", "is-theirs", !mine);
}

std::vector<std::string> RummyScreen::WinnerNames(const Models::TableResult& result) const
{
    std::vector<std::optional<std::string>> names;
    if (_table)
        for (const Models::SeatSummary& seat : _table->Public.Seats)
            names.push_back(seat.DisplayName);
    std::vector<std::string> out;
    for (const int32_t seat : result.Winners)
        out.push_back(RummyTexts::NameOf(seat, _seatIndex, names));
    return out;
}

void RummyScreen::ShowResult()
{
    if (_resultShown || !_table || !_table->Public.Result) return;
    _resultShown = true;
    const Models::TableResult& result = *_table->Public.Result;
    const Models::Money& buyIn = _table->Public.BuyIn;
    const RummyOutcome outcome = RummyOutcome::Of(result, _seatIndex, buyIn);
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    const std::vector<std::string> winners = WinnerNames(result);
    Show("result", kShown, true);
    Show("result", "is-won", outcome.Won);
    Show("result", "is-lost", !outcome.Won);
    SetText("result-title", outcome.Won ? "YOU WIN" : "HAND OVER");
    SetText("result-detail", RummyTexts::DescribeEnd(outcome.Reason, winners, outcome.Won));
    SetText("result-pot", amounts.Amount(result.Pot.Value()));
    SetText("result-paid", amounts.Amount(outcome.Payout.Value()));
    SetText("result-rake",
            amounts.Amount(result.Rake.Value()) + "  (" + RummyTexts::Percent(_table->Public.RakeBps) + ")");
    if (outcome.Multiplier) {
        SetText("result-mult-value", outcome.MultiplierText());
        Show("result-mult", kShown, true);
        Client::Feel::MultiplierHeat::ApplyTier(Named("result-mult"), outcome.Tier());
        if (_context.Demo) _context.Demo->NoteWin(*outcome.Multiplier, outcome.Payout.Value());
    } else {
        Show("result-mult", kShown, false);
        _context.Feel().Play(GameSound::BustThump, LossVolume);
    }
    _hands.Record({outcome.Won, RummyTexts::WhoTook(winners),
                   outcome.Points ? std::to_string(*outcome.Points) + " pts" : std::string(),
                   outcome.Won ? "+" + amounts.Amount(outcome.Payout.Value())
                               : "\xE2\x88\x92" + amounts.Amount(buyIn.Value())});
    RenderRail();
    RenderControls();
}

void RummyScreen::RenderRail()
{
    Element* rail = Named("rail");
    if (rail != nullptr) rail->Clear();
    SetText("rail-note", RummyTexts::RailNote(_hands.Count()));
    Show("rail-panel", kGone, _hands.Count() == 0);
    if (rail == nullptr) return;
    const std::vector<RummyHandRow> rows = _hands.Rail();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = std::make_shared<Element>();
        row->AddClass("rummy__rail-row");
        row->AddClass(rows[i].Won ? "is-won" : "is-lost");
        if (i + 1 == rows.size()) row->AddClass("is-last");
        const auto add = [&row](const std::string& text, std::string_view cls) {
            auto label = std::make_shared<Platform::Ui::Label>(text);
            label->AddClass(cls);
            row->Add(label);
        };
        add(rows[i].Who, "rummy__rail-who");
        if (!rows[i].Points.empty()) add(rows[i].Points, "rummy__rail-points");
        add(rows[i].Amount, "rummy__rail-amount");
        rail->Add(row);
    }
}

void RummyScreen::OnConnection(bool connected)
{
    Show("link", kShown, !connected);
    SetText("link", RummyTexts::ConnectionLine(connected, _table.has_value()));
    if (connected && _client && (_context.SignedIn() || _context.OnDemo())) _client->Resync();
}

void RummyScreen::OnBalance(const Models::BalanceChangedEvent& e)
{
    SetText("balance-amount",
            e.BalanceKnown ? e.Balance.Value().ToString("0.00") : std::string("\xE2\x80\x94"));
}

void RummyScreen::Render()
{
    const RummyPanels panels =
        RummyPanels::For(_table ? std::optional<TableState>(_table->Public.State) : std::nullopt);
    RenderLobby();
    Show("lobby", kShown, panels.Lobby);
    Show("waiting", kShown, panels.Waiting);
    Show("table", kShown, panels.Table);
    Show("dock", kGone, panels.DockGone);
    if (panels.Waiting) RenderWaiting();
    RenderTurn();
    RenderHand();
    RenderRail();
    RenderControls();
}

void RummyScreen::RenderLobby()
{
    const bool demo = _context.OnDemo();
    const bool guest = !demo && !_context.SignedIn();
    SetText("join-label", RummyTexts::JoinLabel(_busy, false, guest, demo));
    // No stake level is known until the catalogue is read, so there is nothing to join yet.
    Enable("join", false);
    Show("lobby-guest-note", kShown, guest);
    SetText("lobby-note", RummyTexts::LobbyNote(demo));
    RenderDemoRefusal();
}

void RummyScreen::RenderDemoRefusal()
{
    std::string note;
    if (!_context.OnDemo() && _context.Demo) {
        const std::optional<std::string> reason = _context.Demo->RefusalReason(kSlug);
        if (reason) note = RummyTexts::DemoRefusalNote(*reason);
    }
    SetText("demo-note", note);
    Show("demo-note", kShown, !note.empty());
}

void RummyScreen::RenderWaiting()
{
    const auto& seats = _table->Public.Seats;
    const auto occupied = static_cast<int32_t>(
        std::count_if(seats.begin(), seats.end(), [](const Models::SeatSummary& s) { return s.Occupied; }));
    const auto bots = static_cast<int32_t>(std::count_if(
        seats.begin(), seats.end(), [](const Models::SeatSummary& s) { return s.Occupied && s.IsBot; }));
    SetText("waiting-title", RummyTexts::WaitingTitle(_table->Public.State));
    SetText("waiting-note", RummyTexts::WaitingNote(_table->Public.State, occupied,
                                                    static_cast<int32_t>(seats.size()), bots));
}

const RummyBoard* RummyScreen::Board() const
{
    if (_table && _table->Board) return &*_table->Board;
    return _view ? &_view->Board : nullptr;
}

int32_t RummyScreen::WildRank() const
{
    if (_view) return _view->Board.WildRank;
    return _table && _table->Board ? _table->Board->WildRank : 0;
}

void RummyScreen::RenderHand()
{
    Element* hand = Named("hand");
    if (hand != nullptr) hand->Clear();
    _handCards.clear();
    _cardTaps.clear();
    if (!_view || _view->Self.Hand.empty()) {
        _dealing.Clear();
        SetText("hand-points", "");
        SetText("hand-hint", "");
        return;
    }
    const RummySelf& self = _view->Self;
    const int32_t wild = WildRank();
    const std::vector<RummyHandGroup> groups = GroupHand(self);
    for (size_t g = 0; g < groups.size() && hand != nullptr; ++g) {
        const RummyHandGroup& group = groups[g];
        auto box = std::make_shared<Element>();
        box->AddClass("rummy__group");
        if (!group.Class.empty()) box->AddClass(group.Class);
        if (g + 1 == groups.size()) box->AddClass("is-last");
        auto head = std::make_shared<Element>();
        head->AddClass("rummy__group-head");
        auto label = std::make_shared<Platform::Ui::Label>(group.Label);
        label->AddClass("rummy__group-label");
        head->Add(label);
        if (!group.Trailing.empty()) {
            auto points = std::make_shared<Platform::Ui::Label>(group.Trailing);
            points->AddClass("rummy__group-points");
            head->Add(points);
        }
        box->Add(head);
        auto row = std::make_shared<Element>();
        row->AddClass("rummy__group-cards");
        for (const RummyCard& card : group.Cards) {
            auto element = std::make_shared<RummyCardElement>();
            element->Set(card, wild);
            const bool blocked = self.BlockedDiscard >= 0 && self.BlockedDiscard == card.Id;
            element->SetBlocked(blocked);
            element->SetSelected(card.Id == _selected);
            // The tap target is a button around the card, so the card keeps ignoring the pointer.
            auto tap = std::make_shared<Platform::Ui::Button>();
            tap->AddClass("rummy__card-tap");
            tap->SetName("card-" + std::to_string(card.Id));
            tap->Add(element);
            const int32_t id = card.Id;
            _cardTaps.push_back(tap->Clicked.Subscribe([this, id, blocked] { Select(id, blocked); }));
            row->Add(tap);
            _handCards.push_back(element);
        }
        box->Add(row);
        hand->Add(box);
    }
    std::vector<int32_t> shown;
    for (const auto& card : _handCards)
        shown.push_back(card->CardId());
    const std::optional<int64_t> step =
        _motion && _motion->IsResolved()
            ? std::optional<int64_t>(std::max<int64_t>(1, static_cast<int64_t>(_motion->FastMs())))
            : std::nullopt;
    for (const RummyDealing::Landing& landing : _dealing.Draw(shown, step)) {
        for (const auto& card : _handCards)
            if (card->CardId() == landing.CardId) card->Land(_motion.get(), landing.DelayMs);
    }
    SetText("hand-points",
            RummyTexts::HandPoints(self.Arrangement ? std::optional<int32_t>(self.Arrangement->Points)
                                                    : std::nullopt));
    const bool canDeclare = self.CanDeclare.value_or(false);
    SetText("hand-hint", RummyTexts::HandHint(true, self.Phase, canDeclare));
    Show("hand-hint", "is-good", canDeclare);
}

void RummyScreen::RenderControls()
{
    const RummyBoard* board = Board();
    const bool hasOpenTop = board != nullptr && !board->OpenTop.IsNone();
    const bool hasView = _view.has_value();
    const RummyPhase phase = hasView ? _view->Self.Phase : RummyPhase::Waiting;
    const bool canDeclare = hasView && _view->Self.CanDeclare.value_or(false);
    const RummyControls c =
        RummyControls::For(hasView, phase, _busy || !_client, hasOpenTop, _selected >= 0, canDeclare);
    Show("draw-row", kShown, c.DrawRow);
    Show("discard-row", kShown, c.DiscardRow);
    Enable("act-closed", c.DrawClosed);
    Enable("pile-closed", c.DrawClosed);
    Enable("act-drop", c.Drop);
    Enable("act-open", c.DrawOpen);
    Enable("pile-open", c.DrawOpen);
    Enable("act-discard", c.Discard);
    Enable("act-declare", c.Declare);
    SetText("act-open-sub", RummyTexts::OpenSub(hasOpenTop ? board->OpenTop : RummyCard::None()));
    if (hasView) SetText("act-drop-sub", std::to_string(_view->Self.DropPoints) + " pts");
    SetText("act-discard-sub", RummyTexts::DiscardSub(_selected >= 0));
    SetText("act-declare-sub", RummyTexts::DeclareSub(hasView, canDeclare, _selected >= 0));
}

void RummyScreen::Select(int32_t cardId, bool blocked)
{
    const bool hasView = _view.has_value();
    const RummySelection s = RummySelection::Tap(hasView, hasView ? _view->Self.Phase : RummyPhase::Waiting,
                                                 _selected, cardId, blocked);
    if (!s.Error.empty()) {
        ShowError(s.Error);
        return;
    }
    _selected = s.Selected;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, CardVolume);
    DisarmDeclare();
    for (const auto& card : _handCards)
        card->SetSelected(card->CardId() == _selected);
    RenderControls();
}

void RummyScreen::Draw(std::string_view pile)
{
    if (!Allowed() || !MyTurn(RummyPhase::Draw)) return;
    if (pile == IRummyClient::kOpenPile && _view->Board.OpenTop.IsNone()) return;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, ActionVolume);
    ClearError();
    DisarmDeclare();
    SetBusy(true);
    _client->Draw(std::string(pile));
}

void RummyScreen::DiscardSelected()
{
    if (!Allowed() || !MyTurn(RummyPhase::Discard)) return;
    if (_selected < 0) {
        ShowError("Pick the card you want to throw.");
        return;
    }
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, ActionVolume);
    ClearError();
    DisarmDeclare();
    SetBusy(true);
    _client->Discard(_selected);
}

void RummyScreen::OnDeclarePressed()
{
    const RummyPhase phase = _view ? _view->Self.Phase : RummyPhase::Waiting;
    switch (_declare.Press(Allowed() && _view.has_value(), phase, _selected >= 0)) {
    case RummyDeclareArm::Step::Ignored:
        return;
    case RummyDeclareArm::Step::Refused:
        ShowError(std::string(RummyDeclareArm::Error()));
        return;
    case RummyDeclareArm::Step::Armed:
        Show("act-declare", kArmed, true);
        SetText("act-declare-label", "CONFIRM SHOW");
        _context.Feel().Vibrate(HapticStrength::Light, 1);
        _context.Feel().Play(GameSound::BetTick, ActionVolume);
        RenderDeclareWarning();
        return;
    case RummyDeclareArm::Step::Confirmed:
        DisarmDeclare();
        _context.Feel().Vibrate(HapticStrength::Medium, 1);
        _context.Feel().Play(GameSound::CoinShimmer, 1.0f);
        ClearError();
        SetBusy(true);
        _client->Declare(_selected);
        return;
    }
}

void RummyScreen::DropHand()
{
    if (!Allowed() || !MyTurn(RummyPhase::Draw)) return;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, ActionVolume);
    ClearError();
    DisarmDeclare();
    SetBusy(true);
    _client->Drop();
}

void RummyScreen::DisarmDeclare()
{
    _declare.Disarm();
    Show("act-declare", kArmed, false);
    SetText("act-declare-label", "DECLARE");
    RenderDeclareWarning();
}

void RummyScreen::RenderDeclareWarning()
{
    const bool armed = _declare.IsArmed();
    Show("declare-warning", kShown, armed);
    SetText("declare-warning", armed ? RummyTexts::DeclareWarning(WrongDeclarationPoints) : std::string());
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
    _table.reset();
    _view.reset();
    _selected = -1;
    _seatIndex = -1;
    _resultShown = false;
    _dealing.Clear();
    DisarmDeclare();
    ClearError();
    Render();
}

void RummyScreen::SetBusy(bool busy)
{
    _busy = busy;
    RenderControls();
    RenderLobby();
}

void RummyScreen::ShowError(const std::string& text)
{
    Element* error = Named("error");
    if (error == nullptr) return;
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(error)) label->SetText(text);
    if (Element* box = error->Parent()) box->AddClass(kShown);
}

void RummyScreen::ClearError()
{
    Element* error = Named("error");
    if (error == nullptr) return;
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(error)) label->SetText("");
    if (Element* box = error->Parent()) box->RemoveClass(kShown);
}

void RummyScreen::ShowLog(const std::string& line)
{
    if (line.empty()) return;
    SetText("log", line);
    Show("log", kShown, true);
}

Element* RummyScreen::Named(std::string_view name) const
{
    auto root = _root.lock();
    return root ? root->Q<Element>(name) : nullptr;
}

void RummyScreen::SetText(std::string_view name, std::string_view text)
{
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(Named(name))) label->SetText(std::string(text));
}

void RummyScreen::Show(std::string_view name, std::string_view cls, bool on)
{
    if (Element* e = Named(name)) e->EnableClass(cls, on);
}

void RummyScreen::Enable(std::string_view name, bool on)
{
    if (Element* e = Named(name)) e->SetEnabled(on);
}

} // namespace Casino::Games::Rummy
