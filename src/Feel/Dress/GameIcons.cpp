#include "Feel/Dress/GameIcons.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Dress/GameIconArt.h"
#include "Feel/Dress/TextElements.h"

#include "Platform/Ui/Documents/WeakElementTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::CallbackId;
using Platform::Ui::Element;
using Platform::Ui::GeometryChangedEvent;
using Platform::Ui::Length;
using Platform::Ui::MeshGenerationContext;

// Lines are this fraction of the icon's side.
constexpr float kLineWidthDivisor = 12.0f;
// A label already within this many pixels of its font size is not resized.
constexpr float kFitTolerancePx = 0.5f;

struct Binding
{
    GameIcon Icon = GameIcon::None;
    CallbackId Painter = 0;
    std::optional<CallbackId> FitHandler;
};

Platform::Ui::WeakElementTable<Binding>& Bound()
{
    static Platform::Ui::WeakElementTable<Binding> table;
    return table;
}

void DrawIcon(MeshGenerationContext& context, GameIcon icon)
{
    const Element& element = context.VisualElement();
    const Platform::Ui::Rect box = element.ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = element.Resolved();
    float side = style.FontSize();
    if (!(side > 0)) side = std::min(box.Width, box.Height);
    if (!(side > 0)) return;
    const Platform::Ui::Color ink = style.Color();
    if (DepthMesh::IsEmpty(ink)) return;

    auto& painter = context.Painter();
    painter.SetFillColor(ink);
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(side / kLineWidthDivisor);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    const Platform::Ui::Vec2 corner{box.X + (box.Width - side) / 2, box.Y + (box.Height - side) / 2};
    GameIconArt::Draw(painter, icon, corner, side);
}

void OnFitLayout(GeometryChangedEvent& event)
{
    GameIcons::Fit(event.Target());
}

} // namespace

const std::vector<std::pair<std::string, GameIcon>>& GameIcons::Marks()
{
    static const std::vector<std::pair<std::string, GameIcon>> marks{
        {"\u2660", GameIcon::Spade},    {"\u2665", GameIcon::Heart},    {"\u2666", GameIcon::Diamond},
        {"\u2663", GameIcon::Club},     {"\u2715", GameIcon::Cross},    {"\u2713", GameIcon::Check},
        {"\u2691", GameIcon::Flag},     {"\u265B", GameIcon::Crown},    {"\u270A", GameIcon::Rock},
        {"\u270B", GameIcon::Paper},    {"\u270C", GameIcon::Scissors}, {"\u25CF", GameIcon::Circle},
        {"\u25C6", GameIcon::Rhomb},    {"\u25B2", GameIcon::Triangle}, {"\u25BC", GameIcon::TriangleDown},
        {"\u25A0", GameIcon::Square},   {"\u2605", GameIcon::Star},     {"\u2726", GameIcon::Sparkle},
        {"\u2B1F", GameIcon::Pentagon}, {"\u25C9", GameIcon::Ring},     {"\u25C8", GameIcon::Rhombus},
        {"\u25E4", GameIcon::Corner},   {"\u25CB", GameIcon::Hollow},   {"\u2739", GameIcon::Burst},
        {"\u21B7", GameIcon::Skip},     {"\u2600", GameIcon::Sun},
    };
    return marks;
}

GameIcon GameIcons::IconFor(std::string_view mark)
{
    if (mark.empty()) return GameIcon::None;
    for (const auto& [text, icon] : Marks())
        if (text == mark) return icon;
    return GameIcon::None;
}

void GameIcons::Write(Element* label, std::string_view mark)
{
    if (!label) return;
    if (const GameIcon icon = IconFor(mark); icon != GameIcon::None) {
        Paint(label, icon);
        return;
    }
    Clear(label);
    TextElements::SetText(*label, std::string(mark));
}

std::shared_ptr<Platform::Ui::Label> GameIcons::NewLabel(std::string_view mark,
                                                         std::span<const std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>();
    for (std::string_view name : classes)
        if (!name.empty()) label->AddClass(name);
    Write(label.get(), mark);
    return label;
}

std::shared_ptr<Platform::Ui::Label> GameIcons::NewLabel(std::string_view mark,
                                                         std::initializer_list<std::string_view> classes)
{
    return NewLabel(mark, std::span<const std::string_view>(classes.begin(), classes.size()));
}

void GameIcons::Paint(Element* element, GameIcon icon)
{
    if (!element) return;
    if (icon == GameIcon::None) {
        Clear(element);
        return;
    }
    Binding* binding = Bound().Get(*element);
    if (binding && binding->Icon == icon) {
        element->MarkDirtyRepaint();
        return;
    }
    Binding next = binding ? *binding : Binding{};
    const bool isText = TextElements::IsText(*element);
    if (isText) {
        TextElements::SetText(*element, {});
        if (!next.FitHandler) next.FitHandler = element->RegisterCallback<GeometryChangedEvent>(&OnFitLayout);
    }
    if (binding) element->RemovePaintCallback(binding->Painter);
    next.Icon = icon;
    next.Painter =
        element->AddPaintCallback([icon](MeshGenerationContext& context) { DrawIcon(context, icon); });
    Bound().Set(*element, next);
    if (isText) Fit(element);
    element->MarkDirtyRepaint();
}

void GameIcons::Clear(Element* element)
{
    if (!element) return;
    const Binding* binding = Bound().Get(*element);
    if (!binding) return;
    const Binding old = *binding;
    Bound().Remove(*element);
    element->RemovePaintCallback(old.Painter);
    if (old.FitHandler) element->UnregisterCallback(*old.FitHandler);
    element->Style().SetWidth(std::nullopt);
    element->Style().SetHeight(std::nullopt);
    element->MarkDirtyRepaint();
}

void GameIcons::Fit(Element* element)
{
    if (!element || !Bound().Contains(*element)) return;
    const auto style = element->Resolved();
    const float f = style.FontSize();
    if (!(f > 0) || !std::isfinite(f)) return;
    // An unlaid (NaN) size counts as differing, so the square is set before the first layout.
    if (!(std::fabs(style.Width() - f) <= kFitTolerancePx)) element->Style().SetWidth(Length::Px(f));
    if (!(std::fabs(style.Height() - f) <= kFitTolerancePx)) element->Style().SetHeight(Length::Px(f));
}

GameIcon GameIcons::BoundIcon(const Element& element)
{
    const Binding* binding = Bound().Get(element);
    return binding ? binding->Icon : GameIcon::None;
}

void GameIcons::ResetForTests()
{
    Bound().Clear();
}

} // namespace Casino::Client::Feel
