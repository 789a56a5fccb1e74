/*
 * Drives the game's screen: it binds actions to named layout elements, holds the run of calls, the
 * stake with its bounds and balance, and the bet state, and draws them all from Render. Enabling
 * renews the lifetime guard, binds the layout and, once motion timings are ready, starts the
 * server reads; disabling undoes this. Edits to the run or stake are refused while coins are
 * flipping; otherwise they bring a settled table back to idle and redraw. Replies arrive later
 * through callbacks tied to the guard. The Probe methods drive the same paths and read the
 * elements back.
 */
#include "Games/HeadTail/HeadTailScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenBands.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/HeadTail/HeadTailCoinElement.h"
#include "Games/HeadTail/HeadTailLiveClient.h"
#include "Games/HeadTail/HeadTailRules.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include "Platform/Core/ArgumentException.h"

namespace Casino::Games::HeadTail {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kLog = "[games] head_tail: ";
// Visibility class shared by Toggle and the social line, and read back by ProbeSocialShown.
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kEntering = "is-entering";
constexpr std::string_view kBumped = "is-bumped";
constexpr std::string_view kLocked = "is-locked";
constexpr std::string_view kHeadlineWon = "ht-screen__headline--won";
constexpr std::string_view kHeadlineLost = "ht-screen__headline--lost";
constexpr std::string_view kHeadlinePending = "ht-screen__headline--pending";
constexpr std::string_view kStatusLoss = "ht-screen__status--loss";
constexpr std::string_view kStatusWin = "ht-screen__status--win";
constexpr std::string_view kChip = "ht-screen__chip";
constexpr std::string_view kChipWon = "ht-screen__chip--won";
constexpr std::string_view kChipLost = "ht-screen__chip--lost";
constexpr std::string_view kChipVoid = "ht-screen__chip--void";
constexpr std::string_view kIdleStatus = "TAP A COIN TO TURN ITS CALL";
constexpr std::string_view kFlip = "FLIP";
constexpr std::string_view kFlipAgain = "FLIP AGAIN";
constexpr std::string_view kOddsJoin = "  \u00b7  ";

} // namespace

// A maximum of 0 means none is set, because the stake rules treat just values above zero as a cap.
HeadTailScreen::HeadTailScreen(Client::Framework::GameContext context)
    : _stake(HeadTailRules::DefaultStake), _minStake(HeadTailRules::FallbackMinStake), _maxStake(0),
      _lockedStake(0), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &HeadTailRules::Describe, nullptr));
}

HeadTailScreen::~HeadTailScreen()
{
    // The tone plays through the context's feedback: it stops while that is still there.
    _rise.Stop();
}

// ---- lifecycle

void HeadTailScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "HeadTailScreen", kLayoutPath);
    if (root == nullptr) return;
    // The renewal has to come before Bind, which ties its callbacks to this lifetime.
    _life.Renew();
    _flow.DropHeld();
    // Each enable begins with one call: a run left from earlier keeps its first call, and an empty
    // one gets heads.
    HeadTailRules::Resize(_calls, 1);
    _calls.resize(1);
    Bind(*root);
    SetReducedMotion(false);
    Client::Framework::ScreenBands::Apply(_root.get());
    // The server reads wait until the motion timings are resolved, and the callback belongs to
    // this enable's lifetime.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void HeadTailScreen::OnDisable()
{
    // The lifetime ends first, so callbacks tied to it are cut off before the state they use is
    // taken down.
    _life.End();
    StopTumble();
    StopRise();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    _clicks.clear();
    _coinClicks.clear();
    // Clearing the flag lets StartTable run again on the next enable.
    _started = false;
    _state = HeadTailBetState::Idle;
}

// Builds a working table without StartTable, so no balance watch, bounds, history or price reads
// begin. Unlike OnEnable it clears the run first, which makes the single call heads whatever was
// there before.
void HeadTailScreen::ProbeBuild(const std::shared_ptr<Element>& root)
{
    if (!root) throw Platform::ArgumentNullException("root");
    _life.Renew();
    _calls.clear();
    HeadTailRules::Resize(_calls, 1);
    Bind(*root);
    BuildCoins();
    Render();
}

void HeadTailScreen::Bind(Element& root)
{
    _root = root.Self();
    // Dropping the old subscriptions first keeps a button from acting twice when the screen is
    // bound again.
    _clicks.clear();
    if (Element* table = Find("table")) {
        // The arena is kept while it already sits in this table; a different table gets a new one.
        // Index 0 places it before the table's other children, and Ignore keeps it from taking
        // their taps.
        if (!_arena || _arena->Parent() != table) {
            _arena = std::make_shared<HeadTailArenaElement>();
            _arena->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            table->Insert(0, _arena);
        }
        // The coin side depends on the table's width and height, so the coins are fitted again
        // when its geometry changes.
        table->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { Fit(); }));
    }
    // A hidden element that carries the fast timing classes. It is made once and moved under
    // whichever root is bound, so it takes its styles from the current layout.
    if (!_fastTiming) {
        _fastTiming = std::make_shared<Element>();
        _fastTiming->AddClass("timing");
        _fastTiming->AddClass("timing--fast");
        _fastTiming->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        _fastTiming->Style().SetDisplay(Platform::Ui::Display::None);
    }
    if (_fastTiming->Parent() != _root.get()) _root->Add(_fastTiming);
    _context.Feel().ArmOnFirstGesture(_root.get());
    UpdateHistoryEmpty();
    // The motion tokens must exist before the celebration ladder, which is handed them on the next
    // line.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);

    Hook("slip-action", [this] { OnAction(); });
    // The run's size is read at the moment of the tap. A step past either end is clamped back and
    // changes nothing: at 10 calls, plus asks for 11, gets 10 and SetCount returns.
    Hook("streak-minus", [this] { SetCount(static_cast<int32_t>(_calls.size()) - 1, false); });
    Hook("streak-plus", [this] { SetCount(static_cast<int32_t>(_calls.size()) + 1, false); });
    Hook("preset-heads", [this] { FillSequence(HeadTailRules::kHeads); });
    Hook("preset-tails", [this] { FillSequence(HeadTailRules::kTails); });
    Hook("preset-mix", [this] { AlternateSequence(); });
    // The stake buttons pass raw arithmetic and leave the limits to RequestStake. From 10, minus
    // asks for 0 and the fallback minimum brings back 10.
    Hook("slip-minus", [this] { RequestStake(_stake - HeadTailRules::StakeStep); });
    Hook("slip-plus", [this] { RequestStake(_stake + HeadTailRules::StakeStep); });
    // Half of 25.55 is 12.775, which the clamp cuts to 12.77 when no bound interferes.
    Hook("slip-half", [this] { RequestStake(_stake / Decimal(2)); });
    Hook("slip-double", [this] { RequestStake(_stake * Decimal(2)); });
    Hook("slip-plus100", [this] { RequestStake(_stake + HeadTailRules::QuickAdd); });
    // Both branches go through RequestStake, so a tap with no offer still gives feedback and
    // clamps the present stake again.
    Hook("slip-max", [this] {
        // Nothing to reach for until a maximum or a balance is known.
        if (auto offer = HeadTailRules::MaxStakeOffer(_maxStake, _balance))
            RequestStake(*offer);
        else
            RequestStake(_stake);
    });
    Hook("fair-chip", [this] { OpenFairness(); });
    Hook("context-toggle", [this] {
        Element* card = Find("context");
        if (card == nullptr) return;
        // The toggle copies the card's new state instead of flipping its own, so the two cannot
        // drift apart.
        const bool open = card->ToggleClass("is-open");
        if (Element* toggle = Find("context-toggle")) toggle->EnableClass("is-open", open);
        _context.Feel().LightPulse();
    });
}

// A name with no button in the layout is skipped. The subscription is kept in _clicks, which Bind
// and OnDisable clear.
void HeadTailScreen::Hook(std::string_view name, std::function<void()> action)
{
    if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

void HeadTailScreen::StartTable()
{
    if (_started) return;
    _started = true;
    // A client that is already set is used as it is; otherwise the live one is made here.
    if (!_client) _client = std::make_shared<HeadTailLiveClient>(_context.Api);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    _wallet->Start();
    // These reads are independent and may answer in any order. Until bounds arrive, the fallback
    // minimum holds and no maximum applies.
    _client->StakeBounds(
        _life.Bind([this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    _client->History(HistoryLimit, _life.Bind([this](std::vector<HeadTailPast> rows) { SeedHistory(rows); }));
    _client->RecentWin(_life.Bind([this](HeadTailWin win) { ShowSocialProof(win); }));
    FetchPublishedPrices();
    // The table is drawn at once, without waiting for a reply.
    BuildCoins();
    Render();
}

// ---- the run

void HeadTailScreen::SetCount(int32_t count, bool silent)
{
    // The run under a bet is frozen until the flip ends; the other edits open with the same guard.
    if (_state == HeadTailBetState::Flipping) return;
    const int32_t clamped = std::clamp(count, HeadTailRules::kMinCalls, HeadTailRules::kMaxCalls);
    // An unchanged length returns before any feedback, so pressing against a limit also leaves a
    // settled result on show.
    if (clamped == static_cast<int32_t>(_calls.size())) return;
    HeadTailRules::Resize(_calls, clamped);
    // Silent drops the pulse and the tick; the redraw still follows.
    if (!silent) CallEdited();
    AfterSelectionChanged();
}

void HeadTailScreen::ToggleCall(int32_t index)
{
    if (_state == HeadTailBetState::Flipping) return;
    // Both ends are tested while the index is signed, because a negative one would turn into a
    // huge position in the cast below.
    if (index < 0 || index >= static_cast<int32_t>(_calls.size())) return;
    HeadTailRules::Toggle(_calls, static_cast<std::size_t>(index));
    CallEdited();
    AfterSelectionChanged();
}

void HeadTailScreen::FillSequence(std::string_view call)
{
    if (_state == HeadTailBetState::Flipping) return;
    HeadTailRules::Fill(_calls, call);
    CallEdited();
    AfterSelectionChanged();
}

void HeadTailScreen::AlternateSequence()
{
    if (_state == HeadTailBetState::Flipping) return;
    HeadTailRules::Alternate(_calls);
    CallEdited();
    AfterSelectionChanged();
}

void HeadTailScreen::CallEdited()
{
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Button, CallTickLevel);
}

// The order matters: Render picks its headline and coin count by state, so the return to idle
// comes first, and it enables the coins in _coins, so they are built before it.
void HeadTailScreen::AfterSelectionChanged()
{
    ReturnToIdle();
    BuildCoins();
    Render();
}

// ---- the stake

void HeadTailScreen::RequestStake(const Decimal& value)
{
    // The guard also covers AdoptBounds, which comes through here.
    if (_state == HeadTailBetState::Flipping) return;
    SetStake(value);
    Bump();
    _context.Feel().LightPulse();
    ReturnToIdle();
    Render();
}

// Clamps and stores without drawing, so the caller has to render.
void HeadTailScreen::SetStake(const Decimal& value)
{
    _stake = HeadTailRules::ClampStake(value, _minStake, _maxStake, _balance);
}

void HeadTailScreen::Bump()
{
    // With no positive fast duration there is no time to show the bump, so the class is not added
    // at all.
    if (!_motion || !(_motion->FastMs() > 0)) return;
    Element* amount = Find("slip-amount");
    if (amount == nullptr) return;
    amount->AddClass(kBumped);
    // The timer holds the label weakly and does nothing if the element is gone by the time it
    // fires.
    std::weak_ptr<Element> weak = amount->weak_from_this();
    Client::Framework::ScreenTimers::Later(
        amount, _life.Watch(), Client::Framework::ScreenTimers::WholeMs(_motion->FastMs()), [weak] {
            if (auto live = weak.lock()) live->RemoveClass(kBumped);
        });
}

void HeadTailScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    HeadTailRules::AdoptBound(_minStake, min);
    HeadTailRules::AdoptBound(_maxStake, max);
    // Asking for the present stake clamps it to the new bounds: 100 under a new maximum of 50
    // becomes 50. During a flip the request is refused, so the bounds are stored and the stake
    // stays until the next request.
    RequestStake(_stake);
}

// The balance caps and refuses only once known; while the realtime link is down the figure stays
// as the trust watch left it.
void HeadTailScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // The stake is not clamped here. With 100 staked and a balance falling to 40, the figure stays
    // 100 until the next stake request applies the cap.
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    Render();
}

void HeadTailScreen::ReturnToIdle()
{
    if (_state == HeadTailBetState::Flipping) return;
    // Status and heat are reset when leaving a settled result; the headline is left to Render,
    // which rewrites it in the idle state.
    if (_state == HeadTailBetState::Settled) {
        _state = HeadTailBetState::Idle;
        SetStatus(kIdleStatus);
        MultiplierHeat::ApplyTier(Find("headline-mult"), HeatTier::Low);
    }
    // These marks are removed from idle as well, where taking off an absent class changes nothing.
    if (Element* dock = Find("dock")) dock->RemoveClass(kLocked);
    if (_root) _root->RemoveClass(FlightClass);
}

// ---- rendering

void HeadTailScreen::Render()
{
    // Replies and edits both end here, so a missing root is accepted and simply draws nothing.
    if (!_root) return;
    const int32_t n = static_cast<int32_t>(_calls.size());
    const bool flipping = _state == HeadTailBetState::Flipping;
    SetText("slip-amount", Client::Feel::Money::ToDisplay(_stake));
    SetText("streak-value", std::to_string(n));
    // Idle alone writes its headline here; while flipping or settled, the one already set stays
    // through redraws such as a balance change.
    if (_state == HeadTailBetState::Idle) SetIdleHeadline();
    // Outside idle the count comes from the coins on the table, so the locked label describes the
    // run that was staked.
    const int32_t shown = _state == HeadTailBetState::Idle ? n : static_cast<int32_t>(_coins.size());
    SetText("locked-label", HeadTailRules::StreakWord(shown) + " \u00b7 STAKED");
    SetText("locked-value", _context.Amounts().Amount(_lockedStake));
    Enable("slip-action", !flipping);
    SetText("slip-action-label",
            _context.Demo->ActionLabel(_state == HeadTailBetState::Settled ? kFlipAgain : kFlip));
    SetText("slip-action-value", _context.Amounts().Amount(_stake));
    for (std::string_view name : {"slip-minus", "slip-plus", "slip-half", "slip-double", "slip-plus100",
                                  "slip-max", "preset-heads", "preset-tails", "preset-mix"})
        Enable(name, !flipping);
    // The length buttons also stop at the limits: with 1 call minus is off, and with 10 plus is
    // off.
    Enable("streak-minus", !flipping && n > HeadTailRules::kMinCalls);
    Enable("streak-plus", !flipping && n < HeadTailRules::kMaxCalls);
    for (const auto& coin : _coins)
        coin->SetEnabled(!flipping);
}

void HeadTailScreen::SetIdleHeadline()
{
    const int32_t n = static_cast<int32_t>(_calls.size());
    const std::string word = HeadTailRules::StreakWord(n);
    const std::string odds = HeadTailRules::OddsText(n);
    // Three calls with a published price read "3 CALLS", the join and "1 in 8" as the label, with
    // the price as the large figure. Without a price the label is "3 CALLS" and the odds take the
    // large place.
    if (const std::optional<std::string> price = HeadTailRules::PublishedPrice(_published, n))
        SetHeadline("", word + std::string(kOddsJoin) + odds, *price, "", "");
    else
        SetHeadline("", word, odds, "", "");
}

// Rewrites the headline as a whole, so nothing of the previous result stays behind. An empty mark,
// multiplier or pay hides its element, and an empty modifier leaves the neutral look.
void HeadTailScreen::SetHeadline(std::string_view mark, std::string_view label, std::string_view multiplier,
                                 std::string_view pay, std::string_view modifier)
{
    if (Element* headline = Find("headline")) {
        // The old modifiers come off first, so won, lost and pending do not stack.
        for (std::string_view cls : {kHeadlineWon, kHeadlineLost, kHeadlinePending})
            headline->RemoveClass(cls);
        if (!modifier.empty()) headline->AddClass(modifier);
    }
    if (Element* markLabel = Find("headline-mark")) {
        Client::Feel::GameIcons::Write(markLabel, mark);
        Toggle(markLabel, !mark.empty());
    }
    SetText("headline-label", label);
    SetText("headline-mult", multiplier);
    Toggle(Find("headline-mult"), !multiplier.empty());
    SetText("headline-pay", pay);
    Toggle(Find("headline-pay"), !pay.empty());
}

void HeadTailScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Label* status = FindLabel("status");
    if (status == nullptr) return;
    status->SetText(std::string(text));
    status->RemoveClass(kStatusLoss);
    status->RemoveClass(kStatusWin);
    if (!modifier.empty()) status->AddClass(modifier);
}

// Accepts null, so callers can pass the result of Find straight in.
void HeadTailScreen::Toggle(Element* element, bool shown)
{
    if (element != nullptr) element->EnableClass(kShown, shown);
}

// A missing root or label reads as empty text, the same as a label that is blank.
std::string HeadTailScreen::TextOf(std::string_view name) const
{
    const Label* label = _root ? _root->Q<Label>(name) : nullptr;
    return label != nullptr ? label->Text() : std::string();
}

// ---- around the game

void HeadTailScreen::FetchPublishedPrices()
{
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(_context.Api, kSlug,
                                 _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
                                     // Prices that arrive during a flip or a settled result wait
                                     // in the map and show up with the next idle headline.
                                     _published = prices;
                                     Render();
                                 }));
}

void HeadTailScreen::SeedHistory(const std::vector<HeadTailPast>& rows)
{
    Element* list = Find("ht-history-items");
    if (list == nullptr) return;
    // The seeded list replaces what was there. Rows keep the order given while PushHistory adds at
    // the front, so the newest row is expected first.
    list->Clear();
    for (std::size_t i = 0; i < rows.size() && i < HistoryCapacity; ++i)
        list->Add(NewHistoryChip(rows[i]));
    UpdateHistoryEmpty();
}

void HeadTailScreen::PushHistory(const HeadTailPast& row)
{
    Element* list = Find("ht-history-items");
    if (list == nullptr) return;
    auto chip = NewHistoryChip(row);
    // The class is on before the chip enters the list and a short timer takes it off, so the chip
    // starts from its entering style.
    chip->AddClass(kEntering);
    list->Insert(0, chip);
    std::weak_ptr<Element> weak = chip;
    Client::Framework::ScreenTimers::Later(list, _life.Watch(), 1, [weak] {
        if (auto live = weak.lock()) live->RemoveClass(kEntering);
    });
    // New chips go in at the front, so trimming from the back drops the oldest.
    while (list->ChildCount() > HistoryCapacity)
        list->Remove(*list->Children().back());
    UpdateHistoryEmpty();
}

// The mark is added before the label, and ProbeHistoryTop relies on that order when it reads the
// second child. Void is tested before the win flag for both the style and the mark.
std::shared_ptr<Element> HeadTailScreen::NewHistoryChip(const HeadTailPast& row) const
{
    auto chip = std::make_shared<Element>();
    chip->AddClass(kChip);
    chip->AddClass(row.Voided ? kChipVoid : row.Won ? kChipWon : kChipLost);
    chip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto mark = std::make_shared<Label>();
    mark->AddClass("ht-screen__chip-mark");
    mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    chip->Add(mark);
    // A voided bet is neither held nor broken: it shows no tick or cross.
    Client::Feel::GameIcons::Write(mark.get(), row.Voided ? "=" : row.Won ? "\u2713" : "\u2715");
    auto label = std::make_shared<Label>();
    label->AddClass("ht-screen__chip-label");
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    label->SetText(HeadTailRules::ChipLabel(row));
    chip->Add(label);
    return chip;
}

void HeadTailScreen::UpdateHistoryEmpty()
{
    Element* list = Find("ht-history-items");
    // A layout without the list counts as empty too, so the placeholder shows.
    const bool empty = list == nullptr || list->ChildCount() == 0;
    if (Element* label = Find("ht-history-empty"))
        label->Style().SetDisplay(empty ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
}

void HeadTailScreen::ShowSocialProof(const HeadTailWin& win)
{
    Label* social = FindLabel("social");
    if (social == nullptr) return;
    // A win without a name is treated like no win: the line is hidden, though its old text stays
    // in the label.
    if (!win.Present || win.DisplayName.empty()) {
        social->RemoveClass(kShown);
        return;
    }
    // The name as it came: a label renders it as plain text.
    social->SetText(win.DisplayName + " won " +
                    _context.Amounts().Feed(std::optional<std::string_view>(win.Payout), win.Currency) +
                    " here");
    social->AddClass(kShown);
}

void HeadTailScreen::OpenFairness()
{
    auto fairness = std::make_shared<Client::Fairness::FairnessContext>();
    // The panel is told just which game it is for, not a particular bet.
    fairness->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(_root.get(), fairness, _context.ForFairness());
}

// ---- inspection

void HeadTailScreen::ProbeSetCount(int32_t count)
{
    // Takes the same path as the length buttons, with its clamp, flipping guard and feedback.
    SetCount(count, false);
}

void HeadTailScreen::ProbeTapCoin(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(_coins.size())) return;
    // Raises the coin's own click event, so whatever is subscribed to the button runs as on a tap.
    _coins[static_cast<std::size_t>(index)]->Clicked.Raise();
}

// An unknown preset name does nothing.
void HeadTailScreen::ProbePreset(std::string_view name)
{
    if (name == "heads")
        FillSequence(HeadTailRules::kHeads);
    else if (name == "tails")
        FillSequence(HeadTailRules::kTails);
    else if (name == "mix")
        AlternateSequence();
}

void HeadTailScreen::ProbeLock()
{
    Lock();
}

void HeadTailScreen::ProbeSettle(const HeadTailResult& result)
{
    // A result is applied to a locked run, so the lock is taken here unless a flip is already
    // under way.
    if (_state != HeadTailBetState::Flipping) Lock();
    ApplyResult(result);
}

void HeadTailScreen::ProbeSocial(const HeadTailWin& win)
{
    ShowSocialProof(win);
}

std::string HeadTailScreen::ProbeCoinFace(int32_t index) const
{
    // "missing" means there is no such coin, which differs from "None", the name of a coin without
    // a face.
    if (index < 0 || index >= static_cast<int32_t>(_art.size())) return "missing";
    return std::string(HeadTailRules::FaceName(_art[static_cast<std::size_t>(index)]->Face()));
}

bool HeadTailScreen::ProbeCoinStruck(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(_art.size()) &&
           _art[static_cast<std::size_t>(index)]->IsStruck();
}

bool HeadTailScreen::ProbeCoinIsArt(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(_coins.size())) return false;
    // The coin button must hold a direct child of exactly this element type; another kind of child
    // does not count.
    return _coins[static_cast<std::size_t>(index)]->ChildOfExactType<HeadTailCoinElement>() != nullptr;
}

std::string HeadTailScreen::ProbeCoinState(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(_coins.size())) return "missing";
    const Button& coin = *_coins[static_cast<std::size_t>(index)];
    std::string words;
    // The words come out in this order whatever order the classes were added: a landed coin that
    // hit reads "landed hit", and one with none of them reads empty.
    const std::pair<std::string_view, std::string_view> classes[] = {{"is-spinning", "spinning"},
                                                                     {"is-landed", "landed"},
                                                                     {"is-hit", "hit"},
                                                                     {"is-miss", "miss"},
                                                                     {"is-after", "after"}};
    for (const auto& [cls, word] : classes) {
        if (!coin.HasClass(cls)) continue;
        if (!words.empty()) words += " ";
        words += word;
    }
    return words;
}

// Reads the class on the live headline, so it reports what is drawn rather than _state; without a
// root the answer is false.
bool HeadTailScreen::ProbeHeadlineWon() const
{
    const Element* headline = _root ? _root->Q<Element>("headline") : nullptr;
    return headline != nullptr && headline->HasClass(kHeadlineWon);
}

bool HeadTailScreen::ProbeHeadlineLost() const
{
    const Element* headline = _root ? _root->Q<Element>("headline") : nullptr;
    return headline != nullptr && headline->HasClass(kHeadlineLost);
}

bool HeadTailScreen::ProbeDockLocked() const
{
    const Element* dock = _root ? _root->Q<Element>("dock") : nullptr;
    return dock != nullptr && dock->HasClass(kLocked);
}

std::string HeadTailScreen::ProbeRibbon() const
{
    const Element* ribbon = _root ? _root->Q<Element>("ribbon") : nullptr;
    if (ribbon == nullptr || ribbon->ChildCount() == 0) return {};
    // The text is taken from the first child, and a child that is not a label gives an empty
    // string.
    const auto* label = dynamic_cast<const Label*>(ribbon->Children().front().get());
    return label != nullptr ? label->Text() : std::string();
}

int32_t HeadTailScreen::ProbeHistoryCount() const
{
    const Element* list = _root ? _root->Q<Element>("ht-history-items") : nullptr;
    return list != nullptr ? static_cast<int32_t>(list->ChildCount()) : 0;
}

std::string HeadTailScreen::ProbeHistoryTop() const
{
    const Element* list = _root ? _root->Q<Element>("ht-history-items") : nullptr;
    if (list == nullptr || list->ChildCount() == 0) return {};
    const Element& chip = *list->Children().front();
    if (chip.ChildCount() < 2) return {};
    // Index 1 is the label, after the mark; the child count was tested above, so the access stays
    // in range.
    const auto* label = dynamic_cast<const Label*>(chip.Children()[1].get());
    return label != nullptr ? label->Text() : std::string();
}

bool HeadTailScreen::ProbeSocialShown() const
{
    const Element* social = _root ? _root->Q<Element>("social") : nullptr;
    return social != nullptr && social->HasClass(kShown);
}

} // namespace Casino::Games::HeadTail
