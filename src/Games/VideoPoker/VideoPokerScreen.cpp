/*
 * Runs the video poker table as a state machine: Idle, Dealing, Holding, Drawing, Settled, then
 * Dealing again. OnEnable resets the fields and binds the layout; StartMachine follows once the
 * motion tokens are ready, and creates the client, wallet watch and table. The action button
 * reaches Deal or Draw by _state, and the replies return through _flow to ApplyDeal and ApplyDraw.
 * ApplyDraw shows the cards first and leaves Settle or SettleVoid to a timer. _life bounds the
 * timers and bound callbacks to one enable, and Render redraws the slip from the fields after each
 * change.
 */
#include "Games/VideoPoker/VideoPokerScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/VideoPoker/VideoPokerCabinetElement.h"
#include "Games/VideoPoker/VideoPokerLiveClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Casino::Games::VideoPoker {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Client::Framework::ErrorTexts;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;
using Client::Framework::ScreenTimers::WholeMs;

// Stands in as the minimum until AdoptBounds receives a positive one from the server.
const Decimal VideoPokerScreen::FallbackMinStake{5};
const Decimal VideoPokerScreen::DefaultStake{20};
const Decimal VideoPokerScreen::StakeStep{5};
const Decimal VideoPokerScreen::QuickAdd{20};
// A multiplier of 1 hands back just the stake. Settle celebrates only what lies above it.
const Decimal VideoPokerScreen::EvenMoney{1};

namespace {

constexpr std::string_view kLog = "[games] video_poker_jb: ";
constexpr std::string_view kDemoClass = "is-demo";
constexpr std::string_view kHoldingClass = "is-holding";
constexpr std::string_view kWonClass = "is-won";
constexpr std::string_view kLostClass = "is-lost";
constexpr std::string_view kPhaseLive = "vp-screen__phase--live";
constexpr std::string_view kPhaseWon = "vp-screen__phase--won";
constexpr std::string_view kPhaseLost = "vp-screen__phase--lost";
constexpr std::string_view kVerdictWon = "vp-screen__verdict--won";
constexpr std::string_view kVerdictLost = "vp-screen__verdict--lost";
constexpr std::string_view kVerdictVoid = "vp-screen__verdict--void";
constexpr std::string_view kNotEnough = "Not enough balance for this bet.";
constexpr std::string_view kBalanceUnknown = "Balance unavailable";
constexpr std::string_view kDealLabel = "DEAL";

// Built on first use and then shared: the flow receives it for its hooks, and Describe reads the
// same table, so a code has one wording everywhere.
const ErrorTexts& Texts()
{
    // Only these four show a server message in place of their own text.
    static const ErrorTexts texts(
        {
            {"insufficient_funds", std::string(kNotEnough), false},
            {"stake_out_of_range", "That stake is outside this game's limits."},
            {"invalid_selection", "That selection is not one this game takes."},
            {"validation_error", "That bet is not one we can take."},
            {"invalid_step", "This hand has already been drawn."},
            {"invalid_state", "This hand is no longer open.", false},
            {"not_found", "That hand is not one we can find.", false},
            {"bet_already_open", "A hand is still open here. Reopen the game to finish it.", false},
            {"demo_bet_already_open", "A hand is still open here. Reopen the game to finish it.", false},
            {"unauthorized", "Sign in to keep playing.", false},
            {"account_inactive", "This account is not active.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"game_unavailable", "This game is not available right now.", false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"timeout", "The server took too long to answer.", false},
        },
        false);
    return texts;
}

// Absent, empty and unreadable texts all give none, so callers can keep the value they have
// instead of taking a missing amount for zero.
std::optional<Decimal> Wire(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return std::nullopt;
    return Decimal::TryParse(*text);
}

} // namespace

// A maximum of 0 means that no upper bound is known: SetStake then skips the cap and RenderLimits
// shows nothing.
VideoPokerScreen::VideoPokerScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _minStake(FallbackMinStake), _maxStake(0), _stakeInFlight(0), _stakedTotal(0),
      _returnedTotal(0), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, Texts(), Texts(), [this] { EndDeadHand(); }));
    Client::Framework::OpenBetResume<VpView>::Hooks resume;
    resume.Check = [this](std::function<void(VpView)> done) {
        // Without a client the check is dropped and done is never called.
        if (_client) _client->CheckOpen(std::move(done));
    };
    // An earlier hand may be adopted only while the table is Idle, so one that the player has
    // begun in the meantime is not overwritten.
    resume.Free = [this] { return _state == VpState::Idle; };
    resume.Adopt = [this](const VpView& open) { ResumeHand(open); };
    _resume.SetHooks(std::move(resume));
}

VideoPokerScreen::~VideoPokerScreen() = default;

std::string VideoPokerScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

// ---- lifecycle

void VideoPokerScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "VideoPokerScreen", kLayoutPath);
    // Without a layout root nothing is bound or started, and the fields keep their earlier values.
    if (root == nullptr) return;
    // The lifetime is renewed before Bind, because Bind takes a watch on it and binds callbacks to
    // it; done afterwards, those would belong to the previous enable.
    _life.Renew();
    _state = VpState::Idle;
    _stake = DefaultStake;
    _minStake = FallbackMinStake;
    _maxStake = Decimal(0);
    _stakeInFlight = Decimal(0);
    _balance.reset();
    _betId.clear();
    _holds = {};
    _dealtCards.clear();
    _variant.clear();
    _run.clear();
    _handsSettled = 0;
    _stakedTotal = Decimal(0);
    _returnedTotal = Decimal(0);
    _settlePainted = false;
    _runEmpty.reset();
    Bind(*root);
    // The table waits for the motion tokens because its timings and the choice between animated
    // and instant play are read from them.
    _motion->ResolveWhenReady(_life.Bind([this] { StartMachine(); }));
}

void VideoPokerScreen::OnDisable()
{
    _context.Feel().StopLoop();
    // The lifetime ends before the wallet, flow and client are let go, so callbacks bound to it do
    // not run against a half-dismantled screen.
    _life.End();
    _wallet.reset();
    _flow.Cancel();
    DropClient();
    _subscriptions.clear();
    _slip.reset();
    // Lets the next enable run StartMachine in full again; its guard would otherwise return at
    // once.
    _started = false;
}

void VideoPokerScreen::Bind(Element& root)
{
    _root = root.Self();
    // Created ahead of the celebration ladder and the slip, since both are handed this same
    // object.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    _root->EnableClass(kDemoClass, _context.Demo->IsActive());

    // The slip only cuts to cents: the bounds the server gives and the balance cap are SetStake's.
    Client::Framework::StakeLadder ladder;
    ladder.Min = Decimal(1) / Decimal(100);
    ladder.Max = Decimal(0);
    ladder.Default = DefaultStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback, "slip-plus20");
    _slip->SetTickVolume(StakeTickVolume);
    // The same two states in which Render enables the stake buttons; SetStake refuses the other
    // three active ones itself.
    _slip->CanChange = [this] { return _state == VpState::Idle || _state == VpState::Settled; };
    _subscriptions.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _subscriptions.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));

    if (auto* glass = _root->Q<Button>("glass"))
        _subscriptions.push_back(glass->Clicked.Subscribe([this] { OpenSheet(true); }));
    if (auto* close = _root->Q<Button>("sheet-close"))
        _subscriptions.push_back(close->Clicked.Subscribe([this] { OpenSheet(false); }));
    Client::Feel::GameIcons::Write(FindLabel("sheet-close-glyph"), "\u2715");
    // The sheet's handler is a plain lambda, so it checks this watch itself. An element can
    // outlive one enable, and a click after OnDisable must not reach the screen.
    const Platform::LifetimeWatch alive = _life.Watch();
    if (Element* sheet = Find("sheet")) {
        // Only the backdrop closes it: a tap on the sheet's content lands on a child.
        sheet->RegisterCallback<Platform::Ui::ClickEvent>(
            [this, alive, sheet](Platform::Ui::ClickEvent& event) {
                if (!alive.Ended() && event.Target() == sheet) OpenSheet(false);
            });
    }
    // Either host can change size on its own, so both trigger a new fit of the deck.
    for (std::string_view name : {"hand", "deck"}) {
        if (Element* host = Find(name)) {
            host->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
                _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { SizeDeck(); }));
        }
    }
}

void VideoPokerScreen::StartMachine()
{
    // A repeated call would create a second wallet watch and build the table twice, so only the
    // first one of an enable goes through.
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<VideoPokerLiveClient>(_context.Api, _context.Demo);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    _wallet->Start();
    _client->StakeBounds(
        _life.Bind([this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    // The cabinet sits inside the stage if the layout has one and else directly in the root.
    if (Element* stage = _root->Q<Element>({}, "vp-screen__stage"))
        (void)VideoPokerCabinetElement::In(stage);
    else
        (void)VideoPokerCabinetElement::In(_root.get());
    BuildDeck();
    BuildGlass();
    BuildPile();
    BuildRanking();
    DressControls();
    RenderRun();
    RefreshSocial();
    ShowSampleHand();
    RenderLimits();
    Render();
    // Asked last, when the table has been built, because ResumeHand clears the sample hand and
    // deals onto the cards.
    _resume.Ask();
}

// ---- stake

void VideoPokerScreen::SetStake(const Decimal& value)
{
    // The stake is fixed from the tap on Deal until the hand ends. ApplyDeal has to assign _stake
    // directly for a resumed hand because this guard would refuse it.
    if (_state == VpState::Dealing || _state == VpState::Holding || _state == VpState::Drawing) return;
    Decimal stake = std::max(value, _minStake);
    if (_maxStake > Decimal(0) && stake > _maxStake) stake = _maxStake;
    // A balance below the minimum does not cap the stake: the server refuses what it cannot take.
    if (_balance && *_balance >= _minStake && stake > *_balance) stake = *_balance;
    // The minimum is applied again after both caps, so it wins if the maximum is lower. With
    // minimum 5, maximum 100 and balance 37.505, a wish of 60 becomes 37.505 here and 37.50 below.
    stake = std::max(stake, _minStake);
    // Cut to cents rather than rounded, as rounding up could lift the stake above the balance that
    // has just capped it.
    _stake = (stake * Decimal(100)).Truncate() / Decimal(100);
    if (_slip) _slip->SetStake(_stake);
    Render();
}

void VideoPokerScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    // Zero stands for a bound the server did not give, so only a positive value replaces the
    // current one, and each bound is taken on its own.
    if (const auto value = Wire(min); value && *value > Decimal(0)) _minStake = *value;
    if (const auto value = Wire(max); value && *value > Decimal(0)) _maxStake = *value;
    RenderLimits();
    // Runs the current stake through the new bounds: 20 becomes 50 under a minimum of 50. During a
    // hand SetStake returns early, and the bounds apply from the next stake change.
    SetStake(_stake);
}

void VideoPokerScreen::RenderLimits()
{
    SetText("slip-limits", _maxStake > Decimal(0) ? _context.Amounts().Amount(_minStake) + "  \u2014  " +
                                                        _context.Amounts().Amount(_maxStake)
                                                  : std::string());
}

void VideoPokerScreen::Render()
{
    const bool holding = _state == VpState::Holding;
    const bool busy = _state == VpState::Dealing || _state == VpState::Drawing;
    // During a hand the glass shows the stake that was really placed. Settling resets
    // _stakeInFlight to 0, so the glass then goes back to the stake chosen on the slip.
    const Decimal shown = (_state == VpState::Idle || _stakeInFlight <= Decimal(0)) ? _stake : _stakeInFlight;
    SetText("glass-stake", "STAKE " + _context.Amounts().Amount(shown));
    if (_slip) {
        _slip->SetStake(_stake);
        _slip->SetBalance(_balance);
        // While holding, the button sums up the holds and shows no amount, since the draw costs
        // nothing more; otherwise it offers the deal at the current stake.
        _slip->SetAction(holding ? HoldSummary(HeldCount()) : _context.Demo->ActionLabel(kDealLabel),
                         holding ? std::string() : _context.Amounts().Amount(_stake));
        if (Element* slip = _slip->Root()) slip->EnableClass(kHoldingClass, holding);
    }
    Enable("slip-action", !busy && !_flow.Busy());
    const bool canStake = _state == VpState::Idle || _state == VpState::Settled;
    for (std::string_view name :
         {"slip-minus", "slip-plus", "slip-half", "slip-double", "slip-plus20", "slip-max"})
        Enable(name, canStake);
    SetText("slip-hint", _balance ? _context.Amounts().BalanceLine(*_balance) : std::string(kBalanceUnknown));
}

// ---- the hand

void VideoPokerScreen::OnAction()
{
    // One button serves both steps. In Dealing and Drawing neither branch matches, so a tap while
    // a reply is due does nothing.
    if (!_client) return;
    if (_state == VpState::Idle || _state == VpState::Settled)
        Deal();
    else if (_state == VpState::Holding)
        Draw();
}

void VideoPokerScreen::Deal()
{
    // Both checks come before any field or card changes, so a refused tap leaves the table as it
    // was.
    if (!_flow.MayBet()) return;
    // Only a balance the server has told us about can refuse a stake here.
    if (!_flow.Covers(_stake, _balance, kNotEnough, kNotEnough)) return;
    _state = VpState::Dealing;
    _settlePainted = false;
    // A copy is kept because the totals and the void refund need the stake of this hand, whatever
    // the slip says by then.
    _stakeInFlight = _stake;
    _flow.Begin();
    _context.Feel().Play(GameSound::ChipPlace, ChipVolume);
    ClearSampleHand();
    ClearSettledPaint();
    ClearGlassMark();
    _holds = {};
    _dealtCards.clear();
    SetPhase("DEALING", {});
    // The slots are blanked until the reply arrives, so no card of the previous hand can be taken
    // for one of the new.
    for (auto& card : _cards)
        card->Set(Table::Card::Unknown, true);
    for (auto& card : _pileCards)
        card->DealFaceDown();
    RenderHolds();
    RenderShelves();
    _client->Deal(Money::ToWire(_stake),
                  _flow.Join(_root.get(), RevealMs(), [this](VpView view) { ApplyDeal(view); }));
    RenderVerdictRow();
    Render();
}

// Serves a fresh deal and, through ResumeHand, a hand found open. The two differ by view.Resumed,
// which skips the animation and moves the slip's stake to that of the hand.
void VideoPokerScreen::ApplyDeal(const VpView& view)
{
    if (_flow.Refused(view, Request::Deal)) {
        // A refused deal leaves no hand to play, so the table returns to Idle and the stake can be
        // changed again.
        _state = VpState::Idle;
        _stakeInFlight = Decimal(0);
        SetPhase("READY", {});
        RenderHolds();
        RenderVerdictRow();
        Render();
        return;
    }
    _betId = view.BetId;
    _state = VpState::Holding;
    _flow.Release();
    _flow.SetBusy(false);
    if (const auto stake = Wire(view.Stake)) {
        _stakeInFlight = *stake;
        // Only a resumed hand moves the slip's own stake; for a fresh deal the server's figure
        // replaces just the stake in flight.
        if (view.Resumed && *stake > Decimal(0)) _stake = *stake;
    }
    _holds = view.Holds;
    if (view.Variant && !view.Variant->empty()) _variant = *view.Variant;
    _dealtCards = Table::Card::ParseAll(std::span<const std::optional<std::string>>(view.Dealt));
    const bool instant = Instant();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // The loop runs over the slots, not the cards sent, so a short reply leaves the remaining
        // slots Unknown.
        const Table::Card card = i < _dealtCards.size() ? _dealtCards[i] : Table::Card::Unknown;
        auto element = _cards[i];
        // Slots start one FastMs apart. With FastMs 100 and NormalMs 200, slot 0 is set at once,
        // while slot 3 starts to slide at 300 and shows its card at 500.
        const int64_t delay = FastMs() * static_cast<int64_t>(i);
        if (instant && !view.Resumed) {
            element->Set(card, false);
            continue;
        }
        if (view.Resumed || delay <= 0) {
            element->Set(card, false);
            continue;
        }
        element->Set(Table::Card::Unknown, true);
        DealFrom(element.get(), delay);
        SlideAt(delay, CardSlideVolume);
        // The timer holds the card weakly, so a pending turn neither keeps a removed element alive
        // nor touches it.
        std::weak_ptr<Table::PlayingCardElement> weak = element;
        After(NormalMs() + delay, [weak, card, feel = _context.Feedback] {
            if (auto e = weak.lock()) e->Set(card, false);
            if (feel) feel->Play(GameSound::CardSnap, CardSnapVolume);
        });
    }
    // One snap stands for all five when motion is off. A resumed hand stays silent, as nothing is
    // being dealt.
    if (instant && !view.Resumed) _context.Feel().Play(GameSound::CardSnap, CardSnapVolume);
    SetPhase(view.Resumed ? "HAND STILL OPEN" : "HOLD, THEN DRAW", kPhaseLive);
    const bool plain =
        !view.DealtCategory || view.DealtCategory->empty() || *view.DealtCategory == VpHands::kNothing;
    SetText("deck-note",
            plain
                ? "Tap a card to hold it. The five replacements were sealed at the shuffle, before the deal "
                  "and before this hold."
                : "The deal is already " + std::string(VpHands::LabelOf(view.DealtCategory)) +
                      ". Only the hand AFTER the draw is paid \u2014 breaking it is your risk.");
    if (const auto balance = Wire(view.Balance)) LearnBalance(*balance);
    RenderHolds();
    RenderShelves();
    RenderVerdictRow();
    Render();
}

void VideoPokerScreen::Draw()
{
    if (_betId.empty()) return;
    // Set before the client is called, since ApplyDraw uses Drawing to tell whether the hand is
    // still waiting for its draw.
    _state = VpState::Drawing;
    _flow.Begin();
    _context.Feel().Play(GameSound::Button, DrawTapVolume);
    // This loop runs until something stops it: a failed reply in ApplyDraw, either settlement, or
    // OnDisable.
    _context.Feel().StartLoop(GameSound::Rising, DrawLoopPitch, DrawLoopVolume);
    SetPhase("DRAWING", {});
    _client->Draw(_betId, std::vector<bool>(_holds.begin(), _holds.end()),
                  _flow.Join(_root.get(), RevealMs(), [this](VpView view) { ApplyDraw(view); }));
    Render();
}

void VideoPokerScreen::ApplyDraw(const VpView& view)
{
    if (view.Failed()) _context.Feel().StopLoop();
    if (_flow.Refused(view, Request::Step)) {
        // A hand the server has ended was ended here too (EndDeadHand); any other refusal keeps it.
        if (_state != VpState::Drawing) return;
        // The hand id and the holds are untouched by the refusal, so the player can change the
        // holds and draw again.
        _state = VpState::Holding;
        SetPhase("HOLD, THEN DRAW", kPhaseLive);
        Render();
        return;
    }
    _flow.Release();
    _flow.SetBusy(false);
    _state = VpState::Settled;
    const bool instant = Instant();
    // Without final cards the dealt ones are shown again, and with neither every slot turns
    // Unknown.
    const std::vector<Table::Card> cards =
        view.Final           ? Table::Card::ParseAll(std::span<const std::optional<std::string>>(*view.Final))
        : view.Dealt.empty() ? std::vector<Table::Card>{}
                             : Table::Card::ParseAll(std::span<const std::optional<std::string>>(view.Dealt));
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const Table::Card card = i < cards.size() ? cards[i] : Table::Card::Unknown;
        auto element = _cards[i];
        // Counted from i + 1, unlike the deal, so the first slot waits one step too. With FastMs
        // 100 and NormalMs 200, slot 4 slides at 500 and turns at 700.
        const int64_t delay = FastMs() * static_cast<int64_t>(i + 1);
        // A held card is set in place without sliding, so only the replaced slots move. The holds
        // are the ones this screen sent.
        if (_holds[i] || instant || delay <= 0) {
            element->Set(card, false);
            continue;
        }
        element->Set(Table::Card::Unknown, true);
        DealFrom(element.get(), delay);
        SlideAt(delay, CardSlideVolume);
        std::weak_ptr<Table::PlayingCardElement> weak = element;
        After(NormalMs() + delay, [weak, card, feel = _context.Feedback] {
            if (auto e = weak.lock()) e->Set(card, false);
            if (feel) feel->Play(GameSound::CardSnap, CardSnapVolume);
        });
    }
    const std::vector<Table::Card> pile =
        view.DrawPile ? Table::Card::ParseAll(std::span<const std::optional<std::string>>(*view.DrawPile))
                      : std::vector<Table::Card>{};
    for (std::size_t i = 0; i < _pileCards.size(); ++i) {
        const Table::Card card = i < pile.size() ? pile[i] : Table::Card::Unknown;
        if (instant) {
            _pileCards[i]->Set(card, false);
            continue;
        }
        std::weak_ptr<Table::PlayingCardElement> weak = _pileCards[i];
        After(FastMs() * static_cast<int64_t>(i + 1), [weak, card, feel = _context.Feedback] {
            if (auto e = weak.lock()) e->Set(card, false);
            if (feel) feel->Play(GameSound::CardSnap, PileSnapVolume);
        });
    }
    if (instant) _context.Feel().Play(GameSound::CardSnap, CardSnapVolume);
    SetText("pile-note", "The five above were fixed when the deck was shuffled, before the deal. They are "
                         "shown whole so the order can be checked.");
    RenderHolds();
    RenderShelves();
    Render();
    // Waits one FastMs beyond the last card: 200 + 6 * 100 = 800, where slot 4 turns at 700. The
    // view is captured by value because the reply is gone by then. Changing the stagger above
    // means changing this sum as well.
    After(instant ? 1 : NormalMs() + 6 * FastMs(), [this, view] {
        if (view.Void)
            SettleVoid(view);
        else
            Settle(view);
    });
}

void VideoPokerScreen::Settle(const VpView& view)
{
    const Decimal multiplier =
        Money::Parse(view.Multiplier ? std::optional<std::string_view>(*view.Multiplier) : std::nullopt);
    const Decimal payout =
        Money::Parse(view.Payout ? std::optional<std::string_view>(*view.Payout) : std::nullopt);
    _context.Feel().StopLoop();
    // The pay table cell is found by the payout key, with the hand's category as the fallback when
    // the reply has no key.
    MarkGlassCell(view.PayoutKey ? view.PayoutKey : view.Category);
    if (multiplier > Decimal(0)) RecordCellMultiplier(view.PayoutKey, multiplier);
    const HeatTier tier = MultiplierHeat::TierOf(multiplier);
    SetText("verdict-name", VpHands::LabelOf(view.Category));
    SetText("payout", _context.Amounts().Amount(payout));
    Element* verdict = Find("verdict");
    if (verdict != nullptr) {
        verdict->RemoveClass(kVerdictWon);
        verdict->RemoveClass(kVerdictLost);
        verdict->RemoveClass(kVerdictVoid);
    }
    Element* deck = Find("deck");
    // There are three outcomes. A multiplier above 1 is a win with sound, vibration and
    // celebration; above 0 up to 1 is shown as the stake back, without them; 0 is a loss.
    if (multiplier > Decimal(0)) {
        SetText("mult-value", Money::ToMultiplier(multiplier));
        ShowMultiplier(true);
        if (verdict != nullptr) verdict->AddClass(kVerdictWon);
        if (multiplier > EvenMoney) {
            SetPhase("HAND PAYS", kPhaseWon);
            ApplyTier(tier);
            if (deck != nullptr) deck->AddClass(kWonClass);
            PlayWinLayer(tier);
            if (_ladder) _ladder->Fire(tier, Find("mult"));
            _context.Feel().VibrateWin(tier);
            // Reported only for a multiplier above 1, so a returned stake does not count as a win
            // there.
            _context.Demo->NoteWin(multiplier, payout);
        } else {
            ApplyTier(HeatTier::Low);
            SetPhase("STAKE BACK", {});
            _context.Feel().Play(GameSound::CoinShimmer, PushVolume);
        }
    } else {
        ShowMultiplier(false);
        ApplyTier(HeatTier::Low);
        if (verdict != nullptr) verdict->AddClass(kVerdictLost);
        // Replaces the zero amount written above, which is shown only for hands that return
        // something.
        SetText("payout", "NO RETURN");
        SetPhase("BELOW A PAIR OF JACKS", kPhaseLost);
        _context.Feel().Play(GameSound::BustThump, LossVolume);
        if (deck != nullptr) deck->AddClass(kLostClass);
        FlashLossWash();
    }
    RenderPaidCell(multiplier, payout);
    SetText("deck-note",
            "The draw pile is turned over whole in the rules \u2014 tap the glass to check its order.");
    if (const auto balance = Wire(view.Balance)) LearnBalance(*balance);
    // Must come before the next line, because the record takes its wager from _stakeInFlight.
    RecordHand(view.Category, multiplier, payout, _stakeInFlight, false);
    _stakeInFlight = Decimal(0);
    RefreshSocial();
    // With the id gone, Draw returns early, so a finished hand cannot be drawn again.
    _betId.clear();
    _settlePainted = true;
    RenderHolds();
    RenderShelves();
    Render();
}

// A voided hand gave its stake back: it is neither a loss nor a paying hand, and the run keeps
// it out of its totals.
void VideoPokerScreen::SettleVoid(const VpView& view)
{
    _context.Feel().StopLoop();
    const auto returned = Wire(view.Payout);
    // A void reply without a readable payout shows the stake in flight as returned. An explicit
    // payout is used even if it is zero, which is why Wire is used to tell the two apart.
    const Decimal back = returned ? *returned : _stakeInFlight;
    ClearSettledPaint();
    RenderPaidCell();
    if (Element* verdict = Find("verdict")) verdict->AddClass(kVerdictVoid);
    SetText("verdict-name", "HAND VOID");
    SetText("payout", _context.Amounts().Amount(back) + " BACK");
    SetPhase("HAND VOID \u2014 STAKE RETURNED", {});
    _context.Feel().Play(GameSound::CoinShimmer, PushVolume);
    SetText("deck-note", "This hand was voided and its stake returned. Deal again when you are ready.");
    if (const auto balance = Wire(view.Balance)) LearnBalance(*balance);
    // Recorded with multiplier 0 and the void flag set; the flag is what separates this entry from
    // a lost hand.
    RecordHand(view.Category, Decimal(0), back, _stakeInFlight, true);
    _stakeInFlight = Decimal(0);
    _betId.clear();
    _settlePainted = true;
    RenderHolds();
    RenderShelves();
    Render();
}

// A draw refused because the hand has already ended on the server (settled, voided, gone):
// holding on would only refuse every draw again, so the hand ends here and the wallet is read.
// The flow has shown the refusal's text.
void VideoPokerScreen::EndDeadHand()
{
    // Leaving Drawing is also the signal to ApplyDraw, which returns without putting the hand back
    // to Holding.
    _state = VpState::Idle;
    _stakeInFlight = Decimal(0);
    _betId.clear();
    _holds = {};
    SetPhase("READY", {});
    // The refusal brought no balance with it, so the figure is asked for anew: from the demo view
    // in demo play, else from the wallet watch.
    if (_context.OnDemo())
        _context.Demo->Refresh();
    else if (_wallet)
        _wallet->Ask();
    RenderHolds();
    RenderShelves();
    RenderVerdictRow();
    Render();
}

void VideoPokerScreen::ResumeHand(const VpView& view)
{
    // A hand without an id could be shown but never drawn, because Draw returns on an empty id.
    if (view.BetId.empty()) return;
    ClearSampleHand();
    ClearSettledPaint();
    ClearGlassMark();
    _holds = {};
    for (auto& card : _pileCards)
        card->DealFaceDown();
    // From here the resumed hand takes the same path as a fresh deal and ends in Holding, with the
    // holds the server reports.
    ApplyDeal(view);
}

// ---- the slip's states

void VideoPokerScreen::SetPhase(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    Element* badge = Find("phase");
    if (badge == nullptr) return;
    // All three modifiers come off first, so the badge carries at most one. An empty modifier
    // leaves it plain.
    for (std::string_view cls : {kPhaseLive, kPhaseWon, kPhaseLost})
        badge->RemoveClass(cls);
    if (!modifier.empty()) badge->AddClass(modifier);
}

void VideoPokerScreen::SetBalance(std::optional<Decimal> value)
{
    // None means the balance is unknown, not zero: the pill shows a placeholder, and SetStake does
    // not cap the stake.
    _balance = value;
    SetText("balance-amount",
            value ? _context.Amounts().BalanceFigure(*value) : std::string(Money::kNoFigure));
    if (Element* pill = Find("balance-pill")) pill->EnableClass("is-unknown", !value.has_value());
    Render();
}

// A reply's balance ends the watch's asking.
void VideoPokerScreen::LearnBalance(const Decimal& balance)
{
    // With a wallet watch the figure goes through it, so that its own asking and the reply do not
    // compete; without one it is set directly.
    if (_wallet)
        _wallet->Learn(balance);
    else
        SetBalance(balance);
}

void VideoPokerScreen::ShowBusy(bool busy)
{
    if (_slip) _slip->SetBusy(busy);
    // The action button depends on _flow.Busy() as well as on the state, so a change of the flag
    // needs a new render.
    Render();
}

void VideoPokerScreen::ShowError(const std::string& message)
{
    if (_slip) _slip->ShowError(message);
    _context.Feel().Play(GameSound::Error, ErrorVolume);
    _context.Feel().VibrateError();
}

void VideoPokerScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

// ---- timing

bool VideoPokerScreen::Instant() const
{
    // A normal duration of zero counts as motion switched off, and so does having no tokens yet.
    return !_motion || _motion->NormalMs() <= 0;
}

int64_t VideoPokerScreen::FastMs() const
{
    // Without motion tokens the durations fall back to 1 ms, so sums and multiples of them stay
    // positive.
    return _motion ? WholeMs(_motion->FastMs()) : 1;
}

int64_t VideoPokerScreen::NormalMs() const
{
    return _motion ? WholeMs(_motion->NormalMs()) : 1;
}

int64_t VideoPokerScreen::SlowMs() const
{
    return _motion ? WholeMs(_motion->SlowMs()) : 1;
}

int64_t VideoPokerScreen::RevealMs() const
{
    return _motion ? WholeMs(_motion->RevealMs()) : 1;
}

void VideoPokerScreen::After(int64_t ms, std::function<void()> fn)
{
    // The watch ties the timer to the current enable, so a turn or settlement planned before
    // OnDisable does not reach the table after it.
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::VideoPoker
