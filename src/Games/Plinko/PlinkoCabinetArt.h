#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Plinko {

// The cabinet behind the peg board (and, rowless, its foot). Holds no colour:
//   text colour / background-image tint       body ramp, top to bottom
//   left / right / top border colour          pilasters / foot hollow / lamp glow
//   bottom border width                       the lamp's top line
//   ink text colour / background-image tint    funnel walls' inner / outer strips
//   ink top border colour                     funnel flanks and the deck's edge
//   ink right border colour                   the deck
//   ink bottom border width                   flank and deck-edge width
// Without rows there is no funnel and no deck.
class PlinkoCabinetArt final : public Platform::Ui::Element
{
public:
    static constexpr float LampDrop = 0.20f;
    static constexpr float PilasterWidth = 0.055f;
    static constexpr float HollowRise = 0.16f;
    static constexpr int Bands = 10;
    static constexpr float FunnelClear = 1.0f;
    static constexpr std::string_view InkClass = "plinko-screen__cabinet-ink";

    PlinkoCabinetArt();

    [[nodiscard]] std::string_view TypeName() const override { return "PlinkoCabinetArt"; }

    [[nodiscard]] int32_t Rows() const { return _rows; }
    void SetRows(int32_t rows);
    [[nodiscard]] Platform::Ui::Element& Ink() const { return *_ink; }

private:
    void Paint(Platform::Ui::Painter2D& painter) const;
    void PaintFunnel(Platform::Ui::Painter2D& painter, float w, float h) const;
    void PaintDeck(Platform::Ui::Painter2D& painter, float w, float h) const;

    std::shared_ptr<Platform::Ui::Element> _ink;
    int32_t _rows = 0;
};

// The face of one bucket under the board: body ramp (text colour to tint), a sheen (left border
// colour) over the top 72 % and a rim line (top border colour, bottom border width).
class PlinkoBucketArt final : public Platform::Ui::Element
{
public:
    static constexpr int Bands = 8;
    static constexpr float SheenDrop = 0.72f;
    static constexpr std::string_view BaseClass = "plinko-screen__bucket-face";

    PlinkoBucketArt();

    [[nodiscard]] std::string_view TypeName() const override { return "PlinkoBucketArt"; }

    // The bucket's own art among its direct children, else a new one as its first child.
    static std::shared_ptr<PlinkoBucketArt> In(Platform::Ui::Element* bucket);
    void Refresh() { MarkDirtyRepaint(); }

private:
    void Paint(Platform::Ui::Painter2D& painter) const;
};

// A gloss over a bet control, clipped to its own corner radius. Holds no colour:
//   text colour / background-image tint   the gloss ramp over the top 58 % (tint empty: fade out)
//   left border colour                    the lower band, of the ink's right border width
//   top border colour                     the top line, of the ink's bottom border width
class PlinkoControlGloss final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "plinko-gloss";
    static constexpr std::string_view InkClass = "plinko-gloss__ink";
    static constexpr float GlossDrop = 0.58f;
    static constexpr int Bands = 8;

    PlinkoControlGloss();

    [[nodiscard]] std::string_view TypeName() const override { return "PlinkoControlGloss"; }

    // The host's gloss among its direct children (the variant class added when missing), else a
    // new one with the variant as the host's first child; null for a null host.
    static std::shared_ptr<PlinkoControlGloss> In(Platform::Ui::Element* host, std::string_view variant = {});
    void Refresh() { MarkDirtyRepaint(); }
    [[nodiscard]] Platform::Ui::Element& Ink() const { return *_ink; }

    // How far a rounded rectangle's edge sits in from its side at height y.
    [[nodiscard]] static float CornerInset(float y, float w, float h, float r);

private:
    void Paint(Platform::Ui::Painter2D& painter) const;
    void ClippedBands(Platform::Ui::Painter2D& painter, float top, float height,
                      const Platform::Ui::Color& from, const Platform::Ui::Color& to, float w, float h,
                      float r) const;

    std::shared_ptr<Platform::Ui::Element> _ink;
};

} // namespace Casino::Games::Plinko
