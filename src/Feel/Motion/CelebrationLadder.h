#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/HeatTier.h"
#include "Feel/Motion/MotionTokens.h"
#include "Platform/Core/Random.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

// Fires the win celebration of a heat tier: lights the readout, washes a screen layer, plays
// the tier's win haptics and sounds and throws sparks across a spark layer. Every look lives
// in the style sheets; every timing comes from the screen's motion tokens. Between calls it
// keeps only its random source; overlapping celebrations each schedule their own removals.
class CelebrationLadder
{
public:
    static constexpr std::array<int32_t, HeatTierCount> SparkCount = {0, 18, 44, 96};
    // Spark travel as a multiple of the anchor's laid-out width.
    static constexpr std::array<float, HeatTierCount> SparkSpread = {0.0f, 0.8f, 1.3f, 2.1f};
    // Sparks travel between this share of the reach and all of it.
    static constexpr float SparkNearShare = 0.55f;

    static constexpr std::string_view CelebratingClass = "is-celebrating";
    static constexpr std::string_view WashingClass = "is-washing";
    static constexpr std::string_view WashTierPrefix = "is-wash-";
    static constexpr std::string_view SparkClass = "spark";
    static constexpr std::string_view SparkTierPrefix = "spark--";
    static constexpr std::string_view SpentClass = "is-spent";

    // motion is required (ArgumentNullException naming "motion"); sparkLayer and wash may be
    // null. The random source is seeded from the clock, or with `seed` to replay a layout.
    CelebrationLadder(Platform::Ui::Element* sparkLayer, Platform::Ui::Element* wash,
                      std::shared_ptr<const MotionTokens> motion);
    CelebrationLadder(Platform::Ui::Element* sparkLayer, Platform::Ui::Element* wash,
                      std::shared_ptr<const MotionTokens> motion, uint64_t seed);

    // Where the win haptics and sounds play; the process's services until a screen hands its own.
    void PlayThrough(std::shared_ptr<GameFeedback> feedback);
    // Celebrates tier; readout may be null (the sparks are then sized by the spark layer).
    void Fire(HeatTier tier, Platform::Ui::Element* readout);
    // Low FastMs, Mid NormalMs, High SlowMs, Max CelebrateMs; any other value FastMs.
    [[nodiscard]] float HoldMs(HeatTier tier) const;

private:
    void Wash(HeatTier tier, float holdMs);
    void EmitSparks(HeatTier tier, Platform::Ui::Element* readout, float holdMs);

    std::weak_ptr<Platform::Ui::Element> _sparkLayer;
    std::weak_ptr<Platform::Ui::Element> _wash;
    std::shared_ptr<const MotionTokens> _motion;
    std::unique_ptr<Platform::Random> _scatter;
    std::shared_ptr<GameFeedback> _feedback = GameFeedback::App();
};

} // namespace Casino::Client::Feel
