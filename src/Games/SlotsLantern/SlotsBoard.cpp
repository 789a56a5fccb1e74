/*
 * Turns stop and line numbers, in range or not, into strip keys and payline labels without reading
 * outside the tables.
 */
#include "Games/SlotsLantern/SlotsBoard.h"

namespace Casino::Games::SlotsLantern {

std::string_view SlotsBoard::StripAt(int64_t at)
{
    // The remainder keeps the sign of at: -21 gives -1, and adding n makes it stop 19.
    const auto n = static_cast<int64_t>(StripLength);
    return Strip[static_cast<std::size_t>(((at % n) + n) % n)];
}

std::string_view SlotsBoard::LineLabel(int32_t line)
{
    if (line < 0 || static_cast<std::size_t>(line) >= PaylineLabels.size()) return UnknownLine;
    return PaylineLabels[static_cast<std::size_t>(line)];
}

} // namespace Casino::Games::SlotsLantern
