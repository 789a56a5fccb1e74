// The table's reveal: the landing, each ring's tier, the hub, the history rail, the player's
// result with its verdict and toast, and the resting example before any draw.
#include "Games/SpinWheel/SpinWheelScreen.h"

#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Rounds/WheelLanding.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::SpinWheel {

using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
namespace Feel = Client::Feel;

namespace {

// The screen toggles these names on the strip, wheel, pointer, panel and hub. One name can sit on
// several elements at once: is-landed is put on the pointer, the wheel and the strip, and each is
// cleared separately.
constexpr std::string_view kLanded = "is-landed";
constexpr std::string_view kPaid = "is-paid";
constexpr std::string_view kExample = "is-example";
constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kNoPosition = "\u2014";
// Present strips all four from a ring button before adding one of the last three, so a verdict
// replaces is-staked and never stacks on an earlier verdict.
constexpr std::array<std::string_view, 4> kVerdictClasses{"is-staked", "is-won", "is-part", "is-lost"};

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

int64_t AtLeast(float ms, int64_t floor)
{
    return std::max<int64_t>(static_cast<int64_t>(std::llround(ms)), floor);
}

// One test shared by the landing, the hub, the history and the preview, so they agree on which
// positions count as drawn on the wheel.
bool OnWheel(int position)
{
    return Rounds::LandsAsDrawn(position, SpinRings::kPositions);
}

} // namespace

// --- 1. a ring's tier multiplier

Decimal SpinWheelScreen::TierMultiplier(const SpinOutcome& outcome, int ring,
                                        const std::map<std::string, Decimal>& prices)
{
    // Three sources in order: without a tier key the multiplier is worked out from the ring and
    // position, with a key the published price wins, and a key missing from the prices falls back
    // to the built-in value for that tier.
    const std::optional<std::string>& key = outcome.TierOf(ring);
    if (!key || key->empty()) return SpinRings::MultiplierAt(ring, outcome.Position);
    if (const auto published = prices.find(*key); published != prices.end()) return published->second;
    return SpinRings::MultiplierOfTier(ring, *key);
}

// --- 2. drawn

void SpinWheelScreen::OnDrawn(const SpinOutcome& outcome)
{
    // From here to HubStep the round is drawn but not shown. Clearing _landed makes OnMyResult
    // hold the player's result, so the verdict cannot appear before the wheel has come to rest.
    SetPhase(RoundPhase::Drawn);
    _clock.Clear();
    _landed = false;
    const bool onWheel = OnWheel(outcome.Position);
    if (_wheel) {
        // The marks must be set before Reveal runs, because LightLandedPocket reads the marked
        // pocket back from the wheel's bands.
        if (onWheel)
            for (int ring = 0; ring < SpinRings::kRingCount; ++ring)
                _wheel->Mark(ring, outcome.Position);
        _wheel->ClearRecalls();
    }
    if (!onWheel) {
        // A position off the wheel is never landed on as if drawn: the wheel stops where it is
        // and the rings read their tiers alone.
        Platform::Log::Warning("spin_wheel: drawn position " + std::to_string(outcome.Position) +
                               " is off the wheel \u2014 no landing");
        if (_spin) _spin->Stop();
        _context.Feel().StopLoop();
        // The tiers are still revealed. Reveal repeats the on-wheel test and leaves out the
        // pointer, the landed class and the lit pocket.
        Reveal(outcome, _revealGeneration);
        return;
    }
    // Recorded before the landing starts, and only for positions on the wheel. ShowLastOrExample
    // later reads it to recall the last spin.
    _lastPosition = outcome.Position;
    // Without beats the duration is 0, so the wheel takes the snap path below and is revealed at
    // once.
    const float landingMs = _beats ? static_cast<float>(kLandingBeats) * _beats->RevealMs() : 0.0f;
    if (landingMs > 0 && _spin) {
        _context.Feel().TuneLoop(kLandingBedPitch, kSpinBedVolume);
        // The callback carries its own copy of the outcome and the generation current now. If
        // _revealGeneration has moved on by the end of the landing, Reveal returns without
        // touching the screen.
        _spin->LandOn(
            outcome.Position, SpinRings::kPositions, landingMs,
            _life.Bind([this, outcome, generation = _revealGeneration] { Reveal(outcome, generation); }));
        return;
    }
    _context.Feel().StopLoop();
    if (_spin) _spin->SnapTo(outcome.Position, SpinRings::kPositions);
    Reveal(outcome, _revealGeneration);
}

// --- 3. reveal

void SpinWheelScreen::Reveal(const SpinOutcome& outcome, uint64_t generation)
{
    // A landing or timer started for an earlier generation ends here. The delayed steps below
    // repeat the test, since the generation can also change while they wait.
    if (generation != _revealGeneration) return;
    const bool onWheel = OnWheel(outcome.Position);
    if (_pointer != nullptr && onWheel) {
        _pointer->AddClass(kLanded);
        Element* pointer = _pointer;
        // The class comes off again after one normal beat, or after 1 ms when there are no beats,
        // so the pointer's landed state is brief while the wheel keeps its own.
        _flow.Later(AtLeast(_beats ? _beats->NormalMs() : 0, 1),
                    [pointer] { pointer->RemoveClass(kLanded); });
    }
    if (_wheel) {
        _wheel->EnableClass(kLanded, onWheel);
        // Safe to call only inside the _wheel check, as LightLandedPocket uses the wheel without
        // testing it.
        if (onWheel) LightLandedPocket();
        _wheel->Repaint();
    }
    _context.Feel().StopLoop();
    Play(Feel::GameSound::BetTick, kLandingVolume);
    // Spaces the reveal steps: ring 0 is due at 0, ring 1 at d, ring 2 at 2d, and the hub one step
    // after the last ring. The minimum of 1 ms keeps the delays distinct even without beats.
    const int64_t d = AtLeast(_beats ? _beats->FastMs() : 0, 1);
    for (int ring = 0; ring < SpinRings::kRingCount; ++ring) {
        // Worked out now and captured by value, so a price change during the staggered reveal does
        // not alter what this round shows.
        const Decimal m = TierMultiplier(outcome, ring, _tierPrices);
        _flow.Later(d * ring, [this, ring, m, generation] {
            if (generation == _revealGeneration) WriteRingResult(ring, m);
        });
    }
    const Decimal selected = TierMultiplier(outcome, _selectedRing, _tierPrices);
    _flow.Later(d * SpinRings::kRingCount, [this, outcome, selected, generation] {
        if (generation == _revealGeneration) HubStep(outcome, selected);
    });
}

// The closing step of the reveal. It fills the hub, adds the spin to the history, and then opens
// the gate for the player's result.
void SpinWheelScreen::HubStep(const SpinOutcome& outcome, const Decimal& selected)
{
    const bool onWheel = OnWheel(outcome.Position);
    // A position off the wheel is passed as -1, which RenderHub turns into the blank dash.
    RenderHub("POSITION", onWheel ? outcome.Position : -1, false);
    if (_hubCaption != nullptr)
        _hubCaption->SetText("ON " + Upper(SpinRings::RingNames[static_cast<std::size_t>(_selectedRing)]));
    // Positions count from 0 inside the code and from 1 on screen, so position 0 reads as POSITION
    // 1.
    if (_hubNote != nullptr)
        _hubNote->SetText(onWheel ? "POSITION " + std::to_string(outcome.Position + 1) : std::string());
    if (_strip != nullptr) _strip->AddClass(kLanded);
    if (_hubMultValue != nullptr) _hubMultValue->SetText(Feel::Money::ToMultiplier(selected));
    if (_hubMult != nullptr) {
        _hubMult->RemoveClass("is-idle");
        // The heat starts from the selected ring's multiplier. Present may apply another tier
        // afterwards, taken from the player's best bet.
        Feel::MultiplierHeat::ApplyTier(_hubMult, Feel::MultiplierHeat::TierOf(selected));
    }
    PushHistory(outcome);
    // Set before the held result is handled. From now on OnMyResult presents a result directly
    // instead of storing it.
    _landed = true;
    if (_heldResult) {
        // The held result is moved to a local and the member reset before presenting, so it is
        // shown once and is not left over for the next round.
        const Rounds::MyRoundResult held = std::move(*_heldResult);
        _heldResult.reset();
        Present(held);
    }
}

// --- 4. a ring's result

void SpinWheelScreen::WriteRingResult(int ring, const Decimal& multiplier)
{
    const auto r = static_cast<std::size_t>(ring);
    // Text and button are checked separately, so a ring that has only one of them still gets its
    // half of the result.
    if (_ringResults[r] != nullptr)
        _ringResults[r]->SetText(Feel::Money::ToMultiplier(multiplier) + "\u00d7");
    if (_ringButtons[r] == nullptr) return;
    // A ring keeps the tier class of its previous result until it is removed here. Dropping the
    // whole set first leaves just the new ink.
    for (std::string_view cls : RingTierClasses)
        _ringButtons[r]->RemoveClass(cls);
    _ringButtons[r]->AddClass(RingTierClasses[static_cast<std::size_t>(SpinRings::InkFor(multiplier))]);
}

// --- 5. the panel

void SpinWheelScreen::TogglePanel()
{
    if (_panel == nullptr) return;
    // The open state lives in the panel's class, not in a field. The toggle button is set from the
    // same value, so the two stay in step.
    const bool open = !_panel->HasClass(kOpen);
    _panel->EnableClass(kOpen, open);
    if (_toggle != nullptr) _toggle->EnableClass(kOpen, open);
    _context.Feel().Vibrate(Feel::HapticStrength::Light, 1);
    RenderPanelToggle();
}

void SpinWheelScreen::RenderPanelToggle()
{
    if (_toggleLabel == nullptr) return;
    // The count follows the history, so with three spins the label reads LAST 3, and with none it
    // is just LAST.
    _toggleLabel->SetText(_history20.empty() ? "LAST" : "LAST " + std::to_string(_history20.size()));
}

// --- 6. and 7. the history rail

void SpinWheelScreen::PushHistory(const SpinOutcome& outcome)
{
    // Only a position on the wheel is a spin to remember.
    if (!OnWheel(outcome.Position)) return;
    // Newest at the front, so trimming from the back drops the oldest spins once kHistoryLength is
    // passed.
    _history20.push_front(outcome);
    while (_history20.size() > kHistoryLength)
        _history20.pop_back();
    RenderHistory();
    RenderPanelToggle();
}

void SpinWheelScreen::RenderHistory()
{
    // The outcomes are stored whole, not as finished colours, so this call can repaint the entire
    // rail for whichever ring is selected now, at the current tier prices.
    const std::string ringName = Upper(SpinRings::RingNames[static_cast<std::size_t>(_selectedRing)]);
    if (_historyNote != nullptr) {
        if (_history20.empty())
            _historyNote->SetText(std::string(kEmptyHistoryNote));
        else
            _historyNote->SetText(
                "Last " + std::to_string(_history20.size()) +
                (_history20.size() == 1 ? " spin you watched, read on " : " spins you watched, read on ") +
                ringName);
    }
    if (_historyRail == nullptr) return;
    // The rail is rebuilt from nothing each time. Without the clear, every earlier item would be
    // added again.
    _historyRail->Clear();
    for (const SpinOutcome& outcome : _history20) {
        auto item = std::make_shared<Element>();
        item->AddClass("spin__history-item");
        const int ink = SpinRings::InkFor(TierMultiplier(outcome, _selectedRing, _tierPrices));
        item->AddClass(HistoryClasses[static_cast<std::size_t>(ink)]);
        // Item and label are both taken out of picking, so pointer input does not stop on either
        // of them.
        item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto label = std::make_shared<Label>(std::to_string(outcome.Position + 1));
        label->AddClass("spin__history-value");
        label->AddClass("t-num");
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        item->Add(label);
        _historyRail->Add(item);
    }
}

// --- 8. the hub

void SpinWheelScreen::RenderHub(std::string_view title, int position, bool example)
{
    if (_hubCap != nullptr) _hubCap->SetText(std::string(title));
    if (_hubPos != nullptr)
        _hubPos->SetText(position < 0 ? std::string(kNoPosition) : std::to_string(position + 1));
    if (_hubPos != nullptr) _hubPos->EnableClass("is-blank", position < 0);
    if (_hubOf != nullptr) _hubOf->SetText("OF " + std::to_string(SpinRings::kPositions));
    if (_hub != nullptr) _hub->EnableClass(kExample, example);
}

// --- 9. and 10. the player's result

void SpinWheelScreen::OnMyResult(const Rounds::MyRoundResult& result)
{
    if (result.Bets.empty()) return;
    // A result from an older round is dropped, but only when both ids are known. An id of 0 or
    // less on either side lets the result through.
    if (_roundId > 0 && result.RoundId > 0 && result.RoundId < _roundId) return;
    if (_landed) {
        Present(result);
        return;
    }
    // Only one result is held. A second one arriving before the landing replaces the first, and
    // HubStep presents whatever is here.
    _heldResult = result;
}

void SpinWheelScreen::Present(const Rounds::MyRoundResult& result)
{
    Decimal staked;
    Decimal paid;
    Decimal best;
    std::array<Decimal, SpinRings::kRingCount> ringStake{};
    std::array<Decimal, SpinRings::kRingCount> ringPaid{};
    std::array<std::optional<Decimal>, SpinRings::kRingCount> ringFirst{};
    // Adds up the bets twice over, for the whole round and per ring. The totals decide the toast
    // and sounds, the ring sums decide each button's verdict.
    for (const Rounds::MyBet& bet : result.Bets) {
        const Decimal stake = Feel::Money::Parse(bet.Stake);
        const Decimal payout = Feel::Money::Parse(bet.Payout);
        const Decimal multiplier = Feel::Money::Parse(bet.Multiplier);
        staked += stake;
        paid += payout;
        if (multiplier > best) best = multiplier;
        const int ring = SpinRings::IndexOfRing(bet.Selection);
        // A selection that names no ring still counts in the round totals and the best multiplier,
        // but has no button to mark.
        if (ring < 0) continue;
        const auto r = static_cast<std::size_t>(ring);
        ringStake[r] += stake;
        ringPaid[r] += payout;
        // With several bets on one ring, the multiplier of the first is the one displayed.
        if (!ringFirst[r]) ringFirst[r] = multiplier;
    }
    for (int ring = 0; ring < SpinRings::kRingCount; ++ring) {
        const auto r = static_cast<std::size_t>(ring);
        // Rings the player did not stake on keep the tier already written by Reveal and get no
        // verdict.
        if (!ringStake[r].IsPositive()) continue;
        if (Platform::Ui::Button* button = _ringButtons[r]) {
            for (std::string_view cls : kVerdictClasses)
                button->RemoveClass(cls);
            // Compares the ring's own sums. On a stake of 10, a payout of 25 is is-won, 10 or 4 is
            // is-part, and 0 is is-lost, so getting exactly the stake back is not a win.
            button->AddClass(ringPaid[r] > ringStake[r] ? "is-won"
                             : ringPaid[r].IsPositive() ? "is-part"
                                                        : "is-lost");
        }
        // Overwrites the multiplier from the reveal with the one in the player's own bet, so the
        // ring shows what the bet was settled at.
        WriteRingResult(ring, ringFirst[r].value_or(Decimal::Zero));
    }
    const Feel::AmountTexts amounts = _context.Amounts();
    if (_stampAmount != nullptr && _strip != nullptr && staked.IsPositive()) {
        _stampAmount->SetText(amounts.Amount(paid));
        _strip->AddClass(kPaid);
    }
    // The balance is written from the result only when the credits are not bound and the result
    // carries a balance text.
    if (!_creditsBound && result.Balance && !result.Balance->empty())
        SetBalance(Feel::Money::Parse(*result.Balance), paid > staked);
    // The round is judged on its totals, not ring by ring. With 30 staked over three rings and 25
    // paid on one, that ring is won but the toast says Part back.
    if (paid > staked) {
        const Feel::HeatTier tier = Feel::MultiplierHeat::TierOf(best);
        if (_hubMult != nullptr) Feel::MultiplierHeat::ApplyTier(_hubMult, tier);
        // The ladder gets the hub multiplier as its target. Without a ladder the celebrating class
        // alone marks the win.
        if (_ladder)
            _ladder->Fire(tier, _hubMult);
        else if (_hubMult != nullptr)
            _hubMult->AddClass(Feel::CelebrationLadder::CelebratingClass);
        if (_context.Demo) _context.Demo->NoteWin(best, paid);
        Play(Feel::GameSound::CashOutDing, 1.0f);
        Play(Feel::GameSound::CoinShimmer, kCoinVolume);
        _toasts.Show("Collected",
                     amounts.Amount(paid) + " returned on " + amounts.Amount(staked) + " staked.",
                     "toast--win");
    } else if (paid.IsPositive()) {
        _toasts.Show("Part back", amounts.Amount(paid) + " of " + amounts.Amount(staked) + " returned.",
                     "toast--pending");
    } else {
        // A result with nothing staked still gets the toast but no thump.
        if (staked.IsPositive()) Play(Feel::GameSound::BustThump, kLossVolume);
        _toasts.Show("No return", amounts.Amount(staked) + " staked.", "toast--loss");
    }
}

// --- 12. to 14. the last spin, the resting example and the stamp

void SpinWheelScreen::ShowLastOrExample()
{
    if (!_wheel) return;
    _wheel->ClearMarks();
    // A negative _lastPosition means no spin has landed yet, so the example is the only thing to
    // show.
    if (_lastPosition < 0) {
        _wheel->ClearRecalls();
        ShowRestingExample();
        return;
    }
    ClearExampleMarks();
    _wheel->ClearRecalls();
    // Only the ring with the highest index recalls the last position. The marks of all rings were
    // cleared above.
    _wheel->Recall(SpinRings::kRingCount - 1, _lastPosition);
    RenderHub("LAST SPIN", _lastPosition, false);
}

// Every ring's landed pocket is outlined; the selected ring's also takes the glaze, so it reads
// as the lit one.
void SpinWheelScreen::LightLandedPocket()
{
    const auto& bands = _wheel->Bands();
    // _selectedRing is checked against the bands the wheel has now, as there may be fewer of them
    // than rings.
    if (static_cast<std::size_t>(_selectedRing) >= bands.size()) return;
    const int marked = bands[static_cast<std::size_t>(_selectedRing)].Marked;
    _wheel->ClearRecalls();
    if (marked != Wheels::WheelBand::None) _wheel->Recall(_selectedRing, marked);
}

void SpinWheelScreen::ShowRestingExample()
{
    if (_strip == nullptr || !_spin) return;
    // Snapping would cut short a running spin or landing, so the example gives way to both. The
    // phase test after it also keeps the example out of a locked or drawn round.
    if (_spin->IsSpinning() || _spin->IsLanding()) return;
    if (Phase() == RoundPhase::Locked || Phase() == RoundPhase::Drawn) return;
    _spin->SnapTo(kRestingExample, SpinRings::kPositions);
    if (_hubCaption != nullptr) _hubCaption->SetText("EXAMPLE");
    if (_hubNote != nullptr) _hubNote->SetText("NOT A RESULT");
    RenderHub("EXAMPLE", kRestingExample, true);
    _strip->AddClass(kExample);
    _strip->AddClass(kLanded);
}

// Leaves the strip's is-landed class in place. ClearStamp removes that one together with is-paid.
void SpinWheelScreen::ClearExampleMarks()
{
    if (_strip != nullptr) _strip->RemoveClass(kExample);
    if (_hub != nullptr) _hub->RemoveClass(kExample);
}

void SpinWheelScreen::ClearStamp()
{
    ClearExampleMarks();
    if (_strip != nullptr) {
        _strip->RemoveClass(kLanded);
        _strip->RemoveClass(kPaid);
    }
    for (Label* label : {_hubCaption, _hubNote, _stampAmount})
        if (label != nullptr) label->SetText("");
    if (_wheel) {
        _wheel->RemoveClass(kLanded);
        _wheel->Repaint();
    }
}

// --- 15. a preview landing

void SpinWheelScreen::PreviewLandOn(int position)
{
    // Needs resolved beats because the durations below come from them, and takes no position off
    // the wheel.
    if (!_spin || !_beats || !_beats->IsResolved() || !OnWheel(position)) return;
    if (_wheel)
        for (int ring = 0; ring < SpinRings::kRingCount; ++ring)
            _wheel->Mark(ring, position);
    const float revealMs = _beats->RevealMs();
    _spin->SpinUp(revealMs, 0.0f);
    // The wheel spins up first and lands after the delay, with the same length used for the wait
    // and the landing.
    _flow.Later(AtLeast(kLandingBeats * revealMs, 1), [this, position, revealMs] {
        // Tested again because the wait lies between this and the first check.
        if (!_spin) return;
        SpinOutcome outcome;
        outcome.Position = position;
        _lastPosition = position;
        // The generation is read when the landing starts, not when the preview was asked for, so a
        // change during the spin-up does not cancel this reveal.
        _spin->LandOn(
            position, SpinRings::kPositions, kLandingBeats * revealMs,
            _life.Bind([this, outcome, generation = _revealGeneration] { Reveal(outcome, generation); }));
    });
}

} // namespace Casino::Games::SpinWheel
