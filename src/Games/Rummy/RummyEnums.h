#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Games::Rummy {

// The step of the seat whose turn it is: draw a card first, then discard one.
enum class RummyPhase : int32_t
{
    Waiting = 0,
    Draw = 1,
    Discard = 2,
};

enum class RummySeatStatus : int32_t
{
    Playing = 0,
    Dropped = 1,
    Declared = 2,
    // A declaration that did not stand (a wrong show).
    Invalid = 3,
};

enum class RummyMeldKind : int32_t
{
    Unknown = 0,
    Pure = 1,
    Impure = 2,
    Set = 3,
};

// The wire strings of the enums (compared exactly, case-sensitively; anything else is the zero
// member) and their shown labels (a value outside the enum takes the zero member's label).
class RummyEnums
{
public:
    [[nodiscard]] static RummyPhase Phase(std::string_view wire) noexcept;
    [[nodiscard]] static RummySeatStatus Status(std::string_view wire) noexcept;
    [[nodiscard]] static RummyMeldKind Meld(std::string_view wire) noexcept;
    [[nodiscard]] static std::string_view MeldLabel(RummyMeldKind kind) noexcept;
    [[nodiscard]] static std::string_view StatusLabel(RummySeatStatus status) noexcept;
};

} // namespace Casino::Games::Rummy
