/*
 * Runs the wheel side of a game show on top of a shared table object that holds the rules, cells
 * and reveal state. Attach has to succeed before the controls, cells and wheel are built, since
 * those steps use the root unchecked. A round then goes from SpinUp to Land, which stores the
 * position and key, and on to FinishReveal, which shows what was stored. LandAtOnce shows a result
 * with no reveal. The round methods test the wheel, spin and glow before use, so a screen whose
 * wheel was not built still shows its results on the cells.
 */
#include "GameKit/GameShows/MoneyWheelScreen.h"

#include "Feel/Depth/GlowLayer.h"
#include "Feel/Money/CurrencyGlyph.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Wheels/ControlGloss.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/ShowCell.h"
#include "GameKit/GameShows/ShowText.h"
#include "GameKit/GameShows/WheelFit.h"
#include "Models/RoundPhase.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::GameShows {

using Client::Feel::GameSound;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr ShowRefusal kRefusals[] = {
    {"stake_out_of_range", "That stake is outside this wheel's limits.", true},
    {"unauthorized", "Sign in again to keep playing."},
    {"insufficient_funds", "Not enough balance for this bet."},
    {"round_closed", "Betting closed before this reached the wheel."},
    {"network_unreachable", "Cannot reach the wheel. Check your connection."},
    {"account_inactive", "This account cannot place bets."},
    {"validation_error", "That is not valid right now.", true},
    {"cancelled", "That bet was cancelled."},
    {"timeout", "The wheel took too long to answer. The bet was not placed."},
    {"not_found", "This wheel is not accepting bets."},
    {"invalid_state", "The spin moved on before this reached us.", true},
    {"game_unavailable", "This wheel is closed right now."},
    {"invalid_selection", "That bet is not offered on this wheel."},
};

constexpr std::string_view kStakeControls[] = {"stake-minus", "stake-plus",   "stake-10",  "stake-100",
                                               "stake-500",   "stake-double", "stake-half"};

} // namespace

// Gives each table the same phase words and refusal lines; the slug, root name, minimum and
// positionOf come from the caller. positionOf is a plain function pointer, so it cannot carry
// state.
ShowRules MoneyWheelScreen::TableRules(std::string_view slug, std::string_view rootName,
                                       const Models::Money& boardMin,
                                       std::optional<std::string> (*positionOf)(const Net::JsonValue&))
{
    ShowRules rules;
    rules.Slug = slug;
    rules.RootName = rootName;
    rules.BoardMin = boardMin;
    rules.PositionOf = positionOf;
    rules.Words.Phases = {"show-wheel", "BETS OPEN", "SPINNING", "RESULT", "NEXT SPIN"};
    rules.Words.Refusals = kRefusals;
    return rules;
}

MoneyWheelScreen::MoneyWheelScreen(ShowRules table, MoneyWheelRules wheel)
    : _rules(wheel), _table(std::move(table))
{
}

MoneyWheelScreen::~MoneyWheelScreen() = default;

Element* MoneyWheelScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error(std::string(_rules.ScreenName) + " needs a UI document whose source is " +
                             std::string(_rules.DocumentPath) + ".");
        return nullptr;
    }
    // A second attach returns null and leaves the first one in place, so a caller should build its
    // parts only on a non-null result.
    if (_root != nullptr) return nullptr;
    _context = std::move(context);
    _root = _table.Attach(*documentRoot, _context);
    return _root;
}

void MoneyWheelScreen::BindControls()
{
    Client::Feel::CurrencyGlyph::Bind(_root);
    // A control the layout lacks is skipped, so a wheel need not offer all of these buttons.
    for (const std::string_view name : kStakeControls)
        if (auto* control = _root->Q<Element>(name)) Wheels::ControlGloss::In(control, _rules.GlossClass);
    _hubCaption = _root->Q<Label>("hub-caption");
    _hubValue = _root->Q<Label>("hub-value");
    _hubLanded = _root->Q<Label>("hub-landed");
}

void MoneyWheelScreen::BuildCells(
    std::span<const std::string_view> keys,
    const std::function<std::optional<int32_t>(std::string_view key)>& segmentsOf)
{
    for (ShowCell* cell : _table.BuildCells(keys)) {
        const auto segments = segmentsOf(cell->Key());
        // With 4 of 24 segments the label reads "4/24". Without a label or a count the text stays
        // as the layout has it.
        if (auto* share = _root->Q<Label>("share-" + cell->Key()); share != nullptr && segments)
            share->SetText(std::to_string(*segments) + "/" + std::to_string(_rules.Segments));
        Wheels::ControlGloss::In(cell->Button(), _rules.GlossClass);
    }
}

bool MoneyWheelScreen::BuildWheel(
    const ShowWheel::Band& band,
    const std::function<std::optional<ShowWheel::RimMark>(int32_t index)>& markAt,
    const ShowWheel::Dressing& dressing)
{
    _wheelStack = _root->Q<Element>("wheel-stack");
    _wheelFrame = _root->Q<Element>("wheel-frame");
    _verdict = _root->Q<Element>("verdict");
    // The stack is the one part the wheel cannot do without. A missing frame or verdict only makes
    // VerdictReserve return 0.
    if (_wheelStack == nullptr) return false;
    _wheel = ShowWheel::Make(band);
    // The sheet gives the marks their largest size; on a small wheel they shrink to the rim.
    _rimFit.Reset();
    _rimLabels = ShowWheel::AddRimLabels(*_wheel, "show-wheel__rim-labels", "show-wheel__rim-spoke",
                                         _rules.Segments, markAt);
    // The fit depends on laid-out sizes, which are not known while building, so it runs on each
    // geometry change of the label layer.
    _rimLabels.Layer->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitRimMarks(); }));
    // Index 0 puts the wheel ahead of the children the stack already has.
    _wheelStack->Insert(0, _wheel);
    _spin = ShowWheel::MakeSpin(_wheel, _root->Self(), _rules.Segments, _life.Bind([this] {
        _context.Feel().Play(GameSound::PawlTick, _rules.PawlVolume);
    }));
    _wheelGlow = ShowWheel::Dress(*_root, *_wheelStack, dressing);
    return true;
}

void MoneyWheelScreen::StartMotion(std::function<void()> ready)
{
    _table.StartMotion([this, ready = std::move(ready)] {
        // Motion is read inside the callback, once the table reports it has started. Build the
        // wheel before then, or the spin misses these settings.
        if (_spin && _table.Motion()) {
            _spin->SettleWobbleDeg = _rules.SettleWobbleDeg;
            _spin->SettleWobbleMs = _table.Motion()->SpringMs();
            _spin->TickMinMs = _table.Motion()->InstantMs();
        }
        // Runs after the spin is tuned, and also when there is no spin or motion, so the caller's
        // next step is not lost.
        if (ready) ready();
    });
}

// Fills in three hooks and passes the rest through as given; whatever the caller set for Ticked,
// ResyncEntered or BetAccepted is replaced.
void MoneyWheelScreen::HookTable(ShowTableHooks hooks)
{
    hooks.Ticked = [this] {
        // Tested at each tick, so the stage may be set after the hooks are.
        if (_stage) _stage->Tick();
    };
    hooks.ResyncEntered = [this](const Models::SubscribeAck& ack) {
        // A snapshot's bonus is handed over in the Locked phase only; in other phases the stage is
        // left as it is.
        if (ack.Round->Phase == Models::RoundPhase::Locked && _stage) _stage->AdoptSnapshotBonus(ack);
    };
    hooks.BetAccepted = [this](const std::string& key, const ShowBetAck& ack) {
        NoteAccepted(key, ack.BetId);
    };
    _table.SetHooks(std::move(hooks));
}

void MoneyWheelScreen::Leave()
{
    if (_stage) _stage->Stop();
    _table.Leave();
    if (_spin) _spin->Stop();
    // The context is filled in by Attach, so a set root stands for a context whose feedback can be
    // used.
    if (_root != nullptr) _context.Feel().StopLoop();
}

// --- the round

bool MoneyWheelScreen::RecallLast()
{
    if (_wheel) _wheel->ClearMarks();
    // Both must be set: before the first landing there is nothing to recall, and the result is
    // false. The answer does not depend on the wheel, so it is true for a known landing even when
    // no wheel was built.
    if (!_lastLanded.empty() && _lastPosition >= 0) {
        if (_wheel) _wheel->Recall(0, _lastPosition);
        return true;
    }
    if (_wheel) _wheel->ClearRecalls();
    return false;
}

void MoneyWheelScreen::SpinUp()
{
    const auto& motion = _table.Motion();
    // Returning here starts neither the bed loop nor the glow when nothing will turn.
    if (!_spin || !motion) return;
    // A reveal time under 1 ms is raised to 1, so the spin-up gets a positive duration.
    _spin->SpinUp(std::max(motion->RevealMs(), 1.0f), _rules.BackswingDeg);
    _context.Feel().StartLoop(GameSound::WheelBed, _rules.SpinBedPitch, _rules.SpinBedVolume);
    if (_wheelGlow) _wheelGlow->SetLit(true);
}

void MoneyWheelScreen::Land(int32_t position, const std::string& landed,
                            std::optional<std::string_view> rimKey)
{
    // The rim's own key serves only this check. On a mismatch the wheel still stops at position,
    // while the cells light the server's key.
    if (rimKey && *rimKey != landed)
        Platform::Log::Warning(std::string(_table.Rules().Slug) + ": rim position " +
                               std::to_string(position) + " is '" + std::string(*rimKey) +
                               "' here but the server said '" + landed + "'. Trusting the server.");
    // Has to come before any path to FinishReveal, which returns at once when no reveal is
    // running.
    _table.BeginReveal();
    if (_wheel) {
        // With MarkAtDraw the pocket is marked as the landing starts; otherwise FinishReveal marks
        // it, so the mark does not give the result away early.
        if (_rules.MarkAtDraw) _wheel->Mark(0, position);
        _wheel->ClearRecalls();
    }
    // Stored before the landing starts, because FinishReveal takes no arguments and reads these
    // two members.
    _lastPosition = position;
    _lastLanded = landed;
    const auto& motion = _table.Motion();
    // With 2 beats and a reveal of 900 ms the landing takes 1800 ms. Without motion it is 0, which
    // leads to the snap below.
    const float landingMs = motion ? _rules.LandingBeats * motion->RevealMs() : 0.0f;
    if (_spin && landingMs > 0) {
        _context.Feel().TuneLoop(_rules.LandingBedPitch, _rules.SpinBedVolume);
        // The reveal now ends from the spin's callback, so the return keeps the snap path from
        // finishing it a second time.
        _spin->LandOn(position, _rules.Segments, landingMs, _life.Bind([this] { FinishReveal(); }));
        return;
    }
    _context.Feel().StopLoop();
    if (_spin) _spin->SnapTo(position, _rules.Segments);
    FinishReveal();
}

void MoneyWheelScreen::FinishReveal()
{
    // A round that opened, or a snapshot that laid the landing down, while the wheel was still
    // landing has moved on without this landing.
    if (!_table.RevealRunning()) return;
    // The closing steps are handed to the table as part of ending the reveal, so the guard above
    // also keeps them from being asked for twice.
    _table.EndReveal([this] {
        if (_wheel && !_rules.MarkAtDraw) _wheel->Mark(0, _lastPosition);
        ShowLandedOnCells(_lastLanded);
        if (_hooks.Landed) _hooks.Landed();
        _context.Feel().LightPulse();
        // The loop stops before the drop sound is played, so the bed does not run on under it.
        _context.Feel().StopLoop();
        _context.Feel().Play(GameSound::BallDrop, _rules.LandingVolume);
        if (_wheelGlow) _wheelGlow->SetLit(false);
    });
}

// Lays a result down with no reveal, landing sound, pulse or Landed hook; just the ShowLanded hook
// runs, through ShowLandedOnCells. Position and key are stored as in Land, so RecallLast can find
// them later.
void MoneyWheelScreen::LandAtOnce(int32_t position, const std::string& landed)
{
    if (_wheel) _wheel->Mark(0, position);
    _lastPosition = position;
    _lastLanded = landed;
    if (_spin) _spin->SnapTo(position, _rules.Segments);
    // The landing it replaces had the bed playing and the wheel lit.
    _context.Feel().StopLoop();
    if (_wheelGlow) _wheelGlow->SetLit(false);
    ShowLandedOnCells(landed);
}

void MoneyWheelScreen::ShowLandedOnCells(const std::string& landed)
{
    for (auto& [key, cell] : _table.Cells())
        cell.SetLanded(key == landed);
    if (_hooks.ShowLanded) _hooks.ShowLanded();
}

void MoneyWheelScreen::NoteAccepted(const std::string& key, int64_t betId)
{
    // Without an IsPickable rule no bet is kept. One id is held per key, so a later bet on the
    // same key replaces the earlier one.
    if (_rules.IsPickable != nullptr && _rules.IsPickable(key)) _pickableBets[key] = betId;
}

void MoneyWheelScreen::NotePickableBets(const GameShows::PickableBets& bets)
{
    // Merges into what is held: keys missing from bets keep their ids. IsPickable is not asked
    // here, so the caller passes pickable bets only.
    for (const auto& [key, betId] : bets)
        _pickableBets[key] = betId;
}

// --- the felt

void MoneyWheelScreen::SetHub(const std::string& caption, const std::string& value, const std::string& landed)
{
    if (_hubCaption != nullptr) _hubCaption->SetText(caption);
    if (_hubValue != nullptr) {
        _hubValue->SetText(value);
        // With HubShortValue 3, "10x" stays short and "100x" gets the class; a later short value
        // takes it off again. The size counts bytes, so a multi-byte character counts more than
        // once.
        if (!_rules.HubLongClass.empty())
            _hubValue->EnableClass(_rules.HubLongClass, value.size() > _rules.HubShortValue);
    }
    if (_hubLanded != nullptr) _hubLanded->SetText(landed);
}

float MoneyWheelScreen::VerdictReserve() const
{
    if (_verdict == nullptr || _wheelFrame == nullptr) return 0;
    // The verdict sits at the frame's bottom: its offset is what its box leaves below it.
    const auto box = _verdict->Layout();
    return WheelFit::Reserve(_verdict->Resolved().Height(),
                             _wheelFrame->Layout().Height - (box.Y + box.Height));
}

void MoneyWheelScreen::FitRimMarks()
{
    _rimFit.Fit(_rimLabels, _rules.Segments, _rules.RimMarkFill, _rules.RimMarkFloor);
}

std::string MoneyWheelScreen::DemoRefusal() const
{
    // Empty means nothing to refuse: the player is signed in, there is no demo, or the demo is
    // already running.
    if (_context.SignedIn() || !_context.Demo || _context.OnDemo()) return {};
    return AsSentence(_context.Demo->RefusalReason(_table.Rules().Slug).value_or(""));
}

std::shared_ptr<Element> MoneyWheelScreen::HistoryChip(std::string_view glyph, bool bonus, bool empty)
{
    auto item = std::make_shared<Element>();
    item->AddClass("show-wheel__history-item");
    if (bonus) item->AddClass("show-wheel__history-item--bonus");
    if (empty) item->AddClass("show-wheel__history-item--empty");
    // Item and label both ignore picking, so the chip takes no pointer input from what lies around
    // it.
    item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto label = std::make_shared<Label>(std::string(glyph));
    label->AddClass("show-wheel__history-glyph");
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    item->Add(label);
    return item;
}

std::string MoneyWheelScreen::DroughtLine(std::optional<std::size_t> sinceBonus, std::size_t spins)
{
    // No value and 0 differ: none seen in 50 spins reads "NO BONUS IN 50", 0 means the last spin
    // was one, and 7 reads "NO BONUS FOR 7".
    if (!sinceBonus) return "NO BONUS IN " + std::to_string(spins);
    if (*sinceBonus == 0) return "BONUS LAST SPIN";
    return "NO BONUS FOR " + std::to_string(*sinceBonus);
}

} // namespace Casino::Games::GameShows
