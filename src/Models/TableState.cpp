/*
 * Maps the server's state text to the enumeration through one table, so a state without a row
 * there reads as Unknown.
 */
#include "Models/TableState.h"

#include "Models/WireNames.h"

#include <array>

namespace Casino::Models {

namespace {

constexpr std::array<WireName<TableState>, 4> kWireTexts = {{
    {"WAITING", TableState::Waiting},
    {"STARTING", TableState::Starting},
    {"IN_PROGRESS", TableState::InProgress},
    {"COMPLETE", TableState::Complete},
}};

} // namespace

TableState TableStates::Parse(std::optional<std::string_view> text)
{
    return WireNames::Parse(text, kWireTexts);
}

} // namespace Casino::Models
