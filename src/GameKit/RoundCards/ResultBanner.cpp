/*
 * Looks up the banner's elements once and then drives them through classes and texts. The icon is
 * drawn later, in a paint callback, so the kind is kept as state: Show stores it and asks for a
 * repaint, and the callback reads it when the drawing runs. The icon's path depends only on the
 * element and the kind handed in.
 */
#include "GameKit/RoundCards/ResultBanner.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Money/Money.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Casino::Games::RoundCards {

using Platform::Ui::Vec2;

namespace {

// Indexed by the enum's values 0 to 2, so the order must follow Kind.
constexpr std::array<std::string_view, 3> kKindWords{"won", "lost", "push"};

} // namespace

ResultBanner::ResultBanner(Platform::Ui::Element* panelRoot, std::string_view classPrefix,
                           Client::Feel::AmountTexts amounts, Kind initial)
    : _prefix(classPrefix), _amounts(std::move(amounts)), _kind(initial)
{
    // With no panel every pointer stays null, and Show and Hide do nothing.
    if (panelRoot == nullptr) return;
    _root = panelRoot->Q<Platform::Ui::Element>("result");
    _icon = panelRoot->Q<Platform::Ui::Element>("result-icon");
    _label = panelRoot->Q<Platform::Ui::Label>("result-label");
    _amount = panelRoot->Q<Platform::Ui::Label>("result-amount");
    if (_icon != nullptr) {
        _icon->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::Element* icon = _icon;
        // The callback captures this and reads _kind at paint time, so the banner must stay alive
        // at the same address while the element can paint.
        _icon->AddPaintCallback(
            [this, icon](Platform::Ui::MeshGenerationContext& context) { PaintIcon(context, *icon, _kind); });
    }
}

std::string ResultBanner::KindClass(Kind kind) const
{
    const auto index = static_cast<std::size_t>(kind);
    // A value outside the enum falls back to index 2, the push word.
    return _prefix + "__result--" + std::string(kKindWords[index < kKindWords.size() ? index : 2]);
}

void ResultBanner::Show(Kind kind, const std::string& word, const Platform::Decimal& amount)
{
    if (_root == nullptr) return;
    _kind = kind;
    // The element may carry the class of an earlier result, so all three go before the new one is
    // added.
    for (const Kind each : {Kind::Won, Kind::Lost, Kind::Push})
        _root->RemoveClass(KindClass(each));
    _root->AddClass(KindClass(kind));
    if (_label != nullptr) _label->SetText(word);
    if (_amount != nullptr) {
        // The sign follows the kind, not the amount's own value, so a push shows a plus too.
        const std::string_view sign =
            kind == Kind::Lost ? Client::Feel::Money::kMinusSign : Client::Feel::Money::kPlus;
        _amount->SetText(std::string(sign) + _amounts.Amount(amount));
    }
    _root->AddClass(kShownClass);
    if (_icon != nullptr) _icon->MarkDirtyRepaint();
}

void ResultBanner::Hide()
{
    if (_root != nullptr) _root->RemoveClass(kShownClass);
}

void ResultBanner::PaintIcon(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Element& icon,
                             Kind kind)
{
    const Platform::Ui::Rect box = icon.ContentRect();
    const float w = box.Width;
    const float h = box.Height;
    // Written as negated comparisons so that a NaN size is turned away along with zero and
    // negative ones.
    if (!(w > 0) || !(h > 0)) return;
    const auto style = icon.Resolved();
    const Platform::Ui::Color tint = style.BackgroundTintColor();
    const Platform::Ui::Color ink = Client::Feel::DepthMesh::IsEmpty(tint) ? style.Color() : tint;
    const float s = std::min(w, h);
    // Centres the square in the box: 40 by 24 gives s = 24 and moves x0 right by 8. The at helper
    // then maps fractions from 0 to 1 into that square, so the paths below scale with the icon.
    const float x0 = box.X + (w - s) / 2;
    const float y0 = box.Y + (h - s) / 2;
    const auto at = [&](float u, float v) { return Vec2{x0 + u * s, y0 + v * s}; };
    Platform::Ui::Painter2D& painter = context.Painter();
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(s / kStrokeDivisor);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.BeginPath();
    switch (kind) {
    case Kind::Won:
        painter.MoveTo(at(0.2f, 0.54f));
        painter.LineTo(at(0.42f, 0.76f));
        painter.LineTo(at(0.8f, 0.26f));
        break;
    case Kind::Lost:
        painter.MoveTo(at(0.24f, 0.24f));
        painter.LineTo(at(0.76f, 0.76f));
        // A second MoveTo starts a separate line in the same path, so the one Stroke at the end
        // draws both.
        painter.MoveTo(at(0.76f, 0.24f));
        painter.LineTo(at(0.24f, 0.76f));
        break;
    default:
        painter.MoveTo(at(0.22f, 0.4f));
        painter.LineTo(at(0.78f, 0.4f));
        painter.MoveTo(at(0.22f, 0.62f));
        painter.LineTo(at(0.78f, 0.62f));
        break;
    }
    painter.Stroke();
}

} // namespace Casino::Games::RoundCards
