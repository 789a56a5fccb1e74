/*
 * Turns the server's words into enum values and enum values into screen text. Each function has a
 * fallback, so unknown input gives a value and never an error.
 */
#include "Games/Rummy/RummyEnums.h"

namespace Casino::Games::Rummy {

RummyPhase RummyEnums::Phase(std::string_view wire) noexcept
{
    if (wire == "draw") return RummyPhase::Draw;
    if (wire == "discard") return RummyPhase::Discard;
    return RummyPhase::Waiting;
}

RummySeatStatus RummyEnums::Status(std::string_view wire) noexcept
{
    if (wire == "dropped") return RummySeatStatus::Dropped;
    if (wire == "declared") return RummySeatStatus::Declared;
    if (wire == "invalid") return RummySeatStatus::Invalid;
    return RummySeatStatus::Playing;
}

RummyMeldKind RummyEnums::Meld(std::string_view wire) noexcept
{
    if (wire == "pure") return RummyMeldKind::Pure;
    if (wire == "impure") return RummyMeldKind::Impure;
    if (wire == "set") return RummyMeldKind::Set;
    return RummyMeldKind::Unknown;
}

// The returned views point at string literals, so callers may keep them without copying.
std::string_view RummyEnums::MeldLabel(RummyMeldKind kind) noexcept
{
    switch (kind) {
    case RummyMeldKind::Pure:
        return "PURE SEQUENCE";
    case RummyMeldKind::Impure:
        return "SEQUENCE";
    case RummyMeldKind::Set:
        return "SET";
    // Unknown leaves the switch to reach the shared fallback. With no default case, compilers can
    // warn about a new member left unhandled, while a value outside the enum still gets "GROUP".
    case RummyMeldKind::Unknown:
        break;
    }
    return "GROUP";
}

std::string_view RummyEnums::StatusLabel(RummySeatStatus status) noexcept
{
    switch (status) {
    case RummySeatStatus::Dropped:
        return "DROPPED";
    case RummySeatStatus::Declared:
        return "DECLARED";
    case RummySeatStatus::Invalid:
        return "WRONG SHOW";
    case RummySeatStatus::Playing:
        break;
    }
    return "PLAYING";
}

} // namespace Casino::Games::Rummy
