// The roll stage of the Seven Up Down table: the two dice tumbling and landing one after the
// other, the total's readout, the last five rolls and the fairness chip. The settlement waits for
// the dice (it is held while they roll).
#include "Games/SevenUpDown/SevenUpDownScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SevenUpDown {

using Client::Feel::GameSound;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr int32_t kFaces = 6;
constexpr std::string_view kRolling = "is-rolling";
constexpr std::string_view kLanded = "is-landed";
constexpr std::string_view kDouble = "is-double";
constexpr std::string_view kStale = "is-stale";
constexpr std::string_view kPending = "is-pending";
// Holds each class ToneOf can return. A new tone is set after all of these are removed, so a tone
// missing from this list would stay on the total from roll to roll.
constexpr std::string_view kTones[] = {"is-down", "is-seven", "is-up"};
constexpr std::string_view kNow = "is-now";

std::string_view ToneOf(int32_t total)
{
    return total == 7 ? "is-seven" : total < 7 ? "is-down" : "is-up";
}

// Gives the ending of the history item's style class, so these words are tied to the style sheet
// and are not text for the player.
std::string_view WordOf(int32_t total)
{
    return total == 7 ? "seven" : total < 7 ? "down" : "up";
}

} // namespace

// Works out the side of one die so that two of them and the gap fit the width, and one fits the
// height. With width 200, height 120, gap 20 and limits 40 to 80, (200 - 20) / 2 = 90 is cut to
// 80.
std::optional<float> SudDieSide(float width, float height, float gap, float smallest, float largest)
{
    // Written as negated comparisons so that NaN is refused together with zero and negative sizes.
    // No value means there is nothing to measure yet, and FitDice then leaves the dice alone.
    if (!(smallest > 0) || !(width > 0) || !(height > 0)) return std::nullopt;
    // Without a usable upper limit the smallest size becomes the only size.
    if (!(largest > 0)) largest = smallest;
    float side = (width - (std::isfinite(gap) ? gap : 0.0f)) / 2.0f;
    side = std::min(side, height);
    // The lower limit comes after the height, so in a box 30 high a smallest side of 40 still
    // gives 40. The upper limit is applied last and wins if the two contradict each other.
    side = std::max(side, smallest);
    side = std::min(side, largest);
    return side;
}

// --- one die

SevenUpDownScreen::Die::Die(Element* body) : _body(body)
{
    // A layout without this die leaves both pointers null, and the other methods check for that,
    // so the screen can call a die without asking whether it exists.
    if (_body == nullptr) return;
    auto face = std::make_shared<SudDieFaceElement>();
    face->AddClass("sud__die-face");
    face->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    face->Show(0);
    _face = face.get();
    _body->Add(face);
}

SevenUpDownScreen::Die::~Die()
{
    // The ticker's callback holds a plain pointer to this die, so it has to be stopped before the
    // die goes.
    StopRoll();
}

int32_t SevenUpDownScreen::Die::Face() const
{
    // Zero stands for a blank die, which is also the answer when there is no face element. GoStale
    // and ResetFelt use it to tell whether a roll has been shown.
    return _face != nullptr ? _face->Face() : 0;
}

void SevenUpDownScreen::Die::SetFace(int32_t face)
{
    if (_face != nullptr && _face->Face() != face) _face->Show(face);
}

void SevenUpDownScreen::Die::SetSide(float side)
{
    if (_body == nullptr || !(side > 0)) return;
    _body->Style().SetWidth(Platform::Ui::Length::Px(side));
    _body->Style().SetHeight(Platform::Ui::Length::Px(side));
}

void SevenUpDownScreen::Die::StartRoll(int64_t cadenceMs, int32_t phase)
{
    if (_body == nullptr) return;
    // Ends a roll still running, so that two tickers never step the same die.
    StopRoll();
    for (const std::string_view each : {kStale, kLanded, kDouble})
        _body->RemoveClass(each);
    _body->AddClass(kRolling);
    _step = phase;
    Pose(_step);
    // The faces simply count round: phase 0 shows 1, 2, 3 and so on, phase 3 starts at 4 and goes
    // 5, 6, 1. No chance is involved, and the real result arrives only with Land.
    SetFace(_step % kFaces + 1);
    // At least 1 ms, so that a cadence of zero does not ask for a repeat without any interval.
    const int64_t cadence = std::max<int64_t>(cadenceMs, 1);
    _tick = _body->Schedule()
                .Execute([this] {
                    ++_step;
                    SetFace(_step % kFaces + 1);
                    Pose(_step);
                })
                .StartingIn(cadence)
                .Every(cadence);
}

void SevenUpDownScreen::Die::StopRoll()
{
    // Paused before the handle is let go, and skipped when no ticker is held, which makes repeated
    // calls harmless.
    if (_tick) {
        _tick->Pause();
        _tick.reset();
    }
    if (_body == nullptr) return;
    _body->RemoveClass(kRolling);
    for (int i = 0; i < kPoses; ++i)
        _body->RemoveClass("is-pose-" + std::to_string(i));
}

void SevenUpDownScreen::Die::Pose(int32_t step)
{
    if (_body == nullptr) return;
    // The second modulo lifts a negative remainder, so the pose stays from 0 to kPoses - 1 for a
    // negative step as well.
    const int32_t pose = ((step % kPoses) + kPoses) % kPoses;
    for (int i = 0; i < kPoses; ++i)
        _body->EnableClass("is-pose-" + std::to_string(i), i == pose);
}

void SevenUpDownScreen::Die::Land(int32_t face, int64_t holdMs, const RoundCards::RoundTableFlow& flow)
{
    if (_body == nullptr) return;
    StopRoll();
    SetFace(face);
    // Numbers this landing. The timer below compares the number, so an old timer cannot take the
    // landed look from a later landing, and GoStale cancels it by counting on.
    const int32_t landing = ++_landings;
    // Without a hold the face changes with no landing effect and no timer.
    if (holdMs < 1) {
        _body->RemoveClass(kLanded);
        return;
    }
    _body->AddClass(kLanded);
    flow.Later(holdMs, [this, landing] {
        if (landing == _landings && _body != nullptr) _body->RemoveClass(kLanded);
    });
}

void SevenUpDownScreen::Die::SetDouble(bool on)
{
    if (_body != nullptr) _body->EnableClass(kDouble, on);
}

void SevenUpDownScreen::Die::GoStale()
{
    if (_body == nullptr) return;
    StopRoll();
    ++_landings;
    _body->RemoveClass(kLanded);
    _body->RemoveClass(kDouble);
    // A blank die has no earlier roll to dim, so it is not marked stale.
    _body->EnableClass(kStale, Face() != 0);
}

void SevenUpDownScreen::Die::Wake()
{
    if (_body != nullptr) _body->RemoveClass(kStale);
}

// --- the stage

void SevenUpDownScreen::BindStage()
{
    Element* root = _root;
    _felt = root->Q<Element>("felt");
    _dice = root->Q<Element>("dice");
    _dieFit = root->Q<Element>("die-fit");
    _total = root->Q<Element>("total");
    _totalValue = root->Q<Label>("total-value");
    _totalVerdict = root->Q<Label>("total-verdict");
    _historyRail = root->Q<Element>("history-rail");
    _fairChip = root->Q<Platform::Ui::Button>("fair-chip");
    if (_fairChip != nullptr) _uiHooks.push_back(_fairChip->Clicked.Subscribe([this] { OnFairChip(); }));
    // Both dice are made even if their elements are missing, so after this step _dieA and _dieB
    // are not null.
    _dieA = std::make_unique<Die>(root->Q<Element>("die-a"));
    _dieB = std::make_unique<Die>(root->Q<Element>("die-b"));
    // Either box may change size without the other, so both lead to a new fit.
    for (Element* each : {_dice, _felt}) {
        if (each == nullptr) continue;
        each->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitDice(); }));
    }
    if (_felt != nullptr) {
        auto ramp = Client::Feel::GradientFill::In(_felt, Client::Feel::GradientRamp::Surface,
                                                   Client::Feel::GradientShape::Radial);
        if (ramp) ramp->AddClass("sud__cloth-ramp");
        (void)SudTableCabinetElement::In(_felt, 1, "sud__cabinet");
    }
    if (_totalValue != nullptr) _totalValue->SetText("\u2014");
}

void SevenUpDownScreen::FitDice()
{
    if (_dieFit == nullptr || _dice == nullptr) return;
    // The hidden sizes come from the style sheet through this probe element: its left margin is
    // the gap, its height the smallest side and its maximum height the largest.
    const auto probe = _dieFit->Resolved();
    const Platform::Ui::Rect box = _dice->ContentRect();
    const std::optional<float> side =
        SudDieSide(box.Width, box.Height, probe.MarginLeft(), probe.Height(), probe.MaxHeight());
    if (!side) return;
    // _dieSide is NaN until the first fit, which therefore always applies. Later changes are
    // measured from the last applied side: from 80.0 to 80.3 nothing is written, at 80.6 the new
    // side is.
    if (!std::isnan(_dieSide) && std::abs(_dieSide - *side) < 0.5f) return;
    _dieSide = *side;
    _dieA->SetSide(*side);
    _dieB->SetSide(*side);
}

void SevenUpDownScreen::StopDice()
{
    // The dice exist only after BindStage, and the destructor also comes through here for a screen
    // that was never attached.
    if (_dieA) _dieA->StopRoll();
    if (_dieB) _dieB->StopRoll();
    _rattle.Stop();
}

void SevenUpDownScreen::StartTumble()
{
    // Gives this roll a number. ResetFelt and ShowRollAtOnce count on, which turns the timers of
    // this roll into no-ops.
    const int32_t epoch = ++_rollEpoch;
    // From here until EndReveal a settlement is held back by AdoptSettlement, so the result cannot
    // show before the dice do.
    _flow.SetRevealRunning(true);
    const int64_t cadence = _flow.InstantMs();
    _dieA->Wake();
    _dieB->Wake();
    _dieA->StartRoll(cadence, 0);
    // Three faces ahead of the first die, so the pair does not tumble in step with matching faces.
    _dieB->StartRoll(cadence, 3);
    if (_total != nullptr) {
        for (const std::string_view tone : kTones)
            _total->RemoveClass(tone);
        _total->RemoveClass(kStale);
        _total->AddClass(kPending);
    }
    if (_totalValue != nullptr) _totalValue->SetText("\u2014");
    if (_totalVerdict != nullptr) _totalVerdict->SetText("ROLLING");
    if (_root != nullptr) _rattle.Start(*_root, _context.Feel(), _flow.RevealMs());
    _flow.Later(_flow.RevealMs(), [this, epoch] {
        if (epoch == _rollEpoch) LandDice(epoch);
    });
}

void SevenUpDownScreen::LandDice(int32_t epoch)
{
    _dieA->StopRoll();
    _dieB->StopRoll();
    if (!_outcome.IsPresent()) {
        // A rejoin replaced the roll meanwhile: nothing lands, and what waited for it shows.
        _rattle.Stop();
        _dieA->GoStale();
        _dieB->GoStale();
        _flow.EndReveal({}, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
        return;
    }
    const int64_t hold = _flow.FastMs();
    // Too short a hold to show one die after the other, so both land in the same call and the roll
    // finishes at once.
    if (hold < 2) {
        _rattle.Stop();
        _dieA->Land(_outcome.First, 0, _flow);
        _dieB->Land(_outcome.Second, 0, _flow);
        FinishRoll();
        return;
    }
    // With a hold of 200 ms the first die lands now, the second after 200 ms and the roll finishes
    // after 400 ms. Each later step checks the epoch again, since a new round may come in between.
    _dieA->Land(_outcome.First, hold, _flow);
    _context.Feel().Play(GameSound::BetTick, kDieKnockLevel);
    _context.Feel().LightPulse();
    _flow.Later(hold, [this, epoch, hold] {
        if (epoch != _rollEpoch) return;
        // The rattle runs on while the second die is still out and stops as that one lands.
        _rattle.Stop();
        _dieB->Land(_outcome.Second, hold, _flow);
        _context.Feel().Play(GameSound::BetTick, kDieKnockLevel);
        _context.Feel().Vibrate(Client::Feel::HapticStrength::Medium, 1);
        _flow.Later(hold, [this, epoch] {
            if (epoch == _rollEpoch) FinishRoll();
        });
    });
}

void SevenUpDownScreen::FinishRoll()
{
    _rattle.Stop();
    _dieA->SetDouble(_outcome.IsDouble);
    _dieB->SetDouble(_outcome.IsDouble);
    // The total and the history are written before the reveal ends, because ending it hands over
    // the held settlement and its banner.
    WriteTotal();
    PushHistory();
    _flow.EndReveal({}, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

void SevenUpDownScreen::WriteTotal()
{
    const int32_t total = _outcome.Total;
    if (_totalValue != nullptr) _totalValue->SetText(std::to_string(total));
    if (_totalVerdict != nullptr) {
        // A total of 5 reads DOWN, 7 SEVEN and 9 UP. The suffix marks equal dice, as in 4 and 4,
        // which reads UP with the suffix; a 7 is never a double.
        const std::string word = total == 7 ? "SEVEN" : total < 7 ? "DOWN" : "UP";
        _totalVerdict->SetText(word + (_outcome.IsDouble ? std::string(kDoubleSuffix) : std::string()));
    }
    if (_total != nullptr) {
        _total->RemoveClass(kPending);
        for (const std::string_view tone : kTones)
            _total->RemoveClass(tone);
        _total->AddClass(ToneOf(total));
    }
}

void SevenUpDownScreen::ResetFelt()
{
    // Counted on before anything else is cleared, so no landing timer of the old roll can write to
    // the new round's felt.
    ++_rollEpoch;
    StopDice();
    if (!_dieA) return;
    _dieA->GoStale();
    _dieB->GoStale();
    if (_total != nullptr) {
        for (const std::string_view tone : kTones)
            _total->RemoveClass(tone);
        _total->RemoveClass(kPending);
    }
    // The dice keep their last faces, now dimmed, and the total is labelled to match. On a fresh
    // table the face is 0 and the dash returns instead.
    const bool lastRoll = _dieA->Face() != 0;
    if (_totalVerdict != nullptr) _totalVerdict->SetText(lastRoll ? "LAST ROLL" : "");
    if (!lastRoll && _totalValue != nullptr) _totalValue->SetText("\u2014");
    if (_total != nullptr) _total->EnableClass(kStale, lastRoll);
}

void SevenUpDownScreen::ShowRollAtOnce()
{
    // The way for a snapshot of a round already drawn: the final faces are set without a tumble,
    // any roll in progress is dropped, and nothing is added to the history.
    ++_rollEpoch;
    StopDice();
    _dieA->Wake();
    _dieB->Wake();
    _dieA->SetFace(_outcome.First);
    _dieB->SetFace(_outcome.Second);
    _dieA->SetDouble(_outcome.IsDouble);
    _dieB->SetDouble(_outcome.IsDouble);
    if (_total != nullptr) _total->RemoveClass(kStale);
    WriteTotal();
    // A roll cut short by the snapshot still shows the settlement that waited for it.
    _flow.EndReveal({}, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

void SevenUpDownScreen::PushHistory()
{
    if (_historyRail == nullptr) return;
    // The newest roll is first in _recent but last on the rail, which is why the two are trimmed
    // at opposite ends below.
    _recent.insert(_recent.begin(),
                   RollRecord{_outcome.Total, _outcome.First, _outcome.Second, _flow.RoundId()});
    while (_recent.size() > static_cast<std::size_t>(kHistoryDepth))
        _recent.pop_back();
    for (const auto& child : _historyRail->Children())
        child->RemoveClass(kNow);
    // A copy, because the click handler needs this roll's numbers long after _recent has moved on.
    const RollRecord record = _recent.front();
    auto item = std::make_shared<Platform::Ui::Button>();
    item->AddClass("sud__history-item");
    item->AddClass("sud__history-item--" + std::string(WordOf(record.Total)));
    item->AddClass(kNow);
    auto glyph = std::make_shared<Label>(std::to_string(record.Total));
    glyph->AddClass("sud__history-glyph");
    glyph->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    item->Add(glyph);
    _uiHooks.push_back(item->Clicked.Subscribe([this, record] {
        // The message line also serves for plain information here. Without a valid round id it is
        // all the item can offer, so the fairness panel stays closed.
        _flow.ShowError("Rolled " + std::to_string(record.First) + " and " + std::to_string(record.Second) +
                        ".");
        if (record.RoundId < 1) return;
        auto context = std::make_shared<Client::Fairness::FairnessContext>();
        context->Slug = std::string(kSlug);
        context->LastSettledRoundId = record.RoundId;
        (void)Client::Fairness::FairnessPanel::Open(_root, context, _context.ForFairness());
    }));
    _historyRail->Add(item);
    while (_historyRail->ChildCount() > static_cast<std::size_t>(kHistoryDepth))
        _historyRail->RemoveAt(0);
}

void SevenUpDownScreen::OnFairChip()
{
    _context.Feel().LightPulse();
    // The newest roll on the rail comes before the round on the table, so during betting the chip
    // opens a round whose dice have already landed.
    const int64_t round = _recent.empty() ? _flow.RoundId() : _recent.front().RoundId;
    if (round < 1) {
        _flow.ShowError("Nothing settled on this table yet.");
        return;
    }
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    context->LastSettledRoundId = round;
    (void)Client::Fairness::FairnessPanel::Open(_root, context, _context.ForFairness());
}

} // namespace Casino::Games::SevenUpDown
