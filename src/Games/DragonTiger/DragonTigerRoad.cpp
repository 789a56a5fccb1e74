/*
 * Keeps a short history of results and draws it as a strip of beads with totals and a streak.
 * PushBead adds to the deque and redraws everything from it, so the widgets hold no state of their
 * own. Each redraw replaces the buttons and their click subscriptions together, refreshes the
 * counts, and then schedules a scroll to the newest bead.
 */
#include "Games/DragonTiger/DragonTigerRoad.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DragonTiger {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kBeadClass = "dt__bead";
constexpr std::string_view kGlyphClass = "dt__bead-glyph";

} // namespace

// With a null root the three widgets stay null: pushed results are still recorded, but nothing is
// drawn.
DragonTigerRoad::DragonTigerRoad(Element* root, std::function<void(int64_t)> onBead,
                                 std::function<float()> fastMs)
    : _onBead(std::move(onBead)), _fastMs(std::move(fastMs))
{
    if (root == nullptr) return;
    _history = root->Q<Platform::Ui::ScrollView>("history");
    _counts = root->Q<Label>("road-counts");
    _streak = root->Q<Label>("road-streak");
}

void DragonTigerRoad::PushBead(int64_t roundId, const DtOutcome& outcome)
{
    if (!outcome.IsPresent()) return;
    _road.push_back(DtBead{roundId, outcome.ResultText()});
    // With a window of 30, the 31st result pushes out the first.
    while (_road.size() > kRoadWindow)
        _road.pop_front();
    RenderRoad();
}

std::shared_ptr<Element> DragonTigerRoad::BuildBead(const DtBead& bead)
{
    auto button = std::make_shared<Platform::Ui::Button>();
    button->AddClass(kBeadClass);
    button->AddClass(bead.IsDragon()  ? "dt__bead--dragon"
                     : bead.IsTiger() ? "dt__bead--tiger"
                                      : "dt__bead--tie");
    auto glyph = std::make_shared<Label>(bead.IsDragon() ? "D" : bead.IsTiger() ? "T" : "=");
    glyph->AddClass(kGlyphClass);
    button->Add(glyph);
    // The round is copied because the bead lives in the deque and may be dropped while its button
    // is still tappable.
    const int64_t round = bead.RoundId;
    _beadHooks.push_back(button->Clicked.Subscribe([this, round] {
        if (_onBead) _onBead(round);
    }));
    return button;
}

// Without the history view this returns before the counts, so the totals and streak are not
// refreshed either.
void DragonTigerRoad::RenderRoad()
{
    if (_history == nullptr) return;
    Element* content = _history->ContentContainer();
    content->Clear();
    // Drops the subscriptions of the buttons just removed; otherwise the list would grow by a
    // whole road at every redraw.
    _beadHooks.clear();
    if (_road.empty()) {
        auto empty = std::make_shared<Element>();
        empty->AddClass(kBeadClass);
        empty->AddClass("dt__bead--empty");
        empty->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto glyph = std::make_shared<Label>("\u2014");
        glyph->AddClass(kGlyphClass);
        empty->Add(glyph);
        content->Add(empty);
    } else {
        for (const DtBead& bead : _road)
            content->Add(BuildBead(bead));
    }
    RenderRoadCounts();
    if (_road.empty()) return;
    const float fast = _fastMs ? _fastMs() : 1.0f;
    // Forces a whole delay of at least 1 ms: 0.4 becomes 1, 180.7 becomes 180, and NaN or infinity
    // becomes 1.
    const auto delay = static_cast<int64_t>(std::max(1.0f, std::isfinite(fast) ? fast : 1.0f));
    Platform::Ui::ScrollView* history = _history;
    // The last child is looked up when the callback runs, so a redraw in the meantime still
    // scrolls to the bead that is newest by then.
    history->Schedule()
        .Execute([history] {
            Element* items = history->ContentContainer();
            if (items->ChildCount() > 0) history->ScrollTo(*items->ChildAt(items->ChildCount() - 1));
        })
        .StartingIn(delay);
}

std::string DragonTigerRoad::CountsText(const std::deque<DtBead>& road)
{
    if (road.empty()) return {};
    const auto dragons =
        std::count_if(road.begin(), road.end(), [](const DtBead& b) { return b.IsDragon(); });
    const auto tigers = std::count_if(road.begin(), road.end(), [](const DtBead& b) { return b.IsTiger(); });
    // Ties are the remainder: five beads with three dragons and one tiger leave one tie.
    const auto ties = static_cast<std::ptrdiff_t>(road.size()) - dragons - tigers;
    const std::string separator(kCountSeparator);
    return "D " + std::to_string(dragons) + separator + "T " + std::to_string(tigers) + separator + "= " +
           std::to_string(ties);
}

// Walks back from the newest bead until a tie or the other side. Oldest first, D T = T T gives 2,
// since the tie cuts off the earlier T.
std::size_t DragonTigerRoad::StreakOf(const std::deque<DtBead>& road)
{
    if (road.empty() || road.back().IsTie()) return 0;
    const bool dragon = road.back().IsDragon();
    std::size_t run = 0;
    for (auto it = road.rbegin(); it != road.rend() && !it->IsTie() && it->IsDragon() == dragon; ++it)
        ++run;
    return run;
}

void DragonTigerRoad::RenderRoadCounts()
{
    if (_counts != nullptr) _counts->SetText(CountsText(_road));
    if (_streak == nullptr) return;
    // Both side classes go first, so a run that changes side or ends leaves no old colour behind.
    _streak->RemoveClass("is-dragon");
    _streak->RemoveClass("is-tiger");
    const std::size_t run = StreakOf(_road);
    // A single result is not shown as a streak. From 2 upwards the road cannot be empty, which is
    // what makes back() valid below.
    if (run < 2) {
        _streak->SetText("");
        return;
    }
    const bool dragon = _road.back().IsDragon();
    _streak->SetText(std::string(dragon ? "D" : "T") + std::string(kStreakSign) + std::to_string(run));
    _streak->AddClass(dragon ? "is-dragon" : "is-tiger");
}

} // namespace Casino::Games::DragonTiger
