/*
 * Formats integers with std::to_string, whose integer output ignores the locale.
 */
#include "GameKit/Rounds/RoundText.h"

namespace Casino::Games::Rounds {

std::string RoundText::Int(int32_t value)
{
    return std::to_string(value);
}

} // namespace Casino::Games::Rounds
