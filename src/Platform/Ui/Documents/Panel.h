#pragma once

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::Ui {

class ITextMeasurer;
class PanelScheduler;

// One UI document layer: a root element, a sorting order among the other panels, its own
// focus, pointer capture, scheduler and engines. UI thread only.
class Panel
{
public:
    // The step of gentle transitions (15 frames a second: on a small element a slow fade moves
    // too little between two of them to be seen as a step), and the share of the panel an
    // element they run on covers at most.
    static constexpr int64_t kGentleFrameMs = 66;
    static constexpr float kGentleAreaShare = 32;
    explicit Panel(std::shared_ptr<ITextMeasurer> measurer = nullptr);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // The root fills the panel and carries "theme-root".
    [[nodiscard]] Element& Root() { return *_root; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    // One UI update at the realtime clock's now: due scheduler items, transitions, style,
    // layout and geometry notifications. Painting is the renderer's (PanelRenderer).
    void Update(int64_t nowMs);
    [[nodiscard]] int64_t NowMs() const { return _nowMs; }

    // Input, in panel coordinates. Returns whether an element of this panel took it (so the
    // system stops passing it to the panels below).
    bool DispatchPointer(EventBase& pointerEvent, Vec2 position);
    bool DispatchKey(KeyDownEvent& event);
    // The topmost pickable element under the point, or null.
    [[nodiscard]] Element* Pick(Vec2 position);

    [[nodiscard]] Element* FocusedElement() const { return _focused; }
    void SetFocus(Element* element, bool fromKeyboard = false);
    void CapturePointer(int pointerId, Element* element);
    void ReleasePointer(int pointerId);
    [[nodiscard]] Element* PointerCapture(int pointerId) const;
    // The pointer is no longer over this panel (a panel above took it, or it left the screen):
    // its hover ends here.
    void PointerLeft(int pointerId);

    // Dispatches along the target's path: trickle-down, target, bubble-up, then default action.
    void SendEvent(EventBase& event, Element& target);

    [[nodiscard]] ITextMeasurer& TextMeasurer() { return *_measurer; }
    [[nodiscard]] PanelScheduler& Scheduler() { return *_scheduler; }
    // Set when something needs a new frame (dirty style, layout or paint, a running transition).
    [[nodiscard]] bool NeedsUpdate() const { return _needsUpdate; }
    void RequestUpdate()
    {
        _needsUpdate = true;
        NoteChange();
    }
    // When this panel next has work, on the clock of Update: its now while a transition runs,
    // the tree is still dirty or something changed since the last update (kGentleFrameMs later
    // when all that runs is gentle transitions, see StyleTransitions::Advance), else the earliest
    // scheduler item due; none when only a change from outside (input, a post) can give it any.
    // The frame loop sleeps until then.
    [[nodiscard]] std::optional<int64_t> NextWorkDueMs() const;
    // Something the renderer reads may have changed (style, layout, tree, paint). The generation
    // is unique among all panels, so a renderer that saw this panel at this generation has
    // nothing new to draw from it.
    void NoteChange();
    [[nodiscard]] uint64_t ChangeGeneration() const { return _generation; }
    // An element's opacity moved one step of a fade and nothing else changed with it
    // (Element::StepOpacity): a change like any other, and listed, so that a renderer that drew
    // the panel after its last other change can compose only the elements listed since.
    void NoteOpacityStep(Element& element);
    // The generation of the last change that was not such a step.
    [[nodiscard]] uint64_t OtherChangeGeneration() const { return _otherChangeGeneration; }
    struct OpacityStep
    {
        std::weak_ptr<Element> Target;
        const Element* Stepped = nullptr; // compared, never dereferenced
        uint64_t Generation = 0;          // the panel's, at the element's last step
    };
    // Each element stepped since the last other change, once.
    [[nodiscard]] const std::vector<OpacityStep>& OpacitySteps() const { return _opacitySteps; }
    // More elements than this fading at once count as an other change: composing each alone
    // would no longer save much of a walk, and the list stays short.
    static constexpr std::size_t kMaxOpacitySteps = 8;
    // How many elements the last Update styled or laid out (0 when nothing was dirty).
    [[nodiscard]] int LastUpdateVisits() const { return _lastVisits; }

    // Tree bookkeeping called by Element.
    void OnElementDetached(Element& element);

private:
    // A new generation, and work for the next update unless this one made the change.
    void NewGeneration();
    bool DispatchPointerDown(EventBase& event, int pointerId);
    bool DispatchPointerMove(EventBase& event, int pointerId);
    bool DispatchPointerUp(EventBase& event, int pointerId, bool touch);
    bool DispatchPointerCancel(EventBase& event, int pointerId);
    bool DispatchWheel(EventBase& event, int pointerId);
    void UpdateHover(int pointerId, Element* target, EventBase& source);
    void SetActiveChain(int pointerId, Element* pressed);
    void CancelPress(int pointerId);
    void ForgetPointerIfIdle(int pointerId);

    std::shared_ptr<Element> _root;
    std::shared_ptr<ITextMeasurer> _measurer;
    std::unique_ptr<PanelScheduler> _scheduler;
    int _sortingOrder = 0;
    Vec2 _size;
    int64_t _nowMs = 0;
    bool _needsUpdate = true;
    bool _updating = false;
    // A change came after the last update (or none has run), or the update left work behind.
    bool _workLeft = true;
    bool _gentleOnly = false; // all that runs on is gentle transitions (StyleTransitions::Advance)
    uint64_t _generation = 0;
    uint64_t _otherChangeGeneration = 0;
    std::vector<OpacityStep> _opacitySteps;
    int _lastVisits = 0;
    Element* _focused = nullptr;
    std::vector<std::pair<int, Element*>> _captures;
    Element* _hovered = nullptr; // the deepest element under the last pointer that moved

    // Input state of one pointer. Raw pointers are safe: every element leaving the panel passes
    // through OnElementDetached, which drops it from here.
    struct PointerState
    {
        Vec2 Position;
        Element* Pressed = nullptr;        // got the down; a click may follow
        std::vector<Element*> HoverChain;  // outermost first, the root excluded
        std::vector<Element*> ActiveChain; // :active while pressed
    };
    std::map<int, PointerState> _pointers;
};

} // namespace Platform::Ui
