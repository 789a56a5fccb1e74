#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Label;
class MeshGenerationContext;
class Painter2D;
struct Vec2;
} // namespace Platform::Ui

namespace Casino::Games::CryptoPrediction {

// The price chart: a grid and one leg per resolved round (anchor to settlement), joined leg to
// leg, the area under them filled; while a round is open a dashed hold line grows from the last
// settlement toward the right edge. Its palette is its own resolved style: text colour the grid,
// tint the fill, top border "up", right border "down", left border the rest and the hold line,
// bottom border width every stroke (0: nothing is painted). Ignores the pointer. UI thread.
class CpTapeElement final : public Platform::Ui::Element
{
public:
    static constexpr std::size_t kWindow = 12;
    static constexpr float kGutterW = 0.2f;
    static constexpr float kCaptionH = 0.1f;
    static constexpr int kGridRules = 4;
    static constexpr int kGridColumns = 5;
    static constexpr float kDashLen = 0.026f;
    static constexpr float kDashGap = 0.02f;
    static constexpr float kHoldReach = 0.3f;
    static constexpr float kDotR = 0.022f;
    static constexpr float kFlareInner = 2.4f;
    static constexpr float kFlareOuter = 4.2f;
    static constexpr int kRingSegments = 16;
    static constexpr std::string_view kEmptyCaption = "No round has settled here yet.";
    static constexpr std::string_view kHeldCaption = "HELD \u00b7 LAST OBSERVED";
    static constexpr std::string_view kObservedCaption = "OBSERVED \u00b7 ANCHOR AND SETTLEMENT, EACH ROUND";

    struct Leg
    {
        double AnchorT = 0;
        double SettleT = 0;
        double AnchorP = 0;
        double SettleP = 0;
        std::string AnchorText;
        std::string SettleText;
        std::string Direction;
    };

    CpTapeElement();

    [[nodiscard]] std::string_view TypeName() const override { return "CpTapeElement"; }

    // One round's leg; ignored without a direction or when a price is no decimal.
    void Push(int64_t anchorAtMs, const std::string& anchorPrice, int64_t settleAtMs,
              const std::string& settlePrice, const std::string& direction);
    // The hold line at a share of the betting window (clamped to 0..1); nothing held before a leg.
    void Hold(float progress);
    void Release();
    void SetCaption(std::string_view text);

    [[nodiscard]] const std::vector<Leg>& Legs() const { return _legs; }
    [[nodiscard]] bool Holding() const { return _holding; }
    [[nodiscard]] float HoldProgress() const { return _holdProgress; }
    [[nodiscard]] std::string Caption() const;
    [[nodiscard]] std::string HighText() const;
    [[nodiscard]] std::string LowText() const;

    // Paints into painter for a content box (the element's paint callback, and the tests').
    void PaintInto(Platform::Ui::Painter2D& painter, float x, float y, float w, float h) const;

private:
    void RefreshGutter();

    std::vector<Leg> _legs;
    Platform::Ui::Label* _high = nullptr;
    Platform::Ui::Label* _low = nullptr;
    Platform::Ui::Label* _caption = nullptr;
    float _holdProgress = 0;
    bool _holding = false;
};

} // namespace Casino::Games::CryptoPrediction
