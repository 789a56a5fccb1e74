#pragma once

#include "Models/Money.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::DreamCatcher {

// One number of the Dream Catcher board.
struct DcNumber
{
    std::string_view Key;
    std::string_view Label;
    int32_t Segments = 0;

    // "<segments> in 54": the number's chance on the wheel.
    [[nodiscard]] std::string ChanceLabel() const;
};

// The Dream Catcher board: its six numbers and the table minimum. The multiplier segments "x2"
// and "x7" are on the rim only, never on the board. Static, read-only.
class DcBoard
{
public:
    [[nodiscard]] static Models::Money MinStake();
    [[nodiscard]] static std::span<const DcNumber> All();

    [[nodiscard]] static const DcNumber* Find(std::string_view key);
    // The rim segments of all numbers.
    [[nodiscard]] static int32_t NumberSegments();
    // The rim segments that carry a multiplier.
    [[nodiscard]] static int32_t MultiplierSegments();
    // "×2" for "x2", "×7" for "x7"; any other key unchanged.
    [[nodiscard]] static std::string MultiplierLabel(std::string_view key);
};

} // namespace Casino::Games::DreamCatcher
