#include "GameArt/Table/PlayingCardElement.h"

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Table {

namespace {

using Platform::Ui::Length;

// Style writes below these differences would only chase rounding.
constexpr float kSizeTolerancePx = 1.0f;
constexpr float kFontTolerancePx = 0.5f;
// A parent this short or shorter is still being laid out and does not limit the card.
constexpr float kSmallestLimitingParentPx = 1.0f;
constexpr int64_t kShortestPhaseMs = 1;

// Whole milliseconds of a token, at least one; a token that is not a number counts as none.
int64_t PhaseMs(float tokenMs)
{
    if (!std::isfinite(tokenMs)) return kShortestPhaseMs;
    return std::max(static_cast<int64_t>(std::max(tokenMs, static_cast<float>(kShortestPhaseMs))),
                    kShortestPhaseMs);
}

// Halves to even, as the default floating-point rounding mode does.
float RoundHalfEven(float value)
{
    return std::nearbyint(value);
}

} // namespace

PlayingCardElement::PlayingCardElement()
{
    AddClass(kCardClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);

    _rankLabel = std::make_shared<Platform::Ui::Label>();
    _rankLabel->AddClass(kRankClass);
    _rankLabel->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_rankLabel);
    _courtLabel = std::make_shared<Platform::Ui::Label>();
    _courtLabel->AddClass(kCourtClass);
    _courtLabel->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_courtLabel);

    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent& e) { OnGeometryChanged(e); });
    // The corner mark sits under the rank label, so the label's layout moves it.
    _rankLabel->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });

    Set(Card::Unknown, true);
}

void PlayingCardElement::Set(Card card, bool faceDown)
{
    _card = card;
    _faceDown = faceDown || !card.IsKnown();
    EnableClass(kFaceDownClass, _faceDown);
    EnableClass(kRedClass, !_faceDown && card.IsRed());
    const std::string label = card.RankLabel();
    _rankLabel->SetText(_faceDown ? std::string() : label);
    _courtLabel->SetText(!_faceDown && card.IsCourt() ? label : std::string());
    SetTooltip(_faceDown ? std::string(kFaceDownTooltip) : card.Describe());
    MarkDirtyRepaint();
}

void PlayingCardElement::DealFaceDown()
{
    Set(Card::Unknown, true);
}

void PlayingCardElement::Reveal(Card card, const Client::Feel::MotionTokens* motion,
                                std::function<void()> onTurned)
{
    const int64_t chargeMs = motion != nullptr ? PhaseMs(motion->RevealMs()) : kShortestPhaseMs;
    const int64_t turnMs = motion != nullptr ? PhaseMs(motion->FastMs()) : kShortestPhaseMs;
    AddClass(kChargingClass);
    // The scheduler never runs an item after its element died, so `this` is safe in both steps.
    Schedule()
        .Execute([this, card, turnMs, onTurned = std::move(onTurned)]() mutable {
            RemoveClass(kChargingClass);
            AddClass(kFlippingClass);
            Schedule()
                .Execute([this, card, onTurned = std::move(onTurned)] {
                    RemoveClass(kFlippingClass);
                    Set(card, false);
                    if (onTurned) onTurned();
                })
                .StartingIn(turnMs);
        })
        .StartingIn(chargeMs);
}

void PlayingCardElement::OnGeometryChanged(const Platform::Ui::GeometryChangedEvent& e)
{
    float width = e.NewRect.Width;
    if (!(width > 0)) {
        MarkDirtyRepaint();
        return;
    }
    float height = Aspect * width;
    const float parentHeight =
        Parent() != nullptr ? Parent()->ContentRect().Height : Platform::Ui::kUndefined;
    const bool limiting = std::isfinite(parentHeight) && parentHeight > kSmallestLimitingParentPx;
    const bool ours = _narrowedTo > 0 && std::abs(Resolved().Width() - _narrowedTo) <= kSizeTolerancePx;
    if (ours && limiting && parentHeight > height + kSizeTolerancePx) {
        // The parent has room again: the width the card had before comes back, and the next
        // layout narrows it again only as far as it must. Its size then follows the parent's
        // height at its last move, not the order its heights came in.
        _narrowedTo = 0;
        if (_widthBefore)
            Style().Set(Platform::Ui::PropertyId::Width, *_widthBefore);
        else
            Style().Clear(Platform::Ui::PropertyId::Width);
        return;
    }
    if (limiting && parentHeight < height) {
        if (!ours) {
            const Platform::Ui::StyleValue* before = Style().Get(Platform::Ui::PropertyId::Width);
            _widthBefore =
                before != nullptr ? std::optional<Platform::Ui::StyleValue>(*before) : std::nullopt;
        }
        height = std::max(parentHeight, MinCardWidth * Aspect);
        width = height / Aspect;
        if (!(std::abs(Resolved().Width() - width) <= kSizeTolerancePx)) Style().SetWidth(Length::Px(width));
        _narrowedTo = width;
    }

    const float rankFont = RoundHalfEven(RankFontRatio * width);
    const float courtFont = RoundHalfEven(CourtFontRatio * width);
    const float inset = RoundHalfEven(IndexInsetRatio * width);
    if (!(std::abs(_rankLabel->Resolved().FontSize() - rankFont) <= kFontTolerancePx)) {
        _rankLabel->Style().SetFontSize(rankFont);
        _rankLabel->Style().SetLeft(Length::Px(inset));
        _rankLabel->Style().SetTop(Length::Px(inset));
    }
    if (!(std::abs(_courtLabel->Resolved().FontSize() - courtFont) <= kFontTolerancePx))
        _courtLabel->Style().SetFontSize(courtFont);

    if (!(std::abs(Resolved().Height() - height) <= kSizeTolerancePx)) Style().SetHeight(Length::Px(height));
    MarkDirtyRepaint();
}

} // namespace Casino::Games::Table
