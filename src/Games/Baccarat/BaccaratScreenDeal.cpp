// The table's second half: the deal of the coup with the squeeze of each third card, the totals,
// the winner, the road, the settlement held until the deal has shown, the verdict and the
// celebration, the ghost of the last hand, card sizing and the fairness panel.

#include "Games/Baccarat/BaccaratScreen.h"

#include "Feel/Depth/GlowLayer.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/LastHand.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Transport/TableBetRun.h"
#include "Games/Baccarat/BaccaratLimits.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Casino::Games::Baccarat {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Table::Card;
using Table::FeltFocus;
using Table::PlayingCardElement;

namespace {

// SetTotal strips each of these before adding one, so a new modifier has to be listed here or it
// would stay on the badge through the next total.
constexpr std::string_view kTotalModifiers[] = {"ptotal--win", "ptotal--push", "ptotal--soft",
                                                "ptotal--bust"};
constexpr std::string_view kVerdictModifiers[] = {"verdict--won", "verdict--lost", "verdict--push"};
// ClearTable takes these off the verdict so that the heat of one win is not carried into the next
// coup.
constexpr std::string_view kHeatClasses[] = {"mult--low", "mult--mid", "mult--high", "mult--max"};
constexpr std::string_view kShown = "is-shown";

int64_t WholeMs(float ms, int64_t floor)
{
    // Casting a NaN or an infinity to an integer is undefined, so the check comes before the cast.
    // Fractions are cut, not rounded: 180.9 with a floor of 1 gives 180, and 0.4 gives 1.
    if (!std::isfinite(ms)) return floor;
    return std::max<int64_t>(static_cast<int64_t>(ms), floor);
}

int64_t RoundNumber(std::string_view roundId)
{
    // OpenRoundProof takes a result below 1 to mean that there is no round to name.
    return Table::TableBetRun::RoundNumber(roundId, 0);
}

// The known cards of a hand as the record lists them.
template <class TCodes> int KnownCards(const TCodes& codes)
{
    // A card that is listed but not known is left out of the count, so ShowFinalTotals can still
    // show a dash for a hand whose codes are only partly known.
    const std::vector<Card> cards = Card::ParseAll(codes);
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](const Card& c) { return c.IsKnown(); }));
}

std::shared_ptr<Label> MakeLabel(std::string_view cls, const std::string& text)
{
    auto label = std::make_shared<Label>();
    label->AddClass(cls);
    label->SetText(text);
    // The text takes no pointer input of its own, so it cannot get in the way of whatever lies
    // around or beneath it.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

// --- the drawn round

void BaccaratScreen::OnDrawn(const BaccaratRound& round)
{
    // Stored first because RenderRoad reads the road from _round, not from an argument.
    _round = round;
    // Only a round with a result is remembered here. OpenRoundProof falls back on this id while a
    // later round is still in play.
    if (round.State == BaccaratRoundState::Drawn || round.State == BaccaratRoundState::Settled)
        _lastResultRound = round.RoundId;
    RenderRoad();
    RenderSpots();
    RenderStatus();
    // The deal starts before the demo settlement is asked for, so an answer that arrives while the
    // cards are turning finds the reveal running and is held by OnSettled.
    BeginSqueeze(round);
    FetchDemoSettlement(round.RoundId);
}

void BaccaratScreen::FetchDemoSettlement(const std::string& roundId)
{
    if (!_context.OnDemo() || !_client) return;
    _context.Demo->Refresh();
    _client->FetchDemoSettlement(RoundNumber(roundId), _life.Bind([this](const BaccaratRound& result) {
        // The table may have moved on to another round while the request was out, and a late
        // answer must not overwrite it. If either id is empty there is nothing to compare, and the
        // answer is let through.
        if (!_round.RoundId.empty() && !result.RoundId.empty() && result.RoundId != _round.RoundId) return;
        // Tells FinishSqueeze that this round already has its settlement, so it does not ask a
        // second time.
        _demoSettledRound = result.RoundId;
        OnSettled(result);
    }));
}

// Lays the whole deal out up front as steps timed from now. With fast 100, reveal 300 and slow
// 500, a beat is 400: the opening cards turn at 0, 400, 800 and 1200, and the two-card totals show
// at 1600. A player's third card is slotted at 1600, turned at 2100 and finished at 2500. A
// banker's third then runs from 2500 to 3400, when FinishSqueeze closes the deal.
void BaccaratScreen::BeginSqueeze(const BaccaratRound& round)
{
    const std::vector<Card> player = Card::ParseAll(round.PlayerCards);
    const std::vector<Card> banker = Card::ParseAll(round.BankerCards);
    // Without a full opening hand on both sides there is nothing to animate. The reveal is marked
    // as not running, so a settlement is applied at once instead of waiting for a deal that never
    // ends.
    if (player.size() < static_cast<std::size_t>(OpeningCards) ||
        banker.size() < static_cast<std::size_t>(OpeningCards)) {
        _flow.SetRevealRunning(false);
        ShowFinalTotals(round);
        return;
    }
    _flow.SetRevealRunning(true);
    // Step copies this id and the generation when it schedules, so both must be set before the
    // first Step below, or the steps would compare against the previous deal.
    _revealRound = round.RoundId;
    // The rows may have had their size before the style metrics resolved: fit again now.
    FitCards();
    // A deal of its own: steps of an earlier deal of this same round (a snapshot that restarts
    // it) no longer run, so no card turns twice and a held settlement waits for this deal's end.
    ++_dealGeneration;
    // Sweeps the rows, including a ghost of the last hand, before four face-down slots are added
    // in dealing order: player, banker, player, banker.
    ClearTable(false);
    AddSlot(_playerHand, _playerCards);
    AddSlot(_bankerHand, _bankerCards);
    AddSlot(_playerHand, _playerCards);
    AddSlot(_bankerHand, _bankerCards);

    // Without motion settings a beat is 2 ms and the squeeze pause is 0, so the same steps still
    // run but the opening totals are due after 8 ms.
    const int64_t reveal = _motion ? WholeMs(_motion->RevealMs(), 1) : 1;
    const int64_t fast = _motion ? WholeMs(_motion->FastMs(), 1) : 1;
    const int64_t slow = _motion ? WholeMs(_motion->SlowMs(), 0) : 0;
    const int64_t beat = fast + reveal;

    // AddSlot adds nothing when its row is missing, so a list can be shorter than expected. The
    // null returned then makes TurnAt skip that card while the rest of the schedule goes on.
    const auto dealt = [](const std::vector<std::shared_ptr<PlayingCardElement>>& list, std::size_t i) {
        return i < list.size() ? list[i] : nullptr;
    };
    // A delay of 0 runs inside this call, so the first card starts turning before BeginSqueeze
    // returns.
    TurnAt(dealt(_playerCards, 0), player[0], 0);
    TurnAt(dealt(_bankerCards, 0), banker[0], beat);
    TurnAt(dealt(_playerCards, 1), player[1], 2 * beat);
    TurnAt(dealt(_bankerCards, 1), banker[1], 3 * beat);
    // The round is captured by copy because the reference may be gone by the time the step runs,
    // and _round may already hold the settlement.
    Step(4 * beat, [this, round] { ShowTwoCardTotals(round); });

    // A running clock: each third card moves it on by slow + beat, so the banker's squeeze starts
    // where the player's ended, or straight after the opening totals if the player stood.
    int64_t t = 4 * beat;
    if (player.size() > 2) {
        const Card third = player[2];
        // The highlight belongs to the last card of the deal. The player's third card gets it only
        // when the banker draws none; if both draw, the banker's third gets it instead.
        const bool decisive = banker.size() < 3;
        Step(t, [this] {
            // The slot has to be added before BeginSqueezeOn and TurnLast, since both act on
            // whichever card is last in the list.
            AddSlot(_playerHand, _playerCards);
            BeginSqueezeOn(true);
        });
        Step(t + slow, [this, third, decisive] { TurnLast(_playerCards, third, decisive); });
        Step(t + slow + beat, [this] { EndSqueeze(); });
        t += slow + beat;
    }
    if (banker.size() > 2) {
        const Card third = banker[2];
        Step(t, [this] {
            AddSlot(_bankerHand, _bankerCards);
            BeginSqueezeOn(false);
        });
        Step(t + slow, [this, third] { TurnLast(_bankerCards, third, true); });
        Step(t + slow + beat, [this] { EndSqueeze(); });
        t += slow + beat;
    }
    Step(t, [this] { FinishSqueeze(); });
}

void BaccaratScreen::Step(int64_t delayMs, std::function<void()> action)
{
    // Pending steps are not cancelled but checked when they fire. The round id drops steps of
    // another round, and the generation drops steps of an earlier deal of the same round, which
    // the id alone could not tell apart.
    At(delayMs, [this, round = _revealRound, generation = _dealGeneration, action = std::move(action)] {
        if (_revealRound == round && _dealGeneration == generation) action();
    });
}

void BaccaratScreen::At(int64_t delayMs, std::function<void()> action)
{
    if (!action) return;
    // Runs the action before At returns, so a caller passing 0 must already have set up the state
    // the action reads.
    if (delayMs < 1) {
        action();
        return;
    }
    _flow.Later(delayMs, std::move(action));
}

void BaccaratScreen::AddSlot(Element* row, std::vector<std::shared_ptr<PlayingCardElement>>& list)
{
    if (row == nullptr) return;
    auto card = std::make_shared<PlayingCardElement>();
    card->AddClass(kCardSizeClass);
    // The value is not given to the card here; it arrives with Reveal, when the step for this card
    // fires.
    card->DealFaceDown();
    row->Add(card);
    // List order is dealing order. TurnLast and BeginSqueezeOn rely on the newest card being at
    // the back.
    list.push_back(card);
    // Applied to the whole list because a third card changes the margin of the second as well.
    // Sizing follows the Add above because SizeCards finds cards by searching the row.
    ApplyOverlap(list);
    SizeCards(row);
    Table::CardTravel::FromShoe(card.get(), _shoe, 1, _context.Feedback);
    if (auto spot = Table::SeatSpotElement::In(row)) spot->SetOccupied(true);
}

void BaccaratScreen::TurnAt(const std::shared_ptr<PlayingCardElement>& card, const Card& value,
                            int64_t delayMs)
{
    // A weak pointer keeps a pending step from holding on to a card that has since been swept. A
    // card that is gone, or was never dealt, is skipped together with its sound.
    Step(delayMs, [this, weak = std::weak_ptr<PlayingCardElement>(card), value] {
        const auto live = weak.lock();
        if (!live) return;
        live->Reveal(value, _motion.get());
        _context.Feel().Play(GameSound::CardSnap, CardVolume);
    });
}

void BaccaratScreen::TurnLast(const std::vector<std::shared_ptr<PlayingCardElement>>& list, const Card& value,
                              bool decisive)
{
    if (list.empty()) return;
    const std::shared_ptr<PlayingCardElement>& last = list.back();
    // The highlight is added in the callback handed to Reveal, not when the turn begins. The
    // callback holds the card weakly, so the card is not kept alive by its own callback.
    last->Reveal(value, _motion.get(), [weak = std::weak_ptr<PlayingCardElement>(last), decisive] {
        if (const auto live = weak.lock(); live && decisive) live->AddClass("is-highlit");
    });
    _context.Feel().Play(GameSound::CardSnap, CardVolume);
}

// --- the squeeze

void BaccaratScreen::BeginSqueezeOn(bool playerSide)
{
    // Returning here also leaves the sound loop unstarted. Once past this point the loop runs
    // until EndSqueeze stops it, so each call needs a matching end.
    if (_root == nullptr) return;
    _root->AddClass("is-squeezing");
    // The side that is not drawing waits. Both seats are set each time, so a banker squeeze that
    // follows a player squeeze swaps the two without leftovers.
    if (_seatPlayer != nullptr) _seatPlayer->EnableClass("is-waiting", !playerSide);
    if (_seatBanker != nullptr) _seatBanker->EnableClass("is-waiting", playerSide);
    SetFocus(static_cast<int>(playerSide ? FeltFocus::Left : FeltFocus::Right));
    const auto light = [](const std::shared_ptr<Client::Feel::GlowLayer>& glow, bool on) {
        if (!glow) return;
        glow->SetHidden(!on);
        glow->SetLit(on);
    };
    light(_playerGlow, playerSide);
    light(_bankerGlow, !playerSide);
    const auto& drawing = playerSide ? _playerCards : _bankerCards;
    if (!drawing.empty()) drawing.back()->AddClass(PlayingCardElement::kChargingClass);
    SetStatus(playerSide ? "PLAYER DRAWS  \u00b7  SQUEEZE" : "BANKER DRAWS  \u00b7  SQUEEZE");
    if (_status != nullptr) _status->AddClass("is-squeeze");
    _context.Feel().Play(GameSound::ShoeDraw, ShoeVolume);
    _context.Feel().StartLoop(GameSound::Rising, SqueezeBedPitch, SqueezeBedVolume);
    _context.Feel().LightPulse();
}

void BaccaratScreen::EndSqueeze()
{
    // Stopped before the root check, so the sound ends even when there is no root to restyle. The
    // method can be called with no squeeze under way, as ClearTable and FinishSqueeze do.
    _context.Feel().StopLoop();
    if (_root == nullptr) return;
    _root->RemoveClass("is-squeezing");
    for (Element* seat : {_seatPlayer, _seatBanker})
        if (seat != nullptr) seat->RemoveClass("is-waiting");
    for (const auto& glow : {_playerGlow, _bankerGlow}) {
        if (!glow) continue;
        glow->SetLit(false);
        glow->SetHidden(true);
    }
    SetFocus(static_cast<int>(FeltFocus::Centre));
    if (_status != nullptr) _status->RemoveClass("is-squeeze");
}

void BaccaratScreen::FinishSqueeze()
{
    // The balance held while the cards turned moves now, then the held settlement shows.
    _flow.EndReveal(
        [this] {
            EndSqueeze();
            // Reads _round, not the record the deal began with: OnSettled may have replaced it
            // with the settlement while the cards were turning.
            ShowFinalTotals(_round);
            MarkWinner(_round);
        },
        {});
    // A server that settles practice bets after the draw had none in the history the draw's read
    // found: the deal's end reads it again.
    if (!_queuedSettlement && _context.OnDemo() && _demoSettledRound != _revealRound)
        FetchDemoSettlement(_revealRound);
    if (!_queuedSettlement) return;
    const BaccaratRound held = std::move(*_queuedSettlement);
    // Moving out of an optional leaves it engaged, so without this reset the next deal's end would
    // apply a leftover record.
    _queuedSettlement.reset();
    ApplySettlement(held);
}

// --- totals and the winner

std::string BaccaratScreen::Total(const std::optional<int32_t>& value)
{
    // An absent total becomes the no-figure text, while a real total of 0 is printed as 0.
    return value ? std::to_string(*value) : std::string(kNoFigure);
}

void BaccaratScreen::SetTotal(Element* badge, Label* label, const std::string& text,
                              std::string_view modifier)
{
    if (label != nullptr) label->SetText(text);
    if (badge == nullptr) return;
    // All modifiers come off first, so a call without one returns the badge to its plain look. The
    // label and the badge are checked separately, and either may be missing.
    for (const std::string_view each : kTotalModifiers)
        badge->RemoveClass(each);
    if (!modifier.empty()) badge->AddClass(modifier);
}

void BaccaratScreen::ShowTwoCardTotals(const BaccaratRound& round)
{
    // Uses the totals of the first two cards, because the final totals would give away the third
    // card before it is turned.
    SetTotal(_playerTotal, _playerTotalValue, Total(round.PlayerTwoCardTotal));
    SetTotal(_bankerTotal, _bankerTotalValue, Total(round.BankerTwoCardTotal));
    for (Element* mark : {_playerNatural, _bankerNatural})
        if (mark != nullptr) mark->RemoveClass(kShown);
    if (round.Natural) SetStatus("NATURAL \u2014 BOTH HANDS STAND");
}

void BaccaratScreen::ShowFinalTotals(const BaccaratRound& round)
{
    // A hand of fewer than two cards has no total yet: "—", never a 0 it does not hold.
    const auto figure = [](int known, int32_t total) {
        return known < OpeningCards ? std::string(kNoFigure) : std::to_string(total);
    };
    // A tie tints both badges as a push. With a winner only that side's badge is tinted, and with
    // no winner yet the empty modifier clears both.
    const std::string_view push = round.Winner == BaccaratSide::Tie ? "ptotal--push" : "";
    SetTotal(_playerTotal, _playerTotalValue, figure(KnownCards(round.PlayerCards), round.PlayerTotal),
             round.Winner == BaccaratSide::Player ? "ptotal--win" : push);
    SetTotal(_bankerTotal, _bankerTotalValue, figure(KnownCards(round.BankerCards), round.BankerTotal),
             round.Winner == BaccaratSide::Banker ? "ptotal--win" : push);
}

void BaccaratScreen::MarkWinner(const BaccaratRound& round)
{
    // One coup can be marked twice, at the deal's end and again when its settlement is applied, so
    // earlier marks are cleared from both seats first.
    for (Element* seat : {_seatPlayer, _seatBanker}) {
        if (seat == nullptr) continue;
        seat->RemoveClass("is-winner");
        seat->RemoveClass("is-tied");
    }
    const std::string player = std::to_string(round.PlayerTotal);
    const std::string banker = std::to_string(round.BankerTotal);
    switch (round.Winner) {
    case BaccaratSide::Player:
        if (_seatPlayer != nullptr) _seatPlayer->AddClass("is-winner");
        SetFocus(static_cast<int>(FeltFocus::Left));
        SetStatus("PLAYER WINS  \u00b7  " + player + " v " + banker);
        break;
    case BaccaratSide::Banker:
        if (_seatBanker != nullptr) _seatBanker->AddClass("is-winner");
        SetFocus(static_cast<int>(FeltFocus::Right));
        // The winner's total comes first: banker 6 against player 3 reads "6 v 3".
        SetStatus("BANKER WINS  \u00b7  " + banker + " v " + player);
        break;
    case BaccaratSide::Tie:
        for (Element* seat : {_seatPlayer, _seatBanker})
            if (seat != nullptr) seat->AddClass("is-tied");
        SetFocus(static_cast<int>(FeltFocus::Centre));
        // The totals are equal in a tie, so the player's figure stands for both hands.
        SetStatus("TIE  \u00b7  BOTH " + player, "bc__status--push");
        break;
    case BaccaratSide::None:
        // With no winner yet, no seat is marked and the status line keeps its text.
        SetFocus(static_cast<int>(FeltFocus::Centre));
        break;
    }
}

void BaccaratScreen::SetFocus(int focus)
{
    // Callers pass a FeltFocus cast to int, and it is cast back here without a range check.
    if (_feltArt != nullptr) _feltArt->SetFocus(static_cast<FeltFocus>(focus));
}

// --- settlement

void BaccaratScreen::OnSettled(const BaccaratRound& round)
{
    // Replaced even when the settlement is held, so the rest of the screen already works from the
    // settled record.
    _round = round;
    if (_flow.RevealRunning()) {
        // Only one settlement is held; a newer one that arrives during the same deal replaces it.
        // FinishSqueeze applies it.
        _queuedSettlement = round;
        return;
    }
    ApplySettlement(round);
}

void BaccaratScreen::ApplySettlement(const BaccaratRound& round)
{
    // Road, spots and dock are redrawn after this because RenderRoad works from _round. It is set
    // again here since a held settlement comes from the queue.
    _round = round;
    _lastResultRound = round.RoundId;
    ShowFinalTotals(round);
    MarkWinner(round);
    RenderRoad();
    RenderSpots();
    RenderDock();
    // A record without a balance leaves the figure on screen alone instead of parsing an empty
    // text.
    if (const std::string_view balance = TextOf(round.Balance); !balance.empty())
        SetBalance(Client::Feel::Money::Parse(balance));
    BuildSettlementRows(round);
    const Decimal staked = Client::Feel::Money::Parse(TextOf(round.TotalStaked));
    const Decimal returned = Client::Feel::Money::Parse(TextOf(round.TotalReturned));
    // With nothing staked, the cards, road and rows are still brought up to date but no verdict is
    // shown. It also means the divisions below never have a zero divisor.
    if (staked <= Decimal()) {
        if (_verdict != nullptr) _verdict->RemoveClass(kShown);
        return;
    }
    if (returned > staked) {
        // The status shows the net win, while the heat uses the gross ratio: 10 staked and 19.50
        // returned reads as a win of 9.50 at a multiplier of 1.95.
        SetStatus("YOU WIN " + AmountText(returned - staked), "bc__status--win");
        ShowVerdict("+", "WON", "verdict--won");
        const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(returned / staked);
        if (_ladder && _verdict != nullptr) {
            Client::Feel::MultiplierHeat::ApplyTier(_verdict, tier);
            _ladder->Fire(tier, _verdict);
        } else {
            _context.Feel().VibrateWin(tier);
        }
        if (_context.Demo) {
            const std::string_view best = TextOf(round.BestMultiplier);
            // The record's own best multiplier is preferred; the ratio over the whole stake is
            // used only when that field is empty.
            _context.Demo->NoteWin(best.empty() ? returned / staked : Client::Feel::Money::Parse(best),
                                   returned);
        }
        return;
    }
    // Judged on the sum of all bets, not on each one. If 10 on one spot returns 20 and 10 on
    // another loses, 20 came back for 20 staked, so the verdict is a push although the rows say
    // won and lost.
    if (returned == staked) {
        SetStatus("PUSH \u2014 STAKE RETURNED", "bc__status--push");
        ShowVerdict("=", "PUSH", "verdict--push");
        return;
    }
    // Reached whenever less came back than was staked, so a partial return, such as 5 back on 20,
    // also counts as lost.
    SetStatus("NO WIN THIS ROUND", "bc__status--loss");
    ShowVerdict("\u2212", "LOST", "verdict--lost");
    _context.Feel().Play(GameSound::BustThump, LossVolume);
}

void BaccaratScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    if (_verdict == nullptr) return;
    if (_verdictGlyph != nullptr) _verdictGlyph->SetText(std::string(glyph));
    if (_verdictLabel != nullptr) _verdictLabel->SetText(std::string(label));
    // The verdict element is reused from coup to coup, so the previous outcome's class must go
    // before the new one is added.
    for (const std::string_view each : kVerdictModifiers)
        _verdict->RemoveClass(each);
    _verdict->AddClass(modifier);
    _verdict->AddClass(kShown);
}

void BaccaratScreen::BuildSettlementRows(const BaccaratRound& round)
{
    if (_settlements == nullptr) return;
    // Rows are rebuilt from scratch, so applying the same settlement twice does not double them.
    _settlements->Clear();
    if (round.Settlements.empty()) {
        _settlements->RemoveClass(kShown);
        return;
    }
    for (const BaccaratSettlement& settlement : round.Settlements) {
        auto row = std::make_shared<Element>();
        row->AddClass("bc__settle-row");
        // Push is tested before won, here and in the value text below, so a bet flagged as both is
        // shown as a push in both places.
        row->AddClass(settlement.Push  ? "bc__settle-row--push"
                      : settlement.Won ? "bc__settle-row--won"
                                       : "bc__settle-row--lost");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        const std::string returned = AmountText(Client::Feel::Money::Parse(TextOf(settlement.Returned)));
        row->Add(MakeLabel("bc__settle-name", std::string(BaccaratLimits::Label(settlement.Bet))));
        row->Add(
            MakeLabel("bc__settle-stake", AmountText(Client::Feel::Money::Parse(TextOf(settlement.Stake)))));
        row->Add(MakeLabel("bc__settle-value", settlement.Push  ? "PUSH  " + returned
                                               : settlement.Won ? "WON  " + returned
                                                                : std::string("LOST")));
        _settlements->Add(row);
    }
    _settlements->AddClass(kShown);
}

// --- road

void BaccaratScreen::RenderRoad()
{
    if (_road == nullptr) return;
    // The whole road comes with the round, so it is redrawn in full instead of having one cell
    // appended.
    _road->Clear();
    for (const BaccaratRoadEntry& entry : _round.Road) {
        auto cell = std::make_shared<Element>();
        cell->AddClass("bc__road-cell");
        cell->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        std::string_view glyph = "T";
        if (entry.Winner == BaccaratSide::Player) {
            cell->AddClass("bc__road-cell--player");
            glyph = "P";
        } else if (entry.Winner == BaccaratSide::Banker) {
            cell->AddClass("bc__road-cell--banker");
            glyph = "B";
        } else {
            cell->AddClass("bc__road-cell--tie");
        }
        cell->Add(MakeLabel("bc__road-glyph", std::string(glyph)));
        // Captures the cell by reference, which is fine only because it is called within this pass
        // of the loop. One cell can carry both pair dots.
        const auto mark = [&cell](std::string_view side) {
            auto dot = std::make_shared<Element>();
            dot->AddClass("bc__road-mark");
            dot->AddClass(side);
            dot->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            cell->Add(dot);
        };
        if (entry.PlayerPair) mark("bc__road-mark--player");
        if (entry.BankerPair) mark("bc__road-mark--banker");
        _road->Add(cell);
    }
    RenderRoadCounts();
}

void BaccaratScreen::RenderRoadCounts()
{
    if (_roadCounts == nullptr) return;
    if (_round.Road.empty()) {
        _roadCounts->SetText("");
        return;
    }
    int player = 0, banker = 0, tie = 0;
    // Counts cover only the entries in this round's road, and an entry without a winner adds to
    // none of the three.
    for (const BaccaratRoadEntry& entry : _round.Road) {
        if (entry.Winner == BaccaratSide::Player)
            ++player;
        else if (entry.Winner == BaccaratSide::Banker)
            ++banker;
        else if (entry.Winner == BaccaratSide::Tie)
            ++tie;
    }
    _roadCounts->SetText("P " + std::to_string(player) + "  \u00b7  B " + std::to_string(banker) +
                         "  \u00b7  T " + std::to_string(tie));
}

// --- clearing and the ghost of the last hand

void BaccaratScreen::ClearTable(bool keepAsGhost)
{
    bool ghost = false;
    if (keepAsGhost) {
        // A ghost needs cards from a live deal. When both lists are empty the verdict, rows and
        // winner marks are cleared further down, as in a full clear.
        ghost = !_playerCards.empty() || !_bankerCards.empty();
        for (auto* list : {&_playerCards, &_bankerCards}) {
            for (const auto& card : *list) {
                card->RemoveClass("is-highlit");
                card->AddClass(Table::LastHand::kDimmedClass);
                card->AddClass(Table::LastHand::kGhostClass);
            }
        }
        _ghostShown = ghost;
    } else {
        // Sweeping goes by row, not by list, because ghost cards still sit in the rows after the
        // lists have let go of them.
        Table::LastHand::Sweep(_playerHand);
        Table::LastHand::Sweep(_bankerHand);
        _ghostShown = false;
        for (auto* spot : {_playerSpot, _bankerSpot})
            if (spot != nullptr) spot->SetOccupied(false);
    }
    ShowGhostMark(_ghostShown);
    // Emptying the lists does not take the cards off the felt: a kept hand stays in its rows as
    // the ghost, and the next deal starts with empty lists.
    _playerCards.clear();
    _bankerCards.clear();
    // A ghost keeps its totals, so the dimmed cards can still be read with their figures.
    if (!keepAsGhost) {
        SetTotal(_playerTotal, _playerTotalValue, std::string(kNoFigure));
        SetTotal(_bankerTotal, _bankerTotalValue, std::string(kNoFigure));
    }
    // The table can be cleared in the middle of a squeeze, and this stops the sound loop and the
    // glow that would otherwise run on.
    EndSqueeze();
    for (Element* mark : {_playerNatural, _bankerNatural})
        if (mark != nullptr) mark->RemoveClass(kShown);
    if (_verdict != nullptr) {
        // The celebration and its heat end even when the hand stays as a ghost; the verdict itself
        // is hidden only when there is no ghost.
        _verdict->RemoveClass("is-celebrating");
        for (const std::string_view each : kHeatClasses)
            _verdict->RemoveClass(each);
    }
    if (!ghost) {
        if (_verdict != nullptr) _verdict->RemoveClass(kShown);
        if (_settlements != nullptr) {
            _settlements->RemoveClass(kShown);
            _settlements->Clear();
        }
        for (Element* seat : {_seatPlayer, _seatBanker}) {
            if (seat == nullptr) continue;
            seat->RemoveClass("is-winner");
            seat->RemoveClass("is-tied");
        }
    }
    SetFocus(static_cast<int>(FeltFocus::Centre));
}

void BaccaratScreen::ShowGhostMark(bool on)
{
    if (_lastHand != nullptr) _lastHand->EnableClass(kShown, on);
}

void BaccaratScreen::PaintGhostFromOutcome(const Net::JsonValue& outcome)
{
    if (_root == nullptr || !_root->IsAttached() || outcome.IsNull()) return;
    // The ghost goes only onto an empty felt. Painted cards are not in the card lists, so
    // _ghostShown has to be tested too, or a second call would paint over the first.
    if (!_playerCards.empty() || !_bankerCards.empty() || _ghostShown) return;
    const std::vector<Card> player = Table::LastHand::Decode(outcome["player"]);
    const std::vector<Card> banker = Table::LastHand::Decode(outcome["banker"]);
    // Both hands must decode before either is painted, so half a coup is never shown.
    if (player.empty() || banker.empty()) return;
    Table::LastHand::Paint(_playerHand, player, kCardSizeClass);
    Table::LastHand::Paint(_bankerHand, banker, kCardSizeClass);
    SizeCards(_playerHand);
    SizeCards(_bankerHand);
    _ghostShown = true;
    ShowGhostMark(true);
    for (auto* spot : {_playerSpot, _bankerSpot})
        if (spot != nullptr) spot->SetOccupied(true);
    const auto total = [&outcome](std::string_view key) {
        const Net::JsonValue& value = outcome[key];
        // A missing or unusable total becomes -1 and leaves the badge as it was, while 0 is a
        // valid total and is shown.
        return value.IsNumber() || value.IsString() ? value.AsInt(-1) : -1;
    };
    if (const int p = total("playerTotal"); p >= 0)
        SetTotal(_playerTotal, _playerTotalValue, std::to_string(p));
    if (const int b = total("bankerTotal"); b >= 0)
        SetTotal(_bankerTotal, _bankerTotalValue, std::to_string(b));
}

// --- sizing

void BaccaratScreen::FitCards()
{
    if (_playerHand == nullptr || _bankerHand == nullptr || !_metrics) return;
    const Platform::Ui::Rect a = _playerHand->ContentRect();
    const Platform::Ui::Rect b = _bankerHand->ContentRect();
    // The smaller of the two rows decides, so both hands use cards of one size.
    const float h = std::min(a.Height, b.Height);
    const float w = std::min(a.Width, b.Width);
    // Rows that have not been laid out yet give no usable size, so the current width is kept until
    // a later call.
    if (!std::isfinite(h) || !std::isfinite(w) || h <= 1 || w <= 1) return;
    const float s8 = _metrics->Px("space-8");
    const float s6 = _metrics->Px("space-6");
    const float s1 = _metrics->Px("space-1");
    const float s3 = _metrics->Px("space-3");
    if (s8 <= 0 || s6 <= 0) return;
    // Shares the row among a full hand, less a small gap per card, and adds back two overlaps
    // because ApplyOverlap pulls later cards to the left. With MaxHandCards at 3, a row of 200, a
    // gap of 4 and an overlap of 12, this is (200 - 12 + 24) / 3, about 70.7, capped at space-8.
    float width =
        std::min((w - static_cast<float>(MaxHandCards) * s1 + 2 * s3) / static_cast<float>(MaxHandCards), s8);
    // Row height limits the width too: a height of 90 at an aspect of 1.5 allows 60. The space-6
    // minimum is applied last, so it wins even where the row is too small for it.
    width = std::max(std::floor(std::min(h / CardAspect, width)), s6);
    // Changes under half a pixel are ignored, so small layout shifts do not restyle the cards.
    if (std::fabs(width - _cardWidth) < 0.5f) return;
    _cardWidth = width;
    SizeCards(_playerHand);
    SizeCards(_bankerHand);
}

void BaccaratScreen::SizeCards(Element* row)
{
    // Until FitCards has found a width, cards keep the size their class gives them.
    if (row == nullptr || _cardWidth <= 0) return;
    for (auto* card : row->Query<PlayingCardElement>()) {
        // Only direct children of the row are sized; a card element nested deeper is left alone.
        if (card->Parent() != row) continue;
        // A card not styled yet has no resolved width (NaN), and is sized too.
        if (!(std::fabs(card->Resolved().Width() - _cardWidth) <= 0.5f))
            card->Style().SetWidth(Platform::Ui::Length::Px(_cardWidth));
    }
}

void BaccaratScreen::ApplyOverlap(const std::vector<std::shared_ptr<PlayingCardElement>>& list)
{
    // Two cards lie side by side; only a third brings in the overlap. With space-3 at 12 the
    // margins are 0, -12 and -12, and the first card is never shifted.
    const float x = list.size() > 2 && _metrics ? _metrics->Px("space-3") : 0.0f;
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->Style().Set(Platform::Ui::PropertyId::MarginLeft,
                             Platform::Ui::Length::Px(i == 0 ? 0.0f : -x));
}

void BaccaratScreen::FitPrinted()
{
    if (_printed == nullptr) return;
    const float width = _printed->ContentRect().Width;
    if (!std::isfinite(width) || width <= 1) return;
    Platform::Ui::Panel* panel = _printed->GetPanel();
    if (panel == nullptr) return;
    // The text's own measured width is compared with the room it has: a text needing 210 in a
    // width of 180 turns wrapping on, and it goes off again once there is room.
    const float needed =
        panel->TextMeasurer()
            .Measure(_printed->Text(), _printed->Computed(), std::numeric_limits<float>::quiet_NaN())
            .X;
    _printed->EnableClass("is-wrapped", width < needed);
}

// --- fairness

void BaccaratScreen::OpenRoundProof()
{
    Element* host = _documentRoot != nullptr ? _documentRoot : _root;
    if (host == nullptr) return;
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    // The last hand shown, not the round in play: an open or locked round has nothing to prove yet.
    const bool shown =
        _round.State == BaccaratRoundState::Drawn || _round.State == BaccaratRoundState::Settled;
    // With no usable round number the id is left unset, and the panel still opens.
    if (const int64_t id = RoundNumber(shown ? _round.RoundId : _lastResultRound); id >= 1)
        context->LastSettledRoundId = id;
    Client::Fairness::FairnessPanel::Open(host, context, _context.ForFairness());
}

} // namespace Casino::Games::Baccarat
