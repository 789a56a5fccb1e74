#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {

enum class ScrollViewMode : uint8_t
{
    Vertical,
    Horizontal,
    VerticalAndHorizontal
};
enum class ScrollerVisibility : uint8_t
{
    Auto,
    AlwaysVisible,
    Hidden
};

// A viewport over a larger content container. Children added to the view go into the content
// container; the offset moves the container by a translate (so layout never changes while
// scrolling). Scrolls by wheel and by dragging past a small threshold, which cancels the press
// of the element under the pointer so it does not click. With Elastic on, a drag may pull past
// the ends and the content springs back once released.
//
// Tree: ScrollView > viewport ("scroll-view__content-viewport", clips) > content container
// ("scroll-view__content-container"); plus the thin scroller bars "scroll-view__vertical-scroller"
// and "scroll-view__horizontal-scroller", each with a "...-thumb" child, which ignore picking.
class ScrollView : public Element
{
public:
    // Pixels a press must travel before it becomes a drag.
    static constexpr float kDragThreshold = 8.0f;
    // An elastic pull moves the content this fraction of the pointer's travel past an end...
    static constexpr float kOverscrollResistance = 0.5f;
    // ...and never more than this fraction of the viewport.
    static constexpr float kMaxOverscrollFraction = 0.5f;
    // The spring back decays the overscroll with this time constant, stepped every frame.
    static constexpr float kSpringTimeConstantMs = 60.0f;
    static constexpr int64_t kSpringFrameMs = 16;
    // Below this the spring snaps to the end.
    static constexpr float kSpringSnapPx = 0.5f;
    static constexpr float kScrollerThicknessPx = 4.0f;

    explicit ScrollView(ScrollViewMode mode = ScrollViewMode::Vertical);
    ~ScrollView() override;

    [[nodiscard]] std::string_view TypeName() const override { return "ScrollView"; }
    [[nodiscard]] Element* ContentContainer() override;
    [[nodiscard]] Element& ContentViewport() const { return *_viewport; }
    [[nodiscard]] Element& VerticalScroller() const { return *_verticalScroller; }
    [[nodiscard]] Element& HorizontalScroller() const { return *_horizontalScroller; }

    [[nodiscard]] ScrollViewMode Mode() const { return _mode; }
    void SetMode(ScrollViewMode mode);
    [[nodiscard]] bool Elastic() const { return _elastic; }
    void SetElastic(bool elastic) { _elastic = elastic; }
    [[nodiscard]] ScrollerVisibility VerticalScrollerVisibility() const { return _verticalVisibility; }
    void SetVerticalScrollerVisibility(ScrollerVisibility visibility);
    [[nodiscard]] ScrollerVisibility HorizontalScrollerVisibility() const { return _horizontalVisibility; }
    void SetHorizontalScrollerVisibility(ScrollerVisibility visibility);

    // The content's laid-out size and the viewport's; 0 before layout.
    [[nodiscard]] Vec2 ContentSize() const;
    [[nodiscard]] Vec2 ViewportSize() const;
    // The largest offset: content minus viewport on each axis the mode scrolls, else 0.
    [[nodiscard]] Vec2 MaxScrollOffset() const;
    // The shown offset: within 0..MaxScrollOffset except while an elastic pull or its spring
    // back is under way.
    [[nodiscard]] Vec2 ScrollOffset() const { return _offset; }
    // Clamped to 0..MaxScrollOffset; ends a spring back.
    void SetScrollOffset(Vec2 offset);
    // Scrolls the least that brings a descendant of the content wholly into view (its start
    // edge when it is larger than the viewport).
    void ScrollTo(Element& descendant);
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    [[nodiscard]] bool IsSpringingBack() const { return _spring.has_value(); }

private:
    void ApplyMode();
    void ApplyOffset(Vec2 offset);
    [[nodiscard]] Vec2 Clamp(Vec2 offset) const;
    [[nodiscard]] Vec2 Elasticated(Vec2 raw) const;
    [[nodiscard]] Vec2 AxisMask() const;
    void UpdateScrollers();
    void OnGeometryChanged();
    void OnPointerDown(EventBase& event);
    void OnPointerMove(EventBase& event);
    void OnPointerEnd(EventBase& event, bool cancelled);
    void OnWheel(WheelEvent& event);
    void StartSpringBack();
    void StopSpringBack();
    void StepSpring(int64_t elapsedMs);

    ScrollViewMode _mode;
    bool _elastic = true;
    ScrollerVisibility _verticalVisibility = ScrollerVisibility::Auto;
    ScrollerVisibility _horizontalVisibility = ScrollerVisibility::Auto;
    std::shared_ptr<Element> _viewport;
    std::shared_ptr<Element> _content;
    std::shared_ptr<Element> _verticalScroller;
    std::shared_ptr<Element> _horizontalScroller;
    Vec2 _offset;
    // Whether the content's translate holds _offset yet (it has none before the first offset).
    bool _offsetApplied = false;
    // A press being watched for a drag.
    bool _tracking = false;
    bool _dragging = false;
    int _dragPointer = 0;
    Vec2 _dragOrigin;
    Vec2 _dragStartOffset;
    std::optional<ScheduledItem> _spring;
    // Handlers on the parts, removed with the view: a part may outlive it when someone holds it.
    CallbackId _viewportGeometry = 0;
    CallbackId _contentGeometry = 0;
};

} // namespace Platform::Ui
