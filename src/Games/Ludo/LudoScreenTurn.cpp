/*
 * Draws and drives one turn of play: the die, the move picks, the action button, the turn clock,
 * the narrated log and the settlement. A view from the table replaces _view, and the die, picks
 * and button are then redrawn from it. Presses go the other way: each checks the phase in that
 * view and is sent with _turn.TurnNo, and no press changes the board locally. A new turn restarts
 * the clock, a played turn swaps in its board before narrating, and a settlement stops the clock
 * before the result is shown. _rollInFlight spans a roll press and its answer, whether that is a
 * die face or a refusal.
 */
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Shared/SeatFaceElement.h"
#include "Games/Ludo/LudoBoardElement.h"
#include "Games/Ludo/LudoScreen.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/StyleValues.h"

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

// State classes that several methods switch on and off, shared as constants so that the adding and
// the removing side cannot drift apart.
constexpr std::string_view kRolling = "is-rolling";
constexpr std::string_view kUrgent = "is-urgent";
constexpr std::string_view kShown = "is-shown";

} // namespace

// Null when there is no view or the view has no personal part, as for a watcher. The pointer is
// borrowed from _view, so it must not be kept across a change of view.
const LudoSelf* LudoScreen::You() const
{
    return _view ? _view->You.get() : nullptr;
}

// ---- the personal view and the die

void LudoScreen::OnView(const LudoView& view)
{
    // A view without a table is dropped whole, leaving the previous one on screen.
    if (!view.Table) return;
    _view = std::make_shared<const LudoView>(view);
    if (_board) {
        _board->SetBoard(view.Table);
        _board->SetTurnSeat(view.Table->TurnSeat);
    }
    // A view without a personal part leaves _mySeat as it was.
    if (view.You) {
        _mySeat = view.You->SeatIndex;
        if (_board) _board->SetMySeat(view.You->SeatIndex);
    }
    // The die comes before the button: drawing a face clears _rollInFlight, which RenderAction
    // reads to decide whether ROLL can be pressed.
    RenderDie();
    RenderPicks();
    RenderAction();
    RenderSeats();
}

// The die plays its landing only when its value differs from _lastDie, so a view repeating a 4
// already shown redraws the pips silently. With no die on the table, face 0 is drawn only when
// this player is to roll; otherwise the last face stays up.
void LudoScreen::RenderDie()
{
    if (!_view || !_view->Table) return;
    if (_view->Table->Die)
        ShowDieFace(*_view->Table->Die, *_view->Table->Die != _lastDie);
    else if (const LudoSelf* you = You(); you != nullptr && you->Phase == LudoPhase::Roll)
        ShowDieFace(0, false);
}

// Any face drawn, even 0, ends the rolling state. The pips are set every time, but the landing
// class, haptics and sounds need both a face above 0 and fresh.
void LudoScreen::ShowDieFace(int32_t face, bool fresh)
{
    _rollInFlight = false;
    Mark("die", kRolling, false);
    const int32_t f = FaceOf(face);
    // Holds what FaceOf returned rather than the raw argument; RenderDie compares the table's next
    // die with it.
    _lastDie = f;
    const auto& lit = DiceFaces[static_cast<std::size_t>(f)];
    // Each DiceFaces entry lists the pip indexes to light; a pip not listed is switched off, so
    // nothing is left over from the previous face.
    for (std::size_t pip = 0; pip < _pips.size(); ++pip) {
        if (_pips[pip] == nullptr) continue;
        _pips[pip]->EnableClass("is-on",
                                std::find(lit.begin(), lit.end(), static_cast<int32_t>(pip)) != lit.end());
    }
    Mark("die", "is-six", face >= 6);
    if (face <= 0 || !fresh) return;
    if (Element* die = Find("die")) {
        die->AddClass("is-fresh");
        // The timer holds the die weakly, so it neither keeps the element alive nor touches one
        // already gone.
        std::weak_ptr<Element> weak = die->Self();
        Later(MotionMs(_motion ? _motion->FastMs() : 0), [weak] {
            if (auto alive = weak.lock()) alive->RemoveClass("is-fresh");
        });
    }
    const bool six = face >= 6;
    _context.Feel().Vibrate(six ? HapticStrength::Medium : HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::DiceKnock, DieLandLevel);
    if (six) _context.Feel().Play(GameSound::CoinShimmer, SixShimmerLevel);
}

// The flag and the disabled button block a second roll until ShowDieFace or OnFailed clears the
// flag. Both are set before the request goes out, so an answer arriving during the call would
// still find them in place.
void LudoScreen::OnRollPressed()
{
    const LudoSelf* you = You();
    if (!_table || you == nullptr || you->Phase != LudoPhase::Roll) return;
    _rollInFlight = true;
    Enable("roll", false);
    Mark("die", kRolling, true);
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::DiceRattle, RattleLevel);
    _table->Roll(_turn.TurnNo);
}

// ---- move picks

void LudoScreen::ClearPicks()
{
    // Buttons, their click subscriptions and the board's move marks are dropped together, so no
    // pick outlives the moves it stood for.
    if (Element* layer = Find("pick-layer")) layer->Clear();
    _pickClicks.clear();
    if (_board) _board->SetMoves({});
}

// Rebuilds the picks from nothing on each call, one button per offered move, named after its token
// so PlacePicks can find it again: token 2 becomes "pick-2". Outside the Move phase, or without a
// seat, the clearing is all that happens.
void LudoScreen::RenderPicks()
{
    ClearPicks();
    const LudoSelf* you = You();
    if (you == nullptr || you->Phase != LudoPhase::Move || !_mySeat) return;
    Element* layer = Find("pick-layer");
    for (const LudoMove& move : you->Moves) {
        auto pick = std::make_shared<Button>();
        pick->AddClass("ludo__pick");
        pick->SetName("pick-" + std::to_string(move.Token));
        auto label = std::make_shared<Label>(PickCopy(move));
        label->AddClass("ludo__pick-label");
        pick->Add(label);
        const int32_t token = move.Token;
        // The press clears the picks: the pressed one is held until its own click has run.
        std::weak_ptr<Element> weak = pick;
        _pickClicks.push_back(pick->Clicked.Subscribe([this, token, weak] {
            const std::shared_ptr<Element> held = weak.lock();
            OnMovePressed(token);
        }));
        // A pick is placed once it has its own size: on a board already laid out, its host
        // lays out no more, so the host's change alone would leave it unplaced.
        pick->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { PlacePicks(); }));
        if (layer != nullptr) layer->Add(pick);
    }
    if (_board) _board->SetMoves(you->Moves);
    PlacePicks();
}

// Safe to call repeatedly, as it only sets positions. It runs once after the picks are built, when
// they may have no size yet, and again whenever a pick's geometry changes.
void LudoScreen::PlacePicks()
{
    Element* layer = Find("pick-layer");
    if (layer == nullptr || !_board || !_mySeat) return;
    const LudoSelf* you = You();
    if (you == nullptr) return;
    for (const LudoMove& move : you->Moves) {
        auto* pick = layer->Q<Button>("pick-" + std::to_string(move.Token));
        if (pick == nullptr) continue;
        // Over where the token comes to rest: the last move's slide may still be running.
        const Platform::Ui::Vec2 centre = _board->TokenRestPx(*_mySeat, move.Token);
        const float w = pick->Layout().Width;
        const float h = pick->Layout().Height;
        // Not laid out yet: placed on the board host's next layout change.
        if (!(w > 0) || std::isnan(h)) continue;
        // Centres the pick on the token: with a centre at X 120 and a width of 40, left becomes
        // 100.
        pick->Style().SetLeft(Platform::Ui::Length::Px(centre.X - w / 2));
        pick->Style().SetTop(Platform::Ui::Length::Px(centre.Y - h / 2));
    }
}

void LudoScreen::OnMovePressed(int32_t token)
{
    const LudoSelf* you = You();
    if (!_table || you == nullptr || you->Phase != LudoPhase::Move) return;
    // Only a token with a move in the current view is sent; a press left over from an earlier set
    // of picks ends here.
    const std::optional<LudoMove> move = you->MoveFor(token);
    if (!move) return;
    _context.Feel().Vibrate(move->IsCapture() ? HapticStrength::Medium : HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::Button, ChipTickLevel);
    ClearPicks();
    _table->Move(token, _turn.TurnNo);
}

// ---- the action button

void LudoScreen::RenderAction()
{
    const LudoSelf* you = You();
    // Another seat's turn is tested before this player's phase, because _turn can be newer than
    // _view: after a turn passes on, the old view may still say Roll or Move.
    if (_turn.Seat >= 0 && _mySeat && _turn.Seat != *_mySeat && InProgress()) {
        SetActionStatus(SeatName(_turn.Seat) + " is playing");
        return;
    }
    Element* roll = Find("roll");
    if (you != nullptr && you->Phase == LudoPhase::Move) {
        if (roll != nullptr) {
            roll->RemoveClass("is-status");
            roll->SetEnabled(false);
        }
        SetText("roll-label", "TAP A TOKEN");
        SetText("roll-value", you->Die ? std::to_string(*you->Die) : "");
        SetHint(MoveHint(you->Moves.size()));
        return;
    }
    if (you != nullptr && you->Phase == LudoPhase::Roll) {
        if (roll != nullptr) {
            roll->RemoveClass("is-status");
            // A redraw while a roll awaits its answer must not make the button pressable again.
            roll->SetEnabled(!_rollInFlight);
        }
        SetText("roll-label", "ROLL");
        SetText("roll-value", SixesCopy(you->SixesInRow));
        SetHint(RollHint(you->SixesInRow));
        return;
    }
    SetActionStatus("Waiting for the table");
}

// Turns the roll button into a plain status line. The hint is left alone, and RenderAction takes
// "is-status" off again when a phase needs the button.
void LudoScreen::SetActionStatus(std::string_view text)
{
    if (Element* roll = Find("roll")) {
        roll->AddClass("is-status");
        roll->SetEnabled(false);
    }
    SetText("roll-label", text);
    SetText("roll-value", "");
}

void LudoScreen::SetHint(std::string_view text, std::string_view modifier)
{
    SetText("hint", text);
    // Only these two modifiers are cleared, so one with another name would stay on through later
    // hints unless it is added here.
    Mark("hint", "is-warning", false);
    Mark("hint", "is-error", false);
    if (!modifier.empty()) Mark("hint", modifier, true);
}

// ---- turns and the clock

void LudoScreen::OnTurnBegan(const LudoTurnStart& turn)
{
    _turn.TurnNo = turn.TurnNo;
    _turn.Seat = turn.SeatIndex;
    _turn.DeadlineIn = turn.DeadlineIn;
    if (_public) _turn.TableId = _public->TableId;
    if (_board) _board->SetTurnSeat(turn.SeatIndex);
    if (_mySeat && *_mySeat == turn.SeatIndex) {
        SetTurnCopy("YOUR TURN", true);
        _context.Feel().Play(GameSound::Button, TurnPromptLevel);
    } else {
        std::string name = SeatName(turn.SeatIndex);
        // Upper-cases ASCII letters only, 'a' (97) becoming 'A' (65). Other bytes pass unchanged,
        // which keeps multibyte UTF-8 characters whole.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
        SetTurnCopy(name + " IS PLAYING", false);
    }
    // Reset before StartClock, which ticks at once and may already ring the warning for the new
    // turn.
    _urgentRung = false;
    StartClock();
    RenderSeats();
    RenderAction();
}

// The scheduled item is made once and then paused and resumed from turn to turn. The direct tick
// draws the new deadline without waiting for the first interval.
void LudoScreen::StartClock()
{
    _clockRunning = true;
    if (!_clock && _root)
        _clock = _root->Schedule().Execute(_life.Bind([this] { TickClock(); })).Every(ClockTickMs);
    if (_clock) _clock->Resume();
    TickClock();
}

void LudoScreen::TickClock()
{
    if (!_clockRunning) return;
    const int64_t ms = _turn.DeadlineIn.RemainingMs(_context.Now());
    // The total is the time that remained when the deadline was received, at least 1 so the
    // division holds. With 20000 ms at receipt and 5000 left, p is 25 and the seat faces get 0.25.
    const double total = static_cast<double>(std::max<int64_t>(1, _turn.DeadlineIn.RemainingAtReceiptMs()));
    const float p = static_cast<float>(std::clamp(static_cast<double>(ms) / total, 0.0, 1.0) * 100.0);
    if (Element* bar = Find("turn-bar")) bar->Style().SetWidth(Platform::Ui::Length::Percent(p));
    SetText("turn-clock", ClockCopy(ms));
    SyncSeatClocks(p * 0.01f);
    if (!IsUrgent(ms)) {
        Mark("turn", kUrgent, false);
        return;
    }
    Mark("turn", kUrgent, true);
    // The warning sounds once per turn, and only for the player whose turn it is.
    if (_mySeat && *_mySeat == _turn.Seat && !_urgentRung) {
        _urgentRung = true;
        _context.Feel().Play(GameSound::Error, UrgentLevel);
    }
    // Reached only past the urgency test above, so stopping at zero depends on IsUrgent being true
    // there. The empty bar and the urgent look stay until the next turn or StopClock.
    if (ms <= 0) {
        _clockRunning = false;
        if (_clock) _clock->Pause();
    }
}

// Passes -1 for a seat that is not on turn, or for every seat when no hand is in progress.
void LudoScreen::SyncSeatClocks(float left)
{
    for (auto& [seat, face] : _seatFaces) {
        const bool onTurn = InProgress() && seat == _turn.Seat;
        face->SetTurn(onTurn, onTurn ? left : -1.0f);
    }
}

// Gives 0 to 1, or -1 when the clock is not running. The arithmetic matches TickClock's, and the
// two must change together or the seat clocks and the bar would disagree.
float LudoScreen::TurnFractionLeft() const
{
    if (!_clockRunning) return -1.0f;
    const int64_t ms = _turn.DeadlineIn.RemainingMs(_context.Now());
    const double total = static_cast<double>(std::max<int64_t>(1, _turn.DeadlineIn.RemainingAtReceiptMs()));
    return static_cast<float>(std::clamp(static_cast<double>(ms) / total, 0.0, 1.0));
}

// Pauses the timer without discarding it, so StartClock can resume it, and wipes the clock text,
// bar, urgent mark and seat clocks at once.
void LudoScreen::StopClock()
{
    _clockRunning = false;
    if (_clock) _clock->Pause();
    SetText("turn-clock", "");
    if (Element* bar = Find("turn-bar")) bar->Style().SetWidth(Platform::Ui::Length::Percent(0));
    Mark("turn", kUrgent, false);
    for (auto& [seat, face] : _seatFaces)
        face->SetTurn(false, -1.0f);
}

// ---- turn results and narration

void LudoScreen::OnTurnPlayed(const LudoTurnResult& played)
{
    if (played.Board) {
        if (_board) {
            _board->SetBoard(played.Board);
            _board->SetTurnSeat(played.Board->TurnSeat);
        }
        // A played turn brings only the board, so the personal part is carried over from the
        // previous view until OnView replaces it. This comes before narration, which reads the
        // token count from _view.
        _view = LudoView::FromParts(_view ? _view->You : nullptr, played.Board);
    }
    ClearPicks();
    for (const LudoLogEntry& entry : played.Log)
        Narrate(entry);
    if (played.Auto && _mySeat && *_mySeat == played.SeatIndex)
        Toast("pending", "Played for you", "The turn clock ran out, so the server moved for you.");
    RenderSeats();
}

void LudoScreen::Narrate(const LudoLogEntry& entry)
{
    LudoSeatNames seats;
    seats.MySeat = _mySeat;
    seats.SeatName = [this](int32_t seat) { return SeatName(seat); };
    if (_view && _view->Table) seats.TokensPerSeat = _view->Table->Board.TokensPerSeat;
    // Qualified because the member of the same name would otherwise hide the namespace function.
    const LudoNarration line = Ludo::Narrate(entry, seats);
    // Always fresh, so rolling the same number twice in a row still lands with its sound.
    if (line.Die) ShowDieFace(*line.Die, true);
    if (line.Hint) SetHint(*line.Hint);
    if (line.Toast) Toast(*line.Toast);
    if (!line.Cue) return;
    // The cue for a landed move waits for the motion time instead of sounding at the start. It is
    // copied because the narration is gone by the time the timer runs.
    if (line.MoveLanded) {
        if (!_root) return;
        const LudoCue cue = *line.Cue;
        Later(MotionMs(_motion ? _motion->NormalMs() : 0), [this, cue] { Cue(cue); });
        return;
    }
    Cue(*line.Cue);
}

void LudoScreen::Cue(const LudoCue& cue)
{
    _context.Feel().Play(cue.Sound, static_cast<float>(cue.Volume));
    if (cue.Haptic != HapticStrength::None) _context.Feel().Vibrate(cue.Haptic, 1);
}

// ---- settlement

void LudoScreen::OnSettled(const LudoSettled& settled)
{
    // The turn is closed down even when no result came with the message. Seat -1 matches no seat,
    // so RenderAction no longer reports anyone as playing.
    StopClock();
    ClearPicks();
    if (_board) _board->SetTurnSeat(-1);
    _turn.Seat = -1;
    if (!settled.Result) return;
    // The settled table is adopted first, since the buy-in below is read from _public.
    if (settled.Table) _public = settled.Table;
    RenderSeats();

    const Models::TableResult& result = *settled.Result;
    const bool seated = settled.MySeat.has_value();
    LudoSettlementFacts facts;
    facts.Abandoned = result.Reason == Models::TableEndReason::Abandoned;
    facts.Seated = seated;
    facts.Won = settled.IWon();
    facts.AnyWinner = !result.Winners.empty();
    if (facts.AnyWinner) facts.FirstWinnerName = SeatName(result.Winners.front());
    facts.PayoutAmount = settled.MyPayout();
    facts.BuyInAmount = _public ? _public->BuyIn : Models::Money();
    facts.Pot = result.Pot.ToAmount(nullptr, 2);
    facts.Rake = result.Rake.ToAmount(nullptr, 2);
    facts.Payout = facts.PayoutAmount.ToAmount(nullptr, 2);
    facts.BuyIn = facts.BuyInAmount.ToAmount(nullptr, 2);
    const LudoResult shown = ResultFor(facts);
    // Must precede the win branch: ShowResult hides the multiplier badge, which that branch then
    // shows again.
    ShowResult(shown.Verdict, shown.Title, shown.Detail, shown.Amount);
    // An abandoned hand shows its banner and returns to the lobby, with no sound, celebration or
    // entry in the recent hands.
    if (facts.Abandoned) {
        ShowLobby();
        return;
    }
    if (facts.Won) {
        SetText("result-mult-value", shown.Multiplier);
        // Parsed from the very text on display, so the celebration tier matches the number the
        // player sees.
        const Platform::Decimal multiplier = Platform::Decimal::Parse(shown.Multiplier);
        const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(multiplier);
        if (Element* mult = Find("result-mult")) {
            mult->AddClass(kShown);
            Client::Feel::MultiplierHeat::ApplyTier(mult, tier);
            if (_ladder) _ladder->Fire(tier, mult);
        }
        _context.Feel().Play(GameSound::CoinShower, SettleShowerLvl);
    } else if (shown.Verdict == "lost") {
        _context.Feel().Play(GameSound::BustThump, LossLevel);
        FlashLossWash();
    }
    // A win records the shown amount without its first character, a loss the buy-in. substr(1)
    // throws on an empty string, so a recorded win needs a non-empty Amount.
    if (shown.Recorded) RecordHand(*shown.Recorded, *shown.Recorded ? shown.Amount.substr(1) : facts.BuyIn);
    ShowLobby();
    SetTurnCopy("HAND COMPLETE", false);
    RenderContext();
}

// The verdict becomes part of a class name, "lost" giving "result-banner--lost". A new verdict
// needs its own removal here, or its class would linger on later banners.
void LudoScreen::ShowResult(std::string_view verdict, std::string_view title, std::string_view detail,
                            std::string_view amount)
{
    if (Element* result = Find("result")) {
        result->RemoveClass("result-banner--won");
        result->RemoveClass("result-banner--lost");
        result->RemoveClass("result-banner--push");
        result->AddClass("result-banner--" + std::string(verdict));
        result->RemoveClass(kShown);
        std::weak_ptr<Element> weak = result->Self();
        // Shown again on the next turn of the scheduler, so every result's entrance runs anew.
        Later(1, [weak] {
            if (auto alive = weak.lock()) alive->AddClass(kShown);
        });
    }
    Mark("result-mult", kShown, false);
    SetText("result-verdict", title);
    SetText("result-detail", detail);
    SetText("result-amount", amount);
}

void LudoScreen::FlashLossWash()
{
    Element* wash = Find("wash");
    if (wash == nullptr || !_motion) return;
    const int64_t d = std::llround(_motion->NormalMs());
    // Leaves before any class is added when the duration rounds to zero, as 0.4 does, so no wash
    // appears when motion takes no time.
    if (d <= 0) return;
    wash->AddClass("game-screen__wash--loss");
    wash->AddClass("is-washing");
    std::weak_ptr<Element> weak = wash->Self();
    Later(d, [weak] {
        if (auto alive = weak.lock()) {
            alive->RemoveClass("game-screen__wash--loss");
            alive->RemoveClass("is-washing");
        }
    });
}

// Kept oldest first: a thirteenth hand pushes out the first.
void LudoScreen::RecordHand(bool won, std::string amount)
{
    _hands.push_back(HandRow{won, std::move(amount)});
    while (_hands.size() > static_cast<std::size_t>(HandsKept))
        _hands.erase(_hands.begin());
}

// ---- refusals

void LudoScreen::OnFailed(const LudoFailure& failure)
{
    ResetJoinButton();
    // Cleared before RenderAction so that a refused roll leaves ROLL pressable again if the phase
    // is still Roll.
    _rollInFlight = false;
    Mark("die", kRolling, false);
    // The button is drawn again before the refusal's hint, which would otherwise give way at
    // once to the phase's own hint.
    RenderAction();
    const LudoRefusal refusal = RefusalFor(failure.Code, failure.Message);
    if (refusal.Toast) Toast(*refusal.Toast);
    if (refusal.Hint) SetHint(*refusal.Hint);
}

} // namespace Casino::Games::Ludo
