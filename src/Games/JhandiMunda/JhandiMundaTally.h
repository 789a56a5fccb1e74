#pragma once

#include "Games/JhandiMunda/JhandiMundaBoard.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Casino::Games::JhandiMunda {

// The symbols of the dice landed so far in one roll, counted as each die lands, in board order.
// A key not on the board counts nowhere. Plain value.
class JhandiMundaTally
{
public:
    void Reset();
    // One more die landed showing this key; false when the key is not on the board.
    bool Land(std::string_view symbol);

    [[nodiscard]] int32_t CountOf(std::size_t index) const { return _counts.at(index); }
    [[nodiscard]] int32_t CountOf(std::string_view symbol) const;
    // At least one die has landed (even one whose key counts nowhere).
    [[nodiscard]] bool AnyLanded() const { return _anyLanded; }
    [[nodiscard]] int32_t Total() const;

private:
    std::array<int32_t, JmBoard::kSymbolCount> _counts{};
    bool _anyLanded = false;
};

} // namespace Casino::Games::JhandiMunda
