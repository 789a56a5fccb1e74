#include "Platform/Ui/Documents/Panel.h"

#include "Platform/Ui/Documents/PanelScheduler.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Layout/LayoutEngine.h"
#include "Platform/Ui/Style/StyleEngine.h"

#include <algorithm>

namespace Platform::Ui {

namespace {
// Geometry handlers may change style or size again; a few passes settle any sane screen, and
// the cap keeps a handler that always changes something from hanging the frame.
constexpr int kMaxLayoutPasses = 8;

uint64_t NextGeneration()
{
    static uint64_t next = 0;
    return ++next;
}
} // namespace

Panel::Panel(std::shared_ptr<ITextMeasurer> measurer)
    : _root(std::make_shared<Element>()),
      _measurer(measurer ? std::move(measurer) : std::make_shared<ApproximateTextMeasurer>()),
      _scheduler(std::make_unique<PanelScheduler>()), _generation(NextGeneration()),
      _otherChangeGeneration(_generation)
{
    _root->AddClass("theme-root");
    _root->SetPanelRecursive(this);
}

Panel::~Panel()
{
    _root->SetPanelRecursive(nullptr);
}

void Panel::NoteChange()
{
    NewGeneration();
    _otherChangeGeneration = _generation;
    _opacitySteps.clear();
}

void Panel::NoteOpacityStep(Element& element)
{
    auto listed = std::ranges::find(_opacitySteps, &element, &OpacityStep::Stepped);
    if (listed == _opacitySteps.end()) {
        std::weak_ptr<Element> target = element.weak_from_this();
        // An element no renderer could hold on to, or one fade too many, is a change like any other.
        if (target.expired() || _opacitySteps.size() >= kMaxOpacitySteps) {
            RequestUpdate();
            return;
        }
        listed = _opacitySteps.insert(_opacitySteps.end(), {std::move(target), &element, 0});
    }
    NewGeneration();
    listed->Generation = _generation;
    _needsUpdate = true;
}

void Panel::NewGeneration()
{
    _generation = NextGeneration();
    // Changes made by the update itself are drawn by the same frame.
    if (!_updating) {
        _workLeft = true;
        _gentleOnly = false;
    }
}

std::optional<int64_t> Panel::NextWorkDueMs() const
{
    if (_workLeft) {
        if (!_gentleOnly) return _nowMs;
        const int64_t next = _nowMs + kGentleFrameMs;
        const std::optional<int64_t> due = _scheduler->NextDueMs();
        return due && *due < next ? *due : next;
    }
    return _scheduler->NextDueMs();
}

void Panel::SetSize(Vec2 size)
{
    if (size == _size) return;
    _size = size;
    _root->MarkLayoutDirty();
}

void Panel::Update(int64_t nowMs)
{
    _nowMs = nowMs;
    _needsUpdate = false;
    _updating = true;
    struct EndOfUpdate
    {
        bool& Updating;
        ~EndOfUpdate() { Updating = false; }
    } endOfUpdate{_updating};
    _scheduler->RunDue(nowMs);
    bool gentle = false;
    const bool animating =
        StyleEngine::AdvanceTransitions(*_root, nowMs, &gentle, _size.X * _size.Y / kGentleAreaShare);
    if (animating) _needsUpdate = true;
    _lastVisits = 0;
    bool resolved = false;
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        // A clean tree is left alone: an idle frame visits no element.
        if (!_root->IsStyleDirty() && !_root->HasDirtyStyleBelow() && !_root->IsLayoutDirty()) break;
        resolved = true;
        _lastVisits += StyleEngine::Resolve(*_root, nowMs);
        int laidOut = 0;
        auto changes = LayoutEngine::Run(*_root, _size, *_measurer, &laidOut);
        _lastVisits += laidOut;
        if (changes.empty()) break;
        for (const GeometryChange& change : changes) {
            const auto target = change.Target.lock();
            if (!target || target->GetPanel() != this) continue;
            GeometryChangedEvent event;
            event.OldRect = change.OldRect;
            event.NewRect = change.NewRect;
            target->MarkDirtyRepaint();
            SendEvent(event, *target);
        }
    }
    if (_scheduler->HasActive()) _needsUpdate = true;
    // The pass cap may leave a dirty tree: the next frame carries on with it.
    const bool dirty = _root->IsStyleDirty() || _root->HasDirtyStyleBelow() || _root->IsLayoutDirty();
    _workLeft =
        dirty || animating || StyleEngine::HasRunningTransitions(*_root); // one this update's resolve started
    // A resolve may have started a transition of any kind: the next frame comes at the full rate,
    // and its step tells again.
    _gentleOnly = gentle && !dirty && !resolved;
}

} // namespace Platform::Ui
