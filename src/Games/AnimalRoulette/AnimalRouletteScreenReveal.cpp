/*
 * Runs the reveal: builds the wheel, spins it for a lock, brings it to rest on the drawn segment,
 * then fills the hub, the trend pills and the player's verdict. SpinForLock empties the hub and
 * starts the motion; OnDrawn picks a segment and starts a timed landing, or goes straight to
 * ShowLanding when it can't animate one. OnDrawn also stores _lastPosition and _lastAnimal, which
 * ShowLastResult and RecallHub read to bring the result back between rounds. The player's own
 * result comes in separately through OnMyResult, which doesn't wait for the landing. Deferred
 * steps are bound through _life, so they end with the screen.
 */
#include "Games/AnimalRoulette/AnimalRouletteScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelBand.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Rounds/SquareFit.h"
#include "GameKit/Rounds/WheelLanding.h"
#include "Games/AnimalRoulette/AnimalRimMarks.h"
#include "Games/AnimalRoulette/AnimalSymbolArt.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Casino::Games::AnimalRoulette {

using Client::Feel::GameSound;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// Signed copy of the segment count, so that a position, which may be negative, compares against it
// without turning unsigned.
constexpr int kSegments = static_cast<int>(AnimalWheel::kSegments);
constexpr std::string_view kLanded = "is-landed";
// Indexed by group index, so the order must match AnimalWheel::Groups and GroupNames, and a
// further group needs an entry here.
constexpr std::string_view kHubGroupClasses[] = {"animal__hub-group--birds", "animal__hub-group--grazers",
                                                 "animal__hub-group--hunters"};

// Works byte by byte, which suits plain ASCII names. The unsigned char parameter keeps bytes above
// 127 from reaching toupper as negative values, which is undefined.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

int64_t AtLeast(float ms, int64_t floor)
{
    return std::isfinite(ms) ? std::max<int64_t>(floor, static_cast<int64_t>(ms)) : floor;
}

void SetText(Label* label, std::string_view text)
{
    if (label != nullptr) label->SetText(std::string(text));
}

} // namespace

// RecallHub and ShowRestingExample ask this before they touch the hub, so that neither overwrites
// a reveal in progress. Without a spin it is false.
bool AnimalRouletteScreen::SpinBusy() const
{
    return _spin && (_spin->IsSpinning() || _spin->IsLanding());
}

// --- the wheel

void AnimalRouletteScreen::BuildWheel()
{
    _wheel = std::make_shared<Wheels::WheelElement>();
    _wheel->AddClass("animal__wheel");
    const std::vector<std::string> animalInks(AnimalWheel::AnimalInkClass.begin(),
                                              AnimalWheel::AnimalInkClass.end());
    const std::vector<std::string> groupInks(AnimalWheel::GroupInkClass.begin(),
                                             AnimalWheel::GroupInkClass.end());
    Wheels::WheelBand animals;
    animals.InnerRatio = AnimalBandInner;
    animals.OuterRatio = AnimalBandOuter;
    animals.Palette = _wheel->BuildPalette(animalInks);
    animals.Ink = AnimalWheel::AnimalRimInk();
    Wheels::WheelBand groups;
    groups.InnerRatio = GroupBandInner;
    groups.OuterRatio = GroupBandOuter;
    groups.Palette = _wheel->BuildPalette(groupInks);
    groups.Ink = AnimalWheel::GroupRimInk();
    (void)_wheel->UseChrome("animal__chrome");
    // Animals go first and groups second, and the Mark and Recall calls below rely on that order:
    // 0 is the animal band, 1 the group band. The ratios leave a narrow gap between them, from
    // 0.86 to 0.88.
    _wheel->SetBands({std::move(animals), std::move(groups)});

    std::vector<std::string> marks;
    marks.reserve(AnimalWheel::kSegments);
    // One mark per segment, in ring order. A key that names no animal still adds an empty mark;
    // skipping it would shift each later mark onto the wrong segment.
    for (const std::string_view key : AnimalWheel::Ring) {
        const int32_t animal = AnimalWheel::IndexOfAnimal(key);
        marks.emplace_back(animal >= 0 ? AnimalWheel::AnimalMark[static_cast<std::size_t>(animal)] : "");
    }
    (void)AnimalRimMarks::Attach(_wheel.get(), marks, AnimalBandInner, AnimalBandOuter);
    if (_pointer != nullptr) {
        auto blade = std::make_shared<Wheels::PointerBladeElement>();
        blade->AddClass("wheel__pointer-blade");
        blade->AddClass("animal__pointer-blade");
        blade->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        _pointer->Add(blade);
    }
    // Without a stack the wheel stays out of the tree and no spin is made. OnDrawn then goes
    // straight to ShowLanding, and the resting example and the preview do nothing.
    if (_wheelStack == nullptr) return;
    _wheelStack->Insert(0, _wheel);
    _spin = std::make_shared<Wheels::WheelSpin>(_wheel, _root->Self());
    _spin->TickSegments = kSegments;
    // The same sound as the final click in ShowLanding, at 0.22 against 0.7, so the stop stands
    // out from the run.
    _spin->Ticked = _life.Bind([this] { _context.Feel().Play(GameSound::BetTick, PawlVolume); });
    Rounds::SquareFit::Bind(_wheelFrame, _wheelStack);
    if (_hubDisc != nullptr) {
        _hubDisc->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitHubArt(); }));
        // Covers a disc that already has its size. If it has none yet, FitHubArt returns early and
        // the geometry callback does the work later.
        FitHubArt();
    }
}

// Needs both the spin from BuildWheel and the resolved timings; called before either exists, it
// changes nothing and must be called again.
void AnimalRouletteScreen::TuneSpin()
{
    if (!_spin || !_motion) return;
    _spin->TickMinMs = _motion->InstantMs();
    _spin->SettleWobbleDeg = SettleWobbleDeg;
    _spin->SettleWobbleMs = _motion->SpringMs();
}

// Sizes the hub mark to 0.42 of the disc's width, rounded to a whole number: a disc 200 wide gives
// a font size of 84.
void AnimalRouletteScreen::FitHubArt()
{
    if (_hubDisc == nullptr || _stampArt == nullptr) return;
    const float width = _hubDisc->Resolved().Width();
    const float laid = _hubDisc->Layout().Width;
    // The resolved width is NaN or zero until styles settle, so the laid-out width stands in. With
    // neither usable, the font is left as it is.
    const float side = std::isfinite(width) && width > 0 ? width : laid;
    if (!std::isfinite(side) || side <= 0) return;
    const float target = std::nearbyint(side * HubArtRatio);
    // Writes the style only for a difference above half a unit, so a repeated geometry event at
    // the same width doesn't set the font again.
    if (target > 0 && std::abs(target - _stampArt->Resolved().FontSize()) > FitEpsilon)
        _stampArt->Style().SetFontSize(target);
}

// The motion and its sound need the timings, but the recalls and the stamp are cleared regardless,
// so the previous result doesn't stay on the hub while a new draw is awaited.
void AnimalRouletteScreen::SpinForLock()
{
    if (_spin && _motion) {
        _spin->SpinUp(_motion->RevealMs(), BackswingDeg);
        _context.Feel().StartLoop(GameSound::Rising, SpinBedPitch, SpinBedVolume);
    }
    if (_wheel) _wheel->ClearRecalls();
    ClearStamp();
}

// --- the draw and the landing

void AnimalRouletteScreen::OnDrawn(const AnimalOutcome& outcome)
{
    // Comes first because RecallHub and ShowRestingExample refuse to act in the Drawn phase, which
    // keeps them off the hub during the landing.
    SetPhase(RoundPhase::Drawn);
    _clock.Clear();
    const std::optional<std::string_view> key =
        outcome.Animal ? std::optional<std::string_view>(*outcome.Animal) : std::nullopt;
    // A position off the ring is never landed on as if drawn: the wheel rests on a segment of the
    // drawn animal instead, and marks none.
    const std::optional<int> landing = Rounds::LandingSegment(outcome.Position, AnimalWheel::Ring, key);
    // Tells a real ring position from a substitute: on a ring of 0-59, position 60 makes this
    // false even when landing holds a segment of the drawn animal.
    const bool asDrawn = Rounds::LandsAsDrawn(outcome.Position, AnimalWheel::kSegments);
    if (!asDrawn)
        Platform::Log::Warning(
            "animal_roulette: drawn position " + std::to_string(outcome.Position) + " is off the wheel; " +
            (landing ? "landing on segment " + std::to_string(*landing) + " of " + *outcome.Animal
                     : std::string("stopping without a landing")) +
            ".");
    if (_wheel) {
        // Old marks go before the test, so an off-ring draw leaves none behind. Both bands are
        // marked at the same index because they share one segment count.
        _wheel->ClearMarks();
        if (asDrawn) {
            _wheel->Mark(0, outcome.Position);
            _wheel->Mark(1, outcome.Position);
        }
        _wheel->ClearRecalls();
    }
    _lastPosition = outcome.Position;
    // A missing animal is kept as -1. A negative index makes ShowLanding show a bare "LANDED" and
    // RecallHub do nothing.
    _lastAnimal = key ? AnimalWheel::IndexOfAnimal(*key) : -1;
    const int32_t animal = _lastAnimal;
    const int32_t group = outcome.Group ? AnimalWheel::IndexOfGroup(*outcome.Group) : -1;
    // Four reveal beats: a RevealMs of 600 gives a landing of 2400 ms. Without timings it is 0,
    // which selects the immediate path below.
    const float landingMs = _motion ? _motion->RevealMs() * LandingBeats : 0;
    if (_motion && landingMs > 0 && _spin && landing) {
        // Lowers the pitch of the loop begun in SpinForLock from 1.0 to 0.78 for the slowdown;
        // ShowLanding stops it. The animal and group are captured by value, so a later change to
        // _lastAnimal can't alter what this landing shows.
        _context.Feel().TuneLoop(LandingBedPitch, SpinBedVolume);
        _spin->LandOn(*landing, kSegments, landingMs,
                      _life.Bind([this, animal, group] { ShowLanding(animal, group); }));
        return;
    }
    // Reached without timings, a spin or a segment. The wheel snaps or stops at once, and the hub
    // is still filled, so the result shows without animation.
    _context.Feel().StopLoop();
    if (_spin) {
        if (landing)
            _spin->SnapTo(*landing, kSegments);
        else
            _spin->Stop();
    }
    ShowLanding(animal, group);
}

// Runs at the end of a timed landing, directly from OnDrawn, and after PreviewLandOn, so a preview
// also adds a pill to the trends.
void AnimalRouletteScreen::ShowLanding(int32_t animal, int32_t group)
{
    if (_pointer != nullptr) {
        _pointer->AddClass(kLanded);
        Element* pointer = _pointer;
        // The pointer's landed state is brief: it comes off after NormalMs, or after 1 ms without
        // timings, so that the next landing can set it afresh.
        _flow.Later(AtLeast(_motion ? _motion->NormalMs() : 1, 1),
                    _life.Bind([pointer] { pointer->RemoveClass(kLanded); }));
    }
    if (_wheel) {
        _wheel->AddClass(kLanded);
        _wheel->Repaint();
    }
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BetTick, LandingVolume);
    // The previous group's class has to go first, or the label would carry two group classes after
    // results from different groups.
    if (_hubGroup != nullptr)
        for (const std::string_view c : kHubGroupClasses)
            _hubGroup->RemoveClass(c);
    if (_stamp != nullptr) _stamp->RemoveClass("is-recalled");
    // Returning here keeps negative indexes out of _recent. RenderTrends uses its entries as array
    // indexes without a check.
    if (animal < 0) {
        SetText(_hubCaption, "LANDED");
        SetText(_hubValue, "");
        SetText(_hubGroup, "");
        ClearStampArt();
        if (_stamp != nullptr) _stamp->AddClass(kLanded);
        return;
    }
    SetText(_hubCaption, "LANDED ON");
    SetText(_hubValue, AnimalWheel::AnimalNames[static_cast<std::size_t>(animal)]);
    PaintStampArt(animal, group);
    // The group comes from the draw and isn't derived from the animal, so a draw without a group
    // blanks this line while the animal still shows.
    if (group < 0) {
        SetText(_hubGroup, "");
    } else {
        const auto g = static_cast<std::size_t>(group);
        SetText(_hubGroup, Upper(AnimalWheel::GroupNames[g]));
        if (_hubGroup != nullptr) _hubGroup->AddClass(kHubGroupClasses[g]);
        if (const auto button = _buttons.find(AnimalWheel::Groups[g]); button != _buttons.end())
            button->second->AddClass(kLanded);
    }
    if (_stamp != nullptr) _stamp->AddClass(kLanded);
    if (_hubDisc != nullptr) _hubDisc->AddClass(kLanded);
    if (const auto tile = _buttons.find(AnimalWheel::Animals[static_cast<std::size_t>(animal)]);
        tile != _buttons.end())
        tile->second->AddClass(kLanded);
    PushTrend(animal);
}

// Removes each group's class before adding one, so the mark never has two. A group out of range
// leaves it with none, but the animal is still painted.
void AnimalRouletteScreen::PaintStampArt(int32_t animal, int32_t group)
{
    if (_stampArt == nullptr) return;
    for (const std::string_view c : AnimalWheel::GroupMarkClass)
        _stampArt->RemoveClass(c);
    if (group >= 0 && static_cast<std::size_t>(group) < AnimalWheel::kGroupCount)
        _stampArt->AddClass(AnimalWheel::GroupMarkClass[static_cast<std::size_t>(group)]);
    AnimalSymbolArt::Paint(_stampArt, AnimalSymbolArt::MarkOf(animal));
}

void AnimalRouletteScreen::ClearStampArt()
{
    if (_stampArt == nullptr) return;
    for (const std::string_view c : AnimalWheel::GroupMarkClass)
        _stampArt->RemoveClass(c);
    AnimalSymbolArt::Clear(_stampArt);
}

// Drops all three states together, since the stamp may have been filled last by
// ShowRestingExample, ShowLanding or RecallHub.
void AnimalRouletteScreen::ClearStamp()
{
    if (_stamp != nullptr)
        for (const std::string_view c : {"is-example", "is-landed", "is-recalled"})
            _stamp->RemoveClass(c);
    SetText(_hubCaption, "");
    SetText(_hubValue, "");
    SetText(_hubGroup, "");
    ClearStampArt();
    if (_wheel) {
        _wheel->RemoveClass(kLanded);
        _wheel->Repaint();
    }
}

// --- trends

void AnimalRouletteScreen::PushTrend(int32_t animal)
{
    // Newest first, so the cut below drops the oldest: a thirteenth result pushes out the first.
    _recent.insert(_recent.begin(), animal);
    if (_recent.size() > HistoryLength) _recent.resize(HistoryLength);
    RenderTrends();
}

// Rebuilds the whole row from _recent on each call. Without a history view, the tallies and the
// toggle label are still brought up to date.
void AnimalRouletteScreen::RenderTrends()
{
    if (_history != nullptr) {
        Element* content = _history->ContentContainer();
        content->Clear();
        if (_recent.empty()) {
            auto pill = std::make_shared<Element>();
            pill->AddClass("animal__pill");
            pill->AddClass("animal__pill--empty");
            pill->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto mark = std::make_shared<Label>("\u2014");
            mark->AddClass("animal__pill-mark");
            mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            pill->Add(mark);
            content->Add(pill);
        }
        for (std::size_t i = 0; i < _recent.size(); ++i) {
            const auto animal = static_cast<std::size_t>(_recent[i]);
            auto pill = std::make_shared<Element>();
            pill->AddClass("animal__pill");
            if (i == 0) pill->AddClass("is-newest");
            pill->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto mark = std::make_shared<Label>(std::string(AnimalWheel::AnimalMark[animal]));
            mark->AddClass("animal__pill-mark");
            mark->AddClass(
                AnimalWheel::GroupMarkClass[static_cast<std::size_t>(AnimalWheel::AnimalGroup[animal])]);
            mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            pill->Add(mark);
            content->Add(pill);
            // The class goes on a moment after the pill is added, so the pill exists without it
            // first and the style has a change to animate. The step holds its own reference, so
            // the pill stays valid even if another render has cleared the row.
            _flow.Later(1, _life.Bind([pill] { pill->AddClass("is-entered"); }));
        }
    }
    std::array<int, AnimalWheel::kGroupCount> counts{};
    for (const int32_t animal : _recent)
        ++counts[static_cast<std::size_t>(AnimalWheel::AnimalGroup[static_cast<std::size_t>(animal)])];
    // Counts cover just the results kept, at most twelve. A group with no hits shows 0; the labels
    // are blank only when there is no history at all.
    for (std::size_t g = 0; g < AnimalWheel::kGroupCount; ++g)
        if (_tally[g] != nullptr)
            _tally[g]->SetText(_recent.empty()
                                   ? std::string()
                                   : Upper(AnimalWheel::GroupNames[g]) + " " + std::to_string(counts[g]));
    RenderToggleLabel();
}

// --- the last result between rounds

void AnimalRouletteScreen::ShowLastResult()
{
    // Cleared on every button first, so that at most one tile is shown as the previous result.
    for (const auto& [key, button] : _buttons)
        button->RemoveClass("is-previous");
    if (!_wheel) return;
    _wheel->ClearMarks();
    // Still -1 when no draw has been seen, so there is nothing to recall and the example stands
    // in.
    if (_lastPosition < 0) {
        _wheel->ClearRecalls();
        ShowRestingExample();
        return;
    }
    if (_stamp != nullptr) _stamp->RemoveClass("is-example");
    _wheel->ClearRecalls();
    // Recalls only the group band on the wheel; the animal is pointed out by its tile and the hub.
    _wheel->Recall(1, _lastPosition);
    if (_lastAnimal >= 0)
        if (const auto tile = _buttons.find(AnimalWheel::Animals[static_cast<std::size_t>(_lastAnimal)]);
            tile != _buttons.end())
            tile->second->AddClass("is-previous");
    RecallHub();
}

void AnimalRouletteScreen::RecallHub()
{
    if (_stamp == nullptr || _lastAnimal < 0 ||
        static_cast<std::size_t>(_lastAnimal) >= AnimalWheel::kAnimalCount)
        return;
    // While the wheel moves, or the round is locked or drawn, the hub belongs to the current
    // reveal, and old text would replace it.
    if (SpinBusy() || _phase == RoundPhase::Locked || _phase == RoundPhase::Drawn) return;
    const auto animal = static_cast<std::size_t>(_lastAnimal);
    // Only the position and the animal are stored from a draw, so the group is looked up from the
    // animal here.
    const auto group = static_cast<std::size_t>(AnimalWheel::AnimalGroup[animal]);
    if (_hubGroup != nullptr)
        for (const std::string_view c : kHubGroupClasses)
            _hubGroup->RemoveClass(c);
    SetText(_hubCaption, "LAST RESULT");
    SetText(_hubValue, AnimalWheel::AnimalNames[animal]);
    SetText(_hubGroup, Upper(AnimalWheel::GroupNames[group]));
    if (_hubGroup != nullptr) _hubGroup->AddClass(kHubGroupClasses[group]);
    PaintStampArt(_lastAnimal, static_cast<int32_t>(group));
    _stamp->AddClass("is-recalled");
    _stamp->AddClass(kLanded);
}

// Turns the wheel to segment 5 so that the pointer and the hub text agree. Nothing goes into
// _lastPosition or _recent, so the example never counts as a result.
void AnimalRouletteScreen::ShowRestingExample()
{
    if (_stamp == nullptr || !_spin) return;
    if (SpinBusy() || _phase == RoundPhase::Locked || _phase == RoundPhase::Drawn) return;
    _spin->SnapTo(RestingExample, kSegments);
    // The index is used unchecked below, so RestingExample must be a ring position whose key names
    // a known animal.
    const int32_t animal = AnimalWheel::IndexOfAnimal(AnimalWheel::Ring[RestingExample]);
    SetText(_hubCaption, "EXAMPLE");
    SetText(_hubValue, AnimalWheel::AnimalNames[static_cast<std::size_t>(animal)]);
    SetText(_hubGroup, "");
    PaintStampArt(animal, AnimalWheel::AnimalGroup[static_cast<std::size_t>(animal)]);
    _stamp->AddClass("is-example");
    _stamp->AddClass(kLanded);
}

// --- the player's result

void AnimalRouletteScreen::OnMyResult(const Rounds::MyRoundResult& result)
{
    // A result without bets leaves the verdict, the balance and the buttons untouched.
    if (result.Bets.empty()) return;
    // With round 50 open, a result for round 49 is dropped whole, while 50 or later becomes the
    // last settled round. A result with no usable id still gets a verdict but leaves
    // _lastSettledRound alone. With no open round, an id of 1 or more is taken.
    if (_openRoundId >= 1) {
        if (result.RoundId >= 1 && result.RoundId < _openRoundId) return;
        if (result.RoundId >= _openRoundId) _lastSettledRound = result.RoundId;
    } else if (result.RoundId >= 1) {
        _lastSettledRound = result.RoundId;
    }
    Decimal staked;
    Decimal paid;
    Decimal best;
    bool won = false;
    // Stakes and payouts are summed over all bets, while best is the highest multiplier among the
    // winners. A lost 100 and a won 50 paying 150 at 3x give staked 150, paid 150 and best 3. A
    // bet whose selection has no button still counts.
    for (const Rounds::MyBet& bet : result.Bets) {
        staked += Client::Feel::Money::Parse(bet.Stake);
        paid += Client::Feel::Money::Parse(bet.Payout);
        if (bet.Selection && !bet.Selection->empty())
            if (const auto button = _buttons.find(*bet.Selection); button != _buttons.end()) {
                button->second->AddClass(bet.Won ? "is-won" : "is-lost");
                button->second->RemoveClass("is-staked");
            }
        if (bet.Won) {
            won = true;
            best = std::max(best, Client::Feel::Money::Parse(bet.Multiplier));
        }
    }
    if (result.Balance) SetBalance(Client::Feel::Money::Parse(result.Balance), won);
    ShowVerdict(won, paid, staked, best);
    if (won && _context.Demo) _context.Demo->NoteWin(best, paid);
}

// Reads _lastSettledRound for the detail line, so OnMyResult must set it first. A win shows the
// summed payout with no stakes taken off; a loss shows the total staked.
void AnimalRouletteScreen::ShowVerdict(bool won, const Decimal& paid, const Decimal& staked,
                                       const Decimal& best)
{
    if (_verdict != nullptr) {
        _verdict->RemoveClass("animal__verdict--won");
        _verdict->RemoveClass("animal__verdict--lost");
        _verdict->AddClass(won ? "animal__verdict--won" : "animal__verdict--lost");
        _verdict->AddClass("is-shown");
    }
    if (_verdictGlyph != nullptr) Client::Feel::GameIcons::Write(_verdictGlyph, won ? "\u25B2" : "\u25BC");
    SetText(_verdictLabel,
            won ? "WON " + _context.Amounts().Amount(paid) : "LOST " + _context.Amounts().Amount(staked));
    SetText(_verdictDetail,
            _lastSettledRound >= 1 ? "ROUND " + std::to_string(_lastSettledRound) : std::string());
    if (!won) {
        if (staked > Decimal{}) _context.Feel().Play(GameSound::BustThump, LossVolume);
        return;
    }
    _context.Feel().Play(GameSound::CashOutDing, 1.0f);
    _context.Feel().Play(GameSound::CoinShimmer, CoinVolume);
    // A win without a positive multiplier keeps its sounds and text but leaves the hub multiplier
    // and the celebration alone.
    if (best <= Decimal{}) return;
    SetText(_hubMultValue, Client::Feel::Money::ToMultiplier(best));
    const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(best);
    if (_hubMult != nullptr) {
        _hubMult->RemoveClass("is-idle");
        Client::Feel::MultiplierHeat::ApplyTier(_hubMult, tier);
    }
    // Deferred so that the tier's class is in place before the celebration starts. _ladder is read
    // when the step runs, and without one a plain class marks the win.
    _flow.Later(1, _life.Bind([this, tier] {
        if (_ladder)
            _ladder->Fire(tier, _hubMult);
        else if (_hubMult != nullptr)
            _hubMult->AddClass("is-celebrating");
    }));
}

void AnimalRouletteScreen::OpenRoundProof()
{
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    // Left unset until a round has settled, so that 0 is not passed on as a round id.
    if (_lastSettledRound >= 1) context->LastSettledRoundId = _lastSettledRound;
    (void)Client::Fairness::FairnessPanel::Open(_documentRoot != nullptr ? _documentRoot : _root, context,
                                                _context.ForFairness());
}

// Leaves _lastPosition and _lastAnimal alone, so what is recalled between rounds stays the real
// draw. A position off the ring is ignored.
void AnimalRouletteScreen::PreviewLandOn(int position)
{
    if (!_spin || !_motion || position < 0 || position >= kSegments) return;
    const int32_t animal = AnimalWheel::IndexOfAnimal(AnimalWheel::Ring[static_cast<std::size_t>(position)]);
    const int32_t group = animal >= 0 ? AnimalWheel::AnimalGroup[static_cast<std::size_t>(animal)] : -1;
    if (_wheel) {
        _wheel->Mark(0, position);
        _wheel->Mark(1, position);
    }
    const float reveal = _motion->RevealMs();
    _spin->SpinUp(reveal, 0);
    // Three reveal lengths of spinning, then four of landing: with a RevealMs of 600 the landing
    // starts at 1800 ms and ends near 4200 ms.
    _flow.Later(AtLeast(3 * reveal, 1), _life.Bind([this, position, animal, group, reveal] {
        if (!_spin) return;
        _spin->LandOn(position, kSegments, 4 * reveal,
                      _life.Bind([this, animal, group] { ShowLanding(animal, group); }));
    }));
}

} // namespace Casino::Games::AnimalRoulette
