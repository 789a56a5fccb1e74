#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
struct Color;
} // namespace Platform::Ui

namespace Casino::Games::Lottery {

enum class DrumPart
{
    Glass = 0,
    Cabinet = 1,
};

// The lottery drum as vector art: a glass drum with spokes and five tumbling balls (the glass
// part, which turns) hung in a hoop between two posts on a plinth, with a crank, chute and tray
// (the cabinet part, always still). The palette is the element's resolved style: text colour
// (ink), image tint, top border (highlight), right border (accent), left border (shadow); the
// bottom border width is the stroke. Not pickable; turns on a 16 ms step only while asked to.
class LotteryDrumArt final : public Platform::Ui::Element
{
public:
    static constexpr int64_t kTickMs = 16;
    static constexpr float kHoopOfBox = 0.36f;
    static constexpr float kLiftOfBox = 0.07f;
    static constexpr float kOrbitOfHoop = 0.56f;
    static constexpr float kBlankOfHoop = 0.17f;
    static constexpr int kBlanks = 5;
    static constexpr float kTurnRate = 96.0f;
    static constexpr float kChuteWideOfHoop = 0.4f;
    static constexpr float kChuteDeepOfHoop = 0.34f;
    static constexpr float kBandOfHoop = 0.085f;
    static constexpr int kBolts = 8;
    static constexpr float kBoltOfHoop = 0.055f;
    static constexpr float kPostSpanOfHoop = 1.34f;
    static constexpr float kPostWideOfHoop = 0.11f;
    static constexpr float kBossOfHoop = 0.2f;
    static constexpr float kPlinthSpanOfHoop = 1.72f;
    static constexpr float kPlinthDeepOfHoop = 0.2f;
    static constexpr float kTraySpanOfHoop = 0.62f;
    static constexpr float kCrankArmOfHoop = 0.34f;
    static constexpr float kCrankGripOfHoop = 0.1f;
    static constexpr float kKappa = 0.5523f;
    static constexpr float kSheenRxOfHoop = 0.44f;
    static constexpr float kSheenRyOfHoop = 0.2f;
    static constexpr float kSheenTiltDeg = -40.0f;
    static constexpr float kSheenAlpha = 0.6f;
    static constexpr float kBlankGlossOfBlank = 0.34f;
    static constexpr float kBlankGlossAlpha = 0.75f;
    static constexpr float kReturnAlpha = 0.42f;

    // The geometry of a content box: the hoop's centre and radius, the stroke width.
    struct Frame
    {
        float Cx = 0;
        float Cy = 0;
        float R = 0;
        float Stroke = 0;
    };

    explicit LotteryDrumArt(DrumPart part);
    ~LotteryDrumArt() override;

    [[nodiscard]] std::string_view TypeName() const override { return "LotteryDrumArt"; }

    void SetSpinning(bool spinning);
    void SetReducedMotion(bool reduced);

    [[nodiscard]] DrumPart Part() const { return _part; }
    [[nodiscard]] float Degrees() const { return _deg; }
    [[nodiscard]] bool Spinning() const { return _spinning; }
    // Whether the turning step runs now.
    [[nodiscard]] bool Turning() const { return _ticking; }
    // One step of the turn after deltaMs (under 1: one 16 ms step).
    void Step(int64_t deltaMs);

    // The frame of a content box, or none for an empty or non-finite one; borderWidth is the
    // resolved bottom border width.
    [[nodiscard]] static std::optional<Frame> FrameOf(float x, float y, float w, float h, float borderWidth);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void PaintCabinet(Platform::Ui::Painter2D& p, const Frame& f);
    void PaintGlass(Platform::Ui::Painter2D& p, const Frame& f);
    void Run();
    void Pause();

    DrumPart _part;
    float _deg = 0;
    bool _spinning = false;
    bool _reduced = false;
    bool _ticking = false;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
};

} // namespace Casino::Games::Lottery
