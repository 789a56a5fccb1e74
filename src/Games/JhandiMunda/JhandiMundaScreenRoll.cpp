// The life of one roll: the checks, the tumble under the rising rattle, the beat joined with the
// reply, the dice landing one by one while the cells tally them, and the verdict.
#include "Games/JhandiMunda/JhandiMundaScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/JhandiMunda/JhandiMundaRules.h"
#include "Games/JhandiMunda/JhandiMundaSymbolArt.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::JhandiMunda {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kTumblingClass = "is-tumbling";
constexpr std::string_view kLandedClass = "is-landed";
constexpr std::string_view kYoursClass = "is-yours";
constexpr std::string_view kJackpotClass = "is-jackpot";
constexpr std::string_view kOnClass = "is-on";
constexpr std::string_view kRedClass = "is-red";

} // namespace

void JhandiMundaScreen::OnAction()
{
    // 1. One roll at a time, a client, and a session (or demo play).
    if (!_client || !_flow.MayBet()) return;
    // 2. Only a known balance refuses a stake; an unknown one leaves it to the server. Demo play
    // hears that its credits ran out; the text is the same.
    if (!_flow.Covers(_stake, _balance, JhandiMundaRules::kNotEnoughBalance,
                      JhandiMundaRules::kNotEnoughBalance))
        return;
    // 3. Busy until the verdict: a tap while the dice land drops nothing.
    OpenRules(false);
    _flow.Begin();
    _context.Feel().Play(GameSound::BetTick, ChipLevel);
    // 4-5.
    ResetDice();
    SetText("fairness", "");
    ShowPlaque({}, JhandiMundaRules::kRolling, {}, {}, {});
    // 6.
    StartTumble();
    StartRattle();
    // 7. Whichever of the beat and the reply comes second applies the result, once.
    _roll += 1;
    _client->PlaceBet(Money::ToWire(_stake), _symbol,
                      _flow.Join(_root.get(), RevealMs(),
                                 [this](JhandiMundaResult result) { ApplyResult(std::move(result)); }));
}

void JhandiMundaScreen::ResetDice()
{
    for (const auto& die : _dice) {
        die->RemoveClass(kLandedClass);
        die->RemoveClass(kYoursClass);
        die->RemoveClass(kJackpotClass);
    }
    _tally.Reset();
    ClearMarks();
    WriteTally();
}

void JhandiMundaScreen::PaintDie(std::size_t index, std::string_view symbol)
{
    if (index >= _faces.size()) return;
    JhandiMundaSymbolArt::Write(_faces[index].get(), symbol);
    // Hearts and diamonds in the red of the suits, the others in the dice's ink.
    _faces[index]->EnableClass(kRedClass, symbol == "heart" || symbol == "diamond");
}

void JhandiMundaScreen::StartTumble()
{
    StopTumble();
    if (!_root) return;
    for (const auto& die : _dice)
        die->AddClass(kTumblingClass);
    _tumbleStep = 0;
    _tumble = _root->Schedule()
                  .Execute(_life.Bind([this] {
                      _tumbleStep += 1;
                      // Each die one symbol ahead of the one before it, cycling in board order.
                      for (std::size_t i = 0; i < _faces.size(); ++i)
                          PaintDie(i, JmBoard::Symbols[(i + static_cast<std::size_t>(_tumbleStep)) %
                                                       JmBoard::kSymbolCount]);
                  }))
                  .Every(FastMs());
}

void JhandiMundaScreen::StopTumble()
{
    if (_tumble) _tumble->Cancel();
    _tumble.reset();
    for (const auto& die : _dice)
        die->RemoveClass(kTumblingClass);
}

void JhandiMundaScreen::StartRattle()
{
    if (!_root) return;
    _rattle.Start(*_root, _context.Feel(), RevealMs());
}

void JhandiMundaScreen::StopRattle()
{
    _rattle.Stop();
}

void JhandiMundaScreen::ApplyResult(JhandiMundaResult result)
{
    StopTumble();
    if (_flow.Refused(result, Flow::Request::Deal)) {
        // The flow has shown the code's text and left busy; the dice go back to rest.
        StopRattle();
        _state = JhandiMundaBetState::Idle;
        for (std::size_t i = 0; i < _faces.size(); ++i)
            PaintDie(i, JmBoard::Symbols[i % JmBoard::kSymbolCount]);
        if (_context.Demo->MeansOutOfCredits(result.Error)) _context.Demo->NoteOutOfCredits();
        Render();
        return;
    }
    LandDie(result, 0, FastMs(), _roll);
}

void JhandiMundaScreen::WriteTally()
{
    for (std::size_t i = 0; i < _cellCounts.size(); ++i) {
        const int32_t count = _tally.CountOf(i);
        _cellCounts[i]->SetText(count > 0 ? std::to_string(count) : std::string());
        _cellCounts[i]->EnableClass(kOnClass, count > 0);
    }
}

void JhandiMundaScreen::LandDie(const JhandiMundaResult& result, std::size_t index, int64_t cadence,
                                uint64_t roll)
{
    if (roll != _roll) return;
    const std::size_t landing = std::min(result.Dice.size(), _dice.size());
    if (index >= landing) {
        // No dice (or none left on screen): the verdict at once.
        StopRattle();
        Settle(result);
        return;
    }
    const std::string key = result.Dice[index].value_or(std::string());
    PaintDie(index, key);
    Element& die = *_dice[index];
    die.AddClass(kLandedClass);
    const bool matched = key == result.Symbol;
    die.EnableClass(kYoursClass, matched);
    _tally.Land(key);
    WriteTally();
    const bool more = index + 1 < landing;
    _context.Feel().Play(matched ? GameSound::CoinShimmer : GameSound::BetTick,
                         more ? DieKnockLevel : LastKnockLevel);
    _context.Feel().Vibrate(more ? HapticStrength::Light : HapticStrength::Medium, 1);
    if (!more) {
        StopRattle();
        Settle(result);
        return;
    }
    Client::Framework::ScreenTimers::Later(
        _root.get(), _life.Watch(), cadence,
        [this, result, index, cadence, roll] { LandDie(result, index + 1, cadence, roll); });
}

void JhandiMundaScreen::Settle(const JhandiMundaResult& result)
{
    // 1.
    _flow.Release();
    _state = JhandiMundaBetState::Settled;
    _flow.SetBusy(false);
    // 2-3.
    const Decimal multiplier = Money::Parse(result.Multiplier);
    const Decimal payout = Money::Parse(result.Payout);
    MarkDrawn(result.Count);
    const auto verdict = JhandiMundaRules::VerdictOf(result.Won, multiplier);
    const std::string count = JhandiMundaRules::CountText(result, verdict);
    switch (verdict) {
    case JhandiMundaRules::Verdict::Full: {
        // 4. The celebration plays its own sound and haptic, once.
        ShowPlaque(JhandiMundaRules::kWonBadge, count, JhandiMundaRules::MultiplierText(multiplier),
                   _context.Amounts().Amount(payout), "is-won");
        for (const auto& die : _dice)
            if (die->HasClass(kYoursClass)) die->AddClass(kJackpotClass);
        if (_ladder) _ladder->Fire(MultiplierHeat::TierOf(multiplier), Find("dice"));
        if (result.Count >= JmBoard::kDice) {
            _context.Feel().Vibrate(HapticStrength::Heavy, 1);
            _context.Feel().Play(GameSound::CashOutDing, 1.0f);
        }
        _context.Demo->NoteWin(multiplier, payout);
        break;
    }
    case JhandiMundaRules::Verdict::Part:
        // 5.
        ShowPlaque(JhandiMundaRules::kPartBadge, count, JhandiMundaRules::MultiplierText(multiplier),
                   _context.Amounts().Amount(payout), "is-part");
        _context.Feel().Play(GameSound::CoinShimmer, PartLevel);
        _context.Feel().LightPulse();
        break;
    case JhandiMundaRules::Verdict::Loss:
        // 6.
        ShowPlaque(JhandiMundaRules::kLostBadge, count, {}, {}, "is-lost");
        _context.Feel().Play(GameSound::BustThump, BustLevel);
        _context.Feel().LightPulse();
        break;
    }
    // 7. A reply that named no balance leaves the shown one as it was.
    SetText("fairness", JhandiMundaRules::FairnessLine(result));
    PushLast(result);
    if (!result.Balance.empty()) {
        if (_wallet)
            _wallet->Learn(Money::Parse(result.Balance));
        else
            ApplyBalance(Money::Parse(result.Balance));
    }
    Render();
}

} // namespace Casino::Games::JhandiMunda
