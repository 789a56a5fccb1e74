/*
 * Runs the table from enable to disable and takes each hand through one chain. OnEnable binds the
 * layout, and StartTable builds the table once the motion tokens are ready. A press then runs
 * Deal, which sends the bet; the joined reply reaches Apply, which either resets the table after a
 * refusal or turns the cards and leaves the rest to Settle on a timer. The busy flag of _flow ties
 * these steps together: it locks the slip during a hand, and Settle clears it. Timers are tied to
 * _life, which OnDisable ends before it takes anything down.
 */
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Shared/ControlFace.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Shared/PattiGlossElement.h"
#include "GameArt/Table/Card.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Jackpot3Patti/J3PHands.h"
#include "Games/Jackpot3Patti/Jackpot3PattiLiveClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Jackpot3Patti {

using Client::Feel::GameSound;
using Client::Framework::ErrorTexts;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Table::Card;
using Table::FeltFocus;
using Money = Client::Feel::Money;
using Client::Framework::ScreenTimers::WholeMs;

const Decimal Jackpot3PattiScreen::MinStake{10};
const Decimal Jackpot3PattiScreen::DefaultStake{100};
const Decimal Jackpot3PattiScreen::StakeStep{10};
const Decimal Jackpot3PattiScreen::QuickAdd{100};
const Decimal Jackpot3PattiScreen::EvenMoney{1};

namespace {

constexpr std::string_view kLog = "[games] jackpot_3patti: ";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kArmedClass = "is-armed";
constexpr std::string_view kStruckClass = "is-struck";
constexpr std::string_view kHighlitClass = "is-highlit";
constexpr std::string_view kShoeAnchor = "table-shoe--tr";
constexpr std::string_view kShoeSmall = "table-shoe--sm";
constexpr std::string_view kPlaqueRamp = "j3p-grad--plaque";
constexpr std::string_view kStatusWin = "j3p-screen__status--win";
constexpr std::string_view kStatusLoss = "j3p-screen__status--loss";
constexpr std::string_view kVerdictWon = "j3p-screen__verdict--won";
constexpr std::string_view kVerdictLost = "j3p-screen__verdict--lost";
constexpr std::string_view kDealLabel = "DEAL";
// Serves both as a key in Texts and as the code ResetAfterRefusal looks for, so the two cannot
// drift apart.
constexpr std::string_view kDemoOut = "demo_credits_exhausted";
constexpr std::string_view kVoidLine = "HAND VOID \u2014 STAKE RETURNED";

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

// Built on the first call and kept for the rest of the program, so the flow's hooks and Describe
// read the same table. The insufficient_funds entry repeats the line Deal uses for its own balance
// check: the player reads the same words whether the screen or the server refuses the stake.
const ErrorTexts& Texts()
{
    static const ErrorTexts texts{
        {
            {"stake_out_of_range", "That stake is outside this game's limits."},
            {"unauthorized", "Sign in to keep playing.", false},
            {"insufficient_funds", std::string(Jackpot3PattiScreen::kOverBalance), false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"account_inactive", "This account is not active.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"validation_error", "That bet is not one we can take."},
            {"timeout", "The server took too long to answer.", false},
            {"game_unavailable", "This game is not available right now.", false},
            {"invalid_selection", "That selection is not one this game takes."},
            {"demo_session_expired", std::string(ErrorTexts::kFallback)},
            {"self_excluded", std::string(ErrorTexts::kFallback)},
            {"demo_topup_refused", std::string(ErrorTexts::kFallback)},
            {std::string(kDemoOut), std::string(ErrorTexts::kFallback)},
        },
        false};
    return texts;
}

} // namespace

// _flow is initialised in the class from _context and _life, so both must stay declared before it
// there.
Jackpot3PattiScreen::Jackpot3PattiScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _context(std::move(context))
{
    // One table of texts: a hand is bought in one request, with no step after it.
    _flow.SetHooks(Flow::HooksOf(*this, Texts(), Texts(), nullptr));
}

// Defaulted here and not in the header, because the unique_ptr members point to types the header
// only forward-declares, and destroying them needs the full types.
Jackpot3PattiScreen::~Jackpot3PattiScreen() = default;

std::string Jackpot3PattiScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

std::string Jackpot3PattiScreen::FairnessLine(const J3PResult& result)
{
    static constexpr std::size_t kHashShown = 12;
    if (!result.SeedHash || result.SeedHash->empty()) return {};
    // A hash "0123456789abcdef" with nonce "7" reads "0123456789ab · nonce 7"; a hash shorter than
    // the cut is shown whole.
    std::string line = result.SeedHash->substr(0, kHashShown) + " \u00b7 nonce ";
    if (result.Nonce) line += *result.Nonce;
    return line;
}

void Jackpot3PattiScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Label* status = FindLabel("status");
    if (status == nullptr) return;
    status->SetText(std::string(text));
    // Both colours come off first, so a neutral line after a win or a loss does not keep the old
    // one.
    status->RemoveClass(kStatusLoss);
    status->RemoveClass(kStatusWin);
    if (!modifier.empty()) status->AddClass(modifier);
}

// ---- lifecycle

void Jackpot3PattiScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "Jackpot3PattiScreen", kLayoutPath);
    if (root == nullptr) return;
    // OnDisable ended the previous lifetime, so a screen enabled again needs a fresh one before
    // anything is bound to it.
    _life.Renew();
    Bind(*root);
    SetReducedMotion(false);
    // The callback is bound to _life, so a screen disabled while the tokens are still pending does
    // not start its table.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void Jackpot3PattiScreen::OnDisable()
{
    // Ended first, so that no timer can land on the members taken down below. The subscriptions in
    // _clicks go before the slip they listen to.
    _life.End();
    _wallet.reset();
    _flow.Cancel();
    DropClient();
    _clicks.clear();
    _slip.reset();
    // Lets StartTable run again at the next enable. _stake is left as it is, and Bind hands it to
    // the new slip.
    _started = false;
}

void Jackpot3PattiScreen::Bind(Element& root)
{
    _root = root.Self();
    // The felt is optional in the layout, which is why later code tests _feltArt and _gild before
    // using them.
    if (Element* felt = Find("felt")) {
        _feltArt = Table::FeltArtElement::In(felt);
        _shoe = Table::TableShoeElement::In(felt, kShoeAnchor);
        if (_shoe) _shoe->AddClass(kShoeSmall);
        _gild = Shared::GildedRailElement::In(felt);
    }
    _metrics = std::make_unique<Table::StyleMetrics>(_root.get());
    // Must come before the ladder and the slip, which both take a share of these tokens.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);

    Client::Framework::StakeLadder ladder;
    ladder.Min = MinStake;
    ladder.Default = DefaultStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    // A stake change here only pulses.
    _slip->SetTickVolume(std::nullopt);
    _slip->SetStake(_stake);
    // Keeps the stake fixed while a hand is in flight, so the amount on the slip stays the amount
    // that was sent.
    _slip->CanChange = [this] { return !_flow.Busy(); };
    // Subscribing comes last, so restoring the stake above cannot reach SetStakeTo while the
    // screen is still being bound.
    Wire();
}

void Jackpot3PattiScreen::Wire()
{
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStakeTo(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { Deal(); }));
    // Repeat is a plain Deal: it buys at the stake now on the slip, which may differ from that of
    // the last hand.
    if (Button* repeat = FindButton("slip-repeat"))
        _clicks.push_back(repeat->Clicked.Subscribe([this] { Deal(); }));
    if (Button* toggle = FindButton("context-toggle"))
        _clicks.push_back(toggle->Clicked.Subscribe([this] {
            Element* context = Find("context");
            if (context == nullptr) return;
            // The panel decides the new state and the button copies it, so the two cannot end up
            // in opposite positions.
            const bool open = context->ToggleClass(kOpenClass);
            if (Element* self = Find("context-toggle")) self->EnableClass(kOpenClass, open);
            _context.Feel().LightPulse();
            _context.Feel().Play(GameSound::BetTick, ToggleVolume);
        }));
}

void Jackpot3PattiScreen::StartTable()
{
    // One run per enable; a second would build the table and start a balance watch again.
    if (_started) return;
    _started = true;
    // A client that is already set is kept, and the live one is only the default.
    if (!_client) _client = std::make_shared<Jackpot3PattiLiveClient>(_context.Api);
    _wallet = WatchBalance(_context, _life,
                           [this](const std::optional<Decimal>& balance) { ApplyBalance(balance); });
    _wallet->Start();
    BuildHand();
    BuildAces();
    BuildBoard();
    static constexpr std::array<std::string_view, 1> kCallToAction{"slip-action"};
    static constexpr std::array<std::string_view, 7> kPlain{
        "slip-repeat", "slip-minus", "slip-plus", "slip-half", "slip-double", "slip-plus100", "slip-max"};
    Shared::PattiGlossElement::All(_root.get(), true, kCallToAction);
    Shared::PattiGlossElement::All(_root.get(), false, kPlain);
    (void)Shared::ControlFace::Ramp(Find("jackpot"), kPlaqueRamp);
    PaintIdleHand();
    RequestSocial();
    PushHistory();
    RenderSlip();
}

// ---- the slip

// The slip has already put the value on the ladder (floor, cut to cents); a known balance of at
// least the floor caps it, and nothing else does.
void Jackpot3PattiScreen::SetStakeTo(const Decimal& value)
{
    Decimal stake = value;
    // With a balance of 60, a stake of 100 becomes 60. With a balance of 5, below the floor of 10,
    // the stake stays at 100 and the balance check in Deal refuses it.
    if (_balance && *_balance >= MinStake && stake > *_balance) stake = _slip->Ladder().Normalise(*_balance);
    _stake = stake;
    // The slip still holds the value from before the cap, so the result is written back to it.
    _slip->SetStake(stake);
    RenderSlip();
}

void Jackpot3PattiScreen::RenderSlip()
{
    // The slip exists only between Bind and OnDisable; without it there is nothing to draw.
    if (!_slip) return;
    _slip->SetStake(_stake);
    _slip->SetBalance(_balance);
    // There are three cases: an unknown balance reads as unavailable, a known one that may be
    // shown gets its line, and a known one that may not be shown leaves the hint untouched.
    if (!_balance)
        SetText("slip-hint", kBalanceUnknown);
    else if (_context.ShowsBalance())
        SetText("slip-hint", _context.Amounts().BalanceLine(*_balance));
    _slip->SetAction(_context.Demo->ActionLabel(kDealLabel), _context.Amounts().Amount(_stake));
    const bool dealing = _flow.Busy();
    Enable("slip-action", !dealing);
    Enable("slip-minus", !dealing);
    Enable("slip-plus", !dealing);
    if (Element* repeat = Find("slip-repeat")) {
        // State() answers Dealing while the flow is busy, so a redraw during the next hand hides
        // this button even though _state still holds Settled.
        repeat->EnableClass(kShownClass, State() == J3PBetState::Settled);
        repeat->SetEnabled(!dealing);
    }
}

// ---- the deal

void Jackpot3PattiScreen::Deal()
{
    // 1. One hand at a time, a client, and a session (or demo play).
    if (!_client || !_flow.MayBet()) return;
    // 2. Only a known balance refuses a stake; an unknown one leaves it to the server.
    if (!_flow.Covers(_stake, _balance, kOverBalance, kOverBalance)) return;
    // 3-4.
    _flow.Begin();
    ClearIdleHand();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    if (_feltArt) _feltArt->SetFocus(FeltFocus::Centre);
    // 5. The table goes back to its dealing face.
    HideVerdict();
    ClearHighlights();
    SetStatus(kDealingLine);
    ShowReadout(false);
    SetText("category", "");
    SetText("payout", "");
    SetText("fairness", "");
    if (_gild) _gild->SetLit(false);
    // The mark of an earlier top hand comes off here. The armed look stays until Settle or a
    // refusal removes it.
    if (Element* jackpot = Find("jackpot")) {
        jackpot->RemoveClass(kStruckClass);
        jackpot->AddClass(kArmedClass);
    }
    // 6. Three backs leave the shoe one after another.
    const int64_t instant = _motion ? WholeMs(_motion->InstantMs()) : 1;
    // With an instant of 80 ms the three delays are 1, 81 and 161; the added 1 keeps the first one
    // above zero.
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // Turned to its back before it travels, so the last hand's face is not seen leaving the
        // shoe.
        _cards[i]->DealFaceDown();
        Table::CardTravel::FromShoe(_cards[i].get(), _shoe.get(), 1 + static_cast<int64_t>(i) * instant,
                                    _context.Feedback);
    }
    _context.Feel().Play(GameSound::ShoeDraw, ShoeVolume);
    // 7-9. Whichever of the beat and the reply comes second applies the result.
    const int64_t reveal = _motion ? WholeMs(_motion->RevealMs()) : 1;
    _client->PlaceBet(Money::ToWire(_stake), _flow.Join(_root.get(), reveal, [this](J3PResult result) {
        Apply(std::move(result));
    }));
}

void Jackpot3PattiScreen::Apply(J3PResult result)
{
    // A refused bet has no cards to turn, so the reveal and Settle are both skipped.
    if (_flow.Refused(result, Flow::Request::Deal)) {
        ResetAfterRefusal(result);
        return;
    }
    // The reveal: the cards turn one after another, and the hand settles as the last one shows.
    const int64_t fast = _motion ? WholeMs(_motion->FastMs()) : 1;
    const int64_t reveal = _motion ? WholeMs(_motion->RevealMs()) : 1;
    const std::vector<Card> cards = Card::ParseAll(std::span<const std::optional<std::string>>(result.Cards));
    // Held weakly, like the cards below, so a waiting turn does not keep the tokens or a card
    // alive after the screen lets them go.
    std::weak_ptr<const Client::Feel::MotionTokens> motion = _motion;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // A reply with too few cards still turns the whole hand, with Unknown in the gaps; cards
        // beyond the hand are ignored.
        const Card card = i < cards.size() ? cards[i] : Card::Unknown;
        std::weak_ptr<Table::PlayingCardElement> weak = _cards[i];
        auto turn = [weak, motion, card, feel = _context.Feedback] {
            if (auto target = weak.lock())
                target->Reveal(card, motion.lock().get(), [feel] {
                    if (feel) feel->Play(GameSound::CardSnap, CardVolume);
                });
        };
        const int64_t at = static_cast<int64_t>(i) * fast;
        // The first card is due at 0 and turns within this call; the later ones wait on timers
        // hosted by the cards themselves.
        if (at < 1)
            turn();
        else
            After(_cards[i].get(), at, turn);
    }
    const int64_t n = static_cast<int64_t>(_cards.size());
    // With fast at 120 and reveal at 400, three cards turn at 0, 120 and 240 ms and the hand
    // settles at 2 * 120 + 400 + 120 = 760 ms. The lower bound of 1 covers durations of zero.
    const int64_t settleAt = std::max<int64_t>((n - 1) * fast + reveal + fast, 1);
    After(_root.get(), settleAt, [this, result = std::move(result)] { Settle(result); });
}

// The flow has shown the refusal's text; the table goes back to its idle hand.
void Jackpot3PattiScreen::ResetAfterRefusal(const J3PResult& result)
{
    // An earlier hand may have left Settled here; going back to Idle hides the repeat button in
    // the redraw below.
    _state = J3PBetState::Idle;
    if (Element* jackpot = Find("jackpot")) jackpot->RemoveClass(kArmedClass);
    for (const auto& card : _cards)
        card->DealFaceDown();
    SetStatus(kRestingLine);
    PaintIdleHand();
    // This one code must also be told to the demo side; the other refusals end with their text.
    if (result.Error == kDemoOut) _context.Demo->NoteOutOfCredits();
    RenderSlip();
}

void Jackpot3PattiScreen::Settle(const J3PResult& result)
{
    // 1-2.
    _flow.Release();
    // Must be cleared before the RenderSlip at the end, because State() reports Dealing until then
    // and the slip would be drawn locked.
    _flow.SetBusy(false);
    _state = J3PBetState::Settled;
    const Decimal multiplier = Parsed(result.Multiplier);
    const Decimal payout = Parsed(result.Payout);
    // 3-5. The board row, the plaque, the rail and the category.
    const int32_t row = J3PHands::RowFor(result.PayoutKey.value_or(""), result.Category.value_or(""));
    MarkDealtRow(row);
    Element* jackpot = Find("jackpot");
    if (jackpot != nullptr) jackpot->RemoveClass(kArmedClass);
    if (_gild) _gild->SetLit(true);
    // Row 0 alone is not enough: the plaque is struck only if the hand also won and was not
    // voided.
    if (jackpot != nullptr && row == 0 && result.Won && !result.Void) jackpot->AddClass(kStruckClass);
    // RowFor falls back to the last row for unknown keys, so this index is in range for whatever
    // the server names.
    SetText("category", J3PHands::Labels[static_cast<std::size_t>(row)]);
    ShowReadout(true);
    const std::string label(J3PHands::Labels[static_cast<std::size_t>(row)]);
    // Tested before Won, because From leaves Won false for a void and the hand would otherwise be
    // shown as a loss.
    if (result.Void) {
        // A voided hand returned its stake: never a loss, never a paid hand.
        SetText("payout", "");
        SetStatus(kVoidLine);
        ShowVerdict("=", "VOID", {});
    } else if (result.Won) {
        // 6.
        for (const auto& card : _cards)
            card->AddClass(kHighlitClass);
        SetText("payout",
                Money::ToMultiplier(multiplier) + "x  \u00b7  " + _context.Amounts().Amount(payout));
        // A won hand at 2x is celebrated; one at exactly 1x or at 0.5x returned no more than its
        // stake and gets the neutral partial line, with no win effects.
        if (multiplier > EvenMoney) {
            SetStatus(label + " \u2014 " + _context.Amounts().Amount(payout), kStatusWin);
            ShowVerdict("\u2713", "HAND PAYS", kVerdictWon);
            if (_feltArt) _feltArt->SetFocus(FeltFocus::Bottom);
            // The size of the multiplier sets the strength of the celebration; without a ladder
            // the same tier still drives the vibration.
            const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(multiplier);
            if (_ladder)
                _ladder->Fire(tier, Find("hand"));
            else
                _context.Feel().VibrateWin(tier);
            _context.Demo->NoteWin(multiplier, payout);
        } else {
            SetStatus("PARTIAL RETURN \u2014 " + _context.Amounts().Amount(payout));
            ShowVerdict("=", "PART RETURNED", {});
        }
    } else {
        // 7.
        SetText("payout", "");
        SetStatus(label + " \u2014 NO PAYING CATEGORY", kStatusLoss);
        ShowVerdict("\u2715", "NO RETURN", kVerdictLost);
        if (_feltArt) _feltArt->SetFocus(FeltFocus::Top);
        _context.Feel().Play(GameSound::BustThump, LossVolume);
    }
    // 8-12.
    SetText("fairness", FairnessLine(result));
    Remember(result, multiplier);
    // An empty text means the result brought no balance, so the last known one stands.
    if (!result.Balance.empty()) LearnBalance(Parsed(result.Balance));
    RequestSocial();
    // Needed even after a balance was learned: ApplyBalance with a known balance updates figures
    // only, and the buttons and the repeat button are redrawn here.
    RenderSlip();
}

// ---- slip and badge operations

void Jackpot3PattiScreen::ShowBusy(bool on)
{
    // Called by the flow when its busy state changes. The step buttons are not touched here;
    // RenderSlip sets those, and CanChange holds the stake in the meantime.
    if (Element* slip = Find("slip")) slip->EnableClass(StakeSlip::kLoadingClass, on);
    Enable("slip-action", !on);
    Enable("slip-repeat", !on);
}

void Jackpot3PattiScreen::ShowError(const std::string& text)
{
    // The slip is gone once the screen is disabled, so a late message is dropped.
    if (_slip) _slip->ShowError(text);
}

void Jackpot3PattiScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void Jackpot3PattiScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict"))
        for (std::string_view cls : {kShownClass, kVerdictWon, kVerdictLost})
            verdict->RemoveClass(cls);
}

void Jackpot3PattiScreen::ShowVerdict(std::string_view glyph, std::string_view label,
                                      std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    if (Element* mark = Find("verdict-glyph")) Client::Feel::GameIcons::Write(mark, glyph);
    SetText("verdict-label", label);
    // Void and partial verdicts pass no modifier, so the colour of an earlier hand has to be
    // removed here or it would stay.
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    if (!modifier.empty()) verdict->AddClass(modifier);
    // Shown last, once the glyph, label and colour belong to this hand.
    verdict->AddClass(kShownClass);
}

void Jackpot3PattiScreen::ShowReadout(bool on)
{
    if (Element* readout = Find("readout")) readout->EnableClass(kShownClass, on);
}

// The stored balance caps and gates stakes whether shown or not; while the realtime link is down
// the shown figures stay as the trust watch left them. An unknown balance is not zero: it reads
// as unavailable while the watch keeps asking, and meanwhile the server alone decides a stake.
void Jackpot3PattiScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    // Only the balance changes here: a stake now above it is not lowered, and Deal checks it when
    // the player presses.
    _balance = balance;
    if (_slip) _slip->SetBalance(_balance);
    // No figure means the amount on screen stays as it is.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    // An unknown balance takes the full redraw, which writes the unavailable hint; a known one
    // needs only its line below.
    if (!balance) {
        RenderSlip();
        return;
    }
    if (_context.ShowsBalance()) SetText("slip-hint", _context.Amounts().BalanceLine(*balance));
}

void Jackpot3PattiScreen::LearnBalance(const Decimal& balance)
{
    // Goes through the watch when there is one, so that the watch and the screen work from the
    // same figure.
    if (_wallet)
        _wallet->Learn(balance);
    else
        ApplyBalance(balance);
}

// ---- helpers

void Jackpot3PattiScreen::After(Element* host, int64_t ms, std::function<void()> fn)
{
    // The watch on _life ties the timer to the present enable, so a pending turn or Settle does
    // not run on a disabled screen.
    Client::Framework::ScreenTimers::Later(host, _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::Jackpot3Patti
