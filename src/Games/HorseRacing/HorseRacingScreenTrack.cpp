/*
 * Builds the lanes, moves the horses through a race, and presents the finish, the recent winners
 * and the settled bets. The pack is placed at the gate, moved by SetPackRunning and put in its
 * final places by ApplyFinish; FinishReveal then adds the verdict, while ShowOrderImmediately
 * jumps straight to the result. Both endings read _outcome and record the winner. _revealRunning
 * and _revealGeneration keep a late FinishReveal from acting on another race, and the demo round
 * ids keep a race from being requested or presented twice.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Racing/Track/RaceElements.h"
#include "GameKit/Racing/Track/RacePack.h"
#include "GameKit/Racing/Track/RaceSettlement.h"
#include "Games/HorseRacing/HorseRacingScreen.h"
#include "Games/HorseRacing/HorseRunnerArt.h"
#include "Games/HorseRacing/HorseTurfArt.h"
#include "Games/HorseRacing/HrBoard.h"
#include "Games/HorseRacing/HrTexts.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::HorseRacing {

using Models::Money;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Racing::NewBox;
using Racing::NewLabel;

namespace {

// Indexed by result: first, second, then all other places.
constexpr std::string_view kLaneMarks[] = {"is-won", "is-placed", "is-beaten"};
// The horse's shape (width over height), the turf it leaves above and below it, and how much of
// it stands behind its position (at the gate's 4% its tail is at the lane's start).
constexpr float kHorseAspect = 42.0f / 22.0f;
constexpr float kHorseInsetPx = 1.0f;
constexpr float kHorseBehindShare = 0.2f;

// The mount as tall as its lane allows and as wide as the horse's shape wants: a lane grown on a
// tall phone carries a larger horse, never a stretched one.
void FitRunner(const Element& laneTrack, Element& mount)
{
    const float height = laneTrack.Layout().Height - 2 * kHorseInsetPx;
    // Written as a negated test so that a height that is not a number is turned away along with
    // zero and negative ones, as before the first layout.
    if (!(height > 0)) return;
    const float width = height * kHorseAspect;
    mount.Style().SetTop(Platform::Ui::Length::Px(kHorseInsetPx));
    mount.Style().SetHeight(Platform::Ui::Length::Px(height));
    mount.Style().SetWidth(Platform::Ui::Length::Px(width));
    mount.Style().Set(Platform::Ui::PropertyId::MarginLeft,
                      Platform::Ui::Length::Px(-width * kHorseBehindShare));
}

} // namespace

// --- a lane

void HorseRacingScreen::Lane::SetPosition(double percent)
{
    Position = percent;
    if (Mount != nullptr) Mount->Style().SetLeft(Platform::Ui::Length::Percent(static_cast<float>(percent)));
}

void HorseRacingScreen::Lane::SetStride(double phase)
{
    if (Horse != nullptr) Horse->SetStride(static_cast<float>(phase));
}

// An empty name is ignored, so the name already on the lane stays.
void HorseRacingScreen::Lane::SetName(const std::string& name)
{
    if (!name.empty() && Name != nullptr) Name->SetText(name);
}

// Clears the result marks and restores the card's name, which a finish may have replaced. It does
// not move the horse; ResetTrack does that for the whole pack afterwards.
void HorseRacingScreen::Lane::Reset(const std::string& cardName)
{
    if (Root != nullptr)
        for (std::string_view mark : kLaneMarks)
            Root->RemoveClass(mark);
    if (PlaceLabel != nullptr) PlaceLabel->SetText("");
    SetName(cardName);
}

void HorseRacingScreen::Lane::Place(int32_t place, double percent)
{
    if (PlaceLabel != nullptr) PlaceLabel->SetText(HrBoard::Ordinal(place));
    if (Root != nullptr) {
        // All marks go before the new one is added, so placing a lane twice cannot leave two of
        // them on it.
        for (std::string_view mark : kLaneMarks)
            Root->RemoveClass(mark);
        Root->AddClass(place == 1 ? kLaneMarks[0] : place == 2 ? kLaneMarks[1] : kLaneMarks[2]);
    }
    SetPosition(percent);
}

// --- building and resetting the track

void HorseRacingScreen::BuildTrack()
{
    // Lanes hold raw pointers into the track's tree, so they are dropped before the tree is
    // cleared.
    _lanes.clear();
    if (_track == nullptr) return;
    _track->Clear();
    bool top = true;
    for (const HrRunner& runner : HrBoard::All()) {
        const std::string n = std::to_string(runner.Number());
        auto root = NewBox({"hr__lane"});
        auto silk = NewLabel(n, {"hr__silk"});
        silk->AddClass("hr__silk--" + n);
        auto name = NewLabel(runner.Name(), {"hr__runner-name"});
        auto laneTrack = NewBox({"hr__lane-track"});
        auto turf = std::make_shared<HorseTurfArt>();
        // Only the first lane built is told that it is the top one.
        turf->SetTopLane(top);
        auto mount = NewBox({"hr__runner"});
        auto horse = std::make_shared<HorseRunnerArt>();
        horse->AddClass("hr__horse--" + n);
        mount->Add(horse);
        laneTrack->Add(turf);
        laneTrack->Add(mount);
        // The mount is refitted whenever the lane track's geometry changes, since its pixel size
        // depends on a height known only after layout. The captured pointers are to the track
        // itself and to its child.
        laneTrack->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([lane = laneTrack.get(), runner = mount.get()](Platform::Ui::GeometryChangedEvent&) {
                FitRunner(*lane, *runner);
            }));
        auto place = NewLabel("", {"hr__lane-place", "t-num"});
        root->Add(silk);
        root->Add(name);
        root->Add(laneTrack);
        root->Add(place);
        _track->Add(root);
        Lane lane;
        lane.Saddle = runner.Number();
        lane.Root = root.get();
        lane.Mount = mount.get();
        lane.Name = name.get();
        lane.PlaceLabel = place.get();
        lane.Horse = horse.get();
        _lanes.insert_or_assign(runner.Number(), lane);
        top = false;
    }
    SetPackPosition(GatePercent);
}

// Returns the track to its state before a race: sound bed stopped, running and finishing looks
// removed, photo hidden, lanes cleaned and the pack at the gate.
void HorseRacingScreen::ResetTrack()
{
    _bed->Stop();
    if (_track != nullptr) {
        _track->RemoveClass("is-running");
        _track->RemoveClass("is-finishing");
    }
    HidePhoto();
    for (const HrRunner& runner : HrBoard::All()) {
        const auto it = _lanes.find(runner.Number());
        if (it == _lanes.end()) continue;
        it->second.Reset(runner.Name());
        // Undoes the finishing order. Each call moves a lane behind its siblings, so going through
        // the card in order turns 3, 1, 2 back into 1, 2, 3.
        if (it->second.Root != nullptr) it->second.Root->BringToFront();
    }
    SetPackPosition(GatePercent);
}

void HorseRacingScreen::SetPackPosition(double percent)
{
    for (auto& [number, lane] : _lanes)
        lane.SetPosition(percent);
}

// Places the whole pack for one moment of the race. The stride base comes from the flow's clock,
// and each lane's position and phase follow from its index in the pack.
void HorseRacingScreen::SetPackRunning(double pack)
{
    if (_lanes.empty() || !_flow) return;
    const double base = Racing::RacePack::StrideBase(_flow->Now(), StrideCycleMs);
    const auto n = static_cast<int32_t>(_lanes.size());
    int32_t i = 0;
    // The map is keyed by saddle number, which is card order.
    for (auto& [number, lane] : _lanes) {
        const Racing::RacePack::Lane at =
            Racing::RacePack::RunningLane(pack, base, i++, n, StridePercent, TrailFloorPercent);
        lane.SetPosition(at.Position);
        // With reduced motion the horses still advance but their legs keep the same pose.
        if (!_reduced) lane.SetStride(at.Phase);
    }
}

// --- the finish

double HorseRacingScreen::MarginGapPercent(const std::optional<std::string>& margin)
{
    static constexpr std::pair<std::string_view, double> kGaps[] = {
        {"nose", 0.6},        {"short_head", 1.1}, {"head", 2.1},         {"neck", 3.1},
        {"half_length", 5.1}, {"one_length", 8.7}, {"two_lengths", 15.4}, {"three_plus", 23},
    };
    constexpr double kOtherGap = 8.7;
    if (!margin) return kOtherGap;
    for (const auto& [code, gap] : kGaps)
        if (code == *margin) return gap;
    return kOtherGap;
}

// Gives each finisher its place and position. A number without a lane is skipped but still uses up
// its place: if the second of three has no lane, the third is still marked as third.
void HorseRacingScreen::ApplyFinish()
{
    if (!_outcome.Order) return;
    const std::vector<int32_t>& order = *_outcome.Order;
    const std::vector<double> positions = Racing::RacePack::FinishPositions(
        static_cast<int32_t>(order.size()), WinnerPercent, MarginGapPercent(_outcome.Margin),
        FieldStepPercent, TrailFloorPercent);
    for (std::size_t i = 0; i < order.size() && i < positions.size(); ++i) {
        const auto it = _lanes.find(order[i]);
        if (it == _lanes.end()) continue;
        it->second.Place(static_cast<int32_t>(i) + 1, positions[i]);
        // Names sent with the outcome replace the card's, and either the list or a single entry
        // may be absent.
        if (_outcome.Names && i < _outcome.Names->size() && (*_outcome.Names)[i])
            it->second.SetName(*(*_outcome.Names)[i]);
    }
}

void HorseRacingScreen::SortLanesIntoFinishingOrder()
{
    // Only a full order is applied. With a partial one, the unlisted lanes would stay ahead of the
    // listed ones, putting the winner below them.
    if (!_outcome.Order || _outcome.Order->size() != static_cast<std::size_t>(HrBoard::kRunnerCount)) return;
    // Each lane goes behind the ones before it, so handling the winner first leaves it at the top
    // and the last finisher at the bottom.
    for (const int32_t runner : *_outcome.Order) {
        const auto it = _lanes.find(runner);
        if (it != _lanes.end() && it->second.Root != nullptr) it->second.Root->BringToFront();
    }
}

void HorseRacingScreen::ShowVerdictLines()
{
    if (_trackCaption != nullptr) _trackCaption->SetText(HrTexts::WinnerCaption(_outcome.WinnerName()));
    if (_marginLine != nullptr)
        _marginLine->SetText(HrTexts::MarginLine(HrBoard::MarginLabel(_outcome.Margin).value_or("")));
}

// Ends an animated reveal, and acts only for the generation still running. Clearing the flag also
// makes a second call for the same reveal do nothing. It does not place the horses itself.
void HorseRacingScreen::FinishReveal(uint64_t reveal)
{
    // A reveal overtaken by an opening or a resync belongs to a race no longer shown.
    if (!_revealRunning || reveal != _revealGeneration) return;
    _revealRunning = false;
    SortLanesIntoFinishingOrder();
    ShowVerdictLines();
    if (HrBoard::IsPhoto(_outcome.Margin)) ShowPhoto();
    PushWinner();
    RequestDemoSettlement();
    // A settlement held back during the reveal is shown only now, after the verdict, so the payout
    // does not give away the result. Moving out of the optional leaves it engaged, hence the reset
    // before presenting.
    if (_heldSettlement) {
        const Models::RoundSettledEvent held = std::move(*_heldSettlement);
        _heldSettlement.reset();
        PresentSettledBets(held.Bets);
    }
}

// Shows the result without animation. Raising the generation cancels any FinishReveal still
// pending, so the winner is not pushed twice; unlike FinishReveal, this places the horses itself.
void HorseRacingScreen::ShowOrderImmediately()
{
    _revealRunning = false;
    ++_revealGeneration;
    _bed->Stop();
    if (_track != nullptr) _track->RemoveClass("is-running");
    ApplyFinish();
    SortLanesIntoFinishingOrder();
    ShowVerdictLines();
    PushWinner();
}

void HorseRacingScreen::RequestDemoSettlement()
{
    // One request per round: the id is stored before asking, so a repeated call for the same round
    // returns here.
    if (!_context.OnDemo() || _roundId == _demoSettledRound) return;
    _demoSettledRound = _roundId;
    _context.Demo->Refresh();
    AskDemoSettlement(_roundId, DemoAsksMax);
}

// Asks once and schedules the next ask while any are left; a count of 3 gives at most three reads.
// Without a feed the chain ends at once.
void HorseRacingScreen::AskDemoSettlement(int64_t requested, int32_t asksLeft)
{
    if (!_feed) return;
    _feed->FetchDemoSettlement(requested,
                               _life.Bind([this, requested](const std::vector<Models::SettledBet>& bets) {
                                   // Several reads may be under way together. The first answer to
                                   // get through marks the round as presented, which drops later
                                   // answers and stops further asks.
                                   if (_stopped || _demoPresentedRound == requested) return;
                                   // An answer is dropped when both ids are known and differ; an
                                   // id of zero or less is not compared.
                                   if (_roundId > 0 && requested > 0 && _roundId != requested) return;
                                   _demoPresentedRound = requested;
                                   // The race has paid: the credits moved since the reveal read them.
                                   if (_context.Demo) _context.Demo->Refresh();
                                   PresentSettledBets(bets);
                               }));
    // The reveal runs while the server still holds the drawn phase, so the bets may not have
    // settled yet (the read then answers nothing): ask again until they have, or the race is gone.
    if (asksLeft <= 1) return;
    Later(DemoAskEveryMs, [this, requested, asksLeft] {
        // The timer rechecks everything because the round may have been presented, replaced or
        // reopened while it waited.
        if (_stopped || _demoPresentedRound == requested || _roundId != requested ||
            _phase == Models::RoundPhase::Open)
            return;
        AskDemoSettlement(requested, asksLeft - 1);
    });
}

// --- the photo

std::string HorseRacingScreen::NameAt(std::size_t place) const
{
    if (_outcome.Names && place < _outcome.Names->size()) {
        const std::optional<std::string>& name = (*_outcome.Names)[place];
        if (name && !name->empty()) return *name;
    }
    if (_outcome.Order && place < _outcome.Order->size())
        if (const HrRunner* runner = HrBoard::Find((*_outcome.Order)[place])) return runner->Name();
    return {};
}

void HorseRacingScreen::ShowPhoto()
{
    // A photo compares the first two home, so an order with fewer than two entries shows none.
    if (_photo == nullptr || _photoLine == nullptr || !_outcome.Order || _outcome.Order->size() < 2) return;
    _photoLine->SetText(
        HrTexts::PhotoLine(NameAt(0), NameAt(1), HrBoard::MarginLabel(_outcome.Margin).value_or("")));
    _photo->AddClass("is-shown");
    Later(2 * _flow->RevealMs(), [this] { HidePhoto(); });
}

void HorseRacingScreen::HidePhoto()
{
    if (_photo != nullptr) _photo->RemoveClass("is-shown");
}

// --- the winners strip

void HorseRacingScreen::PushWinner()
{
    if (!_outcome.Order || _outcome.Order->size() != static_cast<std::size_t>(HrBoard::kRunnerCount)) return;
    _winnersSeen.push_front(_outcome.Order->front());
    while (_winnersSeen.size() > WinnersMax)
        _winnersSeen.pop_back();
    RenderTrends();
}

void HorseRacingScreen::RenderTrends()
{
    if (_winnersRail != nullptr) {
        _winnersRail->Clear();
        for (const int32_t winner : _winnersSeen) {
            const std::string n = std::to_string(winner);
            _winnersRail->Add(NewLabel(n, {"hr__winner-disc"}));
            // The label just added is the last child, so this colours the new disc with its
            // runner's silk.
            _winnersRail->ChildAt(_winnersRail->ChildCount() - 1)->AddClass("hr__silk--" + n);
        }
    }
    if (_trendTally == nullptr) return;
    if (_winnersSeen.empty()) {
        _trendTally->SetText(std::string(HrTexts::kNoRacesWatched));
        return;
    }
    // Card order, the first on the card winning a tie.
    int32_t best = 0;
    std::size_t bestCount = 0;
    for (const HrRunner& runner : HrBoard::All()) {
        const auto count =
            static_cast<std::size_t>(std::count(_winnersSeen.begin(), _winnersSeen.end(), runner.Number()));
        // The strict comparison keeps the earlier runner on a tie: with winners 3, 1, 3, 1 both
        // count 2, and runner 1 is shown with 2 of 4.
        if (count > bestCount) {
            best = runner.Number();
            bestCount = count;
        }
    }
    if (bestCount == 0) {
        // Only numbers off the card were seen: the most frequent of them, nameless.
        best = _winnersSeen.front();
        bestCount = static_cast<std::size_t>(std::count(_winnersSeen.begin(), _winnersSeen.end(), best));
    }
    const HrRunner* runner = HrBoard::Find(best);
    _trendTally->SetText(
        HrTexts::Tally(runner != nullptr ? runner->Name() : "\u2014", bestCount, _winnersSeen.size()));
}

// --- the settled bets

void HorseRacingScreen::PresentSettledBets(const std::vector<Models::SettledBet>& bets)
{
    if (bets.empty()) {
        RenderBetline();
        return;
    }
    std::vector<Racing::RaceSettledRow> rows;
    rows.reserve(bets.size());
    for (const Models::SettledBet& bet : bets)
        rows.push_back({bet.BetId, bet.Stake, bet.Payout, bet.Multiplier.Value(), bet.Won});
    Racing::ShowRaceResult(Racing::SettleRows(*_slip, rows),
                           {*_banner, _ladder.get(), _context.Feel(), _context.Demo.get()});
    RenderBetline();
}

} // namespace Casino::Games::HorseRacing
