/*
 * Runs the Dream Catcher screen by joining the kit's round table to this wheel's board, hub,
 * history and bet book. Attach binds the document, builds the wheel and cells, sets the table's
 * hooks, and starts the feed only once the motion timings are ready. From then on feed events and
 * table hooks drive the round: clearing, locking with a spin-up, the drawn outcome handed to the
 * chain replay, then the settlement shown in the hub. Stake limits take a path of their own, from
 * the server or a refused bet into DcStakeLimits, and from there to the rail and the cell caps.
 * Bound elements may be missing, so the drawing methods check them before use.
 */
#include "Games/DreamCatcher/DreamCatcherScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Wheels/ControlGloss.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/ShowVerdict.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/DreamCatcher/DcBoard.h"
#include "Games/DreamCatcher/DcWheel.h"
#include "Games/DreamCatcher/LanternArt.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::DreamCatcher {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kTimes = "\u00D7";
// The strip's own first child stays ahead of the items.
constexpr std::size_t kHistoryLead = 1;

// Maps server and client error codes to the words a player reads. The code "stake_out_of_range" is
// also the one DcStakeLimits learns ceilings from, so its spelling must stay the same in both
// places.
constexpr GameShows::ShowRefusal kRefusals[] = {
    {"stake_out_of_range", "That stake is outside this wheel's limits.", true},
    {"validation_error", "That bet is not valid right now.", true},
    {"invalid_selection", "That bet is not offered on this wheel."},
    {"insufficient_funds", "Not enough balance for this bet."},
    {"round_closed", "Betting closed before this reached the wheel."},
    {"invalid_state", "The spin moved on before this reached us."},
    {"not_found", "This wheel is not accepting bets."},
    {"game_unavailable", "This wheel is closed right now."},
    {"account_inactive", "This account cannot place bets."},
    {"self_excluded", "Demo play is not available on this account."},
    {"unauthorized", "Sign in again to keep playing."},
    {"cancelled", "That bet was cancelled."},
    {"timeout", "The wheel took too long to answer. The bet was not placed."},
    {"network_unreachable", "Cannot reach the wheel. Check your connection."},
    {"demo_not_available", "This wheel cannot be played in demo."},
    {"demo_session_expired", "The demo session ended. Start another, it is free."},
    {"demo_credits_exhausted", "Out of demo credits."},
    {"demo_topup_refused", "You still have demo credits to play with."},
    {"demo_rate_limited", "Too many demo bets. Wait a moment."},
};

std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (const std::string_view cls : classes)
        label->AddClass(cls);
    // These labels sit inside buttons and rows. Ignoring picking lets a tap on the text reach the
    // element beneath it.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

// Static because it initialises the _table member while the screen is still being constructed, so
// it can't depend on any other member.
GameShows::ShowRules DreamCatcherScreen::Rules()
{
    GameShows::ShowRules rules;
    rules.Slug = kSlug;
    rules.RootName = "dc-root";
    rules.BoardMin = DcBoard::MinStake();
    rules.Words.Phases = {"dc", "BETS OPEN", "SPINNING", "RESULT", "NEXT SPIN"};
    rules.Words.Refusals = kRefusals;
    // This wheel's settlements are of the round shown; another round's only moves the balance.
    rules.SettlementRoundCheck = true;
    rules.Rail.TickVolume = DcStakeLimits::kStakeTickVolume;
    rules.LossVolume = kLossVolume;
    rules.CoinVolume = kCoinVolume;
    return rules;
}

void DreamCatcherScreen::Install()
{
    DreamCatcherScreenComponent::Install();
}

// Needs no screen instance: it builds a fresh set of rules on each call and passes on just their
// words.
std::string DreamCatcherScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return GameShows::ShowTable::Describe(Rules().Words, code, message);
}

DreamCatcherScreen::DreamCatcherScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

// Runs Detach even if the owner already called it or Attach never ran, which is why the steps
// there check the wheel spin, root and feed first.
DreamCatcherScreen::~DreamCatcherScreen()
{
    Detach();
}

// --- attach

void DreamCatcherScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    // Returning here leaves _root null, so a later call with a real document can still attach.
    if (documentRoot == nullptr) {
        Platform::Log::Error("DreamCatcherScreen needs a UI document whose source is " +
                             std::string(kDocumentPath) + ".");
        return;
    }
    // Once per layer: a second build would add a second press and cap to every cell.
    if (_root != nullptr) return;
    // Stored before the table attaches, because the rail builder below reads the feedback and
    // amounts from the stored copy.
    _context = std::move(context);
    _root = _table.Attach(*documentRoot, _context, [this](Element& root) {
        return _limits.BuildRail(
            &root, [this] { return static_cast<float>(_table.Flow().FastMs()); }, _context.Feedback,
            _context.Amounts(), [this] { RenderCaps(); });
    });
    // The order matters. Bind makes the meter and replay that later handlers use without a null
    // check, BuildBoard fills the _extras that RenderCaps walks, and the hooks are in place before
    // the feed can start.
    Bind();
    BuildWheel();
    BuildBoard();
    HookTable();
    RenderCaps();
    _root->RemoveClass("reduce-motion");
    // Runs when the motion timings are resolved. The feed starts last, so the first event already
    // finds the replay's beats and the spin's timings set. Without motion the spin keeps its own
    // settings, and the beats are made from a null pointer.
    _table.StartMotion([this] {
        const auto& motion = _table.Motion();
        if (_spin && motion) {
            _spin->SettleWobbleDeg = kSettleWobbleDeg;
            _spin->SettleWobbleMs = motion->SpringMs();
            _spin->TickMinMs = motion->InstantMs();
        }
        _replay->SetBeats(DcRevealBeats::From(motion.get()));
        StartFeed();
    });
}

// The fitter is kept in _fits for the screen's life. A missing label is skipped, so callers pass
// on lookup results unchecked.
void DreamCatcherScreen::Fit(Label* label, Element* box)
{
    if (label == nullptr) return;
    _fits.push_back(std::make_unique<GameShows::TextFit>(label, box));
}

void DreamCatcherScreen::Gloss(Element* host)
{
    if (host != nullptr) Wheels::ControlGloss::In(host, kGlossClass);
}

// Looks up the elements by name or class and gives the felt its first texts. The meter is made
// before the replay, which is built on it.
void DreamCatcherScreen::Bind()
{
    Element* root = _root;
    _meter = std::make_unique<DcChainMeter>(root);
    _replay = std::make_unique<DcChainReplay>(*_meter);
    _board = root->Q<Element>("board");
    _history = root->Q<Element>("history");
    _trends = root->Q<Element>("context");
    _contextToggle = root->Q<Button>("context-toggle");
    _contextToggleLabel = root->Q<Label>("context-toggle-label");
    _tally = root->Q<Label>("history-tally");
    _bookRows = root->Q<Element>("book-rows");
    _bookCount = root->Q<Label>("book-count");
    _wheelStrip = root->Q<Element>("wheel-strip");
    _hubCaption = root->Q<Label>("hub-caption");
    _hubValue = root->Q<Label>("hub-value");
    _hubPays = root->Q<Label>("hub-pays");

    LanternArt::Paint(root->Q<Element>("chain-mark"), DcMark::Chain);
    if (_contextToggle != nullptr)
        _uiHooks.push_back(_contextToggle->Clicked.Subscribe([this] { ToggleContext(); }));
    // The three hub labels are each fitted to the same disc, so a long value or payout is measured
    // against the hub rather than its own box.
    if (Element* disc = root->Q<Element>({}, "dc__hub-disc"))
        for (Label* hub : {_hubCaption, _hubValue, _hubPays})
            Fit(hub, disc);
    Gloss(root->Q<Element>({}, "dc__stake"));
    for (const std::string_view chip : {"stake-min", "stake-mid", "stake-max"})
        if (auto* button = root->Q<Button>(chip)) Fit(button->Q<Label>(), button);
    if (auto* amount = root->Q<Label>(RoundCards::StakeRail::kAmountName)) Fit(amount, amount->Parent());
    if (auto* rule = root->Q<Label>("felt-rule")) rule->SetText(RuleLine());
    if (auto* fact = root->Q<Label>("hub-fact")) fact->SetText(HubFact());
    BuildStageArt();
    // The opening state, before any feed event: a hub with no spin, an empty meter, "NO SPINS SEEN
    // YET" in the tally and "NO BETS YET" over the book.
    SetHub({std::string(DcChainReplay::kNoSpinCaption), {}, {}});
    _meter->Reset();
    RenderTrend();
    RenderBook();
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
}

// Lets the table build one cell per number, then adds what this wheel needs to each: a coloured
// bar, a chance line and a cap label. The pointers to the last two are kept in _extras under the
// cell's key, which is how RenderCaps finds them again.
void DreamCatcherScreen::BuildBoard()
{
    std::vector<std::string_view> keys;
    for (const DcNumber& number : DcBoard::All())
        keys.push_back(number.Key);
    for (GameShows::ShowCell* cell : _table.BuildCells(keys)) {
        const std::string& key = cell->Key();
        const DcNumber* number = DcBoard::Find(key);
        Button* button = cell->Button();
        const std::string ink = "dc__ink--" + key;
        auto bar = std::make_shared<Element>();
        bar->AddClass("dc__cell-cap-bar");
        bar->AddClass(ink);
        bar->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // Index 0 puts the bar ahead of the children the button already has.
        button->Insert(0, bar);
        Label* name = button->Q<Label>({}, "dc__cell-name");
        if (name != nullptr) name->AddClass("dc__mark--" + key);
        CellExtras extras;
        extras.Chance = _root->Q<Label>("chance-" + key);
        if (extras.Chance != nullptr && number != nullptr) extras.Chance->SetText(number->ChanceLabel());
        auto cap = NewLabel({}, {"dc__cell-cap", "t-num"});
        // A raw pointer is enough, since the element tree owns the label once it is added below.
        extras.Cap = cap.get();
        // A cell without a body element still gets its cap, placed directly in the button.
        if (Element* body = button->Q<Element>({}, "dc__cell-body"))
            body->Add(cap);
        else
            button->Add(cap);
        Gloss(button);
        for (Label* label : {name, extras.Chance, cell->StakeLabel(), extras.Cap})
            Fit(label, button);
        _extras.emplace(key, extras);
    }
}

// Connects the table's moments to this screen. The callbacks capture this, and they are set as one
// block, so a new hook belongs here before SetHooks.
void DreamCatcherScreen::HookTable()
{
    GameShows::ShowTableHooks hooks;
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Locked = [this] { OnLocked(); };
    hooks.Ticked = [this] { OnTicked(); };
    hooks.LimitsAdopted = [this] { AdoptLimits(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) { OnResyncLines(ack); };
    hooks.ShowLanded = [this](const Models::RoundView& view) { return ShowLandedAtOnce(view); };
    hooks.Admit = [this](const std::string& key, const Money& stake) { return Admit(key, stake); };
    hooks.BetAccepted = [this](const std::string&, const GameShows::ShowBetAck&) {
        _context.Feel().Play(GameSound::BetTick, kBetTickVolume);
    };
    // A refusal changes something here only if it taught a new ceiling. Missing error or message
    // texts become empty strings, which teach nothing. The caps are redrawn whether or not the
    // clamp moved the stake.
    hooks.BetRefused = [this](const std::string& key, const Money& stake, const GameShows::ShowBetAck& ack) {
        if (!_limits.AdoptCeilingFrom(key, ack.Error.value_or(std::string()),
                                      ack.Message.value_or(std::string()), stake))
            return;
        if (RoundCards::StakeRail* rail = _table.Rail()) rail->ClampIntoWindow();
        RenderCaps();
    };
    hooks.Presented = [this](const Models::RoundSettledEvent& e) { OnPresented(e); };
    _table.SetHooks(std::move(hooks));
}

// Uses the factory's feed if there is one, else the live feed when both API and socket exist. With
// neither, the table shows that there is no transport and nothing is subscribed. A second call
// while a feed is held does nothing.
void DreamCatcherScreen::StartFeed()
{
    if (_feed) return;
    _feed = _feedFactory ? _feedFactory() : nullptr;
    if (!_feed && _context.Api && _context.Socket) _feed = std::make_shared<LiveDreamCatcherFeed>(_context);
    if (!_feed) {
        _table.ShowNoTransport(kNoTransportWarning);
        return;
    }
    // Subscriptions come before Join, so events that joining sets off already have their handlers.
    IDreamCatcherFeed& feed = *_feed;
    _table.Keep(feed.RoundDrawn().Subscribe([this](const Models::RoundDrawnEvent& e) { OnRoundDrawn(e); }));
    _table.Keep(feed.PublicSettled().Subscribe([this](const Models::RoundSettledEvent& e) {
        if (IsCurrentRound(e.RoundId)) _table.OnPublicSettled(e);
    }));
    _table.Keep(feed.RoundBetPlaced().Subscribe([this](const Models::RoundBetEvent& e) { OnPublicBet(e); }));
    _table.Join(feed);
}

// The table leaves first, then motion and sound stop, and the feed is released last. A set _root
// shows that the context was stored and its sound can be used. _root is not cleared, so an
// attached screen can't be attached a second time after this.
void DreamCatcherScreen::Detach()
{
    _table.Leave();
    if (_spin) _spin->Stop();
    if (_root != nullptr) _context.Feel().StopLoop();
    if (_feed) _feed->Unsubscribe();
    _feed.reset();
}

// Has no effect before Attach, which also removes the class; call it afterwards.
void DreamCatcherScreen::SetReducedMotion(bool on)
{
    if (_root != nullptr) _root->EnableClass("reduce-motion", on);
}

// --- the round

bool DreamCatcherScreen::IsCurrentRound(int64_t roundId) const
{
    // An id below 1 means the round is unknown, and an unknown round on either side is let
    // through. With round 812 on the table, payloads for 812 or 0 pass and one for 811 is logged
    // and dropped.
    const int64_t current = _table.RoundId();
    if (current < 1 || roundId < 1 || roundId == current) return true;
    Platform::Log::Warning("dream_catcher: dropped a payload for round " + std::to_string(roundId) +
                           " while on round " + std::to_string(current) + ".");
    return false;
}

// Starts a new round with an empty book and outcome but keeps _chains, which span rounds.
// ClearStamp must run before ShowLastResult, because it would otherwise wipe the hub text that the
// latter writes.
void DreamCatcherScreen::ClearRound()
{
    _replay->RoundOpened();
    _outcome = DcOutcome{};
    _book.clear();
    _betCount = 0;
    _meter->Reset();
    RenderBook();
    ClearStamp();
    ShowLastResult();
}

void DreamCatcherScreen::OnTicked()
{
    // The board closes when the open countdown runs out, even when the lock comes late; it opens
    // again only with the next round.
    if (_table.Phase() != RoundPhase::Open || !_table.Flow().Deadline().IsSet() ||
        _table.Flow().RemainingMs() >= 1)
        return;
    // The class doubles as a latch: once it is set, later ticks return here instead of disabling
    // the cells again.
    if (_board == nullptr || _board->HasClass("is-locked")) return;
    _board->AddClass("is-locked");
    for (auto& [key, cell] : _table.Cells())
        cell.Button()->SetEnabled(false);
}

// Clears the previous landing before writing the spinning caption, since ClearStamp empties the
// hub. Without a spin or motion timings the hub still changes, but neither the wheel nor the sound
// loop starts.
void DreamCatcherScreen::OnLocked()
{
    ClearStamp();
    SetHub(_replay->SpinningHub());
    if (_wheel) _wheel->ClearRecalls();
    const auto& motion = _table.Motion();
    if (!_spin || !motion) return;
    // The floor of 1 ms keeps the spin-up duration positive when the reveal time is 0.
    _spin->SpinUp(std::max(motion->RevealMs(), 1.0f), kBackswingDeg);
    _context.Feel().StartLoop(GameSound::Rising, kSpinBedPitch, kSpinBedVolume);
}

// The phase moves to Drawn even when the outcome can't be read; only the reveal is skipped then.
// BeginReveal comes before the first replay step, so the table is already holding the settlement
// when the wheel starts to step.
void DreamCatcherScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    if (!IsCurrentRound(e.RoundId)) return;
    _outcome = DcOutcome::FromJson(e.Outcome);
    _table.SetPhase(RoundPhase::Drawn);
    if (!_outcome.IsPresent()) return;
    _table.BeginReveal();
    _replay->Start(_outcome);
    ReplayStep();
}

// Shows a finished spin without replaying it, for a view that already carries its outcome. Returns
// false when there is no outcome or the replay has no landing for it; _outcome has been replaced
// by then, but wheel and hub are untouched. It adds nothing to the history.
bool DreamCatcherScreen::ShowLandedAtOnce(const Models::RoundView& view)
{
    _outcome = DcOutcome::FromJson(view.Outcome);
    if (!_outcome.IsPresent()) return false;
    const auto shown = _replay->ShowLandedImmediately(_outcome);
    if (!shown) return false;
    if (_wheel) _wheel->Mark(0, shown->Position);
    if (_spin) _spin->SnapTo(shown->Position, kSegments);
    // The landing it lays down had the spin bed playing.
    _context.Feel().StopLoop();
    SetHub(shown->Hub);
    LightCells(_outcome.Number);
    return true;
}

// Puts the newest bet at the front and keeps kBookRows of them, so a fifth bet pushes out the
// oldest. The count comes from the event, not from the rows, and a count of 0 leaves the last
// known one standing.
void DreamCatcherScreen::OnPublicBet(const Models::RoundBetEvent& e)
{
    if (!IsCurrentRound(e.RoundId)) return;
    Models::RoundBetView view;
    view.DisplayName = e.DisplayName;
    view.Stake = e.Stake;
    _book.push_front(std::move(view));
    while (_book.size() > kBookRows)
        _book.pop_back();
    if (e.BetCount > 0) _betCount = e.BetCount;
    RenderBook();
}

void DreamCatcherScreen::OnResyncLines(const Models::SubscribeAck& ack)
{
    // Replaces the book rather than adding to it, so a resync can't duplicate rows. The min keeps
    // the end iterator in range: 10 bets give 4 rows, 2 bets give 2.
    _book.assign(ack.Bets.begin(),
                 ack.Bets.begin() + static_cast<std::ptrdiff_t>(std::min(ack.Bets.size(), kBookRows)));
    if (ack.BetCount > 0) _betCount = ack.BetCount;
    RenderBook();
}

// Only a win writes an amount under the hub; any other verdict removes one left from before.
void DreamCatcherScreen::OnPresented(const Models::RoundSettledEvent& e)
{
    const GameShows::ShowVerdict verdict = GameShows::ShowVerdict::Of(GameShows::ShowTotals::Of(e), false);
    if (verdict.Kind == Client::Framework::ResultVerdict::Won)
        SetHubPaid(verdict.Amount);
    else
        ClearHubPaid();
}

// --- bets and limits

bool DreamCatcherScreen::Admit(const std::string& key, const Money& stake)
{
    // Decides whether a tap may become a bet. The minimum is checked first, and a ceiling that
    // isn't positive means no limit. A stake equal to the ceiling passes. With a ceiling of 20 and
    // a stake of 50, the rail is lowered to 20 and the tap is still refused, so the player has to
    // confirm the smaller amount with another tap.
    if (_table.Flow().RefusesBelow(stake, _limits.MinStakeNow())) return false;
    const Money ceiling = _limits.MaxStakeOn(key);
    if (!ceiling.IsPositive() || stake <= ceiling) return true;
    if (RoundCards::StakeRail* rail = _table.Rail()) rail->ClampTo(ceiling);
    _table.ShowError("The " + DcChainReplay::NumberLabel(key) + " takes at most " +
                     _table.Flow().Amount(ceiling) + " a bet. Chip lowered \u2014 tap again.");
    RenderCaps();
    return false;
}

void DreamCatcherScreen::AdoptLimits()
{
    // The round table keeps the server's last positive figures; the rail and the caps follow them.
    _limits.AdoptLimits(_table.Phases().ServerMin(), _table.Phases().ServerMax());
    // The limits are stored before this clamp, which pulls the stake into the window they define.
    if (RoundCards::StakeRail* rail = _table.Rail()) rail->ClampIntoWindow();
    RenderCaps();
}

// A positive ceiling shows the "MAX" text and marks the chance line as replaced; zero empties the
// text and brings the chance line back. The over mark is set separately on the button. Any of the
// three elements may be null.
void DreamCatcherScreen::CellExtras::SetCap(Button* button, const Money& ceiling, bool over)
{
    const bool capped = ceiling.IsPositive();
    if (Cap != nullptr) {
        Cap->SetText(capped ? "MAX " + Client::Feel::Money::ToDisplay(ceiling.Value()) : std::string());
        Cap->EnableClass(kShown, capped);
    }
    if (Chance != nullptr) Chance->EnableClass("is-replaced", capped);
    if (button != nullptr) button->EnableClass("is-over", over);
}

// Compares the rail's current stake with each number's learnt ceiling. It can run without a rail,
// in which case the stake counts as zero, and before the cells exist, when the loop has nothing to
// walk. The quick buttons are refreshed last.
void DreamCatcherScreen::RenderCaps()
{
    RoundCards::StakeRail* rail = _table.Rail();
    const Money stake = rail != nullptr ? rail->Stake() : Money::Zero;
    for (auto& [key, extras] : _extras) {
        const DcStakeLimits::Cap cap = _limits.CapOn(key, stake);
        GameShows::ShowCell* cell = _table.CellOf(key);
        extras.SetCap(cell != nullptr ? cell->Button() : nullptr, cap.Ceiling, cap.Over);
    }
    if (rail != nullptr) rail->RenderQuick();
}

// --- the felt's figures

std::string DreamCatcherScreen::RuleLine()
{
    // The segment counts come from DcBoard and kSegments, but the limit of 2 respins and the
    // ceiling are written in here. Two ×7 landings in a row give 7 × 7 = 49, so a change to the
    // respin limit or the multipliers needs both texts changed by hand.
    return std::string(kTimes) + "2 and " + std::string(kTimes) + "7 land on " +
           std::to_string(DcBoard::MultiplierSegments()) + " of " + std::to_string(kSegments) +
           " spins. Neither pays nor loses: your stake rides and the wheel spins again, at most " +
           std::to_string(2) + " times. " + std::string(kTimes) + "49 is the ceiling.";
}

// The short form of RuleLine, with its own copy of the ×49 ceiling to keep in step.
std::string DreamCatcherScreen::HubFact()
{
    return std::string(kTimes) + "2 or " + std::string(kTimes) + "7 lands on " +
           std::to_string(DcBoard::MultiplierSegments()) + " of " + std::to_string(kSegments) +
           " spins \u00B7 ceiling " + std::string(kTimes) + "49";
}

void DreamCatcherScreen::SetHub(const DcHubText& hub)
{
    if (_hubCaption != nullptr) _hubCaption->SetText(hub.Caption);
    if (_hubValue != nullptr) {
        _hubValue->SetText(hub.Value);
        // The last ink class is remembered in _hubInk and taken off before the next goes on,
        // otherwise classes would pile up. For example, "n5" after "n2" removes "dc__mark--n2" and
        // adds "dc__mark--n5"; an empty key leaves the value without ink.
        if (!_hubInk.empty()) _hubValue->RemoveClass(_hubInk);
        _hubInk = hub.InkKey.empty() ? std::string() : "dc__mark--" + hub.InkKey;
        if (!_hubInk.empty()) _hubValue->AddClass(_hubInk);
    }
    // An empty caption doesn't take the landed mark away; ClearStamp does that.
    if (_wheelStrip != nullptr && !hub.Caption.empty()) _wheelStrip->AddClass("is-landed");
}

// Takes the landing off the strip, hub and wheel. The hub's ink class stays on the emptied label
// until the next SetHub swaps it.
void DreamCatcherScreen::ClearStamp()
{
    if (_wheelStrip != nullptr) _wheelStrip->RemoveClass("is-landed");
    if (_hubCaption != nullptr) _hubCaption->SetText("");
    if (_hubValue != nullptr) _hubValue->SetText("");
    ClearHubPaid();
    if (_wheel) {
        _wheel->RemoveClass("is-landed");
        _wheel->Repaint();
    }
}

void DreamCatcherScreen::ShowLastResult()
{
    if (_wheel) _wheel->ClearMarks();
    // A negative position means there is no earlier landing to recall, so old recalls are cleared
    // instead. The hub text is set either way, even without a wheel.
    const int32_t recall = _replay->RecallPosition();
    if (_wheel) {
        if (recall < 0)
            _wheel->ClearRecalls();
        else
            _wheel->Recall(0, recall);
    }
    SetHub(_replay->LastResultHub());
}

void DreamCatcherScreen::SetHubPaid(const Money& amount)
{
    if (_hubPays == nullptr) return;
    _hubPays->SetText("+" + _table.Flow().Amount(amount));
    _hubPays->AddClass(kShown);
}

void DreamCatcherScreen::ClearHubPaid()
{
    if (_hubPays == nullptr) return;
    _hubPays->SetText("");
    _hubPays->RemoveClass(kShown);
}

// Visits each cell, so lighting one number also turns off the one lit before. A key that matches
// no cell turns them all off.
void DreamCatcherScreen::LightCells(const std::string& key)
{
    for (auto& [cellKey, cell] : _table.Cells())
        cell.SetLanded(cellKey == key);
}

// A chain of 1 is a spin without a multiplier, so only values above 1 count. The chains {1, 7, 1,
// 14} give "CHAIN RAN 2 OF LAST 4".
std::string DreamCatcherScreen::TallyOf(const std::deque<int32_t>& chains)
{
    if (chains.empty()) return "NO SPINS SEEN YET";
    const auto chained = std::count_if(chains.begin(), chains.end(), [](int32_t c) { return c > 1; });
    return "CHAIN RAN " + std::to_string(chained) + " OF LAST " + std::to_string(chains.size());
}

std::string DreamCatcherScreen::ToggleLabelOf(const std::deque<int32_t>& chains)
{
    return chains.empty() ? std::string("TRENDS") : "TRENDS " + std::to_string(chains.size());
}

std::string DreamCatcherScreen::BookCountOf(int32_t count)
{
    if (count < 1) return "NO BETS YET";
    if (count == 1) return "1 BET THIS SPIN";
    return std::to_string(count) + " BETS THIS SPIN";
}

// Records a spin in two places with separate limits: _chains holds the last 20 for the tally,
// while the strip shows 12 items. The tally is updated even if the strip is missing. An outcome
// that isn't present is ignored.
void DreamCatcherScreen::PushHistory(const DcOutcome& outcome)
{
    if (!outcome.IsPresent()) return;
    // Values below 2, zero and negatives included, are stored as 1, so the tally and the item's
    // styling treat them as unchained.
    const int32_t chain = outcome.Chain < 2 ? 1 : outcome.Chain;
    _chains.push_front(chain);
    while (_chains.size() > kTrendWindow)
        _chains.pop_back();
    RenderTrend();
    if (_history == nullptr) return;
    auto item = std::make_shared<Element>();
    item->AddClass("dc__history-item");
    // The ink class is added only for a number on the board, so an unknown key gives an item
    // without colour.
    if (DcBoard::Find(outcome.Number) != nullptr) item->AddClass("dc__ink--" + outcome.Number);
    if (chain > 1) item->AddClass("dc__history-item--chained");
    item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    std::string glyph = DcChainReplay::NumberLabel(outcome.Number);
    if (chain > 1) glyph += " " + std::string(kTimes) + std::to_string(chain);
    item->Add(NewLabel(std::move(glyph), {"show-wheel__history-glyph", "dc__history-glyph"}));
    // New items go in right after the lead child, newest first. The min keeps the index valid when
    // the strip has no children: 0 children insert at 0, 5 insert at 1.
    _history->Insert(std::min(kHistoryLead, _history->ChildCount()), item);
    // Trims from the end, where the oldest items are, until at most 13 children remain: the lead
    // and 12 items.
    while (_history->ChildCount() > kHistoryLead + kTrendChips)
        _history->RemoveAt(_history->ChildCount() - 1);
}

void DreamCatcherScreen::RenderTrend()
{
    if (_tally != nullptr) _tally->SetText(TallyOf(_chains));
    if (_contextToggleLabel != nullptr) _contextToggleLabel->SetText(ToggleLabelOf(_chains));
}

void DreamCatcherScreen::ToggleContext()
{
    if (_trends == nullptr) return;
    // The open state lives in the class itself, not in a field, and the toggle button is set to
    // match it.
    const bool open = !_trends->HasClass(kOpen);
    _trends->EnableClass(kOpen, open);
    if (_contextToggle != nullptr) _contextToggle->EnableClass(kOpen, open);
    _context.Feel().LightPulse();
    RenderTrend();
}

// Rebuilds the rows from scratch on each call. The count is written before the demo check, so demo
// play still shows it above an empty list.
void DreamCatcherScreen::RenderBook()
{
    if (_bookCount != nullptr) _bookCount->SetText(BookCountOf(_betCount));
    if (_bookRows == nullptr) return;
    _bookRows->Clear();
    // Demo play shows the player's own practice, not the room's money.
    if (_context.OnDemo()) return;
    for (const Models::RoundBetView& bet : _book) {
        auto row = std::make_shared<Element>();
        row->AddClass("dc__book-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // A bet without a display name is listed as "player", so its row never has a blank name.
        row->Add(
            NewLabel(bet.DisplayName.empty() ? std::string("player") : bet.DisplayName, {"dc__book-name"}));
        row->Add(NewLabel(_table.Flow().Amount(bet.Stake), {"dc__book-stake", "t-num"}));
        _bookRows->Add(row);
    }
}

} // namespace Casino::Games::DreamCatcher
