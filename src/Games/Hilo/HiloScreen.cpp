/*
 * Runs the stake, the slip and the opening of a chain on the card-calling screen. OnEnable finds
 * the layout, wires the controls and waits for the motion tokens before StartScreen creates the
 * client and sends the first reads; OnDisable takes this down again. A chain begins in
 * AdoptOpenBet, whether a placed bet or a search for an open one delivered it, and the _state set
 * there decides what Render, SetStake and OnAction do. A stake goes from the slip through
 * SetStake, which clamps it, and back to the slip. Server replies are bound to _life, so ending it
 * keeps a late one from touching a disabled screen.
 */
#include "Games/Hilo/HiloScreen.h"

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/OpenPlay.h"
#include "Feel/Dress/GameIcon.h"
#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/RisingLoop.h"
#include "GameKit/Framework/ScreenBands.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeLadder.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Hilo/HiloLiveClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Hilo {

using Client::Feel::GameSound;
using Client::Framework::ErrorTexts;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

// MinStake is only the starting lower bound: AdoptBounds replaces it in _minStake once the server
// names a positive one. The other three shape the slip's ladder and stay as they are.
const Decimal HiloScreen::MinStake{10};
const Decimal HiloScreen::DefaultStake{100};
const Decimal HiloScreen::StakeStep{10};
const Decimal HiloScreen::QuickAdd{100};

namespace {

constexpr std::string_view kLog = "[games] hilo: ";
constexpr std::string_view kLiveClass = "is-live";
constexpr std::string_view kIdleClass = "is-idle";
constexpr std::string_view kBustedClass = "is-busted";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kCashOutClass = "betslip__action--cashout";
// Stands in the payout line while no chain is open, and in an open chain until its first step is
// counted.
constexpr std::string_view kNoPayout = "\u2014";
// Shared by the check made before a bet is sent and by the server's insufficient_funds code, so
// the player reads the same sentence whichever side refuses.
constexpr std::string_view kOverBalance = "Not enough balance for this bet.";
constexpr std::string_view kBalanceUnknown = "Balance unavailable";
constexpr std::string_view kAsk = "HIGHER OR LOWER?";
constexpr std::string_view kAskResumed = "CHAIN RESUMED \u2014 HIGHER OR LOWER?";

// The server's message stands for the three codes whose texts it words better; every other code
// has the screen's own text.
const ErrorTexts& Texts()
{
    // Built on the first call and kept until the program ends, so the reference handed to the
    // flow's hooks and to Describe stays valid.
    static const ErrorTexts texts{
        {
            {"stake_out_of_range", "That stake is outside this game's limits.", true},
            {"invalid_selection", "That selection is not one this game takes.", true},
            {"validation_error", "That call is not on offer right now.", true},
            {"max_win_exceeded", "That call could pay more than the win cap. Cash out instead.", false},
            {"insufficient_funds", std::string(kOverBalance), false},
            {"invalid_state", "This bet is already settled.", false},
            {"not_found", "That bet is no longer open.", false},
            {"unauthorized", "Sign in to keep playing.", false},
            {"account_inactive", "This account is not active.", false},
            {"game_unavailable", "This game is not available right now.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"timeout", "The server took too long to answer.", false},
            {"demo_bet_already_open", "You already have a demo chain open here.", false},
            {"demo_credits_exhausted", "Out of demo credits.", false},
            {"demo_topup_refused", "You still have demo credits to play with.", false},
            {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
            {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
            {"demo_not_available", "This game cannot be played in demo.", false},
        },
        false};
    return texts;
}

} // namespace

// A maximum of zero means that no upper bound is known yet; SetStake and MaxStakeOffer apply
// _maxStake only when it is above zero.
HiloScreen::HiloScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _minStake(MinStake), _maxStake(0), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, Texts(), Texts(), nullptr));
    Client::Framework::OpenBetResume<HiloBetPlaced>::Hooks resume;
    // Without a client the check sends nothing and done is not called. That can happen when the
    // app resumes before StartScreen has run.
    resume.Check = [this](std::function<void(HiloBetPlaced)> done) {
        if (_client) _client->CheckOpen(std::move(done), nullptr);
    };
    // A reply with an empty bet id means that no chain was found. AdoptOpenBet tests the id again
    // because the bet and probe paths do not pass through this hook.
    resume.IsOpen = [](const HiloBetPlaced& placed) { return !placed.BetId.empty(); };
    // Read when an answer is about to be adopted, so a chain the player opened in the meantime is
    // not overwritten by the one found.
    resume.Free = [this] { return _state != HiloBetState::Open; };
    resume.Adopt = [this](const HiloBetPlaced& placed) { AdoptOpenBet(placed); };
    _resume.SetHooks(std::move(resume));
    _historyRead.SetHooks(
        [this](std::function<void(std::vector<HiloPast>)> done) {
            if (_client) _client->History(HistoryDepth, std::move(done));
        },
        [this](std::vector<HiloPast> past) { SeedHistory(past); });
}

HiloScreen::~HiloScreen() = default;

std::string HiloScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

// ---- lifecycle

void HiloScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName, std::string(kLog) + "HiloScreen",
                                                   kLayoutPath);
    // Without a root nothing is bound and StartScreen is not scheduled, so the members OnDisable
    // later clears may still be null.
    if (root == nullptr) return;
    _root = root->Self();
    // Must come before Bind and the other subscriptions: OnDisable ended the previous lifetime,
    // and callbacks bound to an ended one would not run.
    _life.Renew();
    // Created ahead of Bind, which hands it to the slip, and ahead of the ladder and the history
    // strip, which take it too.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    Bind();
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    Client::Framework::ScreenBands::Apply(_root.get());
    _history = Client::Framework::HistoryStrip::Bind(_root.get(), _motion, "history-strip");
    // The same depth is asked of the server in the history read, so a full reply of ten past
    // chains just fills the strip.
    _history->SetCapacity(HistoryDepth);
    if (Element* cards = Find("cards")) {
        _feltArt = Table::FeltArtElement::In(cards);
        (void)Cards::Dress::TableOrnamentElement::In(cards, false);
    }
    Cards::Dress::ControlGlossElement::All(Find("calls"), "hilo-screen__call", false);
    Cards::Dress::ControlGlossElement::All(Find("slip"), "betslip__step", false);
    Cards::Dress::ControlGlossElement::All(Find("slip"), "chip", false);
    (void)Cards::Dress::ControlGlossElement::In(Find("context-toggle"), false);
    (void)Cards::Dress::ControlGlossElement::In(Find("slip-action"), true);
    // StartScreen waits until the style values can be read. Bound to _life, it is dropped if the
    // screen is disabled before then.
    _motion->ResolveWhenReady(_life.Bind([this] { StartScreen(); }));
    _subscriptions.push_back(
        App::AppLifecycle::Resumed().Subscribe(_life.Bind([this](double) { OnAppResumed(); })));
}

void HiloScreen::OnDisable()
{
    _context.Feel().StopLoop();
    // Ended before the flow, wallet and client are torn down, so a reply or timer arriving during
    // or after the teardown finds its callback dead.
    _life.End();
    _flow.Cancel();
    _wallet.reset();
    // Cleared while the slip still exists, since two of these subscriptions listen to its events.
    _subscriptions.clear();
    _slip.reset();
    DropClient();
    // Lets the next OnEnable run StartScreen again, which otherwise returns at once.
    _started = false;
}

void HiloScreen::Bind()
{
    _metrics = std::make_unique<Table::StyleMetrics>(_root.get());
    // The slip only cuts to cents and steps; the screen's own clamp (SetStake) knows the bounds
    // the catalogue sends later and the balance.
    Client::Framework::StakeLadder ladder;
    ladder.Min = Decimal::Zero;
    ladder.Max = Decimal::Zero;
    ladder.Default = DefaultStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickVolume);
    // Stakes stay put while a chain is open and while a bet request is out.
    _slip->CanChange = [this] { return _state != HiloBetState::Open && !_flow.Busy(); };
    // The slip proposes and SetStake answers with the clamped value, so the figure can change
    // under the player: with a minimum of 10, no maximum and a balance of 250, a step to 300 comes
    // back as 250.
    _subscriptions.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _subscriptions.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
    if (Button* toggle = FindButton("context-toggle"))
        _subscriptions.push_back(toggle->Clicked.Subscribe([this] { ToggleContext(); }));
    if (Button* seal = FindButton("seal-chip"))
        _subscriptions.push_back(seal->Clicked.Subscribe([this] { OpenFairness(); }));
    SetContextToggleFace();

    if (Element* hand = Find("hand")) {
        _handCard = std::make_shared<Table::PlayingCardElement>();
        // Named so that a test can read the card in hand as a player sees it.
        _handCard->SetName("hand-card");
        _handCard->AddClass("hilo-screen__hand");
        _handCard->Set(Table::Card::Unknown, true);
        hand->Add(_handCard);
    }
    BindCall(HiloCall::Hi, "call-hi", "call-hi-pay");
    BindCall(HiloCall::Lo, "call-lo", "call-lo-pay");
    BindCall(HiloCall::Same, "call-same", "call-same-pay");
    BindCall(HiloCall::Skip, "call-skip", "call-skip-pay");
    Client::Feel::GameIcons::Write(Find("call-hi-mark"), "\u25B2");
    Client::Feel::GameIcons::Write(Find("call-lo-mark"), "\u25BC");
    Client::Feel::GameIcons::Write(Find("call-same-mark"), "=");
    Client::Feel::GameIcons::Write(Find("call-skip-mark"), SkipGlyph);
    Client::Feel::GameIcons::Paint(Find("bustmark"), Client::Feel::GameIcon::Cross);
    // Card positions depend on the size of the table area, which is settled by layout and changes
    // with the window, so a geometry change asks for the cards to be laid out again.
    if (Element* cards = Find("cards")) {
        cards->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { LayoutCardsOnGeometry(); }));
    }
}

void HiloScreen::StartScreen()
{
    if (_started) return;
    _started = true;
    // A client already in place is kept; otherwise the live one is made here, before the reads
    // below that need it.
    if (!_client) _client = std::make_shared<HiloLiveClient>(_context.Api, _context.Demo);
    _wallet = WatchBalance(_context, _life,
                           [this](const std::optional<Decimal>& balance) { ShowBalance(balance); });
    _wallet->Start();
    _client->StakeBounds(Guard<const std::string&, const std::string&>(
        [this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    _historyRead.Refresh();
    _client->RecentWin(Guard<HiloWin>([this](HiloWin win) { ShowSocialProof(win); }));
    // The seal is not asked for in demo play.
    if (!_context.Demo->IsActive()) _client->Seal(Guard<HiloSeal>([this](HiloSeal seal) { ShowSeal(seal); }));
    ShowExampleTable();
    // Asked after the example table is drawn. AdoptOpenBet clears the example, so the other order
    // could let the example cover a chain that had just been found.
    _resume.Ask();
    Render();
}

void HiloScreen::OnAppResumed()
{
    // The resume event is subscribed in OnEnable but the wallet is made in StartScreen, so it may
    // still be null here. Demo play refreshes its own session instead of asking the wallet.
    if (_context.Demo->IsActive())
        _context.Demo->Refresh();
    else if (_wallet)
        _wallet->Ask();
    // A chain on screen is not looked for; one that opens before the answer turns it away.
    if (_state == HiloBetState::Open) return;
    _resume.Ask();
}

// ---- the stake

// The slip has cut the value to cents and put it between the bounds; a known balance caps it,
// and the minimum wins over the balance.
void HiloScreen::SetStake(Decimal value)
{
    // Neither the slip nor late server bounds may move the stake of an open chain or of a bet
    // already sent.
    if (_state == HiloBetState::Open || _flow.Busy()) return;
    if (value < _minStake) value = _minStake;
    if (_maxStake > Decimal::Zero && value > _maxStake) value = _maxStake;
    if (_balance && *_balance > Decimal::Zero && value > *_balance) value = *_balance;
    // Repeated because the balance cap may have gone below the minimum: with a minimum of 10 and a
    // balance of 4, a stake of 100 is cut to 4 and raised to 10 here. Covers then judges that
    // stake against the balance when the bet is placed.
    if (value < _minStake) value = _minStake;
    if (_slip) {
        _slip->SetStake(value);
        // Read back from the slip, so that _stake equals the figure on show even where the slip
        // has adjusted the value.
        _stake = _slip->Stake();
    } else {
        _stake = value;
    }
    Render();
}

// The lower of the server's maximum and the balance. With a maximum of 500, a balance of 300 gives
// 300 and a balance of 1000 gives 500. A balance that is unknown or zero does not count, which
// leaves the maximum, or the minimum stake when there is no maximum either.
Decimal HiloScreen::MaxStakeOffer() const
{
    const bool known = _balance && *_balance > Decimal::Zero;
    if (_maxStake > Decimal::Zero && (!known || _maxStake < *_balance)) return _maxStake;
    return known ? *_balance : _minStake;
}

void HiloScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    const Decimal lo = Money::Parse(min);
    const Decimal hi = Money::Parse(max);
    // A bound that does not parse to a positive number leaves the earlier one in force, so each
    // side can be updated without the other.
    if (lo > Decimal::Zero) _minStake = lo;
    if (hi > Decimal::Zero) _maxStake = hi;
    if (_slip) {
        // The slip's ceiling is renewed before the current stake is proposed again, so the
        // proposal is measured against the new bounds.
        _slip->SetBalance(MaxStakeOffer());
        _slip->Propose(_stake);
    } else {
        SetStake(_stake);
    }
}

// ---- the slip

Decimal HiloScreen::LiveValue() const
{
    // The payout line and the cash-out button both take their figure from here, so they cannot
    // disagree. A stake of 100 at a multiplier of 1.5 gives 150.
    return Money::Truncate4(_stake * _multiplier);
}

void HiloScreen::Render()
{
    if (_slip) _slip->SetStake(_stake);
    SetText("slip-hint", _balance ? _context.Amounts().BalanceLine(*_balance) : std::string(kBalanceUnknown));
    const bool live = _state == HiloBetState::Open;
    // Reported on every Render, so the same state may be announced many times in a row. A demo
    // chain counts as closed.
    if (live && !_context.Demo->IsActive())
        App::OpenPlay::Opened(kSlug);
    else
        App::OpenPlay::Closed(kSlug);
    if (Element* slip = Find("slip")) slip->EnableClass(kLiveClass, live);
    SetText("slip-live-amount", _context.Amounts().Amount(_stake));
    // A chain can be cashed out only after at least one step. At step 0 the slip is live but the
    // button reads MAKE A CALL and stays disabled.
    const bool banked = live && _view.Step >= 1;
    SetText("slip-payout", banked ? _context.Amounts().Amount(LiveValue()) : std::string(kNoPayout));
    Button* action = FindButton("slip-action");
    if (action != nullptr) action->EnableClass(kCashOutClass, banked);
    if (banked) {
        SetActionText("CASH OUT", _context.Amounts().Amount(LiveValue()));
        if (action != nullptr) action->SetEnabled(!_flow.Busy());
    } else if (live) {
        SetActionText("MAKE A CALL", "");
        if (action != nullptr) action->SetEnabled(false);
    } else {
        SetActionText(_context.Demo->ActionLabel("PLACE BET"), _context.Amounts().Amount(_stake));
        if (action != nullptr) action->SetEnabled(!_flow.Busy());
    }
    // Shows on the step buttons the same rule that the slip's CanChange enforces.
    for (std::string_view name : {StakeSlip::kMinusName, StakeSlip::kPlusName})
        if (Button* step = FindButton(name)) step->SetEnabled(!live && !_flow.Busy());
    SetCallsEnabled(live);
    RenderDeckLine();
}

void HiloScreen::OnAction()
{
    // An open chain at step 0 would also take the cash-out branch; Render keeps the button
    // disabled until a step is counted.
    if (_state == HiloBetState::Open)
        RequestCashOut();
    else
        RequestBet();
}

void HiloScreen::RequestBet()
{
    if (!_client || !_flow.MayBet()) return;
    if (!_flow.Covers(_stake, _balance, kOverBalance, kOverBalance)) return;
    // Set before Begin, because ShowBusy reads it to decide whether the slip shows itself loading.
    _fromSlip = true;
    _flow.Begin();
    _client->PlaceBet(Money::ToWire(_stake), Guard<HiloBetPlaced>([this](HiloBetPlaced placed) {
                          // A refused reply ends here, leaving the state and the table as they
                          // were.
                          if (_flow.Refused(placed, Request::Deal)) return;
                          _flow.Release();
                          // Busy is cleared before the chain is adopted, so the Render that ends
                          // AdoptOpenBet does not draw the controls as still waiting.
                          _flow.SetBusy(false);
                          _context.Feel().Play(GameSound::ChipPlace, ChipVolume);
                          AdoptOpenBet(placed);
                      }));
}

void HiloScreen::AdoptOpenBet(const HiloBetPlaced& placed)
{
    if (placed.BetId.empty()) return;
    ClearExampleTable();
    _betId = placed.BetId;
    // Set early because SetStake refuses changes from here on and the final Render reads it.
    _state = HiloBetState::Open;
    _view = placed.View;
    _multiplier = Money::Parse(placed.Multiplier);
    // A chain found again starts from the turns already in its history, a new one from an empty
    // history at 0.
    _turnsTaken = static_cast<int32_t>(_view.History.size());
    // The chain plays at its own stake, which a chain found again need not share with the slip.
    if (const Decimal chainStake = Money::Parse(placed.Stake); chainStake > Decimal::Zero) {
        // Written directly, since SetStake returns early once the chain is open. A missing or zero
        // stake in the reply keeps the slip's own.
        _stake = chainStake;
        if (_slip) _slip->SetStake(_stake);
    }
    _fan.clear();
    // Walks the history from its end, so the fan starts with the latest card. Five played cards
    // give the fifth, fourth and third, as MaxPlayedShown is 3.
    for (auto it = _view.History.rbegin(); it != _view.History.rend() && _fan.size() < MaxPlayedShown; ++it)
        _fan.push_back(PlayedCard{it->Card, it->Correct, it->WasSkip()});
    ClearSettledPaint();
    // The cards disclosed here belong to the previous chain and must not be read as part of the
    // new one.
    if (Element* disclosed = Find("disclosed")) {
        disclosed->Clear();
        disclosed->RemoveClass(kShownClass);
    }
    if (Element* mult = Find("mult")) mult->RemoveClass(kBustedClass);
    // A positive multiplier restores the readout and starts the sound loop at the matching heat,
    // so a resumed chain picks up at its own level. Otherwise the readout rests at 1.00 in the
    // idle style and a loop left running is stopped.
    if (_multiplier > Decimal::Zero) {
        SetMultiplierReadout(_multiplier);
        Client::Framework::RisingLoop::Start(_context.Feel(),
                                             Client::Feel::MultiplierHeat::TierOf(_multiplier));
    } else {
        if (Element* mult = Find("mult")) {
            mult->AddClass(kIdleClass);
            Client::Feel::MultiplierHeat::ApplyTier(mult, Client::Feel::HeatTier::Low);
        }
        SetText("mult-value", "1.00");
        _context.Feel().StopLoop();
    }
    HideVerdict();
    ClearError();
    SetStatus(placed.Resumed ? kAskResumed : kAsk, "");
    // An empty balance means that the reply carried none. Parsing it anyway would put a made-up
    // figure in place of the known balance.
    if (!placed.Balance.empty()) LearnBalance(Money::Parse(placed.Balance));
    PlaceCard(_view.Current);
    LayoutCards();
    RenderDeckLine();
    RenderChain();
    Render();
}

void HiloScreen::SetMultiplierReadout(const Decimal& multiplier)
{
    SetText("mult-value", Money::ToMultiplier(multiplier));
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(kIdleClass);
        Client::Feel::MultiplierHeat::ApplyTier(mult, Client::Feel::MultiplierHeat::TierOf(multiplier));
    }
}

void HiloScreen::ShowBusy(bool busy)
{
    // A call sets the flow busy too, but only a request sent from the slip may show the slip
    // loading. Render follows in both cases, since the enabled state of the controls depends on
    // Busy.
    if (_slip) _slip->SetBusy(busy && _fromSlip);
    Render();
}

void HiloScreen::ShowError(const std::string& text)
{
    if (_slip) _slip->ShowError(text);
    _context.Feel().Play(GameSound::Error, ErrorVolume);
    _context.Feel().VibrateError();
}

void HiloScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

// An unknown balance is not zero: it reads as unavailable while the watch keeps asking, caps no
// stake, and meanwhile the server alone decides whether a stake is covered.
void HiloScreen::ShowBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    // The slip gets the lower of balance and server maximum, not the raw balance: 5000 in the
    // wallet with a maximum of 1000 is passed on as 1000.
    if (_slip) _slip->SetBalance(MaxStakeOffer());
    SetText("balance-amount",
            balance ? _context.Amounts().BalanceFigure(*balance) : std::string(Money::kNoFigure));
    SetText("slip-hint", balance ? _context.Amounts().BalanceLine(*balance) : std::string(kBalanceUnknown));
}

// A reply's balance (practice credits too) ends the watch's asking; the probes run without one.
void HiloScreen::LearnBalance(const Decimal& balance)
{
    if (_wallet)
        _wallet->Learn(balance);
    else
        ShowBalance(balance);
}

void HiloScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    if (Element* status = Find("status")) {
        // Both modifiers come off first, so a win does not keep the colour of an earlier loss; an
        // empty modifier leaves the neutral style.
        status->RemoveClass("hilo-screen__status--loss");
        status->RemoveClass("hilo-screen__status--win");
        if (!modifier.empty()) status->AddClass(modifier);
    }
}

void HiloScreen::SetActionText(std::string_view label, std::string_view value)
{
    if (_slip) _slip->SetAction(label, value);
}

// ---- helpers

void HiloScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

int32_t HiloScreen::ChildCount(std::string_view name) const
{
    Element* element = Find(name);
    // A missing element counts as 0, so a caller cannot tell it from an empty one.
    return element != nullptr ? static_cast<int32_t>(element->ChildCount()) : 0;
}

} // namespace Casino::Games::Hilo
