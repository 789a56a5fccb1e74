/*
 * Runs the bonus side of a round on screen: the fanfare, the sheet on which a stall is picked, and
 * the theatre of the landed bonus. OnRoundOpen clears the last round, an announcement or a
 * snapshot goes through Adopt to OpenWindow, OnDrawn shuts the window, and ShowLanded shows the
 * result. OnSettledDash has to run before OnPresented, which rewrites the card from the stall it
 * stored. Delayed steps sit in member slots so they can be cancelled, and server answers come back
 * through callbacks bound to _life.
 */
#include "Games/NeonTime/NtTheatreStage.h"

#include "Feel/Motion/MotionTokens.h"
#include "Games/NeonTime/BazaarStallArt.h"
#include "Games/NeonTime/NeonTimeScreen.h"
#include "Games/NeonTime/NtBoard.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::NeonTime {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kEntered = "is-entered";
constexpr std::string_view kPicked = "is-picked";
constexpr std::string_view kArriving = "is-arriving";
constexpr std::string_view kChosen = "is-chosen";
constexpr std::string_view kDash = "bazaar_dash";

// An unknown key is shown as it stands, so a bonus missing from the board still gets a title.
std::string LabelOf(const std::string& key)
{
    const NtPosition* position = NtBoard::Find(key);
    return position != nullptr ? std::string(position->Label) : key;
}

void SetText(Label* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

void Enable(Element* element, std::string_view cls, bool on)
{
    if (element != nullptr) element->EnableClass(cls, on);
}

// Hiding writes Display::None; showing passes an empty optional instead of naming a display value.
void Displayed(Element* element, bool shown)
{
    if (element == nullptr) return;
    element->Style().SetDisplay(shown ? std::optional<Platform::Ui::Display>() : Platform::Ui::Display::None);
}

// A deferred step as the scheduler takes it.
template <class F> std::function<void()> Step(F&& fn)
{
    return std::function<void()>(std::forward<F>(fn));
}

} // namespace

// With a null root nothing is bound and no stalls are built, which is why later methods test their
// elements and _root before use. The screen is held by reference and must outlive the stage.
NtTheatreStage::NtTheatreStage(Element* root, NeonTimeScreen& screen)
    : NtBonusStage(root), _screen(screen), _root(root)
{
    if (root == nullptr) return;
    _fanfare = root->Q<Element>("fanfare");
    _fanfareName = root->Q<Label>("fanfare-name");
    _fanfareLine = root->Q<Label>("fanfare-line");
    _pick.Bind(root);
    _grid = root->Q<Element>("pick-grid");
    _duelStage = root->Q<Element>("duel-stage");
    _duelLeft = root->Q<Element>("duel-left");
    _duelRight = root->Q<Element>("duel-right");
    _duelLeftMark = root->Q<Label>("duel-left-mark");
    _duelRightMark = root->Q<Label>("duel-right-mark");
    _vaultStage = root->Q<Element>("vault-stage");
    _vaultMarker = root->Q<Element>("vault-marker");
    _vaultSlot = root->Q<Label>("vault-slot");
    _dashStage = root->Q<Element>("dash-stage");
    _dashStall = root->Q<Label>("dash-stall");
    _dashOf = root->Q<Label>("dash-of");
    if (auto* open = root->Q<Platform::Ui::Button>("pick-prompt-open"))
        _uiHooks.push_back(open->Clicked.Subscribe([this] { ShowSheet(); }));
    if (auto* close = root->Q<Platform::Ui::Button>("pick-close"))
        _uiHooks.push_back(close->Clicked.Subscribe([this] { HideSheet(); }));
    // The grid comes first because ResetPick walks _stalls to clear their marks and enable them.
    BuildGrid();
    ResetPick();
}

// EndDeal also takes a class off the stalls through bare pointers, so the grid's buttons must
// still exist when the stage is destroyed.
NtTheatreStage::~NtTheatreStage()
{
    Stop();
    EndDeal();
    Cancel(_raise);
}

// --- building

void NtTheatreStage::BuildGrid()
{
    if (_grid == nullptr) return;
    Element* row = nullptr;
    // A row starts whenever i is a multiple of kColumns, so row is set before the first stall
    // needs it. The label shows i + 1 while the click handler keeps the 0-based i: stall 0 reads
    // "1".
    for (int32_t i = 0; i < kStalls; ++i) {
        if (i % kColumns == 0) {
            auto made = std::make_shared<Element>();
            made->AddClass("nt__pick-row");
            row = made.get();
            _grid->Add(made);
        }
        auto stall = std::make_shared<Platform::Ui::Button>();
        stall->SetText("");
        stall->AddClass("nt__target");
        stall->Add(BazaarStallArt::NewLabel({"nt__stall-art"}));
        auto number = std::make_shared<Label>(std::to_string(i + 1));
        number->AddClass("nt__target-number");
        // Keeps the number from taking the pointer, so a click on it reaches the stall button
        // beneath.
        number->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        stall->Add(number);
        _uiHooks.push_back(stall->Clicked.Subscribe([this, i] { PickStall(i); }));
        // Bare pointers: the tree the stall is added to has to keep it alive.
        _stalls.push_back(stall.get());
        row->Add(stall);
    }
}

// --- the round's moments

void NtTheatreStage::OnRoundOpen()
{
    ResetPick();
    // Cleared here and not in ResetPick; otherwise DashText would go on preferring the last
    // round's settled stall.
    _settledPickIndex = -1;
    _card.Hide();
    HideTheatres();
    Enable(_pick.Prompt(), kShown, false);
    HideSheet();
}

void NtTheatreStage::OnBonusAnnounced(const Models::RoundBonusEvent& bonus)
{
    Adopt(bonus);
}

void NtTheatreStage::AdoptSnapshotBonus(const Models::SubscribeAck& ack)
{
    if (ack.Bonus) Adopt(*ack.Bonus);
}

// Takes in a bonus, possibly more than once a round. The hub text, fanfare and sounds run when the
// key differs from _bonusInPlay; a repeat skips them but still goes on to the pick window.
// ResetPick empties _bonusInPlay, so the same bonus in the next round counts as fresh.
void NtTheatreStage::Adopt(const Models::RoundBonusEvent& bonus)
{
    if (bonus.Bonus.empty() || _screen.Feed() == nullptr) return;
    const std::string& key = bonus.Bonus;
    const bool fresh = key != _bonusInPlay;
    _bonusInPlay = key;
    if (fresh) {
        _screen.SetHub("BONUS", LabelOf(key));
        Fanfare(key);
        auto& feel = _screen.Table().Context().Feel();
        feel.Vibrate(HapticStrength::Medium, 1);
        feel.Play(GameSound::CoinShimmer, kBonusVolume);
        feel.Play(GameSound::CoinShower, kBonusVolume);
    }
    // A bonus without a pick, or one whose time has run out, ends with the fanfare.
    if (!bonus.Pick || bonus.Pick->ClosesIn.RemainingMs(Now()) <= 0) return;
    const Models::RoundPickWindow window = *bonus.Pick;
    auto& bets = _screen.PickableBets();
    // When the screen already knows the bet, the window opens at once and no earlier pick is asked
    // for.
    if (const auto it = bets.find(key); it != bets.end()) {
        OpenWindow(key, window, it->second, false);
        return;
    }
    const int64_t round = _screen.RoundId();
    // The bet is not known here, so the server is asked. Round, key and window are captured by
    // value because the answer may come after they have changed.
    _screen.Feed()->FetchPickableBets(
        round, _life.Bind([this, round, key, window](const GameShows::PickableBets& answer) {
            if (answer.empty()) return;
            auto& held = _screen.PickableBets();
            for (const auto& [position, betId] : answer)
                held[position] = betId;
            const auto it = held.find(key);
            // Checks again what may have moved during the wait: the round, the bonus in play, a
            // bet on that bonus and the time left.
            if (round != _screen.RoundId() || key != _bonusInPlay || it == held.end() ||
                window.ClosesIn.RemainingMs(Now()) <= 0)
                return;
            OpenWindow(key, window, it->second, true);
        }));
}

void NtTheatreStage::Fanfare(const std::string& key)
{
    if (_fanfare == nullptr || _root == nullptr) return;
    const NtPosition* position = NtBoard::Find(key);
    SetText(_fanfareName, LabelOf(key));
    SetText(_fanfareLine, position != nullptr ? std::string(position->Note) : std::string());
    Cancel(_fanfareBeat);
    _fanfare->AddClass(kShown);
    Element* fanfare = _fanfare;
    // is-entered is added in a later step than is-shown, and just if the fanfare is still shown by
    // then.
    _root->Schedule().Execute(Step(_life.Bind([fanfare] {
        if (fanfare->HasClass(kShown)) fanfare->AddClass(kEntered);
    })));
    Later(_fanfareBeat, BeatMs(kFanfareBeats), [this] {
        _fanfare->RemoveClass(kEntered);
        _fanfare->RemoveClass(kShown);
    });
}

void NtTheatreStage::Tick()
{
    // CountDown returning true means the time is up, so the window closes as expired.
    if (_pick.IsOpen() && _pick.CountDown(Now(), LabelOf(_pick.Position()))) CloseWindow(true);
}

// Closing with false skips the expiry message and its delay; the sheet goes down at once.
void NtTheatreStage::OnDrawn()
{
    CloseWindow(false);
    Enable(_pick.Prompt(), kShown, false);
    HideSheet();
}

void NtTheatreStage::Stop()
{
    Cancel(_fanfareBeat);
    Cancel(_dismiss);
}

// --- the pick window

void NtTheatreStage::OpenWindow(const std::string& key, const Models::RoundPickWindow& window, int64_t betId,
                                bool restoring)
{
    // Picks are sent by bet id and stall index, so a missing id or another kind of window opens
    // nothing.
    if (betId <= 0 || !window.IsIndex()) return;
    _pick.Open(key, betId, window.ClosesIn, Now());
    // A dismissal still pending from an expired window would otherwise hide this sheet.
    Cancel(_dismiss);
    _pick.SetTitle(LabelOf(key));
    const int32_t stalls = static_cast<int32_t>(_stalls.size());
    // A differing count is logged and play goes on: the line below quotes the server's number
    // while the grid keeps its own.
    if (stalls > 0 && stalls != window.Targets)
        Platform::Log::Warning("neon_time: the server offered " + std::to_string(window.Targets) +
                               " stalls and this grid draws " + std::to_string(stalls) +
                               ". Drawing the grid we have; the server decides what a pick means.");
    _pick.SetLine(std::to_string(window.Targets) +
                  " stalls, shuffled before the wheel was spun. Every one is the same bet; what is behind "
                  "them arrives with the result, not now. Pick nothing and one is chosen for you, worth "
                  "exactly the same.");
    Displayed(_grid, true);
    // CloseWindow disables the stalls, so they are enabled again for each window.
    for (Platform::Ui::Button* stall : _stalls)
        stall->SetEnabled(true);
    _pick.SetStatus("Choose a stall. What it is worth arrives with the result.");
    // The sheet rises one beat later, and the step tests IsOpen() because the window may have
    // closed in between.
    Later(_raise, BeatMs(1.0f), [this] {
        if (!_pick.IsOpen()) return;
        ShowSheet();
        _screen.Table().Context().Feel().Vibrate(HapticStrength::Medium, 1);
    });
    // After a fetched bet the server may already hold a pick for it, so the view is read to
    // restore it.
    if (restoring && _screen.Feed() != nullptr)
        _screen.Feed()->FetchPickView(betId,
                                      _life.Bind([this](const NtPickView& view) { ApplyRestored(view); }));
}

void NtTheatreStage::ApplyRestored(const NtPickView& view)
{
    // An answer for another bet, or one that arrives after closing, is dropped.
    if (!view.Ok || !_pick.IsOpen() || view.BetId != _pick.BetId()) return;
    if (view.IsOpen() && view.ClosesIn.IsSet()) _pick.Follow(view.ClosesIn, Now());
    if (view.Index < 0) return;
    _pickIndex = view.Index;
    // Marks the 0-based index but names it from one: index 41 is announced as "Stall 42".
    MarkPicked(view.Index);
    _pick.SetStatus("Stall " + std::to_string(view.Index + 1) +
                    " is already recorded for this bet. You may change it until the window closes.");
    _pick.Record();
}

// Marks the stall before the server has answered; nothing is sent unless the context allows play
// and the open window belongs to "bazaar_dash".
void NtTheatreStage::PickStall(int32_t index)
{
    if (!_screen.Table().Context().MayPlay() || !_pick.IsOpen() || _pick.Position() != kDash) return;
    _pickIndex = index;
    MarkPicked(index);
    auto& feel = _screen.Table().Context().Feel();
    feel.Vibrate(HapticStrength::Medium, 1);
    feel.Play(GameSound::ReelStop, kStallVolume);
    SendPick();
}

void NtTheatreStage::SendPick()
{
    if (_screen.Feed() == nullptr || _pick.Position().empty() || _pick.BetId() <= 0) return;
    if (!_pick.IsOpen()) {
        _pick.SetStatus("The pick window is closed for this round.");
        return;
    }
    if (_pickIndex < 0) return;
    // Until the answer comes the pick counts as unrecorded, so DashText does not name a stall the
    // server has not confirmed.
    _pick.Unrecord();
    _pick.SetStatus("Sending\u2026");
    _screen.Feed()->PickStall(_pick.BetId(), _pickIndex,
                              _life.Bind([this](const NtPickAck& ack) { OnPickAnswered(ack); }));
}

void NtTheatreStage::OnPickAnswered(const NtPickAck& ack)
{
    if (!ack.Ok) {
        const std::string code = ack.Error.value_or("unknown");
        // This code closes the window as expired. Other errors show their text and leave it open,
        // so another stall can be tried.
        if (code == "validation_error") {
            CloseWindow(true);
            return;
        }
        _pick.SetStatus(NeonTimeScreen::Describe(code, ack.Message));
        return;
    }
    _pick.SetStatus("Stall " + std::to_string(ack.Index + 1) + " recorded." +
                    (ack.ReplacedEarlierPick ? " It replaced your last one." : "") +
                    " What it is worth arrives with the result.");
    _pick.Record();
}

// Close() returning false ends the method, so the expiry message and its timer are not started
// again. An expired sheet stays up for kFanfareBeats beats so the message can be read; otherwise
// hiding it is left to the caller.
void NtTheatreStage::CloseWindow(bool expired)
{
    if (!_pick.Close()) return;
    for (Platform::Ui::Button* stall : _stalls)
        stall->SetEnabled(false);
    if (!expired) return;
    _pick.SayExpired();
    Later(_dismiss, BeatMs(kFanfareBeats), [this] { HideSheet(); });
}

void NtTheatreStage::ResetPick()
{
    Cancel(_dismiss);
    _pick.Reset();
    _pickIndex = -1;
    _bonusInPlay.clear();
    for (Platform::Ui::Button* stall : _stalls) {
        stall->RemoveClass(kPicked);
        stall->SetEnabled(true);
    }
}

// Marks one stall and unmarks the rest; an index outside the grid leaves none marked.
void NtTheatreStage::MarkPicked(int32_t index)
{
    for (std::size_t i = 0; i < _stalls.size(); ++i)
        _stalls[i]->EnableClass(kPicked, static_cast<int32_t>(i) == index);
}

// --- the sheet

void NtTheatreStage::ShowSheet()
{
    Element* sheet = _pick.Sheet();
    if (sheet == nullptr || _root == nullptr) return;
    sheet->AddClass(kShown);
    _root->Schedule().Execute(Step(_life.Bind([sheet] {
        if (sheet->HasClass(kShown)) sheet->AddClass(kEntered);
    })));
    // The deal runs each time the sheet is shown, including when the player reopens it from the
    // prompt.
    DealStalls();
}

void NtTheatreStage::HideSheet()
{
    Element* sheet = _pick.Sheet();
    if (sheet == nullptr) return;
    sheet->RemoveClass(kEntered);
    sheet->RemoveClass(kShown);
    EndDeal();
}

// Reveals the stalls row by row: all get is-arriving, then one scheduled step per row takes it
// off.
void NtTheatreStage::DealStalls()
{
    if (_pick.Sheet() == nullptr || _stalls.empty() || _root == nullptr) return;
    EndDeal();
    // Rounds up so a short last row counts: 25 stalls in 10 columns would give (25 + 9) / 10 = 3
    // rows.
    const int64_t rows = (static_cast<int64_t>(_stalls.size()) + kColumns - 1) / kColumns;
    const int64_t beat = std::max<int64_t>(BeatMs(1.0f), 1);
    // Splits kDealBeats beats over the rows, at least 1 ms each: a 600 ms beat, 2 beats and 10
    // rows would give 120 ms.
    const int64_t step =
        std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(beat) * kDealBeats /
                                                  static_cast<double>(std::max<int64_t>(rows, 1))));
    for (Platform::Ui::Button* stall : _stalls)
        stall->AddClass(kArriving);
    for (int64_t r = 0; r < rows; ++r) {
        const auto arrive = [this, r] {
            const auto end = std::min<int64_t>((r + 1) * kColumns, static_cast<int64_t>(_stalls.size()));
            for (int64_t i = r * kColumns; i < end; ++i)
                _stalls[static_cast<std::size_t>(i)]->RemoveClass(kArriving);
        };
        _deal.push_back(_root->Schedule().Execute(Step(_life.Bind(arrive))).StartingIn(r * step));
    }
    // The last row is due at step * (rows - 1), so this clean-up comes two steps after it.
    _deal.push_back(
        _root->Schedule().Execute(Step(_life.Bind([this] { EndDeal(); }))).StartingIn(step * (rows + 1)));
}

// Stops a deal at any point. Taking is-arriving off all stalls matters when it is cut short, since
// the cancelled rows would have kept it.
void NtTheatreStage::EndDeal()
{
    for (Platform::Ui::ScheduledItem& item : _deal)
        item.Cancel();
    _deal.clear();
    for (Platform::Ui::Button* stall : _stalls)
        stall->RemoveClass(kArriving);
}

// --- the landed bonus

void NtTheatreStage::HideTheatres()
{
    for (Element* stage : {_duelStage, _vaultStage, _dashStage})
        Enable(stage, kShown, false);
    Enable(_duelLeft, kChosen, false);
    Enable(_duelRight, kChosen, false);
    for (Label* label : {_duelLeftMark, _duelRightMark, _vaultSlot, _dashStall, _dashOf})
        SetText(label, "");
}

// Clears earlier theatres first, so two are not shown together. The title comes from the landed
// key and the theatre from BonusType; a type not matched below still gets its card, with an empty
// line.
void NtTheatreStage::ShowLanded(const NtOutcome& outcome)
{
    HideTheatres();
    if (!outcome.IsBonus()) {
        _card.Hide();
        return;
    }
    const NtPosition* position = NtBoard::Find(outcome.Landed);
    const std::string title = position != nullptr ? std::string(position->Label) : outcome.BonusType;
    std::string line;
    if (outcome.BonusType == "duel") {
        ShowDuel(outcome.DuelSide);
        line =
            std::string("The coin chose the ") + (outcome.DuelSide == "right" ? "RIGHT" : "LEFT") +
            " fighter. Both drew from the same table, so the coin decides which \u2014 not how much. What it "
            "paid is on your settlement.";
    } else if (outcome.BonusType == "vault") {
        ShowVault(outcome.VaultSlot);
        line = "One dial, " + std::to_string(kVaultSlots) + " equal slots.";
    } else if (outcome.BonusType == kDash) {
        line = DashText();
    }
    _card.Show(title, line);
}

// Anything but "right" chooses the left fighter, matching the card's text; both sides are written
// so no old mark remains.
void NtTheatreStage::ShowDuel(const std::string& side)
{
    Enable(_duelStage, kShown, true);
    const bool right = side == "right";
    Enable(_duelRight, kChosen, right);
    Enable(_duelLeft, kChosen, !right);
    SetText(_duelRightMark, right ? "COIN" : "");
    SetText(_duelLeftMark, right ? "" : "COIN");
}

void NtTheatreStage::ShowVault(int32_t slot)
{
    Enable(_vaultStage, kShown, true);
    // Without a slot the stage stays up with an empty label, and the marker keeps its place.
    if (slot < 0) {
        SetText(_vaultSlot, "");
        return;
    }
    SetText(_vaultSlot, std::to_string(slot + 1) + " / " + std::to_string(kVaultSlots));
    if (_vaultMarker != nullptr) {
        // Spreads slots 0 to 99 over 0 to 100 percent: slot 0 gives 0, slot 49 about 49.5 and slot
        // 99 gives 100. The clamp holds larger slots at 100.
        const float x = std::clamp(static_cast<float>(slot) / 99.0f, 0.0f, 1.0f) * 100.0f;
        _vaultMarker->Style().SetTranslate(Platform::Ui::Length::Percent(x), Platform::Ui::Length::Px(0));
    }
}

// Returns the card's line and also shows or hides the dash stage. The settled stall wins over the
// player's own pick, which counts only once recorded; with neither, no stall is named.
std::string NtTheatreStage::DashText()
{
    const int32_t stall =
        _settledPickIndex >= 0 ? _settledPickIndex : (_pick.Recorded() && _pickIndex >= 0 ? _pickIndex : -1);
    if (stall < 0) {
        Enable(_dashStage, kShown, false);
        return "Every stall was the same bet. Which one this bet was paid on arrives with the settlement.";
    }
    Enable(_dashStage, kShown, true);
    SetText(_dashStall, std::to_string(stall + 1));
    SetText(_dashOf, "/ " + std::to_string(kStalls));
    return "The stalls were shuffled before the wheel was spun, so every one was the same bet.";
}

// A missing selection, pick or index, or a value outside the grid, leaves the stored stall as it
// was.
void NtTheatreStage::OnSettledDash(const Models::SettledBet& bet)
{
    if (bet.Selection.IsNull()) return;
    const Net::JsonValue pick = bet.Selection["pick"];
    if (pick.IsNull()) return;
    const Net::JsonValue index = pick["index"];
    if (index.IsNull()) return;
    const int32_t value = index.AsInt(0);
    if (value >= 0 && value < kStalls) _settledPickIndex = value;
}

// ShowLanded wrote the card before the settlement could name a stall, so the line is worked out
// again here.
void NtTheatreStage::OnPresented(const NtOutcome& outcome)
{
    if (outcome.IsPresent() && outcome.BonusType == kDash) _card.SetLine(DashText());
}

// --- time

double NtTheatreStage::Now() const
{
    // One clock serves opening, following, counting down and the remaining-time tests, so their
    // results can be compared.
    return _screen.Table().Flow().Now();
}

// Turns beats into milliseconds, never below 1: a 400 ms reveal and 2.5 beats give 1000. Without
// motion settings a beat is 1 ms, so steps still run, almost at once.
int64_t NtTheatreStage::BeatMs(float beats) const
{
    const auto& motion = _screen.Table().Motion();
    const float reveal = std::max(motion ? motion->RevealMs() : 1.0f, 1.0f);
    return std::max<int64_t>(1, static_cast<int64_t>(beats * reveal));
}

// Cancelling first keeps one pending step per slot, so a repeated call restarts the wait. With a
// null root the step is dropped.
void NtTheatreStage::Later(std::optional<Platform::Ui::ScheduledItem>& slot, int64_t ms,
                           std::function<void()> step)
{
    Cancel(slot);
    if (_root == nullptr) return;
    slot = _root->Schedule().Execute(Step(_life.Bind(std::move(step)))).StartingIn(ms);
}

void NtTheatreStage::Cancel(std::optional<Platform::Ui::ScheduledItem>& slot)
{
    if (slot) slot->Cancel();
    slot.reset();
}

} // namespace Casino::Games::NeonTime
