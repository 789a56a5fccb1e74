/*
 * Builds the lanes, moves the dogs along them and plays out the finish. During the run RunningStep
 * spreads the pack over the rails. StartReveal then puts the dogs at their finishing positions and
 * uncovers the places one by one on timers, ending in FinishReveal, which writes the verdict and
 * presents a settlement held back until then. ShowOrderImmediately shows the order at once,
 * without timers. Lanes are keyed by trap and hold plain pointers into the track's elements, and
 * _revealGen makes the timers of an outdated reveal lapse.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/Racing/Track/RaceElements.h"
#include "GameKit/Racing/Track/RaceGloss.h"
#include "GameKit/Racing/Track/RacePack.h"
#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DogRacing/DogTrackArt.h"
#include "Games/DogRacing/DrBoard.h"
#include "Games/DogRacing/DrTexts.h"
#include "Games/DogRacing/GreyhoundRunnerArt.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::DogRacing {

using Client::Feel::HapticStrength;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Racing::NewBox;
using Racing::NewLabel;

namespace {

constexpr std::string_view kPlaceClasses[] = {"is-won", "is-placed", "is-beaten"};

} // namespace

// --- a lane

void DogRacingScreen::Lane::SetPosition(double percent)
{
    // The position is stored even without a mount, so LanePosition can still report it.
    Position = percent;
    if (Mount != nullptr) Mount->Style().SetLeft(Platform::Ui::Length::Percent(static_cast<float>(percent)));
}

void DogRacingScreen::Lane::SetStride(double phase)
{
    if (Dog != nullptr) Dog->SetStride(static_cast<float>(phase));
}

void DogRacingScreen::Lane::Show(int32_t place, const std::string& serverName)
{
    if (PlaceLabel != nullptr) PlaceLabel->SetText(DrBoard::Ordinal(place));
    // An empty server name leaves the card's name standing.
    if (!serverName.empty() && Name != nullptr) Name->SetText(serverName);
    if (Root == nullptr) return;
    // The three classes come off before one goes on, so a lane shown twice does not carry two.
    // Place 1 gets is-won, place 2 is-placed, and 3 and beyond is-beaten.
    for (std::string_view cls : kPlaceClasses)
        Root->RemoveClass(cls);
    Root->AddClass(place == 1 ? kPlaceClasses[0] : place == 2 ? kPlaceClasses[1] : kPlaceClasses[2]);
}

void DogRacingScreen::Lane::Reset()
{
    if (Root != nullptr)
        for (std::string_view cls : kPlaceClasses)
            Root->RemoveClass(cls);
    if (PlaceLabel != nullptr) PlaceLabel->SetText("");
    // Show may have put the server's name here, so the card's own name is restored for the next
    // race.
    if (Name != nullptr) Name->SetText(CardName);
}

double DogRacingScreen::LanePosition(int32_t trap) const
{
    const auto it = _lanes.find(trap);
    // A trap without a lane gives -1.
    return it == _lanes.end() ? -1 : it->second.Position;
}

std::vector<int32_t> DogRacingScreen::TrendTraps() const
{
    std::vector<int32_t> traps;
    for (const TrendEntry& entry : _trends)
        traps.push_back(entry.Trap);
    return traps;
}

// --- building the track

void DogRacingScreen::BuildTrack()
{
    // The lanes point into elements that Clear is about to drop, so they go first. Without a track
    // the map stays empty, and the loops and lookups over it find nothing to do.
    _lanes.clear();
    if (_track == nullptr) return;
    _track->Clear();
    bool top = true;
    for (const DrRunner& runner : DrBoard::All()) {
        const std::string n = std::to_string(runner.Trap());
        auto root = NewBox({"dr__lane"});
        root->AddClass("dr__lane--" + n);
        auto trap = NewLabel(n, {"dr__trap", "t-num"});
        trap->AddClass("dr__trap--" + n);
        auto rail = NewBox({"dr__lane-rail"});
        auto sand = std::make_shared<DogTrackArt>();
        sand->AddClass(DogTrackArt::BaseClass);
        // Only the first lane built is the top one; the flag falls at the end of the first pass,
        // and the art draws the lure for that lane alone.
        sand->SetTopLane(top);
        auto name = NewLabel(runner.Name(), {"dr__lane-name"});
        auto mount = NewBox({"dr__runner-mount"});
        auto dog = std::make_shared<GreyhoundRunnerArt>();
        dog->AddClass(GreyhoundRunnerArt::BaseClass);
        dog->AddClass(std::string(GreyhoundRunnerArt::TrapClassPrefix) + n);
        mount->Add(dog);
        rail->Add(sand);
        rail->Add(name);
        rail->Add(mount);
        auto place = NewLabel("", {"dr__lane-place", "t-num"});
        root->Add(trap);
        root->Add(rail);
        root->Add(place);
        _track->Add(root);

        Lane lane;
        lane.Root = root.get();
        lane.Mount = mount.get();
        lane.Name = name.get();
        lane.PlaceLabel = place.get();
        lane.Dog = dog.get();
        lane.CardName = runner.Name();
        const int32_t number = runner.Trap();
        // The dog is sized from the rail's laid-out box, which is known only once layout has run,
        // hence the event. The handler looks the lane up by trap number, because the local lane is
        // merely copied into the map and a reference to it would dangle.
        rail->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this, number](Platform::Ui::GeometryChangedEvent& event) {
                const auto it = _lanes.find(number);
                if (it != _lanes.end()) SizeDog(it->second, event.NewRect);
            }));
        _lanes.insert_or_assign(number, lane);
        top = false;
    }
    // Comes after the loop, as it moves only lanes that are already in the map.
    SetPackPosition(TrapPercent);
}

// Finds the largest whole-pixel size that keeps both limits, one set by the lane's height and one
// by the rail's width. The smaller width wins and the height follows from it: with an aspect of
// 1.5 and a width of 50.7, the width becomes 50 and the height 33, from 33.3.
std::optional<std::pair<float, float>> DogRacingScreen::DogSize(float railWidth, float railHeight)
{
    // NaN compares false with everything, so the tests against 0 would let it through; the finite
    // checks catch it.
    if (!std::isfinite(railWidth) || !std::isfinite(railHeight) || railWidth <= 0 || railHeight <= 0)
        return std::nullopt;
    const double w = std::floor(
        std::min(railHeight * DogHeightOfLane * DogAspect, static_cast<double>(railWidth) * DogWidthOfRail));
    if (w < 1) return std::nullopt;
    const double h = std::floor(w / DogAspect);
    if (h < 1) return std::nullopt;
    return std::pair<float, float>{static_cast<float>(w), static_cast<float>(h)};
}

void DogRacingScreen::SizeDog(Lane& lane, const Platform::Ui::Rect& box)
{
    if (lane.Dog == nullptr) return;
    const auto size = DogSize(box.Width, box.Height);
    // With no usable size the dog keeps the one it has.
    if (!size) return;
    const Platform::Ui::ResolvedStyle now = lane.Dog->Resolved();
    // A non-finite current size fails the comparison below, so the new size is then written.
    const float width = now.Width();
    const float height = now.Height();
    // Within a pixel of the size already laid out: no write, so an unchanged layout costs nothing.
    if (std::isfinite(width) && std::isfinite(height) && std::abs(width - size->first) < 1 &&
        std::abs(height - size->second) < 1)
        return;
    lane.Dog->Style().SetWidth(Platform::Ui::Length::Px(size->first));
    lane.Dog->Style().SetHeight(Platform::Ui::Length::Px(size->second));
}

void DogRacingScreen::DressControls()
{
    Racing::RaceGloss::Dress(_root, "dr", "dr__runner");
}

// --- the pack

void DogRacingScreen::SetPackPosition(double percent)
{
    for (auto& [trap, lane] : _lanes)
        lane.SetPosition(percent);
}

// p is the share of the run completed: 0 puts the pack at PackFromPercent, 1 at PackToPercent and
// 0.5 halfway between. A quiet run still moves the dogs but leaves _bed untouched.
void DogRacingScreen::RunningStep(double p)
{
    SetPackRunning(PackFromPercent + (PackToPercent - PackFromPercent) * p);
    if (_quietRun) return;
    _bed->Tune(p);
    _bed->Beat();
}

void DogRacingScreen::SetPackRunning(double pack)
{
    if (_lanes.empty()) return;
    const double seconds = _flow->Now();
    // The stride follows the clock and not the pack's progress, so the legs keep their own pace
    // however fast the pack moves.
    const double base = Racing::RacePack::StrideBase(seconds, StrideCycleMs);
    const auto n = static_cast<int32_t>(_lanes.size());
    int32_t c = 0;
    // The walk follows the board, so indexes go out in card order. c rises only for lanes that
    // exist, which keeps them from 0 to n - 1 without gaps.
    for (const DrRunner& runner : DrBoard::All()) {
        const auto it = _lanes.find(runner.Trap());
        if (it == _lanes.end()) continue;
        const Racing::RacePack::Lane at =
            Racing::RacePack::RunningLane(pack, base, c++, n, StridePercent, TrailFloorPercent);
        it->second.SetPosition(at.Position);
        // With _reduced set the dogs still change position, but their legs stay still.
        if (!_reduced) it->second.SetStride(at.Phase);
    }
}

// Takes lanes, card buttons and photo back to their look before a race. It does not cancel reveal
// timers that are still pending; a change of _revealGen does that.
void DogRacingScreen::ResetTrack()
{
    _bed->Stop();
    if (_track != nullptr) {
        _track->RemoveClass("is-running");
        _track->RemoveClass("is-finishing");
    }
    SetPackPosition(TrapPercent);
    for (auto& [trap, lane] : _lanes)
        lane.Reset();
    for (const auto& [trap, runner] : _runners)
        for (std::string_view cls : kPlaceClasses)
            runner.SetClass(cls, false);
    if (_photo != nullptr) _photo->RemoveClass("is-shown");
}

// --- the finish

std::vector<double> DogRacingScreen::FinishPositions(const DrOutcome& outcome)
{
    // The gap between the dogs follows the same IsPhoto test that decides whether the photo is
    // shown, so the picture and the positions agree.
    const double gap = DrBoard::IsPhoto(outcome.Margin) ? PhotoGapPercent : ClearGapPercent;
    return Racing::RacePack::FinishPositions(static_cast<int32_t>(outcome.Order.size()), WinnerPercent, gap,
                                             FieldStepPercent, TrailFloorPercent);
}

void DogRacingScreen::ApplyFinish(const DrOutcome& outcome)
{
    if (!outcome.IsPresent) return;
    const std::vector<double> positions = FinishPositions(outcome);
    // Positions pair with the order by index, positions[0] being the winner's. The loop ends with
    // the shorter list, and a trap without a lane is passed over without shifting the others.
    for (std::size_t i = 0; i < outcome.Order.size() && i < positions.size(); ++i) {
        const auto it = _lanes.find(outcome.Order[i]);
        if (it != _lanes.end()) it->second.SetPosition(positions[i]);
    }
}

// The generation is fixed when the timer is set and compared when it fires, so raising _revealGen
// retires each earlier timer without keeping a list of them.
void DogRacingScreen::RevealLater(int64_t ms, int64_t generation, std::function<void()> fn)
{
    // The flow's timer ends with the screen; the generation ends with the next opening or draw.
    _flow->Later(std::max<int64_t>(ms, 1), [this, generation, fn = std::move(fn)] {
        if (!_stopped && _revealGen == generation) fn();
    });
}

void DogRacingScreen::StartReveal()
{
    _revealRunning = true;
    if (_track != nullptr) _track->AddClass("is-finishing");
    if (_trackCaption != nullptr) _trackCaption->SetText(std::string(DrTexts::kCaptionRunHome));
    // The dogs take their finishing positions at once; only the place labels are spread over time.
    ApplyFinish(_outcome);
    _bed->Stop();
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.Play(Client::Feel::GameSound::CashOutDing, FinishDingVolume);
    feel.Vibrate(HapticStrength::Medium, 1);
    // Raised before the first timer is set, so timers left from an earlier reveal lapse while the
    // new ones carry the current number.
    const int64_t g = ++_revealGen;
    // A step of at least 1 ms keeps the time above 0 for each place after the first, so only the
    // winner takes the immediate branch below.
    const int64_t a = std::max<int64_t>(_flow->RevealMs(), 1);
    // The photo's timer carries this copy, so what it shows does not depend on _outcome at the
    // moment it fires.
    const DrOutcome outcome = _outcome;
    for (std::size_t k = 0; k < outcome.Order.size(); ++k) {
        const int32_t trap = outcome.Order[k];
        const auto place = static_cast<int32_t>(k + 1);
        const std::string name = outcome.NameAt(static_cast<int32_t>(k));
        const int64_t at = static_cast<int64_t>(k) * a;
        // The first place shows with the draw itself.
        if (at == 0)
            PlaceRunner(trap, place, name);
        else
            RevealLater(at, g, [this, trap, place, name] { PlaceRunner(trap, place, name); });
    }
    // With six dogs and a step of 500 ms the places show at 0 to 2500 and d is 3000, so the reveal
    // ends at 3500. A photo moves d to 4000, shows there, and the end comes at 4500.
    int64_t d = static_cast<int64_t>(outcome.Order.size()) * a;
    if (DrBoard::IsPhoto(outcome.Margin)) {
        d += 2 * a;
        RevealLater(d, g, [this, outcome] { ShowPhoto(outcome); });
    }
    RevealLater(d + a, g, [this] { FinishReveal(); });
}

void DogRacingScreen::PlaceRunner(int32_t trap, int32_t place, const std::string& name)
{
    const auto it = _lanes.find(trap);
    if (it == _lanes.end()) return;
    it->second.Show(place, name);
    if (place <= 2) _context.Feel().LightPulse();
}

void DogRacingScreen::ShowPhoto(const DrOutcome& outcome)
{
    if (_photo == nullptr) return;
    if (_trackCaption != nullptr) _trackCaption->SetText(std::string(DrTexts::kCaptionPhoto));
    if (_photoFirst != nullptr) _photoFirst->SetText("1st  " + outcome.NameAt(0));
    if (_photoSecond != nullptr) _photoSecond->SetText("2nd  " + outcome.NameAt(1));
    _photo->AddClass("is-shown");
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
}

// The running flag falls before the held settlement is presented, so that call no longer meets a
// reveal under way. The held flag is cleared first as well, so one result is presented once.
void DogRacingScreen::FinishReveal()
{
    _revealRunning = false;
    WriteVerdictCaption(_outcome);
    PushTrend(_outcome);
    if (_haveHeldResult) {
        _haveHeldResult = false;
        PresentSettlement(_heldResult);
    }
}

void DogRacingScreen::WriteVerdictCaption(const DrOutcome& outcome)
{
    if (!outcome.IsPresent) return;
    if (_trackCaption != nullptr) _trackCaption->SetText(DrTexts::Verdict(outcome.NameAt(0)));
    // An outcome without a margin leaves the margin text as it was.
    if (outcome.Margin) SetMargin(DrTexts::MarginLine(*outcome.Margin));
}

void DogRacingScreen::ShowOrderImmediately(const DrOutcome& outcome)
{
    _bed->Stop();
    if (_track != nullptr) {
        _track->RemoveClass("is-running");
        _track->RemoveClass("is-finishing");
    }
    ApplyFinish(outcome);
    for (std::size_t k = 0; k < outcome.Order.size(); ++k)
        PlaceRunner(outcome.Order[k], static_cast<int32_t>(k + 1), outcome.NameAt(static_cast<int32_t>(k)));
    // ShowPhoto writes its own caption, so it has to come before the verdict, which replaces that
    // caption and is what remains on show.
    if (DrBoard::IsPhoto(outcome.Margin)) ShowPhoto(outcome);
    WriteVerdictCaption(outcome);
    MarkRunnersFromOutcome();
    PushTrend(outcome);
    _revealRunning = false;
}

// --- the trend strip

void DogRacingScreen::PushTrend(const DrOutcome& outcome)
{
    if (_trendsBox == nullptr || !outcome.IsPresent || outcome.Order.empty()) return;
    // The entry takes the current _roundId, so it must be pushed before the screen moves on to the
    // next round; its pill opens the fairness of the round stored here.
    _trends.push_front(TrendEntry{outcome.Order[0], outcome.NameAt(0), _roundId});
    while (_trends.size() > TrendMax)
        _trends.pop_back();
    RenderTrends();
}

void DogRacingScreen::RenderTrends()
{
    if (_trendsBox == nullptr) return;
    _trendsBox->Clear();
    // The hooks belong to the pills just removed and are dropped with them, or the list would grow
    // with each render.
    _trendHooks.clear();
    for (const TrendEntry& entry : _trends) {
        const std::string n = std::to_string(entry.Trap);
        auto pill = std::make_shared<Platform::Ui::Button>();
        pill->SetText(n);
        pill->AddClass("dr__trend-pill");
        pill->AddClass("dr__trap--" + n);
        pill->AddClass("t-num");
        pill->SetTooltip(entry.Name);
        // Copied for the handler, since the deque shifts with each new result while the pill must
        // keep its own round.
        const int64_t round = entry.RoundId;
        _trendHooks.push_back(pill->Clicked.Subscribe([this, round] { OpenFairness(round); }));
        _trendsBox->Add(pill);
    }
    if (_trendNote != nullptr) _trendNote->SetText(DrTexts::CountLine(TrendTraps()));
}

} // namespace Casino::Games::DogRacing
