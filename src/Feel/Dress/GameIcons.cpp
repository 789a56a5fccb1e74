/*
 * Shows symbol characters as drawn icons and leaves other text as text. Write looks the mark up in
 * Marks and either binds an icon to the element or clears the binding and sets the text. One
 * shared GlyphBinding stands behind painting, clearing, fitting and lookup, with the icon's enum
 * value as its key. DrawIcon runs later, at paint time, and takes size and colour from the
 * element's resolved style.
 */
#include "Feel/Dress/GameIcons.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Dress/GameIconArt.h"
#include "Feel/Dress/GlyphBinding.h"
#include "Feel/Dress/TextElements.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;
using Platform::Ui::MeshGenerationContext;

// Lines are this fraction of the icon's side.
constexpr float kLineWidthDivisor = 12.0f;
// Created on first use and shared by every call in the process, so bindings carry over between
// tests unless ResetForTests is called.
GlyphBinding& Bound()
{
    static GlyphBinding binding;
    return binding;
}

void DrawIcon(MeshGenerationContext& context, GameIcon icon)
{
    const Element& element = context.VisualElement();
    const Platform::Ui::Rect box = element.ContentRect();
    // Written as a negated comparison so that a NaN size is rejected along with zero and negative
    // ones.
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = element.Resolved();
    float side = style.FontSize();
    // Without a usable font size, the icon fills the shorter side of the box.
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
    // The box only centres the icon and does not limit it: side 24 in a 40 by 20 box at the origin
    // gives corner (8, -2), so the icon overhangs by 2 above and below.
    const Platform::Ui::Vec2 corner{box.X + (box.Width - side) / 2, box.Y + (box.Height - side) / 2};
    GameIconArt::Draw(painter, icon, corner, side);
}

} // namespace

const std::vector<std::pair<std::string, GameIcon>>& GameIcons::Marks()
{
    // Every key is a single code point, and IconFor compares whole strings, so a mark with a
    // variation selector or a space after it stays text.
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
    // The element may have shown an icon before, so its binding is cleared before plain text goes
    // in.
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
    // The span only borrows the list's array, which lives until the caller's full expression ends;
    // the classes are read within this call.
    return NewLabel(mark, std::span<const std::string_view>(classes.begin(), classes.size()));
}

void GameIcons::Paint(Element* element, GameIcon icon)
{
    // The icon is captured by value because the callback outlasts this call. The same value is the
    // key that BoundIcon casts back.
    Bound().Paint(element, static_cast<int32_t>(icon),
                  [icon](MeshGenerationContext& context) { DrawIcon(context, icon); });
}

void GameIcons::Clear(Element* element)
{
    Bound().Clear(element);
}

void GameIcons::Fit(Element* element)
{
    Bound().Fit(element);
}

GameIcon GameIcons::BoundIcon(const Element& element)
{
    return static_cast<GameIcon>(Bound().KeyOf(element));
}

void GameIcons::ResetForTests()
{
    Bound().Reset();
}

} // namespace Casino::Client::Feel
