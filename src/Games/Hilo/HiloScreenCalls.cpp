/*
 * Carries a chain of calls from the tap to the settled result. OnCall sends a call, ApplyStep
 * moves the card in hand to the fan and has the answer's card turned, and AfterTurn then picks the
 * ending from the bet's state. A cash-out turns no card and goes straight to OnWin, OnBust or
 * OnVoid, which all finish in AfterSettlement. The steps share _state, _betId, _view and _flow,
 * whose busy mark keeps a second call or cash-out from starting while one is under way.
 * SetCallsEnabled paints the buttons from the offers in _view, so the view and the busy mark have
 * to be up to date before it runs.
 */
#include "Games/Hilo/HiloScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Framework/RisingLoop.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Hilo/HiloDeck.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::Hilo {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Client::Framework::ScreenTimers::WholeMs;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kShutClass = "is-shut";
constexpr std::string_view kCallsName = "calls";
constexpr std::string_view kWinStatus = "hilo-screen__status--win";
constexpr std::string_view kLossStatus = "hilo-screen__status--loss";
constexpr std::string_view kWonVerdict = "hilo-screen__verdict--won";
constexpr std::string_view kLostVerdict = "hilo-screen__verdict--lost";
constexpr std::string_view kCashedOut = "CASHED OUT";
constexpr std::string_view kChainClosed = "CHAIN CLOSED";
constexpr std::string_view kCallsNote = "Chance in ranks out of 13, not a payout.";
constexpr std::string_view kCapText =
    "The win cap stops the ladder here at this stake \u2014 cash out, or lower the stake next bet.";

// PlayWinLayer compares these numbers with >=, so it depends on HeatTier listing its values from
// low to high.
int32_t TierIndex(HeatTier tier)
{
    return static_cast<int32_t>(tier);
}

} // namespace

// The maps keep weak pointers, which is why every reader locks before use. A name that finds no
// control leaves no entry for that call. The click handler captures this, so the subscription must
// not outlive the screen.
void HiloScreen::BindCall(HiloCall call, std::string_view button, std::string_view pay)
{
    if (Button* b = FindButton(button)) {
        _callButtons[call] = std::static_pointer_cast<Button>(b->Self());
        _subscriptions.push_back(b->Clicked.Subscribe([this, call] { OnCall(call); }));
    }
    if (Platform::Ui::Label* label = FindLabel(pay))
        _callPays[call] = std::static_pointer_cast<Platform::Ui::Label>(label->Self());
}

// The pointer leads into _view.Offers and dangles once _view is replaced, as ApplyStep does, so
// use it at once and don't keep it. If a call were listed twice, the first entry would win.
const HiloOffer* HiloScreen::OfferOf(HiloCall call) const
{
    const auto it = std::find_if(_view.Offers.begin(), _view.Offers.end(),
                                 [call](const HiloOffer& offer) { return offer.Call == call; });
    return it != _view.Offers.end() ? &*it : nullptr;
}

// A call without an offer counts as not offered. SetCallsEnabled opens the buttons on the same two
// flags, so the two must change together, or a button could look open and ignore its tap.
bool HiloScreen::IsOffered(HiloCall call) const
{
    const HiloOffer* offer = OfferOf(call);
    return offer != nullptr && offer->Offered && !offer->CapBlocked;
}

// One priced offer is enough to treat the whole set as priced, and that hides the note about
// chances.
bool HiloScreen::ServerPriced() const
{
    return std::any_of(_view.Offers.begin(), _view.Offers.end(), [](const HiloOffer& offer) {
        return offer.NextMultiplier && !offer.NextMultiplier->empty();
    });
}

// The flag is only a request: the buttons also need an open bet and an idle flow. Passing true
// while the flow is busy therefore shuts them, so callers clear the busy mark first.
void HiloScreen::SetCallsEnabled(bool flag)
{
    const bool live = flag && _state == HiloBetState::Open && !_flow.Busy();
    for (const auto& [call, weak] : _callButtons) {
        auto button = weak.lock();
        if (!button) continue;
        const HiloOffer* offer = OfferOf(call);
        // These starting values stand when the table is not live or the call has no offer: the pay
        // text is blanked and the button is shut.
        std::string pay;
        bool enabled = false;
        if (live && offer != nullptr) {
            // The order of the tests decides the wording. A skip is settled first because it never
            // shows a price, and a call that is both not offered and cap blocked reads "certain",
            // not "win cap".
            if (call == HiloCall::Skip) {
                pay = "free";
                enabled = offer->Offered && !offer->CapBlocked;
            } else if (!offer->Offered) {
                pay = "certain";
            } else if (offer->CapBlocked) {
                pay = "win cap";
            } else if (offer->NextMultiplier && !offer->NextMultiplier->empty()) {
                pay = Money::ToMultiplier(Money::Parse(*offer->NextMultiplier)) + "x";
                enabled = true;
            } else {
                // Without a server price the label falls back to the chance in ranks. If 5 ranks
                // would win against the current card, it reads "5 / 13".
                pay = std::to_string(HiloDeck::WinningRanks(call, _view.Current.Rank)) + " / 13";
                enabled = true;
            }
        }
        button->SetEnabled(enabled);
        // Only a priced call opens; the skip stays marked shut even when it can be taken.
        button->EnableClass(kShutClass, !(enabled && call != HiloCall::Skip));
        // The count test keeps operator[] from adding an empty entry for a call that has no pay
        // label.
        if (auto label = _callPays.count(call) ? _callPays[call].lock() : nullptr) label->SetText(pay);
    }
    if (Element* calls = Find(kCallsName)) calls->EnableClass("is-locked", !live);
    // The note explains the "/ 13" labels, so it needs at least one call that can be taken with
    // such a label. An open skip alone doesn't bring it up.
    const bool anyChance = live && !ServerPriced() &&
                           std::any_of(_view.Offers.begin(), _view.Offers.end(), [](const HiloOffer& offer) {
                               return offer.Call != HiloCall::Skip && offer.Offered && !offer.CapBlocked;
                           });
    if (Element* note = Find("calls-note")) {
        SetText("calls-note", anyChance ? kCallsNote : "");
        note->EnableClass(kShownClass, anyChance);
    }
    // A single blocked offer, a skip included, is enough to show the cap message, even while other
    // calls can still be taken.
    const bool capped = live && std::any_of(_view.Offers.begin(), _view.Offers.end(),
                                            [](const HiloOffer& offer) { return offer.CapBlocked; });
    if (capped) SetText("cap-text", kCapText);
    if (Element* cap = Find("cap")) cap->EnableClass(kShownClass, capped);
}

// ---- a call

void HiloScreen::OnCall(HiloCall call)
{
    // The offer is checked again here because a tap can arrive after the view has changed.
    if (_state != HiloBetState::Open || _flow.Busy() || !_client || !IsOffered(call)) return;
    // A call leaves the error line as it is: only a new bet clears it.
    _fromSlip = false;
    // Set before the request goes out, so that a second tap is turned away by the check above.
    _flow.SetBusy(true);
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Button, TapVolume);
    BeginCharge();
    _client->Call(_betId, call,
                  _flow.Join(_root.get(), _motion ? WholeMs(_motion->RevealMs()) : 1,
                             [this](HiloStep step) { ApplyStep(step); }));
}

// On the accepted path the busy mark is left alone here and cleared in AfterTurn, so nothing new
// starts while the card is turning. A refusal returns before the fan, the turn count or the view
// is touched.
void HiloScreen::ApplyStep(const HiloStep& step)
{
    // 1. A refusal leaves the chain as it was.
    if (_flow.Refused(step, Request::Step)) {
        EndCharge();
        SetCallsEnabled(true);
        Render();
        return;
    }
    // 2. The card that was in hand joins the fan, newest first.
    _fan.insert(_fan.begin(), PlayedCard{_view.Current, step.Correct, step.WasSkip});
    // New cards go in at the front, so dropping from the back removes the oldest.
    while (_fan.size() > MaxPlayedShown)
        _fan.pop_back();
    // 3. The new view.
    _turnsTaken += 1;
    // The fan entry needed the old _view.Current, so the view is replaced only after it was
    // stored. LayoutCards then takes the number of deck backs from the new view.
    _view = step.View;
    LayoutCards();
    // 4. The card the call turned.
    const HiloCard& shown = step.Revealed.Present ? step.Revealed : _view.Current;
    // The step is captured by value because the turn usually ends on a timer, when the reference
    // passed to this method may be gone.
    TurnCard(shown, [this, step] { AfterTurn(step); });
}

// The bet's state decides how a step ends; the call's own flag only words an open chain's step.
void HiloScreen::AfterTurn(const HiloStep& step)
{
    // Cleared first because GoOn can only open the buttons on an idle flow. ReadAfterContradiction
    // sets it again for its own request.
    _flow.SetBusy(false);
    switch (step.State) {
    case HiloBetState::Void:
        OnVoid(step);
        return;
    case HiloBetState::SettledLoss:
        OnBust(step);
        return;
    case HiloBetState::SettledWin:
        if (!step.WasSkip) {
            _multiplier = Money::Parse(step.Multiplier);
            SetMultiplierReadout(_multiplier);
        }
        // Forced changes only the words: the payout, sounds and paint are the same as for a
        // cash-out.
        OnWin(step, step.Forced ? kChainClosed : kCashedOut);
        return;
    default:
        break;
    }
    // Skips are tested before Correct, so a skipped card can never be taken for a wrong call.
    if (step.WasSkip) {
        SetStatus("SKIPPED \u2014 nothing risked, nothing banked", "");
    } else if (!step.Correct) {
        // An open chain after a wrong call contradicts itself: the bet is read again.
        ReadAfterContradiction(step);
        return;
    } else {
        _multiplier = Money::Parse(step.Multiplier);
        const HeatTier tier = MultiplierHeat::TierOf(_multiplier);
        SetMultiplierReadout(_multiplier);
        _context.Feel().LightPulse();
        StrikeRung();
        Client::Framework::RisingLoop::Start(_context.Feel(), tier);
        SetStatus("RIGHT \u2014 " + Money::ToMultiplier(_multiplier) + "x BANKED", "");
    }
    GoOn();
}

// Prepares the table for the next call on an open chain. The new view must be in _view and the
// flow idle by now, or the buttons stay shut.
void HiloScreen::GoOn()
{
    LayoutCards();
    RenderContext();
    SetCallsEnabled(true);
    Render();
}

// The answer said the call was wrong and yet the bet is open, so neither is acted on until the bet
// has been read again. With no client to ask, the chain goes on from the view ApplyStep has
// already stored.
void HiloScreen::ReadAfterContradiction(const HiloStep& step)
{
    if (!_client) {
        GoOn();
        return;
    }
    _fromSlip = false;
    _flow.SetBusy(true);
    // The id is copied into the handler so that the answer can be matched with the bet on the
    // table when it comes.
    const std::string betId = step.BetId.empty() ? _betId : step.BetId;
    _client->Read(betId, Guard<HiloStep>([this, betId](HiloStep read) {
                      _flow.SetBusy(false);
                      // If the chain has settled or another bet has taken its place meanwhile, the
                      // answer no longer applies.
                      if (_state != HiloBetState::Open || _betId != betId) return;
                      if (read.Failed() || read.State == HiloBetState::Open ||
                          read.State == HiloBetState::Idle) {
                          // Still open (or unreadable): the chain goes on from what the server shows.
                          if (!read.Failed()) _view = read.View;
                          if (!read.Failed()) _multiplier = Money::Parse(read.Multiplier);
                          // After a failed read this is still the multiplier from before, and a
                          // zero leaves the readout as it was.
                          if (_multiplier > Decimal::Zero) SetMultiplierReadout(_multiplier);
                          SetStatus("HIGHER OR LOWER?", "");
                          GoOn();
                          return;
                      }
                      // An open bet returned above, so it can't lead back into another read from
                      // here.
                      AfterTurn(read);
                  }));
}

// ---- cash-out

void HiloScreen::RequestCashOut()
{
    // A cash-out needs at least one step in the view. With none, the player gets a message and no
    // request is sent.
    if (!_client || _state != HiloBetState::Open || _flow.Busy()) return;
    if (_view.Step < 1) {
        ShowError("Make at least one call first.");
        return;
    }
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
    _context.Feel().Play(GameSound::Button, TapVolume);
    _fromSlip = true;
    _flow.SetBusy(true);
    _client->CashOut(_betId, Guard<HiloStep>([this](HiloStep step) {
                         // A refused cash-out returns before _state or _betId changes, so the
                         // chain is still open.
                         if (_flow.Refused(step, Request::Step)) return;
                         _flow.SetBusy(false);
                         switch (step.State) {
                         case HiloBetState::Void:
                             OnVoid(step);
                             break;
                         case HiloBetState::SettledLoss:
                             OnBust(step);
                             break;
                         default:
                             OnWin(step, kCashedOut);
                             break;
                         }
                     }));
}

// ---- settlement

void HiloScreen::OnWin(const HiloStep& step, std::string_view verdict)
{
    // Leaving the open state and dropping the id come first: the repaint in AfterSettlement goes
    // by the state, and a late read of this bet is then ignored.
    _state = HiloBetState::SettledWin;
    _betId.clear();
    _multiplier = Money::Parse(step.Multiplier);
    const HeatTier tier = MultiplierHeat::TierOf(_multiplier);
    SetText("mult-value", Money::ToMultiplier(_multiplier));
    if (Element* mult = Find("mult")) {
        mult->RemoveClass("is-idle");
        mult->RemoveClass("is-busted");
        MultiplierHeat::ApplyTier(mult, tier);
    }
    if (Element* cards = Find("cards")) cards->AddClass("is-won");
    if (_handCard) _handCard->AddClass("is-banked");
    if (Element* deck = Find("deck")) deck->AddClass("is-swept");
    if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Bottom);
    const Decimal payout = Money::Parse(step.Payout);
    SetStatus(std::string(verdict) + " \u2014 " + _context.Amounts().Amount(payout), kWinStatus);
    ShowVerdict(CorrectGlyph, verdict, kWonVerdict);
    // AfterTurn starts the rising loop on a right call. It has to stop before the win sounds, or
    // it would play on beneath them.
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::CashOutDing, DingVolume);
    PlayWinLayer(TierIndex(tier));
    if (_ladder) _ladder->Fire(tier, Find("mult"));
    _context.Feel().VibrateWin(tier);
    _context.Demo->NoteWin(_multiplier, payout);
    // The view is taken from the step because a cash-out doesn't copy its view into _view.
    Disclose(step.View);
    PushHistory(true, step.Multiplier);
    AfterSettlement(step);
}

// The multiplier readout keeps its value and is only repainted as busted. The history gets a bust
// pill, whatever multiplier the step carries.
void HiloScreen::OnBust(const HiloStep& step)
{
    _state = HiloBetState::SettledLoss;
    _betId.clear();
    if (Element* cards = Find("cards")) cards->AddClass("is-busted");
    if (_handCard) _handCard->AddClass("is-busted");
    if (Element* deck = Find("deck")) deck->AddClass("is-swept");
    if (Element* mark = Find("bustmark")) mark->AddClass(kShownClass);
    FlashLossWash();
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BustThump, BustVolume);
    if (Element* mult = Find("mult")) {
        mult->RemoveClass("is-celebrating");
        mult->AddClass("is-busted");
    }
    SetStatus("WRONG CALL", kLossStatus);
    ShowVerdict(WrongGlyph, "BUSTED", kLostVerdict);
    Disclose(step.View);
    PushHistory(false, step.Multiplier);
    AfterSettlement(step);
}

// A void is neither won nor lost, so it plays no result sound, leaves the hand card unmarked and
// adds nothing to the history.
void HiloScreen::OnVoid(const HiloStep& step)
{
    _state = HiloBetState::Void;
    _betId.clear();
    if (Element* deck = Find("deck")) deck->AddClass("is-swept");
    _context.Feel().StopLoop();
    if (Element* mult = Find("mult")) {
        mult->RemoveClass("is-celebrating");
        mult->RemoveClass("is-busted");
        mult->AddClass("is-idle");
    }
    SetStatus("CHAIN VOID \u2014 STAKE RETURNED", "");
    ShowVerdict("=", "VOID", "");
    Disclose(step.View);
    AfterSettlement(step);
}

// The shared end of the three settlements, which must have set _state already because the repaints
// read it. An empty balance means the step brought none, and the known balance is kept.
void HiloScreen::AfterSettlement(const HiloStep& step)
{
    if (!step.Balance.empty()) LearnBalance(Money::Parse(step.Balance));
    LayoutCards();
    RenderContext();
    SetCallsEnabled(false);
    Render();
}

// Two sounds are layered, one for coins and one for the rung. Mid plays the shimmer with the small
// win, High the shower with the small win, and Max the shower with the big win. A tier that is
// none of these gets its coin sound alone.
void HiloScreen::PlayWinLayer(int32_t tier)
{
    const bool shower = tier >= TierIndex(HeatTier::High);
    _context.Feel().Play(shower ? GameSound::CoinShower : GameSound::CoinShimmer, CoinVolume);
    if (tier == TierIndex(HeatTier::Mid) || tier == TierIndex(HeatTier::High))
        _context.Feel().Play(GameSound::WinSmall, WinRungVolume);
    else if (tier == TierIndex(HeatTier::Max))
        _context.Feel().Play(GameSound::WinBig, WinRungVolume);
}

// The timer holds only a weak pointer, since the element may be gone when it fires.
void HiloScreen::FlashLossWash()
{
    Element* wash = Find("wash");
    if (wash == nullptr) return;
    wash->AddClass("game-screen__wash--loss");
    wash->AddClass("is-washing");
    std::weak_ptr<Element> weak = wash->Self();
    After(_motion ? WholeMs(_motion->SlowMs()) : 1, [weak] {
        if (auto w = weak.lock()) {
            w->RemoveClass("game-screen__wash--loss");
            w->RemoveClass("is-washing");
        }
    });
}

// The class has to come off again, because adding it on the next right call would otherwise change
// nothing and show no strike.
void HiloScreen::StrikeRung()
{
    Element* mult = Find("mult");
    if (mult == nullptr) return;
    mult->AddClass("is-struck");
    std::weak_ptr<Element> weak = mult->Self();
    After(_motion ? WholeMs(_motion->NormalMs()) : 1, [weak] {
        if (auto m = weak.lock()) m->RemoveClass("is-struck");
    });
}

// Both modifiers are removed first so that won and lost never stand together. A void passes an
// empty modifier and ends up with neither.
void HiloScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    Client::Feel::GameIcons::Write(Find("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kWonVerdict);
        verdict->RemoveClass(kLostVerdict);
        if (!modifier.empty()) verdict->AddClass(modifier);
        verdict->AddClass(kShownClass);
    }
}

// The label keeps its text while hidden, and ShowVerdict overwrites it before the verdict shows
// again.
void HiloScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kShownClass);
        verdict->RemoveClass(kWonVerdict);
        verdict->RemoveClass(kLostVerdict);
    }
    Client::Feel::GameIcons::Write(Find("verdict-glyph"), "");
}

} // namespace Casino::Games::Hilo
