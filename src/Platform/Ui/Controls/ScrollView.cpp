#include "Platform/Ui/Controls/ScrollView.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/detail/PointerEvents.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

namespace {

constexpr float kFullPercent = 100.0f;
const Color kThumbColor = Color::Rgba8(0, 0, 0, 96);

float Finite(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

std::shared_ptr<Element> MakePart(std::string_view className)
{
    auto part = std::make_shared<Element>();
    part->AddClass(className);
    return part;
}

// A thin bar along one edge with a thumb inside; both let the pointer through.
std::shared_ptr<Element> MakeScroller(std::string_view className, std::string_view thumbClass, bool vertical)
{
    auto bar = MakePart(className);
    bar->SetPickingMode(PickingMode::Ignore);
    InlineStyle& s = bar->Style();
    s.SetPosition(Position::Absolute);
    s.SetRight(Length::Px(0));
    s.SetBottom(Length::Px(0));
    if (vertical) {
        s.SetTop(Length::Px(0));
        s.SetWidth(Length::Px(ScrollView::kScrollerThicknessPx));
    } else {
        s.SetLeft(Length::Px(0));
        s.SetHeight(Length::Px(ScrollView::kScrollerThicknessPx));
    }
    auto thumb = MakePart(thumbClass);
    thumb->SetPickingMode(PickingMode::Ignore);
    InlineStyle& t = thumb->Style();
    t.SetPosition(Position::Absolute);
    t.SetBackgroundColor(kThumbColor);
    if (vertical) {
        t.SetLeft(Length::Px(0));
        t.SetRight(Length::Px(0));
    } else {
        t.SetTop(Length::Px(0));
        t.SetBottom(Length::Px(0));
    }
    bar->Add(std::move(thumb));
    return bar;
}

// The scrollers are refreshed on every offset and geometry change; writing an equal value
// would restyle and lay out the bar again for nothing.
void SetIfChanged(InlineStyle& style, PropertyId id, StyleValue value)
{
    const StyleValue* current = style.Get(id);
    if (current == nullptr || *current != value) style.Set(id, std::move(value));
}

} // namespace

ScrollView::ScrollView(ScrollViewMode mode)
    : _mode(mode), _viewport(MakePart("scroll-view__content-viewport")),
      _verticalScroller(
          MakeScroller("scroll-view__vertical-scroller", "scroll-view__vertical-scroller-thumb", true)),
      _horizontalScroller(
          MakeScroller("scroll-view__horizontal-scroller", "scroll-view__horizontal-scroller-thumb", false))
{
    AddClass("scroll-view");
    // ContentContainer() answers this view until the content container exists, so these go here.
    Add(_viewport);
    Add(_verticalScroller);
    Add(_horizontalScroller);
    _content = MakePart("scroll-view__content-container");
    _viewport->Add(_content);
    _viewport->Style().SetOverflow(Overflow::Hidden);
    _viewport->Style().SetFlexGrow(1.0f);
    ApplyMode();

    // Trickle-down: the view watches every press inside it before its children handle it.
    for (EventType type :
         {EventType::PointerDown, EventType::PointerMove, EventType::PointerUp, EventType::PointerCancel}) {
        RegisterCallbackErased(type, TrickleDown::Yes, [this](EventBase& event) {
            switch (event.Type()) {
            case EventType::PointerDown:
                OnPointerDown(event);
                break;
            case EventType::PointerMove:
                OnPointerMove(event);
                break;
            case EventType::PointerUp:
                OnPointerEnd(event, false);
                break;
            default:
                OnPointerEnd(event, true);
                break;
            }
        });
    }
    RegisterCallback<WheelEvent>([this](WheelEvent& event) { OnWheel(event); });
    _viewportGeometry = _viewport->RegisterCallback<GeometryChangedEvent>(
        [this](GeometryChangedEvent&) { OnGeometryChanged(); });
    _contentGeometry = _content->RegisterCallback<GeometryChangedEvent>(
        [this](GeometryChangedEvent&) { OnGeometryChanged(); });
    UpdateScrollers();
}

ScrollView::~ScrollView()
{
    StopSpringBack();
    _viewport->UnregisterCallback(_viewportGeometry);
    _content->UnregisterCallback(_contentGeometry);
}

Element* ScrollView::ContentContainer()
{
    return _content ? _content.get() : this;
}

void ScrollView::SetMode(ScrollViewMode mode)
{
    if (mode == _mode) return;
    _mode = mode;
    ApplyMode();
    SetScrollOffset(_offset);
}

void ScrollView::ApplyMode()
{
    // Out of the flow, so the container takes its content's size along the scrolled axes and
    // the viewport's along the others.
    InlineStyle& s = _content->Style();
    s.SetPosition(Position::Absolute);
    s.SetLeft(Length::Px(0));
    s.SetTop(Length::Px(0));
    const bool vertical = _mode != ScrollViewMode::Horizontal;
    const bool horizontal = _mode != ScrollViewMode::Vertical;
    s.SetRight(horizontal ? std::nullopt : std::optional(Length::Px(0)));
    s.SetBottom(vertical ? std::nullopt : std::optional(Length::Px(0)));
    if (_mode == ScrollViewMode::Horizontal)
        s.Set(PropertyId::FlexDirection, StyleValue(static_cast<int>(FlexDirection::Row)));
    else
        s.Clear(PropertyId::FlexDirection);
    UpdateScrollers();
}

void ScrollView::SetVerticalScrollerVisibility(ScrollerVisibility visibility)
{
    _verticalVisibility = visibility;
    UpdateScrollers();
}

void ScrollView::SetHorizontalScrollerVisibility(ScrollerVisibility visibility)
{
    _horizontalVisibility = visibility;
    UpdateScrollers();
}

Vec2 ScrollView::ContentSize() const
{
    const Rect r = _content->Layout();
    return {Finite(r.Width), Finite(r.Height)};
}

Vec2 ScrollView::ViewportSize() const
{
    const Rect r = _viewport->Layout();
    return {Finite(r.Width), Finite(r.Height)};
}

Vec2 ScrollView::AxisMask() const
{
    return {_mode != ScrollViewMode::Vertical ? 1.0f : 0.0f,
            _mode != ScrollViewMode::Horizontal ? 1.0f : 0.0f};
}

Vec2 ScrollView::MaxScrollOffset() const
{
    const Vec2 content = ContentSize(), viewport = ViewportSize(), mask = AxisMask();
    return {std::max(0.0f, content.X - viewport.X) * mask.X, std::max(0.0f, content.Y - viewport.Y) * mask.Y};
}

Vec2 ScrollView::Clamp(Vec2 offset) const
{
    const Vec2 max = MaxScrollOffset();
    return {std::clamp(offset.X, 0.0f, max.X), std::clamp(offset.Y, 0.0f, max.Y)};
}

Vec2 ScrollView::Elasticated(Vec2 raw) const
{
    const Vec2 bounded = Clamp(raw);
    if (!_elastic) return bounded;
    const Vec2 viewport = ViewportSize(), mask = AxisMask();
    const auto pull = [](float over, float limit) {
        const float shown = std::abs(over) * kOverscrollResistance;
        return std::copysign(std::min(shown, limit), over);
    };
    return {bounded.X + pull(raw.X - bounded.X, viewport.X * kMaxOverscrollFraction) * mask.X,
            bounded.Y + pull(raw.Y - bounded.Y, viewport.Y * kMaxOverscrollFraction) * mask.Y};
}

void ScrollView::SetScrollOffset(Vec2 offset)
{
    StopSpringBack();
    ApplyOffset(Clamp(offset));
}

void ScrollView::ApplyOffset(Vec2 offset)
{
    // The same offset again must cost nothing: restyling the content with nothing changed
    // resolves its whole subtree and repaints every painted element in it.
    if (offset != _offset || !_offsetApplied) {
        _offset = offset;
        _offsetApplied = true;
        const Length x = Length::Px(-offset.X), y = Length::Px(-offset.Y);
        // Into the computed style, so picking and paint follow before the next style pass, and
        // kept inline for later passes. A move only re-composes the content's cached rasters:
        // nothing in it restyles or paints again.
        ComputedStyle& computed = _content->MutableComputed();
        computed.TranslateX = x;
        computed.TranslateY = y;
        _content->Style().SetApplied(PropertyId::TranslateX, StyleValue(x));
        _content->Style().SetApplied(PropertyId::TranslateY, StyleValue(y));
    }
    UpdateScrollers();
}

void ScrollView::ScrollTo(Element& descendant)
{
    if (!_content->IsAncestorOf(descendant)) return;
    // Layout rectangles, not transforms: where the element sits in the content, not where an
    // animation of its own shows it.
    Vec2 start;
    for (const Element* e = &descendant; e != _content.get(); e = e->Parent()) {
        start.X += Finite(e->Layout().X);
        start.Y += Finite(e->Layout().Y);
    }
    const Vec2 size{Finite(descendant.Layout().Width), Finite(descendant.Layout().Height)};
    const Vec2 viewport = ViewportSize();
    const auto axis = [](float offset, float begin, float extent, float visible) {
        if (begin < offset || extent > visible) return begin;
        if (begin + extent > offset + visible) return begin + extent - visible;
        return offset;
    };
    const Vec2 mask = AxisMask();
    const Vec2 target{mask.X > 0 ? axis(_offset.X, start.X, size.X, viewport.X) : 0.0f,
                      mask.Y > 0 ? axis(_offset.Y, start.Y, size.Y, viewport.Y) : 0.0f};
    SetScrollOffset(target);
}

void ScrollView::UpdateScrollers()
{
    const Vec2 content = ContentSize(), viewport = ViewportSize(), mask = AxisMask();
    const auto update = [&](Element& bar, ScrollerVisibility visibility, bool scrolls, float offset,
                            float contentExtent, float viewportExtent, bool vertical) {
        const bool overflowing = contentExtent > viewportExtent;
        const bool shown = scrolls && (visibility == ScrollerVisibility::AlwaysVisible ||
                                       (visibility == ScrollerVisibility::Auto && overflowing));
        SetIfChanged(bar.Style(), PropertyId::Display,
                     StyleValue(static_cast<int>(shown ? Display::Flex : Display::None)));
        if (!shown || bar.ChildCount() == 0) return;
        const float length = contentExtent > 0
                                 ? std::min(kFullPercent, viewportExtent / contentExtent * kFullPercent)
                                 : kFullPercent;
        const float start =
            contentExtent > 0 ? std::clamp(offset / contentExtent * kFullPercent, 0.0f, kFullPercent - length)
                              : 0.0f;
        InlineStyle& thumb = bar.ChildAt(0)->Style();
        SetIfChanged(thumb, vertical ? PropertyId::Top : PropertyId::Left,
                     StyleValue(Length::Percent(start)));
        SetIfChanged(thumb, vertical ? PropertyId::Height : PropertyId::Width,
                     StyleValue(Length::Percent(length)));
    };
    update(*_verticalScroller, _verticalVisibility, mask.Y > 0, _offset.Y, content.Y, viewport.Y, true);
    update(*_horizontalScroller, _horizontalVisibility, mask.X > 0, _offset.X, content.X, viewport.X, false);
}

void ScrollView::OnGeometryChanged()
{
    // A pull or a spring owns the offset until it ends; otherwise new sizes re-clamp it.
    if (!_dragging && !_spring)
        ApplyOffset(Clamp(_offset));
    else
        UpdateScrollers();
}

void ScrollView::OnPointerDown(EventBase& event)
{
    int id = 0, button = 0;
    Vec2 position;
    detail::VisitPointer(event, [&](auto& p) {
        id = p.PointerId;
        position = p.Position;
        button = p.Button;
    });
    if (button != 0) return;
    // One finger drives a drag. A press that never became one may have ended outside the view,
    // unseen, so a new press simply takes over; so does a new down of the dragging pointer.
    if (_dragging && id != _dragPointer) return;
    if (_dragging) {
        if (Panel* panel = GetPanel(); panel && panel->PointerCapture(id) == this) panel->ReleasePointer(id);
        _dragging = false;
    }
    StopSpringBack();
    _dragPointer = id;
    _dragOrigin = position;
    _tracking = true;
    _dragging = false;
    _dragStartOffset = _offset;
}

void ScrollView::OnPointerMove(EventBase& event)
{
    if (!_tracking) return;
    int id = -1;
    Vec2 position;
    detail::VisitPointer(event, [&](auto& p) {
        id = p.PointerId;
        position = p.Position;
    });
    if (id != _dragPointer) return;
    const Vec2 mask = AxisMask();
    const Vec2 travel{(position.X - _dragOrigin.X) * mask.X, (position.Y - _dragOrigin.Y) * mask.Y};
    if (!_dragging) {
        if (std::hypot(travel.X, travel.Y) < kDragThreshold) return;
        // Measured from here, so the content does not jump by the threshold.
        _dragging = true;
        _dragOrigin = position;
        _dragStartOffset = _offset;
        if (Panel* panel = GetPanel()) panel->CapturePointer(_dragPointer, this);
        return;
    }
    ApplyOffset(Elasticated(_dragStartOffset - travel));
    event.StopPropagation();
}

void ScrollView::OnPointerEnd(EventBase& event, bool cancelled)
{
    if (!_tracking) return;
    int id = -1;
    detail::VisitPointer(event, [&](auto& p) { id = p.PointerId; });
    if (id != _dragPointer) return;
    // Our own capture cancels the child's press; that cancel passes through here and is not ours.
    if (cancelled && _dragging && event.Target() != this) return;
    _tracking = false;
    if (!_dragging) return;
    _dragging = false;
    if (Panel* panel = GetPanel(); panel && panel->PointerCapture(id) == this) panel->ReleasePointer(id);
    StartSpringBack();
}

void ScrollView::OnWheel(WheelEvent& event)
{
    // Each axis of the wheel moves only a view that scrolls along it: a plain (vertical) wheel
    // over a horizontal list goes on to the page around it, so a desktop player scrolling the
    // page is never stopped by a shelf; a sideways wheel (or a shift+wheel, as the desktop input
    // maps it) scrolls the shelf.
    const Vec2 mask = AxisMask();
    const Vec2 before = _offset;
    SetScrollOffset({_offset.X + event.Delta.X * mask.X, _offset.Y + event.Delta.Y * mask.Y});
    // An inner view that moved along an axis keeps that axis from its outer views; what is left
    // (a trackpad's diagonal) goes on to them.
    if (_offset.X != before.X) event.Delta.X = 0;
    if (_offset.Y != before.Y) event.Delta.Y = 0;
    if (_offset != before && event.Delta == Vec2{}) event.StopPropagation();
}

void ScrollView::StartSpringBack()
{
    if (Clamp(_offset) == _offset) return;
    StopSpringBack();
    _spring = Schedule()
                  .Execute([this](const TimerState& timer) { StepSpring(timer.DeltaMs); })
                  .Every(kSpringFrameMs);
}

void ScrollView::StopSpringBack()
{
    if (!_spring) return;
    _spring->Cancel();
    _spring.reset();
}

void ScrollView::StepSpring(int64_t elapsedMs)
{
    const Vec2 bound = Clamp(_offset);
    const float decay =
        std::exp(-static_cast<float>(std::max<int64_t>(0, elapsedMs)) / kSpringTimeConstantMs);
    const auto settle = [decay](float over) {
        return std::abs(over * decay) < kSpringSnapPx ? 0.0f : over * decay;
    };
    const Vec2 next{bound.X + settle(_offset.X - bound.X), bound.Y + settle(_offset.Y - bound.Y)};
    ApplyOffset(next);
    if (next == bound) StopSpringBack();
}

} // namespace Platform::Ui
