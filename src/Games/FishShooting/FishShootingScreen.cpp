/*
 * Runs one fish session on screen, from the level cards through the buy-in and the tank to the
 * settlement. Presses and server pushes end in the same place: a handler moves the session flow
 * one step, adopts the server's figures into the fields, and Render then works out from both which
 * panels show and which buttons are enabled. OnEnable binds the layout and, once the motion values
 * are resolved, StartSession makes the client, hooks its events and asks for the levels and any
 * session still held. ApplyResync serves that first answer, the join answer and the later resync
 * pushes alike. Handlers that touch the screen are bound to the lifetime that OnDisable ends, so
 * it must be renewed before anything is hooked.
 */
#include "Games/FishShooting/FishShootingScreen.h"

#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "Games/FishShooting/FishShootingLiveClient.h"
#include "Games/FishShooting/FishSpeciesArt.h"
#include "Games/FishShooting/FishTexts.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::FishShooting {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;

namespace {

constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kStatusAct = "fs-screen__status--act";
constexpr std::string_view kStatusWin = "fs-screen__status--win";
constexpr std::string_view kStatusLoss = "fs-screen__status--loss";
constexpr std::string_view kArenaNotFound = "arena_not_found";
// Carries no amount, because the leave failed and no payout came with the answer.
constexpr std::string_view kGone = "SESSION ENDED \u2014 THE CREDIT WAS PAID TO YOUR WALLET";

std::shared_ptr<Label> NewText(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::move(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    // Labels sit inside pressable cards; ignoring the pointer lets a press on the text count as a
    // press on the card.
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

} // namespace

// The rows are positional and follow Drifter's fields: species, lane, seconds, phase, left, scale.
// The third row is a swordfish with lane 0.32, 26 seconds, phase 0.80, left set and scale 0.24.
// Reordering the struct's fields would change the meaning of these numbers, often without a
// compile error. The count is fixed in the header: a tenth row does not compile, and a missing one
// becomes an entry of zeros.
const std::array<FishShootingScreen::Drifter, 9> FishShootingScreen::Drifters{{
    {FishSpecies::GoldenDragon, 0.10f, 30, 0.10f, false, 0.30f},
    {FishSpecies::Angelfish, 0.22f, 30, 0.55f, true, 0.15f},
    {FishSpecies::Swordfish, 0.32f, 26, 0.80f, true, 0.24f},
    {FishSpecies::MantaRay, 0.43f, 36, 0.24f, true, 0.25f},
    {FishSpecies::Kraken, 0.55f, 44, 0.44f, false, 0.32f},
    {FishSpecies::Turtle, 0.66f, 24, 0.05f, false, 0.19f},
    {FishSpecies::Shark, 0.76f, 33, 0.66f, true, 0.27f},
    {FishSpecies::Pufferfish, 0.86f, 22, 0.34f, false, 0.15f},
    {FishSpecies::Clownfish, 0.94f, 19, 0.88f, false, 0.13f},
}};

FishShootingScreen::FishShootingScreen(Client::Framework::GameContext context) : _context(std::move(context))
{
}

FishShootingScreen::~FishShootingScreen()
{
    StopSwim();
    Unsubscribe();
}

// ---- lifecycle

void FishShootingScreen::OnEnable()
{
    Element* root =
        Client::Framework::LayerRootOf(GameObject(), kRootName, "FishShootingScreen", kLayoutPath);
    // With no layout root nothing is bound and the session never starts.
    if (root == nullptr) return;
    // Comes before Bind, since the callbacks hooked there are tied to this lifetime and OnDisable
    // ended the previous one.
    _life.Renew();
    Bind(*root);
    BuildAmbient();
    // Built on _root, which Bind has just set; the ladder below shares the same motion object.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    PlaceDrift();
    // The session waits for the motion values. If the screen is disabled first, the bound callback
    // is dropped and no client is made.
    _motion->ResolveWhenReady(_life.Bind([this] { StartSession(); }));
}

void FishShootingScreen::OnDisable()
{
    // Ended first, so that no bound callback can run against the half-cleared state below.
    _life.End();
    StopSwim();
    Unsubscribe();
    _wallet.reset();
    DropClient();
    _clicks.clear();
    _tileClicks.clear();
    _cardClicks.clear();
    _chipClicks.clear();
    // Unregistering needs the element, so it happens before _tank is let go. An id of 0 means no
    // callback is registered.
    if (_tank && _tankLayout != 0) _tank->UnregisterCallback(_tankLayout);
    _tankLayout = 0;
    _tank.reset();
    _cooldownFill.reset();
    _sessionBar.reset();
    _botbar.reset();
    _tiles.clear();
    _drift.clear();
    // Enabled again, the screen starts from the lobby; the resync at start finds a session still held.
    _flow = FishSessionFlow();
    _pool.clear();
    _arenaId = 0;
    // -1 stands for no seat; 0 would be a real index and BuildSeats would mark it as the player's.
    _mySeat = -1;
    _balance.reset();
    _nextShotAtMs = 0;
    _cooling = false;
    _chipsBuiltFor = 0;
    // Without this, StartSession would return at once the next time the screen is enabled.
    _started = false;
}

void FishShootingScreen::Bind(Element& root)
{
    _root = root.Self();
    if (Element* tank = Find("tank")) {
        _tank = tank->Self();
        _tankLayout = _tank->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { SizeEverything(); }));
    }
    // These elements are optional: a name the layout lacks leaves the pointer empty, so users of
    // it must test it.
    if (Element* fill = Find("cooldown-fill")) _cooldownFill = fill->Self();
    if (Element* bar = Find("session")) _sessionBar = bar->Self();
    if (Element* bar = Find("botbar")) _botbar = bar->Self();
    Wire();
}

// Ties each named button to its action. A button missing from the layout is skipped, and the old
// presses are dropped first so that wiring twice does not make one press act twice.
void FishShootingScreen::Wire()
{
    _clicks.clear();
    auto hook = [this](std::string_view name, std::function<void()> action) {
        if (Platform::Ui::Button* button = FindButton(name))
            _clicks.push_back(button->Clicked.Subscribe(_life.Bind(std::move(action))));
    };
    hook("power-minus", [this] { SetPower(_power - 1); });
    hook("power-plus", [this] { SetPower(_power + 1); });
    hook("cash-out", [this] { OnCashOut(); });
    hook("play-again", [this] { OnPlayAgain(); });
    hook("paytable-open", [this] { ShowSheet(true); });
    hook("paytable-close", [this] { ShowSheet(false); });
    hook("tanks-open", [this] { ShowTanks(true); });
    hook("tanks-close", [this] { ShowTanks(false); });
}

void FishShootingScreen::StartSession()
{
    // Lets the start work run once per enable, however often the callback comes.
    if (_started) return;
    _started = true;
    if (!_client) {
        // Checked here because the live client's constructor throws without a REST client; this
        // way the player gets the proper message. The screen still renders and swims afterwards,
        // just with no client.
        if (!_context.Api) {
            ShowError(FishTexts::Describe("game_unavailable", std::nullopt));
        } else {
            try {
                _client = std::make_shared<FishShootingLiveClient>(_context);
            } catch (...) {
                Platform::Log::Exception(std::current_exception(), "fish_shooting: no client");
                ShowError(FishTexts::Describe("internal_error", std::nullopt));
            }
        }
    }
    if (_client) {
        // Events are hooked before any request goes out, so a push that arrives ahead of the
        // answers is not missed.
        Subscribe();
        _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& b) { SetBalance(b); });
        _wallet->Start();
        AskLevels();
        // Finds a session the server still holds. A failure is ignored and the lobby stays; its
        // handler captures nothing, so it needs no lifetime.
        _client->Resync(
            _life.Bind([this](const std::optional<Models::PersonalArenaView>& v) { ApplyResync(v); }),
            [](const std::string&, const std::optional<std::string>&) {});
    }
    StartSwim();
    Render();
}

void FishShootingScreen::Subscribe()
{
    if (!_client) return;
    // Drops earlier hooks first, or a second call would handle every push twice.
    Unsubscribe();
    IFishShootingClient& c = *_client;
    _hooks.push_back(c.TargetsSpawned.Subscribe(
        _life.Bind([this](const std::vector<Models::ArenaTarget>& t) { OnSpawned(t); })));
    _hooks.push_back(
        c.TargetsExpired.Subscribe(_life.Bind([this](const std::vector<int64_t>& ids) { OnExpired(ids); })));
    _hooks.push_back(c.KillPosted.Subscribe(_life.Bind([this](const FishKill& k) { OnKilledByAnyone(k); })));
    _hooks.push_back(
        c.ArenaChanged.Subscribe(_life.Bind([this](const Models::PublicArenaView& a) { OnArena(a); })));
    _hooks.push_back(
        c.SessionChanged.Subscribe(_life.Bind([this](const Models::ArenaSession& s) { OnSession(s); })));
    _hooks.push_back(
        c.SessionSettled.Subscribe(_life.Bind([this](const Models::ArenaSettlement& s) { OnSettled(s); })));
    _hooks.push_back(c.Resynced.Subscribe(
        _life.Bind([this](const std::optional<Models::PersonalArenaView>& v) { ApplyResync(v); })));
    _hooks.push_back(
        c.ShotPushed.Subscribe(_life.Bind([this](const Models::ArenaShotResult& r) { OnShotPushed(r); })));
    // A push that carries the figure is taken as it is; one without it makes ReadBalance forget
    // the old figure and ask again.
    _hooks.push_back(c.BalancePushed.Subscribe(_life.Bind([this](const Models::BalanceChangedEvent& e) {
        if (!_wallet) return;
        if (e.BalanceKnown)
            _wallet->Learn(e.Balance.Value());
        else
            ReadBalance();
    })));
}

void FishShootingScreen::Unsubscribe()
{
    _hooks.clear();
}

// ---- render

void FishShootingScreen::Render()
{
    // Everything below is derived from the flow and the last adopted figures, so this can be
    // called after any change. Before Bind there is nothing to draw on.
    if (!_root) return;
    const FishState state = _flow.State();
    const bool playing = _flow.InTank();
    Show("levels-panel", state == FishState::Lobby);
    Show("cannon", playing);
    Show("hud", playing);
    Show("settlement", state == FishState::Settled);
    Show("tank-idle", !playing);

    SetText("credit", Amount(_creditNow));
    // The level is set by a buy-in and not by ApplyResync, so a session found at start can show
    // the no-figure mark here.
    SetText("bought-in", _level ? Amount(_level->BuyIn) : std::string(Client::Feel::Money::kNoFigure));
    SetText("power-value", std::to_string(_power));
    // The price of a shot is the bullet cost times the power: 0.25 at power 4 makes 1.00.
    SetText("power-cost", Amount(_bulletCost * Decimal(_power)) + " a shot");

    // Both steps stop at the ends of the range: at power 1 of 1 neither button is enabled.
    Enable("power-minus", playing && _power > 1);
    Enable("power-plus", playing && _power < _maxPower);
    Enable("cash-out", state == FishState::Playing);
    RenderPowerChips();
    Enable("play-again", state == FishState::Settled);
    Enable("tanks-open", state == FishState::Lobby);

    const Element* seats = Find("seats");
    // Seats alone are enough to show the bar, which covers a session resumed without a known
    // level.
    Show("session", _level.has_value() || (seats != nullptr && seats->ChildCount() > 0));
    Show("tank-level", _level.has_value());
    SetText("tank-level", _level ? LevelTitle() + " TANK" : std::string());

    if (_tank) _tank->EnableClass("is-idle", !playing);
    // Ambient fish belong to the idle tank and are hidden while real targets swim.
    for (const auto& fish : _drift)
        fish->EnableClass(kHidden, playing);
    RenderTankCaption();
}

void FishShootingScreen::RenderTankCaption()
{
    const FishState state = _flow.State();
    SetText("tank-idle", FishTexts::TankCaption(state == FishState::Lobby, state == FishState::Settled,
                                                _context.SignedIn()));
}

// ---- levels and buy-in

void FishShootingScreen::AskLevels()
{
    if (!_client) return;
    _client->Levels(_life.Bind([this](const std::vector<Models::ArenaStakeLevel>& l) { BuildLevels(l); }),
                    _life.Bind([this](const std::string& code, const std::optional<std::string>& message) {
                        ShowError(FishTexts::Describe(code, message));
                    }));
}

void FishShootingScreen::BuildLevels(const std::vector<Models::ArenaStakeLevel>& levels)
{
    _levelRows = levels;
    Element* host = Find("levels");
    if (host != nullptr) {
        host->Clear();
        // The host's old cards are gone, so their presses go with them.
        _cardClicks.clear();
        for (const Models::ArenaStakeLevel& level : _levelRows) {
            // A disabled level stays in _levelRows but gets no card.
            if (!level.Enabled) continue;
            const std::string name = level.Level.value_or(std::string());
            auto card = std::make_shared<Platform::Ui::Button>();
            card->SetName("level-" + name);
            for (std::string_view cls : {"card", "card--interactive", "fs-screen__level"})
                card->AddClass(cls);
            auto head = std::make_shared<Element>();
            head->AddClass("fs-screen__level-head");
            head->SetPickingMode(PickingMode::Ignore);
            head->Add(NewText(Platform::Text::ToUpperInvariant(name), {"fs-screen__level-name"}));
            head->Add(NewText(Amount(level.BuyIn), {"fs-screen__level-buyin", "t-num"}));
            card->Add(head);
            card->Add(NewText("Shot from " + Amount(level.BulletCost) + " \u00b7 cannon 1\u2013" +
                                  std::to_string(level.MaxPower) + " \u00b7 " + std::to_string(level.Seats) +
                                  " seats",
                              {"fs-screen__level-detail"}));
            card->Add(NewText("Up to " + Amount(level.MaxPayout) + " on one shot \u00b7 house edge " +
                                  FishTexts::EdgeText(level.EdgeBps),
                              {"fs-screen__level-edge"}));
            // The level is captured by value: _levelRows is replaced by the next answer, and a
            // reference into it would then dangle.
            _cardClicks.push_back(card->Clicked.Subscribe(_life.Bind([this, level] { OnBuyIn(level); })));
            host->Add(card);
            Client::Feel::ScreenDepth::Card(card.get());
        }
    }
    Render();
}

void FishShootingScreen::OnBuyIn(const Models::ArenaStakeLevel& level)
{
    // Refuses a press the flow has no room for, such as a card pressed when a buy-in is not
    // allowed.
    if (!_client || !_flow.MayBuyIn()) return;
    if (!_context.MayPlay()) return;
    // Only a known balance refuses here: unknown is not zero, and the server decides then.
    if (_balance && level.BuyIn.Value() > *_balance) {
        // Equal is enough: a buy-in of 20 passes with a balance of 20 and stops here with 19.99.
        // Nothing has changed yet at this point, so returning leaves the lobby as it was.
        ShowError(std::string(FishTexts::kNoBalance));
        return;
    }
    ClearError();
    SetShotLine("");
    ShowTanks(false);
    _level = level;
    // Taken before Join is sent, because both answers below look at the state this step leaves.
    _flow.Apply(FishStep::BuyIn);
    SetStatus(FishTexts::kBuyingIn);
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, StakeTickLevel);
    Render();
    _client->Join(level.Level.value_or(std::string()),
                  _life.Bind([this](const std::optional<Models::PersonalArenaView>& view) {
                      ApplyResync(view);
                      // A view with a session has already moved the flow inside ApplyResync. Still
                      // being in Joining means the answer brought no session, and this step closes
                      // the wait.
                      if (_flow.State() == FishState::Joining) _flow.Apply(FishStep::JoinAnswered);
                      if (_flow.State() == FishState::Playing) SetStatus(FishTexts::kTapAFish, kStatusAct);
                      Render();
                  }),
                  _life.Bind([this](const std::string& code, const std::optional<std::string>& message) {
                      // A refused step means the flow has moved on and is no longer waiting for
                      // this join, so the late failure is dropped without a message.
                      if (!_flow.Apply(FishStep::JoinFailed)) return;
                      SetStatus("");
                      ShowError(FishTexts::Describe(code, message));
                      Render();
                  }));
}

// ---- views

void FishShootingScreen::ApplyResync(const std::optional<Models::PersonalArenaView>& view)
{
    // An empty view, or one without an arena, changes nothing: the pool, seat and figures stay as
    // they were.
    if (!view || !view->Arena) return;
    // FIXME: the view replaces the pool, so a fish pushed after the server read this view but
    // handled here before it (seen after the link's cycle at sign-in) leaves the tank until the
    // next arena view; the views carry a version that could order them.
    _mySeat = view->SeatIndex.value_or(-1);
    // The seat is set before this call because it builds the seat row, which marks the player's
    // own place from _mySeat.
    AdoptArena(*view->Arena);
    if (view->Session) {
        _flow.Apply(FishStep::SessionAdopted);
        // Comes after the arena, so the session's own power limit and bullet cost win over the
        // arena's.
        AdoptSession(*view->Session);
        AdoptDeadline(*view->Session);
    }
    RebuildTank();
    Render();
}

void FishShootingScreen::AdoptArena(const Models::PublicArenaView& arena)
{
    _arenaId = arena.ArenaId;
    // At least 1, which also keeps the clamp below valid, since its upper bound may not be under
    // its lower one. A limit of 0 becomes 1, and a power of 5 then drops to 1.
    _maxPower = std::max(arena.MaxPower, 1);
    _bulletCost = arena.BulletCost;
    // This time and the capture moment on the next line form a pair: the shared clock runs the
    // first on from the second, so replace them together.
    _serverNowMs = arena.ServerNowMs();
    _serverNowAt = arena.CapturedAt;
    _power = std::clamp(_power, 1, _maxPower);
    EnsurePowerChips();
    // The arena's list is complete and replaces the pool. Targets are keyed by id, so a repeated
    // id keeps its last entry.
    _pool.clear();
    for (const Models::ArenaTarget& target : arena.Targets)
        _pool[target.Id] = target;
    BuildSeats(arena);
}

void FishShootingScreen::AdoptSession(const Models::ArenaSession& session)
{
    _creditNow = session.Credit;
    // A session without a usable limit keeps the one taken from the arena.
    if (session.MaxPower >= 1) _maxPower = session.MaxPower;
    // Only ever lowers the choice: power 8 under a limit of 5 becomes 5, while power 3 stays 3.
    _power = std::min(_power, _maxPower);
    _bulletCost = session.BulletCost;
    EnsurePowerChips();
    SetText("shots", FishTexts::Grouped(session.Shots));
    SetText("kills", FishTexts::Grouped(session.Kills));
}

bool FishShootingScreen::FollowsTank() const
{
    return _flow.InTank() || _flow.State() == FishState::Joining;
}

void FishShootingScreen::OnArena(const Models::PublicArenaView& arena)
{
    // The arena's pushes go on after the session has ended (its own "left" update among them);
    // the lobby and a settled tank stay empty.
    if (!FollowsTank()) return;
    // Once an arena is known, pushes from others are ignored. With 0, before the join is answered,
    // the first arena to arrive is adopted.
    if (_arenaId != 0 && arena.ArenaId != _arenaId) return;
    AdoptArena(arena);
    RebuildTank();
}

void FishShootingScreen::OnSession(const Models::ArenaSession& session)
{
    AdoptSession(session);
    AdoptDeadline(session);
    Render();
}

void FishShootingScreen::BuildSeats(const Models::PublicArenaView& arena)
{
    Element* host = Find("seats");
    if (host == nullptr) return;
    host->Clear();
    for (const Models::ArenaSeat& seat : arena.Seats) {
        // The first test keeps -1, no seat, from matching anything.
        const bool mine = _mySeat >= 0 && _mySeat == seat.Index;
        auto element = std::make_shared<Element>();
        element->AddClass("fs-screen__seat");
        if (!seat.Occupied) element->AddClass("fs-screen__seat--empty");
        if (seat.IsBot) element->AddClass("fs-screen__seat--bot");
        if (seat.Occupied && !seat.Connected) element->AddClass("fs-screen__seat--away");
        if (mine) element->AddClass("fs-screen__seat--mine");
        element->SetPickingMode(PickingMode::Ignore);
        // The order matters: the player's own seat reads YOU whatever its flags, and an unoccupied
        // seat reads OPEN even if it is flagged as a bot's.
        std::string label = mine             ? "YOU"
                            : !seat.Occupied ? "OPEN"
                            : seat.IsBot     ? "BOT"
                                             : seat.DisplayName.value_or("PLAYER");
        element->Add(NewText(std::move(label), {"fs-screen__seat-label"}));
        host->Add(element);
    }
}

// ---- cash-out and settlement

void FishShootingScreen::OnCashOut()
{
    if (!_client || _flow.State() != FishState::Playing) return;
    // The flow leaves Playing before the request goes out, so the Render below disables the button
    // and a second press is turned away by the test above.
    _flow.Apply(FishStep::CashOut);
    SetStatus(FishTexts::kCashingOut);
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
    _context.Feel().Play(GameSound::Button, PowerTickLevel);
    Render();
    _client->Leave(_life.Bind([this](const Models::Money& payout) {
        // Read before LeaveAnswered is applied, since that step may change the state; the same
        // holds for the flag after it.
        const bool leaving = _flow.State() == FishState::Leaving;
        // The server sends the settlement before it answers the leave, so the player's own
        // cash-out usually finds the session settled already: it still says what it paid.
        const bool overtaken = _flow.State() == FishState::Settled && _flow.LeaveInFlight();
        _flow.Apply(FishStep::LeaveAnswered);
        // Still leaving means no settlement push has cleared the tank, so it is done here. If the
        // push came first, OnSettled has already done it.
        if (leaving) {
            _pool.clear();
            ClearTank();
        }
        if (leaving || overtaken) {
            SetText("settle-payout", Amount(payout));
            // A payout of zero keeps the plain style; only a positive one is marked as a win.
            SetStatus("PAID " + Amount(payout) + " TO YOUR WALLET", payout.IsPositive() ? kStatusWin : "");
        }
        ReadBalance();
        Render();
    }),
                   _life.Bind([this](const std::string& code, const std::optional<std::string>& message) {
                       OnLeaveFailed(code, message);
                   }));
}

void FishShootingScreen::OnLeaveFailed(const std::string& code, const std::optional<std::string>& message)
{
    // Read before either step below changes the state.
    const bool leaving = _flow.State() == FishState::Leaving;
    if (code == kArenaNotFound) {
        // The server no longer holds the session: it was settled, not refused.
        _flow.Apply(FishStep::SessionGone);
        // Skipped when a settlement has already arrived, so its reason and status are not
        // overwritten by the vaguer ones here.
        if (leaving) {
            _arenaId = 0;
            _pool.clear();
            ClearTank();
            SetShotLine("");
            // No settlement came with this answer, so the reason text is asked for with none
            // given. The level prefix is left out when no level is known.
            SetText("settle-reason", (_level ? LevelTitle() + " TANK \u2014 " : std::string()) +
                                         std::string(FishTexts::ReasonText(std::nullopt)));
            SetStatus(kGone);
        }
        ReadBalance();
        Render();
        return;
    }
    _flow.Apply(FishStep::LeaveFailed);
    // Only a cash-out still waiting goes back to the cannon; a settled session stays settled.
    if (!leaving) return;
    SetStatus("");
    ShowError(FishTexts::Describe(code, message));
    Render();
}

void FishShootingScreen::OnSettled(const Models::ArenaSettlement& settlement)
{
    // Back to 0 so that OnArena accepts whichever arena the next join leads to.
    _arenaId = 0;
    _flow.Apply(FishStep::Settled);
    _pool.clear();
    ClearTank();
    SetShotLine("");
    // This is a view into the settlement's own string, valid only during this call.
    const std::optional<std::string_view> reason =
        settlement.Reason ? std::optional<std::string_view>(*settlement.Reason) : std::nullopt;
    SetText("settle-reason", (_level ? LevelTitle() + " TANK \u2014 " : std::string()) +
                                 std::string(FishTexts::ReasonText(reason)));
    // These figures come from the server's settlement and are not worked out from the shots seen
    // here.
    SetText("settle-buyin", Amount(settlement.BuyIn));
    SetText("settle-wagered", Amount(settlement.Wagered));
    SetText("settle-won", Amount(settlement.Won));
    SetText("settle-payout", Amount(settlement.Payout));
    const bool paid = settlement.Payout.IsPositive();
    SetStatus("SESSION SETTLED \u2014 " + Amount(settlement.Payout) + " PAID TO YOUR WALLET",
              paid ? kStatusWin : "");
    if (paid) {
        _context.Feel().Play(GameSound::CashOutDing, CashOutLevel);
        _context.Feel().Play(GameSound::CoinShower, SettleShowerLvl);
    } else {
        _context.Feel().Play(GameSound::BustThump, SpentOutLevel);
    }
    // The payout has moved the wallet, so the balance read earlier can no longer be used to refuse
    // a buy-in.
    ReadBalance();
    Render();
}

void FishShootingScreen::OnPlayAgain()
{
    _flow.Apply(FishStep::PlayAgain);
    ClearError();
    SetShotLine("");
    SetStatus("");
    // The levels are asked for again, so the cards are rebuilt from a fresh answer. The old
    // settlement texts may stay, since Render hides their panel once the flow has left Settled.
    AskLevels();
    Render();
}

void FishShootingScreen::ShowTanks(bool on)
{
    Show("tanks-sheet", on);
}

// ---- lines and balance

void FishShootingScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    Element* status = Find("status");
    if (status == nullptr) return;
    // All three styles are taken off first, so at most one is on at a time; an empty modifier
    // leaves the plain line.
    for (std::string_view cls : {kStatusAct, kStatusWin, kStatusLoss})
        status->RemoveClass(cls);
    if (!modifier.empty()) status->AddClass(modifier);
}

void FishShootingScreen::ShowError(const std::string& message)
{
    SetText("error", message);
    // The text and the dock's mark go together. Both stay until ClearError, which a buy-in or a
    // new round calls.
    Mark("dock", "is-error", true);
}

void FishShootingScreen::ClearError()
{
    SetText("error", "");
    Mark("dock", "is-error", false);
}

void FishShootingScreen::SetShotLine(std::string_view text, std::string_view modifier)
{
    SetText("shot-line", text);
    Element* line = Find("shot-line");
    if (line == nullptr) return;
    line->RemoveClass("is-said-win");
    line->RemoveClass("is-said-quiet");
    // An empty text also takes off the class that shows the line, and any modifier passed with it
    // is ignored.
    if (text.empty()) {
        line->RemoveClass("is-said");
        return;
    }
    line->AddClass("is-said");
    if (!modifier.empty()) line->AddClass(modifier);
}

void FishShootingScreen::ReadBalance()
{
    // The session moved the wallet: the figure read before is in doubt until read again (and
    // asked again while the read fails), so it refuses no buy-in meanwhile.
    if (!_client) return;
    _balance.reset();
    // A new watch replaces the earlier one and reports to the same place, SetBalance.
    _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& b) { SetBalance(b); });
    _wallet->Start();
}

void FishShootingScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // Stored even when empty: OnBuyIn reads an empty value as unknown and leaves the decision to
    // the server.
    _balance = balance;
    // While a read is under way the figure shown stays (the layout's dash before the first).
    if (!balance) return;
    // The label changes only when the context has a figure to give for this balance.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
}

void FishShootingScreen::Show(std::string_view name, bool on)
{
    // The class says hidden, so the flag is turned round: showing an element removes it.
    Mark(name, kHidden, !on);
}

std::string FishShootingScreen::Amount(const Models::Money& money) const
{
    return _context.Amounts().Amount(money.Value());
}

std::string FishShootingScreen::LevelTitle() const
{
    // Empty when no level is chosen or the level has no name. Callers test _level before they add
    // the suffix, so a level named "reef" reads "REEF TANK" and no level gives no stray " TANK".
    return _level ? Platform::Text::ToUpperInvariant(_level->Level.value_or(std::string())) : std::string();
}

} // namespace Casino::Games::FishShooting
