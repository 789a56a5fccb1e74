#include "Platform/Ui/Documents/UiSystem.h"

#include "Platform/Ui/Events/FocusNavigator.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Tree/Visibility.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Platform::Ui {

namespace {

template <typename TEvent> TEvent MakePointer(int pointerId, int button, PointerKind kind)
{
    TEvent event;
    event.PointerId = pointerId;
    event.Button = button;
    event.Kind = kind;
    return event;
}

} // namespace

struct UiSystem::Impl
{
    std::shared_ptr<ITextMeasurer> Measurer;
    std::vector<std::shared_ptr<Panel>> Panels; // in creation order
    // The panel that took each pressed pointer's down: its moves and its up go there.
    std::map<int, std::weak_ptr<Panel>> Routes;
    std::map<int, Vec2> LastPositions;

    // The panels in draw order, sorted again only when a panel came, went or changed its sorting
    // order since the last sort: every frame reads the order twice (update and render), and it
    // hardly ever changes.
    mutable std::vector<std::shared_ptr<Panel>> Ordered;
    // What the last sort read, in creation order: each panel with its sorting order then.
    mutable std::vector<std::pair<const Panel*, int>> OrderedFrom;
    // The update's copy of the order (a panel's update may add or remove panels), kept between
    // frames so a frame allocates none.
    std::vector<std::shared_ptr<Panel>> UpdateOrder;

    void ForgetOrder()
    {
        Ordered.clear();
        OrderedFrom.clear();
    }
    [[nodiscard]] bool OrderHolds() const
    {
        if (OrderedFrom.size() != Panels.size() || Panels.empty()) return false;
        for (std::size_t i = 0; i < Panels.size(); ++i)
            if (OrderedFrom[i].first != Panels[i].get() || OrderedFrom[i].second != Panels[i]->SortingOrder())
                return false;
        return true;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Panel>>& DrawOrder() const
    {
        if (OrderHolds()) return Ordered;
        OrderedFrom.clear();
        for (const auto& panel : Panels)
            OrderedFrom.emplace_back(panel.get(), panel->SortingOrder());
        Ordered = Panels;
        // Stable: among equal orders the later-created panel stays later, so it draws on top.
        std::stable_sort(Ordered.begin(), Ordered.end(),
                         [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
        return Ordered;
    }
    [[nodiscard]] std::vector<std::shared_ptr<Panel>> TopDown() const
    {
        const auto& ordered = DrawOrder();
        return {ordered.rbegin(), ordered.rend()};
    }
    // The panel that owns a pointer: the one capturing it, else the one that got its down.
    [[nodiscard]] std::shared_ptr<Panel> OwnerOf(int pointerId) const
    {
        for (const auto& panel : TopDown())
            if (panel->PointerCapture(pointerId)) return panel;
        const auto it = Routes.find(pointerId);
        if (it == Routes.end()) return nullptr;
        auto panel = it->second.lock();
        if (panel && std::find(Panels.begin(), Panels.end(), panel) == Panels.end()) return nullptr;
        return panel;
    }
    // Keys go to the topmost panel holding focus, else to the top panel.
    [[nodiscard]] std::shared_ptr<Panel> KeyPanel() const
    {
        const auto ordered = TopDown();
        for (const auto& panel : ordered)
            if (panel->FocusedElement()) return panel;
        return ordered.empty() ? nullptr : ordered.front();
    }
};

UiSystem::UiSystem(std::shared_ptr<ITextMeasurer> measurer) : _impl(std::make_unique<Impl>())
{
    _impl->Measurer = measurer ? std::move(measurer) : std::make_shared<ApproximateTextMeasurer>();
}

UiSystem::~UiSystem() = default;

std::shared_ptr<Panel> UiSystem::CreatePanel(int sortingOrder)
{
    auto panel = std::make_shared<Panel>(_impl->Measurer);
    panel->SetSortingOrder(sortingOrder);
    panel->SetSize(_size);
    _impl->Panels.push_back(panel);
    _impl->ForgetOrder();
    _panelsChanged = true;
    return panel;
}

void UiSystem::RemovePanel(const Panel& panel)
{
    if (std::erase_if(_impl->Panels, [&](const auto& p) { return p.get() == &panel; }) > 0) {
        _panelsChanged = true; // what it covered shows again
        _impl->ForgetOrder();  // the sorted copy would keep it alive
    }
    std::erase_if(_impl->Routes, [&](const auto& route) {
        const auto routed = route.second.lock();
        return !routed || routed.get() == &panel;
    });
}

std::vector<std::shared_ptr<Panel>> UiSystem::PanelsInDrawOrder() const
{
    return _impl->DrawOrder();
}

void UiSystem::SetScreenSize(Vec2 size)
{
    if (size != _size) _panelsChanged = true;
    _size = size;
    for (const auto& panel : _impl->Panels)
        panel->SetSize(size);
}

void UiSystem::Update(int64_t nowMs)
{
    _nowMs = nowMs;
    _panelsChanged = false;
    // Taken, so a nested update gets its own.
    std::vector<std::shared_ptr<Panel>> order = std::exchange(_impl->UpdateOrder, {});
    const auto& drawOrder = _impl->DrawOrder();
    order.assign(drawOrder.begin(), drawOrder.end());
    for (const auto& panel : order)
        panel->Update(nowMs);
    order.clear();
    _impl->UpdateOrder = std::move(order);
}

std::optional<int64_t> UiSystem::NextWorkDueMs() const
{
    if (_panelsChanged) return _nowMs;
    std::optional<int64_t> earliest;
    for (const auto& panel : _impl->Panels)
        if (const auto due = panel->NextWorkDueMs(); due && (!earliest || *due < *earliest)) earliest = due;
    return earliest;
}

bool UiSystem::NeedsUpdate() const
{
    return std::any_of(_impl->Panels.begin(), _impl->Panels.end(),
                       [](const auto& p) { return p->NeedsUpdate(); });
}

namespace {

// Layers sit at the top of a panel (its root, the document root, a full-screen body): a cover
// deeper down is a sheet or a card, rare enough to leave to the element's own checks.
constexpr int kCoverDepth = 2;

bool Covers(const Element& layer, const Rect& bound, int depth)
{
    const ComputedStyle& style = layer.Computed();
    if (style.Display == Display::None || style.Opacity < 1) return false; // what is beneath shows through
    if (PaintsOpaqueBound(layer)) {
        const Rect cover = layer.WorldBound();
        if (cover.X <= bound.X && cover.Y <= bound.Y && cover.Right() >= bound.Right() &&
            cover.Bottom() >= bound.Bottom())
            return true;
    }
    if (depth == kCoverDepth) return false;
    for (const auto& child : layer.Children())
        if (Covers(*child, bound, depth + 1)) return true;
    return false;
}

} // namespace

bool UiSystem::IsOnScreen(const Element& element) const
{
    if (!IsShownInPanel(element)) return false;
    const Panel* own = element.GetPanel();
    const Rect bound = element.WorldBound();
    bool above = false;
    // Covers reads styles only: the order cannot change under the loop.
    for (const auto& panel : _impl->DrawOrder()) {
        if (panel.get() == own) {
            above = true;
            continue;
        }
        if (above && Covers(panel->Root(), bound, 0)) return false;
    }
    return true;
}

void UiSystem::PointerDown(Vec2 position, int pointerId, int button, PointerKind kind)
{
    _impl->LastPositions[pointerId] = position;
    const auto makeEvent = [&] { return MakePointer<PointerDownEvent>(pointerId, button, kind); };
    std::shared_ptr<Panel> taker = _impl->OwnerOf(pointerId);
    if (taker) {
        auto event = makeEvent();
        taker->DispatchPointer(event, position);
    } else {
        for (const auto& panel : _impl->TopDown()) {
            auto event = makeEvent();
            if (panel->DispatchPointer(event, position)) {
                taker = panel;
                break;
            }
        }
    }
    if (taker)
        _impl->Routes[pointerId] = taker;
    else
        _impl->Routes.erase(pointerId);
    // One focus on the screen: a press anywhere else ends the focus of the other panels.
    for (const auto& panel : _impl->TopDown()) {
        if (panel == taker) continue;
        panel->PointerLeft(pointerId);
        if (panel->FocusedElement()) panel->SetFocus(nullptr);
    }
}

void UiSystem::PointerMove(Vec2 position, int pointerId, PointerKind kind)
{
    _impl->LastPositions[pointerId] = position;
    const auto makeEvent = [&] { return MakePointer<PointerMoveEvent>(pointerId, 0, kind); };
    if (const auto owner = _impl->OwnerOf(pointerId)) {
        auto event = makeEvent();
        owner->DispatchPointer(event, position);
        return;
    }
    // Hovering: the topmost panel with something under the pointer takes it; the rest lose it.
    bool taken = false;
    for (const auto& panel : _impl->TopDown()) {
        if (taken) {
            panel->PointerLeft(pointerId);
            continue;
        }
        auto event = makeEvent();
        taken = panel->DispatchPointer(event, position);
    }
}

void UiSystem::PointerUp(Vec2 position, int pointerId, int button, PointerKind kind)
{
    _impl->LastPositions[pointerId] = position;
    const auto makeEvent = [&] { return MakePointer<PointerUpEvent>(pointerId, button, kind); };
    const auto owner = _impl->OwnerOf(pointerId);
    _impl->Routes.erase(pointerId);
    if (owner) {
        auto event = makeEvent();
        owner->DispatchPointer(event, position);
    } else {
        // An up without a down here (pressed outside, released over us) still reaches the top.
        for (const auto& panel : _impl->TopDown()) {
            auto event = makeEvent();
            if (panel->DispatchPointer(event, position)) break;
        }
    }
    if (kind == PointerKind::Touch) _impl->LastPositions.erase(pointerId);
}

void UiSystem::PointerCancel(int pointerId)
{
    const auto last = _impl->LastPositions.find(pointerId);
    const Vec2 position = last != _impl->LastPositions.end() ? last->second : Vec2{};
    const auto owner = _impl->OwnerOf(pointerId);
    _impl->Routes.erase(pointerId);
    _impl->LastPositions.erase(pointerId);
    for (const auto& panel : _impl->TopDown()) {
        if (panel == owner) {
            PointerCancelEvent event;
            event.PointerId = pointerId;
            panel->DispatchPointer(event, position);
        } else {
            panel->PointerLeft(pointerId);
        }
    }
}

void UiSystem::Wheel(Vec2 position, Vec2 delta)
{
    for (const auto& panel : _impl->TopDown()) {
        WheelEvent event;
        event.Delta = delta;
        if (panel->DispatchPointer(event, position)) return;
    }
}

void UiSystem::KeyDown(KeyDownEvent& event)
{
    if (const auto panel = _impl->KeyPanel()) panel->DispatchKey(event);
}

void UiSystem::TextInput(std::string_view utf8)
{
    if (utf8.empty()) return;
    KeyDownEvent event;
    event.Key = KeyCode::Character;
    event.Text = std::string(utf8);
    KeyDown(event);
}

void UiSystem::Navigate(NavigationDirection direction)
{
    const auto panel = _impl->KeyPanel();
    if (!panel) return;
    Element* focused = panel->FocusedElement();
    const auto target = (focused ? focused : &panel->Root())->weak_from_this().lock();
    if (!target) return;
    NavigationMoveEvent event;
    event.Direction = direction;
    panel->SendEvent(event, *target);
    // A handler that prevents the default keeps the focus where it is (a slider using left/right).
    if (event.IsDefaultPrevented()) return;
    if (Element* next = FocusNavigator::Find(panel->Root(), panel->FocusedElement(), direction))
        panel->SetFocus(next, true);
}

void UiSystem::Submit()
{
    const auto panel = _impl->KeyPanel();
    if (!panel || !panel->FocusedElement()) return;
    const auto target = panel->FocusedElement()->weak_from_this().lock();
    if (!target) return;
    NavigationSubmitEvent event;
    panel->SendEvent(event, *target);
}

} // namespace Platform::Ui
