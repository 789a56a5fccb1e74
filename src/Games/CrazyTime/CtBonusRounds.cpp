/*
 * Runs a bonus from its announcement to the card that explains it. Live events and snapshots both
 * end in Adopt, which plays the fanfare once per bonus and opens the pick window when a bet may
 * pick. A tap stores the choice, marks it and sends it through the feed, and only a positive
 * answer makes it count as recorded. Tick closes the window when time runs out, OnDrawn closes it
 * silently, and OnRoundOpen clears everything for the next round. Delayed steps and feed answers
 * are bound to _life, and several also compare a counter so that a stale one does nothing.
 */
#include "Games/CrazyTime/CtBonusRounds.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Games/CrazyTime/CashHuntArt.h"
#include "Games/CrazyTime/CrazyTimeScreen.h"
#include "Games/CrazyTime/CtBoard.h"
#include "Games/CrazyTime/ICrazyTimeFeed.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Casino::Games::CrazyTime {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kEntered = "is-entered";
constexpr std::string_view kPicked = "is-picked";
constexpr std::string_view kArriving = "is-arriving";
constexpr std::string_view kFlapperPrefix = "flapper-";
constexpr std::string_view kWorthLater = " What it is worth arrives with the result.";

// A key that is not on the board is shown as it stands, so the player never sees a blank name for
// it.
std::string LabelOf(const std::string& key)
{
    const CtPosition* position = CtBoard::Find(key);
    return position != nullptr ? std::string(position->Label) : key;
}

std::string NoteOf(const std::string& key)
{
    const CtPosition* position = CtBoard::Find(key);
    return position != nullptr ? std::string(position->Note) : std::string();
}

std::string MarkOf(const std::string& key)
{
    const CtPosition* position = CtBoard::Find(key);
    return position != nullptr ? std::string(position->Mark) : key;
}

void Display(Element* element, bool shown)
{
    if (element == nullptr) return;
    // Showing passes an empty optional instead of a concrete mode; only hiding names one.
    element->Style().SetDisplay(shown ? std::optional<Platform::Ui::Display>()
                                      : std::optional<Platform::Ui::Display>(Platform::Ui::Display::None));
}

void SetText(Label* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

} // namespace

// Bind has to come first, because both build steps use the elements it finds. Without a root the
// element pointers stay null and the button lists empty, which is why later methods test for that.
CtBonusRounds::CtBonusRounds(Element* root, CrazyTimeScreen& screen) : CtBonusStage(root), _screen(screen)
{
    if (root == nullptr) return;
    Bind(root);
    BuildTargets();
    BuildFlappers();
}

CtBonusRounds::~CtBonusRounds() = default;

void CtBonusRounds::Bind(Element* root)
{
    _root = root;
    _fanfare = root->Q<Element>("fanfare");
    _fanfareName = root->Q<Label>("fanfare-name");
    _fanfareLine = root->Q<Label>("fanfare-line");
    _pick.Bind(root);
    _pickGrid = root->Q<Element>("pick-grid");
    _pickFlappers = root->Q<Element>("pick-flappers");
    if (auto* open = root->Q<Button>("pick-prompt-open"))
        _uiHooks.push_back(open->Clicked.Subscribe([this] { ShowSheet(); }));
    if (auto* close = root->Q<Button>("pick-close"))
        _uiHooks.push_back(close->Clicked.Subscribe([this] { HideSheet(); }));
    if (auto* scroll = root->Q<Platform::Ui::ScrollView>("pick-scroll")) {
        scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetElastic(true);
    }
}

// Lays out 108 buttons in rows of 9, so a new row starts at i = 0, 9, 18 and so on, 12 rows in
// all. The player sees i + 1 while the handler keeps the 0-based i, which is also what is sent to
// the feed.
void CtBonusRounds::BuildTargets()
{
    if (_pickGrid == nullptr) return;
    _targets.reserve(kTargets);
    std::shared_ptr<Element> row;
    for (int32_t i = 0; i < kTargets; ++i) {
        if (i % kTargetColumns == 0) {
            row = std::make_shared<Element>();
            row->AddClass("ct__pick-row");
            _pickGrid->Add(row);
        }
        auto target = std::make_shared<Button>();
        target->SetText("");
        target->AddClass("ct__target");
        target->Add(CashHuntArt::NewLabel({"ct__target-art"}));
        auto number = std::make_shared<Label>(std::to_string(i + 1));
        number->AddClass("ct__target-number");
        // The number lies on top of the button, so it must ignore the pointer for the tap to reach
        // the button.
        number->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        target->Add(number);
        _uiHooks.push_back(target->Clicked.Subscribe([this, i] { ChooseTarget(i); }));
        row->Add(target);
        // These are plain pointers: the element tree has to keep the buttons for as long as this
        // object uses them.
        _targets.push_back(target.get());
    }
}

// The flapper buttons come from the layout and are found by name. A missing one is skipped, so
// _flappers can be shorter than the colour list and its indexes must not be used to look up a
// colour. The handler may capture the colour as a view because it points at a constant literal.
void CtBonusRounds::BuildFlappers()
{
    if (_pickFlappers == nullptr) return;
    for (const std::string_view colour : CtBoard::Flappers()) {
        auto* button = _root->Q<Button>(std::string(kFlapperPrefix) + std::string(colour));
        if (button == nullptr) continue;
        _uiHooks.push_back(button->Clicked.Subscribe([this, colour] { ChooseFlapper(colour); }));
        _flappers.push_back(button);
    }
}

// --- the round's moments

void CtBonusRounds::OnRoundOpen()
{
    // Also advances the counters, so a delayed sheet dismissal or a pick answer from the last
    // round cannot touch the new one.
    ResetPick();
    _card.Hide();
    Hide(_pick.Prompt());
    HideSheet();
}

void CtBonusRounds::OnBonusAnnounced(const Models::RoundBonusEvent& bonus)
{
    // Zero means that the screen has no round yet, so whatever bonus arrives is accepted.
    // Otherwise the ids must match: with round 41 on screen, an event for round 42 is ignored.
    const int64_t shown = _screen.RoundId();
    if (shown == 0 || shown == bonus.RoundId) Adopt(bonus);
}

void CtBonusRounds::AdoptSnapshotBonus(const Models::SubscribeAck& ack)
{
    if (ack.Bonus) Adopt(*ack.Bonus);
}

void CtBonusRounds::Tick()
{
    // CountDown refreshes the remaining time and reports when it has run out, and the window then
    // closes with the expiry text.
    if (_pick.IsOpen() && _pick.CountDown(_screen.Table().Flow().Now(), LabelOf(_pick.Position())))
        CloseWindow(true);
}

void CtBonusRounds::OnDrawn()
{
    // Closing as not expired schedules no delayed dismissal, so the prompt and the sheet are
    // hidden here at once.
    CloseWindow(false);
    Hide(_pick.Prompt());
    HideSheet();
}

void CtBonusRounds::Stop()
{
    // Pending fanfare, sheet, deal and dismissal steps and answers in flight go with it.
    _life.End();
}

// --- the announcement

void CtBonusRounds::Adopt(const Models::RoundBonusEvent& bonus)
{
    ICrazyTimeFeed* feed = _screen.Feed();
    if (bonus.Bonus.empty() || feed == nullptr) return;
    // The same bonus can be reported twice in a round, for example live and then in a snapshot.
    // The repeat skips the fanfare, sound and vibration but still goes on to the pick window.
    // ResetPick clears _bonusInPlay, so the same bonus counts as fresh again in the next round.
    const bool fresh = bonus.Bonus != _bonusInPlay;
    _bonusInPlay = bonus.Bonus;
    // Done before RoundId is read for the history request below, and only for a positive id.
    if (bonus.RoundId > 0) (void)_screen.Table().Flow().AdmitRound(bonus.RoundId);
    if (fresh) {
        _screen.SetHub("BONUS", MarkOf(_bonusInPlay), LabelOf(_bonusInPlay));
        ShowFanfare(_bonusInPlay);
        auto& feel = _screen.Table().Context().Feel();
        feel.Vibrate(HapticStrength::Medium, 1);
        feel.Play(GameSound::CoinShimmer, CrazyTimeScreen::kBonusVolume);
        feel.Play(GameSound::CoinShower, CrazyTimeScreen::kBonusVolume);
    }
    // A bonus without a pick, or one whose window has less than a millisecond left, ends with the
    // fanfare.
    if (!bonus.Pick || !HasTime(bonus.Pick->ClosesIn)) return;
    const auto& bets = _screen.PickableBets();
    // The screen already knows a bet on this bonus, so the window opens directly and no earlier
    // pick is fetched.
    if (const auto known = bets.find(_bonusInPlay); known != bets.end()) {
        OpenWindow(_bonusInPlay, *bonus.Pick, known->second, false);
        return;
    }
    // A late join or a reconnect: the bets on this bonus are read back from the history.
    const int64_t round = _screen.RoundId();
    // The answer arrives later, so the round, the bonus key and the window are captured by value
    // and compared with the current state before anything opens. The bets found are noted on the
    // screen first, because the lookup reads them back from there. This path opens with restoring
    // set, since the player may have picked before joining again.
    feed->FetchPickableBets(round, _life.Bind([this, round, key = _bonusInPlay,
                                               window = *bonus.Pick](const GameShows::PickableBets& found) {
        if (found.empty()) return;
        _screen.NotePickableBets(found);
        const auto& kept = _screen.PickableBets();
        const auto bet = kept.find(key);
        if (round != _screen.RoundId() || key != _bonusInPlay || bet == kept.end() ||
            !HasTime(window.ClosesIn))
            return;
        OpenWindow(key, window, bet->second, true);
    }));
}

void CtBonusRounds::ShowFanfare(const std::string& key)
{
    if (_fanfare == nullptr || _root == nullptr) return;
    SetText(_fanfareName, LabelOf(key));
    SetText(_fanfareLine, NoteOf(key));
    // A newer fanfare advances the counter, so the older one's delayed hide cannot cut it short.
    const uint64_t steps = ++_fanfareSteps;
    _fanfare->AddClass(kShown);
    // The entered class follows in a separate step, after the shown class is already on the
    // element, so that the entrance can animate from the shown state.
    _screen.Table().Flow().Later(0, _life.Bind([this, steps] {
        if (steps == _fanfareSteps) _fanfare->AddClass(kEntered);
    }));
    const int64_t dwell = std::max<int64_t>(1, static_cast<int64_t>(CrazyTimeScreen::kFanfareBeats) * Beat());
    _screen.Table().Flow().Later(dwell, _life.Bind([this, steps] {
        if (steps == _fanfareSteps) Hide(_fanfare);
    }));
}

// --- the pick window

void CtBonusRounds::OpenWindow(const std::string& key, const Models::RoundPickWindow& window, int64_t betId,
                               bool restoring)
{
    if (betId <= 0) return;
    const double now = _screen.Table().Flow().Now();
    _pick.Open(key, betId, window.ClosesIn, now);
    _pickKind = window.Kind;
    // Cancels the delayed dismissal of a window that expired earlier, which would otherwise hide
    // the sheet of this one.
    ++_dismissSteps;
    _pick.SetTitle(LabelOf(key));
    const bool index = window.Kind == Models::RoundPickWindow::IndexKind;
    const bool flapper = window.Kind == Models::RoundPickWindow::FlapperKind;
    // A different count is only logged. The index is sent as tapped, and the grid is not rebuilt.
    if (index && !_targets.empty() && window.Targets != static_cast<int32_t>(_targets.size()))
        Platform::Log::Warning("crazy_time: the server offered " + std::to_string(window.Targets) +
                               " targets and this grid draws " + std::to_string(_targets.size()) +
                               ". Drawing the grid we have; the server decides what a pick means.");
    _pick.SetLine(
        index ? std::to_string(window.Targets) +
                    " targets, shuffled before the wheel was spun. Every one is the same bet; what is "
                    "behind them arrives with the result, not now. Pick nothing and one is chosen for "
                    "you, worth exactly the same."
              : "One spin, " + std::to_string(std::max<std::size_t>(window.Options.size(), 1)) +
                    " flappers at fixed offsets. Each reads the same wheel, so all of them are the same "
                    "bet. Pick nothing and GREEN is used, worth exactly the same.");
    // The two choices share one sheet, so the kind decides which is displayed; a kind that is
    // neither hides both.
    Display(_pickGrid, index);
    Display(_pickFlappers, flapper);
    // A flapper is visible only if the server offers its colour. With the options "green" and
    // "blue", the button named "flapper-yellow" is hidden. Null options are skipped.
    for (Button* button : _flappers) {
        bool offered = false;
        for (const auto& option : window.Options)
            offered = offered || (option && button->Name() == std::string(kFlapperPrefix) + *option);
        Display(button, flapper && offered);
    }
    // Needed because closing an earlier window disables the buttons.
    EnablePicks(true);
    _pick.SetStatus(index ? "Choose a target. What it is worth arrives with the result."
                          : "Choose a flapper. What it is worth arrives with the result.");
    // The sheet waits one beat after the announcement. The window may close during that wait,
    // hence the check before showing it.
    _screen.Table().Flow().Later(std::max<int64_t>(Beat(), 1), _life.Bind([this] {
        if (!_pick.IsOpen()) return;
        ShowSheet();
        _screen.Table().Context().Feel().Vibrate(HapticStrength::Medium, 1);
    }));
    // Only a window found through the history asks for a pick that was recorded earlier.
    if (!restoring) return;
    if (ICrazyTimeFeed* feed = _screen.Feed())
        feed->FetchPickView(betId, _life.Bind([this](const CtPickView& view) { OnRestored(view); }));
}

void CtBonusRounds::ChooseTarget(int32_t index)
{
    if (!_screen.Table().Context().MayPlay()) return;
    // Taps count only while the window is open and belongs to this bonus, since both kinds of
    // button exist all the time.
    if (!_pick.IsOpen() || _pick.Position() != kCashHunt) return;
    // The index must be stored before SendPick, which takes it from the field and not from an
    // argument. ChooseFlapper follows the same order with its colour.
    _pickIndex = index;
    MarkTarget(index);
    auto& feel = _screen.Table().Context().Feel();
    feel.Vibrate(HapticStrength::Medium, 1);
    feel.Play(GameSound::ReelStop, CrazyTimeScreen::kStakeTickVolume);
    SendPick();
}

void CtBonusRounds::ChooseFlapper(std::string_view colour)
{
    if (!_screen.Table().Context().MayPlay()) return;
    if (!_pick.IsOpen() || _pick.Position() != kCrazyTime) return;
    _pickFlapper = std::string(colour);
    MarkFlapper(colour);
    auto& feel = _screen.Table().Context().Feel();
    feel.Vibrate(HapticStrength::Medium, 1);
    feel.Play(GameSound::ReelStop, CrazyTimeScreen::kStakeTickVolume);
    SendPick();
}

void CtBonusRounds::SendPick()
{
    ICrazyTimeFeed* feed = _screen.Feed();
    if (feed == nullptr || _pick.Position().empty() || _pick.BetId() <= 0) return;
    // A changed pick stops counting as recorded until the server confirms it, because ShowLanded
    // names the player's choice only when it is recorded.
    _pick.Unrecord();
    _pick.SetStatus("Sending\u2026");
    // The round counter is captured at sending. ResetPick advances it, so an answer that arrives
    // after the next round has opened is dropped.
    auto onAck = _life.Bind([this, round = _pickRound](const CtPickAck& ack) {
        if (round == _pickRound) OnPickAnswered(ack);
    });
    if (_pick.Position() == kCashHunt && _pickIndex >= 0)
        feed->PickTarget(_pick.BetId(), _pickIndex, std::move(onAck));
    else if (_pick.Position() == kCrazyTime && !_pickFlapper.empty())
        feed->PickFlapper(_pick.BetId(), _pickFlapper, std::move(onAck));
}

void CtBonusRounds::OnPickAnswered(const CtPickAck& ack)
{
    // This error is handled as a window that is already over, so it closes with the expiry text.
    // Other errors leave the window open, and the player can tap again.
    if (!ack.Ok && ack.Error.value_or("") == "validation_error") {
        CloseWindow(true);
        return;
    }
    if (!ack.Ok) {
        _pick.SetStatus(CrazyTimeScreen::Describe(ack.Error.value_or(""), ack.Message));
        return;
    }
    const std::string replaced = ack.ReplacedEarlierPick ? " It replaced your last one." : "";
    // Indexes are 0-based and the texts count from 1, so index 41 reads "Target 42 recorded."
    if (ack.PickKind == Models::RoundPickWindow::IndexKind)
        _pick.SetStatus("Target " + std::to_string(ack.Index + 1) + " recorded." + replaced +
                        std::string(kWorthLater));
    else
        _pick.SetStatus(Platform::Text::ToUpperInvariant(ack.Flapper) + " recorded." + replaced +
                        std::string(kWorthLater));
    // Reached only for an accepted pick, after both error branches have returned.
    _pick.Record();
}

void CtBonusRounds::OnRestored(const CtPickView& view)
{
    // The answer may come after the window has closed or moved on to another bet; it then says
    // nothing about what is on screen.
    if (!view.Ok || !_pick.IsOpen() || view.BetId != _pick.BetId()) return;
    // The bet's own view carries a deadline too, and the countdown goes over to it when it is set.
    if (view.IsOpen() && view.ClosesIn.IsSet()) _pick.Follow(view.ClosesIn, _screen.Table().Flow().Now());
    if (!view.HasRecordedPick()) return;
    if (view.RecordedKind == Models::RoundPickWindow::IndexKind) {
        // Fills the same fields and mark as a tap would, but sends nothing, because the server
        // already holds this pick.
        _pickIndex = view.Index;
        MarkTarget(view.Index);
        _pick.SetStatus("Target " + std::to_string(view.Index + 1) +
                        " is already recorded for this bet. You may change it until the window closes.");
    } else {
        _pickFlapper = view.Flapper;
        MarkFlapper(view.Flapper);
        _pick.SetStatus(Platform::Text::ToUpperInvariant(view.Flapper) +
                        " is already recorded for this bet. You may change it until the window closes.");
    }
    _pick.Record();
}

void CtBonusRounds::CloseWindow(bool expired)
{
    // When there was nothing to close the rest is skipped, so a draw that follows an expiry does
    // not disable or schedule anything a second time.
    if (!_pick.Close()) return;
    EnablePicks(false);
    if (!expired) return;
    _pick.SayExpired();
    // The expiry text stays readable for the length of a fanfare before the sheet goes. A new
    // window or a reset advances the counter and thereby cancels this hide.
    const uint64_t steps = ++_dismissSteps;
    const int64_t dwell = std::max<int64_t>(1, static_cast<int64_t>(CrazyTimeScreen::kFanfareBeats) * Beat());
    _screen.Table().Flow().Later(dwell, _life.Bind([this, steps] {
        if (steps == _dismissSteps) HideSheet();
    }));
}

void CtBonusRounds::ResetPick()
{
    ++_dismissSteps;
    ++_pickRound;
    _pick.Reset();
    _pickKind.clear();
    _pickFlapper.clear();
    _bonusInPlay.clear();
    // -1 stands for no choice, because 0 is the first target.
    _pickIndex = -1;
    for (Button* target : _targets) {
        target->RemoveClass(kPicked);
        target->SetEnabled(true);
    }
    // Every flapper is displayed again, as the last window may have hidden those that were not
    // offered.
    for (Button* flapper : _flappers) {
        flapper->RemoveClass(kPicked);
        flapper->SetEnabled(true);
        Display(flapper, true);
    }
}

// --- the sheet and its deal

void CtBonusRounds::ShowSheet()
{
    Element* sheet = _pick.Sheet();
    if (sheet == nullptr) return;
    sheet->AddClass(kShown);
    // The entrance is again a second step, and the shown class is tested because HideSheet may
    // have run in between.
    _screen.Table().Flow().Later(0, _life.Bind([sheet] {
        if (sheet->HasClass(kShown)) sheet->AddClass(kEntered);
    }));
    DealTargets();
}

void CtBonusRounds::HideSheet()
{
    if (Element* sheet = _pick.Sheet()) {
        sheet->RemoveClass(kEntered);
        sheet->RemoveClass(kShown);
    }
    // Runs even without a sheet, so that pending row steps stop and no target is left in its
    // arriving state.
    EndDeal();
}

// Reveals the targets row by row. The row count rounds up: (108 + 9 - 1) / 9 gives 12. If the
// spread came to 600 ms, the step would be 50 ms, the rows would appear at 0, 50 and on to 550 ms,
// and the closing step would run at 50 * 13 = 650 ms. Each deal takes a new count, so the steps of
// an earlier one drop out when the sheet is opened again.
void CtBonusRounds::DealTargets()
{
    if (_pick.Sheet() == nullptr || _targets.empty()) return;
    const int32_t count = static_cast<int32_t>(_targets.size());
    const int32_t rows = (count + kTargetColumns - 1) / kTargetColumns;
    const double spread = static_cast<double>(std::max<int64_t>(Beat(), 1)) * CrazyTimeScreen::kDealBeats;
    // At least 1 ms, so that the rows keep distinct times even when the beat is very short.
    const int64_t step = std::max<int64_t>(1, static_cast<int64_t>(spread / (rows < 2 ? 1 : rows)));
    const uint64_t deal = ++_dealSteps;
    for (Button* target : _targets)
        target->AddClass(kArriving);
    for (int32_t r = 0; r < rows; ++r) {
        _screen.Table().Flow().Later(r * step, _life.Bind([this, deal, r, count] {
            if (deal != _dealSteps) return;
            // The upper bound is capped at count so that a short last row stays within the list;
            // with 108 targets the last row covers 99 to 107.
            for (int32_t i = r * kTargetColumns; i < std::min(count, (r + 1) * kTargetColumns); ++i)
                _targets[static_cast<std::size_t>(i)]->RemoveClass(kArriving);
        }));
    }
    _screen.Table().Flow().Later(step * (rows + 1), _life.Bind([this, deal] {
        if (deal == _dealSteps) EndDeal();
    }));
}

void CtBonusRounds::EndDeal()
{
    // Advancing the count cancels the rows still waiting, and the loop then reveals all targets at
    // once.
    ++_dealSteps;
    for (Button* target : _targets)
        target->RemoveClass(kArriving);
}

// --- the landed bonus

void CtBonusRounds::ShowLanded(const CtOutcome& outcome)
{
    if (!outcome.IsBonus()) {
        _card.Hide();
        return;
    }
    const CtPosition* position = CtBoard::Find(outcome.Landed);
    // If the landed key is not on the board, the title falls back to the bonus type.
    const std::string title = position != nullptr ? std::string(position->Label) : outcome.BonusType;
    std::string line;
    if (outcome.BonusType == "coin_flip") {
        line = std::string("The coin came up ") + (outcome.CoinSide == "blue" ? "BLUE" : "RED") +
               ". Both sides were drawn from the same table.";
    } else if (outcome.BonusType == "pachinko") {
        line = "The ball landed in slot " + std::to_string(outcome.PachinkoSlot + 1) + " of 100.";
    } else if (outcome.BonusType == kCashHunt) {
        // The player's own target is named only if the server confirmed it. A tap without a
        // positive answer reads as no pick, and the card then shows the default target, again
        // counted from 1.
        line = _pick.Recorded() && _pickIndex >= 0
                   ? "Your target was " + std::to_string(_pickIndex + 1) + " of " + std::to_string(kTargets) +
                         "."
                   : "No pick from you, so target " + std::to_string(outcome.DefaultIndex + 1) +
                         " was assigned \u2014 the same bet either way.";
    } else if (outcome.BonusType == kCrazyTime) {
        line = _pick.Recorded() && !_pickFlapper.empty()
                   ? "Your flapper was " + Platform::Text::ToUpperInvariant(_pickFlapper) + "."
                   : "No pick from you, so GREEN was used \u2014 the same bet either way.";
    }
    _card.Show(title, line);
}

// --- small steps

void CtBonusRounds::MarkTarget(int32_t index)
{
    // Sets the class on one button and clears it on the rest, so a changed pick never leaves two
    // marks.
    for (std::size_t i = 0; i < _targets.size(); ++i)
        _targets[i]->EnableClass(kPicked, static_cast<int32_t>(i) == index);
}

void CtBonusRounds::MarkFlapper(std::string_view colour)
{
    // Compares by name because a button's place in _flappers need not match the colour order.
    const std::string name = std::string(kFlapperPrefix) + std::string(colour);
    for (Button* button : _flappers)
        button->EnableClass(kPicked, button->Name() == name);
}

void CtBonusRounds::EnablePicks(bool on)
{
    for (Button* target : _targets)
        target->SetEnabled(on);
    for (Button* flapper : _flappers)
        flapper->SetEnabled(on);
}

void CtBonusRounds::Hide(Element* element)
{
    if (element == nullptr) return;
    // Both classes go together, so the next showing starts its two-step entrance from the
    // beginning.
    element->RemoveClass(kEntered);
    element->RemoveClass(kShown);
}

bool CtBonusRounds::HasTime(const Models::Deadline& deadline) const
{
    // Measured on the flow's clock, the same one that opens and counts down the window.
    return deadline.RemainingMs(_screen.Table().Flow().Now()) >= 1;
}

int64_t CtBonusRounds::Beat() const
{
    // Never below 1, so the delays multiplied from it cannot be zero because of the beat.
    return std::max<int64_t>(_screen.Table().Flow().RevealMs(), 1);
}

} // namespace Casino::Games::CrazyTime
