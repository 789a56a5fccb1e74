/*
 * Maps wire texts to bet states through one table.
 */
#include "Models/InstantStatus.h"

#include "Models/WireNames.h"

#include <array>

namespace Casino::Models {

namespace {

// Unknown has no row because it is the result when no row matches.
constexpr std::array<WireName<InstantStatus>, 4> kWireTexts{{
    {"open", InstantStatus::Open},
    {"won", InstantStatus::Won},
    {"lost", InstantStatus::Lost},
    {"void", InstantStatus::Void},
}};

} // namespace

InstantStatus InstantStatuses::Parse(std::optional<std::string_view> text)
{
    return WireNames::Parse(text, kWireTexts);
}

} // namespace Casino::Models
