#pragma once

#include "GameArt/Table/Card.h"
#include "Platform/Ui/Tree/Element.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Table {

// The vector-drawn playing card: face (corner index, pips or court letter) or back, sized to
// height = 1.4 x width, with a timed reveal. Every colour comes from its resolved style: the
// face's ink is the text colour (so "pcard--red" recolours letters and marks together), the
// back's ink the background-image tint colour; an ink with alpha 0 draws nothing. Ignores the
// pointer. Make it with std::make_shared (the reveal schedules on it).
class PlayingCardElement : public Platform::Ui::Element
{
public:
    // Proportions of the content box (w, h).
    static constexpr float Aspect = 1.4f;
    static constexpr float PipFieldTop = 0.30f;
    static constexpr float PipFieldBottom = 0.86f;
    static constexpr float PipFieldLeft = 0.32f;
    static constexpr float PipFieldRight = 0.68f;
    static constexpr float PipRadius = 0.085f;
    static constexpr float AcePipRadius = 0.26f;
    static constexpr float CourtPipRadius = 0.15f;
    static constexpr float CornerPipX = 0.845f;
    static constexpr float CornerPipY = 0.26f;
    static constexpr float CornerPipR = 0.05f;
    static constexpr float RankFontRatio = 0.17f;
    static constexpr float CourtFontRatio = 0.30f;
    static constexpr float IndexInsetRatio = 0.06f;
    static constexpr float MinCardWidth = 26.0f;
    static constexpr float BackInset = 0.10f;
    static constexpr float BackDiamondR = 0.09f;
    static constexpr float BackStroke = 0.02f;

    // Style classes.
    static constexpr std::string_view kCardClass = "pcard";
    static constexpr std::string_view kRankClass = "pcard__rank";
    static constexpr std::string_view kCourtClass = "pcard__court";
    static constexpr std::string_view kRedClass = "pcard--red";
    static constexpr std::string_view kFaceDownClass = "is-face-down";
    static constexpr std::string_view kChargingClass = "is-charging";
    static constexpr std::string_view kFlippingClass = "is-flipping";
    static constexpr std::string_view kFaceDownTooltip = "face down";

    // A new card shows its back with Card::Unknown.
    PlayingCardElement();

    [[nodiscard]] std::string_view TypeName() const override { return "PlayingCardElement"; }

    // Shows the card; face down when asked or when the card is not IsKnown.
    void Set(Card card, bool faceDown);
    // The back with no card.
    void DealFaceDown();
    // "is-charging" for max(RevealMs, 1) ms, then "is-flipping" for max(FastMs, 1) ms (whole ms,
    // 1 and 1 without tokens), then the face (Set face up) and onTurned. Earlier reveals are not
    // cancelled; a Set made meanwhile is overwritten by the last step.
    void Reveal(Card card, const Client::Feel::MotionTokens* motion, std::function<void()> onTurned = {});

    [[nodiscard]] Card Current() const { return _card; }
    [[nodiscard]] bool FaceDown() const { return _faceDown; }
    [[nodiscard]] Platform::Ui::Label& RankLabel() const { return *_rankLabel; }
    [[nodiscard]] Platform::Ui::Label& CourtLabel() const { return *_courtLabel; }

    // Fills the suit shape of radius r centred at centre in the ink (fill and stroke colour).
    // Nothing for r <= 0 or a suit that is not one of the four.
    static void DrawSuit(Platform::Ui::Painter2D& painter, CardSuit suit, Platform::Ui::Vec2 centre, float r,
                         Platform::Ui::Color ink);
    // The pip centres of a number card in the unit square, in drawing order; empty outside 2..10.
    [[nodiscard]] static std::vector<Platform::Ui::Vec2> PipsFor(int32_t rank);

private:
    // Height from width, narrowed to a shorter parent and widened back once it has room. Known
    // debt: it runs when the card's own box changes, so a parent that grows or shrinks without
    // moving the card is not seen until the card next moves.
    void OnGeometryChanged(const Platform::Ui::GeometryChangedEvent& e);
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void PaintBack(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box);
    void PaintFace(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box);

    std::shared_ptr<Platform::Ui::Label> _rankLabel;
    std::shared_ptr<Platform::Ui::Label> _courtLabel;
    Card _card;
    bool _faceDown = true;
    // The width written to fit a shorter parent (0 when none), and the inline width it replaced
    // (a game's own sizing, or none for the sheet's).
    float _narrowedTo = 0;
    std::optional<Platform::Ui::StyleValue> _widthBefore;
};

} // namespace Casino::Games::Table
