/*
 * Draws one Rummy card as a UI element. Set stores the card and wild rank, updates the classes,
 * corner label and tooltip, and requests a repaint; Paint later reads the stored values to draw
 * the suit, a star or the wild ring. The height follows the width through the geometry callback.
 * Land runs apart from this, holding a class on the element until a timer removes it.
 */
#include "Games/Rummy/RummyCardElement.h"

#include "GameArt/Table/PlayingCardElement.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Rummy {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

constexpr int kStarPoints = 10;
// Ten points 36 degrees apart make one full turn. Starting at -90 puts point 0 straight above the
// centre, as y grows downwards; even points use the outer radius and odd ones the inner, which
// gives five tips.
constexpr float kStarStepDeg = 36.0f;
constexpr float kStarStartDeg = -90.0f;
constexpr float kFullTurnDeg = 360.0f;
constexpr float kHalf = 0.5f;
constexpr float kThinnestRingPx = 1.0f;
constexpr int32_t kSuitCount = 4;
// A zero or negative delay is raised to this, so the dealing class is always removed through a
// timer with a positive delay.
constexpr int64_t kShortestLandingMs = 1;
// Writes below this difference would only chase rounding.
constexpr float kSizeTolerancePx = 1.0f;

bool HasArea(const Rect& box)
{
    return box.Width > 0 && box.Height > 0 && std::isfinite(box.Width) && std::isfinite(box.Height);
}

void PaintStar(Painter2D& p, Vec2 centre, float outer, Color ink)
{
    const float inner = RummyCardElement::JokerStarInner * outer;
    p.SetFillColor(ink);
    p.BeginPath();
    for (int i = 0; i < kStarPoints; ++i) {
        const float radians =
            (static_cast<float>(i) * kStarStepDeg + kStarStartDeg) * std::numbers::pi_v<float> / 180.0f;
        const float r = i % 2 == 0 ? outer : inner;
        const Vec2 point{centre.X + r * std::cos(radians), centre.Y + r * std::sin(radians)};
        if (i == 0)
            p.MoveTo(point);
        else
            p.LineTo(point);
    }
    p.ClosePath();
    p.Fill(Platform::Ui::FillRule::NonZero);
}

} // namespace

RummyCardElement::RummyCardElement()
{
    AddClass(kCardClass);
    SetFocusable(false);
    _rank = std::make_shared<Platform::Ui::Label>();
    _rank->AddClass(kRankClass);
    // The label lets the pointer through, so hits land on the card itself.
    _rank->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_rank);

    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent& e) { OnGeometryChanged(e); });
    // The ink comes from the resolved style, so a style change needs a repaint even when the card
    // is the same.
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

void RummyCardElement::Set(const RummyCard& card, int32_t wildRank)
{
    _card = card;
    _wildRank = wildRank;
    const bool present = !card.IsNone();
    // A printed joker may arrive with a red suit, so it is excluded here and styled by its own
    // class. The wild class below does include it.
    EnableClass(kRedClass, present && card.IsRed() && !card.IsPrintedJoker());
    EnableClass(kJokerClass, present && card.IsPrintedJoker());
    EnableClass(kWildClass, present && card.IsWild(wildRank));
    _rank->SetText(present ? card.RankLabel() : std::string());
    SetTooltip(present ? card.Describe(wildRank) : std::string());
    MarkDirtyRepaint();
}

void RummyCardElement::SetSelected(bool on)
{
    EnableClass(kSelectedClass, on);
}

void RummyCardElement::SetBlocked(bool on)
{
    EnableClass(kBlockedClass, on);
}

void RummyCardElement::Land(const Client::Feel::MotionTokens* /*motion*/, int64_t delayMs)
{
    AddClass(kDealingClass);
    // Each landing takes a new number and its timer acts only if that number is still the latest.
    // With Land at 100 ms followed at once by Land at 300 ms, the first timer holds 1, sees 2 and
    // leaves the class; the second removes it.
    const uint64_t landing = ++_landing;
    // The scheduler never runs an item after its element died, so `this` is safe here.
    Schedule()
        .Execute([this, landing] {
            if (landing == _landing) RemoveClass(kDealingClass);
        })
        .StartingIn(std::max(delayMs, kShortestLandingMs));
}

void RummyCardElement::OnGeometryChanged(const Platform::Ui::GeometryChangedEvent& e)
{
    const float width = e.NewRect.Width;
    if (width > 0 && std::isfinite(width)) {
        const float height = Aspect * width;
        // Writing the height changes the geometry and can bring this handler back, so the
        // tolerance ends the loop. The negated comparison also holds for a NaN height, so an
        // unresolved height still gets written.
        if (!(std::abs(Resolved().Height() - height) <= kSizeTolerancePx))
            Style().SetHeight(Platform::Ui::Length::Px(height));
    }
    MarkDirtyRepaint();
}

void RummyCardElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!HasArea(box) || _card.IsNone()) return;
    const Color ink = Resolved().Color();
    if (!(ink.A > 0)) return;
    Painter2D& p = context.Painter();
    const float w = box.Width;
    const Vec2 centre{box.X + kHalf * w, box.Y + SuitCentreY * box.Height};
    if (_card.IsPrintedJoker()) {
        PaintStar(p, centre, JokerStarR * w, ink);
        return;
    }
    if (_card.Suit < 0 || _card.Suit >= kSuitCount) return;
    // RummyCard counts suits from 0 while CardSuit starts one higher, so spades go from 0 to 1.
    // The range check above must come first, or the cast could yield a value that is no suit.
    Table::PlayingCardElement::DrawSuit(p, static_cast<Table::CardSuit>(_card.Suit + 1), centre,
                                        SuitRadius * w, ink);
    // Printed jokers have already returned, so the ring marks only ordinary cards whose rank is
    // wild in this hand.
    if (!_card.IsWild(_wildRank)) return;
    p.SetStrokeColor(ink);
    // The stroke scales with the card's width but stays at least one pixel, so the ring remains
    // visible on small cards.
    p.SetLineWidth(std::max(WildRingStroke * w, kThinnestRingPx));
    p.BeginPath();
    p.Arc({box.X + WildRingX * w, box.Y + WildRingY * box.Height}, WildRingR * w, 0.0f, kFullTurnDeg);
    p.Stroke();
}

} // namespace Casino::Games::Rummy
