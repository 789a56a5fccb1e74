// The Mines screen's presentation around the board: the ladder rail, the multiplier readout on
// its spring, the verdict, the history strip with the best multiplier and the last board's name,
// the social line, the fairness link, the context panel, the frame's depth and the controls'
// gloss; then the probes that drive the screen without a server.
#include "Feel/Dress/GameIcons.h"
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Ladder/LadderOutcomes.h"
#include "Games/Mines/MinesCabinetArt.h"
#include "Games/Mines/MinesControlGloss.h"
#include "Games/Mines/MinesScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Casino::Games::Mines {

using Client::Feel::HeatTier;
using Ladder::LadderOutcomes;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kRungClass = "mines-screen__rung";
constexpr std::string_view kRungLabelClass = "mines-screen__rung-label";
constexpr std::string_view kRungCapClass = "mines-screen__rung-cap";
constexpr std::string_view kCapClass = "is-cap";
constexpr std::string_view kPassedClass = "is-passed";
constexpr std::string_view kBankedClass = "is-banked";
constexpr std::string_view kNextClass = "is-next";
constexpr std::string_view kStruckClass = "is-struck";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kSettledClass = "is-settled";
constexpr std::string_view kWonVerdict = "mines-screen__verdict--won";
constexpr std::string_view kLostVerdict = "mines-screen__verdict--lost";
constexpr std::string_view kTierPrefix = "is-tier-";
constexpr std::string_view kLossWord = "MINE";
constexpr std::string_view kLadderName = "ladder-chips";
// The rail scrolls once its new rung has been laid out.
constexpr int64_t kScrollDelayMs = 1;

} // namespace

// ---- the ladder rail

void MinesScreen::RebuildLadder()
{
    // Without a rail the old rungs are left as they were. Otherwise the rail is emptied and
    // refilled with one rung per entry of _ladder, where rung k stands for k + 1 safe reveals.
    auto* rail = ScrollOf(kLadderName);
    if (rail == nullptr) return;
    Element* content = rail->ContentContainer();
    content->Clear();
    _rungs.clear();
    // No rung has index -1, so the RenderLadder call at the end is sure to see a changed target
    // and scroll the fresh rail.
    _ladderAt = -1;
    if (_ladder.empty()) return;
    for (std::size_t k = 0; k < _ladder.size(); ++k) {
        auto rung = std::make_shared<Element>();
        rung->AddClass(kRungClass);
        rung->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto label = std::make_shared<Label>();
        label->AddClass(kRungLabelClass);
        label->SetText(Money::ToMultiplier(Money::Parse(_ladder[k])) + "x");
        rung->Add(label);
        // Only the last rung carries the cap class and the extra MAX label. In a ladder of one,
        // the first rung is also the cap.
        if (k + 1 == _ladder.size()) {
            rung->AddClass(kCapClass);
            auto cap = std::make_shared<Label>();
            cap->AddClass(kRungCapClass);
            cap->SetText("MAX");
            rung->Add(cap);
        }
        content->Add(rung);
        _rungs.push_back(rung);
    }
    RenderLadder();
}

// With three reveals on an open bet, rungs 0 and 1 are passed, rung 2 is banked and rung 3 is
// next. With none, only rung 0 is marked, as next; with every rung climbed, none is next. When the
// bet is not open all three marks come off, but the rail still follows the reveal count.
void MinesScreen::RenderLadder()
{
    if (_rungs.empty()) return;
    const int32_t n = _revealCount;
    const bool open = _state == MinesBetState::Open;
    for (int32_t k = 0; k < static_cast<int32_t>(_rungs.size()); ++k) {
        Element& rung = *_rungs[k];
        rung.EnableClass(kPassedClass, open && k < n - 1);
        rung.EnableClass(kBankedClass, open && k == n - 1);
        rung.EnableClass(kNextClass, open && k == n);
    }
    // The count can equal the number of rungs once the ladder is climbed: 22 reveals on 22 rungs
    // aims at rung 21. The early return on an empty list matters here too, since std::clamp must
    // not be given an upper bound below its lower one.
    const int32_t target = std::clamp(n, 0, static_cast<int32_t>(_rungs.size()) - 1);
    // Repeated renders at the same rung do not scroll again, so they leave the rail where the
    // player has dragged it.
    if (target == _ladderAt) return;
    _ladderAt = target;
    ScrollLadderTo(target);
}

// RebuildLadder can replace the rungs before the delay ends. The rung is therefore held weakly,
// and both it and the rail are checked again when the timer fires.
void MinesScreen::ScrollLadderTo(int32_t index)
{
    if (ScrollOf(kLadderName) == nullptr || index < 0 || index >= static_cast<int32_t>(_rungs.size())) return;
    std::weak_ptr<Element> weak = _rungs[index];
    After(kScrollDelayMs, [this, weak] {
        auto rung = weak.lock();
        auto* rail = ScrollOf(kLadderName);
        if (!rung || rail == nullptr || !rung->IsAttached()) return;
        // A rung without a usable width has no layout to scroll to. The scroll is then dropped,
        // not retried.
        const float width = rung->Layout().Width;
        if (std::isfinite(width) && width > 0) rail->ScrollTo(*rung);
    });
}

// An index off the ladder is ignored, so callers need not check that a rung exists for the reveal
// they pass.
void MinesScreen::StrikeRung(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(_rungs.size())) return;
    Flash(_rungs[index].get(), kStruckClass, TokenMs(_motion ? _motion->NormalMs() : 0.0f));
}

// ---- the multiplier readout

void MinesScreen::CountUpTo(const Decimal& target)
{
    // The count runs in two halves: this sets the spring's target and starts the ticker, and
    // TickMultiplier moves the text. The ticker ends on _multiplier, not on the target passed
    // here, so the two must agree by the time the spring comes to rest.
    if (FindLabel("mult-value") == nullptr) return;
    // With no spring duration there is nothing to animate, so the value is written straight away.
    if (!_motion || _motion->SpringMs() <= 0) {
        SnapMultiplier(target);
        return;
    }
    _multSpring.SetTarget(static_cast<float>(target.ToDouble()));
    // Stamped afresh on each call, so the time the ticker spent paused is not fed to the spring as
    // one huge step.
    _multTickAt = _context.Now();
    // The ticker is created once and then paused and resumed. Scheduling another on each count
    // would leave several stepping the same spring.
    if (_multTicker) {
        _multTicker->Resume();
        return;
    }
    _multTicker = _root->Schedule().Execute(_life.Bind([this] { TickMultiplier(); })).Every(ReadoutTickMs);
}

void MinesScreen::TickMultiplier()
{
    const double now = _context.Now();
    const float value = _multSpring.Step(static_cast<float>(now - _multTickAt));
    _multTickAt = now;
    // The approximation is shown only while it is moving, finite and between zero and
    // ReadoutCeiling. A spring that swings below zero ends the count early, and the exact value
    // takes its place.
    if (!_multSpring.AtRest() && std::isfinite(value) && value >= 0 && value <= ReadoutCeiling) {
        SetText("mult-value", Money::ToMultiplier(Decimal::FromDouble(value)));
        return;
    }
    // At rest, or off the rails: the exact multiplier, never the spring's approximation.
    if (_multTicker) _multTicker->Pause();
    SetText("mult-value", Money::ToMultiplier(_multiplier));
}

// The ticker is paused before the text is written, so a count in progress does not overwrite it.
// The spring is moved as well, so the next CountUpTo starts from this value and not from an old
// one.
void MinesScreen::SnapMultiplier(const Decimal& value)
{
    if (_multTicker) _multTicker->Pause();
    _multSpring.Snap(static_cast<float>(value.ToDouble()));
    SetText("mult-value", Money::ToMultiplier(value));
}

// ---- the verdict

void MinesScreen::ShowVerdict(Client::Feel::GameIcon mark, std::string_view label, std::string_view value,
                              std::string_view modifier, HeatTier tier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Paint(Find("verdict-mark"), mark);
    SetText("verdict-label", label);
    SetText("verdict-value", value);
    // Both results come off before the new one goes on, because a verdict may be shown over an
    // earlier one. Only these two are cleared, so a different modifier would remain on the
    // element.
    verdict->RemoveClass(kWonVerdict);
    verdict->RemoveClass(kLostVerdict);
    verdict->AddClass(modifier);
    // The tier is kept as a class built from its name. A tier added to HeatTier must join this
    // list too, or its class would stay on beside the next one.
    for (HeatTier each : {HeatTier::Low, HeatTier::Mid, HeatTier::High, HeatTier::Max})
        verdict->RemoveClass(std::string(kTierPrefix) + std::string(Client::Feel::HeatTierName(each)));
    verdict->AddClass(std::string(kTierPrefix) + std::string(Client::Feel::HeatTierName(tier)));
    verdict->AddClass(kShownClass);
}

// The texts, the mark and the tier class stay behind; the next ShowVerdict replaces them.
void MinesScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kShownClass);
        verdict->RemoveClass(kWonVerdict);
        verdict->RemoveClass(kLostVerdict);
    }
}

// ---- history, the best multiplier and the last board

void MinesScreen::LoadHistory()
{
    if (!_client || !_history || !_history->IsPresent()) return;
    // The strip stays in its loading state until the reply reaches ShowHistory, which clears it
    // before filling.
    _history->SetLoading(true);
    _client->RecentOutcomes(HistoryDepth, Guard<std::vector<MinesSettled>>(
                                              [this](std::vector<MinesSettled> page) { ShowHistory(page); }));
}

// One page of outcomes feeds three places: the strip, the best multiplier and the idle status
// line. Without a history strip none of them is updated.
void MinesScreen::ShowHistory(const std::vector<MinesSettled>& outcomes)
{
    if (!_history) return;
    _history->SetLoading(false);
    LadderOutcomes::Fill(*_history, outcomes, kLossWord);
    SetText("best", LadderOutcomes::BestText(LadderOutcomes::Best(outcomes)));
    NameLastBoard(outcomes);
}

void MinesScreen::NameLastBoard(const std::vector<MinesSettled>& outcomes)
{
    // The page arrives some time after it was asked for. By then a bet may be running or a board
    // may have settled here, and the status line must not be overwritten with older news.
    if (_settledOnce || _state != MinesBetState::Idle || outcomes.empty()) return;
    // The page is taken to be ordered newest first.
    const MinesSettled& newest = outcomes.front();
    std::string name;
    switch (newest.State) {
    case MinesBetState::Void:
        name = "LAST BOARD \u2014 VOID";
        break;
    case MinesBetState::SettledLoss:
        name = "LAST BOARD \u2014 A MINE";
        break;
    case MinesBetState::SettledWin:
        // A win without a multiplier has nothing to name, so the name stays empty and the status
        // line is left untouched, as it is for any state not listed here.
        if (!newest.Multiplier.empty())
            name = "LAST " + Money::ToMultiplier(Money::Parse(newest.Multiplier)) + "x";
        break;
    default:
        break;
    }
    if (!name.empty()) SetStatus(std::string(IdlePrompt) + " · " + name);
}

// ---- the social line

void MinesScreen::LoadSocialProof()
{
    if (!_client || Find("social") == nullptr) return;
    _client->RecentWins(Guard<MinesWin>([this](MinesWin win) { ShowSocialProof(win); }));
}

void MinesScreen::ShowSocialProof(const MinesWin& win)
{
    Element* social = Find("social");
    if (social == nullptr || FindLabel("social-text") == nullptr) return;
    // An empty payout means there is no win to tell of, and a line shown earlier is hidden instead
    // of left standing.
    if (win.Payout.empty()) {
        social->RemoveClass(kShownClass);
        return;
    }
    // The sentence is built in pieces: with no name and no multiplier it reads "someone took", the
    // amount, then "off this board". A multiplier goes between the amount and the ending.
    std::string line = (win.Who.empty() ? std::string("someone") : win.Who) + " took " +
                       _context.Amounts().Feed(win.Payout, win.Currency);
    if (!win.Multiplier.empty()) line += " · " + Money::ToMultiplier(Money::Parse(win.Multiplier)) + "x";
    line += " off this board";
    SetText("social-text", line);
    social->AddClass(kShownClass);
}

// ---- the fairness link and the context panel

void MinesScreen::SetFairnessLabel()
{
    // The wording and the class both follow _settledOnce, so this has to be called again whenever
    // that flag changes. If either element is absent, neither is touched.
    if (FindLabel("fairness-label") == nullptr || Find("fairness-line") == nullptr) return;
    SetText("fairness-label", _settledOnce ? "VERIFY THIS BOARD" : "PROVABLY FAIR");
    Mark("fairness-line", kSettledClass, _settledOnce);
}

void MinesScreen::OpenFairness()
{
    if (!_root) return;
    // The panel is opened on the topmost ancestor, so it belongs to the whole tree and not to this
    // screen's part of it.
    Element* host = _root.get();
    while (host->Parent() != nullptr)
        host = host->Parent();
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(host, context, _context.ForFairness());
}

void MinesScreen::ToggleContext()
{
    Element* context = Find("context");
    if (context == nullptr) return;
    // The class on the panel is itself the record of open or closed. The button's face is updated
    // after the toggle because it is read back from that class.
    context->ToggleClass(kOpenClass);
    _context.Feel().Vibrate(Client::Feel::HapticStrength::Light, 1);
    SetContextToggleFace();
}

// Working from the panel's class means this can be called at any time to bring the button into
// line. A missing panel counts as closed and shows STATS.
void MinesScreen::SetContextToggleFace()
{
    if (FindLabel("context-toggle-label") == nullptr) return;
    const Element* context = Find("context");
    const bool open = context != nullptr && context->HasClass(kOpenClass);
    SetText("context-toggle-label", open ? "HIDE" : "STATS");
    Mark("context-toggle", "is-selected", open);
}

// ---- the board frame's depth and the controls' gloss

int32_t MinesScreen::DepthFor(int32_t revealed)
{
    // Reveals map to four levels: none is 0, one or two is 1, three to five is 2, and six or more
    // is 3. A negative count is treated as none.
    if (revealed < 1) return 0;
    if (revealed <= 2) return 1;
    if (revealed <= 5) return 2;
    return 3;
}

void MinesScreen::SetVaultDepth(int32_t revealed)
{
    Element* wrap = Find("board-wrap");
    if (wrap == nullptr) return;
    const int32_t level = DepthFor(revealed);
    // Most reveals do not change the level: going from four to five stays at 2, and neither the
    // classes nor the cabinet is touched.
    if (level == _depth) return;
    _depth = level;
    // The loop must reach the highest level DepthFor can return, or that level's class would stay
    // on when the depth drops.
    for (int32_t each = 1; each <= 3; ++each)
        wrap->RemoveClass("is-deep-" + std::to_string(each));
    if (level > 0) wrap->AddClass("is-deep-" + std::to_string(level));
    if (_cabinet) _cabinet->Refresh();
}

// Starts from an empty list, so calling it again does not leave old entries for RefreshGloss to
// visit. A control that is not found is passed on as null, and only a gloss that was actually
// returned is kept.
void MinesScreen::MountGloss()
{
    _gloss.clear();
    auto add = [this](Element* host, std::string_view variant) {
        if (auto gloss = MinesControlGloss::In(host, variant)) _gloss.push_back(gloss);
    };
    add(_root ? _root->Q<Element>({}, "betslip__stepper") : nullptr, "mines-gloss--well");
    for (std::string_view name :
         {Client::Framework::StakeSlip::kHalfName, Client::Framework::StakeSlip::kDoubleName,
          Client::Framework::StakeSlip::kQuickAddName, Client::Framework::StakeSlip::kMaxName})
        add(Find(name), {});
    // The preset buttons are found by number, so a preset of 3 looks for mines-3. The names in the
    // layout must follow MinePresets.
    for (int32_t preset : MinePresets)
        add(Find("mines-" + std::to_string(preset)), {});
    add(Find("slip-action"), "mines-gloss--action");
}

void MinesScreen::RefreshGloss()
{
    for (const auto& gloss : _gloss)
        gloss->Refresh();
}

// ---- probes

void MinesScreen::ProbeBuild(Element* root)
{
    // Unlike most methods here, a missing root is an error and not a quiet return, since nothing
    // after it could work. The tiles are built before Render, which may then count on them.
    if (root == nullptr) throw std::invalid_argument("root");
    _root = root->Self();
    _life.Renew();
    Bind();
    BuildBoard();
    Render();
}

// Builds a bet marked as resumed and hands it to AdoptOpenBet, so a round can be entered at any
// reveal count. The reveal and close probes use the same bet id, so this one comes before them.
void MinesScreen::ProbeAdoptOpenBet(int32_t mines, const std::string& stake, int32_t revealCount,
                                    const std::string& multiplier, const std::string& nextMultiplier,
                                    const std::vector<std::string>& ladder)
{
    MinesBetPlaced placed;
    placed.BetId = "probe-1";
    placed.Mines = mines;
    placed.Stake = stake;
    placed.Resumed = true;
    placed.RevealCount = revealCount;
    placed.Multiplier = multiplier;
    placed.NextMultiplier = nextMultiplier;
    placed.FirstMultiplier = nextMultiplier;
    placed.Ladder = ladder;
    // Without a ladder the limit is the number of tiles that are not mines: with 3 mines, 25 - 3 =
    // 22. Otherwise it is one reveal per rung.
    placed.MaxReveals = ladder.empty() ? Tiles - mines : static_cast<int32_t>(ladder.size());
    AdoptOpenBet(placed);
}

void MinesScreen::ProbeRevealSafe(int32_t index, int32_t revealCount, const std::string& multiplier,
                                  const std::string& nextMultiplier)
{
    // The tile is put in _opened before the reply is applied, because ApplyReveal is given only
    // the index and the reply. PulseOpened later walks this collection.
    _opened.insert(index);
    MinesReveal reply;
    reply.BetId = "probe-1";
    reply.TileIndex = index;
    reply.RevealCount = revealCount;
    reply.Multiplier = multiplier;
    reply.NextMultiplier = nextMultiplier;
    reply.State = MinesBetState::Open;
    ApplyReveal(index, reply);
}

// A mine adds nothing to the reveal count, so the current count is sent back unchanged, with a
// multiplier of zero. The reply also carries the mine positions.
void MinesScreen::ProbeRevealMine(int32_t index, const std::vector<int32_t>& board)
{
    _opened.insert(index);
    MinesReveal reply;
    reply.BetId = "probe-1";
    reply.TileIndex = index;
    reply.IsMine = true;
    reply.RevealCount = _revealCount;
    reply.Multiplier = "0";
    reply.State = MinesBetState::SettledLoss;
    reply.Board = board;
    ApplyReveal(index, reply);
}

void MinesScreen::ProbeDiscloseNow(const std::vector<int32_t>& board)
{
    // Passing true discloses the mines within this call, so a probe can read the faces straight
    // after without waiting for timers. An empty list still counts as a given list; it only
    // disables the tiles.
    DiscloseBoard(board, true);
}

void MinesScreen::ProbeBetClosed()
{
    MinesClosedBet closed;
    closed.BetId = "probe-1";
    closed.State = MinesBetState::Void;
    OnBetClosed(closed);
}

namespace {

// A missing label and a blank one both read as an empty string, so the text probes below cannot
// tell them apart.
std::string TextOf(const Label* label)
{
    return label != nullptr ? label->Text() : std::string();
}

} // namespace

std::string MinesScreen::ProbeActionLabel() const
{
    return TextOf(FindLabel("slip-action-label"));
}
std::string MinesScreen::ProbeActionValue() const
{
    return TextOf(FindLabel("slip-action-value"));
}
std::string MinesScreen::ProbePayoutText() const
{
    return TextOf(FindLabel("slip-payout"));
}
std::string MinesScreen::ProbeStatusText() const
{
    return TextOf(FindLabel("status"));
}
std::string MinesScreen::ProbeMinesLive() const
{
    return TextOf(FindLabel("mines-live"));
}
std::string MinesScreen::ProbeLiveStake() const
{
    return TextOf(FindLabel("slip-live-stake"));
}

// False can also mean that the button was not found; the other yes-or-no probes treat missing
// elements the same way.
bool MinesScreen::ProbeActionEnabled() const
{
    const auto* action = FindButton("slip-action");
    return action != nullptr && action->EnabledSelf();
}
bool MinesScreen::ProbeActionIsCashOut() const
{
    const auto* action = FindButton("slip-action");
    return action != nullptr && action->HasClass("betslip__action--cashout");
}
bool MinesScreen::ProbeDockPlaying() const
{
    const Element* dock = Find("dock");
    return dock != nullptr && dock->HasClass("is-playing");
}
bool MinesScreen::ProbeMinesRowPlaying() const
{
    const Element* row = Find("mines-row");
    return row != nullptr && row->HasClass("is-playing");
}
// Reads the class is-playing on the panel, which is separate from the open class that
// ToggleContext flips.
bool MinesScreen::ProbeContextHidden() const
{
    const Element* context = Find("context");
    return context != nullptr && context->HasClass("is-playing");
}
// Tests the structure, not the sizes: true means the board sits directly in the scroll view's
// content, whether or not there is anything to scroll.
bool MinesScreen::ProbeBoardScrolls() const
{
    auto* scroll = ScrollOf("board-scroll");
    const Element* board = Find("board");
    return scroll != nullptr && board != nullptr && board->Parent() == scroll->ContentContainer();
}
// The first rung stands for all of them, so an empty ladder reports false.
bool MinesScreen::ProbeLadderScrolls() const
{
    auto* rail = ScrollOf(kLadderName);
    return rail != nullptr && !_rungs.empty() && _rungs.front()->Parent() == rail->ContentContainer();
}

// An index off the board reads as Hidden, the same as a tile that has not been turned.
MinesFace MinesScreen::ProbeFaceAt(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(_faces.size()) ? _faces[index]->Face()
                                                                     : MinesFace::Hidden;
}

// The words come in the fixed order of the table, joined by spaces. The last rung reads "next cap"
// when one more reveal would reach it; a rung with no marks, or an index off the ladder, gives an
// empty string.
std::string MinesScreen::ProbeRungState(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(_rungs.size())) return {};
    std::string words;
    const std::array<std::pair<std::string_view, std::string_view>, 4> marks{
        {{kPassedClass, "passed"}, {kBankedClass, "banked"}, {kNextClass, "next"}, {kCapClass, "cap"}}};
    for (const auto& [cls, word] : marks) {
        if (!_rungs[index]->HasClass(cls)) continue;
        if (!words.empty()) words += ' ';
        words += word;
    }
    return words;
}

std::string MinesScreen::ProbeRungLabel(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(_rungs.size())) return {};
    // Looked up by its class because the last rung holds two labels; this returns the multiplier
    // and not the word MAX.
    return TextOf(_rungs[index]->Q<Label>({}, kRungLabelClass));
}

} // namespace Casino::Games::Mines
