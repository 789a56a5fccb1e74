#pragma once

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {

class ITextMeasurer;

// The stack of panels on one screen. Panels fill the screen; input goes to the topmost panel
// (highest sorting order, the later-created first among equals) whose pickable element is under
// the pointer, passing through elements that ignore picking. UI thread only.
class UiSystem
{
public:
    explicit UiSystem(std::shared_ptr<ITextMeasurer> measurer = nullptr);
    ~UiSystem();

    std::shared_ptr<Panel> CreatePanel(int sortingOrder = 0);
    void RemovePanel(const Panel& panel);
    // Bottom to top, in drawing order.
    [[nodiscard]] std::vector<std::shared_ptr<Panel>> PanelsInDrawOrder() const;

    void SetScreenSize(Vec2 size);
    [[nodiscard]] Vec2 ScreenSize() const { return _size; }
    void Update(int64_t nowMs);
    [[nodiscard]] bool NeedsUpdate() const;
    // The earliest Panel::NextWorkDueMs of any panel, or the last update's now when a panel came,
    // went or the screen changed size since; none when the screen stays as it is until input or
    // a post changes it.
    [[nodiscard]] std::optional<int64_t> NextWorkDueMs() const;

    // Whether any of the element can be seen: shown in its panel (IsShownInPanel) and not
    // under an opaque layer of a panel drawn above (a document root or one of its first two
    // levels painting its whole bound opaquely over the element's). Siblings drawn over it in
    // its own panel are not looked at.
    [[nodiscard]] bool IsOnScreen(const Element& element) const;

    // Input in screen pixels (logical, before HiDPI scaling).
    void PointerDown(Vec2 position, int pointerId, int button, PointerKind kind);
    void PointerMove(Vec2 position, int pointerId, PointerKind kind);
    void PointerUp(Vec2 position, int pointerId, int button, PointerKind kind);
    void PointerCancel(int pointerId);
    void Wheel(Vec2 position, Vec2 delta);
    void KeyDown(KeyDownEvent& event);
    void TextInput(std::string_view utf8);
    void Navigate(NavigationDirection direction);
    void Submit();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    Vec2 _size;
    int64_t _nowMs = 0;
    bool _panelsChanged = true;
};

} // namespace Platform::Ui
