// The road track: one marker per lane laid on the painted lane's rung box, the minimap beside the
// road, and the lane kinds, position and moods handed to the painter. It reads the run's state and
// never talks to the server.
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Games/RickshawRun/RickshawRunScreen.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::RickshawRun {

using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Platform::Ui::PickingMode;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kNear = "is-near";
constexpr std::string_view kMid = "is-mid";
constexpr std::string_view kFar = "is-far";
constexpr std::string_view kKerb = "is-kerb";

std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::move(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

std::shared_ptr<Element> NewElement(std::string_view cls)
{
    auto element = std::make_shared<Element>();
    element->AddClass(cls);
    element->SetPickingMode(PickingMode::Ignore);
    return element;
}

} // namespace

void RickshawRunScreen::BuildRoad(int32_t lanes)
{
    Element* road = Find("road");
    if (road == nullptr) return;
    lanes = std::max(0, lanes);
    road->Clear();
    _lanes.clear();
    auto kerb = NewElement("rr-screen__kerb");
    kerb->Add(NewLabel("GO", {"rr-screen__kerb-label"}));
    road->Add(kerb);
    _lanes.push_back(kerb);
    for (int32_t i = 1; i <= lanes; ++i) {
        auto marker = NewElement("rr-screen__lane");
        marker->SetName("lane-" + std::to_string(i));
        const std::string number = i == lanes ? "FAR KERB \u00B7 " + std::to_string(i) : std::to_string(i);
        marker->Add(NewLabel(number, {"rr-screen__lane-number", "t-num"}));
        auto rung = NewLabel("", {"rr-screen__lane-rung", "t-num"});
        rung->SetName("rung-" + std::to_string(i));
        marker->Add(rung);
        road->Add(marker);
        _lanes.push_back(marker);
    }
    EnsureRoadArt();
    EnsureStepProbes();
    if (_roadArt) _roadArt->SetLaneCount(lanes);
    BuildMinimap(lanes);
    MoveRick(0, true);
    LayOutLaneMarkers();
    SyncRoadArt();
    // The new markers have their layout only after the next update.
    After(0, [this] { LayOutLaneMarkers(); });
}

void RickshawRunScreen::EnsureRoadArt()
{
    Element* road = Find("road");
    if (road == nullptr) return;
    if (!_roadArt) {
        _roadArt = std::make_shared<RickshawRoadArt>();
        if (_motion) _roadArt->SetDurations(_motion->SpringMs(), _motion->NormalMs(), _motion->SlowMs());
        road->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { SyncRoadGeometry(); }));
        _roadArt->CameraMoved = _life.Bind([this] { LayOutLaneMarkers(); });
        _roadArt->SetReducedMotion(_root && _root->HasClass(kReduceMotionClass));
    }
    if (_roadArt->Parent() != nullptr) _roadArt->RemoveFromHierarchy();
    road->Insert(0, _roadArt);
    SyncRoadGeometry();
}

// The art draws in its own content box, which is what it takes itself when its layout moves: its
// bottom border carries the stroke width. Handed the road's box or its own border box instead, the
// first run drew 1.5 px shorter than later ones and the first cash-out drew every layer again.
void RickshawRunScreen::SyncRoadGeometry()
{
    Element* road = Find("road");
    if (_roadArt && road != nullptr) {
        Platform::Ui::Rect box = road->ContentRect();
        // A held road is cut by the stage, not redrawn smaller; a new width lets it go.
        if (_heldRoadHeight > 0.0f && std::abs(box.Width - _heldRoadWidth) > 0.5f) HoldRoad(true);
        if (_heldRoadHeight > 0.0f) box.Height = _heldRoadHeight;
        const Platform::Ui::Rect outer = _roadArt->Layout();
        const Platform::Ui::Rect inner = _roadArt->ContentRect();
        if (outer.Height > inner.Height) box.Height -= outer.Height - inner.Height;
        if (outer.Width > inner.Width) box.Width -= outer.Width - inner.Width;
        _roadArt->SetBox(box);
    }
    LayOutLaneMarkers();
}

// When a run ends the slip comes back and the stage shrinks by the slip's extra height; the road
// art keeps the height it had during the run, its foot cut by the stage, until the next run
// opens the stage to that height again. Drawn smaller, all its layers were painted anew in the
// cash-out's frame and again at the next bet (20-30 ms each at 720 x 1280).
void RickshawRunScreen::HoldRoad(bool open)
{
    if (!_roadArt) return;
    if (open || !_roadWasOpen) {
        if (open && _heldRoadHeight > 0.0f) {
            _heldRoadHeight = 0.0f;
            _roadArt->Style().SetHeight(std::nullopt);
        }
        _roadWasOpen = open;
        return;
    }
    _roadWasOpen = false;
    const Platform::Ui::Rect box = _roadArt->Layout();
    if (!(box.Height > 0.0f)) return;
    _heldRoadHeight = box.Height;
    _heldRoadWidth = box.Width;
    _roadArt->Style().SetHeight(Length::Px(box.Height));
}

void RickshawRunScreen::EnsureStepProbes()
{
    if (!_root || _stepNear || _stepMid || _stepFar) return;
    _stepNear = StepProbe("rr-screen__step--near");
    _stepMid = StepProbe("rr-screen__step--mid");
    _stepFar = StepProbe("rr-screen__step--far");
}

std::shared_ptr<Element> RickshawRunScreen::StepProbe(std::string_view variant)
{
    auto probe = NewElement("rr-screen__step");
    probe->AddClass(variant);
    _root->Add(probe);
    return probe;
}

float RickshawRunScreen::StepSize(const Element* probe)
{
    if (probe == nullptr) return 0;
    const float size = probe->Resolved().FontSize();
    return std::isfinite(size) && size > 0 ? size : 0;
}

void RickshawRunScreen::LayOutLaneMarkers()
{
    if (!_roadArt || !_roadArt->HasBox()) return;
    const std::array<std::pair<std::string_view, float>, 3> sizes{{
        {kNear, StepSize(_stepNear.get())},
        {kMid, StepSize(_stepMid.get())},
        {kFar, StepSize(_stepFar.get())},
    }};
    const std::size_t last = _lanes.size() - 1;
    for (std::size_t i = 1; i < _lanes.size(); ++i) {
        Element& marker = *_lanes[i];
        const Platform::Ui::Rect box = _roadArt->RungBoxAt(static_cast<int>(i));
        // The size class the marker's text fits at; none when even the smallest does not fit.
        std::string_view fits;
        if (i == last) {
            fits = kKerb;
        } else {
            for (const auto& [cls, size] : sizes) {
                if (size > 0 && size * LineBox <= box.Height) {
                    fits = cls;
                    break;
                }
            }
        }
        // Classes change only when the size does: each change restyles the marker and its texts,
        // and the camera lays the markers out again on every tick it moves.
        for (std::string_view cls : {kNear, kMid, kFar, kKerb})
            if (cls != fits && marker.HasClass(cls)) marker.RemoveClass(cls);
        if (fits.empty()) {
            marker.Style().SetDisplay(Platform::Ui::Display::None);
            continue;
        }
        if (!marker.HasClass(fits)) marker.AddClass(fits);
        marker.Style().SetDisplay(std::nullopt);
        // On whole pixels: a marker moved by a fraction draws its box and texts again, one moved
        // by whole pixels is composed from what it drew.
        const float left = std::round(box.X), top = std::round(box.Y);
        marker.Style().SetLeft(Length::Px(left));
        marker.Style().SetTop(Length::Px(top));
        marker.Style().SetWidth(Length::Px(std::round(box.Right()) - left));
        marker.Style().SetHeight(Length::Px(std::round(box.Bottom()) - top));
    }
}

void RickshawRunScreen::BuildMinimap(int32_t lanes)
{
    Element* minimap = Find("minimap");
    if (minimap == nullptr) return;
    minimap->Clear();
    _segments.clear();
    for (int32_t i = 0; i < lanes; ++i) {
        auto segment = NewElement("rr-screen__seg");
        minimap->Add(segment);
        _segments.push_back(segment);
    }
    PaintMinimap();
}

void RickshawRunScreen::PaintMinimap()
{
    for (std::size_t index = 0; index < _segments.size(); ++index) {
        Element& segment = *_segments[index];
        const int32_t k = static_cast<int32_t>(index) + 1;
        for (std::string_view cls : {"is-crossed", "is-here", "is-capped", "is-hit"})
            segment.RemoveClass(cls);
        if (_hitLane > 0 && k == _hitLane)
            segment.AddClass("is-hit");
        else if (k <= _lanesCrossed)
            segment.AddClass("is-crossed");
        else if (k == _lanesCrossed + 1 && Open())
            segment.AddClass("is-here");
        else if (_nMax > 0 && k > _nMax)
            segment.AddClass("is-capped");
    }
}

void RickshawRunScreen::MoveRick(int32_t lane, bool snap)
{
    if (_lanes.empty()) return;
    lane = std::clamp(lane, 0, static_cast<int32_t>(_lanes.size()) - 1);
    for (std::size_t i = 0; i < _lanes.size(); ++i)
        _lanes[i]->EnableClass("is-here", static_cast<int32_t>(i) == lane);
    if (_roadArt) _roadArt->MoveTo(lane, snap);
    PaintMinimap();
    SyncRoadArt();
}

void RickshawRunScreen::SyncRoadArt()
{
    if (!_roadArt) return;
    std::vector<RickshawLaneKind> kinds(_lanes.size(), RickshawLaneKind::Ahead);
    for (std::size_t i = 1; i < kinds.size(); ++i) {
        const int32_t k = static_cast<int32_t>(i);
        if (_hitLane > 0 && k == _hitLane)
            kinds[i] = RickshawLaneKind::Wreck;
        else if (i - 1 < _doomed.size() && _doomed[i - 1])
            kinds[i] = RickshawLaneKind::Doomed;
        else if (k <= _lanesCrossed)
            kinds[i] = RickshawLaneKind::Crossed;
        else if (_nMax > 0 && k > _nMax)
            kinds[i] = RickshawLaneKind::Capped;
        else if (k == _lanesCrossed + 1 && Open())
            kinds[i] = RickshawLaneKind::Live;
    }
    _roadArt->SetLanes(kinds);
}

void RickshawRunScreen::AdoptLadder(const std::vector<std::string>& ladder, int32_t maxLanes, int32_t nMax)
{
    (void)maxLanes;
    _serverLadder = ladder;
    for (std::size_t i = 1; i < _lanes.size(); ++i) {
        const std::string text =
            i <= ladder.size() ? Money::ToMultiplier(Money::Parse(ladder[i - 1])) : std::string();
        if (Label* rung = _lanes[i]->Q<Label>("rung-" + std::to_string(i))) rung->SetText(text);
        _lanes[i]->EnableClass("is-capped", nMax > 0 && static_cast<int32_t>(i) > nMax);
    }
    PaintMinimap();
    SyncRoadArt();
}

void RickshawRunScreen::MarkCrossed(int32_t lanes)
{
    for (std::size_t i = 1; i < _lanes.size(); ++i)
        _lanes[i]->EnableClass("is-crossed", static_cast<int32_t>(i) <= lanes);
    PaintMinimap();
    SyncRoadArt();
}

void RickshawRunScreen::ClearRoadStates()
{
    for (const auto& marker : _lanes)
        for (std::string_view cls : {"is-crossed", "is-hit", "is-doomed", "is-capped"})
            marker->RemoveClass(cls);
    _hitLane = 0;
    _doomed.clear();
    for (const auto& segment : _segments)
        segment->RemoveClass("is-doomed");
    if (_root) {
        _root->RemoveClass("is-dead");
        _root->RemoveClass("is-won");
    }
    if (_roadArt) _roadArt->Reset();
    PaintMinimap();
    SyncRoadArt();
}

void RickshawRunScreen::MarkDoomed(const std::vector<bool>& board)
{
    if (board.empty()) return;
    _doomed = board;
    SyncRoadArt();
    for (std::size_t index = 0; index < board.size(); ++index) {
        if (!board[index]) continue;
        if (index + 1 < _lanes.size()) _lanes[index + 1]->AddClass("is-doomed");
        if (index < _segments.size()) _segments[index]->AddClass("is-doomed");
    }
}

} // namespace Casino::Games::RickshawRun
