#pragma once

#include <cstdint>
#include <optional>

namespace Casino::Games::Cases {

// How much of the stage the screen shows: everything, without the shelf, or without the shelf
// and the quick-stake row.
enum class StageFit : int32_t
{
    Full = 0,
    Lean = 1,
    Bare = 2,
};

// The stage fit from what the screen measured. Stateless.
class CasesFit
{
public:
    CasesFit() = delete;

    // The fit for a case frame measured at `frame` while `current` hides what it hides, against
    // the floor the frame should reach: the fullest fit whose frame (everything shown, then
    // without the shelf, then without the quick row) reaches it. None when the floor or either
    // cost is not positive (nothing to decide on).
    [[nodiscard]] static std::optional<StageFit> Choose(StageFit current, float floor, float frame,
                                                        float leanCost, float bareCost) noexcept;
    // What a fit hides: nothing, the shelf, the shelf and the quick row.
    [[nodiscard]] static float Hidden(StageFit fit, float leanCost, float bareCost) noexcept;
    // Resolved height plus both margins; a non-number margin counts 0, a non-number height gives 0.
    [[nodiscard]] static float OuterHeight(float height, float marginTop, float marginBottom) noexcept;
};

} // namespace Casino::Games::Cases
